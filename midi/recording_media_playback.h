#pragma once
// A media playback that plays nothing and records what it was asked, in the
// form "open <file> <type>", "play <ms>", "stop all", "close all", for tests
// of the players above it.

#include "midi/media_playback.h"

#include <QSet>
#include <QStringList>

namespace brenkolt::midi {

class RecordingMediaPlayback final : public MediaPlayback {
public:
    int open(const QString& file, MediaType type) override
    {
        calls.append(QStringLiteral("open %1 %2").arg(file, typeName(type)));
        if (failingTypes.contains(int(type)))
            return kMediaUnreadable;
        opened = true;
        return kMediaOk;
    }
    int play(int fromMs) override
    {
        calls.append(QStringLiteral("play %1").arg(fromMs));
        if (playError == kMediaOk && opened)
            playing = true;
        return opened ? playError : kMediaNotOpen;
    }
    void stopAll() override
    {
        calls.append(QStringLiteral("stop all"));
        playing = false;
    }
    void closeAll() override
    {
        calls.append(QStringLiteral("close all"));
        playing = false;
        opened = false;
    }

    static QString typeName(MediaType type)
    {
        switch (type) {
        case MediaType::WaveAudio:
            return QStringLiteral("waveaudio");
        case MediaType::MpegAudio:
            return QStringLiteral("MPEGVideo");
        case MediaType::Sequencer:
            return QStringLiteral("sequencer");
        }
        return {};
    }

    QStringList calls;
    QSet<int> failingTypes; // MediaType values whose open fails
    int playError = kMediaOk;
    bool opened = false;
    bool playing = false;
};

} // namespace brenkolt::midi
