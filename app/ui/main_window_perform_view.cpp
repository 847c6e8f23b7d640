/*
 * Lets the performing code drive the main window without knowing its widgets. Calls go to Form2's
 * controls if the window exists, to the optional media player, or to the settings and the
 * analyser's state. Whether internal playback runs is not stored in this class: the visibility of
 * a button carries it from setInternalPlaybackRunning() to internalPlaybackRunning().
 */
#include "app/ui/main_window_perform_view.h"

#include "app/session.h"
#include "app/ui/main_song_list.h"
#include "app/ui/song_navigation.h"
#include "app/ui/tform2.h"
#include "app/ui/window_set.h"
#include "bank/bank_analyzer.h"
#include "bank/registration_sequence.h"
#include "foundation/app_context.h"
#include "foundation/ui/window_places.h"
#include "perform/media_player.h"
#include "playlist/ui/tform4.h"
#include "songdb/ui/song_grid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace brenkolt::app::ui {

// media may be null and is kept as given, without ownership; the calls that use it test it first.
MainWindowPerformView::MainWindowPerformView(foundation::AppContext& context, WindowSet& windows,
                                             foundation::PerformanceLink& performance, perform::MediaPlayer* media)
    : m_context(context), m_windows(windows), m_performance(performance), m_media(media)
{
}

bool MainWindowPerformView::MainWindowVisible() const
{
    return foundation::ui::shown(m_windows.Form2);
}

void MainWindowPerformView::ShowMainWindow()
{
    if (TForm2* main = m_windows.Form2)
        main->show();
}

void MainWindowPerformView::HideMainWindow()
{
    if (TForm2* main = m_windows.Form2)
        main->hide();
}

void MainWindowPerformView::BringMainWindowToFront()
{
    foundation::ui::bringForward(m_windows.Form2);
}

int MainWindowPerformView::MainWindowMonitor() const
{
    // The window's place is compared with the monitor rectangles held by the context, so the
    // number returned refers to that list.
    return foundation::ui::monitorOf(m_context.MonitorRects, m_windows.Form2);
}

void MainWindowPerformView::ShowStatusHelp(bool show)
{
    if (TForm2* main = m_windows.Form2)
        main->ShowStatusHelp(show);
}

void MainWindowPerformView::ResetMainLayout()
{
    if (TForm2* main = m_windows.Form2)
        main->ResetMainLayout();
}

void MainWindowPerformView::EnableSongNavigation(bool enabled)
{
    // Calls the same free function as MainSongListViews, so both views switch the two buttons by
    // one rule. Null is passed for the playlist's button while that window does not exist.
    if (TForm2* main = m_windows.Form2)
        ui::EnableSongNavigation(enabled, m_performance, main->bitBtn5(),
                                 m_windows.Form4 ? m_windows.Form4->BitBtn3 : nullptr);
}

void MainWindowPerformView::setGridEnabled(bool enabled)
{
    // Qt takes the focus from a widget that is disabled and does not give it back by itself;
    // FocusGrid() does that.
    if (TForm2* main = m_windows.Form2)
        main->dbGrid1()->setEnabled(enabled);
}

void MainWindowPerformView::FocusGrid()
{
    // Qt ignores setFocus() on a disabled widget, so the grid has to be enabled first with
    // setGridEnabled(true).
    if (TForm2* main = m_windows.Form2)
        main->dbGrid1()->setFocus();
}

void MainWindowPerformView::SelectGridBankColumn()
{
    TForm2* main = m_windows.Form2;
    // Null both without a main window and while the grid has no model; the test below covers the
    // two cases.
    QAbstractItemModel* model = main ? main->dbGrid1()->model() : nullptr;
    // Column index 2 is the third column, so at least three are needed: with a count of 2 nothing
    // happens, with 3 the selection goes ahead.
    if (!model || model->columnCount() <= 2)
        return;
    // Keeps the row and changes only the column: a current cell at row 5, column 0 becomes row 5,
    // column 2. With no current cell, row 0 is taken.
    const int row = main->dbGrid1()->currentIndex().isValid() ? main->dbGrid1()->currentIndex().row() : 0;
    // With no rows, a standard Qt table model returns an invalid index for this, which leaves the
    // grid without a current cell.
    main->dbGrid1()->setCurrentIndex(model->index(row, 2));
}

void MainWindowPerformView::ClearLinkedFileLists()
{
    if (TForm2* main = m_windows.Form2)
        main->ClearSongAndStyleLists();
}

void MainWindowPerformView::setJumpText(const QString& text)
{
    if (TForm2* main = m_windows.Form2)
        main->edit4()->setText(text);
}

void MainWindowPerformView::setCurrentSongNo(const QString& number)
{
    // Cuts the number to the same length as MainSongListViews::setCurrentSongNo(), as both write
    // the same setting.
    m_context.settings.CurrentSongNo = number.left(foundation::kCurrentSongNoMaxLength);
}

void MainWindowPerformView::HideTagSearch()
{
    // The tag panels other than the group are not part of the window yet.
    if (TForm2* main = m_windows.Form2)
        main->groupBox13()->hide();
}

int MainWindowPerformView::timeSignatureItem() const
{
    // Without the window the answer is 0, the index of the first item. With it, a combo box that
    // has no selection gives -1, so callers can meet both values.
    return m_windows.Form2 ? m_windows.Form2->comboBox3()->currentIndex() : 0;
}

void MainWindowPerformView::setTimeSignatureItem(int index)
{
    if (TForm2* main = m_windows.Form2)
        main->comboBox3()->setCurrentIndex(index);
}

void MainWindowPerformView::setTimeSignatureChoosable(bool enabled)
{
    // Only stops the musician from choosing; setTimeSignatureItem() still changes the item while
    // the box is disabled.
    if (TForm2* main = m_windows.Form2)
        main->comboBox3()->setEnabled(enabled);
}

void MainWindowPerformView::showConnectionStatus(const QString& text)
{
    if (TForm2* main = m_windows.Form2)
        main->showConnectionState(text);
}

QRect MainWindowPerformView::NextSongButtonRect() const
{
    return foundation::ui::screenRect(m_windows.Form2 ? m_windows.Form2->bitBtn5() : nullptr);
}

void MainWindowPerformView::setNextSongButtonEnabled(bool enabled)
{
    if (TForm2* main = m_windows.Form2)
        main->bitBtn5()->setEnabled(enabled);
}

void MainWindowPerformView::setNextSongButtonTall(bool tall)
{
    if (TForm2* main = m_windows.Form2)
        main->setNextSongButtonTall(tall);
}

bool MainWindowPerformView::internalPlaybackRunning() const
{
    // The button's visibility is the state itself, so hiding or showing it elsewhere changes this
    // answer. isVisibleTo() keeps the answer true during playback even while the main window is
    // hidden.
    return m_windows.Form2 && m_windows.Form2->bitBtn6()->isVisibleTo(m_windows.Form2);
}

void MainWindowPerformView::AnalyzeBankFile(const QString& BankFile, int Memory)
{
    // Goes through the song list, so the result is shown in the same way as after a click in the
    // grid.
    if (TForm2* main = m_windows.Form2)
        main->songList().AnalyzeBankFile(BankFile, Memory);
}

void MainWindowPerformView::ShowRegistrationSequence(const QString& BankFile)
{
    // Replaces the whole stored sequence with the new bank's. It uses the session and not Form2,
    // so it also works without the main window.
    m_windows.session().analyzer().state().sequence = bank::ShowRegistrationSequence(BankFile);
}

void MainWindowPerformView::StopPlayback()
{
    if (m_media)
        m_media->StopPlayback();
}

void MainWindowPerformView::setPlayingFileName(const QString& name)
{
    // Written straight into the player's state; this neither starts nor stops playback.
    if (m_media)
        m_media->state().PlayingFileName = name;
}

void MainWindowPerformView::ClearFileListSelections()
{
    if (TForm2* main = m_windows.Form2)
        main->ClearFileListSelections();
}

// "Stop" is shown while internal playback runs.
void MainWindowPerformView::setInternalPlaybackRunning(bool running)
{
    // Changes only what the window shows and what internalPlaybackRunning() reports; stopping the
    // player itself is left to StopPlayback().
    if (TForm2* main = m_windows.Form2)
        main->bitBtn6()->setVisible(running);
}

} // namespace brenkolt::app::ui
