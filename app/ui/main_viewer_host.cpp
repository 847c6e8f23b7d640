// The program's side of the viewer routines.

#include "app/ui/main_viewer_host.h"

#include "foundation/ui/window_places.h"

#include "foundation/message_service.h"
#include "script/ui/shortcut_bar_views.h"
#include "app/session.h"
#include "app/ui/performance_parts.h"
#include "app/ui/stage_stacking.h"
#include "app/ui/tform2.h"
#include "app/ui/window_set.h"
#include "perform/display_exits.h"
#include "perform/display_mode.h"
#include "perform/main_timers.h"
#include "perform/performance_state.h"
#include "musicfinder/ui/tform6.h"
#include "playlist/ui/tform18.h"
#include "playlist/ui/tform4.h"
#include "script/ui/tform16.h"
#include "script/ui/tform17.h"

#include <QApplication>
#include <QPushButton>

namespace brenkolt::app::ui {

// The performance is not known yet: m_parts starts null and is set through setPerformance().
MainViewerHost::MainViewerHost(WindowSet& windows, foundation::MessageService& messages, foundation::PerformanceLink& performance)
    : m_windows(windows), m_messages(messages), m_performance(performance)
{
}

bool MainViewerHost::DisplayModeActive() const
{
    // Two conditions in one answer: without a wired performance the result is false, the same as
    // display mode being off.
    return m_parts && m_parts->display.DisplayModeActive;
}

bool MainViewerHost::MouseHookInstalled() const
{
    return m_parts && m_parts->display.MouseHookInstalled;
}

bool MainViewerHost::MouseModeOn() const
{
    return m_parts && m_parts->display.MouseModeOn;
}

void MainViewerHost::RemoveDisplayHooks()
{
    // The parts can exist while displayMode is still null, so both are tested.
    if (m_parts && m_parts->displayMode)
        m_parts->displayMode->RemoveDisplayHooks();
}

void MainViewerHost::ClearPerformedSongKey()
{
    if (m_parts)
        m_parts->performance.PerformedSongKey.clear();
}

// The one flag here that answers true without a performance, so that leaving a viewer then brings
// the main window back.
bool MainViewerHost::ShowMainWindowOnExit() const
{
    // Without a performance there is no display mode that could keep it hidden.
    return !m_parts || m_parts->display.ShowMainWindowOnExit;
}

void MainViewerHost::HideShortcutEditMode()
{
    if (m_parts && m_parts->shortcutBarViews)
        m_parts->shortcutBarViews->closeEditMode();
}

void MainViewerHost::ClearShortcutBarFirstActivate()
{
    // The flag belongs to the shortcut bar's window, not to the performance, so it is cleared even
    // when no performance is wired.
    if (m_windows.Form17)
        m_windows.Form17->ShortcutBarFirstActivate = false;
}

void MainViewerHost::runDisplayRequest()
{
    if (m_parts && m_parts->timers)
        m_parts->timers->actOnViewerRequest();
}

void MainViewerHost::ClearViewerRunning()
{
    // This flag is held by the session, so it is cleared whether or not m_parts is set.
    m_windows.session().performance().WordViewerRunning = false;
}

bool MainViewerHost::ViewerActivationBlocked() const
{
    // The order of the tests matters: each pointer is checked before the next one is reached
    // through it. Without a performance, editing counts as closed and the windows below alone
    // decide.
    const bool shortcutEditing = m_parts && m_parts->shortcutBarViews && m_parts->shortcutBarViews->editModeOpen();
    // A note or question over the score keeps the keys until it is answered.
    return shortcutEditing || foundation::ui::shown(m_windows.Form6) || foundation::ui::shown(m_windows.Form18)
        || foundation::ui::shown(m_windows.Form16) || QApplication::activeModalWidget();
}

bool MainViewerHost::ShortcutBarVisible() const
{
    // Goes through Form17's own shown(), where the other windows here are tested with the shared
    // helper.
    return m_windows.Form17 && m_windows.Form17->shown();
}

void MainViewerHost::HideShortcutBar()
{
    if (m_windows.Form17)
        m_windows.Form17->hide();
}

bool MainViewerHost::PlaylistVisible() const
{
    return foundation::ui::shown(m_windows.Form4);
}

void MainViewerHost::SetPlaylistStayOnTop()
{
    if (m_windows.Form4)
        m_windows.Form4->setStayOnTop(true);
}

void MainViewerHost::ShowMainWindow()
{
    if (m_windows.Form2)
        m_windows.Form2->show();
}

// Exactly one of the two ways runs. With the exits wired they handle the whole end of display
// mode; otherwise the stage stacking is told directly, so the windows are still laid out without a
// performance.
void MainViewerHost::LayWindowsAfterDisplayMode()
{
    // The viewers' way out meets the one end of display mode the others meet.
    if (m_parts && m_parts->exits)
        m_parts->exits->DisplayModeLeft();
    else
        m_windows.stageStacking().displayModeLeft();
}

void MainViewerHost::RepaintMainWindow()
{
    // Queues a repaint for the event loop; nothing is drawn before this returns.
    if (m_windows.Form2)
        m_windows.Form2->update();
}

void MainViewerHost::HideDisplayButton()
{
    // The button pointer is tested as well as the window, so a main window without this button is
    // accepted.
    if (m_windows.Form2 && m_windows.Form2->bitBtn4())
        m_windows.Form2->bitBtn4()->hide();
}

void MainViewerHost::ShowTimedNote(const foundation::UserMessage& message, int ms)
{
    // Form2 is the note's owner and may be null; MessageWindows puts a note whose owner is missing
    // or hidden over its main window, if it has one.
    m_messages.show(m_windows.Form2, message, ms);
}

void MainPerformanceLink::SetInputStopped(bool stopped)
{
    // A request that arrives before display mode is wired is dropped, not remembered, so it has to
    // be made again afterwards.
    if (m_parts && m_parts->displayMode)
        m_parts->displayMode->SetInputStopped(stopped);
}

void MainPerformanceLink::RestoreFormsAfterDisplay()
{
    // Unlike LayWindowsAfterDisplayMode() this has no second way: without the exits no window is
    // restored.
    if (m_parts && m_parts->exits)
        m_parts->exits->RestoreFormsAfterDisplay();
}

} // namespace brenkolt::app::ui
