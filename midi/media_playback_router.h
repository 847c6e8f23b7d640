#pragma once
// The internal player as one media playback: MIDI files go to the program's
// own sequencer, wave and MPEG audio to the audio back-end the program gives
// (none in the core, where audio cannot be opened).

#include "midi/media_playback.h"

namespace brenkolt::midi {

class MediaPlaybackRouter final : public MediaPlayback {
public:
    explicit MediaPlaybackRouter(MediaPlayback& sequencer) : m_sequencer(sequencer) {}

    void setAudioBackend(MediaPlayback* audio) { m_audio = audio; }
    MediaPlayback* audioBackend() const { return m_audio; }

    int open(const QString& file, MediaType type) override
    {
        MediaPlayback* target = type == MediaType::Sequencer ? &m_sequencer : m_audio;
        if (!target)
            return kMediaUnsupported;
        const int result = target->open(file, type);
        if (result == kMediaOk)
            m_active = target;
        return result;
    }
    int play(int fromMs) override { return m_active ? m_active->play(fromMs) : kMediaNotOpen; }
    void stopAll() override
    {
        m_sequencer.stopAll();
        if (m_audio)
            m_audio->stopAll();
    }
    void closeAll() override
    {
        m_sequencer.closeAll();
        if (m_audio)
            m_audio->closeAll();
        m_active = nullptr;
    }

private:
    MediaPlayback& m_sequencer;
    MediaPlayback* m_audio = nullptr;
    MediaPlayback* m_active = nullptr;
};

} // namespace brenkolt::midi
