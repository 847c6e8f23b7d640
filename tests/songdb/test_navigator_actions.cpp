// The navigator's buttons by column: paging, new banks, deleting a bank,
// linking and unlinking PDF, book and text files, and moving them back.

#include "bank/default_bank.h"
#include "songdb/fnr_column_actions.h"
#include "record_edit_fixture.h"

#include <QDir>

namespace brenkolt::songdb::test {
namespace {

using Strings = QStringList;

// Stands in for the FNR column's real actions and does nothing but count, so a test can tell a
// forwarded press from one that was dropped or doubled.
class CountingFnr : public FnrColumnActions {
public:
    void DeleteOnFnrColumn() override { ++deletes; }
    void EditOnFnrColumn() override { ++edits; }
    int deletes = 0;
    int edits = 0;
};

// The navigator, the table position and the queued answers in ui last through a whole test. One
// press can therefore depend on the press before it, and a test clears ui.shown when it wants to
// see just the messages that follow.
class NavigatorTest : public RecordEditTest {
protected:
    // Presses a button as the binding does: before, the table's own move, after.
    NavigatorOutcome press(int button, const QByteArray& column, NavigatorContext context = {})
    {
        // A false here ends the press: the table stays where it is, afterAction is not called, and
        // the caller gets an empty outcome.
        if (!navigator->beforeAction(button, column, ui))
            return {};
        // Prior and Next are the buttons with a table move of their own. For the others, whatever
        // happens comes from the navigator's two hooks.
        if (button == nbPrior)
            regs().prior();
        if (button == nbNext)
            regs().next();
        return navigator->afterAction(button, column, context, ui);
    }
    // Goes through rowOf, so that the difference between two calls is a distance in rows and not
    // in record numbers.
    int rowIndex() { return regs().rowOf(regs().RecNo()); }
};

TEST(NavigatorHelpers, SearchKeyAndBookLine)
{
    // A name with blanks is cut before its second capital and loses the blank, while a name
    // written as one word keeps that capital: AbbaGold gives AbbaG.
    EXPECT_EQ(dialogSearchKey(QStringLiteral("Dancing Queen")), "Dancing");
    EXPECT_EQ(dialogSearchKey(QStringLiteral("My Way Home")), "My");
    EXPECT_EQ(dialogSearchKey(QStringLiteral("AbbaGold.S917.RGT")), "AbbaG");
    // A single capital at the front leaves nothing: the dialog then searches by the first letters.
    EXPECT_EQ(dialogSearchKey(QStringLiteral("Yesterday")), "");
    // With no capital to cut at, the whole name comes back.
    EXPECT_EQ(dialogSearchKey(QStringLiteral("tune")), "tune");
    // The leading blank and the CR LF belong to the line, and the path is written without quotes.
    EXPECT_EQ(bookLine(12, QStringLiteral("/media/stick/Scores/Book.pdf")),
              QByteArray(" -page 12 /media/stick/Scores/Book.pdf\r\n"));
    // The extension starts at the first dot of the file name and keeps its case. A default bank
    // with a plain .rgt gives the capital .RGT instead.
    EXPECT_EQ(newBankExtension(QStringLiteral("/p/WorkSt/DefaultBank/Default.S917.rgt")), ".S917.rgt");
    EXPECT_EQ(newBankExtension(QStringLiteral("/p/Default.rgt")), ".RGT");
}

TEST_F(NavigatorTest, FindSubdirectoryShortensTheNameUntilSomethingMatches)
{
    touch(path("Search/Abba Gold.PDF"));
    QDir().mkpath(path("Search/Beatles"));
    const QString folder = path("Search") + '/';
    // Letters drop off the end until a file fits: "Abba S" finds nothing, "Abba " finds Abba
    // Gold.PDF. The blank stays in the result, and .pdf matches .PDF.
    EXPECT_EQ(FindSubdirectory(folder, QStringLiteral("Abba Silver"), QStringLiteral(".pdf")), "Abba ");
    // With an empty extension the folder Beatles counts as a match, so nothing has to be cut off.
    EXPECT_EQ(FindSubdirectory(folder, QStringLiteral("Beat"), QString()), "Beat");
    // When no beginning of the name fits, the result is empty. The next line expects the same for
    // a folder that does not exist.
    EXPECT_EQ(FindSubdirectory(folder, QStringLiteral("Zappa"), QStringLiteral(".pdf")), "");
    EXPECT_EQ(FindSubdirectory(path("Missing") + '/', QStringLiteral("Zappa"), QStringLiteral(".pdf")), "");
}

TEST_F(NavigatorTest, PageStepsWithTheKeyboardOpenAndClosed)
{
    brenkolt::test::SongTableBuilder b;
    for (int i = 0; i < 200; ++i)
        b.bank("Pop", "Song" + QByteArray::number(i) + ".RGT");
    open(b);
    struct Step {
        int button;
        bool keyboard;
        int moved;
    };
    // The order of the steps matters, because the navigator remembers the last direction. The
    // first step in a new direction is the long one, 37 rows or 33 with the keyboard open;
    // repeating the direction gives 19 or 17.
    const QList<Step> steps{{nbPrior, false, -37}, {nbPrior, false, -19}, {nbNext, false, 37},
                            {nbNext, false, 19},   {nbNext, true, 17},    {nbPrior, true, -33}};
    // From here the steps add up to offsets of -37, -56, -19, 0, 17 and -16, so with 200 banks
    // neither end of the table cuts a step short.
    regs().setRecNo(120);
    for (const Step& s : steps) {
        const int before = rowIndex();
        // The distance measured around this call includes the table's own move made inside
        // press(), not just what the navigator adds.
        const NavigatorOutcome out = press(s.button, "BANK", {s.keyboard, 0});
        EXPECT_TRUE(out.enableNextSong);
        EXPECT_EQ(rowIndex() - before, s.moved);
    }
    press(nbFirst, "BANK");
    EXPECT_EQ(navigator->GridNavigationMode, "HALT");
}

TEST_F(NavigatorTest, InsertNumbersNewBanksAfterTheExistingZzEntries)
{
    open();
    // New banks need the default bank to be there, and its name supplies their extension
    // .S917.rgt.
    touch(bank::defaultBankPath(programDir), "default");
    // The two existing files differ in letter case and extension, yet both count. The highest
    // number is 7, so numbering goes on at 8 and the gap from 2 to 6 stays open.
    touch(path("Bank/Pop/ZZ1.RGT"));
    touch(path("Bank/Pop/zz7.S917.RGT"));
    grid.SelectedRecordSubDir = QStringLiteral("Pop");
    goTo("5");
    // The answer is how many banks to make: 2 gives ZZ8 and ZZ9.
    ui.texts = {QStringLiteral("2")};
    const NavigatorOutcome out = press(nbInsert, "SUBDIR");
    EXPECT_EQ(ui.prompts, Strings{"Question|2441!|"});
    EXPECT_TRUE(fileExists(path("Bank/Pop/ZZ8.S917.rgt")));
    EXPECT_TRUE(fileExists(path("Bank/Pop/ZZ9.S917.rgt")));
    EXPECT_EQ(ui.shown, Strings{"2213|8|.S917.rgt|9.S917.rgt"});
    // ASSERT rather than EXPECT, because the next lines dereference the optional.
    ASSERT_TRUE(out.visibleButtons);
    EXPECT_FALSE(out.visibleButtons->contains(nbInsert));
    EXPECT_FALSE(out.visibleButtons->contains(nbEdit));
    EXPECT_EQ(current("SNR"), "5");

    ui.shown.clear();
    // One answer for each of the three presses: a word that is no number brings 2333, a cancel
    // stays silent, and 1 makes ZZ10 with the message for a single bank.
    ui.texts = {QStringLiteral("two"), std::nullopt, QStringLiteral("1")};
    press(nbInsert, "SUBDIR");
    press(nbInsert, "SUBDIR");
    press(nbInsert, "SUBDIR");
    EXPECT_EQ(ui.shown, (Strings{"2333|two", "2214|10|.S917.rgt"}));
    // ZZ1, zz7, ZZ8, ZZ9 and ZZ10. QDir name filters ignore case by default, so zz7 is counted
    // too.
    EXPECT_EQ(QDir(path("Bank/Pop")).entryList({"ZZ*"}).size(), 5);
}

TEST_F(NavigatorTest, InsertWithoutTheDefaultBankMakesNothing)
{
    open();
    grid.SelectedRecordSubDir = QStringLiteral("Pop");
    ui.texts = {QStringLiteral("1")};
    press(nbInsert, "SUBDIR");
    EXPECT_EQ(ui.keys(), Strings{"2332"});
    EXPECT_TRUE(QDir(path("Bank/Pop")).entryList({"ZZ*"}).isEmpty());
}

TEST_F(NavigatorTest, DeleteIsRefusedOnFixedColumnsAndRegistrationRows)
{
    open();
    showAll();
    goTo("2");
    press(nbDelete, "REG");
    press(nbDelete, "BANK");
    // The REG column is refused by its name, the BANK column because row 2 is a registration and
    // not a bank.
    EXPECT_EQ(ui.shown, (Strings{"2318|REG", "2322"}));
    EXPECT_TRUE(QDir(path("Bank/DELETED")).exists());
    // This text does not count as a folder. The same press now brings 2905 instead of 2322, so the
    // folder is checked before the row.
    settings.setup.bankFolder = QStringLiteral(">> choose");
    ui.shown.clear();
    press(nbDelete, "BANK");
    EXPECT_EQ(ui.keys(), Strings{"2905"});
}

TEST_F(NavigatorTest, ABankWithFnrLinksIsNotDeleted)
{
    open();
    showAll();
    // The link sits on row 7, a registration of the bank in row 5. A link on a registration is
    // enough to protect the whole bank.
    setField("7", "FNR", "12");
    goTo("5");
    press(nbDelete, "BANK");
    EXPECT_EQ(ui.keys(), Strings{"2320"});
    // The refusal comes before the musician is asked to confirm.
    EXPECT_TRUE(ui.questions.isEmpty());
    EXPECT_TRUE(fileExists(path("Bank/Pop/Beatles.S917.RGT")));
    EXPECT_EQ(current("SNR"), "5");

    // Nor renamed.
    ui.shown.clear();
    EXPECT_FALSE(openEdit("5"));
    EXPECT_EQ(ui.shown, Strings{"2359|Beatles.S917.RGT"});
}

TEST_F(NavigatorTest, DeletingABankMovesItToDeletedAndRemovesItsRows)
{
    open();
    showAll();
    // A file already in DELETED under the same name must give way, which the contents "older" and
    // "newer" make visible further down. The name there is built from folder and file, each with a
    // # in front.
    touch(path("Bank/DELETED/#Pop#Beatles.S917.RGT"), "older");
    touch(path("Bank/Pop/Beatles.S917.RGT"), "newer");
    touch(path("InfoFile/Pop/Beatles.rtf"));
    touch(path("OldTag/Pop/Beatles.txt"));
    goTo("5");
    // The first press is answered with no and must leave the bank in place; the second is answered
    // with yes.
    ui.answers = {false, true};
    press(nbDelete, "BANK");
    EXPECT_TRUE(fileExists(path("Bank/Pop/Beatles.S917.RGT")));

    press(nbDelete, "BANK");
    EXPECT_EQ(ui.questions, (Strings{"2430", "2430"}));
    EXPECT_FALSE(fileExists(path("Bank/Pop/Beatles.S917.RGT")));
    QFile moved(path("Bank/DELETED/#Pop#Beatles.S917.RGT"));
    ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
    EXPECT_EQ(moved.readAll(), "newer");
    EXPECT_FALSE(fileExists(path("InfoFile/Pop/Beatles.rtf")));
    EXPECT_FALSE(fileExists(path("OldTag/Pop/Beatles.txt")));
    // The bank's row and its two registrations stay in the table and just lose their bank. Row 8,
    // the next bank, keeps its own.
    for (const char* snr : {"5", "6", "7"})
        EXPECT_EQ(rowValue(snr, "BANK"), "<none>") << snr;
    EXPECT_EQ(rowValue("8", "BANK"), "Queen+3.S917.RGT");
    EXPECT_EQ(services.playlists,
              (Strings{"BF|Beatles.S917.RGT|Beatles|*|*", "BF|Yesterday|Yesterday|*|*", "BF|CallPages|CallPages|*|*"}));
    // regsi.dbf was rebuilt without the bank, and the rows behind it still find theirs.
    EXPECT_EQ(db->Dbf2()->recordCount(), 3);
    goTo("9");
    EXPECT_EQ(db->GetBankFilePath(false), path("Bank/Rock/Queen+3.S917.RGT"));
}

// A bank whose folder and name the table had to cut goes into DELETED under
// its whole names, and its info file with it; the bank of the same name in
// a folder that shares the cut stays, and so does its row.
TEST_F(NavigatorTest, DeletingACutRowMovesItsRealBank)
{
    // The literal is split after \xBC because the b and e that follow are hex digits and would be
    // read as part of the escape.
    const QByteArray bank = "Ein sehr langer Liedtitel \xC3\xBC" "ber den Sommer am Meer, K\xC3\xA4lte.RGT";
    const QString folderA = QStringLiteral("Volksmusik und Schlager A");
    brenkolt::test::SongTableBuilder songs;
    songs.bank(folderA.toUtf8(), bank, {"Polka"});
    songs.bank("Volksmusik und Schlager B", bank);
    open(songs);
    showAll();
    const QString name = QString::fromUtf8(bank);
    // chopped(4) takes off .RGT. The info file is looked up by the uncut folder and bank names, as
    // the bank itself is.
    const QString info = path("InfoFile/") + folderA + QLatin1Char('/') + name.chopped(4) + QStringLiteral(".rtf");
    touch(info);
    goTo("1");
    ui.answers = {true};
    press(nbDelete, "BANK");
    EXPECT_EQ(ui.questions, Strings{"2430"});
    EXPECT_TRUE(ui.shown.isEmpty()) << ui.shown.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(fileExists(path("Bank/DELETED/#") + folderA + QLatin1Char('#') + name));
    EXPECT_FALSE(fileExists(path("Bank/") + folderA + QLatin1Char('/') + name));
    EXPECT_TRUE(fileExists(path("Bank/Volksmusik und Schlager B/") + name));
    EXPECT_FALSE(fileExists(info));
    EXPECT_EQ(rowValue("1", "BANK"), "<none>");
    // Row 2 is the registration Polka of the deleted bank; row 3 is the bank in folder B.
    EXPECT_EQ(rowValue("2", "BANK"), "<none>");
    EXPECT_NE(rowValue("3", "BANK"), "<none>");
    // value(0) gives an empty string when no call was recorded, so the check fails instead of
    // reading past the end of the list.
    EXPECT_EQ(services.playlists.value(0), QStringLiteral("BF|") + name + QLatin1Char('|') + name.chopped(4) + "|*|*");
}

// Where a table of an older build keeps no key and two banks share the cut,
// neither Edit nor Delete guesses: the musician is told and no file moves.
TEST_F(NavigatorTest, ARowThatCannotBeToldApartIsNeitherRenamedNorDeleted)
{
    const QByteArray title = "Ein sehr langer Liedtitel \xC3\xBC" "ber den Sommer am Meer, K\xC3\xA4lte";
    brenkolt::test::SongTableBuilder songs;
    songs.keylessBank("Pop", title + ".RGT");
    // The second name has one more r before the extension, so the two differ only behind the cut.
    songs.keylessBank("Pop", title + "r.RGT");
    open(songs);
    showAll();
    EXPECT_FALSE(openEdit("1"));
    goTo("1");
    press(nbDelete, "BANK");
    // One message comes from the edit and one from the delete.
    EXPECT_EQ(ui.keys(), (Strings{"20290", "20290"}));
    EXPECT_TRUE(ui.questions.isEmpty());
    for (const QByteArray& file : {title + ".RGT", title + "r.RGT"})
        EXPECT_TRUE(fileExists(path("Bank/Pop/") + QString::fromUtf8(file)));
    EXPECT_NE(rowValue("1", "BANK"), "<none>");
}

TEST_F(NavigatorTest, DeleteOnPdfAndTextKeepsTheFilesUnderFreeNames)
{
    open();
    showAll();
    setField("1", "PDF", "Abba.pdf");
    setField("1", "TXT", "Abba.doc");
    setField("2", "PDF", "Queen.bok");
    // The links go into regsi as well, so that "Not set" there later proves they were removed.
    ASSERT_TRUE(editor->UpdateRegsiLinks("000001", {}, "Abba.pdf", "Abba.doc"));
    touch(path("PDF/Abba.pdf"), "score");
    // Abba_1.pdf is taken, so the deleted score becomes Abba_2.pdf. The text has no such neighbour
    // and becomes Abba_1.doc.
    touch(path("PDF/Abba_1.pdf"));
    touch(path("PDF/Queen.bok"));
    touch(path("Doc/Abba.doc"), "words");

    goTo("1");
    press(nbDelete, "PDF");
    press(nbDelete, "TXT");
    EXPECT_TRUE(fileExists(path("PDF/Abba_2.pdf")));
    EXPECT_FALSE(fileExists(path("PDF/Abba.pdf")));
    EXPECT_TRUE(fileExists(path("Doc/Abba_1.doc")));
    EXPECT_EQ(rowValue("1", "PDF"), "Not set");
    EXPECT_EQ(rowValue("1", "TXT"), "Not set");
    EXPECT_EQ(regsiValue("000001", "PDF"), "Not set");
    EXPECT_EQ(regsiValue("000001", "TXT"), "Not set");
    EXPECT_EQ(current("SNR"), "1");

    goTo("2");
    press(nbDelete, "PDF");
    EXPECT_FALSE(fileExists(path("PDF/Queen.bok")));
    EXPECT_EQ(rowValue("2", "PDF"), "Not set");
    EXPECT_TRUE(ui.shown.isEmpty());
}

TEST_F(NavigatorTest, EditOnPdfMovesTheFileInAndRefreshMovesItBack)
{
    open();
    const QString origin = path("Scores/Abba Gold.pdf");
    touch(origin, "score");
    goTo("1");
    ui.files = {origin};
    // Page 0 stands for the whole PDF: the file itself is moved and takes the bank's name,
    // Abba.pdf.
    ui.texts = {QStringLiteral("0")};
    press(nbEdit, "PDF");
    // Nothing in the search folder begins like the bank's name.
    EXPECT_EQ(ui.dialogs, Strings{programDir + "PDF/|*.pdf|PDF file (*.pdf *.PDF)"});
    EXPECT_EQ(ui.prompts, Strings{"Question >> Abba Gold.pdf|2443|0"});
    EXPECT_TRUE(fileExists(path("PDF/Abba.pdf")));
    EXPECT_FALSE(fileExists(origin));
    EXPECT_EQ(rowValue("1", "PDF"), "Abba.pdf");
    EXPECT_EQ(regsiValue("000001", "PDF"), "Abba.pdf");
    // Refresh needs this remembered path to know where the file goes back to.
    EXPECT_EQ(grid.MovedPdfOrigin, origin);
    EXPECT_EQ(ui.shown, Strings{"2394|" + origin + "|" + path("PDF/Abba") + "@1000"});

    ui.answers = {true};
    press(nbRefresh, "PDF");
    EXPECT_EQ(ui.questions, Strings{"2417|Abba.pdf|" + origin});
    EXPECT_TRUE(fileExists(origin));
    EXPECT_EQ(rowValue("1", "PDF"), "Not set");
    EXPECT_EQ(regsiValue("000001", "PDF"), "Not set");
}

TEST_F(NavigatorTest, EditOnPdfWithAPageWritesABookFile)
{
    open();
    showAll();
    const QString book = path("Scores/Book.pdf");
    touch(book);
    goTo("4"); // the registration Waterloo
    ui.files = {book};
    // Any page but 0 leaves the score where it is, since other songs may use the same book, and
    // writes a small .bok file with page and path.
    ui.texts = {QStringLiteral("12")};
    press(nbEdit, "PDF");
    QFile f(path("PDF/Waterloo.bok"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), " -page 12 " + book.toUtf8() + "\r\n");
    EXPECT_TRUE(fileExists(book));
    EXPECT_EQ(rowValue("4", "PDF"), "Waterloo.bok");
    // Row 4 is a registration, so the link belongs to its row and the bank's regsi record stays
    // unlinked.
    EXPECT_EQ(regsiValue("000001", "PDF"), "Not set");
    EXPECT_EQ(ui.shown, Strings{"2397|" + path("PDF/Waterloo") + "|12@2000"});

    // Another page for the same song replaces its own book file.
    ui.shown.clear();
    ui.files = {book};
    ui.texts = {QStringLiteral("13")};
    press(nbEdit, "PDF");
    // QFile refuses to open while it is still open, so the first reading has to be closed before
    // the new contents can be read.
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), " -page 13 " + book.toUtf8() + "\r\n");
}

TEST_F(NavigatorTest, EditOnPdfStopsOnCancelsBadAnswersAndLinksOfOtherRows)
{
    open();
    showAll();
    setField("6", "PDF", "Taken.pdf");
    touch(path("Scores/Taken.pdf"));
    touch(path("Scores/Song.pdf"));
    touch(path("Scores/Song.mp3"));
    touch(path("PDF/Abba.pdf"), "other");
    goTo("1");
    // Seven presses bring five messages. The empty file name and the missing page are cancels and
    // stay silent; a page that is no number, a .BOK, an .mp3, a PDF linked elsewhere and a target
    // name already taken are each reported.
    ui.files = {QString(), path("Scores/Song.pdf"), path("Scores/Song.pdf"), path("Scores/x.BOK"),
                path("Scores/Song.mp3"), path("Scores/Taken.pdf"), path("Scores/Song.pdf")};
    ui.texts = {std::nullopt, QStringLiteral("page one"), QStringLiteral("0"), QStringLiteral("0"),
                QStringLiteral("0")};
    for (int i = 0; i < 7; ++i)
        press(nbEdit, "PDF");
    EXPECT_EQ(ui.keys(), (Strings{"2353", "2352", "2329", "2330", "2354"}));
    // The message names the row that holds the link, here row 6, so the musician can find it.
    EXPECT_EQ(ui.shown.at(3), "2330|Yesterday|Pop");
    EXPECT_TRUE(fileExists(path("Scores/Song.pdf")));
    EXPECT_EQ(rowValue("1", "PDF"), "Not set");

    goTo("3"); // NewRegist
    press(nbEdit, "PDF");
    EXPECT_EQ(ui.keys().last(), "2250");
}

TEST_F(NavigatorTest, WithoutPdfOrDocFolderNothingIsLinked)
{
    open();
    settings.setup.pdfFolder.clear();
    settings.setup.docFolder.clear();
    goTo("1");
    press(nbEdit, "PDF");
    press(nbEdit, "TXT");
    // Both columns stop before a file dialog opens.
    EXPECT_EQ(ui.keys(), (Strings{"2905", "2905"}));
    EXPECT_TRUE(ui.dialogs.isEmpty());
}

TEST_F(NavigatorTest, EditOnTextMovesTheDocumentIn)
{
    open();
    showAll();
    touch(path("Words/Queen lyrics.doc"));
    touch(path("Words/Other.doc"));
    goTo("8"); // Queen+3.S917.RGT
    // Texts have no page question, so no answer is queued.
    ui.files = {path("Words/Queen lyrics.doc")};
    press(nbEdit, "TXT");
    EXPECT_EQ(ui.dialogs.last().section('|', 2), "File (*.doc);;file (*doc)");
    // The new name is the bank's without the time signature and extension: Queen+3.S917.RGT gives
    // Queen.doc.
    EXPECT_TRUE(fileExists(path("Doc/Queen.doc")));
    EXPECT_EQ(rowValue("8", "TXT"), "Queen.doc");
    EXPECT_EQ(regsiValue("000008", "TXT"), "Queen.doc");
    EXPECT_EQ(grid.MovedTextOrigin, path("Words/Queen lyrics.doc"));

    ui.answers = {true};
    press(nbRefresh, "TXT");
    EXPECT_TRUE(fileExists(path("Words/Queen lyrics.doc")));
    EXPECT_EQ(rowValue("8", "TXT"), "Not set");

    // Moving the text back has freed this name; a file put there again blocks the next link, and
    // it is not overwritten.
    touch(path("Doc/Queen.doc"));
    ui.files = {path("Words/Other.doc")};
    press(nbEdit, "TXT");
    EXPECT_EQ(ui.shown.last(), "2358|" + path("Doc/Queen.doc"));

    // An open playlist stops the edit with a message of its own.
    ui.playlistOpen = true;
    press(nbEdit, "TXT");
    EXPECT_EQ(ui.keys().last(), "2215");
}

TEST_F(NavigatorTest, TheBankColumnsEditOpensTheNameEdit)
{
    open();
    showAll();
    goTo("8");
    // The 4 is merely kept for later as SavedTimeSignatureIndex. The 3/4 shown in the edit comes
    // from the +3 in the bank's name.
    const NavigatorOutcome out = press(nbEdit, "BANK", {false, 4});
    ASSERT_TRUE(out.nameEdit);
    EXPECT_EQ(out.nameEdit->text, "Queen");
    EXPECT_EQ(out.nameEdit->timeSignature, "3/4");
    EXPECT_EQ(editor->nameEdit().NameSuffix, ".S917.RGT");
    EXPECT_EQ(editor->nameEdit().SavedTimeSignatureIndex, 4);
    EXPECT_EQ(grid.CurrentBankName, "Queen+3.S917.RGT");

    // A registration has no extension to put back, so the suffix must be empty and not left over
    // from the bank edited before.
    goTo("9");
    const NavigatorOutcome registration = press(nbEdit, "BANK");
    ASSERT_TRUE(registration.nameEdit);
    EXPECT_EQ(registration.nameEdit->text, "Bohemian");
    EXPECT_EQ(registration.nameEdit->timeSignature, "Auto");
    EXPECT_TRUE(editor->nameEdit().NameSuffix.isEmpty());
}

TEST_F(NavigatorTest, TheFnrColumnIsHandedOn)
{
    open();
    // Without a handler these presses do nothing. They are not held back either, or the counts
    // below would be 2.
    press(nbDelete, "FNR");
    press(nbEdit, "FNR");
    CountingFnr fnr;
    // The navigator is given a plain pointer, so fnr has to outlive the presses that follow.
    navigator->setFnrColumnActions(&fnr);
    press(nbDelete, "FNR");
    press(nbEdit, "FNR");
    EXPECT_EQ(fnr.deletes, 1);
    EXPECT_EQ(fnr.edits, 1);
    EXPECT_TRUE(ui.shown.isEmpty());
}

} // namespace
} // namespace brenkolt::songdb::test
