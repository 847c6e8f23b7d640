// Input events cross from a driver thread to the user-interface thread once,
// in arrival order, each with the input gates as they were when it arrived.

#include "tests/midi/midi_fixture.h"

#include "foundation/event_pump.h"
#include "foundation/wait.h"
#include "platform/clock/virtual_clock.h"
#include "tests/support/qt_print.h"

#include <QCoreApplication>
#include <QThread>

#include <thread>
#include <utility>

namespace brenkolt::midi::test {
namespace {

// Plays driver input into two MIDI inputs and notes, as text in one shared list, what their
// handlers receive and in which order. Injecting calls no handler: an event waits in the queue,
// together with the gate flags of that moment, until deliverQueued runs the event loop on the
// user-interface thread. So tests inject first, then deliver, then compare. Between the two steps
// they change gates, close ports or let a timed wait pass, to show what sticks to an event and
// what makes it drop out.
class InputHandOver : public MidiFixture {
protected:
    void SetUp() override
    {
        MidiFixture::SetUp();
        KeyboardInput& keyboard = ports.keyboardInput();
        keyboard.OnMidiData = [this](const MidiShortEvent& e) {
            // Joined with the earlier value, so one handler call on a wrong thread leaves the flag
            // false for the rest of the test.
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

    // Handlers run in here, on the calling thread. Without this call received stays empty whatever
    // was injected.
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
            // Every tenth event is a SysEx among clocks, so an order kept per kind but not between
            // kinds would be seen. The lengths vary too: i = 9 gives 20 + 9 % 7 = 22 data bytes,
            // 24 with F0 and F7.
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
    // Joining first makes sure all 2000 events are queued before the list is read, so the
    // emptiness check says something about delivery and not about timing.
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
        // When the events are delivered both gates are off again. Flags read at delivery would be
        // false for all three; read at arrival they are both on, then blocked alone, then none.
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
    // 3000 bytes exceed one input buffer of 2048, so they arrive as two events, 2048 and 952. The
    // second begins with a data byte, not with F0, and a handler must be ready for that.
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
    // Both openings use the same port number, so the number cannot tell a stale event from a new
    // one. The note-on belongs to the closed opening and is dropped; the note-off after reopening
    // arrives.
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
    // The handler gets a fixed text; the driver's own wording is not passed on.
    backend.injectError(0, QStringLiteral("queue overflow"));
    deliverQueued();
    EXPECT_EQ(pedal, QStringList({"b0"}));
    EXPECT_EQ(received, QStringList({"0:error Midi In Error!"}));
}

// The program's pump; what the driver plays while a timed note waits is
// played at the wait's first pass of window events.
class PlayingPump final : public foundation::QtEventPump {
public:
    void runWindowEvents() override
    {
        // The function is taken out before it is called, so it plays once although a wait may run
        // window events many times. It plays before the base class handles events, so the new
        // input is already queued when that pass looks for work.
        if (const std::function<void()> play = std::exchange(whileWaiting, {}))
            play();
        foundation::QtEventPump::runWindowEvents();
    }
    // Empty again once it has played, which is how the tests tell that the wait did run window
    // events.
    std::function<void()> whileWaiting;
};

// A timed note holds the program for its time: what the keyboard and the
// pedal play meanwhile is handled after the note, in the order it was played
// and behind nothing that came later; what a port closed meanwhile played
// is dropped as ever, and so is what is held when the ports go.
TEST_F(InputHandOver, InputDuringATimedNotesWaitIsHandledAfterItInOrder)
{
    PlayingPump pump;
    platform::VirtualClock clock;
    // Ties the ports to the pump's hold; this is what lets a wait on that pump keep input back
    // while it still handles window events.
    ports.gates().setInputHold(&pump.inputHold());
    ports.footSwitchInput().OnMidiData = [this](const MidiShortEvent& e) {
        received << QStringLiteral("pedal %1").arg(e.Status, 2, 16, QLatin1Char('0'));
    };
    ASSERT_TRUE(ports.footSwitchInput().Open(1).ok);

    backend.inject(0, bytes("903c64"));
    deliverQueued();
    EXPECT_EQ(received, QStringList({"0:90 3c 64"})) << "input with no note up waits for nothing";

    pump.whileWaiting = [this] {
        backend.inject(0, bytes("903e64"));
        // A pedal event between two keyboard events: the held input must keep one order across
        // both ports, not one per port.
        backend.inject(1, bytes("b0407f"));
        backend.inject(0, bytes("f07e7f0901f7"));
    };
    foundation::WaitMsDrawing(50, clock, pump);
    EXPECT_TRUE(pump.whileWaiting == nullptr) << "the wait ran no window events";
    EXPECT_EQ(received, QStringList({"0:90 3c 64"})) << "input was handled inside the note";
    // Arrives after the wait but before the held events were handled. It has to come last, or the
    // release of a key would overtake notes played before it.
    backend.inject(0, bytes("803c40"));
    deliverQueued();
    EXPECT_EQ(received, QStringList({"0:90 3c 64", "0:90 3e 64", "pedal b0", "0:sysex 6", "0:80 3c 40"}));

    received.clear();
    pump.whileWaiting = [this] {
        backend.inject(1, bytes("b0407f"));
        backend.inject(0, bytes("903e64"));
    };
    foundation::WaitMsDrawing(50, clock, pump);
    // Closed between the end of the wait and delivery. The pedal event was held first and is
    // dropped, and the keyboard event behind it must still come through.
    ports.footSwitchInput().Close(1);
    deliverQueued();
    EXPECT_EQ(received, QStringList({"0:90 3e 64"}));

    received.clear();
    pump.whileWaiting = [this] { backend.inject(0, bytes("903e64")); };
    {
        // A second set of ports whose life ends with the block, while its event is still held.
        // Port 0 is closed on the fixture's own ports first so that this set can open it.
        // Delivering the event afterwards would call into an object that no longer exists.
        MidiPorts gone(backend);
        gone.gates().setInputHold(&pump.inputHold());
        gone.keyboardInput().OnMidiData = [this](const MidiShortEvent&) { received << QStringLiteral("gone"); };
        ports.keyboardInput().Close(0);
        ASSERT_TRUE(gone.keyboardInput().Open(0).ok);
        foundation::WaitMsDrawing(50, clock, pump);
    }
    deliverQueued();
    EXPECT_TRUE(received.isEmpty()) << qPrintable(received.join(QLatin1Char('|')));
}

} // namespace
} // namespace brenkolt::midi::test
