#pragma once
// A hex text may hold several MIDI messages in one run of bytes (the FNR
// selection is bank MSB, bank LSB and program change in one text). Some MIDI
// stacks take a buffer as exactly one message, so the bytes are cut into whole
// messages before they are handed to a port.

#include "midi/midi_status.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace brenkolt::midi {

// Cuts a byte stream into complete messages: SysEx from F0 to F7 whole,
// channel and system common messages by their length, real-time bytes alone.
// The undefined status bytes F4, F5, F9 and FD start no message.
// Data bytes that follow a complete channel message repeat its status
// (running status), which carries the same meaning on the wire. A SysEx
// holds nothing but data bytes between its F0 and F7. The split stops at the
// first byte that starts no whole message (a lone F7, data with no status
// before them, a cut-off message): what follows is never handed on, so a
// caller that must not lose bytes asks sendableMessagesLength first.
QList<QByteArray> splitMidiMessages(const QByteArray& bytes);

// How many leading bytes the sender may hand to a port: the whole length when
// the bytes are nothing but whole messages in the sense above. One "00" after
// a closing F7 as the very last byte (the trailing "00" of stored reset lines)
// has no status to belong to; it is left off rather than refusing the message
// before it. -1 when anything else is broken (a lone data byte, other data
// after a SysEx, a cut-off message, a SysEx without its F7, an undefined
// status byte) or the bytes are empty. Walks the bytes in place: it runs on
// every send.
qsizetype sendableMessagesLength(const QByteArray& bytes);

// The bytes without the meta events of a MIDI file (FF, type, length and that
// many data bytes) that stand where a message may start: file data for a
// sequencer, no message for a keyboard, and the keyboard would take their FF
// for a System Reset. firstLeftOut, when given, gets the first one left out
// (empty when there was none). An FF with no whole meta event after it stays.
QByteArray withoutMetaEvents(const QByteArray& bytes, QByteArray* firstLeftOut = nullptr);

// The refusal of bytes that are not whole MIDI messages, naming them as shown.
MidiStatus NotWholeMidiMessage(const QString& shown);

} // namespace brenkolt::midi
