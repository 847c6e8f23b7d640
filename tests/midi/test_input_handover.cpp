// Input events cross from a driver thread to the user-interface thread once,
// in arrival order, each with the input gates as they were when it arrived.

#include "tests/midi/midi_fixture.h"

#include "tests/support/qt_print.h"

#include <QCoreApplication>
#include <QThread>

#include <thread>

namespace brenkolt::midi::test {
namespace {

class InputHandOver : public MidiFixture {
protected:
    void SetUp() override
    {
        MidiFixture::SetUp();
        KeyboardInput& keyboard = ports.keyboardInput();
        keyboard.OnMidiData = [this](const MidiShortEvent& e) {
            onUiThread = onUiThread && QThread::currentThread() == qApp->thread();
            received << QStringLiteral("%1:%2 %3 %4")
                            .arg(e.DeviceIndex)
                            .arg(e.Status, 2, 16, QLatin1Char('0'))
                            .arg(e.Data1, 2, 16, QLatin1Char('0'))
                            .arg(e.Data2, 2, 16, QLatin1Char('0'));
            flags << e.flags;
        };
        keyboard.OnSysExData = [this](const MidiSysExEvent& e) {
            onUiThread = onUiThread && QThread::currentThread() == qApp->thread();
            received << QStringLiteral("%1:sysex %2").arg(e.DeviceIndex).arg(e.Stream.size());
            flags << e.flags;
        };
        keyboard.OnInputError = [this](int index, const QString& text) {
            received << QStringLiteral("%1:error %2").arg(index).arg(text);
        };
        ASSERT_TRUE(keyboard.Open(0).ok);
    }

    static void deliverQueued() { QCoreApplication::processEvents(); }

    QStringList received;
    QList<MidiInputFlags> flags;
    bool onUiThread = true;
};

TEST_F(InputHandOver, EventsFromAnotherThreadArriveOnTheUiThreadInOrder)
{
    constexpr int kCount = 2000;
    QStringList expected;
    std::thread driver([this] {
        for (int i = 0; i < kCount; ++i) {
            if (i % 10 == 9)
                backend.inject(0, QByteArray(20 + i % 7, '\x01').prepend('\xF0').append('\xF7'));
            else
                backend.inject(0, QByteArray::fromRawData("\xF8", 1));
        }
    });
    for (int i = 0; i < kCount; ++i) {
        expected << (i % 10 == 9 ? QStringLiteral("0:sysex %1").arg(22 + i % 7)
                                 : QStringLiteral("0:f8 00 00"));
    }
    driver.join();

    EXPECT_TRUE(received.isEmpty()); // nothing runs on the driver's thread
    deliverQueued();
    EXPECT_EQ(received, expected);
    EXPECT_TRUE(onUiThread);
}

TEST_F(InputHandOver, EachEventCarriesTheGatesAsTheyWereAtArrival)
{
    MidiInputGates& gates = ports.gates();
    std::thread driver([&] {
        gates.setRegistrationSendActive(true);
        gates.setMidiInputBlocked(true);
        backend.inject(0, bytes("b0407f"));
        gates.setRegistrationSendActive(false);
        backend.inject(0, bytes("f0437301522511000200 04f7"));
        gates.setMidiInputBlocked(false);
        backend.inject(0, bytes("b04000"));
    });
    driver.join();
    deliverQueued();

    ASSERT_EQ(flags.size(), 3);
    EXPECT_TRUE(flags[0].RegistrationSendActive);
    EXPECT_TRUE(flags[0].MidiInputBlocked);
    EXPECT_FALSE(flags[1].RegistrationSendActive);
    EXPECT_TRUE(flags[1].MidiInputBlocked);
    EXPECT_EQ(flags[2], MidiInputFlags{});
}

TEST_F(InputHandOver, ShortMessagesArePaddedAndLongSysExComesInBufferPieces)
{
    backend.inject(0, bytes("c005"));
    backend.inject(0, bytes("fe"));
    QByteArray big(3000, '\x10');
    big[0] = char(0xF0);
    big[2999] = char(0xF7);
    backend.inject(0, big);
    deliverQueued();
    EXPECT_EQ(received,
              QStringList({"0:c0 05 00", "0:fe 00 00", "0:sysex 2048", "0:sysex 952"}));
}

TEST_F(InputHandOver, EventsOfAPortClosedMeanwhileAreDropped)
{
    backend.inject(0, bytes("90403f"));
    ports.keyboardInput().Close(0);
    deliverQueued();
    EXPECT_TRUE(received.isEmpty());

    // Closed and opened again: what arrived before belongs to the old opening.
    ports.keyboardInput().Open(0);
    backend.inject(0, bytes("90403f"));
    ports.keyboardInput().Close(0);
    ports.keyboardInput().Open(0);
    backend.inject(0, bytes("80403f"));
    deliverQueued();
    EXPECT_EQ(received, QStringList({"0:80 40 3f"}));
}

TEST_F(InputHandOver, TheTwoInputsHaveTheirOwnEventsAndDriverErrorsAreReported)
{
    QStringList pedal;
    ports.footSwitchInput().OnMidiData = [&](const MidiShortEvent& e) {
        pedal << QString::number(e.Status, 16);
    };
    ASSERT_TRUE(ports.footSwitchInput().Open(1).ok);

    backend.inject(1, bytes("b0407f"));
    backend.injectError(0, QStringLiteral("queue overflow"));
    deliverQueued();
    EXPECT_EQ(pedal, QStringList({"b0"}));
    EXPECT_EQ(received, QStringList({"0:error Midi In Error!"}));
}

} // namespace
} // namespace brenkolt::midi::test
