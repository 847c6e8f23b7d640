// Standard MIDI files read and played to the output port in virtual time.

#include "midi/midi_file_playback.h"
#include "midi/smf_file.h"
#include "platform/clock/virtual_clock.h"
#include "tests/midi/midi_fixture.h"

#include <QTemporaryDir>

namespace brenkolt::midi::test {

namespace {

// Builds small Standard MIDI Files in memory, checks what the parser makes of them, and plays them
// through an output port against a virtual clock. A chunk is a four-letter name, a big-endian
// length and a body; a header chunk and track chunks joined together make a file. The parser tests
// read those bytes directly. The playback tests write them to a temporary file, open it, start it
// at a time in milliseconds, and advance the clock by hand to see which messages have left by
// then.
QByteArray chunk(const char* id, const QByteArray& body)
{
    QByteArray out(id, 4);
    const quint32 n = quint32(body.size());
    out.append(char(n >> 24)).append(char(n >> 16)).append(char(n >> 8)).append(char(n));
    return out + body;
}

// Three two-byte numbers, high byte first, six bytes in all: a division of 96 becomes 00 60. The
// format is small enough that its high byte is written as plain 00.
QByteArray header(int format, int tracks, int division)
{
    return chunk("MThd", bytes("00") + char(format) + char(tracks >> 8) + char(tracks) + char(division >> 8) +
                             char(division));
}

// Format 1 at 96 ticks a quarter: a tempo track that doubles the speed after
// one quarter, an unknown chunk, and a track of notes in running status with
// a programme change, a system-exclusive message and a lyric.
QByteArray twoTrackSong()
{
    const QByteArray tempo = bytes("00FF510307A120"    // 500000 µs: 120 per minute
                                   "60FF510303D090"    // after 96 ticks 250000 µs
                                   "00FF2F00");
    // The SysEx length 5 counts the bytes after it, F7 included, but not the F0, which the parser
    // has to put back. The last note-off has no status byte of its own, so the 90 must be carried
    // on past the lyric.
    const QByteArray notes = bytes("00C005"            // programme 5 at 0
                                   "00F005 7E7F0901F7" // GM on
                                   "00903C64"          // note on at 0
                                   "30 3C00"           // running status: off at 48 = 250 ms
                                   "30 4064"           // on at 96 = 500 ms
                                   "00FF050141"        // a lyric: skipped
                                   "60 4000"           // off at 192 = 500 + 250 ms
                                   "00FF2F00");
    // The header announces two tracks although three chunks follow: the unknown one does not count
    // as a track and must be skipped by its length.
    return header(1, 2, 96) + chunk("MTrk", tempo) + chunk("XFIH", bytes("0102")) + chunk("MTrk", notes);
}

TEST(SmfFile, MergesTracksAndAppliesTempoChanges)
{
    const std::optional<SmfSong> song = parseSmf(twoTrackSong());
    ASSERT_TRUE(song);
    QList<qint64> times;
    QList<QByteArray> messages;
    for (const SmfEvent& event : song->events) {
        times.append(event.ms);
        messages.append(event.bytes.toHex().toUpper());
    }
    // The tempo change stands in the first track but governs the notes of the second. Tick 192 is
    // 96 ticks at 500 ms a quarter plus 96 at 250 ms, so 750 ms and not 1000.
    EXPECT_EQ(times, (QList<qint64>{0, 0, 0, 250, 500, 750}));
    EXPECT_EQ(messages, (QList<QByteArray>{"C005", "F07E7F0901F7", "903C64", "903C00", "904064", "904000"}));
    EXPECT_EQ(song->lengthMs, 750);
}

TEST(SmfFile, RefusesWhatIsNoPlayableMidiFile)
{
    const QByteArray good = twoTrackSong();
    struct Case {
        const char* name;
        QByteArray data;
    };
    // Data with zero bytes inside is given an explicit length, since a plain literal would end at
    // the first zero. The overlong track claims 0x1000 = 4096 bytes and has 4; the cut file lacks
    // its last three while the track length still counts them.
    const Case cases[] = {
        {"empty", QByteArray()},
        {"a wave file", QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16)},
        {"format 2", header(2, 1, 96) + chunk("MTrk", bytes("00FF2F00"))},
        {"no track", header(0, 0, 96)},
        {"cut inside a track", good.left(good.size() - 3)},
        {"a track longer than the file", header(0, 1, 96) + QByteArray("MTrk\0\0\x10\0", 8) + bytes("00903C64")},
        {"data before any status", header(0, 1, 96) + chunk("MTrk", bytes("003C64"))},
        {"a length running past its event", header(0, 1, 96) + chunk("MTrk", bytes("00F0057E"))},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(parseSmf(c.data)) << c.name;
}

class MidiFilePlaybackTest : public MidiFixture {
protected:
    void SetUp() override
    {
        MidiFixture::SetUp();
        // The sender is made before a port is chosen, yet the tests hear port 1, so the port is
        // looked up when a message is sent and not when the sender is built.
        m_playback = std::make_unique<MidiFilePlayback>(clock, sendToMidiOutPort(ports, selection()));
        selection().checkOutputDevice(1, true);
        ASSERT_EQ(selection().MidiOutPort(), 1);
        // Empties the log after the port has been selected, so each test compares with what
        // playback sent and nothing else.
        backend.clearSent();
    }

    // The same file name serves each call, so a new song replaces the one before. The file object
    // closes on return, which brings the data to disk before the path is opened for playing.
    QString write(const QByteArray& data)
    {
        const QString path = dir.filePath(QStringLiteral("song.mid"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(data);
        return path;
    }

    QList<QByteArray> sentHex() const
    {
        QList<QByteArray> out;
        for (const QByteArray& message : backend.sent(1))
            out.append(message.toHex().toUpper());
        return out;
    }

    QTemporaryDir dir;
    platform::VirtualClock clock;
    // Declared after the clock it is built on, so it is destroyed before that clock.
    std::unique_ptr<MidiFilePlayback> m_playback;
};

TEST_F(MidiFilePlaybackTest, SendsTheEventsInOrderAndOnTime)
{
    ASSERT_EQ(m_playback->open(write(twoTrackSong()), MediaType::Sequencer), kMediaOk);
    ASSERT_EQ(m_playback->play(0), kMediaOk);
    // Events due at the start time go out inside play itself, without the clock moving.
    EXPECT_EQ(sentHex(), (QList<QByteArray>{"C005", "F07E7F0901F7", "903C64"}));
    clock.advance(249);
    // One millisecond early nothing more may leave; the note-off is due at exactly 250.
    EXPECT_EQ(sentHex().size(), 3);
    clock.advance(1);
    EXPECT_EQ(sentHex().constLast(), QByteArray("903C00"));
    clock.advance(250);
    EXPECT_EQ(sentHex().constLast(), QByteArray("904064"));
    clock.advance(250);
    EXPECT_EQ(sentHex().size(), 6);
    EXPECT_FALSE(m_playback->playing());
    EXPECT_TRUE(backend.sent(0).isEmpty()) << "only MidiOutPort plays";
}

TEST_F(MidiFilePlaybackTest, StartingLaterSendsTheSetUpButNotTheEarlierNotes)
{
    ASSERT_EQ(m_playback->open(write(twoTrackSong()), MediaType::Sequencer), kMediaOk);
    // At 300 ms the first note is over, on at 0 and off at 250, so neither message is sent. The
    // programme change and the SysEx still matter to later notes and are caught up at once. The
    // next note is due at 500, which is 200 ms from here.
    m_playback->play(300);
    EXPECT_EQ(sentHex(), (QList<QByteArray>{"C005", "F07E7F0901F7"}));
    clock.advance(200);
    EXPECT_EQ(sentHex().constLast(), QByteArray("904064"));
}

TEST_F(MidiFilePlaybackTest, NotesStillSoundingAtTheStartAreSent)
{
    ASSERT_EQ(m_playback->open(write(twoTrackSong()), MediaType::Sequencer), kMediaOk);
    // At 5 ms the first note still has 245 ms to sound, so its note-on is caught up too. Its end
    // stays at 250 in song time and is not moved by the late start.
    m_playback->play(5);
    EXPECT_EQ(sentHex(), (QList<QByteArray>{"C005", "F07E7F0901F7", "903C64"}));
    clock.advance(245);
    EXPECT_EQ(sentHex().constLast(), QByteArray("903C00")) << "the song keeps its own time";
}

TEST_F(MidiFilePlaybackTest, StopSilencesSoundingNotesAndCloseForgetsTheSong)
{
    ASSERT_EQ(m_playback->open(write(twoTrackSong()), MediaType::Sequencer), kMediaOk);
    m_playback->play(0);
    backend.clearSent();
    m_playback->stopAll();
    // The one note still on, 3C, gets a real note-off (80), though the song itself ends notes with
    // velocity 0.
    EXPECT_EQ(sentHex(), (QList<QByteArray>{"803C00"}));
    // Longer than the whole song of 750 ms, so an event left scheduled by the stop would show.
    clock.advance(1000);
    EXPECT_EQ(sentHex().size(), 1) << "nothing after the stop";

    m_playback->closeAll();
    EXPECT_EQ(m_playback->play(0), kMediaNotOpen);
}

TEST_F(MidiFilePlaybackTest, OpenReportsUnreadableFilesAndOtherMedia)
{
    EXPECT_EQ(m_playback->open(write("RIFF not midi"), MediaType::Sequencer), kMediaUnreadable);
    EXPECT_EQ(m_playback->open(dir.filePath(QStringLiteral("gone.mid")), MediaType::Sequencer), kMediaUnreadable);
    // The file is a good one here, so the media type alone leads to the refusal. After three
    // failed opens no song is loaded, and play says so.
    EXPECT_EQ(m_playback->open(write(twoTrackSong()), MediaType::WaveAudio), kMediaUnsupported);
    EXPECT_EQ(m_playback->play(0), kMediaNotOpen);
}

TEST_F(MidiFilePlaybackTest, WithoutAnOpenOutputNothingIsSent)
{
    selection().checkOutputDevice(1, false);
    ASSERT_EQ(m_playback->open(write(twoTrackSong()), MediaType::Sequencer), kMediaOk);
    m_playback->play(0);
    // The song still opens and runs past its end without an output. The log looked at covers the
    // sending on all ports, not just port 1.
    clock.advance(1000);
    EXPECT_TRUE(backend.sentLog().isEmpty());
}

} // namespace

} // namespace brenkolt::midi::test
