#pragma once
// The five parts the recorder filters and names (Keyb, R1, R2, R3, Left), the
// hex form of a Setup channel, and the guarded hex-digit reading every
// decoder of received or analysed texts uses.

#include <QChar>
#include <QString>

#include <array>

namespace brenkolt::capture {

// A Setup channel 1 to 16 as the channel minus one in upper-case hex: one
// digit after a status nibble (digits 1), two as a data byte (digits 2).
// Empty for 0 (none) and anything outside 1 to 16, so that no text built
// from it can match.
QString SetupChannelHex(int channel, int digits);

enum PartIndex { PartKeyb = 0, PartR1, PartR2, PartR3, PartLeft, PartCount };

// One part of the filter: its Setup channel (0 none) and whether its toggle
// is up, which keeps the part's messages out of the recording.
struct RecordPart {
    int channel = 0;
    bool blocked = false;
};

// What the recorder reads at each call: the parts and where the table came from.
struct RecordParts {
    std::array<RecordPart, PartCount> parts{};
    QChar sourceMode = QLatin1Char(' ');

    const RecordPart& operator[](int i) const { return parts[std::size_t(i)]; }
    // A blocked part with a channel; a part without one filters nothing.
    bool blocksChannel(int i) const { return parts[std::size_t(i)].blocked && parts[std::size_t(i)].channel > 0; }
};

// 0 for tables from a style's one-touch settings, a MIDI file or a voice
// file ('O', 'M', 'C'), whose part numbers count from 0; 1 otherwise.
int PartNumberOffset(QChar sourceMode);

// "Part: " and the part a decimal part number names: by its position in
// modes 'O', 'M' and 'C', by the Setup channels of R1 to Left (as hex
// without leading zeros) otherwise; 40 is the microphone. An unknown number
// stays as it is.
QString PartName(const QString& Number, const RecordParts& parts);

} // namespace brenkolt::capture
