#pragma once
// Finding script lines by their code, shared by the part-setting writers, the
// loader and the recorder's descriptions.

#include <QChar>
#include <QString>

#include <stdexcept>

namespace brenkolt::script {

class ScriptTable;

// A character that is no hex digit reached HexDigitValue.
class HexDigitError : public std::invalid_argument {
public:
    explicit HexDigitError(QChar c);
};

// 0 to 15 for "0"-"9", "A"-"F" and "a"-"f"; throws HexDigitError otherwise.
int HexDigitValue(QChar Ch);

// The line's code key: blanks removed, the number up to ":" and the comment
// from ";" cut off.
QString scriptCodeKey(const QString& line);

// Scans from the last line up; Line and Index describe the topmost line whose
// code key holds Pattern (blanks removed), Index -1 when none. With Delete
// every matching line is removed.
void FindScriptLine(ScriptTable& table, QString& Line, const QString& Pattern, int& Index, bool Delete);
// Index of the topmost line whose code key holds Pattern; -1 when none.
int IndexOfScriptLine(const ScriptTable& table, const QString& Pattern);
// Whether the table holds a part-setting line: a volume line (CC 7), one of
// the keyboard's part messages or the harmony line.
bool holdsPartSettingLines(const ScriptTable& table);

} // namespace brenkolt::script
