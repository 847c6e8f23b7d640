// Every program-relative path is appended to the program folder directly.

#include "app/program_dir.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

TEST(ProgramDirTest, HomeOverrideEndsInSeparator)
{
    brenkolt::test::TempHome home;
    EXPECT_EQ(brenkolt::app::GetProgramDir(), home.path());
    EXPECT_TRUE(brenkolt::app::GetProgramDir().endsWith(QLatin1Char('/')));
}
