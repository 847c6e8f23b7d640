/*
 * Carries out the song list's and the song stepping's view calls on the main window's own
 * controls. Nothing from the window is kept between calls: Form2 is looked up in the WindowSet
 * each time, and code that uses one of its controls checks it first, so a call made without the
 * window changes nothing there. Song rows, the current song number and the bass flags come from
 * elsewhere: the performance's parts, the settings and the session's analyser.
 */
#include "app/ui/main_song_list_views.h"

#include "app/session.h"
#include "app/ui/main_song_list.h"
#include "app/ui/performance_parts.h"
#include "app/ui/song_navigation.h"
#include "app/ui/tform2.h"
#include "app/ui/window_set.h"
#include "bank/bank_analyzer.h"
#include "foundation/app_context.h"
#include "foundation/ui/window_places.h"
#include "perform/song_table_rows.h"
#include "playlist/ui/tform4.h"
#include "songdb/ui/song_filter_handlers.h"
#include "songdb/ui/song_grid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

namespace brenkolt::app::ui {

// Only stores the references, so the context, the window set, the parts and the link must all
// outlive this object.
MainSongListViews::MainSongListViews(foundation::AppContext& context, WindowSet& windows, PerformanceParts& parts,
                                     foundation::PerformanceLink& performance)
    : m_context(context), m_windows(windows), m_parts(parts), m_performance(performance)
{
}

// Defined here because the header only forward-declares SongTableRows, and destroying the
// unique_ptr to it needs the complete type.
MainSongListViews::~MainSongListViews() = default;

QPushButton* MainSongListViews::toggle(int which) const
{
    // Looked up on each call, so a null result means there is no main window at that moment, and
    // both callers test for it.
    TForm2* m = m_windows.Form2;
    if (!m)
        return nullptr;
    // Any value other than kNewRegistToggle selects the second box; there is no range check on
    // which.
    return which == perform::kNewRegistToggle ? m->toggleBox1() : m->toggleBox2();
}

// --- The song list ---

perform::SongRows& MainSongListViews::songRows()
{
    // The performance's rows come first whenever they are set. As this is decided on each call, a
    // caller that keeps the returned reference would not follow a later change of
    // m_parts.songRows.
    if (m_parts.songRows)
        return *m_parts.songRows;
    // Made on the first call that finds no shared rows, then reused, so repeated calls in that
    // state work on the same object.
    if (!m_ownRows)
        m_ownRows = std::make_unique<perform::SongTableRows>(m_windows.session().songDatabase());
    return *m_ownRows;
}

bool MainSongListViews::tagSearchShown() const
{
    // isVisibleTo() leaves the window's own visibility out: the group box still counts as shown
    // while the main window itself is hidden.
    return m_windows.Form2 && m_windows.Form2->groupBox13()->isVisibleTo(m_windows.Form2);
}

bool MainSongListViews::songNameEditOpen() const
{
    return m_windows.Form2 && m_windows.Form2->edit3()->isVisibleTo(m_windows.Form2);
}

void MainSongListViews::setGridEnabled(bool enabled)
{
    if (TForm2* main = m_windows.Form2)
        main->dbGrid1()->setEnabled(enabled);
}

void MainSongListViews::repaintSongList()
{
    // A table view paints its cells on the viewport, so that is the widget to update. update()
    // only queues the repaint, and several calls before the next paint merge into one.
    if (TForm2* main = m_windows.Form2)
        main->dbGrid1()->viewport()->update();
}

QString MainSongListViews::jumpFolderSelection() const
{
    const TForm2* main = m_windows.Form2;
    // The index is -1 while no entry is selected, and the result is then an empty string.
    if (!main || main->comboBox2()->currentIndex() < 0)
        return {};
    return main->comboBox2()->itemText(main->comboBox2()->currentIndex());
}

QString MainSongListViews::jumpFolderText() const
{
    return m_windows.Form2 ? m_windows.Form2->jumpFolderText() : QString();
}

void MainSongListViews::resetJumpFolder()
{
    if (TForm2* main = m_windows.Form2)
        main->resetJumpFolder();
}

perform::ToggleState MainSongListViews::rowToggle(int which) const
{
    const QPushButton* box = toggle(which);
    if (!box)
        return {};
    // The three values match what setRowToggle() writes, so a state read here can be put back
    // later. Without the window a default ToggleState is returned.
    return {box->text(), box->isChecked(), box->isEnabled()};
}

void MainSongListViews::setRowToggle(int which, const perform::ToggleState& state)
{
    QPushButton* box = toggle(which);
    if (!box)
        return;
    // Ticked first: the change handler runs and sets the filter part; the
    // caption it gives is then replaced by the one asked for.
    box->setChecked(state.checked);
    // Qt emits toggled only when the tick really changes, but the caption is written in either
    // case.
    box->setText(state.caption);
    box->setEnabled(state.enabled);
}

void MainSongListViews::setNamePattern(const QString& text)
{
    if (TForm2* main = m_windows.Form2)
        main->edit1()->setText(text);
}

void MainSongListViews::showSearchFolderText(const QString& text)
{
    if (TForm2* main = m_windows.Form2)
        main->edit2()->setText(text);
}

void MainSongListViews::showJumpSongNumber(const QString& text)
{
    if (TForm2* main = m_windows.Form2)
        main->edit4()->setText(text);
}

void MainSongListViews::BuildBankFilterText()
{
    if (TForm2* main = m_windows.Form2)
        main->songList().filterHandlers().BuildBankFilterText();
}

void MainSongListViews::setCurrentSongNo(const QString& number)
{
    // Longer numbers are cut to their first kCurrentSongNoMaxLength characters and shorter ones
    // are kept whole. The value goes to the settings, so this works without a main window too.
    m_context.settings.CurrentSongNo = number.left(foundation::kCurrentSongNoMaxLength);
}

bool MainSongListViews::LinkListSelected() const
{
    const TForm2* main = m_windows.Form2;
    return main && main->LinkListSelected;
}

bool MainSongListViews::ShownMemoryBassFlag() const
{
    const TForm2* main = m_windows.Form2;
    // Memory numbers run from 1 to kMaxMemories inclusive. The test must come before the cast
    // below: 0 means no lookup, and a negative number turned into size_t would become a huge
    // index.
    if (!main || main->ShownMemoryNo < 1 || main->ShownMemoryNo > bank::kMaxMemories)
        return false;
    // The memory number is used as the index without subtracting one: memory 1 reads element 1,
    // and element 0 is not read here.
    return m_windows.session().analyzer().state().MemoryBassFlags[0][size_t(main->ShownMemoryNo)] == 1;
}

bool MainSongListViews::blinkFieldVisible(perform::BlinkField field) const
{
    const TForm2* main = m_windows.Form2;
    // The enum's numeric value is passed on as the zone number, so reordering BlinkField changes
    // which zone is asked about. toggleBlinkColour() relies on the same numbering.
    return main && main->splitZoneShown(int(field));
}

void MainSongListViews::toggleBlinkColour(perform::BlinkField field)
{
    if (TForm2* main = m_windows.Form2)
        main->toggleSplitZoneBlink(int(field));
}

// --- Song stepping and the window ---

void MainSongListViews::enablePlaylistOpening()
{
    if (TForm2* main = m_windows.Form2)
        main->button9()->setEnabled(true);
}

void MainSongListViews::setConnectionBarEnabled(bool enabled)
{
    if (TForm2* main = m_windows.Form2)
        main->progressBar2()->setEnabled(enabled);
}

void MainSongListViews::showConnectionState(const QString& text)
{
    if (TForm2* main = m_windows.Form2)
        main->showConnectionState(text);
}

void MainSongListViews::setNextSongEnabled(bool enabled)
{
    if (TForm2* main = m_windows.Form2)
        main->bitBtn5()->setEnabled(enabled);
}

QRect MainSongListViews::nextSongButtonRect() const
{
    // Without the main window a null button is handed to screenRect(), which decides what
    // rectangle that gives.
    return foundation::ui::screenRect(m_windows.Form2 ? m_windows.Form2->bitBtn5() : nullptr);
}

void MainSongListViews::ClearCallPagesActive()
{
    if (TForm2* main = m_windows.Form2)
        main->songGrid()->CallPagesActive = false;
}

void MainSongListViews::EnableSongNavigation(bool enabled)
{
    // The ui:: prefix is needed: inside this member the plain name would find the member itself
    // instead of the free function. The playlist window may be absent, and its button is then
    // passed as null.
    if (TForm2* main = m_windows.Form2)
        ui::EnableSongNavigation(enabled, m_performance, main->bitBtn5(),
                                 m_windows.Form4 ? m_windows.Form4->BitBtn3 : nullptr);
}

bool MainSongListViews::mainWindowVisible() const
{
    return foundation::ui::shown(m_windows.Form2);
}

void MainSongListViews::setMainWindowVisible(bool visible)
{
    if (TForm2* main = m_windows.Form2)
        main->setVisible(visible);
}

void MainSongListViews::bringMainWindowForward()
{
    foundation::ui::bringForward(m_windows.Form2);
}

void MainSongListViews::ShowMainWindowNormal()
{
    // The stay-on-top change comes before show(), because in Qt changing window flags with
    // setWindowFlags() hides the widget, and showing it first could be undone.
    foundation::ui::setStayOnTop(m_windows.Form2, false);
    if (TForm2* main = m_windows.Form2)
        main->show();
}

} // namespace brenkolt::app::ui
