// The settings reader's port calls on the port selection.

#include "midi/midi_port_control_adapter.h"

#include "midi/midi_port_selection.h"
#include "midi/midi_ports.h"

namespace brenkolt::midi {

// Passes the settings reader's port calls on to the port selection and then runs the listener, so
// that it finds the lists already changed. SetIgnoreMidiInput goes to the gates of the ports
// instead and tells no listener. Both objects are held by reference and must outlive the adapter.
MidiPortControlAdapter::MidiPortControlAdapter(MidiPorts& ports, MidiPortSelection& selection,
                                               std::function<int()> keyboardType)
    : m_ports(ports), m_selection(selection), m_keyboardType(std::move(keyboardType))
{
}

void MidiPortControlAdapter::changed()
{
    if (m_listsChanged)
        m_listsChanged();
}

void MidiPortControlAdapter::CloseAllMidiPorts()
{
    m_selection.CloseAllMidiPorts();
    changed();
}

void MidiPortControlAdapter::ReinitMidiInput2()
{
    m_selection.ReinitMidiInput2();
    changed();
}

void MidiPortControlAdapter::OpenSavedMidiPorts(const QString& MidiOutPortName, const QString& MidiIn1PortName,
                                                const QString& MidiIn2PortName)
{
    // Without a keyboardType function the type is -1; the selection then opens only the saved
    // second input.
    const int type = m_keyboardType ? m_keyboardType() : -1;
    m_selection.OpenSavedMidiPorts({MidiOutPortName, MidiIn1PortName, MidiIn2PortName}, type);
    changed();
}

void MidiPortControlAdapter::SetIgnoreMidiInput()
{
    m_ports.gates().setIgnoreMidiInput(true);
}

} // namespace brenkolt::midi
