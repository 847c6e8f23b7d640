// The port objects: listing, idempotent open and close, sending, failures.

#include "tests/midi/midi_fixture.h"

#include "tests/support/qt_print.h"

namespace brenkolt::midi::test {
namespace {

using MidiPortsTest = MidiFixture;

// Output and both input ports number devices by their place in the list, and the indexes used in
// the later tests rest on this order. The two input ports show the same input devices.
TEST_F(MidiPortsTest, ListsDevicesInDeviceOrderOnce)
{
    EXPECT_EQ(ports.output().Devices(), QStringList({"Out A", "Out B", "Out C"}));
    EXPECT_EQ(ports.keyboardInput().Devices(), QStringList({"Keyboard", "Pedal"}));
    EXPECT_EQ(ports.footSwitchInput().Devices(), QStringList({"Keyboard", "Pedal"}));

    // A device connected later is not listed while the program runs.
    backend.addDevice(MidiDirection::Output, QStringLiteral("Late"));
    EXPECT_EQ(ports.output().deviceCount(), 3);
}

TEST_F(MidiPortsTest, OpenAndCloseAreIdempotent)
{
    MidiOutput& out = ports.output();
    EXPECT_TRUE(out.Open(1).ok);
    EXPECT_TRUE(out.Open(1).ok);
    // Two successful Open calls leave a count of 1, so the second one finds the port open and does
    // not open it again at the backend.
    EXPECT_EQ(backend.openCount(MidiDirection::Output, 1), 1);
    EXPECT_TRUE(out.Close(1).ok);
    EXPECT_TRUE(out.Close(1).ok);
    EXPECT_FALSE(outputOpen(1));

    KeyboardInput& in = ports.keyboardInput();
    EXPECT_TRUE(in.Open(0).ok);
    EXPECT_TRUE(in.Open(0).ok);
    EXPECT_EQ(backend.openCount(MidiDirection::Input, 0), 1);
    in.Close(0);
    EXPECT_FALSE(inputOpen(0));
}

TEST_F(MidiPortsTest, FailuresComeBackAsStatusWithTheSystemText)
{
    MidiOutput& out = ports.output();
    // The fixture has three outputs, so the valid indexes are 0 to 2; the status text carries the
    // rejected index.
    const MidiStatus outOfRange = out.Open(7);
    EXPECT_FALSE(outOfRange.ok);
    EXPECT_EQ(outOfRange.text, QStringLiteral("MidiOutput: Device index out of bounds! (7)"));
    // The failure can also be read afterwards from the port object, not just from the returned
    // status.
    EXPECT_FALSE(out.MidiResult().ok);

    backend.setOpenFailure(MidiDirection::Output, 0, QStringLiteral("device busy"));
    const MidiStatus busy = out.Open(0);
    EXPECT_FALSE(busy.ok);
    EXPECT_EQ(busy.text, QStringLiteral("device busy"));
    EXPECT_FALSE(out.isOpen(0));

    // A device unplugged after the list was read cannot be opened.
    FootSwitchInput& pedal = ports.footSwitchInput();
    // Index 1 is still in the list, so the range check lets it through and the failure comes from
    // opening the device.
    backend.unplug(MidiDirection::Input, 1);
    const MidiStatus gone = pedal.Open(1);
    EXPECT_FALSE(gone.ok);
    EXPECT_TRUE(gone.text.contains(QStringLiteral("Pedal"))) << qPrintable(gone.text);
    EXPECT_FALSE(pedal.isOpen(1));
}

TEST_F(MidiPortsTest, SendsHexAsOneMessageAndNothingToAClosedPort)
{
    MidiOutput& out = ports.output();
    // Port 0 has not been opened yet. Sending still returns ok, so ok does not prove that bytes
    // went out; the empty log shows that.
    EXPECT_TRUE(out.SendSysEx(0, u"F0 43 10 4C 00 00 7E 00 F7").ok);
    EXPECT_TRUE(backend.sentLog().isEmpty());

    out.Open(0);
    EXPECT_TRUE(out.SendSysEx(0, u"F0 43 10 4C 00 00 7E 00 F7").ok);
    // One list entry of nine bytes: the spaced hex text is joined into a single message rather
    // than sent byte by byte.
    EXPECT_EQ(backend.sent(0), QList<QByteArray>({bytes("f043104c00007e00f7")}));

    backend.setSendFailure(0, QStringLiteral("write failed"));
    const MidiStatus failed = out.SendSysEx(0, u"C0 01");
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.text, QStringLiteral("write failed"));
}

TEST_F(MidiPortsTest, AFailedListingIsReadAgainOnTheNextCall)
{
    // The failure has to be set before the first ports.output() call, because that call reads the
    // device list.
    backend.setListingFailure(MidiDirection::Output, QStringLiteral("no MIDI system"));
    MidiOutput& first = ports.output();
    EXPECT_EQ(first.deviceCount(), 0);
    EXPECT_FALSE(first.listingStatus().ok);

    backend.setListingFailure(MidiDirection::Output, {});
    MidiOutput& second = ports.output();
    // The retry fills the same object, so a reference taken while the listing failed stays usable
    // and sees the three devices.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.deviceCount(), 3);
    EXPECT_TRUE(second.Open(2).ok);
}

} // namespace
} // namespace brenkolt::midi::test
