#pragma once
// The main window's "Export Bank to CSV": the busy guard, the choice window,
// the main window prepared for the walk and put back, and the file written
// through a temporary file, so that a failed export leaves an older file of
// that name as it was.

#include "musicfinder/bank_export.h"
#include "musicfinder/export_choice.h"

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace brenkolt::foundation {
class AppContext;
}
namespace brenkolt::songdb {
class SongDatabase;
}

namespace brenkolt::musicfinder {

// What the export needs of the main window.
class BankExportWindow {
public:
    virtual ~BankExportWindow() = default;
    virtual QWidget* owner() = 0;
    virtual QString& activeFunctionName() = 0;
    virtual QString& lastExportFile() = 0;
    // Keyboard input waits while the export runs.
    virtual void setLongJobRunning(bool on) = 0;
    virtual void hideStatusHelp() = 0;
    // A contents list of an earlier export still lies over the grid.
    virtual bool contentsListShown() const = 0;
    virtual void setTagButtonShown(bool shown) = 0;
    // The choice window; returns when it has closed. Refused (nothing
    // changes) while another selection window is open.
    virtual void chooseExport(ExportChoice& choice) = 0;
    // The text of the chosen device configuration (the folder "USB" + text).
    virtual QString deviceConfiguration() const = 0;
    // The walk's picture over the grid with the controls locked, the detail
    // layout for the analysis, the progress bar; and all of it put back, in
    // the compact layout.
    virtual void prepareForWalk() = 0;
    virtual void startProgress(int maximum) = 0;
    virtual void restoreAfterWalk() = 0;
    // The search field shows the bank being read and ignores its own edits
    // meanwhile; afterwards it reads "*" again.
    virtual void startExportRun() = 0;
    virtual void endExportRun() = 0;
    virtual void showCurrentBank(const QString& text) = 0;
    virtual void setProgress(int position) = 0;
    // The manufacturer of the Music Finder list; none when cancelled.
    virtual std::optional<QString> askManufacturer(const QString& preset) = 0;
    // The contents list over the grid with its "Exit".
    virtual void showContentsList(const QStringList& lines) = 0;
    // The background of the "Display" button, used by the failure note.
    virtual quint32 displayButtonColour() const = 0;
    virtual BankReader& bankReader() = 0;
};

class BankExport {
public:
    // programDir ends with "/".
    BankExport(foundation::AppContext& context, songdb::SongDatabase& database, BankExportWindow& window,
               QString programDir);

    // The menu command "Export Bank to CSV".
    void run();

    ExportChoice& choice() { return m_choice; }
    const ExportChoice& choice() const { return m_choice; }

private:
    void writeLinkList();
    void exportBankContents();

    foundation::AppContext& m_context;
    songdb::SongDatabase& m_database;
    BankExportWindow& m_window;
    QString m_programDir;
    ExportChoice m_choice;
};

} // namespace brenkolt::musicfinder
