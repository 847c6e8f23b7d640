#pragma once
// The item groups of the "Delete/Import content" tool: which parameter item
// ids make up a voice, a style, a song …, the name each group carries in
// MemoryContents.log, and the model tests the tool applies to a bank's header.

#include <QList>
#include <QString>
#include <QtGlobal>

#include <bitset>
#include <span>

namespace brenkolt::bank {

using ItemIdSet = std::span<const quint8>;

extern const ItemIdSet MidiSongIds;
extern const ItemIdSet GenosAudioSongIds;
extern const ItemIdSet GenosMidiSongIds;
extern const ItemIdSet StyleIds;
extern const ItemIdSet StyleOnlyIds;
extern const ItemIdSet VoiceIds;
extern const ItemIdSet MultiPadIds;
extern const ItemIdSet AudioSongIds;
extern const ItemIdSet HarmonyIds;
extern const ItemIdSet TempoIds;
extern const ItemIdSet FootPedalIds;
extern const ItemIdSet TextIds;
extern const ItemIdSet SliderGroupIds;
extern const ItemIdSet TransposeIds;
extern const ItemIdSet ScaleTuneIds;
extern const ItemIdSet VhMicIds;
extern const ItemIdSet LineOutIds;
extern const ItemIdSet ChordLooperIds;
extern const ItemIdSet LiveControlIds;
extern const ItemIdSet AssignButtonIds;
extern const ItemIdSet MidiSettingIds;
extern const ItemIdSet KeybHarmonyIds;
extern const ItemIdSet VoiceR1Ids;
extern const ItemIdSet VoiceR2Ids;
extern const ItemIdSet VoiceR3Ids;
extern const ItemIdSet VoiceLeftIds;
extern const ItemIdSet SliderIds;
extern const ItemIdSet KnobIds;
extern const ItemIdSet GlobalVoiceIds;
extern const ItemIdSet EffectIds;

// The tool's group boxes: the groups to delete or found by a scan, the partial
// deletions and the parts to import.
enum class ContentBox {
    MidiSong,         // "MIDI Song" (Tyros, PSR-S, SX600 column)
    Style,            // "Style"
    Voice,            // "Voice"
    MultiPad,         // "Multi Pad"
    AudioSong,        // "Audio Song" (Tyros, PSR-S, SX600 column)
    Harmony,          // "Harmony"
    Tempo,            // "Tempo"
    FootPedal,        // "Foot Pedal"
    Text,             // "Text"
    Slider,           // "Slider"
    Transpose,        // "Transpose"
    ScaleTune,        // "Scale Tune"
    VhMic,            // "VH/Mic"
    LineOut,          // "Line Out"
    LiveControl,      // "Live Control"
    ChordLooper,      // "Chord Looper"
    AssignButton,     // "Assign Button"
    MidiSongGenosSX,  // "MIDI Song" (Genos/SX column)
    AudioSongGenosSX, // "Audio Song" (Genos/SX column)
    VoiceLeftOnly,    // "Voice Left" (partial deletion)
    StyleOnly,        // "Style only" (partial deletion)
    ReplaceStyle,     // "Replace style" (partial deletion)
    MidiSetting,      // "MIDI Setting"
    KeybHarmony,      // "Keyb Harmony"
    ImportVoiceR1,    // "Voice R1"
    ImportVoiceR2,    // "Voice R2"
    ImportVoiceR3,    // "Voice R3"
    ImportVoiceLeft,  // "Voice Left" (import)
    Count
};

// A set of ticked group boxes.
class ContentGroups {
public:
    ContentGroups() = default;
    ContentGroups(std::initializer_list<ContentBox> boxes);
    bool has(ContentBox box) const { return m_bits.test(size_t(box)); }
    void set(ContentBox box, bool on = true) { m_bits.set(size_t(box), on); }
    bool any() const { return m_bits.any(); }
    bool operator==(const ContentGroups& other) const = default;
    ContentGroups& operator|=(const ContentGroups& other);
    QList<ContentBox> boxes() const;

private:
    std::bitset<size_t(ContentBox::Count)> m_bits;
};

// One group of the log: its name as written (misspellings included), its ids,
// its box, and whether it is logged once per memory.
struct ContentLogGroup {
    const char* logName;
    ItemIdSet ids;
    ContentBox box;
    bool oncePerMemory;
};
// The 17 named groups in the order the log tests them.
std::span<const ContentLogGroup> contentLogGroups();
// The box and set of every group a scan looks for.
struct ContentBoxSet {
    ContentBox box;
    ItemIdSet ids;
};
std::span<const ContentBoxSet> contentBoxSets();

// The named group that holds Id (the named groups share no id), nullptr when
// none; the boxes whose sets hold Id. Both follow IdInSet's rule for item 65.
const ContentLogGroup* logGroupOf(quint8 Id, bool bankIsSX);
const ContentGroups& boxesHolding(quint8 Id, bool bankIsSX);

// Id is a member of the set; on an SX bank item 65 never is.
bool IdInSet(ItemIdSet set, quint8 Id, bool bankIsSX);

// Model code 11, 18, 66, 117, 172, 173, 184, 185, 194, 217, or 193 with
// variant 12 or 15.
bool IsTyrosGenosOrSXBank(quint8 Byte6, quint8 Byte7);
// The model name of the header, upper-cased, holds "GENOS" or "SX".
bool IsGenosOrSXHeader(quint8 Byte6, quint8 Byte7);

// The ids a run walks, ascending and without duplicates: every group's for a
// scan, the ticked groups' for a deletion.
QList<quint8> scanIdList();
QList<quint8> deleteIdList(const ContentGroups& groups);

} // namespace brenkolt::bank
