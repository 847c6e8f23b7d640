// The Music Finder under a real window manager (openbox on the private
// display) while "Load csv file" stands open over it: the musician clicks the
// Music Finder's own window, the window manager activates it, and its
// buttons must stay off until "Load csv file" is closed.

#include "musicfinder/ui/tform6.h"
#include "musicfinder/ui/tform7.h"
#include "tests/app/ui/program_wiring_fixture.h"
#include "tests/integration/frames/on_screen.h"
#include "tests/support/control_of.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>

#include <gtest/gtest.h>

namespace brenkolt::test {
namespace {

class MusicFinderOnTheScreen : public ProgramWiring {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "the private display fixture did not run";
        startForMusicFinder();
        main().Button10Click();
    }
};

TEST_F(MusicFinderOnTheScreen, ItsButtonsStayOffWhileLoadCsvIsOpen)
{
    X11Clients x(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(x.isOpen());
    musicfinder::ui::TForm6& finder = *windows->Form6;
    musicfinder::ui::TForm7& loadCsv = *windows->Form7;
    ASSERT_TRUE(shownInTheStack(x, finder));
    auto* addImport = controlOf<QPushButton>(finder, "Button5");
    ASSERT_TRUE(addImport->isEnabled());
    // "Load csv file" opens with its picker; the musician picks a list.
    home.write(QStringLiteral("MfD/Grüße & Lieder.csv"), "Title;Style;Tempo;Workstation\r\nmy song;8BeatBallad;100;Tyros1\r\n");
    dialogs.answers.push_back(home.file(QStringLiteral("MfD/Grüße & Lieder.csv")));
    addImport->click(); // "Add import"
    ASSERT_TRUE(settle([&] { return loadCsv.isVisible() && stackIndex(x.stacking(), loadCsv.windowTitle()) >= 0; }));
    // It is laid over the Music Finder with the focus before the musician
    // turns back to the Music Finder.
    ASSERT_TRUE(settle([&] { return activeTitle(x) == loadCsv.windowTitle(); })) << "active: " << qPrintable(activeTitle(x));

    // The Music Finder activated as a click on its window does.
    x.activate(finder.winId());
    ASSERT_TRUE(settle([&] { return x.activeWindow() == finder.winId() && finder.isActiveWindow(); }))
        << "active: " << qPrintable(activeTitle(x));
    QApplication::processEvents();
    for (const char* name : {"Button2", "Button3", "Button4", "Button5", "Button6", "Button7", "BitBtn3"})
        EXPECT_FALSE(controlOf<QWidget>(finder, name)->isEnabled()) << name << " came back on";
    EXPECT_TRUE(loadCsv.isVisible());
    loadCsv.hide();
}

} // namespace
} // namespace brenkolt::test
