#pragma once
// "Change entries" moves, copies, deletes and exchanges song links and whole
// memories between the memories of one bank. Each operation reads the bank
// whole, edits its image and writes it back through the one bank writer; an
// operation that cannot be done leaves the file byte-identical and says why.

#include "bank/bank_writer.h"
#include "batch/change_entries_choice.h"

#include <QByteArray>
#include <QString>

namespace brenkolt::batch {

// The run state the window and the run share, kept by the session for as long
// as the program runs.
struct ChangeEntriesState {
    // The flag lives with the other tools' run flags; this is a way to it.
    explicit ChangeEntriesState(bool& rebuildDatabaseOnExit) : RebuildDatabaseOnExit(rebuildDatabaseOnExit) {}

    // A bank may have changed: "Exit" and the end of a folder run rebuild the
    // song tables. Nothing clears it.
    bool& RebuildDatabaseOnExit;
    // Ends the folder walk; set by the walk itself and by "Exit".
    bool StopEntriesRun = false;
    // The main table's filter as the run found it.
    QByteArray savedFilter;
    bool savedFiltered = false;
    // The SNR of the bank "File select" chose; empty when the choice failed.
    QString SelectedBankSnr;

    // What the last operation or check left for the run to read: why it
    // stopped (1 to 8) and the bank's family.
    int MoveStatus = 1;
    bool EntryBankIsGenos = false;
    bool EntryBankIsSX = false;
};

// Why an operation stopped, as the run shows it (StatusMessages 1 to 8).
namespace move_status {
inline constexpr int kNotWritten = 1;      // the initial value; also an FNR link in the way
inline constexpr int kSourceLacks = 2;     // the source memory lacks the entry
inline constexpr int kMidiItemsLack = 3;   // an exchange of MIDI song items finds one side without them
inline constexpr int kTargetHolds = 4;     // the target memory already holds the entry
inline constexpr int kCheckFailed = 5;     // the memory check failed, or the bank lacks the memory
inline constexpr int kGenosKindOnPsr = 6;  // a Genos/SX entry kind on a PSR/Tyros bank
inline constexpr int kPsrKindOnGenos = 7;  // a PSR/Tyros entry kind on a Genos/SX bank, or beyond SX's 8 memories
inline constexpr int kMidiSlotTaken = 8;   // the target's other song slot already links a MIDI file
} // namespace move_status

// The entry an operation carries.
enum class EntryKind : char {
    MidiSong = 'M',  // items $03, $04, $05 and the tempo byte (PSR/Tyros)
    AudioSong = 'O', // item $40 with $41, or $3A with $47 (PSR/Tyros)
    SongA = 'A',     // item $64 with its $66 values (Genos/SX)
    SongB = 'B',     // item $65 with its $66 values (Genos/SX)
    SwapAB = 'E',    // songs A and B of one memory change places (Genos)
};

enum class EntryOp { Move = 1, Copy = 2, Delete = 3, Exchange = 4 };

// One entry operation on one bank. The family gate reads the entry kind the
// window shows (`chosen`). Written when the bank was rewritten; any other
// outcome leaves the file as it was, with the reason in state.MoveStatus
// (Unchanged) or in the outcome itself (NotRead, TooLarge, NoEndMarker,
// DoesNotFit, WriteFailed).
bank::BankEdit MoveBankEntry(ChangeEntriesState& state, EntryKindChoice chosen, const QString& BankFile,
                             EntryKind Kind, int Source, int Target, EntryOp Op);

// A whole memory moved, copied, deleted (left as an empty block) or exchanged.
// Move and copy need an empty target block.
bank::BankEdit MoveBankMemory(ChangeEntriesState& state, const QString& BankFile, int Source, int Target,
                              EntryOp Op);

// The memory check before an operation: with bothFilled the source and the
// target must be filled, else the source filled and the target an empty block.
// A memory beyond the bank's last block counts as filled; the target counts as
// empty for "Delete", "Insert", "Del. FNR" and "A-B Genos". Sets the family.
bool CheckEntryMemories(ChangeEntriesState& state, const ChangeEntriesChoice& choice, const QString& BankFile,
                        int Source, int Target, bool BothFilled);

// A link text is an FNR page file when it names "S835.MID" in any case, a MIDI
// file when it names ".MID" or ".KAR".
bool isFnrLink(const QByteArray& text);
bool isMidiLink(const QByteArray& text);

} // namespace brenkolt::batch
