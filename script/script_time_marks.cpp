// Time marks: the shared writer, "Rep * X", "Ins * X", the "Delete" button
// with its "Undo" and "Insert" states, "Kill empty time marks" and the search
// for the first time mark.

#include "script/script_editor.h"

#include "script/script_lines.h"

#include <algorithm>

namespace brenkolt::script {

namespace {

// The line up to and including its first ";"; the whole line without one.
QString codeWithSemicolon(const QString& line)
{
    const qsizetype semicolon = line.indexOf(QLatin1Char(';'));
    return semicolon < 0 ? line : line.left(semicolon + 1);
}

// Progress shown while a walk over the table lets pending events run.
constexpr int kMarkEventsEveryLines = 10;

} // namespace

void ScriptEditor::InsertTimeMark(QChar Mode)
{
    const int beatsPerBar = GetBeatsPerBar();
    if (beatsPerBar <= 0)
        return;
    // A bar read from a mark past the last one the window offers is written
    // as the window shows it.
    const int bar = std::clamp(controls.bar, 1, kMaxTimeMarkBar);
    const int beat = controls.beat;
    const int mark = beatsPerBar * (bar - 1) + beat;
    const QString line = NextSequenceNo() + QStringLiteral(": * ") + QString::number(mark) + QString(6, QLatin1Char('\t'))
        + QLatin1Char(';') + QString::number(bar) + QLatin1Char(',') + QString::number(beat) + QLatin1Char(' ')
        + controls.timeSignature.text() + QStringLiteral("  TimeLine");
    const int count = scriptTable.lineCount();
    const int current = state.CurrentTableLine;
    // A current line outside the table (none chosen since a load, or the
    // one removed by "Delete") counts as the last one: the mark is appended,
    // never put at the top or past the end.
    const bool onLastLine = current + 1 == count || current < 0 || current >= count;
    if (Mode == QLatin1Char('A') || onLastLine)
        scriptTable.append(line);
    else
        scriptTable.insertLine(current + 1, line);
}

void ScriptEditor::replaceWithTimeMark()
{
    const QString signature = controls.timeSignature.text();
    const qsizetype slash = signature.indexOf(QLatin1Char('/'));
    bool ok = false;
    const int beatsPerBar = slash < 0 ? 0 : signature.left(slash).trimmed().toInt(&ok);
    if (ok && beatsPerBar > 0) {
        const int mark = beatsPerBar * (controls.bar - 1) + controls.beat;
        const QString line = NextSequenceNo() + QStringLiteral(": * ") + FormatScriptLine(QString::number(mark))
            + QStringLiteral("; ") + QString::number(controls.bar) + QLatin1Char(',') + QString::number(controls.beat)
            + QLatin1Char(' ') + signature;
        const int count = scriptTable.lineCount();
        const int current = state.CurrentTableLine;
        // Outside the table there is no line to replace: the mark is appended.
        if (current + 1 == count || current < 0 || current >= count)
            scriptTable.append(line);
        else
            scriptTable.setLine(current, line);
    }
    if (m_view->isWindowVisible() && m_view->isTableVisible()) {
        m_view->focusTable();
        SelectScriptLine(state.CurrentTableLine);
    }
}

void ScriptEditor::insertTimeMarkAfter()
{
    const int count = scriptTable.lineCount();
    const bool outside = state.CurrentTableLine < 0 || state.CurrentTableLine >= count;
    InsertTimeMark(QLatin1Char('I'));
    if (m_view->isWindowVisible())
        m_view->focusTable();
    SelectScriptLine(outside ? scriptTable.lineCount() - 1 : state.CurrentTableLine + 1);
}

void ScriptEditor::deleteOrPutBackLine()
{
    state.ScriptRunStarted = false;
    if (controls.deleteCaption == QLatin1String("Delete")) {
        state.InsertLineIndex = state.CurrentTableLine;
        if (state.CurrentTableLine >= 0 && state.CurrentTableLine < scriptTable.lineCount()) {
            state.DeletedLinesBuffer = scriptTable.line(state.CurrentTableLine);
            controls.deleteCaption = QStringLiteral("Undo");
            scriptTable.deleteLine(state.CurrentTableLine);
            state.CurrentTableLine = scriptTable.lineCount();
        }
    } else if (!state.DeletedLinesBuffer.isEmpty() && state.InsertLineIndex != kNoInsertLine) {
        scriptTable.insertLine(state.InsertLineIndex, state.DeletedLinesBuffer);
        controls.deleteCaption = QStringLiteral("Insert");
    }
    state.ReplaceTextLine = kNoReplaceLine;
    controls.replaceTextEnabled = false;
    m_view->setTableSelectionLength(0);
    changed();
}

void ScriptEditor::killEmptyTimeMarks()
{
    pumpEvents();
    m_view->showProgress(scriptTable.lineCount());
    QString below;
    {
        ScriptTableBatch batch(scriptTable);
        for (int i = scriptTable.lineCount() - 1; i >= 0; --i) {
            m_view->setProgress(i);
            if (i % kMarkEventsEveryLines == 0)
                pumpEvents();
            const QString code = codeWithSemicolon(scriptTable.line(i));
            // A time mark directly followed by another one has no commands.
            if (code.contains(QLatin1Char('*')) && below.contains(QLatin1Char('*')))
                scriptTable.deleteLine(i);
            if ((!code.contains(QLatin1Char('*')) && !code.trimmed().isEmpty()) || i != scriptTable.lineCount() - 1)
                below = code;
            else
                scriptTable.deleteLine(i);
        }
    }
    m_view->hideProgress();
}

int ScriptEditor::FindFirstTimeMark()
{
    int bar = 0;
    for (int i = 0; i < scriptTable.lineCount() && bar == 0; ++i) {
        const QString line = scriptTable.line(i);
        // Only a mark in the code counts; a jump's comment names its target
        // as "*" and a number too.
        if (!lineCode(line).contains(QLatin1Char('*')))
            continue;
        int foundBar = 0;
        int foundBeat = 0;
        DecodeTimeMark(line, foundBar, foundBeat);
        if (foundBar == 0)
            continue;
        bar = foundBar;
        controls.bar = foundBar;
        controls.beat = foundBeat;
        m_settings->FirstTimeMarkBar = foundBar;
    }
    if (bar != 0)
        changed();
    return bar;
}

} // namespace brenkolt::script
