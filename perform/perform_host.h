#pragma once
// What performing a song needs of the main window, the windows around it and
// the subsystems that own them: the script monitor and player, the shortcut
// bar and display mode, the Music Finder, the info window and playback. Each
// window's part is a small interface of its own, implemented beside the window
// it drives; tests record them all as plain values.

#include "foundation/monitor_table.h"
#include "perform/call_pages_view.h"
#include "foundation/user_message.h"
#include "perform/performance_state.h"

#include <QRect>
#include <QString>

namespace brenkolt::perform {

// What performing changes in the main window: its place, the song list, the
// time-signature choice, "Next song", the linked files and internal playback.
class PerformMainWindow {
public:
    virtual ~PerformMainWindow() = default;

    virtual bool MainWindowVisible() const = 0;
    virtual void ShowMainWindow() = 0;
    virtual void HideMainWindow() = 0;
    virtual void BringMainWindowToFront() = 0;
    virtual int MainWindowMonitor() const = 0;
    virtual void ShowStatusHelp(bool show) = 0;
    virtual void ResetMainLayout() = 0;
    // "Next song", the playlist's "Next" and the keyboard input block.
    virtual void EnableSongNavigation(bool enabled) = 0;
    // The song list.
    virtual void setGridEnabled(bool enabled) = 0;
    virtual void FocusGrid() = 0;
    // Makes the grid's bank column (column 2) the selected one.
    virtual void SelectGridBankColumn() = 0;
    // Empties the lists of the song's linked audio, style and MIDI files.
    virtual void ClearLinkedFileLists() = 0;
    // The song number in the jump box.
    virtual void setJumpText(const QString& text) = 0;
    virtual void setCurrentSongNo(const QString& number) = 0;
    // Hides the tag search with its lists and returns the search to "Filter".
    virtual void HideTagSearch() = 0;
    // The main window's time-signature choice, by item ("Auto", "Off", "2/4" …),
    // and whether the user may change it.
    virtual int timeSignatureItem() const = 0;
    virtual void setTimeSignatureItem(int index) = 0;
    virtual void setTimeSignatureChoosable(bool enabled) = 0;
    // The MIDI connection's status ("Connected", "Input Stop").
    virtual void showConnectionStatus(const QString& text) = 0;
    // "Next song": its place on the screen, its state and its size.
    virtual QRect NextSongButtonRect() const = 0;
    virtual void setNextSongButtonEnabled(bool enabled) = 0;
    // Grows it (pointer over it) or gives it its normal height, keeping its
    // top, and brings it to the front.
    virtual void setNextSongButtonTall(bool tall) = 0;
    // Internal playback runs (its "Stop" is offered).
    virtual bool internalPlaybackRunning() const = 0;

    // The bank's analysis and registration sequence in the main window's lists.
    virtual void AnalyzeBankFile(const QString& BankFile, int Memory) = 0;
    virtual void ShowRegistrationSequence(const QString& BankFile) = 0;

    // Internal playback.
    virtual void StopPlayback() = 0;
    virtual void setPlayingFileName(const QString& name) = 0;
    // Removes the selection from the linked-file and playback lists.
    virtual void ClearFileListSelections() = 0;
    virtual void setInternalPlaybackRunning(bool running) = 0;
};

// The Audio link window.
class PerformAudioLink {
public:
    virtual ~PerformAudioLink() = default;

    virtual bool AudioLinkVisible() const = 0;
    // Hides the Audio link window and shows it again.
    virtual void ReshowAudioLink() = 0;
};

// The playlist window while a song is performed.
class PerformPlaylist {
public:
    virtual ~PerformPlaylist() = default;

    virtual bool PlaylistVisible() const = 0;
    virtual void ShowPlaylistInFront() = 0;
    virtual void HidePlaylist() = 0;
    virtual int PlaylistMonitor() const = 0;
    // Normal form style: the playlist is no longer kept on top.
    virtual void SetPlaylistFormStyleNormal() = 0;
};

// The Music Finder, which steps aside for the viewers.
class PerformMusicFinder {
public:
    virtual ~PerformMusicFinder() = default;

    virtual bool MusicFinderVisible() const = 0;
    virtual int MusicFinderMonitor() const = 0;
    // Hides the Music Finder, "Load csv file" and "Export".
    virtual void HideMusicFinderWindows() = 0;
};

// The song's info text.
class PerformInfoText {
public:
    virtual ~PerformInfoText() = default;

    virtual void CloseInfoPanel() = 0;
    virtual void SetInfoWindowStayOnTop() = 0;
    // Shows the text as a window, not as the panel.
    virtual void ShowInfoWindow(const QString& InfoFileName) = 0;
};

// The script monitor and the script player's state.
class PerformScriptMonitor {
public:
    virtual ~PerformScriptMonitor() = default;

    virtual bool MonitorVisible() const = 0;
    virtual void HideMonitor() = 0;
    virtual void setBankScriptActive(bool active) = 0;
    virtual void setPerformScriptLoading(bool loading) = 0;
    virtual void setScriptModified(bool modified) = 0;
    virtual void setScriptFileName(const QString& name) = 0;
    // Clears BeatDisplayHead, BeatDisplayEighths and BeatDisplayHalf.
    virtual void ClearBeatDisplayOptions() = 0;
    // Unticks "To loop", "Set loop" and, with the monitor hidden for the
    // moment and then shown as it was, "50%".
    virtual void clearScriptLoopOptions() = 0;
    // Loads the bank script from its letter folder; the name it loaded.
    virtual QString LoadScriptText(const QString& FileName) = 0;
    virtual int ScriptBeatSize() const = 0; // 9999: the script gives none
    virtual int BeatDisplayWidth() const = 0;
    // The monitor's time-signature item; -1 without one.
    virtual int monitorTimeSignatureItem() const = 0;
    virtual void setMonitorTimeSignatureItem(int index) = 0;
};

// The beat display and the keyboard's beat counter.
class PerformBeatDisplay {
public:
    virtual ~PerformBeatDisplay() = default;

    virtual void ResetBeatCounter() = 0;
    virtual void ShowBeatDisplay(int Left, int Top, int Code, int Width) = 0;
    virtual void CloseBeatDisplay() = 0;
};

// The shortcut bar.
class PerformShortcutBar {
public:
    virtual ~PerformShortcutBar() = default;

    virtual bool ShortcutBarVisible() const = 0;
    // Its edit-mode button "Mouse off, back to programme control" is visible.
    virtual bool ShortcutBarEditModeShowing() const = 0;
    virtual void HideShortcutEditMode() = 0;
    virtual void ClearShortcutBarFirstActivate() = 0;
    virtual void HideShortcutBar() = 0;
    virtual void ClearShortcutBarSections() = 0;
    virtual void PlaceShortcutBar(int monitor) = 0;
    virtual void LoadShortcutBarCaptions(const QString& BankFile) = 0;
    virtual void ShowMonitorFunctions() = 0;
};

// Entering display mode: the hooks, the pointer and the monitors.
class PerformDisplayMode {
public:
    virtual ~PerformDisplayMode() = default;

    // Disables the bar's header, installs both hooks and sets DisplayModeActive
    // (and the hook flags of the display-mode state).
    virtual void InstallDisplayHooks() = 0;
    // Removes the hooks a start installed when the start is refused.
    virtual void RemoveDisplayHooks() = 0;
    // The start has ended: the presses display mode kept during it act now.
    virtual void PerformanceStartEnded() = 0;
    // X = 99999 while the bar is not shown.
    virtual void GetShortcutBarPosition(int& X, int& Y) = 0;
    virtual void MoveMouseTo(int X, int Y) = 0;
    // The monitor holding the foreground window.
    virtual int ForegroundMonitor() = 0;
    virtual foundation::MonitorRect monitorBounds(int monitor) const = 0;
};

// What performing needs of the program beyond its windows: the messages, the
// display requests and the input pause that belong to no single window.
class PerformHost {
public:
    virtual ~PerformHost() = default;

    // Alerts and notes (by the message's kind) over the main window or the
    // playlist window.
    virtual void ShowMessage(const foundation::UserMessage& message, SongSourceWindow over) = 0;
    // A timed note over the main window in the note colour with black text; a
    // quiet one is not brought to the front and does not beep.
    virtual void ShowTimedNote(const foundation::UserMessage& message, int ms, bool quiet) = 0;

    // The Sync window is open or Create Database has run.
    virtual bool SyncOrCreateActive() const = 0;
    // One of "Change entries", "Change directory entries", "Memory locations",
    // "Remove special charters", "Create/edit playlist", "Delete/Import
    // content", "Sync Computer <> Workstation", "Load csv file", "Export" and
    // "Import FNR / MIDI / MP3" is visible.
    virtual bool ToolWindowVisible() const = 0;
    virtual bool SetupWindowVisible() const = 0;

    // Carries out a pending display request (the next song or a page turn); a
    // request within 350 ms of the last one is not carried out.
    virtual void runDisplayRequest() = 0;
    // The input pause after a send ends when its time is up: holding keeps it
    // from ending, scheduling lets it end after the interval.
    virtual void holdInputPauseEnd() = 0;
    virtual void scheduleInputPauseEnd(int intervalMs) = 0;

    // Whether a process of that executable runs, whoever started it.
    virtual bool IsProcessRunning(const QString& ExeName) = 0;
};

// The views performing drives, one per window; all of them outlive it.
struct PerformViews {
    PerformMainWindow& main;
    PerformAudioLink& audioLink;
    PerformPlaylist& playlist;
    PerformMusicFinder& musicFinder;
    PerformInfoText& info;
    PerformScriptMonitor& script;
    PerformBeatDisplay& beat;
    PerformShortcutBar& bar;
    PerformDisplayMode& display;
    CallPagesView& callPages;
    PerformHost& host;
};

} // namespace brenkolt::perform
