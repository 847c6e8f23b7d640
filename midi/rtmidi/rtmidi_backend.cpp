// RtMidi behind the backend interface. RtMidi reports errors by exception or,
// with an error callback set, through that callback; both are turned into
// statuses here, and errors on its input thread become input error reports.

#include "midi/rtmidi/rtmidi_backend.h"

#include "midi/midi_message_split.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/ringbuffer.h>
#include <rtmidi/RtMidi.h>

#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>
#include <optional>
#include <semaphore>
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

MidiStatus deviceNotFound(const MidiDeviceRef& device)
{
    return MidiStatus::failure(QStringLiteral("MIDI device not found: %1").arg(device.name));
}

MidiStatus deviceNotOpened(const MidiDeviceRef& device)
{
    return MidiStatus::failure(QStringLiteral("MIDI device could not be opened: %1").arg(device.name));
}

// The status of an open whose calls raised no error.
MidiStatus openStatus(OpenOutcome outcome, ErrorTrap& trap, const MidiDeviceRef& device)
{
    switch (outcome) {
    case OpenOutcome::Opened:
        return MidiStatus::success();
    case OpenOutcome::NotFound:
        return deviceNotFound(device);
    case OpenOutcome::KeptChanging:
        return MidiStatus::failure(
            QStringLiteral("The MIDI device list kept changing while opening %1").arg(device.name));
    case OpenOutcome::Failed:
        break;
    }
    const QString warning = trap.lastWarning();
    return warning.isEmpty() ? deviceNotOpened(device) : MidiStatus::failure(warning);
}

// The JACK output hands messages to the process thread through a ring buffer
// of 16384 bytes, one kept free and four for each message's length, as
// RtMidi's did; the JACK server's MIDI port buffer (32 KB) takes more, so the
// ring buffer is the limit.
constexpr size_t kJackRingBytes = 16384;
constexpr qsizetype kJackLongestMessage = qsizetype(kJackRingBytes - 1 - sizeof(int));

// An output that takes whole MIDI messages only, each sent on its own.
class MessageOutput : public MidiOutputConnection {
public:
    MidiStatus send(const quint8* data, qsizetype size) final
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
            const MidiStatus status = sendOne(message);
            if (!status.ok)
                return status;
        }
        return MidiStatus::success();
    }

    qsizetype longestMessage = 0; // 0: no limit of the stack's own

private:
    virtual MidiStatus sendOne(const QByteArray& message) = 0;
};

class RtOutput final : public MessageOutput {
public:
    std::unique_ptr<RtMidiOut> rt;
    ErrorTrap trap;

    ~RtOutput() override
    {
        guarded(trap, [&] { rt.reset(); });
    }

private:
    MidiStatus sendOne(const QByteArray& message) override
    {
        MidiStatus status = guarded(trap, [&] {
            rt->sendMessage(reinterpret_cast<const unsigned char*>(message.constData()), size_t(message.size()));
        });
        // RtMidi reports a failed send on ALSA only as a warning.
        if (status.ok && !trap.lastWarning().isEmpty())
            status = MidiStatus::failure(trap.lastWarning());
        return status;
    }
};

// A JACK client of its own with one output port. RtMidi's JACK output frees
// its ring buffer before it closes its client, while the client's process
// thread may still be reading it: on a loaded machine an output closing
// crashed the program. This one stops that thread before it frees anything.
class JackOutput final : public MessageOutput {
public:
    JackOutput() : m_ring(jack_ringbuffer_create(kJackRingBytes)) { longestMessage = kJackLongestMessage; }
    JackOutput(const JackOutput&) = delete;
    JackOutput& operator=(const JackOutput&) = delete;

    ~JackOutput() override
    {
        if (m_client) {
            // What was sent last still goes out with the next cycle; a
            // stalled server is waited for no longer than RtMidi waited.
            if (m_active && jack_ringbuffer_read_space(m_ring) > 0) {
                m_drainWanted.store(true);
                m_drained.try_acquire_for(std::chrono::seconds(1));
            }
            // Returns once the process thread has stopped for good.
            jack_client_close(m_client);
        }
        jack_ringbuffer_free(m_ring);
    }

    // Connected to the listed input port, or the reason why not.
    MidiStatus open(const std::string& clientName, const MidiDeviceRef& device)
    {
        m_client = jack_client_open(clientName.c_str(), JackNoStartServer, nullptr);
        if (!m_client)
            return MidiStatus::failure(QStringLiteral("JACK server not running?"));
        QStringList names;
        if (const char** ports = jack_get_ports(m_client, nullptr, JACK_DEFAULT_MIDI_TYPE, JackPortIsInput)) {
            for (const char** port = ports; *port; ++port)
                names << QString::fromUtf8(*port);
            jack_free(ports);
        }
        const int index = findPort(names, device);
        if (index < 0)
            return deviceNotFound(device);
        // The port exists before the process thread runs, which reads it.
        m_port = jack_port_register(m_client, "output", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
        if (!m_port)
            return MidiStatus::failure(QStringLiteral("The JACK MIDI output port could not be created."));
        if (jack_set_process_callback(m_client, &JackOutput::process, this) != 0 || jack_activate(m_client) != 0)
            return MidiStatus::failure(QStringLiteral("The JACK client of the MIDI output could not be activated."));
        m_active = true;
        // By name: a port list changing meanwhile cannot connect another device.
        if (jack_connect(m_client, jack_port_name(m_port), names[index].toStdString().c_str()) != 0)
            return deviceNotOpened(device);
        return MidiStatus::success();
    }

private:
    MidiStatus sendOne(const QByteArray& message) override
    {
        const int size = int(message.size());
        // The process thread frees room each cycle; a server that runs no
        // more cycles is waited for no longer than a close waits for it.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (jack_ringbuffer_write_space(m_ring) < sizeof size + size_t(size)) {
            if (!m_active || std::chrono::steady_clock::now() >= limit)
                return MidiStatus::failure(QStringLiteral("The JACK server takes no more MIDI messages."));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        jack_ringbuffer_write(m_ring, reinterpret_cast<const char*>(&size), sizeof size);
        jack_ringbuffer_write(m_ring, message.constData(), size_t(size));
        return MidiStatus::success();
    }

    // JACK's process thread: every whole message waiting goes out this cycle.
    static int process(jack_nframes_t frames, void* arg)
    {
        auto* self = static_cast<JackOutput*>(arg);
        void* buffer = jack_port_get_buffer(self->m_port, frames);
        jack_midi_clear_buffer(buffer);
        int size = 0;
        while (jack_ringbuffer_peek(self->m_ring, reinterpret_cast<char*>(&size), sizeof size) == sizeof size
               && jack_ringbuffer_read_space(self->m_ring) >= sizeof size + size_t(size)) {
            jack_ringbuffer_read_advance(self->m_ring, sizeof size);
            if (jack_midi_data_t* event = jack_midi_event_reserve(buffer, 0, size_t(size)))
                jack_ringbuffer_read(self->m_ring, reinterpret_cast<char*>(event), size_t(size));
            else
                jack_ringbuffer_read_advance(self->m_ring, size_t(size));
        }
        if (self->m_drainWanted.load() && jack_ringbuffer_read_space(self->m_ring) == 0
            && self->m_drainWanted.exchange(false))
            self->m_drained.release();
        return 0;
    }

    jack_ringbuffer_t* m_ring;
    jack_client_t* m_client = nullptr;
    jack_port_t* m_port = nullptr;
    bool m_active = false;
    std::atomic<bool> m_drainWanted{false};
    std::binary_semaphore m_drained{0};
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
        std::unique_ptr<MidiOutputConnection> connection =
            m_api == MidiApi::Jack ? openJackOutput(device, status) : openRtOutput(device, status);
        if (status.ok)
            return connection;
        if (!worthAnotherTry(attempt))
            return nullptr;
    }
}

std::unique_ptr<MidiOutputConnection> RtMidiBackend::openJackOutput(const MidiDeviceRef& device, MidiStatus& status)
{
    auto connection = std::make_unique<JackOutput>();
    status = connection->open(m_clientName.toStdString(), device);
    return connection;
}

std::unique_ptr<MidiOutputConnection> RtMidiBackend::openRtOutput(const MidiDeviceRef& device, MidiStatus& status)
{
    auto connection = std::make_unique<RtOutput>();
    OpenOutcome outcome = OpenOutcome::Failed;
    status = guarded(connection->trap, [&] {
        connection->rt = std::make_unique<RtMidiOut>(rtApi(m_api), m_clientName.toStdString());
        connection->rt->setErrorCallback(&ErrorTrap::callback, &connection->trap);
        outcome = openByName(m_api, *connection->rt, device, "output");
    });
    if (status.ok)
        status = openStatus(outcome, connection->trap, device);
    return connection;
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
