// A bank with the header a keyboard writes ("RGST01", not a length): every
// reader and writer of the bank core (names, tags, items, links) finds its
// block in it, and leaves the header and the layout sound.

#include "bank/bank_writer.h"
#include "bank/chunk_writers.h"
#include "bank/file_links.h"
#include "bank/old_tag_file_source.h"
#include "bank/registration_namer.h"
#include "bank/registration_sequence.h"
#include "songdb/tag_lists.h"
#include "tests/support/bank_builder.h"
#include "tests/support/qt_print.h"
#include "tests/support/real_header_bank.h"
#include "tests/support/temp_home.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>

namespace brenkolt::songdb::test {
namespace {

using brenkolt::test::RealHeaderBankLayout;
using brenkolt::test::memoryItems;
using brenkolt::test::readFileBytes;
using brenkolt::test::rgstGenosBank;
using brenkolt::test::writeFileBytes;

// Gives an empty name whatever bank is asked about, so no tag text can reach these tests from a
// file beside the bank.
class NoOldTags final : public bank::OldTagFileSource {
public:
    QString GetOldTagFileName(const QString&) const override { return {}; }
};

// Skips the six bytes that open the block: BHd, a 2 and the length 02 00. Read high byte first,
// that length is 512, the number of bytes taken here. A bank that ends sooner gives a shorter
// result, which then fails the comparisons with 512 bytes.
QByteArray tagPayload(const QByteArray& bank)
{
    return bank.mid(RealHeaderBankLayout::tagBlock + 6, 512);
}

// The text of memory n's item id (after the two leading bytes; the name item
// has none).
QByteArray itemText(const QByteArray& bank, int memory, quint8 id)
{
    for (const QByteArray& item : memoryItems(bank, memory)) {
        // The fourth byte of an item is its id; if two items of a memory shared an id, the first
        // would be taken.
        if (quint8(item.at(3)) == id)
            return item.mid(id == 1 ? 6 : 8);
    }
    // Tells a missing item from one without text: the "new item" case expects empty text, the
    // "deleted item" case expects this marker.
    return "(no item)";
}

TEST(RealHeaderBank, IsLaidOutAsTheFormatSays)
{
    const QByteArray bank = rgstGenosBank();
    EXPECT_EQ(bank.left(6), QByteArray("RGST01"));
    EXPECT_EQ(quint8(bank.at(7)), 66);
    // The explicit 6 is needed because the expected bytes contain a zero. Built from the literal
    // alone, the array would end before that zero and hold four bytes.
    EXPECT_EQ(bank.mid(RealHeaderBankLayout::sequenceBlock, 6), QByteArray("BHd\x01\x00\x24", 6));
    EXPECT_EQ(bank.mid(RealHeaderBankLayout::tagBlock, 6), QByteArray("BHd\x02\x02\x00", 6));
    EXPECT_EQ(bank.mid(RealHeaderBankLayout::firstMemory, 4), QByteArray("BHd\x00", 4));
    EXPECT_EQ(brenkolt::test::bankLengthErrors(bank), QString());
}

TEST(RealHeaderBank, TheReadersFindTheSequenceAndTheTags)
{
    brenkolt::test::TempHome home;
    const QString file = home.file(QStringLiteral("Intro.S917.RGT"));
    writeFileBytes(file, rgstGenosBank());

    const bank::RegistrationSequenceInfo sequence = bank::ShowRegistrationSequence(file);
    EXPECT_TRUE(sequence.RegSequenceActive);
    EXPECT_EQ(sequence.RegistrationSequenceText, QStringLiteral("Reg. Sequ: 2,1, >> Next"));

    const BankTagsRead tags = ReadBankTags(file, {}, NoOldTags());
    EXPECT_EQ(tags.texts[0], QStringLiteral("Rock"));
    EXPECT_EQ(tags.texts[1], QStringLiteral("Ballad"));
}

// Each case pairs one writer with a check of the bytes it should leave. The loop at the end runs
// the writer on the file, reads the file back and applies the case's own check, then the checks on
// header and lengths that the cases share.
TEST(RealHeaderBank, EveryWriterOfTheBankCoreFindsItsBlock)
{
    struct Case {
        const char* name;
        std::function<bank::BankEdit(const QString& file)> write;
        std::function<void(const QByteArray& bank)> check;
    };
    const auto tagsWritten = [](const QString& file) {
        const BankTagsWritten written = WriteBankTags(
            file, {QStringLiteral("Party"), {}, QStringLiteral("Jazz"), {}, {}}, {0, kNoTag, 1, kNoTag, kNoTag}, NoOldTags());
        // The tag writer reports its own result type. It is mapped to BankEdit so that one
        // expectation in the loop serves all cases; any kind other than BankWritten becomes
        // Unchanged and fails there.
        return written.kind == BankTagsWritten::Kind::BankWritten ? bank::BankEdit::Written : bank::BankEdit::Unchanged;
    };
    const Case cases[] = {
        {"name",
         [](const QString& file) {
             bank::RegistrationNamer namer;
             return namer.SetRegistrationName(file, QStringLiteral("2"), "Chorus");
         },
         [](const QByteArray& bank) { EXPECT_EQ(itemText(bank, 2, 1), QByteArray("Chorus")); }},
        {"tags", tagsWritten,
         [](const QByteArray& bank) {
             // Party, one space and Jazz make 10 bytes, and 502 zeros fill the block up to 512.
             // The empty slot between the two tags leaves no gap, and remains of earlier tags
             // behind the new text would fail the comparison.
             EXPECT_EQ(tagPayload(bank), QByteArray("Party Jazz") + QByteArray(502, '\0'));
         }},
        {"tags cleared",
         [](const QString& file) {
             const BankTagsWritten written = WriteBankTags(file, {}, {kNoTag, kNoTag, kNoTag, kNoTag, kNoTag}, NoOldTags());
             return written.kind == BankTagsWritten::Kind::BankWritten ? bank::BankEdit::Written
                                                                       : bank::BankEdit::Unchanged;
         },
         [](const QByteArray& bank) { EXPECT_EQ(tagPayload(bank), QByteArray(512, '\0')); }},
        {"text item",
         [](const QString& file) { return bank::WriteTextChunk(file, "E:/Styles/Beat.sty", 1, 9); },
         [](const QByteArray& bank) { EXPECT_EQ(itemText(bank, 1, 9), QByteArray("E:/Styles/Beat.sty")); }},
        {"new item",
         [](const QString& file) { return bank::WriteTypedChunk(file, 1, 100); },
         [](const QByteArray& bank) { EXPECT_EQ(itemText(bank, 1, 100), QByteArray()); }},
        {"deleted item",
         [](const QString& file) { return bank::DeleteMemoryItem(file, 2, 100); },
         [](const QByteArray& bank) { EXPECT_EQ(itemText(bank, 2, 100), QByteArray("(no item)")); }},
        {"link moved",
         [](const QString& file) {
             return bank::RelinkItemDirectory(file, 2, 100, QStringLiteral("I:/SONG"), QStringLiteral("I:/NEW"));
         },
         [](const QByteArray& bank) { EXPECT_EQ(itemText(bank, 2, 100), QByteArray("I:/NEW/Verse.mid")); }},
        {"link to the root",
         [](const QString& file) { return bank::StripLinkDirectory(file, QStringLiteral("1"), QStringLiteral("9")); },
         [](const QByteArray& bank) { EXPECT_EQ(itemText(bank, 1, 9), QByteArray("E:/Beat.sty")); }},
    };
    brenkolt::test::TempHome home;
    const QString file = home.file(QStringLiteral("Intro.S917.RGT"));
    const QByteArray original = rgstGenosBank();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same bytes. Without this, "link moved" would look for item 100
        // of memory 2 after "deleted item" had taken it away.
        writeFileBytes(file, original);
        EXPECT_EQ(c.write(file), bank::BankEdit::Written);
        const QByteArray bank = readFileBytes(file);
        c.check(bank);
        EXPECT_EQ(bank.left(16), original.left(16)) << "the header is kept as read";
        // Bytes 16 to 19 are left out of the two header comparisons, so a writer may change them;
        // the length check below still covers the layout as a whole.
        EXPECT_EQ(bank.mid(20, 2), original.mid(20, 2));
        EXPECT_EQ(brenkolt::test::bankLengthErrors(bank), QString());
    }
}

} // namespace
} // namespace brenkolt::songdb::test
