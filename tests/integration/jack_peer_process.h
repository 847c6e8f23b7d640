#pragma once
// The keyboard in the JACK tests: the peer client in a process of its own,
// driven through its standard input and reporting what its input receives.

#include "midi/midi_port_selection.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QString>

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
        if (readLine(kWaitMs) != QLatin1String("ready"))
            return QStringLiteral("the peer did not get ready: ")
                + QString::fromLocal8Bit(m_process.readAllStandardError());
        return {};
    }

    void send(const QString& hex) { m_process.write(("send " + hex + "\n").toLatin1()); }
    void quit()
    {
        m_process.write("quit\n");
        m_process.waitForFinished(kWaitMs);
    }

    // The next "recv" line's bytes, or an empty array after the wait.
    QByteArray received(int waitMs = kWaitMs)
    {
        const QString line = readLine(waitMs);
        return line.startsWith(QLatin1String("recv")) ? QByteArray::fromHex(line.mid(4).toLatin1()) : QByteArray();
    }

    QString inputPort() const { return m_name + QStringLiteral(":midi_in"); }
    QString outputPort() const { return m_name + QStringLiteral(":midi_out"); }

    // JACK makes a new connection live a little later, and what is sent before
    // that is lost: active sensing goes out until the peer hears one, then
    // stragglers are read away so that a test starts on a quiet line.
    bool waitUntilListening(MidiPortSelection& selection)
    {
        QDeadlineTimer deadline(kWaitMs);
        bool live = false;
        while (!live && !deadline.hasExpired()) {
            selection.SendHexString(QStringLiteral("FE"), false);
            live = received(100) == QByteArray::fromHex("FE");
        }
        while (live && !received(200).isEmpty()) {
        }
        return live;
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

} // namespace brenkolt::midi
