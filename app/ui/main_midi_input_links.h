#pragma once
// The MIDI input handlers and the beat display reach the main window, Setup
// and the script window only through small links; these are the program's.

#include "midi/midi_input_host.h"
#include "midi/script_monitor_link.h"

#include <QString>

namespace brenkolt::platform {
class Desktop;
}
namespace brenkolt::midi {
class MidiPortSelection;
}

namespace brenkolt::app::ui {

class WindowSet;

// The main window and Setup as the input handlers see them.
class MainMidiInputHost final : public midi::MidiInputHost {
public:
    // selection may be null (no MIDI): the foot-switch input then counts as closed.
    MainMidiInputHost(WindowSet& windows, platform::Desktop& desktop, const midi::MidiPortSelection* selection);
    int MidiIn2Port() const override;
    bool SetupShown() const override;
    bool ScriptControlEnabled() const override;
    void setActiveSensingIndicator(int position) override;
    void Beep() override;
    void selectSysExDrive(int index) override;

private:
    WindowSet& m_windows;
    platform::Desktop& m_desktop;
    const midi::MidiPortSelection* m_selection;
};

// The script window's boxes, read live from its controls while it exists.
class MainScriptMonitorLink final : public midi::ScriptMonitorLink {
public:
    explicit MainScriptMonitorLink(WindowSet& windows) : m_windows(windows) {}
    bool exists() const override;
    bool visible() const override;
    bool RecordOn() const override;
    bool RecordChords() const override;
    bool PartChange() const override;
    bool AllOn() const override;
    bool NoR1R2R3L() const override;
    bool NoChord() const override;
    bool RunScript() const override;
    bool Button4IsCancel() const override;
    int ScriptTableLineCount() const override;
    bool CheckBox11() const override;
    void setCheckBox11(bool ticked) override;
    void appendTimeLine(const QString& line) override;
    void resetCounterEdits() override;
    void Button31MouseDown(int button, int shift, int x, int y) override;
    void Button31MouseUp(int button, int shift, int x, int y) override;
    void CloseOverlayText() override;

private:
    WindowSet& m_windows;
};

// The script player's variables. The player itself is not part of the
// program yet, so they live here with the values a stopped player has.
class MainScriptPlayerLink final : public midi::ScriptPlayerLink {
public:
    bool ScriptWaitActive() const override { return m_waitActive; }
    void setScriptWaitActive(bool on) override { m_waitActive = on; }
    qint32 ScriptWaitBeat() const override { return m_waitBeat; }
    qint32 ScriptResumeLine() const override { return m_resumeLine; }
    void setScriptResumeLine(qint32 line) override { m_resumeLine = line; }
    void setNextJumpNumber(qint32 number) override { m_nextJumpNumber = number; }
    qint32 WaitBarsRemaining() const override { return m_waitBarsRemaining; }
    void setWaitBarsRemaining(qint32 bars) override { m_waitBarsRemaining = bars; }
    bool BeatDisplayReady() const override { return true; }
    qint32 CurrentTableLine() const override { return m_currentTableLine; }
    void setCurrentTableLine(qint32 line) override { m_currentTableLine = line; }
    bool TimeLineResetRequest() const override { return m_timeLineResetRequest; }
    void setTimeLineResetRequest(bool on) override { m_timeLineResetRequest = on; }
    bool BeatDisplayHalf() const override { return false; }
    bool BeatDisplayEighths() const override { return m_eighths; }
    void setBeatDisplayEighths(bool on) override { m_eighths = on; }
    bool BeatDisplayHead() const override { return m_head; }
    void setBeatDisplayHead(bool on) override { m_head = on; }
    bool BeatPositionCapture() const override { return false; }
    qint32 BeatDisplayWheelOffset() const override { return m_wheelOffset; }
    void setBeatDisplayWheelOffset(qint32 offset) override { m_wheelOffset = offset; }
    QString BeatButtonState() const override { return m_buttonState; }
    void setBeatButtonState(const QString& state) override { m_buttonState = state; }
    bool BeatButtonWaiting() const override { return false; }
    void setCancelWait(bool on) override { m_cancelWait = on; }

private:
    bool m_waitActive = false;
    qint32 m_waitBeat = 0;
    qint32 m_resumeLine = -1;
    qint32 m_nextJumpNumber = 1;
    qint32 m_waitBarsRemaining = 0;
    qint32 m_currentTableLine = 0;
    bool m_timeLineResetRequest = false;
    bool m_eighths = false;
    bool m_head = false;
    qint32 m_wheelOffset = 0;
    QString m_buttonState;
    bool m_cancelWait = false;
};

// The monitor's recorder of incoming MIDI belongs to a later part of the
// program; until it exists nothing is recorded.
class NoMonitorRecorder final : public midi::MonitorRecorderLink {
public:
    void RecordChannelMessage(quint8, quint8, quint8, quint8, const QString&) override {}
    void RecordSysExMessage(const QString&, const QString&) override {}
    qint32& ScriptLineCounter() override { return m_counter; }

private:
    qint32 m_counter = 0;
};

} // namespace brenkolt::app::ui
