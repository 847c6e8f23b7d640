#pragma once
// The state of display mode, the ways out of it and the windows kept for the
// return. One value lives in the main window's wiring; the routines take it by
// reference. The page and exit requests and the page-button flags are part of
// the viewer state (ViewerState); CallPagesActive is the song grid's.

#include <QtGlobal>

namespace brenkolt::perform {

struct DisplayModeState {
    bool DisplayModeActive = false;
    // How often display mode has ended: a routine that runs the program's
    // events sees whether the musician left it meanwhile.
    quint32 DisplayModeEnds = 0;
    // The desktop layer's hooks; "installed" is what the handles said.
    bool MouseHookInstalled = false;
    bool KeyboardHookInstalled = false;
    // A way back into display mode is under way (the Music Finder's
    // hand-back, the script window's Esc): it lets the program's events run,
    // and the foot switch's presses, which would leave display mode or turn
    // its page halfway through it, wait for its end.
    bool ReturnUnderWay = false;
    bool ScriptOnlyDisplayMode = false;
    bool MouseModeOn = false;
    bool ShortcutEditMode = false;
    bool MonitorOpenedFromDisplayMode = false;
    quint8 WheelNotchCount = 0;
    int LastMarkedBeat = 0;
    int BeatDisplayHomeLeft = 0;
    int BeatDisplayHomeTop = 0;

    // Kept when display mode begins, for the return.
    bool PlaylistWasVisible = false;
    bool MusicFinderWasVisible = false;
    bool MonitorWasVisible = false;
    bool MusicFinderKeepVisible = false;
    int SavedMouseX = 0;
    int SavedMouseY = 0;
    int OverlayMonitor = 0; // index into the monitor table
    // The return point as PerformSong kept it when it entered display mode;
    // the end of display mode falls back on it when no window was visible.
    int PerformMouseX = 0;
    int PerformMouseY = 0;

    // The ways out.
    bool ShowMainWindowOnExit = false;
    bool NextTitleRequest = false;
    bool NextSongButtonReset = false;
    int MusicFinderSavedLeft = 0; // 0: nothing saved
    int MusicFinderSavedTop = 0;
    int MusicFinderFormWidth = 0;
    int MusicFinderSavedHeight = 0;
    bool SingleMouseMoveAttempt = false;
    // "RSC" as it was when the Music Finder was opened from display mode; the
    // Music Finder puts it back when it returns there.
    bool SavedScriptControl = false;
    // The Music Finder was called up over the viewer, and was used there
    // since; its window sets the second, the hand-over clears both.
    bool MusicFinderFromDisplayMode = false;
    bool MusicFinderAutoHide = false;
    // The number pad's open or save dialog is up: the pointer over it still
    // counts as over the Music Finder.
    bool NumberPadDialogOpen = false;
};

} // namespace brenkolt::perform
