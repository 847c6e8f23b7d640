// The interpreter on the loopback: each stop point, waits, jumps, pass-bound
// lines, beat flags, page marks, hints, "SysEx Size", the time-mark alert, the
// note after a whole run, the step and the quiet step's repetition tables.

#include "tests/script/script_runner_fixture.h"

#include <functional>

namespace brenkolt::script::test {
namespace {

class Interpreter : public RunnerFixture {};

TEST_F(Interpreter, EachStopPointLeavesTheLineToResumeFrom)
{
    struct Case {
        const char* name;
        QStringList lines;
        bool visible;
        QStringList sent;
        int resume;
        bool holding;
    };
    const Case cases[] = {
        {"time mark", {kBeatLine, "00001: 90 30 7F", "00002: * 5\t;2,1 4/4", "00003: 90 31 7F"}, false, {"90 30 7F"}, 3,
         false},
        {"wait", {kBeatLine, "00001: 90 30 7F", "00002: % 1", "00003: 90 31 7F"}, false, {"90 30 7F"}, 3, false},
        {"pause", {kBeatLine, "00001: 90 30 7F", "00002: # %", "00003: 90 31 7F"}, false, {"90 30 7F"}, 3, true},
        {"chord held live", {kBeatLine, "00001: 92 3C 7F", "00002: 82 3C 00", "00003: * 9"}, false, {"92 3C 7F"}, 2,
         true},
        {"chord in the editor", {kBeatLine, "00001: 92 3C 7F", "00002: 82 3C 00", "00003: * 9"}, true,
         {"92 3C 7F", "82 3C 00"}, 4, false},
        // The run's end, by a bad line or the table's: nothing is left to resume.
        {"bad hex", {kBeatLine, "00001: 90 30 7F", "00002: 90 30 7", "00003: 90 31 7F"}, true, {"90 30 7F"}, -1,
         false},
        {"end", {kBeatLine, "00001: 90 30 7F"}, false, {"90 30 7F"}, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(c.lines);
        view.visible = c.visible;
        editor.state.ScriptWaitActive = false;
        editor.controls.runTrigger.checked = true;
        counters.tickCount = 9;
        portMessages.clear();
        view.shown.clear();
        const qint64 sleptBefore = clock.totalSlept();
        runFrom(0);
        EXPECT_EQ(takeSent(), c.sent);
        EXPECT_EQ(editor.state.ScriptResumeLine, c.resume);
        EXPECT_EQ(editor.state.ScriptWaitActive, c.holding);
        EXPECT_FALSE(editor.controls.runTrigger.checked);
        if (c.holding) {
            EXPECT_EQ(counters.tickCount, 0);
        }
        EXPECT_EQ(clock.totalSlept() - sleptBefore, QString(c.name) == "chord in the editor" ? 50 : 0);
        EXPECT_EQ(portMessages, QString(c.name) == "bad hex" ? QStringList{"2290"} : QStringList{});
        // The note after a whole run belongs to the visible editor, and a
        // failed line is no whole run.
        EXPECT_FALSE(view.shown.contains("17300"));
    }

    // Resuming the held chord sends its note-off first.
    load({kBeatLine, "00001: 92 3C 7F", "00002: 82 3C 00", "00003: * 9"});
    view.visible = false;
    runFrom(0);
    takeSent();
    runFrom(editor.state.ScriptResumeLine);
    EXPECT_EQ(takeSent(), QStringList{"82 3C 00"});
    EXPECT_EQ(editor.state.ScriptResumeLine, 4);
}

TEST_F(Interpreter, AWholeRunInTheEditorIsReportedOncePerEndLine)
{
    load({kBeatLine, "00001: 90 30 7F"});
    view.visible = true;
    editor.controls.clock.checked = true; // "Clock"
    runFrom(0);
    EXPECT_EQ(view.shown, QStringList{"17300"});
    EXPECT_EQ(editor.state.CurrentTableLine, 1);
    EXPECT_FALSE(editor.controls.clock.checked);
    runFrom(0);
    EXPECT_EQ(view.shown.size(), 1);

    host.displayMode = true;
    editor.state.SentNoticeLine = kNoLine;
    runFrom(0);
    EXPECT_EQ(view.shown.size(), 1);
}

TEST_F(Interpreter, WaitsSetTheBeatCounterBackByTheWaitedBars)
{
    struct Case {
        QString line0;
        QString wait;
        qint32 beatAfter;
        qint32 remaining;
        int sent;
    };
    const Case cases[] = {
        {kBeatLine, "00001: % 4", 4, 15, 0},
        {"00000: ~ 0 3/4\t;Beat size display. Please do not remove or edit. Screen:0,0,0,0", "00001: % 2", 14, 5, 0},
        {"00000: ~ 0\t;no signature", "00001: % 3", 20, 3, 0},
        // Four characters are no wait: the text is a hex line, whose groups
        // pass the check but make no whole MIDI message, so the port gets
        // nothing.
        {kBeatLine, "00001: % 100", 20, 0, 0},
        {kBeatLine, "00001: % 0", 20, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wait.toStdString());
        load({c.line0, c.wait});
        counters.beat = 20;
        portMessages.clear();
        runFrom(1);
        EXPECT_EQ(counters.beat, c.beatAfter);
        EXPECT_EQ(editor.state.WaitBarsRemaining, c.remaining);
        EXPECT_EQ(portMessages.size(), c.wait.contains(QLatin1String("100")) ? 1 : 0) << qPrintable(portMessages.join('|'));
        EXPECT_EQ(takeSent().size(), c.sent);
    }

    // The display says it waits: in its title, or with "w" on its head label.
    display.clearRecord();
    load({kBeatLine, "00001: % 1"});
    runFrom(1);
    EXPECT_EQ(display.captions, QStringList{"4/4  Waiting"});
    display.captions.clear();
    EXPECT_TRUE(display.untouched());
    editor.state.BeatDisplayHead = true;
    display.clearRecord();
    runFrom(1);
    EXPECT_EQ(display.barLabels, QStringList{"w"});
    display.barLabels.clear();
    EXPECT_TRUE(display.untouched());
}

TEST_F(Interpreter, JumpsAreTakenInTheirPassOnly)
{
    const QStringList script = {kBeatLine, "00001: * 1", "00002: 90 30 7F", "00003: $ 1,1,1\t;Jump to time line: * 1",
                                "00004: 90 31 7F"};
    struct Case {
        const char* name;
        int nextJump;
        std::function<void()> setUp;
        QStringList sent;
        int nextJumpAfter;
    };
    const Case cases[] = {
        {"its pass", 1, [] {}, {"90 30 7F", "90 30 7F", "90 31 7F"}, 2},
        {"another pass", 2, [] {}, {"90 30 7F", "90 31 7F"}, 2},
        {"Set loop", 1, [this] { editor.controls.setLoop.checked = true; }, {"90 30 7F", "90 31 7F"}, 1},
        {"recording", 1, [this] { editor.controls.recordOn.checked = true; }, {"90 30 7F", "90 31 7F"}, 1},
        {"recording chords", 1, [this] {
             editor.controls.recordOn.checked = true;
             editor.controls.recordChords.checked = true;
         },
         {"90 30 7F", "90 30 7F", "90 31 7F"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(script);
        editor.controls.setLoop.checked = false;
        editor.controls.recordOn.checked = false;
        editor.controls.recordChords.checked = false;
        editor.state.NextJumpNumber = c.nextJump;
        editor.controls.nextJump = 0;
        counters.beat = 7;
        c.setUp();
        runFrom(2);
        EXPECT_EQ(takeSent(), c.sent);
        EXPECT_EQ(editor.state.NextJumpNumber, c.nextJumpAfter);
        const bool taken = c.sent.size() == 3;
        EXPECT_EQ(editor.controls.nextJump, taken ? 2 : 0);
        EXPECT_EQ(counters.beat, taken ? 1 : 7);
    }
}

TEST_F(Interpreter, LoopJumpsRepeatUntilATimeMarkAndNeverForEver)
{
    // A loop (J 0) is taken in every pass and leaves the pass counter alone;
    // its target line as BarResetLine restarts the bar count.
    // The loop line's comment as the English and the German program write it.
    for (const char* comment : {";Do not edit this loop line!", ";Diese Schleifenzeile nicht ändern!"}) {
        load({kBeatLine, "00001: * 1", "00002: 90 30 7F", "00003: * 5",
              QStringLiteral("00004: $ 0,1,1\t") + QString::fromUtf8(comment)});
        editor.state.BarResetLine = 1;
        counters.bar = 7;
        counters.beat = 5;
        runFrom(4);
        EXPECT_EQ(takeSent(), QStringList{"90 30 7F"}) << comment;
        EXPECT_EQ(editor.state.NextJumpNumber, 1);
        EXPECT_EQ(counters.beat, 1);
        EXPECT_EQ(counters.bar, 1);
        EXPECT_EQ(editor.state.ScriptResumeLine, 4);
        EXPECT_EQ(editor.state.ScriptWaitBeat, 5);
    }

    // Without a time mark inside, the loop would never end on the user
    // interface thread: the second arrival ends the run.
    for (const bool visible : {false, true}) {
        load({kBeatLine, "00001: 90 30 7F", "00002: $ 0,0,0"});
        view.visible = visible;
        view.shown.clear();
        runFrom(1);
        EXPECT_EQ(takeSent(), QStringList({"90 30 7F", "90 30 7F"}));
        EXPECT_EQ(view.shown, visible ? QStringList{"17290 2"} : QStringList{});
        EXPECT_EQ(editor.state.ScriptResumeLine, 3);
        EXPECT_FALSE(editor.controls.runTrigger.checked);
    }
}

TEST_F(Interpreter, PassBoundLinesPlayInTheirPassWithoutTheMarker)
{
    load({kBeatLine, "00001: -2 90 3C 7F\t;second pass", "00002: 90 3D 7F\t;every pass"});
    editor.state.NextJumpNumber = 1;
    runFrom(1);
    EXPECT_EQ(takeSent(), QStringList{"90 3D 7F"});
    editor.state.NextJumpNumber = 2;
    runFrom(1);
    EXPECT_EQ(takeSent(), QStringList({"90 3C 7F", "90 3D 7F"}));

    QString line = QStringLiteral("00001: -2 90 3C 7F ;second pass");
    runner().ApplyPassMarker(line, QLatin1Char('W'));
    EXPECT_EQ(line, "00001:  90 3C 7F;second pass");
    editor.state.NextJumpNumber = 3;
    runner().ApplyPassMarker(line = QStringLiteral("00001: -2 90 3C 7F ;x"), QLatin1Char('W'));
    EXPECT_TRUE(line.isEmpty());
    runner().ApplyPassMarker(line = QStringLiteral("00001: -2 90 3C 7F ;x"), QLatin1Char('D'));
    EXPECT_EQ(line, "00001:  90 3C 7F;x");
}

TEST_F(Interpreter, BeatFlagsHideTheDisplayAndStopItsMoves)
{
    load({kBeatLine, "00001: &2", "00002: # 100,200", "00003: &1", "00004: # 110,200", "00005: &4",
          "00006: # 120,200", "00007: &3", "00008: # 130,200"});
    runFrom(0);
    EXPECT_EQ(host.beatDisplayMoves, QStringList({"110,200", "130,200"}));
    EXPECT_EQ(display.shownChanges, QList<bool>({true, false, true}));
    EXPECT_EQ(editor.state.BeatDisplayFlags, 0u);

    // A beat-size line clears both flags.
    editor.state.BeatDisplayFlags = 6;
    load({kBeatLine});
    runFrom(0);
    EXPECT_EQ(editor.state.BeatDisplayFlags, 0u);
}

TEST_F(Interpreter, PageMarksTurnTheViewerAndHintsFollowTheNextPosition)
{
    struct Case {
        QStringList lines;
        bool setLoop;
        QStringList turns;
        QStringList moves;
        QStringList hints;
    };
    const Case cases[] = {
        {{"00001: # 100,200 >2", "00002: # 300,200 !! Chorus"},
         false,
         {"next", "next"},
         {"100,200", "300,200 !! Chorus"},
         {" 300,200 !! Chorus"}},
        {{"00001: # <0"}, false, {"rewind"}, {}, {}},
        {{"00001: # >3"}, false, {"next", "next", "next"}, {}, {}},
        {{"00001: # >x"}, false, {"next"}, {}, {}},
        {{"00001: # <2"}, false, {"back", "back"}, {}, {}},
        // "Set loop" turns no page; the mark then stays in the position.
        {{"00001: # 100,200 >2"}, true, {}, {"100,200 >2"}, {}},
        {{"00001: $ 1,1,0 >2"}, false, {"next", "next"}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.join('|').toStdString());
        load(QStringList{kBeatLine} + c.lines);
        editor.controls.setLoop.checked = c.setLoop;
        editor.state.NextJumpNumber = 1;
        pages.turns.clear();
        host.clearRecord();
        runFrom(1);
        EXPECT_EQ(pages.turns, c.turns);
        EXPECT_EQ(host.beatDisplayMoves, c.moves);
        EXPECT_EQ(host.hints, c.hints);
        EXPECT_FALSE(editor.state.ScriptPageTurnActive);
    }
}

// Page counts come from the file: a damaged one must not keep the player
// turning for hours, and the line is named in the script window.
TEST_F(Interpreter, HugePageCountsAreCappedAndTheLineReported)
{
    for (const char* line : {"00001: $ 1, 8, 2 >2000000000", "00001: # 100,200 <2000000000"}) {
        SCOPED_TRACE(line);
        load({kBeatLine, line, "00002: 90 3C 7F"});
        editor.state.NextJumpNumber = 1;
        pages.turns.clear();
        view.visible = true;
        view.shown.clear();
        runFrom(1);
        EXPECT_EQ(pages.turns.size(), 999);
        EXPECT_EQ(view.shown.filter("1729"), QStringList{"17291 1"});
    }
}

TEST_F(Interpreter, CommentMarksBeepAndTitleTheDisplayInTheEditorOnly)
{
    settings.setup.beep = true; // "Beep"
    load({kBeatLine, "00001: 90 30 7F\t;(+) Chorus beep"});
    runFrom(1);
    EXPECT_EQ(host.beeps, 0);
    EXPECT_TRUE(display.captions.isEmpty());

    view.visible = true;
    runFrom(1);
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(display.title, "4/4  ( + )");

    settings.setup.beep = false;
    runFrom(1);
    EXPECT_EQ(host.beeps, 1);
}

TEST_F(Interpreter, SysExSizeCountsTheBytesAfterF0)
{
    load({kBeatLine, "00001: F0 43 10 4C 00 00 7E 00 F7"});
    editor.controls.sysExSize.checked = true;
    runFrom(1);
    EXPECT_EQ(takeSent(), QStringList{"F0 08 43 10 4C 00 00 7E 00 F7"});
    editor.controls.sysExSize.checked = false;
    runFrom(1);
    EXPECT_EQ(takeSent(), QStringList{"F0 43 10 4C 00 00 7E 00 F7"});
}

TEST_F(Interpreter, AMalformedTimeMarkIsReportedInTheEditorAndTwoStarsEndTheRun)
{
    // While the alert is open its event loop may deliver a beat: no second run.
    view.visible = true;
    int nestedTriggers = 0;
    const auto trigger = [&] {
        ++nestedTriggers;
        runner().sendCommand();
    };
    struct TriggeringView : RunnerView {
        std::function<void()> onMessage;
        void showMessage(const foundation::UserMessage& m) override
        {
            RunnerView::showMessage(m);
            if (onMessage)
                onMessage();
        }
    } alertView;
    alertView.onMessage = trigger;
    editor.setView(&alertView);

    load({kBeatLine, "00001: * abc", "00002: 90 30 7F"});
    runFrom(1);
    ASSERT_FALSE(alertView.shown.isEmpty());
    EXPECT_EQ(alertView.shown.first(), "2911 00001: * abc");
    EXPECT_GE(nestedTriggers, 1);
    EXPECT_EQ(takeSent(), QStringList{"90 30 7F"});

    alertView.shown.clear();
    load({kBeatLine, "00001: * * *", "00002: 90 30 7F"});
    runFrom(1);
    EXPECT_TRUE(alertView.shown.isEmpty());
    EXPECT_TRUE(takeSent().isEmpty());

    host.displayMode = true;
    load({kBeatLine, "00001: * abc", "00002: 90 30 7F"});
    runFrom(1);
    EXPECT_TRUE(alertView.shown.isEmpty());
    EXPECT_EQ(takeSent(), QStringList{"90 30 7F"});
    editor.setView(&view);
}

TEST_F(Interpreter, ChordNoteTestsReadTheChordChannel)
{
    struct Case {
        const char* text;
        bool on;
        bool off;
    };
    const Case cases[] = {{"923C7F", true, false}, {"923C00", false, true}, {"823C40", false, true},
                          {"913C7F", false, false}, {"813C40", false, false}, {"923C", false, false},
                          {"92", false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(IsChordNoteOn(c.text, "2"), c.on) << c.text;
        EXPECT_EQ(IsChordNoteOff(c.text, "2"), c.off) << c.text;
    }
}

TEST_F(Interpreter, StepExecutesOneLineAndJumpsToTheTargetLine)
{
    load({kBeatLine, "00001: 90 30 7F", "00002: * 5", "00003: # 100,200 >1", "00004: $ 1,1,1", "00005: % 2"});
    view.visible = true;
    editor.state.CurrentTableLine = 0;
    const auto step = [this] { runner().StepScript(false); };
    step();
    step();
    EXPECT_EQ(takeSent(), QStringList{"90 30 7F"});
    step();
    EXPECT_EQ(editor.controls.bar, 2);
    EXPECT_EQ(editor.controls.beat, 1);
    EXPECT_EQ(editor.state.TimeMarkBeat, 5);
    EXPECT_EQ(host.timeMarkShows, 1);
    step();
    EXPECT_EQ(pages.turns, QStringList{"next"});
    EXPECT_EQ(host.beatDisplayMoves, QStringList{"100,200"});
    step();
    EXPECT_EQ(editor.state.CurrentTableLine, 2);
    EXPECT_EQ(editor.state.NextJumpNumber, 2);
    EXPECT_EQ(counters.beat, 1);

    // No wait in a step: "% 2" is a hex line, though no whole MIDI message,
    // so nothing reaches the port.
    takeSent();
    editor.state.CurrentTableLine = 5;
    step();
    EXPECT_EQ(takeSent().size(), 0);
    EXPECT_TRUE(editor.state.ScriptEndReached);
    step();
    EXPECT_EQ(editor.state.CurrentTableLine, 0);

    // A start or stop of the time step holds the step off.
    editor.state.TimeStepHold = true;
    step();
    EXPECT_EQ(editor.state.CurrentTableLine, 0);
}

TEST_F(Interpreter, TheQuietStepRecordsThePassesOfEachTimeMark)
{
    load({kBeatLine, "00001: * 1", "00002: 90 30 7F", "00003: * 5", "00004: $ 1,1,1", "00005: * 9"});
    editor.state.CurrentTableLine = 0;
    editor.controls.nextJump = 1;
    for (int i = 0; i < 20 && !editor.state.ScriptEndReached; ++i)
        runner().StepScript(true);
    EXPECT_TRUE(editor.state.ScriptEndReached);
    EXPECT_EQ(editor.state.TimeMarkTable, QStringList({"*1", "*5", "*9"}));
    ASSERT_EQ(editor.state.TimeMarkPassTable.size(), 3);
    const auto row = [this](int r) {
        QList<int> entries;
        for (quint8 entry : editor.state.TimeMarkPassTable.at(r)) {
            if (entry)
                entries << entry;
        }
        return entries;
    };
    EXPECT_EQ(row(0), QList<int>({1, 2}));
    EXPECT_EQ(row(1), QList<int>({1 + 128, 2}));
    EXPECT_EQ(row(2), QList<int>({2}));
    EXPECT_TRUE(takeSent().isEmpty());
    EXPECT_TRUE(pages.turns.isEmpty());
    EXPECT_EQ(host.timeMarkShows, 0);

    // A loop passes its time mark more often than a row holds: the row
    // keeps its first 20 passes, and the quiet step counts loops as passes.
    load({kBeatLine, "00001: * 1", "00002: * 5", "00003: $ 0,1,1"});
    editor.state.TimeMarkTable.clear();
    editor.state.TimeMarkPassTable.clear();
    editor.state.CurrentTableLine = 0;
    editor.state.NextJumpNumber = 1;
    editor.controls.nextJump = 1;
    for (int i = 0; i < 100; ++i)
        runner().StepScript(true);
    QList<int> expected;
    for (int pass = 1; pass <= kTimeMarkPassRowSize; ++pass)
        expected << pass;
    EXPECT_EQ(row(0), expected);
    EXPECT_GT(editor.state.NextJumpNumber, 30);
}

} // namespace
} // namespace brenkolt::script::test
