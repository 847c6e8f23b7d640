// The Playlist window's view of the main window's song list.

#include "app/ui/main_playlist_link.h"

#include "app/ui/main_window_perform_view.h"
#include "app/ui/main_song_list.h"
#include "app/ui/performance_parts.h"
#include "app/ui/tform2.h"
#include "midi/midi_input_gates.h"
#include "perform/perform_song.h"
#include "songdb/song_database.h"
#include "songdb/ui/song_database_service.h"
#include "songdb/ui/song_filter_handlers.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>

namespace brenkolt::app::ui {

// Passes the playlist's requests on to the song database, the song list's filter handlers and the
// main window's controls. Once setPerformance has supplied the parts, it also reaches the
// performer, the performance's state and the MIDI gates; without them those calls do nothing, and
// song navigation falls back to a single button. Conditions, toggles and the filter entry are
// written without starting their handlers, so a caller sets the state first and then applies the
// filters itself.
platform::dbf::Table* MainPlaylistLink::Dbf1()
{
    return m_database.Dbf1();
}

platform::dbf::Table* MainPlaylistLink::Dbf2()
{
    return m_database.Dbf2();
}

void MainPlaylistLink::ResetExtFilter()
{
    m_main.songList().filterHandlers().ResetExtFilter();
}

playlist::MainFilterConditions MainPlaylistLink::conditions() const
{
    const songdb::SongFilter& f = m_database.filter();
    // The values are matched by position, so this order must stay that of the fields in
    // MainFilterConditions.
    return {f.BankCondition, f.SubDirCondition, f.RegCondition};
}

void MainPlaylistLink::setConditions(const playlist::MainFilterConditions& conditions)
{
    // Only the three conditions change; the filter's other members stay as they are, and nothing
    // here applies the filter again.
    songdb::SongFilter& f = m_database.filter();
    f.BankCondition = conditions.BankCondition;
    f.SubDirCondition = conditions.SubDirCondition;
    f.RegCondition = conditions.RegCondition;
}

bool MainPlaylistLink::newRegistOn() const
{
    // A missing box counts as switched off, so the caller cannot tell it from an unchecked one.
    return m_main.toggleBox1() && m_main.toggleBox1()->isChecked();
}

bool MainPlaylistLink::memoryOn() const
{
    return m_main.toggleBox2() && m_main.toggleBox2()->isChecked();
}

void MainPlaylistLink::setToggles(bool newRegist, bool memory)
{
    // The caller runs the change handlers itself when it wants them.
    for (auto [box, on] : {std::pair{m_main.toggleBox1(), newRegist}, std::pair{m_main.toggleBox2(), memory}}) {
        if (!box)
            continue;
        // The blocker lives for one pass of the loop, so each box gets its signals back before the
        // next one is handled. Without it setChecked would start the change handlers in the middle
        // of the update, with the second box still at its old value.
        const QSignalBlocker block(box);
        box->setChecked(on);
    }
}

void MainPlaylistLink::saveToggles()
{
    // There is room for one saved state: a second call overwrites the first. Nothing is put back
    // here; the values are read through savedToggles().
    m_saved.newRegistOn = newRegistOn();
    m_saved.memoryOn = memoryOn();
    m_saved.newRegistCaption = m_main.toggleBox1() ? m_main.toggleBox1()->text() : QString();
    m_saved.memoryCaption = m_main.toggleBox2() ? m_main.toggleBox2()->text() : QString();
}

void MainPlaylistLink::applyNewRegistFilter()
{
    // Needed after setToggles when the new state should take effect, because the blocked signals
    // did not start this handler.
    m_main.songList().filterHandlers().ToggleBox1Change();
}

void MainPlaylistLink::applyMemoryFilter()
{
    m_main.songList().filterHandlers().ToggleBox2Change();
}

QString MainPlaylistLink::filterEntry() const
{
    return m_main.edit1() ? m_main.edit1()->text() : QString();
}

void MainPlaylistLink::setFilterEntry(const QString& text)
{
    // The conditions are set directly; the filter box's handler must not
    // rebuild them from the text.
    if (!m_main.edit1())
        return;
    // The block ends with the method, so later typing by the user reaches the handler again.
    const QSignalBlocker block(m_main.edit1());
    m_main.edit1()->setText(text);
}

QString MainPlaylistLink::filterDisplay() const
{
    return m_main.edit2() ? m_main.edit2()->text() : QString();
}

void MainPlaylistLink::setFilterDisplay(const QString& text)
{
    // Unlike setFilterEntry this does not block signals, so anything connected to the display
    // field hears of the change.
    if (m_main.edit2())
        m_main.edit2()->setText(text);
}

void MainPlaylistLink::setMainGridFrozen(bool frozen)
{
    // While frozen, the grid is not repainted as the current record moves. Each freeze needs its
    // matching call with false; Qt then repaints the grid by itself.
    if (m_main.dbGrid1())
        m_main.dbGrid1()->setUpdatesEnabled(!frozen);
}

void MainPlaylistLink::EnableSongNavigation(bool enabled)
{
    // With the performance, the keyboard input block and the playlist's own
    // "Next" follow too.
    if (m_parts && m_parts->mainWindow) {
        // The performance's main window view takes over the whole job, so the button below is set
        // directly only when that view is absent.
        m_parts->mainWindow->EnableSongNavigation(enabled);
        return;
    }
    if (m_main.bitBtn5())
        m_main.bitBtn5()->setEnabled(enabled);
}

QString MainPlaylistLink::GetBankFilePath()
{
    return m_database.GetBankFilePath(false);
}

bank::RowBank MainPlaylistLink::BankOfCurrentRow()
{
    return m_database.bankFileOfCurrentRow();
}

playlist::BankDocuments MainPlaylistLink::bankDocuments()
{
    // The bank row the performance takes a memory's missing links from.
    const songdb::SongDatabase::BankRow bank = m_database.bankOfCurrentRow();
    return {bank.found, bank.pdf, bank.txt};
}

void MainPlaylistLink::restoreCurrentSong()
{
    m_main.songList().service().SaveRestoreCurrentRecord(false);
}

bool MainPlaylistLink::ShortcutEditMode() const
{
    // Without the performance's parts the answer is false, as if the mode were off.
    return m_parts && m_parts->display.ShortcutEditMode;
}

void MainPlaylistLink::performCurrentSong()
{
    // The controller has made the entry's record current in Dbf1.
    if (m_parts && m_parts->performer)
        m_parts->performer->performCurrentRow();
}

void MainPlaylistLink::setSongSource(int SongSource)
{
    // The source is kept in eight bits, so it must lie between 0 and 255: 3 is stored as 3, while
    // 256 would be stored as 0.
    if (m_parts)
        m_parts->performance.SongSource = quint8(SongSource);
}

void MainPlaylistLink::setSongFromMainGrid(bool fromMainGrid)
{
    if (m_parts)
        m_parts->performance.SongFromMainGrid = fromMainGrid;
}

void MainPlaylistLink::setSongSourceWindowPlaylist()
{
    if (m_parts)
        m_parts->performance.SongSourceForm = perform::SongSourceWindow::Playlist;
}

void MainPlaylistLink::setMidiTriggersBlocked(bool blocked)
{
    // The gates are changed only when the performance has its main window view as well; gates
    // alone are not enough.
    if (!m_parts || !m_parts->mainWindow)
        return;
    if (midi::MidiInputGates* gates = m_parts->gates)
        gates->setMidiTriggersBlocked(blocked);
}

void MainPlaylistLink::setPlaylistWasVisible(bool visible)
{
    if (m_parts)
        m_parts->display.PlaylistWasVisible = visible;
}

void MainPlaylistLink::setSavedMouse(int X, int Y)
{
    if (!m_parts)
        return;
    m_parts->display.SavedMouseX = X;
    m_parts->display.SavedMouseY = Y;
}

void MainPlaylistLink::releaseActiveFunctionName(const QString& ownName)
{
    foundation::releaseBusyName(m_main.ActiveFunctionName, ownName);
}

} // namespace brenkolt::app::ui
