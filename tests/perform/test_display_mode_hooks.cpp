// Entering and leaving display mode, the bar position, the input pause, the
// pointer hold around modal windows and the order of hook events.

#include "tests/perform/display_mode_fixture.h"

#include <type_traits>

namespace brenkolt::test {
namespace {

namespace vk = platform::vk;
namespace mouse_msg = platform::mouse_msg;

TEST_F(DisplayModeTest, StartDisplayHooksInstallsOnceAndParksThePointerOnTheBar)
{
    dm.beatDisplayExists = true;
    state.BeatDisplayHomeLeft = 40;
    state.BeatDisplayHomeTop = 50;
    state.MouseModeOn = true;
    state.MonitorOpenedFromDisplayMode = true;
    dm.scriptVisible = true;

    mode.StartDisplayHooks();

    EXPECT_TRUE(state.DisplayModeActive);
    EXPECT_TRUE(state.MouseHookInstalled);
    EXPECT_TRUE(state.KeyboardHookInstalled);
    EXPECT_FALSE(dm.headerEnabled);
    // The keys are watched before the pointer is held: a key pressed as the
    // hold shows is display mode's.
    EXPECT_EQ(windows.calls(), (QStringList{"startKeyboardHook", "startMouseHook"}));
    // Bar at Left 100, Width 600, Top 0, Height 35.
    EXPECT_EQ(dm.sectionsClickableAt, 0); // the sections stop taking clicks first
    EXPECT_EQ(dm.pointerMoves, QList<QPoint>{QPoint(390, 8)});
    EXPECT_FALSE(state.MouseModeOn);
    EXPECT_FALSE(state.MonitorOpenedFromDisplayMode);
    EXPECT_FALSE(dm.scriptVisible);
    EXPECT_EQ(dm.beatDisplayMoves, QList<QPoint>{QPoint(40, 50)});
    EXPECT_FALSE(dm.mainWindowSwitchEnabled);
    EXPECT_EQ(texts.monitorStatus, QChar('A'));
    EXPECT_EQ(texts.statusShownAt, dm.effects - 1); // the status comes last

    // Again from E, Esc or the script window's Exit: no second hook, the rest again.
    windows.clearCalls();
    dm.forget();
    texts.forget();
    dm.scriptVisible = true;
    mode.StartDisplayHooks();
    EXPECT_TRUE(windows.calls().isEmpty());
    EXPECT_TRUE(dm.pointerMoves.isEmpty());
    EXPECT_FALSE(dm.scriptVisible);
    EXPECT_EQ(texts.monitorStatus, QChar('A'));
}

TEST_F(DisplayModeTest, TheBeatDisplayGoesHomeOnlyAfterKeyERememberedIt)
{
    // Back from Add to playlist before E was ever used: the beat display stays put.
    dm.beatDisplayExists = true;
    mode.StartDisplayHooks();
    EXPECT_TRUE(dm.beatDisplayMoves.isEmpty());

    // Back from the script window opened by E: to where E found it.
    dm.beatDisplayAt = QPoint(300, 20);
    windows.clearCalls();
    dm.forget();
    dm.mainTimeSignature = 4; // "4/4"
    press(vk::kLetterA + ('E' - 'A'));
    ASSERT_TRUE(state.MonitorOpenedFromDisplayMode);
    dm.forget();
    mode.StartDisplayHooks();
    EXPECT_EQ(dm.beatDisplayMoves, QList<QPoint>{QPoint(300, 20)});
}

TEST_F(DisplayModeTest, ShortcutBarPositionIs99999WhileTheBarIsHidden)
{
    int x = 0;
    int y = 0;
    dm.barRect = QRect(10, 700, 301, 35);
    mode.GetShortcutBarPosition(x, y);
    EXPECT_EQ(x, 10 + 150 - 10);
    EXPECT_EQ(y, 700 + 8);

    dm.barVisible = false;
    mode.GetShortcutBarPosition(x, y);
    EXPECT_EQ(x, 99999);
    EXPECT_EQ(y, 99999);

    // With no bar there is nowhere to park the pointer.
    mode.StartDisplayHooks();
    EXPECT_TRUE(state.DisplayModeActive);
    EXPECT_TRUE(dm.pointerMoves.isEmpty());
}

TEST_F(DisplayModeTest, FailedHooksLeaveDisplayModeOnAndAreTriedAgain)
{
    windows.setHooksUnavailable(QStringLiteral("no desktop"));
    mode.StartDisplayHooks();
    EXPECT_TRUE(state.DisplayModeActive);
    EXPECT_FALSE(state.MouseHookInstalled);
    EXPECT_FALSE(state.KeyboardHookInstalled);

    windows.setHooksUnavailable(QString());
    mode.StartDisplayHooks();
    EXPECT_TRUE(state.MouseHookInstalled);
    EXPECT_TRUE(state.KeyboardHookInstalled);
    EXPECT_TRUE(windows.mouseHookActive());
}

TEST_F(DisplayModeTest, TheInstallationAloneIsWhatPerformSongAndTheMusicFinderUse)
{
    mode.InstallDisplayHooks();
    EXPECT_TRUE(state.DisplayModeActive);
    EXPECT_TRUE(state.MouseHookInstalled);
    EXPECT_TRUE(dm.pointerMoves.isEmpty());
    windows.clearCalls();
    mode.InstallDisplayHooks();
    EXPECT_TRUE(windows.calls().isEmpty());
}

TEST_F(DisplayModeTest, RemovalUnhooksKeyboardThenMouseAndEnablesTheHeader)
{
    enter();
    mode.RemoveDisplayHooks();
    EXPECT_EQ(windows.calls(), (QStringList{"stopKeyboardHook", "stopMouseHook"}));
    EXPECT_TRUE(dm.headerEnabled);
    EXPECT_FALSE(state.DisplayModeActive);
    EXPECT_FALSE(state.MouseHookInstalled);
    EXPECT_FALSE(state.KeyboardHookInstalled);
    EXPECT_FALSE(windows.mouseHookActive());

    // Not in display mode: nothing to remove.
    windows.clearCalls();
    mode.RemoveDisplayHooks();
    EXPECT_TRUE(windows.calls().isEmpty());
}

TEST_F(DisplayModeTest, StopDisplayHooksClearsSongKeyAndPageCountEvenWithoutHooks)
{
    performanceState.PerformedSongKey = QStringLiteral("Alpha;3;Pop;2");
    viewers.state().ViewerPageNumber = 4;
    mode.StopDisplayHooks();
    EXPECT_TRUE(performanceState.PerformedSongKey.isEmpty());
    EXPECT_EQ(viewers.state().ViewerPageNumber, 0);
    EXPECT_TRUE(windows.calls().isEmpty());

    enter();
    mode.StopDisplayHooks();
    EXPECT_FALSE(state.DisplayModeActive);
    EXPECT_EQ(windows.calls(), (QStringList{"stopKeyboardHook", "stopMouseHook"}));
}

TEST_F(DisplayModeTest, LeaveDisplayModeRemovalHidesTheKeyTargetAndClearsTheViewerFlag)
{
    const auto viewer = windows.addWindow(QStringLiteral("Score.pdf - Viewer"));
    viewers.state().ViewerKeyTarget = viewer;
    performanceState.WordViewerRunning = true;
    enter();
    mode.RemoveHooksForLeaveDisplayMode();
    EXPECT_FALSE(state.DisplayModeActive);
    EXPECT_FALSE(windows.isVisible(viewer));
    EXPECT_EQ(viewers.state().ViewerKeyTarget, 0u);
    EXPECT_FALSE(performanceState.WordViewerRunning);
}

TEST_F(DisplayModeTest, InputPauseBlocksInputAndShowsStopUnlessInputIsTicked)
{
    settings.setup.midiInput = false;
    mode.SetInputStopped(true);
    EXPECT_TRUE(gates.MidiInputBlocked());
    EXPECT_TRUE(gates.MidiTriggersBlocked());
    EXPECT_EQ(dm.connectionStatus, "Input Stop");
    EXPECT_EQ(dm.inputResumes, QList<int>{500});
    EXPECT_EQ(dm.effects, 0);

    // The end of the pause starts no new one.
    dm.forget();
    dm.connectionStatus.clear();
    mode.SetInputStopped(false);
    EXPECT_FALSE(gates.MidiInputBlocked());
    EXPECT_TRUE(dm.untouched());
    EXPECT_TRUE(dm.connectionStatus.isEmpty());

    settings.setup.midiInput = true;
    mode.SetInputStopped(true);
    EXPECT_TRUE(gates.MidiInputBlocked());
    EXPECT_TRUE(dm.untouched());
    EXPECT_TRUE(dm.connectionStatus.isEmpty());
}

TEST_F(DisplayModeTest, AModalWindowGetsThePointerAndDisplayModeTakesItBack)
{
    enter();
    mode.ReleasePointerHold();
    EXPECT_FALSE(windows.mouseHookActive());
    EXPECT_TRUE(state.DisplayModeActive);
    EXPECT_TRUE(state.MouseHookInstalled);
    // A button pressed while the note is up counts as a key pressed then does.
    mouse(mouse_msg::kRButtonDown);
    const QList<perform::PageRequest> forward{perform::PageRequest{true, false, 0}};
    EXPECT_EQ(viewers.state().pageRequests.takeAll(), forward);

    mode.RestorePointerHold();
    EXPECT_TRUE(windows.mouseHookActive());
    mouse(mouse_msg::kMButtonDown);
    EXPECT_EQ(exits.taken, (Ways{Way::ByMouse}));

    // Display mode left while the modal window was up: nothing to take back.
    mode.ReleasePointerHold();
    mode.RemoveDisplayHooks();
    windows.clearCalls();
    mode.RestorePointerHold();
    EXPECT_FALSE(windows.mouseHookActive());
    EXPECT_TRUE(windows.calls().isEmpty());
    exits.taken.clear();
    mouse(mouse_msg::kMButtonDown);
    EXPECT_TRUE(exits.taken.isEmpty()) << "a button counted after display mode";

    // A message over another one: the hold comes back only when both are closed.
    enter();
    mode.ReleasePointerHold();
    mode.ReleasePointerHold();
    mode.RestorePointerHold();
    EXPECT_FALSE(windows.mouseHookActive());
    mode.RestorePointerHold();
    EXPECT_TRUE(windows.mouseHookActive());
}

TEST_F(DisplayModeTest, AnEventArrivingDuringAHandlerWaitsUntilItHasFinished)
{
    enter();
    state.MusicFinderSavedLeft = 77;
    // Running the viewer's requests lets the message loop run, which delivers Esc.
    dm.onViewerRequests = [this] {
        dm.onViewerRequests = nullptr;
        press(vk::kEscape);
    };
    int savedLeftSeenByEsc = -1;
    exits.onCall = [&](Way) { savedLeftSeenByEsc = state.MusicFinderSavedLeft; };

    mouse(mouse_msg::kRButtonDown);

    EXPECT_EQ(exits.taken, (Ways{Way::ByKey}));
    // The right button's last step (forgetting the Music Finder bounds) ran first.
    EXPECT_EQ(savedLeftSeenByEsc, 0);
}

TEST_F(DisplayModeTest, TheKeyHookOnlyObserves)
{
    // Nothing is handed back that could keep a key from the focused window.
    static_assert(std::is_void_v<decltype(mode.KeyboardHookProc(platform::HookKeyEvent{}))>);
    enter();
    press(vk::kNext);
    EXPECT_TRUE(windows.calls().isEmpty());
}

} // namespace
} // namespace brenkolt::test
