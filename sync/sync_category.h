#pragma once
// One-way synchronisation of one file category between the computer's folder
// and the keyboard's drive: the two file lists, their comparison and marks,
// the copies (with the "ZZ" rule for new banks), the deletion of files and
// folders only the target holds, deleted banks carried into DELETED, and the
// counts. Folders are native absolute paths; relative paths start with "/".

#include "foundation/event_pump.h"
#include "foundation/user_message.h"

#include <QString>
#include <QStringList>

namespace brenkolt::sync {

enum class SyncDirection { SourceUsb, SourceComputer };

// What the run and the categories need of the Sync window.
class SyncRunView {
public:
    virtual ~SyncRunView() = default;
    virtual void appendLog(const QString& line) = 0;
    virtual void showProgress(int position, int maximum) = 0;
    // Repaints: the lists, their marks and the log are shown as they are now.
    virtual void processPendingEvents() = 0;
    virtual void setStartEnabled(bool on) = 0;
    // The folder rows, direction and Exit are disabled for the run and enabled after it.
    virtual void lockForRun() = 0;
    virtual void unlockAfterRun() = 0;
    virtual bool ask(const foundation::UserMessage& question) = 0;
    virtual void tell(const foundation::UserMessage& message) = 0;
    virtual void beep() = 0;
    // The run's own steps: a folder field that failed a check (row 0 to 6 in
    // the order B, M, S, A, P, T, L), the marker state line, the folder labels
    // beside the direction, and the log cleared.
    virtual void markFolderInvalid(int row) = 0;
    virtual void showMarkerState(const QString& text) = 0;
    virtual void showFolderLabels(const QString& workstation, const QString& computer) = 0;
    virtual void clearLog() = 0;
};

// The options the window's boxes give.
struct SyncOptions {
    bool withoutAsking = false; // "Synchronize without asking"
    bool sizeOnly = false;      // "No bit comparison, only size"
    bool syncEmptyDirs = false; // "Sync empty directories."
    SyncDirection direction = SyncDirection::SourceUsb;
    QString workstationBankDir; // the window's bank folder
    QString computerBankDir;    // Setup's bank folder
    QString filterText;         // the main window's filter line
};

// The lists the window shows and the flags shared with the run.
struct SyncState {
    QStringList workstationList; // the left list
    QStringList computerList;    // the right list
    bool listsMarked = false;
    bool aborted = false;
    bool zzSourceRenamed = false;
    // Every file the run meant to copy and did not: "<relative path> (<reason>)".
    QStringList notCopied;
};

struct SyncCategoryInfo {
    QChar letter;
    const char* mask;
    const char* scanLine;
    const char* countLine;
};
// The category of a letter (B, S, M, A, P, T, L); null for any other.
const SyncCategoryInfo* syncCategory(QChar letter);

// The text with "%%%", "$$$" and "###" replaced by p1, p2, p3; an empty
// argument drops its placeholder; nothing is appended.
QString FormatSyncMessage(const QString& text, const QString& p1 = {}, const QString& p2 = {},
                          const QString& p3 = {});

// Whether two files count as equal. Reads in pieces; a file that cannot be
// read makes the pair different and sets *unreadable.
bool CompareSyncFiles(const QString& fileA, const QString& fileB, bool sizeOnly, bool* unreadable = nullptr);

// The files of the category in the folder tree, leaving out DELETED and
// _FOREIGN_, "/ZZ" paths below the computer bank folder, and FNR MIDI files
// from the MIDI count.
int CountCategoryFiles(const QString& folder, const QString& mask, const QString& computerBankDir);

// Deletes a file; true when it is gone.
bool EraseSyncFile(const QString& fileName);

// The folder with exactly one trailing "/" (empty stays empty).
QString withTrailingSeparator(const QString& folder);

class SyncCategoryRunner {
public:
    SyncCategoryRunner(SyncRunView& view, foundation::EventPump& pump, const SyncOptions& options,
                       SyncState& state);

    // One category from the source folder to the target folder. Its outcome
    // is the state's aborted flag, the files and the log.
    void SyncCategory(const QString& sourceFolder, const QString& targetFolder, QChar letter);
    bool SyncFilesEqual(const QString& sourceFile, const QString& targetFile);
    bool MoveDeletedBankFiles(const QString& mask);
    // Inside a run the Start button stays disabled, also after a category stops.
    void setKeepStartDisabled(bool on) { m_keepStartDisabled = on; }

private:
    QStringList& sourceList();
    QStringList& targetList();
    bool excluded(const QString& path, bool computerSide, QChar letter) const;
    // The files of the category that take part; listed, when given, gets every
    // file of the mask before the exclusions.
    QStringList listFiles(const QString& folder, const QString& mask, bool computerSide, QChar letter,
                          QStringList* listed = nullptr);
    void pumpOnce();
    void stop();
    // Empty on success, else the reason.
    QString copyFile(const QString& from, const QString& to);
    // The copies a killed run left half-made in the folder tree go.
    void removeLeftovers(const QString& folder);
    void notCopied(const QString& relative, const QString& reason);
    // Returns every file of the target tree as the step found it.
    QStringList removeEmptyDirectories(const QString& sourceFolder, const QString& targetFolder);

    SyncRunView& m_view;
    foundation::EventPump& m_pump;
    const SyncOptions& m_options;
    SyncState& m_state;
    bool m_keepStartDisabled = false;
};

} // namespace brenkolt::sync
