// The channel-message recorder: descriptions, line kinds and run suppression,
// where lines go, the chord list, the limit, the part filters and the log.

#include "recorder_fixture.h"

#include "capture/channel_descriptions.h"
#include "tests/support/qt_print.h"

#include <QDir>
#include <QFile>

namespace brenkolt::capture::test {
namespace {

using ChannelRecorder = RecorderFixture;

// One message as RecordChannelMessage takes it, with the complete line it must leave. The text is
// what follows the data bytes, already as hex with a leading blank, and an empty line means that
// nothing may be written.
struct ChannelCase {
    quint8 status, data1, data2;
    const char* text;
    QString line; // the whole line with the counter at 12
};

TEST_F(ChannelRecorder, WritesEachMessageKindWithItsFieldsTabsAndDescription)
{
    const QString n = QStringLiteral("00012: ");
    // Note names count octaves from -2: 3C is 60, 60 / 12 - 2 = 3, hence C3, and note 0 is C-2.
    // Programs are shown counted from 1, so data byte 05 reads 6. Controller 40 reads ON at 7F and
    // still OFF at 7E, while controller 41 is already ON at 40.
    const ChannelCase cases[] = {
        {0x90, 0x3C, 0x64, "", n + "90 3C 64" + tabs(4) + ";Note C3 ON"},
        {0x90, 0x3C, 0x00, "", n + "90 3C 00" + tabs(4) + ";Note C3 Volume=0"},
        {0x81, 0x00, 0x40, "", n + "81 00 40" + tabs(4) + ";Note C-2 OFF"},
        {0xB0, 0x07, 0x64, "", n + "B0 07 64" + tabs(4) + ";CC Volume 100"},
        {0xB0, 0x10, 0x00, "", n + "B0 10 00" + tabs(5) + ";Controller Nummer Change"},
        {0xB0, 0x00, 0x08, "", n + "B0 00 08" + tabs(4) + ";CC Bank select MSB:8"},
        {0xB0, 0x40, 0x7F, "", n + "B0 40 7F" + tabs(4) + ";CC Sustaine Damper ON"},
        {0xB0, 0x40, 0x7E, "", n + "B0 40 7E" + tabs(4) + ";CC Sustaine Damper OFF"},
        {0xB0, 0x41, 0x40, "", n + "B0 41 40" + tabs(4) + ";CC Portamento ON) "},
        {0xB0, 0x48, 0x3F, "", n + "B0 48 3F" + tabs(4) + ";CC Sustain  OFF"},
        {0xB0, 0x0B, 0x10, "", n + "B0 0B 10" + tabs(4) + QStringLiteral(";CC Éxpression Controller")},
        {0xC0, 0x05, 0x00, "", n + "C0 05" + tabs(4) + ";Program Change:6"},
        {0xA0, 0x3C, 0x10, "", n + "A0 3C 10" + tabs(3)
             + QStringLiteral("; Aftertouch X = Kanal  YY = Note  ZZ = Druckänderung auf die Taste")},
        {0xA1, 0x3C, 0x10, "", n + "A1 3C 10" + tabs(4) + ";Polyphonic Aftertouch"},
        {0xD3, 0x20, 0x00, "", n + "D3 20" + tabs(4) + ";Monophonic Aftertouch"},
        {0xE0, 0x00, 0x40, "", n + "E0 00 40" + tabs(4) + ";Pitch Bend Change"},
        {0xF8, 0x00, 0x00, "", n + "F8 " + tabs(3) + "; Time Clock"},
        {0xFA, 0x00, 0x00, "", n + "FA " + tabs(3) + "; Start"},
        {0xFB, 0x00, 0x00, "", n + "FB " + tabs(3) + "; Continue"},
        {0xFC, 0x00, 0x00, "", n + "FC " + tabs(3) + "; Stop"},
        {0xFE, 0x00, 0x00, "", n + "FE " + tabs(3) + "; Active Sensing"},
        {0xF2, 0x01, 0x02, "", QString()}, // song position: no line kind
        {0xF1, 0x21, 0x00, "", n + "F1 21" + tabs(3)},
        {0xFF, 0x51, 0x03, " 07 A1 20", n + "FF 51 03 07 A1 20" + tabs(3) + ";Tempo X  Byte FF 51 XX"},
        {0xFF, 0x2F, 0x00, "", n + "FF 2F" + tabs(3) + ";End of Track"},
        {0xFF, 0x00, 0x00, "", QString()},
        {0xFF, 0x00, 0x00, " 01", n + "FF 00 00 01" + tabs(3) + ";Sequence Number"},
        {0xFF, 0x0A, 0x01, "", n + "FF 0A" + tabs(3) + ";Unknown"},
        {0xC2, 0x00, 0x00, " 11", n + "C2 00 00 11" + tabs(4) + ";Program Change:1"},
    };
    for (const ChannelCase& c : cases) {
        editor.scriptTable.clear();
        editor.ScriptLineCounter = 12;
        // Cleared so that no row is judged as the continuation of the row before it; several
        // neighbouring rows share their status.
        recorder.LastRecordedStatus = 0;
        recorder.RecordChannelMessage(0, c.status, c.data1, c.data2, QString::fromLatin1(c.text));
        SCOPED_TRACE(QString::number(c.status, 16).toStdString());
        // A message that gives no line must not use up a number either, or the numbering would
        // show a gap.
        if (c.line.isEmpty()) {
            EXPECT_TRUE(lines().isEmpty());
            EXPECT_EQ(editor.ScriptLineCounter, 12);
        } else {
            EXPECT_EQ(lines(), QStringList{c.line});
            EXPECT_EQ(editor.ScriptLineCounter, 13);
        }
        // The status is remembered even when no line was written, as for F2, because the next
        // message is compared with it.
        EXPECT_EQ(recorder.LastRecordedStatus, c.status);
        EXPECT_EQ(recorder.RecordLineKind, 0);
    }
}

// Calls the text functions directly, for values that the recorder's table above leaves out: the
// other side of the switching points, and numbers without a name of their own.
TEST(ChannelDescriptions, ControllerAndMetaTablesCoverTheirThresholds)
{
    // The switching point lies between 3F and 40: this is the last OFF value, and the recorder's
    // table has 40 as ON. Controller 72 below is the reverse pair, 3F there and 40 here.
    EXPECT_EQ(ControllerText(65, 0x3F), QStringLiteral(";CC Portamento OFF"));
    EXPECT_EQ(ControllerText(72, 0x40), QStringLiteral(";CC Release Time (Sustain  ON)"));
    EXPECT_EQ(ControllerText(32, 3), QStringLiteral(";CC Bank select LSB:3"));
    EXPECT_EQ(ControllerText(123, 0), QStringLiteral(";CC All Notes Off"));
    // The text for an unnamed controller brings its own tab in front, which is why the line for B0
    // 10 00 has five tabs and the named ones have four.
    EXPECT_EQ(ControllerText(122, 0), QStringLiteral("\t;Controller Nummer Change"));
    EXPECT_EQ(MetaText(0x58), QStringLiteral(";Time Signature X Byte FF 58 XX nn dd cc bb"));
    EXPECT_EQ(MetaText(0x7F), QStringLiteral(";Data Sequencer Meta-Event FF 7F len 4xID "));
    EXPECT_EQ(MetaText(0x08), QStringLiteral(";Unknown"));
    EXPECT_EQ(ChannelMessageDescription(0xF4, 0, 0), QString());
}

// A message without data is dropped when its status equals LastRecordedStatus, so the test
// alternates FE and F8 to show when a run starts anew.
TEST_F(ChannelRecorder, RunsOfDataLessMessagesGiveOneLineUntilAnotherStatusComes)
{
    for (int i = 0; i < 3; ++i)
        recorder.RecordChannelMessage(0, 0xFE, 0, 0, {});
    recorder.RecordChannelMessage(0, 0xF8, 0, 0, {});
    recorder.RecordChannelMessage(0, 0xF8, 0, 0, {});
    recorder.RecordChannelMessage(0, 0xFE, 0, 0, {});
    // Six calls leave three lines: the first FE, the first F8, and the FE after it, which is new
    // again because F8 came between. The numbers run on without gaps since dropped repeats take
    // none.
    ASSERT_EQ(lines().size(), 3);
    EXPECT_TRUE(lines()[0].startsWith(QStringLiteral("00012: FE ")));
    EXPECT_TRUE(lines()[1].startsWith(QStringLiteral("00013: F8 ")));
    EXPECT_TRUE(lines()[2].startsWith(QStringLiteral("00014: FE ")));

    // A status below 80 writes nothing but ends a run.
    recorder.RecordChannelMessage(0, 0x30, 0, 0, {});
    // Remembering 30 is what lets the next FE through, although the last line in the table is also
    // an FE.
    EXPECT_EQ(recorder.LastRecordedStatus, 0x30);
    recorder.RecordChannelMessage(0, 0xFE, 0, 0, {});
    EXPECT_EQ(lines().size(), 4);

    // The run holds across calls however far apart, and only for data-less repeats.
    recorder.RecordChannelMessage(0, 0x90, 0x3C, 0x40, {});
    // The same note twice gives two lines, so four become six; dropping such repeats would lose
    // played notes.
    recorder.RecordChannelMessage(0, 0x90, 0x3C, 0x40, {});
    EXPECT_EQ(lines().size(), 6);
}

TEST_F(ChannelRecorder, DataLinesGoAfterTheCurrentLineAndRealTimeToTheEnd)
{
    editor.scriptTable.setLines({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    // The recorder inserts below this index and does not move it; the keyboard input does that
    // after each call. As it stays 0 here, the second data line lands above the first.
    editor.state.CurrentTableLine = 0;
    recorder.RecordChannelMessage(0, 0xB0, 0x07, 0x64, {});
    recorder.RecordChannelMessage(0, 0xC0, 0x05, 0x00, {});
    recorder.RecordChannelMessage(0, 0xFA, 0, 0, {});
    // Numbers follow the order of recording and not the place in the table: 00013 stands above
    // 00012. FA ignores the current line and goes behind "c".
    EXPECT_EQ(lines(), (QStringList{QStringLiteral("a"), QStringLiteral("00013: C0 05\t\t\t\t;Program Change:6"),
                                    QStringLiteral("00012: B0 07 64\t\t\t\t;CC Volume 100"), QStringLiteral("b"),
                                    QStringLiteral("c"), QStringLiteral("00014: FA \t\t\t; Start")}));

    // A current line at the end of the table ("All on") appends, as does none on an empty table.
    editor.state.CurrentTableLine = editor.scriptTable.lineCount();
    recorder.RecordChannelMessage(0, 0xB0, 0x01, 0x10, {});
    EXPECT_TRUE(lines().last().startsWith(QStringLiteral("00015: B0 01 10")));
    editor.scriptTable.clear();
    editor.state.CurrentTableLine = script::kNoLine;
    recorder.RecordChannelMessage(0, 0xB0, 0x01, 0x11, {});
    EXPECT_EQ(lines().size(), 1);
}

// The chord list takes messages by other rules than the table: no run is suppressed, and a message
// without data still shows both zero bytes.
TEST_F(ChannelRecorder, RecordChordsSendsEveryMessageToTheChordListWithThreeFields)
{
    editor.controls.recordChords.checked = true;
    recorder.RecordChannelMessage(0, 0x92, 0x30, 0x50, {});
    recorder.RecordChannelMessage(0, 0xFE, 0, 0, {});
    recorder.RecordChannelMessage(0, 0xFE, 0, 0, {}); // kind 0, still listed
    EXPECT_TRUE(lines().isEmpty());
    // Here the counter is raised before the line is written, so a counter of 12 gives 00013 first.
    // In the table the line gets 12 and the counter moves afterwards.
    EXPECT_EQ(editor.chordList.lines(),
              (QStringList{QStringLiteral("00013: 92 30 50\t\t\t\t;Note C2 ON"),
                           QStringLiteral("00014: FE 00 00\t\t\t; Active Sensing"),
                           QStringLiteral("00015: FE 00 00\t\t\t; Active Sensing")}));
    // The counter therefore ends on the last number used, and not one past it.
    EXPECT_EQ(editor.ScriptLineCounter, 15);
}

// The file analysis feeds the recorder with recording off: past the limit
// it stops without a word. The limit counts the table's lines, whatever the
// last line's number.
TEST_F(ChannelRecorder, StopsSilentlyOnceTheTablePassesTheLimit)
{
    // Filled to exactly the limit. The check lets a message through at this count, so one more
    // line fits and only the next is refused: the table can end at limit plus one.
    for (int k = 0; k < kChannelLineLimit; ++k)
        editor.scriptTable.append(QStringLiteral("00000: B0 07 64"));
    // A counter far below the line count shows that the numbering plays no part in the check.
    editor.ScriptLineCounter = 20;
    recorder.RecordChannelMessage(0, 0xB0, 0x07, 0x64, {});
    EXPECT_EQ(lines().size(), kChannelLineLimit + 1);
    EXPECT_EQ(editor.ScriptLineCounter, 21);
    recorder.RecordChannelMessage(0, 0xB0, 0x07, 0x65, {});
    EXPECT_EQ(lines().size(), kChannelLineLimit + 1);
    EXPECT_TRUE(view.messages.isEmpty());

    // A short table whose numbering went far past the limit still records.
    editor.scriptTable.clear();
    editor.scriptTable.append(QStringLiteral("09020: F0 43 10 4C 08 00 00 00 F7"));
    editor.ScriptLineCounter = 9021;
    recorder.RecordChannelMessage(0, 0x90, 0x3C, 0x64, {});
    EXPECT_EQ(lines().size(), 2);
    EXPECT_TRUE(view.messages.isEmpty());
}

// A recording that reaches the limit is switched off and says so once: the
// clock and active sensing that follow must not bring the alert again.
TEST_F(ChannelRecorder, ARecordingThatReachesTheLimitIsSwitchedOffOnceWithTheAlert)
{
    editor.controls.recordOn.checked = true;
    for (int k = 0; k < kChannelLineLimit; ++k)
        editor.scriptTable.append(QStringLiteral("00000: B0 07 64"));
    // This message still fits and takes the table one past the limit, so it must not raise the
    // alert yet.
    recorder.RecordChannelMessage(0, 0xB0, 0x07, 0x64, {});
    EXPECT_TRUE(view.messages.isEmpty());
    // The B0 is the first message refused: it raises the alert and switches recording off. Both FE
    // then find recording off and are dropped without a word.
    for (quint8 status : {0xB0, 0xFE, 0xFE})
        recorder.RecordChannelMessage(0, status, 0x07, 0x65, {});
    EXPECT_EQ(lines().size(), kChannelLineLimit + 1);
    EXPECT_FALSE(editor.controls.recordOn.checked);
    // The switch has to be reported to the record settings too, once, and not just cleared in the
    // controls.
    EXPECT_EQ(record.recordOnChanges, 1);
    EXPECT_EQ(view.messages, QStringList{QStringLiteral("7701")});
}

TEST_F(ChannelRecorder, BlockedPartsKeepTheirControlMessagesOutAndNotesOnlyWithNoPartNotes)
{
    // Channels count from 1 and the low digit of a status from 0, so channel 2 is the digit 1 in
    // the statuses below.
    blockPart(PartR1); // channel 2
    // The first two are notes on the blocked channel, which a toggle alone does not stop. The
    // others are control messages on channels 1 and 3, whose toggles are down.
    const quint8 kept[] = {0x91, 0x81, 0xB0, 0xB2, 0xC2};
    const quint8 filtered[] = {0xA1, 0xB1, 0xC1, 0xD1, 0xE1};
    for (quint8 s : filtered)
        recorder.RecordChannelMessage(0, s, 0x01, 0x02, {});
    EXPECT_TRUE(lines().isEmpty());
    for (quint8 s : kept)
        recorder.RecordChannelMessage(0, s, 0x01, 0x02, {});
    EXPECT_EQ(lines().size(), 5);

    editor.scriptTable.clear();
    // Now the blocked part's notes stay out as well, while 92 on channel 3 is still written
    // because its toggle is down.
    editor.controls.noPartNotes.checked = true;
    recorder.RecordChannelMessage(0, 0x91, 0x3C, 0x40, {});
    recorder.RecordChannelMessage(0, 0x81, 0x3C, 0x40, {});
    EXPECT_TRUE(lines().isEmpty());
    recorder.RecordChannelMessage(0, 0x92, 0x3C, 0x40, {});
    EXPECT_EQ(lines().size(), 1);

    // With "No Chord " too no note is written at all, but its status counts for runs.
    editor.controls.noChord.checked = true;
    recorder.RecordChannelMessage(0, 0x93, 0x3C, 0x40, {});
    EXPECT_EQ(lines().size(), 1);
    EXPECT_EQ(recorder.LastRecordedStatus, 0x93);
}

// Channel 0 means that the part has none. Its toggle is up and its notes are barred, and still no
// message may be lost.
TEST_F(ChannelRecorder, APartWithoutAChannelFiltersNothing)
{
    settings.setup.r2Channel = 0;
    blockPart(PartR2);
    editor.controls.noPartNotes.checked = true;
    // Channel 0 less one is -1, whose low four bits are F, so a filter that missed the zero could
    // hit channel 16. Hence each kind of message is tried with the digit F.
    for (quint8 s : {0x9F, 0x8F, 0xAF, 0xBF, 0xCF, 0xDF, 0xEF})
        recorder.RecordChannelMessage(0, s, 0x01, 0x02, {});
    EXPECT_EQ(lines().size(), 7);
}

TEST_F(ChannelRecorder, TheImportLogGetsEveryMessageAndAnUnopenableLogIsSkipped)
{
    editor.controls.importLog.checked = true;
    blockPart(PartR1);
    // The log is written ahead of the part filter, so it can hold messages that the table lacks.
    recorder.RecordChannelMessage(0, 0xB1, 0x07, 0x64, {}); // filtered, still logged
    recorder.RecordChannelMessage(0, 0xFF, 0x51, 0x03, QStringLiteral(" 07 A1 20"));
    recorder.RecordSysExMessage(QStringLiteral("00013"), QStringLiteral("F0 7E 7F 09 01 F7"));
    // A blank follows the data bytes even when no text comes, hence the one before the first line
    // end. The tempo text brings its own blank, which makes two. A SysEx is logged without its
    // line number.
    EXPECT_EQ(home.read(QStringLiteral("MidiImportLog.txt")),
              QByteArray("B1 07 64 \r\nFF 51 03  07 A1 20\r\nF0 7E 7F 09 01 F7\r\n"));

    // The file must go first, since a folder cannot be made under a name that a file still holds.
    QFile::remove(recorder.importLogPath());
    QDir().mkpath(recorder.importLogPath()); // a folder where the log should go
    recorder.RecordChannelMessage(0, 0xB0, 0x07, 0x64, {});
    // The tempo, the SysEx and this last message: a log that cannot be opened must not cost the
    // line. The filtered B1 is not among them.
    EXPECT_EQ(lines().size(), 3);
}

} // namespace
} // namespace brenkolt::capture::test
