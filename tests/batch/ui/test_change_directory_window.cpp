// The "Change directory entries" window offscreen: link types one at a time,
// the directory edits and device lists, the option boxes, "Reset all", the
// pickers and Exit with its close box.

#include "batch/ui/tform10.h"

#include "foundation/app_context.h"
#include "platform/clock/virtual_clock.h"
#include "platform/desktop/fake_desktop.h"
#include "platform/paths/paths.h"
#include "tests/support/control_of.h"
#include "tests/support/fake_event_pump.h"
#include "tests/support/qt_print.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_home.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

namespace brenkolt::test {
namespace {

// Fixture for the window without any pad files. Tests work the controls as a user would, by
// ticking, typing, leaving an edit or clicking a device. The links given to the form feed it
// folder choices and count what it reports back, so a test can check both the controls and the
// calls that reach the main window.
class ChangeDirectoryWindowTest : public ::testing::Test {
protected:
    ChangeDirectoryWindowTest() : messages(clock), context(messages, clock, desktop, pump)
    {
        context.programDir = home.path();
        context.texts.load(QStringLiteral("EN"));
        messages.setTexts(&context.texts);
        form.attach(context);
        batch::ui::ChangeDirectoryLinks links;
        // The starting folder is ignored here. An empty chosen again means a cancelled dialog.
        links.chooseFolder = [this](QWidget*, const QString&) { return chosen; };
        links.mainPathChoice = [this] { return pathChoice; };
        links.exited = [this] { ++exits; };
        links.activated = [this] { ++activations; };
        links.setLongJobRunning = [this](bool on) { longJob << on; };
        form.setLinks(std::move(links));
    }

    QCheckBox& box(const char* name) { return *controlOf<QCheckBox>(form, name); }
    QLineEdit& edit(const char* name) { return *controlOf<QLineEdit>(form, name); }
    QListWidget& list(const char* name) { return *controlOf<QListWidget>(form, name); }
    void click(const char* name) { controlOf<QPushButton>(form, name)->click(); }
    // Types into an edit and leaves it. setText does not send editingFinished, so the signal is
    // sent by hand; without it only the handlers for changed text would run.
    void leave(const char* name, const QString& text)
    {
        edit(name).setText(text);
        emit edit(name).editingFinished();
    }
    // Acts as a mouse click on a device's box. Changing the check state does not send itemClicked,
    // so it is sent afterwards, when the item already has its new state.
    void clickDevice(const char* name, int row, bool tick = true)
    {
        QListWidgetItem* item = list(name).item(row);
        item->setCheckState(tick ? Qt::Checked : Qt::Unchecked);
        emit list(name).itemClicked(item);
    }
    // Names the ticked link types in the order of this loop, not in the order they were ticked;
    // CheckBox7 therefore comes after CheckBox11. Boxes 6, 8, 14 and 15 are options and not link
    // types, so they are left out.
    QStringList checkedTypes()
    {
        QStringList on;
        for (const char* name : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5", "CheckBox9",
                                 "CheckBox10", "CheckBox11", "CheckBox12", "CheckBox7", "CheckBox13"})
            if (box(name).isChecked())
                on << QLatin1String(name);
        return on;
    }
    QList<int> ticked(const char* name)
    {
        QList<int> rows;
        for (int row = 0; row < list(name).count(); ++row)
            if (list(name).item(row)->checkState() == Qt::Checked)
                rows << row;
        return rows;
    }

    TempHome home;
    platform::VirtualClock clock;
    platform::FakeDesktop desktop;
    FakeEventPump pump;
    ScriptedMessages messages;
    foundation::AppContext context;
    batch::ui::TForm10 form;
    QString chosen;
    bool pathChoice = false;
    int exits = 0;
    int activations = 0;
    QList<bool> longJob;
};

TEST_F(ChangeDirectoryWindowTest, OneLinkTypeAtATimeUnlessOnlyTheDriveChanges)
{
    form.openForPathEntries();
    box("CheckBox1").setChecked(true);
    // Ticking a second type takes the tick off the first.
    box("CheckBox3").setChecked(true);
    EXPECT_EQ(checkedTypes(), QStringList{"CheckBox3"});
    EXPECT_TRUE(box("CheckBox15").isEnabled());
    EXPECT_FALSE(controlOf<QPushButton>(form, "Button9")->isEnabled());

    box("CheckBox11").setChecked(true); // a voice type opens the voice root
    EXPECT_EQ(checkedTypes(), QStringList{"CheckBox11"});
    EXPECT_TRUE(controlOf<QPushButton>(form, "Button9")->isEnabled());
    box("CheckBox7").setChecked(true); // chord looper: no sub-folders
    EXPECT_FALSE(box("CheckBox15").isEnabled());

    // With this option on, types add up. CheckBox7 is still ticked from the step before, so adding
    // 1 and 3 leaves three types on.
    box("CheckBox6").setChecked(true);
    box("CheckBox1").setChecked(true);
    box("CheckBox3").setChecked(true);
    EXPECT_EQ(checkedTypes(), (QStringList{"CheckBox1", "CheckBox3", "CheckBox7"}));
    EXPECT_EQ(edit("Edit1").text(), QStringLiteral("*:/*"));
    EXPECT_EQ(edit("Edit2").text(), QStringLiteral("*:/*"));
    // Deleting a directory is closed while only the drive changes, and opens again when the option
    // is unticked.
    EXPECT_FALSE(controlOf<QPushButton>(form, "Button5")->isEnabled());

    box("CheckBox6").setChecked(false); // unticked: every type off again
    EXPECT_TRUE(checkedTypes().isEmpty());
    EXPECT_TRUE(controlOf<QPushButton>(form, "Button5")->isEnabled());
}

TEST_F(ChangeDirectoryWindowTest, EditsAndDeviceLists)
{
    form.openForPathEntries();
    struct Case {
        const char* edit;
        const char* typed;
        const char* left;
    };
    // Leaving an edit brings its path into form: the drive letter becomes upper case, a missing
    // colon or slash after it is put in, and backslashes become slashes. Edit2 also gets a slash
    // at its end, so k:\Pop becomes K:/Pop/, while Edit1 keeps E:/Style without one. An empty
    // Edit1 becomes *:/.
    const Case cases[] = {
        {"Edit1", "e/Style", "E:/Style"},   {"Edit1", "e:Style", "E:/Style"}, {"Edit1", "", "*:/"},
        {"Edit2", "J:/Sounds", "J:/Sounds/"}, {"Edit2", "k:\\Pop", "K:/Pop/"},
    };
    for (const Case& c : cases) {
        leave(c.edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(edit(c.edit).text(), QString::fromLatin1(c.left)) << c.typed;
    }

    // A drive in the text ticks its device, and only it.
    edit("Edit1").setText(QStringLiteral("j:\\Audio"));
    EXPECT_EQ(ticked("CheckListBox1"), QList<int>{8});
    EXPECT_EQ(edit("Edit1").text(), QStringLiteral("j:/Audio"));

    // Clicked devices put their letter into the edits, and the ticks follow it.
    edit("Edit1").setText(QStringLiteral("I:/Audio/"));
    EXPECT_EQ(ticked("CheckListBox1"), QList<int>{7});
    // Only the letter is exchanged, and the path after it stays. Row 7 stands for I, so rows 8 and
    // 10 give J and L.
    clickDevice("CheckListBox1", 8);
    EXPECT_EQ(edit("Edit1").text(), QStringLiteral("J:/Audio/"));
    EXPECT_EQ(ticked("CheckListBox1"), QList<int>{8});
    clickDevice("CheckListBox1", 10);
    EXPECT_EQ(edit("Edit1").text(), QStringLiteral("L:/Audio/"));
    EXPECT_EQ(ticked("CheckListBox1"), QList<int>{10});
    edit("Edit2").setText(QStringLiteral("I:/Audio/"));
    // In the new list row 3 is E, as it is in the old one; the two lists differ further down.
    clickDevice("CheckListBox2", 3);
    EXPECT_EQ(edit("Edit2").text(), QStringLiteral("E:/Audio/"));
    EXPECT_EQ(ticked("CheckListBox2"), QList<int>{3});

    // "Reset all" clears only the first seven devices of the old list.
    click("Button7");
    EXPECT_EQ(ticked("CheckListBox1"), QList<int>{10});
    EXPECT_TRUE(ticked("CheckListBox2").isEmpty());
    EXPECT_FALSE(list("CheckListBox1").isEnabled());
    EXPECT_EQ(edit("Edit1").text(), QStringLiteral("*"));
    EXPECT_EQ(edit("Edit2").text(), QStringLiteral("Choose new directory"));
    EXPECT_EQ(form.height(), 552);
}

TEST_F(ChangeDirectoryWindowTest, ExpansionPackAndSubFolders)
{
    form.openForPathEntries();
    box("CheckBox8").setChecked(true);
    EXPECT_EQ(edit("Edit1").text(), QStringLiteral("E:/*"));
    EXPECT_EQ(edit("Edit2").text(), QStringLiteral("E:/*"));
    EXPECT_EQ(ticked("CheckListBox1"), QList<int>{3});
    EXPECT_EQ(ticked("CheckListBox2"), QList<int>{3});
    EXPECT_EQ(checkedTypes(), QStringList{"CheckBox11"});
    EXPECT_TRUE(box("CheckBox6").isChecked());

    // The drive-only option has to go first. Unticking it clears the types as well, so CheckBox3
    // is then the only one.
    box("CheckBox6").setChecked(false);
    // The sub-folders are measured against the Sync style folder's keyboard form.
    context.settings.WorkstationStyleDir = QStringLiteral("I:/Styles");
    box("CheckBox3").setChecked(true);
    edit("Edit1").setText(QStringLiteral("I:/Voice/Piano"));
    // The voice root is filled in so that its clearing can be seen when sub-folders are switched
    // on.
    edit("Edit5").setText(QStringLiteral("I:/Root"));
    box("CheckBox15").setChecked(true);
    // The last folder of I:/Voice/Piano is dropped and the slash stays.
    EXPECT_EQ(edit("Edit1").text(), QStringLiteral("I:/Voice/"));
    EXPECT_TRUE(edit("Edit5").text().isEmpty());

    // Multipad mode takes the sub-folder from the main window's choice.
    box("CheckBox14").setChecked(true);
    EXPECT_FALSE(controlOf<QPushButton>(form, "Button6")->isEnabled());
    form.setSubFolderText(QStringLiteral("Pop"));
    EXPECT_EQ(edit("Edit3").text(), QStringLiteral("Pop"));
    box("CheckBox14").setChecked(false);
    // Leaving multipad mode puts the asterisk back in place of the sub-folder taken from the main
    // window.
    EXPECT_EQ(edit("Edit3").text(), QStringLiteral("*"));
    EXPECT_TRUE(controlOf<QPushButton>(form, "Button6")->isEnabled());
}

TEST_F(ChangeDirectoryWindowTest, PickersTakeTheKeyboardsFormAndWarn)
{
    // The keyboard's drive is set to J before the window opens; the chosen folders below are
    // expected in that form.
    context.settings.WorkstationDriveLetter = QLatin1Char('J');
    form.openForPathEntries();
    // A folder outside every device folder has no form on the keyboard's
    // drive: refused, naming it, and the edit keeps its text.
    chosen = home.file(QStringLiteral("Elsewhere"));
    QDir().mkpath(chosen);
    click("Button2");
    EXPECT_EQ(edit("Edit1").text(), QStringLiteral("*"));
    EXPECT_TRUE(messages.anyTextContains(QDir::toNativeSeparators(chosen)));

    // The device folder Usb0 is the keyboard's drive.
    chosen = home.file(QStringLiteral("Usb0/MIDI"));
    QDir().mkpath(chosen);
    click("Button2");
    const QString expected = QStringLiteral("J:/MIDI");
    // The part below Usb0 is kept and put after the keyboard's drive, so Usb0/MIDI becomes
    // J:/MIDI, with no slash at the end.
    EXPECT_EQ(edit("Edit1").text(), expected);
    EXPECT_TRUE(list("CheckListBox1").isEnabled());
    EXPECT_EQ(ticked("CheckListBox1"), QList<int>{8}) << "the chosen folder's drive is the old device";
    chosen = home.file(QStringLiteral("Usb0/MIDI/Neu"));
    QDir().mkpath(chosen);
    click("Button3");
    EXPECT_EQ(edit("Edit2").text(), QStringLiteral("J:/MIDI/Neu"));
    // J is row 5 here but row 8 in the old list.
    EXPECT_EQ(ticked("CheckListBox2"), QList<int>{5}) << "the chosen folder's drive is the new device";
    // The reset puts the prompt back into Edit2, so the cancelled dialog below is tested against a
    // known text.
    click("Button7");

    chosen.clear(); // cancelled: nothing changes
    click("Button3");
    EXPECT_EQ(edit("Edit2").text(), QStringLiteral("Choose new directory"));

    // A voice root on another drive than the old directory.
    box("CheckBox9").setChecked(true);
    // The old directory is on K while the chosen folder comes out on J. That brings a warning but
    // no refusal: Edit5 still takes the folder.
    edit("Edit1").setText(QStringLiteral("K:/Voices"));
    chosen = home.file(QStringLiteral("Usb0/MIDI"));
    click("Button9");
    EXPECT_EQ(edit("Edit5").text(), expected);
    EXPECT_TRUE(messages.anyTextContains(context.text(QStringLiteral("13223"))));

    // The old directory outside a ticked type's workstation folder.
    context.settings.WorkstationStyleDir = QStringLiteral("I:/Styles");
    // Ticking this type takes the tick off CheckBox9, so the directory is now measured against the
    // style folder.
    box("CheckBox3").setChecked(true);
    box("CheckBox15").setChecked(true);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // The mouse press reaches the edit before it is left, as when a user clicks into it and then
    // types. sendEvent returns only after the event is handled, so an event on the stack will do.
    QCoreApplication::sendEvent(&edit("Edit1"), &press);
    leave("Edit1", QStringLiteral("I:/Songs/Pop"));
    EXPECT_TRUE(messages.anyTextContains(QStringLiteral("Style")));
    // The text is looked for without its drive letter, so the test does not fix which drive the
    // warning names.
    EXPECT_TRUE(messages.anyTextContains(QStringLiteral(":/Styles")));
}

TEST_F(ChangeDirectoryWindowTest, ExitAndTheCloseBox)
{
    form.openForPathEntries();
    EXPECT_EQ(activations, 1);
    // Filled in beforehand so that Exit can be seen to empty it.
    form.NewLinkDir = QStringLiteral("J:/New");
    click("BitBtn1");
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.NewLinkDir.isEmpty());
    EXPECT_EQ(exits, 1);
    // Exit reports once that no long job is running and never reports that one is.
    EXPECT_EQ(longJob, QList<bool>{false});
    EXPECT_TRUE(edit("Edit2").isReadOnly());

    form.show();
    // The form is a member of the fixture and not on the heap, so a close that deleted it would
    // destroy it a second time at the end of the test. The exit count goes to 2, which shows that
    // the close box takes the same way as the button.
    form.close(); // acts as Exit, never destroys the window
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(exits, 2);
}

} // namespace
} // namespace brenkolt::test
