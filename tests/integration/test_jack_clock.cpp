// The keyboard's clock and a pedal over a real JACK server: a peer client
// plays them, the program's input handlers light the beat marks and raise
// the page request, in the order the messages were played.

#include "midi/midi_in_handlers.h"
#include "midi/midi_port_selection.h"
#include "midi/midi_ports.h"
#include "midi/rtmidi/rtmidi_backend.h"

#include "tests/support/qt_print.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>

#include <gtest/gtest.h>

namespace brenkolt::midi {
namespace {

constexpr int kWaitMs = 10000;

// The beat display as a log line per lit mark, shared with the request log.
class LoggingBeatDisplay final : public BeatDisplayView {
public:
    explicit LoggingBeatDisplay(QStringList& log) : m_log(log) {}
    bool BeatDisplayExists() const override { return true; }
    void lightBeatMark(int mark) override { m_log << QStringLiteral("mark %1").arg(mark); }
    void setBeatColour(quint32) override {}
    void setBeatCaption(const QString&) override {}
    void setBeatBarLabel(const QString&) override {}
    void moveBeatDisplay(int, int) override {}

private:
    QStringList& m_log;
};

TEST(JackClock, ClockLightsMarksAndThePedalRaisesItsRequestInOrder)
{
    qputenv("JACK_DEFAULT_SERVER", BRK_JACK_SERVER_NAME);
    qputenv("JACK_NO_START_SERVER", "1");
    qputenv("JACK_NO_AUDIO_RESERVATION", "1");

    const QString name = QStringLiteral("BrkClockKeyboard%1").arg(QCoreApplication::applicationPid());
    QProcess peer;
    peer.setProgram(QStringLiteral(BRK_JACK_PEER_PATH));
    peer.setArguments({name});
    peer.start();
    ASSERT_TRUE(peer.waitForStarted(kWaitMs));
    ASSERT_TRUE(peer.waitForReadyRead(kWaitMs));
    ASSERT_EQ(QString::fromLatin1(peer.readLine()).trimmed(), QStringLiteral("ready"))
        << "is the JACK server '" BRK_JACK_SERVER_NAME "' up?";

    {
        RtMidiBackend backend{MidiApi::Jack};
        MidiPorts ports(backend);
        MidiPortSelection selection(ports);
        selection.OpenSavedMidiPorts({{}, name + QStringLiteral(":midi_out"), {}}, 3);
        ASSERT_NE(selection.MidiIn1Port(), kClosedPort);

        foundation::Settings settings;
        settings.setup.midiInput = true;
        settings.setup.beatOn = true;
        settings.setup.script = true;
        settings.TriggerNextPage = QStringLiteral("B0407F");
        FakeMidiInputHost host;
        FakeScriptMonitor monitor;
        FakeScriptPlayer player;
        FakeMonitorRecorder recorder;
        QStringList log;
        LoggingBeatDisplay display(log);
        MidiInputLinks links{settings, host, monitor, player, recorder, display};
        MidiInputHandlers handlers(links);
        handlers.clock.BeatSignatureCode = 4;
        handlers.connect(ports);

        int probes = 0;
        int received = 0;
        ports.keyboardInput().OnMidiData = [&](const MidiShortEvent& e) {
            if (e.Status == kActiveSensing) {
                ++probes;
                return;
            }
            ++received;
            const bool before = handlers.triggers.NextPageTriggered;
            handlers.MidiIn1Data(e);
            if (!before && handlers.triggers.NextPageTriggered)
                log << QStringLiteral("next page");
        };

        // JACK makes a new connection live a little later: active sensing,
        // which the handlers only count, is played until one arrives.
        QDeadlineTimer connected(kWaitMs);
        while (probes == 0 && !connected.hasExpired()) {
            peer.write("send FE\n");
            QDeadlineTimer probe(100);
            while (probes == 0 && !probe.hasExpired())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        }
        ASSERT_GT(probes, 0) << "the peer's output never reached the keyboard input";

        QByteArray script = "send FA\n";
        for (int i = 0; i < 24; ++i)
            script += "send F8\n";
        script += "send B0 40 7F\n";
        for (int i = 0; i < 24; ++i)
            script += "send F8\n";
        peer.write(script);
        constexpr int kSent = 50;

        QDeadlineTimer deadline(kWaitMs);
        while (received < kSent && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        EXPECT_EQ(received, kSent);
        EXPECT_EQ(log, QStringList({"mark 1", "mark 3", "next page", "mark 5"}));
        EXPECT_EQ(handlers.clock.BeatCounter, 3);
    }

    peer.write("quit\n");
    if (!peer.waitForFinished(kWaitMs))
        peer.kill();
}

} // namespace
} // namespace brenkolt::midi
