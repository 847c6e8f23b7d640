// The converter's model tables: names, per-model values, header bytes, the
// item length table expanded from its ranges, and the song-link layout.

#include "bank/keyboard_models.h"
#include "batch/convert_tables.h"
#include "tests/support/qt_print.h"

#include <QByteArray>
#include <QSet>

#include <gtest/gtest.h>

namespace brenkolt::batch {
namespace {

// The lookup answers 0 for a name it has no row for, so 0 can't stand for a model and callers can
// test for it before they index a table.
TEST(ConvertTables, ModelNamesMatchBankNamesInAnyCase)
{
    EXPECT_EQ(ConvertModelNumber(QStringLiteral("Genos 2")), 23);
    EXPECT_EQ(ConvertModelNumber(QStringLiteral("GENOS 2")), 23);
    EXPECT_EQ(ConvertModelNumber(QStringLiteral("genos 2")), 23);
    EXPECT_EQ(ConvertModelNumber(QStringLiteral("Tyros 5/61")), 16);
    EXPECT_EQ(ConvertModelNumber(QStringLiteral("psr-s910")), 8);
    // The PSR-SX600 has no model row of its own; the run treats it apart.
    EXPECT_EQ(ConvertModelNumber(QStringLiteral("PSR-SX600")), 0);
    EXPECT_EQ(ConvertModelNumber(QString()), 0);
    EXPECT_EQ(ConvertModelNumber(QStringLiteral("unknown")), 0);

    // The header bytes a model gets name that model again when a bank is read
    // (GENOS V1 and V2 carry the Genos 1 code and read as Genos 1).
    for (int n = 2; n <= kConvertModelCount; ++n) {
        SCOPED_TRACE(n);
        // The loop begins at 2 because row 1 has all-zero header bytes, which PerModelValues
        // checks, and so carries no code to read back.
        const HeaderBytes& h = ModelHeaderBytes()[size_t(n)];
        const int expected = (n == 19 || n == 20) ? 18 : n;
        // A round trip through two sources: the first two header bytes give a bank name, and that
        // name must lead back to the number. Row 12 starts with 10 and 217, so those two bytes
        // must yield a name that maps to 12.
        EXPECT_EQ(ConvertModelNumber(bank::KeyboardModelName(h[0], h[1])), expected);
    }
    // Only the name is compared here, since this model's number is 0 and its bytes live outside
    // the table.
    EXPECT_EQ(bank::KeyboardModelName(SX600HeaderBytes()[0], SX600HeaderBytes()[1]), QStringLiteral("PSR-SX600"));
}

TEST(ConvertTables, PerModelValues)
{
    // A sample of the rows, not all of them. The columns are in the order of the expectations
    // below; model 19, for example, has audio item 100, MIDI item 101, 3 right voices, 10
    // memories, a 22-byte header and UTF-8 on.
    const struct {
        int model;
        int audio, midi, voices, memories, header, utf8;
    } rows[] = {
        {1, 0, 5, 0, 8, 0, 0},       {2, 0, 5, 2, 8, 16, 0},      {3, 58, 5, 2, 8, 16, 0},
        {4, 64, 5, 2, 8, 16, 0},     {7, 0, 5, 2, 8, 16, 0},      {8, 58, 5, 2, 8, 16, 0},
        {11, 64, 5, 2, 8, 16, 0},    {12, 0, 5, 3, 8, 16, 0},     {14, 0, 5, 3, 8, 16, 0},
        {15, 58, 5, 3, 8, 16, 0},    {17, 58, 5, 3, 8, 16, 0},    {18, 100, 101, 3, 10, 16, 1},
        {19, 100, 101, 3, 10, 22, 1}, {21, 100, 101, 3, 8, 22, 1}, {23, 100, 101, 3, 10, 22, 1},
        {25, 100, 101, 3, 8, 22, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.model);
        // The tables are indexed by the model number itself, without subtracting one.
        const size_t n = size_t(r.model);
        EXPECT_EQ(ModelAudioLinkItem()[n], r.audio);
        EXPECT_EQ(ModelMidiLinkItem()[n], r.midi);
        EXPECT_EQ(ModelRightVoices()[n], r.voices);
        EXPECT_EQ(ModelMemoryCount()[n], r.memories);
        EXPECT_EQ(ModelHeaderLength()[n], r.header);
        EXPECT_EQ(ModelUsesUtf8()[n], r.utf8);
    }
    EXPECT_EQ(ModelHeaderBytes()[1], HeaderBytes{});
    EXPECT_EQ(ModelHeaderBytes()[12], (HeaderBytes{10, 217, 0, 0, 7, 7, 102, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ModelHeaderBytes()[19], (HeaderBytes{14, 66, 3, 1, 2, 0, 210, 0, 4, 0, 0, 14, 66}));
    EXPECT_EQ(ModelHeaderBytes()[22], (HeaderBytes{15, 172, 3, 1, 1, 0, 110, 0, 3, 0, 0, 15, 172}));
    EXPECT_EQ(SX600HeaderBytes(), (HeaderBytes{15, 177, 3, 1, 2, 0, 103, 0, 3, 0, 0, 15, 177}));
    // Only models with the 22-byte header carry bytes 22 to 27.
    for (int n = 1; n <= kConvertModelCount; ++n) {
        // Entries 7 to 12 stand for header bytes 22 to 27 (entry plus 15), which a 16-byte header
        // has no room for. A value left there for such a model would be a wrong row.
        if (ModelHeaderLength()[size_t(n)] != 22) {
            for (size_t k = 7; k < 13; ++k)
                EXPECT_EQ(ModelHeaderBytes()[size_t(n)][k], 0) << n;
        }
    }
}

TEST(ConvertTables, ItemLengthTableRowsAndValues)
{
    const auto& rows = ItemLengthTable();
    // 256 possible ids less the 55 without a row (6 single ones, 9 from 0x30, 4 from 0x49 and 36
    // from 0xDC) leave 201. A change to the ranges has to keep the count and the set below in
    // step.
    ASSERT_EQ(rows.size(), 201u);
    // Strictly rising ids also rule out an id that two ranges both expand.
    for (size_t k = 1; k < rows.size(); ++k)
        EXPECT_LT(rows[k - 1].id, rows[k].id);

    QSet<int> withoutRow{0x00, 0x23, 0x2E, 0x3B, 0x3F, 0x4F};
    for (int id = 0x30; id <= 0x38; ++id)
        withoutRow.insert(id);
    for (int id = 0x49; id <= 0x4C; ++id)
        withoutRow.insert(id);
    for (int id = 0xDC; id <= 0xFF; ++id)
        withoutRow.insert(id);
    // All 256 ids are tried, so a missing row and a row too many both show up.
    for (int id = 0; id < 256; ++id)
        EXPECT_EQ(ItemLengthRowFor(quint8(id)) == nullptr, withoutRow.contains(id)) << id;

    // Spot values, at least one in every model's column.
    const struct {
        int id;
        int model;
        const char* code;
    } spots[] = {
        {0x01, 2, "VV"},  {0x02, 2, "04"},  {0x02, 7, "05"},  {0x0A, 3, "0C"},  {0x1E, 4, "11"},
        {0x11, 5, "34"},  {0x26, 5, "10"},  {0x26, 6, "07"},  {0x0A, 8, "0C"},  {0x1E, 9, "11"},
        {0x0F, 10, "2A"}, {0x0B, 11, "35"}, {0x3A, 12, "00"}, {0x2C, 12, "08"}, {0x3A, 13, "VV"},
        {0x41, 13, "51"}, {0x1E, 14, "0F"}, {0x2F, 15, "2F"}, {0x5D, 15, "00"}, {0x5D, 16, "15"},
        {0x1E, 17, "11"}, {0x67, 18, "ZZ"}, {0x28, 19, "1C"}, {0x0B, 19, "35"}, {0x2B, 20, "06"},
        {0x0B, 20, "36"}, {0x4E, 21, "00"}, {0x9D, 21, "B8"}, {0x47, 22, "00"}, {0x9D, 22, "D8"},
        {0x07, 23, "1D"}, {0x08, 23, "86"}, {0x40, 23, "15"}, {0x79, 23, "LL"}, {0xA4, 24, "04"},
        {0x6D, 24, "F4"}, {0x76, 25, "SS"}, {0xDB, 25, "17"}, {0xD8, 22, "00"}, {0xB1, 2, "NN"},
        {0x4D, 25, "76"}, {0x1C, 2, "07"}, {0xA5, 25, "LL"}, {0xB0, 18, "D8"}, {0x05, 21, "00"},
    };
    // The row is found by item id first, then the model picks the column in it. The assertion
    // stops the test before a null row is used.
    for (const auto& s : spots) {
        const ItemLengthRow* row = ItemLengthRowFor(quint8(s.id));
        ASSERT_NE(row, nullptr) << s.id;
        EXPECT_EQ(row->code(s.model), QLatin1String(s.code)) << "item " << s.id << " model " << s.model;
    }
    // An item can have a row and still give an empty code for a model, as here for models 1 and
    // 26, so a non-null row alone doesn't promise a length.
    EXPECT_EQ(ItemLengthRowFor(0x02)->code(1), QString());
    EXPECT_EQ(ItemLengthRowFor(0x02)->code(26), QString());

    // Two hexadecimal digits reach 255 at most, so 308, 366 and 1288 need letter pairs. "VV" and
    // "NN" give no number at all, which differs from "00", a real length of 0.
    const struct {
        const char* code;
        std::optional<int> length;
    } codes[] = {{"VV", std::nullopt}, {"NN", std::nullopt}, {"LL", 308}, {"SS", 1288},
                 {"ZZ", 366},         {"F4", 244},          {"00", 0},   {"0A", 10}};
    for (const auto& c : codes)
        EXPECT_EQ(ItemLengthFromCode(QLatin1String(c.code)), c.length) << c.code;
}

TEST(ConvertTables, LinkTableField)
{
    // Field text is hexadecimal: "3A" is 58. Part 1 is what stands before the slash and part 2
    // what stands after it. Rows and fields outside the table, such as row -1 or field 8, must
    // give no value instead of reading past an array.
    const struct {
        int row, field, part;
        char kind;
        std::optional<int> value;
    } cases[] = {
        {0, 7, 1, 'A', 0x29},  // "29/8+9": item 41
        {0, 7, 2, 'A', 9},     // ... offset 9, the digit before '+' dropped
        {18, 4, 2, 'A', 10},   // "66/A"
        {3, 2, 0, 'A', 58},    // "3A"
        {3, 2, 1, 'A', 58},    // a field without '/' is taken whole
        {0, 2, 0, 'A', 64},    {21, 2, 0, 'A', 101}, {21, 3, 2, 'A', 16}, {21, 4, 1, 'A', 102},
        {18, 3, 1, 'A', 102},  {18, 3, 1, 'M', 4},   // rows 18 to 20 read the Genos 1 MIDI layout for MIDI
        {20, 7, 2, 'M', 9},    {20, 2, 0, 'M', 100}, {23, 3, 1, 'M', 102}, {23, 7, 2, 'M', 20},
        {25, 5, 0, 'M', 100},  {15, 6, 2, 'M', 6},   {10, 3, 1, 'A', 65},
        {2, 2, 0, 'A', std::nullopt},   // "--"
        {12, 2, 0, 'M', std::nullopt},  // "--"
        {1, 2, 0, 'A', std::nullopt},   // the title row
        {26, 2, 0, 'A', std::nullopt},  {-1, 2, 0, 'A', std::nullopt},
        {5, 0, 0, 'A', std::nullopt},   {5, 8, 0, 'A', std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LinkTableField(c.row, c.field, c.part, c.kind), c.value)
            << "row " << c.row << " field " << c.field << " part " << c.part << " kind " << c.kind;
    }
    // The bank name "Genos 2" finds row 23, whatever the case.
    for (const QString& name : {QStringLiteral("Genos 2"), QStringLiteral("GENOS 2"), QStringLiteral("gEnOs 2")})
        EXPECT_EQ(LinkTableField(ConvertModelNumber(name), kMidiItem, 0, 'M'), 101) << name.toStdString();
    // Column 0 holds the short model name, so this shows that the layout rows follow the same
    // numbering as the model lookup.
    EXPECT_EQ(QString::fromLatin1(SongLinkLayout()[size_t(ConvertModelNumber(QStringLiteral("GENOS 2")))][0]),
              QStringLiteral("G2"));
    // An array row written with fewer strings than it has room for is filled up with null
    // pointers, which this loop would find.
    for (const auto& row : SongLinkLayout()) {
        for (const char* field : row)
            EXPECT_NE(field, nullptr);
    }
}

TEST(ConvertTables, ItemListsAndPayloads)
{
    EXPECT_EQ(Genos2OnlyItems(), (std::array<quint8, 8>{0xA5, 0xA6, 0xA8, 0xA9, 0xAB, 0xAC, 0xAE, 0xAF}));

    const auto& newer = NewerModelItems();
    // Index 3 is 0x45 and index 4 is already 0x50, so the list is no plain run of ids and a
    // position can't be worked out from an id by subtraction.
    EXPECT_EQ(newer[0], 0x42);
    EXPECT_EQ(newer[3], 0x45);
    EXPECT_EQ(newer[4], 0x50);
    EXPECT_EQ(newer[130], 0xDB);
    for (size_t k = 1; k < newer.size(); ++k)
        EXPECT_LT(newer[k - 1], newer[k]);
    const QSet<int> items(newer.begin(), newer.end());
    for (int gap : {0x46, 0x4F, 0x64, 0x65, 0x66, 0x6D, 0x6F, 0x77, 0x87, 0x97, 0xA7, 0xB7, 0xC7, 0xD7, 0xDC})
        EXPECT_FALSE(items.contains(gap)) << gap;
    // These ids border the gaps, such as 0x76 and 0x78 around 0x77, and catch a range that ends
    // one too early or starts one too late.
    for (int id : {0x63, 0x67, 0x76, 0x78, 0x86, 0x88, 0xA6, 0xA8, 0xD6, 0xD8})
        EXPECT_TRUE(items.contains(id)) << id;

    const QByteArray song = QByteArray::fromHex(DefaultSongParams().toLatin1());
    // fromHex skips characters that aren't hexadecimal digits, so a typing error shows up as a
    // wrong size. The check must also come before the indexing below.
    ASSERT_EQ(song.size(), 21);
    // k counts payload bytes from 1, hence the k - 1 in the index.
    for (int k = 1; k <= 21; ++k)
        EXPECT_EQ(quint8(song[k - 1]), (k == 1 || k == 5 || k == 11 || k == 15) ? 100 : 0) << k;
    // Comparing whole arrays checks the length of ten as well as the zeros.
    EXPECT_EQ(QByteArray::fromHex(EmptyLinkParams().toLatin1()), QByteArray(10, '\0'));
}

} // namespace
} // namespace brenkolt::batch
