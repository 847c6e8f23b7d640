// Leaving display mode and putting the windows back.

#include "perform/display_exits.h"
#include "foundation/event_pump.h"

#include "foundation/performance_link.h"
#include "foundation/settings.h"
#include "midi/midi_input_gates.h"
#include "perform/display_exit_host.h"
#include "perform/display_mode.h"
#include "perform/display_mode_state.h"
#include "perform/external_viewers.h"
#include "perform/main_timers_host.h"
#include "perform/performance_state.h"
#include "midi/received_registration.h"
#include "platform/clock/clock.h"
#include "songdb/song_filter.h"

#include <cmath>
#include <limits>

namespace brenkolt::perform {

namespace {

constexpr int kNoScriptBeatSize = 9999;
constexpr int kNoTargetBeat = -1;
constexpr int kTimeSignatureAuto = 0;
constexpr int kMiddleButtonPauseMs = 200;
constexpr int kInputPauseMs = 500;
constexpr int kRecordStopNoteMs = 2000;
constexpr int kOverlayDivisor = 42;

bool monitorExists(const foundation::MonitorRect& r)
{
    return r.Right > r.Left && r.Bottom > r.Top;
}

// Squared distance from the rectangle's centre to the monitor.
qint64 distanceTo(const foundation::MonitorRect& m, const QPoint& p)
{
    const qint64 dx = p.x() < m.Left ? m.Left - p.x() : (p.x() >= m.Right ? p.x() - m.Right + 1 : 0);
    const qint64 dy = p.y() < m.Top ? m.Top - p.y() : (p.y() >= m.Bottom ? p.y() - m.Bottom + 1 : 0);
    return dx * dx + dy * dy;
}

} // namespace

int nearestMonitor(const foundation::MonitorRectTable& monitors, const QRect& rect)
{
    if (rect.isNull())
        return 0;
    int best = 0;
    qint64 bestArea = 0;
    for (int i = 0; i < int(monitors.size()); ++i) {
        const foundation::MonitorRect& m = monitors[size_t(i)];
        if (!monitorExists(m))
            continue;
        const QRect overlap = rect.intersected(QRect(QPoint(m.Left, m.Top), QPoint(m.Right - 1, m.Bottom - 1)));
        const qint64 area = overlap.isEmpty() ? 0 : qint64(overlap.width()) * overlap.height();
        if (area > bestArea) {
            bestArea = area;
            best = i;
        }
    }
    if (bestArea > 0)
        return best;
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (int i = 0; i < int(monitors.size()); ++i) {
        const foundation::MonitorRect& m = monitors[size_t(i)];
        if (!monitorExists(m))
            continue;
        const qint64 d = distanceTo(m, rect.center());
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

DisplayModeExits::DisplayModeExits(const DisplayExitParts& parts) : m_parts(parts) {}

void DisplayModeExits::clearShortcutSections()
{
    for (int section = 0; section < kShortcutSectionCount; ++section)
        m_parts.views.bar.setSectionText(section, QString());
}

void DisplayModeExits::LeaveDisplayModeByKey()
{
    DisplayModeState& d = m_parts.display;
    const DisplayModeViews& views = m_parts.views;

    views.script.closeOverlayText();
    m_parts.received.ReceivedBankName.clear();
    views.info.closeInfoPanel();
    if (d.MonitorOpenedFromDisplayMode)
        m_parts.displayMode.StartDisplayHooks();

    d.ScriptOnlyDisplayMode = false;
    views.callPages.HideCallPages();
    d.MouseModeOn = false;
    views.script.setScriptBeatSize(kNoScriptBeatSize);
    views.script.keepScriptWindowOnTop(false);
    views.script.setMainWindowSwitchEnabled(false);
    m_parts.texts.SetMonitorStatus(QLatin1Char('A'));

    endThroughViewers();

    d.ShowMainWindowOnExit = false;
    views.mainExit.showMainWindow();
    d.ShowMainWindowOnExit = true;
    showWindowsShownBefore();
    DisplayModeLeft();
}

void DisplayModeExits::NextSongFromDisplay()
{
    const DisplayModeViews& views = m_parts.views;
    // The script's own page turn must finish first.
    if (views.script.scriptTurningPage())
        return;
    DisplayModeState& d = m_parts.display;
    ViewerState& viewer = m_parts.viewers.state();

    m_parts.performance.InfoFileName.clear();
    views.info.closeInfoPanel();
    d.ShowMainWindowOnExit = true;
    viewer.NextSongRequest = false;
    views.script.clearBankScriptActive();
    d.ScriptOnlyDisplayMode = false;
    views.script.setMainWindowSwitchEnabled(true);
    views.script.hideScriptWindow();
    m_parts.texts.SetMonitorStatus(QLatin1Char('A'));
    views.mainExit.setMainTimeSignatureChoice(kTimeSignatureAuto);
    endThroughViewers();
    d.ShowMainWindowOnExit = false;
    views.playlist.setPlaylistNextEnabled(true);
    if (d.PlaylistWasVisible)
        views.playlist.nextPlaylistSong();
    else
        views.mainExit.nextSong();
    // Past the list's end, or with no next song, display mode stays left.
    if (!d.DisplayModeActive) {
        showWindowsShownBefore();
        DisplayModeLeft();
    }
}

void DisplayModeExits::endThroughViewers()
{
    ViewerState& viewer = m_parts.viewers.state();
    // TurnViewerPage ends display mode and closes the viewers when the requests run.
    viewer.ExitDisplayRequest = true;
    m_parts.views.program.runViewerRequests();
    // A request within the pause after the last one (a page turn, or the
    // request that called N) waits for a call that never comes: display mode
    // would stay half over, its hooks and viewer back in front after the note.
    if (viewer.ExitDisplayRequest)
        m_parts.viewers.TurnViewerPage();
}

void DisplayModeExits::showWindowsShownBefore()
{
    const DisplayModeState& d = m_parts.display;
    const DisplayModeViews& views = m_parts.views;
    if (d.PlaylistWasVisible) {
        views.playlist.showPlaylist();
        views.playlist.setPlaylistNextEnabled(true);
    }
    if (d.MusicFinderWasVisible)
        views.musicFinder.showMusicFinder();
    if (d.MonitorWasVisible)
        views.script.showScriptWindow();
}

void DisplayModeExits::SwitchToMusicFinder()
{
    DisplayModeState& d = m_parts.display;
    const DisplayModeViews& views = m_parts.views;

    views.callPages.HideCallPages();
    d.SavedScriptControl = views.main.scriptControl();
    views.main.setScriptControl(false);

    views.mainExit.setCallPagesActive(false);
    d.MusicFinderFromDisplayMode = true;
    views.bar.setSectionsClickable(true);
    views.bar.hideBar();
    d.WheelNotchCount = 0;

    m_parts.displayMode.RemoveDisplayHooks();

    const bool head = views.script.beatDisplayHead();
    const bool eighths = views.script.beatDisplayEighths();
    views.beat.closeBeatDisplay();
    views.script.setBeatDisplayHead(head);
    views.script.setBeatDisplayEighths(eighths);

    QRect finder = views.musicFinder.musicFinderBounds();
    if (d.MusicFinderSavedLeft == 0) {
        d.MusicFinderSavedLeft = finder.left();
        d.MusicFinderSavedTop = finder.top();
        d.MusicFinderFormWidth = finder.width();
        d.MusicFinderSavedHeight = finder.height();
    }

    const OverlayPosition overlay = overlayPosition(m_parts.viewers.state().ViewerWindowTitle);
    const foundation::MonitorRect& monitor = m_parts.monitors[size_t(overlay.Monitor)];
    finder.moveTo(monitor.CenterX - int(std::trunc(finder.width() * 0.5)),
                  monitor.CenterY - int(std::trunc(finder.height() * 0.5)));
    views.musicFinder.setMusicFinderBounds(finder);

    d.SavedMouseX = finder.left() + int(std::trunc(finder.width() * 0.5));
    d.SavedMouseY = finder.top() + int(std::trunc(finder.height() * 0.5));
    views.program.movePointerTo(d.SavedMouseX, d.SavedMouseY);
    m_parts.pump.runPending();
    d.SingleMouseMoveAttempt = true;
    views.mainExit.openMusicFinder();

    views.musicFinder.setMusicFinderToolsEnabled(false);
    views.musicFinder.bringMusicFinderToFront();

    d.WheelNotchCount = 0;
    d.MusicFinderAutoHide = false;
    d.DisplayModeActive = false;
    ++d.DisplayModeEnds;
}

void DisplayModeExits::LeaveDisplayModeByMouse()
{
    DisplayModeState& d = m_parts.display;
    const DisplayModeViews& views = m_parts.views;
    ViewerState& viewer = m_parts.viewers.state();

    if (views.bar.editModeOpen())
        views.bar.returnToProgrammeControl();

    views.script.closeOverlayText();
    m_parts.clock.sleepMs(kMiddleButtonPauseMs);
    m_parts.performance.InfoFileName.clear();
    views.info.closeInfoPanel();

    d.ShowMainWindowOnExit = true;
    views.script.clearBankScriptActive();
    d.ScriptOnlyDisplayMode = false;
    views.script.setMainWindowSwitchEnabled(true);
    viewer.ViewerWindowHandle = 0;
    views.script.hideScriptWindow();
    m_parts.texts.SetMonitorStatus(QLatin1Char('A'));
    views.mainExit.setMainTimeSignatureChoice(kTimeSignatureAuto);

    views.mainExit.setCallPagesActive(true);
    EndDisplayMode();
    views.callPages.ShowCallPages(false);
    views.callPages.HideCallPages();

    views.script.setScriptBeatSize(kNoScriptBeatSize);
    viewer.ViewerPageNumber = 0;
    views.script.setTargetBeat(kNoTargetBeat);
    views.playlist.setPlaylistNextEnabled(true);

    if (views.script.recording()) {
        views.script.setRecording(false);
        views.program.showTimedNote(foundation::UserMessage{QStringLiteral("2375"), {}, {}, {}, foundation::UserMessage::Kind::TimedNote},
                           kRecordStopNoteMs);
        views.script.saveScriptAs(m_parts.performance.SongScriptName);
        views.script.setScriptSortEnabled(true);
    }

    d.ShowMainWindowOnExit = false;
}

void DisplayModeExits::SideButtonNextTitle()
{
    // During the input pause after a send the keyboard may still be answering;
    // stepping on now would skip the title it reports.
    if (m_parts.gates.MidiInputBlocked())
        return;
    DisplayModeState& d = m_parts.display;
    const DisplayModeViews& views = m_parts.views;

    views.script.closeOverlayText();
    views.mainExit.enableSongNavigation(false);
    m_parts.performance.InfoFileName.clear();
    views.info.closeInfoPanel();
    views.mainExit.setCallPagesActive(true);

    m_parts.songs.DisableControls();
    EndDisplayMode();
    views.callPages.ShowCallPages(false);
    d.NextTitleRequest = true;
    views.program.scheduleInputResume(kInputPauseMs);
    m_parts.received.SongFromInstrument = false;
    if (views.script.scriptWindowShown())
        views.script.markScriptRunStarted();
    if (views.script.recording())
        views.script.setRecording(false);
    m_parts.songs.EnableControls();
}

void DisplayModeExits::EndDisplayMode()
{
    DisplayModeState& d = m_parts.display;
    const DisplayModeViews& views = m_parts.views;
    ViewerState& viewer = m_parts.viewers.state();
    midi::ReceivedRegistration& received = m_parts.received;

    if (!m_parts.performanceLink.flags().BeatDisplayShown)
        views.beat.closeBeatDisplay();

    received.DisarmFnrCapture();
    received.ReceivedFnrBytes = {};
    received.FnrNumberReceived = false;
    // Page turns still waiting for a score that was on its way have no
    // score left to turn.
    viewer.pageRequests.clear();
    viewer.ViewerAwaitedUntilMs = 0;

    if (views.mainExit.connectionShown())
        views.main.showConnectionStatus(QStringLiteral("Connected"));
    if (d.ShowMainWindowOnExit)
        views.program.runViewerRequests();
    viewer.ViewerWindowTitle.clear();

    if (d.MonitorWasVisible) {
        views.script.showScriptWindow();
        if (d.MusicFinderSavedLeft != 0)
            views.musicFinder.setMusicFinderBounds(
                QRect(d.MusicFinderSavedLeft, d.MusicFinderSavedTop, d.MusicFinderFormWidth, d.MusicFinderSavedHeight));
    }
    viewer.ViewerKeyTarget = 0;
    d.MusicFinderSavedLeft = 0;

    RestoreFormsAfterDisplay();

    if (d.PlaylistWasVisible)
        views.playlist.restorePlaylistPosition();
    showWindowsShownBefore();
    if (!d.PlaylistWasVisible && !d.MusicFinderWasVisible && !d.MonitorWasVisible) {
        d.SavedMouseX = d.PerformMouseX;
        d.SavedMouseY = d.PerformMouseY;
    }

    // The tag clauses are not put back: after a performance the list shows the
    // bank, folder and registration view it had, without the tag search.
    SongRows& songs = m_parts.songs;
    if (songs.isOpen()) {
        songs.setFiltered(false);
        songs.setFilterText(songs.filterParts().threeParts());
        songs.setFiltered(true);
        const QString jump = views.mainExit.jumpText().trimmed();
        if (jump != QString::fromLatin1(songs.value("SNR")).trimmed())
            views.mainExit.goToSongNumber(jump);
    }

    m_parts.displayMode.StopDisplayHooks();

    m_parts.viewers.endViewerProcesses();
    m_parts.performance.WordViewerRunning = false;

    viewer.ViewerWindowHandle = 0;
    if (d.ShowMainWindowOnExit)
        views.mainExit.showMainWindow();
    DisplayModeLeft();
}

void DisplayModeExits::DisplayModeLeft()
{
    const DisplayModeViews& views = m_parts.views;
    // A way out whose removal found the hooks half in (the viewers' request
    // takes them out only with the mouse hook in) would leave display mode
    // going on under the windows that came back.
    m_parts.displayMode.EndDisplayModeWhole();
    // Hidden and cleared: left standing, the bar would stay above every
    // window until the next performance.
    views.bar.hideBar();
    clearShortcutSections();
    views.numberPad.setNumberPadFileName(QString());
    if (!m_parts.performanceLink.flags().BeatDisplayShown)
        views.beat.closeBeatDisplay();
    // The main window just shown is mapped by the window manager in its own
    // time, on top; which window lies over which is laid after that.
    views.program.layWindowsAfterDisplayMode();
}

void DisplayModeExits::RestoreFormsAfterDisplay()
{
    const DisplayModeViews& views = m_parts.views;
    DisplayModeState& d = m_parts.display;
    const PerformanceState& p = m_parts.performance;

    if (d.ShowMainWindowOnExit && !views.playlist.playlistShown())
        views.mainExit.showMainWindow();
    views.mainExit.setNextSongEnabled(true);
    if (!views.mainExit.displayButtonShown() && d.ShowMainWindowOnExit
        && !(p.SongFromMainGrid && views.mainExit.mainWindowShown())) {
        // A Playlist window the player closed stays closed.
        views.playlist.showPlaylist();
        if (!views.playlist.playlistShown())
            views.mainExit.showMainWindow();
    }
    // Which of them lies in front with the focus (the window the song came
    // from) is laid once the window manager has mapped them.
    views.program.layWindowsAfterDisplayMode();
    views.mainExit.setNextSongEnabled(false);
    views.program.movePointerTo(d.SavedMouseX, d.SavedMouseY);
    if (d.NextSongButtonReset) {
        // The pointer is back over it.
        views.mainExit.setNextSongButtonTall(true);
        d.NextSongButtonReset = false;
    }
    views.mainExit.setNextSongEnabled(true);
}

void DisplayModeExits::LeaveDisplayMode(bool Restore)
{
    const DisplayModeViews& views = m_parts.views;
    ViewerState& viewer = m_parts.viewers.state();

    m_parts.displayMode.RemoveHooksForLeaveDisplayMode();
    if (Restore) {
        views.mainExit.keepMainWindowOnTop(true);
        views.mainExit.showMainWindow();
    }
    views.mainExit.keepMainWindowOnTop(false);
    m_parts.viewers.endDisplayModeViewers();
    views.mainExit.hideDisplayButton();
    viewer.ExitDisplayRequest = false;
    viewer.pageRequests.clear();
    viewer.ViewerAwaitedUntilMs = 0;
    DisplayModeLeft();
}

OverlayPosition DisplayModeExits::overlayPosition(const QString& Title)
{
    OverlayPosition result;
    // An empty title would match any untitled window of the desktop.
    if (Title.isEmpty()) {
        m_parts.viewers.state().LastTitleWindow = 0;
        return result;
    }
    const QRect window = m_parts.viewers.GetWindowRectByTitle(Title);
    result.Monitor = nearestMonitor(m_parts.monitors, window);
    if (window.isNull())
        return result;
    const foundation::MonitorRect& m = m_parts.monitors[size_t(result.Monitor)];
    const int width = m.Right - m.Left;
    const int height = m.Bottom - m.Top;
    // The window's right edge lies just outside it, as a screen rectangle's does.
    result.X = window.x() + window.width() - width / kOverlayDivisor;
    result.Y = window.y() + int(std::trunc((height / kOverlayDivisor) * 1.5));
    return result;
}

void DisplayModeExits::GetOverlayPosition(int& Monitor, const QString& Title, int& X, int& Y)
{
    const OverlayPosition position = overlayPosition(Title);
    Monitor = position.Monitor;
    X = position.X;
    Y = position.Y;
}

} // namespace brenkolt::perform
