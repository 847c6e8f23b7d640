#pragma once
// The internal player's sequencer: plays a standard MIDI file's messages to
// the keyboard through the port layer, timed by the clock's timers, so that
// playing needs no system sequencer and tests run in virtual time.

#include "midi/media_playback.h"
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
    using Send = std::function<void(const QByteArray& message)>;

    MidiFilePlayback(platform::Clock& clock, Send send);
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
    std::unique_ptr<platform::Timer> m_timer;
    std::optional<SmfSong> m_song;
    qsizetype m_next = 0;
    qint64 m_originMs = 0; // the clock's time of the song's start
    bool m_playing = false;
    QSet<int> m_soundingNotes; // channel * 128 + note
};

// Sends to the output port ticked last (MidiOutPort), nothing while none is.
MidiFilePlayback::Send sendToMidiOutPort(MidiPorts& ports, const MidiPortSelection& selection);

} // namespace brenkolt::midi
