#pragma once
// What the ways out of display mode need of the windows beyond display mode's
// own views: the main window's song navigation, the playlist window and the
// info window. Each is implemented beside its window.

#include <QString>

namespace brenkolt::perform {

// The main window as display mode is left.
class MainWindowExitView {
public:
    virtual ~MainWindowExitView() = default;

    virtual bool mainWindowShown() const = 0;
    virtual void showMainWindow() = 0;
    virtual void hideMainWindow() = 0;
    virtual void keepMainWindowOnTop(bool onTop) = 0;
    // The main window's time-signature choice (0 = "Auto").
    virtual void setMainTimeSignatureChoice(int index) = 0;
    // "I/O" is ticked: the connection status is shown.
    virtual bool connectionShown() const = 0;
    // The song number typed into the jump box.
    virtual QString jumpText() const = 0;
    // The song table's jump, with its own message and jump-box reset.
    virtual void goToSongNumber(const QString& SongNumber) = 0;
    // "Next song": enabled state, the next song itself, and its size (grown
    // or normal, its top kept, then brought to the front).
    virtual void setNextSongEnabled(bool enabled) = 0;
    virtual void nextSong() = 0;
    virtual void setNextSongButtonTall(bool tall) = 0;
    // "Display".
    virtual bool displayButtonShown() const = 0;
    virtual void hideDisplayButton() = 0;
    virtual void openMusicFinder() = 0;
    // "Next song", the playlist's "Next" and the keyboard input block.
    virtual void enableSongNavigation(bool enabled) = 0;
    // The song grid's call-pages state.
    virtual void setCallPagesActive(bool active) = 0;
};

// The playlist window as display mode is left.
class PlaylistExitView {
public:
    virtual ~PlaylistExitView() = default;

    virtual bool playlistShown() const = 0;
    virtual void showPlaylist() = 0;
    // Puts it back where it stood when display mode began.
    virtual void restorePlaylistPosition() = 0;
    virtual void setPlaylistNextEnabled(bool enabled) = 0; // "Next"
    // As its "Next" does.
    virtual void nextPlaylistSong() = 0;
    // The window's stay-on-top style.
    virtual void keepPlaylistOnTop(bool onTop) = 0;
};

// The song's info window.
class InfoWindowView {
public:
    virtual ~InfoWindowView() = default;

    // Closes the info panel when the info editor window exists.
    virtual void closeInfoPanel() = 0;
};

} // namespace brenkolt::perform
