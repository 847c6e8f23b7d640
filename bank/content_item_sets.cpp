// The item id sets and groups of the content tool.

#include "bank/content_item_sets.h"

#include "bank/keyboard_models.h"

#include <algorithm>
#include <array>

namespace brenkolt::bank {

namespace {

template <int From, int To>
constexpr std::array<quint8, To - From + 1> idRange()
{
    std::array<quint8, To - From + 1> ids{};
    for (int i = From; i <= To; ++i)
        ids[size_t(i - From)] = quint8(i);
    return ids;
}

template <size_t... N>
constexpr auto joinIds(const std::array<quint8, N>&... parts)
{
    std::array<quint8, (N + ...)> ids{};
    size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), ids.begin() + std::ptrdiff_t(at)), at += N), ...);
    return ids;
}

constexpr std::array<quint8, 3> kMidiSong{3, 4, 5};
constexpr std::array<quint8, 3> kGenosAudioSong{100, 101, 102};
constexpr std::array<quint8, 6> kGenosMidiSong{100, 101, 102, 3, 4, 5};
constexpr std::array<quint8, 8> kStyle{7, 8, 9, 19, 21, 68, 72, 77};
constexpr std::array<quint8, 3> kStyleOnly{7, 8, 9};
constexpr std::array<quint8, 10> kVoice{10, 11, 13, 15, 17, 23, 25, 66, 67, 69};
constexpr std::array<quint8, 2> kMultiPad{36, 37};
constexpr std::array<quint8, 4> kAudioSong{58, 71, 64, 65};
constexpr std::array<quint8, 1> kHarmony{38};
constexpr std::array<quint8, 1> kTempo{41};
constexpr std::array<quint8, 1> kFootPedal{42};
constexpr std::array<quint8, 1> kText{57};
constexpr std::array<quint8, 1> kSliderGroup{59};
constexpr std::array<quint8, 1> kTranspose{39};
constexpr std::array<quint8, 1> kScaleTune{40};
constexpr std::array<quint8, 4> kVhMic{43, 44, 45, 70};
constexpr std::array<quint8, 1> kLineOut{47};
constexpr std::array<quint8, 2> kChordLooper{119, 120};
constexpr auto kLiveControl = joinIds(idRange<103, 117>(), idRange<121, 156>(), idRange<164, 176>());
constexpr auto kAssignButton = joinIds(std::array<quint8, 1>{118}, idRange<157, 163>(),
                                       std::array<quint8, 3>{216, 217, 218});
constexpr std::array<quint8, 1> kMidiSetting{219};
constexpr std::array<quint8, 4> kKeybHarmony{170, 167, 173, 176};
constexpr std::array<quint8, 3> kVoiceR1{11, 13, 66};
constexpr std::array<quint8, 3> kVoiceR2{15, 17, 67};
constexpr std::array<quint8, 3> kVoiceR3{23, 25, 69};
constexpr std::array<quint8, 3> kVoiceLeft{19, 21, 68};
constexpr auto kSlider = joinIds(idRange<109, 117>(), idRange<139, 156>());
constexpr auto kKnob = idRange<121, 138>();
constexpr std::array<quint8, 1> kGlobalVoice{10};
constexpr auto kEffect = joinIds(std::array<quint8, 8>{30, 31, 32, 33, 34, 60, 61, 62}, idRange<80, 99>());

static_assert(kLiveControl.size() == 64);
static_assert(kSlider.size() == 27);
static_assert(kKnob.size() == 18);
static_assert(kEffect.size() == 28);

} // namespace

const ItemIdSet MidiSongIds{kMidiSong};
const ItemIdSet GenosAudioSongIds{kGenosAudioSong};
const ItemIdSet GenosMidiSongIds{kGenosMidiSong};
const ItemIdSet StyleIds{kStyle};
const ItemIdSet StyleOnlyIds{kStyleOnly};
const ItemIdSet VoiceIds{kVoice};
const ItemIdSet MultiPadIds{kMultiPad};
const ItemIdSet AudioSongIds{kAudioSong};
const ItemIdSet HarmonyIds{kHarmony};
const ItemIdSet TempoIds{kTempo};
const ItemIdSet FootPedalIds{kFootPedal};
const ItemIdSet TextIds{kText};
const ItemIdSet SliderGroupIds{kSliderGroup};
const ItemIdSet TransposeIds{kTranspose};
const ItemIdSet ScaleTuneIds{kScaleTune};
const ItemIdSet VhMicIds{kVhMic};
const ItemIdSet LineOutIds{kLineOut};
const ItemIdSet ChordLooperIds{kChordLooper};
const ItemIdSet LiveControlIds{kLiveControl};
const ItemIdSet AssignButtonIds{kAssignButton};
const ItemIdSet MidiSettingIds{kMidiSetting};
const ItemIdSet KeybHarmonyIds{kKeybHarmony};
const ItemIdSet VoiceR1Ids{kVoiceR1};
const ItemIdSet VoiceR2Ids{kVoiceR2};
const ItemIdSet VoiceR3Ids{kVoiceR3};
const ItemIdSet VoiceLeftIds{kVoiceLeft};
const ItemIdSet SliderIds{kSlider};
const ItemIdSet KnobIds{kKnob};
const ItemIdSet GlobalVoiceIds{kGlobalVoice};
const ItemIdSet EffectIds{kEffect};

ContentGroups::ContentGroups(std::initializer_list<ContentBox> boxes)
{
    for (ContentBox box : boxes)
        set(box);
}

ContentGroups& ContentGroups::operator|=(const ContentGroups& other)
{
    m_bits |= other.m_bits;
    return *this;
}

QList<ContentBox> ContentGroups::boxes() const
{
    QList<ContentBox> result;
    for (size_t i = 0; i < m_bits.size(); ++i) {
        if (m_bits.test(i))
            result.append(ContentBox(i));
    }
    return result;
}

std::span<const ContentLogGroup> contentLogGroups()
{
    // "Food Pedal" and "Scal" are the names the log has always carried; users
    // search their logs for them.
    static const std::array<ContentLogGroup, 17> groups{{
        {"MIDI Song", MidiSongIds, ContentBox::MidiSong, true},
        {"Style", StyleIds, ContentBox::Style, true},
        {"Voice", VoiceIds, ContentBox::Voice, true},
        {"Multi Pad", MultiPadIds, ContentBox::MultiPad, false},
        {"Audio Song", AudioSongIds, ContentBox::AudioSong, true},
        {"Harmony", HarmonyIds, ContentBox::Harmony, false},
        {"Tempo", TempoIds, ContentBox::Tempo, true},
        {"Food Pedal", FootPedalIds, ContentBox::FootPedal, false},
        {"Text", TextIds, ContentBox::Text, false},
        {"Slider", SliderGroupIds, ContentBox::Slider, false},
        {"Transpose", TransposeIds, ContentBox::Transpose, false},
        {"Scal", ScaleTuneIds, ContentBox::ScaleTune, false},
        {"VH/Mic", VhMicIds, ContentBox::VhMic, false},
        {"Line Out", LineOutIds, ContentBox::LineOut, false},
        {"Chord Looper", ChordLooperIds, ContentBox::ChordLooper, false},
        {"Live Control", LiveControlIds, ContentBox::LiveControl, true},
        {"Assign Button", AssignButtonIds, ContentBox::AssignButton, true},
    }};
    return groups;
}

std::span<const ContentBoxSet> contentBoxSets()
{
    static const std::array<ContentBoxSet, 28> sets{{
        {ContentBox::MidiSong, MidiSongIds},
        {ContentBox::Style, StyleIds},
        {ContentBox::Voice, VoiceIds},
        {ContentBox::MultiPad, MultiPadIds},
        {ContentBox::AudioSong, AudioSongIds},
        {ContentBox::Harmony, HarmonyIds},
        {ContentBox::Tempo, TempoIds},
        {ContentBox::FootPedal, FootPedalIds},
        {ContentBox::Text, TextIds},
        {ContentBox::Slider, SliderGroupIds},
        {ContentBox::Transpose, TransposeIds},
        {ContentBox::ScaleTune, ScaleTuneIds},
        {ContentBox::VhMic, VhMicIds},
        {ContentBox::LineOut, LineOutIds},
        {ContentBox::LiveControl, LiveControlIds},
        {ContentBox::ChordLooper, ChordLooperIds},
        {ContentBox::AssignButton, AssignButtonIds},
        {ContentBox::MidiSongGenosSX, GenosMidiSongIds},
        {ContentBox::AudioSongGenosSX, GenosAudioSongIds},
        {ContentBox::VoiceLeftOnly, VoiceLeftIds},
        {ContentBox::StyleOnly, StyleOnlyIds},
        {ContentBox::ReplaceStyle, StyleOnlyIds},
        {ContentBox::MidiSetting, MidiSettingIds},
        {ContentBox::KeybHarmony, KeybHarmonyIds},
        {ContentBox::ImportVoiceR1, VoiceR1Ids},
        {ContentBox::ImportVoiceR2, VoiceR2Ids},
        {ContentBox::ImportVoiceR3, VoiceR3Ids},
        {ContentBox::ImportVoiceLeft, VoiceLeftIds},
    }};
    return sets;
}

namespace {
struct IdTables {
    std::array<const ContentLogGroup*, 256> group{};
    std::array<ContentGroups, 256> boxes{};
};

const IdTables& idTables()
{
    static const IdTables tables = [] {
        IdTables t;
        for (const ContentLogGroup& g : contentLogGroups()) {
            for (quint8 id : g.ids)
                t.group[id] = &g;
        }
        for (const ContentBoxSet& entry : contentBoxSets()) {
            for (quint8 id : entry.ids)
                t.boxes[id].set(entry.box);
        }
        return t;
    }();
    return tables;
}
} // namespace

const ContentLogGroup* logGroupOf(quint8 Id, bool bankIsSX)
{
    if (Id == 65 && bankIsSX)
        return nullptr;
    return idTables().group[Id];
}

const ContentGroups& boxesHolding(quint8 Id, bool bankIsSX)
{
    static const ContentGroups none;
    if (Id == 65 && bankIsSX)
        return none;
    return idTables().boxes[Id];
}

bool IdInSet(ItemIdSet set, quint8 Id, bool bankIsSX)
{
    // Item 65 of an SX bank is not the audio song item of the older models.
    if (Id == 65 && bankIsSX)
        return false;
    return std::find(set.begin(), set.end(), Id) != set.end();
}

bool IsTyrosGenosOrSXBank(quint8 Byte6, quint8 Byte7)
{
    switch (Byte7) {
    case 11: case 18: case 66: case 117: case 172: case 173: case 184: case 185: case 194: case 217:
        return true;
    case 193:
        return Byte6 == 12 || Byte6 == 15;
    default:
        return false;
    }
}

bool IsGenosOrSXHeader(quint8 Byte6, quint8 Byte7)
{
    const QString name = KeyboardModelName(Byte6, Byte7).toUpper();
    return name.contains(QLatin1String("GENOS")) || name.contains(QLatin1String("SX"));
}

namespace {
void addSet(QList<quint8>& list, ItemIdSet set)
{
    for (quint8 id : set) {
        if (!list.contains(id))
            list.append(id);
    }
}
} // namespace

QList<quint8> scanIdList()
{
    QList<quint8> list;
    for (const ContentBoxSet& entry : contentBoxSets()) {
        if (entry.box <= ContentBox::AudioSongGenosSX || entry.box == ContentBox::MidiSetting
            || entry.box == ContentBox::KeybHarmony)
            addSet(list, entry.ids);
    }
    std::sort(list.begin(), list.end());
    return list;
}

QList<quint8> deleteIdList(const ContentGroups& groups)
{
    QList<quint8> list;
    for (const ContentBoxSet& entry : contentBoxSets()) {
        if (entry.box < ContentBox::ImportVoiceR1 && groups.has(entry.box))
            addSet(list, entry.ids);
    }
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace brenkolt::bank
