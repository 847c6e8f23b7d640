#pragma once
// Viewer command lines: how a line of Setup's viewer path and a document, or a
// book link's options, becomes a program and its arguments, without a shell.

#include <QString>
#include <QStringList>

namespace brenkolt::perform {

struct CommandLineParts {
    QString program;       // the first token, quotes removed
    QStringList arguments; // the other tokens, quotes removed
};

// Splits at blanks outside double quotes; a quoted token keeps its blanks.
CommandLineParts splitCommandLine(const QString& commandLine);

// A book file's first line: the viewer options, passed unchanged, and the
// PDF path. The path starts one character before the first ":" (a drive
// letter) or, for a native path, at the first " /" (after the blank).
struct BookLine {
    QString options;
    QString pdfPath;
};
BookLine splitBookLine(const QString& line);

// The text after the last "\" or "/", "" when the path has neither.
QString ExtractNameFromPath(const QString& Path);

} // namespace brenkolt::perform
