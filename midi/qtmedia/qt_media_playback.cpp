// QMediaPlayer with an audio output: the sound card plays, the event loop runs on.

#include "midi/qtmedia/qt_media_playback.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

namespace brenkolt::midi {

void preferFfmpegMediaBackend()
{
    // FFmpeg decodes wave and MP3 by itself; the GStreamer back-end needs a
    // set of plugins that an installation may lack. A choice the user made in
    // the environment stays.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

QtMediaPlayback::QtMediaPlayback() = default;

QtMediaPlayback::~QtMediaPlayback()
{
    if (m_player)
        m_player->stop();
}

// The media stack starts with the first file, not with the program.
QMediaPlayer& QtMediaPlayback::player()
{
    if (!m_player) {
        preferFfmpegMediaBackend();
        m_output = std::make_unique<QAudioOutput>();
        m_player = std::make_unique<QMediaPlayer>();
        m_player->setAudioOutput(m_output.get());
    }
    return *m_player;
}

int QtMediaPlayback::open(const QString& file, MediaType type)
{
    if (type == MediaType::Sequencer)
        return kMediaUnsupported;
    const QFileInfo info(file);
    if (!info.isFile() || !info.isReadable())
        return kMediaUnreadable;
    player().setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    m_open = true;
    return kMediaOk;
}

int QtMediaPlayback::play(int fromMs)
{
    if (!m_open)
        return kMediaNotOpen;
    if (m_player->error() != QMediaPlayer::NoError)
        return kMediaUnreadable;
    m_player->setPosition(fromMs);
    m_player->play();
    return kMediaOk;
}

void QtMediaPlayback::stopAll()
{
    if (m_player)
        m_player->stop();
}

void QtMediaPlayback::closeAll()
{
    if (m_player) {
        m_player->stop();
        m_player->setSource(QUrl());
    }
    m_open = false;
}

} // namespace brenkolt::midi
