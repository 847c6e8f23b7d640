#pragma once
// The file-name cleaner's job: the work list that "Scan" fills from banks,
// files of one extension or one column of a playlist, the rename log, and
// "Check" over that list. The window owns one and renders what it returns.

#include "foundation/user_message.h"
#include "platform/clock/clock.h"
#include "platform/paths/whole_file.h"
#include "sync/name_rules.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace brenkolt::foundation {
class EventPump;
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

    // The rule options a scan ticks for one name.
    static void guessOptions(const QByteArray& name, bool beatMarkers, RuleOptions& options);
    // One column of a list file, one entry per data line. False, with the
    // alert for the separator, when a line lacks it; the list is then empty.
    static bool loadContentsColumn(const QString& path, ContentsSeparator separator, int column,
                                   QList<QByteArray>& entries, foundation::UserMessage* alert);

private:
    bool pumpAndStop();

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
    QString m_logPath;
};

} // namespace brenkolt::sync
