// Finding script lines by their code key, and hex digit values.

#include "script/script_find.h"
#include "script/script_table.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace brenkolt::script {
namespace {

TEST(FindScriptLine, TopmostMatchAndDeleteAll)
{
    ScriptTable table;
    table.setLines({"00000: ~ 0 4/4", "00001: B1 07 64\t;Part R1 Volume 100", "00002: F0 43 73 01 50 08 00 00 7F F7",
                    "00003: B1 07 50 ;B107 in a comment does not count", "00004: ;B1 07"});
    QString line;
    int index = 0;
    FindScriptLine(table, line, "B1 07", index, false);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(line, "00001: B1 07 64\t;Part R1 Volume 100");
    EXPECT_EQ(IndexOfScriptLine(table, "F043730150080000"), 2);
    // Matching is on text, across byte boundaries.
    EXPECT_EQ(IndexOfScriptLine(table, "0 7F"), 2);
    // An empty key finds nothing, although every text contains the empty string.
    EXPECT_EQ(IndexOfScriptLine(table, ""), -1);

    FindScriptLine(table, line, "B107", index, true);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(table.lineCount(), 3);
    EXPECT_EQ(table.line(2), "00004: ;B1 07");

    FindScriptLine(table, line, "9999", index, true);
    EXPECT_EQ(index, -1);
    EXPECT_TRUE(line.isEmpty());
}

TEST(HexDigitValue, BothCasesAndAnErrorForOthers)
{
    EXPECT_EQ(HexDigitValue('0'), 0);
    EXPECT_EQ(HexDigitValue('9'), 9);
    EXPECT_EQ(HexDigitValue('A'), 10);
    EXPECT_EQ(HexDigitValue('f'), 15);
    EXPECT_THROW(HexDigitValue('G'), HexDigitError);
    // A blank is an error too, so it has to be removed before digits are read.
    EXPECT_THROW(HexDigitValue(' '), HexDigitError);
}

} // namespace
} // namespace brenkolt::script
