// The language markers, the toggle's file side and the "DE" parameter.

#include "app/language_choice.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"

#include <QFile>

#include <gtest/gtest.h>

namespace brenkolt::app {
namespace {

// Covers how the language is chosen from two marker files in the program folder, how the toggle
// swaps them, and how a command line asks for German. Choosing just looks at the markers, while
// switching creates and removes them, so a choice made after a switch must agree with the code the
// switch returned.
struct MarkerCase {
    bool en;
    bool de;
    const char* expected;
};

class LanguageMarkerTest : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(LanguageMarkerTest, GermanWinsAndEnglishIsTheDefault)
{
    const MarkerCase c = GetParam();
    test::TempHome home;
    // The markers are written empty: their presence counts, not their content.
    if (c.en)
        home.write(QStringLiteral("BrenkoltEn.txt"), {});
    if (c.de)
        home.write(QStringLiteral("BrenkoltDe.txt"), {});
    EXPECT_EQ(chooseLanguageCode(home.path()), QLatin1String(c.expected));
    // Choosing never creates a marker.
    EXPECT_EQ(QFile::exists(home.file(QStringLiteral("BrenkoltEn.txt"))), c.en);
    EXPECT_EQ(QFile::exists(home.file(QStringLiteral("BrenkoltDe.txt"))), c.de);
}

// All four combinations of the two flags, so the German marker wins with and without the English
// one.
INSTANTIATE_TEST_SUITE_P(Markers, LanguageMarkerTest,
                         ::testing::Values(MarkerCase{true, true, "DE"}, MarkerCase{false, true, "DE"},
                                           MarkerCase{true, false, "EN"}, MarkerCase{false, false, "EN"}));

TEST(LanguageToggleTest, SwitchesTheMarkersBothWays)
{
    test::TempHome home;
    home.write(QStringLiteral("BrenkoltEn.txt"), {});
    // Starting with both markers shows that the switch removes the other language's file and does
    // not merely add its own.
    home.write(QStringLiteral("BrenkoltDe.txt"), {});

    EXPECT_EQ(switchLanguageMarkers(home.path(), false), QStringLiteral("DE"));
    EXPECT_FALSE(QFile::exists(home.file(QStringLiteral("BrenkoltEn.txt"))));
    EXPECT_TRUE(QFile::exists(home.file(QStringLiteral("BrenkoltDe.txt"))));
    EXPECT_EQ(chooseLanguageCode(home.path()), QStringLiteral("DE"));

    // Now just the German marker is left, so this direction has to create the English one as well
    // as remove the German.
    EXPECT_EQ(switchLanguageMarkers(home.path(), true), QStringLiteral("EN"));
    EXPECT_TRUE(QFile::exists(home.file(QStringLiteral("BrenkoltEn.txt"))));
    EXPECT_FALSE(QFile::exists(home.file(QStringLiteral("BrenkoltDe.txt"))));
    EXPECT_EQ(chooseLanguageCode(home.path()), QStringLiteral("EN"));
}

TEST(LanguageCommandLineTest, OnlyTheSecondParameterCounts)
{
    const QString exe = QStringLiteral("brenkolt");
    // The program name is entry 0, so the second parameter is entry 2. Case does not matter, and
    // further parameters are ignored.
    EXPECT_TRUE(commandLineAsksGerman({exe, QStringLiteral("x"), QStringLiteral("de")}));
    EXPECT_TRUE(commandLineAsksGerman({exe, QStringLiteral("x"), QStringLiteral("DE"), QStringLiteral("y")}));
    EXPECT_FALSE(commandLineAsksGerman({exe, QStringLiteral("DE")}));
    // A list too short to have entry 2 must give false without being read past its end.
    EXPECT_FALSE(commandLineAsksGerman({exe}));
    EXPECT_FALSE(commandLineAsksGerman({exe, QStringLiteral("x"), QStringLiteral("DEU")}));
}

TEST(LanguageCommandLineTest, GridHintHasElevenLinesInEitherLanguage)
{
    for (bool german : {false, true}) {
        // The separator is line feed then carriage return, the reverse of the usual order, so
        // splitting at "\r\n" would not find these lines.
        const QStringList lines = musicFinderGridHintText(german).split(QStringLiteral("\n\r"));
        // Must stop the test on a wrong count, because at() below needs the indexes to exist.
        ASSERT_EQ(lines.size(), 11);
        EXPECT_TRUE(lines.at(3).isEmpty());
        EXPECT_TRUE(lines.at(8).isEmpty());
    }
    EXPECT_EQ(musicFinderGridHintText(false).split(QStringLiteral("\n\r")).at(10), QStringLiteral("\"refresh\" button."));
    EXPECT_EQ(musicFinderGridHintText(true).split(QStringLiteral("\n\r")).at(4), QStringLiteral("Spalte \"TITEL\""));
}

} // namespace
} // namespace brenkolt::app
