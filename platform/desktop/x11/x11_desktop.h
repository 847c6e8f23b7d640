#pragma once
// The desktop on X11: other programs' windows through EWMH, keys posted with
// XTest, the keyboard hook on XInput2 raw events (read on a connection and
// thread of their own, platform/desktop/x11/key_watch.h), the mouse hook as a pointer
// grab, process groups, display modes through RandR, and screens and beep
// through Qt.

#include "platform/desktop/desktop_windows.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/qt/qt_desktop.h"
#include "platform/desktop/x11/process_groups.h"

#include <QObject>

#include <memory>

namespace brenkolt::platform::x11 {

// Desktop and DesktopWindows on one X connection of the program's own; its
// events reach the UI thread through a socket notifier.
class X11Desktop final : public QObject, public Desktop, public platform::DesktopWindows {
    Q_OBJECT
public:
    using WindowId = Desktop::WindowId;

    // Null when no X display can be opened (a Wayland session, say); an
    // empty name takes $DISPLAY.
    static std::unique_ptr<X11Desktop> open(const QString& displayName = {});
    ~X11Desktop() override;

    // Desktop
    QList<ScreenInfo> screens() const override;
    QPoint pointerPos() const override;
    void setPointerPos(QPoint pos) override;
    bool pointerButtonPressed(PointerButton button) override;
    void beep() override;
    WindowId findWindowByTitle(const QString& title) override;
    bool bringToFront(WindowId window) override { return activateWindow(window); }
    bool keepAbove(WindowId window) override;
    bool mapAgainIfUnmapped(WindowId window) override;
    QList<WindowId> stackingFromTop() override;
    bool watchStacking(std::function<void()> changed) override;
    bool postKey(WindowId window, int key) override;
    qint64 startProcess(const QString& program, const QStringList& arguments) override;
    QList<ProcessInfo> startedProcesses() override;
    bool terminateProcess(qint64 pid) override;
    QString displayModeSwitchUnavailable() const override;
    bool setScreenResolution(int width, int height, int frequency, bool fullScreen) override;
    void restoreDisplayMode() override;

    // Desktop and DesktopWindows
    WindowId foregroundWindow() override;

    // DesktopWindows
    QList<platform::TopLevelWindow> topLevelWindows() override;
    QString windowTitle(WindowId window) override;
    QRect windowRect(WindowId window) override;
    bool activateWindow(WindowId window) override;
    bool hideWindow(WindowId window) override;
    QString hooksUnavailable() const override;
    bool startKeyboardHook(std::function<void(const platform::HookKeyEvent&)> handler) override;
    void stopKeyboardHook() override;
    void takeOwnWindowKeys(std::function<void(const platform::HookKeyEvent&)> handler,
                           std::optional<platform::HookKeyEvent> actedOn) override;
    bool startMouseHook(std::function<void(const platform::HookMouseEvent&)> handler) override;
    void stopMouseHook() override;
    bool mouseHookActive() const override;
    void watchButtons(std::function<void(const platform::HookMouseEvent&)> handler) override;

    // Handles every event that has arrived; the socket notifier calls it, and
    // tests call it to wait for events without an event loop turn.
    void processPendingEvents();
    // The display's name, for messages and tests.
    QString displayName() const;
    // While the keyboard hook runs, the window it last read as active: the
    // one that gets the keys pressed now (held keys repeat into it); 0 when
    // it cannot tell or no hook runs.
    WindowId keyboardHookFocus() const;

protected:
    // The program's own windows' keys while they are taken.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Impl;
    explicit X11Desktop(std::unique_ptr<Impl> impl);
    void handleRawKey(int keycode, bool press, WindowId focus, quint32 time);
    void handleRawButton(int button, bool press);
    int virtualKeyOf(int keycode) const;
    void repeatKey();

    std::unique_ptr<Impl> m_impl;
    QtDesktop m_qt;
    ProcessGroups m_processes;
    // Set by the first mode switch: from then on the primary screen's size
    // is read from the server rather than from Qt's slower copy.
    bool m_modeSwitchedOnce = false;
};

// The sentence said once when the session has no X11 display.
QString displayModeNeedsX11();

} // namespace brenkolt::platform::x11
