#pragma once
// What the player chooses in the "Change entries" window, and the rules that
// turn each choice into the enabled and ticked state of the window's controls,
// into the byte patcher's fields for a setting change, and into the bank that
// "File select" takes from the song table. The window only renders these.

#include "foundation/user_message.h"

#include <QString>
#include <QStringList>

#include <array>

namespace brenkolt::platform::dbf {
class Table;
}

namespace brenkolt::batch {

struct HexCodeFields;

// Change entries: " Select Entry ".
enum class EntryKindChoice {
    MidiPsr,  // "Midi   PSR/Tyros"
    AudioPsr, // "Audio PSR/Tyros"
    SongA,    // "A Genos,SX-MIDI"
    SongB,    // "B Genos,SX-Audio"
    SongsAB,  // "A-B Genos"
    Memory,   // "Memory"
    Split,    // "Split"
};

// Change entries: "Function"; None while no button is on.
enum class EntryFunction { None, Move, Copy, Delete, Exchange, Insert, DelFnr };

// Change entries: "Change settings", the "Function" list in its order.
enum class SettingFunction {
    SelectEntry,
    ChordFingering,
    Acmp,
    SyncStart,
    SyncStop,
    StopAcmp,
    StyleSynchroStop,
    SplitPoint,
};

// The list's texts, in the order of SettingFunction.
const QStringList& settingFunctionNames();
// The "Setting" list for a function; empty for "Split Point" and "Select Entry".
QStringList settingChoices(SettingFunction function);

// The player's choice.
struct ChangeEntriesChoice {
    EntryKindChoice entry = EntryKindChoice::MidiPsr;
    EntryFunction function = EntryFunction::None;
    int source = 1;          // Change entries: "Source"
    int sourceMinimum = 1;   // 0 while "Del. FNR" is on (0 = every memory)
    int target = 1;          // Change entries: "Target"
    bool allMemory = false;  // Change entries: "All Memory"
    bool audioFileType = false; // Change entries: "Genos/SX File Type", "Audio file" (else "MIDI  file")
    SettingFunction settingFunction = SettingFunction::SelectEntry;
    QString setting = QStringLiteral("Not selected"); // Change entries: "Setting"
    // Split points as entries of SplitPointNotes, -1 while a list is empty.
    int styleSplit = -1;     // Change entries: "Style"
    int leftSplit = -1;      // Change entries: "Left"
    int r3Split = -1;        // Change entries: "R3"
    bool chordAreaUpper = false; // Change entries: "Chord d. Area" ("Lower", "Upper")
    bool manualBassOn = false;   // Change entries: "Manual Bass" ("Off", "On")
};

// Which controls are enabled; what is ticked or chosen lives in the choice.
struct ChangeEntriesControls {
    bool selectMemoryGroup = true; // " Select Memory "
    bool entryGroup = true;        // " Select Entry "; disabled while a setting change is chosen
    bool functionGroup = true;     // "Function"
    bool fileTypeGroup = false;    // "Genos/SX File Type"
    bool settingsGroup = true;     // "Change settings"
    bool source = true;
    bool target = false;
    bool allMemory = false;
    // "Move", "Copy", "Delete", "Exchange", "Insert", "Del. FNR".
    std::array<bool, 6> functions{true, true, true, true, false, false};
    bool setting = false;          // the "Setting" list
    bool styleSplit = false;
    bool leftSplit = false;
    bool r3Split = false;
    bool chordArea = false;
    bool manualBass = false;

    bool functionEnabled(EntryFunction f) const;
    void setFunctionEnabled(EntryFunction f, bool on);
};

// The window's state at start.
struct ChangeEntriesWindowState {
    ChangeEntriesChoice choice;
    ChangeEntriesControls controls;
};

// The state left after the player turns an entry kind on: the function
// buttons reset (each one that was on runs its off rule), then the kind's row.
void chooseEntryKind(ChangeEntriesWindowState& state, EntryKindChoice kind);
// The state left after the player turns a function on: the rule of the one
// that goes off first, then the rule of the new one, so the new one's rule
// decides whatever order the toolkit reports the two changes in.
void chooseFunction(ChangeEntriesWindowState& state, EntryFunction function);
// Every function button enabled and off (Insert and Del. FNR disabled again
// when asked), the groups and the memory spins enabled.
void ResetFunctionChoices(ChangeEntriesWindowState& state, bool DisableInsertAndDelFnr);

// A "Change settings" function chosen: the entry and function groups locked
// and the patcher prepared; "Select Entry" unlocks them and leaves the
// patcher's fields alone.
void chooseSettingFunction(ChangeEntriesWindowState& state, SettingFunction function, HexCodeFields& patcher);
// The setting handler, also run when the player ticks or unticks "All
// Memory": the patcher's fields for a scan of the target memory (or of every
// memory), and the split-point lists for "Split Point".
void applySetting(ChangeEntriesWindowState& state, HexCodeFields& patcher);

// The 76 split points: entry i is note $1C + i, "E0" to "G6".
inline constexpr int kSplitNoteCount = 76;
inline constexpr int kDefaultSplitEntry = 26; // "F#2"
QString splitPointName(int entry);
// Its code as two hex digits ("1C" … "67").
QString splitPointCode(int entry);

// The split-point rules: a note chosen in "Style", "Left" or "R3" moves the
// others so that Style <= Left < R3.
void chooseStyleSplit(ChangeEntriesChoice& choice, int entry);
void chooseLeftSplit(ChangeEntriesChoice& choice, int entry);
void chooseR3Split(ChangeEntriesChoice& choice, int entry);
// The note 14219 when a list closes on a note outside the common range
// ("C1" … "B5" for Style and Left, "C1" … "C6" for R3); the choice stays.
enum class SplitList { Style, Left, R3 };
foundation::UserMessage splitRangeNote(const ChangeEntriesChoice& choice, SplitList list);
// "Chord d. Area": "Upper" frees "Manual Bass" and locks "Style"; "Lower" the reverse.
void chooseChordArea(ChangeEntriesWindowState& state, bool upper);

// "File select" over the song table's current row.
struct FileSelectOutcome {
    QString directory;       // "\Rock\Song.S917.RGT", or "Error"
    QString SelectedBankSnr; // empty when the choice failed
    QString bankPath;        // the bank file on this machine
    foundation::UserMessage alert; // 14203 for a deleted or relocated bank
    bool chosen() const { return !SelectedBankSnr.isEmpty(); }
};
// Steps back to the bank's own row, which becomes the table's current row.
// Nothing is chosen (and the directory stays empty) without a current row.
FileSelectOutcome FileSelect(platform::dbf::Table& songTable, const QString& bankFolder);

} // namespace brenkolt::batch
