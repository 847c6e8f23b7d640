// Loops and jumps of the script window: numbered jumps, the practice loop of
// "Set loop" with its entry from the top ("To loop"), the nine loop slots of
// Loop.yml and the views of the passes in which a time mark is played.

#include "script/script_editor.h"

#include "foundation/text_cuts.h"
#include "script/beat_display_control.h"
#include "script/script_find.h"
#include "script/script_lines.h"

#include "foundation/program_dir.h"
#include "platform/clock/clock.h"
#include "platform/paths/whole_file.h"

#include <QDir>
#include <QFile>

#include <optional>

namespace brenkolt::script {

namespace {

// Edits the script table on behalf of the jump, loop and pass controls. Two marked lines become
// either a numbered jump or a stored loop slot; setLoopToggled turns a slot into a temporary jump
// line, and toLoopToggled, which needs that line, adds an entry near the top. Both undo their own
// insertions by way of indexes and texts kept in state, so the order of undoing matters. The pass
// methods look up the current bar and beat in tables held in state and show the result through
// colours and captions.
constexpr int kLoopSlotCount = 9;
constexpr int kMaxPass = 20;
// How long the largest number stays in the jump field before the settled one replaces it.
constexpr int kJumpShowMs = 1000;
// How long the slot list stays open after a loop is saved.
constexpr int kSlotShowMs = 2000;
constexpr int kPassNoteMs = 5000;
// Nine short lines; anything much larger is no loop file of ours.
constexpr qint64 kMaxLoopFileBytes = 64 * 1024;

// Empty text, text that is no number and a value beyond int all give nullopt, so 0 stays a real
// result.
std::optional<int> integerOf(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The comments of the lines "Set loop" and "To loop" write, in the program's
// language. Nothing reads them back: the lines are found by their code.
constexpr char kLoopLineComment[] = "17301";
constexpr char kLoopTimeLineComment[] = "17302";
constexpr char kLoopEntryLineComment[] = "17303";

// Brings its own semicolon, so the result can be appended to a code and passed to
// FormatScriptLine, which splits the two again.
QString loopComment(const ScriptEditor& editor, const char* key)
{
    return QLatin1Char(';') + editor.text(QLatin1String(key));
}

using foundation::cutBefore;

// The line without its number and comment, as the jump button reads marks.
QString markBody(const QString& line)
{
    // The comment goes first, so a colon inside it is not taken for the one after the number.
    // Without a colon the removal below takes nothing.
    QString text = cutBefore(line, QLatin1Char(';'));
    text.remove(0, text.indexOf(QLatin1Char(':')) + 1);
    return text;
}

QString loopFilePath()
{
    // The name is appended without a separator, so the directory has to end in one.
    return QDir::fromNativeSeparators(foundation::GetProgramDir()) + QStringLiteral("Loop.yml");
}

} // namespace

// Compares without blanks and tabs: the mark "* 4" becomes the key "*4XXX", and the line "00012: *
// 4 ;1,4" becomes the same text once its number and comment are cut.
int ScriptEditor::FindLoopLine(const QString& Mark) const
{
    const QString key = QString(Mark).remove(QLatin1Char(' ')) + QStringLiteral("XXX");
    int found = kNoLoopLine;
    // Runs from the bottom and does not stop at a match, so the topmost matching line is the one
    // returned.
    for (int i = scriptTable.lineCount() - 1; i >= 0; --i) {
        QString code = scriptTable.line(i);
        code.remove(QLatin1Char(' '));
        code.remove(QLatin1Char('\t'));
        const qsizetype colon = code.indexOf(QLatin1Char(':'));
        if (colon >= 0)
            code.remove(0, colon + 1);
        code = cutBefore(code, QLatin1Char(';')).trimmed() + QStringLiteral("XXX");
        // The tail anchors the mark at the code's end: "*4" is not "*14".
        if (code.contains(key))
            found = i;
    }
    return found;
}

// Takes the mark with or without its star. With 4 beats per bar, 1, 5 and 17 start a bar while 0
// and 16 do not. The answer depends on the signature the beat display holds at the moment.
bool ScriptEditor::IsBarStartTimeMark(const QString& Mark)
{
    QString text = Mark;
    const qsizetype star = text.indexOf(QLatin1Char('*'));
    if (star >= 0)
        text.remove(star, 1);
    const std::optional<int> mark = integerOf(text);
    const int beatsPerBar = beat().display().BeatSignatureCode();
    return mark && beatsPerBar > 0 && *mark % beatsPerBar == 1;
}

void ScriptEditor::EnableForLoopMode(bool On)
{
    // True locks the table. The line indexes that loop mode keeps in state hold only while no
    // other line is inserted or deleted.
    controls.tableReadOnly = On;
    controls.loopModeLocked = On;
    changed();
}

void ScriptEditor::LoadLoops()
{
    QFile file(loopFilePath());
    // A file that is too large or cannot be opened leaves the slots in memory as they are.
    if (file.size() > kMaxLoopFileBytes || !file.open(QIODevice::ReadOnly))
        return;
    // Splitting gives at least one element even for an empty file, so last() below is valid.
    const QList<QByteArray> lines = file.readAll().split('\n');
    if (state.LoopSlots.size() < kLoopSlotCount)
        state.LoopSlots.resize(kLoopSlotCount);
    // A file that ends with a line break has no further line after it.
    const int count = int(lines.size()) - (lines.last().isEmpty() ? 1 : 0);
    // Slots beyond the lines of a shorter file keep what they held before.
    for (int i = 0; i < qMin(count, kLoopSlotCount); ++i) {
        QByteArray line = lines.at(i);
        // SaveLoops ends its lines with CR and LF, and the split took only the LF.
        if (line.endsWith('\r'))
            line.chop(1);
        state.LoopSlots[i] = QString::fromLatin1(line);
    }
}

void ScriptEditor::SaveLoops()
{
    QByteArray bytes;
    // Empty slots are written as empty lines, because a slot is known by its line position alone:
    // dropping one would shift the slots after it.
    for (int i = 0; i < kLoopSlotCount; ++i)
        bytes += (i < state.LoopSlots.size() ? state.LoopSlots.at(i) : QString()).toLatin1() + "\r\n";
    // A file that cannot be written stays as it was, unreported.
    platform::writeWholeFile(loopFilePath(), bytes);
}

int ScriptEditor::CountJumpLines()
{
    int count = 0;
    for (const QString& line : scriptTable.lines()) {
        QString text = line;
        text.replace(QLatin1Char('\t'), QLatin1Char(' '));
        QString code = cutBefore(text, QLatin1Char(';'));
        // The number has to go before the digits are read, or it would become part of the value.
        code.remove(0, code.indexOf(QLatin1Char(':')) + 1);
        if (!code.contains(QLatin1Char('$')))
            continue;
        code.remove(code.indexOf(QLatin1Char('$')), 1);
        // Without the separators the fields run together into one value: "$ 3,17,8" is read as
        // 3178. The value serves no other purpose than the tests for readable and nonzero.
        for (QChar c : {QLatin1Char(','), QLatin1Char('.'), QLatin1Char('>'), QLatin1Char('<'), QLatin1Char('%'),
                        QLatin1Char(' ')})
            code.remove(c);
        bool ok = false;
        const qlonglong value = code.toLongLong(&ok);
        if (!ok) {
            m_view->showMessage(foundation::UserMessage::note(QStringLiteral("17205"), code, text));
            // The first unreadable jump ends the count, so the result covers just the lines above
            // it.
            break;
        }
        if (value != 0)
            ++count;
    }
    return count;
}

// Has to run after each change of controls.nextJump to bring state and button caption in line. A 0
// in the field is shown as 1 in the caption but stored as 0.
void ScriptEditor::nextJumpChanged()
{
    state.NextJumpNumber = controls.nextJump;
    controls.jumpCaption = QStringLiteral("$Jump ") + QString::number(controls.nextJump == 0 ? 1 : controls.nextJump);
    changed();
}

void ScriptEditor::insertJump()
{
    ScriptControls& c = controls;
    // The words "From" and "To" stand in the fields until lines are chosen.
    if (c.jumpFrom.trimmed() == QLatin1String("From") || c.jumpTo.trimmed() == QLatin1String("To")) {
        m_view->showMessage(foundation::UserMessage::note(QStringLiteral("17269")));
        return;
    }
    state.MarkedLineIndex = m_view->caretLine();
    const int count = scriptTable.lineCount();
    // The fields hold table indexes, not the numbers written in the lines, so the valid range is 0
    // to count - 1.
    const std::optional<int> from = integerOf(c.jumpFrom);
    if (!from || *from < 0 || *from >= count) {
        m_view->showMessage(
            foundation::UserMessage::note(QStringLiteral("2919")));
        return;
    }
    QString fromMark = markBody(scriptTable.line(*from));
    // Without a star the position is the text's size, where remove takes nothing.
    fromMark.remove(fromMark.indexOf(QLatin1Char('*')) < 0 ? fromMark.size() : fromMark.indexOf(QLatin1Char('*')), 1);
    // A "From" line without a mark counts as mark 0, which is no bar start.
    const int fromT = integerOf(fromMark).value_or(0);
    // Taken before the two new lines are appended, so the comparison further down does not include
    // them.
    state.JumpLineCount = CountJumpLines();
    const std::optional<int> to = integerOf(c.jumpTo);
    if (!to || *to < 0 || *to >= count) {
        m_view->showMessage(foundation::UserMessage::note(QStringLiteral("2920")));
        return;
    }
    QString toMark = markBody(scriptTable.line(*to));
    if (!toMark.contains(QLatin1Char('*'))) {
        m_view->showMessage(foundation::UserMessage::note(QStringLiteral("17206")));
        return;
    }
    toMark.remove(toMark.indexOf(QLatin1Char('*')), 1);
    // A target with a star but no readable number inserts nothing, yet the fields are still reset
    // at the end.
    if (const std::optional<int> toT = integerOf(toMark)) {
        // Both ends must start a bar. A mark of 0 fails here, so a "From" line without a mark
        // stops at this point.
        if (!IsBarStartTimeMark(QStringLiteral("* ") + QString::number(fromT))) {
            m_view->showMessage(foundation::UserMessage::alert(QStringLiteral("17267")));
            return;
        }
        if (!IsBarStartTimeMark(QStringLiteral("* ") + QString::number(*toT))) {
            m_view->showMessage(foundation::UserMessage::alert(QStringLiteral("17268")));
            return;
        }
        if (*from == *to) {
            m_view->showMessage(foundation::UserMessage::alert(
                QStringLiteral("2921")));
            return;
        }
        // The mark of the "From" line is repeated at the end of the table, and the jump follows
        // it. Each line draws its own sequence number, so the two calls must stay in this order.
        scriptTable.append(NextSequenceNo() + QStringLiteral(": * ") + QString::number(fromT)
                           + QString(6, QLatin1Char('\t')) + QLatin1Char(';') + QString::number(c.bar) + QLatin1Char(',')
                           + QString::number(c.beat) + QLatin1Char(' ') + c.timeSignature.text()
                           + QStringLiteral("  TimeLine"));
        // The jump holds its number, the target mark and the target's table index: jump 3 to mark
        // 17 at index 42 reads "$ 3,17,42".
        scriptTable.append(NextSequenceNo() + QStringLiteral(": $ ") + QString::number(c.nextJump) + QLatin1Char(',')
                           + QString::number(*toT) + QLatin1Char(',') + QString::number(*to)
                           + QString(5, QLatin1Char('\t')) + QStringLiteral(";Jump to time line: * ")
                           + QString::number(*toT));
        c.nextJump = qMin(c.nextJump + 1, kMaxJumpNumber);
        nextJumpChanged();
        if (c.nextJump <= state.JumpLineCount) {
            // The next free number shows after a glimpse of the largest one.
            c.nextJump = qBound(0, scriptTable.lineCount() - 1, kMaxJumpNumber);
            nextJumpChanged();
            // Fixed now and captured by value, since the callback runs after this method has
            // returned.
            const int settled = qBound(0, state.JumpLineCount, kMaxJumpNumber);
            if (platform::Clock* clock = beat().clock()) {
                clock->singleShot(kJumpShowMs, [this, settled] {
                    controls.nextJump = settled;
                    nextJumpChanged();
                });
            } else {
                c.nextJump = settled;
                nextJumpChanged();
            }
        }
    }
    // Puts the placeholders back, which makes jumpRangeChanged disable the jump and move controls.
    c.jumpFrom = QStringLiteral("From");
    c.jumpTo = QStringLiteral("To");
    jumpRangeChanged();
}

void ScriptEditor::chooseJumpLine(bool from)
{
    int index = m_view->caretLine();
    QString text;
    // On the last line of the table the text stays empty, so the search below looks for a mark
    // further up.
    if (index >= 0 && index != scriptTable.lineCount() - 1)
        text = scriptTable.line(index);
    if (!text.contains(QLatin1Char('*'))) {
        QString code;
        const int above = FindPreviousTimeMark(scriptTable.lines(), index, code);
        if (above >= 0) {
            // The index moves to the mark that was found, because the field must name the line of
            // the mark and not the caret's.
            index = above;
            text = scriptTable.line(above);
        }
    }
    // With no mark at the caret or above it, the field keeps its old content.
    if (text.contains(QLatin1Char('*')))
        (from ? controls.jumpFrom : controls.jumpTo) = QString::number(index);
    // Suggests the number after the existing jumps, up to the largest one allowed.
    controls.nextJump = qMin(CountJumpLines() + 1, kMaxJumpNumber);
    nextJumpChanged();
    jumpRangeChanged();
}

void ScriptEditor::chooseWholeTable()
{
    controls.jumpTo = QString::number(scriptTable.lineCount());
    controls.jumpFrom = QStringLiteral("1");
    jumpRangeChanged();
}

void ScriptEditor::jumpRangeChanged()
{
    ScriptControls& c = controls;
    // Any text other than the placeholder enables the jump; whether it is a usable index is tested
    // on insertion. Moving also needs an offset other than 0.
    c.jumpEnabled = c.jumpFrom != QLatin1String("From") && c.jumpTo != QLatin1String("To");
    c.moveEnabled = c.jumpEnabled && c.moveOffset != 0;
    changed();
}

// Handles both directions. With no loop in place it resolves the chosen slot into a start and an
// end line and inserts a jump after the end; otherwise it removes what was inserted and resets the
// loop controls.
void ScriptEditor::setLoopToggled()
{
    ScriptControls& c = controls;
    ScriptState& s = state;
    hideLoopSlots();
    // Read once, since clearBox changes the control and runs this method again while the outer
    // call is still active.
    const bool checked = c.setLoop.checked;
    // Clearing the box runs this again, unchecked, as the box's own change does.
    const auto clearBox = [this] {
        // Ends the recursion: the nested run finds the box clear and does not call itself again.
        if (!controls.setLoop.checked)
            return;
        controls.setLoop.checked = false;
        setLoopToggled();
    };

    int startIndex = kNoLoopLine;
    int endIndex = kNoLoopLine;
    QString startBeat;
    QString endNumber;
    const int count = scriptTable.lineCount();
    // A key means a loop line is in the table already. The slot is then not read, both indexes
    // stay unset, and control goes to the removing branch below.
    if (s.LoopJumpKey.isEmpty()) {
        if (s.ScriptModified && ScriptHasControlLines(QLatin1Char('1'))
            && m_view->ask(foundation::UserMessage{QStringLiteral("17266"), {}, {}, {},
                                                   foundation::UserMessage::Kind::Question})) {
            sortScript();
            return;
        }
        LoadLoops();
        const QString slot = c.loopSlot >= 1 && c.loopSlot <= s.LoopSlots.size() ? s.LoopSlots.at(c.loopSlot - 1)
                                                                                : QString();
        if (slot.isEmpty()) {
            clearBox();
            changed();
            return;
        }
        // A slot holds the start mark, a semicolon and the end mark, such as "*1;*17".
        const QString startMark = cutBefore(slot, QLatin1Char(';'));
        const QString endMark = slot.mid(slot.indexOf(QLatin1Char(';')) + 1);
        // The marks are judged only when the box is being set, so a signature changed in the
        // meantime cannot keep the box from being cleared.
        if (checked && !IsBarStartTimeMark(startMark)) {
            m_view->showMessage(foundation::UserMessage::alert(QStringLiteral("17267")));
            clearBox();
            return;
        }
        if (checked && !IsBarStartTimeMark(endMark)) {
            m_view->showMessage(foundation::UserMessage::alert(QStringLiteral("17268")));
            clearBox();
            return;
        }
        startIndex = FindLoopLine(startMark);
        endIndex = FindLoopLine(endMark);
        if (startIndex == kNoLoopLine || startIndex >= count) {
            if (checked) {
                s.LoopJumpKey.clear();
                m_view->showMessage(foundation::UserMessage::alert(QStringLiteral("17218")));
            }
        } else {
            for (int i = startIndex; i < count; ++i) {
                const QString line = scriptTable.line(i);
                // The first beat position line at or below the start is shown, so the display
                // stands where the loop begins. The comment is cut off before the position is
                // handed over.
                if (line.contains(QLatin1Char('#')) && line.contains(QLatin1Char(','))) {
                    const QString position = cutBefore(line, QLatin1Char(';'));
                    beat().ShowLineBeatPosition(position.mid(position.indexOf(QLatin1Char('#'))));
                    break;
                }
            }
            if (endIndex != kNoLoopLine && endIndex < count) {
                const QString startLine = scriptTable.line(startIndex);
                const qsizetype semicolon = startLine.indexOf(QLatin1Char(';'));
                // A mark without a comment is still a mark: its T is the loop's
                // start beat, not an empty one that no jump could reach.
                const QString code = semicolon < 0 ? startLine : startLine.left(semicolon);
                startBeat = code.mid(code.indexOf(QLatin1Char('*')) + 1).trimmed();
                const QString endLine = scriptTable.line(endIndex);
                const qsizetype colon = endLine.indexOf(QLatin1Char(':'));
                // The jump line borrows the number of the end mark's line, or 00000 if that line
                // has none.
                endNumber = colon < 0 ? QStringLiteral("00000") : endLine.left(colon);
            }
        }
    }

    const bool inside = [&] {
        return startIndex != kNoLoopLine && startIndex < count && endIndex != kNoLoopLine && endIndex < count;
    }();
    // Needs the start as well as the end line; if either was not found, the branch below resets
    // the controls.
    if (checked && inside) {
        c.loopSlotEnabled = false;
        startBeat.remove(QLatin1Char('\t'));
        // Does two jobs: while it is not empty it says a loop is in place, and its text finds the
        // line again for removal. For start beat 17 it is "$ 0,17,".
        s.LoopJumpKey = QStringLiteral("$ 0,") + startBeat + QLatin1Char(',');
        // Jump number 0 marks the practice loop. With end line "00120", start beat 17 and start
        // index 42, the code is "$ 0,17,42" under number 00120.
        const QString loopLine = endNumber + QStringLiteral(": ")
            + FormatScriptLine(QStringLiteral("$ 0,") + startBeat + QLatin1Char(',') + QString::number(startIndex)
                               + loopComment(*this, kLoopLineComment));
        // Directly behind the end mark, so the jump follows the loop's last line. A start line
        // above it keeps its index.
        scriptTable.insertLine(endIndex + 1, loopLine);
        // toLoopToggled rewrites this line while the entry is in place and needs the text to
        // restore it.
        s.LoopLineText = loopLine;
        s.LoopStartBeat = startBeat;
        EnableForLoopMode(true);
        c.toLoop.enabled = true;
    } else {
        // The entry must go first, while the indexes in state still hold. Once LoopLineIndex is
        // reset below, toLoopToggled would leave its lines in the table.
        if (c.toLoop.checked) {
            c.toLoop.checked = false;
            toLoopToggled();
        }
        EnableForLoopMode(false);
        if (!s.LoopJumpKey.isEmpty()) {
            // Searched by its key rather than by a stored index, since lines inserted above it may
            // have moved it.
            const int loopLine = IndexOfScriptLine(scriptTable, s.LoopJumpKey);
            if (loopLine >= 0)
                scriptTable.deleteLine(loopLine);
        }
        s.LoopLineIndex = kNoLoopLine;
        s.LoopStartBeat.clear();
        s.LoopJumpKey.clear();
        s.BarResetLine = kNoBarResetLine;
        c.toLoop.checked = false;
        c.setLoop.checked = false;
        c.loopSlotEnabled = true;
        c.toLoop.enabled = false;
    }
    s.ScriptModified = false;
    changed();
}

void ScriptEditor::toLoopToggled()
{
    ScriptControls& c = controls;
    ScriptState& s = state;
    if (!c.toLoop.checked) {
        // Set only once the entry has been built and the loop line rewritten, so it tells whether
        // there is anything to undo.
        if (s.LoopLineIndex != kNoLoopLine) {
            // Put back first, then delete from the bottom, so the indexes hold.
            scriptTable.setLine(s.LoopLineIndex, s.LoopLineText);
            if (s.LoopEntryLineIndex != kNoLoopLine)
                scriptTable.deleteLine(s.LoopEntryLineIndex);
            if (s.LoopTimeLineIndex != kNoLoopLine) {
                // The added time mark is always inserted at index 1, so the fixed index is the
                // right one.
                scriptTable.deleteLine(1);
                s.LoopTimeLineIndex = kNoLoopLine;
            }
            c.setLoop.enabled = true;
            s.LoopEntryLineIndex = kNoLoopLine;
        }
        s.ScriptModified = false;
        changed();
        return;
    }
    // Calls the method again with the box clear, which takes the undoing branch and returns.
    const auto clearBox = [this] {
        controls.toLoop.checked = false;
        toLoopToggled();
    };
    if (s.ScriptModified && ScriptHasControlLines(QLatin1Char('1')))
        return clearBox();
    // Filled by setLoopToggled when it inserts the loop line, so without a loop there is nothing
    // to enter.
    if (s.LoopStartBeat.isEmpty())
        return clearBox();
    if (!IsBarStartTimeMark(QStringLiteral("* ") + s.LoopStartBeat)) {
        m_view->showMessage(foundation::UserMessage::alert(QStringLiteral("17268")));
        return clearBox();
    }
    const QString line0 = scriptTable.line(0);
    if (!line0.contains(QLatin1Char('/'))) {
        m_view->showMessage(foundation::UserMessage::alert(QStringLiteral("17219")));
        changed();
        return;
    }
    // The last word before the slash is the number of beats: a first line ending in "3/4" gives
    // "3".
    const QString beforeSlash = line0.left(line0.indexOf(QLatin1Char('/'))).trimmed();
    const QString n = beforeSlash.mid(beforeSlash.lastIndexOf(QLatin1Char(' ')) + 1);
    c.setLoop.enabled = false;
    if (!integerOf(n)) {
        changed();
        return;
    }
    // The mark with the number of beats is the last beat of bar 1: in 3/4 that is mark 3. The
    // entry jump goes right after it, so one bar is played before the loop.
    int k = FindLoopLine(QStringLiteral("* ") + n);
    if (k == kNoLoopLine) {
        // The script has no such mark, so one is added below the first line and remembered for
        // removal.
        scriptTable.insertLine(1, QStringLiteral("00000: ")
                                      + FormatScriptLine(QStringLiteral("* ") + n
                                                         + loopComment(*this, kLoopTimeLineComment)));
        s.LoopTimeLineIndex = 1;
        k = 1;
    }
    s.LoopEntryLineIndex = k + 1;
    // A placeholder goes in before the searches below, so that the indexes they return already
    // count the new line. Searching first would give a target that is one line off.
    scriptTable.insertLine(s.LoopEntryLineIndex, QStringLiteral("00000: Temp"));
    const int loopLine = IndexOfScriptLine(scriptTable, QStringLiteral("$0,") + s.LoopStartBeat + QLatin1Char(','));
    const int start = FindLoopLine(QStringLiteral("* ") + s.LoopStartBeat);
    const QString target = QStringLiteral("$ 0,") + s.LoopStartBeat + QLatin1Char(',') + QString::number(start);
    if (start != kNoLoopLine)
        scriptTable.setLine(s.LoopEntryLineIndex,
                            QStringLiteral("00000: ")
                                + FormatScriptLine(target + loopComment(*this, kLoopEntryLineComment)));
    // The new lines pushed down a loop start below them, so the index in the loop line has to
    // follow: a start at 42 becomes 43 after one inserted line, 44 after two.
    if (loopLine >= 0) {
        s.LoopLineIndex = loopLine;
        const QString old = scriptTable.line(loopLine);
        // Keeps the line's own number up to the colon and replaces the rest.
        scriptTable.setLine(loopLine, old.left(old.indexOf(QLatin1Char(':')) + 1) + QLatin1Char(' ')
                                          + FormatScriptLine(target + loopComment(*this, kLoopLineComment)));
    }
    s.ScriptModified = false;
    changed();
}

void ScriptEditor::showLoopSlots()
{
    LoadLoops();
    controls.loopSlotItems.clear();
    // From the highest slot down; this order stays unless sorting is on.
    for (int slot = kLoopSlotCount; slot >= 1; --slot) {
        const QString text = slot <= state.LoopSlots.size() ? state.LoopSlots.at(slot - 1) : QString();
        if (!text.isEmpty())
            controls.loopSlotItems << QString::number(slot) + QLatin1Char(':') + text;
    }
    if (controls.loopSlotsSorted)
        controls.loopSlotItems.sort(Qt::CaseInsensitive);
    controls.loopSlotsVisible = !controls.loopSlotItems.isEmpty();
    changed();
}

void ScriptEditor::hideLoopSlots()
{
    controls.loopSlotItems.clear();
    controls.loopSlotsVisible = false;
    changed();
}

void ScriptEditor::loopSlotChosen(int row)
{
    // Covers a row of -1 as well; the list is hidden but its items stay.
    if (row < 0 || row >= controls.loopSlotItems.size()) {
        controls.loopSlotsVisible = false;
        changed();
        return;
    }
    const QString item = controls.loopSlotItems.at(row);
    if (item.trimmed().isEmpty()) {
        hideLoopSlots();
        return;
    }
    const qsizetype colon = item.indexOf(QLatin1Char(':'));
    // A number that cannot be read or lies outside the slots leaves the earlier choice in place.
    if (const std::optional<int> slot = integerOf(item.left(colon)); slot && *slot >= 1 && *slot <= kLoopSlotCount)
        controls.loopSlot = *slot;
    const QString startMark = cutBefore(item.mid(colon + 1), QLatin1Char(';'));
    const int start = IndexOfScriptLine(scriptTable, startMark);
    // If the start mark is not in the table the loop does not run and the display stays as it is.
    for (int i = qMax(start, 0); start >= 0 && i < scriptTable.lineCount(); ++i) {
        const QString line = scriptTable.line(i);
        if (line.contains(QLatin1Char('#')) && line.contains(QLatin1Char(','))) {
            const QString position = cutBefore(line, QLatin1Char(';'));
            beat().ShowLineBeatPosition(position.mid(position.indexOf(QLatin1Char('#'))));
            break;
        }
    }
    changed();
}

void ScriptEditor::saveSelectedLoop()
{
    ScriptControls& c = controls;
    if (c.jumpFrom.trimmed() == QLatin1String("From") || c.jumpTo.trimmed() == QLatin1String("To")) {
        m_view->showMessage(foundation::UserMessage::note(QStringLiteral("17269")));
        return;
    }
    // SaveLoops writes every slot, so the others have to be read before one is replaced.
    LoadLoops();
    const auto lineOf = [this](const QString& edit) {
        const std::optional<int> index = integerOf(edit);
        return index ? scriptTable.line(*index) : QString();
    };
    QString a = lineOf(c.jumpFrom);
    QString b = lineOf(c.jumpTo);
    if (a.isEmpty() || b.isEmpty())
        return;
    // Reduces a line to its bare mark: "00012: * 17" with tabs and a comment becomes "*17", the
    // form the slots are stored in.
    const auto markOf = [](QString text) {
        text.remove(QLatin1Char('\t'));
        text.replace(QStringLiteral("  "), QStringLiteral(" "));
        text = text.mid(text.indexOf(QLatin1Char(':')) + 1).trimmed();
        text = cutBefore(text, QLatin1Char(';')).trimmed();
        // Drops the first character, so the star is expected at the start of the code.
        if (text.contains(QLatin1Char('*')))
            text = text.mid(1).trimmed();
        text = cutBefore(text, QLatin1Char(' '));
        return text.isEmpty() ? text : QLatin1Char('*') + text;
    };
    a = markOf(a);
    b = markOf(b);
    if (!a.isEmpty() && !b.isEmpty()) {
        // "To" comes first because a loop jumps back: its target is where it starts. From mark 17
        // to mark 1 this gives "*1;*17", which setLoopToggled reads as start and end.
        const QString slot = b + QLatin1Char(';') + a;
        if (!IsBarStartTimeMark(a)) {
            m_view->showMessage(foundation::UserMessage::alert(QStringLiteral("17267")));
            return;
        }
        if (!IsBarStartTimeMark(b)) {
            m_view->showMessage(foundation::UserMessage::alert(QStringLiteral("17268")));
            return;
        }
        const int ta = integerOf(a.mid(1)).value_or(0);
        const int tb = integerOf(b.mid(1)).value_or(0);
        // The target must lie before the jump; equal marks and a mark of 0 are refused.
        if (tb < ta && ta != 0 && tb != 0) {
            if (state.LoopSlots.size() < kLoopSlotCount)
                state.LoopSlots.resize(kLoopSlotCount);
            state.LoopSlots[c.loopSlot - 1] = slot;
            SaveLoops();
            showLoopSlots();
            m_view->repaint();
        } else {
            m_view->showMessage(foundation::UserMessage::alert(QStringLiteral("17225")));
        }
        // Reached after a stored loop and after a refused order alike. The bar start refusals
        // return earlier and keep the chosen lines.
        c.jumpFrom = QStringLiteral("From");
        c.jumpTo = QStringLiteral("To");
        jumpRangeChanged();
    }
    // The stored slot stays in view for a moment before the list goes.
    if (platform::Clock* clock = beat().clock())
        clock->singleShot(kSlotShowMs, [this] { hideLoopSlots(); });
    else
        hideLoopSlots();
}

void ScriptEditor::deleteSelectedLoop()
{
    // The slots start empty with the window; writing them back unread would
    // wipe every other stored loop along with the chosen one.
    LoadLoops();
    if (state.LoopSlots.size() < kLoopSlotCount)
        state.LoopSlots.resize(kLoopSlotCount);
    // Emptied rather than removed, so the slots behind it keep their numbers.
    state.LoopSlots[qBound(1, controls.loopSlot, kLoopSlotCount) - 1].clear();
    SaveLoops();
    controls.loopSlot = 1;
    hideLoopSlots();
}

void ScriptEditor::deleteAllLoops()
{
    LoadLoops();
    // Nine empty strings, so the file keeps one line per slot.
    state.LoopSlots = QStringList(kLoopSlotCount);
    SaveLoops();
    hideLoopSlots();
}

void ScriptEditor::CheckRepetitionList(int& Count, bool Alert)
{
    // One less than the table's size, hence -1 for an empty table; callers that loop up to Count
    // then do nothing.
    Count = int(state.TimeMarkTable.size()) - 1;
    if (!state.TimeMarkTable.isEmpty())
        return;
    if (Alert)
        m_view->showMessage(foundation::UserMessage::alert(QStringLiteral("17222")));
    // An empty table also switches both pass fields off, whatever colour the caller has set
    // before. Callers that set a colour have to do so before this call.
    controls.chosenPassColour = kPassNoneColour;
    controls.addChordsPassColour = kPassNoneColour;
    changed();
}

void ScriptEditor::ShowPassSelection(int N, const QString& Passes, const QString& JumpPasses)
{
    ScriptControls& c = controls;
    c.passMaximum = N;
    // An earlier choice may not exist at the new time mark, so both selections start again at 0.
    c.chosenPass = 0;
    c.addChordsPass = 0;
    const bool none = Passes.isEmpty() && JumpPasses.isEmpty();
    // Normal passes come first, then jump passes, with a comma only when both exist: "1,3" and "2"
    // give "1,3,2".
    const QString shown = none ? QStringLiteral("0")
                               : Passes + (Passes.isEmpty() || JumpPasses.isEmpty() ? QString() : QStringLiteral(","))
            + JumpPasses;
    c.passView = shown;
    c.secondPassView = shown;
    c.passViewColour = none ? kFieldColour : kHighlightColour;
    c.secondPassViewColour = c.passViewColour;
    changed();
}

void ScriptEditor::ShowPassesAtTimeMark(bool Alert)
{
    const int code = beat().display().BeatSignatureCode();
    // The reverse of DecodeTimeMarkNumber: bar 5, beat 1 with 4 beats per bar gives 4 * 4 + 1 =
    // 17.
    const int t = (controls.bar - 1) * code + controls.beat;
    int n = 0;
    CheckRepetitionList(n, Alert);
    const QString key = QLatin1Char('*') + QString::number(t);
    int idx = -1;
    // Runs on after a match, so of equal marks the later one counts.
    for (int i = 0; i < n && i < state.TimeMarkTable.size(); ++i) {
        if (state.TimeMarkTable.at(i) == key)
            idx = i;
    }
    if (idx >= 0 && idx < state.TimeMarkPassTable.size()) {
        state.PassList.clear();
        state.JumpPassList.clear();
        int most = 0;
        // A 0 ends the list of passes. Values above 128 are jump passes with 128 added: 131 is
        // jump pass 3, while 3 is normal pass 3.
        for (quint8 v : state.TimeMarkPassTable.at(idx)) {
            if (v == 0)
                break;
            const int pass = v > 128 ? v - 128 : v;
            (v > 128 ? state.JumpPassList : state.PassList) << QString::number(pass);
            most = qMax(most, pass);
        }
        if (state.PassList.isEmpty() && state.JumpPassList.isEmpty())
            ShowPassSelection(0, {}, {});
        else
            ShowPassSelection(most, state.PassList.join(QLatin1Char(',')), state.JumpPassList.join(QLatin1Char(',')));
    }
    pumpEvents();
}

bool ScriptEditor::CheckSelectedPass()
{
    const int v = controls.chosenPass;
    // Commas around every number keep pass 1 from being found inside 12.
    const QString passes = QLatin1Char(',') + state.JumpPassList.join(QLatin1Char(',')) + QLatin1Char(',')
        + state.PassList.join(QLatin1Char(',')) + QLatin1Char(',');
    // 0 means no pass is chosen, which is accepted at any time mark.
    if (v == 0 || passes.contains(QLatin1Char(',') + QString::number(v) + QLatin1Char(','))
        || QString::number(v) == state.JumpPassList.join(QLatin1Char(','))) {
        state.MfcClickSuppressed = false;
        return true;
    }
    beat().host().ShowTimedMessage(foundation::UserMessage{QStringLiteral("17272"), QString::number(v), {}, {},
                                                           foundation::UserMessage::Kind::TimedNote},
                                   kPassNoteMs);
    // The refused choice is withdrawn, and the flag below stays set until a later check succeeds.
    controls.chosenPass = 0;
    state.MfcClickSuppressed = true;
    changed();
    return false;
}

void ScriptEditor::passFieldClicked()
{
    ScriptControls& c = controls;
    // The note does not stop the click; the toggle below happens either way.
    if (!(state.RepetitionListBuilt && state.ScriptRunStarted))
        beat().host().ShowTimedNote(QStringLiteral("17256"), kPassNoteMs);
    // The colour itself is the on/off state of the field.
    if (c.chosenPassColour == kPassNoneColour) {
        c.chosenPassColour = kHighlightColour;
        c.addChordsPassColour = kHighlightColour;
        // Called after the colours are set, so that an empty repetition list can switch them off
        // again.
        ShowPassesAtTimeMark(true);
    } else {
        c.chosenPassColour = kPassNoneColour;
        c.addChordsPassColour = kPassNoneColour;
        c.chosenPass = 0;
    }
    changed();
}

void ScriptEditor::passChanged()
{
    ScriptControls& c = controls;
    // Bounded before anything else uses the value, so colour and caption agree with what is
    // stored.
    c.chosenPass = qBound(0, c.chosenPass, kMaxPass);
    const bool none = c.chosenPass == 0;
    c.chosenPassColour = none ? kPassNoneColour : kHighlightColour;
    c.addChordsPassColour = c.chosenPassColour;
    c.mfcCaption = none ? QStringLiteral("MFC") : QStringLiteral("MFC ") + QString::number(c.chosenPass);
    int count = 0;
    // Comes last because it overrides the highlight when the repetition list is empty.
    CheckRepetitionList(count, true);
    changed();
}

void ScriptEditor::passViewClicked(bool second)
{
    ScriptControls& c = controls;
    if (!second && !(state.RepetitionListBuilt && state.ScriptRunStarted))
        beat().host().ShowTimedNote(QStringLiteral("17256"), kPassNoteMs);
    int count = 0;
    CheckRepetitionList(count, true);
    // References, so one piece of code serves both views and writes straight into the controls.
    QString& view = second ? c.secondPassView : c.passView;
    quint32& colour = second ? c.secondPassViewColour : c.passViewColour;
    const QString passes = state.PassList.join(QLatin1Char(','));
    const QString jumps = state.JumpPassList.join(QLatin1Char(','));
    // The view's colour tells what it shows now: from the highlighted list a click goes to the
    // jump passes in brackets, and from any other colour back to the full list.
    if (colour == kHighlightColour) {
        view = jumps.isEmpty() ? QStringLiteral("[0]") : QLatin1Char('[') + jumps + QLatin1Char(']');
        colour = jumps.isEmpty() ? kFieldColour : kJumpPassColour;
    } else {
        view = passes.isEmpty() ? QStringLiteral("0") : passes + QLatin1Char(',') + jumps;
        colour = passes.isEmpty() ? kFieldColour : kHighlightColour;
    }
    // Nothing is played at this mark, so the selection belonging to the clicked view and the
    // shared maximum return to 0.
    if (passes.isEmpty() && jumps.isEmpty()) {
        (second ? c.addChordsPassColour : c.chosenPassColour) = kFieldColour;
        (second ? c.addChordsPass : c.chosenPass) = 0;
        c.passMaximum = 0;
    }
    changed();
}

void ScriptEditor::addChordsPassChanged()
{
    // Both fields take their colour from this one value, so they switch on and off together.
    const quint32 colour = controls.addChordsPass == 0 ? kPassNoneColour : kHighlightColour;
    controls.chosenPassColour = colour;
    controls.addChordsPassColour = colour;
    changed();
}

} // namespace brenkolt::script
