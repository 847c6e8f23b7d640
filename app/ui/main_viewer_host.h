#pragma once
// The viewer routines reach the main window, the playlist and the shortcut bar
// through ViewerHost; this is the program's, over its windows.

#include "app/performance_link.h"
#include "midi/perform/viewer_host.h"

#include <functional>

namespace brenkolt::app {
class MessageService;
}

namespace brenkolt::app::ui {

class WindowSet;

// The windows' side of the viewer routines. Display mode (its hooks and mouse
// mode) is not part of the program yet: its steps report "off" and do nothing.
class MainViewerHost final : public midi::ViewerHost {
public:
    MainViewerHost(WindowSet& windows, MessageService& messages, PerformanceLink& performance);

    bool DisplayModeActive() const override { return false; }
    bool MouseHookInstalled() const override { return false; }
    bool MouseModeOn() const override { return false; }
    void RemoveDisplayHooks() override {}
    void ClearPerformedSongKey() override {}
    bool ShowMainWindowOnExit() const override { return true; }
    void ClearViewerRunning() override;
    bool ViewerActivationBlocked() const override;
    bool ShortcutBarVisible() const override;
    void HideShortcutEditMode() override {}
    void ClearShortcutBarFirstActivate() override {}
    void HideShortcutBar() override;
    // Timer1 drives display mode, which does not exist yet.
    void StartTimer1() override {}
    bool PlaylistVisible() const override;
    bool PlaylistActive() const override;
    void BringPlaylistToFront() override;
    void SetPlaylistStayOnTop() override;
    void ShowMainWindow() override;
    void BringMainWindowToFront() override;
    void RepaintMainWindow() override;
    void HideDisplayButton() override;
    void ShowTimedNote(const UserMessage& message, int ms) override;

private:
    WindowSet& m_windows;
    MessageService& m_messages;
    PerformanceLink& m_performance;
};

// The performance's flags the viewer routines share. The live performance is
// not part of the program yet, so the flags live here and input stopping and
// restoring the windows after display mode do nothing.
class MainPerformanceLink final : public PerformanceLink {
public:
    PerformanceFlags& flags() override { return m_flags; }
    void SetInputStopped(bool) override {}
    void RestoreFormsAfterDisplay() override {}
    void CloseBeatDisplay() override
    {
        if (closeBeatDisplay)
            closeBeatDisplay();
    }

    std::function<void()> closeBeatDisplay;

private:
    PerformanceFlags m_flags;
};

} // namespace brenkolt::app::ui
