#pragma once
// A bank's companion files (info text, YMS and NPS scripts, tag file) are named
// after its base name: the file name without ".RGT", time-signature marker and
// model suffix.

#include <QString>

namespace brenkolt::songdb {

// "Song+3.S917.RGT", "Song.T835.RGT" and "Song+12.RGT" all give "Song".
QString BankBaseName(const QString& BankFile);

// Removes every "+12." and the markers "+12" and "+1" to "+9" where they end
// the name or stand before a ".", then folds "..".
QString RemoveTimeSignatureMarkers(const QString& Name);

} // namespace brenkolt::songdb
