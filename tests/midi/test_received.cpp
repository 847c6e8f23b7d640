// Songs chosen on the keyboard: the numbered program-change capture, the
// select-memory, sequence and load-bank messages, the drive prefix chosen
// from them, and the text helpers they use.

#include "midi/midi_text.h"
#include "tests/midi/test_triggers_fixture.h"

namespace brenkolt::midi::test {
namespace {

// A load-bank message for a path, as the keyboard sends it.
QByteArray loadBank(const QByteArray& path)
{
    // The path follows a ten-byte header and ends at the 00 before F7. Its bytes are inserted
    // unchanged, so forms such as +AMQ- reach the handler still encoded.
    return QByteArray::fromHex("F0437301522603000000") + path + QByteArray::fromHex("00F7");
}

// Two knocks on controller 10 (values 23 and 33 hex), then bank select MSB 100, bank select LSB 0,
// and program changes 1 and 44. The last three messages carry the number, the first three announce
// it.
const char* const kFnrSequence[] = {"b00a23", "b00a33", "b00064", "b02000", "c001", "c02c"};

// Fixture for the numbered capture, a state machine fed with key-channel messages. State lives in
// handlers.received and survives from one send() to the next, so a test can stop halfway, change a
// setting and go on.
class FnrCapture : public HandlerFixture {
protected:
    void SetUp() override
    {
        HandlerFixture::SetUp();
        display.exists = false; // the capture sees every message
    }
    void send(const std::vector<const char*>& messages)
    {
        // The whole batch is queued before deliver() runs, so the messages are handled in order in
        // one go.
        for (const char* m : messages)
            backend.inject(kKeyboard, bytes(m));
        deliver();
    }
};

TEST_F(FnrCapture, TheAnnouncedNumberIsStored)
{
    send({std::begin(kFnrSequence), std::end(kFnrSequence)});
    ReceivedRegistration& r = handlers.received;
    EXPECT_TRUE(r.FnrNumberReceived);
    EXPECT_EQ(r.ReceivedFnrBytes, (std::array<quint8, 3>{0, 1, 44}));
    // The three bytes are digits in base 128: 0 * 16384 + 1 * 128 + 44 = 172.
    EXPECT_EQ(r.ReceivedFnrNumber(), 172);
    // Storing the number also returns the capture to its idle state, so a following sequence
    // starts from the first knock.
    EXPECT_FALSE(r.FnrCaptureArmed);
    EXPECT_EQ(r.FnrCaptureStep, 0);
    EXPECT_TRUE(r.FnrKnockMark.isEmpty());
}

TEST_F(FnrCapture, WhatBreaksOrPausesTheCapture)
{
    // Before arming, the two knocks must come in order, directly after each other and on the key
    // channel. After arming, unrelated messages are skipped, and a fresh pair of knocks starts
    // over.
    struct Case {
        const char* name;
        std::vector<const char*> messages;
        bool received;
    };
    const Case cases[] = {
        {"note between the knocks", {"b00a23", "90403f", "b00a33", "b00064", "b02000", "c001", "c02c"}, false},
        {"knocks reversed", {"b00a33", "b00a23", "b00064", "b02000", "c001", "c02c"}, false},
        {"other channel", {"b10a23", "b10a33", "b10064", "b12000", "c101", "c12c"}, false},
        {"bank select MSB not 100", {"b00a23", "b00a33", "b00063", "b02000", "c001", "c02c"}, false},
        // Once armed, other messages pass by without breaking it.
        {"notes while armed", {"b00a23", "b00a33", "90403f", "b00064", "f8", "b02000", "80403f", "c001", "c02c"}, true},
        {"a second knock re-arms", {"b00a23", "b00a33", "b00064", "b00a23", "b00a33", "b00064", "b02000", "c001", "c02c"}, true},
    };
    for (const Case& c : cases) {
        // Without this reset, a half-finished capture or a number received in one case would leak
        // into the next.
        handlers.received = {};
        send(c.messages);
        EXPECT_EQ(handlers.received.FnrNumberReceived, c.received) << c.name;
    }

    // Another key channel: the statuses come from Setup's "Key/FNR".
    handlers.received = {};
    // The whole status byte is compared, channel included: B2 and C2 are control change and
    // program change on the third channel.
    settings.KeyChannelCcStatus = 0xB2;
    settings.KeyChannelPcStatus = 0xC2;
    send({"b20a23", "b20a33", "b20064", "b22001", "c201", "c202"});
    // LSB 1, program 1 and program 2 give 16384 + 128 + 2 = 16514, which also proves that the
    // first byte has the highest weight.
    EXPECT_EQ(handlers.received.ReceivedFnrNumber(), 16384 + 128 + 2);
}

TEST_F(FnrCapture, TheMonitorWindowHoldsTheStepsAndDisplayModeDisarms)
{
    monitor.shown = true;
    send({"b00a23", "b00a33", "b00064", "b02000", "c001", "c02c"});
    EXPECT_FALSE(handlers.received.FnrNumberReceived);
    // The knocks and the MSB of 100 bring the capture to step 1. The three number messages sent in
    // the same batch are passed over while the window is shown, and the step is kept.
    EXPECT_EQ(handlers.received.FnrCaptureStep, 1) << "step 0 still runs";
    monitor.shown = false;
    // The knocks are not repeated: the kept step is enough for the remaining three messages to
    // complete the number.
    send({"b02000", "c001", "c02c"});
    EXPECT_TRUE(handlers.received.FnrNumberReceived);

    handlers.received = {};
    send({"b00a23", "b00a33", "b00064"});
    // Disarming after the announcement makes the same three number messages meaningless, unlike
    // the pause by the monitor window above.
    handlers.received.DisarmFnrCapture();
    send({"b02000", "c001", "c02c"});
    EXPECT_FALSE(handlers.received.FnrNumberReceived);
}

TEST_F(FnrCapture, AStepOfTheBeatDisplayTakesItsMessage)
{
    // With the display shown, the message that starts a step goes to the
    // display and not to the capture.
    display.exists = true;
    // FA is the MIDI Start message; it gets the beat display going before the knocks arrive.
    keyboard({"fa"});
    handlers.clock.StepHandled = false; // a step pending when the knock arrives
    // The display takes the first knock, so the capture sees the second one without its partner
    // and does not arm.
    send({std::begin(kFnrSequence), std::end(kFnrSequence)});
    EXPECT_FALSE(handlers.received.FnrNumberReceived);
}

// Fixture for single SysEx messages. receive() queues and handles a message at once; tests that
// need a gate to change between arrival and handling call inject and deliver themselves.
class ReceivedSysEx : public HandlerFixture {
protected:
    void SetUp() override
    {
        HandlerFixture::SetUp();
        settings.setup.useSysEx = true; // Use SysEx
    }
    void receive(const QByteArray& message)
    {
        backend.inject(kKeyboard, message);
        deliver();
    }
};

TEST_F(ReceivedSysEx, SelectMemorySequenceAndLoadBank)
{
    // The byte before F7 is the memory number, here 04, stored as the text "4".
    receive(QByteArray::fromHex("F0437301522511000200 04F7"));
    EXPECT_EQ(handlers.received.RegMemoryText, QStringLiteral("4"));
    EXPECT_TRUE(handlers.received.SongFromInstrument);

    // Set by hand so that the test can see the sequence message clear it; the load-bank message
    // below is checked the same way.
    handlers.received.FollowInstrumentBusy = true;
    receive(QByteArray::fromHex("F04373015225000101000107F7"));
    // The last data byte 07 is kept in two forms: the sequence step keeps its leading zero, the
    // memory text drops it.
    EXPECT_EQ(handlers.received.ReceivedSequenceStep, QStringLiteral("07"));
    EXPECT_EQ(handlers.received.RegMemoryText, QStringLiteral("7"));
    EXPECT_FALSE(handlers.received.FollowInstrumentBusy);

    handlers.received.FollowInstrumentBusy = true;
    receive(loadBank("USB1:/Pop/+AMQ-rger+4.S001.RGT"));
    EXPECT_EQ(handlers.received.ReceivedBankName, QStringLiteral("USB1:/Pop/\u00C4rger+4.S001.RGT"));
    // Loading a bank discards the earlier memory number 7, and "-1" stands for no memory chosen.
    EXPECT_EQ(handlers.received.RegMemoryText, QStringLiteral("-1"));
    EXPECT_FALSE(handlers.received.FollowInstrumentBusy);
    EXPECT_TRUE(handlers.received.ReceivedBankPath.isEmpty()) << "kept only with Show Sys/FNR";

    settings.setup.showSysExFnr = true;
    receive(loadBank("USB1:/+ANw-ber/Gr+APw-n.S001.RGT"));
    EXPECT_EQ(handlers.received.ReceivedBankPath, QStringLiteral("USB1:/\u00DCber/Gr\u00FCn.S001.RGT"));
    EXPECT_EQ(handlers.received.ReceivedBankName, handlers.received.ReceivedBankPath);

    // A select-memory message keeps the bank name; with Beep it beeps.
    settings.setup.beep = true;
    receive(QByteArray::fromHex("F0437301522511000200 09F7"));
    EXPECT_EQ(handlers.received.RegMemoryText, QStringLiteral("9"));
    EXPECT_EQ(handlers.received.ReceivedBankName, QStringLiteral("USB1:/\u00DCber/Gr\u00FCn.S001.RGT"));
    // Beep was switched on just before this message, so the earlier ones added nothing to the
    // count.
    EXPECT_EQ(host.beeps, 1);
}

// A message is judged by the gates as they stood when it arrived, not when it is handled. The
// first two parts close a gate at arrival and open it before delivery; the last part does the
// reverse.
TEST_F(ReceivedSysEx, GatesAreTakenAtArrivalIncludingAnEchoDuringTheSendWait)
{
    MidiInputGates& gates = ports.gates();
    // The keyboard echoes the registration the program sent; it arrives
    // while the sender waits its 1000 ms and is handled after the wait.
    gates.setRegistrationSendActive(true);
    backend.inject(kKeyboard, QByteArray::fromHex("F0437301522511000200 03F7"));
    gates.setRegistrationSendActive(false);
    deliver();
    // Both values are still the starting ones: the message was dropped although the gate was open
    // again at delivery.
    EXPECT_EQ(handlers.received.RegMemoryText, QStringLiteral("-1"));
    EXPECT_FALSE(handlers.received.SongFromInstrument);

    // Three more gates that must block in the same way, wrapped as functions so that one loop can
    // raise and lower them in turn.
    const std::function<void(bool)> others[] = {
        [&](bool on) { gates.setMidiInputBlocked(on); },
        [&](bool on) { gates.setIgnoreMidiInput(on); },
        [&](bool on) { gates.setLongJobRunning(on); },
    };
    for (const auto& set : others) {
        set(true);
        backend.inject(kKeyboard, QByteArray::fromHex("F0437301522511000200 03F7"));
        set(false);
        deliver();
        EXPECT_EQ(handlers.received.RegMemoryText, QStringLiteral("-1"));
    }

    // Sent after the wait, handled while a new send runs: taken.
    backend.inject(kKeyboard, QByteArray::fromHex("F0437301522511000200 03F7"));
    // Raised after arrival, the gate comes too late to block this message, so memory 3 is stored.
    gates.setRegistrationSendActive(true);
    deliver();
    gates.setRegistrationSendActive(false);
    EXPECT_EQ(handlers.received.RegMemoryText, QStringLiteral("3"));
}

TEST_F(ReceivedSysEx, SetupBoxesDecideWhetherSysExIsLookedAt)
{
    // A message is taken when Input is on, the Pdf/Word setup is off, and either Use SysEx or the
    // monitor's recording is on.
    struct Case {
        const char* name;
        bool input, pdfWord, useSysEx, recordOn;
        bool taken;
    };
    const Case cases[] = {
        {"Input off", false, false, true, false, false},
        {"Pdf/Word setup", true, true, true, false, false},
        {"neither Use SysEx nor recording", true, false, false, false, false},
        {"recording without Use SysEx", true, false, false, true, true},
        {"Use SysEx", true, false, true, false, true},
    };
    for (const Case& c : cases) {
        // SongFromInstrument stays set once a message was taken, so it must be cleared before the
        // next case.
        handlers.received = {};
        settings.setup.midiInput = c.input;
        settings.setup.pdfWordSetup = c.pdfWord;
        settings.setup.useSysEx = c.useSysEx;
        monitor.recordOn = c.recordOn;
        receive(QByteArray::fromHex("F0437301522511000200 02F7"));
        EXPECT_EQ(handlers.received.SongFromInstrument, c.taken) << c.name;
    }
}

TEST_F(ReceivedSysEx, WithTheMonitorOpenRegistrationsAreOnlyRecorded)
{
    monitor.shown = true;
    monitor.recordOn = true;
    monitor.tableLines = 5;
    player.currentTableLine = 4;
    recorder.counter = 12;
    receive(QByteArray::fromHex("F0437301522511000200 04F7"));
    // A recorded line is the counter padded to five digits, a bar, and the message as spaced hex.
    EXPECT_EQ(recorder.lines, QStringList({"00012|F0 43 73 01 52 25 11 00 02 00 04 F7"}));
    EXPECT_EQ(recorder.counter, 12) << "the SysEx recorder does not advance the line counter";
    // Recording moves the table's current line from 4 to 5, even though the line counter stays at
    // 12.
    EXPECT_EQ(player.currentTableLine, 5);
    // The registration is not applied while the monitor is open, yet SongFromInstrument below is
    // still set.
    EXPECT_EQ(handlers.received.RegMemoryText, QStringLiteral("-1"));
    EXPECT_TRUE(handlers.received.SongFromInstrument);

    // Recording chords: not recorded either.
    monitor.recordChords = true;
    recorder.lines.clear();
    // This is the General MIDI System On message, so the chord rule is tested with a SysEx that is
    // no registration.
    receive(QByteArray::fromHex("F07E7F0901F7"));
    EXPECT_TRUE(recorder.lines.isEmpty());
}

TEST_F(ReceivedSysEx, ALoadedBankChoosesTheDrivePrefixWhileSetupIsShown)
{
    struct Case {
        const char* path;
        bool setupShown;
        int chosenBefore;
        int expected;
    };
    // A prefix is chosen when Setup is shown, no drive is chosen yet (-1), and the text before the
    // colon is a known drive. Case does not matter: usb1 gives 2. An earlier choice such as 6 is
    // kept.
    const Case cases[] = {
        {"usb1:/Pop/A.S001.RGT", true, -1, 2},
        {"HD2:/Pop/A.S001.RGT", true, -1, 9},
        {"NoDrive/Pop/A.S001.RGT", true, -1, -1},
        {"Stick:/Pop/A.S001.RGT", true, -1, -1},
        {"USB1:/Pop/A.S001.RGT", false, -1, -1},
        {"USB1:/Pop/A.S001.RGT", true, 6, 6},
    };
    for (const Case& c : cases) {
        host.setupShown = c.setupShown;
        settings.SysExDriveIndex = c.chosenBefore;
        // The index and the stored setting start equal and must change together; the checks below
        // compare both with the same value.
        settings.setup.sysExDrive = c.chosenBefore;
        receive(loadBank(c.path));
        EXPECT_EQ(settings.SysExDriveIndex, c.expected) << c.path;
        EXPECT_EQ(settings.setup.sysExDrive, c.expected) << c.path;
    }
}

TEST(ReceivedText, DecodeSysExNameAndUtf7Forms)
{
    // The name starts after the ten header bytes and ends at 00. If 00 comes first, or the message
    // is shorter than its header, the result is empty.
    EXPECT_EQ(DecodeSysExName(QStringLiteral("F0 43 73 01 52 26 03 00 00 00 55 53 42 31 3A 41 00 F7")),
              QStringLiteral("USB1:A"));
    EXPECT_EQ(DecodeSysExName(QStringLiteral("F0 43 73 01 52 26 03 00 00 00 00 F7")), QString());
    EXPECT_EQ(DecodeSysExName(QStringLiteral("F0 43")), QString());

    struct Case {
        const char* path;
        const char16_t* expected;
    };
    // Each letter is 16 bits in base64 characters of six bits. Three characters give 18 bits, so
    // two padding bits remain and must be zero: AMQ ends in 00, AMR in 01 and is left alone. Two
    // characters give 12 bits, too few for a letter. AEE decodes to 0041, a plain A, and ACE to
    // 0021, an exclamation mark, so both stay as typed.
    const Case cases[] = {
        {"+AMQ-+AOQ-+ANw-+APw-+ANY-+APY-+AN8-", u"\u00C4\u00E4\u00DC\u00FC\u00D6\u00F6\u00DF"},
        {"Caf+AOk-.S001.RGT", u"Caf\u00E9.S001.RGT"},
        {"+AOkA6Q-", u"\u00E9\u00E9"},                // a run of two letters
        {"Song+4.S001.RGT", u"Song+4.S001.RGT"},   // time-signature marker
        {"Song+34-x", u"Song+34-x"},                // too short to be a letter
        {"A+AEE-B", u"A+AEE-B"},                    // plain ASCII is never encoded
        {"A+ACE-B", u"A+ACE-B"},                    // not a letter
        {"A+-B", u"A+-B"},
        {"A+AMQ", u"A+AMQ"},                        // unterminated
        {"+AMR-", u"+AMR-"},                        // padding bits set
    };
    for (const Case& c : cases)
        EXPECT_EQ(TurnBackUtf7Forms(QString::fromLatin1(c.path)), QString::fromUtf16(c.expected)) << c.path;
}

TEST(ReceivedText, HexToTextNoteNameAndSequenceNumbers)
{
    EXPECT_EQ(HexToText(u"55534231"), QStringLiteral("USB1"));
    // Digits are read in pairs: 4C gives L and the single 6 left over is dropped.
    EXPECT_EQ(HexToText(u"4C6"), QStringLiteral("L"));
    // A pair that is not hex adds no character, and reading goes on with the next pair.
    EXPECT_EQ(HexToText(u"zz41"), QStringLiteral("A"));

    // The octave is the note divided by 12, minus 2: 60 gives 5 - 2 = 3, so C3. Note 13 is 1 - 2 =
    // -1 with remainder 1, so C#-1.
    const std::pair<quint8, const char*> notes[] = {{60, "C3"}, {0, "C-2"}, {127, "G8"}, {13, "C#-1"}, {23, "B-1"}};
    for (const auto& [note, name] : notes)
        EXPECT_EQ(NoteName(note), QString::fromLatin1(name)) << int(note);

    qint32 counter = 0;
    // The counter is raised first and then shown, so a counter at 0 yields 00001.
    EXPECT_EQ(NextSequenceNo(counter), QStringLiteral("00001"));
    counter = 99999;
    // The text holds the last five digits of 100000, while the counter itself goes on and is not
    // set back.
    EXPECT_EQ(NextSequenceNo(counter), QStringLiteral("00000"));
    EXPECT_EQ(counter, 100000);
    // The largest qint32 value. Counting on must still give five plain digits without a minus
    // sign, the last five of 2147483648.
    counter = 2147483647;
    EXPECT_EQ(NextSequenceNo(counter), QStringLiteral("83648"));
    // This helper formats the number it is given without raising it first.
    EXPECT_EQ(SequenceNoText(42), QStringLiteral("00042"));
}

} // namespace
} // namespace brenkolt::midi::test
