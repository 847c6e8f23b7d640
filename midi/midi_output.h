#pragma once
// The output port object: every message the program sends leaves through it.

#include "midi/midi_devices.h"

#include <QByteArray>
#include <QStringView>

#include <memory>
#include <vector>

namespace brenkolt::midi {

// All output devices; any number may be open at once.
class MidiOutput final : public MidiDevices {
public:
    explicit MidiOutput(MidiBackend& backend);
    ~MidiOutput() override;

    MidiStatus Open(int DeviceIndex) override;
    MidiStatus Close(int DeviceIndex) override;
    bool isOpen(int DeviceIndex) const override { return GetDeviceHandle(DeviceIndex) != nullptr; }

    // Converts the hex text and sends its whole messages; a text that holds
    // none is refused with a failure naming its bytes. A closed port sends
    // nothing and reports nothing.
    MidiStatus SendSysEx(int DeviceIndex, QStringView hex);
    MidiStatus SendSysExStream(int DeviceIndex, const QByteArray& stream);

    MidiOutputConnection* GetDeviceHandle(int DeviceIndex) const;

protected:
    void devicesListed() override;

private:
    std::vector<std::unique_ptr<MidiOutputConnection>> m_handles;
    QByteArray m_buffer; // reused so that a send allocates nothing
};

} // namespace brenkolt::midi
