#pragma once
// "Import a bank file": one bank added to the song tables without a rebuild.
// The file is copied into its sub-folder, its rows go in where the folder's
// name order puts them, the banks after it move up one number, and regsi.dbf
// is made again from regs.dbf. The index rebuild is shared with the
// navigator's delete.

#include "foundation/user_message.h"

#include <QByteArray>
#include <QString>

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
// deletes; then writes regsi.dbf anew with one row per bank. regs must be
// open for writing (an open bulk change keeps the edits in memory). False
// with the reason when regsi.dbf could not be written.
bool RebuildBankIndexTable(platform::dbf::Table& regs, const QString& regsiPath, QString* error);

// The same over the session's tables: they are closed, regs.dbf is changed
// in one write, and both are opened again with the filters they had.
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
    QString insertBank(const QString& subDir, const QString& bankName, bool bankIsNewFormat);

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
};

} // namespace brenkolt::songdb
