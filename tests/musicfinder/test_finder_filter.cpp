// Narrowing the Music Finder table: the pattern edit's rules, the three
// clauses and the filters made from them, on a table written in code, and
// the on-screen keys that type into the pattern.

#include "musicfinder/finder_keyboard.h"
#include "musicfinder/music_finder_filter.h"
#include "musicfinder/music_finder_table.h"
#include "platform/dbf/table.h"

#include "tests/musicfinder/finder_records.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

namespace brenkolt::musicfinder {
namespace {

// Follows a title pattern from typing to the narrowed table. editTitlePattern() and
// pressFinderKey() turn input into a pattern closed by "*", MusicFinderFilter keeps it beside the
// workstation and group clauses, and applyFilter() puts the resulting filter on an open table. The
// edit and key tests compare plain input and output, while the table tests use a fixture that
// writes five records to a temporary home. A filter object keeps its clauses between calls, so the
// steps inside those tests depend on their order.
TEST(TitlePattern, EditRulesForTypedText)
{
    // Text without a "*" is wrapped, so "ab" becomes "*ab*"; a "*" in the middle moves to the
    // front, so "a*b" becomes "*ab*"; blank text becomes "*".
    const struct {
        const char* text;
        // When set, an empty pattern or a lone "*" becomes "**" instead of "*".
        bool tree;
        // When set, a pattern with no leading "*" gets a capital first letter: "b*" becomes "B*",
        // but stays "b*" without it.
        bool aShift;
        const char* result;
    } rows[] = {
        {"abc", false, true, "*abc*"}, {"*abc", false, true, "*abc*"}, {"a*b", false, true, "*ab*"},
        {"*a*", false, true, "*a*"},   {"A*", false, true, "A*"},      {"+*", false, true, "+*"},
        {"*", false, true, "*"},       {"", false, true, "*"},         {"  ", false, true, "*"},
        {"", true, true, "**"},        {"*", true, true, "**"},        {"b*", false, true, "B*"},
        {"b*", false, false, "b*"},    {"Be*", false, true, "Be*"},    {"*b", false, true, "*b*"},
        {"ab", false, true, "*ab*"},   {"x", false, true, "*x*"},      {"**", false, true, "**"},
    };
    for (const auto& row : rows) {
        const TitlePatternEdit edit = editTitlePattern(QString::fromLatin1(row.text), 0, row.tree, row.aShift);
        EXPECT_FALSE(edit.quoteRemoved) << row.text;
        EXPECT_EQ(edit.text, QString::fromLatin1(row.result)) << row.text;
        // The caret rests before the closing "*".
        EXPECT_EQ(edit.caret, edit.text.size() - 1) << row.text;
    }
}

TEST(TitlePattern, ATypedDoubleQuoteIsTakenOutFirstWithTheCaretKept)
{
    // Caret 3 is just behind the quote, so it steps back to 2 with the removal. The capital rule
    // is on, yet the result is "ab*" and not "Ab*": taking out a quote leaves the rest of the text
    // as typed.
    TitlePatternEdit edit = editTitlePattern(QStringLiteral("ab\"*"), 3, false, true);
    EXPECT_TRUE(edit.quoteRemoved);
    EXPECT_EQ(edit.text, QStringLiteral("ab*"));
    EXPECT_EQ(edit.caret, 2);
    // With the caret already at 0 the quote still goes, and the caret must not become negative.
    edit = editTitlePattern(QStringLiteral("\"*"), 0, false, true);
    EXPECT_EQ(edit.text, QStringLiteral("*"));
    EXPECT_EQ(edit.caret, 0);
}

TEST(FinderFilter, ClausesAndTheTextsShown)
{
    MusicFinderFilter filter;
    EXPECT_EQ(filter.shownText(), QStringLiteral("Title=\"*\" and Workstation=\"*\""));
    filter.setTitlePattern(QStringLiteral("B*"));
    filter.setWorkstation(QStringLiteral("Genos1"));
    EXPECT_EQ(filter.shownText(), QStringLiteral("Title=\"B*\" and Workstation=\"Genos1\""));
    // afterEditing() equals the shown text only while both patterns narrow something; a clause
    // that is just "*" is left out, as the next steps show.
    EXPECT_EQ(filter.afterEditing().text(), QByteArray("Title=\"B*\" and Workstation=\"Genos1\""));
    EXPECT_EQ(filter.workstationOnly().text(), QByteArray("Workstation=\"Genos1\""));

    filter.setTitlePattern(QStringLiteral("*"));
    EXPECT_EQ(filter.afterEditing().text(), QByteArray("Workstation=\"Genos1\""));
    // "All" is stored as the pattern "*", so the workstation clause then drops out of the filter.
    filter.setWorkstation(QStringLiteral("All"));
    EXPECT_EQ(filter.workstation().pattern, QByteArray("*"));
    filter.setTitlePattern(QStringLiteral("*x*"));
    EXPECT_EQ(filter.afterEditing().text(), QByteArray("Title=\"*x*\""));

    EXPECT_TRUE(filter.chooseGroup(0).passesAll());
    EXPECT_EQ(filter.group().pattern, QByteArray("*"));
    // The title pattern was last set to "*x*", but the text shown with a group has "*" for title
    // and workstation.
    EXPECT_EQ(filter.groupShownText(0), QStringLiteral("Title=\"*\" and Workstation=\"*\""));
    EXPECT_EQ(filter.chooseGroup(2).text(), QByteArray("Group=\"Not_found\""));
    // The text follows the index passed in, not the group chosen last: 2 was chosen above, and 1
    // still gives "Unsupported".
    EXPECT_EQ(filter.groupShownText(1), QStringLiteral("Title=\"*\" and Workstation=\"*\" and Group=\"Unsupported\""));
    filter.resetGroup();
    EXPECT_EQ(filter.group().pattern, QByteArray("*"));
}

class FinderFilterTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString folder = home.file(QStringLiteral("mfd"));
        // The records cover the edge cases: "beat" in small letters, "bb" inside two titles, a
        // double quote in a model name, and two records with a group.
        test::writeFinderTable(folder, {{"Beat It", "Tyros5", "0"},
                                        {"Bella Ciao", "Genos1", "1", "Unsupported"},
                                        {"Abba Medley", "Genos1", "2"},
                                        {"Rabbit", "Ty\"ros", "3", "Not_found"},
                                        {"beat", "Tyros5", "4"}});
        settings.setup.musicFinderFolder = folder;
        // The records and the folder setting must be in place before open(), which returns an
        // empty text on success. A fatal failure here keeps the test body from running.
        ASSERT_TRUE(finder.open().isEmpty());
        finder.table().setIndexName(QStringLiteral("Title"));
    }

    QStringList titles()
    {
        QStringList out;
        platform::dbf::Table& t = finder.table();
        // The walk sees only records that pass the table's current filter, and ends at the end of
        // the table or at the first step that fails.
        for (bool ok = t.first(); ok && !t.eof(); ok = t.next())
            out << QString::fromLatin1(t.value(fieldTitle)).trimmed();
        return out;
    }

    brenkolt::test::TempHome home;
    foundation::Settings settings;
    // Built from settings, so it must stay declared after it; members are destroyed in reverse
    // order, and settings then outlives it.
    MusicFinderTable finder{settings};
    MusicFinderFilter filter;
};

TEST_F(FinderFilterTable, PatternsModelsAndGroupsNarrowTheTable)
{
    // The match is case sensitive and bound to the start, so "beat" is left out.
    filter.setTitlePattern(QStringLiteral("Be*"));
    applyFilter(finder.table(), filter.titleAndWorkstation());
    EXPECT_EQ(titles(), (QStringList{"Beat It", "Bella Ciao"}));

    filter.setTitlePattern(QStringLiteral("*bb*"));
    applyFilter(finder.table(), filter.titleAndWorkstation());
    EXPECT_EQ(titles(), (QStringList{"Abba Medley", "Rabbit"}));

    // A model name holding a double quote stays one value of one clause.
    filter.setWorkstation(QStringLiteral("Ty\"ros"));
    // The title pattern is still "*bb*" here, so both clauses apply, and Rabbit meets both.
    applyFilter(finder.table(), filter.titleAndWorkstation());
    EXPECT_EQ(titles(), QStringList{"Rabbit"});
    filter.setTitlePattern(QStringLiteral("*"));
    applyFilter(finder.table(), filter.afterEditing());
    EXPECT_EQ(titles(), QStringList{"Rabbit"});

    // A group filter stands alone: Bella Ciao is a Genos1 record and appears although the
    // workstation clause still names another model.
    applyFilter(finder.table(), filter.chooseGroup(1));
    EXPECT_EQ(titles(), QStringList{"Bella Ciao"});
    applyFilter(finder.table(), filter.chooseGroup(0));
    EXPECT_EQ(titles().size(), 5);
}

TEST(FinderKeyboard, LayoutInBothCases)
{
    const QStringList upper = finderKeyboardKeys(true);
    // Four special keys, 26 letters and 10 digits make 40, so the letters take places 4 to 29 and
    // the digits 30 to 39.
    ASSERT_EQ(upper.size(), 40);
    EXPECT_EQ(upper.mid(0, 5), (QStringList{"Shift", "Space", "Del", "*", "A"}));
    EXPECT_EQ(upper.at(29), QStringLiteral("Z"));
    EXPECT_EQ(upper.mid(30, 1), QStringList{"0"});
    EXPECT_EQ(upper.last(), QStringLiteral("9"));
    EXPECT_EQ(finderKeyboardKeys(false).at(4), QStringLiteral("a"));
}

TEST(FinderKeyboard, KeysOnThePatternText)
{
    // A character goes in before the closing "*", and "Del" takes the one before it: "abc*"
    // becomes "ab*". The "*" key adds a leading "*" instead.
    const struct {
        const char* key;
        const char* edit;
        bool upper;
        const char* result;
        // Set when the keys must be drawn anew: after a capital they turn small, and when "Del"
        // empties the pattern they turn to capitals.
        bool rebuild;
        bool rebuildUpper;
    } rows[] = {
        {"c", "*ab*", false, "*abc*", false, true}, {"c", "ab*", false, "abc*", false, true},
        {"C", "*", true, "C*", true, false},        {"Space", "ab*", false, "ab *", true, false},
        {"7", "*", false, "7*", false, true},       {"*", "ab*", false, "*ab*", false, true},
        {"*", "*", false, "**", false, true},       {"Del", "abc*", false, "ab*", false, true},
        {"Del", "*abc*", false, "*ab*", false, true}, {"Del", "a*", false, "*", true, true},
    };
    // "Space" begins with a capital too: small letters follow it.
    for (const auto& row : rows) {
        const FinderKeyOutcome out =
            pressFinderKey(QString::fromLatin1(row.key), QString::fromLatin1(row.edit), row.upper);
        EXPECT_EQ(out.editText, QString::fromLatin1(row.result)) << row.key << " on " << row.edit;
        EXPECT_EQ(out.rebuild, row.rebuild) << row.key << " on " << row.edit;
        // Without a rebuild the case has no meaning, so the value in those rows is not compared.
        if (row.rebuild) {
            EXPECT_EQ(out.rebuildUpper, row.rebuildUpper) << row.key << " on " << row.edit;
        }
        EXPECT_FALSE(out.shiftOnly);
    }
    // The typed text keeps no "*"; "Del" keeps what is left.
    EXPECT_EQ(pressFinderKey(QStringLiteral("x"), QStringLiteral("*ab*"), false).typedText, QStringLiteral("ab"));
    EXPECT_EQ(pressFinderKey(QStringLiteral("Del"), QStringLiteral("*ab*"), false).typedText, QStringLiteral("a"));
    // A lone "*" has nothing before it to delete; this is reported by its own flag, and deleted
    // stays false.
    const FinderKeyOutcome nothing = pressFinderKey(QStringLiteral("Del"), QStringLiteral("*"), true);
    EXPECT_TRUE(nothing.nothingToDelete);
    EXPECT_FALSE(nothing.deleted);

    // "Shift" leaves the pattern alone and flips the case; the caption spells out the new state,
    // so pressing it on capitals gives "false".
    const FinderKeyOutcome toLower = pressFinderKey(QStringLiteral("Shift"), QStringLiteral("ab*"), true);
    EXPECT_TRUE(toLower.shiftOnly);
    EXPECT_EQ(toLower.caption, QStringLiteral("false"));
    EXPECT_FALSE(toLower.rebuildUpper);
    EXPECT_EQ(toLower.editText, QStringLiteral("ab*"));
    const FinderKeyOutcome toUpper = pressFinderKey(QStringLiteral("Shift"), QStringLiteral("ab*"), false);
    EXPECT_EQ(toUpper.caption, QStringLiteral("true"));
    EXPECT_TRUE(toUpper.rebuildUpper);
}

} // namespace
} // namespace brenkolt::musicfinder
