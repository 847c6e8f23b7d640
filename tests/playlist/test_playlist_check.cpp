// The playlist check against banks made in code: the report's bytes for each
// kind of fault and for several in one entry, the title limit, untested
// viewers, the filters, a header-only and an unreadable playlist, and a
// report that cannot be written.

#include "playlist/playlist_builder.h"
#include "playlist/playlist_check.h"
#include "tests/playlist/playlist_fixture.h"

#include <gtest/gtest.h>

namespace brenkolt::playlist {
namespace {

// Fixture for running the check on one playlist, Live.tsv, and comparing its report byte by byte.
// The constructor writes a real bank file and lists the documents that count as missing, so a test
// only has to write the playlist and run a job. checkJob() and header() take the same two filter
// texts, because the report quotes them in its second line. A test that narrows the job must pass
// the same values to header(), or the comparison fails before the first entry.
class Check : public ::testing::Test {
protected:
    Check()
    {
        // Memories 1 and 2 hold a registration, 3 does not.
        f.writeBank(QStringLiteral("Bank/Pop/Song.S917.RGT"), {true, true, false});
        // The keys are bank file name, memory counted from 1 (or OFF for a whole bank) and
        // document type. The viewer TEXT looks for TXT and SCORE for MID, so an entry with REGIST
        // 1 and TEXT is looked up as "Song.S917.RGT|2|TXT".
        songTypes.missing = {QStringLiteral("Song.S917.RGT|2|TXT"), QStringLiteral("Song.S917.RGT|OFF|TXT"),
                             QStringLiteral("Gone.RGT|1|MID")};
    }

    PlaylistJob checkJob(const char* memory = "*", const char* view = "*") const
    {
        PlaylistJob job;
        job.function = PlaylistFunction::Check;
        job.playlist = f.path(QStringLiteral("Playlist/Live.tsv"));
        job.MemoryFilter = QLatin1String(memory);
        job.OpenViewFilter = QLatin1String(view);
        return job;
    }
    // The third line holds a single blank and is not empty, which matters when the report is split
    // into lines below.
    QByteArray header(const char* memory = "*", const char* view = "*") const
    {
        return "PlayList check:" + f.path(QStringLiteral("Playlist/Live.tsv")).toUtf8()
               + "\r\nFilters set: Directory of workstations: *:/*, Memory: " + memory + ", OpenViewer: " + view
               + "\r\n \r\n";
    }
    QByteArray report() const { return f.read(QStringLiteral("Playlist/PlayListCheck.txt")); }

    test::PlaylistFolders f;
    test::FakeSongTypes songTypes;
    // Members are initialised in the order they are declared, so f and songTypes must stay above
    // the builder that is constructed from them.
    PlaylistBuilder builder{f.context, songTypes};
};

// Exactly at the limit of 50, so this title must pass; kTitle51 is one character over and must be
// reported.
const QByteArray kTitle50(50, 'x');
const QByteArray kTitle51 = QByteArray(50, 'y') + 'z';

TEST_F(Check, TheReportNamesEveryFaultOfEachEntry)
{
    // The lines mix CRLF and LF ends, and the one holding only blanks is not an entry, which
    // leaves 8. REGIST counts from 0 while the report counts from 1: REGIST 2 asks for memory 3,
    // which is empty, and gives "Memory=3".
    f.write(QStringLiteral("Playlist/Live.tsv"),
            "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\r\n"
            "Song (1)\tI:/Bank/Pop/Song.S917.RGT\t0\tOFF\r\n"
            "Song (3)\tI:/Bank/Pop/Song.S917.RGT\t2\tOFF\n"
            "Song (2)\tI:/Bank/Pop/Song.S917.RGT\t1\tTEXT\n"
            "Song\tI:/Bank/Pop/Song.S917.RGT\tOFF\tTEXT\n"
            "   \n"
            + kTitle50 + "\tI:/Bank/Pop/Song.S917.RGT\t0\tOFF\n"
            "  " + kTitle51 + "\tI:/Bank/Pop/Song.S917.RGT\tOFF\tOFF\n"
            "Odd\tI:/Bank/Pop/Song.S917.RGT\t1\tWHATEVER\n"
            + kTitle51 + "\tE:/Bank/Rock/Gone.RGT\t0\tSCORE\n");
    const PlaylistRunOutcome out = builder.RunPlaylistFunction(checkJob());
    const QByteArray gone = f.path(QStringLiteral("Bank/Rock/Gone.RGT")).toUtf8();
    // An entry counts as one error however many faults it has: the last one has four and adds 1 to
    // the 5. The entry with the viewer WHATEVER does not appear, since an unknown viewer is not
    // tested. The padded title is quoted with its leading blanks.
    const QByteArray expected = header()
                                + "Song (3), I:/Bank/Pop/Song.S917.RGT\r\n -Error: Memory=3\r\n\r\n"
                                  "Song (2), I:/Bank/Pop/Song.S917.RGT\r\n -Error: OpenView=TEXT(2)\r\n\r\n"
                                  "Song, I:/Bank/Pop/Song.S917.RGT\r\n -Error: OpenView=TEXT(OFF)\r\n\r\n"
                                  "  " + kTitle51 + ", I:/Bank/Pop/Song.S917.RGT\r\n"
                                  " -Error: Title too long. (Max 50)=  " + kTitle51 + "\r\n\r\n"
                                + kTitle51 + ", E:/Bank/Rock/Gone.RGT\r\n -Error: Bank=" + gone
                                + " Memory=1 Title too long. (Max 50)=" + kTitle51 + " OpenView=SCORE(1)\r\n\r\n"
                                  "Total entries: 8    Errors: 5\r\n";
    EXPECT_EQ(report(), expected);
    EXPECT_TRUE(f.sink.messages.empty());

    // The window shows the same lines, with the report's path after the header.
    QStringList lines = QString::fromUtf8(expected).split(QStringLiteral("\r\n"));
    // The report ends in CRLF, so the split leaves an empty last element that the window does not
    // show. The two inserts put the path between two blank lines.
    lines.removeLast();
    lines.insert(2, QStringLiteral(" "));
    lines.insert(3, QStringLiteral("Protocol file: ") + f.path(QStringLiteral("Playlist/PlayListCheck.txt")));
    EXPECT_EQ(out.checkReport, lines);
    // The playlist is never changed.
    EXPECT_TRUE(f.read(QStringLiteral("Playlist/Live.tsv")).startsWith("TITLE\tFILEPATH\tREGIST\tOPENVIEWER\r\n"));
}

TEST_F(Check, EntriesOutsideTheFiltersAreCountedButNeverReported)
{
    f.write(QStringLiteral("Playlist/Live.tsv"), "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n"
                                                 "Song (3)\tI:/Bank/Pop/Song.S917.RGT\t2\tOFF\n"
                                                 "Song (2)\tI:/Bank/Pop/Song.S917.RGT\t1\tTEXT\n"
                                                 "Gone\tE:/Bank/Rock/Gone.RGT\tOFF\tOFF\n");
    // Memory filter 3 matches REGIST 2 only. "Song (2)" lacks its text and "Gone" lacks its bank,
    // yet both stay out of the report and count only in the 3 entries.
    const PlaylistCheckReport memory3 = CheckPlaylist(f.context, songTypes, checkJob("3"), checkJob().playlist);
    EXPECT_EQ(report(), header("3") + "Song (3), I:/Bank/Pop/Song.S917.RGT\r\n -Error: Memory=3\r\n\r\n"
                                      "Total entries: 3    Errors: 1\r\n");
    EXPECT_EQ(memory3.entries, 3);
    EXPECT_EQ(memory3.errors, 1);

    // The second run replaces the earlier report. "Song (3)" also has the viewer OFF but fails the
    // memory filter, and a whole bank that is missing gets no "Memory=" part.
    CheckPlaylist(f.context, songTypes, checkJob("OFF", "OFF"), checkJob().playlist);
    EXPECT_EQ(report(), header("OFF", "OFF") + "Gone, E:/Bank/Rock/Gone.RGT\r\n -Error: Bank="
                            + f.path(QStringLiteral("Bank/Rock/Gone.RGT")).toUtf8()
                            + "\r\n\r\nTotal entries: 3    Errors: 1\r\n");
}

TEST_F(Check, HeaderOnlyUnreadableAndUnwritable)
{
    f.write(QStringLiteral("Playlist/Live.tsv"), "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n\n");
    CheckPlaylist(f.context, songTypes, checkJob(), checkJob().playlist);
    EXPECT_EQ(report(), header() + "Total entries: 0    Errors: 0\r\n");

    // A playlist that cannot be read: the header alone, no totals, and the alert.
    QFile::remove(f.path(QStringLiteral("Playlist/Live.tsv")));
    // A folder under the playlist's name makes opening it as a file fail without relying on file
    // permissions, which would not stop a test run as root.
    QDir().mkpath(f.path(QStringLiteral("Playlist/Live.tsv")));
    const PlaylistCheckReport unread = CheckPlaylist(f.context, songTypes, checkJob(), checkJob().playlist);
    EXPECT_EQ(report(), header());
    EXPECT_TRUE(unread.written);
    // Three header lines plus the path and its extra blank line, as the window shows them.
    EXPECT_EQ(unread.lines.size(), 5);
    EXPECT_EQ(f.sink.keys(), QStringList{QStringLiteral("2303")});

    // A report that cannot be written: nothing to show, and the alert names it.
    QDir().rmdir(f.path(QStringLiteral("Playlist/Live.tsv")));
    f.write(QStringLiteral("Playlist/Live.tsv"), "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n");
    QFile::remove(f.path(QStringLiteral("Playlist/PlayListCheck.txt")));
    QDir().mkpath(f.path(QStringLiteral("Playlist/PlayListCheck.txt")));
    // Drops the 2303 of the unreadable playlist, so that the one expected below can only come from
    // the report.
    f.sink.messages.clear();
    const PlaylistRunOutcome out = builder.RunPlaylistFunction(checkJob());
    EXPECT_TRUE(out.checkReport.isEmpty());
    // Stops the test here if no alert came, because the next line reads the first message.
    ASSERT_EQ(f.sink.keys(), QStringList{QStringLiteral("2303")});
    EXPECT_EQ(f.sink.messages[0].p1, f.path(QStringLiteral("Playlist/PlayListCheck.txt")));
}

} // namespace
} // namespace brenkolt::playlist
