#pragma once
// Performing a song and the main window's timers reach the windows, the song
// list, the script window and the neighbouring subsystems through the hosts
// they declare; this is the program's, over its windows.

#include "perform/main_timers_host.h"
#include "perform/perform_host.h"

#include <functional>
#include <memory>

namespace brenkolt::foundation {
class AppContext;
class PerformanceLink;
} // namespace brenkolt::foundation
namespace brenkolt::platform {
class DesktopWindows;
}
namespace brenkolt::midi {
class MidiInputGates;
class MidiInputHandlers;
class MidiPortSelection;
} // namespace brenkolt::midi
namespace brenkolt::perform {
class ExternalViewers;
class MediaPlayer;
} // namespace brenkolt::perform
namespace brenkolt::midi::ui {
class BeatDisplayForm;
class CallPages;
} // namespace brenkolt::midi::ui
namespace brenkolt::playlist {
class PlaylistController;
}

namespace brenkolt::app::ui {

class MainPlaylistLink;
class WindowSet;
struct PerformanceParts;

// What the host needs besides the context, the windows and the parts: the
// objects the window wiring builds around the MIDI input and the viewers.
struct MainPerformLinks {
    perform::ExternalViewers& viewers;
    midi::MidiInputHandlers& handlers;
    foundation::PerformanceLink& performance;
    platform::DesktopWindows& desktopWindows;
    midi::ui::CallPages& callPages;
    // Each may be absent: no MIDI ports, no playlist window, no beat display.
    midi::MidiPortSelection* ports = nullptr;
    playlist::PlaylistController* playlist = nullptr;
    midi::ui::BeatDisplayForm* beatDisplay = nullptr;
    // The MIDI input's gates; the Playlist window's trigger block goes there.
    midi::MidiInputGates* gates = nullptr;
    // What "Stop" stops; without it there is nothing to stop.
    perform::MediaPlayer* media = nullptr;
};

class MainPerformHost final : public perform::PerformMainWindow,
                              public perform::PerformAudioLink,
                              public perform::PerformPlaylist,
                              public perform::PerformMusicFinder,
                              public perform::PerformInfoText,
                              public perform::PerformScriptMonitor,
                              public perform::PerformBeatDisplay,
                              public perform::PerformShortcutBar,
                              public perform::PerformDisplayMode,
                              public perform::PerformHost,
                              public perform::ApplicationView,
                              public perform::SongListView,
                              public perform::SongStepView,
                              public perform::PlaylistStepView,
                              public perform::AddToPlaylistWindowView,
                              public perform::SongPlayer,
                              public perform::ShortcutBarLegendView,
                              public perform::ScriptMonitorView,
                              public perform::MusicFinderTimersView,
                              public perform::CleanerView {
public:
    MainPerformHost(foundation::AppContext& context, WindowSet& windows, PerformanceParts& parts, MainPerformLinks links);
    ~MainPerformHost() override;
    MainPerformHost(const MainPerformHost&) = delete;
    MainPerformHost& operator=(const MainPerformHost&) = delete;

    const MainPerformLinks& links() const;

    // The views of performing and of the timers; the call pages are callPages'.
    perform::PerformViews performViews(perform::CallPagesView& callPages)
    {
        return {*this, *this, *this, *this, *this, *this, *this, *this, *this, callPages, *this};
    }
    perform::MainTimersViews timersViews(perform::CallPagesView& callPages)
    {
        return {*this, *this, *this, *this, *this, *this, *this, *this, *this, *this, callPages};
    }

    // --- both hosts
    void EnableSongNavigation(bool enabled) override;
    void setGridEnabled(bool enabled) override;
    void setCurrentSongNo(const QString& number) override;
    bool ShortcutBarVisible() const override;
    void HideShortcutBar() override;

    // --- PerformHost
    void ShowMessage(const foundation::UserMessage& message, perform::SongSourceWindow over) override;
    void ShowTimedNote(const foundation::UserMessage& message, int ms, bool quiet) override;
    bool SyncOrCreateActive() const override;
    bool ToolWindowVisible() const override;
    bool SetupWindowVisible() const override;
    bool MainWindowVisible() const override;
    void ShowMainWindow() override;
    void HideMainWindow() override;
    void BringMainWindowToFront() override;
    int MainWindowMonitor() const override;
    void ShowStatusHelp(bool show) override;
    void ResetMainLayout() override;
    void FocusGrid() override;
    void SelectGridBankColumn() override;
    void ClearLinkedFileLists() override;
    void setJumpText(const QString& text) override;
    void HideTagSearch() override;
    int timeSignatureItem() const override;
    void setTimeSignatureItem(int index) override;
    void setTimeSignatureChoosable(bool enabled) override;
    void showConnectionStatus(const QString& text) override;
    void runDisplayRequest() override;
    void holdInputPauseEnd() override;
    void scheduleInputPauseEnd(int intervalMs) override;
    QRect NextSongButtonRect() const override;
    void setNextSongButtonEnabled(bool enabled) override;
    void PlaceNextSongButton(int top, int height) override;
    bool internalPlaybackRunning() const override;
    bool PlaylistVisible() const override;
    void ShowPlaylistInFront() override;
    void HidePlaylist() override;
    int PlaylistMonitor() const override;
    void SetPlaylistFormStyleNormal() override;
    bool MusicFinderVisible() const override;
    int MusicFinderMonitor() const override;
    void HideMusicFinderWindows() override;
    void CloseInfoPanel() override;
    void SetInfoWindowStayOnTop() override;
    void ShowInfoWindow(const QString& InfoFileName) override;
    void AnalyzeBankFile(const QString& BankFile, int Memory) override;
    void ShowRegistrationSequence(const QString& BankFile) override;
    bool MonitorVisible() const override;
    void HideMonitor() override;
    void setBankScriptActive(bool active) override;
    void setPerformScriptLoading(bool loading) override;
    void setScriptModified(bool modified) override;
    void setScriptFileName(const QString& name) override;
    void ClearBeatDisplayOptions() override;
    void clearScriptLoopOptions() override;
    QString LoadScriptText(const QString& FileName) override;
    int ScriptBeatSize() const override;
    int BeatDisplayWidth() const override;
    int monitorTimeSignatureItem() const override;
    void setMonitorTimeSignatureItem(int index) override;
    void ResetBeatCounter() override;
    void ShowBeatDisplay(int Left, int Top, int Code, int Width) override;
    void CloseBeatDisplay() override;
    bool ShortcutBarEditModeShowing() const override;
    void HideShortcutEditMode() override;
    void ClearShortcutBarFirstActivate() override;
    void ClearShortcutBarSections() override;
    void PlaceShortcutBar(int monitor) override;
    void LoadShortcutBarCaptions(const QString& BankFile) override;
    void ShowMonitorFunctions() override;
    void InstallDisplayHooks() override;
    void GetShortcutBarPosition(int& X, int& Y) override;
    void MoveMouseTo(int X, int Y) override;
    int ForegroundMonitor() override;
    foundation::MonitorRect monitorBounds(int monitor) const override;
    bool IsProcessRunning(const QString& ExeName) override;
    void StopPlayback() override;
    void setPlayingFileName(const QString& name) override;
    void ClearFileListSelections() override;
    bool AudioLinkVisible() const override;
    void ReshowAudioLink() override;
    void setInternalPlaybackRunning(bool running) override;

    // --- MainTimersHost
    perform::SongRows& songRows() override;
    bool MessageWindowOpen() const override;
    void ShowTimedNote(const foundation::UserMessage& message, int ms) override;
    void ShowAlert(const foundation::UserMessage& message) override;
    QString ActiveFunctionName() const override;
    void enablePlaylistOpening() override;
    bool tagSearchShown() const override;
    void setPointerShape(perform::PointerShape shape) override;
    void setConnectionBarEnabled(bool enabled) override;
    void showConnectionState(const QString& text) override;
    bool songNameEditOpen() const override;
    void repaintSongList() override;
    QString jumpFolderSelection() const override;
    QString jumpFolderText() const override;
    void resetJumpFolder() override;
    perform::ToggleState rowToggle(int which) const override;
    void setRowToggle(int which, const perform::ToggleState& state) override;
    void setNamePattern(const QString& text) override;
    void showSearchFolderText(const QString& text) override;
    void showJumpSongNumber(const QString& text) override;
    void BuildBankFilterText() override;
    void setNextSongEnabled(bool enabled) override;
    QRect nextSongButtonRect() const override;
    void setPlaylistNextEnabled(bool enabled) override;
    QRect playlistNextButtonRect() const override;
    bool LinkListSelected() const override;
    bool ShownMemoryBassFlag() const override;
    bool blinkFieldVisible(perform::BlinkField field) const override;
    void toggleBlinkColour(perform::BlinkField field) override;
    void ClearCallPagesActive() override;
    bool mainWindowVisible() const override;
    void setMainWindowVisible(bool visible) override;
    void bringMainWindowForward() override;
    bool playlistWindowVisible() const override;
    void setPlaylistWindowVisible(bool visible) override;
    void bringPlaylistForward() override;
    bool musicFinderWindowVisible() const override;
    void setMusicFinderWindowVisible(bool visible) override;
    void bringMusicFinderForward() override;
    bool monitorWindowVisible() const override;
    void setMonitorWindowVisible(bool visible) override;
    void bringMonitorForward() override;
    void ShowMainWindowNormal() override;
    bool AddToPlaylistVisible() const override;
    bool CleanerWindowVisible() const override;
    void PerformSong(const QString& Bank, const QString& NR, const QString& SubDir, const QString& Mem,
                     const QString& PDF, const QString& TXT, QChar Mode) override;
    void playNextSong() override;
    void playNextPlaylistSong() override;
    void StopDisplayHooks() override;
    void LeaveDisplayMode(bool Restore) override;
    void NextSongFromDisplay() override;
    void TurnViewerPage() override;
    void ActivateWindowByTitle(const QString& title) override;
    QString ShortcutBarSection(int index) const override;
    void SetMonitorStatus(QChar code) override;
    void RestoreShortcutBarLegend() override;
    void leaveShortcutBarEditMode() override;
    bool ScriptPageTurnActive() const override;
    bool ScriptMonitorExists() const override;
    bool monitorSendsClock() const override;
    void setRecordIndicator(bool ticked) override;
    bool MonitorRecording() const override;
    bool ApplyPartSettingsPending() const override;
    void setApplyPartSettingsPending(bool pending) override;
    void ApplyPartSettings() override;
    qint32 ScriptLineCounter() const override;
    QString RegistrationSequenceText() const override;
    bool MusicFinderFromDisplayMode() const override;
    bool MusicFinderAutoHide() const override;
    bool MusicFinderCompressing() const override;
    bool IsCursorOutsideMusicFinder() const override;
    void HideFormsAndHookInput() override;
    void showMusicFinderCompressMark(const QString& caption) override;
    void RepaintMusicFinder() override;
    void stopMusicFinderHidingMainWindow() override;
    bool SpecialCharJobRunning() const override;
    void ToggleBusyMark() override;

private:
    friend void connectPerformance(WindowSet&, PerformanceParts&, MainPlaylistLink*, playlist::PlaylistController*);
    friend void disconnectPerformance(WindowSet&, PerformanceParts&, MainPlaylistLink*);

    struct Private;
    std::unique_ptr<Private> d;
};

// The windows' connections of performing: the grid's double-click, "Next
// song" with its mouse handlers, "Stop", "Playlist" and the playlist's
// double-click go to the performer and the timers; the main window's
// activation starts and pauses the timers' housekeeping; the playlist controller and the MIDI clock
// share the performance's values. Call once the parts are all built.
// playlistLink and playlist may be null (no playlist window).
void connectPerformance(WindowSet& windows, PerformanceParts& parts, MainPlaylistLink* playlistLink,
                        playlist::PlaylistController* playlist);

// Undoes what connectPerformance bound outside the windows (the playlist
// link's and the MIDI clock's references), before the parts go away.
void disconnectPerformance(WindowSet& windows, PerformanceParts& parts, MainPlaylistLink* playlistLink);

} // namespace brenkolt::app::ui
