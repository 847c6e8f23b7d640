#pragma once
// What the MIDI input, the beat clock and the beat display use of the script
// monitor window (Form16), the script player's variables and the monitor's
// recorder, as small interfaces: those belong to the script and capture
// subsystems, which implement them; the fakes stand in for tests.

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace brenkolt::midi {

// The script monitor window "Monitor / Create script" (Form16).
class ScriptMonitorLink {
public:
    virtual ~ScriptMonitorLink() = default;
    virtual bool exists() const = 0;  // the window has been created
    virtual bool visible() const = 0; // shown
    virtual bool RecordOn() const = 0;     // ToggleBox2 "Record On" is down
    virtual bool RecordChords() const = 0; // CheckBox8 "Record chords"
    virtual bool PartChange() const = 0;   // CheckBox2 "Part change"
    virtual bool AllOn() const = 0;        // CheckBox9 "All on"
    virtual bool NoR1R2R3L() const = 0;    // CheckBox1 "No R1,R2,R3,L"
    virtual bool NoChord() const = 0;      // CheckBox10 "No Chord "
    virtual bool RunScript() const = 0;    // CheckBox15 "Run script"
    virtual bool Button4IsCancel() const = 0; // Button4 reads "Cancel" (a chord check waits)
    // Lines of the script table Memo1.
    virtual int ScriptTableLineCount() const = 0;
    // The hidden CheckBox11: ticking it makes the player run its next part.
    virtual bool CheckBox11() const = 0;
    virtual void setCheckBox11(bool ticked) = 0;
    // A counted beat has reached the player: it unticks CheckBox11 and ticks
    // it again when its run condition holds. The condition is the player's.
    virtual void ScriptBeatTick() = 0;
    // Appends a line to the recorder's time lines (Memo2).
    virtual void appendTimeLine(const QString& line) = 0;
    // SpinEdit14 (bar), SpinEdit15 (beat) and SpinEdit16 (next jump) to 1.
    virtual void resetCounterEdits() = 0;
    // The "#X,Y Beat" position button, with which the beat display is dragged.
    virtual void Button31MouseDown(int button, int shift, int x, int y) = 0;
    virtual void Button31MouseUp(int button, int shift, int x, int y) = 0;
    // Closes the player's overlay text window.
    virtual void CloseOverlayText() = 0;
};

// The script player's variables that the clock and the beat display read or
// set. ScriptResumeLine is what some texts call ScriptTargetBeat, and
// NextJumpNumber is their ScriptRunLine.
class ScriptPlayerLink {
public:
    virtual ~ScriptPlayerLink() = default;
    virtual bool ScriptWaitActive() const = 0;
    virtual void setScriptWaitActive(bool on) = 0;
    virtual qint32 ScriptWaitBeat() const = 0;
    virtual qint32 ScriptResumeLine() const = 0; // -1: nothing to run
    virtual void setScriptResumeLine(qint32 line) = 0;
    virtual void setNextJumpNumber(qint32 number) = 0;
    virtual qint32 WaitBarsRemaining() const = 0;
    virtual void setWaitBarsRemaining(qint32 bars) = 0;
    virtual bool BeatDisplayReady() const = 0;
    virtual qint32 CurrentTableLine() const = 0;
    virtual void setCurrentTableLine(qint32 line) = 0;
    virtual bool TimeLineResetRequest() const = 0;
    virtual void setTimeLineResetRequest(bool on) = 0;
    virtual bool BeatDisplayHalf() const = 0;
    virtual bool BeatDisplayEighths() const = 0;
    virtual void setBeatDisplayEighths(bool on) = 0;
    virtual bool BeatDisplayHead() const = 0;
    virtual void setBeatDisplayHead(bool on) = 0;
    virtual bool BeatPositionCapture() const = 0;
    virtual qint32 BeatDisplayWheelOffset() const = 0;
    virtual void setBeatDisplayWheelOffset(qint32 offset) = 0;
    virtual QString BeatButtonState() const = 0; // "*" waiting, "," released
    virtual void setBeatButtonState(const QString& state) = 0;
    virtual bool BeatButtonWaiting() const = 0;
    virtual void setCancelWait(bool on) = 0;
};

// The monitor's recorder of incoming MIDI.
class MonitorRecorderLink {
public:
    virtual ~MonitorRecorderLink() = default;
    virtual void RecordChannelMessage(quint8 position, quint8 status, quint8 data1, quint8 data2,
                                      const QString& text) = 0;
    virtual void RecordSysExMessage(const QString& lineNo, const QString& text) = 0;
    virtual qint32& ScriptLineCounter() = 0;
};

// Stand-ins with public state; the monitor records the hidden box's changes
// and the calls it gets as lines ("CheckBox11 on", "resetCounterEdits").
class FakeScriptMonitor final : public ScriptMonitorLink {
public:
    bool exists() const override { return created; }
    bool visible() const override { return shown; }
    bool RecordOn() const override { return recordOn; }
    bool RecordChords() const override { return recordChords; }
    bool PartChange() const override { return partChange; }
    bool AllOn() const override { return allOn; }
    bool NoR1R2R3L() const override { return noR1R2R3L; }
    bool NoChord() const override { return noChord; }
    bool RunScript() const override { return runScript; }
    bool Button4IsCancel() const override { return button4Cancel; }
    int ScriptTableLineCount() const override { return tableLines; }
    bool CheckBox11() const override { return checkBox11; }
    void setCheckBox11(bool ticked) override
    {
        if (ticked != checkBox11)
            calls << (ticked ? QStringLiteral("CheckBox11 on") : QStringLiteral("CheckBox11 off"));
        checkBox11 = ticked;
    }
    void ScriptBeatTick() override { calls << QStringLiteral("ScriptBeatTick"); }
    void appendTimeLine(const QString& line) override { timeLines << line; }
    void resetCounterEdits() override { calls << QStringLiteral("resetCounterEdits"); }
    void Button31MouseDown(int button, int shift, int x, int y) override
    {
        calls << QStringLiteral("Button31MouseDown(%1,%2,%3,%4)").arg(button).arg(shift).arg(x).arg(y);
    }
    void Button31MouseUp(int button, int shift, int x, int y) override
    {
        calls << QStringLiteral("Button31MouseUp(%1,%2,%3,%4)").arg(button).arg(shift).arg(x).arg(y);
    }
    void CloseOverlayText() override { calls << QStringLiteral("CloseOverlayText"); }

    bool created = false;
    bool shown = false;
    bool recordOn = false;
    bool recordChords = false;
    bool partChange = false;
    bool allOn = false;
    bool noR1R2R3L = false;
    bool noChord = false;
    bool runScript = false;
    bool button4Cancel = false;
    int tableLines = 0;
    bool checkBox11 = false;
    QStringList timeLines;
    QStringList calls;
};

class FakeScriptPlayer final : public ScriptPlayerLink {
public:
    bool ScriptWaitActive() const override { return waitActive; }
    void setScriptWaitActive(bool on) override { waitActive = on; }
    qint32 ScriptWaitBeat() const override { return waitBeat; }
    qint32 ScriptResumeLine() const override { return resumeLine; }
    void setScriptResumeLine(qint32 line) override { resumeLine = line; }
    void setNextJumpNumber(qint32 number) override { nextJumpNumber = number; }
    qint32 WaitBarsRemaining() const override { return waitBarsRemaining; }
    void setWaitBarsRemaining(qint32 bars) override { waitBarsRemaining = bars; }
    bool BeatDisplayReady() const override { return displayReady; }
    qint32 CurrentTableLine() const override { return currentTableLine; }
    void setCurrentTableLine(qint32 line) override { currentTableLine = line; }
    bool TimeLineResetRequest() const override { return timeLineResetRequest; }
    void setTimeLineResetRequest(bool on) override { timeLineResetRequest = on; }
    bool BeatDisplayHalf() const override { return half; }
    bool BeatDisplayEighths() const override { return eighths; }
    void setBeatDisplayEighths(bool on) override { eighths = on; }
    bool BeatDisplayHead() const override { return head; }
    void setBeatDisplayHead(bool on) override { head = on; }
    bool BeatPositionCapture() const override { return positionCapture; }
    qint32 BeatDisplayWheelOffset() const override { return wheelOffset; }
    void setBeatDisplayWheelOffset(qint32 offset) override { wheelOffset = offset; }
    QString BeatButtonState() const override { return buttonState; }
    void setBeatButtonState(const QString& state) override { buttonState = state; }
    bool BeatButtonWaiting() const override { return buttonWaiting; }
    void setCancelWait(bool on) override { cancelWait = on; }

    bool waitActive = false;
    qint32 waitBeat = 0;
    qint32 resumeLine = -1;
    qint32 nextJumpNumber = 1;
    qint32 waitBarsRemaining = 0;
    bool displayReady = true;
    qint32 currentTableLine = 0;
    bool timeLineResetRequest = false;
    bool half = false;
    bool eighths = false;
    bool head = false;
    bool positionCapture = false;
    qint32 wheelOffset = 0;
    QString buttonState;
    bool buttonWaiting = false;
    bool cancelWait = false;
};

class FakeMonitorRecorder final : public MonitorRecorderLink {
public:
    void RecordChannelMessage(quint8 position, quint8 status, quint8 data1, quint8 data2,
                              const QString& text) override
    {
        lines << QStringLiteral("%1 %2 %3 %4|%5")
                     .arg(position)
                     .arg(status, 2, 16, QLatin1Char('0'))
                     .arg(data1, 2, 16, QLatin1Char('0'))
                     .arg(data2, 2, 16, QLatin1Char('0'))
                     .arg(text)
                     .toUpper();
    }
    void RecordSysExMessage(const QString& lineNo, const QString& text) override
    {
        lines << lineNo + QLatin1Char('|') + text;
    }
    qint32& ScriptLineCounter() override { return counter; }

    QStringList lines;
    qint32 counter = 0;
};

} // namespace brenkolt::midi
