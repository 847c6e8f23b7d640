#pragma once
// The 8-bit code pages that banks, tables and settings files use, converted to
// and from Qt's Unicode strings. Qt 6 has no Windows-1252 codec without ICU, so
// the table is our own.

#include <QByteArray>
#include <QString>

namespace brenkolt::platform {

// Windows-1252 bytes to text. The five bytes the code page leaves undefined map
// to the control characters of the same number, so every byte round-trips.
QString fromCp1252(const QByteArray& bytes);
// Text to Windows-1252; a character the code page cannot hold becomes the
// replacement byte.
QByteArray toCp1252(const QString& text, char replacement = '?');

// ISO 8859-1 (Latin-1) in both directions, with the same replacement rule.
QString fromLatin1(const QByteArray& bytes);
QByteArray toLatin1(const QString& text, char replacement = '?');

// UTF-8 in both directions; decoding keeps invalid sequences as U+FFFD.
QString fromUtf8(const QByteArray& bytes);
QByteArray toUtf8(const QString& text);

// True when the bytes form valid UTF-8 (plain ASCII is valid).
bool isValidUtf8(const QByteArray& bytes);
// True when any byte is 0x80 or above.
bool hasHighBytes(const QByteArray& bytes);

// The one rule that tells a UTF-8 text from an ANSI (Windows-1252) one, for
// every reader and writer of bank texts, names and paths: a text is UTF-8 when
// it holds a byte beyond ASCII and decodes as UTF-8. No single byte decides:
// U+2019 (E2 80 99) is UTF-8 without the umlauts' lead byte C3.
bool isUtf8Text(const QByteArray& bytes);

// Text that may be either: read as UTF-8 when isUtf8Text, else as
// Windows-1252.
QString fromUtf8OrCp1252(const QByteArray& bytes);

} // namespace brenkolt::platform
