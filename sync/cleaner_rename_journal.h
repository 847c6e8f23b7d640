#pragma once
// The file-name cleaner renames many banks in one run and carries the new
// names into the playlists and the banks' note files once the banks are
// renamed. Before the first rename the run writes every rename it is about to
// make into a journal beside the song tables; a run stopped at any moment is
// completed from it at the next start: what happened on disk decides which
// renames the playlists and note files follow, and a case-only rename caught
// between its two steps is finished or undone.

#include "foundation/user_message.h"
#include "playlist/rename_in_playlists.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace brenkolt::sync {

inline constexpr const char* kCleanerRenameJournalName = "CleanerRename.journal";

// One bank rename of a run, full paths.
struct CleanerBankRename {
    QString oldPath;
    QString newPath;
};

QString cleanerRenameJournalPath(const QString& dbFolder);

// Empty on success, else the reason.
QString writeCleanerRenameJournal(const QString& dbFolder, const QList<CleanerBankRename>& renames);

// The name a case-only rename passes through.
QString caseRenameStep(const QString& newPath);
bool caseOnlyRename(const CleanerBankRename& rename);

// What the completion of a run found and did.
struct CleanerRenameCompletion {
    QList<playlist::PlaylistRename> carried; // renames the playlists and note files followed
    // Renames that left a bank under neither its old nor its new name (a bank
    // still "<new name>-" after both ways back failed, or gone).
    QStringList unfinished;
    // "<renamed bank> >> <score or text file>" for each renamed bank whose
    // score or text file is still named after its old name.
    QStringList unmatched;
    int unmatchedBanks = 0;
    bool playlistsWritten = true; // false: the journal stays for the next start
};

// The renames that happened (the bank under its new name, not under its old)
// reach every playlist in one pass and take their note files along; the
// journal goes once the playlists are written.
CleanerRenameCompletion completeCleanerRenames(const playlist::PlaylistContext& context,
                                               const QList<CleanerBankRename>& renames);

// The start's part: completes a run that a stop left with its journal. An
// empty message when there was none or all went well; else alert 15231
// naming the banks that could not be put in order.
foundation::UserMessage RepairCleanerRename(const playlist::PlaylistContext& context);

} // namespace brenkolt::sync
