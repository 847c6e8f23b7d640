// The clean-up passes: old tag files, FNR links and the playlist check.

#include "songdb/fnr_midi_file.h"
#include "songdb/song_tables.h"
#include "tests/songdb/test_create_database_fakes.h"
#include "tests/support/tiny_midi.h"

namespace brenkolt::songdb::test {
namespace {

using brenkolt::test::readFileBytes;
using platform::dbf::Table;

class CleanupTest : public DeviceTree {
protected:
    // A regs.dbf of rows (REG, BANK, SUBDIR, MEM, FNR), open for writing.
    std::unique_ptr<Table> regsTable(const QList<QByteArrayList>& rowValues)
    {
        const QString file = path("Db/regs.dbf");
        QString error;
        EXPECT_TRUE(Table::createTable(file, regsFields(), &error));
        auto t = std::make_unique<Table>(file);
        EXPECT_TRUE(t->open(platform::dbf::OpenMode::Exclusive));
        for (const QByteArrayList& v : rowValues) {
            t->append();
            t->setValue("REG", v[0]);
            t->setValue("BANK", v[1]);
            t->setValue("BANKEXT", v[1]);
            t->setValue("SUBDIR", v[2]);
            t->setValue("MEM", v[3]);
            t->setValue("FNR", v[4]);
            t->post();
        }
        return t;
    }
};

TEST_F(CleanupTest, TagFilePassDeletesOnlyUnclaimedFilesOfIncludedFolders)
{
    const QString oldTag = path("OldTag");
    put(QStringLiteral("OldTag/Pop/Song1.txt"), "a");
    put(QStringLiteral("OldTag/Pop/Gone.txt"), "a");
    put(QStringLiteral("OldTag/_FOREIGN_/F.txt"), "a");
    put(QStringLiteral("OldTag/DELETED/D.txt"), "a");
    const QStringList banks = {path("Bank/Pop/Song1+3.S917.RGT")};
    const QStringList deleted = runOldTagFilePass(oldTag, path("Bank"), banks, false);
    EXPECT_EQ(deleted, QStringList{path("OldTag/Pop/Gone.txt")});
    EXPECT_TRUE(QFile::exists(path("OldTag/Pop/Song1.txt")));
    EXPECT_TRUE(QFile::exists(path("OldTag/_FOREIGN_/F.txt")));
    EXPECT_TRUE(QFile::exists(path("OldTag/DELETED/D.txt")));
    // With "Foreign" ticked the foreign banks were read, so their orphans go.
    EXPECT_EQ(runOldTagFilePass(oldTag, path("Bank"), banks, true), QStringList{path("OldTag/_FOREIGN_/F.txt")});
    EXPECT_EQ(oldTagFolder(settings), path("OldTag"));
    EXPECT_EQ(OldTagFiles(path("Bank"), oldTag).GetOldTagFileName(path("Bank/Pop/Song1+3.S917.RGT")),
              path("OldTag/Pop/Song1.txt"));
}

TEST_F(CleanupTest, FnrCheckClearsMissingLinksAndDeletesNoFile)
{
    int number = 0;
    for (const char* f : {"Bank/Pop/Song@2.S835.mid", "Bank/Pop/Song@0.S835.mid", "Bank/Pop/Song@1.S835.mid",
                          "Bank/Pop/Stray@5.S835.mid", "Bank/Pop/Backing.mid", "Bank/_FOREIGN_/X@1.S835.mid",
                          "Bank/DELETED/Y@1.S835.mid", "Bank/Vol.1/Lone@0.S835.mid", "Bank/Top@1.S835.mid"})
        put(QLatin1String(f), FnrMidiBytes(++number, 1));
    // Unclaimed too, but no FNR file the build could read: a song of the
    // user's, and one made for another FNR channel that a bank may link.
    put(QStringLiteral("Bank/Pop/Seite@2.S835.mid"), brenkolt::test::tinyMidiFile(true));
    put(QStringLiteral("Bank/Pop/Other@3.S835.mid"), FnrMidiBytes(77, 2));
    auto regs = regsTable({
        {"BF", "Song+3.S917.RGT", "Pop", "1", "9"},
        {" MT", "Intro", "Pop", "1", " -----"},
        {" MT", "Verse", "Pop", "2", "12"},
        {" MT", "Gone", "Pop", "3", "13"},
        {"BF", "Lone.S917.RGT", "Vol.1", "1", "4"},
    });
    const FnrLinkCheckPlaces places{path("Bank"), path("Pool"), 1, false, false};
    const FnrOrphans orphans = runFnrLinkCheck(*regs, places, ui);
    // The one unclaimed FNR file of the channel goes back into the pool under
    // its number (4), as an unlink would put it.
    ASSERT_EQ(orphans.movedToPool.size(), 1);
    EXPECT_EQ(orphans.movedToPool.first().from, path("Bank/Pop/Stray@5.S835.mid"));
    EXPECT_EQ(orphans.movedToPool.first().to, path("Pool/4.S835.mid"));
    EXPECT_EQ(readFileBytes(path("Pool/4.S835.mid")), FnrMidiBytes(4, 1));
    EXPECT_FALSE(QFile::exists(path("Bank/Pop/Stray@5.S835.mid")));
    EXPECT_TRUE(orphans.left.isEmpty());
    EXPECT_EQ(orphans.highestNumber, 4);
    regs->first();
    QByteArrayList fnr;
    for (bool more = regs->first(); more && !regs->eof(); more = regs->next())
        fnr << regs->value("FNR");
    EXPECT_EQ(fnr, QByteArrayList({"9", " -----", "12", "", "4"}));
    for (const char* kept : {"Bank/Pop/Song@2.S835.mid", "Bank/Pop/Song@0.S835.mid", "Bank/Pop/Song@1.S835.mid",
                             "Bank/Pop/Backing.mid", "Bank/_FOREIGN_/X@1.S835.mid", "Bank/DELETED/Y@1.S835.mid",
                             "Bank/Vol.1/Lone@0.S835.mid", "Bank/Top@1.S835.mid", "Bank/Pop/Seite@2.S835.mid",
                             "Bank/Pop/Other@3.S835.mid"})
        EXPECT_TRUE(QFile::exists(path(QLatin1String(kept)))) << kept;
    EXPECT_EQ(ui.currentTexts.last(), QStringLiteral("Delete wrong \"FNR\" link"));

    // A number the pool holds already: the file stays where it is.
    put(QStringLiteral("Bank/Pop/Twin@6.S835.mid"), FnrMidiBytes(4, 1));
    const FnrOrphans twin = runFnrLinkCheck(*regs, places, ui);
    EXPECT_TRUE(twin.movedToPool.isEmpty());
    ASSERT_EQ(twin.left.size(), 1);
    EXPECT_EQ(twin.left.first().file, path("Bank/Pop/Twin@6.S835.mid"));
    EXPECT_EQ(twin.left.first().reason, QStringLiteral("the pool holds a file of its number"));
    EXPECT_TRUE(QFile::exists(path("Bank/Pop/Twin@6.S835.mid")));
}

// A link named like a link file is the user's: moved into the pool, a
// relative one would point nowhere. It stays, and so does its file. A pool
// that cannot be written is named with the real reason, not as a number
// already taken.
TEST_F(CleanupTest, FnrCheckLeavesLinksAndNamesWhyThePoolTookNothing)
{
    put(QStringLiteral("Midi/Echte Lieder/J\u00FCrgens Lied & Co.mid"), FnrMidiBytes(8, 1));
    QDir().mkpath(path("Bank/Pop"));
    const QString link = path("Bank/Pop/Link@2.S835.mid");
    ASSERT_TRUE(QFile::link(QString::fromUtf8("../../Midi/Echte Lieder/J\xC3\xBCrgens Lied & Co.mid"), link));
    put(QStringLiteral("Bank/Pop/Stray@5.S835.mid"), FnrMidiBytes(9, 1));
    auto regs = regsTable({{"BF", "Song.S917.RGT", "Pop", "1", ""}});

    const FnrOrphans linked = runFnrLinkCheck(*regs, {path("Bank"), path("Pool"), 1, false, false}, ui);
    ASSERT_EQ(linked.left.size(), 1);
    EXPECT_EQ(linked.left.first().file, link);
    EXPECT_EQ(linked.left.first().reason, QStringLiteral("it is a link, which moved would point nowhere"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readFileBytes(link), FnrMidiBytes(8, 1)) << "the link still leads to its file";
    EXPECT_FALSE(QFile::exists(path("Pool/8.S835.mid")));
    ASSERT_EQ(linked.movedToPool.size(), 1);
    EXPECT_EQ(linked.movedToPool.first().to, path("Pool/9.S835.mid"));

    // A pool where a file stands cannot be made, whoever runs the tests.
    put(QStringLiteral("Bank/Pop/Stray@5.S835.mid"), FnrMidiBytes(10, 1));
    put(QStringLiteral("NoPool"), "a file, not a folder");
    const FnrOrphans blocked = runFnrLinkCheck(*regs, {path("Bank"), path("NoPool"), 1, false, false}, ui);
    EXPECT_TRUE(blocked.movedToPool.isEmpty());
    ASSERT_EQ(blocked.left.size(), 2);
    const auto stray = std::find_if(blocked.left.begin(), blocked.left.end(), [&](const FnrOrphans::Left& l) {
        return l.file == path("Bank/Pop/Stray@5.S835.mid");
    });
    ASSERT_NE(stray, blocked.left.end());
    EXPECT_EQ(stray->reason,
              QStringLiteral("the pool folder %1 cannot be made").arg(QDir::toNativeSeparators(path("NoPool"))));
    EXPECT_EQ(readFileBytes(path("Bank/Pop/Stray@5.S835.mid")), FnrMidiBytes(10, 1));
}

TEST_F(CleanupTest, FnrCheckWithoutMidiFilesChangesNothing)
{
    auto regs = regsTable({{"BF", "A.S917.RGT", "Pop", "1", ""}, {" MT", "x", "Pop", "1", "12"}});
    EXPECT_TRUE(runFnrLinkCheck(*regs, {path("Bank"), path("Pool"), 1, false, false}, ui).isEmpty());
    regs->last();
    EXPECT_EQ(regs->value("FNR"), "12");
}

TEST_F(CleanupTest, PlaylistCheckMovesFollowsAndDeletesAfterOneQuestion)
{
    putBank(QStringLiteral("B/Moved.S917.RGT"), {"a"});
    putBank(QStringLiteral("Pop/Four.S917.RGT"), {"1", "2", "3", "4"});
    playlists.lists[QStringLiteral("One")] = {
        {"Moved.S917.RGT", "A", "?", ""},   // moved to B: follows, MEM 1, BF *
        {"Four.S917.RGT", "Pop", "5", ""},  // memory 5 missing: bad
        {"Four.S917.RGT", "Pop", "OFF", ""}, // never checked
        {"Gone.S917.RGT", "Pop", "1", ""},  // nowhere: bad
    };
    playlists.lists[QStringLiteral("Two")] = {{"Four.S917.RGT", "Pop", "2", ""}};
    ui.answer(QStringLiteral("2422"), true);
    EXPECT_FALSE(CheckPlaylistsAfterBuild(playlists, path("Bank"), ui));
    const auto one = playlists.exported.value(QStringLiteral("One"));
    ASSERT_EQ(one.size(), 2);
    EXPECT_EQ(one[0].subDir, "B");
    EXPECT_EQ(one[0].mem, "1");
    EXPECT_EQ(one[0].bf, "*");
    EXPECT_EQ(one[1].mem, "OFF");
    EXPECT_EQ(playlists.exported.value(QStringLiteral("Two")).size(), 1);
    EXPECT_EQ(ui.shown, QStringList({QStringLiteral("2222"), QStringLiteral("2223")}));
    EXPECT_EQ(ui.asked, QStringList{QStringLiteral("2422")});
}

TEST_F(CleanupTest, PlaylistCheckAnsweredNoKeepsEveryEntry)
{
    putBank(QStringLiteral("Pop/Four.S917.RGT"), {"1", "2", "3", "4"});
    playlists.lists[QStringLiteral("One")] = {{"Four.S917.RGT", "Pop", "5", ""}, {"Four.S917.RGT", "Pop", "?", ""}};
    ui.answer(QStringLiteral("2422"), false);
    EXPECT_FALSE(CheckPlaylistsAfterBuild(playlists, path("Bank"), ui));
    EXPECT_EQ(playlists.exported.value(QStringLiteral("One")).size(), 2);
    EXPECT_EQ(ui.shown, QStringList{QStringLiteral("2223")});
}

} // namespace
} // namespace brenkolt::songdb::test
