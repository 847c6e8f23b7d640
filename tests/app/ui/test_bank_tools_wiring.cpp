// "Import a bank file" and "Check Bank File" of the main menu, with the
// result list and its repair run, over the program's real objects.

#include "foundation/last_config.h"
#include "bank/bank_analyzer.h"
#include "bank/bank_format.h"
#include "platform/dbf/table.h"
#include "playlist/ui/tform4.h"
#include "songdb/song_database.h"
#include "tests/app/ui/program_wiring_fixture.h"
#include "tests/app/ui/test_main_window_fixture.h"
#include "foundation/ui/db_navigator.h"
#include "tests/support/bank_builder.h"
#include "tests/support/control_of.h"
#include "batch/ui/tform9.h"
#include "tests/support/real_header_bank.h"
#include "tests/support/tiny_midi.h"
#include "bank/fnr_midi_template.h"
#include "foundation/settings.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace brenkolt::test {
namespace {

// The buttons a player could press in the window, each with its caption.
QStringList buttonsOnIn(QWidget& window)
{
    QStringList on;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(&window) && button->isEnabled())
            on << button->objectName() + QStringLiteral(" \"") + button->text() + '"';
    }
    return on;
}

QByteArray goodBank(const QByteArray& name)
{
    BankBuilder b = BankBuilder::tyros();
    for (int m = 1; m <= 8; ++m)
        b.memory(bankNameItem(name + QByteArray::number(m)));
    return b.build();
}

class BankToolsWiring : public ProgramWiring {
protected:
    void SetUp() override
    {
        writeConfigurationWithSongs(1);
        foundation::writeLastConfig(home.path(), 1);
        bankFolder = home.path() + QStringLiteral("Usb1/Bank/");
        writeFileBytes(bankFolder + QStringLiteral("Pop/Abba.S917.RGT"), goodBank("Abba"));
        writeFileBytes(bankFolder + QStringLiteral("Pop/Beatles.S917.RGT"), goodBank("Beatles"));
        writeFileBytes(bankFolder + QStringLiteral("Rock/Queen.S917.RGT"), goodBank("Queen"));
        startProgram();
        openSongTable();
    }
    QAction* menuItem(const char* name) { return main().findChild<QAction*>(QLatin1String(name)); }
    QListWidget* resultList() { return main().findChild<QListWidget*>(QStringLiteral("ListBox4")); }
    QString filterLine() { return main().findChild<QLineEdit*>(QStringLiteral("Edit2"))->text(); }
    // Checks the banks, one of which has a wrong length field, so that the
    // result list shows; gives that bank's bytes.
    QByteArray checkWithABrokenBank(const QByteArray& name, const QString& relativePath)
    {
        QByteArray bad = goodBank(name);
        bank::writeFileLengthField(bad, 7);
        writeFileBytes(bankFolder + relativePath, bad);
        messages.answerNext(true);  // check the banks?
        messages.answerNext(false); // and those of _FOREIGN_?
        menuItem("MenuItem12")->trigger();
        return bad;
    }

    QString bankFolder;
};

TEST_F(BankToolsWiring, ImportingABankCopiesItAndShowsItInTheGrid)
{
    ASSERT_EQ(gridRows(), 3);
    home.write(QStringLiteral("Outside/Bach.S917.RGT"), goodBank("Bach"));
    dialogs.answers = {home.path() + QStringLiteral("Outside/Bach.S917.RGT"), bankFolder + QStringLiteral("Pop")};
    messages.answerNext(true); // add one bank?

    menuItem("MenuItem20")->trigger();

    EXPECT_EQ(messages.pendingAnswers(), 0);
    EXPECT_EQ(dialogs.asked, QStringList({QStringLiteral("open"), QStringLiteral("folder")}));
    EXPECT_EQ(readFileBytes(bankFolder + QStringLiteral("Pop/Bach.S917.RGT")), goodBank("Bach"));
    // The grid shows the bank rows again, the new one among them.
    EXPECT_EQ(gridRows(), 4);
    songdb::SongDatabase& db = session->songDatabase();
    ASSERT_TRUE(db.Dbf1()->Locate("BANK", "Bach.S917.RGT"));
    EXPECT_EQ(db.Dbf1()->value("NR"), "2");
    EXPECT_TRUE(db.GetBankFilePath(false).endsWith(QStringLiteral("Pop/Bach.S917.RGT")));
    ASSERT_TRUE(db.Dbf1()->Locate("BANK", "Beatles.S917.RGT"));
    EXPECT_EQ(db.Dbf1()->value("NR"), "3");
    EXPECT_TRUE(main().findChild<QWidget*>(QStringLiteral("DBGrid1"))->isVisible() || !main().isVisible());
}

// The import closes and reopens the song tables; the grid keeps the columns
// the configuration gives it instead of showing every field at 64 px.
TEST_F(BankToolsWiring, TheGridKeepsItsColumnsThroughAnImport)
{
    QTableView& grid = *main().songGrid();
    QHeaderView& header = *grid.horizontalHeader();
    header.resizeSection(songdb::colBank, 173);
    struct Column {
        bool hidden;
        int width;
        bool operator==(const Column&) const = default;
    };
    const auto layout = [&] {
        QList<Column> columns;
        for (int c = 0; c < header.count(); ++c)
            columns.append({grid.isColumnHidden(c), header.sectionSize(c)});
        return columns;
    };
    const QList<Column> before = layout();
    ASSERT_TRUE(before.at(songdb::colMK).hidden); // MK is none of the shown columns
    home.write(QStringLiteral("Outside/Bach.S917.RGT"), goodBank("Bach"));
    dialogs.answers = {home.path() + QStringLiteral("Outside/Bach.S917.RGT"), bankFolder + QStringLiteral("Pop")};
    messages.answerNext(true); // add one bank?

    menuItem("MenuItem20")->trigger();

    ASSERT_EQ(gridRows(), 4);
    const QList<Column> after = layout();
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype c = 0; c < after.size(); ++c) {
        EXPECT_EQ(after[c].hidden, before[c].hidden) << "column " << c;
        EXPECT_EQ(after[c].width, before[c].width) << "column " << c;
    }
    EXPECT_EQ(header.sectionSize(songdb::colBank), 173);
}

TEST_F(BankToolsWiring, TheImportShowsItsOwnPictureOverTheGrid)
{
    // A refused import (the file is there already) shows its alert while the
    // import's picture covers the grid.
    dialogs.answers = {bankFolder + QStringLiteral("Pop/Abba.S917.RGT"), bankFolder + QStringLiteral("Pop")};
    messages.answerNext(true); // add one bank?
    bool image4Shown = false;
    messages.whileOpen = [&](const ScriptedMessages::Record& record) {
        if (record.routine == QLatin1String("ShowAlert")) {
            QWidget* image4 = main().findChild<QWidget*>(QStringLiteral("Image4"));
            QWidget* grid = main().findChild<QWidget*>(QStringLiteral("DBGrid1"));
            image4Shown = image4->isVisibleTo(&main()) && image4->geometry() == grid->geometry() &&
                          !grid->isVisibleTo(&main());
        }
    };
    menuItem("MenuItem20")->trigger();
    messages.whileOpen = nullptr;
    EXPECT_TRUE(messages.anyTextContains(QStringLiteral("2254")) ||
                messages.anyTextContains(context.text(QStringLiteral("2254"))));
    EXPECT_TRUE(image4Shown);
    EXPECT_FALSE(main().findChild<QWidget*>(QStringLiteral("Image4"))->isVisibleTo(&main()));
    EXPECT_TRUE(main().findChild<QWidget*>(QStringLiteral("DBGrid1"))->isVisibleTo(&main()));
}

TEST_F(BankToolsWiring, AFolderFirstFilledByAnImportIsInTheJumpListAtOnce)
{
    QComboBox* jumpList = main().findChild<QComboBox*>(QStringLiteral("ComboBox2"));
    ASSERT_NE(jumpList, nullptr);
    ASSERT_EQ(jumpList->findText(QStringLiteral("Jazz")), -1);
    const QString before = jumpList->currentText();
    ASSERT_TRUE(QDir().mkpath(bankFolder + QStringLiteral("Jazz")));
    home.write(QStringLiteral("Outside/Miles.S917.RGT"), goodBank("Miles"));
    dialogs.answers = {home.path() + QStringLiteral("Outside/Miles.S917.RGT"), bankFolder + QStringLiteral("Jazz")};
    messages.answerNext(true); // add one bank?

    menuItem("MenuItem20")->trigger();

    ASSERT_TRUE(QFileInfo::exists(bankFolder + QStringLiteral("Jazz/Miles.S917.RGT")));
    EXPECT_GE(jumpList->findText(QStringLiteral("Jazz")), 0);
    EXPECT_GE(jumpList->findText(QStringLiteral("Pop")), 0);
    EXPECT_GE(jumpList->findText(QStringLiteral("Rock")), 0);
    // The box keeps its caption: nothing is jumped to.
    EXPECT_EQ(jumpList->currentText(), before);
}

TEST_F(BankToolsWiring, ACheckWhereAllPassSaysSo)
{
    messages.answerNext(true);  // check the banks?
    messages.answerNext(false); // and those of _FOREIGN_?
    menuItem("MenuItem12")->trigger();
    EXPECT_EQ(messages.pendingAnswers(), 0);
    EXPECT_TRUE(messages.anyTextContains(context.text(QStringLiteral("2218"))));
    EXPECT_FALSE(resultList()->isVisible());
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty());
    EXPECT_EQ(filterLine(), QStringLiteral("Bank=\"*\" and SubDir=\"*\""));
}

TEST_F(BankToolsWiring, AFailedCheckListsTheLogAndTheRepairStartsAQuietBuild)
{
    QByteArray bad = goodBank("Beatles");
    bank::writeFileLengthField(bad, 7);
    writeFileBytes(bankFolder + QStringLiteral("Pop/Beatles.S917.RGT"), bad);
    messages.answerNext(true);  // check the banks?
    messages.answerNext(false); // and those of _FOREIGN_?
    menuItem("MenuItem12")->trigger();

    ASSERT_TRUE(resultList()->isVisibleTo(&main()));
    ASSERT_EQ(resultList()->count(), 2);
    EXPECT_TRUE(resultList()->item(0)->text().endsWith(QStringLiteral("Beatles.S917.RGT (Tyros 1)")));
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty());

    messages.answerNext(true);  // repair?
    messages.answerNext(false); // no default bank: choose one?
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(resultList(), &leave);

    EXPECT_FALSE(resultList()->isVisibleTo(&main()));
    EXPECT_EQ(readFileBytes(bankFolder + QStringLiteral("Pop/Beatles.S917.RGT")), goodBank("Beatles"));
    // Create Database followed without asking whether to build.
    EXPECT_EQ(messages.pendingAnswers(), 0);
    EXPECT_FALSE(messages.anyTextContains(context.text(QStringLiteral("2425"))));
    EXPECT_TRUE(messages.anyTextContains(context.text(QStringLiteral("2434"))));
}

// The tools that lock the main window, each walked through its questions and
// notes over the real windows, in English and German. At every message that
// comes while the lock holds, every button of the main window and its
// navigator are off and drawn so: none is drawn as on the idle window.
enum class LockingTool { CheckAllPassed, CheckAndRepair, CreateDatabase };
struct LockWalk {
    const char* name;
    LockingTool tool;
    const char* language;
    // The messages that must come under the lock.
    QStringList lockedIds;
};

void PrintTo(const LockWalk& walk, std::ostream* out)
{
    *out << walk.name;
}

class MainWindowLockWalk : public BankToolsWiring, public ::testing::WithParamInterface<LockWalk> {
protected:
    void SetUp() override
    {
        const QString language = QLatin1String(GetParam().language);
        if (language == QLatin1String("DE")) {
            german.emplace();
            ASSERT_TRUE(german->installed);
            context.LanguageCode = language;
            context.settings.LanguageToggleCaption = QStringLiteral("Englisch");
        }
        BankToolsWiring::SetUp();
        // Create Database runs to its end and its last note.
        foundation::SetupValues& setup = context.settings.setup;
        setup.docFolder = home.file(QStringLiteral("Usb1/Doc"));
        setup.pdfFolder = home.file(QStringLiteral("Usb1/Pdf"));
        QDir().mkpath(setup.docFolder);
        QDir().mkpath(setup.pdfFolder);
        context.texts.load(language);
        messages.setTexts(&context.texts);
        main().show();
    }
    // The lock holds while "Check Bank File" is off in the menu.
    bool locked() { return !menuItem("MenuItem12")->isEnabled(); }
    // The buttons of the main window and its navigator; the grid's corner is
    // part of the grid, drawn alike either way.
    QList<QWidget*> controls()
    {
        QList<QWidget*> found;
        for (QWidget* control : main().findChildren<QWidget*>()) {
            if ((qobject_cast<QAbstractButton*>(control) || qobject_cast<foundation::ui::DbNavigator*>(control))
                && control->isVisibleTo(&main()) && !qobject_cast<QAbstractItemView*>(control->parentWidget()))
                found << control;
        }
        return found;
    }
    // What a player could take for usable: a control on, or drawn as on the
    // idle window.
    QStringList drawnOn(const QHash<const QWidget*, QImage>& idle)
    {
        QStringList on;
        for (QWidget* control : controls()) {
            const auto* button = qobject_cast<QAbstractButton*>(control);
            const QString name = control->objectName() + QStringLiteral(" \"")
                                 + (button ? button->text() : QString()) + '"';
            if (control->isEnabled())
                on << name + QStringLiteral(" on");
            else if (idle.value(control) == control->grab().toImage())
                on << name + QStringLiteral(" drawn on");
        }
        return on;
    }

    std::optional<GermanCaptions> german;
};

TEST_P(MainWindowLockWalk, EveryButtonAndTheNavigatorAreDrawnOffUnderEveryMessageWhileTheLockHolds)
{
    const LockWalk& walk = GetParam();
    // The window as the player sees it before the tool.
    QHash<const QWidget*, QImage> idle;
    for (QWidget* control : controls()) {
        if (control->isEnabled())
            idle.insert(control, control->grab().toImage());
    }
    ASSERT_GE(idle.size(), 10);
    QStringList underTheLock;
    QStringList drawnOnUnderTheLock;
    messages.whileOpen = [&](const ScriptedMessages::Record& r) {
        if (!locked())
            return;
        underTheLock << r.text;
        // The main window got its focus back meanwhile, as when the message
        // before this one closed.
        QEvent activated(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&main(), &activated);
        const QStringList on = drawnOn(idle);
        if (!on.isEmpty())
            drawnOnUnderTheLock << r.text.left(50) + QStringLiteral(": ") + on.join(QStringLiteral(", "));
    };

    switch (walk.tool) {
    case LockingTool::CheckAllPassed:
        messages.answerNext(true);  // check the banks?
        messages.answerNext(false); // and those of _FOREIGN_?
        menuItem("MenuItem12")->trigger();
        break;
    case LockingTool::CheckAndRepair: {
        checkWithABrokenBank("Beatles", QStringLiteral("Pop/Beatles.S917.RGT"));
        ASSERT_TRUE(resultList()->isVisibleTo(&main()));
        // The result waits for the pointer to leave it; the window is usable.
        EXPECT_FALSE(locked());
        EXPECT_TRUE(buttonsOnIn(main()).join('|').contains(QLatin1String("Button10")));
        messages.answerNext(true);  // repair?
        messages.answerNext(false); // no default bank: choose one?
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(resultList(), &leave);
        break;
    }
    case LockingTool::CreateDatabase:
        messages.answerNext(true);  // build the database?
        messages.answerNext(false); // no default bank: choose one?
        messages.answerNext(false); // delete the tag files of banks gone?
        messages.answerNext(false); // check the playlists?
        menuItem("MenuItem5")->trigger();
        break;
    }

    EXPECT_EQ(messages.pendingAnswers(), 0) << qPrintable(messages.texts().join('\n'));
    for (const QString& id : walk.lockedIds) {
        const QString start = context.text(id).section(QLatin1String("%%%"), 0, 0).trimmed().left(30);
        EXPECT_TRUE(underTheLock.join('\n').contains(start))
            << qPrintable(id) << " not under the lock; under it:\n" << qPrintable(underTheLock.join('\n'));
    }
    EXPECT_TRUE(drawnOnUnderTheLock.isEmpty()) << qPrintable(drawnOnUnderTheLock.join('\n'));
    EXPECT_FALSE(locked());
}

INSTANTIATE_TEST_SUITE_P(
    LockingTools, MainWindowLockWalk,
    ::testing::Values(LockWalk{"CheckAllPassed", LockingTool::CheckAllPassed, "EN", {"2218"}},
                      LockWalk{"CheckAndRepair", LockingTool::CheckAndRepair, "EN", {"2420", "2489", "2434"}},
                      LockWalk{"CheckAndRepairGerman", LockingTool::CheckAndRepair, "DE", {"2420", "2489", "2434"}},
                      LockWalk{"CreateDatabase", LockingTool::CreateDatabase, "EN", {"2434"}},
                      LockWalk{"CreateDatabaseGerman", LockingTool::CreateDatabase, "DE", {"2434"}}),
    [](const ::testing::TestParamInfo<LockWalk>& info) { return std::string(info.param.name); });

// A bank whose length field is wrong and whose first memory links
// "D:/FEnd.mid": the repair reads the bank by its lengths, so the link is
// text; it mends the length field alone, names the bank and the build follows.
TEST_F(BankToolsWiring, ARepairMendsTheLengthOfABankWhoseLinkHoldsAnEndMarker)
{
    context.texts.load(QStringLiteral("EN"));
    messages.setTexts(&context.texts);
    BankBuilder b = BankBuilder::tyros();
    b.memory({bankNameItem("Abba1"), bankTextItem(5, "D:/FEnd.mid")});
    for (int m = 2; m <= 8; ++m)
        b.memory(bankNameItem("Abba" + QByteArray::number(m)));
    const QByteArray sound = b.build();
    QByteArray damaged = sound;
    bank::writeFileLengthField(damaged, quint32(damaged.size() + 104));
    const QString file = bankFolder + QStringLiteral("Pop/Abba.S917.RGT");
    writeFileBytes(file, damaged);
    messages.answerNext(true);  // check the banks?
    messages.answerNext(false); // and those of _FOREIGN_?
    menuItem("MenuItem12")->trigger();
    ASSERT_TRUE(resultList()->isVisibleTo(&main()));
    ASSERT_EQ(resultList()->count(), 2);

    messages.answerNext(true);  // repair?
    messages.answerNext(false); // no default bank: choose one?
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(resultList(), &leave);

    EXPECT_EQ(readFileBytes(file), sound);
    const QString repaired = context.text(QStringLiteral("2489")).section(QLatin1String("%%%"), 0, 0);
    EXPECT_TRUE(messages.anyTextContains(repaired)) << qPrintable(messages.texts().join('\n'));
    EXPECT_TRUE(messages.anyTextContains(QDir::toNativeSeparators(file)));
    EXPECT_FALSE(messages.anyTextContains(context.text(QStringLiteral("2488")).section(QLatin1String("%%%"), 0, 0)));
    EXPECT_TRUE(messages.anyTextContains(context.text(QStringLiteral("2434"))));
    EXPECT_EQ(messages.pendingAnswers(), 0);
}

// A check whose listed lines no repair mends ("no correction") asks no
// repair question: leaving the list says that nothing needs repairing.
TEST_F(BankToolsWiring, NothingToRepairIsSaidInsteadOfAskingToRepair)
{
    for (const char* language : {"EN", "DE"}) {
        SCOPED_TRACE(language);
        context.texts.load(QLatin1String(language));
        messages.setTexts(&context.texts);
        messages.clear();
        BankBuilder b = BankBuilder::tyros();
        b.memory({bankTextItem(5, "A.mid"), bankNameItem("Late")});
        for (int m = 2; m <= 8; ++m)
            b.memory(bankNameItem("Queen" + QByteArray::number(m)));
        const QByteArray unordered = b.build();
        const QString file = bankFolder + QStringLiteral("Rock/Queen.S917.RGT");
        writeFileBytes(file, unordered);
        messages.answerNext(true);  // check the banks?
        messages.answerNext(false); // and those of _FOREIGN_?
        menuItem("MenuItem12")->trigger();
        ASSERT_TRUE(resultList()->isVisibleTo(&main()));

        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(resultList(), &leave);

        EXPECT_FALSE(resultList()->isVisibleTo(&main()));
        EXPECT_FALSE(messages.anyTextContains(context.text(QStringLiteral("2420")).section(QLatin1String("%%%"), 0, 0)));
        EXPECT_TRUE(messages.anyTextContains(context.text(QStringLiteral("2487")).trimmed()))
            << qPrintable(messages.texts().join('\n'));
        EXPECT_EQ(messages.pendingAnswers(), 0);
        EXPECT_EQ(readFileBytes(file), unordered);
    }
}

TEST_F(BankToolsWiring, TheCheckShowsEachBankInThePanelsAndPutsTheFilterLineBack)
{
    QLineEdit* line = main().findChild<QLineEdit*>(QStringLiteral("Edit2"));
    const QRect linePlace = line->geometry();
    ASSERT_TRUE(session->analyzer().state().BankModelName.isEmpty());
    QLabel* rules = main().findChild<QLabel*>(QStringLiteral("Label1"));
    QLabel* lineLabel = main().findChild<QLabel*>(QStringLiteral("Label4"));
    EXPECT_EQ(rules->text(), QStringLiteral("Filter A*,a*,+*,*a*"));
    EXPECT_EQ(lineLabel->text(), QStringLiteral("Search directory"));
    QStringList shownInPanels;
    QObject::connect(line, &QLineEdit::textChanged, [&](const QString& text) {
        if (text.endsWith(QLatin1String(".RGT"))) {
            // The line is wider than its place while banks show in it.
            EXPECT_GT(line->width(), linePlace.width());
            EXPECT_EQ(rules->text(), QStringLiteral("Read file: "));
            EXPECT_TRUE(lineLabel->text().isEmpty());
            shownInPanels << text;
        }
    });
    messages.answerNext(true);
    messages.answerNext(false);
    menuItem("MenuItem12")->trigger();
    EXPECT_EQ(shownInPanels.size(), 3);
    // The banks went through the analyser behind the panels.
    EXPECT_EQ(session->analyzer().state().BankModelName, QStringLiteral("Tyros 1"));
    EXPECT_EQ(line->geometry(), linePlace);
    EXPECT_EQ(filterLine(), QStringLiteral("Bank=\"*\" and SubDir=\"*\""));
    // The filter's rules as the window showed them before the check.
    EXPECT_EQ(rules->text(), QStringLiteral("Filter A*,a*,+*,*a*"));
    EXPECT_EQ(lineLabel->text(), QStringLiteral("Search directory"));
}

TEST_F(BankToolsWiring, NoToTheCheckKeepsTheCompactLayoutFlag)
{
    for (const bool compact : {true, false}) {
        main().CompactLayout = compact;
        messages.answerNext(false); // check the banks? No
        menuItem("MenuItem12")->trigger();
        EXPECT_EQ(main().CompactLayout, compact);
        EXPECT_TRUE(main().ActiveFunctionName.isEmpty());
    }
}

TEST_F(BankToolsWiring, NoToTheRepairLeavesTheBanks)
{
    const QByteArray bad = checkWithABrokenBank("Queen", QStringLiteral("Rock/Queen.S917.RGT"));
    messages.answerNext(false);
    main().ListBox4MouseLeave();
    EXPECT_FALSE(resultList()->isVisibleTo(&main()));
    EXPECT_EQ(readFileBytes(bankFolder + QStringLiteral("Rock/Queen.S917.RGT")), bad);
    // Leaving the hidden list asks nothing.
    main().ListBox4MouseLeave();
    EXPECT_EQ(messages.pendingAnswers(), 0);
}

// "Import FNR / MIDI / MP3" opened while the check's result shows lays its
// window over the list: the Leave that makes asks nothing, and the repair
// question comes when the musician, back in the main window, leaves the list.
TEST_F(BankToolsWiring, TheRepairQuestionWaitsWhileAToolWindowIsOpenOverTheResult)
{
    const QByteArray bad = checkWithABrokenBank("Queen", QStringLiteral("Rock/Queen.S917.RGT"));
    ASSERT_TRUE(resultList()->isVisibleTo(&main()));
    const QString repair = context.text(QStringLiteral("2420")).section(QLatin1String("%%%"), 0, 0);
    const auto pointerLeavesList = [this] {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(resultList(), &leave);
    };

    messages.clear();
    menuItem("MenuItem9")->trigger();
    ASSERT_TRUE(windows->Form9->isVisible());
    pointerLeavesList();
    EXPECT_FALSE(messages.anyTextContains(repair)) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(resultList()->isVisibleTo(&main()));

    controlOf<QPushButton>(*windows->Form9, "BitBtn1")->click(); // "Exit"
    ASSERT_FALSE(windows->Form9->isVisible());
    messages.answerNext(false);
    pointerLeavesList();
    EXPECT_TRUE(messages.anyTextContains(repair));
    EXPECT_EQ(messages.pendingAnswers(), 0);
    EXPECT_FALSE(resultList()->isVisibleTo(&main()));
    EXPECT_EQ(readFileBytes(bankFolder + QStringLiteral("Rock/Queen.S917.RGT")), bad);
}

TEST_F(BankToolsWiring, TheCheckWaitsForARunningToolAndTheOpenPlaylist)
{
    main().ActiveFunctionName = QStringLiteral("Synchronize");
    menuItem("MenuItem12")->trigger();
    EXPECT_TRUE(messages.anyTextContains(context.text(QStringLiteral("2244")).section(QLatin1Char('"'), 0, 0)));
    EXPECT_EQ(main().ActiveFunctionName, QStringLiteral("Synchronize"));

    main().ActiveFunctionName.clear();
    windows->Form4->show();
    menuItem("MenuItem12")->trigger();
    EXPECT_TRUE(messages.anyTextContains(context.text(QStringLiteral("2249"))));
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty());
    windows->Form4->hide();
}

// A Genos 2 musician's Bank folder: the song table lists "Oldies" with a bank
// whose second memory is named with right quotes (UTF-8 E2 80 99, no C3).
class OldiesWiring : public ProgramWiring {
protected:
    static QByteArray genos2Bank(const QByteArray& secondName)
    {
        BankBuilder b = BankBuilder(0, 0xB9).withTagBlock("Rock");
        b.memory({bankNameItem("Intro"), bankTextItem(5, "I:/Oldies/Intro & Count-in.mid")});
        b.memory({bankNameItem(secondName), bankTextItem(100, "I:/Oldies/Seite@2.S835.mid")});
        for (int m = 3; m <= 10; ++m)
            b.memory(bankNameItem("Strophe " + QByteArray::number(m)));
        return b.build();
    }

    void SetUp() override
    {
        writeConfiguration(1);
        createConfigurationFolders(1);
        foundation::writeLastConfig(home.path(), 1);
        bankFolder = home.path() + QStringLiteral("Usb1/Bank/");
        for (const char* folder : {"Pop", "Oldies"})
            ASSERT_TRUE(QDir().mkpath(bankFolder + QLatin1String(folder)));
        SongTableBuilder songs;
        songs.bank("Pop", "Abba.S917.RGT", {"Abba1"});
        songs.bank("Oldies", "Hits & M\xC3\xA4rsche.S917.RGT", {"Intro", kQuotes});
        QString error;
        ASSERT_TRUE(songs.write(home.path() + QStringLiteral("Usb1/DB"), &error)) << qPrintable(error);
        writeFileBytes(bankFolder + QStringLiteral("Pop/Abba.S917.RGT"), goodBank("Abba"));
        writeFileBytes(oldiesBank(), genos2Bank(kQuotes));
        services.restart.launchDetached = [this](const QString&) {
            if (atRestart)
                atRestart();
            return true;
        };
        startOverSongTable();
        // Setup as the musician saved it: Genos 2, with Doc and PDF folders.
        foundation::SetupValues& setup = context.settings.setup;
        setup.keyboardType = int(foundation::setupKeyboardTypes().indexOf(QStringLiteral("Genos 2")));
        ASSERT_GE(setup.keyboardType, 0);
        setup.docFolder = home.path() + QStringLiteral("Usb1/Doc");
        setup.pdfFolder = home.path() + QStringLiteral("Usb1/PDF");
        for (const QString& folder : {setup.docFolder, setup.pdfFolder})
            ASSERT_TRUE(QDir().mkpath(folder));
        settingsFile.SetupFile(QLatin1Char('W'));
    }
    // What a test looks at as the program starts itself again.
    std::function<void()> atRestart;
    QString oldiesBank() const { return bankFolder + QStringLiteral("Oldies/Hits & M\u00E4rsche.S917.RGT"); }
    QListWidget* resultList() { return main().findChild<QListWidget*>(QStringLiteral("ListBox4")); }
    void checkBanks()
    {
        messages.answerNext(true);  // check the banks?
        messages.answerNext(false); // and those of _FOREIGN_?
        main().findChild<QAction*>(QStringLiteral("MenuItem12"))->trigger();
    }
    // The memory rows of the rebuilt song table: MEM and BANK.
    QList<QPair<QByteArray, QByteArray>> memoryRows()
    {
        platform::dbf::Table regs(home.path() + QStringLiteral("Usb1/DB/regs.dbf"));
        EXPECT_TRUE(regs.open(platform::dbf::OpenMode::Shared));
        QList<QPair<QByteArray, QByteArray>> rows;
        for (bool more = regs.first(); more && !regs.eof(); more = regs.next()) {
            if (regs.value("REG").trimmed() != "BF")
                rows.append({regs.value("MEM").trimmed(), regs.value("BANK").trimmed()});
        }
        return rows;
    }

    static constexpr const char* kQuotes = "Rock \xE2\x80\x99n\xE2\x80\x99 Roll";
    QString bankFolder;
};

// A name that decodes as UTF-8 is neither listed nor re-encoded: the repair
// mends what is wrong with the bank (here its length field) and the build
// that follows keeps the name as the keyboard wrote it.
TEST_F(OldiesWiring, AUtf8NameWithoutUmlautsSurvivesTheCheckTheRepairAndTheBuild)
{
    QByteArray bad = genos2Bank(kQuotes);
    bank::writeFileLengthField(bad, 7);
    writeFileBytes(oldiesBank(), bad);
    checkBanks();

    ASSERT_TRUE(resultList()->isVisibleTo(&main()));
    QStringList listed;
    for (int i = 0; i < resultList()->count(); ++i)
        listed << resultList()->item(i)->text();
    ASSERT_EQ(listed.size(), 2) << qPrintable(listed.join('\n'));
    EXPECT_TRUE(listed.first().endsWith(QStringLiteral("M\u00E4rsche.S917.RGT (Genos 2)"))) << qPrintable(listed.first());
    EXPECT_TRUE(listed.at(1).startsWith(QStringLiteral("   -Error bank size read: "))) << qPrintable(listed.at(1));

    messages.answerNext(true);  // repair?
    messages.answerNext(false); // no default bank: choose one?
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(resultList(), &leave);

    EXPECT_EQ(messages.pendingAnswers(), 0);
    EXPECT_EQ(readFileBytes(oldiesBank()), genos2Bank(kQuotes));
    const QList<QPair<QByteArray, QByteArray>> rows = memoryRows();
    EXPECT_TRUE(rows.contains(QPair<QByteArray, QByteArray>("2", kQuotes))) << rows.size();
}

// A bank copied into a category folder after the last Create Database, and
// cut short on the way: the check reaches it although the song table does not
// list it, lists it, and its bar ends full.
// Names a Genos 2 cut after plain ASCII, inside "€", an emoji and an "Ä": the
// check names the broken ends, the repair drops them (and writes no
// Windows-1252 reading of them), the note names the bank it rewrote, and the
// build that follows lists the names as the keyboard shows them.
TEST_F(OldiesWiring, NamesCutAfterAsciiLoseTheirBrokenEndAndTheRepairedBankIsNamed)
{
    const auto bankNamed = [](const QList<QByteArray>& names) {
        BankBuilder b = BankBuilder(0, 0xB9).withTagBlock("Rock");
        b.memory({bankNameItem("Intro"), bankTextItem(5, "I:/Oldies/Intro & Count-in.mid")});
        for (const QByteArray& name : names)
            b.memory(bankNameItem(name));
        for (qsizetype m = names.size() + 2; m <= 10; ++m)
            b.memory(bankNameItem("Strophe " + QByteArray::number(m)));
        return b.build();
    };
    writeFileBytes(oldiesBank(), bankNamed({"Preis 10 \xE2\x82", "Keys \xF0\x9F\x8E", "Schone Grusse \xC3"}));
    checkBanks();
    ASSERT_TRUE(resultList()->isVisibleTo(&main()));
    QStringList listed;
    for (int i = 0; i < resultList()->count(); ++i)
        listed << resultList()->item(i)->text();
    ASSERT_EQ(listed.size(), 4) << qPrintable(listed.join('\n'));
    for (const char* dropped : {"E2 82", "F0 9F 8E", "C3"})
        EXPECT_TRUE(listed.join('\n').contains(QLatin1String(dropped))) << qPrintable(listed.join('\n'));
    EXPECT_FALSE(listed.join('\n').contains(QString::fromUtf8("\xC3\xA2\xE2\x80\x9A"))) << "no \"â‚\"";

    messages.answerNext(true);  // repair?
    messages.answerNext(false); // no default bank: choose one?
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(resultList(), &leave);

    EXPECT_EQ(messages.pendingAnswers(), 0);
    EXPECT_EQ(readFileBytes(oldiesBank()), bankNamed({"Preis 10 ", "Keys ", "Schone Grusse "}));
    const QString repaired = context.text(QStringLiteral("2489")).section(QLatin1String("%%%"), 0, 0);
    EXPECT_TRUE(messages.anyTextContains(repaired + QStringLiteral("1"))) << qPrintable(messages.texts().join('\n'));
    EXPECT_TRUE(messages.anyTextContains(QDir::toNativeSeparators(oldiesBank())));
    const QList<QPair<QByteArray, QByteArray>> rows = memoryRows();
    for (const auto& [mem, name] : {std::pair<QByteArray, QByteArray>{"2", "Preis 10"}, {"3", "Keys"}, {"4", "Schone Grusse"}})
        EXPECT_TRUE(rows.contains(QPair<QByteArray, QByteArray>(mem, name))) << name.constData();
}

TEST_F(OldiesWiring, ACutBankThatTheTableDoesNotListIsCheckedAndTheBarEndsFull)
{
    const QString cut = bankFolder + QStringLiteral("Oldies/Cut & Dried.S917.RGT");
    writeFileBytes(cut, brenkolt::test::rgstGenosBank().left(700));
    QList<QPair<int, int>> values; // value, maximum
    for (QProgressBar* bar : main().findChildren<QProgressBar*>(QStringLiteral("ProgressBar1")))
        QObject::connect(bar, &QProgressBar::valueChanged, [&values, bar](int v) { values.append({v, bar->maximum()}); });
    checkBanks();

    EXPECT_FALSE(messages.anyTextContains(context.text(QStringLiteral("2218"))));
    ASSERT_TRUE(resultList()->isVisibleTo(&main()));
    EXPECT_TRUE(resultList()->item(0)->text().endsWith(QStringLiteral("Cut & Dried.S917.RGT (Genos 1)")))
        << qPrintable(resultList()->item(0)->text());
    EXPECT_TRUE(QString::fromUtf8(readFileBytes(home.path() + QStringLiteral("Usb1/DB/BankCheck.log")))
                    .contains(QStringLiteral("Cut & Dried.S917.RGT")));
    ASSERT_FALSE(values.isEmpty());
    EXPECT_EQ(values.last().first, values.last().second);
}

// Create Database finds beside the bank a song of the user's named like an FNR
// link, with no number in it, and an FNR file whose bank is gone: the song
// stays as it is, the FNR file goes back into the pool under its number, and
// the log and the end note name it.
TEST_F(OldiesWiring, CreateDatabaseKeepsTheUsersMidiFileAndPutsAnUnlinkedFnrFileIntoThePool)
{
    // The bank "Seite" links song A "Seite@2.S835.mid" in its memory 2.
    writeFileBytes(bankFolder + QStringLiteral("Oldies/Seite.RGT"), genos2Bank("Seite 2"));
    const QString song = bankFolder + QStringLiteral("Oldies/Seite@2.S835.mid");
    writeFileBytes(song, tinyMidiFile(true));
    const QString orphan = bankFolder + QStringLiteral("Oldies/Gone & Forgotten@1.S835.mid");
    writeFileBytes(orphan, bank::FnrMidiBytes(57, context.settings.setup.fnrChannel));

    messages.answerNext(true);  // build the database?
    messages.answerNext(false); // no default bank: choose one?
    messages.answerNext(false); // check the playlists?
    main().findChild<QAction*>(QStringLiteral("MenuItem5"))->trigger();

    EXPECT_EQ(messages.pendingAnswers(), 0) << qPrintable(messages.texts().join('\n'));
    EXPECT_EQ(readFileBytes(song), tinyMidiFile(true));
    EXPECT_FALSE(QFileInfo::exists(orphan));
    const QString pool = context.programDir + QStringLiteral("MidiPagePool/57.S835.mid");
    EXPECT_EQ(readFileBytes(pool), bank::FnrMidiBytes(57, context.settings.setup.fnrChannel));
    const QString log = QString::fromUtf8(readFileBytes(home.path() + QStringLiteral("Usb1/DB/CreateDbLog.txt")));
    EXPECT_TRUE(log.contains(QStringLiteral("\\Oldies\\Gone & Forgotten@1.S835.mid"))) << qPrintable(log);
    EXPECT_FALSE(log.contains(QStringLiteral("Seite@2"))) << qPrintable(log);
    // The end note names the file and where it went.
    EXPECT_TRUE(messages.anyTextContains(QStringLiteral("\\Oldies\\Gone & Forgotten@1.S835.mid")))
        << qPrintable(messages.texts().join(QLatin1Char('\n')));
    EXPECT_TRUE(messages.anyTextContains(QDir::toNativeSeparators(context.programDir + QStringLiteral("MidiPagePool"))));
    // The pool's number stays in use.
    EXPECT_GE(context.settings.FnrCounter, 57);
}

// Create Database's questions and notes come up over a main window whose
// every button is off, "KeyOn", "Info", "?" and "German" among them, so that
// nothing starts beside the build; the completed build ends that lock before
// the program's Exit starts it again, and a restart that does not come leaves
// the buttons usable.
TEST_F(OldiesWiring, CreateDatabaseKeepsEveryMainWindowButtonOffUnderItsNotesUntilItsEnd)
{
    // An FNR file whose bank is gone gives the build's end note.
    writeFileBytes(bankFolder + QStringLiteral("Oldies/Gone@1.S835.mid"),
                   bank::FnrMidiBytes(57, context.settings.setup.fnrChannel));
    const auto buttonsOn = [this] { return buttonsOnIn(main()); };
    QStringList onUnderTheBuild;
    QStringList asked;
    messages.whileOpen = [&](const ScriptedMessages::Record& r) {
        asked << r.routine;
        if (asked.size() == 1)
            return; // "build the database?" is asked before the build takes the window
        const QStringList on = buttonsOn();
        if (!on.isEmpty())
            onUnderTheBuild << r.text.left(50) + QStringLiteral(": ") + on.join(QStringLiteral(", "));
    };
    QStringList onAtTheRestart;
    atRestart = [&] { onAtTheRestart = buttonsOn(); };
    messages.answerNext(true);  // build the database?
    messages.answerNext(false); // no default bank: choose one?
    messages.answerNext(false); // check the playlists?
    main().show();
    main().findChild<QAction*>(QStringLiteral("MenuItem5"))->trigger();

    EXPECT_EQ(messages.pendingAnswers(), 0) << qPrintable(messages.texts().join('\n'));
    // The questions and the end note of the build came up under its lock.
    EXPECT_GE(asked.size(), 4) << qPrintable(asked.join('|'));
    EXPECT_TRUE(onUnderTheBuild.isEmpty())
        << "on under a note of the build:\n" << qPrintable(onUnderTheBuild.join('\n'));
    EXPECT_TRUE(terminated);
    for (const QStringList& on : {onAtTheRestart, buttonsOn()}) {
        for (const char* name : {"Button11", "Button20", "ToggleBox3", "Button10"}) // KeyOn, ?, German, Music Finder
            EXPECT_TRUE(on.join('|').contains(QLatin1String(name))) << name << ": " << qPrintable(on.join('|'));
    }
}

} // namespace
} // namespace brenkolt::test
