// The "Set Hex Code" window offscreen: presets, validators, the "Clear"
// transitions, the pickers, Exit by the close box, and the patcher's fields
// shown as the window opens.

#include "batch/ui/tform12.h"
#include "tests/support/control_of.h"
#include "tests/support/fake_event_pump.h"

#include "foundation/app_context.h"
#include "platform/clock/virtual_clock.h"
#include "platform/desktop/fake_desktop.h"
#include "tests/support/bank_builder.h"
#include "tests/support/qt_print.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_home.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace brenkolt::test {
namespace {

// The window and the patcher hold the same settings, so the tests check both sides: what is typed
// or chosen must reach patcher.fields(), and what stands there must show when the window opens.
// The pickers, the message box and the long-job switch are links that only record.
class HexCodeWindowTest : public ::testing::Test {
protected:
    HexCodeWindowTest() : messages(clock), context(messages, clock, desktop, pump)
    {
        context.programDir = home.path();
        context.texts.load(QStringLiteral("EN"));
        messages.setTexts(&context.texts);
        context.settings.setup.bankFolder = home.file(QStringLiteral("Bank"));
        form.attach(context, patcher);
        batch::ui::HexCodeLinks links;
        // Gives chosen back at once, and an empty one counts as cancelled. The log keeps the
        // starting place, which the picker test compares.
        links.chooseFile = [this](const QString& start, const QString& filter) {
            pickerCalls << QStringLiteral("file ") + start + QStringLiteral(" | ") + filter;
            return chosen;
        };
        links.chooseFolder = [this](const QString& start) {
            pickerCalls << QStringLiteral("folder ") + start;
            return chosen;
        };
        links.showMessage = [this](const QString& text) { boxes << text; };
        // Keeps each switch in order, so a test can tell a run, true then false, from an "Exit"
        // without one, a single false.
        links.setLongJobRunning = [this](bool on) { longJob << on; };
        form.setLinks(std::move(links));
    }

    QLineEdit& edit(const char* name) { return *controlOf<QLineEdit>(form, name); }
    QSpinBox& spin(const char* name) { return *controlOf<QSpinBox>(form, name); }
    QRadioButton& radio(const char* name) { return *controlOf<QRadioButton>(form, name); }
    QListWidget& results() { return *controlOf<QListWidget>(form, "ListBox1"); }
    QStringList resultLines()
    {
        QStringList lines;
        for (int i = 0; i < results().count(); ++i)
            lines << results().item(i)->text();
        return lines;
    }
    void choosePreset(int index)
    {
        QComboBox& presets = *controlOf<QComboBox>(form, "ComboBox1");
        presets.setCurrentIndex(index);
        // setCurrentIndex() doesn't send activated, which Qt keeps for a user's choice, so it is
        // sent by hand.
        emit presets.activated(index);
    }
    // Typing into a field and leaving it.
    void type(const char* name, const QString& text)
    {
        edit(name).setText(text);
        // setText() doesn't send editingFinished, which normally comes with Return or on leaving
        // the field. Without this line the validators would not run, and tests that call setText()
        // directly go past them.
        emit edit(name).editingFinished();
    }
    // The order is kbTyp, block, gpm, size, offset, then Edit4 and Edit7, then the two spin boxes,
    // of which the first is setBit. The expected lists below depend on it.
    QStringList fieldTexts()
    {
        QStringList texts;
        for (const char* name : {"Edit8", "Edit1", "Edit2", "Edit9", "Edit3", "Edit4", "Edit7"})
            texts << edit(name).text();
        return texts << QString::number(spin("SpinEdit1").value()) << QString::number(spin("SpinEdit2").value());
    }
    void click(const char* name) { controlOf<QPushButton>(form, name)->click(); }

    TempHome home;
    platform::VirtualClock clock;
    platform::FakeDesktop desktop;
    ScriptedMessages messages;
    test::FakeEventPump pump;
    foundation::AppContext context;
    batch::HexCodePatcher patcher;
    batch::ui::TForm12 form;
    QString chosen;
    QStringList pickerCalls, boxes;
    QList<bool> longJob;
};

TEST_F(HexCodeWindowTest, PresetsFillEveryFieldWithoutTheValidators)
{
    patcher.fields().results = {QStringLiteral("*old")};
    form.show();
    // Values that the preset has to overwrite: 5 and 6 must go back to 0, and the "AA" must end up
    // empty.
    spin("SpinEdit1").setValue(5);
    spin("SpinEdit2").setValue(6);
    edit("Edit7").setText(QStringLiteral("AA"));

    choosePreset(16); // "Del Genos Block Bhd02"
    EXPECT_EQ(fieldTexts(), QStringList({"42", "02", "00", "00", "00", "02", "", "0", "0"}));
    EXPECT_EQ(results().count(), 0);
    // The list on screen and the patcher's results are emptied together; otherwise the old lines
    // would come back when the window is next shown.
    EXPECT_TRUE(patcher.fields().results.isEmpty());
    EXPECT_EQ(patcher.fields().kbTyp, QStringLiteral("42"));
    EXPECT_EQ(patcher.fields().setBit, 0);

    choosePreset(8); // "T5  (0D) B8": the one-digit offset stays
    EXPECT_EQ(fieldTexts(), QStringList({"B8", "", "00", "00", "6", "0D", "0D", "0", "0"}));
    // The "6" reaches the patcher as it is. Typed by hand, a single digit would be emptied by the
    // validator.
    EXPECT_EQ(patcher.fields().offset, QStringLiteral("6"));

    choosePreset(29); // empties every field; Execute then asks for them
    EXPECT_EQ(fieldTexts(), QStringList({"", "", "", "", "", "", "", "0", "0"}));
    // With a file named, the empty fields are the one thing left for "Execute" to complain about.
    edit("Edit6").setText(home.file(QStringLiteral("A.RGT")));
    click("Button2");
    EXPECT_EQ(boxes, QStringList{context.text(QStringLiteral("10202"))});
    EXPECT_NE(boxes.value(0), QStringLiteral("10202")) << "the key has its text";
    // The refusal comes before the long job is switched on, so there is nothing to switch off
    // again.
    EXPECT_TRUE(longJob.isEmpty());
}

// A wrong entry is emptied as a whole, not shortened: "123" leaves nothing, not "12". Lower case
// passes and stays as typed.
TEST_F(HexCodeWindowTest, ValidatorsKeepOnlyTwoHexDigits)
{
    form.show();
    struct Case {
        const char* field;
        const char* typed;
        const char* kept;
    };
    // The order of the two Edit1 cases matters. "0A" is accepted first, and then "1" is refused,
    // so the empty block checked after the loop shows that the refusal also took the "0A" out of
    // the patcher.
    for (const Case& c : {Case{"Edit3", "7F", "7F"}, Case{"Edit3", "7", ""}, Case{"Edit3", "7G", ""},
                          Case{"Edit2", "$07", ""}, Case{"Edit4", "0D", "0D"}, Case{"Edit7", "123", ""},
                          Case{"Edit8", "b8", "b8"}, Case{"Edit1", "0A", "0A"}, Case{"Edit1", "1", ""}}) {
        type(c.field, QLatin1String(c.typed));
        EXPECT_EQ(edit(c.field).text(), QLatin1String(c.kept)) << c.field << " " << c.typed;
    }
    EXPECT_EQ(patcher.fields().block, QString()) << "the patcher follows the field";
    // "Size" has no validator.
    type("Edit9", QStringLiteral("7"));
    EXPECT_EQ(edit("Edit9").text(), QStringLiteral("7"));
}

// Results are kept between Scan and Write, but both the way into Clear and the way out of it empty
// them, on screen and in the patcher.
TEST_F(HexCodeWindowTest, EveryChangeOfClearEmptiesTheResultList)
{
    const QStringList lines = {QStringLiteral("*/x/A.RGT"), QStringLiteral("Mem:1: …")};
    patcher.fields().results = lines;
    form.show();
    EXPECT_EQ(resultLines(), lines);
    radio("RadioButton2").setChecked(true); // Scan → Write keeps it
    EXPECT_EQ(resultLines(), lines);
    EXPECT_EQ(patcher.fields().mode, batch::HexCodeMode::Write);
    radio("RadioButton3").setChecked(true); // → Clear
    EXPECT_EQ(results().count(), 0);
    EXPECT_EQ(patcher.fields().mode, batch::HexCodeMode::Clear);
    patcher.fields().results = lines;
    // The list is filled from the patcher as the window opens, so lines put into the patcher
    // directly need a hide and a show to appear.
    form.hide();
    form.show();
    EXPECT_EQ(resultLines(), lines);
    radio("RadioButton1").setChecked(true); // Clear → Scan
    EXPECT_EQ(results().count(), 0);
    EXPECT_TRUE(patcher.fields().results.isEmpty());
}

TEST_F(HexCodeWindowTest, PickersFillOneFieldAndEmptyTheOther)
{
    form.show();
    edit("Edit6").setText(QStringLiteral("old.RGT"));
    edit("Edit5").setText(QStringLiteral("/old"));
    chosen.clear(); // cancelled
    // Even when cancelled, the file picker empties the folder field, while the file field keeps
    // its old text.
    click("Button4");
    EXPECT_EQ(edit("Edit6").text(), QStringLiteral("old.RGT"));
    EXPECT_EQ(edit("Edit5").text(), QString());
    // The file dialog starts inside the bank folder, with a slash at the end of its path.
    EXPECT_EQ(pickerCalls,
              QStringList{QStringLiteral("file ") + home.file("Bank") + "/ | Bank file (*.rgt *.RGT);;All file (*.*)"});

    chosen = home.file(QStringLiteral("Bank/sub"));
    click("Button3");
    EXPECT_EQ(edit("Edit5").text(), chosen);
    EXPECT_EQ(edit("Edit6").text(), QString());
    // The folder dialog starts one level higher, at the parent of the bank folder, so that the
    // bank folder itself can be picked.
    EXPECT_EQ(pickerCalls.last(), QStringLiteral("folder ") + home.path());
    EXPECT_EQ(patcher.fields().bankFolder, chosen);

    // Without a bank folder in Setup no dialog opens; the field takes Setup's text.
    context.settings.setup.bankFolder = QStringLiteral(">>");
    edit("Edit6").setText(QStringLiteral("keep.RGT"));
    pickerCalls.clear();
    click("Button3");
    EXPECT_TRUE(pickerCalls.isEmpty());
    EXPECT_EQ(edit("Edit5").text(), QStringLiteral(">>"));
    // On this path the file field is left alone, unlike after a real choice of a folder.
    EXPECT_EQ(edit("Edit6").text(), QStringLiteral("keep.RGT"));
}

TEST_F(HexCodeWindowTest, TheCloseBoxActsAsExit)
{
    form.show();
    edit("Edit6").setText(QStringLiteral("A.RGT"));
    edit("Edit5").setText(QStringLiteral("/banks"));
    edit("Edit2").setText(QStringLiteral("07"));
    // close() returns false because the event is refused, yet the window is gone: "Exit" hides it.
    EXPECT_FALSE(form.close()) << "the close is refused";
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(edit("Edit6").text(), QString());
    EXPECT_EQ(edit("Edit5").text(), QString());
    // The patcher's file has to go with the field, or a later run could still work on a bank that
    // the window no longer shows.
    EXPECT_EQ(patcher.fields().bankFile, QString());
    EXPECT_EQ(edit("Edit2").text(), QStringLiteral("07")) << "the parameters stay";
    // "Exit" switches the long job off even though none was running.
    EXPECT_EQ(longJob, QList<bool>{false});
}

TEST_F(HexCodeWindowTest, ShowsThePatchersFieldsWhenItOpensAndRunsThem)
{
    // The length 4 is needed because the data starts with zero bytes, where a plain C string would
    // end. The 7F is the third byte, the one that offset "03" below reaches.
    const QByteArray bank = BankBuilder().memory({bankItem(0x07, QByteArray("\x00\x00\x7F\x00", 4))}).build();
    home.write(QStringLiteral("Bank/A.RGT"), bank);
    // Filled while the window is hidden, as "Change entries" does.
    batch::HexCodeFields& f = patcher.fields();
    f.gpm = QStringLiteral("07");
    f.offset = QStringLiteral("03");
    f.ifValue = QStringLiteral("00");
    f.dataSoll = QStringLiteral("00");
    // Not 0, so that the window can be seen to take it over. It is set back to 0 before the run.
    f.setBit = 2;
    f.bankFolder = home.file(QStringLiteral("Bank"));
    f.mode = batch::HexCodeMode::Scan;
    f.results = {QStringLiteral("*earlier")};
    form.show();
    EXPECT_EQ(fieldTexts(), QStringList({"", "", "07", "", "03", "00", "00", "2", "0"}));
    EXPECT_EQ(edit("Edit5").text(), f.bankFolder);
    EXPECT_TRUE(radio("RadioButton1").isChecked());
    EXPECT_EQ(resultLines(), QStringList{"*earlier"});

    spin("SpinEdit1").setValue(0);
    click("Button2");
    EXPECT_EQ(boxes, QStringList{"Finished!"});
    // The long job is switched on once and off once around the run, also when the run finds
    // something.
    EXPECT_EQ(longJob, QList<bool>({true, false}));
    const QStringList found = resultLines();
    // Two lines for one bank with one finding: the file with a leading "*", then the finding. The
    // "*earlier" line is gone, so a scan starts its list afresh.
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0], QLatin1Char('*') + home.file(QStringLiteral("Bank/A.RGT")));
    EXPECT_TRUE(found[1].contains(QLatin1String("Ist:7F"))) << qPrintable(found[1]);

    radio("RadioButton2").setChecked(true);
    click("Button2");
    EXPECT_EQ(resultLines(), found) << "a write run keeps the list";
    // Counts over the whole file, which works because the item's 7F is the only one in this bank.
    // The write run has replaced it with the wanted 00.
    EXPECT_EQ(readFileBytes(home.file(QStringLiteral("Bank/A.RGT"))).count('\x7F'), 0);
}

} // namespace
} // namespace brenkolt::test
