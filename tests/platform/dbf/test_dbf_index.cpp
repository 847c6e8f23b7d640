// Index tags order the playlist and Music Finder tables; the playlist walks
// renumber keys while they walk, so a moved record must keep the cursor.

#include "dbf_test_tables.h"
#include "platform/dbf/table.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace brenkolt::platform::dbf;
using namespace brenkolt::platform::dbf::test;

namespace {

// Keys are compared as bytes, so the zeros make their order the numeric one: "0009" comes before
// "0010", while "10" would come before "9". A number above 9999 is not shortened here and would
// exceed the four characters of the field.
QByteArray snr(int n)
{
    return QByteArray::number(n).rightJustified(4, '0');
}

// Five records stored out of order, so that physical, number and title order all differ. By SNR
// the record numbers run 2, 4, 1, 5, 3.
class IndexTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = m_dir.filePath("listen.dbf");
        buildTable(m_path, {FieldDef::character("SNR", 4), FieldDef::character("Title", 10)},
                   {{"0003", "Cherry"}, {"0001", "apple"}, {"0005", "Apple"}, {"0002", "Banana"}, {"0004", "Apple"}});
        m_table.setFilePath(m_path);
        ASSERT_TRUE(m_table.open());
        ASSERT_TRUE(m_table.addIndexTag("SNR", "SNR", IndexOption::Primary | IndexOption::Unique));
        // The second argument names the key field and is matched in any letter case; "title" finds
        // the field Title.
        ASSERT_TRUE(m_table.addIndexTag("TITLE", "title"));
    }

    QTemporaryDir m_dir;
    QString m_path;
    Table m_table;
};

} // namespace

TEST_F(IndexTest, TagsOrderByKeyBytesThenRecordNumber)
{
    EXPECT_EQ(walk(m_table), QList<int>({1, 2, 3, 4, 5})); // no tag selected yet
    m_table.setIndexName("snr");
    EXPECT_EQ(walk(m_table), QList<int>({2, 4, 1, 5, 3}));
    m_table.setIndexName("Title");
    // Capitals have lower byte values than small letters, so "apple" sorts behind "Cherry".
    EXPECT_EQ(walk(m_table), QList<int>({3, 5, 4, 1, 2})); // "Apple" twice by record number, "apple" after "C"
    m_table.setIndexName("mfdV13idx");
    EXPECT_EQ(walk(m_table), QList<int>({1, 2, 3, 4, 5}));
    // A name without a matching tag is still stored and reported, while the rows fall back to
    // physical order.
    EXPECT_EQ(m_table.indexName(), QString("mfdV13idx"));

    // Adding an existing name replaces it; a duplicate key of a unique tag is kept.
    ASSERT_TRUE(m_table.addIndexTag("snr", "SNR"));
    // Tag names ignore letter case, so "snr" took the place of "SNR" and the count stays at 2.
    EXPECT_EQ(m_table.indexTags().size(), 2);
    EXPECT_FALSE(m_table.addIndexTag("BAD", "Nope"));
    m_table.setIndexName("SNR");
    ASSERT_TRUE(m_table.append());
    m_table.setValue("SNR", "0002");
    ASSERT_TRUE(m_table.post());
    // Records 4 and 6 both have the key 0002, and the lower record number comes first.
    EXPECT_EQ(walk(m_table), QList<int>({2, 4, 6, 1, 5, 3}));
}

TEST_F(IndexTest, SelectingATagKeepsTheCurrentRowAndTagsSurviveReopen)
{
    ASSERT_TRUE(m_table.setRecNo(1));
    m_table.setIndexName("SNR");
    // Selecting a tag changes which rows are neighbours, not the current one. Record 1 holds 0003,
    // so the next row is now 0004 rather than physical record 2.
    EXPECT_EQ(m_table.RecNo(), 1);
    ASSERT_TRUE(m_table.next());
    EXPECT_EQ(m_table.value("SNR"), QByteArray("0004"));
    m_table.close();
    ASSERT_TRUE(m_table.open());
    // Closing drops neither the tags nor the selected name. Both live in the table object, so
    // reopening needs no further setup.
    EXPECT_EQ(m_table.indexName(), QString("SNR"));
    EXPECT_EQ(column(m_table, "SNR"), QByteArrayList({"0001", "0002", "0003", "0004", "0005"}));
}

TEST_F(IndexTest, EditingTheKeyMovesTheRecordWithTheCursorOnIt)
{
    m_table.setIndexName("TITLE");
    ASSERT_TRUE(m_table.Locate("Title", "Banana"));
    ASSERT_TRUE(m_table.edit());
    // Changing the key moves record 4 from behind the two Apples to the end, since z sorts after
    // the other first letters. The cursor has to follow the record instead of staying at the old
    // position.
    m_table.setValue("Title", "zucchini");
    ASSERT_TRUE(m_table.post());
    EXPECT_EQ(m_table.RecNo(), 4);
    EXPECT_FALSE(m_table.next()); // it is the last row now
    EXPECT_EQ(m_table.RecNo(), 4);
    ASSERT_TRUE(m_table.prior());
    EXPECT_EQ(m_table.value("Title"), QByteArray("apple"));
    EXPECT_EQ(walk(m_table), QList<int>({3, 5, 1, 2, 4}));
}

TEST_F(IndexTest, PlaylistInsertShiftsNumbersWalkingBackwards)
{
    // Insert after entry 0003: from the last entry back to it, each SNR + 1.
    m_table.setIndexName("SNR");
    ASSERT_TRUE(m_table.Locate("SNR", "0003"));
    // The stop condition uses the record number because it does not change when keys are
    // rewritten.
    const int anchor = m_table.RecNo();
    ASSERT_TRUE(m_table.last());
    // Going backwards, 0005 becomes 0006 before 0004 becomes 0005, so a new number finds its place
    // free. Going forwards, record 5 would change from 0004 to 0005 and sort behind record 3,
    // which has the same key; the walk would then be at its end and record 3 would keep its old
    // number.
    while (m_table.RecNo() != anchor) {
        ASSERT_TRUE(m_table.edit());
        m_table.setValue("SNR", snr(m_table.intValue("SNR") + 1));
        ASSERT_TRUE(m_table.post());
        ASSERT_TRUE(m_table.prior());
    }
    // The shift left 0004 unused, and the appended record fills it.
    ASSERT_TRUE(m_table.append());
    m_table.setValue("SNR", "0004");
    m_table.setValue("Title", "New");
    ASSERT_TRUE(m_table.post());
    EXPECT_EQ(column(m_table, "SNR"), QByteArrayList({"0001", "0002", "0003", "0004", "0005", "0006"}));
    EXPECT_EQ(column(m_table, "Title"),
              QByteArrayList({"apple", "Banana", "Cherry", "New", "Apple", "Apple"}));
}

TEST_F(IndexTest, MovingAMarkedEntryBehindTheAnchorParksAndPlacesIt)
{
    // Entries 0001-0005, entry 0002 marked, anchor 0004.
    m_table.setIndexName("SNR");
    const int marked = 4; // record holding 0002
    ASSERT_TRUE(m_table.last());
    ASSERT_TRUE(m_table.setRecNo(marked));
    ASSERT_TRUE(m_table.edit());
    // 9999 is above the numbers in use, so the parked row stays last while the others are shifted.
    m_table.setValue("SNR", "9999"); // park: the row moves to the end, the cursor with it
    ASSERT_TRUE(m_table.post());
    EXPECT_TRUE(m_table.next() == false && m_table.RecNo() == marked);

    ASSERT_TRUE(m_table.last());
    // The walk starts on the parked row, skips it, changes 0005 to 0006 and stops at the anchor
    // 0004.
    while (m_table.value("SNR") != "0004") { // make room behind the anchor
        const int n = m_table.intValue("SNR");
        // Leaves the parked row alone. 9999 + 1 would give 10000, which the four-character field
        // cuts to 1000.
        if (n < 6000) {
            ASSERT_TRUE(m_table.edit());
            m_table.setValue("SNR", snr(n + 1));
            ASSERT_TRUE(m_table.post());
        }
        ASSERT_TRUE(m_table.prior());
    }
    // The parked row is still the last one, so it is found without its record number. It gets
    // 0005, directly behind the anchor, and the old number 0002 remains a gap.
    ASSERT_TRUE(m_table.last());
    ASSERT_TRUE(m_table.edit());
    m_table.setValue("SNR", "0005");
    ASSERT_TRUE(m_table.post());
    EXPECT_EQ(column(m_table, "SNR"), QByteArrayList({"0001", "0003", "0004", "0005", "0006"}));
    EXPECT_EQ(walk(m_table), QList<int>({2, 1, 5, 4, 3}));

    // Renumbering in title order makes the title order the playlist order.
    m_table.setIndexName("TITLE");
    // The edits change SNR while the rows are ordered by Title, so no row moves during this walk.
    // The SNR tag has to be kept up to date although it is not selected, because it is used right
    // afterwards.
    ASSERT_TRUE(m_table.first());
    int n = 1;
    do {
        ASSERT_TRUE(m_table.edit());
        m_table.setValue("SNR", snr(n++));
        ASSERT_TRUE(m_table.post());
    } while (m_table.next());
    m_table.setIndexName("SNR");
    EXPECT_EQ(column(m_table, "Title"), QByteArrayList({"Apple", "Apple", "Banana", "Cherry", "apple"}));
}

TEST_F(IndexTest, PackAndRegenerateKeepTagsInStep)
{
    m_table.close();
    // The fixture opened the table shared, and pack needs it exclusively. The tags added in SetUp
    // survive this close.
    ASSERT_TRUE(m_table.open(OpenMode::Exclusive));
    m_table.setIndexName("TITLE");
    ASSERT_TRUE(m_table.Locate("Title", "Cherry"));
    ASSERT_TRUE(m_table.deleteRecord());
    EXPECT_EQ(m_table.value("Title"), QByteArray("apple")); // next in title order
    // Pack closes the gap left by record 1, so records 2 to 5 become 1 to 4. Tags that still
    // pointed to the old numbers would list wrong rows.
    ASSERT_TRUE(m_table.pack());
    EXPECT_EQ(column(m_table, "Title"), QByteArrayList({"Apple", "Apple", "Banana", "apple"}));
    ASSERT_TRUE(m_table.regenerateIndexes());
    m_table.setIndexName("SNR");
    EXPECT_EQ(column(m_table, "SNR"), QByteArrayList({"0001", "0002", "0004", "0005"}));
}

TEST_F(IndexTest, LocateInTheKeysOrderFindsWhatAWalkFinds)
{
    // Records: 1 "0003" Cherry, 2 "0001" apple, 3 "0005" Apple, 4 "0002" Banana, 5 "0004" Apple.
    ASSERT_TRUE(m_table.setRecNo(5));
    ASSERT_TRUE(m_table.edit());
    m_table.setValue("SNR", "0005"); // two records with one key
    ASSERT_TRUE(m_table.post());
    ASSERT_TRUE(m_table.setRecNo(2));
    // Record 2 was the one with 0001 and "apple", so an exact search for either value must now
    // fail, and "APPLE" without regard to case must lead to record 3 instead.
    ASSERT_TRUE(m_table.deleteRecord());
    struct Case {
        const char* field;
        QByteArray value;
        LocateOptions options;
    } cases[] = {
        {"SNR", "0005", LocateOption::None},
        {"SNR", "0005  ", LocateOption::CaseInsensitive},
        {"SNR", "0001", LocateOption::None}, // deleted
        {"SNR", "000", LocateOption::None},
        {"SNR", "00021", LocateOption::None}, // longer than the field
        {"Title", "apple", LocateOption::None},
        {"Title", "APPLE", LocateOption::CaseInsensitive},
        {"Title", "Banana", LocateOption::None},
        {"Title", "Apricot", LocateOption::None},
        {"Title", "", LocateOption::None},
    };
    for (const Case& c : cases) {
        // Both orders are tried, so the field searched for is the key of the selected order in one
        // pass and an unrelated field in the other.
        for (const char* order : {"SNR", "TITLE"}) {
            for (bool filtered : {false, true}) {
                // The walk without a tag supplies the reference answer. For "0005" it is record 3,
                // the lower of the two records, 3 and 5, that share the key.
                m_table.setIndexName(QString());
                // An empty text lets each row pass. The other filter hides record 1, which no case
                // looks for, so the view changes while the answers stay the same.
                ASSERT_TRUE(m_table.setFilterText(filtered ? R"(Title<>"Cherry")" : ""));
                ASSERT_TRUE(m_table.setFiltered(filtered));
                m_table.first();
                const bool walked = m_table.Locate(c.field, c.value, c.options);
                const int walkedRec = m_table.RecNo();
                m_table.setIndexName(QString::fromLatin1(order));
                // The walk in physical order finds the lowest record number,
                // which is also the first among equal keys in any tag order.
                m_table.first();
                const int before = m_table.RecNo();
                const bool found = m_table.Locate(c.field, c.value, c.options);
                EXPECT_EQ(found, walked) << c.field << " " << c.value.constData() << " " << order << filtered;
                // A failed search must leave the cursor where first put it, hence the comparison
                // with before.
                EXPECT_EQ(m_table.RecNo(), found ? walkedRec : before)
                    << c.field << " " << c.value.constData() << " " << order << filtered;
            }
        }
    }
}
