#pragma once
// A loopback MIDI stack with a few named devices, the port objects over it and
// a port selection whose messages are recorded, for the MIDI unit tests.

#include "midi/loopback_backend.h"
#include "midi/midi_port_selection.h"
#include "midi/midi_ports.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace brenkolt::midi::test {

inline QByteArray bytes(const char* hex)
{
    return QByteArray::fromHex(hex);
}

class MidiFixture : public ::testing::Test {
protected:
    // Outputs "Out A", "Out B", "Out C"; inputs "Keyboard", "Pedal".
    void SetUp() override
    {
        for (const char* name : {"Out A", "Out B", "Out C"})
            backend.addDevice(MidiDirection::Output, QString::fromLatin1(name));
        for (const char* name : {"Keyboard", "Pedal"})
            backend.addDevice(MidiDirection::Input, QString::fromLatin1(name));
    }

    // Built on first use, so that a test can add devices or failures first.
    MidiPortSelection& selection()
    {
        if (!m_selection) {
            m_selection = std::make_unique<MidiPortSelection>(ports);
            m_selection->setMessageHandler(
                [this](const foundation::UserMessage& message) { messages.append(message); });
            m_selection->setReadinessProvider([this] { return readiness; });
        }
        return *m_selection;
    }

    QStringList messageKeys() const
    {
        QStringList keys;
        for (const foundation::UserMessage& m : messages)
            keys << m.key;
        return keys;
    }

    bool outputOpen(int index) const { return backend.isOpen(MidiDirection::Output, index); }
    bool inputOpen(int index) const { return backend.isOpen(MidiDirection::Input, index); }

    MidiLoopbackBackend backend;
    MidiPorts ports{backend};
    MidiReadinessInputs readiness{true, false, false};
    QList<foundation::UserMessage> messages;

private:
    std::unique_ptr<MidiPortSelection> m_selection;
};

} // namespace brenkolt::midi::test
