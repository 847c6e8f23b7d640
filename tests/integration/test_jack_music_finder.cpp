// A Music Finder recall over a real JACK server: the test peer plays the
// keyboard and must receive the style, tempo and section messages byte-exact
// and in the order they were sent.

#include "midi/midi_port_selection.h"
#include "midi/midi_ports.h"
#include "midi/rtmidi/rtmidi_backend.h"
#include "musicfinder/recall.h"
#include "platform/clock/virtual_clock.h"
#include "tests/integration/jack_peer_process.h"

#include "tests/support/qt_print.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace brenkolt::midi {
namespace {

class JackMusicFinderRecall : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        midi::useTestJackServer();
    }

    void SetUp() override
    {
        const QString name = QStringLiteral("BrkFinderKeyboard%1").arg(QCoreApplication::applicationPid());
        peer = std::make_unique<JackPeerProcess>(name);
        const QString failure = peer->start();
        ASSERT_TRUE(failure.isEmpty()) << qPrintable(failure);
        ports = std::make_unique<MidiPorts>(backend);
        selection = std::make_unique<MidiPortSelection>(*ports);
        selection->setMessageHandler([this](const foundation::UserMessage& m) { messages << m.key; });
        selection->setReadinessProvider([] { return MidiReadinessInputs{true, false, false}; });
        selection->OpenSavedMidiPorts({peer->inputPort(), {}, {}}, 3);
        ASSERT_NE(selection->MidiOutPort(), kClosedPort);
        ASSERT_TRUE(peer->waitUntilListening(*selection)) << "the keyboard never heard the program";
    }

    void TearDown() override
    {
        selection.reset();
        ports.reset();
        peer.reset();
    }

    platform::VirtualClock clock;
    RtMidiBackend backend{MidiApi::Jack};
    std::unique_ptr<JackPeerProcess> peer;
    std::unique_ptr<MidiPorts> ports;
    std::unique_ptr<MidiPortSelection> selection;
    QStringList messages;
};

TEST_F(JackMusicFinderRecall, TheKeyboardGetsStyleMainATempoAndBothSectionsInOrder)
{
    const qint64 start = clock.nowMs();
    const foundation::UserMessage refused = musicfinder::recallRecord(
        {QStringLiteral("2345"), QStringLiteral("120"), QStringLiteral("Intro_2"), QStringLiteral("Break")}, true,
        *selection, clock);
    EXPECT_TRUE(refused.isEmpty());
    const char* const expected[] = {
        "F0437301510500030400001229F7", // style 2345
        "F0437E00087FF7",               // Main A pressed and released: neither name is a Main
        "F0437E000800F7",
        "F0437E01001E4220F7", // 120 beats per minute
        "F0437E00017FF7",     // Intro 2, held 100 ms
        "F0437E000100F7",
        "F0437E00187FF7", // Break
        "F0437E001800F7",
    };
    for (const char* hex : expected)
        EXPECT_EQ(peer->received().toHex().toUpper(), QByteArray(hex)) << hex;
    EXPECT_TRUE(peer->received(200).isEmpty()) << "nothing more";
    EXPECT_EQ(clock.nowMs() - start, 400);
    EXPECT_TRUE(messages.isEmpty());
}

} // namespace
} // namespace brenkolt::midi
