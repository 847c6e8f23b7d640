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

const QList<FieldDef> kFields = {FieldDef::character("REG", 5), FieldDef::character("BANK", 30),
                                 FieldDef::character("SNR", 6)};
const QDate kCreated(2019, 3, 4);
const QDate kToday(2026, 12, 13);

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
        QByteArray bytes = readFile(path);
        bytes[28] = 1;
        bytes[68 + 37] = 1;
        writeFile(path, bytes);
    }
}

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
    EXPECT_EQ(column(t, "SNR"), QByteArrayList({"1", "2", "3", "4", "5"}));
    EXPECT_EQ(readFile(path), before);

    // An edit first writes the pending rows, then itself.
    ASSERT_TRUE(t.setRecNo(2));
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
