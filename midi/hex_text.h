#pragma once
// Hex MIDI text, the form in which every message travels from its builder to
// the sender: conversion to bytes and back, and the sender's validity test.

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace brenkolt::midi {

// Fills the stream with the bytes of a hex text. Blanks, tabs and control
// characters are dropped, case does not matter, an odd last digit is dropped
// and any other character that is not a hex digit counts as 0: the text is
// not validated here (the sender refuses such a text before).
void StrToSysExStream(QStringView text, QByteArray& stream);
QByteArray StrToSysExStream(QStringView text);

// Upper-case pairs, each followed by one blank (the last one too).
QString SysExStreamToStr(const QByteArray& stream);

// The value of a hex digit in either case; any other character counts 0, so
// a stray character never ends a conversion or a recording.
int HexDigitOrZero(QChar c);

// Whether every character of the text above the blank is a hex digit. The
// sender refuses a text with any other letter rather than sending it as 0,
// which would be a different message.
bool HoldsOnlyHexDigits(QStringView text);

// What the one sender's test makes of a text.
struct HexTextCheck {
    bool refused = false; // empty: nothing to send, dropped silently
    bool invalid = false; // a group that is not two characters (the last one too), an odd run or a non-hex letter
    QString shown;        // the text as the alert shows it (double blanks halved)
    QString bytes;        // the text as it is sent (no blanks, no tabs)
};
HexTextCheck CheckHexText(const QString& text);

} // namespace brenkolt::midi
