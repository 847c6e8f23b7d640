#pragma once
// Fills the argument places of a numbered message text; every message passes
// through here before a window shows it.

#include <QString>

namespace brenkolt::foundation {

// Replaces "%%%" by p1, "$$$" by p2 and "###" by p3, in that order, and
// appends three blanks. An empty argument removes its placeholder and the
// blank before it, so no placeholder ever reaches the user.
QString InsertTextParams(const QString& text, const QString& p1 = {}, const QString& p2 = {},
                         const QString& p3 = {});

// Trims blanks and control characters at both ends, as texts and headings were
// trimmed when they were first written.
QString trimControls(const QString& s);

} // namespace brenkolt::foundation
