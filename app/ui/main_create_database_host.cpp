// The main window's side of "Create Database".

#include "app/ui/main_create_database_host.h"

#include "foundation/app_context.h"
#include "foundation/message_service.h"
#include "app/session.h"
#include "foundation/startup_services.h"
#include "app/ui/main_song_list.h"
#include "app/ui/tform2.h"
#include "app/ui/window_set.h"
#include "batch/ui/tform11.h"
#include "batch/ui/tform9.h"
#include "midi/midi_input_gates.h"
#include "platform/dbf/table.h"
#include "songdb/song_database.h"
#include "songdb/tag_lists.h"
#include "songdb/ui/create_database_adapters.h"
#include "songdb/ui/song_filter_handlers.h"
#include "songdb/ui/tag_panel.h"

#include <QListWidget>

namespace brenkolt::app::ui {

MainCreateDatabaseHost::MainCreateDatabaseHost(foundation::AppContext& context, WindowSet& windows,
                                               foundation::SettingsFileAccess& settingsFile)
    : m_context(context), m_windows(windows), m_settingsFile(settingsFile)
{
}

TForm2& MainCreateDatabaseHost::main() const
{
    return *m_windows.Form2;
}

void MainCreateDatabaseHost::setLongJobRunning(bool on)
{
    if (m_gates)
        m_gates->setLongJobRunning(on);
}

void MainCreateDatabaseHost::clearFilterAndTags()
{
    // "Clear filter" empties the filter and the tag panel with it.
    main().songList().filterHandlers().Button5Click();
    if (main().tagPanel().isOpen())
        main().tagPanel().Button17Click();
}

void MainCreateDatabaseHost::prepareMainWindow(const songdb::CreateDatabaseFlags&)
{
    if (m_windows.Form9)
        m_windows.Form9->hide();
    if (m_windows.Form11)
        m_windows.Form11->hide();
    TForm2& m = main();
    m.ResetMainLayout();
    // The build's picture covers the grid: the on-screen keyboard below it
    // closes, and the lists beside it and the "Tag" button go away.
    if (m.Button11->text() == QLatin1String("KeyOff"))
        m.Button11Click();
    m_tagButtonBeforeBuild = !m.Button17->isHidden();
    for (QWidget* w : {static_cast<QWidget*>(m.ListBox2), static_cast<QWidget*>(m.GroupBox14),
                       static_cast<QWidget*>(m.ListBox7), static_cast<QWidget*>(m.Button17)})
        w->hide();
    songdb::ui::SongFilterHandlers& filter = main().songList().filterHandlers();
    if (filter.detailViewOpen())
        filter.Button7Click();
    main().LockMainWindow();
}

void MainCreateDatabaseHost::unlockMainWindow(const songdb::CreateDatabaseFlags&)
{
    main().UnlockMainWindow();
    // A refused build gives the "Tag" button back; a completed one restarts.
    if (m_tagButtonBeforeBuild)
        main().Button17->setVisible(*m_tagButtonBeforeBuild);
    m_tagButtonBeforeBuild.reset();
}

void MainCreateDatabaseHost::reloadSettings()
{
    // The settings in force are written before they are read again: a change
    // made in Setup and left with "Cancel" stays in force until the next
    // writing, and a read alone would put the file's older value back (the
    // build's restart then kept that one).
    m_settingsFile.SetupFile(QLatin1Char('W'));
    m_settingsFile.SetupFile(QLatin1Char('R'));
}

void MainCreateDatabaseHost::writeSettings()
{
    m_settingsFile.SetupFile(QLatin1Char('W'));
}

void MainCreateDatabaseHost::releaseSongTables()
{
    songdb::SongDatabase& database = m_windows.session().songDatabase();
    // The grid lets go of the table objects before their files are replaced.
    emit database.tablesAboutToChange();
    for (platform::dbf::Table* table : {database.Dbf1(), database.Dbf2()})
        if (table)
            table->close();
}

bool MainCreateDatabaseHost::CreateBankFromDefault(const QString& BankFile)
{
    return songdb::ui::createBankFromDefaultBank(BankFile, m_context.programDir);
}

void MainCreateDatabaseHost::SaveTagList(const QStringList& tagList)
{
    songdb::TagLists& lists = m_windows.session().tagLists();
    const foundation::UserMessage message = lists.SaveTagLines(tagList);
    if (!message.isEmpty())
        m_context.messages.show(&main(), message);
    // The panel works on the numbered form of the list just written.
    lists.LoadTagList();
}

void MainCreateDatabaseHost::runExit()
{
    main().MenuItem2Click();
}

songdb::CreateDatabaseFlags MainCreateDatabaseHost::flags() const
{
    const ToolRunState& run = m_windows.session().toolRunState();
    songdb::CreateDatabaseFlags f;
    f.ActiveFunctionName = main().ActiveFunctionName;
    f.RebuildDatabaseOnExit = run.RebuildDatabaseOnExit;
    f.ImportRebuildDatabase = run.ImportRebuildDatabase;
    f.CreateDbFromBankCheck = run.CreateDbFromBankCheck;
    f.RenamedFilesPending = run.RenamedFilesPending;
    f.SyncOrCreateActive = run.SyncOrCreateActive;
    f.Form9Visible = m_windows.Form9 && m_windows.Form9->isVisible();
    f.Form11Visible = m_windows.Form11 && m_windows.Form11->isVisible();
    return f;
}

void MainCreateDatabaseHost::apply(const songdb::CreateDatabaseFlags& flags)
{
    ToolRunState& run = m_windows.session().toolRunState();
    run.RebuildDatabaseOnExit = flags.RebuildDatabaseOnExit;
    run.ImportRebuildDatabase = flags.ImportRebuildDatabase;
    run.CreateDbFromBankCheck = flags.CreateDbFromBankCheck;
    run.RenamedFilesPending = flags.RenamedFilesPending;
    run.SyncOrCreateActive = flags.SyncOrCreateActive;
    main().ActiveFunctionName = flags.ActiveFunctionName;
}

} // namespace brenkolt::app::ui
