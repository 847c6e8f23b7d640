#pragma once
// Renaming a bank touches its file, both song tables and every playlist that
// names it. The new tables and playlists are written beside the old ones and
// a journal lists them before the bank file is renamed; that rename decides.
// A stop before it leaves the old state (the files beside are dropped at the
// next open), a stop after it the new one (the next open puts them in place),
// so that no table row or playlist names a bank file that is not there.

#include <QList>
#include <QString>

#include <utility>

namespace brenkolt::songdb {

inline constexpr const char* kBankRenameJournalName = "BankRename.journal";

struct BankRenameJournal {
    QString oldBank; // full paths of the bank file before and after
    QString newBank;
    // Files written beside the ones they replace (written file, file), the
    // playlists; the song tables wait as regs.dbf.new and regsi.dbf.new in
    // the journal's folder.
    QList<std::pair<QString, QString>> replaced;
};

QString bankRenameJournalPath(const QString& dbFolder);

// Empty on success, else the reason.
QString writeBankRenameJournal(const QString& dbFolder, const BankRenameJournal& journal);

// The bank was renamed: the files beside take their places (the tables in the
// swap that RepairSongTableSwap completes) and the journal goes. Empty on
// success, else the reason; the journal then stays for the next open.
QString completeBankRename(const QString& dbFolder, const BankRenameJournal& journal);

// The rename did not happen: the files beside and the journal go.
void dropBankRename(const QString& dbFolder, const BankRenameJournal& journal);

// What an open does with a journal left by a stop: completes the rename when
// the bank carries its new name, else drops it. Answers whether a journal
// was found.
bool RepairBankRename(const QString& dbFolder);

} // namespace brenkolt::songdb
