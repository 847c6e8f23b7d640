// Reading part settings back: volumes, octaves and toggles by source mode,
// harmony, the DSP boxes by mode and model, the reset, the read-back after a
// recording, and the loader's question on a real *.yms file.

#include "part_settings_fixture.h"

#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"

#include <QDir>

#include <array>
#include <optional>

namespace brenkolt::capture::test {
namespace {

using PartReadback = PartSettingsFixture;

// The part values in the order R1, R2, R3, Left.
using PartValues = std::array<int, 4>;

PartValues masterVolumes(const script::ScriptControls& c)
{
    return {c.masterVolumeR1.value, c.masterVolumeR2.value, c.masterVolumeR3.value, c.masterVolumeLeft.value};
}
PartValues voiceVolumes(const script::ScriptControls& c)
{
    return {c.voiceVolumeR1, c.voiceVolumeR2, c.voiceVolumeR3, c.voiceVolumeLeft};
}
PartValues octaves(const script::ScriptControls& c)
{
    return {c.octaveR1, c.octaveR2, c.octaveR3, c.octaveLeft};
}
// "1" down (on) and "0" up (off) per part.
QString toggles(const script::ScriptControls& c)
{
    QString text;
    // The order is that of PartValues, so "1101" means that only R3 is off.
    for (const script::CheckState* t : {&c.recordR1, &c.recordR2, &c.recordR3, &c.recordLeft})
        text += t->checked ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

TEST_F(PartReadback, VolumesOctavesAndTogglesByWhereTheScriptCameFrom)
{
    // master, voice and octave hold the values of all four parts, so a line credited to the wrong
    // part shows up twice: at the part that got it and at the one that did not.
    struct Case {
        char mode;
        QStringList table;
        PartValues master, voice, octave;
        const char* toggles; // empty: not looked at
    };
    // Values are hex in the lines: 50 is 80 and 30 is 48, and an octave is the byte minus 40 hex,
    // so 3F is -1 and 42 is +2. The same line can mean different parts: "B1 07 50" sets R1 in mode
    // V, where R1 has channel 2, but Left in mode M, where Left is part 2. In mode M part byte 01
    // is Left and 02 is R2, whose octave line alone does not turn it on, hence "1011".
    const Case cases[] = {
        // Voice sets number the parts R1, R2, R3, Left and find CC 7 on Setup's
        // channels; a CC 7 line alone turns its part on.
        {'V',
         {"00001: B1 07 50", "00002: B4 07 40", "00003: F0 43 73 01 50 08 00 04 30 F7",
          "00004: F0 43 73 01 50 08 03 03 3F F7", "00005: F0 43 73 01 50 08 01 00 7F F7"},
         {80, 1, 1, 64}, {48, 1, 1, 1}, {1, 1, 1, -1}, "1101"},
        // Song files number them R1, Left, R2, R3 and put part n on channel n.
        {'M',
         {"00001: B0 07 20", "00002: B1 07 50", "00003: B3 07 44", "00004: F0 43 73 01 50 08 01 04 30 F7",
          "00005: F0 43 73 01 50 08 02 03 42 F7"},
         {32, 1, 68, 80}, {1, 1, 1, 48}, {1, 2, 1, 1}, "1011"},
        // One-touch settings: parts in their own order, part n on channel n.
        {'O',
         {"00001: B0 07 20", "00002: B3 07 40", "00003: F0 43 73 01 50 08 02 04 30 F7",
          "00004: F0 43 73 01 50 08 01 03 3E F7"},
         {32, 1, 1, 64}, {1, 1, 48, 1}, {1, -2, 1, 1}, ""},
        // A recording: each part's master volume from its own Setup channel.
        {' ',
         {"00001: B1 07 50", "00002: B2 07 11", "00003: B4 07 40", "00004: B3 07 33"},
         {80, 17, 51, 64}, {1, 1, 1, 1}, {1, 1, 1, 1}, ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(1, row.mode));
        editor.state.ScriptSourceMode = QLatin1Char(row.mode);
        setLines(row.table);
        // Everything starts at 1, which differs from the reset values 100 and 0. A 1 in the
        // expected list therefore means that the control was not touched.
        for (script::NumberState* v : {&c().masterVolumeR1, &c().masterVolumeR2, &c().masterVolumeR3, &c().masterVolumeLeft})
            v->value = 1;
        c().voiceVolumeR1 = c().voiceVolumeR2 = c().voiceVolumeR3 = c().voiceVolumeLeft = 1;
        c().octaveR1 = c().octaveR2 = c().octaveR3 = c().octaveLeft = 1;
        parts.ReadPartSettingsFromScript();
        EXPECT_EQ(masterVolumes(c()), row.master);
        EXPECT_EQ(voiceVolumes(c()), row.voice);
        EXPECT_EQ(octaves(c()), row.octave);
        if (*row.toggles) {
            EXPECT_EQ(toggles(c()), QLatin1String(row.toggles));
        }
        // Reading never changes the table.
        EXPECT_EQ(lines(), row.table);
    }
}

TEST_F(PartReadback, OffLinesAreAppliedLastAndAChannelSharedByTwoPartsTurnsBothOn)
{
    editor.state.ScriptSourceMode = 'V';
    // R1's Off line stands above its CC 7 line and its On line, so going strictly from top to
    // bottom would leave R1 on. Because the Off lines come last, it ends up off.
    setLines({"00001: F0 43 73 01 50 08 00 00 00 F7", "00002: B1 07 64", "00003: F0 43 73 01 50 08 00 00 7F F7",
              "00004: F0 43 73 01 50 08 03 00 7F F7"});
    parts.ReadPartSettingsFromScript();
    EXPECT_EQ(toggles(c()), "0001");

    // Status B2 is channel 3, which now belongs to both parts. The single CC 7 line therefore
    // turns on R2 and R3, and the two parts without any line go off.
    settings.setup.r3Channel = 3; // R2 and R3 on one channel
    setLines({"00001: B2 07 64"});
    parts.ReadPartSettingsFromScript();
    EXPECT_EQ(toggles(c()), "0110");
}

TEST_F(PartReadback, TheTopmostHarmonyLineDecides)
{
    const QString on = QStringLiteral("F0 43 73 01 50 04 00 00 7F F7");
    const QString off = QStringLiteral("F0 43 73 01 50 04 00 00 00 F7");
    struct Case {
        QStringList table;
        int state;
        bool checked; // "Harmony on" after the read-back, from ticked
    };
    // State 1 is on, 2 is off, and 0 means that no line decides. A harmony line with a value other
    // than 7F or 00, such as 40, counts as no line.
    const Case cases[] = {
        {{"00001: " + on, "00002: " + off}, 1, true},
        {{"00001: " + off, "00002: " + on}, 2, false},
        {{"00001: 90 3C 7F"}, 0, true},
        {{"00001: F0 43 73 01 50 04 00 00 40 F7"}, 0, true},
    };
    for (const Case& row : cases) {
        setLines(row.table);
        // Ticked before every row, so that the rows with state 0 show the tick being left alone
        // and not set.
        c().harmonyOn.checked = true;
        EXPECT_EQ(parts.GetHarmonyState(), row.state) << row.table.join('|').toStdString();
        parts.ReadPartSettingsFromScript();
        EXPECT_EQ(c().harmonyOn.checked, row.checked) << row.table.join('|').toStdString();
    }
}

TEST_F(PartReadback, ByteReadersAnswerTheValueOr255)
{
    editor.state.ScriptSourceMode = 'V';
    // R2 has both an On and an Off line, and the unreadable bytes G0 and XY stand in lines that
    // otherwise fit, so the readers have to check the value and not just the pattern.
    setLines({"00001: F0 43 73 01 50 08 01 00 7F F7", "00002: F0 43 73 01 50 08 01 00 00 F7",
              "00003: F0 43 73 01 50 08 02 04 5A F7", "00004: F0 43 73 01 50 08 02 06 7F F7 ;active",
              "00005: B2 07 2C", "00006: F0 43 73 01 50 08 03 03 43 F7", "00007: B4 07 G0",
              "00008: F0 43 73 01 50 08 00 04 XY F7", "00009: F0 43 73 01 50 08 03 00 12 F7"});
    struct Case {
        int part;
        char kind;
        int value;
    };
    // The letter chooses the line: 'E' the On line, 'A' the Off line, 'F' the voice volume, 'V'
    // the active variation, and 'B' the CC 7 line on the part's channel. An unknown letter, part
    // 0, a missing line and a byte that is no hex number all give 255, which cannot be mistaken
    // for data because a MIDI data byte ends at 127.
    const Case cases[] = {
        {2, 'E', 127}, {2, 'A', 0},  {3, 'F', 0x5A}, {3, 'V', 127}, {2, 'B', 0x2C},
        {1, 'E', 255}, {4, 'B', 255}, // "G0" is no hex number
        {1, 'F', 255}, {2, 'Z', 255}, {0, 'A', 255},
    };
    for (const Case& row : cases)
        EXPECT_EQ(parts.GetPartSettingByte(row.part, QLatin1Char(row.kind)), row.value) << row.part << row.kind;
    // Part 2 has a line for each state, and the On line above decides.
    EXPECT_EQ(parts.GetPartSwitchState(2), 1);
    EXPECT_EQ(parts.GetPartSwitchState(4), 255); // value 12
    EXPECT_EQ(parts.GetPartSwitchState(1), 255);
    // 43 hex would be octave +3, which is not accepted as an octave.
    EXPECT_EQ(parts.GetPartOctave(4), 255); // value 43

    // A result of 255 leaves its control as it was.
    c().octaveLeft = 1;
    c().masterVolumeLeft.value = 33;
    c().voiceVolumeR1 = 44;
    parts.ReadPartSettingsFromScript();
    EXPECT_EQ(c().octaveLeft, 1);
    EXPECT_EQ(c().masterVolumeLeft.value, 33);
    EXPECT_EQ(c().voiceVolumeR1, 44);
    // R2's readable volume is taken in the same run, so one bad value skips only its own control
    // and does not stop the read-back.
    EXPECT_EQ(c().masterVolumeR2.value, 0x2C);
}

TEST(MatchHexMask, ComparesLengthAndEveryNonXPosition)
{
    // Blanks and the trailing tab do not count, and neither does the case of the digits: "7f"
    // matches as well. Each X stands for exactly one hex digit.
    EXPECT_TRUE(MatchHexMask(QStringLiteral("F0 43 73 01 50 08 02 01 7f F7\t"), QStringLiteral("F04373015008XX01XXF7")));
    // The differing byte, 08 instead of 01, is at a place the mask spells out.
    EXPECT_FALSE(MatchHexMask(QStringLiteral("F0 43 73 01 50 08 02 08 7F F7"), QStringLiteral("F04373015008XX01XXF7")));
    // One byte too many is enough for a mismatch, even though the beginning fits.
    EXPECT_FALSE(MatchHexMask(QStringLiteral("F0 43 73 01 50 08 02 01 7F F7 00"), QStringLiteral("F04373015008XX01XXF7")));
}

// What is compared for one part's DSP box: tick, lock, its entry in the slot table and its
// caption.
struct DspBox {
    bool checked;
    bool enabled;
    QString slot;
    QString caption;
};

// Each row runs the whole path: reset, set mode and model, feed the lines in one by one, then
// update the boxes. A later line can undo an earlier one, so the order of the table matters.
TEST_F(PartReadback, DspBoxesByModeAndModel)
{
    struct Case {
        const char* what;
        char mode;
        const char* keyboard;
        int shift;
        const char* partHexCode;
        QStringList table;
        int part; // the box looked at; the others stay as reset
        DspBox box;
    };
    // A slot that was filled and then switched off holds four blanks, while one untouched since
    // the reset holds five. The difference shows which of the two happened.
    const QString blank4(4, ' ');
    // A connecting line carries the block and the part's digit: in mode V, 01 is R1's channel 2
    // counted from 0, in mode M it is Left. A disconnecting line has 7F there and names no part,
    // so the box is found by the block in its slot. Captions are the block counted from 1 plus the
    // shift: block 04 with shift 1 gives 6, block 0C without shift gives 13. Lines that carry a
    // block code instead of a part fill the slot with that code twice and give no caption.
    const Case cases[] = {
        {"voice set connects R1", 'V', "Tyros 2", 1, "04", {"99999: F0 43 10 4C 03 04 0C 01 F7 ;connect"}, 1,
         {true, true, "0401", "   6 "}},
        {"voice set disconnects R1 by its block", 'V', "Tyros 2", 1, "04",
         {"99999: F0 43 10 4C 03 04 0C 01 F7", "99999: F0 43 10 4C 03 04 0C 7F F7"}, 1, {false, false, blank4, "   6 "}},
        {"a model without part change keeps the box locked", 'V', "PSR-S700", 1, "04",
         {"99999: F0 43 10 4C 03 04 0C 01 F7"}, 1, {true, false, "0401", "   6 "}},
        {"song file: value digit 1 is Left, variation marked", 'M', "Tyros 2", 0, "0C",
         {"99999: F0 43 10 4C 03 0C 0C 01 F7", "99999: F0 43 10 4C 03 0C 02 01 F7"}, 4, {true, false, "0C01", "   13 V"}},
        {"one-touch part line and its active variation", 'O', "Tyros 2", 0, "01",
         {"00001: F0 43 73 01 50 08 01 08 7F F7", "00002: F0 43 73 01 50 08 01 01 7F F7"}, 2,
         {true, false, "0101V", "   2   V"}},
        {"block-coded part line, R1's code", 'M', "Tyros 2", 0, "04", {"00001: F0 43 73 01 50 08 04 08 7F F7"}, 1,
         {true, false, "0404", ""}},
        {"block-coded part line on a Genos", 'C', "Genos 1", 0, "09", {"00001: F0 43 73 01 50 08 09 08 7F F7"}, 3,
         {true, false, "0909", ""}},
        {"a Genos block code names nothing on other models", 'C', "Tyros 2", 0, "09",
         {"00001: F0 43 73 01 50 08 09 08 7F F7"}, 3, {false, false, "     ", ""}},
        {"block-coded part line switched off", 'O', "Genos 2", 0, "09",
         {"00001: F0 43 73 01 50 08 09 08 7F F7", "00002: F0 43 73 01 50 08 09 08 00 F7"}, 3,
         {false, false, blank4, ""}},
        {"part lines are not read in voice sets", 'V', "Tyros 2", 0, "01", {"00001: F0 43 73 01 50 08 01 08 7F F7"}, 2,
         {false, false, "     ", ""}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(foundation::SelectKeyboardType(settings, QLatin1String(row.keyboard)));
        parts.ResetRecordSettings();
        // True in every row, so the locked box in the PSR-S700 row comes from the selected
        // keyboard and not from the value set here.
        editor.state.ModelSupportsPartChange = true;
        editor.state.ScriptSourceMode = QLatin1Char(row.mode);
        editor.state.PartNumberShift = row.shift;
        editor.state.PartHexCode = QLatin1String(row.partHexCode);
        c().partChange.checked = true;
        for (const QString& line : row.table)
            parts.ReadDspSettingLine(line);
        // The boxes are compared only after this call, which follows the last line.
        parts.UpdateDspSettings();
        const script::CheckState* boxes[] = {&c().dspR1, &c().dspR2, &c().dspR3, &c().dspLeft};
        const QString* captions[] = {&c().dspR1Caption, &c().dspR2Caption, &c().dspR3Caption, &c().dspLeftCaption};
        for (int p = 1; p <= 4; ++p) {
            // The other three parts must look exactly as after a reset, so a line may reach one
            // box only.
            const DspBox expected = p == row.part ? row.box : DspBox{false, false, "     ", ""};
            EXPECT_EQ(boxes[p - 1]->checked, expected.checked) << p;
            EXPECT_EQ(boxes[p - 1]->enabled, expected.enabled) << p;
            EXPECT_EQ(parts.PartDspTable()[std::size_t(p - 1)], expected.slot) << p;
            EXPECT_EQ(*captions[p - 1], expected.caption) << p;
        }
    }
}

TEST_F(PartReadback, CaptionsCountBlocksFromOneAndAddTheShift)
{
    // One slot of each sort: filled, blank, marked with V, and one that is no hex number. The last
    // must give an empty caption, as a blank slot does.
    parts.PartDspTable() = {QStringLiteral("0C01"), QStringLiteral("     "), QStringLiteral("1F02V"), QStringLiteral("ZZ")};
    editor.state.PartNumberShift = 1;
    // Block 0C is 12, plus 1 for counting from one, plus the shift of 1, makes 14. Slot 3 gives 31
    // + 1 + 1 = 33, and its V does not show up in the caption built here.
    EXPECT_EQ(parts.DspBoxCaption(1), "   14 ");
    EXPECT_EQ(parts.DspBoxCaption(2), "");
    EXPECT_EQ(parts.DspBoxCaption(3), "   33 ");
    EXPECT_EQ(parts.DspBoxCaption(4), "");
    editor.state.PartNumberShift = 0;
    EXPECT_EQ(parts.DspBoxCaption(1), "   13 ");

    // Marking twice must leave a single V, and a slot that already has one stays as it is.
    parts.AddDspVarMark(1);
    parts.AddDspVarMark(1);
    parts.AddDspVarMark(3);
    EXPECT_EQ(parts.PartDspTable()[0], "0C01V");
    EXPECT_EQ(parts.PartDspTable()[2], "1F02V");
}

TEST_F(PartReadback, ResetPutsTheGroupBackToItsDefaults)
{
    auto& s = c();
    // These controls are first moved away from their defaults. Otherwise a reset that forgot one
    // of them would go unnoticed.
    for (script::CheckState* box : {&s.partChange, &s.noPartNotes, &s.noSplitTempo, &s.recordChords, &s.dspR1,
                                    &s.dspLeft, &s.harmonyOn, &s.sustain})
        *box = {true, true};
    for (script::CheckState* toggle : {&s.keyboardChannel1On, &s.recordR1, &s.recordR2, &s.recordR3, &s.recordLeft})
        toggle->checked = false;
    s.masterVolumeR3.value = 7;
    s.voiceVolumeLeft = 8;
    s.octaveR2 = -2;
    s.dspR2Caption = QStringLiteral("   4 ");
    parts.PartDspTable()[1] = QStringLiteral("0302V");

    parts.ResetRecordSettings();
    for (const script::CheckState* box : {&s.partChange, &s.noPartNotes, &s.noSplitTempo, &s.recordChords})
        EXPECT_FALSE(box->checked);
    for (const script::CheckState* toggle : {&s.keyboardChannel1On, &s.recordR1, &s.recordR2, &s.recordR3, &s.recordLeft})
        EXPECT_TRUE(toggle->checked);
    // These boxes are locked as well as unticked, until the DSP lines or the record options enable
    // them again.
    for (const script::CheckState* box : {&s.dspR1, &s.dspR2, &s.dspR3, &s.dspLeft, &s.harmonyOn, &s.sustain}) {
        EXPECT_FALSE(box->checked);
        EXPECT_FALSE(box->enabled);
    }
    EXPECT_EQ(masterVolumes(s), (PartValues{100, 100, 100, 100}));
    EXPECT_EQ(voiceVolumes(s), (PartValues{100, 100, 100, 100}));
    EXPECT_EQ(octaves(s), (PartValues{0, 0, 0, 0}));
    // Caption and slot are two separate stores for one box, so both have to be emptied. An empty
    // slot is five blanks and not an empty string.
    EXPECT_EQ(s.dspR2Caption, "");
    for (const QString& slot : parts.PartDspTable())
        EXPECT_EQ(slot, "     ");
}

TEST_F(PartReadback, AfterARecordingWithoutPartChangeEachKindIsReadBack)
{
    // There is no volume line for R3 and no switch line for R3 or Left, so these must keep their
    // reset values: volume 100 and on.
    const QStringList table = {
        "00001: B1 07 50", "00002: B2 07 11", "00003: B4 07 40", "00004: F0 43 73 01 50 08 03 04 22 F7",
        "00005: F0 43 73 01 50 08 01 00 00 F7", "00006: F0 43 73 01 50 08 00 00 7F F7",
        "00007: F0 43 73 01 50 08 02 03 3E F7", "00008: F0 43 73 01 50 04 00 00 7F F7",
    };
    // All modes give the same result here. In this read-back parts and channels follow Setup,
    // unlike ReadPartSettingsFromScript, where mode M would take part byte 03 for R3 instead of
    // Left.
    for (char mode : {' ', 'V', 'M', 'O', 'C'}) {
        SCOPED_TRACE(std::string(1, mode));
        // The reset also unticks Part change, which sends ApplyPartSettings down the reading path.
        // With the tick it would rewrite the lines instead.
        parts.ResetRecordSettings();
        editor.state.ScriptSourceMode = QLatin1Char(mode);
        editor.state.ApplyPartSettingsOnLoad = true;
        // The reset has just turned R1 on. It is turned off so that only its On line can bring it
        // back.
        c().recordR1.checked = false;
        setLines(table);
        parts.ApplyPartSettings();
        EXPECT_EQ(masterVolumes(c()), (PartValues{80, 17, 100, 64}));
        // 22 hex is 34, and part byte 03 is Left.
        EXPECT_EQ(voiceVolumes(c()), (PartValues{100, 100, 100, 34}));
        EXPECT_EQ(octaves(c()), (PartValues{0, 0, -2, 0}));
        EXPECT_EQ(toggles(c()), "1011");
        EXPECT_TRUE(c().harmonyOn.checked);
        EXPECT_EQ(lines(), table);
    }

    // Without the loader's Yes nothing is read.
    parts.ResetRecordSettings();
    editor.state.ApplyPartSettingsOnLoad = false;
    parts.ApplyPartSettings();
    EXPECT_EQ(masterVolumes(c()), (PartValues{100, 100, 100, 100}));
    EXPECT_EQ(octaves(c()), (PartValues{0, 0, 0, 0}));
    EXPECT_FALSE(c().harmonyOn.checked);
    EXPECT_EQ(lines(), table);
}

// "Load *.yms" asks whether the part settings are to be applied only when
// "Part change" was ticked and the file holds part lines.
TEST_F(PartReadback, TheLoaderAsksAboutPartSettingsAndKeepsTheAnswer)
{
    brenkolt::test::TempHome home;
    QDir().mkpath(home.file("YMS"));
    // One volume line and one octave line are enough to make this a file with part settings. The
    // other file has notes only.
    home.write("YMS/parts.yms", "00000: F0 7E 7F 09 01 F7\r\n00001: B1 07 50\r\n00002: F0 43 73 01 50 08 00 03 41 F7\r\n");
    home.write("YMS/notes.yms", "00000: 90 3C 7F\r\n00001: 80 3C 00\r\n");
    struct Case {
        const char* file;
        bool partChange;
        std::optional<bool> answer; // none: no question
        bool applyOnLoad;
    };
    const Case cases[] = {
        {"parts.yms", true, true, true},
        {"parts.yms", true, false, false},
        {"parts.yms", false, std::nullopt, false},
        {"notes.yms", true, std::nullopt, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.file) + (row.partChange ? " ticked" : " unticked"));
        // The table, the questions asked and the queued answers are emptied for each row, so that
        // the comparison sees this one load only.
        editor.scriptTable.clear();
        view.questions.clear();
        view.answers.clear();
        // An answer is queued only where a question is expected.
        if (row.answer)
            view.answers.push_back(*row.answer);
        c().partChange.checked = row.partChange;
        // Starts as the opposite of the expected value, so the load has to set it in every row,
        // including those where nothing is asked and it must become false.
        editor.state.ApplyPartSettingsOnLoad = !row.applyOnLoad;
        view.openChoice = home.file(QStringLiteral("YMS/") + row.file);
        editor.loadScript();
        EXPECT_EQ(view.questions, row.answer ? QStringList{"17281"} : QStringList{});
        EXPECT_EQ(editor.state.ApplyPartSettingsOnLoad, row.applyOnLoad);
        // The loader takes the tick away whatever the answer was, so the ApplyPartSettings call
        // below reads lines and does not write them.
        EXPECT_FALSE(c().partChange.checked);

        // The read-back after a recording follows the answer.
        c().masterVolumeR1.value = 10;
        parts.ApplyPartSettings();
        // The volume was put to 10 after the load, so an 80 (50 hex) can only come from this
        // read-back.
        EXPECT_EQ(c().masterVolumeR1.value, row.applyOnLoad ? 80 : 10);
    }

    // The loaded script's part settings are shown at once.
    editor.scriptTable.clear();
    // Part change is unticked by now, so this load asks nothing, and the values still reach the
    // controls without a call to ApplyPartSettings. The octave byte 41 gives +1.
    view.openChoice = home.file(QStringLiteral("YMS/parts.yms"));
    editor.loadScript();
    EXPECT_EQ(c().masterVolumeR1.value, 80);
    EXPECT_EQ(c().octaveR1, 1);
    EXPECT_TRUE(c().recordR1.checked);
}

} // namespace
} // namespace brenkolt::capture::test
