// Lazy creation of the port objects, as the rest of the program expects them.

#include "midi/midi_ports.h"

namespace brenkolt::midi {

MidiPorts::MidiPorts(MidiBackend& backend) : m_backend(backend) {}

MidiPorts::~MidiPorts()
{
    m_input2.reset();
    m_input1.reset();
    m_output.reset();
}

TMidiInput1& MidiPorts::MidiInput1()
{
    if (!m_input1)
        m_input1 = std::make_unique<TMidiInput1>(m_backend, m_gates);
    else
        m_input1->retryFailedListing();
    return *m_input1;
}

TMidiInput2& MidiPorts::MidiInput2()
{
    if (!m_input2)
        m_input2 = std::make_unique<TMidiInput2>(m_backend, m_gates);
    else
        m_input2->retryFailedListing();
    return *m_input2;
}

TMidiOutput& MidiPorts::MidiOutput()
{
    if (!m_output)
        m_output = std::make_unique<TMidiOutput>(m_backend);
    else
        m_output->retryFailedListing();
    return *m_output;
}

} // namespace brenkolt::midi
