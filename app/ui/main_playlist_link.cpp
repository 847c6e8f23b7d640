// The Playlist window's view of the main window's song list.

#include "app/ui/main_playlist_link.h"

#include "app/ui/main_song_list.h"
#include "app/ui/tform2.h"
#include "songdb/song_database.h"
#include "songdb/ui/song_database_service.h"
#include "songdb/ui/song_filter_handlers.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>

namespace brenkolt::app::ui {

platform::dbf::Table* MainPlaylistLink::Dbf1()
{
    return m_main.songList().database().Dbf1();
}

platform::dbf::Table* MainPlaylistLink::Dbf2()
{
    return m_main.songList().database().Dbf2();
}

void MainPlaylistLink::ResetExtFilter()
{
    m_main.songList().filterHandlers().ResetExtFilter();
}

playlist::MainFilterConditions MainPlaylistLink::conditions() const
{
    const songdb::SongFilter& f = m_main.songList().database().filter();
    return {f.BankCondition, f.SubDirCondition, f.RegCondition};
}

void MainPlaylistLink::setConditions(const playlist::MainFilterConditions& conditions)
{
    songdb::SongFilter& f = m_main.songList().database().filter();
    f.BankCondition = conditions.BankCondition;
    f.SubDirCondition = conditions.SubDirCondition;
    f.RegCondition = conditions.RegCondition;
}

bool MainPlaylistLink::toggle1() const
{
    return m_main.ToggleBox1 && m_main.ToggleBox1->isChecked();
}

bool MainPlaylistLink::toggle2() const
{
    return m_main.ToggleBox2 && m_main.ToggleBox2->isChecked();
}

void MainPlaylistLink::setToggles(bool toggle1, bool toggle2)
{
    // The caller runs the change handlers itself when it wants them.
    for (auto [box, on] : {std::pair{m_main.ToggleBox1, toggle1}, std::pair{m_main.ToggleBox2, toggle2}}) {
        if (!box)
            continue;
        const QSignalBlocker block(box);
        box->setChecked(on);
    }
}

void MainPlaylistLink::saveToggles()
{
    m_saved.toggle1 = toggle1();
    m_saved.toggle2 = toggle2();
    m_saved.caption1 = m_main.ToggleBox1 ? m_main.ToggleBox1->text() : QString();
    m_saved.caption2 = m_main.ToggleBox2 ? m_main.ToggleBox2->text() : QString();
}

void MainPlaylistLink::ToggleBox1Change()
{
    m_main.songList().filterHandlers().ToggleBox1Change();
}

void MainPlaylistLink::ToggleBox2Change()
{
    m_main.songList().filterHandlers().ToggleBox2Change();
}

QString MainPlaylistLink::edit1() const
{
    return m_main.Edit1 ? m_main.Edit1->text() : QString();
}

void MainPlaylistLink::setEdit1(const QString& text)
{
    // The conditions are set directly; the filter box's handler must not
    // rebuild them from the text.
    if (!m_main.Edit1)
        return;
    const QSignalBlocker block(m_main.Edit1);
    m_main.Edit1->setText(text);
}

QString MainPlaylistLink::edit2() const
{
    return m_main.Edit2 ? m_main.Edit2->text() : QString();
}

void MainPlaylistLink::setEdit2(const QString& text)
{
    if (m_main.Edit2)
        m_main.Edit2->setText(text);
}

void MainPlaylistLink::setMainGridFrozen(bool frozen)
{
    if (m_main.DBGrid1)
        m_main.DBGrid1->setUpdatesEnabled(!frozen);
}

void MainPlaylistLink::EnableSongNavigation(bool enabled)
{
    // The keyboard input block belongs to the performance, which is not wired
    // in yet; the "Next song" button follows.
    if (m_main.BitBtn5)
        m_main.BitBtn5->setEnabled(enabled);
}

QString MainPlaylistLink::GetBankFilePath()
{
    return m_main.songList().database().GetBankFilePath(false);
}

void MainPlaylistLink::restoreCurrentSong()
{
    m_main.songList().service().SaveRestoreCurrentRecord(false);
}

void MainPlaylistLink::DBGrid1DblClick()
{
    // The controller has already made the entry's record current in Dbf1 and
    // the grid follows the table's cursor; performing it comes later.
}

} // namespace brenkolt::app::ui
