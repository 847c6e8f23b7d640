// "Add to playlist": the entry built from the song table, the duplicate test,
// the append through a rewrite, and a new playlist from a typed name.

#include "playlist/add_to_playlist.h"

#include "platform/dbf/table.h"
#include "platform/paths/mount_table.h"
#include "tests/platform/dbf/dbf_test_tables.h"
#include "tests/playlist/playlist_fixture.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/song_table_builder.h"

#include <memory>

using namespace brenkolt;
using namespace brenkolt::playlist;
using platform::dbf::FieldDef;
using platform::dbf::Table;
using Result = AddSongOutcome::Result;

namespace {

const QByteArray kHeader = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n";

class AddToPlaylistTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString regs = f.path(QStringLiteral("DB/regs.dbf"));
        platform::dbf::test::buildTable(regs,
                                        {FieldDef::character("BANK", 60), FieldDef::character("SUBDIR", 30),
                                         FieldDef::character("MEM", 3), FieldDef::character("REG", 5)},
                                        {{"Intro", "Pop", "1", " MT"},           // memory row before any bank row
                                         {"My.Song.RGT", "Pop", "", "BF"},
                                         {"My Song 1", "Pop", "1", " MT"},
                                         {"Verse", "Pop", "10", " MT"},
                                         {"Chorus", "Pop", "x", " MT"},
                                         {"Other.RGT", "Rock", "", "BF"},
                                         {"Other.RGT", "Rock", "2", " MT"}});
        songs.setFilePath(regs);
        ASSERT_TRUE(songs.open());
        f.settings.WorkstationBankDir = QStringLiteral("E:\\Bank");
        f.write(QStringLiteral("Playlist/Gig.tsv"), kHeader);
        gig = f.path(QStringLiteral("Playlist/Gig.tsv"));
    }

    AddSongOutcome addRecord(int recNo, const QString& viewer = QStringLiteral("OFF"), QChar drive = QLatin1Char('I'))
    {
        EXPECT_TRUE(songs.setRecNo(recNo));
        return AddSongToPlaylist(songs, gig, {viewer, drive}, f.context, platform::MountTable());
    }

    test::PlaylistFolders f;
    Table songs;
    QString gig;
};

TEST_F(AddToPlaylistTest, EntriesFromBankAndMemoryRows)
{
    struct Case {
        int recNo;
        QByteArray line;
    };
    const Case cases[] = {
        {2, "My.Song\tI:/Bank/Pop/My.Song.RGT\tOFF\tOFF"},
        {3, "My Song 1\tI:/Bank/Pop/My.Song.RGT\t0\tOFF"}, // the bank comes from the row above
        {4, "Verse\tI:/Bank/Pop/My.Song.RGT\t9\tOFF"},
        {5, "Chorus\tI:/Bank/Pop/My.Song.RGT\t0\tOFF"},    // not a number: memory 1
        {7, "Other\tI:/Bank/Rock/Other.RGT\t1\tOFF"},      // its own text names the bank
        {1, "Intro\tI:/Bank/Pop/Intro\t0\tOFF"},           // no bank row above: its own text
    };
    QByteArray expected = kHeader;
    for (const Case& c : cases) {
        const AddSongOutcome out = addRecord(c.recNo);
        EXPECT_EQ(out.result, Result::Added) << c.recNo;
        EXPECT_EQ(out.line, c.line);
        EXPECT_EQ(out.note.key, QStringLiteral("19203"));
        EXPECT_TRUE(out.overMainWindow);
        // The grid stays on the record it showed.
        EXPECT_EQ(songs.RecNo(), c.recNo);
        expected += c.line + "\n";
    }
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Gig.tsv")), expected);
}

TEST_F(AddToPlaylistTest, DuplicatesIgnoreViewerCaseAndBlanks)
{
    EXPECT_EQ(addRecord(3, QStringLiteral("OFF")).result, Result::Added);
    const QByteArray once = f.read(QStringLiteral("Playlist/Gig.tsv"));
    const AddSongOutcome again = addRecord(3, QStringLiteral("SCORE"));
    EXPECT_EQ(again.result, Result::Duplicate);
    EXPECT_EQ(again.note.key, QStringLiteral("19201"));
    EXPECT_FALSE(again.overMainWindow);
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Gig.tsv")), once);

    // Typed by hand without blanks and in other case, with LF ends.
    f.write(QStringLiteral("Playlist/Gig.tsv"), kHeader + "MYSONG1\ti:/bank/pop/my.song.rgt\t0\tLYRIC\n");
    EXPECT_EQ(addRecord(3).result, Result::Duplicate);
}

TEST_F(AddToPlaylistTest, MissingUnreadableOrUnwritablePlaylists)
{
    gig = f.path(QStringLiteral("Playlist/None.tsv"));
    const AddSongOutcome missing = addRecord(2);
    EXPECT_EQ(missing.result, Result::NotOpened);
    EXPECT_TRUE(missing.note.isEmpty());
    EXPECT_FALSE(f.exists(QStringLiteral("Playlist/None.tsv")));

    // A full disk: the playlist stays as it was and 19202 tells so.
    gig = f.path(QStringLiteral("Playlist/Gig.tsv"));
    auto fullDisk = std::make_unique<test::FileSizeLimit>(8);
    const AddSongOutcome failed = addRecord(2);
    fullDisk.reset();
    EXPECT_EQ(failed.result, Result::WriteFailed);
    EXPECT_EQ(failed.note.key, QStringLiteral("19202"));
    EXPECT_FALSE(failed.overMainWindow);
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Gig.tsv")), kHeader);

    // A new playlist that cannot be written is not left behind half made.
    fullDisk = std::make_unique<test::FileSizeLimit>(8);
    const CreatePlaylistOutcome notMade = CreatePlaylistFile(f.context, QStringLiteral("Winter"));
    fullDisk.reset();
    EXPECT_FALSE(notMade.created);
    EXPECT_EQ(notMade.note.key, QStringLiteral("19202"));
    EXPECT_FALSE(f.exists(QStringLiteral("Playlist/Winter.tsv")));
}

TEST_F(AddToPlaylistTest, LastLineWithoutEndKeepsItsOwnLine)
{
    f.write(QStringLiteral("Playlist/Gig.tsv"), kHeader + "A\tI:/Bank/Pop/A.RGT\tOFF\tOFF");
    ASSERT_EQ(addRecord(2).result, Result::Added);
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Gig.tsv")),
              kHeader + "A\tI:/Bank/Pop/A.RGT\tOFF\tOFF\nMy.Song\tI:/Bank/Pop/My.Song.RGT\tOFF\tOFF\n");
}

// The entry takes the playlist's own line end, its first line's; a playlist
// an older program left with CR LF lines under an LF header gets one end.
TEST_F(AddToPlaylistTest, TheEntryTakesThePlaylistsLineEnd)
{
    const QByteArray entry = "My.Song\tI:/Bank/Pop/My.Song.RGT\tOFF\tOFF";
    const QByteArray head = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER";
    const struct {
        const char* what;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"LF", head + "\nSüß & Co\tI:/Bank/Pop/A.RGT\t1\tOFF\n",
         head + "\nSüß & Co\tI:/Bank/Pop/A.RGT\t1\tOFF\n" + entry + "\n"},
        {"CR LF", head + "\r\nSüß & Co\tI:/Bank/Pop/A.RGT\t1\tOFF\r\n",
         head + "\r\nSüß & Co\tI:/Bank/Pop/A.RGT\t1\tOFF\r\n" + entry + "\r\n"},
        {"CR LF without a last end", head + "\r\nSüß & Co\tI:/Bank/Pop/A.RGT\t1\tOFF",
         head + "\r\nSüß & Co\tI:/Bank/Pop/A.RGT\t1\tOFF\r\n" + entry + "\r\n"},
        {"CR LF under an LF header", head + "\nTom’s\tI:/Bank/Pop/A.RGT\t1\tOFF\r\n",
         head + "\nTom’s\tI:/Bank/Pop/A.RGT\t1\tOFF\n" + entry + "\n"},
        // An old Mac editor's list: the entry goes on a line of its own and
        // the old entries stay lines.
        {"CR alone", head + "\rSüß & Co\tI:/Bank/Pop/A.RGT\t1\tOFF\rTom’s\tI:/Bank/Pop/B.RGT\t2\tOFF\r",
         head + "\rSüß & Co\tI:/Bank/Pop/A.RGT\t1\tOFF\rTom’s\tI:/Bank/Pop/B.RGT\t2\tOFF\r" + entry + "\r"},
        {"CR alone without a last end", head + "\rSüß & Co\tI:/Bank/Pop/A.RGT\t1\tOFF",
         head + "\rSüß & Co\tI:/Bank/Pop/A.RGT\t1\tOFF\r" + entry + "\r"},
    };
    for (const auto& c : cases) {
        f.write(QStringLiteral("Playlist/Gig.tsv"), c.before);
        ASSERT_EQ(addRecord(2).result, Result::Added) << c.what;
        EXPECT_EQ(f.read(QStringLiteral("Playlist/Gig.tsv")), c.after) << c.what;
    }
}

TEST_F(AddToPlaylistTest, FilePathFromANativeFolderOnTheStick)
{
    const QString stick = QFileInfo(f.dir.path()).canonicalFilePath() + QStringLiteral("/stick");
    QDir().mkpath(stick + QStringLiteral("/Bank"));
    const platform::MountTable mounts(
        {{stick, QStringLiteral("/"), QStringLiteral("/dev/sdb1"), QStringLiteral("vfat"), true}});
    f.settings.WorkstationBankDir = stick + QStringLiteral("/Bank");
    ASSERT_TRUE(songs.setRecNo(3));
    const AddSongOutcome out = AddSongToPlaylist(songs, gig, {QStringLiteral("TEXT"), QLatin1Char('K')}, f.context, mounts);
    EXPECT_EQ(out.result, Result::Added);
    EXPECT_EQ(out.line, QByteArray("My Song 1\tK:/Bank/Pop/My.Song.RGT\t0\tTEXT"));

    // Not mounted: its reason shows, nothing is written.
    const QByteArray before = f.read(QStringLiteral("Playlist/Gig.tsv"));
    ASSERT_TRUE(songs.setRecNo(2));
    const AddSongOutcome unmounted =
        AddSongToPlaylist(songs, gig, {QStringLiteral("OFF"), QLatin1Char('K')}, f.context, platform::MountTable());
    EXPECT_EQ(unmounted.result, Result::PathFailed);
    EXPECT_EQ(unmounted.note.key, QStringLiteral("2357"));
    EXPECT_EQ(unmounted.note.kind, foundation::UserMessage::Kind::Alert) << "the reason must stay until read";
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Gig.tsv")), before);
}

// A configuration made in Setup alone, with no Sync window ever opened: the
// workstation bank folder is "unselected", and the line names the
// configuration's Bank folder in the drive form of its device folder, as
// "Create/edit playlist" names it. Without a Bank folder either, nothing is
// added and an alert that stays says what to set.
TEST_F(AddToPlaylistTest, WithoutASyncFolderTheDeviceFoldersDriveFormNamesTheBank)
{
    const QString device = QFileInfo(f.dir.path()).canonicalFilePath() + QStringLiteral("/Usb0");
    ASSERT_TRUE(QDir().mkpath(device + QStringLiteral("/Bank/Pop")));
    f.settings.setup.bankFolder = device + QStringLiteral("/Bank");
    f.settings.WorkstationBankDir = QStringLiteral("unselected");
    ASSERT_TRUE(songs.setRecNo(3));
    const AddSongOutcome out =
        AddSongToPlaylist(songs, gig, {QStringLiteral("OFF"), QLatin1Char('I')}, f.context, platform::MountTable());
    EXPECT_EQ(out.result, Result::Added);
    EXPECT_EQ(out.line, QByteArray("My Song 1\tI:/Bank/Pop/My.Song.RGT\t0\tOFF"));
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Gig.tsv")), kHeader + out.line + "\n");

    const QByteArray before = f.read(QStringLiteral("Playlist/Gig.tsv"));
    f.settings.setup.bankFolder = QStringLiteral(">>");
    ASSERT_TRUE(songs.setRecNo(2));
    const AddSongOutcome refused =
        AddSongToPlaylist(songs, gig, {QStringLiteral("OFF"), QLatin1Char('I')}, f.context, platform::MountTable());
    EXPECT_EQ(refused.result, Result::PathFailed);
    EXPECT_EQ(refused.note.key, QStringLiteral("19207"));
    EXPECT_EQ(refused.note.kind, foundation::UserMessage::Kind::Alert);
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Gig.tsv")), before);
}

// The Bank folder set to a stick's mount root, no Sync folder: the stick is
// the keyboard's drive, and the line names the bank below its root.
TEST_F(AddToPlaylistTest, ABankFolderAtTheSticksMountRootNamesTheBankBelowTheDrive)
{
    const QString stick = QFileInfo(f.dir.path()).canonicalFilePath() + QStringLiteral("/media/My Stick");
    ASSERT_TRUE(QDir().mkpath(stick + QStringLiteral("/Pop")));
    const platform::MountTable mounts({{QStringLiteral("/"), QStringLiteral("/"), QStringLiteral("/dev/sda1"),
                                        QStringLiteral("ext4"), false},
                                       {stick, QStringLiteral("/"), QStringLiteral("/dev/sdb1"), QStringLiteral("vfat"), true}});
    f.settings.setup.bankFolder = stick;
    f.settings.WorkstationBankDir = QStringLiteral("unselected");
    ASSERT_TRUE(songs.setRecNo(3));
    const AddSongOutcome out = AddSongToPlaylist(songs, gig, {QStringLiteral("OFF"), QLatin1Char('I')}, f.context, mounts);
    EXPECT_EQ(out.result, Result::Added);
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Gig.tsv")), kHeader + "My Song 1\tI:/Pop/My.Song.RGT\t0\tOFF\n");
}

TEST(CreatePlaylistFile, NewExistingEmptyAndFolderNames)
{
    test::PlaylistFolders f;
    const CreatePlaylistOutcome made = CreatePlaylistFile(f.context, QStringLiteral("  Summer  "));
    EXPECT_TRUE(made.created);
    EXPECT_TRUE(made.note.isEmpty());
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Summer.tsv")), kHeader);

    f.write(QStringLiteral("Playlist/Summer.tsv"), kHeader + "A\tI:/Bank/A.RGT\tOFF\tOFF\n");
    const CreatePlaylistOutcome exists = CreatePlaylistFile(f.context, QStringLiteral("Summer"));
    EXPECT_FALSE(exists.created);
    EXPECT_EQ(exists.note.key, QStringLiteral("19206"));
    EXPECT_EQ(exists.note.p1, QStringLiteral("Summer"));
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Summer.tsv")), kHeader + "A\tI:/Bank/A.RGT\tOFF\tOFF\n");

    EXPECT_FALSE(CreatePlaylistFile(f.context, QStringLiteral("   ")).created);

    for (const char* name : {"../Escape", "Sub/Gig", "Sub\\Gig", ".."}) {
        const CreatePlaylistOutcome refused = CreatePlaylistFile(f.context, QLatin1String(name));
        EXPECT_FALSE(refused.created) << name;
        EXPECT_EQ(refused.note.key, QStringLiteral("24441")) << name;
    }
    EXPECT_FALSE(f.exists(QStringLiteral("Escape.tsv")));
    EXPECT_EQ(QDir(f.path(QStringLiteral("Playlist"))).entryList(QDir::Files), QStringList{QStringLiteral("Summer.tsv")});
}

} // namespace

// The song table keeps folder names to 20 bytes and bank names to 54; the
// entry names the real folder and file, and where the table cannot tell two
// banks apart nothing is written and the musician is told.
TEST(AddToPlaylistCutNames, EntriesNameTheRealFolderAndFileOrNothing)
{
    test::PlaylistFolders f;
    const QByteArray folder = "Alte T\xC3\xA4nze & Gr\xC3\xBC\xC3\x9F" "e! Nr 2";
    const QByteArray title = "Ein sehr langer Liedtitel \xC3\xBC" "ber den Sommer am Meer, K\xC3\xA4lte";
    test::SongTableBuilder b;
    b.bank(folder, title + ".RGT", {"Strophe"});
    b.bank("Volksmusik und Schlager A", "Nur in A.RGT", {"Eins"});
    // Two banks of one folder that agree on their first 54 bytes, in a table
    // of an older build that keeps no key beside the cut names.
    b.keylessBank("Pop", title + ".RGT", {"Eins"});
    b.keylessBank("Pop", title + "r.RGT", {"Zwei"});
    ASSERT_TRUE(b.write(f.path(QStringLiteral("DB"))));
    for (const QByteArray& bank : {folder + "/" + title + ".RGT", QByteArray("Volksmusik und Schlager A/Nur in A.RGT"),
                                   "Pop/" + title + ".RGT", "Pop/" + title + "r.RGT"})
        f.writeBank(QStringLiteral("Bank/") + QString::fromUtf8(bank), {true});
    f.writeBank(QStringLiteral("Bank/Volksmusik und Schlager B/Nur in B.RGT"), {true});
    f.write(QStringLiteral("Playlist/Gig.tsv"), kHeader);
    const QString gig = f.path(QStringLiteral("Playlist/Gig.tsv"));
    Table songs(f.path(QStringLiteral("DB/regs.dbf")));
    ASSERT_TRUE(songs.open());

    QByteArray expected = kHeader;
    struct Case {
        int recNo;
        QByteArray line;
    };
    for (const Case& c : {Case{1, title + "\tI:/Bank/" + folder + "/" + title + ".RGT\tOFF\tOFF"},
                          Case{2, "Strophe\tI:/Bank/" + folder + "/" + title + ".RGT\t0\tOFF"},
                          Case{3, "Nur in A\tI:/Bank/Volksmusik und Schlager A/Nur in A.RGT\tOFF\tOFF"}}) {
        ASSERT_TRUE(songs.setRecNo(c.recNo));
        const AddSongOutcome out =
            AddSongToPlaylist(songs, gig, {QStringLiteral("OFF"), QLatin1Char('I')}, f.context, platform::MountTable());
        EXPECT_EQ(out.result, Result::Added) << c.recNo;
        EXPECT_EQ(out.line, c.line);
        expected += c.line + "\n";
    }
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Gig.tsv")), expected);

    for (int recNo : {5, 6, 7}) {
        ASSERT_TRUE(songs.setRecNo(recNo));
        const AddSongOutcome out =
            AddSongToPlaylist(songs, gig, {QStringLiteral("OFF"), QLatin1Char('I')}, f.context, platform::MountTable());
        EXPECT_EQ(out.result, Result::PathFailed) << recNo << out.line.toStdString();
        EXPECT_EQ(out.note.key, QStringLiteral("20290")) << recNo;
        EXPECT_TRUE(out.line.isEmpty());
    }
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Gig.tsv")), expected);
}
