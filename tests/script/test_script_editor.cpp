// The script window's logic without widgets: activation, Exit, search, line
// moves, the double-click, the calculator and the converter.

#include "fake_script_view.h"

#include "script/script_editor.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace brenkolt::script {
namespace {

// Each test sets the editor's public controls and state, calls one of its methods and reads back
// the table, the controls and what the fake view and host recorded. The view collects messages and
// questions as number texts such as "17224", and view.answers holds the replies to questions.
// Googletest builds a new fixture for every test, but within one test the recorded lists and
// counters add up unless they are reset.
class Editor : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.setView(&view);
        editor.setHost(&host);
        editor.setSettings(&settings);
        // The five channels are set and differ from one another, so activation accepts them. A
        // refusal test can then spoil one value at a time.
        settings.setup.r1Channel = 2;
        settings.setup.r2Channel = 3;
        settings.setup.r3Channel = 4;
        settings.setup.leftChannel = 5;
        settings.setup.fnrChannel = 1;
        settings.setup.script = true;
    }

    foundation::Settings settings;
    test::FakeScriptView view;
    test::FakeScriptHost host;
    // The editor holds pointers to the members above. Declared last, it is destroyed first, while
    // they still exist.
    ScriptEditor editor;
};

TEST_F(Editor, ActivationRefusesUnsetOrRepeatedChannels)
{
    EXPECT_TRUE(editor.FormActivate());
    EXPECT_TRUE(view.visible);

    struct Case {
        int r1, r2, key;
        QString message;
    };
    // R1 at 0 is an unset channel. In the second row R1 equals R2, in the third the key channel
    // equals R1, and both count as repeats. Each row writes all three values, so none inherits a
    // fault from the row before.
    const Case cases[] = {{0, 3, 1, "17223"}, {2, 2, 1, "17224"}, {2, 3, 2, "17224"}};
    for (const Case& c : cases) {
        settings.setup.r1Channel = c.r1;
        settings.setup.r2Channel = c.r2;
        settings.setup.fnrChannel = c.key;
        // A refusal hides the window and empties the table. Both are put back before each row, or
        // later rows would pass on what the first one left behind.
        editor.scriptTable.setLines({"00000: F0"});
        view.visible = true;
        view.messages.clear();
        host.busyCleared = 0;
        EXPECT_FALSE(editor.FormActivate());
        EXPECT_EQ(view.messages, QStringList{c.message});
        EXPECT_FALSE(view.visible);
        EXPECT_EQ(host.busyCleared, 1);
        EXPECT_TRUE(editor.scriptTable.isEmpty());
    }
}

TEST_F(Editor, ActivationWithoutTheScriptOptionLocksSortAndRecording)
{
    settings.setup.script = false;
    // Switched on beforehand, so that finding it off shows that activation cleared it.
    settings.setup.pdfWordSetup = true;
    editor.FormActivate();
    EXPECT_FALSE(editor.controls.scriptSortEnabled);
    EXPECT_FALSE(editor.controls.recordOn.enabled);
    EXPECT_FALSE(settings.setup.pdfWordSetup);
    EXPECT_FALSE(editor.controls.clock.enabled);
    EXPECT_EQ(editor.controls.mainWindowSwitchCaption, "Brenkolt Off");
}

TEST_F(Editor, ExitHidesWritesSettingsAndEmptiesTheTable)
{
    editor.scriptTable.setLines({"00000: F0"});
    // Filling the table has marked the script as modified. With the mark taken back, Exit asks
    // 17294 instead of the sort question 17266.
    editor.state.ScriptModified = false;
    editor.exitWindow();
    EXPECT_EQ(view.questions, QStringList{"17294"}) << "the lines were never saved";
    EXPECT_FALSE(view.visible);
    EXPECT_EQ(host.settingsWritten, 1);
    EXPECT_EQ(host.busyCleared, 1);
    EXPECT_TRUE(editor.scriptTable.isEmpty());

    // Coming from display mode, Exit leaves the table as it is, so the one line survives.
    host.fromDisplayMode = true;
    editor.scriptTable.setLines({"00000: F0"});
    editor.exitWindow();
    EXPECT_EQ(editor.scriptTable.lineCount(), 1);
    EXPECT_EQ(host.hooksStarted, 1);
}

TEST_F(Editor, ExitAsksToSortAModifiedScriptAndYesKeepsTheWindow)
{
    editor.scriptTable.setLines({"00000: ~ 0 4/4", "00001: * 5"});
    EXPECT_TRUE(editor.state.ScriptModified); // every change of the table marks it
    view.answers = {true};
    editor.exitWindow();
    EXPECT_EQ(view.questions, QStringList{"17266"});
    EXPECT_TRUE(view.visible);
    EXPECT_EQ(host.settingsWritten, 0);
    EXPECT_EQ(editor.scriptTable.lineCount(), 2);
}

TEST_F(Editor, ChangesMarkTheScriptOnlyWhileScriptSortIsEnabled)
{
    // The clock is checked first so that the append can be seen to uncheck it.
    editor.controls.clock.checked = true;
    editor.scriptTable.append("00000: F0");
    EXPECT_TRUE(editor.state.ScriptModified);
    EXPECT_FALSE(editor.controls.clock.checked);
    EXPECT_TRUE(editor.controls.jumpFromEnabled);

    editor.state.ScriptModified = false;
    editor.controls.scriptSortEnabled = false;
    editor.scriptTable.append("00001: F0");
    EXPECT_FALSE(editor.state.ScriptModified);
}

TEST_F(Editor, SearchFindsEachOccurrenceThenStartsAgain)
{
    editor.scriptTable.setLines({"00000: F0 43 F0", "00001: 90", "00002: F0 77"});
    editor.controls.searchText = "F0";
    editor.searchTable();
    EXPECT_EQ(editor.state.CurrentTableLine, 0);
    editor.searchTable();
    EXPECT_EQ(editor.state.CurrentTableLine, 0);
    EXPECT_TRUE(view.messages.isEmpty());
    editor.searchTable();
    EXPECT_EQ(editor.state.CurrentTableLine, 2);
    editor.searchTable();
    EXPECT_EQ(view.messages, QStringList{"17208"});
    editor.searchTable();
    EXPECT_EQ(editor.state.CurrentTableLine, 0);

    view.messages.clear();
    editor.controls.searchText = "zz";
    editor.state.SearchPosition = 0;
    editor.searchTable();
    EXPECT_EQ(view.messages, QStringList{"17208"});
    // This text is nowhere in the table either, yet no second 17208 appears, so it is not searched
    // for at all.
    editor.controls.searchText = " Search ";
    editor.searchTable();
    EXPECT_EQ(view.messages.size(), 1);
}

TEST_F(Editor, LineMovesKeepTheBeatSizeLineFirst)
{
    editor.scriptTable.setLines({"00000: ~ 0 4/4", "a", "b", "c"});
    view.line = 1;
    editor.moveLineUp();
    EXPECT_EQ(editor.scriptTable.lines(), (QStringList{"00000: ~ 0 4/4", "a", "b", "c"}));
    view.line = 2;
    editor.moveLineUp();
    EXPECT_EQ(editor.scriptTable.lines(), (QStringList{"00000: ~ 0 4/4", "b", "a", "c"}));
    EXPECT_EQ(view.line, 1);
    EXPECT_EQ(view.selected, 1);
    view.line = 3;
    editor.moveLineDown();
    EXPECT_EQ(editor.scriptTable.lines(), (QStringList{"00000: ~ 0 4/4", "b", "a", "c"}));
    view.line = 1;
    editor.moveLineDown();
    EXPECT_EQ(editor.scriptTable.lines(), (QStringList{"00000: ~ 0 4/4", "a", "b", "c"}));
    EXPECT_EQ(editor.state.CurrentTableLine, 2);
}

TEST_F(Editor, DoubleClickTakesJumpNumberByteAndTimePosition)
{
    editor.scriptTable.setLines({"00000: ~ 0 4/4", "00001: * 6\t\t;2,2", "00002: F0 43 7E", "00003: $ 3, 120, 2 ;jump"});
    editor.controls.timeSignature.selectText("4/4");
    view.line = 3;
    // In "00003: $ 3, 120, 2" column 9 is the 3 after the dollar sign, which becomes the next
    // jump. Bar and beat fit the time mark above: beat 6 in 4/4 is bar 2, beat 2.
    view.column = 9;
    editor.editTableLine();
    EXPECT_EQ(editor.controls.nextJump, 3);
    EXPECT_EQ(editor.controls.commandLine, "$ 3, 120, 2");
    EXPECT_EQ(editor.state.MarkedLineIndex, 3);
    EXPECT_EQ(editor.controls.bar, 2);
    EXPECT_EQ(editor.controls.beat, 2);

    // In "00002: F0 43 7E" columns 10 and 11 are the two digits of 43 and column 12 is the blank
    // after it. A caret on a blank takes no byte.
    const std::pair<int, QString> caretToByte[] = {{10, "x43"}, {11, "x43"}, {12, "unchanged"}};
    for (const auto& [column, expected] : caretToByte) {
        editor.controls.calculatorField = "unchanged";
        view.line = 2;
        view.column = column;
        editor.editTableLine();
        EXPECT_EQ(editor.controls.calculatorField, expected) << column;
    }
}

TEST_F(Editor, Calculator)
{
    struct Case {
        QString in;
        QString out;
        QString alert;
    };
    const QString hexAlert = "2914";
    const QString decAlert = "2915";
    // An x marks hexadecimal input of at most two digits: x3F is 3 * 16 + 15 = 63. Other input is
    // decimal and comes back as hex, padded to two digits. 256 still converts while 300 is
    // refused, and -1 shows its 64-bit two's complement. Refused input stays in the field, and
    // 12.5 stays there without an alert.
    const Case cases[] = {
        {"x3F", "63", ""},       {"xG1", "xG1", hexAlert}, {"x3F0", "x3F0", hexAlert}, {"3F", "3F", decAlert},
        {"255", "xFF", ""},      {"256", "x100", ""},      {"7", "x07", ""},           {"300", "300", decAlert},
        {"12.5", "12.5", ""},    {"12,5", "12,5", decAlert}, {"-1", "xFFFFFFFFFFFFFFFF", ""},
    };
    for (const Case& c : cases) {
        view.messages.clear();
        editor.controls.calculatorField = c.in;
        editor.calculate();
        EXPECT_EQ(editor.controls.calculatorField, c.out) << c.in.toStdString();
        EXPECT_EQ(view.messages.join(""), c.alert) << c.in.toStdString();
    }
}

TEST_F(Editor, AsciiToHexAndBack)
{
    editor.controls.convertAscii = " AB ";
    editor.convertAsciiOrAddChords();
    EXPECT_EQ(editor.controls.convertAscii, "41 42 ");
    // With a result still in the field, the next call only empties it and does not convert "41 42"
    // again.
    editor.convertAsciiOrAddChords();
    EXPECT_EQ(editor.controls.convertAscii, "");
    editor.enterConvertAscii();
    editor.controls.convertAscii = "C";
    editor.convertAsciiOrAddChords();
    EXPECT_EQ(editor.controls.convertAscii, "43 ");

    // A registration select for "USB1:M+APw-nchen" with its umlaut restored.
    QString path;
    // The name carries its umlaut as UTF-7, where "+APw-" stands for ü. Each byte becomes two hex
    // digits and a blank.
    for (char c : QByteArray("USB1:M+APw-nchen"))
        path += QStringLiteral("%1 ").arg(quint8(c), 2, 16, QLatin1Char('0')).toUpper();
    editor.controls.convertHex = "00005: F0 43 73 01 52 26 03 00 00 00 " + path + "00 F7 ;Bank";
    editor.convertHexToAscii();
    EXPECT_EQ(editor.controls.convertHex, QString::fromUtf8("USB1:München"));

    // 4G holds a character that is no hex digit, and "41 4" has an odd number of digits.
    const std::pair<QString, QString> refusals[] = {{"00001: 41 4G", "2916"}, {"41 4", "2917"}};
    for (const auto& [in, alert] : refusals) {
        view.messages.clear();
        editor.controls.convertHex = in;
        editor.convertHexToAscii();
        EXPECT_EQ(view.messages, QStringList{alert});
    }
    // The refused text stays in the field, but already without its blanks.
    EXPECT_EQ(editor.controls.convertHex, "414");
}

TEST_F(Editor, AddChordsAppendsTheTimeMarkAndTheNotes)
{
    // The caption decides which of its two jobs the method does.
    editor.controls.asciiToHexCaption = "Add chords";
    editor.state.ChordNotesOn = " 92 3C 7F ";
    editor.state.ChordNotesOff = "82 3C 00";
    editor.controls.convertAscii = "C";
    // No time signature, bar or beat is chosen yet, so the call is refused before it appends a
    // line. The chord notes survive for the second call.
    editor.convertAsciiOrAddChords();
    EXPECT_EQ(view.messages, QStringList{"2912"});
    EXPECT_TRUE(editor.scriptTable.isEmpty());

    editor.controls.timeSignature.selectText("4/4");
    editor.controls.bar = 2;
    editor.controls.beat = 1;
    // The counter is raised before each line is numbered, so 41 leads to 00042, 00043 and 00044.
    editor.ScriptLineCounter = 41;
    editor.convertAsciiOrAddChords();
    ASSERT_EQ(editor.scriptTable.lineCount(), 3);
    // Bar 2, beat 1 in 4/4 is beat (2 - 1) * 4 + 1 = 5 of the script.
    EXPECT_EQ(editor.scriptTable.line(0), "00042: *  5" + QString(7, '\t') + "; 2,1 4/4");
    EXPECT_EQ(editor.scriptTable.line(1), "00043:  92 3C 7F" + QString(6, '\t') + ";Note On C");
    EXPECT_EQ(editor.scriptTable.line(2), "00044:  82 3C 00" + QString(6, '\t') + ";Note Off C");
    EXPECT_EQ(editor.state.TimeMarkBeat, 5);
    EXPECT_TRUE(editor.state.ChordNotesOn.isEmpty());
    EXPECT_TRUE(editor.controls.convertAscii.isEmpty());
    EXPECT_FALSE(editor.state.AsciiConvertDone);
}

TEST_F(Editor, TableToolsBlockMidiInputAroundTheirWork)
{
    editor.scriptTable.setLines({"b", "A", "a", "9: x"});
    // Duplicates are compared without regard to case, and the first one stays: "a" goes because
    // "A" stands above it.
    editor.removeDuplicates();
    EXPECT_EQ(editor.scriptTable.lines(), (QStringList{"b", "A", "9: x"}));
    editor.sortTable();
    EXPECT_EQ(editor.scriptTable.lines(), (QStringList{"9: x", "A", "b"}));
    editor.renumberTable();
    // Only a line that already has a number gets a new one.
    EXPECT_EQ(editor.scriptTable.lines(), (QStringList{"00000: x", "A", "b"}));
    // Three tools ran, and each blocks MIDI input once and releases it once.
    EXPECT_EQ(host.blockChanges, 6);
    EXPECT_FALSE(host.midiBlocked);
}

} // namespace
} // namespace brenkolt::script
