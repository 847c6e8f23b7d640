// Every program-relative path is appended to the program folder directly.

#include "foundation/program_dir.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

TEST(ProgramDirTest, HomeOverrideEndsInSeparator)
{
    brenkolt::test::TempHome home;
    EXPECT_EQ(brenkolt::foundation::GetProgramDir(), home.path());
    EXPECT_TRUE(brenkolt::foundation::GetProgramDir().endsWith(QLatin1Char('/')));
}
