#pragma once
// One synchronisation run: the checks of the folder pairs and the drive, the
// marker file that ties the drive to a device configuration, the summary and
// the direction question, then every ticked category in a fixed order.

#include "sync/sync_category.h"

#include "platform/paths/mount_table.h"

#include <QString>

#include <array>

namespace brenkolt::foundation {
class LanguageTexts;
} // namespace brenkolt::foundation

namespace brenkolt::sync {

// A folder pair: the workstation folder of the Sync window and the computer
// folder of Setup.
struct SyncRow {
    bool ticked = false;
    QString workstationFolder;
    QString computerFolder;
};

// Rows in run order: banks, MIDI, styles, audio, multipads, texts, playlists.
inline constexpr std::array<QChar, 7> kSyncRowLetters = {QLatin1Char('B'), QLatin1Char('M'), QLatin1Char('S'),
                                                         QLatin1Char('A'), QLatin1Char('P'), QLatin1Char('T'),
                                                         QLatin1Char('L')};

struct SyncRunInput {
    std::array<SyncRow, 7> rows;
    bool playlistFieldShown = false; // Setup's drive box is shown
    bool playlistModel = false;      // Genos 1, Genos 2, PSR-SX700 or PSR-SX900
    QString configName;                // "01" ... "99"
    QStringList computerFoldersToCreate;
    SyncOptions options;
    platform::MountTable mounts;
    // A marker is written and removed only on a volume of the stick's own,
    // never on the one that holds the program folder.
    QString programDir;
};

// What the window keeps between runs.
struct SyncRunMemory {
    QString driveConfigName;
    bool bankSyncNoteShown = false;
    bool running = false;
};

// The marker file's name for a configuration.
QString markerFileName(const QString& configName);
// The name of the configuration whose marker lies in the drive root: the
// configuration's own first, else the last of 0 … 100 (also "01" … "09");
// empty when none.
QString findDriveConfigName(const QString& root, const QString& configName);
// Deletes every marker 0 … 100 (also "01" … "09") from the drive root.
void removeStaleMarkers(const QString& root);

class SyncRun {
public:
    SyncRun(SyncRunView& view, foundation::EventPump& pump, const foundation::LanguageTexts& texts,
            SyncState& state, SyncRunMemory& memory);

    // The Start button. Does nothing while a run is going on.
    void run(const SyncRunInput& input);

private:
    bool checkFolders(const SyncRunInput& input);
    bool markerStep(const SyncRunInput& input);

    SyncRunView& m_view;
    foundation::EventPump& m_pump;
    const foundation::LanguageTexts& m_texts;
    SyncState& m_state;
    SyncRunMemory& m_memory;
};

} // namespace brenkolt::sync
