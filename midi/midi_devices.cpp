// Shared part of the three port objects: listing and result bookkeeping.

#include "midi/midi_devices.h"

namespace brenkolt::midi {

TMidiDevices::TMidiDevices(MidiBackend& backend, MidiDirection direction, QString className)
    : m_backend(backend), m_direction(direction), m_className(std::move(className))
{
    listDevices();
}

void TMidiDevices::listDevices()
{
    m_devices = m_backend.deviceNames(m_direction, m_listingStatus);
    if (!m_listingStatus.ok)
        m_devices.clear();
    m_result = m_listingStatus;
}

void TMidiDevices::retryFailedListing()
{
    if (m_listingStatus.ok)
        return;
    listDevices();
    devicesListed();
}

TMidiDevices::~TMidiDevices() = default;

MidiDeviceRef TMidiDevices::deviceRef(int DeviceIndex) const
{
    MidiDeviceRef ref;
    ref.index = DeviceIndex;
    ref.name = m_devices.at(DeviceIndex);
    for (int i = 0; i < DeviceIndex; ++i) {
        if (m_devices.at(i) == ref.name)
            ++ref.occurrence;
    }
    return ref;
}

MidiStatus TMidiDevices::CheckMidiResult(MidiStatus status)
{
    m_result = status;
    return status;
}

MidiStatus TMidiDevices::indexOutOfBounds(int DeviceIndex)
{
    return CheckMidiResult(MidiStatus::failure(
        QStringLiteral("%1: Device index out of bounds! (%2)").arg(m_className).arg(DeviceIndex)));
}

} // namespace brenkolt::midi
