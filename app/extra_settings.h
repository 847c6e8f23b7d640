#pragma once
// Settings that the positional BrenkoltV13.ini has no line for, kept by name
// in BrenkoltExtra.ini in the program folder (QSettings' INI form), so that
// BrenkoltV13.ini stays as earlier versions read it.

#include "foundation/startup_services.h"

#include <QString>

namespace brenkolt::app {

inline constexpr char kExtraSettingsFileName[] = "BrenkoltExtra.ini";

struct ExtraSettings {
    // What a viewer puts between the document's name and its own in its
    // window title; the viewers are found by it.
    QString viewerTitleSeparator = QStringLiteral(" - ");
    // Where the update check fetches the version text; empty: no check. It
    // has no field in Setup, so the file is where the user sets it.
    QString updateAddress;
    // The widths the Playlist and Music Finder windows last had; 0 lets them
    // take their designed width. A change of the main window's bounds resets both.
    int PlaylistFormWidth = 0;
    int MusicFinderFormWidth = 0;
};

// Reads and writes BrenkoltExtra.ini; a missing file or key gives the default,
// which the next write puts into the file. A file larger than the settings
// files may be is neither read nor rewritten.
class ExtraSettingsFile {
public:
    explicit ExtraSettingsFile(QString programDir) : m_programDir(std::move(programDir)) {}

    QString path() const { return m_programDir + QLatin1String(kExtraSettingsFileName); }
    bool exists() const;
    void read(ExtraSettings& settings);
    // Rewrites the file through a temporary file, keeping keys this version
    // does not know. Empty on success, else the standard box's text with the
    // whole path and the system's reason; the old file then stays as it was.
    QString write(const ExtraSettings& settings) const;

private:
    QString m_programDir;
    bool m_tooLarge = false;
};

// The settings files with BrenkoltExtra.ini beside them: read with them and
// written with them, Exit included.
class SettingsWithExtra final : public foundation::SettingsFileAccess {
public:
    SettingsWithExtra(foundation::SettingsFileAccess& settingsFile, ExtraSettings& extra, const QString& programDir)
        : m_settingsFile(settingsFile), m_extra(extra), m_file(programDir)
    {
    }
    foundation::SetupFileResult SetupFile(QChar Mode) override;
    // The Music Finder's width lives with its other bounds (display mode
    // restores them together): it is handed there after each read and taken
    // from there before each write. Null: kept in the named settings only.
    void keepMusicFinderWidthIn(int* width) { m_musicFinderWidth = width; }

private:
    foundation::SettingsFileAccess& m_settingsFile;
    ExtraSettings& m_extra;
    ExtraSettingsFile m_file;
    int* m_musicFinderWidth = nullptr;
};

} // namespace brenkolt::app
