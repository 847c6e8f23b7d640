#pragma once
// What reading the settings needs of the MIDI port layer, kept as an interface
// so that the settings code neither links the port backends nor waits for them;
// the recording fake stands in until the real layer is wired and in tests.

#include <QString>
#include <QStringList>

namespace brenkolt::foundation {

// The port operations the settings reader calls, in the order it calls them.
class MidiPortControl {
public:
    virtual ~MidiPortControl() = default;
    // Closes both inputs and the output and unticks Setup's three port lists.
    virtual void CloseAllMidiPorts() = 0;
    // Re-reads the foot-switch device list and reconnects its input events.
    virtual void ReinitMidiInput2() = 0;
    // Opens the ports with these device names; a name not found stays closed.
    virtual void OpenSavedMidiPorts(const QString& MidiOutPortName, const QString& MidiIn1PortName,
                                    const QString& MidiIn2PortName) = 0;
    // From now on all keyboard input is ignored (the program is about to end).
    virtual void SetIgnoreMidiInput() = 0;
};

// Records every call as one line, such as "OpenSavedMidiPorts(Out|In1|In2)".
class RecordingMidiPortControl : public MidiPortControl {
public:
    void CloseAllMidiPorts() override { calls << QStringLiteral("CloseAllMidiPorts"); }
    void ReinitMidiInput2() override { calls << QStringLiteral("ReinitMidiInput2"); }
    void OpenSavedMidiPorts(const QString& out, const QString& in1, const QString& in2) override
    {
        calls << QStringLiteral("OpenSavedMidiPorts(%1|%2|%3)").arg(out, in1, in2);
    }
    void SetIgnoreMidiInput() override { calls << QStringLiteral("SetIgnoreMidiInput"); }

    QStringList calls;
};

} // namespace brenkolt::foundation
