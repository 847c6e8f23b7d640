#pragma once
// The help picture of the call-pages window ships inside the program and is
// put into the program folder, where the window reads it, when it is missing.

#include <QString>

namespace brenkolt::perform {

// <program folder>WorkSt/Picture/mouse.jpg; programDir ends with "/".
QString callPagesPicturePath(const QString& programDir);
// Writes the built-in picture there unless a file is already in place (the
// user may have put his own). False when it could not be written.
bool InstallCallPagesPicture(const QString& programDir);

} // namespace brenkolt::perform
