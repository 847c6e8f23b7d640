#pragma once
// The real MIDI stack: RtMidi on ALSA or JACK, named explicitly, with every
// RtMidi error caught into a status so that nothing throws past this layer.
// JACK's output is a client of its own on libjack (see JackOutput).

#include "midi/midi_backend.h"

#include <QString>

namespace brenkolt::midi {

enum class MidiApi { Alsa, Jack };

// BRENKOLT_MIDI_API ("alsa" or "jack") wins over the setting; with neither,
// ALSA where a sequencer device exists, JACK otherwise. Unknown names count
// as unset.
MidiApi ChooseMidiApi(const QString& setting, const QString& environment, bool sequencerPresent);

// RtMidi's port name with what changes between runs removed: ALSA appends
// the client and port numbers ("Keyboard:Port 1 24:0"), which are dropped so
// that a saved name reopens the same port. JACK names are stable as they are.
QString StableMidiPortName(MidiApi api, const QString& rtMidiName);

// Lists SysEx, clock and active sensing too: the program reads all of them.
class RtMidiBackend final : public MidiBackend {
public:
    explicit RtMidiBackend(MidiApi api, QString clientName = QStringLiteral("Brenkolt"));
    // The API chosen from the environment, the sequencer device and a setting.
    static MidiApi defaultApi(const QString& setting = {});

    MidiApi api() const { return m_api; }
    QString apiName() const override;
    QStringList deviceNames(MidiDirection direction, MidiStatus& status) override;
    std::unique_ptr<MidiOutputConnection> openOutput(const MidiDeviceRef& device,
                                                     MidiStatus& status) override;
    std::unique_ptr<MidiInputConnection> openInput(const MidiDeviceRef& device, MidiInputSink sink,
                                                   MidiStatus& status) override;

private:
    QStringList listDevices(MidiDirection direction, MidiStatus& status);
    // Each opened or with the reason in status, and then left unused.
    std::unique_ptr<MidiOutputConnection> openJackOutput(const MidiDeviceRef& device, MidiStatus& status);
    std::unique_ptr<MidiOutputConnection> openRtOutput(const MidiDeviceRef& device, MidiStatus& status);
    bool worthAnotherTry(int attempt) const;

    MidiApi m_api;
    QString m_clientName;
};

} // namespace brenkolt::midi
