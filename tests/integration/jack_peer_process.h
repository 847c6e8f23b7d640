#pragma once
// The keyboard in the JACK tests: the peer client in a process of its own,
// driven through its standard input and reporting what its input receives,
// and the program's MIDI on the tests' server with the peer as its keyboard.

#include "foundation/settings.h"
#include "midi/midi_port_selection.h"
#include "midi/midi_ports.h"
#include "midi/rtmidi/rtmidi_backend.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace brenkolt::midi {

// Points this process's JACK clients at the tests' private server, which
// they must never start themselves.
inline void useTestJackServer()
{
    qputenv("JACK_DEFAULT_SERVER", BRK_JACK_SERVER_NAME);
    qputenv("JACK_NO_START_SERVER", "1");
    qputenv("JACK_NO_AUDIO_RESERVATION", "1");
}

class JackPeerProcess {
public:
    static constexpr int kWaitMs = 10000;
    // For what waits on the server itself: a synchronous server that lost a
    // client without a close waits out its timeouts (six seconds and more on
    // a loaded machine) before it takes a new client or a new connection.
    static constexpr int kServerWaitMs = 30000;

    explicit JackPeerProcess(QString name) : m_name(std::move(name)) {}
    ~JackPeerProcess()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.write("quit\n");
        if (!m_process.waitForFinished(kWaitMs))
            m_process.kill();
        m_process.waitForFinished(kWaitMs);
    }
    JackPeerProcess(const JackPeerProcess&) = delete;
    JackPeerProcess& operator=(const JackPeerProcess&) = delete;

    // Empty on success, else why the peer did not come up.
    QString start()
    {
        m_process.setProgram(QStringLiteral(BRK_JACK_PEER_PATH));
        m_process.setArguments({m_name});
        m_process.start();
        if (!m_process.waitForStarted(kWaitMs))
            return QStringLiteral("the peer did not start: ") + m_process.errorString();
        if (readLine(kServerWaitMs) != QLatin1String("ready"))
            return QStringLiteral("the peer did not get ready within %1 s: ").arg(kServerWaitMs / 1000)
                + QString::fromLocal8Bit(m_process.readAllStandardError());
        return {};
    }

    void send(const QString& hex) { m_process.write(("send " + hex + "\n").toLatin1()); }
    void quit()
    {
        m_process.write("quit\n");
        m_process.waitForFinished(kWaitMs);
    }

    // The next "recv" line's bytes (the JACK time the peer adds after "@" is
    // left aside), or an empty array after the wait.
    QByteArray received(int waitMs = kWaitMs)
    {
        const QString line = readLine(waitMs);
        if (!line.startsWith(QLatin1String("recv")))
            return {};
        const qsizetype at = line.indexOf(QLatin1Char('@'));
        return QByteArray::fromHex(line.mid(4, at < 0 ? -1 : at - 4).toLatin1());
    }

    QString inputPort() const { return m_name + QStringLiteral(":midi_in"); }
    QString outputPort() const { return m_name + QStringLiteral(":midi_out"); }

    // JACK makes a new connection live a little later, and what is sent before
    // that is lost: active sensing goes out until the peer hears one, then
    // stragglers are read away so that a test starts on a quiet line.
    bool waitUntilListening(MidiPortSelection& selection)
    {
        QDeadlineTimer deadline(kServerWaitMs);
        bool live = false;
        while (!live && !deadline.hasExpired()) {
            selection.SendHexString(QStringLiteral("FE"), false);
            live = received(100) == QByteArray::fromHex("FE");
        }
        while (live && !received(200).isEmpty()) {
        }
        return live;
    }

    // The other way round: the peer plays active sensing until heard() says
    // it arrived. This thread's events run meanwhile, since the program's
    // input hands what it receives over on them.
    bool playUntilHeard(const std::function<bool()>& heard)
    {
        QDeadlineTimer deadline(kServerWaitMs);
        while (!deadline.hasExpired()) {
            send(QStringLiteral("FE"));
            QDeadlineTimer probe(100);
            while (!probe.hasExpired()) {
                if (heard())
                    return true;
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
            }
        }
        return heard();
    }

private:
    QString readLine(int waitMs)
    {
        QDeadlineTimer deadline(waitMs);
        while (!m_process.canReadLine()) {
            if (deadline.hasExpired() || !m_process.waitForReadyRead(int(deadline.remainingTime())))
                return {};
        }
        return QString::fromLatin1(m_process.readLine()).trimmed();
    }

    QString m_name;
    QProcess m_process;
};

// A peer name of this test process's own, with the running test's name too
// where each test of a suite starts a peer of its own.
inline QString jackPeerName(const QString& base, bool withTestName = false)
{
    QString name = base + QString::number(QCoreApplication::applicationPid());
    if (withTestName)
        name += QLatin1Char('_')
            + QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
    return name;
}

// The program's MIDI on the tests' server with the peer as its keyboard: the
// RtMidi backend, the ports and their selection, made once the peer is up,
// and the keys of the messages the selection showed.
class JackKeyboard {
public:
    // Which ways the peer is opened: its input as the program's output, its
    // output as the program's keyboard input; or not yet.
    enum Ways { NotOpened = 0, PeerHearsProgram = 1, ProgramHearsPeer = 2, BothWays = 3 };

    explicit JackKeyboard(const QString& peerName) : peer(peerName) {}
    JackKeyboard(const JackKeyboard&) = delete;
    JackKeyboard& operator=(const JackKeyboard&) = delete;

    // Starts the peer and makes the ports; empty on success, else why not.
    QString start()
    {
        if (const QString failure = peer.start(); !failure.isEmpty())
            return failure + QStringLiteral(" (is the JACK server '" BRK_JACK_SERVER_NAME "' up?)");
        m_ports = std::make_unique<MidiPorts>(backend);
        m_selection = std::make_unique<MidiPortSelection>(*m_ports);
        m_selection->setMessageHandler([this](const foundation::UserMessage& m) { messages << m.key; });
        return {};
    }

    // Opens the peer by the names a settings file would hold. Empty when every
    // port asked for opened without a message and, where the program sends,
    // the peer hears it; else what went wrong.
    QString open(Ways ways)
    {
        const bool out = ways & PeerHearsProgram;
        const bool in = ways & ProgramHearsPeer;
        // JACK's names run past the settings file's field; it holds them cut.
        m_selection->OpenSavedMidiPorts({out ? foundation::keptPortName(peer.inputPort()) : QString(),
                                         in ? foundation::keptPortName(peer.outputPort()) : QString(), {}},
                                        3);
        if (!messages.isEmpty())
            return QStringLiteral("opening the ports said: ") + messages.join(QLatin1Char('|'));
        if (out && (m_selection->MidiOutPort() == kClosedPort || !m_ports->output().isOpen(m_selection->MidiOutPort())))
            return QStringLiteral("the output to the peer did not open");
        if (in
            && (m_selection->MidiIn1Port() == kClosedPort
                || !m_ports->keyboardInput().isOpen(m_selection->MidiIn1Port())))
            return QStringLiteral("the keyboard input from the peer did not open");
        if (out && !peer.waitUntilListening(*m_selection))
            return QStringLiteral("the keyboard never heard the program");
        return {};
    }

    MidiPorts& ports() { return *m_ports; }
    MidiPortSelection& selection() { return *m_selection; }

    JackPeerProcess peer;
    RtMidiBackend backend{MidiApi::Jack};
    QStringList messages;

private:
    std::unique_ptr<MidiPorts> m_ports;
    std::unique_ptr<MidiPortSelection> m_selection;
};

// The fixture of a suite whose tests each play to a keyboard peer of their
// own: the suite's clients on the tests' server, the peer started and opened
// the ways asked before each test. A fixture's own SetUp calls this one
// first, under ASSERT_NO_FATAL_FAILURE.
class JackKeyboardTest : public ::testing::Test {
protected:
    JackKeyboardTest(const char* peerBase, JackKeyboard::Ways ways, bool perTest = false)
        : jack(jackPeerName(QLatin1String(peerBase), perTest)), m_ways(ways)
    {
    }

    static void SetUpTestSuite() { useTestJackServer(); }
    void SetUp() override
    {
        ASSERT_EQ(jack.start(), QString());
        if (m_ways != JackKeyboard::NotOpened) {
            ASSERT_EQ(jack.open(m_ways), QString());
        }
    }

    JackKeyboard jack;

private:
    JackKeyboard::Ways m_ways;
};

} // namespace brenkolt::midi
