// Writing a table in one pass: the file must come out byte for byte as
// creating it and appending row by row leaves it, and until the writer is done
// the table at its path must stay as it was.

#include "dbf_test_tables.h"
#include "platform/dbf/table.h"
#include "platform/dbf/table_writer.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>

using namespace brenkolt::platform::dbf;
using namespace brenkolt::platform::dbf::test;

namespace {

const QList<FieldDef> kWriterFields = {FieldDef::character("REG", 5), FieldDef::character("Bank", 54, true),
                                 FieldDef::character("SubDir", 20), FieldDef::character("SNR", 6)};
const QDate kWriterToday(2026, 12, 13);

// Values that fill, overrun and leave blank their fields, some with bytes
// beyond ASCII.
QList<QByteArrayList> someRows(int n)
{
    QList<QByteArrayList> rows;
    for (int i = 0; i < n; ++i)
        rows.append({i % 5 ? QByteArray(" MT") : QByteArray("BF"),
                     "Song \xC3\xA4" + QByteArray::number(i) + QByteArray(i % 70, 'x'),
                     i % 3 ? QByteArray("Folder") + QByteArray::number(i % 50) : QByteArray(),
                     QByteArray::number(i + 1)});
    return rows;
}

QByteArray rowByRow(const QString& path, const QList<QByteArrayList>& rows)
{
    EXPECT_TRUE(Table::createTable(path, kWriterFields, nullptr, kWriterToday));
    Table t(path);
    t.setDateSource([] { return kWriterToday; });
    EXPECT_TRUE(t.open(OpenMode::Exclusive)) << t.errorString().toStdString();
    for (const QByteArrayList& row : rows) {
        EXPECT_TRUE(t.append());
        for (int f = 0; f < row.size(); ++f)
            t.setValue(f, row[f]);
        EXPECT_TRUE(t.post()) << t.errorString().toStdString();
    }
    t.close();
    return readFile(path);
}

QByteArray inOnePass(const QString& path, const QList<QByteArrayList>& rows)
{
    TableWriter w(path, kWriterFields);
    w.setDateSource([] { return kWriterToday; });
    EXPECT_TRUE(w.open()) << w.errorString().toStdString();
    for (const QByteArrayList& row : rows) {
        for (int f = 0; f < row.size(); ++f)
            EXPECT_TRUE(w.setValue(f, row[f]));
        EXPECT_TRUE(w.post());
    }
    EXPECT_EQ(w.rowCount(), rows.size());
    EXPECT_TRUE(w.finish()) << w.errorString().toStdString();
    return readFile(path);
}

} // namespace

TEST(TableWriter, WritesTheSameBytesAsCreatingAndAppendingRowByRow)
{
    // Row counts around the writer's buffer: none, a few, and enough to
    // write out several buffers, the last one partly filled.
    for (int n : {0, 1, 7, 3000}) {
        SCOPED_TRACE(n);
        QTemporaryDir dir;
        const QList<QByteArrayList> rows = someRows(n);
        const QByteArray expected = rowByRow(dir.filePath(QStringLiteral("a.dbf")), rows);
        const QByteArray written = inOnePass(dir.filePath(QStringLiteral("b.dbf")), rows);
        ASSERT_EQ(written.size(), expected.size());
        EXPECT_TRUE(written == expected);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << "no temporary file is left";

        Table t(dir.filePath(QStringLiteral("b.dbf")));
        ASSERT_TRUE(t.open());
        EXPECT_EQ(t.recordCount(), n);
        if (n > 0) {
            ASSERT_TRUE(t.last());
            EXPECT_EQ(t.value("SNR"), QByteArray::number(n));
        }
    }
}

TEST(TableWriter, TheOldTableStaysWholeUntilTheEndAndAfterAFailedWrite)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("regs.dbf"));
    buildTable(path, kWriterFields, someRows(3));
    const QByteArray old = readFile(path);

    {
        // Given up half way: nothing of it remains.
        TableWriter w(path, kWriterFields);
        ASSERT_TRUE(w.open());
        for (const QByteArrayList& row : someRows(2000)) {
            w.setValue(1, row[1]);
            ASSERT_TRUE(w.post());
        }
        EXPECT_EQ(readFile(path), old);
    }
    EXPECT_EQ(readFile(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);

    // A full disk (the file-size limit) stops it at the first buffer that does
    // not fit, or at the end.
    TableWriter w(path, kWriterFields);
    ASSERT_TRUE(w.open());
    auto fullDisk = std::make_unique<brenkolt::test::FileSizeLimit>(1000);
    bool written = true;
    for (const QByteArrayList& row : someRows(2000)) {
        w.setValue(1, row[1]);
        written = written && w.post();
    }
    written = written && w.finish();
    fullDisk.reset();
    EXPECT_FALSE(written);
    EXPECT_TRUE(w.errorString().contains(QStringLiteral("cannot be written"))) << w.errorString().toStdString();
    EXPECT_FALSE(w.post()) << "a failed writer takes no more rows";
    EXPECT_FALSE(w.finish());
    EXPECT_EQ(readFile(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST(TableWriter, RefusesATableHeldOpenAndUnknownFields)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("regs.dbf"));
    buildTable(path, kWriterFields, someRows(2));
    {
        Table held(path);
        ASSERT_TRUE(held.open(OpenMode::Exclusive));
        TableWriter w(path, kWriterFields);
        EXPECT_FALSE(w.open());
        EXPECT_TRUE(w.errorString().contains(QStringLiteral("open in another window"))) << w.errorString().toStdString();
        EXPECT_FALSE(w.post());
    }
    TableWriter w(path, kWriterFields);
    ASSERT_TRUE(w.open());
    EXPECT_EQ(w.fieldIndex("subdir"), 2);
    EXPECT_EQ(w.fieldIndex("Nope"), -1);
    EXPECT_FALSE(w.setValue(4, "x"));
    EXPECT_FALSE(w.setValue(-1, "x"));
    EXPECT_TRUE(w.post());
    EXPECT_TRUE(w.finish());
    Table t(path);
    ASSERT_TRUE(t.open());
    EXPECT_EQ(t.recordCount(), 1);
    EXPECT_TRUE(t.isBlank("Bank"));

    TableWriter bad(dir.filePath(QStringLiteral("bad.dbf")), {FieldDef::character("X", 300)});
    EXPECT_FALSE(bad.open());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("bad.dbf"))));
}

// A name longer than its field is cut there, never inside a UTF-8 character,
// whichever way the value is written; a Windows-1252 name is cut at the width.
TEST(TableWriter, EveryWayOfWritingCutsAtAWholeCharacter)
{
    struct Case {
        QByteArray value, kept;
    };
    const Case cases[] = {
        // "Oldies Jürgen Größe": 19 characters, 22 bytes; "ß" would end at 21.
        {"Oldies J\xC3\xBCrgen Gr\xC3\xB6\xC3\x9F" "e", "Oldies J\xC3\xBCrgen Gr\xC3\xB6"},
        // "…" (E2 80 A6) would straddle the width.
        {"Rote Rosen aus Tirol \xE2\x80\xA6", "Rote Rosen aus Tirol"},
        {"M\xFCller M\xFCller M\xFCller M\xFC", "M\xFCller M\xFCller M\xFCller"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toHex(' ').toStdString());
        QTemporaryDir dir;
        const QList<QByteArrayList> rows = {{"BF", "Song.S917.RGT", c.value, "1"}};
        inOnePass(dir.filePath(QStringLiteral("one.dbf")), rows);
        rowByRow(dir.filePath(QStringLiteral("rows.dbf")), rows);
        for (const char* name : {"one.dbf", "rows.dbf"}) {
            Table t(dir.filePath(QLatin1String(name)));
            ASSERT_TRUE(t.open(OpenMode::Exclusive));
            EXPECT_EQ(t.recordValue(1, 2), c.kept) << name;
            if (QLatin1String(name) == QLatin1String("rows.dbf")) {
                ASSERT_TRUE(t.beginBulkChange());
                ASSERT_TRUE(t.setRecordValue(1, 2, QByteArray()));
                ASSERT_TRUE(t.setRecordValue(1, 2, c.value));
                EXPECT_EQ(t.recordValue(1, 2), c.kept) << "written into the record";
                ASSERT_TRUE(t.finishBulkAppend());
            }
        }
    }
}
