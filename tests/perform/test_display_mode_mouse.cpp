// The display-mode mouse table, row by row, through the fake desktop's mouse hook.

#include "tests/perform/display_mode_fixture.h"

namespace brenkolt::test {
namespace {

namespace mouse_msg = platform::mouse_msg;

struct ButtonCase {
    int message;
    bool callPages;
    bool scriptOnly;
    bool prev;
    bool next;
};

TEST_F(DisplayModeTest, LeftAndRightButtonsRequestPagesUnlessCallPagesOrScriptOnly)
{
    const ButtonCase cases[] = {
        {mouse_msg::kLButtonDown, false, false, true, false},
        {mouse_msg::kLButtonDown, true, false, false, false},
        {mouse_msg::kLButtonDown, false, true, false, false},
        {mouse_msg::kRButtonDown, false, false, false, true},
        {mouse_msg::kRButtonDown, true, false, false, false},
        {mouse_msg::kRButtonDown, false, true, false, false},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.message * 100 + c.callPages * 10 + c.scriptOnly);
        enter();
        viewers.ClearDisplayRequests();
        viewers.state().PrevPageButtonDown = false;
        viewers.state().NextPageButtonDown = false;
        state.MusicFinderSavedLeft = 120;
        dm.callPagesOn = c.callPages;
        state.ScriptOnlyDisplayMode = c.scriptOnly;
        mouse(c.message);
        QList<perform::PageRequest> asked;
        if (c.prev || c.next)
            asked.append({c.next, false, 0});
        EXPECT_EQ(viewers.state().pageRequests.waiting(), asked);
        EXPECT_EQ(viewers.state().PrevPageButtonDown, c.prev);
        EXPECT_EQ(viewers.state().NextPageButtonDown, c.next);
        EXPECT_EQ(dm.viewerRequestRuns, c.prev || c.next ? 1 : 0);
        // The right button forgets the Music Finder's saved bounds.
        EXPECT_EQ(state.MusicFinderSavedLeft, c.next ? 0 : 120);
        mode.RemoveDisplayHooks();
    }
}

TEST_F(DisplayModeTest, ButtonReleasesClearTheHeldFlagsAlways)
{
    enter();
    state.ScriptOnlyDisplayMode = true;
    viewers.state().PrevPageButtonDown = true;
    viewers.state().NextPageButtonDown = true;
    mouse(mouse_msg::kLButtonUp);
    EXPECT_FALSE(viewers.state().PrevPageButtonDown);
    EXPECT_TRUE(viewers.state().NextPageButtonDown);
    mouse(mouse_msg::kRButtonUp);
    EXPECT_FALSE(viewers.state().NextPageButtonDown);
    EXPECT_TRUE(dm.untouched());
}

TEST_F(DisplayModeTest, BothButtonsHeldRewindToTheFirstPage)
{
    openViewer();
    viewers.state().ViewerPageNumber = 3;
    enter();
    mouse(mouse_msg::kLButtonDown); // one page back: 2
    EXPECT_EQ(keyPosts(Qt::Key_PageUp), 1);
    mouse(mouse_msg::kRButtonDown); // held together: back to the first page
    EXPECT_EQ(keyPosts(Qt::Key_PageUp), 3);
    EXPECT_EQ(keyPosts(Qt::Key_PageDown), 0);
    EXPECT_EQ(viewers.state().ViewerPageNumber, 0);
    EXPECT_FALSE(viewers.state().PrevPageButtonDown);
    EXPECT_FALSE(viewers.state().NextPageButtonDown);

    // One button alone after the rewind turns one page again.
    mouse(mouse_msg::kLButtonUp);
    mouse(mouse_msg::kRButtonUp);
    mouse(mouse_msg::kRButtonDown);
    EXPECT_EQ(keyPosts(Qt::Key_PageDown), 1);
}

TEST_F(DisplayModeTest, MiddleAndSideButtonsLeaveDisplayMode)
{
    enter();
    mouse(mouse_msg::kMButtonDown);
    mouse(mouse_msg::kMButtonUp);
    mouse(mouse_msg::kXButtonDown, 0, 1);
    mouse(mouse_msg::kXButtonUp, 0, 1);
    mouse(mouse_msg::kXButtonDown, 0, 2);
    EXPECT_EQ(exits.taken, (Ways{Way::ByMouse, Way::SideButtonNextTitle, Way::SideButtonNextTitle}));

    // The side buttons rest while the script window is shown; the middle one does not.
    exits.taken.clear();
    dm.scriptVisible = true;
    mouse(mouse_msg::kXButtonDown, 0, 1);
    mouse(mouse_msg::kMButtonDown);
    EXPECT_EQ(exits.taken, (Ways{Way::ByMouse}));
    EXPECT_TRUE(dm.untouched());
}

TEST_F(DisplayModeTest, ButtonsDoNothingOutsideDisplayMode)
{
    for (const int message : {mouse_msg::kLButtonDown, mouse_msg::kRButtonDown, mouse_msg::kMButtonDown,
                              mouse_msg::kMouseWheel, mouse_msg::kXButtonDown})
        mode.MouseHookProc(platform::HookMouseEvent{message, 120, 1});
    EXPECT_TRUE(exits.taken.isEmpty());
    EXPECT_TRUE(dm.untouched());
    EXPECT_TRUE(viewers.state().pageRequests.isEmpty());
}

TEST_F(DisplayModeTest, TheThirdWheelNotchSwitchesToTheMusicFinder)
{
    settings.setup.musicFinder = true; // "Mfd "
    performanceState.WordViewerRunning = true;
    // The switch starts the count again, as the way out does.
    exits.onCall = [this](Way way) {
        if (way == Way::MusicFinder)
            state.WheelNotchCount = 0;
    };
    enter();
    mouse(mouse_msg::kMouseWheel, 120);
    mouse(mouse_msg::kMouseWheel, -120); // the direction does not matter
    EXPECT_EQ(state.WheelNotchCount, 2);
    EXPECT_TRUE(exits.taken.isEmpty());
    EXPECT_TRUE(state.ShowMainWindowOnExit);
    mouse(mouse_msg::kMouseWheel, 120);
    EXPECT_EQ(exits.taken, (Ways{Way::MusicFinder}));
    EXPECT_EQ(state.WheelNotchCount, 0);

    // The call-pages window stands in for a running viewer.
    exits.taken.clear();
    performanceState.WordViewerRunning = false;
    dm.callPagesWindow = true;
    for (int i = 0; i < 3; ++i)
        mouse(mouse_msg::kMouseWheel, 120);
    EXPECT_EQ(exits.taken, (Ways{Way::MusicFinder}));
}

TEST_F(DisplayModeTest, TheWheelCountsOnlyUnderAllItsConditions)
{
    struct Case {
        const char* name;
        std::function<void()> setUp;
    };
    const Case cases[] = {
        {"script window shown", [this] { dm.scriptVisible = true; }},
        {"Mfd off", [this] { settings.setup.musicFinder = false; }},
        {"no viewer, no call pages", [this] { performanceState.WordViewerRunning = false; }},
        {"mouse mode", [this] { state.MouseModeOn = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.setup.musicFinder = true;
        performanceState.WordViewerRunning = true;
        state.WheelNotchCount = 0;
        state.ShowMainWindowOnExit = false;
        enter();
        state.MouseModeOn = false;
        c.setUp();
        for (int i = 0; i < 4; ++i)
            mouse(mouse_msg::kMouseWheel, 120);
        EXPECT_EQ(state.WheelNotchCount, 0);
        EXPECT_FALSE(state.ShowMainWindowOnExit);
        EXPECT_TRUE(exits.taken.isEmpty());
        mode.RemoveDisplayHooks();
    }
}

TEST_F(DisplayModeTest, OtherMouseMessagesDoNothing)
{
    enter();
    settings.setup.musicFinder = true;
    performanceState.WordViewerRunning = true;
    for (const int message : {mouse_msg::kMouseHWheel, 0x203, 0x206, 0x209, 0x20D, mouse_msg::kXButtonUp})
        mouse(message, 120, 1);
    EXPECT_TRUE(dm.untouched());
    EXPECT_TRUE(exits.taken.isEmpty());
    EXPECT_EQ(state.WheelNotchCount, 0);
}

} // namespace
} // namespace brenkolt::test
