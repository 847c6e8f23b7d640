#pragma once
// The desktop layer reports hook events while it reads its connection, in the
// middle of the event loop's own bookkeeping. Display mode's handlers open
// windows, wait and run nested event loops, so they get each event as a
// posted event of their own, on the user-interface thread, in arrival order.

#include "platform/desktop/desktop_windows.h"

#include <QObject>

namespace brenkolt::app::ui {

// Forwards everything to the desktop's windows; hook events are posted to
// this object's thread and handed on there. An event that was on its way
// when its hook was removed is dropped, so a key pressed just before the end
// of display mode never acts after it.
class QueuedHookWindows final : public QObject, public platform::DesktopWindows {
    Q_OBJECT
public:
    explicit QueuedHookWindows(platform::DesktopWindows& target, QObject* parent = nullptr);
    ~QueuedHookWindows() override;

    QList<platform::TopLevelWindow> topLevelWindows() override { return m_target.topLevelWindows(); }
    QString windowTitle(WindowId window) override { return m_target.windowTitle(window); }
    WindowId findWindowByTitle(const QString& title) override { return m_target.findWindowByTitle(title); }
    QRect windowRect(WindowId window) override { return m_target.windowRect(window); }
    WindowId foregroundWindow() override { return m_target.foregroundWindow(); }
    bool activateWindow(WindowId window) override { return m_target.activateWindow(window); }
    bool hideWindow(WindowId window) override { return m_target.hideWindow(window); }
    bool postKey(WindowId window, int qtKey) override { return m_target.postKey(window, qtKey); }

    QString hooksUnavailable() const override { return m_target.hooksUnavailable(); }
    bool startKeyboardHook(std::function<void(const platform::HookKeyEvent&)> handler) override;
    void stopKeyboardHook() override;
    void takeOwnWindowKeys(std::function<void(const platform::HookKeyEvent&)> handler,
                           std::optional<platform::HookKeyEvent> actedOn) override;
    bool startMouseHook(std::function<void(const platform::HookMouseEvent&)> handler) override;
    void stopMouseHook() override;
    bool mouseHookActive() const override { return m_target.mouseHookActive(); }
    void watchButtons(std::function<void(const platform::HookMouseEvent&)> handler) override;

private:
    // The handler run as a posted event; empty stays empty.
    template <typename Event>
    std::function<void(const Event&)> queued(std::function<void(const Event&)> handler);

    platform::DesktopWindows& m_target;
    std::function<void(const platform::HookKeyEvent&)> m_keyHandler;
    std::function<void(const platform::HookMouseEvent&)> m_mouseHandler;
    // Counted up at every start and stop; a posted event carries the count of
    // the hook that reported it.
    quint64 m_keyGeneration = 0;
    quint64 m_mouseGeneration = 0;
};

} // namespace brenkolt::app::ui
