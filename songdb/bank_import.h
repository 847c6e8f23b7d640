#pragma once
// "Import a bank file": one bank added to the song tables without a rebuild.
// The file is copied into its sub-folder, its rows go in where the folder's
// name order puts them, the banks after it move up one number, and regsi.dbf
// is made again from regs.dbf. The index rebuild is shared with the
// navigator's delete.

#include "foundation/user_message.h"
#include "songdb/song_tables.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace brenkolt::foundation {
struct Settings;
} // namespace brenkolt::foundation
namespace brenkolt::platform::dbf {
class Table;
}

namespace brenkolt::songdb {

class SongDatabase;

// The filter line of the main window while no bank or folder filter is set.
inline constexpr const char* kNoBankFilterDisplay = "Bank=\"*\" and SubDir=\"*\"";

// From fromRecNo on, in table order up to the first row of another folder:
// NR + 1 for sign '+', NR - 1 for any other sign. Rows whose NR is not a
// number stay as they are. The table's filter is left off.
void RenumberBanksInSubDir(platform::dbf::Table& table, char sign, const QByteArray& subDir, int fromRecNo);

// Numbers every bank of regs by its bank row's SNR (its record number) and
// writes that six-digit BSNR into the bank row and each row up to the next
// bank row, so that every row meets its bank again after imports and
// deletes; regs takes them in one write (it must be open for writing; an
// open bulk change keeps the edits in memory until then). Then the index of
// its banks is written as a new table at regsiBuiltPath. False with the
// reason when a table could not be written.
bool WriteBankIndexBeside(platform::dbf::Table& regs, const QString& regsiBuiltPath, QString* error);

// The writes of a change of the song table pair, in their order.
enum class SongTablePairStep {
    RegsWritten,  // regs.dbf.new is whole
    IndexWritten, // regsi.dbf.new is whole; the swap comes next
};
// Tests stop a change after a step, as a crash would: nothing after it happens.
using SongTablePairStop = std::function<bool(SongTablePairStep step)>;

// Changes regs.dbf and regsi.dbf as one: regs.dbf (at regsPath in dbFolder)
// is copied to regs.dbf.new, change() edits the copy (open exclusively, in a
// bulk change, unfiltered), regsi.dbf.new is made from it, and both take
// the old pair's place in the swap that RepairSongTableSwap completes. A stop
// before the swap leaves the old pair whole. Empty on success, else the
// reason; the live tables must be closed by the caller.
QString ChangeSongTablePair(const QString& dbFolder, const QString& regsPath,
                            const std::function<QString(platform::dbf::Table& regs)>& change,
                            const SongTablePairStop& stop = {});

// What an open finds after a change of the pair that was stopped: a begun
// swap is completed; a pair built but not swapped in leaves the old pair
// whole and is left for the next change to write over; an index left alone
// beside the tables (an index rebuild stopped before its rename) is made
// again from regs.dbf. Answers what became of a begun swap, which the user
// is told (songTableSwapRepairMessage).
SongTableSwapRepair RepairSongTablePair(const QString& dbFolder);

// The index rebuild over the session's tables: they are closed, the pair is
// changed as one, and both are opened again with the filters they had.
// Empty on success, else the reason.
QString RebuildBankIndexTable(SongDatabase& database);

// What the import asks of the window it runs under.
class BankImportView {
public:
    virtual ~BankImportView() = default;
    virtual bool ask(const foundation::UserMessage& question) = 0;
    virtual void alert(const foundation::UserMessage& message) = 0;
    // A note that goes by itself after ms, without a sound.
    virtual void quietNote(const foundation::UserMessage& message, int ms) = 0;
    // Empty when cancelled.
    virtual QString chooseBankFile(const QString& startFolder) = 0;
    virtual QString chooseFolder(const QString& startFolder) = 0;
    // The grid gives way to the busy picture while the tables change.
    virtual void showBusy(bool busy) = 0;
};

// One run of "Import a bank file".
class BankImport {
public:
    enum class Outcome {
        Refused,   // a message, nothing changed
        Cancelled, // the user said no or chose nothing
        Imported,
        Failed,    // the bank was copied but the tables could not take it
    };

    BankImport(const foundation::Settings& settings, QString programDir, SongDatabase& database,
               BankImportView& view);

    // filterDisplay is the main window's filter line.
    Outcome run(const QString& filterDisplay);

    // The table work after the copy, for a bank already in bankFolder/subDir.
    // Empty on success, else the reason.
    QString insertBank(const QString& subDir, const QString& bankName);

    // Tests stop the table change between its writes.
    void setStop(SongTablePairStop stop) { m_stop = std::move(stop); }

    // Where the last insertion put the bank row, and its NR.
    int insertedAt() const { return m_insertedAt; }
    QByteArray newNr() const { return m_newNr; }

private:
    const foundation::Settings& m_settings;
    QString m_programDir;
    SongDatabase& m_database;
    BankImportView& m_view;
    int m_insertedAt = 0;
    QByteArray m_newNr;
    SongTablePairStop m_stop;
};

} // namespace brenkolt::songdb
