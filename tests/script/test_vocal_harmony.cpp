// The vocal-harmony list: reading the list files in both layouts, the lines
// each item writes per keyboard, the list kept until the language switch,
// the sample files, and the effect reset of "Clear Eff.".

#include "fake_script_view.h"

#include "script/beat_display_control.h"
#include "script/effect_reset.h"
#include "script/script_editor.h"
#include "script/vocal_harmony_list.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"

#include <QDir>

#include <gtest/gtest.h>

namespace brenkolt::script {
namespace {

// Drives the vocal-harmony list at two levels. The file tests fill a bare VocalHarmonyList from
// csv files written into a temporary home and compare each item text with the table entry at the
// same index. The fixture tests open the list through a ScriptEditor with a fake view and read
// back the lines an item puts into the script table. Many run with the genos flag both ways, since
// it decides how many built-in items stand ahead of the file's rows. The last test calls
// resetEffects on its own.
const QString kGenosFile = QStringLiteral("WorkSt/VH/GenosVocalHarmony-EN.csv");
const QString kT5File = QStringLiteral("WorkSt/VH/T5VocalHarmony-EN.csv");

// The parameter is a copy, so remove() edits it in place and the caller's line keeps its tabs. The
// expected strings can then be written without tab padding.
QString plainHarmonyLine(QString line)
{
    return line.remove(QLatin1Char('\t'));
}

// Used as EXPECT_TRUE(a == b) rather than through EXPECT_EQ: gtest would look the operator up from
// its own namespace, and argument-dependent lookup does not see into this unnamed one.
bool operator==(const VocalHarmonyEntry& a, const VocalHarmonyEntry& b)
{
    return a.typeMsb == b.typeMsb && a.typeLsb == b.typeLsb && a.harmony == b.harmony && a.effect == b.effect;
}

TEST(VocalHarmonyFile, RowRulesInBothLayouts)
{
    // One set of bytes serves both layouts: the expected item and entry are the same, only their
    // index differs.
    struct Case {
        QByteArray file;
        QString item;            // the first file row's item
        VocalHarmonyEntry entry; // and its entry
    };
    // The first row shows the mapping: "Choir 1;Soft;5;2;ON;off" becomes the item "Choir 1:  >>
    // Soft" and the entry {5, 2, 1, 0}. A switch is 1 for "ON" in either letter case and 0 for
    // other text such as "off" or "x". In the last row the first 20 characters end in a blank,
    // which goes too, so 19 letters stand before the colon.
    const Case cases[] = {
        {"Name;Description;MSB;LSB;H;E\r\nChoir 1;Soft;5;2;ON;off\r\n", "Choir 1:  >>  Soft", {5, 2, 1, 0}},
        // Blank lines before and after the header are skipped.
        {"\r\n   \r\nHeader\r\n\r\nA;d;1;2;on;ON\r\n", "A:  >>  d", {1, 2, 1, 1}},
        // Tabs become blanks; quotes go.
        {"H\nVox\tOne;x\ty; 3 ;\t4;ON;ON\n", "Vox One:  >>  x y", {3, 4, 1, 1}},
        {"H\r\n'Pop';'Warm';1;1;'ON';'ON'\r\n", "Pop:  >>  Warm", {1, 1, 1, 1}},
        // The description comes from the ANSI code page; UTF-8 stays.
        {"H\r\nA;S\xfc\xdf;1;1;x;x\r\n", QStringLiteral("A:  >>  S\u00fc\u00df"), {1, 1, 0, 0}},
        {"H\r\nA;S\xc3\xbc\xc3\x9f;1;1;x;x\r\n", QStringLiteral("A:  >>  S\u00fc\u00df"), {1, 1, 0, 0}},
        // So does the name.
        {"H\r\nM\xe4nnerchor;d;1;1;x;x\r\n", QStringLiteral("M\u00e4nnerchor:  >>  d"), {1, 1, 0, 0}},
        {"H\r\nM\xc3\xa4nnerchor;d;1;1;x;x\r\n", QStringLiteral("M\u00e4nnerchor:  >>  d"), {1, 1, 0, 0}},
        // The harmony switch is trimmed; the effect switch is the rest of the
        // row, untrimmed, with further ";" removed.
        {"H\r\nA;d;1;1; on ; ON\r\n", "A:  >>  d", {1, 1, 1, 0}},
        {"H\r\nA;d;1;1;off;O;N\r\n", "A:  >>  d", {1, 1, 0, 1}},
        // Names are cut to 20 characters.
        {"H\r\nABCDEFGHIJKLMNOPQRS TUVWXYZ;d;9;8;ON;ON\r\n", "ABCDEFGHIJKLMNOPQRS:  >>  d", {9, 8, 1, 1}},
    };
    for (const Case& c : cases) {
        for (const bool genos : {true, false}) {
            brenkolt::test::TempHome home;
            // The Genos file name is used for both rounds: the path and the flag are separate
            // arguments of fill(), and the flag alone picks the layout.
            home.write(kGenosFile, c.file);
            VocalHarmonyList list;
            EXPECT_TRUE(list.fill(home.file(kGenosFile), genos).isEmpty());
            // Harmony ON and OFF take 0 and 1; with genos, Effect ON and OFF take 2 and 3. The
            // file's first row therefore lands at 4 or at 2.
            const int first = genos ? 4 : 2;
            // An assertion that stops the test, because at(first) below would be out of range in a
            // shorter list. The exact size also shows that blank lines and the header added no
            // item.
            ASSERT_EQ(list.items().size(), first + 1) << c.file.constData();
            EXPECT_EQ(list.items().at(first), c.item) << c.file.constData();
            EXPECT_TRUE(list.table().at(first) == c.entry) << c.file.constData();
            EXPECT_EQ(list.items().at(0), "Harmony  ON:  >>  Vocal Harmony ON");
            EXPECT_EQ(list.items().at(1), "Harmony OFF:  >>  Vocal Harmony OFF");
            if (genos) {
                EXPECT_EQ(list.items().at(2), "Effect  ON:  >>  Vocal Effect ON");
                EXPECT_TRUE(list.table().at(2) == (VocalHarmonyEntry{0, 0, 0, 1}));
            }
        }
    }
}

// A file that does not exist is no error: fill() returns an empty message. The flag makes no
// difference here, so the shorter layout gains the two effect items that it leaves out when a file
// is read.
TEST(VocalHarmonyFile, WithoutAFileBothLayoutsShowTheFourFixedItems)
{
    brenkolt::test::TempHome home;
    for (const bool genos : {true, false}) {
        VocalHarmonyList list;
        EXPECT_TRUE(list.fill(home.file(kGenosFile), genos).isEmpty());
        EXPECT_EQ(list.items().size(), 4);
        EXPECT_EQ(list.items().at(3), "Effect OFF:  >>  Vocal Effect OFF");
        EXPECT_TRUE(list.table().at(0) == (VocalHarmonyEntry{0, 0, 1, 0}));
    }
}

// Rows go into the list as they are read, so a bad one stops the reading without undoing those
// before it.
TEST(VocalHarmonyFile, ABadNumberEndsTheReadingKeepingEarlierRows)
{
    brenkolt::test::TempHome home;
    struct Case {
        QByteArray badRow;
        QString field;
    };
    // The reported field is the column, counted from 1, with the row's name: "x" as MSB gives "3
    // (B)", "1.5" as LSB gives "4 (B)", as a fraction is not accepted. The second name is quoted
    // in the file and reported without its quotes.
    for (const Case& c : {Case{"B;b;x;1;ON;ON", "3 (B)"}, Case{"'B';b;1;1.5;ON;ON", "4 (B)"}}) {
        home.write(kT5File, "H\r\nA;a;1;1;ON;ON\r\n" + c.badRow + "\r\nC;c;2;2;ON;ON\r\n");
        VocalHarmonyList list;
        const foundation::UserMessage bad = list.fill(home.file(kT5File), false);
        EXPECT_EQ(bad.key, "17248");
        EXPECT_EQ(bad.p1, c.field);
        EXPECT_EQ(bad.p2, QDir::toNativeSeparators(home.file(kT5File)));
        // Neither the bad row B nor the valid row C after it is in the list.
        EXPECT_EQ(list.items(), QStringList({"Harmony  ON:  >>  Vocal Harmony ON", "Harmony OFF:  >>  Vocal Harmony OFF",
                                             "A:  >>  a"}));
    }
}

TEST(VocalHarmonyFile, ReadingEndsAtAHundredEntries)
{
    brenkolt::test::TempHome home;
    QByteArray file = "H\r\n";
    // 120 rows overrun the limit in both layouts, and the number in each name tells which row came
    // last.
    for (int i = 0; i < 120; ++i)
        file += "Row " + QByteArray::number(i) + ";d;" + QByteArray::number(i) + ";0;ON;ON\r\n";
    home.write(kGenosFile, file);
    for (const bool genos : {true, false}) {
        VocalHarmonyList list;
        list.fill(home.file(kGenosFile), genos);
        EXPECT_EQ(list.items().size(), 100);
        // The built-in items count towards the hundred: 4 + 96 rows end at "Row 95", 2 + 98 rows
        // at "Row 97".
        EXPECT_EQ(list.items().last(), genos ? "Row 95:  >>  d" : "Row 97:  >>  d");
        // Index 100 is one past the last item, yet the table has a slot there, and it must keep
        // its default value.
        EXPECT_TRUE(list.table().at(100) == VocalHarmonyEntry{});
    }
}

TEST(VocalHarmonyFile, FilePathsAndSamples)
{
    EXPECT_EQ(vocalHarmonyFilePath("/p/", true, "EN"), "/p/WorkSt/VH/GenosVocalHarmony-EN.csv");
    EXPECT_EQ(vocalHarmonyFilePath("/p/", false, "DE"), "/p/WorkSt/VH/T5VocalHarmony-DE.csv");

    brenkolt::test::TempHome home;
    // One of the four sample files exists beforehand, so the installation has to add the other
    // three and leave this one as it is.
    home.write(QStringLiteral("WorkSt/VH/T5VocalHarmony-DE.csv"), "mine\r\n");
    ASSERT_TRUE(InstallVocalHarmonySamples(home.path()));
    const QByteArray sample = "Name;Description;Type MSB;Type LSB;Harmony;Effect\r\nChoir 1;Soft;5;2;ON;off\r\n";
    for (const char* name : {"GenosVocalHarmony-EN.csv", "GenosVocalHarmony-DE.csv", "T5VocalHarmony-EN.csv"})
        EXPECT_EQ(home.read(QStringLiteral("WorkSt/VH/") + QLatin1String(name)), sample) << name;
    EXPECT_EQ(home.read(QStringLiteral("WorkSt/VH/T5VocalHarmony-DE.csv")), "mine\r\n");
    home.write(kGenosFile, "changed\r\n");
    // A second installation succeeds with nothing to add, and a sample the user has changed is not
    // written over.
    ASSERT_TRUE(InstallVocalHarmonySamples(home.path()));
    EXPECT_EQ(home.read(kGenosFile), "changed\r\n");
}

class VocalHarmony : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.setView(&view);
        editor.setSettings(&settings);
        display.code = 4;
        editor.beat().setBeatDisplay(&display);
        // write() expects a time mark with this 4/4 as the first line of an item.
        editor.controls.timeSignature.selectText(QStringLiteral("4/4"));
        ASSERT_TRUE(InstallVocalHarmonySamples(home.path()));
    }
    // The keyboard setting has to be in place before the toggle, which reads the file for it. As
    // this is a toggle, the list must be hidden when open() is called, or it would close.
    void open(bool genos)
    {
        settings.KeyboardIsGenosOrSX = genos;
        editor.toggleVocalHarmonyList(QStringLiteral("EN"));
    }
    // The lines item writes after its time mark, tabs removed.
    QStringList write(int item)
    {
        // Starting from an empty table leaves just this item's lines in it, so a test can also
        // look at scriptTable after the call.
        editor.scriptTable.clear();
        editor.writeVocalHarmonyItem(item);
        QStringList lines;
        // mid(5) cuts the five digits of the time, so the expected lines begin at the colon.
        for (const QString& line : editor.scriptTable.lines())
            lines << plainHarmonyLine(line.mid(5));
        // An index without an item writes nothing, and first() must not be called on an empty
        // list.
        if (!lines.isEmpty()) {
            EXPECT_EQ(lines.first(), ": * 1;1,1 4/4  TimeLine");
            lines.removeFirst();
        }
        return lines;
    }

    brenkolt::test::TempHome home;
    foundation::Settings settings;
    test::FakeScriptView view;
    ScriptEditor editor;
    RecordingBeatDisplayLink display;
};

// ON and OFF differ in the last byte before F7 and in the text. The blank at the end of the text
// is part of the line.
const QString kHarmonyOn = QStringLiteral(":  F0 43 10 4C 04 00 0C 40 F7;Harmony ON ");
const QString kHarmonyOff = QStringLiteral(":  F0 43 10 4C 04 00 0C 00 F7;Harmony OFF ");
const QString kEffectOn = QStringLiteral(":  F0 43 10 4C 04 00 76 7F F7;VH Effect ON ");
const QString kEffectOff = QStringLiteral(":  F0 43 10 4C 04 00 76 00 F7;VH Effect OFF ");
// 05 02 are the sample row's MSB 5 and LSB 2 as two hex digits each; the text takes the row's name
// without its description.
const QString kChoirType = QStringLiteral(":  F0 43 10 4C 04 00 00 05 02 F7;Vocoder >> Choir 1: ");

TEST_F(VocalHarmony, LinesOfEachItemWithAGenos)
{
    open(true);
    EXPECT_TRUE(editor.keypad.vocalHarmonyVisible);
    EXPECT_EQ(editor.keypad.vocalHarmonyCaption, "Close VH");
    ASSERT_EQ(editor.vocalHarmony.items().size(), 5);
    EXPECT_EQ(write(0), QStringList({kHarmonyOn}));
    EXPECT_EQ(write(1), QStringList({kHarmonyOff}));
    EXPECT_EQ(write(2), QStringList({kEffectOn}));
    EXPECT_EQ(write(3), QStringList({kEffectOff}));
    // A file row writes its type first, then both switches. The sample's "off" gives a line of its
    // own instead of being left out.
    EXPECT_EQ(write(4), QStringList({kChoirType, kHarmonyOn, kEffectOff}));
    EXPECT_TRUE(write(5).isEmpty());
    EXPECT_TRUE(editor.scriptTable.isEmpty()); // no item: not even a time mark

    // Loop-pass mode binds every line to the pass.
    editor.controls.chosenPassColour = kHighlightColour;
    editor.controls.chosenPass = 2;
    // The pass stands after the colon as "-2". The time mark ahead of these lines stays unbound,
    // as write() still checks it in its plain form.
    EXPECT_EQ(write(4), QStringList({": -2  F0 43 10 4C 04 00 00 05 02 F7;Vocoder >> Choir 1: ",
                                     ": -2  F0 43 10 4C 04 00 0C 40 F7;Harmony ON ",
                                     ": -2  F0 43 10 4C 04 00 76 00 F7;VH Effect OFF "}));
}

TEST_F(VocalHarmony, LinesOfEachItemWithATyros)
{
    open(false);
    ASSERT_EQ(editor.vocalHarmony.items().size(), 3);
    EXPECT_EQ(editor.vocalHarmony.items().at(2), "Choir 1:  >>  Soft");
    // The shorter list's harmony items and first rows write as the longer one's do.
    EXPECT_EQ(write(0), QStringList({kHarmonyOn}));
    EXPECT_EQ(write(1), QStringList({kHarmonyOff}));
    // The same row gives no effect line in this layout, though the file has a value for it.
    EXPECT_EQ(write(2), QStringList({kChoirType, kHarmonyOn}));

    // Without a file the effect items stay, and write only the time mark.
    editor.clearVocalHarmonyList();
    // The list was cleared first, since a list already read would be shown again without looking
    // for the file. Hiding it makes the next toggle open it.
    QFile::remove(home.file(kT5File));
    editor.HideVocalHarmonyList();
    open(false);
    ASSERT_EQ(editor.vocalHarmony.items().size(), 4);
    EXPECT_TRUE(write(2).isEmpty());
    // write() returns an empty list both for no item and for a time mark alone; the line count
    // tells them apart.
    EXPECT_EQ(editor.scriptTable.lineCount(), 1);
}

TEST_F(VocalHarmony, TheListIsKeptUntilTheLanguageSwitch)
{
    open(true);
    editor.toggleVocalHarmonyList(QStringLiteral("EN"));
    EXPECT_FALSE(editor.keypad.vocalHarmonyVisible);
    EXPECT_EQ(editor.keypad.vocalHarmonyCaption, "VH");

    // Changing the file between two openings shows whether it is read again: the old "Choir 1"
    // must still be there.
    home.write(kGenosFile, "H\r\nOther;x;1;1;ON;ON\r\n");
    open(true);
    EXPECT_EQ(editor.vocalHarmony.items().at(4), "Choir 1:  >>  Soft");

    editor.clearVocalHarmonyList();
    EXPECT_TRUE(editor.vocalHarmony.items().isEmpty());
    // Clearing resets the entries together with the item texts, so no old type is left behind an
    // index.
    EXPECT_TRUE(editor.vocalHarmony.table().at(4) == VocalHarmonyEntry{});
    home.write(QStringLiteral("WorkSt/VH/GenosVocalHarmony-DE.csv"), "H\r\nChor;weich;7;1;ON;ON\r\n");
    editor.HideVocalHarmonyList();
    settings.KeyboardIsGenosOrSX = true;
    editor.toggleVocalHarmonyList(QStringLiteral("DE"));
    EXPECT_EQ(editor.vocalHarmony.items().at(4), "Chor:  >>  weich");
}

TEST_F(VocalHarmony, ABadRowIsReportedWhenTheListOpens)
{
    // This replaces the installed sample; "one" is no number, so the first row already ends the
    // reading.
    home.write(kGenosFile, "H\r\nA;a;one;1;ON;ON\r\n");
    open(true);
    EXPECT_EQ(view.messages, QStringList({"17248"}));
    // The four built-in items stay usable after the message.
    EXPECT_EQ(editor.vocalHarmony.items().size(), 4);
}

TEST(EffectReset, PlaysTheClearingFileOrNamesItsPath)
{
    brenkolt::test::TempHome home;
    // The outcome carries either a file to play or a message, and the other one is empty.
    const EffectResetOutcome missing = resetEffects(home.path());
    EXPECT_TRUE(missing.fileToPlay.isEmpty());
    EXPECT_EQ(missing.message.key, QStringLiteral("7705"));
    EXPECT_EQ(missing.message.p1,
              QDir::toNativeSeparators(home.file(QStringLiteral("WorkSt/EffectSet/ClearEffectChorusAll.yms"))));

    home.write(QStringLiteral("WorkSt/EffectSet/ClearEffectChorusAll.yms"), "00001: F0 7E 7F 09 01 F7\r\n");
    const EffectResetOutcome found = resetEffects(home.path());
    EXPECT_TRUE(found.message.isEmpty());
    EXPECT_EQ(found.fileToPlay, home.file(QStringLiteral("WorkSt/EffectSet/ClearEffectChorusAll.yms")));
}

} // namespace
} // namespace brenkolt::script
