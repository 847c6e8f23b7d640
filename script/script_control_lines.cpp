// The control lines of "Script control" written while the song plays (page
// turns, waits and pauses), the shift of a block of time marks ("Move"), and
// the table tools beside them: "Replace text", "Remove Gm/XG Reset" and the
// "Delete all" family.

#include "script/script_editor.h"

#include "foundation/captions.h"
#include "script/beat_display_control.h"
#include "script/script_find.h"
#include "script/script_lines.h"
#include "script/script_runner.h"

#include <optional>

namespace brenkolt::script {

namespace {

// DeleteAllOfKind lets pending events run on the line indexes divisible by this, such as 20, 10
// and 0 in a table of 25 lines, instead of on every line.
constexpr int kEventsEveryLines = 10;
constexpr int kMoveNoteMs = 2000;
// moveTimeMarks puts back at most this many tabs, so a line with twelve tabs that it rewrites
// comes out with ten.
constexpr int kMaxCountedTabs = 10;

QString withoutTabs(QString text)
{
    return text.remove(QLatin1Char('\t'));
}

QString controlCollapseBlanks(QString text)
{
    // One replace pass only halves a run of blanks, so it repeats until no pair is left: four
    // blanks become two, then one.
    while (text.contains(QLatin1String("  ")))
        text.replace(QLatin1String("  "), QLatin1String(" "));
    return text;
}

// The whole trimmed text has to be a decimal int. An empty field, "3 4" or the resting words
// "From" and "To" give no value, while "-5" does.
std::optional<int> controlIntegerOf(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The mark of a time-mark code: the text after its "*", trimmed, up to the
// first blank.
QString markOf(const QString& code)
{
    // Without a "*" the search gives -1 and the whole text is taken, so callers check for the "*"
    // first. " * 12 x" gives "12".
    QString mark = code.mid(code.indexOf(QLatin1Char('*')) + 1).trimmed();
    const qsizetype blank = mark.indexOf(QLatin1Char(' '));
    return blank < 0 ? mark : mark.left(blank);
}

// A line's code for "Move": tabs removed, cut before ";", after ":".
QString moveCode(const QString& line)
{
    // The comment is cut off before the colon is looked for, so a ":" inside a comment is not
    // taken for the end of the line number. "00012: * 40;Bar: 3" gives " * 40"; a line without a
    // colon is kept from its start.
    QString code = withoutTabs(line);
    const qsizetype semicolon = code.indexOf(QLatin1Char(';'));
    if (semicolon >= 0)
        code.truncate(semicolon);
    return code.mid(code.indexOf(QLatin1Char(':')) + 1);
}

} // namespace

void ScriptEditor::ReselectMarkedLine(int Index)
{
    if (Index == kNoLine || !m_view->isTableVisible())
        return;
    m_view->moveCaretToTop();
    SelectScriptLine(Index);
    if (m_view->isWindowVisible())
        m_view->focusTable();
}

// The last table line decides between two ways. If it is a plain "$" jump, the page part is added
// to that line and no page is turned now. Otherwise the pages are turned at once and a new "#"
// line is appended.
void ScriptEditor::insertPageLine(bool forward)
{
    const QString last = scriptTable.line(scriptTable.lineCount() - 1);
    const qsizetype semicolon = last.indexOf(QLatin1Char(';'));
    // The code part keeps the line number, since the jump branch writes the line back whole. The
    // comment is held apart, so a ">" inside it does not count as a page part.
    QString code = semicolon < 0 ? last : withoutTabs(last.left(semicolon));
    const QString comment = semicolon < 0 ? QString() : last.mid(semicolon + 1);
    // Only a plain jump line takes the page part.
    if (!code.contains(QLatin1Char('$')) || code.contains(QLatin1Char('<')) || code.contains(QLatin1Char('>')))
        code.clear();

    const int pages = controls.pageCount;
    if (code.isEmpty()) {
        ViewerPages& viewer = runner().pages();
        // A page count of 0 still turns one page; a count of 3 asks for and turns a page three
        // times.
        for (int n = 0; n < qMax(pages, 1); ++n) {
            viewer.requestPage(forward);
            // The flag is up only around TurnScriptPage and is lowered before the next page is
            // requested.
            state.ScriptPageTurnActive = true;
            runner().TurnScriptPage();
            state.ScriptPageTurnActive = false;
        }
    }
    state.MarkedLineIndex = m_view->caretLine();
    // Only the forward direction refuses 0; backward writes "<0". The test comes after the page
    // turning, so the refusal stops the writing of the line and not the turn.
    if (forward && pages == 0) {
        m_view->showMessage(foundation::UserMessage::alert(QStringLiteral("17227")));
        return;
    }

    const int pass = controls.chosenPass;
    const QChar arrow = forward ? QLatin1Char('>') : QLatin1Char('<');
    if (code.isEmpty()) {
        // Called before the append, so that a mark it adds stands above the page line it belongs
        // to.
        InsertTimeMark(QLatin1Char('A'));
        const QString passPart = pass != 0 ? QStringLiteral("-") + QString::number(pass) + QLatin1Char(' ') : QString();
        // With pass 3 and two pages forward, the text after the line number is "-3 # >2", then six
        // tabs and ";Next page". With pass 0 the "-3 " is left out.
        scriptTable.append(NextSequenceNo() + QStringLiteral(": ") + passPart + QStringLiteral("# ") + arrow
                           + QString::number(pages) + QString(6, QLatin1Char('\t'))
                           + (forward ? QStringLiteral(";Next page") : QStringLiteral(";Prev page")));
    } else {
        // Here the pass follows the jump code directly: "00010: $1,40" with pass 3 and two pages
        // forward becomes "00010: $1,40-3 > 2", followed by five tabs and the old comment.
        const QString passPart = pass != 0 ? QStringLiteral("-") + QString::number(pass) : QString();
        scriptTable.setLine(scriptTable.lineCount() - 1, code + passPart + QLatin1Char(' ') + arrow + QLatin1Char(' ')
                                                            + QString::number(pages) + QString(5, QLatin1Char('\t'))
                                                            + QLatin1Char(';') + comment);
    }

    // A stored coordinate of 0 counts as no stored position, which is also what FormCreate sets.
    // Only a display that exists and is shown gets moved.
    if (forward && state.BeatStoredX != 0 && state.BeatStoredY != 0 && beat().display().displayExists()
        && beat().display().isShown())
        beat().display().moveTo(state.BeatStoredX, state.BeatStoredY);
    // Both branches leave the written line at the end of the table, so one index serves for
    // either.
    state.CurrentTableLine = scriptTable.lineCount() - 1;
    SelectScriptLine(state.CurrentTableLine);
    changed();
}

// The answer picks the line: a number other than 0 writes a wait that belongs to the caret line,
// exactly "0" writes a pause, and an empty answer leaves the table alone. Other text writes
// nothing and only selects the marked line again.
void ScriptEditor::insertWaitLine()
{
    state.MarkedLineIndex = m_view->caretLine();
    const QString answer = m_view->askText(foundation::caption("Waiting of tact"), QStringLiteral("17286"), {}).trimmed();
    if (answer.isEmpty())
        return;
    // The caret line was noted before the question was asked; this index is used for the rest of
    // the method.
    const int marked = state.MarkedLineIndex;
    const std::optional<int> bars = controlIntegerOf(answer);
    // A wait needs an existing caret line, because it borrows that line's number and comment.
    if (bars && *bars != 0 && marked >= 0 && marked < scriptTable.lineCount()) {
        QString chosen = withoutTabs(scriptTable.line(marked));
        QString number;
        const qsizetype colon = chosen.indexOf(QLatin1Char(':'));
        if (colon >= 0) {
            number = chosen.left(colon);
            chosen.remove(0, colon + 1);
        }
        QString chosenComment;
        const qsizetype semicolon = chosen.indexOf(QLatin1Char(';'));
        if (semicolon >= 0)
            chosenComment = chosen.mid(semicolon + 1);
        // A marked line without a number of its own gives the wait the number "00000".
        if (number.trimmed().isEmpty())
            number = QStringLiteral("00000");
        // The marked line's comment is carried on: "Intro" with the answer 4 gives ";Intro Wait 4
        // bar". Blanks doubled by joining the parts are reduced to one.
        const QString comment = controlCollapseBlanks(QLatin1Char(';') + chosenComment + QStringLiteral(" Wait ") + answer
                                               + QStringLiteral(" bar"))
                                    .trimmed();
        const int pass = controls.chosenPass;
        // Pass 2 and four bars give "-2 % 4" followed directly by the comment.
        const QString body = (pass != 0 ? QStringLiteral("-") + QString::number(pass) : QString())
            + QStringLiteral(" % ") + QString::number(*bars) + comment;
        InsertTimeMark(QLatin1Char('A'));
        // The wait keeps the number of the line it belongs to.
        scriptTable.append(number + QStringLiteral(": ") + FormatScriptLine(body));
    } else if (answer == QLatin1String("0")) {
        // A pause is a "%" with no number behind a "#". DeleteAllOfKind tells it from a wait by
        // that "#".
        const QString pause = NextSequenceNo() + QStringLiteral(": # %") + QString(5, QLatin1Char('\t'))
            + QStringLiteral(";Pausing 1/16");
        // At the end of the table, or without a caret line, the pause is appended after a time
        // mark. In the middle it goes straight below the marked line, with no mark of its own.
        if (marked == kNoLine || marked >= scriptTable.lineCount() - 1) {
            InsertTimeMark(QLatin1Char('A'));
            scriptTable.append(pause);
        } else {
            scriptTable.insertLine(marked + 1, pause);
        }
    }
    ReselectMarkedLine(state.MarkedLineIndex);
}

// "From" and "To" are table line indexes, both included, not mark numbers. One walk over the whole
// table adds the offset to the marks inside that range and to a jump target when the range holds a
// mark with the new number.
void ScriptEditor::moveTimeMarks()
{
    state.MarkedLineIndex = m_view->caretLine();
    const std::optional<int> from = controlIntegerOf(controls.jumpFrom);
    const std::optional<int> to = controlIntegerOf(controls.jumpTo);
    if (!from || !to) {
        m_view->showMessage(foundation::UserMessage::alert(QStringLiteral("17228")));
        return;
    }
    // -1 parses as a number, so it needs this refusal of its own; the test above catches only text
    // that is no number.
    if (*from == -1 || *to == -1) {
        m_view->showMessage(
            foundation::UserMessage::alert(QStringLiteral("2910")));
        return;
    }
    const int offset = controls.moveOffset;
    if (offset == 0) {
        m_view->showMessage(foundation::UserMessage::alert(QStringLiteral("17230")));
        return;
    }

    m_view->setTableVisible(false);
    m_view->repaint();
    {
        // The inner block ends the batch's life before the table is shown again.
        ScriptTableBatch batch(scriptTable);
        for (int i = 0; i < scriptTable.lineCount(); ++i) {
            const QString line = scriptTable.line(i);
            // Tabs are counted over the whole line, then written back in one run between code and
            // comment, wherever they stood before.
            const int tabCount = qMin(int(line.count(QLatin1Char('\t'))), kMaxCountedTabs);
            const QString tabs(tabCount, QLatin1Char('\t'));
            QString text = withoutTabs(line);
            QString number;
            const qsizetype colon = text.indexOf(QLatin1Char(':'));
            if (colon >= 0) {
                number = text.left(colon + 1);
                text.remove(0, colon + 1);
            }
            QString comment;
            const qsizetype semicolon = text.indexOf(QLatin1Char(';'));
            if (semicolon >= 0) {
                // The comment keeps its ";" and leaves the text here, so the search for "*" below
                // sees only code.
                comment = text.mid(semicolon);
                text.truncate(semicolon);
            }
            const bool inRange = *from <= i && i <= *to;
            if (inRange && text.contains(QLatin1Char('*'))) {
                QString mark = text;
                // With the "*" gone the rest has to be a plain number, otherwise the line stays as
                // it is. With offset 8, "00005: * 40" becomes "00005: * 48".
                mark.remove(mark.indexOf(QLatin1Char('*')), 1);
                if (const std::optional<int> t = controlIntegerOf(mark)) {
                    const QString moved = number + QStringLiteral(" * ") + QString::number(*t + offset) + tabs + comment;
                    scriptTable.setLine(i, moved);
                    text = moved;
                }
            }
            if (!text.contains(QLatin1Char('$')))
                continue;
            text.remove(text.indexOf(QLatin1Char('$')), 1);
            text = text.trimmed();
            // The jump is split at its commas: "1,40,2" gives the jump part "1,", the target "40"
            // and the rest "2". Without a comma the jump part is empty and the whole text is the
            // target.
            const QString jump = text.left(text.indexOf(QLatin1Char(',')) + 1);
            text.remove(0, jump.size());
            const qsizetype comma = text.indexOf(QLatin1Char(','));
            const QString target = comma < 0 ? text : text.left(comma);
            const QString rest = comma < 0 ? QString() : text.mid(comma + 1);
            const std::optional<int> t = controlIntegerOf(target);
            if (!t)
                continue;
            const QString wanted = QString::number(*t + offset);
            // The range as it stands now: marks above this line have moved.
            bool hit = false;
            for (int k = qMax(0, *from); k <= *to && k < scriptTable.lineCount() && !hit; ++k) {
                const QString code = moveCode(scriptTable.line(k));
                hit = code.contains(QLatin1Char('*')) && markOf(code) == wanted;
            }
            // Without such a mark the jump keeps its old target. With one, "$ 1,40,2" and offset 8
            // become "$ 1,48,2", and the line's comment is replaced by one naming *48.
            if (hit)
                scriptTable.setLine(i, number + QStringLiteral(" $ ") + jump + wanted + QLatin1Char(',') + rest + tabs
                                           + QStringLiteral(";Jump to time line: *") + wanted);
        }
    }
    m_view->setTableVisible(true);
    // Offset and range go back to their resting values, so a second click cannot shift the same
    // marks again. "From" and "To" are the words moveOffsetChanged compares with.
    controls.moveOffset = 0;
    controls.jumpFrom = QStringLiteral("From");
    controls.jumpTo = QStringLiteral("To");
    controls.moveEnabled = false;
    changed();
}

// Works out whether "Move" can be clicked and how its caption looks, without touching the table. A
// range that does not parse or runs backwards ends early, with a short note in place of a new
// caption.
void ScriptEditor::moveOffsetChanged()
{
    ScriptControls& c = controls;
    c.moveEnabled = c.jumpFrom != QLatin1String("From") && c.jumpTo != QLatin1String("To") && c.moveOffset != 0;
    const std::optional<int> from = controlIntegerOf(c.jumpFrom);
    const std::optional<int> to = controlIntegerOf(c.jumpTo);
    // It writes through the same controls object that c refers to, so it overrides the value just
    // given to moveEnabled.
    const auto refuse = [this](const char* key) {
        controls.moveEnabled = false;
        beat().host().ShowTimedNote(QLatin1String(key), kMoveNoteMs);
        changed();
    };
    if (!from || !to)
        return refuse("17260");
    // Equal values pass: they name a range of one line.
    if (*to < *from)
        return refuse("17261");
    c.moveBold = true;
    c.moveStruckOut = false;
    c.moveCaption = QStringLiteral("Move");
    const QString signature = c.timeSignature.text();
    const qsizetype slash = signature.indexOf(QLatin1Char('/'));
    // "4/4" gives 4. A signature text without a "/" gives no value, and the caption then stays a
    // plain "Move".
    const std::optional<int> beatsPerBar = slash < 0 ? std::nullopt : controlIntegerOf(signature.left(slash));
    if (c.moveOffset != 0 && beatsPerBar && *beatsPerBar > 0) {
        // The caption is struck out when the offset is not a whole number of bars: in 4/4 an
        // offset of 6 leaves 2 and is struck out, while 8 and -4 are not. This is only a hint;
        // moveEnabled does not depend on it.
        c.moveStruckOut = c.moveOffset % *beatsPerBar != 0;
        c.moveCaption = QStringLiteral("Move ") + QString::number(c.moveOffset);
    }
    changed();
}

// Swaps only the code of the line that editTableLine noted. Its number, count of tabs and comment
// are kept, so "00007: 90 3C 40;Note" with "90 3E 40" typed becomes "00007: 90 3E 40;Note".
void ScriptEditor::replaceLineText()
{
    const int index = state.ReplaceTextLine;
    // Lines may have been deleted since the index was noted, so it is checked against the table as
    // it is now.
    if (index != kNoReplaceLine && index >= 0 && index < scriptTable.lineCount()) {
        const QString line = scriptTable.line(index);
        const QString tabs(line.count(QLatin1Char('\t')), QLatin1Char('\t'));
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        const QString number = colon < 0 ? QString() : line.left(colon + 1);
        const qsizetype semicolon = line.indexOf(QLatin1Char(';'));
        const QString comment = semicolon < 0 ? QString() : line.mid(semicolon);
        QString text = controls.commandLine;
        // A tab in the typed text would add to the tabs kept from the old line, so it becomes a
        // blank.
        text.replace(QLatin1Char('\t'), QLatin1Char(' '));
        scriptTable.setLine(index, number + QLatin1Char(' ') + text + tabs + comment);
        ReselectMarkedLine(state.MarkedLineIndex);
    }
    // Forgotten even when nothing was replaced; editTableLine has to name a line again before the
    // next replacement.
    state.ReplaceTextLine = kNoReplaceLine;
    controls.replaceTextEnabled = false;
    changed();
}

// Run mode is off and the table hidden for both searches and the renumbering; afterwards they are
// restored in reverse order. Renumbering comes last, so one pass covers both searches.
void ScriptEditor::removeResetLines()
{
    SetRunMode(false);
    m_view->setTableVisible(false);
    QString line;
    int index = kNoLine;
    FindScriptLine(scriptTable, line, QStringLiteral("F043104C00007E00F7"), index, true); // XG system on
    FindScriptLine(scriptTable, line, QStringLiteral("F07E7F0901F7"), index, true);       // GM system on
    RenumberScript(scriptTable, *m_view, m_pump);
    m_view->setTableVisible(true);
    SetRunMode(true);
}

// Kind picks the test each line has to meet. "+" is the exception: it strips a marker from the
// comment and deletes no line.
void ScriptEditor::DeleteAllOfKind(QChar Kind)
{
    const foundation::SetupValues& setup = m_settings->setup;
    // Channels 1 to 16 become the low digit of a MIDI status byte, so channel 10 gives "9" and the
    // note-on text "99".
    const auto channelDigit = [](int channel) {
        return QString::number(channel - 1, 16).toUpper();
    };
    // Channel 0 has no such digit, so these two kinds stop here. For the other kinds the note
    // texts below may be built from 0, but they are not used.
    if ((Kind == QLatin1Char('C') && setup.chordChannel == 0) || (Kind == QLatin1Char('M') && setup.mfc10Channel == 0))
        return;
    const QString chordNote = QLatin1Char('9') + channelDigit(setup.chordChannel);
    const QString mfcNote = QLatin1Char('9') + channelDigit(setup.mfc10Channel);
    static const char* const kMfcCommands[] = {"F0437E00", "F043730150080", "F04373015004000", "F043607D00",
                                               "F043607A00"};

    pumpEvents();
    m_view->showProgress(scriptTable.lineCount());
    {
        ScriptTableBatch batch(scriptTable);
        // Runs from the end, because deleting line i shifts only the lines behind it, which have
        // already been handled.
        for (int i = scriptTable.lineCount() - 1; i >= 0; --i) {
            m_view->setProgress(i);
            if (i % kEventsEveryLines == 0)
                pumpEvents();
            const QString line = scriptTable.line(i);
            const qsizetype semicolon = line.indexOf(QLatin1Char(';'));
            // Upper case makes hex digits typed in small letters match the upper-case texts
            // compared below.
            QString code = (semicolon < 0 ? line : line.left(semicolon + 1)).toUpper();
            runner().ApplyPassMarker(code, QLatin1Char('R'));
            // With the number cut off, digits in it cannot match a note text: "00090:" is not
            // taken for a note on channel 1.
            code = code.mid(code.indexOf(QLatin1Char(':')) + 1);
            bool remove = false;
            switch (Kind.unicode()) {
            case '#':
                // Pause lines also hold a "#", so a line with a "%" is left for the kind "%".
                remove = code.contains(QLatin1Char('#')) && !code.contains(QLatin1Char('%'));
                break;
            case '$':
                remove = code.contains(QLatin1Char('$')) && !code.contains(QLatin1Char('%'));
                break;
            case '%':
                // Both signs are required, so the pauses insertWaitLine writes as "# %" go, while
                // its waits, which have a "%" but no "#", stay.
                remove = code.contains(QLatin1Char('#')) && code.contains(QLatin1Char('%'));
                break;
            case '+':
                // The markers stand in the comment, so the whole line is searched and not the code
                // that was cut at the ";".
                for (const char* marker : {";(+)", ";(-)", ";(*)"}) {
                    if (line.contains(QLatin1String(marker))) {
                        // The marker "(+)" goes; the comment's ";" and the rest stay.
                        QString kept = line;
                        // Starting one place after the ";" and removing three characters turns
                        // ";(+)Intro" into ";Intro".
                        kept.remove(kept.indexOf(QLatin1String(";(")) + 1, 3);
                        scriptTable.setLine(i, kept);
                        // Leaves the marker loop only, so a line loses at most one marker in one
                        // call.
                        break;
                    }
                }
                break;
            case 'C':
                remove = code.contains(chordNote);
                break;
            case 'M': {
                // The command texts are written without blanks, so they are compared with a copy
                // of the code that has none either.
                const QString packed = QString(code).remove(QLatin1Char(' '));
                remove = code.contains(mfcNote);
                for (const char* command : kMfcCommands)
                    remove = remove || packed.contains(QLatin1String(command));
                break;
            }
            default:
                break;
            }
            if (remove)
                scriptTable.deleteLine(i);
        }
    }
    m_view->hideProgress();
}

} // namespace brenkolt::script
