#include "app/ui/main_window_lock.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <utility>

namespace brenkolt::app::ui {

namespace {

// Switched on by the program, whatever its parents show.
bool switchedOn(const QAbstractButton* button)
{
    return !button->testAttribute(Qt::WA_ForceDisabled);
}

} // namespace

MainWindowLock::~MainWindowLock()
{
    if (m_locked)
        QCoreApplication::instance()->removeEventFilter(this);
}

void MainWindowLock::hold(QAbstractButton* button)
{
    if (!switchedOn(button))
        return;
    if (!m_toEnable.contains(button))
        m_toEnable << button;
    button->setEnabled(false);
}

void MainWindowLock::lock(QWidget* window)
{
    if (!m_locked) {
        // Every button of the window while the lock holds, those a step makes
        // or puts in meanwhile too (a rebuilt navigator or keyboard).
        QCoreApplication::instance()->installEventFilter(this);
        m_locked = true;
    }
    m_window = window;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        hold(button);
}

void MainWindowLock::noteShown(const QList<QWidget*>& widgets)
{
    if (m_locked)
        return;
    m_toShow.clear();
    for (QWidget* widget : widgets) {
        if (widget && !widget->isHidden())
            m_toShow << widget;
    }
}

void MainWindowLock::unlock()
{
    if (!m_locked)
        return;
    m_locked = false;
    QCoreApplication::instance()->removeEventFilter(this);
    const QList<QPointer<QAbstractButton>> toEnable = std::exchange(m_toEnable, {});
    for (const QPointer<QAbstractButton>& button : toEnable) {
        if (button)
            button->setEnabled(true);
    }
    const QList<QPointer<QWidget>> toShow = std::exchange(m_toShow, {});
    for (const QPointer<QWidget>& widget : toShow) {
        if (widget)
            widget->show();
    }
}

bool MainWindowLock::eventFilter(QObject* watched, QEvent* event)
{
    // A step of the job switched a button on, showed one or made one: it
    // waits for the lock's end.
    const QEvent::Type type = event->type();
    if (m_locked && m_window
        && (type == QEvent::EnabledChange || type == QEvent::Show || type == QEvent::ParentChange)) {
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (button && button->window() == m_window)
            hold(button);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace brenkolt::app::ui
