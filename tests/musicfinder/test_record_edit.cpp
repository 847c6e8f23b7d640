// The record editor's rules without a window: what Post refuses and writes,
// the Info editor's text, page jumps, the title typed into shape and what a
// picked item puts into the panel.

#include "bank/style_catalogue.h"
#include "musicfinder/edit_pickers.h"
#include "musicfinder/record_edit.h"
#include "platform/dbf/table.h"

#include "tests/musicfinder/finder_records.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

#include <map>

namespace brenkolt::musicfinder {
namespace {

using foundation::UserMessage;

// Keeps order and number of the messages, so a comparison also fails on an extra or a doubled
// refusal.
QStringList keysOf(const QList<UserMessage>& messages)
{
    QStringList keys;
    for (const UserMessage& m : messages)
        keys << m.key;
    return keys;
}

// Only the four required fields are filled. Intro, main, manufacturer and Info stay empty, so the
// tests can see which defaults planPost adds.
EditPanelValues completePanel()
{
    EditPanelValues p;
    p.title = QStringLiteral("BeatIt");
    p.style = QStringLiteral("CoolBossa");
    p.tempo = QStringLiteral("120");
    p.workstation = QStringLiteral("Tyros5");
    return p;
}

// The required fields are checked in panel order and the first gap ends the check. With style,
// tempo and workstation all empty only 7228 for the style is reported.
TEST(RecordEditPost, TheFirstMissingFieldStopsThePostWithItsNote)
{
    struct Case {
        const char* blank; // fields emptied, in panel order
        const char* key;
    };
    const Case cases[] = {
        {"title style tempo workstation", "7227"},
        {"style tempo workstation", "7228"},
        {"tempo workstation", "7229"},
        {"workstation", "7230"},
        {"", ""},
    };
    // The words in the case name the fields to empty, and an empty string leaves the panel
    // complete. Title and tempo get blanks instead of no text, so a field of blanks has to count
    // as missing too.
    for (const Case& c : cases) {
        EditPanelValues p = completePanel();
        const QString blank = QLatin1String(c.blank);
        if (blank.contains(QLatin1String("title")))
            p.title = QStringLiteral("  ");
        if (blank.contains(QLatin1String("style")))
            p.style.clear();
        if (blank.contains(QLatin1String("tempo")))
            p.tempo = QStringLiteral(" ");
        if (blank.contains(QLatin1String("workstation")))
            p.workstation.clear();
        // A default RecordEdit is enough, because the required fields are judged from the panel
        // alone.
        const PostPlan plan = planPost(p, RecordEdit{});
        EXPECT_EQ(plan.missing.key, QLatin1String(c.key)) << c.blank;
        if (!plan.missing.isEmpty()) {
            EXPECT_EQ(plan.missing.kind, UserMessage::Kind::TimedNote);
            EXPECT_TRUE(plan.panel.intro.isEmpty()) << "no defaults before the required fields are there";
        }
    }
}

// The plan holds the result twice: as the panel with its defaults filled in, and as the bytes for
// the table's fields. Both must agree, or the window would show something other than what is
// stored.
TEST(RecordEditPost, DefaultsAndFieldsWritten)
{
    EditPanelValues p = completePanel();
    RecordEdit edit;
    // Group and code are no panel fields; they travel in the edit state and reach the table fields
    // from there.
    edit.styleGroup = QStringLiteral("Latin");
    edit.styleCode = QStringLiteral("00366");
    const PostPlan plan = planPost(p, edit);
    ASSERT_TRUE(plan.accepted());
    EXPECT_EQ(plan.panel.intro, QStringLiteral("Not_set"));
    EXPECT_EQ(plan.panel.main, QStringLiteral("Not_set"));
    EXPECT_EQ(plan.panel.manufacturer, QStringLiteral("YamahaPreset"));
    EXPECT_EQ(plan.fields[fieldIntro], "Not_set");
    EXPECT_EQ(plan.fields[fieldManufacturer], "YamahaPreset");
    EXPECT_EQ(plan.fields[fieldGroup], "Latin");
    EXPECT_EQ(plan.fields[fieldCode], "00366");
    EXPECT_FALSE(plan.writeInfo) << "the Info stays as it was unless its editor was confirmed";

    // Defaults fill only what is empty, so values the user has set come through unchanged.
    p.intro = QStringLiteral("Intro_1");
    p.manufacturer = QStringLiteral("Me");
    const PostPlan kept = planPost(p, edit);
    EXPECT_EQ(kept.fields[fieldIntro], "Intro_1");
    EXPECT_EQ(kept.fields[fieldManufacturer], "Me");
}

// Two different Mains or two different Fill-Ins are refused, and so are two Intros, two Endings or
// an Intro with an Ending. The same Main twice passes, the same Ending twice does not. The keys
// are not those that the recall uses for its own check of the pair.
TEST(RecordEditPost, SectionPairs)
{
    struct Case {
        const char* intro;
        const char* main;
        QStringList keys;
    };
    const Case cases[] = {
        {"Main_A", "Main_B", {"7202"}},
        {"Main_A", "Main_A", {}},
        {"Ending_1", "Intro_2", {"7203"}},
        {"Intro_1", "Ending_2", {"7203"}},
        {"Intro_1", "Intro_2", {"7204"}},
        {"Ending_1", "Ending_1", {"7205"}},
        {"Fill-In-A", "Fill-In-B", {"7206"}},
        {"Ending_1", "Fill-In-A", {}},
        {"Intro_1", "Main_B", {}},
        {"Not_set", "Not_set", {}},
        {"Off", "Main_C", {}},
    };
    for (const Case& c : cases) {
        // The pair is checked twice, directly and through planPost, so a refusal that is found
        // must also keep the plan from being accepted.
        EXPECT_EQ(keysOf(sectionPairRefusals(QLatin1String(c.intro), QLatin1String(c.main))), c.keys)
            << c.intro << " / " << c.main;
        EditPanelValues p = completePanel();
        p.intro = QLatin1String(c.intro);
        p.main = QLatin1String(c.main);
        EXPECT_EQ(planPost(p, RecordEdit{}).accepted(), c.keys.isEmpty()) << c.intro << " / " << c.main;
    }
}

// Lines are trimmed and joined with the two characters "\n\r", and the joined text may have at
// most 100 characters. Two lines of 49 make 49 + 2 + 49 = 100 and pass; one character more makes
// 101 and gives 7208.
TEST(RecordEditInfo, JoinedAtTheFieldWidthAndNoHash)
{
    const QString a49(49, QLatin1Char('a'));
    struct Case {
        QStringList lines;
        bool refusedBefore;
        QStringList keys;
        QString joined;
    };
    // A refused text is still returned: the overlong one in full, the one with "#" up to and
    // including the line that holds it, so "three" is no longer joined. No lines at all give an
    // empty text without a refusal.
    const Case cases[] = {
        // 49 + 2 + 49: exactly the field's width.
        {{a49, QStringLiteral(" ") + a49 + QStringLiteral(" ")}, false, {}, a49 + QStringLiteral("\n\r") + a49},
        {{a49, a49 + QStringLiteral("b")}, false, {"7208"}, a49 + QStringLiteral("\n\r") + a49 + QStringLiteral("b")},
        {{QStringLiteral("one"), QStringLiteral("two#"), QStringLiteral("three")},
         false,
         {"7207"},
         QStringLiteral("one\n\rtwo#")},
        // After a refused section pair nothing is joined, but a "#" is still refused.
        {{QStringLiteral("x#")}, true, {"7207"}, QString()},
        {{}, false, {}, QString()},
    };
    for (const Case& c : cases) {
        const InfoOutcome out = joinInfoLines(c.lines, c.refusedBefore);
        EXPECT_EQ(keysOf(out.refusals), c.keys) << c.lines.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(out.joined, c.joined);
    }
    // The refusal carries the length that was reached, 49 + 2 + 50 = 101.
    const InfoOutcome tooLong = joinInfoLines({a49, a49 + QStringLiteral("b")}, false);
    EXPECT_EQ(tooLong.refusals.value(0).p1, QStringLiteral("101"));
}

// Splitting undoes the join at "\n\r" and trims each line, and a text of blanks gives no lines
// rather than one empty line. The preview is the trimmed first line, cut to 12 characters.
TEST(RecordEditInfo, EditorLinesAndPreview)
{
    EXPECT_EQ(splitInfo(QStringLiteral(" first line \n\r second\n\rthird ")),
              (QStringList{"first line", "second", "third"}));
    EXPECT_TRUE(splitInfo(QStringLiteral("   ")).isEmpty());
    EXPECT_EQ(infoPreview(QStringLiteral("  A rather long first line\n\rsecond")), QStringLiteral("A rather lon"));
    EXPECT_EQ(infoPreview(QStringLiteral("short \n\rsecond")), QStringLiteral("short"));

    EditPanelValues p = completePanel();
    RecordEdit edit;
    // The Info is written only when its editor was confirmed and the joined text differs from the
    // one at the start of the edit. Both values are needed for that comparison.
    edit.infoEdited = true;
    edit.infoAtEditStart = QStringLiteral("old");
    // The trailing blank is trimmed by the join, so the text equals "old" again and counts as
    // unchanged.
    p.infoLines = QStringList{QStringLiteral("old ")};
    EXPECT_FALSE(planPost(p, edit).writeInfo) << "an unchanged text is not written again";
    p.infoLines = QStringList{QStringLiteral("new"), QStringLiteral("lines")};
    PostPlan changed = planPost(p, edit);
    EXPECT_TRUE(changed.writeInfo);
    EXPECT_EQ(changed.fields[fieldInfo], "new\n\rlines");
    // An emptied editor is a change like any other: the flag must be set although the field is
    // empty, or the old text would stay in the record.
    p.infoLines.clear();
    PostPlan emptied = planPost(p, edit);
    EXPECT_TRUE(emptied.writeInfo);
    EXPECT_TRUE(emptied.fields[fieldInfo].isEmpty());
    // A refused pair keeps the Info as it was.
    p.infoLines = QStringList{QStringLiteral("new")};
    // The new text differs from "old", so only the refused pair of two Intros can hold the Info
    // back.
    p.intro = QStringLiteral("Intro_1");
    p.main = QStringLiteral("Intro_2");
    EXPECT_FALSE(planPost(p, edit).writeInfo);
}

// Works on a real table in a temporary folder. The folder is declared first and so removed from
// scope last, after the table whose files lie in it.
class RecordEditTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder must be set and the table written before open, which reports success by an
        // empty message. The records are numbered "0" to "2" while their positions run from 1 to
        // 3, so a mix-up of number and position shows.
        settings.setup.musicFinderFolder = home.file(QStringLiteral("mfd"));
        test::writeFinderTable(settings.setup.musicFinderFolder,
                               {{"Alpha", "Tyros5", "0", "", "", "", "", "", "", "", "kept"},
                                {"Beta", "Genos1", "1"},
                                {"Gamma", "Tyros5", "2"}});
        ASSERT_TRUE(table.open().isEmpty());
        table.table().setIndexName(QLatin1String(kTitleTag));
    }
    // Reads by physical position and takes no notice of the cursor, so the checks do not depend on
    // where a write left it.
    QByteArray field(int recNo, int f) { return table.table().recordValue(recNo, f); }

    brenkolt::test::TempHome home;
    foundation::Settings settings;
    MusicFinderTable table{settings};
};

// An insert and an edit share planPost and writeRecord; the edit state tells them apart. With
// inserted set a record is appended with newNumber, otherwise recNo names the record to change.
TEST_F(RecordEditTable, InsertAppendsWithTheNextNumberAndEditChangesItsOwnRecord)
{
    platform::dbf::Table& t = table.table();
    RecordEdit insert;
    insert.inserted = true;
    // Three records give "4", the position the new record will take, not one more than the highest
    // stored number, which is "2". It has to be fetched before the write, while the table still
    // has three records.
    insert.newNumber = insertedRecordNumber(t);
    EXPECT_EQ(insert.newNumber, "4");
    EditPanelValues p = completePanel();
    p.title = QStringLiteral("Delta");
    ASSERT_TRUE(writeRecord(t, planPost(p, insert), insert).isEmpty());
    ASSERT_EQ(t.physicalRecordCount(), 4);
    EXPECT_EQ(field(4, fieldTitle), "Delta");
    EXPECT_EQ(field(4, fieldNumber), "4");
    EXPECT_EQ(field(4, fieldMain), "Not_set");

    // The cursor moved away while the panel was open: the edit still goes to
    // record 1, its number and Info untouched.
    RecordEdit edit;
    // The target is kept in the edit state by position. Were the cursor used instead, the new
    // title would land on "Gamma".
    edit.recNo = 1;
    t.setRecNo(3);
    p.title = QStringLiteral("AlphaTwo");
    ASSERT_TRUE(writeRecord(t, planPost(p, edit), edit).isEmpty());
    EXPECT_EQ(field(1, fieldTitle), "AlphaTwo");
    EXPECT_EQ(field(1, fieldNumber), "0");
    // The plan has writeInfo false, so the stored Info must survive although the plan's own Info
    // field was never filled.
    EXPECT_EQ(field(1, fieldInfo), "kept");
    EXPECT_EQ(field(3, fieldTitle), "Gamma");

    // A record that is gone takes nothing.
    t.setRecNo(2);
    // The record at the cursor is deleted, which is why the cursor is moved to 2 first.
    ASSERT_TRUE(t.deleteRecord());
    // The file is read after the deletion, so the comparison below sees only what writeRecord
    // does.
    const QByteArray before = home.read(QStringLiteral("mfd/MfdV13.dbf"));
    edit.recNo = 2;
    const UserMessage refused = writeRecord(t, planPost(p, edit), edit);
    EXPECT_EQ(refused.key, QStringLiteral("7996"));
    EXPECT_EQ(home.read(QStringLiteral("mfd/MfdV13.dbf")), before);
}

// pageStep returns the distance and updates the mode it is given: "N" after a step forward, "P"
// after one back. Going on in the same direction moves 21 records; starting from "HALT" or turning
// round moves 42.
TEST(RecordEditNavigator, PageSteps)
{
    struct Case {
        const char* mode;
        bool forward;
        int step;
        const char* after;
    };
    const Case cases[] = {
        {"HALT", true, 42, "N"}, {"N", true, 21, "N"}, {"P", true, 42, "N"},
        {"HALT", false, 42, "P"}, {"P", false, 21, "P"}, {"N", false, 42, "P"},
    };
    for (const Case& c : cases) {
        // A fresh variable for each case, because the call changes it.
        QString mode = QLatin1String(c.mode);
        EXPECT_EQ(pageStep(mode, c.forward), c.step) << c.mode << c.forward;
        EXPECT_EQ(mode, QLatin1String(c.after));
    }
    // The question is asked only when the flag is set and there is a title to go back to;
    // otherwise the message is empty. It names the typed title first and the one to restore
    // second.
    EXPECT_TRUE(restoreTitleQuestion(false, QStringLiteral("a"), QStringLiteral("b")).isEmpty());
    EXPECT_TRUE(restoreTitleQuestion(true, QStringLiteral("a"), QString()).isEmpty());
    const UserMessage q = restoreTitleQuestion(true, QStringLiteral("Typo"), QStringLiteral("Right"));
    EXPECT_EQ(q.key, QStringLiteral("7243"));
    EXPECT_EQ(q.kind, UserMessage::Kind::Question);
    EXPECT_EQ(q.p1, QStringLiteral("Typo"));
    EXPECT_EQ(q.p2, QStringLiteral("Right"));
}

// The edit as the user types: each key inserted at the caret, then the rules.
QString typed(const QString& keys)
{
    QString text;
    int caret = 0;
    for (QChar key : keys) {
        text.insert(caret, key);
        const TitleNormalisation n = normaliseTitle(text, caret + 1);
        text = n.text;
        caret = n.caret;
    }
    return text;
}

// Typed and pasted results differ in the first letter, since only a text of a single character
// gets its capital there. Typing passes through that state, pasting a longer title does not, hence
// "TheLongWayHome" against "theLongWayHome".
TEST(TitleNormalisation, TypedAndPasted)
{
    struct Case {
        const char* keys;
        const char* typed;
        const char* pasted;
    };
    // A blank goes once a character follows it, and that character becomes a capital, so a
    // trailing blank as in "end " stays for the time being. Apostrophe, underscore and quote are
    // removed, and an underscore, unlike a blank, gives the next letter no capital.
    const Case cases[] = {
        {"the long way home", "TheLongWayHome", "theLongWayHome"},
        {"a", "A", "A"},
        {"it's", "Its", "its"},
        {"my_song", "Mysong", "mysong"},
        {"say \"hi\"", "Sayhi", "sayhi"}, // the quote takes the blank's capital
        {"end ", "End ", "end "},
        {"two  blanks", "TwoBlanks", "twoBlanks"},
        {"'", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(typed(QLatin1String(c.keys)), QLatin1String(c.typed)) << c.keys;
        EXPECT_EQ(normaliseTitle(QLatin1String(c.keys), int(qstrlen(c.keys))).text, QLatin1String(c.pasted)) << c.keys;
    }
    // A quote typed in the middle goes and the caret stays where it was typed.
    const TitleNormalisation quote = normaliseTitle(QStringLiteral("Ab\"cd"), 3);
    EXPECT_EQ(quote.text, QStringLiteral("Abcd"));
    EXPECT_EQ(quote.caret, 2);
    // Taking the blank out leaves four characters, and the caret goes to 4, their end, instead of
    // one place back as with the quote.
    const TitleNormalisation blank = normaliseTitle(QStringLiteral("ab cd"), 3);
    EXPECT_EQ(blank.caret, 4);
    // A title that needs nothing must not report a change, even when the caret is in its middle.
    EXPECT_FALSE(normaliseTitle(QStringLiteral("Fine"), 2).changed);
}

// Two styles on Tyros5; "Alpha" on Genos1 only.
const bank::StyleCatalogue& pickCatalogue()
{
    static const bank::StyleCatalogue catalogue = [] {
        const int tyros5 = catalogueColumn(modelCodeOf(QStringLiteral("Tyros5")));
        const int genos1 = catalogueColumn(modelCodeOf(QStringLiteral("Genos1")));
        const auto row = test::styleCatalogueRow;
        // The pair in each row is the model's column and the style's category there. CoolBossa has
        // category 12 on Tyros5, which the style pick below turns into its group name.
        return bank::StyleCatalogue::fromData(row(1, "00100", "50sFloorFillerPop", {{tyros5, 5}})
                                              + row(2, "00200", "Alpha", {{genos1, 12}})
                                              + row(3, "00300", "CoolBossa", {{tyros5, 12}}));
    }();
    return catalogue;
}

// The list texts are not the stored values. Items of the main list start with a blank that the
// pick takes off, and workstation names lose their underscore, so "Tyros_5" is stored as "Tyros5".
TEST(EditPickers, ItemsAndSimplePicks)
{
    EXPECT_EQ(workstationPickerItems().size(), 19);
    EXPECT_EQ(workstationPickerItems().first(), QStringLiteral("Genos_2"));
    EXPECT_EQ(workstationPickerItems().last(), QStringLiteral("PSR_SX900"));
    EXPECT_EQ(introPickerItems().size(), 16);
    EXPECT_EQ(introPickerItems().last(), QStringLiteral("Break"));
    EXPECT_EQ(mainPickerItems().size(), 9);
    for (const QString& item : mainPickerItems())
        EXPECT_TRUE(item.startsWith(QLatin1Char(' '))) << item.toStdString();
    EXPECT_EQ(pickerWidth(PickerKind::Workstation), 300);
    EXPECT_EQ(pickerWidth(PickerKind::Intro), 270);
    EXPECT_EQ(pickerWidth(PickerKind::Main), 170);
    EXPECT_EQ(pickerWidth(PickerKind::Style), 416);
    EXPECT_EQ(pickedMain(QStringLiteral(" Main_B")), QStringLiteral("Main_B"));
    EXPECT_EQ(pickedWorkstation(QStringLiteral("Tyros_5")), QStringLiteral("Tyros5"));
    EXPECT_EQ(pickedWorkstation(QStringLiteral("PSR_SX900")), QStringLiteral("PSRSX900"));
    // Every workstation item names a model the style lists know.
    for (const QString& item : workstationPickerItems())
        EXPECT_NE(modelCodeOf(pickedWorkstation(item)), ModelCode::Unknown) << item.toStdString();
}

// An item reads as style, group in round brackets, model in square brackets. The model selects the
// catalogue column, and code and group then come from the catalogue entry of that style.
TEST(EditPickers, StylePickAndSearch)
{
    const CatalogueStyleFinder finder(pickCatalogue());
    const StylePick known = pickStyle(QStringLiteral("CoolBossa  (Latin)   [Tyros5]"), finder);
    EXPECT_EQ(known.workstation, QStringLiteral("Tyros5"));
    EXPECT_EQ(known.model, catalogueColumn(modelCodeOf(QStringLiteral("Tyros5"))));
    EXPECT_EQ(known.style, QStringLiteral("CoolBossa"));
    EXPECT_EQ(known.code, QStringLiteral("00300"));
    EXPECT_EQ(known.group, bank::StyleCategoryName(12));

    // A text in the square brackets that is no model gives column 0. The style is then everything
    // before the bracket, with group and trailing blanks, and there is no code.
    const StylePick unknown = pickStyle(QStringLiteral("CoolBossa  (Latin)   [Workstation type]"), finder);
    EXPECT_EQ(unknown.model, 0);
    EXPECT_EQ(unknown.style, QStringLiteral("CoolBossa  (Latin)   "));
    EXPECT_TRUE(unknown.code.isEmpty());

    const QStringList items = {QStringLiteral("50sFloorFillerPop  (Pop)   [Tyros5]"),
                               QStringLiteral("CoolBossa  (Ballad)   [Tyros5]")};
    // The search finds a part of the text without regard to case and returns the item's index, or
    // -1 when nothing matches. It stops short of the square brackets; otherwise "tyros" would hit
    // both items.
    EXPECT_EQ(findStyleItem(items, QStringLiteral("bal")), 1) << "the group counts, the model does not";
    EXPECT_EQ(findStyleItem(items, QStringLiteral("tyros")), -1);
    EXPECT_EQ(findStyleItem(items, QStringLiteral("floor")), 0);
}

} // namespace
} // namespace brenkolt::musicfinder
