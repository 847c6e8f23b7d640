// The internal player's audio: short wave and MP3 files decode through Qt
// Multimedia's decoder, and the back-end refuses what it cannot open.

#include "midi/qtmedia/qt_media_playback.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

namespace brenkolt::midi {
namespace {

void appendLe(QByteArray& out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

// A tenth of a second of a quiet square wave, 8 kHz, 16 bits, mono.
QByteArray shortWave()
{
    const int samples = 800;
    QByteArray pcm;
    for (int i = 0; i < samples; ++i)
        appendLe(pcm, quint32(qint16((i / 20) % 2 ? 1000 : -1000)) & 0xFFFF, 2);
    QByteArray wave("RIFF");
    appendLe(wave, quint32(36 + pcm.size()), 4);
    wave += "WAVEfmt ";
    appendLe(wave, 16, 4);
    appendLe(wave, 1, 2);        // PCM
    appendLe(wave, 1, 2);        // mono
    appendLe(wave, 8000, 4);     // samples per second
    appendLe(wave, 16000, 4);    // bytes per second
    appendLe(wave, 2, 2);        // block size
    appendLe(wave, 16, 2);       // bits per sample
    wave += "data";
    appendLe(wave, quint32(pcm.size()), 4);
    return wave + pcm;
}

// Silent MPEG-1 layer III frames (128 kbit/s, 44.1 kHz, mono): a frame whose
// side information is all zero decodes to silence.
QByteArray shortMp3()
{
    QByteArray frame = QByteArray::fromHex("FFFB90C0");
    frame.append(417 - frame.size(), '\0');
    QByteArray mp3;
    for (int i = 0; i < 20; ++i)
        mp3 += frame;
    return mp3;
}

struct Decoded {
    qint64 frames = 0;
    QAudioDecoder::Error error = QAudioDecoder::NoError;
};

Decoded decode(const QString& path)
{
    QAudioDecoder decoder;
    Decoded result;
    QEventLoop loop;
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, &loop,
                     [&] { result.frames += decoder.read().frameCount(); });
    QObject::connect(&decoder, &QAudioDecoder::finished, &loop, &QEventLoop::quit);
    QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &loop,
                     [&](QAudioDecoder::Error error) {
                         result.error = error;
                         loop.quit();
                     });
    // A guard against a decoder that never reports, not a timing.
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    decoder.setSource(QUrl::fromLocalFile(path));
    decoder.start();
    loop.exec();
    return result;
}

class QtMediaDecoding : public ::testing::Test {
protected:
    void SetUp() override
    {
        preferFfmpegMediaBackend();
        if (!QAudioDecoder().isSupported())
            GTEST_SKIP() << "no audio decoder in this Qt installation";
    }
    QString write(const QString& name, const QByteArray& data)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(QtMediaDecoding, ShortWaveAndMp3FilesDecode)
{
    const Decoded wave = decode(write(QStringLiteral("Take.wav"), shortWave()));
    EXPECT_EQ(wave.error, QAudioDecoder::NoError);
    EXPECT_GE(wave.frames, 700);

    const Decoded mp3 = decode(write(QStringLiteral("Take.mp3"), shortMp3()));
    EXPECT_EQ(mp3.error, QAudioDecoder::NoError);
    EXPECT_GT(mp3.frames, 0);
}

TEST_F(QtMediaDecoding, BackEndOpensAudioOnlyAndNeedsAnOpenFile)
{
    QtMediaPlayback playback;
    EXPECT_EQ(playback.play(0), kMediaNotOpen);
    EXPECT_EQ(playback.open(dir.filePath(QStringLiteral("Gone.wav")), MediaType::WaveAudio), kMediaUnreadable);
    const QString wave = write(QStringLiteral("Take.wav"), shortWave());
    EXPECT_EQ(playback.open(wave, MediaType::Sequencer), kMediaUnsupported);
    EXPECT_EQ(playback.open(wave, MediaType::WaveAudio), kMediaOk);
    playback.closeAll();
    EXPECT_EQ(playback.play(0), kMediaNotOpen);
}

} // namespace
} // namespace brenkolt::midi
