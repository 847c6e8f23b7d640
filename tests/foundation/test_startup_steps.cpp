// Program folders, the default bank and the grid widths of the main window's
// creation.

#include "foundation/startup_steps.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"

#include <QDir>

#include <gtest/gtest.h>

namespace brenkolt::app {
namespace {

TEST(StartupStepsTest, CreatesTheProgramFoldersAndKeepsExistingOnes)
{
    test::TempHome home;
    // Written before the folders are made, so the read at the end shows that a folder already
    // there keeps its contents.
    home.write(QStringLiteral("YMS/Bank/keep.yms"), "x");
    foundation::createProgramFolders(home.path());
    for (const char* folder : {"WorkSt", "WorkSt/Tag", "YMS", "YMS/Bank", "YMS/Scripts", "NPS", "NPS/Bank", "NPS/Scripts"})
        EXPECT_TRUE(QDir(home.file(QLatin1String(folder))).exists()) << folder;
    EXPECT_EQ(home.read(QStringLiteral("YMS/Bank/keep.yms")), QByteArray("x"));
}

TEST(StartupStepsTest, InfoFolderNeedsWorkSt)
{
    test::TempHome home;
    // With no WorkSt the call must leave the disk alone: it may not create the parent on the way
    // to Info.
    foundation::createInfoFolder(home.path());
    EXPECT_FALSE(QDir(home.file(QStringLiteral("WorkSt"))).exists());
    QDir(home.path()).mkdir(QStringLiteral("WorkSt"));
    foundation::createInfoFolder(home.path());
    EXPECT_TRUE(QDir(home.file(QStringLiteral("WorkSt/Info"))).exists());
}

TEST(StartupStepsTest, DefaultBankIsFoundInAnyCase)
{
    test::TempHome home;
    // An empty name stands for no default bank, both here, with nothing written yet, and below,
    // where the folder holds only another .rgt file.
    EXPECT_TRUE(foundation::findDefaultBankFileName(home.path()).isEmpty());
    home.write(QStringLiteral("WorkSt/DefaultBank/Other.rgt"), "x");
    EXPECT_TRUE(foundation::findDefaultBankFileName(home.path()).isEmpty());
    home.write(QStringLiteral("WorkSt/DefaultBank/Default.S917.rgt"), "x");
    // The name comes back in the case it has on disk and without its folder.
    EXPECT_EQ(foundation::findDefaultBankFileName(home.path()), QStringLiteral("Default.S917.rgt"));
}

TEST(StartupStepsTest, GridWidthsAreWholeUnitsOfAHundredth)
{
    // The unit is cut to a whole number before it is multiplied: 1099 / 100 gives 10, so the bank
    // column gets 28 * 10 = 280, not 28 % of 1099, which is 307.
    const foundation::GridWidths w = foundation::computeGridWidths(1099);
    EXPECT_EQ(w.GridWidthUnit, 10);
    EXPECT_EQ(w.GridWidthBank, 280);
    EXPECT_EQ(w.GridWidthSubDir, 130);
    EXPECT_EQ(w.GridWidthSnr, 50);
    // Below 100 the unit is 0, and the bank width with it.
    EXPECT_EQ(foundation::computeGridWidths(99).GridWidthBank, 0);
}

} // namespace
} // namespace brenkolt::app
