// Byte-exact tests of the item writers on banks built from the layout.

#include "bank/bank_format.h"
#include "bank/chunk_writers.h"
#include "tests/bank/bank_test_files.h"

#include <QDir>

namespace brenkolt::bank {
namespace {

using test::bankItem;
using test::bankLengthErrors;
using test::bankNameItem;
using test::bankTextItem;
using test::BankBuilder;
using test::readFileBytes;

// The data bytes are arbitrary but all different, so that a shift by even one byte shows in the
// comparison.
const QByteArray kStyle = bankItem(7, QByteArray::fromHex("00120102030405060708090a0b0c0d0e0f10"));
const QByteArray kFx = bankItem(60, QByteArray::fromHex("7f000102"));

// The builder comes by value because memory() changes the one it is called on, and callers build
// twice from the same start. The link stands in front of the style item, so a new length moves
// everything behind it. Memory 2 has an item 5 of its own, which an edit of memory 1 must leave
// alone.
QByteArray twoMemoryBank(BankBuilder builder, const QByteArray& link)
{
    return builder.memory({bankNameItem("Song"), bankTextItem(5, link), kStyle})
        .memory({bankNameItem("Two"), bankTextItem(5, "E:/X.MID"), kFx})
        .build();
}

class ChunkWriters : public test::BankFiles {};

TEST_F(ChunkWriters, WriteTextChunkKeepsEveryLengthRightWhateverTheNewLength)
{
    const QByteArray old = "D:/SONG/Ballad.mid";
    // The old text has 18 characters, the new ones 17, 19, 8 and 43, so the bytes behind the item
    // move both ways, by one and by many.
    const QList<QByteArray> texts = {"D:/SONG/Balla.mid", "D:/SONG/Ballads.mid", "D:/S.mid",
                                     "D:/SONG/A much longer name for the song.mid"};
    for (const QByteArray& text : texts) {
        const QString file = put(twoMemoryBank(BankBuilder::tyros(), old));
        EXPECT_EQ(WriteTextChunk(file, text, 1, 5), BankEdit::Written) << text.constData();
        const QByteArray got = readFileBytes(file);
        // The edited file must equal a bank built with the new text from the start, which covers
        // the item, memory and file lengths in one comparison. The length check below says in
        // words which field is wrong.
        EXPECT_EQ(got, twoMemoryBank(BankBuilder::tyros(), text)) << text.constData();
        EXPECT_EQ(bankLengthErrors(got), QString());
    }
}

TEST_F(ChunkWriters, WriteTextChunkWithOnlyCaseChangesLeavesTheFileAlone)
{
    const QByteArray bank = twoMemoryBank(BankBuilder::tyros(), "D:/SONG/Ballad.mid");
    const QString file = put(bank);
    // The texts differ in letter case alone and count as equal, so the link keeps its stored
    // spelling.
    EXPECT_EQ(WriteTextChunk(file, "d:/song/BALLAD.MID", 1, 5), BankEdit::Unchanged);
    EXPECT_EQ(readFileBytes(file), bank);
}

TEST_F(ChunkWriters, WriteTextChunkStoresUmlautsInTheBanksEncoding)
{
    // The escape \xBC ends at the l because that is no hex digit. The umlaut is C3 BC in UTF-8 and
    // FC in Windows-1252, so the stored link is one byte shorter in the old-format bank and its
    // length field must follow.
    const QByteArray utf8 = "D:/M\xC3\xBCller.mid";
    struct Case {
        BankBuilder builder;
        QByteArray stored;
    };
    const QList<Case> cases = {{BankBuilder::genos(), utf8},
                               {BankBuilder::tyros(), "D:/M\xFCller.mid"},
                               {BankBuilder(15, 193), utf8}};
    for (const Case& c : cases) {
        const QString file = put(twoMemoryBank(c.builder, "D:/Old.mid"));
        EXPECT_EQ(WriteTextChunk(file, utf8, 1, 5), BankEdit::Written);
        EXPECT_EQ(readFileBytes(file), twoMemoryBank(c.builder, c.stored));
    }
    // Windows-1252 text going into a new-format bank becomes UTF-8.
    const QString file = put(twoMemoryBank(BankBuilder::genos(), "D:/Old.mid"));
    EXPECT_EQ(WriteTextChunk(file, "D:/M\xFCller.mid", 1, 5), BankEdit::Written);
    EXPECT_EQ(readFileBytes(file), twoMemoryBank(BankBuilder::genos(), utf8));

    // UTF-8 without an umlaut is UTF-8 all the same: kept for the new bank,
    // made Windows-1252 for the old one, never encoded twice.
    const QByteArray quotes = "D:/Rock \xE2\x80\x99n\xE2\x80\x99 Roll.mid";
    for (const Case& c : QList<Case>{{BankBuilder::genos(), quotes}, {BankBuilder::tyros(), "D:/Rock \x92n\x92 Roll.mid"}}) {
        const QString bank = put(twoMemoryBank(c.builder, "D:/Old.mid"));
        EXPECT_EQ(WriteTextChunk(bank, quotes, 1, 5), BankEdit::Written);
        EXPECT_EQ(readFileBytes(bank), twoMemoryBank(c.builder, c.stored));
    }
}

TEST_F(ChunkWriters, WriteTextChunkOnAMissingItemOrMemoryChangesNothing)
{
    const QByteArray bank = twoMemoryBank(BankBuilder::tyros(), "D:/A.mid");
    const QString file = put(bank);
    // Memory 1 has no item 57 and the bank has no memory 3. Neither call may fall back to the item
    // 5 that does exist.
    EXPECT_EQ(WriteTextChunk(file, "D:/B.mid", 1, 57), BankEdit::Unchanged);
    EXPECT_EQ(WriteTextChunk(file, "D:/B.mid", 3, 5), BankEdit::Unchanged);
    EXPECT_EQ(readFileBytes(file), bank);
}

TEST_F(ChunkWriters, WriteTypedChunkInsertsTheTemplateInIdOrder)
{
    const QByteArray tempo = bankItem(41, QByteArray::fromHex("00780064006400"));
    const QByteArray name = bankNameItem("Song");
    {
        // The template with id 41 belongs between the items 7 and 60. The empty memory behind it
        // checks that the insertion moves what follows and stays inside memory 1.
        const QString file = put(BankBuilder::tyros().memory({name, kStyle, kFx}).memory().build());
        EXPECT_EQ(WriteTypedChunk(file, 1, 41), BankEdit::Written);
        EXPECT_EQ(readFileBytes(file),
                  BankBuilder::tyros().memory({name, kStyle, tempo, kFx}).memory().build());
    }
    {
        // No item here has a higher id, so the new one goes to the end of memory 1, in front of
        // the header of memory 2.
        const QString file = put(BankBuilder::genos().memory({name, kStyle}).memory({name}).build());
        EXPECT_EQ(WriteTypedChunk(file, 1, 41), BankEdit::Written);
        EXPECT_EQ(readFileBytes(file),
                  BankBuilder::genos().memory({name, kStyle, tempo}).memory({name}).build());
    }
}

TEST_F(ChunkWriters, WriteTypedChunkTemplates)
{
    struct Case {
        quint8 id;
        QByteArray item;
    };
    // The ids 0 and 1 both write an item with id byte 1 and differ in the text. The size 15 is
    // given because the length field contains a zero byte that would end the string early: 3
    // marker bytes, the id, 2 length bytes and 9 letters. The literal is split after \x09 because
    // the C of CallPages would be read as another hex digit.
    const QList<Case> cases = {
        {0, QByteArray("GPm\x01\x00\x09" "CallPages", 15)},
        {1, QByteArray("GPm\x01\x00\x09" "NewRegist", 15)},
        {3, bankItem(3, QByteArray(1, '\0'))},
        {4, bankItem(4, QByteArray::fromHex("64") + QByteArray(16, '\x02') + QByteArray::fromHex("f0"))},
        {5, bankTextItem(5, {})},
        {58, bankTextItem(58, {})},
        {71, bankItem(71, QByteArray(10, '\0'))},
        {100, bankTextItem(100, {})},
        {101, bankTextItem(101, {})},
        {102, bankItem(102, QByteArray::fromHex("640000006400000000006400000064000000000000"))},
    };
    for (const Case& c : cases) {
        // A name goes into an unused memory, any other item into one in use.
        QList<QByteArray> items;
        if (c.id > 1)
            items << bankNameItem("Y");
        const QString file = put(BankBuilder::genos().memory(items).memory({bankNameItem("X")}).build());
        EXPECT_EQ(WriteTypedChunk(file, 1, c.id), BankEdit::Written) << int(c.id);
        // The expected memory is the same list with the new item at its end, since its id is
        // higher than that of the name. The second memory has to come through untouched.
        EXPECT_EQ(readFileBytes(file),
                  BankBuilder::genos().memory(items << c.item).memory({bankNameItem("X")}).build())
            << int(c.id);
    }
    // No template for the id; and the unused memory, which a song item would
    // turn into a memory without a name.
    const QByteArray bank = BankBuilder::genos().memory().memory({bankNameItem("X")}).build();
    const QString file = put(bank);
    EXPECT_EQ(WriteTypedChunk(file, 2, 9), BankEdit::Unchanged);
    EXPECT_EQ(WriteTypedChunk(file, 1, 100), BankEdit::Unchanged);
    EXPECT_EQ(readFileBytes(file), bank);
}

TEST_F(ChunkWriters, DeleteMemoryItemClosesTheGap)
{
    const QByteArray name = bankNameItem("Song");
    const QString file = put(BankBuilder::tyros().memory({name, kStyle, kFx}).memory({name}).build());
    EXPECT_EQ(DeleteMemoryItem(file, 1, 7), BankEdit::Written);
    const QByteArray expected = BankBuilder::tyros().memory({name, kFx}).memory({name}).build();
    EXPECT_EQ(readFileBytes(file), expected);
    // The item is gone after the first call, so a repeat has nothing to do. Item 60 exists in
    // memory 1 but not in memory 2, and a search in memory 2 must not find the other one.
    EXPECT_EQ(DeleteMemoryItem(file, 1, 7), BankEdit::Unchanged);
    EXPECT_EQ(DeleteMemoryItem(file, 2, 60), BankEdit::Unchanged);
    EXPECT_EQ(readFileBytes(file), expected);
}

TEST_F(ChunkWriters, FixBankLengthCutsTrailingFillBytes)
{
    const QByteArray bank = BankBuilder::tyros().memory({bankNameItem("A")}).build();
    QByteArray padded = bank + QByteArray(300, char(0xFF));
    // Byte 19 belongs to a length field in the file header. The wrong value there and the 300 fill
    // bytes have to be put right in one pass, which cuts the file behind its end marker.
    padded[19] = char(0x99);
    const QString file = put(padded);
    EXPECT_EQ(FixBankLength(file), BankEdit::Written);
    EXPECT_EQ(readFileBytes(file), bank);
}

TEST_F(ChunkWriters, ScanBankMemoriesMarksMemoriesThatBeginWithTheirName)
{
    const QString file = put(BankBuilder::tyros()
                                 .memory({bankNameItem("A")})
                                 .memory()
                                 .memory({kStyle, bankNameItem("C")})
                                 .memory({bankNameItem("D"), kFx})
                                 .build());
    const BankMemoryPresent present = ScanBankMemories(file);
    // Index 0 stands for no memory, since numbers start at 1. Memory 2 is empty, and memory 3 has
    // a name that is not its first item, so both stay false.
    const BankMemoryPresent expected = {false, true, false, false, true};
    EXPECT_EQ(present, expected);
    EXPECT_EQ(ScanBankMemories(path("missing.rgt")), BankMemoryPresent{});
    // Only a file that was read counts as a bank, an empty one included.
    EXPECT_EQ(ScanReadableBankMemories(file), expected);
    EXPECT_FALSE(ScanReadableBankMemories(path("missing.rgt")).has_value());
    // A folder with a bank's extension exists but cannot be read as a file, so it has to give no
    // value, like the missing file.
    ASSERT_TRUE(QDir().mkpath(path("Folder.rgt")));
    EXPECT_FALSE(ScanReadableBankMemories(path("Folder.rgt")).has_value());
    EXPECT_EQ(ScanReadableBankMemories(put(QByteArray())), BankMemoryPresent{});
}

TEST_F(ChunkWriters, GetMemoryChunkSummaryMapsTheLinkItems)
{
    const QString file = put(BankBuilder::genos()
                                 .memory({bankNameItem("Song")})
                                 .memory({bankNameItem("NewRegist"), bankItem(3, QByteArray(1, '\0')),
                                          bankTextItem(5, "a"), bankTextItem(101, "b")})
                                 .build());
    // The summary has 11 places, of which 0, 2, 4 and 10 carry a star here. Memory 1, which holds
    // just the name "Song", and the memory 7 that is not there both give 11 blanks, so the width
    // stays the same.
    EXPECT_EQ(GetMemoryChunkSummary(file, 2), QStringLiteral("* * *     *"));
    EXPECT_EQ(GetMemoryChunkSummary(file, 1), QString(11, QLatin1Char(' ')));
    EXPECT_EQ(GetMemoryChunkSummary(file, 7), QString(11, QLatin1Char(' ')));
    // An unreadable file puts ERROR in front of the 11 blanks, which sets it apart from a memory
    // without links.
    EXPECT_EQ(GetMemoryChunkSummary(path("missing.rgt"), 1),
              QStringLiteral("ERROR") + QString(11, QLatin1Char(' ')));
}

TEST_F(ChunkWriters, DamagedOrForeignFilesAreNeverWritten)
{
    const QByteArray good = twoMemoryBank(BankBuilder::tyros(), "D:/A.mid");
    // These are an empty file, a bank cut after 30 bytes, two banks that lack the end marker, a
    // text file and a file of fill bytes.
    const QList<QByteArray> files = {
        {},
        good.left(30),
        good.left(good.size() - 6),
        BankBuilder::tyros().memory({bankNameItem("A"), bankTextItem(5, "x")}).withoutEnd().build(),
        QByteArray("This is a plain text file, not a bank.\n"),
        QByteArray(500, char(0xFF)),
    };
    for (const QByteArray& bytes : files) {
        const QString file = put(bytes);
        // Renaming in such a file is refused with a reason, never a silent no-op.
        EXPECT_EQ(WriteTextChunk(file, "D:/Other.mid", 1, 5), BankEdit::NoEndMarker);
        // The return values are not looked at here. What counts is that none of these calls
        // changes a byte, not even with memory number 9.
        WriteTypedChunk(file, 1, 41);
        WriteTypedChunk(file, 9, 41);
        DeleteMemoryItem(file, 1, 5);
        FixBankLength(file);
        GetMemoryChunkSummary(file, 1);
        ScanBankMemories(file);
        EXPECT_EQ(readFileBytes(file), bytes) << bytes.left(40).toHex().constData();
    }
    EXPECT_EQ(WriteTypedChunk(path("missing.rgt"), 1, 41), BankEdit::NotRead);
    EXPECT_FALSE(QFile::exists(path("missing.rgt")));
}

TEST_F(ChunkWriters, BanksBeyondTheImageAreRefused)
{
    BankBuilder big = BankBuilder::tyros();
    // An item's length field has two bytes and cannot exceed 65535, so it takes several memories
    // to pass the limit: seven times 60000 is 420000.
    for (int m = 0; m < 7; ++m)
        big.memory({bankNameItem("Big"), bankItem(200, QByteArray(60000, 'x'))});
    const QByteArray tooLarge = big.build();
    ASSERT_GT(tooLarge.size(), kMaxBankSize);
    const QString file = put(tooLarge);
    EXPECT_EQ(WriteTypedChunk(file, 1, 41), BankEdit::TooLarge);
    // The bank would fit again without the 60000 bytes of this item, but it is refused as it
    // stands before any deletion.
    EXPECT_EQ(DeleteMemoryItem(file, 1, 200), BankEdit::TooLarge);
    EXPECT_EQ(readFileBytes(file), tooLarge);

    // Just below the limit: growing by a template no longer fits.
    BankBuilder nearly = BankBuilder::tyros();
    for (int m = 0; m < 6; ++m)
        nearly.memory({bankNameItem("Big"), bankItem(200, QByteArray(60000, 'x'))});
    // The 21 bytes added are what the last memory costs before its filler: a header of 6, the name
    // item of 6 + 3 and the filler item's own header of 6. With the filler chosen below, the bank
    // ends exactly 5 bytes under the limit.
    const qsizetype used = nearly.build().size() + 6 + 9 + 6;
    nearly.memory({bankNameItem("Big"), bankItem(200, QByteArray(int(kMaxBankSize - used - 5), 'x'))});
    const QByteArray full = nearly.build();
    ASSERT_EQ(full.size(), kMaxBankSize - 5);
    const QString fullFile = put(full, QStringLiteral("FULL.RGT"));
    // The template for id 41 needs 13 bytes, a header of 6 and 7 of data, and 5 are free.
    EXPECT_EQ(WriteTypedChunk(fullFile, 1, 41), BankEdit::DoesNotFit);
    EXPECT_EQ(readFileBytes(fullFile), full);
    EXPECT_EQ(bankEditMessage(BankEdit::DoesNotFit, fullFile).key, QStringLiteral("2492"));
}

} // namespace
} // namespace brenkolt::bank
