// Recording over a real JACK server: what the test peer plays passes the
// program's input handlers into the recorder and becomes table lines; once
// the recording has stopped the part settings write their lines.

#include "capture/midi_recorder.h"
#include "capture/part_settings.h"
#include "midi/midi_in_handlers.h"
#include "script/script_editor.h"
#include "script/script_player_link.h"
#include "script/script_runner.h"
#include "tests/integration/jack_peer_process.h"
#include "tests/support/temp_home.h"

#include "tests/support/qt_print.h"
#include "tests/support/part_channels.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

namespace brenkolt::capture {
namespace {

// Feeds real JACK input through the MIDI handlers into a recorder that writes lines to a script
// editor's table. The monitor shows the handlers the editor's record switches, while the beat
// display stub reports that there is none. The test first proves the connection is live, then
// switches recording on, plays a note and a volume change, and waits for the lines. Switching
// recording off leaves the part settings pending, and applying them adds their own lines. The
// editor is the shared state: recorder, part settings, player state and monitor all work on it.
constexpr int kRecordJackWaitMs = 10000;

// The hidden script window as the keyboard input reaches it while recording.
class RecordingEditorMonitor final : public midi::ScriptMonitorLink {
public:
    // The editor is held by reference and its boxes are read at each call, so a box ticked after
    // construction takes effect at once. The answers about running scripts are fixed at false,
    // which keeps the handlers on the recording side.
    explicit RecordingEditorMonitor(script::ScriptEditor& editor) : m_editor(editor) {}
    bool exists() const override { return true; }
    bool visible() const override { return true; }
    bool RecordOn() const override { return m_editor.controls.recordOn.checked; }
    bool RecordChords() const override { return m_editor.controls.recordChords.checked; }
    bool PartChange() const override { return m_editor.controls.partChange.checked; }
    bool AllOn() const override { return m_editor.controls.allOn.checked; }
    bool noPartNotes() const override { return m_editor.controls.noPartNotes.checked; }
    bool NoChord() const override { return m_editor.controls.noChord.checked; }
    bool RunScript() const override { return false; }
    bool chordCheckWaiting() const override { return false; }
    int ScriptTableLineCount() const override { return m_editor.scriptTable.lineCount(); }
    bool runTrigger() const override { return false; }
    void setRunTrigger(bool) override {}
    void ScriptBeatTick() override {}
    void appendTimeLine(const QString&) override {}
    void resetBarAndBeat() override {}
    void startDraggingBeatDisplay(int, int, int, int) override {}
    void stopDraggingBeatDisplay(int, int, int, int) override {}
    void CloseOverlayText() override {}

private:
    script::ScriptEditor& m_editor;
};

// Stands in for the beat display the handlers need; it says it does not exist and ignores whatever
// it is told.
class NoRecordBeatDisplay final : public midi::BeatDisplayView {
public:
    bool BeatDisplayExists() const override { return false; }
    void lightBeatMark(int) override {}
    void setBeatColour(quint32) override {}
    void setBeatCaption(const QString&) override {}
    void setBeatBarLabel(const QString&) override {}
    void moveBeatDisplay(int, int) override {}
};

TEST(JackRecording, WhatThePeerPlaysBecomesLinesAndThePartLinesFollow)
{
    // Must come before the keyboard client is created, so that the client connects to the test
    // server.
    midi::useTestJackServer();

    midi::JackKeyboard jack(midi::jackPeerName(QStringLiteral("BrkRecordKeyboard")));
    ASSERT_EQ(jack.start(), QString());
    ASSERT_EQ(jack.open(midi::JackKeyboard::BothWays), QString());
    midi::JackPeerProcess& peer = jack.peer;

    test::TempHome home;
    foundation::Settings settings;
    settings.setup.midiInput = true; // "Input"
    settings.setup.script = true;
    settings.setup.beatOn = true;
    brenkolt::test::givePartsTheirChannels(settings.setup);
    settings.setup.fnrChannel = 1;
    script::ScriptEditor editor;
    editor.setSettings(&settings);
    // The recorder gets the home folder with a closing slash. It has to exist before the part
    // settings, which take their import log path from it.
    MidiRecorder recorder(editor, home.path() + QLatin1Char('/'));
    PartSettings parts(editor, recorder.importLogPath());
    editor.setRecordSettings(&parts);

    midi::FakeMidiInputHost host;
    RecordingEditorMonitor monitor(editor);
    script::ScriptPlayerState player(editor.state);
    NoRecordBeatDisplay display;
    midi::MidiInputLinks links{settings, host, monitor, player, recorder, display};
    midi::MidiInputHandlers handlers(links);
    int probes = 0;
    // The callback refers to locals declared after jack, which are therefore destroyed before it;
    // that is why it is cleared at the end of the test. Probes are counted before the event is
    // passed on.
    jack.ports().keyboardInput().OnMidiData = [&](const midi::MidiShortEvent& e) {
        if (e.Status == midi::kActiveSensing)
            ++probes;
        handlers.MidiIn1Data(e);
    };
    // JACK makes a new connection live a little later: active sensing, which
    // the handlers only count, is played until one arrives.
    ASSERT_TRUE(peer.playUntilHeard([&] { return probes > 0; }))
        << "the peer's output never reached the keyboard input";

    // A line already in the table shows where recording inserts: the reset lines go above it and
    // the played ones below, and its own number 00009 stays as it is.
    editor.scriptTable.setLines({QStringLiteral("00009: 90 3E 64")});
    editor.controls.allOn.checked = true;
    editor.controls.partChange.checked = true;
    // Record On goes through setBox rather than a plain assignment, since the switch must also
    // write the reset lines. Those take numbers 0 and 1, so the counter then stands at 2, the
    // number of the first recorded line.
    parts.setBox(editor.controls.recordOn, true);
    ASSERT_EQ(editor.ScriptLineCounter, 2);

    // Runs the event loop until the table has enough lines or the time is up. A timeout is not
    // reported here; it shows in the size check that follows.
    const auto waitForLines = [&editor](int count) {
        QDeadlineTimer deadline(kRecordJackWaitMs);
        while (editor.scriptTable.lineCount() < count && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    };
    peer.send(QStringLiteral("91 3C 64"));
    peer.send(QStringLiteral("B1 07 50"));
    waitForLines(6);
    // The reset lines at the top, the recording after the table's last line,
    // the harmony line that Record On brought up to date at the end.
    const QStringList recorded = editor.scriptTable.lines();
    // Six lines are two resets, the earlier line, two recorded messages and the harmony line.
    ASSERT_EQ(recorded.size(), 6) << qPrintable(recorded.join(QLatin1Char('|')));
    EXPECT_TRUE(recorded[0].startsWith(QStringLiteral("00000: F0 7E 7F 09 01 F7")));
    EXPECT_TRUE(recorded[1].startsWith(QStringLiteral("00001: F0 43 10 4C 00 00 7E 00 F7")));
    EXPECT_EQ(recorded[2], QStringLiteral("00009: 90 3E 64"));
    EXPECT_TRUE(recorded[3].startsWith(QStringLiteral("00002: 91 3C 64")));
    EXPECT_TRUE(recorded[4].startsWith(QStringLiteral("00003: B1 07 50")));
    EXPECT_TRUE(recorded[5].startsWith(QStringLiteral("10015: ")));

    // Cleared first, so that the flag checked below can come only from switching recording off.
    parts.setApplyPartSettingsPending(false);
    parts.setBox(editor.controls.recordOn, false);
    // The played volume change, value 50 hex, has also moved the slider of the part on that
    // channel.
    EXPECT_EQ(editor.controls.masterVolumeR1.value, 0x50);
    // What the housekeeping tick does at its first quiet tick.
    ASSERT_TRUE(parts.ApplyPartSettingsPending());
    parts.ApplyPartSettings();
    const QStringList after = editor.scriptTable.lines();
    // The recorded volume line was there already, so a count of one shows that applying the
    // settings did not leave a duplicate.
    EXPECT_EQ(after.filter(QStringLiteral("B1 07 50")).size(), 1) << qPrintable(after.join(QLatin1Char('|')));
    EXPECT_EQ(after.filter(QStringLiteral(";SysEx Voice R1 On")).size(), 1);
    EXPECT_EQ(after.filter(QStringLiteral(";SysEx Octave=0 Part: left")).size(), 1);

    jack.ports().keyboardInput().OnMidiData = {};
}

} // namespace
} // namespace brenkolt::capture
