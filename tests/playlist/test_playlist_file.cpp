// The shared playlist file channel: refusals, failures, no nesting, and
// replacing a file only when it is closed.

#include "playlist/playlist_file.h"

#include "tests/playlist/playlist_fixture.h"
#include "tests/support/file_size_limit.h"

#include <memory>

using namespace brenkolt;
using namespace brenkolt::playlist;

namespace {

// Exercises the one playlist file channel that the fixture shares between readers and writers. A
// name is opened with R or W, lines pass through readLine or writeLine, and ClosePlaylistFile or
// discard frees the channel for the next open. Written lines stay apart from the old file until a
// successful close puts them in its place. Failures return false, and for refused or failed opens
// the tests also check the alert key left in the sink.
TEST(PlaylistFile, RefusesUnsetAndRelativeNames)
{
    test::PlaylistFolders f;
    for (const QString& name : {QStringLiteral("Place >> Select folder/Live.tsv"), QStringLiteral("Playlist/Live.tsv")}) {
        f.sink.messages.clear();
        EXPECT_FALSE(f.file.OpenPlaylistFile(name, QLatin1Char('R')));
        EXPECT_FALSE(f.file.isOpen());
        ASSERT_EQ(f.sink.keys(), QStringList{QStringLiteral("2292")});
        EXPECT_EQ(f.sink.messages[0].p1, name);
    }
}

TEST(PlaylistFile, MissingFileGivesAlert2303WithNameKindAndText)
{
    test::PlaylistFolders f;
    const QString name = f.path("Playlist/None.tsv");
    EXPECT_FALSE(f.file.OpenPlaylistFile(name, QLatin1Char('R')));
    ASSERT_EQ(f.sink.keys(), QStringList{QStringLiteral("2303")});
    EXPECT_EQ(f.sink.messages[0].p1, name);
    EXPECT_FALSE(f.sink.messages[0].p2.isEmpty());
    EXPECT_FALSE(f.sink.messages[0].p3.isEmpty());
    // Opening for writing creates no folders, so a missing one makes the open fail here instead of
    // at the close.
    EXPECT_FALSE(f.file.OpenPlaylistFile(f.path("NoFolder/Live.tsv"), QLatin1Char('W')));
    EXPECT_FALSE(f.file.isOpen());
}

TEST(PlaylistFile, NeverNestsAndFindsAnyLetterCase)
{
    test::PlaylistFolders f;
    f.write(QStringLiteral("Playlist/Live.TSV"), "a\r\nb\n");
    ASSERT_TRUE(f.file.OpenPlaylistFile(f.path("Playlist/live.tsv"), QLatin1Char('R')));
    // The channel is still held by the first open, so even the same name is refused with 2303. The
    // lines read below show that the refusal leaves the first reader and its position untouched.
    EXPECT_FALSE(f.file.OpenPlaylistFile(f.path("Playlist/live.tsv"), QLatin1Char('R')));
    EXPECT_EQ(f.sink.keys(), QStringList{QStringLiteral("2303")});
    QByteArray line;
    QList<QByteArray> lines;
    while (f.file.readLine(line))
        lines << line;
    EXPECT_EQ(lines, (QList<QByteArray>{"a", "b"}));
    // Without this close the next open would be refused like the second one above.
    f.file.ClosePlaylistFile();
    EXPECT_TRUE(f.file.OpenPlaylistFile(f.path("Playlist/Live.TSV"), QLatin1Char('R')));
    f.file.ClosePlaylistFile();
}

TEST(PlaylistFile, WritingReplacesTheFileOnlyWhenClosed)
{
    test::PlaylistFolders f;
    f.write(QStringLiteral("Playlist/Live.tsv"), "old\n");
    ASSERT_TRUE(f.file.OpenPlaylistFile(f.path("Playlist/Live.tsv"), QLatin1Char('W')));
    f.file.writeLine("one");
    f.file.writeLine("two");
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Live.tsv")), QByteArray("old\n"));
    // Dropping the written lines also frees the channel, which the second open for writing relies
    // on.
    f.file.discard();
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Live.tsv")), QByteArray("old\n"));

    ASSERT_TRUE(f.file.OpenPlaylistFile(f.path("Playlist/Live.tsv"), QLatin1Char('W')));
    f.file.writeLine("one");
    f.file.writeLine("two");
    EXPECT_TRUE(f.file.ClosePlaylistFile());
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Live.tsv")), QByteArray("one\ntwo\n"));
    EXPECT_TRUE(f.sink.messages.empty());
}

// The lines written take the line end of the playlist they replace, by its
// first line; a new playlist gets LF.
TEST(PlaylistFile, WrittenLinesKeepTheLineEndOfTheFileTheyReplace)
{
    test::PlaylistFolders f;
    // The first two cases mix both line ends so that only the first line can decide: CR LF there
    // wins over a later LF, and the other way round.
    const struct {
        const char* file;
        QByteArray before; // empty: no such file yet
        QByteArray after;
    } cases[] = {
        {"Playlist/Süß & Co.tsv", "TITLE\tFILEPATH\r\nx\n", "A’s\r\nB\r\n"},
        {"Playlist/Live.tsv", "TITLE\tFILEPATH\nx\r\n", "A’s\nB\n"},
        {"Playlist/New one.tsv", "", "A’s\nB\n"},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.file);
        if (!c.before.isEmpty())
            f.write(name, c.before);
        ASSERT_TRUE(f.file.OpenPlaylistFile(f.path(name), QLatin1Char('W')));
        f.file.writeLine("A’s");
        f.file.writeLine("B");
        EXPECT_TRUE(f.file.ClosePlaylistFile());
        EXPECT_EQ(f.read(name), c.after) << c.file;
    }
}

TEST(PlaylistFile, AWriteThatRunsOutOfSpaceFailsAndKeepsTheOldFile)
{
    test::PlaylistFolders f;
    f.write(QStringLiteral("Playlist/Live.tsv"), "old\n");
    ASSERT_TRUE(f.file.OpenPlaylistFile(f.path("Playlist/Live.tsv"), QLatin1Char('W')));
    // The limit of 4 is far below the length of the line written next. It is held by pointer so
    // that it can be lifted before the checks run, which is why both results are stored first.
    auto fullDisk = std::make_unique<brenkolt::test::FileSizeLimit>(4);
    const bool first = f.file.writeLine("a line longer than the limit");
    // The close must fail as well, since a caller may look only at its result; the old playlist
    // then stays.
    const bool closed = f.file.ClosePlaylistFile();
    fullDisk.reset();
    EXPECT_FALSE(first);
    EXPECT_FALSE(closed) << "a truncated playlist is never reported as written";
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Live.tsv")), QByteArray("old\n"));
}

} // namespace
