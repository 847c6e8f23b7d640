#pragma once
// The file-name cleaner renames many banks in one run and carries the new
// names into the playlists and the banks' note files once the banks are
// renamed. Before the first rename the run writes every rename of the run into
// a journal beside the song tables and then notes each step in it; a run stopped at any
// moment is completed from it at the next start. Renames follow one another
// (a renumbering from the top renames Song02 to Song99 and then Song01 to
// Song02), so the journal, not the names found on disk afterwards, says which
// renames were done; only the one in hand at the stop is judged on disk.

#include "foundation/user_message.h"
#include "playlist/rename_in_playlists.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace brenkolt::sync {

inline constexpr const char* kCleanerRenameJournalName = "CleanerRename.journal";

enum class CleanerRenameState {
    Planned, // not begun
    Started, // begun: the stop may have come before or after the rename
    Done,
    Failed,
};

// One bank rename of a run, full paths.
struct CleanerBankRename {
    QString oldPath;
    QString newPath;
    CleanerRenameState state = CleanerRenameState::Planned;
};

QString cleanerRenameJournalPath(const QString& dbFolder);

// The journal holds the paths relative to the bank folder, so that the stick
// may be mounted elsewhere at the next start. Empty on success, else the
// reason.
// How the journal is put in place: platform::writeWholeFile when empty.
using JournalWriter = std::function<QString(const QString& path, const QByteArray& bytes)>;
QString writeCleanerRenameJournal(const QString& dbFolder, const QString& bankFolder,
                                  const QList<CleanerBankRename>& renames, const JournalWriter& write = {});

// Appends one step of the run (a rename begun, done or failed, by its
// position) to the journal, so that a rename costs a line, not a rewrite.
// Empty on success, else the reason.
QString appendCleanerRenameStep(const QString& dbFolder, qsizetype index, CleanerRenameState state);

// What a journal on disk holds, or why it cannot be read whole.
struct CleanerRenameJournal {
    QList<CleanerBankRename> renames;
    QString problemKey; // empty when read whole: 15233 empty, 15234 not a journal, 15235 cut off, 15236 unreadable,
                        // 15245 a rename outside the Bank folder or across folders (problemDetail names it)
    QString problemDetail;
};
CleanerRenameJournal readCleanerRenameJournal(const QString& dbFolder, const QString& bankFolder);

// The name a case-only rename passes through.
QString caseRenameStep(const QString& newPath);
bool caseOnlyRename(const CleanerBankRename& rename);

// What the completion of a run found and did.
struct CleanerRenameCompletion {
    QList<playlist::PlaylistRename> carried; // renames the playlists and note files followed, in order
    // Renames that left a bank under neither its old nor its new name (a bank
    // still "<new name>-" after both ways back failed, or gone).
    QStringList unfinished;
    // "<renamed bank> >> <score or text file>" for each renamed bank whose
    // score or text file is still named after its old name.
    QStringList unmatched;
    int unmatchedBanks = 0;
    bool playlistsWritten = true; // false: the journal stays for the next start
    // Alert 15237: the journal could not be settled or removed (the Db
    // folder cannot be written); nothing was carried, so that no later start
    // carries a rename twice.
    foundation::UserMessage journalKept;
};

// The renames that happened, by the journal's states (a Started one judged on
// disk), reach every playlist in one pass, in their order, and take their
// note files along; the journal goes once the playlists are written.
CleanerRenameCompletion completeCleanerRenames(const playlist::PlaylistContext& context,
                                               const QList<CleanerBankRename>& renames,
                                               const JournalWriter& write = {});

// The start's part: completes a run that a stop left with its journal. An
// empty message when there was none or all went well; alert 15231 naming the
// banks that could not be put in order; alerts 15233 to 15236 and 15245
// naming a journal that cannot be read whole or names a file outside the Bank
// folder, which is kept and changes nothing;
// alert 15237 for a Db folder that cannot be written.
foundation::UserMessage RepairCleanerRename(const playlist::PlaylistContext& context,
                                            const JournalWriter& write = {});

} // namespace brenkolt::sync
