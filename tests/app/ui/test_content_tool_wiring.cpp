// The "Delete/Import content" window opened from the main menu scans and
// deletes over the real windows, with the log in Setup's database folder.

#include "app/ui/window_set.h"
#include "bank/ui/tform19.h"
#include "songdb/ui/link_list_handlers.h"
#include "foundation/app_context.h"
#include "app/session.h"
#include "bank/bank_analyzer.h"
#include "songdb/linked_file_requests.h"
#include "tests/support/control_of.h"
#include "tests/app/ui/test_main_window_fixture.h"
#include "tests/app/ui/test_setup_fixture.h"
#include "tests/support/bank_builder.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/qt_print.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace brenkolt::test {
namespace {

// Drives the "Delete/Import content" window through its real buttons, boxes and fields, found by
// object name, and judges it by what a user would be left with. Each test writes small banks below
// the bank folder, opens the window from the menu, queues the answers that message boxes and
// pickers will need, and then clicks. The clicks run the work to its end before they return, so
// the checks can follow at once. They compare the ticks, the log, the recorded messages and the
// bytes of the banks.
class ContentToolWiring : public WiredWindowsTest {
protected:
    // Folders and picker answers are set up before start(), so the windows begin with them in
    // place. Db and Bank lie side by side, which keeps the log out of the folder tree that is
    // scanned.
    ContentToolWiring()
    {
        context.settings.setup.keyboardType = 0;
        context.settings.setup.dbFolder = home.file(QStringLiteral("Db"));
        context.settings.setup.bankFolder = home.file(QStringLiteral("Bank"));
        QDir().mkpath(context.settings.setup.dbFolder);
        QDir().mkpath(context.settings.setup.bankFolder + QStringLiteral("/Pop"));
        QDir().mkpath(context.settings.setup.bankFolder + QStringLiteral("/_FOREIGN_"));
        services.dialogs = &dialogs;
        start();
    }

    // Takes a path relative to the bank folder and gives back the full one for later comparison.
    // Pop and _FOREIGN_ exist from the constructor; a test that uses another folder makes it
    // first.
    QString bank(const QString& relative, const QByteArray& bytes)
    {
        const QString path = context.settings.setup.bankFolder + QLatin1Char('/') + relative;
        writeFileBytes(path, bytes);
        return path;
    }
    bank::ui::TForm19& content() { return *windows->Form19; }
    // The ASSERT leaves this helper and not the calling test, so a window that failed to open is
    // reported here while the test's own lines still run.
    void openFromMenu()
    {
        main().findChild<QAction*>(QStringLiteral("MenuItem23"))->trigger();
        ASSERT_TRUE(content().isVisible());
    }
    // A missing log and an empty one both give an empty array, so a test can ask with isEmpty()
    // whether a run has logged anything.
    QByteArray logText() const
    {
        QFile log(context.settings.setup.dbFolder + QStringLiteral("/MemoryContents.log"));
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    }

    // Members are built before the constructor's body runs, so the address handed to services
    // there is already valid. Paths in answers must be queued before the click that opens a
    // picker.
    ScriptedDialogs dialogs;
    // Item 41 is what the window calls "Tempo" and ties to CheckBox7.
    const QByteArray tempo = bankItem(41, QByteArray::fromHex("0078"));
    // Item 36 belongs to the Multi Pad group, CheckBox4.
    const QByteArray pad = bankTextItem(36, "A.PAD");
};

TEST_F(ContentToolWiring, ScanTicksTheGroupsFoundLogsThemAndWritesNoBank)
{
    const QByteArray pop = BankBuilder::tyros().memory({bankNameItem("A"), tempo}).build();
    // This bank holds a pad, which the other one lacks. If the scan went into _FOREIGN_, CheckBox4
    // would be ticked and the log would gain a line.
    const QByteArray foreign = BankBuilder::tyros().memory({bankNameItem("F"), pad}).build();
    const QString popFile = bank(QStringLiteral("Pop/POP.RGT"), pop);
    const QString foreignFile = bank(QStringLiteral("_FOREIGN_/F.RGT"), foreign);
    openFromMenu();
    EXPECT_EQ(controlOf<QLineEdit>(content(), "Edit1")->text(), context.settings.setup.bankFolder);
    controlOf<QCheckBox>(content(), "CheckBox3")->setChecked(true); // a tick left from before goes

    controlOf<QPushButton>(content(), "Button6")->click();

    EXPECT_TRUE(controlOf<QCheckBox>(content(), "CheckBox7")->isChecked()) << "Tempo";
    EXPECT_FALSE(controlOf<QCheckBox>(content(), "CheckBox4")->isChecked()) << "Multi Pad lies in a foreign folder only";
    EXPECT_FALSE(controlOf<QCheckBox>(content(), "CheckBox3")->isChecked());
    // The whole log is compared, so neither the foreign bank nor the memory's name item may add a
    // line.
    EXPECT_EQ(logText(), QByteArray("Found: POP.RGT  Memory:1   Tempo\n"));
    EXPECT_EQ(readFileBytes(popFile), pop);
    EXPECT_EQ(readFileBytes(foreignFile), foreign);
    EXPECT_EQ(messages.records().back().routine, QStringLiteral("ShowNote"));
    EXPECT_TRUE(messages.records().back().text.contains(QStringLiteral("MemoryContents.log")));
    EXPECT_TRUE(controlOf<QPushButton>(content(), "Button6")->isEnabled());
}

// A voice found ticks its group and the import box of its part, so that the
// boxes show what an import from that bank could copy.
TEST_F(ContentToolWiring, ScanAlsoTicksTheImportPartOfAVoiceFound)
{
    // The single item 11 must lead to two ticks: CheckBox3 for the group and CheckBox26 for the
    // part.
    bank(QStringLiteral("Pop/R1.RGT"), BankBuilder::tyros()
                                           .memory({bankNameItem("A"), bankItem(11, QByteArray::fromHex("7F00000000006400"))})
                                           .build());
    openFromMenu();
    controlOf<QPushButton>(content(), "Button6")->click();
    EXPECT_TRUE(controlOf<QCheckBox>(content(), "CheckBox3")->isChecked()) << "Voice";
    EXPECT_TRUE(controlOf<QCheckBox>(content(), "CheckBox26")->isChecked()) << "Voice R1";
    // The other boxes must stay clear, otherwise a scan that ticked every part would pass too.
    for (const char* box : {"CheckBox27", "CheckBox28", "CheckBox29", "CheckBox21"})
        EXPECT_FALSE(controlOf<QCheckBox>(content(), box)->isChecked()) << box;
}

// In German the log the user reads is German; its group names stay those of
// the keyboard.
TEST_F(ContentToolWiring, InGermanTheScanLogsInGerman)
{
    GermanCaptions german;
    ASSERT_TRUE(german.installed);
    // The first memory has nothing but a name and gets no line, so the hit is logged as
    // "Speicher:2". The umlaut and the "&" in the file name must reach the log unchanged.
    bank(QStringLiteral("Pop/Über & Alles.RGT"), BankBuilder::tyros().memory({bankNameItem("A")}).memory({bankNameItem("B"), tempo}).build());
    openFromMenu();
    controlOf<QPushButton>(content(), "Button6")->click();
    EXPECT_EQ(QString::fromUtf8(logText()), QStringLiteral("Gefunden: Über & Alles.RGT  Speicher:2   Tempo\n"));
}

// A German delete the bank refuses (no end marker) says in German that it
// was not done; a run that finds nothing says so in its log and its note.
TEST_F(ContentToolWiring, InGermanARefusedDeleteAndAnEmptyRunSayWhatHappened)
{
    GermanCaptions german;
    ASSERT_TRUE(german.installed);
    // The tempo lies in the first of two memories. The refusal therefore gives two log lines: one
    // for the group in memory 1 that stayed, one for the file as a whole.
    const QByteArray half =
        BankBuilder::tyros().memory({bankNameItem("A"), tempo}).memory({bankNameItem("B")}).withoutEnd().build();
    const QString file = bank(QStringLiteral("Pop/Halb.RGT"), half);
    openFromMenu();
    controlOf<QLineEdit>(content(), "Edit1")->setText(file);
    controlOf<QCheckBox>(content(), "CheckBox7")->setChecked(true);
    // The question comes up while the click is still running, so its answer has to be queued
    // beforehand.
    messages.answerNext(true);
    controlOf<QPushButton>(content(), "Button3")->click();
    EXPECT_EQ(readFileBytes(file), half);
    EXPECT_EQ(QString::fromUtf8(logText()), QStringLiteral("Nicht gelöscht: Halb.RGT  Speicher:1   Tempo\n"
                                                           "Unverändert gelassen: Halb.RGT\n"));

    // A folder of its own keeps Halb.RGT out of the count: A.RGT and B.RGT make the 2 files the
    // log speaks of.
    QDir().mkpath(context.settings.setup.bankFolder + QStringLiteral("/Leer"));
    bank(QStringLiteral("Leer/A.RGT"), BankBuilder::tyros().memory({bankNameItem("A")}).build());
    bank(QStringLiteral("Leer/B.RGT"), BankBuilder::tyros().memory({bankNameItem("B")}).build());
    controlOf<QLineEdit>(content(), "Edit1")->setText(context.settings.setup.bankFolder + QStringLiteral("/Leer"));
    messages.clear();
    controlOf<QPushButton>(content(), "Button6")->click();
    // Equality with this one line also shows that a new run replaces the log, since the lines of
    // the refused delete are gone.
    EXPECT_EQ(QString::fromUtf8(logText()), QStringLiteral("In 2 Bankdateien nichts gefunden.\n"));
    EXPECT_EQ(messages.records().back().routine, QStringLiteral("ShowNote"));
    // The first 12 characters are enough to recognise the text; the rest of the note is left open.
    EXPECT_TRUE(messages.records().back().text.startsWith(context.text(QStringLiteral("20219")).left(12)))
        << messages.records().back().text.toStdString();
}

TEST_F(ContentToolWiring, DeleteAsksFirstThenRemovesTheTickedGroupsFromTheTargetMemory)
{
    // Both memories hold the same items, so the number in SpinEdit1 alone decides which tempo
    // goes.
    const QByteArray two = BankBuilder::tyros()
                               .memory({bankNameItem("A"), pad, tempo})
                               .memory({bankNameItem("B"), pad, tempo})
                               .build();
    const QString file = bank(QStringLiteral("Pop/TWO.RGT"), two);
    openFromMenu();
    controlOf<QLineEdit>(content(), "Edit1")->setText(file);
    controlOf<QSpinBox>(content(), "SpinEdit1")->setValue(2);
    controlOf<QCheckBox>(content(), "CheckBox7")->setChecked(true);

    // Answering no must leave both the bank and the log untouched.
    messages.answerNext(false);
    controlOf<QPushButton>(content(), "Button3")->click();
    EXPECT_EQ(readFileBytes(file), two);
    EXPECT_TRUE(logText().isEmpty());

    messages.clear();
    messages.answerNext(true);
    controlOf<QPushButton>(content(), "Button3")->click();
    // The expected bank is built afresh without the second tempo, so the comparison covers the
    // whole file and not just the missing item.
    EXPECT_EQ(readFileBytes(file), BankBuilder::tyros()
                                       .memory({bankNameItem("A"), pad, tempo})
                                       .memory({bankNameItem("B"), pad})
                                       .build());
    EXPECT_EQ(logText(), QByteArray("Deleted: TWO.RGT  Memory:2   Tempo\n"));
    // The queued yes has been used up, which shows that the question was really asked.
    EXPECT_EQ(messages.pendingAnswers(), 0);
    EXPECT_EQ(messages.records().back().routine, QStringLiteral("ShowNote"));
}

TEST_F(ContentToolWiring, DeleteWithoutAGroupOrATargetIsRefused)
{
    openFromMenu();
    messages.answerNext(true);
    controlOf<QPushButton>(content(), "Button3")->click();
    EXPECT_TRUE(messages.anyTextContains(context.text(QStringLiteral("20205"))));

    // Now the reverse case: a group is ticked but the target is empty, and a different text must
    // come.
    controlOf<QLineEdit>(content(), "Edit1")->clear();
    controlOf<QCheckBox>(content(), "CheckBox7")->setChecked(true);
    // Clearing the records keeps the earlier refusal from satisfying the next search.
    messages.clear();
    messages.answerNext(true);
    controlOf<QPushButton>(content(), "Button3")->click();
    EXPECT_TRUE(messages.anyTextContains(context.text(QStringLiteral("20209"))));
    EXPECT_TRUE(controlOf<QPushButton>(content(), "Button3")->isEnabled());
}

// The musician's way from the menu: "Scan" of the Rock folder ticks "Style",
// found there, "Tempo" is ticked by hand, then "Select file" takes a Pop bank.
// The new target starts with no group ticked: "Delete" refuses and the bank
// keeps every byte; the groups ticked for it are all that a Delete removes.
TEST_F(ContentToolWiring, AfterAScanAndAHandTickANewTargetKeepsEveryGroupUntilItsOwnAreTicked)
{
    const QByteArray style = bankItem(7, QByteArray::fromHex("0034aabb"));
    const QString rock = context.settings.setup.bankFolder + QStringLiteral("/Rock");
    QDir().mkpath(rock);
    bank(QStringLiteral("Rock/Rock & Roll.RGT"), BankBuilder::tyros().memory({bankNameItem("R"), style}).build());
    // Four memories, each with style and tempo, so a group removed by mistake changes the bytes.
    BankBuilder hello = BankBuilder::tyros();
    for (const char* name : {"Hallo", "Grüße", "Tschüss", "Ende"})
        hello.memory({bankNameItem(name), style, tempo});
    const QByteArray before = hello.build();
    const QString file = bank(QStringLiteral("Pop/Hello!.RGT"), before);
    openFromMenu();
    dialogs.answers.push_back(rock);
    controlOf<QPushButton>(content(), "Button4")->click(); // "Select directory"
    controlOf<QPushButton>(content(), "Button6")->click(); // "Scan"
    QCheckBox* styleBox = controlOf<QCheckBox>(content(), "CheckBox2");
    QCheckBox* tempoBox = controlOf<QCheckBox>(content(), "CheckBox7");
    // The test needs this tick: without it, finding the box clear after the new target was picked
    // would prove nothing.
    ASSERT_TRUE(styleBox->isChecked());
    // click() also emits clicked(), as a user's press does, while setChecked() would emit no
    // clicked().
    tempoBox->click();
    dialogs.answers.push_back(file);
    controlOf<QPushButton>(content(), "Button5")->click(); // "Select file"
    EXPECT_EQ(controlOf<QLineEdit>(content(), "Edit1")->text(), file);
    EXPECT_FALSE(styleBox->isChecked());
    EXPECT_FALSE(tempoBox->isChecked());

    messages.clear();
    messages.answerNext(true); // were it asked, the Delete would run
    controlOf<QPushButton>(content(), "Button3")->click();
    ASSERT_TRUE(messages.anyTextContains(context.text(QStringLiteral("20205"))));
    const QString said = messages.texts().join(QLatin1Char('|'));
    // The refusal must name the three buttons that set the ticks or the target. Their captions are
    // read from the window, so the check follows a changed caption.
    for (const char* button : {"Button4", "Button5", "Button6"})
        EXPECT_TRUE(said.contains(controlOf<QPushButton>(content(), button)->text())) << qPrintable(said);
    EXPECT_EQ(readFileBytes(file), before);

    // click() toggles, so this ticks the box because the new target had left it clear.
    tempoBox->click();
    messages.clear();
    messages.answerNext(true);
    controlOf<QPushButton>(content(), "Button3")->click();
    // SpinEdit1 was left alone, and the tempo goes from all four memories. The style stays,
    // although the scan had ticked it earlier.
    BankBuilder withoutTempo = BankBuilder::tyros();
    for (const char* name : {"Hallo", "Grüße", "Tschüss", "Ende"})
        withoutTempo.memory({bankNameItem(name), style});
    EXPECT_EQ(readFileBytes(file), withoutTempo.build());
}

// A log that cannot be written out (a full disk) is named with the system's
// reason, and no note points to it as done.
TEST_F(ContentToolWiring, ALogThatCannotBeWrittenIsSaidWithItsReason)
{
    bank(QStringLiteral("Pop/POP.RGT"), BankBuilder::tyros().memory({bankNameItem("A"), tempo}).build());
    openFromMenu();
    {
        // The limit lasts for this block alone. The bank is written before it, and the checks run
        // after it has ended.
        FileSizeLimit full(1);
        controlOf<QPushButton>(content(), "Button6")->click();
    }
    ASSERT_FALSE(messages.records().empty());
    const auto& said = messages.records().back();
    EXPECT_EQ(said.routine, QStringLiteral("ShowAlert"));
    // The text up to the reason, with the log's path.
    const QString text = context.text(QStringLiteral("20210"));
    // "%%%" stands for the path and "$$$" for the reason. A text such as "No log %%%: $$$" gives
    // the lead "No log <path>: ". Were "$$$" absent, left(-1) would return the whole text and the
    // check for a remainder would fail.
    const QString lead = text.left(text.indexOf(QLatin1String("$$$")))
                             .replace(QLatin1String("%%%"), QDir::toNativeSeparators(context.settings.setup.dbFolder
                                                                                     + QStringLiteral("/MemoryContents.log")));
    ASSERT_TRUE(said.text.startsWith(lead)) << qPrintable(said.text);
    EXPECT_FALSE(said.text.mid(lead.size()).trimmed().isEmpty()) << "the reason";
    EXPECT_FALSE(said.text.contains(QStringLiteral("created"))) << qPrintable(said.text);
    EXPECT_TRUE(controlOf<QPushButton>(content(), "Button6")->isEnabled());
}

TEST_F(ContentToolWiring, CancelPressedWhileTheEventsRunStopsTheRunBeforeTheNextBank)
{
    // Three banks with the same content, so the number of log lines tells how far the run came.
    for (const char* name : {"Pop/A.RGT", "Pop/B.RGT", "Pop/C.RGT"})
        bank(QLatin1String(name), BankBuilder::tyros().memory({bankNameItem("A"), tempo}).build());
    openFromMenu();
    // "Cancel" is clicked as soon as the run lets the events through.
    QMetaObject::invokeMethod(controlOf<QPushButton>(content(), "Button2"), &QPushButton::click, Qt::QueuedConnection);

    // The queued "Cancel" waits until the scan handles events inside this click. By then A.RGT is
    // done, and B.RGT and C.RGT get no line.
    controlOf<QPushButton>(content(), "Button6")->click();

    EXPECT_EQ(logText(), QByteArray("Found: A.RGT  Memory:1   Tempo\n"));
    EXPECT_EQ(messages.records().back().routine, QStringLiteral("ShowNote"));
    // A cancelled run still ends with the note that points to its log.
    EXPECT_TRUE(messages.records().back().text.contains(QStringLiteral("MemoryContents.log")));
    EXPECT_TRUE(controlOf<QPushButton>(content(), "Button6")->isEnabled());
}

TEST_F(ContentToolWiring, AnImportSourceComesFromThePickerAndTakesTheVoiceOfAMainWindowList)
{
    QByteArray global(16, '\0');
    const QString source = bank(QStringLiteral("Pop/SOURCE.RGT"),
                                BankBuilder::tyros()
                                    .memory({bankNameItem("S"), bankItem(10, global),
                                             bankItem(11, QByteArray::fromHex("05000001")),
                                             bankItem(92, QByteArray(16, '\0'))})
                                    .build());
    openFromMenu();
    controlOf<QPushButton>(content(), "ToggleBox1")->click();
    // The same file is queued twice: first as the import source for Button9, then as the target
    // for Button5, which must turn it down.
    dialogs.answers = {source, source};
    controlOf<QPushButton>(content(), "Button9")->click();
    EXPECT_EQ(controlOf<QGroupBox>(content(), "GroupBox2")->title(), QStringLiteral("Process groups of one: Tyros 1 registration."));
    // Picking a source leaves the target folder as it was.
    EXPECT_EQ(content().targetDir(), context.settings.setup.bankFolder);
    controlOf<QPushButton>(content(), "Button5")->click();
    EXPECT_TRUE(controlOf<QLineEdit>(content(), "Edit1")->text().isEmpty()) << "the source is no target";
    EXPECT_EQ(dialogs.asked, QStringList({"open", "open"}));

    // The main window's voice lists reach the window through this interface.
    songdb::SourceVoiceChooser& chooser = *windows->Form19;
    // Compares addresses: the main window's lists must hold this very window, not another chooser.
    ASSERT_EQ(main().linkLists().sourceVoiceChooser(), &chooser);
    EXPECT_TRUE(chooser.choosingSourceVoice());
    // The loaded bank's model must match that of the source, "Tyros 1", for the voice to be taken.
    // Part 1 then selects "Right 1" and ticks CheckBox26.
    session->analyzer().state().BankModelName = QStringLiteral("Tyros 1");
    chooser.SelectSourceVoice(QStringLiteral("1 GrandPiano [Piano]"), 1);
    EXPECT_EQ(controlOf<QComboBox>(content(), "ComboBox2")->currentText(), QStringLiteral("Right 1"));
    EXPECT_TRUE(controlOf<QCheckBox>(content(), "CheckBox26")->isChecked());

    // With "Genos 2" loaded the model differs from the source's, so the same voice brings message
    // 20213.
    session->analyzer().state().BankModelName = QStringLiteral("Genos 2");
    chooser.SelectSourceVoice(QStringLiteral("1 GrandPiano [Piano]"), 2);
    EXPECT_TRUE(messages.anyTextContains(context.text(QStringLiteral("20213"))));

    // Button1 must end the choosing and clear the main window's ActiveFunctionName as well.
    controlOf<QPushButton>(content(), "Button1")->click();
    EXPECT_FALSE(chooser.choosingSourceVoice());
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty());
}

} // namespace
} // namespace brenkolt::test
