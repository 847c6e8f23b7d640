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

// The code page a place keeps its texts in: the song tables, file names and
// text files keep UTF-8 in whole characters; the banks of the newer models keep
// UTF-8 too, but their texts may be cut at an item's length wherever that
// falls (Utf8Bank); the banks of the older models keep Windows-1252.
enum class KeptCodePage { Utf8, Utf8Bank, Windows1252 };

// The one rule that tells a UTF-8 text from an ANSI (Windows-1252) one, for
// every reader and writer of bank texts, names and paths: a text is UTF-8 when
// it holds a byte beyond ASCII and decodes as UTF-8. No single byte decides:
// U+2019 (E2 80 99) is UTF-8 without the umlauts' lead byte C3.
// - A text cut inside its last character (a name cut at a field's or item's
//   length) is UTF-8 with a cut tail when all before the tail decodes and
//   holds a character beyond ASCII: "Gr\xC3\xBC\xC3" is UTF-8, "CAF\xC9" is
//   not (an ANSI name ending in "É").
// - In a bank of a newer model (Utf8Bank) the cut may fall after plain ASCII
//   as well: "Preis 10 \xE2\x82" and "Keys \xF0\x9F\x8E" are UTF-8 cut inside
//   "€" and an emoji, as a lead byte with its continuation bytes never ends an
//   ANSI text; a lone lead byte is a cut where it begins a word of its own
//   ("Schone Grusse \xC3"), while one that follows a letter ends an ANSI word
//   ("CAF\xC9", "Gru\xDF", "Caf\xE9" are "CAFÉ", "Gruß", "Café").
// - Where texts are kept in Windows-1252, a text is a UTF-8 mistake only when,
//   besides, every character it decodes to exists in Windows-1252: "CAFÉ’S"
//   written in Windows-1252 (43 41 46 C9 92 53) decodes as UTF-8 too, to
//   "CAFɒS", and stays what it is.
bool isUtf8Text(const QByteArray& bytes, KeptCodePage kept = KeptCodePage::Utf8);

// The bytes at the end of a UTF-8 text (by isUtf8Text) that begin a character
// the text was cut inside; 0 when there is no such tail.
qsizetype utf8CutTail(const QByteArray& bytes, KeptCodePage kept = KeptCodePage::Utf8);

// Text that may be either: read as UTF-8 when isUtf8Text, a cut tail left
// out, else as Windows-1252.
QString fromUtf8OrCp1252(const QByteArray& bytes, KeptCodePage kept = KeptCodePage::Utf8);

// The longest start of a text, at most `width` bytes, that does not end inside
// a UTF-8 character; a text that is not UTF-8 by isUtf8Text is cut at `width`.
qsizetype wholeCharactersWithin(QByteArrayView bytes, qsizetype width);

} // namespace brenkolt::platform
