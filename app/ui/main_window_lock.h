#pragma once
// The main window's lock during a long job: every button of the window is
// switched off, whatever its caption, and stays off until the lock ends, even
// where the job's own steps switch a button on meanwhile (a playlist list
// refreshed, the on-screen keyboard's button after a layout change). Such a
// step is kept for the end: the lock's end switches on every button the lock
// switched off and every one a step asked for meanwhile. What the window
// showed when the lock began (the lists, the drive labels, "Play Midi") is
// shown again at its end, and only that: a job in the folded window leaves
// it folded.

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
    // Notes which of the widgets are shown, for the lock's end to show again;
    // before the first lock() of a job only, as a lock inside the job finds
    // them hidden by the first.
    void noteShown(const QList<QWidget*>& widgets);
    // Switches on what the lock switched off or a step asked for, and shows
    // again what was noted shown; nothing when not locked.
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
    // The widgets shown when the lock began.
    QList<QPointer<QWidget>> m_toShow;
};

} // namespace brenkolt::app::ui
