#pragma once
// An FNR MIDI file is a 47-byte song that makes the keyboard send one number
// (bank select LSB plus two program changes on the FNR channel); songs are
// found again by that number. The template lives with the bank routines;
// this is the reader and the pool writer of "Create file number MIDI-FNR".

#include "bank/fnr_midi_template.h"
#include "foundation/user_message.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace brenkolt::songdb {

using bank::FnrMidiBytes;
using bank::fnrPoolFileName;
using bank::kFnrFileSize;
using bank::kFnrMaxNumber;
using bank::kFnrMidiTemplate;
using bank::kFnrSuffix;
using bank::kMidiPagePool;

// What ReadFnrMidiNumber gives when there is no usable file.
inline constexpr int kNoFnrNumber = 999999;

// The number a file's bytes carry for the channel, or kNoFnrNumber when the
// bytes are not an FNR file of that channel.
int fnrNumberFromBytes(const QByteArray& bytes, int channel);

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
