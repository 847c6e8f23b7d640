/*
 * Answers display mode's questions from the main window's controls and carries out its orders on
 * them, passing a few on to the song rows, the performer and the session's analyser. Window
 * pointers are looked up again on every call, so a value read is the control's state at that
 * moment. A missing main window is an ordinary case: direct reads of its controls then give a
 * neutral value, and direct changes do nothing.
 */
#include "app/ui/main_display_views.h"

#include "app/session.h"
#include "app/ui/main_song_list.h"
#include "app/ui/performance_parts.h"
#include "app/ui/song_navigation.h"
#include "app/ui/tform2.h"
#include "app/ui/window_set.h"
#include "bank/bank_analyzer.h"
#include "bank/registration_sequence.h"
#include "foundation/app_context.h"
#include "foundation/ui/window_places.h"
#include "perform/perform_song.h"
#include "perform/song_table_rows.h"
#include "platform/paths/file_names.h"
#include "playlist/ui/tform4.h"
#include "songdb/song_tables.h"
#include "songdb/ui/song_database_service.h"
#include "songdb/ui/song_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace brenkolt::app::ui {

MainDisplayViews::MainDisplayViews(foundation::AppContext& context, WindowSet& windows, PerformanceParts& parts,
                                   foundation::PerformanceLink& performance)
    : m_context(context), m_windows(windows), m_parts(parts), m_performance(performance)
{
}

// --- Display mode ---

QRect MainDisplayViews::mainWindowBounds() const
{
    return foundation::ui::bounds(m_windows.Form2);
}

int MainDisplayViews::mainTimeSignatureChoice() const
{
    // 0 stands in for a missing window, but an existing combo box with nothing selected gives -1,
    // so callers can meet both.
    return m_windows.Form2 ? m_windows.Form2->comboBox3()->currentIndex() : 0;
}

bool MainDisplayViews::scriptControl() const
{
    return m_windows.Form2 && m_windows.Form2->checkBox12()->isChecked();
}

void MainDisplayViews::setScriptControl(bool checked)
{
    // Qt emits the toggled signal only if the state really changes, so repeating the same value
    // triggers nothing.
    if (m_windows.Form2)
        m_windows.Form2->checkBox12()->setChecked(checked);
}

void MainDisplayViews::showConnectionStatus(const QString& text)
{
    if (m_windows.Form2)
        m_windows.Form2->showConnectionState(text);
}

bool MainDisplayViews::callPagesActive() const
{
    // The flag lives in the song grid, where setCallPagesActive writes it. Without a grid a write
    // is dropped and this reads false.
    return m_windows.Form2 && m_windows.Form2->songGrid() && m_windows.Form2->songGrid()->CallPagesActive;
}

QString MainDisplayViews::currentBankFilePath() const
{
    // The bank of the song script, in the current record's folder of
    // Setup's bank folder.
    QString subDir;
    // Only open song rows are asked for a folder; otherwise subDir stays empty and adds no folder
    // of its own to the path.
    if (m_parts.songRows && m_parts.songRows->isOpen())
        subDir = m_parts.songRows->realSubDir();
    const QString path = songdb::joinPath(m_context.settings.setup.bankFolder, subDir, m_parts.performance.SongScriptName);
    const QString found = platform::resolveCaseInsensitive(path);
    // With no match on disk the path goes back as built, so a non-empty result doesn't prove that
    // the file exists.
    return found.isEmpty() ? path : found;
}

void MainDisplayViews::showRegistrationSequence(const QString& Path)
{
    // Replaces the whole sequence held in the analyser's state; nothing of the previous one is
    // merged in.
    m_windows.session().analyzer().state().sequence = bank::ShowRegistrationSequence(Path);
}

// --- Leaving display mode ---

bool MainDisplayViews::mainWindowShown() const
{
    return foundation::ui::shown(m_windows.Form2);
}

void MainDisplayViews::showMainWindow()
{
    if (m_windows.Form2)
        m_windows.Form2->show();
}

void MainDisplayViews::hideMainWindow()
{
    if (m_windows.Form2)
        m_windows.Form2->hide();
}

void MainDisplayViews::keepMainWindowOnTop(bool onTop)
{
    foundation::ui::setStayOnTop(m_windows.Form2, onTop);
}

void MainDisplayViews::setMainTimeSignatureChoice(int index)
{
    if (m_windows.Form2)
        m_windows.Form2->comboBox3()->setCurrentIndex(index);
}

bool MainDisplayViews::connectionShown() const
{
    return m_windows.Form2 && m_windows.Form2->checkBox11()->isChecked();
}

QString MainDisplayViews::jumpText() const
{
    // An empty result means either a blank field or no main window.
    return m_windows.Form2 ? m_windows.Form2->edit4()->text() : QString();
}

void MainDisplayViews::goToSongNumber(const QString& SongNumber)
{
    if (m_windows.Form2)
        m_windows.Form2->songList().service().GoToSongNumber(SongNumber);
}

void MainDisplayViews::setNextSongEnabled(bool enabled)
{
    if (m_windows.Form2)
        m_windows.Form2->bitBtn5()->setEnabled(enabled);
}

void MainDisplayViews::nextSong()
{
    // Depends on the performer alone, so it works without a main window too.
    if (m_parts.performer)
        m_parts.performer->performNextSong();
}

void MainDisplayViews::setNextSongButtonTall(bool tall)
{
    if (m_windows.Form2)
        m_windows.Form2->setNextSongButtonTall(tall);
}

bool MainDisplayViews::displayButtonShown() const
{
    // isVisibleTo leaves the window's own visibility out: after hideMainWindow the button still
    // counts as shown, where isVisible would say false. Only hiding the button, or a parent
    // between it and the window, changes the answer.
    return m_windows.Form2 && m_windows.Form2->bitBtn4()->isVisibleTo(m_windows.Form2);
}

void MainDisplayViews::hideDisplayButton()
{
    if (m_windows.Form2)
        m_windows.Form2->bitBtn4()->hide();
}

void MainDisplayViews::openMusicFinder()
{
    if (m_windows.Form2)
        m_windows.Form2->Button10Click();
}

void MainDisplayViews::enableSongNavigation(bool enabled)
{
    // Without the main window the playlist window's button is left as it was too, even if Form4
    // exists.
    if (!m_windows.Form2)
        return;
    ui::EnableSongNavigation(enabled, m_performance, m_windows.Form2->bitBtn5(),
                             m_windows.Form4 ? m_windows.Form4->BitBtn3 : nullptr);
}

void MainDisplayViews::setCallPagesActive(bool active)
{
    if (m_windows.Form2 && m_windows.Form2->songGrid())
        m_windows.Form2->songGrid()->CallPagesActive = active;
}

} // namespace brenkolt::app::ui
