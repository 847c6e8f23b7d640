// Writing the part-setting lines: the exact text of every line kind, where a
// rewritten line takes its number from, the gathering after a recording,
// and switching the DSP lines.

#include "part_settings_fixture.h"

#include "tests/support/qt_print.h"

#include <functional>

namespace brenkolt::capture::test {
namespace {

using PartLines = PartSettingsFixture;

// One row: write sets the control and calls the matching update method, and line is the single
// line the table must then hold.
struct LineCase {
    const char* what;
    std::function<void(PartSettingsFixture&)> write;
    QString line;
};

TEST_F(PartLines, EveryLineKindOfEveryPartIsAppendedUnderItsNumber)
{
    // Parts count from 1 in the order R1, R2, R3, Left, so the pointer arrays in these helpers are
    // indexed with part - 1.
    const auto volume = [](int part, int value) {
        return [part, value](PartSettingsFixture& f) {
            script::NumberState* volumes[] = {&f.c().masterVolumeR1, &f.c().masterVolumeR2, &f.c().masterVolumeR3,
                                              &f.c().masterVolumeLeft};
            volumes[part - 1]->value = value;
            // The number handed over is the one for an appended line: 10507 for R1 up to 10510 for
            // Left.
            f.parts.UpdatePartVolumeLine(part, QString::number(10506 + part));
        };
    };
    const auto onOff = [](int part, bool on) {
        return [part, on](PartSettingsFixture& f) {
            // For switch lines there is a fifth part, harmony, which has neither a volume nor an
            // octave line here.
            script::CheckState* toggles[] = {&f.c().recordR1, &f.c().recordR2, &f.c().recordR3, &f.c().recordLeft,
                                             &f.c().harmonyOn};
            toggles[part - 1]->checked = on;
            f.parts.UpdatePartSwitchLine(part, QString::number(10510 + part));
        };
    };
    // The octave numbers cannot be computed as 10519 + part, because Left has the first one: 10520
    // is Left, and 10521 to 10523 are R1 to R3. Each row therefore names its number.
    const auto octave = [](int part, int value, const char* number) {
        return [part, value, number](PartSettingsFixture& f) {
            int* octaves[] = {&f.c().octaveR1, &f.c().octaveR2, &f.c().octaveR3, &f.c().octaveLeft};
            *octaves[part - 1] = value;
            f.parts.UpdatePartOctaveLine(part, QLatin1String(number));
        };
    };
    const QString sw = tabs(3);
    // A volume line is a CC 7 message whose status digit is the part's channel minus 1, followed
    // by the value in hex: 100 becomes 64. A value of 300 is limited to 127, in the byte and in
    // the comment alike. In SysEx lines the parts are 00 to 03, on is 7F and off is 00. An octave
    // is stored as 40 hex plus the octave, so +1 gives 41 and -2 gives 3E.
    const LineCase cases[] = {
        {"R1 volume", volume(1, 100), "10507: B1 07 64" + tabs(6) + ";Part R1 Volume 100"},
        {"R2 volume", volume(2, 0), "10508: B2 07 00" + tabs(6) + ";Part R2 Volume 0"},
        {"R3 volume", volume(3, 127), "10509: B3 07 7F" + tabs(6) + ";Part R3 Volume 127"},
        {"Left volume", volume(4, 5), "10510: B4 07 05" + tabs(6) + ";Part Left Volume 5"},
        {"volume above the range", volume(1, 300), "10507: B1 07 7F" + tabs(6) + ";Part R1 Volume 127"},
        {"R1 on", onOff(1, true), "10511: F0 43 73 01 50 08 00 00 7F F7" + sw + ";SysEx Voice R1 On"},
        {"R1 off", onOff(1, false), "10511: F0 43 73 01 50 08 00 00 00 F7" + sw + ";SysEx Voice R1 Off"},
        {"R2 on", onOff(2, true), "10512: F0 43 73 01 50 08 01 00 7F F7" + sw + ";SysEx Voice R2 On"},
        {"R3 off", onOff(3, false), "10513: F0 43 73 01 50 08 02 00 00 F7" + sw + ";SysEx Voice R3 Off"},
        {"Left on", onOff(4, true), "10514: F0 43 73 01 50 08 03 00 7F F7" + sw + ";SysEx Voice Left On"},
        {"harmony on", onOff(5, true), "10515: F0 43 73 01 50 04 00 00 7F F7" + sw + ";SysEx Voice Harmony R1 On"},
        {"harmony off", onOff(5, false), "10515: F0 43 73 01 50 04 00 00 00 F7" + sw + ";SysEx Voice Harmony R1 Off"},
        {"R1 octave +1", octave(1, 1, "10521"), "10521: F0 43 73 01 50 08 00 03 41 F7" + sw + ";SysEx Octave=1 Part: R1"},
        {"R2 octave -2", octave(2, -2, "10522"), "10522: F0 43 73 01 50 08 01 03 3E F7" + sw + ";SysEx Octave=-2 Part: R2"},
        {"R3 octave +2", octave(3, 2, "10523"), "10523: F0 43 73 01 50 08 02 03 42 F7" + sw + ";SysEx Octave=2 Part: R3"},
        {"Left octave 0", octave(4, 0, "10520"), "10520: F0 43 73 01 50 08 03 03 40 F7" + sw + ";SysEx Octave=0 Part: left"},
        {"R1 octave -1", octave(1, -1, "10521"), "10521: F0 43 73 01 50 08 00 03 3F F7" + sw + ";SysEx Octave=-1 Part: R1"},
    };
    for (const LineCase& row : cases) {
        // With an empty table no line can be found, so every row takes the appending path and
        // shows the number passed in.
        setLines({});
        // Switch lines are written only while Part change is ticked.
        c().partChange.checked = true;
        row.write(*this);
        EXPECT_EQ(lines(), QStringList{row.line}) << row.what;
    }
}

// A found line is replaced where it stands and keeps its number. If it has none, it gets the
// number of the table's last line plus 1. The number passed by the caller is used only when no
// line is found and one is appended.
TEST_F(PartLines, AFoundLineIsRewrittenUnderItsOwnNumberOrTheNextOne)
{
    c().partChange.checked = true;
    c().masterVolumeR1.value = 90;
    // The expected text is kept without a number, because the number is what differs from row to
    // row. The volume 90 is 5A in hex.
    const QString r1 = "B1 07 5A" + tabs(6) + ";Part R1 Volume 90";
    const QString r1On = "F0 43 73 01 50 08 00 00 7F F7" + tabs(3) + ";SysEx Voice R1 On";
    struct Case {
        const char* what;
        QStringList table;
        std::function<void(PartSettings&)> write;
        QStringList expected;
    };
    const auto volumeR1 = [](PartSettings& p) { p.UpdatePartVolumeLine(1, QStringLiteral("10507")); };
    const auto switchR1 = [](PartSettings& p) { p.UpdatePartSwitchLine(1, QStringLiteral("10511")); };
    // In "found without a number" the last line is 00412, so the rewritten line becomes 00413
    // although it still stands above 00412: position wins over number order. Where the last line
    // has no number to count from, the result starts with a single blank. With two matching lines
    // only the upper one is rewritten and the lower one stays.
    const Case cases[] = {
        {"found with a number", {"00000: F0 7E 7F 09 01 F7", "00007: B1 07 20 ;old", "00009: 90 3C 7F"}, volumeR1,
         {"00000: F0 7E 7F 09 01 F7", "00007: " + r1, "00009: 90 3C 7F"}},
        {"the topmost of two", {"00004: B1 07 10", "00005: B1 07 20"}, volumeR1, {"00004: " + r1, "00005: B1 07 20"}},
        {"found without a number", {"00003: 90 3C 7F", "B1 07 20", "00412: 80 3C 00"}, volumeR1,
         {"00003: 90 3C 7F", "00413: " + r1, "00412: 80 3C 00"}},
        // The last line has no number either: the rewritten line has none.
        {"no number anywhere", {"00003: 90 3C 7F", "B1 07 20"}, volumeR1, {"00003: 90 3C 7F", " " + r1}},
        {"not found", {"00411: 90 3C 7F", "00412: 80 3C 00"}, volumeR1,
         {"00411: 90 3C 7F", "00412: 80 3C 00", "10507: " + r1}},
        {"switch found with a number", {"00005:F0 43 73 01 50 08 00 00 00 F7 ;off"}, switchR1, {"00005: " + r1On}},
        {"switch found without a number", {"F0 43 73 01 50 08 00 00 00 F7 ;off", "00020: * 3"}, switchR1,
         {"00021: " + r1On, "00020: * 3"}},
        {"switch, no number anywhere", {"F0 43 73 01 50 08 00 00 00 F7"}, switchR1, {" " + r1On}},
        {"octave found with a number", {"00030: F0 43 73 01 50 08 00 03 3E F7 ;SysEx Octave=-2 Part: R1"},
         [](PartSettings& p) { p.UpdatePartOctaveLine(1, QStringLiteral("10521")); },
         {"00030: F0 43 73 01 50 08 00 03 40 F7" + tabs(3) + ";SysEx Octave=0 Part: R1"}},
        // Matching is on the joined text: 0B 10 7F holds B107, R1's volume pattern.
        {"across byte boundaries", {"00020: F0 43 10 4C 0B 10 7F F7"}, volumeR1, {"00020: " + r1}},
        {"switch across byte boundaries", {"00021: 00 F0 43 73 01 50 08 00 00 12"}, switchR1, {"00021: " + r1On}},
    };
    for (const Case& row : cases) {
        setLines(row.table);
        row.write(parts);
        EXPECT_EQ(lines(), row.expected) << row.what;
    }
}

TEST_F(PartLines, SwitchLinesNeedPartChangeAndAVoiceFileTurnsR1On)
{
    setLines({"00001: F0 43 73 01 50 08 00 00 7F F7"});
    // R1 is off while its line in the table says On. Any rewriting would turn 7F into 00, so the
    // unchanged line shows that nothing was written.
    c().partChange.checked = false;
    c().recordR1.checked = false;
    for (int part = 1; part <= 5; ++part)
        parts.UpdatePartSwitchLine(part, QStringLiteral("10511"));
    EXPECT_EQ(lines(), QStringList{"00001: F0 43 73 01 50 08 00 00 7F F7"});

    // In mode "C" every switch line written turns R1 on first.
    c().partChange.checked = true;
    editor.state.ScriptSourceMode = 'C';
    // The line written is R2's, yet R1's toggle changes: the effect belongs to the mode and not to
    // the part whose line is written.
    parts.UpdatePartSwitchLine(2, QStringLiteral("10512"));
    EXPECT_TRUE(c().recordR1.checked);
    // BuildPartSwitchLine only returns the text and takes the number together with its colon. R1
    // is checked by now, which gives the 7F.
    EXPECT_EQ(parts.BuildPartSwitchLine(1, QStringLiteral("10511:")),
              "10511: F0 43 73 01 50 08 00 00 7F F7" + tabs(3) + ";SysEx Voice R1 On");

    editor.state.ScriptSourceMode = 'V';
    c().recordR1.checked = false;
    // Outside mode "C" the toggle is taken as it is, and building the line leaves it alone.
    EXPECT_TRUE(parts.BuildPartSwitchLine(1, QStringLiteral("10511:")).endsWith(";SysEx Voice R1 Off"));
    EXPECT_FALSE(c().recordR1.checked);
}

TEST_F(PartLines, APartWithoutChannelGetsNoVolumeLine)
{
    // Channel 0 stands for no channel. The status digit is the channel minus 1, so 0 has no valid
    // digit. The two table lines use B0 and BF, the digits a clamped or a wrapped result would
    // give, and neither may be rewritten.
    settings.setup.r2Channel = 0;
    c().partChange.checked = true;
    setLines({"00001: B0 07 64", "00002: BF 07 64"});
    parts.UpdatePartVolumeLine(2, QStringLiteral("10508"));
    // "Clear" asks for voice-volume selectors too; no volume line stands for them.
    parts.UpdatePartVolumeLine(11, QStringLiteral("10516"));
    EXPECT_EQ(lines(), (QStringList{"00001: B0 07 64", "00002: BF 07 64"}));

    setLines({});
    parts.ApplyPartSettings();
    for (const QString& line : lines())
        EXPECT_FALSE(line.contains(";Part R2 Volume")) << line.toStdString();
    // The switch line addresses R2 by its part byte 01 and needs no channel, so it is still
    // written.
    EXPECT_TRUE(lines().contains("10512: F0 43 73 01 50 08 01 00 7F F7" + tabs(3) + ";SysEx Voice R2 On"));
}

TEST(FormatCodeKeepComment, NormalisesTheCodeAndKeepsTheComment)
{
    // The code gets one blank after the colon and one between bytes, then tabs up to the comment.
    // Everything from the first semicolon on is kept to the character, including a second
    // semicolon and the trailing blank.
    EXPECT_EQ(FormatCodeKeepComment(QStringLiteral("00012:B0  07 64\t;  keep;  this ")),
              "00012: B0 07 64" + QString(6, '\t') + ";  keep;  this ");
    // Without a comment the line comes back untouched, double blanks included.
    EXPECT_EQ(FormatCodeKeepComment(QStringLiteral("00012:B0  07 64")), QStringLiteral("00012:B0  07 64"));
}

TEST_F(PartLines, ApplyWithPartChangeLeavesOneVolumeAndOneSwitchLinePerPartAtTheEnd)
{
    c().partChange.checked = true;
    c().masterVolumeR1.value = 90;
    c().recordR2.checked = false;
    // The table holds two volume lines for R1, one switch line for R2 and two lines that are no
    // part settings and must stay where they are.
    setLines({"00000: F0 7E 7F 09 01 F7\t\t\t;SysEx Gm Reset", "00010: B1 07 20 ;first", "00011: 90 3C 7F",
              "00012: B1 07 30 ;second", "00013: F0 43 73 01 50 08 01 00 7F F7 ;R2"});
    parts.ApplyPartSettings();
    const QString sw = tabs(3);
    const QString vol = tabs(6);
    // The part lines leave their old places and follow at the end: octaves, then volumes, then
    // switches. A line that existed keeps the number of its topmost copy: R1's volume returns as
    // 00010 and 00012 is gone, and R2's switch keeps 00013. The others come under their default
    // numbers. Left's octave line is first in its group, in line with its number 10520.
    EXPECT_EQ(lines(), (QStringList{
                           "00000: F0 7E 7F 09 01 F7\t\t\t;SysEx Gm Reset",
                           "00011: 90 3C 7F",
                           "10520: F0 43 73 01 50 08 03 03 40 F7" + sw + ";SysEx Octave=0 Part: left",
                           "10521: F0 43 73 01 50 08 00 03 40 F7" + sw + ";SysEx Octave=0 Part: R1",
                           "10522: F0 43 73 01 50 08 01 03 40 F7" + sw + ";SysEx Octave=0 Part: R2",
                           "10523: F0 43 73 01 50 08 02 03 40 F7" + sw + ";SysEx Octave=0 Part: R3",
                           "00010: B1 07 5A" + vol + ";Part R1 Volume 90",
                           "10508: B2 07 64" + vol + ";Part R2 Volume 100",
                           "10509: B3 07 64" + vol + ";Part R3 Volume 100",
                           "10510: B4 07 64" + vol + ";Part Left Volume 100",
                           "10511: F0 43 73 01 50 08 00 00 7F F7" + sw + ";SysEx Voice R1 On",
                           "00013: F0 43 73 01 50 08 01 00 00 F7" + sw + ";SysEx Voice R2 Off",
                           "10513: F0 43 73 01 50 08 02 00 7F F7" + sw + ";SysEx Voice R3 On",
                           "10514: F0 43 73 01 50 08 03 00 7F F7" + sw + ";SysEx Voice Left On",
                       }));

    // A second run changes nothing: every line is found where the first left it.
    const QStringList once = lines();
    parts.ApplyPartSettings();
    EXPECT_EQ(lines(), once);
}

TEST_F(PartLines, DspSwitchingRewritesCodesWordsAndCaptions)
{
    // The first two lines belong to block 04 and end in 7F while disconnected. The third is the
    // effect line of the same block, with 00 for off.
    const QStringList table = {
        "99999: F0 43 10 4C 03 04 0C 7F F7\t\t\t;SysEx Ins Block [4] disconnect Part: R1",
        "99999: F0 43 10 4C 03 04 02 7F F7\t\t\t;SysEx Ins Block [4] disconnect Part: R1",
        "00005: F0 43 73 01 50 08 04 08 00 F7\t\t\t;SysEx Eff OFF R1",
    };
    setLines(table);
    // The first two digits of a slot are the block, here 04, which is how the lines of this part
    // are found.
    parts.PartDspTable()[0] = QStringLiteral("0401V");
    c().dspR1Caption = QStringLiteral("   6 ");

    parts.SetDspBlockLine(1, true);
    parts.SetDspVarLine(1, true);
    EXPECT_EQ(lines(), (QStringList{
                           "99999: F0 43 10 4C 03 04 0C 01 F7\t\t\t;SysEx Ins Block [4] connect Part: R1",
                           "99999: F0 43 10 4C 03 04 02 01 F7\t\t\t;SysEx Ins Block [4] connect Part: R1",
                           "00005: F0 43 73 01 50 08 04 08 7F F7\t\t\t;SysEx Eff ON R1",
                       }));
    // Switching the variation on appends a blank and "V" to the caption, which already ended in a
    // blank.
    EXPECT_EQ(c().dspR1Caption, QStringLiteral("   6  V"));

    parts.SetDspVarLine(1, false);
    parts.SetDspBlockLine(1, false);
    EXPECT_EQ(lines(), table);
    // The table returns exactly to its start, but the caption does not: the blank it ended in
    // before is gone together with the mark.
    EXPECT_EQ(c().dspR1Caption, QStringLiteral("   6"));
}

TEST_F(PartLines, DspSwitchingWithoutAMatchingLineChangesNothing)
{
    struct Case {
        const char* what;
        QStringList table;
        QString slot;
        int r1Channel;
    };
    // Each row takes away one condition: a line of the slot's block, a filled slot, or a channel.
    // The first row also holds the effect line of block 04 that the test above switches on.
    // Without a block line that one stays off too.
    const Case cases[] = {
        {"no line of that block", {"99999: F0 43 10 4C 03 05 02 7F F7 ;disconnect ", "00005: F0 43 73 01 50 08 04 08 00 F7"}, "0401V", 2},
        {"the part has no DSP slot", {"99999: F0 43 10 4C 03 04 02 7F F7 ;disconnect "}, "     ", 2},
        {"the part has no channel", {"99999: F0 43 10 4C 03 04 02 7F F7 ;disconnect "}, "0401V", 0},
    };
    for (const Case& row : cases) {
        setLines(row.table);
        // Channel, slot and caption are set again for every row, so that no row depends on what an
        // earlier one left behind.
        settings.setup.r1Channel = row.r1Channel;
        parts.PartDspTable()[0] = row.slot;
        c().dspR1Caption = QStringLiteral("   6 ");
        parts.SetDspVarLine(1, true);
        parts.SetDspBlockLine(1, true);
        EXPECT_EQ(lines(), row.table) << row.what;
        EXPECT_EQ(c().dspR1Caption, QStringLiteral("   6 ")) << row.what;
    }
}

TEST_F(PartLines, PartDspInfoNamesThePartItsChannelAndSlot)
{
    // Part 4 is entry 3 of the table. In "0C04V" the block is 0C and the variation is 04.
    parts.PartDspTable()[3] = QStringLiteral("0C04V");
    PartDspInfo info;
    ASSERT_TRUE(parts.GetPartDspInfo(4, true, info));
    EXPECT_EQ(info.PartName, "Left");
    // Left is on channel 5 in Setup: the hex form counts from 0 and gives 04, the decimal form
    // counts from 1.
    EXPECT_EQ(info.ChannelHex, "04");
    EXPECT_EQ(info.ChannelDec, "5");
    EXPECT_EQ(info.Block, "0C");
    EXPECT_EQ(info.Variation, "04");
    ASSERT_TRUE(parts.GetPartDspInfo(4, false, info));
    // When disconnecting, the place of the channel is taken by 7F, the value that stands in
    // disconnected lines.
    EXPECT_EQ(info.ChannelHex, "7F");
    // Part 5 is harmony in the switch lines, but it has no DSP slot.
    EXPECT_FALSE(parts.GetPartDspInfo(5, true, info));
}

TEST_F(PartLines, RecordOptionsFollowPartChange)
{
    parts.EnableRecordOptions(false);
    for (const script::CheckState* box : {&c().sustain, &c().harmonyOn, &c().recordR1, &c().recordR2, &c().recordR3,
                                          &c().recordLeft})
        EXPECT_FALSE(box->enabled);
    for (const script::NumberState* volume : {&c().masterVolumeR1, &c().masterVolumeR2, &c().masterVolumeR3,
                                              &c().masterVolumeLeft})
        EXPECT_FALSE(volume->enabled);
    // This switch is not one of the record options, so it stays enabled while the others are
    // locked.
    EXPECT_TRUE(c().keyboardChannel1On.enabled);
    parts.EnableRecordOptions(true);
    EXPECT_TRUE(c().sustain.enabled);
    EXPECT_TRUE(c().masterVolumeLeft.enabled);
}

} // namespace
} // namespace brenkolt::capture::test
