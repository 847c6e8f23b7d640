// The exporter's bytes, its question and its failures, and the round trip
// through listen.dbf.

#include "playlist/playlist_export.h"

#include "playlist/listen_table.h"
#include "tests/playlist/playlist_fixture.h"

#include <QDir>

using namespace brenkolt;
using namespace brenkolt::playlist;
using platform::dbf::Table;

namespace {

// Checks the exporter that turns the listen table into a TSV playlist. ExportTest fills a dBASE
// table from Row values, exports it under a playlist name, then compares the written file byte for
// byte and looks at the alert keys collected by the fixture's sink. Mem counts memories from 1
// while the REGIST column counts from 0, so expected numbers are one lower. The round trip starts
// from a playlist file instead, loads it through ListenTable and exports it over itself.
struct Row {
    const char* snr;
    const char* title;
    const char* subDir;
    const char* mem;
    const char* bf;
    const char* bank;
    const char* view;
    const char* workDir;
};

class ExportTest : public ::testing::Test {
protected:
    test::PlaylistFolders f;
    Table table{f.path("DB/listen.dbf")};

    // Rows are posted in the order given, so a record number is a row's position in this list,
    // whatever its SNR. The return type must be void because gtest's ASSERT macros leave with a
    // plain return.
    void fill(std::initializer_list<Row> rows)
    {
        ASSERT_TRUE(table.create(listenFields()));
        ASSERT_TRUE(table.open());
        for (const Row& r : rows) {
            ASSERT_TRUE(table.append());
            table.setValue("SNR", r.snr);
            table.setValue("Title", r.title);
            table.setValue("SubDir", r.subDir);
            table.setValue("Mem", r.mem);
            table.setValue("BF", r.bf);
            table.setValue("Bank", r.bank);
            table.setValue("View", r.view);
            table.setValue("WORKDIR", r.workDir);
            ASSERT_TRUE(table.post());
        }
    }
};

TEST(RegistFromMem, Rules)
{
    struct Case {
        const char* mem;
        const char* bf;
        const char* regist;
    };
    // Mem 7 becomes 6 and Mem 1 becomes 0. Zero, empty and non-numeric text give OFF, and so does
    // a BF of * beside a usable Mem of 3. A negative number ends at 0, not OFF.
    const Case cases[] = {{"7", "", "6"},  {"1", "", "0"},   {"0", "", "OFF"},  {"?", "", "OFF"}, {"", "", "OFF"},
                          {"x", "", "OFF"}, {"OF", "", "OFF"}, {"3", "*", "OFF"}, {"-2", "", "0"},  {" 4", "", "3"}};
    for (const Case& c : cases)
        EXPECT_EQ(registFromMem(c.mem, c.bf), QByteArray(c.regist)) << c.mem << "/" << c.bf;
}

TEST_F(ExportTest, WritesHeaderAndRowsInSnrOrderWithLf)
{
    // The rows are out of SNR order to show that the export sorts. The work folder spelled with a
    // backslash, a doubled slash or a single slash must come out as I:/Bank each time. Row 0004
    // has no bank and gets no line; the x in row 0006 becomes OFF without a question.
    fill({{"0003", "C", "Pop", "7", "", "Song.RGT", "OFF", "I:\\Bank"},
          {"0001", "A", "Pop", "1", "", "Song.RGT", "SCORE", "I://Bank"},
          {"0002", "Whole", "Pop", "3", "*", "Song.RGT", "OFF", "I:/Bank"},
          {"0004", "No bank", "Pop", "2", "", "", "OFF", "I:/Bank"},
          {"0005", "Gone", "Pop", "2", "", "Gone.RGT", "OFF", "I:/Bank"},
          {"0006", "Umläut", "Bäll", "x", "", "Süß.RGT", "TEXT", "I:/Bank"},
          // A row an older Insert made without a workstation folder.
          {"0007", "Blue Moon", "Pop", "1", "", "Blue Moon.RGT", "OFF", "I:/"}});
    // Record 5 is the row titled Gone, which must be left out once deleted. The filter set next
    // would leave only A, yet five rows are expected: the export must not depend on the caller's
    // filter.
    ASSERT_TRUE(table.setRecNo(5));
    ASSERT_TRUE(table.deleteRecord());
    table.setFilterText("Title=\"A\"");
    table.setFiltered(true);

    ASSERT_TRUE(ExportPlaylistToTsv(QStringLiteral("Live"), table, f.context));
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Live.tsv")),
              QByteArray("TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n"
                         "A\tI:/Bank/Pop/Song.RGT\t0\tSCORE\n"
                         "Whole\tI:/Bank/Pop/Song.RGT\tOFF\tOFF\n"
                         "C\tI:/Bank/Pop/Song.RGT\t6\tOFF\n"
                         "Umläut\tI:/Bank/Bäll/Süß.RGT\tOFF\tTEXT\n"
                         "Blue Moon\tI:/Pop/Blue Moon.RGT\t0\tOFF\n"));
    EXPECT_TRUE(f.sink.messages.empty());
    EXPECT_EQ(table.indexName(), QStringLiteral("SNR"));
}

TEST_F(ExportTest, EmptyTableGivesTheHeaderOnlyIntoTheExistingSpelling)
{
    fill({});
    // Asked for Live, the export must reuse this file; on a case-sensitive file system a second
    // Live.tsv would otherwise appear beside it.
    f.write(QStringLiteral("Playlist/Live.TSV"), "old\n");
    ASSERT_TRUE(ExportPlaylistToTsv(QStringLiteral("Live"), table, f.context));
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Live.TSV")), QByteArray("TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n"));
    EXPECT_EQ(QDir(f.path("Playlist")).entryList(QDir::Files).size(), 1);
}

TEST_F(ExportTest, UnknownMemoryAsksFirst)
{
    fill({{"0001", "A", "Pop", "?", "*", "Gone.RGT", "OFF", "I:/Bank"}, {"0002", "B", "Pop", "0", "", "X.RGT", "OFF", "I:/Bank"}});
    f.write(QStringLiteral("Playlist/Live.tsv"), "old\n");
    // A no must return false and leave the old bytes, so the question has to come before the
    // playlist is replaced.
    f.sink.answers = {false};
    EXPECT_FALSE(ExportPlaylistToTsv(QStringLiteral("Live"), table, f.context));
    EXPECT_EQ(f.sink.keys(), QStringList{QStringLiteral("4214")});
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Live.tsv")), QByteArray("old\n"));

    f.sink.answers = {true};
    ASSERT_TRUE(ExportPlaylistToTsv(QStringLiteral("Live"), table, f.context));
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Live.tsv")),
              QByteArray("TITLE\tFILEPATH\tREGIST\tOPENVIEWER\nA\tI:/Bank/Pop/Gone.RGT\tOFF\tOFF\n"
                         "B\tI:/Bank/Pop/X.RGT\tOFF\tOFF\n"));
}

TEST_F(ExportTest, UnsetOrMissingFolderGivesTheOpenAlertThen4208)
{
    fill({{"0001", "A", "Pop", "1", "", "Song.RGT", "OFF", "I:/Bank"}});
    // This text is no path and stands for a folder not chosen yet: opening gives 2292, while a
    // proper path to a missing folder gives 2303. The exporter adds its own 4208 after either.
    f.settings.setup.playlistFolder = QStringLiteral("Place root directory for Playlist  >> Select folder 8");
    EXPECT_FALSE(ExportPlaylistToTsv(QStringLiteral("Live"), table, f.context));
    EXPECT_EQ(f.sink.keys(), (QStringList{QStringLiteral("2292"), QStringLiteral("4208")}));

    f.sink.messages.clear();
    f.settings.setup.playlistFolder = f.path("NoSuchFolder");
    EXPECT_FALSE(ExportPlaylistToTsv(QStringLiteral("Live"), table, f.context));
    EXPECT_EQ(f.sink.keys(), (QStringList{QStringLiteral("2303"), QStringLiteral("4208")}));
    EXPECT_EQ(f.sink.messages[1].p1, f.path("NoSuchFolder/Live.tsv"));
}

TEST(ExportRoundTrip, BuildThenExportGivesTheFileBack)
{
    test::PlaylistFolders f;
    f.writeBank(QStringLiteral("Bank/Pop/Song.RGT"), {true, true, true});
    // The flags tell which memories hold data. REGIST 1 in the last entry is the second memory,
    // filled here, so loading keeps the number.
    f.writeBank(QStringLiteral("Bank/Pop/Pop.RGT"), {false, true});
    const QByteArray file = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n"
                            "Song A\tI:/Bank/Pop/Song.RGT\t2\tOFF\n"
                            "Whole\tI:/Bank/Pop/Song.RGT\tOFF\tOFF\n"
                            "Same names\tI:/Pop/Pop/Pop.RGT\t1\tTEXT\n";
    // The file keeps its own line end, CR LF or LF, also after a blank
    // first line; lines of another end are given its own.
    const QByteArray crlf = QByteArray(file).replace("\n", "\r\n");
    const struct {
        const char* what;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"CR LF", "\r\n" + crlf, crlf},
        {"LF", "\n" + QByteArray(crlf).replace("TEXT\r\n", "TEXT\n"), file},
    };
    for (const auto& c : cases) {
        f.write(QStringLiteral("Playlist/Live.tsv"), c.before);
        test::FakeSongTypes songTypes;
        ListenTable listen(f.context, songTypes);
        ASSERT_TRUE(listen.BuildListenTable(QStringLiteral("Live")));
        // The export replaces the file the table was just loaded from, and takes the line end to
        // keep from it.
        ASSERT_TRUE(ExportPlaylistToTsv(QStringLiteral("Live"), listen.Dbf3(), f.context));
        EXPECT_EQ(f.read(QStringLiteral("Playlist/Live.tsv")), c.after) << c.what;
    }
}

} // namespace
