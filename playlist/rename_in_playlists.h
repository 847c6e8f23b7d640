#pragma once
// Keeping every playlist in step when a bank file is renamed or deleted or a
// song title changes; the song grid and the file-name cleaner call it.

#include "playlist/playlist_context.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace brenkolt::playlist {

enum class ReplaceResult { Ok, CannotCreate, CannotReplace };
// Puts new content in place of a file through a temporary file and a rename:
// the old file stays whole until the new one is complete.
ReplaceResult replaceFileContent(const QString& path, const QByteArray& content);
using ReplaceFileFn = std::function<ReplaceResult(const QString& path, const QByteArray& content)>;

// The names a rename looks for and puts in; NewTitle is already cut at "+".
// A bank rename that names the bank's sub-folder reaches only the lines whose
// FILEPATH ends in that folder; empty (or ".") reaches every folder. With
// exactCase the bank file name must be spelled as OldBank, for a twin that
// differs in case only lives beside it.
struct PlaylistRename {
    QString OldBank, OldTitle, NewBank, NewTitle;
    QString SubFolder = {};
    bool exactCase = false;
};

// One playlist's content after the rename: the first line as it is, later
// header and blank lines dropped, every line ended as the first line is. A
// line whose bank file name (in the rename's sub-folder) equals OldBank takes
// NewBank, and its TITLE takes NewTitle where it equals OldTitle (case ignored
// in both, unless exactCase); a line of another bank keeps its title. When
// nothing is replaced, changed is false and the result is empty: an unchanged
// playlist is not written at all.
QByteArray renamePlaylistContent(const QByteArray& content, const PlaylistRename& rename, bool* changed);
// Several renames in one pass, applied to each line in list order: the result
// one call per rename would give, when every one of them wrote the playlist.
QByteArray renamePlaylistContent(const QByteArray& content, const QList<PlaylistRename>& renames, bool* changed);

// Renames OldBank to NewBank and OldTitle to NewTitle (cut before its first
// "+") in every playlist of the PList folder, on the lines of that bank; a
// deleted record passes "*" for both new names, a new title the bank's own
// name for both banks. The rename reaches the lines of the bank's sub-folder,
// Extra2, only, and only the exact spelling of OldBank where another spelling
// of it lives in that sub-folder. Kind and Extra1 are not used. Fills playlistNames (the main window's side list) with
// FillPlaylistNames first. A playlist that cannot be read is left alone; one
// that cannot be written gives alert 2323 (no temporary file) or 2324 (not
// replaced) and stops the run, its old content intact. The open playlist's
// name is not touched. False when the run stopped on an alert.
bool RenameInPlaylists(const PlaylistContext& context, QStringList& playlistNames, const QString& Kind,
                       const QString& OldBank, const QString& OldTitle, const QString& Extra1,
                       const QString& Extra2, const QString& NewBank, const QString& NewTitle,
                       const ReplaceFileFn& replace = replaceFileContent);

// How a run that may be carried out again after a kill keeps track of its
// playlists, by their names in the side list.
struct PlaylistRunSteps {
    // Given the playlists of the folder before any is read, leaves in the
    // list those the run reaches; false stops the run there.
    std::function<bool(QStringList& names)> reach;
    // True when the playlist, as read, already holds the run's renames.
    std::function<bool(const QString& name, const QByteArray& content)> written;
    // Called before the playlist is replaced by the renamed content; false
    // leaves it as it is.
    std::function<bool(const QString& name, const QByteArray& renamed)> replacing;
};

// The renames of one run (each NewTitle cut before its first "+" here), every
// playlist read and written once: the result of one call per rename, in list
// order. Returns the playlists that could not be written. Without steps the
// first of them stops the run with alert 2323 or 2324; with steps the run goes
// on, says nothing and leaves naming them to the caller.
QStringList RenameInPlaylists(const PlaylistContext& context, QStringList& playlistNames,
                              const QList<PlaylistRename>& renames, const PlaylistRunSteps* steps = nullptr,
                              const ReplaceFileFn& replace = replaceFileContent);

} // namespace brenkolt::playlist
