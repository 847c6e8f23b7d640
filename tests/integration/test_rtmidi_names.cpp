// Choosing the MIDI API and the stable port names that saved settings rely on.

#include "midi/rtmidi/rtmidi_backend.h"

#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

#include <utility>

namespace brenkolt::midi {
namespace {

// Checks three rules of the RtMidi layer. The API choice takes a usable environment name first,
// then a usable setting, and otherwise ALSA if the sequencer is present and JACK if not; case and
// surrounding blanks do not matter. Stable names lose a trailing client and port number under
// ALSA, but JACK names stay whole even when they end in the same pattern. The listing test changes
// the process environment and puts it back afterwards.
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

// Without a JACK server RtMidi only warns and lists nothing; the listing says
// that the system did not answer, so that the windows can tell the user.
TEST(RtMidiBackendListing, NoJackServerIsAFailedListingNotAnEmptyOne)
{
    // Kept so that the variables can be restored, since later tests in the same process would
    // otherwise see the made-up server.
    const QByteArray server = qgetenv("JACK_DEFAULT_SERVER");
    const QByteArray noStart = qgetenv("JACK_NO_START_SERVER");
    // Set before the backend is created, so that it never sees the real server name; the second
    // variable stops JACK from starting a server by itself.
    qputenv("JACK_DEFAULT_SERVER", "brenkolt-no-such-server");
    qputenv("JACK_NO_START_SERVER", "1");
    RtMidiBackend backend(MidiApi::Jack);
    for (MidiDirection direction : {MidiDirection::Output, MidiDirection::Input}) {
        MidiStatus status;
        const QStringList names = backend.deviceNames(direction, status);
        EXPECT_TRUE(names.isEmpty());
        EXPECT_FALSE(status.ok) << (direction == MidiDirection::Output ? "output" : "input");
        EXPECT_TRUE(status.text.contains(QLatin1String("JACK"))) << qPrintable(status.text);
    }
    for (const auto& [name, value] : {std::pair{"JACK_DEFAULT_SERVER", server}, std::pair{"JACK_NO_START_SERVER", noStart}}) {
        // A null array means the variable was not set, while an empty one means it was set to
        // nothing, so the two are restored differently.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
}

} // namespace
} // namespace brenkolt::midi
