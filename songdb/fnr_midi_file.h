#pragma once
// An FNR MIDI file is a 47-byte song that makes the keyboard send one number
// (bank select LSB plus two program changes on the FNR channel); songs are
// found again by that number. This is its one template, writer and reader.

#include "foundation/user_message.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace brenkolt::songdb {

inline constexpr int kFnrFileSize = 47;
// Three 7-bit data bytes: 128 × 16384 − 1.
inline constexpr int kFnrMaxNumber = 2097151;
// What ReadFnrMidiNumber gives when there is no usable file.
inline constexpr int kNoFnrNumber = 999999;
inline constexpr const char* kFnrSuffix = ".S835.mid";
inline constexpr const char* kMidiPagePool = "MidiPagePool";

// Channel 1 with number 0; FnrMidiBytes sets the eight per-file bytes.
extern const std::array<quint8, kFnrFileSize> kFnrMidiTemplate;

// The file for the number on the FNR channel (1 to 16); empty when the number
// is below 1 or above kFnrMaxNumber, or the channel is out of range.
QByteArray FnrMidiBytes(int number, int channel);

// The number a file's bytes carry for the channel, or kNoFnrNumber when the
// bytes are not an FNR file of that channel.
int fnrNumberFromBytes(const QByteArray& bytes, int channel);

// "<n>.S835.mid", the name of a pool file.
QString fnrPoolFileName(int number);

// "<name>@<memory>.S835.mid" for a bank file: the name up to its first "."
// with any "+" part dropped ("Song+3.S917.RGT", 4 gives "Song@4.S835.mid").
QString fnrLinkFileName(const QString& bankFileName, int memory);

// True for a file name of the FNR link form "<name>@<digits>.S835.mid"
// (case ignored); other MIDI files never match.
bool isFnrLinkFileName(const QString& fileName);

// The number in the FNR file linked into memory Memory of the bank
// <bankFolder>/<SubDir>/<BankName>, or kNoFnrNumber. Enabled 0 reads nothing.
// FnrCounter is raised to a larger number read.
int ReadFnrMidiNumber(const QString& bankFolder, const QString& SubDir, const QString& BankName, int Enabled,
                      int Memory, int channel, int& FnrCounter);

// "Create file number MIDI-FNR" after its input box.
struct FnrPoolOutcome {
    foundation::UserMessage message; // timed note; see timedMs
    int timedMs = 0;
    bool filesMade = false;   // the counter changed: the settings are to be written
    QString lastFile;
};

// The input box's caption for the channel: "... the channel CH03".
QString fnrInputCaption(int channel);
inline constexpr const char* kFnrInputPrompt = " Number of MIDI files to create?      (Cancel or zero = cancel)";

// Makes `answer` new numbered files in <programDir>/MidiPagePool, numbering on
// from FnrCounter; an existing file keeps its number used and is left alone.
// A text that is not a number gives the timed note 2403 (4000 ms); zero or
// less makes nothing. A count that would pass kFnrMaxNumber makes nothing and
// gives alert 2496. A file that cannot be written ends the run with alert 2497 naming it.
FnrPoolOutcome createFnrPoolFiles(const QString& answer, int channel, int& FnrCounter,
                                  const QString& programDir);

} // namespace brenkolt::songdb
