// Cursor, editing, locate, access modes and change notification of the table
// engine, as the song, playlist and Music Finder code uses them.

#include "dbf_test_tables.h"
#include "platform/dbf/table.h"
#include "tests/support/qt_print.h"
#include "tests/support/file_size_limit.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

using namespace brenkolt::platform::dbf;
using namespace brenkolt::platform::dbf::test;

namespace {

// One record takes 1 + 5 + 20 + 6 = 32 bytes, a size the pack test relies on.
const QList<FieldDef> kSongFields = {FieldDef::character("REG", 5), FieldDef::character("Bank", 20, true),
                                     FieldDef::character("SNR", 6)};

class TableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = m_dir.filePath("regs.dbf");
        buildTable(m_path, kSongFields,
                   {{"BF", "Song.S917.RGT", "1"},
                    {" MT", "Intro", "2"},
                    {" MNN", "NewRegist", "3"},
                    {"BF", "song2.rgt", "4"},
                    {" MT", "Ballad", "5"}});
        m_table.setFilePath(m_path);
        // The required flag is not stored in the file, so it is declared on this object even
        // though kSongFields already sets it for Bank.
        m_table.setFieldRequired("Bank", true);
        ASSERT_TRUE(m_table.open());
    }

    QTemporaryDir m_dir;
    QString m_path;
    Table m_table;
};

} // namespace

TEST_F(TableTest, NavigationEdgesFollowTheDataSetRules)
{
    Table& t = m_table;
    EXPECT_EQ(t.RecNo(), 1); // open puts the cursor on the first row
    ASSERT_TRUE(t.first());
    EXPECT_TRUE(t.bof());
    EXPECT_FALSE(t.eof());
    EXPECT_FALSE(t.prior()); // Prior on the first row: BOF, stays
    EXPECT_TRUE(t.bof());
    EXPECT_EQ(t.RecNo(), 1);
    ASSERT_TRUE(t.next());
    EXPECT_FALSE(t.bof());
    // moveBy returns the steps really taken: from record 2 three steps reach record 5, and the
    // attempt to go further sets eof.
    EXPECT_EQ(t.moveBy(10), 3);
    EXPECT_TRUE(t.eof());
    EXPECT_EQ(t.RecNo(), 5);
    EXPECT_FALSE(t.next()); // Next on the last row: EOF, stays
    EXPECT_EQ(t.RecNo(), 5);
    ASSERT_TRUE(t.prior());
    EXPECT_FALSE(t.eof());
    EXPECT_EQ(t.RecNo(), 4);
    // The result is negative when moving back; three steps lead from record 4 to record 1.
    EXPECT_EQ(t.moveBy(-10), -3);
    EXPECT_TRUE(t.bof());
    ASSERT_TRUE(t.last());
    EXPECT_TRUE(t.eof());
    EXPECT_EQ(t.value("SNR"), QByteArray("5"));
    // A bookmark is the record number itself, so gotoBookmark accepts 2 without a bookmark having
    // been taken there.
    EXPECT_EQ(t.bookmark(), 5);
    ASSERT_TRUE(t.gotoBookmark(2));
    EXPECT_EQ(t.value("bank"), QByteArray("Intro"));
    EXPECT_FALSE(t.setRecNo(0));
    // Numbers outside 1 to 5 fail and leave the cursor on record 2. That differs from a hidden
    // record number inside the range, which moves the cursor to the next shown row.
    EXPECT_FALSE(t.setRecNo(6));
    EXPECT_EQ(t.RecNo(), 2);

    ASSERT_TRUE(t.setFilterText("REG=\"nothing\""));
    ASSERT_TRUE(t.setFiltered(true));
    EXPECT_TRUE(t.isEmpty());
    // An empty view is at both ends at once and has record number 0. Moves fail and values read as
    // empty, so callers can test any of these.
    EXPECT_TRUE(t.bof());
    EXPECT_TRUE(t.eof());
    EXPECT_EQ(t.RecNo(), 0);
    EXPECT_FALSE(t.first());
    EXPECT_FALSE(t.next());
    EXPECT_TRUE(t.value("Bank").isEmpty());
}

TEST_F(TableTest, RecordNumbersStayWhenRowsAreDeletedUntilPack)
{
    Table& t = m_table;
    ASSERT_TRUE(t.setRecNo(2));
    ASSERT_TRUE(t.deleteRecord());
    EXPECT_EQ(t.RecNo(), 3); // the next row becomes current
    EXPECT_EQ(t.recordCount(), 4);
    EXPECT_EQ(t.physicalRecordCount(), 5);
    // Deleted records keep their number but cannot be reached by it. Record 4 is still number 4
    // although it is now the third row.
    EXPECT_FALSE(t.setRecNo(2));
    ASSERT_TRUE(t.setRecNo(4));
    EXPECT_EQ(t.value("SNR"), QByteArray("4"));
    ASSERT_TRUE(t.last());
    ASSERT_TRUE(t.deleteRecord());
    EXPECT_EQ(t.RecNo(), 4); // at the end the previous row
    EXPECT_EQ(walk(t), QList<int>({1, 3, 4}));

    // Pack renumbers the records, which would mislead others holding the table open, so it demands
    // exclusive access.
    EXPECT_FALSE(t.pack()); // shared
    EXPECT_TRUE(t.errorString().contains("exclusively"));
    t.close();
    ASSERT_TRUE(t.open(OpenMode::Exclusive));
    ASSERT_TRUE(t.pack());
    EXPECT_EQ(t.physicalRecordCount(), 3);
    // The SNR values show which rows survived, while the walk below shows their new numbers: the
    // old records 1, 3 and 4 are now 1, 2 and 3.
    EXPECT_EQ(column(t, "SNR"), QByteArrayList({"1", "3", "4"}));
    EXPECT_EQ(walk(t), QList<int>({1, 2, 3}));
    t.close();
    const QByteArray bytes = readFile(m_path);
    EXPECT_EQ(bytes[4], '\3');
    // The file has really become smaller: 68 + 144 + 1 + 96 + 1 = 310 bytes for three records
    // instead of 374 for five. The single directory entry checked below shows that no helper file
    // remains.
    EXPECT_EQ(bytes.size(), 68 + 3 * 48 + 1 + 3 * 32 + 1);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(TableTest, APackThatRunsOutOfSpaceKeepsTheWholeTable)
{
    Table& t = m_table;
    t.close();
    ASSERT_TRUE(t.open(OpenMode::Exclusive));
    ASSERT_TRUE(t.setRecNo(2));
    ASSERT_TRUE(t.deleteRecord());
    // Read after the deletion, so the bytes to be preserved include the star of record 2.
    const QByteArray before = readFile(m_path);
    // The packed table would need 342 bytes, so a limit of 100 makes the rewrite fail partway. The
    // object lives on the heap so that it can be ended before the test does.
    auto fullDisk = std::make_unique<brenkolt::test::FileSizeLimit>(100);
    const bool packed = t.pack();
    // The limit is lifted before the first check, so that it cannot affect the reporting of
    // results; the outcome waits in packed.
    fullDisk.reset();
    EXPECT_FALSE(packed);
    EXPECT_TRUE(t.errorString().contains(QStringLiteral("cannot be rewritten"))) << t.errorString().toStdString();
    t.close();
    EXPECT_EQ(readFile(m_path), before) << "the table on disk is whole";
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(TableTest, LocateOptionsOverTheFilteredView)
{
    Table& t = m_table;
    struct Case {
        const char* field;
        const char* value;
        LocateOptions options;
        int found; // 0 = not found
    };
    // Without PartialKey the whole value must match, so "Song." finds nothing; with it, "Song." is
    // the start of record 1. An empty partial key is the start of any value and stops at the first
    // row. Leading blanks count, as "MT" does not find " MT".
    const QList<Case> cases = {
        {"Bank", "song2.rgt", LocateOption::None, 4},
        {"Bank", "SONG2.RGT", LocateOption::None, 0},
        {"bank", "SONG2.RGT", LocateOption::CaseInsensitive, 4},
        {"Bank", "Song.", LocateOption::None, 0},
        {"Bank", "Song.", LocateOption::PartialKey, 1},
        {"Bank", "SONG", LocateOption::PartialKey, 0},
        {"Bank", "SONG", LocateOption::PartialKey | LocateOption::CaseInsensitive, 1},
        {"Bank", "song2.", LocateOption::PartialKey | LocateOption::CaseInsensitive, 4},
        {"REG", "MT", LocateOption::None, 0},
        {"REG", " MT", LocateOption::None, 2},
        {"SNR", "5  ", LocateOption::None, 5}, // trailing blanks of the key do not count
        {"Bank", "", LocateOption::PartialKey, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.value);
        // Starting on record 3 shows two things: hits on records 1 and 2 prove that the search
        // does not begin at the cursor, and a miss must leave the cursor on 3.
        ASSERT_TRUE(t.setRecNo(3));
        EXPECT_EQ(t.Locate(c.field, c.value, c.options), c.found != 0);
        EXPECT_EQ(t.RecNo(), c.found ? c.found : 3);
    }
    ASSERT_TRUE(t.setFilterText("REG=\"BF\""));
    ASSERT_TRUE(t.setFiltered(true));
    // Intro belongs to record 2, which the filter hides, so Locate does not see it. Record 4 holds
    // BF and can be found.
    EXPECT_FALSE(t.Locate("Bank", "Intro"));
    EXPECT_TRUE(t.Locate("SNR", "4"));
    EXPECT_FALSE(t.Locate("Nope", "x"));
    EXPECT_TRUE(t.errorString().contains("Nope"));
}

TEST_F(TableTest, EditingPostCancelAndTheRequiredField)
{
    Table& t = m_table;
    // An append without its required value is refused and stays pending.
    ASSERT_TRUE(t.setRecNo(3));
    ASSERT_TRUE(t.append());
    EXPECT_EQ(t.state(), TableState::Append);
    // A row being appended has no record number until it is posted.
    EXPECT_EQ(t.RecNo(), 0);
    t.setValue("REG", "BF");
    EXPECT_FALSE(t.post());
    EXPECT_TRUE(t.errorString().contains("BANK"));
    // A refused post keeps the state and the entered values, so the missing field can be filled in
    // and the post repeated.
    EXPECT_EQ(t.state(), TableState::Append);
    const qint64 size = QFileInfo(m_path).size();
    t.cancel(); // drops the new row
    EXPECT_EQ(t.state(), TableState::Browse);
    // Cancelling returns to record 3, the current row before the append. The file size and record
    // count show that the dropped row is not in the file.
    EXPECT_EQ(t.RecNo(), 3);
    EXPECT_EQ(t.physicalRecordCount(), 5);
    EXPECT_EQ(QFileInfo(m_path).size(), size);

    ASSERT_TRUE(t.edit());
    // Blanks alone count as no value for a required field.
    t.setValue("Bank", "   ");
    EXPECT_FALSE(t.post());
    t.setValue("Bank", "CallPages");
    ASSERT_TRUE(t.post());
    ASSERT_TRUE(t.edit());
    t.setValue("Bank", "Changed");
    t.cancel();
    // Cancel goes back to the last posted value, CallPages, not to the one the row had when the
    // table was opened.
    EXPECT_EQ(t.value("Bank"), QByteArray("CallPages"));

    // Moving posts a pending edit. The required flag lives in the table object
    // (no .mdx or field properties are written), so a fresh object declares it.
    ASSERT_TRUE(t.edit());
    t.setIntValue("SNR", 33);
    ASSERT_TRUE(t.next());
    // A second object reads the file on its own, so finding 33 there proves that next wrote the
    // pending edit and did not just keep it in memory.
    Table other(m_path);
    ASSERT_TRUE(other.open());
    ASSERT_TRUE(other.setRecNo(3));
    EXPECT_EQ(other.value("SNR"), QByteArray("33"));
    ASSERT_TRUE(other.edit());
    other.setValue("Bank", "");
    // This object has not been told that Bank is required, so the empty value passes. After
    // setFieldRequired the same edit is refused, and cancel drops its SNR "x" too.
    EXPECT_TRUE(other.post());
    ASSERT_TRUE(other.setFieldRequired("bank", true));
    ASSERT_TRUE(other.edit());
    other.setValue("Bank", "");
    other.setValue("SNR", "x");
    EXPECT_FALSE(other.post());
    other.cancel();
    // Outside edit and append, setValue reports false and changes nothing that a later post could
    // write.
    EXPECT_FALSE(other.setValue("Bank", "not editing"));
}

// Empty values arrive as null views (a default QByteArray), which the
// sanitizer build catches if they reach memcpy.
TEST_F(TableTest, NullEmptyValuesBlankTheField)
{
    ASSERT_TRUE(m_table.setRecNo(1));
    ASSERT_TRUE(m_table.edit());
    EXPECT_TRUE(m_table.setValue("SNR", QByteArray()));
    EXPECT_TRUE(m_table.setValue("REG", QByteArrayView()));
    ASSERT_TRUE(m_table.post());
    // A blank field reads as an empty value because trailing blanks are dropped. Bank was not set
    // in this edit and must keep its content.
    EXPECT_EQ(m_table.value("SNR"), QByteArray());
    EXPECT_EQ(m_table.value("REG"), QByteArray());
    EXPECT_EQ(m_table.value("Bank"), QByteArray("Song.S917.RGT"));
}

TEST_F(TableTest, ExclusiveOpenIsRefusedWhileAnotherHoldsTheTable)
{
    Table second(m_path);
    EXPECT_TRUE(second.open(OpenMode::Shared)); // shared beside shared
    // The object already had the table open shared. The refused exclusive open leaves it closed
    // instead of falling back to the earlier mode, so it must be opened again before use.
    EXPECT_FALSE(second.open(OpenMode::Exclusive));
    EXPECT_TRUE(second.errorString().contains("regs.dbf"));
    EXPECT_FALSE(second.isOpen());
    m_table.close();
    ASSERT_TRUE(second.open(OpenMode::Exclusive));
    EXPECT_TRUE(second.isExclusive());
    EXPECT_FALSE(m_table.open(OpenMode::Exclusive));
    // An exclusive holder keeps out shared opens as well as exclusive ones, until second is
    // closed.
    EXPECT_FALSE(m_table.open(OpenMode::Shared));
    second.close();
    EXPECT_TRUE(m_table.open(OpenMode::Exclusive));
}

TEST_F(TableTest, TwoSharedWritersDoNotOverwriteEachOthersAppends)
{
    Table other(m_path);
    // Opened while the table has five records, so the record count this object knows is out of
    // date after the other one appends.
    ASSERT_TRUE(other.open());
    ASSERT_TRUE(m_table.append());
    m_table.setValue("Bank", "first");
    ASSERT_TRUE(m_table.post());
    ASSERT_TRUE(other.append());
    other.setValue("Bank", "second");
    ASSERT_TRUE(other.post());
    // The second append must look up the current end of the table. Relying on the count of five
    // from its opening, it would have written record 6 over "first".
    EXPECT_EQ(other.RecNo(), 7);
    // The append by other does not show up in m_table by itself; refresh fetches the new count and
    // rows.
    ASSERT_TRUE(m_table.refresh());
    EXPECT_EQ(m_table.physicalRecordCount(), 7);
    ASSERT_TRUE(m_table.setRecNo(6));
    EXPECT_EQ(m_table.value("Bank"), QByteArray("first"));
    ASSERT_TRUE(m_table.setRecNo(7));
    EXPECT_EQ(m_table.value("Bank"), QByteArray("second"));
}

TEST_F(TableTest, NotificationsAreHeldWhileControlsAreDisabled)
{
    int resets = 0;
    QList<int> records;
    QList<int> currents;
    QObject::connect(&m_table, &Table::dataReset, [&] { ++resets; });
    QObject::connect(&m_table, &Table::recordChanged, [&](int r) { records.append(r); });
    QObject::connect(&m_table, &Table::currentChanged, [&](int r) { currents.append(r); });

    ASSERT_TRUE(m_table.setRecNo(2));
    EXPECT_EQ(currents, QList<int>({2}));
    ASSERT_TRUE(m_table.edit());
    m_table.setValue("SNR", "20");
    ASSERT_TRUE(m_table.post());
    // Posting a change to one row reports just that record number. A dataReset would make views
    // reload completely.
    EXPECT_EQ(records, QList<int>({2}));
    EXPECT_EQ(resets, 0);

    m_table.DisableControls();
    // The calls nest: two disables need two enables before notifications flow again.
    m_table.DisableControls();
    ASSERT_TRUE(m_table.last());
    ASSERT_TRUE(m_table.deleteRecord());
    ASSERT_TRUE(m_table.append());
    m_table.setValue("Bank", "x");
    ASSERT_TRUE(m_table.post());
    m_table.EnableControls();
    EXPECT_EQ(resets, 0);
    // Still held after the first enable; the one entry is from the move to record 2 before the
    // pause.
    EXPECT_EQ(currents.size(), 1);
    m_table.EnableControls();
    // The move, deletion and append made during the pause arrive as a single reset, followed by
    // the row that is current at the end. That is record 6, the appended one, as the deleted
    // record 5 keeps its number.
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(currents.last(), 6);
    // An extra enable must not push the nesting count below zero, or the next disable would have
    // no effect.
    m_table.EnableControls(); // unbalanced enable is harmless
    EXPECT_FALSE(m_table.controlsDisabled());

    ASSERT_TRUE(m_table.setFilterText("REG=\"BF\""));
    ASSERT_TRUE(m_table.setFiltered(true));
    // Setting the text and switching the filter on add exactly one reset between them.
    EXPECT_EQ(resets, 2);
}

TEST_F(TableTest, ViewRowsForGridModels)
{
    ASSERT_TRUE(m_table.setFilterText("REG<>\" MNN\""));
    ASSERT_TRUE(m_table.setFiltered(true));
    EXPECT_EQ(m_table.recordCount(), 4);
    // Rows count from 0 and records from 1. With record 3 hidden the view is 1, 2, 4, 5, so row 2
    // is record 4 and record 5 is row 3. Outside the view recNoAt gives 0 and rowOf gives -1.
    EXPECT_EQ(m_table.recNoAt(2), 4);
    EXPECT_EQ(m_table.recNoAt(9), 0);
    EXPECT_EQ(m_table.rowOf(5), 3);
    EXPECT_EQ(m_table.rowOf(3), -1);
    // Takes a record number, not a view row, so a model converts with recNoAt first. The cursor
    // plays no part.
    EXPECT_EQ(m_table.recordValue(4, m_table.fieldIndex("bank")), QByteArray("song2.rgt"));
}

TEST(TableCreate, CreateKeepsTheRequiredFlagsForLaterOpens)
{
    QTemporaryDir dir;
    Table t(dir.filePath("MfdV13.dbf"));
    // Unlike the static createTable, this call runs on the object that will open the table, so the
    // required flag of Title can stay with it.
    ASSERT_TRUE(t.create({FieldDef::character("Title", 40, true), FieldDef::character("SNR", 6)}));
    ASSERT_TRUE(t.open(OpenMode::Exclusive));
    EXPECT_TRUE(t.fields()[0].required);
    ASSERT_TRUE(t.append());
    t.setValue("SNR", "0");
    EXPECT_FALSE(t.post());
    t.setValue("Title", "Song");
    ASSERT_TRUE(t.post());
    t.close();
    // A closed table reports no records, even though one was just written to the file.
    EXPECT_EQ(t.physicalRecordCount(), 0);
    ASSERT_TRUE(t.open());
    EXPECT_EQ(t.physicalRecordCount(), 1);
    ASSERT_TRUE(t.edit());
    t.setValue("title", "");
    // The flag outlasts a close and a reopen of the same object, so clearing the title is still
    // refused.
    EXPECT_FALSE(t.post());
    t.cancel();
    EXPECT_EQ(t.value("Title"), QByteArray("Song"));
}

TEST_F(TableTest, DeletingManyRecordsAtOnceMarksThemInTheFile)
{
    Table& t = m_table;
    struct Case {
        const char* what;
        int current;
        std::vector<int> gone;
        QList<int> left;
        int currentAfter;
    } cases[] = {
        {"the current row kept", 5, {1, 3, 99, 0, 2}, {4, 5}, 5},
        {"the current row gone: the next one", 3, {3, 4}, {1, 5}, 5},
        {"the last rows gone: the last left", 4, {4, 5}, {1, 3}, 3},
        {"every row gone", 1, {1, 3, 4, 5}, {}, 0},
        {"nothing to delete", 3, {2, 6}, {1, 3, 4, 5}, 3},
    };
    for (const Case& c : cases) {
        // Each case starts from a newly built file, and the table has to be closed before that
        // file can be replaced.
        t.close();
        buildTable(m_path, kSongFields,
                   {{"BF", "A", "1"}, {" MT", "B", "2"}, {" MNN", "C", "3"}, {"BF", "D", "4"}, {" MT", "E", "5"}});
        ASSERT_TRUE(t.open());
        ASSERT_TRUE(t.setRecNo(2));
        ASSERT_TRUE(t.deleteRecord());
        ASSERT_TRUE(t.setRecNo(c.current));
        ASSERT_TRUE(t.deleteRecords(c.gone)) << c.what;
        EXPECT_EQ(t.RecNo(), c.currentAfter) << c.what;
        EXPECT_EQ(walk(t), c.left) << c.what;
        // The marks are in the file: a fresh open sees the same rows.
        Table again(m_path);
        ASSERT_TRUE(again.open());
        EXPECT_EQ(walk(again), c.left) << c.what;
    }
}

TEST_F(TableTest, DeletionsInABulkChangeReachTheFileWithThePackOnly)
{
    // Both ways out of a bulk change are run on the same data: pack writes the changes, and
    // closeDiscardingBulk drops them.
    for (bool packed : {false, true}) {
        m_table.close();
        buildTable(m_path, kSongFields,
                   {{"BF", "A", "1"}, {" MT", "B", "2"}, {" MNN", "C", "3"}, {"BF", "D", "4"}, {" MT", "E", "5"}});
        QFile file(m_path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        ASSERT_TRUE(m_table.open(OpenMode::Exclusive));
        ASSERT_TRUE(m_table.beginBulkChange());
        ASSERT_TRUE(m_table.setRecNo(1));
        ASSERT_TRUE(m_table.edit());
        m_table.setValue("SNR", "9");
        // The edit of record 1 is still pending here. deleteRecords must keep it, since the packed
        // table is expected to contain SNR 9.
        ASSERT_TRUE(m_table.deleteRecords({2, 4}));
        // The table object already shows the new state while the file, compared next, is still the
        // old one.
        EXPECT_EQ(walk(m_table), QList<int>({1, 3, 5}));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before) << "nothing written before the pack";
        file.close();
        if (packed) {
            ASSERT_TRUE(m_table.pack());
            m_table.close();
        } else {
            m_table.closeDiscardingBulk();
        }
        Table again(m_path);
        ASSERT_TRUE(again.open());
        EXPECT_EQ(column(again, "Bank"), packed ? QByteArrayList({"A", "C", "E"}) : QByteArrayList({"A", "B", "C", "D", "E"}));
        // After the pack the edit and both deletions are in the file. After the discard all five
        // rows are back and record 1 has its SNR 1 again, so the edit was dropped together with
        // the deletions.
        EXPECT_EQ(column(again, "SNR"), packed ? QByteArrayList({"9", "3", "5"}) : QByteArrayList({"1", "2", "3", "4", "5"}));
    }
}
