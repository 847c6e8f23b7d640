#pragma once
// The three port objects of the program (keyboard input, foot-switch input and
// all outputs) over one backend, owned by the application context instead of
// living in globals.

#include "midi/midi_backend.h"
#include "midi/midi_input.h"
#include "midi/midi_input_gates.h"
#include "midi/midi_output.h"

#include <memory>

namespace brenkolt::midi {

// Each port object is created, and its devices listed, on the first call of
// its function; a listing that failed is read again on the next call.
// Create and use it on the user-interface thread.
class MidiPorts {
public:
    explicit MidiPorts(MidiBackend& backend);
    ~MidiPorts();
    MidiPorts(const MidiPorts&) = delete;
    MidiPorts& operator=(const MidiPorts&) = delete;

    KeyboardInput& keyboardInput();
    FootSwitchInput& footSwitchInput();
    MidiOutput& output();

    MidiInputGates& gates() { return m_gates; }
    MidiBackend& backend() { return m_backend; }

private:
    MidiBackend& m_backend;
    MidiInputGates m_gates;
    std::unique_ptr<MidiOutput> m_output;
    std::unique_ptr<KeyboardInput> m_input1;
    std::unique_ptr<FootSwitchInput> m_input2;
};

} // namespace brenkolt::midi
