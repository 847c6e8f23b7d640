#pragma once
// What the MIDI input handlers read and set outside the MIDI layer: the main
// window's and Setup's few controls, and the bundle of every link they use.

#include "foundation/settings.h"
#include "midi/beat_display_view.h"
#include "midi/midi_devices.h"
#include "midi/script_monitor_link.h"

#include <QStringList>

namespace brenkolt::midi {

// The main window and the Setup window as the handlers see them.
class MidiInputHost {
public:
    virtual ~MidiInputHost() = default;
    // The open foot-switch port, 999 (kClosedPort) for none.
    virtual int MidiIn2Port() const = 0;
    virtual bool SetupShown() const = 0;
    // The main window's "RSC" box.
    virtual bool ScriptControlEnabled() const = 0;
    // The main window's active-sensing indicator, the "Connected" bar (0 to 10).
    virtual void setActiveSensingIndicator(int position) = 0;
    virtual void Beep() = 0;
    // Setup's "SysEx-DRV" list is to show this index.
    virtual void selectSysExDrive(int index) = 0;
};

class FakeMidiInputHost final : public MidiInputHost {
public:
    int MidiIn2Port() const override { return midiIn2Port; }
    bool SetupShown() const override { return setupShown; }
    bool ScriptControlEnabled() const override { return rsc; }
    void setActiveSensingIndicator(int position) override { indicator << position; }
    void Beep() override { ++beeps; }
    void selectSysExDrive(int index) override { shownSysExDrives << index; }

    int midiIn2Port = kClosedPort;
    bool setupShown = false;
    bool rsc = false;
    QList<int> indicator;
    int beeps = 0;
    QList<int> shownSysExDrives; // each index Setup's list was told to show
};

// Everything the handlers and the clock reach, owned elsewhere. The settings
// are the live configuration; the handlers set only SysExDriveIndex and
// Setup's sysExDrive in them.
struct MidiInputLinks {
    foundation::Settings& settings;
    MidiInputHost& host;
    ScriptMonitorLink& monitor;
    ScriptPlayerLink& player;
    MonitorRecorderLink& recorder;
    BeatDisplayView& beatDisplay;
};

} // namespace brenkolt::midi
