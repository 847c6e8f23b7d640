// Port selection and the one sender: ticks, saved ports, list clicks, the hex
// sender's gate and messages.

#include "foundation/settings.h"
#include "tests/midi/midi_fixture.h"

#include "tests/support/qt_print.h"

namespace brenkolt::midi::test {
namespace {

using PortSelection = MidiFixture;

const QString kNineBytes = QStringLiteral("F0 43 10 4C 00 00 7E 00 F7");

QList<int> sentOrder(const MidiLoopbackBackend& backend)
{
    QList<int> order;
    for (const auto& message : backend.sentLog())
        order << message.outputIndex;
    return order;
}

TEST(MidiOutputReadyCheck, WarnsOnlyWhenOutputIsOnWithNoPortAndNothingElseShows)
{
    struct Case {
        MidiReadinessInputs inputs;
        QList<bool> ticked;
        bool ready;
        bool warns;
    };
    const Case cases[] = {
        {{false, false, false}, {false, false}, false, false},
        {{false, false, false}, {true, false}, false, false},
        {{true, false, false}, {false, true}, true, false},
        {{true, false, false}, {false, false}, false, true},
        {{true, false, false}, {}, false, true},
        {{true, true, false}, {false, false}, false, false},  // Setup is visible
        {{true, false, true}, {false, false}, false, false},  // a timed note is up
    };
    for (const Case& c : cases) {
        const MidiOutputReadiness r = MidiOutputReady(c.inputs, c.ticked);
        EXPECT_EQ(r.ready, c.ready);
        EXPECT_EQ(r.message.key, c.warns ? QStringLiteral("2314") : QString());
        if (c.warns) {
            EXPECT_EQ(r.message.kind, foundation::UserMessage::Kind::Alert);
        }
    }
}

TEST_F(PortSelection, StartsWithTheDeviceListsUntickedAndDisabled)
{
    const MidiPortLists& lists = selection().portLists();
    EXPECT_EQ(lists.lbxOutputDevices.items, QStringList({"Out A", "Out B", "Out C"}));
    EXPECT_EQ(lists.lbxInputDevices1.items, QStringList({"Keyboard", "Pedal"}));
    EXPECT_EQ(lists.lbxOutputDevices.ticked, QList<bool>({false, false, false}));
    EXPECT_FALSE(lists.enabled);
    EXPECT_EQ(selection().MidiOutPort(), kClosedPort);
}

TEST_F(PortSelection, SendsToEveryTickedOpenPortHighestIndexFirst)
{
    selection().checkOutputDevice(0, true);
    selection().checkOutputDevice(2, true);
    // Ticked, but its open fails: it stays ticked and receives nothing.
    backend.setOpenFailure(MidiDirection::Output, 1, QStringLiteral("busy"));
    selection().checkOutputDevice(1, true);
    messages.clear();

    EXPECT_FALSE(selection().SendHexString(kNineBytes, false));
    EXPECT_EQ(sentOrder(backend), QList<int>({2, 0}));
    EXPECT_EQ(backend.sent(2), QList<QByteArray>({bytes("f043104c00007e00f7")}));
    EXPECT_EQ(selection().edtSysExData(), QStringLiteral("F043104C00007E00F7"));
    EXPECT_TRUE(messages.isEmpty());

    backend.clearSent();
    EXPECT_TRUE(selection().sendSysExDataAgain().ok);
    EXPECT_EQ(sentOrder(backend), QList<int>({2, 0}));
}

TEST_F(PortSelection, AFailedSendIsReportedAndLowerPortsMissTheMessage)
{
    selection().checkOutputDevice(0, true);
    selection().checkOutputDevice(2, true);
    backend.setSendFailure(2, QStringLiteral("device gone"));

    const MidiStatus status = selection().SendSysExToOutputs(QStringLiteral("C0 05"));
    EXPECT_FALSE(status.ok);
    EXPECT_TRUE(backend.sentLog().isEmpty());
    EXPECT_EQ(messageKeys(), QStringList({"device gone"}));
}

TEST_F(PortSelection, CheckOnlyReportsInvalidTextsAndNeverSends)
{
    selection().checkOutputDevice(0, true);

    struct Case {
        QString text;
        bool checkOnly;
        bool result;
        bool sent;
        bool alert;
    };
    const Case cases[] = {
        {kNineBytes, true, false, false, false},
        {kNineBytes, false, false, true, false},
        {"F0 431 F7", true, true, false, true},
        {"F0 431 F7", false, true, false, false},
        {"F04", true, true, false, true},
        {"F0 4", true, true, false, true}, // a last group of one digit is said too
        {"F0 4", false, true, false, false},
        {"C0 5", true, true, false, true},
        {"", true, true, false, false},
    };
    for (const Case& c : cases) {
        backend.clearSent();
        messages.clear();
        EXPECT_EQ(selection().SendHexString(c.text, c.checkOnly), c.result) << qPrintable(c.text);
        EXPECT_EQ(!backend.sentLog().isEmpty(), c.sent) << qPrintable(c.text);
        EXPECT_EQ(messageKeys(), c.alert ? QStringList({"2290"}) : QStringList()) << qPrintable(c.text);
    }

    messages.clear();
    selection().SendHexString(QStringLiteral("F0  431 F7"), true);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].p1, QStringLiteral("F0 431 F7")); // shown after the key's text

    // A text of the right length that makes no whole MIDI message (here the
    // lone byte 00, or an F7 without its F0) passes the check but never
    // reaches the port; the refusal is said, showing the text as given.
    for (const char* text : {"00", "F7", "F0 43 90 3C F7"}) {
        backend.clearSent();
        messages.clear();
        EXPECT_FALSE(selection().SendHexString(QString::fromLatin1(text), false)) << text;
        EXPECT_TRUE(backend.sentLog().isEmpty()) << text;
        EXPECT_EQ(messageKeys(), QStringList({"22901"})) << text;
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0].p1, QString::fromLatin1(text).remove(QLatin1Char(' '))) << text;
    }

    // A letter that is no hex digit is not sent as 0: the check reports it
    // with the text as typed, and a send without the check drops it.
    backend.clearSent();
    messages.clear();
    EXPECT_TRUE(selection().SendHexString(QStringLiteral("F0 43 1G F7"), true));
    EXPECT_EQ(messageKeys(), QStringList({"2290"}));
    EXPECT_EQ(messages[0].p1, QStringLiteral("F0 43 1G F7"));
    messages.clear();
    EXPECT_TRUE(selection().SendHexString(QStringLiteral("F0 43 1G F7"), false));
    EXPECT_TRUE(backend.sentLog().isEmpty());

    // The one sender, reached without the check (registration senders),
    // refuses it too and names the text as it was handed in.
    messages.clear();
    EXPECT_FALSE(selection().SendSysExToOutputs(QStringLiteral("F0 43 1G F7")).ok);
    EXPECT_TRUE(backend.sentLog().isEmpty());
    EXPECT_EQ(messageKeys(), QStringList({"22902"}));
    EXPECT_EQ(messages[0].p1, QStringLiteral("F0 43 1G F7"));
}

// A MIDI file's meta event passes the check (it is no broken text) but never
// reaches the keyboard; the first one left out is said, the later ones not.
// Undefined status bytes and data after a SysEx are refused and said.
TEST_F(PortSelection, MetaEventsAreLeftOutAndSaidOnceBrokenBytesRefusedAndSaid)
{
    selection().checkOutputDevice(0, true);
    for (int send = 0; send < 2; ++send) {
        for (const char* meta : {"FF 51 03 07 A1 20", "FF 58 04 04 02 18 08", "FF 2F 00"}) {
            backend.clearSent();
            messages.clear();
            EXPECT_FALSE(selection().SendHexString(QString::fromLatin1(meta), true)) << meta;
            EXPECT_FALSE(selection().SendHexString(QString::fromLatin1(meta), false)) << meta;
            EXPECT_TRUE(backend.sentLog().isEmpty()) << meta;
            const bool first = send == 0 && QByteArray(meta) == "FF 51 03 07 A1 20";
            EXPECT_EQ(messageKeys(), first ? QStringList({"22904"}) : QStringList()) << meta << " send " << send;
        }
    }
    for (const char* broken : {"F4", "F5", "F9", "FD", "90 3C 40 F9", "F0 43 10 F7 3C 40"}) {
        backend.clearSent();
        messages.clear();
        EXPECT_FALSE(selection().SendHexString(QString::fromLatin1(broken), true)) << broken;
        selection().SendHexString(QString::fromLatin1(broken), false);
        EXPECT_TRUE(backend.sentLog().isEmpty()) << broken;
        EXPECT_EQ(messageKeys(), QStringList({"22901"})) << broken;
    }
    // A lone real-time FF (reset) stays a message of its own.
    backend.clearSent();
    selection().SendHexString(QStringLiteral("FF"), false);
    EXPECT_EQ(backend.sentLog().size(), 1);
}

// A meta event after a message, or before one, is left out too, and its FF
// never reaches the keyboard as a System Reset; the first one is said once,
// naming the meta event.
TEST_F(PortSelection, MetaEventsBesideMessagesAreLeftOutAndSaidOnce)
{
    selection().checkOutputDevice(0, true);
    const struct {
        const char* text;
        QByteArray sent;
        bool said;
    } cases[] = {
        {"90 3C 40 FF 2F 00", QByteArray::fromHex("903C40"), true},
        {"FF 51 03 07 A1 20 C0 05", QByteArray::fromHex("C005"), false},
        {"B0 07 64 FF 03 02 41 42 B0 0A 40", QByteArray::fromHex("B00764B00A40"), false},
        {"90 3C 40 FF", QByteArray::fromHex("903C40FF"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        backend.clearSent();
        messages.clear();
        EXPECT_FALSE(selection().SendHexString(QString::fromLatin1(c.text), true));
        EXPECT_FALSE(selection().SendHexString(QString::fromLatin1(c.text), false));
        QByteArray sent;
        for (const auto& message : backend.sentLog())
            sent += message.bytes;
        EXPECT_EQ(sent.toHex(' '), c.sent.toHex(' '));
        ASSERT_EQ(messageKeys(), c.said ? QStringList({"22904"}) : QStringList());
        if (c.said) {
            EXPECT_EQ(messages[0].p1, QStringLiteral("FF 2F 00"));
        }
    }
}

TEST_F(PortSelection, OnceNoOutputWasReadyTheSenderStaysSilentUntilReset)
{
    // "Output" on, nothing ticked: one warning, and the gate closes.
    EXPECT_FALSE(selection().SendHexString(kNineBytes, false));
    EXPECT_EQ(messageKeys(), QStringList({"2314"}));
    EXPECT_FALSE(selection().MidiOutputAvailable());

    selection().checkOutputDevice(1, true);
    messages.clear();
    selection().SendHexString(kNineBytes, false);
    EXPECT_TRUE(messages.isEmpty()); // not asked again
    EXPECT_TRUE(backend.sentLog().isEmpty());

    // The monitor's activation asks again.
    selection().setMidiOutputAvailable(selection().MidiOutputReady());
    selection().SendHexString(kNineBytes, false);
    EXPECT_EQ(backend.sent(1).size(), 1);

    // With "Output" off nothing is sent and nothing is said.
    readiness.outputOn = false;
    messages.clear();
    backend.clearSent();
    selection().SendHexString(kNineBytes, false);
    EXPECT_TRUE(backend.sentLog().isEmpty());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(PortSelection, UntickingOneOfTwoOutputsClosesItAndClearsThePortNumber)
{
    selection().checkOutputDevice(0, true);
    selection().checkOutputDevice(1, true);
    EXPECT_EQ(selection().MidiOutPort(), 1);

    selection().checkOutputDevice(1, false);
    EXPECT_FALSE(outputOpen(1));
    EXPECT_EQ(selection().MidiOutPort(), kClosedPort);

    selection().SendSysExToOutputs(QStringLiteral("F8"));
    EXPECT_EQ(sentOrder(backend), QList<int>({0}));
}

TEST_F(PortSelection, CheckingAnOutputThatFailsToOpenShowsTheSystemText)
{
    backend.setOpenFailure(MidiDirection::Output, 2, QStringLiteral("no such device"));
    selection().checkOutputDevice(2, true);
    EXPECT_EQ(messageKeys(), QStringList({"no such device"}));
    EXPECT_EQ(selection().MidiOutPort(), kClosedPort);
    EXPECT_TRUE(selection().portLists().lbxOutputDevices.ticked[2]);
}

TEST_F(PortSelection, ClickingAnOutputMakesItTheOnlyTickedOneAndLeavesOthersOpen)
{
    selection().checkOutputDevice(0, true);
    selection().clickOutputDevice(2);
    EXPECT_EQ(selection().portLists().lbxOutputDevices.ticked, QList<bool>({false, false, true}));
    EXPECT_TRUE(outputOpen(0));
    EXPECT_EQ(selection().MidiOutPort(), 2);

    backend.setOpenFailure(MidiDirection::Output, 1, QStringLiteral("busy"));
    selection().clickOutputDevice(1);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].key, QStringLiteral("Error Output devcive: \"Out B\"  not open."));
    EXPECT_EQ(messages[0].kind, foundation::UserMessage::Kind::TimedNote);
    EXPECT_EQ(selection().MidiOutPort(), 1);
}

TEST_F(PortSelection, ClickingTheFootSwitchDeviceAsKeyboardClosesTheFootSwitchFirst)
{
    selection().clickInputDevice2(1);
    EXPECT_TRUE(inputOpen(1));
    EXPECT_EQ(selection().MidiIn2Port(), 1);

    selection().clickInputDevice1(1);
    EXPECT_EQ(selection().MidiIn2Port(), kClosedPort);
    EXPECT_EQ(selection().portLists().lbxInputDevices2.ticked, QList<bool>({false, false}));
    EXPECT_FALSE(ports.footSwitchInput().isOpen(1));
    EXPECT_TRUE(ports.keyboardInput().isOpen(1));
    EXPECT_EQ(selection().MidiIn1Port(), 1);

    // Another keyboard device leaves the foot switch alone.
    selection().clickInputDevice2(0);
    selection().clickInputDevice1(1);
    EXPECT_EQ(selection().MidiIn2Port(), 0);

    // No item selected: the list is closed and nothing opens.
    selection().clickInputDevice1(-1);
    EXPECT_EQ(selection().MidiIn1Port(), kClosedPort);
    EXPECT_FALSE(ports.keyboardInput().isOpen(1));
}

TEST_F(PortSelection, AFailedInputOpenIsNotedAndKeepsTheTick)
{
    backend.setOpenFailure(MidiDirection::Input, 0, QStringLiteral("busy"));
    selection().clickInputDevice1(0);
    EXPECT_EQ(messageKeys(), QStringList({"Error Input devcive: \"Keyboard\"  not open."}));
    EXPECT_TRUE(selection().portLists().lbxInputDevices1.ticked[0]);
    EXPECT_EQ(selection().MidiIn1Port(), 0);
}

TEST_F(PortSelection, OpensTheSavedPortsByExactName)
{
    const SavedMidiPortNames saved{"Out B", "Keyboard", "Pedal"};
    struct Case {
        int keyboardType;
        bool outputOpened;
        bool keyboardOpened;
    };
    const Case cases[] = {
        {3, true, true},
        {0, false, true}, // PSR-S700
        {5, false, true}, // PSR-S900
        {10, false, true}, // Tyros 1
        {-1, false, false}, // no type chosen: only the foot switch
    };
    for (const Case& c : cases) {
        selection().CloseAllMidiPorts();
        selection().OpenSavedMidiPorts(saved, c.keyboardType);
        EXPECT_TRUE(selection().portLists().enabled);
        EXPECT_EQ(outputOpen(1), c.outputOpened) << c.keyboardType;
        EXPECT_EQ(selection().MidiOutPort(), c.outputOpened ? 1 : kClosedPort) << c.keyboardType;
        EXPECT_EQ(selection().MidiIn1Port(), c.keyboardOpened ? 0 : kClosedPort) << c.keyboardType;
        EXPECT_EQ(selection().MidiIn2Port(), 1) << c.keyboardType;
        EXPECT_EQ(ports.footSwitchInput().isOpen(1), true);
    }
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(PortSelection, SavedNamesThatDoNotMatchLeavePortsClosedWithoutAMessage)
{
    selection().OpenSavedMidiPorts({"out b", "Gone", "Pedal "}, 3);
    EXPECT_EQ(selection().MidiOutPort(), kClosedPort);
    EXPECT_EQ(selection().MidiIn1Port(), kClosedPort);
    EXPECT_EQ(selection().MidiIn2Port(), kClosedPort);
    EXPECT_FALSE(selection().portLists().lbxOutputDevices.ticked.contains(true));
    EXPECT_TRUE(messages.isEmpty());
}

// The settings file keeps a port's name cut to 50 characters and trimmed;
// JACK and a2j give names longer than that, which must open again at start.
TEST_F(PortSelection, LongDeviceNamesOpenAgainByTheNameTheSettingsKeep)
{
    const QString out = QStringLiteral("a2j:Yamaha PSR-SX900 [24] (playback): Yamaha PSR-SX900 MIDI 1");
    const QString in = QStringLiteral("a2j:Yamaha PSR-SX900 [24] (capture): Yamaha PSR-SX900 MIDI 1");
    const QString pedal = QStringLiteral("a2j:USB MIDI Interface [21] (capture): Foot Pedal 1");
    backend.addDevice(MidiDirection::Output, out);
    backend.addDevice(MidiDirection::Input, in);
    backend.addDevice(MidiDirection::Input, pedal);
    const auto kept = [](const QString& name) { return name.left(foundation::kPortNameMaxLength).trimmed(); };
    ASSERT_TRUE(pedal.left(foundation::kPortNameMaxLength).endsWith(QLatin1Char(' ')));

    selection().OpenSavedMidiPorts({kept(out), kept(in), kept(pedal)}, 3);
    EXPECT_EQ(selection().MidiOutPort(), 3);
    EXPECT_TRUE(outputOpen(3));
    EXPECT_EQ(selection().MidiIn1Port(), 2);
    EXPECT_TRUE(inputOpen(2));
    EXPECT_EQ(selection().MidiIn2Port(), 3);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(PortSelection, SeveralDevicesOfTheSavedNameAreAllOpenedEndingAtTheLowest)
{
    backend.addDevice(MidiDirection::Output, QStringLiteral("Out B"));
    selection().OpenSavedMidiPorts({"Out B", {}, {}}, 3);
    EXPECT_EQ(selection().portLists().lbxOutputDevices.ticked,
              QList<bool>({false, true, false, true}));
    EXPECT_TRUE(outputOpen(1));
    EXPECT_TRUE(outputOpen(3));
    EXPECT_EQ(selection().MidiOutPort(), 1);
}

TEST_F(PortSelection, AVanishedSavedDeviceIsNotedAndStaysClosed)
{
    selection(); // the lists are read while the devices are there
    backend.unplug(MidiDirection::Output, 1);
    backend.unplug(MidiDirection::Input, 1);
    selection().OpenSavedMidiPorts({"Out B", {}, "Pedal"}, 3);

    EXPECT_EQ(messageKeys(), QStringList({"Error Output devcive: \"Out B\" not open.",
                                          "Error Input devcive: \"Pedal\"  not open."}));
    EXPECT_FALSE(ports.output().isOpen(1));
    EXPECT_EQ(selection().MidiOutPort(), 1); // set also when the open failed
    EXPECT_EQ(selection().MidiIn2Port(), kClosedPort); // only on success
    EXPECT_TRUE(selection().portLists().lbxInputDevices2.ticked[1]);

    // Sending to it does nothing.
    messages.clear();
    EXPECT_TRUE(selection().SendSysExToOutputs(kNineBytes).ok);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(PortSelection, CloseAllAndReinitLeaveEveryPortClosedAndUnticked)
{
    selection().OpenSavedMidiPorts({"Out C", "Keyboard", "Pedal"}, 3);
    selection().checkOutputDevice(0, true);

    selection().ReinitMidiInput2();
    EXPECT_EQ(selection().MidiIn2Port(), kClosedPort);
    EXPECT_FALSE(inputOpen(1));
    EXPECT_EQ(selection().portLists().lbxInputDevices2.items, QStringList({"Keyboard", "Pedal"}));
    EXPECT_FALSE(selection().portLists().lbxInputDevices2.ticked.contains(true));

    selection().CloseAllMidiPorts();
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(outputOpen(i));
    EXPECT_FALSE(inputOpen(0));
    EXPECT_EQ(selection().MidiOutPort(), kClosedPort);
    EXPECT_EQ(selection().MidiIn1Port(), kClosedPort);
    EXPECT_FALSE(selection().portLists().lbxOutputDevices.ticked.contains(true));
    EXPECT_FALSE(selection().portLists().lbxInputDevices1.ticked.contains(true));
}

} // namespace
} // namespace brenkolt::midi::test
