// Output ports: open, close and send, with every failure turned into a status.

#include "midi/midi_output.h"

#include "midi/hex_text.h"
#include "midi/midi_message_split.h"

namespace brenkolt::midi {

MidiOutput::MidiOutput(MidiBackend& backend)
    : MidiDevices(backend, MidiDirection::Output, QStringLiteral("MidiOutput"))
{
    m_handles.resize(size_t(deviceCount()));
}

MidiOutput::~MidiOutput() = default;

void MidiOutput::devicesListed()
{
    m_handles.clear();
    m_handles.resize(size_t(deviceCount()));
}

MidiOutputConnection* MidiOutput::GetDeviceHandle(int DeviceIndex) const
{
    return validIndex(DeviceIndex) ? m_handles[size_t(DeviceIndex)].get() : nullptr;
}

MidiStatus MidiOutput::Open(int DeviceIndex)
{
    if (!validIndex(DeviceIndex))
        return indexOutOfBounds(DeviceIndex);
    if (m_handles[size_t(DeviceIndex)])
        return CheckMidiResult(MidiStatus::success());
    MidiStatus status;
    auto handle = m_backend.openOutput(deviceRef(DeviceIndex), status);
    if (status.ok && !handle)
        status = MidiStatus::failure(QStringLiteral("The MIDI output could not be opened."));
    if (status.ok)
        m_handles[size_t(DeviceIndex)] = std::move(handle);
    return CheckMidiResult(status);
}

MidiStatus MidiOutput::Close(int DeviceIndex)
{
    if (GetDeviceHandle(DeviceIndex))
        m_handles[size_t(DeviceIndex)].reset();
    return CheckMidiResult(MidiStatus::success());
}

MidiStatus MidiOutput::SendSysEx(int DeviceIndex, QStringView hex)
{
    if (!GetDeviceHandle(DeviceIndex))
        return MidiStatus::success();
    // A stray letter read as 0 would send another message than the one typed.
    if (!HoldsOnlyHexDigits(hex))
        return MidiStatus::refused(
            QStringLiteral("22902"),
            QStringLiteral("Not a hex MIDI text (a letter other than 0-9 and A-F), nothing was sent: %%%"),
            hex.trimmed().toString());
    StrToSysExStream(hex, m_buffer);
    if (m_buffer.isEmpty())
        return MidiStatus::success();
    return sendWholeMessages(DeviceIndex, m_buffer, hex.trimmed().toString());
}

MidiStatus MidiOutput::SendSysExStream(int DeviceIndex, const QByteArray& stream)
{
    if (!GetDeviceHandle(DeviceIndex))
        return MidiStatus::success();
    return sendWholeMessages(DeviceIndex, stream, QString::fromLatin1(stream.toHex(' ').toUpper()));
}

MidiStatus MidiOutput::sendWholeMessages(int DeviceIndex, const QByteArray& stream, const QString& shown)
{
    MidiOutputConnection* handle = GetDeviceHandle(DeviceIndex);
    // An empty message is nothing a device could take; it is not sent.
    if (!handle || stream.isEmpty())
        return MidiStatus::success();
    // A lone byte or a cut-off message would leave the keyboard waiting for
    // the rest, and the next message sent would be read wrongly. Stray data
    // bytes after a closing F7 are left off, never sent on their own.
    const qsizetype length = sendableMessagesLength(stream);
    if (length < 0)
        return NotWholeMidiMessage(shown);
    return CheckMidiResult(handle->send(reinterpret_cast<const quint8*>(stream.constData()), length));
}

} // namespace brenkolt::midi
