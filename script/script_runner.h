#pragma once
// The script player: runs the table against the keyboard's clock, steps it
// line by line, and holds the run modes, triggers and timers of the script
// window. Everything it needs outside the editor comes through the small
// interfaces below, so that it runs on the loopback with recording fakes.

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

namespace brenkolt::platform {
class Clock;
class Desktop;
class Timer;
} // namespace brenkolt::platform

namespace brenkolt::script {

class ParsedScriptTable;
class ScriptEditor;
struct PageTurn;
struct ParsedScriptLine;

// The beat display of the live performance as the player moves and labels it
// (BeatDisplayForm with its marks BeatMarks and its bar label). The defaults
// stand for a program without a beat display.
class ScriptBeatDisplay {
public:
    virtual ~ScriptBeatDisplay();
    // A beat display window exists.
    virtual bool displayExists() const { return false; }
    virtual QString caption() const { return {}; }
    virtual void setCaption(const QString& /*caption*/) {}
    virtual void setShown(bool /*shown*/) {}
    virtual void setBarLabel(const QString& /*text*/) {}
    // Checks mark Index (0 to 11) of BeatMarks.
    virtual void checkBeatMark(int /*Index*/) {}
    virtual void moveTo(int /*Left*/, int /*Top*/) {}
    // The time-signature code: the beats per bar of the display.
    virtual int BeatSignatureCode() const { return 0; }
    virtual void ShowBeatDisplay(int /*Left*/, int /*Top*/, int /*Code*/, int /*Width*/) {}
    virtual void CloseBeatDisplay() {}
    virtual int TimeSignatureIndex() const { return 0; }
};

// Keeps what the player did to the display: the titles and bar labels it
// gave, each change of shown, the marks, moves, shows and closes; it exists
// until closed.
class RecordingScriptBeatDisplay final : public ScriptBeatDisplay {
public:
    // The place, code and width of one ShowBeatDisplay.
    struct Show {
        int left = 0;
        int top = 0;
        int code = 0;
        int width = 0;
        friend bool operator==(const Show&, const Show&) = default;
    };

    bool displayExists() const override { return exists; }
    QString caption() const override { return title; }
    void setCaption(const QString& text) override
    {
        title = text;
        captions << text;
    }
    void setShown(bool on) override
    {
        shown = on;
        shownChanges << on;
    }
    void setBarLabel(const QString& text) override { barLabels << text; }
    void checkBeatMark(int index) override { marks << index; }
    void moveTo(int left, int top) override { moves << QPoint(left, top); }
    int BeatSignatureCode() const override { return code; }
    void ShowBeatDisplay(int left, int top, int showCode, int width) override
    {
        exists = true;
        shows << Show{left, top, showCode, width};
    }
    void CloseBeatDisplay() override
    {
        exists = false;
        ++closes;
    }
    int TimeSignatureIndex() const override { return timeSignatureIndex; }

    // Nothing was done to the display since the record was last cleared.
    bool untouched() const
    {
        return captions.isEmpty() && barLabels.isEmpty() && shownChanges.isEmpty() && marks.isEmpty()
            && moves.isEmpty() && shows.isEmpty() && closes == 0;
    }
    void clearRecord()
    {
        captions.clear();
        barLabels.clear();
        shownChanges.clear();
        marks.clear();
        moves.clear();
        shows.clear();
        closes = 0;
    }

    bool exists = true;
    bool shown = true;
    QString title;
    int code = 4;
    int timeSignatureIndex = 4;
    QStringList captions;
    QStringList barLabels;
    QList<bool> shownChanges;
    QList<int> marks;
    QList<QPoint> moves;
    QList<Show> shows;
    int closes = 0;
};

// The viewer's page turning of the live performance: the page requests that
// TurnViewerPage carries out, and the turn itself. The defaults turn nothing.
class ViewerPages {
public:
    virtual ~ViewerPages();
    // One page on or back, behind the requests that wait.
    virtual void requestPage(bool /*forward*/) {}
    virtual void clearPageRequests() {}
    virtual void setPrevPageButtonDown(bool /*on*/) {}
    virtual void setNextPageButtonDown(bool /*on*/) {}
    virtual void TurnViewerPage() {}
};

// Turns as TurnViewerPage does, recording one word per turn: "rewind" while
// both button flags are set (which it clears with the requests), else "back"
// and "next" for the requests, "none" without one.
class RecordingViewerPages final : public ViewerPages {
public:
    void requestPage(bool forward) override
    {
        prev = !forward;
        next = forward;
    }
    void clearPageRequests() override { prev = next = false; }
    void setPrevPageButtonDown(bool on) override { prevDown = on; }
    void setNextPageButtonDown(bool on) override { nextDown = on; }
    void TurnViewerPage() override
    {
        if (prevDown && nextDown) {
            turns << QStringLiteral("rewind");
            prevDown = nextDown = prev = next = false;
            return;
        }
        if (!prev && !next)
            turns << QStringLiteral("none");
        if (prev)
            turns << QStringLiteral("back");
        if (next)
            turns << QStringLiteral("next");
        prev = next = false;
    }

    bool prev = false;
    bool next = false;
    bool prevDown = false;
    bool nextDown = false;
    QStringList turns;
};

// The MIDI clock's counters that the player sets: jumps set the beat, waits
// roll it back, holds restart the message count, "Clock" restarts it all.
class ScriptBeatCounters {
public:
    virtual ~ScriptBeatCounters();
    virtual qint32 BeatCounter() const = 0;
    virtual void setBeatCounter(qint32 beat) = 0;
    virtual quint16 BarCounter() const = 0;
    virtual void setBarCounter(quint16 bar) = 0;
    virtual void setClockTickCount(quint8 count) = 0;
    virtual void setClockTickInBeat(qint32 tick) = 0;
    virtual void ResetBeatCounter() = 0;
};

// Plain counters, for a player without a clock and for tests.
class PlainBeatCounters final : public ScriptBeatCounters {
public:
    qint32 BeatCounter() const override { return beat; }
    void setBeatCounter(qint32 value) override { beat = value; }
    quint16 BarCounter() const override { return bar; }
    void setBarCounter(quint16 value) override { bar = value; }
    void setClockTickCount(quint8 value) override { tickCount = value; }
    void setClockTickInBeat(qint32 value) override { tickInBeat = value; }
    void ResetBeatCounter() override
    {
        ++resets;
        bar = 1;
        beat = 0;
    }

    qint32 beat = 0;
    quint16 bar = 1;
    quint8 tickCount = 0;
    qint32 tickInBeat = -1;
    int resets = 0;
};

// The rest of the program as the player needs it: the beat display control
// and overlay text of the script window, the main window's "RSC" box, display
// mode and the system beep. The defaults do nothing and keep "RSC" on.
class ScriptRunnerHost {
public:
    virtual ~ScriptRunnerHost();

    virtual void CloseOverlayText() {}
    virtual void MoveBeatDisplay(const QString& /*Text*/) {}
    virtual void ShowHintOverlay(const QString& /*Text*/) {}
    virtual void ShowTimeMarkPosition() {}
    virtual void CaptureBeatPosition(int /*X*/, int /*Y*/) {}
    // Closes the note-key tab row when it is shown.
    virtual void closeNoteKeyTabs() {}

    // The run script control (the main window's "RSC"): whether the player
    // may go on, whether the user can switch it, and the user's own choice.
    virtual bool scriptControlOn() const { return true; }
    virtual void setScriptControlOn(bool /*checked*/) {}
    virtual void setScriptControlSwitchable(bool /*enabled*/) {}
    virtual bool ScriptControlEnabled() const { return true; }
    virtual bool DisplayModeActive() const { return false; }
    virtual void beep() {}
};

// Keeps what the player asked of its neighbours: the beat display's moves
// and the hints as the texts they were given, the captured positions, and
// how often the overlay, the time mark and the note-key tabs were touched.
class RecordingScriptRunnerHost : public ScriptRunnerHost {
public:
    void CloseOverlayText() override
    {
        overlayShown = false;
        ++overlayCloses;
    }
    void MoveBeatDisplay(const QString& Text) override { beatDisplayMoves << Text; }
    void ShowHintOverlay(const QString& Text) override
    {
        overlayShown = true;
        hints << Text;
    }
    void ShowTimeMarkPosition() override { ++timeMarkShows; }
    void CaptureBeatPosition(int X, int Y) override { capturedPositions << QPoint(X, Y); }
    void closeNoteKeyTabs() override { ++noteKeyTabCloses; }
    bool scriptControlOn() const override { return rsc; }
    void setScriptControlOn(bool checked) override { rsc = checked; }
    void setScriptControlSwitchable(bool enabled) override { rscEnabled = enabled; }
    bool ScriptControlEnabled() const override { return scriptControl; }
    bool DisplayModeActive() const override { return displayMode; }
    void beep() override { ++beeps; }

    // Forgets what the player asked so far; the switches stay.
    void clearRecord()
    {
        beatDisplayMoves.clear();
        hints.clear();
        capturedPositions.clear();
        overlayCloses = timeMarkShows = noteKeyTabCloses = 0;
    }

    bool rsc = true;
    bool rscEnabled = true;
    bool scriptControl = true;
    bool displayMode = false;
    int beeps = 0;
    bool overlayShown = false;
    int overlayCloses = 0;
    int timeMarkShows = 0;
    int noteKeyTabCloses = 0;
    QStringList beatDisplayMoves;
    QStringList hints;
    QList<QPoint> capturedPositions;
};

// Follows the player through the table; the script window marks the line
// being played. The defaults ignore everything.
class ScriptRunObserver {
public:
    virtual ~ScriptRunObserver();
    // The player reached a table line and shows it as the current one; a
    // time mark right after its beat position is shown on the position. A
    // run shows its lines only while the script window is shown.
    virtual void lineReached(int /*line*/) {}
    // The line reached is being played by a run or a step, not only shown
    // (a reset to the first line shows it without playing it); told after
    // lineReached.
    virtual void linePlayed(int /*line*/) {}
    // A run stopped: at a stop point, at the end of the table, or on a line
    // the sender refused.
    virtual void runEnded() {}
};

// What the beat tick's run condition reads, gathered in one place.
struct ScriptRunConditionInputs {
    int lineCount = 0;
    bool rscChecked = false;      // the main window's "RSC"
    bool recordOn = false;        // "Record On"
    bool recordChords = false;    // "Record chords"
    bool windowVisible = false;   // the script window is shown
    bool runScriptChecked = false; // "Run script"
    int ScriptResumeLine = -1;
    qint32 BeatCounter = 0;
    quint16 ScriptWaitBeat = 0;
    int CurrentTableLine = -1;
    bool BeatDisplayReady = false;
    bool ScriptWaitActive = false; // held for six input messages
};

// The beat tick's condition for going on with a stopped script: the hidden
// trigger is ticked only when this holds.
bool ScriptRunConditionHolds(const ScriptRunConditionInputs& in);

// Chord-channel note tests on a blank-free hex text; ChordChannelHex is the
// hex digit of Setup's "Chord" channel minus 1.
bool IsChordNoteOn(const QString& Text, const QString& ChordChannelHex);
bool IsChordNoteOff(const QString& Text, const QString& ChordChannelHex);

// The interpreter and the run modes of one script editor.
class ScriptRunner {
public:
    explicit ScriptRunner(ScriptEditor& editor);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Null arguments fall back on do-nothing services of the runner's own.
    void setHost(ScriptRunnerHost* host);
    void setBeatDisplay(ScriptBeatDisplay* display);
    void setViewerPages(ViewerPages* pages);
    void setBeatCounters(ScriptBeatCounters* counters);
    // The timers and the waits; without a clock there are no timers and the
    // waits return at once.
    void setClock(platform::Clock* clock);
    // The pointer and its side button, which the beat capture polls.
    void setDesktop(platform::Desktop* desktop);

    // Observers are told in the order they were added; each stays until removed.
    void addObserver(ScriptRunObserver* observer);
    void removeObserver(ScriptRunObserver* observer);

    // The table's lines as the player reads them, parsed once per text.
    ParsedScriptTable& parsedLines() { return *m_lines; }

    ScriptRunnerHost& host() { return *m_host; }
    // The viewer's page requests and turns.
    ViewerPages& pages() { return *m_pages; }
    ScriptBeatDisplay& beatDisplay() { return *m_beatDisplay; }
    ScriptBeatCounters& beatCounters() { return *m_counters; }

    // The interpreter.
    void RunScript();
    void StepScript(bool Quiet);
    void ApplyPassMarker(QString& Line, QChar Mode);
    void StartScriptWait();
    void TurnScriptPage();
    void RewindViewer();

    // The run condition, read from the live state.
    bool runConditionHolds();
    // The beat tick's part of the player: the run trigger is unticked and ticked
    // again when the run condition holds.
    void ScriptBeatTick();
    // The hidden trigger box; ticking it runs runTriggerTicked.
    void setRunTrigger(bool checked);

    // Run modes and triggers.
    void runTriggerTicked();
    void clockToggled(); // "Clock"
    void runScriptToggled(); // "Run script"
    void sendTable();     // " Send the table"
    void goToFirstLine();     // "First line"
    void sendCommand();     // "Send command"
    void clearTable();     // "Clear"
    void stepOnce();    // "Step"
    void ResetScriptToStart();
    void ClearScriptState();
    void SetRunMode(bool Enable);
    void SetEditorHints(bool Show);
    void SetRscEnabled(bool Enable);

    // The time step, which steps the table on its own timer, and the polls
    // of the beat capture and the beat list.
    void toggleTimeStep();
    void timeStepHovered();
    void timeStepLeft();
    void timeStepReleased();
    void timeStepSecondsChanged();
    void stopTimeStep();
    void timeStepTick();
    void pollBeatCapture();
    void repaintBeatList();

    // Brings the timers in line with the flags in ScriptControls: the time
    // step with its interval, the beat capture and the beat list repaint.
    void syncTimers();
    bool timeStepActive() const;
    int timeStepInterval() const;

private:
    void turnPages(const PageTurn& turn, bool visible, int line);
    void pageTurn(bool forward);
    void handleCommentMarks(const ParsedScriptLine& line);
    void applyBeatFlag(int flag);
    void showBeatDisplayIfExists();
    void moveAndHint(int i, const QString& position);
    int followingHashLine(int i);
    void recordTimeMark(const QString& mark);
    // Whether the line's pass marker keeps it from playing in this pass; a
    // marker that lets it play beeps for the "BEEP" of its comment.
    bool skipsThisPass(const ParsedScriptLine& line, bool forRun);
    // played: a run or a step reached the line (see linePlayed).
    void tellLineReached(int line, bool played = true);
    void tellRunEnded();
    void endAtStop();
    void WaitMs(int ms);
    void setTimeStepInterval(int ms);
    void stopTimeStepTimer();
    void startTimeStepTimer();
    int spinIntervalMs() const;
    void changed();

    ScriptEditor& m_editor;
    ScriptRunnerHost m_nullHost;
    ScriptBeatDisplay m_nullDisplay;
    ViewerPages m_nullPages;
    PlainBeatCounters m_ownCounters;
    ScriptRunnerHost* m_host = &m_nullHost;
    ScriptBeatDisplay* m_beatDisplay = &m_nullDisplay;
    ViewerPages* m_pages = &m_nullPages;
    ScriptBeatCounters* m_counters = &m_ownCounters;
    platform::Clock* m_clock = nullptr;
    platform::Desktop* m_desktop = nullptr;
    std::unique_ptr<platform::Timer> m_timeStepTimer;
    std::unique_ptr<platform::Timer> m_beatCaptureTimer;
    std::unique_ptr<platform::Timer> m_beatListTimer;
    bool m_running = false;
    std::unique_ptr<ParsedScriptTable> m_lines;
    QList<ScriptRunObserver*> m_observers;
};

} // namespace brenkolt::script
