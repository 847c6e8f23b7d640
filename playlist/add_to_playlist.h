#pragma once
// "Add to playlist": the song selected in the main grid appended to a playlist
// as one entry, and a new, empty playlist made from a typed name.

#include "playlist/playlist_context.h"
#include "playlist/playlist_lists.h"

#include <QString>

namespace brenkolt::platform {
class MountTable;
}
namespace brenkolt::platform::dbf {
class Table;
}

namespace brenkolt::playlist {

// The window's choices for the entry.
struct AddSongChoices {
    QString viewer;        // OPENVIEWER: "OFF", "TEXT", "SCORE" or "LYRIC"
    QChar driveLetter;     // the keyboard drive FILEPATH names
};

// What the window shows afterwards. Notes are timed, 2000 ms; a refusal for
// want of a folder is an alert, which stays.
struct AddSongOutcome {
    enum class Result { Added, Duplicate, NotOpened, WriteFailed, PathFailed, NoSong };
    Result result = Result::NoSong;
    foundation::UserMessage note; // empty: nothing is shown
    bool overMainWindow = false;  // else over the "Add to playlist" window
    QByteArray line;              // the entry, without its line end
};

inline constexpr int kAddToPlaylistNoteMs = 2000;

// Appends the song table's current record to the playlist at playlistPath:
// TITLE is the bank's file name (a memory row's text) without its last extension; REGIST "OFF" for a bank
// row ("BF"), else the memory number minus one; a memory row without a bank
// file name takes the one of the nearest bank row above it. The table's
// current record is left where it was. FILEPATH is the keyboard's bank
// folder (foundation::playlistBankFolder: the workstation bank folder, else
// the configuration's Bank folder in its device's drive form), the real
// sub-folder and bank file (bank::bankOfRow: the table keeps long names cut),
// on the chosen drive; a bank the table cannot tell adds nothing and says so. Without such a folder nothing is added
// and an alert says what to set (19207), or that the stick is missing (2357).
// An entry that equals
// one of the playlist's own (viewer, case and blanks ignored) is refused with
// note 19201. The playlist is rewritten whole, so a failed write leaves it as
// it was (19202); a playlist that is missing or unreadable is left alone
// without a message.
AddSongOutcome AddSongToPlaylist(const platform::dbf::Table& songs, const QString& playlistPath,
                                 const AddSongChoices& choices, const PlaylistContext& context);
AddSongOutcome AddSongToPlaylist(const platform::dbf::Table& songs, const QString& playlistPath,
                                 const AddSongChoices& choices, const PlaylistContext& context,
                                 const platform::MountTable& mounts);

// A name typed for a playlist becomes a file name: it may not lead out of the
// playlist folder.
bool playlistNameLeavesFolder(const QString& name);

// "+ New list" after the name was asked ("Question", "Playlist name?"): an
// empty name makes nothing, a name with folder parts is refused (24441), an
// existing playlist gives note 19206 and is left as it was; otherwise the
// playlist is made with the header alone (19202 when it cannot be written).
// True when a playlist was made; the caller then fills its list again.
struct CreatePlaylistOutcome {
    bool created = false;
    foundation::UserMessage note;
};
CreatePlaylistOutcome CreatePlaylistFile(const PlaylistContext& context, const QString& typedName);

} // namespace brenkolt::playlist
