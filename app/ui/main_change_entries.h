#pragma once
// The main window's side of "Change entries": its filter line, its panels,
// the grid giving way to the busy picture during a run, and Create Database.
// Built on the bank tools' view of the main window, which does the same for
// the bank import and check.

#include "batch/change_entries_main_window.h"

#include <QRect>

#include <functional>

namespace brenkolt::foundation {
class AppContext;
}
namespace brenkolt::songdb {
class SongDatabase;
}

namespace brenkolt::app::ui {

class MainBankToolsWindow;
class TForm2;

class MainChangeEntriesWindow final : public batch::ChangeEntriesMainWindow {
public:
    // longJob marks the time keyboard input waits.
    MainChangeEntriesWindow(TForm2& main, MainBankToolsWindow& tools, songdb::SongDatabase& database,
                            std::function<void(bool)> longJob, foundation::AppContext* context = nullptr);

    QString filterLine() const override;
    void expandDetailLayout() override;
    void analyseBank(const QString& path) override;
    void lockForRun() override;
    void unlockAfterRun() override;
    void setGridEnabled(bool enabled) override;
    void setLongJobRunning(bool running) override;
    void startCreateDatabase() override;
    void clearBusyName() override;
    void processPendingEvents() override;
    void showProgress(int position, int maximum) override;
    bool ask(const foundation::UserMessage& question) override;
    void tell(const foundation::UserMessage& message) override;
    void resetLayout() override;
    void saveCompactLayout() override;
    void restoreCompactLayout() override;

private:
    void setTableFiltered(bool on);

    TForm2& m_main;
    MainBankToolsWindow& m_tools;
    songdb::SongDatabase& m_database;
    std::function<void(bool)> m_longJob;
    foundation::AppContext* m_context;
    bool m_savedCompactLayout = false;
    QRect m_progressPlace;
};

} // namespace brenkolt::app::ui
