// Editing Music Finder records on the real window, offscreen: paging, Insert,
// Edit, Post's refusals and defaults, the Info editor, Refresh, Delete, and
// the pickers that fill the panel.

#include "musicfinder/ui/tform6.h"

#include "bank/style_catalogue.h"
#include "foundation/ui/db_navigator.h"
#include "musicfinder/style_finder.h"
#include "platform/dbf/table.h"

#include "tests/musicfinder/finder_records.h"
#include "tests/musicfinder/ui/music_finder_window_rig.h"
#include "tests/support/control_of.h"
#include "tests/support/qt_print.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>

namespace brenkolt::musicfinder::ui {
namespace {

using brenkolt::test::controlOf;
using Nav = foundation::ui::DbNavigator;

// Tyros5 has "50sFloorFillerPop" and "CoolBossa"; Tyros2 and Genos1 have "Alpha"; Genos1 also "CoolBossa".
bank::StyleCatalogue editingCatalogue()
{
    // Columns are looked up by model name, so the rows stay right whatever number a model's column
    // has. In each pair the second number is the style category: the 5 of "50sFloorFillerPop"
    // comes back as StyleCategoryName(5) in the picker item's text.
    const int tyros2 = catalogueColumn(modelCodeOf(QStringLiteral("Tyros2")));
    const int tyros5 = catalogueColumn(modelCodeOf(QStringLiteral("Tyros5")));
    const int genos1 = catalogueColumn(modelCodeOf(QStringLiteral("Genos1")));
    const auto row = test::styleCatalogueRow;
    // Tyros5 and Genos1 end up with two styles each, and the picker tests count on exactly that. A
    // further row for either model changes the expected counts in ModelAndStylePicksReachPost and
    // StyleSearchWithAndWithoutShowAll.
    return bank::StyleCatalogue::fromData(row(1, "00100", "50sFloorFillerPop", {{tyros5, 5}})
                                          + row(2, "00200", "Alpha", {{tyros2, 3}, {genos1, 3}})
                                          + row(3, "00300", "CoolBossa", {{tyros5, 12}, {genos1, 12}}));
}

// The fixture adds only shorthands. The form, the table, the recorded messages and the temporary
// folder all come from the rig it inherits, and a test has to call open() or openThree() before it
// touches a control.
class RecordEditingTest : public ::testing::Test, protected brenkolt::test::MusicFinderWindowRig<> {
protected:
    RecordEditingTest() : MusicFinderWindowRig(editingCatalogue()) {}

    void open(const QList<test::FinderRecord>& records)
    {
        // The table file is written first, so that the window finds its records when openWith()
        // brings it up.
        test::writeFinderTable(home.file(QStringLiteral("mfd")), records);
        TForm6Links windowLinks = links();
        windowLinks.styles = &styles;
        windowLinks.finder = &finder;
        windowLinks.player = &player;
        openWith(windowLinks);
    }
    void openThree()
    {
        // The values run title, workstation, number, group, style number, tempo, intro, main,
        // style, manufacturer, info. Beta and Gamma give just the first three, so a test that
        // posts one of them first fills in the rest. Alpha's info parts its lines with LF CR, in
        // that order.
        open({{"Alpha", "Tyros5", "0", "Pop", "00100", "100", "Intro_1", "Main_A", "CoolBossa", "Me",
               "first line\n\rsecond"},
              {"Beta", "Genos1", "1"},
              {"Gamma", "Tyros5", "2"}});
    }

    QLineEdit* edit(const char* name) { return controlOf<QLineEdit>(form, name); }
    QPushButton* button(const char* name) { return controlOf<QPushButton>(form, name); }
    // One list widget serves several panel fields: Edit6Click, Edit8Click, Edit9Click and
    // Edit10Click each fill it with their own items. What clickItem() can find therefore depends
    // on which of them ran last.
    QListWidget* picker() { return controlOf<QListWidget>(form, "ListBox2"); }
    // "Exit" right under the list, flush with its right edge.
    void expectExitUnderThePicker()
    {
        const QRect exit = button("Button9")->geometry();
        EXPECT_TRUE(button("Button9")->isVisible());
        // QRect::bottom() is the last row inside the rectangle, hence the added 1: a list with top
        // 100 and height 50 has its bottom at 149, and the button must start at 150. Both right
        // edges are inner columns, so they compare without it.
        EXPECT_EQ(exit.top(), picker()->geometry().bottom() + 1);
        EXPECT_EQ(exit.right(), picker()->geometry().right());
    }
    QPlainTextEdit* infoEditor() { return controlOf<QPlainTextEdit>(form, "Memo1"); }
    platform::dbf::Table& t() { return table.table(); }
    // Record numbers start at 1 and rows at 0, and a filter leaves rows out, so the number has to
    // go through rowOf() before it can be compared with a grid position.
    int currentRow() { return t().rowOf(t().RecNo()); }
    // Looks a record up by title over the physical records, so the answer depends neither on the
    // filter nor on which record is current. The first match wins if two records share a title.
    QByteArray field(const char* title, int f)
    {
        for (int rec = 1; rec <= t().physicalRecordCount(); ++rec) {
            // A deleted record can still lie in a dBase file with its old values, marked as
            // deleted. Without this check a deleted title would still be found.
            if (!t().isDeleted(rec) && t().recordValue(rec, fieldTitle) == title)
                return t().recordValue(rec, f);
        }
        // A marker of its own tells a missing record from one whose field is empty, which gives
        // "".
        return "<none>";
    }
    // Locate() makes the record current, and the form edits the current record, so the order
    // matters. A failed ASSERT leaves just this helper; the calling test runs on.
    void editRecord(const char* title)
    {
        ASSERT_TRUE(t().Locate(kTitleTag, title));
        form.DBNavigator1Click(Nav::nbEdit);
        ASSERT_TRUE(form.editing());
    }
    void fill(const char* edit5, const char* edit6, const char* edit7, const char* edit10)
    {
        edit("Edit5")->setText(QLatin1String(edit5));
        edit("Edit6")->setText(QLatin1String(edit6));
        edit("Edit7")->setText(QLatin1String(edit7));
        edit("Edit10")->setText(QLatin1String(edit10));
    }
    QString text(const char* key) { return context.text(QLatin1String(key)); }
    // Collects the alerts alone, in the order shown. Timed notes and questions are recorded in the
    // same list under other routine names and must not count here.
    QStringList alerts()
    {
        QStringList out;
        for (const auto& r : messages.records()) {
            if (r.routine == QLatin1String("ShowAlert"))
                out << r.text.trimmed();
        }
        return out;
    }
    // The match is on the whole text, leading blanks included, so " Main_B" and "Main_B" are
    // different items. The handler gets the row directly, without a mouse event.
    void clickItem(const QString& text)
    {
        const QList<QListWidgetItem*> found = picker()->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        form.ListBox2Click(picker()->row(found.first()));
    }
};

// A press that changes direction moves 43 rows, and one that keeps the direction moves 22. A wheel
// turn sets the direction too: towards the user counts as "N", away as "P". First and Last leave
// "HALT", after which the next press again counts as a change.
TEST_F(RecordEditingTest, PagesOf42Then21AfterEachWheelMode)
{
    QList<test::FinderRecord> records;
    // Three padded digits make title order equal to file order, as in T002 before T010. Without
    // the padding "T10" would sort before "T2" and the expected rows would no longer follow from
    // n.
    for (int n = 0; n < 120; ++n)
        records.append({QStringLiteral("T%1").arg(n, 3, 10, QLatin1Char('0')).toLatin1(), "Tyros5",
                        QByteArray::number(n)});
    open(records);
    ASSERT_EQ(currentRow(), 0);
    struct Step {
        int wheel; // a wheel turn first: <0 towards the user, >0 away, 0 none
        int button;
        int row;
        const char* mode;
    };
    // Traced: 0+43=43, 43+22=65, 65-43=22, 22-22=0. The wheel towards the user makes the next
    // press a repeat, 0+22=22; turned away it makes Next a change, 22+43=65, and Prior a repeat,
    // 65-22=43. From the last row 119, Prior after a turn towards the user gives 119-43=76.
    const Step steps[] = {
        {0, Nav::nbNext, 43, "N"},   {0, Nav::nbNext, 65, "N"},   {0, Nav::nbPrior, 22, "P"},
        {0, Nav::nbPrior, 0, "P"},   {-120, Nav::nbNext, 22, "N"}, {120, Nav::nbNext, 65, "N"},
        {120, Nav::nbPrior, 43, "P"}, {0, Nav::nbLast, 119, "HALT"}, {-120, Nav::nbPrior, 76, "P"},
        {0, Nav::nbFirst, 0, "HALT"},
    };
    for (const Step& s : steps) {
        // The sums in the table work out only if the wheel turn sets the direction and leaves the
        // current row where it is.
        if (s.wheel != 0)
            form.DBGrid1MouseWheel(s.wheel);
        form.DBNavigator1Click(s.button);
        EXPECT_EQ(currentRow(), s.row) << "button " << s.button << " after wheel " << s.wheel;
        EXPECT_EQ(browsing.MusicFinderGridNavigationMode, QLatin1String(s.mode));
    }
    // The navigator's own buttons reach the same handler.
    controlOf<Nav>(form, "DBNavigator1")->button(Nav::nbNext)->click();
    // The last step ended at row 0 in "HALT", so this press is a first one again and moves the
    // long way.
    EXPECT_EQ(currentRow(), 43);
}

TEST_F(RecordEditingTest, InsertThenCancelLeavesTheTableAsItWas)
{
    openThree();
    const QByteArray before = home.read(QStringLiteral("mfd/MfdV13.dbf"));
    // The filter leaves Beta alone in view. This is what makes the count of 3 after Insert
    // meaningful: Insert has to lift the filter itself.
    edit("Edit1")->setText(QStringLiteral("B*"));
    ASSERT_EQ(t().recordCount(), 1);
    form.DBNavigator1Click(Nav::nbInsert);
    EXPECT_TRUE(form.editing());
    EXPECT_EQ(t().recordCount(), 3) << "Insert shows every record again";
    EXPECT_EQ(edit("Edit1")->text(), QStringLiteral("*"));
    EXPECT_EQ(edit("Edit2")->text(), QStringLiteral("Title=\"*\" and Workstation=\"*\""));
    EXPECT_TRUE(edit("Edit5")->text().isEmpty());
    EXPECT_TRUE(button("BitBtn1")->isVisible());
    EXPECT_FALSE(controlOf<QWidget>(form, "DBNavigator1")->isVisible());
    EXPECT_FALSE(controlOf<QTableView>(form, "DBGrid1")->isEnabled());
    // The panel holds everything Post would ask for, so nothing but the Cancel click keeps this
    // record out of the table.
    fill("Delta", "CoolBossa", "90", "Tyros5");
    button("BitBtn2")->click();
    EXPECT_FALSE(form.editing());
    EXPECT_TRUE(controlOf<QWidget>(form, "DBNavigator1")->isVisible());
    EXPECT_FALSE(controlOf<Nav>(form, "DBNavigator1")->button(Nav::nbDelete)->isVisible());
    EXPECT_TRUE(controlOf<QTableView>(form, "DBGrid1")->isEnabled());
    EXPECT_EQ(t().physicalRecordCount(), 3);
    // Closed before reading, so that nothing the table may still hold back is missed. The
    // comparison is byte by byte, which would also show a changed header or a record appended and
    // then marked as deleted.
    table.close();
    EXPECT_EQ(home.read(QStringLiteral("mfd/MfdV13.dbf")), before);
}

TEST_F(RecordEditingTest, PostRefusesEachMissingFieldThenAppendsWithDefaults)
{
    openThree();
    home.write(QStringLiteral("mfd/MfdV13.keyb"), "Tyros5\r\nGenos1\r\n");
    form.DBNavigator1Click(Nav::nbInsert);
    // Emptied by hand, so that the "Not_set" and "YamahaPreset" found after the final Post must
    // have been put in by Post and cannot be left over from the panel.
    edit("Edit8")->clear();
    edit("Edit9")->clear();
    edit("Edit11")->clear();
    struct Missing {
        const char* title;
        const char* style;
        const char* tempo;
        const char* workstation;
        const char* key;
    };
    const Missing cases[] = {
        {"", "CoolBossa", "90", "Tyros5", "7227"},
        {"Delta", "", "90", "Tyros5", "7228"},
        {"Delta", "CoolBossa", "", "Tyros5", "7229"},
        {"Delta", "CoolBossa", "90", "", "7230"},
    };
    // All four cases run within one Insert: a refusal keeps the panel open, and fill() overwrites
    // the four required fields on each pass. Each case leaves one of them empty and expects that
    // field's own text.
    for (const Missing& c : cases) {
        messages.clear();
        fill(c.title, c.style, c.tempo, c.workstation);
        button("BitBtn1")->click();
        ASSERT_EQ(messages.records().size(), 1u) << c.key;
        EXPECT_EQ(messages.records()[0].routine, QStringLiteral("ShowTimedNote"));
        EXPECT_EQ(messages.records()[0].text.trimmed(), text(c.key));
        EXPECT_EQ(messages.records()[0].ms, 2000);
        EXPECT_EQ(messages.records()[0].backColour, context.settings.colours.ColorWarningBackgr);
        EXPECT_TRUE(form.editing());
        EXPECT_TRUE(edit("Edit8")->text().isEmpty()) << "no defaults before the required fields";
        EXPECT_EQ(t().physicalRecordCount(), 3);
    }
    // The note of the last refusal is still recorded and would make the check for an empty list
    // fail.
    messages.clear();
    fill("Delta", "CoolBossa", "90", "PSRSX900");
    button("BitBtn1")->click();
    EXPECT_TRUE(messages.records().empty());
    EXPECT_FALSE(form.editing());
    ASSERT_EQ(t().physicalRecordCount(), 4);
    // Three records numbered 0 to 2 are there already. The new one is expected to carry 4, which
    // is the record count after appending and not the successor of 2.
    EXPECT_EQ(field("Delta", fieldNumber), "4");
    EXPECT_EQ(field("Delta", fieldIntro), "Not_set");
    EXPECT_EQ(field("Delta", fieldMain), "Not_set");
    EXPECT_EQ(field("Delta", fieldManufacturer), "YamahaPreset");
    EXPECT_EQ(field("Delta", fieldInfo), "");
    // Reads the current record through value(), while field() would find "Delta" wherever the
    // table stands.
    EXPECT_EQ(QString::fromLatin1(t().value(fieldTitle)), QStringLiteral("Delta")) << "the new record stays current";
    // A model not on the workstation list joins it; one already there does not.
    EXPECT_EQ(home.read(QStringLiteral("mfd/MfdV13.keyb")), "Tyros5\r\nGenos1\r\nPSRSX900\r\n");
    editRecord("Beta");
    button("BitBtn1")->click();
    EXPECT_EQ(home.read(QStringLiteral("mfd/MfdV13.keyb")), "Tyros5\r\nGenos1\r\nPSRSX900\r\n");
}

TEST_F(RecordEditingTest, SectionPairsAreCheckedBeforeAnythingIsWritten)
{
    openThree();
    struct Pair {
        const char* intro;
        const char* main;
        // Keys of the expected alerts; an empty list means the pair is accepted.
        QStringList keys;
    };
    // Two different sections of one kind are refused with a text for that kind, and an ending
    // followed by an intro has its own. The same section in both fields passes, and so does an
    // ending with a fill-in.
    const Pair pairs[] = {
        {"Main_A", "Main_B", {"7202"}},       {"Ending_1", "Intro_1", {"7203"}},
        {"Intro_1", "Intro_2", {"7204"}},     {"Ending_1", "Ending_2", {"7205"}},
        {"Fill-In-A", "Fill-In-B", {"7206"}}, {"Main_A", "Main_A", {}},
        {"Ending_1", "Fill-In-A", {}},
    };
    for (const Pair& p : pairs) {
        editRecord("Gamma");
        // Gamma comes without style and tempo. Post would stop at those required fields and never
        // reach the section pair.
        fill("Gamma", "CoolBossa", "120", "Tyros5");
        edit("Edit8")->setText(QLatin1String(p.intro));
        edit("Edit9")->setText(QLatin1String(p.main));
        // Cleared after the edit has begun, so that the alerts compared below are those of this
        // one Post.
        messages.clear();
        button("BitBtn1")->click();
        QStringList expected;
        for (const QString& key : p.keys)
            expected << text(key.toLatin1().constData());
        EXPECT_EQ(alerts(), expected) << p.intro << " / " << p.main;
        EXPECT_EQ(form.editing(), !p.keys.isEmpty());
        // A refused pair must find the field still empty, since the check comes before the first
        // write; an accepted pair finds its own intro.
        EXPECT_EQ(field("Gamma", fieldIntro), p.keys.isEmpty() ? QByteArray(p.intro) : QByteArray(""));
        // Either branch leaves the form out of editing. An accepted record is located again
        // because the direct write below goes to whichever record is current.
        if (form.editing())
            button("BitBtn2")->click();
        else
            ASSERT_TRUE(t().Locate(kTitleTag, "Gamma"));
        // Back to the record as the file had it for the next pair.
        ASSERT_TRUE(t().edit() && t().setValue(int(fieldIntro), "") && t().post());
    }
}

TEST_F(RecordEditingTest, EditFillsThePanelAndKeepsTheInfoUnlessItsEditorWasConfirmed)
{
    openThree();
    editRecord("Alpha");
    EXPECT_EQ(edit("Edit5")->text(), QStringLiteral("Alpha"));
    EXPECT_EQ(edit("Edit6")->text(), QStringLiteral("CoolBossa"));
    EXPECT_EQ(edit("Edit8")->text(), QStringLiteral("Intro_1"));
    EXPECT_EQ(edit("Edit11")->text(), QStringLiteral("Me"));
    // The panel's one-line field shows just the first line of the info, so its text alone is not
    // enough to write the record back.
    EXPECT_EQ(edit("Edit12")->text(), QStringLiteral("first line"));
    EXPECT_EQ(browsing.SavedTitle, QStringLiteral("Alpha"));
    edit("Edit7")->setText(QStringLiteral("132"));
    button("BitBtn1")->click();
    EXPECT_EQ(field("Alpha", fieldTempo), "132");
    // Though the panel showed "first line" only, Post kept both lines, because the info editor was
    // not confirmed in this edit.
    EXPECT_EQ(field("Alpha", fieldInfo), "first line\n\rsecond");
    // Alpha's style is "CoolBossa", which the catalogue lists as 00300, yet the record's own 00100
    // must survive. Post therefore may not look the number up again from an unchanged style name.
    EXPECT_EQ(field("Alpha", fieldCode), "00100") << "the style's number stays with the record";
    EXPECT_EQ(field("Alpha", fieldGroup), "Pop");

    // The editor opens with the record's lines; Cancel forgets what was typed.
    editRecord("Alpha");
    form.Edit12Click();
    EXPECT_TRUE(infoEditor()->isVisible());
    // The stored LF CR pair becomes a single line break in the editor. If the CR stayed in, it
    // would show up as an extra character in this text.
    EXPECT_EQ(infoEditor()->toPlainText(), QStringLiteral("first line\nsecond"));
    infoEditor()->setPlainText(QStringLiteral("other"));
    button("Button10")->click();
    EXPECT_FALSE(infoEditor()->isVisible());
    EXPECT_EQ(edit("Edit12")->text(), QStringLiteral("first line"));
    button("BitBtn1")->click();
    EXPECT_EQ(field("Alpha", fieldInfo), "first line\n\rsecond");

    // Ok with every line deleted empties the Info.
    editRecord("Alpha");
    form.Edit12Click();
    // An empty editor confirmed with Ok is an order to empty the field. It must stay distinct from
    // an editor never confirmed, which keeps the stored info.
    infoEditor()->clear();
    button("Button11")->click();
    EXPECT_FALSE(infoEditor()->isVisible());
    EXPECT_TRUE(edit("Edit12")->text().isEmpty());
    button("BitBtn1")->click();
    EXPECT_EQ(field("Alpha", fieldInfo), "");
}

TEST_F(RecordEditingTest, InfoIsJoinedUpToTheFieldWidthAndRefusesAHash)
{
    openThree();
    const QString a49(49, QLatin1Char('a'));
    struct Info {
        QString typed;
        QString alert; // empty: accepted
        QByteArray stored;
    };
    // Lines are joined with the two characters LF CR. The first case makes 49+2+50=101 and is
    // refused with that number in its text. The third loses the blanks around its second line and
    // makes 49+2+49=100, which still fits. The accepted case stands last because the refused ones
    // expect Beta's info to be empty.
    const Info cases[] = {
        {a49 + QStringLiteral("\nb") + a49, text("7208").replace(QLatin1String("%%%"), QStringLiteral("101")), ""},
        {QStringLiteral("one\ntw#o"), text("7207"), ""},
        {a49 + QStringLiteral("\n ") + a49 + QStringLiteral(" "), QString(), (a49 + QStringLiteral("\n\r") + a49).toLatin1()},
    };
    for (const Info& c : cases) {
        editRecord("Beta");
        fill("Beta", "Alpha", "90", "Genos1");
        form.Edit12Click();
        // Text set by the program is not held to the limit for typed characters: the first case
        // puts 100 characters, line break included, into the editor, and Post gets to count them
        // all.
        infoEditor()->setPlainText(c.typed);
        button("Button11")->click();
        // Cleared between Ok and Post, so the alert checked below has to come from Post.
        messages.clear();
        button("BitBtn1")->click();
        if (c.alert.isEmpty()) {
            EXPECT_TRUE(alerts().isEmpty());
            EXPECT_FALSE(form.editing());
        } else {
            ASSERT_EQ(alerts().size(), 1);
            EXPECT_EQ(alerts()[0], c.alert);
            // A refusal leaves the panel open. Cancel ends the edit so that the next pass can
            // start its own.
            button("BitBtn2")->click();
        }
        EXPECT_EQ(field("Beta", fieldInfo), c.stored);
    }
    // The editor takes no more than 90 typed characters.
    editRecord("Beta");
    form.Edit12Click();
    infoEditor()->clear();
    // 85 characters are in place, then eight key presses follow. Five of them bring the text to 90
    // and the other three must be dropped.
    infoEditor()->insertPlainText(QString(85, QLatin1Char('x')));
    for (int n = 0; n < 8; ++n) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Y, Qt::NoModifier, QStringLiteral("y"));
        QCoreApplication::sendEvent(infoEditor(), &key);
    }
    EXPECT_EQ(infoEditor()->toPlainText().size(), 90);
}

TEST_F(RecordEditingTest, RefreshOffersTheTitleBackAndDeleteAsksFirst)
{
    openThree();
    editRecord("Gamma");
    fill("Gamna", "CoolBossa", "90", "Tyros5");
    button("BitBtn1")->click();
    // The number shows that Post renamed Gamma's record and did not append another one.
    ASSERT_EQ(field("Gamna", fieldNumber), "2");
    auto* grid = controlOf<QTableView>(form, "DBGrid1");
    // Refresh offers the old title only while the current cell is in the title column, so the cell
    // is set explicitly. Grid columns are numbered like the table's fields.
    grid->setCurrentIndex(grid->model()->index(currentRow(), fieldTitle));
    // The answer is queued before the click, because the handler asks its question and acts on the
    // reply within that one call.
    messages.answerNext(true, QStringLiteral("Gamna"));
    form.DBNavigator1Click(Nav::nbRefresh);
    EXPECT_EQ(messages.count(QStringLiteral("AskYesNo")), 1);
    EXPECT_TRUE(messages.records().back().text.contains(QStringLiteral("\"Gamna\" becomes \"Gamma\"")));
    EXPECT_EQ(field("Gamma", fieldNumber), "2");
    EXPECT_TRUE(browsing.SavedTitle.isEmpty());
    EXPECT_TRUE(grid->isEnabled());
    EXPECT_EQ(edit("Edit8")->text(), QStringLiteral("Not_set"));
    EXPECT_EQ(edit("Edit11")->text(), QStringLiteral("YamahaPreset"));
    // Nothing to offer, or not on the title column: no question.
    form.DBNavigator1Click(Nav::nbRefresh);
    // A title is remembered again, so the only thing that can keep the question away now is the
    // current cell lying in the style column.
    browsing.SavedTitle = QStringLiteral("X");
    grid->setCurrentIndex(grid->model()->index(currentRow(), fieldStyle));
    form.DBNavigator1Click(Nav::nbRefresh);
    // The messages were not cleared, so the count still holds the one question from the first
    // Refresh.
    EXPECT_EQ(messages.count(QStringLiteral("AskYesNo")), 1);
    // A cell click forgets the remembered title.
    form.DBGrid1CellClick();
    EXPECT_TRUE(browsing.SavedTitle.isEmpty());

    ASSERT_TRUE(t().Locate(kTitleTag, "Beta"));
    messages.answerNext(false, QStringLiteral("Beta"));
    form.DBNavigator1Click(Nav::nbDelete);
    EXPECT_EQ(field("Beta", fieldNumber), "1");
    messages.answerNext(true, QStringLiteral("Beta"));
    form.DBNavigator1Click(Nav::nbDelete);
    EXPECT_EQ(field("Beta", fieldNumber), "<none>");
}

TEST_F(RecordEditingTest, TitleTypedAndPasted)
{
    openThree();
    form.DBNavigator1Click(Nav::nbInsert);
    QLineEdit* title = edit("Edit5");
    // Put in one character at a time, as typing does: blanks disappear, the letter after a blank
    // becomes a capital, and so does the very first letter.
    for (QChar c : QStringLiteral("the long way home"))
        title->insert(QString(c));
    EXPECT_EQ(title->text(), QStringLiteral("TheLongWayHome"));
    title->clear();
    // The same text put in at once keeps its small first letter, while the later words are still
    // joined with capitals. Only a single letter put into the empty field is raised, as the next
    // insert shows.
    title->insert(QStringLiteral("the long way home"));
    EXPECT_EQ(title->text(), QStringLiteral("theLongWayHome"));
    title->clear();
    title->insert(QStringLiteral("a"));
    EXPECT_EQ(title->text(), QStringLiteral("A"));
    for (const char* gone : {"'", "_", "\""}) {
        title->insert(QLatin1String(gone));
        EXPECT_EQ(title->text(), QStringLiteral("A")) << gone;
    }
    // The right button pastes the title copied in the grid, shaped as typed.
    browsing.CopiedTitle = QStringLiteral("Copied Song");
    form.Edit5MouseDown(Qt::RightButton);
    // The field held "A" before, so the paste replaces what is there and does not append to it.
    EXPECT_EQ(title->text(), QStringLiteral("CopiedSong"));
}

TEST_F(RecordEditingTest, PickerItemsAndSectionPicks)
{
    openThree();
    form.DBNavigator1Click(Nav::nbInsert);
    struct Opened {
        void (TForm6::*open)();
        int width;
        QString first;
        QString last;
        int count;
    };
    // The items of the second section field start with a blank and those of the first do not.
    // Model items carry an underscore, as in "PSR_SX900", which is gone once a pick reaches the
    // field.
    const Opened pickers[] = {
        {&TForm6::Edit10Click, 300, QStringLiteral("Genos_2"), QStringLiteral("PSR_SX900"), 19},
        {&TForm6::Edit8Click, 270, QStringLiteral("Off"), QStringLiteral("Break"), 16},
        {&TForm6::Edit9Click, 170, QStringLiteral(" Off"), QStringLiteral(" Fill-In-D"), 9},
    };
    for (const Opened& p : pickers) {
        (form.*p.open)();
        EXPECT_TRUE(picker()->isVisible());
        EXPECT_EQ(picker()->width(), p.width);
        expectExitUnderThePicker();
        // An ASSERT, because item() returns null for a row beyond the end and the next checks read
        // its text.
        ASSERT_EQ(picker()->count(), p.count);
        EXPECT_EQ(picker()->item(0)->text(), p.first) << "offered in order, not sorted";
        EXPECT_EQ(picker()->item(p.count - 1)->text(), p.last);
        // Closed after each round, so that the visibility check of the next one proves that its
        // own handler opened the list.
        form.ClosePickers();
    }
    edit("Edit9")->setText(QStringLiteral("Not_set"));
    form.Edit9Click();
    // "Not_set" is a placeholder: opening the picker empties the field. The manufacturer field
    // does the same with "YamahaPreset" at the end of this test.
    EXPECT_TRUE(edit("Edit9")->text().isEmpty());
    clickItem(QStringLiteral(" Main_B"));
    EXPECT_EQ(edit("Edit9")->text(), QStringLiteral("Main_B"));
    EXPECT_FALSE(picker()->isVisible());
    EXPECT_FALSE(controlOf<QTableView>(form, "DBGrid1")->isEnabled()) << "the grid waits for the end of the edit";
    form.Edit8Click();
    clickItem(QStringLiteral("Ending_1"));
    EXPECT_EQ(edit("Edit8")->text(), QStringLiteral("Ending_1"));
    edit("Edit11")->setText(QStringLiteral("YamahaPreset"));
    form.Edit11Click();
    EXPECT_TRUE(edit("Edit11")->text().isEmpty());
}

TEST_F(RecordEditingTest, ModelAndStylePicksReachPost)
{
    openThree();
    form.DBNavigator1Click(Nav::nbInsert);
    // With no style in the panel, the model picked next cannot contain it, and this is the
    // condition for the style list to follow.
    fill("Delta", "", "", "");
    // A model whose styles the panel's style is not among: its list is offered.
    form.Edit10Click();
    clickItem(QStringLiteral("Tyros_5"));
    EXPECT_EQ(edit("Edit10")->text(), QStringLiteral("Tyros5"));
    EXPECT_TRUE(picker()->isVisible());
    EXPECT_EQ(picker()->width(), 416);
    expectExitUnderThePicker();
    // The same list widget has been refilled with styles: of the three in the catalogue,
    // "50sFloorFillerPop" and "CoolBossa" exist for Tyros5.
    ASSERT_EQ(picker()->count(), 2);
    EXPECT_EQ(controlOf<QComboBox>(form, "ComboBox2")->currentText(), QStringLiteral("Tyros5"));
    EXPECT_TRUE(edit("Edit4")->isEnabled());
    // The style item of a name that starts with digits is a style all the same.
    clickItem(QStringLiteral("50sFloorFillerPop  (") + bank::StyleCategoryName(5) + QStringLiteral(")   [Tyros5]"));
    EXPECT_EQ(edit("Edit6")->text(), QStringLiteral("50sFloorFillerPop"));
    // The pick must not land in the intro field, which is filled from the same list.
    EXPECT_NE(edit("Edit8")->text(), QStringLiteral("50sFloorFillerPop"));
    EXPECT_FALSE(picker()->isVisible());

    // A model that has the style closes the list.
    edit("Edit6")->setText(QStringLiteral("CoolBossa"));
    // The panel's style is now "CoolBossa", which Genos1 has in category 12, so this model pick
    // has nothing more to ask and the list goes away.
    form.Edit10Click();
    clickItem(QStringLiteral("Genos_1"));
    EXPECT_EQ(edit("Edit10")->text(), QStringLiteral("Genos1"));
    EXPECT_FALSE(picker()->isVisible());

    // The style list of the panel's model, and a pick that sets number and group.
    form.Edit6Click();
    EXPECT_EQ(browsing.PickerModel, catalogueColumn(modelCodeOf(QStringLiteral("Genos1"))));
    ASSERT_EQ(picker()->count(), 2);
    clickItem(QStringLiteral("Alpha  (") + bank::StyleCategoryName(3) + QStringLiteral(")   [Genos1]"));
    EXPECT_EQ(edit("Edit6")->text(), QStringLiteral("Alpha"));
    EXPECT_EQ(edit("Edit10")->text(), QStringLiteral("Genos1"));

    // A style item of an unknown model: "7214", the panel's model and number kept.
    form.Edit6Click();
    // The picker does not offer such an item itself, so it is added by hand; a model the program
    // cannot resolve is the case wanted.
    picker()->addItem(QStringLiteral("CoolBossa  (Latin)   [Somewhere]"));
    messages.clear();
    clickItem(QStringLiteral("CoolBossa  (Latin)   [Somewhere]"));
    EXPECT_EQ(alerts(), QStringList{text("7214")});
    // Everything before the opening bracket goes into the field, category and trailing blanks
    // included. The list stays open, and the next pick of "Alpha" replaces this text before Post.
    EXPECT_EQ(edit("Edit6")->text(), QStringLiteral("CoolBossa  (Latin)   "));
    EXPECT_EQ(edit("Edit10")->text(), QStringLiteral("Genos1"));
    EXPECT_TRUE(picker()->isVisible());
    clickItem(QStringLiteral("Alpha  (") + bank::StyleCategoryName(3) + QStringLiteral(")   [Genos1]"));

    // The tempo was emptied by fill() at the start, and Post refuses a record without one.
    edit("Edit7")->setText(QStringLiteral("96"));
    button("BitBtn1")->click();
    EXPECT_FALSE(form.editing());
    EXPECT_EQ(field("Delta", fieldStyle), "Alpha");
    // 00200 is Alpha's number in the catalogue's second row. It reaches the record through the
    // pick, since the panel fields filled in this test hold no number.
    EXPECT_EQ(field("Delta", fieldCode), "00200");
    EXPECT_EQ(field("Delta", fieldGroup), bank::StyleCategoryName(3).toLatin1());
    EXPECT_EQ(field("Delta", fieldWorkstation), "Genos1");
}

TEST_F(RecordEditingTest, StyleSearchWithAndWithoutShowAll)
{
    openThree();
    form.DBNavigator1Click(Nav::nbInsert);
    edit("Edit10")->setText(QStringLiteral("Tyros5"));
    form.Edit6Click();
    ASSERT_EQ(picker()->count(), 2);
    QLineEdit* search = edit("Edit4");
    // Setting the text is enough to run the search, with no key press needed. The match may lie
    // inside the name and ignores case: "boss" finds "CoolBossa".
    search->setText(QStringLiteral("boss"));
    ASSERT_EQ(picker()->count(), 1);
    EXPECT_TRUE(picker()->item(0)->text().startsWith(QStringLiteral("CoolBossa")));
    search->setText(QStringLiteral("zzz"));
    EXPECT_EQ(picker()->count(), 0);
    search->clear();
    EXPECT_EQ(picker()->count(), 2) << "an empty search lists every style again";

    // With "Show all" the list stays whole and the first match is selected;
    // the group counts as part of the name.
    controlOf<QCheckBox>(form, "CheckBox1")->setChecked(true);
    ASSERT_EQ(picker()->count(), 2);
    // Neither style name contains "lat", so the match can only come from the category name, here
    // that of category 12.
    search->setText(QStringLiteral("lat"));
    EXPECT_EQ(picker()->count(), 2);
    // currentItem() would be null without a current row, and the next line reads its text.
    ASSERT_GE(picker()->currentRow(), 0);
    EXPECT_TRUE(picker()->currentItem()->text().contains(bank::StyleCategoryName(12)));
    search->setText(QStringLiteral("fill"));
    EXPECT_TRUE(picker()->currentItem()->text().startsWith(QStringLiteral("50s")));
}

} // namespace
} // namespace brenkolt::musicfinder::ui
