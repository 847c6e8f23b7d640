#pragma once
// The windows around display mode as plain values: what they show, where the
// pointer was put, how often the viewer's requests ran; the calls whose order
// matters are logged as one line each ("showScriptWindow", "setRunScript(1)").
// And recording stand-ins of the ways out and of the shortcut bar's texts.

#include "perform/display_mode_host.h"

#include <QList>
#include <QStringList>

#include <functional>

namespace brenkolt::test {

class FakeDisplayModeViews final : public perform::ShortcutBarView,
                                   public perform::ScriptWindowView,
                                   public perform::BeatDisplayView,
                                   public perform::MainWindowView {
public:
    FakeDisplayModeViews() { sections.fill(QString(), perform::kShortcutSectionCount); }

    perform::DisplayModeViews views() { return {*this, *this, *this, *this}; }

    // Shortcut bar.
    bool barShown() const override { return barVisible; }
    QRect barBounds() const override { return barRect; }
    void showBar() override {
        record(QStringLiteral("showBar"));
        barVisible = true;
    }
    void hideBar() override {
        record(QStringLiteral("hideBar"));
        barVisible = false;
    }
    void bringBarToFront() override
    {
        record(QStringLiteral("bringBarToFront"));
        ++barFronts;
        raise(Window::Bar);
    }
    void setBarHeight(int height) override
    {
        record(QStringLiteral("setBarHeight(%1)").arg(height));
        barRect.setHeight(height);
    }
    void setSectionsClickable(bool enabled) override
    {
        record(QStringLiteral("setSectionsClickable(%1)").arg(int(enabled)));
        headerEnabled = enabled;
    }
    QString sectionText(int section) const override { return sections.value(section); }
    void setSectionText(int section, const QString& text) override
    {
        if (section >= 0 && section < sections.size())
            sections[section] = text;
    }
    void placeBar(int monitor) override { record(QStringLiteral("placeBar(%1)").arg(monitor)); }
    void closeEditMode() override { record(QStringLiteral("closeEditMode")); }
    bool editModeOpen() const override { return editButtonVisible; }
    void parkHintText() override
    {
        record(QStringLiteral("parkHintText"));
        hintTextParked = true;
    }
    void openEditMode() override
    {
        record(QStringLiteral("openEditMode"));
        editButtonVisible = true;
    }
    void layOutBar() override
    {
        record(QStringLiteral("layOutBar"));
        ++barLayouts;
    }
    void returnToProgrammeControl() override { ++programmeControlReturns; }

    // Script window.
    bool scriptWindowShown() const override { return scriptVisible; }
    void showScriptWindow() override
    {
        record(QStringLiteral("showScriptWindow"));
        scriptShownOnTop = scriptOnTop;
        scriptVisible = true;
        ++scriptWindowShows;
    }
    void hideScriptWindow() override {
        record(QStringLiteral("hideScriptWindow"));
        scriptVisible = false;
        ++scriptWindowHides;
    }
    void keepScriptWindowOnTop(bool onTop) override
    {
        record(QStringLiteral("keepScriptWindowOnTop(%1)").arg(int(onTop)));
        scriptOnTop = onTop;
    }
    void bringScriptWindowToFront() override
    {
        record(QStringLiteral("bringScriptWindowToFront"));
        raise(Window::ScriptWindow);
    }
    QRect scriptWindowBounds() const override { return scriptBounds; }
    QSize cornerButtonSize() const override { return cornerButton; }
    void setMainWindowSwitchEnabled(bool enabled) override { mainWindowSwitchEnabled = enabled; }
    QString exitCaption() const override { return exitText; }
    void setExitCaption(const QString& caption) override
    {
        record(QStringLiteral("setExitCaption(%1)").arg(caption));
        exitText = caption;
    }
    bool recording() const override { return recordOn; }
    void setRecording(bool down) override
    {
        record(QStringLiteral("setRecording(%1)").arg(int(down)));
        recordOn = down;
    }
    bool runScript() const override { return runScriptOn; }
    void setRunScript(bool checked) override
    {
        record(QStringLiteral("setRunScript(%1)").arg(int(checked)));
        runScriptOn = checked;
    }
    bool timeMarker() const override { return timeMarkerOn; }
    void setTimeMarker(bool checked) override
    {
        record(QStringLiteral("setTimeMarker(%1)").arg(int(checked)));
        timeMarkerOn = checked;
    }
    int timeSignatureChoice() const override { return scriptTimeSignature; }
    void setTimeSignatureChoice(int index) override
    {
        record(QStringLiteral("setTimeSignatureChoice(%1)").arg(index));
        scriptTimeSignature = index;
    }
    void showMarkBar(int bar) override
    {
        record(QStringLiteral("showMarkBar(%1)").arg(bar));
        markBarShown = bar;
    }
    void showMarkBeat(int beat) override
    {
        record(QStringLiteral("showMarkBeat(%1)").arg(beat));
        markBeatShown = beat;
    }
    int scriptLineCount() const override { return static_cast<int>(table.size()); }
    QString scriptLine(int index) const override { return table.value(index); }
    void replaceScriptLine(int index, const QString& line) override
    {
        record(QStringLiteral("replaceScriptLine(%1,%2)").arg(index).arg(line));
        if (index >= 0 && index < table.size())
            table[index] = line;
    }
    void deleteScriptLine(int index) override
    {
        record(QStringLiteral("deleteScriptLine(%1)").arg(index));
        if (index >= 0 && index < table.size())
            table.removeAt(index);
    }
    void clearScript() override {
        record(QStringLiteral("clearScript"));
        table.clear();
    }
    void setScriptEditable(bool editable) override
    {
        record(QStringLiteral("setScriptEditable(%1)").arg(int(editable)));
        scriptEditable = editable;
    }
    void setScriptLinesEnabled(bool enabled) override
    {
        record(QStringLiteral("setScriptLinesEnabled(%1)").arg(int(enabled)));
        scriptLinesEnabled = enabled;
    }
    void markScriptSaved() override
    {
        record(QStringLiteral("markScriptSaved"));
        scriptSaved = true;
    }
    void setScriptSortEnabled(bool enabled) override
    {
        record(QStringLiteral("setScriptSortEnabled(%1)").arg(int(enabled)));
        scriptSortEnabled = enabled;
    }
    void saveScriptAs(const QString& FileName) override
    {
        record(QStringLiteral("saveScriptAs(%1)").arg(FileName));
        scriptsSavedAs.append(FileName);
    }

    // Script player.
    void rewindScript() override
    {
        record(QStringLiteral("rewindScript"));
        ++scriptRewinds;
    }
    void selectScriptLine(int LineIndex) override
    {
        record(QStringLiteral("selectScriptLine(%1)").arg(LineIndex));
        selectedScriptLine = LineIndex;
    }
    void insertTimeMark(QChar Mode) override
    {
        record(QStringLiteral("insertTimeMark(%1)").arg(Mode));
        timeMarksInserted.append(Mode);
    }
    void rebuildBeatSizeLine(QChar Mode) override
    {
        record(QStringLiteral("rebuildBeatSizeLine(%1)").arg(Mode));
        beatSizeLineModes.append(Mode);
        // The player rebuilds line 0 ("~") and keeps what follows.
        if (table.isEmpty())
            table.append(QStringLiteral("~"));
        else
            table[0] = QStringLiteral("~");
        table.append(beatSizeExtraLines);
    }
    bool applyAutoBeatDisplay() override
    {
        record(QStringLiteral("applyAutoBeatDisplay"));
        ++autoBeatDisplayRuns;
        return autoBeatDisplayWorks;
    }
    void placeBeatDisplay(const QString& XY) override
    {
        record(QStringLiteral("placeBeatDisplay(%1)").arg(XY));
        beatDisplayPlacedAt = XY;
    }
    int beatsPerBar() const override { return beatsInBar; }
    void closeOverlayText() override
    {
        record(QStringLiteral("closeOverlayText"));
        overlayTextOpen = false;
    }
    int currentScriptLine() const override { return currentTableLine; }
    int firstTimeMarkBar() const override { return firstMarkBar; }
    int beatDisplayWidth() const override { return beatWidth; }
    void setBeatDisplayHead(bool on) override
    {
        record(QStringLiteral("setBeatDisplayHead(%1)").arg(int(on)));
        beatDisplayHeadOn = on;
    }
    void requestTimeLineReset(bool on) override
    {
        record(QStringLiteral("requestTimeLineReset(%1)").arg(int(on)));
        timeLineResetRequested = on;
    }
    void setScriptBeatSize(int size) override
    {
        record(QStringLiteral("setScriptBeatSize(%1)").arg(size));
        scriptBeatSize = size;
    }
    void setTargetBeat(int beat) override
    {
        record(QStringLiteral("setTargetBeat(%1)").arg(beat));
        targetBeat = beat;
    }
    void clearBankScriptActive() override { record(QStringLiteral("clearBankScriptActive")); }
    void markScriptRunStarted() override { record(QStringLiteral("markScriptRunStarted")); }
    bool scriptTurningPage() const override { return scriptPageTurn; }

    // Beat display and clock.
    bool beatDisplayOpen() const override { return beatDisplayExists; }
    QPoint beatDisplayPosition() const override { return beatDisplayAt; }
    void moveBeatDisplay(QPoint topLeft) override
    {
        record(QStringLiteral("moveBeatDisplay(%1,%2)").arg(topLeft.x()).arg(topLeft.y()));
        beatDisplayAt = topLeft;
        beatDisplayMoves.append(topLeft);
    }
    void makeBeatDisplaySizeable() override
    {
        record(QStringLiteral("makeBeatDisplaySizeable"));
        beatDisplaySizeable = true;
    }
    void showBeatDisplay(int Left, int Top, int Code, int Width) override
    {
        record(QStringLiteral("showBeatDisplay(%1,%2,%3,%4)").arg(Left).arg(Top).arg(Code).arg(Width));
        beatDisplayShows.append({Left, Top, Code, Width});
        beatDisplayExists = true;
    }
    void closeBeatDisplay() override {
        record(QStringLiteral("closeBeatDisplay"));
        beatDisplayExists = false;
        ++beatDisplayCloses;
    }
    int beatCount() const override { return beatCounter; }
    int beatSignatureCode() const override { return signatureCode; }
    void setBeatSignatureCode(int code) override
    {
        record(QStringLiteral("setBeatSignatureCode(%1)").arg(code));
        signatureCode = code;
    }
    bool midiStartReceived() const override { return midiStarted; }
    void clearMidiStartReceived() override
    {
        record(QStringLiteral("clearMidiStartReceived"));
        midiStarted = false;
    }

    // Main window.
    QRect mainWindowBounds() const override { return mainBounds; }
    int mainTimeSignatureChoice() const override { return mainTimeSignature; }
    bool scriptControl() const override { return scriptControlOn; }
    void setScriptControl(bool checked) override
    {
        record(QStringLiteral("setScriptControl(%1)").arg(int(checked)));
        scriptControlOn = checked;
    }
    void showConnectionStatus(const QString& text) override { connectionStatus = text; }
    void runViewerRequests() override
    {
        ++viewerRequestRuns;
        if (onViewerRequests)
            onViewerRequests();
    }
    void scheduleInputResume(int ms) override { inputResumes.append(ms); }
    void movePointerTo(int X, int Y) override { pointerMoves.append(QPoint(X, Y)); }
    void processPendingEvents() override
    {
        record(QStringLiteral("processPendingEvents"));
        ++pendingEventRuns;
        eventsProcessedWithEditModeOpen = editButtonVisible;
        if (onProcessMessages) {
            // Delivered once, as a message loop would deliver what was queued.
            auto pending = std::move(onProcessMessages);
            onProcessMessages = nullptr;
            pending();
        }
    }
    QString ActiveFunctionName() const override { return activeFunctionName; }
    void showTimedNote(const foundation::UserMessage& message, int ms) override
    {
        record(QStringLiteral("showTimedNote(%1,%2)").arg(message.key).arg(ms));
        notes.append(message.key);
        timedNotes.append({message.key, ms});
    }
    bool callPagesActive() const override { return callPagesOn; }
    bool callPagesWindowOpen() const override { return callPagesWindow; }
    QString currentBankFilePath() const override { return bankFilePath; }
    void showRegistrationSequence(const QString& Path) override
    {
        record(QStringLiteral("showRegistrationSequence(%1)").arg(Path));
        registrationSequencesShown.append(Path);
    }

    // Playlists.
    bool addToPlaylistEmpty() const override { return addToPlaylistListEmpty; }
    void fillPlaylistNames() override
    {
        record(QStringLiteral("fillPlaylistNames"));
        addToPlaylistListEmpty = false;
        ++playlistNameFills;
    }
    QRect addToPlaylistBounds() const override { return addToPlaylistRect; }
    void moveAddToPlaylist(QPoint topLeft) override
    {
        record(QStringLiteral("moveAddToPlaylist(%1,%2)").arg(topLeft.x()).arg(topLeft.y()));
        addToPlaylistRect.moveTopLeft(topLeft);
    }
    void showAddToPlaylist() override
    {
        record(QStringLiteral("showAddToPlaylist"));
        addToPlaylistShown = true;
    }
    void nextPlaylistSong() override { ++playlistNexts; }

    // Number-pad scripts.
    void SendYmsScriptFile(const QString& FileName, const QString& SubFolder) override
    {
        record(QStringLiteral("SendYmsScriptFile(%1,%2)").arg(FileName, SubFolder));
        scriptsSent.append({FileName, SubFolder, barVisible});
    }
    QString numberPadFileName() const override { return numberPadFile; }
    void setNumberPadFileName(const QString& name) override { numberPadFile = name; }

    // Music Finder.
    void HideFormsAndHookInput() override
    {
        record(QStringLiteral("HideFormsAndHookInput"));
        if (onHideFormsAndHookInput)
            onHideFormsAndHookInput();
    }
    bool pointerOutsideMusicFinder() const override { return cursorOutsideMusicFinder; }
    bool musicFinderShown() const override { return musicFinderVisible; }
    QRect musicFinderBounds() const override { return musicFinderRect; }
    void setMusicFinderBounds(const QRect& bounds) override
    {
        record(QStringLiteral("setMusicFinderBounds(%1,%2,%3,%4)")
                   .arg(bounds.left())
                   .arg(bounds.top())
                   .arg(bounds.width())
                   .arg(bounds.height()));
        musicFinderRect = bounds;
    }
    void setMusicFinderFromDisplayMode(bool on) override
    {
        record(QStringLiteral("setMusicFinderFromDisplayMode(%1)").arg(int(on)));
        musicFinderFromDisplayMode = on;
    }
    void setMusicFinderAutoHide(bool on) override
    {
        record(QStringLiteral("setMusicFinderAutoHide(%1)").arg(int(on)));
        musicFinderAutoHide = on;
    }
    void setMusicFinderToolsEnabled(bool enabled) override
    {
        record(QStringLiteral("setMusicFinderToolsEnabled(%1)").arg(int(enabled)));
        musicFinderToolsEnabled = enabled;
    }
    void bringMusicFinderToFront() override
    {
        record(QStringLiteral("bringMusicFinderToFront"));
        ++musicFinderFronts;
        raise(Window::MusicFinder);
    }

    // Forgets what was done so far; the windows keep their state.
    void forget()
    {
        calls.clear();
        pointerMoves.clear();
        viewerRequestRuns = 0;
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
        return calls.isEmpty() && pointerMoves.isEmpty() && viewerRequestRuns == 0 && inputResumes.isEmpty()
               && playlistNexts == 0 && programmeControlReturns == 0;
    }

    // Whether a call was made, and how often.
    bool called(const QString& call) const { return calls.contains(call); }
    int count(const QString& call) const { return static_cast<int>(calls.count(call)); }

    bool barVisible = true;
    QRect barRect{100, 0, 600, 35};
    bool headerEnabled = true;
    QStringList sections;
    bool editButtonVisible = false;

    bool scriptVisible = false;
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
    QList<int> inputResumes; // the pauses scheduled, in ms
    QList<QPoint> beatDisplayMoves;
    bool scriptSortEnabled = false;
    bool timeLineResetRequested = false;
    int scriptBeatSize = 0;
    int targetBeat = 0;
    bool musicFinderFromDisplayMode = false;
    bool musicFinderAutoHide = true;
    bool musicFinderToolsEnabled = true;
    QString connectionStatus;
    int playlistNexts = 0;
    int programmeControlReturns = 0;

    // State the logic leaves behind that the windows do not ask back for.
    int barFronts = 0;
    int scriptWindowShows = 0;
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
    bool overlayTextOpen = true;
    bool beatDisplayHeadOn = false;
    int beatDisplayCloses = 0;
    struct TimedNote {
        QString key;
        int ms = 0;
        bool operator==(const TimedNote&) const = default;
    };
    QList<TimedNote> timedNotes;
    QStringList registrationSequencesShown;
    int playlistNameFills = 0;
    bool addToPlaylistShown = false;
    int musicFinderFronts = 0;
    bool hintTextParked = false;
    int barLayouts = 0;
    bool eventsProcessedWithEditModeOpen = false;
    struct SentScript {
        QString fileName;
        QString subFolder;
        bool barShownMeanwhile = false;
        bool operator==(const SentScript&) const = default;
    };
    QList<SentScript> scriptsSent;
    enum class Window { Bar, ScriptWindow, MusicFinder };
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

    QStringList calls;
    QStringList notes;
    std::function<void()> onViewerRequests;
    std::function<void()> onProcessMessages;
    std::function<void()> onHideFormsAndHookInput;

private:
    void record(const QString& call) { calls << call; }
    void raise(Window window)
    {
        stacking.removeAll(window);
        stacking.append(window);
    }
};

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
        taken << way;
        if (onCall)
            onCall(way);
    }
};

class RecordingShortcutBarTexts final : public perform::ShortcutBarTexts {
public:
    explicit RecordingShortcutBarTexts(QStringList& log) : m_log(log) {}
    void SetMonitorStatus(QChar Code) override
    {
        m_log << QStringLiteral("SetMonitorStatus(%1)").arg(Code);
        monitorStatus = Code;
        statusesShown += Code;
    }
    void ShowMonitorFunctions() override
    {
        m_log << QStringLiteral("ShowMonitorFunctions");
        ++monitorFunctionsShown;
    }
    void LoadShortcutBarCaptions(const QString& BankFile) override
    {
        m_log << QStringLiteral("LoadShortcutBarCaptions(%1)").arg(BankFile);
        captionsBankFile = BankFile;
    }

    // Forgets what the bar was told so far.
    void forget()
    {
        monitorStatus = QChar();
        statusesShown.clear();
        monitorFunctionsShown = 0;
        captionsBankFile.clear();
    }

    QChar monitorStatus;         // the status letter the bar shows last
    QString statusesShown;       // every status letter shown, in order
    int monitorFunctionsShown = 0;
    QString captionsBankFile;

private:
    QStringList& m_log;
};

} // namespace brenkolt::test
