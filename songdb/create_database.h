#pragma once
// "Create Database": the song tables of the current device rebuilt from the
// bank files below its Bank folder, one bank row and one row per memory, with
// the checks, the log and the clean-up passes around it. The new tables are
// built beside the old ones and replace them only when the build succeeded.

#include "bank/bank_of_row.h"
#include "foundation/event_pump.h"
#include "foundation/user_message.h"
#include "songdb/cleanup_passes.h"
#include "songdb/create_db_log.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <array>

namespace brenkolt::foundation {
struct Settings;
} // namespace brenkolt::foundation

namespace brenkolt::songdb {

class CreateDatabaseUi;

// The program-wide flags a build reads and changes; the caller copies them
// from and back to its own state.
struct CreateDatabaseFlags {
    QString ActiveFunctionName;
    bool RebuildDatabaseOnExit = false;
    bool ImportRebuildDatabase = false;
    bool CreateDbFromBankCheck = false;
    bool RenamedFilesPending = false;
    // The build completes a change a stop interrupted (the tables were
    // marked stale): it asks nothing, not even for a default bank.
    bool CompletingStoppedChange = false;
    bool Form9Visible = false;  // "Import FNR / MIDI / MP3"
    bool Form11Visible = false; // "Change entries"
    bool SyncOrCreateActive = false;
};

// The main window and the application around a build.
class CreateDatabaseHost {
public:
    virtual ~CreateDatabaseHost() = default;
    // Clears the song filter, empties and hides the tag list and tag panel.
    virtual void clearFilterAndTags() = 0;
    // Keyboard input is ignored while set: from the confirmation until the
    // build is refused or gives up.
    virtual void setLongJobRunning(bool on) = 0;
    // After confirmation (the long job is marked by now): hides "Import FNR"
    // and "Change entries", resets the layout, closes the on-screen keyboard
    // and the detail view, locks the main window.
    virtual void prepareMainWindow(const CreateDatabaseFlags& flags) = 0;
    virtual void unlockMainWindow(const CreateDatabaseFlags& flags) = 0;
    virtual void reloadSettings() = 0; // SetupFile 'W' with the settings in force, then 'R'
    virtual void writeSettings() = 0;  // SetupFile 'W'
    // Closes regs.dbf and regsi.dbf before the new files take their place.
    virtual void releaseSongTables() = 0;
    virtual bool CreateBankFromDefault(const QString& BankFile) = 0;
    virtual void SaveTagList(const QStringList& tagList) = 0;
    // The Exit routine; with Restart.txt present it restarts the program.
    virtual void runExit() = 0;
};

// Limit warnings per sub-folder, by Setup's model name: the alert key when
// `count` banks exceed the model's limit, else empty.
QString folderLimitAlert(const QString& modelName, const QString& subDir, int count);
// Genos 1/2 and PSR-SX700/900/720/920: UTF-8 names and new-format tags.
bool isNewFormatSetupModel(const QString& modelName);

// GEN1 of a bank row from its five tag slots: ";" and each slot up to the last
// non-empty one, each followed by ";"; empty when all are empty.
QByteArray BuildTagField(const std::array<QString, 5>& tagText);

// True when the path ends like "xS917.RGT": an icon without the dot before it.
bool iconDotMissing(const QString& path);

// The part of a bank file name its documents are named from (the song
// tables' name module keeps the rule).
using bank::bankLinkBase;

// An *.RGT file in a sub-folder of the Bank folder (not directly in it);
// "_FOREIGN_" counts only when included.
bool HasBanksInSubFolders(const QString& BankFolder, bool foreignIncluded);
// True when every folder below the Bank folder is a direct child of it;
// otherwise False with the last nested folder in NestedFolder.
bool FindNestedBankFolder(QString& NestedFolder, const QString& BankFolder);

// One run of Create Database.
class CreateDatabase {
public:
    enum class Outcome {
        Refused,   // stopped with a message, or by Exit; the old tables are as they were
        Failed,    // the new tables could not be made; the old ones stay
        Completed, // tables replaced; settings written, Exit run with Restart.txt
    };

    CreateDatabase(foundation::Settings& settings, QString programDir, CreateDatabaseFlags& flags,
                   CreateDatabaseHost& host, CreateDatabaseUi& ui, PlaylistCheckAccess& playlists,
                   foundation::EventPump& pump);

    Outcome run();

    // How the build runs; the tables, the log and the progress come out the
    // same either way. `threads` read the banks ahead (0: one per core, up
    // to eight; 1: none); `bulkWrites` writes each table once at the end
    // instead of row by row.
    // `pumpIntervalMs` is the least time between two runs of the pending
    // events (0: at every chance), so that the window does not slow a large
    // library down; Exit is looked at every chance all the same.
    struct Tuning {
        int threads = 0;
        bool bulkWrites = true;
        int pumpIntervalMs = 50;
    };
    void setTuning(Tuning tuning) { m_tuning = tuning; }

    // What the build saw, for the caller and tests.
    const QStringList& bankPaths() const { return m_banks; }
    // The build gave up because Exit was asked for while it ran.
    bool stoppedByExit() const { return m_stoppedByExit; }
    const QStringList& tagList() const { return m_tagList; }
    int ErrorCount() const { return m_errorCount; }
    bool LimitWarned() const { return m_limitWarned; }

    // Suffix of the files the new tables are built in beside the old ones.
    static constexpr const char* kBuildSuffix = ".new";

private:
    // The pump as the clean-up passes see it: paced like the build's own calls.
    class PacedPump final : public foundation::EventPump {
    public:
        explicit PacedPump(CreateDatabase& build) : m_build(build) {}
        void runPending() override { m_build.letEventsRun(); }

    private:
        CreateDatabase& m_build;
    };

    // Runs the pending events when the interval has passed; false once Exit
    // was asked for.
    bool letEventsRun();
    Outcome refuse(const foundation::UserMessage& message);
    Outcome fail(const QString& reason);
    void createFolders();
    bool chooseDefaultBank(const QString& modelName);
    bool listBanks(QStringList bankFiles, QString* directFile);
    bool buildTables();
    void checkFolderLimit(const QString& subDir, int count, const QString& modelName);
    // False with the table and the system's reason when a rename failed.
    bool swapTables(QString* reason);
    void removeBuildFiles();
    bool replaceWithDefaultBank(const QString& path, const QString& subDir, const QString& bankFile);

    foundation::Settings& m_settings;
    QString m_programDir;
    CreateDatabaseFlags& m_flags;
    CreateDatabaseHost& m_host;
    CreateDatabaseUi& m_ui;
    PlaylistCheckAccess& m_playlists;
    foundation::EventPump& m_pump;
    PacedPump m_pacedPump{*this};
    QElapsedTimer m_pumpClock;
    bool m_stoppedByExit = false;

    QString m_bankFolder;
    QString m_dbFolder;
    QStringList m_banks;
    QStringList m_midiFiles; // below the Bank folder, as the FNR link check lists them
    QStringList m_tagList;
    QStringList m_notUtf8Names; // as the Bank folder shows them
    CreateDbLog m_log;
    int m_errorCount = 0;
    bool m_limitWarned = false;
    QString m_warnBankName;
    int m_fnrCounter = 0;
    FnrOrphans m_fnrOrphans;
    Tuning m_tuning;
};

} // namespace brenkolt::songdb
