// "Set Hex Code": the scan's listing rules, the write run, the tag-block
// removal, the presets and Execute, on banks written to disk.

#include "batch/hex_code.h"
#include "tests/support/bank_builder.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <unistd.h>

#include <gtest/gtest.h>

namespace brenkolt::batch {
namespace {

using test::bankItem;
using test::BankBuilder;
using test::readFileBytes;

// An item 07 whose payload byte n (from 1) is `value`, the others 00.
QByteArray styleItem(int length, int n, quint8 value)
{
    // n has to lie between 1 and length, as nothing checks it here. For length 16 and n 3 the
    // value lands at index 2.
    QByteArray payload(length, '\0');
    payload[n - 1] = char(value);
    return bankItem(0x07, payload);
}

// A bank of memories whose item 07 holds the given byte at payload byte 3.
QByteArray bankOfBytes(const QList<int>& bytes)
{
    // The first value goes to memory 1, the second to memory 2 and so on. A name item stands
    // before item 07 in each memory, so the scan has to step over another item to reach it.
    BankBuilder builder;
    for (int b : bytes)
        builder.memory({bankItem(0x01, "Name"), styleItem(16, 3, quint8(b))});
    return builder.build();
}

// Reads two bytes with the high byte first: 01 02 gives 258. The casts matter because char may be
// signed, and a byte of 0x80 or more would otherwise turn negative.
int u16(const QByteArray& b, qint64 pos)
{
    return (quint8(b[pos]) << 8) | quint8(b[pos + 1]);
}

QString bitsOf(quint8 v)
{
    // 0x0C becomes "1100", is padded to "00001100" and then split to "0000 1100". Without the
    // padding the blank would land in the wrong place.
    QString s = QString::number(v, 2).rightJustified(8, QLatin1Char('0'));
    return s.insert(4, QLatin1Char(' '));
}

// The memory line of memory n for the byte at `dataPos`, worked out from the
// bank's own bytes.
QString memoryLine(const QByteArray& bank, int n, qint64 dataPos)
{
    // The block's length stands at its bytes 4 and 5, and the printed end is the last byte of the
    // block, not the one after it. A start of 0x16 with a length of 0x25 prints as 0016:0040.
    const qint64 start = test::memoryPos(bank, n);
    const qint64 end = start + 5 + u16(bank, start + 4);
    // The text is input as well as display: the write tests pass such lines to RunHexWrite, which
    // takes the memory and the place to write from them. A change of format therefore affects both
    // the scan and the write run.
    return QString::asprintf("Mem:%d: Block: %04llX:%04llX,  DataPos:%04llX, Ist:%02X Bit8: ", n, start, end, dataPos,
                             quint8(bank[dataPos]))
        + bitsOf(quint8(bank[dataPos])) + QStringLiteral(" :Bit1");
}

// Position of payload byte `offset` of memory n's first item `id`.
qint64 itemByte(const QByteArray& bank, int n, quint8 id, int offset)
{
    // The search starts at memory n but doesn't stop at its end, so the memory must really hold
    // the item; otherwise the position of a later memory's item comes back. Tag, id and length
    // take six bytes, so offset 1 is at + 6, the first payload byte.
    const qint64 at = bank.indexOf(QByteArray("GPm") + char(id), test::memoryPos(bank, n));
    return at + 5 + offset;
}

// -1 stands for an empty field, which keeps it apart from a typed 00. The members not set here
// keep their defaults.
HexCodeValues values(int gpm, int offset, int ifValue = -1, int dataSoll = -1)
{
    HexCodeValues v;
    v.gpm = gpm;
    v.offset = offset;
    v.ifValue = ifValue;
    v.dataSoll = dataSoll;
    return v;
}

TEST(HexCodeText, NumbersBitsAndValidator)
{
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // Empty text is accepted and gives -1, while a lone "$" is refused. The nine digits of the
    // last case need more than 32 bits.
    for (const Case& c : {Case{"", true, -1}, Case{"$7F", true, 127}, Case{"7f", true, 127}, Case{" 0A ", true, 10},
                          Case{"6", true, 6}, Case{"G1", false, 0}, Case{"$", false, 0}, Case{"0x10", false, 0},
                          Case{"123456789", false, 0}}) {
        int value = 0;
        EXPECT_EQ(parseHexField(QLatin1String(c.text), value), c.ok) << c.text;
        // The value is compared only after a successful parse; the 0 in the failing cases is a
        // filler.
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
    EXPECT_EQ(FormatBits8(0x7F), QStringLiteral("0111 1111"));
    EXPECT_EQ(FormatBits8(0x80), QStringLiteral("1000 0000"));
    EXPECT_EQ(FormatBits8(0x0C), QStringLiteral("0000 1100"));

    // This check is narrower than parseHexField: exactly two digits pass, in either case and
    // unchanged, and anything else becomes empty. "7" and "$7F" are dropped here although the
    // parser reads both.
    for (const auto& [typed, kept] : {std::pair{"7F", "7F"}, {"0a", "0a"}, {"7", ""}, {"7G", ""}, {"$7F", ""},
                                      {"123", ""}, {"", ""}})
        EXPECT_EQ(validateHexField(QLatin1String(typed)), QLatin1String(kept)) << typed;

    HexCodeFields fields;
    fields.gpm = QStringLiteral("07");
    fields.offset = QStringLiteral("7G");
    EXPECT_EQ(parseHexCodeFields(fields).badField, QStringLiteral("$Offset"));
    // The offset is made valid first so that the keyboard type is the one bad field left to be
    // named.
    fields.offset = QStringLiteral("03");
    fields.kbTyp = QStringLiteral("Z");
    EXPECT_EQ(parseHexCodeFields(fields).badField, QStringLiteral("KbTyp"));
}

TEST(HexCodeScan, ItemModeListsThePlacesThatDiffer)
{
    test::TempHome home;
    const QString path = home.file(QStringLiteral("Bank/A.RGT"));
    // Memory numbers count from 1, so the 0x80 sits in memory 7 and the 0x02 in memory 10. Ten
    // memories bring in a two-digit number, which must not be taken for memory 1.
    const QByteArray bank = bankOfBytes({0x00, 0x7F, 0x00, 0x00, 0x7F, 0x01, 0x80, 0x00, 0x00, 0x02});
    home.write(QStringLiteral("Bank/A.RGT"), bank);
    // The expected line is worked out from the raw bytes with this file's own helpers, so a wrong
    // position in the scan can't hide in the expectation.
    const auto line = [&](int m) { return memoryLine(bank, m, itemByte(bank, m, 0x07, 3)); };

    struct Case {
        const char* name;
        HexCodeValues v;
        QList<int> listed;
    };
    HexCodeValues block5 = values(0x07, 3, 0x00, 0x00);
    block5.block = 5;
    // Bits count from 1 at the low end. Setting bit 1 changes even bytes only, so 0x7F and 0x01
    // aren't listed; clearing bit 8 concerns 0x80 alone.
    HexCodeValues setBit1 = values(0x07, 3);
    setBit1.setBit = 1;
    HexCodeValues resBit8 = values(0x07, 3);
    resBit8.resBit = 8;
    HexCodeValues memory10 = values(0x07, 3, 0x00);
    memory10.block = 10;
    const Case cases[] = {
        {"test value", values(0x07, 3, 0x00, 0x00), {2, 5, 6, 7, 10}},
        {"test value wins over DataSoll", values(0x07, 3, 0x7F, 0x00), {1, 3, 4, 6, 7, 8, 9, 10}},
        {"DataSoll alone", values(0x07, 3, -1, 0x01), {1, 2, 3, 4, 5, 7, 8, 9, 10}},
        {"Block 05", block5, {5}},
        {"set bit 1: even bytes", setBit1, {1, 3, 4, 7, 8, 9, 10}},
        {"clear bit 8: bytes with bit 8", resBit8, {7}},
        {"memory 10", memory10, {10}},
        {"nothing to change", values(0x07, 3, -1, -1), {}},
        {"no item of the type", values(0x09, 3, 0x00), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // ScanGpmBytes appends to the list it is given, so each case starts with an empty one.
        QStringList lines;
        ScanGpmBytes(path, c.v, lines);
        QStringList expected;
        // The path line comes only when at least one place follows it; a bank without a match adds
        // nothing to the list.
        if (!c.listed.isEmpty())
            expected << QLatin1Char('*') + path;
        for (int m : c.listed)
            expected << line(m);
        EXPECT_EQ(lines, expected);
    }
    QStringList lines;
    ScanGpmBytes(path, values(0x07, 3, 0x00), lines);
    // One path line and the five memories whose byte isn't 00.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines[1].startsWith(QLatin1String("Mem:2: Block: "))) << qPrintable(lines[1]);
    EXPECT_TRUE(lines[1].endsWith(QLatin1String(", Ist:7F Bit8: 0111 1111 :Bit1"))) << qPrintable(lines[1]);
    EXPECT_TRUE(lines[5].startsWith(QLatin1String("Mem:10: "))) << qPrintable(lines[5]);
}

TEST(HexCodeScan, TakesTheFirstItemLongEnoughAndHonoursSize)
{
    test::TempHome home;
    // Memory 1: a short item 07 first, then a long one; memory 2: items of 10
    // and 12 bytes; memory 3: no item 07; items before the first memory count for none.
    BankBuilder builder;
    // Payload byte 6 is wanted, so the two-byte item of memory 1 can't hold it and its eight-byte
    // item has to be taken. In memory 2 both items are long enough.
    builder.memory({styleItem(2, 1, 0x55), styleItem(8, 6, 0x11)})
        .memory({styleItem(12, 6, 0x22), styleItem(10, 6, 0x33)})
        .memory({bankItem(0x01, "Name")});
    const QByteArray bank = builder.build();
    home.write(QStringLiteral("A.rgt"), bank);
    const QString path = home.file(QStringLiteral("A.rgt"));
    // Offset 0 is the last byte of the first item's length field, which lies past its tag, so the
    // search from there finds the second item 07 and not the first again.
    const qint64 second1 = bank.indexOf(QByteArray("GPm\x07", 4), itemByte(bank, 1, 0x07, 0)) + 5 + 6;

    QStringList lines;
    ScanGpmBytes(path, values(0x07, 6, 0x00), lines);
    // With no size given, memory 2 yields its 12-byte item because it comes first. It gets one
    // line, not one for each item that would do.
    EXPECT_EQ(lines, QStringList({QLatin1Char('*') + path, memoryLine(bank, 1, second1),
                                  memoryLine(bank, 2, itemByte(bank, 2, 0x07, 6))}));

    HexCodeValues exact = values(0x07, 6, 0x00);
    // The size is an exact length and not a minimum: with 0x0A the 8-byte item of memory 1 and the
    // 12-byte item of memory 2 both drop out.
    exact.size = 0x0A;
    // The explicit length of 6 is needed because the pattern holds a zero byte, at which a plain C
    // string would end.
    const qint64 tenBytes = bank.indexOf(QByteArray("GPm\x07\x00\x0A", 6), test::memoryPos(bank, 2)) + 5 + 6;
    lines.clear();
    ScanGpmBytes(path, exact, lines);
    EXPECT_EQ(lines, QStringList({QLatin1Char('*') + path, memoryLine(bank, 2, tenBytes)}));
}

TEST(HexCodeScan, HeaderModeAndTheTagBlock)
{
    test::TempHome home;
    home.write(QStringLiteral("T5.RGT"), BankBuilder(0x0C, 0xB8).memory({styleItem(4, 1, 0)}).build());
    const QString path = home.file(QStringLiteral("T5.RGT"));
    // Gpm 00 selects the bank header, and here the offset is a file position: 6 gives DataPos
    // 0006. In an item the same field counts payload bytes from 1.
    HexCodeValues header = values(0x00, 6, 0x0D, 0x0D);
    header.kbTyp = 0xB8;
    header.size = 0;
    QStringList lines;
    ScanGpmBytes(path, header, lines);
    EXPECT_EQ(lines, QStringList({QLatin1Char('*') + path,
                                  QStringLiteral("Typ:B8 Block: 0000:000F,DataPos:0006, Ist:0C Bit8: 0000 1100 :Bit1")}));
    // The byte at 6 is 0C and now equals the test value, so nothing differs and even the path line
    // stays away.
    header.ifValue = 0x0C;
    lines.clear();
    ScanGpmBytes(path, header, lines);
    EXPECT_TRUE(lines.isEmpty());

    home.write(QStringLiteral("G64.RGT"), BankBuilder::genos().memory().build());
    home.write(QStringLiteral("G70.RGT"), BankBuilder(0, 66, 22).withTagBlock().memory().build());
    lines.clear();
    ScanBhd02Blocks(home.file(QStringLiteral("G64.RGT")), lines);
    ScanBhd02Blocks(home.file(QStringLiteral("G70.RGT")), lines);
    // This bank has no tag block and must leave the shared list as it is. The two hits lie at 0x43
    // and 0x49, six bytes apart, just as the headers of 16 and 22 bytes differ by six.
    ScanBhd02Blocks(path, lines);
    EXPECT_EQ(lines, QStringList({QStringLiteral("* Typ:Bhd02 Block: $00000043:02 = ") + home.file("G64.RGT"),
                                  QStringLiteral("* Typ:Bhd02 Block: $00000049:02 = ") + home.file("G70.RGT")}));
}

TEST(HexCodeWrite, WritesWithTheFieldsOfTheWriteRunAndHonoursBlock)
{
    test::TempHome home;
    const QByteArray bank = bankOfBytes({0x00, 0x7F, 0x00, 0x00, 0x7F, 0x00, 0x00, 0x00, 0x00, 0x7F});
    home.write(QStringLiteral("A.RGT"), bank);
    const QString path = home.file(QStringLiteral("A.RGT"));
    QStringList lines;
    ScanGpmBytes(path, values(0x07, 3, 0x00, 0x00), lines);
    // The path line and the memories 2, 5 and 10.
    ASSERT_EQ(lines.size(), 4);

    // "Block" 02 matches no line (they are for memories 2, 5 and 10 … of
    // which 2 is one): only Mem:2 is written; "0A" matches Mem:10.
    struct Case {
        const char* block;
        QList<int> written;
    };
    // The block text is hexadecimal in either case, so "0a" means memory 10. "03" names a memory
    // that exists but has no line in the list, and nothing is written; empty text lets every line
    // through.
    for (const Case& c : {Case{"05", {5}}, Case{"0a", {10}}, Case{"03", {}}, Case{"", {2, 5, 10}}}) {
        SCOPED_TRACE(c.block);
        // Each case writes to the file, so the original bank is put back first.
        home.write(QStringLiteral("A.RGT"), bank);
        // The scan ran with a DataSoll of 00 and the write gets 0x11. The expected 0x11 shows that
        // the value comes from the fields at write time and not from the scan.
        HexCodeValues v = values(0x07, 3, 0x00, 0x11); // DataSoll as the write run finds it
        EXPECT_TRUE(RunHexWrite(lines, QLatin1String(c.block), v).isEmpty());
        QByteArray expected = bank;
        // The positions found in the original bank still hold, because replacing single bytes
        // moves nothing.
        for (int m : c.written)
            expected[itemByte(bank, m, 0x07, 3)] = char(0x11);
        EXPECT_EQ(readFileBytes(path), expected);
    }

    // A write run with "$DataSoll" 00, then a new scan lists nothing.
    home.write(QStringLiteral("A.RGT"), bank);
    EXPECT_TRUE(RunHexWrite(lines, {}, values(0x07, 3, 0x00, 0x00)).isEmpty());
    QStringList again;
    ScanGpmBytes(path, values(0x07, 3, 0x00, 0x00), again);
    EXPECT_TRUE(again.isEmpty()) << qPrintable(again.join('\n'));
    // An empty string from bankLengthErrors means that the lengths in the written bank agree with
    // its contents.
    EXPECT_EQ(test::bankLengthErrors(readFileBytes(path)), QString());
}

TEST(HexCodeWrite, BitsAndDataSollAtOnePlace)
{
    test::TempHome home;
    const QByteArray bank = bankOfBytes({0x40, 0x41});
    struct Case {
        const char* name;
        int setBit, resBit, dataSoll;
        quint8 first, second;
    };
    // Set bit 1 turns 0x40 into 0x41 and leaves 0x41 alone; clear bit 7 takes 0x40 away and leaves
    // 0x00 and 0x01. When a bit and DataSoll are both given, DataSoll decides the byte: 00, not
    // 80. Of 0x1FF only the low byte FF is written.
    for (const Case& c : {Case{"set bit 1", 1, 0, -1, 0x41, 0x41}, Case{"set bit 8, DataSoll 00", 8, 0, 0x00, 0, 0},
                          Case{"clear bit 7", 0, 7, -1, 0x00, 0x01}, Case{"DataSoll low byte", 0, 0, 0x1FF, 0xFF, 0xFF}}) {
        SCOPED_TRACE(c.name);
        home.write(QStringLiteral("A.RGT"), bank);
        const QString path = home.file(QStringLiteral("A.RGT"));
        HexCodeValues v = values(0x07, 3);
        v.setBit = c.setBit;
        v.resBit = c.resBit;
        v.dataSoll = c.dataSoll;
        // The lines are built by hand because a scan would leave places out: 0x41 already has bit
        // 1 set and would not be listed, yet its write has to be checked too.
        const QStringList lines = {QLatin1Char('*') + path, memoryLine(bank, 1, itemByte(bank, 1, 0x07, 3)),
                                   memoryLine(bank, 2, itemByte(bank, 2, 0x07, 3))};
        EXPECT_TRUE(RunHexWrite(lines, {}, v).isEmpty());
        QByteArray expected = bank;
        expected[itemByte(bank, 1, 0x07, 3)] = char(c.first);
        expected[itemByte(bank, 2, 0x07, 3)] = char(c.second);
        EXPECT_EQ(readFileBytes(path), expected);
    }

    // Header line: "Block" empty or 00 writes, any memory number does not.
    home.write(QStringLiteral("T5.RGT"), BankBuilder(0x0C, 0xB8).memory().build());
    const QString t5 = home.file(QStringLiteral("T5.RGT"));
    const QStringList header = {QLatin1Char('*') + t5,
                                QStringLiteral("Typ:B8 Block: 0000:000F,DataPos:0006, Ist:0C Bit8: 0000 1100 :Bit1")};
    // The same line is run twice, first with a block that must hold the write back, so the 0C read
    // in between shows that the file is untouched.
    RunHexWrite(header, QStringLiteral("01"), values(0, 6, 0x0D, 0x0D));
    EXPECT_EQ(quint8(readFileBytes(t5)[6]), 0x0C);
    RunHexWrite(header, QStringLiteral("00"), values(0, 6, 0x0D, 0x0D));
    EXPECT_EQ(quint8(readFileBytes(t5)[6]), 0x0D);
}

TEST(HexCodeWrite, RemovesTheTagBlockAtEitherPosition)
{
    test::TempHome home;
    const QList<QByteArray> items = {bankItem(0x01, "Song"), styleItem(8, 3, 0x7F)};
    // The header length shifts the tag block by six bytes, so both positions the scan can report
    // are tried.
    for (const int headerPayload : {16, 22}) {
        SCOPED_TRACE(headerPayload);
        const QByteArray withTags = BankBuilder(0, 66, headerPayload).withTagBlock("Rock").memory(items).build();
        // The expected bank is built without the block from the start, so the comparison covers
        // the length fields as well as the bytes cut out.
        const QByteArray without = BankBuilder(0, 66, headerPayload).memory(items).build();
        home.write(QStringLiteral("G.RGT"), withTags);
        const QString path = home.file(QStringLiteral("G.RGT"));
        QStringList lines;
        ScanBhd02Blocks(path, lines);
        ASSERT_EQ(lines.size(), 1);
        // The values are left at their defaults, since the tag-block line alone tells the run what
        // to do.
        EXPECT_TRUE(RunHexWrite(lines, QStringLiteral("02"), {}).isEmpty());
        const QByteArray after = readFileBytes(path);
        EXPECT_EQ(after.size(), withTags.size() - 518);
        EXPECT_EQ(after, without) << "the length field at 16-19 holds the new length";
        // A second run finds no block and writes nothing.
        EXPECT_TRUE(RunHexWrite(lines, QStringLiteral("02"), {}).isEmpty());
        // The old line still names the place where the block used to be. Cutting there again
        // without looking at the bytes would take 518 bytes of song data.
        EXPECT_EQ(readFileBytes(path), without);
    }
}

// Bad banks at write time are skipped and named; their files stay as they were.
TEST(HexCodeWrite, SkipsBanksItCannotWriteSafely)
{
    test::TempHome home;
    const QByteArray good = bankOfBytes({0x7F});
    const qint64 pos = itemByte(good, 1, 0x07, 3);
    // Only the data position varies between the cases. The block range is fixed text, so a case
    // fails for its position or its file and not for the rest of the line.
    const QString place = QStringLiteral("Mem:1: Block: 0016:0040,  DataPos:%1, Ist:7F Bit8: 0111 1111 :Bit1");
    const QString at = QString::number(pos, 16).toUpper().rightJustified(4, QLatin1Char('0'));

    QByteArray huge = good;
    // The padding goes after the end of a good bank and brings the file to exactly 400001 bytes,
    // so size is the one thing wrong with it.
    huge += QByteArray(400001 - huge.size(), 'x');
    struct Case {
        const char* name;
        QByteArray bytes; // empty: no file
        QString dataPos;
        HexPatch reason;
    };
    // The second case uses the file's size as the position, which is the first index outside it
    // and so the smallest one that must be refused.
    const Case cases[] = {
        {"no file", {}, at, HexPatch::NotRead},
        {"position past the end", good, QStringLiteral("%1").arg(good.size(), 4, 16, QLatin1Char('0')), HexPatch::BeyondEnd},
        {"fills the image", huge, at, HexPatch::TooLarge},
        {"no FEnd", BankBuilder().memory({styleItem(16, 3, 0x7F)}).withoutEnd().build(), at, HexPatch::NoEndMarker},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = home.file(QStringLiteral("Bad.RGT"));
        // Every case uses the same path, so the file of the case before must go; otherwise "no
        // file" would depend on the order of the table.
        QFile::remove(path);
        if (!c.bytes.isEmpty())
            home.write(QStringLiteral("Bad.RGT"), c.bytes);
        const QStringList lines = {QLatin1Char('*') + path, place.arg(c.dataPos)};
        const QList<HexSkippedBank> skipped = RunHexWrite(lines, {}, values(0x07, 3, 0x00, 0x00));
        ASSERT_EQ(skipped.size(), 1);
        EXPECT_EQ(skipped[0].path, path);
        EXPECT_EQ(skipped[0].reason, c.reason);
        EXPECT_TRUE(skippedLine(skipped[0]).startsWith(QLatin1String("! "))) << qPrintable(skippedLine(skipped[0]));
        // The run must not create a bank that was missing.
        EXPECT_EQ(QFile::exists(path), !c.bytes.isEmpty());
        if (!c.bytes.isEmpty()) {
            EXPECT_EQ(readFileBytes(path), c.bytes);
        }
        // The skipped line itself is passed over by a later write run.
        EXPECT_TRUE(RunHexWrite({skippedLine(skipped[0])}, {}, values(0x07, 3, 0x00, 0x00)).isEmpty());
    }

    // A full disk: the write fails, the bank stays whole.
    home.write(QStringLiteral("Full.RGT"), good);
    const QString full = home.file(QStringLiteral("Full.RGT"));
    QList<HexSkippedBank> skipped;
    {
        // The inner block ends the limit right after the write run, before the file is read back.
        // 16 bytes are far fewer than the bank needs, so the write can't finish.
        test::FileSizeLimit limit(16);
        skipped = RunHexWrite({QLatin1Char('*') + full, place.arg(at)}, {}, values(0x07, 3, 0x00, 0x00));
    }
    ASSERT_EQ(skipped.size(), 1);
    EXPECT_EQ(skipped[0].reason, HexPatch::WriteFailed);
    EXPECT_EQ(readFileBytes(full), good);
    // The single entry shows that the failed write left no partial file with the bank's name
    // beside it.
    EXPECT_EQ(test::treeOf(home.path()).filter(QStringLiteral("Full")), QStringList{"Full.RGT"});
}

// Between two rewrites of the write run (where a crash may come) every bank
// holds either its old or its new bytes, whole; each rewrite replaces the file
// by a rename, never in place, and leaves no temporary file behind.
TEST(HexCodeWrite, AStopBetweenWritesLeavesEveryBankWhole)
{
    test::TempHome home;
    // The banks differ in how many writes they need: three bytes, one byte, and one byte plus the
    // removal of a tag block.
    const QList<QByteArray> old = {bankOfBytes({0x7F, 0x7F, 0x7F}), bankOfBytes({0x7F, 0x00}),
                                   BankBuilder::genos().memory({styleItem(16, 3, 0x7F)}).build()};
    QStringList paths;
    QStringList lines;
    for (int i = 0; i < old.size(); ++i) {
        const QString name = QStringLiteral("B%1.RGT").arg(i);
        home.write(name, old[i]);
        paths << home.file(name);
        ScanGpmBytes(paths.last(), values(0x07, 3, 0x00, 0x00), lines);
    }
    // The tag-block line comes after the byte line of the same bank, so that bank is rewritten
    // twice and passes through a state between old and final.
    ScanBhd02Blocks(paths[2], lines);
    QList<QByteArray> fresh;
    for (int i = 0; i < old.size(); ++i) {
        QByteArray b = old[i];
        // memoryPos goes negative past the last memory, which ends the loop. Memories that already
        // hold 00 stay the same.
        for (int m = 1; test::memoryPos(b, m) >= 0; ++m)
            b[itemByte(b, m, 0x07, 3)] = 0;
        fresh << b;
    }
    // The third bank also loses its tag block, which changes its size and length field, so its
    // final form is built anew instead of patched.
    fresh[2] = BankBuilder(0, 66).memory({styleItem(16, 3, 0x00)}).build();

    // A second name for each old file: a rewrite in place would change it too.
    QDir().mkpath(home.file(QStringLiteral("links")));
    for (int i = 0; i < paths.size(); ++i)
        ASSERT_EQ(::link(QFile::encodeName(paths[i]).constData(),
                         QFile::encodeName(home.file(QStringLiteral("links/%1").arg(i))).constData()),
                  0);
    // Taken after the links are made, so the listing includes them and any extra name found later
    // comes from the write run.
    const QStringList before = test::treeOf(home.path());
    int stops = 0;
    QStringList states;
    const QList<HexSkippedBank> skipped =
        RunHexWrite(lines, {}, values(0x07, 3, 0x00, 0x00), [&](int line, int) {
            ++stops;
            EXPECT_EQ(test::treeOf(home.path()), before) << "line " << line << ": no temporary file is left";
            QString state;
            for (int i = 0; i < paths.size(); ++i) {
                const QByteArray now = readFileBytes(paths[i]);
                // The third test lets the states in between pass, such as a bank with one of its
                // three bytes written: it equals neither end state, but its lengths still agree.
                const bool whole = now == old[i] || now == fresh[i] || test::bankLengthErrors(now).isEmpty();
                EXPECT_TRUE(whole) << "bank " << i << " at line " << line;
                // 'n' means only that the bank is no longer the old one; it may still have writes
                // to come.
                state += now == old[i] ? QLatin1Char('o') : QLatin1Char('n');
            }
            states << state;
        });
    EXPECT_TRUE(skipped.isEmpty());
    // The callback comes once for each line of the list, path lines included: 4, 2 and 2 lines for
    // the banks and 1 for the tag block make 9.
    EXPECT_EQ(stops, lines.size());
    for (int i = 0; i < paths.size(); ++i) {
        EXPECT_EQ(readFileBytes(paths[i]), fresh[i]) << i;
        EXPECT_EQ(readFileBytes(home.file(QStringLiteral("links/%1").arg(i))), old[i])
            << "bank " << i << " was replaced by a rename, not written in place";
    }
    // The first line only names a bank, so no file may have changed at the first stop.
    EXPECT_EQ(states.first(), QStringLiteral("ooo"));
    EXPECT_EQ(test::treeOf(home.path()), before);
}

TEST(HexCodePresets, ThirtyEntriesThatFillEveryField)
{
    const QStringList& presets = SetHexCodePresets();
    ASSERT_EQ(presets.size(), 30);
    for (const QString& text : presets) {
        HexCodeFields fields;
        applyHexCodePreset(parseHexCodePreset(text), fields);
        // Every preset must give fields the parser accepts, or picking it would lead straight to
        // an error on Execute.
        EXPECT_TRUE(parseHexCodeFields(fields).ok()) << qPrintable(text);
    }
    struct Case {
        int index;
        std::array<const char*, 7> fields;
        const char* caption;
    };
    for (const Case& c : {Case{0, {"", "", "07", "", "03", "00", "00"}, "ACMP OFF (All Mem)"},
                          Case{8, {"B8", "", "00", "00", "6", "0D", "0D"}, "T5  (0D) B8"},
                          Case{16, {"42", "02", "00", "00", "00", "02", ""}, "Del Genos Block Bhd02"},
                          Case{29, {"", "", "", "", "", "", ""}, "Gpmxx 1234567890123456789"}}) {
        const QString& text = presets[c.index];
        EXPECT_TRUE(text.startsWith(QLatin1String(c.caption))) << qPrintable(text);
        HexCodeFields fields;
        // The bits start at 5 and 6 so that the zeros expected below prove a reset. Left at 0,
        // they would pass even if the preset never touched them.
        fields.setBit = 5;
        fields.resBit = 6;
        applyHexCodePreset(parseHexCodePreset(text), fields);
        const QStringList got = {fields.kbTyp, fields.block, fields.gpm, fields.size, fields.offset, fields.ifValue,
                                 fields.dataSoll};
        QStringList want;
        for (const char* f : c.fields)
            want << QLatin1String(f);
        EXPECT_EQ(got, want) << c.index;
        EXPECT_EQ(fields.setBit, 0);
        EXPECT_EQ(fields.resBit, 0);
    }
    // The parser: trailing fields may be missing, bits are decimal.
    const HexCodePreset short_ = parseHexCodePreset(QStringLiteral("Cap  ;B8;01;07;;03;;;7;2;  "));
    EXPECT_EQ(short_.values[0], QStringLiteral("B8"));
    // Values are counted after the caption, and empty ones keep their place: B8, 01, 07, empty,
    // 03, empty, empty, then 7 at index 7 and 2 at index 8.
    EXPECT_EQ(short_.values[7], QStringLiteral("7"));
    EXPECT_EQ(short_.values[8], QStringLiteral("2"));
    const HexCodePreset cut = parseHexCodePreset(QStringLiteral("Cap;42;02"));
    EXPECT_EQ(cut.values[0], QStringLiteral("42"));
    // The 02 has no semicolon behind it, and a field is taken only when one closes it, so this
    // value stays empty.
    EXPECT_EQ(cut.values[1], QString());
}

// Records what Execute asks of whoever shows it.
class RecordingRunView : public HexCodeRunView {
public:
    void showProgress(int position, int maximum) override { progress << QStringLiteral("%1/%2").arg(position).arg(maximum); }
    void processPendingEvents() override
    {
        ++pumps;
        if (duringPump)
            duringPump();
    }
    void setLongJobRunning(bool running) override { longJob << running; }
    bool windowShown() const override { return shown; }
    void tell(const foundation::UserMessage& message) override { told << message.key; }
    // Key and first parameter are joined with a bar, so one string shows both, as in
    // "7400|$DataSoll". The plain messages from tell keep their key alone.
    void report(const foundation::UserMessage& message) override { reported << message.key + '|' + message.p1; }

    bool shown = true;
    QStringList progress, told, reported;
    QList<bool> longJob;
    int pumps = 0;
    std::function<void()> duringPump;
};

TEST(HexCodePatcherRun, ScansAFolderAndWritesTheList)
{
    test::TempHome home;
    // Three banks count, in the folder and below it and with the extension in any case; the text
    // file must not raise the total of 3.
    home.write(QStringLiteral("Bank/A.RGT"), bankOfBytes({0x7F, 0x00}));
    home.write(QStringLiteral("Bank/sub/b.rgt"), bankOfBytes({0x00, 0x7F}));
    home.write(QStringLiteral("Bank/sub/c.Rgt"), bankOfBytes({0x00}));
    home.write(QStringLiteral("Bank/sub/notes.txt"), "x");
    HexCodePatcher patcher;
    HexCodeFields& f = patcher.fields();
    f.gpm = QStringLiteral("07");
    f.offset = QStringLiteral("03");
    f.ifValue = QStringLiteral("00");
    f.dataSoll = QStringLiteral("00");
    f.bankFolder = home.file(QStringLiteral("Bank"));
    f.results = QStringList{"old"};
    RecordingRunView view;
    patcher.Execute(view);
    EXPECT_EQ(view.progress, QStringList({"0/3", "1/3", "2/3", "3/3"}));
    // One pump for each progress step from 0 to 3, so the window can react between banks.
    EXPECT_EQ(view.pumps, 4);
    EXPECT_EQ(view.told, QStringList{"2930"});
    EXPECT_EQ(view.longJob, QList<bool>({true, false}));
    EXPECT_EQ(f.results.filter(QRegularExpression("^\\*")).size(), 2) << qPrintable(f.results.join('\n'));
    // Two path lines with one memory each. The third bank has nothing to change, and the "old"
    // entry must be gone because a scan replaces the list.
    EXPECT_EQ(f.results.size(), 4);

    // Write while hidden ("Change entries"): no box, the flag stays for the caller.
    f.mode = HexCodeMode::Write;
    RecordingRunView hidden;
    hidden.shown = false;
    patcher.Execute(hidden);
    EXPECT_TRUE(hidden.told.isEmpty());
    // While the window is hidden the flag is set but not cleared, so the caller has to clear it
    // when its own job ends.
    EXPECT_EQ(hidden.longJob, QList<bool>{true});
    f.mode = HexCodeMode::Scan;
    // A second scan with the same fields finds nothing, which proves that the hidden run wrote
    // both banks from the list of the first scan.
    patcher.Execute(view);
    EXPECT_TRUE(f.results.isEmpty()) << qPrintable(f.results.join('\n'));
}

TEST(HexCodePatcherRun, BadInputsGiveTheirMessageAndTouchNothing)
{
    test::TempHome home;
    const QByteArray bank = bankOfBytes({0x7F, 0x7F});
    home.write(QStringLiteral("Bank/A.RGT"), bank);
    const QString path = home.file(QStringLiteral("Bank/A.RGT"));

    // Missing "$Gpm", "$Offset" or both places: "10202" and nothing else.
    for (const int missing : {0, 1, 2}) {
        HexCodePatcher patcher;
        HexCodeFields& f = patcher.fields();
        f.gpm = missing == 0 ? QString() : QStringLiteral("07");
        f.offset = missing == 1 ? QString() : QStringLiteral("03");
        f.bankFile = missing == 2 ? QString() : path;
        RecordingRunView view;
        patcher.Execute(view);
        EXPECT_EQ(view.told, QStringList{"10202"});
        // Missing inputs are caught before the long-job flag is set, so there is nothing to clear
        // on this way out.
        EXPECT_TRUE(view.longJob.isEmpty());
    }

    // A field that is not hexadecimal ends the run, named, with the flag cleared.
    for (const HexCodeMode mode : {HexCodeMode::Scan, HexCodeMode::Write}) {
        HexCodePatcher patcher;
        HexCodeFields& f = patcher.fields();
        f.gpm = QStringLiteral("07");
        f.offset = QStringLiteral("03");
        f.dataSoll = QStringLiteral("0G");
        f.bankFile = path;
        f.mode = mode;
        // The list holds a place that could be written, so the unchanged bank below shows that the
        // bad field stopped the write run and not an empty list.
        f.results = {QLatin1Char('*') + path, memoryLine(bank, 1, itemByte(bank, 1, 0x07, 3))};
        RecordingRunView view;
        patcher.Execute(view);
        EXPECT_EQ(view.reported, QStringList{"7400|$DataSoll"});
        // Unlike a missing input, a bad field is found after the flag is set, so this way out has
        // to clear it again.
        EXPECT_EQ(view.longJob, QList<bool>({true, false}));
        EXPECT_TRUE(view.told.isEmpty());
        EXPECT_EQ(readFileBytes(path), bank);
    }

    // A bank gone between scan and write: a line in the list, one message.
    HexCodePatcher patcher;
    HexCodeFields& f = patcher.fields();
    f.gpm = QStringLiteral("07");
    f.offset = QStringLiteral("03");
    f.dataSoll = QStringLiteral("00");
    f.bankFile = home.file(QStringLiteral("Bank/Gone.RGT"));
    f.mode = HexCodeMode::Write;
    f.results = {QLatin1Char('*') + f.bankFile, memoryLine(bank, 1, itemByte(bank, 1, 0x07, 3)),
                 memoryLine(bank, 2, itemByte(bank, 2, 0x07, 3))};
    RecordingRunView view;
    patcher.Execute(view);
    // Each of the two memory lines fails on its own although they name the same bank, so the count
    // is 2 and the list grows from 3 lines to 5.
    EXPECT_EQ(view.reported, QStringList{"7401|2"});
    EXPECT_EQ(view.told, QStringList{"2930"});
    ASSERT_EQ(f.results.size(), 5);
    // The skip lines go behind the old ones, which keep their places, so index 3 is the first of
    // them.
    EXPECT_TRUE(f.results[3].startsWith(QLatin1String("! ")));
    EXPECT_FALSE(QFile::exists(f.bankFile));
}

TEST(HexCodePatcherRun, ClearModeOnlyMarksTheRun)
{
    HexCodePatcher patcher;
    HexCodeFields& f = patcher.fields();
    f.gpm = QStringLiteral("07");
    f.offset = QStringLiteral("03");
    // The path leads nowhere, so an attempt to open the bank would show up as a skip line or a
    // message.
    f.bankFile = QStringLiteral("/nowhere/A.RGT");
    f.mode = HexCodeMode::Clear;
    f.results = {QStringLiteral("kept")};
    RecordingRunView view;
    patcher.Execute(view);
    EXPECT_EQ(view.longJob, QList<bool>({true, false}));
    // The run still sets and clears the flag and pumps once, but a shown window gets no closing
    // message in this mode.
    EXPECT_EQ(view.pumps, 1);
    EXPECT_EQ(f.results, QStringList{"kept"});
    EXPECT_TRUE(view.told.isEmpty());
}

} // namespace
} // namespace brenkolt::batch
