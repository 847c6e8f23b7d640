// The script interpreter: RunScript from the resume line to the next stop
// point, StepScript one line at a time (quietly for the script sort), and the
// pass markers, waits and page turns they share.

#include "script/script_runner.h"

#include "script/parsed_script_table.h"
#include "script/script_editor.h"
#include "script/script_line_parser.h"

#include "platform/clock/clock.h"

#include <QScopedValueRollback>

#include <memory>
#include <optional>
#include <variant>

namespace brenkolt::script {

ScriptBeatDisplay::~ScriptBeatDisplay() = default;
ViewerPages::~ViewerPages() = default;
ScriptBeatCounters::~ScriptBeatCounters() = default;
ScriptRunnerHost::~ScriptRunnerHost() = default;
ScriptRunObserver::~ScriptRunObserver() = default;

namespace {

// Used when the script window is visible: the run sleeps this long before it sends the note-off of
// a pending chord. With the window hidden, the run stops there and waits for input messages
// instead.
constexpr int kNoteOffHoldMs = 50;
constexpr int kBeatMoveSettleMs = 10;
// A rewind is one turn that goes to the first page, then ten pages back.
constexpr int kRewindTurns = 11;
// Page counts come from the script text; no score has more pages than this,
// and a count from a damaged line must not hold the player in one loop.
constexpr int kMaxPageTurns = 999;

// The title up to and including the character after its first "/": the time
// signature of a beat-display title ("4/4 Takt 3,1" gives "4/4").
QString signaturePart(const QString& title)
{
    // Without a "/" indexOf gives -1, so left(1) keeps just the first character.
    return title.left(title.indexOf(QLatin1Char('/')) + 2);
}

} // namespace

// Text is a message in hex digits: digit 0 is the status, digit 1 the channel, digits 4 and 5 the
// velocity. With channel "0", "903C40" is a chord note-on, while "903C00" is not, since velocity
// 00 means note-off in MIDI. An empty channel matches nothing.
bool IsChordNoteOn(const QString& Text, const QString& ChordChannelHex)
{
    return Text.size() > 5 && Text.at(0) == QLatin1Char('9') && !ChordChannelHex.isEmpty()
        && Text.at(1) == ChordChannelHex.at(0) && !(Text.at(4) == QLatin1Char('0') && Text.at(5) == QLatin1Char('0'));
}

// The counterpart of IsChordNoteOn. A status digit 8 on the chord channel is enough whatever
// follows it, so "803C40" and a bare "80" both count; a status digit 9 needs velocity 00, as in
// "903C00".
bool IsChordNoteOff(const QString& Text, const QString& ChordChannelHex)
{
    if (ChordChannelHex.isEmpty() || Text.size() < 2 || Text.at(1) != ChordChannelHex.at(0))
        return false;
    if (Text.at(0) == QLatin1Char('8'))
        return true;
    return Text.size() > 5 && Text.at(0) == QLatin1Char('9') && Text.at(4) == QLatin1Char('0')
        && Text.at(5) == QLatin1Char('0');
}

// Decides whether a waiting script may go on at this beat. It reads nothing but the values in its
// input struct, and the checks are independent of each other, so their order does not change the
// answer.
bool ScriptRunConditionHolds(const ScriptRunConditionInputs& in)
{
    if (in.lineCount <= 0 || !in.rscChecked)
        return false;
    // While recording, the script goes on only if chords are recorded too and the window is
    // visible; either one missing holds it.
    if (in.recordOn && !(in.recordChords && in.windowVisible))
        return false;
    // No resume line means that the last run reached its end. Otherwise the counter must have
    // reached the beat of the last time mark or jump: with ScriptWaitBeat 17, beat 16 is refused
    // and 17 or later is accepted.
    if (in.ScriptResumeLine == kNoLine || in.BeatCounter < in.ScriptWaitBeat)
        return false;
    // A held chord's note-off and a pause go on after their six input
    // messages; a beat on the same message (a Start's first) would cut them.
    if (in.ScriptWaitActive)
        return false;
    if (in.lineCount <= in.CurrentTableLine || !in.BeatDisplayReady)
        return false;
    // The run checkbox counts only while the window is visible; a hidden window lets the script go
    // on without it.
    return !in.windowVisible || in.runScriptChecked;
}

ScriptRunner::ScriptRunner(ScriptEditor& editor)
    : m_editor(editor), m_lines(std::make_unique<ParsedScriptTable>(editor.scriptTable))
{
}

// Defined here, where ParsedScriptTable is a complete type, because the unique_ptr needs that to
// delete it.
ScriptRunner::~ScriptRunner() = default;

void ScriptRunner::setHost(ScriptRunnerHost* host)
{
    m_host = host ? host : &m_nullHost;
}

void ScriptRunner::setBeatDisplay(ScriptBeatDisplay* display)
{
    m_beatDisplay = display ? display : &m_nullDisplay;
}

void ScriptRunner::setViewerPages(ViewerPages* pages)
{
    m_pages = pages ? pages : &m_nullPages;
}

void ScriptRunner::setBeatCounters(ScriptBeatCounters* counters)
{
    m_counters = counters ? counters : &m_ownCounters;
}

void ScriptRunner::setDesktop(platform::Desktop* desktop)
{
    m_desktop = desktop;
}

void ScriptRunner::addObserver(ScriptRunObserver* observer)
{
    // Null and repeated registrations are ignored, so an observer is told once per event and a
    // single removeObserver is enough.
    if (observer && !m_observers.contains(observer))
        m_observers.append(observer);
}

void ScriptRunner::removeObserver(ScriptRunObserver* observer)
{
    m_observers.removeAll(observer);
}

void ScriptRunner::tellLineReached(int line, bool played)
{
    // A copy, so that an observer may leave while it is told.
    const QList<ScriptRunObserver*> observers = m_observers;
    // The loop walks the copy, so an observer removed by another one during this round is still
    // called. It must stay alive until the round is over.
    for (ScriptRunObserver* observer : observers) {
        observer->lineReached(line);
        if (played)
            observer->linePlayed(line);
    }
}

void ScriptRunner::tellRunEnded()
{
    const QList<ScriptRunObserver*> observers = m_observers;
    for (ScriptRunObserver* observer : observers)
        observer->runEnded();
}

void ScriptRunner::changed()
{
    m_editor.changed();
}

void ScriptRunner::WaitMs(int ms)
{
    // Waits handle no events, so no trigger can slip into a half-done run.
    if (m_clock)
        m_clock->sleepMs(ms);
}

void ScriptRunner::showBeatDisplayIfExists()
{
    if (m_beatDisplay->displayExists())
        m_beatDisplay->setShown(true);
}

// Marks 1 and 2 clear and set the value 2, marks 3 and 4 the value 4; other numbers do nothing.
// Both run paths move the display only while the flags are below 2, so either value stops the
// moves. After marks 2 and 4 the flags are 6; mark 1 then shows the display again but leaves 4,
// and moves stay off until mark 3.
void ScriptRunner::applyBeatFlag(int flag)
{
    ScriptState& s = m_editor.state;
    // Bit 1 hides the display (and so also stops its moves), bit 2 only stops moves.
    if (flag == 1) {
        s.BeatDisplayFlags &= ~quint64(2);
        showBeatDisplayIfExists();
    } else if (flag == 2) {
        s.BeatDisplayFlags |= 2;
        if (m_beatDisplay->displayExists())
            m_beatDisplay->setShown(false);
    } else if (flag == 3) {
        s.BeatDisplayFlags &= ~quint64(4);
    } else if (flag == 4) {
        s.BeatDisplayFlags |= 4;
    }
}

void ScriptRunner::handleCommentMarks(const ParsedScriptLine& line)
{
    if (m_editor.settings().setup.beep && line.commentBeep)
        m_host->beep();
    if (!m_beatDisplay->displayExists())
        return;
    // Each mark replaces what follows the signature, so with several marks the last one stays in
    // view. A caption "4/4 Takt 3,1" and a mark " Solo" give "4/4 Solo".
    for (const QString& shown : line.titleMarks)
        m_beatDisplay->setCaption(signaturePart(m_beatDisplay->caption()) + shown);
}

void ScriptRunner::ApplyPassMarker(QString& Line, QChar Mode)
{
    const PassMarker marker = readPassMarker(Line);
    if (!marker.present)
        return;
    // Only mode 'W' drops a line that belongs to another pass. In the other modes the marker is
    // merely taken off and the text is kept.
    if (marker.pass && *marker.pass != m_editor.state.NextJumpNumber && Mode == QLatin1Char('W')) {
        Line.clear();
        return;
    }
    Line = marker.unmarked;
    if (m_editor.settings().setup.beep && m_editor.view().isWindowVisible() && marker.beep)
        m_host->beep();
}

bool ScriptRunner::skipsThisPass(const ParsedScriptLine& line, bool forRun)
{
    // A line carries separate markers for running and for stepping, so the caller has to say which
    // one applies. The beep comes after the skip test, so a line of another pass stays silent.
    const PassMarker& marker = forRun ? line.runPass : line.stepPass;
    if (marker.skips(m_editor.state.NextJumpNumber))
        return true;
    if (marker.present && m_editor.settings().setup.beep && m_editor.view().isWindowVisible() && marker.beep)
        m_host->beep();
    return false;
}

// On entry WaitBarsRemaining holds bars, and the caller must have set it; on return it holds
// beats, if the first script line gives the beats per bar. With 4 beats per bar and a wait of 2
// bars, the beat counter goes back by 8 and WaitBarsRemaining becomes 7. Without that number both
// values stay as they were.
void ScriptRunner::StartScriptWait()
{
    ScriptState& s = m_editor.state;
    const qint32 bars = s.WaitBarsRemaining;
    if (!m_editor.scriptTable.isEmpty()) {
        // The beat counter goes back by the waited bars, so later time marks
        // keep their places.
        if (const std::optional<int> beatsPerBar = m_lines->line(0)->beatsPerBar) {
            m_counters->setBeatCounter(m_counters->BeatCounter() - *beatsPerBar * bars);
            s.WaitBarsRemaining = *beatsPerBar * bars - 1;
        }
    }
    if (!m_beatDisplay->displayExists())
        return;
    if (s.BeatDisplayHead) {
        m_beatDisplay->setBarLabel(s.WaitBarsRemaining != 0 ? QStringLiteral("w")
                                                            : QString::number(m_counters->BarCounter()));
    } else if (s.WaitBarsRemaining != 0) {
        m_beatDisplay->setCaption(signaturePart(m_beatDisplay->caption()) + QStringLiteral("  Waiting"));
    }
}

void ScriptRunner::TurnScriptPage()
{
    if (m_editor.view().isWindowVisible())
        m_editor.view().bringToFront();
    m_pages->TurnViewerPage();
}

void ScriptRunner::pageTurn(bool forward)
{
    ScriptState& s = m_editor.state;
    // TurnViewerPage takes no direction, so the request must be in place before the turn.
    // ScriptPageTurnActive is true only while the turn itself is carried out, which lets other
    // code tell a turn made by the script from the rest.
    m_pages->requestPage(forward);
    s.ScriptPageTurnActive = true;
    TurnScriptPage();
    s.ScriptPageTurnActive = false;
}

void ScriptRunner::turnPages(const PageTurn& turn, bool visible, int line)
{
    // A count of 0 or less still makes one turn. Forward 3 turns three pages, forward 0 turns one,
    // and back 0 makes the single turn prepared below; a count of 1500 is cut to 999.
    int count = qMax(turn.count, 1);
    if (count > kMaxPageTurns) {
        count = kMaxPageTurns;
        if (visible && !m_host->DisplayModeActive())
            m_editor.view().showMessage(foundation::UserMessage::alert(
                QStringLiteral("17291"), QString::number(line), QString::number(kMaxPageTurns)));
    }
    // Back with count 0: the button flags take precedence over the request,
    // so the one turn that follows goes to the first page.
    if (!turn.forward && turn.count == 0) {
        m_pages->setPrevPageButtonDown(true);
        m_pages->setNextPageButtonDown(true);
        m_pages->clearPageRequests();
    }
    for (int n = 0; n < count; ++n)
        pageTurn(turn.forward);
    if (visible)
        m_editor.view().repaint();
}

void ScriptRunner::RewindViewer()
{
    m_pages->setPrevPageButtonDown(true);
    m_pages->setNextPageButtonDown(true);
    m_pages->clearPageRequests();
    for (int turn = 0; turn < kRewindTurns; ++turn)
        pageTurn(false);
}

// Searches strictly after line i and does not wrap round, so the last such line has no follower
// and gives kNoLine.
int ScriptRunner::followingHashLine(int i)
{
    const int count = m_editor.scriptTable.lineCount();
    for (int k = i + 1; k < count; ++k) {
        if (m_lines->line(k)->hasHash)
            return k;
    }
    return kNoLine;
}

void ScriptRunner::moveAndHint(int i, const QString& position)
{
    m_host->MoveBeatDisplay(position);
    const int next = followingHashLine(i);
    if (next == kNoLine)
        return;
    // The hint shown is that of the next hash line, so the player sees it one position ahead. Only
    // that line is asked: if it has no hint, later lines are not searched.
    if (const std::optional<QString> hint = m_lines->line(next)->hint)
        m_host->ShowHintOverlay(*hint);
}

// The common end of a run that is to go on later. ScriptResumeLine is left alone, so the caller
// must have set it before the call; the normal end of RunScript sets it to kNoLine instead.
void ScriptRunner::endAtStop()
{
    setRunTrigger(false);
    if (m_editor.view().isWindowVisible())
        changed();
    tellRunEnded();
}

// Plays lines from the resume line until a stop point, a failed send or the end of the table. Time
// marks, bar waits, pauses, starred malformed marks, a repeated loop jump and, with the window
// hidden, the note-off of a held chord are stop points. Once past the m_running guard, every way
// out clears the run trigger and tells the observers that the run has ended; a new exit must do
// the same.
void ScriptRunner::RunScript()
{
    // A trigger that arrives while a message of this run is open (its event
    // loop runs) is ignored, as the time-mark alert's flag does for its own.
    if (m_running)
        return;
    const QScopedValueRollback<bool> running(m_running, true);

    ScriptEditor& e = m_editor;
    ScriptState& s = e.state;
    ScriptControls& c = e.controls;
    ScriptView& view = e.view();
    const bool visible = view.isWindowVisible();
    const QString& chordChannel = e.settings().ChordChannelHex;

    m_host->CloseOverlayText();
    s.WaitBarsRemaining = 0;
    if (visible)
        view.focusTable();
    s.NoteOnPending = false;
    s.TimeMarkStopLine = kNoLine;
    int i = s.ScriptResumeLine == kNoLine ? 0 : s.ScriptResumeLine;

    if (s.SendTableActive) {
        int bar = c.bar;
        int beat = c.beat;
        e.DecodeTimeMarkNumber(s.ScriptWaitBeat, bar, beat);
        c.bar = bar;
        c.beat = beat;
        // Bars count from 1, so the first bar adds nothing: bar 3, beat 2 with a signature code of
        // 4 gives (3 - 1) * 4 + 2 = 10.
        s.TimeMarkBeat = quint16((bar - 1) * m_beatDisplay->BeatSignatureCode() + beat);
        m_host->ShowTimeMarkPosition();
        changed();
    }

    bool sendFailed = false;
    // Loop jumps (J 0) taken in this run; one met again before any stop
    // point would loop for ever.
    QList<int> loopJumps;
    // The line count is read anew on each turn of the loop, since the table may change while a
    // message is open.
    while (i <= e.scriptTable.lineCount() - 1 && !sendFailed) {
        if (i == 0)
            s.BeatDisplayFlags = 0;
        // Held for the whole line, as an open message may let the table change.
        const std::shared_ptr<const ParsedScriptLine> parsed = m_lines->line(i);
        const ParsedScriptLine& line = *parsed;
        bool skipped = false;
        if (!line.source.isEmpty()) {
            skipped = skipsThisPass(line, true);
            if (visible)
                handleCommentMarks(line);
        }

        if (skipped) {
            // A line of another pass plays as an empty one.
        } else if (const auto* midi = std::get_if<MidiLine>(&line.run)) {
            const QString& text = c.sysExSize.checked ? midi->hexWithSize : midi->hex;
            if (visible) {
                tellLineReached(i);
                s.MarkedLineIndex = i;
                c.commandLine = text;
                changed();
            }
            if (s.NoteOnPending && IsChordNoteOff(text, chordChannel)) {
                if (visible) {
                    WaitMs(kNoteOffHoldMs);
                    s.NoteOnPending = false;
                } else {
                    // Live, the chord is held until six more messages have
                    // come in; this line is sent when the run resumes.
                    s.NoteOnPending = false;
                    // The resume line is i and not i + 1, because the note-off has not been sent
                    // yet. NoteOnPending is cleared, so the next run sends the line rather than
                    // holding it a second time.
                    s.ScriptResumeLine = i;
                    s.ScriptWaitActive = true;
                    m_counters->setClockTickCount(0);
                    endAtStop();
                    return;
                }
            }
            // Tested only while nothing is pending, so that a message between note-on and note-off
            // does not drop the held chord. In a chord of three notes the first note-on sets the
            // flag, the other two leave it, and the first note-off brings the hold.
            if (!s.NoteOnPending)
                s.NoteOnPending = IsChordNoteOn(text, chordChannel);
            // A true result means failure: the second call is then left out and the loop ends
            // after this line. The code after the loop withholds its closing note in that case but
            // still ends the run.
            if (e.SendHexString(text, true))
                sendFailed = true;
            else
                e.SendHexString(text, false);
        } else if (const auto* wait = std::get_if<BarWait>(&line.run)) {
            // The bars must be stored before StartScriptWait, which reads them from the state and
            // turns them into beats.
            s.WaitBarsRemaining = wait->bars;
            s.ScriptWaitActive = false;
            s.NoteOnPending = false;
            StartScriptWait();
            s.ScriptResumeLine = i + 1;
            endAtStop();
            return;
        } else if (std::holds_alternative<BeatDisplayReset>(line.run)) {
            s.BeatDisplayFlags = 0;
            showBeatDisplayIfExists();
        } else if (const auto* mark = std::get_if<MarkLine>(&line.run)) {
            s.NoteOnPending = false;
            // Set for every mark line, before its action is known. Pauses, starred marks and the
            // loop alert rely on it when they return, so the next run starts after the mark.
            s.ScriptResumeLine = i + 1;
            if (visible && !mark->text.isEmpty()) {
                const bool previousIsPosition = i > 0 && m_lines->line(i - 1)->isPosition;
                tellLineReached(previousIsPosition ? i - 1 : i);
                s.MarkedLineIndex = i;
                c.commandLine = QStringLiteral("* ") + mark->text;
                changed();
            }

            // Recording without chords holds back jumps; such a mark then falls through to the
            // action branches below.
            const bool recordAllowsJumps = !c.recordOn.checked || c.recordChords.checked;
            if (mark->jump && recordAllowsJumps) {
                const JumpMark& jump = *mark->jump;
                // Pass 0 matches at any time, any other pass only when it equals NextJumpNumber,
                // and "Set loop" lets only pass 0 through. With NextJumpNumber 2, a jump of pass 1
                // is passed over, one of pass 2 is taken and raises the number to 3, and one of
                // pass 0 is taken and leaves it.
                const bool taken = jump.passRead && (jump.pass == 0 || jump.pass == s.NextJumpNumber)
                    && !(c.setLoop.checked && jump.pass != 0);
                if (taken && jump.pass == 0) {
                    if (loopJumps.contains(i)) {
                        if (visible && !m_host->DisplayModeActive())
                            view.showMessage(foundation::UserMessage::alert(QStringLiteral("17290"), QString::number(i)));
                        endAtStop();
                        return;
                    }
                    // Only pass 0 needs this list. Taking a numbered jump raises NextJumpNumber,
                    // so the same jump no longer matches when it is met again.
                    loopJumps.append(i);
                }
                if (taken) {
                    if (jump.turn)
                        turnPages(*jump.turn, visible, i);
                    s.ScriptWaitActive = false;
                    s.NoteOnPending = false;
                    // The wait beat and the beat counter get the same value, so the beat test in
                    // ScriptRunConditionHolds is met right after the jump.
                    s.ScriptWaitBeat = quint16(jump.beat);
                    m_counters->setBeatCounter(jump.beat);
                    if (jump.line == s.BarResetLine)
                        m_counters->setBarCounter(1);
                    i = jump.line;
                    if (jump.pass != 0)
                        ++s.NextJumpNumber;
                    c.nextJump = s.NextJumpNumber;
                    if (visible)
                        changed();
                }
            } else if (std::holds_alternative<PauseMark>(mark->action)) {
                s.NoteOnPending = false;
                // ScriptWaitActive makes ScriptRunConditionHolds refuse every beat until it is
                // cleared, and the tick count starts from 0 so that the input messages are counted
                // from this pause.
                s.ScriptWaitActive = true;
                m_counters->setClockTickCount(0);
                endAtStop();
                return;
            } else if (const auto* flag = std::get_if<BeatFlagMark>(&mark->action)) {
                applyBeatFlag(flag->flag);
            } else if (const auto* position = std::get_if<BeatPosition>(&mark->action)) {
                // "Set loop" holds the pages, and the marks stay in the position.
                const bool turning = !c.setLoop.checked;
                if (turning) {
                    for (const PageTurn& turn : position->turns)
                        turnPages(turn, visible, i);
                }
                if (position->moves) {
                    if (s.BeatDisplayFlags < 2)
                        moveAndHint(i, turning ? position->position : position->unturnedPosition);
                    if (visible) {
                        WaitMs(kBeatMoveSettleMs);
                        view.repaint();
                        view.focusTable();
                    }
                }
            } else if (const auto* time = std::get_if<TimeMark>(&mark->action)) {
                s.ScriptWaitActive = false;
                s.NoteOnPending = false;
                // The run stops here, and this beat is what ScriptRunConditionHolds compares with
                // the counter before the script may go on.
                s.ScriptWaitBeat = time->beat;
                s.ScriptResumeLine = i + 1;
                s.TimeMarkStopLine = i;
                s.TimeMarkBeat = time->beat;
                endAtStop();
                return;
            } else if (const auto* malformed = std::get_if<MalformedTimeMark>(&mark->action)) {
                s.TimeMarkAlertShowing = true;
                if (visible && !m_host->DisplayModeActive() && !malformed->stars) {
                    view.showMessage(foundation::UserMessage::alert(
                        QStringLiteral("2911"), e.scriptTable.line(i).trimmed()));
                }
                s.TimeMarkAlertShowing = false;
                // Only a mark with stars stops the run. Any other malformed mark gives its alert,
                // if the window allows one, and play goes on with the next line.
                if (malformed->stars) {
                    s.TimeMarkStopLine = i;
                    endAtStop();
                    return;
                }
            }
        }

        if (visible)
            view.scrollTableLineDown();
        s.CurrentTableLine = i;
        ++i;
    }

    // The note is given once per end line: SentNoticeLine remembers where the last one was shown,
    // so another run ending on the same line stays quiet.
    if (!sendFailed && !m_host->DisplayModeActive() && visible && !e.scriptTable.isEmpty()
        && s.CurrentTableLine != s.SentNoticeLine) {
        s.SentNoticeLine = s.CurrentTableLine;
        view.showMessage(foundation::UserMessage::note(QStringLiteral("17300")));
    }
    if (c.exitCaption == QLatin1String("Exit"))
        c.clock.checked = false;
    // The run is over: nothing is pending for the beat tick, or the lines
    // after the last stop would be sent again on every later beat. The
    // keyboard's Start and "First line" begin the next pass.
    s.ScriptResumeLine = kNoLine;
    setRunTrigger(false);
    changed();
    tellRunEnded();
}

// Notes that the mark was met in the current pass. TimeMarkTable holds each mark once, and the row
// of the same index in TimeMarkPassTable lists its passes.
void ScriptRunner::recordTimeMark(const QString& mark)
{
    ScriptEditor& e = m_editor;
    ScriptState& s = e.state;
    qsizetype row = s.TimeMarkTable.indexOf(mark);
    if (row < 0) {
        s.TimeMarkTable.append(mark);
        row = s.TimeMarkTable.size() - 1;
    }
    // The two tables are read by the same index, so the pass table must be at least as long before
    // the row is used below.
    while (s.TimeMarkPassTable.size() < s.TimeMarkTable.size())
        s.TimeMarkPassTable.append(TimeMarkPassRow{});
    s.TimeMarkCount = int(s.TimeMarkTable.size());

    QString jumps;
    // Looks at most 20 lines ahead, and no further than the last line. A starred line ends the
    // search before its own jump is read.
    const int last = qMin(s.CurrentTableLine + 20, e.scriptTable.lineCount() - 1);
    for (int k = s.CurrentTableLine + 1; k <= last; ++k) {
        const std::shared_ptr<const QuietScriptLine> walked = m_lines->quietLine(k);
        if (walked->hasStar)
            break;
        if (walked->jumpPassText)
            jumps += QLatin1Char(',') + *walked->jumpPassText + QLatin1Char(',');
    }
    const int pass = e.controls.nextJump;
    // 128 is added when a jump of this pass follows the mark. In pass 2 the entry is 130 if ",2,"
    // is found and 2 if not; the commas on both sides keep 2 from matching 12. The pass must stay
    // below 128 to be told apart from the flag.
    const int entry = pass + (jumps.contains(QLatin1Char(',') + QString::number(pass) + QLatin1Char(',')) ? 128 : 0);
    // Passes beyond the row's 20 entries are not recorded.
    TimeMarkPassRow& passes = s.TimeMarkPassTable[row];
    for (quint8& slot : passes) {
        // A slot of 0 is free, so passes fill the row from the left in the order in which they are
        // met.
        if (slot == 0) {
            slot = quint8(entry);
            break;
        }
    }
}

// Handles the one line at CurrentTableLine and moves on. A quiet step sends nothing, turns no
// pages, does not move the display and tells no observer, but it still follows jumps, applies beat
// flags and changes the script state; it is also the only one that records time marks.
void ScriptRunner::StepScript(bool Quiet)
{
    ScriptEditor& e = m_editor;
    ScriptState& s = e.state;
    ScriptControls& c = e.controls;
    ScriptView& view = e.view();
    if (s.TimeStepHold)
        return;
    m_host->CloseOverlayText();
    const bool visible = view.isWindowVisible();

    if (s.CurrentTableLine >= e.scriptTable.lineCount()) {
        // A step from beyond the end only goes back to the first line; that line is handled by the
        // next call.
        s.CurrentTableLine = 0;
    } else {
        // The quiet walk reads only its own fields of a line.
        std::shared_ptr<const ParsedScriptLine> parsed;
        std::shared_ptr<const QuietScriptLine> quiet;
        if (Quiet)
            quiet = m_lines->quietLine(s.CurrentTableLine);
        else
            parsed = m_lines->line(s.CurrentTableLine);
        // Just one of the two pointers is set, so each read of them has to ask Quiet first. An
        // empty line changes nothing but the line number.
        if (!(Quiet ? quiet->source : parsed->source).isEmpty()) {
            s.ScriptResumeLine = s.CurrentTableLine;
            bool skipped = false;
            if (!Quiet) {
                skipped = skipsThisPass(*parsed, false);
                if (e.settings().setup.beep && visible)
                    handleCommentMarks(*parsed);
            }
            // A line of another pass reads as an empty one.
            static const StepLine kSkipped;
            const StepLine& line = skipped ? kSkipped : Quiet ? quiet->quietStep : parsed->step;
            s.MarkedLineIndex = s.CurrentTableLine;
            c.commandLine = line.code;

            if (line.timeMark) {
                int bar = c.bar;
                int beat = c.beat;
                // A time mark without a number keeps the bar and beat that the controls show.
                if (line.timeMarkNumber)
                    e.DecodeTimeMarkNumber(*line.timeMarkNumber, bar, beat);
                c.bar = bar;
                c.beat = beat;
                s.TimeMarkBeat = quint16((bar - 1) * m_beatDisplay->BeatSignatureCode() + beat);
                if (!Quiet)
                    m_host->ShowTimeMarkPosition();
            }
            if (line.beatDisplayReset) {
                s.BeatDisplayFlags = 0;
                showBeatDisplayIfExists();
            }
            if (line.beatFlag != 0)
                applyBeatFlag(line.beatFlag);

            if (line.sendable && !Quiet) {
                if (!e.SendHexString(line.code, true))
                    e.SendHexString(line.code, false);
            }

            if (Quiet && line.timeMarkKey)
                recordTimeMark(*line.timeMarkKey);
            if (!Quiet && line.position) {
                for (const PageTurn& turn : line.position->turns)
                    turnPages(turn, visible, s.CurrentTableLine);
                if (line.position->moves && s.BeatDisplayFlags < 2)
                    moveAndHint(s.CurrentTableLine, line.position->position);
            }
            if (line.jump) {
                const JumpMark& jump = *line.jump;
                // Unlike in RunScript, neither "Set loop" nor recording holds back a jump here.
                if (jump.passRead && (jump.pass == 0 || jump.pass == s.NextJumpNumber)) {
                    if (!Quiet && jump.turn)
                        turnPages(*jump.turn, visible, s.CurrentTableLine);
                    s.ScriptWaitActive = false;
                    s.NoteOnPending = false;
                    s.ScriptWaitBeat = quint16(jump.beat);
                    m_counters->setBeatCounter(jump.beat);
                    s.CurrentTableLine = Quiet ? jump.line - 1 : jump.line;
                    ++s.NextJumpNumber;
                    c.nextJump = s.NextJumpNumber;
                }
            }
        }
        ++s.CurrentTableLine;
        if (!Quiet) {
            // Sent after the increment, so observers get the line that the next step will handle,
            // not the one just done.
            tellLineReached(s.CurrentTableLine);
            if (s.CurrentTableLine > 10)
                view.scrollTableLineDown();
        }
    }
    // Also true right after the last line was stepped, and for an empty table, so a caller can end
    // its walk without one more step.
    if (e.scriptTable.lineCount() <= s.CurrentTableLine)
        s.ScriptEndReached = true;
    if (!Quiet)
        changed();
}

// The script editor's routines of the player and its run modes.

ScriptEditor::~ScriptEditor() = default;

void ScriptEditor::changed()
{
    // The timers are brought up to date before the view hears of the change. The runner's own
    // changed() comes through here too, so both kinds of caller get the same order.
    m_runner->syncTimers();
    m_view->controlsChanged();
}

void ScriptEditor::ClearScriptState()
{
    m_runner->ClearScriptState();
}

void ScriptEditor::clearScript()
{
    m_runner->clearTable();
}

void ScriptEditor::SetRunMode(bool Enable)
{
    m_runner->SetRunMode(Enable);
}

void ScriptEditor::SetEditorHints(bool Show)
{
    m_runner->SetEditorHints(Show);
}

void ScriptEditor::SetRscEnabled(bool Enable)
{
    m_runner->SetRscEnabled(Enable);
}

void ScriptEditor::SplitScriptLine(int Index, QString& Number, QString& Body, QString& Comment, QChar Kind)
{
    // The results are emptied first, so an index outside the table gives three empty strings and
    // never leaves old text in them.
    Number.clear();
    Body.clear();
    Comment.clear();
    if (Index < 0 || Index >= scriptTable.lineCount())
        return;
    SplitScriptLineText(scriptTable.line(Index), Number, Body, Comment, Kind);
}

} // namespace brenkolt::script
