// Memory names and tags of a bank; the tag list's numbers.

#include "bank/bank_names_tags.h"
#include "bank/old_tag_file_source.h"
#include "tests/bank/bank_test_files.h"

namespace brenkolt::bank {
namespace {

using test::bankItem;
using test::bankNameItem;
using test::BankBuilder;

// Stands in for the lookup of a bank's separate tag file. It returns the path a test put into file
// and notes each bank it was asked about, so a test can prove that the lookup happened, or that it
// did not.
class FakeOldTags : public OldTagFileSource {
public:
    QString file;
    // Mutable because the overridden lookup is const and still has to record its argument.
    mutable QStringList asked;
    QString GetOldTagFileName(const QString& BankFile) const override
    {
        asked << BankFile;
        return file;
    }
};

class NamesAndTags : public test::BankFiles {
protected:
    // The context carries pointers to the fixture's own list and fake, so a read appends new tags
    // to m_tagList directly. The list also keeps its tags between several reads in one test, which
    // shifts the numbers of tags added later.
    NamesAndTagsContext context()
    {
        return {QStringLiteral("Genos 1"), &m_tagList, &m_oldTags};
    }
    QStringList m_tagList;
    FakeOldTags m_oldTags;
};

TEST_F(NamesAndTags, ListsNamesWithMemoryNumbersAndReadsTheTagBlock)
{
    // The length 19 is given by hand because the text holds a zero byte: 11 characters, the zero,
    // then 7 more. Without it QByteArray would stop at the zero, and the test could not show that
    // the reader ignores what follows.
    const QString file = put(BankBuilder::genos()
                                 .withTagBlock(QByteArray("Rock Ballad\0Ignored", 19))
                                 .memory({bankNameItem("Intro"), bankItem(7, "abc")})
                                 .memory()
                                 .memory({bankNameItem("New Regist")})
                                 .memory({bankNameItem("   ")})
                                 .memory({bankNameItem(""), bankItem(7, "abc")})
                                 .build());
    // Seeding the list separates the two outcomes for a tag: Ballad is found at index 1, while
    // Rock is missing and gets appended at index 2.
    m_tagList = {QStringLiteral("Pop"), QStringLiteral("Ballad")};
    const BankNamesAndTags r = ReadBankNamesAndTags(file, true, false, context());
    // Numbers follow the memory's place in the bank, so the empty memory 2 leaves a gap instead of
    // moving the others up. Spaces inside a name are dropped, and a blank or empty name is listed
    // as NoName.
    EXPECT_EQ(r.memoryNameLines(), QStringList({QStringLiteral("1 Intro"), QStringLiteral("3 NewRegist"),
                                              QStringLiteral("4 NoName"), QStringLiteral("5 NoName")}));
    // Tag texts are indexes into the tag list, in the order of the tag block: Rock gives 2, Ballad
    // gives 1. Slots without a tag hold one space, not an empty text.
    EXPECT_EQ(r.TagText[0], QStringLiteral("2"));
    EXPECT_EQ(r.TagText[1], QStringLiteral("1"));
    EXPECT_EQ(r.TagText[2], QStringLiteral(" "));
    EXPECT_EQ(r.TagText[4], QStringLiteral(" "));
    EXPECT_EQ(m_tagList, QStringList({QStringLiteral("Pop"), QStringLiteral("Ballad"), QStringLiteral("Rock")}));
    EXPECT_EQ(r.BankIsNewFormat, std::optional<bool>(true));
    EXPECT_TRUE(r.message.isEmpty());
    // A new-format bank brings its own tag block, so the separate tag file must not even be looked
    // up.
    EXPECT_TRUE(m_oldTags.asked.isEmpty());
    // Memory 2 holds no bytes at all and therefore does not count as unread.
    EXPECT_TRUE(r.unreadMemories.isEmpty());
}

// A memory that holds bytes but yields no name is reported by number, so
// that nobody drops it without a word.
TEST_F(NamesAndTags, MemoriesWithoutAReadableNameAreListedAsUnread)
{
    // Only the name item of memory 1 gets damaged. Memory 2 must still be found under its own
    // number, so one bad item may not end the walk through the bank.
    QByteArray lying = BankBuilder::genos()
                           .withTagBlock("Rock")
                           .memory({bankNameItem("First"), bankItem(7, "abc")})
                           .memory({bankNameItem("Second")})
                           .build();
    // The position is taken while the item is still intact; after the two writes below, the same
    // search would find nothing.
    const qsizetype first = lying.indexOf(bankNameItem("First"));
    lying[first + 4] = char(0xFF);
    lying[first + 5] = char(0xFF);
    QByteArray flipped = BankBuilder::genos().withTagBlock("Rock").memory({bankNameItem("Only")}).build();
    // Changing the first byte of the item spoils its marker, so the memory has content but no
    // recognisable name.
    flipped[flipped.indexOf(bankNameItem("Only"))] = 'g';
    // Memory 1 has an item but no name, memory 2 is empty. Only the first belongs in the unread
    // list.
    const QByteArray unnamed = BankBuilder::tyros().memory({bankItem(7, "abc")}).memory().build();
    struct Case {
        QByteArray bank;
        QStringList names;
        QList<int> unread;
    };
    const Case cases[] = {
        {lying, {QStringLiteral("2 Second")}, {1}},
        {flipped, {}, {1}},
        {unnamed, {}, {1}},
    };
    for (const Case& c : cases) {
        const BankNamesAndTags r = ReadBankNamesAndTags(put(c.bank), true, false, context());
        EXPECT_EQ(r.memoryNameLines(), c.names);
        EXPECT_EQ(r.unreadMemories, c.unread);
    }
}

TEST_F(NamesAndTags, AtMostFiveTagsAreTaken)
{
    // Seven tags are offered for five slots. The fifth, e, gets index 4, and the size check below
    // shows that f and g are not added to the shared list either.
    const QString file = put(BankBuilder::genos().withTagBlock("a b c d e f g").memory().build());
    const BankNamesAndTags r = ReadBankNamesAndTags(file, true, false, context());
    EXPECT_EQ(r.TagText[4], QStringLiteral("4"));
    EXPECT_EQ(m_tagList.size(), 5);
}

TEST_F(NamesAndTags, OldFormatBanksTakeTheirTagsFromTheTagFile)
{
    const QString file = put(BankBuilder::tyros().memory({bankNameItem("One")}).memory({bankNameItem("Two")}).build());
    m_oldTags.file = path(QStringLiteral("One.txt"));
    // The tag file holds one tag per line. With an empty tag list, Jazz becomes 0 and Swing
    // becomes 1.
    test::writeFileBytes(m_oldTags.file, "Jazz\nSwing\n");
    const BankNamesAndTags r = ReadBankNamesAndTags(file, true, false, context());
    EXPECT_EQ(r.memoryNameLines(), QStringList({QStringLiteral("1 One"), QStringLiteral("2 Two")}));
    EXPECT_EQ(r.TagText[0], QStringLiteral("0"));
    EXPECT_EQ(r.TagText[1], QStringLiteral("1"));
    EXPECT_EQ(r.TagText[2], QStringLiteral(" "));
    EXPECT_EQ(r.BankIsNewFormat, std::optional<bool>(false));
    // Comparing the whole list proves that there was exactly one lookup, made with the bank's full
    // path.
    EXPECT_EQ(m_oldTags.asked, QStringList{file});
}

TEST_F(NamesAndTags, UnreadableBankReportsButStillReadsTheTagFile)
{
    m_oldTags.file = path(QStringLiteral("t.txt"));
    test::writeFileBytes(m_oldTags.file, "Jazz\n");
    // The file none.rgt is never written. The failed read must set the message and leave the names
    // empty, yet still go on to the tags, because those come from another file.
    const BankNamesAndTags r = ReadBankNamesAndTags(path("none.rgt"), true, false, context());
    EXPECT_EQ(r.message.key, QStringLiteral("2289"));
    EXPECT_TRUE(r.memoryNames.isEmpty());
    EXPECT_EQ(r.TagText[0], QStringLiteral("0"));
}

TEST_F(NamesAndTags, UnknownSetupModelListsNothing)
{
    const QString file = put(BankBuilder::genos().withTagBlock("Rock").memory({bankNameItem("A")}).build());
    // The copy changes only the model name. Its list pointer still leads to m_tagList, so the last
    // check below really shows that Rock was not added.
    NamesAndTagsContext c = context();
    c.workstationModelName = QStringLiteral("unknown!");
    const BankNamesAndTags r = ReadBankNamesAndTags(file, true, false, c);
    EXPECT_TRUE(r.memoryNames.isEmpty());
    // No value means the format was never determined, which differs from false, the answer for an
    // old-format bank.
    EXPECT_FALSE(r.BankIsNewFormat.has_value());
    EXPECT_TRUE(m_tagList.isEmpty());
}

TEST_F(NamesAndTags, DamagedInputNeverReadsPastTheBank)
{
    const QByteArray good = BankBuilder::genos().withTagBlock("Rock").memory({bankNameItem("Intro")}).build();
    QByteArray hugeName = BankBuilder::tyros().memory({bankNameItem("x")}).build();
    const qint64 name = hugeName.indexOf("GPm");
    hugeName[qsizetype(name + 4)] = char(0xFF);
    hugeName[qsizetype(name + 5)] = char(0xFF);
    // Inputs run from no bytes through cuts at 8 and 75 bytes and a lost tail to plain filler.
    // What matters first is that the calls return; the names may well be empty, and then the
    // length check has nothing to look at.
    for (const QByteArray& bytes : {QByteArray(), good.left(8), good.left(75), good.left(good.size() - 8),
                                    hugeName, QByteArray(1000, 'B')}) {
        const QString file = put(bytes);
        const BankNamesAndTags r = ReadBankNamesAndTags(file, true, true, context());
        // Whatever a damaged item claims, a listed name may not exceed 100 characters.
        for (const MemoryNameEntry& e : r.memoryNames)
            EXPECT_LE(e.name.size(), 100);
    }
}

TEST(TagList, AddTagToList)
{
    QStringList list = {QStringLiteral("Rock"), QStringLiteral("Pop")};
    // The tag is trimmed before the search, so it matches the entry at index 1. The comparison is
    // case-sensitive, which is why pop in the next call is appended as a third entry.
    EXPECT_EQ(AddTagToList(list, QStringLiteral("  Pop "), false), 1);
    EXPECT_EQ(AddTagToList(list, QStringLiteral("pop"), false), 2);
    EXPECT_EQ(list.size(), 3);

    QStringList numbered;
    // With the last argument true, just the first word is stored, followed by spaces and its
    // number: 4 letters, 59 spaces and one digit. The later call with Jazz must recognise that
    // padded entry and not add a second one.
    EXPECT_EQ(AddTagToList(numbered, QStringLiteral("Jazz Swing"), true), 0);
    EXPECT_EQ(numbered.first(), QStringLiteral("Jazz") + QString(59, QLatin1Char(' ')) + QStringLiteral("0"));
    EXPECT_EQ(AddTagToList(numbered, QStringLiteral("Jazz"), true), 0);
    EXPECT_EQ(numbered.size(), 1);

    QStringList full;
    for (int i = 0; i < 1000; ++i)
        full << QString::number(i);
    // A list of 1000 entries is full: the result is -1 and the list stays as it was.
    EXPECT_EQ(AddTagToList(full, QStringLiteral("New"), false), -1);
    EXPECT_EQ(full.size(), 1000);
}

TEST(TagList, GetTagNumber)
{
    // Entries pair a name with a number, and the search ignores case. A name without a number
    // gives 10000. Absent names give -1, and so do 20000, which is out of range, and x1, which is
    // no number.
    const QStringList list = {QStringLiteral("ROCK") + QString(59, QLatin1Char(' ')) + QStringLiteral("12"),
                              QStringLiteral("POP"), QStringLiteral("BIG 20000"), QStringLiteral("ODD x1")};
    EXPECT_EQ(GetTagNumber(list, QStringLiteral("rock")), 12);
    EXPECT_EQ(GetTagNumber(list, QStringLiteral("Pop")), 10000);
    EXPECT_EQ(GetTagNumber(list, QStringLiteral("Jazz")), -1);
    EXPECT_EQ(GetTagNumber(list, QStringLiteral("big")), -1);
    EXPECT_EQ(GetTagNumber(list, QStringLiteral("odd")), -1);
}

} // namespace
} // namespace brenkolt::bank
