#pragma once
// What the viewer routines need of the windows and of display mode: the main
// window, the playlist, the shortcut bar, the display requests and the hooks'
// state. The main window implements it; tests record it.

#include "foundation/user_message.h"

namespace brenkolt::perform {

// The windows' side of the viewer routines.
class ViewerHost {
public:
    virtual ~ViewerHost() = default;

    // Display mode (the hooks' state).
    virtual bool DisplayModeActive() const = 0;
    virtual bool MouseHookInstalled() const = 0;
    virtual bool MouseModeOn() const = 0;
    // The removal step of the hooks; clears DisplayModeActive.
    virtual void RemoveDisplayHooks() = 0;
    virtual void ClearPerformedSongKey() = 0;
    virtual bool ShowMainWindowOnExit() const = 0;
    // Clears WordViewerRunning, the viewer-running flag of the performance.
    virtual void ClearViewerRunning() = 0;

    // Windows whose visibility keeps a viewer from being brought forward: the
    // Music Finder, Add to playlist, the script window, the shortcut bar's
    // edit-mode button, or a note or question waiting for its answer.
    virtual bool ViewerActivationBlocked() const = 0;

    // Shortcut bar.
    virtual bool ShortcutBarVisible() const = 0;
    virtual void HideShortcutEditMode() = 0;
    virtual void ClearShortcutBarFirstActivate() = 0;
    virtual void HideShortcutBar() = 0;

    // Carries out a pending display request (the next song or a page turn); a
    // request within 350 ms of the last one is not carried out.
    virtual void runDisplayRequest() = 0;

    // Main window and playlist.
    virtual bool PlaylistVisible() const = 0;
    virtual void SetPlaylistStayOnTop() = 0;
    virtual void ShowMainWindow() = 0;            // form style normal, shown
    // Display mode is over: the windows are laid over each other as after
    // every way out of it, once the window manager has mapped them.
    virtual void LayWindowsAfterDisplayMode() = 0;
    virtual void RepaintMainWindow() = 0;
    virtual void HideDisplayButton() = 0;

    virtual void ShowTimedNote(const foundation::UserMessage& message, int ms) = 0;
};

} // namespace brenkolt::perform
