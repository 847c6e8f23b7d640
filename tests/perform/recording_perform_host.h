/*
 * Lets a test perform a song without real windows, with one object behind every view that views()
 * returns. There is no common log of actions here: showing and hiding change the state that the
 * matching queries report, while counters and lists keep what a final state would hide. Order can
 * be checked only within a single list, such as the messages shown. Two callbacks let a test act
 * while events run or a message is open, and the hook methods also write to a display mode state
 * lent by the test, so that the code under test sees its own hooks take effect.
 */
#pragma once
// The windows' side of performing a song as plain values: what the windows
// show afterwards and how often a thing was done to them.

#include "perform/display_mode_state.h"
#include "foundation/event_pump.h"
#include "perform/perform_host.h"

#include <QList>
#include <QPoint>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

namespace brenkolt::test {

// Every window's view at once, and the program's event pump, whose runs a
// test may script.
class RecordingPerformHost final : public perform::PerformMainWindow,
                                   public perform::PerformAudioLink,
                                   public perform::PerformPlaylist,
                                   public perform::PerformMusicFinder,
                                   public perform::PerformInfoText,
                                   public perform::PerformScriptMonitor,
                                   public perform::PerformBeatDisplay,
                                   public perform::PerformShortcutBar,
                                   public perform::PerformDisplayMode,
                                   public perform::CallPagesView,
                                   public perform::PerformHost,
                                   public foundation::EventPump {
public:
    // All entries refer to this one object, so hiding a window through one view changes what every
    // other view reports. The event pump is not among them and is passed separately as the host
    // itself.
    perform::PerformViews views()
    {
        return {*this, *this, *this, *this, *this, *this, *this, *this, *this, *this, *this};
    }

    // One record for both kinds of message. ShowMessage() leaves ms at 0 and quiet at false, and a
    // timed note has the main window in over, because its call names no window.
    struct Shown {
        foundation::UserMessage message;
        perform::SongSourceWindow over = perform::SongSourceWindow::MainWindow;
        int ms = 0; // timed notes
        bool quiet = false;
    };

    void runPending() override
    {
        // Raised before the script runs, so a script can act on a certain run only, for example
        // when the counter is 2. Code that pumps events again from inside the script enters it
        // again.
        ++pendingEventRuns;
        if (onPendingEvents)
            onPendingEvents();
    }
    void ShowMessage(const foundation::UserMessage& message, perform::SongSourceWindow over) override
    {
        // Stored before the callback runs. If answering the message brings up a second one, the
        // list still has the outer message first and the inner one after it.
        shown.append({message, over, 0, false});
        // A message window runs the program's events until it is answered.
        if (onMessage)
            onMessage(message);
    }
    void ShowTimedNote(const foundation::UserMessage& message, int ms, bool quiet) override
    {
        // Unlike ShowMessage(), this does not call onMessage: a timed note waits for no answer.
        shown.append({message, perform::SongSourceWindow::MainWindow, ms, quiet});
    }

    bool SyncOrCreateActive() const override { return syncOrCreateActive; }
    bool ToolWindowVisible() const override { return toolWindowVisible; }
    bool SetupWindowVisible() const override { return setupVisible; }

    bool MainWindowVisible() const override { return mainVisible; }
    void ShowMainWindow() override
    {
        // Counted even when the window is already visible, so mainShows tells the number of calls
        // and not the number of changes.
        ++mainShows;
        mainVisible = true;
    }
    void HideMainWindow() override
    {
        ++mainHides;
        mainVisible = false;
    }
    void BringMainWindowToFront() override { ++mainBroughtToFront; }
    int MainWindowMonitor() const override { return mainMonitor; }
    void ShowStatusHelp(bool show) override { statusHelpShown = show; }
    void ResetMainLayout() override { ++mainLayoutResets; }
    void EnableSongNavigation(bool enabled) override
    {
        // The field ends with the last value, so disabling followed by enabling would leave no
        // trace in it. navigationDisabled stays at 1 in that case and shows that navigation was
        // off in between.
        navigationEnabled = enabled;
        if (!enabled)
            ++navigationDisabled;
    }
    void setGridEnabled(bool enabled) override { gridEnabled = enabled; }
    void FocusGrid() override { ++gridFocused; }
    void SelectGridBankColumn() override { bankColumnSelected = true; }
    void ClearLinkedFileLists() override { ++linkedFileListsCleared; }
    void setJumpText(const QString& text) override { jumpBox = text; }
    void setCurrentSongNo(const QString& number) override { currentSongNo = number; }
    void HideTagSearch() override { tagSearchVisible = false; }
    int timeSignatureItem() const override { return timeSignature; }
    void setTimeSignatureItem(int index) override
    {
        timeSignature = index;
        // Every set is kept, including one that repeats the present item, so a test can tell a
        // value set once from one that was changed and put back.
        timeSignaturesSet.append(index);
    }
    void setTimeSignatureChoosable(bool enabled) override
    {
        timeSignatureChoosable = enabled;
        // Once true, this stays true. Calling with false and then with true leaves
        // timeSignatureChoosable at true and timeSignatureLocked at true, which proves the lock in
        // between.
        timeSignatureLocked = timeSignatureLocked || !enabled;
    }
    void showConnectionStatus(const QString& text) override { connectionStatus = text; }
    void runDisplayRequest() override { ++displayRequests; }
    // Empties the optional, so no value means that no end is scheduled at present. A later
    // scheduleInputPauseEnd() fills it again.
    void holdInputPauseEnd() override { inputPauseEnd.reset(); }
    void scheduleInputPauseEnd(int intervalMs) override
    {
        // A copy of what the window shows at this moment. If navigation is enabled afterwards, the
        // copy still says it was off when the end was scheduled, so the order of the two steps can
        // be checked. A second call replaces the first.
        inputPauseEnd = PauseEnd{intervalMs, navigationEnabled, connectionStatus};
    }
    QRect NextSongButtonRect() const override { return nextSongButton; }
    void setNextSongButtonEnabled(bool enabled) override { nextSongEnabled = enabled; }
    void setNextSongButtonTall(bool tall) override { nextSongTall = tall; }
    bool internalPlaybackRunning() const override { return playbackRunning; }

    bool PlaylistVisible() const override { return playlistVisible; }
    void ShowPlaylistInFront() override { playlistVisible = true; }
    void HidePlaylist() override { playlistVisible = false; }
    int PlaylistMonitor() const override { return playlistMonitor; }
    void SetPlaylistFormStyleNormal() override { playlistKeptOnTop = false; }

    bool MusicFinderVisible() const override { return musicFinderVisible; }
    int MusicFinderMonitor() const override { return musicFinderMonitor; }
    void HideMusicFinderWindows() override { musicFinderVisible = false; }

    // An empty infoShown stands for a closed panel. infoStaysOnTop is separate and is not reset
    // with it.
    void CloseInfoPanel() override { infoShown.clear(); }
    void SetInfoWindowStayOnTop() override { infoStaysOnTop = true; }
    void ShowInfoWindow(const QString& InfoFileName) override { infoShown = InfoFileName; }

    // The second argument is ignored; only the file names are kept, in order and with repeats.
    void AnalyzeBankFile(const QString& BankFile, int) override { analysed.append(BankFile); }
    void ShowRegistrationSequence(const QString& BankFile) override { sequenceShown = BankFile; }

    bool MonitorVisible() const override { return monitorVisible; }
    void HideMonitor() override {}
    void setBankScriptActive(bool active) override { bankScriptActive = active; }
    void setPerformScriptLoading(bool loading) override { performScriptLoading = loading; }
    void setScriptModified(bool modified) override { scriptModified = modified; }
    void setScriptFileName(const QString& name) override { scriptFileName = name; }
    void ClearBeatDisplayOptions() override { beatDisplayOptionsCleared = true; }
    void clearScriptLoopOptions() override { scriptLoopOptionsCleared = true; }
    QString LoadScriptText(const QString& FileName) override
    {
        loadedScripts.append(FileName);
        // No file is read. The returned text carries the name, so "a.txt" gives "a.txt (loaded)"
        // and a test can follow from which file a script text came.
        return FileName + QStringLiteral(" (loaded)");
    }
    int ScriptBeatSize() const override { return scriptBeatSize; }
    int BeatDisplayWidth() const override { return beatDisplayWidth; }
    int monitorTimeSignatureItem() const override { return monitorBeatBox; }
    void setMonitorTimeSignatureItem(int index) override { monitorBeatBox = index; }

    void ResetBeatCounter() override { ++beatCounterResets; }
    void ShowBeatDisplay(int Left, int Top, int Code, int Width) override
    {
        // Showing it over one still open would leave two on the screen.
        if (beatDisplayOpen)
            ++beatDisplayShownOverOpen;
        beatDisplayOpen = true;
        // The values go in by position, so their order must match the fields of BeatDisplay. Show,
        // show, close, show leaves three entries here and beatDisplayShownOverOpen at 1.
        beatDisplays.append({Left, Top, Code, Width});
    }
    void CloseBeatDisplay() override { beatDisplayOpen = false; }

    bool ShortcutBarVisible() const override { return shortcutBarVisible; }
    bool ShortcutBarEditModeShowing() const override { return shortcutEditModeShowing; }
    void HideShortcutEditMode() override { shortcutEditModeShowing = false; }
    void ClearShortcutBarFirstActivate() override { shortcutBarFirstActivate = false; }
    void HideShortcutBar() override { shortcutBarVisible = false; }
    // Shares its field with LoadShortcutBarCaptions(), so the order of the two calls shows:
    // clearing last leaves the field empty, loading last leaves the file name.
    void ClearShortcutBarSections() override { shortcutBarCaptionsFrom.clear(); }
    void PlaceShortcutBar(int monitor) override { shortcutBarMonitor = monitor; }
    void LoadShortcutBarCaptions(const QString& BankFile) override { shortcutBarCaptionsFrom = BankFile; }
    void ShowMonitorFunctions() override { monitorFunctionsShown = true; }

    void InstallDisplayHooks() override
    {
        ++hookInstalls;
        // Without a lent state only the call is counted. With one, the three flags are set at
        // once, so code that reads them right after this call finds display mode active.
        if (display) {
            display->MouseHookInstalled = true;
            display->KeyboardHookInstalled = true;
            display->DisplayModeActive = true;
        }
    }
    void RemoveDisplayHooks() override
    {
        ++hookRemovals;
        if (display) {
            display->MouseHookInstalled = false;
            display->KeyboardHookInstalled = false;
            display->DisplayModeActive = false;
            // Goes up with each removal, also when no hooks were installed, so code that compares
            // the number before and after a wait notices that display mode ended meanwhile.
            ++display->DisplayModeEnds;
        }
    }
    void PerformanceStartEnded() override { ++startEnds; }
    void GetShortcutBarPosition(int& X, int& Y) override
    {
        X = shortcutBarPosition.first;
        Y = shortcutBarPosition.second;
    }
    void MoveMouseTo(int X, int Y) override { pointer = QPoint(X, Y); }
    bool CallPagesExists() const override { return callPagesExists; }
    int CallPagesMonitor() const override { return callPagesMonitor; }
    // Hidden pages still exist: CallPagesExists() keeps its answer. Only ShowCallPages(false)
    // makes them both invisible and gone.
    void HideCallPages() override { callPagesVisible = false; }
    void ShowCallPages(bool show) override
    {
        callPagesVisible = show;
        callPagesExists = show;
    }
    int ForegroundMonitor() override { return foregroundMonitor; }
    foundation::MonitorRect monitorBounds(int monitor) const override
    {
        // A negative index or one past the list gives a default rectangle and no failed access.
        // With the one monitor listed at the start, 0 gives its bounds, while -1 and 1 give the
        // default.
        return monitor >= 0 && monitor < int(monitors.size()) ? monitors.at(monitor) : foundation::MonitorRect{};
    }

    // The comparison is exact and minds upper and lower case, so a test must enter the name just
    // as the code asks for it.
    bool IsProcessRunning(const QString& ExeName) override { return runningPrograms.contains(ExeName); }

    // Only counted. playbackRunning changes through setInternalPlaybackRunning() alone, so a test
    // can check separately that the caller resets the flag.
    void StopPlayback() override { ++playbackStops; }
    void setPlayingFileName(const QString& name) override { playingFileName = name; }
    void ClearFileListSelections() override { ++fileListSelectionsCleared; }
    bool AudioLinkVisible() const override { return audioLinkVisible; }
    void ReshowAudioLink() override { ++audioLinkReshown; }
    void setInternalPlaybackRunning(bool running) override { playbackRunning = running; }

    // Keys of the messages shown, in order.
    QStringList shownKeys() const
    {
        QStringList keys;
        for (const Shown& s : shown)
            keys << s.message.key;
        return keys;
    }

    // The defaulted comparison looks at all four numbers, so a whole list of displays can be
    // compared with an expected one in a single check.
    struct BeatDisplay {
        int left = 0, top = 0, code = 0, width = 0;
        bool operator==(const BeatDisplay&) const = default;
    };
    // The input pause's end as last scheduled, with what the window showed then.
    struct PauseEnd {
        int ms = 0;
        bool navigationEnabled = true;
        QString connectionStatus;
    };

    // Not owned. It should be the same state object that the code under test uses, or the flags
    // set by the hooks go unseen there, and it must live as long as hooks may be installed or
    // removed.
    perform::DisplayModeState* display = nullptr;
    std::function<void()> onPendingEvents;
    // Runs inside ShowMessage(), before the caller goes on, so anything it changes is already in
    // force when the message returns.
    std::function<void(const foundation::UserMessage&)> onMessage;
    int pendingEventRuns = 0;

    bool syncOrCreateActive = false;
    bool toolWindowVisible = false;
    bool setupVisible = false;
    bool mainVisible = true;
    int mainMonitor = 0;
    int mainShows = 0;
    int mainHides = 0;
    int mainBroughtToFront = 0;
    int mainLayoutResets = 0;
    // Some flags start as true, this one and tagSearchVisible among them, because the action under
    // test turns them off and a false start would hide whether it ran.
    bool statusHelpShown = true;
    bool navigationEnabled = true;
    int navigationDisabled = 0;
    bool gridEnabled = true;
    int gridFocused = 0;
    bool bankColumnSelected = false;
    int linkedFileListsCleared = 0;
    bool tagSearchVisible = true;
    QString jumpBox;
    QString currentSongNo;
    int timeSignature = 0;
    bool timeSignatureChoosable = true;
    QList<int> timeSignaturesSet;
    bool timeSignatureLocked = false; // made unchoosable at some point
    QString connectionStatus;
    int displayRequests = 0;
    std::optional<PauseEnd> inputPauseEnd;
    QRect nextSongButton{700, 440, 90, 25};
    bool nextSongEnabled = true;
    bool nextSongTall = false;
    bool playbackRunning = false;
    bool playlistVisible = false;
    bool playlistKeptOnTop = true;
    int playlistMonitor = 0;
    bool musicFinderVisible = false;
    int musicFinderMonitor = 0;
    QString infoShown;
    bool infoStaysOnTop = false;
    QString sequenceShown;
    bool monitorVisible = false;
    bool bankScriptActive = false;
    bool performScriptLoading = false;
    bool scriptModified = false;
    bool beatDisplayOptionsCleared = false;
    bool scriptLoopOptionsCleared = false;
    QStringList loadedScripts;
    QString scriptFileName;
    int scriptBeatSize = 9999;
    int beatDisplayWidth = 0;
    int monitorBeatBox = -1;
    int beatCounterResets = 0;
    bool beatDisplayOpen = false;
    int beatDisplayShownOverOpen = 0;
    QList<BeatDisplay> beatDisplays;
    bool shortcutBarVisible = false;
    bool shortcutEditModeShowing = false;
    bool shortcutBarFirstActivate = true;
    // Stays at -1, which is no valid index into monitors, until PlaceShortcutBar() names one. That
    // keeps a bar never placed apart from one placed on monitor 0.
    int shortcutBarMonitor = -1;
    QString shortcutBarCaptionsFrom;
    bool monitorFunctionsShown = false;
    // X first, then Y, as GetShortcutBarPosition() hands them out. MoveMouseTo() does not change
    // it; the pointer has its own field.
    std::pair<int, int> shortcutBarPosition{500, 10};
    int hookInstalls = 0;
    int hookRemovals = 0;
    int startEnds = 0;
    // Holds -1, -1 until the first MoveMouseTo(), so a move to 0, 0 can still be recognised.
    QPoint pointer{-1, -1};
    bool callPagesExists = false;
    bool callPagesVisible = false;
    int callPagesMonitor = 0;
    int foregroundMonitor = 0;
    QList<foundation::MonitorRect> monitors{foundation::MonitorRect{0, 0, 1920, 1080, 960, 540}};
    QStringList runningPrograms;
    bool audioLinkVisible = false;
    int playbackStops = 0;
    QString playingFileName;
    int fileListSelectionsCleared = 0;
    int audioLinkReshown = 0;

    QStringList analysed;
    QList<Shown> shown;
};

} // namespace brenkolt::test
