// The "Change entries" window offscreen: the entry-kind and function choices,
// the setting changes as the patcher's fields, the split points, "File select"
// over a regs.dbf on disk, "Get SubDir", "All" and "Exit".

#include "batch/ui/tform11.h"
#include "tests/support/control_of.h"
#include "tests/support/fake_event_pump.h"

#include "batch/change_entries_main_window.h"
#include "foundation/app_context.h"
#include "platform/clock/virtual_clock.h"
#include "platform/dbf/table.h"
#include "platform/desktop/fake_desktop.h"
#include "tests/support/qt_print.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/song_table_builder.h"
#include "tests/support/temp_home.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <memory>

namespace brenkolt::test {
namespace {

using batch::HexCodeMode;

// Takes the main window's place and logs calls as short strings in the order they come, so a test
// can compare a whole sequence at once. Progress, event and layout calls leave no entry, which
// keeps the exact lists in the "File select" and "Exit" tests free of them.
class RecordingMainWindow : public batch::ChangeEntriesMainWindow {
public:
    // Read afresh at each call, so a test changes the filter by assigning line before it shows the
    // window or clicks.
    QString filterLine() const override { return line; }
    void expandDetailLayout() override { calls << QStringLiteral("expand"); }
    void analyseBank(const QString& path) override { calls << QStringLiteral("analyse ") + path; }
    void lockForRun() override { calls << QStringLiteral("lock"); }
    void unlockAfterRun() override { calls << QStringLiteral("unlock"); }
    // The bool goes into the text as a number, so false is logged as "grid 0" and true as "grid
    // 1". "long job" follows the same rule.
    void setGridEnabled(bool enabled) override { calls << QStringLiteral("grid %1").arg(enabled); }
    void setLongJobRunning(bool running) override { calls << QStringLiteral("long job %1").arg(running); }
    void startCreateDatabase() override { calls << QStringLiteral("create database"); }
    void clearBusyName() override { calls << QStringLiteral("busy name cleared"); }
    void processPendingEvents() override {}
    void showProgress(int, int) override {}
    // Answers No and logs nothing, so a question asked through this interface leaves no trace in
    // calls.
    bool ask(const foundation::UserMessage&) override { return false; }
    void tell(const foundation::UserMessage& message) override { calls << QStringLiteral("tell ") + message.key; }
    void resetLayout() override {}
    void saveCompactLayout() override {}
    void restoreCompactLayout() override {}

    QString line = QStringLiteral("Bank=\"*\" and SubDir=\"*\"");
    QStringList calls;
};

// Runs the real window, state and patcher against a fake clock, desktop, event pump and message
// service. The window works on the fixture's own objects, so a test can change patcher, state,
// rebuild or main.line directly and see the window react, or click and then read them.
class ChangeEntriesWindowTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, not in the order written here. clock must
    // stay above messages, the four services above context, and rebuild above state.
    ChangeEntriesWindowTest() : messages(clock), context(messages, clock, desktop, pump), state(rebuild)
    {
        context.programDir = home.path();
        context.texts.load(QStringLiteral("EN"));
        // context is built from messages, so messages cannot get the texts in its own constructor.
        // The link back is made here, once both exist.
        messages.setTexts(&context.texts);
        context.settings.setup.bankFolder = home.file(QStringLiteral("Bank"));
        // The table is handed over as a function, not as a pointer. It gives null until
        // openSongTable() has run, and the new table afterwards, without a second attach.
        form.attach(context, state, patcher, [this] { return table.get(); });
        form.setMainWindow(&main);
    }

    // These helpers dereference the found control unchecked, so the name must belong to a control
    // of exactly the kind asked for.
    QRadioButton& radio(const char* name) { return *controlOf<QRadioButton>(form, name); }
    QSpinBox& spin(const char* name) { return *controlOf<QSpinBox>(form, name); }
    QComboBox& combo(const char* name) { return *controlOf<QComboBox>(form, name); }
    QCheckBox& box(const char* name) { return *controlOf<QCheckBox>(form, name); }
    QGroupBox& group(const char* name) { return *controlOf<QGroupBox>(form, name); }
    QLineEdit& edit(const char* name) { return *controlOf<QLineEdit>(form, name); }
    // Looks the control up as QAbstractButton, so one helper serves push buttons, radio buttons
    // and check boxes. Qt ignores click() on a disabled button, so a case that depends on a
    // disabled control changes nothing.
    void click(const char* name) { controlOf<QAbstractButton>(form, name)->click(); }
    // Plays a user's choice from a list. The ASSERT ends this helper and not the calling test,
    // which goes on with the old choice after a text that isn't in the list.
    void choose(const char* name, const QString& text)
    {
        QComboBox& list = combo(name);
        const int index = list.findText(text);
        ASSERT_GE(index, 0) << name << " " << text.toStdString();
        list.setCurrentIndex(index);
        // Qt sends activated for a user's choice but not for setCurrentIndex(), so a handler on
        // that signal would not run without this line.
        emit list.activated(index);
    }
    void chooseSplit(const char* name, const QString& note) { choose(name, note); }

    // Writes a small song table to disk and opens it. Each bank takes one row followed by a row
    // for each of its memories, so the record numbers in the tests depend on the order of the two
    // bank() calls and on how many memories each one lists.
    void openSongTable()
    {
        SongTableBuilder songs;
        songs.bank("Pop", "Intro.S917.RGT", {"Start"});
        songs.bank("Rock", "Song.S917.RGT", {"Verse", "Chorus"});
        QString error;
        ASSERT_TRUE(songs.write(home.file(QStringLiteral("Db")), &error)) << error.toStdString();
        table = std::make_unique<platform::dbf::Table>(home.file(QStringLiteral("Db/regs.dbf")));
        ASSERT_TRUE(table->open());
    }

    TempHome home;
    platform::VirtualClock clock;
    platform::FakeDesktop desktop;
    ScriptedMessages messages;
    FakeEventPump pump;
    foundation::AppContext context;
    // state is built from this variable and sees later changes to it: the "Exit" test sets it long
    // after construction.
    bool rebuild = false;
    batch::ChangeEntriesState state;
    batch::HexCodePatcher patcher;
    // Null until openSongTable() fills it; most tests here run the window without a table.
    std::unique_ptr<platform::dbf::Table> table;
    RecordingMainWindow main;
    // Declared last and so destroyed first, while the context, state, patcher, table and main
    // window it was given still exist.
    batch::ui::TForm11 form;
};

// The controls a choice leaves: which of "Target", "All Memory" and the file
// types can be used, which functions, which one is on, and the memories.
struct ChoiceCase {
    const char* what;
    // Pressed in this order after the reset, so a later click shows what it undoes of an earlier
    // one.
    QList<const char*> clicks;
    bool target;
    bool allMemoryEnabled;
    bool fileType;
    // One digit for each entry of functionNames, in that order: "010000" leaves RadioButton8,
    // Copy, as the one function that can be used.
    QString functionsEnabled; // "Move Copy Delete Exchange Insert Del. FNR" as 1 and 0
    const char* functionOn;   // nullptr: none
    // Also fixes the expected minimum of the source field: 0 goes with minimum 0, any other value
    // with minimum 1.
    int source;
    int target_value;
    // True by default, so that the "Split" row alone has to name it.
    bool memoryGroup = true;
};

// Each row is a click path from the same reset state, followed by the full set of enabled controls
// it must leave. Rows such as "Del. FNR, then Move" check the way back: the source returns from 0
// to 1 and "All Memory" is disabled again.
TEST_F(ChangeEntriesWindowTest, EntryKindsAndFunctionsLeaveTheirTableState)
{
    form.show();
    const ChoiceCase cases[] = {
        {"at start", {}, false, false, false, "111100", nullptr, 1, 1},
        {"Midi, Move", {"RadioButton1", "RadioButton7"}, true, false, false, "111100", "RadioButton7", 1, 1},
        {"A Genos, Delete", {"RadioButton5", "RadioButton9"}, false, true, true, "111100", "RadioButton9", 1, 1},
        {"B Genos, Exchange", {"RadioButton6", "RadioButton3"}, true, false, false, "111100", "RadioButton3", 1, 1},
        {"A Genos, Delete, then Move", {"RadioButton5", "RadioButton9", "RadioButton7"}, true, false, false, "111100",
         "RadioButton7", 1, 1},
        {"Memory, Delete", {"RadioButton4", "RadioButton9"}, false, false, false, "111111", "RadioButton9", 1, 1},
        {"Memory, Insert", {"RadioButton4", "RadioButton11"}, true, false, false, "111111", "RadioButton11", 1, 1},
        {"Memory, Del. FNR", {"RadioButton4", "RadioButton12"}, false, true, false, "111111", "RadioButton12", 0, 1},
        {"Memory, Del. FNR, then Move", {"RadioButton4", "RadioButton12", "RadioButton7"}, true, false, false,
         "111111", "RadioButton7", 1, 1},
        {"Memory, Move, then A Genos", {"RadioButton4", "RadioButton7", "RadioButton5"}, false, false, false,
         "111100", nullptr, 1, 1},
        {"A-B Genos", {"RadioButton10"}, false, true, false, "000100", "RadioButton3", 1, 1},
        {"Split", {"RadioButton15"}, true, false, false, "010000", "RadioButton8", 1, 1, false},
        {"a function clicked twice stays on", {"RadioButton1", "RadioButton8", "RadioButton8"}, true, false, false,
         "111100", "RadioButton8", 1, 1},
    };
    const char* functionNames[] = {"RadioButton7", "RadioButton8", "RadioButton9",
                                   "RadioButton3", "RadioButton11", "RadioButton12"};
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Going 1, 4, 1 forces a change of kind whatever the previous row left. If it ended on
        // RadioButton4, a click on 4 alone would change nothing and the old function would stay on
        // for the next row.
        click("RadioButton1");
        click("RadioButton4"); // a kind change resets the functions
        click("RadioButton1");
        for (const char* name : c.clicks)
            click(name);
        // Inside a disabled group a control keeps its own state.
        QGroupBox* memoryGroup = &group("GroupBox2");
        // isEnabledTo() leaves the group's own state out. In the "Split" row the target counts as
        // enabled although GroupBox2 is disabled; isEnabled() would give false there.
        EXPECT_EQ(spin("SpinEdit2").isEnabledTo(memoryGroup), c.target);
        EXPECT_EQ(box("CheckBox11").isEnabledTo(memoryGroup), c.allMemoryEnabled);
        EXPECT_FALSE(box("CheckBox11").isChecked());
        EXPECT_EQ(group("GroupBox6").isEnabled(), c.fileType);
        EXPECT_EQ(group("GroupBox2").isEnabled(), c.memoryGroup);
        // Collects the six states into one string, so a failure shows the whole row, such as
        // "111100" against "111111", and not one button at a time.
        QString enabled;
        int on = 0;
        for (const char* name : functionNames) {
            enabled += radio(name).isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
            on += radio(name).isChecked() ? 1 : 0;
            // A null functionOn makes the expected value false for each button. The QByteArray
            // makes this a comparison of text, where two const char pointers would compare
            // addresses.
            EXPECT_EQ(radio(name).isChecked(), c.functionOn && QByteArray(name) == c.functionOn) << name;
        }
        EXPECT_EQ(enabled, c.functionsEnabled);
        // Zero is allowed: "at start" and a change from Memory to A Genos leave no function on.
        EXPECT_LE(on, 1);
        EXPECT_EQ(spin("SpinEdit1").value(), c.source);
        // The minimum has to move with the value. "Del. FNR" lowers it to let 0 in, and a later
        // "Move" raises it again, so that 0 cannot stay behind as a source.
        EXPECT_EQ(spin("SpinEdit1").minimum(), c.source == 0 ? 0 : 1);
        EXPECT_EQ(spin("SpinEdit2").value(), c.target_value);
        // Holds in all rows: where the source field can't be used, as in "Split", that comes from
        // its group and not from the field.
        EXPECT_TRUE(spin("SpinEdit1").isEnabledTo(memoryGroup));
    }
}

TEST_F(ChangeEntriesWindowTest, ABGenosTargetFollowsTheSource)
{
    form.show();
    // Source and target start apart, 3 and 7, so the jump of the target to 3 shows that the click
    // copies it. The change to 4 then shows that it keeps following.
    spin("SpinEdit2").setValue(7);
    spin("SpinEdit1").setValue(3);
    click("RadioButton10");
    EXPECT_EQ(spin("SpinEdit2").value(), 3);
    spin("SpinEdit1").setValue(4);
    EXPECT_EQ(spin("SpinEdit2").value(), 4);
    EXPECT_EQ(form.choice().target, 4);
}

// Choosing a setting turns the window from moving entries to filling the patcher's fields. The
// test follows the fields from old contents through several settings and back to "Select Entry".
TEST_F(ChangeEntriesWindowTest, SettingChoicesFillThePatcherFields)
{
    form.show();
    // Left over on purpose: the choice of a setting must empty results, bankFile and kbTyp, which
    // could not be seen if they started empty.
    patcher.fields().results = {QStringLiteral("*old")};
    patcher.fields().bankFile = QStringLiteral("/old.RGT");
    patcher.fields().kbTyp = QStringLiteral("42");
    // The target memory becomes the patcher's block as two digits, 3 giving "03" in the lists
    // below.
    spin("SpinEdit2").setValue(3);

    choose("ComboBox2", QStringLiteral("Chord Fingering"));
    EXPECT_FALSE(group("GroupBox1").isEnabled());
    EXPECT_FALSE(group("GroupBox4").isEnabled());
    EXPECT_FALSE(group("GroupBox6").isEnabled());
    EXPECT_FALSE(spin("SpinEdit1").isEnabled());
    EXPECT_TRUE(spin("SpinEdit2").isEnabled());
    EXPECT_TRUE(combo("ComboBox1").isEnabled());
    EXPECT_EQ(combo("ComboBox1").count(), 7);
    choose("ComboBox1", QStringLiteral("AI Fingered"));

    // A reference, so each call of fields() reads the patcher as it is at that moment. A copy
    // would keep the first state and hide later changes.
    const batch::HexCodeFields& f = patcher.fields();
    const auto fields = [&f] {
        // The first five are the ones a setting decides, and the table further down compares just
        // those; keep them in front if a field is added.
        return QStringList{f.block, f.gpm, f.offset, f.ifValue, f.dataSoll, f.kbTyp, f.size, f.bankFile, f.bankFolder};
    };
    // "AI Fingered" gives 03 both as the value to look for and as the value to write. The "42" and
    // the old bank file are gone.
    EXPECT_EQ(fields(), QStringList({"03", "07", "09", "03", "03", "", "", "", ""}));
    EXPECT_EQ(f.mode, HexCodeMode::Scan);
    EXPECT_TRUE(f.results.isEmpty());

    // Ticking empties block, which stands for all memories, and leaves the other fields. The
    // second click below brings "03" back, and the rows that follow count on it.
    box("CheckBox11").click(); // "All Memory" runs the setting handler again
    EXPECT_EQ(fields(), QStringList({"", "07", "09", "03", "03", "", "", "", ""}));
    box("CheckBox11").click();

    // A null setting means that nothing is picked in the second list, so the row tests the entry
    // that the function itself selects.
    const struct {
        const char* function;
        const char* setting;
        QStringList fields;
    } settings[] = {
        {"Stop ACMP", nullptr, {"03", "07", "0F", "00", "00"}}, // "OFF" comes first
        {"Stop ACMP", "Fixed", {"03", "07", "0F", "02", "02"}},
        {"ACMP", "ON", {"03", "07", "03", "7F", "7F"}},
        {"Sync Start", "OFF", {"03", "07", "0B", "00", "00"}},
        {"Sync Stop", "ON", {"03", "07", "0C", "7F", "7F"}},
        {"Style Synchro Stop", "ON", {"03", "03", "02", "7F", "7F"}},
        {"Chord Fingering", "AI Full Keyboard", {"03", "07", "09", "0C", "0C"}},
    };
    // The function has to come first, because it decides which settings ComboBox1 offers: "Fixed"
    // can be found under "Stop ACMP" but "ON" belongs to others.
    for (const auto& s : settings) {
        SCOPED_TRACE(s.function);
        choose("ComboBox2", QLatin1String(s.function));
        if (s.setting)
            choose("ComboBox1", QLatin1String(s.setting));
        EXPECT_EQ(fields().mid(0, 5), s.fields);
    }

    // Back to moving entries: the groups come back, the patcher keeps its fields.
    const QStringList before = fields();
    choose("ComboBox2", QStringLiteral("Select Entry"));
    // before holds the last row, "AI Full Keyboard" with 0C. Leaving the settings must not empty
    // it.
    EXPECT_EQ(fields(), before);
    EXPECT_TRUE(group("GroupBox1").isEnabled());
    EXPECT_TRUE(group("GroupBox4").isEnabled());
    EXPECT_TRUE(group("GroupBox6").isEnabled());
    EXPECT_TRUE(spin("SpinEdit1").isEnabled());
    EXPECT_FALSE(combo("ComboBox1").isEnabled());
    EXPECT_EQ(combo("ComboBox1").currentText(), QStringLiteral("Not selected"));
}

// The rule under test is Style not above Left, and Left below R3. Whichever of the three lists is
// changed, the window moves the others, or the new note itself, until the rule holds again.
TEST_F(ChangeEntriesWindowTest, SplitPointsKeepStyleLeftAndR3InOrder)
{
    form.show();
    for (const char* name : {"ComboBox3", "ComboBox4", "ComboBox5"})
        EXPECT_FALSE(combo(name).isEnabled()) << name;

    choose("ComboBox2", QStringLiteral("Split Point"));
    for (const char* name : {"ComboBox3", "ComboBox4", "ComboBox5"}) {
        // E0 to E6 is 72 semitones, and F6, F#6 and G6 follow, so G6 has index 75 and the list 76
        // entries.
        EXPECT_EQ(combo(name).count(), 76) << name;
        EXPECT_EQ(combo(name).itemText(0), QStringLiteral("E0"));
        EXPECT_EQ(combo(name).itemText(75), QStringLiteral("G6"));
        EXPECT_EQ(combo(name).currentText(), QStringLiteral("F#2")) << name;
        EXPECT_TRUE(combo(name).isEnabled()) << name;
    }
    EXPECT_EQ(combo("ComboBox6").currentText(), QStringLiteral("Lower"));
    EXPECT_TRUE(combo("ComboBox6").isEnabled());
    EXPECT_FALSE(combo("ComboBox7").isEnabled());
    EXPECT_FALSE(combo("ComboBox1").isEnabled());
    EXPECT_TRUE(box("CheckBox11").isEnabled());

    // Always in the order Style, Left, R3, the same as in the after column below.
    const auto notes = [this] {
        return QStringList{combo("ComboBox3").currentText(), combo("ComboBox4").currentText(),
                           combo("ComboBox5").currentText()};
    };
    // The steps build on each other: each row starts from the notes the row above left, so they
    // can't be reordered or removed singly. In the G6 step, index 75 leaves no note above it for
    // R3, so Style and Left end on F#6, index 74, and R3 takes G6.
    const struct {
        const char* list;
        const char* note;
        QStringList after;
        // Whether the step must bring a "ShowNote" message. The C1 step brings none although F#6
        // and G6 still stand in the other two lists.
        bool outsideRange;
    } steps[] = {
        {"ComboBox4", "C3", {"F#2", "C3", "C#3"}, false},  // Left above R3: R3 one above Left
        {"ComboBox5", "C4", {"F#2", "C3", "C4"}, false},
        {"ComboBox4", "E2", {"E2", "E2", "C4"}, false},    // Left below Style lowers Style
        {"ComboBox3", "G6", {"F#6", "F#6", "G6"}, true},   // the last note steps back
        {"ComboBox5", "C6", {"F#6", "F#6", "G6"}, true},   // R3 below Left: one above it
        {"ComboBox3", "C1", {"C1", "F#6", "G6"}, false},
        {"ComboBox5", "C6", {"C1", "F#6", "G6"}, true},
        {"ComboBox4", "B0", {"B0", "B0", "G6"}, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.list) + " " + s.note);
        // Without this the message of the G6 step would still be counted in the C1 step, which
        // expects none.
        messages.clear();
        chooseSplit(s.list, QLatin1String(s.note));
        EXPECT_EQ(notes(), s.after);
        EXPECT_EQ(messages.count(QStringLiteral("ShowNote")) > 0, s.outsideRange);
    }

    // Choosing "Split Point" again keeps the notes chosen in between.
    choose("ComboBox2", QStringLiteral("ACMP"));
    choose("ComboBox2", QStringLiteral("Split Point"));
    EXPECT_EQ(notes(), QStringList({"B0", "B0", "G6"}));

    // "Upper" and "Lower" swap two lists: Style can be chosen under "Lower", and ComboBox7 under
    // "Upper".
    choose("ComboBox6", QStringLiteral("Upper"));
    EXPECT_FALSE(combo("ComboBox3").isEnabled());
    EXPECT_TRUE(combo("ComboBox7").isEnabled());
    choose("ComboBox7", QStringLiteral("On"));
    EXPECT_TRUE(form.choice().manualBassOn);
    choose("ComboBox6", QStringLiteral("Lower"));
    EXPECT_TRUE(combo("ComboBox3").isEnabled());
    EXPECT_FALSE(combo("ComboBox7").isEnabled());
    // Going back to "Lower" also resets the list to "Off", so an "On" chosen under "Upper" doesn't
    // stay behind in a disabled list.
    EXPECT_EQ(combo("ComboBox7").currentText(), QStringLiteral("Off"));
}

TEST_F(ChangeEntriesWindowTest, FileSelectTakesTheBankOfAMemoryRow)
{
    openSongTable();
    form.show();
    // Rows: 1 Pop bank, 2 its memory, 3 Rock bank, 4 and 5 its memories.
    ASSERT_TRUE(table->setRecNo(5));
    click("Button3");
    // The field shows the path below the bank folder with backslashes, while the main window gets
    // the full path on disk with forward slashes.
    EXPECT_EQ(edit("Edit1").text(), QStringLiteral("\\Rock\\Song.S917.RGT"));
    EXPECT_EQ(state.SelectedBankSnr, QStringLiteral("3"));
    // The click moves the table itself from the memory in row 5 back to its bank in row 3.
    EXPECT_EQ(table->RecNo(), 3);
    // The detail layout is opened before the bank is analysed, and the list comparison fixes that
    // order.
    EXPECT_EQ(main.calls, QStringList({"expand", "analyse " + home.file(QStringLiteral("Bank/Rock/Song.S917.RGT"))}));

    // The first bank: its row is the table's first.
    ASSERT_TRUE(table->setRecNo(2));
    click("Button3");
    EXPECT_EQ(edit("Edit1").text(), QStringLiteral("\\Pop\\Intro.S917.RGT"));
    EXPECT_EQ(state.SelectedBankSnr, QStringLiteral("1"));

    // A deleted bank's row.
    ASSERT_TRUE(table->setRecNo(4));
    ASSERT_TRUE(table->edit());
    ASSERT_TRUE(table->setValue("BANK", "Deleted"));
    ASSERT_TRUE(table->post());
    // The two clicks above logged their calls. Emptied here, the list can show that a deleted bank
    // neither opens the layout nor starts an analysis.
    main.calls.clear();
    click("Button3");
    EXPECT_EQ(edit("Edit1").text(), QStringLiteral("Error"));
    // The "1" from the previous click must not survive, or the window would go on with a bank that
    // the field no longer names.
    EXPECT_TRUE(state.SelectedBankSnr.isEmpty());
    EXPECT_EQ(messages.count(QStringLiteral("ShowAlert")), 1);
    EXPECT_TRUE(messages.anyTextContains(context.text(QStringLiteral("14203"))));
    EXPECT_TRUE(main.calls.isEmpty());
}

TEST_F(ChangeEntriesWindowTest, DirectoryFromTheFilterOrAllBanks)
{
    // Set before show(), because the window reads the filter as it is activated.
    main.line = QStringLiteral("Bank=\"*\" and SubDir=\"Rock\"");
    form.show(); // activation takes the filter's sub-folder
    EXPECT_EQ(edit("Edit1").text(), QStringLiteral("Rock"));
    EXPECT_EQ(form.statusMessages().size(), 8);
    // value() gives an empty string for an index past the end, so a shorter list fails the
    // comparison and doesn't end the test program.
    EXPECT_EQ(form.statusMessages().value(3), context.text(QStringLiteral("14214")));

    // Enabled and ticked by hand, so that "All" has something to turn back.
    group("GroupBox5").setEnabled(true);
    box("CheckBox3").setChecked(true);
    click("Button5");
    EXPECT_EQ(edit("Edit1").text(), QStringLiteral("*"));
    EXPECT_FALSE(group("GroupBox5").isEnabled());
    EXPECT_FALSE(box("CheckBox3").isChecked());

    // The name is taken between its quotes, so the space in it survives, and the "S*" given for
    // Bank plays no part.
    main.line = QStringLiteral("Bank=\"S*\" and SubDir=\"Pop Ballads\"");
    click("Button4");
    EXPECT_EQ(edit("Edit1").text(), QStringLiteral("Pop Ballads"));
    main.line = QStringLiteral("Bank=\"*\" and SubDir=\"*\"");
    click("Button4");
    EXPECT_EQ(edit("Edit1").text(), QStringLiteral("*"));
}

TEST_F(ChangeEntriesWindowTest, ExitHidesOrRebuildsTheDatabase)
{
    for (const bool changed : {false, true}) {
        SCOPED_TRACE(changed ? "a bank changed" : "nothing changed");
        rebuild = changed;
        // "Exit" sets this flag. Left true from the first round, it would let the second round
        // pass without proof.
        state.StopEntriesRun = false;
        main.calls.clear();
        form.show();
        group("GroupBox5").setEnabled(true);
        box("CheckBox1").setChecked(true);

        click("BitBtn1");

        EXPECT_TRUE(state.StopEntriesRun);
        EXPECT_FALSE(group("GroupBox5").isEnabled());
        EXPECT_FALSE(box("CheckBox1").isChecked());
        // The order matters: the busy name and the long job are cleared before a database build
        // may start.
        QStringList expected = {"busy name cleared", "long job 0"};
        if (changed)
            expected << "create database";
        EXPECT_EQ(main.calls, expected);
        // The build starts while the window still shows, and hides it itself.
        EXPECT_EQ(form.isVisible(), changed);
        EXPECT_EQ(rebuild, changed) << "Exit never clears the flag";
    }

    // The close box runs Exit and never closes the window itself.
    rebuild = false;
    // The last round left the window showing. With rebuild false again, the close must now hide
    // it.
    form.show();
    main.calls.clear();
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(main.calls.value(0), QStringLiteral("busy name cleared"));
}

} // namespace
} // namespace brenkolt::test
