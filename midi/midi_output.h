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

    // Converts the hex text and sends its whole messages. A text with a
    // letter that is no hex digit, or one that is not whole messages only, is
    // refused with a status naming the text as given; the stored reset
    // lines' trailing data after a closing F7 are left off. A closed port
    // sends nothing and reports nothing.
    MidiStatus SendSysEx(int DeviceIndex, QStringView hex);
    // The same for bytes (the MIDI file player's messages).
    MidiStatus SendSysExStream(int DeviceIndex, const QByteArray& stream);

    MidiOutputConnection* GetDeviceHandle(int DeviceIndex) const;

protected:
    void devicesListed() override;

private:
    MidiStatus sendWholeMessages(int DeviceIndex, const QByteArray& stream, const QString& shown);

    std::vector<std::unique_ptr<MidiOutputConnection>> m_handles;
    QByteArray m_buffer; // reused so that a send allocates nothing
};

} // namespace brenkolt::midi
