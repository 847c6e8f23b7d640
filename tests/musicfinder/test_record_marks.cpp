// On a small table: the jump to a record number, the number offered for it,
// block marking with Ctrl+Shift and Ctrl+Alt, the counts, the tree search
// and how cells are coloured.

#include "foundation/colour_scheme.h"
#include "musicfinder/music_finder_filter.h"
#include "musicfinder/music_finder_table.h"
#include "musicfinder/record_marks.h"
#include "platform/dbf/table.h"

#include "tests/musicfinder/finder_records.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

namespace brenkolt::musicfinder {
namespace {

using platform::dbf::Table;

class RecordMarksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString folder = home.file(QStringLiteral("mfd"));
        // Physical order = SNR order; the last record's number is not a number.
        test::writeFinderTable(folder, {{"Delta", "Tyros5", "0"},
                                        {"Alpha", "Tyros5", "1"},
                                        {"Echo", "Genos1", "2"},
                                        {"Bravo", "Tyros5", "3"},
                                        {"Charlie", "Genos1", "4"},
                                        {"Zulu", "Genos1", "x"}});
        settings.setup.musicFinderFolder = folder;
        ASSERT_TRUE(finder.open().isEmpty());
        table().setIndexName(QStringLiteral("SNR"));
        table().first();
    }

    Table& table() { return finder.table(); }
    void goTo(const char* snr) { ASSERT_TRUE(table().Locate(kNumberTag, QByteArray(snr))); }
    QString current() const { return QString::fromLatin1(finder.table().value(fieldNumber)).trimmed(); }
    QList<int> marked() const { return QList<int>(marks.recNos().begin(), marks.recNos().end()); }

    brenkolt::test::TempHome home;
    foundation::Settings settings;
    MusicFinderTable finder{settings};
    RowMarks marks;
};

TEST_F(RecordMarksTest, JumpFindsAnyRecordAndKeepsTheFilter)
{
    MusicFinderFilter filter;
    filter.setWorkstation(QStringLiteral("Genos1"));
    applyFilter(table(), filter.titleAndWorkstation());
    const QByteArray before = table().filterText();

    EXPECT_EQ(jumpToRecordNumber(table(), QStringLiteral(" 4 ")), JumpResult::Found);
    EXPECT_EQ(current(), QStringLiteral("4"));
    EXPECT_EQ(table().filterText(), before);
    EXPECT_TRUE(table().isFiltered());

    // Found but filtered out: the filter still holds afterwards.
    EXPECT_EQ(jumpToRecordNumber(table(), QStringLiteral("1")), JumpResult::Found);
    EXPECT_EQ(table().filterText(), before);
    EXPECT_EQ(table().recordCount(), 3);

    EXPECT_EQ(jumpToRecordNumber(table(), QStringLiteral("77")), JumpResult::NotFound);
    EXPECT_EQ(table().filterText(), before);
    EXPECT_EQ(jumpToRecordNumber(table(), QStringLiteral("x")), JumpResult::NotANumber);
    EXPECT_EQ(jumpToRecordNumber(table(), QString()), JumpResult::NotANumber);
}

TEST_F(RecordMarksTest, PriorNumberAndCounts)
{
    EXPECT_EQ(priorRecordNumber(table()), QStringLiteral("0"));
    goTo("3");
    EXPECT_EQ(priorRecordNumber(table()), QStringLiteral("2"));
    EXPECT_EQ(current(), QStringLiteral("3"));

    // In title order the record above is another number.
    table().setIndexName(QStringLiteral("Title"));
    goTo("3"); // Bravo, below Alpha (1)
    EXPECT_EQ(priorRecordNumber(table()), QStringLiteral("1"));
    table().first();
    EXPECT_EQ(priorRecordNumber(table()), QStringLiteral("1"));

    EXPECT_EQ(recordCounts(table()), QStringLiteral("6/6"));
    MusicFinderFilter filter;
    filter.setWorkstation(QStringLiteral("Genos1"));
    applyFilter(table(), filter.titleAndWorkstation());
    EXPECT_EQ(recordCounts(table()), QStringLiteral("3/6"));
}

TEST_F(RecordMarksTest, BlockMarkingForwardBackwardAndUnmarking)
{
    // Block from 1 to 4: 1, 2 and 3 marked; 4 is the grid's own Ctrl+click.
    goTo("4");
    const int clicked = table().RecNo();
    EXPECT_TRUE(markBlock(table(), marks, 1, true));
    EXPECT_EQ(table().RecNo(), clicked);
    EXPECT_EQ(marked().size(), 3);
    for (const char* snr : {"1", "2", "3"}) {
        goTo(snr);
        EXPECT_TRUE(marks.isMarked(table().RecNo())) << snr;
    }

    // Backwards from 3 down to 1 unmarks 3 and 2.
    goTo("1");
    EXPECT_TRUE(markBlock(table(), marks, 3, false));
    EXPECT_EQ(marks.count(), 1);
    EXPECT_EQ(current(), QStringLiteral("1"));

    // On the block start itself nothing beyond the grid's own toggle.
    goTo("2");
    EXPECT_TRUE(markBlock(table(), marks, 2, true));
    EXPECT_EQ(marks.count(), 1);

    goTo("4");
    marks.clear();
    EXPECT_TRUE(markBlock(table(), marks, 0, true));
    EXPECT_EQ(marks.count(), 4);
    EXPECT_EQ(selectedLabel(marks.count()), QStringLiteral("Selected: 4"));

    // In title order (Alpha 1, Bravo 3, Charlie 4, Delta 0, Echo 2, Zulu x) the
    // walk from Delta towards 4 marks Delta and Echo and stops at Zulu's "x".
    table().setIndexName(QStringLiteral("Title"));
    marks.clear();
    goTo("4");
    EXPECT_FALSE(markBlock(table(), marks, 0, true));
    EXPECT_EQ(marks.count(), 2);
    EXPECT_EQ(current(), QStringLiteral("4"));
}

TEST(TreeSearch, CaptionsHoldingThePatternInWalkOrder)
{
    const QStringList captions{"[Pop]", "Beat.yms", "[Rock]", "beatles.YMS", "Other.yms"};
    EXPECT_EQ(findTreeNodes(captions, QStringLiteral("*beat*")), (QList<int>{1, 3}));
    EXPECT_EQ(findTreeNodes(captions, QStringLiteral("xBEAT*")), (QList<int>{1, 3}));
    EXPECT_EQ(findTreeNodes(captions, QStringLiteral("*o*")), (QList<int>{0, 2, 4}));
    // No closing "*", or a lone "*": nothing.
    EXPECT_TRUE(findTreeNodes(captions, QStringLiteral("*beat")).isEmpty());
    EXPECT_TRUE(findTreeNodes(captions, QStringLiteral("*")).isEmpty());
    // "**" (the empty pattern while the tree shows) matches every node.
    EXPECT_EQ(findTreeNodes(captions, QStringLiteral("**")).size(), 5);
}

TEST(FinderCells, ColoursBySelectionAndRow)
{
    foundation::ColourScheme colours;
    colours.ColorTablesMusicFind = 0x111111;
    colours.ColorTableFont = 0x222222;
    colours.ColorTableGridLines = 0x333333;
    colours.ColorTableSelFrame = 0x444444;
    colours.ColorTableSelBackg = 0x555555;
    colours.ColorTableSelFont = 0x666666;

    FinderCellPaint plain = finderCellPaint(false, false, colours);
    EXPECT_EQ(plain.fillColour, 0x111111u);
    EXPECT_EQ(plain.fontColour, 0x222222u);
    EXPECT_EQ(plain.frame, 0x333333u);
    EXPECT_EQ(plain.selBands, 0u);

    FinderCellPaint selected = finderCellPaint(true, true, colours);
    EXPECT_EQ(selected.fillColour, 0x555555u);
    EXPECT_EQ(selected.fontColour, 0x666666u);
    EXPECT_EQ(selected.selBands, 0x444444u);

    colours.ColorTableGridLines = 0;
    colours.ColorTableSelFrame = 0;
    const FinderCellPaint noLines = finderCellPaint(false, true, colours);
    EXPECT_EQ(noLines.frame, 0u);
    EXPECT_EQ(noLines.selBands, 0u);
}

} // namespace
} // namespace brenkolt::musicfinder
