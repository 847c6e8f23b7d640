// The line grammar and the shared line utilities of YMS scripts.

#include "fake_script_view.h"

#include "script/script_lines.h"
#include "script/script_table.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace brenkolt::script {
namespace {

// Builds the padding expected behind a body. A count of 0 gives an empty string, which the rows
// for 50 and 70 characters rely on.
QString tabs(int n)
{
    return QString(n, QLatin1Char('\t'));
}

TEST(FormatScriptLine, NormalisesNumberBodyTabsAndComment)
{
    struct Case {
        QString in;
        QString out;
    };
    // The padding depends on the body alone, not on the number or the comment: "F0 43" has 5
    // characters and takes six tabs. A line without a number gets one blank in its place. Only the
    // first semicolon opens the comment; a later one is dropped and the blanks around it stay.
    const Case cases[] = {
        {"00003:F0  43\t\t;;Reset", "00003: F0 43" + tabs(6) + ";Reset"},
        {"* 12", " * 12" + tabs(6)},
        {"", " " + tabs(7)},
        {"00001: 90", "00001: 90" + tabs(6)},
        {"00001: 9", "00001: 9" + tabs(7)},
        // "/" counts two more: 7 + 2 = 9 takes five tabs.
        {"~ 0 4/4", " ~ 0 4/4" + tabs(5)},
        {"00002: F0 ; a ; b", "00002: F0" + tabs(6) + ";a  b"},
        // A colon beyond position 7 is no number.
        {"F0 43 73: x", " F0 43 73: x" + tabs(5)},
        // Three blanks become two in the single pass.
        {"00004: A   B", "00004: A  B" + tabs(6)},
        {"-0000: ;R1_R2", "-0000: " + tabs(7) + ";R1_R2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatScriptLine(c.in), c.out) << c.in.toStdString();
}

TEST(FormatScriptLine, TabCountFollowsBodyLength)
{
    // The pairs are the edges of bands, which differ in width: 2 to 8 characters take six tabs, 25
    // to 34 take three, 43 to 49 take one, and from 50 on there is none.
    const std::pair<int, int> lengthToTabs[] = {{2, 6}, {8, 6}, {9, 5}, {16, 5}, {17, 4}, {24, 4}, {25, 3},
                                                {34, 3}, {35, 2}, {42, 2}, {43, 1}, {49, 1}, {50, 0}, {70, 0}};
    for (const auto& [length, expected] : lengthToTabs) {
        const QString body(length, QLatin1Char('A'));
        EXPECT_EQ(FormatScriptLine("00001: " + body), "00001: " + body + tabs(expected)) << length;
    }
    // These 49 characters alone would still take one tab, but the slash counts two more: 51 lies
    // past the last band, so nothing is appended.
    EXPECT_EQ(FormatScriptLine(QString(48, 'A') + "/"), " " + QString(48, 'A') + "/");
}

TEST(ValidateScriptLine, AcceptsCodesAndRefusesBadLines)
{
    struct Case {
        QString line;
        bool invalid;
        QString code;
    };
    // The returned code has lost number, comment and blanks. It comes back for refused lines too,
    // so a caller must go by the flag and not by the text. Empty and comment-only lines are valid
    // with an empty code.
    const Case cases[] = {
        {"00001: F0 43 7E 00 0A 7F F7", false, "F0437E000A7FF7"},
        {"90 3C 7F", true, "903C7F"},
        {"00001: 90 3C 7F", false, "903C7F"},
        {"00001: F0 43 7", true, "F0437"},
        {"00001: F0 HELLO", true, "F0HELLO"},
        {"00001: ;only a comment", false, ""},
        {"-0000: ;R1_R2_R3_Left (+)Part,(-)DSP,(V)Var Activ. >> ", false, ""},
        {"00002: * 5\t\t;2,1 4/4", false, "*5"},
        {"00003: $ 3, 120, 2 ;jump", false, "$3,120,2"},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        bool invalid = false;
        foundation::UserMessage alert;
        EXPECT_EQ(ValidateScriptLine(c.line, invalid, &alert), c.code) << c.line.toStdString();
        EXPECT_EQ(invalid, c.invalid) << c.line.toStdString();
        // An alert is filled in exactly when the line is refused.
        EXPECT_EQ(!alert.isEmpty(), c.invalid) << c.line.toStdString();
    }
    bool invalid = false;
    foundation::UserMessage alert;
    // Three hex digits leave half a byte, so the line is refused. The alert then quotes the whole
    // line, number included, and not the stripped code.
    ValidateScriptLine("00001: F0 4", invalid, &alert);
    EXPECT_EQ(alert.key, "2908");
    EXPECT_EQ(alert.p1, "00001: F0 4");
}

TEST(ScriptLineTexts, HexAndIntegerTests)
{
    // Empty text passes as hex but not as an integer, so a caller that needs digits has to test
    // for empty text itself. Blanks are ignored at the ends only.
    EXPECT_TRUE(IsHexText(""));
    EXPECT_TRUE(IsHexText(" f0a1 "));
    EXPECT_FALSE(IsHexText("F0 A1"));
    EXPECT_FALSE(IsHexText("F0A"));
    EXPECT_TRUE(IsIntegerText("-12"));
    EXPECT_FALSE(IsIntegerText("12.5"));
    EXPECT_FALSE(IsIntegerText(""));
}

TEST(RenumberScript, SkipsHeaderLinesButCountsThem)
{
    ScriptTable table;
    // The new number is the row index. "no number" and the header stay as they are but use up 2
    // and 3, so the last line becomes 00004.
    table.setLines({"00000: ~ 0 4/4", "7: F0", "no number", "-0000: ;header", "00099:  90 3C 7F"});
    int notifications = 0;
    // Connected after setLines, so filling the table is not counted. The rewrite of several rows
    // must then arrive as a single signal.
    QObject::connect(&table, &ScriptTable::changed, [&notifications] { ++notifications; });
    test::FakeScriptView view;
    RenumberScript(table, view);
    EXPECT_EQ(table.lines(), (QStringList{"00000: ~ 0 4/4", "00001: F0", "no number", "-0000: ;header",
                                          "00004: 90 3C 7F"}));
    EXPECT_EQ(notifications, 1);
    EXPECT_TRUE(view.tableVisible);
}

TEST(SortAndDuplicates, IgnoreLetterCase)
{
    QStringList lines{"00002: b", "00001: B", "00000: a", "00001: b"};
    SortLines(lines);
    // "00001: B" and "00001: b" compare equal, and the one that came first in the input stays
    // first.
    EXPECT_EQ(lines, (QStringList{"00000: a", "00001: B", "00001: b", "00002: b"}));

    QStringList duplicates{"x", "A", "y", "a", "X", "b"};
    RemoveDuplicateLines(duplicates);
    // The first spelling of each text survives and the order is kept: "a" falls to the earlier
    // "A", "X" to "x".
    EXPECT_EQ(duplicates, (QStringList{"x", "A", "y", "b"}));
}

TEST(ScriptHasControlLines, DecidesOnTheFirstDecidingLine)
{
    test::FakeScriptView view;
    struct Case {
        QStringList lines;
        bool expected;
    };
    // A header line decides nothing, so the search goes on to "* 5" below it. A "File:" line
    // answers false at once, although a time mark follows. A star inside a comment does not count.
    const Case cases[] = {
        {{"00000: ~ 0 4/4\t;Beat size display. Please do not remove or edit. Screen:0,0,0,0"}, true},
        {{"00001: F0 43", "00002: 90 3C 7F ;note-on"}, false},
        {{"-0000: ;R1_R2_R3_Left (+)Part,(-)DSP,(V)Var Activ. >> ", "00001: * 5"}, true},
        {{"00001: File: song.mid", "00002: * 5"}, false},
        {{"00001: F0 ;a comment with * in it"}, false},
        {{}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScriptHasControlLines(c.lines), c.expected) << c.lines.join('|').toStdString();
}

TEST(KeyLines, ChordChannelAndStyleSectionKeys)
{
    // With anyKey the channel digit no longer matters and the SysEx key message counts as well,
    // its byte before F7 telling down (7F) from up (00). A note-on with velocity 0 is a key up.
    // Lines without a number or with a byte too few are neither.
    struct Case {
        QString line;
        bool anyKey;
        bool down;
        bool up;
    };
    // Chord channel 3: digit "2".
    const Case cases[] = {
        {"00001: 92 3C 7F", false, true, false},
        {"00001: 92 3C 00", false, false, true},
        {"00001: 82 3C 40", false, false, true},
        {"00001: 83 3C 40", false, false, false},
        {"00001: 93 3C 7F", false, false, false},
        {"00001: 93 3C 7F", true, true, false},
        {"00001: F0 43 7E 00 0A 7F F7", true, true, false},
        {"00001: F0 43 7E 00 0A 00 F7", true, false, true},
        {"00001: F0 43 7E 00 0A 7F F7", false, false, false},
        {"00001: 92 3C", false, false, false},
        {"92 3C 7F", false, false, false},
    };
    for (const Case& c : cases) {
        bool invalid = false;
        EXPECT_EQ(IsKeyDownLine(c.line, invalid, c.anyKey, "2"), c.down) << c.line.toStdString();
        EXPECT_EQ(IsKeyUpLine(c.line, invalid, c.anyKey, "2"), c.up) << c.line.toStdString();
    }
}

TEST(TimeMarks, DecodeWithTheChosenSignature)
{
    struct Case {
        QString signature;
        QString line;
        int bar;
        int beat;
    };
    // Beats count from 1 across the whole piece: in 12/8, beat 24 ends the second bar, giving 2
    // and 12. Beat 0 is the last beat before bar 1, hence bar 0, beat 4.
    const Case cases[] = {
        {"4/4", "00001: * 1", 1, 1},  {"4/4", "00001: * 4", 1, 4},    {"4/4", "00001: * 5\t\t; 2,1", 2, 1},
        {"3/4", "00001: * 7", 3, 1},  {"12/8", "00001: * 24", 2, 12}, {"4/4", "00001: * 0", 0, 4},
    };
    for (const Case& c : cases) {
        TimeSignatureSelection box;
        ASSERT_TRUE(box.selectText(c.signature));
        // No row expects -9, so an output the call leaves unwritten fails the test.
        int bar = -9;
        int beat = -9;
        int perBar = 0;
        DecodeTimeMark(c.line, bar, beat, box, perBar);
        EXPECT_EQ(bar, c.bar) << c.line.toStdString();
        EXPECT_EQ(beat, c.beat) << c.line.toStdString();
    }
}

TEST(TimeMarks, AutoSwitchesToFourFourAndBadMarksChangeNothing)
{
    TimeSignatureSelection box;
    EXPECT_EQ(box.text(), "Auto");
    int bar = 0;
    int beat = 0;
    int perBar = 0;
    // The box is changed by the call, from "Auto" to 4/4. Beat 6 is then one full bar of 4 plus 2,
    // so bar 2, beat 2.
    DecodeTimeMark("00001: * 6", bar, beat, box, perBar);
    EXPECT_EQ(box.text(), "4/4");
    EXPECT_EQ(perBar, 4);
    EXPECT_EQ(std::pair(bar, beat), std::pair(2, 2));

    // A fresh box is needed, since the first one has already left "Auto".
    TimeSignatureSelection untouched;
    bar = 7;
    beat = 8;
    DecodeTimeMark("00001: * x", bar, beat, untouched, perBar);
    DecodeTimeMark("00001: F0", bar, beat, untouched, perBar);
    EXPECT_EQ(std::pair(bar, beat), std::pair(7, 8));
    EXPECT_EQ(untouched.text(), "Auto");
    // "Auto" gives 0 beats, so the result must not be used as a divisor unchecked.
    EXPECT_EQ(GetBeatsPerBar("Auto"), 0);
    EXPECT_EQ(GetBeatsPerBar("12/8"), 12);
}

TEST(TimeMarks, PreviousMarkAndBeatPositions)
{
    const QStringList lines{"00000: ~ 0 4/4", "00001: * 5\t\tx ;2,1", "00002: F0", "00003: 90"};
    QString code;
    // The search starts above the given row: from row 3 it finds the mark in row 1, but from row 1
    // it does not find that row itself.
    EXPECT_EQ(FindPreviousTimeMark(lines, 3, code), 1);
    EXPECT_EQ(code, "* 5     ");
    EXPECT_EQ(FindPreviousTimeMark(lines, 1, code), -1);
    EXPECT_EQ(FindPreviousTimeMark(lines, 0, code), -1);

    int x = 1;
    int y = 1;
    ParseBeatPosition("00004: # 120, 45", x, y);
    EXPECT_EQ(std::pair(x, y), std::pair(120, 45));
    // One bad half spoils both: 120 is readable, yet x and y become 0. Unlike DecodeTimeMark, a
    // failure here overwrites the old values.
    ParseBeatPosition("# 120,x", x, y);
    EXPECT_EQ(std::pair(x, y), std::pair(0, 0));
    ParseBeatPosition("# 120", x, y);
    EXPECT_EQ(std::pair(x, y), std::pair(0, 0));
}

} // namespace
} // namespace brenkolt::script
