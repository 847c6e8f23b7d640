#pragma once
// Small text helpers of the MIDI monitor and the received registrations: hex
// digits to characters, note names, and the recorder's five-digit line numbers.

#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace brenkolt::midi {

// Every two hex digits, in order, become the character with that code
// (Latin-1). A pair that is not hex is skipped; an odd last digit is dropped.
QString HexToText(QStringView hex);

// "C3" for 60, "C-2" for 0, "G8" for 127.
QString NoteName(quint8 note);

// The last five decimal digits of the counter, zero-padded: the line number
// the recorder writes without advancing the counter.
QString SequenceNoText(qint32 ScriptLineCounter);

// Adds one to the recorder's line counter and returns its last five digits
// (1 gives "00001", 100000 gives "00000").
QString NextSequenceNo(qint32& ScriptLineCounter);

} // namespace brenkolt::midi
