#pragma once
// The playlist check: every entry tested against the banks on the computer
// (bank present, memory holding a registration, title length, the viewer's
// link), the faults written to PlayListCheck.txt in the PList folder. The
// playlist itself is never changed.

#include "playlist/playlist_context.h"

#include <QString>
#include <QStringList>

namespace brenkolt::playlist {

class MemorySongTypes;
struct PlaylistJob;

// The longest title the keyboard shows.
inline constexpr int kMaxPlaylistTitle = 50;

struct PlaylistCheckReport {
    // False when the report could not be written; the window then shows nothing.
    bool written = false;
    // What the window's message area shows: the report's lines with the
    // report's path after its header.
    QStringList lines;
    int entries = 0;
    int errors = 0;
};

// PlayListCheck.txt in the PList folder, in native form.
QString playlistCheckReportPath(const QString& playlistFolder);

// Checks the playlist at playlistPath with the job's memory and viewer
// filters (entries that fail them are counted, never reported); the directory
// filter is only named in the report's header. The report is written whole,
// its lines ended by CR LF. A playlist that cannot be read gets alert 2303 and
// a report of the header lines alone; a report that cannot be written gets
// alert 2303 with the report's path.
PlaylistCheckReport CheckPlaylist(const PlaylistContext& context, MemorySongTypes& songTypes, const PlaylistJob& job,
                                  const QString& playlistPath);

} // namespace brenkolt::playlist
