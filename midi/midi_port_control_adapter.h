#pragma once
// The settings reader's port operations carried out on the real port layer:
// the MIDI side of app::MidiPortControl, which the app layer cannot reach.

#include "foundation/midi_port_control.h"

#include <functional>

namespace brenkolt::midi {

class MidiPorts;
class MidiPortSelection;

// Forwards each call to the port selection and tells the Setup window that its
// port lists changed.
class MidiPortControlAdapter final : public foundation::MidiPortControl {
public:
    // keyboardType gives Setup's current type when the saved ports are opened.
    MidiPortControlAdapter(MidiPorts& ports, MidiPortSelection& selection, std::function<int()> keyboardType);

    void setListsChanged(std::function<void()> listener) { m_listsChanged = std::move(listener); }

    void CloseAllMidiPorts() override;
    void ReinitMidiInput2() override;
    void OpenSavedMidiPorts(const QString& MidiOutPortName, const QString& MidiIn1PortName,
                            const QString& MidiIn2PortName) override;
    void SetIgnoreMidiInput() override;

private:
    void changed();

    MidiPorts& m_ports;
    MidiPortSelection& m_selection;
    std::function<int()> m_keyboardType;
    std::function<void()> m_listsChanged;
};

} // namespace brenkolt::midi
