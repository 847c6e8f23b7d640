// Editing and ordering a playlist in listen.dbf: insert, delete, apply, erase,
// paging, the moves and renumbering, with the numbers, counts and questions.

#include "tests/playlist/playlist_controller_fixture.h"
#include "tests/support/bind_mount.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace brenkolt;
using namespace brenkolt::playlist;

namespace {

using Fixture = test::PlaylistControllerFixture;

// The new entry takes the number after the current one and the entries behind it move up by one:
// 0004 and 0005 become 0005 and 0006. The song comes from the record the song table stands on, the
// place from the playlist's record number, and the drive letter from DriveIndex.
TEST_F(Fixture, InsertPlacesTheMainGridSongAfterTheCurrentEntry)
{
    buildNumbered(5);
    regs->setRecNo(3); // Alpha memory 2, registration "A2"
    main->bankFilePath = f.path(QStringLiteral("Bank/Pop/Alpha.RGT"));
    listen.setPlaylistRecNo(recOf("0003"));
    c->DriveIndex = 1; // "E"
    ASSERT_TRUE(c->insertEntry());
    EXPECT_EQ(rows(), QStringList({"0001:Title1", "0002:Title2", "0003:Title3", "0004:A2", "0005:Title4",
                                   "0006:Title5"}));
    gotoSnr("0004");
    EXPECT_EQ(t().value("BANK"), "Alpha.RGT");
    // MEM counts from 1, unlike REGIST in the file, and BF stays empty because a single memory was
    // inserted, not the whole bank.
    EXPECT_EQ(t().value("MEM"), "2");
    EXPECT_EQ(t().value("BF"), "");
    EXPECT_EQ(t().value("WORKDIR"), "E:/Bank");
    EXPECT_EQ(t().value("SHOW"), "*");
    EXPECT_EQ(c->caption(), QStringLiteral("Playlist \"Live\" sorted by SNR"));
    EXPECT_EQ(c->liveEntryCount(), 6);
    EXPECT_TRUE(f.sink.messages.empty());
}

// Each case builds its list afresh and checks both the messages and the rows, so a refusal must
// also leave the list as it was. Record 2 is Alpha memory 1, the same song as entry 0001 (REGIST
// 0), and so brings question 4220; record 4 is another memory and goes in without one.
TEST_F(Fixture, InsertCases)
{
    struct Case {
        const char* name;
        int regsRecNo;
        bool emptyList;
        bool afterDelete;
        bool unsetBankFolder;
        std::deque<bool> answers;
        QStringList keys;
        QStringList rowsAfter;
    };
    const Case cases[] = {
        {"empty list", 1, true, false, false, {}, {}, {"0001:Alpha"}},
        {"bank title cut", 20, true, false, false, {}, {}, {"0001:Song"}},
        {"same memory asks", 2, false, false, false, {false}, {"4220"}, {"0001:Title1", "0002:Title2"}},
        {"same memory yes", 2, false, false, false, {true}, {"4220"}, {"0001:Title1", "0002:A1", "0003:Title2"}},
        {"other memory", 4, false, false, false, {}, {}, {"0001:Title1", "0002:A3", "0003:Title2"}},
        {"after a delete", 4, false, true, false, {}, {"4222"}, {"0001:Title1", "0002:Title2"}},
        {"bank folder unset", 4, false, false, true, {}, {"4209"}, {"0001:Title1", "0002:Title2"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        f.sink.messages.clear();
        f.sink.answers = k.answers;
        f.settings.setup.bankFolder = k.unsetBankFolder ? QStringLiteral(">> Select") : f.path(QStringLiteral("Bank"));
        if (k.emptyList)
            build({});
        else
            build("Title1\tI:/Bank/Pop/Alpha.RGT\t0\tOFF\nTitle2\tI:/Bank/Pop/Alpha.RGT\t1\tOFF\n");
        // Record number 0 stands for no current entry, as in an empty list; the new entry then
        // becomes 0001.
        listen.setPlaylistRecNo(k.emptyList ? 0 : recOf("0001"));
        // Puts the list in the state a delete leaves behind, in which Insert is refused with 4222.
        c->PlaylistEntryChanged = k.afterDelete;
        // The filter is taken off first, so that the record chosen by number does not depend on
        // what an earlier case left visible.
        regs->setFiltered(false);
        regs->setRecNo(k.regsRecNo);
        main->bankFilePath = f.path(QStringLiteral("Bank/Pop/Alpha.RGT"));
        c->insertEntry();
        t().setIndexName(QStringLiteral("SNR"));
        EXPECT_EQ(rows(), k.rowsAfter);
        EXPECT_EQ(f.sink.keys(), k.keys);
        // Holds for the refused cases too: Insert must not leave the playlist table filtered.
        EXPECT_FALSE(t().isFiltered());
    }
}

// Without a Sync window bank folder (as "Add USB" leaves a configuration),
// Insert names the bank where "Add to playlist" names it: below the
// configuration's Bank folder as its device folder stands for the drive, and
// Exit writes that FILEPATH with no "//". With no such folder either, nothing
// is added and the alert says what to set.
TEST_F(Fixture, InsertWithoutAWorkstationFolderNamesTheBankAsAddToPlaylistDoes)
{
    // The canonical path has the symbolic links of the temporary folder resolved. "Usb0" plays the
    // device folder: it is replaced by the drive, so "<device>/Bank" becomes "I:/Bank".
    const QString device = QFileInfo(f.dir.path()).canonicalFilePath() + QStringLiteral("/Usb0");
    ASSERT_TRUE(QDir().mkpath(device + QStringLiteral("/Bank/Pop")));
    f.settings.setup.bankFolder = device + QStringLiteral("/Bank");
    f.settings.WorkstationBankDir = QStringLiteral("unselected");
    build({});
    listen.setPlaylistRecNo(0);
    regs->setRecNo(2); // Alpha memory 1
    main->bankFilePath = f.path(QStringLiteral("Bank/Pop/Alpha.RGT"));
    ASSERT_TRUE(c->insertEntry());
    EXPECT_EQ(t().value("WORKDIR"), "I:/Bank");
    c->exitPlaylist();
    // Memory 1 goes back to the file as REGIST 0, and the empty viewer field of the table's world
    // is written as OFF.
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Live.tsv")),
              "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\nA1\tI:/Bank/Pop/Alpha.RGT\t0\tOFF\n");
    EXPECT_TRUE(f.sink.messages.empty()) << f.sink.keys().join(QLatin1Char(' ')).toStdString();

    // Without a Bank folder either there is no keyboard folder to name.
    f.settings.setup.bankFolder = QStringLiteral(">> Select");
    // Exit has closed the table, so a new empty list is needed before the next Insert.
    build({});
    listen.setPlaylistRecNo(0);
    EXPECT_FALSE(c->insertEntry());
    EXPECT_EQ(f.sink.keys(), QStringList{QStringLiteral("4234")});
    EXPECT_EQ(c->liveEntryCount(), 0);
}

// The Bank folder set to the root of a mounted stick (a memory file system of
// its own here), no Sync folder: "+" names the bank below the stick's root,
// which is the keyboard's drive, and Exit writes that FILEPATH.
TEST_F(Fixture, InsertWithTheBankFolderAtAMountedSticksRootNamesTheBankBelowTheDrive)
{
    const QString stick = QFileInfo(f.dir.path()).canonicalFilePath() + QStringLiteral("/My Stick");
    ASSERT_TRUE(QDir().mkpath(stick));
    test::TmpfsMount mounted(stick);
    // Mounting needs rights that a build machine may not grant; the test is then skipped, not
    // failed.
    if (!mounted.mounted())
        GTEST_SKIP() << "mounting is not permitted here";
    // The folder and the bank are made after the mount, since a mount hides whatever its mount
    // point held before.
    ASSERT_TRUE(QDir().mkpath(stick + QStringLiteral("/Pop")));
    ASSERT_TRUE(QFile::copy(f.path(QStringLiteral("Bank/Pop/Alpha.RGT")), stick + QStringLiteral("/Pop/Alpha.RGT")));
    f.settings.setup.bankFolder = stick;
    f.settings.WorkstationBankDir = QStringLiteral("unselected");
    build({});
    listen.setPlaylistRecNo(0);
    regs->setRecNo(2); // Alpha memory 1
    main->bankFilePath = stick + QStringLiteral("/Pop/Alpha.RGT");
    ASSERT_TRUE(c->insertEntry());
    // The drive stands without a slash. FILEPATH adds "/Pop/Alpha.RGT" to it, so a slash here
    // would double the one in the file.
    EXPECT_EQ(t().value("WORKDIR"), "I:");
    c->exitPlaylist();
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Live.tsv")),
              "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\nA1\tI:/Pop/Alpha.RGT\t0\tOFF\n");
    EXPECT_TRUE(f.sink.messages.empty()) << f.sink.keys().join(QLatin1Char(' ')).toStdString();
}

// At the limit Insert must refuse before it adds a record or renumbers anything, which the
// unchanged record count shows.
TEST_F(Fixture, FullListRefusesInsert)
{
    buildNumbered(PlaylistMaxEntries);
    regs->setRecNo(3);
    listen.setPlaylistRecNo(recOf("0001"));
    EXPECT_FALSE(c->insertEntry());
    EXPECT_EQ(f.sink.keys(), QStringList({"4205"}));
    EXPECT_EQ(t().recordCount(), PlaylistMaxEntries);
}

// Deleting takes the marked entries if there are any, otherwise the current one, and asks first in
// both cases. The numbers are not closed up afterwards: with 0002 gone the list goes from 0001 to
// 0003.
TEST_F(Fixture, DeleteCurrentOrMarkedEntries)
{
    buildNumbered(5);
    gotoSnr("0002");
    f.sink.answers = {false};
    EXPECT_FALSE(c->deleteEntries());
    EXPECT_EQ(f.sink.messages.back().p1, QStringLiteral("0002"));

    f.sink.answers = {true};
    EXPECT_TRUE(c->deleteEntries());
    EXPECT_EQ(rows(), QStringList({"0001:Title1", "0003:Title3", "0004:Title4", "0005:Title5"}));
    EXPECT_TRUE(c->PlaylistEntryChanged);
    // Deleting a single entry leaves the order flag alone, while deleting marked entries sets it,
    // as checked below.
    EXPECT_FALSE(c->PlaylistOrderChanged);

    // Marked holds record numbers, not SNR values, hence the lookup through recOf().
    c->Marked = {recOf("0001"), recOf("0004")};
    f.sink.answers = {true};
    EXPECT_TRUE(c->deleteEntries());
    EXPECT_EQ(f.sink.keys(), QStringList({"4219", "4219", "4218"}));
    // For marked entries the question names how many there are; for a single one it names its
    // number, "0002" above.
    EXPECT_EQ(f.sink.messages.back().p1, QStringLiteral("2"));
    EXPECT_EQ(rows(), QStringList({"0003:Title3", "0005:Title5"}));
    EXPECT_TRUE(c->Marked.isEmpty());
    EXPECT_TRUE(c->PlaylistOrderChanged);
    // One entry from the first delete and two from the second; 5 - 3 leaves the 2 live ones.
    EXPECT_EQ(listen.PlaylistDeletedCount(), 3);
    EXPECT_EQ(c->liveEntryCount(), 2);
    EXPECT_EQ(listen.PlaylistRecNo(), t().RecNo());
}

// Goes through the edit panel's outcomes on one entry: refused, stored, sent back by a "no" and
// stored after a "yes". Two.RGT holds memories 2 and 5, so those and OFF are the choices offered.
TEST_F(Fixture, ApplyStoresTheEditPanel)
{
    build("Two\tI:/Bank/Pop/Two.RGT\t0\tOFF\nGone\tI:/Bank/Pop/Gone.RGT\t2\tOFF\n");
    gotoSnr("0001");
    const EditPanelValues v = c->beginEdit();
    EXPECT_EQ(v.memoryItems, QStringList({"OFF", "2", "5"}));
    EXPECT_EQ(v.memory, QStringLiteral("OFF")); // memory 1 holds nothing
    EXPECT_EQ(v.drive, QLatin1Char('I'));

    // A title of 51 characters is refused before anything is stored, so the entry keeps its old
    // title.
    EXPECT_EQ(c->applyEdit(QString(51, QLatin1Char('x')), QStringLiteral("OFF"), QLatin1Char('J'), {}),
              ApplyOutcome::StayOpen);
    EXPECT_EQ(f.sink.keys(), QStringList({"4202"}));
    EXPECT_EQ(t().value("TITLE"), "Two");

    EXPECT_EQ(c->applyEdit(QStringLiteral("Renamed"), QStringLiteral("TEXT"), QLatin1Char('J'),
                           QStringLiteral("OFF")),
              ApplyOutcome::Stored);
    EXPECT_EQ(t().value("TITLE"), "Renamed");
    // With OFF chosen, MEM takes the bank's lowest filled memory, here 2, and BF "*" marks the
    // entry as the whole bank. VIEW becomes OFF although TEXT was passed in.
    EXPECT_EQ(t().value("MEM"), "2");
    EXPECT_EQ(t().value("BF"), "*");
    EXPECT_EQ(t().value("VIEW"), "OFF");
    EXPECT_EQ(t().value("WORKDIR"), "J:/Bank");
    EXPECT_EQ(t().value("SHOW"), "*");

    // From here on memory 5 has no text. The attempt raises 4204 and 4215, and the one queued
    // answer decides it: "no" keeps the panel open with the viewer off, "yes" stores TEXT with
    // SHOW empty.
    songTypes.missing.insert(QStringLiteral("Two.RGT|5|TXT"));
    f.sink.answers = {false};
    EXPECT_EQ(c->applyEdit(QStringLiteral("Renamed"), QStringLiteral("TEXT"), QLatin1Char('J'), QStringLiteral("5")),
              ApplyOutcome::StayOpenViewerOff);
    f.sink.answers = {true};
    EXPECT_EQ(c->applyEdit(QStringLiteral("Renamed"), QStringLiteral("TEXT"), QLatin1Char('J'), QStringLiteral("5")),
              ApplyOutcome::Stored);
    EXPECT_EQ(t().value("VIEW"), "TEXT");
    EXPECT_EQ(t().value("SHOW"), "");
    // mid(1) skips the 4202 from the title that was too long.
    EXPECT_EQ(f.sink.keys().mid(1), QStringList({"4204", "4215", "4204", "4215"}));
}

// With the bank file gone its lowest memory cannot be read, so the whole bank entry is stored with
// memory 1. SHOW stays empty, as for other entries stored despite something missing.
TEST_F(Fixture, ApplyOnAMissingBankWithUnknownMemoryAsks4203)
{
    build("Gone\tI:/Bank/Pop/Gone.RGT\tOFF\tOFF\n");
    f.sink.answers = {true};
    EXPECT_EQ(c->applyEdit(QStringLiteral("Gone"), QStringLiteral("OFF"), QLatin1Char('I'), QStringLiteral("OFF")),
              ApplyOutcome::Stored);
    EXPECT_EQ(f.sink.keys(), QStringList({"4203", "4215"}));
    EXPECT_EQ(t().value("MEM"), "1");
    EXPECT_EQ(t().value("SHOW"), "");
}

// "No" must leave the file in place. "Yes" removes it, closes the table and has the main window go
// back to its own song.
TEST_F(Fixture, EraseListDeletesTheFileOnYes)
{
    buildNumbered(2);
    f.sink.answers = {false};
    EXPECT_FALSE(c->eraseList());
    EXPECT_TRUE(f.exists(QStringLiteral("Playlist/Live.tsv")));
    f.sink.answers = {true};
    EXPECT_TRUE(c->eraseList());
    EXPECT_EQ(f.sink.messages.back().p1, QStringLiteral("Live"));
    EXPECT_FALSE(f.exists(QStringLiteral("Playlist/Live.tsv")));
    EXPECT_FALSE(c->tableActive());
    EXPECT_GE(main->currentSongRestores, 1);
}

// The first press in a direction steps 55 rows and a repeat steps 28: 1 + 55 = 56, then 56 + 28 =
// 84. Turning round starts again with 55, and 84 - 55 = 29.
TEST_F(Fixture, PagingStepsFiftyFiveThenTwentyEight)
{
    buildNumbered(100);
    t().first();
    c->navigate(PlaylistController::NavButton::Next);
    EXPECT_EQ(t().value("SNR"), "0056");
    c->navigate(PlaylistController::NavButton::Next);
    EXPECT_EQ(t().value("SNR"), "0084");
    c->navigate(PlaylistController::NavButton::Prior);
    EXPECT_EQ(t().value("SNR"), "0029");
    EXPECT_EQ(listen.PlaylistRecNo(), t().RecNo());
}

// A move swaps the entry with its neighbour and the current position follows it: 0003 moved up is
// then 0002. At either end the move does nothing, and the count of live entries stays at 5.
TEST_F(Fixture, MoveUpAndDown)
{
    struct Case {
        const char* snr;
        bool up;
        QStringList rowsAfter;
        const char* currentAfter;
    };
    const Case cases[] = {
        {"0003", true, {"0001:Title1", "0002:Title3", "0003:Title2", "0004:Title4", "0005:Title5"}, "0002"},
        {"0003", false, {"0001:Title1", "0002:Title2", "0003:Title4", "0004:Title3", "0005:Title5"}, "0004"},
        {"0001", true, {"0001:Title1", "0002:Title2", "0003:Title3", "0004:Title4", "0005:Title5"}, "0001"},
        {"0005", false, {"0001:Title1", "0002:Title2", "0003:Title3", "0004:Title4", "0005:Title5"}, "0005"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.snr);
        buildNumbered(5);
        gotoSnr(k.snr);
        c->moveEntry(k.up);
        EXPECT_EQ(rows(), k.rowsAfter);
        EXPECT_EQ(t().value("SNR"), k.currentAfter);
        EXPECT_EQ(c->liveEntryCount(), 5);
    }
    // Moves leave deleted rows behind; the list still takes new entries.
    buildNumbered(PlaylistMaxEntries - 1);
    gotoSnr("0003");
    // Up and then down puts the entry back where it was, so only the deleted rows remain. With one
    // place free, Insert must go by the live entries.
    c->moveEntry(true);
    c->moveEntry(false);
    regs->setRecNo(3);
    listen.setPlaylistRecNo(recOf("0001"));
    EXPECT_TRUE(c->insertEntry());
}

// The marked rows take the numbers right after the anchor, and rows behind it move up by the
// number of marked ones. Here Title2 becomes 0005 and Title5 becomes 0006, while 0002 stays free.
TEST_F(Fixture, RightButtonMovesMarkedRowsBehindTheAnchor)
{
    buildNumbered(5);
    c->Marked = {recOf("0002")};
    gotoSnr("0004");
    c->moveMarked();
    EXPECT_EQ(rows(), QStringList({"0001:Title1", "0003:Title3", "0004:Title4", "0005:Title2", "0006:Title5"}));
    EXPECT_TRUE(c->Marked.isEmpty());
    EXPECT_TRUE(c->PlaylistOrderChanged);

    f.sink.answers = {true};
    // After a move, sorting by number first asks whether to renumber; "yes" closes the gap and
    // clears the order flag.
    c->SortPlaylist(QStringLiteral("SNR"));
    EXPECT_EQ(f.sink.keys(), QStringList({"4217"}));
    EXPECT_EQ(rows(), QStringList({"0001:Title1", "0002:Title3", "0003:Title4", "0004:Title2", "0005:Title5"}));
    EXPECT_FALSE(c->PlaylistOrderChanged);

    buildNumbered(6);
    c->Marked = {recOf("0001"), recOf("0005")};
    gotoSnr("0003");
    c->moveMarked();
    // Two marked rows take 0004 and 0005, so Title4 goes from 4 to 6 and Title6 from 6 to 8. The
    // old places of the marked rows stay empty, which leaves gaps at 0001 and 0007.
    EXPECT_EQ(rows(), QStringList({"0002:Title2", "0003:Title3", "0004:Title1", "0005:Title5", "0006:Title4",
                                   "0008:Title6"}));

    // With nothing marked the call must not shift any numbers.
    c->Marked.clear();
    const QStringList before = rows();
    c->moveMarked();
    EXPECT_EQ(rows(), before);
}

// Renumbering follows the order the table is sorted in at that moment. Sorted by TITLE first,
// Alpha, Bravo and Charlie get 0001 to 0003, though the file listed Charlie first.
TEST_F(Fixture, SortingAndRenumbering)
{
    build("Charlie\tI:/Bank/Pop/Alpha.RGT\t0\tOFF\nAlpha\tI:/Bank/Pop/Alpha.RGT\t0\tOFF\n"
          "Bravo\tI:/Bank/Pop/Alpha.RGT\t0\tOFF\n");
    c->titleClick(QStringLiteral("VIEW"), true);
    EXPECT_EQ(f.sink.keys(),
              QStringList({"Sorting not supported!", "Search in the column: VIEWNot Supported!"}));
    c->titleClick(QStringLiteral("TITLE"), false);
    EXPECT_EQ(c->caption(), QStringLiteral("Playlist \"Live\" sorted by TITLE"));
    EXPECT_EQ(c->PlaylistSortField, QStringLiteral("TITLE"));
    c->RenumberPlaylist(9999);
    c->SortPlaylist(QStringLiteral("SNR"));
    EXPECT_EQ(rows(), QStringList({"0001:Alpha", "0002:Bravo", "0003:Charlie"}));
    EXPECT_EQ(f.sink.keys().size(), 2) << "no renumbering question without a move";
}

} // namespace
