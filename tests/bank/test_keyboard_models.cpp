// The model-code table, Setup's list, catalogue columns and model tests.

#include "bank/keyboard_models.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace brenkolt::bank {
namespace {

// Runs each table row through the name, family, format and size functions, so that they agree
// about the same pair of header bytes. The other tests cover the format check on raw header bytes,
// the mapping from written names to catalogue columns, and the model list of Setup.
TEST(KeyboardModels, HeaderBytesToNamesAndTests)
{
    struct Case {
        quint8 variant, code;
        const char* name;
        bool genos, sx, newFormat;
    };
    // Code 193 alone does not settle the model: variant 12 gives Tyros 4, 15 gives PSR-SX920, and
    // 3 gives an empty name. A code without a model, such as 0 or 255, gives "unknown" instead, so
    // the two outcomes stay apart.
    const Case cases[] = {
        {0, 11, "Tyros 5/61", false, false, false},   {0, 12, "PSR-670", false, false, false},
        {0, 18, "Tyros 3", false, false, false},      {0, 32, "PSR-3000", false, false, false},
        {7, 66, "Genos 1", true, false, true},        {0, 117, "Tyros 2", false, false, false},
        {0, 136, "PSR-S910", false, false, false},    {0, 137, "PSR-S710", false, false, false},
        {0, 162, "PSR-S975", false, false, false},    {0, 163, "CVP-609", false, false, false},
        {0, 164, "PSR-S775", false, false, false},    {0, 165, "CVP-605", false, false, false},
        {0, 172, "PSR-SX900", false, true, true},     {0, 173, "PSR-SX700", false, true, true},
        {0, 177, "PSR-SX600", false, true, true},     {0, 184, "Tyros 5/76", false, false, false},
        {0, 185, "Genos 2", true, false, true},       {0, 190, "PSR-S950", false, false, false},
        {0, 191, "PSR-S750", false, false, false},    {12, 193, "Tyros 4", false, false, false},
        {15, 193, "PSR-SX920", false, true, true},    {3, 193, "", false, false, false},
        {0, 194, "PSR-SX720", false, true, true},     {0, 196, "CVP-701", false, false, false},
        {0, 198, "PSR-S900", false, false, false},    {0, 199, "PSR-S700", false, false, false},
        {0, 217, "Tyros 1", false, false, false},     {0, 223, "PSR-S970", false, false, false},
        {0, 224, "PSR-S770", false, false, false},    {0, 0, "unknown", false, false, false},
        {0, 255, "unknown", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(KeyboardModelName(c.variant, c.code), QString::fromLatin1(c.name));
        EXPECT_EQ(IsGenosBank(c.variant, c.code), c.genos);
        EXPECT_EQ(IsSXBank(c.variant, c.code), c.sx);
        EXPECT_EQ(IsNewFormatModel(c.variant, c.code), c.newFormat);
        // Ten memories go with the Genos rows only. The SX rows count as new format too, yet keep
        // eight, as do the rows without a model.
        EXPECT_EQ(MemoriesPerBank(c.variant, c.code), c.genos ? 10 : 8);
    }
}

TEST(KeyboardModels, NewFormatBankNeedsTheModelBytes)
{
    QByteArray header(8, '\0');
    // Index 7 is the last of the eight bytes, so a count of 8 takes in the model code 66 and a
    // count of 7 stops just before it. With the empty array the count claims more bytes than
    // exist, and the answer must be false.
    header[7] = char(66);
    EXPECT_TRUE(IsNewFormatBank(header, 8));
    EXPECT_FALSE(IsNewFormatBank(header, 7));
    EXPECT_FALSE(IsNewFormatBank(QByteArray(), 8));
}

TEST(KeyboardModels, NormalizeModelName)
{
    // Several spellings share one column: "Tyros 5", "Tyros 5/61" and "Tyros 5/76" all give 5, and
    // "psr_s 975" finds 16 despite its case, underscore and space. Column 0 means no column, also
    // for named keyboards such as PSR-670.
    const QList<QPair<QString, int>> cases = {
        {QStringLiteral("Tyros 1"), 1},    {QStringLiteral("T4"), 4},
        {QStringLiteral("Tyros 5/61"), 5}, {QStringLiteral("Tyros 5/76"), 5},
        {QStringLiteral("Tyros 5"), 5},    {QStringLiteral("Genos 1"), 6},
        {QStringLiteral("G"), 6},          {QStringLiteral("PSR-S700"), 7},
        {QStringLiteral("psr_s 975"), 16}, {QStringLiteral("S950"), 14},
        {QStringLiteral("SX600"), 17},     {QStringLiteral("PSR-SX600"), 17},
        {QStringLiteral("PSR-SX900"), 18}, {QStringLiteral("Genos 2"), 19},
        {QStringLiteral("SX920"), 21},     {QStringLiteral("PSR-670"), 0},
        {QStringLiteral("PSR-3000"), 0},   {QStringLiteral("CVP-609"), 0},
        {QStringLiteral("unknown"), 0},    {QString(), 0},
    };
    for (const auto& [name, column] : cases)
        EXPECT_EQ(NormalizeModelName(name), column) << name.toStdString();
}

TEST(KeyboardModels, SetupModelList)
{
    // The 22 entries have the indexes 0 to 21, so -1 and 22 lie just outside the two ends, and
    // each has its own text.
    EXPECT_EQ(SetupKeyboardModels().size(), 22);
    EXPECT_EQ(GetWorkstationModelName(-1), QStringLiteral("Set in setup!"));
    EXPECT_EQ(GetWorkstationModelName(14), QStringLiteral("Tyros 5"));
    EXPECT_EQ(GetWorkstationModelName(15), QStringLiteral("Genos 1"));
    EXPECT_EQ(GetWorkstationModelName(21), QStringLiteral("PSR-SX920"));
    EXPECT_EQ(GetWorkstationModelName(22), QStringLiteral("unknown!"));
    // A Setup index is not a catalogue column: index 15 is Genos 1, whose column is 6. The name
    // links the two numberings.
    EXPECT_EQ(NormalizeModelName(GetWorkstationModelName(14)), 5);
    EXPECT_TRUE(IsTyrosWorkstation(GetWorkstationModelName(10)));
    EXPECT_FALSE(IsTyrosWorkstation(GetWorkstationModelName(15)));
    EXPECT_TRUE(IsGenosOrSXModel(QStringLiteral("Genos 2")));
    EXPECT_TRUE(IsGenosOrSXModel(QStringLiteral("PSR-SX600")));
    EXPECT_FALSE(IsGenosOrSXModel(QStringLiteral("PSR-S975")));
}

} // namespace
} // namespace brenkolt::bank
