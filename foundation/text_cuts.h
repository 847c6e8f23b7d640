#pragma once
// Cutting a text at its first mark: script lines at ':' and ';', link entries
// and names at their separators all read this way.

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

} // namespace brenkolt::foundation
