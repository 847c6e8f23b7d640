#pragma once
// The main window's lock during a long job: every button of the window is
// switched off, whatever its caption, and stays off until the lock ends, even
// where the job's own steps switch a button on meanwhile (a playlist list
// refreshed, the on-screen keyboard's button after a layout change). Such a
// step is kept for the end: the lock's end switches on every button the lock
// switched off and every one a step asked for meanwhile.

#include <QList>
#include <QObject>
#include <QPointer>

class QAbstractButton;
class QWidget;

namespace brenkolt::app::ui {

class MainWindowLock : public QObject {
public:
    MainWindowLock() = default;
    ~MainWindowLock() override;
    MainWindowLock(const MainWindowLock&) = delete;
    MainWindowLock& operator=(const MainWindowLock&) = delete;
    // Switches off every button in the window; while locked, every button
    // of the window a step switches on, shows or puts in waits too.
    void lock(QWidget* window);
    // Switches on what the lock switched off or a step asked for; nothing
    // when not locked.
    void unlock();
    bool locked() const { return m_locked; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hold(QAbstractButton* button);

    bool m_locked = false;
    QPointer<QWidget> m_window;
    // The buttons to switch on again at the end.
    QList<QPointer<QAbstractButton>> m_toEnable;
};

} // namespace brenkolt::app::ui
