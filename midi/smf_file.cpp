// The SMF reader: chunks, variable-length numbers, running status, tempo map.

#include "midi/smf_file.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace brenkolt::midi {

namespace {

// Microseconds per quarter note, the unit a tempo event carries; it holds until the first tempo
// change.
constexpr qint64 kDefaultTempoUs = 500000; // 120 beats per minute

// One event of any track at its absolute tick. It carries a tempo, a message, or neither: an
// end-of-track mark has empty bytes and just stretches the song's length.
struct RawEvent {
    qint64 tick = 0;
    int track = 0;
    int order = 0;
    qint64 tempoUs = -1; // a tempo change, else -1
    QByteArray bytes;
};

// A cursor over part of data, which must outlive it. byte, peek, take and skip don't check the
// end, so callers ask atEnd or has first.
class Reader {
public:
    Reader(const QByteArray& data, qsizetype begin, qsizetype end) : m_data(data), m_pos(begin), m_end(end) {}

    bool atEnd() const { return m_pos >= m_end; }
    bool has(qsizetype n) const { return n >= 0 && m_end - m_pos >= n; }
    quint8 byte() { return quint8(m_data.at(m_pos++)); }
    quint8 peek() const { return quint8(m_data.at(m_pos)); }
    QByteArray take(qsizetype n)
    {
        const QByteArray part = m_data.mid(m_pos, n);
        m_pos += n;
        return part;
    }
    void skip(qsizetype n) { m_pos += n; }
    // A variable-length number of at most four bytes; false when cut off.
    bool varLength(qint64& value)
    {
        value = 0;
        for (int i = 0; i < 4; ++i) {
            if (atEnd())
                return false;
            const quint8 b = byte();
            // Seven bits per byte, highest first: 81 48 gives (1 << 7) | 48 hex = 200. A fourth
            // byte with its top bit still set fails like a cut-off number.
            value = (value << 7) | (b & 0x7F);
            if (!(b & 0x80))
                return true;
        }
        return false;
    }

private:
    const QByteArray& m_data;
    qsizetype m_pos;
    qsizetype m_end;
};

quint32 bigEndian(const QByteArray& data, qsizetype at, int bytes)
{
    quint32 value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | quint8(data.at(at + i));
    return value;
}

// Program change (C0) and channel pressure (D0) carry one data byte, the other channel messages
// two; readTrack has dealt with F0 and above before asking.
int dataBytesOf(quint8 status)
{
    const quint8 kind = status & 0xF0;
    return (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
}

bool readTrack(const QByteArray& data, qsizetype begin, qsizetype end, int track, QList<RawEvent>& out)
{
    Reader r(data, begin, end);
    qint64 tick = 0;
    quint8 running = 0;
    int order = 0;
    while (!r.atEnd()) {
        qint64 delta = 0;
        if (!r.varLength(delta) || r.atEnd())
            return false;
        tick += delta;
        quint8 status = r.peek();
        // A byte below 80 hex is the first data byte of a message under running status, so it
        // stays unread for take below.
        if (status & 0x80)
            r.skip(1);
        else if (running == 0)
            return false;
        else
            status = running;

        if (status == 0xFF) {
            if (!r.has(1))
                return false;
            const quint8 type = r.byte();
            qint64 length = 0;
            if (!r.varLength(length) || !r.has(length))
                return false;
            const QByteArray payload = r.take(length);
            if (type == 0x51 && payload.size() == 3)
                out.append({tick, track, order++, qint64(bigEndian(payload, 0, 3)), {}});
            else if (type == 0x2F)
                out.append({tick, track, order++, -1, {}}); // keeps the song's length
            continue;
        }
        if (status == 0xF0 || status == 0xF7) {
            qint64 length = 0;
            if (!r.varLength(length) || !r.has(length))
                return false;
            QByteArray message = r.take(length);
            // The length in the file leaves out the F0 itself, so it is put back; an F7 event's
            // bytes go on as they stand.
            if (status == 0xF0)
                message.prepend(char(0xF0));
            out.append({tick, track, order++, -1, message});
            continue;
        }
        if (status >= 0xF0)
            return false; // no other system message belongs in a track
        running = status;
        const int n = dataBytesOf(status);
        if (!r.has(n))
            return false;
        QByteArray message(1, char(status));
        message += r.take(n);
        out.append({tick, track, order++, -1, message});
    }
    return true;
}

} // namespace

std::optional<SmfSong> parseSmf(const QByteArray& data)
{
    // Four bytes of name, four of length and six of header fields make 14, so the fixed reads
    // below stay inside data.
    if (data.size() < 14 || !data.startsWith("MThd"))
        return std::nullopt;
    const quint32 headerLength = bigEndian(data, 4, 4);
    if (headerLength < 6 || qint64(headerLength) > data.size() - 8)
        return std::nullopt;
    const quint32 format = bigEndian(data, 8, 2);
    const quint32 division = bigEndian(data, 12, 2);
    if (format > 1 || division == 0)
        return std::nullopt;

    QList<RawEvent> raw;
    qsizetype pos = 8 + qsizetype(headerLength);
    int track = 0;
    while (pos + 8 <= data.size()) {
        const quint32 length = bigEndian(data, pos + 4, 4);
        const qsizetype begin = pos + 8;
        if (qint64(length) > data.size() - begin)
            return std::nullopt;
        if (data.mid(pos, 4) == "MTrk" && !readTrack(data, begin, begin + qsizetype(length), track++, raw))
            return std::nullopt;
        pos = begin + qsizetype(length);
    }
    if (track == 0)
        return std::nullopt;

    // At the same tick a lower track goes first, so a tempo in track 0 acts before later tracks'
    // notes; the stable sort keeps file order within a track.
    std::stable_sort(raw.begin(), raw.end(), [](const RawEvent& a, const RawEvent& b) {
        if (a.tick != b.tick)
            return a.tick < b.tick;
        return a.track < b.track;
    });

    // Ticks per quarter note, or SMPTE frames per second times ticks per frame.
    const bool smpte = division & 0x8000;
    const qint64 ticksPerFrame = division & 0xFF;
    // The SMPTE high byte is a negative frame rate: E728 hex gives 256 - 231 = 25 frames of 40
    // ticks, so 1 ms per tick.
    const qint64 framesPerSecond = smpte ? 256 - qint64((division >> 8) & 0xFF) : 0;
    SmfSong song;
    qint64 tempoUs = kDefaultTempoUs;
    qint64 lastTick = 0;
    qint64 elapsedUs = 0;
    for (const RawEvent& event : raw) {
        // The gap before an event runs at the tempo in force until then, so tempoUs changes after
        // the sum: 960 ticks at division 480 and 500000 us add one second.
        const qint64 ticks = event.tick - lastTick;
        if (smpte)
            elapsedUs += framesPerSecond * ticksPerFrame > 0 ? ticks * 1000000 / (framesPerSecond * ticksPerFrame) : 0;
        else
            elapsedUs += ticks * tempoUs / qint64(division);
        lastTick = event.tick;
        if (event.tempoUs > 0)
            tempoUs = event.tempoUs;
        const qint64 ms = elapsedUs / 1000;
        // Taken before the test for bytes, so that tempo changes and end-of-track marks count
        // towards the length too.
        song.lengthMs = std::max(song.lengthMs, ms);
        if (!event.bytes.isEmpty())
            song.events.append({ms, event.bytes});
    }
    return song;
}

std::optional<SmfSong> readSmfFile(const QString& path)
{
    const QFileInfo info(path);
    // The size is tested before readAll, so an oversized file is not loaded into memory.
    if (!info.isFile() || info.size() > kMaxSmfFileBytes)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return parseSmf(file.readAll());
}

} // namespace brenkolt::midi
