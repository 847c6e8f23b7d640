/*
 * Replaces the windows around display mode with plain fields: a case assigns the state the logic
 * will ask for, and setters store or count what it requests. views() offers one object under many
 * interfaces, while the requests for leaving display mode go on to exitHost with its own records.
 * Most requests raise the shared counter effects, which RecordingShortcutBarTexts raises too, so
 * saved counter values show which of two requests came first. Callbacks let a case play the
 * program's part in the middle of a request, for example while the pointer moves. Between two
 * phases of a case, forget() clears the records and untouched() tells whether anything was asked
 * since.
 */
#pragma once
// The windows around display mode as plain values: what they show, where the
// pointer was put, how often the viewer's requests ran, which window came
// forward last; the requests are counted, and where their order matters the
// fake keeps the count at which it happened.
// And recording stand-ins of the ways out and of the shortcut bar's texts.

#include "perform/display_mode_host.h"
#include "foundation/event_pump.h"
#include "tests/perform/recording_display_exit_host.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <utility>

namespace brenkolt::test {

// Every window's view at once but the main window's and the info window's
// part in leaving display mode, which are exitHost's; the playlist's, the
// Music Finder's, the call pages' and the beat display options' requests of
// the ways out go on to exitHost too.
class FakeDisplayModeViews final : public perform::ShortcutBarView,
                                   public perform::ScriptWindowView,
                                   public perform::BeatDisplayView,
                                   public perform::MainWindowView,
                                   public perform::DisplayProgramView,
                                   public perform::PlaylistExitView,
                                   public perform::AddToPlaylistView,
                                   public perform::NumberPadView,
                                   public perform::MusicFinderView,
                                   public perform::CallPagesView,
                                   public foundation::EventPump {
public:
    // setSectionText ignores an index outside the list, so the list gets its full length here;
    // otherwise no section text could be stored.
    FakeDisplayModeViews() { sections.fill(QString(), perform::kShortcutSectionCount); }

    // The slots are filled by position: the fifth and the last go to exitHost, the others to this
    // object. The result refers to both, so this object has to outlive whatever uses it.
    perform::DisplayModeViews views()
    {
        return {*this, *this, *this, *this, exitHost, *this, *this, *this, *this, *this, *this, exitHost};
    }

    // The ways out's requests.
    bool beatDisplayHead() const override { return exitHost.beatDisplayHead(); }
    bool beatDisplayEighths() const override { return exitHost.beatDisplayEighths(); }
    // Forwarded requests raise exitHost.effects and not the counter here, so a case that wants to
    // prove nothing happened has to ask untouched() of both objects.
    void setBeatDisplayEighths(bool on) override { exitHost.setBeatDisplayEighths(on); }
    bool playlistShown() const override { return exitHost.playlistShown(); }
    void showPlaylist() override { exitHost.showPlaylist(); }
    void restorePlaylistPosition() override { exitHost.restorePlaylistPosition(); }
    void setPlaylistNextEnabled(bool enabled) override { exitHost.setPlaylistNextEnabled(enabled); }
    void showMusicFinder() override { exitHost.showMusicFinder(); }
    // This is only counted in exitHost; the callPagesShown flag there follows ShowCallPages
    // instead.
    void HideCallPages() override { exitHost.hideCallPagesWindow(); }
    void ShowCallPages(bool show) override { exitHost.showCallPages(show); }
    int CallPagesMonitor() const override { return 0; }

    // Shortcut bar.
    bool barShown() const override { return barVisible; }
    QRect barBounds() const override { return barRect; }
    void showBar() override {
        ++effects;
        barVisible = true;
    }
    void hideBar() override {
        ++effects;
        barVisible = false;
    }
    void bringBarToFront() override
    {
        ++effects;
        ++barFronts;
        raise(Window::Bar);
    }
    // QRect::setHeight keeps the top edge, so the default bar of 600 by 35 at (100, 0) set to 50
    // becomes 600 by 50 at the same place.
    void setBarHeight(int height) override
    {
        ++effects;
        barRect.setHeight(height);
    }
    void setSectionsClickable(bool enabled) override
    {
        // The postfix increment saves the count before this request: after three effects the mark
        // is 3 and effects becomes 4. A smaller mark therefore belongs to an earlier request.
        sectionsClickableAt = effects++;
        headerEnabled = enabled;
    }
    // QList::value gives an empty text for an index outside the list, so a wrong section number
    // does not stop the test.
    QString sectionText(int section) const override { return sections.value(section); }
    void setSectionText(int section, const QString& text) override
    {
        if (section >= 0 && section < sections.size())
            sections[section] = text;
    }
    // Only the monitor number is noted; barRect stays as the case set it.
    void placeBar(int monitor) override
    {
        ++effects;
        barMonitor = monitor;
    }
    void closeEditMode() override { ++effects; }
    bool editModeOpen() const override { return editButtonVisible; }
    void parkHintText() override
    {
        ++effects;
        hintTextParked = true;
    }
    void openEditMode() override
    {
        ++effects;
        editButtonVisible = true;
    }
    void layOutBar() override
    {
        ++effects;
        ++barLayouts;
    }
    // Kept out of effects and counted on its own, which is why untouched() checks it separately.
    void returnToProgrammeControl() override { ++programmeControlReturns; }

    // Script window.
    bool scriptWindowShown() const override { return scriptVisible; }
    // A question, not a request, so effects stays as it is. Refusals are counted only while
    // scriptRefuses is set.
    bool scriptWindowRefused() override
    {
        if (scriptRefuses)
            ++scriptRefusals;
        return scriptRefuses;
    }
    void showScriptWindow() override
    {
        ++effects;
        // Saves the on-top state at the moment of showing, so the flag is true only if the window
        // was put on top before it was shown; a later keepScriptWindowOnTop(true) does not change
        // it.
        scriptShownOnTop = scriptOnTop;
        scriptVisible = true;
        ++scriptWindowShows;
    }
    void hideScriptWindow() override {
        ++effects;
        scriptVisible = false;
        ++scriptWindowHides;
    }
    // The fake leaves scriptVisible alone; what follows the Exit is up to the callback, which
    // stays set and runs at each call.
    void leaveScriptWindow() override
    {
        ++effects;
        ++scriptWindowLeaves;
        if (onScriptWindowLeft)
            onScriptWindowLeft();
    }
    void keepScriptWindowOnTop(bool onTop) override
    {
        ++effects;
        scriptOnTop = onTop;
    }
    void bringScriptWindowToFront() override
    {
        ++effects;
        raise(Window::ScriptWindow);
    }
    QRect scriptWindowBounds() const override { return scriptBounds; }
    QSize cornerButtonSize() const override { return cornerButton; }
    // Not counted in effects, so untouched() does not notice it; check the field itself.
    void setMainWindowSwitchEnabled(bool enabled) override { mainWindowSwitchEnabled = enabled; }
    QString exitCaption() const override { return exitText; }
    void setExitCaption(const QString& caption) override
    {
        ++effects;
        exitText = caption;
    }
    bool recording() const override { return recordOn; }
    void setRecording(bool down) override
    {
        ++effects;
        recordOn = down;
    }
    bool runScript() const override { return runScriptOn; }
    void setRunScript(bool checked) override
    {
        ++effects;
        runScriptOn = checked;
    }
    bool timeMarker() const override { return timeMarkerOn; }
    void setTimeMarker(bool checked) override
    {
        ++effects;
        timeMarkerOn = checked;
    }
    int timeSignatureChoice() const override { return scriptTimeSignature; }
    void setTimeSignatureChoice(int index) override
    {
        ++effects;
        scriptTimeSignature = index;
    }
    void showMarkBar(int bar) override
    {
        ++effects;
        markBarShown = bar;
    }
    void showMarkBeat(int beat) override
    {
        ++effects;
        markBeatShown = beat;
    }
    int scriptLineCount() const override { return static_cast<int>(table.size()); }
    QString scriptLine(int index) const override { return table.value(index); }
    // An index outside the table is counted as a request but changes nothing, and the same holds
    // for deleteScriptLine.
    void replaceScriptLine(int index, const QString& line) override
    {
        ++effects;
        if (index >= 0 && index < table.size())
            table[index] = line;
    }
    void deleteScriptLine(int index) override
    {
        ++effects;
        if (index >= 0 && index < table.size())
            table.removeAt(index);
    }
    void clearScript() override {
        ++effects;
        table.clear();
    }
    void setScriptEditable(bool editable) override
    {
        ++effects;
        scriptEditable = editable;
    }
    void setScriptLinesEnabled(bool enabled) override
    {
        ++effects;
        scriptLinesEnabled = enabled;
    }
    void markScriptSaved() override
    {
        ++effects;
        scriptSaved = true;
    }
    void setScriptSortEnabled(bool enabled) override
    {
        ++effects;
        scriptSortEnabled = enabled;
    }
    // Notes the name only; scriptSaved is set by markScriptSaved alone, so the two requests can be
    // checked apart.
    void saveScriptAs(const QString& FileName) override
    {
        ++effects;
        scriptsSavedAs.append(FileName);
    }

    // Script player.
    void rewindScript() override
    {
        ++effects;
        ++scriptRewinds;
    }
    void selectScriptLine(int LineIndex) override
    {
        ++effects;
        selectedScriptLine = LineIndex;
    }
    void insertTimeMark(QChar Mode) override
    {
        ++effects;
        timeMarksInserted.append(Mode);
    }
    // With the table {"~4", "A"} and beatSizeExtraLines {"X"} the result is {"~", "A", "X"}; an
    // empty table gives {"~", "X"}. The extra lines are appended at each call, so a second rebuild
    // adds them again.
    void rebuildBeatSizeLine(QChar Mode) override
    {
        ++effects;
        beatSizeLineModes.append(Mode);
        // The player rebuilds line 0 ("~") and keeps what follows.
        if (table.isEmpty())
            table.append(QStringLiteral("~"));
        else
            table[0] = QStringLiteral("~");
        table.append(beatSizeExtraLines);
    }
    // The run is counted whether or not it succeeds; autoBeatDisplayWorks decides the answer.
    bool applyAutoBeatDisplay() override
    {
        ++effects;
        ++autoBeatDisplayRuns;
        return autoBeatDisplayWorks;
    }
    // Keeps the text as it was given and does not move beatDisplayAt, unlike moveBeatDisplay,
    // which takes a point and updates the position.
    void placeBeatDisplay(const QString& XY) override
    {
        ++effects;
        beatDisplayPlacedAt = XY;
    }
    int beatsPerBar() const override { return beatsInBar; }
    void closeOverlayText() override
    {
        ++effects;
        overlayTextOpen = false;
    }
    // The case sets this line; rewindScript and selectScriptLine leave it alone and only keep
    // their own records.
    int currentScriptLine() const override { return currentTableLine; }
    int firstTimeMarkBar() const override { return firstMarkBar; }
    int beatDisplayWidth() const override { return beatWidth; }
    // The request is stored here, while beatDisplayHead() answers from exitHost.headOn, so setting
    // the head does not change that answer.
    void setBeatDisplayHead(bool on) override
    {
        ++effects;
        beatDisplayHeadOn = on;
    }
    void requestTimeLineReset(bool on) override
    {
        ++effects;
        timeLineResetRequested = on;
    }
    void setScriptBeatSize(int size) override
    {
        ++effects;
        scriptBeatSize = size;
    }
    void setTargetBeat(int beat) override
    {
        ++effects;
        targetBeat = beat;
    }
    void clearBankScriptActive() override { ++effects; }
    void markScriptRunStarted() override { ++effects; }
    bool scriptTurningPage() const override { return scriptPageTurn; }

    // Beat display and clock.
    bool beatDisplayOpen() const override { return beatDisplayExists; }
    QPoint beatDisplayPosition() const override { return beatDisplayAt; }
    void moveBeatDisplay(QPoint topLeft) override
    {
        ++effects;
        beatDisplayAt = topLeft;
        beatDisplayMoves.append(topLeft);
    }
    void makeBeatDisplaySizeable() override
    {
        ++effects;
        beatDisplaySizeable = true;
    }
    // Records the four values and marks the display as open. The position that
    // beatDisplayPosition() returns stays as it was.
    void showBeatDisplay(int Left, int Top, int Code, int Width) override
    {
        ++effects;
        beatDisplayShows.append({Left, Top, Code, Width});
        beatDisplayExists = true;
    }
    void closeBeatDisplay() override {
        ++effects;
        beatDisplayExists = false;
        ++beatDisplayCloses;
    }
    int beatCount() const override { return beatCounter; }
    int beatSignatureCode() const override { return signatureCode; }
    void setBeatSignatureCode(int code) override
    {
        ++effects;
        signatureCode = code;
    }
    bool midiStartReceived() const override { return midiStarted; }
    void clearMidiStartReceived() override
    {
        ++effects;
        midiStarted = false;
    }

    // Main window.
    QRect mainWindowBounds() const override { return mainBounds; }
    // Answers from a field of its own; a choice made on the way out is stored in
    // exitHost.mainTimeSignatureChoice and is not seen here.
    int mainTimeSignatureChoice() const override { return mainTimeSignature; }
    bool scriptControl() const override { return scriptControlOn; }
    void setScriptControl(bool checked) override
    {
        ++effects;
        scriptControlOn = checked;
    }
    void showConnectionStatus(const QString& text) override { connectionStatus = text; }
    // The run is counted before the callback, which stays set and so runs for each request.
    void runViewerRequests() override
    {
        ++viewerRequestRuns;
        if (onViewerRequests)
            onViewerRequests();
    }
    bool viewerWindowCame() override { return viewerCame; }
    // A window number of 0 stands for no window and is refused even if the list contains it.
    bool programWindowTakesKeys(quint64 window) const override { return window != 0 && programWindows.contains(window); }
    void layWindowsAfterDisplayMode() override { ++windowLayings; }
    // No timer is started. The pause is only noted, and a case that needs the resume has to bring
    // it about itself.
    void scheduleInputResume(int ms) override { inputResumes.append(ms); }
    void movePointerTo(int X, int Y) override
    {
        // Noted before the callback runs, so the callback already finds this move in the list. The
        // callback is emptied before it is called, so a move made inside it does not start it
        // again.
        pointerMoves.append(QPoint(X, Y));
        // The real move runs the program's events while it waits for the pointer.
        if (onPointerMove)
            std::exchange(onPointerMove, nullptr)();
    }
    void runPending() override
    {
        ++effects;
        ++pendingEventRuns;
        // Taken before the queued callback runs, so it shows whether edit mode was already open
        // when the logic let events through, not what the events did.
        eventsProcessedWithEditModeOpen = editButtonVisible;
        if (onProcessMessages) {
            // Delivered once, as a message loop would deliver what was queued.
            auto pending = std::move(onProcessMessages);
            // A moved-from std::function has no specified content, so it is emptied explicitly.
            // Doing this before the call lets the callback queue another one for the next run.
            onProcessMessages = nullptr;
            pending();
        }
    }
    QString ActiveFunctionName() const override { return activeFunctionName; }
    void showTimedNote(const foundation::UserMessage& message, int ms) override
    {
        ++effects;
        // The key goes into both lists: notes for cases that care only about the text, timedNotes
        // with its duration. forget() clears only timedNotes.
        notes.append(message.key);
        timedNotes.append({message.key, ms});
    }
    bool callPagesActive() const override { return callPagesOn; }
    bool CallPagesExists() const override { return callPagesWindow; }
    QString currentBankFilePath() const override { return bankFilePath; }
    void showRegistrationSequence(const QString& Path) override
    {
        ++effects;
        registrationSequencesShown.append(Path);
    }

    // Playlists.
    bool addToPlaylistEmpty() const override { return addToPlaylistListEmpty; }
    void fillPlaylistNames() override
    {
        ++effects;
        // A caller that asks addToPlaylistEmpty() first therefore fills the names only once, which
        // playlistNameFills can confirm.
        addToPlaylistListEmpty = false;
        ++playlistNameFills;
    }
    QRect addToPlaylistBounds() const override { return addToPlaylistRect; }
    void moveAddToPlaylist(QPoint topLeft) override
    {
        ++effects;
        // moveTopLeft keeps the size: the default 300 by 200 window moved to (50, 60) is still 300
        // by 200.
        addToPlaylistRect.moveTopLeft(topLeft);
    }
    void showAddToPlaylist() override
    {
        ++effects;
        addToPlaylistShown = true;
    }
    bool addToPlaylistAsking() const override { return addToPlaylistQuestionOpen; }
    void leaveAddToPlaylist() override
    {
        // Leaving a window that is not shown counts nothing and calls nothing. The flag is cleared
        // before the callback, so a second leave from inside it ends here.
        if (!addToPlaylistShown)
            return;
        ++effects;
        addToPlaylistShown = false;
        if (onLeaveAddToPlaylist)
            onLeaveAddToPlaylist();
    }
    void nextPlaylistSong() override { ++playlistNexts; }

    // Number-pad scripts.
    void SendYmsScriptFile(const QString& FileName, const QString& SubFolder) override
    {
        ++effects;
        // The bar's visibility is saved with the names, so a case can tell whether the script was
        // sent while the bar was hidden.
        scriptsSent.append({FileName, SubFolder, barVisible});
    }
    QString numberPadFileName() const override { return numberPadFile; }
    void setNumberPadFileName(const QString& name) override { numberPadFile = name; }

    // Music Finder.
    bool pointerOutsideMusicFinder() const override { return cursorOutsideMusicFinder; }
    bool musicFinderShown() const override { return musicFinderVisible; }
    QRect musicFinderBounds() const override { return musicFinderRect; }
    void setMusicFinderBounds(const QRect& bounds) override
    {
        ++effects;
        musicFinderRect = bounds;
    }
    void setMusicFinderToolsEnabled(bool enabled) override
    {
        ++effects;
        musicFinderToolsEnabled = enabled;
    }
    void bringMusicFinderToFront() override
    {
        ++effects;
        ++musicFinderFronts;
        raise(Window::MusicFinder);
    }
    void hideMusicFinderForViewer() override
    {
        ++effects;
        musicFinderVisible = false;
        ++musicFinderHandOvers;
    }
    // Sets both flags, while setMusicFinderToolsEnabled changes only the first. That difference
    // tells a case which of the two requests was made.
    void enableMusicFinderTools() override
    {
        ++effects;
        musicFinderToolsEnabled = true;
        musicFinderAllToolsEnabled = true;
    }
    void keepPlaylistOnTop(bool onTop) override
    {
        ++effects;
        playlistOnTop = onTop;
    }

    // Forgets what was done so far; the windows keep their state.
    void forget()
    {
        // The counter starts again, but marks such as sectionsClickableAt keep their value from
        // the earlier count and no longer compare with new ones. notes, stacking, scriptRefusals,
        // scriptWindowLeaves and musicFinderHandOvers also stay, and exitHost has its own
        // forget().
        effects = 0;
        pointerMoves.clear();
        viewerRequestRuns = 0;
        windowLayings = 0;
        inputResumes.clear();
        beatDisplayMoves.clear();
        playlistNexts = 0;
        programmeControlReturns = 0;
        barFronts = 0;
        scriptWindowShows = 0;
        scriptWindowHides = 0;
        scriptsSavedAs.clear();
        scriptRewinds = 0;
        timeMarksInserted.clear();
        beatSizeLineModes.clear();
        beatDisplayPlacedAt.clear();
        beatDisplayCloses = 0;
        timedNotes.clear();
        registrationSequencesShown.clear();
        playlistNameFills = 0;
        musicFinderFronts = 0;
        barLayouts = 0;
        scriptsSent.clear();
        pendingEventRuns = 0;
        autoBeatDisplayRuns = 0;
        beatDisplayShows.clear();
    }
    // Nothing was done since the last forget().
    bool untouched() const
    {
        // The requests that do not raise effects are listed here one by one, so a new one of that
        // kind has to be added. The connection status, the number-pad file name and the main
        // window switch are not covered.
        return effects == 0 && pointerMoves.isEmpty() && viewerRequestRuns == 0 && windowLayings == 0 && inputResumes.isEmpty()
               && playlistNexts == 0 && programmeControlReturns == 0;
    }


    bool barVisible = true;
    QRect barRect{100, 0, 600, 35};
    bool headerEnabled = true;
    // Stays at -1 until placeBar is called, so a case can tell that the bar was never placed.
    int barMonitor = -1; // the monitor the bar was placed on
    QStringList sections;
    bool editButtonVisible = false;

    bool scriptVisible = false;
    // The window's channel test refuses to open it; the refusals asked.
    bool scriptRefuses = false;
    int scriptRefusals = 0;
    bool scriptOnTop = false;
    QRect scriptBounds{200, 100, 400, 300};
    QSize cornerButton{80, 30};
    bool mainWindowSwitchEnabled = true;
    QString exitText = QStringLiteral("Exit");
    bool recordOn = false;
    bool runScriptOn = false;
    bool timeMarkerOn = false;
    int scriptTimeSignature = -1;
    QStringList table;
    QStringList beatSizeExtraLines; // lines the rebuilt "~" line leaves behind it
    bool autoBeatDisplayWorks = true;
    int beatsInBar = 4;
    int currentTableLine = 0;
    int firstMarkBar = 1;
    int beatWidth = 300;
    bool scriptPageTurn = false;

    bool beatDisplayExists = false;
    QPoint beatDisplayAt{0, 0};
    int beatCounter = 0;
    int signatureCode = 0;
    bool midiStarted = false;

    QRect mainBounds{0, 0, 1000, 600};
    int mainTimeSignature = 0;
    bool scriptControlOn = false;
    QString activeFunctionName;
    bool callPagesOn = false;
    bool callPagesWindow = false;
    QString bankFilePath;

    bool addToPlaylistListEmpty = true;
    QRect addToPlaylistRect{0, 0, 300, 200};
    QString numberPadFile;

    bool cursorOutsideMusicFinder = false;
    bool musicFinderVisible = false;
    QRect musicFinderRect{50, 50, 800, 500};

    QList<QPoint> pointerMoves;
    int viewerRequestRuns = 0;
    // The viewer's window is on the desktop.
    bool viewerCame = false;
    int windowLayings = 0; // the windows laid after display mode
    QList<int> inputResumes; // the pauses scheduled, in ms
    QList<QPoint> beatDisplayMoves;
    bool scriptSortEnabled = false;
    bool timeLineResetRequested = false;
    int scriptBeatSize = 0;
    int targetBeat = 0;
    bool musicFinderToolsEnabled = true;
    bool musicFinderAllToolsEnabled = false; // "Show_all" and "Adjust Voice Volume" too
    int musicFinderHandOvers = 0;            // hidden for the viewer
    bool playlistOnTop = true;
    QString connectionStatus;
    int playlistNexts = 0;
    int programmeControlReturns = 0;

    // State the logic leaves behind that the windows do not ask back for.
    int barFronts = 0;
    int scriptWindowShows = 0;
    int scriptWindowLeaves = 0;
    // The script window's Exit, as the program wires it (back to display mode).
    std::function<void()> onScriptWindowLeft;
    // The desktop's windows that are the program's own.
    QList<quint64> programWindows;
    int scriptWindowHides = 0;
    int markBarShown = 0;
    int markBeatShown = 0;
    bool scriptLinesEnabled = true;
    bool scriptSaved = false;
    QStringList scriptsSavedAs;
    int scriptRewinds = 0;
    int selectedScriptLine = -1;
    QList<QChar> timeMarksInserted;  // the modes, in order
    QList<QChar> beatSizeLineModes;  // the modes the "~" line was rebuilt for
    QString beatDisplayPlacedAt;     // "x,y" of the last placement
    // Starts open, so that closeOverlayText leaves a visible change.
    bool overlayTextOpen = true;
    bool beatDisplayHeadOn = false;
    int beatDisplayCloses = 0;
    // The defaulted comparison lets a case compare the whole list of notes with an expected one in
    // a single check.
    struct TimedNote {
        QString key;
        int ms = 0;
        bool operator==(const TimedNote&) const = default;
    };
    QList<TimedNote> timedNotes;
    QStringList registrationSequencesShown;
    int playlistNameFills = 0;
    bool addToPlaylistShown = false;
    bool addToPlaylistQuestionOpen = false;
    // What the window's Exit does besides hiding it (display mode resumes).
    std::function<void()> onLeaveAddToPlaylist;
    // What arrives while the pointer is moved, once.
    std::function<void()> onPointerMove;
    int musicFinderFronts = 0;
    bool hintTextParked = false;
    int barLayouts = 0;
    // Describes the last runPending only; each run overwrites it.
    bool eventsProcessedWithEditModeOpen = false;
    struct SentScript {
        QString fileName;
        QString subFolder;
        bool barShownMeanwhile = false;
        bool operator==(const SentScript&) const = default;
    };
    QList<SentScript> scriptsSent;
    enum class Window { Bar, ScriptWindow, MusicFinder };
    // Holds each window at most once, because raise() removes the old entry before appending.
    QList<Window> stacking; // the windows brought forward, the frontmost last
    int pendingEventRuns = 0;
    bool scriptShownOnTop = false; // already kept on top when it was shown
    bool scriptEditable = false;
    int autoBeatDisplayRuns = 0;
    bool beatDisplaySizeable = false;
    struct BeatDisplayShow {
        int left = 0;
        int top = 0;
        int code = 0;
        int width = 0;
        bool operator==(const BeatDisplayShow&) const = default;
    };
    QList<BeatDisplayShow> beatDisplayShows; // in order

    // Shared with RecordingShortcutBarTexts, which raises it directly. A new request that does not
    // raise it has to be added to untouched() if it is to be noticed.
    int effects = 0;              // what the windows were asked to do, counted
    int sectionsClickableAt = -1; // the effect that last switched the sections' clicks
    QStringList notes;
    std::function<void()> onViewerRequests;
    // Runs once and is then gone, whereas onViewerRequests stays set for later requests.
    std::function<void()> onProcessMessages;
    RecordingDisplayExitHost exitHost;

private:
    void raise(Window window)
    {
        // After Bar, ScriptWindow and Bar again the list is ScriptWindow, Bar, so the last entry
        // is the frontmost window.
        stacking.removeAll(window);
        stacking.append(window);
    }
};

// Notes which way out of display mode the logic chose without carrying it out: the overrides pass
// their own value to take(), and a case that needs a consequence supplies it through onCall.
class RecordingDisplayExits final : public perform::DisplayExits {
public:
    enum class Way { ByKey, NextSong, MusicFinder, ByMouse, SideButtonNextTitle };

    void LeaveDisplayModeByKey() override { take(Way::ByKey); }
    void NextSongFromDisplay() override { take(Way::NextSong); }
    void SwitchToMusicFinder() override { take(Way::MusicFinder); }
    void LeaveDisplayModeByMouse() override { take(Way::ByMouse); }
    void SideButtonNextTitle() override { take(Way::SideButtonNextTitle); }

    QList<Way> taken; // the ways out, in the order they were taken
    // Runs after each way out is noted.
    std::function<void(Way)> onCall;

private:
    void take(Way way)
    {
        // Noted before the callback, so onCall already finds this way at the end of the list, and
        // a way taken inside it is listed after it.
        taken << way;
        if (onCall)
            onCall(way);
    }
};

// Records what the shortcut bar is told to show and counts it in the views' effects rather than in
// a counter of its own, so its requests fall into one order with those of the windows.
class RecordingShortcutBarTexts final : public perform::ShortcutBarTexts {
public:
    // Only a reference is kept, so the views have to outlive this object.
    explicit RecordingShortcutBarTexts(FakeDisplayModeViews& views) : m_views(views) {}
    void SetMonitorStatus(QChar Code) override
    {
        // Saves the shared count before raising it. If setSectionsClickable took mark 4 and this
        // takes 5, the status was shown after the clicks were switched.
        statusShownAt = m_views.effects++;
        monitorStatus = Code;
        statusesShown += Code;
    }
    void ShowMonitorFunctions() override
    {
        ++m_views.effects;
        ++monitorFunctionsShown;
    }
    void LoadShortcutBarCaptions(const QString& BankFile) override
    {
        // Hiding the bar below sets the field directly and not through hideBar(), so the whole
        // request counts as one effect.
        ++m_views.effects;
        captionsBankFile = BankFile;
        // As the bar does for a bank without a name or a legend without text.
        if (captionsLeaveBarHidden)
            m_views.barVisible = false;
    }

    // Forgets what the bar was told so far.
    void forget()
    {
        // Resets only the records of this object. The views' counter and captionsLeaveBarHidden
        // stay, so a case that compares marks afterwards also calls forget() on the views.
        monitorStatus = QChar();
        statusesShown.clear();
        statusShownAt = -1;
        monitorFunctionsShown = 0;
        captionsBankFile.clear();
    }

    QChar monitorStatus;         // the status letter the bar shows last
    QString statusesShown;       // every status letter shown, in order
    // A value of -1 means that no status was shown since the start or the last forget(); 0 is a
    // real mark, that of the first effect.
    int statusShownAt = -1;      // the views' effect that showed the last status
    int monitorFunctionsShown = 0;
    QString captionsBankFile;
    bool captionsLeaveBarHidden = false;

private:
    FakeDisplayModeViews& m_views;
};

} // namespace brenkolt::test
