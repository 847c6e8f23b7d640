// The shared bank-image operations, byte-exact on built banks.

#include "bank/bank_format.h"
#include "batch/bank_buffer.h"
#include "tests/support/bank_builder.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace brenkolt::batch {
namespace {

using test::bankItem;
using test::bankNameItem;
using test::bankTextItem;
using test::BankBuilder;

// A bank in an image as the tools hold it: 400,001 bytes, the rest zero.
QByteArray imageOf(const QByteArray& bank)
{
    // The zero padding comes after the bank, so its bytes keep their offsets and the tests can
    // compare image.left(length) with a freshly built bank.
    QByteArray image = bank;
    image.append(QByteArray(bank::kImageSize - bank.size(), '\0'));
    return image;
}

// The middle memory is empty and has a filled one on either side, so an operation that walks the
// blocks must also step over a block without items.
BankBuilder withMemories(BankBuilder b)
{
    return b.memory({bankNameItem("One"), bankItem(7, "abcd")}).memory().memory({bankNameItem("Three")});
}

TEST(BankBuffer, GetBankLengthFindsTheEndMarkerTheBlocksLeadTo)
{
    const QByteArray bank = withMemories(BankBuilder::tyros()).build();
    BankDiagnostics diagnostics;
    // A start value other than 0 or the true length shows that the call really writes its result.
    quint32 length = 7;
    GetBankLength(imageOf(bank), length, &diagnostics);
    EXPECT_EQ(length, quint32(bank.size()));
    EXPECT_TRUE(diagnostics.messages.isEmpty());

    // "FEnd" in a link is text.
    const QByteArray linked = BankBuilder::tyros()
                                  .memory({bankNameItem("One"), bankTextItem(5, "I:/SONG/FEnd of the Road.mid")})
                                  .memory({bankNameItem("Two")})
                                  .build();
    // A plain search for the marker would stop inside the link of memory "One" and give a length
    // that is too short.
    GetBankLength(imageOf(linked), length, &diagnostics);
    EXPECT_EQ(length, quint32(linked.size()));

    // The cut takes the end marker away and imageOf fills the gap with zeros, so the blocks lead
    // to no marker and the length becomes 0. The same diagnostics object went through all three
    // calls and must end up with one message.
    GetBankLength(imageOf(bank.left(bank.size() - 6)), length, &diagnostics);
    EXPECT_EQ(length, 0u);
    EXPECT_TRUE(diagnostics.BankLengthError);
    ASSERT_EQ(diagnostics.messages.size(), 1);
    EXPECT_EQ(diagnostics.messages.first().key, QStringLiteral("22202"));
}

TEST(BankBuffer, ExtendedHeaderRemovedAndInsertedAgain)
{
    for (int headerPayload : {16, 22}) {
        SCOPED_TRACE(headerPayload);
        const QByteArray withTags =
            withMemories(BankBuilder(0, 66, headerPayload).withTagBlock("Rock Pop")).build();
        // Same header payload and memories but no tag block: this is the exact result that removal
        // must give.
        const QByteArray without = withMemories(BankBuilder(0, 66, headerPayload)).build();
        QByteArray image = imageOf(withTags);
        quint32 length = 0;
        RemoveExtendedBankHeader(image, length);
        // The length must be right before it is used to cut the image for the comparison below.
        ASSERT_EQ(length, quint32(without.size()));
        EXPECT_EQ(image.left(qsizetype(length)), without);

        // Inserting does not bring "Rock Pop" back: the new block has no tags, so the result is
        // compared with a bank built with an empty tag block.
        InsertExtendedBankHeader(image, length);
        const QByteArray emptyTags = withMemories(BankBuilder(0, 66, headerPayload).withTagBlock()).build();
        ASSERT_EQ(length, quint32(emptyTags.size()));
        EXPECT_EQ(image.left(qsizetype(length)), emptyTags);
    }
}

TEST(BankBuffer, HeaderOperationsLeaveABankWithoutEndAlone)
{
    const QByteArray bank = withMemories(BankBuilder::genos()).withoutEnd().build();
    QByteArray image = imageOf(bank);
    const QByteArray before = image;
    BankDiagnostics diagnostics;
    quint32 length = 0;
    RemoveExtendedBankHeader(image, length, &diagnostics);
    InsertExtendedBankHeader(image, length, &diagnostics);
    // Whole images are compared, so a stray write into the zero padding would fail the test too.
    EXPECT_EQ(image, before);
    EXPECT_TRUE(diagnostics.BankLengthError);
}

TEST(BankBuffer, FixRegistrationLengthSetsTheBlocksTrueLength)
{
    const QByteArray bank = withMemories(BankBuilder::tyros()).build();
    for (int m : {1, 2, 3}) {
        QByteArray image = imageOf(bank);
        const qint64 pos = test::memoryPos(bank, m);
        // The bytes at offsets 4 and 5 of a block hold its length. In either byte order the value
        // put here is above 13,000, far more than this small bank holds, so the true length has to
        // come from the block's content. Memory 2 checks this for a block without items.
        image[qsizetype(pos + 4)] = char(0x33);
        image[qsizetype(pos + 5)] = char(0x44);
        FixRegistrationLength(image, m);
        EXPECT_EQ(image.left(bank.size()), bank) << m;
    }
}

TEST(BankBuffer, RecodeRegistrationTextBothWays)
{
    struct Case {
        quint8 id;
        QByteArray ansi, utf8;
    };
    // In the first row 5 bytes become 7. In the last, 0x96 and 0x80 are a dash and the euro sign
    // in Windows-1252 and take three bytes each in UTF-8, so 9 bytes become 15. The literals are
    // split before "e" because it would otherwise be read as part of the hex escape.
    const QList<Case> cases = {{1, "Sch\xF6\xDF", "Sch\xC3\xB6\xC3\x9F"},
                               {5, "D:/M\xFCll.mid", "D:/M\xC3\xBCll.mid"},
                               {1, "Gr\xFC\xDF" "e \x96 \x80", "Gr\xC3\xBC\xC3\x9F" "e \xE2\x80\x93 \xE2\x82\xAC"}};
    for (const Case& c : cases) {
        auto bankWith = [&](const QByteArray& text) {
            const QByteArray item = c.id == 1 ? bankNameItem(text) : bankTextItem(c.id, text);
            // Item 1 is the name itself, so a second name is added just for the other ids.
            const QByteArray name = c.id == 1 ? QByteArray() : bankNameItem("N");
            // Item 7 and an empty memory follow the text, so a change of its size must move them
            // and correct the lengths stored before them.
            return BankBuilder::tyros().memory(name + item + bankItem(7, "ab")).memory().build();
        };
        const QByteArray ansi = bankWith(c.ansi);
        const QByteArray utf8 = bankWith(c.utf8);
        QByteArray image = imageOf(ansi);
        quint32 length = quint32(ansi.size());
        RecodeRegistrationText(image, 1, c.id, length, true, brenkolt::platform::KeptCodePage::Windows1252);
        ASSERT_EQ(length, quint32(utf8.size()));
        EXPECT_EQ(image.left(qsizetype(length)), utf8);

        // The text is UTF-8 by now; a second run must not encode its bytes again.
        RecodeRegistrationText(image, 1, c.id, length, true, brenkolt::platform::KeptCodePage::Windows1252);
        EXPECT_EQ(image.left(qsizetype(length)), utf8);

        // With false the text goes back to single bytes and the bank shrinks, in the first row
        // from 7 bytes of text to 5.
        RecodeRegistrationText(image, 1, c.id, length, false, brenkolt::platform::KeptCodePage::Utf8);
        ASSERT_EQ(length, quint32(ansi.size()));
        EXPECT_EQ(image.left(qsizetype(length)), ansi);
    }
}

TEST(BankBuffer, SetParamByte)
{
    const QByteArray bank = withMemories(BankBuilder::tyros()).build();
    QByteArray image = imageOf(bank);
    SetParamByte(image, 1, 7, qint64(bank.size()), 5 + 2, 0x55, 0);
    // The payload "abcd" starts at offset 6 of the item, so offsets 7 and 8 are "b" and "c". The
    // one call sets both and leaves "a" and "d" as they were.
    const qint64 item = bank.indexOf("GPm\x07");
    QByteArray expected = bank;
    expected[qsizetype(item + 7)] = char(0x55);
    expected[qsizetype(item + 8)] = char(0x55);
    EXPECT_EQ(image.left(bank.size()), expected);

    // Memory 1 has no item 9 and memory 2 has no items, so neither call may change a byte.
    SetParamByte(image, 1, 9, qint64(bank.size()), 6, 0x11, 255);
    SetParamByte(image, 2, 7, qint64(bank.size()), 6, 0x11, 255);
    EXPECT_EQ(image.left(bank.size()), expected);
}

} // namespace
} // namespace brenkolt::batch
