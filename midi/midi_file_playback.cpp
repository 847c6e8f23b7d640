// Sends a song's messages when they fall due; a stop silences what sounds.

#include "midi/midi_file_playback.h"

#include "midi/midi_output.h"
#include "midi/midi_port_selection.h"
#include "midi/midi_ports.h"
#include "platform/clock/clock.h"

#include <QMap>

#include <algorithm>

namespace brenkolt::midi {

namespace {

bool isNoteOn(const QByteArray& m)
{
    return m.size() == 3 && (quint8(m.at(0)) & 0xF0) == 0x90 && m.at(2) != 0;
}

bool isNoteOff(const QByteArray& m)
{
    const quint8 kind = quint8(m.at(0)) & 0xF0;
    return m.size() == 3 && (kind == 0x80 || (kind == 0x90 && m.at(2) == 0));
}

// Callers test the message with isNoteOn or isNoteOff first, so three bytes are there. Bytes 91 3C
// 40 give 1 * 128 + 60 = 188; silence() turns the key back into channel and note.
int noteKey(const QByteArray& m)
{
    return (quint8(m.at(0)) & 0x0F) * 128 + (quint8(m.at(1)) & 0x7F);
}

} // namespace

MidiFilePlayback::MidiFilePlayback(platform::Clock& clock, Send send, Report report)
    : m_clock(clock), m_send(std::move(send)), m_report(std::move(report)), m_timer(clock.createTimer())
{
    // One shot per wait: scheduleNext() sets the interval anew for each next event.
    m_timer->setSingleShot(true);
    m_timer->setCallback([this] { tick(); });
}

MidiFilePlayback::~MidiFilePlayback() = default;

int MidiFilePlayback::open(const QString& file, MediaType type)
{
    if (type != MediaType::Sequencer)
        return kMediaUnsupported;
    // A refused type leaves the current song playing. From here on the old song is gone, and an
    // unreadable file leaves none, so play() then returns kMediaNotOpen.
    stopAll();
    m_song = readSmfFile(file);
    return m_song ? kMediaOk : kMediaUnreadable;
}

int MidiFilePlayback::play(int fromMs)
{
    if (!m_song)
        return kMediaNotOpen;
    stopAll();
    m_failureReported = false;
    // With the clock at 10000 and fromMs 3000 the origin is 7000, so the first tick() finds
    // position 3000.
    m_originMs = m_clock.nowMs() - fromMs;
    m_next = 0;
    // Starting past the beginning still sends the earlier programme, control
    // and system-exclusive messages, so the song sounds with its own voices,
    // and the notes that still sound at the start (a song's first notes when
    // it starts a few milliseconds in); notes that ended before are left out.
    const QList<SmfEvent>& events = m_song->events;
    QMap<int, QByteArray> sounding;
    // Strictly earlier events only: one due exactly at fromMs is left to tick().
    while (m_next < events.size() && events.at(m_next).ms < fromMs) {
        const QByteArray& message = events.at(m_next).bytes;
        if (isNoteOn(message))
            sounding.insert(noteKey(message), message);
        else if (isNoteOff(message))
            sounding.remove(noteKey(message));
        else
            send(message);
        ++m_next;
    }
    for (const QByteArray& message : std::as_const(sounding))
        send(message);
    // Must be set before tick(), which returns at once while it is false.
    m_playing = true;
    tick();
    return kMediaOk;
}

void MidiFilePlayback::tick()
{
    if (!m_playing || !m_song)
        return;
    const QList<SmfEvent>& events = m_song->events;
    const qint64 position = m_clock.nowMs() - m_originMs;
    // Sends everything due, so a late timer catches up in one call.
    while (m_next < events.size() && events.at(m_next).ms <= position)
        send(events.at(m_next++).bytes);
    scheduleNext();
}

void MidiFilePlayback::scheduleNext()
{
    const QList<SmfEvent>& events = m_song->events;
    if (m_next >= events.size()) {
        m_playing = false;
        return;
    }
    // Measured from the song's origin, not from the last event, so late ticks do not add up. An
    // overdue event waits 0 ms; a wait above 24 hours is cut to fit the interval, and the tick it
    // ends in sends nothing and waits again.
    const qint64 wait = events.at(m_next).ms - (m_clock.nowMs() - m_originMs);
    m_timer->setInterval(int(std::clamp<qint64>(wait, 0, qint64(24) * 3600 * 1000)));
    m_timer->start();
}

void MidiFilePlayback::send(const QByteArray& message)
{
    // Noted before the send and whatever its result, so silence() also covers a note the port
    // refused.
    if (isNoteOn(message))
        m_soundingNotes.insert(noteKey(message));
    else if (isNoteOff(message))
        m_soundingNotes.remove(noteKey(message));
    if (!m_send)
        return;
    const MidiStatus status = m_send(message);
    if (!status.ok && !m_failureReported && m_report) {
        m_failureReported = true;
        m_report(status);
    }
}

// A note whose note-off was never sent would hang on the keyboard.
void MidiFilePlayback::silence()
{
    // Copied and cleared before sending, so a call that comes back here through m_send finds
    // nothing left to silence.
    const QSet<int> sounding = m_soundingNotes;
    m_soundingNotes.clear();
    QList<int> keys(sounding.begin(), sounding.end());
    // A QSet has no fixed order; sorting sends the note-offs by channel, then note.
    std::sort(keys.begin(), keys.end());
    for (int key : keys) {
        QByteArray off(3, 0);
        // Key 188 becomes 81 3C 00: channel nibble 188 / 128 = 1, note 188 % 128 = 60.
        off[0] = char(0x80 | (key / 128));
        off[1] = char(key % 128);
        if (m_send)
            m_send(off);
    }
}

void MidiFilePlayback::stopAll()
{
    m_timer->stop();
    m_playing = false;
    silence();
}

void MidiFilePlayback::closeAll()
{
    stopAll();
    m_song.reset();
}

MidiFilePlayback::Send sendToMidiOutPort(MidiPorts& ports, const MidiPortSelection& selection)
{
    // Holds references, so ports and selection must outlive the player. The port is asked for at
    // each message, and a closed one counts as success, so no failure is reported.
    return [&ports, &selection](const QByteArray& message) {
        const int port = selection.MidiOutPort();
        return port != kClosedPort ? ports.output().SendSysExStream(port, message) : MidiStatus::success();
    };
}

MidiFilePlayback::Report reportThrough(MidiPortSelection& selection)
{
    return [&selection](const MidiStatus& failure) { selection.reportSendFailure(failure); };
}

} // namespace brenkolt::midi
