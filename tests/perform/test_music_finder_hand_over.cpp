// The Music Finder giving the viewer back, on the fake desktop: when the
// pointer has left it, and what the hand-over restores.

#include "perform/music_finder_hand_over.h"
#include "tests/perform/display_exits_fixture.h"

namespace brenkolt::test {
namespace {

class MusicFinderHandOverTest : public DisplayExitsTest {
protected:
    MusicFinderHandOverTest()
    {
        dm.musicFinderRect = QRect(100, 200, 800, 500);
        // A song was performed with its score open; the Music Finder was
        // called up over it with the wheel.
        settings.setup.showPdfFile = true;
        performance.state.PdfViewerStarted = true;
        viewers.state().ViewerWindowTitle = QStringLiteral("Song.pdf - Viewer");
        viewerWindow = windows.addWindow(QStringLiteral("Song.pdf - Viewer"), true, QRect(1920, 0, 1600, 1000));
        state.MusicFinderFromDisplayMode = true;
        state.MusicFinderAutoHide = true;
        state.SavedScriptControl = true;
        state.SavedMouseX = 7;
        state.SavedMouseY = 8;
        dm.barVisible = false;
        dm.musicFinderVisible = true;
        dm.musicFinderToolsEnabled = false;
    }

    int hookInstallations() const { return int(windows.calls().count(QStringLiteral("startMouseHook"))); }

    perform::DesktopWindows::WindowId viewerWindow = 0;
    perform::MusicFinderHandOver handOver{{state, performance, viewers, mode, exits, settings, monitors, desktop,
                                           clock, dm, dm.views()}};
};

TEST_F(MusicFinderHandOverTest, MarginsAtTheirEdgesAndTheDialogRule)
{
    // The window spans x 100 to 900 and y 200 to 700.
    struct Case {
        QPoint pointer;
        bool outside;
    };
    const Case cases[] = {
        {{80, 400}, false},  {{79, 400}, true},  // 20 to the left
        {{920, 400}, false}, {{921, 400}, true}, // 20 to the right
        {{500, 180}, false}, {{500, 179}, true}, // 20 above
        {{500, 750}, false}, {{500, 751}, true}, // 50 below
    };
    for (const Case& c : cases) {
        desktop.setPointerPos(c.pointer);
        EXPECT_EQ(handOver.IsCursorOutsideMusicFinder(), c.outside) << c.pointer.x() << "," << c.pointer.y();
        state.NumberPadDialogOpen = true;
        EXPECT_FALSE(handOver.IsCursorOutsideMusicFinder());
        state.NumberPadDialogOpen = false;
    }
}

TEST_F(MusicFinderHandOverTest, GivesTheViewerBackAndInstallsTheHooksOnce)
{
    dm.barVisible = false;
    const qint64 before = clock.nowMs();
    handOver.HideFormsAndHookInput();

    EXPECT_FALSE(dm.musicFinderVisible);
    EXPECT_EQ(dm.musicFinderHandOvers, 1);
    EXPECT_FALSE(dm.playlistOnTop);
    EXPECT_TRUE(dm.barVisible); // it was called up from display mode
    EXPECT_TRUE(dm.musicFinderAllToolsEnabled);
    EXPECT_FALSE(dm.headerEnabled);
    EXPECT_EQ(hookInstallations(), 1);
    EXPECT_TRUE(state.MouseHookInstalled);
    EXPECT_TRUE(state.DisplayModeActive);
    EXPECT_TRUE(performance.state.RestoreFormsPending);
    EXPECT_FALSE(state.MusicFinderFromDisplayMode);
    EXPECT_FALSE(state.MusicFinderAutoHide);
    EXPECT_TRUE(dm.scriptControlOn); // "RSC" as it was
    // The pointer parks on the bar, now shown.
    ASSERT_FALSE(dm.pointerMoves.isEmpty());
    EXPECT_EQ(dm.pointerMoves.last(), QPoint(100 + 300 - 10, 0 + 8));
    // The viewer comes forward after the wait.
    EXPECT_EQ(clock.nowMs() - before, perform::kViewerSettleMs);
    EXPECT_EQ(windows.calls().last(), QStringLiteral("activate %1").arg(viewerWindow));

    // Display mode is active now: a second hand-over only parks the pointer.
    windows.clearCalls();
    dm.forget();
    handOver.HideFormsAndHookInput();
    EXPECT_EQ(hookInstallations(), 0);
    EXPECT_EQ(dm.pointerMoves, QList<QPoint>{QPoint(state.SavedMouseX, state.SavedMouseY)});
}

// The hand-back moves the pointer to the bar, which runs the program's
// events: an Esc pressed then ends display mode once the hand-back is
// whole, and nothing of it comes back afterwards.
TEST_F(MusicFinderHandOverTest, EscDuringTheHandBackEndsDisplayModeWhole)
{
    dm.onPointerMove = [this] { windows.pressKey(platform::HookKeyEvent{perform::vk::kEscape, false, false}); };
    const int endsBefore = state.DisplayModeEnds;
    handOver.HideFormsAndHookInput();
    ASSERT_FALSE(dm.pointerMoves.isEmpty());
    EXPECT_FALSE(state.DisplayModeActive);
    EXPECT_FALSE(state.MouseHookInstalled);
    EXPECT_FALSE(state.KeyboardHookInstalled);
    EXPECT_EQ(state.DisplayModeEnds, endsBefore + 1);
}

// The hand-back runs the program's events halfway; the foot switch's End
// Song, acted on then, ended display mode under it, and the rest of the
// hand-back put the beat display and the hooks back over the main window.
TEST_F(MusicFinderHandOverTest, TheFootSwitchWaitsWhileTheHandBackRunsEvents)
{
    bool waitedWhileEventsRan = false;
    dm.onProcessMessages = [&] { waitedWhileEventsRan = state.ReturnUnderWay; };
    handOver.ExitMusicFinder(false);
    EXPECT_TRUE(waitedWhileEventsRan);
    EXPECT_FALSE(state.ReturnUnderWay);
    EXPECT_TRUE(state.DisplayModeActive);
}

// Back over the score, the main window on the score's monitor lies hidden,
// as when display mode began, and one on another monitor stays: one shown
// up there (the finder's own button) is hidden again, and the one the Exit
// asks for is decided before it shows, never shown and hidden in one turn
// (a loaded window manager mapped it after the hide).
TEST_F(MusicFinderHandOverTest, TheMainWindowOnTheScoresMonitorLiesHidden)
{
    using Step = RecordingDisplayExitHost::Step;
    for (const bool byExit : {false, true}) {
        for (const int overlayMonitor : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "exit " << byExit << ", monitor " << overlayMonitor);
            state.DisplayModeActive = false;
            state.MouseHookInstalled = false;
            state.MusicFinderFromDisplayMode = true;
            state.OverlayMonitor = overlayMonitor;
            dm.mainBounds = QRect(10, 10, 1000, 600); // on monitor 0
            exitHost.forget();
            exitHost.mainVisible = !byExit;
            if (byExit)
                handOver.ExitMusicFinder(true);
            else
                handOver.HideFormsAndHookInput();
            ASSERT_TRUE(state.DisplayModeActive);
            EXPECT_EQ(exitHost.mainVisible, overlayMonitor != 0);
            EXPECT_EQ(exitHost.mainWindowShows, byExit && overlayMonitor != 0 ? 1 : 0);
            EXPECT_FALSE(exitHost.steps.contains(Step::MainShown) && exitHost.steps.contains(Step::MainHidden));
            mode.RemoveDisplayHooks();
        }
    }
    // Given back already when the pointer left the finder before its Exit:
    // the Exit shows no main window under the score either.
    mode.StartDisplayHooks();
    state.OverlayMonitor = 0;
    exitHost.forget();
    exitHost.mainVisible = true;
    handOver.ExitMusicFinder(true);
    EXPECT_FALSE(exitHost.mainVisible);
    EXPECT_EQ(exitHost.mainWindowShows, 0);
    // No viewer to go back over: the main window comes up for a way out.
    mode.RemoveDisplayHooks();
    performance.state.PdfViewerStarted = false;
    exitHost.forget();
    handOver.ExitMusicFinder(true);
    EXPECT_EQ(exitHost.mainWindowShows, 1);
}

TEST_F(MusicFinderHandOverTest, PreconditionsThatOnlyParkThePointer)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"no viewer and no script display", [this] { performance.state.PdfViewerStarted = false; }},
        {"display mode already active", [this] { state.DisplayModeActive = true; }},
        {"Pdf/Word setup", [this] { settings.PdfWordSetup = true; }},
        {"no viewer chosen in Setup", [this] { settings.setup.showPdfFile = false; }},
    };
    for (const Case& c : cases) {
        performance.state.PdfViewerStarted = true;
        state.DisplayModeActive = false;
        settings.PdfWordSetup = false;
        settings.setup.showPdfFile = true;
        c.arrange();
        dm.forget();
        windows.clearCalls();
        handOver.HideFormsAndHookInput();
        EXPECT_EQ(dm.pointerMoves, QList<QPoint>{QPoint(7, 8)}) << c.name;
        EXPECT_TRUE(dm.musicFinderVisible) << c.name;
        EXPECT_EQ(hookInstallations(), 0) << c.name;
        EXPECT_TRUE(state.MusicFinderFromDisplayMode) << c.name;
    }
}

TEST_F(MusicFinderHandOverTest, TextViewerOrScriptDisplayAloneIsEnough)
{
    performance.state.PdfViewerStarted = false;
    performance.state.WordViewerStarted = true;
    handOver.HideFormsAndHookInput();
    EXPECT_EQ(hookInstallations(), 1);
    EXPECT_EQ(windows.calls().last(), QStringLiteral("activate %1").arg(viewerWindow));
}

TEST_F(MusicFinderHandOverTest, ScriptOnlyDisplayShowsCallPagesAndWaitsForNoViewer)
{
    performance.state.PdfViewerStarted = false;
    state.ScriptOnlyDisplayMode = true;
    const qint64 before = clock.nowMs();
    handOver.HideFormsAndHookInput();
    EXPECT_EQ(hookInstallations(), 1);
    EXPECT_EQ(clock.nowMs(), before);
}

TEST_F(MusicFinderHandOverTest, WithoutOverlayPlaceThePointerGoesToTheMonitorCorner)
{
    viewers.state().ViewerWindowTitle = QStringLiteral("Gone.pdf - Viewer");
    state.MusicFinderFromDisplayMode = false; // the bar stays hidden: no parking place on it
    handOver.HideFormsAndHookInput();
    const foundation::MonitorRect& m = monitors[0];
    EXPECT_EQ(state.SavedMouseX, m.Right);
    EXPECT_EQ(state.SavedMouseY, m.Top);
    EXPECT_EQ(dm.pointerMoves.last(), QPoint(m.Right, m.Top));
}

TEST_F(MusicFinderHandOverTest, KeptVisibleFinderReturnsAtItsSavedBounds)
{
    state.MusicFinderKeepVisible = true;
    state.MusicFinderSavedLeft = 30;
    state.MusicFinderSavedTop = 40;
    state.MusicFinderFormWidth = 1034;
    state.MusicFinderSavedHeight = 648;
    handOver.HideFormsAndHookInput();
    EXPECT_EQ(dm.musicFinderHandOvers, 1);
    EXPECT_EQ(exitHost.musicFinderShows, 1); // hidden, then shown again
    EXPECT_EQ(dm.musicFinderRect, QRect(30, 40, 1034, 648));
    EXPECT_TRUE(state.MouseHookInstalled);
}

TEST_F(MusicFinderHandOverTest, BeatDisplayFollowsTheBeatChoice)
{
    struct Case {
        int choice; // 0 "Auto", 1 "Off", 2 on the time signatures
        bool scriptOn;
        bool shown;
    };
    const Case cases[] = {{0, false, true}, {1, true, false}, {2, false, false}, {2, true, true}, {5, true, true}};
    for (const Case& c : cases) {
        state = perform::DisplayModeState{};
        state.MusicFinderFromDisplayMode = true;
        mode.RemoveDisplayHooks();
        dm.beatDisplayShows.clear();
        dm.mainTimeSignature = c.choice;
        dm.signatureCode = 4;
        settings.setup.script = c.scriptOn;
        handOver.HideFormsAndHookInput();
        ASSERT_EQ(dm.beatDisplayShows.size(), c.shown ? 1 : 0) << c.choice << c.scriptOn;
        if (c.shown) {
            const FakeDisplayModeViews::BeatDisplayShow expected{0, 0, 4, dm.beatWidth};
            EXPECT_EQ(dm.beatDisplayShows.first(), expected);
        }
    }
}

} // namespace
} // namespace brenkolt::test
