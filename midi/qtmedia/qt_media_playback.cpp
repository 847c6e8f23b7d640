// QMediaPlayer with an audio output: the sound card plays, the event loop runs on.

#include "midi/qtmedia/qt_media_playback.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

namespace brenkolt::midi {

QtMediaPlayback::QtMediaPlayback()
    : m_output(std::make_unique<QAudioOutput>()), m_player(std::make_unique<QMediaPlayer>())
{
    m_player->setAudioOutput(m_output.get());
}

QtMediaPlayback::~QtMediaPlayback()
{
    m_player->stop();
}

int QtMediaPlayback::open(const QString& file, MediaType type)
{
    if (type == MediaType::Sequencer)
        return kMediaUnsupported;
    const QFileInfo info(file);
    if (!info.isFile() || !info.isReadable())
        return kMediaUnreadable;
    m_player->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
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
    m_player->stop();
}

void QtMediaPlayback::closeAll()
{
    m_player->stop();
    m_player->setSource(QUrl());
    m_open = false;
}

} // namespace brenkolt::midi
