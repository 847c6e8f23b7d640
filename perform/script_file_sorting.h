#pragma once
// Bank scripts saved straight into YMS/Bank are sorted into one folder per
// initial at start, where the script loader looks for them.

#include <QString>

namespace brenkolt::perform {

// Makes the folders "A" … "Z" and "0-9" below <programDir>YMS/Bank/ where they
// are missing (found whatever their letter case), then moves each *.yms lying
// directly there into the folder of its initial: a letter's own folder, "0-9"
// for a digit; other names stay. A move never replaces a script of the same
// name, and a folder or move that fails is skipped without a word. Returns the
// number of scripts moved.
int SortScriptFiles(const QString& programDir);

} // namespace brenkolt::perform
