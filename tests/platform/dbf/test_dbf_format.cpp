// The files must be real dBase level-7 files: bytes written here are compared
// with the layout, and tables built by hand from the layout must read back.

#include "dbf_test_tables.h"
#include "platform/dbf/table.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace brenkolt::platform::dbf;
using namespace brenkolt::platform::dbf::test;

namespace {

// Lets byte strings be written in groups. QByteArray::fromHex skips characters that are not hex
// digits, so a typing error gives a shorter array instead of a failure.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// A fixed date makes the header bytes predictable. The year is stored as its distance from 1900:
// 2024 - 1900 = 124 = 0x7C.
const QDate kDate(2024, 3, 5);

// Header of a table with NAME C(4) and N2 C(2), written on kDate.
QByteArray expectedHeader(quint8 recordCount)
{
    // The count goes into the lowest of four little-endian bytes and the other three stay zero, so
    // this helper covers up to 255 records.
    QByteArray h;
    h += hex("04 7C 03 05");                  // level 7, 2024-03-05
    h += char(recordCount) + hex("00 00 00"); // records
    // Both lengths are 16-bit little-endian, so 165 is written A5 00. The first byte of a record
    // is its deletion flag, which is why a record is 7 bytes long and not 6.
    h += hex("A5 00 07 00");                  // header 68 + 2*48 + 1 = 165, record 1 + 4 + 2
    h += QByteArray(16, '\0');
    h += hex("00 57 00 00");                  // no .mdx, language driver 0x57
    // This part runs from offset 32 to 67, so the first field descriptor begins at 68. Other tests
    // compute their patch positions from that number.
    h += QByteArray("DBWINUS0") + QByteArray(24, '\0') + QByteArray(4, '\0');
    // A descriptor is 48 bytes: 32 for the zero-padded name, then the type letter C (0x43), the
    // width and the decimals, then 13 zero bytes.
    h += QByteArray("NAME") + QByteArray(28, '\0') + hex("43 04 00") + QByteArray(13, '\0');
    h += QByteArray("N2") + QByteArray(30, '\0') + hex("43 02 00") + QByteArray(13, '\0');
    h += hex("0D");
    return h;
}

// The names are given in mixed case, but expectedHeader has them in capitals, so creating a table
// must convert them. The required flag on the first field leaves no trace in the bytes either.
const QList<FieldDef> kTwoFields = {FieldDef::character("Name", 4, true), FieldDef::character("n2", 2)};

} // namespace

TEST(DbfFormat, CreatedTableHasTheExactLevel7Bytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.dbf");
    QString error;
    ASSERT_TRUE(Table::createTable(path, kTwoFields, &error, kDate)) << error.toStdString();
    // An empty table is its header plus the end marker 0x1A, 165 + 1 = 166 bytes.
    EXPECT_EQ(readFile(path), expectedHeader(0) + hex("1A"));
}

TEST(DbfFormat, AppendEditAndDeleteWriteRecordsInPlaceAndKeepTheHeader)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.dbf");
    ASSERT_TRUE(Table::createTable(path, kTwoFields, nullptr, kDate));
    Table t(path);
    // expectedHeader contains kDate, so the table's date is pinned before the first write. A
    // header stamped with today's date would not compare equal.
    t.setDateSource([] { return kDate; });
    ASSERT_TRUE(t.open());
    ASSERT_TRUE(t.append());
    t.setValue("name", "Abcdef"); // cut to the width
    t.setValue("N2", "1");        // blank-padded
    ASSERT_TRUE(t.post());
    // The record is a blank for not deleted, then "Abcd", then "1 ", 7 bytes in all. The end
    // marker has moved behind it and the count in the header is 1.
    EXPECT_EQ(readFile(path), expectedHeader(1) + QByteArray(" Abcd1 ") + hex("1A"));

    ASSERT_TRUE(t.append());
    t.setValue("NAME", "Zz");
    ASSERT_TRUE(t.post());
    ASSERT_TRUE(t.setRecNo(1));
    ASSERT_TRUE(t.edit());
    t.setValue("N2", "77");
    ASSERT_TRUE(t.post());
    ASSERT_TRUE(t.setRecNo(2));
    ASSERT_TRUE(t.deleteRecord());
    // Deleting turns the flag of record 2 into a star and leaves its data and the header count of
    // 2 as they were. The edit of record 1 changed its own bytes without moving its neighbour.
    EXPECT_EQ(readFile(path), expectedHeader(2) + QByteArray(" Abcd77*Zz    ") + hex("1A"));
}

TEST(DbfFormat, SongTableShapeKeepsTheBsnrNameWhereTheHeaderTestLooks)
{
    // The song-table header test reads bytes 596 and 597 (descriptor of field 12).
    QTemporaryDir dir;
    const QString path = dir.filePath("regs.dbf");
    // BSNR must stay the twelfth field: eleven descriptors precede it, so its name begins at 68 +
    // 11 * 48 = 596. A field added or removed before it would shift the name by 48 bytes, while
    // fields behind it, such as BankExt, do not matter.
    const QList<FieldDef> regs = {
        FieldDef::character("REG", 5),     FieldDef::character("Mem", 2),     FieldDef::character("Bank", 54, true),
        FieldDef::character("SubDir", 20), FieldDef::character("PDF", 54),     FieldDef::character("TXT", 54),
        FieldDef::character("FNR", 6),     FieldDef::character("SNR", 6),     FieldDef::character("NR", 4),
        FieldDef::character("MK", 1),      FieldDef::character("GEN1", 30),   FieldDef::character("BSNR", 6),
        FieldDef::character("BankExt", 54, true), FieldDef::character("SubDirExt", 20)};
    ASSERT_TRUE(Table::createTable(path, regs, nullptr));
    const QByteArray bytes = readFile(path);
    ASSERT_GE(bytes.size(), 608);
    EXPECT_EQ(bytes.mid(596, 4), QByteArray("BSNR"));
    EXPECT_EQ(bytes.mid(68 + 12 * 48, 7), QByteArray("BANKEXT"));
}

TEST(DbfFormat, HandBuiltTableReadsBackFieldForField)
{
    // Two fields, a field-properties block after the terminator (counted in the
    // header length), three records of which the second is deleted.
    QByteArray file;
    // Level 7, dated 2023-12-31 (0x7B = 123), with a count of 3 that includes the deleted record.
    file += hex("04 7B 0C 1F 03 00 00 00");
    file += hex("B5 00 08 00"); // header 181 = 68 + 96 + 1 + 16, record 1 + 5 + 2
    file += QByteArray(16, '\0') + hex("00 57 00 00") + QByteArray("DBWINUS0") + QByteArray(28, '\0');
    file += QByteArray("REG") + QByteArray(29, '\0') + hex("43 05 00") + QByteArray(13, '\0');
    file += QByteArray("MEM") + QByteArray(29, '\0') + hex("43 02 00") + QByteArray(13, '\0');
    // The terminator sits at offset 164 and the records begin at 181. A reader that started right
    // behind the terminator, at 165, would take the 16 property bytes for record data.
    file += hex("0D") + QByteArray(16, '\0');
    // Each record is one flag byte, five for REG and two for MEM. The second starts with a star
    // and is therefore deleted.
    file += QByteArray(" BF   1 ") + QByteArray("* MT  2 ") + QByteArray("  MNN 10");
    file += hex("1A");
    QTemporaryDir dir;
    const QString path = dir.filePath("hand.dbf");
    writeFile(path, file);

    Table t(path);
    ASSERT_TRUE(t.open()) << t.errorString().toStdString();
    ASSERT_EQ(t.fieldCount(), 2);
    EXPECT_EQ(t.fields()[0].name, QByteArray("REG"));
    EXPECT_EQ(t.fields()[1].length, 2);
    EXPECT_EQ(t.physicalRecordCount(), 3);
    EXPECT_EQ(t.recordCount(), 2);
    EXPECT_EQ(walk(t), QList<int>({1, 3}));
    ASSERT_TRUE(t.first());
    EXPECT_EQ(t.value("reg"), QByteArray("BF"));
    // value drops the trailing blanks, whereas rawValue returns the field at its full width of 5.
    EXPECT_EQ(t.rawValue(0), QByteArray("BF   "));
    EXPECT_EQ(t.value("Mem"), QByteArray("1"));
    ASSERT_TRUE(t.next());
    EXPECT_EQ(t.value("REG"), QByteArray(" MNN")); // leading blank kept
    EXPECT_EQ(t.intValue("MEM"), 10);
    // isDeleted and recordValue take a record number, so they can read record 2 although the walk
    // skips it and the cursor stands on 3.
    EXPECT_TRUE(t.isDeleted(2));
    EXPECT_EQ(t.recordValue(2, 0), QByteArray(" MT"));
}

TEST(DbfFormat, WritingATableThatAnnouncesAnMdxClearsTheStaleIndexFlags)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.dbf");
    ASSERT_TRUE(Table::createTable(path, kTwoFields, nullptr, kDate));
    QByteArray bytes = readFile(path);
    // Byte 28 of the header announces an .mdx file, and byte 37 of a descriptor marks its field as
    // having a tag there. The first write must clear both, because the index would no longer
    // describe the changed records.
    bytes[28] = 1;
    bytes[68 + 37] = 1;
    writeFile(path, bytes);
    Table t(path);
    ASSERT_TRUE(t.open());
    EXPECT_EQ(readFile(path), bytes); // opening writes nothing
    ASSERT_TRUE(t.append());
    t.setValue(0, "a");
    ASSERT_TRUE(t.post());
    const QByteArray after = readFile(path);
    // The flag bytes are compared one by one since no date source is set here, and the date in the
    // header may differ from kDate after the write.
    EXPECT_EQ(after[28], '\0');
    EXPECT_EQ(after[68 + 37], '\0');
}

TEST(DbfFormat, DamagedOrForeignFilesAreRefusedUntouched)
{
    QByteArray good;
    {
        // The sample is 165 + 2 * 7 + 1 = 180 bytes. Its directory can go at the end of this block
        // because the bytes are kept in good.
        QTemporaryDir dir;
        buildTable(dir.filePath("g.dbf"), kTwoFields, {{"ab", "1"}, {"cd", "2"}});
        good = readFile(dir.filePath("g.dbf"));
    }
    // Overwrites bytes in a copy without changing its length, so each patched case differs from
    // the good file in one property.
    auto patched = [&](int at, const QByteArray& bytes) {
        QByteArray b = good;
        b.replace(at, bytes.size(), bytes);
        return b;
    };
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* expected;
    };
    // The cut of 5 bytes takes the end marker and four bytes of the last record, leaving 175 where
    // 165 + 14 = 179 are needed. The high count is 2147483647, which times 7 does not fit into 32
    // bits, so the size check must not wrap around. Offset 116 is 68 + 48, the first byte of the
    // second field's name.
    const QList<Case> cases = {
        {"empty", QByteArray(), "too short"},
        {"ten bytes", good.left(10), "too short"},
        {"dBase III", patched(0, hex("03")), "not a dBase level 7 table"},
        {"header cut", good.left(120), "ends inside its header"},
        {"header length too small", patched(8, hex("20 00")), "too small"},
        {"no terminator", patched(164, hex("20")), "no terminator"},
        {"record length wrong", patched(10, hex("09 00")), "does not match"},
        {"records cut", good.left(good.size() - 5), "shorter than its header states"},
        {"count too high", patched(4, hex("FF FF FF 7F")), "shorter than its header states"},
        {"width zero", patched(68 + 33, hex("00")), "width 0"},
        {"nameless field", patched(116, QByteArray(1, '\0')), "no name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("bad.dbf");
        writeFile(path, c.bytes);
        Table t(path);
        EXPECT_FALSE(t.open());
        EXPECT_TRUE(t.errorString().contains(c.expected)) << t.errorString().toStdString();
        EXPECT_TRUE(t.errorString().contains("bad.dbf"));
        // After a refused open the object counts as closed, so append fails as well and the file
        // keeps its bytes.
        EXPECT_FALSE(t.isOpen());
        EXPECT_FALSE(t.append());
        EXPECT_EQ(readFile(path), c.bytes);
    }
}

TEST(DbfFormat, CreateAndDeleteGoThroughWholeFiles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("listen.dbf");
    buildTable(path, kTwoFields, {{"ab", "1"}});
    // The index file differs from the table in letter case, so deleting it along with the table
    // needs a search that ignores case.
    writeFile(dir.filePath("Listen.MDX"), "old index");

    // Creating over a table that is open elsewhere is refused and leaves it.
    const QByteArray before = readFile(path);
    {
        // This object holds the table open until the end of the block. Creation and deletion are
        // refused during that time and can succeed afterwards.
        Table open(path);
        ASSERT_TRUE(open.open());
        QString error;
        EXPECT_FALSE(Table::createTable(path, kTwoFields, &error));
        EXPECT_TRUE(error.contains("listen.dbf"));
        EXPECT_FALSE(Table::deleteTable(path, &error));
        EXPECT_EQ(readFile(path), before);
    }
    QString error;
    // Refused here are a name that starts with a digit, a width of 0 and two names that differ in
    // letter case alone. The definitions must be checked before the existing table is replaced, as
    // the comparison with before shows.
    EXPECT_FALSE(Table::createTable(path, {FieldDef::character("9x", 3)}, &error));
    EXPECT_FALSE(Table::createTable(path, {FieldDef::character("A", 0)}, &error));
    EXPECT_FALSE(Table::createTable(path, {FieldDef::character("A", 2), FieldDef::character("a", 2)}, &error));
    EXPECT_EQ(readFile(path), before);

    ASSERT_TRUE(Table::createTable(path, kTwoFields, &error, kDate));
    EXPECT_EQ(readFile(path), expectedHeader(0) + hex("1A"));
    // The two files are the table and Listen.MDX: creating a table over an old one leaves the
    // index file, and deleteTable below removes both.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2); // no temporary file left behind

    ASSERT_TRUE(Table::deleteTable(path, &error));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}
