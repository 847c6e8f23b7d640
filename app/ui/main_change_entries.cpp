// The main window as "Change entries" drives it.

#include "app/ui/main_change_entries.h"

#include "app/ui/main_bank_tools.h"
#include "app/ui/tform2.h"
#include "platform/dbf/table.h"
#include "songdb/song_database.h"

#include <QAction>
#include <QProgressBar>
#include <QTableView>

namespace brenkolt::app::ui {

MainChangeEntriesWindow::MainChangeEntriesWindow(TForm2& main, MainBankToolsWindow& tools,
                                                 songdb::SongDatabase& database, std::function<void(bool)> longJob)
    : m_main(main), m_tools(tools), m_database(database), m_longJob(std::move(longJob))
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
    m_main.ProgressBar1->show();
    // The walk sees every row of the song table.
    setTableFiltered(false);
    m_main.repaint();
}

void MainChangeEntriesWindow::unlockAfterRun()
{
    m_tools.showBusy(false);
    m_main.ProgressBar1->hide();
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
    m_main.ActiveFunctionName.clear();
}

} // namespace brenkolt::app::ui
