// The "Convert registrations" window offscreen: its lists, the pickers with
// their remembered starting places, "All off", "Clear", "Exit" and the close
// box, and a run started with "Execute".

#include "batch/ui/tform21.h"
#include "foundation/app_context.h"
#include "platform/clock/virtual_clock.h"
#include "platform/desktop/fake_desktop.h"
#include "tests/support/bank_builder.h"
#include "tests/support/control_of.h"
#include "tests/support/fake_event_pump.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/qt_print.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_home.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

namespace brenkolt::test {
namespace {

// Builds a bank of eight memories, each with a name and an item 7 of 15 zero bytes. The tests
// write it to disk as the source and expect its type to be read back as "PSR-S910".
QByteArray convertWindowBank()
{
    BankBuilder b(12, 136); // PSR-S910
    for (int m = 0; m < 8; ++m)
        b.memory({bankNameItem("Song"), bankItem(7, QByteArray(15, '\0'))});
    return b.build();
}

// Replaces the dialogs, the message box and the notice of "Exit" with links that only record, so
// no test waits for a user. Messages reach the tests on two ways: boxes holds what goes through
// showMessage, messages what goes through the context.
class ConvertWindowTest : public ::testing::Test {
protected:
    ConvertWindowTest() : messages(clock), context(messages, clock, desktop, pump)
    {
        context.programDir = home.path();
        context.texts.load(QStringLiteral("EN"));
        messages.setTexts(&context.texts);
        context.settings.setup.bankFolder = home.file(QStringLiteral("Bank"));
        form.attach(context);
        batch::ui::ConvertLinks links;
        // Logs where the dialog would open and answers with chosen at once. An empty chosen plays
        // a cancelled dialog.
        links.chooseFile = [this](const QString& start, const QString& filter) {
            pickerCalls << QStringLiteral("file ") + start + QStringLiteral(" | ") + filter;
            return chosen;
        };
        links.chooseFolder = [this](const QString& start) {
            pickerCalls << QStringLiteral("folder ") + start;
            return chosen;
        };
        links.showMessage = [this](const QString& text) { boxes << text; };
        links.exitDone = [this] { ++exits; };
        form.setLinks(std::move(links));
    }

    QLineEdit& edit(const char* name) { return *controlOf<QLineEdit>(form, name); }
    QCheckBox& box(const char* name) { return *controlOf<QCheckBox>(form, name); }
    QComboBox& combo(const char* name) { return *controlOf<QComboBox>(form, name); }
    QPushButton& button(const char* name) { return *controlOf<QPushButton>(form, name); }
    // Also used for buttons that open no dialog. Passing {} then replaces the answer of an earlier
    // pick, so that it can't slip into a later dialog.
    void pick(const char* buttonName, const QString& answer)
    {
        chosen = answer;
        button(buttonName).click();
    }
    QStringList items(const char* name)
    {
        QStringList list;
        for (int i = 0; i < combo(name).count(); ++i)
            list << combo(name).itemText(i);
        return list;
    }

    TempHome home;
    platform::VirtualClock clock;
    platform::FakeDesktop desktop;
    ScriptedMessages messages;
    FakeEventPump pump;
    foundation::AppContext context;
    // Declared after context, so the window is destroyed while the context it was attached to
    // still exists.
    batch::ui::TForm21 form;
    QString chosen;
    QStringList pickerCalls, boxes;
    int exits = 0;
};

// The boxes that are ticked at the start and that CheckBox9, "All off", unticks. CheckBox9 itself
// must stay out of the list.
const char* const kHardwareBoxes[] = {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4",
                                      "CheckBox5", "CheckBox6", "CheckBox7", "CheckBox8"};

TEST_F(ConvertWindowTest, ListsAndOptionsStartAsTheWindowIsMade)
{
    // The order counts as well as the names, because the other tests choose by index: 2 is "Genos
    // 2" here, and 4 in the drive list is "K: USB3".
    EXPECT_EQ(items("ComboBox1"),
              QStringList({"PSR-SX920", "PSR-SX720", "Genos 2", "PSR-SX900", "PSR-SX700", "PSR-SX600", "Genos 1",
                           "Tyros 5/76", "Tyros 5/61", "Tyros 4", "Tyros 3", "Tyros 2", "Tyros 1", "PSR-S975",
                           "PSR-S970", "PSR-S950", "PSR-S910", "PSR-S900", "PSR-S775", "PSR-S770", "PSR-S750",
                           "PSR-S710", "PSR-S700"}));
    EXPECT_EQ(items("ComboBox2"), QStringList({"C: Flash", "E: HD0", "I:  USB1", "J:  USB2", "K: USB3", "*   None",
                                               "E: HD0  -C", "I:  USB1 -C", "J:  USB2 -C", "K: USB3 -C"}));
    EXPECT_FALSE(combo("ComboBox1").isEditable()) << "only listed models can be chosen";
    // No model is chosen in advance, and "Execute" refuses to run until one is.
    EXPECT_EQ(combo("ComboBox1").currentIndex(), -1);
    EXPECT_EQ(combo("ComboBox2").currentIndex(), -1);
    EXPECT_EQ(button("Button3").text(), QStringLiteral("Execute"));
    for (const char* name : kHardwareBoxes)
        EXPECT_TRUE(box(name).isChecked()) << name;
    EXPECT_TRUE(box("CheckBox16").isChecked());
    for (const char* name : {"CheckBox9", "CheckBox10", "CheckBox11", "CheckBox12", "CheckBox13", "CheckBox14",
                             "CheckBox15", "CheckBox17"})
        EXPECT_FALSE(box(name).isChecked()) << name;
    EXPECT_EQ(edit("Edit1").toolTip(), context.text(QStringLiteral("22002")));
    // Guards the line above, which would also hold if the lookup gave the key back in place of a
    // text.
    EXPECT_NE(edit("Edit1").toolTip(), QStringLiteral("22002")) << "the hint has its text";
}

// What a field shows and where its dialog opens are kept apart: "Clear" and "Exit" empty the
// fields, but the next dialog still opens at the last place chosen.
TEST_F(ConvertWindowTest, PathsAreRememberedAcrossClearAndExit)
{
    const QString bank = home.file(QStringLiteral("Bank"));
    const QString filter = QStringLiteral("Bank file (*.rgt *.RGT);;All file (*.*)");
    pick("Button1", home.file(QStringLiteral("Src")));
    pick("Button2", home.file(QStringLiteral("Out")));
    EXPECT_EQ(edit("Edit2").text(), home.file(QStringLiteral("Src")));
    EXPECT_EQ(edit("Edit3").text(), home.file(QStringLiteral("Out")));
    pick("Button5", {}); // "Clear"
    for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4"})
        EXPECT_TRUE(edit(name).text().isEmpty()) << name;
    // Cancelled on purpose: the call is logged with its starting folder, and the remembered place
    // stays as it was for the round after "Exit".
    pick("Button1", {});
    pick("Button2", {});
    pick("Button4", {}); // "Exit"
    EXPECT_EQ(exits, 1);
    pick("Button1", {});
    pick("Button2", {});
    pick("Button6", {});
    // Seven calls, as "Clear" and "Exit" open no dialog. The first two start at the bank folder,
    // the next four at Src and Out in turn. The file dialog has had no answer yet, so it still
    // starts at the bank folder.
    EXPECT_EQ(pickerCalls, QStringList({"folder " + bank, "folder " + bank, "folder " + home.file("Src"),
                                        "folder " + home.file("Out"), "folder " + home.file("Src"),
                                        "folder " + home.file("Out"), "file " + bank + " | " + filter}));
    EXPECT_TRUE(edit("Edit2").text().isEmpty()) << "a cancelled dialog changes nothing";
}

// Source file and source folder exclude each other: picking one empties the other, and picking the
// folder also empties the model that was read from the file.
TEST_F(ConvertWindowTest, TheSourceFileShowsItsModelAndReplacesTheFolder)
{
    // The file has to exist with real contents, since the model shown in Edit4 is read from it.
    home.write(QStringLiteral("Bank/S910.RGT"), convertWindowBank());
    pick("Button1", home.file(QStringLiteral("Src")));
    pick("Button6", home.file(QStringLiteral("Bank/S910.RGT")));
    EXPECT_EQ(edit("Edit4").text(), QStringLiteral("PSR-S910"));
    EXPECT_TRUE(edit("Edit2").text().isEmpty());
    pick("Button1", home.file(QStringLiteral("Src")));
    EXPECT_TRUE(edit("Edit1").text().isEmpty());
    EXPECT_TRUE(edit("Edit4").text().isEmpty());

    // This file was never written, so the pick has to fail on reading it.
    pick("Button6", home.file(QStringLiteral("Bank/NONE.RGT")));
    // An ASSERT, because the lines below index both records. The count of 2 also shows that the
    // good picks above brought no message.
    ASSERT_EQ(messages.records().size(), 2u);
    EXPECT_TRUE(messages.records()[0].text.contains(QStringLiteral("NONE.RGT")));
    // The texts carry "%%%" where the path belongs. The expected text is built from the same
    // table, so a change of wording doesn't break the test.
    EXPECT_EQ(messages.records()[0].text.trimmed(), context.text(QStringLiteral("22201")).replace("%%%", home.file("Bank/NONE.RGT")));
    EXPECT_EQ(messages.records()[1].text.trimmed(), context.text(QStringLiteral("22210")).replace("%%%", home.file("Bank/NONE.RGT")));
    // The path is remembered even though the file could not be read: the next dialog opens at the
    // file itself, not at its folder.
    pick("Button6", {});
    EXPECT_EQ(pickerCalls.last(), "file " + home.file(QStringLiteral("Bank/NONE.RGT")) + " | "
                                      + "Bank file (*.rgt *.RGT);;All file (*.*)");
}

TEST_F(ConvertWindowTest, AllOffUnticksTheHardwareOptionsAndTheDrive)
{
    // Any entry would do; it is set so that the return to -1 can be seen.
    combo("ComboBox2").setCurrentIndex(4);
    box("CheckBox9").setChecked(true);
    for (const char* name : kHardwareBoxes)
        EXPECT_FALSE(box(name).isChecked()) << name;
    EXPECT_TRUE(box("CheckBox9").isChecked());
    EXPECT_EQ(combo("ComboBox2").currentIndex(), -1);
    // The tick turns "All off" back off, and that change must not run "All off" once more, or
    // CheckBox6 would lose the tick it has just got.
    box("CheckBox6").setChecked(true);
    EXPECT_FALSE(box("CheckBox9").isChecked()) << "a hardware option unticks All off";
    box("CheckBox9").setChecked(false);
    EXPECT_TRUE(box("CheckBox6").isChecked()) << "unticking All off changes nothing else";
}

// Outside a run, closing hides the window and reports "Exit" once. During a run the close is
// refused and nothing is reported.
TEST_F(ConvertWindowTest, TheCloseBoxActsAsExitUnlessARunGoesOn)
{
    form.show();
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(exits, 1);

    // A run: the close box is refused while "Exit" waits for it.
    QDir(home.path()).mkpath(QStringLiteral("Out"));
    home.write(QStringLiteral("Src/A.RGT"), convertWindowBank());
    home.write(QStringLiteral("Src/B.RGT"), convertWindowBank());
    edit("Edit2").setText(home.file(QStringLiteral("Src")));
    edit("Edit3").setText(home.file(QStringLiteral("Out")));
    combo("ComboBox1").setCurrentIndex(2); // Genos 2
    form.show();
    QList<bool> exitEnabled;
    // The click on "Execute" comes back when the run is over, so the only way to act in the middle
    // of it is this hook, which is called while the run lets events through.
    pump.onRun = [&] {
        exitEnabled << button("Button4").isEnabled();
        form.close();
    };
    button("Button3").click();
    // Two source banks give two calls of the hook, and "Exit" was disabled in both.
    EXPECT_EQ(exitEnabled, QList<bool>({false, false}));
    EXPECT_TRUE(form.isVisible());
    // Still the 1 from the first close: the closes refused during the run are not made up for
    // afterwards.
    EXPECT_EQ(exits, 1);
    // The end of the run has to give the controls back, or the window could be neither left nor
    // used again.
    EXPECT_TRUE(button("Button4").isEnabled());
    EXPECT_TRUE(button("Button3").isEnabled());
    EXPECT_TRUE(combo("ComboBox1").isEnabled());
}

TEST_F(ConvertWindowTest, ExecuteConvertsAndReportsTheEnd)
{
    QDir(home.path()).mkpath(QStringLiteral("Out"));
    home.write(QStringLiteral("Src/A.RGT"), convertWindowBank());
    edit("Edit2").setText(home.file(QStringLiteral("Src")));
    edit("Edit3").setText(home.file(QStringLiteral("Out")));
    combo("ComboBox1").setCurrentIndex(2); // Genos 2
    button("Button3").click();
    // An empty text means that no length in the written bank was found wrong.
    EXPECT_EQ(bankLengthErrors(home.read(QStringLiteral("Out/A.RGT"))), QString());
    EXPECT_EQ(boxes, QStringList{QStringLiteral("The conversion is finished")});
    EXPECT_EQ(controlOf<QListWidget>(form, "ListBox1")->count(), 1);
    // The model is shown for a bank found through the folder too, not just for one picked as a
    // file.
    EXPECT_EQ(edit("Edit4").text(), QStringLiteral("PSR-S910"));
    EXPECT_TRUE(edit("Edit5").text().isEmpty());
    // Events are let through once for each bank, and there is one bank here.
    EXPECT_EQ(pump.calls, 1);
    // The one bank done fills the bar.
    const auto* bar = controlOf<QProgressBar>(form, "ProgressBar1");
    // Equal values alone would also fit a bar that was never set up, with 0 of 0; the check for
    // more than 0 rules that out.
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_GT(bar->value(), 0);

    // No target type: the run refuses with its message and converts nothing.
    combo("ComboBox1").setCurrentIndex(-1);
    // The first run left its closing words here, and the check that the refused run says nothing
    // needs an empty list.
    boxes.clear();
    button("Button3").click();
    // One record in all: the refusal. The successful run before it reported through the box and
    // left nothing here.
    ASSERT_EQ(messages.records().size(), 1u);
    EXPECT_EQ(messages.records()[0].text.trimmed(), context.text(QStringLiteral("22205")));
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(ConvertWindowTest, BanksThatCannotBeWrittenAreToldWithTheReasonAndCounted)
{
    // A full target folder (a file-size limit stops root too) fails every bank
    // alike: one alert with the system's reason, and an end that counts them.
    QDir(home.path()).mkpath(QStringLiteral("Out"));
    // Umlauts, spaces and "&" are part of the names, so the failure is also met with file names
    // that are not plain ASCII.
    for (const char* name : {"Sch\u00f6ne Gr\u00fc\u00dfe.RGT", "Rock & Roll.RGT", "B.RGT"})
        home.write(QStringLiteral("Src/") + QString::fromUtf8(name), convertWindowBank());
    edit("Edit2").setText(home.file(QStringLiteral("Src")));
    edit("Edit3").setText(home.file(QStringLiteral("Out")));
    combo("ComboBox1").setCurrentIndex(2); // Genos 2
    {
        // The block limits the small file size to the run itself. The sources are written before
        // it, and 100 bytes is too little for any result: the zero bytes of the eight memories
        // alone come to 8 × 15 = 120.
        FileSizeLimit full(100);
        button("Button3").click();
    }
    // Hidden files are listed too, so a half-written or temporary file left in the target folder
    // would fail the test.
    EXPECT_TRUE(QDir(home.file(QStringLiteral("Out"))).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(boxes.isEmpty()) << "no word of a finished conversion alone";
    const QStringList texts = messages.texts();
    // Three banks fail, but there are two messages and not four: one alert for the shared reason,
    // then the end with its count.
    ASSERT_EQ(texts.size(), 2) << texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(texts[0].contains(QStringLiteral("could not be written (File too large)")))
        << texts[0].toStdString();
    EXPECT_TRUE(texts[1].contains(QStringLiteral("The conversion is finished, but 3 of 3 banks could not be written")))
        << texts[1].toStdString();
}

} // namespace
} // namespace brenkolt::test
