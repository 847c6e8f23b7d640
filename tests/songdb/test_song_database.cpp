// Opening the song tables, jumps, the remembered record, the sub-folder list
// and the way from any row to its bank file.

#include "songdb_fixture.h"
#include "bank/bank_of_row.h"
#include "songdb/song_tables.h"
#include "tests/support/bank_builder.h"

#include <QTemporaryDir>

#include <functional>

namespace brenkolt::songdb::test {
namespace {

using Rows = QByteArrayList;

// The sub-folder list as "Select SubDir" shows it.
QStringList shownNames(const QList<SongDatabase::SubDirItem>& list)
{
    QStringList names;
    for (const SongDatabase::SubDirItem& item : list)
        names << item.text;
    return names;
}

TEST_F(SongDbTest, ReopeningKeepsTheFiltersOfTheFirstOpening)
{
    open();
    ASSERT_TRUE(db->reapplyFilter(kRegBanksOnly));
    EXPECT_EQ(visibleSnrs(), (Rows{"1", "5", "8", "10"}));
    ASSERT_TRUE(db->OpenSongDatabase().isEmpty());
    EXPECT_EQ(regs().filterText(), QByteArray(kRegBanksOnly));
    EXPECT_EQ(visibleSnrs(), (Rows{"1", "5", "8", "10"}));
    EXPECT_TRUE(db->indexTableOpen());
}

TEST_F(SongDbTest, TypedFilterShowsMatchingNamesOfBankAndMemoryRows)
{
    open();
    db->filter().setRowView(true, true);
    ASSERT_TRUE(db->reapplyFilter(db->filter().setNamePattern(normalizeFilterPattern(QStringLiteral("Que"), false))));
    EXPECT_EQ(visibleSnrs(), (Rows{"2", "8"}));
    EXPECT_EQ(current("SNR"), QByteArray("2"));

    db->filter().CallPagesShown = false;
    ASSERT_TRUE(db->reapplyFilter(db->filter().setNamePattern(QStringLiteral("*"))));
    EXPECT_FALSE(visibleSnrs().contains("7"));
    EXPECT_EQ(visibleSnrs().size(), 10);
}

TEST_F(SongDbTest, ValuesWithDoubleQuotesStayInsideTheirPattern)
{
    brenkolt::test::SongTableBuilder b = standardSongs();
    b.bank("Pop\" and REG=\"*", "Trick.S917.RGT", {"Inner"});
    open(b);
    ASSERT_TRUE(db->reapplyFilter(db->filter().chooseSubDir(QStringLiteral("Pop\" and REG=\"*"))));
    // The folder name is one value: it selects nothing else and the view is a
    // valid filter, not an expression built from the name.
    EXPECT_TRUE(visibleSnrs().isEmpty());
    EXPECT_EQ(regs().filterText(),
              QByteArray("BankExt=\"*\" and SubDirExt=\"Pop and REG=*\" and REG=\"BF\" and GEN1=\"*\""));
}

// Two folders that agree in the 20 bytes their field keeps: the sub-folder
// list names each whole, and choosing one shows its banks only, as the row's
// key tells its folder; "No Filter" shows both again.
TEST_F(SongDbTest, AFolderChosenByItsWholeNameShowsItsOwnBanksWhereTwoShareTheCut)
{
    brenkolt::test::SongTableBuilder b;
    b.bank("Pop", "Abba.S917.RGT");
    for (const char* file : {"Eins.S917.RGT", "Zwei.S917.RGT", "Drei.S917.RGT", "Vier.S917.RGT"})
        b.bank("Schlager & Volksmusik!", file, {"Lied"});
    b.bank("Schlager & Volksmusik 2", "Anderes.S917.RGT", {"Lied"});
    open(b);
    db->filter().setRowView(true, true);

    const QList<SongDatabase::SubDirItem> list = db->subDirList();
    ASSERT_EQ(shownNames(list), (QStringList{QStringLiteral("No Filter"), QStringLiteral("Pop"),
                                  QStringLiteral("Schlager & Volksmusik!"), QStringLiteral("Schlager & Volksmusik 2")}));
    ASSERT_EQ(list.at(2).stored, list.at(3).stored) << "the table keeps both cut alike";

    ASSERT_TRUE(db->reapplyFilter(db->filter().chooseSubDir(list.at(3).text, list.at(3).stored)));
    EXPECT_EQ(visibleSnrs(), (Rows{"10", "11"}));
    ASSERT_TRUE(db->reapplyFilter(db->filter().chooseSubDir(list.at(2).text, list.at(2).stored)));
    EXPECT_EQ(visibleSnrs(), (Rows{"2", "3", "4", "5", "6", "7", "8", "9"}));
    // The bank table takes the song filter's folder clause the same way.
    platform::dbf::Table& index = *db->Dbf2();
    ASSERT_TRUE(index.setFilterText("Bank=\"*\" and " + db->filter().subDirClause(list.at(3).text)));
    index.setFiltered(true);
    EXPECT_EQ(index.recordCount(), 1);
    ASSERT_TRUE(db->reapplyFilter(db->filter().chooseSubDir(QStringLiteral("No Filter"))));
    EXPECT_EQ(visibleSnrs().size(), 11);
}

// Song tables written before the keys (the key fields empty, or no key
// fields at all): three folders that agree in the 20 bytes their field keeps
// are one entry of the folder list, as the table tells them, and choosing it
// shows the banks of all three, though their SubDirExt fields differ where
// the umlauts' letter pairs run past the cut. A folder named whole shows the
// folders whose names' letter pairs agree with its own as far as the field
// keeps them. A folder whose name fills the field keeps its own rows.
class KeylessSongTables : public SongDbTest, public ::testing::WithParamInterface<bool> {};

TEST_P(KeylessSongTables, ShowEveryFolderOfACutAndNeverAnEmptyList)
{
    // 19 bytes, then a letter of two: the field keeps the 19.
    const QByteArray fine = "Volkslieder und Sch\xC3\xB6ne";
    const QByteArray pupils = "Volkslieder und Sch\xC3\xBCler";
    brenkolt::test::SongTableBuilder b;
    if (!GetParam())
        b.withoutKeyFields();
    b.keylessBank("Pop", "Abba.S917.RGT");
    b.keylessBank(fine + " A", "Eins.S917.RGT", {"Lied"});
    b.keylessBank(fine + " A", "Zwei.S917.RGT");
    b.keylessBank(fine + " B", "Drei.S917.RGT", {"Lied"});
    b.keylessBank(pupils, "Vier.S917.RGT");
    b.keylessBank("Zwanzig Bytes genau", "Fuenf.S917.RGT");
    open(b);
    EXPECT_FALSE(brenkolt::bank::keepsNameKeys(regs(), settings.setup.bankFolder));
    db->filter().setRowView(true, true);

    const QList<SongDatabase::SubDirItem> list = db->subDirList();
    ASSERT_EQ(shownNames(list), (QStringList{QStringLiteral("No Filter"), QStringLiteral("Pop"),
                                  QStringLiteral("Volkslieder und Sch"),
                                  QStringLiteral("Zwanzig Bytes genau")}));
    ASSERT_TRUE(db->reapplyFilter(db->filter().chooseSubDir(list.at(2).text, list.at(2).stored)));
    EXPECT_EQ(visibleSnrs(), (Rows{"2", "3", "4", "5", "6", "7"}));
    ASSERT_TRUE(db->reapplyFilter(db->filter().chooseSubDir(QString::fromUtf8(fine + " A"))));
    EXPECT_EQ(visibleSnrs(), (Rows{"2", "3", "4", "5", "6"}));
    ASSERT_TRUE(db->reapplyFilter(db->filter().chooseSubDir(QString::fromUtf8(pupils))));
    EXPECT_EQ(visibleSnrs(), (Rows{"7"}));
    ASSERT_TRUE(db->reapplyFilter(db->filter().chooseSubDir(list.at(3).text, list.at(3).stored)));
    EXPECT_EQ(visibleSnrs(), (Rows{"8"}));
}

INSTANTIATE_TEST_SUITE_P(KeyFields, KeylessSongTables, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Empty" : "Absent");
                         });

// A folder whose name fills the field exactly and a keyed cut: the table
// keeps its keys, and each folder shows its own rows.
TEST_F(SongDbTest, AWholeNameThatFillsTheFieldNeedsNoKey)
{
    brenkolt::test::SongTableBuilder b;
    b.bank("Zwanzig Bytes genau!", "Eins.S917.RGT");
    b.bank("Schlager und Volksmusik A", "Zwei.S917.RGT");
    b.bank("Schlager und Volksmusik B", "Drei.S917.RGT");
    open(b);
    EXPECT_TRUE(brenkolt::bank::keepsNameKeys(regs(), settings.setup.bankFolder));
    ASSERT_TRUE(db->reapplyFilter(db->filter().chooseSubDir(QStringLiteral("Schlager und Volksmusik B"))));
    EXPECT_EQ(visibleSnrs(), (Rows{"3"}));
    ASSERT_TRUE(db->reapplyFilter(db->filter().chooseSubDir(QStringLiteral("Zwanzig Bytes genau!"))));
    EXPECT_EQ(visibleSnrs(), (Rows{"1"}));
}

struct JumpCase {
    bool memory;
    bool newRegist;
    const char* number;
    const char* landsOn;
};

TEST_F(SongDbTest, JumpByNumberLandsOnTheRowTheRowViewAdmits)
{
    open();
    const JumpCase cases[] = {
        {false, false, "3", "1"}, {false, false, "9", "8"}, {true, true, "3", "3"},
        {true, false, "3", "2"},  {true, false, "4", "4"},  {false, false, "10", "10"},
    };
    for (const JumpCase& c : cases) {
        SCOPED_TRACE(c.number);
        db->filter().setRowView(c.memory, c.newRegist);
        ASSERT_TRUE(db->reapplyFilter(db->filter().threeParts()));
        const auto outcome = db->GoToSongNumber(QString::fromLatin1(c.number), true);
        EXPECT_TRUE(outcome.message.isEmpty());
        EXPECT_EQ(current("SNR"), QByteArray(c.landsOn));
    }
}

TEST_F(SongDbTest, JumpToZeroOrTextGoesToTheFirstRowSilently)
{
    open();
    db->filter().setRowView(false, false);
    ASSERT_TRUE(db->reapplyFilter(db->filter().setNamePattern(QStringLiteral("*e*"))));
    ASSERT_EQ(visibleSnrs(), (Rows{"5", "8"}));
    regs().last();
    for (const char* number : {"0", "abc"}) {
        regs().last();
        const auto outcome = db->GoToSongNumber(QString::fromLatin1(number), true);
        EXPECT_TRUE(outcome.message.isEmpty());
        EXPECT_TRUE(outcome.noSuchNumber) << number;
        EXPECT_FALSE(outcome.resetJumpBox);
        EXPECT_EQ(current("SNR"), QByteArray("5")) << number;
    }
    EXPECT_EQ(regs().filterText(), db->filter().threeParts() + " and GEN1=\"*\"");
}

TEST_F(SongDbTest, JumpToAMissingNumberReportsAndStays)
{
    open();
    db->filter().setRowView(false, false);
    ASSERT_TRUE(db->reapplyFilter(db->filter().threeParts()));
    ASSERT_TRUE(regs().setRecNo(8));
    auto outcome = db->GoToSongNumber(QStringLiteral("99"), true);
    EXPECT_EQ(outcome.message.key, QStringLiteral("2336"));
    EXPECT_EQ(outcome.message.p1, QStringLiteral("99"));
    EXPECT_TRUE(outcome.resetJumpBox);
    EXPECT_EQ(current("SNR"), QByteArray("8"));

    outcome = db->GoToSongNumber(QStringLiteral("99"), false);
    EXPECT_TRUE(outcome.message.isEmpty());
    EXPECT_TRUE(outcome.resetJumpBox);
}

TEST_F(SongDbTest, CurrentRecordIsRememberedAndFoundAgain)
{
    open();
    db->filter().setRowView(false, false);
    ASSERT_TRUE(db->reapplyFilter(db->filter().threeParts()));
    ASSERT_TRUE(regs().setRecNo(8));
    db->SaveRestoreCurrentRecord(true);
    EXPECT_EQ(settings.CurrentSongNo, QStringLiteral("8"));
    regs().first();
    EXPECT_TRUE(db->SaveRestoreCurrentRecord(false).note.isEmpty());
    EXPECT_EQ(current("SNR"), QByteArray("8"));

    // A memory row is not in the bank view: note, next row, and that is remembered.
    settings.CurrentSongNo = QStringLiteral("9");
    regs().first();
    const auto outcome = db->SaveRestoreCurrentRecord(false);
    EXPECT_EQ(outcome.note.key, QStringLiteral("2380"));
    EXPECT_EQ(outcome.note.kind, foundation::UserMessage::Kind::TimedNote);
    EXPECT_EQ(outcome.noteSuffix, QStringLiteral("9"));
    EXPECT_EQ(current("SNR"), QByteArray("5"));
    EXPECT_EQ(settings.CurrentSongNo, QStringLiteral("5"));
}

TEST_F(SongDbTest, RestoreOpensTheTableWhenItIsClosed)
{
    build();
    settings.CurrentSongNo = QStringLiteral("9");
    EXPECT_TRUE(db->SaveRestoreCurrentRecord(false).note.isEmpty());
    ASSERT_TRUE(db->songTableOpen());
    EXPECT_EQ(current("BANK"), QByteArray("Bohemian"));
}

TEST_F(SongDbTest, SubDirListsNameEachRunOfAdjacentFolders)
{
    open();
    EXPECT_EQ(db->FillSubDirCombo(), (QStringList{"Pop", "Rock", QStringLiteral("\u00DCberall")}));
    EXPECT_EQ(db->subDirListItems(),
              (QStringList{"No Filter", "Pop", "Rock", QStringLiteral("\u00DCberall")}));

    brenkolt::test::SongTableBuilder apart;
    apart.bank("Pop", "A.RGT").bank("Rock", "B.RGT").bank("Pop", "C.RGT");
    settings.setup.dbFolder = path("Db2");
    ASSERT_TRUE(apart.write(path("Db2")));
    ASSERT_TRUE(db->OpenSongDatabase().isEmpty());
    EXPECT_EQ(db->FillSubDirCombo(), (QStringList{"Pop", "Rock", "Pop"}));
}

TEST_F(SongDbTest, JumpToDirFindsFoldersWithUmlautsAndStaysWhenNothingMatches)
{
    open();
    ASSERT_TRUE(db->reapplyFilter(db->filter().threeParts()));
    EXPECT_TRUE(db->JumpToDir(QStringLiteral("\u00DCberall")));
    EXPECT_EQ(current("SNR"), QByteArray("10"));
    EXPECT_TRUE(db->JumpToDir(QStringLiteral("Rock")));
    EXPECT_EQ(current("SNR"), QByteArray("8"));
    EXPECT_FALSE(db->JumpToDir(QStringLiteral("Jazz")));
    EXPECT_FALSE(db->JumpToDir(QStringLiteral("rock")));
    EXPECT_EQ(current("SNR"), QByteArray("8"));
}

TEST_F(SongDbTest, BankOfAMemoryRowUnderANameFilterIsItsOwnBank)
{
    open();
    db->filter().setRowView(true, true);
    ASSERT_TRUE(db->reapplyFilter(db->filter().setNamePattern(QStringLiteral("*er*"))));
    ASSERT_EQ(visibleSnrs(), (Rows{"4", "6", "11"}));
    // Only memory rows of several banks pass; each finds its own bank.
    struct Expect {
        const char* snr;
        QString path;
        QString extPath;
    };
    const Expect expected[] = {
        {"4", path("Bank/Pop/Abba.S917.RGT"), path("Bank/Pop/Abba.S917.RGT")},
        {"6", path("Bank/Pop/Beatles.S917.RGT"), path("Bank/Pop/Beatles.S917.RGT")},
        {"11", path(QStringLiteral("Bank/\u00DCberall/Zoo.T835.RGT")), path("Bank/Ueberall/Zoo.T835.RGT")},
    };
    // regsi.dbf keeps the view it had: its filter, its rows and its cursor.
    platform::dbf::Table& regsi = *db->Dbf2();
    regsi.setFilterText("SubDirExt=\"Rock\"");
    regsi.setFiltered(true);
    ASSERT_EQ(regsi.recordCount(), 1);
    const int regsiRow = regsi.RecNo();
    for (const Expect& e : expected) {
        ASSERT_TRUE(regs().Locate("SNR", e.snr)) << e.snr;
        EXPECT_EQ(db->GetBankFilePath(false), QDir::toNativeSeparators(e.path)) << e.snr;
        EXPECT_EQ(db->GetBankFilePath(true), QDir::toNativeSeparators(e.extPath)) << e.snr;
    }
    EXPECT_EQ(regsi.filterText(), QByteArray("SubDirExt=\"Rock\""));
    EXPECT_EQ(regsi.recordCount(), 1);
    EXPECT_EQ(regsi.RecNo(), regsiRow);
}

// The bank is looked up by its number in regsi.dbf; a change to regsi.dbf's
// rows (a renamed bank, a number that moved) is followed at the next look-up.
TEST_F(SongDbTest, TheBankFollowsChangesOfRegsi)
{
    open();
    ASSERT_TRUE(regs().Locate("SNR", "9")); // Queen's memory
    EXPECT_EQ(db->GetBankFilePath(false), QDir::toNativeSeparators(path("Bank/Rock/Queen+3.S917.RGT")));

    platform::dbf::Table& regsi = *db->Dbf2();
    regsi.setFiltered(false);
    ASSERT_TRUE(regsi.Locate("BANK", "Queen+3.S917.RGT"));
    ASSERT_TRUE(regsi.edit() && regsi.setValue("BANK", "Queen & Co.S917.RGT") && regsi.post());
    EXPECT_EQ(db->GetBankFilePath(false), QDir::toNativeSeparators(path("Bank/Rock/Queen & Co.S917.RGT")));
    EXPECT_TRUE(db->bankOfCurrentRow().found);

    ASSERT_TRUE(regsi.edit() && regsi.setValue("SNR", "999999") && regsi.post());
    EXPECT_TRUE(db->GetBankFilePath(false).isEmpty());
    EXPECT_FALSE(db->bankOfCurrentRow().found);
}

TEST_F(SongDbTest, BankPathOfARowWhoseBsnrNamesAnotherBankIsEmpty)
{
    open(afterADelete());
    db->filter().setRowView(true, true);
    ASSERT_TRUE(db->reapplyFilter(db->filter().threeParts()));
    struct Expect {
        const char* snr;
        const char* path; // empty: no bank of its own is found
    };
    const Expect expected[] = {
        {"2", "Bank/Pop/Abba.S917.RGT"},  {"6", "Bank/Rock/Cool.S917.RGT"}, {"7", ""},
        {"8", "Bank/Jazz/Dance.S917.RGT"}, {"9", ""},                        {"10", "Bank/Jazz/Echo.S917.RGT"},
    };
    for (const Expect& e : expected) {
        ASSERT_TRUE(regs().Locate("SNR", e.snr)) << e.snr;
        const QString wanted = *e.path ? QDir::toNativeSeparators(path(QLatin1String(e.path))) : QString();
        EXPECT_EQ(db->GetBankFilePath(false), wanted) << e.snr;
    }
}

TEST_F(SongDbTest, JumpsWorkAcrossTheGapADeleteLeaves)
{
    open(afterADelete());
    struct Case {
        bool memory;
        const char* number;
        const char* landsOn;
        bool missing;
    };
    const Case cases[] = {
        {true, "7", "7", false},  {true, "10", "10", false}, {false, "9", "8", false},
        {true, "4", "", true},    {true, "5", "", true},     {false, "6", "6", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        db->filter().setRowView(c.memory, c.memory);
        ASSERT_TRUE(db->reapplyFilter(db->filter().threeParts()));
        regs().first();
        const QByteArray before = current("SNR");
        const auto outcome = db->GoToSongNumber(QString::fromLatin1(c.number), true);
        EXPECT_EQ(outcome.message.key, c.missing ? QStringLiteral("2336") : QString());
        EXPECT_EQ(current("SNR"), c.missing ? before : QByteArray(c.landsOn));
    }
    // The index rows carry the bank rows' record numbers, which the jump uses.
    db->filter().setRowView(false, false);
    ASSERT_TRUE(db->reapplyFilter(db->filter().threeParts()));
    EXPECT_TRUE(db->JumpToDir(QStringLiteral("Jazz")));
    EXPECT_EQ(current("SNR"), QByteArray("8"));
    EXPECT_TRUE(db->JumpToDir(QStringLiteral("Rock")));
    EXPECT_EQ(current("SNR"), QByteArray("6"));
}

TEST_F(SongDbTest, Windows1252NamesAreFoundByListAndTypedFilter)
{
    brenkolt::test::SongTableBuilder b;
    b.bank("Pop", "Abba.S917.RGT");
    b.bank("Caf\xE9", "Cr\xE8me.S917.RGT", {"Br\xFBl\xE9" "e"});
    b.bank("Caf\xE9", "M\xFCller.S917.RGT");
    open(b);
    db->filter().setRowView(true, true);

    const QList<SongDatabase::SubDirItem> list = db->subDirList();
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list.at(2).text, QStringLiteral("Caf\u00E9"));
    EXPECT_EQ(list.at(2).stored, QByteArray("Caf\xE9"));
    ASSERT_TRUE(db->reapplyFilter(db->filter().chooseSubDir(list.at(2).text, list.at(2).stored)));
    EXPECT_EQ(visibleSnrs(), (Rows{"2", "3", "4"}));
    // Without the stored bytes the decoded text takes the table's own form too.
    ASSERT_TRUE(db->reapplyFilter(db->filter().chooseSubDir(list.at(2).text)));
    EXPECT_EQ(visibleSnrs(), (Rows{"2", "3", "4"}));

    ASSERT_TRUE(db->reapplyFilter(db->filter().chooseSubDir(QStringLiteral("No Filter"))));
    struct Case {
        const char* typed;
        Rows rows;
    };
    const Case cases[] = {
        {"Cr\xC3\xA8me", {"2"}}, {"Br\xC3\xBB", {"3"}}, {"M\xC3\xBCller", {"4"}}, {"Mueller", {"4"}}, {"Abba", {"1"}},
    };
    for (const Case& c : cases) {
        const QString pattern = normalizeFilterPattern(QString::fromUtf8(c.typed), false);
        ASSERT_TRUE(db->reapplyFilter(db->filter().setNamePattern(pattern))) << c.typed;
        EXPECT_EQ(visibleSnrs(), c.rows) << c.typed;
    }
}

TEST_F(SongDbTest, LockedSongTableIsReportedWithItsReasonNotAsForeign)
{
    build();
    platform::dbf::Table holder(path("Db/regs.dbf"));
    ASSERT_TRUE(holder.open(platform::dbf::OpenMode::Exclusive));
    const foundation::UserMessage message = db->OpenSongDatabase();
    EXPECT_EQ(message.key, QStringLiteral("2288"));
    EXPECT_EQ(message.p1, QDir::toNativeSeparators(path("Db/regs.dbf")));
    EXPECT_FALSE(message.p2.isEmpty());
    EXPECT_EQ(db->Dbf1(), nullptr);
    EXPECT_EQ(db->Dbf2(), nullptr);
    holder.close();
    EXPECT_TRUE(db->OpenSongDatabase().isEmpty());
    EXPECT_TRUE(db->songTableOpen());
}

TEST_F(SongDbTest, BankPathIsEmptyWithoutRegsi)
{
    build();
    ASSERT_TRUE(QFile::remove(path("Db/regsi.dbf")));
    ASSERT_TRUE(db->OpenSongDatabase().isEmpty());
    EXPECT_EQ(db->Dbf2(), nullptr);
    EXPECT_TRUE(db->GetBankFilePath(false).isEmpty());
    EXPECT_FALSE(db->JumpToDir(QStringLiteral("Pop")));
}

// Create Database's swap killed before any of its file operations (the four
// renames and the removal of the old pair): the next open finds both tables
// from one build, nothing left over, and says that it completed the swap.
// Built tables cut short by the kill's disk put the old pair back, said too;
// a first build (no old pair) is completed as well.
TEST_F(SongDbTest, AnInterruptedTableSwapIsCompletedOrPutBackBeforeOpeningAndSaid)
{
    const QString dbFolder = path("Db");
    QString error;
    brenkolt::test::SongTableBuilder built;
    built.bank("New", "Neu & Süß.S917.RGT", {"New memory"});
    ASSERT_TRUE(built.write(path("Built"), &error)) << error.toStdString();
    const QByteArray newRegs = brenkolt::test::readFileBytes(path("Built/regs.dbf"));
    const QByteArray newRegsi = brenkolt::test::readFileBytes(path("Built/regsi.dbf"));
    QList<foundation::UserMessage> said;
    db->setOpenRepair([&said](const foundation::UserMessage& m) {
        if (!m.isEmpty())
            said << m;
    });
    // The swap's file operations in their order, as ReplaceSongTables does them.
    QList<std::function<bool()>> operations;
    for (const auto& [from, to] : songTableSwapSteps(dbFolder))
        operations << [from, to] { return QFile::rename(from, to); };
    for (const char* old : {"Db/regsi.dbf.old", "Db/regs.dbf.old"})
        operations << [this, old] { return QFile::remove(path(QLatin1String(old))); };
    ASSERT_EQ(operations.size(), 6);
    const auto leftOver = [&] {
        return QDir(dbFolder).entryList({"*.new", "*.old"}, QDir::Files);
    };

    enum class Kind { OverOldPair, FirstBuild, CutBuiltTable };
    const struct {
        const char* what;
        Kind kind;
        int lastKill; // after the removal of the first old table, a cut table has no whole pair left to go back to
    } kinds[] = {{"over an old pair", Kind::OverOldPair, 6},
                 {"a first build", Kind::FirstBuild, 6},
                 {"a built regs.dbf cut short", Kind::CutBuiltTable, 4}};
    for (const auto& k : kinds) {
        for (int done = 0; done <= k.lastKill; ++done) {
            SCOPED_TRACE(std::string(k.what) + ", killed after operation " + std::to_string(done));
            db->CloseSongTables();
            QDir(dbFolder).removeRecursively();
            build();
            db->CloseSongTables();
            const QByteArray oldRegs = brenkolt::test::readFileBytes(path("Db/regs.dbf"));
            const QByteArray oldRegsi = brenkolt::test::readFileBytes(path("Db/regsi.dbf"));
            const bool first = k.kind == Kind::FirstBuild;
            if (first) {
                QFile::remove(path("Db/regs.dbf"));
                QFile::remove(path("Db/regsi.dbf"));
            }
            brenkolt::test::writeFileBytes(path("Db/regs.dbf.new"),
                                           k.kind == Kind::CutBuiltTable ? newRegs.chopped(40) : newRegs);
            brenkolt::test::writeFileBytes(path("Db/regsi.dbf.new"), newRegsi);
            for (int op = 0; op < done; ++op) {
                // A first build has no old pair to move aside or remove.
                if (!(first && (op < 2 || op >= 4))) {
                    ASSERT_TRUE(operations[op]()) << op;
                }
            }
            // Whether the kill came inside the swap, and which pair the
            // next open must leave in place.
            bool begun = false;
            bool newInPlace = false;
            switch (k.kind) {
            case Kind::OverOldPair:
                begun = done >= 1 && done <= 5;
                newInPlace = done >= 1;
                break;
            case Kind::FirstBuild:
                begun = done == 3;
                newInPlace = done >= 3;
                break;
            case Kind::CutBuiltTable:
                begun = done >= 1;
                break;
            }
            said.clear();
            ASSERT_TRUE(db->OpenSongDatabase().isEmpty());
            if (first && !newInPlace) {
                // Nothing of the build took a table's place: no song tables,
                // as before it, and nothing to say.
                EXPECT_FALSE(QFile::exists(path("Db/regs.dbf")));
                EXPECT_TRUE(said.isEmpty());
                continue;
            }
            EXPECT_TRUE(db->songTableOpen());
            EXPECT_EQ(brenkolt::test::readFileBytes(path("Db/regs.dbf")), newInPlace ? newRegs : oldRegs);
            EXPECT_EQ(brenkolt::test::readFileBytes(path("Db/regsi.dbf")), newInPlace ? newRegsi : oldRegsi);
            if (begun) {
                EXPECT_EQ(leftOver(), QStringList());
                ASSERT_EQ(said.size(), 1);
                EXPECT_EQ(said.front().key,
                          k.kind == Kind::CutBuiltTable ? QStringLiteral("2486") : QStringLiteral("2485"));
                EXPECT_EQ(said.front().p1, QDir::toNativeSeparators(dbFolder));
            } else {
                EXPECT_TRUE(said.isEmpty()) << said.front().key.toStdString();
            }
            // Opened again, nothing is left to do or say.
            said.clear();
            db->OpenSongDatabase();
            EXPECT_TRUE(said.isEmpty());
        }
    }
}

// The mark that the song tables do not follow the banks stays until it is
// removed, and is written whole.
TEST(SongTablesStaleMark, IsWrittenWholeAndStaysUntilCleared)
{
    QTemporaryDir dir;
    EXPECT_FALSE(songTablesMarkedStale(dir.path()));
    EXPECT_TRUE(markSongTablesStale(dir.path()).isEmpty());
    EXPECT_TRUE(songTablesMarkedStale(dir.path()));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QLatin1String(kSongTablesStaleName)});
    EXPECT_TRUE(markSongTablesStale(dir.path()).isEmpty());
    clearSongTablesStale(dir.path());
    EXPECT_FALSE(songTablesMarkedStale(dir.path()));
    EXPECT_FALSE(songTablesMarkedStale(QString()));
}

} // namespace
} // namespace brenkolt::songdb::test
