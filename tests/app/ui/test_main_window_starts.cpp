// The program's main window can be built without a display.

#include "app/ui/tform2.h"

#include <gtest/gtest.h>

TEST(MainWindowTest, BuildsOffscreen)
{
    brenkolt::app::ui::TForm2 window;
    EXPECT_EQ(window.objectName(), QStringLiteral("Form2"));
}
