// Pulling a window's frame back inside the work area of its monitor.

#include "foundation/ui/screen_fit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace brenkolt::foundation::ui {

QRect fitFrameInside(const QRect& frame, const QRect& area)
{
    if (area.isEmpty() || area.contains(frame))
        return frame;
    QRect fitted(frame.topLeft(), frame.size().boundedTo(area.size()));
    fitted.moveLeft(qBound(area.left(), fitted.left(), area.right() + 1 - fitted.width()));
    fitted.moveTop(qBound(area.top(), fitted.top(), area.bottom() + 1 - fitted.height()));
    return fitted;
}

void fitWindowInside(QWidget& window, const QRect& area)
{
    QRect frame = window.frameGeometry();
    const QRect fitted = fitFrameInside(frame, area);
    if (fitted == frame)
        return;
    if (fitted.size() != frame.size()) {
        window.resize(window.size() - (frame.size() - fitted.size()));
        frame = window.frameGeometry();
    }
    // A window that could not shrink enough shows its title bar and left edge.
    QRect target = fitFrameInside(frame, area);
    if (target.size() != frame.size())
        target = QRect(QPoint(qBound(area.left(), frame.left(), qMax(area.left(), area.right() + 1 - frame.width())),
                              area.top()),
                       frame.size());
    if (target.topLeft() != frame.topLeft())
        window.move(target.topLeft());
}

KeepWindowsOnScreen::KeepWindowsOnScreen(WorkAreaOf workAreaOf, QObject* parent)
    : QObject(parent), m_workAreaOf(std::move(workAreaOf))
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

KeepWindowsOnScreen::~KeepWindowsOnScreen()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool KeepWindowsOnScreen::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize)
        return false;
    // A window the musician drags (the window system's own moves) goes where
    // it is dragged, across monitors too: only the program's placements are fitted.
    if (m_fitting || !watched->isWidgetType() || (type != QEvent::Show && event->spontaneous()))
        return false;
    auto* window = static_cast<QWidget*>(watched);
    const Qt::WindowType kind = window->windowType();
    if (!window->isWindow() || !window->isVisible() || kind == Qt::Popup || kind == Qt::ToolTip
        || kind == Qt::Desktop)
        return false;
    const QRect area = m_workAreaOf ? m_workAreaOf(window->frameGeometry()) : QRect();
    if (area.isEmpty())
        return false;
    m_fitting = true;
    fitWindowInside(*window, area);
    m_fitting = false;
    return false;
}

} // namespace brenkolt::foundation::ui
