// The backup CSV and the tab-separated Music Finder list on small tables:
// header texts, line ends, the Info conversion, section labels, the numbering
// under marks and the filter, the limit, and a write that fails midway.

#include "musicfinder/music_finder_export.h"

#include "musicfinder/music_finder_filter.h"
#include "musicfinder/music_finder_table.h"
#include "musicfinder/record_marks.h"
#include "platform/dbf/table.h"

#include "tests/musicfinder/finder_records.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

namespace brenkolt::musicfinder {
namespace {

using musicfinder::test::FinderRecord;

// The section defaults are ordinary values; tests override them to reach the label rules, and info
// to reach the line-break rules.
FinderRecord entry(const char* title, const char* intro = "Intro_1", const char* main = "Main_A",
                   const char* info = "", const char* workstation = "Tyros5")
{
    FinderRecord r;
    r.title = title;
    r.style = "CoolBossa";
    r.tempo = "120";
    r.group = "Latin";
    r.intro = intro;
    r.main = main;
    r.workstation = workstation;
    r.manufacturer = "Yamaha";
    r.info = info;
    return r;
}

class MusicFinderExportTest : public ::testing::Test {
protected:
    MusicFinderExportTest() { settings.setup.musicFinderFolder = home.file(QStringLiteral("mfd")); }

    void openTable(const QList<FinderRecord>& records)
    {
        test::writeFinderTable(home.file(QStringLiteral("mfd")), records);
        ASSERT_TRUE(table.open().isEmpty());
    }
    // Each call writes the same out.csv, so lines() shows the latest export. The fixture's marks
    // are passed along for the backup too.
    TextExportOutcome exportAs(bool backup, bool limit)
    {
        MusicFinderExportState state;
        state.requested = true;
        state.backup = backup;
        state.limit = limit;
        return writeMusicFinderText(table.table(), marks, state, home.file(QStringLiteral("out.csv")));
    }
    // The file's lines, each checked to end with CR LF.
    QList<QByteArray> lines() const
    {
        // The last piece after the split must be empty, which proves that the file's final line is
        // closed as well.
        QList<QByteArray> all = home.read(QStringLiteral("out.csv")).split('\n');
        EXPECT_TRUE(all.last().isEmpty());
        all.removeLast();
        for (QByteArray& l : all) {
            EXPECT_TRUE(l.endsWith('\r'));
            l.chop(1);
        }
        return all;
    }

    brenkolt::test::TempHome home;
    foundation::Settings settings;
    MusicFinderTable table{settings};
    RowMarks marks;
};

TEST_F(MusicFinderExportTest, TheBackupCsvHoldsEveryRecordWithItsInfoOnOneLine)
{
    // Three Info rules: the pair LF CR becomes one '#', a blank after a '#' goes, and blanks at
    // both ends are trimmed. So "A# B# C" is written as "A#B#C". Record lines close with a
    // semicolon that the header line lacks.
    openTable({entry("Fine", "Intro_1", "Main_A", "Fine\n\rOutro"), entry("Hash", "Off", "Main_B", "A# B# C"),
               entry("Plain", "Not_set", "", "  spaced  ")});
    marks.setMarked(2, true); // marks do not narrow the backup
    const TextExportOutcome outcome = exportAs(true, false);
    ASSERT_TRUE(outcome.written);
    EXPECT_TRUE(outcome.message.isEmpty());
    EXPECT_EQ(lines(), (QList<QByteArray>{
                           "Title;Style;Tempo;Group;Intro;Main;Workstation;Manufactur;Info",
                           "Fine;CoolBossa;120;Latin;Intro_1;Main_A;Tyros5;Yamaha;Fine#Outro;",
                           "Hash;CoolBossa;120;Latin;Off;Main_B;Tyros5;Yamaha;A#B#C;",
                           "Plain;CoolBossa;120;Latin;Not_set;;Tyros5;Yamaha;spaced;",
                       }));
}

TEST_F(MusicFinderExportTest, TheTabListLabelsSectionsAndNumbersTheRecordsWalked)
{
    // "Fill-In-" is matched in any case and becomes "Main" with its letter kept, so "fill-in-d"
    // gives "Main d". "Not_set" is matched exactly: "not_set" just has its underscore turned into
    // a blank.
    const struct {
        const char* value;
        const char* label;
    } labels[] = {
        {"Intro_1", "Intro 1"}, {"Main_B", "Main B"}, {"Fill-In-C", "Main C"}, {"fill-in-d", "Main d"},
        {"Break", "Off"},       {"Ending_2", "Ending 2"}, {"Not_set", "Off"}, {"", "Off"},
        {"   ", "Off"},         {"not_set", "not set"},
    };
    for (const auto& l : labels)
        EXPECT_EQ(tabSectionLabel(QLatin1String(l.value)), QLatin1String(l.label)) << l.value;

    openTable({entry("One", "Fill-In-C", ""), entry("Two", "Not_set", "Break"), entry("Three", "Intro_2", "Main_D"),
               entry("Four"), entry("Five", "Ending_1", "Main_C")});
    ASSERT_TRUE(exportAs(false, true).written);
    const QList<QByteArray> all = lines();
    ASSERT_EQ(all.size(), 6);
    // The blanks after some names belong to the header text. It has twelve columns and no closing
    // tab, while the record lines end in one.
    EXPECT_EQ(all[0], "Number\tGenre    \tMusic         \tStyle    \tTimeSig\tTempo\tKeywords\tFavorites\tSearch "
                      "1\tSearch 2\tIntro\tSection");
    // The section fields go through the same labels: Fill-In-C reads "Main C" and the empty main
    // part reads "Off".
    EXPECT_EQ(all[1], "1\tANY\tOne\tCoolBossa\t0/ 0\t120\t\tNo\tNo\tNo\tMain C\tOff\t");
    EXPECT_EQ(all[2], "2\tANY\tTwo\tCoolBossa\t0/ 0\t120\t\tNo\tNo\tNo\tOff\tOff\t");

    // Marked rows 2 and 5 of the walk: two lines, numbered by their place.
    marks.setMarked(2, true);
    marks.setMarked(5, true);
    ASSERT_TRUE(exportAs(false, true).written);
    const QList<QByteArray> marked = lines();
    ASSERT_EQ(marked.size(), 3);
    EXPECT_TRUE(marked[1].startsWith("2\tANY\tTwo\t"));
    EXPECT_TRUE(marked[2].startsWith("5\tANY\tFive\t"));

    // Under a filter the number counts the records the filter lets through.
    applyFilter(table.table(), *platform::dbf::Filter::parse("Title=\"F*\""));
    // Four is not marked, so with the marks of 2 and 5 still set it would be left out.
    marks.clear();
    ASSERT_TRUE(exportAs(false, true).written);
    const QList<QByteArray> filtered = lines();
    // The header, Four and Five. They are numbered 1 and 2 although they are the table's records 4
    // and 5.
    ASSERT_EQ(filtered.size(), 3);
    EXPECT_TRUE(filtered[1].startsWith("1\tANY\tFour\t")) << filtered[1].constData();
    EXPECT_TRUE(filtered[2].startsWith("2\tANY\tFive\t")) << filtered[2].constData();
}

TEST_F(MusicFinderExportTest, TheLimitCountsRecordsWalkedAndNeverCutsTheBackup)
{
    QList<FinderRecord> rows;
    for (int i = 0; i < 3000; ++i)
        rows << entry(QByteArray("Song " + QByteArray::number(i)).constData());
    openTable(rows);
    // The outcome counts records alone; the file has one line more for the header.
    EXPECT_EQ(exportAs(false, true).lines, 2500);
    EXPECT_EQ(lines().size(), 2501);
    EXPECT_EQ(exportAs(true, false).lines, 3000);
    EXPECT_EQ(lines().size(), 3001);

    // With marks beyond the limit's reach the tab list holds only those within it.
    marks.setMarked(10, true);
    // Record 2600 lies past the 2500 records walked, so one line remains. Counting written lines
    // instead of walked records would give two.
    marks.setMarked(2600, true);
    EXPECT_EQ(exportAs(false, true).lines, 1);
}

TEST_F(MusicFinderExportTest, AWriteThatFailsMidwayLeavesTheEarlierFileAndNamesTheReason)
{
    QList<FinderRecord> rows;
    // 3000 records with titles this long need well over 100 KB, so the backup passes the 32 KB
    // limit midway.
    for (int i = 0; i < 3000; ++i)
        rows << entry("A title long enough to fill the disk quickly", "Intro_1", "Main_A", "Some info text");
    openTable(rows);
    home.write(QStringLiteral("out.csv"), "the earlier list\r\n");
    TextExportOutcome outcome;
    {
        // The limit lasts for this block alone; the checks below run after it has ended.
        const brenkolt::test::FileSizeLimit limit(32 * 1024);
        outcome = exportAs(true, false);
    }
    EXPECT_FALSE(outcome.written);
    EXPECT_EQ(outcome.message.key, QStringLiteral("7750"));
    EXPECT_EQ(outcome.message.p1, home.file(QStringLiteral("out.csv")));
    EXPECT_FALSE(outcome.message.p2.isEmpty());
    EXPECT_EQ(home.read(QStringLiteral("out.csv")), QByteArray("the earlier list\r\n"));
}

} // namespace
} // namespace brenkolt::musicfinder
