// The default bank's bytes, built from banks made in code.

#include "bank/default_bank.h"
#include "tests/bank/bank_test_files.h"

#include <QDir>
#include <QFileInfo>

namespace brenkolt::bank {
namespace {

using test::bankItem;
using test::bankLengthErrors;
using test::bankNameItem;
using test::bankTextItem;
using test::BankBuilder;
using test::readFileBytes;

const QByteArray kVoice = bankItem(11, QByteArray::fromHex("7f0000000000640000"));
const QByteArray kDefaultStyle = bankItem(7, QByteArray::fromHex("003c7f000000363701090100000000"));
const QByteArray kEffect30 = bankItem(30, QByteArray::fromHex("007f0000000000000000000002"));
const QByteArray kEffect60 = bankItem(60, QByteArray::fromHex("7f000102"));
const QByteArray kEffect90 = bankItem(90, QByteArray::fromHex("01020304"));
// These bytes are given to the source and to the expected bank alike, so the test fails if the
// sequence is lost or altered on the way.
const QByteArray kSequence = QByteArray::fromHex("0207ff") + QByteArray(32, char(0xFF)) + char(1);

// A used memory with items of both sorts. Of these eight, the song and text links 5 and 57, the
// style 7 and the voice 11 must disappear, while the effects 30, 60 and 90 stay.
QList<QByteArray> fullMemory(const QByteArray& name)
{
    return {bankNameItem(name), bankTextItem(5, "D:/MIDI/a.mid"), kDefaultStyle, kVoice, kEffect30, kEffect60,
            bankTextItem(57, "D:/TXT/a.txt"), kEffect90};
}

// What is left of `fullMemory` in the default bank, in the same order. The name is always
// "NewRegist", whatever the source memory was called.
QByteArray keptMemory()
{
    QByteArray m;
    for (const QByteArray& i : {bankNameItem("NewRegist"), kEffect30, kEffect60, kEffect90})
        m += i;
    return m;
}

class DefaultBank : public test::BankFiles {
protected:
    QString programDir() const { return m_home.path(); }
    // Asks the code under test for the path, so the tests follow a change of folder. Only the
    // first test pins down how the path ends.
    QString target() const { return defaultBankPath(programDir()); }
    // A second temporary folder, apart from the one with the source banks, so that a file found
    // here can only have been written by the build.
    QTemporaryDir m_home;
};

TEST_F(DefaultBank, LastMemoryOfEightMovesToMemoryOneFollowedByEmptyMemories)
{
    BankBuilder source = BankBuilder::tyros().withSequence(kSequence);
    // Seven unused memories come first, so the search has to go on to the very last one.
    for (int i = 1; i <= 7; ++i)
        source.memory();
    source.memory(fullMemory("Last"));
    // The folder is not there yet. The build has to create it with its subfolder, or writing the
    // file would fail.
    EXPECT_FALSE(QFileInfo::exists(QDir(programDir()).filePath(QStringLiteral("WorkSt"))));

    EXPECT_TRUE(BuildDefaultBank(put(source.build()), 8, programDir()).isEmpty());

    // The header and the sequence come from the source, the used memory is now the first, and
    // seven empty ones fill the bank up to the 8 asked for.
    BankBuilder expected = BankBuilder::tyros().withSequence(kSequence).memory(keptMemory());
    for (int i = 2; i <= 8; ++i)
        expected.memory();
    const QByteArray got = readFileBytes(target());
    EXPECT_EQ(got, expected.build());
    // Checks the length fields on their own as well, which gives a readable reason if a block and
    // its length do not agree.
    EXPECT_EQ(bankLengthErrors(got), QString());
    EXPECT_TRUE(target().endsWith(QStringLiteral("WorkSt/DefaultBank/Default.S917.rgt")));
}

TEST_F(DefaultBank, GenosBankKeepsItsFirstUsedMemoryClearsTheTagsAndGetsTenMemories)
{
    // The first memory is empty and two used ones follow. "Second" has to win, and "Third" must
    // not show up in the result, not even as a later memory.
    const QByteArray source = BankBuilder::genos()
                                  .withTagBlock(QByteArray::fromHex("00050007"))
                                  .memory()
                                  .memory(fullMemory("Second"))
                                  .memory(fullMemory("Third"))
                                  .build();
    EXPECT_TRUE(BuildDefaultBank(put(source), 10, programDir()).isEmpty());

    // No tag bytes are given here, unlike in the source: tags that spoke of the old memories may
    // not survive. The count grows from 3 memories to the 10 asked for.
    BankBuilder expected = BankBuilder::genos().memory(keptMemory());
    for (int i = 2; i <= 10; ++i)
        expected.memory();
    EXPECT_EQ(readFileBytes(target()), expected.build());
}

TEST_F(DefaultBank, FirstMemoryUsedReplacesAnOldDefaultBank)
{
    const QByteArray source = BankBuilder::tyros().memory(fullMemory("First")).memory(fullMemory("Two")).build();
    // The folder has to be made first, as the old file is written before the build had any chance
    // to create it.
    QDir().mkpath(QFileInfo(target()).absolutePath());
    test::writeFileBytes(target(), "old default bank");

    EXPECT_TRUE(BuildDefaultBank(put(source), 3, programDir()).isEmpty());
    // The second used memory is dropped. Asking for 3 gives the kept one and two empty ones,
    // although the source had 2.
    EXPECT_EQ(readFileBytes(target()), BankBuilder::tyros().memory(keptMemory()).memory().memory().build());
}

TEST_F(DefaultBank, NoUsedMemoryOrNoSourceWritesNothing)
{
    const QString empty = put(BankBuilder::tyros().memory().memory().build());
    const foundation::UserMessage message = BuildDefaultBank(empty, 8, programDir());
    EXPECT_EQ(message.key, QStringLiteral("2233"));
    EXPECT_EQ(message.p1, empty);
    EXPECT_EQ(message.kind, foundation::UserMessage::Kind::Alert);

    // A missing source gives no message, just like a success. An empty message therefore does not
    // prove that a bank was written, and the caller has to look for the file if that matters.
    EXPECT_TRUE(BuildDefaultBank(path(QStringLiteral("MISSING.RGT")), 8, programDir()).isEmpty());
    // Stands at the end so that it covers both calls above.
    EXPECT_FALSE(QFileInfo::exists(target()));
}

} // namespace
} // namespace brenkolt::bank
