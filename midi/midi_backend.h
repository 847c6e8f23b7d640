#pragma once
// The small interface behind which the system's MIDI stack sits, so that the
// port layer runs on RtMidi in the program and on a loopback in tests.

#include "midi/midi_status.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>

namespace brenkolt::midi {

enum class MidiDirection { Input, Output };

// A device as the port layer listed it. Backends reopen it by name (the
// occurrence-th device of that name), because device numbers shift when other
// devices come and go after the list was read.
struct MidiDeviceRef {
    int index = -1;
    QString name;
    int occurrence = 0; // devices of the same name listed before this one
};

// An open output; destroying it closes the device.
class MidiOutputConnection {
public:
    virtual ~MidiOutputConnection() = default;
    virtual MidiStatus send(const quint8* data, qsizetype size) = 0;
};

// An open input; destroying it closes the device, and no sink call runs after
// the destructor has returned.
class MidiInputConnection {
public:
    virtual ~MidiInputConnection() = default;
};

// Where an open input delivers, on the backend's own thread: each message whole
// (a SysEx from F0 to F7), with its time in seconds since the device opened.
struct MidiInputSink {
    std::function<void(const quint8* data, qsizetype size, double timeSeconds)> onMessage;
    std::function<void(const QString& text)> onError;
};

// One MIDI stack: lists devices in device order and opens them.
class MidiBackend {
public:
    virtual ~MidiBackend() = default;
    virtual QString apiName() const = 0;
    virtual QStringList deviceNames(MidiDirection direction, MidiStatus& status) = 0;
    virtual std::unique_ptr<MidiOutputConnection> openOutput(const MidiDeviceRef& device,
                                                             MidiStatus& status) = 0;
    virtual std::unique_ptr<MidiInputConnection> openInput(const MidiDeviceRef& device,
                                                           MidiInputSink sink,
                                                           MidiStatus& status) = 0;
};

} // namespace brenkolt::midi
