#pragma once
// The playlist of the banks that own a YMS script: a script is named after its
// bank, so the bank is found in regsi.dbf by the script's name.

#include <QString>

namespace brenkolt::playlist {

// The name a script shares with its bank: the file name, trimmed, less its
// extension but with the dot ("Song.S917.yms" gives "Song.S917."), so that
// "Song.yms" does not claim "Song2.RGT".
QString scriptKey(const QString& scriptPath);

} // namespace brenkolt::playlist
