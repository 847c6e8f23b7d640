// The display-mode key table, row by row, through the fake desktop's key hook.

#include "tests/perform/display_mode_fixture.h"

#include <QCoreApplication>

namespace brenkolt::test {
namespace {

namespace vk = platform::vk;
namespace mouse_msg = platform::mouse_msg;

constexpr int kA = 65, kC = 67, kE = 69, kM = 77, kN = 78, kO = 79, kR = 82, kS = 83, kT = 84, kY = 89;

struct PageKeyCase {
    int key;
    bool scriptOnly;
    bool scriptTurnsPage;
    bool prev;
    bool next;
};

TEST_F(DisplayModeTest, PageKeysRequestATurnUnlessScriptOnlyOrTheScriptTurns)
{
    const PageKeyCase cases[] = {
        {vk::kPrior, false, false, true, false}, {vk::kLeft, false, false, true, false},
        {vk::kUp, false, false, true, false},    {vk::kUp, false, true, true, false},
        {vk::kPrior, true, false, false, false}, {vk::kNext, false, false, false, true},
        {vk::kRight, false, false, false, true}, {vk::kDown, false, false, false, true},
        {vk::kNext, true, false, false, false},  {vk::kDown, false, true, false, false},
    };
    for (const PageKeyCase& c : cases) {
        SCOPED_TRACE(c.key);
        enter();
        viewers.ClearDisplayRequests();
        state.ScriptOnlyDisplayMode = c.scriptOnly;
        dm.scriptPageTurn = c.scriptTurnsPage;
        press(c.key);
        QList<perform::PageRequest> asked;
        if (c.prev || c.next)
            asked.append({c.next, true, windows.foregroundWindow()});
        EXPECT_EQ(viewers.state().pageRequests.waiting(), asked) << "a key's request, with the window it went to";
        EXPECT_EQ(dm.viewerRequestRuns, c.prev || c.next ? 1 : 0);
        mode.RemoveDisplayHooks();
    }
}

TEST_F(DisplayModeTest, EveryAutoRepeatTurnsAPageAndAltKeysDoNothing)
{
    openViewer();
    enter();
    // The first press came while the viewer was behind: the turn carries it
    // there. The repeats reach the viewer, now in front, by themselves.
    press(vk::kNext);
    press(vk::kNext, false, true);
    press(vk::kNext, false, true);
    EXPECT_EQ(keyPosts(Qt::Key_PageDown), 1);
    EXPECT_EQ(viewers.state().ViewerPageNumber, 4); // it starts at 1

    windows.clearCalls();
    dm.forget();
    for (const int key : {vk::kNext, vk::kEscape, kN, kR, vk::kDigit0 + 1, 90})
        press(key, true);
    EXPECT_TRUE(dm.untouched());
    EXPECT_TRUE(exits.taken.isEmpty());
    EXPECT_EQ(keyPosts(Qt::Key_PageDown), 0);
}

TEST_F(DisplayModeTest, KeysDoNothingOutsideDisplayMode)
{
    for (const int key : {vk::kNext, vk::kEscape, kN, kR, 90})
        mode.KeyboardHookProc(platform::HookKeyEvent{key, false, false});
    EXPECT_TRUE(dm.untouched());
    EXPECT_TRUE(exits.taken.isEmpty());
    EXPECT_TRUE(viewers.state().pageRequests.isEmpty());
}

TEST_F(DisplayModeTest, EscNAndMHandTheEndToTheWaysOut)
{
    enter();
    press(vk::kEscape);
    press(kN);
    press(kM);
    EXPECT_EQ(exits.taken, (Ways{Way::ByKey, Way::NextSong, Way::MusicFinder}));

    // Esc and N always; M not while the script window is shown.
    exits.taken.clear();
    dm.scriptVisible = true;
    press(kM);
    press(vk::kEscape);
    press(kN);
    EXPECT_EQ(exits.taken, (Ways{Way::ByKey, Way::NextSong}));
}

// While a song starts, Esc, the middle button and the page presses meet it
// at once, also inside the handler of the key that started it (N); the other
// keys wait for the start's end and then act on the display mode it led to,
// in the order pressed.
TEST_F(DisplayModeTest, WhileASongStartsEscAndPagesActAtOnceTheOtherKeysAfterIt)
{
    enter();
    viewers.state().PerformanceStarting = true;
    press(kN);
    press(kA);
    press(vk::kNext);
    EXPECT_TRUE(exits.taken.isEmpty());
    EXPECT_FALSE(dm.addToPlaylistShown);
    EXPECT_EQ(viewers.state().pageRequests.waiting().size(), 1);
    mode.PerformanceStartEnded();
    EXPECT_FALSE(viewers.state().PerformanceStarting);
    EXPECT_EQ(exits.taken, Ways{Way::NextSong});
    EXPECT_TRUE(dm.addToPlaylistShown);

    exits.taken.clear();
    enter();
    exits.onCall = [&](Way way) {
        if (way != Way::NextSong)
            return;
        viewers.state().PerformanceStarting = true;
        press(vk::kEscape);
        mouse(mouse_msg::kMButtonDown);
        press(kM);
        EXPECT_EQ(exits.taken, (Ways{Way::NextSong, Way::ByKey, Way::ByMouse}));
        mode.PerformanceStartEnded();
    };
    press(kN);
    EXPECT_EQ(exits.taken, (Ways{Way::NextSong, Way::ByKey, Way::ByMouse, Way::MusicFinder}));
}

// Display mode entered with the score's window still on its way: "m" and
// "a" wait for the score (the window manager gives it the focus as it maps,
// which would take it from the Music Finder's note), a page press meets the
// start at once. Without a score by the wait's end they act then.
TEST_F(DisplayModeTest, KeysOtherThanEscAndPagesWaitForAScoreOnItsWay)
{
    for (const bool scoreComes : {true, false}) {
        SCOPED_TRACE(scoreComes ? "the score comes" : "the wait ends");
        exits.taken.clear();
        enter();
        viewers.ClearDisplayRequests();
        viewers.state().ViewerAwaitedUntilMs = clock.nowMs() + 2000;
        viewers.state().PerformanceStarting = true;
        press(kM);
        mode.PerformanceStartEnded();
        press(kA);
        press(vk::kNext);
        clock.advance(1000);
        EXPECT_TRUE(exits.taken.isEmpty()) << "a key acted before the score came";
        EXPECT_FALSE(dm.addToPlaylistShown);
        EXPECT_EQ(viewers.state().pageRequests.waiting().size(), 1);
        if (scoreComes)
            dm.viewerCame = true;
        clock.advance(scoreComes ? 200 : 1200);
        EXPECT_EQ(exits.taken, Ways{Way::MusicFinder});
        EXPECT_TRUE(dm.addToPlaylistShown);
        dm.addToPlaylistShown = false;
        dm.viewerCame = false;
        mode.RemoveDisplayHooks();
    }
}

TEST_F(DisplayModeTest, KeyAOpensAddToPlaylistOverTheMainWindow)
{
    enter();
    dm.midiStarted = true;
    press(kA);
    EXPECT_FALSE(state.DisplayModeActive);
    EXPECT_FALSE(dm.midiStarted);
    EXPECT_EQ(dm.playlistNameFills, 1);
    EXPECT_EQ(dm.addToPlaylistRect.topLeft(), QPoint(500, 300));
    EXPECT_TRUE(dm.addToPlaylistShown);
    EXPECT_EQ(dm.pointerMoves, QList<QPoint>{QPoint(650, 400)});

    // A filled list is kept.
    dm.forget();
    dm.addToPlaylistShown = false;
    enter();
    press(kA);
    EXPECT_EQ(dm.playlistNameFills, 0);
    EXPECT_TRUE(dm.addToPlaylistShown);
}

TEST_F(DisplayModeTest, LeavingAddToPlaylistResumesDisplayMode)
{
    enter();
    press(kA);
    dm.pointerMoves.clear();
    texts.forget();
    mode.LeaveAddToPlaylist(QStringLiteral("Song.RGT"));
    EXPECT_TRUE(state.DisplayModeActive);
    EXPECT_TRUE(state.MouseHookInstalled);
    EXPECT_EQ(texts.captionsBankFile, QStringLiteral("Song.RGT"));
    EXPECT_EQ(texts.monitorFunctionsShown, 1);

    // With the hooks still in, only the pointer leaves for the corner.
    dm.pointerMoves.clear();
    mode.LeaveAddToPlaylist(QStringLiteral("Song.RGT"));
    EXPECT_EQ(dm.pointerMoves, QList<QPoint>{QPoint(0, 0)});
    EXPECT_TRUE(state.DisplayModeActive);
}

// While "Add to playlist" is open display mode listens for Esc alone: it
// leaves the window, back to display mode, and ends display mode, as Esc
// does over the score. Pressed while the note of a double-click is up, it
// waits until the note has gone; the question for a new list's name takes
// it as its own.
TEST_F(DisplayModeTest, EscWhileAddToPlaylistIsOpenEndsDisplayMode)
{
    enter();
    dm.onLeaveAddToPlaylist = [this] { mode.LeaveAddToPlaylist(QStringLiteral("Song.RGT")); };
    press(kA);
    ASSERT_TRUE(dm.addToPlaylistShown);
    ASSERT_FALSE(state.DisplayModeActive);
    press(kN);
    press(vk::kEscape, true);
    EXPECT_TRUE(exits.taken.isEmpty());

    dm.addToPlaylistQuestionOpen = true;
    press(vk::kEscape);
    EXPECT_TRUE(dm.addToPlaylistShown) << "the question's Esc";
    dm.addToPlaylistQuestionOpen = false;

    {
        const foundation::InputHold::Scope note(dm.inputHold());
        press(vk::kEscape);
        EXPECT_TRUE(dm.addToPlaylistShown) << "inside the note";
        EXPECT_TRUE(exits.taken.isEmpty());
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(dm.addToPlaylistShown);
    EXPECT_TRUE(state.MouseHookInstalled) << "display mode resumed before it ends";
    EXPECT_EQ(exits.taken, (Ways{Way::ByKey}));

    // Left by the pointer first, the window is not left twice.
    exits.taken.clear();
    press(kA);
    mode.LeaveAddToPlaylist(QStringLiteral("Song.RGT"));
    dm.addToPlaylistShown = false;
    press(vk::kEscape);
    EXPECT_EQ(exits.taken, (Ways{Way::ByKey}));
}

// The way back from "Add to playlist" (the pointer out of it) runs the
// program's events while display mode resumes: an Esc pressed then ends
// display mode once it has resumed whole, the key legend back on the bar.
TEST_F(DisplayModeTest, EscWhileAddToPlaylistHandsBackEndsDisplayModeAfterTheResume)
{
    enter();
    press(kA);
    ASSERT_FALSE(state.DisplayModeActive);
    dm.onPointerMove = [this] { press(vk::kEscape); };
    bool resumedWhole = false;
    exits.onCall = [&](Way) { resumedWhole = state.DisplayModeActive && texts.monitorFunctionsShown == 1; };
    mode.LeaveAddToPlaylist(QStringLiteral("Song.RGT"));
    ASSERT_EQ(dm.pointerMoves.size(), 2) << "the pointer was not moved to the bar";
    EXPECT_EQ(exits.taken, (Ways{Way::ByKey}));
    EXPECT_TRUE(resumedWhole);
}

// Every way back into display mode moves the pointer to the bar, which runs
// the program's events: an Esc pressed then ends display mode once it has
// come back whole, on each road, with the road's own legend on the bar. It
// arrives through the hook, or, pressed with the step that went back and so
// before the hook came in, on the program's window being left, which gives
// it up for the way back (and for no longer).
TEST_F(DisplayModeTest, EscDuringEveryWayBackEndsDisplayModeAfterTheResume)
{
    struct Road {
        const char* name;
        std::function<void()> away;
        std::function<void()> back;
    };
    const Road roads[] = {
        {"Add to playlist left", [this] { press(kA); },
         [this] { mode.LeaveAddToPlaylist(QStringLiteral("Song.RGT")); }},
        {"the bar's edit mode left", [this] { press(kO); },
         [this] { mode.StartDisplayHooks([this] { texts.ShowMonitorFunctions(); }); }},
        {"the script window's exit", [this] {
             dm.mainTimeSignature = 4; // "4/4"
             press(kE);
         },
         [this] { mode.StartDisplayHooks([this] { texts.ShowMonitorFunctions(); }); }},
    };
    const platform::HookKeyEvent esc{vk::kEscape, false, false, 0};
    for (const bool onTheWindow : {false, true}) {
        for (const Road& road : roads) {
            SCOPED_TRACE(std::string(road.name) + (onTheWindow ? ", on the window left" : ", through the hook"));
            state.ShortcutEditMode = false;
            enter();
            exits.taken.clear();
            road.away();
            ASSERT_FALSE(state.DisplayModeActive);
            EXPECT_FALSE(windows.pressKeyOnOwnWindow(esc)) << "a window's key taken away from display mode";
            dm.pointerMoves.clear();
            bool taken = false;
            dm.onPointerMove = [&] {
                if (onTheWindow)
                    taken = windows.pressKeyOnOwnWindow(esc);
                else
                    press(vk::kEscape);
            };
            bool resumedWhole = false;
            const int legends = texts.monitorFunctionsShown;
            exits.onCall = [&](Way) {
                resumedWhole = state.DisplayModeActive && texts.monitorFunctionsShown == legends + 1;
            };
            road.back();
            ASSERT_FALSE(dm.pointerMoves.isEmpty()) << "the pointer was not moved to the bar";
            EXPECT_EQ(taken, onTheWindow);
            EXPECT_EQ(exits.taken, (Ways{Way::ByKey}));
            EXPECT_TRUE(resumedWhole);
            EXPECT_FALSE(windows.pressKeyOnOwnWindow(esc)) << "the windows' keys still taken after the way back";
            exits.onCall = nullptr;
            mode.EndDisplayModeWhole();
        }
    }
}

TEST_F(DisplayModeTest, KeyAWhileThePlaylistIsBusyOnlyShowsANote)
{
    enter();
    dm.activeFunctionName = QStringLiteral("Playlist");
    dm.midiStarted = true;
    press(kA);
    EXPECT_EQ(dm.timedNotes, (QList<Note>{{"2376", 2000}}));
    EXPECT_FALSE(dm.addToPlaylistShown);
    EXPECT_EQ(dm.playlistNameFills, 0);
    EXPECT_TRUE(state.DisplayModeActive);
    EXPECT_TRUE(dm.midiStarted);

    dm.forget();
    dm.activeFunctionName.clear();
    dm.scriptVisible = true;
    press(kA);
    EXPECT_TRUE(dm.untouched());
}

TEST_F(DisplayModeTest, KeyOOpensTheBarsEditMode)
{
    enter();
    dm.timeMarkerOn = true;
    dm.midiStarted = true;
    press(kO);
    EXPECT_TRUE(state.ShortcutEditMode);
    EXPECT_TRUE(gates.ShortcutEditMode());
    EXPECT_FALSE(state.DisplayModeActive);
    EXPECT_FALSE(dm.timeMarkerOn);
    EXPECT_FALSE(dm.overlayTextOpen);
    EXPECT_TRUE(dm.hintTextParked);
    EXPECT_FALSE(dm.midiStarted);
    EXPECT_TRUE(dm.editButtonVisible);
    // The pending events run once the edit mode is open.
    EXPECT_TRUE(dm.eventsProcessedWithEditModeOpen);
    EXPECT_EQ(dm.pointerMoves, QList<QPoint>{QPoint(400, 17)});

    state.ShortcutEditMode = false;
    enter();
    dm.scriptVisible = true;
    press(kO);
    EXPECT_TRUE(dm.untouched());
    EXPECT_FALSE(state.ShortcutEditMode);
}

TEST_F(DisplayModeTest, KeyEOpensTheScriptWindowAndHandsBackTheMouse)
{
    enter();
    dm.mainTimeSignature = 4; // "4/4"
    dm.beatsInBar = 3;
    dm.beatDisplayExists = true;
    dm.beatDisplayAt = QPoint(12, 34);
    dm.timeMarkerOn = true;
    dm.midiStarted = true;
    dm.beatDisplayHeadOn = true;
    const qint64 before = clock.totalSlept();
    press(kE);

    EXPECT_FALSE(state.DisplayModeActive);
    EXPECT_TRUE(state.MouseModeOn);
    EXPECT_TRUE(state.MonitorOpenedFromDisplayMode);
    // The keyboard hook comes back alone, for Esc from the score beside the window.
    EXPECT_EQ(windows.calls(), (QStringList{"stopKeyboardHook", "stopMouseHook", "startKeyboardHook"}));
    EXPECT_EQ(clock.totalSlept() - before, 200); // between the unhooks and after them
    EXPECT_EQ(state.BeatDisplayHomeLeft, 12);
    EXPECT_EQ(state.BeatDisplayHomeTop, 34);
    EXPECT_TRUE(dm.scriptVisible);
    EXPECT_TRUE(dm.scriptOnTop);
    EXPECT_TRUE(dm.scriptShownOnTop);
    EXPECT_TRUE(dm.scriptEditable);
    EXPECT_FALSE(dm.timeMarkerOn);
    EXPECT_FALSE(dm.midiStarted);
    EXPECT_EQ(dm.exitText, "Exit");
    EXPECT_TRUE(dm.beatDisplaySizeable);
    EXPECT_FALSE(dm.beatDisplayHeadOn);
    EXPECT_TRUE(dm.headerEnabled);
    EXPECT_EQ(dm.pendingEventRuns, 1);
    EXPECT_EQ(dm.scriptTimeSignature, 2);
    EXPECT_EQ(texts.statusesShown, "AE");
    EXPECT_EQ(dm.signatureCode, 3);
    // Shown once as it was, then again with the script's beats.
    EXPECT_EQ(dm.beatDisplayShows, (QList<FakeDisplayModeViews::BeatDisplayShow>{{0, 0, 0, 300}, {0, 0, 3, 300}}));
    EXPECT_EQ(dm.beatDisplayCloses, 1);
    EXPECT_TRUE(dm.beatDisplayExists);
    EXPECT_EQ(dm.markBarShown, 1);
    EXPECT_EQ(dm.autoBeatDisplayRuns, 1);
    EXPECT_EQ(dm.pointerMoves, QList<QPoint>{QPoint(560, 385)});
    EXPECT_FALSE(dm.mainWindowSwitchEnabled);
}

// The script window opened by E, and the score given the focus (a page
// turned from the bar, a click into it): Esc pressed there goes back to
// display mode as the window's own Esc does, once; every other key is the
// score's own. Esc pressed in the program's windows is theirs. Then display
// mode's keys act as from a fresh start.
TEST_F(DisplayModeTest, EscFromTheScoreBesideTheScriptWindowOpenedByEGoesBackToDisplayMode)
{
    const quint64 score = windows.addWindow(QStringLiteral("Score.pdf - Viewer"));
    const quint64 scriptWindow = windows.addWindow(QStringLiteral("Monitor / Create script"));
    dm.programWindows = {scriptWindow};
    // The window's Exit as the program wires it: back to display mode.
    dm.onScriptWindowLeft = [this] { mode.StartDisplayHooks(); };
    const auto pressOn = [this](int key, quint64 focus) { windows.pressKey(platform::HookKeyEvent{key, false, false, focus}); };

    enter();
    press(kE);
    ASSERT_TRUE(state.MouseModeOn);
    ASSERT_TRUE(dm.scriptVisible);
    // Keys over the score that display mode would take do nothing here.
    for (const int key : {kN, kA, kM, kE, kS, int(platform::vk::kNext), int(platform::vk::kPrior)})
        pressOn(key, score);
    EXPECT_TRUE(exits.taken.isEmpty());
    EXPECT_TRUE(viewers.state().pageRequests.isEmpty());
    EXPECT_EQ(dm.scriptWindowLeaves, 0);
    EXPECT_TRUE(dm.scriptVisible);
    // Esc in the script window or a note of the program is theirs.
    pressOn(platform::vk::kEscape, scriptWindow);
    EXPECT_EQ(dm.scriptWindowLeaves, 0);
    // Alt+Esc is the system's.
    windows.pressKey(platform::HookKeyEvent{platform::vk::kEscape, true, false, score});
    EXPECT_EQ(dm.scriptWindowLeaves, 0);

    pressOn(platform::vk::kEscape, score);
    EXPECT_EQ(dm.scriptWindowLeaves, 1);
    EXPECT_TRUE(state.DisplayModeActive);
    EXPECT_TRUE(state.MouseHookInstalled);
    EXPECT_FALSE(state.MouseModeOn);
    EXPECT_FALSE(dm.scriptVisible);
    EXPECT_TRUE(exits.taken.isEmpty()) << "Esc left display mode for good";

    // The next Esc is display mode's, as from a fresh start.
    windows.clearCalls();
    pressOn(platform::vk::kEscape, score);
    EXPECT_EQ(exits.taken, Ways{Way::ByKey});
    EXPECT_EQ(dm.scriptWindowLeaves, 1);
}

// Page Down pressed right after Esc beside the script window opened by E:
// the watch reports it while the way back is still to come, and the script
// window that got it hands it over once the way back runs. One press turns
// one page, also where a running handler holds the watch's report back.
TEST_F(DisplayModeTest, AKeyPressedBesideTheScriptWindowTurnsOnePageAfterTheWayBack)
{
    const quint64 score = windows.addWindow(QStringLiteral("Score.pdf - Viewer"));
    const quint64 scriptWindow = windows.addWindow(QStringLiteral("Monitor / Create script"));
    dm.programWindows = {scriptWindow};
    // The watch's report and the window's copy of one press carry its time;
    // the report, not for display mode then, leaves the copy to act.
    const platform::HookKeyEvent pageDown{platform::vk::kNext, false, false, scriptWindow, 500};
    bool handedOver = false;
    dm.onScriptWindowLeft = [&] {
        // The watch's report, which the running Esc makes wait.
        windows.pressKey(pageDown);
        mode.StartDisplayHooks([&] { handedOver = windows.pressKeyOnOwnWindow(pageDown); });
    };

    enter();
    press(kE);
    ASSERT_TRUE(dm.scriptVisible);
    windows.pressKey(platform::HookKeyEvent{platform::vk::kEscape, false, false, score});
    ASSERT_EQ(dm.scriptWindowLeaves, 1);
    ASSERT_TRUE(handedOver);
    EXPECT_TRUE(state.DisplayModeActive);
    EXPECT_EQ(viewers.state().pageRequests.waiting().size(), 1);
    EXPECT_TRUE(exits.taken.isEmpty());
}

// Esc pressed in the beat display clicked beside the script window opened by
// E: the watch's report goes back to display mode, and the beat display,
// whose copy of the same press a busy machine reads only during that way
// back, hands it over, to be acted on at once or after the way back. One
// press goes back once; the next Esc ends display mode.
TEST_F(DisplayModeTest, EscFromTheBeatDisplayBesideTheScriptWindowGoesBackOnce)
{
    const quint64 beat = windows.addWindow(QStringLiteral("4/4 Takt 1/1"));
    for (const bool actedOnLater : {false, true}) {
        SCOPED_TRACE(actedOnLater ? "the copy acted on after the way back" : "the copy acted on at once");
        const quint32 time = actedOnLater ? 2000 : 1000;
        const platform::HookKeyEvent esc{platform::vk::kEscape, false, false, beat, time};
        bool handedOver = false;
        dm.onScriptWindowLeft = [&] {
            mode.StartDisplayHooks([&] { handedOver = windows.pressKeyOnOwnWindow(esc); });
        };
        windows.holdTakenKeys(actedOnLater);

        enter();
        exits.taken.clear();
        dm.scriptWindowLeaves = 0;
        press(kE);
        ASSERT_TRUE(dm.scriptVisible);
        windows.pressKey(esc);
        windows.handOverHeldKeys();
        ASSERT_EQ(dm.scriptWindowLeaves, 1);
        ASSERT_TRUE(handedOver);
        EXPECT_TRUE(state.DisplayModeActive);
        EXPECT_FALSE(dm.scriptVisible);
        EXPECT_TRUE(exits.taken.isEmpty()) << "one Esc went back and ended display mode";

        windows.pressKey(platform::HookKeyEvent{platform::vk::kEscape, false, false, beat, time + 1});
        EXPECT_EQ(exits.taken, Ways{Way::ByKey});
        mode.EndDisplayModeWhole();
    }
}

// The script window's own Esc goes back, and a second Esc sent with it in
// one burst carries the same time. The watch's report of the first began
// nothing (the script window took that Esc as its own), so the second's copy
// handed over during the way back is a press of its own and ends display
// mode.
TEST_F(DisplayModeTest, AnEscInTheSameBurstAsTheScriptWindowsOwnEndsDisplayModeAfterTheWayBack)
{
    const quint64 scriptWindow = windows.addWindow(QStringLiteral("Monitor / Create script"));
    dm.programWindows = {scriptWindow};
    const platform::HookKeyEvent esc{platform::vk::kEscape, false, false, scriptWindow, 2000};
    enter();
    press(kE);
    ASSERT_TRUE(dm.scriptVisible);
    windows.pressKey(esc);
    ASSERT_EQ(dm.scriptWindowLeaves, 0) << "the script window's Esc is its own";

    bool handedOver = false;
    mode.StartDisplayHooks([&] { handedOver = windows.pressKeyOnOwnWindow(esc); });
    ASSERT_TRUE(handedOver);
    EXPECT_EQ(exits.taken, Ways{Way::ByKey});
}

TEST_F(DisplayModeTest, EveryWayOutOfTheScriptWindowOpenedByEEndsItsEscWatch)
{
    const quint64 score = windows.addWindow(QStringLiteral("Score.pdf - Viewer"));
    struct Way {
        const char* name;
        std::function<void()> out;
    };
    const Way ways[] = {
        {"its Exit", [this] { mode.StartDisplayHooks(); }},
        {"display mode ended whole", [this] { mode.EndDisplayModeWhole(); }},
        {"a song from the keyboard", [this] { mode.RemoveHooksForLeaveDisplayMode(); }},
        {"the next song's hooks", [this] { mode.InstallDisplayHooks(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        enter();
        press(kE);
        ASSERT_TRUE(state.KeyboardHookInstalled);
        way.out();
        // No keyboard hook outlives display mode.
        EXPECT_EQ(state.KeyboardHookInstalled, state.DisplayModeActive);
        // A later script window shown by itself is left alone by Esc.
        state.DisplayModeActive = false;
        state.MouseModeOn = true;
        state.MonitorOpenedFromDisplayMode = true;
        dm.scriptVisible = true;
        windows.pressKey(platform::HookKeyEvent{platform::vk::kEscape, false, false, score});
        EXPECT_EQ(dm.scriptWindowLeaves, 0);
        mode.EndDisplayModeWhole();
        state = {};
        dm.scriptVisible = false;
    }
}

TEST_F(DisplayModeTest, KeyEStopsAtEachOfItsConditions)
{
    // How far E got before the condition stopped it.
    enum class Reached { Nothing, TimeMarkerOff, MidiStartCleared };
    struct Case {
        const char* name;
        std::function<void()> setUp;
        Reached reached;
    };
    const Case cases[] = {
        {"Script off", [this] { settings.setup.script = false; }, Reached::Nothing},
        {"window shown", [this] { dm.scriptVisible = true; }, Reached::Nothing},
        {"script only", [this] { state.ScriptOnlyDisplayMode = true; }, Reached::TimeMarkerOff},
        {"time signature Off", [this] { dm.mainTimeSignature = 1; }, Reached::MidiStartCleared},
        {"Record On", [this] { dm.recordOn = true; }, Reached::MidiStartCleared},
        // A part channel 0: the window's refusal shows, display mode stays whole.
        {"the channels refused", [this] { dm.scriptRefuses = true; }, Reached::MidiStartCleared},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.setup.script = true;
        dm.scriptVisible = false;
        state.ScriptOnlyDisplayMode = false;
        dm.mainTimeSignature = 0;
        dm.recordOn = false;
        dm.scriptRefuses = false;
        dm.timeMarkerOn = true;
        dm.midiStarted = true;
        dm.exitText = QStringLiteral("Key \"S\"");
        enter();
        texts.forget();
        c.setUp();
        press(kE);
        if (c.reached == Reached::Nothing) {
            EXPECT_TRUE(dm.untouched());
        }
        EXPECT_EQ(dm.timeMarkerOn, c.reached == Reached::Nothing);
        EXPECT_EQ(dm.midiStarted, c.reached != Reached::MidiStartCleared);
        // Nothing further: the caption, the beat display and the window stay.
        EXPECT_EQ(dm.exitText, "Key \"S\"");
        EXPECT_TRUE(dm.beatDisplayShows.isEmpty());
        EXPECT_EQ(dm.scriptWindowShows, 0);
        EXPECT_TRUE(state.DisplayModeActive);
        EXPECT_TRUE(state.MouseHookInstalled);
        EXPECT_FALSE(state.MonitorOpenedFromDisplayMode);
        EXPECT_TRUE(texts.statusesShown.isEmpty()) << "the bar went to monitor mode";
        mode.RemoveDisplayHooks();
    }
}

TEST_F(DisplayModeTest, KeyEWithoutAMouseHookInstallsTheHooksAgain)
{
    enter();
    // The mouse hook is gone while the key hook still reports.
    windows.stopMouseHook();
    state.MouseHookInstalled = false;
    windows.clearCalls();
    press(kE);
    EXPECT_TRUE(state.MouseHookInstalled);
    EXPECT_TRUE(state.DisplayModeActive);
    EXPECT_EQ(windows.calls(), QStringList{"startMouseHook"});
    EXPECT_FALSE(dm.scriptVisible);
    EXPECT_FALSE(state.MonitorOpenedFromDisplayMode);
}

TEST_F(DisplayModeTest, KeySRefusedByTheChannelsChangesNothing)
{
    enter();
    dm.recordOn = true;
    dm.scriptRefuses = true;
    const QStringList sections = dm.sections;
    press(kS);
    EXPECT_EQ(dm.scriptRefusals, 1);
    EXPECT_FALSE(dm.scriptVisible);
    EXPECT_TRUE(dm.recordOn);
    EXPECT_EQ(dm.exitText, "Exit");
    EXPECT_EQ(dm.sections, sections);
    EXPECT_EQ(dm.autoBeatDisplayRuns, 0);
    EXPECT_TRUE(state.DisplayModeActive);
}

TEST_F(DisplayModeTest, KeySOpensTheScriptWindowWithTheKeyLegend)
{
    enter();
    dm.beatDisplayExists = true;
    settings.BeatDisplayLeft = 640;
    settings.BeatDisplayTop = 20;
    dm.recordOn = true;
    dm.runScriptOn = true;
    dm.beatSizeExtraLines = QStringList{"00001: old"};
    dm.beatCounter = 17;
    press(kS);

    EXPECT_EQ(dm.exitText, "Key \"S\"");
    EXPECT_EQ(dm.beatDisplayPlacedAt, "640,20");
    EXPECT_FALSE(dm.runScriptOn);
    EXPECT_EQ(dm.table, QStringList{"~"}); // the second line is gone
    EXPECT_FALSE(dm.recordOn);
    EXPECT_TRUE(dm.scriptVisible);
    EXPECT_TRUE(dm.scriptOnTop);
    EXPECT_EQ(state.LastMarkedBeat, 17);
    EXPECT_TRUE(state.DisplayModeActive); // the hooks stay
    EXPECT_EQ(dm.sections.mid(0, 2), (QStringList{"L_Ctrl=Clear list", "R_Ctrl=Record On"}));
    EXPECT_TRUE(dm.barVisible);

    // S again closes it and gives the bar its captions back.
    dm.forget();
    texts.forget();
    performanceState.SongScriptName = QStringLiteral("Alpha.yms");
    dm.bankFilePath = QStringLiteral("/banks/Pop/Alpha.S917.RGT");
    press(kS);
    EXPECT_EQ(dm.exitText, "Exit");
    EXPECT_FALSE(dm.scriptVisible);
    EXPECT_FALSE(dm.scriptOnTop);
    EXPECT_TRUE(dm.scriptSaved);
    EXPECT_EQ(dm.registrationSequencesShown, QStringList{"/banks/Pop/Alpha.S917.RGT"});
    EXPECT_EQ(texts.monitorFunctionsShown, 1);
    EXPECT_EQ(dm.barFronts, 1);
    EXPECT_EQ(dm.stacking.last(), Window::Bar);
}

TEST_F(DisplayModeTest, KeySThatCannotPrepareTheBeatDisplayKeepsTheWindowClosed)
{
    enter();
    dm.autoBeatDisplayWorks = false;
    press(kS);
    EXPECT_EQ(dm.notes, QStringList{"2377"});
    EXPECT_EQ(dm.timedNotes, (QList<Note>{{"2377", 3000}}));
    EXPECT_FALSE(dm.scriptVisible);
    EXPECT_EQ(dm.exitText, "Exit");

    // Nothing at all in script-only mode or with "Script" off.
    dm.forget();
    state.ScriptOnlyDisplayMode = true;
    press(kS);
    state.ScriptOnlyDisplayMode = false;
    settings.setup.script = false;
    press(kS);
    EXPECT_TRUE(dm.untouched());
}

TEST_F(DisplayModeTest, KeyTTogglesTheTimeMarkerOnlyInAWindowOpenedByS)
{
    enter();
    openScriptByS();
    press(kT);
    EXPECT_TRUE(dm.timeMarkerOn);
    EXPECT_EQ(dm.sections.at(4), "T_key=Time marker off");
    EXPECT_EQ(dm.sections.at(5), "Tab/\".\"=Set TimeLine");
    EXPECT_EQ(dm.stacking.mid(dm.stacking.size() - 2), (QList<Window>{Window::ScriptWindow, Window::Bar}));
    press(kT);
    EXPECT_FALSE(dm.timeMarkerOn);

    dm.forget();
    dm.exitText = QStringLiteral("Exit"); // opened by E
    press(kT);
    EXPECT_TRUE(dm.untouched());
}

TEST_F(DisplayModeTest, RTwiceShowsBothNotesAndLeavesRunScriptAsItWas)
{
    for (const bool running : {false, true}) {
        SCOPED_TRACE(running);
        enter();
        dm.notes.clear();
        dm.runScriptOn = running;
        press(kR);
        press(kR);
        EXPECT_EQ(dm.notes, running ? (QStringList{"2378", "2379"}) : (QStringList{"2379", "2378"}));
        EXPECT_EQ(dm.runScriptOn, running);
        EXPECT_EQ(dm.timedNotes.count(Note{running ? "2378" : "2379", 2000}), 1);
        mode.RemoveDisplayHooks();
    }
}

struct TabCase {
    int timeSignatureIndex;
    int beatCounter;
    int bar;  // 0: fields left alone
    int beat;
};

TEST_F(DisplayModeTest, TabSetsBarAndBeatFromTheBeatCounter)
{
    const TabCase cases[] = {
        {2, 9, 3, 2},   // 4 beats: beat 9 is bar 3, beat 2
        {0, 5, 3, 2},   // 2 beats
        {7, 8, 1, 9},   // 9 beats: beat 8 is still bar 1
        {8, 13, 2, 2},  // 12 beats
        {9, 13, 0, 0},  // no bar and beat
        {-1, 13, 0, 0}, // no selection
        {2, 0, 0, 0},   // nothing counted yet
    };
    for (const TabCase& c : cases) {
        SCOPED_TRACE(c.timeSignatureIndex * 100 + c.beatCounter);
        enter();
        openScriptByS();
        dm.scriptTimeSignature = c.timeSignatureIndex;
        dm.beatCounter = c.beatCounter;
        dm.table = QStringList{"~", "00001: a", "00002: b"};
        state.LastMarkedBeat = -1;
        dm.timeLineResetRequested = false;
        dm.markBarShown = -1; // untouched
        dm.markBeatShown = -1;
        dm.scriptLinesEnabled = false;
        dm.selectedScriptLine = -1;
        press(vk::kTab);
        EXPECT_TRUE(dm.timeLineResetRequested);
        EXPECT_EQ(dm.markBarShown, c.bar != 0 ? c.bar : -1);
        EXPECT_EQ(dm.markBeatShown, c.bar != 0 ? c.beat : -1);
        EXPECT_EQ(dm.timeMarksInserted, QList<QChar>{'A'});
        EXPECT_EQ(state.LastMarkedBeat, c.beatCounter);
        EXPECT_TRUE(dm.scriptLinesEnabled);
        EXPECT_EQ(dm.selectedScriptLine, 2);
        mode.RemoveDisplayHooks();
    }
}

TEST_F(DisplayModeTest, TabMarksABeatOnceAndNeedsScriptBeatOnAndAWindowOpenedByS)
{
    enter();
    openScriptByS();
    dm.scriptTimeSignature = 2;
    dm.beatCounter = 6;
    press(vk::kDecimal);
    press(vk::kTab);
    EXPECT_EQ(dm.timeMarksInserted, QList<QChar>{'A'});

    for (const int variant : {0, 1, 2}) {
        dm.forget();
        settings.setup.script = variant != 0;
        settings.setup.beatOn = variant != 1;
        dm.exitText = variant == 2 ? QStringLiteral("Exit") : QStringLiteral("Key \"S\"");
        press(vk::kTab);
        EXPECT_TRUE(dm.untouched()) << variant;
    }
}

struct MarkCase {
    QStringList lines;
    int current;
    int key;
    int index;
    const char* text;
};

TEST(DisplayModeMarks, ReturnPlusAndMinusMarkTheNextHashLine)
{
    const MarkCase cases[] = {
        {{"00012: # > ;next"}, 0, vk::kReturn, 0, "00012: # > ;(*)next"},
        {{"00012: # > ;next"}, 0, vk::kAdd, 0, "00012: # > ;(+)next"},
        {{"00012: # > ;next"}, 0, vk::kSubtract, 0, "00012: # > ;(-)next"},
        {{"00012: # > ;(*)next"}, 0, vk::kAdd, -1, ""},
        {{"~", "00001: # a;x", "00002: b;y", "00003: # c;z;w"}, 2, vk::kReturn, 3, "00003: # c;(*)z;w"},
        {{"00001: # a;x", "00002: b;y"}, 1, vk::kReturn, -1, ""},
        {{"00001: # no semicolon"}, 0, vk::kReturn, -1, ""},
        {{}, 0, vk::kReturn, -1, ""},
        {{"00001: a;x", "00002: # b;y"}, 7, vk::kReturn, -1, ""},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.lines.join('|').toStdString());
        const perform::MarkedLine marked = perform::markScriptLine(c.lines, c.current, c.key);
        EXPECT_EQ(marked.index, c.index);
        if (c.index >= 0) {
            EXPECT_EQ(marked.text, QString::fromLatin1(c.text));
        }
    }
}

TEST_F(DisplayModeTest, ReturnWritesTheMarkedLineBackInPlace)
{
    enter();
    openScriptByS();
    dm.table = QStringList{"~", "00011: a;x", "00012: # > ;next"};
    dm.currentTableLine = 1;
    press(vk::kReturn);
    EXPECT_EQ(dm.table.at(2), "00012: # > ;(*)next");
    EXPECT_EQ(dm.barFronts, 1);
    EXPECT_EQ(dm.stacking.last(), Window::Bar);
    press(vk::kSubtract);
    EXPECT_EQ(dm.table.at(2), "00012: # > ;(*)next");

    state.ScriptOnlyDisplayMode = true;
    dm.table[2] = QStringLiteral("00012: # > ;next");
    dm.forget();
    press(vk::kAdd);
    EXPECT_TRUE(dm.untouched());
}

TEST_F(DisplayModeTest, ShiftKeysWorkTheScriptOpenedByS)
{
    enter();
    openScriptByS();
    dm.currentTableLine = 5;
    press(vk::kLShift);
    EXPECT_EQ(dm.scriptRewinds, 1);
    EXPECT_EQ(dm.selectedScriptLine, 5);

    press(vk::kRShift);
    EXPECT_TRUE(dm.runScriptOn);
    EXPECT_TRUE(dm.scriptControlOn);
    press(vk::kRShift);
    EXPECT_FALSE(dm.runScriptOn);
    EXPECT_FALSE(dm.scriptControlOn);
    EXPECT_EQ(dm.stacking.mid(dm.stacking.size() - 2), (QList<Window>{Window::ScriptWindow, Window::Bar}));

    // Opened by E: the Shift keys do nothing.
    dm.forget();
    dm.exitText = QStringLiteral("Exit");
    press(vk::kLShift);
    press(vk::kRShift);
    EXPECT_TRUE(dm.untouched());
}

TEST_F(DisplayModeTest, CtrlKeysClearTheTableAndToggleRecording)
{
    enter();
    dm.scriptVisible = true; // opened by E is enough
    dm.table = QStringList{"~", "00001: a", "00002: b"};
    dm.runScriptOn = true;
    press(vk::kLControl);
    EXPECT_EQ(dm.table, QStringList{"~"});
    EXPECT_FALSE(dm.runScriptOn);
    EXPECT_EQ(dm.beatSizeLineModes, QList<QChar>{'H'});

    dm.forget();
    texts.forget();
    press(vk::kRControl);
    EXPECT_TRUE(dm.recordOn);
    EXPECT_EQ(texts.monitorFunctionsShown, 1); // the bar's captions back
    dm.forget();
    press(vk::kRControl);
    EXPECT_FALSE(dm.recordOn);
    EXPECT_EQ(dm.sections.at(0), "L_Ctrl=Clear list");

    dm.forget();
    dm.scriptVisible = false;
    press(vk::kLControl);
    press(vk::kRControl);
    EXPECT_TRUE(dm.untouched());
}

struct NumberKeyCase {
    int key;
    const char* caption;
    const char* sent; // nullptr: nothing sent
};

TEST_F(DisplayModeTest, NumberKeysSendTheScriptTheirCaptionNames)
{
    const NumberKeyCase cases[] = {
        {vk::kDigit0 + 3, "3: Intro", "Intro.yms"},
        {vk::kNumpad0 + 3, "3: Intro", "Intro.yms"},
        {vk::kDigit0 + 3, "Intro", "Intro.yms"},
        {vk::kDigit0 + 3, "  Intro  ", "Intro.yms"},
        {vk::kDigit0 + 3, "A: B: Outro", "B: Outro.yms"},
        {vk::kDigit0 + 0, "Ending", "Ending.yms"},
        {vk::kNumpad0 + 9, "9:Fill", "Fill.yms"},
        {vk::kDigit0 + 3, "   ", nullptr},
        {vk::kDigit0 + 3, "", nullptr},
        {vk::kDigit0 + 3, "3:  ", nullptr},
    };
    for (const NumberKeyCase& c : cases) {
        SCOPED_TRACE(c.caption);
        enter();
        dm.sections.fill(QString());
        const int section = c.key >= vk::kNumpad0 ? c.key - vk::kNumpad0 : c.key - vk::kDigit0;
        dm.sections[section] = QString::fromLatin1(c.caption);
        const qint64 before = clock.totalSlept();
        press(c.key);
        if (c.sent) {
            // The bar is out of the way while the script goes out, and back after.
            EXPECT_EQ(dm.scriptsSent, (QList<Sent>{{QString::fromLatin1(c.sent), "Scripts", false}}));
            EXPECT_TRUE(dm.barVisible);
            EXPECT_EQ(dm.barFronts, 0);
            EXPECT_EQ(clock.totalSlept() - before, 100);
        } else {
            EXPECT_TRUE(dm.scriptsSent.isEmpty());
            EXPECT_TRUE(dm.barVisible);
            EXPECT_EQ(dm.barFronts, 1);
        }
        mode.RemoveDisplayHooks();
    }
}

TEST_F(DisplayModeTest, OtherKeysBringTheBarForwardAndCAndYDoNothing)
{
    enter();
    press(kC);
    press(kY);
    EXPECT_TRUE(dm.untouched());
    press(90);        // Z
    press(vk::kF1);
    EXPECT_EQ(dm.barFronts, 2);
}

TEST_F(DisplayModeTest, TheKeyLegendFollowsTheTimeMarker)
{
    const QStringList common{"L_Ctrl=Clear list", "R_Ctrl=Record On", "L_Shift=First line", "R_Shift=Run script"};
    dm.timeMarkerOn = false;
    dm.barVisible = false;
    dm.barRect.setHeight(0);
    mode.ShowScriptKeyLegend();
    const QStringList markerOn = common + QStringList{"T_key=Time marker on", "-+Return=Mark (-,+,*)",
                                                      "S_key=Exit monitor", "", "", "", ""};
    EXPECT_EQ(dm.sections, markerOn);
    EXPECT_EQ(texts.monitorStatus, QChar('A'));
    EXPECT_EQ(dm.barRect.height(), 35);
    EXPECT_TRUE(dm.barVisible);
    EXPECT_EQ(dm.barLayouts, 1);

    dm.timeMarkerOn = true;
    mode.ShowScriptKeyLegend();
    const QStringList markerOff = common + QStringList{"T_key=Time marker off", "Tab/\".\"=Set TimeLine",
                                                       "-+Return=Mark (-,+,*)", "S_key=Exit monitor", "", "", ""};
    EXPECT_EQ(dm.sections, markerOff);

    // "Script" off, or the script tool running: only the status.
    for (const bool scriptOn : {false, true}) {
        dm.forget();
        texts.forget();
        dm.barVisible = false;
        dm.barRect.setHeight(0);
        dm.sections.fill(QString());
        settings.setup.script = scriptOn;
        dm.activeFunctionName = scriptOn ? QStringLiteral("Monitor/Create scripts") : QString();
        mode.ShowScriptKeyLegend();
        EXPECT_EQ(texts.monitorStatus, QChar('A'));
        EXPECT_FALSE(dm.barVisible);
        EXPECT_EQ(dm.barRect.height(), 0);
        EXPECT_EQ(dm.barLayouts, 0);
        EXPECT_EQ(dm.sections.join(QString()), QString());
    }
}

TEST(ScriptKeyLegend, TheTimeMarkersKeysFollowItsState)
{
    const QStringList off = perform::scriptKeyLegend(false);
    ASSERT_EQ(off.size(), 7);
    EXPECT_EQ(off.at(4), "T_key=Time marker on");
    EXPECT_EQ(off.last(), "S_key=Exit monitor");
    const QStringList on = perform::scriptKeyLegend(true);
    ASSERT_EQ(on.size(), 8);
    EXPECT_EQ(on.mid(4, 2), (QStringList{"T_key=Time marker off", "Tab/\".\"=Set TimeLine"}));
    EXPECT_EQ(on.first(4), off.first(4));
}

TEST_F(DisplayModeTest, RestoringTheBarLoadsTheBanksCaptionsAfterAMidiStart)
{
    dm.sections.fill(QStringLiteral("x"));
    performanceState.SongScriptName = QStringLiteral("Alpha.yms");
    dm.bankFilePath = QStringLiteral("/banks/Pop/Alpha.S917.RGT");
    dm.midiStarted = true;
    mode.RestoreShortcutBarLegend();
    EXPECT_EQ(dm.sections.join(QString()), QString());
    EXPECT_EQ(dm.registrationSequencesShown, QStringList{"/banks/Pop/Alpha.S917.RGT"});
    EXPECT_EQ(texts.monitorStatus, QChar('A'));
    EXPECT_EQ(texts.captionsBankFile, "Alpha.RGT");
    EXPECT_EQ(texts.monitorFunctionsShown, 0);

    dm.forget();
    texts.forget();
    dm.midiStarted = false;
    performanceState.SongScriptName = QStringLiteral("NoDot");
    mode.RestoreShortcutBarLegend();
    EXPECT_EQ(texts.monitorFunctionsShown, 1);
    EXPECT_TRUE(texts.captionsBankFile.isEmpty());
}

// A legend that leaves the bar hidden: in display mode the key legend takes
// its place, outside it the bar stays away.
TEST_F(DisplayModeTest, RestoringTheBarInDisplayModeNeverLeavesItHidden)
{
    performanceState.SongScriptName = QStringLiteral("Alpha.yms");
    dm.midiStarted = true;
    texts.captionsLeaveBarHidden = true;
    for (const bool displayMode : {true, false}) {
        SCOPED_TRACE(displayMode ? "in display mode" : "outside display mode");
        texts.forget();
        dm.barVisible = true;
        state.DisplayModeActive = displayMode;
        mode.RestoreShortcutBarLegend();
        EXPECT_EQ(texts.captionsBankFile, "Alpha.RGT");
        EXPECT_EQ(texts.monitorFunctionsShown, displayMode ? 1 : 0);
    }
}

} // namespace
} // namespace brenkolt::test
