// The beat-size line, the beat display's options, position and titles, the
// beat-position list and the overlay hints of the script window.

#include "script/beat_display_control.h"

#include "foundation/text_cuts.h"
#include "script/script_editor.h"
#include "script/script_lines.h"
#include "script/script_runner.h"

#include "foundation/wait.h"
#include "platform/desktop/desktop.h"

namespace brenkolt::script {

namespace {

constexpr QChar kBeatSizeMark = QLatin1Char('~');
const QLatin1String kAuto("Auto");

// The marks of the beat-size code in the order a writer puts them.
enum class MarkOrder { NoHeadFirst, EighthsFirst };

using foundation::cutBefore;

QString collapseBlanks(QString text)
{
    // One pass does not look again at what it has just written: three blanks become two. The loop
    // therefore runs until no pair is left, and it ends because each pass shortens the text.
    while (text.contains(QLatin1String("  ")))
        text.replace(QLatin1String("  "), QLatin1String(" "));
    return text;
}

// Left, top, right and bottom, the right and bottom just outside the rectangle.
QString boundsText(const QRect& r)
{
    // QRect::right() is left + width - 1, so the outer edge is computed from the width. A screen
    // of 1920 x 1080 at the origin gives "0,0,1920,1080", and a default QRect gives "0,0,0,0".
    return QStringLiteral("%1,%2,%3,%4").arg(r.left()).arg(r.top()).arg(r.left() + r.width()).arg(r.top() + r.height());
}

// The option marks of the beat-size code: " = " without a head, " + " for eighths.
QString optionMarks(bool noHead, bool eighths, MarkOrder order)
{
    const QString head = noHead ? QStringLiteral(" = ") : QString();
    const QString eighth = eighths ? QStringLiteral(" + ") : QString();
    // The order changes only the written text, since the readers merely look for '=' and '+'
    // anywhere in the code. With both marks two blanks meet in the middle, which beatSizeCode
    // collapses.
    return order == MarkOrder::NoHeadFirst ? head + eighth : eighth + head;
}

// PX, PY of a "#" line: the text after its '#', before any comment, hint or
// page mark, split at ','.
bool readLinePosition(const QString& line, int& PX, int& PY)
{
    // "00012: # 100,200 > 2 ; left" gives 100 and 200. The comment is cut off before the '#' is
    // looked for, so a '#' inside a comment does not make a position line.
    QString s = QString(line).remove(QLatin1Char('\t'));
    s = cutBefore(s, QLatin1Char(';'));
    const qsizetype hash = s.indexOf(QLatin1Char('#'));
    if (hash < 0)
        return false;
    s = s.mid(hash + 1);
    const qsizetype hint = s.indexOf(QLatin1String("!!"));
    if (hint >= 0)
        s.truncate(hint);
    s = cutBefore(cutBefore(s, QLatin1Char('>')), QLatin1Char('<'));
    const qsizetype comma = s.indexOf(QLatin1Char(','));
    if (comma < 0)
        return false;
    bool okX = false;
    bool okY = false;
    // A part that is no number sets its variable to 0, so PX and PY mean something only when the
    // result is true.
    PX = s.left(comma).trimmed().toInt(&okX);
    PY = s.mid(comma + 1).trimmed().toInt(&okY);
    return okX && okY;
}

} // namespace

BeatControlHost::~BeatControlHost() = default;
BeatDisplayLink::~BeatDisplayLink() = default;
OverlayTextLink::~OverlayTextLink() = default;

// Entries 0 to 7 stand for 2 to 9 beats and entry 8 for 12. Anything else, such as -1 for no
// selection, gives 0, which a caller must rule out before dividing by the result.
int beatsOfSignatureEntry(int Index)
{
    if (Index >= 0 && Index <= 7)
        return Index + 2;
    return Index == 8 ? 12 : 0;
}

// Code 3 with bar 5, beat 2 gives "3/4 5,2", and code 6 gives "6/8 Takt 5,2". Codes below 2 or
// above 12 give an empty text, which ShowBeatPositionCaption takes as "leave the title alone".
QString beatPositionCaption(int Code, int Bar, int Beat)
{
    const QString position = QString::number(Bar) + QLatin1Char(',') + QString::number(Beat);
    if (Code == 2)
        return position;
    if (Code == 3)
        return QStringLiteral("3/4 ") + position;
    if (Code == 4 || Code == 5)
        return QString::number(Code) + QStringLiteral("/4 Takt ") + position;
    if (Code >= 6 && Code <= 12)
        return QString::number(Code) + QStringLiteral("/8 Takt ") + position;
    return {};
}

BeatDisplayControl::BeatDisplayControl(ScriptEditor& editor) : m_editor(editor)
{
    m_noDisplay.exists = false;
    // No display has set the beats per bar yet.
    m_noDisplay.code = 0;
}

// Null puts the built-in substitute back, so the other methods can use m_display without a null
// check. The pointer is kept as it is: a display that goes away must first be replaced here.
void BeatDisplayControl::setBeatDisplay(BeatDisplayLink* display)
{
    m_display = display ? display : &m_noDisplay;
}

void BeatDisplayControl::setOverlay(OverlayTextLink* overlay)
{
    m_overlay = overlay ? overlay : &m_noOverlay;
}

void BeatDisplayControl::setHost(BeatControlHost* host)
{
    m_host = host ? host : &m_noHost;
}

// May be null. Then the beat-size line gets "0,0,0,0" as its new monitor, and
// PointOnBeatDisplayMonitor refuses every point, so MoveBeatDisplay moves nothing.
void BeatDisplayControl::setDesktop(platform::Desktop* desktop)
{
    m_desktop = desktop;
}

// Without a clock waitMs returns at once, so a display is rebuilt with no pause between closing
// and showing.
void BeatDisplayControl::setClock(platform::Clock* clock)
{
    m_clock = clock;
}

void BeatDisplayControl::setViewerPages(ViewerPages* pages)
{
    m_pages = pages;
}

bool BeatDisplayControl::BeatDisplayHalf() const
{
    // The box is the one switch: the loader and the performance tick or
    // untick it without running its handler.
    return m_editor.controls.beatHalfSize.checked;
}

// The editor is told first, then the listener if one is set. Methods here call this after they
// have changed the state or the controls, so that both see the finished values.
void BeatDisplayControl::changed()
{
    m_editor.changed();
    if (m_onChanged)
        m_onChanged();
}

void BeatDisplayControl::waitMs(int ms)
{
    if (m_clock)
        foundation::WaitMs(ms, *m_clock);
}

QString BeatDisplayControl::line0Code() const
{
    return cutBefore(m_editor.scriptTable.line(0), QLatin1Char(';'));
}

// Width, option marks, time signature and, for half size, a bar. A display 165 wide with eighths,
// "4/4" and half size gives "165 + 4/4 | ". The width is read from the display, so it must still
// be open.
QString BeatDisplayControl::beatSizeCode(const QString& marks) const
{
    const ScriptControls& c = m_editor.controls;
    QString code = QString::number(m_display->bounds().width()) + marks + QLatin1Char(' ') + c.timeSignature.text()
        + QLatin1Char(' ');
    if (c.beatHalfSize.checked)
        code += QStringLiteral(" | ");
    return collapseBlanks(code);
}

QString BeatDisplayControl::rebuiltLine0(const QString& marks)
{
    QString number;
    QString body;
    QString comment;
    m_editor.SplitScriptLine(0, number, body, comment, kBeatSizeMark);
    // The new line brings its own ';'. If the old one stayed, every rebuild would add another.
    if (comment.startsWith(QLatin1Char(';')))
        comment.remove(0, 1);
    return FormatScriptLine(QStringLiteral("00000: ~ ") + beatSizeCode(marks) + QStringLiteral(" ;")) + comment;
}

void BeatDisplayControl::writeLine0(const QString& line)
{
    ScriptTable& memo = m_editor.scriptTable;
    if (memo.isEmpty())
        memo.append(line);
    else if (!memo.line(0).contains(kBeatSizeMark))
        memo.insertLine(0, line); // line 0 is a script line of its own, which stays
    else if (memo.line(0) != line)
        memo.setLine(0, line);
}

bool BeatDisplayControl::UpdateBeatSizeLine(QChar Mode)
{
    ScriptTable& memo = m_editor.scriptTable;
    if (!m_display->displayExists()) {
        if (memo.isEmpty())
            memo.append(QLatin1String(kDefaultBeatSizeLine));
        return true;
    }

    const QRect shownAt = m_display->bounds();
    QRect monitor;
    if (m_desktop) {
        const QList<platform::ScreenInfo> screens = m_desktop->screens();
        if (!screens.isEmpty())
            monitor = screens.at(platform::nearestScreen(screens, shownAt)).geometry;
    }
    QString New = boundsText(monitor);

    QString Stored;
    if (memo.isEmpty()) {
        memo.append(QStringLiteral(" "));
    } else {
        const QString first = memo.line(0);
        const qsizetype at = first.indexOf(QLatin1String(" SCREEN:"), 0, Qt::CaseInsensitive);
        if (at >= 0)
            Stored = first.mid(at + 8).trimmed();
        // A line without a stored monitor has nothing to complete; "0,0,"
        // alone would pass for one.
        if (!Stored.isEmpty() && Stored.count(QLatin1Char(',')) != 3)
            Stored.prepend(QStringLiteral("0,0,"));
    }

    // 'H' and 'N' come from the option boxes. They keep the stored monitor without a question, so
    // in these modes the method cannot return false.
    if (Mode == QLatin1Char('H') || Mode == QLatin1Char('N')) {
        if (!Stored.isEmpty())
            New = Stored;
    } else if (!Stored.isEmpty() && New != Stored) {
        if (!m_editor.view().ask(foundation::UserMessage{QStringLiteral("17279"), Stored, New, {},
                                                  foundation::UserMessage::Kind::Question}))
            return false;
    }

    const ScriptControls& c = m_editor.controls;
    const QString code =
        beatSizeCode(optionMarks(!c.beatHead.checked, state.eighthNote.checked, MarkOrder::NoHeadFirst));
    // Without a number the formatter puts a blank first, which the prefix has.
    const QString line = QStringLiteral("00000: ~ ") + FormatScriptLine(code + QLatin1Char(';')).mid(1)
        + QLatin1String(kBeatSizeComment) + New;
    if (memo.line(0).contains(kBeatSizeMark))
        memo.setLine(0, line);
    else
        memo.insertLine(0, line);
    return true;
}

bool BeatDisplayControl::ApplyAutoBeatDisplay()
{
    ScriptControls& c = m_editor.controls;
    if (c.timeSignature.text() == kAuto)
        return false;
    state.ApplyingBeatOptions = true;
    const QString code = line0Code();
    state.eighthNote.checked = code.contains(QLatin1Char('+'));
    c.beatHead.checked = !code.contains(QLatin1Char('='));
    changed();
    state.ApplyingBeatOptions = false;
    return true;
}

void BeatDisplayControl::takeOptionsFromLine0()
{
    const QString code = line0Code();
    // True means that the '=' is there, that is, no head: the opposite sense of the beatHead box.
    m_editor.state.BeatDisplayHead = code.contains(QLatin1Char('='));
    m_editor.state.BeatDisplayEighths = code.contains(QLatin1Char('+'));
}

// Closes the display and opens it again at the same place and width, which it returns; 0 means
// there was nothing to rebuild. Beats of 0 keeps the signature and the beat maximum as they are.
int BeatDisplayControl::RecreateBeatDisplay(int Beats)
{
    if (!m_editor.settings().setup.beatOn || !m_display->displayExists())
        return 0;
    // Taken before the closing, as place and width are needed afterwards to open the new display.
    const QRect noted = m_display->bounds();
    if (Beats != 0) {
        state.beatMaximum = Beats;
        // "Auto" or "Off" in the main window would leave no display at all.
        const int code = m_display->TimeSignatureIndex();
        // A code of 2 or more from the main window wins over Beats; only below that does Beats
        // decide.
        m_display->setBeatSignatureCode(code >= 2 ? code : Beats);
    }
    // Closing clears the display's options; the new one shows the same.
    ScriptState& s = m_editor.state;
    const bool head = s.BeatDisplayHead;
    const bool eighths = s.BeatDisplayEighths;
    m_display->CloseBeatDisplay();
    s.BeatDisplayHead = head;
    s.BeatDisplayEighths = eighths;
    waitMs(kRecreateWaitMs);
    m_display->ShowBeatDisplay(noted.left(), noted.top(), m_display->BeatSignatureCode(), noted.width());
    ShowTimeMarkPosition();
    m_editor.pumpEvents();
    return noted.width();
}

void BeatDisplayControl::optionChanged(OptionBox box)
{
    ScriptControls& c = m_editor.controls;
    if (c.timeSignature.text() == kAuto) {
        m_host->ShowTimedNote(QStringLiteral("17252"), kBeatOptionNoteMs);
        return;
    }
    const bool display = m_display->displayExists();
    if (!display)
        m_host->ShowTimedNote(QStringLiteral("17253"), kBeatOptionNoteMs);
    if (state.ApplyingBeatOptions)
        return;

    const bool wasModified = m_editor.state.ScriptModified;
    UpdateBeatSizeLine(box == OptionBox::Head ? QLatin1Char('H') : QLatin1Char('N'));
    if (display) {
        const MarkOrder order = box == OptionBox::Head ? MarkOrder::EighthsFirst : MarkOrder::NoHeadFirst;
        writeLine0(rebuiltLine0(optionMarks(!c.beatHead.checked, state.eighthNote.checked, order)));
        // The new display shows the options just written.
        takeOptionsFromLine0();
    } else {
        // With no display there is no width to write, so the line holds just the signature and an
        // empty monitor, and the box is unticked because no mark was written.
        writeLine0(QStringLiteral("00000: ~ ") + c.timeSignature.text() + QStringLiteral(" \t\t\t\t\t;")
                   + QLatin1String(kBeatSizeComment) + QStringLiteral("0,0,0,0"));
        if (box == OptionBox::Head)
            c.beatHead.checked = false;
        else
            state.eighthNote.checked = false;
    }
    // Does nothing when no display exists.
    RecreateBeatDisplay(0);
    // Switching an option does not by itself count as an edit of the script, but edits made
    // earlier must stay marked.
    if (!wasModified)
        m_editor.state.ScriptModified = false;
    changed();
}

void BeatDisplayControl::headToggled()
{
    optionChanged(OptionBox::Head);
}

void BeatDisplayControl::eighthNoteToggled()
{
    optionChanged(OptionBox::Eighths);
}

void BeatDisplayControl::halfSpeedToggled()
{
    const ScriptControls& c = m_editor.controls;
    if (m_editor.view().isWindowVisible() && m_display->displayExists() && !m_editor.scriptTable.isEmpty())
        writeLine0(rebuiltLine0(optionMarks(!c.beatHead.checked, state.eighthNote.checked, MarkOrder::NoHeadFirst)));
    changed();
}

// Rebuilds the display for the chosen signature. A refused question, a text without a beat count
// or a hidden window ends it with the old display still open.
void BeatDisplayControl::timeSignatureChosen()
{
    ScriptView& view = m_editor.view();
    if (!view.isWindowVisible())
        return;
    ScriptControls& c = m_editor.controls;
    if (c.chordCheckVisible)
        m_host->ShowChordPositionBoxes();

    // No MIDI input reaches the display while it is rebuilt.
    bool& input = m_editor.settings().setup.midiInput;
    const bool inputWas = input;
    input = false;
    const QString signature = c.timeSignature.text();
    const QString code0 = line0Code();
    if (!m_editor.scriptTable.isEmpty() && code0.contains(QLatin1Char('/')) && !code0.contains(signature)
        && !view.ask(foundation::UserMessage{QStringLiteral("17278"), {}, {}, {}, foundation::UserMessage::Kind::Question})) {
        input = inputWas;
        return;
    }
    if (c.timeSignature.itemIndex == 0 && signature != QLatin1String("2/4")) {
        input = inputWas;
        return;
    }
    bool ok = false;
    // "6/8" gives 6. A text without '/' is taken whole, so "Auto" fails the conversion and ends
    // the method below.
    const int beats = signature.left(signature.indexOf(QLatin1Char('/'))).toInt(&ok);
    if (!ok || beats <= 0) {
        input = inputWas;
        return;
    }

    // One step more than there are beats: 4/4 gives 33 * 5 = 165, 6/8 gives 16 * 7 = 112. The
    // narrower step from 6 beats on keeps long bars from growing too wide.
    const int step = beats < 6 ? 33 : 16;
    c.beat = 1;
    state.beatMaximum = beats;
    const int width = step * (beats + 1);

    ScriptState& s = m_editor.state;
    // Stays false until the new display is shown, so the state does not call a half-built display
    // ready.
    s.BeatDisplayReady = false;
    const bool head = s.BeatDisplayHead;
    const bool eighths = s.BeatDisplayEighths;
    m_display->CloseBeatDisplay();
    // Put back between closing and showing, since closing clears the options and the new display
    // is to show the same ones.
    s.BeatDisplayHead = head;
    s.BeatDisplayEighths = eighths;
    m_display->setBeatSignatureCode(beats);
    m_display->ShowBeatDisplay(0, 0, beats, width);
    s.BeatDisplayReady = true;
    input = inputWas;
    changed();
}

void BeatDisplayControl::ShowTimeMarkPosition()
{
    const int tick = m_editor.state.TimeMarkBeat;
    const int beatsPerBar = beatsOfSignatureEntry(m_editor.controls.timeSignature.itemIndex);
    if (tick <= 0 || !m_display->displayExists() || beatsPerBar <= 0)
        return;
    // Ticks count from 1, bars and beats too. In 4/4 tick 6 gives t = 5, hence bar 2, beat 2. Tick
    // 0 means no time mark, and the check above also keeps the divisor from being 0.
    const int t = tick - 1;
    ShowBeatPositionCaption(m_display->BeatSignatureCode(), t / beatsPerBar + 1, t % beatsPerBar + 1);
}

void BeatDisplayControl::ShowBeatPositionCaption(int Code, int Bar, int Beat)
{
    if (!m_display->displayExists() || !m_display->hasTitleBar())
        return;
    const QString caption = beatPositionCaption(Code, Bar, Beat);
    if (!caption.isEmpty())
        m_display->setCaption(caption);
}

// Returns true when the text could NOT be read, unlike readLinePosition. "100,200!!Slow" gives 100
// and 200; a text without a comma has no X and fails.
bool BeatDisplayControl::ReadBeatDisplayPosition(const QString& Text, int& X, int& Y)
{
    QString s = Text;
    const qsizetype hint = s.indexOf(QLatin1String("!!"));
    if (hint >= 0)
        s.truncate(hint);
    const qsizetype comma = s.indexOf(QLatin1Char(','));
    const QString x = comma < 0 ? QString() : s.left(comma).trimmed();
    s = cutBefore(s, QLatin1Char(';'));
    const qsizetype yComma = s.indexOf(QLatin1Char(','));
    const QString y = (yComma < 0 ? s : s.mid(yComma + 1)).trimmed();
    bool okX = false;
    bool okY = false;
    X = x.left(10).toInt(&okX);
    Y = y.left(10).toInt(&okY);
    return !okX || !okY;
}

// Tests the point against the work area of the monitor nearest to the display, with the edge just
// outside still counting. Monitor is filled in even if the point lies elsewhere, but not when
// there is no display or no screen.
bool BeatDisplayControl::PointOnBeatDisplayMonitor(int X, int Y, int* Monitor) const
{
    if (!m_display->displayExists() || !m_desktop)
        return false;
    const QList<platform::ScreenInfo> screens = m_desktop->screens();
    if (screens.isEmpty())
        return false;
    const int monitor = platform::nearestScreen(screens, m_display->bounds());
    if (Monitor)
        *Monitor = monitor;
    const QRect area = screens.at(monitor).workArea;
    return area.left() <= X && X <= area.left() + area.width() && area.top() <= Y
        && Y <= area.top() + area.height();
}

// An unreadable text or a hidden display is passed over silently. A readable point off the
// display's monitor leaves the display where it is and puts the text into its title.
void BeatDisplayControl::MoveBeatDisplay(const QString& Text)
{
    int X = 0;
    int Y = 0;
    if (ReadBeatDisplayPosition(Text, X, Y) || !m_display->displayExists() || !m_display->isShown())
        return;
    if (PointOnBeatDisplayMonitor(X, Y))
        m_display->moveTo(X, Y);
    else
        m_display->setCaption(QStringLiteral("Error: ") + Text);
}

void BeatDisplayControl::ShowLineBeatPosition(const QString& Text)
{
    if (!Text.contains(QLatin1Char('#')))
        return;
    QString code = cutBefore(Text, QLatin1Char(';'));
    const qsizetype colon = code.indexOf(QLatin1Char(':'));
    if (colon >= 0)
        code = code.mid(colon + 1);
    code = code.mid(code.indexOf(QLatin1Char('#')) + 1);
    // "00012: # 100, 200 > 2" becomes "100,200" here. A hint after "!!" may remain, as
    // ReadBeatDisplayPosition cuts it off.
    code = cutBefore(cutBefore(code, QLatin1Char('>')), QLatin1Char('<')).remove(QLatin1Char(' '));
    MoveBeatDisplay(code);
    m_editor.SelectScriptLine(m_editor.state.CurrentTableLine);
    if (m_editor.view().isWindowVisible())
        m_editor.view().focusTable();
}

// Collects the '#' lines whose position lies near the given point. One hit is jumped to at once;
// several are offered as a list with run mode off until closeBeatPositions; none just resumes the
// capture.
void BeatDisplayControl::CaptureBeatPosition(int X, int Y)
{
    if (!m_display->displayExists())
        return;
    ScriptControls& c = m_editor.controls;
    ScriptView& view = m_editor.view();
    // Put back at the end of this method and again by closeBeatPositions, as the steps between may
    // change the box.
    state.SavedRunScriptState = c.runScript.checked;
    c.loopSlotsVisible = false;
    state.beatPositions.clear();
    state.chosenBeatPosition = -1;

    // Copied before the loop, because each hit moves the display; all lines are measured against
    // the same size.
    const QRect display = m_display->bounds();
    const QStringList& lines = m_editor.scriptTable.lines();
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines.at(i).contains(QLatin1Char('#')))
            continue;
        // Stops the capture while hits are handled. It starts again below for no hit or one hit;
        // with several it stays off until the list is closed.
        c.beatCaptureRunning = false;
        state.beatPositionsColour = kHighlightColour;
        int PX = 0;
        int PY = 0;
        if (!readLinePosition(lines.at(i), PX, PY))
            continue;
        // For a display of 165 x 40 and a line at 100,200 the point must lie between 90 and 275
        // across and between 190 and 260 down, both ends excluded.
        if (PX - 10 < X && X < PX + display.width() + 10 && PY - 10 < Y
            && Y < PY + int(display.height() * 1.5)) {
            // JumpToBeatListEntry takes the line index back out of this text, from between "Set:"
            // and '#', so both must change together.
            state.beatPositions << QStringLiteral("Set:%1  # %2,%3").arg(i).arg(PX).arg(PY);
            m_display->moveTo(PX, PY);
        }
    }

    const qsizetype hits = state.beatPositions.size();
    if (hits == 1) {
        c.beatPositionsVisible = false;
        c.beatListRepaintRunning = false;
        JumpToBeatListEntry(0);
        state.beatPositionsColour = state.listNormalColour;
        state.beatPositions.clear();
        c.beatCaptureRunning = true;
    } else if (hits > 1) {
        state.closeListVisible = true;
        state.closeListEnabled = true;
        view.setWindowVisible(true);
        c.beatPositionsVisible = true;
        c.beatListRepaintRunning = true;
        m_editor.SetRunMode(false);
        changed();
        m_editor.pumpEvents();
    }
    view.setWindowVisible(true);
    view.repaint();
    if (hits == 0)
        c.beatCaptureRunning = true;
    c.runScript.checked = state.SavedRunScriptState;
    changed();
}

// Goes back to the start of the viewer, turns as many pages as the entry's index, then selects its
// line and marks the run as started. Entry 0 turns no page, entry 2 turns two. An index outside
// the list changes nothing.
void BeatDisplayControl::JumpToBeatListEntry(int Index)
{
    if (Index < 0 || Index >= state.beatPositions.size())
        return;
    ScriptState& s = m_editor.state;
    ScriptControls& c = m_editor.controls;
    m_editor.ShowPassSelection(0, {}, {});
    m_editor.runner().RewindViewer();

    // The entries stand for the same place on successive pages of the score.
    const QString entry = state.beatPositions.at(Index);
    const qsizetype set = entry.indexOf(QLatin1String("Set:"));
    // "Set:12  # 100,200" gives "12".
    const QString lineText = cutBefore(entry.mid(set < 0 ? 0 : set + 4), QLatin1Char('#')).trimmed();
    for (int page = 0; page < Index; ++page) {
        if (m_pages)
            m_pages->requestPage(true);
        s.ScriptPageTurnActive = true;
        m_editor.runner().TurnScriptPage();
        s.ScriptPageTurnActive = false;
    }

    bool ok = false;
    const int line = lineText.toInt(&ok);
    if (ok) {
        m_editor.ReselectMarkedLine(line);
        QString code;
        // Bar and beat come from the nearest earlier time mark, and only if it holds a '*';
        // otherwise the resume line and the title stay as they were.
        if (FindPreviousTimeMark(m_editor.scriptTable.lines(), line, code) >= 0 && code.contains(QLatin1Char('*'))) {
            m_editor.DecodeTimeMark(code, c.bar, c.beat);
            s.ScriptResumeLine = line;
            ShowBeatPositionCaption(m_display->BeatSignatureCode(), c.bar, c.beat);
        }
    }

    s.ScriptRunStarted = true;
    if (s.TimeMarkTable.isEmpty()) {
        // Both tables get their first entry together, before the passes are shown.
        s.TimeMarkTable.resize(1);
        s.TimeMarkPassTable.resize(1);
        m_editor.ShowPassesAtTimeMark(true);
    }
    m_editor.ShowPassesAtTimeMark(false);
    s.ScriptPageTurnActive = false;
    m_editor.view().repaint();
    changed();
}

void BeatDisplayControl::beatPositionChosen()
{
    // Closing the list is blocked from the choice until jumpToChosenBeatPosition has done the
    // jump.
    state.closeListEnabled = false;
    changed();
}

void BeatDisplayControl::jumpToChosenBeatPosition()
{
    if (state.chosenBeatPosition < 0 || state.chosenBeatPosition >= state.beatPositions.size())
        return;
    JumpToBeatListEntry(state.chosenBeatPosition);
    state.closeListEnabled = true;
    changed();
}

void BeatDisplayControl::dismissBeatPositions()
{
    closeBeatPositions();
}

void BeatDisplayControl::closeBeatPositions()
{
    ScriptControls& c = m_editor.controls;
    state.closeListEnabled = false;
    state.closeListVisible = false;
    m_editor.SetRunMode(true);
    // Comes after SetRunMode, so that the tick saved by CaptureBeatPosition has the last word.
    c.runScript.checked = state.SavedRunScriptState;
    state.beatPositions.clear();
    state.chosenBeatPosition = -1;
    c.beatPositionsVisible = false;
    state.beatPositionsColour = state.listNormalColour;
    c.beatCaptureRunning = true;
    c.beatListRepaintRunning = false;
    changed();
}

// The text holds position and hint in one, as in "100,200!!Slow down". Without a readable position
// or without "!!" nothing is shown, and an overlay already open stays.
void BeatDisplayControl::ShowHintOverlay(const QString& Text)
{
    if (!m_display->displayExists())
        return;
    int X = 0;
    int Y = 0;
    if (ReadBeatDisplayPosition(Text, X, Y))
        return;
    const qsizetype at = Text.indexOf(QLatin1String("!!"));
    if (at < 0)
        return;
    const QString hint = Text.mid(at + 2).trimmed();
    const int width = m_overlay->textWidth(hint) + 20;
    // Centred over the beat display, a little to the right.
    const int xOffset = 5 + (m_display->bounds().width() - width) / 2;
    ShowOverlayText(X + xOffset, Y, width, 30, QStringLiteral("Hint"), hint);
}

void BeatDisplayControl::ShowOverlayText(int Left, int Top, int Width, int Height, const QString& Caption,
                                         const QString& Text)
{
    // Only one overlay is open at a time; the former one must go before the new one is shown.
    CloseOverlayText();
    OverlayTextShape shape;
    shape.Left = Left;
    shape.Top = Top;
    shape.Width = Width;
    shape.Height = Height;
    shape.Caption = Caption;
    shape.Text = Text;
    // Centres the text: in a width of 105 a text of 85 starts at 52 - 42 = 10.
    shape.LabelLeft = Width / 2 - m_overlay->textWidth(Text) / 2;
    shape.LabelTop = int(Height * 0.25);
    // With the beat off and the window hidden the overlay is still handed over, but marked as not
    // shown. It counts as open all the same, so CloseOverlayText closes it too.
    shape.shown = m_editor.settings().setup.beatOn || m_editor.view().isWindowVisible();
    m_overlay->showOverlay(shape);
    state.overlayOpen = true;
    m_editor.pumpEvents();
}

void BeatDisplayControl::CloseOverlayText()
{
    // Makes a second call harmless, which ShowOverlayText relies on when it closes before the
    // first overlay.
    if (!state.overlayOpen)
        return;
    m_overlay->closeOverlay();
    state.overlayOpen = false;
}

// The editor's routines of the beat control.

BeatDisplayControl& ScriptEditor::beat()
{
    // Built on first use and kept from then on, so settings made on it last. It holds a reference
    // to this editor and must not be used after the editor is gone.
    if (!m_beat)
        m_beat = std::make_shared<BeatDisplayControl>(*this);
    return *m_beat;
}

void ScriptEditor::CloseOverlayText()
{
    beat().CloseOverlayText();
}

void ScriptEditor::MoveBeatDisplay(const QString& Text)
{
    beat().MoveBeatDisplay(Text);
}

void ScriptEditor::ShowTimeMarkPosition()
{
    beat().ShowTimeMarkPosition();
}

void ScriptEditor::ShowBeatPositionCaption(int Code, int Bar, int Beat)
{
    beat().ShowBeatPositionCaption(Code, Bar, Beat);
}

} // namespace brenkolt::script
