// The SysEx recorder: the catalogue by family with its decoders, the last
// match, the part filters, "No Split/Tempo", the tab rule, short messages and
// the "Import Maximum" limit.

#include "recorder_fixture.h"

#include "capture/sysex_catalogue.h"
#include "midi/hex_text.h"
#include "midi/midi_text.h"
#include "tests/support/qt_print.h"

namespace brenkolt::capture::test {
namespace {

using SysExRecorder = RecorderFixture;

// One catalogue row to check. The description is compared in full, including a leading tab or a
// closing blank where the catalogue has one.
struct DescriptionCase {
    const char* mode; // the table's source mode
    const char* text;
    QString description;
};

// Every part's toggle down, R1 2, R2 3, R3 4, Left 5.
RecordParts openParts(const char* mode)
{
    RecordParts parts;
    // The first entry is the keyboard's own part on channel 1. The five channels differ, so a
    // channel byte, which is the channel less 1, points to a single part: 01 is R1, 04 is Left.
    parts.parts = {RecordPart{1, false}, RecordPart{2, false}, RecordPart{3, false}, RecordPart{4, false},
                   RecordPart{5, false}};
    // Just the first character counts, so the mode string must not be empty.
    parts.sourceMode = QLatin1Char(mode[0]);
    return parts;
}

void expectDescriptions(const std::vector<DescriptionCase>& cases)
{
    for (const DescriptionCase& c : cases) {
        // All rows fail on the same EXPECT line; the trace tells which message and mode it was.
        SCOPED_TRACE(std::string(c.mode) + " " + c.text);
        EXPECT_EQ(DescribeSysEx(QString::fromLatin1(c.text), openParts(c.mode)), c.description);
    }
}

TEST(SysExCatalogue, FixedRowsAndTheLastMatchWinning)
{
    // Bytes are counted from 1 with F0 as the first. Byte 7 decides several of the later rows:
    // behind 02 40 a 10 leaves "Output Block", while 00 is overruled by "(Reverb)". A message that
    // fits no family, such as the one with 41 after F0, gets the bare ";SysEx".
    expectDescriptions({
        {" ", "F0 43 73 01 52 26 03 01 00 F7", ";SysEx Directory request"},
        {" ", "F0 43 73 01 52 25 00 00 01 F7", ";SysEx Directory request"},
        {" ", "F0 43 10 4C 04 00 00 F7", ";SysEx Vocoder"},
        {" ", "F0 7F 7F 04 01 00 7F F7", ";SysEx Globale Prameter"},
        {" ", "F0 7E 7F 09 01 F7", ";SysEx Gm Reset"},
        {" ", "F0 43 10 27 30 00 00 F7", ";SysEx Master Tuning"},
        {" ", "F0 43 10 4C 30 18 00 F7", ";SysEx DRUM .."},
        {" ", "F0 43 10 4C 00 00 7E 00 F7", ";SysEx XG Reset"},
        {" ", "F0 43 73 01 51 00 00 00 03 10 00 3C F7", ";SysEx Style Split Point"},
        {" ", "F0 43 73 01 51 04 00 F7", ";SysEx Harmonie/Echotyp"},
        {" ", "F0 43 7E 01 12 34 F7", ";SysEx Tempo Control"},
        {" ", "F0 43 7E 00 12 F7", "\t;SysEx "},
        {" ", "F0 43 73 01 50 05 01 02 32 F7", ";SysEx OTS header 1 unknown"},
        {" ", "F0 43 73 01 50 05 01 01 2A F7", ";SysEx OTS header 2 unknown"},
        {" ", "F0 43 73 01 51 07 00 00 01 F7", ";SysEx Multipad number xx xx xx F7"},
        {" ", "F0 43 73 01 50 07 00 00 40 F7", ";SysEx Multipad volume xx F7"},
        {" ", "F0 43 73 01 51 05 00 03 04 00 00 F7", ";SysEx Change style"},
        {" ", "F0 43 10 52 28 10 00 F7", ";SysEx unknown"},
        {" ", "F0 43 00 4C 00 00 F7", ";SysEx Dump requests "},
        {" ", "F0 41 10 42 12 F7", ";SysEx"},
        // Rows 12 and 26 both match; the later one wins.
        {" ", "F0 43 10 4C 02 01 20 42 F7", ";SysEx Reverb + Chorus (Chorus)"},
        {" ", "F0 43 10 4C 02 01 10 42 F7", ";SysEx Reverb + Chorus"},
        {" ", "F0 43 10 4C 02 02 10 42 F7", ";SysEx Reverb types"},
        {" ", "F0 43 10 4C 02 40 10 42 F7", ";SysEx TRS-MS5  Output Block"},
        {" ", "F0 43 10 4C 02 40 00 42 F7", ";SysEx Reverb + Chorus (Reverb)"},
        {" ", "F0 43 10 4C 02 05 40 42 F7", ";SysEx Reverb + Chorus (DSP 1 Global)"},
    });
}

TEST(SysExCatalogue, DumpRequestsByByteSeven)
{
    // Behind 02 01 the byte picks the effect: 00 and 10 give Reverb, 30 Chorus, 70 Var, and 50
    // matches nothing and falls back to ";SysEx" without the tab. Families 04 and 08 are named
    // without it; byte 7 is already the closing F7 there.
    expectDescriptions({
        {" ", "F0 43 20 4C 02 01 00 F7", "\t;SysEx Reverb Dump requests"},
        {" ", "F0 43 20 4C 02 01 10 F7", "\t;SysEx Reverb Dump requests"},
        {" ", "F0 43 20 4C 02 01 30 F7", "\t;SysEx Chorus Dump requests"},
        {" ", "F0 43 20 4C 02 01 70 F7", "\t;SysEx Var Effekt Dump requests"},
        {" ", "F0 43 20 4C 02 01 50 F7", ";SysEx"},
        {" ", "F0 43 20 4C 03 00 20 F7", "\t;SysEx Ins Effekt requests"},
        {" ", "F0 43 20 4C 03 00 10 F7", ";SysEx"},
        {" ", "F0 43 20 4C 02 40 00 F7", "\t;SysEx Multi EQ requests"},
        {" ", "F0 43 20 4C 04 00 F7", "\t;SysEx Vocal Harmony requests"},
        {" ", "F0 43 20 4C 08 00 F7", "\t;SysEx Multi Part requests"},
    });
}

TEST(SysExCatalogue, XgMultiPartNamesTheParameterAndThePart)
{
    // Byte 6 is the part and byte 7 the parameter. The source mode decides how the part byte is
    // read: 01 is R1 by channel in mode ' ', R2 in mode 'O' and Left in mode 'M'. Channel 1 has no
    // name of its own and stays "Part: 1". Parameter 04 also shows its value as a channel, so 02
    // becomes 3 and 0F becomes 16.
    expectDescriptions({
        // Mode ' ': part byte 01 + 1 = 2, R1's channel.
        {" ", "F0 43 10 4C 08 01 07 00 F7", ";SysEx Mode Drum Setup Part:  R1"},
        {" ", "F0 43 10 4C 08 00 0A 64 F7", ";SysEx Channel Volume Part: 1"},
        {" ", "F0 43 10 4C 08 04 5B 40 F7", ";SysEx  AC1 FILTER CONTROL Part:  Left"},
        {"O", "F0 43 10 4C 08 01 03 05 F7", ";SysEx Program Number Part:  R2"},
        {"M", "F0 43 10 4C 08 01 77 40 F7", ";SysEx EQ Treble Frequency Part:  Left"},
        {" ", "F0 43 10 4C 08 01 04 02 F7", ";SysEx Effekte Part:2 on channel: 3"},
        {"C", "F0 43 10 4C 08 01 04 0F F7", ";SysEx Effekte Part:1 on channel: 16"},
        {" ", "F0 43 10 4C 08 01 06 00 F7", ";SysEx"},
    });
}

TEST(SysExCatalogue, InsertionBlocksPartSettingsAndHarmony)
{
    // Block numbers are shown one higher than the byte, so 02 is [3]. In the harmony rows of mode
    // ' ' the offset is 1: 01 gives channel 2 and so R1, 04 gives channel 5 and so Left. "Voice
    // set volume" prints its part byte 00 as 0, since no part sits on channel 0.
    expectDescriptions({
        {" ", "F0 43 73 01 51 08 02 11 F7", ";SysEx Ins Block [3] Eff Var Parameter"},
        {" ", "F0 43 73 01 51 08 00 12 F7", ";SysEx Ins Block [1] Eff Parameter unknown"},
        {" ", "F0 43 73 01 51 08 00 13 F7", ";SysEx"},
        // Part settings: P is byte 7, N is P + 1 but for parameter 00.
        {" ", "F0 43 73 01 50 08 00 00 7F F7", ";SysEx Voice Part: 1 ON"},
        {"O", "F0 43 73 01 50 08 01 00 00 F7", ";SysEx Voice Part:  R2 OFF"},
        {" ", "F0 43 73 01 50 08 02 01 01 F7", ";SysEx Ins Block [3] Eff Var  ON"},
        {" ", "F0 43 73 01 50 08 02 02 00 F7", ";SysEx Ins Block [3] Hold ON Part:  R1"},
        {"O", "F0 43 73 01 50 08 03 03 00 F7", ";SysEx Octave Set Part:  Left"},
        {" ", "F0 43 73 01 50 08 00 04 64 F7", ";SysEx Voice set volume Part: 0"},
        {"M", "F0 43 73 01 50 08 01 05 00 F7", ";SysEx Volume ON/OFF Part:  Left"},
        {" ", "F0 43 73 01 50 08 00 06 00 F7", ";SysEx Unknown"},
        {" ", "F0 43 73 01 50 08 01 08 00 F7", ";SysEx Ins Block [2] Eff  OFF"},
        {" ", "F0 43 73 01 50 08 01 07 00 F7", ";SysEx"},
        // Harmony: the part is byte 7's second digit plus the offset.
        {"O", "F0 43 73 01 50 04 00 00 7F F7", ";SysEx Harmony/Echo ON Part:  R1"},
        {" ", "F0 43 73 01 50 04 01 00 00 F7", ";SysEx Harmony/Echo OFF Part:  R1"},
        {" ", "F0 43 73 01 50 04 02 02 00 F7", ";SysEx Harmoni Data Part:  R2"},
        {"M", "F0 43 73 01 50 04 01 03 00 F7", ";SysEx Chord Note Only Part:  Left"},
        {" ", "F0 43 73 01 50 04 03 04 00 F7", ";SysEx Touch Limit Part:  R3"},
        {" ", "F0 43 73 01 50 04 04 05 00 F7", ";SysEx Volume Harmony Part:  Left"},
        {" ", "F0 43 73 01 50 04 04 09 00 F7", ";SysEx"},
    });
}

TEST(SysExCatalogue, XgInsertionEffectAndAmplitude)
{
    // For parameter 0C the value names the part: 01 + 1 = 2 is R1's channel, 40 is the microphone
    // and 7F switches the block off. Byte 10 (16) is block [17] when counted whole, but [1] when
    // its second digit alone is used. In modes ' ' and 'C' the amplitude rows compare the byte
    // with the channel less 1, so 04 is Left on channel 5.
    expectDescriptions({
        {" ", "F0 43 10 4C 03 00 0C 40 F7", ";SysEx Ins Block [1] set  MIC"},
        {"O", "F0 43 10 4C 03 00 0C 40 F7", ";SysEx Ins Block [1] set Part: 2 MIC"},
        {" ", "F0 43 10 4C 03 00 0C 01 F7", ";SysEx Ins Block [1] set Part:  R1"},
        {" ", "F0 43 10 4C 03 0B 0C 7F F7", ";SysEx Ins Block [12] OFF"},
        // Blocks 10 and above: B counts the byte, B1 only its second digit.
        {" ", "F0 43 10 4C 03 10 0C 02 F7", ";SysEx Ins Block [1] set Part:  R2"},
        {" ", "F0 43 10 4C 03 10 02 33 F7", ";SysEx Ins Block [17] Eff (Var) Insertion change Data 02 > 33"},
        {" ", "F0 43 10 4C 03 01 15 33 F7", ";SysEx Ins Block [2] Eff Insertion Data "},
        {"O", "F0 43 10 4C 0A 01 00 F7", ";SysEx Amplitude Part: R2"},
        {"M", "F0 43 10 4C 0A 01 00 F7", ";SysEx Amplitude Part: Left"},
        {"M", "F0 43 10 4C 0A 05 00 F7", ";SysEx Amplitude CH: 5"},
        {"C", "F0 43 10 4C 0A 04 00 F7", ";SysEx Amplitude Part: Left"},
        {" ", "F0 43 10 4C 0A 02 00 F7", ";SysEx Amplitude Part: R2"},
        {" ", "F0 43 10 4C 0A 00 00 F7", ";SysEx Amplitude CH: 0"},
        {" ", "F0 43 10 4C 0A 0C 00 F7", ";SysEx Amplitude Part: R1"},
    });
}

TEST(SysExCatalogue, ShortMessagesReadBlanksPastTheEnd)
{
    // A missing byte reads as blanks and counts 0, so the usual "plus 1" makes it block [1] or
    // part 1. The amplitude row adds nothing and shows "CH: 0".
    expectDescriptions({
        {" ", "F0 43 10 4C 03", ";SysEx Ins Block [1] Eff Insertion Data "},
        {" ", "F0 43 73 01 50 08", ";SysEx Voice Part: 1 ON"},
        {" ", "F0 43 10 4C 08 0", ";SysEx Element Reserve Part: 1"},
        {" ", "F0 43 10 4C 0A", ";SysEx Amplitude CH: 0"},
        // A stray character in a decoded place counts 0.
        {" ", "F0 43 73 01 51 08 0G 11 F7", ";SysEx Ins Block [1] Eff Var Parameter"},
    });
    // Byte numbers start at 1, so byte 3 lies just past the end here.
    EXPECT_EQ(SysExByteChars(QStringLiteral("F0 43"), 3), QStringLiteral("  "));
    // Half a byte counts 0 as a whole; the lone 4 is read neither as 04 nor as 40.
    EXPECT_EQ(SysExByteValue(QStringLiteral("F0 4"), 2), 0);
}

TEST(RecordParts, PartNamesAndChannelHex)
{
    RecordParts parts = openParts(" ");
    // The number given to PartName is compared as hex text: channel 16 is "10", which is why "10"
    // finds R3 in the next lines.
    parts.parts[PartR3].channel = 16;
    EXPECT_EQ(PartName(QStringLiteral("2"), parts), QStringLiteral("Part:  R1"));
    EXPECT_EQ(PartName(QStringLiteral("10"), parts), QStringLiteral("Part:  R3"));
    EXPECT_EQ(PartName(QStringLiteral("40"), parts), QStringLiteral(" MIC"));
    EXPECT_EQ(PartName(QStringLiteral("7"), parts), QStringLiteral("Part: 7"));
    parts.parts[PartR1].channel = 11; // "B": never named by a decimal number
    EXPECT_EQ(PartName(QStringLiteral("11"), parts), QStringLiteral("Part: 11"));
    // In modes 'O' and 'M' the number is taken as a part number, so the channels set above no
    // longer matter: "1" is R2 in one mode and Left in the other.
    parts.sourceMode = QLatin1Char('O');
    EXPECT_EQ(PartName(QStringLiteral("1"), parts), QStringLiteral("Part:  R2"));
    parts.sourceMode = QLatin1Char('M');
    EXPECT_EQ(PartName(QStringLiteral("40"), parts), QStringLiteral("Part: 2 MIC"));
    EXPECT_EQ(PartName(QStringLiteral("1"), parts), QStringLiteral("Part:  Left"));

    // The result is the channel less 1 in hex, padded to the width asked for: 11 becomes 10, which
    // is "0A" with two digits.
    EXPECT_EQ(SetupChannelHex(1, 1), QStringLiteral("0"));
    EXPECT_EQ(SetupChannelHex(16, 1), QStringLiteral("F"));
    EXPECT_EQ(SetupChannelHex(11, 2), QStringLiteral("0A"));
    // Channels outside 1 to 16 give an empty text instead of a digit that could match a message.
    EXPECT_EQ(SetupChannelHex(0, 2), QString());
    EXPECT_EQ(SetupChannelHex(17, 1), QString());
    EXPECT_EQ(midi::HexDigitOrZero(QLatin1Char('b')), 11);
    EXPECT_EQ(midi::HexDigitOrZero(QLatin1Char('G')), 0);
}

// One message tried against one part whose recording is off.
struct FilterCase {
    PartIndex part; // whose toggle is up
    const char* text;
    bool blocked;
};

TEST(SysExPartFilter, EachFamilyByPartAndToggle)
{
    // Two ways of naming a part meet here. XG messages carry the channel less 1, so Left on
    // channel 5 is 04. The part messages behind 73 01 50 and 73 01 51 carry a part number instead:
    // 00 is R1, 01 is R2, 03 is Left. In the insertion rows the value names a channel only behind
    // parameter 0C, so 0B with the same 04 passes.
    const FilterCase cases[] = {
        // XG part addresses with the part's channel (R1 on 2: "01").
        {PartR1, "F0 43 10 4C 08 01 07 00 F7", true},
        {PartR1, "F0 43 10 4C 01 01 07 00 F7", true},
        {PartR1, "F0 43 10 4C 0A 01 00 F7", true},
        {PartR1, "F0 43 10 4C 02 01 20 42 F7", true},
        {PartR1, "F0 43 10 4C 08 02 07 00 F7", false},
        {PartKeyb, "F0 43 10 4C 08 00 07 00 F7", true},
        // The keyboard's part messages by part number, whatever the channel.
        {PartR1, "F0 43 73 01 50 08 00 04 64 F7", true},
        {PartR2, "F0 43 73 01 51 04 00 01 00 F7", false},
        {PartR2, "F0 43 73 01 51 04 01 00 00 F7", true},
        {PartLeft, "F0 43 73 01 50 06 03 00 00 F7", true},
        {PartKeyb, "F0 43 73 01 50 08 00 04 64 F7", false},
        // The keyboard's channel messages by channel digit.
        {PartR3, "F0 43 73 01 11 03 00 F7", true},
        {PartR3, "F0 43 73 01 11 02 00 F7", false},
        // XG insertion set to the part's channel.
        {PartLeft, "F0 43 10 4C 03 00 0C 04 F7", true},
        {PartKeyb, "F0 43 10 4C 03 01 0C 00 F7", true},
        {PartLeft, "F0 43 10 4C 03 00 0B 04 F7", false},
        // A length byte after F0 is skipped before the test.
        {PartR1, "F0 08 43 10 4C 08 01 07 00 F7", true},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.text);
        RecordParts parts = openParts(" ");
        // With every toggle down nothing may be held back. This proves that the toggle set in the
        // next line is what blocks the message.
        EXPECT_FALSE(SysExBlockedByPart(QString::fromLatin1(c.text), parts));
        parts.parts[std::size_t(c.part)].blocked = true;
        EXPECT_EQ(SysExBlockedByPart(QString::fromLatin1(c.text), parts), c.blocked);
    }

    // Without a channel a part takes part only in the test by part number.
    RecordParts parts = openParts(" ");
    // Channel 0 less 1 must not wrap round to the digit F, which both channel messages below carry
    // on purpose.
    parts.parts[PartR1] = {0, true};
    EXPECT_TRUE(SysExBlockedByPart(QStringLiteral("F0 43 73 01 50 08 00 04 64 F7"), parts));
    EXPECT_FALSE(SysExBlockedByPart(QStringLiteral("F0 43 73 01 11 0F 00 F7"), parts));
    EXPECT_FALSE(SysExBlockedByPart(QStringLiteral("F0 43 10 4C 08 0F 07 00 F7"), parts));
}

TEST_F(SysExRecorder, WritesTheLineWithTheTabRuleAndInsertsAfterTheCurrentLine)
{
    // Each line goes after the current one, which the input then moves on.
    const char* texts[] = {"F0 7E 7F 09 01 F7", "F0 43 10 4C 00 00 7E 00 F7",
                           // 21 characters (and a trimmed one of 20): two tabs; 22: one.
                           "F0 41 10 42 12 00 0F7", "F0 41 10 42 12 00 F7 ", "F0 41 10 42 12 00 00F7"};
    for (const char* text : texts) {
        // The recorder takes the number as text and does not move the counter itself; the helper
        // in the next line does that, as the real input would.
        recorder.RecordSysExMessage(midi::SequenceNoText(editor.ScriptLineCounter), QString::fromLatin1(text));
        advanceLikeTheInput();
    }
    // A text shorter than 22 characters gets two tabs, a longer one a single tab, which keeps the
    // comments in one column. The GM reset has 17 characters, the XG reset 26.
    EXPECT_EQ(lines(), (QStringList{
                           QStringLiteral("00012: F0 7E 7F 09 01 F7\t\t;SysEx Gm Reset"),
                           QStringLiteral("00013: F0 43 10 4C 00 00 7E 00 F7\t;SysEx XG Reset"),
                           QStringLiteral("00014: F0 41 10 42 12 00 0F7\t\t;SysEx"),
                           QStringLiteral("00015: F0 41 10 42 12 00 F7\t\t;SysEx"),
                           QStringLiteral("00016: F0 41 10 42 12 00 00F7\t;SysEx"),
                       }));
    // Five lines on from the 12 the fixture starts with.
    EXPECT_EQ(editor.ScriptLineCounter, 17);

    // Going back to the first line shows that a message is inserted there and not appended: the
    // new line has to land at index 1, before the four others.
    editor.state.CurrentTableLine = 0;
    recorder.RecordSysExMessage(QStringLiteral("00017"), QStringLiteral("F0 43 7E 01 12 34 F7"));
    EXPECT_EQ(lines().at(1), QStringLiteral("00017: F0 43 7E 01 12 34 F7\t\t;SysEx Tempo Control"));
}

TEST_F(SysExRecorder, NoSplitTempoAndBlockedPartsDropTheMessageWithoutCounting)
{
    editor.controls.noSplitTempo.checked = true;
    recorder.RecordSysExMessage(QStringLiteral("00012"), QStringLiteral("F0 43 7E 01 12 34 F7"));
    recorder.RecordSysExMessage(QStringLiteral("00012"), QStringLiteral("F0 43 73 01 51 00 00 00 03 10 00 3C F7"));
    EXPECT_TRUE(lines().isEmpty());
    // This message belongs to neither split nor tempo, so the option lets it through. It can still
    // use number 00012 because the two dropped messages took none.
    recorder.RecordSysExMessage(QStringLiteral("00012"), QStringLiteral("F0 43 73 01 51 04 00 F7"));
    EXPECT_EQ(lines().size(), 1);
    advanceLikeTheInput();

    blockPart(PartR1);
    recorder.RecordSysExMessage(QStringLiteral("00013"), QStringLiteral("F0 43 73 01 50 08 00 04 64 F7"));
    EXPECT_EQ(lines().size(), 1);
    // Still 13, the number the next recorded line will carry; a dropped message leaves no gap in
    // the numbering.
    EXPECT_EQ(editor.ScriptLineCounter, 13);
    // Checking the part's box opens it again, and the same message that was just dropped is now
    // written.
    editor.controls.recordR1.checked = true;
    recorder.RecordSysExMessage(QStringLiteral("00013"), QStringLiteral("F0 43 73 01 50 08 00 04 64 F7"));
    EXPECT_EQ(lines().last(), QStringLiteral("00013: F0 43 73 01 50 08 00 04 64 F7\t;SysEx Voice set volume Part: 0"));
}

TEST_F(SysExRecorder, ImportMaximumSwitchesRecordingOffOnceAndAlertsEachTime)
{
    editor.controls.recordOn.checked = true;
    // Fills the table exactly to the limit. One more line must still fit, because recording stops
    // when the limit is exceeded and not when it is reached.
    for (int k = 0; k < kSysExLineLimit; ++k)
        editor.scriptTable.append(QStringLiteral("00000: F0 7E 7F 09 01 F7"));
    editor.ScriptLineCounter = 30;
    recorder.RecordSysExMessage(QStringLiteral("00030"), QStringLiteral("F0 7E 7F 09 01 F7"));
    EXPECT_EQ(lines().size(), kSysExLineLimit + 1);
    EXPECT_TRUE(view.messages.isEmpty());

    // Two refused messages in a row: the first switches recording off, the second finds it off
    // already. Both alert, but the switch may change just once.
    recorder.RecordSysExMessage(QStringLiteral("00031"), QStringLiteral("F0 7E 7F 09 01 F7"));
    recorder.RecordSysExMessage(QStringLiteral("00031"), QStringLiteral("F0 7E 7F 09 01 F7"));
    EXPECT_EQ(lines().size(), kSysExLineLimit + 1);
    EXPECT_FALSE(editor.controls.recordOn.checked);
    EXPECT_EQ(record.recordOnChanges, 1);
    EXPECT_EQ(view.messages, (QStringList{QStringLiteral("2927"), QStringLiteral("2927")}));
}

} // namespace
} // namespace brenkolt::capture::test
