// Command-line splitting for the viewers and media players.

#include "perform/viewer_command_line.h"

namespace brenkolt::perform {

// Cuts command lines, book lines and paths into their parts by plain character scans that keep no
// state between calls.
CommandLineParts splitCommandLine(const QString& commandLine)
{
    QStringList tokens;
    QString current;
    bool inQuotes = false;
    bool haveToken = false; // "" is an (empty) argument of its own
    for (const QChar c : commandLine) {
        if (c == QLatin1Char('"')) {
            // A quote switches quoting even inside a token, so a"b c"d is the one token ab cd; an
            // unclosed quote runs to the end of the line.
            inQuotes = !inQuotes;
            haveToken = true;
        } else if (!inQuotes && (c == QLatin1Char(' ') || c == QLatin1Char('\t'))) {
            if (haveToken)
                tokens.append(current);
            current.clear();
            haveToken = false;
        } else {
            current.append(c);
            haveToken = true;
        }
    }
    if (haveToken)
        tokens.append(current);
    CommandLineParts parts;
    if (!tokens.isEmpty())
        parts.program = tokens.takeFirst();
    parts.arguments = tokens;
    return parts;
}

BookLine splitBookLine(const QString& line)
{
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    const qsizetype native = line.indexOf(QLatin1String(" /"));
    qsizetype split = -1;
    // The colon wins only when its drive letter starts no later than the blank of " /": in "-fs
    // /a:b" the colon is at 6 and the blank at 3, so the path starts at 4.
    if (colon >= 1 && (native < 0 || colon - 1 <= native))
        split = colon - 1;
    else if (native >= 0)
        split = native + 1;
    if (split < 0)
        return {line, QString()};
    return {line.left(split), line.mid(split)};
}

QString ExtractNameFromPath(const QString& Path)
{
    // lastIndexOf gives -1 for a missing separator, so the maximum is the later separator, or -1
    // when there is neither.
    const qsizetype slash = std::max(Path.lastIndexOf(QLatin1Char('\\')), Path.lastIndexOf(QLatin1Char('/')));
    if (slash < 0)
        return {};
    return Path.mid(slash + 1);
}

} // namespace brenkolt::perform
