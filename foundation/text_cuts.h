#pragma once
// Cutting a text at its first mark: script lines at ':' and ';', link entries
// and names at their separators all read this way; and the one reading of the
// main window's filter line that every tool takes its sub-folder from.

#include <QString>

namespace brenkolt::foundation {

// The text before the first mark; the whole text when it has none.
inline QString cutBefore(const QString& text, QChar mark)
{
    const qsizetype at = text.indexOf(mark);
    return at < 0 ? text : text.left(at);
}

// The text after the first mark; the whole text when it has none.
inline QString afterFirst(const QString& text, QChar mark)
{
    const qsizetype at = text.indexOf(mark);
    return at < 0 ? text : text.mid(at + 1);
}

// The sub-folder the main window's filter line ('Bank="*" and SubDir="Rock"')
// shows: the text after the first "SubDir=" and the quote behind it, up to the
// line's last character, the closing quote, for the clause stands last. "*"
// when the line shows every sub-folder or holds no such clause.
inline QString filterSubFolder(const QString& filterLine)
{
    static const QLatin1String marker("SubDir=");
    const qsizetype at = filterLine.indexOf(marker);
    if (at < 0)
        return QStringLiteral("*");
    const qsizetype from = at + marker.size() + 1;
    return from >= filterLine.size() ? QString() : filterLine.mid(from, filterLine.size() - 1 - from);
}

} // namespace brenkolt::foundation
