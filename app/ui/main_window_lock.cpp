#include "app/ui/main_window_lock.h"

#include <QAbstractButton>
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

void MainWindowLock::lock(QWidget* window)
{
    m_locked = true;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!m_watched.contains(button)) {
            m_watched << button;
            button->installEventFilter(this);
        }
        if (switchedOn(button)) {
            if (!m_toEnable.contains(button))
                m_toEnable << button;
            button->setEnabled(false);
        }
    }
}

void MainWindowLock::unlock()
{
    if (!m_locked)
        return;
    m_locked = false;
    for (const QPointer<QAbstractButton>& button : std::as_const(m_watched)) {
        if (button)
            button->removeEventFilter(this);
    }
    m_watched.clear();
    const QList<QPointer<QAbstractButton>> toEnable = std::exchange(m_toEnable, {});
    for (const QPointer<QAbstractButton>& button : toEnable) {
        if (button)
            button->setEnabled(true);
    }
}

bool MainWindowLock::eventFilter(QObject* watched, QEvent* event)
{
    // A step of the job switched a button on: it waits for the lock's end.
    if (m_locked && event->type() == QEvent::EnabledChange) {
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (button && switchedOn(button)) {
            if (!m_toEnable.contains(button))
                m_toEnable << button;
            button->setEnabled(false);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace brenkolt::app::ui
