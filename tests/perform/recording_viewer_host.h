/*
 * Replaces the windows behind the viewer routines with fields that a test presets and inspects.
 * Queries return those fields, and requests change them, add to a counter or append to a list. Two
 * optional callbacks let a test attach further effects to removing the hooks and laying the
 * windows.
 */
#pragma once
// The windows' side of the viewer routines as plain values: what the windows
// show afterwards and how often a thing was done to them.

#include "perform/viewer_host.h"

#include <QList>

#include <functional>

namespace brenkolt::test {

class RecordingViewerHost final : public perform::ViewerHost {
public:
    bool DisplayModeActive() const override { return displayModeActive; }
    bool MouseHookInstalled() const override { return mouseHookInstalled; }
    bool MouseModeOn() const override { return mouseModeOn; }
    void RemoveDisplayHooks() override
    {
        // Counted on every call, even when both hook flags are already false.
        ++hookRemovals;
        displayModeActive = false;
        mouseHookInstalled = false;
        // The flags are cleared first, so the callback already finds display mode off. An empty
        // std::function would throw when called, hence the test.
        if (onRemoveHooks)
            onRemoveHooks();
    }
    void ClearPerformedSongKey() override { performedSongKeyCleared = true; }
    bool ShowMainWindowOnExit() const override { return showMainWindowOnExit; }
    void ClearViewerRunning() override { viewerRunning = false; }
    bool ViewerActivationBlocked() const override { return activationBlocked; }
    bool ShortcutBarVisible() const override { return shortcutBarVisible; }
    void HideShortcutEditMode() override { shortcutEditModeShowing = false; }
    void ClearShortcutBarFirstActivate() override { shortcutBarFirstActivate = false; }
    void HideShortcutBar() override { shortcutBarVisible = false; }
    // Only counts the request; no window state changes here.
    void runDisplayRequest() override { ++displayRequests; }
    bool PlaylistVisible() const override { return playlistVisible; }
    void SetPlaylistStayOnTop() override { playlistStaysOnTop = true; }
    void ShowMainWindow() override { ++mainShows; }
    void LayWindowsAfterDisplayMode() override
    {
        // Counted before the callback runs, so the callback sees its own call included.
        ++windowsLaid;
        if (onLayWindows)
            onLayWindows();
    }
    // What the program's host does there besides: display mode's own removal
    // of the hooks, and the one end of display mode.
    std::function<void()> onRemoveHooks;
    std::function<void()> onLayWindows;
    void RepaintMainWindow() override { ++mainRepaints; }
    void HideDisplayButton() override { displayButtonVisible = false; }
    void ShowTimedNote(const foundation::UserMessage& message, int ms) override
    {
        // Both lists grow together: notes[i] was shown for noteMs[i] milliseconds.
        notes.append(message);
        noteMs.append(ms);
    }

    bool displayModeActive = false;
    bool mouseHookInstalled = false;
    bool mouseModeOn = false;
    bool showMainWindowOnExit = false;
    bool activationBlocked = false;
    // Starts hidden, so a test must set it to true before HideShortcutBar() can show an effect.
    bool shortcutBarVisible = false;
    // Starts true, like the other flags that requests clear, so that a clearing call is visible
    // without any setup.
    bool shortcutEditModeShowing = true;
    bool shortcutBarFirstActivate = true;
    bool playlistVisible = false;
    bool playlistStaysOnTop = false;
    bool performedSongKeyCleared = false;
    bool viewerRunning = true;
    bool displayButtonVisible = true;
    int hookRemovals = 0;
    int displayRequests = 0;
    int mainShows = 0;
    int windowsLaid = 0;
    int mainRepaints = 0;
    QList<foundation::UserMessage> notes;
    QList<int> noteMs;
};

} // namespace brenkolt::test
