#pragma once
// The main window's side of display mode and of leaving it: its place, the
// time-signature choice, "RSC", the connection status, the song grid's call
// pages, "Next song", "Display" and the jump box.

#include "perform/display_exit_host.h"
#include "perform/display_mode_host.h"

namespace brenkolt::foundation {
class AppContext;
class PerformanceLink;
} // namespace brenkolt::foundation

namespace brenkolt::app::ui {

class WindowSet;
struct PerformanceParts;

class MainDisplayViews final : public perform::MainWindowView, public perform::MainWindowExitView {
public:
    MainDisplayViews(foundation::AppContext& context, WindowSet& windows, PerformanceParts& parts,
                     foundation::PerformanceLink& performance);

    // --- MainWindowView
    QRect mainWindowBounds() const override;
    int mainTimeSignatureChoice() const override;
    bool scriptControl() const override;
    void setScriptControl(bool checked) override;
    void showConnectionStatus(const QString& text) override;
    bool callPagesActive() const override;
    QString currentBankFilePath() const override;
    // Reads the bank's sequence into the analyser's state, where the bar's
    // texts and the timers read it.
    void showRegistrationSequence(const QString& Path) override;

    // --- MainWindowExitView
    bool mainWindowShown() const override;
    void showMainWindow() override;
    void hideMainWindow() override;
    void keepMainWindowOnTop(bool onTop) override;
    void setMainTimeSignatureChoice(int index) override;
    bool connectionShown() const override;
    QString jumpText() const override;
    void goToSongNumber(const QString& SongNumber) override;
    void setNextSongEnabled(bool enabled) override;
    void nextSong() override;
    void setNextSongButtonTall(bool tall) override;
    bool displayButtonShown() const override;
    void hideDisplayButton() override;
    void openMusicFinder() override;
    void enableSongNavigation(bool enabled) override;
    void setCallPagesActive(bool active) override;

private:
    foundation::AppContext& m_context;
    WindowSet& m_windows;
    PerformanceParts& m_parts;
    foundation::PerformanceLink& m_performance;
};

} // namespace brenkolt::app::ui
