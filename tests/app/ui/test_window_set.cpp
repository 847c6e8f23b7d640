// The 26 windows are created once, in their fixed order.

#include "test_main_window_fixture.h"
#include "tests/support/qt_print.h"

#include "app/ui/colour_apply.h"
#include "app/ui/tform1.h"
#include "app/ui/tform2.h"
#include "foundation/colour_scheme.h"

#include <gtest/gtest.h>

namespace brenkolt::test {
namespace {

TEST(WindowSetTest, CreatesTheWindowsInTheFixedOrder)
{
    MainWindowFixture f;
    QStringList order;
    QWidget* mainWindow = nullptr;
    bool mainVisibleWhenNextCreated = false;
    f.start([&](QWidget* window) {
        if (order.size() == 5)
            mainVisibleWhenNextCreated = mainWindow && mainWindow->isVisible();
        if (window->objectName() == QLatin1String("Form2"))
            mainWindow = window;
        order << window->objectName();
    });

    QStringList expected;
    for (int n : {1, 17, 4, 26, 2, 3, 5, 6, 7, 8, 9, 13, 10, 11, 12, 14, 15, 16, 18, 19, 20, 21, 22, 23, 24, 25})
        expected << QStringLiteral("Form%1").arg(n);
    EXPECT_EQ(order, expected);
    // The main window shows itself during its own creation; Setup stays hidden.
    EXPECT_TRUE(mainVisibleWhenNextCreated);
    EXPECT_FALSE(f.windows->Form1->isVisible());
}

// Each window that takes its colours as it is made shows those the settings
// hold once the main window has read them, also the windows made before it.
TEST(WindowSetTest, TheToolWindowsShowTheColoursOfTheReadSettingsFromTheStart)
{
    MainWindowFixture f;
    using S = foundation::ColourScheme;
    struct Case {
        int window;
        quint32 S::*colour;
    };
    const Case cases[] = {
        {4, &S::ColorPlayListBackg},   {18, &S::ColorPlayListBackg},  {5, &S::ColorAudioLinkBackg},
        {7, &S::ColorMusicFinder},     {8, &S::ColorMusicFinder},     {9, &S::ColorImportFnrMidi},
        {10, &S::ColorManPathEntries}, {11, &S::ColorManEntries},     {15, &S::ColorManPlaylist},
        {19, &S::ColorMemoryContent},  {22, &S::ColorInfoEditBackgr}, {25, &S::ColorCreateDirAssignFile},
    };
    // The main window reads the settings as it is made: the colours change then.
    f.start([&](QWidget* window) {
        if (window->objectName() != QLatin1String("Form2"))
            return;
        quint32 value = 0x102030;
        for (const Case& c : cases)
            f.context.settings.colours.*c.colour = value += 0x010101;
    });
    const app::ui::ColourWindows windows = f.windows->colourWindows();
    for (const Case& c : cases) {
        QWidget* window = windows.at(c.window);
        ASSERT_NE(window, nullptr) << c.window;
        EXPECT_EQ(window->palette().color(QPalette::Window), app::ui::toQColor(f.context.settings.colours.*c.colour))
            << "Form" << c.window;
    }
    // The import guide takes the main window's colour.
    EXPECT_EQ(windows.at(26)->palette().color(QPalette::Window), f.main().palette().color(QPalette::Window));
    EXPECT_EQ(f.main().palette().color(QPalette::Window), app::ui::toQColor(f.context.settings.colours.ColorBrenkolt));
}

} // namespace
} // namespace brenkolt::test
