// Renaming a bank through the name edit and linking a songbook page through
// the navigator, over the program's real windows and song tables; a rename
// made while the file-name cleaner's earlier renames still wait for a
// playlist reaches that playlist after them, or not at all.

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
#include "sync/ui/tform14.h"
#include "tests/app/ui/program_wiring_fixture.h"
#include "tests/support/bank_builder.h"
#include "tests/support/control_of.h"
#include "tests/support/unwritable_file.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <deque>

namespace brenkolt::test {
namespace {

// Stands in for the text question: answers are handed out in the order they were queued, and the
// questions are kept for the test to look at. A test must queue its answers before the click that
// leads to the question, because the call does not wait.
class ScriptedPrompt final : public app::ui::TextPrompt {
public:
    std::optional<QString> askText(QWidget*, const QString& caption, const QString& prompt, const QString&) override
    {
        // The question is recorded before the queue is looked at, so one without a scripted answer
        // still leaves its trace.
        asked << caption;
        prompts << prompt;
        // An empty queue means no answer was given, which is different from an answer of empty
        // text.
        if (answers.empty())
            return std::nullopt;
        const QString a = answers.front();
        answers.pop_front();
        return a;
    }
    std::deque<QString> answers;
    // Captions and prompts grow together: the same index in both lists belongs to the same
    // question.
    QStringList asked;
    QStringList prompts;
};

// Takes the place of the real column actions and merely counts, so a test can tell which action
// was reached and how often.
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
        // Ends with a slash, so the tests append "Pop/..." directly.
        bankFolder = home.path() + QStringLiteral("Usb1/Bank/");
        // The scripted prompt is put in place before the program starts.
        textPrompt = &prompt;
        startProgram();
        openSongTable();
        // The folder is set and created after the start; the songbook test expects its book file
        // in it.
        context.settings.setup.pdfFolder = home.path() + QStringLiteral("PDF");
        QDir().mkpath(context.settings.setup.pdfFolder);
    }

    // Selects the cell of the bank's row as a click would and presses a navigator button.
    void press(const QByteArray& bank, int column, foundation::ui::DbNavigator::Button button)
    {
        platform::dbf::Table& regs = *session->songDatabase().Dbf1();
        // A failed assertion leaves just this helper and not the test that called it: nothing is
        // clicked, and the test goes on to its own checks.
        ASSERT_TRUE(regs.Locate("BANK", bank));
        // Locate() has put the table on the bank's record; the record's number is then turned into
        // the row the grid shows it in.
        const int row = regs.rowOf(regs.RecNo());
        // The column matters as much as the row: the same navigator button does different things
        // on the bank, PDF and FNR columns.
        main().songGrid()->setCurrentIndex(main().songGrid()->model()->index(row, column));
        // click() runs the connected handlers before it returns, so the outcome can be checked
        // right after press().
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
    // A companion file with the bank's base name, there to show that the rename takes it along.
    home.write(QStringLiteral("YMS/Bank/Abba.YMS"), "1 F0 F7\r\n");
    press("Abba.S917.RGT", songdb::colBank, foundation::ui::DbNavigator::nbEdit);
    ASSERT_FALSE(edit3()->isHidden());
    // The edit offers the name without the ".S917.RGT" ending.
    EXPECT_EQ(edit3()->text(), QStringLiteral("Abba"));
    EXPECT_FALSE(post()->isHidden());
    // While the edit is open the navigator is hidden and the grid disabled, so no other record can
    // be picked halfway through; both are checked to be back after Post.
    EXPECT_TRUE(main().dbNavigator1()->isHidden());
    EXPECT_FALSE(main().dbGrid1()->isEnabled());

    edit3()->setText(QStringLiteral("Tune"));
    // The chosen signature becomes part of the file name: "Tune" with "3/4" is saved as
    // "Tune+3.S917.RGT", while the companion file becomes plain "Tune.YMS".
    main().comboBox3()->setCurrentIndex(main().comboBox3()->findText(QStringLiteral("3/4")));
    post()->click();

    EXPECT_TRUE(QFile::exists(bankFolder + QStringLiteral("Pop/Tune+3.S917.RGT")));
    EXPECT_FALSE(QFile::exists(bankFolder + QStringLiteral("Pop/Abba.S917.RGT")));
    EXPECT_TRUE(QFile::exists(home.path() + QStringLiteral("YMS/Bank/Tune.YMS")));
    EXPECT_TRUE(edit3()->isHidden());
    EXPECT_TRUE(post()->isHidden());
    EXPECT_FALSE(main().dbNavigator1()->isHidden());
    EXPECT_TRUE(main().dbGrid1()->isEnabled());
    // The choice goes back to "Auto", so the next rename does not inherit the marker of this one.
    EXPECT_EQ(main().comboBox3()->currentText(), QStringLiteral("Auto"));
    EXPECT_EQ(main().edit1()->text(), QStringLiteral("*"));
    platform::dbf::Table& regs = *session->songDatabase().Dbf1();
    // GetBankFilePath() is given no bank name, so the table is put on the renamed record before
    // the path is asked for.
    ASSERT_TRUE(regs.Locate("BANK", "Tune+3.S917.RGT"));
    EXPECT_TRUE(session->songDatabase().GetBankFilePath(false).endsWith(QStringLiteral("Pop/Tune+3.S917.RGT")));
}

// The navigator's Insert asks for the number of new banks in words, not by
// the key of its text.
TEST_F(RecordEditingWiring, InsertAsksForTheNumberOfBanksInWords)
{
    context.texts.load(QStringLiteral("EN"));
    messages.setTexts(&context.texts);
    // No answer is queued: the question goes unanswered, and its wording is what the test is
    // after.
    press("Abba.S917.RGT", songdb::colBank, foundation::ui::DbNavigator::nbInsert);
    ASSERT_EQ(prompt.prompts.size(), 1) << prompt.asked.join('|').toStdString();
    EXPECT_EQ(prompt.prompts.front().trimmed(), context.text(QStringLiteral("2441!")).trimmed());
    // Needed beside the comparison above: if the text lookup itself returned the key, both sides
    // would be equal and that check would still pass.
    EXPECT_FALSE(prompt.prompts.front().contains(QStringLiteral("2441")));
}

TEST_F(RecordEditingWiring, EveryItemOfTheTimeSignatureChoiceIsTheSignatureItsCodeNames)
{
    // The name edit writes an item's marker and performing reads the item's
    // code: both must mean the same signature.
    QComboBox& box = *main().comboBox3();
    ASSERT_EQ(box.count(), 11);
    // The first two items are left out; the comparison starts with the third.
    for (int item = 2; item < box.count(); ++item) {
        const QString text = box.itemText(item);
        // For an item "3/4" the part before the slash is "3", and the code found for that item's
        // index must print as the same "3".
        EXPECT_EQ(QString::number(perform::TimeSignatureCodeOfIndex(item)), text.left(text.indexOf(u'/'))) << item;
    }
}

TEST_F(RecordEditingWiring, CancelClosesTheEditAndRenamesNothing)
{
    press("Queen.S917.RGT", songdb::colBank, foundation::ui::DbNavigator::nbEdit);
    ASSERT_FALSE(edit3()->isHidden());
    edit3()->setText(QStringLiteral("King"));
    // The typed name is still in the edit when Cancel is pressed, so this shows that it is
    // dropped.
    main().button13()->click();
    EXPECT_TRUE(edit3()->isHidden());
    EXPECT_FALSE(main().dbNavigator1()->isHidden());
    EXPECT_TRUE(main().dbGrid1()->isEnabled());
    EXPECT_TRUE(QFile::exists(bankFolder + QStringLiteral("Rock/Queen.S917.RGT")));
}

TEST_F(RecordEditingWiring, APageOfASongbookIsLinkedThroughABookFileTheViewerReads)
{
    // The space in the file name is on purpose: the path stands unquoted in the book file and must
    // still be read back whole.
    const QString book = home.path() + QStringLiteral("Scores/Song Book.pdf");
    home.write(QStringLiteral("Scores/Song Book.pdf"), "%PDF");
    // Both answers are queued first, since the file dialog and the page question come up one after
    // the other within press().
    dialogs.answers = {book};
    prompt.answers = {QStringLiteral("12")};
    press("Beatles.S917.RGT", songdb::colPDF, foundation::ui::DbNavigator::nbEdit);

    EXPECT_EQ(dialogs.asked, QStringList{QStringLiteral("open")});
    EXPECT_EQ(prompt.asked, QStringList{QStringLiteral("Question >> Song Book.pdf")});
    QFile f(context.settings.setup.pdfFolder + QStringLiteral("/Beatles.bok"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray line = f.readAll();
    // The whole line is compared byte for byte: a leading space, the page option, the full path in
    // UTF-8 and a Windows line end.
    EXPECT_EQ(line, " -page 12 " + book.toUtf8() + "\r\n");
    // The line is read back through splitBookLine(), so writer and reader are held to the same
    // format.
    const perform::BookLine read = perform::splitBookLine(QString::fromUtf8(line).trimmed());
    EXPECT_EQ(read.pdfPath, book);
    EXPECT_EQ(read.options.trimmed(), QStringLiteral("-page 12"));
    platform::dbf::Table& regs = *session->songDatabase().Dbf1();
    ASSERT_TRUE(regs.Locate("BANK", "Beatles.S917.RGT"));
    // The column holds the bare file name, taken from the bank and not from the songbook; the
    // folder comes from the settings.
    EXPECT_EQ(regs.value("PDF"), "Beatles.bok");
}

TEST_F(RecordEditingWiring, DeletingABankMovesItAwayAndTheGridShowsTheRest)
{
    ASSERT_EQ(gridRows(), 3);
    // The confirmation is queued before the click. That no answer is pending afterwards shows that
    // the question was really asked.
    messages.answerNext(true);
    press("Beatles.S917.RGT", songdb::colBank, foundation::ui::DbNavigator::nbDelete);
    EXPECT_EQ(messages.pendingAnswers(), 0);
    // The old folder is kept in the new name: "Pop/Beatles.S917.RGT" becomes
    // "#Pop#Beatles.S917.RGT".
    EXPECT_TRUE(QFile::exists(bankFolder + QStringLiteral("DELETED/#Pop#Beatles.S917.RGT")));
    EXPECT_FALSE(QFile::exists(bankFolder + QStringLiteral("Pop/Beatles.S917.RGT")));
    EXPECT_EQ(gridRows(), 2);
    platform::dbf::Table& regs = *session->songDatabase().Dbf1();
    EXPECT_FALSE(regs.Locate("BANK", "Beatles.S917.RGT"));
    // With a record gone, a remaining row must still lead to its own file.
    ASSERT_TRUE(regs.Locate("BANK", "Queen.S917.RGT"));
    EXPECT_TRUE(session->songDatabase().GetBankFilePath(false).endsWith(QStringLiteral("Rock/Queen.S917.RGT")));
}

TEST_F(RecordEditingWiring, TheFnrColumnGoesToTheActionsTheProgramHandsOver)
{
    CountingFnr fnr;
    main().songList().recordEditing().navigatorActions().setFnrColumnActions(&fnr);
    // Delete and Edit are pressed once each, so counts of one and one also rule out that a button
    // reaches the wrong action or runs it twice.
    press("Abba.S917.RGT", songdb::colFNR, foundation::ui::DbNavigator::nbDelete);
    press("Abba.S917.RGT", songdb::colFNR, foundation::ui::DbNavigator::nbEdit);
    EXPECT_EQ(fnr.deletes, 1);
    EXPECT_EQ(fnr.edits, 1);
}

// The cleaner renamed "Mamma Mia" to MammaMia while the playlist Gig could
// not be written: its journal waits for Gig, which still names Mamma Mia.
class WaitingCleanerRenames : public RecordEditingWiring {
protected:
    void SetUp() override
    {
        RecordEditingWiring::SetUp();
        context.texts.load(QStringLiteral("EN"));
        messages.setTexts(&context.texts);
        // Playlists name banks by this folder, while the files lie under the test's home:
        // "I:/Bank/Pop/Abba.S917.RGT" stands for "Usb1/Bank/Pop/Abba.S917.RGT" there.
        context.settings.WorkstationBankDir = QStringLiteral("I:\\Bank");
        context.settings.setup.docFolder = home.path() + QStringLiteral("Doc");
        QDir().mkpath(context.settings.setup.docFolder);
        // Real banks, as the rebuild of the song table reads them.
        for (const char* bank : {"Pop/Mamma Mia.S917.RGT", "Pop/Abba.S917.RGT", "Pop/Beatles.S917.RGT",
                                 "Rock/Queen.S917.RGT"})
            writeFileBytes(bankFolder + QLatin1String(bank), BankBuilder().memory({bankNameItem("Reg")}).build());
        // The first line names the bank the cleaner will rename. The second names another one and
        // must come through every test unchanged.
        home.write(QStringLiteral("Usb1/PlayList/Gig.tsv"), kHeader + "Mamma Mia\tI:/Bank/Pop/Mamma Mia.S917.RGT\t1\tOFF\n"
                                                               + "Yesterday\tI:/Bank/Pop/Beatles.S917.RGT\t1\tOFF\n");
        // Gig is made unwritable before the cleaner runs, as the waiting journal arises from that
        // failed write.
        gig = std::make_unique<UnwritableFile>(gigPath());
        // Without an unwritable file the waiting state cannot be set up, so the tests are skipped
        // instead of failing.
        if (gig->writable())
            GTEST_SKIP() << "no way to make a file unwritable here";

        // Rename List through the cleaner's window; Exit rebuilds the song table.
        main().MenuItem15Click();
        sync::ui::TForm14& cleaner = *windows->Form14;
        ASSERT_TRUE(cleaner.isVisible());
        controlOf<QPushButton>(cleaner, "Button6")->click();
        controlOf<QPushButton>(cleaner, "Button2")->click();
        // The options are ticked before Button3 is pressed, as the list checked next depends on
        // them.
        controlOf<QCheckBox>(cleaner, "CheckBox14")->setChecked(true);
        controlOf<QCheckBox>(cleaner, "CheckBox1")->setChecked(true);
        controlOf<QPushButton>(cleaner, "Button3")->click();
        auto* list = controlOf<QListWidget>(cleaner, "ListBox1");
        // Of the four banks "Mamma Mia" is the one that gets a new name; another entry would mean
        // a different rename than the tests assume.
        ASSERT_EQ(list->count(), 1);
        ASSERT_TRUE(list->item(0)->text().endsWith(QStringLiteral("/Pop/Mamma Mia.S917.RGT >> MammaMia.S917.RGT")))
            << list->item(0)->text().toStdString();
        messages.clear();
        messages.answerNext(false); // no default bank: choose one?
        controlOf<QPushButton>(cleaner, "Button7")->click();
        ASSERT_TRUE(messages.anyTextContains(QStringLiteral("Gig"))) << messages.texts().join('|').toStdString();
        // This is the state the tests need: the file already has its new name, yet the journal is
        // still there because the playlist has the old one.
        ASSERT_TRUE(QFile::exists(bankFolder + QStringLiteral("Pop/MammaMia.S917.RGT")));
        ASSERT_TRUE(QFile::exists(journal()));
        // The rebuild restarts the program; its start cannot complete Gig yet.
        wiring.reset();
        windows.reset();
        program.reset();
        sessionServices.reset();
        session.reset();
        // Emptied before the start, so that the message about Gig found below comes from this
        // start and not from the cleaner.
        messages.clear();
        startProgram();
        openSongTable();
        ASSERT_TRUE(messages.anyTextContains(QStringLiteral("Gig"))) << messages.texts().join('|').toStdString();
        ASSERT_TRUE(session->songDatabase().Dbf1()->Locate("BANK", "MammaMia.S917.RGT"));
        // The tests search the messages for "Gig" and must see just their own.
        messages.clear();
    }

    QString gigPath() { return home.path() + QStringLiteral("Usb1/PlayList/Gig.tsv"); }
    QString journal() { return home.path() + QStringLiteral("Usb1/DB/CleanerRename.journal"); }
    // Fills in the name and presses Post but does not check the outcome, since one test expects
    // the rename to succeed and another expects it to be refused.
    void renameInTheNameEdit(const QByteArray& bank, const QString& name)
    {
        press(bank, songdb::colBank, foundation::ui::DbNavigator::nbEdit);
        ASSERT_FALSE(edit3()->isHidden());
        edit3()->setText(name);
        post()->click();
    }

    static inline const QByteArray kHeader = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n";
    std::unique_ptr<UnwritableFile> gig;
};

// Gig became writable meanwhile: the main window's rename of MammaMia
// reaches Gig after the cleaner's, so Gig names the bank as it is now.
TEST_F(WaitingCleanerRenames, ARenameInTheMainWindowReachesTheWaitingPlaylistAfterTheCleanersRenames)
{
    // Done before the rename, so that the playlist can be written when Post is pressed.
    gig->makeWritable();
    renameInTheNameEdit("MammaMia.S917.RGT", QStringLiteral("Waterloo"));
    EXPECT_TRUE(QFile::exists(bankFolder + QStringLiteral("Pop/Waterloo.S917.RGT")));
    // The order decides the result. The cleaner's rename turns "Mamma Mia" into "MammaMia", and
    // this one turns that into "Waterloo". The other way round, the second rename would find no
    // line to change, and Gig would end up naming "MammaMia", a file that no longer exists.
    EXPECT_EQ(readFileBytes(gigPath()), kHeader + "Waterloo\tI:/Bank/Pop/Waterloo.S917.RGT\t1\tOFF\n"
                                                 + "Yesterday\tI:/Bank/Pop/Beatles.S917.RGT\t1\tOFF\n");
    EXPECT_FALSE(QFile::exists(journal()));
    EXPECT_FALSE(messages.anyTextContains(QStringLiteral("Gig"))) << messages.texts().join('|').toStdString();
}

// Gig still cannot be written: the renaming or deleting of the bank the
// cleaner's renames name is refused and says why; another bank's rename
// meets no line the waiting renames change and goes on.
TEST_F(WaitingCleanerRenames, WhileThePlaylistStillWaitsOnlyTheBanksItsRenamesNameAreKept)
{
    const QByteArray gigBefore = readFileBytes(gigPath());
    // The expected refusal is built from the program's own text, with the bank's name put in for
    // the placeholder.
    const QString refused =
        context.text(QStringLiteral("15247")).replace(QStringLiteral("%%%"), QStringLiteral("MammaMia.S917.RGT"));

    renameInTheNameEdit("MammaMia.S917.RGT", QStringLiteral("Waterloo"));
    EXPECT_TRUE(QFile::exists(bankFolder + QStringLiteral("Pop/MammaMia.S917.RGT")));
    EXPECT_FALSE(QFile::exists(bankFolder + QStringLiteral("Pop/Waterloo.S917.RGT")));
    EXPECT_TRUE(messages.anyTextContains(refused.trimmed())) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(messages.anyTextContains(QStringLiteral("Gig"))); // the waiting playlist is named first
    // Closes the name edit, which hides the navigator and disables the grid, before the next
    // press() needs both.
    cancel()->click();

    messages.clear();
    press("MammaMia.S917.RGT", songdb::colBank, foundation::ui::DbNavigator::nbDelete);
    EXPECT_TRUE(messages.anyTextContains(refused.trimmed())) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(QFile::exists(bankFolder + QStringLiteral("Pop/MammaMia.S917.RGT")));

    messages.clear();
    // Queen stands in no line of Gig, so its rename has nothing to wait for. The new name also
    // carries a letter outside ASCII.
    renameInTheNameEdit("Queen.S917.RGT", QStringLiteral("Königin"));
    EXPECT_TRUE(QFile::exists(bankFolder + QStringLiteral("Rock/Königin.S917.RGT")))
        << messages.texts().join('|').toStdString();
    EXPECT_FALSE(messages.anyTextContains(refused.trimmed()));
    // The rename that went through must leave the waiting playlist untouched byte for byte, and
    // the journal still in place.
    EXPECT_EQ(readFileBytes(gigPath()), gigBefore);
    EXPECT_TRUE(QFile::exists(journal()));

    // Once Gig can be written, the next open of the song tables completes it.
    gig->makeWritable();
    session->songDatabase().OpenSongDatabase();
    // Gig gets the cleaner's name and not "Waterloo", because the refused rename must have left
    // nothing behind to be carried out later.
    EXPECT_EQ(readFileBytes(gigPath()), kHeader + "MammaMia\tI:/Bank/Pop/MammaMia.S917.RGT\t1\tOFF\n"
                                                 + "Yesterday\tI:/Bank/Pop/Beatles.S917.RGT\t1\tOFF\n");
    EXPECT_FALSE(QFile::exists(journal()));
}

} // namespace
} // namespace brenkolt::test
