// A Music Finder recall over a real JACK server: the test peer plays the
// keyboard and must receive the style, tempo and section messages byte-exact
// and in the order they were sent.

#include "musicfinder/recall.h"
#include "platform/clock/virtual_clock.h"
#include "tests/integration/jack_peer_process.h"

#include "tests/support/qt_print.h"


#include <gtest/gtest.h>

#include <memory>

namespace brenkolt::midi {
namespace {

class JackMusicFinderRecall : public JackKeyboardTest {
protected:
    JackMusicFinderRecall() : JackKeyboardTest("BrkFinderKeyboard", JackKeyboard::NotOpened) {}

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(JackKeyboardTest::SetUp());
        jack.selection().setReadinessProvider([] { return MidiReadinessInputs{true, false, false}; });
        ASSERT_EQ(jack.open(JackKeyboard::PeerHearsProgram), QString());
    }

    platform::VirtualClock clock;
};

TEST_F(JackMusicFinderRecall, TheKeyboardGetsStyleMainATempoAndBothSectionsInOrder)
{
    const qint64 start = clock.nowMs();
    const foundation::UserMessage refused = musicfinder::recallRecord(
        {QStringLiteral("2345"), QStringLiteral("120"), QStringLiteral("Intro_2"), QStringLiteral("Break")}, true,
        jack.selection(), clock);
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
        EXPECT_EQ(jack.peer.received().toHex().toUpper(), QByteArray(hex)) << hex;
    EXPECT_TRUE(jack.peer.received(200).isEmpty()) << "nothing more";
    EXPECT_EQ(clock.nowMs() - start, 400);
    EXPECT_TRUE(jack.messages.isEmpty());
}

} // namespace
} // namespace brenkolt::midi
