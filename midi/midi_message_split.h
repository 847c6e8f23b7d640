#pragma once
// A hex text may hold several MIDI messages in one run of bytes (the FNR
// selection is bank MSB, bank LSB and program change in one text). Some MIDI
// stacks take a buffer as exactly one message, so the bytes are cut into whole
// messages before they are handed to a port.

#include <QByteArray>
#include <QList>

namespace brenkolt::midi {

// Cuts a byte stream into complete messages: SysEx from F0 to F7 whole,
// channel and system common messages by their length, real-time bytes alone.
// Data bytes that follow a complete channel message repeat its status
// (running status), which carries the same meaning on the wire. Bytes that
// cannot start a message (data with no status before them, a SysEx without F7)
// are kept together as one last chunk, so nothing is dropped silently.
QList<QByteArray> splitMidiMessages(const QByteArray& bytes);

// True when the bytes are nothing but whole messages in the sense above; a
// lone data byte, a cut-off message or a SysEx without its F7 make it false.
bool holdsOnlyWholeMessages(const QByteArray& bytes);

} // namespace brenkolt::midi
