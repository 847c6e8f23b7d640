#pragma once
// The device list of one MIDI direction, as the port lists of Setup and every
// sender address ports: by their index in the list read at start.

#include "midi/midi_backend.h"
#include "midi/midi_status.h"

#include <QString>
#include <QStringList>

namespace brenkolt::midi {

// Port number meaning "no port of this kind is open".
constexpr int kClosedPort = 999;

// Base of the port classes: the names listed once at construction, the open
// state per index, and the status of the last call made through the object.
class MidiDevices {
public:
    virtual ~MidiDevices();
    MidiDevices(const MidiDevices&) = delete;
    MidiDevices& operator=(const MidiDevices&) = delete;

    // Item i is the name of device i; the list is read once, at construction.
    const QStringList& Devices() const { return m_devices; }
    int deviceCount() const { return int(m_devices.size()); }
    // The status of the listing; a failed listing leaves the list empty.
    const MidiStatus& listingStatus() const { return m_listingStatus; }
    // The status of the last call made through the object.
    const MidiStatus& MidiResult() const { return m_result; }

    // Both are idempotent: opening an open device or closing a closed one
    // changes nothing and asks the system for nothing.
    virtual MidiStatus Open(int DeviceIndex) = 0;
    virtual MidiStatus Close(int DeviceIndex) = 0;
    virtual bool isOpen(int DeviceIndex) const = 0;

    // Reads the list again when the last listing failed (nothing can be open
    // then); the object itself stays, so connected events stay connected.
    void retryFailedListing();

protected:
    MidiDevices(MidiBackend& backend, MidiDirection direction, QString className);

    bool validIndex(int DeviceIndex) const { return DeviceIndex >= 0 && DeviceIndex < deviceCount(); }
    MidiDeviceRef deviceRef(int DeviceIndex) const;
    MidiStatus CheckMidiResult(MidiStatus status);
    MidiStatus indexOutOfBounds(int DeviceIndex);
    // Sizes the per-device state after the list was read again.
    virtual void devicesListed() = 0;

    MidiBackend& m_backend;

private:
    void listDevices();

    MidiDirection m_direction;
    QString m_className;
    QStringList m_devices;
    MidiStatus m_listingStatus;
    MidiStatus m_result;
};

} // namespace brenkolt::midi
