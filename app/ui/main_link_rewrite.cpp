// The main window's side of the link rewrite over a sub-folder's banks.

#include "app/ui/main_link_rewrite.h"

#include "app/session.h"
#include "app/ui/main_bank_tools.h"
#include "app/ui/tform2.h"
#include "bank/bank_analyzer.h"
#include "bank/file_links.h"
#include "batch/ui/tform10.h"
#include "foundation/app_context.h"
#include "foundation/event_pump.h"
#include "platform/dbf/table.h"
#include "songdb/song_database.h"
#include "songdb/ui/link_list_handlers.h"

#include <QPushButton>

namespace brenkolt::app::ui {

MainLinkRewriteWindow::MainLinkRewriteWindow(foundation::AppContext& context, TForm2& main, MainBankToolsWindow& tools,
                                             batch::ui::TForm10& window, Session& session, bank::FileLinks& links,
                                             std::function<void(bool)> longJob)
    : m_context(context), m_main(main), m_tools(tools), m_window(window), m_session(session), m_links(links),
      m_longJob(std::move(longJob))
{
}

int MainLinkRewriteWindow::rewriteLinks(const batch::LinkRewriteOptions& options)
{
    platform::dbf::Table* table = m_session.songDatabase().Dbf1();
    if (!table || !table->isOpen()) {
        m_main.releaseBusyName(foundation::busy_names::kChangePathEntries);
        return 0;
    }
    bank::AnalyzerSettings analysis = bank::analyzerSettingsOf(m_context.settings, m_session.programDir());
    analysis.VoiceView = m_main.showsVoices;

    songdb::ui::LinkListHandlers& lists = m_main.linkLists();
    m_main.ShowStatusHelp(true);
    m_main.BitBtn1->setEnabled(false);
    const bool tagButtonShown = m_main.Button17->isVisibleTo(&m_main);
    m_main.Button17->hide();
    lists.PathChangeRunning = true;
    bank::FileLinks& links = m_links;
    batch::LinkPathRewriter rewriter(*table, m_session.analyzer(), *this,
                                     [&links](const QString& bankPath, const batch::LinkHandOver& link) {
                                         return links.SetMemoryFileLink(bankPath, link.newDir, link.oldDir,
                                                                        link.fileName, link.memory, link.kind) ==
                                                bank::BankEdit::Written;
                                     });
    m_window.setRunningRewriter(&rewriter);
    const int written = rewriter.RewriteLinkPaths(options, analysis);
    m_window.setRunningRewriter(nullptr);
    m_main.BitBtn1->setEnabled(true);
    m_main.Button17->setVisible(tagButtonShown);
    m_main.ShowStatusHelp(false);
    lists.PathChangeRunning = false;
    m_main.ResetMainLayout();
    m_main.releaseBusyName(foundation::busy_names::kChangePathEntries);
    if (!rewriter.untoldBank().isEmpty())
        m_context.messages.show(&m_main, rewriter.untoldBank());
    return written;
}

void MainLinkRewriteWindow::lockForRun()
{
    m_tools.showBusy(true);
    m_window.enableDirectoryButtons(false);
}

void MainLinkRewriteWindow::unlockAfterRun()
{
    m_tools.showBusy(false);
    m_tools.endProgress();
    m_window.enableDirectoryButtons(true);
}

bool MainLinkRewriteWindow::detailPanelsOpen() const
{
    return !m_main.CompactLayout;
}

void MainLinkRewriteWindow::switchToCompactLayout()
{
    m_main.BitBtn1Click();
}

bool MainLinkRewriteWindow::compactLayout() const
{
    return m_tools.compactLayout();
}

void MainLinkRewriteWindow::setCompactLayout(bool compact)
{
    m_tools.setCompactLayout(compact);
}

void MainLinkRewriteWindow::showStatusHelp()
{
    m_main.ShowStatusHelp(true);
}

QString MainLinkRewriteWindow::filterText() const
{
    return m_tools.filterDisplay();
}

void MainLinkRewriteWindow::startProgress(int maximum)
{
    m_tools.startProgress(maximum);
}

void MainLinkRewriteWindow::setProgress(int position)
{
    m_tools.setProgress(position);
}

void MainLinkRewriteWindow::showCurrentBank(const QString& text)
{
    m_tools.showCurrentBank(text);
}

void MainLinkRewriteWindow::showAnalysis(const bank::AnalysisRun& run)
{
    // A note per missing file would stop the walk for its time.
    bank::AnalysisRun quiet = run;
    quiet.message = {};
    m_main.ShowBankAnalysis(m_session.analyzer().state(), quiet);
}

void MainLinkRewriteWindow::setLongJobRunning(bool on)
{
    if (m_longJob)
        m_longJob(on);
}

void MainLinkRewriteWindow::runPending()
{
    m_context.pump.runPending();
}

bool MainLinkRewriteWindow::exitRequested() const
{
    return m_context.pump.exitRequested();
}

} // namespace brenkolt::app::ui
