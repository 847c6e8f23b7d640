// The MFC10 command list: the built-in commands, the rows of the user's CSV
// file by section, label, name, "&" and keyboard type, the lines each form
// writes in normal and loop-pass mode, and the sample file.

#include "fake_script_view.h"

#include "script/beat_display_control.h"
#include "script/mfc10_commands.h"
#include "script/script_editor.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

namespace brenkolt::script {
namespace {

// The two keyboard types the tests switch between: the same first-section key-code row is offered
// for the first and withheld for the second. The fixture starts with the first, so a test that
// wants the other must set it before the chooser is opened.
constexpr int kTyros3 = 12;
constexpr int kPsrS970 = 3;

// Strips the tab padding so that expected lines don't depend on column positions. Spaces stay,
// which is why the expected strings below keep their leading blanks.
QString plainCommand(const QString& line)
{
    return QString(line).remove(QLatin1Char('\t'));
}

class Mfc10 : public ::testing::Test {
protected:
    // Connects the editor to its fakes before a test touches it. The time signature comes last,
    // and the time marks expected below are worked out in 4/4.
    void SetUp() override
    {
        editor.setView(&view);
        editor.setSettings(&settings);
        // The digit becomes the low half of the note status byte: a row with key 3C is written as
        // "9F 3C 7F" for key down and "9F 3C 00" for key up.
        settings.Mfc10ChannelHex = QStringLiteral("F"); // channel 16
        settings.setup.keyboardType = kTyros3;
        display.code = 4;
        editor.beat().setBeatDisplay(&display);
        editor.controls.timeSignature.selectText(QStringLiteral("4/4"));
    }
    void writeFile(const QByteArray& bytes) { home.write(QStringLiteral("WorkSt/MFC10/MFC10-External.csv"), bytes); }
    // Chooses item n (1-based) as the chooser would.
    void choose(int n)
    {
        // Opening comes first because it fills the item list, from the file too, so a test must
        // write its file before it calls this. The item must exist: at() doesn't accept an index
        // past the end, so n runs from 1 to the number of items.
        editor.openMfcChooser();
        editor.writeMfcCommand(n - 1, editor.mfcCommands.items().at(n - 1));
    }
    QStringList bodies() const
    {
        // Drops the six characters of the line number and its colon, as in "00001:". The blank
        // after the colon remains, so a time mark comes out as " * 5".
        QStringList out;
        for (const QString& line : editor.scriptTable.lines())
            out << plainCommand(line.mid(6));
        return out;
    }

    // Members are destroyed in reverse order, so the settings and the view, whose addresses the
    // editor is given, outlive it.
    brenkolt::test::TempHome home;
    foundation::Settings settings;
    test::FakeScriptView view;
    ScriptEditor editor;
    RecordingBeatDisplayLink display;
};

TEST_F(Mfc10, WithoutAFileTheChooserHoldsTheBuiltIns)
{
    editor.openMfcChooser();
    const QStringList& items = editor.mfcCommands.items();
    // Stops the test here on a wrong count, because the indexed reads below need a filled list.
    ASSERT_EQ(items.size(), 31);
    EXPECT_EQ(items.first(), "1: INTRO 1");
    EXPECT_EQ(items.at(15), "16: Left Part ON");
    EXPECT_EQ(items.last(), "31: Beat display stop");
    // Items and commands run in parallel: the index of the chosen item is also the index of its
    // command.
    EXPECT_EQ(editor.mfcCommands.commands().size(), 31);
    EXPECT_TRUE(editor.controls.mfcChooserVisible);
    // A missing file is a normal state and raises no alert, unlike a file with a bad row.
    EXPECT_TRUE(view.messages.isEmpty());
    // A second opening adds nothing.
    editor.openMfcChooser();
    EXPECT_EQ(editor.mfcCommands.items().size(), 31);
}

TEST_F(Mfc10, FileRowsBySectionAndKeyboard)
{
    struct Case {
        QByteArray file;
        int keyboard;
        QStringList added; // items after the 31
        QString message;   // the first argument of the bad-row alert, empty for none
    };
    // Title rows divide the file. In the first case the title is the top line and the pedal row
    // still belongs to the first section, so the keyboard decides; in the third a second title
    // precedes the row, and the keyboard no longer matters. Reading ends at a bad row: "Pedal 4"
    // after "bad row" is not offered. The last case's bad row has an empty name as well, yet it is
    // reported for its missing colon instead of being skipped.
    const Case cases[] = {
        // Key-code rows of the first section only for Tyros and Genos 1.
        {"COMMAND;HEX;FUNCTION;CODE\r\nPedal 1: 3C, Fill; Fill In\r\n", kTyros3, {"32: Fill In"}, {}},
        {"COMMAND;HEX;FUNCTION;CODE\r\nPedal 1: 3C, Fill; Fill In\r\n", kPsrS970, {}, {}},
        // After a second title row: offered for every keyboard.
        {"Hex code\r\nCommand list\r\nPedal 1: 3C, Fill; Fill In\r\n", kPsrS970, {"32: Fill In"}, {}},
        // Names that read as titles, empty names and rows without text are skipped.
        {"Pedal 1: 3C, Fill; Hex code\r\nPedal 2: 3D, x;   \r\n\r\nPedal 3: 3E, Stop; Stop\r\n", kTyros3,
         {"32: Stop"}, {}},
        // A bad third row keeps the rows before it and names its line.
        {"Pedal 1: 3C, Fill; Fill In\r\nPedal 2: 3D, Main; Main\r\nbad row\r\nPedal 4: 3F, x; x\r\n", kTyros3,
         {"32: Fill In", "33: Main"}, "3"},
        {"FUNCTION\r\nCOMMAND\r\nP: F0 43 10;short\r\nno colon here;\r\n", kTyros3, {"32: short"},
         "4"},
    };
    for (const Case& c : cases) {
        // A list that has already offered a file row doesn't read the file again, so without a
        // fresh one the later cases would still show the first case's rows.
        editor.mfcCommands = Mfc10Commands();
        view.messages.clear();
        // Must be set before the chooser opens, since rows are filtered while the file is read.
        settings.setup.keyboardType = c.keyboard;
        writeFile(c.file);
        editor.openMfcChooser();
        // Skips the built-ins. With no row added the list has exactly 31 items and mid(31) is
        // empty, which matches an empty expectation.
        EXPECT_EQ(editor.mfcCommands.items().mid(31), c.added) << c.file.constData();
        EXPECT_EQ(editor.mfcCommands.commands().size(), editor.mfcCommands.items().size());
        EXPECT_EQ(view.messages, c.message.isEmpty() ? QStringList() : QStringList({"17245"})) << c.file.constData();
    }
}

TEST_F(Mfc10, TheFileIsReadAgainOnlyUntilARowWasOffered)
{
    // This file yields no row at all, so the list stays at the built-ins and the next opening
    // tries again, with a second alert.
    writeFile("bad\r\n");
    editor.openMfcChooser();
    editor.openMfcChooser();
    EXPECT_EQ(view.messages, QStringList({"17245", "17245"})); // read at every opening
    writeFile("Pedal 1: 3C, Fill; Fill In\r\n");
    editor.openMfcChooser();
    // The second row doesn't appear: one row was already offered, so the count stays at 31 + 1 =
    // 32.
    writeFile("Pedal 1: 3C, Fill; Fill In\r\nPedal 2: 3D, Main; Main\r\n");
    editor.openMfcChooser();
    EXPECT_EQ(editor.mfcCommands.items().size(), 32);
}

TEST_F(Mfc10, LinesOfEachFormInNormalAndLoopPassMode)
{
    // Items 32 and 34 both hold "3C, Fill", on either side of the "COMMAND" title. Above it the
    // key code is turned into a key down and key up pair; below it the text is written as it
    // stands.
    writeFile("Pedal 1: 3C, Fill; Fill In\r\nCOMMAND\r\nP: F0 43 10 4C 00 00 7E 00 F7 & F0 7E 7F 09 01 F7; Two resets\r\n"
              "Q: 3C, Fill; Second\r\n");
    struct Case {
        int item;
        int pass; // 0: normal mode
        QStringList lines;
    };
    // Item 33 is split at its "&" into two lines that share one name, whereas the "&1" of item 28
    // is a command of its own and stays whole. In loop-pass mode the pass number goes in front
    // with a minus sign, so pass 5 gives " -5".
    const Case cases[] = {
        {4, 0, {"  F0 43 7E 00 08 7F F7;MAIN A  (Key down)", "  F0 43 7E 00 08 00 F7;MAIN A  (Key Up)"}},
        {13, 2, {" -2  F0 43 7E 00 20 7F F7;ENDING 1  (Key down)", " -2  F0 43 7E 00 20 00 F7;ENDING 1  (Key Up)"}},
        {16, 0, {"  F0 43 73 01 50 08 03 00 7F F7;Left Part ON"}},
        {28, 3, {" -3  &1;Beat show ON"}},
        {32, 0, {"  9F 3C 7F;Fill In  (Key down)", "  9F 3C 00;Fill In  (Key Up)"}},
        {32, 5, {" -5 9F 3C 7F;Fill In  (Key down)", " -5 9F 3C 00;Fill In  (Key Up)"}},
        {33, 1, {"  F0 43 10 4C 00 00 7E 00 F7;Two resets", "  F0 7E 7F 09 01 F7;Two resets"}},
        {34, 0, {"  3C, Fill;Second"}},
    };
    for (const Case& c : cases) {
        editor.scriptTable.clear();
        // The pass number and its colour are set together, so that a pass of 0 goes with the
        // colour for none and any other pass with the highlight.
        editor.controls.chosenPass = c.pass;
        editor.controls.chosenPassColour = c.pass ? kHighlightColour : kPassNoneColour;
        editor.controls.bar = 2;
        choose(c.item);
        const QStringList b = bodies();
        // One line more than the command's own, because a time mark is written ahead of it. The
        // assertion also protects the first() below.
        ASSERT_EQ(b.size(), c.lines.size() + 1) << c.item;
        // Bar 2, beat 1 in 4/4 is beat (2 - 1) * 4 + 1 = 5.
        EXPECT_EQ(b.first(), " * 5;2,1 4/4  TimeLine") << c.item;
        EXPECT_EQ(b.mid(1), c.lines) << c.item;
        EXPECT_FALSE(editor.controls.mfcChooserVisible);
    }
}

TEST_F(Mfc10, LoopPassModeSetsTheNextJumpForAKnownMark)
{
    // Bar 2 gives beat 5, so the mark written by the choice is one this table already holds. The
    // chosen pass 3 then becomes the next jump, in the control and in the state alike.
    editor.state.TimeMarkTable = {"*5", ""};
    editor.controls.chosenPass = 3;
    editor.controls.chosenPassColour = kHighlightColour;
    editor.controls.bar = 2;
    choose(4);
    EXPECT_EQ(editor.controls.nextJump, 3);
    EXPECT_EQ(editor.state.NextJumpNumber, 3);
}

TEST_F(Mfc10, RefusalsAndExit)
{
    // "3G" is not a hex number, but the row is still offered as item 32: the key is checked when
    // the command is chosen, not when the file is read.
    writeFile("Pedal 1: 3G, Fill; Bad key\r\n");
    choose(32);
    EXPECT_EQ(view.messages, QStringList({"17221"}));
    // The refusal comes before anything is written, so no time mark is left behind without its
    // command.
    EXPECT_TRUE(editor.scriptTable.isEmpty());
    EXPECT_EQ(editor.controls.mfcChooserText, "Exit");

    // A typed text that is no item, and "Exit", write nothing.
    editor.openMfcChooser();
    // An index of -1 means that the text matches no item. The text alone must not be enough to
    // pick a command.
    editor.writeMfcCommand(-1, QStringLiteral("4: MAIN"));
    editor.writeMfcCommand(-1, QStringLiteral("Exit"));
    EXPECT_TRUE(editor.scriptTable.isEmpty());
    EXPECT_TRUE(editor.controls.mfcCloseEnabled);
    EXPECT_FALSE(editor.controls.mfcChooserVisible);

    // A rejected pass makes the next click only clear the suppression.
    editor.state.MfcClickSuppressed = true;
    editor.openMfcChooser();
    EXPECT_FALSE(editor.controls.mfcChooserVisible);
    EXPECT_FALSE(editor.state.MfcClickSuppressed);
    editor.openMfcChooser();
    EXPECT_TRUE(editor.controls.mfcChooserVisible);
}

TEST(Mfc10Sample, PutInPlaceOnceAndNeverOverAUsersFile)
{
    brenkolt::test::TempHome home;
    ASSERT_TRUE(InstallMfc10Sample(home.path()));
    const QByteArray sample = home.read(QStringLiteral("WorkSt/MFC10/MFC10-External.csv"));
    EXPECT_EQ(sample, "COMMAND;HEX;FUNCTION;CODE\r\nPedal 1: 3C, Fill; Fill In\r\n");
    home.write(QStringLiteral("WorkSt/MFC10/MFC10-External.csv"), "mine\r\n");
    // Finding a file already there counts as success, so the call returns true and leaves the
    // content alone.
    ASSERT_TRUE(InstallMfc10Sample(home.path()));
    EXPECT_EQ(home.read(QStringLiteral("WorkSt/MFC10/MFC10-External.csv")), "mine\r\n");

    Mfc10Commands commands;
    // The built-ins go in first because file rows are numbered on from them; the sample's row
    // becomes item 32.
    commands.addBuiltIns();
    home.write(QStringLiteral("WorkSt/MFC10/MFC10-External.csv"), sample);
    // An empty result means that no bad row was found.
    EXPECT_TRUE(commands.readFile(mfc10FilePath(home.path()), kTyros3).isEmpty());
    EXPECT_EQ(commands.items().last(), "32: Fill In");
}

} // namespace
} // namespace brenkolt::script
