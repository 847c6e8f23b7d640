// Record On/Off and the record-setting boxes over an editor without a window:
// where the numbering continues, the reset lines, the read-back on stop, the
// cascades between the boxes, "Apply", "Crash" and the keypad fields.

#include "part_settings_fixture.h"

#include "capture/midi_recorder.h"
#include "midi/loopback_backend.h"
#include "midi/midi_text.h"
#include "script/script_lines.h"
#include "midi/midi_port_selection.h"
#include "midi/midi_ports.h"
#include "tests/support/qt_print.h"

#include <QFile>
#include <QRegularExpression>

#include <functional>
#include <memory>

namespace brenkolt::capture::test {
namespace {

// Record On writes this pair under the numbers 00000 and 00001; "Apply" uses 00001 and 00002
// instead. The tests compare whole lines, so the trailing 00 and the count of tabs before the
// comment are part of the expected text.
const QString kGmLine = QStringLiteral("00000: F0 7E 7F 09 01 F7 00\t\t\t\t;SysEx Gm Reset");
const QString kXgLine = QStringLiteral("00001: F0 43 10 4C 00 00 7E 00 F7 00\t\t\t;SysEx XG Reset");

// Two ways of setting a box are used throughout. setBox runs the box's handler with its cascades,
// and does nothing when the box already has that value. Assigning to c().x.checked changes the
// state silently, which is how the tests prepare a starting point without writing lines or raising
// messages.
class RecordSwitches : public PartSettingsFixture {
public:
    void record(bool on) { parts.setBox(c().recordOn, on); }
    // Counts the lines that contain the text, not its occurrences: a line holding it twice still
    // counts once. The match is case-sensitive, so hex digits have to be given in capitals.
    int count(const QString& text) const { return int(lines().filter(text).size()); }
    // As the keyboard's input hands a message over: each after the line before.
    void play(quint8 status, quint8 data1, quint8 data2)
    {
        recorder.RecordChannelMessage(0, status, data1, data2, {});
        // Without this step the next message would not be put below this one. Tests that call the
        // recorder directly skip it and therefore either sort the table or just count lines.
        ++editor.state.CurrentTableLine;
    }

    // Works on the fixture's own editor, so what it records shows up in lines(). The base class is
    // built before this member and destroyed after it, which keeps the reference valid.
    MidiRecorder recorder{editor, logDir.path()};
};

TEST_F(RecordSwitches, RecordOnContinuesTheTablesNumbering)
{
    struct Case {
        const char* what;
        QStringList table;
        bool partChange;
        // The number the first recorded line will get.
        qint32 counter;
    };
    // The last line alone decides: 00041 gives 42, while "a comment" after 00003 gives 0 and not
    // 4. With Part change the reset pair takes 0 and 1, so the recording starts at 2 even when the
    // table ends at 41.
    const Case cases[] = {
        {"numbered last line", {"~ head", "00041: 90 3C 64"}, false, 42},
        {"blanks around the number", {"   00007 : B1 07 64   "}, false, 8},
        {"empty table", {}, false, 0},
        {"last line without a number", {"00003: 90 3C 64", "a comment"}, false, 0},
        {"Part change, empty table", {}, true, 2},
        {"Part change, numbered table", {"00041: 90 3C 64"}, true, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Cleared directly, because the case before left the box ticked and ticking it once more
        // would be no change.
        c().recordOn.checked = false;
        c().partChange.checked = k.partChange;
        setLines(k.table);
        // A value no case expects, so a start that leaves the counter alone fails also where 0 is
        // expected.
        editor.ScriptLineCounter = 999;
        record(true);
        EXPECT_EQ(editor.ScriptLineCounter, k.counter);
        EXPECT_TRUE(parts.MonitorRecording());
    }
}

TEST_F(RecordSwitches, RepeatedStartsWithPartChangeLeaveOneResetPairAtTheTop)
{
    c().partChange.checked = true;
    setLines({"00005: 90 3C 64", "00000: F0 7E 7F 09 01 F7", "00006: F0 43 10 4C 00 00 7E 00 F7"});
    for (int i = 0; i < 3; ++i) {
        record(true);
        record(false);
    }
    ASSERT_GE(lines().size(), 3);
    EXPECT_EQ(lines()[0], kGmLine);
    EXPECT_EQ(lines()[1], kXgLine);
    EXPECT_EQ(lines()[2], QStringLiteral("00005: 90 3C 64"));
    // Searched by bytes, without number or comment, so a leftover of the short form from the
    // prepared table would be counted too.
    EXPECT_EQ(count(QStringLiteral("7E 7F 09 01")), 1);
    EXPECT_EQ(count(QStringLiteral("4C 00 00 7E")), 1);
    // The harmony line is brought up to date at every start.
    EXPECT_EQ(count(QStringLiteral(";SysEx Voice Harmony R1 Off")), 1);
    // The recording goes on after the table's last line, not between the reset lines.
    record(true);
    // The index is zero-based, so size() - 1 is the last line. An index of 1 would put the
    // recording right behind the reset pair.
    EXPECT_EQ(editor.state.CurrentTableLine, lines().size() - 1);
}

// The note at "Record On" with a part switched off says what the recording
// then does with that part's notes: kept out only while "No R1,R2,R3,L" is
// ticked, recorded with "All on" (which unticks it).
TEST_F(RecordSwitches, ThePartOffNoteSaysWhetherThePartsNotesAreRecorded)
{
    struct Case {
        const char* what;
        // A pointer to member, so that one loop can tick a different box of the same controls in
        // each case.
        script::CheckState script::ScriptControls::*box;
        const char* note;
        bool notesRecorded;
    };
    const Case cases[] = {
        {"All on", &script::ScriptControls::allOn, "17282 5000", true},
        {"No R1,R2,R3,L", &script::ScriptControls::noPartNotes, "17263 5000", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Ends the recording of the case before. It comes ahead of clearing the notes, so the list
        // holds just what the next start adds.
        record(false);
        view.timedNotes.clear();
        setLines({});
        c().recordLeft.checked = false; // Left, channel 5, switched off
        // Goes through setBox after Left was switched off, so the cascades of the box settle which
        // other boxes are ticked before the recording starts.
        parts.setBox(c().*k.box, true);
        record(true);
        EXPECT_EQ(view.timedNotes, QStringList{QLatin1String(k.note)});
        // The low half of the status byte is the channel less one: 0x94 is a note-on and 0xB4 a
        // control change on channel 5, the channel of Left.
        recorder.RecordChannelMessage(0, 0x94, 0x3C, 0x64, {});
        recorder.RecordChannelMessage(0, 0xB4, 0x07, 0x64, {});
        EXPECT_EQ(count(QStringLiteral("94 3C 64")), k.notesRecorded ? 1 : 0)
            << qPrintable(lines().join(QLatin1Char('|')));
        EXPECT_EQ(count(QStringLiteral("B4 07 64")), 0) << "its control changes are kept out in both";
        // Unticked again so that the next case is decided by its own box and not by this one.
        parts.setBox(c().*k.box, false);
    }
}

TEST_F(RecordSwitches, StartAndStopSetTheSharedStateWarnAndReadThePartsBack)
{
    c().recordLeft.checked = false; // one part switched off: a warning only
    record(true);
    // "All on" is ticked at the start: the part's notes are recorded all the same.
    EXPECT_EQ(view.timedNotes, QStringList{QStringLiteral("17282 5000")});
    EXPECT_TRUE(parts.MonitorRecording());
    EXPECT_TRUE(parts.ApplyPartSettingsPending());
    EXPECT_FALSE(c().importLog.enabled) << "no log: the box rests while recording";
    EXPECT_FALSE(c().timeStepFieldEnabled);
    EXPECT_FALSE(c().deleteEnabled);
    EXPECT_EQ(host.inputPauses, QList<int>{1});
    // A blank stands for no special source. The mode 'M' would make Part change refuse, as the
    // cascade cases show.
    EXPECT_EQ(editor.state.ScriptSourceMode, QLatin1Char(' '));

    // The start has set this flag already. Clearing it by hand makes the later check prove that
    // the stop sets it again.
    parts.setApplyPartSettingsPending(false);
    // What the recording left in the table comes back into the controls.
    setLines({"00000: B1 07 50", "00001: F0 43 73 01 50 08 00 03 41 F7", "00002: F0 43 73 01 50 08 01 00 00 F7"});
    record(false);
    EXPECT_FALSE(parts.MonitorRecording());
    EXPECT_TRUE(parts.ApplyPartSettingsPending());
    EXPECT_TRUE(c().importLog.enabled);
    EXPECT_TRUE(c().timeStepFieldEnabled);
    // Taken from "B1 07 50": status B1 is a control change on R1's channel 2, controller 07 is the
    // volume and 50 hex is 80.
    EXPECT_EQ(c().masterVolumeR1.value, 0x50);
    // The octave byte is centred on 0x40, so 0x41 in the line for part 00 means one octave up and
    // 0x3F would mean one down.
    EXPECT_EQ(c().octaveR1, 1);
    EXPECT_TRUE(c().recordR2.checked) << "part switches are read back only with Part change";
    // Still the one note from the start; stopping adds none.
    EXPECT_EQ(view.timedNotes.size(), 1);

    // Set directly, so no part lines are written by a tick. The third line, which ends in 00 for
    // part 01, is still in the table and now switches R2 off when the recording stops.
    c().partChange.checked = true;
    record(true);
    record(false);
    EXPECT_FALSE(c().recordR2.checked);
    EXPECT_EQ(c().recordR2Caption, QStringLiteral("R2 Ch 3 Off"));
}

TEST_F(RecordSwitches, ImportLogIsEmptiedAtTickAndAtStart)
{
    {
        // The inner block closes the file before the box is ticked, so the old text is really on
        // disk and a size of 0 means it was emptied.
        QFile old(logPath);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("90 3C 64 old\n");
    }
    parts.setBox(c().importLog, true);
    EXPECT_EQ(QFile(logPath).size(), 0);

    // Filled again after the tick, so the second size check can pass only if the start empties the
    // file as well.
    QFile more(logPath);
    ASSERT_TRUE(more.open(QIODevice::Append));
    more.write("B1 07 64\n");
    // Closed before the start; text still buffered here would otherwise reach the file afterwards
    // and spoil the size check.
    more.close();
    editor.state.MarkedLineIndex = 3;
    record(true);
    EXPECT_EQ(QFile(logPath).size(), 0);
    // With the log in use the box stays enabled during the recording, unlike a recording without a
    // log, where it is disabled until the stop.
    EXPECT_TRUE(c().importLog.enabled);
    EXPECT_EQ(editor.state.MarkedLineIndex, script::kNoLine);
    EXPECT_EQ(c().commandLine, QStringLiteral("Edit import protocol:") + logPath);
}

TEST_F(RecordSwitches, AnImportLogThatCannotBeWrittenIsReported)
{
    // The folder "missing" does not exist, and opening a file for writing does not create folders,
    // so the log cannot be opened.
    PartSettings unwritable{editor, logDir.path() + QStringLiteral("/missing/MidiImportLog.txt")};
    editor.setRecordSettings(&unwritable);
    unwritable.setBox(c().importLog, true);
    EXPECT_EQ(view.messages, QStringList{QStringLiteral("7700")});
}

// --- The cascades between the boxes

struct CascadeCase {
    const char* what;
    // Brings the controls into the starting state and may be null. Messages raised here are
    // dropped before the act, so the checks see just those of the act itself.
    std::function<void(RecordSwitches&)> before;
    std::function<void(RecordSwitches&)> act;
    std::function<void(RecordSwitches&)> check;
};

TEST_F(RecordSwitches, EachBoxPullsTheOthersAlong)
{
    const CascadeCase cases[] = {
        {"No Chord unticks Record chords", [](RecordSwitches& f) { f.c().recordChords.checked = true; },
         [](RecordSwitches& f) { f.parts.setBox(f.c().noChord, true); },
         [](RecordSwitches& f) { EXPECT_FALSE(f.c().recordChords.checked); }},
        {"unticking No R1,R2,R3,L unticks Record chords",
         [](RecordSwitches& f) { f.c().recordChords.checked = f.c().noPartNotes.checked = true; },
         [](RecordSwitches& f) { f.parts.setBox(f.c().noPartNotes, false); },
         [](RecordSwitches& f) { EXPECT_FALSE(f.c().recordChords.checked); }},
        {"All on clears the chord settings and appends",
         [](RecordSwitches& f) {
             f.c().noPartNotes.checked = f.c().noSplitTempo.checked = f.c().noChord.checked = true;
             f.c().recordChords.checked = true;
             f.c().allOn.checked = false;
             f.setLines({"a", "b", "c"});
             // Puts the current line at the top so that the move is visible. With three lines in
             // the table the expected 3 is one past the last index, which means what follows is
             // appended.
             f.editor.state.CurrentTableLine = 0;
         },
         [](RecordSwitches& f) { f.parts.setBox(f.c().allOn, true); },
         [](RecordSwitches& f) {
             EXPECT_FALSE(f.c().noPartNotes.checked);
             EXPECT_FALSE(f.c().recordChords.checked);
             EXPECT_FALSE(f.c().noSplitTempo.checked);
             EXPECT_FALSE(f.c().noChord.checked);
             EXPECT_EQ(f.editor.state.CurrentTableLine, 3);
         }},
        {"Record chords sets the chord recording up",
         [](RecordSwitches& f) { f.c().allOn.checked = f.c().noChord.checked = true; },
         [](RecordSwitches& f) { f.parts.setBox(f.c().recordChords, true); },
         [](RecordSwitches& f) {
             // Both boxes that exclude chords, "All on" and "No Chord", were ticked beforehand,
             // and the tick has to clear them. It also locks the MIDI sort and shows the three
             // chord controls, which unticking undoes.
             EXPECT_FALSE(f.c().allOn.checked);
             EXPECT_FALSE(f.c().partChange.checked);
             EXPECT_TRUE(f.c().noSplitTempo.checked);
             EXPECT_TRUE(f.c().noPartNotes.checked);
             EXPECT_FALSE(f.c().noChord.checked);
             EXPECT_FALSE(f.c().midiSortEnabled);
             EXPECT_TRUE(f.c().chordCheckVisible);
             EXPECT_TRUE(f.c().chordListVisible);
             EXPECT_TRUE(f.c().chordHelpVisible);
         }},
        {"unticking Record chords ends the chord layout and its wait",
         [](RecordSwitches& f) { f.parts.setBox(f.c().recordChords, true); },
         [](RecordSwitches& f) { f.parts.setBox(f.c().recordChords, false); },
         [](RecordSwitches& f) {
             // A chord recording may be waiting. Unticking has to raise this flag as well as
             // restore the layout, or the wait would go on without its box.
             EXPECT_TRUE(f.editor.state.CancelWait);
             EXPECT_TRUE(f.c().midiSortEnabled);
             EXPECT_FALSE(f.c().chordCheckVisible);
             EXPECT_FALSE(f.c().chordListVisible);
             EXPECT_FALSE(f.c().chordHelpVisible);
             EXPECT_EQ(f.c().tableHeight, 329);
         }},
        {"Record chords with 7 beats per bar is refused",
         [](RecordSwitches& f) { f.c().timeSignature.selectText(QStringLiteral("7/8")); f.c().allOn.checked = true; },
         [](RecordSwitches& f) { f.parts.setBox(f.c().recordChords, true); },
         [](RecordSwitches& f) {
             EXPECT_FALSE(f.c().recordChords.checked);
             // Still ticked, so the refusal comes before the cascade that would have cleared it.
             // The chord box itself goes back to unticked and one message is shown.
             EXPECT_TRUE(f.c().allOn.checked);
             EXPECT_FALSE(f.c().chordCheckVisible);
             EXPECT_EQ(f.view.messages, QStringList{QStringLiteral("17204")});
         }},
        {"Time marker stops the recording",
         [](RecordSwitches& f) {
             f.c().allOn.checked = true;
             f.record(true);
         },
         [](RecordSwitches& f) { f.parts.setBox(f.c().timeMarker, true); },
         [](RecordSwitches& f) {
             // The recording ends through the same switch as a manual stop: the box goes off
             // together with the monitoring state, and neither may be left on alone.
             EXPECT_FALSE(f.c().recordOn.checked);
             EXPECT_FALSE(f.parts.MonitorRecording());
             EXPECT_FALSE(f.c().allOn.checked);
             EXPECT_TRUE(f.c().noSplitTempo.checked);
             EXPECT_TRUE(f.c().noPartNotes.checked);
             EXPECT_TRUE(f.c().noChord.checked);
             EXPECT_FALSE(f.c().runScript.checked);
             EXPECT_EQ(f.view.messages, QStringList{QStringLiteral("17202")});
         }},
        {"unticking Time marker records everything again",
         [](RecordSwitches& f) { f.parts.setBox(f.c().timeMarker, true); },
         [](RecordSwitches& f) { f.parts.setBox(f.c().timeMarker, false); },
         [](RecordSwitches& f) {
             // The reverse of the tick: "All on" returns and the three "No" boxes, which Time
             // marker had ticked, are cleared again.
             EXPECT_TRUE(f.c().allOn.checked);
             EXPECT_FALSE(f.c().noSplitTempo.checked);
             EXPECT_FALSE(f.c().noPartNotes.checked);
             EXPECT_FALSE(f.c().noChord.checked);
         }},
        {"Part change is refused for a MIDI file",
         [](RecordSwitches& f) { f.editor.state.ScriptSourceMode = QLatin1Char('M'); },
         [](RecordSwitches& f) { f.parts.setBox(f.c().partChange, true); },
         [](RecordSwitches& f) {
             EXPECT_FALSE(f.c().partChange.checked);
             EXPECT_EQ(f.view.messages, QStringList{QStringLiteral("17220")});
             // Putting the refused box back must not run the normal untick, which asks a question
             // before it removes the part lines.
             EXPECT_TRUE(f.view.questions.isEmpty());
             EXPECT_TRUE(f.lines().isEmpty());
         }},
        {"Part change writes the part lines and unlocks the options",
         [](RecordSwitches& f) { f.c().recordChords.checked = true; f.parts.EnableRecordOptions(false); },
         [](RecordSwitches& f) { f.parts.setBox(f.c().partChange, true); },
         [](RecordSwitches& f) {
             EXPECT_FALSE(f.c().recordChords.checked);
             // The options were locked in the preparation, so being enabled here is the work of
             // the tick.
             EXPECT_TRUE(f.c().masterVolumeR1.enabled);
             EXPECT_TRUE(f.c().sustain.enabled);
             EXPECT_EQ(f.count(QStringLiteral(";SysEx Voice R1 On")), 1);
             // "Sustain" unticked: the release-time line of R1, R2 and R3.
             EXPECT_EQ(f.count(QStringLiteral(";CC Release Time (Sustain OFF)")), 3);
         }},
        {"Get Style shows the Set Style window",
         nullptr, [](RecordSwitches& f) {
             f.parts.setBox(f.c().getStyle, true);
             // The repeated tick is deliberate: it is no change, so the window is told to show
             // once, and the expected list has two entries for three calls.
             f.parts.setBox(f.c().getStyle, true);
             f.parts.setBox(f.c().getStyle, false);
         },
         [](RecordSwitches& f) { EXPECT_EQ(f.host.styleWindow, QList<bool>({true, false})); }},
        {"a part toggle rewrites its caption and its on/off line",
         [](RecordSwitches& f) { f.c().partChange.checked = true; },
         [](RecordSwitches& f) { f.parts.setBox(f.c().recordR3, false); },
         [](RecordSwitches& f) {
             EXPECT_EQ(f.c().recordR3Caption, QStringLiteral("R3 Ch 4 Off"));
             // The whole table is compared, so a toggle writes the line of its own part and no
             // others. In the data 02 is R3, and the last byte before F7 is 00 for off and 7F for
             // on.
             EXPECT_EQ(f.lines(), QStringList{QStringLiteral("10013: F0 43 73 01 50 08 02 00 00 F7\t\t\t;SysEx Voice R3 Off")});
         }},
        {"Harmony on rewrites the harmony line",
         [](RecordSwitches& f) { f.c().partChange.checked = true; },
         [](RecordSwitches& f) { f.parts.setBox(f.c().harmonyOn, true); },
         [](RecordSwitches& f) {
             EXPECT_EQ(f.lines(), QStringList{QStringLiteral("10015: F0 43 73 01 50 04 00 00 7F F7\t\t\t;SysEx Voice Harmony R1 On")});
         }},
    };
    // A fixture is abstract until TestBody exists, so this empty one allows a new object for each
    // case, with nothing carried over. The framework does not run SetUp or TearDown on an object
    // made by hand, so the cases can rely just on what the constructors prepare.
    struct Fresh : RecordSwitches {
        void TestBody() override {}
    };
    for (const CascadeCase& k : cases) {
        SCOPED_TRACE(k.what);
        Fresh f;
        // Calling an empty std::function throws, hence the check for the case that needs no
        // preparation.
        if (k.before)
            k.before(f);
        f.view.messages.clear();
        k.act(f);
        k.check(f);
    }
}

TEST_F(RecordSwitches, UntickingPartChangeAsksAndRemovesThePartLines)
{
    // Seven lines, of which "Yes" removes four: R1's volume, its switch line, the harmony line and
    // the release-time line. The reset, the note and the volume on B0 stay, so neither a reset nor
    // a control change as such is a reason for removal.
    const QStringList table = {
        "00000: F0 7E 7F 09 01 F7",
        "10507: B1 07 64\t;Part R1 Volume 100",
        "10511: F0 43 73 01 50 08 00 00 7F F7\t;SysEx Voice R1 On",
        "10515: F0 43 73 01 50 04 00 00 7F F7\t;SysEx Voice Harmony R1 On",
        "99993: B1 48 40\t;CC Release Time (Sustain  OFF)",
        "00020: 90 3C 64",
        "00021: B0 07 64", // the keyboard's own channel stays
    };
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        // Ticked directly, so the table stays exactly as set below and the untick is a real change
        // on both passes.
        c().partChange.checked = true;
        c().sustain.checked = true;
        c().harmonyOn.checked = true;
        setLines(table);
        view.questions.clear();
        view.answers = {yes};
        parts.setBox(c().partChange, false);
        EXPECT_EQ(view.questions, QStringList{QStringLiteral("17277")});
        // The answer decides about the table alone. The boxes are cleared and the options locked
        // after "No" as well.
        EXPECT_FALSE(c().harmonyOn.checked);
        EXPECT_FALSE(c().harmonyOn.enabled);
        EXPECT_FALSE(c().sustain.checked);
        EXPECT_FALSE(c().masterVolumeR1.enabled);
        if (yes)
            EXPECT_EQ(lines(), QStringList({"00000: F0 7E 7F 09 01 F7", "00020: 90 3C 64", "00021: B0 07 64"}));
        else
            EXPECT_EQ(lines(), table);
    }

    // While a load sets the parts nothing is asked.
    c().partChange.checked = true;
    // The same untick as above, which asked each time; this flag is the one thing that keeps it
    // quiet.
    editor.state.PartSettingsBusy = true;
    view.questions.clear();
    parts.setBox(c().partChange, false);
    EXPECT_TRUE(view.questions.isEmpty());
}

TEST_F(RecordSwitches, SustainRemovesOrAddsTheReleaseLinesAndSortsTheTable)
{
    c().partChange.checked = true;
    setLines({"00002: 90 3C 64", "00001: B2 48 40\t;CC Release Time (Sustain  OFF)"});
    parts.setBox(c().sustain, false); // no change: nothing happens
    EXPECT_EQ(lines().size(), 2);

    c().sustain.checked = false;
    // Removes the release line although its comment has two spaces before "OFF", while newly
    // written lines have one. Both spellings have to be recognised.
    parts.setBox(c().sustain, true);
    EXPECT_EQ(lines(), QStringList{QStringLiteral("00002: 90 3C 64")});

    parts.setBox(c().sustain, false);
    // One line for each of R1, R2 and R3, on channels 2 to 4. The high numbers 99993 to 99995 keep
    // them at the end when the table is sorted.
    EXPECT_EQ(lines(), QStringList({QStringLiteral("00002: 90 3C 64"),
                                    "99993: B1 48 40" + tabs(6) + ";CC Release Time (Sustain OFF)",
                                    "99994: B2 48 40" + tabs(6) + ";CC Release Time (Sustain OFF)",
                                    "99995: B3 48 40" + tabs(6) + ";CC Release Time (Sustain OFF)"}));
    EXPECT_TRUE(view.tableVisible);

    // A part without a channel gets no line with an invalid digit, and the
    // line of the channel it had is left alone.
    settings.setup.r3Channel = 0;
    parts.setBox(c().sustain, true);
    // Three lines were there. The tick removes those of R1 and R2, and B3 stays because no part
    // plays on that channel any more: 3 - 2 = 1.
    EXPECT_EQ(count(QStringLiteral("48 40")), 1);
    parts.setBox(c().sustain, false);
    // R1 and R2 get their lines back beside the B3 line left over, so 1 + 2 = 3. R3 adds none.
    EXPECT_EQ(count(QStringLiteral("48 40")), 3);
    // A status byte that lost its channel digit would look like this.
    EXPECT_EQ(count(QStringLiteral(": B 48")), 0);
}

// --- Apply

TEST_F(RecordSwitches, ApplyWritesTheResetLinesAndEveryPartLineInOrder)
{
    c().partChange.checked = true;
    c().octaveR2 = -1;
    parts.applyPartLines();
    const QString sw = tabs(3);
    // The order is the one of writing, not of the numbers: volume, switch and octave for R1, R2,
    // R3 and Left, then the harmony line. Apply does not sort, so 10521 stands before 10508.
    // Volume 100 is written as 64 hex, and octave -1 as 3F, which is 40 less one. In an empty
    // table the resets have two blanks after the colon.
    const QStringList expected = {
        "00001:  F0 7E 7F 09 01 F7 00\t\t\t\t;SysEx Gm Reset",
        "00002:  F0 43 10 4C 00 00 7E 00 F7 00\t\t\t;SysEx XG Reset",
        "10507: B1 07 64" + tabs(6) + ";Part R1 Volume 100",
        "10511: F0 43 73 01 50 08 00 00 7F F7" + sw + ";SysEx Voice R1 On",
        "10521: F0 43 73 01 50 08 00 03 40 F7" + sw + ";SysEx Octave=0 Part: R1",
        "10508: B2 07 64" + tabs(6) + ";Part R2 Volume 100",
        "10512: F0 43 73 01 50 08 01 00 7F F7" + sw + ";SysEx Voice R2 On",
        "10522: F0 43 73 01 50 08 01 03 3F F7" + sw + ";SysEx Octave=-1 Part: R2",
        "10509: B3 07 64" + tabs(6) + ";Part R3 Volume 100",
        "10513: F0 43 73 01 50 08 02 00 7F F7" + sw + ";SysEx Voice R3 On",
        "10523: F0 43 73 01 50 08 02 03 40 F7" + sw + ";SysEx Octave=0 Part: R3",
        "10510: B4 07 64" + tabs(6) + ";Part Left Volume 100",
        "10514: F0 43 73 01 50 08 03 00 7F F7" + sw + ";SysEx Voice Left On",
        "10520: F0 43 73 01 50 08 03 03 40 F7" + sw + ";SysEx Octave=0 Part: left",
        "10515: F0 43 73 01 50 04 00 00 00 F7" + sw + ";SysEx Voice Harmony R1 Off",
    };
    EXPECT_EQ(lines(), expected);

    // A second Apply rewrites every line in place and inserts no reset line.
    c().masterVolumeR1.value = 90;
    parts.applyPartLines();
    ASSERT_EQ(lines().size(), expected.size());
    // Index 2 is the place right after the two resets, where the line stood before. 90 is 5A hex.
    EXPECT_EQ(lines()[2], "10507: B1 07 5A" + tabs(6) + ";Part R1 Volume 90");
}

TEST_F(RecordSwitches, ApplyOnAFilledTableInsertsOnlyTheMissingResetLinesAfterTheHead)
{
    c().partChange.checked = true;
    setLines({"~ head", "00003: 90 3C 64"});
    parts.applyPartLines();
    EXPECT_EQ(lines()[0], QStringLiteral("~ head"));
    EXPECT_EQ(lines()[1], QStringLiteral("00001: F0 7E 7F 09 01 F7 00\t\t\t\t;SysEx Gm Reset"));
    EXPECT_EQ(lines()[2], QStringLiteral("00002: F0 43 10 4C 00 00 7E 00 F7 00\t\t\t;SysEx XG Reset"));
    EXPECT_EQ(lines()[3], QStringLiteral("00003: 90 3C 64"));

    // Both resets are present, though XG stands before GM. That is enough: nothing is inserted,
    // swapped or renumbered.
    setLines({"~ head", kXgLine, kGmLine});
    parts.EnsureResetLines();
    EXPECT_EQ(lines(), QStringList({"~ head", kXgLine, kGmLine}));
}

// A recording made before "Part change" was ticked: "Apply" puts the resets
// above every recorded line, GM first, under their own numbers (a line led by
// "-" would never be sent); the recorded lines keep their order, codes and
// comments, numbered on after the resets where they began below them.
TEST_F(RecordSwitches, ApplyAfterARecordingPutsTheResetsFirstAndLeavesTheRecordedLinesAsTheyWere)
{
    c().partChange.checked = false;
    record(true);
    recorder.RecordChannelMessage(0, 0xC1, 0x05, 0x00, {});
    recorder.RecordChannelMessage(0, 0x91, 0x3C, 0x64, {});
    // The SysEx call takes its number as text, so the current counter is converted first. The
    // channel messages above get theirs from the recorder.
    recorder.RecordSysExMessage(midi::SequenceNoText(editor.ScriptLineCounter),
                                QStringLiteral("F0 43 10 4C 02 01 00 01 00 F7"));
    record(false);
    QStringList recorded = lines();
    // The direct calls leave the current line where it was, so the table order is not the order of
    // recording. A plain text sort restores it because the numbers have five digits with leading
    // zeros.
    recorded.sort(); // as "Script sort" and a saved script keep them
    setLines(recorded);
    ASSERT_EQ(recorded.size(), 3);
    ASSERT_TRUE(recorded[0].startsWith(QLatin1String("00000: C1 05")));
    ASSERT_TRUE(recorded[1].startsWith(QLatin1String("00001: 91 3C 64")));

    c().partChange.checked = true;
    parts.applyPartLines();
    const QStringList after = lines();
    ASSERT_GE(after.size(), 5);
    EXPECT_EQ(after[0], QStringLiteral("00001: F0 7E 7F 09 01 F7 00\t\t\t\t;SysEx Gm Reset"));
    EXPECT_EQ(after[1], QStringLiteral("00002: F0 43 10 4C 00 00 7E 00 F7 00\t\t\t;SysEx XG Reset"));
    QStringList numberedOn = recorded;
    // Builds the expected numbers 00003, 00004 and 00005 behind the resets 00001 and 00002 and
    // keeps the rest of the line. The pattern "0000%1" holds for single digits, which three lines
    // do not exceed.
    for (int i = 0; i < numberedOn.size(); ++i)
        numberedOn[i].replace(0, 5, QStringLiteral("0000%1").arg(i + 3));
    EXPECT_EQ(after.mid(2, 3), numberedOn) << qPrintable(after.join('\n'));

    // A table whose numbers leave the resets their own: those numbers, at
    // the head, and a present GM reset gets the XG reset right after it.
    setLines({"00005: C1 05\t;Program Change:6", "00006: 91 3C 64"});
    parts.EnsureResetLines();
    // 5 and 6 are already above the numbers of the resets, so the recorded lines are not
    // renumbered.
    EXPECT_EQ(lines(), QStringList({"00001: F0 7E 7F 09 01 F7 00\t\t\t\t;SysEx Gm Reset",
                                    "00002: F0 43 10 4C 00 00 7E 00 F7 00\t\t\t;SysEx XG Reset",
                                    "00005: C1 05\t;Program Change:6", "00006: 91 3C 64"}));
    setLines({"~ head", kGmLine, "00005: C1 05"});
    parts.EnsureResetLines();
    // The GM reset present keeps its number 00000, and the added XG reset still gets 00002, not
    // the next free number.
    EXPECT_EQ(lines(), QStringList({"~ head", kGmLine, "00002: F0 43 10 4C 00 00 7E 00 F7 00\t\t\t;SysEx XG Reset",
                                    "00005: C1 05"}));
}

// The musician's road: a recording made before "Part change" was ticked,
// numbered from 00000; ticking "Part change" applies and sorts the table, and
// "Apply" follows. The resets stand above every recorded line in the table's
// order and in its sorted order, and every recorded line keeps its code and
// comment in its order.
TEST_F(RecordSwitches, TickingPartChangeAndApplyAfterARecordingKeepTheResetsAboveItWhenSorted)
{
    // The numbers may change when the resets go in, so lines are compared from behind the first
    // colon. A line without a colon is returned whole, since indexOf gives -1.
    const auto codeAndComment = [](const QString& line) { return line.mid(line.indexOf(QLatin1Char(':')) + 1); };
    c().partChange.checked = false;
    setLines({});
    record(true);
    play(0x90, 0x3C, 0x64);
    play(0x80, 0x3C, 0x00);
    play(0xB0, 0x07, 0x50);
    play(0xC0, 0x05, 0x00);
    play(0x90, 0x3E, 0x64);
    record(false);
    // Picks the five played messages by number 0 to 4 and by a status of 8, 9, B or C on channel
    // 1. Lines that the start of the recording may add by itself stay out of the comparison.
    const QStringList recorded = lines().filter(QRegularExpression(QStringLiteral("^0000[0-4]: [89BC]0 ")));
    ASSERT_EQ(recorded.size(), 5) << qPrintable(lines().join('\n'));
    ASSERT_TRUE(recorded[0].startsWith(QLatin1String("00000: 90 3C 64"))) << qPrintable(lines().join(QLatin1Char('\n')));

    parts.setBox(c().partChange, true); // applies and sorts the table
    // The tick has applied the part lines once, so this second round also shows that resets
    // already in place are not added or moved again.
    parts.applyPartLines();             // "Apply"
    for (const bool sorted : {false, true}) {
        SCOPED_TRACE(sorted ? "sorted again" : "as applied");
        // The first pass checks the table as Apply left it; sorting must then give the same head.
        // It would not if a recorded line still had a number below those of the resets.
        if (sorted)
            editor.sortTable();
        const QStringList after = lines();
        ASSERT_GE(after.size(), 7) << qPrintable(after.join('\n'));
        EXPECT_EQ(after[0], QStringLiteral("00001: F0 7E 7F 09 01 F7 00\t\t\t\t;SysEx Gm Reset"));
        EXPECT_EQ(after[1], QStringLiteral("00002: F0 43 10 4C 00 00 7E 00 F7 00\t\t\t;SysEx XG Reset"));
        QStringList kept;
        for (const QString& line : after.mid(2, 5))
            kept << codeAndComment(line);
        QStringList expected;
        for (const QString& line : recorded)
            expected << codeAndComment(line);
        EXPECT_EQ(kept, expected) << qPrintable(after.join('\n'));
    }
}

// "Part change" ticked in the open window puts R1's volume line (100) into
// the table above whatever is recorded after it. The keyboard's volume on
// R1's channel, 0x50, is R1's once the recording stops, and the part lines
// written after it, by the quiet tick and by "Apply", carry it; a volume on a
// channel no part plays on, and a recording without one, leave the part's as
// it was.
TEST_F(RecordSwitches, AVolumeRecordedOnAPartsChannelBecomesThatPartsVolume)
{
    struct Case {
        const char* what;
        // Sent as the status byte, so 0xB1 is a volume on R1's channel 2 and 0xB0 one on channel
        // 1, which belongs to no part.
        quint8 volumeStatus; // 0: no volume recorded
        int expected;
        const char* kept;
    };
    const Case cases[] = {
        {"R1's channel", 0xB1, 0x50, "B1 07 50"},
        {"the keyboard's channel", 0xB0, 100, "B1 07 64"},
        {"no volume", 0, 100, "B1 07 64"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        setLines({});
        c().masterVolumeR1.value = 100;
        // From the second case on the box is still ticked, so it has to go off first for the next
        // tick to count as a change and write the part lines. The table is empty then, so the
        // answer to the question does not matter.
        parts.setBox(c().partChange, false);
        parts.setBox(c().partChange, true);
        ASSERT_EQ(count(QStringLiteral("B1 07 64")), 1) << qPrintable(lines().join('\n'));
        record(true);
        play(0xC1, 0x07, 0x00);
        if (k.volumeStatus)
            play(k.volumeStatus, 0x07, 0x50);
        play(0x91, 0x3C, 0x64);
        play(0x81, 0x3C, 0x40);
        record(false);
        // 0x50 is 80. If the stop did not read it back, the control would still say 100 and the
        // next Apply would overwrite the recorded volume.
        EXPECT_EQ(c().masterVolumeR1.value, k.expected);

        parts.ApplyPartSettings(); // the quiet tick after the recording
        // After the recording the table can hold both R1's line with 64 and the played one with
        // 50. Equal lists mean no volume of another value is left on that channel. Two empty lists
        // would be equal too, hence the count of 1 that follows.
        EXPECT_EQ(lines().filter(QRegularExpression(QStringLiteral(": B1 07 "))),
                  lines().filter(QLatin1String(k.kept)))
            << qPrintable(lines().join('\n'));
        EXPECT_EQ(count(QLatin1String(k.kept)), 1) << qPrintable(lines().join('\n'));
        parts.applyPartLines(); // "Apply"
        EXPECT_EQ(count(QLatin1String(k.kept)), 1) << qPrintable(lines().join('\n'));
        record(true);
        record(false);
        EXPECT_EQ(c().masterVolumeR1.value, k.expected) << "a recording without a volume keeps the part's";
    }
}

TEST_F(RecordSwitches, ApplyDoesNothingWhileRecordingChordsOrWithoutPartChange)
{
    const QStringList table = {"00003: 90 3C 64"};
    for (const auto& [chords, partChange] : {std::pair{true, true}, std::pair{false, false}}) {
        setLines(table);
        // Set directly, because ticking "Record chords" through setBox would untick "Part change"
        // and the first pair could not be made. That pair shows that chord recording alone is
        // enough to block Apply.
        c().recordChords.checked = chords;
        c().partChange.checked = partChange;
        parts.applyPartLines();
        EXPECT_EQ(lines(), table);
    }
}

// --- Crash

class CrashTest : public RecordSwitches {
public:
    // The order matters: the device has to exist before it is selected, and the selection is
    // complete before the editor gets it. The editor receives a bare pointer, and the selection
    // stays owned by this fixture.
    CrashTest()
    {
        backend.addDevice(midi::MidiDirection::Output, QStringLiteral("Keyboard"));
        selection = std::make_unique<midi::MidiPortSelection>(ports);
        selection->setReadinessProvider([] { return midi::MidiReadinessInputs{true, false, false}; });
        selection->checkOutputDevice(0, true);
        editor.setPorts(selection.get());
        settings.setup.fnrChannel = 1;
        // Channels are counted from 1 here and from 0 in the status byte, so 6 gives 85 and 95,
        // and the 1 above gives 80.
        settings.setup.chordChannel = 6;
    }
    // The messages sent to device 0 in their order, as capital hex without blanks, so a three-byte
    // message has six digits.
    QStringList sent() const
    {
        QStringList hex;
        for (const QByteArray& bytes : backend.sent(0))
            hex << QString::fromLatin1(bytes.toHex().toUpper());
        return hex;
    }

    // Declared in the order of use: the ports refer to the backend and the selection to the ports.
    // Members are destroyed in reverse, so nothing outlives what it refers to.
    midi::MidiLoopbackBackend backend;
    midi::MidiPorts ports{backend};
    std::unique_ptr<midi::MidiPortSelection> selection;
};

TEST_F(CrashTest, SendsNoteOffsForEveryPartChannelAndResetsEveryChannel)
{
    setLines({"00003: 90 3C 64"});
    parts.crash();
    const QStringList messages = sent();
    // Seven messages for each of the 128 notes and two for each of the 16 channels: 896 + 32 =
    // 928.
    ASSERT_EQ(messages.size(), 7 * 128 + 2 * 16);
    // Note 0: R1, R2, R3, Left, Key/FNR, Chord off, then the chord's note-on with 0.
    EXPECT_EQ(messages.mid(0, 7), QStringList({"810000", "820000", "830000", "840000", "800000", "850000", "950000"}));
    // The messages run note by note, seven at a time, so index 420 is the first one for note 60,
    // which is 3C hex, on R1's channel.
    EXPECT_EQ(messages[60 * 7], QStringLiteral("813C00"));
    EXPECT_EQ(messages[127 * 7 + 6], QStringLiteral("957F00"));
    // The channel messages start at index 896. Controller 7B is "all notes off" and 79 "reset all
    // controllers", sent in this order for one channel before the next.
    EXPECT_EQ(messages.mid(7 * 128, 4), QStringList({"B07B00", "B07900", "B17B00", "B17900"}));
    EXPECT_EQ(messages.last(), QStringLiteral("BF7900"));
    EXPECT_EQ(lines(), QStringList{QStringLiteral("00003: 90 3C 64")});
}

TEST_F(CrashTest, APartWithoutAChannelGetsNoNoteOffs)
{
    settings.setup.r2Channel = 0;
    settings.setup.chordChannel = 0;
    parts.crash();
    const QStringList messages = sent();
    // R2 takes away one message per note and the chord channel two, its note-off and its note-on,
    // so 7 - 3 = 4 are left. The 32 channel messages do not depend on the parts.
    EXPECT_EQ(messages.size(), 4 * 128 + 2 * 16);
    EXPECT_EQ(messages.mid(0, 4), QStringList({"810000", "830000", "840000", "800000"}));
    // The chord channel is the one that gets a note-on, so without it no status starting with 9
    // may appear.
    EXPECT_TRUE(messages.filter(QRegularExpression(QStringLiteral("^9"))).isEmpty());
}

// --- The keypad fields

TEST_F(RecordSwitches, ClickingASpinEditHandsItToTheKeypad)
{
    c().octaveR2 = -1;
    c().masterVolumeLeft.value = 77;
    c().voiceVolumeLeft = 12;
    c().sectionTabsVisible = true;
    // Field number and the text the keypad should start with. The first three values are set
    // above; 100 and 0 are what the fixture starts with. The fields come from master volumes,
    // voice volumes and octaves, and the minus sign has to survive.
    const std::pair<int, const char*> cases[] = {{9, "-1"}, {4, "77"}, {14, "12"}, {1, "100"}, {7, "0"}};
    for (const auto& [field, text] : cases) {
        parts.partFieldClicked(field);
        EXPECT_EQ(editor.state.ActiveEditField, field);
        EXPECT_EQ(editor.state.KeypadInput, QLatin1String(text));
        EXPECT_TRUE(c().hexKeypadVisible);
        EXPECT_FALSE(c().sectionTabsVisible);
    }
    parts.partFieldClicked(5); // no record-setting field
    // 7 is the last field of the loop, so the unknown number 5 is ignored instead of replacing the
    // active field or clearing it.
    EXPECT_EQ(editor.state.ActiveEditField, 7);
}

} // namespace
} // namespace brenkolt::capture::test

