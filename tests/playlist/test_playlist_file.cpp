// The shared playlist file channel: refusals, failures, no nesting, and
// replacing a file only when it is closed.

#include "playlist/playlist_file.h"

#include "tests/playlist/playlist_fixture.h"
#include "tests/support/file_size_limit.h"

#include <memory>

using namespace brenkolt;
using namespace brenkolt::playlist;

namespace {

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
    EXPECT_FALSE(f.file.OpenPlaylistFile(f.path("NoFolder/Live.tsv"), QLatin1Char('W')));
    EXPECT_FALSE(f.file.isOpen());
}

TEST(PlaylistFile, NeverNestsAndFindsAnyLetterCase)
{
    test::PlaylistFolders f;
    f.write(QStringLiteral("Playlist/Live.TSV"), "a\r\nb\n");
    ASSERT_TRUE(f.file.OpenPlaylistFile(f.path("Playlist/live.tsv"), QLatin1Char('R')));
    EXPECT_FALSE(f.file.OpenPlaylistFile(f.path("Playlist/live.tsv"), QLatin1Char('R')));
    EXPECT_EQ(f.sink.keys(), QStringList{QStringLiteral("2303")});
    QByteArray line;
    QList<QByteArray> lines;
    while (f.file.readLine(line))
        lines << line;
    EXPECT_EQ(lines, (QList<QByteArray>{"a", "b"}));
    f.file.ClosePlaylistFile();
    EXPECT_TRUE(f.file.OpenPlaylistFile(f.path("Playlist/Live.TSV"), QLatin1Char('R')));
    f.file.ClosePlaylistFile();
}

TEST(PlaylistFile, WritingReplacesTheFileOnlyWhenClosed)
{
    test::PlaylistFolders f;
    f.write(QStringLiteral("Playlist/Live.tsv"), "old\n");
    ASSERT_TRUE(f.file.OpenPlaylistFile(f.path("Playlist/Live.tsv"), QLatin1Char('W')));
    f.file.writeLine("one", LineEnd::Lf);
    f.file.writeLine("two", LineEnd::CrLf);
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Live.tsv")), QByteArray("old\n"));
    f.file.discard();
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Live.tsv")), QByteArray("old\n"));

    ASSERT_TRUE(f.file.OpenPlaylistFile(f.path("Playlist/Live.tsv"), QLatin1Char('W')));
    f.file.writeLine("one", LineEnd::Lf);
    f.file.writeLine("two", LineEnd::CrLf);
    EXPECT_TRUE(f.file.ClosePlaylistFile());
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Live.tsv")), QByteArray("one\ntwo\r\n"));
    EXPECT_TRUE(f.sink.messages.empty());
}

TEST(PlaylistFile, AWriteThatRunsOutOfSpaceFailsAndKeepsTheOldFile)
{
    test::PlaylistFolders f;
    f.write(QStringLiteral("Playlist/Live.tsv"), "old\n");
    ASSERT_TRUE(f.file.OpenPlaylistFile(f.path("Playlist/Live.tsv"), QLatin1Char('W')));
    auto fullDisk = std::make_unique<brenkolt::test::FileSizeLimit>(4);
    const bool first = f.file.writeLine("a line longer than the limit", LineEnd::CrLf);
    const bool closed = f.file.ClosePlaylistFile();
    fullDisk.reset();
    EXPECT_FALSE(first);
    EXPECT_FALSE(closed) << "a truncated playlist is never reported as written";
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Live.tsv")), QByteArray("old\n"));
}

} // namespace
