// Counting the keyboard's clock: marks lit per time signature, half speed,
// eighths, bars, beats, captions, the script step requests and time lines.

#include "tests/midi/test_triggers_fixture.h"

namespace brenkolt::midi::test {
namespace {

// Feeds raw MIDI bytes to the clock handler and reads the result from its counters and from what
// the display, player, monitor and recorder have noted. Tests choose the signature code and
// options first, then send Start (FA), which shows the first beat, and a run of clock messages
// (F8). Twelve counted clocks make a step, an eighth note; a beat is two steps in the x/4
// signatures and one step in the x/8 ones. Handler state and notes outlive a pass through a loop,
// so looping tests clear or preset what they compare.
class Clock : public HandlerFixture {
protected:
    void SetUp() override
    {
        HandlerFixture::SetUp();
        handlers.clock.BeatSignatureCode = 4;
    }
    // Start puts the count back to the first beat of bar 1, so a test can call this once per case
    // without carrying ticks over from the case before.
    void startAndTick(int ticks)
    {
        keyboard({"fa"});
        keyboardRepeated("f8", ticks);
    }
};

// One combination of signature code and player options. Codes 2 to 5 stand for that many quarters,
// the higher ones for that many eighths.
struct CountCase {
    int code;
    bool half;
    bool eighths;
};

class ClockCounting : public Clock, public ::testing::WithParamInterface<CountCase> {};

// One bar and the first step of the next, for every signature.
TEST_P(ClockCounting, LightsTheMarksOfOneBarAndStartsTheNext)
{
    const CountCase c = GetParam();
    handlers.clock.BeatSignatureCode = quint8(c.code);
    player.half = c.half;
    player.eighths = c.eighths;

    const bool quarter = c.code <= 5;
    // Marks are numbered by eighth-note steps, so 4/4 has 8 steps and lights 1, 3, 5, 7, or 1 to 8
    // with eighths on. A 6/8 bar has 6 steps and lights each of them whatever the option says.
    const int steps = quarter ? 2 * c.code : c.code;
    QStringList expected;
    for (int s = 0; s < steps; ++s) {
        if (!quarter || s % 2 == 0 || c.eighths)
            expected << QString::number(s + 1);
    }
    expected << QStringLiteral("1");

    // With half speed the first tick of each pair counts, the second is dropped.
    const int ticksPerStep = c.half ? 24 : 12;
    keyboard({"fa"});
    // Stops one tick short of the next bar. In 4/4 that is 8 * 12 - 1 = 95. With half speed the
    // 96th counted tick is message 191, the first of its pair, so 8 * 24 - 2 = 190 messages must
    // go before it.
    keyboardRepeated("f8", steps * ticksPerStep - (c.half ? 2 : 1));
    // The bar number is already 2 here, before the first mark of the new bar lights; the single
    // tick that follows must not raise it again.
    EXPECT_EQ(handlers.clock.BarCounter, 2) << "the bar counts at its last step";
    EXPECT_EQ(display.marksLit(), expected.mid(0, expected.size() - 1));
    keyboardRepeated("f8", 1);
    EXPECT_EQ(display.marksLit(), expected);
    EXPECT_EQ(handlers.clock.BarCounter, 2);
    // BeatCounter runs on across the bar line while CurrentBeat wraps: after one bar of 4/4 they
    // are 5 and 1.
    EXPECT_EQ(handlers.clock.BeatCounter, c.code + 1);
    EXPECT_EQ(handlers.clock.CurrentBeat, 1);

    // The window flashes the first beat's colour, then the others'.
    EXPECT_EQ(display.colours, QList<quint32>({0x0000FF, 0x00FF00, 0x0000FF}));
}

// Nine codes times two speeds times two eighths settings give 36 cases. Codes 0, 1, 10 and 11 are
// left out because they light no marks; they have a test of their own.
std::vector<CountCase> allCountCases()
{
    std::vector<CountCase> cases;
    for (int code : {2, 3, 4, 5, 6, 7, 8, 9, 12}) {
        for (bool half : {false, true}) {
            for (bool eighths : {false, true})
                cases.push_back({code, half, eighths});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryCode, ClockCounting, ::testing::ValuesIn(allCountCases()),
                         [](const auto& info) {
                             // The name is built from all three fields, as in code4_half_eighths,
                             // because the test framework refuses two cases with the same name.
                             return "code" + std::to_string(info.param.code)
                                 + (info.param.half ? "_half" : "") + (info.param.eighths ? "_eighths" : "");
                         });

TEST_F(Clock, TheTextsExamplesFourFourAndSixEight)
{
    // 96 ticks are 8 steps of 12, a full 4/4 bar, so the last tick lights the first mark of bar 2.
    // The 72 ticks further down do the same for the 6 steps of 6/8.
    startAndTick(96);
    EXPECT_EQ(display.marksLit(), QStringList({"1", "3", "5", "7", "1"}));
    EXPECT_EQ(handlers.clock.BarCounter, 2);

    display.clearRecord();
    handlers.clock.BeatSignatureCode = 6;
    startAndTick(72);
    EXPECT_EQ(display.marksLit(), QStringList({"1", "2", "3", "4", "5", "6", "1"}));
}

TEST_F(Clock, SignaturesWithoutMarksLightNothingAndCountNoBeats)
{
    for (int code : {0, 1, 10, 11}) {
        handlers.clock.BeatSignatureCode = quint8(code);
        display.clearRecord();
        // 200 ticks are more than the longest bar, 12/8 with 144, so a signature that was counted
        // by mistake would show up in the counters.
        startAndTick(200);
        EXPECT_TRUE(display.marksLit().isEmpty()) << code;
        EXPECT_EQ(handlers.clock.BeatCounter, 0) << code;
        EXPECT_EQ(handlers.clock.BarCounter, 1) << code;
    }
}

TEST_F(Clock, NothingIsShownWithoutTheDisplayScriptBoxOrReadyPlayer)
{
    // Each entry switches one condition off when called with true and back on with false. The loop
    // restores it before the next entry, so each condition is proved to be enough by itself.
    const std::function<void(bool)> missing[] = {
        [&](bool off) { display.exists = !off; },
        [&](bool off) { settings.setup.script = !off; },
        [&](bool off) { player.displayReady = !off; },
    };
    for (const auto& setMissing : missing) {
        setMissing(true);
        display.clearRecord();
        // 48 ticks would be two beats of 4/4. The step must stay unhandled and uncounted,
        // otherwise beats nobody saw would advance the count.
        startAndTick(48);
        EXPECT_TRUE(display.marksLit().isEmpty());
        EXPECT_FALSE(handlers.clock.StepHandled) << "an unshown step stays pending";
        EXPECT_EQ(handlers.clock.BeatCounter, 0);
        setMissing(false);
    }
    // Without "Beat On" the clock is not counted at all.
    settings.setup.beatOn = false;
    // The loop has left a step position behind, so the test compares with that value instead of
    // assuming zero: neither Start nor the 48 clocks may move it.
    const qint32 stepBefore = handlers.clock.ClockTickInBeat;
    startAndTick(48);
    EXPECT_EQ(handlers.clock.ClockTickInBeat, stepBefore);
    EXPECT_FALSE(handlers.clock.StepHandled);
}

TEST_F(Clock, CaptionsFollowTheSignatureAndTheHeadOptionUsesTheBarLabel)
{
    struct Case {
        int code;
        const char* second; // caption on the second beat of bar 1
    };
    const Case cases[] = {
        {2, "1,2"}, {3, "3/4 1,2"}, {4, "4/4 Takt 1,2"}, {5, "5/4 Takt 1,2"}, {6, "6/8 Takt 1,2"},
        {12, "12/8 Takt 1,2"},
    };
    for (const Case& c : cases) {
        handlers.clock.BeatSignatureCode = quint8(c.code);
        display.clearRecord();
        // One beat is 24 ticks in x/4 and 12 in x/8. Start writes the caption for 1,1 and this
        // beat writes the second, hence exactly two; the size is asserted because index 1 is read
        // next.
        startAndTick(c.code <= 5 ? 24 : 12);
        ASSERT_EQ(display.captions.size(), 2) << c.code;
        EXPECT_EQ(display.captions[1], QString::fromLatin1(c.second));
    }

    player.head = true;
    display.clearRecord();
    handlers.clock.BeatSignatureCode = 3;
    startAndTick(72);
    EXPECT_TRUE(display.captions.isEmpty());
    // 72 ticks are one 3/4 bar. The label is written once per beat, so bar 1 appears three times
    // and the first beat of bar 2 adds the last entry.
    EXPECT_EQ(display.barLabels, QStringList({"1", "1", "1", "2"}));

    // While bars are waited for, neither is written and no bar is counted.
    player.waitBarsRemaining = 10;
    display.clearRecord();
    handlers.clock.ResetBeatCounter();
    keyboardRepeated("f8", 72);
    EXPECT_TRUE(display.barLabels.isEmpty());
    EXPECT_EQ(handlers.clock.BarCounter, 1);
    // The wait goes down by one per beat: 72 ticks are three beats of 24, so 10 becomes 7.
    EXPECT_EQ(player.waitBarsRemaining, 7);
}

TEST_F(Clock, ResetBeatCounterStartsTheScriptOnlyWhenTheMonitorAllows)
{
    // The script starts when the table has lines and the monitor is not both shown and recording.
    // Being shown or recording alone does not hold it back.
    struct Case {
        int lines;
        bool shown;
        bool recordOn;
        bool starts;
    };
    const Case cases[] = {
        {5, false, false, true}, {5, false, true, true}, {5, true, false, true},
        {5, true, true, false},  {0, false, false, false},
    };
    for (const Case& c : cases) {
        monitor.tableLines = c.lines;
        monitor.shown = c.shown;
        monitor.recordOn = c.recordOn;
        monitor.clearCounts();
        monitor.runTriggerOn = true;
        player.resumeLine = -1;
        player.nextJumpNumber = 7;
        handlers.clock.BeatCountRestarted = false;
        handlers.clock.BarCounter = 9;
        display.clearRecord();
        settings.BeatDisplayLeft = 40;
        settings.BeatDisplayTop = 50;

        handlers.clock.ResetBeatCounter();
        EXPECT_EQ(handlers.clock.BarCounter, 1);
        EXPECT_EQ(player.nextJumpNumber, 1);
        EXPECT_EQ(player.resumeLine, c.starts ? 0 : -1);
        EXPECT_EQ(monitor.runTriggerOn, c.starts);
        // Telling the monitor and setting BeatCountRestarted depend on its being shown alone, not
        // on whether the script starts; the fourth case has the first two without the last.
        EXPECT_EQ(monitor.barAndBeatResets, c.shown ? 1 : 0);
        EXPECT_EQ(handlers.clock.BeatCountRestarted, c.shown);
        EXPECT_EQ(display.moves, QList<QPoint>({QPoint(40, 50)}));
        // The reset moves the window to its stored place but shows no beat. The first beat comes
        // from the Start message, which is why this test calls the reset directly.
        EXPECT_TRUE(display.marks.isEmpty());
        EXPECT_TRUE(display.colours.isEmpty());
        EXPECT_TRUE(display.captions.isEmpty());
        EXPECT_TRUE(display.barLabels.isEmpty());
    }
}

// Whether the script goes on is the player's decision (its run condition);
// the clock hands it every counted beat, once, after counting it.
TEST_F(Clock, EveryCountedBeatReachesThePlayerOnce)
{
    player.waitBarsRemaining = 2;
    monitor.clearCounts();
    handlers.clock.BeatCounter = 6;
    // Called directly, so exactly one beat is counted. The player still receives it while a wait
    // is running, and the wait goes from 2 to 1.
    handlers.clock.BeatTick();
    EXPECT_EQ(monitor.beatTicks, 1);
    EXPECT_EQ(monitor.triggerChanges, 0);
    EXPECT_EQ(monitor.barAndBeatResets, 0);
    EXPECT_EQ(monitor.overlayCloses, 0);
    EXPECT_EQ(handlers.clock.BeatCounter, 7);
    EXPECT_EQ(player.waitBarsRemaining, 1);

    // Start shows the first beat; 24 ticks (two steps of 4/4) bring the second.
    monitor.clearCounts();
    startAndTick(24);
    EXPECT_EQ(monitor.beatTicks, 2);
}

TEST_F(Clock, StartStopAndTheSixthMessageReleaseAScriptWait)
{
    // With the monitor hidden, Start's reset may run the script, which is what puts resumeLine at
    // 0.
    monitor.shown = false;
    keyboard({"fa"});
    EXPECT_TRUE(handlers.clock.MidiStartReceived);
    EXPECT_EQ(player.resumeLine, 0);
    keyboard({"fc"});
    EXPECT_FALSE(handlers.clock.MidiStartReceived);

    player.waitActive = true;
    // The count must begin at zero for the sixth message to be the one that releases: five clocks
    // keep the wait, and the note after them ends it.
    handlers.clock.ClockTickCount = 0;
    monitor.runTriggerOn = false;
    keyboardRepeated("f8", 5);
    EXPECT_TRUE(player.waitActive);
    keyboard({"90301f"}); // any message counts
    EXPECT_FALSE(player.waitActive);
    EXPECT_TRUE(monitor.runTriggerOn);
    keyboardRepeated("f8", 1);
    // With the wait over, another clock leaves the count at 0, so a later wait does not begin with
    // messages already counted.
    EXPECT_EQ(handlers.clock.ClockTickCount, 0);
}

// Start and Stop begin a pass. Where the reset ran it, the first beat goes on
// from the pass's stop; where the monitor kept it from running, from the top.
TEST_F(Clock, StartAndStopLeaveTheResumeLineToThePassTheyRan)
{
    struct Case {
        const char* message;
        int lines;
        bool shown;
        bool recordOn;
        // True under the same rule as for a script start: there are table lines and the monitor is
        // not both shown and recording.
        bool passRan;
    };
    const Case cases[] = {
        {"fa", 5, false, false, true}, {"fc", 5, false, true, true}, {"fa", 5, true, false, true},
        {"fa", 5, true, true, false},  {"fc", 0, false, false, false},
    };
    for (const Case& c : cases) {
        monitor.tableLines = c.lines;
        monitor.shown = c.shown;
        monitor.recordOn = c.recordOn;
        // 7 is neither the expected 0 nor a value the reset writes, so the check fails if the
        // message leaves the old resume line standing.
        player.resumeLine = 7;
        player.passHolds = 0;
        keyboard({c.message});
        EXPECT_EQ(player.passHolds, c.passRan ? 1 : 0) << c.message << " " << c.lines << c.shown << c.recordOn;
        EXPECT_EQ(player.resumeLine, 0) << c.message << " " << c.lines << c.shown << c.recordOn;
    }
}

TEST_F(Clock, BlockedClockTicksAreNotCounted)
{
    keyboard({"fa"});
    // Blocked after Start, so the first beat is still shown. The twelve blocked clocks would have
    // made a whole step; if any were counted, the twelve that follow would not end exactly at step
    // 1.
    ports.gates().setMidiInputBlocked(true);
    keyboardRepeated("f8", 12);
    ports.gates().setMidiInputBlocked(false);
    EXPECT_EQ(handlers.clock.ClockSubTick, 0);
    keyboardRepeated("f8", 12);
    EXPECT_EQ(display.marksLit(), QStringList({"1"})); // step 1 of 4/4 lights nothing
    EXPECT_EQ(handlers.clock.ClockTickInBeat, 1);
}

TEST_F(Clock, ActiveSensingBlinksWithAPeriodOfTwelveMessages)
{
    // Thirteen messages reach past the wrap. The indicator is 10 for messages 6 to 11 and 0 from
    // the twelfth on, so six messages on and six off make the period.
    keyboardRepeated("fe", 13);
    EXPECT_EQ(host.indicator, QList<int>({0, 0, 0, 0, 0, 10, 10, 10, 10, 10, 10, 0, 0}));
    // It neither triggers nor counts as a clock message.
    EXPECT_EQ(handlers.clock.ClockTickCount, 0);
}

TEST_F(Clock, TimeLinesNameBarAndBeatAndNeverDivideWithoutASignature)
{
    monitor.recordOn = true;
    monitor.recordChords = true;
    recorder.counter = 41;
    handlers.clock.BeatCounter = 17;
    handlers.clock.ClockTickInBeat = 3;
    handlers.clock.WriteTimeLine();
    ASSERT_EQ(monitor.timeLines.size(), 1);
    // The line number is the raised counter, 41 + 1. Beat 17 in 4/4 gives bar (17 - 1) / 4 + 1 = 5
    // and beat (17 - 1) % 4 + 1 = 1.
    EXPECT_EQ(monitor.timeLines[0], QStringLiteral("00042: * 17\t\t; 5,1 4/4"));

    struct Case {
        int code;
        qint32 beat;
        qint32 tickInBeat;
        const char* line;
    };
    // A beat of 0 is first raised to 1. A step of -1 then adds one more for codes up to 5, so 16
    // is written as 17 in 4/4 and 0 as 2 with code 1, while 6/8 keeps 16. Without a known
    // signature the bar, beat and signature text are left out, since there is nothing to divide
    // by.
    const Case cases[] = {
        {4, 16, -1, "00043: * 17\t\t; 5,1 4/4"}, // a bar of x/4 just ended
        {6, 16, -1, "00044: * 16\t\t; 3,4 6/8"},
        {3, 0, 0, "00045: * 1\t\t; 1,1 3/4"},
        {12, 13, 2, "00046: * 13\t\t; 2,1 12/8"},
        {0, 5, 2, "00047: * 5\t\t;"},
        {1, 0, -1, "00048: * 2\t\t;"},
    };
    for (const Case& c : cases) {
        handlers.clock.BeatSignatureCode = quint8(c.code);
        handlers.clock.BeatCounter = c.beat;
        handlers.clock.ClockTickInBeat = c.tickInBeat;
        handlers.clock.WriteTimeLine();
        EXPECT_EQ(monitor.timeLines.last(), QString::fromLatin1(c.line));
    }

    // Not recording chords: nothing, and the line counter stays.
    monitor.recordChords = false;
    handlers.clock.WriteTimeLine();
    // One line from before the loop and six from it. The recorder's counter went from 41 to 48
    // with them, and the refused call adds to neither.
    EXPECT_EQ(monitor.timeLines.size(), 7);
    EXPECT_EQ(recorder.counter, 48);
}

TEST_F(Clock, TheRecorderGetsNotesByTheMonitorsChoices)
{
    monitor.created = true;
    monitor.recordOn = true;
    settings.setup.chordChannel = 3; // chord channel 3 (status x2)
    struct Case {
        const char* name;
        bool allOn, recordChords, partChange, noR, noChord;
        const char* message;
        int times;
    };
    // Part change records a note a second time, but only together with chord recording; by itself
    // it records nothing. All on and chords together do not add up: with part change the note
    // still gives two lines, not three.
    const Case cases[] = {
        {"all on: controller", true, false, false, false, false, "b00740", 1},
        {"all on: clock not", true, false, false, false, false, "f8", 0},
        {"chords: right hand", false, true, false, false, false, "90403f", 1},
        {"chords: right hand, no R", false, true, false, true, false, "90403f", 0},
        {"chords: chord channel", false, true, false, false, false, "92403f", 1},
        {"chords: chord channel, no chord", false, true, false, false, true, "92403f", 0},
        {"chords with part change", false, true, true, false, false, "90403f", 2},
        {"all on with chords and part change", true, true, true, false, false, "90403f", 2},
        {"no chords: notes not", false, false, true, false, false, "90403f", 0},
    };
    for (const Case& c : cases) {
        monitor.allOn = c.allOn;
        monitor.recordChords = c.recordChords;
        monitor.partChange = c.partChange;
        monitor.noPartNotesOn = c.noR;
        monitor.noChord = c.noChord;
        recorder.lines.clear();
        monitor.timeLines.clear();
        keyboard({c.message});
        EXPECT_EQ(recorder.lines.size(), c.times) << c.name;
    }

    // A chord note first writes a time line; the table line advances per call.
    monitor.allOn = false;
    monitor.partChange = false;
    monitor.noChord = false;
    monitor.recordChords = true;
    monitor.tableLines = 100;
    player.currentTableLine = 10;
    recorder.lines.clear();
    keyboard({"92403f"});
    EXPECT_EQ(recorder.lines, QStringList({"0 92 40 3F|"}));
    EXPECT_EQ(monitor.timeLines.size(), 1);
    // The time line and the note each advance the table line by one: 10 + 2 = 12.
    EXPECT_EQ(player.currentTableLine, 12);

    // While the display is rebuilt nothing is recorded.
    player.displayReady = false;
    recorder.lines.clear();
    keyboard({"92403f"});
    EXPECT_TRUE(recorder.lines.isEmpty());
}

} // namespace
} // namespace brenkolt::midi::test
