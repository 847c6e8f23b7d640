// Building listen.dbf from playlist files: rows worked out from the bank
// copies, fields and tags through the engine, and the odd files.

#include "playlist/listen_table.h"
#include "playlist/playlist_export.h"

#include "tests/playlist/playlist_fixture.h"

#include <QFile>


using namespace brenkolt;
using namespace brenkolt::playlist;
using platform::dbf::IndexOption;
using platform::dbf::Table;

namespace {

// A test writes playlists and bank copies into the folders of f, builds the table by the
// playlist's name, and then checks rows, files and the messages caught in f.sink. listen is
// constructed from f.context and songTypes, so it must stay declared after both: members are
// constructed in the order of declaration and destroyed in reverse.
class ListenTableTest : public ::testing::Test {
protected:
    test::PlaylistFolders f;
    test::FakeSongTypes songTypes;
    ListenTable listen{f.context, songTypes};

    void SetUp() override
    {
        // Each flag tells whether a memory holds a registration, counted from memory 1. Song.RGT
        // has memories 3, 4 and 5 filled and Empty.RGT has none; the expected Mem and Show values
        // below rest on this.
        f.writeBank(QStringLiteral("Bank/Pop/Song.RGT"), {false, false, true, true, true});
        f.writeBank(QStringLiteral("Bank/Pop/Empty.RGT"), {false, false});
    }
    void writePlaylist(const QString& name, const QByteArray& lines)
    {
        f.write(QStringLiteral("Playlist/") + name, "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n" + lines);
    }
    QByteArray value(int rec, ListenField field) { return listen.Dbf3().recordValue(rec, field); }
};

TEST_F(ListenTableTest, RowsFollowTheBankCopies)
{
    // mem counts from 1 where REGIST counts from 0, so "3" gives "4" and "11" gives "12". bf is
    // "*" for an entry that names the whole bank with REGIST "OFF". show is "*" only where the
    // memory holds a registration and, if a viewer is named, the link for it exists.
    struct Case {
        const char* line;
        const char* mem;
        const char* bf;
        const char* show;
    };
    // A whole-bank entry takes the first filled memory, 3 in Song.RGT. It gets "?" when the bank
    // copy is missing and "OF" when the bank is there but has no filled memory. A REGIST that is
    // not a number, such as "x", goes into the row unchanged.
    const Case cases[] = {
        {"Song A\tI:/Bank/Pop/Song.RGT\t3\tOFF", "4", "", "*"},
        {"Empty memory\tI:/Bank/Pop/Song.RGT\t0\tOFF", "1", "", ""},
        {"Whole bank\tI:/Bank/Pop/Song.RGT\tOFF\tOFF", "3", "*", "*"},
        {"Whole bank viewer\tI:/Bank/Pop/Song.RGT\tOFF\tTEXT", "3", "*", ""},
        {"Odd regist\tI:/Bank/Pop/Song.RGT\tx\tOFF", "x", "", ""},
        {"Missing whole\tI:/Bank/Pop/Gone.RGT\tOFF\tOFF", "?", "*", ""},
        {"Missing memory\tI:/Bank/Pop/Gone.RGT\t5\tOFF", "6", "", ""},
        {"No registration\tI:/Bank/Pop/Empty.RGT\tOFF\tOFF", "OF", "*", ""},
        {"No text link\tI:/Bank/Pop/Song.RGT\t2\tTEXT", "3", "", ""},
        {"Score\tI:/Bank/Pop/Song.RGT\t4\tSCORE", "5", "", "*"},
        {"Any case\tI:\\Bank\\POP\\song.rgt\t3\tLYRIC", "4", "", "*"},
        {"Beyond ten\tI:/Bank/Pop/Song.RGT\t11\tOFF", "12", "", ""},
    };
    QByteArray lines;
    for (const Case& c : cases)
        lines += QByteArray(c.line) + '\n';
    writePlaylist(QStringLiteral("Live.tsv"), lines);
    // The fake now denies a text link in memory 3. Two rows lose their mark by it: "No text link",
    // whose REGIST 2 means memory 3, and "Whole bank viewer", which is asked about memory 3
    // because that is the first filled one.
    songTypes.missing.insert(QStringLiteral("Song.RGT|3|TXT"));

    ASSERT_TRUE(listen.BuildListenTable(QStringLiteral("Live")));
    ASSERT_EQ(listen.PlaylistEntryCount(), int(std::size(cases)));
    ASSERT_EQ(listen.Dbf3().recordCount(), int(std::size(cases)));
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        // Records count from 1, and SNR holds that number with leading zeros: entry 0 is record 1
        // with "0001", entry 11 is record 12 with "0012".
        const int rec = i + 1;
        EXPECT_EQ(value(rec, lfSNR), QByteArray::number(rec).rightJustified(4, '0')) << c.line;
        EXPECT_EQ(value(rec, lfMem), QByteArray(c.mem)) << c.line;
        EXPECT_EQ(value(rec, lfBF), QByteArray(c.bf)) << c.line;
        EXPECT_EQ(value(rec, lfShow), QByteArray(c.show)) << c.line;
        EXPECT_EQ(value(rec, lfView), splitPlaylistLine(c.line).OPENVIEWER) << c.line;
    }
    EXPECT_EQ(value(1, lfTitle), QByteArray("Song A"));
    EXPECT_EQ(value(1, lfBank), QByteArray("Song.RGT"));
    EXPECT_EQ(value(1, lfSubDir), QByteArray("Pop"));
    EXPECT_EQ(value(1, lfWORKDIR), QByteArray("I:/Bank"));
    // The row keeps the spelling of the playlist line, although the bank copy is found in any case
    // and the queries name it as Song.RGT.
    EXPECT_EQ(value(11, lfBank), QByteArray("song.rgt"));
    EXPECT_EQ(value(11, lfSubDir), QByteArray("POP"));
    // The viewer is asked quietly about the entry's memory, only for rows still complete.
    EXPECT_TRUE(songTypes.queries.contains(QStringLiteral("Song.RGT|3|TXT|0")));
    // SCORE and LYRIC both ask for a MID link, here for memories 5 and 4.
    EXPECT_TRUE(songTypes.queries.contains(QStringLiteral("Song.RGT|5|MID|0")));
    EXPECT_TRUE(songTypes.queries.contains(QStringLiteral("Song.RGT|4|MID|0")));
    EXPECT_TRUE(f.sink.messages.empty());
}

TEST_F(ListenTableTest, FieldsTagsAndOrderThroughTheEngine)
{
    writePlaylist(QStringLiteral("Live.tsv"), "B\tI:/Bank/Pop/Song.RGT\t2\tOFF\nA\tI:/Bank/Pop/Süß.RGT\t3\tOFF\n");
    int rebound = 0;
    QStringList captions;
    // Connected before the build, because the build itself sends both signals.
    QObject::connect(&listen, &ListenTable::playlistGridRebound, [&] { ++rebound; });
    QObject::connect(&listen, &ListenTable::captionChanged, [&](const QString& c) { captions << c; });
    // A count left over from an earlier list; the build has to bring it back to 0.
    listen.setPlaylistDeletedCount(4);
    ASSERT_TRUE(listen.BuildListenTable(QStringLiteral("Live")));

    // A second Table reads the fields from the file itself, not from what listen keeps in memory.
    // It can open the file while listen has it open because listen does not hold it exclusively.
    Table reread(f.path("DB/listen.dbf"));
    ASSERT_TRUE(reread.open());
    const QList<platform::dbf::FieldDef> expected = listenFields();
    ASSERT_EQ(reread.fieldCount(), 11);
    // The names are kept whole, as wide as a field may be.
    const int widths[] = {4, 254, 254, 2, 1, 254, 5, 1, 84, 254, 254};
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(reread.fields()[i].name, expected[i].name.toUpper());
        EXPECT_EQ(reread.fields()[i].type, 'C');
        EXPECT_EQ(reread.fields()[i].length, widths[i]);
    }
    EXPECT_EQ(reread.physicalRecordCount(), 2);

    Table& t = listen.Dbf3();
    EXPECT_TRUE(t.isOpen());
    EXPECT_FALSE(t.isExclusive());
    QStringList names;
    for (const auto& tag : t.indexTags()) {
        names << tag.name.toUpper();
        if (tag.name == QLatin1String("SNR")) {
            EXPECT_EQ(tag.options, IndexOption::Primary | IndexOption::Unique);
        }
    }
    for (const char* tag : {"SNR", "SUBDIR", "TITLE", "BANK", "BANKEXT", "SUBDIREXT", "BF"})
        EXPECT_TRUE(names.contains(QLatin1String(tag))) << tag;
    EXPECT_EQ(t.indexName(), QStringLiteral("SNR"));
    // The build leaves the table in SNR order, the order of the playlist. In TITLE order the
    // second line, "A", comes first.
    t.setIndexName(QStringLiteral("TITLE"));
    ASSERT_TRUE(t.first());
    EXPECT_EQ(t.value("Title"), QByteArray("A"));
    // BankExt spells the bank name without special letters: ü becomes ue and ß becomes sz.
    EXPECT_EQ(t.value("BankExt"), QByteArray("Suesz.RGT"));

    EXPECT_EQ(rebound, 1);
    EXPECT_EQ(captions, QStringList{QStringLiteral("\"Live\"")});
    EXPECT_EQ(listen.PlaylistDeletedCount(), 0);
    EXPECT_EQ(listen.PlaylistRecNo(), 1);
}

// The rows stream into the new file; it must hold what creating the table
// and appending the same rows one by one leaves, for no rows and for enough
// to fill the writer's buffer several times.
TEST_F(ListenTableTest, TheFileHoldsTheBytesOfRowByRowAppends)
{
    for (int n : {0, 3, 2500}) {
        SCOPED_TRACE(n);
        QByteArrayList lines;
        // The different periods mix the kinds of rows, and the title grows by up to 59 letters so
        // that the lengths vary. For example, i = 1 is memory 2 of Song.RGT without a viewer,
        // while i = 35 is the whole of Song.RGT with TEXT.
        for (int i = 0; i < n; ++i)
            lines << "Titel \xC3\xBC" + QByteArray::number(i) + QByteArray(i % 60, 'x') + "\tI:/Bank/"
                         + (i % 2 ? "Pop/Song.RGT" : "Pop/Gone.RGT") + '\t' + (i % 7 ? QByteArray::number(i % 12) : "OFF")
                         + '\t' + (i % 5 ? "OFF" : "TEXT");
        // With n = 0 the join is empty, so the header is followed by one blank line, which must
        // not count as an entry.
        writePlaylist(QStringLiteral("Live.tsv"), lines.join('\n') + '\n');
        ASSERT_TRUE(listen.BuildListenTable(QStringLiteral("Live")));
        ASSERT_EQ(listen.PlaylistEntryCount(), n);
        const QByteArray built = f.read(QStringLiteral("DB/listen.dbf"));

        const QString expectedPath = f.path(QStringLiteral("rowbyrow.dbf"));
        // The previous round left its table under this name, and each round has to start from a
        // new one.
        QFile::remove(expectedPath);
        ASSERT_TRUE(Table::createTable(expectedPath, listenFields(), nullptr));
        Table t(expectedPath);
        ASSERT_TRUE(t.open(platform::dbf::OpenMode::Exclusive));
        for (int i = 0; i < n; ++i) {
            // The expected rows come from the same computeRow, so this test compares only how rows
            // are written; their contents are checked in RowsFollowTheBankCopies.
            const ListenRow row = listen.computeRow(splitPlaylistLine(lines[i]), i + 1);
            ASSERT_TRUE(t.append());
            // The values are set by position, so they must stand in the order of listenFields().
            const QByteArray values[] = {row.SNR, row.Title, row.SubDir,  row.Mem,     row.BF,       row.Bank,
                                         row.View, row.Show, row.WORKDIR, row.BankExt, row.SubDirExt};
            for (int v = 0; v < kListenFieldCount; ++v)
                t.setValue(v, values[v]);
            ASSERT_TRUE(t.post());
        }
        // Closed before the file is read, so that the bytes compared are those of a finished
        // table.
        t.close();
        const QByteArray expected = f.read(QStringLiteral("rowbyrow.dbf"));
        // Both headers carry the day they were written; the test may run over midnight.
        ASSERT_EQ(built.size(), expected.size());
        // In a dBASE header byte 0 is the version and bytes 1 to 3 are the date. The comparison
        // goes on at byte 4, where the record count starts, and so covers the rest of the header
        // and all rows.
        EXPECT_EQ(built.left(1), expected.left(1));
        EXPECT_EQ(built.mid(4), expected.mid(4));
    }
}

TEST_F(ListenTableTest, HeaderOnlyAndExtensionInAnyCase)
{
    writePlaylist(QStringLiteral("Empty.tsv"), "");
    // A list without entries still gives a complete table, with all 11 fields and 7 tags.
    ASSERT_TRUE(listen.BuildListenTable(QStringLiteral("Empty")));
    EXPECT_EQ(listen.PlaylistEntryCount(), 0);
    EXPECT_TRUE(listen.Dbf3().isEmpty());
    EXPECT_EQ(listen.Dbf3().fieldCount(), 11);
    EXPECT_EQ(listen.Dbf3().indexTags().size(), 7);

    writePlaylist(QStringLiteral("Live.tsv"), "Song A\tI:/Bank/Pop/Song.RGT\t3\tOFF\n");
    // The name may carry the extension in any case and still finds Live.tsv. Further down it is
    // the other way round: a bare name finds a file ending in .TSV.
    ASSERT_TRUE(listen.BuildListenTable(QStringLiteral("Live.TSV")));
    EXPECT_EQ(listen.PlaylistEntryCount(), 1);

    f.write(QStringLiteral("Playlist/Gig.TSV"), "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\nX\tI:/B/Pop/Song.RGT\t1\tOFF\n");
    ASSERT_TRUE(listen.BuildListenTable(QStringLiteral("Gig")));
    EXPECT_EQ(listen.PlaylistEntryCount(), 1);
    EXPECT_EQ(listen.Dbf3().recordCount(), 1);
    EXPECT_TRUE(f.sink.messages.empty());
}

// Lines that name no bank file would vanish at the next save: the loader
// names them once, and the first rewrite keeps the original beside the file.
TEST_F(ListenTableTest, UnreadableLinesAreReportedAndTheOriginalKeptOnRewrite)
{
    const QByteArray original = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n"
                                "Good\tI:/Bank/Pop/Song.RGT\t2\tOFF\n"
                                "Blanks I:/Bank/Pop/Song.RGT 2 OFF\n"
                                "Only a title\n"
                                "\n"
                                "Drive in regist\tSong.RGT\tI:/Bank/Pop\tOFF\n";
    f.write(QStringLiteral("Playlist/Live.tsv"), original);
    ASSERT_TRUE(listen.BuildListenTable(QStringLiteral("Live")));
    ASSERT_EQ(f.sink.keys(), QStringList{QStringLiteral("4231")});
    EXPECT_EQ(f.sink.messages.front().p1, f.path("Playlist/Live.tsv"));
    EXPECT_EQ(f.sink.messages.front().p2, QStringLiteral("3, 4, 6"));
    EXPECT_FALSE(QFile::exists(f.path("Playlist/Live.tsv.bak")));

    // Saved twice because the second save finds a file that has already been rewritten. If it made
    // the backup again, the unreadable lines would be gone from both files.
    for (int save = 0; save < 2; ++save) {
        ASSERT_TRUE(ExportPlaylistToTsv(QStringLiteral("Live"), listen.Dbf3(), f.context));
        EXPECT_EQ(f.read(QStringLiteral("Playlist/Live.tsv.bak")), original);
    }
    // The readable entry survives with its own numbering: REGIST 2 is kept as memory 3 in the
    // table and goes back into the file as 2.
    EXPECT_TRUE(f.read(QStringLiteral("Playlist/Live.tsv")).contains("Good\tI:/Bank/Pop/Song.RGT\t2\tOFF"));

    // A clean playlist gets no message and no backup.
    f.sink.messages.clear();
    writePlaylist(QStringLiteral("Gig.tsv"), "Good\tI:/Bank/Pop/Song.RGT\t2\tOFF\n");
    ASSERT_TRUE(listen.BuildListenTable(QStringLiteral("Gig")));
    ASSERT_TRUE(ExportPlaylistToTsv(QStringLiteral("Gig"), listen.Dbf3(), f.context));
    EXPECT_TRUE(f.sink.messages.empty());
    EXPECT_FALSE(QFile::exists(f.path("Playlist/Gig.tsv.bak")));
}

// An entry titled "MAIN TITLE" (a bank named in capitals, as keyboards write
// them) is read as an entry and written back: only the first line is the
// header. The Playlist window's Exit and the playlist check write a list
// through this table.
TEST_F(ListenTableTest, AnEntryWhoseTitleHoldsTitleIsReadAndWrittenBack)
{
    f.writeBank(QStringLiteral("Bank/Pop/MAIN TITLE.RGT"), {true, true});
    const QByteArray original = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n"
                                "MAIN TITLE\tI:/Bank/Pop/MAIN TITLE.RGT\t1\tOFF\n"
                                "Song A\tI:/Bank/Pop/Song.RGT\t3\tOFF\n";
    f.write(QStringLiteral("Playlist/Live.tsv"), original);
    ASSERT_TRUE(listen.BuildListenTable(QStringLiteral("Live")));
    // Taking every line that contains TITLE for a header would give 1 here.
    EXPECT_EQ(listen.PlaylistEntryCount(), 2);
    EXPECT_TRUE(f.sink.messages.empty()) << f.sink.keys().join(QLatin1Char(' ')).toStdString();
    ASSERT_TRUE(ExportPlaylistToTsv(QStringLiteral("Live"), listen.Dbf3(), f.context));
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Live.tsv")), original);
    EXPECT_FALSE(f.exists(QStringLiteral("Playlist/Live.tsv.bak")));
}

// A list kept in a sub-folder of the PList folder is read and written where
// it lies; none is made beside it. A list that cannot be read gives a table
// that stands for no file.
TEST_F(ListenTableTest, AListInASubFolderIsReadAndWrittenWhereItLies)
{
    const QByteArray original = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\nSong A\tI:/Bank/Pop/Song.RGT\t3\tOFF\n";
    f.write(QStringLiteral("Playlist/Sub/Unter.tsv"), original);
    // Only the bare name is given, to the build and to the export alike, so both have to find the
    // same file in the sub-folder.
    ASSERT_TRUE(listen.BuildListenTable(QStringLiteral("Unter")));
    EXPECT_TRUE(listen.builtFromFile());
    EXPECT_EQ(listen.PlaylistEntryCount(), 1);
    ASSERT_TRUE(ExportPlaylistToTsv(QStringLiteral("Unter"), listen.Dbf3(), f.context));
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Sub/Unter.tsv")), original);
    EXPECT_FALSE(f.exists(QStringLiteral("Playlist/Unter.tsv")));
    EXPECT_TRUE(f.sink.messages.empty()) << f.sink.keys().join(QLatin1Char(' ')).toStdString();

    // The build succeeds without a playlist file and leaves an empty table, so its return value
    // cannot tell the two cases apart; builtFromFile() does.
    ASSERT_TRUE(listen.BuildListenTable(QStringLiteral("Gone")));
    EXPECT_FALSE(listen.builtFromFile());
}

// A playlist longer than any the program supports shows its first entries
// and is never saved back cut; a file far too large is not read at all.
TEST_F(ListenTableTest, OverlongPlaylistsAreCutForShowingAndNeverSavedCut)
{
    QByteArray lines;
    // The loop runs up to and including the limit, which makes exactly one entry too many.
    for (int i = 0; i <= kMaxPlaylistEntries; ++i)
        lines += "S" + QByteArray::number(i) + "\tI:/Bank/Pop/Song.RGT\t2\tOFF\n";
    writePlaylist(QStringLiteral("Long.tsv"), lines);
    const QByteArray before = f.read(QStringLiteral("Playlist/Long.tsv"));
    ASSERT_TRUE(listen.BuildListenTable(QStringLiteral("Long")));
    EXPECT_EQ(listen.PlaylistEntryCount(), kMaxPlaylistEntries);
    EXPECT_EQ(f.sink.keys(), QStringList{QStringLiteral("4233")});
    // The table lacks the last entry of the file, so writing it back would delete that entry; the
    // export has to refuse and leave the file alone.
    EXPECT_FALSE(ExportPlaylistToTsv(QStringLiteral("Long"), listen.Dbf3(), f.context));
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Long.tsv")), before);

    f.sink.messages.clear();
    // One byte above the size limit. The build still returns true, but with no entries and with a
    // message other than the one for too many entries.
    f.write(QStringLiteral("Playlist/Huge.tsv"), QByteArray(kMaxPlaylistFileBytes + 1, 'x'));
    ASSERT_TRUE(listen.BuildListenTable(QStringLiteral("Huge")));
    EXPECT_EQ(listen.PlaylistEntryCount(), 0);
    EXPECT_EQ(f.sink.keys(), QStringList{QStringLiteral("4232")});
}

TEST_F(ListenTableTest, UnopenablePlaylistGivesAnEmptyTableAndTheAlert)
{
    writePlaylist(QStringLiteral("Live.tsv"), "Song A\tI:/Bank/Pop/Song.RGT\t3\tOFF\n");
    // A filled table comes first, so that the empty one afterwards shows that the row of "Live"
    // was really replaced.
    ASSERT_TRUE(listen.BuildListenTable(QStringLiteral("Live")));
    // A stale index file of another spelling goes with the old table.
    f.write(QStringLiteral("DB/Listen.MDX"), "old");
    ASSERT_TRUE(listen.BuildListenTable(QStringLiteral("Missing")));
    EXPECT_EQ(f.sink.keys(), QStringList{QStringLiteral("2303")});
    EXPECT_TRUE(listen.Dbf3().isOpen());
    EXPECT_TRUE(listen.Dbf3().isEmpty());
    EXPECT_EQ(listen.PlaylistEntryCount(), 0);
    EXPECT_FALSE(f.exists(QStringLiteral("DB/Listen.MDX")));
    EXPECT_FALSE(f.file.isOpen());
}

TEST_F(ListenTableTest, TheOldTableStaysWholeUntilTheNewOneTakesItsPlace)
{
    writePlaylist(QStringLiteral("Live.tsv"), "Song A\tI:/Bank/Pop/Song.RGT\t3\tOFF\n");
    ASSERT_TRUE(listen.BuildListenTable(QStringLiteral("Live")));
    const QString table = QStringLiteral("DB/") + QLatin1String(ListenFileName);
    const QByteArray before = f.read(table);
    // Released here so that the table opened below is the only other holder, and the refusal can
    // come from nothing else.
    listen.Dbf3().close();

    // Another holder keeps the table: the new rows never replace it, and the
    // table built beside it does not stay behind.
    writePlaylist(QStringLiteral("Other.tsv"), "Song B\tI:/Bank/Pop/Song.RGT\t2\tOFF\n");
    {
        // The refusal lasts as long as this object. It goes out of scope before the last build,
        // which then succeeds with the same playlist.
        Table other(f.path(table));
        ASSERT_TRUE(other.open());
        EXPECT_FALSE(listen.BuildListenTable(QStringLiteral("Other")));
    }
    EXPECT_EQ(f.sink.keys().size(), 1u);
    EXPECT_EQ(f.read(table), before);
    EXPECT_FALSE(f.exists(table + QStringLiteral(".new")));

    ASSERT_TRUE(listen.BuildListenTable(QStringLiteral("Other")));
    EXPECT_EQ(value(1, lfTitle), QByteArray("Song B"));
    EXPECT_FALSE(f.exists(table + QStringLiteral(".new")));
}

TEST_F(ListenTableTest, EditorLoadingOrdersByBankAndLeavesTheGridAlone)
{
    writePlaylist(QStringLiteral("Live.tsv"), "Z\tI:/Bank/Pop/Song.RGT\t3\tOFF\nY\tI:/Bank/Pop/Empty.RGT\t0\tOFF\n");
    // Must be set before the build, which chooses by it between BANK and SNR order and decides
    // whether the grid and the deleted count are touched.
    listen.setPlaylistEditorLoading(true);
    listen.setPlaylistDeletedCount(2);
    int rebound = 0;
    QObject::connect(&listen, &ListenTable::playlistGridRebound, [&] { ++rebound; });
    ASSERT_TRUE(listen.BuildListenTable(QStringLiteral("Live")));
    EXPECT_EQ(listen.Dbf3().indexName(), QStringLiteral("BANK"));
    ASSERT_TRUE(listen.Dbf3().first());
    // Empty.RGT sorts before Song.RGT, although it is the second line of the playlist.
    EXPECT_EQ(listen.Dbf3().value("Bank"), QByteArray("Empty.RGT"));
    EXPECT_EQ(rebound, 0);
    // An ordinary build would have set this to 0.
    EXPECT_EQ(listen.PlaylistDeletedCount(), 2);
}

TEST_F(ListenTableTest, UnsetDbFolderIsRefused)
{
    // A text of this kind stands for a folder not yet chosen. The build must report it once and
    // stop before there is a table, so built() stays false.
    f.settings.setup.dbFolder = QStringLiteral("Place root directory >> Select folder 1");
    writePlaylist(QStringLiteral("Live.tsv"), "");
    EXPECT_FALSE(listen.BuildListenTable(QStringLiteral("Live")));
    ASSERT_EQ(f.sink.messages.size(), 1u);
    EXPECT_FALSE(listen.built());
}

} // namespace
