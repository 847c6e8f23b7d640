// The loopback keeps unit tests on the real port layer without a MIDI stack.

#include "midi/loopback_backend.h"

namespace brenkolt::midi {

// Acts as a MIDI stack held in memory. Devices live in one list per direction and are never
// removed, so a connection can hold an index, which stays good when a list grows and its elements
// move. Opening finds a device by name. After that, an Output passes each message back to
// sendFrom, which logs it, while an input's sink is kept in its Device for inject to call. One
// mutex guards all of this state, and destroying a connection closes its device under that same
// mutex.
class MidiLoopbackBackend::Output final : public MidiOutputConnection {
public:
    Output(MidiLoopbackBackend& backend, int index) : m_backend(backend), m_index(index) {}
    ~Output() override { m_backend.closeDevice(MidiDirection::Output, m_index); }
    MidiStatus send(const quint8* data, qsizetype size) override
    {
        return m_backend.sendFrom(m_index, data, size);
    }

private:
    MidiLoopbackBackend& m_backend;
    int m_index;
};

// Holds no sink itself: its lifetime is what counts, since its destructor makes closeDevice drop
// the sink stored in the Device.
class MidiLoopbackBackend::Input final : public MidiInputConnection {
public:
    Input(MidiLoopbackBackend& backend, int index) : m_backend(backend), m_index(index) {}
    ~Input() override { m_backend.closeDevice(MidiDirection::Input, m_index); }

private:
    MidiLoopbackBackend& m_backend;
    int m_index;
};

MidiLoopbackBackend::MidiLoopbackBackend() = default;
MidiLoopbackBackend::~MidiLoopbackBackend() = default;

// Takes no lock, as its callers already hold m_mutex, which is not recursive.
std::vector<MidiLoopbackBackend::Device>& MidiLoopbackBackend::devices(MidiDirection direction)
{
    return direction == MidiDirection::Input ? m_inputs : m_outputs;
}

const std::vector<MidiLoopbackBackend::Device>&
MidiLoopbackBackend::devices(MidiDirection direction) const
{
    return direction == MidiDirection::Input ? m_inputs : m_outputs;
}

int MidiLoopbackBackend::addDevice(MidiDirection direction, const QString& name)
{
    std::lock_guard lock(m_mutex);
    auto& list = devices(direction);
    Device device;
    device.name = name;
    list.push_back(std::move(device));
    return int(list.size()) - 1;
}

// Only the flag changes: an open connection stays open until it is destroyed, but an output's
// sends fail from now on. The checked at() throws on an index out of range, a negative one
// included.
void MidiLoopbackBackend::unplug(MidiDirection direction, int index)
{
    std::lock_guard lock(m_mutex);
    devices(direction).at(size_t(index)).plugged = false;
}

// An empty text lifts the failure again. Connections already open are not affected.
void MidiLoopbackBackend::setOpenFailure(MidiDirection direction, int index, const QString& text)
{
    std::lock_guard lock(m_mutex);
    devices(direction).at(size_t(index)).openFailure = text;
}

void MidiLoopbackBackend::setSendFailure(int outputIndex, const QString& text)
{
    std::lock_guard lock(m_mutex);
    m_outputs.at(size_t(outputIndex)).sendFailure = text;
}

void MidiLoopbackBackend::setListingFailure(MidiDirection direction, const QString& text)
{
    std::lock_guard lock(m_mutex);
    m_listingFailure[direction == MidiDirection::Input ? 0 : 1] = text;
}

QStringList MidiLoopbackBackend::deviceNames(MidiDirection direction, MidiStatus& status)
{
    std::lock_guard lock(m_mutex);
    const QString& failure = m_listingFailure[direction == MidiDirection::Input ? 0 : 1];
    if (!failure.isEmpty()) {
        status = MidiStatus::failure(failure);
        return {};
    }
    status = MidiStatus::success();
    QStringList names;
    // Unplugged devices are left out, so a position in this list need not be an index here: with
    // the middle one of three unplugged, position 1 is index 2.
    for (const Device& device : devices(direction)) {
        if (device.plugged)
            names << device.name;
    }
    return names;
}

// Goes by name and occurrence and ignores device.index. With plugged devices A, B, A, occurrence 1
// of A gives index 2; once the first A is unplugged, occurrence 0 gives it. Returns -1 when
// nothing matches. The caller holds the lock.
int MidiLoopbackBackend::resolve(MidiDirection direction, const MidiDeviceRef& device) const
{
    int seen = 0;
    const auto& list = devices(direction);
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i].plugged || list[i].name != device.name)
            continue;
        if (seen++ == device.occurrence)
            return int(i);
    }
    return -1;
}

std::unique_ptr<MidiOutputConnection> MidiLoopbackBackend::openOutput(const MidiDeviceRef& device,
                                                                      MidiStatus& status)
{
    std::lock_guard lock(m_mutex);
    const int index = resolve(MidiDirection::Output, device);
    if (index < 0) {
        status = MidiStatus::failure(QStringLiteral("No such MIDI output: %1").arg(device.name));
        return nullptr;
    }
    Device& d = m_outputs[size_t(index)];
    if (!d.openFailure.isEmpty()) {
        status = MidiStatus::failure(d.openFailure);
        return nullptr;
    }
    d.open = true;
    ++d.openCount;
    status = MidiStatus::success();
    return std::make_unique<Output>(*this, index);
}

std::unique_ptr<MidiInputConnection> MidiLoopbackBackend::openInput(const MidiDeviceRef& device,
                                                                    MidiInputSink sink,
                                                                    MidiStatus& status)
{
    std::lock_guard lock(m_mutex);
    const int index = resolve(MidiDirection::Input, device);
    if (index < 0) {
        status = MidiStatus::failure(QStringLiteral("No such MIDI input: %1").arg(device.name));
        return nullptr;
    }
    Device& d = m_inputs[size_t(index)];
    if (!d.openFailure.isEmpty()) {
        status = MidiStatus::failure(d.openFailure);
        return nullptr;
    }
    d.open = true;
    ++d.openCount;
    d.sink = std::move(sink);
    status = MidiStatus::success();
    return std::make_unique<Input>(*this, index);
}

// Waits for the mutex, which inject holds during a delivery, so no sink call can run once a
// connection's destructor has returned. Clearing the sink also lets go of what its functions
// captured.
void MidiLoopbackBackend::closeDevice(MidiDirection direction, int index)
{
    std::lock_guard lock(m_mutex);
    Device& d = devices(direction)[size_t(index)];
    d.open = false;
    d.sink = {};
}

MidiStatus MidiLoopbackBackend::sendFrom(int outputIndex, const quint8* data, qsizetype size)
{
    std::lock_guard lock(m_mutex);
    const Device& d = m_outputs[size_t(outputIndex)];
    // A set failure text wins over the unplugged message, and a failed send is neither counted nor
    // logged.
    if (!d.sendFailure.isEmpty())
        return MidiStatus::failure(d.sendFailure);
    if (!d.plugged)
        return MidiStatus::failure(QStringLiteral("MIDI output unplugged: %1").arg(d.name));
    ++m_sentCount;
    // The bytes are copied, so the caller may reuse its buffer after the call.
    if (m_recordSent)
        m_sent.append({outputIndex, QByteArray(reinterpret_cast<const char*>(data), size)});
    return MidiStatus::success();
}

QList<MidiLoopbackBackend::SentMessage> MidiLoopbackBackend::sentLog() const
{
    std::lock_guard lock(m_mutex);
    return m_sent;
}

QList<QByteArray> MidiLoopbackBackend::sent(int outputIndex) const
{
    std::lock_guard lock(m_mutex);
    QList<QByteArray> result;
    for (const SentMessage& message : m_sent) {
        if (message.outputIndex == outputIndex)
            result << message.bytes;
    }
    return result;
}

// Leaves m_sentCount alone, so sentCount still covers the messages cleared here.
void MidiLoopbackBackend::clearSent()
{
    std::lock_guard lock(m_mutex);
    m_sent.clear();
}

void MidiLoopbackBackend::setRecordSent(bool record)
{
    std::lock_guard lock(m_mutex);
    m_recordSent = record;
}

qint64 MidiLoopbackBackend::sentCount() const
{
    std::lock_guard lock(m_mutex);
    return m_sentCount;
}

bool MidiLoopbackBackend::isOpen(MidiDirection direction, int index) const
{
    std::lock_guard lock(m_mutex);
    return devices(direction).at(size_t(index)).open;
}

int MidiLoopbackBackend::openCount(MidiDirection direction, int index) const
{
    std::lock_guard lock(m_mutex);
    return devices(direction).at(size_t(index)).openCount;
}

bool MidiLoopbackBackend::inject(int inputIndex, const QByteArray& bytes, double timeSeconds)
{
    // The lock is held through the sink call so that a close on another thread
    // waits for a delivery in progress, as a driver's close does.
    std::lock_guard lock(m_mutex);
    const Device& d = m_inputs.at(size_t(inputIndex));
    if (!d.open || !d.sink.onMessage)
        return false;
    // Runs under the non-recursive mutex: the sink must not call a method here that locks, or
    // destroy its own connection, as either would lock the mutex a second time on this thread.
    d.sink.onMessage(reinterpret_cast<const quint8*>(bytes.constData()), bytes.size(), timeSeconds);
    return true;
}

bool MidiLoopbackBackend::injectError(int inputIndex, const QString& text)
{
    std::lock_guard lock(m_mutex);
    const Device& d = m_inputs.at(size_t(inputIndex));
    if (!d.open || !d.sink.onError)
        return false;
    // The same rule as in inject holds: the handler must not come back for the lock.
    d.sink.onError(text);
    return true;
}

} // namespace brenkolt::midi
