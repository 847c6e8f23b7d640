#include "foundation/ui/window_places.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace brenkolt::foundation::ui {

bool shown(const QWidget* window)
{
    return window && window->isVisible();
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

void centreOnOwner(QWidget* window, const QWidget* owner)
{
    if (!window || !owner)
        return;
    // A window never sized by hand takes its layout's size when first shown;
    // the placement needs that size now.
    if (!window->isVisible() && !window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
    const QRect frame = window->frameGeometry();
    QPoint topLeft = owner->frameGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2);
    if (const QScreen* screen = owner->screen()) {
        const QRect area = screen->availableGeometry();
        topLeft.setX(std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() + 1 - frame.width())));
        topLeft.setY(std::clamp(topLeft.y(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height())));
    }
    window->move(topLeft);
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

void setStayOnTop(QWidget* window, bool onTop)
{
    if (!window || window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    const bool wasShown = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (wasShown)
        window->show();
}

} // namespace brenkolt::foundation::ui
