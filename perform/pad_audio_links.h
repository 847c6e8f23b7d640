#pragma once
// The audio files that the pads of a *.pd2 multipad play, as the pad file
// names them.

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace brenkolt::perform {

// Pad files are a few kilobytes; larger files are not read.
inline constexpr qint64 kMaxPadFileBytes = 1024 * 1024;

// A record is a length byte L, "Cs", 0C and 04 hex, the pad number and L - 4
// bytes of file name (ANSI, given back as UTF-8) without the zero bytes that
// end it (a multipad file's record takes in the next event's delta time).
// Pads 0 to 3 fill the four links; a record of another pad, one with L of 4
// or less and one cut off by the file's end give nothing. The file's very
// first byte never starts a record.
std::array<QString, 4> readPadAudioLinks(const QByteArray& data);
// Nothing when the file is missing, too large or unreadable.
std::optional<std::array<QString, 4>> readPadAudioLinkFile(const QString& path);

} // namespace brenkolt::perform
