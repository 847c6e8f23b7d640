#pragma once
// Keyboard files built in code for the file analysis: standard MIDI files
// from their track bytes, and a style whose one-touch tracks follow the
// style's own song, as the keyboard writes them.

#include <QByteArray>
#include <QList>

namespace brenkolt::capture::test {

inline QByteArray hexBytes(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

inline QByteArray bigEndian32(qsizetype value)
{
    QByteArray bytes(4, '\0');
    for (int k = 0; k < 4; ++k)
        bytes[3 - k] = char((value >> (8 * k)) & 0xFF);
    return bytes;
}

inline QByteArray trackChunk(const QByteArray& events)
{
    return QByteArray("MTrk") + bigEndian32(events.size()) + events;
}

// Format 1, one chunk per track, 480 ticks a quarter.
inline QByteArray standardMidiFile(const QList<QByteArray>& tracks)
{
    QByteArray file = QByteArray("MThd") + hexBytes("00 00 00 06 00 01")
        + QByteArray(1, '\0') + char(tracks.size()) + hexBytes("01 E0");
    for (const QByteArray& track : tracks)
        file += trackChunk(track);
    return file;
}

// The sequencer-specific name of a one-touch setting closing its track.
inline QByteArray oneTouchName(const QByteArray& name)
{
    return hexBytes("00 FF 7F") + char(name.size() + 5) + hexBytes("00 43 73 0C 01") + name
        + QByteArray(1, '\0') + hexBytes("00 FF 2F 00");
}

// The style's song (with its "SFF2" mark), a CASM block, then "OTSc" with
// the four one-touch tracks, each given its events and name.
inline QByteArray styleFile(const QList<QByteArray>& oneTouchEvents, const QList<QByteArray>& names)
{
    QByteArray song = hexBytes("00 FF 58 04 04 02 18 08") + hexBytes("00 FF 06 04") + "SFF2"
        + hexBytes("00 90 3C 64 00 FF 2F 00");
    QByteArray file = standardMidiFile({song});
    file += QByteArray("CASM") + bigEndian32(80) + QByteArray(80, ' ');
    QByteArray oneTouch;
    for (int k = 0; k < oneTouchEvents.size(); ++k)
        oneTouch += trackChunk(oneTouchEvents.at(k) + oneTouchName(names.value(k)));
    file += QByteArray("OTSc") + bigEndian32(oneTouch.size()) + oneTouch;
    return file;
}

} // namespace brenkolt::capture::test
