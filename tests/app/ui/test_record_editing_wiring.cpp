// Renaming a bank through the name edit and linking a songbook page through
// the navigator, over the program's real windows and song tables.

#include "foundation/ui/db_navigator.h"
#include "app/ui/main_record_editing.h"
#include "app/ui/text_prompt.h"
#include "foundation/last_config.h"
#include "perform/time_signature_choice.h"
#include "perform/viewer_command_line.h"
#include "platform/dbf/table.h"
#include "songdb/fnr_column_actions.h"
#include "songdb/navigator_actions.h"
#include "songdb/song_tables.h"
#include "tests/app/ui/program_wiring_fixture.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <deque>

namespace brenkolt::test {
namespace {

class ScriptedPrompt final : public app::ui::TextPrompt {
public:
    std::optional<QString> askText(QWidget*, const QString& caption, const QString& prompt, const QString&) override
    {
        asked << caption;
        prompts << prompt;
        if (answers.empty())
            return std::nullopt;
        const QString a = answers.front();
        answers.pop_front();
        return a;
    }
    std::deque<QString> answers;
    QStringList asked;
    QStringList prompts;
};

class CountingFnr final : public songdb::FnrColumnActions {
public:
    void DeleteOnFnrColumn() override { ++deletes; }
    void EditOnFnrColumn() override { ++edits; }
    int deletes = 0;
    int edits = 0;
};

class RecordEditingWiring : public ProgramWiring {
protected:
    void SetUp() override
    {
        writeConfigurationWithSongs(1);
        foundation::writeLastConfig(home.path(), 1);
        bankFolder = home.path() + QStringLiteral("Usb1/Bank/");
        textPrompt = &prompt;
        startProgram();
        openSongTable();
        context.settings.setup.pdfFolder = home.path() + QStringLiteral("PDF");
        QDir().mkpath(context.settings.setup.pdfFolder);
    }

    // Selects the cell of the bank's row as a click would and presses a navigator button.
    void press(const QByteArray& bank, int column, foundation::ui::DbNavigator::Button button)
    {
        platform::dbf::Table& regs = *session->songDatabase().Dbf1();
        ASSERT_TRUE(regs.Locate("BANK", bank));
        const int row = regs.rowOf(regs.RecNo());
        main().songGrid()->setCurrentIndex(main().songGrid()->model()->index(row, column));
        main().dbNavigator1()->button(button)->click();
    }
    QLineEdit* edit3() { return main().edit3(); }
    QPushButton* post() { return main().bitBtn17(); }
    QPushButton* cancel() { return main().button13(); }

    QString bankFolder;
    ScriptedPrompt prompt;
};

TEST_F(RecordEditingWiring, EditOnTheBankColumnOpensTheNameEditAndPostRenamesTheBank)
{
    home.write(QStringLiteral("YMS/Bank/Abba.YMS"), "1 F0 F7\r\n");
    press("Abba.S917.RGT", songdb::colBank, foundation::ui::DbNavigator::nbEdit);
    ASSERT_FALSE(edit3()->isHidden());
    EXPECT_EQ(edit3()->text(), QStringLiteral("Abba"));
    EXPECT_FALSE(post()->isHidden());
    EXPECT_TRUE(main().dbNavigator1()->isHidden());
    EXPECT_FALSE(main().dbGrid1()->isEnabled());

    edit3()->setText(QStringLiteral("Tune"));
    main().comboBox3()->setCurrentIndex(main().comboBox3()->findText(QStringLiteral("3/4")));
    post()->click();

    EXPECT_TRUE(QFile::exists(bankFolder + QStringLiteral("Pop/Tune+3.S917.RGT")));
    EXPECT_FALSE(QFile::exists(bankFolder + QStringLiteral("Pop/Abba.S917.RGT")));
    EXPECT_TRUE(QFile::exists(home.path() + QStringLiteral("YMS/Bank/Tune.YMS")));
    EXPECT_TRUE(edit3()->isHidden());
    EXPECT_TRUE(post()->isHidden());
    EXPECT_FALSE(main().dbNavigator1()->isHidden());
    EXPECT_TRUE(main().dbGrid1()->isEnabled());
    EXPECT_EQ(main().comboBox3()->currentText(), QStringLiteral("Auto"));
    EXPECT_EQ(main().edit1()->text(), QStringLiteral("*"));
    platform::dbf::Table& regs = *session->songDatabase().Dbf1();
    ASSERT_TRUE(regs.Locate("BANK", "Tune+3.S917.RGT"));
    EXPECT_TRUE(session->songDatabase().GetBankFilePath(false).endsWith(QStringLiteral("Pop/Tune+3.S917.RGT")));
}

// The navigator's Insert asks for the number of new banks in words, not by
// the key of its text.
TEST_F(RecordEditingWiring, InsertAsksForTheNumberOfBanksInWords)
{
    context.texts.load(QStringLiteral("EN"));
    messages.setTexts(&context.texts);
    press("Abba.S917.RGT", songdb::colBank, foundation::ui::DbNavigator::nbInsert);
    ASSERT_EQ(prompt.prompts.size(), 1) << prompt.asked.join('|').toStdString();
    EXPECT_EQ(prompt.prompts.front().trimmed(), context.text(QStringLiteral("2441!")).trimmed());
    EXPECT_FALSE(prompt.prompts.front().contains(QStringLiteral("2441")));
}

TEST_F(RecordEditingWiring, EveryItemOfTheTimeSignatureChoiceIsTheSignatureItsCodeNames)
{
    // The name edit writes an item's marker and performing reads the item's
    // code: both must mean the same signature.
    QComboBox& box = *main().comboBox3();
    ASSERT_EQ(box.count(), 11);
    for (int item = 2; item < box.count(); ++item) {
        const QString text = box.itemText(item);
        EXPECT_EQ(QString::number(perform::TimeSignatureCodeOfIndex(item)), text.left(text.indexOf(u'/'))) << item;
    }
}

TEST_F(RecordEditingWiring, CancelClosesTheEditAndRenamesNothing)
{
    press("Queen.S917.RGT", songdb::colBank, foundation::ui::DbNavigator::nbEdit);
    ASSERT_FALSE(edit3()->isHidden());
    edit3()->setText(QStringLiteral("King"));
    main().button13()->click();
    EXPECT_TRUE(edit3()->isHidden());
    EXPECT_FALSE(main().dbNavigator1()->isHidden());
    EXPECT_TRUE(main().dbGrid1()->isEnabled());
    EXPECT_TRUE(QFile::exists(bankFolder + QStringLiteral("Rock/Queen.S917.RGT")));
}

TEST_F(RecordEditingWiring, APageOfASongbookIsLinkedThroughABookFileTheViewerReads)
{
    const QString book = home.path() + QStringLiteral("Scores/Song Book.pdf");
    home.write(QStringLiteral("Scores/Song Book.pdf"), "%PDF");
    dialogs.answers = {book};
    prompt.answers = {QStringLiteral("12")};
    press("Beatles.S917.RGT", songdb::colPDF, foundation::ui::DbNavigator::nbEdit);

    EXPECT_EQ(dialogs.asked, QStringList{QStringLiteral("open")});
    EXPECT_EQ(prompt.asked, QStringList{QStringLiteral("Question >> Song Book.pdf")});
    QFile f(context.settings.setup.pdfFolder + QStringLiteral("/Beatles.bok"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray line = f.readAll();
    EXPECT_EQ(line, " -page 12 " + book.toUtf8() + "\r\n");
    const perform::BookLine read = perform::splitBookLine(QString::fromUtf8(line).trimmed());
    EXPECT_EQ(read.pdfPath, book);
    EXPECT_EQ(read.options.trimmed(), QStringLiteral("-page 12"));
    platform::dbf::Table& regs = *session->songDatabase().Dbf1();
    ASSERT_TRUE(regs.Locate("BANK", "Beatles.S917.RGT"));
    EXPECT_EQ(regs.value("PDF"), "Beatles.bok");
}

TEST_F(RecordEditingWiring, DeletingABankMovesItAwayAndTheGridShowsTheRest)
{
    ASSERT_EQ(gridRows(), 3);
    messages.answerNext(true);
    press("Beatles.S917.RGT", songdb::colBank, foundation::ui::DbNavigator::nbDelete);
    EXPECT_EQ(messages.pendingAnswers(), 0);
    EXPECT_TRUE(QFile::exists(bankFolder + QStringLiteral("DELETED/#Pop#Beatles.S917.RGT")));
    EXPECT_FALSE(QFile::exists(bankFolder + QStringLiteral("Pop/Beatles.S917.RGT")));
    EXPECT_EQ(gridRows(), 2);
    platform::dbf::Table& regs = *session->songDatabase().Dbf1();
    EXPECT_FALSE(regs.Locate("BANK", "Beatles.S917.RGT"));
    ASSERT_TRUE(regs.Locate("BANK", "Queen.S917.RGT"));
    EXPECT_TRUE(session->songDatabase().GetBankFilePath(false).endsWith(QStringLiteral("Rock/Queen.S917.RGT")));
}

TEST_F(RecordEditingWiring, TheFnrColumnGoesToTheActionsTheProgramHandsOver)
{
    CountingFnr fnr;
    main().songList().recordEditing().navigatorActions().setFnrColumnActions(&fnr);
    press("Abba.S917.RGT", songdb::colFNR, foundation::ui::DbNavigator::nbDelete);
    press("Abba.S917.RGT", songdb::colFNR, foundation::ui::DbNavigator::nbEdit);
    EXPECT_EQ(fnr.deletes, 1);
    EXPECT_EQ(fnr.edits, 1);
}

} // namespace
} // namespace brenkolt::test
