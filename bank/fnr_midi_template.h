#pragma once
// An FNR MIDI file is a 47-byte song that makes the keyboard send one number
// (bank select LSB plus two program changes on the FNR channel); songs are
// found again by that number. This is its one template, kept with the bank
// routines that link such files into memories.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <array>

namespace brenkolt::bank {

inline constexpr int kFnrFileSize = 47;
// Three 7-bit data bytes: 128 × 16384 − 1.
inline constexpr int kFnrMaxNumber = 2097151;
inline constexpr const char* kFnrSuffix = ".S835.mid";
// The program folder's pool of FNR files detached from memories.
inline constexpr const char* kMidiPagePool = "MidiPagePool";

// Channel 1 with number 0; FnrMidiBytes sets the eight per-file bytes.
extern const std::array<quint8, kFnrFileSize> kFnrMidiTemplate;

// The file for the number on the FNR channel (1 to 16); empty when the number
// is below 1 or above kFnrMaxNumber, or the channel is out of range.
QByteArray FnrMidiBytes(int number, int channel);

// "<n>.S835.mid", the name of a pool file.
QString fnrPoolFileName(int number);

} // namespace brenkolt::bank
