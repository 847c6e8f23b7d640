// The 26 windows are created once, in their fixed order.

#include "test_main_window_fixture.h"
#include "tests/support/qt_print.h"

#include "app/ui/tform1.h"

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

} // namespace
} // namespace brenkolt::test
