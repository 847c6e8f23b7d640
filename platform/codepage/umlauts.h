#pragma once
// Names of banks, files and registrations travel between the keyboard (UTF-8 or
// Windows-1252) and file systems that may hold neither; these routines turn the
// German letters into two-letter forms (platform::isUtf8Text tells the two
// encodings apart).

#include <QByteArray>

namespace brenkolt::platform {

// Every UTF-8, Windows-1252 and double-encoded (UTF-8 of UTF-8 read as
// Windows-1252) form of Ä Ö Ü ä ö ü ß becomes Ae Oe Ue ae oe ue sz.
QByteArray ReplaceUmlauts(const QByteArray& text);

// The inverse for one target form: the double-encoded UTF-8 bytes when
// doubleEncoded is set, else Windows-1252 bytes. Every "ae", "ue", "sz" ... is
// replaced, also in words that never held an umlaut ("blue" gives "bl\xFC"), so
// apply it only to text that ReplaceUmlauts produced.
QByteArray RestoreUmlauts(const QByteArray& text, bool doubleEncoded);

} // namespace brenkolt::platform
