// Shared part of the three port objects: listing and result bookkeeping.

#include "midi/midi_devices.h"

namespace brenkolt::midi {

// Keeps the device list of one direction together with the status of its last listing and the
// latest result. The constructor reads the list once, and retryFailedListing reads it again only
// after a failure.
MidiDevices::MidiDevices(MidiBackend& backend, MidiDirection direction, QString className)
    : m_backend(backend), m_direction(direction), m_className(std::move(className))
{
    listDevices();
}

void MidiDevices::listDevices()
{
    m_devices = m_backend.deviceNames(m_direction, m_listingStatus);
    if (!m_listingStatus.ok)
        m_devices.clear();
    m_result = m_listingStatus;
}

void MidiDevices::retryFailedListing()
{
    if (m_listingStatus.ok)
        return;
    listDevices();
    devicesListed();
}

MidiDevices::~MidiDevices() = default;

MidiDeviceRef MidiDevices::deviceRef(int DeviceIndex) const
{
    MidiDeviceRef ref;
    ref.index = DeviceIndex;
    ref.name = m_devices.at(DeviceIndex);
    // Counts the earlier devices of the same name: in A, B, A, index 2 gets occurrence 1.
    for (int i = 0; i < DeviceIndex; ++i) {
        if (m_devices.at(i) == ref.name)
            ++ref.occurrence;
    }
    return ref;
}

// Hands the status back unchanged, so a caller can record and return it in one step.
MidiStatus MidiDevices::CheckMidiResult(MidiStatus status)
{
    m_result = status;
    return status;
}

MidiStatus MidiDevices::indexOutOfBounds(int DeviceIndex)
{
    return CheckMidiResult(MidiStatus::failure(
        QStringLiteral("%1: Device index out of bounds! (%2)").arg(m_className).arg(DeviceIndex)));
}

} // namespace brenkolt::midi
