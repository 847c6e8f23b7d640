#pragma once
// The bank import and the bank check run over the main window: its grid gives
// way to the busy picture, the progress bar and the current bank show under
// it, and the check's report lies over the grid.

#include "songdb/ui/bank_tools.h"

#include <QRect>

#include <functional>

namespace brenkolt::app::ui {

class TForm2;
class WindowSet;

class MainBankToolsWindow final : public songdb::ui::BankToolsWindow {
public:
    // longJob marks the time keyboard input waits; quietBuild starts Create
    // Database without its questions.
    MainBankToolsWindow(TForm2& main, WindowSet& windows, std::function<void(bool)> longJob,
                        std::function<void()> quietBuild);

    QWidget* owner() override;
    QString filterDisplay() const override;
    QString& activeFunctionName() override;
    void setLongJobRunning(bool on) override;
    bool playlistWindowVisible() const override;
    void hideStatusHelp() override;
    void showBusy(bool busy) override;
    void showImporting(bool busy) override;
    bool compactLayout() const override;
    void setCompactLayout(bool compact) override;
    void analyseBank(const QString& path) override;
    void holdMainWindowLock(bool on) override;
    void startProgress(int maximum) override;
    void setProgress(int position) override;
    void showCurrentBank(const QString& text) override;
    void endProgress() override;
    void showCheckResult(const QStringList& lines) override;
    void hideCheckResult() override;
    QString chooseFile(const QString& startFolder) override;
    QString chooseFolder(const QString& startFolder) override;
    void refillFolderList() override;
    void startQuietCreateDatabase() override;

private:
    TForm2& m_main;
    WindowSet& m_windows;
    std::function<void(bool)> m_longJob;
    std::function<void()> m_quietBuild;
    QString m_filterLine;
    QRect m_progressPlace;
    QRect m_filterLinePlace;
    bool m_progressShown = false;
    bool m_lockHeld = false;
    bool m_tagButtonShown = false;
};

} // namespace brenkolt::app::ui
