/*
 * Passes what performing, the timers and display mode ask of the program on to whatever carries it
 * out: the message service, the windows, the external viewers or another of the performance's
 * parts. The parts are looked up again on every call, so a request that arrives before its part is
 * built, or without one, does nothing or gets a fallback answer. The pointer shape last asked for
 * is remembered here, because the application's cursor has to be put back exactly once.
 */
#include "app/ui/program_views.h"

#include "app/session.h"
#include "app/ui/main_display_views.h"
#include "app/ui/main_song_list_views.h"
#include "app/ui/performance_parts.h"
#include "app/ui/stage_stacking.h"
#include "app/ui/tform1.h"
#include "app/ui/tform13.h"
#include "app/ui/tform2.h"
#include "app/ui/window_set.h"
#include "bank/ui/tform19.h"
#include "batch/ui/tform10.h"
#include "batch/ui/tform11.h"
#include "batch/ui/tform9.h"
#include "foundation/app_context.h"
#include "foundation/message_service.h"
#include "foundation/ui/window_places.h"
#include "musicfinder/ui/music_finder_views.h"
#include "musicfinder/ui/tform7.h"
#include "musicfinder/ui/tform8.h"
#include "perform/display_exits.h"
#include "perform/display_mode.h"
#include "perform/external_viewers.h"
#include "perform/main_timers.h"
#include "perform/music_finder_hand_over.h"
#include "perform/perform_song.h"
#include "perform/process_test.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/desktop_windows.h"
#include "playlist/ui/playlist_window_views.h"
#include "playlist/ui/tform15.h"
#include "playlist/ui/tform4.h"
#include "script/ui/tform17.h"
#include "sync/ui/tform14.h"
#include "sync/ui/tform3.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QWindow>

#include <initializer_list>

namespace brenkolt::app::ui {

namespace {

constexpr int kNoBarPosition = 99999; // the shortcut bar is not shown

using foundation::ui::shown;

// Default leaves the switch and gets the arrow, as would a value not listed. setPointerShape never
// asks for Default here, since it restores the cursor instead.
Qt::CursorShape cursorOf(perform::PointerShape shape)
{
    switch (shape) {
    case perform::PointerShape::None:
        return Qt::BlankCursor;
    case perform::PointerShape::Hand:
        return Qt::PointingHandCursor;
    case perform::PointerShape::Default:
        break;
    }
    return Qt::ArrowCursor;
}

} // namespace

// Nothing is read from the parts yet, so they may still be empty at this point.
ProgramViews::ProgramViews(foundation::AppContext& context, WindowSet& windows, PerformanceParts& parts,
                           perform::ExternalViewers& viewers, platform::DesktopWindows& desktopWindows)
    : m_context(context), m_windows(windows), m_parts(parts), m_viewers(viewers), m_desktopWindows(desktopWindows)
{
}

ProgramViews::~ProgramViews()
{
    // Qt keeps override cursors on an application-wide stack. A remembered shape other than
    // Default means one entry of ours is still on it, and without this the hidden or hand pointer
    // would outlast the views. Unset or Default means there is nothing to take off.
    if (m_pointerShape && *m_pointerShape != perform::PointerShape::Default)
        QGuiApplication::restoreOverrideCursor();
}

// --- Performing: messages, tools, requests ---

void ProgramViews::ShowMessage(const foundation::UserMessage& message, perform::SongSourceWindow over)
{
    QWidget* owner = m_windows.Form2;
    // A message meant to appear over the Playlist falls back to the main window when there is no
    // Playlist window.
    if (over == perform::SongSourceWindow::Playlist && m_windows.Form4)
        owner = m_windows.Form4;
    m_context.messages.show(owner, message);
}

void ProgramViews::ShowTimedNote(const foundation::UserMessage& message, int ms, bool quiet)
{
    foundation::MessageService& messages = m_context.messages;
    // The two calls below take finished text, so the message is turned into text first. The
    // background colour is read from the settings at each call, so a changed setting counts from
    // the next note on.
    const QString text = messages.messageText(message);
    const quint32 back = m_context.settings.colours.ColorInfoBackgr;
    if (quiet)
        messages.ShowTimedNoteQuiet(m_windows.Form2, text, back, foundation::kColourBlack, ms);
    else
        messages.ShowTimedNote(m_windows.Form2, text, back, foundation::kColourBlack, ms);
}

bool ProgramViews::SyncOrCreateActive() const
{
    // Either sign is enough: the window being shown, or the run state's flag while the window is
    // not.
    return shown(m_windows.Form3) || m_windows.session().toolRunState().SyncOrCreateActive;
}

bool ProgramViews::ToolWindowVisible() const
{
    // The setup window, Form1, is left out because SetupWindowVisible answers for it. The main
    // window, the Playlist and the shortcut bar don't count as tools either.
    const WindowSet& w = m_windows;
    for (const QWidget* tool : std::initializer_list<const QWidget*>{
             w.Form11, w.Form10, w.Form13, w.Form14, w.Form15, w.Form19, w.Form3, w.Form7, w.Form8, w.Form9}) {
        if (shown(tool))
            return true;
    }
    return false;
}

bool ProgramViews::SetupWindowVisible() const
{
    return shown(m_windows.Form1);
}

void ProgramViews::runDisplayRequest()
{
    if (m_parts.timers)
        m_parts.timers->actOnViewerRequest();
}

void ProgramViews::holdInputPauseEnd()
{
    // Both scheduleInputPauseEnd and scheduleInputResume start their pause on this same timers
    // object.
    if (m_parts.timers)
        m_parts.timers->cancelInputPause();
}

// The pause is always InputPauseMs; the timers own the interval.
void ProgramViews::scheduleInputPauseEnd(int)
{
    if (m_parts.timers)
        m_parts.timers->startInputPause();
}

bool ProgramViews::IsProcessRunning(const QString& ExeName)
{
    // The qualification matters: a bare IsProcessRunning would find this member first and call
    // itself without end.
    return perform::IsProcessRunning(ExeName);
}

// --- Performing: display mode, the pointer and the monitors ---

void ProgramViews::InstallDisplayHooks()
{
    if (m_parts.displayMode)
        m_parts.displayMode->InstallDisplayHooks();
}

void ProgramViews::RemoveDisplayHooks()
{
    if (m_parts.displayMode)
        m_parts.displayMode->RemoveDisplayHooks();
}

void ProgramViews::PerformanceStartEnded()
{
    if (m_parts.displayMode)
        m_parts.displayMode->PerformanceStartEnded();
}

void ProgramViews::GetShortcutBarPosition(int& X, int& Y)
{
    if (m_parts.displayMode) {
        m_parts.displayMode->GetShortcutBarPosition(X, Y);
        return;
    }
    // Without display mode both outputs are still written, so the caller never reads unset
    // coordinates.
    X = kNoBarPosition;
    Y = 0;
}

void ProgramViews::MoveMouseTo(int X, int Y)
{
    if (m_parts.timers)
        m_parts.timers->MoveMouseTo(X, Y);
}

int ProgramViews::ForegroundMonitor()
{
    const platform::DesktopWindows::WindowId window = m_desktopWindows.foregroundWindow();
    if (!window)
        return 0;
    // The window's centre decides, not its left edge. A window 600 wide at x = 1800 has its centre
    // at 2099, so beside a first monitor 1920 wide it counts as being on the second. With no
    // foreground window the answer is 0.
    return foundation::ui::monitorOfPoint(m_context.MonitorRects, m_desktopWindows.windowRect(window).center());
}

foundation::MonitorRect ProgramViews::monitorBounds(int monitor) const
{
    const foundation::MonitorRectTable& monitors = m_context.MonitorRects;
    // The range is checked while the number is still signed, as -1 cast to size_t would become a
    // huge index. With two monitors, 0 and 1 are valid, and -1 or 2 give a default rectangle.
    if (monitor < 0 || monitor >= int(monitors.size()))
        return {};
    return monitors[size_t(monitor)];
}

// --- The timers: messages, the busy guard and the pointer ---

bool ProgramViews::MessageWindowOpen() const
{
    return m_context.messages.MessageDialogForm();
}

void ProgramViews::ShowTimedNote(const foundation::UserMessage& message, int ms)
{
    m_context.messages.show(m_windows.Form2, message, ms);
}

void ProgramViews::ShowAlert(const foundation::UserMessage& message)
{
    m_context.messages.show(m_windows.Form2, message);
}

QString ProgramViews::ActiveFunctionName() const
{
    return m_windows.Form2 ? m_windows.Form2->ActiveFunctionName : QString();
}

// Called on every Timer3 tick: the cursor is only touched when it changes.
void ProgramViews::setPointerShape(perform::PointerShape shape)
{
    // A shape never set counts as Default, so a first request for Default touches nothing. At most
    // one override is on the stack: from Default to Hand pushes it, Hand to None replaces it, None
    // to Default pops it. Pushing on each change instead would leave entries that a single restore
    // could not clear.
    const perform::PointerShape was = m_pointerShape.value_or(perform::PointerShape::Default);
    m_pointerShape = shape;
    if (shape == was)
        return;
    if (shape == perform::PointerShape::Default)
        QGuiApplication::restoreOverrideCursor();
    else if (was == perform::PointerShape::Default)
        QGuiApplication::setOverrideCursor(QCursor(cursorOf(shape)));
    else
        QGuiApplication::changeOverrideCursor(QCursor(cursorOf(shape)));
}

// --- The timers: performing, display mode and the viewers ---

void ProgramViews::PerformSong(const QString& Bank, const QString& NR, const QString& SubDir, const QString& Mem,
                               const QString& PDF, const QString& TXT, QChar Mode)
{
    if (m_parts.performer)
        m_parts.performer->PerformSong(Bank, NR, SubDir, Mem, PDF, TXT, Mode);
}

void ProgramViews::playNextSong()
{
    // The same performer call as the main window's "Next song" button makes.
    if (m_parts.performer)
        m_parts.performer->performNextSong();
}

void ProgramViews::StopDisplayHooks()
{
    if (m_parts.displayMode)
        m_parts.displayMode->StopDisplayHooks();
}

void ProgramViews::LeaveDisplayMode(bool Restore)
{
    if (m_parts.exits)
        m_parts.exits->LeaveDisplayMode(Restore);
}

void ProgramViews::NextSongFromDisplay()
{
    if (m_parts.exits)
        m_parts.exits->NextSongFromDisplay();
}

void ProgramViews::TurnViewerPage()
{
    m_viewers.TurnViewerPage();
}

void ProgramViews::ActivateWindowByTitle(const QString& title)
{
    m_viewers.ActivateWindowByTitle(title);
}

void ProgramViews::preferScoreWindow()
{
    m_viewers.preferScoreWindow();
}

// The Music Finder gives the viewer back.
void ProgramViews::HideFormsAndHookInput()
{
    if (m_parts.handOver)
        m_parts.handOver->HideFormsAndHookInput();
}

// --- Display mode ---

void ProgramViews::runViewerRequests()
{
    if (m_parts.timers)
        m_parts.timers->actOnViewerRequest();
}

bool ProgramViews::viewerWindowCame()
{
    // The search comes first, because the handle tested next is read from the viewers' state.
    m_viewers.FindViewerWindow();
    return m_viewers.state().ViewerWindowHandle != 0;
}

// Tells whether a window system id belongs to one of the program's own windows that handles keys.
// The first window with that id decides; 0 or a foreign id gives false.
bool ProgramViews::programWindowTakesKeys(quint64 window) const
{
    if (window == 0)
        return false;
    for (QWidget* own : QApplication::topLevelWidgets()) {
        // A window never made on the screen has no id yet; asking would make one.
        const QWindow* handle = own->windowHandle();
        if (!handle || !handle->handle() || quint64(handle->winId()) != window)
            continue;
        // The stage's beat display and shortcut bar have no keys of their own.
        return own->objectName() != QLatin1String("BeatDisplayForm") && own != m_windows.Form17;
    }
    return false;
}

void ProgramViews::layWindowsAfterDisplayMode()
{
    m_windows.stageStacking().displayModeLeft();
}

void ProgramViews::scheduleInputResume(int)
{
    // Timer4 always runs the input pause's length.
    if (m_parts.timers)
        m_parts.timers->startInputPause();
}

void ProgramViews::movePointerTo(int X, int Y)
{
    // Unlike MoveMouseTo, this still moves the pointer when there are no timers, by going straight
    // to the desktop.
    if (m_parts.timers)
        m_parts.timers->MoveMouseTo(X, Y);
    else
        m_context.desktop.setPointerPos(QPoint(X, Y));
}

void ProgramViews::showTimedNote(const foundation::UserMessage& message, int ms)
{
    m_context.messages.show(m_windows.Form2, message, ms);
}

} // namespace brenkolt::app::ui
