#pragma once
// The main window's "Import a bank file" and "Check Bank File": the message
// windows, the busy guard and the result list around the import and the check.

#include <QString>
#include <QStringList>

class QWidget;

namespace brenkolt::foundation {
class AppContext;
} // namespace brenkolt::foundation

namespace brenkolt::songdb {
class SongDatabase;
}

namespace brenkolt::songdb::ui {

// What the bank tools need of the main window.
class BankToolsWindow {
public:
    virtual ~BankToolsWindow() = default;
    virtual QWidget* owner() = 0;
    // The read-only filter line ('Bank="*" and SubDir="*"').
    virtual QString filterDisplay() const = 0;
    virtual QString& activeFunctionName() = 0;
    // Keyboard input waits while a long job runs.
    virtual void setLongJobRunning(bool on) = 0;
    virtual bool playlistWindowVisible() const = 0;
    virtual void hideStatusHelp() = 0;
    // The grid gives way to the check's busy picture, and comes back.
    virtual void showBusy(bool busy) = 0;
    // The same with the import's picture.
    virtual void showImporting(bool busy) = 0;
    // The main window's compact layout, which the check's question keeps.
    virtual bool compactLayout() const = 0;
    virtual void setCompactLayout(bool compact) = 0;
    // The bank now checked, shown in the main window's panels.
    virtual void analyseBank(const QString& path) = 0;
    // The main window locked, every button off, for a whole command: the
    // run, its notes and questions and what it starts after them. While it
    // is held, the run's own progress does not end it.
    virtual void holdMainWindowLock(bool on) = 0;
    // The progress bar and the bank being checked, over the grid; the main
    // window locked for the run.
    virtual void startProgress(int maximum) = 0;
    virtual void setProgress(int position) = 0;
    virtual void showCurrentBank(const QString& text) = 0;
    virtual void endProgress() = 0;
    // The check's report over the grid.
    virtual void showCheckResult(const QStringList& lines) = 0;
    virtual void hideCheckResult() = 0;
    virtual QString chooseFile(const QString& startFolder) = 0;
    virtual QString chooseFolder(const QString& startFolder) = 0;
    // The "JumpToDir" list made again from regsi.dbf, as after Create
    // Database, so that a folder a bank was imported into is there at once.
    virtual void refillFolderList() = 0;
    // Create Database without its questions, as after a repair.
    virtual void startQuietCreateDatabase() = 0;
};

class BankTools {
public:
    BankTools(foundation::AppContext& context, SongDatabase& database, BankToolsWindow& window);

    // TForm2.MenuItem20Click.
    void importBank();
    // TForm2.MenuItem12Click.
    void checkBanks();
    // TForm2.ListBox4MouseLeave: the repair question and the repair run.
    void resultListLeft();

    // What the check ran on, kept for the repair run.
    const QString& checkedSubDir() const { return m_checkBankSubDir; }
    bool includesForeign() const { return m_includeForeign; }

private:
    foundation::AppContext& m_context;
    SongDatabase& m_database;
    BankToolsWindow& m_window;
    QString m_checkBankSubDir;
    bool m_includeForeign = false;
    bool m_resultShown = false;
    // A repair of the shown result would change at least one bank.
    bool m_repairable = false;
};

} // namespace brenkolt::songdb::ui
