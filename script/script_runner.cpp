// The script interpreter: RunScript from the resume line to the next stop
// point, StepScript one line at a time (quietly for the script sort), and the
// pass markers, waits and page turns they share.

#include "script/script_runner.h"

#include "script/script_editor.h"
#include "script/script_lines.h"

#include "platform/clock/clock.h"

#include <QScopedValueRollback>

#include <utility>

namespace brenkolt::script {

ScriptBeatDisplay::~ScriptBeatDisplay() = default;
ViewerPages::~ViewerPages() = default;
ScriptBeatCounters::~ScriptBeatCounters() = default;
ScriptRunnerHost::~ScriptRunnerHost() = default;

namespace {

constexpr int kNoteOffHoldMs = 50;
constexpr int kBeatMoveSettleMs = 10;
// A rewind is one turn that goes to the first page, then ten pages back.
constexpr int kRewindTurns = 11;

QString cutAt(const QString& text, QChar mark)
{
    const qsizetype at = text.indexOf(mark);
    return at < 0 ? text : text.left(at);
}

// The text after the first mark; the whole text without one.
QString afterFirst(const QString& text, QChar mark)
{
    const qsizetype at = text.indexOf(mark);
    return at < 0 ? text : text.mid(at + 1);
}

bool containsAnyOf(const QString& text, QLatin1String chars)
{
    for (QChar c : chars) {
        if (text.contains(c))
            return true;
    }
    return false;
}

// The code of a line as the player reads it: cut before the first ";", with
// every blank removed (tabs stay).
QString codeWithoutBlanks(const QString& line)
{
    QString code;
    code.reserve(line.size());
    for (QChar c : line) {
        if (c == QLatin1Char(';'))
            break;
        if (c != QLatin1Char(' '))
            code.append(c);
    }
    return code;
}

// The comment of a line from its first ";" on; the whole line without one.
QString commentFrom(const QString& line)
{
    const qsizetype at = line.indexOf(QLatin1Char(';'));
    return at < 0 ? line : line.mid(at);
}

// The title up to and including the character after its first "/": the time
// signature of a beat-display title ("4/4 Takt 3,1" gives "4/4").
QString signaturePart(const QString& title)
{
    return title.left(title.indexOf(QLatin1Char('/')) + 2);
}

bool isBeatFlag(const QString& text)
{
    return text == QLatin1String("&1") || text == QLatin1String("&2") || text == QLatin1String("&3")
        || text == QLatin1String("&4");
}

// The parts of a jump line's text after the "$": J, T, L and the page part.
struct JumpFields {
    bool jParsed = false;
    int J = 0;
    int T = 0;
    int L = 0;
    QString pagePart;
};

JumpFields readJump(QString text)
{
    JumpFields f;
    const qsizetype dollar = text.indexOf(QLatin1Char('$'));
    if (dollar >= 0)
        text.remove(dollar, 1);
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma < 0)
        return f;
    f.J = text.left(comma).trimmed().toInt(&f.jParsed);
    QString rest = text.mid(comma + 1);
    const qsizetype second = rest.indexOf(QLatin1Char(','));
    f.T = (second < 0 ? rest : rest.left(second)).trimmed().toInt();
    rest = second < 0 ? QString() : rest.mid(second + 1);
    qsizetype mark = rest.indexOf(QLatin1Char('>'));
    const qsizetype back = rest.indexOf(QLatin1Char('<'));
    if (mark < 0 || (back >= 0 && back < mark))
        mark = back;
    if (mark >= 0) {
        f.pagePart = rest.mid(mark);
        rest = rest.left(mark);
    }
    if (rest.contains(QLatin1Char(',')))
        rest = afterFirst(rest, QLatin1Char(','));
    f.L = rest.trimmed().toInt();
    return f;
}

} // namespace

bool IsChordNoteOn(const QString& Text, const QString& ChordChannelHex)
{
    return Text.size() > 5 && Text.at(0) == QLatin1Char('9') && !ChordChannelHex.isEmpty()
        && Text.at(1) == ChordChannelHex.at(0) && !(Text.at(4) == QLatin1Char('0') && Text.at(5) == QLatin1Char('0'));
}

bool IsChordNoteOff(const QString& Text, const QString& ChordChannelHex)
{
    if (ChordChannelHex.isEmpty() || Text.size() < 2 || Text.at(1) != ChordChannelHex.at(0))
        return false;
    if (Text.at(0) == QLatin1Char('8'))
        return true;
    return Text.size() > 5 && Text.at(0) == QLatin1Char('9') && Text.at(4) == QLatin1Char('0')
        && Text.at(5) == QLatin1Char('0');
}

bool ScriptRunConditionHolds(const ScriptRunConditionInputs& in)
{
    if (in.lineCount <= 0 || !in.rscChecked)
        return false;
    if (in.recordOn && !(in.recordChords && in.windowVisible))
        return false;
    if (in.ScriptResumeLine == kNoLine || in.BeatCounter < in.ScriptWaitBeat)
        return false;
    if (in.lineCount <= in.CurrentTableLine || !in.BeatDisplayReady)
        return false;
    return !in.windowVisible || in.runScriptChecked;
}

ScriptRunner::ScriptRunner(ScriptEditor& editor) : m_editor(editor) {}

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
    if (m_beatDisplay->BeatDisplayForm())
        m_beatDisplay->setShown(true);
}

void ScriptRunner::applyBeatFlag(const QString& text)
{
    ScriptState& s = m_editor.state;
    // Bit 1 hides the display (and so also stops its moves), bit 2 only stops moves.
    if (text == QLatin1String("&1")) {
        s.BeatDisplayFlags &= ~quint64(2);
        showBeatDisplayIfExists();
    } else if (text == QLatin1String("&2")) {
        s.BeatDisplayFlags |= 2;
        if (m_beatDisplay->BeatDisplayForm())
            m_beatDisplay->setShown(false);
    } else if (text == QLatin1String("&3")) {
        s.BeatDisplayFlags &= ~quint64(4);
    } else if (text == QLatin1String("&4")) {
        s.BeatDisplayFlags |= 4;
    }
}

void ScriptRunner::handleCommentMarks(const QString& comment)
{
    if (m_editor.settings().setup.CheckBox13 && comment.contains(QLatin1String("BEEP"), Qt::CaseInsensitive))
        m_host->beep();
    if (!m_beatDisplay->BeatDisplayForm())
        return;
    static const std::pair<QLatin1String, QLatin1String> kMarks[] = {
        {QLatin1String(";(+)"), QLatin1String("  ( + )")},
        {QLatin1String(";(-)"), QLatin1String("  ( - )")},
        {QLatin1String(";(*)"), QLatin1String("  ( * )")}};
    for (const auto& [mark, shown] : kMarks) {
        if (comment.contains(mark, Qt::CaseInsensitive))
            m_beatDisplay->setCaption(signaturePart(m_beatDisplay->caption()) + shown);
    }
}

void ScriptRunner::ApplyPassMarker(QString& Line, QChar Mode)
{
    if (!Line.contains(QLatin1Char('-')) || !Line.contains(QLatin1Char(':')) || !Line.contains(QLatin1Char(';')))
        return;
    const qsizetype dash = Line.indexOf(QLatin1Char('-'));
    const QString pass = cutAt(Line.mid(dash + 1, 6).trimmed(), QLatin1Char(' '));
    bool parsed = false;
    const uint n = pass.toUInt(&parsed);
    parsed = parsed && n <= 255;
    if (parsed && int(n) != m_editor.state.NextJumpNumber && Mode == QLatin1Char('W')) {
        Line.clear();
        return;
    }
    const qsizetype semicolon = Line.indexOf(QLatin1Char(';'));
    QString code = Line.left(semicolon);
    const QString comment = Line.mid(semicolon + 1);
    code.remove(QLatin1Char('-') + pass);
    code.replace(QStringLiteral("  ") + pass, QStringLiteral(" "));
    Line = code.trimmed() + QLatin1Char(';') + comment;
    if (m_editor.settings().setup.CheckBox13 && m_editor.view().isWindowVisible()
        && comment.contains(QLatin1String("BEEP"), Qt::CaseInsensitive))
        m_host->beep();
}

void ScriptRunner::StartScriptWait()
{
    ScriptState& s = m_editor.state;
    const qint32 bars = s.WaitBarsRemaining;
    if (!m_editor.Memo1.isEmpty()) {
        QString first = m_editor.Memo1.line(0);
        first.remove(QLatin1Char('\t'));
        const qsizetype slash = first.indexOf(QLatin1Char('/'));
        if (slash >= 0) {
            const QString head = first.left(slash);
            const qsizetype blank = head.lastIndexOf(QLatin1Char(' '));
            bool parsed = false;
            const int beatsPerBar = blank < 0 ? 0 : head.mid(blank + 1).toInt(&parsed);
            // The beat counter goes back by the waited bars, so later time
            // marks keep their places.
            if (parsed) {
                m_counters->setBeatCounter(m_counters->BeatCounter() - beatsPerBar * bars);
                s.WaitBarsRemaining = beatsPerBar * bars - 1;
            }
        }
    }
    if (!m_beatDisplay->BeatDisplayForm())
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
    m_pages->setPageNextRequest(forward);
    m_pages->setPagePrevRequest(!forward);
    s.ScriptPageTurnActive = true;
    TurnScriptPage();
    s.ScriptPageTurnActive = false;
}

// A jump's own page marks turn the viewer forward or back; the line itself
// stays as it is.
void ScriptRunner::turnJumpPages(const QString& jumpPagePart, const QString& line, bool visible)
{
    QString pagePart = jumpPagePart;
    QString unused = line;
    if (pagePart.contains(QLatin1Char('>')))
        turnPages(pagePart, unused, QLatin1Char('>'), visible);
    else if (pagePart.contains(QLatin1Char('<')))
        turnPages(pagePart, unused, QLatin1Char('<'), visible);
}

void ScriptRunner::turnPages(QString& pagePart, QString& lineText, QChar mark, bool visible)
{
    const bool forward = mark == QLatin1Char('>');
    const qsizetype at = pagePart.indexOf(mark);
    bool parsed = false;
    int count = pagePart.mid(at + 1).trimmed().toInt(&parsed);
    if (!parsed)
        count = 1;
    // Back with count 0: the button flags take precedence over the request,
    // so the one turn that follows goes to the first page.
    if (!forward && count == 0) {
        m_pages->setPrevPageButtonDown(true);
        m_pages->setNextPageButtonDown(true);
        m_pages->setPagePrevRequest(false);
        m_pages->setPageNextRequest(false);
    }
    for (int turn = 0; turn < qMax(count, 1); ++turn)
        pageTurn(forward);
    pagePart = pagePart.left(at).trimmed();
    if (lineText.contains(QLatin1Char(','))) {
        const qsizetype inText = lineText.indexOf(mark);
        if (inText >= 0)
            lineText.remove(inText, 1);
    } else {
        lineText.clear();
    }
    if (visible)
        m_editor.view().repaint();
}

void ScriptRunner::RewindViewer()
{
    m_pages->setPrevPageButtonDown(true);
    m_pages->setNextPageButtonDown(true);
    m_pages->setPagePrevRequest(false);
    m_pages->setPageNextRequest(false);
    for (int turn = 0; turn < kRewindTurns; ++turn)
        pageTurn(false);
}

int ScriptRunner::followingHashLine(int i) const
{
    const ScriptTable& table = m_editor.Memo1;
    for (int k = i + 1; k < table.lineCount(); ++k) {
        if (table.line(k).contains(QLatin1Char('#')))
            return k;
    }
    return kNoLine;
}

void ScriptRunner::moveAndHint(int i, const QString& body)
{
    m_host->MoveBeatDisplay(body);
    const int next = followingHashLine(i);
    if (next == kNoLine)
        return;
    QString rest = cutAt(QString(m_editor.Memo1.line(next)).remove(QLatin1Char('\t')), QLatin1Char(';'));
    rest = afterFirst(rest, QLatin1Char('#'));
    if (rest.contains(QLatin1String("!!")))
        m_host->ShowHintOverlay(rest);
}

void ScriptRunner::endAtStop()
{
    setCheckBox11(false);
    if (m_editor.view().isWindowVisible())
        changed();
}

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
    int i = s.ScriptResumeLine == kNoLine ? 0 : s.ScriptResumeLine;

    if (s.SendTableActive) {
        int bar = c.SpinEdit14;
        int beat = c.SpinEdit15;
        e.DecodeTimeMark(QStringLiteral("* ") + QString::number(s.ScriptWaitBeat), bar, beat);
        c.SpinEdit14 = bar;
        c.SpinEdit15 = beat;
        s.TimeMarkBeat = quint16((bar - 1) * m_beatDisplay->BeatSignatureCode() + beat);
        m_host->ShowTimeMarkPosition();
        changed();
    }

    bool sendFailed = false;
    // Loop jumps (J 0) taken in this run; one met again before any stop
    // point would loop for ever.
    QList<int> loopJumps;
    while (i <= e.Memo1.lineCount() - 1 && !sendFailed) {
        if (i == 0)
            s.BeatDisplayFlags = 0;
        QString raw = e.Memo1.line(i);
        if (!raw.isEmpty()) {
            // The comment marks read the line as it stands in the table.
            const QString asRead = raw;
            if (raw.contains(QLatin1Char('-')))
                ApplyPassMarker(raw, QLatin1Char('W'));
            if (visible)
                handleCommentMarks(commentFrom(asRead.trimmed()));
        }
        raw = codeWithoutBlanks(raw);

        if (!containsAnyOf(raw, QLatin1String("*#&$~"))) {
            QStringView code(raw);
            const qsizetype colon = code.indexOf(QLatin1Char(':'));
            if (colon >= 0)
                code = code.mid(colon + 1);
            const qsizetype tab = code.indexOf(QLatin1Char('\t'));
            if (tab >= 0)
                code = code.left(tab);
            QString text = code.trimmed().toString();

            if (text.contains(QLatin1Char('%')) && text.size() < 4) {
                const qsizetype percent = text.indexOf(QLatin1Char('%'));
                bool parsed = false;
                const int bars = QString(text.mid(percent + 1)).remove(QLatin1Char('\t')).trimmed().toInt(&parsed);
                text = text.left(percent);
                if (parsed && bars != 0) {
                    s.WaitBarsRemaining = bars;
                    s.ScriptWaitActive = false;
                    s.NoteOnPending = false;
                    StartScriptWait();
                    s.ScriptResumeLine = i + 1;
                    endAtStop();
                    return;
                }
            }

            if (c.CheckBox6.checked && text.startsWith(QLatin1String("F0"))) {
                const qsizetype count = (text.size() - 2) / 2;
                text.insert(2, QStringLiteral("%1").arg(count, 2, 16, QLatin1Char('0')).toUpper());
            }
            if (visible && !text.isEmpty()) {
                e.SelectScriptLine(i);
                s.MarkedLineIndex = i;
                c.Edit1 = text;
                changed();
            }
            if (!text.isEmpty()) {
                if (s.NoteOnPending && IsChordNoteOff(text, chordChannel)) {
                    if (visible) {
                        WaitMs(kNoteOffHoldMs);
                        s.NoteOnPending = false;
                    } else {
                        // Live, the chord is held until six more messages
                        // have come in; this line is sent when the run resumes.
                        s.NoteOnPending = false;
                        s.ScriptResumeLine = i;
                        s.ScriptWaitActive = true;
                        m_counters->setClockTickCount(0);
                        endAtStop();
                        return;
                    }
                }
                if (!s.NoteOnPending)
                    s.NoteOnPending = IsChordNoteOn(text, chordChannel);
                if (e.SendHexString(text, true))
                    sendFailed = true;
                else
                    e.SendHexString(text, false);
            }
        } else if (raw.contains(QLatin1Char('~'))) {
            s.BeatDisplayFlags = 0;
            showBeatDisplayIfExists();
        } else {
            s.NoteOnPending = false;
            s.ScriptResumeLine = i + 1;
            QString text = QString(raw).remove(QLatin1Char('\t'));
            if (text.contains(QLatin1Char(':')))
                text = afterFirst(text, QLatin1Char(':'));
            if (text.contains(QLatin1Char('*')))
                text = afterFirst(text, QLatin1Char('*'));

            if (visible && !text.isEmpty()) {
                const bool previousIsPosition = i > 0 && lineCode(e.Memo1.line(i - 1)).contains(QLatin1Char('#'));
                e.SelectScriptLine(previousIsPosition ? i - 1 : i);
                s.MarkedLineIndex = i;
                c.Edit1 = QStringLiteral("* ") + text;
                changed();
            }

            const bool recordAllowsJumps = !c.ToggleBox2.checked || c.CheckBox8.checked;
            if (text.contains(QLatin1Char('$')) && recordAllowsJumps) {
                const JumpFields jump = readJump(text);
                const bool taken = jump.jParsed && (jump.J == 0 || jump.J == s.NextJumpNumber)
                    && !(c.CheckBox18.checked && jump.J != 0);
                if (taken && jump.J == 0) {
                    if (loopJumps.contains(i)) {
                        if (visible && !m_host->DisplayModeActive())
                            view.showMessage(foundation::UserMessage::alert(QStringLiteral("17290"), QString::number(i)));
                        endAtStop();
                        return;
                    }
                    loopJumps.append(i);
                }
                if (taken) {
                    turnJumpPages(jump.pagePart, text, visible);
                    s.ScriptWaitActive = false;
                    s.NoteOnPending = false;
                    s.ScriptWaitBeat = quint16(jump.T);
                    m_counters->setBeatCounter(jump.T);
                    if (jump.L == s.BarResetLine)
                        m_counters->setBarCounter(1);
                    i = jump.L;
                    if (jump.J != 0)
                        ++s.NextJumpNumber;
                    c.SpinEdit16 = s.NextJumpNumber;
                    if (visible)
                        changed();
                }
                text.clear();
            }

            if (text.contains(QLatin1Char('#')) && text.contains(QLatin1Char('%'))) {
                s.NoteOnPending = false;
                s.ScriptWaitActive = true;
                m_counters->setClockTickCount(0);
                endAtStop();
                return;
            }

            if (isBeatFlag(text)) {
                applyBeatFlag(text);
                text.clear();
            }

            if (text.contains(QLatin1Char('#'))
                && (text.contains(QLatin1Char('>')) || text.contains(QLatin1Char('<'))
                    || text.contains(QLatin1Char(',')))) {
                QString number;
                QString body;
                QString comment;
                e.SplitScriptLine(i, number, body, comment, QLatin1Char('>'));
                if (body.contains(QLatin1Char('<')) && !c.CheckBox18.checked)
                    turnPages(body, text, QLatin1Char('<'), visible);
                if (body.contains(QLatin1Char('>')) && !c.CheckBox18.checked)
                    turnPages(body, text, QLatin1Char('>'), visible);
                if (text.contains(QLatin1Char(',')) && text.contains(QLatin1Char('#'))) {
                    if (s.BeatDisplayFlags < 2)
                        moveAndHint(i, body);
                    if (visible) {
                        WaitMs(kBeatMoveSettleMs);
                        view.repaint();
                        view.focusTable();
                    }
                }
                text.clear();
            }

            if (!text.isEmpty()) {
                bool parsed = false;
                const quint16 beat = text.toUShort(&parsed);
                if (parsed) {
                    s.ScriptWaitActive = false;
                    s.NoteOnPending = false;
                    s.ScriptWaitBeat = beat;
                    s.ScriptResumeLine = i + 1;
                    s.TimeMarkBeat = beat;
                    endAtStop();
                    return;
                }
                s.TimeMarkAlertShowing = true;
                const bool stars = QString(text).replace(QLatin1Char('\t'), QLatin1Char(' ')).contains(QLatin1String("**"));
                if (visible && !m_host->DisplayModeActive() && !stars)
                    view.showMessage(foundation::UserMessage::alert(QStringLiteral("Notes bar position has no correct format. ")
                                                             + e.Memo1.line(i).trimmed()
                                                             + QStringLiteral(" (* 1200; documentation)")));
                s.TimeMarkAlertShowing = false;
                if (stars) {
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

    if (!sendFailed && !m_host->DisplayModeActive() && visible && !e.Memo1.isEmpty()
        && s.CurrentTableLine != s.SentNoticeLine) {
        s.SentNoticeLine = s.CurrentTableLine;
        view.showMessage(foundation::UserMessage::note(QStringLiteral("Displayed commands were sent.")));
    }
    if (c.BitBtn1Caption == QLatin1String("Exit"))
        c.CheckBox12.checked = false;
    setCheckBox11(false);
    changed();
}

void ScriptRunner::recordTimeMark(const QString& line)
{
    ScriptEditor& e = m_editor;
    ScriptState& s = e.state;
    const QString mark = QString(line).remove(QLatin1Char(' ')).left(10);
    qsizetype row = s.TimeMarkTable.indexOf(mark);
    if (row < 0) {
        s.TimeMarkTable.append(mark);
        row = s.TimeMarkTable.size() - 1;
    }
    while (s.TimeMarkPassTable.size() < s.TimeMarkTable.size())
        s.TimeMarkPassTable.append(TimeMarkPassRow{});
    s.TimeMarkCount = int(s.TimeMarkTable.size());

    QString jumps;
    const int last = qMin(s.CurrentTableLine + 20, e.Memo1.lineCount() - 1);
    for (int k = s.CurrentTableLine + 1; k <= last; ++k) {
        const QString walked = e.Memo1.line(k);
        if (walked.contains(QLatin1Char('*')))
            break;
        const qsizetype dollar = walked.indexOf(QLatin1Char('$'));
        if (dollar >= 0)
            jumps += QLatin1Char(',') + cutAt(walked.mid(dollar + 1, 3), QLatin1Char(',')).trimmed() + QLatin1Char(',');
    }
    const int pass = e.controls.SpinEdit16;
    const int entry = pass + (jumps.contains(QLatin1Char(',') + QString::number(pass) + QLatin1Char(',')) ? 128 : 0);
    // Passes beyond the row's 20 entries are not recorded.
    TimeMarkPassRow& passes = s.TimeMarkPassTable[row];
    for (quint8& slot : passes) {
        if (slot == 0) {
            slot = quint8(entry);
            break;
        }
    }
}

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

    if (s.CurrentTableLine >= e.Memo1.lineCount()) {
        s.CurrentTableLine = 0;
    } else {
        const QString asRead = e.Memo1.line(s.CurrentTableLine);
        if (!asRead.isEmpty()) {
            s.ScriptResumeLine = s.CurrentTableLine;
            QString line = QString(asRead).remove(QLatin1Char('\t'));
            if (!Quiet) {
                if (line.contains(QLatin1Char('-')))
                    ApplyPassMarker(line, QLatin1Char('W'));
                if (e.settings().setup.CheckBox13 && visible)
                    handleCommentMarks(commentFrom(asRead));
            }
            line.remove(QLatin1Char(' '));
            if (line.contains(QLatin1Char(':')))
                line = afterFirst(line, QLatin1Char(':'));
            line = cutAt(line, QLatin1Char(';')).trimmed();
            s.MarkedLineIndex = s.CurrentTableLine;
            c.Edit1 = line;

            if (line.contains(QLatin1Char('*')) && !line.contains(QLatin1String("***"))) {
                int bar = c.SpinEdit14;
                int beat = c.SpinEdit15;
                e.DecodeTimeMark(line, bar, beat);
                c.SpinEdit14 = bar;
                c.SpinEdit15 = beat;
                s.TimeMarkBeat = quint16((bar - 1) * m_beatDisplay->BeatSignatureCode() + beat);
                if (!Quiet)
                    m_host->ShowTimeMarkPosition();
            }
            if (line.contains(QLatin1Char('~'))) {
                s.BeatDisplayFlags = 0;
                showBeatDisplayIfExists();
            }
            if (isBeatFlag(line))
                applyBeatFlag(line);

            if (!containsAnyOf(line, QLatin1String("*#><,-~$&")) && !Quiet && !line.isEmpty()) {
                if (!e.SendHexString(line, true))
                    e.SendHexString(line, false);
            }

            if (Quiet && line.contains(QLatin1Char('*')))
                recordTimeMark(line);
            if (!Quiet && line.contains(QLatin1Char('#'))
                && (line.contains(QLatin1Char('>')) || line.contains(QLatin1Char('<'))
                    || line.contains(QLatin1Char(',')))) {
                QString number;
                QString body;
                QString comment;
                e.SplitScriptLine(s.CurrentTableLine, number, body, comment, QLatin1Char('>'));
                QString text = line;
                if (body.contains(QLatin1Char('<')))
                    turnPages(body, text, QLatin1Char('<'), visible);
                if (body.contains(QLatin1Char('>')))
                    turnPages(body, text, QLatin1Char('>'), visible);
                if (text.contains(QLatin1Char(',')) && text.contains(QLatin1Char('#')) && s.BeatDisplayFlags < 2)
                    moveAndHint(s.CurrentTableLine, body);
            }
            if (line.contains(QLatin1Char('$'))) {
                const JumpFields jump = readJump(line);
                if (jump.jParsed && (jump.J == 0 || jump.J == s.NextJumpNumber)) {
                    if (!Quiet)
                        turnJumpPages(jump.pagePart, line, visible);
                    s.ScriptWaitActive = false;
                    s.NoteOnPending = false;
                    s.ScriptWaitBeat = quint16(jump.T);
                    m_counters->setBeatCounter(jump.T);
                    s.CurrentTableLine = Quiet ? jump.L - 1 : jump.L;
                    ++s.NextJumpNumber;
                    c.SpinEdit16 = s.NextJumpNumber;
                }
            }
        }
        ++s.CurrentTableLine;
        if (!Quiet) {
            e.SelectScriptLine(s.CurrentTableLine);
            if (s.CurrentTableLine > 10)
                view.scrollTableLineDown();
        }
    }
    if (e.Memo1.lineCount() <= s.CurrentTableLine)
        s.ScriptEndReached = true;
    if (!Quiet)
        changed();
}

// The script editor's routines of the player and its run modes.

ScriptEditor::~ScriptEditor() = default;

void ScriptEditor::changed()
{
    m_runner->syncTimers();
    m_view->controlsChanged();
}

void ScriptEditor::ClearScriptState()
{
    m_runner->ClearScriptState();
}

void ScriptEditor::Button9Click()
{
    m_runner->Button9Click();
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
    Number.clear();
    Body.clear();
    Comment.clear();
    if (Index < 0 || Index >= Memo1.lineCount())
        return;
    const QString line = QString(Memo1.line(Index)).remove(QLatin1Char('\t'));
    const qsizetype semicolon = line.indexOf(QLatin1Char(';'));
    const QString code = semicolon < 0 ? line : line.left(semicolon);
    const QChar mark = Kind == QLatin1Char('>') ? QLatin1Char('#') : Kind;
    const qsizetype at = code.indexOf(mark);
    if (at < 0)
        return;
    if (Kind == QLatin1Char('#') && !code.contains(QLatin1Char(',')))
        return;
    if (Kind == QLatin1Char('>') && !code.contains(QLatin1Char(',')) && !code.contains(QLatin1Char('<'))
        && !code.contains(QLatin1Char('>')))
        return;
    const qsizetype colon = code.indexOf(QLatin1Char(':'));
    Number = colon < 0 ? QString() : code.left(colon + 1);
    Body = code.mid(at + 1).trimmed();
    Comment = semicolon < 0 ? QString() : line.mid(semicolon);
}

} // namespace brenkolt::script
