// Playlist and script lists, the old list conversion and the playlist search.

#include "playlist/playlist_lists.h"

#include "playlist/listen_table.h"

#include "tests/playlist/playlist_fixture.h"

using namespace brenkolt;
using namespace brenkolt::playlist;

namespace {

// Covers what fills the choosers for playlists and scripts, the conversion of old .lst files, and
// the search over playlists. FillPlaylistNames scans the playlist folder, ends the list with the
// entry for a new one, and first runs the conversion when old lists are found. Conversion asks,
// writes a TSV for each list and renames the source to .Old. The search opens each listed playlist
// through the shared file channel, so it must leave that channel closed.
const QByteArray kListsHeader = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n";

TEST(PlaylistNames, EmptyFolderGivesOnlyNewList)
{
    test::PlaylistFolders f;
    // The stale entry shows that the list is replaced, not appended to.
    QStringList list{QStringLiteral("stale")};
    FillPlaylistNames(list, f.context);
    EXPECT_EQ(list, QStringList{QStringLiteral("+ New list")});
    EXPECT_TRUE(f.sink.messages.empty());
}

TEST(PlaylistNames, SubFoldersAndAnyCaseByBareName)
{
    test::PlaylistFolders f;
    f.write(QStringLiteral("Playlist/Gig.tsv"), kListsHeader);
    f.write(QStringLiteral("Playlist/Old/Summer.TSV"), kListsHeader);
    // Only the .tsv extension counts, in any letter case, so this file must not be listed.
    f.write(QStringLiteral("Playlist/notes.txt"), "x");
    QStringList list;
    FillPlaylistNames(list, f.context);
    EXPECT_EQ(list, (QStringList{QStringLiteral("Gig"), QStringLiteral("Summer"), QStringLiteral("+ New list")}));

    // An unset folder lists nothing, rather than the working folder.
    f.settings.setup.playlistFolder = QStringLiteral("Place root directory for Playlist  >> Select folder 8");
    FillPlaylistNames(list, f.context);
    EXPECT_EQ(list, QStringList{QStringLiteral("+ New list")});
}

// Lists of one name in several folders (any case) are each named by their
// path below the PList folder, and the chooser's open (like every reader and
// writer, through playlistPathFor) reaches each one's own file; a unique
// name stays bare.
TEST(PlaylistNames, OneNameInSeveralFoldersIsListedByItsPath)
{
    test::PlaylistFolders f;
    // Each pair holds the expected list name and its file. Unter and Sub/Unter clash, and so do
    // zwei and Zwei, which differ only in case. The Unter at the top has no folder to show, so its
    // path is the bare name. Solo is unique and stays bare although it lies in Neu.
    const QList<std::pair<QString, QString>> lists{
        {QStringLiteral("Unter"), QStringLiteral("Playlist/Unter.tsv")},
        {QStringLiteral("Sub/Unter"), QStringLiteral("Playlist/Sub/Unter.tsv")},
        {QStringLiteral("Alt/Tanz/zwei"), QStringLiteral("Playlist/Alt/Tanz/zwei.tsv")},
        {QStringLiteral("Neu/Zwei"), QStringLiteral("Playlist/Neu/Zwei.tsv")},
        {QStringLiteral("Solo"), QStringLiteral("Playlist/Neu/Solo.tsv")},
    };
    // The list name becomes the title of the single entry, so the title read back later tells
    // which file was really opened.
    for (const auto& [name, file] : lists)
        f.write(file, kListsHeader + name.toUtf8() + "\tI:/Bank/Pop/Song.RGT\t1\tOFF\n");
    QStringList list;
    FillPlaylistNames(list, f.context);
    // The entry for a new list must come last, so it is taken off before sorting; the order of the
    // others is not checked here.
    ASSERT_EQ(list.takeLast(), QStringLiteral("+ New list"));
    QStringList expected;
    for (const auto& [name, file] : lists)
        expected << name;
    list.sort();
    expected.sort();
    EXPECT_EQ(list, expected);

    test::FakeSongTypes songTypes;
    ListenTable listen(f.context, songTypes);
    for (const auto& [name, file] : lists) {
        SCOPED_TRACE(name.toStdString());
        // Canonical paths are compared so that two spellings of one file count as equal.
        EXPECT_EQ(QFileInfo(playlistPathFor(f.context, name)).canonicalFilePath(),
                  QFileInfo(f.path(file)).canonicalFilePath());
        ASSERT_TRUE(listen.BuildListenTable(name));
        const platform::dbf::Table& t = listen.Dbf3();
        // The same ListenTable is rebuilt for each name, so a count of one also shows that the
        // entry of the list before is gone.
        ASSERT_EQ(t.recordCount(), 1);
        // Character fields in a DBF are padded with blanks, hence the trim.
        EXPECT_EQ(t.recordValue(t.recNoAt(0), t.fieldIndex("TITLE")).trimmed(), name.toUtf8());
    }
    EXPECT_TRUE(f.sink.messages.empty()) << f.sink.keys().join(QLatin1Char(' ')).toStdString();
}

TEST(ScriptList, BankScriptsBySubFolderWithExtension)
{
    test::PlaylistFolders f;
    f.write(QStringLiteral("YMS/Bank/A/Abba.yms"), "");
    f.write(QStringLiteral("YMS/Bank/B/Blues.YMS"), "");
    // Scripts outside YMS/Bank must not be listed.
    f.write(QStringLiteral("YMS/Scripts/Other.yms"), "");
    QStringList list{QStringLiteral("stale")};
    FillScriptFileList(list, f.context.programDir);
    EXPECT_EQ(list, (QStringList{QStringLiteral("Abba.yms"), QStringLiteral("Blues.YMS")}));
}

// Sets up the two banks the conversion tests refer to. In Song.RGT the first memory is empty and
// the second and third hold data; in Empty.RGT no memory does, so there is nothing to move an
// entry to.
class ConvertTest : public ::testing::Test {
protected:
    test::PlaylistFolders f;
    void SetUp() override
    {
        f.writeBank(QStringLiteral("Bank/Pop/Song.RGT"), {false, true, true});
        f.writeBank(QStringLiteral("Bank/Pop/Empty.RGT"), {false, false});
    }
};

TEST_F(ConvertTest, ConvertsWithMemoryCorrectionAndRenamesToOld)
{
    // The fields are number, title, subfolder, Mem, bank, BF and view. Mem 3 is filled and becomes
    // REGIST 2. Mem 1 is empty and moves to the second memory, REGIST 1, as does Mem 0 in the last
    // line. The * gives OFF. Mem 7 of Empty.RGT has no filled memory to move to and stays 7,
    // REGIST 6. The missing bank drops its line, and the view takes the rest of the line, so A;B
    // survives.
    f.write(QStringLiteral("DB/Lists/Gig.lst"), "1;Song A;Pop;3;Song.RGT;;OFF\r\n"
                                                 "2;Empty mem;Pop;1;Song.RGT;;TEXT\n"
                                                 "3;Whole;Pop;1;Song.RGT;*;OFF\n"
                                                 "4;No data;Pop;7;Empty.RGT;;OFF\n"
                                                 "5;Gone;Pop;1;Gone.RGT;;OFF\n"
                                                 "6;Semi;Pop;0;Song.RGT;;A;B\n");
    f.sink.answers = {true};
    const QStringList found = ConvertListFiles(f.context);
    EXPECT_EQ(found, QStringList{f.path("DB/Lists/Gig.lst")});
    ASSERT_EQ(f.sink.keys(), QStringList{QStringLiteral("2413")});
    // The question names the DB folder, though the list was found in a folder below it.
    EXPECT_EQ(f.sink.messages[0].p1, f.path("DB"));
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Gig.tsv")),
              kListsHeader + "Song A\tJ:/Bank/Pop/Song.RGT\t2\tOFF\n"
                        "Empty mem\tJ:/Bank/Pop/Song.RGT\t1\tTEXT\n"
                        "Whole\tJ:/Bank/Pop/Song.RGT\tOFF\tOFF\n"
                        "No data\tJ:/Bank/Pop/Empty.RGT\t6\tOFF\n"
                        "Semi\tJ:/Bank/Pop/Song.RGT\t1\tA;B\n");
    EXPECT_FALSE(f.exists(QStringLiteral("DB/Lists/Gig.lst")));
    EXPECT_TRUE(f.exists(QStringLiteral("DB/Lists/Gig.Old")));
}

TEST_F(ConvertTest, QuestionsAndNotes)
{
    // No list files: no question.
    EXPECT_TRUE(ConvertListFiles(f.context).isEmpty());
    EXPECT_TRUE(f.sink.messages.empty());

    // No: nothing converted.
    f.write(QStringLiteral("DB/Gig.lst"), "1;A;Pop;2;Song.RGT;;OFF\n");
    f.sink.answers = {false};
    ConvertListFiles(f.context);
    EXPECT_FALSE(f.exists(QStringLiteral("Playlist/Gig.tsv")));
    EXPECT_TRUE(f.exists(QStringLiteral("DB/Gig.lst")));

    // An existing playlist is never overwritten; the list stays for the next time.
    f.sink.messages.clear();
    f.write(QStringLiteral("Playlist/Gig.tsv"), "mine\n");
    f.sink.answers = {true};
    ConvertListFiles(f.context);
    // The yes is given before the clash is noticed, so the note 2203 follows the question and
    // names the playlist in the way.
    ASSERT_EQ(f.sink.keys(), (QStringList{QStringLiteral("2413"), QStringLiteral("2203")}));
    EXPECT_EQ(f.sink.messages[1].p1, f.path("Playlist/Gig.tsv"));
    EXPECT_EQ(f.sink.messages[1].p2, f.path("DB"));
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Gig.tsv")), QByteArray("mine\n"));
    EXPECT_TRUE(f.exists(QStringLiteral("DB/Gig.lst")));
}

TEST_F(ConvertTest, UnsetWorkstationFolderOrPlaylistFolder)
{
    // Without an old list there is nothing to convert and nothing to say.
    // Neither a Sync window folder nor a Bank folder names the keyboard's.
    f.settings.WorkstationBankDir = QStringLiteral("unselected");
    f.settings.setup.bankFolder = QStringLiteral(">> Select");
    QStringList list;
    FillPlaylistNames(list, f.context);
    EXPECT_TRUE(f.sink.messages.empty()) << f.sink.keys().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(list, QStringList{QStringLiteral("+ New list")});

    f.write(QStringLiteral("DB/Gig.lst"), "1;A;Pop;2;Song.RGT;;OFF\n");
    // Filling the chooser starts the conversion by itself. With no folder known it gives the alert
    // 2356 in place of the question, and the old list stays where it is.
    FillPlaylistNames(list, f.context);
    EXPECT_EQ(f.sink.keys(), QStringList{QStringLiteral("2356")});
    EXPECT_EQ(list, QStringList{QStringLiteral("+ New list")});
    EXPECT_TRUE(f.exists(QStringLiteral("DB/Gig.lst")));

    // With the Bank folder known, the entries name it on the keyboard's drive
    // as every other writer of playlist lines does.
    f.sink.messages.clear();
    // WorkstationBankDir is still unselected, so the Bank folder alone must be enough.
    f.settings.setup.bankFolder = f.path(QStringLiteral("Bank"));
    f.sink.answers = {true};
    ConvertListFiles(f.context);
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Gig.tsv")), kListsHeader + "A\tJ:/Bank/Pop/Song.RGT\t1\tOFF\n");
    // Undoes the conversion so that an old list waits again. Otherwise the silence checked below
    // could come from having nothing to convert.
    QFile::remove(f.path(QStringLiteral("Playlist/Gig.tsv")));
    QFile::rename(f.path(QStringLiteral("DB/Gig.Old")), f.path(QStringLiteral("DB/Gig.lst")));

    f.sink.messages.clear();
    f.settings.WorkstationBankDir = QStringLiteral("I:/Bank");
    // Without a playlist folder to write to, the user is not even asked, and the list is kept.
    f.settings.setup.playlistFolder = f.path("NoSuchFolder");
    ConvertListFiles(f.context);
    EXPECT_TRUE(f.sink.messages.empty());
    EXPECT_TRUE(f.exists(QStringLiteral("DB/Gig.lst")));
}

TEST_F(ConvertTest, OldIsNeverReplaced)
{
    f.write(QStringLiteral("DB/A.lst"), "1;A;Pop;2;Song.RGT;;OFF\n");
    f.write(QStringLiteral("DB/C.lst"), "1;C;Pop;3;Song.RGT;;OFF\n");
    // C.Old is taken, so C.lst cannot be renamed. Its playlist is still written, and the list
    // stays under its own name so that neither old file is lost. A shows the normal course in the
    // same run.
    f.write(QStringLiteral("DB/C.Old"), "older\n");
    f.sink.answers = {true};
    ConvertListFiles(f.context);
    EXPECT_EQ(f.read(QStringLiteral("Playlist/A.tsv")), kListsHeader + "A\tJ:/Bank/Pop/Song.RGT\t1\tOFF\n");
    EXPECT_EQ(f.read(QStringLiteral("Playlist/C.tsv")), kListsHeader + "C\tJ:/Bank/Pop/Song.RGT\t2\tOFF\n");
    EXPECT_TRUE(f.exists(QStringLiteral("DB/A.Old")));
    EXPECT_EQ(f.read(QStringLiteral("DB/C.Old")), QByteArray("older\n"));
    EXPECT_TRUE(f.exists(QStringLiteral("DB/C.lst")));
}

TEST(PlaylistSearch, KeepsMatchesIgnoringCaseAndClearsAgain)
{
    test::PlaylistFolders f;
    f.write(QStringLiteral("Playlist/Gig.tsv"), kListsHeader + "Yesterday\tI:/Bank/Pop/Beatles.RGT\t0\tOFF\n");
    f.write(QStringLiteral("Playlist/Party.tsv"), kListsHeader + "Dancing\tI:/Bank/Pop/Abba.RGT\t0\tOFF\n");
    QStringList list;
    FillPlaylistNames(list, f.context);
    // A name with no file behind it, to see what the search does with a playlist it cannot open.
    list.insert(0, QStringLiteral("Vanished"));
    // Blanks around the term and its letter case must not matter. The word occurs only in the
    // FILEPATH of Gig, not in its title, so the search has to cover more than titles.
    QString edit = QStringLiteral("  BEATLES ");
    QString caption = QStringLiteral("Search");

    // The caption is the state of the switch: Search filters the list and turns into Clear, and
    // Clear brings the list back.
    togglePlaylistSearch(list, edit, caption, f.context);
    EXPECT_EQ(list, (QStringList{QStringLiteral("Vanished"), QStringLiteral("Gig"), QStringLiteral("+ New list")}));
    EXPECT_EQ(caption, QStringLiteral("Clear"));
    EXPECT_EQ(f.sink.keys(), QStringList{QStringLiteral("2303")}); // "Vanished" cannot be opened and stays
    // A channel left open would make the next playlist open be refused.
    EXPECT_FALSE(f.file.isOpen());

    // Clearing reads the folder again instead of restoring the earlier list, so Vanished
    // disappears and Party returns. The edit text is emptied too.
    togglePlaylistSearch(list, edit, caption, f.context);
    EXPECT_EQ(list, (QStringList{QStringLiteral("Gig"), QStringLiteral("Party"), QStringLiteral("+ New list")}));
    EXPECT_EQ(caption, QStringLiteral("Search"));
    EXPECT_TRUE(edit.isEmpty());

    for (const QString& term : {QStringLiteral("nowhere"), QString()}) {
        // The list and caption are set afresh on each pass, because a search shortens the one and
        // flips the other. An empty term matches no playlist, just like a word that occurs
        // nowhere.
        FillPlaylistNames(list, f.context);
        edit = term;
        caption = QStringLiteral("Search");
        togglePlaylistSearch(list, edit, caption, f.context);
        EXPECT_EQ(list, QStringList{QStringLiteral("+ New list")}) << term.toStdString();
    }
}

} // namespace
