/*
 * Carries out what the Music Finder window asks of the rest of the program by passing each request
 * to the window set, the performance parts or the settings. Windows and parts may be missing, so
 * the methods test their pointers at the time of the call and then do nothing or give a neutral
 * answer. Leaving the finder goes through the hand-over object when there is one, and otherwise
 * falls back to showing the main window. Nothing here is owned: the context, the window set, the
 * parts and the playback state must outlive the host.
 */
#include "app/ui/main_music_finder_host.h"

#include "app/ui/colour_apply.h"
#include "app/ui/performance_parts.h"
#include "app/ui/program_views.h"
#include "app/ui/rescale_control_tree.h"
#include "app/ui/stage_stacking.h"
#include "app/ui/tform1.h"
#include "app/ui/tform2.h"
#include "app/ui/window_set.h"
#include "foundation/app_context.h"
#include "foundation/message_service.h"
#include "foundation/ui/hint_display.h"
#include "foundation/ui/window_places.h"
#include "perform/media_player.h"
#include "playlist/ui/tform4.h"
#include "perform/display_mode.h"
#include "perform/music_finder_hand_over.h"
#include "script/ui/tform17.h"

#include <QPushButton>
#include <QListWidget>

namespace brenkolt::app::ui {

MainMusicFinderHost::MainMusicFinderHost(foundation::AppContext& context, WindowSet& windows,
                                         PerformanceParts& parts, const perform::PlaybackState* playback)
    : m_context(context), m_windows(windows), m_parts(parts), m_playback(playback)
{
}

void MainMusicFinderHost::showMainWindow()
{
    if (m_windows.Form2)
        m_windows.Form2->show();
}

void MainMusicFinderHost::hideMainWindow()
{
    if (m_windows.Form2)
        m_windows.Form2->hide();
}

void MainMusicFinderHost::bringMainWindowToFront()
{
    if (!m_windows.Form2)
        return;
    // Showing comes first, since raising and activating have no visible effect on a hidden window.
    m_windows.Form2->show();
    m_windows.Form2->raise();
    m_windows.Form2->activateWindow();
}

bool MainMusicFinderHost::displayButtonShown() const
{
    // isVisible is also false while a parent is hidden, so a hidden main window means the button
    // does not count as shown.
    return m_windows.Form2 && m_windows.Form2->bitBtn4() && m_windows.Form2->bitBtn4()->isVisible();
}

void MainMusicFinderHost::showShortcutBar()
{
    if (m_windows.Form17)
        m_windows.Form17->show();
}

void MainMusicFinderHost::returnToDisplayMode()
{
    if (m_parts.program)
        m_parts.program->HideFormsAndHookInput();
}

void MainMusicFinderHost::exitToDisplayMode(bool mainWindowWanted)
{
    // The hand-over receives the wish even when it is false, because leaving the finder is its job
    // either way. Without it only a wanted main window is shown.
    if (m_parts.handOver)
        m_parts.handOver->ExitMusicFinder(mainWindowWanted);
    else if (mainWindowWanted)
        showMainWindow();
}

bool MainMusicFinderHost::pointerOutsideWindow() const
{
    // With no hand-over the pointer counts as outside.
    return !m_parts.handOver || m_parts.handOver->IsCursorOutsideMusicFinder();
}

void MainMusicFinderHost::parkPointerAtShortcutBar()
{
    if (!m_parts.displayMode || !m_parts.program)
        return;
    int x = 0;
    int y = 0;
    // x and y are filled in by the call; x doubles as the sign that there is no bar.
    m_parts.displayMode->GetShortcutBarPosition(x, y);
    // A hidden bar has no parking place: the pointer stays where it is.
    if (x != perform::kNoBarPosition)
        m_parts.program->MoveMouseTo(x, y);
}

QString MainMusicFinderHost::gridHint() const
{
    return m_windows.Form2 ? m_windows.Form2->MusicFinderGridHint : QString();
}

void MainMusicFinderHost::emptyMainSongList()
{
    // The list is found by its object name, so renaming "ListBox1" in the main window would
    // silently turn this into nothing.
    if (m_windows.Form2)
        if (auto* songs = m_windows.Form2->findChild<QListWidget*>(QStringLiteral("ListBox1")))
            songs->clear();
}

void MainMusicFinderHost::showHints(bool show)
{
    m_windows.hintDisplay().setOn(show);
}

void MainMusicFinderHost::showTimedNoteOnMainWindow(const QString& text, int ms)
{
    const foundation::ColourScheme& colours = m_context.settings.colours;
    m_context.messages.ShowTimedNote(m_windows.Form2, text, colours.ColorInfoBackgr, foundation::kColourBlack, ms);
}

void MainMusicFinderHost::dressWindow(QWidget* window)
{
    if (!window)
        return;
    RescaleControlTree(window, 96);
    m_context.settings.colours.ColorSchemeDirty = true;
    ColourWindows windows = m_windows.colourWindows();
    // Slot 6 is filled with the window given here, and the same number is passed to
    // ApplyColorScheme below; the two must stay equal.
    windows[6] = window;
    ApplyColorScheme(6, windows, m_context.settings.colours);
}

bool MainMusicFinderHost::anotherToolHasTheFront() const
{
    // A null playback state means no external player is known, so the answer then rests on Setup
    // and the opened tools.
    const bool playerRuns = m_playback && m_playback->ExternalPlayerRunning;
    return playerRuns || (m_windows.Form1 && m_windows.Form1->isVisible())
           || m_windows.stageStacking().toolOpenedShows();
}

QRect MainMusicFinderHost::shownPlaylistBounds() const
{
    // A hidden playlist is treated like a missing one: both give an empty rectangle, which the
    // caller can tell by isNull.
    if (!m_windows.Form4 || !m_windows.Form4->isVisible())
        return {};
    return foundation::ui::bounds(m_windows.Form4);
}

void MainMusicFinderHost::movePlaylistTo(const QPoint& topLeft)
{
    playlist::ui::TForm4* playlist = m_windows.Form4;
    if (!playlist)
        return;
    playlist->move(topLeft);
    // The playlist gives up staying on top once it has been moved, so it no longer has to cover
    // the other windows.
    playlist->setStayOnTop(false);
}

} // namespace brenkolt::app::ui
