// The main window's "Display" button ends the document viewers the program
// started, through the viewer routines the program wires to it.

#include "app/ui/window_wiring.h"

#include "app/ui/main_viewer_host.h"
#include "app/ui/tform2.h"
#include "perform/call_pages_picture.h"
#include "perform/external_viewers.h"
#include "perform/fake_desktop_windows.h"
#include "playlist/ui/tform4.h"
#include "tests/app/ui/test_main_window_fixture.h"
#include "tests/support/qt_print.h"

#include <QFileInfo>
#include <QPushButton>

#include <gtest/gtest.h>

namespace brenkolt::app::ui {
namespace {

TEST(ViewerWiring, DisplayButtonEndsBothViewersAndKeepsThePlaylistOnTop)
{
    test::MainWindowFixture fixture;
    foundation::Settings& settings = fixture.context.settings;
    settings.ShowPdfFile = QLatin1Char('1');
    settings.ShowWordFile = QLatin1Char('1');
    settings.setup.pdfViewer = QStringLiteral("/usr/bin/pdfshow");
    settings.setup.docViewer = QStringLiteral("/usr/bin/docshow");
    fixture.start();
    perform::FakeDesktopWindows desktopWindows;
    WindowWiring wiring(fixture.context, *fixture.windows, fixture.settingsFile, nullptr, nullptr, &desktopWindows);

    const qint64 pdf = fixture.desktop.startProcess(settings.setup.pdfViewer, {QStringLiteral("/songs/a.pdf")});
    const qint64 doc = fixture.desktop.startProcess(settings.setup.docViewer, {QStringLiteral("/songs/a.txt")});
    const qint64 foreign = fixture.desktop.addForeignProcess(settings.setup.pdfViewer);
    foundation::PerformanceFlags& flags = wiring.performanceLink().flags();
    flags.PdfViewerStarted = true;
    flags.WordViewerStarted = true;
    flags.BeatDisplayShown = true;
    perform::ViewerState& state = wiring.viewers().state();
    state.PdfTitle = QStringLiteral("A.PDF - PDFSHOW");
    state.DocumentTitle = QStringLiteral("A.TXT - DOCSHOW");
    TForm2& main = fixture.main();
    main.findChild<QPushButton*>(QStringLiteral("BitBtn4"))->show();

    main.findChild<QPushButton*>(QStringLiteral("BitBtn4"))->click();

    EXPECT_FALSE(fixture.desktop.isRunning(pdf));
    EXPECT_FALSE(fixture.desktop.isRunning(doc));
    EXPECT_TRUE(fixture.desktop.isRunning(foreign));
    EXPECT_FALSE(flags.PdfViewerStarted);
    EXPECT_FALSE(flags.WordViewerStarted);
    EXPECT_EQ(state.PdfTitle, QStringLiteral("*"));
    EXPECT_EQ(state.DocumentTitle, QStringLiteral("*"));
    EXPECT_TRUE(main.findChild<QPushButton*>(QStringLiteral("BitBtn4"))->isHidden());
    ASSERT_NE(fixture.windows->Form4, nullptr);
    EXPECT_TRUE(fixture.windows->Form4->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST(ViewerWiring, StartingPutsTheCallPagesPictureIntoTheProgramFolder)
{
    test::MainWindowFixture fixture;
    fixture.start();
    WindowWiring wiring(fixture.context, *fixture.windows, fixture.settingsFile, nullptr);
    EXPECT_TRUE(QFileInfo::exists(perform::callPagesPicturePath(fixture.context.programDir)));
}

} // namespace
} // namespace brenkolt::app::ui
