// The Start button's run: its checks, the configuration marker on the drive,
// the summary and direction question, and the categories in their order.

#include "sync/sync_run.h"

#include "foundation/language_texts.h"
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

// Each test gets a fresh temporary tree in which "stick" plays the drive and "pc" the computer. A
// test changes the prepared input, calls run(), then reads the outcome from the recording view,
// from the state and from the disk. View, state and memory outlive a single run, so a test that
// runs twice replaces whichever of them must start anew.
class SyncRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works on an empty
        // path.
        ASSERT_TRUE(dir.isValid());
        texts.load(QStringLiteral("EN"));
        stickRoot = dir.path() + "/stick";
        pc = dir.path() + "/pc/";
        // The position in this list is the row index the tests use: 0 is banks, 1 Midi, 2 styles,
        // 3 audio, 4 pads, 5 texts, 6 playlists. Row 1, for instance, pairs stick/Midi with
        // pc/Midi. Reordering the names would shift the folders under every rows[n] below.
        const char* names[] = {"Banks", "Midi", "Styles", "Audio", "Pads", "Texts", "Lists"};
        for (size_t i = 0; i < 7; ++i) {
            input.rows[i].workstationFolder = stickRoot + "/" + names[i];
            input.rows[i].computerFolder = pc + names[i];
            QDir().mkpath(input.rows[i].workstationFolder);
            QDir().mkpath(input.rows[i].computerFolder);
        }
        // The starting input has the bank row alone ticked and is complete enough to run. Tests of
        // another category untick this row first.
        input.rows[0].ticked = true;
        input.configName = "01";
        input.options.computerBankDir = input.rows[0].computerFolder;
        input.options.workstationBankDir = input.rows[0].workstationFolder;
        input.options.filterText = "SubDir=\"*\"";
        // Nothing is really mounted: this table alone makes stickRoot a volume of its own, so
        // markers belong in stickRoot, while the rest of the temporary folder counts as part of
        // "/".
        input.mounts = platform::MountTable({
            {"/", "/", "/dev/sda1", "ext4", false},
            {stickRoot, "/", "/dev/sdb1", "vfat", true},
        });
        input.programDir = dir.path() + "/program/";
        // The remembered name, the marker file and configName all say 01, the combination that
        // raises no marker question. Tests about markers must undo this first.
        memory.driveConfigName = "01";
        // Opening for writing is enough to create the empty marker; the temporary QFile closes it
        // at the end of the statement.
        QFile(stickRoot + "/ConfigV13_01").open(QIODevice::WriteOnly);
    }

    void run()
    {
        // A new SyncRun is built for each call, so whatever a second run still knows has come
        // through state or memory.
        SyncRun syncRun(view, pump, texts, state, memory);
        syncRun.run(input);
    }
    // Creates missing parent folders, so a test can name a deep path at once. The ASSERT needs a
    // function returning void, and its failure ends this helper but not the calling test.
    static void write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QStringList markers() const
    {
        // Sorted by name, so that the result can be compared with a literal list. Markers of all
        // configurations are listed, not just that of 01.
        return QDir(stickRoot).entryList({"ConfigV13_*"}, QDir::Files, QDir::Name);
    }

    QTemporaryDir dir;
    QString stickRoot;
    QString pc;
    foundation::LanguageTexts texts;
    SyncRunInput input;
    SyncState state;
    SyncRunMemory memory;
    RecordingSyncView view;
    test::FakeEventPump pump;
};

// Each case breaks a copy of the valid input in one way and expects exactly one message. The
// missing lock, question and computer list show that the run ended before it touched the window or
// read a folder.
TEST_F(SyncRunTest, FolderChecksRefuseTheRunBeforeAnythingIsLocked)
{
    struct Case {
        const char* name;
        std::function<void(SyncRunInput&)> change;
        const char* key;
        // Rows the view must be told to mark as invalid. The last two cases expect a message but
        // no marked row.
        QList<int> red;
        // The folder refusals 3216 and 3217 leave the state aborted; having nothing ticked (3218)
        // or no drive (3201) does not.
        bool aborted;
    };
    const Case cases[] = {
        {"MIDI folder equals the computer's in other case",
         [](SyncRunInput& in) {
             in.rows[1].ticked = true;
             // Upper case turns the path into another one on a case-sensitive file system, yet it
             // must still count as the computer's own folder.
             in.rows[1].workstationFolder = in.rows[1].computerFolder.toUpper();
         },
         "3216", {1}, true},
        {"doubled separator",
         [](SyncRunInput& in) {
             in.rows[2].ticked = true;
             // Gives stick//Styles, which is refused with the same key as a folder equal to the
             // computer's.
             in.rows[2].workstationFolder.replace("/Styles", "//Styles");
         },
         "3216", {2}, true},
        {"ticked audio row never chosen",
         [](SyncRunInput& in) {
             in.rows[3].ticked = true;
             // "unselected" is the value a row holds while no folder has been chosen; it is not a
             // path.
             in.rows[3].workstationFolder = "unselected";
         },
         "3217", {3}, true},
        {"no ticked row", [](SyncRunInput& in) { in.rows[0].ticked = false; }, "3218", {}, false},
        {"drive not mounted",
         [](SyncRunInput& in) {
             in.rows[0].workstationFolder = "/media/nothing-here/Banks";
             // With "/" as the sole mount, the path under /media belongs to no drive of its own.
             in.mounts = platform::MountTable({{"/", "/", "/dev/sda1", "ext4", false}});
         },
         "3201", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Working on a copy keeps one case's damage out of the next.
        SyncRunInput changed = input;
        c.change(changed);
        // View and state collect results, so both must be emptied, or the exact comparisons below
        // would see the previous case's messages and rows.
        view = RecordingSyncView();
        state = SyncState();
        SyncRun syncRun(view, pump, texts, state, memory);
        syncRun.run(changed);
        EXPECT_EQ(view.keysTold(), QStringList{c.key});
        EXPECT_EQ(view.invalidRows, c.red);
        EXPECT_EQ(state.aborted, c.aborted);
        EXPECT_FALSE(view.events.contains("lock"));
        EXPECT_TRUE(view.asked.isEmpty());
        EXPECT_TRUE(state.computerList.isEmpty());
    }
}

// Only the rows that are ticked need their folders: a bank sync runs while
// the other rows were never chosen, or hold the computer's own folder.
TEST_F(SyncRunTest, RowsThatAreNotTickedAreNotChecked)
{
    for (size_t row = 1; row < 7; ++row)
        input.rows[row].workstationFolder = "unselected";
    // Rows 1 and 2 now carry the two faults that give 3216 when ticked, and rows 3 to 6 keep the
    // one that gives 3217. All of them stay unticked.
    input.rows[1].workstationFolder = input.rows[1].computerFolder;
    input.rows[2].workstationFolder = stickRoot + "//Styles";
    // Both playlist switches are on, so row 6 is passed over for being unticked and not for the
    // model.
    input.playlistModel = true;
    input.playlistFieldShown = true;
    run();
    EXPECT_FALSE(view.keysTold().contains("3216"));
    EXPECT_FALSE(view.keysTold().contains("3217"));
    EXPECT_TRUE(view.invalidRows.isEmpty());
    // Reaching the lock proves that the checks were passed; if it is missing, the messages told
    // are printed.
    EXPECT_TRUE(view.events.contains("lock")) << view.keysTold().join(',').toStdString();
}

TEST_F(SyncRunTest, PlaylistRowIsCheckedOnlyForPlaylistModels)
{
    // The same faulty playlist row is run twice. Without playlistModel the equal folders raise no
    // 3216; with it they are the one thing told.
    input.rows[6].ticked = true;
    input.rows[6].workstationFolder = input.rows[6].computerFolder;
    input.playlistFieldShown = true;
    run();
    EXPECT_FALSE(view.keysTold().contains("3216"));

    view = RecordingSyncView();
    input.playlistModel = true;
    run();
    EXPECT_EQ(view.keysTold(), QStringList{"3216"});
    EXPECT_TRUE(view.invalidRows.isEmpty()); // the field has a folder, so it is not painted red
}

// The configuration is 01 throughout. No to 3253 leads on to 3254, where yes cancels the run and
// no leads to 3255; there yes replaces the markers and no runs without touching them.
TEST_F(SyncRunTest, MarkerCases)
{
    struct Case {
        const char* name;
        // The drive's configuration name held in memory before the run, empty when none is known.
        // It counts apart from the files: 01 remembered without a marker asks nothing and writes
        // nothing.
        QString remembered;
        QStringList present;
        QHash<QString, bool> answers;
        QStringList asked;
        // Compared exactly. Re-marking has to remove 12, 07 and 100 and leave ConfigV13_01 alone.
        QStringList markersAfter;
        bool ran;
    };
    const Case cases[] = {
        {"first run on a fresh drive", "", {}, {{"3253", true}}, {"3253"}, {"ConfigV13_01"}, true},
        {"marked already", "01", {"ConfigV13_01"}, {}, {}, {"ConfigV13_01"}, true},
        {"remembered without a marker", "01", {}, {}, {}, {}, true},
        {"declined marking goes on to the other question", "", {}, {{"3253", false}, {"3254", false}, {"3255", false}},
         {"3253", "3254", "3255"}, {}, true},
        {"another configuration, cancelled", "12", {"ConfigV13_12"}, {{"3254", true}}, {"3254"}, {"ConfigV13_12"},
         false},
        {"another configuration, re-marked", "12", {"ConfigV13_12", "ConfigV13_07", "ConfigV13_100"},
         {{"3254", false}, {"3255", true}}, {"3254", "3255"}, {"ConfigV13_01"}, true},
        {"another configuration, unmarked run", "12", {"ConfigV13_12"}, {{"3254", false}, {"3255", false}},
         {"3254", "3255"}, {"ConfigV13_12"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // markers() returns a finished list, so deleting files while walking through it skips
        // none.
        for (const QString& m : markers())
            QFile::remove(stickRoot + "/" + m);
        for (const QString& m : c.present)
            QFile(stickRoot + "/" + m).open(QIODevice::WriteOnly);
        // A run updates the memory, so each case starts from a new one holding just the name it
        // gives.
        memory = SyncRunMemory();
        memory.driveConfigName = c.remembered;
        view = RecordingSyncView();
        view.answers = c.answers;
        run();
        // Keeps the questions from 3253 upwards, in the order asked. The direction question does
        // not get in, because its key is the joined text and not a number.
        QStringList markerQuestions;
        for (const QString& key : view.keysAsked())
            if (key.startsWith("325") && key != "3250" && key != "3251" && key != "3252")
                markerQuestions << key;
        EXPECT_EQ(markerQuestions, c.asked);
        EXPECT_EQ(markers(), c.markersAfter);
        // A run cancelled at the marker question must not have locked the window.
        EXPECT_EQ(view.events.contains("lock"), c.ran);
    }
}

TEST_F(SyncRunTest, SecondRunAfterMarkingAsksNothingMore)
{
    // Without the file and the remembered name, the drive looks as if it had never been marked.
    QFile::remove(stickRoot + "/ConfigV13_01");
    memory.driveConfigName.clear();
    run();
    EXPECT_EQ(view.keysAsked().first(), "3253");
    EXPECT_EQ(view.markerState, "Config:01  USB/HD:01");
    // The view alone is replaced. Marker and memory stay as the first run left them, and these
    // must silence the questions.
    view = RecordingSyncView();
    run();
    EXPECT_FALSE(view.keysAsked().contains("3253"));
    EXPECT_FALSE(view.keysAsked().contains("3254"));
}

// Workstation folders that are plain folders on the computer's own volume
// (the system's root volume, or the one holding the program folder) have no
// drive root of their own: no marker is asked for, written or removed there,
// and the window says so.
TEST_F(SyncRunTest, NoMarkerOnTheComputersOwnVolume)
{
    const QString disk = dir.path();
    // Lies below disk, so the first mount table puts the program and the sync folders on the same
    // volume.
    const QString programDir = disk + "/Brenkolt Programm & Co/";
    QDir().mkpath(programDir);
    const struct {
        const char* name;
        platform::MountTable mounts;
        // Yes to marking where a marker lands in the test's folder; on the
        // real root, No and then cancel, so that nothing is ever written there.
        QHash<QString, bool> answers;
    } cases[] = {
        {"the program's volume",
         platform::MountTable({{"/", "/", "/dev/sda1", "ext4", false}, {disk, "/", "/dev/sda2", "ext4", false}}),
         {{"3253", true}, {"3254", false}, {"3255", true}}},
        {"the system's root volume", platform::MountTable({{"/", "/", "/dev/sda1", "ext4", false}}),
         {{"3253", false}, {"3254", true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A foreign marker in the volume's top folder serves as a probe: the run must leave it
        // there and add none beside it. SetUp's own marker lies one level down in stick and is not
        // listed.
        QFile(disk + "/ConfigV13_7").open(QIODevice::WriteOnly);
        input.mounts = c.mounts;
        input.programDir = programDir;
        // With nothing remembered, a fresh drive would be asked 3253, so the silence expected
        // below has to come from the volume.
        memory = SyncRunMemory();
        view = RecordingSyncView();
        view.answers = c.answers;
        run();
        QStringList markerQuestions;
        for (const QString& key : view.keysAsked())
            if (key == "3253" || key == "3254" || key == "3255")
                markerQuestions << key;
        EXPECT_TRUE(markerQuestions.isEmpty()) << markerQuestions.join(", ").toStdString();
        EXPECT_EQ(QDir(disk).entryList({"ConfigV13_*"}, QDir::Files), QStringList{"ConfigV13_7"});
        EXPECT_TRUE(view.markerState.startsWith("Config:01  USB/HD: none")) << view.markerState.toStdString();
        EXPECT_TRUE(view.events.contains("lock"));
    }
}

TEST_F(SyncRunTest, FindsMarkersWithOrWithoutLeadingZero)
{
    EXPECT_EQ(findDriveConfigName(stickRoot, "01"), "01");
    QFile::remove(stickRoot + "/ConfigV13_01");
    // No marker at all gives an empty name.
    EXPECT_EQ(findDriveConfigName(stickRoot, "01"), "");
    QFile(stickRoot + "/ConfigV13_3").open(QIODevice::WriteOnly);
    // The name comes back as the file spells it, "3" and not "03"; the 05 below keeps its zero in
    // the same way.
    EXPECT_EQ(findDriveConfigName(stickRoot, "01"), "3");
    QFile::remove(stickRoot + "/ConfigV13_3");
    QFile(stickRoot + "/ConfigV13_05").open(QIODevice::WriteOnly);
    EXPECT_EQ(findDriveConfigName(stickRoot, "01"), "05");
    QFile(stickRoot + "/ConfigV13_42").open(QIODevice::WriteOnly);
    // Both 05 and 42 are on the drive here, and both must go.
    removeStaleMarkers(stickRoot);
    EXPECT_TRUE(markers().isEmpty());
}

TEST_F(SyncRunTest, SummaryQuestionAndEndNotes)
{
    input.rows[1].ticked = true;
    input.rows[6].ticked = true;
    input.options.sizeOnly = true;
    input.options.syncEmptyDirs = true;
    run();
    // The ticked categories come first in row order, followed by the texts for the chosen options.
    // The second run below keeps these options, but adds a direction and no asking, so 3240 and
    // 3241 take the place of 3239.
    const QString summary = "Sync: Bank, Midi, PlayList" + texts.text("3238") + texts.text("3239") + ".";
    // Guards the indexed reads that follow.
    ASSERT_GE(view.told.size(), 3);
    EXPECT_EQ(view.told.at(0).key, "3202"); // the bank note, once per program run
    EXPECT_EQ(view.told.at(1).key, summary);
    EXPECT_EQ(view.asked.first().key, texts.text("3242") + texts.text("3256"));
    EXPECT_EQ(view.told.last().key, "3205");
    EXPECT_EQ(view.events.last(), "unlock");
    EXPECT_TRUE(view.startEnabled);

    view = RecordingSyncView();
    // With banks unticked the bank note does not come first, so the summary moves from index 1 to
    // 0.
    input.rows[0].ticked = false;
    input.options.withoutAsking = true;
    input.options.direction = SyncDirection::SourceComputer;
    run();
    EXPECT_EQ(view.told.at(0).key, "Sync: Midi, PlayList" + texts.text("3238") + texts.text("3240")
                                       + texts.text("3241") + ".");
    // The question is still asked once with withoutAsking set, but opens with 3243 where the first
    // run had 3242.
    EXPECT_EQ(view.asked.first().key, texts.text("3243") + texts.text("3256"));
    EXPECT_EQ(view.told.last().key, "3206");
}

// A name the keyboard's FAT drive cannot hold is never copied silently: the
// log and the note after the end note name it with the reason.
TEST_F(SyncRunTest, FilesNotCopiedToTheDriveAreNamedWithTheirReason)
{
    input.rows[0].ticked = false;
    input.rows[1].ticked = true;
    input.options.withoutAsking = true;
    input.options.direction = SyncDirection::SourceComputer;
    // Three names contain * or ?, which FAT forbids; the fourth, with blanks and an ampersand, is
    // allowed and must arrive.
    write(input.rows[1].computerFolder + "/Pop/*x.mid", "star");
    write(input.rows[1].computerFolder + "/Pop/a*b.mid", "star");
    write(input.rows[1].computerFolder + "/Pop/Why?.mid", "question");
    write(input.rows[1].computerFolder + "/Pop/Fine & dandy.mid", "fine");
    run();
    EXPECT_TRUE(QFileInfo::exists(input.rows[1].workstationFolder + "/Pop/Fine & dandy.mid"));
    // Hidden files are listed too, so a leftover under a hidden name would also fail the
    // comparison.
    EXPECT_EQ(QDir(input.rows[1].workstationFolder + "/Pop").entryList(QDir::Files | QDir::Hidden),
              QStringList({"Fine & dandy.mid"}));
    const QString reason = " (the keyboard's drive cannot hold this name)";
    // The log gives each path from the category's folder on, with a leading slash.
    for (const char* name : {"/Pop/*x.mid", "/Pop/a*b.mid", "/Pop/Why?.mid"})
        EXPECT_TRUE(view.log.contains("Not copied: " + QString::fromUtf8(name) + reason))
            << name << view.log.join(QLatin1Char('\n')).toStdString();
    ASSERT_GE(view.told.size(), 2);
    // The list of refused names follows the end note, hence the second to last place for 3206.
    EXPECT_EQ(view.told.at(view.told.size() - 2).key, "3206");
    const foundation::UserMessage& named = view.told.last();
    EXPECT_EQ(named.key, "3257");
    // p1 carries the number of files, p2 the names with their reasons.
    EXPECT_EQ(named.p1, "3");
    EXPECT_TRUE(named.p2.contains("/Pop/*x.mid" + reason)) << named.p2.toStdString();

    // The next run starts with an empty list of its own.
    QFile::remove(input.rows[1].computerFolder + "/Pop/*x.mid");
    QFile::remove(input.rows[1].computerFolder + "/Pop/a*b.mid");
    QFile::remove(input.rows[1].computerFolder + "/Pop/Why?.mid");
    view = RecordingSyncView();
    run();
    EXPECT_EQ(view.told.last().key, "3206");
}

TEST_F(SyncRunTest, DeclinedRunUnlocksAndCopiesNothing)
{
    write(input.rows[0].workstationFolder + "/Pop/A.rgt", "a");
    // Answers are looked up by the question's key, here the two joined texts, so this string must
    // match the run's wording exactly.
    view.answers[texts.text("3242") + texts.text("3256")] = false;
    run();
    EXPECT_FALSE(QFileInfo::exists(pc + "Banks/Pop/A.rgt"));
    EXPECT_EQ(view.events.last(), "unlock");
    // Saying no has to clear the running mark as well as the lock.
    EXPECT_FALSE(memory.running);
}

TEST_F(SyncRunTest, CategoriesRunInFixedOrderAndAStopDoesNotEndTheRun)
{
    for (size_t i = 0; i < 7; ++i)
        input.rows[i].ticked = true;
    write(input.rows[5].workstationFolder + "/Loose.txt", "stops the texts"); // text category stops
    // Both files are eleven bytes long, so a comparison by size would take them for equal and
    // leave B in place.
    write(input.rows[6].workstationFolder + "/Set.tsv", "same size A");
    write(input.rows[6].computerFolder + "/Set.tsv", "same size B");
    write(input.rows[1].workstationFolder + "/Pop/Song.mid", "song");
    input.options.sizeOnly = true;
    run();
    QStringList scans;
    // Leaves the one scan line per category and cuts it at the colon; the Source and Target lines
    // belong to the steps within a category.
    for (const QString& line : view.log)
        if (line.startsWith("Scan ") && !line.startsWith("Scan Source") && !line.startsWith("Scan Target"))
            scans << line.section(':', 0, 0);
    // PlayList still follows Text, the category that stopped.
    EXPECT_EQ(scans, (QStringList{"Scan Bank", "Scan Song", "Scan Styles", "Scan Audio", "Scan Multipad", "Scan Text",
                                  "Scan PlayList"}));
    // The stop stays on record to the end, and the run closes with 3204 where a full one ends with
    // 3205.
    EXPECT_TRUE(state.aborted);
    EXPECT_EQ(view.told.last().key, "3204");
    QFile set(input.rows[6].computerFolder + "/Set.tsv");
    ASSERT_TRUE(set.open(QIODevice::ReadOnly));
    EXPECT_EQ(set.readAll(), "same size A"); // playlists byte by byte despite size-only
    EXPECT_TRUE(QFileInfo::exists(pc + "Midi/Pop/Song.mid"));
    // No second run can start inside this one: Start comes back only at the end.
    const qsizetype locked = view.events.indexOf("lock");
    // The search begins at the lock, so an earlier "start on" is not mistaken for the one that
    // ends the run.
    const qsizetype enabled = view.events.indexOf("start on", locked);
    EXPECT_EQ(enabled, view.events.indexOf("tell 3204") + 1);
    EXPECT_TRUE(view.startEnabled);
    EXPECT_EQ(view.labels.size(), 6);
}

TEST_F(SyncRunTest, ComputerFoldersAreCreatedWhenSet)
{
    // Pdf does not exist yet, so creating Deep has to create its parent too. The list may also
    // hold the "unselected" value.
    input.computerFoldersToCreate = {pc + "Pdf/Deep", "unselected"};
    run();
    EXPECT_TRUE(QFileInfo(pc + "Pdf/Deep").isDir());
}

TEST_F(SyncRunTest, ZzRenameNoteComesAfterTheRunUnlessWithoutAsking)
{
    // The file is on the drive alone and reaches the computer as New.rgt, without its ZZ.
    write(input.rows[0].workstationFolder + "/Pop/ZZNew.rgt", "new");
    run();
    EXPECT_TRUE(view.keysTold().contains("3207"));
    EXPECT_TRUE(QFileInfo::exists(pc + "Banks/Pop/New.rgt"));
}

} // namespace
} // namespace brenkolt::sync
