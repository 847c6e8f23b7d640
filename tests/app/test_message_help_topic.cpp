// The help tree's topic and folder rule.

#include "app/help_topic.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace app = brenkolt::app;

namespace {

const QStringList kTree = {
    "Start page", "[ Setup ]", "MIDI ports", "Colours", "[ Songs ]", "Search", "[x]",
    "Odd",
};

TEST(HelpTopic, TopicTakesTheHeadingAboveIt)
{
    struct Case {
        int selected;
        const char* name;
        const char* folder;
    } cases[] = {
        {3, "Colours", "Setup"},
        {2, "MIDI ports", "Setup"},
        {5, "Search", "Songs"},
        // Headings of three characters or less give no folder.
        {7, "Odd", ""},
        // No heading above: the walk stops at the first node, which is used.
        {0, "Start page", "tart pag"},
    };
    for (const Case& c : cases) {
        const auto topic = app::helpTopicFor(kTree, c.selected);
        EXPECT_EQ(topic.HelpTopicName, QString::fromUtf8(c.name)) << c.selected;
        EXPECT_EQ(topic.HelpTopicFolder, QString::fromUtf8(c.folder)) << c.selected;
    }
}

TEST(HelpTopic, HeadingOrNoSelectionGivesNothing)
{
    for (int selected : {1, 4, -1, 99}) {
        const auto topic = app::helpTopicFor(kTree, selected);
        EXPECT_FALSE(topic.isTopic());
        EXPECT_TRUE(topic.HelpTopicFolder.isEmpty());
    }
    EXPECT_EQ(app::helpPictureCaption("Colours"), QStringLiteral("Brenkolt Help  >> Colours <<"));
}

} // namespace
