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
        "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\rSong A\tI:/Bank/Pop/Song.RGT\t3\tOFF\rBallad\tI:/Bank/Slow/Ballad.RGT\tOFF\tTEXT\r",
        "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\nSong A\tI:\\Bank\\Pop\\Song.RGT\t3\tOFF\r\nBallad\tI:\\\\Bank\\Slow\\Ballad.RGT\tOFF\tTEXT\n",
    };
    for (const QByteArray& content : files) {
        const QList<PlaylistEntry> entries = readPlaylistEntries(content);
        ASSERT_EQ(entries.size(), 2) << content.toStdString();
        EXPECT_EQ(entries[0], kSong) << content.toStdString();
        EXPECT_EQ(entries[1], kBallad) << content.toStdString();
    }
}

TEST(PlaylistFormat, SkipsLinesWithoutDrive)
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

// The header is the first line when it begins with "TITLE" and a TAB (after a
// byte-order mark, as some editors write it); an entry whose title holds
// "TITLE" and a TAB, or begins with them, is an entry wherever it stands.
TEST(PlaylistFormat, OnlyTheFirstLineIsTheHeader)
{
    const PlaylistEntry mainTitle{"MAIN TITLE", "I:/Bank/Pop/MAIN TITLE.RGT", "0", "OFF"};
    const PlaylistEntry title{"TITLE", "I:/Bank/Pop/TITLE.RGT", "1", "OFF"};
    const QByteArray entries = "MAIN TITLE\tI:/Bank/Pop/MAIN TITLE.RGT\t0\tOFF\n"
                               "TITLE\tI:/Bank/Pop/TITLE.RGT\t1\tOFF\n";
    for (const QByteArray& header : {QByteArray("TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n"),
                                    QByteArray("\xEF\xBB\xBFTITLE\tFILEPATH\tREGIST\tOPENVIEWER\r\n")}) {
        SCOPED_TRACE(header.toStdString());
        EXPECT_EQ(readPlaylistEntries(header + entries), (QList<PlaylistEntry>{mainTitle, title}));
        const QByteArray list = header + entries;
        PlaylistLineReader reader(list);
        QByteArrayView line;
        QList<bool> headers;
        while (reader.next(line))
            headers << isPlaylistHeaderLine(line, reader.onFirstLine());
        EXPECT_EQ(headers, (QList<bool>{true, false, false}));
    }
    EXPECT_FALSE(isPlaylistHeaderLine("MAIN TITLE\tI:/Bank/Pop/MAIN TITLE.RGT\t0\tOFF", true));
    EXPECT_FALSE(isUnreadablePlaylistLine("TITLE\tI:/Bank/Pop/TITLE.RGT\t1\tOFF", false));

    // A list without a header whose first entry is a bank titled "TITLE":
    // its second column names a bank on a drive, so it is an entry too.
    const QByteArray headerless = "TITLE\tI:/Bank/Pop/Blue Moon.RGT\t0\tOFF\n" + entries;
    EXPECT_EQ(readPlaylistEntries(headerless),
              (QList<PlaylistEntry>{{"TITLE", "I:/Bank/Pop/Blue Moon.RGT", "0", "OFF"}, mainTitle, title}));
    EXPECT_FALSE(isPlaylistHeaderLine("\xEF\xBB\xBFTITLE\tI:\\Bank\\Pop\\Blue Moon.RGT", true));
    EXPECT_FALSE(isUnreadablePlaylistLine("TITLE\tI:/Bank/Pop/Blue Moon.RGT\t0\tOFF", true));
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

// One FILEPATH for every writer: "/" only and never "//", whatever the
// folder ends in; the names pass as bytes.
TEST(PlaylistFormat, KeyboardFilePathNeverHoldsADoubleSlash)
{
    const struct {
        QByteArray folder, subDir, bank, path;
    } cases[] = {
        {"I:/", "Pop", "Blue Moon.RGT", "I:/Pop/Blue Moon.RGT"},
        {"I:", "Pop", "Blue Moon.RGT", "I:/Pop/Blue Moon.RGT"},
        {"I:/Bank", "Pop", "Blue Moon.RGT", "I:/Bank/Pop/Blue Moon.RGT"},
        {"I://Bank/", "Oldies Jürgen", "Tom & Jerry’s.RGT", "I:/Bank/Oldies Jürgen/Tom & Jerry’s.RGT"},
        {"E:\\Bank\\", "Größe", "Rote Rosen.S917.RGT", "E:/Bank/Größe/Rote Rosen.S917.RGT"},
        {"I:/Bank", "", "Solo.RGT", "I:/Bank/Solo.RGT"},
        {"I:/Bank", "Pop", "Caf\xE9.RGT", "I:/Bank/Pop/Caf\xE9.RGT"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keyboardFilePath(c.folder, c.subDir, c.bank), c.path) << c.folder.toStdString();
}

TEST(PlaylistFormat, FormatsTheColumnsWithTabs)
{
    EXPECT_EQ(formatPlaylistLine(kSong), QByteArray("Song A\tI:/Bank/Pop/Song.RGT\t3\tOFF"));
    EXPECT_EQ(playlistHeaderLine(), QByteArray("TITLE\tFILEPATH\tREGIST\tOPENVIEWER"));
}

// A playlist's line end is its first line's; a playlist without one yet takes
// LF. Making every end one kind keeps what lies between the ends.
TEST(PlaylistFormat, OnePlaylistOneLineEndTheFirstLinesOwn)
{
    const struct {
        const char* what;
        QByteArray content;
        LineEnd end;
        QByteArray asLf;
        QByteArray asCrLf;
    } cases[] = {
        {"LF", "TITLE\tA\nSüß & Co\tI:/B/P/x.rgt\n", LineEnd::Lf, "TITLE\tA\nSüß & Co\tI:/B/P/x.rgt\n",
         "TITLE\tA\r\nSüß & Co\tI:/B/P/x.rgt\r\n"},
        {"CR LF", "TITLE\tA\r\nB\r\n", LineEnd::CrLf, "TITLE\tA\nB\n", "TITLE\tA\r\nB\r\n"},
        {"CR LF under an LF header", "TITLE\tA\nB\r\nC\n", LineEnd::Lf, "TITLE\tA\nB\nC\n", "TITLE\tA\r\nB\r\nC\r\n"},
        {"LF under a CR LF header", "TITLE\tA\r\nB\nC", LineEnd::CrLf, "TITLE\tA\nB\nC", "TITLE\tA\r\nB\r\nC"},
        {"no line end yet", "TITLE\tA", LineEnd::Lf, "TITLE\tA", "TITLE\tA"},
        {"empty", "", LineEnd::Lf, "", ""},
        {"a CR alone ends a line too", "A\rB\r\n", LineEnd::Cr, "A\nB\n", "A\r\nB\r\n"},
        {"CR alone, as old Mac editors end lines", "TITLE\tA\rSüß & Co\rB", LineEnd::Cr, "TITLE\tA\nSüß & Co\nB",
         "TITLE\tA\r\nSüß & Co\r\nB"},
        {"LF under a CR header", "TITLE\tA\rB\nC\r", LineEnd::Cr, "TITLE\tA\nB\nC\n", "TITLE\tA\r\nB\r\nC\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lineEndOf(c.content), c.end) << c.what;
        EXPECT_EQ(withLineEnd(c.content, LineEnd::Lf), c.asLf) << c.what;
        EXPECT_EQ(withLineEnd(c.content, LineEnd::CrLf), c.asCrLf) << c.what;
    }
    EXPECT_EQ(withLineEnd("TITLE\tA\nB\r\n", LineEnd::Cr), "TITLE\tA\rB\r");
    EXPECT_EQ(kNewPlaylistLineEnd, LineEnd::Lf);
}

// A header line that carries more columns than the header holds entries glued
// to it by a line end the readers do not split at: the loader must report it
// (and keep the original) rather than pass it over as the header.
TEST(PlaylistFormat, AHeaderCarryingEntriesIsUnreadable)
{
    EXPECT_FALSE(isUnreadablePlaylistLine("TITLE\tFILEPATH\tREGIST\tOPENVIEWER", true));
    EXPECT_FALSE(isUnreadablePlaylistLine("TITLE\tFILEPATH\tREGIST\tOPENVIEWER\t", true));
    EXPECT_TRUE(isUnreadablePlaylistLine("TITLE\tFILEPATH\tREGIST\tOPENVIEWER\x85Tom & Jerry\tI:/Bank/Pop/Tom & Jerry.RGT\t1\tOFF", true));
}

} // namespace
