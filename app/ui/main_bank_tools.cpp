// The main window's side of the bank import and the bank check.

#include "app/ui/main_bank_tools.h"

#include "app/ui/dialog_service.h"
#include "app/ui/main_song_list.h"
#include "foundation/captions.h"
#include "songdb/song_filter.h"
#include "app/ui/tform2.h"
#include "app/ui/window_set.h"
#include "foundation/startup_services.h"
#include "playlist/ui/tform4.h"

#include <QApplication>

#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

namespace brenkolt::app::ui {

MainBankToolsWindow::MainBankToolsWindow(TForm2& main, WindowSet& windows, std::function<void(bool)> longJob,
                                         std::function<void()> quietBuild)
    : m_main(main), m_windows(windows), m_longJob(std::move(longJob)),
      m_quietBuild(std::move(quietBuild))
{
}

QWidget* MainBankToolsWindow::owner()
{
    return &m_main;
}

QString MainBankToolsWindow::filterDisplay() const
{
    // The line is made when a filter changes; before the first change it is
    // still empty, so it is made here from the filter now in force. An empty
    // filter box filters nothing, as "*" does.
    const QString box = m_main.Edit1->text().trimmed();
    // With no row selected the index is -1 and the item text stays empty; both are handed to the
    // text builder that way.
    const int index = m_main.ListBox2->currentRow();
    const QString item = index >= 0 ? m_main.ListBox2->item(index)->text() : QString();
    const QString line = songdb::BuildBankFilterText(box.isEmpty() ? QStringLiteral("*") : box, index, item);
    // Although the method is const, it also writes the line into Edit2, so what is shown and what
    // is returned agree.
    m_main.Edit2->setText(line);
    return line;
}

QString& MainBankToolsWindow::activeFunctionName()
{
    return m_main.ActiveFunctionName;
}

void MainBankToolsWindow::setLongJobRunning(bool on)
{
    if (m_longJob)
        m_longJob(on);
}

bool MainBankToolsWindow::playlistWindowVisible() const
{
    return m_windows.Form4 && m_windows.Form4->isVisible();
}

void MainBankToolsWindow::hideStatusHelp()
{
    m_main.ShowStatusHelp(false);
}

void MainBankToolsWindow::showBusy(bool busy)
{
    QTableView* grid = m_main.DBGrid1;
    if (busy) {
        m_main.Image1->setGeometry(grid->geometry());
        m_main.Image1->show();
        m_main.Image1->raise();
        grid->setEnabled(false);
        grid->hide();
    } else {
        grid->setEnabled(true);
        grid->show();
        m_main.Image1->hide();
    }
}

// Works like showBusy with another picture, but leaves the grid's enabled state alone.
void MainBankToolsWindow::showImporting(bool busy)
{
    QTableView* grid = m_main.DBGrid1;
    if (busy) {
        m_main.Image4->setGeometry(grid->geometry());
        m_main.Image4->show();
        m_main.Image4->raise();
        grid->hide();
    } else {
        grid->show();
        m_main.Image4->hide();
    }
}

bool MainBankToolsWindow::compactLayout() const
{
    return m_main.CompactLayout;
}

void MainBankToolsWindow::setCompactLayout(bool compact)
{
    // Changes only the flag; no control is moved or resized by it.
    m_main.CompactLayout = compact;
}

void MainBankToolsWindow::analyseBank(const QString& path)
{
    // The compact layout keeps the grid's analysis from running; the check's
    // own analysis runs in it, as the link writers' does.
    const bool compact = m_main.CompactLayout;
    // Only the flag is switched for the length of the call, without unfolding the window, and the
    // caller's value is put back afterwards.
    m_main.CompactLayout = false;
    m_main.songList().AnalyzeBankFile(path, 0);
    m_main.CompactLayout = compact;
}

void MainBankToolsWindow::holdMainWindowLock(bool on)
{
    // Remembered for endProgress, which must not release a lock that is meant to last beyond the
    // progress display.
    m_lockHeld = on;
    if (on)
        m_main.LockMainWindow();
    else
        m_main.UnlockMainWindow();
}

void MainBankToolsWindow::startProgress(int maximum)
{
    // The layout is reset before the places of the bar and the filter line are saved, so
    // endProgress returns them to their places in the reset layout.
    m_main.ResetMainLayout();
    QProgressBar* bar = m_main.ProgressBar1;
    m_progressPlace = bar->geometry();
    m_progressShown = bar->isVisible();
    const QRect grid = m_main.DBGrid1->geometry();
    bar->setGeometry(grid.x(), bar->y(), grid.width(), bar->height());
    // At least 1, as a range of 0 to 0 would show Qt's busy animation instead of progress.
    bar->setRange(0, std::max(maximum, 1));
    bar->setValue(0);
    bar->show();
    // isVisibleTo() asks whether the button would show if the main window did, so the saved state
    // is right even while that window is hidden.
    m_tagButtonShown = m_main.Button17->isVisibleTo(&m_main);
    m_main.Button17->hide();
    // Text and place are saved before both are changed; endProgress depends on these copies, so it
    // must follow a startProgress.
    m_filterLine = m_main.Edit2->text();
    m_filterLinePlace = m_main.Edit2->geometry();
    // The filter box is hidden during the run, so the line takes the group's
    // width and shows long bank paths whole.
    if (QWidget* group = m_main.Edit2->parentWidget())
        m_main.Edit2->setGeometry(m_filterLinePlace.x(), m_filterLinePlace.y(),
                                  std::max(m_filterLinePlace.width(), group->width() - 2 * m_filterLinePlace.x()),
                                  m_filterLinePlace.height());
    m_main.Edit1->hide();
    m_main.showRunLabels();
    m_main.LockMainWindow();
    m_main.Edit2->setText(foundation::caption("Next file"));
}

void MainBankToolsWindow::setProgress(int position)
{
    m_main.ProgressBar1->setValue(position);
}

void MainBankToolsWindow::showCurrentBank(const QString& text)
{
    m_main.Edit2->setText(text);
    // repaint() draws at once, so the name appears without waiting for the event loop, which does
    // not run while a bank is being read.
    m_main.Edit2->repaint();
}

void MainBankToolsWindow::endProgress()
{
    m_main.Edit2->setText(m_filterLine);
    m_main.Edit2->setGeometry(m_filterLinePlace);
    m_main.Edit1->show();
    m_main.showFilterLabels();
    m_main.ProgressBar1->setGeometry(m_progressPlace);
    m_main.ProgressBar1->setVisible(m_progressShown);
    // startProgress locks the window in either case, but the lock is released here only if
    // holdMainWindowLock is not holding it; then holdMainWindowLock(false) does so later.
    if (!m_lockHeld)
        m_main.UnlockMainWindow();
    m_main.Button17->setVisible(m_tagButtonShown);
}

void MainBankToolsWindow::showCheckResult(const QStringList& lines)
{
    QListWidget* list = m_main.ListBox4;
    // Lays the result list over the grid and replaces the lines of an earlier check.
    list->setGeometry(m_main.DBGrid1->geometry());
    list->clear();
    list->addItems(lines);
    list->show();
    list->raise();
}

void MainBankToolsWindow::hideCheckResult()
{
    QListWidget* list = m_main.ListBox4;
    list->raise();
    // Puts the list back to its own place, 216 by 144 pixels at 408, 40, since showCheckResult had
    // stretched it over the grid.
    list->setGeometry(408, 40, 216, 144);
    list->hide();
}

QString MainBankToolsWindow::chooseFile(const QString& startFolder)
{
    DialogService* dialogs = m_main.m_services.dialogs;
    // The two patterns cover both spellings on file systems that tell case apart, and ";;"
    // separates the filters. Without a dialog service the result is empty, just as after a cancel.
    return dialogs ? dialogs->chooseOpenFile(&m_main, startFolder,
                                             QStringLiteral("Bank (*.rgt *.RGT);;All file (*.*)"))
                   : QString();
}

QString MainBankToolsWindow::chooseFolder(const QString& startFolder)
{
    DialogService* dialogs = m_main.m_services.dialogs;
    return dialogs ? dialogs->chooseFolder(&m_main, startFolder) : QString();
}

void MainBankToolsWindow::refillFolderList()
{
    foundation::SongDatabaseAccess& database = m_main.m_services.songDatabase;
    // The folder list is filled from the database, so with the index table closed it stays as it
    // is.
    if (database.indexTableOpen())
        database.FillSubDirCombo();
}

void MainBankToolsWindow::startQuietCreateDatabase()
{
    // The build is handed in by the constructor's caller and may be empty; the call then does
    // nothing.
    if (m_quietBuild)
        m_quietBuild();
}

} // namespace brenkolt::app::ui
