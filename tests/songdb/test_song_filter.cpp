// The filter box's typing rules and the ways the four filter parts are joined.

#include "songdb/song_filter.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace brenkolt::songdb {
namespace {

// Text without a trailing star is searched for anywhere in the name, so "a*bc" loses its inner
// star and becomes "*abc*". A trailing star alone anchors the start, so "abc*" stays as typed.
// Blank text becomes "*".
TEST(FilterBoxPattern, TypingRules)
{
    struct Case {
        const char* typed;
        // Raises a lone letter before the star: "a*" becomes "A*", while "ab*" stays. An umlaut
        // counts as one letter despite its two UTF-8 bytes; the sharp s stays, as its full upper
        // case would be two letters.
        bool aShift;
        const char* pattern;
    };
    const Case cases[] = {
        {"abc", false, "*abc*"},   {"*abc", false, "*abc*"}, {"a*bc", false, "*abc*"},
        {"abc*", false, "abc*"},   {"*", false, "*"},        {"", false, "*"},
        {"   ", false, "*"},       {"*abc*", false, "*abc*"}, {" abc ", false, "*abc*"},
        {"a*", true, "A*"},        {"a*", false, "a*"},      {"\xC3\xA4*", true, "\xC3\x84*"},
        {"\xC3\x9F*", true, "\xC3\x9F*"}, {"ab*", true, "ab*"},
        // Every double quote goes, not only the first.
        {"a\"b\"c", false, "*abc*"}, {"\"\"", false, "*"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(normalizeFilterPattern(QString::fromUtf8(c.typed), c.aShift), QString::fromUtf8(c.pattern))
            << c.typed;
}

// With its quotes kept, the value would close the SubDirExt pattern and add a REG condition of its
// own. Stripped of them, the whole text remains one harmless pattern. The flag picks "<>" instead
// of "=".
TEST(FilterClause, ValuesCannotEndTheirPattern)
{
    EXPECT_EQ(filterClause("SubDirExt", false, "Pop\" and REG=\"BF"), QByteArray("SubDirExt=\"Pop and REG=BF\""));
    EXPECT_EQ(filterClause("BankExt", true, "CallPages"), QByteArray("BankExt<>\"CallPages\""));
}

TEST(SongFilter, InitialPartsShowBankRowsOnly)
{
    SongFilter f;
    EXPECT_EQ(f.threeParts(), QByteArray("BankExt=\"*\" and SubDir=\"*\" and REG=\"BF\""));
    EXPECT_EQ(f.GenreCondition, QByteArray("GEN1=\"*\""));
}

TEST(SongFilter, NamePatternWithUmlautsAndCallPagesExclusion)
{
    SongFilter f;
    EXPECT_EQ(f.setNamePattern(QStringLiteral("\u00C4*")),
              QByteArray("BankExt=\"Ae*\" and SubDir=\"*\" and REG=\"BF\" and GEN1=\"*\""));
    // The flag has to be set before setNamePattern, which builds the exclusion into BankCondition.
    f.CallPagesShown = false;
    f.setNamePattern(QStringLiteral("*"));
    EXPECT_EQ(f.BankCondition, QByteArray("BankExt=\"*\" and BankExt<>\"CallPages\""));
}

TEST(SongFilter, RowViewSetsRegCondition)
{
    SongFilter f;
    f.setRowView(true, false);
    EXPECT_EQ(f.RegCondition, QByteArray(kRegNamedMemories));
    f.setRowView(true, true);
    EXPECT_EQ(f.RegCondition, QByteArray(kRegAll));
    // Without memory rows the second flag has no effect.
    f.setRowView(false, true);
    EXPECT_EQ(f.RegCondition, QByteArray(kRegBanksOnly));
}

TEST(SongFilter, TagClausesInSlotOrderAndTheirLaterJoins)
{
    SongFilter f;
    const QByteArray base = "BankExt=\"*\" and SubDir=\"*\" and REG=\"BF\"";
    // Slots holding -1 add no clause. The semicolons around the number keep tag 7 from matching an
    // entry such as ";17;".
    EXPECT_EQ(f.applyTags({7, -1, 12, -1, -1}, true),
              base + " and GEN1=\"*;7;*\" and GEN1=\"*;12;*\"");
    // The tag clauses stay for the other composers, without the leading " and ".
    EXPECT_EQ(f.GenreCondition, QByteArray("GEN1=\"*;7;*\" and GEN1=\"*;12;*\""));
    EXPECT_EQ(f.setNamePattern(QStringLiteral("*a*")),
              "BankExt=\"*a*\" and SubDir=\"*\" and REG=\"BF\" and GEN1=\"*;7;*\" and GEN1=\"*;12;*\"");

    SongFilter g;
    EXPECT_EQ(g.applyTags({7, -1, -1, -1, -1}, false), base);
    // With false the returned expression leaves the tags out, yet the clause is kept with its
    // leading " and ".
    EXPECT_EQ(g.GenreCondition, QByteArray(" and GEN1=\"*;7;*\""));
    // Typing later joins the kept clause after trimming its leading "and".
    EXPECT_EQ(g.setNamePattern(QStringLiteral("*")), base + " and GEN1=\"*;7;*\"");

    SongFilter none;
    EXPECT_EQ(none.applyTags({-1, -1, -1, -1, -1}, true), base);
    EXPECT_TRUE(none.GenreCondition.isEmpty());
    // An empty GenreCondition must not leave a dangling " and " at the end.
    EXPECT_EQ(none.setNamePattern(QStringLiteral("*")), base);
}

TEST(SongFilter, ChoosingASubDirKeepsNamePatternAndTags)
{
    SongFilter f;
    f.CallPagesShown = false;
    f.setNamePattern(QStringLiteral("*x*"));
    f.applyTags({3, -1, -1, -1, -1}, false);
    // The folder is trimmed and its umlaut spelled out, and the clause compares SubDirExt instead
    // of SubDir.
    EXPECT_EQ(f.chooseSubDir(QStringLiteral("\u00DCberall ")),
              "BankExt=\"*x*\" and BankExt<>\"CallPages\" and SubDirExt=\"Ueberall\" and REG=\"BF\" and "
              "GEN1=\"*;3;*\"");
    EXPECT_EQ(f.chooseSubDir(QStringLiteral("No Filter")).contains("SubDirExt=\"*\""), true);
    // A folder name holding a double quote cannot change the expression.
    EXPECT_EQ(f.chooseSubDir(QStringLiteral("A\"B")).contains("SubDirExt=\"AB\""), true);
}

TEST(SongFilter, ResetExtAdmitsEveryRowOnlyWhenSomethingRestricts)
{
    SongFilter f;
    EXPECT_TRUE(f.resetExt()); // bank rows only restricted the view
    EXPECT_EQ(f.fourParts(), QByteArray("BankExt=\"*\" and SubDirExt=\"*\" and REG=\"*\" and GEN1=\"*\""));
    // The first call lifted the REG restriction, so the second has nothing to change and reports
    // false.
    EXPECT_FALSE(f.resetExt());
    f.chooseSubDir(QStringLiteral("Pop"));
    EXPECT_TRUE(f.resetExt());
}

TEST(BuildBankFilterText, ShowsPatternAndChosenFolder)
{
    EXPECT_EQ(BuildBankFilterText(QStringLiteral("*"), 0, QStringLiteral("No Filter")),
              QStringLiteral("Bank=\"*\" and SubDir=\"*\""));
    // The chosen folder's text is trimmed before it is shown.
    EXPECT_EQ(BuildBankFilterText(QStringLiteral("*ab*"), 2, QStringLiteral(" Rock ")),
              QStringLiteral("Bank=\"*ab*\" and SubDir=\"Rock\""));
}

} // namespace
} // namespace brenkolt::songdb
