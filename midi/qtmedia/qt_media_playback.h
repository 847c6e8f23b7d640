#pragma once
// The internal player's audio: wave and MP3 files through Qt Multimedia.

#include "midi/media_playback.h"

#include <memory>

class QAudioOutput;
class QMediaPlayer;

namespace brenkolt::midi {

// Qt Multimedia takes its back-end when its first media object is made; this
// chooses FFmpeg unless the environment names one.
void preferFfmpegMediaBackend();

class QtMediaPlayback final : public MediaPlayback {
public:
    QtMediaPlayback();
    ~QtMediaPlayback() override;

    // Wave and MPEG audio; a missing or unreadable file gives an error code.
    // A file the decoder rejects later stays silent.
    int open(const QString& file, MediaType type) override;
    int play(int fromMs) override;
    void stopAll() override;
    void closeAll() override;

private:
    QMediaPlayer& player();

    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
    bool m_open = false;
};

} // namespace brenkolt::midi
