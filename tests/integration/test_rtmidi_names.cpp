// Choosing the MIDI API and the stable port names that saved settings rely on.

#include "midi/rtmidi/rtmidi_backend.h"

#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace brenkolt::midi {
namespace {

TEST(ChooseMidiApi, TheEnvironmentThenTheSettingThenTheSequencerDecide)
{
    struct Case {
        const char* setting;
        const char* environment;
        bool sequencer;
        MidiApi api;
    };
    const Case cases[] = {
        {"", "", true, MidiApi::Alsa},
        {"", "", false, MidiApi::Jack},
        {"jack", "", true, MidiApi::Jack},
        {"ALSA", "", false, MidiApi::Alsa},
        {"alsa", "jack", true, MidiApi::Jack},
        {"", " Alsa ", false, MidiApi::Alsa},
        {"coreaudio", "winmm", false, MidiApi::Jack}, // unknown names count as unset
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseMidiApi(QString::fromLatin1(c.setting), QString::fromLatin1(c.environment),
                                c.sequencer),
                  c.api)
            << c.setting << " / " << c.environment;
    }
}

TEST(StableMidiPortName, DropsAlsaClientNumbersAndKeepsJackNames)
{
    EXPECT_EQ(StableMidiPortName(MidiApi::Alsa, QStringLiteral("Genos:Genos MIDI 1 24:0")),
              QStringLiteral("Genos:Genos MIDI 1"));
    EXPECT_EQ(StableMidiPortName(MidiApi::Alsa, QStringLiteral("Midi Through:Port-0 14:0")),
              QStringLiteral("Midi Through:Port-0"));
    EXPECT_EQ(StableMidiPortName(MidiApi::Alsa, QStringLiteral("No numbers")),
              QStringLiteral("No numbers"));
    EXPECT_EQ(StableMidiPortName(MidiApi::Jack, QStringLiteral("a2j:Genos 24:0")),
              QStringLiteral("a2j:Genos 24:0"));
}

} // namespace
} // namespace brenkolt::midi
