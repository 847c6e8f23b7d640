// The main window's timers: triggers and Timer1, housekeeping, the input
// pause, the clock output and the pointer moves, on virtual time.

#include "tests/perform/main_timers_fixture.h"

namespace brenkolt::test {
namespace {

using perform::PointerShape;
using perform::ProgramWindow;

struct RequestSnapshot {
    bool prev, next, exit, nextSong;
    friend bool operator==(const RequestSnapshot&, const RequestSnapshot&) = default;
};

class MainTimersTimers : public MainTimersTest {
protected:
    void SetUp() override
    {
        MainTimersTest::SetUp();
        host.onTurnViewerPage = [this] {
            seen.append({viewers.PagePrevRequest, viewers.PageNextRequest, viewers.ExitDisplayRequest,
                         viewers.NextSongRequest});
        };
    }
    QList<RequestSnapshot> seen;
};

TEST_F(MainTimersTimers, TriggersOfOneTickRunInTheirOrderAndTimer1ActsOnTheFirstRequestOnly)
{
    triggers.PrevPageTriggered = true;
    triggers.NextPageTriggered = true;
    triggers.EndSongTriggered = true;
    triggers.NextSongTriggered = true;

    timers->Timer3Timer();

    // Only the previous-page request was raised when Timer1 started; the
    // others wait for its next start.
    EXPECT_EQ(seen, QList<RequestSnapshot>({{true, false, false, false}}));
    EXPECT_FALSE(triggers.any());
    EXPECT_TRUE(viewers.PageNextRequest);
    EXPECT_TRUE(viewers.ExitDisplayRequest);
    EXPECT_TRUE(viewers.NextSongRequest);
    EXPECT_TRUE(display.ShowMainWindowOnExit);
    EXPECT_TRUE(timer1->isActive());
    EXPECT_EQ(clock.totalSlept(), 100); // the "End Song" pause

    clock.advance(350);
    EXPECT_FALSE(timer1->isActive());
    timers->startTimer1();
    EXPECT_EQ(host.callsStartingWith("NextSongFromDisplay").size(), 1);
}

TEST_F(MainTimersTimers, AStartOfTimer1WithinItsRunIsIgnored)
{
    timers->startTimer1();
    clock.advance(349);
    timers->startTimer1();
    EXPECT_EQ(seen.size(), 1);
    clock.advance(1);
    EXPECT_FALSE(timer1->isActive());
    timers->startTimer1();
    EXPECT_EQ(seen.size(), 2);

    // The script turning the page itself keeps Timer1 from turning one.
    clock.advance(350);
    host.scriptPageTurnActive = true;
    timers->startTimer1();
    EXPECT_EQ(seen.size(), 2);
    EXPECT_TRUE(timer1->isActive());
}

TEST_F(MainTimersTimers, TheScriptMonitorSwallowsTriggersAndEndsTheTick)
{
    struct Case {
        bool checkPedal, beep;
        int beeps;
    };
    for (const Case c : {Case{true, true, 1}, Case{true, false, 0}, Case{false, true, 0}}) {
        settings.setup.checkPedal = c.checkPedal;
        settings.setup.beep = c.beep;
        host.visible[ProgramWindow::ScriptMonitor] = true;
        host.scriptMonitorExists = true;
        host.monitorRecording = true;
        host.recordIndicator = false;
        triggers.NextPageTriggered = true;
        triggers.NextSongTriggered = true;
        const int beepsBefore = desktop.beepCount();

        timers->Timer3Timer();

        EXPECT_EQ(desktop.beepCount() - beepsBefore, c.beeps);
        EXPECT_FALSE(triggers.NextPageTriggered);
        EXPECT_TRUE(triggers.NextSongTriggered) << "the tick ends at the first trigger";
        EXPECT_FALSE(viewers.PageNextRequest);
        EXPECT_FALSE(timer1->isActive());
        EXPECT_FALSE(host.recordIndicator) << "later steps of the tick do not run";
        triggers.clear();
    }
    EXPECT_TRUE(seen.isEmpty());

    // With the monitor hidden the same pedal turns one page.
    host.visible[ProgramWindow::ScriptMonitor] = false;
    triggers.NextPageTriggered = true;
    timers->Timer3Timer();
    EXPECT_EQ(seen, QList<RequestSnapshot>({{false, true, false, false}}));
    EXPECT_GE(host.pendingEventRuns, 1);
}

TEST_F(MainTimersTimers, EndSongLeavesTheShortcutBarEditModeAndHidesTheBar)
{
    host.shortcutBarVisible = true;
    triggers.EndSongTriggered = true;
    timers->Timer3Timer();
    EXPECT_EQ(host.calls, QStringList({"ShortcutBarButton1Click", "TurnViewerPage", "HideShortcutBar"}));
    EXPECT_EQ(seen, QList<RequestSnapshot>({{false, false, true, false}}));
}

TEST_F(MainTimersTimers, TheInputPauseEndsAfter500MsAndShowsConnected)
{
    timers->startHousekeeping();
    host.label23 = QStringLiteral("Input Stop");
    host.progressBar2Enabled = false;
    received.ReceivedFnrBytes = {1, 2, 3};
    received.FnrNumberReceived = true;
    gates.setMidiTriggersBlocked(true);
    timers->startTimer4();

    clock.advance(499);
    EXPECT_EQ(host.label23, QStringLiteral("Input Stop"));
    clock.advance(1); // Timer2 ticks first, while Timer4 still runs
    EXPECT_EQ(host.label23, QStringLiteral("Connected"));
    EXPECT_FALSE(host.progressBar2Enabled);
    EXPECT_FALSE(timer4->isActive());
    EXPECT_EQ(received.ReceivedFnrBytes, (std::array<quint8, 3>{0, 0, 0}));
    EXPECT_FALSE(received.FnrNumberReceived);
    EXPECT_FALSE(gates.MidiTriggersBlocked());
    EXPECT_EQ(host.calls,
              QStringList({"EnableSongNavigation(1)", "ClearCallPagesActive", "EnableSongNavigation(1)"}));

    clock.advance(500); // housekeeping without a pause
    EXPECT_TRUE(host.progressBar2Enabled);

    // A long job blocks; with "I/O" unticked nothing says "Connected".
    gates.setLongJobRunning(true);
    clock.advance(500);
    EXPECT_EQ(host.label23, QStringLiteral("Blocked"));
    EXPECT_FALSE(host.progressBar2Enabled);
    gates.setLongJobRunning(false);
    settings.MainWindowIoBox = false;
    clock.advance(500);
    EXPECT_EQ(host.label23, QStringLiteral("Blocked"));
    EXPECT_TRUE(host.progressBar2Enabled);
}

TEST_F(MainTimersTimers, TheMonitorClockSends24TimingClocksASecondToEveryTickedOutput)
{
    selection().checkOutputDevice(0, true);
    selection().checkOutputDevice(2, true);
    backend.clearSent();
    timers->startHousekeeping();

    clock.advance(1000);
    EXPECT_TRUE(backend.sentLog().isEmpty()) << "the monitor's Clock box is unticked";

    host.monitorClockTicked = true;
    clock.advance(1000);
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
    host.scriptLineCounter = 5;
    timers->Timer2Timer();
    host.scriptLineCounter = 7;
    timers->Timer2Timer();
    EXPECT_TRUE(host.callsStartingWith("ApplyPartSettings").isEmpty());
    timers->Timer2Timer();
    EXPECT_EQ(host.callsStartingWith("ApplyPartSettings"), QStringList({"ApplyPartSettings"}));
    EXPECT_FALSE(host.applyPartSettingsPending);
    timers->Timer2Timer();
    EXPECT_EQ(host.callsStartingWith("ApplyPartSettings").size(), 1);
}

TEST_F(MainTimersTimers, AMidiStartInDisplayModeClearsTheKeyLegendButKeepsCaptions)
{
    struct Case {
        bool displayMode, barVisible;
        QString section0;
        bool acts;
    };
    const Case cases[] = {
        {true, false, {}, true},
        {true, true, QStringLiteral("A_key=Add to playlist"), true},
        {true, true, QStringLiteral("L_Ctrl=Clear list"), true},
        {true, true, QStringLiteral("Intro"), false},
        {false, false, {}, false},
    };
    midiStartReceived = true;
    for (const Case& c : cases) {
        host.calls.clear();
        display.DisplayModeActive = c.displayMode;
        host.shortcutBarVisible = c.barVisible;
        host.shortcutSections = QStringList{c.section0};
        timers->Timer2Timer();
        const QStringList expected =
            c.acts ? QStringList({"SetMonitorStatus(A)", "RestoreShortcutBarLegend"}) : QStringList();
        EXPECT_EQ(host.callsStartingWith("SetMonitorStatus") + host.callsStartingWith("RestoreShortcutBarLegend"),
                  expected)
            << c.section0.toStdString();
    }
}

TEST_F(MainTimersTimers, HousekeepingBringsTheViewerForwardAndTheMusicFinderBackToDisplayMode)
{
    viewers.ViewerWindowTitle = QStringLiteral("Song.pdf - Viewer");
    timers->Timer2Timer();
    EXPECT_EQ(host.activatedTitles, QStringList({"Song.pdf - Viewer"}));

    performance.state.PdfViewerStarted = true;
    host.activatedTitles.clear();
    timers->Timer2Timer();
    EXPECT_EQ(host.activatedTitles.size(), 2);
    settings.setup.pdfWordSetup = true; // "Pdf/Word setup"
    host.activatedTitles.clear();
    timers->Timer2Timer();
    EXPECT_EQ(host.activatedTitles.size(), 1);
    settings.setup.pdfWordSetup = false;

    // Opened from display mode, the Music Finder hands back once the pointer leaves it.
    host.visible[ProgramWindow::MusicFinder] = true;
    host.musicFinderFromDisplayMode = true;
    timers->Timer2Timer();
    EXPECT_TRUE(host.callsStartingWith("HideFormsAndHookInput").isEmpty());
    host.cursorOutsideMusicFinder = true;
    timers->Timer2Timer();
    EXPECT_EQ(host.callsStartingWith("HideFormsAndHookInput").size(), 1);
    display.DisplayModeActive = true;
    host.musicFinderAutoHide = true;
    settings.setup.musicFinder = true;
    timers->Timer2Timer();
    EXPECT_EQ(host.callsStartingWith("HideFormsAndHookInput").size(), 2) << "the auto-hide step";
}

TEST_F(MainTimersTimers, CompressingTheMusicFinderShowsAProgressMarkAndEndsTheTick)
{
    host.musicFinderCompressing = true;
    host.gridEnabled = false;
    timers->Timer2Timer();
    timers->Timer2Timer();
    timers->Timer2Timer();
    EXPECT_EQ(host.callsStartingWith("MusicFinderButton6"),
              QStringList({"MusicFinderButton6 --", "MusicFinderButton6 |", "MusicFinderButton6 --"}));
    EXPECT_FALSE(host.gridEnabled);

    host.musicFinderCompressing = false;
    timers->Timer2Timer();
    EXPECT_TRUE(host.gridEnabled);
    host.gridEnabled = false;
    host.edit3Visible = true;
    timers->Timer2Timer();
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
    const Case cases[] = {
        {true, true, {H, H, H, N, H, H, H, H}},
        {true, false, {D, D, D, N, D, D, D, D}},
        {false, true, {H, H, H, H, H, H, H, H}},
        {false, false, {D, D, D, D, D, D, D, D}},
    };
    for (const Case& c : cases) {
        settings.setup.flashing = c.flashing;
        settings.setup.handCursor = c.hand;
        performanceState.followingTick = 0;
        QList<PointerShape> shapes;
        for (int i = 0; i < 8; ++i) {
            timers->Timer3Timer();
            shapes << host.pointerShape;
        }
        EXPECT_EQ(shapes, c.shapes);
    }

    // The tick counter wraps from 255 to 0.
    performanceState.followingTick = 255;
    timers->Timer3Timer();
    EXPECT_EQ(performanceState.followingTick, 0);
}

TEST_F(MainTimersTimers, ThePlaylistButtonIsEnabledFromTheFourthTick)
{
    for (int i = 0; i < 3; ++i)
        timers->Timer3Timer();
    EXPECT_EQ(host.button9Enabled, 0);
    timers->Timer3Timer();
    timers->Timer3Timer();
    EXPECT_EQ(host.button9Enabled, 2);

    host.activeFunctionName = QStringLiteral("Create Database");
    timers->Timer3Timer();
    host.activeFunctionName.clear();
    host.tagSearchVisible = true;
    timers->Timer3Timer();
    EXPECT_EQ(host.button9Enabled, 2);

    host.tagSearchVisible = false;
    timers->restartPlaylistButtonCount();
    for (int i = 0; i < 3; ++i)
        timers->Timer3Timer();
    EXPECT_EQ(host.button9Enabled, 2);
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
        performanceState.CurrentSequencePosition = 9;
        received.ReceivedSequenceStep = c.step;
        host.registrationSequenceText = c.sequence;
        timers->Timer3Timer();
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
        timers->Timer3Timer();
        indicator << host.recordIndicator;
    }
    // Ticks 1 to 12: on while the count divided by 10 leaves less than 5.
    EXPECT_EQ(indicator, QList<bool>({true, true, true, true, false, false, false, false, false, true, true, true}));
    EXPECT_EQ(host.callsStartingWith("ToggleBusyMark").size(), 2); // ticks 4 and 9
    EXPECT_EQ(host.callsStartingWith("toggleBlinkColour"),
              QStringList({"toggleBlinkColour Edit7", "toggleBlinkColour Edit8", "toggleBlinkColour Edit7",
                           "toggleBlinkColour Edit8"}));

    host.calls.clear();
    host.bassFlag = false;
    host.visibleBlinkFields = {perform::BlinkField::Edit6};
    for (int i = 0; i < 6; ++i)
        timers->Timer3Timer();
    host.visibleBlinkFields = {perform::BlinkField::Edit5, perform::BlinkField::Edit6};
    for (int i = 0; i < 6; ++i)
        timers->Timer3Timer();
    EXPECT_EQ(host.callsStartingWith("toggleBlinkColour"),
              QStringList({"toggleBlinkColour Edit6", "toggleBlinkColour Edit5"}));
}

TEST_F(MainTimersTimers, MoveMouseToTriesFiftyTimesOrOnceWhenAskedTo)
{
    timers->MoveMouseTo(300, 200);
    EXPECT_EQ(desktop.pointerPos(), QPoint(300, 200));
    EXPECT_EQ(clock.totalSlept(), 2);

    // Something pulls the pointer away after every move.
    host.onPendingEvents = [this] { desktop.setPointerPos({0, 0}); };
    timers->MoveMouseTo(300, 200);
    EXPECT_EQ(clock.totalSlept(), 2 + 50 * 2);

    display.SingleMouseMoveAttempt = true;
    timers->MoveMouseTo(300, 200);
    EXPECT_EQ(clock.totalSlept(), 2 + 50 * 2 + 2);
    EXPECT_FALSE(display.SingleMouseMoveAttempt);
}

TEST_F(MainTimersTimers, ASideButtonStepsToTheNextTitleAlsoWithoutFollowing)
{
    display.NextTitleRequest = true;
    timers->Timer3Timer();
    EXPECT_FALSE(display.NextTitleRequest);
    EXPECT_EQ(QPoint(display.SavedMouseX, display.SavedMouseY), QPoint(160, 455));
    EXPECT_EQ(desktop.pointerPos(), QPoint(160, 455));
    EXPECT_EQ(host.calls, QStringList({"BitBtn5Click"}));
    EXPECT_FALSE(received.FollowInstrumentBusy);

    host.calls.clear();
    host.visible[ProgramWindow::Playlist] = true;
    display.NextTitleRequest = true;
    timers->Timer3Timer();
    EXPECT_EQ(QPoint(display.SavedMouseX, display.SavedMouseY), QPoint(640, 310));
    EXPECT_EQ(host.calls, QStringList({"Form4BitBtn3Click"}));

    // The following already runs (an earlier tick inside pending events).
    host.calls.clear();
    display.NextTitleRequest = true;
    received.FollowInstrumentBusy = true;
    timers->Timer3Timer();
    EXPECT_TRUE(display.NextTitleRequest);
    EXPECT_TRUE(host.calls.isEmpty());
}

} // namespace
} // namespace brenkolt::test
