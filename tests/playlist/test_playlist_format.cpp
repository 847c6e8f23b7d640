// Reading rules of playlist files and the FILEPATH split.

#include "playlist/playlist_format.h"

#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

using namespace brenkolt::playlist;

namespace {

const PlaylistEntry kSong{"Song A", "I:/Bank/Pop/Song.RGT", "3", "OFF"};
const PlaylistEntry kBallad{"Ballad", "I:/Bank/Slow/Ballad.RGT", "OFF", "TEXT"};

TEST(PlaylistFormat, LineEndsAndBackslashesGiveTheSameEntries)
{
    const QList<QByteArray> files = {
        "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\nSong A\tI:/Bank/Pop/Song.RGT\t3\tOFF\nBallad\tI:/Bank/Slow/Ballad.RGT\tOFF\tTEXT\n",
        "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\r\nSong A\tI:/Bank/Pop/Song.RGT\t3\tOFF\r\nBallad\tI:/Bank/Slow/Ballad.RGT\tOFF\tTEXT\r\n",
        "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\r\n\r\nSong A\tI:/Bank/Pop/Song.RGT\t3\tOFF\n   \nBallad\tI:/Bank/Slow/Ballad.RGT\tOFF\tTEXT",
        "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\nSong A\tI:\\Bank\\Pop\\Song.RGT\t3\tOFF\r\nBallad\tI:\\\\Bank\\Slow\\Ballad.RGT\tOFF\tTEXT\n",
    };
    for (const QByteArray& content : files) {
        const QList<PlaylistEntry> entries = readPlaylistEntries(content);
        ASSERT_EQ(entries.size(), 2) << content.toStdString();
        EXPECT_EQ(entries[0], kSong) << content.toStdString();
        EXPECT_EQ(entries[1], kBallad) << content.toStdString();
    }
}

TEST(PlaylistFormat, SkipsHeadersAnywhereAndLinesWithoutDrive)
{
    const QByteArray content = "Song A\tI:/Bank/Pop/Song.RGT\t3\tOFF\n"
                               "x TITLE\tmore\n"
                               "no drive here\tPop/Song.RGT\t1\tOFF\n"
                               "Short:\tI:/B/P/S.RGT\n";
    const QList<PlaylistEntry> entries = readPlaylistEntries(content);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0], kSong);
    // Fewer than three TABs: the missing columns are empty, the line still counts.
    EXPECT_EQ(entries[1], (PlaylistEntry{"Short:", "I:/B/P/S.RGT", "", ""}));
}

TEST(PlaylistFormat, ViewerIsTheRestOfTheLine)
{
    EXPECT_EQ(splitPlaylistLine("T\tI:/a/b/c.RGT\t0\tOFF\textra").OPENVIEWER, QByteArray("OFF\textra"));
    // A FILEPATH without backslash keeps a doubled slash.
    EXPECT_EQ(splitPlaylistLine("T\tI://a/b/c.RGT\t0\tOFF").FILEPATH, QByteArray("I://a/b/c.RGT"));
    EXPECT_EQ(splitPlaylistColumns("T\tI:\\a\\b.RGT\t0\tOFF").FILEPATH, QByteArray("I:\\a\\b.RGT"));
}

TEST(PlaylistFormat, FilePathParts)
{
    struct Case {
        const char* path;
        const char* bank;
        const char* subDir;
        const char* workDir;
    };
    const Case cases[] = {
        {"I:/Bank/Pop/Song.RGT", "Song.RGT", "Pop", "I:/Bank"},
        {"I:/Pop/Pop/Song.RGT", "Song.RGT", "Pop", "I:/Pop"},
        {"USB1:/A/B/Pop/Song.RGT", "Song.RGT", "Pop", "USB1:/A/B"},
        {"I:/Song.RGT", "Song.RGT", "I:", ""},
    };
    for (const Case& c : cases) {
        const FilePathParts parts = splitFilePath(c.path);
        EXPECT_EQ(parts.Bank, QByteArray(c.bank)) << c.path;
        EXPECT_EQ(parts.SubDir, QByteArray(c.subDir)) << c.path;
        EXPECT_EQ(parts.WORKDIR, QByteArray(c.workDir)) << c.path;
    }
}

TEST(PlaylistFormat, FormatsTheColumnsWithTabs)
{
    EXPECT_EQ(formatPlaylistLine(kSong), QByteArray("Song A\tI:/Bank/Pop/Song.RGT\t3\tOFF"));
    EXPECT_EQ(playlistHeaderLine(), QByteArray("TITLE\tFILEPATH\tREGIST\tOPENVIEWER"));
    EXPECT_EQ(lineEndBytes(kExporterLineEnd), QByteArrayView("\n"));
    EXPECT_EQ(lineEndBytes(kAddSongLineEnd), QByteArrayView("\r\n"));
}

} // namespace
