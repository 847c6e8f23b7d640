#pragma once
// "Export Bank to CSV" over the main window: the busy picture over the grid
// while the banks are read, the search field naming the bank being read, and
// a contents list laid over the grid until its "Exit".

#include "musicfinder/bank_export_command.h"

#include <QRect>

#include <functional>
#include <memory>

namespace brenkolt::app {
class Session;
}

namespace brenkolt::app::ui {

class TForm2;
class WindowSet;

class MainBankExportWindow final : public musicfinder::BankExportWindow {
public:
    // longJob marks the time keyboard input waits.
    MainBankExportWindow(TForm2& main, WindowSet& windows, Session& session, std::function<void(bool)> longJob);
    ~MainBankExportWindow() override;

    QWidget* owner() override;
    QString& activeFunctionName() override;
    QString& lastExportFile() override;
    void setLongJobRunning(bool on) override;
    void hideStatusHelp() override;
    bool contentsListShown() const override;
    void setTagButtonShown(bool shown) override;
    void chooseExport(musicfinder::ExportChoice& choice) override;
    QString deviceConfiguration() const override;
    void prepareForWalk() override;
    void startProgress(int maximum) override;
    void restoreAfterWalk() override;
    void startExportRun() override;
    void endExportRun() override;
    void showCurrentBank(const QString& text) override;
    void setProgress(int position) override;
    std::optional<QString> askManufacturer(const QString& preset) override;
    void showContentsList(const QStringList& lines) override;
    quint32 displayButtonColour() const override;
    musicfinder::BankReader& bankReader() override;

private:
    TForm2& m_main;
    WindowSet& m_windows;
    Session& m_session;
    std::function<void(bool)> m_longJob;
    std::unique_ptr<musicfinder::AnalyzerBankReader> m_reader;
    bool m_tagHidden = false;
    bool m_tagWasShown = false;
    int m_searchWidth = 0;
};

} // namespace brenkolt::app::ui
