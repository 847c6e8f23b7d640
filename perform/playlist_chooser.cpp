// The playlist chooser beside the main window's song grid.

#include "perform/playlist_chooser.h"

#include "foundation/busy_guard.h"
#include "foundation/startup_steps.h"
#include "perform/display_mode_state.h"
#include "perform/performance_state.h"
#include "playlist/add_to_playlist.h"
#include "playlist/listen_table.h"
#include "playlist/playlist_context.h"
#include "playlist/playlist_controller.h"
#include "playlist/playlist_file.h"
#include "playlist/playlist_format.h"
#include "playlist/playlist_lists.h"

#include <QDir>
#include <QFileInfo>

namespace brenkolt::perform {

namespace {

// Runs the chooser that picks a playlist and opens it in the Playlist window. The button handler
// fills and shows the list, or closes it again; a double-click then builds the listen table, lays
// out the grid from its record count and shows the window. The routes that do not give up end in
// closingSteps, which settles the button and the pointer's return point. PlaylistName and the
// button caption are the state these steps share: the value "Playlist" means no list chosen in the
// one and chooser closed in the other.
constexpr int kButtonTicksBetweenClicks = 3;

} // namespace

// The quarter widths are stored even for an empty table; the returned columns then keep -1 and
// bindColumns stays false, so only the shared widths change.
PlaylistGridColumns layOutPlaylistGridColumns(const PlaylistGridMeasures& grid, int recordCount,
                                              foundation::GridWidths& gridWidths)
{
    gridWidths.GridWidthBank = grid.width / 4;
    gridWidths.GridWidthSubDir = grid.width / 4;
    PlaylistGridColumns columns;
    if (recordCount < 1)
        return columns;
    // Each pass adds three pixels, as the bank width counts twice, so the total may end up to two
    // pixels over the grid. With width 800 and fixed columns of 30 and 50, the sum starts at 680
    // and 40 passes bring both widths from 200 to 240. Columns that are already too wide are not
    // shrunk.
    while (grid.column0Width + 2 * gridWidths.GridWidthBank + gridWidths.GridWidthSubDir + grid.column3Width
           < grid.width) {
        ++gridWidths.GridWidthBank;
        ++gridWidths.GridWidthSubDir;
    }
    columns.bindColumns = true;
    columns.titleWidth = gridWidths.GridWidthBank;
    columns.subDirWidth = gridWidths.GridWidthSubDir;
    columns.bfWidth = 20;
    return columns;
}

void PlaylistChooser::playlistButtonClicked()
{
    PlaylistChooserView& view = m_l.view;
    if (view.playlistWindowVisible())
        view.bringPlaylistWindowToFront();
    view.hideStatusHelp();
    // Counts 0, 1 and 2 end the click here, after an open Playlist window has already come to the
    // front; from 3 on it goes further.
    if (m_l.performance.playlistButtonDelayTicks < kButtonTicksBetweenClicks)
        return;
    if (m_l.activeFunctionName == QLatin1String("Create/edit playlist")) {
        view.showAlert(QStringLiteral("2316"));
        return;
    }
    if (m_l.activeFunctionName == QLatin1String("Remove special charters")) {
        view.showAlert(QStringLiteral("2339"));
        return;
    }
    // Cleared even when the click only restores an open Playlist window.
    m_l.controller.PlaylistEntryChanged = false;
    // While the Playlist window is open the chooser stays closed.
    if (view.playlistWindowVisible()) {
        view.restorePlaylistWindow();
        return;
    }
    // An unset callback counts as a closed song table; calling an empty std::function would throw.
    if (!m_l.songTableOpen || !m_l.songTableOpen())
        return;

    // These resets come before the visibility test, so a click that closes the chooser also drops
    // its search text and entries, and restarts the tick count.
    view.setChooserSearchText(QString());
    view.clearChooser();
    view.setSearchButtonCaption(QStringLiteral("Search"));
    m_l.performance.playlistButtonDelayTicks = 0;
    view.markOpenedByButton();
    view.placeChooser();
    view.showChooserSearch(true);
    if (view.chooserVisible()) {
        view.hideChooser();
        view.setPlaylistButtonCaption(QLatin1String(kPlaylistCaption));
        view.showChooserSearch(false);
        return;
    }
    QStringList names;
    playlist::FillPlaylistNames(names, m_l.playlists);
    view.setChooserEntries(names);
    view.showChooser();
    view.setPlaylistButtonCaption(QLatin1String(kListCancelCaption));
}

void PlaylistChooser::chooserDoubleClicked()
{
    PlaylistChooserView& view = m_l.view;
    playlist::PlaylistController& controller = m_l.controller;
    view.enablePlaylistNext();
    m_l.listen.setPlaylistEditorLoading(false);

    QString entry;
    // Without a selection PlaylistName keeps its earlier value, and that list is sorted by SNR
    // again.
    if (!view.selectedEntry(entry)) {
        controller.setCaption(playlist::PlaylistController::sortedCaption(controller.PlaylistName, QStringLiteral("SNR")));
        controller.SortPlaylist(QStringLiteral("SNR"));
        closingSteps();
        return;
    }
    controller.PlaylistName = entry;

    if (entry == QLatin1String(kCancelEntry)) {
        controller.PlaylistName = QLatin1String(kPlaylistCaption);
        view.enablePlaylistButton(false);
        controller.setCaption(QStringLiteral("\"Playlist\""));
        if (view.playlistButtonCaption() == QLatin1String(kPlaylistCaption))
            view.enablePlaylistButton(true);
        ClosePlaylistChooser();
        return;
    }

    if (entry == QLatin1String(playlist::kNewListItem)) {
        // A cancelled name dialog also returns true, so closingSteps still runs; only a refused
        // name or a file failure skips it.
        if (openNewList())
            closingSteps();
        return;
    }

    // The table has to be built before the layout, which takes its record count from it.
    m_l.listen.BuildListenTable(controller.PlaylistName);
    controller.listOpened();
    LayOutPlaylistGrid();
    view.showPlaylistWindow();
    controller.PlaylistOrderChanged = false;
    const QString search = view.chooserSearchText().trimmed();
    view.setChooserSearchText(search);
    // A search typed beside the chooser carries on inside the opened playlist. As the text is not
    // empty, closingSteps then leaves the chooser open.
    if (!search.isEmpty()) {
        controller.setCaption(playlist::PlaylistController::sortedCaption(controller.PlaylistName, QStringLiteral("SNR")));
        controller.PlaylistSearchText = search.left(playlist::kSearchTextMax);
        // A bank file's name is looked for among the banks, anything else among the titles.
        const QString field = search.toUpper().contains(QLatin1String(".RGT")) ? QStringLiteral("BANK")
                                                                                : QStringLiteral("TITLE");
        controller.PlaylistSortField = field;
        controller.SortPlaylist(field);
        view.showPlaylistSearch(controller.PlaylistSearchText);
    }
    closingSteps();
}

bool PlaylistChooser::openNewList()
{
    PlaylistChooserView& view = m_l.view;
    playlist::PlaylistController& controller = m_l.controller;
    controller.PlaylistName.clear();
    QString name;
    // A name of blanks alone counts as cancelled, but an accepted name is used as typed, with its
    // outer blanks.
    const bool confirmed = view.askNewListName(name) && !name.trimmed().isEmpty();
    if (confirmed) {
        controller.PlaylistName = name;
        const QString file = playlist::joinFolder(m_l.playlists.playlistFolder(), name + QStringLiteral(".tsv"));
        // Shared by the failure paths: the name goes back to the no-list value, so the failed list
        // is not taken for the open one.
        const auto giveUp = [&] {
            controller.PlaylistName = QLatin1String(kPlaylistCaption);
            view.clearChooser();
            view.hideChooser();
        };
        const auto refuse = [&](const QString& key) {
            view.showAlert(key, name);
            giveUp();
        };
        if (playlist::playlistNameLeavesFolder(name)) {
            refuse(QStringLiteral("24441"));
            return false;
        }
        // Opening for writing would empty a playlist of that name.
        if (QFileInfo::exists(playlist::existingOrSelf(file))) {
            refuse(QStringLiteral("24442"));
            return false;
        }
        playlist::PlaylistFile& channel = m_l.playlists.file;
        // Opening and closing at once creates the file without writing any entries; the listen
        // table is built from it only after both have succeeded.
        if (!channel.OpenPlaylistFile(file, QLatin1Char('W'))) {
            giveUp();
            return false;
        }
        // The disk may refuse the name only as the file takes it (too long a
        // name): nothing opens for a list that does not exist.
        if (!channel.ClosePlaylistFile()) {
            playlist::tell(m_l.playlists.messages,
                           foundation::UserMessage::alert(QStringLiteral("2303"), QDir::toNativeSeparators(file),
                                                          QStringLiteral("WriteError"), channel.errorString()));
            giveUp();
            return false;
        }
        // The names are read again so that the list just created appears among the entries.
        QStringList names;
        playlist::FillPlaylistNames(names, m_l.playlists);
        view.setChooserEntries(names);
        m_l.listen.BuildListenTable(controller.PlaylistName);
        controller.listOpened();
        LayOutPlaylistGrid();
        view.showPlaylistWindow();
    } else {
        controller.PlaylistName = QLatin1String(kPlaylistCaption);
    }
    // Reached after success and after a cancelled dialog alike. The button enabled here is
    // disabled again by closingSteps if the Playlist window is visible.
    ClosePlaylistChooser();
    view.enablePlaylistButton(true);
    return true;
}

void PlaylistChooser::closingSteps()
{
    PlaylistChooserView& view = m_l.view;
    playlist::PlaylistController& controller = m_l.controller;
    if (view.playlistButtonCaption() == QLatin1String(kPlaylistCaption))
        view.enablePlaylistButton(true);
    QString entry;
    // Must run before ClosePlaylistChooser below, which may clear the entries and the selection
    // with them.
    if (view.selectedEntry(entry) && controller.PlaylistName != QLatin1String(kPlaylistCaption)) {
        LayOutPlaylistGrid();
        view.rememberCurrentRecord();
    }
    // While the Playlist window is up, the button stays disabled and the main window's running
    // tool is the playlist.
    if (view.playlistWindowVisible()) {
        view.enablePlaylistButton(false);
        controller.PlaylistNextPressed = false;
        controller.PlaylistPriorPressed = false;
        m_l.activeFunctionName = QLatin1String(foundation::busy_names::kPlaylist);
    }
    ClosePlaylistChooser();
    // Display mode puts the pointer back into the middle of the playlist.
    const QRect grid = view.playlistGridOnScreen();
    m_l.display.SavedMouseX = grid.left() + grid.width() / 2;
    m_l.display.SavedMouseY = grid.top() + grid.height() / 2;
}

// Decides by the search field: blank text closes the chooser and resets the caption, any other
// text leaves the list standing and the button offering "List cancel". Callers that need it closed
// regardless of a search cannot rely on this.
void PlaylistChooser::ClosePlaylistChooser()
{
    PlaylistChooserView& view = m_l.view;
    if (view.chooserSearchText().trimmed().isEmpty()) {
        view.clearChooser();
        view.hideChooser();
        view.showChooserSearch(false);
        view.setPlaylistButtonCaption(QLatin1String(kPlaylistCaption));
    } else {
        view.setPlaylistButtonCaption(QLatin1String(kListCancelCaption));
    }
}

void PlaylistChooser::closeForSongClick()
{
    PlaylistChooserView& view = m_l.view;
    // The caption, not the list's visibility, tells whether the chooser is open, so whatever opens
    // or closes it has to keep the caption in step.
    if (view.playlistButtonCaption() == QLatin1String(kPlaylistCaption) || view.playlistWindowVisible())
        return;
    view.clearChooser();
    view.hideChooser();
    view.setPlaylistButtonCaption(QLatin1String(kPlaylistCaption));
    view.showChooserSearch(false);
}

void PlaylistChooser::LayOutPlaylistGrid()
{
    const platform::dbf::Table& table = m_l.listen.Dbf3();
    // A table that is not open counts as empty, so the grid's columns are left as they are.
    const int records = table.isOpen() ? table.recordCount() : 0;
    m_l.view.applyPlaylistGridColumns(layOutPlaylistGridColumns(m_l.view.playlistGridMeasures(), records, m_l.gridWidths));
}

void PlaylistChooser::searchClicked()
{
    PlaylistChooserView& view = m_l.view;
    view.hideStatusHelp();
    QStringList names = view.chooserEntries();
    QString term = view.chooserSearchText();
    QString caption = view.searchButtonCaption();
    // The search works on local copies of entries, term and caption; all three go back to the view
    // together, since one click can change each of them.
    playlist::togglePlaylistSearch(names, term, caption, m_l.playlists);
    view.setChooserEntries(names);
    view.setChooserSearchText(term);
    view.setSearchButtonCaption(caption);
}

} // namespace brenkolt::perform
