#pragma once
// The internal player's sequencer: plays a standard MIDI file's messages to
// the keyboard through the port layer, timed by the clock's timers, so that
// playing needs no system sequencer and tests run in virtual time.

#include "midi/media_playback.h"
#include "midi/midi_status.h"
#include "midi/smf_file.h"

#include <QByteArray>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>

namespace brenkolt::platform {
class Clock;
class Timer;
} // namespace brenkolt::platform

namespace brenkolt::midi {

class MidiPorts;
class MidiPortSelection;

class MidiFilePlayback final : public MediaPlayback {
public:
    using Send = std::function<MidiStatus(const QByteArray& message)>;
    using Report = std::function<void(const MidiStatus& failure)>;

    // Report hears the first send of a play that did not happen (a message
    // the port refused); the rest of that play's failures are not repeated.
    MidiFilePlayback(platform::Clock& clock, Send send, Report report = {});
    ~MidiFilePlayback() override;

    // Only MediaType::Sequencer; audio is another back-end's.
    int open(const QString& file, MediaType type) override;
    int play(int fromMs) override;
    void stopAll() override;
    void closeAll() override;

    bool playing() const { return m_playing; }

private:
    void tick();
    void scheduleNext();
    void send(const QByteArray& message);
    void silence();

    platform::Clock& m_clock;
    Send m_send;
    Report m_report;
    bool m_failureReported = false;
    std::unique_ptr<platform::Timer> m_timer;
    std::optional<SmfSong> m_song;
    qsizetype m_next = 0;
    qint64 m_originMs = 0; // the clock's time of the song's start
    bool m_playing = false;
    QSet<int> m_soundingNotes; // channel * 128 + note
};

// Sends to the output port ticked last (MidiOutPort), nothing while none is.
MidiFilePlayback::Send sendToMidiOutPort(MidiPorts& ports, const MidiPortSelection& selection);
// Shows a failed send as the one sender does.
MidiFilePlayback::Report reportThrough(MidiPortSelection& selection);

} // namespace brenkolt::midi
