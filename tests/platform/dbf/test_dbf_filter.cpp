// The filter grammar the song, playlist and Music Finder windows compose, and
// the structured form for values that come from files or the user.

#include "dbf_test_tables.h"
#include "platform/dbf/filter.h"
#include "platform/dbf/table.h"
#include "platform/dbf/wildcard_pattern.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace brenkolt::platform::dbf;
using namespace brenkolt::platform::dbf::test;

namespace {

// Six records whose numbers, 1 to 6 in the order of the rows below, are the expected results of
// the tests. The rows differ in letter case, leading blanks, quotes and the word and inside a
// value, so that each of those details can select or drop a row.
class FilterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = m_dir.filePath("regs.dbf");
        buildTable(m_path,
                   {FieldDef::character("Bank", 20), FieldDef::character("REG", 5), FieldDef::character("GEN1", 10)},
                   {{"Abc", "BF", ";7;12;"},
                    {"abc", " MT", ";17;"},
                    {"xAbcx", " MNN", ""},
                    {"CallPages", " MT", ";;"},
                    {"Rock and Roll", "BF", ";7;"},
                    {"Say \"Hi\"", "BF", ""}});
        m_table.setFilePath(m_path);
        ASSERT_TRUE(m_table.open());
    }

    // Members are destroyed in reverse order, so m_table goes before m_dir removes the directory
    // that holds its file.
    QTemporaryDir m_dir;
    QString m_path;
    Table m_table;
};

} // namespace

TEST(WildcardPattern, MatchesStarRuns)
{
    struct Case {
        const char* pattern;
        const char* value;
        bool match;
    };
    // The parts around the stars must appear in order and must not overlap: "a*a" refuses "a"
    // because one letter cannot serve as both start and end, and "*a*b*" refuses "xbxax" because
    // no b follows its a. Two stars in a row act as one, and an empty pattern matches an empty
    // value alone.
    const Case cases[] = {
        {"*", "", true},       {"*", "x", true},        {"", "", true},          {"", "a", false},
        {"abc", "abc", true},  {"abc", "ab", false},    {"abc", "Abc", false},   {"a*", "abc", true},
        {"a*", "ba", false},   {"*c", "abc", true},     {"*c", "cb", false},     {"*b*", "abc", true},
        {"*b*", "ac", false},  {"a*c", "abbc", true},   {"a*c", "ac", true},     {"a*a", "a", false},
        {"*a*b*", "xaxbx", true}, {"*a*b*", "xbxax", false}, {"**", "q", true}, {"a**c", "ac", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " ~ " + c.value);
        EXPECT_EQ(WildcardPattern(c.pattern).matches(c.value), c.match);
    }
}

TEST_F(FilterTest, GrammarSelectsTheRowsThePartsExpect)
{
    struct Case {
        const char* filter;
        QList<int> rows;
    };
    // Rows are record numbers in walk order. ";17;" in record 2 contains "7;" but not ";7;", so
    // the semicolons on both sides keep 7 apart from 17. "Rock and Roll" shows that the word and
    // inside quotes does not split the text into two conditions.
    const QList<Case> cases = {
        {"", {1, 2, 3, 4, 5, 6}},
        {"\"*\"", {1, 2, 3, 4, 5, 6}},
        {"Bank=\"*\"", {1, 2, 3, 4, 5, 6}},
        {"Bank=\"A*\"", {1}},
        {"Bank=\"*bc*\"", {1, 2, 3}},
        {"BANK=\"abc\"", {2}}, // field names in any case, values case-sensitive
        {"Bank=\"Abc\" AND REG=\"BF\"", {1}},
        {"bank<>\"CallPages\" and REG<>\" MNN\"", {1, 2, 5, 6}},
        {"REG=\"MT\"", {}},        // the leading blank counts
        {"REG=\" MT\"", {2, 4}},   // trailing blanks of the stored value do not
        {"Bank=\"Rock and Roll\"", {5}},
        {"Bank=\"*a*\" and Bank=\"*l*\"", {4, 5}},
        {"  Bank = \"A*c\"  ", {1}},
        {"Bank=\"*\" and REG=\"BF\" and GEN1=\"*;7;*\"", {1, 5}},
        {"GEN1=\"*;7;*\" And GEN1=\"*;12;*\"", {1}},
        {"\"*\" and REG=\"BF\"", {1, 5, 6}},
    };
    // Filtering is switched on before the loop, so each new text has to take effect on the running
    // view without another switch.
    ASSERT_TRUE(m_table.setFiltered(true));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        ASSERT_TRUE(m_table.setFilterText(c.filter)) << m_table.errorString().toStdString();
        EXPECT_EQ(walk(m_table), c.rows);
        EXPECT_EQ(m_table.recordCount(), c.rows.size());
        // The text comes back exactly as it was set, with its outer blanks and its letter case,
        // not rebuilt from the parsed conditions.
        EXPECT_EQ(m_table.filterText(), QByteArray(c.filter));
    }
}

TEST_F(FilterTest, InvalidTextIsRefusedAndTheOldFilterStays)
{
    ASSERT_TRUE(m_table.setFilterText("REG=\"BF\""));
    ASSERT_TRUE(m_table.setFiltered(true));
    // Among the refused forms are a missing closing quote, a value without quotes, an unknown
    // field, the word or, a doubled equals sign, and the word and without a blank before it or a
    // condition on one side. A bare quoted value is accepted as "*" in the test above, but "abc"
    // without a field is not.
    const char* bad[] = {
        "Bank=\"abc",            "Bank=abc",         "Nope=\"x\"",          "Bank=\"a\" or REG=\"BF\"",
        "Bank==\"x\"",           "\"abc\"",          "Bank=\"a\"and REG=\"b\"", "Bank=\"a\" and",
        "and Bank=\"a\"",        "=\"a\"",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(m_table.setFilterText(text));
        EXPECT_FALSE(m_table.errorString().isEmpty());
        // A refused text must leave both the stored text and the visible rows alone; records 1, 5
        // and 6 are the ones with BF.
        EXPECT_EQ(m_table.filterText(), QByteArray("REG=\"BF\""));
        EXPECT_EQ(walk(m_table), QList<int>({1, 5, 6}));
    }
}

TEST_F(FilterTest, StructuredClausesTakeQuotesLiterally)
{
    // Clauses carry the pattern as a value, so the quotes around Hi need no escaping. The star
    // keeps its meaning, as "B*" has to match BF, and field names still match in any letter case.
    const Filter f = Filter::fromClauses({{"Bank", false, "Say \"Hi\""}, {"reg", false, "B*"}});
    ASSERT_TRUE(m_table.setFilter(f));
    ASSERT_TRUE(m_table.setFiltered(true));
    EXPECT_EQ(walk(m_table), QList<int>({6}));
    EXPECT_EQ(m_table.filter(), f);

    // An injection attempt stays one literal pattern.
    ASSERT_TRUE(m_table.setFilter(Filter::fromClauses({{"Bank", false, "x\" or Bank=\"*"}})));
    // The star at the end is still a wildcard, but a value would have to begin with the whole text
    // before it, and no Bank does. Read as filter text instead, the part after or would have
    // matched each row.
    EXPECT_TRUE(walk(m_table).isEmpty());
    EXPECT_FALSE(m_table.setFilter(Filter::fromClauses({{"Missing", false, "*"}})));
}

TEST_F(FilterTest, FilteredSwitchAndRecordNumbersUnderAFilter)
{
    ASSERT_TRUE(m_table.setFilterText("REG=\"BF\""));
    EXPECT_EQ(m_table.recordCount(), 6); // text alone does not filter
    ASSERT_TRUE(m_table.setFiltered(true));
    EXPECT_EQ(m_table.recordCount(), 3);
    // The physical count covers the records in the file, whatever the filter hides.
    EXPECT_EQ(m_table.physicalRecordCount(), 6);

    // A hidden record number lands on the next shown row.
    EXPECT_FALSE(m_table.setRecNo(2));
    // Record 2 holds " MT" and is hidden, and so are 3 and 4, so the cursor goes on to 5. The
    // result is false because the requested record was not reached, although the cursor moved.
    EXPECT_EQ(m_table.RecNo(), 5);
    EXPECT_TRUE(m_table.setRecNo(6));

    // Filter off, first row, filter on: the first row that passes is current.
    ASSERT_TRUE(m_table.setFilterText("REG=\" MT\""));
    ASSERT_TRUE(m_table.setFiltered(false));
    ASSERT_TRUE(m_table.first());
    ASSERT_TRUE(m_table.setFiltered(true));
    EXPECT_EQ(m_table.RecNo(), 2);

    // An edit that hides the current row keeps it current until the cursor moves.
    ASSERT_TRUE(m_table.edit());
    // Record 2 now holds BF and fails the filter " MT". After the post the view contains record 4
    // alone, while the cursor still stands on 2.
    m_table.setValue("REG", "BF");
    ASSERT_TRUE(m_table.post());
    EXPECT_EQ(m_table.RecNo(), 2);
    EXPECT_EQ(m_table.recordCount(), 1);
    ASSERT_TRUE(m_table.next());
    EXPECT_EQ(m_table.RecNo(), 4);
    // Record 2 has left the view, so nothing precedes record 4 once the cursor has moved there.
    EXPECT_FALSE(m_table.prior());
}
