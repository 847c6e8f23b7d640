// Performing a song from the grid: the registration on the wire, the viewers
// and display mode, and every refusal and alert on the way.

#include "tests/perform/perform_song_fixture.h"

#include "midi/midi_input_gates.h"

#include <functional>

namespace brenkolt::test {
namespace {

QByteArray loadBank(const QByteArray& path)
{
    return QByteArray::fromHex("F0437301522603000000") + path + QByteArray::fromHex("00F7");
}

QByteArray selectMemory(int digit)
{
    return QByteArray::fromHex("F0437301522511000200") + char(digit) + QByteArray::fromHex("F7");
}

// SNR 1 Pop/MySong.RGT (score and text linked; memories Intro 2, Verse 3,
// Chorus 4 without links), SNR 5 Rock/Other.RGT with memory Solo 6, SNR 7 a
// foreign bank.
class PerformSongMain : public PerformSongTest {
public:
    void SetUp() override
    {
        PerformSongTest::SetUp();
        SongTableBuilder tables;
        SongBank mySong;
        mySong.subDir = "Pop";
        mySong.file = "MySong.RGT";
        mySong.memories = {"Intro", "Verse", "Chorus"};
        mySong.pdf = "MySong.pdf";
        tables.bank(mySong);
        tables.bank("Rock", "Other.RGT", {"Solo"});
        SongBank alien;
        alien.subDir = "_FOREIGN_";
        alien.file = "Alien.RGT";
        alien.pdf = "MySong.pdf";
        tables.bank(alien);
        openTables(tables, {{1, "TXT", "MySong.txt"}, {3, "FNR", "00042"}});
        // regsi.dbf carries the bank's links as the record editing keeps them.
        platform::dbf::Table* regsi = database.Dbf2();
        regsi->setFiltered(false);
        ASSERT_TRUE(regsi->Locate("SNR", "000001"));
        ASSERT_TRUE(regsi->edit());
        ASSERT_TRUE(regsi->setValue("TXT", "MySong.txt"));
        ASSERT_TRUE(regsi->post());
        writeFile(QStringLiteral("pdf/MySong.pdf"));
        writeFile(QStringLiteral("doc/MySong.txt"));
    }

    void doubleClick(int snr)
    {
        goToSong(snr);
        performer->performCurrentRow();
    }
};

TEST_F(PerformSongMain, MemoryRowSendsItsBankByBsnrOpensTheBanksDocumentsAndEntersDisplayMode)
{
    settings.setup.useSysEx = true; // Use SysEx
    // Only memory rows pass: walking back in the grid could never reach the bank row.
    database.setFilter("REG<>\"BF\"");
    doubleClick(3); // Verse, memory 2

    const QByteArray pair = loadBank("USB1:/Regist/Pop/MySong.RGT") + selectMemory(1);
    EXPECT_EQ(sentBytes(), pair);
    EXPECT_GE(clock.nowMs(), midi::kMemorySelectDelayMs);
    EXPECT_EQ(registration.LastBankSelectKey, QStringLiteral("POP;1;2;"));

    EXPECT_EQ(started(), (QStringList{docViewer + QLatin1Char(' ') + root + QStringLiteral("doc/MySong.txt"),
                                      pdfViewer + QLatin1Char(' ') + root + QStringLiteral("pdf/MySong.pdf")}));
    EXPECT_TRUE(performance.state.PdfViewerStarted);
    EXPECT_TRUE(performance.state.WordViewerStarted);
    EXPECT_EQ(viewers->state().PdfTitle, QStringLiteral("MySong.pdf"));
    EXPECT_EQ(viewers->state().DocumentTitle, QStringLiteral("MySong.txt"));
    // The search answers in upper case; the window is kept by its own title.
    EXPECT_EQ(viewers->state().ViewerWindowTitle, QStringLiteral("MySong.txt - Viewer"));
    EXPECT_TRUE(windows.calls().contains(QStringLiteral("activate 100")));

    EXPECT_EQ(host.loadedScripts, QStringList{home.path() + QStringLiteral("YMS/Bank/MySong.yms")});
    EXPECT_EQ(state.SongScriptName, QStringLiteral("MySong.yms"));
    EXPECT_EQ(host.analysed.value(0), root + QStringLiteral("banks/Pop/MySong.RGT"));
    EXPECT_GE(host.mainHides, 1); // it lies on the viewer's monitor
    EXPECT_EQ(host.shortcutBarCaptionsFrom, QStringLiteral("MySong.RGT"));
    EXPECT_EQ(host.hookInstalls, 1);
    EXPECT_EQ(host.pointer, QPoint(500, 10));
    EXPECT_TRUE(display.DisplayModeActive);
    EXPECT_TRUE(performance.state.RestoreFormsPending);
    EXPECT_TRUE(host.beatDisplays.contains(RecordingPerformHost::BeatDisplay{0, 0, 4, 0}));
    EXPECT_EQ(host.monitorBeatBox, 2); // "4/4" in the script monitor's box

    // The key as the row gives it, so the keyboard's report of this memory
    // is recognised as the song already performed.
    EXPECT_EQ(state.PerformedSongKey, QStringLiteral("Verse;1;Pop;2"));
    EXPECT_EQ(state.CurrentFnrNumber, 42);
    EXPECT_EQ(host.jumpBox, QStringLiteral("3"));
    EXPECT_FALSE(gates().RegistrationSendActive());
    EXPECT_TRUE(host.navigationEnabled);
    EXPECT_TRUE(host.shown.isEmpty()) << qPrintable(host.shownKeys().join(QLatin1Char(' ')));
}

// The viewer lies on the second monitor: the main window on the first stays,
// and without a shortcut bar the pointer parks at the viewer's monitor corner.
TEST_F(PerformSongMain, DisplayModeHidesOnlyWindowsOnTheViewersMonitor)
{
    host.monitors.append(foundation::MonitorRect{1920, 0, 3840, 1080, 2880, 540});
    host.foregroundMonitor = 1;
    host.mainMonitor = 0;
    host.playlistMonitor = 0;
    host.shortcutBarPosition = {99999, 99999};
    doubleClick(1);

    ASSERT_TRUE(display.DisplayModeActive);
    EXPECT_EQ(host.mainHides, 0);
    EXPECT_TRUE(host.mainVisible);
    EXPECT_EQ(host.pointer, QPoint(3840, 0));
    EXPECT_EQ(display.OverlayMonitor, 1);
}

TEST_F(PerformSongMain, SysExSendsTheSameRegistrationOnlyOnce)
{
    settings.setup.useSysEx = true;
    doubleClick(3);
    const QByteArray first = sentBytes();
    doubleClick(3);
    EXPECT_EQ(sentBytes(), first);
    doubleClick(4); // Chorus: another memory of the same bank
    EXPECT_EQ(sentBytes(), first + loadBank("USB1:/Regist/Pop/MySong.RGT") + selectMemory(2));
}

TEST_F(PerformSongMain, FnrSendsEveryTimeWithTheInputBlockedAndNamesANewFolderOnce)
{
    settings.setup.midiInput = true; // Input
    bool sendActiveBeforeSend = false;
    host.onPendingEvents = [this, &sendActiveBeforeSend] {
        if (backend.sent(0).isEmpty())
            sendActiveBeforeSend = gates().RegistrationSendActive();
        openViewerWindows();
    };
    doubleClick(3);
    const QByteArray fnr = QByteArray::fromHex("B00000B02000C001");
    EXPECT_EQ(sentBytes(), fnr);
    EXPECT_TRUE(sendActiveBeforeSend);
    EXPECT_EQ(registration.LastBankSelectKey, QStringLiteral("POP;1;2;"));
    // The pause's end is scheduled last, with navigation off and the input shown as stopped.
    ASSERT_TRUE(host.inputPauseEnd.has_value());
    EXPECT_EQ(host.inputPauseEnd->ms, 500);
    EXPECT_FALSE(host.inputPauseEnd->navigationEnabled);
    EXPECT_EQ(host.inputPauseEnd->connectionStatus, QStringLiteral("Input Stop"));
    EXPECT_EQ(host.shownKeys(), QStringList{QStringLiteral("2211")});
    EXPECT_EQ(host.shown.value(0).message.p1, QStringLiteral("Pop"));

    doubleClick(3);
    EXPECT_EQ(sentBytes(), fnr + fnr);
    EXPECT_EQ(host.shownKeys(), QStringList{QStringLiteral("2211")});
    doubleClick(6); // Rock
    EXPECT_EQ(host.shownKeys(), (QStringList{QStringLiteral("2211"), QStringLiteral("2211")}));
    EXPECT_EQ(state.LastSongBank, QStringLiteral("Rock"));
}

// The folder's note belongs to the start: a page press while it is up is
// kept for the score, which turns it once the start is over.
TEST_F(PerformSongMain, APagePressWhileTheFolderNoteIsUpIsKeptForTheScore)
{
    host.onPendingEvents = [this] { openViewerWindows(); };
    bool startingUnderTheNote = false;
    host.onMessage = [&](const foundation::UserMessage& message) {
        if (message.key != QLatin1String("2211"))
            return;
        startingUnderTheNote = viewers->state().PerformanceStarting && display.DisplayModeActive;
        // The foot switch's "Next page" as the housekeeping tick hands it on.
        viewers->state().pageRequests.add(true);
    };
    doubleClick(3);
    ASSERT_EQ(host.shownKeys(), QStringList{QStringLiteral("2211")});
    EXPECT_TRUE(startingUnderTheNote);
    EXPECT_EQ(host.startEnds, 1);
    EXPECT_TRUE(display.DisplayModeActive);
    // Carried to the score at the start's end.
    EXPECT_EQ(viewers->state().pageRequests.waiting().size(), 1);
    EXPECT_GE(host.displayRequests, 1);
}

// A rewind a script asked for with no viewer there (Record On's "First
// line") belongs to no song: the next song starts with no turn waiting.
TEST_F(PerformSongMain, ASongStartsWithNoPageTurnLeftFromBefore)
{
    viewers->state().PrevPageButtonDown = true;
    viewers->state().NextPageButtonDown = true;
    viewers->state().pageRequests.add(false);
    bool leftOver = true;
    host.onMessage = [&](const foundation::UserMessage&) {
        leftOver = viewers->state().PrevPageButtonDown || viewers->state().NextPageButtonDown
            || !viewers->state().pageRequests.isEmpty();
    };
    doubleClick(3);
    ASSERT_EQ(host.shownKeys(), QStringList{QStringLiteral("2211")});
    EXPECT_FALSE(leftOver) << "under the folder's note";
    EXPECT_FALSE(viewers->state().PrevPageButtonDown || viewers->state().NextPageButtonDown);
}

TEST_F(PerformSongMain, WithoutOutputTheFolderNoteIsNotShownNorRemembered)
{
    settings.setup.midiOutput = false;
    doubleClick(3);
    EXPECT_TRUE(sentBytes().isEmpty());
    EXPECT_TRUE(host.shown.isEmpty());
    EXPECT_TRUE(state.LastSongBank.isEmpty());
    EXPECT_EQ(started().size(), 2);
}

TEST_F(PerformSongMain, ASongChosenOnTheKeyboardIsShownButNotSentBack)
{
    settings.setup.midiInput = true;
    settings.setup.useSysEx = true;
    bool sendActiveSeen = false;
    host.onPendingEvents = [this, &sendActiveSeen] {
        sendActiveSeen = sendActiveSeen || gates().RegistrationSendActive();
        openViewerWindows();
    };
    received.SongFromInstrument = true;
    goToSong(3);
    performer->PerformSong(QStringLiteral("Verse"), QStringLiteral("1"), QStringLiteral("Pop"), QStringLiteral("2"),
                           QStringLiteral("Not set"), QStringLiteral("Not set"), QLatin1Char('S'));
    EXPECT_TRUE(backend.sent(0).isEmpty());
    EXPECT_FALSE(sendActiveSeen);
    EXPECT_EQ(host.navigationDisabled, 0);
    EXPECT_EQ(started().size(), 2);
    EXPECT_TRUE(display.DisplayModeActive);
}

struct FailureCase {
    const char* name;
    std::function<void(PerformSongMain&)> arrange;
    int snr;
    QStringList keys;     // shown by the performance, in order
    QStringList portKeys; // reported by the output check
    bool sent;
    int viewersStarted;
    bool displayMode;
    bool pastScript; // the refusal came after the bank script was loaded
};

class PerformSongFailures : public PerformSongMain, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(PerformSongFailures, RefusesOrAlertsAndPutsBackWhatItChanged)
{
    const FailureCase& c = GetParam();
    settings.setup.useSysEx = true;
    settings.setup.beatOn = true; // Beat On: the box is changed during the performance
    c.arrange(*this);
    doubleClick(c.snr);

    EXPECT_EQ(host.shownKeys(), c.keys);
    EXPECT_EQ(portMessages, c.portKeys);
    EXPECT_EQ(!sentBytes().isEmpty(), c.sent);
    EXPECT_EQ(started().size(), c.viewersStarted) << qPrintable(started().join(QLatin1Char('\n')));
    EXPECT_EQ(display.DisplayModeActive, c.displayMode);
    EXPECT_EQ(host.loadedScripts.contains(home.path() + QStringLiteral("YMS/Bank/MySong.yms")), c.pastScript);
    EXPECT_FALSE(gates().RegistrationSendActive());
    EXPECT_EQ(host.timeSignature, 0);
    if (c.pastScript) {
        EXPECT_TRUE(host.navigationEnabled);
    }
}

const FailureCase kFailures[] = {
    {"ToolWindowOpen", [](PerformSongMain& t) { t.host.toolWindowVisible = true; }, 3, {"2450"}, {}, false, 0,
     false, false},
    {"ShortcutBarInEditMode", [](PerformSongMain& t) { t.host.shortcutEditModeShowing = true; }, 3, {"2447"}, {},
     false, 0, false, false},
    {"ForeignBank", [](PerformSongMain&) {}, 7, {"2309"}, {}, false, 0, false, false},
    {"SetupIncomplete", [](PerformSongMain& t) { t.settings.setup.pdfFolder = QStringLiteral("unselected"); }, 3,
     {"2305"}, {}, false, 0, false, true},
    {"SetupWindowOpen", [](PerformSongMain& t) { t.host.setupVisible = true; }, 3, {"2306"}, {}, false, 0, false,
     true},
    {"NoOutputTicked", [](PerformSongMain& t) { t.selection->checkOutputDevice(0, false); }, 3, {}, {"2314"}, false,
     0, false, true},
    {"TextDocumentMissing", [](PerformSongMain& t) { QFile::remove(t.root + QStringLiteral("doc/MySong.txt")); }, 3,
     {"2386"}, {}, true, 1, true, true},
    {"DocViewerMissing",
     [](PerformSongMain& t) { t.settings.setup.docViewer = t.root + QStringLiteral("viewers/gone"); }, 3, {"2307"}, {},
     true, 0, false, true},
    {"PdfViewerMissing",
     [](PerformSongMain& t) { t.settings.setup.pdfViewer = t.root + QStringLiteral("viewers/gone"); }, 3, {"2308"}, {},
     true, 1, false, true},
    {"ScoreMissing", [](PerformSongMain& t) { QFile::remove(t.root + QStringLiteral("pdf/MySong.pdf")); }, 3,
     {"2386"}, {}, true, 1, true, true},
    {"ArrangingTheViewers", [](PerformSongMain& t) { t.settings.setup.pdfWordSetup = true; }, 3, {"2212"}, {}, true, 2,
     false, true},
};

INSTANTIATE_TEST_SUITE_P(Table, PerformSongFailures, ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<FailureCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(PerformSongMain, TheTimedNotesNameTheFolderAndFileAndTheToolNoteIsQuiet)
{
    QFile::remove(root + QStringLiteral("doc/MySong.txt"));
    doubleClick(1);
    ASSERT_EQ(host.shown.size(), 2); // the FNR folder note first
    const auto& note = host.shown.at(1);
    EXPECT_EQ(note.message.key, QStringLiteral("2386"));
    EXPECT_EQ(note.message.p1, settings.setup.docFolder);
    EXPECT_EQ(note.message.p2, QStringLiteral("MySong.txt"));
    EXPECT_EQ(note.ms, 2000);
    EXPECT_FALSE(note.quiet);

    host.toolWindowVisible = true;
    doubleClick(1);
    EXPECT_EQ(host.shown.constLast().message.key, QStringLiteral("2450"));
    EXPECT_TRUE(host.shown.constLast().quiet);
    EXPECT_EQ(host.shown.constLast().ms, 2000);
}

// Display mode's hooks are in before the registration goes out, so that a
// press at any moment of the start meets the performance. Esc while the text
// viewer is being waited for ends the start where it stands: the score is
// never started, nothing is hidden and no bar or beat display comes; what the
// start changed for itself is put back.
TEST_F(PerformSongMain, EscWhileTheViewersStartEndsTheStartWhereItStands)
{
    const QList<RecordingPerformHost::BeatDisplay> beatBefore = host.beatDisplays;
    bool hookedBeforeTheSend = false;
    host.onPendingEvents = [&] {
        if (sentBytes().isEmpty())
            hookedBeforeTheSend = display.DisplayModeActive;
        openViewerWindows();
        if (started().size() == 1 && display.DisplayModeActive) {
            EXPECT_TRUE(viewers->state().PerformanceStarting);
            // What Esc's way out does to display mode.
            display.DisplayModeActive = false;
            display.MouseHookInstalled = false;
            display.KeyboardHookInstalled = false;
            ++display.DisplayModeEnds;
        }
    };
    doubleClick(1);

    EXPECT_TRUE(hookedBeforeTheSend);
    EXPECT_FALSE(sentBytes().isEmpty());
    EXPECT_EQ(started().size(), 1) << qPrintable(started().join(QLatin1Char('\n')));
    EXPECT_EQ(host.hookInstalls, 1);
    EXPECT_EQ(host.hookRemovals, 0);
    EXPECT_EQ(host.startEnds, 1);
    EXPECT_FALSE(viewers->state().PerformanceStarting);
    EXPECT_EQ(host.mainHides, 0);
    EXPECT_EQ(host.shortcutBarMonitor, -1);
    EXPECT_FALSE(host.monitorFunctionsShown);
    EXPECT_EQ(host.beatDisplays, beatBefore);
    EXPECT_FALSE(performance.state.RestoreFormsPending);
    EXPECT_FALSE(gates().RegistrationSendActive());
    EXPECT_TRUE(host.navigationEnabled);
}

// A start refused on the way (the score's viewer program is gone) takes its
// hooks out again: no display mode without a score or the call pages.
TEST_F(PerformSongMain, AStartRefusedOnTheWayTakesItsHooksOut)
{
    settings.setup.pdfViewer = root + QStringLiteral("viewers/gone");
    doubleClick(1);
    EXPECT_EQ(host.hookInstalls, 1);
    EXPECT_EQ(host.hookRemovals, 1);
    EXPECT_FALSE(display.DisplayModeActive);
    EXPECT_FALSE(viewers->state().PerformanceStarting);
    EXPECT_EQ(host.startEnds, 1);
}

TEST_F(PerformSongMain, NoFileDisplayOpensTheViewersButInstallsNoHooks)
{
    settings.setup.noFileDisplay = true;
    doubleClick(1);
    EXPECT_EQ(started().size(), 2);
    EXPECT_EQ(host.hookInstalls, 0);
    EXPECT_EQ(host.mainLayoutResets, 0);
    EXPECT_TRUE(performance.state.RestoreFormsPending);
}

} // namespace
} // namespace brenkolt::test
