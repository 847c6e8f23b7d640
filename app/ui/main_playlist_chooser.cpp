// The playlist chooser's controls on the main window and the Playlist window.

#include "app/ui/main_playlist_chooser.h"
#include "app/ui/text_prompt.h"

#include "app/ui/main_song_list.h"
#include "app/ui/tform2.h"
#include "app/ui/window_set.h"
#include "foundation/app_context.h"
#include "foundation/captions.h"
#include "foundation/message_service.h"
#include "foundation/ui/shown_caption.h"
#include "playlist/listen_table.h"
#include "playlist/playlist_controller.h"
#include "playlist/ui/playlist_list_items.h"
#include "playlist/ui/tform4.h"
#include "songdb/ui/song_database_service.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>

namespace brenkolt::app::ui {

// Carries out what the chooser logic asks by working directly on the main window's list, search
// field and buttons, and on the Playlist window when there is one. It keeps no copy of what is
// shown: entries, selection, search text and captions are read back from the widgets at each call.
// The calls that touch the main window go through main(), so Form2 must exist before they run,
// while those for the Playlist window test Form4 first and otherwise do nothing or return an empty
// result. The constructor only stores references and installs the default name prompt, so it
// touches no window.
MainPlaylistChooser::MainPlaylistChooser(foundation::AppContext& context, WindowSet& windows,
                                         playlist::PlaylistController& controller)
    : m_context(context), m_windows(windows), m_controller(controller)
{
    inputBox = [](QWidget* owner, const QString& caption, const QString& prompt, QString& answer) {
        // With no value from the prompt the answer becomes an empty string and the result is
        // false. The return value alone tells this from a text that was entered but is empty.
        const std::optional<QString> typed = askTextOverOwner(owner, caption, prompt, QString());
        answer = typed.value_or(QString());
        return typed.has_value();
    };
}

// Form2 is read from the window set at each call instead of being kept, so the pointer in force at
// that moment is used. It is dereferenced without a test: the main window must already be there.
TForm2& MainPlaylistChooser::main() const
{
    return *m_windows.Form2;
}

void MainPlaylistChooser::hideStatusHelp()
{
    main().ShowStatusHelp(false);
}

void MainPlaylistChooser::showAlert(const QString& key, const QString& argument)
{
    m_context.messages.show(&main(), foundation::UserMessage::alert(key, argument));
}

bool MainPlaylistChooser::chooserVisible() const
{
    // isHidden() looks only at the list's own hide state. An opened list therefore still counts as
    // visible while the main window itself is not on screen, which isVisible() would deny.
    return !main().listBox7()->isHidden();
}

void MainPlaylistChooser::setChooserEntries(const QStringList& entries)
{
    main().showPlaylistNames(entries);
}

QStringList MainPlaylistChooser::chooserEntries() const
{
    QStringList entries;
    const QListWidget* list = main().listBox7();
    // Entries come through playlistEntryOf, as in selectedEntry, so both give the same form of a
    // row. They keep the row order.
    for (int i = 0; i < list->count(); ++i)
        entries << playlist::ui::playlistEntryOf(list->item(i));
    return entries;
}

void MainPlaylistChooser::clearChooser()
{
    main().listBox7()->clear();
}

void MainPlaylistChooser::showChooser()
{
    QListWidget* list = main().listBox7();
    // The limit is taken from the song grid's present height at each showing, so the list follows
    // a resized window and does not grow taller than the grid. Raising it puts it above sibling
    // widgets that share its place.
    list->setMaximumHeight(main().dbGrid1()->height());
    list->show();
    list->raise();
}

void MainPlaylistChooser::hideChooser()
{
    main().listBox7()->hide();
}

bool MainPlaylistChooser::selectedEntry(QString& entry) const
{
    // Only the first selected item counts. Without a selection entry keeps its old value, so the
    // caller must look at the result first.
    const QList<QListWidgetItem*> selected = main().listBox7()->selectedItems();
    if (selected.isEmpty())
        return false;
    entry = playlist::ui::playlistEntryOf(selected.first());
    return true;
}

void MainPlaylistChooser::placeChooser()
{
    main().placePlaylistChooser();
}

void MainPlaylistChooser::showChooserSearch(bool shown)
{
    main().edit17()->setVisible(shown);
    main().button19()->setVisible(shown);
    // Hiding leaves the typed text in the field; it has to be emptied through setChooserSearchText
    // when a new search should start blank.
    if (shown) {
        main().edit17()->raise();
        main().button19()->raise();
    }
}

QString MainPlaylistChooser::chooserSearchText() const
{
    return main().edit17()->text();
}

void MainPlaylistChooser::setChooserSearchText(const QString& text)
{
    main().edit17()->setText(text);
}

// The search keeps its caption in English; the button shows it in the
// program's language.
QString MainPlaylistChooser::searchButtonCaption() const
{
    return foundation::ui::shownCaptionOf(main().button19());
}

void MainPlaylistChooser::setSearchButtonCaption(const QString& caption)
{
    foundation::ui::setShownCaption(main().button19(), caption);
}

QString MainPlaylistChooser::playlistButtonCaption() const
{
    return foundation::ui::shownCaptionOf(main().button9());
}

// Captions set here must be read back with playlistButtonCaption, not from the button's text,
// because the shown text may be a translation.
void MainPlaylistChooser::setPlaylistButtonCaption(const QString& caption)
{
    foundation::ui::setShownCaption(main().button9(), caption);
}

void MainPlaylistChooser::enablePlaylistButton(bool enabled)
{
    main().button9()->setEnabled(enabled);
}

bool MainPlaylistChooser::askNewListName(QString& name)
{
    // With no inputBox set this returns false and leaves name as it was, which the logic sees just
    // like a prompt that gave no answer.
    return inputBox && inputBox(&main(), foundation::caption("Question"), m_context.text(QStringLiteral("2444")), name);
}

void MainPlaylistChooser::rememberCurrentRecord()
{
    // True stores the current record; MainPlaylistLink::restoreCurrentSong later calls the same
    // service with false to go back to it. The storing call must come first.
    main().songList().service().SaveRestoreCurrentRecord(true);
}

bool MainPlaylistChooser::playlistWindowVisible() const
{
    // Qt reports a minimised window as visible too. A true result thus does not mean the user can
    // see it, which is why restorePlaylistWindow exists as a separate step.
    return m_windows.Form4 && m_windows.Form4->isVisible();
}

void MainPlaylistChooser::bringPlaylistWindowToFront()
{
    if (playlist::ui::TForm4* window = m_windows.Form4) {
        window->raise();
        window->activateWindow();
    }
}

void MainPlaylistChooser::restorePlaylistWindow()
{
    // Only the minimised bit is cleared, so a window that was maximised before comes back
    // maximised: state 3 (minimised 1 plus maximised 2) becomes 2.
    if (playlist::ui::TForm4* window = m_windows.Form4)
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
}

void MainPlaylistChooser::showPlaylistWindow()
{
    if (playlist::ui::TForm4* window = m_windows.Form4)
        window->showKeptAbove();
}

void MainPlaylistChooser::markOpenedByButton()
{
    if (m_windows.Form4)
        m_windows.Form4->PlaylistOpenedByButton = true;
}

void MainPlaylistChooser::enablePlaylistNext()
{
    if (m_windows.Form4)
        m_windows.Form4->BitBtn3->setEnabled(true);
}

void MainPlaylistChooser::showPlaylistSearch(const QString& text)
{
    if (playlist::ui::TForm4* window = m_windows.Form4) {
        window->Edit2->setText(text);
        window->Edit2->show();
        window->Button3->show();
    }
}

perform::PlaylistGridMeasures MainPlaylistChooser::playlistGridMeasures() const
{
    // Both the window and its grid may be absent; either case ends in default measures instead of
    // a null access.
    const QTableView* grid = m_windows.Form4 ? m_windows.Form4->DBGrid1 : nullptr;
    if (!grid)
        return {};
    return {grid->width(), grid->columnWidth(0), grid->columnWidth(3)};
}

void MainPlaylistChooser::applyPlaylistGridColumns(const perform::PlaylistGridColumns& columns)
{
    QTableView* grid = m_windows.Form4 ? m_windows.Form4->DBGrid1 : nullptr;
    if (!grid)
        return;
    // The grid's model shows listen.dbf's fields in their order, so the
    // columns are bound already; the unused ones get no width.
    if (columns.bindColumns && grid->model()) {
        // Each index is checked against the model's width, since a table may have fewer fields.
        // With nine columns (0 to 8), column 7 is hidden while 9 and 10 are passed over.
        for (int column : {7, 9, 10}) {
            if (column < grid->model()->columnCount())
                grid->setColumnHidden(column, true);
        }
        grid->setColumnWidth(1, columns.titleWidth);
        grid->setColumnWidth(5, columns.titleWidth);
        grid->setColumnWidth(2, columns.subDirWidth);
        grid->setColumnWidth(4, columns.bfWidth);
    }
    // This runs even when no columns were to be bound or the grid has no model, so the grid ends
    // up enabled after each call that finds one.
    grid->setEnabled(true);
}

QRect MainPlaylistChooser::playlistGridOnScreen() const
{
    const QTableView* grid = m_windows.Form4 ? m_windows.Form4->DBGrid1 : nullptr;
    if (!grid)
        return {};
    // The origin is mapped to screen coordinates while the size stays the same. A 400 by 150 grid
    // whose corner lies at (300, 200) gives x from 300 to 699 and y from 200 to 349.
    return QRect(grid->mapToGlobal(QPoint(0, 0)), grid->size());
}

} // namespace brenkolt::app::ui
