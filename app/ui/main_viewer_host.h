#pragma once
// The viewer routines reach the main window, the playlist and the shortcut bar
// through ViewerHost; this is the program's, over its windows.

#include "foundation/performance_link.h"
#include "perform/viewer_host.h"

#include <functional>

namespace brenkolt::foundation {
class MessageService;
} // namespace brenkolt::foundation

namespace brenkolt::app::ui {

class WindowSet;
struct PerformanceParts;

// The windows' side of the viewer routines. Display mode, the shortcut bar's
// edit mode and the display requests are reached once the performance is
// wired (setPerformance); until then they report "off" and do nothing.
class MainViewerHost final : public perform::ViewerHost {
public:
    MainViewerHost(WindowSet& windows, foundation::MessageService& messages, foundation::PerformanceLink& performance);

    // Null until the performance exists, and again before it goes away.
    void setPerformance(PerformanceParts* parts) { m_parts = parts; }

    bool DisplayModeActive() const override;
    bool MouseHookInstalled() const override;
    bool MouseModeOn() const override;
    void RemoveDisplayHooks() override;
    void ClearPerformedSongKey() override;
    bool ShowMainWindowOnExit() const override;
    void ClearViewerRunning() override;
    bool ViewerActivationBlocked() const override;
    bool ShortcutBarVisible() const override;
    void HideShortcutEditMode() override;
    void ClearShortcutBarFirstActivate() override;
    void HideShortcutBar() override;
    void runDisplayRequest() override;
    bool PlaylistVisible() const override;
    void SetPlaylistStayOnTop() override;
    void ShowMainWindow() override;
    void LayWindowsAfterDisplayMode() override;
    void RepaintMainWindow() override;
    void HideDisplayButton() override;
    void ShowTimedNote(const foundation::UserMessage& message, int ms) override;

private:
    WindowSet& m_windows;
    foundation::MessageService& m_messages;
    foundation::PerformanceLink& m_performance;
    PerformanceParts* m_parts = nullptr;
};

// The performance's flags the viewer routines share. Stopping the input and
// restoring the windows after display mode reach display mode and its exits
// once the performance is wired (setPerformance); until then they do nothing.
class MainPerformanceLink final : public foundation::PerformanceLink {
public:
    foundation::PerformanceFlags& flags() override { return m_flags; }
    void SetInputStopped(bool stopped) override;
    void RestoreFormsAfterDisplay() override;
    void CloseBeatDisplay() override
    {
        if (closeBeatDisplay)
            closeBeatDisplay();
    }

    // Null until the performance exists, and again before it goes away.
    void setPerformance(PerformanceParts* parts) { m_parts = parts; }

    std::function<void()> closeBeatDisplay;

private:
    foundation::PerformanceFlags m_flags;
    PerformanceParts* m_parts = nullptr;
};

} // namespace brenkolt::app::ui
