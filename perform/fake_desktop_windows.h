#pragma once
// Windows of other programs as plain values, recording what was asked of them;
// for tests and for sessions without a desktop layer.

#include "perform/desktop_windows.h"

#include <QStringList>

#include <utility>

namespace brenkolt::perform {

// Recording stand-in for the desktop's windows; every request is appended to calls().
class FakeDesktopWindows final : public DesktopWindows {
public:
    QList<TopLevelWindow> topLevelWindows() override;
    QString windowTitle(WindowId window) override;
    WindowId findWindowByTitle(const QString& title) override;
    QRect windowRect(WindowId window) override;
    WindowId foregroundWindow() override { return m_foreground; }
    bool activateWindow(WindowId window) override;
    bool hideWindow(WindowId window) override;
    bool postKey(WindowId window, int qtKey) override;

    QString hooksUnavailable() const override { return m_hooksUnavailable; }
    bool startKeyboardHook(std::function<void(const HookKeyEvent&)> handler) override;
    void stopKeyboardHook() override;
    void takeOwnWindowKeys(std::function<void(const HookKeyEvent&)> handler,
                           std::optional<HookKeyEvent> actedOn) override
    {
        m_windowKeyHandler = std::move(handler);
        m_actedOn = m_windowKeyHandler ? actedOn : std::nullopt;
    }
    bool startMouseHook(std::function<void(const HookMouseEvent&)> handler) override;
    void stopMouseHook() override;
    bool mouseHookActive() const override { return static_cast<bool>(m_mouseHandler); }
    void watchButtons(std::function<void(const HookMouseEvent&)> handler) override
    {
        m_buttonWatch = std::move(handler);
    }

    // Set-up: a window added later lies below the earlier ones.
    WindowId addWindow(const QString& title, bool visible = true, QRect rect = QRect(0, 0, 800, 600));
    void removeWindow(WindowId window);
    // Another program's window now bears the number, or the window was renamed.
    void setTitle(WindowId window, const QString& title);
    void setHooksUnavailable(const QString& reason) { m_hooksUnavailable = reason; }
    // Delivers an event to the installed hook, as the desktop would.
    void pressKey(const HookKeyEvent& event);
    // A key pressed on one of the program's own windows before the hook came
    // in: handed to the taker of those keys; false when none takes them (the
    // window keeps it).
    bool pressKeyOnOwnWindow(const HookKeyEvent& event);
    // The program hands such keys on through its event queue: they may be
    // acted on only after the way back that took them has ended. Held, they
    // wait for handOverHeldKeys.
    void holdTakenKeys(bool hold) { m_holdTakenKeys = hold; }
    void handOverHeldKeys();
    // A button pressed anywhere: to the mouse hook while it holds the
    // pointer, else to the watch of the buttons.
    void mouseEvent(const HookMouseEvent& event);

    bool isVisible(WindowId window) const;
    const QStringList& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }
    // How often the list of all windows was read (topLevelWindows and
    // findWindowByTitle): on a real desktop each asks every window's title.
    int windowListReads() const { return m_windowListReads; }

private:
    QList<TopLevelWindow> m_windows;
    QList<QRect> m_rects;
    WindowId m_foreground = 0;
    WindowId m_nextId = 100;
    QString m_hooksUnavailable;
    std::function<void(const HookKeyEvent&)> m_keyHandler;
    std::function<void(const HookKeyEvent&)> m_windowKeyHandler;
    std::optional<HookKeyEvent> m_actedOn;
    bool m_holdTakenKeys = false;
    QList<std::pair<std::function<void(const HookKeyEvent&)>, HookKeyEvent>> m_heldKeys;
    std::function<void(const HookMouseEvent&)> m_mouseHandler;
    std::function<void(const HookMouseEvent&)> m_buttonWatch;
    QStringList m_calls;
    int m_windowListReads = 0;
};

// The windows of a session without X11: none are seen and the hooks cannot be
// installed, so display mode ends at the first page turn while songs still
// play and viewers still open.
class NoDesktopWindows final : public DesktopWindows {
public:
    QList<TopLevelWindow> topLevelWindows() override { return {}; }
    QString windowTitle(WindowId) override { return {}; }
    WindowId findWindowByTitle(const QString&) override { return 0; }
    QRect windowRect(WindowId) override { return {}; }
    WindowId foregroundWindow() override { return 0; }
    bool activateWindow(WindowId) override { return false; }
    bool hideWindow(WindowId) override { return false; }
    bool postKey(WindowId, int) override { return false; }
    QString hooksUnavailable() const override;
    bool startKeyboardHook(std::function<void(const HookKeyEvent&)>) override { return false; }
    void stopKeyboardHook() override {}
    void takeOwnWindowKeys(std::function<void(const HookKeyEvent&)>, std::optional<HookKeyEvent>) override {}
    bool startMouseHook(std::function<void(const HookMouseEvent&)>) override { return false; }
    void stopMouseHook() override {}
    bool mouseHookActive() const override { return false; }
};

} // namespace brenkolt::perform
