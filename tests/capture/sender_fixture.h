#pragma once
// A temporary program folder and the one hex sender over a loopback output
// that is ticked and open, for the script-file player, effect sets and pad.

#include "capture/xg_reset_table.h"
#include "foundation/settings.h"
#include "foundation/user_message.h"
#include "midi/loopback_backend.h"
#include "midi/midi_port_selection.h"
#include "midi/midi_ports.h"
#include "tests/support/temp_home.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace brenkolt::capture::test {

class SenderFixture : public ::testing::Test {
protected:
    SenderFixture()
    {
        backend.addDevice(midi::MidiDirection::Output, QStringLiteral("Keyboard"));
        selection = std::make_unique<midi::MidiPortSelection>(ports);
        selection->setMessageHandler([this](const foundation::UserMessage& m) { senderMessages << m.key; });
        selection->setReadinessProvider([] { return midi::MidiReadinessInputs{true, false, false}; });
        selection->checkOutputDevice(0, true);
    }

    // What the keyboard received, as compact upper-case hex, and forgets it.
    QStringList takeSent()
    {
        QStringList out;
        for (const QByteArray& bytes : backend.sent(0))
            out << QString::fromLatin1(bytes.toHex().toUpper());
        backend.clearSent();
        return out;
    }

    // The texts of a reset group as the keyboard receives them.
    static QStringList groupSent(int group)
    {
        QStringList out;
        for (QString text : xgResetGroupTexts(group))
            out << text.remove(QLatin1Char(' ')).toUpper();
        return out;
    }

    void writeScript(const QString& relative, const QStringList& lines)
    {
        home.write(relative, lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    }

    brenkolt::test::TempHome home;
    foundation::Settings settings;
    midi::MidiLoopbackBackend backend;
    midi::MidiPorts ports{backend};
    std::unique_ptr<midi::MidiPortSelection> selection;
    QStringList senderMessages;
};

} // namespace brenkolt::capture::test
