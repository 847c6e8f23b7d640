#pragma once
// The text of the import guide ("Importing your registrations"): how a new
// user brings the keyboard's banks into the program, in English or German.

#include <QString>
#include <QStringList>

namespace brenkolt::songdb {

// The guide's 23 lines: the first line for the installed edition, the second
// for the portable one; "%%%" becomes the Bank folder, or a sentence saying
// that the folders are not stored yet.
QStringList importGuideLines(bool german, bool portableEdition, const QString& bankFolder);

} // namespace brenkolt::songdb
