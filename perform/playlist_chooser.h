#pragma once
// The main window's playlist chooser: the "Playlist" button opening and
// closing the list of playlists, its search, and a double-click opening a
// playlist (or a new, empty one) in the Playlist window.

#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

namespace brenkolt::foundation {
struct GridWidths;
}
namespace brenkolt::playlist {
class ListenTable;
class PlaylistController;
struct PlaylistContext;
} // namespace brenkolt::playlist

namespace brenkolt::perform {

struct DisplayModeState;
struct PerformanceState;

// The chooser's entries that are not playlists.
inline constexpr char kCancelEntry[] = "- Cancel";
// The "Playlist" button's captions: chooser closed and chooser open.
inline constexpr char kPlaylistCaption[] = "Playlist";
inline constexpr char kListCancelCaption[] = "List cancel";

// The Playlist window's grid as it is now.
struct PlaylistGridMeasures {
    int width = 0;
    int column0Width = 0;
    int column3Width = 0;
};

// The widths the grid's columns get; -1 leaves a column as it is.
struct PlaylistGridColumns {
    bool bindColumns = false; // the table holds records: fields bound, widths set
    int titleWidth = -1;      // column 1, and column 5 (the bank)
    int subDirWidth = -1;     // column 2
    int bfWidth = -1;         // column 4
};

// Shares the grid between title and bank twice and the folder once: a quarter
// of the grid each, then grown together until the columns fill the grid. The
// widths are kept in gridWidths, as the song grid keeps its own.
PlaylistGridColumns layOutPlaylistGridColumns(const PlaylistGridMeasures& grid, int recordCount,
                                              foundation::GridWidths& gridWidths);

// What the chooser shows on the main window and on the Playlist window.
class PlaylistChooserView {
public:
    virtual ~PlaylistChooserView() = default;

    // Main window.
    virtual void hideStatusHelp() = 0;
    virtual void showAlert(const QString& key, const QString& argument = {}) = 0;
    // Main window: the chooser list beside the grid.
    virtual bool chooserVisible() const = 0;
    virtual void setChooserEntries(const QStringList& entries) = 0;
    virtual QStringList chooserEntries() const = 0;
    virtual void clearChooser() = 0;
    // Shown in front, no taller than the song grid.
    virtual void showChooser() = 0;
    virtual void hideChooser() = 0;
    // The selected entry's text; false when none is selected.
    virtual bool selectedEntry(QString& entry) const = 0;
    // Places the chooser, its search field and "Search", above the on-screen
    // keyboard when that is shown.
    virtual void placeChooser() = 0;
    // Main window: the search field and "Search" beside the chooser.
    virtual void showChooserSearch(bool shown) = 0;
    virtual QString chooserSearchText() const = 0;
    virtual void setChooserSearchText(const QString& text) = 0;
    virtual QString searchButtonCaption() const = 0;
    virtual void setSearchButtonCaption(const QString& caption) = 0;
    // Main window: "Playlist" / "List cancel".
    virtual QString playlistButtonCaption() const = 0;
    virtual void setPlaylistButtonCaption(const QString& caption) = 0;
    virtual void enablePlaylistButton(bool enabled) = 0;
    // Asks for a new playlist's name ("Question", 2444); false when cancelled.
    virtual bool askNewListName(QString& name) = 0;
    // Keeps the song table's current record to come back to.
    virtual void rememberCurrentRecord() = 0;

    // The Playlist window.
    virtual bool playlistWindowVisible() const = 0;
    virtual void bringPlaylistWindowToFront() = 0;
    // Back from minimised to its normal size.
    virtual void restorePlaylistWindow() = 0;
    // Shown and in front.
    virtual void showPlaylistWindow() = 0;
    virtual void markOpenedByButton() = 0;
    virtual void enablePlaylistNext() = 0;
    // The window's search field and its "Clear", shown with the text.
    virtual void showPlaylistSearch(const QString& text) = 0;
    virtual PlaylistGridMeasures playlistGridMeasures() const = 0;
    virtual void applyPlaylistGridColumns(const PlaylistGridColumns& columns) = 0;
    // The grid on the screen, for the pointer's return point.
    virtual QRect playlistGridOnScreen() const = 0;
};

struct PlaylistChooserLinks {
    PerformanceState& performance;   // the button's start counter
    DisplayModeState& display;       // the pointer's return point
    playlist::PlaylistController& controller;
    playlist::ListenTable& listen;
    const playlist::PlaylistContext& playlists;
    QString& activeFunctionName;     // the main window's running tool
    foundation::GridWidths& gridWidths;
    std::function<bool()> songTableOpen;
    PlaylistChooserView& view;
};

class PlaylistChooser {
public:
    explicit PlaylistChooser(PlaylistChooserLinks links) : m_l(links) {}

    // "Playlist": brings an open Playlist window back, or opens or closes the
    // chooser; clicks within three following ticks of the last do nothing more.
    void playlistButtonClicked();
    // A double-click in the chooser.
    void chooserDoubleClicked();
    // "Search" / "Clear" beside the chooser.
    void searchClicked();
    // Closes the chooser unless a search narrows it.
    void ClosePlaylistChooser();
    // A click in the song grid closes an open chooser, search and all, while
    // no Playlist window is there to go with it.
    void closeForSongClick();
    void LayOutPlaylistGrid();

private:
    // The new list's entry; false when it ends the double-click there.
    bool openNewList();
    void closingSteps();

    PlaylistChooserLinks m_l;
};

} // namespace brenkolt::perform
