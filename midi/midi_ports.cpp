// Lazy creation of the port objects, as the rest of the program expects them.

#include "midi/midi_ports.h"

namespace brenkolt::midi {

// Builds each port object inside its accessor and returns a reference to the one kept instance,
// which later calls first ask to retry a failed listing. Both inputs are built with the same
// gates; the output takes the backend alone.
MidiPorts::MidiPorts(MidiBackend& backend) : m_backend(backend) {}

MidiPorts::~MidiPorts()
{
    // Ends the inputs before the destruction of m_gates, which both were built with.
    m_input2.reset();
    m_input1.reset();
    m_output.reset();
}

KeyboardInput& MidiPorts::keyboardInput()
{
    if (!m_input1)
        m_input1 = std::make_unique<KeyboardInput>(m_backend, m_gates);
    else
        m_input1->retryFailedListing();
    return *m_input1;
}

FootSwitchInput& MidiPorts::footSwitchInput()
{
    if (!m_input2)
        m_input2 = std::make_unique<FootSwitchInput>(m_backend, m_gates);
    else
        m_input2->retryFailedListing();
    return *m_input2;
}

MidiOutput& MidiPorts::output()
{
    if (!m_output)
        m_output = std::make_unique<MidiOutput>(m_backend);
    else
        m_output->retryFailedListing();
    return *m_output;
}

} // namespace brenkolt::midi
