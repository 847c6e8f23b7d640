#pragma once
// Fills the argument places of a numbered message text; every message passes
// through here before a window shows it.

#include <QString>

namespace brenkolt::app {

// Replaces "%%%" by p1, "$$$" by p2 and "###" by p3 (each only when its
// argument is not empty, in that order) and appends three blanks.
QString InsertTextParams(const QString& text, const QString& p1 = {}, const QString& p2 = {},
                         const QString& p3 = {});

} // namespace brenkolt::app
