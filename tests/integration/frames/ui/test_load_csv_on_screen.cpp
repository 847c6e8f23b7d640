// "Load csv file" under a real window manager (openbox on the private
// display): its file picker closes, the window manager hands the focus to a
// window of its choosing, and the musician must still find "Load csv file"
// in front of the Music Finder, with the focus, for the choices that follow.

#include "musicfinder/ui/tform6.h"
#include "musicfinder/ui/tform7.h"
#include "tests/app/ui/program_wiring_fixture.h"
#include "tests/integration/frames/on_screen.h"
#include "tests/support/control_of.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QPushButton>

#include <gtest/gtest.h>


namespace brenkolt::test {
namespace {

class LoadCsvOnTheScreen : public ProgramWiring {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "the private display fixture did not run";
        startForMusicFinder();
        main().Button10Click();
        windows->Form6->FormActivate();
    }
};

TEST_F(LoadCsvOnTheScreen, ItIsInFrontWithTheFocusWhenItsPickerCloses)
{
    X11Clients x(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(x.isOpen());
    musicfinder::ui::TForm6& finder = *windows->Form6;
    musicfinder::ui::TForm7& loadCsv = *windows->Form7;
    finder.show();
    ASSERT_TRUE(settle([&] { return stackIndex(x.stacking(), finder.windowTitle()) >= 0; }, 5000));

    // The picker: a window of its own that takes the focus and closes again.
    dialogs.whenClosed = [&] {
        QDialog picker;
        picker.setWindowTitle(QStringLiteral("Open"));
        picker.resize(500, 350);
        picker.show();
        picker.activateWindow();
        settle([&] { return activeTitle(x) == QLatin1String("Open"); }, 3000);
        picker.hide();
        settle([] { return false; }, 300);
    };
    home.write(QStringLiteral("MfD/Grüße & Lieder.csv"), "Title;Style;Tempo;Workstation\r\nmy song;8BeatBallad;100;Tyros1\r\n");
    dialogs.answers.push_back(home.file(QStringLiteral("MfD/Grüße & Lieder.csv")));
    controlOf<QPushButton>(finder, "Button5")->click(); // "Add import"
    ASSERT_TRUE(loadCsv.isVisible());
    const bool settled = settle([&] {
        const QList<ClientWindow> stack = x.stacking();
        return activeTitle(x) == loadCsv.windowTitle()
            && stackIndex(stack, loadCsv.windowTitle()) > stackIndex(stack, finder.windowTitle());
    }, 3000);
    EXPECT_TRUE(settled) << "active: " << qPrintable(activeTitle(x));
    loadCsv.hide();
}

} // namespace
} // namespace brenkolt::test
