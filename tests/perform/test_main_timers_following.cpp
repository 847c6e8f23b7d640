// Following songs chosen on the keyboard: bank names reported by SysEx and
// FNR numbers, found, not found and repeated, and the song filter afterwards.

#include "tests/perform/main_timers_fixture.h"

namespace brenkolt::test {
namespace {

using perform::ProgramWindow;

// Records 1-4 Pop/Song (memories Intro, Verse, Chorus), 5-6 Pop/Ballad (Slow),
// 7 Ärger/Süß, 8 _FOREIGN_/Alien, 9-10 Rock/Loud (Riff).
SongTableBuilder songs()
{
    SongTableBuilder b;
    // A bank adds its own row first and then one row per memory, so Pop/Song with three memories
    // takes records 1 to 4. The order of these calls fixes the record numbers that Following
    // attaches its FNR numbers to.
    b.bank("Pop", "Song.S917.RGT", {"Intro", "Verse", "Chorus"});
    b.bank("Pop", "Ballad.S001.RGT", {"Slow"});
    b.bank("\xC3\x84rger", "S\xC3\xBC\xC3\x9F.S002.RGT");
    b.bank("_FOREIGN_", "Alien.S003.RGT");
    b.bank("Rock", "Loud.S004.RGT", {"Riff"});
    return b;
}

// The song table keeps a folder in 20 bytes and a bank file in 54, with a key
// of each whole name it cut. The keyboard reports the whole names.
const QByteArray kDances = "Alte T\xC3\xA4nze & Gr\xC3\xBC\xC3\x9F" "e! Nr 2";
// The literal is split because b and e are hex digits and would be read as part of the escape
// before them. Byte 54 is the first half of the two-byte letter after the K, and the next name is
// identical well past it, so the cut text cannot tell the two apart.
const QByteArray kLong = "Ein sehr langer Liedtitel \xC3\xBC" "ber den Sommer am Meer, K\xC3\xA4lte.RGT";
const QByteArray kLonger = "Ein sehr langer Liedtitel \xC3\xBC" "ber den Sommer am Meer, K\xC3\xA4lte und Wind.RGT";
const QByteArray kSchlager = "Schlager & Volksmusik!";
// 24 bytes but 20 letters, spaces included. A length test that counted letters would take this
// name for uncut, while 20 bytes reach just to its 16th letter.
const QByteArray kTanze = "T\xC3\xA4nze f\xC3\xBCr Gro\xC3\x9Fm\xC3\xBCtter";
const QByteArray kWolken = "\xC3\x9C" "ber den Wolken \xE2\x80\x93 Reinhard Mey Version extended live 2024.RGT";
// The first 20 bytes of this name and the next are "Volksmusik und Schla". They part at byte 25,
// beyond the cut.
const QByteArray kFolkA = "Volksmusik und Schlager A";
const QByteArray kFolkB = "Volksmusik und Schlager B";

// Matches reports against names too long for the table's fields. A test builds a table with its
// bank files through open(), then expectFollowed() sends each report through a tick and compares
// the row taken with its record number.
class FollowingCutNames : public MainTimersTest {
protected:
    void open(const SongTableBuilder& builder)
    {
        settings.setup.bankFolder = home.file(QStringLiteral("Bank"));
        // A fatal Google Test check returns from the function it stands in, so open() has to be
        // void.
        ASSERT_TRUE(builder.createBankFiles(settings.setup.bankFolder));
        openSongTable(builder);
        followInstrument();
        settings.setup.useSysEx = true;
    }

    struct Case {
        QByteArray subDir, bank;
        // Counted from 0, with "-1" for the bank itself. For a bank at record 14, "-1" leads to
        // 14, "0" to 15 and "1" to 16.
        QString memory;
        QString songNo; // empty: no row is taken
    };

    void expectFollowed(const QList<Case>& cases)
    {
        for (const Case& c : cases) {
            const QString path = QStringLiteral("USB1:/") + QString::fromUtf8(c.subDir) + QLatin1Char('/')
                                 + QString::fromUtf8(c.bank);
            host.forget();
            host.notes.clear();
            host.currentSongNo.clear();
            // Each case needs fresh state, because a song still on show is not performed again and
            // would look like a row not found. Display mode is switched on after the reset, which
            // replaces the whole structure.
            display = {};
            display.DisplayModeActive = true;
            performanceState = {};
            reportBank(path, c.memory);

            timers->followingTick();

            const std::string what = path.toStdString() + " memory " + c.memory.toStdString();
            if (c.songNo.isEmpty()) {
                EXPECT_TRUE(host.performed.isEmpty()) << what;
                // Both notes mean that no row was taken: 2407 when the bank alone was reported,
                // 2409 when a memory was reported with it.
                EXPECT_EQ(host.noteKeys(), QStringList({c.memory == QLatin1String("-1") ? QStringLiteral("2407")
                                                                                         : QStringLiteral("2409")}))
                    << what;
            } else {
                EXPECT_EQ(host.performed.size(), 1) << what;
                EXPECT_EQ(host.currentSongNo, c.songNo) << what;
            }
        }
    }
};

TEST_F(FollowingCutNames, AReportedBankIsFoundByItsWholeNamesAndNeverAsAnotherThatSharesTheCut)
{
    // Records 1-2 Pop/Song (Intro), 3-4 the dances' Café (Walzer), 5 and 6 the
    // long banks, 7 Nur in A, 8-10 A's Polka (Eins, Zwei), 11-13 B's Polka,
    // 14-16 the clouds (Strophe, Refrain) in a folder of 22 bytes, 17 a waltz
    // in a folder of 24 bytes and 20 letters.
    SongTableBuilder b;
    // The order of these calls yields the record numbers expected below. A bank added in the
    // middle moves all the later ones.
    b.bank("Pop", "Song.RGT", {"Intro"});
    b.bank(kDances, "Caf\xC3\xA9.RGT", {"Walzer"});
    b.bank("Schlager", kLong);
    b.bank("Schlager", kLonger);
    b.bank(kFolkA, "Nur in A.RGT");
    // The two Polka banks agree in file name, in memories and in the stored 20 bytes of the
    // folder. The key of the whole folder name is what leads A to records 8 to 10 and B to 11 to
    // 13.
    b.bank(kFolkA, "Polka.RGT", {"Eins", "Zwei"});
    b.bank(kFolkB, "Polka.RGT", {"Eins", "Zwei"});
    b.bank(kSchlager, kWolken, {"Strophe", "Refrain"});
    b.bank(kTanze, "Walzer.RGT");
    open(b);

    // Take folder B, Polka, memory "1": the bank row is 11 and the second memory lies two rows on,
    // at 13. "Nur in A" exists under A alone, so asking for it under B must find nothing, although
    // the stored folder text is the same.
    expectFollowed({
        {kSchlager, kWolken, "-1", "14"},
        {kSchlager, kWolken, "1", "16"},
        {kTanze, "Walzer.RGT", "-1", "17"},
        {"Pop", "Song.RGT", "-1", "1"},
        {"Pop", "Song.RGT", "0", "2"},
        {kDances, "Caf\xC3\xA9.RGT", "-1", "3"},
        {kDances, "Caf\xC3\xA9.RGT", "0", "4"},
        {"Schlager", kLong, "-1", "5"},
        {"Schlager", kLonger, "-1", "6"},
        {kFolkA, "Nur in A.RGT", "-1", "7"},
        {kFolkB, "Nur in A.RGT", "-1", ""},
        {kFolkA, "Polka.RGT", "1", "10"},
        {kFolkB, "Polka.RGT", "-1", "11"},
        {kFolkB, "Polka.RGT", "1", "13"},
        // The cut text itself names another folder, and a third folder
        // with the same cut is not in the table.
        {"Volksmusik und Schla", "Polka.RGT", "-1", ""},
        {"Volksmusik und Schlager C", "Polka.RGT", "-1", ""},
    });
}

TEST_F(FollowingCutNames, ATableWithoutKeysTakesACutRowOnlyWhenTheBankFolderTellsItApart)
{
    // Records 1-2 the dances' Café (Walzer), 3 and 4 Polka in A and B, 5 Alt
    // in a folder whose whole name is the cut of A's and B's.
    SongTableBuilder b;
    // These rows carry no keys, so the cut text and the files in the bank folder are what a cut
    // name can be checked against.
    b.keylessBank(kDances, "Caf\xC3\xA9.RGT", {"Walzer"});
    b.keylessBank(kFolkA, "Polka.RGT");
    b.keylessBank(kFolkB, "Polka.RGT");
    b.keylessBank("Volksmusik und Schla", "Alt.RGT");
    open(b);

    // The first report has one folder that fits, and memory "0" gives record 2. Polka fits both A
    // and B, so neither is guessed. Alt lies in a folder whose whole name is 20 bytes long: the
    // exact name gives 5, while the longer name ending in C gives nothing.
    expectFollowed({
        {kDances, "Caf\xC3\xA9.RGT", "0", "2"},
        {kFolkA, "Polka.RGT", "-1", ""},
        {"Volksmusik und Schla", "Alt.RGT", "-1", "5"},
        {"Volksmusik und Schlager C", "Alt.RGT", "-1", ""},
    });
}

// Sends reports against the table from songs(). SysEx is switched on for all tests here, so those
// about FNR numbers turn it off before they report one.
class Following : public MainTimersTest {
protected:
    void SetUp() override
    {
        MainTimersTest::SetUp();
        // The pairs are record and FNR number. Record 3 is the memory Verse, 7 and 9 are bank
        // rows, and 8 is the bank in the _FOREIGN_ folder.
        openSongTable(songs(), {{3, "172"}, {7, "300"}, {8, "5"}, {9, "20000"}});
        followInstrument();
        settings.setup.useSysEx = true; // "Use SysEx"
    }

    const QStringList& performed() const { return host.performed; }

    void chooseSubDir(const QByteArray& part)
    {
        // The argument is a whole condition such as SubDirExt="Rock", not a bare folder name. The
        // filter is then applied anew from its three parts.
        database->filter().SubDirCondition = part;
        database->reapplyFilter(database->filter().threeParts());
    }
};

TEST_F(Following, AReportedBankAndMemoryIsFoundAndPerformedWithoutSendingIt)
{
    struct Case {
        QString path;
        QString memory;
        // The start of the performed text. In these rows it reads as name, the bank's place in its
        // folder, folder and memory, so Slow;2;Pop;1 is the first memory of Pop's second bank. A
        // bank row has 1 in the last place, like its first memory.
        QString performed;
    };
    // Either kind of slash separates the path. Memory "1" is Verse, the second one. Asking Ballad
    // for memory "4" would lead five rows down from record 5, but Pop ends at record 6, so Slow is
    // taken.
    const Case cases[] = {
        {QStringLiteral("USB1:\\Pop\\Song.S917.RGT"), QStringLiteral("-1"), "Song.S917.RGT;1;Pop;1"},
        {QStringLiteral("USB1:/Pop/Song.S917.RGT"), QStringLiteral("1"), "Verse;1;Pop;2"},
        // Memory 1 on the bank row moves to the first memory row.
        {QStringLiteral("USB1:/Pop/Song.S917.RGT"), QStringLiteral("0"), "Intro;1;Pop;1"},
        {QStringLiteral("USB1:/\u00C4rger/S\u00FC\u00DF.S002.RGT"), QStringLiteral("-1"),
         QStringLiteral("S\u00FC\u00DF.S002.RGT;1;\u00C4rger;1")},
        // A memory the folder's last bank lacks: the walk stops at its last row.
        {QStringLiteral("USB1:/Pop/Ballad.S001.RGT"), QStringLiteral("4"), "Slow;2;Pop;1"},
    };
    for (const Case& c : cases) {
        host.forget();
        // Drops the song of the case before, which would otherwise still count as the one
        // performed.
        performanceState = {};
        display.DisplayModeActive = true;
        reportBank(c.path, c.memory);

        timers->followingTick();

        EXPECT_EQ(performed(), QStringList({c.performed + ";Not set;Not set;S"}))
            << c.path.toStdString() << " " << c.memory.toStdString();
        EXPECT_EQ(host.displayHooksStopped, 1);
        EXPECT_EQ(host.displayModeLeft, QList<bool>({false}));
        EXPECT_TRUE(host.noteKeys().isEmpty());
        // The report is used up: the name is emptied and the memory goes back to "-1", so the next
        // tick has nothing to follow.
        EXPECT_TRUE(received.ReceivedBankName.isEmpty());
        EXPECT_EQ(received.RegMemoryText, QStringLiteral("-1"));
        EXPECT_FALSE(received.FollowInstrumentBusy);
        // The stored key is the performed text without its ";Not set;Not set;S" ending.
        EXPECT_EQ(performanceState.PerformedSongKey, c.performed);
        EXPECT_EQ(host.currentSongNo, host.jumpSongNumber);
        // The path is remembered after a report of the bank itself. After a report with a memory
        // the field is empty.
        EXPECT_EQ(performanceState.LastReceivedBankName, c.memory == QLatin1String("-1") ? c.path : QString());
    }
}

TEST_F(Following, TheFirstReceivedSongSetsTheReturnPointAndEndsTheViewers)
{
    // Both viewers run and a window handle is set before the report, so the checks after the tick
    // show that following ends the processes and forgets the handle.
    const qint64 pdf = desktop.startProcess(settings.setup.pdfViewer, {});
    const qint64 doc = desktop.startProcess(settings.setup.docViewer, {});
    viewers.ViewerWindowHandle = 42;
    settings.setup.noFileDisplay = false; // "No file display" off
    reportBank(QStringLiteral("USB1:/Rock/Loud.S004.RGT"));

    timers->followingTick();

    EXPECT_FALSE(desktop.isRunning(pdf));
    EXPECT_FALSE(desktop.isRunning(doc));
    EXPECT_EQ(viewers.ViewerWindowHandle, 0u);
    // The point is stored for the return and also taken by the pointer itself.
    EXPECT_EQ(QPoint(display.SavedMouseX, display.SavedMouseY), QPoint(160, 455));
    EXPECT_EQ(desktop.pointerPos(), QPoint(160, 455));
    EXPECT_TRUE(display.NextSongButtonReset);
    EXPECT_EQ(host.callPagesShown, QList<bool>({false}));
    EXPECT_EQ(performed(), QStringList({"Loud.S004.RGT;1;Rock;1;Not set;Not set;S"}));
    EXPECT_EQ(performanceState.PendingSongFilter, QStringLiteral("Rock"));
}

TEST_F(Following, ABankOrMemoryNotInTheListLeavesDisplayModeWithANote)
{
    struct Case {
        QString path;
        QString memory;
        QString key;
        QStringList params;
    };
    // Note 2407 names the path alone, 2409 the path and the memory. In the second case the walk
    // goes 4 + 1 = 5 rows from record 1 to record 6, which belongs to Ballad, and a row of another
    // bank is not accepted.
    const Case cases[] = {
        {QStringLiteral("USB1:/Pop/Missing.S999.RGT"), QStringLiteral("-1"), QStringLiteral("2407"),
         {QStringLiteral("USB1:/Pop/Missing.S999.RGT")}},
        // Memory 5 of a bank with three: the walk reaches the next bank.
        {QStringLiteral("USB1:/Pop/Song.S917.RGT"), QStringLiteral("4"), QStringLiteral("2409"),
         {QStringLiteral("USB1:/Pop/Song.S917.RGT"), QStringLiteral("4")}},
        // A bank missing from a folder that exists gives no row of another bank.
        {QStringLiteral("USB1:/Pop/Missing.S999.RGT"), QStringLiteral("1"), QStringLiteral("2409"),
         {QStringLiteral("USB1:/Pop/Missing.S999.RGT"), QStringLiteral("1")}},
        {QStringLiteral("USB1:/Jazz/Song.S917.RGT"), QStringLiteral("2"), QStringLiteral("2409"),
         {QStringLiteral("USB1:/Jazz/Song.S917.RGT"), QStringLiteral("2")}},
    };
    for (const Case& c : cases) {
        host.forget();
        host.notes.clear();
        host.noteMs.clear();
        host.visible.clear();
        // The playlist is visible and SongSource names it as the song's origin, so leaving display
        // mode has to remember that window and bring it back to the front.
        host.visible[ProgramWindow::Playlist] = true;
        display = {};
        display.DisplayModeActive = true;
        performanceState = {};
        performanceState.SongSource = perform::kSourcePlaylist;
        // Taken before the report, to show that a search without a result leaves the list under
        // the same filter.
        const QByteArray before = filterText();
        reportBank(c.path, c.memory);

        timers->followingTick();

        EXPECT_TRUE(performed().isEmpty()) << c.path.toStdString();
        // Fatal, because the checks after it read the first note.
        ASSERT_EQ(host.notes.size(), 1);
        EXPECT_EQ(host.notes[0].key, c.key);
        // The pair is trimmed to as many parameters as the case names, so the second goes
        // unchecked where the note has just the path.
        EXPECT_EQ(QStringList({host.notes[0].p1, host.notes[0].p2}).mid(0, c.params.size()), c.params);
        EXPECT_EQ(host.noteMs[0], 3000);
        EXPECT_TRUE(host.displayModeLeft.contains(true));
        EXPECT_TRUE(display.PlaylistWasVisible);
        EXPECT_EQ(host.mainWindowShownNormal, 1);
        EXPECT_TRUE(host.broughtToFront.contains(ProgramWindow::Playlist)) << "the playlist the song came from";
        EXPECT_TRUE(database->Dbf1()->isFiltered());
        EXPECT_EQ(filterText(), before);
        EXPECT_TRUE(host.nextSongEnabled);
        EXPECT_TRUE(host.playlistNextEnabled);
        EXPECT_TRUE(host.gridEnabled);
    }
}

TEST_F(Following, TheSongOnShowIsNotPerformedAgainAndForeignBanksAreRefused)
{
    reportBank(QStringLiteral("USB1:/Pop/Song.S917.RGT"), QStringLiteral("1"));
    timers->followingTick();
    // The same report again. It causes no second performance and does not leave display mode once
    // more, yet the grid must be enabled at the end, as after a full run.
    reportBank(QStringLiteral("USB1:/Pop/Song.S917.RGT"), QStringLiteral("1"));
    timers->followingTick();
    EXPECT_EQ(performed().size(), 1);
    EXPECT_EQ(host.displayModeLeft.size(), 1);
    EXPECT_EQ(host.newRegistToggle, (perform::ToggleState{QStringLiteral("NewRegist on"), false, false}));
    EXPECT_TRUE(host.gridEnabled);

    host.forget();
    // This bank is in the table, at record 8, but its folder makes it answer with note 2309 in
    // place of a performance.
    reportBank(QStringLiteral("USB1:/_FOREIGN_/Alien.S003.RGT"));
    timers->followingTick();
    EXPECT_TRUE(performed().isEmpty());
    EXPECT_EQ(host.noteKeys(), QStringList({"2309"}));
}

TEST_F(Following, ShowSysFnrOnlyShowsAReportedBank)
{
    // For a bank this setting takes the place of following: the note is shown, the report is used
    // up and nothing is performed. An FNR number, by contrast, is shown and still performed.
    settings.setup.showSysExFnr = true;
    reportBank(QStringLiteral("USB1:/Pop/Song.S917.RGT"));
    timers->followingTick();
    EXPECT_EQ(host.noteKeys(), QStringList({"2232"}));
    EXPECT_EQ(host.notes[0].p1, QStringLiteral("USB1:/Pop/Song.S917.RGT"));
    EXPECT_EQ(host.noteMs[0], 3000);
    EXPECT_TRUE(performed().isEmpty());
    EXPECT_EQ(host.displayHooksStopped, 0);
    EXPECT_TRUE(received.ReceivedBankName.isEmpty());

    // The notes are not cleared in between, so a count that stays at 1 means the second report
    // added none. It is a total for the whole test.
    host.messageWindowOpen = true;
    reportBank(QStringLiteral("USB1:/Pop/Song.S917.RGT"));
    timers->followingTick();
    EXPECT_EQ(host.notes.size(), 1) << "no note over an open message window";
}

TEST_F(Following, NothingIsFollowedWithoutInputWhileBusyOrWhileAToolRuns)
{
    // With the input off, the tick leaves the report stored and does not discard it.
    settings.setup.midiInput = false;
    reportBank(QStringLiteral("USB1:/Pop/Song.S917.RGT"));
    timers->followingTick();
    EXPECT_EQ(received.ReceivedBankName, QStringLiteral("USB1:/Pop/Song.S917.RGT"));

    settings.setup.midiInput = true;
    received.FollowInstrumentBusy = true;
    timers->followingTick();
    EXPECT_EQ(received.ReceivedBankName, QStringLiteral("USB1:/Pop/Song.S917.RGT"));
    EXPECT_TRUE(host.calls.isEmpty());

    // A running tool keeps the song from being performed, and note 2405 carries the tool's name.
    host.activeFunctionName = QStringLiteral("Import FNR / MIDI / MP3");
    reportBank(QStringLiteral("USB1:/Pop/Song.S917.RGT"));
    timers->followingTick();
    EXPECT_EQ(host.noteKeys(), QStringList({"2405"}));
    EXPECT_EQ(host.notes[0].p1, QStringLiteral("Import FNR / MIDI / MP3"));
    EXPECT_TRUE(performed().isEmpty());

    // The playlist and the script monitor do not keep a song from being followed.
    host.activeFunctionName = QStringLiteral("Playlist");
    reportBank(QStringLiteral("USB1:/Pop/Song.S917.RGT"));
    timers->followingTick();
    EXPECT_EQ(performed().size(), 1);
}

TEST_F(Following, ASideButtonWithTheIoBoxOffStepsOnWithoutFollowingAReport)
{
    // The keyboard's report is stored while "I/O" is off; the side button
    // must step on from the song on show, not perform the report first.
    settings.MainWindowIoBox = false;
    settings.setup.useSysEx = true;
    reportBank(QStringLiteral("USB1:/Pop/Song.S917.RGT"));
    display.NextTitleRequest = true;
    timers->followingTick();
    EXPECT_TRUE(performed().isEmpty());
    EXPECT_EQ(received.ReceivedBankName, QStringLiteral("USB1:/Pop/Song.S917.RGT"));
    EXPECT_EQ(host.nextSongSteps, 1);

    // The same with an FNR number: its flag stays set, so the number is left waiting. The step
    // count is a running total, hence 2.
    settings.setup.useSysEx = false;
    reportFnr(172);
    display.NextTitleRequest = true;
    timers->followingTick();
    EXPECT_TRUE(performed().isEmpty());
    EXPECT_TRUE(received.FnrNumberReceived);
    EXPECT_EQ(host.nextSongSteps, 2);
}

TEST_F(Following, AReportedBankLeavesTheSongFilterAsItWas)
{
    // This filter hides all of Pop, while the report names a memory in Pop. The song must be found
    // all the same, and the list must come back to Rock.
    chooseSubDir("SubDirExt=\"Rock\"");
    reportBank(QStringLiteral("USB1:/Pop/Song.S917.RGT"));
    timers->followingTick();
    EXPECT_EQ(performed().size(), 1);
    EXPECT_EQ(database->filter().SubDirCondition, QByteArray("SubDirExt=\"Rock\""));
    EXPECT_EQ(filterText(), QByteArray("BankExt=\"*\" and SubDirExt=\"Rock\" and REG=\"BF\""));
    EXPECT_TRUE(database->Dbf1()->isFiltered());
    EXPECT_EQ(host.bankFilterTextBuilds, 2);
}

TEST_F(Following, AnFnrNumberIsFoundAndPerformedAmongAllRows)
{
    settings.setup.useSysEx = false;
    // 172 belongs to record 3, a memory row, which is out of view while the list is limited to
    // bank rows.
    reportFnr(172);

    timers->followingTick();

    EXPECT_EQ(performed(), QStringList({"Verse;1;Pop;2;Not set;Not set;S"}));
    EXPECT_EQ(performanceState.CurrentFnrNumber, 172);
    EXPECT_FALSE(received.FnrNumberReceived);
    EXPECT_EQ(received.ReceivedFnrBytes, (std::array<quint8, 3>{0, 0, 0}));
    // Memory rows are shown for the search and the row view is put back.
    using Change = QPair<int, perform::ToggleState>;
    // The changes mirror each other: memory, new regist, then new regist, memory. What the search
    // opens first it closes last, and the list ends up showing banks alone.
    EXPECT_EQ(host.rowToggleChanges,
              QList<Change>({{perform::kMemoryToggle, {QStringLiteral("Memory off"), true, true}},
                             {perform::kNewRegistToggle, {QStringLiteral("NewRegist off"), true, true}},
                             {perform::kNewRegistToggle, {QStringLiteral("NewRegist on"), false, false}},
                             {perform::kMemoryToggle, {QStringLiteral("Memory on"), false, true}}}));
    EXPECT_EQ(database->filter().RegCondition, QByteArray(songdb::kRegBanksOnly));

    // A number above 16383 uses the bank-select byte.
    reportFnr(20000);
    // MIDI data bytes hold 7 bits, so two of them reach 127 * 128 + 127 = 16383. 20000 is 1 *
    // 16384 + 28 * 128 + 32 and needs a third. It leads to record 9, this time a bank row.
    timers->followingTick();
    EXPECT_EQ(performed().last(), QStringLiteral("Loud.S004.RGT;1;Rock;1;Not set;Not set;S"));
}

TEST_F(Following, AnFnrSongNarrowsASubFolderFilterToItsOwnFolder)
{
    settings.setup.useSysEx = false;
    struct Case {
        QByteArray keptSubDir;
        int number;
        QByteArray subDirAfter;
    };
    // A filter on one folder moves to the folder of the found song, while a star stays a star and
    // ends up written as SubDirExt. The condition for record 7 spells the umlaut of its folder
    // out, as Aerger.
    const Case cases[] = {
        {"SubDirExt=\"Rock\"", 172, "SubDirExt=\"Pop\""},
        {"SubDirExt=\"Rock\"", 300, "SubDirExt=\"Aerger\""},
        {"SubDir=\"*\"", 172, "SubDirExt=\"*\""}, // the grid's start value
        {"SubDirExt=\"*\"", 172, "SubDirExt=\"*\""},
    };
    for (const Case& c : cases) {
        // Three of the cases report 172. Without a fresh state the repeats would be dropped as the
        // number already performed.
        performanceState = {};
        chooseSubDir(c.keptSubDir);
        reportFnr(c.number);
        timers->followingTick();
        EXPECT_EQ(database->filter().SubDirCondition, c.subDirAfter) << c.keptSubDir.toStdString();
        EXPECT_EQ(filterText(), "BankExt=\"*\" and " + c.subDirAfter + " and REG=\"BF\"");
        EXPECT_TRUE(database->Dbf1()->isFiltered());
        // The filter line shows the bank and folder parts and leaves out the REG part.
        EXPECT_EQ(host.searchFolderText, QString::fromUtf8("BankExt=\"*\" and " + c.subDirAfter));
    }
}

TEST_F(Following, AnFnrNumberNotFoundLeavesDisplayModeWithANote)
{
    settings.setup.useSysEx = false;
    settings.setup.midiInput = true;
    display.DisplayModeActive = true;
    // None of the numbers given in SetUp is 999. The note is the one used for a missing bank, with
    // the number in place of the path.
    reportFnr(999);
    timers->followingTick();
    EXPECT_TRUE(performed().isEmpty());
    EXPECT_EQ(host.noteKeys(), QStringList({"2407"}));
    EXPECT_EQ(host.notes[0].p1, QStringLiteral("999"));
    EXPECT_TRUE(host.displayModeLeft.contains(true));
    EXPECT_FALSE(host.songNavigation.contains(false)) << "Setup's Input is on";
}

// The keyboard names a song no row holds, by number or by bank: display
// mode ends on the song list as it was, on its row (where "Next song" goes
// on from), under its filter and its filter line, as from a fresh start.
TEST_F(Following, ASongTheListLacksLeavesTheSongListOnItsRowUnderItsFilter)
{
    for (const bool sysEx : {false, true}) {
        SCOPED_TRACE(sysEx ? "bank" : "number");
        host.forget();
        host.notes.clear();
        performanceState = {};
        display = {};
        display.DisplayModeActive = true;
        settings.setup.useSysEx = sysEx;
        chooseSubDir("SubDir=\"*\""); // the grid's start value
        // Moves the list away from its first row, so that a search which ended at the top would be
        // noticed.
        ASSERT_TRUE(database->Dbf1()->last());
        const QByteArray songNo = database->value("SNR");
        // An empty number would let the comparison after the tick pass without proving anything.
        ASSERT_NE(songNo, QByteArray());
        const QByteArray filter = filterText();
        const songdb::SongFilter parts = database->filter();
        // Emptied so that any text the search writes here shows up at the end.
        host.searchFolderText.clear();

        if (sysEx)
            reportBank(QStringLiteral("USB1:/Pop/Missing.S999.RGT"));
        else
            reportFnr(80);
        // Neither report has a match: 80 is none of the numbers given in SetUp, and Pop has no
        // bank called Missing.
        timers->followingTick();

        ASSERT_EQ(host.noteKeys(), QStringList({"2407"}));
        EXPECT_TRUE(host.displayModeLeft.contains(true));
        EXPECT_EQ(database->value("SNR"), songNo) << "the list went to another row";
        EXPECT_EQ(filterText(), filter);
        EXPECT_TRUE(database->Dbf1()->isFiltered());
        // The parts are checked besides the text in force, because the next reapplied filter is
        // built from them, as chooseSubDir shows.
        EXPECT_EQ(database->filter().BankCondition, parts.BankCondition);
        EXPECT_EQ(database->filter().SubDirCondition, parts.SubDirCondition);
        EXPECT_EQ(database->filter().RegCondition, parts.RegCondition);
        EXPECT_EQ(host.searchFolderText, QString()) << "the filter line shows the search's filter";
        EXPECT_TRUE(host.nextSongEnabled && host.gridEnabled);
    }
}

TEST_F(Following, ARepeatedOrEmptyFnrNumberIsIgnoredSilently)
{
    settings.setup.useSysEx = false;
    // The following tick drops the number of the song already performed.
    performanceState.CurrentFnrNumber = 172;
    reportFnr(172);
    timers->followingTick();
    EXPECT_FALSE(received.FnrNumberReceived);
    EXPECT_TRUE(host.calls.isEmpty());

    // Reached directly: 0, or a repeat while a viewer shows the song.
    struct Case {
        int number;
        bool viewerStarted;
    };
    // These calls go round the tick, which drops a repeated number before it gets this far. Here
    // the method itself has to turn both down: 0 as no number, and 172 because it is still the
    // current one while the viewer shows it.
    for (const Case c : {Case{0, false}, Case{172, true}}) {
        host.forget();
        display.DisplayModeActive = true;
        performance.state.PdfViewerStarted = c.viewerStarted;
        const QByteArray before = filterText();
        reportFnr(c.number);
        timers->SelectReceivedSong(QLatin1Char('F'));
        EXPECT_TRUE(host.notes.isEmpty()) << c.number;
        EXPECT_TRUE(performed().isEmpty());
        EXPECT_TRUE(host.displayModeLeft.isEmpty());
        // A refused number must also leave the row view, the filter and the buttons as they were.
        EXPECT_EQ(host.memoryToggle, (perform::ToggleState{QStringLiteral("Memory on"), false, true}));
        EXPECT_EQ(filterText(), before);
        EXPECT_TRUE(database->Dbf1()->isFiltered());
        EXPECT_TRUE(host.nextSongEnabled && host.playlistNextEnabled && host.gridEnabled);
    }
}

TEST_F(Following, ShowSysFnrShowsTheNumberAndStillPerformsIt)
{
    settings.setup.useSysEx = false;
    settings.setup.showSysExFnr = true;
    reportFnr(172);
    timers->followingTick();
    EXPECT_EQ(host.noteKeys(), QStringList({"2231"}));
    EXPECT_EQ(host.notes[0].p1, QStringLiteral("172"));
    EXPECT_EQ(performed().size(), 1);
}

TEST_F(Following, AnFnrNumberWaitsWhileTheInputIsBlockedAfterASend)
{
    settings.setup.useSysEx = false;
    settings.setup.midiOutput = true; // "Output"
    // The block delays the number and does not discard it: the tick neither performs it nor clears
    // its flag.
    gates.setMidiTriggersBlocked(true);
    reportFnr(172);
    timers->followingTick();
    EXPECT_TRUE(received.FnrNumberReceived);

    settings.setup.useSysEx = true; // with "Use SysEx" FNR numbers are not followed
    // With the block lifted, the SysEx setting is the one reason left for the number to stay where
    // it is.
    gates.setMidiTriggersBlocked(false);
    timers->followingTick();
    EXPECT_TRUE(received.FnrNumberReceived);
    EXPECT_TRUE(performed().isEmpty());
}

TEST_F(Following, TheJumpBoxFallsBackWhenTheGridLeavesItsFolder)
{
    // The box and its selection agree on Rock while the current row lies in Pop, so housekeeping
    // puts the box back to "JumpToDir". With Pop in both fields it makes no call at all.
    host.jumpFolder = QStringLiteral("Rock");
    host.jumpFolderSelected = QStringLiteral("Rock");
    timers->housekeepingTick(); // the current row is the first bank, in Pop
    EXPECT_EQ(host.calls, QStringList({"resetJumpFolder"}));
    EXPECT_EQ(host.jumpFolder, QStringLiteral("JumpToDir"));

    host.forget();
    host.jumpFolder = QStringLiteral("Pop");
    host.jumpFolderSelected = QStringLiteral("Pop");
    timers->housekeepingTick();
    EXPECT_TRUE(host.calls.isEmpty());
}

// Text that is no number, the empty text included, gives "-1" and not "1". In the bank reports
// "-1" stands for no memory, and adding one to it gives "0", the first memory.
TEST(IncrementNumberText, AddsOneToADecimalNumber)
{
    EXPECT_EQ(perform::IncrementNumberText(QStringLiteral("4")), QStringLiteral("5"));
    EXPECT_EQ(perform::IncrementNumberText(QStringLiteral("-1")), QStringLiteral("0"));
    EXPECT_EQ(perform::IncrementNumberText(QStringLiteral("x")), QStringLiteral("-1"));
    EXPECT_EQ(perform::IncrementNumberText(QString()), QStringLiteral("-1"));
}

} // namespace
} // namespace brenkolt::test
