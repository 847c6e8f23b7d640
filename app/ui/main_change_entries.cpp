// The main window as "Change entries" drives it.

#include "app/ui/main_change_entries.h"

#include "app/ui/main_bank_tools.h"
#include "app/ui/tform2.h"
#include "foundation/app_context.h"
#include "foundation/event_pump.h"
#include "foundation/message_service.h"
#include "platform/dbf/table.h"
#include "songdb/song_database.h"

#include <QAction>
#include <QProgressBar>
#include <QTableView>

namespace brenkolt::app::ui {

MainChangeEntriesWindow::MainChangeEntriesWindow(TForm2& main, MainBankToolsWindow& tools,
                                                 songdb::SongDatabase& database, std::function<void(bool)> longJob,
                                                 foundation::AppContext* context)
    : m_main(main), m_tools(tools), m_database(database), m_longJob(std::move(longJob)), m_context(context)
{
}

QString MainChangeEntriesWindow::filterLine() const
{
    return m_tools.filterDisplay();
}

void MainChangeEntriesWindow::expandDetailLayout()
{
    if (m_main.CompactLayout)
        m_main.ExpandMainLayout();
}

void MainChangeEntriesWindow::analyseBank(const QString& path)
{
    m_tools.analyseBank(path);
}

void MainChangeEntriesWindow::setTableFiltered(bool on)
{
    if (platform::dbf::Table* table = m_database.Dbf1(); table && table->isOpen())
        table->setFiltered(on);
}

void MainChangeEntriesWindow::lockForRun()
{
    m_tools.showBusy(true);
    // The bar runs across the place of the grid, under the busy picture.
    QProgressBar* bar = m_main.ProgressBar1;
    m_progressPlace = bar->geometry();
    const QRect grid = m_main.DBGrid1->geometry();
    bar->setGeometry(grid.x(), bar->y(), grid.width(), bar->height());
    bar->show();
    // The walk sees every row of the song table.
    setTableFiltered(false);
    m_main.repaint();
}

void MainChangeEntriesWindow::unlockAfterRun()
{
    m_tools.showBusy(false);
    m_main.ProgressBar1->hide();
    m_main.ProgressBar1->setGeometry(m_progressPlace);
    setTableFiltered(true);
}

void MainChangeEntriesWindow::setGridEnabled(bool enabled)
{
    m_main.DBGrid1->setEnabled(enabled);
}

void MainChangeEntriesWindow::setLongJobRunning(bool running)
{
    if (m_longJob)
        m_longJob(running);
}

void MainChangeEntriesWindow::startCreateDatabase()
{
    if (QAction* build = m_main.menuItem5())
        build->trigger();
}

void MainChangeEntriesWindow::clearBusyName()
{
    m_main.releaseBusyName(foundation::busy_names::kChangeEntries);
}

void MainChangeEntriesWindow::processPendingEvents()
{
    if (m_context)
        m_context->pump.runPending();
}

void MainChangeEntriesWindow::showProgress(int position, int maximum)
{
    m_main.ProgressBar1->setMaximum(maximum);
    m_main.ProgressBar1->setValue(position);
    m_main.ProgressBar1->repaint();
}

bool MainChangeEntriesWindow::ask(const foundation::UserMessage& question)
{
    return m_context && m_context->messages.show(&m_main, question);
}

void MainChangeEntriesWindow::tell(const foundation::UserMessage& message)
{
    if (m_context)
        m_context->messages.show(&m_main, message);
}

void MainChangeEntriesWindow::resetLayout()
{
    m_main.ResetMainLayout();
}

void MainChangeEntriesWindow::saveCompactLayout()
{
    m_savedCompactLayout = m_main.CompactLayout;
    m_main.CompactLayout = false;
}

void MainChangeEntriesWindow::restoreCompactLayout()
{
    m_main.CompactLayout = m_savedCompactLayout;
}

} // namespace brenkolt::app::ui
