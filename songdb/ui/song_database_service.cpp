// The song database's operations with their messages and controls.

#include "songdb/ui/song_database_service.h"

#include "songdb/ui/on_screen_keyboard_tabs.h"

#include "foundation/message_service.h"
#include "foundation/settings.h"
#include "foundation/startup_steps.h"
#include "songdb/song_database.h"
#include "songdb/song_tables.h"
#include "songdb/ui/song_grid.h"

#include <QComboBox>
#include <QLineEdit>

namespace brenkolt::songdb::ui {

// The controls are moved in because the struct carries a std::function. Its pointers may be null
// and are tested before they are dereferenced.
SongDatabaseService::SongDatabaseService(SongDatabase& database, foundation::Settings& settings,
                                         foundation::MessageService& messages, SongDatabaseControls controls)
    : m_database(database), m_settings(settings), m_messages(messages), m_controls(std::move(controls))
{
}

// A message from the database ends the opening here: it is shown, and neither the column widths
// nor the repaint follow.
void SongDatabaseService::OpenSongDatabase()
{
    const foundation::UserMessage message = m_database.OpenSongDatabase();
    if (!message.isEmpty()) {
        m_messages.show(m_controls.mainWindow, message);
        return;
    }
    if (m_controls.DBGrid1 && m_database.songTableOpen()) {
        const foundation::GridWidths widths = m_controls.gridWidths ? m_controls.gridWidths() : foundation::GridWidths{};
        m_controls.DBGrid1->applyColumnWidths(gridColumnWidths(widths, m_settings.setup.keyboardType));
    }
    if (m_controls.mainWindow)
        m_controls.mainWindow->update();
}

bool SongDatabaseService::songTableOpen() const
{
    return m_database.Dbf1() != nullptr;
}

bool SongDatabaseService::indexTableOpen() const
{
    return m_database.indexTableOpen();
}

void SongDatabaseService::FillSubDirCombo()
{
    // Asked for before the box is checked, so the database does its part even when there is no box
    // to fill.
    const QStringList names = m_database.FillSubDirCombo();
    if (!m_controls.ComboBox2)
        return;
    // Clearing and refilling change the box's text, and the first item added to an empty box
    // becomes current. The text is therefore kept, the selection dropped and the text put back
    // last. None of this emits activated, so no jump follows.
    const QString text = m_controls.ComboBox2->currentText();
    m_controls.ComboBox2->clear();
    m_controls.ComboBox2->addItems(names);
    m_controls.ComboBox2->setCurrentIndex(-1);
    m_controls.ComboBox2->setEditText(text);
}

void SongDatabaseService::setSongTableFilter(const QString& filter)
{
    m_database.setFilter(filter.toUtf8());
}

// The jump box is reset before the message appears, so it already reads "1" while the message is
// shown; the window is brought back last.
void SongDatabaseService::GoToSongNumber(const QString& SongNumber)
{
    QWidget* main = m_controls.mainWindow;
    const SongDatabase::JumpOutcome outcome = m_database.GoToSongNumber(SongNumber, main && main->isVisible());
    if (outcome.resetJumpBox && m_controls.Edit4)
        m_controls.Edit4->setText(QStringLiteral("1"));
    if (!outcome.message.isEmpty())
        m_messages.show(main, outcome.message);
    if (outcome.resetJumpBox && main)
        main->show();
}

void SongDatabaseService::SaveRestoreCurrentRecord(bool Save)
{
    const SongDatabase::RestoreOutcome outcome = m_database.SaveRestoreCurrentRecord(Save);
    if (!outcome.note.isEmpty())
        m_messages.ShowTimedNote(m_controls.mainWindow, m_messages.messageText(outcome.note) + outcome.noteSuffix,
                                 m_settings.colours.ColorInfoBackgr, foundation::kColourBlack, 2000);
}

void SongDatabaseService::BuildOnScreenKeyboard(QChar Layout, bool Shifted)
{
    // Does nothing until setOnScreenKeyboard has supplied the keyboard.
    if (m_keyboard)
        m_keyboard->BuildOnScreenKeyboard(Layout, Shifted);
}

void SongDatabaseService::RefreshSongGrid()
{
    m_database.RefreshSongGrid();
    // The grid draws its rows on the viewport, so the repaint has to be requested there and not on
    // the grid itself.
    if (m_controls.DBGrid1)
        m_controls.DBGrid1->viewport()->update();
}

} // namespace brenkolt::songdb::ui
