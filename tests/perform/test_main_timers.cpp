// The main window's timers: triggers and the viewer-request pause, housekeeping, the input
// pause, the clock output and the pointer moves, on virtual time.

#include "tests/perform/main_timers_fixture.h"

namespace brenkolt::test {
namespace {

using perform::PointerShape;
using perform::ProgramWindow;

// What one call of the page-turn hook found: the page requests it took and the two request flags
// as they stood at that moment. Members are filled by position, so {"on on back", false, false}
// means three pages, no exit and no next song.
struct RequestSnapshot {
    QString pages; // "back" and "on" in their order
    bool exit, nextSong;
    // Lets EXPECT_EQ compare whole lists of snapshots. Being defaulted, it covers a newly added
    // member as well.
    friend bool operator==(const RequestSnapshot&, const RequestSnapshot&) = default;
};

// Adds a recorder to the shared fixture. The length of seen counts the page-turn calls the timers
// let through, and its entries show what was waiting at each of them.
class MainTimersTimers : public MainTimersTest {
protected:
    void SetUp() override
    {
        MainTimersTest::SetUp();
        host.onTurnViewerPage = [this] {
            // The page requests are carried out, as TurnViewerPage does.
            QStringList pages;
            for (const perform::PageRequest& request : viewers.pageRequests.takeAll())
                pages << QLatin1String(request.forward ? "on" : "back");
            // The flags are read but not cleared, so they stay set after the call. A test that
            // wants them gone resets them by hand.
            seen.append({pages.join(QLatin1Char(' ')), viewers.ExitDisplayRequest,
                         viewers.NextSongRequest});
        };
    }
    QList<RequestSnapshot> seen;
};

TEST_F(MainTimersTimers, TriggersOfOneTickRunInTheirOrderAndTheRestWhenThePauseEnds)
{
    // Three page presses in one tick, as a foot switch gives them 20 ms apart.
    triggers.PagePresses = {true, true, false};
    // Raised with the presses to show how one tick treats the three kinds of trigger: the pages
    // are turned at once, while the other two become request flags that outlive the tick.
    triggers.EndSongTriggered = true;
    triggers.NextSongTriggered = true;

    timers->followingTick();

    // The page presses were raised when the pause began, each in its place;
    // the end and the next song wait for its end.
    EXPECT_EQ(seen, QList<RequestSnapshot>({{"on on back", false, false}}));
    EXPECT_FALSE(triggers.any());
    EXPECT_TRUE(viewers.pageRequests.isEmpty());
    EXPECT_TRUE(viewers.ExitDisplayRequest);
    EXPECT_TRUE(viewers.NextSongRequest);
    EXPECT_TRUE(display.ShowMainWindowOnExit);
    EXPECT_TRUE(timers->viewerRequestPauseRunning());
    EXPECT_EQ(clock.totalSlept(), 100); // the "End Song" pause

    // Its end acts on them, the next song first (which carries the rest
    // out), and pauses again; nothing waits for a later press.
    clock.advance(349 - clock.totalSlept());
    // The 350 ms pause includes the 100 ms sleep, so the advance was 349 - 100 = 249 ms. One
    // millisecond is left and nothing has been acted on yet.
    EXPECT_EQ(host.nextSongsFromDisplay, 0);
    clock.advance(1);
    EXPECT_EQ(host.nextSongsFromDisplay, 1);
    EXPECT_TRUE(timers->viewerRequestPauseRunning());
    // Nothing in the recording hook clears these, so the test does. The end of the second pause
    // then finds no request and starts no third one.
    viewers.NextSongRequest = false;
    viewers.ExitDisplayRequest = false;
    viewers.pageRequests.clear();
    clock.advance(350);
    EXPECT_FALSE(timers->viewerRequestPauseRunning());
    EXPECT_EQ(host.nextSongsFromDisplay, 1);
}

TEST_F(MainTimersTimers, AViewerRequestWithinThePauseIsIgnored)
{
    // The first call acts and opens the pause. The call at 349 ms is dropped, not queued: had it
    // been kept, seen would hold three entries after the next call instead of two.
    timers->actOnViewerRequest();
    clock.advance(349);
    timers->actOnViewerRequest();
    EXPECT_EQ(seen.size(), 1);
    clock.advance(1);
    EXPECT_FALSE(timers->viewerRequestPauseRunning());
    timers->actOnViewerRequest();
    EXPECT_EQ(seen.size(), 2);

    // The script turning the page itself keeps the timers from turning one.
    clock.advance(350);
    host.scriptPageTurnActive = true;
    timers->actOnViewerRequest();
    EXPECT_EQ(seen.size(), 2);
    // The pause starts even though no page was turned, so further requests are held off just the
    // same.
    EXPECT_TRUE(timers->viewerRequestPauseRunning());
}

TEST_F(MainTimersTimers, TheScriptMonitorSwallowsTriggersAndEndsTheTick)
{
    struct Case {
        bool checkPedal, beep;
        int beeps;
    };
    // A beep needs both settings: pedal check with beep gives 1, either one alone gives 0. The
    // swallowing does not depend on them, so the other expectations are the same for the three
    // cases.
    for (const Case c : {Case{true, true, 1}, Case{true, false, 0}, Case{false, true, 0}}) {
        settings.setup.checkPedal = c.checkPedal;
        settings.setup.beep = c.beep;
        host.visible[ProgramWindow::ScriptMonitor] = true;
        host.scriptMonitorExists = true;
        host.monitorRecording = true;
        // Preset as a probe. With the monitor recording, a tick that ran through would switch the
        // indicator on at these low counts, so a value still false shows that the tick stopped
        // early.
        host.recordIndicator = false;
        triggers.PagePresses = {true};
        triggers.NextSongTriggered = true;
        // The desktop's count runs on across the cases, so each case is measured as a difference.
        const int beepsBefore = desktop.beepCount();

        timers->followingTick();

        EXPECT_EQ(desktop.beepCount() - beepsBefore, c.beeps);
        EXPECT_TRUE(triggers.PagePresses.isEmpty());
        EXPECT_TRUE(triggers.NextSongTriggered) << "the tick ends at the first trigger";
        EXPECT_TRUE(viewers.pageRequests.isEmpty());
        EXPECT_FALSE(timers->viewerRequestPauseRunning());
        EXPECT_FALSE(host.recordIndicator) << "later steps of the tick do not run";
        // The shortened tick leaves the next-song trigger standing, and it would leak into the
        // next case.
        triggers.clear();
    }
    EXPECT_TRUE(seen.isEmpty());

    // With the monitor hidden the same pedal turns one page.
    host.visible[ProgramWindow::ScriptMonitor] = false;
    triggers.PagePresses = {true};
    timers->followingTick();
    EXPECT_EQ(seen, QList<RequestSnapshot>({{"on", false, false}}));
    EXPECT_GE(host.pendingEventRuns, 1);
}

TEST_F(MainTimersTimers, TheFootSwitchWaitsForAWayBackIntoDisplayModeToEnd)
{
    // While the return is under way the tick leaves the triggers untouched instead of dropping
    // them. A press made in this time takes effect on the first tick after it.
    display.ReturnUnderWay = true;
    triggers.PagePresses = {true};
    triggers.EndSongTriggered = true;
    timers->followingTick();
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_EQ(triggers.PagePresses, QList<bool>{true});
    EXPECT_TRUE(triggers.EndSongTriggered);

    display.ReturnUnderWay = false;
    timers->followingTick();
    // The page goes first and opens the pause, so the snapshot still shows no exit. The end has
    // moved from the trigger to ExitDisplayRequest, where it stays until the pause is over.
    EXPECT_EQ(seen, QList<RequestSnapshot>({{"on", false, false}}));
    EXPECT_FALSE(triggers.any());
    EXPECT_TRUE(viewers.ExitDisplayRequest) << "the end waits for the pause after the page";
}

TEST_F(MainTimersTimers, EndSongLeavesTheShortcutBarEditModeAndHidesTheBar)
{
    host.shortcutBarVisible = true;
    triggers.EndSongTriggered = true;
    timers->followingTick();
    // Edit mode is left before the viewer call, and the bar is hidden last. With no page press
    // ahead of it the end does not wait: the hook already sees exit as true, with an empty page
    // text.
    EXPECT_EQ(host.calls, QStringList({"leaveShortcutBarEditMode", "TurnViewerPage", "HideShortcutBar"}));
    EXPECT_EQ(seen, QList<RequestSnapshot>({{"", true, false}}));
}

TEST_F(MainTimersTimers, TheInputPauseEndsAfter500MsAndShowsConnected)
{
    settings.setup.midiInput = false; // the list does not follow the keyboard
    timers->startHousekeeping();
    host.connectionState = QStringLiteral("Input Stop");
    host.connectionBarEnabled = false;
    // A received number and blocked triggers are in place before the pause, so the checks at 500
    // ms prove that its end resets them and do not just find default values.
    received.ReceivedFnrBytes = {1, 2, 3};
    received.FnrNumberReceived = true;
    gates.setMidiTriggersBlocked(true);
    timers->startInputPause();

    clock.advance(499);
    EXPECT_EQ(host.connectionState, QStringLiteral("Input Stop"));
    clock.advance(1); // housekeeping ticks first, while the input pause still runs
    EXPECT_EQ(host.connectionState, QStringLiteral("Connected"));
    // The housekeeping tick at 500 ms came while the pause still ran and left the bar disabled. It
    // takes the tick at 1000 ms to enable it.
    EXPECT_FALSE(host.connectionBarEnabled);
    EXPECT_FALSE(timers->inputPauseRunning());
    EXPECT_EQ(received.ReceivedFnrBytes, (std::array<quint8, 3>{0, 0, 0}));
    EXPECT_FALSE(received.FnrNumberReceived);
    EXPECT_FALSE(gates.MidiTriggersBlocked());
    EXPECT_EQ(host.calls, QStringList({"EnableSongNavigation", "ClearCallPagesActive", "EnableSongNavigation"}));
    EXPECT_EQ(host.songNavigation, QList<bool>({true, true}));

    clock.advance(500); // housekeeping without a pause
    EXPECT_TRUE(host.connectionBarEnabled);

    // A long job blocks; with "I/O" unticked nothing says "Connected".
    gates.setLongJobRunning(true);
    clock.advance(500);
    EXPECT_EQ(host.connectionState, QStringLiteral("Blocked"));
    EXPECT_FALSE(host.connectionBarEnabled);
    gates.setLongJobRunning(false);
    // Text and bar recover separately. The next tick enables the bar because the job is over,
    // while the text keeps its last value because the box is off.
    settings.MainWindowIoBox = false;
    clock.advance(500);
    EXPECT_EQ(host.connectionState, QStringLiteral("Blocked"));
    EXPECT_TRUE(host.connectionBarEnabled);
}

TEST_F(MainTimersTimers, TheMonitorClockSends24TimingClocksASecondToEveryTickedOutput)
{
    // Outputs 0 and 2 are ticked and 1 is left out, so the last check can tell sending to ticked
    // outputs from sending to all of them.
    selection().checkOutputDevice(0, true);
    selection().checkOutputDevice(2, true);
    backend.clearSent();
    timers->startHousekeeping();

    clock.advance(1000);
    EXPECT_TRUE(backend.sentLog().isEmpty()) << "the monitor's Clock box is unticked";

    host.monitorClock = true;
    clock.advance(1000);
    // The bytes of one housekeeping tick, of which there are two a second. F8 is the MIDI Timing
    // Clock and FE is Active Sensing: 7 + 5 = 12 clocks a tick make 24 a second. At 24 clocks to a
    // quarter note that is a tempo of 60.
    const QByteArray oneTick = QByteArray::fromHex("FEF8F8F8F8F8F8F8FEF8F8F8F8F8");
    for (int output : {0, 2}) {
        const QByteArray all = backend.sent(output).join();
        EXPECT_EQ(all, oneTick + oneTick) << output;
        EXPECT_EQ(all.count(char(0xF8)), 24);
    }
    EXPECT_TRUE(backend.sent(1).isEmpty());
}

TEST_F(MainTimersTimers, PartSettingsWaitForATickWithoutNewRecorderLines)
{
    host.applyPartSettingsPending = true;
    // A changed counter means that recorder lines are still coming in. The ticks see 5, then 7,
    // then 7 again, and the third applies the settings. It clears the pending flag too, so the
    // fourth does nothing more.
    host.scriptLineCounter = 5;
    timers->housekeepingTick();
    host.scriptLineCounter = 7;
    timers->housekeepingTick();
    EXPECT_EQ(host.partSettingsApplied, 0);
    timers->housekeepingTick();
    EXPECT_EQ(host.partSettingsApplied, 1);
    EXPECT_FALSE(host.applyPartSettingsPending);
    timers->housekeepingTick();
    EXPECT_EQ(host.partSettingsApplied, 1);
}

TEST_F(MainTimersTimers, AMidiStartInDisplayModeClearsTheKeyLegendButKeepsCaptions)
{
    struct Case {
        bool displayMode, barVisible;
        QString section0;
        bool acts;
    };
    // An A_key= or L_Ctrl= entry in the first section marks the bar as showing the key legend,
    // which may be replaced. "Intro" is a caption and must stay. A hidden bar has no captions on
    // show to protect, so the start acts there too. Outside display mode it does nothing.
    const Case cases[] = {
        {true, false, {}, true},
        {true, true, QStringLiteral("A_key=Add to playlist"), true},
        {true, true, QStringLiteral("L_Ctrl=Clear list"), true},
        {true, true, QStringLiteral("Intro"), false},
        {false, false, {}, false},
    };
    for (const Case& c : cases) {
        // Each case after a start of its own.
        midiStartReceived = false;
        // A tick without a start rearms the reaction, which comes once per start. Without it the
        // second case would find its start already dealt with.
        timers->housekeepingTick();
        midiStartReceived = true;
        // Comes after the rearming tick, so that nothing that tick did on the host is counted in
        // the case.
        host.forget();
        display.DisplayModeActive = c.displayMode;
        host.shortcutBarVisible = c.barVisible;
        host.shortcutSections = QStringList{c.section0};
        timers->housekeepingTick();
        EXPECT_EQ(host.monitorStatus, c.acts ? QStringLiteral("A") : QString()) << c.section0.toStdString();
        EXPECT_EQ(host.legendRestored, c.acts ? 1 : 0) << c.section0.toStdString();
    }
}

// A bank without captions of its own shows the key legend again after the
// reload; the ticks after it leave the bar alone, where reloading would hide
// and map it twice a second. A bar hidden meanwhile is still restored.
TEST_F(MainTimersTimers, AMidiStartReloadsTheKeyLegendOnce)
{
    midiStartReceived = true;
    display.DisplayModeActive = true;
    host.shortcutBarVisible = true;
    host.shortcutSections = QStringList{QStringLiteral("A_key=Add to playlist")};
    timers->housekeepingTick();
    EXPECT_EQ(host.legendRestored, 1);
    host.shortcutBarVisible = true; // the reload showed the same legend
    // The start flag stays true throughout. The visible legend is not reloaded by these ticks,
    // whereas hiding the bar brings the count to 2 under the same start.
    for (int tick = 0; tick < 4; ++tick)
        timers->housekeepingTick();
    EXPECT_EQ(host.legendRestored, 1);
    host.shortcutBarVisible = false;
    timers->housekeepingTick();
    EXPECT_EQ(host.legendRestored, 2);
}

TEST_F(MainTimersTimers, HousekeepingBringsTheViewerForwardAndTheMusicFinderBackToDisplayMode)
{
    viewers.ViewerWindowTitle = QStringLiteral("Song.pdf - Viewer");
    timers->housekeepingTick();
    EXPECT_EQ(host.activatedTitles, QStringList({"Song.pdf - Viewer"}));

    // With the PDF viewer started a tick activates two titles, and pdfWordSetup takes one of them
    // away again. The list is emptied before each tick so that its size counts that tick alone.
    performance.state.PdfViewerStarted = true;
    host.activatedTitles.clear();
    timers->housekeepingTick();
    EXPECT_EQ(host.activatedTitles.size(), 2);
    settings.setup.pdfWordSetup = true; // "Pdf/Word setup"
    host.activatedTitles.clear();
    timers->housekeepingTick();
    EXPECT_EQ(host.activatedTitles.size(), 1);
    settings.setup.pdfWordSetup = false;

    // Opened from display mode, the Music Finder hands back once the pointer leaves it.
    host.visible[ProgramWindow::MusicFinder] = true;
    display.MusicFinderFromDisplayMode = true;
    timers->housekeepingTick();
    EXPECT_EQ(host.backToDisplayMode, 0);
    // Both conditions are needed: the finder was opened from display mode and the pointer is
    // outside it. The tick before had just the first and left the count at 0.
    host.cursorOutsideMusicFinder = true;
    timers->housekeepingTick();
    EXPECT_EQ(host.backToDisplayMode, 1);
    display.DisplayModeActive = true;
    display.MusicFinderAutoHide = true;
    settings.setup.musicFinder = true;
    timers->housekeepingTick();
    EXPECT_EQ(host.backToDisplayMode, 2) << "the auto-hide step";
}

TEST_F(MainTimersTimers, CompressingTheMusicFinderShowsAProgressMarkAndEndsTheTick)
{
    host.musicFinderCompressing = true;
    // Disabled beforehand, because a tick that ran to its end would enable the grid, as the first
    // one after the compressing does.
    host.gridEnabled = false;
    timers->housekeepingTick();
    timers->housekeepingTick();
    timers->housekeepingTick();
    EXPECT_EQ(host.compressMarks, QStringList({"--", "|", "--"}));
    EXPECT_FALSE(host.gridEnabled);

    host.musicFinderCompressing = false;
    timers->housekeepingTick();
    EXPECT_TRUE(host.gridEnabled);
    host.gridEnabled = false;
    // An open name edit keeps the grid disabled as well, now without any compressing.
    host.nameEditOpen = true;
    timers->housekeepingTick();
    EXPECT_FALSE(host.gridEnabled);
}

TEST_F(MainTimersTimers, ThePointerFlashesOnEveryEighthTick)
{
    struct Case {
        bool flashing, hand;
        QList<PointerShape> shapes; // ticks 1 to 8
    };
    const auto H = PointerShape::Hand;
    const auto D = PointerShape::Default;
    const auto N = PointerShape::None;
    // With flashing on, None falls on count 4 of the eight. The hand setting picks the shape shown
    // on the other ticks.
    const Case cases[] = {
        {true, true, {H, H, H, N, H, H, H, H}},
        {true, false, {D, D, D, N, D, D, D, D}},
        {false, true, {H, H, H, H, H, H, H, H}},
        {false, false, {D, D, D, D, D, D, D, D}},
    };
    for (const Case& c : cases) {
        settings.setup.flashing = c.flashing;
        settings.setup.handCursor = c.hand;
        // Starts each case at count 0, so that the list index plus one is the tick count.
        performanceState.followingTickCount = 0;
        QList<PointerShape> shapes;
        for (int i = 0; i < 8; ++i) {
            timers->followingTick();
            shapes << host.pointerShape;
        }
        EXPECT_EQ(shapes, c.shapes);
    }

    // The tick counter wraps from 255 to 0.
    performanceState.followingTickCount = 255;
    timers->followingTick();
    EXPECT_EQ(performanceState.followingTickCount, 0);
}

TEST_F(MainTimersTimers, ThePlaylistButtonIsEnabledFromTheFourthTick)
{
    // The host counts calls here, not a state. Ticks 1 to 3 make none and ticks 4 and 5 one each,
    // which gives the 2 that must not grow in the rest of the test.
    for (int i = 0; i < 3; ++i)
        timers->followingTick();
    EXPECT_EQ(host.playlistOpeningEnabled, 0);
    timers->followingTick();
    timers->followingTick();
    EXPECT_EQ(host.playlistOpeningEnabled, 2);

    host.activeFunctionName = QStringLiteral("Create Database");
    timers->followingTick();
    // Cleared before the tag search is shown, so each of the two ticks has one reason of its own
    // to leave the button alone.
    host.activeFunctionName.clear();
    host.tagSearchVisible = true;
    timers->followingTick();
    EXPECT_EQ(host.playlistOpeningEnabled, 2);

    host.tagSearchVisible = false;
    // Restarts the delay. Three ticks are again too few, although neither blocking condition holds
    // any longer.
    performanceState.playlistButtonDelayTicks = 0; // as a click in the chooser leaves it
    for (int i = 0; i < 3; ++i)
        timers->followingTick();
    EXPECT_EQ(host.playlistOpeningEnabled, 2);
}

TEST_F(MainTimersTimers, TheReportedSequenceStepBecomesThePosition)
{
    struct Case {
        QString step;
        QString sequence;
        quint8 position;
    };
    const Case cases[] = {
        {QStringLiteral("05"), QStringLiteral("1,2,3"), 5},
        {QStringLiteral("1A"), QStringLiteral("1,2,3"), 0},
        {QStringLiteral("07"), QString(), 9}, // no sequence loaded: unchanged
        {QString(), QStringLiteral("1,2,3"), 9},
    };
    for (const Case& c : cases) {
        // Starting from 9 tells "unchanged" from "set to 0". "05" is read as decimal 5, while "1A"
        // is no decimal number and gives 0, not the 26 it would be in hexadecimal.
        performanceState.CurrentSequencePosition = 9;
        received.ReceivedSequenceStep = c.step;
        host.registrationSequenceText = c.sequence;
        timers->followingTick();
        EXPECT_EQ(performanceState.CurrentSequencePosition, c.position) << c.step.toStdString();
    }
}

TEST_F(MainTimersTimers, RecordIndicatorBusyMarkAndRegistrationBlink)
{
    host.scriptMonitorExists = true;
    host.monitorRecording = true;
    host.specialCharJobRunning = true;
    host.cleanerVisible = true;
    host.linkListSelected = true;
    host.bassFlag = true;
    QList<bool> indicator;
    for (int i = 0; i < 12; ++i) {
        timers->followingTick();
        indicator << host.recordIndicator;
    }
    // Ticks 1 to 12: on while the count divided by 10 leaves less than 5.
    EXPECT_EQ(indicator, QList<bool>({true, true, true, true, false, false, false, false, false, true, true, true}));
    EXPECT_EQ(host.busyMarkToggles, 2); // ticks 4 and 9
    using perform::BlinkField;
    EXPECT_EQ(host.blinks,
              QList<BlinkField>({BlinkField::Right12, BlinkField::Right3, BlinkField::Right12, BlinkField::Right3}));

    host.forget();
    // With this flag off the visible fields decide. Each run of six ticks gives one blink: Left
    // when it is alone, but Style when both are visible, so Style takes precedence.
    host.bassFlag = false;
    host.visibleBlinkFields = {perform::BlinkField::Left};
    for (int i = 0; i < 6; ++i)
        timers->followingTick();
    host.visibleBlinkFields = {perform::BlinkField::Style, perform::BlinkField::Left};
    for (int i = 0; i < 6; ++i)
        timers->followingTick();
    EXPECT_EQ(host.blinks, QList<BlinkField>({BlinkField::Left, BlinkField::Style}));
}

TEST_F(MainTimersTimers, MoveMouseToTriesFiftyTimesOrOnceWhenAskedTo)
{
    // One attempt costs 2 ms of virtual time, so the slept total counts the attempts. A pointer
    // that stays where it was put needs one.
    timers->MoveMouseTo(300, 200);
    EXPECT_EQ(desktop.pointerPos(), QPoint(300, 200));
    EXPECT_EQ(clock.totalSlept(), 2);

    // Something pulls the pointer away after every move.
    host.onPendingEvents = [this] { desktop.setPointerPos({0, 0}); };
    // The hook drags the pointer to 0,0, so no attempt is seen to succeed and the move gives up
    // after 50 of them, at 2 + 100 = 102 ms.
    timers->MoveMouseTo(300, 200);
    EXPECT_EQ(clock.totalSlept(), 2 + 50 * 2);

    // Limits the next move to one attempt, which brings the total to 104 ms. The move clears the
    // flag itself, so the limit holds for one call.
    display.SingleMouseMoveAttempt = true;
    timers->MoveMouseTo(300, 200);
    EXPECT_EQ(clock.totalSlept(), 2 + 50 * 2 + 2);
    EXPECT_FALSE(display.SingleMouseMoveAttempt);
}

TEST_F(MainTimersTimers, ASideButtonStepsToTheNextTitleAlsoWithoutFollowing)
{
    // The request alone drives this tick, as no bank or number has been reported. It is used up by
    // the step, and the busy mark is released at the end.
    display.NextTitleRequest = true;
    timers->followingTick();
    EXPECT_FALSE(display.NextTitleRequest);
    EXPECT_EQ(QPoint(display.SavedMouseX, display.SavedMouseY), QPoint(160, 455));
    EXPECT_EQ(desktop.pointerPos(), QPoint(160, 455));
    EXPECT_EQ(host.calls, QStringList({"playNextSong"}));
    EXPECT_EQ(host.nextSongSteps, 1);
    EXPECT_FALSE(received.FollowInstrumentBusy);

    host.forget();
    // With the playlist visible the same request steps through the playlist, and the stored
    // pointer position changes with it.
    host.visible[ProgramWindow::Playlist] = true;
    display.NextTitleRequest = true;
    timers->followingTick();
    EXPECT_EQ(QPoint(display.SavedMouseX, display.SavedMouseY), QPoint(640, 310));
    EXPECT_EQ(host.calls, QStringList({"playNextPlaylistSong"}));
    EXPECT_EQ(host.playlistNextSteps, 1);

    // The following already runs (an earlier tick inside pending events).
    host.forget();
    display.NextTitleRequest = true;
    // A nested tick must not step a second time. It leaves the request standing for a later tick
    // and does not lose it.
    received.FollowInstrumentBusy = true;
    timers->followingTick();
    EXPECT_TRUE(display.NextTitleRequest);
    EXPECT_TRUE(host.calls.isEmpty());
}

} // namespace
} // namespace brenkolt::test
