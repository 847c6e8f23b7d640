// "Rename directory", "Delete directory" and "Delete entry" of "Change
// directory entries" opened from the menu: the links of the sub-folder's
// banks in the song table follow, the main window is given back afterwards,
// and refusals and a No leave the banks as they are.

#include "batch/ui/tform10.h"
#include "foundation/last_config.h"
#include "platform/dbf/table.h"
#include "songdb/ui/link_list_handlers.h"
#include "tests/app/ui/program_wiring_fixture.h"
#include "tests/support/bank_builder.h"
#include "tests/support/control_of.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMetaObject>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace brenkolt::test {
namespace {

class ChangeDirectoryActions : public ProgramWiring {
protected:
    void SetUp() override
    {
        writeConfigurationWithSongs(1);
        foundation::writeLastConfig(home.path(), 1);
        startProgram();
        openSongTable();
        main().show();
        context.texts.load(QStringLiteral("EN"));
        messages.setTexts(&context.texts);
        for (const char* bank : kBanks)
            writeFileBytes(bankFile(bank), songBank(bank, "I:/SONGS/"));
        main().MenuItem11Click();
        ASSERT_TRUE(window().isVisible());
        messages.clear();
    }

    static constexpr const char* kBanks[] = {"Pop/Abba.S917.RGT", "Pop/Beatles.S917.RGT", "Rock/Queen.S917.RGT"};

    QString bankFile(const char* bank) const
    {
        return context.settings.setup.bankFolder + QLatin1Char('/') + QLatin1String(bank);
    }

    // One MIDI song link and one text link, each under folder.
    static QByteArray songBank(const QByteArray& name, const QByteArray& folder, bool withSong = true)
    {
        QList<QByteArray> second{bankNameItem("Two"), bankTextItem(57, folder + "Words.txt")};
        QList<QByteArray> first{bankNameItem(name.left(4))};
        if (withSong)
            first << bankTextItem(100, folder + "A.MID");
        return BankBuilder::genos().memory(first).memory(second).build();
    }

    batch::ui::TForm10& window() { return *windows->Form10; }
    QLineEdit& edit(const char* name) { return *controlOf<QLineEdit>(window(), name); }
    QCheckBox& box(const char* name) { return *controlOf<QCheckBox>(window(), name); }

    void expectMainWindowGivenBack()
    {
        EXPECT_TRUE(main().ActiveFunctionName.isEmpty());
        EXPECT_FALSE(main().linkLists().PathChangeRunning);
        auto* grid = main().findChild<QTableView*>(QStringLiteral("DBGrid1"));
        EXPECT_TRUE(grid->isEnabled());
        EXPECT_FALSE(grid->isHidden());
        EXPECT_TRUE(main().findChild<QPushButton*>(QStringLiteral("BitBtn1"))->isEnabled());
        for (const char* button : {"Button1", "Button2", "Button3"})
            EXPECT_TRUE(controlOf<QPushButton>(window(), button)->isEnabled()) << button;
    }

    int banksHolding(const QByteArray& link)
    {
        int count = 0;
        for (const char* bank : kBanks)
            count += readFileBytes(bankFile(bank)).contains(link);
        return count;
    }

    int rewrittenBanks(const QByteArray& folder)
    {
        int count = 0;
        for (const char* bank : kBanks)
            count += readFileBytes(bankFile(bank)) == songBank(bank, folder);
        return count;
    }
};

TEST_F(ChangeDirectoryActions, RenameAsksAndMovesTheTickedLinksOfTheBanks)
{
    edit("Edit1").setText(QStringLiteral("I:/SONGS/"));
    edit("Edit2").setText(QStringLiteral("J:\\MUSIC\\"));
    box("CheckBox1").setChecked(true);

    messages.answerNext(false);
    window().Button1Click();
    ASSERT_EQ(messages.records().size(), 1u);
    EXPECT_EQ(messages.records()[0].routine, QStringLiteral("AskYesNo"));
    EXPECT_TRUE(messages.records()[0].text.contains(QStringLiteral("Midi from \"I:/SONGS/\" to \"J:/MUSIC/\"")))
        << messages.records()[0].text.toStdString();
    EXPECT_EQ(rewrittenBanks("I:/SONGS/"), 3) << "No changes nothing";

    messages.clear();
    messages.answerNext(true);
    window().Button1Click();
    EXPECT_EQ(window().NewLinkDir, QStringLiteral("J:/MUSIC/"));
    // Only the MIDI links moved, in every bank.
    const QByteArray abba = readFileBytes(bankFile(kBanks[0]));
    EXPECT_EQ(abba,
              BankBuilder::genos()
                  .memory({bankNameItem("Pop/"), bankTextItem(100, "J:/MUSIC/A.MID")})
                  .memory({bankNameItem("Two"), bankTextItem(57, "I:/SONGS/Words.txt")})
                  .build());
    EXPECT_EQ(banksHolding("J:/MUSIC/A.MID"), 3);
    expectMainWindowGivenBack();
}

TEST_F(ChangeDirectoryActions, OneLinkModeHandsTheDirectoryToTheMainWindow)
{
    window().BitBtn1Click();
    auto& path = *main().findChild<QRadioButton*>(QStringLiteral("RadioButton3"));
    auto& play = *main().findChild<QRadioButton*>(QStringLiteral("RadioButton1"));
    auto& remove = *main().findChild<QRadioButton*>(QStringLiteral("RadioButton2"));
    path.click();
    ASSERT_TRUE(window().isVisible());
    main().ActiveFunctionName = QStringLiteral("Change path entries");
    remove.setEnabled(false);
    edit("Edit2").setText(QStringLiteral("J:/A/Rather/Long/Folder/Name/"));
    window().Button1Click();
    EXPECT_EQ(path.text(), QStringLiteral("Path ren"));
    EXPECT_EQ(main().findChild<QLabel*>(QStringLiteral("Label22"))->text(),
              QStringLiteral("..Rather/Long/Folder/Name/"));
    EXPECT_FALSE(play.isChecked());
    EXPECT_TRUE(remove.isEnabled()) << "the links, not the voices, show";
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty());
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(rewrittenBanks("I:/SONGS/"), 3) << "nothing is rewritten here";

    path.click();
    main().ActiveFunctionName = QStringLiteral("Change path entries");
    window().Button5Click();
    EXPECT_EQ(path.text(), QStringLiteral("Path del"));
    EXPECT_TRUE(path.isChecked());
    EXPECT_TRUE(main().linkLists().LinkFileName.isEmpty());
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty());
    EXPECT_FALSE(window().isVisible());
}

TEST_F(ChangeDirectoryActions, RefusalsAndNoLeaveTheBanksAndTheMainWindow)
{
    // No link type ticked: the alert lies over the main window.
    edit("Edit1").setText(QStringLiteral("I:/SONGS/"));
    edit("Edit2").setText(QStringLiteral("J:/MUSIC/"));
    window().Button1Click();
    ASSERT_EQ(messages.records().size(), 1u);
    EXPECT_EQ(messages.records()[0].routine, QStringLiteral("ShowAlert"));
    EXPECT_EQ(messages.records()[0].owner, &main());
    EXPECT_EQ(messages.records()[0].text.trimmed(), context.text(QStringLiteral("13205")).trimmed());

    // "Delete directory" with an empty old directory: over this window.
    box("CheckBox1").setChecked(true);
    edit("Edit1").clear();
    messages.clear();
    window().Button5Click();
    ASSERT_EQ(messages.records().size(), 1u);
    EXPECT_EQ(messages.records()[0].owner, &window());
    EXPECT_EQ(messages.records()[0].text.trimmed(), context.text(QStringLiteral("13207")).trimmed());

    // "Delete entry" answered No.
    edit("Edit1").setText(QStringLiteral("I:/SONGS/"));
    messages.clear();
    messages.answerNext(false);
    window().Button6Click();
    ASSERT_EQ(messages.records().size(), 1u);
    EXPECT_EQ(messages.records()[0].routine, QStringLiteral("AskYesNo"));
    EXPECT_EQ(rewrittenBanks("I:/SONGS/"), 3);
    EXPECT_FALSE(main().ActiveFunctionName.isEmpty()) << "refusals and a No keep the busy name";
    EXPECT_TRUE(window().isVisible());
}

TEST_F(ChangeDirectoryActions, DeleteDirectoryAndDeleteEntryOnTheSameBanks)
{
    edit("Edit1").setText(QStringLiteral("I:/SONGS/"));
    box("CheckBox5").setChecked(true); // "Text"
    messages.answerNext(true);
    window().Button5Click();
    EXPECT_TRUE(window().NewLinkDir.isEmpty());
    EXPECT_EQ(readFileBytes(bankFile(kBanks[0])),
              BankBuilder::genos()
                  .memory({bankNameItem("Pop/"), bankTextItem(100, "I:/SONGS/A.MID")})
                  .memory({bankNameItem("Two"), bankTextItem(57, "I:/Words.txt")})
                  .build());
    expectMainWindowGivenBack();

    // "Delete entry" hands "***" over: the MIDI links go.
    box("CheckBox5").setChecked(false);
    box("CheckBox1").setChecked(true);
    main().ActiveFunctionName = QStringLiteral("Change path entries");
    messages.clear();
    messages.answerNext(true);
    window().Button6Click();
    EXPECT_EQ(window().NewLinkDir, QStringLiteral("***"));
    ASSERT_FALSE(messages.records().empty());
    EXPECT_TRUE(messages.records()[0].text.contains(QStringLiteral("Midi under \"I:/SONGS/\"")))
        << messages.records()[0].text.toStdString();
    EXPECT_EQ(readFileBytes(bankFile(kBanks[0])),
              BankBuilder::genos()
                  .memory({bankNameItem("Pop/")})
                  .memory({bankNameItem("Two"), bankTextItem(57, "I:/Words.txt")})
                  .build());
    expectMainWindowGivenBack();
}

TEST_F(ChangeDirectoryActions, ExitDuringTheRunStopsAfterTheBankInHand)
{
    edit("Edit1").setText(QStringLiteral("I:/SONGS/"));
    edit("Edit2").setText(QStringLiteral("J:/MUSIC/"));
    box("CheckBox1").setChecked(true);
    // The window's Exit is clicked while the first bank is rewritten.
    QMetaObject::invokeMethod(&window(), [this] { window().BitBtn1Click(); }, Qt::QueuedConnection);
    messages.answerNext(true);
    window().Button1Click();
    EXPECT_EQ(banksHolding("J:/MUSIC/A.MID"), 1);
    EXPECT_FALSE(window().isVisible());
    expectMainWindowGivenBack();
}

} // namespace
} // namespace brenkolt::test
