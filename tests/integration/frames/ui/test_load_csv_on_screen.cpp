// "Load csv file" under a real window manager (openbox on the private
// display): its file picker closes, the window manager hands the focus to a
// window of its choosing, and the musician must still find "Load csv file"
// in front of the Music Finder, with the focus, for the choices that follow.

#include "musicfinder/ui/tform6.h"
#include "perform/performance_state.h"
#include "musicfinder/ui/tform7.h"
#include "tests/app/ui/program_wiring_fixture.h"
#include "tests/integration/frames/on_screen.h"
#include "tests/support/control_of.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>


namespace brenkolt::test {
namespace {

// The Music Finder as its button opens it: a window like any other, or kept
// above while the document viewer runs.
class LoadCsvOnTheScreen : public ProgramWiring, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "the private display fixture did not run";
        startForMusicFinder();
        session->performance().WordViewerRunning = GetParam();
        main().Button10Click();
        windows->Form6->FormActivate();
    }
};

// It opens in the middle of the Music Finder's monitor, and, after its
// picker (a modal dialog over it, as the program's picker is) closes, lies in
// front of the Music Finder with the focus and stays there.
TEST_P(LoadCsvOnTheScreen, ItIsCentredAndInFrontWithTheFocusWhenItsPickerCloses)
{
    X11Clients x(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(x.isOpen());
    musicfinder::ui::TForm6& finder = *windows->Form6;
    musicfinder::ui::TForm7& loadCsv = *windows->Form7;
    ASSERT_TRUE(shownInTheStack(x, finder));

    // The picker: a modal window over "Load csv file" that takes the focus and closes again.
    dialogs.whenClosed = [&] {
        showModalAWhile(x, QStringLiteral("Open"), &loadCsv);
        settle([] { return false; }, 300);
    };
    home.write(QStringLiteral("MfD/Grüße & Lieder.csv"), "Title;Style;Tempo;Workstation\r\nmy song;8BeatBallad;100;Tyros1\r\n");
    dialogs.answers.push_back(home.file(QStringLiteral("MfD/Grüße & Lieder.csv")));
    controlOf<QPushButton>(finder, "Button5")->click(); // "Add import"
    ASSERT_TRUE(loadCsv.isVisible());
    const auto inFront = [&] {
        const QList<ClientWindow> stack = x.stacking();
        return activeTitle(x) == loadCsv.windowTitle()
            && stackIndex(stack, loadCsv.windowTitle()) > stackIndex(stack, finder.windowTitle());
    };
    EXPECT_TRUE(settle(inFront, 3000)) << "active: " << qPrintable(activeTitle(x));
    settle([] { return false; }, 1000);
    EXPECT_TRUE(inFront()) << "the Music Finder came back over it; active: " << qPrintable(activeTitle(x));
    // In the middle of the work area, give or take the frame the window
    // manager added after it was placed.
    const QPoint middle = finder.screen()->availableGeometry().center();
    const QPoint centre = loadCsv.frameGeometry().center();
    EXPECT_LE((centre - middle).manhattanLength(), 60)
        << "at " << centre.x() << "," << centre.y() << ", the middle is " << middle.x() << "," << middle.y();
    loadCsv.hide();
}

INSTANTIATE_TEST_SUITE_P(MusicFinder, LoadCsvOnTheScreen, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "KeptAboveBesideTheDocumentViewer" : "AsOpened";
                         });

} // namespace
} // namespace brenkolt::test
