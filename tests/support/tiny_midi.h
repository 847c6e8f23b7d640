#pragma once
// The smallest standard MIDI file the song import reads: format 0, one track
// at 96 ticks a quarter, an optional tempo of 500000 microseconds first, then
// the given events and the end of the track.

#include <QByteArray>

namespace brenkolt::test {

inline QByteArray tinyMidiFile(bool withTempo, const QByteArray& events = {})
{
    QByteArray track;
    if (withTempo)
        track += QByteArray::fromHex("00FF510307A120");
    track += events + QByteArray::fromHex("00FF2F00");
    QByteArray len(4, '\0');
    for (int i = 0; i < 4; ++i)
        len[3 - i] = char((track.size() >> (8 * i)) & 0xFF);
    return QByteArray::fromHex("4D546864000000060000000100604D54726B") + len + track;
}

} // namespace brenkolt::test
