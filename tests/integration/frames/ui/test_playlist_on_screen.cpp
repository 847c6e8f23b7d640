// The Playlist window after display mode under a real window manager
// (openbox on the private display): leaving display mode brings the main
// window back, and the list's "Next" and "Exit" must still lie on top, where
// the musician clicks next; a main window over them swallows every click.

#include "app/session.h"
#include "app/ui/performance_parts.h"
#include "app/ui/window_set.h"
#include "app/ui/window_wiring.h"
#include "midi/loopback_backend.h"
#include "midi/midi_port_selection.h"
#include "midi/midi_ports.h"
#include "perform/display_mode.h"
#include "perform/external_viewers.h"
#include "perform/fake_desktop_windows.h"
#include "playlist/ui/tform4.h"
#include "tests/app/ui/live_playlist.h"
#include "tests/app/ui/test_main_window_fixture.h"
#include "tests/integration/frames/on_screen.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

namespace brenkolt::test {
namespace {

namespace vk = platform::vk;
namespace mouse_msg = platform::mouse_msg;

// Esc and the middle mouse button: the way out through the viewer's page
// turner and the one that ends display mode at once.
class PlaylistOnTheScreen : public ::testing::TestWithParam<bool> {};

TEST_P(PlaylistOnTheScreen, LeavingDisplayModeLeavesNextAndExitOverTheMainWindow)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "the private display fixture did not run";
    X11Clients x(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(x.isOpen());
    MainWindowFixture f;
    const QScreen* screen = QGuiApplication::primaryScreen();
    f.desktop.setScreens({{screen->geometry(), screen->availableGeometry()}});
    foundation::SetupValues& setup = f.context.settings.setup;
    setup.dbFolder = f.home.file(QStringLiteral("Db"));
    setup.bankFolder = f.home.file(QStringLiteral("Bank"));
    setup.playlistFolder = f.home.file(QStringLiteral("Playlist"));
    f.context.settings.WorkstationBankDir = QStringLiteral("I:\\Bank");
    for (const QString& folder : {setup.dbFolder, setup.bankFolder, setup.playlistFolder})
        QDir().mkpath(folder);
    writeLivePlaylist(setup);
    f.start();
    midi::MidiLoopbackBackend backend;
    midi::MidiPorts ports{backend};
    midi::MidiPortSelection selection{ports};
    perform::FakeDesktopWindows desktopWindows;
    const auto viewer = desktopWindows.addWindow(QStringLiteral("SONG.PDF - VIEWER"));
    app::ui::WindowWiring wiring(f.context, *f.windows, f.settingsFile, &selection, &ports, &desktopWindows);
    app::ui::PerformanceParts& parts = *wiring.performance();

    app::ui::TForm2& main = f.main();
    main.show();
    ASSERT_TRUE(settle([&] { return stackIndex(x.stacking(), main.windowTitle()) >= 0; }));
    openLiveFromTheChooser(main);
    playlist::ui::TForm4& list = *f.windows->Form4;
    ASSERT_TRUE(list.isVisible());
    ASSERT_TRUE(list.holdsList());
    ASSERT_TRUE(settle([&] { return stackIndex(x.stacking(), list.windowTitle()) >= 0; }));

    // An entry performed from the list: display mode over its score, the
    // main window hidden.
    parts.display.PlaylistWasVisible = true;
    parts.performance.SongFromMainGrid = false;
    wiring.viewers().state().ViewerWindowHandle = viewer;
    parts.display.ShowMainWindowOnExit = true;
    main.hide();
    parts.displayMode->StartDisplayHooks();
    ASSERT_TRUE(parts.display.DisplayModeActive);
    settle([] { return false; }, 500);

    if (GetParam())
        desktopWindows.pressKey({vk::kEscape, false, false});
    else
        desktopWindows.mouseEvent({mouse_msg::kMButtonDown, 0, 0});
    ASSERT_TRUE(settle([&] { return !parts.display.DisplayModeActive && main.isVisible(); }));
    const bool listOnTop = settle([&] {
        const QList<ClientWindow> stack = x.stacking();
        const qsizetype mainAt = stackIndex(stack, main.windowTitle());
        return mainAt >= 0 && stackIndex(stack, list.windowTitle()) > mainAt;
    }, 3000);
    QString stack;
    for (const ClientWindow& w : x.stacking())
        if (w.viewable)
            stack += w.title + QLatin1String(" | ");
    EXPECT_TRUE(listOnTop) << "the main window lies over the list: " << qPrintable(stack);
    list.hide();
}

INSTANTIATE_TEST_SUITE_P(Exits, PlaylistOnTheScreen, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Escape" : "MiddleButton";
                         });

} // namespace
} // namespace brenkolt::test
