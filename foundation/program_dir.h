#pragma once
// The program folder: every program-relative path is built from it.

#include <QString>

namespace brenkolt::foundation {

// The executable's folder, or BRENKOLT_HOME when that is set, always ending in
// the native separator so that callers can append relative names directly.
QString GetProgramDir();

} // namespace brenkolt::foundation
