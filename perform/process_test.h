#pragma once
// Whether a program runs at all, whoever started it, read from /proc.

#include <QString>

namespace brenkolt::perform {

// True when a process's executable, by file name or in full, equals ExeName
// ignoring case. The executable is the /proc/<pid>/exe link, or the first
// word of its command line where the link cannot be read.
bool IsProcessRunning(const QString& ExeName, const QString& procRoot = QStringLiteral("/proc"));

} // namespace brenkolt::perform
