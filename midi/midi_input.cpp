// Input ports and the one hop from the driver's thread to the user-interface
// thread: a queued call into a QObject living there keeps arrival order.

#include "midi/midi_input.h"

#include "foundation/input_hold.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QThread>

namespace brenkolt::midi {

struct MidiInputDevices::Arrival {
    enum class Kind { Short, SysEx, Error };
    Kind kind = Kind::Short;
    int index = 0;
    quint64 generation = 0;
    QByteArray bytes;
    double timeSeconds = 0.0;
    MidiInputFlags flags;
};

MidiInputDevices::MidiInputDevices(MidiBackend& backend, MidiInputGates& gates, QString className)
    : MidiDevices(backend, MidiDirection::Input, std::move(className)),
      m_gates(gates),
      m_receiver(std::make_unique<QObject>())
{
    if (QCoreApplication* app = QCoreApplication::instance())
        m_receiver->moveToThread(app->thread());
    m_devices.resize(size_t(deviceCount()));
}

MidiInputDevices::~MidiInputDevices()
{
    // Connections first: once they are gone no driver thread can post, and
    // deleting the receiver then drops what is still queued.
    for (Device& device : m_devices)
        device.handle.reset();
    m_receiver.reset();
}

void MidiInputDevices::devicesListed()
{
    m_devices.clear();
    m_devices.resize(size_t(deviceCount()));
}

bool MidiInputDevices::isOpen(int DeviceIndex) const
{
    return validIndex(DeviceIndex) && m_devices[size_t(DeviceIndex)].handle != nullptr;
}

MidiStatus MidiInputDevices::Open(int DeviceIndex)
{
    if (!validIndex(DeviceIndex))
        return indexOutOfBounds(DeviceIndex);
    Device& device = m_devices[size_t(DeviceIndex)];
    if (device.handle)
        return CheckMidiResult(MidiStatus::success());

    const quint64 generation = m_nextGeneration++;
    MidiInputSink sink;
    sink.onMessage = [this, DeviceIndex, generation](const quint8* data, qsizetype size,
                                                     double timeSeconds) {
        if (size <= 0)
            return;
        Arrival a;
        a.index = DeviceIndex;
        a.generation = generation;
        a.timeSeconds = timeSeconds;
        // SysEx starts with F0; a buffer without a status byte continues one.
        a.kind = (data[0] == 0xF0 || data[0] < 0x80) ? Arrival::Kind::SysEx : Arrival::Kind::Short;
        a.bytes = QByteArray(reinterpret_cast<const char*>(data),
                             a.kind == Arrival::Kind::Short ? qMin<qsizetype>(size, 3) : size);
        arrive(std::move(a));
    };
    sink.onError = [this, DeviceIndex, generation](const QString& text) {
        qWarning("MIDI input %d: %s", DeviceIndex, qPrintable(text));
        Arrival a;
        a.kind = Arrival::Kind::Error;
        a.index = DeviceIndex;
        a.generation = generation;
        arrive(std::move(a));
    };

    MidiStatus status;
    auto handle = m_backend.openInput(deviceRef(DeviceIndex), std::move(sink), status);
    if (status.ok && !handle)
        status = MidiStatus::failure(QStringLiteral("The MIDI input could not be opened."));
    if (status.ok) {
        device.handle = std::move(handle);
        device.generation = generation;
    }
    return CheckMidiResult(status);
}

MidiStatus MidiInputDevices::Close(int DeviceIndex)
{
    if (isOpen(DeviceIndex)) {
        Device& device = m_devices[size_t(DeviceIndex)];
        device.handle.reset();
        device.generation = 0;
    }
    return CheckMidiResult(MidiStatus::success());
}

// Runs on the driver's thread: only the gates (atomics) and the receiver
// pointer, fixed at construction, are touched here.
void MidiInputDevices::arrive(Arrival arrival)
{
    arrival.flags = m_gates.snapshot();
    QMetaObject::invokeMethod(
        m_receiver.get(), [this, arrival = std::move(arrival)]() { pass(arrival); },
        Qt::QueuedConnection);
}

// Runs on the user-interface thread: input held there waits its turn, in
// order with every other device's; a port object gone meanwhile takes its
// held input along.
void MidiInputDevices::pass(const Arrival& arrival)
{
    foundation::InputHold* hold = m_gates.inputHold();
    if (!hold) {
        dispatch(arrival);
        return;
    }
    hold->deliver([this, receiver = QPointer<QObject>(m_receiver.get()), arrival] {
        if (receiver)
            dispatch(arrival);
    });
}

bool MidiInputDevices::stillOpen(int DeviceIndex, quint64 generation) const
{
    return isOpen(DeviceIndex) && m_devices[size_t(DeviceIndex)].generation == generation;
}

// Runs on the user-interface thread. Events of a device closed (or closed and
// opened again) since they arrived are dropped: they belong to a closed port.
void MidiInputDevices::dispatch(const Arrival& arrival)
{
    if (!stillOpen(arrival.index, arrival.generation))
        return;
    switch (arrival.kind) {
    case Arrival::Kind::Short: {
        if (!OnMidiData)
            return;
        MidiShortEvent event;
        event.DeviceIndex = arrival.index;
        const QByteArray& b = arrival.bytes;
        event.Status = quint8(b.at(0));
        event.Data1 = b.size() > 1 ? quint8(b.at(1)) : 0;
        event.Data2 = b.size() > 2 ? quint8(b.at(2)) : 0;
        event.timeSeconds = arrival.timeSeconds;
        event.flags = arrival.flags;
        OnMidiData(event);
        return;
    }
    case Arrival::Kind::SysEx: {
        Device& device = m_devices[size_t(arrival.index)];
        device.sysEx.DoSysExData(arrival.bytes, [&](const QByteArray& piece) {
            if (!stillOpen(arrival.index, arrival.generation) || !OnSysExData)
                return false;
            OnSysExData(MidiSysExEvent{arrival.index, piece, arrival.timeSeconds, arrival.flags});
            return true;
        });
        return;
    }
    case Arrival::Kind::Error:
        if (OnInputError)
            OnInputError(arrival.index, QString::fromLatin1(kMidiInError));
        return;
    }
}

KeyboardInput::KeyboardInput(MidiBackend& backend, MidiInputGates& gates)
    : MidiInputDevices(backend, gates, QStringLiteral("KeyboardInput"))
{
}

FootSwitchInput::FootSwitchInput(MidiBackend& backend, MidiInputGates& gates)
    : MidiInputDevices(backend, gates, QStringLiteral("FootSwitchInput"))
{
}

} // namespace brenkolt::midi
