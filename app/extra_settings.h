#pragma once
// BrenkoltExtra.ini: settings the positional settings files have no line for,
// kept as key=value lines beside them in the program folder so that
// BrenkoltV13.ini stays exactly as other installations read it.

#include <QString>

namespace brenkolt::app {

inline constexpr const char* kExtraSettingsFileName = "BrenkoltExtra.ini";

struct ExtraSettings {
    // Where the update check fetches the version text; empty: no check.
    QString UpdateAddress;

    // Reads the file in the program folder (ending in a separator); a missing
    // or unreadable file gives the defaults.
    static ExtraSettings read(const QString& programDir);
    static bool fileExists(const QString& programDir);
    // Rewrites the file through a temporary file, keeping keys this version
    // does not know. Empty on success, else the standard box's text with the
    // whole path and the system's reason; the old file then stays as it was.
    QString write(const QString& programDir) const;
};

} // namespace brenkolt::app
