// When the interpreter runs: the hidden trigger and the beat tick's run
// condition, " Send the table", "Send command", "Step", the time step, "Clock",
// "First line" and "Clear", the lock of the editor and the window's timers.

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
constexpr int kTimer2Ms = 250;
constexpr int kTimer3Ms = 1000;
// The part-setting lines that "Clear" writes while recording part changes
// are numbered from here on.
constexpr int kPartLineFirstNumber = 10507;

const QString kTimeStepOn = QStringLiteral("Time step on");
const QString kTimeStepStop = QStringLiteral("Step Stop");

} // namespace

void ScriptRunner::setClock(platform::Clock* clock)
{
    m_timer1.reset();
    m_timer2.reset();
    m_timer3.reset();
    m_clock = clock;
    if (!clock)
        return;
    m_timer1 = clock->createTimer();
    m_timer1->setCallback([this] { Timer1Timer(); });
    m_timer2 = clock->createTimer();
    m_timer2->setInterval(kTimer2Ms);
    m_timer2->setCallback([this] { Timer2Timer(); });
    m_timer3 = clock->createTimer();
    m_timer3->setInterval(kTimer3Ms);
    m_timer3->setCallback([this] { Timer3Timer(); });
    syncTimers();
}

void ScriptRunner::syncTimers()
{
    if (!m_clock)
        return;
    const ScriptControls& c = m_editor.controls;
    // A new interval restarts a running timer, as it always did; the same
    // one is left alone, so that the pointer moving over the time-step
    // button does not hold the step off.
    if (m_timer1->interval() != c.ActiveTimer1Interval) {
        m_timer1->setInterval(c.ActiveTimer1Interval);
        if (m_timer1->isActive())
            m_timer1->start();
    }
    const auto follow = [](platform::Timer& timer, bool on) {
        if (on && !timer.isActive())
            timer.start();
        else if (!on && timer.isActive())
            timer.stop();
    };
    follow(*m_timer1, c.Timer1Enabled);
    follow(*m_timer2, c.Timer2Enabled);
    follow(*m_timer3, c.Timer3Enabled);
}

bool ScriptRunner::timer1Active() const
{
    return m_timer1 && m_timer1->isActive();
}

int ScriptRunner::timer1Interval() const
{
    return m_timer1 ? m_timer1->interval() : m_editor.controls.ActiveTimer1Interval;
}

void ScriptRunner::setTimer1Interval(int ms)
{
    m_editor.controls.ActiveTimer1Interval = ms;
    syncTimers();
}

void ScriptRunner::stopTimer1()
{
    m_editor.controls.Timer1Enabled = false;
    syncTimers();
}

void ScriptRunner::startTimer1()
{
    m_editor.controls.Timer1Enabled = true;
    syncTimers();
}

int ScriptRunner::spinIntervalMs() const
{
    return int(m_editor.controls.FloatSpinEdit1 * 1000);
}

bool ScriptRunner::runConditionHolds()
{
    const ScriptEditor& e = m_editor;
    ScriptRunConditionInputs in;
    in.lineCount = e.Memo1.lineCount();
    in.rscChecked = m_host->RscChecked();
    in.recordOn = e.controls.ToggleBox2.checked;
    in.recordChords = e.controls.CheckBox8.checked;
    in.windowVisible = m_editor.view().isWindowVisible();
    in.runScriptChecked = e.controls.CheckBox15.checked;
    in.ScriptResumeLine = e.state.ScriptResumeLine;
    in.BeatCounter = m_counters->BeatCounter();
    in.ScriptWaitBeat = e.state.ScriptWaitBeat;
    in.CurrentTableLine = e.state.CurrentTableLine;
    in.BeatDisplayReady = e.state.BeatDisplayReady;
    return ScriptRunConditionHolds(in);
}

void ScriptRunner::ScriptBeatTick()
{
    setCheckBox11(false);
    if (runConditionHolds())
        setCheckBox11(true);
}

void ScriptRunner::setCheckBox11(bool checked)
{
    CheckState& box = m_editor.controls.CheckBox11;
    if (box.checked == checked)
        return;
    box.checked = checked;
    CheckBox11Change();
}

void ScriptRunner::CheckBox11Change()
{
    const ScriptState& s = m_editor.state;
    if (m_editor.controls.CheckBox11.checked && m_host->RscChecked() && s.BankScriptActive && !s.TimeMarkAlertShowing)
        RunScript();
}

void ScriptRunner::CheckBox12Change()
{
    ScriptEditor& e = m_editor;
    ScriptControls& c = e.controls;
    if (!c.CheckBox12.checked)
        return;
    if (e.state.ScriptModified && !e.Memo1.isEmpty()) {
        c.CheckBox12.checked = false;
        changed();
        if (e.view().isWindowVisible() && e.ScriptHasControlLines(QLatin1Char('1')))
            e.view().showMessage(foundation::UserMessage::alert(QStringLiteral("17217")));
        return;
    }
    m_counters->ResetBeatCounter();
    m_counters->setClockTickInBeat(c.CheckBox19.checked ? 0 : -1);
}

void ScriptRunner::CheckBox15Change()
{
    ScriptEditor& e = m_editor;
    ScriptControls& c = e.controls;
    m_host->setRscChecked(c.CheckBox15.checked);
    if (c.CheckBox15.checked && !c.ListBox1Visible) {
        if (!e.Memo1.isEmpty())
            c.SpinEdit14 = 1;
        c.SpinEdit15 = 1;
    }
    changed();
}

void ScriptRunner::Button3Click()
{
    ScriptState& s = m_editor.state;
    s.ScriptRunStarted = true;
    s.SendTableActive = true;
    m_editor.view().setTableSelectionLength(1);
    RunScript();
    s.SendTableActive = false;
}

void ScriptRunner::Button8Click()
{
    setCheckBox11(true);
}

void ScriptRunner::Button16Click()
{
    m_editor.state.ScriptRunStarted = true;
    m_editor.view().setTableSelectionLength(1);
    StepScript(false);
}

void ScriptRunner::Button6Click()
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
    s.NextJumpNumber = 1;
    c.SpinEdit16 = 1;
    s.TimeMarkBeat = 1;
    s.ScriptResumeLine = 0;
    m_host->ShowTimeMarkPosition();
    e.view().setCaret(0, 0);
    s.CurrentTableLine = 0;
    RewindViewer();
    // The run starts over at the first line.
    tellLineReached(0);
    c.SpinEdit14 = 1;
    c.SpinEdit15 = 1;
    changed();
}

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

void ScriptRunner::Button9Click()
{
    ScriptEditor& e = m_editor;
    ScriptState& s = e.state;
    ScriptControls& c = e.controls;
    m_host->CloseOverlayText();
    s.ScriptRunStarted = false;
    s.RepetitionListBuilt = false;
    if (!s.ClearWithoutAsking
        && !e.view().ask(foundation::UserMessage{QStringLiteral("17275"), {}, {}, {}, foundation::UserMessage::Kind::Question}))
        return;
    s.ClearWithoutAsking = false;

    if (c.Memo2Visible) {
        if (e.view().ask(foundation::UserMessage{QStringLiteral("17276"), {}, {}, {}, foundation::UserMessage::Kind::Question}))
            e.Memo2.clear();
        else
            e.Memo1.clear();
    } else {
        e.Memo1.clear();
    }

    if (m_beatDisplay->BeatDisplayForm())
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
    const bool writePartLines = c.ToggleBox2.checked && c.CheckBox2.checked;
    for (CheckState* dsp : {&c.CheckBox25, &c.CheckBox26, &c.CheckBox27, &c.CheckBox28})
        *dsp = CheckState{false, false};
    c.CheckBox29.enabled = false;
    c.CheckBox5.enabled = false;
    c.Button20Enabled = false;
    if (e.settings().setup.script)
        c.Button29Enabled = true;
    c.CheckBox2 = CheckState{false, true};
    e.view().setTableSelectionLength(0);

    if (writePartLines) {
        e.Memo1.insertLine(0, FormatScriptLine(QStringLiteral("00001: F0 43 10 4C 00 00 7E 00 F7 00\t\t;SysEx XG Reset")));
        e.Memo1.insertLine(0, FormatScriptLine(QStringLiteral("00000: F0 7E 7F 09 01 F7 00\t\t\t;SysEx Gm Reset")));
        int number = kPartLineFirstNumber;
        const auto next = [&number] { return fiveDigitNumber(number++); };
        RecordSettings& record = e.record();
        for (int part = 1; part <= 4; ++part)
            record.UpdatePartVolumeLine(part, next());
        for (int part = 1; part <= 5; ++part)
            record.UpdatePartSwitchLine(part, next());
        for (int selector = 11; selector <= 14; ++selector)
            record.UpdatePartVolumeLine(selector, next());
        for (int part : {4, 1, 2, 3})
            record.UpdatePartOctaveLine(part, next());
        e.ScriptLineCounter = 2;
    } else {
        e.ScriptLineCounter = 0;
    }

    c.SpinEdit14 = e.settings().FirstTimeMarkBar;
    c.SpinEdit15 = 1;
    s.ReplaceTextLine = kNoReplaceLine;
    c.Button43Enabled = false;
    changed();
}

void ScriptRunner::SetRunMode(bool Enable)
{
    ScriptEditor& e = m_editor;
    ScriptControls& c = e.controls;
    const bool recordOn = c.ToggleBox2.checked;
    const bool scriptOption = e.settings().setup.script;
    if (!recordOn && c.CheckBox15.checked)
        SetRscEnabled(!Enable);

    c.Timer1Enabled = false;
    if (c.FloatSpinEdit1 > 0)
        c.ActiveTimer1Interval = spinIntervalMs();
    syncTimers();

    c.BitBtn3Enabled = false;
    c.BitBtn4Enabled = false;
    if (!recordOn)
        e.state.BeatDisplayReady = Enable;

    c.RunButtonsEnabled = Enable;
    if (!recordOn) {
        c.Button8Enabled = Enable;
        c.Button9Enabled = Enable;
    }
    c.Button16Enabled = Enable;
    c.Button24Enabled = Enable;
    if (!m_host->DisplayModeActive())
        c.Button19Enabled = Enable;
    const bool outputListEnabled = e.m_ports && e.m_ports->portLists().enabled;
    c.Button20Enabled = outputListEnabled && Enable;
    if (scriptOption)
        c.Button29Enabled = Enable;
    c.CheckBox2.enabled = Enable;
    c.CheckBox5.enabled = Enable;

    c.Label6Visible = Enable;
    if (!recordOn && scriptOption) {
        c.ToggleBox2.enabled = Enable;
        for (CheckState* toggle : {&c.ToggleBox3, &c.ToggleBox4, &c.ToggleBox5, &c.ToggleBox6, &c.ToggleBox8})
            toggle->enabled = Enable;
    }

    c.Image1Visible = !Enable;
    c.BitBtn1Enabled = Enable;
    e.state.ReplaceTextLine = kNoReplaceLine;
    c.Button43Enabled = false;
    c.Panel1Enabled = Enable;
    if (c.Panel1Visible) {
        c.Button22Enabled = Enable;
        c.Button36Enabled = Enable;
    }
    changed();
}

void ScriptRunner::SetEditorHints(bool Show)
{
    m_editor.controls.EditorHintsShown = Show;
    changed();
}

void ScriptRunner::SetRscEnabled(bool Enable)
{
    m_host->setRscEnabled(Enable);
    m_host->setRscChecked(Enable && m_host->ScriptControlEnabled());
}

void ScriptRunner::Button24Click()
{
    ScriptEditor& e = m_editor;
    ScriptState& s = e.state;
    ScriptControls& c = e.controls;
    if (e.Memo1.isEmpty())
        return;
    s.TimeStepHold = true;
    if (!e.view().hasTableSelection())
        s.CurrentTableLine = 0;
    stopTimer1();
    if (s.ScriptModified) {
        if (e.view().ask(foundation::UserMessage{QStringLiteral("17266"), {}, {}, {}, foundation::UserMessage::Kind::Question})) {
            if (e.view().isWindowVisible())
                e.view().focusTable();
            e.Button29Click();
            return;
        }
        s.ScriptModified = false;
    }

    if (c.Button24Caption == kTimeStepStop) {
        SetRunMode(true);
        stopTimer1();
        c.Button24Caption = kTimeStepOn;
        c.Button24Enabled = true;
        SetRscEnabled(true);
        setTimer1Interval(kTimeStepIdleMs);
        s.TimeStepHold = false;
    } else {
        if (!timer1Active()) {
            SetRunMode(false);
            SetRscEnabled(false);
            c.Button24Caption = kTimeStepStop;
            setTimer1Interval(kTimeStepStartMs);
            c.Button24Enabled = true;
            startTimer1();
        }
        s.ScriptRunStarted = true;
        s.TimeStepHold = false;
    }
    changed();
}

void ScriptRunner::Button24MouseMove()
{
    if (timer1Active())
        setTimer1Interval(kTimeStepHoverMs);
}

void ScriptRunner::Button24MouseLeave()
{
    if (timer1Active())
        setTimer1Interval(spinIntervalMs());
    m_editor.state.TimeStepHold = false;
}

void ScriptRunner::Button24MouseUp()
{
    m_editor.view().processEvents();
}

void ScriptRunner::FloatSpinEdit1Change()
{
    ScriptControls& c = m_editor.controls;
    if (c.FloatSpinEdit1 <= 0)
        return;
    c.Button24Caption = QStringLiteral("Time Step on");
    c.Button16Enabled = true;
    setTimer1Interval(spinIntervalMs());
    changed();
}

void ScriptRunner::FloatSpinEdit1Click()
{
    ScriptControls& c = m_editor.controls;
    stopTimer1();
    c.Button24Caption = kTimeStepOn;
    SetRunMode(true);
    setTimer1Interval(kTimeStepIdleMs);
    c.Button16Enabled = true;
    SetRscEnabled(true);
    changed();
}

void ScriptRunner::Timer1Timer()
{
    ScriptEditor& e = m_editor;
    ScriptState& s = e.state;
    if (e.Memo1.lineCount() >= s.CurrentTableLine) {
        if (s.TimeStepHold)
            return;
        StepScript(false);
        if (e.Memo1.lineCount() == s.CurrentTableLine) {
            e.controls.Button24Caption = kTimeStepOn;
            SetRunMode(true);
            e.controls.Button16Enabled = true;
            s.CurrentTableLine = 0;
            changed();
        }
    } else {
        stopTimer1();
        setTimer1Interval(spinIntervalMs());
        Button6Click();
        SetRscEnabled(true);
    }
}

void ScriptRunner::Timer2Timer()
{
    if (!m_desktop || !m_desktop->pointerButtonPressed(platform::PointerButton::Side1))
        return;
    const QPoint at = m_desktop->pointerPos();
    const QRect window = m_editor.view().windowRect();
    const bool inside = window.left() <= at.x() && at.x() <= window.left() + window.width()
        && window.top() <= at.y() && at.y() <= window.top() + window.height();
    if (!inside)
        m_host->CaptureBeatPosition(at.x(), at.y());
}

void ScriptRunner::Timer3Timer()
{
    if (m_editor.view().isWindowVisible() && m_editor.controls.ListBox1Visible)
        m_editor.view().repaint();
}

} // namespace brenkolt::script
