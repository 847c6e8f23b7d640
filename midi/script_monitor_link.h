#pragma once
// What the MIDI input, the beat clock and the beat display use of the script
// monitor window, the script player's variables and the monitor's
// recorder, as small interfaces: those belong to the script and capture
// subsystems, which implement them; the fakes stand in for tests.

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace brenkolt::midi {

// The script monitor window "Monitor / Create script".
class ScriptMonitorLink {
public:
    virtual ~ScriptMonitorLink() = default;
    virtual bool exists() const = 0;  // the window has been created
    virtual bool visible() const = 0; // shown
    virtual bool RecordOn() const = 0;     // "Record On" is down
    virtual bool RecordChords() const = 0; // "Record chords"
    virtual bool PartChange() const = 0;   // "Part change"
    virtual bool AllOn() const = 0;        // "All on"
    virtual bool noPartNotes() const = 0;  // "No R1,R2,R3,L"
    virtual bool NoChord() const = 0;      // "No Chord "
    virtual bool RunScript() const = 0;    // "Run script"
    // A chord check waits (its button reads "Cancel").
    virtual bool chordCheckWaiting() const = 0;
    // Lines of the script table.
    virtual int ScriptTableLineCount() const = 0;
    // The hidden run trigger: ticking it makes the player run its next part.
    virtual bool runTrigger() const = 0;
    virtual void setRunTrigger(bool ticked) = 0;
    // A counted beat has reached the player: it unticks the trigger and ticks
    // it again when its run condition holds. The condition is the player's.
    virtual void ScriptBeatTick() = 0;
    // Appends a line to the recorder's time lines.
    virtual void appendTimeLine(const QString& line) = 0;
    // The window's bar, beat and next jump back to 1.
    virtual void resetBarAndBeat() = 0;
    // The beat display is dragged by its "#X,Y Beat" position button.
    virtual void startDraggingBeatDisplay(int button, int shift, int x, int y) = 0;
    virtual void stopDraggingBeatDisplay(int button, int shift, int x, int y) = 0;
    // Closes the player's overlay text window.
    virtual void CloseOverlayText() = 0;
};

// The script player's variables that the clock and the beat display read or
// set. ScriptResumeLine is the line a stopped script goes on from (-1 for
// none), and NextJumpNumber is the number of the next jump mark.
class ScriptPlayerLink {
public:
    virtual ~ScriptPlayerLink() = default;
    virtual bool ScriptWaitActive() const = 0;
    virtual void setScriptWaitActive(bool on) = 0;
    virtual qint32 ScriptWaitBeat() const = 0;
    virtual qint32 ScriptResumeLine() const = 0; // -1: nothing to run
    virtual void setScriptResumeLine(qint32 line) = 0;
    // After the pass a Start or Stop ran: a pass that stopped at a time mark
    // goes on from the mark itself: the beat that reaches the mark stops
    // there once more, which keeps the beats the marked sections come at.
    virtual void holdPassAtTimeMark() = 0;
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

// Stand-ins with public state; the monitor counts what it was asked to do.
class FakeScriptMonitor final : public ScriptMonitorLink {
public:
    // One drag of the beat display as the display reported it.
    struct Drag {
        int button = 0;
        int shift = 0;
        int x = 0;
        int y = 0;
        friend bool operator==(const Drag&, const Drag&) = default;
    };

    bool exists() const override { return created; }
    bool visible() const override { return shown; }
    bool RecordOn() const override { return recordOn; }
    bool RecordChords() const override { return recordChords; }
    bool PartChange() const override { return partChange; }
    bool AllOn() const override { return allOn; }
    bool noPartNotes() const override { return noPartNotesOn; }
    bool NoChord() const override { return noChord; }
    bool RunScript() const override { return runScript; }
    bool chordCheckWaiting() const override { return chordCheckWaits; }
    int ScriptTableLineCount() const override { return tableLines; }
    bool runTrigger() const override { return runTriggerOn; }
    void setRunTrigger(bool ticked) override
    {
        if (ticked != runTriggerOn)
            ++triggerChanges;
        runTriggerOn = ticked;
    }
    void ScriptBeatTick() override { ++beatTicks; }
    void appendTimeLine(const QString& line) override { timeLines << line; }
    void resetBarAndBeat() override { ++barAndBeatResets; }
    void startDraggingBeatDisplay(int button, int shift, int x, int y) override
    {
        dragging = true;
        dragStarts << Drag{button, shift, x, y};
    }
    void stopDraggingBeatDisplay(int button, int shift, int x, int y) override
    {
        dragging = false;
        dragStops << Drag{button, shift, x, y};
    }
    void CloseOverlayText() override { ++overlayCloses; }

    // Nothing was asked of the monitor since the counts were last cleared.
    bool untouched() const
    {
        return triggerChanges == 0 && beatTicks == 0 && barAndBeatResets == 0 && overlayCloses == 0
            && dragStarts.isEmpty() && dragStops.isEmpty();
    }
    void clearCounts()
    {
        triggerChanges = beatTicks = barAndBeatResets = overlayCloses = 0;
        dragStarts.clear();
        dragStops.clear();
    }

    bool created = false;
    bool shown = false;
    bool recordOn = false;
    bool recordChords = false;
    bool partChange = false;
    bool allOn = false;
    bool noPartNotesOn = false;
    bool noChord = false;
    bool runScript = false;
    bool chordCheckWaits = false;
    int tableLines = 0;
    bool runTriggerOn = false;
    QStringList timeLines;
    int triggerChanges = 0;
    int beatTicks = 0;
    int barAndBeatResets = 0;
    int overlayCloses = 0;
    bool dragging = false;
    QList<Drag> dragStarts;
    QList<Drag> dragStops;
};

class FakeScriptPlayer final : public ScriptPlayerLink {
public:
    bool ScriptWaitActive() const override { return waitActive; }
    void setScriptWaitActive(bool on) override { waitActive = on; }
    qint32 ScriptWaitBeat() const override { return waitBeat; }
    qint32 ScriptResumeLine() const override { return resumeLine; }
    void setScriptResumeLine(qint32 line) override { resumeLine = line; }
    void holdPassAtTimeMark() override { ++passHolds; }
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
    int passHolds = 0;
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
