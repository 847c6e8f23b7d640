#pragma once
// Changing and deleting the entries of an existing playlist in bulk. Every
// line passes through the work file Temp.txt, which then takes the playlist's
// place in one rename, so a failure leaves the old playlist whole.

#include "playlist/playlist_context.h"
#include "playlist/playlist_format.h"

#include <QString>

#include <functional>

namespace brenkolt::playlist {

class PlaylistBuilder;
struct PlaylistJob;

// What a change or delete left behind for the window.
struct PlaylistEditOutcome {
    int entries = 0;          // entries the playlist holds now
    int deleted = 0;          // entries dropped
    bool replaced = false;    // the playlist holds the new text
    bool removed = false;     // no entry was left: the playlist file is gone
};

// The work file of change and delete: Temp.txt in the PList folder.
QString playlistWorkFile(const PlaylistContext& context);

// Moves the work file over the playlist in one step; true when it is in place.
// Tests replace it to see a failed replace.
using RenameOver = std::function<bool(const QString& from, const QString& to)>;
bool renameOver(const QString& from, const QString& to);

// Reads a playlist whole for change, delete and the check. A playlist that
// cannot be read gets alert 2303 (name, error kind, error text), one larger
// than any playlist alert 4232; false then, and nothing is to change.
bool readPlaylistForEdit(const PlaylistContext& context, const QString& path, QByteArray& content);

// The bank of an entry on the computer: Setup's bank folder, the entry's
// sub-folder and its bank file.
QString computerBankPath(const QString& bankFolder, const FilePathParts& parts);

// Writes the new text to the work file and renames that over the playlist.
// Either step failing gives alert 16212 with the PList folder, and the
// playlist stays as it was.
bool replacePlaylistByWorkFile(const PlaylistContext& context, const QString& path, const QByteArray& content,
                               const RenameOver& rename = renameOver);

// "Change existing playlist.": the entries that pass the filters get the new
// memory, viewer, base folder or sub-folder (rebuilt by BuildPlaylistLine);
// the others keep their line with the old base folder replaced by the new
// one. With "Delete entry if the linked bank is missing on the computer."
// an entry whose bank is not in Setup's bank folder is dropped. Ends with
// note 16202 naming the playlist; 16212 (the PList folder) when the work file
// cannot be written or put in place, 2303 when the playlist cannot be read.
PlaylistEditOutcome ChangePlaylistEntries(const PlaylistContext& context, PlaylistBuilder& builder,
                                          const PlaylistJob& job, const QString& playlistPath,
                                          const RenameOver& rename = renameOver);

// "Delete complete subdirectories.": drops the entries that pass the memory
// and viewer filters and whose FILEPATH holds the directory filter ("*:/*"
// every folder, a leading "*" any drive). A playlist left without entries is
// deleted (alert 16211); the number dropped follows in an alert.
PlaylistEditOutcome DeletePlaylistEntries(const PlaylistContext& context, const PlaylistJob& job,
                                          const QString& playlistPath, const RenameOver& rename = renameOver);

} // namespace brenkolt::playlist
