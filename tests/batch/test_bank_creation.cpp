// Default-bank copies, blank memories and the insertion test.

#include "bank/bank_format.h"
#include "batch/bank_creation.h"
#include "tests/support/bank_builder.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"

#include <QFile>

#include <gtest/gtest.h>

namespace brenkolt::batch {
namespace {

using test::bankItem;
using test::bankNameItem;
using test::bankTextItem;
using test::BankBuilder;
using test::readFileBytes;

// Gives a fixed answer in place of a real import window, so that a test can choose the mode that
// helps decide the name of a blank memory.
class FixedMode : public ImportWindowMode {
public:
    explicit FixedMode(bool fnr) : m_fnr(fnr) {}
    bool FnrMidiSelected() const override { return m_fnr; }

private:
    bool m_fnr;
};

// The tests store the default under WorkSt/DefaultBank/ but pass this bare name, so the folder is
// for CreateBankFromDefault to add.
const QString kDefaultName = QStringLiteral("Default.S917.rgt");

TEST(CreateBankFromDefault, WritesNewFilesAndReplacesOnlyBanksWithoutMemories)
{
    test::TempHome home;
    const QByteArray bank = BankBuilder::genos().memory({bankNameItem("NewRegist")}).memory().build();
    home.write(QStringLiteral("WorkSt/DefaultBank/") + kDefaultName, bank);
    const QString target = home.file(QStringLiteral("Bank/Empty.RGT"));
    // This placeholder makes sure the Bank folder exists while the target file itself does not.
    home.write(QStringLiteral("Bank/keep"), "");

    EXPECT_TRUE(CreateBankFromDefault(target, kDefaultName));
    EXPECT_EQ(readFileBytes(target), bank);

    // A foreign file and a bank with a memory are never overwritten.
    const QByteArray realBank = BankBuilder::genos().memory({bankNameItem("Ballad")}).memory().build();
    // The first content is no bank at all, the second has one named memory before an empty one.
    // Both are refused with the same message key.
    for (const QByteArray& existing : {QByteArray("mine"), realBank}) {
        test::writeFileBytes(target, existing);
        foundation::UserMessage why;
        EXPECT_FALSE(CreateBankFromDefault(target, kDefaultName, &why));
        EXPECT_EQ(readFileBytes(target), existing);
        EXPECT_EQ(why.key, QStringLiteral("2495"));
    }

    // A bank without any memory is what Create Database replaces.
    test::writeFileBytes(target, BankBuilder::genos().memory().memory().build());
    // The old bank had two empty memories and the default has a named one, so equal bytes
    // afterwards prove that the file was replaced.
    EXPECT_TRUE(CreateBankFromDefault(target, kDefaultName));
    EXPECT_EQ(readFileBytes(target), bank);
}

// A memory whose name item is damaged, or which has items but no name, is
// still a memory: such a bank is somebody's work and is never replaced.
TEST(CreateBankFromDefault, BanksWithUnnamedOrDamagedMemoriesAreKept)
{
    test::TempHome home;
    home.write(QStringLiteral("WorkSt/DefaultBank/") + kDefaultName,
               BankBuilder::genos().memory({bankNameItem("NewRegist")}).build());
    const QString target = home.file(QStringLiteral("Bank/Damaged.RGT"));
    home.write(QStringLiteral("Bank/keep"), "");
    QByteArray flipped = BankBuilder::genos()
                             .memory({bankNameItem("Ballad"), bankTextItem(5, "Style.sty"), bankTextItem(9, "a.mid")})
                             .build();
    const qsizetype name = flipped.indexOf(bankNameItem("Ballad"));
    // Without a match the index would be -1 and the write below would fall outside the array.
    ASSERT_GE(name, 0);
    // One changed letter breaks the item's marker but keeps the size, so the memory still has its
    // full length although its name can no longer be found.
    flipped[name] = 'g'; // "gPm"
    // The first memory has an item but no name, so a test for names alone would take this bank for
    // an empty one.
    const QByteArray unnamed = BankBuilder::genos().memory({bankTextItem(5, "Style.sty")}).memory().build();
    for (const QByteArray& existing : {flipped, unnamed}) {
        test::writeFileBytes(target, existing);
        EXPECT_FALSE(CreateBankFromDefault(target, kDefaultName));
        EXPECT_EQ(readFileBytes(target), existing);
    }
}

TEST(CreateBankFromDefault, MissingOrDamagedDefaultWritesNothing)
{
    test::TempHome home;
    const QString target = home.file(QStringLiteral("New.RGT"));
    // Three refusals follow: the default file is not there, the name is empty, and the default has
    // no end marker.
    EXPECT_FALSE(CreateBankFromDefault(target, kDefaultName));
    EXPECT_FALSE(CreateBankFromDefault(target, QString()));
    home.write(QStringLiteral("WorkSt/DefaultBank/") + kDefaultName,
               BankBuilder::genos().memory().withoutEnd().build());
    EXPECT_FALSE(CreateBankFromDefault(target, kDefaultName));
    EXPECT_FALSE(QFile::exists(target));
}

class BlankMemory : public ::testing::Test {
protected:
    // Writes the same file again on every call, so each case of a loop starts from its own bank
    // whatever the case before did to it.
    QString put(const QByteArray& bytes)
    {
        const QString file = m_dir.filePath(QStringLiteral("BANK.RGT"));
        test::writeFileBytes(file, bytes);
        return file;
    }
    // GoogleTest builds a new fixture object for each test, so each gets its own folder, which is
    // deleted with the object.
    QTemporaryDir m_dir;
};

QByteArray blankName(const char* name)
{
    return bankNameItem(name);
}

TEST_F(BlankMemory, CopiesTheBasicItemsWholeByTheirLength)
{
    // Marker bytes inside payloads must not cut the copied items.
    const QByteArray i1b = bankItem(0x1B, "ab FEnd cd");
    // The payload contains a zero byte, so its length of 13 is given; without it the text would
    // end at that byte.
    const QByteArray i3e = bankItem(0x3E, QByteArray("x GPm\x07 BHd\0 y", 13));
    const QByteArray source = bankNameItem("Source") + bankTextItem(5, "D:/A.mid") + i1b + i3e;
    const QByteArray bank = BankBuilder::tyros().memory(source).memory().memory({blankName("Three")}).build();
    const QString file = put(bank);
    bool rebuild = false;
    // Memory 1 is the source and the empty memory 2 the target. Items 0x1B and 0x3E are copied,
    // the link in item 5 is not, and the name becomes "NewRegist".
    EXPECT_TRUE(InsertBlankMemory(file, 1, 2, true, nullptr, rebuild));
    EXPECT_TRUE(rebuild);
    // The expected bank is built from scratch, so the block lengths must be right and memory
    // "Three" must have moved back unharmed.
    EXPECT_EQ(readFileBytes(file), BankBuilder::tyros()
                                       .memory(source)
                                       .memory({blankName("NewRegist"), i1b, i3e})
                                       .memory({blankName("Three")})
                                       .build());
}

TEST_F(BlankMemory, NameAndSourceVariants)
{
    const QByteArray bank = BankBuilder::genos().memory({blankName("Only")}).memory().build();
    struct Case {
        int source;
        bool force;
        bool fnrMode;
        const char* name;
    };
    // "CallPages" needs both force off and the mode on; either one alone gives "NewRegist". Source
    // 9 does not exist in this bank of two memories, yet the insertion succeeds, with nothing to
    // copy but a name to write.
    const QList<Case> cases = {{1, true, true, "NewRegist"},
                               {1, false, true, "CallPages"},
                               {1, false, false, "NewRegist"},
                               {9, true, false, "NewRegist"}};
    for (const Case& c : cases) {
        const QString file = put(bank);
        const FixedMode mode(c.fnrMode);
        bool rebuild = false;
        EXPECT_TRUE(InsertBlankMemory(file, c.source, 2, c.force, &mode, rebuild));
        const QByteArray got = readFileBytes(file);
        EXPECT_EQ(got, BankBuilder::genos().memory({blankName("Only")}).memory({blankName(c.name)}).build());
        // Both names have 9 characters and an item has 6 bytes before its payload, which makes 15.
        EXPECT_EQ(got.size(), bank.size() + 15);
    }
}

TEST_F(BlankMemory, RefusesWhatItCannotPlace)
{
    const QByteArray used = BankBuilder::tyros().memory({blankName("A")}).memory({blankName("B")}).build();
    // memory() changes the builder in place, so the loop can ignore its result and the bank can be
    // measured with build() and then extended.
    BankBuilder nearly = BankBuilder::tyros().memory({blankName("A")});
    for (int m = 0; m < 6; ++m)
        nearly.memory({bankItem(200, QByteArray(65000, 'x'))});
    const qsizetype size = nearly.build().size();
    // The 18 bytes are the overhead of what is added here: 6 for the item and 6 for each of the
    // two blocks. Another 10 stay free, too few for the 15 bytes of a blank name.
    nearly.memory({bankItem(200, QByteArray(int(bank::kMaxBankSize - size - 18 - 10), 'x'))}).memory();
    const QByteArray full = nearly.build();
    ASSERT_EQ(full.size(), bank::kMaxBankSize - 10);

    // Each refusal says its own reason: a memory the bank lacks names how
    // many it holds, and none says that a sound bank cannot be read.
    struct Case {
        QByteArray bank;
        int target;
        const char* key;
        QString held;
    };
    // The bank "full" has nine memories: "A", six large ones, the filler and an empty one. Target
    // 9 is empty but lacks room. Target 8 is in use and lacks room as well, and being in use is
    // the reason reported. In the last row the target is empty, but the missing end marker rules
    // the bank out.
    const QList<Case> cases = {{used, 2, "7809", {}},
                               {used, 5, "7808", QStringLiteral("2")},
                               {full, 9, "2492", {}},
                               {full, 8, "7809", {}},
                               {BankBuilder::tyros().memory({blankName("A")}).memory().withoutEnd().build(), 2, "2493", {}}};
    for (const Case& c : cases) {
        const QString file = put(c.bank);
        bool rebuild = false;
        foundation::UserMessage why;
        EXPECT_FALSE(InsertBlankMemory(file, 1, c.target, true, nullptr, rebuild, &why)) << c.target;
        EXPECT_EQ(why.key, QLatin1String(c.key)) << c.target;
        EXPECT_EQ(why.p3, c.held) << c.target;
        EXPECT_FALSE(rebuild) << "nothing was written, so the song tables need no rebuild";
        EXPECT_EQ(readFileBytes(file), c.bank) << c.target;
    }
    bool rebuild = false;
    foundation::UserMessage why;
    EXPECT_FALSE(InsertBlankMemory(m_dir.filePath(QStringLiteral("none.rgt")), 1, 2, true, nullptr, rebuild, &why));
    EXPECT_EQ(why.key, QStringLiteral("7800"));
}

TEST_F(BlankMemory, CanInsertMemory)
{
    // Memories 1 and 2 are filled and 3 to 10 empty, whatever the model, so differing answers for
    // the same target come from the model byte.
    auto bankOf = [](quint8 model) {
        BankBuilder b(0, model);
        b.memory({blankName("One")}).memory({blankName("Two")});
        for (int m = 3; m <= 10; ++m)
            b.memory();
        return b.build();
    };
    struct Case {
        quint8 model;
        int source, target;
        bool expected;
    };
    // The source must be filled and the target empty: 1 to 3 passes, 1 to 2 and 3 to 4 do not.
    // Memory 9 is there and empty in both banks, yet model 217 refuses it and model 66 accepts it.
    // Source 0 and target 11 lie outside the ten memories.
    const QList<Case> cases = {
        {217, 1, 3, true},  {217, 1, 1, false}, {217, 1, 2, false}, {217, 3, 4, false},
        {217, 1, 9, false}, {217, 0, 3, false}, {66, 1, 9, true},   {185, 2, 10, true},
        {66, 1, 11, false},
    };
    for (const Case& c : cases) {
        const QString file = put(bankOf(c.model));
        EXPECT_EQ(CanInsertMemory(file, c.source, c.target), c.expected)
            << int(c.model) << " " << c.source << "->" << c.target;
    }
    // A file that does not exist gives a plain false.
    EXPECT_FALSE(CanInsertMemory(m_dir.filePath(QStringLiteral("none.rgt")), 1, 3));
}

} // namespace
} // namespace brenkolt::batch
