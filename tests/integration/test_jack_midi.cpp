// The program's RtMidi backend on a real JACK server, against a peer client
// that plays the keyboard: listing, opening by name, byte-exact sending and
// receiving on the user-interface thread in order.

#include "capture/midi_recorder.h"
#include "midi/hex_text.h"
#include "midi/midi_text.h"
#include "midi/midi_file_playback.h"
#include "platform/clock/virtual_clock.h"
#include "script/script_editor.h"
#include "tests/integration/jack_peer_process.h"
#include "tests/integration/jack_read_overlap.h"

#include "tests/support/qt_print.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace brenkolt::midi {
namespace {

constexpr int kMidiWaitMs = 10000;

// One peer process per test, under a name of its own, since the test cases
// may run in parallel against the one server.
class JackMidi : public JackKeyboardTest {
protected:
    JackMidi() : JackKeyboardTest("BrkKeyboard", JackKeyboard::NotOpened, true) {}

    // The backend's own JACK output to the peer, open, or null with the reason failed.
    std::unique_ptr<MidiOutputConnection> outputToThePeer(RtMidiBackend& backend)
    {
        MidiStatus status;
        const QStringList names = backend.deviceNames(MidiDirection::Output, status);
        const int index = int(names.indexOf(jack.peer.inputPort()));
        EXPECT_GE(index, 0) << qPrintable(names.join(QLatin1Char(',')));
        std::unique_ptr<MidiOutputConnection> out = backend.openOutput({index, jack.peer.inputPort(), 0}, status);
        EXPECT_NE(out, nullptr) << qPrintable(status.text);
        return out;
    }

    // Opens the peer as output and as keyboard input, by the names a
    // settings file would hold.
    void openPeer() { ASSERT_EQ(jack.open(JackKeyboard::BothWays), QString()); }

    // The peer's active sensing reaches the keyboard input before a test
    // plays, and stragglers are let through; the input's handler is the
    // test's to set after.
    void hearThePeer()
    {
        int probes = 0;
        jack.ports().keyboardInput().OnMidiData = [&](const MidiShortEvent& e) { probes += e.Status == 0xFE ? 1 : 0; };
        ASSERT_TRUE(jack.peer.playUntilHeard([&] { return probes > 0; }))
            << "the peer's output never reached the keyboard input";
        QDeadlineTimer settle(200);
        while (!settle.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        jack.ports().keyboardInput().OnMidiData = nullptr;
    }

    // Writes the song as a MIDI file of that name and plays it from fromMs to
    // its end through the internal player, in virtual time; the messages
    // travel over the real server. Empty when it played, else what failed.
    QString playSong(const QString& name, const QByteArray& song, int fromMs)
    {
        const QString path = songDir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(song) != song.size())
            return QStringLiteral("the song could not be written");
        file.close();
        platform::VirtualClock clock;
        MidiFilePlayback playback(clock, sendToMidiOutPort(jack.ports(), jack.selection()),
                                  reportThrough(jack.selection()));
        if (playback.open(path, MediaType::Sequencer) != kMediaOk || playback.play(fromMs) != kMediaOk)
            return QStringLiteral("the song did not start");
        clock.advance(1000);
        return playback.playing() ? QStringLiteral("the song did not end") : QString();
    }

    QTemporaryDir songDir;
};

TEST_F(JackMidi, ListsThePeerPortsByStableNames)
{
    EXPECT_EQ(jack.backend.apiName(), QStringLiteral("JACK"));
    EXPECT_TRUE(jack.ports().output().listingStatus().ok)
        << qPrintable(jack.ports().output().listingStatus().text);
    EXPECT_TRUE(jack.ports().output().Devices().contains(jack.peer.inputPort()))
        << qPrintable(jack.ports().output().Devices().join(QLatin1Char(',')));
    EXPECT_TRUE(jack.ports().keyboardInput().Devices().contains(jack.peer.outputPort()))
        << qPrintable(jack.ports().keyboardInput().Devices().join(QLatin1Char(',')));
}

TEST_F(JackMidi, HexTextsArriveByteExactInSendingOrder)
{
    openPeer();
    QString sixtyBytes = QStringLiteral("F0 43 73 01 52 26 03 00 00 00 ");
    for (int i = 0; i < 48; ++i)
        sixtyBytes += QStringLiteral("%1 ").arg(0x20 + i, 2, 16, QLatin1Char('0')).toUpper();
    sixtyBytes += QStringLiteral("00 F7");

    const QStringList texts = {
        QStringLiteral("B0 00 00"),
        QStringLiteral("B0 20 05"),
        QStringLiteral("C0 07"),
        sixtyBytes,
        QStringLiteral("F0 43 73 01 52 25 11 00 02 00 04 F7"),
    };
    for (const QString& text : texts)
        ASSERT_FALSE(jack.selection().SendHexString(text, false)) << qPrintable(text);
    EXPECT_TRUE(jack.messages.isEmpty());

    for (const QString& text : texts) {
        const QByteArray expected = QByteArray::fromHex(text.toLatin1());
        EXPECT_EQ(jack.peer.received(), expected) << qPrintable(text);
    }
    EXPECT_EQ(QByteArray::fromHex(sixtyBytes.toLatin1()).size(), 60);

    // A text holding the whole FNR selection reaches the keyboard as three messages.
    ASSERT_FALSE(jack.selection().SendHexString(QStringLiteral("B0 00 00 B0 20 05 C0 07"), false));
    for (const char* message : {"B00000", "B02005", "C007"})
        EXPECT_EQ(jack.peer.received(), QByteArray::fromHex(message));
}

TEST_F(JackMidi, PeerInputArrivesOnTheUiThreadInOrder)
{
    openPeer();
    QStringList received;
    bool onUiThread = true;
    KeyboardInput& keyboard = jack.ports().keyboardInput();

    // JACK makes a new connection live a little later: active sensing is played
    // until one arrives, and stragglers are let through before the run starts.
    ASSERT_NO_FATAL_FAILURE(hearThePeer());

    keyboard.OnMidiData = [&](const MidiShortEvent& e) {
        onUiThread = onUiThread && QThread::currentThread() == qApp->thread();
        received << QStringLiteral("%1 %2 %3")
                        .arg(e.Status, 2, 16, QLatin1Char('0'))
                        .arg(e.Data1, 2, 16, QLatin1Char('0'))
                        .arg(e.Data2, 2, 16, QLatin1Char('0'))
                        .toUpper();
    };
    keyboard.OnSysExData = [&](const MidiSysExEvent& e) {
        onUiThread = onUiThread && QThread::currentThread() == qApp->thread();
        received << SysExStreamToStr(e.Stream).trimmed();
    };

    // Clock and active sensing are not filtered out.
    const QStringList sent = {
        QStringLiteral("FA 00 00"),
        QStringLiteral("F8 00 00"),
        QStringLiteral("FE 00 00"),
        QStringLiteral("90 3C 64"),
        QStringLiteral("F0 43 73 01 52 25 11 00 02 00 04 F7"),
        QStringLiteral("B0 40 7F"),
        QStringLiteral("C0 05 00"),
        QStringLiteral("F0 7E 7F 06 01 F7"),
        QStringLiteral("FC 00 00"),
    };
    for (const QString& text : sent) {
        // The peer sends what it is given; short messages go without padding.
        QString wire = text;
        if (wire.startsWith(QLatin1String("F8")) || wire.startsWith(QLatin1String("FA"))
            || wire.startsWith(QLatin1String("FC")) || wire.startsWith(QLatin1String("FE")))
            wire = wire.left(2);
        else if (wire.startsWith(QLatin1String("C0")))
            wire = wire.left(5);
        jack.peer.send(wire);
    }

    QDeadlineTimer deadline(kMidiWaitMs);
    while (received.size() < sent.size() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(received, sent);
    EXPECT_TRUE(onUiThread);
}

// The recorder of the script window over what the peer plays: a note and a
// SysEx message become the described table lines.
TEST_F(JackMidi, PeerNoteAndSysExBecomeRecordedScriptLines)
{
    openPeer();
    script::ScriptEditor editor;
    QTemporaryDir programDir;
    capture::MidiRecorder recorder(editor, programDir.path() + QLatin1Char('/'));
    editor.ScriptLineCounter = 20;
    KeyboardInput& keyboard = jack.ports().keyboardInput();

    // Active sensing is played until the connection is live; it is not recorded.
    ASSERT_NO_FATAL_FAILURE(hearThePeer());

    // As the keyboard input hands over, the current line moving on after each call.
    const auto advance = [&editor] {
        if (editor.scriptTable.lineCount() > editor.state.CurrentTableLine)
            ++editor.state.CurrentTableLine;
    };
    keyboard.OnMidiData = [&](const MidiShortEvent& e) {
        if (e.Status == 0xFE)
            return;
        recorder.RecordChannelMessage(0, e.Status, e.Data1, e.Data2, QString());
        advance();
    };
    keyboard.OnSysExData = [&](const MidiSysExEvent& e) {
        recorder.RecordSysExMessage(SequenceNoText(recorder.ScriptLineCounter()),
                                    SysExStreamToStr(e.Stream).trimmed().toUpper());
        advance();
    };
    jack.peer.send(QStringLiteral("90 3C 64"));
    jack.peer.send(QStringLiteral("F0 43 10 4C 00 00 7E 00 F7"));

    QDeadlineTimer deadline(kWaitMs);
    while (editor.scriptTable.lineCount() < 2 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(editor.scriptTable.lines(), (QStringList{QStringLiteral("00020: 90 3C 64\t\t\t\t;Note C3 ON"),
                                                       QStringLiteral("00021: F0 43 10 4C 00 00 7E 00 F7\t;SysEx XG Reset")}));
    EXPECT_EQ(editor.ScriptLineCounter, 22);
}

TEST_F(JackMidi, AVanishedDeviceIsReportedAndLeftClosed)
{
    const QString gone = jack.peer.inputPort();
    ASSERT_TRUE(jack.ports().output().Devices().contains(gone));
    jack.peer.quit();

    jack.selection().OpenSavedMidiPorts({foundation::keptPortName(gone), {}, {}}, 3);
    EXPECT_EQ(jack.messages,
              QStringList({QStringLiteral("Error Output devcive: \"%1\" not open.").arg(gone)}));
    const int index = int(jack.ports().output().Devices().indexOf(gone));
    EXPECT_FALSE(jack.ports().output().isOpen(index));
    EXPECT_FALSE(jack.ports().output().MidiResult().ok);

    // Sending to it does nothing and throws nothing.
    jack.messages.clear();
    EXPECT_FALSE(jack.selection().SendHexString(QStringLiteral("C0 01"), false));
    EXPECT_TRUE(jack.messages.isEmpty());
}

// An output closed right after it sent: what it sent last still reaches the
// keyboard; and when the server's process thread is reading what it sends
// (widened to 50 ms a read), nothing is freed under that thread. RtMidi's
// JACK output freed its ring buffer before it stopped its client, and a
// program closing an output on a loaded machine crashed.
TEST_F(JackMidi, AClosingOutputFreesNothingTheServerReads)
{
    RtMidiBackend backend(MidiApi::Jack);
    const QByteArray note = QByteArray::fromHex("903C64");
    for (const int readMs : {0, 50, 50, 50}) {
        SCOPED_TRACE(readMs);
        std::unique_ptr<MidiOutputConnection> out = outputToThePeer(backend);
        ASSERT_NE(out, nullptr);
        const test::JackReadOverlap overlap(readMs);
        ASSERT_TRUE(out->send(reinterpret_cast<const quint8*>(note.constData()), note.size()).ok);
        out.reset();
        EXPECT_EQ(overlap.freedWhileRead(), 0);
        if (readMs == 0) {
            // Widened reads make the cycles late, and a late cycle's MIDI
            // may not reach the peer: what arrives is checked on plain rounds.
            QByteArray heard = jack.peer.received();
            while (heard == QByteArray::fromHex("FE"))
                heard = jack.peer.received();
            EXPECT_EQ(heard.toHex(' ').toStdString(), note.toHex(' ').toStdString());
        }
    }
}

// A server that runs no cycle for a long while (here its process thread held
// in a read) takes nothing more once the output's buffer is full: a send
// then says so instead of holding the program for good.
TEST_F(JackMidi, ASendTheServerCannotTakeFailsInsteadOfHanging)
{
    RtMidiBackend backend(MidiApi::Jack);
    std::unique_ptr<MidiOutputConnection> out = outputToThePeer(backend);
    ASSERT_NE(out, nullptr);
    // Two system exclusive messages, each as long as the buffer takes.
    QByteArray longest(16379, '\x01');
    longest.front() = char(0xF0);
    longest.back() = char(0xF7);
    const test::JackReadOverlap overlap(5000);
    ASSERT_TRUE(out->send(reinterpret_cast<const quint8*>(longest.constData()), longest.size()).ok);
    const MidiStatus second = out->send(reinterpret_cast<const quint8*>(longest.constData()), longest.size());
    EXPECT_FALSE(second.ok);
    EXPECT_FALSE(second.text.isEmpty());
}

TEST(RtMidiFailures, NoMidiStackGivesStatusesNeverExceptions)
{
    // A JACK server that does not exist.
    const QByteArray saved = qgetenv("JACK_DEFAULT_SERVER");
    qputenv("JACK_DEFAULT_SERVER", "brenkolt-no-such-server");
    qputenv("JACK_NO_START_SERVER", "1");
    {
        RtMidiBackend jack(MidiApi::Jack);
        MidiStatus status;
        EXPECT_NO_THROW(jack.deviceNames(MidiDirection::Output, status));
        MidiDeviceRef keyboard{0, QStringLiteral("Keyboard:midi_in"), 0};
        std::unique_ptr<MidiOutputConnection> out;
        EXPECT_NO_THROW(out = jack.openOutput(keyboard, status));
        EXPECT_EQ(out, nullptr);
        EXPECT_FALSE(status.ok);
        EXPECT_FALSE(status.text.isEmpty());
        std::unique_ptr<MidiInputConnection> in;
        EXPECT_NO_THROW(in = jack.openInput(keyboard, {}, status));
        EXPECT_EQ(in, nullptr);
        EXPECT_FALSE(status.ok);
    }
    qputenv("JACK_DEFAULT_SERVER", saved);

    // ALSA without a sequencer device fails with RtMidi's text.
    if (!QFileInfo::exists(QStringLiteral("/dev/snd/seq"))) {
        RtMidiBackend alsa(MidiApi::Alsa);
        MidiStatus status;
        QStringList names;
        EXPECT_NO_THROW(names = alsa.deviceNames(MidiDirection::Input, status));
        EXPECT_FALSE(status.ok);
        EXPECT_TRUE(names.isEmpty());
    }
}

TEST_F(JackMidi, InternalPlayerPlaysAMidiFileToTheKeyboard)
{
    openPeer();
    // Two notes a quarter apart at 120 per minute, each an eighth long.
    const QByteArray song = QByteArray::fromHex("4D546864000000060000000100604D54726B00000014"
                                                "00903C64"
                                                "30803C00"
                                                "3090406E"
                                                "30804000"
                                                "00FF2F00");
    ASSERT_EQ(playSong(QStringLiteral("two.mid"), song, 5), QString());

    QByteArray first = jack.peer.received();
    while (first == QByteArray::fromHex("FE"))
        first = jack.peer.received();
    EXPECT_EQ(first, QByteArray::fromHex("903C64"));
    for (const char* message : {"803C00", "90406E", "804000"})
        EXPECT_EQ(jack.peer.received(), QByteArray::fromHex(message));
}

// What reaches the keyboard is whole messages only, byte for byte; what is
// refused is said and nothing of it arrives: the marker sent after each case
// is the next thing the peer hears. Script lines and voice sets go through the
// check first: a last group of one digit is said there; a MIDI file's meta
// event (the tempo line "Create OTS" keeps) is left out and said once.
TEST_F(JackMidi, OnlyWholeMessagesReachTheKeyboard)
{
    openPeer();
    struct Case {
        const char* text;
        QStringList arrives;
        QStringList said;
        bool scriptLine = false;
    };
    const Case cases[] = {
        {"F7", {}, {"22901"}},
        {"F7 90 3C 40", {}, {"22901"}},
        {"F0 43 10 4C F7 F7", {}, {"22901"}},
        {"F0 43 90 3C F7", {}, {"22901"}},
        {"F0 43 10 F0 43 11 F7", {}, {"22901"}},
        {"F0 43 F8 10 F7", {}, {"22901"}},
        {"C0 05 F0 43 10", {}, {"22901"}},
        // Status bytes MIDI leaves undefined, and data after a closing F7.
        {"F4", {}, {"22901"}},
        {"F5", {}, {"22901"}},
        {"F9", {}, {"22901"}},
        {"FD", {}, {"22901"}},
        {"90 3C 40 FD", {}, {"22901"}},
        {"F0 43 10 F7 3C 40", {}, {"22901"}},
        // The XG reset as stored, with its trailing 00: sent without it.
        {"F0 43 10 4C 00 00 7E 00 F7 00", {"F043104C00007E00F7"}, {}},
        {"B0 00 00 B0 20 05 C0 07", {"B00000", "B02005", "C007"}, {}},
        {"C0 5", {}, {"2290"}, true},
        {"FF 51 03 07 A1 20", {}, {"22904"}, true},
        {"B0 07 64", {"B00764"}, {}, true},
        {"FF 51 03 07 A1 20", {}, {}, true},
        {"FF 58 04 04 02 18 08", {}, {}, true},
        {"F0 43 10 F7 3C 40", {}, {"22901"}, true},
        // A meta event beside a message: its FF would be a System Reset.
        {"90 3C 40 FF 2F 00", {"903C40"}, {}, true},
        {"FF 51 03 07 A1 20 C0 05", {"C005"}, {}, true},
    };
    for (const Case& c : cases) {
        jack.messages.clear();
        const QString text = QString::fromLatin1(c.text);
        if (!c.scriptLine)
            jack.selection().SendSysExToOutputs(text);
        else if (!jack.selection().SendHexString(text, true))
            jack.selection().SendHexString(text, false);
        jack.selection().SendSysExToOutputs(QStringLiteral("C1 7F"));
        QStringList arrived;
        for (QByteArray got = jack.peer.received(); !got.isEmpty() && got != QByteArray::fromHex("C17F");
             got = jack.peer.received())
            arrived << QString::fromLatin1(got.toHex().toUpper());
        EXPECT_EQ(arrived, c.arrives) << c.text;
        EXPECT_EQ(jack.messages, c.said) << c.text;
    }
}

// The JACK output takes at most 16379 bytes in one message and drops a
// longer one without a word; the sender refuses it and says so instead of
// reporting a send that never happened.
TEST_F(JackMidi, OverlongSysExIsRefusedAndSaid)
{
    openPeer();
    const auto sysEx = [](int size) {
        QByteArray bytes(size, char(0));
        bytes[0] = char(0xF0);
        for (int i = 1; i < size - 1; ++i)
            bytes[i] = char(i % 0x80);
        bytes[size - 1] = char(0xF7);
        return bytes;
    };
    for (int size : {16379, 16380, 20000}) {
        const QByteArray bytes = sysEx(size);
        jack.messages.clear();
        const MidiStatus status = jack.selection().SendSysExToOutputs(SysExStreamToStr(bytes));
        jack.selection().SendSysExToOutputs(QStringLiteral("C1 7F"));
        if (size <= 16379) {
            EXPECT_TRUE(status.ok) << size;
            EXPECT_EQ(jack.peer.received(), bytes) << size;
            EXPECT_TRUE(jack.messages.isEmpty()) << size;
        } else {
            EXPECT_FALSE(status.ok) << size;
            EXPECT_EQ(status.p1, QString::number(size));
            EXPECT_EQ(status.p2, QStringLiteral("16379"));
            EXPECT_EQ(jack.messages, QStringList({QStringLiteral("22903")})) << size;
        }
        EXPECT_EQ(jack.peer.received(), QByteArray::fromHex("C17F")) << size;
    }
}

// A MIDI file's SysEx sent in packets (the first without its F7, the rest
// without F0) is nothing a keyboard can take message by message: each such
// packet is refused, the rest of the song plays, and the play says so once.
TEST_F(JackMidi, PlayerSendsWholeMessagesOnly)
{
    openPeer();
    const QByteArray song = QByteArray::fromHex("4D546864000000060000000100604D54726B00000021"
                                                "00F0044310 4C 00"   // F0 43 10 4C 00: no F7
                                                "00F7037E00F7"       // its tail, an F7 packet
                                                "00F005437E0001F7"   // a whole SysEx
                                                "00903C64"
                                                "30803C00"
                                                "00FF2F00");
    jack.messages.clear();
    ASSERT_EQ(playSong(QStringLiteral("Lied & Tänze.mid"), song, 0), QString());

    QStringList arrived;
    for (QByteArray got = jack.peer.received(); !got.isEmpty(); got = jack.peer.received(500)) {
        if (got != QByteArray::fromHex("FE"))
            arrived << QString::fromLatin1(got.toHex().toUpper());
        if (got == QByteArray::fromHex("803C00"))
            break;
    }
    EXPECT_EQ(arrived, QStringList({"F0437E0001F7", "903C64", "803C00"}));
    EXPECT_EQ(jack.messages, QStringList({QStringLiteral("22901")}));
}

} // namespace
} // namespace brenkolt::midi

