#pragma once
// The main window as "Import FNR / MIDI / MP3" drives it: the grid gives way
// to the busy picture and the progress bar, the current bank shows in the
// filter line, the sub-folder list offers the song folder's sub-folders for
// "Create Bank", and the run ends with the song tables rebuilt where banks
// changed. Built on the bank tools' view of the main window, which does the
// same for the bank import.

#include "batch/song_import_execute.h"

#include <QRect>

#include <functional>

class QWidget;

namespace brenkolt::foundation {
class AppContext;
}
namespace brenkolt::bank {
class FileLinks;
}

namespace brenkolt::app {
class Session;
}

namespace brenkolt::app::ui {

class MainBankToolsWindow;
class TForm2;

class MainSongImportWindow final : public batch::SongImportRunMainWindow {
public:
    // longJob marks the time keyboard input waits; createDatabase runs the
    // main menu's "Create Database".
    MainSongImportWindow(foundation::AppContext& context, QWidget& tool, TForm2& main, MainBankToolsWindow& tools,
                         Session& session, bank::FileLinks& links, std::function<void(bool)> longJob,
                         std::function<void()> createDatabase);

    // "Execute" over the song tables, the analyser and the file links.
    batch::SongImportRun::Outcome execute(const batch::SongImportRequest& request, batch::SongImportWindowView& window);
    // "Exit": a running walk stops after the bank in hand; otherwise the
    // window closes.
    void exit(batch::SongImportWindowView& window);
    // "Create Bank": the main window's sub-folder list holds the song folder's
    // sub-folders under the folder's title.
    void placeSubFolderList(const QString& title, const QStringList& names);

    void showCurrentBank(const QString& text) override;
    void setMemoryCaption(const QString& text) override;
    void showMemoryGroup() override;
    void startProgress(int maximum) override;
    void setProgress(int position) override;
    void runPending() override;
    void setLongJobRunning(bool on) override;
    void keepFilterLine() override;
    void giveBackFilterLine() override;
    void setImportLayout(bool start) override;
    void setGridShown(bool shown) override;
    void hideProgress() override;
    void unlockMainWindow() override;
    bool importRebuildDatabase() const override;
    void setImportRebuildDatabase(bool on) override;
    void setBusyName(const QString& name) override;
    void clearBusyName() override;
    void createDatabase() override;
    void hideSubFolderList() override;
    void tell(const foundation::UserMessage& message) override;

private:
    foundation::AppContext& m_context;
    QWidget& m_tool; // the import's window, whose song list ends with it
    TForm2& m_main;
    MainBankToolsWindow& m_tools;
    Session& m_session;
    bank::FileLinks& m_links;
    std::function<void(bool)> m_longJob;
    std::function<void()> m_createDatabase;
    batch::SongImportRun* m_running = nullptr;
    bool m_filterLineKept = false;
    bool m_tagButtonShown = false;
    QString m_filterLine;
    QRect m_filterLinePlace;
    bool m_layoutOn = false;
};

} // namespace brenkolt::app::ui
