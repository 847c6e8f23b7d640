#pragma once
// "MIDI FNR": shows which MIDI channel a numbered FNR MIDI file was written
// for. The file is only read.

#include <QByteArrayView>

namespace brenkolt::script {
class ScriptEditor;
}

namespace brenkolt::capture {

// The open dialog's one entry; the blank before the mask is the file's own.
inline constexpr const char* kFnrMidiFilter = "FNR-MIDI(*S835.mid)| *S835.mid";
// At most this much of the file is read.
inline constexpr int kFnrHeadSize = 50;

// The channel of the file's first control change (byte 23, B0 plus the
// channel minus one), 1 to 16; 0 when the bytes hold none: not a MIDI file,
// too short for that byte, or a byte there that is no control change status
// (a C0 there would otherwise read as a channel 17).
int FnrChannelOfBytes(QByteArrayView head);

// Checks the bank folder, lets the user pick a file below it and shows its
// channel, or says that the file holds none; a file that cannot be opened or
// is empty ends it silently.
void ShowFnrMidiChannel(script::ScriptEditor& editor);

} // namespace brenkolt::capture
