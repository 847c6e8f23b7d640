#pragma once
// The windows' side of performing a song as plain values, recording each call
// ("ShowMainWindow", "InstallDisplayHooks", "ShowBeatDisplay(0,0,3,0)").

#include "perform/display_mode_state.h"
#include "perform/perform_host.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <utility>

namespace brenkolt::test {

class RecordingPerformHost final : public perform::PerformHost {
public:
    struct Shown {
        foundation::UserMessage message;
        perform::SongSourceWindow over = perform::SongSourceWindow::MainWindow;
        int ms = 0; // timed notes
        bool quiet = false;
    };

    void ProcessPendingEvents() override
    {
        ++pendingEventRuns;
        if (onPendingEvents)
            onPendingEvents();
    }
    void ShowMessage(const foundation::UserMessage& message, perform::SongSourceWindow over) override
    {
        shown.append({message, over, 0, false});
    }
    void ShowTimedNote(const foundation::UserMessage& message, int ms, bool quiet) override
    {
        shown.append({message, perform::SongSourceWindow::MainWindow, ms, quiet});
    }

    bool SyncOrCreateActive() const override { return syncOrCreateActive; }
    bool ToolWindowVisible() const override { return toolWindowVisible; }
    bool SetupWindowVisible() const override { return setupVisible; }

    bool MainWindowVisible() const override { return mainVisible; }
    void ShowMainWindow() override
    {
        call(QStringLiteral("ShowMainWindow"));
        mainVisible = true;
    }
    void HideMainWindow() override
    {
        call(QStringLiteral("HideMainWindow"));
        mainVisible = false;
    }
    void BringMainWindowToFront() override { call(QStringLiteral("BringMainWindowToFront")); }
    int MainWindowMonitor() const override { return mainMonitor; }
    void ShowStatusHelp(bool show) override { call(QStringLiteral("ShowStatusHelp(%1)").arg(show ? 1 : 0)); }
    void ResetMainLayout() override { call(QStringLiteral("ResetMainLayout")); }
    void EnableSongNavigation(bool enabled) override
    {
        call(QStringLiteral("EnableSongNavigation(%1)").arg(enabled ? 1 : 0));
        navigationEnabled = enabled;
    }
    void setGridEnabled(bool enabled) override { call(QStringLiteral("setGridEnabled(%1)").arg(enabled ? 1 : 0)); }
    void FocusGrid() override { call(QStringLiteral("FocusGrid")); }
    void SelectGridBankColumn() override { call(QStringLiteral("SelectGridBankColumn")); }
    void ClearLinkedFileLists() override { call(QStringLiteral("ClearLinkedFileLists")); }
    void setJumpText(const QString& text) override { jumpBox = text; }
    void setCurrentSongNo(const QString& number) override { currentSongNo = number; }
    void HideTagSearch() override { call(QStringLiteral("HideTagSearch")); }
    int timeSignatureItem() const override { return comboBox3Index; }
    void setTimeSignatureItem(int index) override
    {
        call(QStringLiteral("setComboBox3Index(%1)").arg(index));
        comboBox3Index = index;
    }
    void setTimeSignatureChoosable(bool enabled) override
    {
        call(QStringLiteral("setComboBox3Enabled(%1)").arg(enabled ? 1 : 0));
        comboBox3Enabled = enabled;
    }
    void showConnectionStatus(const QString& text) override { call(QStringLiteral("Label23 ") + text); }
    void runDisplayRequest() override { call(QStringLiteral("StartTimer1")); }
    void holdInputPauseEnd() override { call(QStringLiteral("StopTimer4")); }
    void scheduleInputPauseEnd(int intervalMs) override { call(QStringLiteral("StartTimer4(%1)").arg(intervalMs)); }
    QRect NextSongButtonRect() const override { return nextSongButton; }
    void setNextSongButtonEnabled(bool enabled) override
    {
        call(QStringLiteral("setNextSongButtonEnabled(%1)").arg(enabled ? 1 : 0));
    }
    void PlaceNextSongButton(int top, int height) override
    {
        call(QStringLiteral("PlaceNextSongButton(%1,%2)").arg(top).arg(height));
    }
    bool internalPlaybackRunning() const override { return stopButtonVisible; }

    bool PlaylistVisible() const override { return playlistVisible; }
    void ShowPlaylistInFront() override
    {
        call(QStringLiteral("ShowPlaylistInFront"));
        playlistVisible = true;
    }
    void HidePlaylist() override
    {
        call(QStringLiteral("HidePlaylist"));
        playlistVisible = false;
    }
    int PlaylistMonitor() const override { return playlistMonitor; }
    void SetPlaylistFormStyleNormal() override { call(QStringLiteral("SetPlaylistFormStyleNormal")); }

    bool MusicFinderVisible() const override { return musicFinderVisible; }
    int MusicFinderMonitor() const override { return musicFinderMonitor; }
    void HideMusicFinderWindows() override
    {
        call(QStringLiteral("HideMusicFinderWindows"));
        musicFinderVisible = false;
    }

    void CloseInfoPanel() override { call(QStringLiteral("CloseInfoPanel")); }
    void SetInfoWindowStayOnTop() override { call(QStringLiteral("SetInfoWindowStayOnTop")); }
    void ShowInfoWindow(const QString& InfoFileName) override
    {
        call(QStringLiteral("ShowInfoWindow ") + InfoFileName);
    }

    void AnalyzeBankFile(const QString& BankFile, int Memory) override
    {
        call(QStringLiteral("AnalyzeBankFile(%1,%2)").arg(BankFile).arg(Memory));
        analysed.append(BankFile);
    }
    void ShowRegistrationSequence(const QString& BankFile) override
    {
        call(QStringLiteral("ShowRegistrationSequence ") + BankFile);
    }

    bool MonitorVisible() const override { return monitorVisible; }
    void setBankScriptActive(bool active) override { call(QStringLiteral("BankScriptActive=%1").arg(active ? 1 : 0)); }
    void setPerformScriptLoading(bool loading) override
    {
        call(QStringLiteral("PerformScriptLoading=%1").arg(loading ? 1 : 0));
    }
    void setScriptModified(bool modified) override { call(QStringLiteral("ScriptModified=%1").arg(modified ? 1 : 0)); }
    void setScriptFileName(const QString& name) override { scriptFileName = name; }
    void ClearBeatDisplayOptions() override { call(QStringLiteral("ClearBeatDisplayOptions")); }
    void clearScriptLoopOptions() override { call(QStringLiteral("UntickLoopBoxes")); }
    QString LoadScriptText(const QString& FileName) override
    {
        call(QStringLiteral("LoadScriptText ") + FileName);
        return FileName + QStringLiteral(" (loaded)");
    }
    int ScriptBeatSize() const override { return scriptBeatSize; }
    int BeatDisplayWidth() const override { return beatDisplayWidth; }
    int monitorTimeSignatureItem() const override { return monitorBeatBox; }
    void setMonitorTimeSignatureItem(int index) override { monitorBeatBox = index; }

    void ResetBeatCounter() override { call(QStringLiteral("ResetBeatCounter")); }
    void ShowBeatDisplay(int Left, int Top, int Code, int Width) override
    {
        call(QStringLiteral("ShowBeatDisplay(%1,%2,%3,%4)").arg(Left).arg(Top).arg(Code).arg(Width));
    }
    void CloseBeatDisplay() override { call(QStringLiteral("CloseBeatDisplay")); }

    bool ShortcutBarVisible() const override { return shortcutBarVisible; }
    bool ShortcutBarEditModeShowing() const override { return shortcutEditModeShowing; }
    void HideShortcutEditMode() override { call(QStringLiteral("HideShortcutEditMode")); }
    void ClearShortcutBarFirstActivate() override { call(QStringLiteral("ClearShortcutBarFirstActivate")); }
    void HideShortcutBar() override
    {
        call(QStringLiteral("HideShortcutBar"));
        shortcutBarVisible = false;
    }
    void ClearShortcutBarSections() override { call(QStringLiteral("ClearShortcutBarSections")); }
    void PlaceShortcutBar(int monitor) override { call(QStringLiteral("PlaceShortcutBar(%1)").arg(monitor)); }
    void LoadShortcutBarCaptions(const QString& BankFile) override
    {
        call(QStringLiteral("LoadShortcutBarCaptions ") + BankFile);
    }
    void ShowMonitorFunctions() override { call(QStringLiteral("ShowMonitorFunctions")); }

    void InstallDisplayHooks() override
    {
        call(QStringLiteral("InstallDisplayHooks"));
        if (display) {
            display->MouseHookInstalled = true;
            display->KeyboardHookInstalled = true;
            display->DisplayModeActive = true;
        }
    }
    void GetShortcutBarPosition(int& X, int& Y) override
    {
        X = shortcutBarPosition.first;
        Y = shortcutBarPosition.second;
    }
    void MoveMouseTo(int X, int Y) override { call(QStringLiteral("MoveMouseTo(%1,%2)").arg(X).arg(Y)); }
    bool CallPagesExists() const override { return callPagesExists; }
    int CallPagesMonitor() const override { return callPagesMonitor; }
    void HideCallPages() override { call(QStringLiteral("HideCallPages")); }
    void ShowCallPages(bool show) override
    {
        call(QStringLiteral("ShowCallPages(%1)").arg(show ? 1 : 0));
        callPagesExists = show;
    }
    int ForegroundMonitor() override { return foregroundMonitor; }
    foundation::MonitorRect monitorBounds(int monitor) const override
    {
        return monitor >= 0 && monitor < int(monitors.size()) ? monitors.at(monitor) : foundation::MonitorRect{};
    }

    bool IsProcessRunning(const QString& ExeName) override { return runningPrograms.contains(ExeName); }

    void StopPlayback() override { call(QStringLiteral("StopPlayback")); }
    void setPlayingFileName(const QString& name) override { call(QStringLiteral("PlayingFileName=") + name); }
    void ClearFileListSelections() override { call(QStringLiteral("ClearFileListSelections")); }
    bool AudioLinkVisible() const override { return audioLinkVisible; }
    void ReshowAudioLink() override { call(QStringLiteral("ReshowAudioLink")); }
    void setInternalPlaybackRunning(bool running) override
    {
        call(QStringLiteral("InternalPlaybackRunning=%1").arg(running ? 1 : 0));
    }

    // Keys of the messages shown, in order.
    QStringList shownKeys() const
    {
        QStringList keys;
        for (const Shown& s : shown)
            keys << s.message.key;
        return keys;
    }
    bool called(const QString& what) const { return calls.contains(what); }

    perform::DisplayModeState* display = nullptr;
    std::function<void()> onPendingEvents;
    int pendingEventRuns = 0;

    bool syncOrCreateActive = false;
    bool toolWindowVisible = false;
    bool setupVisible = false;
    bool mainVisible = true;
    int mainMonitor = 0;
    bool navigationEnabled = true;
    QString jumpBox;
    QString currentSongNo;
    int comboBox3Index = 0;
    bool comboBox3Enabled = true;
    QRect nextSongButton{700, 440, 90, 25};
    bool stopButtonVisible = false;
    bool playlistVisible = false;
    int playlistMonitor = 0;
    bool musicFinderVisible = false;
    int musicFinderMonitor = 0;
    bool monitorVisible = false;
    QString scriptFileName;
    int scriptBeatSize = 9999;
    int beatDisplayWidth = 0;
    int monitorBeatBox = -1;
    bool shortcutBarVisible = false;
    bool shortcutEditModeShowing = false;
    std::pair<int, int> shortcutBarPosition{500, 10};
    bool callPagesExists = false;
    int callPagesMonitor = 0;
    int foregroundMonitor = 0;
    QList<foundation::MonitorRect> monitors{foundation::MonitorRect{0, 0, 1920, 1080, 960, 540}};
    QStringList runningPrograms;
    bool audioLinkVisible = false;

    QStringList calls;
    QStringList analysed;
    QList<Shown> shown;

private:
    void call(const QString& what) { calls << what; }
};

} // namespace brenkolt::test
