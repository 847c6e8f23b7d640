#pragma once
// Names of banks, files and registrations travel between the keyboard (UTF-8 or
// Windows-1252) and file systems that may hold neither; these routines turn the
// German letters into two-letter forms and tell the two encodings apart.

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

// True when any byte is 0xC3, the UTF-8 lead byte of every German umlaut and ß.
bool HasUtf8Umlaut(const QByteArray& text);

// 1-based position of the first byte above 0x80, or 0 when there is none or
// when any such byte is 0xC3 (the text is then taken as UTF-8).
int FirstHighBytePos(const QByteArray& text);

} // namespace brenkolt::platform
