#pragma once
// The input handlers over a loopback keyboard and foot switch, with fakes for
// the monitor, the player, the recorder, the beat display and the windows.

#include "midi/midi_in_handlers.h"
#include "tests/midi/midi_fixture.h"

#include "tests/support/qt_print.h"

#include <QCoreApplication>

namespace brenkolt::midi::test {

inline constexpr int kKeyboard = 0; // loopback input "Keyboard"
inline constexpr int kPedal = 1;    // loopback input "Pedal"

class HandlerFixture : public MidiFixture {
protected:
    void SetUp() override
    {
        MidiFixture::SetUp();
        settings.setup.midiInput = true; // Input
        settings.setup.beatOn = true; // Beat On
        settings.setup.script = true; // Script
        settings.KeyChannelCcStatus = 0xB0;
        settings.KeyChannelPcStatus = 0xC0;
        settings.colours.ColorBeatOne = 0x0000FF;
        settings.colours.ColorBeatBackgr = 0x00FF00;
        handlers.connect(ports);
        ASSERT_TRUE(ports.keyboardInput().Open(kKeyboard).ok);
    }

    void openPedal()
    {
        ASSERT_TRUE(ports.footSwitchInput().Open(kPedal).ok);
        host.midiIn2Port = kPedal;
    }

    // Sends hex messages through the loopback and hands them over.
    void keyboard(std::initializer_list<const char*> messages)
    {
        for (const char* hex : messages)
            backend.inject(kKeyboard, bytes(hex));
        deliver();
    }
    void pedal(std::initializer_list<const char*> messages)
    {
        for (const char* hex : messages)
            backend.inject(kPedal, bytes(hex));
        deliver();
    }
    void keyboardRepeated(const char* hex, int count)
    {
        for (int i = 0; i < count; ++i)
            backend.inject(kKeyboard, bytes(hex));
        deliver();
    }
    static void deliver() { QCoreApplication::processEvents(); }

    static QByteArray sysEx(const QString& text) { return QByteArray::fromHex(text.toLatin1()); }

    foundation::Settings settings;
    FakeMidiInputHost host;
    FakeScriptMonitor monitor;
    FakeScriptPlayer player;
    FakeMonitorRecorder recorder;
    RecordingBeatDisplay display;
    MidiInputLinks links{settings, host, monitor, player, recorder, display};
    MidiInputHandlers handlers{links};
};

} // namespace brenkolt::midi::test
