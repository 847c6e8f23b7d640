// "Import a bank file" and "Check Bank File" of the main menu, with the
// result list and its repair run, over the program's real objects.

#include "foundation/last_config.h"
#include "bank/bank_analyzer.h"
#include "bank/bank_format.h"
#include "platform/dbf/table.h"
#include "playlist/ui/tform4.h"
#include "songdb/song_database.h"
#include "tests/app/ui/program_wiring_fixture.h"
#include "tests/support/bank_builder.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QHeaderView>
#include <QProgressBar>
#include <QTableView>

#include <gtest/gtest.h>

namespace brenkolt::test {
namespace {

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
    QByteArray bad = goodBank("Queen");
    bank::writeFileLengthField(bad, 7);
    writeFileBytes(bankFolder + QStringLiteral("Rock/Queen.S917.RGT"), bad);
    messages.answerNext(true);
    messages.answerNext(false);
    menuItem("MenuItem12")->trigger();
    messages.answerNext(false);
    main().ListBox4MouseLeave();
    EXPECT_FALSE(resultList()->isVisibleTo(&main()));
    EXPECT_EQ(readFileBytes(bankFolder + QStringLiteral("Rock/Queen.S917.RGT")), bad);
    // Leaving the hidden list asks nothing.
    main().ListBox4MouseLeave();
    EXPECT_EQ(messages.pendingAnswers(), 0);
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

} // namespace
} // namespace brenkolt::test
