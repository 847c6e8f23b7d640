// When the interpreter runs: the hidden trigger and the beat tick's run
// condition, " Send the table", "Send command", "Step", the time step, "Clock",
// "First line" and "Clear", the lock of the editor and the player's timers.

#include "script/script_runner.h"

#include "script/script_editor.h"
#include "script/script_lines.h"

#include "midi/midi_port_selection.h"
#include "platform/clock/clock.h"
#include "platform/desktop/desktop.h"

namespace brenkolt::script {

namespace {

constexpr int kTimeStepStartMs = 800;  // right after the start
constexpr int kTimeStepHoverMs = 600;  // while the pointer rests on the button
constexpr int kTimeStepIdleMs = 2000;  // the timer's interval at rest
constexpr int kBeatCapturePollMs = 250;  // the side button is polled this often
constexpr int kBeatListRepaintMs = 1000;
// The part-setting lines that "Clear" writes while recording part changes
// are numbered from here on.
constexpr int kPartLineFirstNumber = 10507;

// The caption doubles as state: toggleTimeStep() compares it with kTimeStepStop to choose between
// stopping and starting. Code that starts the time step must therefore set exactly this constant.
const QString kTimeStepOn = QStringLiteral("Time step on");
const QString kTimeStepStop = QStringLiteral("Step Stop");

} // namespace

// Drops the old timers before the new clock is taken over. A null clock is allowed and leaves the
// runner without timers; the controls then merely remember what should run.
void ScriptRunner::setClock(platform::Clock* clock)
{
    m_timeStepTimer.reset();
    m_beatCaptureTimer.reset();
    m_beatListTimer.reset();
    m_clock = clock;
    if (!clock)
        return;
    // No interval is set for this timer here; syncTimers() takes it from the controls.
    m_timeStepTimer = clock->createTimer();
    m_timeStepTimer->setCallback([this] { timeStepTick(); });
    m_beatCaptureTimer = clock->createTimer();
    m_beatCaptureTimer->setInterval(kBeatCapturePollMs);
    m_beatCaptureTimer->setCallback([this] { pollBeatCapture(); });
    m_beatListTimer = clock->createTimer();
    m_beatListTimer->setInterval(kBeatListRepaintMs);
    m_beatListTimer->setCallback([this] { repaintBeatList(); });
    // Starts the timers whose run flags were already set before there was a clock.
    syncTimers();
}

// The controls hold the wanted state and the timers are made to follow it. Code that changes a run
// flag or the interval must call this afterwards, or the timer keeps its old state until the next
// call.
void ScriptRunner::syncTimers()
{
    if (!m_clock)
        return;
    const ScriptControls& c = m_editor.controls;
    // A new interval restarts a running timer, as it always did; the same
    // one is left alone, so that the pointer moving over the time-step
    // button does not hold the step off.
    if (m_timeStepTimer->interval() != c.timeStepIntervalMs) {
        m_timeStepTimer->setInterval(c.timeStepIntervalMs);
        if (m_timeStepTimer->isActive())
            m_timeStepTimer->start();
    }
    // Acts only on a difference, so repeated calls do not restart the period of a running timer.
    const auto follow = [](platform::Timer& timer, bool on) {
        if (on && !timer.isActive())
            timer.start();
        else if (!on && timer.isActive())
            timer.stop();
    };
    follow(*m_timeStepTimer, c.timeStepRunning);
    follow(*m_beatCaptureTimer, c.beatCaptureRunning);
    follow(*m_beatListTimer, c.beatListRepaintRunning);
}

bool ScriptRunner::timeStepActive() const
{
    return m_timeStepTimer && m_timeStepTimer->isActive();
}

int ScriptRunner::timeStepInterval() const
{
    return m_timeStepTimer ? m_timeStepTimer->interval() : m_editor.controls.timeStepIntervalMs;
}

void ScriptRunner::setTimeStepInterval(int ms)
{
    m_editor.controls.timeStepIntervalMs = ms;
    syncTimers();
}

// Clears the flag instead of stopping the timer directly; with the flag still set, the next
// syncTimers() would start it again.
void ScriptRunner::stopTimeStepTimer()
{
    m_editor.controls.timeStepRunning = false;
    syncTimers();
}

void ScriptRunner::startTimeStepTimer()
{
    m_editor.controls.timeStepRunning = true;
    syncTimers();
}

// 1.5 seconds gives 1500; the conversion to int cuts off fractions of a millisecond.
int ScriptRunner::spinIntervalMs() const
{
    return int(m_editor.controls.timeStepSeconds * 1000);
}

// Takes a fresh snapshot of the editor, host and counters on each call and leaves the decision to
// ScriptRunConditionHolds().
bool ScriptRunner::runConditionHolds()
{
    const ScriptEditor& e = m_editor;
    ScriptRunConditionInputs in;
    in.lineCount = e.scriptTable.lineCount();
    in.rscChecked = m_host->scriptControlOn();
    in.recordOn = e.controls.recordOn.checked;
    in.recordChords = e.controls.recordChords.checked;
    in.windowVisible = m_editor.view().isWindowVisible();
    in.runScriptChecked = e.controls.runScript.checked;
    in.ScriptResumeLine = e.state.ScriptResumeLine;
    in.BeatCounter = m_counters->BeatCounter();
    in.ScriptWaitBeat = e.state.ScriptWaitBeat;
    in.CurrentTableLine = e.state.CurrentTableLine;
    in.BeatDisplayReady = e.state.BeatDisplayReady;
    in.ScriptWaitActive = e.state.ScriptWaitActive;
    return ScriptRunConditionHolds(in);
}

void ScriptRunner::ScriptBeatTick()
{
    // Unticks first because setRunTrigger() ignores an unchanged value; with the box still ticked
    // from the last beat, the script would not run again.
    setRunTrigger(false);
    if (runConditionHolds())
        setRunTrigger(true);
}

// Behaves like a check box: only a change of value has an effect. The new value is stored before
// runTriggerTicked() reads it.
void ScriptRunner::setRunTrigger(bool checked)
{
    CheckState& box = m_editor.controls.runTrigger;
    if (box.checked == checked)
        return;
    box.checked = checked;
    runTriggerTicked();
}

// Reached on unticking as well, where the test of the box makes it do nothing.
void ScriptRunner::runTriggerTicked()
{
    const ScriptState& s = m_editor.state;
    if (m_editor.controls.runTrigger.checked && m_host->scriptControlOn() && s.BankScriptActive && !s.TimeMarkAlertShowing)
        RunScript();
}

void ScriptRunner::clockToggled()
{
    ScriptEditor& e = m_editor;
    ScriptControls& c = e.controls;
    if (!c.clock.checked)
        return;
    // A changed, non-empty script refuses the clock by unticking the box again. The alert is
    // limited to a visible window and a script with the control lines asked for, so the refusal
    // can also be silent.
    if (e.state.ScriptModified && !e.scriptTable.isEmpty()) {
        c.clock.checked = false;
        changed();
        if (e.view().isWindowVisible() && e.ScriptHasControlLines(QLatin1Char('1')))
            e.view().showMessage(foundation::UserMessage::alert(QStringLiteral("17217")));
        return;
    }
    m_counters->ResetBeatCounter();
    // Comes after the reset so that this value is the one that stands.
    m_counters->setClockTickInBeat(c.toLoop.checked ? 0 : -1);
}

void ScriptRunner::runScriptToggled()
{
    ScriptEditor& e = m_editor;
    ScriptControls& c = e.controls;
    m_host->setScriptControlOn(c.runScript.checked);
    // With the beat positions visible, bar and beat keep what is chosen. Otherwise the beat
    // returns to 1, and the bar too unless the table is empty.
    if (c.runScript.checked && !c.beatPositionsVisible) {
        if (!e.scriptTable.isEmpty())
            c.bar = 1;
        c.beat = 1;
    }
    changed();
}

// Calls RunScript() directly, past the run trigger and its conditions. SendTableActive is set just
// for the length of that call.
void ScriptRunner::sendTable()
{
    ScriptState& s = m_editor.state;
    s.ScriptRunStarted = true;
    s.SendTableActive = true;
    m_editor.view().setTableSelectionLength(1);
    RunScript();
    s.SendTableActive = false;
}

// Goes through the trigger, so the conditions in runTriggerTicked() apply, and nothing happens if
// the box is ticked already.
void ScriptRunner::sendCommand()
{
    setRunTrigger(true);
}

void ScriptRunner::stepOnce()
{
    m_editor.state.ScriptRunStarted = true;
    m_editor.view().setTableSelectionLength(1);
    StepScript(false);
}

void ScriptRunner::goToFirstLine()
{
    m_editor.state.ScriptRunStarted = false;
    ResetScriptToStart();
}

void ScriptRunner::ResetScriptToStart()
{
    ScriptEditor& e = m_editor;
    ScriptState& s = e.state;
    ScriptControls& c = e.controls;
    m_host->CloseOverlayText();
    s.BeatDisplayFlags = 0;
    showBeatDisplayIfExists();
    // The jump number is kept twice, in the run state and in the control, and both are set
    // together. Jumps, bars and beats count from 1, table lines from 0.
    s.NextJumpNumber = 1;
    c.nextJump = 1;
    s.TimeMarkBeat = 1;
    s.ScriptResumeLine = 0;
    m_host->ShowTimeMarkPosition();
    e.view().setCaret(0, 0);
    s.CurrentTableLine = 0;
    RewindViewer();
    // The run starts over at the first line; nothing has played it yet.
    tellLineReached(0, false);
    c.bar = 1;
    c.beat = 1;
    changed();
}

// The time mark table, its pass table and the count describe the same marks, so they are emptied
// together. clearTable() uses this too, after it has emptied the list.
void ScriptRunner::ClearScriptState()
{
    ScriptState& s = m_editor.state;
    m_host->CloseOverlayText();
    m_host->closeNoteKeyTabs();
    s.TimeMarkTable.clear();
    s.TimeMarkPassTable.clear();
    s.TimeMarkCount = 0;
    m_editor.ShowPassSelection(0, {}, {});
}

void ScriptRunner::clearTable()
{
    ScriptEditor& e = m_editor;
    ScriptState& s = e.state;
    ScriptControls& c = e.controls;
    m_host->CloseOverlayText();
    s.ScriptRunStarted = false;
    s.RepetitionListBuilt = false;
    // A "no" leaves the lines as they are, but the overlay is closed and the run no longer counts
    // as started by then.
    if (!s.ClearWithoutAsking
        && !e.view().ask(foundation::UserMessage{QStringLiteral("17275"), {}, {}, {}, foundation::UserMessage::Kind::Question}))
        return;
    // Valid for one clearing; the next one asks again unless the flag is set anew.
    s.ClearWithoutAsking = false;

    // With the chord list showing, a second question picks the list to empty: yes clears the
    // chords, no clears the script. The resets below follow in either case.
    if (c.chordListVisible) {
        if (e.view().ask(foundation::UserMessage{QStringLiteral("17276"), {}, {}, {}, foundation::UserMessage::Kind::Question}))
            e.chordList.clear();
        else
            e.scriptTable.clear();
    } else {
        e.scriptTable.clear();
    }

    if (m_beatDisplay->displayExists())
        m_beatDisplay->moveTo(0, 0);
    s.BeatRowStartX = 0;
    s.BeatRowStartY = 0;
    s.BeatStoredX = 0;
    s.BeatStoredY = 0;
    s.PassList.clear();
    s.JumpPassList.clear();
    s.RepetitionListBuilt = false;
    s.ScriptSourceMode = QLatin1Char('V');

    ClearScriptState();

    // "Part change" is unticked below; whether the cleared table gets the
    // reset and part lines is decided by its state when "Clear" was pressed.
    const bool writePartLines = c.recordOn.checked && c.partChange.checked;
    for (CheckState* dsp : {&c.dspR1, &c.dspR2, &c.dspR3, &c.dspLeft})
        *dsp = CheckState{false, false};
    c.sustain.enabled = false;
    c.harmonyOn.enabled = false;
    c.createOtsEnabled = false;
    if (e.settings().setup.script)
        c.scriptSortEnabled = true;
    c.partChange = CheckState{false, true};
    e.view().setTableSelectionLength(0);

    if (writePartLines) {
        // Both lines are inserted at the top, so the one inserted last ends up first: 00000 stands
        // above 00001.
        e.scriptTable.insertLine(0, FormatScriptLine(QStringLiteral("00001: F0 43 10 4C 00 00 7E 00 F7 00\t\t;SysEx XG Reset")));
        e.scriptTable.insertLine(0, FormatScriptLine(QStringLiteral("00000: F0 7E 7F 09 01 F7 00\t\t\t;SysEx Gm Reset")));
        int number = kPartLineFirstNumber;
        // Hands out consecutive numbers. The loops below draw 4 + 5 + 4 + 4 = 17 of them, 10507 to
        // 10523.
        const auto next = [&number] { return fiveDigitNumber(number++); };
        RecordSettings& record = e.record();
        for (int part = 1; part <= 4; ++part)
            record.UpdatePartVolumeLine(part, next());
        for (int part = 1; part <= 5; ++part)
            record.UpdatePartSwitchLine(part, next());
        for (int selector = 11; selector <= 14; ++selector)
            record.UpdatePartVolumeLine(selector, next());
        // The order of the parts sets their numbers: part 4 gets 10520, then parts 1 to 3 get
        // 10521 to 10523.
        for (int part : {4, 1, 2, 3})
            record.UpdatePartOctaveLine(part, next());
        // Matches the two reset lines, which already use numbers 0 and 1.
        e.ScriptLineCounter = 2;
    } else {
        e.ScriptLineCounter = 0;
    }

    c.bar = e.settings().FirstTimeMarkBar;
    c.beat = 1;
    s.ReplaceTextLine = kNoReplaceLine;
    c.replaceTextEnabled = false;
    changed();
}

// True frees the editor, false locks it for a run. While recording is on, several controls are
// left untouched, so this is not a plain on/off switch for the whole window.
void ScriptRunner::SetRunMode(bool Enable)
{
    ScriptEditor& e = m_editor;
    ScriptControls& c = e.controls;
    const bool recordOn = c.recordOn.checked;
    const bool scriptOption = e.settings().setup.script;
    if (!recordOn && c.runScript.checked)
        SetRscEnabled(!Enable);

    // The time step is stopped in both directions. A caller that wants it running must start it
    // after this method, while timeStepTick() relies on it to stop at the end of the table.
    c.timeStepRunning = false;
    // A setting of 0 would give an interval of 0 ms, so the previous interval is kept.
    if (c.timeStepSeconds > 0)
        c.timeStepIntervalMs = spinIntervalMs();
    syncTimers();

    c.lineUpEnabled = false;
    c.lineDownEnabled = false;
    if (!recordOn)
        e.state.BeatDisplayReady = Enable;

    c.runButtonsEnabled = Enable;
    if (!recordOn) {
        c.sendCommandEnabled = Enable;
        c.clearEnabled = Enable;
    }
    c.stepEnabled = Enable;
    c.timeStepEnabled = Enable;
    if (!m_host->DisplayModeActive())
        c.mainWindowSwitchEnabled = Enable;
    // Without a port selection the output list counts as disabled, and the button stays off even
    // when Enable is true.
    const bool outputListEnabled = e.m_ports && e.m_ports->portLists().enabled;
    c.createOtsEnabled = outputListEnabled && Enable;
    if (scriptOption)
        c.scriptSortEnabled = Enable;
    c.partChange.enabled = Enable;
    c.harmonyOn.enabled = Enable;

    c.runLabelVisible = Enable;
    if (!recordOn && scriptOption) {
        c.recordOn.enabled = Enable;
        for (CheckState* toggle : {&c.recordR1, &c.recordR2, &c.recordR3, &c.recordLeft, &c.keyboardChannel1On})
            toggle->enabled = Enable;
    }

    c.helpPictureVisible = !Enable;
    c.exitEnabled = Enable;
    e.state.ReplaceTextLine = kNoReplaceLine;
    c.replaceTextEnabled = false;
    c.converterPanelEnabled = Enable;
    if (c.converterPanelVisible) {
        c.asciiToHexEnabled = Enable;
        c.converterClearEnabled = Enable;
    }
    changed();
}

void ScriptRunner::SetEditorHints(bool Show)
{
    m_editor.controls.editorHintsShown = Show;
    changed();
}

// Switching off also turns script control off. Switching on turns it on only if the host's
// ScriptControlEnabled() agrees.
void ScriptRunner::SetRscEnabled(bool Enable)
{
    m_host->setScriptControlSwitchable(Enable);
    m_host->setScriptControlOn(Enable && m_host->ScriptControlEnabled());
}

void ScriptRunner::toggleTimeStep()
{
    ScriptEditor& e = m_editor;
    ScriptState& s = e.state;
    ScriptControls& c = e.controls;
    if (e.scriptTable.isEmpty())
        return;
    // Makes timeStepTick() return without a step while this method is at work.
    s.TimeStepHold = true;
    if (!e.view().hasTableSelection())
        s.CurrentTableLine = 0;
    stopTimeStepTimer();
    if (s.ScriptModified) {
        if (e.view().ask(foundation::UserMessage{QStringLiteral("17266"), {}, {}, {}, foundation::UserMessage::Kind::Question})) {
            if (e.view().isWindowVisible())
                e.view().focusTable();
            e.sortScript();
            return;
        }
        // Declining the sort drops the modified mark, so the question does not come back until
        // something sets the mark again.
        s.ScriptModified = false;
    }

    if (c.timeStepCaption == kTimeStepStop) {
        SetRunMode(true);
        stopTimeStepTimer();
        c.timeStepCaption = kTimeStepOn;
        c.timeStepEnabled = true;
        SetRscEnabled(true);
        // Has to follow SetRunMode(true), which puts the interval from the seconds setting into
        // the controls.
        setTimeStepInterval(kTimeStepIdleMs);
        s.TimeStepHold = false;
    } else {
        if (!timeStepActive()) {
            SetRunMode(false);
            SetRscEnabled(false);
            c.timeStepCaption = kTimeStepStop;
            setTimeStepInterval(kTimeStepStartMs);
            // SetRunMode(false) has just disabled this button, but it is needed to stop the time
            // step again.
            c.timeStepEnabled = true;
            startTimeStepTimer();
        }
        s.ScriptRunStarted = true;
        s.TimeStepHold = false;
    }
    changed();
}

// Resting on the button speeds a running time step up to 600 ms. Repeated hover events do not hold
// the step off, as syncTimers() ignores an unchanged interval.
void ScriptRunner::timeStepHovered()
{
    if (timeStepActive())
        setTimeStepInterval(kTimeStepHoverMs);
}

// Returns a running time step to the chosen speed and releases the hold, even if no timer is
// active.
void ScriptRunner::timeStepLeft()
{
    if (timeStepActive())
        setTimeStepInterval(spinIntervalMs());
    m_editor.state.TimeStepHold = false;
}

void ScriptRunner::timeStepReleased()
{
    m_editor.pumpEvents();
}

void ScriptRunner::timeStepSecondsChanged()
{
    ScriptControls& c = m_editor.controls;
    // Zero or less is no usable interval, so the caption and the current interval stay as they
    // are.
    if (c.timeStepSeconds <= 0)
        return;
    c.timeStepCaption = QStringLiteral("Time Step on");
    c.stepEnabled = true;
    setTimeStepInterval(spinIntervalMs());
    changed();
}

// Ends the time step from outside the button. The idle interval is set after SetRunMode(true),
// which would otherwise replace it with the chosen speed.
void ScriptRunner::stopTimeStep()
{
    ScriptControls& c = m_editor.controls;
    stopTimeStepTimer();
    c.timeStepCaption = kTimeStepOn;
    SetRunMode(true);
    setTimeStepInterval(kTimeStepIdleMs);
    c.stepEnabled = true;
    SetRscEnabled(true);
    changed();
}

void ScriptRunner::timeStepTick()
{
    ScriptEditor& e = m_editor;
    ScriptState& s = e.state;
    // Equality still allows a step. The other branch is for a table shorter than the position, for
    // example 2 lines left with the current line at 5; it stops the timer and rewinds.
    if (e.scriptTable.lineCount() >= s.CurrentTableLine) {
        if (s.TimeStepHold)
            return;
        StepScript(false);
        if (e.scriptTable.lineCount() == s.CurrentTableLine) {
            e.controls.timeStepCaption = kTimeStepOn;
            SetRunMode(true);
            e.controls.stepEnabled = true;
            s.CurrentTableLine = 0;
            changed();
        }
    } else {
        stopTimeStepTimer();
        setTimeStepInterval(spinIntervalMs());
        goToFirstLine();
        SetRscEnabled(true);
    }
}

// Looks at the button's present state, so holding it down captures again with each poll. Without a
// desktop nothing is polled.
void ScriptRunner::pollBeatCapture()
{
    if (!m_desktop || !m_desktop->pointerButtonPressed(platform::PointerButton::Side1))
        return;
    const QPoint at = m_desktop->pointerPos();
    const QRect window = m_editor.view().windowRect();
    // Both far edges count as inside: a window at 100 with a width of 50 covers 100 to 150, where
    // QRect::right() would give 149.
    const bool inside = window.left() <= at.x() && at.x() <= window.left() + window.width()
        && window.top() <= at.y() && at.y() <= window.top() + window.height();
    if (!inside)
        m_host->CaptureBeatPosition(at.x(), at.y());
}

void ScriptRunner::repaintBeatList()
{
    // Skips the repaint while the window or the beat positions are hidden; the timer itself keeps
    // running.
    if (m_editor.view().isWindowVisible() && m_editor.controls.beatPositionsVisible)
        m_editor.view().repaint();
}

} // namespace brenkolt::script
