// The Playlist window after display mode under a real window manager
// (openbox on the private display): leaving display mode brings back the
// main window and the list that display mode hid, and the list's "Next" and
// "Exit" must lie on top with the focus, where the musician clicks next; a
// main window over them swallows every click. Each case is the run's first
// way out or a later one (the first Esc of a run once left the main window
// over the list), each a fresh process, as the windows' first showing in a
// run is placed and stacked apart from later ones.

#include "app/session.h"
#include "perform/display_mode.h"
#include "perform/external_viewers.h"
#include "perform/performance_state.h"
#include "playlist/ui/tform4.h"
#include "tests/app/ui/live_playlist.h"
#include "tests/integration/frames/ui/program_on_screen.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace brenkolt::test {
namespace {

namespace vk = platform::vk;
namespace mouse_msg = platform::mouse_msg;

struct WayOut {
    const char* name;
    // Esc, through the viewer's page turner; else the middle mouse button,
    // which ends display mode at once.
    bool escape;
    // The run's first way out: no earlier one has set the main window to be
    // shown on the way out.
    bool firstInRun;
};

class PlaylistOnTheScreen : public ProgramOnScreen<::testing::TestWithParam<WayOut>> {};

TEST_P(PlaylistOnTheScreen, LeavingDisplayModeLaysNextAndExitOverTheMainWindow)
{
    foundation::SetupValues& setup = prepare({.playlistFolder = true});
    f.context.settings.WorkstationBankDir = QStringLiteral("I:\\Bank");
    writeLivePlaylist(setup);
    f.start();
    LoopbackWiring wired(f, {QStringLiteral("SONG.PDF - VIEWER")});
    perform::FakeDesktopWindows& desktopWindows = wired.desktopWindows;
    const auto viewer = wired.others.front();
    app::ui::WindowWiring& wiring = wired.wiring;
    app::ui::PerformanceParts& parts = wired.parts();

    app::ui::TForm2& main = f.main();
    ASSERT_TRUE(shownInTheStack(x, main));
    openLiveFromTheChooser(main);
    playlist::ui::TForm4& list = *f.windows->Form4;
    ASSERT_TRUE(list.isVisible());
    ASSERT_TRUE(list.holdsList());
    ASSERT_TRUE(settle([&] { return stackIndex(x.stacking(), list.windowTitle()) >= 0; }));

    // An entry performed from the list: display mode over its score, the
    // main window and the list hidden, as on a single monitor.
    parts.display.PlaylistWasVisible = true;
    parts.performance.SongFromMainGrid = false;
    parts.performance.SongSourceForm = perform::SongSourceWindow::Playlist;
    wiring.viewers().state().ViewerWindowHandle = viewer;
    parts.display.ShowMainWindowOnExit = !GetParam().firstInRun;
    main.hide();
    list.hide();
    parts.displayMode->StartDisplayHooks();
    ASSERT_TRUE(parts.display.DisplayModeActive);
    ASSERT_TRUE(settle([&] { return stackIndex(x.stacking(), list.windowTitle()) < 0; }));

    if (GetParam().escape)
        desktopWindows.pressKey({vk::kEscape, false, false});
    else
        desktopWindows.mouseEvent({mouse_msg::kMButtonDown, 0, 0});
    ASSERT_TRUE(settle([&] { return !parts.display.DisplayModeActive && main.isVisible(); }));
    const auto listInFront = [&] {
        const QList<ClientWindow> stack = x.stacking();
        const qsizetype mainAt = stackIndex(stack, main.windowTitle());
        return mainAt >= 0 && stackIndex(stack, list.windowTitle()) > mainAt && activeTitle(x) == list.windowTitle();
    };
    const auto stackText = [&] {
        QString text;
        for (const ClientWindow& w : x.stacking())
            if (w.viewable)
                text += (w.title == activeTitle(x) ? QStringLiteral("*") : QString()) + w.title + QLatin1String(" | ");
        return text;
    };
    EXPECT_TRUE(settle(listInFront, 3000)) << "the list is not in front of the main window: " << qPrintable(stackText());
    // Once the focus is the list's, nothing lays the main window over it any more.
    settle([] { return false; }, 1000);
    EXPECT_TRUE(listInFront()) << "the main window came back over the list: " << qPrintable(stackText());
    list.hide();
}

INSTANTIATE_TEST_SUITE_P(Exits, PlaylistOnTheScreen,
                         ::testing::Values(WayOut{"FirstEscape", true, true}, WayOut{"LaterEscape", true, false},
                                           WayOut{"FirstMiddleButton", false, true},
                                           WayOut{"LaterMiddleButton", false, false}),
                         [](const ::testing::TestParamInfo<WayOut>& info) { return info.param.name; });

} // namespace
} // namespace brenkolt::test
