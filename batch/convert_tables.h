#pragma once
// What the registration converter knows about each keyboard model: names,
// link styles, memory counts, header values, item lengths, where each model
// keeps its song links, and the payloads of items it creates. Constant data.

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace brenkolt::batch {

// Models are numbered 1 to 25; index 0 of the per-model arrays is unused.
inline constexpr int kConvertModelCount = 25;
// The PSR-SX600 is converted as model 21 but keeps its links in row 0 of the
// song-link layout.
inline constexpr int kSX600LinkRow = 0;
inline constexpr int kSX700Model = 21;

using ModelBytes = std::array<quint8, kConvertModelCount + 1>;

// Model names, index 1 to 25 (index 0 empty).
const std::array<QString, kConvertModelCount + 1>& ConvertModelNames();
// The model number of a name, compared in capitals; 0 when none matches.
int ConvertModelNumber(const QString& name);

// Link style: 0 none, 58 or 64 the audio item, 100 song items 100 and 101.
const ModelBytes& ModelAudioLinkItem();
// 5 (MIDI link in item 5) or 101 (song items).
const ModelBytes& ModelMidiLinkItem();
// 2 when the model has no third right-hand voice.
const ModelBytes& ModelRightVoices();
const ModelBytes& ModelMemoryCount();
// Payload length of the file header (bytes 4 and 5): 16 or 22.
const ModelBytes& ModelHeaderLength();
// 1 when the model's text items are UTF-8, 0 for 8-bit text.
const ModelBytes& ModelUsesUtf8();

// The header bytes written into a converted bank, in the order of
// kHeaderBytePositions; bytes 22 to 27 only for a header length of 22.
inline constexpr std::array<int, 13> kHeaderBytePositions{6, 7, 13, 14, 15, 20, 21, 22, 23, 24, 25, 26, 27};
using HeaderBytes = std::array<quint8, 13>;
const std::array<HeaderBytes, kConvertModelCount + 1>& ModelHeaderBytes();
const HeaderBytes& SX600HeaderBytes();

// One row of the item length table: an item id and one two-character code
// for each of the models 2 to 25. A code is a hex payload length (00: the
// model has no such item), "VV" or "NN" (keep the length it has), or "LL",
// "SS", "ZZ" (308, 1288, 366).
struct ItemLengthRow {
    quint8 id = 0;
    std::array<std::array<char, 2>, kConvertModelCount - 1> codes{};
    // The code for model 2 to 25; an empty text outside that range.
    QString code(int model) const;
};

// What a length code asks for: nullopt keeps the item's length, else the
// new payload length (0: the model has no such item).
std::optional<int> ItemLengthFromCode(const QString& code);

// The 201 rows in ascending id order, expanded from the joined id ranges.
const std::array<ItemLengthRow, 201>& ItemLengthTable();
// The row of an id, nullptr for the ids that are never resized.
const ItemLengthRow* ItemLengthRowFor(quint8 id);

// The song-link layout: rows 0 to 25 (row 0 the PSR-SX600, row 1 the field
// titles), seven fields: "Typ", "GAud", "AVol", "Strac", "GMid", "Vol ",
// "Temp". A field is a hex item id, "item/offset" in hex (the offset counted
// from the item's "G"), or "--".
using LinkLayoutRow = std::array<const char*, 7>;
const std::array<LinkLayoutRow, kConvertModelCount + 1>& SongLinkLayout();
// Rows 18 to 20 for MIDI links (index 0 is row 18).
const std::array<LinkLayoutRow, 3>& Genos1MidiLinkLayout();

enum LinkField { kLinkType = 1, kAudioItem = 2, kAudioVolume = 3, kAudioSecond = 4,
                 kMidiItem = 5, kMidiVolume = 6, kMidiTempo = 7 };

// A field of the layout for a row (0 to 25), field 1 to 7, part (1 the text
// before the '/', any other part the text after it; a text without '/' is
// taken whole) and link kind
// ('M' reads rows 18 to 20 from the Genos 1 MIDI layout), read as hex.
// nullopt for "--", a title or any other field that is no number.
std::optional<int> LinkTableField(int row, int field, int part, char kind);

const std::array<quint8, 8>& Genos2OnlyItems();
// 131 entries; entries 1 to 4 (index 0 to 3) are listed but not used.
const std::array<quint8, 131>& NewerModelItems();

// Payloads as hex text, as InsertParamGroup takes them.
QString DefaultSongParams();
QString EmptyLinkParams();

} // namespace brenkolt::batch
