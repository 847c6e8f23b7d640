// Code-key search over the script table.

#include "script/script_find.h"

#include "script/script_table.h"

namespace brenkolt::script {

namespace {

// Applied to the search pattern as well as to the line, so "F0 43" and "F043" find the same lines.
// Only spaces go; tabs stay and can keep a pattern from matching.
QString withoutBlanks(const QString& text)
{
    return QString(text).remove(QLatin1Char(' '));
}

bool matches(const QString& line, const QString& pattern)
{
    // An empty pattern would match every line; searches always name a code.
    return !pattern.isEmpty() && scriptCodeKey(line).contains(pattern);
}

} // namespace

HexDigitError::HexDigitError(QChar c)
    : std::invalid_argument(QStringLiteral("'%1' is not a valid hex digit").arg(c).toStdString())
{
}

int HexDigitValue(QChar Ch)
{
    const char16_t c = Ch.unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    throw HexDigitError(Ch);
}

// "00012: B0 07 64 ;Volume" gives "B00764".
QString scriptCodeKey(const QString& line)
{
    QString key = withoutBlanks(line);
    const qsizetype colon = key.indexOf(QLatin1Char(':'));
    if (colon >= 0)
        key.remove(0, colon + 1);
    const qsizetype semicolon = key.indexOf(QLatin1Char(';'));
    if (semicolon >= 0)
        key.truncate(semicolon);
    return key;
}

void FindScriptLine(ScriptTable& table, QString& Line, const QString& Pattern, int& Index, bool Delete)
{
    Line.clear();
    Index = -1;
    const QString pattern = withoutBlanks(Pattern);
    ScriptTableBatch batch(table);
    // Counting down keeps the indexes still to be visited valid when a line is deleted. Each match
    // overwrites the one before, so the topmost is left in Line and Index at the end. After a
    // deletion, Index tells where that line stood.
    for (int i = table.lineCount() - 1; i >= 0; --i) {
        const QString text = table.line(i);
        if (!matches(text, pattern))
            continue;
        Line = text;
        Index = i;
        if (Delete)
            table.deleteLine(i);
    }
}

int IndexOfScriptLine(const ScriptTable& table, const QString& Pattern)
{
    const QString pattern = withoutBlanks(Pattern);
    for (int i = 0; i < table.lineCount(); ++i) {
        if (matches(table.line(i), pattern))
            return i;
    }
    return -1;
}

bool holdsPartSettingLines(const ScriptTable& table)
{
    const auto isHexDigit = [](QChar c) {
        const char16_t u = c.toUpper().unicode();
        return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F');
    };
    for (const QString& line : table.lines()) {
        const QString key = scriptCodeKey(line);
        if (key.contains(QLatin1String("F04373015008")) || key.contains(QLatin1String("F043730150040000")))
            return true;
        // The volume code must start the key, unlike the two codes above, which may stand anywhere
        // in it. "B0 07 64" becomes "B00764": "B", a hex digit for the channel, then "07". The
        // size test protects the at() calls on short or empty keys.
        if (key.size() >= 4 && key.at(0).toUpper() == QLatin1Char('B') && isHexDigit(key.at(1))
            && key.mid(2, 2) == QLatin1String("07"))
            return true;
    }
    return false;
}

} // namespace brenkolt::script
