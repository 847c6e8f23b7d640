#pragma once
// What happens to every message from the keyboard input and the foot-switch
// input: triggers, active sensing, the monitor's recorder, clock counting and
// the keyboard's registration reports. The handlers only store values and
// raise requests; the main window's timers act on them.

#include "midi/clock_state.h"
#include "midi/midi_input.h"
#include "midi/midi_input_host.h"
#include "midi/received_registration.h"
#include "midi/trigger_matching.h"

namespace brenkolt::midi {

class MidiPorts;

// The four handlers Setup connects to the two input ports, with the state
// they keep. Every drop decision reads the gates the event carries, as they
// were when it arrived, never the gates at handling time.
class MidiInputHandlers {
public:
    explicit MidiInputHandlers(MidiInputLinks& links);

    // Connects the short-message and SysEx events of the keyboard input to
    // MidiIn1Data/MidiIn1SysEx and of the foot-switch input to
    // MidiIn2Data/MidiIn2SysEx; the port objects keep them over reopening.
    void connect(MidiPorts& ports);

    void MidiIn1Data(const MidiShortEvent& event);
    void MidiIn2Data(const MidiShortEvent& event);
    void MidiIn1SysEx(const MidiSysExEvent& event);
    void MidiIn2SysEx(const MidiSysExEvent& event);

    TriggerRequests triggers;
    BeatClock clock;
    ReceivedRegistration received;
    qint32 ActiveSensingCount = 0;

private:
    void recordInputMessage(quint8 status, quint8 data1, quint8 data2);
    void feedRecorder(quint8 status, quint8 data1, quint8 data2);
    void advanceTableLine();

    MidiInputLinks& m_links;
};

} // namespace brenkolt::midi
