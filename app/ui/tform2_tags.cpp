// The main window's tag panel inside "Tag search", over the session's tag
// lists and the song filter.

#include "app/ui/tform2.h"

#include "app/session.h"
#include "app/ui/main_song_list.h"
#include "app/ui/tform22.h"
#include "app/ui/window_set.h"
#include "songdb/info_panel.h"
#include "songdb/song_grid_actions.h"
#include "songdb/tag_lists.h"
#include "songdb/ui/song_filter_handlers.h"
#include "songdb/ui/tag_panel.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

namespace brenkolt::app::ui {

// Connects the tag panel to the window through callbacks, so the panel can reach the filter,
// buttons and grid without knowing TForm2. Fill in every link before the panel is constructed,
// since links is moved into it.
void TForm2::buildTagPanel()
{
    Session& session = m_windows.session();
    songdb::ui::TagPanelLinks links;
    links.hideStatusHelp = [this] { ShowStatusHelp(false); };
    links.applySongFilter = [this](const songdb::TagSlots& tagSlots, bool filterChoice) {
        songList().filterHandlers().ApplySongFilter(tagSlots, filterChoice);
    };
    links.clearSongFilter = [this] { songList().filterHandlers().Button5Click(); };
    links.enableMainButtons = [this](bool enabled) {
        for (QPushButton* button : {Button4, Button9, Button10, BitBtn5})
            button->setEnabled(enabled);
    };
    links.infoFileName = [this] { return songList().infoPanel().state().InfoFileName; };
    links.closeInfoEditor = [this] {
        // Form22 may be null, and then there is no editor to close.
        if (TForm22* editor = m_windows.Form22) {
            editor->ToolButton5Click();
            editor->hide();
        }
    };
    links.gridRows = [this] {
        QRect rows = DBGrid1->geometry();
        // Leaves out the frame and header. With the grid's top at 100, a frame of 1 and a header
        // of 24, the rows start at 125; setTop keeps the bottom, so the height shrinks.
        rows.setTop(rows.top() + DBGrid1->frameWidth() + DBGrid1->horizontalHeader()->sizeHint().height());
        return rows;
    };
    // The explicit return type matters: without it the lambda would return a copy, and the panel's
    // changes wouldn't reach the shared state.
    links.tagBankName = [this]() -> QString& { return songList().actions().state().TagBankName; };
    m_tagPanel = new songdb::ui::TagPanel(m_context, session.songDatabase(),
                                          [&session]() -> songdb::TagLists& { return session.tagLists(); },
                                          GroupBox13, centralWidget(), ListBox15, Button17, std::move(links));
    songdb::ui::TagPanel* panel = m_tagPanel;
    // The way back: a filter reset clears the panel too. It can only be set once the panel exists.
    songList().filterHandlers().clearTagPanel = [panel] { panel->clearForFilterReset(); };
}

} // namespace brenkolt::app::ui
