// The converter's item operations, byte-exact on built banks.

#include "bank/bank_format.h"
#include "batch/convert_bank.h"
#include "batch/default_payloads.h"
#include "tests/support/bank_builder.h"
#include "tests/support/qt_print.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace brenkolt::batch {
namespace {

using test::bankItem;
using test::bankNameItem;
using test::bankTextItem;
using test::BankBuilder;
using test::readFileBytes;

// Checks the converter's edits by building a bank, applying an edit and comparing the result byte
// for byte with a second built bank that shows the expected outcome. Where the saved file is what
// counts, the bank goes through edited(): load, edit, length pass over the memories, save, read
// back. Tests about messages, refusals, indexes or the in-memory image drive a ConvertBank
// directly. The files lie in the fixture's temporary folder, where put() supplies the source and
// work() names the target.
const QByteArray kName = bankNameItem("Song");

class ConvertBankTest : public ::testing::Test {
protected:
    // Two calls without a name write the same SRC.RGT, so the later one replaces the earlier. A
    // test that needs two files at once must name the second.
    QString put(const QByteArray& bytes, const QString& name = QStringLiteral("SRC.RGT"))
    {
        const QString file = m_dir.filePath(name);
        test::writeFileBytes(file, bytes);
        return file;
    }
    // Gives a path only and creates nothing, so a test can check that a refused save left no file
    // there.
    QString work() const { return m_dir.filePath(QStringLiteral("WORK.RGT")); }
    // Loads the bank, runs the edit, fixes the memory lengths, saves and reads
    // back what was saved.
    template <typename Edit>
    QByteArray edited(const QByteArray& bank, int memories, Edit edit)
    {
        // The checks in here are EXPECT and not ASSERT because gtest's fatal checks need a
        // function that returns void. After a failed load the edit therefore still runs, and
        // further failures may follow from the first.
        ConvertBank c;
        EXPECT_TRUE(c.LoadBankFile(put(bank)));
        edit(c);
        // The count is that of the memories after the edit, not before: deleting the tenth of ten
        // passes 9, appending to nine passes 10.
        for (int m = 1; m <= memories; ++m)
            c.FixRegistrationLength(m, memories);
        EXPECT_TRUE(c.SaveConvertedBank(work()));
        return readFileBytes(work());
    }

    // gtest makes a new fixture for each test, and the folder is removed with it, so no test sees
    // another's files.
    QTemporaryDir m_dir;
};

TEST_F(ConvertBankTest, LoadAndSaveRefusals)
{
    ConvertBank c;
    EXPECT_FALSE(c.LoadBankFile(m_dir.filePath(QStringLiteral("none.rgt"))));
    QList<foundation::UserMessage> messages = c.takeMessages();
    // Must be fatal, since first() on an empty list is undefined. The later checks use value(0),
    // which gives a default message instead and merely fails the comparison.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().key, QStringLiteral("22201"));

    // One byte over the limit, the smallest size that must be refused. The message and the size of
    // 0 show that nothing of the file counts as loaded.
    EXPECT_FALSE(c.LoadBankFile(put(QByteArray(bank::kMaxBankSize + 1, 'x'), QStringLiteral("BIG.RGT"))));
    EXPECT_EQ(c.takeMessages().value(0).key, QStringLiteral("2491"));
    EXPECT_EQ(c.BankSize(), 0u);

    // A missing end mark does not stop the load, and the keyboard type is still recognised. It is
    // the save that refuses, and it must do so before a file appears.
    const QByteArray noEnd = BankBuilder::tyros().memory({kName}).withoutEnd().build();
    ASSERT_TRUE(c.LoadBankFile(put(noEnd)));
    EXPECT_EQ(c.sourceTypeName(), QStringLiteral("Tyros 1"));
    EXPECT_FALSE(c.SaveConvertedBank(work()));
    EXPECT_FALSE(QFile::exists(work()));
    EXPECT_EQ(c.takeMessages().value(0).key, QStringLiteral("22202"));
    EXPECT_FALSE(c.SaveConvertedBank(m_dir.filePath(QStringLiteral("no/such/dir/x.rgt"))));
}

TEST_F(ConvertBankTest, SaveWritesTheUsedLength)
{
    // The edit is empty, so only the load, the length pass and the save can change anything.
    // Offset 19 is altered in the source and has to come out as the builder writes it.
    QByteArray bank = BankBuilder::genos().memory({kName}).build();
    bank[19] = char(0x01);
    EXPECT_EQ(edited(bank, 1, [](ConvertBank&) {}), BankBuilder::genos().memory({kName}).build());
}

TEST_F(ConvertBankTest, InsertParamGroupKeepsIdOrder)
{
    // Ids 65 and 100 leave a gap for 71, while 200 lies above both and has to land at the end of
    // memory 1. The second memory shows that whatever follows the insertion is shifted intact.
    const QByteArray i65 = bankItem(65, QByteArray(10, '\0'));
    const QByteArray i100 = bankTextItem(100, "I:/A.mid");
    const QByteArray i71 = bankItem(71, QByteArray::fromHex("0102"));
    const QByteArray bank = BankBuilder::genos().memory({kName, i65, i100}).memory({kName}).build();
    EXPECT_EQ(edited(bank, 2, [&](ConvertBank& c) { c.InsertParamGroup(work(), 1, 71, QStringLiteral("0102")); }),
              BankBuilder::genos().memory({kName, i65, i71, i100}).memory({kName}).build());
    EXPECT_EQ(edited(bank, 2, [&](ConvertBank& c) { c.InsertParamGroup(work(), 1, 200, QStringLiteral("01")); }),
              BankBuilder::genos()
                  .memory({kName, i65, i100, bankItem(200, QByteArray(1, '\x01'))})
                  .memory({kName})
                  .build());
    // An item already present is not inserted twice.
    EXPECT_EQ(edited(bank, 2, [&](ConvertBank& c) {
                  // The payload differs from the ten zero bytes already in item 65, so overwriting
                  // the item would show up as clearly as adding a second one.
                  EXPECT_FALSE(c.InsertParamGroup(work(), 1, 65, QStringLiteral("00")));
              }),
              bank);
}

TEST_F(ConvertBankTest, IndexFindsItemsAndSongLinks)
{
    const QByteArray bank = BankBuilder::genos()
                                .memory({kName, bankTextItem(100, "I:/Song/Intro.wav"),
                                         bankTextItem(101, "I:/Song/Tune.mid")})
                                .build();
    ConvertBank c;
    ASSERT_TRUE(c.LoadBankFile(put(bank)));
    EXPECT_TRUE(c.IndexRegistrationGroups(1, true));
    // The letters follow the order of the song items: audio in item 100 gives the A, MIDI in item
    // 101 the M. With the two links exchanged it would read MA.
    EXPECT_EQ(c.SongLinkKinds, QStringLiteral("AM"));
    EXPECT_EQ(c.AudioLinkItem, 100);
    EXPECT_EQ(c.MidiLinkItem, 101);
    // 0x65 is 101, so the search finds the marker together with the id. The recorded position is
    // thus where the item's head begins, not its payload.
    EXPECT_EQ(c.ParamGroupPos[101], quint32(bank.indexOf("GPm\x65")));
    // Counts the payload without the item's six head bytes: the path has 16 characters, and the
    // text item adds two bytes to them.
    EXPECT_EQ(c.ParamGroupLen[101], 18);
    EXPECT_FALSE(c.IndexRegistrationGroups(2, false));
}

TEST_F(ConvertBankTest, MoveParamGroupMovesLongItemsWhole)
{
    // 303 bytes do not fit a one-byte length, and the payload ends in the item marker itself. A
    // move that dropped the high part of the length, or looked for the next marker to find the
    // item's end, would cut the item short.
    const QByteArray longPayload = QByteArray(300, 'p') + "GPm";
    const QByteArray bank = BankBuilder::genos().memory({kName, bankItem(100, longPayload)}).build();
    EXPECT_EQ(edited(bank, 1, [&](ConvertBank& c) { EXPECT_TRUE(c.MoveParamGroup(work(), 1, 100, 101)); }),
              BankBuilder::genos().memory({kName, bankItem(101, longPayload)}).build());

    // When the target id is taken, the move must refuse and leave both items as they were, not
    // overwrite one or create a duplicate.
    const QByteArray both =
        BankBuilder::genos().memory({kName, bankTextItem(100, "a"), bankTextItem(101, "b")}).build();
    EXPECT_EQ(edited(both, 1, [&](ConvertBank& c) { EXPECT_FALSE(c.MoveParamGroup(work(), 1, 100, 101)); }),
              both);
}

TEST_F(ConvertBankTest, GrowAndShrink)
{
    const QByteArray bank = BankBuilder::tyros()
                                .memory({kName, bankItem(10, QByteArray(16, '\x01')), bankItem(38, "abcdefgh"),
                                         bankItem(60, "xy")})
                                .memory()
                                .build();
    // Growing from 16 to 20 keeps the old bytes and appends four filler bytes, which are not
    // zeros.
    const QByteArray grown10 = QByteArray(16, '\x01') + QByteArray::fromHex("fbfffbff");
    EXPECT_EQ(edited(bank, 2, [&](ConvertBank& c) { EXPECT_TRUE(c.GrowParamGroup(work(), 1, 10, 20)); }),
              BankBuilder::tyros()
                  .memory({kName, bankItem(10, grown10), bankItem(38, "abcdefgh"), bankItem(60, "xy")})
                  .memory()
                  .build());

    // For a target of 76 the filler comes from the default payload at the same offsets: the two
    // old bytes stay, and bytes 2 to 75 are the default's.
    const QByteArray grown76 = "xy" + DefaultPayload76().mid(2);
    ASSERT_EQ(grown76.size(), 76);
    EXPECT_EQ(edited(bank, 2, [&](ConvertBank& c) { EXPECT_TRUE(c.GrowParamGroup(work(), 1, 60, 76)); }),
              BankBuilder::tyros()
                  .memory({kName, bankItem(10, QByteArray(16, '\x01')), bankItem(38, "abcdefgh"),
                           bankItem(60, grown76)})
                  .memory()
                  .build());

    // Shrinking 8 bytes to 5 keeps the front, abcde, and then zeroes its first two bytes. The
    // explicit size of 5 is needed because the literal starts with zero bytes.
    EXPECT_EQ(edited(bank, 2, [&](ConvertBank& c) { EXPECT_TRUE(c.ShrinkParamGroup(1, 38, 5)); }),
              BankBuilder::tyros()
                  .memory({kName, bankItem(10, QByteArray(16, '\x01')), bankItem(38, QByteArray("\0\0cde", 5)),
                           bankItem(60, "xy")})
                  .memory()
                  .build());

    // Three refusals that must leave the bank untouched: a target of 4 below the present 8 bytes,
    // an item sought in the empty second memory, and an id found nowhere.
    EXPECT_EQ(edited(bank, 2, [&](ConvertBank& c) {
                  EXPECT_FALSE(c.GrowParamGroup(work(), 1, 38, 4));
                  EXPECT_FALSE(c.GrowParamGroup(work(), 2, 38, 20));
                  EXPECT_FALSE(c.ShrinkParamGroup(1, 99, 1));
              }),
              bank);
}

TEST_F(ConvertBankTest, MemoriesDeletedAndAppended)
{
    BankBuilder ten = BankBuilder::genos();
    BankBuilder nine = BankBuilder::genos();
    for (int m = 1; m <= 10; ++m) {
        const QByteArray name = bankNameItem("M" + QByteArray::number(m));
        ten.memory({name});
        if (m < 10)
            nine.memory({name});
    }
    EXPECT_EQ(edited(ten.build(), 9, [](ConvertBank& c) { c.DeleteRegistration(10); }), nine.build());
    // The tenth memory is added to a copy of the builder, because nine also supplies the input
    // within the same comparison.
    EXPECT_EQ(edited(nine.build(), 10, [](ConvertBank& c) { c.AppendEmptyRegistration(); }),
              BankBuilder(nine).memory().build());
}

TEST_F(ConvertBankTest, HeaderLengthChanges)
{
    // The conversion keeps the header's length in bytes 4 and 5 and reads it
    // back from byte 5.
    const auto withLength = [](QByteArray bank, int length) {
        bank[4] = '\0';
        bank[5] = char(length);
        return bank;
    };
    const QByteArray wide = withLength(BankBuilder(0, 66, 22).memory({kName}).build(), 22);
    const QByteArray narrow = withLength(BankBuilder(0, 66, 16).memory({kName}).build(), 16);
    // Shrinking is told both lengths, growing only the new one, so the old length of 16 has to
    // come from byte 5. That is why both banks go through withLength first.
    EXPECT_EQ(edited(wide, 1, [](ConvertBank& c) { c.ShrinkBankHeader(22, 16); }), narrow);
    EXPECT_EQ(edited(narrow, 1, [](ConvertBank& c) { c.GrowBankHeader(22); }), wide);
}

TEST_F(ConvertBankTest, EditsPastTheImageAreRefused)
{
    BankBuilder b = BankBuilder::tyros();
    for (int m = 0; m < 6; ++m)
        b.memory({kName, bankItem(200, QByteArray(65000, 'x'))});
    // Adds up what the last memory costs besides its filler: six bytes of memory head, the name
    // item and six bytes of item head. The filler then takes the rest but two bytes, too few for
    // even an empty item's head.
    const qsizetype used = b.build().size() + 6 + kName.size() + 6;
    b.memory({kName, bankItem(200, QByteArray(int(bank::kMaxBankSize - used - 2), 'x'))});
    const QByteArray full = b.build();
    ASSERT_EQ(full.size(), bank::kMaxBankSize - 2);

    ConvertBank c;
    ASSERT_TRUE(c.LoadBankFile(put(full)));
    // A second copy serves as the save target, so that a refused edit that wrote anyway would be
    // noticed on disk.
    const QString file = put(full, QStringLiteral("FULL.RGT"));
    EXPECT_FALSE(c.InsertParamGroup(file, 1, 41, QStringLiteral("00")));
    EXPECT_FALSE(c.GrowParamGroup(file, 1, 1, 20));
    c.AppendEmptyRegistration();
    c.InsertExtendedBankHeader();
    // Only the used length is compared, as the buffer may reach beyond it.
    EXPECT_EQ(c.ConvertBankBuffer().left(full.size()), full);
    EXPECT_EQ(readFileBytes(file), full);
    const QList<foundation::UserMessage> messages = c.takeMessages();
    // One message for each of the four edits. For the last two this is the sign of refusal, as no
    // result of theirs is checked.
    ASSERT_EQ(messages.size(), 4);
    for (const foundation::UserMessage& m : messages)
        EXPECT_EQ(m.key, QStringLiteral("22211"));
}

TEST_F(ConvertBankTest, AFailedSaveIsReportedNotTakenForSuccess)
{
    const QByteArray bank = BankBuilder::tyros().memory({kName, bankItem(10, QByteArray(10, 'x'))}).memory().build();
    ConvertBank c;
    ASSERT_TRUE(c.LoadBankFile(put(bank)));
    // A folder in place of the target file: nothing can be written there.
    const QString target = put(bank, QStringLiteral("AS_DIR.RGT"));
    // put() has made a file of that name, and it must go before a folder can take its place.
    QFile::remove(target);
    ASSERT_TRUE(QDir().mkpath(target));
    // The growth from 10 to 20 bytes is itself valid, so the false result comes from the failed
    // save.
    EXPECT_FALSE(c.GrowParamGroup(target, 1, 10, 20));
    EXPECT_FALSE(c.takeMessages().isEmpty());
}

TEST_F(ConvertBankTest, EditsWithoutASaveChangeTheImageAlike)
{
    const QByteArray bank = BankBuilder::tyros()
                                .memory({kName, bankItem(10, QByteArray(16, '\x01')), bankTextItem(58, "I:/A.wav")})
                                .memory({kName})
                                .build();
    // Each edit once with a save and once without: the images agree byte for
    // byte, and only the saving form leaves a file.
    using Saving = std::function<bool(ConvertBank&, const QString&)>;
    using Quiet = std::function<bool(ConvertBank&)>;
    const struct {
        const char* what;
        Saving saving;
        Quiet quiet;
        // What the quiet form must return. The refused cases are included because they too must
        // leave both images equal.
        bool result;
    } cases[] = {
        {"insert", [](ConvertBank& c, const QString& f) { return c.InsertParamGroup(f, 1, 71, QStringLiteral("0102")); },
         [](ConvertBank& c) { return c.InsertParamGroup(1, 71, QStringLiteral("0102")); }, true},
        {"insert into a missing memory",
         [](ConvertBank& c, const QString& f) { return c.InsertParamGroup(f, 5, 71, QStringLiteral("01")); },
         [](ConvertBank& c) { return c.InsertParamGroup(5, 71, QStringLiteral("01")); }, false},
        {"move", [](ConvertBank& c, const QString& f) { return c.MoveParamGroup(f, 1, 58, 100); },
         [](ConvertBank& c) { return c.MoveParamGroup(1, 58, 100); }, true},
        {"move a missing item", [](ConvertBank& c, const QString& f) { return c.MoveParamGroup(f, 2, 58, 100); },
         [](ConvertBank& c) { return c.MoveParamGroup(2, 58, 100); }, false},
        {"grow", [](ConvertBank& c, const QString& f) { return c.GrowParamGroup(f, 1, 10, 20); },
         [](ConvertBank& c) { return c.GrowParamGroup(1, 10, 20); }, true},
        {"grow to 76", [](ConvertBank& c, const QString& f) { return c.GrowParamGroup(f, 1, 10, 76); },
         [](ConvertBank& c) { return c.GrowParamGroup(1, 10, 76); }, true},
        {"grow a missing item", [](ConvertBank& c, const QString& f) { return c.GrowParamGroup(f, 2, 10, 20); },
         [](ConvertBank& c) { return c.GrowParamGroup(2, 10, 20); }, false},
    };
    const QString source = put(bank);
    for (const auto& edit : cases) {
        SCOPED_TRACE(edit.what);
        ConvertBank saving;
        ConvertBank quiet;
        ASSERT_TRUE(saving.LoadBankFile(source));
        ASSERT_TRUE(quiet.LoadBankFile(source));
        // Taken before the quiet edit runs, so any file it created would show up as an extra name.
        const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);

        EXPECT_EQ(edit.quiet(quiet), edit.result);
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), before);
        // Holds for the refused cases as well: a missing memory or item is reported by the return
        // value alone.
        EXPECT_TRUE(quiet.takeMessages().isEmpty());

        edit.saving(saving, work());
        EXPECT_EQ(quiet.BankSize(), saving.BankSize());
        EXPECT_EQ(quiet.ConvertBankBuffer(), saving.ConvertBankBuffer());
        // Clears the target so that the next case starts with just the source in the folder. If no
        // file was saved, the removal simply fails without effect.
        QFile::remove(work());
    }
}

} // namespace
} // namespace brenkolt::batch
