// The main window's side of "Import FNR / MIDI / MP3".

#include "app/ui/main_song_import.h"

#include "app/session.h"
#include "app/tool_run_state.h"
#include "app/ui/main_bank_tools.h"
#include "app/ui/main_song_list.h"
#include "app/ui/tform2.h"
#include "app/ui/tool_song_list.h"
#include "bank/bank_analyzer.h"
#include "bank/file_links.h"
#include "foundation/app_context.h"
#include "foundation/event_pump.h"
#include "foundation/ui/shown_caption.h"
#include "platform/dbf/table.h"
#include "songdb/song_database.h"
#include "songdb/song_filter.h"
#include "songdb/ui/song_filter_handlers.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

#include <algorithm>
#include <utility>

namespace brenkolt::app::ui {

// Runs the song import over the session's song tables and lends it the main window while it works.
// execute builds the run on its stack and publishes it in m_running, through which exit and
// runPending can ask it to stop while Execute is still busy. The run calls back into this object
// to change the layout, show progress and handle messages. The filter line and layout are guarded
// by flags, so that what was saved is given back once. All objects passed by reference must
// outlive this one.
MainSongImportWindow::MainSongImportWindow(foundation::AppContext& context, QWidget& tool, TForm2& main,
                                           MainBankToolsWindow& tools, Session& session, bank::FileLinks& links,
                                           std::function<void(bool)> longJob, std::function<void()> createDatabase)
    : m_context(context), m_tool(tool), m_main(main), m_tools(tools), m_session(session), m_links(links),
      m_longJob(std::move(longJob)), m_createDatabase(std::move(createDatabase))
{
}

batch::SongImportRun::Outcome MainSongImportWindow::execute(const batch::SongImportRequest& request,
                                                            batch::SongImportWindowView& window)
{
    songdb::SongDatabase& database = m_session.songDatabase();
    platform::dbf::Table* table = database.Dbf1();
    // Without an open song table nothing is built, and m_running stays null.
    if (!table || !table->isOpen())
        return batch::SongImportRun::Outcome::NoScope;
    bank::AnalyzerSettings analysis = bank::analyzerSettingsOf(m_context.settings, m_session.programDir());
    // The voice view comes from what the main window shows now and replaces the value that
    // analyzerSettingsOf put there.
    analysis.VoiceView = m_main.showsVoices;
    // The local reference lets the two service functions below capture the file links alone
    // instead of this whole object.
    bank::FileLinks& links = m_links;
    batch::SongLinkServices services;
    services.importMidiPagePool = [&links](const QString& bankPath, const QString& target, int memory) {
        return links.ImportMidiPagePool(bankPath, target, memory);
    };
    services.setBankItemValue = [&links](const QString& bankPath, const QString& midiFile, const QString& folder,
                                         int memory, quint8 itemId) {
        links.SetBankItemValue(bankPath, midiFile, folder, memory, itemId);
    };
    batch::SongImportRun run(*table, database.Dbf2(), m_session.analyzer(), analysis, *this, window,
                             std::move(services));
    // Execute calls runPending, which handles events, so exit can be entered from a click before
    // Execute returns. The pointer is what lets it find the run.
    m_running = &run;
    const batch::SongImportRun::Outcome outcome = run.Execute(request);
    // The run is a local object, so the pointer must be cleared before this method returns;
    // otherwise a later exit would reach a destroyed run.
    m_running = nullptr;
    using Outcome = batch::SongImportRun::Outcome;
    // A run that ended has cleared the filter for the banks it made, which
    // the tool leaves; a refused one gives the song list back as the tool
    // found it.
    if (ToolSongList* songList = ToolSongList::of(&m_tool)) {
        if (outcome == Outcome::Ended || outcome == Outcome::Stopped)
            songList->keepAsItIsNow();
        else
            songList->giveBack();
    }
    return outcome;
}

void MainSongImportWindow::exit(batch::SongImportWindowView& window)
{
    // While a walk is under way the click only asks it to stop, and the window stays open because
    // execute is still on the stack. Once the run is idle or gone, Exit closes the window.
    if (m_running && !m_running->ImportIdle()) {
        m_running->Exit();
        return;
    }
    batch::closeSongImportWindow(*this, window);
}

void MainSongImportWindow::placeSubFolderList(const QString& title, const QStringList& names)
{
    // A click in the list also filters the song list to that folder, for as
    // long as the tool shows (ToolSongList).
    m_main.GroupBox14->setGeometry(878, 48, 188, 375);
    // A group box title treats "&" as a shortcut marker, so a folder called "Rock & Pop" would
    // lose its ampersand if it were set directly.
    m_main.GroupBox14->setTitle(foundation::ui::captionShownAsWritten(title));
    m_main.GroupBox14->show();
    m_main.GroupBox14->raise();
    QListWidget* list = m_main.ListBox2;
    // The list sits inside the group's frame: 888 to 1056 within 878 to 1066 across, and 73 to 413
    // within 48 to 423 down. That leaves 10 pixels at the sides and bottom and 25 at the top for
    // the title, so change both rectangles together.
    list->setGeometry(888, 73, 168, 340);
    // Emptied first, so that choosing a second folder does not add its names to those of the
    // first.
    list->clear();
    list->addItems(names);
    list->show();
    list->raise();
}

void MainSongImportWindow::showCurrentBank(const QString& text)
{
    m_tools.showCurrentBank(text);
}

void MainSongImportWindow::setMemoryCaption(const QString& text)
{
    m_main.GroupBox3->setTitle(foundation::ui::captionShownAsWritten(text));
}

void MainSongImportWindow::showMemoryGroup()
{
    m_main.GroupBox3->show();
}

void MainSongImportWindow::startProgress(int maximum)
{
    // A progress bar with the range 0 to 0 shows an endless busy animation. A maximum of 0
    // therefore becomes 1, which gives a bar standing at its start.
    m_main.ProgressBar1->setRange(0, std::max(maximum, 1));
    m_main.ProgressBar1->setValue(0);
}

void MainSongImportWindow::setProgress(int position)
{
    m_tools.setProgress(position);
}

void MainSongImportWindow::runPending()
{
    // Events are handled before the exit test, so an exit requested by one of them is seen in this
    // same call.
    m_context.pump.runPending();
    // The program's Exit ends the walk after the bank in hand, as the
    // window's own Exit does.
    if (m_running && m_context.pump.exitRequested())
        m_running->Exit();
}

void MainSongImportWindow::setLongJobRunning(bool on)
{
    // The callback may be empty, and calling an empty std::function throws.
    if (m_longJob)
        m_longJob(on);
}

void MainSongImportWindow::keepFilterLine()
{
    // Kept once per run: the import layout moves the line, and the walk
    // that follows the collection must not keep that place.
    if (m_filterLineKept)
        return;
    m_filterLineKept = true;
    // Read before the hide below, which would make the answer false. isVisibleTo asks about the
    // button relative to the main window, so it holds even while that window itself is not
    // visible.
    m_tagButtonShown = m_main.Button17->isVisibleTo(&m_main);
    m_main.Button17->hide();
    m_filterLine = m_main.Edit2->text();
    m_filterLinePlace = m_main.Edit2->geometry();
}

void MainSongImportWindow::giveBackFilterLine()
{
    // The flag is read and cleared in one step. A second call changes nothing, and the next run
    // can keep the line afresh.
    if (!std::exchange(m_filterLineKept, false))
        return;
    m_main.Edit2->setText(m_filterLine);
    m_main.Edit2->setGeometry(m_filterLinePlace);
    m_main.Edit1->show();
    m_main.Button17->setVisible(m_tagButtonShown);
}

void MainSongImportWindow::setImportLayout(bool start)
{
    if (start) {
        // A repeated start is ignored, so showBusy(true) is matched by one showBusy(false).
        if (m_layoutOn)
            return;
        m_layoutOn = true;
        m_tools.showBusy(true);
        m_tools.startProgress(1);
        return;
    }
    // Only the busy picture and the bank tools' progress depend on the flag. Everything after this
    // block runs at each call with start false, even if the layout was never switched on.
    if (m_layoutOn) {
        m_layoutOn = false;
        m_tools.showBusy(false);
        // Unlocks the main window too, so that no refusal leaves it locked.
        m_tools.endProgress();
    }
    giveBackFilterLine();
    m_main.ProgressBar1->hide();
    m_main.ExpandMainLayout();
    songdb::SongFilter& filter = m_session.songDatabase().filter();
    // A freshly built filter supplies the starting values. Just the sub-folder and Reg conditions
    // are taken from it; the other conditions are not assigned here.
    const songdb::SongFilter defaults;
    filter.SubDirCondition = defaults.SubDirCondition;
    filter.RegCondition = defaults.RegCondition;
    // Called last, so that the handler finds both conditions already reset.
    m_main.songList().filterHandlers().Button5Click();
}

void MainSongImportWindow::setGridShown(bool shown)
{
    m_main.DBGrid1->setVisible(shown);
    // Showing the grid also enables it, while hiding leaves its enabled state alone.
    if (shown)
        m_main.DBGrid1->setEnabled(true);
}

void MainSongImportWindow::hideProgress()
{
    m_main.ProgressBar1->hide();
}

void MainSongImportWindow::unlockMainWindow()
{
    m_main.UnlockMainWindow();
}

bool MainSongImportWindow::importRebuildDatabase() const
{
    // The flag lives in the session's tool run state and not in this object, so it does not end
    // with the import window.
    return m_session.toolRunState().ImportRebuildDatabase;
}

void MainSongImportWindow::setImportRebuildDatabase(bool on)
{
    m_session.toolRunState().ImportRebuildDatabase = on;
}

void MainSongImportWindow::setBusyName(const QString& name)
{
    m_main.ActiveFunctionName = name;
}

void MainSongImportWindow::clearBusyName()
{
    // The window names itself one way when it is shown and another while it runs.
    m_main.releaseBusyName(foundation::busy_names::kImportFnr);
    m_main.releaseBusyName(foundation::busy_names::kImportFnrLinks);
}

void MainSongImportWindow::createDatabase()
{
    if (m_createDatabase)
        m_createDatabase();
}

void MainSongImportWindow::hideSubFolderList()
{
    // The list and its frame were shown separately by placeSubFolderList, so both have to be
    // hidden.
    m_main.ListBox2->hide();
    m_main.GroupBox14->hide();
}

void MainSongImportWindow::tell(const foundation::UserMessage& message)
{
    m_context.messages.show(&m_main, message);
}

} // namespace brenkolt::app::ui
