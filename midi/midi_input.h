#pragma once
// The input port objects of the keyboard and the foot switch. Events arrive on
// the driver's thread and are handed to the user-interface thread here, once,
// in arrival order, each with the input gates as they were at arrival, and
// wait there while the gates' input hold holds them.

#include "midi/midi_devices.h"
#include "midi/midi_input_gates.h"
#include "midi/sysex_data.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <vector>

namespace brenkolt::midi {

// A short message; bytes a message lacks (clock F8, program change) are 0.
struct MidiShortEvent {
    int DeviceIndex = 0;
    quint8 Status = 0;
    quint8 Data1 = 0;
    quint8 Data2 = 0;
    double timeSeconds = 0.0;
    MidiInputFlags flags;
};

// One piece (at most SysExData::kDataBlockSize bytes) of a received SysEx.
struct MidiSysExEvent {
    int DeviceIndex = 0;
    const QByteArray& Stream;
    double timeSeconds = 0.0;
    MidiInputFlags flags;
};

// The text an input error of the driver is reported with.
inline constexpr char kMidiInError[] = "Midi In Error!";

// The input devices of one role; only the role differs between KeyboardInput
// and FootSwitchInput, so that each role has its own events.
class MidiInputDevices : public MidiDevices {
public:
    ~MidiInputDevices() override;

    MidiStatus Open(int DeviceIndex) override;
    MidiStatus Close(int DeviceIndex) override;
    bool isOpen(int DeviceIndex) const override;

    // Called on the thread that created the object (the user-interface thread).
    std::function<void(const MidiShortEvent&)> OnMidiData;
    std::function<void(const MidiSysExEvent&)> OnSysExData;
    std::function<void(int DeviceIndex, const QString& text)> OnInputError;
    // Each hook by name and whether it is set, for the check of the wiring.
    template <class Visit>
    void forEachHook(Visit&& visit) const
    {
        visit("OnMidiData", bool(OnMidiData));
        visit("OnSysExData", bool(OnSysExData));
        visit("OnInputError", bool(OnInputError));
    }

protected:
    MidiInputDevices(MidiBackend& backend, MidiInputGates& gates, QString className);
    void devicesListed() override;

private:
    struct Arrival;
    struct Device {
        std::unique_ptr<MidiInputConnection> handle;
        quint64 generation = 0;
        SysExData sysEx;
    };
    void arrive(Arrival arrival);
    void pass(const Arrival& arrival);
    void dispatch(const Arrival& arrival);
    bool stillOpen(int DeviceIndex, quint64 generation) const;

    MidiInputGates& m_gates;
    std::unique_ptr<QObject> m_receiver; // lives on the user-interface thread
    std::vector<Device> m_devices;
    quint64 m_nextGeneration = 1;
};

// The keyboard input.
class KeyboardInput final : public MidiInputDevices {
public:
    KeyboardInput(MidiBackend& backend, MidiInputGates& gates);
};

// The foot-switch input.
class FootSwitchInput final : public MidiInputDevices {
public:
    FootSwitchInput(MidiBackend& backend, MidiInputGates& gates);
};

} // namespace brenkolt::midi
