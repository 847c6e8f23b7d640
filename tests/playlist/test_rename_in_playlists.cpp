// Renaming banks and titles in every playlist, and what a failed replace leaves.

#include "playlist/rename_in_playlists.h"

#include "tests/playlist/playlist_fixture.h"

using namespace brenkolt;
using namespace brenkolt::playlist;

namespace {

// Ends in a plain LF. Tests that need CR LF playlists write their header out instead.
const QByteArray kRenameHeader = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n";

TEST(RenameContent, BankAndTitleIgnoringCase)
{
    // Mixes line ends, a blank line and a last line without a line end. The header's CR LF decides
    // for the whole output: each line gets it, the last one too, and the blank line is dropped.
    const QByteArray content = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\r\n"
                               "Song A\tI:/Bank/Pop/song.rgt\t3\tOFF\r\n"
                               "\r\n"
                               "TITLE\tagain\n"
                               "MAIN TITLE\tI:/Bank/Pop/MAIN TITLE.RGT\t0\tOFF\n"
                               "Other\tI:/Bank/Pop/Other.RGT\tOFF\tTEXT\n"
                               "song a\tI:\\Bank\\Rock\\Else.RGT\t1\tOFF\n"
                               "Already\tI:/Bank/Pop/NEW.rgt\t2\tOFF";
    bool changed = false;
    // The order is old bank, old title, new bank, new title. SONG.RGT finds song.rgt, so that line
    // gets New.RGT and the title Song. "song a" stays, because its bank is Else.RGT: a matching
    // title alone isn't enough.
    const QByteArray out = renamePlaylistContent(
        content, {QStringLiteral("SONG.RGT"), QStringLiteral("Song A"), QStringLiteral("New.RGT"), QStringLiteral("Song")}, &changed);
    EXPECT_TRUE(changed);
    // The playlist keeps its CR LF; a line of another bank keeps its title.
    // Only the first line is the header: a later one holding "TITLE" and a
    // TAB is an entry, kept as it is.
    EXPECT_EQ(out, QByteArray("TITLE\tFILEPATH\tREGIST\tOPENVIEWER\r\n"
                              "Song\tI:/Bank/Pop/New.RGT\t3\tOFF\r\n"
                              "TITLE\tagain\r\n"
                              "MAIN TITLE\tI:/Bank/Pop/MAIN TITLE.RGT\t0\tOFF\r\n"
                              "Other\tI:/Bank/Pop/Other.RGT\tOFF\tTEXT\r\n"
                              "song a\tI:\\Bank\\Rock\\Else.RGT\t1\tOFF\r\n"
                              "Already\tI:/Bank/Pop/NEW.rgt\t2\tOFF\r\n"));

    // An entry that carries the new name already is no change.
    renamePlaylistContent("T\nX\tI:/B/P/New.RGT\t0\tOFF\n",
                          {QStringLiteral("New.rgt"), QStringLiteral("Z"), QStringLiteral("NEW.RGT"), QStringLiteral("Y")}, &changed);
    // The flag was still true from the first call, so this also shows that a call without a change
    // sets it to false. New.RGT and NEW.RGT differ in case only, which counts as the same name.
    EXPECT_FALSE(changed);
    // Without a change the result is empty, not a copy of the input. A caller has to look at the
    // flag before it uses or writes the result.
    EXPECT_TRUE(renamePlaylistContent("T\nX\tI:/B/P/New.RGT\t0\tOFF\n", {QStringLiteral("New.rgt"), {}, QStringLiteral("NEW.RGT"), {}}, &changed).isEmpty());
    // Umlauts are letters like any other.
    EXPECT_EQ(renamePlaylistContent("T\nÄrger\tI:/B/P/Süß.RGT\t0\tOFF\n",
                                    {QStringLiteral("SÜß.rgt"), QStringLiteral("ärger"), QStringLiteral("Neu.RGT"), QStringLiteral("Ärgerlich")}, &changed),
              QByteArray("T\nÄrgerlich\tI:/B/P/Neu.RGT\t0\tOFF\n"));
    // Ignoring case doesn't go as far as spelling: Suesz and Aerger are other names than Süß and
    // Ärger. The flag goes from true back to false.
    renamePlaylistContent("T\nAerger\tI:/B/P/Suesz.RGT\t0\tOFF\n", {QStringLiteral("Süß.RGT"), QStringLiteral("Ärger"), QStringLiteral("x"), QStringLiteral("y")}, &changed);
    EXPECT_FALSE(changed);    // A list without a header may begin with an entry: it takes the rename.
    // The first field reads TITLE, but a bank path follows it, so the line is an entry. Its path
    // goes from Blue Moon.RGT to Blue Night.RGT, while the title TITLE stays, as it isn't the old
    // title Blue Moon.
    EXPECT_EQ(renamePlaylistContent("TITLE\tI:/Bank/Pop/Blue Moon.RGT\t0\tOFF\nX\tI:/Bank/Pop/X.RGT\t1\tOFF\n",
                                    {QStringLiteral("Blue Moon.RGT"), QStringLiteral("Blue Moon"),
                                     QStringLiteral("Blue Night.RGT"), QStringLiteral("Blue Night")},
                                    &changed),
              QByteArray("TITLE\tI:/Bank/Pop/Blue Night.RGT\t0\tOFF\nX\tI:/Bank/Pop/X.RGT\t1\tOFF\n"));
    EXPECT_TRUE(changed);
}

// Each test gets its own playlist folders and its own empty list box, so files and messages don't
// carry over from one test to the next.
class RenameTest : public ::testing::Test {
protected:
    test::PlaylistFolders f;
    QStringList listBox;

    // The short form for a single rename: the kind "BF", the "3" and the sub-folder Pop are fixed
    // here. A test that needs other values calls RenameInPlaylists itself. The writer can be
    // exchanged to count or fail the replacing.
    bool run(const QString& oldBank, const QString& oldTitle, const QString& newBank, const QString& newTitle,
             const ReplaceFileFn& replace = replaceFileContent)
    {
        return RenameInPlaylists(f.context, listBox, QStringLiteral("BF"), oldBank, oldTitle, QStringLiteral("3"),
                                 QStringLiteral("Pop"), newBank, newTitle, replace);
    }
};

TEST_F(RenameTest, RewritesMatchingPlaylistsAndLeavesOthersByteIdentical)
{
    // A rewrite would drop the blank line and make the line ends alike. Finding the same bytes
    // afterwards therefore shows that the file wasn't rewritten, not just that its entries are
    // equal.
    const QByteArray untouched = kRenameHeader + "\r\nX\tI:/Bank/Pop/X.RGT\t1\tOFF\r\nTITLE\tdup\n";
    f.write(QStringLiteral("Playlist/A.tsv"), kRenameHeader + "Song\tI:/Bank/Pop/Song.RGT\t1\tOFF\n");
    // "Song" there is the title of another bank: it stays.
    const QByteArray b = kRenameHeader + "Song\tI:/Bank/Rock/R.RGT\tOFF\tOFF\r\n";
    // The extension in capitals has to be found as well; the list box shows the name as plain "B".
    f.write(QStringLiteral("Playlist/B.TSV"), b);
    f.write(QStringLiteral("Playlist/C.tsv"), untouched);
    // The run has to fill the box anew: this entry must be gone afterwards, not stand in front of
    // the playlists.
    listBox << QStringLiteral("stale");

    // The old names match in other case, and the new title is written only up to its plus sign:
    // "Live+Mix" becomes "Live".
    EXPECT_TRUE(run(QStringLiteral("song.rgt"), QStringLiteral("SONG"), QStringLiteral("Live.RGT"), QStringLiteral("Live+Mix")));
    EXPECT_EQ(f.read(QStringLiteral("Playlist/A.tsv")), kRenameHeader + "Live\tI:/Bank/Pop/Live.RGT\t1\tOFF\n");
    EXPECT_EQ(f.read(QStringLiteral("Playlist/B.TSV")), b);
    EXPECT_EQ(f.read(QStringLiteral("Playlist/C.tsv")), untouched);
    // The names come without extension, with the entry for a new list at the end.
    EXPECT_EQ(listBox, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("+ New list")}));
    EXPECT_TRUE(f.sink.messages.empty());
    // Three playlists went in and three files are there, so replacing A.tsv left no helper file
    // behind in the folder.
    EXPECT_EQ(QDir(f.path("Playlist")).entryList(QDir::Files).size(), 3);
}

// The rewrite for a rename keeps every entry, "MAIN TITLE" and a list kept in
// a sub-folder included.
TEST_F(RenameTest, AnEntryTitledTitleAndAListInASubFolderKeepEveryEntry)
{
    const QByteArray mainTitle = "MAIN TITLE\tI:/Bank/Pop/MAIN TITLE.RGT\t0\tOFF\n";
    // The entry to rename stands behind the "MAIN TITLE" one, so the rewrite has to carry that
    // line over unchanged on its way.
    f.write(QStringLiteral("Playlist/Sub/Unter.tsv"), kRenameHeader + mainTitle + "Song\tI:/Bank/Pop/Song.RGT\t1\tOFF\n");
    EXPECT_TRUE(run(QStringLiteral("Song.RGT"), QStringLiteral("Song"), QStringLiteral("Live.RGT"), QStringLiteral("Live")));
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Sub/Unter.tsv")),
              kRenameHeader + mainTitle + "Live\tI:/Bank/Pop/Live.RGT\t1\tOFF\n");
    // The list is rewritten where it lies, not under its bare name in the playlist folder.
    EXPECT_FALSE(f.exists(QStringLiteral("Playlist/Unter.tsv")));
}

// A deleted bank keeps its line: the title and the file name become "*", while the folder, the
// registration and the Openview value stay. The number of entries doesn't change.
TEST_F(RenameTest, DeletionWritesStars)
{
    f.write(QStringLiteral("Playlist/A.tsv"), kRenameHeader + "Song\tI:/Bank/Pop/Song.RGT\tOFF\tOFF\n");
    EXPECT_TRUE(run(QStringLiteral("Song.RGT"), QStringLiteral("Song"), QStringLiteral("*"), QStringLiteral("*")));
    EXPECT_EQ(f.read(QStringLiteral("Playlist/A.tsv")), kRenameHeader + "*\tI:/Bank/Pop/*\tOFF\tOFF\n");
}

TEST_F(RenameTest, FailedCreateOrReplaceStopsAndKeepsTheOldFile)
{
    // Both playlists hold the bank, so both would be due for writing. That makes the list of
    // attempts tell whether the run stops at the first failure.
    const QByteArray a = kRenameHeader + "Song\tI:/Bank/Pop/Song.RGT\t1\tOFF\n";
    f.write(QStringLiteral("Playlist/A.tsv"), a);
    f.write(QStringLiteral("Playlist/B.tsv"), a);
    QStringList attempts;
    // Makes a writer that notes the file name, touches nothing on the disk and gives the wanted
    // result. The result is captured by value, because the parameter is gone by the time the
    // writer runs; attempts is captured by reference, so the test sees what was noted.
    auto failing = [&](ReplaceResult result) {
        return [&attempts, result](const QString& path, const QByteArray&) {
            attempts << QFileInfo(path).fileName();
            return result;
        };
    };

    // The titles are empty here: the bank name alone is enough to make a playlist due for writing.
    EXPECT_FALSE(run(QStringLiteral("Song.RGT"), {}, QStringLiteral("New.RGT"), {}, failing(ReplaceResult::CannotCreate)));
    // An assertion that ends the test, as the next line reads the first message and needs one to
    // be there.
    ASSERT_EQ(f.sink.keys(), QStringList{QStringLiteral("2323")});
    EXPECT_EQ(f.sink.messages[0].p1, f.path("Playlist"));
    // B.tsv isn't tried any more once A.tsv has failed.
    EXPECT_EQ(attempts, QStringList{QStringLiteral("A.tsv")});

    // The messages and the attempts both add up over calls, so they have to be emptied before the
    // second failure is looked at.
    f.sink.messages.clear();
    attempts.clear();
    EXPECT_FALSE(run(QStringLiteral("Song.RGT"), {}, QStringLiteral("New.RGT"), {}, failing(ReplaceResult::CannotReplace)));
    // Message 2324 names the playlist too, without its extension; 2323 above is checked for the
    // folder only.
    ASSERT_EQ(f.sink.keys(), QStringList{QStringLiteral("2324")});
    EXPECT_EQ(f.sink.messages[0].p1, f.path("Playlist"));
    EXPECT_EQ(f.sink.messages[0].p2, QStringLiteral("A"));
    EXPECT_EQ(attempts, QStringList{QStringLiteral("A.tsv")});
    // The writer did nothing, so unchanged files show that the run doesn't touch a playlist in any
    // way other than through the writer.
    EXPECT_EQ(f.read(QStringLiteral("Playlist/A.tsv")), a);
    EXPECT_EQ(f.read(QStringLiteral("Playlist/B.tsv")), a);
}

// Tests the real writer on its own: an existing file gets the new content in full, and a target in
// a folder that doesn't exist is reported as CannotCreate.
TEST(ReplaceFileContent, ReplacesWholeOrReportsCreate)
{
    test::PlaylistFolders f;
    f.write(QStringLiteral("Playlist/A.tsv"), "old\n");
    EXPECT_EQ(replaceFileContent(f.path("Playlist/A.tsv"), "new\n"), ReplaceResult::Ok);
    EXPECT_EQ(f.read(QStringLiteral("Playlist/A.tsv")), QByteArray("new\n"));
    EXPECT_EQ(replaceFileContent(f.path("Missing/A.tsv"), "new\n"), ReplaceResult::CannotCreate);
}

// The renames of one run in one pass give what one call per rename gives,
// in list order: chains, a rename back, case-only and title-only renames.
TEST(RenameContentList, EqualsOneCallPerRenameInOrder)
{
    // One line for each thing that could make the two ways differ: a blank line, mixed line ends,
    // backslashes, a later TITLE line, an umlaut and a last line without a line end.
    const QByteArray content = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\r\n"
                               "A\tI:/Bank/Pop/a.rgt\t1\tOFF\r\n"
                               "\r\n"
                               "B\tI:\\Bank\\Rock\\B.RGT\t2\tOFF\n"
                               "TITLE\tagain\n"
                               "c\tI:/Bank/Pop/C.rgt\t3\tTEXT\n"
                               "Übel\tI:/Bank/Pop/Übel.rgt\t4\tOFF\n"
                               "Kept\tI:/Bank/Pop/Kept.rgt\t5\tOFF";
    // Builds a rename from UTF-8 literals, which the umlauts need. The sub-folder and the twin
    // flag are left out, so these renames aren't bound to one folder.
    const auto r = [](const char* oldBank, const char* oldTitle, const char* newBank, const char* newTitle) {
        return PlaylistRename{QString::fromUtf8(oldBank), QString::fromUtf8(oldTitle), QString::fromUtf8(newBank),
                              QString::fromUtf8(newTitle)};
    };
    // The order of the renames matters. In the chain a.rgt becomes b.rgt, which the second rename
    // finds as B.rgt and turns into C.rgt. Run backwards, the old B.RGT becomes C.rgt first, and
    // a.rgt then stops at b.rgt.
    const struct {
        const char* what;
        QList<PlaylistRename> renames;
    } cases[] = {
        {"one rename", {r("A.RGT", "A", "A1.rgt", "A1")}},
        {"a chain", {r("a.rgt", "a", "b.rgt", "b"), r("B.rgt", "B", "C.rgt", "C")}},
        {"a chain run backwards", {r("B.rgt", "B", "C.rgt", "C"), r("a.rgt", "a", "b.rgt", "b")}},
        {"there and back", {r("a.rgt", "A", "x.rgt", "X"), r("X.RGT", "x", "a.rgt", "A")}},
        {"case only", {r("kept.rgt", "Kept", "KEPT.rgt", "kept")}},
        {"umlauts", {r("übel.RGT", "ÜBEL", "Uebel.rgt", "Uebel")}},
        {"nothing matches", {r("none.rgt", "none", "x.rgt", "x")}},
        {"many", {r("a.rgt", "A", "a2.rgt", "A2"), r("b.rgt", "B", "b2.rgt", "B2"), r("c.rgt", "C", "a.rgt", "A"),
                  r("a2.rgt", "A2", "a3.rgt", "A3")}},
    };
    for (const auto& c : cases) {
        // The expected text is built by the single form, one rename after the other, each on the
        // result of the one before.
        QByteArray expected = content;
        bool anyChange = false;
        for (const PlaylistRename& rename : c.renames) {
            bool changed = false;
            const QByteArray next = renamePlaylistContent(expected, rename, &changed);
            // A call without a change returns nothing. Taking that over would empty the text for
            // the renames that follow.
            if (changed)
                expected = next;
            anyChange = anyChange || changed;
        }
        bool changed = false;
        const QByteArray out = renamePlaylistContent(content, c.renames, &changed);
        // In "there and back" the line ends with the names it began with, yet both single calls
        // report a change, so the single pass has to report one as well.
        EXPECT_EQ(changed, anyChange) << c.what;
        // Where no rename matches, the list form returns an empty result too, just as the single
        // form does.
        EXPECT_EQ(out, anyChange ? expected : QByteArray()) << c.what;
    }
}

TEST_F(RenameTest, ListOfRenamesWritesEachPlaylistOnceAndNamesAFailureOnce)
{
    // A.tsv is hit by both renames, B.tsv by the second only, and there in another sub-folder: a
    // rename without a sub-folder reaches a bank of that name in any folder.
    f.write(QStringLiteral("Playlist/A.tsv"), kRenameHeader + "One\tI:/Bank/Pop/One.RGT\t1\tOFF\nTwo\tI:/Bank/Pop/Two.RGT\t1\tOFF\n");
    f.write(QStringLiteral("Playlist/B.tsv"), kRenameHeader + "Two\tI:/Bank/Rock/Two.RGT\t1\tOFF\n");
    const QList<PlaylistRename> renames{{QStringLiteral("One.RGT"), QStringLiteral("One"), QStringLiteral("Eins.RGT"), QStringLiteral("Eins")},
                                        {QStringLiteral("Two.RGT"), QStringLiteral("Two"), QStringLiteral("Zwei.RGT"), QStringLiteral("Zwei+Live")}};
    QStringList written;
    // Notes the file name and then really replaces the file, so both the number of writes and the
    // content can be checked.
    const auto counting = [&written](const QString& path, const QByteArray& content) {
        written << QFileInfo(path).fileName();
        return replaceFileContent(path, content);
    };
    // The list form returns the names of the playlists that failed; empty means that all went
    // well.
    EXPECT_TRUE(RenameInPlaylists(f.context, listBox, renames, nullptr, counting).isEmpty());
    // Two renames changed A.tsv, but it is listed once: the playlist is written after all its
    // renames are done.
    EXPECT_EQ(written, (QStringList{QStringLiteral("A.tsv"), QStringLiteral("B.tsv")}));
    EXPECT_EQ(f.read(QStringLiteral("Playlist/A.tsv")),
              kRenameHeader + "Eins\tI:/Bank/Pop/Eins.RGT\t1\tOFF\nZwei\tI:/Bank/Pop/Zwei.RGT\t1\tOFF\n");
    // The plus rule holds for the list form too: "Zwei+Live" is written as "Zwei".
    EXPECT_EQ(f.read(QStringLiteral("Playlist/B.tsv")), kRenameHeader + "Zwei\tI:/Bank/Rock/Zwei.RGT\t1\tOFF\n");

    const QByteArray before = f.read(QStringLiteral("Playlist/A.tsv"));
    // Leads back to the first bank names. Both playlists now hold Zwei.RGT, so both would have to
    // be written.
    const QList<PlaylistRename> back{{QStringLiteral("Eins.RGT"), {}, QStringLiteral("One.RGT"), {}},
                                     {QStringLiteral("Zwei.RGT"), {}, QStringLiteral("Two.RGT"), {}}};
    // Only A comes back and only one message is sent, although this writer would fail for B as
    // well: the run ends at the first failure.
    EXPECT_EQ(RenameInPlaylists(f.context, listBox, back, nullptr,
                                [](const QString&, const QByteArray&) { return ReplaceResult::CannotReplace; }),
              QStringList{QStringLiteral("A")});
    ASSERT_EQ(f.sink.keys(), QStringList{QStringLiteral("2324")});
    EXPECT_EQ(f.sink.messages[0].p2, QStringLiteral("A"));
    EXPECT_EQ(f.read(QStringLiteral("Playlist/A.tsv")), before);
}

// A bank file's rename reaches the lines of its own sub-folder only, and only
// its own spelling where a twin differing in case lives beside it; a title
// changes on the lines the rename reaches only. The single rename of the main window (its bank
// renamed on disk first, as the song grid does) and the cleaner's list form
// alike.
TEST_F(RenameTest, ABankRenameReachesItsOwnSubFolderAndSpellingOnly)
{
    // Song01 stands in Pop and in Rock, and Pop also has a SONG01 that differs in case only. The
    // last two lines repeat one name in two folders, once with backslashes.
    const QByteArray list = kRenameHeader + "Song01\tI:/Bank/Pop/Song01.rgt\t1\tOFF\n"
                                            "Song01\tI:/Bank/Rock/Song01.rgt\t2\tOFF\n"
                                            "SONG01\tI:/Bank/Pop/SONG01.rgt\t3\tOFF\n"
                                            "Süß & mehr\tI:\\Bank\\Pop\\Süß & mehr.rgt\t4\tOFF\n"
                                            "Süß & mehr\tI:/Bank/Jazz Club/Süß & mehr.rgt\t5\tOFF\n";
    const struct {
        const char* what;
        const char* subFolder;
        const char* oldBank;
        const char* newBank;
        bool twinOnDisk;
        QByteArray expected;
    } cases[] = {
        {"the sub-folder decides", "Rock", "Song01.rgt", "Song50.rgt", false,
         kRenameHeader + "Song01\tI:/Bank/Pop/Song01.rgt\t1\tOFF\n"
                         "Song50\tI:/Bank/Rock/Song50.rgt\t2\tOFF\n"
                         "SONG01\tI:/Bank/Pop/SONG01.rgt\t3\tOFF\n"
                         "Süß & mehr\tI:\\Bank\\Pop\\Süß & mehr.rgt\t4\tOFF\n"
                         "Süß & mehr\tI:/Bank/Jazz Club/Süß & mehr.rgt\t5\tOFF\n"},
        {"a twin keeps its lines", "Pop", "Song01.rgt", "Song50.rgt", true,
         kRenameHeader + "Song50\tI:/Bank/Pop/Song50.rgt\t1\tOFF\n"
                         "Song01\tI:/Bank/Rock/Song01.rgt\t2\tOFF\n"
                         "SONG01\tI:/Bank/Pop/SONG01.rgt\t3\tOFF\n"
                         "Süß & mehr\tI:\\Bank\\Pop\\Süß & mehr.rgt\t4\tOFF\n"
                         "Süß & mehr\tI:/Bank/Jazz Club/Süß & mehr.rgt\t5\tOFF\n"},
        {"without a twin case is ignored", "Pop", "song01.RGT", "Song50.rgt", false,
         kRenameHeader + "Song50\tI:/Bank/Pop/Song50.rgt\t1\tOFF\n"
                         "Song01\tI:/Bank/Rock/Song01.rgt\t2\tOFF\n"
                         "Song50\tI:/Bank/Pop/Song50.rgt\t3\tOFF\n"
                         "Süß & mehr\tI:\\Bank\\Pop\\Süß & mehr.rgt\t4\tOFF\n"
                         "Süß & mehr\tI:/Bank/Jazz Club/Süß & mehr.rgt\t5\tOFF\n"},
        {"umlauts, blanks and & in folder and name", "Jazz Club", "SÜß & MEHR.rgt", "Suess und mehr.rgt", false,
         kRenameHeader + "Song01\tI:/Bank/Pop/Song01.rgt\t1\tOFF\n"
                         "Song01\tI:/Bank/Rock/Song01.rgt\t2\tOFF\n"
                         "SONG01\tI:/Bank/Pop/SONG01.rgt\t3\tOFF\n"
                         "Süß & mehr\tI:\\Bank\\Pop\\Süß & mehr.rgt\t4\tOFF\n"
                         "Suess und mehr\tI:/Bank/Jazz Club/Suess und mehr.rgt\t5\tOFF\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case runs through both forms and has to give the same playlist.
        for (const bool listForm : {false, true}) {
            // Banks of the round before have to go. The SONG01.rgt left by the twin case would
            // otherwise make the next case in Pop match by exact spelling, and song01.RGT would
            // find no line.
            QDir(f.path(QStringLiteral("Bank"))).removeRecursively();
            const QString folder = QStringLiteral("Bank/") + QString::fromUtf8(c.subFolder) + QLatin1Char('/');
            // Only the new name is on the disk, as the bank has been renamed before the playlists
            // are.
            f.writeBank(folder + QString::fromUtf8(c.newBank), {true});
            if (c.twinOnDisk)
                f.writeBank(folder + QStringLiteral("SONG01.rgt"), {true});
            // Written anew for each round, since the round before has already changed its lines.
            f.write(QStringLiteral("Playlist/Gig.tsv"), list);
            const QString oldBank = QString::fromUtf8(c.oldBank);
            const QString newBank = QString::fromUtf8(c.newBank);
            // The title is the file name up to its first dot, "Song01" for "Song01.rgt", so a bank
            // name in these cases must not hold a further dot.
            const QString oldTitle = oldBank.section(QLatin1Char('.'), 0, 0);
            const QString newTitle = newBank.section(QLatin1Char('.'), 0, 0);
            if (listForm) {
                // The list form is told of the sub-folder and the twin by the last two fields of
                // the rename.
                EXPECT_TRUE(RenameInPlaylists(f.context, listBox,
                                              {{oldBank, oldTitle, newBank, newTitle,
                                                QString::fromUtf8(c.subFolder), c.twinOnDisk}})
                                .isEmpty());
            } else {
                // There is no argument for the twin here; the single form has to learn of it from
                // the bank files written above.
                EXPECT_TRUE(RenameInPlaylists(f.context, listBox, QStringLiteral("BF"), oldBank, oldTitle,
                                              QStringLiteral("1"), QString::fromUtf8(c.subFolder), newBank, newTitle));
            }
            EXPECT_EQ(f.read(QStringLiteral("Playlist/Gig.tsv")), c.expected) << (listForm ? "list" : "single");
        }
    }
}

// Two banks of one name in two sub-folders: each rename, new title or
// deletion changes the lines of its own bank, title and all; the other bank's
// lines keep the title they have, whatever the first bank is called next.
TEST_F(RenameTest, ATitleChangesOnlyOnTheLinesOfTheBankRenamed)
{
    // The Pop line as it stands until the third step gives it a new title; the first two steps
    // rename only in Rock and have to leave it alone.
    const QByteArray pop = "Song01!\tI:/Bank/Pop/Song01!.rgt\t1\tOFF\r\n";
    f.write(QStringLiteral("Playlist/Gig.tsv"),
            "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\r\n" + pop + "Song01!\tI:/Bank/Rock/Song01!.rgt\t2\tOFF\r\n");
    // The steps build on each other and can't be reordered: the playlist is written once, and each
    // step starts from the names the one before left. The Rock bank goes from Song01! to Song01,
    // then Song99, then "*".
    const struct {
        const char* what;
        // The "BT" step keeps the bank file name and changes the title alone; the "BF" steps
        // change both.
        const char* kind;
        const char* subFolder;
        const char* oldBank;
        const char* oldTitle;
        const char* newBank;
        const char* newTitle;
        // Both lines are given for every step, so the one that must stay is checked along with the
        // one that changes.
        QByteArray popLine;
        QByteArray rockLine;
    } steps[] = {
        {"the cleaner's rename", "BF", "Rock", "Song01!.rgt", "Song01!", "Song01.rgt", "Song01", pop,
         "Song01\tI:/Bank/Rock/Song01.rgt\t2\tOFF\r\n"},
        {"a renumbering", "BF", "Rock", "Song01.rgt", "Song01", "Song99.rgt", "Song99", pop,
         "Song99\tI:/Bank/Rock/Song99.rgt\t2\tOFF\r\n"},
        {"a new title of the other bank", "BT", "Pop", "Song01!.rgt", "Song01!", "Song01!.rgt", "Live ’77 & Süß+2",
         "Live ’77 & Süß\tI:/Bank/Pop/Song01!.rgt\t1\tOFF\r\n", "Song99\tI:/Bank/Rock/Song99.rgt\t2\tOFF\r\n"},
        {"a deletion", "BF", "Rock", "Song99.rgt", "Song99", "*", "*",
         "Live ’77 & Süß\tI:/Bank/Pop/Song01!.rgt\t1\tOFF\r\n", "*\tI:/Bank/Rock/*\t2\tOFF\r\n"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_TRUE(RenameInPlaylists(f.context, listBox, QString::fromUtf8(step.kind), QString::fromUtf8(step.oldBank),
                                      QString::fromUtf8(step.oldTitle), QStringLiteral("1"),
                                      QString::fromUtf8(step.subFolder), QString::fromUtf8(step.newBank),
                                      QString::fromUtf8(step.newTitle)));
        // Compares the whole file. The CR LF line ends have to last through all four rewrites, and
        // "Live ’77 & Süß+2" is kept only up to the plus sign.
        EXPECT_EQ(f.read(QStringLiteral("Playlist/Gig.tsv")),
                  "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\r\n" + step.popLine + step.rockLine);
    }
}

} // namespace
