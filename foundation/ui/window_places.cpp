#include "foundation/ui/window_places.h"

#include "foundation/ui/screen_fit.h"
#include "platform/desktop/desktop.h"

#include <QAction>
#include <QMenuBar>

#include <QScreen>
#include <QWidget>
#include <QEvent>
#include <QPointer>
#include <QVariant>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <utility>

namespace brenkolt::foundation::ui {

namespace {

constexpr char kHideWaiting[] = "brkHideWaiting";

} // namespace

bool shown(const QWidget* window)
{
    return window && window->isVisible() && !window->property(kHideWaiting).toBool();
}

void setHideWaiting(QWidget* window, bool waiting)
{
    if (window)
        window->setProperty(kHideWaiting, waiting ? QVariant(true) : QVariant());
}

void bringForward(QWidget* window)
{
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

void frontAndActive(QWidget* window)
{
    if (!window)
        return;
    window->raise();
    window->activateWindow();
}

QRect screenRect(const QWidget* widget)
{
    if (!widget)
        return {};
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

QRect bounds(const QWidget* window)
{
    return window ? QRect(window->pos(), window->size()) : QRect();
}

namespace {

// The window's frame as it will show; a window never sized by hand takes its
// layout's size when first mapped, and the placement needs that size now,
// also as it shows (its Show event comes before the window manager maps it).
QRect frameToPlace(QWidget* window)
{
    if (!framedOnScreen(window) && !window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
    return window->frameGeometry();
}

} // namespace

bool framedOnScreen(const QWidget* window)
{
    return window && window->isVisible() && window->windowHandle() && window->windowHandle()->isVisible();
}

void centreOnMonitorOf(QWidget* window, const QWidget* owner)
{
    const QScreen* screen = owner ? owner->screen() : nullptr;
    if (!window || !screen)
        return;
    const QRect frame = frameToPlace(window);
    const QRect area = screen->availableGeometry();
    window->move(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
}

void centreOnOwner(QWidget* window, const QWidget* owner)
{
    if (!window || !owner)
        return;
    const QRect frame = frameToPlace(window);
    QPoint topLeft = owner->frameGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2);
    if (const QScreen* screen = owner->screen()) {
        const QRect area = screen->availableGeometry();
        topLeft.setX(std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() + 1 - frame.width())));
        topLeft.setY(std::clamp(topLeft.y(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height())));
    }
    window->move(topLeft);
}

QRect menuTitlesOf(const QWidget& opener)
{
    QRect titles;
    for (const QMenuBar* bar : opener.findChildren<QMenuBar*>()) {
        if (!bar->isVisible())
            continue;
        for (QAction* action : bar->actions()) {
            const QRect title = bar->actionGeometry(action);
            if (action->isVisible() && !title.isEmpty())
                titles |= QRect(bar->mapToGlobal(title.topLeft()), title.size());
        }
    }
    return titles;
}

void placeOverOpener(QWidget* tool, const QWidget* opener)
{
    if (!tool || !opener)
        return;
    const QRect own = frameToPlace(tool);
    const QSize frameSize = framedOnScreen(tool) ? own.size() : own.marginsAdded(kLargestWindowFrame).size();
    const QScreen* screen = opener->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    QRect frame(opener->frameGeometry().center() - QPoint(frameSize.width() / 2, frameSize.height() / 2), frameSize);
    frame = fitFrameInside(frame, area);
    const QRect titles = menuTitlesOf(*opener);
    if (!titles.isEmpty() && frame.intersects(titles)) {
        QRect below = frame;
        below.moveTop(titles.bottom() + 1);
        below = fitFrameInside(below, area);
        if (below.size() == frame.size() && !below.intersects(titles)) {
            frame = below;
        } else {
            const QRect clear = frameClearOf(frame, titles, area);
            if (!clear.isNull())
                frame = clear;
        }
    }
    tool->move(frame.topLeft());
}

int monitorOfPoint(const MonitorRectTable& monitors, QPoint point)
{
    for (int i = 0; i < int(monitors.size()); ++i) {
        const MonitorRect& r = monitors[size_t(i)];
        if (r.Right > r.Left && point.x() >= r.Left && point.x() < r.Right && point.y() >= r.Top
            && point.y() < r.Bottom)
            return i;
    }
    return 0;
}

int monitorOf(const MonitorRectTable& monitors, const QWidget* window)
{
    return window ? monitorOfPoint(monitors, window->frameGeometry().center()) : 0;
}

namespace {

// Runs the action once the window is mapped: the window manager takes a
// window's state from a mapped window only.
class WhenMapped final : public QObject {
public:
    WhenMapped(QWindow* handle, std::function<void()> action) : QObject(handle), m_action(std::move(action))
    {
        handle->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* handle = static_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && handle->isExposed()) {
            handle->removeEventFilter(this);
            m_action();
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

// A window shown but not mapped yet is told its state once it is.
void stateWhenMapped(QWidget* window, QWindow* handle)
{
    new WhenMapped(handle, [window = QPointer<QWidget>(window), handle] {
        if (!window)
            return;
        const Qt::WindowFlags flags = window->windowFlags();
        // Told as a change, also where the window system already holds these
        // flags for the window.
        if (handle->flags() == flags)
            handle->setFlags(flags ^ Qt::WindowStaysOnTopHint);
        handle->setFlags(flags);
        // Mapped just now, it belongs on top of its layer.
        handle->raise();
    });
}

void tellKeptAbove(QWidget* window, platform::Desktop& desktop)
{
    if (!window || !window->isVisible() || !window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        return;
    QWindow* handle = window->windowHandle();
    if (handle && !desktop.keepAbove(handle->winId()))
        handle->raise();
}

} // namespace

void whenMapped(QWindow* handle, std::function<void()> action)
{
    if (!handle)
        return;
    if (handle->isExposed())
        action();
    else
        new WhenMapped(handle, std::move(action));
}

void keepAboveOnTheDesktop(QWidget* window, platform::Desktop& desktop)
{
    QWindow* handle = window ? window->windowHandle() : nullptr;
    if (!handle || !window->isVisible())
        return;
    if (handle->isExposed())
        tellKeptAbove(window, desktop);
    else
        new WhenMapped(handle, [window = QPointer<QWidget>(window), &desktop] { tellKeptAbove(window, desktop); });
}

void setStayOnTop(QWidget* window, bool onTop)
{
    if (!window || window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    const Qt::WindowFlags flags = window->windowFlags().setFlag(Qt::WindowStaysOnTopHint, onTop);
    QWindow* handle = window->windowHandle();
    if (!window->isVisible() || !handle) {
        window->setWindowFlags(flags);
        return;
    }
    // Set through the widget, the style would hide the shown window and the
    // window manager would map it anew, on top of every other; the window
    // system is told the new state of the window as it stands.
    window->overrideWindowFlags(flags);
    if (!handle->isExposed()) {
        stateWhenMapped(window, handle);
        return;
    }
    handle->setFlags(flags);
    // Kept above from now on, it stands on top of the windows kept above, as a
    // window made so has always come; taken off the top, it stays where it lies.
    if (onTop)
        handle->raise();
}

} // namespace brenkolt::foundation::ui
