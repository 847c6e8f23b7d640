#pragma once
// The file-name cleaner renames many banks in one run and carries the new
// names into the playlists and the banks' note files once the banks are
// renamed. Before the first rename the run writes every rename of the run into
// a journal beside the song tables and then notes each step in it; a run stopped at any
// moment is completed from it at the next start. Renames follow one another
// (a renumbering from the top renames Song02 to Song99 and then Song01 to
// Song02), so the journal, not the names found on disk afterwards, says which
// renames were done; only the one in hand at the stop is judged on disk. The
// completion notes in it, too, each rename whose note, score, text and script
// files moved and each playlist it rewrites, so that completing it again changes
// nothing the first completion did.

#include "foundation/user_message.h"
#include "playlist/rename_in_playlists.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace brenkolt::sync {

inline constexpr const char* kCleanerRenameJournalName = "CleanerRename.journal";
// Beside the journal: the note a stopped run owes the player (how many
// renames were carried out, and which were not). Written before the journal
// that names them goes, it stays until a note has shown it, so that a stop
// while the note is up, or before it came, never loses the list.
inline constexpr const char* kOwedRenameNoteName = "CleanerRename.note";

// Where a bank rename run or its completion may be stopped as by a kill, to
// prove that the next start completes it: BeforeWrite comes before every
// change on disk.
enum class CleanerRenameStep { JournalWritten, CaseHalfDone, BankRenamed, BeforeWrite };
// True stops at that step and leaves everything as a kill would.
using CleanerStopAt = std::function<bool(CleanerRenameStep step)>;

enum class CleanerRenameState {
    Planned, // not begun
    Started, // begun: the stop may have come before or after the rename
    Done,
    Failed,
    Left, // a stop ended the run before it: not carried out, to be said once
};

// One bank rename of a run, full paths.
struct CleanerBankRename {
    QString oldPath;
    QString newPath;
    CleanerRenameState state = CleanerRenameState::Planned;
    bool filesCarried = false; // its note, score, text and script files moved with it
};

// What a journal holds: the renames, the playlists the completion reaches
// and those it began to rewrite, each with the SHA-1 (hex) of the content it
// was given.
struct CleanerRenameJournal {
    QList<CleanerBankRename> renames;
    QHash<QString, QByteArray> playlists;
    // The playlists the completion reaches, by name, fixed when it first
    // comes to them and narrowed to those it could not write: a playlist it
    // wrote, or one made or changed after, never takes the renames again.
    bool playlistsFixed = false;
    QStringList waiting;
    // What each waiting playlist held when it was left waiting (SHA-1 hex,
    // "-" when it could not be read): one removed, or changed or replaced
    // since, is named, never given the renames blind. A journal of an older
    // program holds none.
    QHash<QString, QByteArray> waitingContent;
    // "<old> >> <new>" of each rename of the list refused before the run
    // began (a new name that is no file name): not a rename of the journal,
    // but the note after a stop names it with those the run refused.
    QStringList refused;
    // The native paths of the banks the scan set aside for their FNR links:
    // not renamed, and named by the notes as the refused ones are.
    QStringList skipped;
    QString problemKey; // empty when read whole: 15233 empty, 15234 not a journal, 15235 cut off, 15236 unreadable,
                        // 15245 a rename outside the Bank folder or across folders, 15246 a name no file can
                        // have (problemDetail names the entry)
    QString problemDetail;
};

QString cleanerRenameJournalPath(const QString& dbFolder);

// The journal holds the paths relative to the bank folder, so that the stick
// may be mounted elsewhere at the next start. Empty on success, else the
// reason.
// How the journal is put in place: platform::writeWholeFile when empty.
using JournalWriter = std::function<QString(const QString& path, const QByteArray& bytes)>;
QString writeCleanerRenameJournal(const QString& dbFolder, const QString& bankFolder,
                                  const CleanerRenameJournal& journal, const JournalWriter& write = {});

// Appends one step of the run (a rename begun, done or failed, by its
// position) to the journal, so that a rename costs a line, not a rewrite.
// Empty on success, else the reason.
QString appendCleanerRenameStep(const QString& dbFolder, qsizetype index, CleanerRenameState state);

// What a journal on disk holds, or why it cannot be read whole.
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
    // score or text file could not take its new name: another bank still
    // carries the old one, or the new name is taken.
    QStringList unmatched;
    // "<renamed bank> >> <script file>" for each script of a renamed bank
    // that could not take the bank's new name, for the same reasons.
    QStringList unmatchedScripts;
    int unmatchedBanks = 0; // renamed banks with a score, text or script file left
    // Alert 15238 naming the playlists that could not be written: they alone
    // are rewritten at the next start.
    foundation::UserMessage playlistsKept;
    // Alert 15248 naming the waiting playlists that were removed, or changed
    // or replaced since they were left waiting: they did not take the
    // renames, which it lists.
    foundation::UserMessage playlistsPassedOver;
    // No completion of the run reached its end before this one (it left no
    // playlists waiting): at a start, the run or its completion was stopped,
    // and the song tables may list banks under names gone from disk.
    bool runInterrupted = false;
    // "<old> >> <new>" of each rename the stopped run never carried out.
    QStringList notCarriedOut;
    // "<old> >> <new>" of each rename the run refused (the new name taken,
    // in any letter case, or no file name), and how many it planned.
    QStringList refused;
    QStringList skipped; // the banks the scan set aside
    int planned = 0;
    // A run's own completion where it refused a rename or set a bank aside:
    // its end note (alert 15259), owed on disk until shown.
    foundation::UserMessage endNote;
    bool stopped = false; // by the stop a test injects, as a kill would
    // Alert 15237: the journal could not be settled, noted or removed (the
    // Db folder cannot be written); the completion stopped there, so that no
    // later start does twice what it did. Alert 15246: a rename the journal
    // notes as done that the banks on disk do not show; nothing was done.
    foundation::UserMessage journalKept;
};

// The renames that happened, by the journal's states (a Started one judged on
// disk), reach every playlist in one pass, in their order, and take their
// note, score, text and script files along; what the journal notes as done is not
// done again. The journal goes once every playlist is written.
// A start's completion of a run a stop left behind owes the player a note
// of what that run did and left; a run's own completion says it itself.
enum class CompletionOf { Run, StoppedRun };
CleanerRenameCompletion completeCleanerRenames(const playlist::PlaylistContext& context,
                                               const CleanerRenameJournal& journal,
                                               const JournalWriter& write = {}, const CleanerStopAt& stopAt = {},
                                               CompletionOf of = CompletionOf::Run);

// The note a stopped run owes (alert 15249, 15256, 15257, or 15258 where it
// refused any or set any aside), or a run that ended with renames refused or
// banks set aside (alert 15259): never "0 renames", and said until
// owedRenameNoteShown.
bool isOwedRenameNote(const foundation::UserMessage& message);
// Called once the owed note has been shown: the list it names may go.
void owedRenameNoteShown(const QString& dbFolder);

// What the start's completion said and left to do.
struct CleanerRepair {
    QList<foundation::UserMessage> said; // in the order to show them
    // A stopped run was completed and its owed note says that the song
    // tables are built anew (the mark on disk, songdb::songTablesMarkedStale,
    // asks for the build until it is done).
    bool songTablesStale = false;
    bool isEmpty() const { return said.isEmpty(); }
    foundation::UserMessage first() const { return said.value(0); }
};

// The start's part: completes a run that a stop left with its journal.
// Nothing said when there was none or all went well; the owed note (alert
// 15249, 15256 or 15257) of how many renames a stopped run carried out and
// which it never did, at every start until it was shown (the song tables are
// stale when it names renames carried out);
// alert 15231 naming the banks that could not be put in order; alerts 15233
// to 15236, 15245 and 15246 naming a journal that cannot be read whole, names
// a file outside the Bank folder or a name no file can have, or notes a
// rename the disk does not show, which is kept and changes nothing; alert
// 15237 for a Db folder that cannot be written; alert 15248 naming waiting
// playlists removed or changed since; alert 15238 naming the playlists that
// still cannot be written.
CleanerRepair RepairCleanerRename(const playlist::PlaylistContext& context, const JournalWriter& write = {},
                                  const CleanerStopAt& stopAt = {});

// What is left of an earlier run once it was completed as the start
// completes it, before anything else rewrites playlists for a rename.
struct WaitingCleanerRenames {
    QList<foundation::UserMessage> said; // what the completion said, as the start would say it
    bool waiting = false;                // its journal is still there: some playlists wait for its renames
    // The banks its renames name, by their old and their new file names; with
    // `unknown` the journal cannot be read whole and may name any bank.
    QStringList banks;
    bool unknown = false;
    // Whether a playlist rewrite for this bank (its rename, a new title of
    // one of its registrations, its deletion) may reach a line of a waiting
    // playlist before the renames it waits for: that playlist still names
    // the bank as it was before them.
    bool meets(const QString& bankFile) const;
    // The playlists (names without ".tsv") the journal still waits for;
    // `everyPlaylist` while it has not yet fixed them (or cannot be read
    // whole, when it never acts on any).
    QStringList playlists;
    bool everyPlaylist = false;
    // Whether a writer of this playlist must wait: its next completion would
    // give the renames to the lines the writer adds.
    bool waitsFor(const QString& playlistName) const;
};

// The one rule before a playlist rewrite for a rename may start, whoever
// renames: a run whose journal waits is completed first, so that every
// playlist takes the renames in the order they were made.
WaitingCleanerRenames completeWaitingCleanerRenames(const playlist::PlaylistContext& context,
                                                    const JournalWriter& write = {},
                                                    const CleanerStopAt& stopAt = {});

// The one rule before any writer changes a playlist file (the Playlist
// window's Exit, Add to playlist, a new playlist, the builder, the conversion
// of old lists): a waiting run is completed first, so that the playlist takes
// its renames before the writer's lines are added; while the journal still
// waits for this playlist, nothing is written and alert 15250 says why. What
// the completion said is shown through the context's messages. True when the
// writer may go on.
bool playlistMayBeWritten(const playlist::PlaylistContext& context, const QString& playlistPath);

// Shows one message a completion said through the context's messages; the
// owed note, once shown, lets its list go. The answer of the message.
bool tellRepairMessage(const playlist::PlaylistContext& context, const foundation::UserMessage& message);

} // namespace brenkolt::sync
