#pragma once
// "Execute" of "Change entries": the player's choice carried out on one bank
// or on every bank of a sub-folder, the song table's rows of moved memories
// marked until Create Database rebuilds it, FNR page files parked in the page
// pool, setting changes through the byte patcher and banks split into
// one-memory banks. The windows are reached only through their views.

#include "bank/analysis_result.h"
#include "bank/bank_writer.h"
#include "batch/change_entries.h"
#include "batch/change_entries_choice.h"
#include "batch/hex_code.h"
#include "foundation/user_message.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

namespace brenkolt::platform::dbf {
class Table;
}

namespace brenkolt::batch {

class ChangeEntriesMainWindow;

// What the run asks of the "Change entries" window itself.
class ChangeEntriesRunWindow {
public:
    virtual ~ChangeEntriesRunWindow() = default;
    // The window's status line.
    virtual void showStatus(const QString& text) = 0;
    virtual void clearExistingMemoryBoxes() = 0;
    // Main window and choice controls locked for a folder walk, and back.
    virtual void lockWindowsForRun() = 0;
    virtual void unlockWindowsAfterRun() = 0;
    // The common last step of a single-bank run and of every refusal.
    virtual void finishEntriesRun() = 0;
    // After a folder walk: "Midi   PSR/Tyros" and "Move" on, the choice
    // groups and the source memory enabled again.
    virtual void restoreChoicesAfterFolderRun() = 0;
    virtual void hideWindow() = 0;
};

// What the window reads out for one run.
struct ChangeEntriesRunInput {
    ChangeEntriesChoice choice;
    // " Select Entry " is disabled while a setting change is chosen.
    bool entryGroupEnabled = true;
    QString directory;  // Change entries: the directory field
    QString bankFolder; // Setup: "Bank folder"
    bool foreign = false; // Setup: "Foreign"
};

// The program objects the run edits banks and settings through.
struct ChangeEntriesRunServices {
    // Removes the memory's MIDI song link to the file of this name (link kind 'M').
    std::function<bank::BankEdit(const QString& bankFile, const QString& linkName, int memory)> removeMidiLink;
    // Names a memory "NewRegist" over whatever name it has; may ask first
    // (whether to keep the name's suffix).
    std::function<bank::BankEdit(const QString& bankFile, const QString& memoryText, const QByteArray& name)>
        nameMemory;
    // The program folder, which holds the page pool.
    QString programDir;
    // The settings' FNR counter.
    int* fnrCounter = nullptr;
    // The Create Database flag the blank-memory insertion sets.
    bool* importRebuildDatabase = nullptr;
    // The program is ending: a folder walk stops after the bank in hand.
    std::function<bool()> exitRequested;
};

// The page file of memory m of a bank (m 0 names the bank's own row): the
// bank's path before the first "." of its name, "@", m and ".S835.mid"; a
// "+" in the name drops everything from it up to the "@".
QString fnrPageFile(const QString& bankFile, int memory);

// The marker a memory row's Bank field gets (codes 1 move, 2 copy, 3 delete,
// 4 exchange, 5 blank memory inserted). It is stored in English, where the
// bank tools compare it ("Deleted") whatever the language.
QByteArray movedMemoryMarker(int code, int target);
// A Bank field as the grid shows it: a marker in the program's language, any
// other text as it stands.
QString shownMovedMemoryMarker(const QString& stored);

// Drops from a scan's result list every bank that may not take a split point
// outside "C1" … "C5" (model codes other than $B8 and $42), when one of the
// chosen split points lies outside that range. A bank that does not open is
// dropped too: its model cannot be told.
void KeepWideSplitBanks(QStringList& results, const ChangeEntriesChoice& choice);

// One run over the song table, the banks and the patcher, driving the
// windows through their views.
class ChangeEntriesRun final : private HexCodeRunView {
public:
    ChangeEntriesRun(ChangeEntriesState& state, HexCodePatcher& patcher, platform::dbf::Table& songTable,
                     ChangeEntriesMainWindow& main, ChangeEntriesRunWindow& window, ChangeEntriesRunServices services);

    // The whole run behind "Execute".
    void Execute(const ChangeEntriesRunInput& input);

    // The pieces, also on their own.
    // Marks the memory rows of the bank whose row is current; false (with the
    // table back on its row) when a Mem field is not a number.
    bool UpdateMovedMemoryRecords(int Source, int Target, int Code);
    // Detaches the page file of one memory (0: the bank's own row), whose row
    // is the table's current row.
    void DetachFnrLink(const QString& BankFile, int Memory);
    void FillHexCodeFields(const QString& Gpm, const QString& Offset, const QString& IfNot, const QString& Value);
    void RunHexCodeScan();
    void RunHexCodeWrite();
    // Splits the bank into one-memory banks beside it: Name-k.rgt for each
    // filled memory k whose file does not exist yet.
    void SplitBank(const QString& bankFile);

    // Set by the last run: include "_FOREIGN_" rows.
    bool includeForeign() const { return m_includeForeign; }

private:
    // HexCodeRunView: the patcher runs with no window of its own.
    void showProgress(int position, int maximum) override;
    void processPendingEvents() override;
    void setLongJobRunning(bool running) override;
    bool windowShown() const override { return false; }
    void tell(const foundation::UserMessage& message) override;
    void report(const foundation::UserMessage& message) override;

    bool check(const QString& bank, int source, int target, bool both);
    bool genosBank() const { return m_state.EntryBankIsGenos || m_state.EntryBankIsSX; }
    void finish();
    void refuse(const QString& key);
    void restoreSavedFilter();
    void alertEdit(bank::BankEdit edit, const QString& bank);
    bool looked(bank::BankEdit edit, const QString& bank);

    void settingsChange();
    void singleBankRun(const QString& bank);
    void folderRun(const QString& subFolder);
    void folderDispatch(const QString& bank);
    bool markRows(int source, int target, int code);
    void deleteSongs(const QString& bank, EntryKind kind, int source, int target, bool lookAtResult);
    void detachBank(const QString& bank, bool folder);
    void detachMemoryRows(const QString& bank, int source);
    void detachAllRows(const QString& bank);
    // What "Del. FNR" did over the whole run, or that it did nothing.
    void tellDetachSummary(const QString& where);
    void insertBlank(const QString& bank, bool folder);

    QByteArray field(const char* name) const;
    int memField(bool* ok = nullptr) const;
    bool onBankRow() const;
    bool atFirstRow() const;
    // Lets waiting events run; Exit of the program, as the window's own Exit,
    // ends a folder walk.
    void letEventsRun();

    ChangeEntriesState& m_state;
    HexCodePatcher& m_patcher;
    // The first bank of a folder walk the song table could not tell (names
    // cut at its fields' widths), said when the walk ends.
    foundation::UserMessage m_untoldBank;
    platform::dbf::Table& m_table;
    ChangeEntriesMainWindow& m_main;
    ChangeEntriesRunWindow& m_window;
    ChangeEntriesRunServices m_services;
    ChangeEntriesRunInput m_in;
    ChangeEntriesChoice& m_choice = m_in.choice;
    bool m_includeForeign = false;
    bank::PerMemory<bool> m_fnrMemories{};
    // A message that ended a folder walk early, shown once it is unlocked.
    foundation::UserMessage m_walkEnded;
    // The memories "Del. FNR" detached, by bank file name.
    QMap<QString, QStringList> m_detached;
    // How many of their page files it moved into the pool: a link whose file
    // was already gone moves nothing, and the note must not say it did.
    int m_movedPages = 0;
    // Memories it left with their reason said (a page file without an FNR
    // number, one that could not be moved): the run did look at a chosen
    // memory, so "no chosen memory links a page file" would be untrue.
    int m_leftWithReason = 0;
};

} // namespace brenkolt::batch
