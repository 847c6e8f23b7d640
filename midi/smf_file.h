#pragma once
// Standard MIDI files (formats 0 and 1) read into one list of timed messages,
// as the internal player sends them.

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace brenkolt::midi {

// Larger files are not read: no song file the keyboard plays comes near it.
inline constexpr qint64 kMaxSmfFileBytes = 16 * 1024 * 1024;

struct SmfEvent {
    qint64 ms = 0;    // from the start of the song, tempo changes applied
    QByteArray bytes; // a complete channel or system-exclusive message
};

struct SmfSong {
    QList<SmfEvent> events; // in time order; at equal times in file order
    qint64 lengthMs = 0;    // the time of the last event of any kind
};

// Merges the tracks of a format 0 or 1 file. Running status is followed,
// meta events other than the tempo and chunks other than "MTrk" are skipped.
// Nothing for a file that is not such a MIDI file or ends inside an event.
std::optional<SmfSong> parseSmf(const QByteArray& data);
// Reads and parses the file; nothing when it is missing, too large or
// unreadable.
std::optional<SmfSong> readSmfFile(const QString& path);

} // namespace brenkolt::midi
