#pragma once
// The MIDI input handlers and the beat display reach the main window, Setup
// and the script window only through small links; these are the program's.

#include "midi/midi_input_host.h"
#include "midi/script_monitor_link.h"
#include "script/script_player_link.h"

#include <QString>

namespace brenkolt::platform {
class Desktop;
}
namespace brenkolt::midi {
class MidiPortSelection;
} // namespace brenkolt::midi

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
    bool noPartNotes() const override;
    bool NoChord() const override;
    bool RunScript() const override;
    bool chordCheckWaiting() const override;
    int ScriptTableLineCount() const override;
    bool runTrigger() const override;
    void setRunTrigger(bool ticked) override;
    void ScriptBeatTick() override;
    void appendTimeLine(const QString& line) override;
    void resetBarAndBeat() override;
    void startDraggingBeatDisplay(int button, int shift, int x, int y) override;
    void stopDraggingBeatDisplay(int button, int shift, int x, int y) override;
    void CloseOverlayText() override;

private:
    WindowSet& m_windows;
};

// The script player's variables: the run state of the session's script.
class MainScriptPlayerLink final : public script::ScriptPlayerState {
public:
    explicit MainScriptPlayerLink(WindowSet& windows);
    // The script's "50%" option.
    bool BeatDisplayHalf() const override;

private:
    WindowSet& m_windows;
};

} // namespace brenkolt::app::ui
