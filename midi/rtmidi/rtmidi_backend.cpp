// RtMidi behind the backend interface. RtMidi reports errors by exception or,
// with an error callback set, through that callback; both are turned into
// statuses here, and errors on its input thread become input error reports.

#include "midi/rtmidi/rtmidi_backend.h"

#include "midi/midi_message_split.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <rtmidi/RtMidi.h>

#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

namespace brenkolt::midi {

namespace {

RtMidi::Api rtApi(MidiApi api)
{
    return api == MidiApi::Alsa ? RtMidi::LINUX_ALSA : RtMidi::UNIX_JACK;
}

std::optional<MidiApi> parseApi(const QString& name)
{
    const QString n = name.trimmed().toLower();
    if (n == QLatin1String("alsa"))
        return MidiApi::Alsa;
    if (n == QLatin1String("jack"))
        return MidiApi::Jack;
    return std::nullopt;
}

// Collects the errors of one RtMidi object. Errors raised while the
// user-interface thread is inside a call belong to that call; any other error
// comes from RtMidi's own thread and is forwarded.
class ErrorTrap {
public:
    static void callback(RtMidiError::Type type, const std::string& text, void* user)
    {
        static_cast<ErrorTrap*>(user)->raise(type, QString::fromStdString(text));
    }

    void begin()
    {
        std::lock_guard lock(m_mutex);
        m_text.clear();
        m_lastWarning.clear();
        m_failed = false;
        m_inCall = true;
    }
    // The status of the call since begin(); ok unless an error was raised.
    MidiStatus end()
    {
        std::lock_guard lock(m_mutex);
        m_inCall = false;
        return m_failed ? MidiStatus::failure(m_text) : MidiStatus::success();
    }
    // RtMidi reports some failures (no JACK server) only as warnings.
    QString lastWarning()
    {
        std::lock_guard lock(m_mutex);
        return m_lastWarning;
    }
    void setForward(std::function<void(const QString&)> forward)
    {
        std::lock_guard lock(m_mutex);
        m_forward = std::move(forward);
    }

private:
    void raise(RtMidiError::Type type, const QString& text)
    {
        const bool warning = type == RtMidiError::WARNING || type == RtMidiError::DEBUG_WARNING;
        if (warning)
            qWarning("RtMidi: %s", qPrintable(text));
        std::function<void(const QString&)> forward;
        {
            std::lock_guard lock(m_mutex);
            if (m_inCall) {
                if (warning) {
                    m_lastWarning = text;
                } else if (!m_failed) {
                    m_failed = true;
                    m_text = text;
                }
                return;
            }
            if (warning)
                return;
            forward = m_forward;
        }
        if (forward)
            forward(text);
    }

    std::mutex m_mutex;
    bool m_inCall = false;
    bool m_failed = false;
    QString m_text;
    QString m_lastWarning;
    std::function<void(const QString&)> m_forward;
};

// Runs one RtMidi call with the trap armed and every exception caught.
template <typename F>
MidiStatus guarded(ErrorTrap& trap, F&& call)
{
    trap.begin();
    try {
        call();
    } catch (const RtMidiError& e) {
        trap.end();
        return MidiStatus::failure(QString::fromStdString(e.getMessage()));
    } catch (const std::exception& e) {
        trap.end();
        return MidiStatus::failure(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        trap.end();
        return MidiStatus::failure(QStringLiteral("Unknown MIDI driver error"));
    }
    return trap.end();
}

QStringList portNames(MidiApi api, RtMidi& rt)
{
    QStringList names;
    const unsigned count = rt.getPortCount();
    for (unsigned i = 0; i < count; ++i)
        names << StableMidiPortName(api, QString::fromStdString(rt.getPortName(i)));
    return names;
}

// The position of the listed device in a fresh list, or -1 when it is gone.
int findPort(const QStringList& names, const MidiDeviceRef& device)
{
    int seen = 0;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names[i] == device.name && seen++ == device.occurrence)
            return int(i);
    }
    return -1;
}

enum class OpenOutcome { Opened, NotFound, Failed, KeptChanging };

// RtMidi opens by port number and reads the system's list again to do so; a
// port appearing or going meanwhile would connect us to the wrong device. The
// list is therefore compared before and after, and the open tried again when
// it changed.
template <typename Rt>
OpenOutcome openByName(MidiApi api, Rt& rt, const MidiDeviceRef& device, const char* portName)
{
    constexpr int kAttempts = 5;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const QStringList before = portNames(api, rt);
        const int port = findPort(before, device);
        if (port < 0)
            return OpenOutcome::NotFound;
        rt.openPort(unsigned(port), portName);
        if (!rt.isPortOpen())
            return OpenOutcome::Failed;
        if (portNames(api, rt) == before)
            return OpenOutcome::Opened;
        rt.closePort();
    }
    return OpenOutcome::KeptChanging;
}

// The status of an open whose calls raised no error.
MidiStatus openStatus(OpenOutcome outcome, ErrorTrap& trap, const MidiDeviceRef& device)
{
    switch (outcome) {
    case OpenOutcome::Opened:
        return MidiStatus::success();
    case OpenOutcome::NotFound:
        return MidiStatus::failure(QStringLiteral("MIDI device not found: %1").arg(device.name));
    case OpenOutcome::KeptChanging:
        return MidiStatus::failure(
            QStringLiteral("The MIDI device list kept changing while opening %1").arg(device.name));
    case OpenOutcome::Failed:
        break;
    }
    const QString warning = trap.lastWarning();
    return MidiStatus::failure(warning.isEmpty()
                                   ? QStringLiteral("MIDI device could not be opened: %1").arg(device.name)
                                   : warning);
}

// RtMidi hands JACK messages to the process thread through a ring buffer of
// 16384 bytes, one kept free and four for the length, and silently drops a
// message that cannot fit into it whole; the JACK server's MIDI port buffer
// (32 KB) takes more, so the ring buffer is the limit.
constexpr qsizetype kJackLongestMessage = 16384 - 1 - 4;

class RtOutput final : public MidiOutputConnection {
public:
    std::unique_ptr<RtMidiOut> rt;
    ErrorTrap trap;
    qsizetype longestMessage = 0; // 0: no limit of the stack's own

    ~RtOutput() override
    {
        guarded(trap, [&] { rt.reset(); });
    }
    MidiStatus send(const quint8* data, qsizetype size) override
    {
        const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), size);
        if (sendableMessagesLength(bytes) != size)
            return NotWholeMidiMessage(QString::fromLatin1(bytes.toHex(' ').toUpper()));
        // JACK takes one buffer as one event, so a text holding several
        // messages would reach the keyboard as one broken message.
        const QList<QByteArray> messages = splitMidiMessages(bytes);
        // Checked before the first is sent, so that nothing goes out in part.
        for (const QByteArray& message : messages) {
            if (longestMessage > 0 && message.size() > longestMessage)
                return MidiStatus::refused(
                    QStringLiteral("22903"),
                    QStringLiteral("This SysEx of %%% bytes is longer than the MIDI port takes in one message "
                                   "($$$ bytes), nothing was sent."),
                    QString::number(message.size()), QString::number(longestMessage));
        }
        for (const QByteArray& message : messages) {
            MidiStatus status = guarded(trap, [&] {
                rt->sendMessage(reinterpret_cast<const unsigned char*>(message.constData()), size_t(message.size()));
            });
            // RtMidi reports a failed send on ALSA only as a warning.
            if (status.ok && !trap.lastWarning().isEmpty())
                status = MidiStatus::failure(trap.lastWarning());
            if (!status.ok)
                return status;
        }
        return MidiStatus::success();
    }
};

class RtInput final : public MidiInputConnection {
public:
    std::unique_ptr<RtMidiIn> rt;
    ErrorTrap trap;
    MidiInputSink sink;
    // Off until the right device is connected, so that nothing from a device
    // briefly connected during a retried open gets through.
    std::atomic<bool> accepting{false};
    double timeSeconds = 0.0; // touched on RtMidi's input thread only

    static void callback(double delta, std::vector<unsigned char>* message, void* user)
    {
        auto* self = static_cast<RtInput*>(user);
        if (!self->accepting.load())
            return;
        self->timeSeconds += delta;
        if (message && !message->empty() && self->sink.onMessage)
            self->sink.onMessage(message->data(), qsizetype(message->size()), self->timeSeconds);
    }

    ~RtInput() override
    {
        // Closing stops RtMidi's input thread; no callback runs afterwards.
        guarded(trap, [&] { rt.reset(); });
    }
};

} // namespace

MidiApi ChooseMidiApi(const QString& setting, const QString& environment, bool sequencerPresent)
{
    if (auto api = parseApi(environment))
        return *api;
    if (auto api = parseApi(setting))
        return *api;
    return sequencerPresent ? MidiApi::Alsa : MidiApi::Jack;
}

QString StableMidiPortName(MidiApi api, const QString& rtMidiName)
{
    if (api != MidiApi::Alsa)
        return rtMidiName;
    static const QRegularExpression kClientPort(QStringLiteral(" \\d+:\\d+$"));
    QString name = rtMidiName;
    name.remove(kClientPort);
    return name;
}

RtMidiBackend::RtMidiBackend(MidiApi api, QString clientName)
    : m_api(api), m_clientName(std::move(clientName))
{
}

MidiApi RtMidiBackend::defaultApi(const QString& setting)
{
    return ChooseMidiApi(setting, qEnvironmentVariable("BRENKOLT_MIDI_API"),
                         QFileInfo::exists(QStringLiteral("/dev/snd/seq")));
}

QString RtMidiBackend::apiName() const
{
    return m_api == MidiApi::Alsa ? QStringLiteral("ALSA") : QStringLiteral("JACK");
}

QStringList RtMidiBackend::deviceNames(MidiDirection direction, MidiStatus& status)
{
    for (int attempt = 1;; ++attempt) {
        QStringList names = listDevices(direction, status);
        if (status.ok || !worthAnotherTry(attempt))
            return names;
    }
}

QStringList RtMidiBackend::listDevices(MidiDirection direction, MidiStatus& status)
{
    QStringList names;
    ErrorTrap trap;
    // RtMidi's common base has a protected destructor, so each kind is owned
    // by its own pointer.
    std::unique_ptr<RtMidiIn> inputProbe;
    std::unique_ptr<RtMidiOut> outputProbe;
    status = guarded(trap, [&] {
        RtMidi* probe = nullptr;
        if (direction == MidiDirection::Input) {
            inputProbe = std::make_unique<RtMidiIn>(rtApi(m_api), m_clientName.toStdString());
            probe = inputProbe.get();
        } else {
            outputProbe = std::make_unique<RtMidiOut>(rtApi(m_api), m_clientName.toStdString());
            probe = outputProbe.get();
        }
        probe->setErrorCallback(&ErrorTrap::callback, &trap);
        names = portNames(m_api, *probe);
    });
    // Without a JACK server RtMidi only warns and lists nothing; an empty
    // list then is no system at all, not a system without devices.
    if (status.ok && names.isEmpty() && !trap.lastWarning().isEmpty())
        status = MidiStatus::failure(trap.lastWarning());
    const MidiStatus closing = guarded(trap, [&] {
        inputProbe.reset();
        outputProbe.reset();
    });
    if (status.ok)
        status = closing;
    if (!status.ok)
        names.clear();
    return names;
}

std::unique_ptr<MidiOutputConnection> RtMidiBackend::openOutput(const MidiDeviceRef& device,
                                                                MidiStatus& status)
{
    for (int attempt = 1;; ++attempt) {
        auto connection = std::make_unique<RtOutput>();
        if (m_api == MidiApi::Jack)
            connection->longestMessage = kJackLongestMessage;
        OpenOutcome outcome = OpenOutcome::Failed;
        status = guarded(connection->trap, [&] {
            connection->rt = std::make_unique<RtMidiOut>(rtApi(m_api), m_clientName.toStdString());
            connection->rt->setErrorCallback(&ErrorTrap::callback, &connection->trap);
            outcome = openByName(m_api, *connection->rt, device, "output");
        });
        if (status.ok)
            status = openStatus(outcome, connection->trap, device);
        if (status.ok)
            return connection;
        if (!worthAnotherTry(attempt))
            return nullptr;
    }
}

std::unique_ptr<MidiInputConnection> RtMidiBackend::openInput(const MidiDeviceRef& device,
                                                              MidiInputSink sink,
                                                              MidiStatus& status)
{
    for (int attempt = 1;; ++attempt) {
        auto connection = std::make_unique<RtInput>();
        connection->sink = sink;
        connection->trap.setForward(connection->sink.onError);
        OpenOutcome outcome = OpenOutcome::Failed;
        status = guarded(connection->trap, [&] {
            // A generous queue: clock alone brings dozens of events a second.
            connection->rt =
                std::make_unique<RtMidiIn>(rtApi(m_api), m_clientName.toStdString(), 4096);
            connection->rt->setErrorCallback(&ErrorTrap::callback, &connection->trap);
            connection->rt->ignoreTypes(false, false, false);
            connection->rt->setCallback(&RtInput::callback, connection.get());
            outcome = openByName(m_api, *connection->rt, device, "input");
        });
        if (status.ok)
            status = openStatus(outcome, connection->trap, device);
        if (status.ok) {
            connection->accepting.store(true);
            return connection;
        }
        if (!worthAnotherTry(attempt))
            return nullptr;
    }
}

bool RtMidiBackend::worthAnotherTry(int attempt) const
{
    // A JACK server that is busy, or still tearing down the program's
    // previous client of the same name, can refuse a new client for a
    // moment; one more try after a short pause gets the port. ALSA has no
    // such window, and a second failure is the real answer.
    if (m_api != MidiApi::Jack || attempt >= 2)
        return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    return true;
}

} // namespace brenkolt::midi
