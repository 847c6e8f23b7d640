// One category's synchronisation on real folder trees: lists, marks, copies,
// the "ZZ" rule, deletions, directory removal, deleted banks and counts.

#include "sync/sync_category.h"

#include "tests/support/fake_event_pump.h"
#include "tests/sync/recording_sync_view.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace brenkolt::sync {
namespace {

using test::RecordingSyncView;

// Both folder trees live in one temporary directory, and gtest builds a new fixture for each test,
// so options, state, view and pump start clean. Within one test they carry over from run to run,
// which is why tests with several runs reset the parts they check again.
class SyncCategoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps gtest from running the test body, so no test works on a
        // directory that was not created.
        ASSERT_TRUE(dir.isValid());
        // The trailing slash matters: tests build paths by plain concatenation, such as stick +
        // "Pop/New.rgt".
        stick = dir.path() + QStringLiteral("/stick/Banks/");
        computer = dir.path() + QStringLiteral("/pc/Banks/");
        QDir().mkpath(stick);
        QDir().mkpath(computer);
        options.workstationBankDir = stick;
        options.computerBankDir = computer;
        // With the star, banks of all sub-folders take part;
        // SubFolderFilterKeepsOnlyBanksOfThatFolder puts a folder name here instead.
        options.filterText = QStringLiteral("SubDir=\"*\"");
    }

    // Missing parent folders are made on the way, so tests also use this to lay out trees. The
    // file is closed on return, so its bytes are there before a run starts. A failed ASSERT leaves
    // only this helper, not the calling test, though the test is still marked as failed.
    static void write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // A file that cannot be opened yields "<missing>" rather than empty bytes, so a comparison
    // tells an absent file from an empty one.
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static bool exists(const QString& path) { return QFileInfo::exists(path); }

    // Runs one category with the fixture's options: from the stick to the
    // computer for "Source USB drive", the other way otherwise.
    void runCategory(QChar letter, const QString& stickFolder, const QString& computerFolder)
    {
        // Each call gets a new runner. What one run leaves for the next is held in the fixture's
        // state, view and pump and on disk.
        SyncCategoryRunner runner(view, pump, options, state);
        // SyncCategory takes the source folder first and the target second, whichever side is the
        // stick; the letter selects the category.
        if (options.direction == SyncDirection::SourceUsb)
            runner.SyncCategory(stickFolder, computerFolder, letter);
        else
            runner.SyncCategory(computerFolder, stickFolder, letter);
    }
    void runBanks() { runCategory(QLatin1Char('B'), stick, computer); }

    // The directory and all below it are deleted when the fixture is destroyed.
    QTemporaryDir dir;
    QString stick;
    QString computer;
    SyncOptions options;
    SyncState state;
    RecordingSyncView view;
    test::FakeEventPump pump;
};

// Nothing is set in the options beyond SetUp, so this also pins the default direction, from stick
// to computer, and that unanswered questions let the run go on.
TEST_F(SyncCategoryTest, BanksFromTheStickCopyNewAndChangedDeleteTargetOnlyAndLogEveryStep)
{
    write(stick + "Pop/New.rgt", "new");
    write(stick + "Pop/Changed.rgt", "stick");
    write(computer + "Pop/Changed.rgt", "pc!!!");
    write(stick + "Pop/Same.rgt", "same");
    write(computer + "pop/same.RGT", "same"); // looked up whatever the case
    write(computer + "Pop/Gone.rgt", "gone");
    write(stick + "Pop/Song@1.S835.mid", "fnr");
    write(stick + "Pop/notes.txt", "not a bank");
    write(computer + "Old/Empty/x.txt", "not a bank either");
    // This also creates the stick's DELETED folder. Without it the run would make the folder and
    // log a "Create directory" line, and the exact log below would not match.
    write(stick + "DELETED/#Pop#Kept.rgt", "aside");
    write(stick + "_FOREIGN_/Other.rgt", "aside");
    QDir().mkpath(stick + "Rock/Live");

    runBanks();

    EXPECT_FALSE(state.aborted);
    EXPECT_EQ(read(computer + "Pop/New.rgt"), "new");
    EXPECT_EQ(read(computer + "Pop/Changed.rgt"), "stick");
    EXPECT_EQ(read(computer + "Pop/Song@1.S835.mid"), "fnr");
    EXPECT_FALSE(exists(computer + "Pop/Gone.rgt"));
    EXPECT_FALSE(exists(computer + "Pop/notes.txt"));
    EXPECT_FALSE(exists(computer + "DELETED"));
    EXPECT_FALSE(exists(computer + "_FOREIGN_"));
    EXPECT_TRUE(exists(computer + "Old/Empty/x.txt")); // not empty: stays
    EXPECT_FALSE(exists(computer + "Rock/Live")); // mirrored, then removed as empty
    // 3250 comes before copying and 3251 before deleting, one question for each step and not one
    // for each file.
    EXPECT_EQ(view.keysAsked(), (QStringList{"3250", "3251"}));
    EXPECT_TRUE(view.told.isEmpty());
    // A completed run empties both lists but leaves listsMarked set. Their contents can therefore
    // be seen only during the run, as the next test does from its question callback.
    EXPECT_TRUE(state.workstationList.isEmpty());
    EXPECT_TRUE(state.computerList.isEmpty());
    EXPECT_TRUE(state.listsMarked);

    // The log is compared whole, so order, wording and trailing spaces all count. Source 4 is New,
    // Changed, Same and the .S835.mid file; DELETED, _FOREIGN_ and notes.txt are left out. Target
    // 4 is the same set, with pop/same.RGT standing for Same.
    const QStringList expected = {
        "Scan Bank:*.rgt;*.S835.mid",
        "Move deleted Bank files from digital workstation:*.rgt;*.S835.mid",
        "Scan Source:" + stick,
        "Scan Target:" + computer,
        "Compare files",
        "unequal: Changed.rgt",
        "Create Target:SubDir ",
        "Copy files",
        "Delete old file",
        "Remove empty directories",
        "# Bank count Source: 4 >> Target: 4",
        " ",
    };
    EXPECT_EQ(view.log, expected);
}

TEST_F(SyncCategoryTest, ListsCarryTheMarksBetweenComparisonAndCopy)
{
    write(stick + "Pop/New.rgt", "new");
    write(stick + "Pop/Changed.rgt", "stick");
    write(computer + "Pop/Changed.rgt", "pc!!!");
    write(stick + "Pop/Same.rgt", "same");
    write(computer + "Pop/Same.rgt", "same");
    write(computer + "Pop/Only.rgt", "only");
    QStringList atCopy;
    QStringList targetAtCopy;
    // The callback runs inside runBanks, when question 3250 is put: the comparison is done and
    // nothing has been copied yet. The copies taken here are the only way to see the lists in that
    // state.
    view.onAsk = [&](const foundation::UserMessage& q) {
        if (q.key == "3250") {
            atCopy = state.workstationList;
            targetAtCopy = state.computerList;
        }
    };
    runBanks();
    // Sorting makes the check independent of the order in which the folders were scanned.
    atCopy.sort();
    targetAtCopy.sort();
    EXPECT_EQ(atCopy, (QStringList{"/Pop/Changed.rgt", "/Pop/New.rgt"})); // marks dropped for the copy
    // "* " marks a target file that has a partner in the source, so it is not deleted; Only.rgt
    // has no mark and is due for deletion. Same.rgt is in neither list, because equal pairs drop
    // out in the comparison.
    EXPECT_EQ(targetAtCopy, (QStringList{"* /Pop/Changed.rgt", "/Pop/Only.rgt"}));
    EXPECT_TRUE(state.listsMarked);
}

TEST_F(SyncCategoryTest, ZzBanksArriveWithoutPrefixAndTheSourceIsRenamedUnlessTheNameIsTaken)
{
    write(stick + "Pop/ZZFresh.rgt", "fresh");
    // Without its prefix this file would be called Taken.rgt, a name the next line already gives
    // to another file in the same folder.
    write(stick + "Pop/ZZTaken.rgt", "taken-new");
    write(stick + "Pop/Taken.rgt", "taken-old");
    write(stick + "Pop/zzLower.rgt", "lower");

    runBanks();

    EXPECT_EQ(read(computer + "Pop/Fresh.rgt"), "fresh");
    EXPECT_TRUE(exists(stick + "Pop/Fresh.rgt"));
    EXPECT_FALSE(exists(stick + "Pop/ZZFresh.rgt"));
    EXPECT_TRUE(exists(stick + "Pop/ZZTaken.rgt")); // keeps its name
    EXPECT_EQ(read(stick + "Pop/Taken.rgt"), "taken-old");
    EXPECT_EQ(read(computer + "Pop/zzLower.rgt"), "lower"); // the rule is exact case
    EXPECT_TRUE(state.zzSourceRenamed);
    // The expected text is one log entry joined from three pieces, with no space between the path
    // and "not renamed!".
    EXPECT_TRUE(view.log.contains("Renamed ZZ sourcefile exists >> " + stick + "Pop/Taken.rgt" + "not renamed!"));
    EXPECT_TRUE(view.log.contains("ZZ-File Rename"));
    EXPECT_EQ(view.keysTold(), QStringList{"3213"});
    EXPECT_EQ(view.told.first().p2, "/Pop/Taken.rgt");
    EXPECT_GE(view.beeps, 1);
    // All four stick files count, ZZTaken included, since ZZ names are left out only on the
    // computer's side. The computer has Fresh, zzLower and a single file for the two Taken names,
    // which makes 3.
    EXPECT_TRUE(view.log.contains("# Bank count Source: 4 >> Target: 3")) << "counted after the renames";
}

TEST_F(SyncCategoryTest, WithoutAskingNeitherAsksNorAlertsTheTakenZzName)
{
    // This option silences the questions and the 3213 alert but not the work: the target-only
    // Other.rgt is deleted without any question.
    options.withoutAsking = true;
    write(stick + "Pop/ZZTaken.rgt", "new");
    write(stick + "Pop/Taken.rgt", "old");
    write(computer + "Pop/Other.rgt", "other");
    runBanks();
    EXPECT_TRUE(view.asked.isEmpty());
    EXPECT_TRUE(view.told.isEmpty());
    EXPECT_FALSE(exists(computer + "Pop/Other.rgt"));
}

TEST_F(SyncCategoryTest, FromTheComputerZzPathsStayBehindAndTheStickLosesItsOwn)
{
    options.direction = SyncDirection::SourceComputer;
    write(computer + "Pop/Song.rgt", "song");
    // The ZZ rule looks at the whole path, so a folder starting with ZZ holds back its files just
    // as a ZZ file name does.
    write(computer + "ZZNew/Song.rgt", "in a ZZ folder");
    write(computer + "Pop/ZZDraft.rgt", "draft");
    write(stick + "Pop/ZZOld.rgt", "old");
    write(stick + "Pop/zzkept.rgt", "kept?");
    runBanks();
    EXPECT_EQ(read(stick + "Pop/Song.rgt"), "song");
    EXPECT_FALSE(exists(stick + "ZZNew/Song.rgt"));
    // The prefix is stripped only on the way from the stick. In this direction the draft arrives
    // neither under its own name nor as Draft.rgt.
    EXPECT_FALSE(exists(stick + "Pop/Draft.rgt"));
    EXPECT_FALSE(exists(stick + "Pop/ZZOld.rgt")); // target-only, deleted after 3251
    EXPECT_FALSE(exists(stick + "Pop/zzkept.rgt")); // lower case is not set aside: target-only too
    EXPECT_TRUE(exists(computer + "Pop/ZZDraft.rgt"));
    EXPECT_EQ(view.keysAsked(), (QStringList{"3250", "3251"}));
    // Of the computer's three banks only Pop/Song.rgt counts. The stick also ends at 1, because
    // ZZOld and zzkept are deleted before the count.
    EXPECT_TRUE(view.log.contains("# Bank count Source: 1 >> Target: 1")) << "ZZ paths of the computer are not counted";
}

// Both contents are four bytes long, so a size comparison calls them equal and leaves BBBB in
// place, while a full one sees the difference and copies AAAA. The .S835.mid row is copied even
// with sizeOnly set.
TEST_F(SyncCategoryTest, ComparisonFullOrBySizeWithFnrFilesAlwaysByteByByte)
{
    struct Case {
        bool sizeOnly;
        const char* name;
        bool copied;
    };
    const Case cases[] = {
        {false, "Pop/A.rgt", true},
        {true, "Pop/A.rgt", false},
        {true, "Pop/A@1.S835.mid", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.sizeOnly ? " size only" : " full"));
        // Both trees are cleared so that each case compares just its own pair; write() makes the
        // folders again.
        QDir(stick).removeRecursively();
        QDir(computer).removeRecursively();
        write(stick + c.name, "AAAA");
        write(computer + c.name, "BBBB");
        options.sizeOnly = c.sizeOnly;
        runBanks();
        EXPECT_EQ(read(computer + c.name), c.copied ? "AAAA" : "BBBB");
    }
}

TEST_F(SyncCategoryTest, CompareSyncFilesStreamsAndCountsUnreadableAsDifferent)
{
    write(stick + "a", QByteArray(200000, 'x'));
    write(stick + "b", QByteArray(200000, 'x'));
    QByteArray late(200000, 'x');
    // Only the last of 200000 bytes differs, so a comparison that stopped after a first block
    // would wrongly report the files as equal.
    late[199999] = 'y';
    write(stick + "c", late);
    write(stick + "e1", "");
    write(stick + "e2", "");
    // It starts as true so that the check after the first call proves the function clears the flag
    // itself when both files can be read.
    bool unreadable = true;
    EXPECT_TRUE(CompareSyncFiles(stick + "a", stick + "b", false, &unreadable));
    EXPECT_FALSE(unreadable);
    EXPECT_FALSE(CompareSyncFiles(stick + "a", stick + "c", false));
    // With sizeOnly set the differing last byte goes unseen, since both files are 200000 bytes
    // long.
    EXPECT_TRUE(CompareSyncFiles(stick + "a", stick + "c", true));
    EXPECT_TRUE(CompareSyncFiles(stick + "e1", stick + "e2", false));
    // Sizes of 200000 and 0 differ, so the files are unequal even in size-only mode.
    EXPECT_FALSE(CompareSyncFiles(stick + "a", stick + "e1", true));
    EXPECT_FALSE(CompareSyncFiles(stick + "a", stick + "missing", true, &unreadable));
    EXPECT_TRUE(unreadable);
    EXPECT_FALSE(CompareSyncFiles(stick + "a", stick, false, &unreadable)); // a folder cannot be read
    EXPECT_TRUE(unreadable);
}

TEST_F(SyncCategoryTest, RefusedCopyOrDeletionStopsTheCategory)
{
    write(stick + "Pop/New.rgt", "new");
    write(computer + "Pop/Only.rgt", "only");
    // A refusal before copying ends the whole category, so the deletion of Only.rgt is not reached
    // either.
    view.answers["3250"] = false;
    runBanks();
    EXPECT_TRUE(state.aborted);
    EXPECT_FALSE(exists(computer + "Pop/New.rgt"));
    EXPECT_TRUE(exists(computer + "Pop/Only.rgt"));
    EXPECT_TRUE(view.startEnabled);

    // A new state clears the aborted flag of the first run, and the new answers drop the refusal
    // of 3250. This time copying goes through and only the deletion is refused.
    state = {};
    view.answers = {{"3251", false}};
    view.asked.clear();
    runBanks();
    EXPECT_TRUE(state.aborted);
    // The copy precedes question 3251, so refusing the deletion does not undo it.
    EXPECT_TRUE(exists(computer + "Pop/New.rgt"));
    EXPECT_TRUE(exists(computer + "Pop/Only.rgt"));
    // The log still holds both runs, so this shows that neither of them reached the removal of
    // empty folders.
    EXPECT_FALSE(view.log.contains("Remove empty directories"));
}

// A file directly in the source folder gives 3211, one in the target folder 3212. Both stop the
// run before anything is copied, with the folder in p1 and the file's relative path, leading slash
// included, in p2.
TEST_F(SyncCategoryTest, FilesLooseInTheFolderStopEveryCategoryButPlaylists)
{
    write(stick + "Loose.rgt", "x");
    write(stick + "Pop/Fine.rgt", "y");
    runBanks();
    EXPECT_TRUE(state.aborted);
    EXPECT_EQ(view.keysTold(), QStringList{"3211"});
    EXPECT_EQ(view.told.first().p1, stick);
    EXPECT_EQ(view.told.first().p2, "/Loose.rgt");
    EXPECT_FALSE(exists(computer + "Pop/Fine.rgt"));
    EXPECT_TRUE(state.workstationList.isEmpty());

    state = {};
    view.told.clear();
    // Loose.rgt has to leave the stick first, or the run would stop on the source again and not
    // get as far as 3212.
    QDir(stick).removeRecursively();
    write(stick + "Pop/Fine.rgt", "y");
    write(computer + "Loose.rgt", "x");
    runBanks();
    EXPECT_TRUE(state.aborted);
    EXPECT_EQ(view.keysTold(), QStringList{"3212"});
    EXPECT_EQ(view.told.first().p1, computer);

    const QString stickLists = dir.path() + "/stick/Lists/";
    const QString pcLists = dir.path() + "/pc/Lists/";
    // The target must exist beforehand, because a missing one raises question 3210. The source
    // folder is made by the writes below.
    QDir().mkpath(pcLists);
    write(stickLists + "Set1.tsv", "a");
    write(stickLists + "Set2.tsv", "b");
    state = {};
    view.told.clear();
    // These files lie directly in the folder, as Loose.rgt did, yet for category L they are copied
    // and counted.
    runCategory(QLatin1Char('L'), stickLists, pcLists);
    EXPECT_FALSE(state.aborted);
    EXPECT_EQ(read(pcLists + "Set1.tsv"), "a");
    EXPECT_EQ(read(pcLists + "Set2.tsv"), "b");
    EXPECT_TRUE(view.log.contains("# Playlist count Source: 2 >> Target: 2"));
}

TEST_F(SyncCategoryTest, MissingTargetFolderIsCreatedOrTheCategoryEnds)
{
    write(stick + "Pop/A.rgt", "a");
    const QString target = dir.path() + "/pc/New/Banks/";
    // For 3210 the answer true means stop, the opposite of 3250 and 3251. The category then ends
    // quietly: no folder, no log and no aborted flag.
    view.answers["3210"] = true;
    runCategory(QLatin1Char('B'), stick, target);
    EXPECT_FALSE(exists(target));
    EXPECT_FALSE(state.aborted);
    EXPECT_TRUE(view.log.isEmpty());

    // With false the folder is created along with its missing parent "New", and the run goes on to
    // copy.
    view.answers["3210"] = false;
    runCategory(QLatin1Char('B'), stick, target);
    EXPECT_EQ(read(target + "Pop/A.rgt"), "a");
    // asked is not cleared between the two runs, so the first entry is the question of the run
    // that was declined.
    EXPECT_EQ(view.asked.first().p1, target);
}

// A target folder that cannot be made (a file stands where a parent folder
// should be) is alerted and stops the category.
TEST_F(SyncCategoryTest, TargetFolderThatCannotBeMadeStopsTheCategory)
{
    write(stick + "Pop/A.rgt", "a");
    write(dir.path() + "/pc/Blocked", "a file, not a folder");
    const QString target = dir.path() + "/pc/Blocked/Banks/";
    // false agrees to creating the folder, so the run gets as far as the attempt that fails.
    view.answers["3210"] = false;
    runCategory(QLatin1Char('B'), stick, target);
    EXPECT_EQ(view.keysAsked(), QStringList{"3210"});
    // ASSERT is needed here because the next line reads the first alert, which must not be done on
    // an empty list.
    ASSERT_EQ(view.keysTold(), QStringList{"3249"});
    EXPECT_EQ(view.told.first().p1, target);
    // Unlike a declined creation, which leaves the flag clear, a failed one counts as an abort.
    EXPECT_TRUE(state.aborted);
    EXPECT_TRUE(view.startEnabled);
    EXPECT_TRUE(view.log.isEmpty()) << "nothing was scanned";
}

// A target-only file that cannot be deleted (here: gone before its turn) is
// alerted with its path; the question after the deletions decides whether
// the category stops or goes on to the empty folders and the counts.
TEST_F(SyncCategoryTest, FailedDeletionIsAlertedAndTheUserDecidesWhetherToGoOn)
{
    for (const bool stopAfterFailures : {true, false}) {
        SCOPED_TRACE(stopAfterFailures ? "stop" : "go on");
        // All files are written in both passes, because the first pass deletes the target-only
        // ones.
        write(computer + "Pop/Kept.rgt", "same");
        write(stick + "Pop/Kept.rgt", "same");
        write(computer + "Pop/Vanishing.rgt", "only here");
        write(computer + "Pop/Only.rgt", "only here too");
        state = {};
        // The new view also drops the old callback and answers, so both are set again below before
        // the run.
        view = RecordingSyncView();
        view.answers["3252"] = stopAfterFailures;
        // When 3251 is put, the target list already holds Vanishing.rgt but no deletion has begun.
        // Removing the file now makes its later deletion fail.
        view.onAsk = [&](const foundation::UserMessage& question) {
            if (question.key == "3251")
                QFile::remove(computer + "Pop/Vanishing.rgt");
        };
        runBanks();
        // 3250 is missing because the only bank on the stick is equal on both sides: with nothing
        // to copy, that question is not put.
        EXPECT_EQ(view.keysAsked(), (QStringList{"3251", "3252"}));
        ASSERT_EQ(view.keysTold(), QStringList{"3235"});
        EXPECT_EQ(view.told.first().p1, computer + "Pop/Vanishing.rgt");
        EXPECT_FALSE(exists(computer + "Pop/Only.rgt")) << "the other deletions still happen";
        EXPECT_EQ(state.aborted, stopAfterFailures);
        EXPECT_EQ(view.log.contains("Remove empty directories"), !stopAfterFailures);
        // Only Kept.rgt is left on each side, hence 1 and 1. A stopped run does not get as far as
        // the counts.
        EXPECT_EQ(view.log.contains("# Bank count Source: 1 >> Target: 1"), !stopAfterFailures);
    }
}

TEST_F(SyncCategoryTest, EmptyDirectoriesGoUnlessKeptOrHoldingDeletedBanks)
{
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "Sync empty directories." : "remove all");
        QDir(stick).removeRecursively();
        QDir(computer).removeRecursively();
        QDir().mkpath(stick + "Both");
        QDir().mkpath(computer + "Both");
        // A chain of empty folders that the stick does not have goes completely, even with
        // syncEmptyDirs set; the option spares only "Both", which exists on both sides.
        QDir().mkpath(computer + "TargetOnly/Deeper");
        write(computer + "Kept/DELETED/#Kept#A.rgt", "aside");
        options.syncEmptyDirs = keep;
        view.told.clear();
        view.log.clear();
        runBanks();
        EXPECT_EQ(exists(computer + "Both"), keep);
        EXPECT_FALSE(exists(computer + "TargetOnly"));
        EXPECT_TRUE(exists(computer + "Kept/DELETED/#Kept#A.rgt"));
        EXPECT_TRUE(view.log.contains("Not be Delete:" + computer + "Kept"));
        // One alert is expected for the whole branch: it names Kept, the folder above DELETED, and
        // not DELETED as well. The path is checked as p1 and p2 joined, so the place of the split
        // is left open.
        ASSERT_EQ(view.told.size(), 1);
        EXPECT_EQ(view.told.first().key, "2931");
        EXPECT_EQ(view.told.first().p1 + view.told.first().p2, computer + "Kept");
    }
}

TEST_F(SyncCategoryTest, DeletedBanksMoveIntoDeletedOnTheStickAndNamesNeverLeaveTheBankFolder)
{
    // The name carries the bank's old place: "#Pop#Song.rgt" stands for Pop/Song.rgt. The stick's
    // own Pop/Song.rgt is then moved to DELETED/#Pop#Song.rgt there, keeping the stick's bytes and
    // not taking the computer's.
    write(computer + "DELETED/#Pop#Song.rgt", "deleted on pc");
    write(stick + "Pop/Song.rgt", "stick copy");
    // Read the same way, this name would point to ../Escape.rgt, above the bank folder, so that
    // file must stay where it is.
    write(computer + "DELETED/#..#Escape.rgt", "hostile");
    write(stick + "../Escape.rgt", "outside the bank folder");
    // Here the sub-folder part is empty, and the bank in the root folder is left alone too.
    write(computer + "DELETED/##Root.rgt", "no sub-folder");
    write(stick + "Root.rgt", "in the bank folder itself");
    write(computer + "DELETED/#Pop#Twice.rgt", "deleted again");
    write(stick + "Pop/Twice.rgt", "current");
    // The place Twice.rgt would move to is already occupied. That raises 3248, and both files stay
    // as they are.
    write(stick + "DELETED/#Pop#Twice.rgt", "deleted before");
    options.withoutAsking = false;
    view.answers["3248"] = false;

    SyncCategoryRunner runner(view, pump, options, state);
    // The step is called directly, without SyncCategory, and gets only the name patterns; the two
    // bank folders come from the options filled in SetUp.
    EXPECT_TRUE(runner.MoveDeletedBankFiles("*.rgt;*.S835.mid"));

    EXPECT_EQ(read(stick + "DELETED/#Pop#Song.rgt"), "stick copy");
    EXPECT_FALSE(exists(stick + "Pop/Song.rgt"));
    EXPECT_EQ(read(stick + "../Escape.rgt"), "outside the bank folder");
    EXPECT_EQ(read(stick + "Root.rgt"), "in the bank folder itself");
    EXPECT_EQ(read(stick + "DELETED/#Pop#Twice.rgt"), "deleted before"); // never replaced
    EXPECT_EQ(read(stick + "Pop/Twice.rgt"), "current");
    EXPECT_EQ(view.keysAsked(), QStringList{"3248"});
    EXPECT_EQ(view.asked.first().p2, "Pop");
    EXPECT_EQ(view.asked.first().p3, "Twice.rgt");

    view.answers["3248"] = true; // Yes ends the category
    // Song.rgt has already moved, but Twice.rgt still clashes, so 3248 is put again and this time
    // makes the call return false.
    EXPECT_FALSE(runner.MoveDeletedBankFiles("*.rgt;*.S835.mid"));
}

TEST_F(SyncCategoryTest, MissingDeletedFolderOnTheStickIsCreatedAndLogged)
{
    write(stick + "Pop/A.rgt", "a");
    runBanks();
    EXPECT_TRUE(QFileInfo(stick + "DELETED").isDir());
    // The entry has no space after "directory" and one at its end; contains() on the log matches
    // whole entries only.
    EXPECT_TRUE(view.log.contains("Create directory" + stick + "DELETED "));
}

TEST_F(SyncCategoryTest, SubFolderFilterKeepsOnlyBanksOfThatFolder)
{
    // The blanks inside the quotes do not stop the filter from matching the folder Pop.
    options.filterText = QStringLiteral("SubDir=\" Pop \"");
    write(stick + "Pop/In.rgt", "in");
    write(stick + "Rock/Out.rgt", "out");
    // The filter takes the named folder itself and not what lies deeper, so Pop/Live/Deeper.rgt
    // stays behind.
    write(stick + "Pop/Live/Deeper.rgt", "deeper");
    // The filter holds for the target as well. Otherwise this file would count as target-only and
    // be deleted.
    write(computer + "Rock/Other.rgt", "untouched");
    runBanks();
    EXPECT_TRUE(exists(computer + "Pop/In.rgt"));
    EXPECT_FALSE(exists(computer + "Rock/Out.rgt"));
    EXPECT_FALSE(exists(computer + "Pop/Live/Deeper.rgt"));
    EXPECT_TRUE(exists(computer + "Rock/Other.rgt"));

    // Other categories ignore the filter.
    const QString stickTexts = dir.path() + "/stick/Texts/";
    const QString pcTexts = dir.path() + "/pc/Texts/";
    QDir().mkpath(pcTexts);
    write(stickTexts + "Rock/Lyrics.txt", "la");
    runCategory(QLatin1Char('T'), stickTexts, pcTexts);
    EXPECT_TRUE(exists(pcTexts + "Rock/Lyrics.txt"));
}

TEST_F(SyncCategoryTest, FnrFilesTravelOnlyWithBanks)
{
    const QString stickMidi = dir.path() + "/stick/Midi/";
    const QString pcMidi = dir.path() + "/pc/Midi/";
    QDir().mkpath(pcMidi);
    write(stickMidi + "Pop/Song.mid", "song");
    // The name also ends in .mid, so it has to be left out expressly for this category; the counts
    // of 1 show that they skip it too.
    write(stickMidi + "Pop/Song@1.S835.mid", "fnr");
    runCategory(QLatin1Char('M'), stickMidi, pcMidi);
    EXPECT_TRUE(exists(pcMidi + "Pop/Song.mid"));
    EXPECT_FALSE(exists(pcMidi + "Pop/Song@1.S835.mid"));
    EXPECT_TRUE(view.log.contains("# Midi count Source: 1 >> Target: 1"));
}

TEST_F(SyncCategoryTest, ACopyOverAFileReplacesItWholeAndKeepsTheTimeStamp)
{
    write(stick + "Pop/A.rgt", "new content");
    write(computer + "Pop/A.rgt", "old");
    // A whole number of seconds keeps the later comparison free of fractions that a file system
    // may not store.
    const QDateTime stamp = QDateTime::fromSecsSinceEpoch(1500000000);
    {
        QFile f(stick + "Pop/A.rgt");
        // The file must be open for its time to be set, and ReadWrite keeps the content that
        // write() has just put there.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    runBanks();
    EXPECT_EQ(read(computer + "Pop/A.rgt"), "new content");
    EXPECT_EQ(QFileInfo(computer + "Pop/A.rgt").lastModified(), stamp);
    // Hidden entries are listed too, so that a leftover temporary file with a leading dot would
    // show up.
    EXPECT_EQ(QDir(computer + "Pop").entryList(QDir::Files | QDir::Hidden), QStringList{"A.rgt"});
}

// Exit asked for while files are being rewritten: the category stops between
// two files; every file is whole, old or new, and no temporary file remains.
TEST_F(SyncCategoryTest, ExitBetweenWritesLeavesEveryFileWholeAndNoTemporaryFiles)
{
    for (int i = 0; i < 6; ++i) {
        // Each source has a letter of its own, from a to f, and the targets are all z. Any mixture
        // of old and new bytes can thus be recognised.
        write(stick + QStringLiteral("Pop/S%1.rgt").arg(i), QByteArray(5000, char('a' + i)));
        write(computer + QStringLiteral("Pop/S%1.rgt").arg(i), QByteArray(5000, 'z'));
    }
    write(computer + "Pop/Only.rgt", "only");
    int copiesSeen = 0;
    // The pump runs during the category, so this looks at all six targets while the copying is
    // under way and not just at its end.
    pump.onRun = [&] {
        for (int i = 0; i < 6; ++i) {
            const QByteArray now = read(computer + QStringLiteral("Pop/S%1.rgt").arg(i));
            ASSERT_TRUE(now == QByteArray(5000, 'z') || now == QByteArray(5000, char('a' + i))) << i;
        }
        // The counter moves only once S5 holds its new content, since && skips the increment
        // before that. Exit is therefore requested on the second pump run after S5 was replaced.
        if (read(computer + "Pop/S5.rgt") != QByteArray(5000, 'z') && ++copiesSeen == 2)
            pump.requestExit();
    };
    runBanks();
    EXPECT_TRUE(state.aborted);
    int copied = 0;
    for (int i = 0; i < 6; ++i)
        copied += read(computer + QStringLiteral("Pop/S%1.rgt").arg(i)) == QByteArray(5000, char('a' + i));
    // Some but not all files must have been replaced, which requires that S5 gets its turn before
    // the last of the six.
    EXPECT_GT(copied, 0);
    EXPECT_LT(copied, 6);
    EXPECT_TRUE(exists(computer + "Pop/Only.rgt")); // no deletion after the stop
    for (const QString& name : QDir(computer + "Pop").entryList(QDir::Files | QDir::Hidden))
        EXPECT_TRUE(name.endsWith(".rgt")) << name.toStdString();
}

TEST_F(SyncCategoryTest, AFailedCopyIsAlertedAndTheNextFileStillGoes)
{
    write(stick + "Pop/A.rgt", "a");
    write(stick + "Pop/B.rgt", "b");
    // This makes a folder called A.rgt in the place where the file should go, so the copy of A.rgt
    // must fail.
    write(computer + "Pop/A.rgt/inner.txt", "a folder where the file should go");
    runBanks();
    ASSERT_EQ(view.keysTold(), QStringList{"3234"});
    EXPECT_EQ(view.told.first().p1, stick);
    EXPECT_EQ(view.told.first().p2, "/Pop/A.rgt");
    EXPECT_EQ(view.told.first().p3, computer + "Pop/A.rgt");
    EXPECT_EQ(read(computer + "Pop/B.rgt"), "b");
    EXPECT_EQ(read(computer + "Pop/A.rgt/inner.txt"), "a folder where the file should go");
    EXPECT_FALSE(state.aborted);
    for (const QString& name : QDir(computer + "Pop").entryList(QDir::Files | QDir::Hidden))
        EXPECT_FALSE(name.startsWith(".brk-sync")) << name.toStdString();
}

// The drive spells a folder "POP", the computer "Pop": new songs land in the
// computer's "Pop" (and a new sub-folder below it), never in a twin "POP".
TEST_F(SyncCategoryTest, FoldersSpelledInAnotherCaseReceiveTheCopies)
{
    // The category folders themselves differ in case as well; they are passed explicitly, and only
    // the names below them have to be matched.
    const QString stickMidi = dir.path() + QStringLiteral("/stick/MIDI/");
    const QString pcMidi = dir.path() + QStringLiteral("/pc/Midi/");
    write(stickMidi + "POP/New Song.mid", "new");
    write(stickMidi + "POP/LIVE/Encore.mid", "encore");
    write(stickMidi + "POP/Same.mid", "same");
    write(pcMidi + "Pop/Same.mid", "same");
    options.withoutAsking = true;
    runCategory(QLatin1Char('M'), stickMidi, pcMidi);
    EXPECT_TRUE(view.told.isEmpty()) << view.keysTold().join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(state.aborted);
    // On a file system that tells case apart, a wrongly created "POP" would appear here as a
    // second entry.
    EXPECT_EQ(QDir(pcMidi).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"Pop"});
    EXPECT_EQ(read(pcMidi + "Pop/New Song.mid"), "new");
    // LIVE has no counterpart on the computer, so it is created with the stick's spelling, but
    // inside the existing Pop.
    EXPECT_EQ(read(pcMidi + "Pop/LIVE/Encore.mid"), "encore");
    EXPECT_TRUE(state.notCopied.isEmpty());

    // The second run finds everything equal.
    view = RecordingSyncView();
    runCategory(QLatin1Char('M'), stickMidi, pcMidi);
    EXPECT_TRUE(view.told.isEmpty());
    EXPECT_FALSE(view.log.contains(QStringLiteral("unequal: New Song.mid")));
}

// Two computer folders that differ only in case (Pop/ and POP/): the stick's
// bank is compared with, and copied onto, the file spelled as it is; the twin
// is named and kept. A bank whose spelling matches neither twin is not copied,
// and neither twin is deleted. The second run finds the copy equal and
// deletes nothing.
TEST_F(SyncCategoryTest, CaseTwinsOnTheTargetAreComparedAndCopiedAsOneAndNeverDeleted)
{
    // Song has a target spelled exactly like it and a twin in POP. Tune comes from "pop", which
    // matches Pop and POP only when case is ignored, so there is no telling which one it belongs
    // to.
    const std::pair<QString, QByteArray> files[] = {
        {stick + "Pop/Song.rgt", "new"},     {computer + "Pop/Song.rgt", "old"},
        {computer + "POP/Song.rgt", "older"}, {stick + "pop/Tune.rgt", "tune"},
        {computer + "Pop/Tune.rgt", "tune a"}, {computer + "POP/Tune.rgt", "tune b"},
    };
    for (const auto& [path, bytes] : files)
        write(path, bytes);
    options.withoutAsking = true;
    // The first run copies Song and the second finds it equal. All expectations hold for both, so
    // the twins must survive a run with nothing to copy as well.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        view = RecordingSyncView();
        state = SyncState();
        runBanks();
        EXPECT_FALSE(state.aborted);
        EXPECT_EQ(read(computer + "Pop/Song.rgt"), "new");
        EXPECT_EQ(read(computer + "POP/Song.rgt"), "older");
        EXPECT_EQ(read(computer + "Pop/Tune.rgt"), "tune a");
        EXPECT_EQ(read(computer + "POP/Tune.rgt"), "tune b");
        EXPECT_TRUE(view.log.contains("Left alone, the name differs only in case: " + computer + "POP/Song.rgt"));
        EXPECT_TRUE(view.log.contains("Left alone, the name differs only in case: " + computer + "Pop/Tune.rgt"));
        EXPECT_TRUE(view.log.contains("Left alone, the name differs only in case: " + computer + "POP/Tune.rgt"));
        EXPECT_EQ(state.notCopied, QStringList{"/pop/Tune.rgt (names that differ only in case)"});
        // Source 2 is Song and Tune; target 4 is both twins of each, as nothing was deleted.
        EXPECT_TRUE(view.log.contains(QStringLiteral("# Bank count Source: 2 >> Target: 4")));
    }
}

// From the computer, two source files that differ only in case would land on
// one file of the stick: neither is copied, both are named, and the stick's
// file stays.
TEST_F(SyncCategoryTest, CaseTwinsOnTheSourceAreNamedAndNotCopied)
{
    // The two files hold "pc Pop" and "pc POP", so a copy of either would show in the stick's
    // content.
    for (const char* folder : {"Pop", "POP"})
        write(computer + folder + "/Tom & Jerry.rgt", QByteArray("pc ") + folder);
    write(stick + "Pop/Tom & Jerry.rgt", "stick");
    options.direction = SyncDirection::SourceComputer;
    options.withoutAsking = true;
    runBanks();
    EXPECT_FALSE(state.aborted);
    // One source path is spelled exactly like the stick's file, yet it is not copied: twins in the
    // source rule each other out, whereas a twin in the target does not stop an exact match.
    EXPECT_EQ(read(stick + "Pop/Tom & Jerry.rgt"), "stick");
    EXPECT_FALSE(exists(stick + "POP"));
    // The order is part of the check: "/POP" comes before "/Pop", as capitals sort before small
    // letters.
    EXPECT_EQ(state.notCopied, QStringList({"/POP/Tom & Jerry.rgt (names that differ only in case)",
                                            "/Pop/Tom & Jerry.rgt (names that differ only in case)"}));
    EXPECT_TRUE(view.log.contains("Left alone, the name differs only in case: " + stick + "Pop/Tom & Jerry.rgt"));
}

// A kill mid-copy leaves the run's own temporary file beside the target; the
// next run removes it (on either side) and never lists or copies it.
TEST_F(SyncCategoryTest, TheRunsLeftoversGoAtTheNextRunAndAreNeverCopied)
{
    write(stick + "Pop/A.rgt", "a");
    write(stick + "Pop/.brk-sync-0123abcd.tmp", "half a copy on the stick");
    write(computer + "Pop/.brk-sync-89abcdef.tmp", "half a copy");
    // Probe files, which have no .tmp ending, are cleared away too.
    write(computer + "Pop/.brk-sync-probe-4567", "");
    runBanks();
    EXPECT_EQ(QDir(computer + "Pop").entryList(QDir::Files | QDir::Hidden), QStringList{"A.rgt"});
    // The source side is cleaned as well, so a run can delete its own leftovers on the stick even
    // when it copies from there.
    EXPECT_EQ(QDir(stick + "Pop").entryList(QDir::Files | QDir::Hidden), QStringList{"A.rgt"});
    EXPECT_TRUE(view.log.contains("Removed leftover: " + computer + "Pop/.brk-sync-89abcdef.tmp"));
    EXPECT_TRUE(view.log.contains("Removed leftover: " + stick + "Pop/.brk-sync-0123abcd.tmp"));
    EXPECT_TRUE(view.log.contains(QStringLiteral("# Bank count Source: 1 >> Target: 1")));
}

// What a killed whole-file write of a bank leaves beside it on a stick is no
// bank: no bank list of a sync holds it.
TEST_F(SyncCategoryTest, ABanksSaveLeftoverIsNeverSynced)
{
    write(stick + "Pop/Song.rgt", "bank");
    write(stick + "Pop/.brk-save-0123456789abcdef0123456789abcdef.tmp", "half a bank");
    runBanks();
    EXPECT_EQ(QDir(computer + "Pop").entryList(QDir::Files | QDir::Hidden), QStringList{"Song.rgt"});
    EXPECT_TRUE(view.log.contains(QStringLiteral("# Bank count Source: 1 >> Target: 1")));
}

// "%%%" takes p1, "$$$" p2 and "###" p3. A place is filled wherever it occurs, so "%%% and %%%"
// becomes "one and one", and values for which the text has no place are dropped.
TEST(SyncMessages, FormatSyncMessageFillsPlacesAndAppendsNothing)
{
    struct Case {
        const char* text;
        const char* p1;
        const char* p2;
        const char* p3;
        const char* expected;
    };
    const Case cases[] = {
        {"Copy %%%$$$ to ###.", "/a/", "Pop/x.rgt", "/b/x.rgt", "Copy /a/Pop/x.rgt to /b/x.rgt."},
        {"Drive %%% missing", "/media/usb", "", "", "Drive /media/usb missing"},
        {"No places", "x", "y", "z", "No places"},
        {"%%% and %%%", "one", "", "", "one and one"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatSyncMessage(c.text, c.p1, c.p2, c.p3), QString::fromUtf8(c.expected)) << c.text;
    // The values may be left out of the call; the place is then still removed from the text and
    // not shown to the user.
    EXPECT_FALSE(FormatSyncMessage("Drive %%% missing").contains("%%%"));
}

TEST(SyncCounts, CountsLeaveOutWhatNeverTravels)
{
    QTemporaryDir dir;
    const QString banks = dir.path() + "/Banks/";
    // This test has no fixture, so it brings its own helper; opening for writing is enough to
    // create the empty files, as only names are counted.
    const auto make = [](const QString& path) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        (void)f.open(QIODevice::WriteOnly);
    };
    make(banks + "Pop/A.rgt");
    make(banks + "Pop/ZZB.rgt");
    make(banks + "ZZDraft/C.rgt");
    make(banks + "DELETED/#Pop#D.rgt");
    make(banks + "_FOREIGN_/E.rgt");
    make(banks + "Pop/A@1.S835.mid");
    EXPECT_EQ(CountCategoryFiles(banks, "*.rgt;*.S835.mid", banks), 2); // computer side: no "/ZZ"
    // Compared with another folder, the same tree counts as the stick's side, so the two ZZ paths
    // are added. DELETED and _FOREIGN_ stay out in both cases.
    EXPECT_EQ(CountCategoryFiles(banks, "*.rgt;*.S835.mid", dir.path() + "/Other"), 4);
    make(banks + "Pop/Song.mid");
    EXPECT_EQ(CountCategoryFiles(banks, "*.mid;*.kar", {}), 1);
    EXPECT_TRUE(EraseSyncFile(banks + "Pop/Song.mid"));
    // Erasing a file that is no longer there reports failure, which is what the alert for a
    // vanished file relies on.
    EXPECT_FALSE(EraseSyncFile(banks + "Pop/Song.mid"));
}

} // namespace
} // namespace brenkolt::sync
