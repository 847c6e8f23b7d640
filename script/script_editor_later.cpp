// Routines of the player, the beat-display control, the sort, the inserters,
// loops and time marks that the window and the files call. Each has its least
// form here until its own part of the editor is built.

#include "script/script_editor.h"

namespace brenkolt::script {

void ScriptEditor::ClearScriptState() {}

void ScriptEditor::Button9Click() {}

void ScriptEditor::SetRunMode(bool) {}

void ScriptEditor::CloseOverlayText() {}

void ScriptEditor::MoveBeatDisplay(const QString&) {}

int ScriptEditor::FindFirstTimeMark()
{
    return 0;
}

int ScriptEditor::CountJumpLines()
{
    return 0;
}

void ScriptEditor::ShowPassSelection(int, const QString&, const QString&) {}

void ScriptEditor::ReselectMarkedLine(int) {}

void ScriptEditor::Button29Click() {}

void ScriptEditor::ShowTimeMarkPosition() {}

void ScriptEditor::ShowBeatPositionCaption(int, int, int) {}

void ScriptEditor::ShowPassesAtTimeMark(bool) {}

void ScriptEditor::SetEditorHints(bool) {}

void ScriptEditor::SetRscEnabled(bool) {}

void ScriptEditor::HideVocalHarmonyList() {}

void ScriptEditor::HideMfcChooser() {}

void ScriptEditor::SetChordRecordLayout(bool) {}

void ScriptEditor::Button31Click() {}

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
