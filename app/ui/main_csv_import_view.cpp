// The main window's side of the Music Finder's CSV import.

#include "app/ui/main_csv_import_view.h"

#include "app/ui/tform1.h"
#include "app/ui/tform2.h"
#include "app/ui/window_set.h"
#include "batch/ui/tform10.h"
#include "batch/ui/tform9.h"
#include "foundation/app_context.h"
#include "foundation/message_service.h"
#include "midi/ui/tform5.h"
#include "musicfinder/ui/tform6.h"
#include "musicfinder/ui/tform7.h"
#include "musicfinder/ui/tform8.h"
#include "platform/desktop/desktop.h"
#include "playlist/ui/tform4.h"
#include "sync/ui/tform3.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTableView>

#include <algorithm>

namespace brenkolt::app::ui {

MainCsvImportView::MainCsvImportView(foundation::AppContext& context, WindowSet& windows)
    : m_context(context), m_windows(windows)
{
}

TForm2& MainCsvImportView::main() const
{
    return *m_windows.Form2;
}

void MainCsvImportView::showMessage(const foundation::UserMessage& message, Owner owner)
{
    QWidget* shownOver = owner == Owner::MusicFinder && m_windows.Form6 ? static_cast<QWidget*>(m_windows.Form6)
                                                                         : static_cast<QWidget*>(&main());
    m_context.messages.show(shownOver, message);
}

bool MainCsvImportView::ask(const foundation::UserMessage& question)
{
    return m_context.messages.show(&main(), question);
}

void MainCsvImportView::beep()
{
    m_context.desktop.beep();
}

QString MainCsvImportView::searchText() const
{
    return main().edit1()->text();
}

QString MainCsvImportView::jumpText() const
{
    return main().edit4()->text();
}

void MainCsvImportView::restoreSearchText(const QString& text)
{
    main().edit1()->setText(text);
}

void MainCsvImportView::restoreJumpText(const QString& text)
{
    main().edit4()->setText(text);
}

void MainCsvImportView::lockForImport()
{
    TForm2& m = main();
    m.ResetMainLayout();
    m.DBGrid1->setEnabled(false);
    m.ProgressBar1->setRange(0, 1);
    m.ProgressBar1->setValue(0);
    m.ProgressBar1->show();
    m.Image1->setGeometry(m.DBGrid1->geometry());
    m.Image1->show();
    m.Image1->raise();
    m.LockMainWindow();
}

void MainCsvImportView::hideGrids()
{
    main().DBGrid1->hide();
    main().repaint();
}

void MainCsvImportView::unlockMainWindow()
{
    TForm2& m = main();
    m.UnlockMainWindow();
    // After a stop the program goes on over its grid.
    m.Image1->hide();
    m.ProgressBar1->hide();
    m.DBGrid1->show();
}

void MainCsvImportView::setProgressMaximum(int maximum)
{
    main().ProgressBar1->setRange(0, std::max(maximum, 1));
}

void MainCsvImportView::setProgress(int position)
{
    main().ProgressBar1->setValue(std::min(position, main().ProgressBar1->maximum()));
}

void MainCsvImportView::hideProgress()
{
    main().ProgressBar1->hide();
}

void MainCsvImportView::showRowInSearchField(const QString& line)
{
    main().edit1()->setText(line);
}

void MainCsvImportView::hideProgramWindows()
{
    WindowSet& w = m_windows;
    for (QWidget* window : std::initializer_list<QWidget*>{w.Form1, w.Form3, w.Form4, w.Form5, w.Form6, w.Form7,
                                                          w.Form8, w.Form9, w.Form10})
        if (window)
            window->hide();
}

void MainCsvImportView::runExit()
{
    main().MenuItem2Click();
}

} // namespace brenkolt::app::ui
