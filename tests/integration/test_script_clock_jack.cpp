// The script player on the keyboard's clock over a real JACK server: the test
// peer plays Start and clock messages, the program's input handlers count the
// beats, the player's run condition resumes the script, and the peer receives
// the script's lines at their beats, in order.

#include "midi/midi_in_handlers.h"
#include "script/script_editor.h"
#include "script/script_player_link.h"
#include "script/script_runner.h"
#include "tests/integration/jack_peer_process.h"

#include "tests/support/qt_print.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

namespace brenkolt::script {
namespace {

constexpr int kScriptClockWaitMs = 10000;

// The hidden script window as the clock reaches it: the editor's table, its
// boxes and the player's trigger.
class EditorMonitor final : public midi::ScriptMonitorLink {
public:
    explicit EditorMonitor(ScriptEditor& editor) : m_editor(editor) {}
    bool exists() const override { return true; }
    bool visible() const override { return false; }
    bool RecordOn() const override { return m_editor.controls.recordOn.checked; }
    bool RecordChords() const override { return m_editor.controls.recordChords.checked; }
    bool PartChange() const override { return m_editor.controls.partChange.checked; }
    bool AllOn() const override { return m_editor.controls.allOn.checked; }
    bool noPartNotes() const override { return m_editor.controls.noPartNotes.checked; }
    bool NoChord() const override { return m_editor.controls.noChord.checked; }
    bool RunScript() const override { return m_editor.controls.runScript.checked; }
    bool chordCheckWaiting() const override { return false; }
    int ScriptTableLineCount() const override { return m_editor.scriptTable.lineCount(); }
    bool runTrigger() const override { return m_editor.controls.runTrigger.checked; }
    void setRunTrigger(bool ticked) override { m_editor.runner().setRunTrigger(ticked); }
    void ScriptBeatTick() override { m_editor.runner().ScriptBeatTick(); }
    void appendTimeLine(const QString&) override {}
    void resetBarAndBeat() override {}
    void startDraggingBeatDisplay(int, int, int, int) override {}
    void stopDraggingBeatDisplay(int, int, int, int) override {}
    void CloseOverlayText() override {}

private:
    ScriptEditor& m_editor;
};

// A beat display that is there and shows nothing.
class QuietBeatDisplay final : public midi::BeatDisplayView {
public:
    bool BeatDisplayExists() const override { return true; }
    void lightBeatMark(int) override {}
    void setBeatColour(quint32) override {}
    void setBeatCaption(const QString&) override {}
    void setBeatBarLabel(const QString&) override {}
    void moveBeatDisplay(int, int) override {}
};

// The script window hidden over the score, its player on the keyboard's
// clock through the program's input handlers, the keyboard a JACK peer.
class JackScriptClock : public ::testing::Test {
protected:
    JackScriptClock()
        : jack(midi::jackPeerName(QStringLiteral("BrkScriptKeyboard"))), peer(jack.peer),
          links{settings, host, monitor, player, recorder, display}, handlers(links), counters(handlers.clock)
    {
    }

    void SetUp() override
    {
        midi::useTestJackServer();
        ASSERT_EQ(jack.start(), QString());
        ASSERT_EQ(jack.open(midi::JackKeyboard::BothWays), QString());
        settings.setup.midiInput = true; // "Input"
        settings.setup.script = true;
        settings.setup.beatOn = true;
        editor.setSettings(&settings);
        editor.setPorts(&jack.selection());
        editor.state.BankScriptActive = true;
        host.rsc = true;
        handlers.clock.BeatSignatureCode = 4;
        editor.runner().setBeatCounters(&counters);
        jack.ports().keyboardInput().OnMidiData = [this](const midi::MidiShortEvent& e) {
            if (e.Status == midi::kActiveSensing)
                ++probes;
            handlers.MidiIn1Data(e);
        };
        // JACK makes a new connection live a little later: active sensing,
        // which the handlers only count, is played until one arrives.
        ASSERT_TRUE(peer.playUntilHeard([this] { return probes > 0; }))
            << "the peer's output never reached the keyboard input";
    }

    void TearDown() override { jack.ports().keyboardInput().OnMidiData = {}; }

    // Our input reaches the player on this thread's event loop, so it turns
    // while the peer is asked what it received.
    QByteArray nextReceived(int waitMs)
    {
        QDeadlineTimer deadline(waitMs);
        QByteArray bytes;
        while (bytes.isEmpty() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            bytes = peer.received(20);
        }
        return bytes;
    }

    void clockTicks(int count)
    {
        for (int i = 0; i < count; ++i)
            peer.send(QStringLiteral("F8"));
    }

    bool beatReached(int beat)
    {
        QDeadlineTimer counted(kScriptClockWaitMs);
        while (handlers.clock.BeatCounter != beat && !counted.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return handlers.clock.BeatCounter == beat;
    }

    // What the peer received up to a mark of our own, sent now: everything
    // the counted beats sent went out before it.
    QList<QByteArray> receivedBeforeOurMark()
    {
        const QByteArray mark = QByteArray::fromHex("F0437300F7");
        QList<QByteArray> received;
        if (editor.SendHexString(QStringLiteral("F0 43 73 00 F7"), false)) {
            ADD_FAILURE() << "our mark was not sent";
            return received;
        }
        for (QByteArray bytes = nextReceived(kScriptClockWaitMs); !bytes.isEmpty() && bytes != mark;
             bytes = nextReceived(kScriptClockWaitMs))
            received << bytes;
        return received;
    }

    midi::JackKeyboard jack;
    midi::JackPeerProcess& peer;
    foundation::Settings settings;
    ScriptEditor editor;
    midi::FakeMidiInputHost host;
    EditorMonitor monitor{editor};
    ScriptPlayerState player{editor.state};
    midi::FakeMonitorRecorder recorder;
    QuietBeatDisplay display;
    midi::MidiInputLinks links;
    midi::MidiInputHandlers handlers;
    BeatClockCounters counters;
    int probes = 0;
};

TEST_F(JackScriptClock, ThePeerReceivesTheScriptsLinesAtTheirBeats)
{
    editor.scriptTable.setLines({"00000: ~ 0 4/4\t\t\t\t\t;Beat size display. Please do not remove or edit. Screen:0,0,0,0",
                           "00001: * 1\t\t\t;1,1 4/4", "00002: 90 3C 64\t\t;beat 1", "00003: * 2\t\t\t;1,2 4/4",
                           "00004: 90 3E 64\t\t;beat 2", "00005: * 3\t\t\t;1,3 4/4", "00006: 90 40 64\t\t;beat 3"});

    // Start runs the script to its first time mark and sets the resume line
    // back to the top; its own first beat stops there again. Each following
    // beat sends the section whose time mark the count has reached.
    peer.send(QStringLiteral("FA"));
    EXPECT_TRUE(nextReceived(300).isEmpty()) << "a line came before its beat";
    EXPECT_EQ(handlers.clock.BeatCounter, 1);
    EXPECT_EQ(editor.state.ScriptResumeLine, 2);

    const char* const lines[] = {"90 3c 64", "90 3e 64", "90 40 64"};
    for (int beat = 2; beat <= 4; ++beat) {
        clockTicks(23);
        EXPECT_TRUE(nextReceived(300).isEmpty()) << "beat " << beat << ": its line came early";
        clockTicks(1);
        EXPECT_EQ(nextReceived(kScriptClockWaitMs).toHex(' '), lines[beat - 2]) << "beat " << beat;
        EXPECT_EQ(handlers.clock.BeatCounter, beat);
    }
    EXPECT_TRUE(jack.messages.isEmpty());
}

// The keyboard's Start, Stop and clock against scripts whose lines are not
// all behind a time mark: what reaches the peer at each message, and at the
// beats counted after it, is each line once per pass.
TEST_F(JackScriptClock, StartAndStopSendEachLineOncePerPass)
{
    struct Step {
        const char* message; // "FA", "FC", or nothing for clock alone
        int beats;           // beats of clock after it
        QList<QByteArray> received;
    };
    struct Case {
        const char* name;
        QStringList lines;
        QList<Step> steps;
        QString chordChannel = {}; // hex digit; a chord's note-off waits for six messages
    };
    const QByteArray noteOn = QByteArray::fromHex("903C64");
    const QByteArray noteOff = QByteArray::fromHex("803C00");
    const QByteArray program = QByteArray::fromHex("C005");
    const QString header = QStringLiteral("00000: ~ 0 4/4\t\t\t\t\t;Beat size display. Please do not remove or edit. "
                                          "Screen:0,0,0,0");
    const QStringList recording{header, "00001: 90 3C 64", "00002: 80 3C 00", "00003: C0 05"};
    const Case cases[] = {
        {"no time marks", recording, {{"FA", 0, {noteOn, noteOff, program}}, {nullptr, 3, {}}}},
        {"only a header", {header}, {{"FA", 3, {}}}},
        {"lines before the first time mark",
         {header, "00001: C0 05", "00002: * 1", "00003: 90 3C 64", "00004: * 2", "00005: 80 3C 00"},
         {{"FA", 0, {program}}, {nullptr, 1, {noteOn}}, {nullptr, 1, {noteOff}}, {nullptr, 2, {}}}},
        {"lines before a later first time mark",
         {header, "00001: C0 05", "00002: * 3", "00003: 90 3C 64"},
         {{"FA", 0, {program}}, {nullptr, 2, {}}, {nullptr, 1, {noteOn}}, {nullptr, 2, {}}}},
        {"start, stop, start",
         recording,
         {{"FA", 2, {noteOn, noteOff, program}}, {"FC", 0, {noteOn, noteOff, program}},
          {"FA", 2, {noteOn, noteOff, program}}}},
        {"a chord held before the first time mark",
         {header, "00001: 90 3C 64", "00002: 80 3C 00", "00003: C0 05", "00004: * 1", "00005: C0 06"},
         {{"FA", 0, {noteOn}}, {nullptr, 1, {noteOff, program, QByteArray::fromHex("C006")}}},
         QStringLiteral("0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editor.scriptTable.setLines(c.lines);
        settings.ChordChannelHex = c.chordChannel;
        editor.state.ScriptWaitBeat = 0; // no beat waited for yet, as on a fresh start
        for (qsizetype n = 0; n < c.steps.size(); ++n) {
            const Step& step = c.steps.at(n);
            SCOPED_TRACE(n);
            // A Start or a Stop counts the first beat at once.
            qint32 beat = handlers.clock.BeatCounter;
            if (step.message) {
                handlers.clock.BeatCounter = -1;
                peer.send(QString::fromLatin1(step.message));
                beat = 1;
                ASSERT_TRUE(beatReached(beat));
            }
            clockTicks(step.beats * 24);
            ASSERT_TRUE(beatReached(beat + step.beats));
            EXPECT_EQ(receivedBeforeOurMark(), step.received);
        }
    }
    EXPECT_TRUE(jack.messages.isEmpty());
}

// A bank script that ends in MIDI lines: the keyboard's Start and ten beats
// of its clock. The peer receives each line once; what reaches it after the
// tenth beat is the test's own mark, sent once the beats were counted.
TEST_F(JackScriptClock, AScriptsLastLinesReachTheKeyboardOnceNotOnEveryBeat)
{
    struct Case {
        const char* name;
        QStringList lastLines;
        QList<QByteArray> received;
    };
    const Case cases[] = {
        {"a control change", {"00002: B4 07 50"}, {QByteArray::fromHex("B40750")}},
        {"the Main B key, down and up",
         {"00002: F0 43 7E 00 09 7F F7\t\t\t\t;Main B  (Key down)", "00003: F0 43 7E 00 09 00 F7\t\t\t\t;Main B  (Key up)"},
         {QByteArray::fromHex("F0437E00097FF7"), QByteArray::fromHex("F0437E000900F7")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editor.scriptTable.setLines(QStringList{"00000: ~ 142 4/4\t\t\t\t\t;Beat size display. Please do not remove or "
                                                "edit. Screen:0,0,0,0",
                                                "00001: * 1"}
                                    + c.lastLines);
        // Start counts the first beat; the clock follows once it was heard.
        handlers.clock.BeatCounter = 0;
        peer.send(QStringLiteral("FA"));
        ASSERT_TRUE(beatReached(1));
        clockTicks(9 * 24);
        ASSERT_TRUE(beatReached(10));
        EXPECT_EQ(receivedBeforeOurMark(), c.received);
    }
    EXPECT_TRUE(jack.messages.isEmpty());
}

} // namespace
} // namespace brenkolt::script
