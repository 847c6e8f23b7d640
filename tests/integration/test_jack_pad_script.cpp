// A number-pad script over a real JACK server: the test peer plays the
// keyboard and receives the insertion resets and the script's lines.

#include "capture/number_pad.h"
#include "capture/script_file_player.h"
#include "capture/xg_reset_table.h"
#include "foundation/settings.h"
#include "midi/midi_port_selection.h"
#include "midi/midi_ports.h"
#include "midi/rtmidi/rtmidi_backend.h"
#include "tests/integration/jack_peer_process.h"
#include "tests/support/temp_home.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace brenkolt::capture {
namespace {

class JackPadScript : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        midi::useTestJackServer();
    }

    void SetUp() override
    {
        peer = std::make_unique<midi::JackPeerProcess>(
            QStringLiteral("BrkPadKeyboard%1").arg(QCoreApplication::applicationPid()));
        const QString failure = peer->start();
        ASSERT_TRUE(failure.isEmpty()) << qPrintable(failure);
        ports = std::make_unique<midi::MidiPorts>(backend);
        selection = std::make_unique<midi::MidiPortSelection>(*ports);
        selection->setMessageHandler([this](const foundation::UserMessage& m) { messages << m.key; });
        selection->OpenSavedMidiPorts({peer->inputPort(), {}, {}}, 3);
        ASSERT_NE(selection->MidiOutPort(), midi::kClosedPort);
        ASSERT_TRUE(peer->waitUntilListening(*selection)) << "the keyboard never heard the program";
    }

    void TearDown() override
    {
        selection.reset();
        ports.reset();
        peer.reset();
    }

    brenkolt::test::TempHome home;
    foundation::Settings settings;
    midi::RtMidiBackend backend{midi::MidiApi::Jack};
    std::unique_ptr<midi::JackPeerProcess> peer;
    std::unique_ptr<midi::MidiPorts> ports;
    std::unique_ptr<midi::MidiPortSelection> selection;
    QStringList messages;
};

TEST_F(JackPadScript, SelectedKeyPlaysItsScriptToTheKeyboard)
{
    home.write(QStringLiteral("YMS/Scripts/Intro.yms"),
               "-0000: ~ Intro\r\n00001: F0 43 10 4C 02 01 40 00 00 F7\t\t;Chorus\r\n00002: C0 05\r\n");
    NumberPad pad;
    pad.clickKey(3);
    ASSERT_TRUE(pad.assignScript(QStringLiteral("Intro.yms")));
    ASSERT_TRUE(pad.clickKey(3));

    ScriptFilePlayer player(settings, home.path(), selection.get());
    EXPECT_TRUE(player.SendYmsScriptFile(pad.caption(3), QStringLiteral("Scripts")).isEmpty());

    for (QString reset : xgResetGroupTexts(kResetAllInsertions))
        ASSERT_EQ(peer->received(), QByteArray::fromHex(reset.remove(QLatin1Char(' ')).toLatin1()));
    EXPECT_EQ(peer->received(), QByteArray::fromHex("F043104C0201400000F7"));
    EXPECT_EQ(peer->received(), QByteArray::fromHex("C005"));
    EXPECT_TRUE(peer->received(200).isEmpty());
    EXPECT_TRUE(messages.isEmpty());
}

} // namespace
} // namespace brenkolt::capture
