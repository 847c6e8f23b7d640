// The info editor's status line, its stored panel state and where "Set Screen
// Pos." puts the panel.

#include "app/info_editor_rules.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace brenkolt::app {
namespace {

// Checks the info editor's rules as plain functions, with no window and no shared state: text and
// rectangles go in, and the status line, the stored panel state, the panel's bounds or the target
// of a new text come out. The stored state is one string of fields closed by ";", which
// parseInfoWindowState takes apart and storeInfoWindowState changes.
TEST(InfoEditorRules, StatusLineHasTheFixedLayout)
{
    // Each number follows a blank and is padded on the left to four places, so 0 takes three more
    // blanks.
    EXPECT_EQ(ShowInfoStatusText(0, 0, 0, QStringLiteral("/home/me/Info/"), QStringLiteral("Untitled.rtf")),
              QStringLiteral("Line:    0 Col:    0       Total Characters:    0    File; /home/me/Info/Untitled.rtf  "));
    // Five digits overflow the four places and widen the line instead of being cut. The folder
    // brings its own trailing separator, and none is added.
    EXPECT_EQ(ShowInfoStatusText(12, 345, 67890, QStringLiteral("D:\\Info\\Pop\\"), QStringLiteral("Abba.rtf")),
              QStringLiteral("Line:   12 Col:  345       Total Characters: 67890    File; D:\\Info\\Pop\\Abba.rtf  "));
    // A name without a folder stands alone; no separator stands for nothing.
    EXPECT_EQ(infoTextPath(QString(), QStringLiteral("Untitled.rtf")), QStringLiteral("Untitled.rtf"));
    EXPECT_EQ(infoTextPath(QString(), QString()), QString());
}

TEST(InfoEditorRules, StoredPanelStateIsReadFieldByField)
{
    // A field counts once its ";" is there, so "1" alone does not show the panel. A field that is
    // no number stays unset without shifting the next: in "2;x;5;" the 5 is still the top, and the
    // 2 is not taken as a yes.
    const struct {
        const char* text;
        bool showInfo;
        std::optional<int> left, top, width, height;
    } cases[] = {
        {"1;100;200;300;400;", true, 100, 200, 300, 400},
        {"1;100;200;300;400", true, 100, 200, 300, std::nullopt}, // no ";" after the height
        {"0;", false, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"", false, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"1", false, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"2;x;5;", false, std::nullopt, 5, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const InfoWindowFields f = parseInfoWindowState(QLatin1String(c.text));
        EXPECT_EQ(f.showInfo, c.showInfo) << c.text;
        EXPECT_EQ(f.left, c.left) << c.text;
        EXPECT_EQ(f.top, c.top) << c.text;
        EXPECT_EQ(f.width, c.width) << c.text;
        EXPECT_EQ(f.height, c.height) << c.text;
    }
}

TEST(InfoEditorRules, StoringWithoutBoundsChangesOnlyTheFlag)
{
    // Without a rectangle the text after the first field is carried over as it is, and an empty
    // state gets just the flag.
    EXPECT_EQ(storeInfoWindowState(QStringLiteral("0;10;20;30;40;"), true), QStringLiteral("1;10;20;30;40;"));
    EXPECT_EQ(storeInfoWindowState(QStringLiteral("1;"), false), QStringLiteral("0;"));
    EXPECT_EQ(storeInfoWindowState(QString(), true), QStringLiteral("1;"));
    EXPECT_EQ(storeInfoWindowState(QStringLiteral("0;"), true, QRect(5, 261, 993, 224)),
              QStringLiteral("1;5;261;993;224;"));
}

// The panel sits at the lower edge of the editing window: 200 + 285 - 224 = 261. Left and width
// are taken over.
TEST(InfoEditorRules, ThePanelTakesThePlaceOfTheTextArea)
{
    // The editing window at top 200, 285 high, with a text area 224 high.
    EXPECT_EQ(panelBoundsFromEditor(QRect(40, 200, 993, 285), 224), QRect(40, 261, 993, 224));
}

TEST(InfoEditorRules, ANewTextTakesTheSongsInfoFileWithoutItsStar)
{
    // The star goes first, so neither the path nor the file name cut from it carries one.
    const InfoTextTarget target = newTextTarget(QStringLiteral("/music/InfoFile/Pop/Abba.rtf*"));
    EXPECT_EQ(target.path, QStringLiteral("/music/InfoFile/Pop/Abba.rtf"));
    EXPECT_EQ(target.fileName, QStringLiteral("Abba.rtf"));
    EXPECT_EQ(target.folder, QStringLiteral("/music/InfoFile/Pop"));
    // The limit lies between these two values: 3 is still no change, 4 is one.
    EXPECT_FALSE(countsAsChange(3));
    EXPECT_TRUE(countsAsChange(4));
}

} // namespace
} // namespace brenkolt::app
