// The configuration lists built at start.

#include "app/config_lists.h"
#include "foundation/last_config.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

namespace brenkolt::app {
namespace {

// The names are written out of order and with one or two digits, so padding and sorting both have
// to work: 12, 1, 03 becomes 01, 03, 12. Other.ini and the file inside Sub must not appear.
TEST(ConfigListsTest, PadsSortsAndSelectsTheLastConfiguration)
{
    test::TempHome home;
    for (const char* name : {"12_DirectoryV13.ini", "1_DirectoryV13.ini", "03_DirectoryV13.ini", "Other.ini"})
        home.write(QLatin1String(name), "x\r\n");
    home.write(QStringLiteral("Sub/2_DirectoryV13.ini"), "x\r\n");

    // The configuration is passed as a number and found through its padded name: 12 is the third
    // entry, index 2.
    const ConfigLists lists = buildConfigLists(home.path(), 12);
    EXPECT_EQ(lists.setupItems, QStringList({QStringLiteral("01_DirectoryV13.ini"), QStringLiteral("03_DirectoryV13.ini"),
                                             QStringLiteral("12_DirectoryV13.ini")}));
    EXPECT_EQ(lists.mainItems, QStringList({QStringLiteral("01"), QStringLiteral("03"), QStringLiteral("12")}));
    EXPECT_EQ(lists.selectedIndex, 2);
    EXPECT_EQ(lists.configFileName, QStringLiteral("12_DirectoryV13.ini"));

    EXPECT_EQ(buildConfigLists(home.path(), 3).selectedIndex, 1);
    EXPECT_EQ(buildConfigLists(home.path(), 1).selectedIndex, 0);
}

TEST(ConfigListsTest, MissingConfigurationSelectsTheFirst)
{
    test::TempHome home;
    home.write(QStringLiteral("5_DirectoryV13.ini"), "x\r\n");
    home.write(QStringLiteral("7_DirectoryV13.ini"), "x\r\n");
    // No file carries number 9, so the selection falls back to index 0, which is 05 after padding.
    const ConfigLists lists = buildConfigLists(home.path(), 9);
    EXPECT_EQ(lists.selectedIndex, 0);
    EXPECT_EQ(lists.configFileName, QStringLiteral("05_DirectoryV13.ini"));
}

TEST(ConfigListsTest, NoConfigurationFilesSelectsNothing)
{
    test::TempHome home;
    const ConfigLists lists = buildConfigLists(home.path(), 0);
    EXPECT_TRUE(lists.setupItems.isEmpty());
    EXPECT_TRUE(lists.mainItems.isEmpty());
    // With empty lists the index is -1, not 0, so a caller has to test it before using it on a
    // list.
    EXPECT_EQ(lists.selectedIndex, -1);
    EXPECT_TRUE(lists.configFileName.isEmpty());
}

TEST(ConfigListsTest, SelectionFollowsLastConfigIni)
{
    struct Case {
        const char* content; // nullptr: no file
        const char* expected;
    };
    // An absent, unreadable or empty LastConfig.ini ends at 00, which is both the entry for number
    // 0 and the first in the list.
    const Case cases[] = {{"2\r\n", "02_DirectoryV13.ini"}, {nullptr, "00_DirectoryV13.ini"},
                          {"garbage\r\n", "00_DirectoryV13.ini"}, {"", "00_DirectoryV13.ini"}};
    for (const Case& c : cases) {
        // A new folder for each row keeps one row's LastConfig.ini from reaching the row that must
        // have none.
        test::TempHome home;
        home.write(QStringLiteral("0_DirectoryV13.ini"), "x\r\n");
        home.write(QStringLiteral("2_DirectoryV13.ini"), "x\r\n");
        // A null content writes no file, whereas "" writes an empty one; the two are separate
        // cases.
        if (c.content)
            home.write(QStringLiteral("LastConfig.ini"), c.content);
        EXPECT_EQ(buildConfigLists(home.path(), foundation::readLastConfig(home.path())).configFileName, QLatin1String(c.expected))
            << (c.content ? c.content : "(no file)");
    }
}

} // namespace
} // namespace brenkolt::app
