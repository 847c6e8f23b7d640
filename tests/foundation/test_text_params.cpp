// Placeholder filling of message texts.

#include "foundation/text_params.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

using brenkolt::foundation::InsertTextParams;

namespace {

struct ParamCase {
    const char* text;
    const char* p1;
    const char* p2;
    const char* p3;
    const char* expected;
};

class InsertTextParamsTest : public ::testing::TestWithParam<ParamCase> {};

TEST_P(InsertTextParamsTest, FillsPlaceholdersAndAppendsThreeBlanks)
{
    const ParamCase& c = GetParam();
    EXPECT_EQ(InsertTextParams(QString::fromUtf8(c.text), QString::fromUtf8(c.p1),
                               QString::fromUtf8(c.p2), QString::fromUtf8(c.p3)),
              QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InsertTextParamsTest,
    ::testing::Values(
        ParamCase{"File %%% not found", "/home/u/Bänke/A.RGT", "", "", "File /home/u/Bänke/A.RGT not found   "},
        // An empty argument takes its placeholder and the blank before it away.
        ParamCase{"File %%% not found", "", "", "", "File not found   "},
        ParamCase{"not supported: %%%", "", "", "", "not supported:   "},
        ParamCase{"%%%: no file", "", "", "", ": no file   "},
        ParamCase{"%%% and %%%", "x", "", "", "x and x   "},
        ParamCase{"%%% $$$ ###", "a", "b", "c", "a b c   "},
        ParamCase{"%%% $$$ ###", "a", "", "c", "a c   "},
        ParamCase{"%%% $$$ ###", "", "", "", "   "},
        // An argument carrying a later placeholder is filled by the later step.
        ParamCase{"%%%", "1 $$$", "2 ###", "3", "1 2 3   "},
        // A later argument is not searched for earlier placeholders.
        ParamCase{"$$$", "x", "%%%", "", "%%%   "},
        ParamCase{"###%%%", "", "", "", "   "},
        ParamCase{"%%%%", "X", "", "", "X%   "},
        ParamCase{"", "", "", "", "   "}));

} // namespace
