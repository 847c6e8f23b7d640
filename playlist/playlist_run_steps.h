#pragma once
// The steps every run of "Create/edit playlist" shares: the work file
// Temp.txt beside the playlists, and reading an existing playlist into the
// playlist table under the editor's flag.

#include "playlist/playlist_context.h"

#include <QString>

namespace brenkolt::playlist {

// <PList folder>/Temp.txt; empty while Setup names no playlist folder.
QString playlistWorkFilePath(const PlaylistContext& context);
// A work file left by an earlier run goes before each run.
void removeWorkFile(const PlaylistContext& context);

} // namespace brenkolt::playlist
