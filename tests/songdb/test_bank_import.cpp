// Importing one bank: where its rows go, what they hold, how the banks after
// it are renumbered, and that every row still meets its bank afterwards.

#include "songdb/bank_import.h"

#include "bank/bank_of_row.h"
#include "songdb/song_tables.h"
#include "tests/songdb/songdb_fixture.h"
#include "tests/support/bank_builder.h"

#include <QFile>

#include <deque>

namespace brenkolt::songdb::test {
namespace {

using brenkolt::test::BankBuilder;
using brenkolt::test::bankNameItem;
using brenkolt::test::SongBank;
using brenkolt::test::SongTableBuilder;

// A Tyros bank with these memory names, the other memories empty.
QByteArray bankWith(const QList<QByteArray>& names)
{
    BankBuilder b = BankBuilder::tyros();
    for (const QByteArray& name : names)
        b.memory(bankNameItem(name));
    // Pads the bank to eight memories: two names get six empty ones, an empty list gets eight.
    // That last form is how a bank without registrations is made further down. More than eight
    // names get no padding.
    for (qsizetype m = names.size(); m < 8; ++m)
        b.memory();
    return b.build();
}

// Plays the user's part. Questions, alerts and notes append their key to one list in call order,
// so a test can compare the whole course of a dialogue at once. The two choosers add nothing
// there; they keep the start folder they were given and return a preset path, where an empty
// string means nothing was chosen.
class RecordingImportView final : public BankImportView {
public:
    bool ask(const foundation::UserMessage& q) override
    {
        shown << q.key;
        // With no answer left the reply is no. The default queue holds a single yes, so a second
        // question in the same run would be declined rather than silently accepted.
        const bool answer = answers.empty() ? false : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return answer;
    }
    void alert(const foundation::UserMessage& m) override
    {
        shown << m.key;
        // The whole message is kept, not just its key, so that a test can also look at its
        // parameters.
        lastAlert = m;
    }
    void quietNote(const foundation::UserMessage& m, int ms) override
    {
        shown << m.key;
        noteMs = ms;
    }
    QString chooseBankFile(const QString& start) override
    {
        fileStart = start;
        return file;
    }
    QString chooseFolder(const QString& start) override
    {
        folderStart = start;
        return folder;
    }
    void showBusy(bool busy) override { busyChanges << busy; }

    std::deque<bool> answers{true};
    QString file, folder, fileStart, folderStart;
    QStringList shown;
    foundation::UserMessage lastAlert;
    // Each change is kept in order, so a busy display that is switched on and not off again shows
    // up as a missing last entry.
    QList<bool> busyChanges;
    int noteMs = 0;
};

// Checks the tables on disk through handles of its own and the paths through the open database, so
// that both views of one import are compared.
class BankImportTest : public SongDbTest {
protected:
    // The rows of regs.dbf in table order: "REG|MEM|BANK|SUBDIR|SNR|NR|BSNR".
    QStringList rows()
    {
        // A handle of its own reads the table without the filter that a test may have set on the
        // database's handle, so hidden rows are listed too.
        platform::dbf::Table t(db->regsPath());
        // EXPECT rather than ASSERT, because gtest's fatal checks can only return from a function
        // without a result.
        EXPECT_TRUE(t.open());
        QStringList out;
        for (bool more = t.first(); more && !t.eof(); more = t.next()) {
            QStringList cells;
            for (const char* f : {"REG", "MEM", "BANK", "SUBDIR", "SNR", "NR", "BSNR"})
                cells << QString::fromUtf8(t.value(f));
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    QStringList regsiRows()
    {
        platform::dbf::Table t(path("Db/regsi.dbf"));
        EXPECT_TRUE(t.open());
        QStringList out;
        for (bool more = t.first(); more && !t.eof(); more = t.next())
            out << QString::fromUtf8(t.value("BANK") + "|" + t.value("SUBDIR") + "|" + t.value("NR") + "|"
                                     + t.value("SNR"));
        return out;
    }
    // Every row's BSNR names the regsi row of the bank row above it.
    void expectEveryRowMeetsItsBank()
    {
        // A failed ASSERT here leaves only this helper; the calling test goes on with its next
        // line.
        platform::dbf::Table t(db->regsPath());
        ASSERT_TRUE(t.open());
        QByteArray bank, bankBsnr;
        int row = 0;
        for (bool more = t.first(); more && !t.eof(); more = t.next(), ++row) {
            // Asks for song numbers without gaps, equal to the record numbers. Tables that have
            // had a bank deleted keep gaps, so the tests after a delete compare their numbers
            // directly and don't call this helper.
            EXPECT_EQ(t.value("SNR"), QByteArray::number(t.RecNo())) << row;
            if (t.value("REG") == "BF") {
                bank = t.value("BANK");
                bankBsnr = t.value("BSNR");
                // A bank row points at itself: SNR 4 gives BSNR 000004, and the memory rows below
                // it must carry the same text until the next BF row.
                EXPECT_EQ(bankBsnr, t.value("SNR").rightJustified(6, '0'));
            }
            EXPECT_EQ(t.value("BSNR"), bankBsnr) << row;
        }
        // The path lookup works on the current row of the database's own table, so this second
        // pass has to move that table. The filter goes off first to reach memory rows as well, and
        // it stays off after the helper returns.
        db->Dbf1()->setFiltered(false);
        for (bool more = db->Dbf1()->first(); more && !db->Dbf1()->eof(); more = db->Dbf1()->next()) {
            // The path names the real file, also where the table keeps its name cut.
            const QString expected =
                db->Dbf1()->value("REG") == "BF" ? bank::bankOfRow(path("Bank"), *db->Dbf1()).bank : QString();
            const QString found = db->GetBankFilePath(false);
            EXPECT_FALSE(found.isEmpty()) << db->Dbf1()->RecNo();
            // Memory rows have no expected name here, so for them only a non-empty path is asked;
            // their link to the right bank was compared through BSNR in the first pass.
            if (!expected.isEmpty()) {
                EXPECT_TRUE(found.endsWith(expected)) << qPrintable(found);
            }
        }
    }
    void writeBank(const QString& relative, const QByteArray& bytes)
    {
        // The subfolder may not exist yet, as with a bank for a folder that has no rows so far.
        QDir().mkpath(QFileInfo(path(relative)).path());
        brenkolt::test::writeFileBytes(path(relative), bytes);
    }
    QString import(const QString& subDir, const QString& bankName, const QList<QByteArray>& names)
    {
        // The bank file has to be in place before the insert, which is given only a folder and a
        // name. The result is the importer's message; empty means success.
        writeBank(QStringLiteral("Bank/") + subDir + QLatin1Char('/') + bankName, bankWith(names));
        BankImport importer(settings, path("Program/"), *db, view);
        return importer.insertBank(subDir, bankName);
    }

    RecordingImportView view;
};

// Seven records in two folders. The names leave room for a B between A and C, and Rock follows Pop
// so that tests can see whether a change in Pop spills into the next folder.
SongTableBuilder twoFolders()
{
    SongTableBuilder b;
    b.bank("Pop", "A.S917.RGT", {"A1", "A2"}); // 1..3
    b.bank("Pop", "C.S917.RGT", {"C1"});       // 4..5
    b.bank("Rock", "R.S917.RGT", {"R1"});      // 6..7
    return b;
}

// The files a stopped change of the pair may leave beside the tables.
QStringList leftovers(const QString& dbFolder, bool withBuilt = true)
{
    QStringList patterns{QStringLiteral("*.old")};
    // Without this pattern only files moved aside count as left over; a built table still waiting
    // under its new name is accepted.
    if (withBuilt)
        patterns << QStringLiteral("*.new");
    return QDir(dbFolder).entryList(patterns, QDir::Files);
}

// Stops the import at a chosen step, carries out the first renames of the swap by hand, and opens
// the database afresh as a restart would. Either the old pair or the new pair must come out, not
// one table of each.
TEST_F(BankImportTest, AnImportStoppedBetweenItsWritesLeavesATablePairTheNextStartOpensWhole)
{
    struct StopCase {
        const char* name;
        SongTablePairStep stop;
        int swapSteps; // renames of the swap done before the stop
        bool imported; // the pair the next start opens holds the new bank
    };
    // The first rename decides. With both new tables built but nothing renamed, the old pair stays
    // and the import is lost; once the old regsi.dbf has stepped aside, the next start has to
    // finish the swap, so the new bank is there.
    const StopCase cases[] = {
        {"regs.dbf.new written", SongTablePairStep::RegsWritten, 0, false},
        {"regsi.dbf.new written", SongTablePairStep::IndexWritten, 0, false},
        {"regsi.dbf stepped aside", SongTablePairStep::IndexWritten, 1, true},
        {"both stepped aside", SongTablePairStep::IndexWritten, 2, true},
        {"the new regsi.dbf in place", SongTablePairStep::IndexWritten, 3, true},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the previous case's database object before its folder is deleted; the bank file
        // that case imported goes as well, so each case starts from the same seven rows.
        db = std::make_unique<SongDatabase>(settings);
        QDir(path("Db")).removeRecursively();
        QFile::remove(path("Bank/Pop/B.S917.RGT"));
        open(twoFolders());
        writeBank(QStringLiteral("Bank/Pop/B.S917.RGT"), bankWith({"B1", "B2"}));
        BankImport importer(settings, path("Program/"), *db, view);
        // The importer reports the step it has reached, and true makes it stop there. A stopped
        // import returns a message, hence the non-empty result expected next.
        importer.setStop([&c](SongTablePairStep step) { return step == c.stop; });
        EXPECT_FALSE(importer.insertBank(QStringLiteral("Pop"), QStringLiteral("B.S917.RGT")).isEmpty());
        db->CloseSongTables();
        // The list holds from and to names in the order of the real swap, so running a prefix of
        // it leaves the folder as a stop after that many renames would.
        const QList<std::pair<QString, QString>> swap = songTableSwapSteps(path("Db"));
        for (int step = 0; step < c.swapSteps; ++step)
            ASSERT_TRUE(QFile::rename(swap[step].first, swap[step].second)) << step;

        // The next start.
        db = std::make_unique<SongDatabase>(settings);
        ASSERT_TRUE(db->OpenSongDatabase().isEmpty());
        ASSERT_TRUE(db->songTableOpen());
        // The imported bank adds one bank row and two memory rows to the seven, and one row to the
        // three of the index.
        EXPECT_EQ(rows().size(), c.imported ? 10 : 7);
        EXPECT_EQ(regsiRows().size(), c.imported ? 4 : 3);
        expectEveryRowMeetsItsBank();
        // A pair built but not swapped in may wait for the next change.
        EXPECT_EQ(leftovers(path("Db"), c.imported), QStringList());
    }
}

TEST_F(BankImportTest, AnIndexLeftBesideChangedTablesIsMadeAgainAtTheNextStart)
{
    // An import that wrote regs.dbf and stopped before its new regsi.dbf took
    // the old one's place: every memory row of the changed folders names
    // another bank through the old index.
    open(twoFolders());
    // Taken before the import, so it still places C at 000004, a number that belongs to B
    // afterwards. Put back below, it is a readable index that disagrees with regs.dbf.
    const QByteArray oldIndex = brenkolt::test::readFileBytes(path("Db/regsi.dbf"));
    ASSERT_TRUE(import("Pop", "B.S917.RGT", {"B1", "B2"}).isEmpty());
    db->CloseSongTables();
    brenkolt::test::writeFileBytes(path("Db/regsi.dbf"), oldIndex);
    // The first 100 bytes stand for a new index whose writing was cut short. It must not be taken
    // for the real one, and the check at the end wants it gone.
    brenkolt::test::writeFileBytes(path("Db/regsi.dbf.new"), oldIndex.left(100));

    db = std::make_unique<SongDatabase>(settings);
    ASSERT_TRUE(db->OpenSongDatabase().isEmpty());
    EXPECT_EQ(rows().size(), 10);
    // C is at 000007 and B has a row, so the index was made from the present regs.dbf and not from
    // either file put there above.
    EXPECT_EQ(regsiRows(), QStringList({"A.S917.RGT|Pop|1|000001", "B.S917.RGT|Pop|2|000004",
                                        "C.S917.RGT|Pop|3|000007", "R.S917.RGT|Rock|1|000009"}));
    expectEveryRowMeetsItsBank();
    EXPECT_EQ(leftovers(path("Db")), QStringList());
}

TEST_F(BankImportTest, InsertsBetweenBanksAndMovesTheRestDown)
{
    open(twoFolders());
    ASSERT_TRUE(import("Pop", "B.S917.RGT", {"B1", "B2"}).isEmpty());
    // B takes records 4 to 6. C moves from 4 to 7, so its SNR and the BSNR of its rows follow, and
    // its NR goes from 2 to 3. Rock moves from 6 to 9 but keeps NR 1, because banks are counted
    // within their folder.
    EXPECT_EQ(rows(), QStringList({
                          "BF|1|A.S917.RGT|Pop|1|1|000001",
                          " MT|1|A1|Pop|2|1|000001",
                          " MT|2|A2|Pop|3|1|000001",
                          "BF|1|B.S917.RGT|Pop|4|2|000004",
                          " MT|1|B1|Pop|5|2|000004",
                          " MT|2|B2|Pop|6|2|000004",
                          "BF|1|C.S917.RGT|Pop|7|3|000007",
                          " MT|1|C1|Pop|8|3|000007",
                          "BF|1|R.S917.RGT|Rock|9|1|000009",
                          " MT|1|R1|Rock|10|1|000009",
                      }));
    EXPECT_EQ(regsiRows(), QStringList({"A.S917.RGT|Pop|1|000001", "B.S917.RGT|Pop|2|000004",
                                        "C.S917.RGT|Pop|3|000007", "R.S917.RGT|Rock|1|000009"}));
    expectEveryRowMeetsItsBank();
}

TEST_F(BankImportTest, PlacesByNameOrderAtTheStartTheEndAndInAnEmptyFolder)
{
    struct Case {
        const char* name;
        const char* subDir;
        const char* bank;
        // Counted from 1 like the table's records, so the list lookups below subtract one.
        int bankRow; // record number of the new bank row
        const char* nr;
        int rowsOfRock; // where Rock's bank row ends up
    };
    // A lower-case b would come after C in plain byte order; record 4 shows that it is sorted as
    // B. D and the first bank of Jazz go to the end at record 8, so Rock stays at 6. A bank
    // inserted higher up pushes Rock down by its two rows to 8.
    const Case cases[] = {
        {"first of its folder", "Pop", "0.S917.RGT", 1, "1", 8},
        {"case ignored in the order", "Pop", "b.S917.RGT", 4, "2", 8},
        // Sorting last, with no later bank of Pop below: the end of the table.
        {"last of its folder", "Pop", "D.S917.RGT", 8, "3", 6},
        {"an empty folder", "Jazz", "J.S917.RGT", 8, "1", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the bank files of the previous case, so that just this case's import adds to the
        // folders.
        QDir(path("Bank")).removeRecursively();
        open(twoFolders());
        ASSERT_TRUE(import(c.subDir, c.bank, {"M1"}).isEmpty());
        const QStringList all = rows();
        ASSERT_EQ(all.size(), 9);
        EXPECT_TRUE(all.at(c.bankRow - 1).startsWith(QStringLiteral("BF|1|") + c.bank + "|" + c.subDir + "|"
                                                      + QString::number(c.bankRow) + "|" + c.nr + "|"))
            << qPrintable(all.join('\n'));
        EXPECT_TRUE(all.at(c.rowsOfRock - 1).startsWith("BF|1|R.S917.RGT|Rock|")) << qPrintable(all.join('\n'));
        expectEveryRowMeetsItsBank();
        db->CloseSongTables();
    }
}

// One import whose bank and memory names each lead to a different field value, placed between two
// banks so that the rows moved down can be checked too.
TEST_F(BankImportTest, RowValuesFollowTheBank)
{
    SongTableBuilder b;
    SongBank tagged;
    tagged.subDir = "Pop";
    tagged.file = "Z.S917.RGT";
    tagged.memories = {"Z1"};
    // A text that fills 30 characters, so any byte lost or shifted while the row is moved would
    // show in the comparison at the end.
    tagged.gen1 = ";1;22;333;4444;55555;666666;7;"; // 30 characters
    b.bank("Pop", "A.S917.RGT", {"A1"});
    b.bank(tagged);
    open(b);
    ASSERT_EQ(tagged.gen1.size(), 30);
    // The document links are found by the bank's name.
    settings.setup.pdfFolder = path("PDF");
    settings.setup.docFolder = path("Doc");
    settings.DocumentExtension = QStringLiteral("doc");
    QDir().mkpath(path("PDF"));
    QDir().mkpath(path("Doc"));
    // Empty files are enough, since the link depends on the file's name. The bank is called
    // Song+4.S917.RGT, so Song is matched without the +4 and without the endings.
    QFile(path("PDF/Song.pdf")).open(QIODevice::WriteOnly);
    QFile(path("Doc/Song.doc")).open(QIODevice::WriteOnly);

    ASSERT_TRUE(import("Pop", "Song+4.S917.RGT", {"NewRegist", "CallPages", "Intro.S910", "\xC4rger"}).isEmpty());
    platform::dbf::Table t(db->regsPath());
    ASSERT_TRUE(t.open());
    // Song sorts after A, which has records 1 and 2, so its bank row is record 3 and its four
    // memories are 4 to 7.
    ASSERT_TRUE(t.setRecNo(3));
    EXPECT_EQ(t.value("REG"), "BF");
    EXPECT_EQ(t.value("PDF"), "Song.pdf");
    EXPECT_EQ(t.value("TXT"), "Song.doc");
    EXPECT_EQ(t.value("FNR"), "");
    // The plain value comes back without its padding, so only the raw field shows that six blanks
    // were stored.
    EXPECT_EQ(t.rawValue(t.fieldIndex("FNR")), "      ");
    EXPECT_EQ(t.value("MK"), "");
    // The memory name NewRegist gets its own row type, while the other names get the usual one.
    // The last name is written to the bank as the single byte C4 and must arrive in the table as
    // the UTF-8 pair C3 84.
    const QList<QByteArrayList> memories = {
        {" MNN", "NewRegist"}, {" MT", "CallPages"}, {" MT", "Intro.S910"}, {" MT", "\xC3\x84rger"}};
    for (int m = 0; m < memories.size(); ++m) {
        ASSERT_TRUE(t.setRecNo(4 + m));
        EXPECT_EQ(t.value("REG"), memories[m][0]) << m;
        EXPECT_EQ(t.value("BANK"), memories[m][1]) << m;
        EXPECT_EQ(t.value("PDF"), "Not set");
        EXPECT_EQ(t.value("GEN1"), "");
    }
    ASSERT_TRUE(t.setRecNo(7));
    // The sort text spells the umlaut out, so Ärger is found under Ae.
    EXPECT_EQ(t.value("BANKEXT"), "Aerger");
    // The tagged bank moved whole.
    ASSERT_TRUE(t.setRecNo(8));
    EXPECT_EQ(t.value("BANK"), "Z.S917.RGT");
    EXPECT_EQ(t.value("GEN1"), tagged.gen1);
    // Z was the second bank of Pop; with Song before it, it is the third.
    EXPECT_EQ(t.value("NR"), "3");
}

TEST_F(BankImportTest, ABankWithoutRegistrationsIsOneMarkedRow)
{
    open(twoFolders());
    ASSERT_TRUE(import("Rock", "S.S917.RGT", {}).isEmpty());
    platform::dbf::Table t(db->regsPath());
    ASSERT_TRUE(t.open());
    // Eight empty memories add no rows of their own: seven records become eight, and the star in
    // MK marks the lone bank row.
    EXPECT_EQ(t.recordCount(), 8);
    ASSERT_TRUE(t.setRecNo(8));
    EXPECT_EQ(t.value("BANK"), "S.S917.RGT");
    EXPECT_EQ(t.value("MK"), "*");
    EXPECT_EQ(t.value("MEM"), "1");
    EXPECT_EQ(t.value("NR"), "2");
}

TEST_F(BankImportTest, TheFiltersComeBackAfterTheImport)
{
    open(twoFolders());
    ASSERT_TRUE(db->setFilter("REG=\"BF\""));
    db->Dbf2()->setFilterText("BankExt=\"*\" and SubDirExt=\"*\"");
    ASSERT_TRUE(import("Pop", "B.S917.RGT", {"B1"}).isEmpty());
    ASSERT_TRUE(db->songTableOpen());
    EXPECT_EQ(db->Dbf1()->filterText(), "REG=\"BF\"");
    // The count follows the filter: nine records are in the table, and four of them are bank rows,
    // A, B, C and R. Three would mean that the import was not seen.
    EXPECT_EQ(db->Dbf1()->recordCount(), 4);
    EXPECT_EQ(db->Dbf2()->filterText(), "BankExt=\"*\" and SubDirExt=\"*\"");
}

TEST_F(BankImportTest, RenumberingStopsAtTheNextFolderAndLowersToo)
{
    open(twoFolders());
    // The table is opened exclusively below, so the database has to let go of it first.
    db->CloseSongTables();
    platform::dbf::Table t(db->regsPath());
    ASSERT_TRUE(t.open(platform::dbf::OpenMode::Exclusive));
    // The NR values start as 1 1 1 2 2 1 1. Counting up from record 4 turns C's two rows into 3
    // and ends where Rock begins.
    RenumberBanksInSubDir(t, '+', "Pop", 4);
    QByteArrayList nrs;
    for (bool more = t.first(); more && !t.eof(); more = t.next())
        nrs << t.value("NR");
    EXPECT_EQ(nrs, QByteArrayList({"1", "1", "1", "3", "3", "1", "1"}));
    // Counting down from record 1 takes A from 1 to 0 and C from 3 to 2. The function just
    // subtracts and does not hold the number at 1.
    RenumberBanksInSubDir(t, '-', "Pop", 1);
    nrs.clear();
    for (bool more = t.first(); more && !t.eof(); more = t.next())
        nrs << t.value("NR");
    EXPECT_EQ(nrs, QByteArrayList({"0", "0", "0", "2", "2", "1", "1"}));
}

TEST_F(BankImportTest, AfterADeleteTheRebuildLetsEveryRowMeetItsBank)
{
    open(afterADelete());
    ASSERT_TRUE(RebuildBankIndexTable(*db).isEmpty());
    // The deleted bank's numbers stay unused: SNR is not the record number.
    platform::dbf::Table t(db->regsPath());
    ASSERT_TRUE(t.open());
    QByteArrayList bsnrs;
    for (bool more = t.first(); more && !t.eof(); more = t.next())
        bsnrs << t.value("SNR") + "/" + t.value("BSNR");
    // Numbers 4 and 5 are unused, so the fourth record carries SNR 6. BSNR must repeat the bank
    // row's SNR and not its record number.
    EXPECT_EQ(bsnrs, QByteArrayList({"1/000001", "2/000001", "3/000001", "6/000006", "7/000006", "8/000008",
                                     "9/000008", "10/000010"}));
    EXPECT_EQ(regsiRows(), QStringList({"Abba.S917.RGT|Pop|1|000001", "Cool.S917.RGT|Rock|1|000006",
                                        "Dance.S917.RGT|Jazz|1|000008", "Echo.S917.RGT|Jazz|2|000010"}));
    // Memory rows are looked up next, and a filter could hide them from the search. The search
    // also moves the current row, which is the one the path is worked out for.
    db->Dbf1()->setFiltered(false);
    ASSERT_TRUE(db->Dbf1()->Locate("BANK", "Cold"));
    EXPECT_TRUE(db->GetBankFilePath(false).endsWith(QStringLiteral("Rock/Cool.S917.RGT")));
    ASSERT_TRUE(db->Dbf1()->Locate("BANK", "Disco"));
    EXPECT_TRUE(db->GetBankFilePath(false).endsWith(QStringLiteral("Jazz/Dance.S917.RGT")));
}

TEST_F(BankImportTest, AnImportAfterADeleteGivesNoSongNumberTwice)
{
    open(afterADelete());
    // Dz goes between Dance and Echo as the eighth record. Taking the record number as its SNR
    // would give it 8, which Dance already has; it has to continue after Disco's 9 instead.
    ASSERT_TRUE(import("Jazz", "Dz.S917.RGT", {"Dz1"}).isEmpty());
    platform::dbf::Table t(db->regsPath());
    ASSERT_TRUE(t.open());
    QByteArrayList seen;
    for (bool more = t.first(); more && !t.eof(); more = t.next())
        seen << t.value("BANK") + "/" + t.value("NR") + "/" + t.value("SNR") + "/" + t.value("BSNR");
    // Dz and its memory get 10 and 11, and Echo moves from 10 to 12 and from NR 2 to 3. The gap at
    // 4 and 5 is left as it is, so the rows above the new bank keep their numbers.
    EXPECT_EQ(seen, QByteArrayList({"Abba.S917.RGT/1/1/000001", "Dancing Queen/1/2/000001", "Waterloo/1/3/000001",
                                    "Cool.S917.RGT/1/6/000006", "Cold/1/7/000006", "Dance.S917.RGT/1/8/000008",
                                    "Disco/1/9/000008", "Dz.S917.RGT/2/10/000010", "Dz1/2/11/000010",
                                    "Echo.S917.RGT/3/12/000012"}));
    db->Dbf1()->setFiltered(false);
    ASSERT_TRUE(db->Dbf1()->Locate("BANK", "Dz1"));
    EXPECT_TRUE(db->GetBankFilePath(false).endsWith(QStringLiteral("Jazz/Dz.S917.RGT")));
    ASSERT_TRUE(db->Dbf1()->Locate("BANK", "Echo.S917.RGT"));
    EXPECT_TRUE(db->GetBankFilePath(false).endsWith(QStringLiteral("Jazz/Echo.S917.RGT")));
}

// A folder and banks whose names the tables keep cut (the folder at 20
// bytes, the banks at 54, with the keys of the whole names beside them):
// the new bank goes to its place in name order among the real names, the
// banks after it move up by one, and every bank keeps its index row.
TEST_F(BankImportTest, ImportsAmongBanksWhoseNamesTheTablesKeepCut)
{
    const QByteArray schlager = "Schlager & Volksmusik!";
    // The literal is split after the escapes because a hex escape takes in all hex digits that
    // follow; the b of the next word would otherwise become part of it.
    const QByteArray lied = "Ein Lied \xC3\xBC" "ber die Sommernacht am See \xE2\x80\x93 Fassung f\xC3\xBC" "r Chor.S917.RGT";
    const QByteArray wolken =
        "\xC3\x9C" "ber den Wolken \xE2\x80\x93 Reinhard Mey Version extended live 2024.S917.RGT";
    // Guards the test's own premise: with shorter names nothing would be cut and the checks below
    // would prove nothing about cut names.
    ASSERT_GT(schlager.size(), 20);
    ASSERT_GT(lied.size(), 54);
    ASSERT_GT(wolken.size(), 54);
    SongTableBuilder b;
    b.bank("Pop", "A.S917.RGT", {"A1"});    // 1..2
    b.bank(schlager, lied, {"L1", "L2"});   // 3..5
    b.bank(schlager, wolken, {"W1"});       // 6..7
    b.bank("Rock", "R.S917.RGT", {"R1"});   // 8..9
    open(b);
    const QString folder = QString::fromUtf8(schlager);
    // Sorts after Ein Lied and before Über den Wolken, so it lands between two banks whose stored
    // names are both cut.
    ASSERT_TRUE(import(folder, QStringLiteral("Mitten im Leben.S917.RGT"), {"M1"}).isEmpty());

    platform::dbf::Table t(db->regsPath());
    ASSERT_TRUE(t.open());
    QStringList seen;
    for (bool more = t.first(); more && !t.eof(); more = t.next()) {
        // Bank rows are traced to the real file, since their stored name may be incomplete. Memory
        // rows keep an empty result and so fall back to the text in BANK.
        const bank::RowBank real = t.value("REG") == "BF" ? bank::bankOfRow(path("Bank"), t) : bank::RowBank{};
        seen << QString::fromUtf8(t.value("REG")) + QLatin1Char('|')
                    + (real.found() ? real.subDir + QLatin1Char('/') + real.bank : QString::fromUtf8(t.value("BANK")))
                    + QLatin1Char('|') + QString::fromUtf8(t.value("NR") + "|" + t.value("SNR") + "|" + t.value("BSNR"));
    }
    // Holds the whole folder name, because the real names are what the rows are compared by.
    const QString cut = folder + QLatin1Char('/');
    EXPECT_EQ(seen, QStringList({
                        "BF|Pop/A.S917.RGT|1|1|000001",
                        " MT|A1|1|2|000001",
                        "BF|" + cut + QString::fromUtf8(lied) + "|1|3|000003",
                        " MT|L1|1|4|000003",
                        " MT|L2|1|5|000003",
                        "BF|" + cut + "Mitten im Leben.S917.RGT|2|6|000006",
                        " MT|M1|2|7|000006",
                        "BF|" + cut + QString::fromUtf8(wolken) + "|3|8|000008",
                        " MT|W1|3|9|000008",
                        "BF|Rock/R.S917.RGT|1|10|000010",
                        " MT|R1|1|11|000010",
                    }))
        << qPrintable(seen.join('\n'));
    // One index row for each bank, the cut-named ones too, with its number.
    platform::dbf::Table regsi(path("Db/regsi.dbf"));
    ASSERT_TRUE(regsi.open());
    QStringList index;
    for (bool more = regsi.first(); more && !regsi.eof(); more = regsi.next()) {
        // The same lookup is used on an index row, so the index too must lead to the real file
        // where its name is cut.
        const bank::RowBank real = bank::bankOfRow(path("Bank"), regsi);
        index << real.bank + QLatin1Char('|') + QString::fromUtf8(regsi.value("NR") + "|" + regsi.value("SNR"));
    }
    EXPECT_EQ(index, QStringList({"A.S917.RGT|1|000001", QString::fromUtf8(lied) + "|1|000003",
                                  "Mitten im Leben.S917.RGT|2|000006", QString::fromUtf8(wolken) + "|3|000008",
                                  "R.S917.RGT|1|000010"}));
    expectEveryRowMeetsItsBank();
}

// Goes through the whole dialogue, where the tests above call the insert directly. The bank lies
// outside the Bank folder at first, so the run has to copy it before adding rows.
class BankImportRunTest : public BankImportTest {
protected:
    void SetUp() override
    {
        // Overriding SetUp replaces the base version, so it has to be called by hand.
        BankImportTest::SetUp();
        QDir().mkpath(path("Outside"));
        brenkolt::test::writeFileBytes(path("Outside/B.S917.RGT"), bankWith({"B1"}));
        view.file = path("Outside/B.S917.RGT");
        view.folder = path("Bank/Pop");
    }
    BankImport::Outcome run(const QString& filter = QString::fromLatin1(kNoBankFilterDisplay))
    {
        BankImport importer(settings, path("Program/"), *db, view);
        return importer.run(filter);
    }
};

TEST_F(BankImportRunTest, CopiesTheFileAndAddsItsRows)
{
    open(twoFolders());
    EXPECT_EQ(run(), BankImport::Outcome::Imported);
    // The first key belongs to the question, the second comes before the file is chosen and the
    // third before the folder is chosen.
    EXPECT_EQ(view.shown, QStringList({"2433", "2439", "2440"}));
    EXPECT_EQ(view.noteMs, 2000);
    EXPECT_EQ(view.fileStart, path("Program/"));
    EXPECT_EQ(view.folderStart, QDir::cleanPath(path("Bank")));
    // Busy goes on once and off once, with the off coming last.
    EXPECT_EQ(view.busyChanges, QList<bool>({true, false}));
    EXPECT_EQ(brenkolt::test::readFileBytes(path("Bank/Pop/B.S917.RGT")), bankWith({"B1"}));
    EXPECT_EQ(rows().size(), 9);
}

TEST_F(BankImportRunTest, RefusalsChangeNothing)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        QString filter;
        BankImport::Outcome outcome;
        QStringList shown;
    };
    const QString noFilter = QString::fromLatin1(kNoBankFilterDisplay);
    // Ordered by how far the run gets: each early stop shows the keys up to that point, and a
    // refusal adds its own at the end. A closed chooser or a no counts as cancelled, an unsuitable
    // choice as refused. The filter is checked before anything is asked, so its key stands alone.
    const Case cases[] = {
        {"a folder filter", [] {}, QStringLiteral("Bank=\"*\" and SubDir=\"Pop\""),
         BankImport::Outcome::Refused, {"2441"}},
        {"no to the question", [this] { view.answers = {false}; }, noFilter,
         BankImport::Outcome::Cancelled, {"2433"}},
        {"no file chosen", [this] { view.file.clear(); }, noFilter,
         BankImport::Outcome::Cancelled, {"2433", "2439", "2256"}},
        {"no folder chosen", [this] { view.folder.clear(); }, noFilter,
         BankImport::Outcome::Cancelled, {"2433", "2439", "2440"}},
        {"a folder outside the Bank folder", [this] { view.folder = path("Outside"); },
         noFilter, BankImport::Outcome::Refused, {"2433", "2439", "2440", "2255"}},
        {"a folder two levels down",
         [this] {
             QDir().mkpath(path("Bank/Pop/Deep"));
             view.folder = path("Bank/Pop/Deep");
         },
         noFilter, BankImport::Outcome::Refused, {"2433", "2439", "2440", "2255"}},
        {"the name exists in the folder",
         [this] { brenkolt::test::writeFileBytes(path("Bank/Pop/B.S917.RGT"), "old"); }, noFilter,
         BankImport::Outcome::Refused, {"2433", "2439", "2440", "2254"}},
        {"the copy fails", [this] { view.file = path("Outside/Missing.S917.RGT"); }, noFilter,
         BankImport::Outcome::Refused, {"2433", "2439", "2440", "2253"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(path("Bank")).removeRecursively();
        open(twoFolders());
        const QStringList before = rows();
        // Each run uses up its answer, and the arrange step of the last case may have changed the
        // paths, so all of the view's input is set again before this case alters its part.
        view.answers = {true};
        view.shown.clear();
        view.file = path("Outside/B.S917.RGT");
        view.folder = path("Bank/Pop");
        c.arrange();
        // Read after the arrange step, because one case puts a file of the same name there; its
        // old content must survive the refusal.
        const QByteArray existing = brenkolt::test::readFileBytes(path("Bank/Pop/B.S917.RGT"));
        EXPECT_EQ(run(c.filter), c.outcome);
        EXPECT_EQ(view.shown, c.shown);
        EXPECT_EQ(rows(), before);
        EXPECT_EQ(brenkolt::test::readFileBytes(path("Bank/Pop/B.S917.RGT")), existing);
        db->CloseSongTables();
    }
}

TEST_F(BankImportRunTest, WithoutASongTableNothingIsAsked)
{
    // No table was opened in this test, so the run ends before the question and its single message
    // is the refusal.
    EXPECT_EQ(run(), BankImport::Outcome::Refused);
    EXPECT_EQ(view.shown, QStringList({"2257"}));
}

TEST_F(BankImportRunTest, ATableThatCannotBeChangedIsReportedAndTheCopyStays)
{
    open(twoFolders());
    // Another program reads regs.dbf: it cannot be rewritten now.
    platform::dbf::Table holder(db->regsPath());
    ASSERT_TRUE(holder.open(platform::dbf::OpenMode::Shared));
    // Failed is set apart from the refusals because the bank file has already been copied by then;
    // the alert names that file, and it stays in the folder.
    EXPECT_EQ(run(), BankImport::Outcome::Failed);
    EXPECT_EQ(view.lastAlert.key, QStringLiteral("2458"));
    EXPECT_TRUE(view.lastAlert.p1.endsWith(QStringLiteral("B.S917.RGT")));
    EXPECT_TRUE(QFileInfo::exists(path("Bank/Pop/B.S917.RGT")));
    // Released before the rows are counted, so the count reads the table without the other handle
    // on it. Seven rows mean that the failed change left the table as it was.
    holder.close();
    EXPECT_EQ(rows().size(), 7);
}

} // namespace
} // namespace brenkolt::songdb::test
