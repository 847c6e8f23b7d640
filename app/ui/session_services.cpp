// Setup's and Exit's calls into the song tables, the playlists, the beat
// display and the viewers.

#include "app/ui/session_services.h"

#include "app/session.h"
#include "app/ui/main_song_list.h"
#include "app/ui/main_viewer_host.h"
#include "app/ui/tform2.h"
#include "app/ui/tform22.h"
#include "app/ui/window_set.h"
#include "app/ui/window_wiring.h"
#include "midi/midi_in_handlers.h"
#include "perform/external_viewers.h"
#include "perform/script_file_sorting.h"
#include "midi/ui/beat_display_form.h"
#include "platform/dbf/table.h"
#include "playlist/listen_table.h"
#include "playlist/playlist_lists.h"
#include "playlist/ui/tform4.h"
#include "songdb/song_database.h"
#include "songdb/tag_lists.h"
#include "songdb/ui/song_filter_handlers.h"
#include "songdb/ui/tag_panel.h"
#include "sync/ui/tform3.h"

#include <QListWidget>

namespace brenkolt::app::ui {

void SessionServices::attach(WindowSet* windows, WindowWiring* wiring)
{
    m_windows = windows;
    m_wiring = wiring;
    if (m_layoutPending && m_wiring && m_wiring->beatDisplay()) {
        m_layoutPending = false;
        m_wiring->beatDisplay()->ApplyBeatDisplayLayout();
    }
}

void SessionServices::LeaveVoiceView()
{
    if (TForm2* main = m_windows ? m_windows->Form2 : nullptr)
        main->Button2Click();
}

void SessionServices::ClosePlaylistWindow()
{
    // The window's Exit writes the playlist and closes listen.
    if (TForm2* main = m_windows ? m_windows->Form2 : nullptr)
        main->CheckBox8Change();
}

void SessionServices::FillPlaylistNames()
{
    QStringList names;
    playlist::FillPlaylistNames(names, m_session.playlistContext());
    if (TForm2* main = m_windows ? m_windows->Form2 : nullptr)
        main->showPlaylistNames(names);
}

void SessionServices::ClearFilter()
{
    if (TForm2* main = m_windows ? m_windows->Form2 : nullptr)
        main->songList().filterHandlers().Button5Click();
}

// Loading a list clears the song filter and closes the tag panel, whose
// numbers the new list may no longer match.
void SessionServices::LoadTagList()
{
    ClearFilter();
    TForm2* main = m_windows ? m_windows->Form2 : nullptr;
    if (main && main->tagPanel().isOpen())
        main->tagPanel().Button17Click();
    showTagMessage(m_session.tagLists().LoadTagList());
}

void SessionServices::LoadNewTagList()
{
    ClearFilter();
    TForm2* main = m_windows ? m_windows->Form2 : nullptr;
    if (main && main->tagPanel().isOpen())
        main->tagPanel().Button17Click();
    showTagMessage(m_session.tagLists().LoadNewTagList());
}

void SessionServices::LimitNewTagList()
{
    showTagMessage(m_session.tagLists().LimitNewTagList());
}

void SessionServices::showTagMessage(const foundation::UserMessage& message)
{
    TForm2* main = m_windows ? m_windows->Form2 : nullptr;
    if (main)
        main->tagPanel().showLists(message);
}

// A change of configuration runs the Sync window's Exit, which stores its
// choices for the configuration being left.
void SessionServices::saveSyncChoices()
{
    if (m_windows && m_windows->Form3)
        m_windows->Form3->BitBtn1Click();
}

void SessionServices::RebuildBankFilter()
{
    if (TForm2* main = m_windows ? m_windows->Form2 : nullptr)
        main->songList().filterHandlers().Edit1Change();
}

QString SessionServices::songTableFilter() const
{
    const platform::dbf::Table* table = m_session.songDatabase().Dbf1();
    return table ? QString::fromUtf8(table->filterText()) : QString();
}

bool SessionServices::songTableActive() const
{
    return m_session.songDatabase().songTableOpen();
}

void SessionServices::ReleaseSongTables()
{
    m_session.songDatabase().CloseSongTables();
    m_session.listenTable().Dbf3().close();
}

void SessionServices::SetBeatSignatureCode(int code)
{
    if (m_wiring)
        m_wiring->inputHandlers().clock.BeatSignatureCode = quint8(code);
}

void SessionServices::SetBeatDisplayShown(bool shown)
{
    if (m_wiring)
        m_wiring->performanceLink().flags().BeatDisplayShown = shown;
}

bool SessionServices::beatDisplayPosition(int& left, int& top) const
{
    const midi::ui::BeatDisplayForm* beat = m_wiring ? m_wiring->beatDisplay() : nullptr;
    const QWidget* window = beat ? beat->window() : nullptr;
    if (!window)
        return false;
    left = window->x();
    top = window->y();
    return true;
}

void SessionServices::CloseBeatDisplay()
{
    if (midi::ui::BeatDisplayForm* beat = m_wiring ? m_wiring->beatDisplay() : nullptr)
        beat->CloseBeatDisplay();
}

void SessionServices::InfoWindowState(const QString& StateText, bool Save, bool WithBounds)
{
    if (TForm22* editor = m_windows ? m_windows->Form22 : nullptr)
        editor->InfoWindowState(StateText, Save, WithBounds);
}

void SessionServices::ApplyBeatDisplayLayout()
{
    if (midi::ui::BeatDisplayForm* beat = m_wiring ? m_wiring->beatDisplay() : nullptr)
        beat->ApplyBeatDisplayLayout();
    else
        m_layoutPending = true;
}

void SessionServices::SortScriptFiles()
{
    perform::SortScriptFiles(m_session.programDir());
}

void SessionServices::CloseDocumentViewers(bool ClosePdf, bool CloseDoc)
{
    if (m_wiring)
        m_wiring->viewers().CloseDocumentViewers(ClosePdf, CloseDoc);
}

} // namespace brenkolt::app::ui
