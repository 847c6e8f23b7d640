#pragma once
// A desktop made of plain values that records what the program asked of it,
// for tests and for what a desktop without X11 cannot reach (other windows).

#include "platform/desktop/desktop.h"

#include <QMap>
#include <QSize>

namespace brenkolt::platform {

// Recording stand-in for the desktop; every request is appended to calls().
class FakeDesktop final : public Desktop {
public:
    QList<ScreenInfo> screens() const override { return m_screens; }
    QPoint pointerPos() const override { return m_pointer; }
    void setPointerPos(QPoint pos) override;
    bool pointerButtonPressed(PointerButton button) override;
    void beep() override;

    WindowId findWindowByTitle(const QString& title) override;
    bool bringToFront(WindowId window) override;
    bool keepAbove(WindowId window) override;
    WindowId foregroundWindow() override { return m_foreground; }
    QList<WindowId> stackingFromTop() override { return m_stacking; }
    bool watchStacking(std::function<void()> changed) override;
    bool postKey(WindowId window, int key) override;

    qint64 startProcess(const QString& program, const QStringList& arguments) override;
    QList<ProcessInfo> startedProcesses() override;
    bool terminateProcess(qint64 pid) override;

    QString displayModeSwitchUnavailable() const override { return m_modeSwitchUnavailable; }
    bool setScreenResolution(int width, int height, int frequency, bool fullScreen) override;
    void restoreDisplayMode() override;

    // Set-up for tests.
    // Holds a pointer button down or lets it go; a press alone is reported
    // by the next query of that button only.
    void setPointerButtonDown(PointerButton button, bool down);
    void pressPointerButton(PointerButton button);
    void setScreens(QList<ScreenInfo> screens) { m_screens = std::move(screens); }
    WindowId addWindow(const QString& title);
    void setForegroundWindow(WindowId window) { m_foreground = window; }
    // The window manager's new order, the top window first, told to the watch.
    void restack(const QList<WindowId>& fromTop);
    // A process of another program: visible to nobody through this interface,
    // but kept so that a test can check that it was left alone.
    qint64 addForeignProcess(const QString& program);
    bool isRunning(qint64 pid) const;
    // Makes the next terminateProcess of this id fail.
    void failTermination(qint64 pid) { m_failing.insert(pid, true); }
    // A size the primary screen can take; setScreenResolution refuses others.
    void addDisplayMode(QSize size) { m_displayModes.append(size); }
    // Makes every switch impossible, with this reason.
    void setDisplayModeSwitchUnavailable(const QString& reason) { m_modeSwitchUnavailable = reason; }

    const QStringList& calls() const { return m_calls; }
    int beepCount() const { return m_beeps; }
    void clearCalls() { m_calls.clear(); }

private:
    struct FakeProcess {
        ProcessInfo info;
        bool ours = true;
        bool running = true;
    };

    QList<ScreenInfo> m_screens;
    QPoint m_pointer;
    QMap<int, bool> m_buttonsDown;
    QMap<int, bool> m_buttonsPressed;
    int m_beeps = 0;
    QMap<WindowId, QString> m_windows;
    QList<FakeProcess> m_processes;
    QMap<qint64, bool> m_failing;
    QList<QSize> m_displayModes;
    QString m_modeSwitchUnavailable;
    QSize m_storedMode; // the primary screen's size before the first switch
    qint64 m_nextPid = 1000;
    QStringList m_calls;
    WindowId m_foreground = 0;
    QList<WindowId> m_stacking;
    std::function<void()> m_stackingWatch;
};

} // namespace brenkolt::platform
