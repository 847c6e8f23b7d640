// Length fields, memory location and the bank writer's refusals.

#include "bank/bank_image.h"
#include "bank/bank_writer.h"
#include "tests/bank/bank_test_files.h"
#include "tests/support/file_size_limit.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace brenkolt::bank {
namespace {

using test::bankNameItem;
using test::BankBuilder;

TEST(BankFormat, SplitAndJoinAreBigEndian)
{
    // The first byte argument is the most significant, so 0x01020304 comes out as 01 02 03 04. In
    // the joined value the zero byte must keep its place, and the leading 0xFF must not turn the
    // result negative or spread into other bits.
    quint8 b[4];
    SplitLongToBytes(0x01020304u, b[0], b[1], b[2], b[3]);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(b), 4), QByteArray::fromHex("01020304"));
    EXPECT_EQ(JoinBytesToLong(0xFF, 0, 0x12, 0x34), 0xFF001234u);
    // 400000 is 0x00061A80, so the bytes are 00 06 1A 80. The low byte lies above 0x7F and would
    // spoil the sum if it were joined as a signed value.
    SplitLongToBytes(400000, b[0], b[1], b[2], b[3]);
    EXPECT_EQ(JoinBytesToLong(b[0], b[1], b[2], b[3]), 400000u);
}

// The jumping scans give what testing every position gives, at the edges
// too: a marker cut by the limit, one at the first or last place, a stale
// end marker behind the bank in an image zeroed to its full size.
TEST(BankFormat, ScansAgreeWithTestingEveryPosition)
{
    // The data of item 7 spells GPm twice, so item markers also occur inside an item, close behind
    // one another. A scan that jumps ahead must not leap over the second one.
    const QByteArray bank =
        BankBuilder::genos().memory({bankNameItem("Grüße & Co"), test::bankItem(7, "GPmGPm")}).memory().build();
    QByteArray image(kImageSize, '\0');
    std::memcpy(image.data(), bank.constData(), size_t(bank.size()));
    const qint64 stale = bank.size() + 100;
    std::memcpy(image.data() + stale, "FEnd\0\0", 6);
    // An F in the last byte begins an FEnd that has no room left. The match there has to fail
    // without reading past the image, while a search for the single letter F must still find it.
    image[kImageSize - 1] = 'F';

    // The slow reference for findFrom: it tries the positions from "from" up to but not including
    // "before", raises a negative start to 0 and gives -1 for no match. Both returns are qint64
    // because the lambda's return type is deduced from them.
    const auto everyPosition = [&](qint64 from, qint64 before, QByteArrayView pattern, qint64 limit) {
        for (qint64 i = std::max<qint64>(from, 0); i < before; ++i) {
            if (matchAt(image, i, pattern.data(), int(pattern.size()), limit))
                return i;
        }
        return qint64(-1);
    };
    // The bank closes with six bytes, FEnd and two more, so this is where its own end marker
    // starts.
    const qint64 end = bank.size() - 6;
    const qint64 memory2 = test::memoryPos(bank, 2);
    struct Case {
        qint64 from, before;
        QByteArrayView pattern;
        qint64 limit;
    };
    // The four letters of the marker fill end to end + 3, so a limit of end + 3 cuts the last one.
    // A "before" of end stops one place short of the marker and end + 1 just includes it. A start
    // of end + 1 leaves the stale marker as the next hit, and 30 to 20 is an empty range.
    const Case cases[] = {
        {0, kImageSize, "FEnd", -1},          {end + 1, kImageSize, "FEnd", -1},
        {0, kImageSize, "FEnd", end + 3},     {0, end, "FEnd", -1},
        {0, end + 1, "FEnd", -1},             {-5, 10, "RGST", -1},
        {memory2, kImageSize, "GPm", -1},     {0, memory2, "GPm", memory2 + 2},
        {1, kImageSize, "GPm", -1},           {kImageSize - 1, kImageSize, "F", -1},
        {0, kImageSize, "nothing", -1},       {30, 20, "GPm", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern.toByteArray().toStdString() + " from " + std::to_string(c.from));
        EXPECT_EQ(findFrom(image, c.from, c.before, c.pattern, c.limit),
                  everyPosition(c.from, c.before, c.pattern, c.limit));
    }

    // With stale + 6 the answer is the stale marker. With stale + 3 that one is cut, so the bank's
    // own marker at end is the last whole one; end + 4 still holds it, and end + 3 and 0 give -1.
    for (const qint64 limit : {kImageSize, stale + 6, stale + 3, end + 4, end + 3, qint64(0)}) {
        SCOPED_TRACE("limit " + std::to_string(limit));
        qint64 last = -1;
        for (qint64 i = 0; i + 4 <= limit; ++i) {
            if (matchAt(image, i, kEndMarker, 4))
                last = i;
        }
        EXPECT_EQ(lastEndBefore(image, limit), last);
    }
}

class BankImageTest : public test::BankFiles {};

TEST_F(BankImageTest, EmptyMemoryBlocksCountAsMemories)
{
    const QByteArray bank = BankBuilder::genos()
                                .memory({bankNameItem("A")})
                                .memory()
                                .memory({bankNameItem("C")})
                                .build();
    BankImage image;
    ASSERT_TRUE(image.read(put(bank)));
    EXPECT_TRUE(image.complete());
    // The field next is the first position behind a memory: the start of memory 2 for memory 1,
    // six header bytes further on for the empty memory 2, and the end marker for the last memory.
    // If the empty block were skipped, "C" would wrongly answer to number 2.
    const qint64 m1 = test::memoryPos(bank, 1), m2 = test::memoryPos(bank, 2), m3 = test::memoryPos(bank, 3);
    EXPECT_EQ(image.locateMemory(1).start, m1);
    EXPECT_EQ(image.locateMemory(1).next, m2);
    EXPECT_EQ(image.locateMemory(2).start, m2);
    EXPECT_EQ(image.locateMemory(2).next, m2 + 6);
    EXPECT_EQ(image.locateMemory(3).start, m3);
    EXPECT_EQ(image.locateMemory(3).next, bank.size() - 6);
    // Numbers start at 1, so 0 is as unknown as a number behind the last memory.
    EXPECT_FALSE(image.locateMemory(4).found());
    EXPECT_FALSE(image.locateMemory(0).found());
}

TEST_F(BankImageTest, RestoreLengthsRepairsEveryLengthField)
{
    const QByteArray bank = BankBuilder::genos()
                                .memory({bankNameItem("A"), test::bankItem(7, "xyz")})
                                .memory()
                                .memory({bankNameItem("C")})
                                .build();
    QByteArray damaged = bank + QByteArray(7, 'j');
    // Offset 5 is the last byte of a memory's six-byte header, the low byte of its length. With
    // 0x7E there the stored lengths no longer lead from one memory to the next.
    for (int m : {1, 2, 3})
        damaged[qsizetype(test::memoryPos(bank, m) + 5)] = char(0x7E);
    damaged[19] = 0;
    BankImage image;
    ASSERT_TRUE(image.read(put(damaged)));
    EXPECT_TRUE(image.restoreLengths());
    // The count comes back to the bank's own size, which leaves the seven junk bytes behind the
    // end marker out.
    EXPECT_EQ(image.data().left(qsizetype(image.count())), bank);
    EXPECT_EQ(image.findItem(0, image.count(), 7), bank.indexOf("GPm\x07"));
    EXPECT_EQ(image.findItem(0, image.count(), 8), -1);

    // Without the closing six bytes nothing tells where the bank ends, so the repair reports
    // failure instead of settling on some length.
    BankImage noEnd;
    ASSERT_TRUE(noEnd.read(put(bank.left(bank.size() - 6))));
    EXPECT_FALSE(noEnd.restoreLengths());
}

TEST_F(BankImageTest, MovesStayInsideTheLargestBank)
{
    BankImage image;
    ASSERT_TRUE(image.read(put(BankBuilder::tyros().memory().build())));
    const qint64 count = image.count();
    EXPECT_FALSE(image.insertAt(count + 1, "x"));
    // One byte more than the room left is refused and exactly the room is taken, so kMaxBankSize
    // itself is a valid size.
    EXPECT_FALSE(image.insertAt(0, QByteArray(int(kMaxBankSize - count + 1), 'x')));
    EXPECT_TRUE(image.insertAt(0, QByteArray(int(kMaxBankSize - count), 'x')));
    EXPECT_EQ(image.count(), kMaxBankSize);
    // Three bytes from kMaxBankSize - 2 would reach one byte past the end of the now full bank.
    EXPECT_FALSE(image.removeAt(kMaxBankSize - 2, 3));
    EXPECT_TRUE(image.removeAt(0, kMaxBankSize - count));
    EXPECT_EQ(image.count(), count);
    // Behind the shrunk bank a read gives 0xFF, not a byte left over from before the removal.
    EXPECT_EQ(image.at(count), 0xFF);
}

TEST_F(BankImageTest, WriterRefusals)
{
    const QByteArray bank = BankBuilder::tyros().memory({bankNameItem("A")}).build();
    const QString file = put(bank);
    EXPECT_EQ(WriteBankBytes(file, QByteArray("no end marker"), 13), BankEdit::NoEndMarker);
    EXPECT_EQ(WriteBankBytes(file, bank, bank.size() + 1), BankEdit::DoesNotFit);
    // This buffer holds no FEnd either, so the answer TooLarge shows that the size is judged
    // before the end marker.
    EXPECT_EQ(WriteBankBytes(file, QByteArray(kImageSize, 'F'), kImageSize), BankEdit::TooLarge);
    EXPECT_EQ(WriteBankBytes(file, bank, bank.size(), BankWriteMode::CreateNew), BankEdit::Exists);
    // The file was the target of all four refused writes above and must still hold its first
    // content.
    EXPECT_EQ(test::readFileBytes(file), bank);
    EXPECT_EQ(WriteBankBytes(path("sub/none/x.rgt"), bank, bank.size()), BankEdit::WriteFailed);
    EXPECT_EQ(WriteBankBytes(path("new.rgt"), bank, bank.size(), BankWriteMode::CreateNew), BankEdit::Written);
    EXPECT_EQ(test::readFileBytes(path("new.rgt")), bank);
    // A file-size limit stands in for a full disk (it stops root too): the
    // bank on disk stays whole.
    const QByteArray bigger = BankBuilder::tyros().memory({bankNameItem("A")}).memory({bankNameItem("B")}).build();
    auto fullDisk = std::make_unique<brenkolt::test::FileSizeLimit>(16);
    const BankEdit full = WriteBankBytes(file, bigger, bigger.size());
    // The limit lasts as long as the object, so the result is kept first and the limit lifted
    // before anything is checked or reported.
    fullDisk.reset();
    EXPECT_EQ(full, BankEdit::WriteFailed);
    EXPECT_EQ(test::readFileBytes(file), bank);
    EXPECT_EQ(bankEditMessage(BankEdit::TooLarge, file).key, QStringLiteral("2491"));
    // Unchanged has no message text, so a caller can show whatever bankEditMessage returns unless
    // it is empty.
    EXPECT_TRUE(bankEditMessage(BankEdit::Unchanged, file).isEmpty());
}

} // namespace
} // namespace brenkolt::bank
