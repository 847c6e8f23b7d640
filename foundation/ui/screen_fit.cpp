// Pulling a window's frame back inside the work area of its monitor.

#include "foundation/ui/screen_fit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace brenkolt::foundation::ui {

// Works out where a window's frame can stand inside a work area and applies that to the program's
// windows. fitFrameInside, frameBeside and frameClearOf are plain rectangle arithmetic;
// fitWindowInside turns such a result into a resize and a move. KeepWindowsOnScreen drives it from
// an application-wide event filter: eventFilter picks the windows, and fit finds the frame and
// asks for its work area. A framed window shown before its margins are known is fitted with the
// last learned ones and kept on a waiting list, then fitted again after a paint, an activation or
// a timer tick.
QMargins frameAround(const QWidget& window, const QMargins& assumed)
{
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    const QMargins known(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                         frame.bottom() - inner.bottom());
    return known.isNull() ? assumed : known;
}

QRect fitFrameInside(const QRect& frame, const QRect& area)
{
    if (area.isEmpty() || area.contains(frame))
        return frame;
    // Cutting the size first keeps each upper bound from falling below its lower one, which qBound
    // needs. In an area 1920 wide from 0, a frame 400 wide at 1800 moves to 1920 - 400 = 1520. The
    // + 1 is there because right() and bottom() of a QRect name the last pixel inside.
    QRect fitted(frame.topLeft(), frame.size().boundedTo(area.size()));
    fitted.moveLeft(qBound(area.left(), fitted.left(), area.right() + 1 - fitted.width()));
    fitted.moveTop(qBound(area.top(), fitted.top(), area.bottom() + 1 - fitted.height()));
    return fitted;
}

namespace {
constexpr int kGapToKeptClear = 10;
} // namespace

QRect frameBeside(const QRect& frame, const QRect& keepClear, const QRect& area)
{
    if (keepClear.isEmpty() || !frame.intersects(keepClear))
        return fitFrameInside(frame, area);
    // With keepClear over x 100 to 299, the right-hand place starts at 310 and the left-hand one
    // ends at 89: ten free pixels either way. An empty area sets no limit, so the right-hand place
    // is taken as it is.
    QRect right = frame;
    right.moveLeft(keepClear.right() + 1 + kGapToKeptClear);
    QRect left = frame;
    left.moveRight(keepClear.left() - 1 - kGapToKeptClear);
    if (area.isEmpty() || right.right() <= area.right())
        return fitFrameInside(right, area);
    if (left.left() >= area.left())
        return fitFrameInside(left, area);
    return fitFrameInside(right, area);
}

QRect frameClearOf(const QRect& frame, const QRect& keepClear, const QRect& area)
{
    const QRect fitted = fitFrameInside(frame, area);
    if (keepClear.isEmpty() || !fitted.intersects(keepClear))
        return fitted;
    QRect right = frame, left = frame, below = frame, above = frame;
    right.moveLeft(keepClear.right() + 1 + kGapToKeptClear);
    left.moveRight(keepClear.left() - 1 - kGapToKeptClear);
    below.moveTop(keepClear.bottom() + 1 + kGapToKeptClear);
    above.moveBottom(keepClear.top() - 1 - kGapToKeptClear);
    for (const QRect& place : {right, left, below, above}) {
        // Fitting can cut a place down or push it back over keepClear, so a place counts only if
        // it kept its full size and is still clear.
        const QRect inside = fitFrameInside(place, area);
        if (inside.size() == frame.size() && !inside.intersects(keepClear))
            return inside;
    }
    return {};
}

namespace {

QRect frameOf(const QWidget& window, const QMargins& assumedFrame)
{
    return window.geometry().marginsAdded(frameAround(window, assumedFrame));
}

// Windows the window manager puts a frame around.
bool isFramed(const QWidget& window)
{
    const Qt::WindowFlags flags = window.windowFlags();
    const Qt::WindowType kind = window.windowType();
    return !(flags & (Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint)) && kind != Qt::SplashScreen;
}

} // namespace

// While the frame is only assumed, pos() is the window's own corner: margins of 8 and 40 put the
// frame's corner 8 left of it and 40 above, and the final move adds that offset back to the
// target. Once the frame is known the offset is zero.
void fitWindowInside(QWidget& window, const QRect& area, const QMargins& assumedFrame)
{
    QRect frame = frameOf(window, assumedFrame);
    const QRect fitted = fitFrameInside(frame, area);
    if (fitted == frame)
        return;
    if (fitted.size() != frame.size()) {
        // A minimum size can stop the resize short, so the frame is read again instead of being
        // taken as fitted.
        window.resize(window.size() - (frame.size() - fitted.size()));
        frame = frameOf(window, assumedFrame);
    }
    // A window that could not shrink enough shows its title bar and left edge.
    QRect target = fitFrameInside(frame, area);
    // For a frame wider than the area, qMax lifts the upper bound to area.left(), and the frame
    // starts there.
    if (target.size() != frame.size())
        target = QRect(QPoint(qBound(area.left(), frame.left(), qMax(area.left(), area.right() + 1 - frame.width())),
                              area.top()),
                       frame.size());
    // move() places the frame where the frame is known, else the window itself.
    if (target.topLeft() != frame.topLeft())
        window.move(target.topLeft() + (window.pos() - frame.topLeft()));
}

KeepWindowsOnScreen::KeepWindowsOnScreen(WorkAreaOf workAreaOf, QObject* parent)
    : QObject(parent), m_workAreaOf(std::move(workAreaOf)), m_lookAgain(new QTimer(this))
{
    m_lookAgain->setInterval(50);
    connect(m_lookAgain, &QTimer::timeout, this, &KeepWindowsOnScreen::lookForFrames);
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

KeepWindowsOnScreen::~KeepWindowsOnScreen()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void KeepWindowsOnScreen::fit(QWidget& window)
{
    const QMargins known = frameAround(window);
    if (!known.isNull()) {
        m_learnedFrame = known;
        m_awaitingFrame.removeAll(&window);
    }
    // A window that gets no frame must not be given the learned one, or it would be held off the
    // area's edges by margins it never has.
    const QMargins assumed = isFramed(window) ? m_learnedFrame : QMargins();
    const QRect area = m_workAreaOf ? m_workAreaOf(frameOf(window, assumed)) : QRect();
    if (area.isEmpty())
        return;
    // Resizing and moving can send events straight back into eventFilter; the flag makes it ignore
    // them, so fit does not call itself.
    m_fitting = true;
    fitWindowInside(window, area, assumed);
    m_fitting = false;
}

void KeepWindowsOnScreen::showEntriesWhole(QWidget& popup)
{
    const auto* box = qobject_cast<const QComboBox*>(popup.parentWidget());
    if (!box)
        return;
    const QAbstractItemView* list = box->view();
    // The list's frame and scroll bar around the widest entry.
    const int around = popup.width() - list->viewport()->width();
    // A popup 120 wide with a viewport of 100 has 20 around it, so an entry of 180 needs 200.
    const int needed = list->sizeHintForColumn(box->modelColumn()) + around;
    if (needed <= popup.width())
        return;
    QRect frame = popup.geometry();
    frame.setWidth(needed);
    const QRect area = m_workAreaOf ? m_workAreaOf(frame) : QRect();
    m_fitting = true;
    popup.setGeometry(fitFrameInside(frame, area));
    m_fitting = false;
}

void KeepWindowsOnScreen::awaitFrame(QWidget& window)
{
    m_awaitingFrame.removeAll(nullptr);
    if (isFramed(window) && frameAround(window).isNull() && !m_awaitingFrame.contains(&window)) {
        m_awaitingFrame.append(&window);
        // The count is shared: a new window gives all those waiting the full time again.
        m_looks = 0;
        m_lookAgain->start();
    }
}

void KeepWindowsOnScreen::lookForFrames()
{
    constexpr int kLooks = 60; // 3 s
    // fit takes windows off m_awaitingFrame, so the loop runs over a copy.
    const QList<QPointer<QWidget>> waiting = m_awaitingFrame;
    for (const QPointer<QWidget>& window : waiting) {
        if (!window || !window->isVisible()) {
            m_awaitingFrame.removeAll(window);
            continue;
        }
        if (!frameAround(*window).isNull())
            fit(*window); // learns the frame and stops waiting for this window
    }
    m_awaitingFrame.removeAll(nullptr);
    // At 50 ms a tick, 60 looks make 3 s from the last window added; then the timer rests until
    // awaitFrame starts it again.
    if (m_awaitingFrame.isEmpty() || ++m_looks >= kLooks) {
        m_awaitingFrame.clear();
        m_lookAgain->stop();
    }
}

// Only observes: every path returns false, so the event still reaches its receiver.
bool KeepWindowsOnScreen::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (m_fitting || !watched->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    if (type == QEvent::Hide) {
        m_awaitingFrame.removeAll(window);
        return false;
    }
    // The first paint of a window comes after the window manager framed it.
    if ((type == QEvent::Paint || type == QEvent::WindowActivate) && m_awaitingFrame.contains(window)) {
        if (!frameAround(*window).isNull()) {
            // The fit is queued so that the window is not resized or moved in the middle of its
            // own paint. It may be destroyed or hidden by then, hence the QPointer and the check.
            // Leaving the list at once keeps the next paint from queueing another fit.
            QPointer<QWidget> framed(window);
            QMetaObject::invokeMethod(
                this, [this, framed] { if (framed && framed->isVisible()) fit(*framed); }, Qt::QueuedConnection);
            m_awaitingFrame.removeAll(window);
        }
        return false;
    }
    if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize)
        return false;
    // A window the musician drags (the window system's own moves) goes where
    // it is dragged, across monitors too: only the program's placements are fitted.
    if (type != QEvent::Show && event->spontaneous())
        return false;
    const Qt::WindowType kind = window->windowType();
    if (kind == Qt::Popup && type == QEvent::Show) {
        showEntriesWhole(*window);
        return false;
    }
    if (!window->isWindow() || !window->isVisible() || kind == Qt::Popup || kind == Qt::ToolTip
        || kind == Qt::Desktop)
        return false;
    if (type == QEvent::Show)
        awaitFrame(*window);
    fit(*window);
    return false;
}

} // namespace brenkolt::foundation::ui
