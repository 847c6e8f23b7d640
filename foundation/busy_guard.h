#pragma once
// Keeps two tools or long jobs from running at once: the busy name in
// `ActiveFunctionName`, the refusal that names it, and the tool note that the
// first opened tool shows once per run.

#include "foundation/user_message.h"

#include <QString>

namespace brenkolt::foundation {

// The names the menu's openers put into `ActiveFunctionName`; they show only
// in alert 2244, so they stay exactly as the user has always read them.
namespace busy_names {
inline constexpr const char* kSetup = "Setup";
inline constexpr const char* kSync = "Sync Computer<>Workst";
inline constexpr const char* kRemoveSpecialCharters = "Remove special charters";
inline constexpr const char* kCreateDirectories = "Create directories/assign files";
inline constexpr const char* kImportFnr = "Import FNR / MIDI / AUDIO";
// What the import window's "Play" choice names itself while its links are set.
inline constexpr const char* kImportFnrLinks = "Import FNR / MIDI";
inline constexpr const char* kChangePathEntries = "Change path entries";
inline constexpr const char* kChangeEntries = "Change entries";
inline constexpr const char* kDeleteImportContent = "Delete/Import content "; // the trailing blank belongs to it
inline constexpr const char* kCreateEditPlaylist = "Create/edit playlist";
inline constexpr const char* kConvertRegistrations = "Convert registrations";
inline constexpr const char* kMonitorScripts = "Monitor/Create scripts";
inline constexpr const char* kExportBankToCsv = "Export Bank to CSV";
// The Playlist window while it is open.
inline constexpr const char* kPlaylist = "Playlist";
} // namespace busy_names

// When a busy state may let an opener through anyway.
enum class BusyPass {
    Never,
    // While the database is to be rebuilt on leaving "Change entries", or when
    // the busy name is the opener's own (the window is opened anew).
    RebuildOrOwnName,
};

// Whether the busy state refuses the opener named ownName.
bool busyRefuses(const QString& ActiveFunctionName, BusyPass pass, const QString& ownName,
                 bool RebuildDatabaseOnExit);

// A window leaving ends only the busy name it set itself: clearing whatever
// name stands would free the tool that holds it (the Playlist window's list
// could then be changed under it and overwritten by its Exit).
void releaseBusyName(QString& ActiveFunctionName, const QString& ownName);

// Alert 2244 naming the busy function.
UserMessage busyAlert(const QString& ActiveFunctionName);

// The tool note 2217 is shown with the first tool opened since the program
// started, never again.
class ToolNoteOnce {
public:
    // True the first time only; the caller then shows the note.
    bool take();
    bool pending() const { return m_pending; }

private:
    bool m_pending = true;
};

} // namespace brenkolt::foundation
