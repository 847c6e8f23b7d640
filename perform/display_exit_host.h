#pragma once
// What the ways out of display mode need of the windows beyond the display-mode
// host: the main window's buttons and boxes, the playlist and Music Finder
// windows, the call pages, the info panel and the song grid. The main window's
// wiring implements it; tests record it. Names that other hosts use for the
// same operation are kept, so one adapter method serves them all.

#include <QString>

namespace brenkolt::perform {

class DisplayExitHost {
public:
    virtual ~DisplayExitHost() = default;

    // --- The main window (Form2) ---
    virtual bool MainWindowVisible() const = 0;
    virtual void ShowMainWindow() = 0;
    virtual void FocusMainWindow() = 0;
    virtual void BringMainWindowToFront() = 0;
    // Form style: stay on top, or normal.
    virtual void SetMainWindowStayOnTop(bool onTop) = 0;
    // The time-signature choice ComboBox3 (0 = "Auto").
    virtual void setComboBox3Index(int index) = 0;
    // "I/O" (CheckBox11) is checked.
    virtual bool MainIoChecked() const = 0;
    // The jump box Edit4.
    virtual QString JumpEditText() const = 0;
    // The song table's jump, with its own message and jump-box reset.
    virtual void GoToSongNumber(const QString& SongNumber) = 0;
    // "Next song" (BitBtn5): enabled state, click, and its place (top and
    // height, then brought to the front).
    virtual void setNextSongButtonEnabled(bool enabled) = 0;
    virtual void BitBtn5Click() = 0;
    virtual void PlaceNextSongButton(int top, int height) = 0;
    // "Display" (BitBtn4).
    virtual bool DisplayButtonVisible() const = 0;
    virtual void HideDisplayButton() = 0;
    // "Music Finder" (Button10): opens the Music Finder.
    virtual void Button10Click() = 0;
    // "Next song", the playlist's "Next" and the keyboard input block.
    virtual void EnableSongNavigation(bool enabled) = 0;

    // --- The playlist window (Form4) ---
    virtual bool PlaylistVisible() const = 0;
    virtual bool PlaylistActive() const = 0;
    virtual void ShowPlaylist() = 0;
    virtual void FocusPlaylist() = 0;
    virtual void BringPlaylistToFront() = 0;
    // Puts it back where it stood when display mode began.
    virtual void RestorePlaylistPosition() = 0;
    virtual void SetPlaylistNextEnabled(bool enabled) = 0; // BitBtn3 "Next"

    // --- The Music Finder (Form6) ---
    virtual void ShowMusicFinder() = 0;

    // --- Call pages and the song's info text ---
    virtual void SetCallPagesActive(bool active) = 0;
    // Hides the call-pages window when it exists.
    virtual void HideCallPagesWindow() = 0;
    virtual void ShowCallPages(bool show) = 0;
    // Closes the info panel when the info editor window exists.
    virtual void CloseInfoPanel() = 0;

    // --- The beat display's layout options ---
    virtual bool BeatDisplayHead() const = 0;
    virtual bool BeatDisplayEighths() const = 0;
    virtual void SetBeatDisplayEighths(bool on) = 0;
};

} // namespace brenkolt::perform
