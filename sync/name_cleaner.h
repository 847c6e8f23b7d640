#pragma once
// The file-name cleaner's job: the work list that "Scan" fills from banks,
// files of one extension or one column of a playlist, the rename log, and
// "Check" over that list. The window owns one and renders what it returns.

#include "foundation/user_message.h"
#include "platform/clock/clock.h"
#include "platform/paths/whole_file.h"
#include "sync/cleaner_rename_journal.h"
#include "sync/name_rules.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace brenkolt::foundation {
class EventPump;
}
namespace brenkolt::playlist {
struct PlaylistContext;
}

namespace brenkolt::sync {

// The work list is a list box on the keyboard's tools; more entries it never held.
inline constexpr int kMaxCleanerEntries = 65530;

enum class ContentsSeparator { Tab, Comma, Semicolon };

// What the window's pickers and switches chose for one scan.
struct ScanRequest {
    QString scanText = QStringLiteral("*.*"); // the path field: a bank, a folder + "*.*", or a list file
    bool bankMode = true;                     // "Bank"
    bool extensionMode = false;               // "External file extensions"
    QString extension = QStringLiteral("*.*"); // the extension chosen
    ContentsSeparator separator = ContentsSeparator::Semicolon;
    int column = 1; // 1-based
    QString bankFolder;
    QString dbFolder;
    bool foreign = false; // Setup: banks of other keyboards count

    // Cells of a .CSV or .TSV list rather than files.
    bool contents() const;
};

// What a scan does to the window while it runs.
class CleanerJobView {
public:
    virtual ~CleanerJobView() = default;
    // The job begins: "Break" in place of the pickers, the lists emptied.
    virtual void scanStarted() = 0;
    // The entries found, shown before they are examined.
    virtual void entriesShown(const QStringList& entries) = 0;
    // A bank set aside for its FNR links, one of the first 29.
    virtual void bankSetAside(const QString& line) = 0;
};

enum class ScanEnd {
    NotStarted,    // no bank folder chosen: nothing happens
    NothingPicked, // note 15212
    TooMany,       // alert 15204, the work list cleared
    NoEntry,       // alert 15205
    LogFailed,     // note 15229 in the warning colours, the window closes
    Broken,        // "Break": the window closes
    Done,
};

struct ScanOutcome {
    ScanEnd end = ScanEnd::NotStarted;
    // In order: a contents file's separator alert, then the one for the end.
    QList<foundation::UserMessage> messages;
    RuleOptions guessed; // the rules the names call for
    int skipped = 0;     // banks set aside for FNR links
    QString logPath;
};

// What "Rename List" is handed: the proposals as listed (and perhaps edited)
// and where the names came from.
struct RenameRequest {
    QStringList proposals;                     // "i: old >> new" lines
    QString scanText;                          // the path field, as scanned
    bool bankMode = true;                      // "Bank"
    bool extensionMode = false;                // "External file extensions"
    QString extension = QStringLiteral("*.*"); // the extension chosen
    ContentsSeparator separator = ContentsSeparator::Semicolon;
    int column = 1; // 1-based
    QString bankFolder;
    // Bank mode: the renamed banks follow into every playlist.
    const playlist::PlaylistContext* playlists = nullptr;
    // How the rewritten list file is put in place; platform::writeWholeFile
    // when empty. Empty on success, else the reason.
    std::function<QString(const QString& path, const QByteArray& bytes)> writeList;
    // How the bank renames' journal is put in place; platform::writeWholeFile
    // when empty.
    JournalWriter writeJournal;
    // True stops the run at that step and leaves everything as a kill would.
    CleanerStopAt stopAt;

    bool contents() const;
};

// What a rename run does to the windows while it runs.
class RenameJobView {
public:
    virtual ~RenameJobView() = default;
    // The main window takes no input from the first rename to the last.
    virtual void lockMainWindow() = 0;
    virtual void unlockMainWindow() = 0;
    // The proposal line at this position was carried out.
    virtual void proposalDone(int line) = 0;
};

enum class RenameEnd {
    ContentsFailed, // alert 15209: the list file could not be read or replaced;
                    // alert 15232: the bank renames' journal could not be written;
                    // alert 15239: an earlier run's journal could not be completed
    NothingListed,  // note 15215
    Done,           // note 15217
    Broken,         // "Break": the window closes
};

// Whether the song database must be rebuilt for renamed banks.
enum class RenamedFiles { Unchanged, Pending, NotPending };

struct RenameOutcome {
    RenameEnd end = RenameEnd::NothingListed;
    foundation::UserMessage message; // 15209 or 15215; else the note on the renamed files (15222, 15223)
    int renamed = 0;                 // files renamed
    int failed = 0;                  // lines in the rename log
    int bankRenamesCarried = 0;      // renames handed to the playlists
    // Renamed banks whose score, text or script file still has the old name
    // (note 15230; the rename log lists them).
    int unmatchedBanks = 0;
    RenamedFiles renamedFiles = RenamedFiles::Unchanged;
    // Banks renamed inside the bank folder: the window closes as by Exit,
    // which then has the database rebuilt.
    bool closeForRebuild = false;
    // Shown after the note on the renamed files: the journal could not be
    // written on the way (15232), settled or removed (15237), playlists could
    // not be written (15238), or banks are under neither name (15231); with
    // alert 15239, what the completion of an earlier run said.
    QList<foundation::UserMessage> completionMessages;
    // In place of note 15217 where the run refused a rename or its scan set
    // a bank aside (alert 15259, counting and naming them); owed on disk
    // until it is shown.
    foundation::UserMessage endNote;
};

// What the rename log holds beyond the scan's lines, for the note at Exit.
struct RenameLogLines {
    int failed = 0;    // files not renamed, or under neither name
    int unmatched = 0; // score, text and script files that stayed behind their renamed banks
};

class NameCleaner {
public:
    explicit NameCleaner(platform::Clock& clock, foundation::EventPump* pump = nullptr);
    ~NameCleaner();

    void setPump(foundation::EventPump* pump) { m_pump = pump; }
    void setClock(platform::Clock& clock) { m_clock = &clock; }

    // Both mark the job running until the window ends it (endJob, closeJob),
    // once it has shown what they returned.
    ScanOutcome scan(const ScanRequest& request, CleanerJobView& view);
    // Check over the work list; the work list keeps its plain entries.
    CheckOutcome check(const CheckSettings& settings);

    // "Rename List": carries out the proposals on disk, or in the chosen column
    // of the list file. Marks the job running until it ends.
    RenameOutcome renameList(const RenameRequest& request, RenameJobView& view);

    // ".* to RGT": the files below the folder of the path field that end in
    // the chosen extension, or the one file named; empty when the path field
    // names nothing.
    QStringList filesForRgt(const QString& scanText) const;
    // Gives each file the extension ".RGT" in place of its last three
    // characters; "No rename >> " + path for each that failed.
    static QStringList renameToRgt(const QStringList& paths);

    // "Break": the running loop stops at its next entry.
    void requestBreak() { m_breakRequested = true; }
    bool breakRequested() const { return m_breakRequested; }
    bool specialCharJobRunning() const { return m_jobRunning; }
    void endJob() { m_jobRunning = false; }
    // The first unticking of "Word start" explains itself once per opening.
    bool cleanerNotePending() const { return m_notePending; }
    void setCleanerNotePending(bool pending) { m_notePending = pending; }

    // Exit: the work list goes and the rename log is written.
    // False when the log could not be written.
    bool closeJob();

    const QList<QByteArray>& entries() const { return m_entries; }
    void clearEntries() { m_entries.clear(); }
    bool contentsMode() const { return m_contents; }
    const QString& scanRoot() const { return m_scanRoot; }
    const QString& scanMask() const { return m_scanMask; }
    void setScanMask(const QString& mask) { m_scanMask = mask; }
    int skippedCount() const { return m_skipped; }
    bool renameLogOpen() const { return m_log.isOpen(); }
    const QString& renameLogPath() const { return m_logPath; }
    // Since the log was opened; kept after closeJob for the note at Exit.
    const RenameLogLines& renameLogLines() const { return m_logged; }

    // "Get SubDir": the path field for the sub-folder that the main window's
    // filter text (SubDir="Rock") names, the whole bank folder when it names
    // every sub-folder.
    static QString subFolderScanText(const QString& filterText, const QString& bankFolder);

    // The rule options a scan ticks for one name.
    static void guessOptions(const QByteArray& name, bool beatMarkers, RuleOptions& options);
    // One column of a list file, one entry per data line. False, with the
    // alert for the separator, when a line lacks it; the list is then empty.
    static bool loadContentsColumn(const QString& path, ContentsSeparator separator, int column,
                                   QList<QByteArray>& entries, foundation::UserMessage* alert);

private:
    bool pumpAndStop();
    bool renameContents(const RenameRequest& request, RenameJobView& view, RenameOutcome& outcome);
    // False when the run could not begin (its journal not written).
    bool renameFiles(const RenameRequest& request, RenameJobView& view, RenameOutcome& outcome);
    void logFailure(const QString& from, const QString& to);
    void writeLog(const QByteArray& line);

    platform::Clock* m_clock;
    foundation::EventPump* m_pump;
    QList<QByteArray> m_entries;
    bool m_contents = false;
    QString m_scanRoot;
    QString m_scanMask = QStringLiteral("*.*");
    bool m_breakRequested = false;
    bool m_jobRunning = false;
    bool m_notePending = true;
    int m_skipped = 0;
    platform::WholeFileWriter m_log;
    // What the log holds so far: a run puts it on disk before its notes, so
    // that a stop while they are up does not lose its lines; Exit's commit
    // then writes the whole.
    QByteArray m_logText;
    QString m_logPath;
    RenameLogLines m_logged;
};

} // namespace brenkolt::sync
