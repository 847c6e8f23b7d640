#pragma once
// The main window's side of performing a song: its place, the song list, the
// time-signature choice, "Next song", the linked files and internal playback.

#include "perform/perform_host.h"

namespace brenkolt::foundation {
class AppContext;
class PerformanceLink;
} // namespace brenkolt::foundation
namespace brenkolt::perform {
class MediaPlayer;
}

namespace brenkolt::app::ui {

class WindowSet;

class MainWindowPerformView final : public perform::PerformMainWindow {
public:
    // media is what "Stop" stops; without it there is nothing to stop.
    MainWindowPerformView(foundation::AppContext& context, WindowSet& windows, foundation::PerformanceLink& performance,
                          perform::MediaPlayer* media);

    bool MainWindowVisible() const override;
    void ShowMainWindow() override;
    void HideMainWindow() override;
    void BringMainWindowToFront() override;
    int MainWindowMonitor() const override;
    void ShowStatusHelp(bool show) override;
    void ResetMainLayout() override;
    void EnableSongNavigation(bool enabled) override;
    void setGridEnabled(bool enabled) override;
    void FocusGrid() override;
    void SelectGridBankColumn() override;
    void ClearLinkedFileLists() override;
    void setJumpText(const QString& text) override;
    void setCurrentSongNo(const QString& number) override;
    void HideTagSearch() override;
    int timeSignatureItem() const override;
    void setTimeSignatureItem(int index) override;
    void setTimeSignatureChoosable(bool enabled) override;
    void showConnectionStatus(const QString& text) override;
    QRect NextSongButtonRect() const override;
    void setNextSongButtonEnabled(bool enabled) override;
    void setNextSongButtonTall(bool tall) override;
    bool internalPlaybackRunning() const override;
    void AnalyzeBankFile(const QString& BankFile, int Memory) override;
    // Reads the bank's sequence into the analyser's state, where the bar's
    // texts and the timers read it.
    void ShowRegistrationSequence(const QString& BankFile) override;
    void StopPlayback() override;
    void setPlayingFileName(const QString& name) override;
    void ClearFileListSelections() override;
    void setInternalPlaybackRunning(bool running) override;

private:
    foundation::AppContext& m_context;
    WindowSet& m_windows;
    foundation::PerformanceLink& m_performance;
    perform::MediaPlayer* m_media;
};

} // namespace brenkolt::app::ui
