// The Music Finder window offscreen on a temporary table and on none: its
// states, typing into the title pattern by keyboard and on the on-screen
// keys, the group list, the jump with its flash, the marks and "Exit".

#include "musicfinder/ui/tform6.h"

#include "bank/style_catalogue.h"
#include "foundation/ui/window_places.h"
#include "musicfinder/ui/music_finder_host.h"
#include "musicfinder/style_finder.h"
#include "platform/dbf/table.h"
#include "platform/paths/file_names.h"

#include "tests/musicfinder/finder_records.h"
#include "tests/musicfinder/ui/music_finder_window_rig.h"
#include "tests/support/control_of.h"
#include "tests/support/qt_print.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTableView>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <map>

namespace brenkolt::musicfinder::ui {
namespace {

using brenkolt::test::controlOf;

// Runs a TForm6 on a fake host, a temporary folder and a three-style catalogue, and reads the
// results from its controls, the table and the shared display and browsing state. Many of the
// window's requests to the host land as words in one list, in the order made, so tests can compare
// whole sequences; they clear the list after opening, which adds entries of its own. The table is
// looked for on opening and again on activation, so a test that needs rows calls writeTable()
// before one of the two. Some actions go in as clicks on the controls, others as direct calls of
// the window's handlers.
class FakeHost final : public MusicFinderHost {
public:
    void showMainWindow() override { calls << QStringLiteral("showMain"); }
    void hideMainWindow() override { calls << QStringLiteral("hideMain"); }
    void bringMainWindowToFront() override { calls << QStringLiteral("mainFront"); }
    bool displayButtonShown() const override { return false; }
    void showShortcutBar() override { calls << QStringLiteral("bar"); }
    void returnToDisplayMode() override { calls << QStringLiteral("displayMode"); }
    void exitToDisplayMode(bool mainWindowWanted) override
    {
        // With false this logs the same word as returnToDisplayMode(), so the list cannot tell
        // those two apart; "displayModeOrMain" appears only when the main window is wanted.
        calls << (mainWindowWanted ? QStringLiteral("displayModeOrMain") : QStringLiteral("displayMode"));
    }
    bool pointerOutsideWindow() const override { return pointerOutside; }
    void parkPointerAtShortcutBar() override { calls << QStringLiteral("park"); }
    QString gridHint() const override { return QStringLiteral("grid help"); }
    void showTimedNoteOnMainWindow(const QString& text, int ms) override
    {
        // Logs the note's own text instead of a fixed word, so a test can look for the title in
        // it.
        calls << text;
        noteMs = ms;
    }
    void dressWindow(QWidget* window) override
    {
        dressed = window;
        calls << QStringLiteral("dress");
    }
    bool anotherToolHasTheFront() const override { return toolInFront; }
    QRect shownPlaylistBounds() const override { return playlist; }
    // QRect::moveTopLeft keeps the size, so only the position can change here.
    void movePlaylistTo(const QPoint& topLeft) override { playlist.moveTopLeft(topLeft); }
    void emptyMainSongList() override { calls << QStringLiteral("emptyMainSongList"); }
    void showHints(bool show) override { calls << (show ? QStringLiteral("hintsOn") : QStringLiteral("hintsOff")); }
    QStringList calls;
    int noteMs = 0;
    QWidget* dressed = nullptr;
    bool toolInFront = false;
    // Null until a test gives it a place; only the grid mouse test does.
    QRect playlist;
    bool pointerOutside = false;
};

// Two styles on Tyros5 (one also on Genos1) and one on Genos1 alone.
bank::StyleCatalogue pickerCatalogue()
{
    // The catalogue rows take column indexes, so these are looked up from the model names and not
    // written as numbers.
    const int tyros5 = catalogueColumn(modelCodeOf(QStringLiteral("Tyros5")));
    const int genos1 = catalogueColumn(modelCodeOf(QStringLiteral("Genos1")));
    const auto row = test::styleCatalogueRow;
    // Each inner pair is a model's column and the style's category there: CoolBossa has category
    // 12 on Tyros5. ZetaBeat stands before CoolBossa, so a picker that lists CoolBossa first must
    // have sorted them.
    return bank::StyleCatalogue::fromData(row(1, "00100", "ZetaBeat", {{tyros5, 5}, {genos1, 5}})
                                          + row(2, "00200", "Alpha", {{genos1, 12}})
                                          + row(3, "00300", "CoolBossa", {{tyros5, 12}}));
}

// The rig takes the fake as its host, and the small catalogue keeps the picker's expected counts
// independent of the built-in one. Each test gets a new fixture with its own window.
class MusicFinderWindowTest : public ::testing::Test, protected brenkolt::test::MusicFinderWindowRig<FakeHost> {
protected:
    MusicFinderWindowTest() : MusicFinderWindowRig(pickerCatalogue()) {}

    void writeTable()
    {
        // The fields are title, workstation, number and group. The titles mix "B" and "b" at the
        // start and in the middle, so that "B*", "*b*" and "b*" find 2, 3 and 1 of them. The
        // numbers 0 to 5 are what the jump and the marks search by; two rows are on Genos1, four
        // on Tyros5.
        test::writeFinderTable(home.file(QStringLiteral("mfd")),
                               {{"Beat It", "Tyros5", "0"},
                                {"Bella Ciao", "Genos1", "1", "Unsupported"},
                                {"Abba Medley", "Genos1", "2"},
                                {"Rabbit", "Tyros5", "3", "Not_found"},
                                {"beat", "Tyros5", "4"},
                                {"Cello", "Tyros5", "5"}});
    }

    void open()
    {
        // The table may be missing at this point; the window then opens in its state without one.
        TForm6Links windowLinks = links();
        windowLinks.styles = &styles;
        windowLinks.player = &player;
        openWith(windowLinks);
    }

    QLineEdit* edit(const char* name) { return controlOf<QLineEdit>(form, name); }
    QPushButton* button(const char* name) { return controlOf<QPushButton>(form, name); }
    QTabBar* keys() { return controlOf<QTabBar>(form, "TabControl1"); }
    int rows() { return controlOf<QTableView>(form, "DBGrid1")->model()->rowCount(); }
    void pressKey(const QString& caption)
    {
        // Looks the key up by the caption it shows now, which changes with the case: "b" is not
        // found while the keys show capitals, and the test then fails. The handler is called
        // directly because QTabBar reports only a change of tab, so the same key twice in a row
        // would otherwise count once.
        for (int i = 0; i < keys()->count(); ++i) {
            if (keys()->tabText(i) == caption)
                return form.TabControl1Change(i);
        }
        ADD_FAILURE() << "no key " << caption.toStdString();
    }
    // Types at the caret as the user does.
    void type(const char* text)
    {
        // One character at a time, because the window corrects the text and the caret after each:
        // "b" before "*" becomes "B*" with the caret at 1, where the next letter has to go.
        for (const char* c = text; *c; ++c)
            edit("Edit1")->insert(QString(QLatin1Char(*c)));
    }
};

TEST_F(MusicFinderWindowTest, WithoutATableTheNoteComesOnceAndImportAndExitStayUsable)
{
    open();
    EXPECT_EQ(host.dressed, &form) << "scaled and coloured at creation";
    host.calls.clear();
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().value(0).contains(QStringLiteral("mfdV13.dbf")));
    EXPECT_FALSE(controlOf<QTableView>(form, "DBGrid1")->isVisible());
    EXPECT_TRUE(controlOf<QProgressBar>(form, "ProgressBar1")->isVisible());
    EXPECT_FALSE(edit("Edit1")->isEnabled());
    EXPECT_TRUE(button("Button5")->isEnabled());
    EXPECT_TRUE(button("BitBtn3")->isEnabled());
    form.FormActivate();
    // Still one message: a second activation without the table does not repeat the note.
    EXPECT_EQ(messages.texts().size(), 1);

    // With the table there, the next activation shows it.
    writeTable();
    // Narrowed on purpose, so that the width of 1034 below can only come from the activation.
    form.resize(700, form.height());
    form.FormActivate();
    EXPECT_EQ(form.width(), 1034);
    EXPECT_TRUE(controlOf<QTableView>(form, "DBGrid1")->isVisible());
    EXPECT_EQ(rows(), 6);
    EXPECT_EQ(table.table().indexName(), QStringLiteral("Title"));
    // A "*" in both parts lets every row through, which fits the six rows above.
    EXPECT_EQ(edit("Edit2")->text(), QStringLiteral("Title=\"*\" and Workstation=\"*\""));
}

// Called up over the score, the tools switched off stay off through the
// window's own activations, with or without a table, until display mode
// takes the window back or it is closed.
TEST_F(MusicFinderWindowTest, ToolsSwitchedOffStayOffThroughItsActivations)
{
    // Returns the names of the enabled tools in a fixed order. One comparison thus checks both
    // which are on and which are off, and an empty string means that all five are off.
    const auto toolsOn = [&] {
        QStringList on;
        for (const char* name : {"Button4", "Button5", "Button6", "Button8", "CheckBox3"})
            if (controlOf<QWidget>(form, name)->isEnabled())
                on << QLatin1String(name);
        return on.join(' ');
    };
    open();
    form.setToolsEnabled(false);
    form.FormActivate(); // no table: "Add import" would come on
    EXPECT_EQ(toolsOn(), QString());
    EXPECT_TRUE(button("BitBtn3")->isEnabled());
    writeTable();
    form.FormActivate();
    EXPECT_EQ(toolsOn(), QString());

    form.enableToolsAfterDisplay();
    EXPECT_EQ(toolsOn(), QStringLiteral("Button4 Button5 Button6 Button8 CheckBox3"));
    // Closed while they were off, it opens with them on.
    form.setToolsEnabled(false);
    // Hiding is what ends the switched-off state; the activations above, with the window still
    // open, left it alone.
    form.hide();
    form.show();
    form.FormActivate();
    // "Button8" is missing here: opening the window again does not enable it, while
    // enableToolsAfterDisplay() does.
    EXPECT_EQ(toolsOn(), QStringLiteral("Button4 Button5 Button6 CheckBox3"));
}

TEST_F(MusicFinderWindowTest, StateSwitchesAndTheWayOut)
{
    writeTable();
    open();
    host.calls.clear();
    form.DisableMusicFinderControls();
    EXPECT_FALSE(controlOf<QTableView>(form, "DBGrid1")->isVisible());
    EXPECT_FALSE(button("Button12")->isEnabled());
    // Closing from the title bar while a long job runs does nothing.
    form.close();
    EXPECT_TRUE(form.isVisible());
    // A refused close must not reach the host either, or the main window could change while the
    // job runs.
    EXPECT_TRUE(host.calls.isEmpty());
    form.EnableMusicFinderControls();
    EXPECT_TRUE(controlOf<QTableView>(form, "DBGrid1")->isVisible());
    EXPECT_TRUE(button("Button12")->isEnabled());

    form.OpenEditPanel();
    EXPECT_TRUE(controlOf<QGroupBox>(form, "GroupBox2")->isVisible());
    EXPECT_FALSE(controlOf<QTableView>(form, "DBGrid1")->isEnabled());
    // The table is held exclusively from the opening of the edit panel until it closes or the
    // window goes to the background.
    EXPECT_TRUE(table.table().isExclusive());
    // Activation keeps the editing layout.
    form.FormActivate();
    // "Button4" is one of the tools an ordinary activation switches on, so it shows whether the
    // editing layout was kept.
    EXPECT_FALSE(button("Button4")->isEnabled());
    form.CloseEditPanel();
    EXPECT_TRUE(controlOf<QTableView>(form, "DBGrid1")->isEnabled());
    EXPECT_FALSE(table.table().isExclusive());
    // Going to the background ends exclusive access, so others may use the table.
    form.OpenEditPanel();
    ASSERT_TRUE(table.table().isExclusive());
    // The form has to be the active window first; only then does activating the other one send it
    // a deactivation.
    QApplication::setActiveWindow(&form);
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    EXPECT_FALSE(table.table().isExclusive());
    // Only the exclusive hold is given up. The table stays open, so the window can go on showing
    // it.
    EXPECT_TRUE(table.table().isOpen());
    // The exclusive hold is already gone here, so closing the panel has to work without one.
    form.CloseEditPanel();

    form.OpenStylePicker();
    QListWidget* styles = controlOf<QListWidget>(form, "ListBox2");
    EXPECT_TRUE(styles->isVisible());
    // The button sits directly under the list, with no gap: its top is the list's top plus the
    // list's height.
    EXPECT_EQ(button("Button9")->y(), styles->y() + styles->height());
    // Gives the list something to lose, so that the count of 0 below proves that closing empties
    // it.
    styles->addItem(QStringLiteral("x"));
    button("Button9")->click();
    EXPECT_FALSE(styles->isVisible());
    EXPECT_EQ(styles->count(), 0);

    form.setToolsEnabled(false);
    for (const char* name : {"Button4", "Button5", "Button6", "Button8"})
        EXPECT_FALSE(button(name)->isEnabled()) << name;
    EXPECT_FALSE(controlOf<QCheckBox>(form, "CheckBox3")->isEnabled());

    // "Exit" from display mode after use: the bar comes back, the main window stays hidden.
    display.MusicFinderFromDisplayMode = true;
    display.MusicFinderAutoHide = true;
    display.MusicFinderWasVisible = true;
    form.close();
    EXPECT_FALSE(form.isVisible());
    // The order counts: the bar first, then display mode. "displayModeOrMain" here would mean that
    // the main window was wanted back.
    EXPECT_EQ(host.calls, (QStringList{"bar", "displayMode"}));
    // The three flags steer the way out and are then reset, so the next opening does not start
    // with the old ones.
    EXPECT_FALSE(display.MusicFinderFromDisplayMode);
    EXPECT_FALSE(display.MusicFinderAutoHide);
    EXPECT_FALSE(display.MusicFinderWasVisible);
    // Checks that a place was stored on closing. A left edge of 0 still passes, since the width is
    // added.
    EXPECT_NE(display.MusicFinderSavedLeft + display.MusicFinderFormWidth, 0);
}

TEST_F(MusicFinderWindowTest, TypingThePatternNarrowsTheTable)
{
    writeTable();
    open();
    QLineEdit* pattern = edit("Edit1");
    ASSERT_EQ(pattern->text(), QStringLiteral("*"));
    // A click into the untouched pattern puts the caret before the "*", so typing gives a search
    // from the start of the title.
    form.Edit1Click();
    EXPECT_EQ(pattern->cursorPosition(), 0);
    type("b");
    EXPECT_EQ(pattern->text(), QStringLiteral("B*"));
    EXPECT_EQ(edit("Edit2")->text(), QStringLiteral("Title=\"B*\" and Workstation=\"*\""));
    // The match minds the case: "beat" begins with a small letter and stays out.
    EXPECT_EQ(rows(), 2); // "Beat It", "Bella Ciao"
    EXPECT_TRUE(display.MusicFinderAutoHide);
    type("e");
    EXPECT_EQ(pattern->text(), QStringLiteral("Be*"));
    // The pattern stands between double quotes in the filter text, so a typed quote would end it
    // early. It is dropped and the caret goes back to 2.
    type("\"");
    EXPECT_EQ(pattern->text(), QStringLiteral("Be*"));
    EXPECT_EQ(pattern->cursorPosition(), 2);

    // Typed after the "*": a search anywhere in the title.
    pattern->setText(QStringLiteral("*"));
    // Position 1 is behind the star. From there the letter is not made a capital, and a closing
    // star is added.
    pattern->setCursorPosition(1);
    type("b");
    EXPECT_EQ(pattern->text(), QStringLiteral("*b*"));
    EXPECT_EQ(rows(), 3); // "Abba Medley", "Rabbit", "beat"

    // Without A_Shift the case is kept.
    controlOf<QCheckBox>(form, "CheckBox2")->setChecked(false);
    pattern->setText(QString());
    // An empty pattern is not kept: it turns into "*", which matches every title.
    EXPECT_EQ(pattern->text(), QStringLiteral("*"));
    pattern->setCursorPosition(0);
    type("b");
    EXPECT_EQ(pattern->text(), QStringLiteral("b*"));
    // Only "beat" begins with a small "b".
    EXPECT_EQ(rows(), 1);

    // With the voice-set tree shown, an emptied pattern is "**".
    controlOf<QTreeWidget>(form, "TreeView1")->show();
    pattern->setText(QString());
    // The two stars still match every title, so all six rows are back.
    EXPECT_EQ(pattern->text(), QStringLiteral("**"));
    EXPECT_EQ(rows(), 6);
}

TEST_F(MusicFinderWindowTest, OnScreenKeysTypeAndSwitchCase)
{
    writeTable();
    open();
    QLineEdit* pattern = edit("Edit1");
    EXPECT_EQ(keys()->count(), 40);
    // Tab 4 is the first letter key; its caption shows which case the keys are in.
    EXPECT_EQ(keys()->tabText(4), QStringLiteral("A"));
    pressKey(QStringLiteral("B"));
    EXPECT_EQ(pattern->text(), QStringLiteral("B*"));
    EXPECT_EQ(keys()->tabText(4), QStringLiteral("a")); // one capital, then small letters
    // Found only because the captions have changed to small letters; "E" would now fail in
    // pressKey().
    pressKey(QStringLiteral("e"));
    EXPECT_EQ(pattern->text(), QStringLiteral("Be*"));
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(browsing.MusicFinderGridNavigationMode, QStringLiteral("HALT"));
    // "Del" takes the last letter before the closing star and leaves the star.
    pressKey(QStringLiteral("Del"));
    EXPECT_EQ(pattern->text(), QStringLiteral("B*"));
    pressKey(QStringLiteral("Del"));
    EXPECT_EQ(pattern->text(), QStringLiteral("*"));
    // With the pattern empty again the keys return to capitals, ready for the first letter of a
    // new title.
    EXPECT_EQ(keys()->tabText(4), QStringLiteral("A"));
    EXPECT_EQ(rows(), 6);

    pressKey(QStringLiteral("Shift"));
    // The window title shows the state of the on-screen shift as a word: "false" goes with small
    // letters, "true" with capitals.
    EXPECT_EQ(form.windowTitle(), QStringLiteral("false"));
    EXPECT_EQ(keys()->tabText(4), QStringLiteral("a"));
    pressKey(QStringLiteral("Shift"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("true"));

    // A search anywhere keeps its stars.
    pattern->setText(QStringLiteral("*ab*"));
    pressKey(QStringLiteral("B"));
    // The letter goes in before the closing star. It is a capital because the last "Shift" left
    // the keys in capitals, which pressKey() needs to find "B".
    EXPECT_EQ(pattern->text(), QStringLiteral("*abB*"));
}

TEST_F(MusicFinderWindowTest, GroupsClearFilterJumpAndMarks)
{
    writeTable();
    open();
    button("Button12")->click();
    EXPECT_TRUE(controlOf<QListWidget>(form, "ListBox3")->isVisible());
    // "Button5" is off while the group list is open and comes back once a group has been picked.
    EXPECT_FALSE(button("Button5")->isEnabled());
    // Row 1 is the group "Unsupported", held by "Bella Ciao" alone; row 0, used below, takes the
    // group condition out again.
    form.ListBox3Click(1);
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(button("Button12")->text(), QStringLiteral("Unsupported"));
    EXPECT_EQ(edit("Edit2")->text(), QStringLiteral("Title=\"*\" and Workstation=\"*\" and Group=\"Unsupported\""));
    EXPECT_TRUE(button("Button5")->isEnabled());
    form.ListBox3Click(0);
    EXPECT_EQ(rows(), 6);

    // "Clear filter" keeps the chosen workstation.
    QListWidget* models = controlOf<QListWidget>(form, "ListBox1");
    // The list is filled by hand, and the handler is then called directly with the row already
    // chosen.
    models->addItems({QStringLiteral("All"), QStringLiteral("Genos1")});
    models->setCurrentRow(1);
    form.ListBox1Click();
    EXPECT_EQ(rows(), 2);
    edit("Edit1")->setText(QStringLiteral("A*"));
    // Both conditions apply together: of the two Genos1 rows only "Abba Medley" begins with "A".
    EXPECT_EQ(rows(), 1);
    button("Button3")->click();
    EXPECT_EQ(edit("Edit1")->text(), QStringLiteral("*"));
    // Two rows and not six, so only the title pattern was reset.
    EXPECT_EQ(rows(), 2);

    // The jump: found, then a number nobody holds flashes for 2 s.
    form.Edit13Click();
    // The caption also selects what "Button7" does, so the click into the number field has to come
    // before the jump.
    EXPECT_EQ(button("Button7")->text(), QStringLiteral("Jump Rec."));
    edit("Edit13")->setText(QStringLiteral("2"));
    button("Button7")->click();
    // Reads the table's current record, because a successful jump moves the table and not just the
    // display. The field is padded, hence the trimming.
    EXPECT_EQ(QString::fromLatin1(table.table().value(fieldTitle)).trimmed(), QStringLiteral("Abba Medley"));
    const qint64 before = clock.nowMs();
    edit("Edit13")->setText(QStringLiteral("77"));
    button("Button7")->click();
    // The flash waits on the rig's clock, so the difference is exactly 2000 ms.
    EXPECT_EQ(clock.nowMs() - before, 2000);
    // The failed jump must leave the filter as it was.
    EXPECT_EQ(rows(), 2);
    // Setting the caption switches the same button from jumping to reporting.
    button("Button7")->setText(QStringLiteral("Selected Rec."));
    button("Button7")->click();
    // Two rows pass the Genos1 filter, out of six records in the table.
    EXPECT_EQ(edit("Edit3")->text(), QStringLiteral("2/6"));

    // Marks: Ctrl marks one row and starts the block, "ClearAllSelection" ends them.
    models->addItem(QStringLiteral("All"));
    // Row 0 is "All" whether or not the earlier click emptied the list.
    models->setCurrentRow(0);
    form.ListBox1Click();
    EXPECT_EQ(rows(), 6);
    // The block follows the current order of the table, so the rows between 1 and 4 are 2 and 3
    // only when sorted by number.
    table.table().setIndexName(QStringLiteral("SNR"));
    // The mouse handler works on the table's current record, so each click needs the table moved
    // first.
    ASSERT_TRUE(table.table().Locate(kNumberTag, "1"));
    form.DBGrid1MouseUp(Qt::ControlModifier);
    ASSERT_TRUE(table.table().Locate(kNumberTag, "4"));
    form.DBGrid1MouseUp(Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(browsing.marks.count(), 4); // 1 and 4 by Ctrl, 2 and 3 by the block
    EXPECT_EQ(controlOf<QWidget>(form, "Label11")->property("text").toString(), QStringLiteral("Selected: 4"));
    EXPECT_TRUE(controlOf<QRadioButton>(form, "RadioButton1")->isVisible());
    controlOf<QRadioButton>(form, "RadioButton1")->click();
    EXPECT_EQ(browsing.marks.count(), 0);
    EXPECT_FALSE(controlOf<QRadioButton>(form, "RadioButton1")->isVisible());
    // Clearing the marks must leave no filter on the table, so all the rows can be seen again.
    EXPECT_FALSE(table.table().isFiltered());

    // The record number offered for a jump is the one above the clicked row.
    table.table().setIndexName(QStringLiteral("SNR"));
    // Number 3 is current and the order is by number, so the row above holds 2, the value expected
    // in the field.
    ASSERT_TRUE(table.table().Locate(kNumberTag, "3"));
    form.DBGrid1CellClick();
    EXPECT_EQ(edit("Edit13")->text(), QStringLiteral("2"));
    // A click on a cell also makes the Music Finder the source of the song.
    EXPECT_EQ(performance.SongSource, perform::kSourceMusicFinder);
}

TEST_F(MusicFinderWindowTest, GridMouseCopiesATitleReturnsToDisplayModeAndMovesThePlaylistAside)
{
    writeTable();
    open();
    host.calls.clear();
    auto* grid = controlOf<QTableView>(form, "DBGrid1");
    // The grid is sorted by title, so the row is searched for by its text. The -1 makes a missing
    // title stop the test below and not index the grid.
    int row = -1;
    for (int r = 0; r < rows(); ++r) {
        if (grid->model()->index(r, fieldTitle).data().toString() == QLatin1String("Bella Ciao"))
            row = r;
    }
    ASSERT_GE(row, 0);
    // A grid row is not a record number; recNoAt() turns one into the other. The table's record
    // and the grid's current cell must both point at this title.
    table.table().setRecNo(table.table().recNoAt(row));

    // A right click on a title copies it and says so over the main window.
    grid->setCurrentIndex(grid->model()->index(row, fieldTitle));
    form.DBGrid1MouseDown(Qt::RightButton);
    EXPECT_EQ(browsing.CopiedTitle, QStringLiteral("Bella Ciao"));
    ASSERT_EQ(host.calls.size(), 1);
    EXPECT_TRUE(host.calls[0].contains(QStringLiteral("Bella Ciao")));
    // "%%%" marks the place of the title in the message text and must have been replaced by it.
    EXPECT_FALSE(host.calls[0].contains(QStringLiteral("%%%")));
    EXPECT_EQ(host.noteMs, 1000);
    // On another column, or with the middle button outside display mode, nothing happens.
    host.calls.clear();
    browsing.CopiedTitle.clear();
    // The same row in another column: copying depends on the column of the current cell, not on
    // the row alone.
    grid->setCurrentIndex(grid->model()->index(row, fieldWorkstation));
    form.DBGrid1MouseDown(Qt::RightButton);
    form.DBGrid1MouseDown(Qt::MiddleButton);
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_TRUE(browsing.CopiedTitle.isEmpty());
    // The flag is all that changes before the second middle click, so it alone decides whether
    // that button leads back to display mode.
    display.MusicFinderFromDisplayMode = true;
    form.DBGrid1MouseDown(Qt::MiddleButton);
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("displayMode")});

    // A Playlist over the window moves so its right edge is 50 pixels past the window's.
    const QRect finder = foundation::ui::bounds(&form);
    // Starts 100 pixels inside the window, so it covers part of the grid when the pointer enters.
    host.playlist = QRect(finder.left() + 100, finder.top() + 100, 300, 200);
    form.DBGrid1MouseEnter();
    // Left plus width is used because QRect::right() is one less. In a window 1034 wide, the
    // Playlist's left edge goes from 100 to 1034 + 50 - 300 = 784 pixels from the window's left.
    EXPECT_EQ(host.playlist.left() + host.playlist.width(), finder.left() + finder.width() + 50);
    EXPECT_EQ(host.playlist.size(), QSize(300, 200));
    // One beside it stays.
    const QRect aside = host.playlist;
    // A second entry finds the Playlist at the place it would be given anyway, so repeated entries
    // must not push it further along.
    form.DBGrid1MouseEnter();
    EXPECT_EQ(host.playlist, aside);
}

// Setup's "Help off", changed while the window stands open, holds from its
// next activation on.
TEST_F(MusicFinderWindowTest, AnActivationFollowsHelpOff)
{
    writeTable();
    open();
    auto* grid = controlOf<QTableView>(form, "DBGrid1");
    EXPECT_EQ(grid->toolTip(), QStringLiteral("grid help"));
    context.settings.setup.helpOff = true;
    // Changing the setting does not touch the grid by itself; the tip is set or cleared here.
    form.FormActivate();
    EXPECT_TRUE(grid->toolTip().isEmpty());
    context.settings.setup.helpOff = false;
    form.FormActivate();
    EXPECT_EQ(grid->toolTip(), QStringLiteral("grid help"));
}

TEST_F(MusicFinderWindowTest, AnActivationPutsTheWindowBackWhereTheUserLastMovedIt)
{
    writeTable();
    open();
    form.move(300, form.y());
    form.move(400, form.y());
    form.hide();
    form.move(10, form.y()); // moved while hidden: not the user's doing
    form.show();
    // Neither this 0 nor the 10 of the hidden move may win: the expected 400 is the last move made
    // while the window was visible.
    display.MusicFinderSavedLeft = 0;
    form.FormActivate();
    EXPECT_EQ(form.x(), 400);
}

TEST_F(MusicFinderWindowTest, StylePickerListsTheChosenModelsStyles)
{
    writeTable();
    open();
    form.OpenStylePicker();
    auto* models = controlOf<QComboBox>(form, "ComboBox2");
    auto* styleList = controlOf<QListWidget>(form, "ListBox2");
    EXPECT_EQ(models->currentText(), QStringLiteral("Workstation type"));
    EXPECT_EQ(models->count(), 21);
    // Looked up by name because the model's place in the box differs from its column in the
    // catalogue.
    const int tyros5 = models->findText(QStringLiteral("Tyros5"));
    ASSERT_GE(tyros5, 0);
    form.ComboBox2Change(tyros5);
    EXPECT_EQ(models->currentText(), QStringLiteral("Tyros5"));
    // What is remembered is the catalogue column, not the position in the box.
    EXPECT_EQ(browsing.PickerModel, catalogueColumn(modelCodeOf(QStringLiteral("Tyros5"))));
    ASSERT_EQ(styleList->count(), 2);
    // An entry is made of the name, the category in round brackets and the model in square ones.
    // CoolBossa comes first although ZetaBeat stands earlier in the catalogue.
    EXPECT_EQ(styleList->item(0)->text(), QStringLiteral("CoolBossa  (") + bank::StyleCategoryName(12)
                                              + QStringLiteral(")   [Tyros5]")); // the list keeps them sorted
    EXPECT_TRUE(controlOf<QLineEdit>(form, "Edit4")->isEnabled());

    // "Show all" lists the picked model's styles again, whatever the box shows.
    models->setEditText(QStringLiteral("something typed"));
    styleList->clear();
    // setChecked() sends its signal only on a change, so the box must still be unchecked here for
    // the list to be filled.
    controlOf<QCheckBox>(form, "CheckBox1")->setChecked(true);
    EXPECT_EQ(models->currentText(), QStringLiteral("Tyros5"));
    EXPECT_EQ(styleList->count(), 2);
}

TEST_F(MusicFinderWindowTest, VolumeBoxWritesTheSettingAndShowsTheSliderOnlyWithTheVoicePanelOpen)
{
    open();
    auto* box = controlOf<QCheckBox>(form, "CheckBox4");
    auto* slider = controlOf<QSlider>(form, "TrackBar1");
    const QString caption = box->text();
    box->setChecked(false);
    // The setting is the character '0' or '1', not a number or a bool.
    EXPECT_EQ(context.settings.AdjustVoiceVolume, QLatin1Char('0'));
    box->setChecked(true);
    EXPECT_EQ(context.settings.AdjustVoiceVolume, QLatin1Char('1'));
    EXPECT_FALSE(slider->isVisible()); // the voice-set panel is closed

    // Has to be set before the controls are shown, since the slider, the label and the caption's
    // tail are all filled from it at that moment.
    context.settings.VoiceVolumeAdjust = -12;
    form.ShowVoiceVolumeControls(true);
    EXPECT_TRUE(slider->isVisible());
    EXPECT_EQ(slider->value(), -12);
    EXPECT_EQ(controlOf<QLabel>(form, "Label13")->text(), QStringLiteral("[ -12% ]"));
    // The tail shows the sign of the volume change: "   -" for -12.
    EXPECT_EQ(box->text(), caption + QStringLiteral("   -"));
    form.ShowVoiceVolumeControls(true); // the tail is added once
    form.ShowVoiceVolumeControls(false);
    // A single hide after two shows gives the caption back exactly, so the tail was neither
    // doubled nor left behind.
    EXPECT_EQ(box->text(), caption);
    EXPECT_FALSE(slider->isVisible());

    controlOf<QCheckBox>(form, "CheckBox5")->setChecked(false);
    EXPECT_FALSE(context.settings.NoGmXgReset);
}

TEST_F(MusicFinderWindowTest, EffectListAndRememberedEffectWithoutFiles)
{
    open();
    // Opening without a table has already shown its note; clearing it lets the count below stand
    // for the reload alone.
    messages.clear();
    auto* list = controlOf<QComboBox>(form, "ComboBox1");
    button("Button33")->click(); // "Reload Eff." on an empty folder
    ASSERT_EQ(messages.texts().size(), 1);
    // Only the beginning is compared, because a folder name that differs from run to run follows
    // it.
    EXPECT_TRUE(messages.texts().at(0).startsWith(QStringLiteral("No file found in ")));
    EXPECT_EQ(list->count(), 0);
    EXPECT_FALSE(form.ComboBox1Click()); // the list does not open
    button("Button31")->click();         // "Select an effect": nothing to send
    EXPECT_TRUE(backend.sent(0).isEmpty());

    // Written after the reload found nothing, and no second reload is clicked: ShowEffectSetName()
    // has to accept the file by itself.
    home.write(QStringLiteral("YMS/EffectSet/Room.yms"), "00001: B0 5B 10\r\n");
    form.ShowEffectSetName(QStringLiteral("Room.yms"));
    EXPECT_EQ(list->currentText(), QStringLiteral("Room.yms"));
    form.ShowEffectSetName(QStringLiteral("Gone.yms"));
    // A name without a file is not shown; the box falls back to its prompt, so no effect seems
    // chosen that cannot be sent.
    EXPECT_EQ(list->currentText(), QStringLiteral("Select an effect"));
}

TEST_F(MusicFinderWindowTest, PadKeyWithoutScriptAndListClicksThatChangeNothing)
{
    open();
    button("Button13")->click(); // "Set NPS": no scripts, no pad file
    EXPECT_TRUE(controlOf<QListWidget>(form, "ListBox4")->isVisible());
    // The key shows only its number and a colon, as there is no script name to put behind it.
    EXPECT_EQ(button("Button17")->text(), QStringLiteral("3:"));
    messages.clear();
    // The first click only selects the key and underlines it. Playing takes a second click on the
    // selected key, so the missing script is not reported yet.
    button("Button17")->click();
    EXPECT_TRUE(button("Button17")->font().underline());
    EXPECT_TRUE(messages.texts().isEmpty());
    button("Button17")->click(); // the selected key plays: it has no script
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().at(0).contains(QStringLiteral("YMS/Scripts")));

    button("Button25")->click(); // "Exit": the pad closes, the keys keep their captions
    EXPECT_FALSE(controlOf<QWidget>(form, "FlowPanel1")->isVisible());
}

// "Save" writes the pad under the name typed, with ".nps" added where it is
// missing, so that "Load" (which lists *.nps) finds it again.
TEST_F(MusicFinderWindowTest, APadSavedUnderATypedNameGetsTheSuffixThatLoadLists)
{
    // Used up from the front, one name per "Save". The first lacks the suffix; the second has it
    // in capitals, along with umlauts, blanks and an ampersand.
    QStringList typed{home.file(QStringLiteral("NPS/Abendpads")), home.file(QStringLiteral("NPS/Grüße & Co.NPS"))};
    QString loadFilter;
    // Builds its own links because the two dialogs must be in place before openWith(). Both
    // lambdas refer to variables of this test, so no dialog may open after it ends.
    TForm6Links windowLinks = links();
    windowLinks.styles = &styles;
    windowLinks.player = &player;
    windowLinks.chooseSaveFile = [&typed](QWidget*, const QString&, const QString&) { return typed.takeFirst(); };
    // Keeps the filter it was offered and returns nothing, which cancels the loading.
    windowLinks.chooseOpenFile = [&loadFilter](QWidget*, const QString&, const QString& filter) {
        loadFilter = filter;
        return QString();
    };
    QDir().mkpath(home.file(QStringLiteral("NPS")));
    openWith(windowLinks);
    button("Button13")->click(); // "Set NPS"
    button("Button26")->click(); // "Save" as NPS/Abendpads
    // The plain name must not appear beside the one with the suffix.
    EXPECT_FALSE(QFileInfo::exists(home.file(QStringLiteral("NPS/Abendpads"))));
    QFile saved(home.file(QStringLiteral("NPS/Abendpads.nps")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The pad is written as ten lines, although it was saved without any scripts set.
    EXPECT_EQ(saved.readAll().count('\n'), 10);
    EXPECT_EQ(edit("Edit14")->text(), QStringLiteral("Abendpads.nps"));
    button("Button26")->click(); // a name with the suffix in capitals keeps it
    // Exactly two files: the suffix check ignores case, so the second name did not get another
    // ".nps" behind its ".NPS".
    EXPECT_EQ(QDir(home.file(QStringLiteral("NPS"))).entryList(QDir::Files, QDir::Name),
              QStringList({"Abendpads.nps", "Grüße & Co.NPS"}));

    button("Button27")->click(); // "Load" lists what was saved
    ASSERT_TRUE(loadFilter.contains(QStringLiteral("*.nps")));
    for (const QString& name : QDir(home.file(QStringLiteral("NPS"))).entryList(QDir::Files))
        EXPECT_TRUE(platform::matchesMask(name, QStringLiteral("*.nps"))) << name.toStdString();
}

TEST_F(MusicFinderWindowTest, PointerLeavingHandsBackOnlyWhenCalledUpFromDisplayMode)
{
    open();
    host.calls.clear();
    // The pointer is outside, but the window was not called up from display mode, so the leave
    // event must have no effect.
    host.pointerOutside = true;
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&form, &leave);
    EXPECT_TRUE(host.calls.isEmpty());

    display.MusicFinderFromDisplayMode = true;
    // A leave event can also come while the pointer is still over the window, so the host is asked
    // where it is. While it is inside, the window only notes the wish to hide and calls nothing.
    host.pointerOutside = false;
    QCoreApplication::sendEvent(&form, &leave);
    EXPECT_TRUE(display.MusicFinderAutoHide);
    EXPECT_TRUE(host.calls.isEmpty());

    host.pointerOutside = true;
    QCoreApplication::sendEvent(&form, &leave);
    // Display mode takes over first, and the pointer is put at the shortcut bar after that.
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("displayMode"), QStringLiteral("park")}));
}

} // namespace
} // namespace brenkolt::musicfinder::ui
