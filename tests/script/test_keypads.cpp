// The script window's tab rows as the logic sees them: the hex keypad typing
// into text and number fields, the section tabs writing style sections or
// handing over to the MFC10 writer, and the chord keys collecting a chord.

#include "fake_script_view.h"

#include "script/beat_display_control.h"
#include "script/script_editor.h"
#include "script/script_keypads.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

#include <optional>

namespace brenkolt::script {
namespace {

// Presses tabs by number on a ScriptEditor attached to a fake view, then checks the input fields,
// the pending chord and the lines added to the script table. The Keypads fixture connects the
// editor to its view, settings and recording beat display. gtest builds a new fixture for each
// test, so state carries over only between the steps of one test. Steps that must start fresh
// therefore clear the script table, the keypad input or the converter first. The last test needs
// no editor and checks the lookups from tab number to caption, key, byte and note.
constexpr int kUnderscore = 1;
constexpr int kBlank = 18;
constexpr int kFifty = 19;
constexpr int kHundred = 21;
constexpr int kDel = 22;
// Digits start at tab 2 and letters at tab 12: digit(9) is 11, letter('A') is 12 and letter('F')
// is 17, just below kBlank. Arguments outside 0 to 9 and 'A' to 'F' land on another key;
// letter('G') would be 18, the blank.
int digit(int d) { return 2 + d; }
int letter(char c) { return 12 + (c - 'A'); }

class Keypads : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.setView(&view);
        editor.setSettings(&settings);
        // The display's signature code and the selected "4/4" agree, so the expected time marks
        // count four beats to a bar.
        display.code = 4;
        editor.beat().setBeatDisplay(&display);
        editor.controls.timeSignature.selectText(QStringLiteral("4/4"));
    }
    // The lines written, without their running numbers.
    QStringList bodies() const
    {
        QStringList out;
        // Cuts the five digits but keeps the colon, so "00001: * 5" becomes ": * 5". The expected
        // strings in the tests therefore begin with a colon.
        for (const QString& line : editor.scriptTable.lines())
            out << line.mid(5);
        return out;
    }

    brenkolt::test::TempHome home;
    foundation::Settings settings;
    test::FakeScriptView view;
    ScriptEditor editor;
    RecordingBeatDisplayLink display;
};

TEST_F(Keypads, HexKeySequencesPerTargetField)
{
    struct Case {
        int field;
        QString fieldText;      // text fields: the text before the keys
        std::vector<int> keys;
        // This is the last number any key returned. It stays std::nullopt when no key gave one, as
        // for a letter in field 8.
        std::optional<int> number; // number fields: the value the field ends with
        QString text;           // text fields: the text after the keys
    };
    // The order of the keys matters. In field 7 "_" and 2 give -2, and a further 1 replaces both
    // sign and digit, giving 1. A preset drops what was there in text fields too: "C", then 50,
    // then D ends as "50D". In field 5 the closing "_" leaves "F043 A" unchanged, while as the
    // first key in field 6 it types a minus.
    const Case cases[] = {
        // Digits add up in the volume fields; the presets replace; "Del" takes one back.
        {1, {}, {digit(1), digit(0), digit(0)}, 100, {}},
        {2, {}, {digit(5), kFifty}, 50, {}},
        {3, {}, {kHundred, kDel}, 10, {}},
        {4, {}, {digit(7), kDel}, 7, {}}, // an empty input leaves the field as it was
        // The one-digit fields take a minus typed just before the digit.
        {7, {}, {kUnderscore, digit(2)}, -2, {}},
        {7, {}, {kUnderscore, digit(2), digit(1)}, 1, {}},
        {14, {}, {digit(3), digit(4)}, 4, {}},
        {13, {}, {kFifty}, 50, {}},
        // Letters and the blank are refused for numbers; so is "_" for fields 1 to 4.
        {1, {}, {digit(5), letter('A'), kBlank, kUnderscore}, 5, {}},
        {8, {}, {letter('F')}, std::nullopt, {}},
        // Text fields type on from their current text.
        {5, QStringLiteral("F0"), {digit(4), digit(3), kBlank, letter('A'), kUnderscore}, std::nullopt, "F043 A"},
        {6, QString(), {kUnderscore, letter('F'), digit(7)}, std::nullopt, "-F7"},
        {15, QStringLiteral("AB"), {kDel, kDel, kDel}, std::nullopt, ""},
        {15, QStringLiteral("C"), {kFifty, letter('D')}, std::nullopt, "50D"},
    };
    for (const Case& c : cases) {
        editor.state.ActiveEditField = c.field;
        // The cases share one editor, and typed digits build up here. Without the reset, the 100
        // typed in the first case would still be pending when the next one types its 5.
        editor.state.KeypadInput.clear();
        // The three text controls start alike, so a case needs no knowledge of which one its field
        // uses; the check below picks it by field number.
        editor.controls.commandLine = editor.controls.convertHex = editor.controls.convertAscii = c.fieldText;
        std::optional<int> value;
        for (int key : c.keys) {
            // A refused key returns std::nullopt and must not wipe the earlier number: 7 followed
            // by "Del" in field 4 still ends with 7.
            if (const std::optional<int> typed = editor.pressHexKey(key))
                value = typed;
        }
        EXPECT_EQ(value, c.number) << c.field;
        if (isKeypadTextField(c.field)) {
            const QString shown = c.field == 5 ? editor.controls.commandLine
                : c.field == 6                 ? editor.controls.convertHex
                                               : editor.controls.convertAscii;
            EXPECT_EQ(shown, c.text) << c.field;
        }
    }
}

TEST_F(Keypads, TypingIntoTheCommandLineClearsTheMarkedLineAndNoFieldTakesNothing)
{
    // Any index other than kNoLine would do; the key press has to replace it.
    editor.state.MarkedLineIndex = 4;
    editor.enterCommandLine();
    editor.pressHexKey(digit(9));
    EXPECT_EQ(editor.controls.commandLine, "9");
    EXPECT_EQ(editor.state.MarkedLineIndex, kNoLine);

    // Field 0 means no field is active, so the digit has no target and the "9" typed before must
    // survive.
    editor.state.ActiveEditField = 0;
    EXPECT_EQ(editor.pressHexKey(digit(1)), std::nullopt);
    EXPECT_EQ(editor.controls.commandLine, "9");
    EXPECT_EQ(editor.pressHexKey(0), std::nullopt); // the blank tab
}

TEST_F(Keypads, StyleSectionTabsWriteKeyPairs)
{
    // Bar 2 at beat 1 in 4/4 is running beat (2 - 1) * 4 + 1 = 5, hence the mark "* 5". The
    // key-down and key-up lines differ only in the byte before F7, 7F against 00.
    editor.controls.bar = 2;
    editor.pressSectionTab(9); // "Fill In  B"
    EXPECT_EQ(bodies(), QStringList({": * 5\t\t\t\t\t\t;2,1 4/4  TimeLine",
                                     ":  F0 43 7E 00 11 7F F7 \t\t\t\t;Fill In B  (Key down)",
                                     ":  F0 43 7E 00 11 00 F7\t\t\t\t;Fill In B  (Key up)"}));

    // Loop-pass mode binds the pair to an accepted pass.
    editor.scriptTable.clear();
    // The chosen pass is accepted only if it is in this list. Pass 2 is, so both lines of the pair
    // carry the prefix "-2"; the time mark takes none.
    editor.state.PassList = QStringList({"1", "2"});
    editor.controls.chosenPassColour = kHighlightColour;
    editor.controls.chosenPass = 2;
    editor.pressSectionTab(26); // "Break"
    // Stops the test before at(1) and at(2) would reach past the end of a shorter list.
    ASSERT_EQ(bodies().size(), 3);
    EXPECT_EQ(bodies().at(1), ": -2 F0 43 7E 00 18 7F F7 \t\t\t\t;Break  (Key down)");
    EXPECT_EQ(bodies().at(2), ": -2 F0 43 7E 00 18 00 F7\t\t\t\t;Break  (Key up)");

    // A refused pass leaves only the time mark.
    editor.scriptTable.clear();
    // Pass 7 is not in the list of "1" and "2". The time mark is written before the pass is
    // checked, so it remains while the key pair is dropped, and the chosen pass falls back to 0.
    editor.controls.chosenPass = 7;
    editor.pressSectionTab(1);
    ASSERT_EQ(bodies().size(), 1);
    EXPECT_TRUE(bodies().first().contains(QLatin1String("TimeLine")));
    EXPECT_EQ(editor.controls.chosenPass, 0);
}

TEST_F(Keypads, SectionTabsHandOverToTheMfcWriterByKey)
{
    // MEMORY 10 comes first: a key that is only contained must not take it.
    home.write(QStringLiteral("WorkSt/MFC10/MFC10-External.csv"),
               "FUNCTION\r\nCOMMAND\r\nA: F0 43 10 0A F7; MEMORY 10\r\nB: F0 43 10 01 F7; MEMORY 1\r\n"
               "C: F0 43 10 55 F7; M-Pad Stop\r\n");
    // The chooser has to be opened after the CSV is written, because the section tabs search its
    // items. With it open, a tab writes a time mark and one command line instead of the key-down
    // and key-up pair.
    editor.openMfcChooser();
    editor.pressSectionTab(13); // "Memo  1"
    ASSERT_EQ(bodies().size(), 2);
    EXPECT_TRUE(bodies().at(1).contains(QLatin1String("F0 43 10 01 F7"))) << qPrintable(bodies().at(1));
    EXPECT_TRUE(editor.controls.mfcCloseEnabled);

    editor.scriptTable.clear();
    editor.pressSectionTab(22); // "Memo  10"
    ASSERT_EQ(bodies().size(), 2);
    EXPECT_TRUE(bodies().at(1).contains(QLatin1String("F0 43 10 0A F7"))) << qPrintable(bodies().at(1));

    editor.scriptTable.clear();
    editor.pressSectionTab(32); // "M-Pad Stop"
    EXPECT_TRUE(bodies().at(1).contains(QLatin1String("F0 43 10 55 F7")));

    // Without a matching item nothing is written and "MFC List Close" stays off.
    editor.scriptTable.clear();
    // The earlier presses left "MFC List Close" enabled, so this also shows that a failed search
    // switches it off again. The tabs themselves stay visible.
    editor.pressSectionTab(27); // "Fill Self"
    EXPECT_TRUE(editor.scriptTable.isEmpty());
    EXPECT_FALSE(editor.controls.mfcCloseEnabled);
    EXPECT_TRUE(editor.controls.sectionTabsVisible);

    // "Tab Off" closes the tabs, matching item or not.
    editor.pressSectionTab(kTabOffTab);
    EXPECT_TRUE(editor.scriptTable.isEmpty());
    EXPECT_FALSE(editor.controls.sectionTabsVisible);
    EXPECT_TRUE(editor.controls.hexKeypadVisible);
}

TEST_F(Keypads, HalfBarSetsTheBeatOnlyWithASignature)
{
    // Starts away from the expected value: half of four beats plus one gives beat 3.
    editor.controls.beat = 1;
    editor.pressSectionTab(kHalfBarTab);
    EXPECT_EQ(editor.controls.beat, 3); // "4/4"
    EXPECT_TRUE(view.messages.isEmpty());

    // An index of -1 means no signature is selected, so there is no bar length to halve. The beat
    // stays at 1 and message 2912 is shown.
    editor.controls.timeSignature.itemIndex = -1;
    editor.controls.beat = 1;
    editor.pressSectionTab(kHalfBarTab);
    EXPECT_EQ(editor.controls.beat, 1);
    EXPECT_EQ(view.messages, QStringList({"2912"}));
    // The table is not cleared between the two presses, so this covers both: the half-bar tab
    // writes no line in either case.
    EXPECT_TRUE(editor.scriptTable.isEmpty());
}

TEST_F(Keypads, ChordKeyModeIsEnteredOnTheSecondClickWithoutTimeMarkTables)
{
    editor.controls.asciiToHexCaption = QStringLiteral("ASCII to HEX");
    // With no repetition list yet, the first click only creates one with a single empty row and
    // leaves mode and caption alone. The second click finds that row and enters the mode.
    editor.enterChordKeys();
    EXPECT_FALSE(editor.keypad.chordKeyMode);
    EXPECT_EQ(editor.state.TimeMarkTable, QStringList({QString()}));
    EXPECT_EQ(editor.state.TimeMarkPassTable.size(), 1);
    EXPECT_EQ(editor.controls.asciiToHexCaption, "ASCII to HEX");

    editor.controls.chosenPass = 3;
    editor.controls.convertAscii = QStringLiteral("old");
    editor.state.AsciiConvertDone = true; // "ASCII to HEX" was used before
    editor.enterChordKeys();
    EXPECT_FALSE(editor.state.AsciiConvertDone);
    // A reference, not a copy, so the checks after leaveChordKeys() read the editor's current
    // values.
    const ScriptControls& c = editor.controls;
    EXPECT_TRUE(editor.keypad.chordKeyMode);
    EXPECT_TRUE(editor.keypad.convertAsciiReadOnly);
    EXPECT_TRUE(editor.keypad.addChordsPassVisible);
    EXPECT_EQ(c.asciiToHexCaption, "Add chords");
    EXPECT_TRUE(c.convertAscii.isEmpty());
    EXPECT_EQ(c.chosenPass, 0);
    EXPECT_FALSE(c.hexKeypadVisible);
    // The run controls are locked; "Add chords" and "Clear" stay usable.
    EXPECT_FALSE(c.runButtonsEnabled);
    EXPECT_TRUE(c.asciiToHexEnabled);
    EXPECT_TRUE(c.converterClearEnabled);

    editor.leaveChordKeys();
    EXPECT_FALSE(editor.keypad.chordKeyMode);
    EXPECT_FALSE(editor.keypad.convertAsciiReadOnly);
    EXPECT_EQ(c.asciiToHexCaption, "ASCII to HEX");
    EXPECT_TRUE(c.runButtonsEnabled);
    EXPECT_TRUE(c.hexKeypadVisible);
}

// The status byte is 0x90 plus the channel less one, so channel 3 gives 92, 12 gives 9B and 16
// gives 9F. Each note adds three bytes to both strings, with velocity 7F for on and 00 for off;
// "off" is thus a note-on with velocity zero. Tab 2 on channel 3 yields "92 18 7F " and "92 18 00
// ", and the trailing space lets the next note be appended directly.
TEST_F(Keypads, NoteKeysCollectTheChordOnTheChordChannel)
{
    struct Case {
        int channel;
        std::vector<int> naturals;
        QString on, off, names;
    };
    const Case cases[] = {
        {3, {2, 4, 6}, "92 18 7F 92 1C 7F 92 1F 7F ", "92 18 00 92 1C 00 92 1F 00 ", "C0-E0-G0"},
        {12, {2}, "9B 18 7F ", "9B 18 00 ", "C0"},
        {16, {16}, "9F 30 7F ", "9F 30 00 ", "C2"},
        {1, {9, 15}, "90 24 7F 90 2F 7F ", "90 24 00 90 2F 00 ", "C1-B1"},
    };
    for (const Case& c : cases) {
        settings.setup.chordChannel = c.channel;
        // Empties the collected notes and names; otherwise the chord of the previous case would
        // precede this one.
        editor.clearConverter();
        for (int tab : c.naturals)
            EXPECT_TRUE(editor.pressNoteKey(naturalNoteKey(tab)));
        EXPECT_EQ(editor.state.ChordNotesOn, c.on) << c.channel;
        EXPECT_EQ(editor.state.ChordNotesOff, c.off) << c.channel;
        EXPECT_EQ(editor.controls.convertAscii, c.names) << c.channel;
    }
    settings.setup.chordChannel = 2;
    editor.clearConverter();
    // Accidental tab 1 is note 0x19, shown as Db0, and tab 13 is 0x2E, shown as Bb1.
    editor.pressNoteKey(accidentalNoteKey(1));
    editor.pressNoteKey(accidentalNoteKey(13));
    EXPECT_EQ(editor.state.ChordNotesOn, "91 19 7F 91 2E 7F ");
    EXPECT_EQ(editor.controls.convertAscii, "Db0-Bb1");
    // Blank tabs add nothing.
    EXPECT_TRUE(editor.pressNoteKey(accidentalNoteKey(3)));
    EXPECT_EQ(editor.controls.convertAscii, "Db0-Bb1");
}

// Channel 0 stands for no chord channel. pressNoteKey() then returns false and no MIDI bytes are
// built, yet the names still appear. A blank tab differs: with a channel set it returns true and
// adds nothing.
TEST_F(Keypads, WithoutAChordChannelOnlyTheNamesAreCollected)
{
    settings.setup.chordChannel = 0;
    EXPECT_FALSE(editor.pressNoteKey(naturalNoteKey(2)));
    EXPECT_FALSE(editor.pressNoteKey(naturalNoteKey(4)));
    EXPECT_EQ(editor.controls.convertAscii, "C0-E0");
    EXPECT_TRUE(editor.state.ChordNotesOn.isEmpty());
    EXPECT_TRUE(editor.state.ChordNotesOff.isEmpty());
}

TEST_F(Keypads, TheThirteenthNoteIsRefused)
{
    settings.setup.chordChannel = 1;
    // Tabs 2 to 13 are twelve real notes. Each takes nine characters, such as "90 18 7F ", so the
    // full chord is 12 * 9 = 108 characters long.
    for (int i = 0; i < 12; ++i)
        editor.pressNoteKey(naturalNoteKey(2 + i));
    EXPECT_EQ(editor.state.ChordNotesOn.size(), 108);
    EXPECT_TRUE(view.messages.isEmpty());
    editor.pressNoteKey(naturalNoteKey(16));
    EXPECT_EQ(editor.state.ChordNotesOn.size(), 108);
    EXPECT_EQ(view.messages, QStringList({"2913"}));
}

TEST_F(Keypads, AddChordsWritesTheCollectedChord)
{
    // A list that already has a row lets the single enterChordKeys() call below enter the mode at
    // once, without the extra first click.
    editor.state.TimeMarkTable = QStringList({QStringLiteral("*1")});
    editor.enterChordKeys();
    settings.setup.chordChannel = 3;
    for (int tab : {2, 4, 6})
        editor.pressNoteKey(naturalNoteKey(tab));
    // The same button action converts ASCII to hex outside chord key mode, so the mode must be on
    // here. It writes the on and off strings as separate lines and then empties the collected
    // chord, ready for the next one.
    editor.convertAsciiOrAddChords();
    const QStringList b = bodies();
    ASSERT_EQ(b.size(), 3);
    EXPECT_TRUE(b.at(1).contains(QLatin1String("92 18 7F 92 1C 7F 92 1F 7F"))) << qPrintable(b.at(1));
    EXPECT_TRUE(b.at(1).endsWith(QLatin1String(";Note On C0-E0-G0"))) << qPrintable(b.at(1));
    EXPECT_TRUE(b.at(2).contains(QLatin1String("92 18 00 92 1C 00 92 1F 00"))) << qPrintable(b.at(2));
    EXPECT_TRUE(editor.state.ChordNotesOn.isEmpty());
    EXPECT_TRUE(editor.controls.convertAscii.isEmpty());
}

TEST(KeypadTables, CaptionsNotesAndKeys)
{
    EXPECT_EQ(hexKeypadCaptions().size(), 23);
    EXPECT_EQ(sectionTabCaptions().size(), 34);
    EXPECT_EQ(naturalNoteCaptions().size(), 17);
    EXPECT_EQ(accidentalNoteCaptions().size(), 14);
    EXPECT_EQ(sectionTabKey(13), "MEMORY 1");
    EXPECT_EQ(sectionTabKey(22), "MEMORY 10");
    EXPECT_EQ(sectionTabKey(10), "FILL IN C");
    EXPECT_EQ(sectionTabKey(kTabOffTab), "TAB OFF");
    // Tabs that send a style section have a byte; -1 marks one without, such as the "MEMORY 1"
    // tab.
    EXPECT_EQ(sectionTabByte(12), 0x20);
    EXPECT_EQ(sectionTabByte(24), 0x21);
    EXPECT_EQ(sectionTabByte(13), -1);
    // Upper and lower case are treated alike, and an exact match wins over an earlier item that
    // merely contains the key. Only when there is no exact match does containment count, so
    // "MEMORY 1" finds "MEMORY 10" in the next check. -1 means neither was found.
    EXPECT_EQ(findChooserItem({"1: MEMORY 10", "2: memory 1"}, "MEMORY 1"), 1);
    EXPECT_EQ(findChooserItem({"1: MEMORY 10", "2: x"}, "MEMORY 1"), 0);
    EXPECT_EQ(findChooserItem({"1: INTRO 1"}, "TAB OFF"), -1);
    // White keys from C0 (0x18) to C2 (0x30). The first note belongs to tab 2, so the index is tab
    // - 2; tabs 0 and 1 are blank, which the end of the test checks by their empty names.
    const int notes[] = {0x18, 0x1A, 0x1C, 0x1D, 0x1F, 0x21, 0x23, 0x24, 0x26, 0x28, 0x29, 0x2B, 0x2D, 0x2F, 0x30};
    for (int tab = 2; tab <= 16; ++tab)
        EXPECT_EQ(naturalNoteKey(tab).note, notes[tab - 2]) << tab;
    // Indexed by the tab itself. A 0 marks a blank tab where no black key exists: tabs 3 and 10
    // fall between E and F, tab 7 between B and C. Entry 0 only pads the array, as the loop starts
    // at 1.
    const int accidentals[] = {0, 0x19, 0x1B, 0, 0x1E, 0x20, 0x22, 0, 0x25, 0x27, 0, 0x2A, 0x2C, 0x2E};
    for (int tab = 1; tab < 14; ++tab)
        EXPECT_EQ(accidentalNoteKey(tab).note, accidentals[tab]) << tab;
    EXPECT_TRUE(naturalNoteKey(0).name.isEmpty());
    EXPECT_TRUE(naturalNoteKey(1).name.isEmpty());
}

} // namespace
} // namespace brenkolt::script
