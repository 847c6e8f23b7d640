#include "foundation/ui/window_stacking.h"

#include "foundation/ui/window_places.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace brenkolt::foundation::ui {

namespace {

// Long enough for a loaded window manager, short enough that a window that
// never maps does not leave the others in a wrong order for the musician.
constexpr int kGiveUpMs = 2000;

bool keptAbove(const QWidget* window)
{
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

} // namespace

WindowStacking::WindowStacking()
{
    m_giveUp.setSingleShot(true);
    m_giveUp.setInterval(kGiveUpMs);
    connect(&m_giveUp, &QTimer::timeout, this, [this] {
        if (!m_order.isEmpty())
            apply();
        endWatching();
    });
}

void WindowStacking::lay(const QList<QWidget*>& bottomToTop, QWidget* focus)
{
    endWatching();
    m_order.clear();
    for (QWidget* window : bottomToTop) {
        if (window)
            m_order.append(window);
    }
    m_focus = focus;
    m_giveUp.start();
    // The road that asked may still show or raise windows before it returns.
    QTimer::singleShot(0, this, &WindowStacking::applyWhenMapped);
}

void WindowStacking::applyWhenMapped()
{
    if (m_order.isEmpty())
        return;
    bool allMapped = true;
    for (const QPointer<QWidget>& window : std::as_const(m_order)) {
        if (!window || !window->isVisible())
            continue;
        QWindow* handle = window->windowHandle();
        if (!handle || handle->isExposed())
            continue;
        allMapped = false;
        if (!m_watched.contains(handle)) {
            handle->installEventFilter(this);
            m_watched.append(handle);
        }
    }
    if (allMapped)
        apply();
}

void WindowStacking::apply()
{
    const QList<QPointer<QWidget>> order = m_order;
    m_order.clear();
    for (const QPointer<QWindow>& handle : std::as_const(m_watched)) {
        if (handle)
            handle->removeEventFilter(this);
    }
    m_watched.clear();
    for (QWidget* window : order) {
        if (window && window->isVisible())
            window->raise();
    }
    if (m_focus && m_focus->isVisible()) {
        m_focus->activateWindow();
        // Until the focus arrives, an activation of another window of the
        // order is the window manager's answer to its mapping, which raises
        // it again: the order is laid once more then.
        for (QWidget* window : order) {
            if (window && window != m_focus)
                window->installEventFilter(this);
        }
        m_focus->installEventFilter(this);
        m_reapply = order;
    }
}

void WindowStacking::keepDialogsOverWindowsKeptAbove()
{
    if (m_dialogWatch)
        return;
    m_dialogWatch = std::make_unique<DialogWatch>();
    qApp->installEventFilter(m_dialogWatch.get());
}

bool WindowStacking::DialogWatch::eventFilter(QObject* watched, QEvent* event)
{
    // Told as it shows, before the window manager maps it.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog && dialog->isWindow())
            keepOverWindowsKeptAbove(dialog);
    }
    return QObject::eventFilter(watched, event);
}

bool WindowStacking::eventFilter(QObject* watched, QEvent* event)
{
    auto* handle = qobject_cast<QWindow*>(watched);
    if (event->type() == QEvent::Expose && handle && m_watched.contains(handle)) {
        QTimer::singleShot(0, this, &WindowStacking::applyWhenMapped);
    } else if (event->type() == QEvent::WindowActivate && watched->isWidgetType() && !m_reapply.isEmpty()) {
        if (watched == m_focus.data()) {
            endWatching();
        } else if (m_giveUp.isActive() && m_reapply.contains(qobject_cast<QWidget*>(watched))) {
            m_order = m_reapply;
            QTimer::singleShot(0, this, &WindowStacking::applyWhenMapped);
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowStacking::endWatching()
{
    for (const QPointer<QWidget>& window : std::as_const(m_reapply)) {
        if (window)
            window->removeEventFilter(this);
    }
    m_reapply.clear();
    for (const QPointer<QWindow>& handle : std::as_const(m_watched)) {
        if (handle)
            handle->removeEventFilter(this);
    }
    m_watched.clear();
    m_giveUp.stop();
}

QWidget* WindowStacking::shownWindowKeptAbove(const QWidget* except)
{
    // A window whose hide waits for the end of the step is as good as gone:
    // a dialog kept over it would stay above every window of the desktop.
    // The one in use first.
    QWidget* active = QApplication::activeWindow();
    if (active && active != except && shown(active) && keptAbove(active))
        return active;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != except && shown(window) && keptAbove(window) && window->windowType() != Qt::ToolTip
            && window->windowType() != Qt::Popup)
            return window;
    }
    return nullptr;
}

void WindowStacking::keepOverWindowsKeptAbove(QWidget* dialog)
{
    if (!dialog || keptAbove(dialog))
        return;
    QWidget* above = shownWindowKeptAbove(dialog);
    if (!above)
        return;
    setStayOnTop(dialog, true);
    // A tool window stands for the whole program, and the window manager
    // keeps it over every other window of the program, also over a dialog
    // kept above; a dialog that belongs to the window kept above lies over it.
    QWindow* handle = dialog->windowHandle();
    if (handle && !handle->isExposed() && above->windowHandle())
        handle->setTransientParent(above->windowHandle());
}

} // namespace brenkolt::foundation::ui
