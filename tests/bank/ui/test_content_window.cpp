// The "Delete/Import content" window offscreen: its two modes, the group box
// couplings, loading a source bank, the voice and part filter, the import
// run, the voice a main-window list hands over, and Exit.

#include "bank/ui/tform19.h"
#include "tests/support/control_of.h"
#include "tests/support/fake_event_pump.h"

#include "bank/keyboard_models.h"
#include "bank/voice_catalogue.h"
#include "foundation/app_context.h"
#include "platform/clock/virtual_clock.h"
#include "platform/desktop/fake_desktop.h"
#include "tests/support/bank_builder.h"
#include "tests/support/qt_print.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_home.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <functional>

namespace brenkolt::test {
namespace {

// Makes one line of the voice catalogue: running number, voice number and name separated by tabs,
// then 23 category columns separated by blanks. The category is entered for one keyboard model
// alone; the other 22 columns are 0.
QByteArray voiceRow(int n, const char* number, const char* name, int category)
{
    // The column is looked up from the model that belongs to the ids 0 and 217 instead of being
    // fixed, so the rows follow the model table. Columns count from 1, like the loop below.
    const int column = bank::NormalizeModelName(bank::KeyboardModelName(0, 217));
    QByteArray line = QByteArray::number(n) + '\t' + number + '\t' + name + '\t';
    for (int c = 1; c <= 23; ++c)
        line += QByteArray::number(c == column ? category : 0) + (c < 23 ? " " : "\n");
    return line;
}

// An item 10 whose byte 11 carries the keyboard value. The window shows it in SpinEdit3, so 0x2A
// in the source bank appears there as 42.
QByteArray globalVoice(quint8 keyboard)
{
    QByteArray payload(16, '\0');
    payload[11] = char(keyboard);
    return bankItem(10, payload);
}
// An effect block under the given item id, assigned to a part by byte 12. The other bytes are a
// plain 0x01 filler. Part 0 is the one used with a voice for Right 1.
QByteArray effectFor(quint8 id, quint8 part)
{
    QByteArray payload(16, '\x01');
    payload[12] = char(part);
    return bankItem(id, payload);
}

class ContentWindowTest : public ::testing::Test {
protected:
    // Members are built in the order of their declaration, not of this list, so the clock must
    // stay declared before the messages, and all four services before the context that receives
    // them.
    ContentWindowTest() : messages(clock), context(messages, clock, desktop, pump)
    {
        context.programDir = home.path();
        context.texts.load(QStringLiteral("EN"));
        messages.setTexts(&context.texts);
        // Folders and texts are set before the form is attached, so that whatever it takes from
        // the context at that moment already belongs to the test.
        context.settings.setup.dbFolder = home.file(QStringLiteral("Db"));
        context.settings.setup.bankFolder = home.file(QStringLiteral("Bank"));
        home.write(QStringLiteral("Db/.keep"), {});
        form.attach(context);
        bank::ui::ContentToolLinks links;
        links.voices = &voices;
        // The lambdas capture the fixture and not its values, so a test picks the next file or
        // folder by setting chosenFile or chosenFolder just before the click. Start folder and
        // filter are recorded for checking.
        links.chooseFile = [this](const QString& start, const QString& filter) {
            fileStarts.append(start);
            filters.append(filter);
            return chosenFile;
        };
        links.chooseFolder = [this](const QString&) { return chosenFolder; };
        // Runs each time the form lets events through. Noting the number of messages at that
        // moment allows a test to prove when an alert appeared and not merely that it did.
        pump.onRun = [this] {
            ++pumps;
            messagesAtEvents.append(int(messages.records().size()));
        };
        // Asked anew at each call, so a test can change the analysed model while the form is open.
        links.analysedBankModel = [this] { return analysedModel; };
        links.exitDone = [this] { ++exits; };
        form.setLinks(std::move(links));
    }

    // Writes a bank below the bank folder and returns its full path. The name may contain a
    // subfolder, as in Pop/OTHER.RGT.
    QString bank(const QString& name, const QByteArray& bytes)
    {
        home.write(QStringLiteral("Bank/") + name, bytes);
        return home.file(QStringLiteral("Bank/") + name);
    }
    // The result of the search is dereferenced unchecked, so the number must belong to an existing
    // box.
    QCheckBox& box(int n) { return *form.findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(n)); }
    // Lists the ticked boxes in ascending number across both modes, whether they are enabled or
    // not.
    QStringList ticked()
    {
        QStringList list;
        for (int n = 1; n <= 38; ++n) {
            if (box(n).isChecked())
                list.append(box(n).objectName());
        }
        return list;
    }
    // Switches to import mode first, since the source controls are disabled while deleting. The
    // click is a toggle, so a second call would switch back; tests that load another source click
    // Button9 directly.
    void loadSource(const QString& path)
    {
        controlOf<QPushButton>(form, "ToggleBox1")->click();
        chosenFile = path;
        controlOf<QPushButton>(form, "Button9")->click();
    }
    QString logText() const { return QString::fromUtf8(home.read(QStringLiteral("Db/MemoryContents.log"))); }

    TempHome home;
    platform::VirtualClock clock;
    platform::FakeDesktop desktop;
    ScriptedMessages messages;
    test::FakeEventPump pump;
    foundation::AppContext context;
    // Two voices are enough: one to filter by and one to hand over from a list.
    bank::VoiceCatalogue voices = bank::VoiceCatalogue::fromData(
        voiceRow(1, "000000001", "GrandPiano", 1) + voiceRow(2, "000121063", "PowerBrass", 2));
    // Declared after the context and the voices it is given, so it is destroyed before them.
    bank::ui::TForm19 form;

    QString chosenFile;
    QString chosenFolder;
    QStringList fileStarts;
    QStringList filters;
    QString analysedModel = QStringLiteral("Tyros 1");
    int pumps = 0;
    QList<int> messagesAtEvents; // how many messages had been shown each time the events ran
    int exits = 0;

    // One memory with a style, a voice, a tempo, the global voice data and an effect block for
    // part 0. It has nothing for the other voice parts and no sliders, so tests can see both
    // enabled and disabled boxes after loading it.
    const QByteArray source = BankBuilder::tyros()
                                  .memory({bankNameItem("S"), globalVoice(0x2A), bankItem(7, QByteArray::fromHex("0034aabb")),
                                           bankItem(11, QByteArray::fromHex("05007001")),
                                           bankItem(41, QByteArray::fromHex("0090")), effectFor(92, 0)})
                                  .build();
};

TEST_F(ContentWindowTest, TheToggleSwitchesBetweenDeletingAndImporting)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Delete/Import content"));
    EXPECT_EQ(controlOf<QPushButton>(form, "ToggleBox1")->text(), QStringLiteral("Activate Voice Replace"));
    EXPECT_TRUE(controlOf<QGroupBox>(form, "GroupBox1")->isEnabled());
    EXPECT_TRUE(controlOf<QPushButton>(form, "Button6")->isEnabled());
    EXPECT_FALSE(controlOf<QGroupBox>(form, "GroupBox2")->isEnabled());
    EXPECT_FALSE(controlOf<QPushButton>(form, "Button8")->isEnabled());
    EXPECT_EQ(form.targetDir(), context.settings.setup.bankFolder);
    EXPECT_EQ(controlOf<QPushButton>(form, "Button6")->toolTip(), context.text(QStringLiteral("20014")));

    // Ticked before the switch to show that changing the mode clears the delete groups.
    box(7).setChecked(true);
    controlOf<QPushButton>(form, "ToggleBox1")->click();
    EXPECT_EQ(controlOf<QPushButton>(form, "ToggleBox1")->text(), QStringLiteral("Activate remove content"));
    EXPECT_FALSE(box(7).isChecked());
    EXPECT_FALSE(controlOf<QGroupBox>(form, "GroupBox1")->isEnabled());
    EXPECT_FALSE(controlOf<QPushButton>(form, "Button6")->isEnabled());
    EXPECT_FALSE(controlOf<QPushButton>(form, "Button3")->isEnabled());
    EXPECT_TRUE(controlOf<QGroupBox>(form, "GroupBox2")->isEnabled());
    EXPECT_TRUE(controlOf<QPushButton>(form, "Button8")->isEnabled());
    EXPECT_FALSE(controlOf<QSpinBox>(form, "SpinEdit2")->isEnabled()) << "no source yet";
    // Checked with isHidden(), because the form is not shown here and isVisible() would be false
    // anyway.
    EXPECT_TRUE(controlOf<QLabel>(form, "Label9")->isHidden());

    controlOf<QPushButton>(form, "ToggleBox1")->click();
    EXPECT_EQ(controlOf<QPushButton>(form, "ToggleBox1")->text(), QStringLiteral("Activate Voice Replace"));
    EXPECT_TRUE(controlOf<QGroupBox>(form, "GroupBox1")->isEnabled());
    EXPECT_TRUE(controlOf<QPushButton>(form, "Button3")->isEnabled());
    EXPECT_FALSE(controlOf<QPushButton>(form, "Button8")->isEnabled());
    // Back in delete mode the import side is at its defaults again: memory 1, no voice, all parts.
    EXPECT_EQ(controlOf<QSpinBox>(form, "SpinEdit2")->value(), 1);
    EXPECT_EQ(controlOf<QComboBox>(form, "ComboBox1")->currentText(), QStringLiteral("None"));
    EXPECT_EQ(controlOf<QComboBox>(form, "ComboBox2")->currentText(), QStringLiteral("All parts"));
}

TEST_F(ContentWindowTest, PartialDeletionsExcludeTheStyleGroupAndAllOnTicksEverything)
{
    // click() acts like the user and emits clicked(), which setChecked() does not, so couplings
    // that hang on a click are exercised too. The whole style group, box 2, and the partial
    // deletions 21, 22 and 23 exclude one another: the last one clicked is the one that stays.
    box(2).click();
    box(23).click();
    EXPECT_EQ(ticked(), QStringList{QStringLiteral("CheckBox23")});
    box(21).click();
    EXPECT_EQ(ticked(), QStringList{QStringLiteral("CheckBox21")});
    box(22).click();
    EXPECT_EQ(ticked(), QStringList{QStringLiteral("CheckBox22")});
    box(2).click();
    EXPECT_EQ(ticked(), QStringList{QStringLiteral("CheckBox2")});

    controlOf<QPushButton>(form, "ToggleBox1")->click();
    // In import mode the style box takes boxes 30 and 33 along, both when it is ticked and when it
    // is unticked.
    box(31).click();
    EXPECT_TRUE(box(30).isChecked());
    EXPECT_TRUE(box(33).isChecked());
    box(31).click();
    EXPECT_FALSE(box(30).isChecked());
    EXPECT_FALSE(box(33).isChecked());
    controlOf<QPushButton>(form, "ToggleBox1")->click();

    // The caption names what the next click will do. The first click therefore clears everything
    // and turns the caption to "All on", and the second ticks the boxes again.
    EXPECT_EQ(controlOf<QPushButton>(form, "Button7")->text(), QStringLiteral("All off"));
    controlOf<QPushButton>(form, "Button7")->click();
    EXPECT_EQ(controlOf<QPushButton>(form, "Button7")->text(), QStringLiteral("All on"));
    EXPECT_TRUE(ticked().isEmpty());
    controlOf<QPushButton>(form, "Button7")->click();
    EXPECT_EQ(controlOf<QPushButton>(form, "Button7")->text(), QStringLiteral("All off"));
    for (int n : {1, 2, 3, 19, 24, 25, 26, 29, 31, 33, 35, 36, 37})
        EXPECT_TRUE(box(n).isChecked()) << n;
    // "All on" leaves out the partial style deletions 21 to 23, as the whole style group is ticked
    // and they exclude each other.
    for (int n : {20, 21, 22, 23, 32, 34})
        EXPECT_FALSE(box(n).isChecked()) << n;
    EXPECT_EQ(controlOf<QSpinBox>(form, "SpinEdit1")->maximum(), 10);
}

TEST_F(ContentWindowTest, LoadingASourceEnablesTheBoxesOfWhatItHolds)
{
    const QString path = bank(QStringLiteral("SOURCE.RGT"), source);
    loadSource(path);
    EXPECT_EQ(fileStarts.last(), context.settings.setup.bankFolder);
    EXPECT_TRUE(filters.last().contains(QStringLiteral("*.rgt")));
    EXPECT_EQ(controlOf<QLineEdit>(form, "Edit2")->text(), path);
    EXPECT_EQ(controlOf<QGroupBox>(form, "GroupBox2")->title(),
              QStringLiteral("Process groups of one: Tyros 1 registration."));
    EXPECT_EQ(controlOf<QLabel>(form, "Label12")->text(), QStringLiteral("Tyros 1"));
    EXPECT_FALSE(controlOf<QLabel>(form, "Label12")->isHidden());
    EXPECT_TRUE(controlOf<QPushButton>(form, "Button11")->isEnabled());
    // The limit is the eight memories of this model, not the single memory the file contains.
    EXPECT_EQ(controlOf<QSpinBox>(form, "SpinEdit2")->maximum(), 8);
    EXPECT_TRUE(controlOf<QSpinBox>(form, "SpinEdit2")->isEnabled());
    // "None" and the one voice of the source.
    EXPECT_EQ(controlOf<QComboBox>(form, "ComboBox1")->count(), 2);
    EXPECT_EQ(controlOf<QListWidget>(form, "ListBox3")->count(), 2);
    EXPECT_EQ(controlOf<QComboBox>(form, "ComboBox1")->currentText(), QStringLiteral("None"));

    EXPECT_TRUE(box(26).isChecked() && box(26).isEnabled()) << "Voice R1";
    // Parts without a voice in the source are neither ticked nor available, so an import cannot
    // ask for something that is not there.
    for (int n : {27, 28, 29})
        EXPECT_FALSE(box(n).isChecked() || box(n).isEnabled()) << n;
    EXPECT_TRUE(box(31).isChecked() && box(31).isEnabled()) << "Style  --";
    EXPECT_TRUE(box(33).isChecked()) << "Tempo";
    EXPECT_FALSE(box(35).isEnabled()) << "no sliders in the source";
    EXPECT_TRUE(box(34).isEnabled()) << "Glob. voice set.";
    EXPECT_TRUE(box(36).isEnabled());
    EXPECT_EQ(controlOf<QSpinBox>(form, "SpinEdit3")->value(), 0x2A) << "Kbd";
    controlOf<QSpinBox>(form, "SpinEdit3")->setValue(99);
    // A change in the box goes straight into the loaded source. The slot holds the whole item,
    // whose payload begins after 6 bytes, so payload byte 11 is byte 17 here.
    EXPECT_EQ(quint8(form.tool().source().voiceSlot(0)[17]), 99);
    EXPECT_TRUE(messages.records().empty());

    // A file that is gone: "Not found", nothing to reload.
    chosenFile = home.file(QStringLiteral("Bank/GONE.RGT"));
    // Import mode is already on, so the button is clicked directly; loadSource() would toggle the
    // mode off.
    controlOf<QPushButton>(form, "Button9")->click();
    EXPECT_EQ(controlOf<QLineEdit>(form, "Edit2")->text(), QStringLiteral("Not found"));
    EXPECT_FALSE(controlOf<QPushButton>(form, "Button11")->isEnabled());
}

TEST_F(ContentWindowTest, ThePartFilterNeedsAVoiceAndThenImportsOnlyWhereThePartHoldsIt)
{
    // Both memories have a voice in the same part, but different ones. An import filtered by the
    // first voice must therefore change memory 1 and pass over memory 2.
    const QByteArray target = BankBuilder::tyros()
                                  .memory({bankNameItem("A"), bankItem(11, QByteArray::fromHex("09000000"))})
                                  .memory({bankNameItem("B"), bankItem(11, QByteArray::fromHex("09000101"))})
                                  .build();
    const QString targetFile = bank(QStringLiteral("TARGET.RGT"), target);
    loadSource(bank(QStringLiteral("SOURCE.RGT"), source));
    controlOf<QLineEdit>(form, "Edit1")->setText(targetFile);

    controlOf<QComboBox>(form, "ComboBox2")->setCurrentIndex(0);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user, so the
    // signal is sent by hand.
    emit controlOf<QComboBox>(form, "ComboBox2")->activated(0);
    EXPECT_EQ(controlOf<QComboBox>(form, "ComboBox2")->currentText(), QStringLiteral("Right 1"));
    EXPECT_TRUE(box(26).isChecked());
    EXPECT_FALSE(box(31).isChecked()) << "a part choice leaves the style out";
    // A part is chosen but no voice, so the run is refused with a message naming the part, and the
    // target keeps its size.
    controlOf<QPushButton>(form, "Button8")->click();
    EXPECT_TRUE(messages.anyTextContains(QStringLiteral("R1 (Filter)")));
    EXPECT_EQ(QFile(targetFile).size(), target.size());

    messages.clear();
    // Searched by its beginning, because an entry continues after the name with the category in
    // brackets.
    const int piano =
        controlOf<QComboBox>(form, "ComboBox1")->findText(QStringLiteral("GrandPiano"), Qt::MatchStartsWith);
    controlOf<QComboBox>(form, "ComboBox1")->setCurrentIndex(piano);
    emit controlOf<QComboBox>(form, "ComboBox1")->activated(piano);
    controlOf<QPushButton>(form, "Button8")->click();
    const QString log = logText();
    EXPECT_TRUE(log.contains(QStringLiteral("Imported: TARGET.RGT  Memory:1   Voice Gpm:11"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("Memory:2"))) << log.toStdString();
    const QList<QByteArray> first = memoryItems(readFileBytes(targetFile), 1);
    // The import replaces the content of an item the target already had, so there are still two:
    // the name and the voice.
    ASSERT_EQ(first.size(), 2);
    // mid(6) skips the item's head. Of the source's 05 00 70 01 the last three bytes are taken
    // over, while the first stays at the target's 09.
    EXPECT_EQ(first[1].mid(6), QByteArray::fromHex("09007001")) << "the target keeps its own voice number byte";
    // Memory 2 has another voice in this part and must come out byte for byte as it was.
    EXPECT_EQ(memoryItems(readFileBytes(targetFile), 2), memoryItems(target, 2));
    EXPECT_EQ(messages.records().back().routine, QStringLiteral("ShowNote"));
    EXPECT_FALSE(controlOf<QPushButton>(form, "Button6")->isEnabled()) << "still in import mode";
    EXPECT_TRUE(controlOf<QPushButton>(form, "Button8")->isEnabled());
    EXPECT_GE(pumps, 1);
}

TEST_F(ContentWindowTest, ABankTooLargeToProcessIsReportedWhenTheRunReachesIt)
{
    const QByteArray first = BankBuilder::tyros().memory({bankNameItem("A"), bankItem(41, QByteArray::fromHex("0078"))}).build();
    bank(QStringLiteral("A.RGT"), first);
    // The limit lies at exactly 400,000 bytes: this bank is refused, the next one with 399,999 is
    // still processed. The names begin with A, B and C so that the large bank comes between the
    // two others.
    const QString large = bank(QStringLiteral("B_LARGE.RGT"), QByteArray(400000, 'x'));
    const QString nearly = bank(QStringLiteral("C_NEARLY.RGT"), QByteArray(399999, 'x'));
    controlOf<QLineEdit>(form, "Edit1")->setText(home.file(QStringLiteral("Bank")));

    controlOf<QPushButton>(form, "Button6")->click();

    // The events run once per bank. No message had been shown at the first bank nor at the large
    // one; its alert follows, so the count is 1 when the third bank's turn comes.
    EXPECT_EQ(messagesAtEvents, QList<int>({0, 0, 1})) << "shown after the large bank, before the next";
    ASSERT_EQ(messages.records().size(), 2u);
    const ScriptedMessages::Record& skipped = messages.records()[0];
    EXPECT_EQ(skipped.routine, QStringLiteral("ShowAlert"));
    EXPECT_TRUE(skipped.text.contains(QDir::toNativeSeparators(large))) << skipped.text.toStdString();
    EXPECT_TRUE(skipped.text.contains(QStringLiteral(" 400000 bytes; banks of 400000 bytes"))) << skipped.text.toStdString();
    // The alert does not end the run: the closing note about the log still comes, and it comes
    // last.
    EXPECT_EQ(messages.records()[1].routine, QStringLiteral("ShowNote"));
    EXPECT_TRUE(messages.records()[1].text.contains(QStringLiteral("MemoryContents.log")));
    EXPECT_EQ(controlOf<QLabel>(form, "Label7")->text(), QDir::toNativeSeparators(nearly))
        << "399,999 bytes are processed";
    EXPECT_TRUE(box(7).isChecked()) << "Tempo of the first bank";
    EXPECT_TRUE(controlOf<QPushButton>(form, "Button6")->isEnabled());
    // The scan went through all three banks: its bar ends full.
    const QProgressBar& progress = *controlOf<QProgressBar>(form, "ProgressBar1");
    // The maximum counts the refused bank as well, so it has to advance the bar too or the bar
    // would stop short of its end.
    EXPECT_EQ(progress.maximum(), 3);
    EXPECT_EQ(progress.value(), progress.maximum());
}

TEST_F(ContentWindowTest, TheSourceBankIsRefusedAsTarget)
{
    const QString path = bank(QStringLiteral("SOURCE.RGT"), source);
    loadSource(path);
    box(7).setChecked(true);
    chosenFile = path;
    controlOf<QPushButton>(form, "Button5")->click();
    // The target field stays empty, as the chosen file is the bank loaded as the source.
    EXPECT_TRUE(controlOf<QLineEdit>(form, "Edit1")->text().isEmpty());

    // The same bytes under another path are accepted, so it is the path that decides and not the
    // content.
    chosenFile = bank(QStringLiteral("Pop/OTHER.RGT"), source);
    controlOf<QPushButton>(form, "Button5")->click();
    EXPECT_EQ(controlOf<QLineEdit>(form, "Edit1")->text(), chosenFile);
    // With a file as target the directory is the one that contains it; with a folder, as below, it
    // is the folder itself.
    EXPECT_EQ(form.targetDir(), home.file(QStringLiteral("Bank/Pop")));

    chosenFolder = home.file(QStringLiteral("Bank/Rock"));
    controlOf<QPushButton>(form, "Button4")->click();
    EXPECT_EQ(controlOf<QLineEdit>(form, "Edit1")->text(), chosenFolder);
    EXPECT_EQ(form.targetDir(), chosenFolder);
    EXPECT_EQ(controlOf<QSpinBox>(form, "SpinEdit1")->maximum(), 10);
}

TEST_F(ContentWindowTest, AListedVoiceBecomesTheSourceVoiceOfItsPart)
{
    // Called through the interface that the form implements, so the test relies on nothing but
    // what that interface offers.
    songdb::SourceVoiceChooser& chooser = form;
    EXPECT_FALSE(chooser.choosingSourceVoice());
    // Built like a line of the main window's list: memory number, voice name, category in
    // brackets.
    const QString entry = QStringLiteral("1 PowerBrass [%1]").arg(bank::VoiceCategories()[1]);
    chooser.SelectSourceVoice(entry, 2);
    EXPECT_EQ(controlOf<QComboBox>(form, "ComboBox1")->currentText(), QStringLiteral("None")) << "not in import mode";

    loadSource(bank(QStringLiteral("SOURCE.RGT"), source));
    form.show();
    // Both conditions hold by now: a source is loaded in import mode and the window is shown.
    EXPECT_TRUE(chooser.choosingSourceVoice());
    // The analysed bank belongs to another model than the source, so the voice is turned down with
    // text 20213 and the choice stays at "None".
    analysedModel = QStringLiteral("Genos 1");
    chooser.SelectSourceVoice(entry, 2);
    EXPECT_TRUE(messages.anyTextContains(context.text(QStringLiteral("20213"))));
    EXPECT_EQ(controlOf<QComboBox>(form, "ComboBox1")->currentText(), QStringLiteral("None"));

    analysedModel = QStringLiteral("Tyros 1");
    chooser.SelectSourceVoice(entry, 2);
    EXPECT_TRUE(controlOf<QComboBox>(form, "ComboBox1")->currentText().startsWith(QStringLiteral("PowerBrass [")));
    // The second argument is the part, 2 for Right 2 and, further down, 4 for Left. Choosing the
    // voice also moves the tick to that part's box, from 26 to 27.
    EXPECT_EQ(controlOf<QComboBox>(form, "ComboBox2")->currentText(), QStringLiteral("Right 2"));
    EXPECT_TRUE(box(27).isChecked());
    EXPECT_FALSE(box(26).isChecked());

    chooser.SelectSourceVoice(QStringLiteral("4 USB1:/Voices/Pad.VOI"), 4);
    // A voice given by its path is taken over without the memory number and the letters USB in
    // front of it.
    EXPECT_EQ(controlOf<QComboBox>(form, "ComboBox1")->currentText(), QStringLiteral("1:/Voices/Pad.VOI"));
    EXPECT_EQ(controlOf<QComboBox>(form, "ComboBox2")->currentText(), QStringLiteral("Left"));
}

TEST_F(ContentWindowTest, ClosingRunsExitOnlyWhileExitIsEnabled)
{
    form.show();
    controlOf<QPushButton>(form, "Button1")->setEnabled(false);
    // With Exit disabled a close request is dropped: the window stays open and the exit callback
    // is not called.
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(exits, 0);
    controlOf<QPushButton>(form, "Button1")->setEnabled(true);
    // close() returns false here too, because the close event itself is not accepted. The window
    // disappears through Exit, which calls the callback once.
    EXPECT_FALSE(form.close());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(exits, 1);
}

} // namespace
} // namespace brenkolt::test

namespace brenkolt::test {
namespace {

// A new target starts with no delete group ticked, whichever road leads to
// it: what a Scan ticked names what it found in the banks it scanned, and a
// hand tick beside it does not make it the player's choice for the new one.
// The Delete that follows refuses and leaves the bank; ticked for the new
// target, it removes that group alone.
TEST_F(ContentWindowTest, EveryRoadToANewTargetStartsWithNoDeleteGroupTicked)
{
    const QByteArray style = bankItem(7, QByteArray::fromHex("0034aabb"));
    const QByteArray tempo = bankItem(41, QByteArray::fromHex("0090"));
    // This bank has a style and no tempo, so a scan of its folder ticks box 2 alone. The target
    // has both in two memories, which makes any unwanted deletion visible.
    bank(QStringLiteral("Rock/Stil & Tempo.RGT"), BankBuilder::tyros().memory({bankNameItem("R"), style}).build());
    const QByteArray hello = BankBuilder::tyros().memory({bankNameItem("H"), style, tempo}).memory({bankNameItem("I"), style, tempo}).build();
    const QString target = bank(QStringLiteral("Pop & Rock/Hello!.RGT"), hello);
    // Looks at the delete groups, boxes 1 to 25, and leaves out box 20. The import boxes from 26
    // on play no part here.
    const auto deleteGroupsTicked = [this] {
        QStringList list;
        for (int n = 1; n <= 25; ++n) {
            if (n != 20 && box(n).isChecked())
                list.append(box(n).objectName());
        }
        return list;
    };
    QLineEdit& edit = *controlOf<QLineEdit>(form, "Edit1");
    struct Road {
        const char* what;
        std::function<void()> take;
    };
    const Road roads[] = {
        {"Select file",
         [&] {
             chosenFile = target;
             controlOf<QPushButton>(form, "Button5")->click();
         }},
        {"Select directory",
         [&] {
             chosenFolder = home.file(QStringLiteral("Bank/Pop & Rock"));
             controlOf<QPushButton>(form, "Button4")->click();
         }},
        {"typed",
         [&] {
             edit.setText(target);
             // setText() emits textChanged() but not textEdited(), which Qt sends only when the
             // user edits, so typing is imitated by sending the signal.
             emit edit.textEdited(target);
         }},
    };
    for (const Road& road : roads) {
        // Each round begins at the Rock folder again, so that every road really leads to a
        // different target.
        edit.setText(home.file(QStringLiteral("Bank/Rock")));
        controlOf<QPushButton>(form, "Button6")->click(); // "Scan" ticks "Style", found there
        // If the scan had ticked nothing, the empty list after the road would prove nothing, so
        // the test stops here in that case.
        ASSERT_EQ(deleteGroupsTicked(), QStringList({"CheckBox2"})) << road.what;
        box(7).click(); // "Tempo" by hand
        road.take();
        EXPECT_TRUE(deleteGroupsTicked().isEmpty()) << road.what << ": " << deleteGroupsTicked().join(' ').toStdString();
        messages.clear();
        controlOf<QPushButton>(form, "Button3")->click(); // "Delete"
        // Without a ticked group the button answers with text 20205, and the comparison below
        // shows that the bank was not written.
        EXPECT_TRUE(messages.anyTextContains(context.text(QStringLiteral("20205")))) << road.what;
        EXPECT_EQ(messages.pendingAnswers(), 0) << road.what;
        EXPECT_EQ(readFileBytes(target), hello) << road.what;
    }

    box(7).click();
    // Limits the deletion to memory 1. The expected bank therefore lacks the tempo there and still
    // has it in memory 2, while both styles remain.
    controlOf<QSpinBox>(form, "SpinEdit1")->setValue(1);
    messages.clear();
    messages.answerNext(true, QStringLiteral("Continue"));
    controlOf<QPushButton>(form, "Button3")->click();
    EXPECT_EQ(readFileBytes(target),
              BankBuilder::tyros().memory({bankNameItem("H"), style}).memory({bankNameItem("I"), style, tempo}).build());
}

TEST_F(ContentWindowTest, DeleteRefusesBeforeItAsksWhenNothingCanBeDeleted)
{
    const QString target = bank(QStringLiteral("TARGET.RGT"), source);
    const QString groups = context.text(QStringLiteral("20205"));
    const QString noTarget = context.text(QStringLiteral("20209"));
    struct Case {
        const char* what;
        bool groupTicked;
        QString target;
        QString refusal;
    };
    // With neither a group nor a target the text about the groups appears, which fixes the order
    // of the checks: groups first, then target.
    for (const Case& c : {Case{"no group ticked", false, target, groups}, Case{"no target", true, QString(), noTarget},
                          Case{"neither", false, QString(), groups}}) {
        messages.clear();
        box(3).setChecked(c.groupTicked);
        controlOf<QLineEdit>(form, "Edit1")->setText(c.target);
        controlOf<QPushButton>(form, "Button3")->click();
        // Exactly one message, and it is an alert. A question before the refusal would make it
        // two, so the user is never asked to confirm something that cannot be done.
        ASSERT_EQ(messages.records().size(), 1u) << c.what;
        EXPECT_EQ(messages.records()[0].routine, QStringLiteral("ShowAlert")) << c.what << ": no question first";
        EXPECT_EQ(messages.records()[0].text.trimmed(), c.refusal) << c.what;
        EXPECT_EQ(readFileBytes(target), source) << c.what;
    }

    // With a group and a target the question comes, and No leaves the bank.
    box(3).setChecked(true);
    controlOf<QLineEdit>(form, "Edit1")->setText(target);
    messages.clear();
    // Queues the answer before the click, because the question is asked and answered while the
    // click is still being handled.
    messages.answerNext(false, QStringLiteral("Continue"));
    controlOf<QPushButton>(form, "Button3")->click();
    ASSERT_EQ(messages.records().size(), 1u);
    EXPECT_EQ(messages.records()[0].routine, QStringLiteral("AskYesNo"));
    EXPECT_EQ(readFileBytes(target), source);
}

} // namespace
} // namespace brenkolt::test

namespace brenkolt::test {
namespace {

TEST_F(ContentWindowTest, ASourceWithoutEffectBlocksOpensAtItsFirstMemoryWithoutAnAlert)
{
    // A Genos bank (ten memories) whose voices sit in memory 1 and no memory
    // assigns an effect block; the later memories are empty.
    const QString path = bank(QStringLiteral("NOEFFECT.RGT"),
                              BankBuilder::genos()
                                  .memory({bankNameItem("Ö & Co"), bankItem(11, QByteArray::fromHex("05007001")),
                                           bankItem(7, QByteArray::fromHex("0034aabb"))})
                                  .memory({bankNameItem("B")})
                                  .build());
    loadSource(path);
    EXPECT_EQ(controlOf<QSpinBox>(form, "SpinEdit2")->maximum(), 10);
    // No memory has an effect block to move on to, so the window stays at memory 1, where the
    // voice and the style are.
    EXPECT_EQ(controlOf<QSpinBox>(form, "SpinEdit2")->value(), 1);
    EXPECT_TRUE(box(26).isChecked() && box(26).isEnabled()) << "Voice R1 of memory 1";
    EXPECT_TRUE(box(31).isChecked()) << "Style  --";
    EXPECT_TRUE(messages.records().empty());

    // Reload and an empty memory: the boxes say what is missing, no alert asks
    // for ticks the window has just made itself.
    controlOf<QSpinBox>(form, "SpinEdit2")->setValue(2);
    controlOf<QPushButton>(form, "Button11")->click();
    EXPECT_EQ(controlOf<QSpinBox>(form, "SpinEdit2")->value(), 1);
    const QString empty = bank(QStringLiteral("EMPTY.RGT"), BankBuilder::genos().memory({bankNameItem("E")}).build());
    chosenFile = empty;
    controlOf<QPushButton>(form, "Button9")->click();
    EXPECT_EQ(controlOf<QSpinBox>(form, "SpinEdit2")->value(), 1);
    // The bank has a name and nothing else, so the boxes for voices and style are cleared and
    // disabled; the ticks of the previous source do not carry over.
    for (int n : {26, 27, 28, 29, 31})
        EXPECT_FALSE(box(n).isChecked() || box(n).isEnabled()) << n;
    EXPECT_TRUE(messages.records().empty());
}

TEST_F(ContentWindowTest, ASourceMovesOnOnlyToAMemoryThatAssignsAnEffectBlock)
{
    const QString path = bank(QStringLiteral("LATER.RGT"),
                              BankBuilder::genos()
                                  .memory({bankNameItem("A")})
                                  .memory({bankNameItem("B")})
                                  .memory({bankNameItem("C"), bankItem(11, QByteArray::fromHex("05007001")),
                                           effectFor(92, 0)})
                                  .build());
    // Memories 1 and 2 have just a name. The third is the first with an effect block, and the
    // window opens there with its voice ticked.
    loadSource(path);
    EXPECT_EQ(controlOf<QSpinBox>(form, "SpinEdit2")->value(), 3);
    EXPECT_TRUE(box(26).isChecked());
    EXPECT_TRUE(messages.records().empty());
}

} // namespace
} // namespace brenkolt::test
