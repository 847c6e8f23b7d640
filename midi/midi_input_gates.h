#pragma once
// The flags that decide whether MIDI input is dropped. They are read on the
// driver's thread when an event arrives, so that an event is judged by the
// values they had then, not when the user-interface thread gets to it.

#include <atomic>

namespace brenkolt::foundation {
class InputHold;
} // namespace brenkolt::foundation

namespace brenkolt::midi {

// The values of the gates at one moment, carried with every input event.
struct MidiInputFlags {
    bool MidiInputBlocked = false;
    bool IgnoreMidiInput = false;
    bool LongJobRunning = false;
    bool RegistrationSendActive = false;
    bool MidiTriggersBlocked = false;
    bool ShortcutEditMode = false;

    friend bool operator==(const MidiInputFlags&, const MidiInputFlags&) = default;
};

// Written on the user-interface thread by the subsystems that own each flag,
// read on the driver's thread; hence atomics.
class MidiInputGates {
public:
    void setMidiInputBlocked(bool on) { m_midiInputBlocked.store(on); }
    void setIgnoreMidiInput(bool on) { m_ignoreMidiInput.store(on); }
    void setLongJobRunning(bool on) { m_longJobRunning.store(on); }
    void setRegistrationSendActive(bool on) { m_registrationSendActive.store(on); }
    void setMidiTriggersBlocked(bool on) { m_midiTriggersBlocked.store(on); }
    void setShortcutEditMode(bool on) { m_shortcutEditMode.store(on); }

    bool MidiInputBlocked() const { return m_midiInputBlocked.load(); }
    bool IgnoreMidiInput() const { return m_ignoreMidiInput.load(); }
    bool LongJobRunning() const { return m_longJobRunning.load(); }
    bool RegistrationSendActive() const { return m_registrationSendActive.load(); }
    bool MidiTriggersBlocked() const { return m_midiTriggersBlocked.load(); }
    bool ShortcutEditMode() const { return m_shortcutEditMode.load(); }

    // Where input passes on the user-interface thread before its handlers:
    // the program's event pump holds it there while a timed note is up.
    // Set once, as the ports are made; without it input is handled at once.
    void setInputHold(foundation::InputHold* hold) { m_inputHold = hold; }
    foundation::InputHold* inputHold() const { return m_inputHold; }

    MidiInputFlags snapshot() const
    {
        return {MidiInputBlocked(),       IgnoreMidiInput(),      LongJobRunning(),
                RegistrationSendActive(), MidiTriggersBlocked(), ShortcutEditMode()};
    }

private:
    std::atomic<bool> m_midiInputBlocked{false};
    std::atomic<bool> m_ignoreMidiInput{false};
    std::atomic<bool> m_longJobRunning{false};
    std::atomic<bool> m_registrationSendActive{false};
    std::atomic<bool> m_midiTriggersBlocked{false};
    std::atomic<bool> m_shortcutEditMode{false};
    foundation::InputHold* m_inputHold = nullptr; // read on the user-interface thread only
};

} // namespace brenkolt::midi
