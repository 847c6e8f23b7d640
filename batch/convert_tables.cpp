// The converter's per-model tables. The item length table is kept as joined
// id ranges, the way it is read and checked, and expanded once on first use.

#include "batch/convert_tables.h"

#include <algorithm>
#include <cstring>

namespace brenkolt::batch {

namespace {

// Holds the constant tables for converting between keyboard models and the functions that look
// values up in them. The per-model arrays, the names and the link layout share one index, the
// model number, so they must keep the same order. Ranges and texts are expanded into static tables
// on the first call, and later calls return references to the same data. For an item length the
// path is ItemLengthRowFor by id, code by model, then ItemLengthFromCode, which turns the two
// characters into a number. LinkTableField picks and reads a field of the song-link layout in one
// step.
struct ItemLengthRange {
    // Both ends belong to the range: 1E to 22 stands for five ids. No id may appear in two ranges,
    // as it would take up two rows of the expanded table.
    quint8 first;
    quint8 last;
    // 24 two-character codes separated by blanks, models 2 to 25.
    const char* codes;
};

// Consecutive ids with equal columns share a range; 48 and 4D are equal but
// not consecutive, so they stand as two ranges.
constexpr ItemLengthRange kItemLengthRanges[] = {
    {0x01, 0x01, "VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV"},
    {0x02, 0x02, "04 0A 0A 0A 0A 05 0A 0A 0A 0A 04 05 0A 0A 0A 0A 10 10 10 10 10 10 10 10"},
    {0x03, 0x03, "03 03 03 03 03 03 03 03 03 03 03 03 03 03 03 03 03 03 03 03 03 03 03 03"},
    {0x04, 0x04, "12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12"},
    {0x05, 0x05, "VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV 00 00 VV 00 00"},
    {0x06, 0x06, "NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN"},
    {0x07, 0x07, "0F 0F 0F 11 11 0F 0F 0F 11 11 0F 0F 0F 11 11 11 13 16 16 16 16 1D 1D 1D"},
    {0x08, 0x08, "7D 7D 7D 7D 7D 7D 7D 7D 7D 7D 7D 7D 7D 7D 7D 7D 7D 7D 7D 7D 7D 86 7D 7D"},
    {0x09, 0x09, "VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV"},
    {0x0A, 0x0A, "0A 0C 0C 10 10 0B 0C 0C 10 10 0A 0B 0C 0C 10 10 14 14 14 14 14 14 14 14"},
    {0x0B, 0x0B, "2A 2A 2A 34 35 2A 2A 2A 34 35 2A 2A 2A 2A 34 34 35 35 36 36 36 47 47 47"},
    {0x0C, 0x0C, "NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN"},
    {0x0D, 0x0D, "0A 0B 0B 4C 4C 0B 0B 0B 4C 4C 0A 0B 0B 0B 0B 0B 4C 4C 4C 4C 4C 4C 4C 4C"},
    {0x0E, 0x0E, "NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN"},
    {0x0F, 0x0F, "2A 2A 2A 34 35 2A 2A 2A 2A 35 2A 2A 2A 2A 34 34 35 36 36 36 36 47 47 47"},
    {0x10, 0x10, "NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN"},
    {0x11, 0x11, "0A 0B 0B 34 4C 0B 0B 0B 4C 4C 0A 0B 0B 0B 0B 0B 4C 4C 4C 4C 4C 4C 4C 4C"},
    {0x12, 0x12, "NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN"},
    {0x13, 0x13, "2A 2A 2A 34 35 2A 2A 2A 2A 35 2A 2A 2A 2A 34 34 35 36 36 36 36 47 47 47"},
    {0x14, 0x14, "NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN"},
    {0x15, 0x15, "0A 0B 0B 34 4C 0B 0B 0B 4C 4C 0A 0B 0B 0B 0B 0B 4C 4C 4C 4C 4C 4C 4C 4C"},
    {0x16, 0x16, "NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN"},
    {0x17, 0x17, "2A 2A 2A 34 35 2A 2A 2A 2A 35 2A 2A 2A 2A 34 34 35 36 36 36 36 47 47 47"},
    {0x18, 0x18, "NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN"},
    {0x19, 0x19, "0A 0B 0B 4C 4C 0B 0B 0B 4C 4C 0A 0B 0B 0B 0B 0B 4C 4C 4C 4C 4C 4C 4C 4C"},
    {0x1A, 0x1A, "NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN"},
    {0x1B, 0x1C, "07 07 07 07 07 07 07 07 07 07 07 07 07 07 07 07 07 07 07 07 07 07 07 07"},
    {0x1D, 0x1D, "0D 0F 0F 0F 0F 0F 0F 0F 0F 0F 0D 0F 0F 0F 0F 0F 0F 0F 0F 0F 0F 0F 0F 0F"},
    {0x1E, 0x22, "0D 0F 11 15 15 0F 0F 11 15 15 0D 0F 0F 0F 11 11 15 15 15 15 15 15 15 15"},
    {0x24, 0x24, "08 0E 0E 0E 0E 0E 0E 0E 0E 0E 08 0E 0E 0E 0E 0E 0F 0F 0F 0F 0F 0F 0F 0F"},
    {0x25, 0x25, "VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV"},
    {0x26, 0x26, "06 06 06 10 07 06 06 06 10 07 06 06 06 06 06 06 09 09 09 09 09 09 09 09"},
    {0x27, 0x27, "03 03 03 03 03 03 03 03 03 03 03 03 03 03 03 03 03 03 03 03 03 03 03 03"},
    {0x28, 0x28, "10 10 10 10 10 10 10 10 10 10 10 10 10 10 10 10 10 1C 1C 1C 1C 1C 1C 1C"},
    {0x29, 0x29, "07 07 07 07 07 07 07 07 07 07 07 07 07 07 07 07 07 07 07 07 07 07 07 07"},
    {0x2A, 0x2A, "18 18 18 18 18 18 18 18 18 18 18 18 18 18 18 18 18 18 18 18 18 24 24 24"},
    {0x2B, 0x2B, "04 04 04 04 04 04 04 04 04 04 04 04 04 04 04 04 04 04 06 06 06 06 06 06"},
    {0x2C, 0x2C, "08 28 28 28 28 28 28 28 28 28 08 28 28 28 28 28 28 28 28 28 28 28 28 28"},
    {0x2D, 0x2D, "0B 41 41 41 41 41 41 41 41 41 0B 41 41 41 41 41 41 41 41 41 41 41 41 41"},
    {0x2F, 0x2F, "2C 2C 2C 2C 2C 2C 2C 2C 2C 2C 2C 2C 2C 2F 2F 2F 30 30 30 33 33 33 33 33"},
    {0x39, 0x39, "VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV"},
    {0x3A, 0x3A, "VV VV VV 00 00 VV VV VV 00 00 00 VV VV VV VV VV 00 00 00 00 00 00 00 00"},
    {0x3C, 0x3E, "0F 0F 11 15 15 0F 0F 11 15 15 0F 0F 0F 0F 11 11 15 15 15 15 15 15 15 15"},
    {0x40, 0x40, "00 00 00 VV VV 00 00 00 VV VV 00 00 00 00 00 00 00 00 00 00 00 15 15 15"},
    {0x41, 0x41, "0A 0A 0A 0A 0A 0A 0A 0A 0A 0A 0A 51 0A 0A 0A 0A 0A 0A 0A 0A 0A 0A 0A 0A"},
    {0x42, 0x45, "VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV VV"},
    {0x46, 0x46, "23 23 23 23 23 23 23 23 23 23 23 23 23 23 23 23 23 23 23 23 23 23 23 23"},
    {0x47, 0x47, "0A 0A 0A 0A 0A 0A 0A 0A 0A 0A 0A 0A 0A 0A 0A 0A 0A 0A 0A 0A 00 0A 0A 0A"},
    {0x48, 0x48, "76 76 76 76 76 76 76 76 76 76 76 76 76 76 76 76 76 76 76 76 76 76 76 76"},
    {0x4D, 0x4D, "76 76 76 76 76 76 76 76 76 76 76 76 76 76 76 76 76 76 76 76 76 76 76 76"},
    {0x4E, 0x4E, "02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 00 00 02 00 00"},
    {0x50, 0x5C, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 15 15 15 15 15 15 15 15"},
    {0x5D, 0x5D, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 15 15 15 15 15 15 15 15 15 15"},
    {0x5E, 0x63, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 15 15 15 15 15 15 15 15"},
    {0x64, 0x65, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 VV VV VV VV VV VV VV VV"},
    {0x66, 0x66, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 15 15 15 15 15 15 15 15"},
    {0x67, 0x6C, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 ZZ ZZ ZZ ZZ ZZ ZZ ZZ ZZ"},
    {0x6D, 0x75, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 F4 F4 F4 F4 F4 F4 F4 F4"},
    {0x76, 0x76, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 SS SS SS SS SS SS SS SS"},
    {0x77, 0x77, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 01 01 01 01 01 01 01"},
    {0x78, 0x78, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 VV VV VV VV VV VV VV VV"},
    {0x79, 0x9C, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 D8 D8 D8 D8 D8 LL LL LL"},
    {0x9D, 0xA3, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 B8 B8 B8 B8 D8 CA CA CA"},
    {0xA4, 0xA4, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 03 03 03 03 03 04 04 04"},
    {0xA5, 0xB0, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 D8 D8 D8 D8 D8 LL LL LL"},
    {0xB1, 0xD7, "NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN NN"},
    {0xD8, 0xDA, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 CA CA CA"},
    {0xDB, 0xDB, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 17 17 17"},
};

// Header values for models 1 to 25 in the order of kHeaderBytePositions.
constexpr quint8 kHeaderValues[kConvertModelCount + 1][13] = {
    {},
    {},                                                      // 1 placeholder
    {11, 199, 2, 0, 0, 0, 102, 0, 0, 0, 0, 0, 0},            // PSR-S700
    {12, 137, 2, 0, 3, 0, 102, 0, 0, 0, 0, 0, 0},            // PSR-S710
    {12, 191, 2, 7, 1, 0, 102, 0, 0, 0, 0, 0, 0},            // PSR-S750
    {13, 224, 2, 9, 0, 0, 102, 0, 0, 0, 0, 0, 0},            // PSR-S770
    {15, 164, 2, 11, 1, 0, 102, 0, 0, 0, 0, 0, 0},           // PSR-S775
    {11, 198, 2, 0, 0, 0, 102, 0, 0, 0, 0, 0, 0},            // PSR-S900
    {12, 136, 2, 0, 3, 0, 102, 0, 0, 0, 0, 0, 0},            // PSR-S910
    {12, 190, 2, 7, 1, 1, 102, 0, 0, 0, 0, 0, 0},            // PSR-S950
    {13, 223, 2, 9, 0, 0, 102, 0, 0, 0, 0, 0, 0},            // PSR-S970
    {15, 162, 2, 11, 1, 1, 102, 0, 0, 0, 0, 0, 0},           // PSR-S975
    {10, 217, 0, 0, 7, 7, 102, 0, 0, 0, 0, 0, 0},            // TYROS 1
    {11, 117, 2, 0, 0, 0, 102, 0, 0, 0, 0, 0, 0},            // TYROS 2
    {12, 18, 2, 0, 2, 2, 102, 0, 0, 0, 0, 0, 0},             // TYROS 3
    {12, 193, 2, 0, 3, 3, 102, 0, 0, 0, 0, 0, 0},            // TYROS 4
    {13, 11, 2, 8, 2, 2, 102, 0, 0, 0, 0, 0, 0},             // TYROS 5/61
    {13, 184, 2, 8, 2, 2, 102, 0, 0, 0, 0, 0, 0},            // TYROS 5/76
    {14, 66, 2, 10, 1, 0, 102, 0, 0, 0, 0, 0, 0},            // GENOS 1
    {14, 66, 3, 1, 2, 0, 210, 0, 4, 0, 0, 14, 66},           // GENOS V1
    {14, 66, 3, 1, 2, 0, 213, 0, 4, 0, 0, 14, 66},           // GENOS V2
    {15, 173, 3, 1, 1, 0, 101, 0, 3, 0, 0, 15, 173},         // PSR-SX700
    {15, 172, 3, 1, 1, 0, 110, 0, 3, 0, 0, 15, 172},         // PSR-SX900
    {15, 185, 4, 0, 0, 0, 102, 0, 4, 0, 0, 15, 185},         // Genos 2
    {15, 194, 4, 1, 0, 0, 110, 0, 3, 0, 0, 15, 194},         // PSR-SX720
    {15, 193, 4, 1, 0, 0, 110, 0, 3, 0, 0, 15, 193},         // PSR-SX920
};

// An id range with both ends included, here without length codes.
struct IdRange {
    quint8 first;
    quint8 last;
};

// The ranges add up to 4 + 20 + 6 + 7 + six times 15 + 4 = 131 ids, the fixed size of the array
// that NewerModelItems fills. A change to a range has to go with a change to that size.
constexpr IdRange kNewerModelRanges[] = {
    {0x42, 0x45}, {0x50, 0x63}, {0x67, 0x6C}, {0x70, 0x76}, {0x78, 0x86}, {0x88, 0x96},
    {0x98, 0xA6}, {0xA8, 0xB6}, {0xB8, 0xC6}, {0xC8, 0xD6}, {0xD8, 0xDB},
};

// Shifts a list of 25 values by one place, so that the first lands at index 1, the first model
// number. Index 0 stays 0.
ModelBytes modelBytes(std::initializer_list<quint8> values)
{
    ModelBytes bytes{};
    // The list must not hold more than 25 values, as the copy runs to its end without a check. A
    // shorter list would leave the last models at 0.
    std::copy(values.begin(), values.end(), bytes.begin() + 1);
    return bytes;
}

} // namespace

// The position of a name is the model number that the other per-model tables use, so a new name
// can only go at the end, together with a new entry in each of them.
const std::array<QString, kConvertModelCount + 1>& ConvertModelNames()
{
    // Built on the first call and then kept. C++ initialises a static local once even when several
    // threads arrive together, and the other tables here rely on the same.
    static const std::array<QString, kConvertModelCount + 1> names{
        QString(),
        QStringLiteral(" "),
        QStringLiteral("PSR-S700"),   QStringLiteral("PSR-S710"),   QStringLiteral("PSR-S750"),
        QStringLiteral("PSR-S770"),   QStringLiteral("PSR-S775"),   QStringLiteral("PSR-S900"),
        QStringLiteral("PSR-S910"),   QStringLiteral("PSR-S950"),   QStringLiteral("PSR-S970"),
        QStringLiteral("PSR-S975"),
        QStringLiteral("TYROS 1"),    QStringLiteral("TYROS 2"),    QStringLiteral("TYROS 3"),
        QStringLiteral("TYROS 4"),    QStringLiteral("TYROS 5/61"), QStringLiteral("TYROS 5/76"),
        QStringLiteral("GENOS 1"),    QStringLiteral("GENOS V1"),   QStringLiteral("GENOS V2"),
        QStringLiteral("PSR-SX700"),  QStringLiteral("PSR-SX900"),
        QStringLiteral("Genos 2"),
        QStringLiteral("PSR-SX720"),  QStringLiteral("PSR-SX920"),
    };
    return names;
}

// Searches in order and returns the first match: "genos 2" becomes GENOS 2 and gives 23. Nothing
// is trimmed, so the placeholder at index 1 answers only to a single blank.
int ConvertModelNumber(const QString& name)
{
    const QString wanted = name.toUpper();
    const auto& names = ConvertModelNames();
    // Starts at 1 to leave out the empty name at index 0. An empty text therefore gives 0, the
    // answer for no match.
    for (int n = 1; n <= kConvertModelCount; ++n) {
        // The stored name is put in capitals too, because "Genos 2" is kept in mixed case.
        if (names[size_t(n)].toUpper() == wanted)
            return n;
    }
    return 0;
}

// For example PSR-S710, model 3, has 58 and PSR-S750, model 4, has 64, while the eight models from
// 18 on have 100.
const ModelBytes& ModelAudioLinkItem()
{
    static const ModelBytes v = modelBytes({0, 0, 58, 64, 64, 64, 0, 58, 64, 64, 64, 0, 0, 0, 58, 58, 58,
                                            100, 100, 100, 100, 100, 100, 100, 100});
    return v;
}

// The change from 5 to 101 falls between models 17 and 18, the same place where the audio links go
// over to 100.
const ModelBytes& ModelMidiLinkItem()
{
    static const ModelBytes v = modelBytes({5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5,
                                            101, 101, 101, 101, 101, 101, 101, 101});
    return v;
}

// The value 2 stands for models 2 to 11 and the value 3 for 12 to 25; the placeholder has 0.
const ModelBytes& ModelRightVoices()
{
    static const ModelBytes v = modelBytes({0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3,
                                            3, 3, 3, 3, 3, 3, 3, 3});
    return v;
}

// Ten memories go with models 18, 19, 20 and 23. The others have eight, the placeholder included.
const ModelBytes& ModelMemoryCount()
{
    static const ModelBytes v = modelBytes({8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8,
                                            10, 10, 10, 8, 8, 10, 8, 8});
    return v;
}

// The longer header starts at model 19. For the models before it the last six values of a
// ModelHeaderBytes row are 0.
const ModelBytes& ModelHeaderLength()
{
    static const ModelBytes v = modelBytes({0, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16,
                                            16, 22, 22, 22, 22, 22, 22, 22});
    return v;
}

// The flag turns to 1 at model 18, one model before the header grows to 22, so neither can be
// derived from the other.
const ModelBytes& ModelUsesUtf8()
{
    static const ModelBytes v = modelBytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                            1, 1, 1, 1, 1, 1, 1, 1});
    return v;
}

// Row n belongs to model n, and the place of a value in the row picks its file position from
// kHeaderBytePositions. For PSR-S700 the 11 and 199 belong to bytes 6 and 7 and the 102 to byte
// 21.
const std::array<HeaderBytes, kConvertModelCount + 1>& ModelHeaderBytes()
{
    static const std::array<HeaderBytes, kConvertModelCount + 1> table = [] {
        std::array<HeaderBytes, kConvertModelCount + 1> t{};
        // Rows 0 and 1 have empty braces in kHeaderValues and so come out as thirteen zeros.
        for (size_t n = 0; n < t.size(); ++n)
            std::copy(std::begin(kHeaderValues[n]), std::end(kHeaderValues[n]), t[n].begin());
        return t;
    }();
    return table;
}

// Kept apart because the SX600 shares model number 21 with the PSR-SX700, and the per-model table
// has one row for that number. Bytes 26 and 27 repeat bytes 6 and 7, here 15 and 177, as they do
// in the rows for models 19 to 25.
const HeaderBytes& SX600HeaderBytes()
{
    static const HeaderBytes bytes{15, 177, 3, 1, 2, 0, 103, 0, 3, 0, 0, 15, 177};
    return bytes;
}

QString ItemLengthRow::code(int model) const
{
    if (model < 2 || model > kConvertModelCount)
        return {};
    // Index 0 holds model 2, where the table starts. Model 18 reads codes[16], which in the row
    // for id 07 is "13".
    const auto& c = codes[size_t(model - 2)];
    // The two characters have no closing zero, so the length has to be given.
    return QString::fromLatin1(c.data(), 2);
}

// "13" gives 19 and "00" gives 0, which is a different answer from nullopt. The empty text that
// code() returns for a model out of range ends as nullopt too, so that item would keep its length.
std::optional<int> ItemLengthFromCode(const QString& code)
{
    if (code == QLatin1String("VV") || code == QLatin1String("NN"))
        return std::nullopt;
    // 308 is 134 in hex and does not fit two hex digits, which reach 255 at most. SS and ZZ are
    // letter codes for lengths above that limit as well.
    if (code == QLatin1String("LL"))
        return 308;
    if (code == QLatin1String("SS"))
        return 1288;
    if (code == QLatin1String("ZZ"))
        return 366;
    bool ok = false;
    const int length = code.toInt(&ok, 16);
    // toInt would also read a single digit, so the size is checked as well: "F" is no code.
    if (!ok || code.size() != 2)
        return std::nullopt;
    return length;
}

// Writes one row per id, so a range such as 79 to 9C yields 36 rows with the same codes. All
// ranges together give exactly 201.
const std::array<ItemLengthRow, 201>& ItemLengthTable()
{
    static const std::array<ItemLengthRow, 201> table = [] {
        std::array<ItemLengthRow, 201> rows{};
        size_t n = 0;
        for (const ItemLengthRange& range : kItemLengthRanges) {
            // The counter is an int, so that even a range ending at FF would end the loop; a
            // quint8 would wrap to 0 and go on.
            for (int id = range.first; id <= range.last; ++id) {
                // at() throws if the ranges give more than 201 ids. Fewer would leave rows with id
                // 0, which the sort moves to the front.
                ItemLengthRow& row = rows.at(n++);
                row.id = quint8(id);
                for (size_t k = 0; k < row.codes.size(); ++k) {
                    // A code takes three characters of the string, two of its own and a blank, so
                    // code 16 is at characters 48 and 49. Each string needs all 24 codes, 71
                    // characters, as its end is not looked for.
                    row.codes[k][0] = range.codes[k * 3];
                    row.codes[k][1] = range.codes[k * 3 + 1];
                }
            }
        }
        // The binary search in ItemLengthRowFor needs ascending ids. The sort keeps that true
        // whatever the order of kItemLengthRanges.
        std::sort(rows.begin(), rows.end(),
                  [](const ItemLengthRow& a, const ItemLengthRow& b) { return a.id < b.id; });
        return rows;
    }();
    return table;
}

// Finds the row by binary search. The pointer stays valid, because the table is built once and not
// changed afterwards.
const ItemLengthRow* ItemLengthRowFor(quint8 id)
{
    const auto& rows = ItemLengthTable();
    const auto it = std::lower_bound(rows.begin(), rows.end(), id,
                                     [](const ItemLengthRow& row, quint8 value) { return row.id < value; });
    // lower_bound gives the first row whose id is not smaller, which for 23 is the row of 24; only
    // the comparison shows that 23 has no row. Above DB it gives the end, which must not be read.
    return (it != rows.end() && it->id == id) ? &*it : nullptr;
}

// From row 2 on the row index is the model number, so a model can be passed to LinkTableField as
// its row. The titles fit in row 1 because model 1 is only a placeholder.
const std::array<LinkLayoutRow, kConvertModelCount + 1>& SongLinkLayout()
{
    static const std::array<LinkLayoutRow, kConvertModelCount + 1> rows{{
        {"SX600", "40", "41/6", "41/A", "5", "4/6", "29/8+9"},
        {"Typ", "GAud", "AVol", "Strac", "GMid", "Vol ", "Temp"},
        {"700", "--", "47/6", "47/A", "5", "4/6", "29/8+9"},
        {"710", "3A", "47/6", "47/A", "5", "4/6", "29/8+9"},
        {"750", "3A", "47/6", "47/A", "5", "4/6", "29/8+9"},
        {"770", "40", "41/6", "41/A", "5", "4/6", "29/8+9"},
        {"775", "40", "41/6", "41/A", "5", "4/6", "29/8+9"},
        {"900", "3A", "47/6", "47/A", "5", "4/6", "29/8+9"},
        {"910", "3A", "47/6", "47/A", "5", "4/6", "29/8+9"},
        {"950", "3A", "47/6", "47/A", "5", "4/6", "29/8+9"},
        {"970", "40", "41/6", "41/A", "5", "4/6", "29/8+9"},
        {"975", "40", "41/6", "41/A", "5", "4/6", "29/8+9"},
        {"T1", "--", "41/6", "41/A", "5", "4/6", "29/8+9"},
        {"T2", "3A", "47/6", "47/A", "5", "4/6", "29/8+9"},
        {"T3", "3A", "47/6", "47/A", "5", "4/6", "29/8+9"},
        {"T4", "3A", "47/6", "47/A", "5", "4/6", "29/8+9"},
        {"T5/6", "3A", "47/6", "47/A", "5", "4/6", "29/8+9"},
        {"T5/7", "3A", "47/6", "47/A", "5", "4/6", "29/8+9"},
        {"G1", "64", "66/6", "66/A", "65", "66/10", "66/14"},
        {"G1V1", "64", "66/6", "66/A", "65", "66/10", "66/14"},
        {"G1V2", "64", "66/6", "66/A", "65", "66/10", "66/14"},
        {"SX700", "65", "66/10", "66/14", "64", "4/6", "29/8+9"},
        {"SX900", "65", "66/10", "66/14", "64", "4/6", "29/8+9"},
        {"G2", "64", "66/6", "66/A", "65", "66/10", "66/14"},
        {"SX720", "65", "66/10", "66/14", "64", "4/6", "29/8+9"},
        {"SX920", "65", "66/10", "66/14", "64", "4/6", "29/8+9"},
    }};
    return rows;
}

// Differs from rows 18 to 20 of SongLinkLayout in fields 3, 4, 6 and 7, which name items 4 and 29
// instead of 66. The link items 64 and 65 are the same in both.
const std::array<LinkLayoutRow, 3>& Genos1MidiLinkLayout()
{
    static const std::array<LinkLayoutRow, 3> rows{{
        {"G1", "64", "4/6", "29/8+9", "65", "4/6", "29/8+9"},
        {"G1V1", "64", "4/6", "29/8+9", "65", "4/6", "29/8+9"},
        {"G1V2", "64", "4/6", "29/8+9", "65", "4/6", "29/8+9"},
    }};
    return rows;
}

// Picks the text, cuts it down to one hex number and reads that. Row 18, field 6, part 2 gives 16
// from "66/10", but 6 from "4/6" when the kind is 'M'.
std::optional<int> LinkTableField(int row, int field, int part, char kind)
{
    // Has to come before the arrays are indexed, as operator[] does not check. part and kind need
    // no check, since every value of them leads to a branch.
    if (row < 0 || row > kConvertModelCount || field < 1 || field > 7)
        return std::nullopt;
    // Fields count from 1 and the arrays from 0, and the Genos 1 rows start at 18, hence the
    // subtractions. Row 23, the Genos 2, uses the song layout for both kinds.
    const char* raw = (kind == 'M' && row >= 18 && row <= 20) ? Genos1MidiLinkLayout()[size_t(row - 18)][size_t(field - 1)]
                                                               : SongLinkLayout()[size_t(row)][size_t(field - 1)];
    QString text = QString::fromLatin1(raw);
    // "29/8+9": the digit before the '+' and the '+' go, leaving "29/9".
    const qsizetype plus = text.indexOf(QLatin1Char('+'));
    // A '+' at position 0 would have no digit before it to remove, hence > 0. From "29/9" part 1
    // then gives 41 and part 2 gives 9.
    if (plus > 0)
        text.remove(plus - 1, 2);
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    // A plain id such as "5" has no slash and gives the same number for each part.
    if (slash >= 0)
        text = part == 1 ? text.left(slash) : text.mid(slash + 1);
    bool ok = false;
    const int value = text.toInt(&ok, 16);
    // toInt fails on "--" and on titles such as "GAud", so they end as nullopt and cannot be
    // mistaken for an item id or offset of 0.
    if (!ok || text.isEmpty())
        return std::nullopt;
    return value;
}

// The ids come in pairs, with A7, AA and AD left out between them. In the length table they all
// lie in the range A5 to B0.
const std::array<quint8, 8>& Genos2OnlyItems()
{
    static const std::array<quint8, 8> items{0xA5, 0xA6, 0xA8, 0xA9, 0xAB, 0xAC, 0xAE, 0xAF};
    return items;
}

// Expands kNewerModelRanges in their order, which is ascending, into one list of single ids.
const std::array<quint8, 131>& NewerModelItems()
{
    static const std::array<quint8, 131> items = [] {
        std::array<quint8, 131> list{};
        size_t n = 0;
        for (const IdRange& range : kNewerModelRanges) {
            // Both ends count. at() throws if the ranges give more than 131 ids; fewer would leave
            // zeros at the end of the list.
            for (int id = range.first; id <= range.last; ++id)
                list.at(n++) = quint8(id);
        }
        return list;
    }();
    return items;
}

// Two hex digits stand for one payload byte, here and in EmptyLinkParams, so the number of digits
// has to stay even.
QString DefaultSongParams()
{
    return QStringLiteral("640000006400000000006400000064000000000000");
}

QString EmptyLinkParams()
{
    return QStringLiteral("00000000000000000000");
}

} // namespace brenkolt::batch
