#pragma once
// A MIDI port layer for tests that keeps what the ports went through: which
// ports were opened last, and whether input is being ignored.

#include "foundation/midi_port_control.h"

#include <QList>
#include <QString>

namespace brenkolt::test {

class MidiPortState final : public foundation::MidiPortControl {
public:
    // What happened to the ports, in order: a reset closes everything before
    // it reconnects the foot switch and opens the saved ports again.
    enum class Step { AllClosed, FootSwitchReconnected, SavedPortsOpened };

    void CloseAllMidiPorts() override
    {
        steps << Step::AllClosed;
        portsOpen = false;
    }
    void ReinitMidiInput2() override { steps << Step::FootSwitchReconnected; }
    void OpenSavedMidiPorts(const QString& out, const QString& in1, const QString& in2) override
    {
        steps << Step::SavedPortsOpened;
        portsOpen = true;
        outPort = out;
        in1Port = in1;
        in2Port = in2;
    }
    void SetIgnoreMidiInput() override { ignoringInput = true; }

    // Nothing at all was asked of the ports.
    bool untouched() const { return steps.isEmpty() && !ignoringInput; }

    QList<Step> steps;
    bool portsOpen = false;
    bool ignoringInput = false;
    QString outPort;
    QString in1Port;
    QString in2Port;
};

} // namespace brenkolt::test
