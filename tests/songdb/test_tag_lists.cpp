// Tag lists and their files, the tagSlots, and tags read from and written to
// banks of both formats.

#include "songdb/tag_lists.h"

#include "bank/old_tag_file_source.h"
#include "tests/songdb/songdb_fixture.h"
#include "tests/support/bank_builder.h"
#include "tests/support/file_size_limit.h"

#include <QFileInfo>

namespace brenkolt::songdb::test {
namespace {

using brenkolt::test::BankBuilder;
using brenkolt::test::bankNameItem;
using brenkolt::test::readFileBytes;
// Writes a file, making its folder first.
void writeTagFileInFolder(const QString& file, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    brenkolt::test::writeFileBytes(file, bytes);
}

class FolderOldTags final : public bank::OldTagFileSource {
public:
    explicit FolderOldTags(QString folder) : m_folder(std::move(folder)) {}
    QString GetOldTagFileName(const QString& BankFile) const override
    {
        return m_folder + QLatin1Char('/') + QFileInfo(BankFile).completeBaseName() + QStringLiteral(".txt");
    }

private:
    QString m_folder;
};

class TagListsTest : public SongDbTest {
protected:
    void SetUp() override
    {
        SongDbTest::SetUp();
        lists = std::make_unique<TagLists>(path("Db"), path("Prog"));
        QDir().mkpath(path("Db"));
    }
    void writeTagFile(const QByteArray& bytes) { writeTagFileInFolder(path("Db/Tag.txt"), bytes); }
    QByteArray tagFile() { return readFileBytes(path("Db/Tag.txt")); }
    QStringList texts(const QStringList& entries)
    {
        QStringList out;
        for (const QString& e : entries)
            out << TagEntryText(e) + QLatin1Char('=') + QString::number(TagEntryNumber(e));
        return out;
    }
    std::unique_ptr<TagLists> lists;
};

TEST_F(TagListsTest, LinesAreNumbersAndSurviveASaveAndAMove)
{
    writeTagFile("Rock\r\n\r\nBallad\r\n  Party \r\n");
    EXPECT_TRUE(lists->LoadTagList().isEmpty());
    EXPECT_EQ(texts(lists->tags), QStringList({"Ballad=2", "Party=3", "Rock=0"}));
    EXPECT_EQ(lists->tags.first().size(), 62);
    EXPECT_EQ(lists->tags.first().mid(61), QStringLiteral("2"));

    lists->SaveTagList();
    EXPECT_EQ(tagFile(), QByteArray("Rock\r\n\r\nBallad\r\nParty\r\n"));

    // A moved tag takes the next free number, also past the empty line's, and
    // keeps it through a save and a reload.
    lists->newTags = {QStringLiteral("Swing")};
    const int index = lists->moveNewTag(0);
    ASSERT_GE(index, 0);
    EXPECT_EQ(TagEntryText(lists->tags.at(index)), QStringLiteral("Swing"));
    EXPECT_EQ(TagEntryNumber(lists->tags.at(index)), 4);
    EXPECT_TRUE(lists->newTags.isEmpty());
    EXPECT_EQ(tagFile(), QByteArray("Rock\r\n\r\nBallad\r\nParty\r\nSwing\r\n"));
    lists->LoadTagList();
    EXPECT_EQ(texts(lists->tags), QStringList({"Ballad=2", "Party=3", "Rock=0", "Swing=4"}));
}

TEST_F(TagListsTest, AListCollectedByCreateDatabaseIsWrittenInItsOrder)
{
    lists->tags = {QStringLiteral("Zydeco"), QStringLiteral("Alpine"), QStringLiteral("Metal")};
    lists->SaveTagList();
    EXPECT_EQ(tagFile(), QByteArray("Zydeco\r\nAlpine\r\nMetal\r\n"));
    // An empty list leaves the file.
    lists->tags.clear();
    lists->SaveTagList();
    EXPECT_EQ(tagFile(), QByteArray("Zydeco\r\nAlpine\r\nMetal\r\n"));
}

TEST_F(TagListsTest, AnUnsetDbFolderReadsAndWritesNoList)
{
    writeTagFile("Rock\r\n");
    lists->setFolders(QStringLiteral(">>"), path("Prog"));
    lists->LoadTagList();
    EXPECT_TRUE(lists->tags.isEmpty());
    lists->tags = {tagEntry(QStringLiteral("Jazz"), 0)};
    lists->SaveTagList();
    EXPECT_EQ(tagFile(), QByteArray("Rock\r\n"));
}

TEST_F(TagListsTest, NewTagsLoadSaveAndLeaveWhenTheDatabaseKnowsThem)
{
    writeTagFileInFolder(path("Prog/WorkSt/Tag/NewTag.txt"), "Rock \r\n\r\nswing\r\nAlpha\r\n");
    writeTagFile("Rock\r\n");
    lists->LoadNewTagList();
    EXPECT_EQ(lists->newTags, QStringList({"Alpha", "Rock", "swing"}));
    lists->LoadTagList();
    EXPECT_EQ(lists->newTags, QStringList({"Alpha", "swing"}));

    EXPECT_TRUE(lists->SaveNewTagList().isEmpty());
    EXPECT_EQ(readFileBytes(path("Prog/WorkSt/Tag/NewTag.txt")), QByteArray("Rock \r\nAlpha\r\nswing\r\n"));
}

TEST_F(TagListsTest, AddingNewTagsAndTheirLimits)
{
    writeTagFile("Rock\r\n");
    lists->LoadTagList();

    TagLists::AddOutcome added = lists->addNewTag(QStringLiteral("  my  new tag "));
    EXPECT_TRUE(added.added);
    EXPECT_EQ(lists->newTags, QStringList{"my_new_tag"});
    EXPECT_TRUE(readFileBytes(path("Prog/WorkSt/Tag/NewTag.txt")).endsWith("my_new_tag\r\n"));

    for (const char* taken : {"ROCK", "My_New_Tag"}) {
        added = lists->addNewTag(QString::fromLatin1(taken));
        EXPECT_FALSE(added.added);
        EXPECT_EQ(added.message.key, QStringLiteral("2384"));
    }
    EXPECT_FALSE(lists->addNewTag(QStringLiteral("   ")).added);

    lists->newTags.clear();
    for (int i = 0; i < 999; ++i)
        lists->newTags << QStringLiteral("t%1").arg(i);
    EXPECT_FALSE(lists->addNewTag(QStringLiteral("more")).added);

    for (int i = 999; i < 10005; ++i)
        lists->newTags << QStringLiteral("t%1").arg(i);
    EXPECT_EQ(lists->LimitNewTagList().key, QStringLiteral("2291"));
    EXPECT_EQ(lists->newTags.size(), kMaxTagListEntries);
    lists->newTags << QStringLiteral("x");
    EXPECT_EQ(lists->SaveNewTagList().key, QStringLiteral("2362"));
    EXPECT_EQ(lists->newTags.size(), kMaxTagListEntries);
}

TEST_F(TagListsTest, AnOverlongTagListIsCutWithItsAlert)
{
    QByteArray bytes;
    for (int i = 0; i < 10002; ++i)
        bytes += "t" + QByteArray::number(i) + "\r\n";
    writeTagFile(bytes);
    EXPECT_EQ(lists->LoadTagList().key, QStringLiteral("2361"));
    EXPECT_EQ(lists->tags.size(), kMaxTagListEntries);
}

TEST_F(TagListsTest, EveryTagKeepsItsTextAndNumberThroughASaveAndALoad)
{
    // Line n of the file is tag n; the texts are what users and old files put there.
    const QList<QByteArray> lines = {
        "Rock",
        "Slow Rock",
        "",
        "Top 40",
        "Caf\xC3\xA9 Bossa",
        "\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9 \xE6\x97\xA5\xE6\x9C\xAC",
        "Tab\there and \x01 control",
        QByteArray(70, 'L') + " 7",
        "99",
        "Oldies 1",
    };
    QByteArray file;
    for (const QByteArray& line : lines)
        file += line + "\r\n";
    writeTagFile(file);
    lists->LoadTagList();
    const QStringList read = texts(lists->tags);
    EXPECT_EQ(read.size(), lines.size() - 1);
    for (int n = 0; n < lines.size(); ++n) {
        if (!lines[n].isEmpty()) {
            EXPECT_TRUE(read.contains(QString::fromUtf8(lines[n]) + QLatin1Char('=') + QString::number(n)))
                << lines[n].constData();
        }
    }

    EXPECT_TRUE(lists->SaveTagList().isEmpty());
    EXPECT_EQ(tagFile(), file);
    lists->LoadTagList();
    EXPECT_EQ(texts(lists->tags), read);

    // The slot a picked tag goes into gets its number, whatever its text.
    TagPanelSlots panel;
    panel.nextTagSlot = QLatin1Char('1');
    const qsizetype slow = read.indexOf(QStringLiteral("Slow Rock=1"));
    ASSERT_GE(slow, 0);
    EXPECT_EQ(panel.pick(lists->tags.at(slow)), 0);
    EXPECT_EQ(panel.tagSlots[0], 1);
    EXPECT_EQ(panel.texts[0], QStringLiteral("Slow Rock"));
}

TEST_F(TagListsTest, AnOldListInWindows1252KeepsItsLetters)
{
    writeTagFile("\xC4rger\r\nRock\r\n");
    lists->LoadTagList();
    QStringList expected{QString::fromUtf8("\xC3\x84rger=0"), QStringLiteral("Rock=1")};
    expected.sort();
    QStringList read = texts(lists->tags);
    read.sort();
    EXPECT_EQ(read, expected);
    EXPECT_TRUE(lists->SaveTagList().isEmpty());
    EXPECT_EQ(tagFile(), QByteArray("\xC3\x84rger\r\nRock\r\n"));
    lists->LoadTagList();
    read = texts(lists->tags);
    read.sort();
    EXPECT_EQ(read, expected);
}

TEST_F(TagListsTest, ATagListThatCannotBeWrittenIsReportedAndAMovedTagStaysNew)
{
    writeTagFile("Rock\r\nBallad\r\n");
    lists->LoadTagList();
    lists->newTags = {QStringLiteral("Swing")};
    foundation::UserMessage failure;
    {
        // A full disk.
        brenkolt::test::FileSizeLimit full(4);
        const foundation::UserMessage saved = lists->SaveTagList();
        EXPECT_EQ(saved.key, QStringLiteral("2476"));
        EXPECT_EQ(saved.p1, QDir::toNativeSeparators(path("Db/Tag.txt")));
        EXPECT_FALSE(saved.p2.isEmpty());
        EXPECT_EQ(lists->moveNewTag(0, &failure), -1);
    }
    EXPECT_EQ(failure.key, QStringLiteral("2476"));
    EXPECT_EQ(lists->newTags, QStringList{"Swing"});
    EXPECT_EQ(texts(lists->tags), QStringList({"Ballad=1", "Rock=0"}));
    EXPECT_EQ(tagFile(), QByteArray("Rock\r\nBallad\r\n"));
}

TEST(TagSlots, PickingFillsTheLowestEmptySlotOnce)
{
    TagPanelSlots panel;
    // Before any slot is chosen the first pick finds slot 1 free.
    EXPECT_EQ(panel.pick(tagEntry(QStringLiteral("Rock"), 0)), 0);
    EXPECT_EQ(panel.pick(tagEntry(QStringLiteral("Ballad"), 2)), 1);
    EXPECT_EQ(panel.pick(tagEntry(QStringLiteral("ROCK"), 7)), -1);
    EXPECT_EQ(panel.pick(tagEntry(QStringLiteral("Party"), 3)), 2);
    panel.clearSlot(1);
    EXPECT_EQ(panel.tagSlots[1], kNoTag);
    EXPECT_EQ(panel.pick(tagEntry(QStringLiteral("Swing"), 4)), 1);
    EXPECT_EQ(panel.pick(tagEntry(QStringLiteral("Jazz"), 5)), 3);
    EXPECT_EQ(panel.pick(tagEntry(QStringLiteral("Blues"), 6)), 4);
    EXPECT_EQ(tagField(panel.tagSlots), QByteArray(";0;4;3;5;6;"));
    // All full: the pick replaces the slot last filled or cleared.
    panel.clearSlot(2);
    panel.texts[2] = QStringLiteral("Party");
    EXPECT_EQ(panel.pick(tagEntry(QStringLiteral("Metal"), 8)), 2);
    EXPECT_EQ(panel.texts[2], QStringLiteral("Metal"));
    EXPECT_EQ(panel.tagSlots[2], 8);

    TagPanelSlots full;
    full.texts.fill(QStringLiteral("x"));
    EXPECT_EQ(full.pick(tagEntry(QStringLiteral("Rock"), 0)), -1);
}

TEST(TagSlots, TheRecordFieldAndTheFilterClauses)
{
    EXPECT_EQ(tagField({kNoTag, kNoTag, kTagSlotUnused, kTagSlotUnused, kTagSlotUnused}), QByteArray(";-1;-1;;;;"));
    EXPECT_EQ(tagField({kTagSlotUnused, kTagSlotUnused, kTagSlotUnused, kTagSlotUnused, kTagSlotUnused}),
              QByteArray(";;;;;;"));
    SongFilter filter;
    const QByteArray text = filter.applyTags({2, kNoTag, 17, kNoTag, kNoTag}, true);
    EXPECT_TRUE(text.endsWith(" and GEN1=\"*;2;*\" and GEN1=\"*;17;*\"")) << text.toStdString();
}

TEST(TagBytes, ACutNeverSplitsACharacter)
{
    const QByteArray e = "\xC3\xA9"; // é
    EXPECT_EQ(cutTagBytes(QByteArray(49, 'a') + e), QByteArray(49, 'a'));
    EXPECT_EQ(cutTagBytes(QByteArray(48, 'a') + e + "b"), QByteArray(48, 'a') + e);
    EXPECT_EQ(cutTagBytes(QByteArray(60, 'a')), QByteArray(50, 'a'));
    EXPECT_EQ(cutTagBytes(QByteArray(47, 'a') + "\xE2\x82\xAC" "x"), QByteArray(47, 'a') + "\xE2\x82\xAC");
    EXPECT_EQ(cutTagBytes(QByteArray(48, 'a') + "\xE2\x82\xAC"), QByteArray(48, 'a'));
}

class BankTagsTest : public TagListsTest {
protected:
    QString bankPath(const char* name) { return path(QStringLiteral("Bank/Pop/") + QLatin1String(name)); }
    QByteArray genos(const QByteArray& words, bool tagBlock = true)
    {
        BankBuilder b = BankBuilder::genos();
        if (!tagBlock)
            b = BankBuilder(0, 66);
        else
            b.withTagBlock(words);
        for (int m = 1; m <= 10; ++m)
            b.memory(bankNameItem("M" + QByteArray::number(m)));
        return b.build();
    }
    QByteArray payload(const QString& file)
    {
        const QByteArray bank = readFileBytes(file);
        const qsizetype block = bank.indexOf(QByteArray("BHd\x02", 4));
        return block < 0 ? QByteArray() : bank.mid(block + 6, 512);
    }
    FolderOldTags oldTags{path("OldTag/Pop")};
    const std::array<QString, 5> noTags{};
};

TEST_F(BankTagsTest, ANewFormatBankKeepsItsTagsInItsBlock)
{
    writeTagFile("Rock\r\n\r\nParty\r\n");
    lists->LoadTagList();
    const QString file = bankPath("Song.S917.RGT");
    writeTagFileInFolder(file, genos({}));

    const BankTagsWritten written =
        WriteBankTags(file, {QStringLiteral("Rock"), {}, {}, QStringLiteral("Par ty"), {}}, {0, kNoTag, kNoTag, 2, kNoTag}, oldTags);
    EXPECT_EQ(written.kind, BankTagsWritten::Kind::BankWritten);
    EXPECT_EQ(written.message.key, QStringLiteral("2448"));
    EXPECT_EQ(payload(file), QByteArray("Rock Party") + QByteArray(502, '\0'));
    EXPECT_EQ(readFileBytes(file).size(), genos({}).size());

    const BankTagsRead read = ReadBankTags(file, lists->tags, oldTags);
    EXPECT_EQ(read.caption, QStringLiteral("Tag for: Song.S917.RGT"));
    EXPECT_EQ(read.texts[0], QStringLiteral("Rock"));
    EXPECT_EQ(read.texts[1], QStringLiteral("Party"));
    EXPECT_EQ(read.tagSlots, (TagSlots{0, 2, kTagSlotUnused, kTagSlotUnused, kTagSlotUnused}));

    // Both tagSlots cleared: the payload is zeroed and the bank written.
    const BankTagsWritten cleared = WriteBankTags(file, noTags, {kNoTag, kNoTag, kNoTag, kNoTag, kNoTag}, oldTags);
    EXPECT_EQ(cleared.kind, BankTagsWritten::Kind::BankWritten);
    EXPECT_EQ(payload(file), QByteArray(512, '\0'));
    // Nothing left to change: nothing written.
    EXPECT_EQ(WriteBankTags(file, noTags, {kNoTag, kNoTag, kNoTag, kNoTag, kNoTag}, oldTags).kind,
              BankTagsWritten::Kind::Nothing);
}

TEST_F(BankTagsTest, ALongTagComesBackCutAndUnknownTagsAsMinusOne)
{
    const QString file = bankPath("Long.S917.RGT");
    writeTagFileInFolder(file, genos(QByteArray(60, 'x') + " New"));
    const BankTagsRead read = ReadBankTags(file, lists->tags, oldTags);
    EXPECT_EQ(read.texts[0], QString(50, QLatin1Char('x')));
    EXPECT_EQ(read.texts[1], QStringLiteral("New"));
    EXPECT_EQ(read.tagSlots[0], kNoTag);
    EXPECT_EQ(read.tagSlots[2], kTagSlotUnused);
}

TEST_F(BankTagsTest, ABankWithoutATagBlockIsLeftAloneAndTheUserTold)
{
    // Tag-block bytes inside a memory's item are not a block.
    BankBuilder b(0, 66);
    b.memory(bankNameItem(QByteArray("BHd\x02", 4) + QByteArray(20, 'q')));
    const QByteArray bytes = b.build();
    const QString file = bankPath("NoBlock.S917.RGT");
    writeTagFileInFolder(file, bytes);
    const BankTagsWritten written = WriteBankTags(file, {QStringLiteral("Rock"), {}, {}, {}, {}}, {0, kNoTag, kNoTag, kNoTag, kNoTag}, oldTags);
    EXPECT_EQ(written.kind, BankTagsWritten::Kind::Failed);
    EXPECT_EQ(written.message.key, QStringLiteral("2499"));
    EXPECT_EQ(written.message.p1, QDir::toNativeSeparators(file));
    EXPECT_FALSE(written.recordToWrite());
    EXPECT_EQ(readFileBytes(file), bytes);
    EXPECT_EQ(ReadBankTags(file, lists->tags, oldTags).texts[0], QString());
}

TEST_F(BankTagsTest, AnOldFormatBankKeepsItsTagsInItsTagFile)
{
    writeTagFile("Rock\r\nParty\r\n");
    lists->LoadTagList();
    const QString file = bankPath("Old.S917.RGT");
    const QByteArray bytes = BankBuilder::tyros().memory(bankNameItem("A")).build();
    writeTagFileInFolder(file, bytes);
    const QString tagFile = path("OldTag/Pop/Old.S917.txt");

    BankTagsWritten written = WriteBankTags(file, {QStringLiteral("Party"), {}, QStringLiteral("Rock"), {}, {}},
                                            {1, kNoTag, 0, kNoTag, kNoTag}, oldTags);
    EXPECT_EQ(written.kind, BankTagsWritten::Kind::TagFileWritten);
    EXPECT_TRUE(written.recordToWrite());
    EXPECT_EQ(readFileBytes(tagFile), QByteArray("Party\r\nRock\r\n"));
    EXPECT_EQ(readFileBytes(file), bytes);

    const BankTagsRead read = ReadBankTags(file, lists->tags, oldTags);
    EXPECT_EQ(read.texts[0], QStringLiteral("Party"));
    EXPECT_EQ(read.texts[1], QStringLiteral("Rock"));
    EXPECT_EQ(read.tagSlots, (TagSlots{1, 0, kTagSlotUnused, kTagSlotUnused, kTagSlotUnused}));

    written = WriteBankTags(file, noTags, {kTagSlotUnused, kTagSlotUnused, kTagSlotUnused, kTagSlotUnused, kTagSlotUnused}, oldTags);
    EXPECT_EQ(written.kind, BankTagsWritten::Kind::TagFileDeleted);
    EXPECT_EQ(written.message.key, QStringLiteral("2449"));
    EXPECT_FALSE(QFileInfo::exists(tagFile));
}

TEST_F(BankTagsTest, AnUnreadableBankReadsNoTagsAndWritesItsTagFile)
{
    const QString file = bankPath("Missing.S917.RGT");
    const BankTagsRead read = ReadBankTags(file, lists->tags, oldTags);
    EXPECT_FALSE(read.read);
    EXPECT_EQ(read.caption, QStringLiteral("Tag search"));
    EXPECT_EQ(read.tagSlots[0], kTagSlotUnused);
    const BankTagsWritten written = WriteBankTags(file, {QStringLiteral("Rock"), {}, {}, {}, {}}, {0, kNoTag, kNoTag, kNoTag, kNoTag}, oldTags);
    EXPECT_EQ(written.kind, BankTagsWritten::Kind::TagFileWritten);
    EXPECT_EQ(readFileBytes(path("OldTag/Pop/Missing.S917.txt")), QByteArray("Rock\r\n"));
}

TEST_F(BankTagsTest, TheRecordTakesTheSlots)
{
    open();
    regs().setRecNo(1);
    ASSERT_TRUE(WriteRecordTags(regs(), {3, kNoTag, kTagSlotUnused, kTagSlotUnused, kTagSlotUnused}));
    EXPECT_EQ(regs().recordValue(1, regs().fieldIndex("GEN1")).trimmed(), QByteArray(";3;-1;;;;"));
}

} // namespace
} // namespace brenkolt::songdb::test
