// Compressing the Music Finder table on small tables kept on disk: which of
// two duplicates goes, the records the import could not place, blanks in
// titles, the numbering in title order and the workstation list made anew.

#include "musicfinder/compress.h"

#include "musicfinder/music_finder_table.h"
#include "musicfinder/workstation_list.h"
#include "platform/dbf/table.h"
#include "tests/musicfinder/finder_records.h"
#include "tests/support/fake_event_pump.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace brenkolt::musicfinder {
namespace {

using test::FinderRecord;

struct ProgressLog : CompressView {
    void startCompressProgress(int maximum) override { maxima.append(maximum); }
    void showCompressProgress(int position) override { last = position; }
    QList<int> maxima;
    int last = 0;
};

// A record of one model and style, with its number.
FinderRecord song(const char* title, int number, const char* intro = "Not_set", const char* main = "Not_set",
                  const char* info = "")
{
    FinderRecord r;
    r.title = title;
    r.snr = QByteArray::number(number);
    r.style = "8BeatModern";
    r.intro = intro;
    r.main = main;
    r.info = info;
    return r;
}

FinderRecord with(FinderRecord r, const char* workstation, const char* style = nullptr)
{
    r.workstation = workstation;
    if (style)
        r.style = style;
    return r;
}

class CompressTest : public ::testing::Test {
protected:
    CompressTest() { settings.setup.musicFinderFolder = folder(); }

    QString folder() const { return home.file(QStringLiteral("MfD")); }
    QString listPath() const { return home.file(QStringLiteral("MfD/MfdV13.keyb")); }

    CompressResult compress(const QList<FinderRecord>& records, bool dropUnplaced = false)
    {
        finder.close();
        test::writeFinderTable(folder(), records);
        return CompressMusicFinder(finder, dropUnplaced, pump, progress);
    }

    // Field values of the records left, in the order the table shows them.
    QByteArrayList column(MusicFinderField field)
    {
        QByteArrayList values;
        const platform::dbf::Table& t = finder.table();
        for (int row = 0; row < t.recordCount(); ++row)
            values.append(t.recordValue(t.recNoAt(row), field));
        return values;
    }

    brenkolt::test::TempHome home;
    foundation::Settings settings;
    MusicFinderTable finder{settings};
    brenkolt::test::FakeEventPump pump;
    ProgressLog progress;
};

TEST_F(CompressTest, DuplicateRulesKeepTheRecordThatSaysMore)
{
    struct Case {
        const char* what;
        QList<FinderRecord> records;
        QByteArrayList kept; // titles in title order
    } cases[] = {
        {"fewer flags go", {song("Hello(live)", 0, "Intro_1", "Main_A"), song("Hello", 1, "Intro_1")},
         {"Hello(live)"}},
        {"fewer flags go, also with the longer title",
         {song("Hello-extended", 0, "Off", "Not_set", "x"), song("Hello", 1, "Intro_1", "Main_A")}, {"Hello"}},
        {"equal flags: the shorter title goes", {song("Hello-remix", 0), song("Hello", 1)}, {"Hello-remix"}},
        {"equal flags and lengths: the earlier line goes", {song("Hello(b)", 0), song("Hello(a)", 1)},
         {"Hello(b)"}},
        {"a comma ends the song's name", {song("Hello,Goodbye", 0), song("Hello", 1)}, {"Hello,Goodbye"}},
        {"an Info of blanks says nothing", {song("Hello/2", 0, "Off", "Off", "   "), song("Hello", 1)}, {"Hello/2"}},
        {"other models are no duplicates", {song("Hello", 0), with(song("Hello(live)", 1), "Genos")},
         {"Hello", "Hello(live)"}},
        {"other styles are no duplicates", {song("Hello", 0), with(song("Hello+", 1), "Tyros5", "Swing")},
         {"Hello", "Hello+"}},
        {"different songs stay", {song("Hello", 0), song("Helloween", 1)}, {"Hello", "Helloween"}},
        {"a title beginning with a bracket keeps its whole name",
         {song("(Sittin)OnTheDock", 0), song("(ICantGetNo)Satisfaction", 1)},
         {"(ICantGetNo)Satisfaction", "(Sittin)OnTheDock"}},
        // Each line is compared with the one before it, also when that one's
        // record has just gone: the first and the last of three stay.
        {"three in a row", {song("Hello(live)x", 0), song("Hello-ab", 1), song("Hello/abcdefghij", 2)},
         {"Hello(live)x", "Hello/abcdefghij"}},
        {"three equal in a row", {song("Hello(1)", 0), song("Hello(2)", 1), song("Hello(3)", 2)}, {"Hello(3)"}},
    };
    for (const Case& c : cases) {
        const CompressResult result = compress(c.records);
        EXPECT_TRUE(result.failure.isEmpty()) << c.what << " " << result.failure.p2.toStdString();
        EXPECT_EQ(column(fieldTitle), c.kept) << c.what;
        EXPECT_EQ(result.duplicatesDeleted, c.records.size() - c.kept.size()) << c.what;
        EXPECT_EQ(result.records, c.kept.size()) << c.what;
    }
}

TEST_F(CompressTest, UnplacedRecordsGoOnlyWhenAsked)
{
    auto grouped = [](const char* title, int number, const char* group) {
        FinderRecord r = song(title, number);
        r.group = group;
        return r;
    };
    const QList<FinderRecord> records = {grouped("Alpha", 0, "Unsupported"), grouped("Beta", 1, "Not_found"),
                                         grouped("Gamma", 2, "Pop&Rock"), grouped("Delta", 3, "not_found")};
    CompressResult result = compress(records, true);
    EXPECT_EQ(column(fieldTitle), (QByteArrayList{"Delta", "Gamma"}));
    EXPECT_EQ(result.unplacedDeleted, 2);
    EXPECT_EQ(progress.maxima.first(), 4 * 4);

    progress.maxima.clear();
    result = compress(records, false);
    EXPECT_EQ(column(fieldTitle), (QByteArrayList{"Alpha", "Beta", "Delta", "Gamma"}));
    EXPECT_EQ(result.unplacedDeleted, 0);
    EXPECT_EQ(progress.maxima, (QList<int>{3 * 4, 4}));
}

TEST_F(CompressTest, BlanksLeaveTitlesBeforeDuplicatesAreCompared)
{
    compress({song("hello world", 0), song("HelloWorld(live) ", 1, "Intro_1"), song(" my way home", 2)});
    EXPECT_EQ(column(fieldTitle), (QByteArrayList{"HelloWorld(live)", "MyWayHome"}));
}

TEST_F(CompressTest, RecordsAreNumberedInTitleOrderAndTheListRemade)
{
    QFile::remove(listPath());
    const CompressResult result = compress({
        with(song("Delta", 7), "SX900"),
        with(song("alpha", 12), "T5"),
        with(song("Charlie", 3), "PSRSX920"), // the newest model, code 21
        with(song("Bravo", 3), " Tyros5 "),    // same model as T5, later in title order
        with(song("Echo", 40), "Casio"),       // no model
        with(song("Foxtrot", 41), "Genos2"),
    });
    ASSERT_TRUE(result.failure.isEmpty()) << result.failure.p2.toStdString();
    EXPECT_EQ(column(fieldTitle), (QByteArrayList{"Bravo", "Charlie", "Delta", "Echo", "Foxtrot", "alpha"}));
    EXPECT_EQ(column(fieldNumber), (QByteArrayList{"0", "1", "2", "3", "4", "5"}));
    EXPECT_EQ(home.read(QStringLiteral("MfD/MfdV13.keyb")),
              QByteArray("T5\r\nSX900\r\nGenos2\r\nPSRSX920\r\nCasio\r\n"));

    // The table is left open shared, in title order from its first record.
    const platform::dbf::Table& t = finder.table();
    EXPECT_TRUE(t.isOpen());
    EXPECT_FALSE(t.isExclusive());
    EXPECT_TRUE(t.isFiltered());
    EXPECT_EQ(t.indexName(), QStringLiteral("Title"));
    EXPECT_EQ(t.value(fieldTitle), QByteArray("Bravo"));
    EXPECT_EQ(result.records, 6);
}

// Every model the records use stays on the list, however many there are: the
// model filter reaches only the records of a listed name.
TEST_F(CompressTest, EveryModelTheRecordsUseStaysOnTheList)
{
    const QStringList models = {"Tyros1", "Tyros2", "Tyros3", "Tyros4", "Tyros5", "Genos1", "PSR-S700",
                                "PSR-S710", "PSR-S750", "PSR-S770", "PSR-S775", "PSR-S900", "PSR-S910",
                                "PSR-S950", "PSR-S970", "PSR-S975", "PSRSX700", "PSRSX900", "Genos2",
                                "PSRSX720", "PSRSX920"};
    QList<FinderRecord> records;
    QByteArray expected;
    for (qsizetype i = 0; i < models.size(); ++i) {
        const QByteArray title = "Song " + QByteArray(1, char('A' + i));
        records << with(song(title.constData(), int(i)), models[i].toLatin1().constData());
        expected += models[i].toLatin1() + "\r\n";
    }
    records << with(song("Zither & B\xE4r", 30), "Casio&Co") << with(song("Zebra", 31), "")
            << with(song("Zoo", 32), "PSR-S670") << with(song("Zulu", 33), "Casio&Co");
    compress(records);
    EXPECT_EQ(home.read(QStringLiteral("MfD/MfdV13.keyb")), expected + "Casio&Co\r\nPSR-S670\r\n");
    const WorkstationListRead offered = LoadWorkstationList(listPath(), QLatin1String(kWholeWorkstationList));
    EXPECT_EQ(offered.names.size(), models.size() + 3);
    EXPECT_TRUE(offered.names.contains(QStringLiteral("PSRSX920")));
}

TEST_F(CompressTest, ADuplicateSharingItsNumberWithAnotherRecordStays)
{
    // "Hello" would go, but its number leads to "Apart" first.
    compress({song("Apart", 1), song("Hello", 1), song("Hello(live)", 2)});
    EXPECT_EQ(column(fieldTitle), (QByteArrayList{"Apart", "Hello", "Hello(live)"}));
}

TEST_F(CompressTest, TheFlagIsSetForTheRunAndExitStopsIt)
{
    QList<bool> seen;
    pump.onRun = [&] { seen.append(finder.compressing()); };
    compress({song("Hello", 0), song("Hello(live)", 1)});
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_FALSE(seen.contains(false));
    EXPECT_FALSE(finder.compressing());

    finder.close();
    test::writeFinderTable(folder(), {song("Hello", 5), song("Hello(live)", 6)});
    QFile file(folder() + QStringLiteral("/MfdV13.dbf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    pump.onRun = [&] { pump.requestExit(); };
    const CompressResult stopped = CompressMusicFinder(finder, false, pump, progress);
    EXPECT_TRUE(stopped.stoppedByExit);
    EXPECT_FALSE(finder.compressing());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

// A stop after any write of a compression, as a crash would make it, and the
// next open of the table (the next start) leave the old table with the old
// workstation list or the new table with the new list: never one with the
// other, never a table half compressed, and nothing built beside them. Until
// the new table takes the old one's place, every moment the run lets events
// through finds table and list as they were.
TEST_F(CompressTest, AStopBetweenWritesLeavesTheOldTableAndListOrTheNewOnes)
{
    const QList<FinderRecord> records = {
        with(song("hello world", 4), "Genos2"), song("HelloWorld(live)", 3, "Intro_1"),
        with(song("Unplaced", 2), "Casio"),     with(song("my way", 1), "SX900"),
        song("Zulu", 0),
    };
    const QByteArray oldList = "OldModel\r\n";
    const auto arrange = [&] {
        finder.close();
        test::writeFinderTable(folder(), records);
        home.write(QStringLiteral("MfD/MfdV13.keyb"), oldList);
        return home.read(QStringLiteral("MfD/MfdV13.dbf"));
    };
    const QByteArray oldTable = arrange();
    ASSERT_TRUE(CompressMusicFinder(finder, true, pump, progress).failure.isEmpty());
    finder.close();
    const QByteArray newTable = home.read(QStringLiteral("MfD/MfdV13.dbf"));
    const QByteArray newList = home.read(QStringLiteral("MfD/MfdV13.keyb"));
    ASSERT_NE(newTable, oldTable);
    ASSERT_EQ(newList, "Tyros5\r\nSX900\r\nGenos2\r\nCasio\r\n");
    const QStringList files = {QStringLiteral("MfdV13.dbf"), QStringLiteral("MfdV13.keyb")};

    const struct {
        BuildStep step;
        bool isNew;
    } stops[] = {{BuildStep::TableBuilt, false}, {BuildStep::ListWritten, false}, {BuildStep::TablePlaced, true}};
    for (const auto& s : stops) {
        SCOPED_TRACE(int(s.step));
        arrange();
        int looks = 0;
        pump.onRun = [&] {
            ++looks;
            EXPECT_EQ(home.read(QStringLiteral("MfD/MfdV13.dbf")), oldTable);
            EXPECT_EQ(home.read(QStringLiteral("MfD/MfdV13.keyb")), oldList);
        };
        CompressMusicFinder(finder, true, pump, progress, [&](BuildStep step) { return step == s.step; });
        pump.onRun = {};
        EXPECT_GT(looks, 0);
        finder.close();

        MusicFinderTable next(settings);
        ASSERT_TRUE(next.open().isEmpty());
        next.close();
        EXPECT_EQ(home.read(QStringLiteral("MfD/MfdV13.dbf")), s.isNew ? newTable : oldTable);
        EXPECT_EQ(home.read(QStringLiteral("MfD/MfdV13.keyb")), s.isNew ? newList : oldList);
        EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), files);
    }
}

// A new table that cannot be written (a full disk) leaves table and list as
// they were and says why.
TEST_F(CompressTest, ANewTableThatCannotBeWrittenLeavesTheOldOne)
{
    QList<FinderRecord> records;
    for (int i = 0; i < 300; ++i)
        records << song(QByteArray("Song" + QByteArray::number(i)).constData(), i)
                << song(QByteArray("Song" + QByteArray::number(i) + "(live)").constData(), 300 + i);
    finder.close();
    test::writeFinderTable(folder(), records);
    home.write(QStringLiteral("MfD/MfdV13.keyb"), "OldModel\r\n");
    const QByteArray before = home.read(QStringLiteral("MfD/MfdV13.dbf"));
    CompressResult result;
    {
        const brenkolt::test::FileSizeLimit limit(16 * 1024);
        result = CompressMusicFinder(finder, false, pump, progress);
    }
    EXPECT_EQ(result.failure.key, QStringLiteral("7991"));
    EXPECT_FALSE(result.failure.p2.isEmpty());
    finder.close();
    EXPECT_EQ(home.read(QStringLiteral("MfD/MfdV13.dbf")), before);
    EXPECT_EQ(home.read(QStringLiteral("MfD/MfdV13.keyb")), "OldModel\r\n");
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("MfdV13.dbf"), QStringLiteral("MfdV13.keyb")}));
}

} // namespace
} // namespace brenkolt::musicfinder
