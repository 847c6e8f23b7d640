// Appending in bulk: the file must come out byte for byte as appending row by
// row leaves it, and single-row changes must still reach the file at once.

#include "dbf_test_tables.h"
#include "platform/dbf/table.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace brenkolt::platform::dbf;
using namespace brenkolt::platform::dbf::test;

namespace {

// The order fixes the field numbers used throughout: 0 is REG, 1 is BANK, 2 is SNR. The lists from
// someRows follow the same order.
const QList<FieldDef> kFields = {FieldDef::character("REG", 5), FieldDef::character("BANK", 30),
                                 FieldDef::character("SNR", 6)};
// Fixed dates keep the byte comparisons independent of the day the tests run. They differ so that
// a bulk write which failed to renew the date in the file would show up against the row-by-row
// result.
const QDate kCreated(2019, 3, 4);
const QDate kToday(2026, 12, 13);

// Row 0 with tag "Old" is BF, Old0, 1; row 1 is " MT", Old1x, 2; row 3 is BF, Old3xxx, 4. The run
// of x grows with i % 7, so neighbouring names differ in length and leftovers of a longer value
// would be noticed.
QList<QByteArrayList> someRows(int n, const QByteArray& tag)
{
    QList<QByteArrayList> rows;
    for (int i = 0; i < n; ++i)
        rows.append({i % 3 ? QByteArray(" MT") : QByteArray("BF"), tag + QByteArray::number(i) + QByteArray(i % 7, 'x'),
                      QByteArray::number(i + 1)});
    return rows;
}

// The starting file: empty, already holding rows, or announcing a stale .mdx.
enum class Start { Empty, WithRows, WithMdx };

// A failed ASSERT leaves only this function, not the test that called it; the test is still marked
// as failed.
void makeStart(const QString& path, Start start)
{
    ASSERT_TRUE(Table::createTable(path, kFields, nullptr, kCreated));
    if (start == Start::WithRows) {
        Table t(path);
        t.setDateSource([] { return kCreated; });
        ASSERT_TRUE(t.open(OpenMode::Exclusive));
        for (const QByteArrayList& row : someRows(4, "Old")) {
            ASSERT_TRUE(t.append());
            for (int f = 0; f < row.size(); ++f)
                t.setValue(f, row[f]);
            ASSERT_TRUE(t.post());
        }
    }
    if (start == Start::WithMdx) {
        // Patched into the finished file, with no index written beside it, which is what makes the
        // announced .mdx stale.
        QByteArray bytes = readFile(path);
        bytes[28] = 1;
        bytes[68 + 37] = 1;
        writeFile(path, bytes);
    }
}

// Runs the same appends with or without the bulk mode and returns the resulting file. The checks
// are EXPECT because ASSERT returns without a value and so can't be used in a function that
// returns one.
QByteArray appendAll(const QString& path, const QList<QByteArrayList>& rows, bool bulk)
{
    Table t(path);
    t.setDateSource([] { return kToday; });
    EXPECT_TRUE(t.open(OpenMode::Exclusive)) << t.errorString().toStdString();
    if (bulk) {
        EXPECT_TRUE(t.beginBulkAppend());
    }
    for (const QByteArrayList& row : rows) {
        EXPECT_TRUE(t.append());
        for (int f = 0; f < row.size(); ++f)
            t.setValue(f, row[f]);
        EXPECT_TRUE(t.post());
    }
    // Called in both modes, so it must also succeed when no bulk was begun. The file is read while
    // the table is still open: the bytes have to be there without the help of a close.
    EXPECT_TRUE(t.finishBulkAppend()) << t.errorString().toStdString();
    return readFile(path);
}

} // namespace

TEST(TableBulk, WritesTheSameBytesAsAppendingRowByRow)
{
    struct Case {
        const char* name;
        Start start;
        int rows;
    };
    // 300 rows take the record count past one byte (300 is 1 * 256 + 44), so its carry is compared
    // too. With no rows, beginning and finishing a bulk must leave the same file as merely opening
    // the table.
    const Case cases[] = {{"empty table", Start::Empty, 300},
                          {"rows already there", Start::WithRows, 25},
                          {"stale index announced", Start::WithMdx, 3},
                          {"nothing appended", Start::WithRows, 0}};
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString single = dir.filePath("single.dbf"), bulk = dir.filePath("bulk.dbf");
        makeStart(single, c.start);
        makeStart(bulk, c.start);
        const QList<QByteArrayList> rows = someRows(c.rows, "Song");
        const QByteArray expected = appendAll(single, rows, false);
        EXPECT_EQ(appendAll(bulk, rows, true), expected) << c.name;
    }
}

TEST(TableBulk, RowsStayInMemoryUntilTheEndAndSingleChangesWriteThrough)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.dbf");
    makeStart(path, Start::Empty);
    const QByteArray before = readFile(path);
    Table t(path);
    ASSERT_TRUE(t.open(OpenMode::Exclusive));
    ASSERT_TRUE(t.beginBulkAppend());
    for (const QByteArrayList& row : someRows(5, "Song")) {
        ASSERT_TRUE(t.append());
        for (int f = 0; f < row.size(); ++f)
            t.setValue(f, row[f]);
        ASSERT_TRUE(t.post());
    }
    // The table reads as filled while the file is still as it was: a build
    // that dies here leaves nothing half written.
    EXPECT_EQ(t.physicalRecordCount(), 5);
    // Walks the table with first and next, so moving through the rows must not flush them; the
    // file is compared right after.
    EXPECT_EQ(column(t, "SNR"), QByteArrayList({"1", "2", "3", "4", "5"}));
    EXPECT_EQ(readFile(path), before);

    // An edit first writes the pending rows, then itself.
    ASSERT_TRUE(t.setRecNo(2));
    // A bulk begun with beginBulkAppend covers appends only, so edit ends it. One begun with
    // beginBulkChange stays open across edits.
    ASSERT_TRUE(t.edit());
    EXPECT_FALSE(t.isBulkAppending());
    t.setValue("BANK", "Changed");
    ASSERT_TRUE(t.post());
    // The exclusive table keeps other readers out: look at the bytes.
    const auto recordCount = [&] { return quint8(readFile(path).at(4)); };
    EXPECT_EQ(recordCount(), 5);
    EXPECT_TRUE(readFile(path).contains("Changed"));

    // Rows appended after the bulk ended are written through one by one.
    ASSERT_TRUE(t.append());
    t.setValue("BANK", "Late");
    ASSERT_TRUE(t.post());
    EXPECT_EQ(recordCount(), 6);
    EXPECT_TRUE(readFile(path).contains("Late"));
}

TEST(TableBulk, ClosingWritesPendingRowsAndSharedTablesAreRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.dbf");
    makeStart(path, Start::Empty);
    {
        // The shared table lives in its own block so that it is gone before the exclusive open
        // below.
        Table shared(path);
        ASSERT_TRUE(shared.open(OpenMode::Shared));
        EXPECT_FALSE(shared.beginBulkAppend());
        EXPECT_TRUE(shared.errorString().contains("exclusively"));
    }
    Table t(path);
    ASSERT_TRUE(t.open(OpenMode::Exclusive));
    ASSERT_TRUE(t.beginBulkAppend());
    ASSERT_TRUE(t.append());
    t.setValue("BANK", "Pending");
    t.close(); // the unposted row is posted, then the table written
    Table reader(path);
    ASSERT_TRUE(reader.open());
    EXPECT_EQ(column(reader, "BANK"), QByteArrayList({"Pending"}));
}

// Rows moved to make room for others: the file keeps its old bytes until the
// end and then takes every change at once, as row-by-row edits leave it.
TEST(TableBulk, ChangesHoldEditsAndAppendsUntilTheEnd)
{
    QTemporaryDir dir;
    const QString single = dir.filePath("single.dbf"), bulk = dir.filePath("bulk.dbf");
    makeStart(single, Start::WithRows);
    makeStart(bulk, Start::WithRows);
    const QByteArray before = readFile(bulk);
    // Inserts a row at position 2 of four. A fifth record is appended, then banks move 4 to 5, 3
    // to 4 and 2 to 3, and record 2 is overwritten last. Going from the bottom up matters: from
    // the top, each bank would be overwritten before it was copied on.
    const auto shiftDown = [](Table& t) {
        ASSERT_TRUE(t.append());
        t.setValue("BANK", "New");
        ASSERT_TRUE(t.post());
        for (int rec = 4; rec >= 2; --rec) {
            const QByteArray bank = t.recordValue(rec, 1);
            ASSERT_TRUE(t.setRecNo(rec + 1));
            ASSERT_TRUE(t.edit());
            t.setValue("BANK", bank);
            t.setValue("SNR", QByteArray::number(rec + 1));
            ASSERT_TRUE(t.post());
        }
        ASSERT_TRUE(t.setRecNo(2));
        ASSERT_TRUE(t.edit());
        t.setValue("BANK", "Inserted");
        ASSERT_TRUE(t.post());
    };
    {
        Table t(single);
        t.setDateSource([] { return kToday; });
        ASSERT_TRUE(t.open(OpenMode::Exclusive));
        shiftDown(t);
    }
    Table t(bulk);
    t.setDateSource([] { return kToday; });
    ASSERT_TRUE(t.open(OpenMode::Exclusive));
    // Unlike beginBulkAppend, this lets the edits in shiftDown stay in memory along with the
    // append.
    ASSERT_TRUE(t.beginBulkChange());
    shiftDown(t);
    EXPECT_TRUE(t.isBulkAppending());
    EXPECT_EQ(column(t, "BANK"), QByteArrayList({"Old0", "Inserted", "Old1x", "Old2xx", "Old3xxx"}));
    EXPECT_EQ(readFile(bulk), before);
    // The same call ends either kind of bulk, and the table stays open for another one.
    ASSERT_TRUE(t.finishBulkAppend()) << t.errorString().toStdString();
    EXPECT_EQ(readFile(bulk), readFile(single));

    // Edits alone, with nothing appended, are written too.
    ASSERT_TRUE(t.beginBulkChange());
    ASSERT_TRUE(t.setRecNo(1));
    ASSERT_TRUE(t.edit());
    t.setValue("BANK", "First");
    ASSERT_TRUE(t.post());
    // No finishBulkAppend here: close alone must write the held edit.
    t.close();
    Table reader(bulk);
    ASSERT_TRUE(reader.open());
    EXPECT_EQ(column(reader, "BANK").first(), "First");
}

TEST(TableBulk, ADiscardedChangeLeavesTheFileAsItWas)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.dbf");
    makeStart(path, Start::WithRows);
    const QByteArray before = readFile(path);
    Table t(path);
    ASSERT_TRUE(t.open(OpenMode::Exclusive));
    ASSERT_TRUE(t.beginBulkChange());
    ASSERT_TRUE(t.append());
    t.setValue("BANK", "Dropped");
    ASSERT_TRUE(t.post());
    ASSERT_TRUE(t.setRecNo(1));
    ASSERT_TRUE(t.edit());
    t.setValue("BANK", "Half");
    // At this point one append is posted and one edit is still unposted, and both must vanish. A
    // plain close would post the edit and write the table.
    t.closeDiscardingBulk();
    EXPECT_FALSE(t.isOpen());
    EXPECT_EQ(readFile(path), before);
}

// Writing straight into held records must leave the file as edit() and post()
// on each row would, and is refused where it could not keep the views right.
TEST(TableBulk, DirectRecordWritesMatchEditsAndAreRefusedOutsideAnUnfilteredChange)
{
    QTemporaryDir dir;
    const QString edited = dir.filePath("edited.dbf"), direct = dir.filePath("direct.dbf");
    makeStart(edited, Start::WithRows);
    makeStart(direct, Start::WithRows);
    {
        Table t(edited);
        t.setDateSource([] { return kToday; });
        ASSERT_TRUE(t.open(OpenMode::Exclusive));
        ASSERT_TRUE(t.beginBulkChange());
        // Taken before the cursor moves, these are the values copyRecord(1, 3) has to reproduce in
        // the other file.
        const QByteArrayList row1 = {t.recordValue(1, 0), t.recordValue(1, 1), t.recordValue(1, 2)};
        ASSERT_TRUE(t.setRecNo(3));
        ASSERT_TRUE(t.edit());
        for (int f = 0; f < 3; ++f)
            t.setValue(f, row1[f]);
        ASSERT_TRUE(t.post());
        ASSERT_TRUE(t.setRecNo(2));
        ASSERT_TRUE(t.edit());
        t.setValue("SNR", "42");
        // Cut to the field's 30 bytes, this ends in the space after "thirty"; read back without
        // trailing blanks it has 29 characters.
        t.setValue("BANK", "A name longer than the thirty bytes of the field");
        ASSERT_TRUE(t.post());
        ASSERT_TRUE(t.finishBulkAppend());
    }
    Table t(direct);
    t.setDateSource([] { return kToday; });
    t.setFieldRequired("BANK", true);
    ASSERT_TRUE(t.open(OpenMode::Exclusive));
    const QByteArray before = readFile(direct);
    // From here on, refused calls are mixed with accepted ones. The final comparison also proves
    // that the refused ones left no trace, since the edited file holds only the accepted changes.
    EXPECT_FALSE(t.copyRecord(1, 3)) << "outside a bulk change";
    ASSERT_TRUE(t.beginBulkChange());
    ASSERT_TRUE(t.setFiltered(true));
    ASSERT_TRUE(t.setFilterText("REG=\"BF\""));
    EXPECT_FALSE(t.setRecordValue(2, 2, "42")) << "a filter could hide the row";
    // Switching the filter off is enough to allow direct writes again, although its text stays
    // set.
    ASSERT_TRUE(t.setFiltered(false));
    EXPECT_FALSE(t.setRecordValue(2, 1, "")) << "BANK is required";
    // The table has four records, so 99 is out of range.
    EXPECT_FALSE(t.setRecordValue(99, 2, "1"));
    EXPECT_TRUE(t.copyRecord(1, 3));
    EXPECT_TRUE(t.setRecordValue(2, 2, "42"));
    EXPECT_TRUE(t.setRecordValue(2, 1, "A name longer than the thirty bytes of the field"));
    EXPECT_EQ(t.recordView(2, 1), QByteArrayView("A name longer than the thirty"));
    EXPECT_EQ(t.recordValue(3, 1), t.recordValue(1, 1));
    EXPECT_EQ(readFile(direct), before);
    ASSERT_TRUE(t.finishBulkAppend()) << t.errorString().toStdString();
    EXPECT_EQ(readFile(direct), readFile(edited));
}
