#pragma once
// A Genos bank whose texts hold the bank's own marker bytes ("FEnd", "GPm",
// "BHd"), and its twin with other letters at the same places: a tool that
// reads the bank by its length fields gives the same bytes on both, those
// letters apart.

#include <QByteArray>

namespace brenkolt::test {

// The song link of memories 2 and 10, and its twin.
inline const QByteArray kRoadSong = "I:/SONG/FEnd of the Road.mid";
inline const QByteArray kRoadSongTwin = "I:/SONG/XEnd of the Road.mid";

// Ten memories as a keyboard saves them. Memories 2 and 10 link the road song
// and name a style whose file name holds "GPm" with the id of song A and "BHd"
// with a memory's kind; memory 3 is empty, memory 8 still "NewRegist", memory
// 9 has no song. Names in Windows-1252 with umlauts and "&" (memory 1
// "Träume & Lieder", memory 10 "Straße & Mond", the others "Song n").
// markers false gives the twin ("XEnd", "XPmd XHd").
QByteArray eveningBank(bool markers);

// A tool's result with the marker texts turned into their twins.
QByteArray twinned(QByteArray bytes);

} // namespace brenkolt::test
