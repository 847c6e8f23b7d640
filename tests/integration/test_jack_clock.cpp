// The keyboard's clock and a pedal over a real JACK server: a peer client
// plays them, the program's input handlers light the beat marks and raise
// the page request, in the order the messages were played.

#include "midi/midi_in_handlers.h"
#include "tests/integration/jack_peer_process.h"

#include "tests/support/qt_print.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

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
    useTestJackServer();
    JackKeyboard jack(jackPeerName(QStringLiteral("BrkClockKeyboard")));
    ASSERT_EQ(jack.start(), QString());
    ASSERT_EQ(jack.open(JackKeyboard::ProgramHearsPeer), QString());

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
    handlers.connect(jack.ports());

    int probes = 0;
    int received = 0;
    jack.ports().keyboardInput().OnMidiData = [&](const MidiShortEvent& e) {
        if (e.Status == kActiveSensing) {
            ++probes;
            return;
        }
        ++received;
        const qsizetype before = handlers.triggers.PagePresses.size();
        handlers.MidiIn1Data(e);
        if (handlers.triggers.PagePresses.size() > before && handlers.triggers.PagePresses.last())
            log << QStringLiteral("next page");
    };

    // JACK makes a new connection live a little later: active sensing,
    // which the handlers only count, is played until one arrives.
    ASSERT_TRUE(jack.peer.playUntilHeard([&] { return probes > 0; }))
        << "the peer's output never reached the keyboard input";

    jack.peer.send(QStringLiteral("FA"));
    for (int i = 0; i < 24; ++i)
        jack.peer.send(QStringLiteral("F8"));
    jack.peer.send(QStringLiteral("B0 40 7F"));
    for (int i = 0; i < 24; ++i)
        jack.peer.send(QStringLiteral("F8"));
    constexpr int kSent = 50;

    QDeadlineTimer deadline(kWaitMs);
    while (received < kSent && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(received, kSent);
    EXPECT_EQ(log, QStringList({"mark 1", "mark 3", "next page", "mark 5"}));
    EXPECT_EQ(handlers.clock.BeatCounter, 3);
}

} // namespace
} // namespace brenkolt::midi
