#pragma once
// What the Music Finder window asks of the windows above it: the main
// window, the shortcut bar, the return to display mode and the grid's help.

#include <QRect>
#include <QString>

class QWidget;

namespace brenkolt::musicfinder::ui {

class MusicFinderHost {
public:
    virtual ~MusicFinderHost() = default;

    virtual void showMainWindow() = 0;
    virtual void hideMainWindow() = 0;
    virtual void bringMainWindowToFront() = 0;
    // The main window's "Display" button is shown: the Music Finder then
    // does not push itself to the front.
    virtual bool displayButtonShown() const = 0;
    virtual void showShortcutBar() = 0;
    // Gives the viewer back and hides the program's windows again.
    virtual void returnToDisplayMode() = 0;
    // The Exit's return: the main window comes up for a way out when wanted,
    // unless the return lays it under the score; decided in one place, so
    // that it is never shown and hidden again in one turn.
    virtual void exitToDisplayMode(bool mainWindowWanted) = 0;
    // The pointer is outside the window and its margins (never while a pad
    // file dialog is open).
    virtual bool pointerOutsideWindow() const = 0;
    // The pointer goes to the shortcut bar's parking place, when it shows.
    virtual void parkPointerAtShortcutBar() = 0;
    // The grid's help text, in the user's language.
    virtual QString gridHint() const = 0;
    // A note over the main window for this many milliseconds.
    virtual void showTimedNoteOnMainWindow(const QString& text, int ms) = 0;
    // Scales the window for the screen and gives it the Music Finder's colours.
    virtual void dressWindow(QWidget* window) = 0;
    // An external player runs, Setup is open or a tool window opened over the
    // Music Finder shows: the Music Finder then leaves the front to them when
    // the mouse enters its grid or it is activated.
    virtual bool anotherToolHasTheFront() const = 0;
    // The Playlist window's frame while it is shown, else an empty rectangle.
    virtual QRect shownPlaylistBounds() const = 0;
    // Moves the Playlist window there and lets other windows cover it.
    virtual void movePlaylistTo(const QPoint& topLeft) = 0;
    // Empties the main window's list of the analysed bank's MIDI songs, as a
    // compression's end does.
    virtual void emptyMainSongList() = 0;
    // The program's hints shown or not, whatever Setup's delay says; the grid
    // offers its hints while the pointer is on it even with hints off.
    virtual void showHints(bool show) = 0;
};

} // namespace brenkolt::musicfinder::ui
