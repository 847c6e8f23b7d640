#pragma once
// Writing the open playlist from listen.dbf back to its file, in the form the
// workstation reads.

#include "platform/dbf/table.h"
#include "playlist/playlist_context.h"

#include <QByteArray>
#include <QString>

namespace brenkolt::playlist {

// The REGIST column for a row's Mem and BF: "OFF" for a whole bank, for "0",
// "?" and anything not a number; else the memory number minus one, at least 0.
QByteArray registFromMem(const QByteArray& Mem, const QByteArray& BF);

// Writes the rows of the playlist table (deleted rows and rows without a bank
// left out, in SNR order, whatever order or filter the table shows) to
// <PList folder>/<Name>.tsv. A row whose memory is "?" or "0" asks question
// 4214 first; No writes nothing. A file that cannot be written gives alert
// 4208 with its path and keeps its old content. The table is left ordered by
// SNR. True when the file was written.
bool ExportPlaylistToTsv(const QString& Name, platform::dbf::Table& Dbf3, const PlaylistContext& context);

} // namespace brenkolt::playlist
