// Changing and deleting whole playlists over bank trees made in code: new
// memory and viewer, a new drive, base and sub-folder, filters that some
// entries fail, missing banks, deleting by folder and by filter, a playlist
// emptied, and a replace that fails.

#include "playlist/playlist_builder.h"
#include "playlist/playlist_change.h"
#include "tests/playlist/playlist_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace brenkolt::playlist {
namespace {

// kLive further down is built from this at start-up. Objects of one source file are initialized in
// the order of their definition, so the header has to stay above it.
const QByteArray kHeader = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n";

// Both banks exist in the folders of the fixture, while the playlists name them on drive E. The
// tests for empty memories and missing banks therefore rely on the builder finding a listed bank
// below the bank folder whatever drive its entry names.
class ChangeAndDelete : public ::testing::Test {
protected:
    ChangeAndDelete()
    {
        f.writeBank(QStringLiteral("Bank/Pop/Song.S917.RGT"), {true, true, true, true, true});
        // Memory 3 of Other is empty, while Song holds all five. One new memory 3 can thus succeed
        // for one entry and fail for the other in the same run.
        f.writeBank(QStringLiteral("Bank/Rock/Other.S917.RGT"), {true, true, false, true, true});
    }

    // Fields not set here keep the defaults of PlaylistJob. Memory, viewer and filters left that
    // way change nothing and let each entry pass, which the sorting test below depends on.
    PlaylistJob changeJob() const
    {
        PlaylistJob job;
        job.function = PlaylistFunction::Change;
        job.playlist = f.path(QStringLiteral("Playlist/Live.tsv"));
        job.settingTests = false;
        return job;
    }
    // The star defaults let each memory and viewer pass, so a call with just a folder filters by
    // folder alone. The memory is given as in the titles: "2" finds entries whose REGIST is 1.
    PlaylistJob deleteJob(const char* folder, const char* memory = "*", const char* view = "*") const
    {
        PlaylistJob job = changeJob();
        job.function = PlaylistFunction::Delete;
        job.directoryFilter = QLatin1String(folder);
        job.MemoryFilter = QLatin1String(memory);
        job.OpenViewFilter = QLatin1String(view);
        return job;
    }
    QByteArray playlist() const { return f.read(QStringLiteral("Playlist/Live.tsv")); }

    // The builder is made from the two members above it, so the order of these three matters.
    test::PlaylistFolders f;
    test::FakeSongTypes songTypes;
    PlaylistBuilder builder{f.context, songTypes};
};

// A header, a blank line kept in place, a CR LF line end and two categories.
const QByteArray kLive = kHeader
                         + "\n"
                           "Song\tE:/Bank/Pop/Song.S917.RGT\tOFF\tOFF\r\n"
                           "Other (2)\tE:/Bank/Rock/Other.S917.RGT\t1\tTEXT\n";

TEST_F(ChangeAndDelete, ChangeRewritesTheEntriesThatPassTheFilters)
{
    struct Case {
        const char* name;
        const char* newBase;
        const char* newSubDir;
        const char* memoryNew;
        const char* viewNew;
        const char* memoryFilter;
        const char* folderFilter;
        // Switches on the look into the bank, and with it the titles stay as they are: memory 5
        // gives "Song (5)" without tests but plain "Song" with them.
        bool tests;
        QByteArray song;
        QByteArray other;
    };
    const QList<Case> cases = {
        {"new memory", "*:/*", "", "5", "*", "*", "*:/*", false,
         "Song (5)\tE:/Bank/Pop/Song.S917.RGT\t4\tOFF", "Other (5)\tE:/Bank/Rock/Other.S917.RGT\t4\tTEXT"},
        {"new memory, titles kept", "*:/*", "", "5", "*", "*", "*:/*", true,
         "Song\tE:/Bank/Pop/Song.S917.RGT\t4\tOFF", "Other (2)\tE:/Bank/Rock/Other.S917.RGT\t4\tTEXT"},
        {"memory tested empty", "*:/*", "", "3", "*", "*", "*:/*", true,
         "Song\tE:/Bank/Pop/Song.S917.RGT\t2\tOFF", "Other (2)\tE:/Bank/Rock/Other.S917.RGT\tOFF\tOFF"},
        {"new viewer", "*:/*", "", "*", "SCORE", "*", "*:/*", false,
         "Song\tE:/Bank/Pop/Song.S917.RGT\tOFF\tSCORE", "Other (2)\tE:/Bank/Rock/Other.S917.RGT\t1\tSCORE"},
        {"another drive", "F:/*", "", "*", "*", "*", "*:/*", false,
         "Song\tF:/Bank/Pop/Song.S917.RGT\tOFF\tOFF", "Other (2)\tF:/Bank/Rock/Other.S917.RGT\t1\tTEXT"},
        {"new base and sub-folder, one entry filtered out", "F:/NewBank", "/Rock/", "*", "*", "2", "*:/*", false,
         "Song\tF:/NewBank/Pop/Song.S917.RGT\tOFF\tOFF", "Other (2)\tF:/NewBank/Rock/Other.S917.RGT\t1\tTEXT"},
        {"memory filter keeps the other line", "*:/*", "", "3", "*", "2", "*:/*", false,
         "Song\tE:/Bank/Pop/Song.S917.RGT\tOFF\tOFF", "Other (3)\tE:/Bank/Rock/Other.S917.RGT\t2\tTEXT"},
        {"folder filter on any drive", "*:/*", "", "1", "*", "*", "*:/Bank/Pop/", false,
         "Song (1)\tE:/Bank/Pop/Song.S917.RGT\t0\tOFF", "Other (2)\tE:/Bank/Rock/Other.S917.RGT\t1\tTEXT"},
    };
    for (const Case& c : cases) {
        // Each run rewrites the playlist, so each case starts again from the same text.
        f.write(QStringLiteral("Playlist/Live.tsv"), kLive);
        f.sink.messages.clear();
        PlaylistJob job = changeJob();
        job.newBase = QLatin1String(c.newBase);
        job.newSubDir = QLatin1String(c.newSubDir);
        job.MemoryNew = QLatin1String(c.memoryNew);
        job.OpenViewNew = QLatin1String(c.viewNew);
        job.MemoryFilter = QLatin1String(c.memoryFilter);
        job.directoryFilter = QLatin1String(c.folderFilter);
        job.settingTests = c.tests;
        // The count covers the entries of the playlist, not the changed ones: it stays 2 even
        // where a filter lets one entry through.
        EXPECT_EQ(builder.RunPlaylistFunction(job).count, 2) << c.name;
        // The blank line stays second, and the CR LF that ended the Song line in kLive is now LF,
        // like the header.
        EXPECT_EQ(playlist(), kHeader + "\n" + c.song + '\n' + c.other + '\n') << c.name;
        ASSERT_EQ(f.sink.keys(), QStringList{QStringLiteral("16202")}) << c.name;
        EXPECT_EQ(f.sink.messages[0].p1, job.playlist) << c.name;
        // The new text goes through the work file Temp.txt, which must not be left behind once the
        // playlist is replaced.
        EXPECT_FALSE(f.exists(QStringLiteral("Playlist/Temp.txt"))) << c.name;
    }
}

TEST_F(ChangeAndDelete, ChangeDropsEntriesWhoseBankIsMissingAndSorts)
{
    // No bank was written for Gone.RGT, so deleteMissing drops this entry and two remain.
    f.write(QStringLiteral("Playlist/Live.tsv"), kLive + "Gone\tE:/Bank/Pop/Gone.RGT\tOFF\tOFF\n");
    PlaylistJob job = changeJob();
    job.newBase = QStringLiteral("I:/*");
    // Sorting also removes the blank line of kLive, which is why the expected text has none,
    // unlike in the plain Change above.
    job.sortByTitle = true;
    job.deleteMissing = true;
    EXPECT_EQ(builder.RunPlaylistFunction(job).count, 2);
    EXPECT_EQ(playlist(), kHeader + "Other (2)\tI:/Bank/Rock/Other.S917.RGT\t1\tTEXT\n"
                                    "Song\tI:/Bank/Pop/Song.S917.RGT\tOFF\tOFF\n");

    // Without the option the entry stays, rebuilt like the others.
    f.write(QStringLiteral("Playlist/Live.tsv"), kHeader + "Gone\tE:/Bank/Pop/Gone.RGT\tOFF\tOFF\n");
    job.sortByTitle = false;
    job.deleteMissing = false;
    builder.RunPlaylistFunction(job);
    // The drive still changes from E to I, so a missing bank doesn't exempt an entry from the
    // rewrite.
    EXPECT_EQ(playlist(), kHeader + "Gone\tI:/Bank/Pop/Gone.RGT\tOFF\tOFF\n");
}

TEST_F(ChangeAndDelete, AFailedReplaceLeavesTheOldPlaylist)
{
    f.write(QStringLiteral("Playlist/Live.tsv"), kLive);
    PlaylistJob job = changeJob();
    job.newBase = QStringLiteral("F:/*");
    const QString path = job.playlist;
    // Stands in for the step that puts the work file in place of the playlist.
    // ChangePlaylistEntries is called directly because it takes this function as an argument,
    // which a run through the builder does not.
    const auto refuse = [](const QString&, const QString&) { return false; };
    ChangePlaylistEntries(f.context, builder, job, path, refuse);
    // kLive still has its CR LF after Song, so this comparison would also notice a rewrite that
    // merely evened out the line ends.
    EXPECT_EQ(playlist(), kLive);
    ASSERT_EQ(f.sink.keys(), QStringList{QStringLiteral("16212")});
    // The message names the playlist folder and not the playlist itself.
    EXPECT_EQ(f.sink.messages[0].p1, f.settings.setup.playlistFolder);
    // The new text waits in the work file.
    EXPECT_TRUE(f.read(QStringLiteral("Playlist/Temp.txt")).contains("F:/Bank/Pop/Song.S917.RGT"));

    // A work file that cannot be written.
    QFile::remove(f.path(QStringLiteral("Playlist/Temp.txt")));
    // A folder in place of the work file makes opening it for writing fail on any platform,
    // without touching permissions.
    QDir().mkpath(f.path(QStringLiteral("Playlist/Temp.txt")));
    f.sink.messages.clear();
    // The filter would match Song, so the playlist stays whole because of the failed write and not
    // because nothing was found. Delete reports it with the same message as Change.
    DeletePlaylistEntries(f.context, deleteJob("*:/Bank/Pop/"), path);
    EXPECT_EQ(playlist(), kLive);
    EXPECT_EQ(f.sink.keys(), QStringList{QStringLiteral("16212")});

    // A playlist that cannot be read changes nothing.
    QDir().mkpath(f.path(QStringLiteral("Playlist/Folder.tsv")));
    f.sink.messages.clear();
    job.playlist = f.path(QStringLiteral("Playlist/Folder.tsv"));
    const PlaylistRunOutcome out = builder.RunPlaylistFunction(job);
    EXPECT_EQ(out.count, 0);
    EXPECT_EQ(f.sink.keys(), QStringList{QStringLiteral("2303")});
    // The failed run must not have removed the folder or put a file in its place.
    EXPECT_TRUE(QFileInfo(job.playlist).isDir());
}

TEST_F(ChangeAndDelete, DeleteDropsTheEntriesOfAFolderOrFilter)
{
    // None of these banks exist in the fixture: Delete decides by the text of the entries and
    // needs no bank files. A and B share a folder on different drives, and B and D share memory 2
    // with different viewers, so each filter can be told apart.
    const QByteArray live = kHeader
                            + "A\tE:/Bank/Pop/A.RGT\tOFF\tOFF\n"
                              "B (2)\tI:/Bank/Pop/B.RGT\t1\tTEXT\n"
                              "C\tE:/Bank/Rock/C.RGT\tOFF\tOFF\n"
                              "\n"
                              "D (2)\tE:/Bank/Rock/D.RGT\t1\tOFF\n";
    struct Case {
        const char* folder;
        const char* memory;
        const char* view;
        QByteArray kept;
        const char* deleted;
    };
    // Filters combine, so an entry goes only if it passes each of them: Rock with memory 2 takes D
    // and leaves C, which is OFF, and B, which is in Pop. "*:/Bank/Pop/" takes A and B on both
    // drives, "E:/Bank/Pop/" just A. The blank line stays in each result.
    const QList<Case> cases = {
        {"*:/Bank/Pop/", "*", "*",
         kHeader + "C\tE:/Bank/Rock/C.RGT\tOFF\tOFF\n\nD (2)\tE:/Bank/Rock/D.RGT\t1\tOFF\n", "2"},
        {"E:/Bank/Pop/", "*", "*",
         kHeader + "B (2)\tI:/Bank/Pop/B.RGT\t1\tTEXT\nC\tE:/Bank/Rock/C.RGT\tOFF\tOFF\n\nD (2)\tE:/Bank/Rock/D.RGT\t1\tOFF\n",
         "1"},
        {"*:/*", "2", "*", kHeader + "A\tE:/Bank/Pop/A.RGT\tOFF\tOFF\nC\tE:/Bank/Rock/C.RGT\tOFF\tOFF\n\n", "2"},
        {"*:/*", "OFF", "*", kHeader + "B (2)\tI:/Bank/Pop/B.RGT\t1\tTEXT\n\nD (2)\tE:/Bank/Rock/D.RGT\t1\tOFF\n", "2"},
        {"*:/Bank/Rock/", "2", "*",
         kHeader + "A\tE:/Bank/Pop/A.RGT\tOFF\tOFF\nB (2)\tI:/Bank/Pop/B.RGT\t1\tTEXT\nC\tE:/Bank/Rock/C.RGT\tOFF\tOFF\n\n",
         "1"},
        {"*:/*", "*", "TEXT",
         kHeader + "A\tE:/Bank/Pop/A.RGT\tOFF\tOFF\nC\tE:/Bank/Rock/C.RGT\tOFF\tOFF\n\nD (2)\tE:/Bank/Rock/D.RGT\t1\tOFF\n",
         "1"},
        // Every folder of drive I.
        {"I:/*", "*", "*",
         kHeader + "A\tE:/Bank/Pop/A.RGT\tOFF\tOFF\nC\tE:/Bank/Rock/C.RGT\tOFF\tOFF\n\nD (2)\tE:/Bank/Rock/D.RGT\t1\tOFF\n",
         "1"},
    };
    for (const Case& c : cases) {
        f.write(QStringLiteral("Playlist/Live.tsv"), live);
        f.sink.messages.clear();
        const PlaylistRunOutcome out = builder.RunPlaylistFunction(deleteJob(c.folder, c.memory, c.view));
        EXPECT_FALSE(out.playlistRemoved) << c.folder << c.memory;
        EXPECT_EQ(playlist(), c.kept) << c.folder << c.memory;
        // One message per run, and ASSERT keeps the index below valid.
        ASSERT_EQ(f.sink.messages.size(), 1u) << c.folder << c.memory;
        EXPECT_EQ(f.sink.messages[0].key, QStringLiteral("2906"));
        // Unlike the count of the other functions, this is the number of entries deleted, passed
        // as text.
        EXPECT_EQ(f.sink.messages[0].p1, QLatin1String(c.deleted)) << c.folder << c.memory;
    }

    // Nothing matches: no alert, the playlist as it was.
    f.write(QStringLiteral("Playlist/Live.tsv"), live);
    f.sink.messages.clear();
    // No entry lies in Jazz. Zero deletions have to stay silent instead of being reported as 0.
    builder.RunPlaylistFunction(deleteJob("*:/Bank/Jazz/"));
    EXPECT_EQ(playlist(), live);
    EXPECT_TRUE(f.sink.messages.empty());
}

TEST_F(ChangeAndDelete, DeletingEveryEntryDeletesThePlaylist)
{
    f.write(QStringLiteral("Playlist/Live.tsv"), kLive);
    // "*:/Bank/" names neither Pop nor Rock, so a folder filter also takes what lies in the
    // folders below it.
    const PlaylistRunOutcome out = builder.RunPlaylistFunction(deleteJob("*:/Bank/"));
    // kLive has a blank line too, and that is not enough to keep the playlist: without entries the
    // file is removed, and the outcome tells the caller.
    EXPECT_TRUE(out.playlistRemoved);
    EXPECT_FALSE(f.exists(QStringLiteral("Playlist/Live.tsv")));
    EXPECT_FALSE(f.exists(QStringLiteral("Playlist/Temp.txt")));
    // The removal is reported before the number of deleted entries, and the list comparison fixes
    // that order.
    ASSERT_EQ(f.sink.keys(), (QStringList{QStringLiteral("16211"), QStringLiteral("2906")}));
    EXPECT_EQ(f.sink.messages[0].p1, f.path(QStringLiteral("Playlist/Live.tsv")));
    EXPECT_EQ(f.sink.messages[1].p1, QStringLiteral("2"));
}

// Every writer that rewrites a playlist keeps the line end of its first line,
// CR LF or LF, and gives it to every line, those it adds and those an older
// program ended otherwise.
TEST_F(ChangeAndDelete, EveryRewriteKeepsThePlaylistsLineEnd)
{
    const QString path = f.path(QStringLiteral("Playlist/Live.tsv"));
    // The first line ends in LF and the second in CR LF, so whichever end the header has, one of
    // the two is wrong and has to be converted.
    const QByteArray lines = "Süß & Co\tE:/Bank/Pop/Song.S917.RGT\tOFF\tOFF\n"
                             "Tom’s (2)\tE:/Bank/Rock/Other.S917.RGT\t1\tTEXT\r\n";
    // The lambdas capture by reference and are run inside this test, while path and the fixture
    // are alive. Each one makes its own job and reads the playlist the loop has just written.
    const std::pair<const char*, std::function<void()>> writers[] = {
        {"change",
         [&] {
             PlaylistJob job = changeJob();
             job.newBase = QStringLiteral("*:/*");
             job.MemoryNew = QStringLiteral("5");
             job.OpenViewNew = QStringLiteral("*");
             job.MemoryFilter = QStringLiteral("*");
             job.directoryFilter = QStringLiteral("*:/*");
             builder.RunPlaylistFunction(job);
         }},
        {"delete", [&] { builder.RunPlaylistFunction(deleteJob("*:/Bank/Rock/")); }},
        {"sort", [&] { SortPlaylistFile(path, QLatin1Char('D')); }},
        {"append",
         [&] {
             PlaylistJob job = changeJob();
             job.function = PlaylistFunction::Append;
             job.source = f.path(QStringLiteral("Bank"));
             job.MemoryNew = QStringLiteral("1");
             job.OpenViewNew = QStringLiteral("OFF");
             job.newBase = QStringLiteral("I:/Bank");
             builder.RunPlaylistFunction(job);
         }},
        {"merge",
         [&] {
             // The merged playlist mixes its line ends as well: the header has CR LF and the entry
             // LF. Neither may decide the result, which follows the target.
             f.write(QStringLiteral("Playlist/Other.tsv"), "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\r\nÄrger\tI:/A/y.RGT\t1\tTEXT\n");
             PlaylistJob job;
             job.function = PlaylistFunction::Append;
             job.mergeOffered = true;
             job.mergeTarget = path;
             job.mergeSource = f.path(QStringLiteral("Playlist/Other.tsv"));
             // The merge asks whether to delete the source; the answer is no, and it is set anew
             // for each run.
             f.sink.answers = {false};
             builder.RunPlaylistFunction(job);
         }},
    };
    for (const LineEnd end : {LineEnd::Lf, LineEnd::CrLf}) {
        for (const auto& [what, write] : writers) {
            SCOPED_TRACE(std::string(what) + (end == LineEnd::Lf ? " LF" : " CR LF"));
            // The line end under test is put on the header alone, since the first line is what
            // decides for the whole file.
            const QByteArray before = QByteArray("TITLE\tFILEPATH\tREGIST\tOPENVIEWER") + lineEndBytes(end).toByteArray() + lines;
            // Written again before each writer, so none of them sees the result of another.
            f.write(QStringLiteral("Playlist/Live.tsv"), before);
            write();
            const QByteArray after = playlist();
            // Guards against a writer that did nothing. Sort by folder finds Pop before Rock
            // already in order, so there the converted line end is the whole difference.
            EXPECT_NE(after, before);
            // Converting the result to the wanted line end must change nothing, which holds only
            // if each line has it already.
            EXPECT_EQ(after, withLineEnd(after, end));
        }
    }
}

} // namespace
} // namespace brenkolt::playlist
