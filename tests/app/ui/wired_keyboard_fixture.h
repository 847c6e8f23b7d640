#pragma once
// The program's windows wired to loopback MIDI ports, with a keyboard on the
// first input and an output port of the same name, as the wiring tests play it.

#include "foundation/settings.h"
#include "app/ui/window_wiring.h"
#include "midi/loopback_backend.h"
#include "midi/midi_port_selection.h"
#include "midi/midi_ports.h"
#include "tests/app/ui/test_main_window_fixture.h"
#include "tests/support/part_channels.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace brenkolt::test {

class WiredKeyboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        foundation::Settings& settings = fixture.context.settings;
        settings.setup.midiInput = true; // Input
        settings.setup.script = true;
        settings.setup.beatOn = true; // Beat On
        fixture.start();
        wiring = std::make_unique<app::ui::WindowWiring>(fixture.context, *fixture.windows, fixture.settingsFile,
                                                         &selection, &ports);
        ASSERT_TRUE(ports.keyboardInput().Open(keyboard).ok);
    }

    // A channel for every part, which recording and the script window ask for.
    void giveEveryPartAChannel()
    {
        foundation::SetupValues& setup = fixture.context.settings.setup;
        brenkolt::test::givePartsTheirChannels(setup);
    }

    // Bytes from the keyboard, handed over as the driver's thread would.
    void play(const char* hex, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            backend.inject(keyboard, QByteArray::fromHex(hex));
        QCoreApplication::processEvents();
    }

    MainWindowFixture fixture;
    // The ports list their devices when first used, so the devices are there first.
    midi::MidiLoopbackBackend backend;
    int keyboard = backend.addDevice(midi::MidiDirection::Input, QStringLiteral("Keyboard"));
    int output = backend.addDevice(midi::MidiDirection::Output, QStringLiteral("Keyboard"));
    midi::MidiPorts ports{backend};
    midi::MidiPortSelection selection{ports};
    std::unique_ptr<app::ui::WindowWiring> wiring;
};

} // namespace brenkolt::test
