// The chord check and the chord-recording layout of the script window.

#include "script/chord_check.h"

#include "foundation/text_cuts.h"
#include "script/beat_display_control.h"
#include "script/script_editor.h"
#include "script/script_lines.h"
#include "script/script_runner.h"
#include "script/script_sort_engine.h"

#include "foundation/wait.h"

#include <QRect>

namespace brenkolt::script {

namespace {

// Turns a raw chord list into a clean one and lays out the controls for recording chords.
// ChordCheck::run passes a working copy of the editor's list through its steps: check the form,
// drop releases, sort, thin out marks and repeats, move time marks to allowed beats, add new
// releases, sort again and renumber. DedupeChordList compares neighbours only, so SortChordList
// has to run before it. AskChordPosition waits for the player while pumping events; the editor's
// state flags CancelWait, ChordCheckStopped and BeatButtonState carry the answer into that loop.
// The beat boxes that ShowChordPositionBoxes resets decide which marks correctTimeLine moves or
// asks about.
constexpr int kCheckDisplayWidth = 156;
constexpr int kAskWaitMs = 200;
constexpr quint32 kAskColour = 0x0000FF;
const QString kCancelCaption = QStringLiteral("Cancel");

using foundation::cutBefore;
using foundation::afterFirst;

// The line's code: number and comment cut off, tabs and blanks removed.
QString compactBody(const QString& line)
{
    // A line such as "12: 90 3C 64; C4 On" gives "903C64". The steps below compare and measure
    // this form, so spacing and comments never matter to them.
    QString body = line.contains(QLatin1Char(':')) ? afterFirst(line, QLatin1Char(':')) : line;
    return cutBefore(body, QLatin1Char(';')).remove(QLatin1Char('\t')).remove(QLatin1Char(' '));
}

bool isKeyMessage(const QString& body)
{
    // Only the length and the first digit count: 9 is a MIDI note-on and 8 a note-off, on whatever
    // channel the second digit names.
    return body.size() == 6 && (body.startsWith(QLatin1Char('9')) || body.startsWith(QLatin1Char('8')));
}

// The time text of a chord-list time mark as a four-character key.
QString chordTimeKey(const QString& line)
{
    QString text = cutBefore(afterFirst(line, QLatin1Char('*')), QLatin1Char(';')).trimmed();
    // The first character after position 0 that is neither digit nor blank ends the search, and
    // the text behind it becomes the time. Plain digits pass unchanged, so "* 7;" gives "0007".
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char(' ') && !c.isDigit()) {
            text = text.mid(i + 1);
            break;
        }
    }
    if (text.isEmpty())
        text = QStringLiteral("ERROR");
    // Zeros are padded on the left because the key is compared as text; four places keep the times
    // in order up to 9999.
    return (QStringLiteral("0000") + text).right(4);
}

} // namespace

// The remainder by 12 picks the name and the quotient less one the octave: "47" is 71, 71 % 12 =
// 11 gives "H", 71 / 12 - 1 = 4, so "H4". Text that is not hex gives an empty name.
QString NoteNameOfHex(const QString& HexPair)
{
    static const char* const kNames[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "H"};
    if (HexPair.size() != 2)
        return {};
    bool ok = false;
    const int n = HexPair.toInt(&ok, 16);
    if (!ok)
        return {};
    return QString::fromLatin1(kNames[n % 12]) + QString::number(n / 12 - 1);
}

// Starts behind the mark at Index and stops at the first line that is not a six-digit message
// beginning with 9, so only the chord directly under that mark is read.
QString ChordNotesText(const QStringList& lines, int Index)
{
    QString names;
    for (int i = Index + 1; i < lines.size(); ++i) {
        const QString body = compactBody(lines.at(i));
        if (body.size() != 6 || !body.startsWith(QLatin1Char('9')))
            break;
        // Each name goes in front of the earlier ones, leaving one dash at the end for the chop
        // below.
        names = NoteNameOfHex(body.mid(2, 2)) + QLatin1Char('-') + names;
    }
    if (names.endsWith(QLatin1Char('-')))
        names.chop(1);
    return QLatin1Char(' ') + names;
}

void SortChordList(QStringList& lines, const QString& ChordChannelHex)
{
    // Five zeros, one more than a mark's key has: lines ahead of the first mark then sort even
    // before a mark at time 0, whose key begins "00001".
    QString t = QStringLiteral("00000");
    for (QString& line : lines) {
        // Lines below a mark inherit its time through t, so the list must arrive with every key
        // under its own mark.
        const bool timeMark = line.contains(QLatin1Char('*'));
        QString c = QStringLiteral(" ");
        QString nn = QStringLiteral("00");
        if (timeMark) {
            t = chordTimeKey(line);
            c = QStringLiteral("1");
        } else {
            bool invalid = false;
            if (IsKeyDownLine(line, invalid, false, ChordChannelHex))
                c = QStringLiteral("3");
            else if (!invalid && IsKeyUpLine(line, invalid, false, ChordChannelHex))
                c = QStringLiteral("8");
            else if (!invalid && IsKeyDownLine(line, invalid, true, ChordChannelHex))
                c = QStringLiteral("4");
            else if (!invalid && IsKeyUpLine(line, invalid, true, ChordChannelHex))
                c = QStringLiteral("9");
            if (invalid)
                c = QStringLiteral("5");
            // The note's two digits order keys of the same rank; a body too short to hold them
            // gets "FF" and goes last.
            nn = compactBody(line).mid(2, 2);
            if (nn.size() != 2)
                nn = QStringLiteral("FF");
        }
        const QString rest = line.contains(QLatin1Char(':')) ? afterFirst(line, QLatin1Char(':')) : line;
        // The old line number gives way to "00000:". A mark at time 7 gets the key "0007100000@",
        // and a press of 3C with rank 3 below it "000730003C@".
        line = t + c + QStringLiteral("000") + nn + QLatin1Char('@') + QStringLiteral("00000:") + rest;
    }
    SortLines(lines);
}

void DedupeChordList(QStringList& lines)
{
    QString previous;
    // The index moves on only when nothing was removed; after a removal the next line has already
    // slid into place i.
    for (int i = 0; i < lines.size();) {
        QString line = lines.at(i);
        // A sort key ending in ",@" is cut off and the shortened line written back, whether or not
        // the line is kept.
        const qsizetype key = line.indexOf(QStringLiteral(",@"));
        if (key >= 0) {
            line = line.mid(key + 2).trimmed();
            lines[i] = line;
        }
        // Number, comment and blanks are left out of the comparison, so two marks of the same time
        // are equal even if their comments differ.
        QString d = cutBefore(line.contains(QLatin1Char(':')) ? afterFirst(line, QLatin1Char(':')) : line,
                              QLatin1Char(';'));
        bool wait = false;
        if (d.contains(QLatin1Char('%')) && !d.contains(QLatin1Char('#'))) {
            d = cutBefore(d, QLatin1Char('%'));
            wait = true;
        }
        d = d.remove(QLatin1Char('\t')).remove(QLatin1Char(' ')).trimmed();
        // A key press counts once whatever its velocity; a release (velocity 0) stays apart.
        if (d.size() == 6 && d.at(4) != QLatin1Char('0') && d.at(5) != QLatin1Char('0'))
            d = d.left(4);
        // An empty first body equals the empty start value of previous, so a leading blank line is
        // dropped. For a wait at index 0 the test is skipped, since removing i - 1 would reach
        // before the list.
        if (d == previous && !(wait && i == 0)) {
            lines.removeAt(wait ? i - 1 : i);
        } else {
            ++i;
        }
        previous = d;
    }
}

ChordCheck::ChordCheck(ScriptEditor& editor) : m_editor(editor) {}

bool ChordCheck::cancelled() const
{
    // Either flag ends the marks loop in correctTimeLine; addReleases looks at CancelWait alone.
    return m_editor.state.CancelWait || m_editor.state.ChordCheckStopped;
}

// Called only before run has taken TableToolRunning or changed the window, so there is nothing to
// restore here.
void ChordCheck::refuse(const char* key, bool stateFirst)
{
    ScriptEditor& e = m_editor;
    if (stateFirst)
        e.state.BeatButtonState = QStringLiteral(",");
    e.view().showMessage(foundation::UserMessage::alert(QString::fromLatin1(key)));
    // Set once more after the message, so the "," holds whatever happened to the state while the
    // message was shown.
    e.state.BeatButtonState = QStringLiteral(",");
    e.state.ChordCheckStopped = true;
    e.controls.recordChords.checked = false;
    e.changed();
}

void ChordCheck::step(const char* name)
{
    stepNames << QString::fromLatin1(name);
    m_editor.controls.searchText = stepNames.last();
    m_editor.changed();
}

// The order of steps matters: releases go first and are rebuilt at the end, and marks are moved
// before releases are added so that each release copies the corrected mark. A cancel only breaks
// the loops; the run still renumbers, stores the list and restores the window.
void ChordCheck::run(bool noteKeypadShown)
{
    ScriptEditor& e = m_editor;
    ScriptControls& c = e.controls;
    ScriptState& s = e.state;
    BeatDisplayLink& display = e.beat().display();
    // Events are pumped during a run, so a second click could start another one; it returns here
    // without a message.
    if (s.TableToolRunning)
        return;
    if (noteKeypadShown)
        return refuse("17213", true);
    // The caption reads "Cancel" from the first question to the player until restoreWindow puts it
    // back, so it marks a check in progress.
    if (c.chordCheckCaption == kCancelCaption || !display.displayExists())
        return refuse("17214", true);
    if (e.chordList.isEmpty())
        return refuse("17215", true);

    s.TableToolRunning = true;
    // Flags left by an earlier cancel or refusal would end this run at once, so they are cleared
    // before the first step.
    s.CancelWait = false;
    c.recordChords.enabled = false;
    s.BeatButtonWaiting = false;
    s.BeatButtonState = QStringLiteral("*");
    s.ChordCheckStopped = false;
    // Place, width and signature code are read before the display is closed; restoreWindow needs
    // the old bounds at the end.
    const QRect before = display.bounds();
    c.chordCheckVisible = false;
    c.chordInputCloseVisible = false;
    s.BeatDisplayWidth = kCheckDisplayWidth;
    const int code = display.BeatSignatureCode();
    display.CloseBeatDisplay();
    display.ShowBeatDisplay(0, 0, code, kCheckDisplayWidth);
    e.ShowTimeMarkPosition();
    // The steps change this copy. A list refused by the format check is therefore left as it was.
    QStringList lines = e.chordList.lines();
    e.view().showProgress(int(lines.size()));
    e.SetRunMode(false);
    e.view().setTableVisible(false);
    c.chordListVisible = false;
    c.helpPictureVisible = true;
    e.changed();
    e.pumpEvents();
    int beatsPerBar = e.GetBeatsPerBar();

    step("Check formatting");
    // A mark needs both ':' and ';', any other line that is not blank a six-digit key message. "5:
    // 90 3C" has four digits and ends the run with "5:" in the message.
    for (const QString& line : std::as_const(lines)) {
        bool bad = false;
        if (line.contains(QLatin1Char('*')))
            bad = !line.contains(QLatin1Char(':')) || !line.contains(QLatin1Char(';'));
        else if (!line.trimmed().isEmpty())
            bad = !isKeyMessage(compactBody(line));
        if (!bad)
            continue;
        e.SetRunMode(true);
        c.chordListVisible = true;
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        e.view().showMessage(
            foundation::UserMessage::alert(QStringLiteral("17216"), colon < 0 ? QString() : line.left(colon + 1)));
        // This exit does not pass through restoreWindow, so controls, progress bar and
        // TableToolRunning are put back here.
        c.chordCheckVisible = true;
        c.chordInputCloseVisible = true;
        e.view().hideProgress();
        e.view().setTableVisible(true);
        c.helpPictureVisible = false;
        c.recordChords.checked = false;
        // The box would otherwise stay locked after a refused list.
        c.recordChords.enabled = true;
        s.TableToolRunning = false;
        e.changed();
        return;
    }

    step("Remove keys \"Off\"");
    // Runs backwards so that a removal does not shift lines still to be visited. Messages with a
    // last byte of 00 go, as in "90 3C 00".
    for (int i = int(lines.size()) - 1; i >= 0; --i) {
        const QString body = compactBody(lines.at(i));
        if (isKeyMessage(body) && body.endsWith(QStringLiteral("00")))
            lines.removeAt(i);
    }

    step("Empty timeline");
    SortChordList(lines, e.settings().ChordChannelHex);
    // Seen from the end, a mark directly followed by another mark has no events of its own and is
    // dropped. Of marks 5, 6 and 7 before a chord only 7 stays; a mark at the very end of the list
    // stays too.
    bool nextHeldMark = false;
    for (int i = int(lines.size()) - 1; i >= 0; --i) {
        const bool mark = compactBody(lines.at(i)).contains(QLatin1Char('*'));
        if (mark && nextHeldMark) {
            lines.removeAt(i);
            continue;
        }
        nextHeldMark = mark;
    }

    step("Delete duplicate entries");
    DedupeChordList(lines);
    const QString scriptText = e.scriptTable.text();
    // AskChordPosition searches the script for a score position only if the script has both time
    // marks and '#' lines.
    s.ScriptHasScorePositions = scriptText.contains(QLatin1Char('*')) && scriptText.contains(QLatin1Char('#'));

    step("Correct TimeLine positions");
    correctTimeLine(lines, beatsPerBar);
    c.helpPictureVisible = true;
    // AskChordPosition hides the window for each question and leaves it hidden, so it comes back
    // here.
    e.view().setWindowVisible(true);
    e.changed();
    e.pumpEvents();

    step("Add \"Off\" keys");
    addReleases(lines);

    step("Renumber");
    // Releases were appended at the end and moved marks may now coincide, hence the second sort
    // and removal of repeats. After a cancel both are skipped.
    if (!s.CancelWait) {
        SortChordList(lines, e.settings().ChordChannelHex);
        step("Delete duplicate entries");
        DedupeChordList(lines);
    }

    step("New line numbers");
    // addReleases left the counter at the end of the list; the final numbers start over.
    e.ScriptLineCounter = 0;
    for (QString& line : lines) {
        const QString rest = (line.contains(QLatin1Char(':')) ? afterFirst(line, QLatin1Char(':')) : line)
                                 .remove(QLatin1Char('\t'));
        line = FormatScriptLine(e.NextSequenceNo() + QLatin1Char(':') + rest.trimmed());
    }
    // The blank line goes first because it would hide a closing mark. A mark left last has no
    // chord after it and is dropped as well.
    if (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    if (!lines.isEmpty() && lines.last().contains(QStringLiteral("TimeLine")))
        lines.removeLast();
    e.chordList.setLines(lines);
    restoreWindow(before.left(), before.top(), before.width());
    s.TableToolRunning = false;
    e.changed();
}

void ChordCheck::correctTimeLine(QStringList& lines, int beatsPerBar)
{
    ScriptEditor& e = m_editor;
    ScriptControls& c = e.controls;
    // Kept across all questions, so each search of the script resumes near the place the previous
    // one found.
    int searchLine = 0;
    int allowedCount = 0;
    int onlyAllowed = 0;
    for (int k = 0; k < int(c.chordBeatAllowed.size()); ++k) {
        if (c.chordBeatAllowed[k]) {
            ++allowedCount;
            onlyAllowed = k + 1;
        }
    }
    for (int i = 0; i < lines.size(); ++i) {
        if (i % 10 == 0) {
            e.view().setProgress(i);
            e.pumpEvents();
        }
        if (cancelled())
            break;
        const QString line = lines.at(i);
        if (!line.contains(QLatin1Char('*')))
            continue;
        int bar = 1;
        int beat = 1;
        e.DecodeTimeMark(line, bar, beat);
        // A signature still on "Auto" reads as 4/4 once a mark was decoded.
        const int beats = beatsPerBar > 0 ? beatsPerBar : e.state.TimeMarkBeatsPerBar;
        int newBeat = beat;
        // The range test guards the array access; a beat outside 1 to 6 counts as allowed.
        const bool notAllowed = beat >= 1 && beat <= 6 && !c.chordBeatAllowed[beat - 1];
        // With several allowed beats the player is asked about each mark off them. With exactly
        // one, every mark moves there without a question; with none, marks keep their beat.
        if (notAllowed && allowedCount > 1) {
            c.bar = bar;
            c.beat = beat;
            // AskChordPosition reads the chord from the editor's list at index i, so that list has
            // to match the working copy first.
            e.chordList.setLines(lines);
            newBeat = AskChordPosition(line, i, searchLine, beats, beat, bar);
        } else if (allowedCount == 1) {
            newBeat = onlyAllowed;
        }
        // The time counts beats from the start of the piece: bar 3 moved to beat 1 with four beats
        // per bar gives (3 - 1) * 4 + 1 = 9, written "* 9; 3,1".
        lines[i] = cutBefore(line, QLatin1Char(':')) + QStringLiteral(": * ")
            + QString::number((bar - 1) * beats + newBeat) + QStringLiteral("; ") + QString::number(bar)
            + QLatin1Char(',') + QString::number(newBeat) + QStringLiteral("   ") + c.timeSignature.text()
            + QStringLiteral("  TimeLine");
    }
}

void ChordCheck::addReleases(QStringList& lines)
{
    ScriptEditor& e = m_editor;
    e.ScriptLineCounter = int(lines.size());
    // Fixed before the loop appends anything. An added release also begins with 9 and has six
    // digits, so a growing limit would make releases of releases without end.
    const int count = int(lines.size());
    e.view().showProgress(qMax(0, 2 * (count - 1)));
    QString mark;
    for (int i = 0; i < count; ++i) {
        if (i % 10 == 0) {
            e.view().setProgress(i);
            e.pumpEvents();
        }
        if (e.state.CancelWait)
            break;
        const QString line = lines.at(i);
        const QString body = compactBody(line);
        if (line.contains(QLatin1Char('*'))) {
            // The release gets the mark its press stands under. The later sort puts it behind the
            // presses of that time, and the repeated marks fall together in DedupeChordList.
            mark = afterFirst(line, QLatin1Char(':'));
            continue;
        }
        if (body.size() != 6 || !body.startsWith(QLatin1Char('9')))
            continue;
        QString comment;
        const qsizetype semicolon = line.indexOf(QLatin1Char(';'));
        if (semicolon >= 0)
            comment = line.mid(semicolon).remove(QLatin1Char('\t')).replace(QStringLiteral("On"), QStringLiteral("Off"));
        lines << e.NextSequenceNo() + QStringLiteral(": ") + mark;
        // The press "903C64" becomes the release "903C00", a note-on with velocity 0, which MIDI
        // treats as note-off; "On" in the comment turns to "Off".
        lines << e.NextSequenceNo() + QStringLiteral(": ") + SpaceHexPairs(body.left(4) + QStringLiteral("00"))
                + comment;
    }
}

void ChordCheck::restoreWindow(int left, int top, int width)
{
    ScriptEditor& e = m_editor;
    ScriptControls& c = e.controls;
    BeatDisplayLink& display = e.beat().display();
    e.SetRunMode(true);
    c.chordListVisible = true;
    c.helpPictureVisible = false;
    e.view().setTableVisible(true);
    e.view().hideProgress();
    // Needed for the next run, which refuses to start while the caption is "Cancel".
    c.chordCheckCaption = QStringLiteral("Check/Sort chords");
    display.moveTo(left, top);
    c.convertAscii.clear();
    const int code = display.BeatSignatureCode();
    display.CloseBeatDisplay();
    display.ShowBeatDisplay(0, 0, code, width);
    e.ShowTimeMarkPosition();
    c.chordCheckVisible = true;
    c.chordInputCloseVisible = true;
    display.bringToFront();
    c.recordChords.enabled = true;
}

bool ChordCheck::FindScorePosition(int& SearchLine, int T)
{
    ScriptEditor& e = m_editor;
    const QStringList& table = e.scriptTable.lines();
    for (int i = qMax(0, SearchLine); i < table.size(); ++i) {
        const QString& line = table.at(i);
        // Pages are turned for every '>' line passed, so the viewer shows the page that belongs to
        // the mark found.
        if (line.contains(QLatin1Char('>'))) {
            ViewerPages& pages = e.runner().pages();
            pages.requestPage(true);
            e.state.ScriptPageTurnActive = true;
            e.runner().TurnScriptPage();
            e.state.ScriptPageTurnActive = false;
        }
        if (!line.contains(QLatin1Char('*')))
            continue;
        bool ok = false;
        const int value = compactBody(afterFirst(line, QLatin1Char('*'))).toInt(&ok);
        // Marks without a plain number are passed over. For T = 9 and marks 5 and 13 the search
        // stops at 13.
        if (!ok || value < T)
            continue;
        SearchLine = 0;
        // The nearest '#' line above the mark holds the position. The next search starts right
        // behind it, or from the top if there is none; the result is true in both cases.
        for (int j = i - 1; j >= 0; --j) {
            if (!table.at(j).contains(QLatin1Char('#')))
                continue;
            const QString position = compactBody(afterFirst(table.at(j), QLatin1Char('#')));
            if (position.contains(QLatin1Char(',')))
                e.MoveBeatDisplay(position);
            SearchLine = j + 1;
            break;
        }
        return true;
    }
    return false;
}

int ChordCheck::AskChordPosition(const QString& Line, int Index, int& SearchLine, int BeatsPerBar, int Beat, int Bar)
{
    ScriptEditor& e = m_editor;
    ScriptState& s = e.state;
    BeatDisplayLink& display = e.beat().display();
    e.view().setWindowVisible(false);
    bool found = false;
    if (e.host().pdfViewerStarted() && s.ScriptHasScorePositions)
        found = FindScorePosition(SearchLine, timeMarkNumber(Line).value_or(0));
    const QString chord = ChordNotesText(e.chordList.lines(), Index);
    e.controls.chordCheckCaption = kCancelCaption;
    e.changed();
    const bool fewBeats = BeatsPerBar < 6;
    // Below six beats per bar the display has two marks for each beat: beat 3 checks mark 4, and
    // marks 4 and 5 both read back as beat 3. From six beats on there is one mark per beat.
    const int mark = fewBeats ? (Beat - 1) * 2 : Beat - 1;
    if (!found) {
        const QRect table = e.view().windowRect();
        const QRect size = display.bounds();
        display.moveTo(table.center().x() - size.width() / 2, table.center().y() - size.height() / 2);
    }
    display.setCaption(QStringLiteral("Bar:") + QString::number(Bar) + QStringLiteral(" Ch:") + chord);
    display.bringToFront();
    // The present beat is checked beforehand, so an answer without another choice keeps it.
    display.checkBeatMark(mark);
    const quint32 colour = display.colour();
    display.setColour(kAskColour);

    s.BeatButtonWaiting = true;
    platform::Clock* clock = e.beat().clock();
    // A display that went away can no longer be clicked; the wait ends with it.
    while (s.BeatButtonState != QLatin1String(",") && !s.ChordCheckStopped && !s.CancelWait
           && display.displayExists()) {
        if (clock)
            foundation::WaitMs(kAskWaitMs, *clock);
        display.bringToFront();
        // The click and the cancel arrive through these events; without pumping, the loop could
        // not see them.
        e.pumpEvents();
    }
    s.BeatButtonWaiting = false;
    // A "," left standing would end the next question before the player could answer.
    s.BeatButtonState = QStringLiteral("*");
    display.setColour(colour);
    const int checked = display.checkedBeatMark();
    if (checked < 0)
        return Beat;
    return fewBeats ? checked / 2 + 1 : checked + 1;
}

void ScriptEditor::checkChords(bool noteKeypadShown)
{
    ChordCheck(*this).run(noteKeypadShown);
}

void ScriptEditor::SetChordRecordLayout(bool On)
{
    ScriptControls& c = controls;
    // Set before ShowChordPositionBoxes is called, which returns at once while this is false.
    c.chordPositionsVisible = On;
    if (On) {
        c.sendCommandVisible = false;
        c.replaceTextVisible = false;
        c.commandLineVisible = false;
        ShowChordPositionBoxes();
        c.runLabelVisible = false;
        c.chordInputCloseVisible = true;
    } else {
        c.chordInputCloseVisible = false;
        c.sendCommandVisible = true;
        c.replaceTextVisible = true;
        c.commandLineVisible = true;
        c.runLabelVisible = true;
    }
    c.chordCheckVisible = On;
    changed();
}

void ScriptEditor::ShowChordPositionBoxes()
{
    ScriptControls& c = controls;
    if (!c.chordPositionsVisible)
        return;
    const int beats = GetBeatsPerBar();
    if (beats == 0)
        c.timeSignature.itemIndex = 0;
    c.chordBeatBoxes = 3;
    // Only beat 1 is allowed after each call. If no further box is ticked, correctTimeLine moves
    // every mark to beat 1 without asking.
    c.chordBeatAllowed.fill(false);
    c.chordBeatAllowed[0] = true;
    switch (beats) {
    case 3:
        c.chordBeatBoxes = 3;
        break;
    case 2:
    case 4:
        c.chordBeatBoxes = 4;
        break;
    case 5:
        c.chordBeatBoxes = 5;
        break;
    case 6:
        c.chordBeatBoxes = 6;
        break;
    default:
        break;
    }
    changed();
}

} // namespace brenkolt::script
