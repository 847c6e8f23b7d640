// The on-screen keyboard's layouts and what key sequences type into the
// filter box and the jump box.

#include "songdb/on_screen_keyboard.h"

#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace brenkolt::songdb {
namespace {

TEST(OnScreenKeyboard, LayoutsOfferTheirKeysAfterTheRestingTab)
{
    const QStringList letters = onScreenKeyboardKeys(kLettersLayout, false);
    ASSERT_EQ(letters.size(), 41);
    EXPECT_EQ(letters.mid(0, 6), (QStringList{QString(), "Shift", "Space", "Del", "*", "a"}));
    EXPECT_EQ(letters.at(30), QStringLiteral("z"));
    EXPECT_EQ(letters.at(31), QStringLiteral("0"));
    EXPECT_EQ(letters.last(), QStringLiteral("9"));
    EXPECT_EQ(onScreenKeyboardKeys(kLettersLayout, true).at(5), QStringLiteral("A"));

    const QStringList digits = onScreenKeyboardKeys(kDigitsLayout, true);
    ASSERT_EQ(digits.size(), 12);
    EXPECT_EQ(digits.mid(0, 3), (QStringList{QString(), "Del", "0"}));
    EXPECT_EQ(digits.last(), QStringLiteral("9"));
}

struct Sequence {
    const char* name;
    const char* start;
    bool jumpBox;
    bool startCapitals;
    QStringList keys;
    const char* text; // the edit after the last key
    bool capitals;    // the letters offered after the last key
};

// Keys are applied as the window does: the text written back is what the next
// key reads, and a rebuild changes the case of the letters offered.
TEST(OnScreenKeyboard, KeySequencesTypeIntoTheBoxes)
{
    const Sequence cases[] = {
        {"a name starts with a capital", "*", false, true, {"S", "o", "n"}, "Son*", false},
        {"star makes a search anywhere", "*", false, false, {"*", "a"}, "*a*", false},
        {"two deletes end it with capitals", "*", false, false, {"*", "a", "Del", "Del"}, "*", true},
        {"delete on nothing ends the search anywhere", "**", false, false, {"Del"}, "*", true},
        {"space types a blank", "*", false, true, {"M", "y", "Space", "S"}, "My S*", false},
        {"the same key twice types it twice", "*", false, true, {"A", "b", "b"}, "Abb*", false},
        {"shift switches the letters only", "Ab*", false, false, {"Shift"}, "Ab*", true},
        {"shift twice comes back", "Ab*", false, false, {"Shift", "Shift"}, "Ab*", false},
        {"resting tab types nothing", "Ab*", false, false, {""}, "Ab*", false},
        {"a delete keeps the case", "Abc*", false, false, {"Del"}, "Ab*", false},
        {"typing inside a search anywhere", "*ab*", false, false, {"c"}, "*abc*", false},
        {"jump box gets digits without stars", "", true, false, {"1", "2", "0"}, "120", false},
        {"jump box delete", "120", true, false, {"Del", "Del"}, "1", false},
        {"jump box delete on nothing", "", true, false, {"Del"}, "", false},
    };
    for (const Sequence& c : cases) {
        QString text = QLatin1String(c.start);
        bool capitals = c.startCapitals;
        for (const QString& key : c.keys) {
            const OnScreenKeyOutcome out = pressOnScreenKey(key, text, c.jumpBox, capitals);
            if (out.writeText)
                text = out.text;
            if (out.rebuild)
                capitals = out.rebuildCapitals;
        }
        EXPECT_EQ(text, QLatin1String(c.text)) << c.name;
        EXPECT_EQ(capitals, c.capitals) << c.name;
    }
}

TEST(OnScreenKeyboard, TypedKeysApplyTheFilterAndDeletesAndShiftDoNot)
{
    EXPECT_TRUE(pressOnScreenKey("a", "*", false, false).reapplyFilter);
    EXPECT_TRUE(pressOnScreenKey("Space", "a*", false, false).reapplyFilter);
    EXPECT_TRUE(pressOnScreenKey("7", "", true, false).reapplyFilter);
    EXPECT_FALSE(pressOnScreenKey("Del", "ab*", false, false).reapplyFilter);
    EXPECT_FALSE(pressOnScreenKey("Shift", "ab*", false, false).reapplyFilter);
    EXPECT_FALSE(pressOnScreenKey("Shift", "ab*", false, false).writeText);
    // Only a capital letter switches to small letters; digits leave the case.
    EXPECT_FALSE(pressOnScreenKey("5", "*", false, true).rebuild);
}

} // namespace
} // namespace brenkolt::songdb
