#pragma once
// What the main window's Data group shows of one memory of the bank analysed
// last: the switches, volume and tempo of a clicked link, the switches, volume
// and insertion effect of a clicked voice, and the split points drawn as
// coloured zones along a keyboard scale. Everything is read from the
// analyser's per-memory tables; the window only applies the result.

#include "bank/analysis_result.h"

#include <QString>

#include <array>
#include <optional>

namespace brenkolt::bank {

// The number of key positions of the split-point scale.
inline constexpr int kSplitScaleKeys = 104;

// The chord fingering's name; codes without a name, and any above 15, read "Error".
QString fingeringTypeName(int code);

// A MIDI note as the keyboard names it: note 60 is "C3".
QString noteKey(int note);

// The "Fingering" box of the Data group.
struct FingeringShown {
    bool shown = false;
    QString caption = QStringLiteral("Fingering");
};

// Shown only in the link view and only for a memory with a fingering; " M.Bass"
// follows when both bass flags are set.
FingeringShown fingeringFor(const BankAnalysis& analysis, int memory, bool linkView);

// The memory number a list line begins with (before the first blank, or before
// the part mark of a voice line); 0 when it holds none in 1 to 10.
int memoryOfListLine(const QString& line);

// The tempo or time-stretch scale of the Data group, as the link asks for it.
enum class TempoScaleKind { Tempo, Stretch };
struct TempoRequest {
    // False: the scale is left as the reset made it.
    bool show = false;
    TempoScaleKind kind = TempoScaleKind::Tempo;
    int value = 0;
    // The link has no tempo of its own: the scale stands at 0 and reads "No ".
    bool noTempo = false;
};

// One switch of the Data group (style parts in the link view, voice switches in
// the voice view).
struct DataSwitch {
    QString caption;
    bool checked = false;
};

// The link lists by their numbers as the list handlers pass them.
enum LinkList { kSongAList = 1, kStyleList = 3, kSongBList = 5, kMultiPadList = 9 };

struct LinkedFileData {
    // False when the line names no memory of the bank: nothing changes.
    bool valid = false;
    int memory = 0;
    QString groupCaption; // Main window: the "Data" box
    int volume = 0;       // Main window: "Volume"
    // "SyStop", "Intro", "Main", "FillIn", "End", "Break", "SyStart".
    std::array<DataSwitch, 7> switches;
    bool switchesEnabled = false; // only a style shows its parts
    FingeringShown fingering;
    TempoRequest tempo;
};

// The data of item text itemText of link list `list`; listCaption is the
// list's box caption ("Song A" or not). A song A MIDI link whose tempo lies
// above 500 gets 0 written into the tempo table, as the keyboard reads it.
LinkedFileData linkedFileData(BankAnalysis& analysis, int list, const QString& itemText, const QString& listCaption);

// The voice lists by their numbers: Left, Right 1, Right 2, Right 3.
enum VoiceList { kVoiceLeftList = 10, kVoiceRight1List, kVoiceRight2List, kVoiceRight3List };

struct VoiceData {
    bool valid = false;
    // The list is one of the four voice lists; otherwise only the switches
    // cleared, the harmony and the "Voice Data" caption apply.
    bool partShown = false;
    QString groupCaption = QStringLiteral(" Voice Data "); // Main window: the "Data" box
    int volume = 0;
    // Voice view switch captions: "", "Harmony", "Init Touch", "Sustain",
    // "Mono", "DSP", "Variation" (only the ticks are set here).
    std::array<bool, 7> checked{};
    QString insertionEffect; // Main window: "Insertion Effect:"
};

VoiceData voiceData(const BankAnalysis& analysis, int list, int memory);

// Where the zone row of the Data group lies, in the group's pixels.
struct SplitZoneGeometry {
    int barLeft = 9;    // the bar under the zones
    int barWidth = 169;
    int scaleLeft = 9;  // the left of the first switch, where the scale starts
    int styleZoneLeft = 9;
};

// Measures zone texts as the message windows measure theirs.
class ZoneTextMetrics {
public:
    virtual ~ZoneTextMetrics() = default;
    virtual int textWidth(const QString& text) const = 0;
};

// One zone: style split, left, right 1/2, right 3.
struct SplitZone {
    bool shown = false;
    int left = 0;
    int width = 0;
    QString text;
    std::optional<quint32> colour; // 0x00BBGGRR background; unset keeps the old one
};

enum SplitZoneIndex { kStyleZone, kLeftZone, kRight12Zone, kRight3Zone };

struct SplitPointDisplay {
    int ShownMemoryNo = 0;
    // Set or cleared by some memories; unset leaves it as it was.
    std::optional<bool> LinkListSelected;
    std::array<SplitZone, 4> zones;
    // "No data available" in yellow on red; with split data the text is empty
    // and the red stays behind the zones.
    QString barText = QStringLiteral("No data available");
};

// The split points of memory `memory` (1 to 10); modelCaption is the
// "Memory <model>" caption that names the analysed bank's keyboard.
SplitPointDisplay splitPointDisplay(const BankAnalysis& analysis, int memory, const QString& modelCaption,
                                    const SplitZoneGeometry& geometry, const ZoneTextMetrics& metrics);

} // namespace brenkolt::bank
