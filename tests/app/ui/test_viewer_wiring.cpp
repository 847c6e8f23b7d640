// The main window's "Display" button ends the document viewers the program
// started, through the viewer routines the program wires to it.

#include "app/ui/window_wiring.h"

#include "app/ui/main_viewer_host.h"
#include "app/ui/performance_parts.h"
#include "app/ui/tform2.h"
#include "perform/call_pages_picture.h"
#include "perform/external_viewers.h"
#include "perform/fake_desktop_windows.h"
#include "perform/main_timers.h"
#include "playlist/ui/tform4.h"
#include "script/ui/shortcut_bar_views.h"
#include "tests/app/ui/test_main_window_fixture.h"
#include "tests/support/qt_print.h"

#include <QFileInfo>
#include <QPushButton>

#include <gtest/gtest.h>

namespace brenkolt::app::ui {
namespace {

// Builds the program's window wiring over a fixture with a simulated desktop and clock, then acts
// as the user or the timer would and looks at what the viewers did. The first test clicks the
// button that ends the viewers, the second advances the clock by housekeeping ticks, and the third
// looks at what starting leaves on disk. The fixture is started before the wiring is built,
// because the wiring takes the fixture's windows. Viewer titles and started flags are set by hand,
// since no test opens a document through the program.
TEST(ViewerWiring, DisplayButtonEndsBothViewersAndKeepsThePlaylistOnTop)
{
    test::MainWindowFixture fixture;
    foundation::Settings& settings = fixture.context.settings;
    settings.ShowPdfFile = QLatin1Char('1');
    settings.ShowWordFile = QLatin1Char('1');
    settings.setup.pdfViewer = QStringLiteral("/usr/bin/pdfshow");
    settings.setup.docViewer = QStringLiteral("/usr/bin/docshow");
    fixture.start();
    // Declared before the wiring, which gets its address, so it is still there when the wiring is
    // destroyed.
    perform::FakeDesktopWindows desktopWindows;
    WindowWiring wiring(fixture.context, *fixture.windows, fixture.settingsFile, nullptr, nullptr, &desktopWindows);

    const qint64 pdf = fixture.desktop.startProcess(settings.setup.pdfViewer, {QStringLiteral("/songs/a.pdf")});
    const qint64 doc = fixture.desktop.startProcess(settings.setup.docViewer, {QStringLiteral("/songs/a.txt")});
    // The same viewer program, but not started by the program. It must survive the click, so a
    // match on the program's path alone is not enough to end a process.
    const qint64 foreign = fixture.desktop.addForeignProcess(settings.setup.pdfViewer);
    foundation::PerformanceFlags& flags = wiring.performanceLink().flags();
    // The processes were started directly on the simulated desktop, so the flags and titles that
    // go with them are filled in here.
    flags.PdfViewerStarted = true;
    flags.WordViewerStarted = true;
    flags.BeatDisplayShown = true;
    perform::ViewerState& state = wiring.viewers().state();
    state.PdfTitle = QStringLiteral("A.PDF - PDFSHOW");
    state.DocumentTitle = QStringLiteral("A.TXT - DOCSHOW");
    TForm2& main = fixture.main();
    // Shown explicitly, so that finding it hidden afterwards is the work of the click.
    main.findChild<QPushButton*>(QStringLiteral("BitBtn4"))->show();

    main.findChild<QPushButton*>(QStringLiteral("BitBtn4"))->click();

    EXPECT_FALSE(fixture.desktop.isRunning(pdf));
    EXPECT_FALSE(fixture.desktop.isRunning(doc));
    EXPECT_TRUE(fixture.desktop.isRunning(foreign));
    EXPECT_FALSE(flags.PdfViewerStarted);
    EXPECT_FALSE(flags.WordViewerStarted);
    // An asterisk is the title left once a viewer has been ended.
    EXPECT_EQ(state.PdfTitle, QStringLiteral("*"));
    EXPECT_EQ(state.DocumentTitle, QStringLiteral("*"));
    // isHidden() tells the button's own state, whether or not the main window is on the screen.
    EXPECT_TRUE(main.findChild<QPushButton*>(QStringLiteral("BitBtn4"))->isHidden());
    ASSERT_NE(fixture.windows->Form4, nullptr);
    EXPECT_TRUE(fixture.windows->Form4->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

// Each housekeeping tick brings the song's viewer forward, under the title
// the search gives in capitals too, but not while the shortcut bar is in its
// edit mode: the user is placing the pointer over the bar.
TEST(ViewerWiring, TheHousekeepingTickBringsTheViewerForwardButNotInTheBarsEditMode)
{
    test::MainWindowFixture fixture;
    fixture.start();
    perform::FakeDesktopWindows desktopWindows;
    const auto viewer = desktopWindows.addWindow(QStringLiteral("Song.pdf - Viewer"));
    const auto mail = desktopWindows.addWindow(QStringLiteral("Mail"));
    WindowWiring wiring(fixture.context, *fixture.windows, fixture.settingsFile, nullptr, nullptr, &desktopWindows);
    PerformanceParts* parts = wiring.performance();
    ASSERT_NE(parts, nullptr);
    // Moves the simulated clock on by one housekeeping interval, so no real time passes.
    const auto tick = [&] { fixture.clock.advance(perform::kHousekeepingMs); };

    // The window's own title and its capitals must both find the same window.
    for (const QString& title : {QStringLiteral("Song.pdf - Viewer"), QStringLiteral("SONG.PDF - VIEWER")}) {
        wiring.viewers().state().ViewerWindowTitle = title;
        // Mail goes to the front in each pass; otherwise the viewer left there by the first pass
        // would satisfy the second.
        desktopWindows.activateWindow(mail);
        tick();
        EXPECT_EQ(desktopWindows.foregroundWindow(), viewer) << qPrintable(title);
    }

    parts->shortcutBarViews->openEditMode();
    ASSERT_TRUE(parts->shortcutBarViews->editModeOpen());
    desktopWindows.activateWindow(mail);
    tick();
    // The same tick that raised the viewer twice above must now leave Mail in front.
    EXPECT_EQ(desktopWindows.foregroundWindow(), mail);

    parts->shortcutBarViews->closeEditMode();
    // Mail is still in front and the title still the one in capitals from the loop, so closing the
    // edit mode is the one thing that changed.
    tick();
    EXPECT_EQ(desktopWindows.foregroundWindow(), viewer);
}

TEST(ViewerWiring, StartingPutsTheCallPagesPictureIntoTheProgramFolder)
{
    test::MainWindowFixture fixture;
    fixture.start();
    WindowWiring wiring(fixture.context, *fixture.windows, fixture.settingsFile, nullptr);
    // Nothing is clicked and no tick is run, so the picture must already be there after the start
    // and the wiring.
    EXPECT_TRUE(QFileInfo::exists(perform::callPagesPicturePath(fixture.context.programDir)));
}

} // namespace
} // namespace brenkolt::app::ui
