#pragma once
// LastConfig.ini: the one-line file that remembers which device configuration
// was in use, so the next start opens the same one.

#include <QString>

namespace brenkolt::foundation {

inline constexpr const char* kLastConfigFileName = "LastConfig.ini";

// The configuration number from the first line of LastConfig.ini in the program
// folder (which ends in a separator). A missing, unreadable or non-numeric file
// counts as configuration 0.
int readLastConfig(const QString& programDir);

// Rewrites LastConfig.ini with the single line "number" CR LF through a
// temporary file. False when the file could not be written; the old file then
// stays as it was.
bool writeLastConfig(const QString& programDir, int number);
// The same, for a window that must say when it failed: empty on success, else
// the text of the standard box with the whole path and the system's reason.
QString writeLastConfigOrSayWhy(const QString& programDir, int number);

} // namespace brenkolt::foundation
