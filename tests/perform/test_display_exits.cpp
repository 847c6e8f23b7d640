// The ways out of display mode: what each leaves behind (hooks, windows, the
// Music Finder's bounds, the song filter and number, the shortcut bar), the
// overlay position, and the side button during the input pause.

#include "perform/music_finder_hand_over.h"
#include "tests/perform/display_exits_fixture.h"

#include <functional>

namespace brenkolt::test {
namespace {

using platform::mouse_msg::kMButtonDown;
using platform::mouse_msg::kMouseWheel;
using platform::mouse_msg::kXButtonDown;

bool allSectionsEmpty(const QStringList& sections)
{
    for (const QString& s : sections) {
        if (!s.isEmpty())
            return false;
    }
    return true;
}

// The requests' runner here acts on nothing, as the real one does within the
// pause after the last request: Esc still ends display mode through the
// viewers, shows the main window and the Playlist it hid, and has the windows
// laid over each other.
TEST_F(DisplayExitsTest, EscEndsDisplayModeThroughTheViewerEvenWithinTheRequestPause)
{
    enter();
    received.ReceivedBankName = QStringLiteral("USB1:/Pop/A.RGT");
    state.ScriptOnlyDisplayMode = true;
    state.PlaylistWasVisible = true;
    const qint64 pdf = startViewer(settings.setup.pdfViewer);
    viewers.state().ViewerWindowHandle = windows.addWindow(QStringLiteral("Score.pdf - Viewer"));
    host.displayModeActive = true;
    host.mouseHookInstalled = true;
    exits.LeaveDisplayModeByKey();

    EXPECT_EQ(dm.viewerRequestRuns, 1);
    EXPECT_EQ(host.hookRemovals, 1);
    EXPECT_FALSE(desktop.isRunning(pdf));
    EXPECT_FALSE(viewers.state().ExitDisplayRequest);
    EXPECT_EQ(texts.monitorStatus, QChar('A'));
    EXPECT_EQ(dm.scriptBeatSize, 9999); // none
    EXPECT_EQ(exitHost.mainWindowShows, 1);
    EXPECT_EQ(exitHost.playlistShows, 1);
    EXPECT_GT(exitHost.steps.indexOf(Step::PlaylistShown), exitHost.steps.indexOf(Step::MainShown));
    EXPECT_EQ(dm.windowLayings, 1);
    EXPECT_TRUE(state.ShowMainWindowOnExit);
    EXPECT_FALSE(state.ScriptOnlyDisplayMode);
    EXPECT_TRUE(received.ReceivedBankName.isEmpty());
}

TEST_F(DisplayExitsTest, EscAfterTheScriptWindowWasOpenedByEReentersDisplayMode)
{
    enter();
    mode.RemoveDisplayHooks();
    state.MonitorOpenedFromDisplayMode = true;
    exits.LeaveDisplayModeByKey();
    // Taken up again for the way out through the viewers, which ends it whole.
    EXPECT_TRUE(windows.calls().contains(QStringLiteral("startMouseHook")));
    EXPECT_FALSE(state.MonitorOpenedFromDisplayMode);
    EXPECT_FALSE(state.DisplayModeActive);
    EXPECT_FALSE(windows.mouseHookActive());
}

TEST_F(DisplayExitsTest, NextSongStepsThePlaylistOrTheGridUnlessTheScriptTurnsAPage)
{
    for (const bool playlistWasVisible : {true, false}) {
        SCOPED_TRACE(playlistWasVisible);
        dm.forget();
        exitHost.forget();
        state.PlaylistWasVisible = playlistWasVisible;
        viewers.state().NextSongRequest = true;
        performanceState.InfoFileName = QStringLiteral("A.rtf");
        exits.NextSongFromDisplay();
        EXPECT_EQ(dm.playlistNexts, playlistWasVisible ? 1 : 0);
        EXPECT_EQ(exitHost.nextSongs, playlistWasVisible ? 0 : 1);
        // Carried out by the viewers even though the requests' runner acted
        // on nothing, as within the pause after the request that called N.
        EXPECT_FALSE(viewers.state().ExitDisplayRequest);
        EXPECT_FALSE(viewers.state().NextSongRequest);
        // No next song began display mode again (past the list's end): the
        // windows it hid are back and laid over each other.
        EXPECT_EQ(exitHost.playlistShows, playlistWasVisible ? 1 : 0);
        EXPECT_EQ(dm.windowLayings, 1);
        EXPECT_EQ(dm.viewerRequestRuns, 1);
        EXPECT_EQ(dm.scriptWindowHides, 1);
        EXPECT_EQ(exitHost.mainTimeSignatureChoice, 0); // "Auto"
        EXPECT_TRUE(exitHost.playlistNextEnabled);
        EXPECT_FALSE(state.ShowMainWindowOnExit);
        EXPECT_TRUE(performanceState.InfoFileName.isEmpty());
    }

    dm.forget();
    exitHost.forget();
    viewers.state().ExitDisplayRequest = false;
    viewers.state().NextSongRequest = true;
    dm.scriptPageTurn = true;
    exits.NextSongFromDisplay();
    EXPECT_TRUE(dm.untouched());
    EXPECT_TRUE(exitHost.untouched());
    EXPECT_FALSE(viewers.state().ExitDisplayRequest);
    EXPECT_TRUE(viewers.state().NextSongRequest);
}

TEST_F(DisplayExitsTest, TheThirdWheelNotchCentresTheMusicFinderOnTheViewersMonitor)
{
    settings.setup.musicFinder = true;
    performanceState.WordViewerRunning = true;
    windows.addWindow(QStringLiteral("Score.pdf - Viewer"), true, QRect(2000, 100, 1200, 800));
    viewers.state().ViewerWindowTitle = QStringLiteral("Score.pdf - Viewer");
    const qint64 pdf = startViewer(settings.setup.pdfViewer);
    dm.scriptControlOn = true;
    dm.musicFinderRect = QRect(50, 60, 800, 500);
    state.MusicFinderAutoHide = true; // left over from an earlier use
    exitHost.headOn = true;
    exitHost.eighthsOn = true;
    enter();

    mouse(kMouseWheel, 120);
    mouse(kMouseWheel, -120);
    EXPECT_EQ(exitHost.musicFinderOpenings, 0);
    mouse(kMouseWheel, 120);

    EXPECT_FALSE(state.DisplayModeActive);
    EXPECT_FALSE(windows.mouseHookActive());
    EXPECT_EQ(state.WheelNotchCount, 0);
    EXPECT_TRUE(state.SavedScriptControl);
    EXPECT_FALSE(dm.scriptControlOn);
    EXPECT_EQ(QRect(state.MusicFinderSavedLeft, state.MusicFinderSavedTop, state.MusicFinderFormWidth,
                    state.MusicFinderSavedHeight),
              QRect(50, 60, 800, 500));
    EXPECT_EQ(dm.musicFinderRect, QRect(2760 - 400, 525 - 250, 800, 500));
    EXPECT_EQ(QPoint(state.SavedMouseX, state.SavedMouseY), QPoint(2760, 525));
    EXPECT_EQ(dm.pointerMoves.last(), QPoint(2760, 525));
    EXPECT_TRUE(state.SingleMouseMoveAttempt);
    EXPECT_EQ(exitHost.musicFinderOpenings, 1);
    EXPECT_FALSE(exitHost.callPagesActive);
    EXPECT_TRUE(state.MusicFinderFromDisplayMode);
    EXPECT_FALSE(dm.musicFinderToolsEnabled);
    EXPECT_FALSE(state.MusicFinderAutoHide);
    // The beat display closes, its head-line and eighth-note options stay.
    EXPECT_EQ(dm.beatDisplayCloses, 1);
    EXPECT_TRUE(dm.beatDisplayHeadOn);
    EXPECT_TRUE(exitHost.eighthsOn);
    // The viewers stay open for the return from the Music Finder.
    EXPECT_TRUE(desktop.isRunning(pdf));
}

TEST_F(DisplayExitsTest, TheMusicFinderKeepsTheBoundsSavedFirst)
{
    state.MusicFinderSavedLeft = 77;
    state.MusicFinderSavedTop = 88;
    dm.musicFinderRect = QRect(500, 400, 600, 300);
    enter();
    exits.SwitchToMusicFinder();
    EXPECT_EQ(state.MusicFinderSavedLeft, 77);
    EXPECT_EQ(state.MusicFinderSavedTop, 88);
    // Without a viewer window the primary monitor takes it.
    EXPECT_EQ(dm.musicFinderRect, QRect(960 - 300, 540 - 150, 600, 300));
}

TEST_F(DisplayExitsTest, TheMiddleButtonEndsDisplayModeAtOnce)
{
    openSongTable();
    const qint64 pdf = startViewer(settings.setup.pdfViewer);
    const qint64 doc = startViewer(settings.setup.docViewer);
    state.MonitorWasVisible = true;
    state.MusicFinderWasVisible = true;
    state.MusicFinderSavedLeft = 40;
    state.MusicFinderSavedTop = 30;
    state.MusicFinderFormWidth = 700;
    state.MusicFinderSavedHeight = 400;
    dm.recordOn = true;
    dm.editButtonVisible = true;
    dm.numberPadFile = QStringLiteral("NPS/Bank/A.nps1");
    dm.sections[3] = QStringLiteral("4: Intro");
    performanceState.SongScriptName = QStringLiteral("A.yms");
    enter();
    const qint64 before = clock.nowMs();

    mouse(kMButtonDown);

    EXPECT_FALSE(state.DisplayModeActive);
    EXPECT_FALSE(windows.mouseHookActive());
    EXPECT_EQ(dm.programmeControlReturns, 1);
    EXPECT_GE(clock.nowMs() - before, 200);
    // Windows as they were when display mode began.
    EXPECT_GT(dm.scriptWindowShows, 0);
    EXPECT_GT(exitHost.musicFinderShows, 0);
    EXPECT_EQ(exitHost.playlistShows, 0);
    EXPECT_EQ(dm.musicFinderRect, QRect(40, 30, 700, 400));
    EXPECT_EQ(state.MusicFinderSavedLeft, 0);
    EXPECT_GT(exitHost.mainWindowShows, 0);
    EXPECT_EQ(dm.viewerRequestRuns, 1);
    EXPECT_FALSE(state.ShowMainWindowOnExit);
    EXPECT_FALSE(exitHost.callPagesShown);
    // The song list without the tag clauses.
    EXPECT_EQ(rows.filterText(), database.filter().threeParts());
    // A recording in progress is stopped and saved under the song's script name.
    EXPECT_FALSE(dm.recordOn);
    EXPECT_TRUE(dm.timedNotes.contains(FakeDisplayModeViews::TimedNote{"2375", 2000}));
    EXPECT_EQ(dm.scriptsSavedAs, QStringList{"A.yms"});
    EXPECT_TRUE(dm.scriptSortEnabled);
    // The configured viewers end; the bar is cleared.
    EXPECT_FALSE(desktop.isRunning(pdf));
    EXPECT_FALSE(desktop.isRunning(doc));
    EXPECT_FALSE(dm.barVisible);
    EXPECT_TRUE(allSectionsEmpty(dm.sections));
    EXPECT_TRUE(dm.numberPadFile.isEmpty());
    EXPECT_EQ(viewers.state().ViewerPageNumber, 0);
}

TEST_F(DisplayExitsTest, EndDisplayModeShowsTheWindowsKeptAtEntry)
{
    struct Case {
        const char* name;
        bool playlist, finder, monitor;
    };
    const Case cases[] = {
        {"none", false, false, false},
        {"playlist", true, false, false},
        {"Music Finder", false, true, false},
        {"script window", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enter();
        exitHost.forget();
        state.PlaylistWasVisible = c.playlist;
        state.MusicFinderWasVisible = c.finder;
        state.MonitorWasVisible = c.monitor;
        state.SavedMouseX = 11;
        state.SavedMouseY = 12;
        state.PerformMouseX = 700;
        state.PerformMouseY = 800;
        state.MusicFinderSavedLeft = 40;
        state.MusicFinderSavedTop = 30;
        state.MusicFinderFormWidth = 700;
        state.MusicFinderSavedHeight = 400;
        dm.musicFinderRect = QRect(1, 2, 3, 4);

        state.ShowMainWindowOnExit = true;
        exits.EndDisplayMode();

        EXPECT_FALSE(state.DisplayModeActive);
        EXPECT_EQ(exitHost.playlistShows > 0, c.playlist);
        // The windows come back and are laid over each other by the one
        // place that decides it, once the main window is shown.
        EXPECT_GE(exitHost.steps.lastIndexOf(Step::MainShown), 0);
        EXPECT_GE(dm.windowLayings, 1);
        EXPECT_EQ(exitHost.playlistPositionRestores > 0, c.playlist);
        EXPECT_EQ(exitHost.musicFinderShows > 0, c.finder);
        EXPECT_EQ(dm.scriptWindowShows > 0, c.monitor);
        // The Music Finder gets its old bounds back only with the script window.
        EXPECT_EQ(dm.musicFinderRect, c.monitor ? QRect(40, 30, 700, 400) : QRect(1, 2, 3, 4));
        EXPECT_EQ(state.MusicFinderSavedLeft, 0);
        const bool none = !c.playlist && !c.finder && !c.monitor;
        EXPECT_EQ(QPoint(state.SavedMouseX, state.SavedMouseY), none ? QPoint(700, 800) : QPoint(11, 12));
        dm.scriptVisible = false;
    }
}

TEST_F(DisplayExitsTest, EndDisplayModeDropsTheTagClausesAndHonoursTheJumpNumber)
{
    openSongTable();
    ASSERT_TRUE(rows.filterText().contains("GEN1"));
    ASSERT_EQ(rows.value("SNR").trimmed(), QByteArray("1"));
    const qint64 pdf = startViewer(settings.setup.pdfViewer);
    const qint64 doc = startViewer(settings.setup.docViewer);
    settings.setup.pdfViewer = QStringLiteral(">> Select the PDF viewer");
    exitHost.ioChecked = true;
    received.FnrCaptureArmed = true;
    received.FnrCaptureStep = 2;
    received.FnrKnockMark = QStringLiteral("*");
    received.ReceivedFnrBytes = {1, 2, 3};
    received.FnrNumberReceived = true;
    performanceState.SongSource = perform::kSourceMusicFinder;
    dm.musicFinderVisible = true;

    for (const char* jump : {" 1 ", "5"}) {
        SCOPED_TRACE(jump);
        enter();
        exitHost.forget();
        exitHost.jumpEdit = QString::fromLatin1(jump);
        exits.EndDisplayMode();
        EXPECT_EQ(rows.filterText(), database.filter().threeParts());
        EXPECT_FALSE(rows.filterText().contains("GEN1"));
        EXPECT_EQ(exitHost.songJumps, QByteArray(jump) == "5" ? QStringList{"5"} : QStringList{});
    }
    EXPECT_EQ(dm.connectionStatus, "Connected");
    // The Music Finder the song came from is laid in front by the one place.
    EXPECT_GT(dm.windowLayings, 0);
    // A half-received song number from the keyboard is dropped.
    EXPECT_FALSE(received.FnrCaptureArmed);
    EXPECT_EQ(received.FnrCaptureStep, 0);
    EXPECT_EQ(received.ReceivedFnrBytes, (std::array<quint8, 3>{}));
    EXPECT_FALSE(received.FnrNumberReceived);
    // An unset viewer path names no program to end.
    EXPECT_TRUE(desktop.isRunning(pdf));
    EXPECT_FALSE(desktop.isRunning(doc));
}

TEST_F(DisplayExitsTest, RestoringTheWindowsFollowsWhereTheSongCameFrom)
{
    state.ShowMainWindowOnExit = true;
    state.SavedMouseX = 300;
    state.SavedMouseY = 400;
    state.NextSongButtonReset = true;
    exits.RestoreFormsAfterDisplay();
    EXPECT_EQ(exitHost.steps, (Steps{Step::MainShown, Step::NextSongOn, Step::NextSongOff, Step::NextSongPlaced,
                                     Step::NextSongOn}));
    EXPECT_EQ(dm.windowLayings, 1);
    EXPECT_TRUE(exitHost.nextSongButtonTall);
    EXPECT_TRUE(dm.pointerMoves.contains(QPoint(300, 400)));
    EXPECT_FALSE(state.NextSongButtonReset);

    exitHost.forget();
    exitHost.playlistVisible = true;
    exitHost.mainVisible = false;
    performanceState.SongSourceForm = perform::SongSourceWindow::Playlist;
    performanceState.SongFromMainGrid = false;
    exits.RestoreFormsAfterDisplay();
    EXPECT_EQ(exitHost.steps, (Steps{Step::NextSongOn, Step::PlaylistShown, Step::NextSongOff, Step::NextSongOn}));
    EXPECT_EQ(dm.windowLayings, 2);
}

TEST_F(DisplayExitsTest, ASongFromTheInstrumentEndsTheViewersAndTheHooks)
{
    for (const bool restore : {true, false}) {
        SCOPED_TRACE(restore);
        const qint64 pdf = startViewer(settings.setup.pdfViewer);
        const qint64 doc = startViewer(settings.setup.docViewer);
        const auto target = windows.addWindow(QStringLiteral("Score.pdf - Viewer"));
        enter();
        exitHost.forget();
        viewers.state().ViewerKeyTarget = target;
        viewers.state().ViewerWindowHandle = target;
        viewers.state().ExitDisplayRequest = true;
        viewers.state().PdfTitle = QStringLiteral("Score.pdf");
        performanceState.WordViewerRunning = true;
        exitHost.displayButtonVisible = true;

        exits.LeaveDisplayMode(restore);

        EXPECT_FALSE(state.DisplayModeActive);
        EXPECT_FALSE(windows.mouseHookActive());
        EXPECT_FALSE(windows.isVisible(target));
        EXPECT_EQ(viewers.state().ViewerKeyTarget, 0u);
        EXPECT_EQ(viewers.state().ViewerWindowHandle, 0u);
        EXPECT_FALSE(performanceState.WordViewerRunning);
        EXPECT_EQ(viewers.state().PdfTitle, QStringLiteral("*"));
        EXPECT_EQ(viewers.state().DocumentTitle, QStringLiteral("*"));
        EXPECT_FALSE(viewers.state().ExitDisplayRequest);
        EXPECT_FALSE(exitHost.displayButtonVisible);
        EXPECT_FALSE(desktop.isRunning(pdf));
        EXPECT_FALSE(desktop.isRunning(doc));
        const Steps onTop{Step::MainOnTop, Step::MainShown, Step::MainNotOnTop};
        EXPECT_EQ(exitHost.steps.mid(0, restore ? 3 : 1), restore ? onTop : Steps{Step::MainNotOnTop});
    }
}

// Every way out ends in one state: the bar with display mode's legend and
// the beat display display mode put up are gone, and the windows are laid.
TEST_F(DisplayExitsTest, EveryWayOutPutsTheBarAndTheBeatDisplayAway)
{
    struct Way {
        const char* name;
        std::function<void()> take;
    };
    const Way ways[] = {
        {"Esc", [&] { exits.LeaveDisplayModeByKey(); }},
        {"the middle button", [&] { mouse(kMButtonDown); }},
        {"the side button", [&] { mouse(kXButtonDown, 0, 1); }},
        {"a number the song list lacks", [&] { exits.LeaveDisplayMode(true); }},
        {"a song chosen on the keyboard", [&] { exits.LeaveDisplayMode(false); }},
        {"no viewer window", [&] { viewers.TurnViewerPage(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        enter();
        dm.barVisible = true;
        dm.sections[0] = QStringLiteral("A_key=Add to playlist");
        dm.beatDisplayExists = true;
        viewers.state().ViewerWindowHandle = 0;
        viewers.state().PdfTitle = QStringLiteral("*");
        viewersHostAsTheProgram(true);
        way.take();
        EXPECT_FALSE(state.DisplayModeActive);
        EXPECT_FALSE(dm.barVisible);
        EXPECT_TRUE(allSectionsEmpty(dm.sections));
        EXPECT_FALSE(dm.beatDisplayExists);
        EXPECT_GE(dm.windowLayings, 1);
    }
    // The beat display the main window's own controls put up stays.
    enter();
    dm.beatDisplayExists = true;
    performance.flags().BeatDisplayShown = true;
    exits.LeaveDisplayMode(true);
    EXPECT_TRUE(dm.beatDisplayExists);
}

// A viewer asked to end takes its time to close its document, and a viewer
// of the same name the musician opened himself is not ended at all: every
// way out forgets the viewers' window, so that the housekeeping tick does
// not bring it back over the program's windows, nor de-iconify it.
TEST_F(DisplayExitsTest, EveryWayOutLeavesNoViewerWindowToBringBack)
{
    settings.setup.showPdfFile = true;
    perform::MusicFinderHandOver handOver{{state, performance, viewers, mode, exits, settings, monitors, desktop,
                                           clock, dm, dm.views()}};
    struct Way {
        const char* name;
        std::function<void()> take;
    };
    const Way ways[] = {
        {"Esc", [&] { exits.LeaveDisplayModeByKey(); }},
        {"Esc after the Music Finder's Exit",
         [&] {
             exits.SwitchToMusicFinder();
             handOver.ExitMusicFinder(false);
             ASSERT_TRUE(state.DisplayModeActive);
             viewersHostAsTheProgram(true);
             exits.LeaveDisplayModeByKey();
         }},
        {"\"n\" with no next song", [&] { exits.NextSongFromDisplay(); }},
        {"the keyboard's \"End Song\"",
         [&] {
             viewers.state().ExitDisplayRequest = true;
             viewers.TurnViewerPage();
         }},
        {"the middle button", [&] { mouse(kMButtonDown); }},
        {"the side button", [&] { mouse(kXButtonDown, 0, 1); }},
        {"a number the song list lacks", [&] { exits.LeaveDisplayMode(true); }},
    };
    const auto score = windows.addWindow(QStringLiteral("Score.pdf - Viewer"));
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        startViewer(settings.setup.pdfViewer);
        performance.flags().PdfViewerStarted = true;
        viewers.state().PdfTitle = QStringLiteral("Score.pdf");
        viewers.state().ViewerWindowTitle = QStringLiteral("Score.pdf - Viewer");
        viewers.state().ViewerWindowHandle = score;
        viewers.state().ViewerKeyTarget = score;
        windows.activateWindow(score);
        enter();
        viewersHostAsTheProgram(true);
        way.take();
        EXPECT_FALSE(state.DisplayModeActive);
        EXPECT_TRUE(viewers.state().ViewerWindowTitle.isEmpty());
        EXPECT_EQ(viewers.state().ViewerWindowHandle, 0u);
        EXPECT_EQ(viewers.state().ViewerKeyTarget, 0u);
        // What the housekeeping tick does with the viewers' window.
        windows.clearCalls();
        viewers.preferScoreWindow();
        viewers.ActivateWindowByTitle(viewers.state().ViewerWindowTitle);
        EXPECT_FALSE(windows.calls().contains(QStringLiteral("activate %1").arg(score)))
            << qPrintable(windows.calls().join('\n'));
    }
}

// Display mode taken up again with its mouse hook failed (the pointer held
// by another window a moment): Esc's request to the viewers takes the hooks
// out only with the mouse hook in, and the keyboard hook and display mode
// went on under the main window that came back, until a second Esc.
TEST_F(DisplayExitsTest, EscEndsDisplayModeWholeAlsoWithItsMouseHookOut)
{
    enter();
    state.MouseHookInstalled = false;
    viewersHostAsTheProgram(false);
    exits.LeaveDisplayModeByKey();
    EXPECT_FALSE(state.DisplayModeActive);
    EXPECT_FALSE(state.KeyboardHookInstalled);
    EXPECT_TRUE(windows.calls().contains(QStringLiteral("stopKeyboardHook")));
    EXPECT_EQ(exitHost.mainWindowShows, 1);
}

TEST_F(DisplayExitsTest, OverlayPositionNearTheUpperRightCornerOfTheTitledWindow)
{
    windows.addWindow(QStringLiteral("Score.pdf - Viewer"), true, QRect(2000, 100, 1200, 800));
    windows.addWindow(QStringLiteral("Lyrics - Editor"), true, QRect(100, 50, 800, 600));
    windows.addWindow(QStringLiteral("Far away"), true, QRect(5000, 2000, 300, 200));
    windows.addWindow(QString(), true, QRect(10, 10, 100, 100));
    struct Case {
        const char* title;
        int monitor, x, y;
    };
    // Monitor 1 is 1680 x 1050 (40 and 25 after the division by 42), monitor 0
    // 1920 x 1080 (45 and 25).
    const Case cases[] = {
        {"Score.pdf - Viewer", 1, 3200 - 40, 100 + 37},
        {"Lyrics - Editor", 0, 900 - 45, 50 + 37},
        {"Far away", 1, 5300 - 40, 2000 + 37},
        {"Score.pdf", 0, 99999, 99999},
        {"", 0, 99999, 99999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        int monitor = -1;
        int x = 0;
        int y = 0;
        exits.GetOverlayPosition(monitor, QString::fromLatin1(c.title), x, y);
        EXPECT_EQ(monitor, c.monitor);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}

TEST_F(DisplayExitsTest, TheSideButtonIsIgnoredDuringTheInputPause)
{
    gates.setMidiInputBlocked(true);
    enter();
    mouse(kXButtonDown, 0, 1);
    EXPECT_TRUE(state.DisplayModeActive);
    EXPECT_FALSE(state.NextTitleRequest);
    EXPECT_TRUE(exitHost.untouched());
    EXPECT_TRUE(dm.untouched());

    gates.setMidiInputBlocked(false);
    received.SongFromInstrument = true;
    dm.recordOn = true;
    dm.numberPadFile = QStringLiteral("NPS/Bank/A.nps1");
    dm.sections[0] = QStringLiteral("Intro");
    mouse(kXButtonDown, 0, 2);
    EXPECT_FALSE(state.DisplayModeActive);
    EXPECT_FALSE(windows.mouseHookActive());
    EXPECT_TRUE(state.NextTitleRequest);
    EXPECT_EQ(dm.inputResumes, QList<int>{500});
    EXPECT_FALSE(exitHost.songNavigationEnabled);
    EXPECT_TRUE(exitHost.callPagesActive);
    EXPECT_FALSE(exitHost.callPagesShown);
    EXPECT_FALSE(received.SongFromInstrument);
    EXPECT_FALSE(dm.recordOn);
    EXPECT_FALSE(dm.barVisible);
    EXPECT_TRUE(allSectionsEmpty(dm.sections));
    EXPECT_TRUE(dm.numberPadFile.isEmpty());
}

} // namespace
} // namespace brenkolt::test
