// The run modes on virtual time: the beat tick's run condition and the hidden
// trigger, the time step, "Clock", "Clear", "First line", the editor's lock,
// and the side-button poll of the beat capture.

#include "tests/script/script_runner_fixture.h"

#include <functional>

namespace brenkolt::script::test {
namespace {

// Drives the script runner with a hand-set beat counter and a virtual clock, and checks what it
// sends and how the editor's controls change. Most tests load a script, set the state a run would
// have left, make one call and compare the bytes taken from the output. A run goes on until a time
// mark stops it; the mark's beat and the line after it are kept in the editor's state, and a beat
// tick continues from there when the counter reaches that beat. The time step and the capture poll
// depend on the clock instead, so their tests move time forward explicitly.
class RunModes : public RunnerFixture {
protected:
    // A bank script stopped at its first time mark, as the beat tick finds it.
    void stoppedAtBeatTwo()
    {
        load({kBeatLine, "00001: * 2", "00002: 90 30 7F", "00003: * 3", "00004: 90 31 7F"});
        editor.state.ScriptResumeLine = 2;
        editor.state.ScriptWaitBeat = 2;
        editor.state.CurrentTableLine = 1;
        counters.beat = 2;
    }
};

TEST(RunCondition, HoldsOnlyWhenEverythingAllowsIt)
{
    // Builds inputs for which the condition holds. Each case changes a copy of them, so a false
    // result can be traced to that case's change.
    const auto ready = [] {
        ScriptRunConditionInputs in;
        in.lineCount = 10;
        in.rscChecked = true;
        in.ScriptResumeLine = 3;
        in.BeatCounter = 1;
        in.ScriptWaitBeat = 1;
        in.CurrentTableLine = 2;
        in.BeatDisplayReady = true;
        return in;
    };
    struct Case {
        const char* name;
        std::function<void(ScriptRunConditionInputs&)> change;
        bool holds;
    };
    // Recording turns the window rule round: a hidden window normally lets the script run, but
    // while chords are recorded the window must be shown with "Run script" ticked. The table ends
    // when the current line equals the line count, here 10 of 10.
    const Case cases[] = {
        {"all set", [](auto&) {}, true},
        {"no lines", [](auto& in) { in.lineCount = 0; }, false},
        {"RSC off", [](auto& in) { in.rscChecked = false; }, false},
        {"recording", [](auto& in) { in.recordOn = true; }, false},
        {"recording chords hidden", [](auto& in) {
             in.recordOn = true;
             in.recordChords = true;
         },
         false},
        {"recording chords, shown, Run script", [](auto& in) {
             in.recordOn = true;
             in.recordChords = true;
             in.windowVisible = true;
             in.runScriptChecked = true;
         },
         true},
        {"nothing to resume", [](auto& in) { in.ScriptResumeLine = -1; }, false},
        {"a later beat", [](auto& in) { in.ScriptWaitBeat = 2; }, false},
        {"table at its end", [](auto& in) { in.CurrentTableLine = 10; }, false},
        {"display rebuilt", [](auto& in) { in.BeatDisplayReady = false; }, false},
        {"held for six messages", [](auto& in) { in.ScriptWaitActive = true; }, false},
        {"shown without Run script", [](auto& in) { in.windowVisible = true; }, false},
        {"shown with Run script", [](auto& in) {
             in.windowVisible = true;
             in.runScriptChecked = true;
         },
         true},
    };
    for (const Case& c : cases) {
        ScriptRunConditionInputs in = ready();
        c.change(in);
        EXPECT_EQ(ScriptRunConditionHolds(in), c.holds) << c.name;
    }
}

TEST_F(RunModes, TheBeatTickResumesTheScriptWhenItsBeatHasCome)
{
    stoppedAtBeatTwo();
    // One beat before the mark's beat the tick sends nothing and the script stays where it was.
    counters.beat = 1;
    runner().ScriptBeatTick();
    EXPECT_TRUE(takeSent().isEmpty());

    counters.beat = 2;
    runner().ScriptBeatTick();
    EXPECT_EQ(takeSent(), QStringList{"90 30 7F"});
    EXPECT_EQ(editor.state.ScriptResumeLine, 4);
    EXPECT_EQ(editor.state.ScriptWaitBeat, 3);
    // The hidden box is unticked again after the run, which leaves it free to be ticked by a later
    // beat.
    EXPECT_FALSE(editor.controls.runTrigger.checked);
}

// The keyboard's Start runs the script to its first time mark; then ten
// beats. Each line is sent once per pass, however many beats follow the
// table's end, and a loop line still takes the run back on every pass.
TEST_F(RunModes, EachLineIsSentOncePerPassAndTheTableEndStaysTheEnd)
{
    struct Case {
        const char* name;
        QStringList script;
        QStringList sent;
    };
    // The two-byte "B4 07" is an incomplete message and is not sent, but it must not make the line
    // before it go out again. In the loop the marks lie two beats apart, so ten beats send the
    // note at ticks 1, 3, 5, 7 and 9, five times in all.
    const Case cases[] = {
        {"a control change last", {kBeatLine, "00001: * 1", "00002: B4 07 50"}, {"B4 07 50"}},
        {"the Main B key last",
         {kBeatLine, "00001: * 1", "00002: F0 43 7E 00 09 7F F7\t\t\t\t;Main B  (Key down)",
          "00003: F0 43 7E 00 09 00 F7\t\t\t\t;Main B  (Key up)"},
         {"F0 43 7E 00 09 7F F7", "F0 43 7E 00 09 00 F7"}},
        {"a bad line last", {kBeatLine, "00001: * 1", "00002: B4 07 50", "00003: B4 07"}, {"B4 07 50"}},
        {"a loop of two beats",
         {kBeatLine, "00001: * 1", "00002: 90 30 7F", "00003: * 3", "00004: $ 0,1,1"},
         {"90 30 7F", "90 30 7F", "90 30 7F", "90 30 7F", "90 30 7F"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(c.script);
        // Beat 0 lies before the first mark, so the run started here stops at "* 1" and leaves the
        // sending to the ticks.
        counters.beat = 0;
        runFrom(0);
        for (int beat = 1; beat <= 10; ++beat) {
            // The counter goes up before the tick, because the tick compares the current beat with
            // the awaited one.
            ++counters.beat;
            runner().ScriptBeatTick();
        }
        EXPECT_EQ(takeSent(), c.sent);
    }
}

TEST_F(RunModes, TheTriggerRunsOnlyUnderItsConditions)
{
    struct Case {
        const char* name;
        std::function<void()> change;
        bool beatRuns;
        bool sendCommandRuns;
    };
    // The two flags give the outcome for a beat tick and for "Send command". They differ when the
    // window is shown without "Run script" and while recording: the user's own command still goes
    // out there, while the beat holds back. With RSC off, no bank script or the alert open, both
    // are refused.
    const Case cases[] = {
        {"hidden", [] {}, true, true},
        {"RSC off", [this] { host.rsc = false; }, false, false},
        {"shown without Run script", [this] {
             view.visible = true;
             editor.controls.runScript.checked = false;
         },
         false, true},
        {"shown with Run script", [this] { view.visible = true; }, true, true},
        {"hidden without Run script", [this] { editor.controls.runScript.checked = false; }, true, true},
        {"recording", [this] { editor.controls.recordOn.checked = true; }, false, true},
        {"no bank script", [this] { editor.state.BankScriptActive = false; }, false, false},
        {"time-mark alert open", [this] { editor.state.TimeMarkAlertShowing = true; }, false, false},
    };
    for (const Case& c : cases) {
        for (const bool sendCommand : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (sendCommand ? ", Send command" : ", beat"));
            // The cases change shared members, so the whole starting state is set again for each
            // round before the case's own change is applied. A condition added to the table needs
            // its reset here too.
            stoppedAtBeatTwo();
            host.rsc = true;
            view.visible = false;
            editor.controls.runScript.checked = true;
            editor.controls.recordOn.checked = false;
            editor.state.BankScriptActive = true;
            editor.state.TimeMarkAlertShowing = false;
            c.change();
            if (sendCommand)
                runner().sendCommand();
            else
                runner().ScriptBeatTick();
            // One message at most, since the prepared script stops at its next time mark.
            EXPECT_EQ(takeSent().size(), (sendCommand ? c.sendCommandRuns : c.beatRuns) ? 1 : 0);
            // Unticks the box so that a refused round can't affect the next one.
            editor.controls.runTrigger.checked = false;
        }
    }
}

TEST_F(RunModes, TheHoldReleaseTicksTheTriggerDirectly)
{
    // The second line releases the key pressed by the first. The run holds between them, so that
    // the note sounds for a moment instead of ending at once.
    load({kBeatLine, "00001: 92 3C 7F", "00002: 82 3C 00", "00003: * 9"});
    runFrom(0);
    EXPECT_EQ(takeSent(), QStringList{"92 3C 7F"});
    ASSERT_TRUE(editor.state.ScriptWaitActive);
    // The clock's sixth message: the wait ends and the box is ticked, whatever the beat.
    editor.state.ScriptWaitActive = false;
    // Beat 0 matches no time mark here, so the key release can't come from the beat comparison. It
    // is ticking the box that carries the run on, and the run then stops at "* 9".
    counters.beat = 0;
    runner().setRunTrigger(true);
    EXPECT_EQ(takeSent(), QStringList{"82 3C 00"});
}

TEST_F(RunModes, SendTheTableShowsTheWaitedTimeMarkAndRunsFromTheResumeLine)
{
    load({kBeatLine, "00001: 90 30 7F", "00002: * 9", "00003: 90 31 7F"});
    view.visible = true;
    editor.state.ScriptResumeLine = 1;
    editor.state.ScriptWaitBeat = 9;
    runner().sendTable();
    EXPECT_EQ(takeSent(), QStringList{"90 30 7F"});
    // Beat 9 with four beats to the bar: (9 - 1) / 4 = 2 full bars, so it is bar 3, beat 1.
    EXPECT_EQ(editor.controls.bar, 3);
    EXPECT_EQ(editor.controls.beat, 1);
    EXPECT_EQ(editor.state.TimeMarkBeat, 9);
    EXPECT_TRUE(editor.state.ScriptRunStarted);
    // The flag covers only the call itself and is down again when it returns.
    EXPECT_FALSE(editor.state.SendTableActive);
    EXPECT_EQ(view.selectionLength, 1);
}

TEST_F(RunModes, TheTimeStepRunsAtItsIntervalsAndEndsAtTheTableEnd)
{
    load({kBeatLine, "00001: 90 30 7F", "00002: 90 31 7F", "00003: 90 32 7F"});
    view.visible = true;
    runner().toggleTimeStep();
    EXPECT_EQ(editor.controls.timeStepCaption, "Step Stop");
    EXPECT_TRUE(runner().timeStepActive());
    EXPECT_EQ(runner().timeStepInterval(), 800);
    EXPECT_TRUE(editor.controls.helpPictureVisible);
    EXPECT_FALSE(editor.controls.runButtonsEnabled);
    EXPECT_TRUE(editor.controls.timeStepEnabled);
    // While the time step runs, RSC is both off and locked, so the beat and the timer don't drive
    // the same table together.
    EXPECT_FALSE(host.rscEnabled);
    EXPECT_FALSE(host.rsc);

    // Each timeout handles one table line. The first reaches the beat-size line, which sends
    // nothing, so the first note needs a second full interval.
    clock.advance(800); // line 0, the beat-size line
    // Stopping one millisecond short and then adding it pins the interval down to exactly 800.
    clock.advance(799);
    EXPECT_TRUE(takeSent().isEmpty());
    clock.advance(1);
    EXPECT_EQ(takeSent(), QStringList{"90 30 7F"});

    // Hovering shortens the interval while the step is running: the next line comes after 600 ms,
    // and after the pointer has left, after 150 ms.
    runner().timeStepHovered();
    EXPECT_EQ(runner().timeStepInterval(), 600);
    runner().timeStepHovered(); // resting there does not hold the timer off
    clock.advance(600);
    EXPECT_EQ(takeSent(), QStringList{"90 31 7F"});
    runner().timeStepLeft();
    EXPECT_EQ(runner().timeStepInterval(), 150);
    clock.advance(150);
    EXPECT_EQ(takeSent(), QStringList{"90 32 7F"});

    EXPECT_EQ(editor.controls.timeStepCaption, "Time step on");
    EXPECT_FALSE(runner().timeStepActive());
    EXPECT_FALSE(editor.controls.helpPictureVisible);
    EXPECT_TRUE(editor.controls.stepEnabled);
    EXPECT_EQ(editor.state.CurrentTableLine, 0);
    // Far longer than any interval used here, so a timer still running would show itself.
    clock.advance(5000);
    EXPECT_TRUE(takeSent().isEmpty());

    // The next start begins at the top again.
    runner().toggleTimeStep();
    // Two intervals of 800 ms, for the beat-size line and the first note. The 150 ms left from the
    // last run doesn't carry over.
    clock.advance(1600);
    EXPECT_EQ(takeSent(), QStringList{"90 30 7F"});

    // A second click stops it; so does a click on the interval.
    runner().toggleTimeStep();
    EXPECT_FALSE(runner().timeStepActive());
    EXPECT_EQ(runner().timeStepInterval(), 2000);
    EXPECT_TRUE(host.rscEnabled);
    runner().toggleTimeStep();
    EXPECT_TRUE(runner().timeStepActive());
    runner().stopTimeStep();
    EXPECT_FALSE(runner().timeStepActive());
    EXPECT_EQ(editor.controls.timeStepCaption, "Time step on");
}

TEST_F(RunModes, TheTimeStepRefusesAnEmptyTableAndOffersTheSortFirst)
{
    runner().toggleTimeStep();
    EXPECT_FALSE(runner().timeStepActive());

    load({kBeatLine, "00001: 90 30 7F"});
    // A modified script brings up the sort question before the time step may start.
    editor.state.ScriptModified = true;
    view.answers = {true};
    runner().toggleTimeStep();
    EXPECT_EQ(view.questions, QStringList{"17266"});
    // Accepting the sort ends the click there; the time step doesn't start in the same call.
    EXPECT_FALSE(runner().timeStepActive());

    view.answers = {false};
    runner().timeStepLeft();
    runner().toggleTimeStep();
    EXPECT_TRUE(runner().timeStepActive());
    // Declining starts the step and also clears the modified mark, so the question is settled by
    // that answer.
    EXPECT_FALSE(editor.state.ScriptModified);
}

TEST_F(RunModes, ClockRefusesAChangedScript)
{
    struct Case {
        const char* name;
        bool modified;
        bool visible;
        QString controlLine;
        bool on;
        QStringList alerts;
    };
    // The alert needs a changed script, a visible window and a control line together. If the
    // window is hidden or the script holds plain hex, the box is still unticked, but without a
    // message.
    const Case cases[] = {
        {"changed, shown, control lines", true, true, "00001: * 5", false, {"17217"}},
        {"changed, hidden", true, false, "00001: * 5", false, {}},
        {"changed, hex only", true, true, "00001: 90 30 7F", false, {}},
        {"saved", false, true, "00001: * 5", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editor.scriptTable.setLines({c.controlLine});
        editor.state.ScriptModified = c.modified;
        view.visible = c.visible;
        view.shown.clear();
        counters.resets = 0;
        // The click has already ticked the box when the handler runs, and a refusal has to take
        // the tick back.
        editor.controls.clock.checked = true;
        runner().clockToggled();
        EXPECT_EQ(editor.controls.clock.checked, c.on);
        EXPECT_EQ(view.shown, c.alerts);
        EXPECT_EQ(counters.resets, c.on ? 1 : 0);
    }
    // This reads what the last case left behind, the accepted one, so a case added to the table
    // must go before it.
    EXPECT_EQ(counters.tickInBeat, -1);
    editor.controls.toLoop.checked = true; // "To loop"
    // "Clock" is still ticked and the script unmodified, so this call is accepted as well; "To
    // loop" makes the tick start at 0 instead of -1.
    runner().clockToggled();
    EXPECT_EQ(counters.tickInBeat, 0);
}

TEST_F(RunModes, ClearAsksEmptiesTheTableAndResetsTheEditor)
{
    settings.FirstTimeMarkBar = 5;
    load({kBeatLine, "00001: 90 30 7F"});
    // No answer is prepared, which counts as a no: the question is asked and both lines stay.
    runner().clearTable();
    EXPECT_EQ(view.questions, QStringList{"17275"});
    EXPECT_EQ(editor.scriptTable.lineCount(), 2);

    view.answers = {true};
    // Leftovers of an earlier script. If they survived the clear, an emptied table would still
    // have known time marks and a running line count.
    editor.state.TimeMarkTable = {QStringLiteral("*1")};
    editor.state.TimeMarkPassTable = {TimeMarkPassRow{}};
    editor.ScriptLineCounter = 40;
    runner().clearTable();
    EXPECT_TRUE(editor.scriptTable.isEmpty());
    EXPECT_TRUE(editor.state.TimeMarkTable.isEmpty());
    EXPECT_TRUE(editor.state.TimeMarkPassTable.isEmpty());
    EXPECT_EQ(editor.state.ScriptSourceMode, QLatin1Char('V'));
    EXPECT_EQ(editor.ScriptLineCounter, 0);
    // The bar goes to the first-bar setting made at the top of this test, not to 1.
    EXPECT_EQ(editor.controls.bar, 5);
    EXPECT_EQ(editor.state.ReplaceTextLine, kNoReplaceLine);
    EXPECT_EQ(display.moves, QList<QPoint>{QPoint(0, 0)});
    EXPECT_GE(host.noteKeyTabCloses, 1);
    EXPECT_GE(host.overlayCloses, 1);

    // With the chord list shown the question is which list goes.
    view.questions.clear();
    load({kBeatLine});
    editor.chordList.setLines({"00001: * 1"});
    editor.controls.chordListVisible = true;
    // The first yes allows the clearing, the second picks the chord list. The script table
    // therefore keeps its line.
    view.answers = {true, true};
    runner().clearTable();
    EXPECT_EQ(view.questions, QStringList({"17275", "17276"}));
    EXPECT_TRUE(editor.chordList.isEmpty());
    EXPECT_EQ(editor.scriptTable.lineCount(), 1);
    editor.controls.chordListVisible = false;

    // A loader's silent clear asks nothing, once.
    view.questions.clear();
    // The flag is used up by the clear that reads it. If it stayed set, the user's next "Clear"
    // would empty the table without a question.
    editor.state.ClearWithoutAsking = true;
    runner().clearTable();
    EXPECT_TRUE(view.questions.isEmpty());
    EXPECT_FALSE(editor.state.ClearWithoutAsking);
    runner().clearTable();
    EXPECT_EQ(view.questions, QStringList{"17275"});
}

TEST_F(RunModes, ClearWhileRecordingPartChangesWritesTheResetAndPartLines)
{
    editor.controls.recordOn.checked = true;
    editor.controls.partChange.checked = true;
    editor.state.ClearWithoutAsking = true;
    runner().clearTable();
    // Clearing doesn't leave an empty table here, because the reset lines are written right after
    // it. The part writer is a recorder that adds no lines, so the count stays at these two.
    ASSERT_EQ(editor.scriptTable.lineCount(), 2);
    EXPECT_TRUE(editor.scriptTable.line(0).startsWith("00000: F0 7E 7F 09 01 F7 00"));
    EXPECT_TRUE(editor.scriptTable.line(0).endsWith(";SysEx Gm Reset"));
    EXPECT_TRUE(editor.scriptTable.line(1).startsWith("00001: F0 43 10 4C 00 00 7E 00 F7 00"));
    // The order of the calls is part of the check: volumes and switches first, then octaves
    // beginning with part 4. The second number rises by one per call, from 10507 to 10523.
    EXPECT_EQ(partWriter.calls,
              QStringList({"volume 1 10507", "volume 2 10508", "volume 3 10509", "volume 4 10510", "switch 1 10511",
                           "switch 2 10512", "switch 3 10513", "switch 4 10514", "switch 5 10515", "volume 11 10516",
                           "volume 12 10517", "volume 13 10518", "volume 14 10519", "octave 4 10520",
                           "octave 1 10521", "octave 2 10522", "octave 3 10523"}));
    // The count restarts at 0 with the clear and then covers the two reset lines.
    EXPECT_EQ(editor.ScriptLineCounter, 2);
    // "Part change" works once per tick: it is unticked when the lines are written, but stays
    // enabled for another use.
    EXPECT_FALSE(editor.controls.partChange.checked);
    EXPECT_TRUE(editor.controls.partChange.enabled);
}

TEST_F(RunModes, FirstLineRewindsTheScriptAndTheViewer)
{
    load({kBeatLine, "00001: * 1"});
    // Values of a run in progress, chosen to differ from the start values so that a field left out
    // of the rewind shows up below.
    editor.state.NextJumpNumber = 5;
    editor.state.ScriptResumeLine = 7;
    editor.state.CurrentTableLine = 7;
    editor.state.BeatDisplayFlags = 6;
    editor.state.ScriptRunStarted = true;
    editor.controls.bar = 9;
    runner().goToFirstLine();
    EXPECT_EQ(editor.state.NextJumpNumber, 1);
    EXPECT_EQ(editor.controls.nextJump, 1);
    EXPECT_EQ(editor.state.ScriptResumeLine, 0);
    EXPECT_EQ(editor.state.CurrentTableLine, 0);
    EXPECT_EQ(editor.state.BeatDisplayFlags, 0u);
    EXPECT_EQ(editor.state.TimeMarkBeat, 1);
    EXPECT_FALSE(editor.state.ScriptRunStarted);
    EXPECT_EQ(editor.controls.bar, 1);
    EXPECT_EQ(view.selected, 0);
    // The viewer gets one rewind followed by ten single steps back, in that order.
    QStringList rewind{"rewind"};
    for (int i = 0; i < 10; ++i)
        rewind << "back";
    EXPECT_EQ(pages.turns, rewind);
    EXPECT_EQ(host.overlayCloses, 1);
    EXPECT_EQ(host.timeMarkShows, 1);
    // Going to the first line must not have the side effects of other commands: no display move,
    // hint or captured position, and unlike "Clear" it leaves the note key tab open.
    EXPECT_TRUE(host.beatDisplayMoves.isEmpty());
    EXPECT_TRUE(host.hints.isEmpty());
    EXPECT_TRUE(host.capturedPositions.isEmpty());
    EXPECT_EQ(host.noteKeyTabCloses, 0);
}

TEST_F(RunModes, TheLockFreesOrLocksTheEditorAndHandsOverRsc)
{
    editor.controls.timeStepSeconds = 0.35;
    // False locks the editor and true frees it. The RSC box goes the opposite way: usable while
    // the editor is locked, off and disabled while it is free.
    runner().SetRunMode(false);
    EXPECT_FALSE(editor.controls.runButtonsEnabled);
    EXPECT_FALSE(editor.controls.clearEnabled);
    EXPECT_FALSE(editor.controls.exitEnabled);
    EXPECT_TRUE(editor.controls.helpPictureVisible);
    EXPECT_FALSE(editor.state.BeatDisplayReady);
    EXPECT_FALSE(editor.controls.recordOn.enabled);
    // The interval is entered in seconds and kept in milliseconds: 0.35 s becomes 350.
    EXPECT_EQ(editor.controls.timeStepIntervalMs, 350);
    // "Run script" on and not recording: the lock gives "RSC" back to the user.
    EXPECT_TRUE(host.rscEnabled);
    EXPECT_TRUE(host.rsc);

    runner().SetRunMode(true);
    EXPECT_TRUE(editor.controls.runButtonsEnabled);
    EXPECT_TRUE(editor.controls.clearEnabled);
    EXPECT_FALSE(editor.controls.helpPictureVisible);
    EXPECT_TRUE(editor.state.BeatDisplayReady);
    EXPECT_FALSE(host.rscEnabled);
    EXPECT_FALSE(host.rsc);

    // While recording, "Send command", "Clear" and the display's readiness stay as they are.
    editor.controls.recordOn.checked = true;
    runner().SetRunMode(false);
    // Still enabled from the unlocking above. Without recording, the same call disabled it at the
    // start of this test.
    EXPECT_TRUE(editor.controls.clearEnabled);
    EXPECT_TRUE(editor.state.BeatDisplayReady);

    // Without script control the box may be enabled, but enabling it doesn't tick it.
    host.scriptControl = false;
    runner().SetRscEnabled(true);
    EXPECT_TRUE(host.rscEnabled);
    EXPECT_FALSE(host.rsc);

    runner().runScriptToggled(); // "Run script" mirrors into "RSC"
    // The mirroring doesn't ask for script control: RSC follows the tick of "Run script" even
    // though that is off here.
    EXPECT_TRUE(host.rsc);
}

TEST_F(RunModes, TheBeatCapturePollHandsSideButtonPositionsOutsideTheWindowToTheCapture)
{
    editor.controls.beatCaptureRunning = true;
    // Setting the flag alone starts nothing; this call brings the timers in line with the
    // controls.
    runner().syncTimers();
    struct Case {
        QPoint at;
        bool down;
        bool captured;
    };
    // The window's edge belongs to the window: with the button down, (500, 400) is ignored and
    // (501, 400), one pixel further, is captured. The last case shows that a position outside
    // doesn't count without the button.
    const Case cases[] = {
        {{50, 60}, true, true}, {{150, 150}, true, false}, {{500, 400}, true, false},
        {{501, 400}, true, true}, {{50, 60}, false, false},
    };
    for (const Case& c : cases) {
        host.clearRecord();
        desktop.setPointerPos(c.at);
        desktop.setPointerButtonDown(platform::PointerButton::Side1, c.down);
        // Long enough for one poll, so a held button is reported once per case.
        clock.advance(250);
        EXPECT_EQ(host.capturedPositions.size(), c.captured ? 1 : 0) << c.at.x() << "," << c.at.y();
    }
    // A press between two polls counts once.
    host.clearRecord();
    // The last case left the button up and the pointer at (50, 60). The press falls between two
    // polls and must be remembered until the next one; the poll after that must not report it
    // again.
    desktop.pressPointerButton(platform::PointerButton::Side1);
    clock.advance(500);
    EXPECT_EQ(host.capturedPositions, QList<QPoint>{QPoint(50, 60)});
}

} // namespace
} // namespace brenkolt::script::test
