#pragma once
// An in-memory MIDI stack for tests and benchmarks: outputs record what they
// receive, inputs deliver what a test injects, from whatever thread it uses.

#include "midi/midi_backend.h"

#include <QByteArray>
#include <QList>

#include <mutex>
#include <vector>

namespace brenkolt::midi {

// Devices are made by the test; they can be unplugged, made to fail, and are
// listed in the order they were added. It must outlive every connection.
class MidiLoopbackBackend final : public MidiBackend {
public:
    struct SentMessage {
        int outputIndex;
        QByteArray bytes;
    };

    MidiLoopbackBackend();
    ~MidiLoopbackBackend() override;

    int addDevice(MidiDirection direction, const QString& name);
    // An unplugged device stays in lists already read but can no longer be
    // opened; an open connection to it fails to send.
    void unplug(MidiDirection direction, int index);
    void setOpenFailure(MidiDirection direction, int index, const QString& text);
    void setSendFailure(int outputIndex, const QString& text);
    void setListingFailure(MidiDirection direction, const QString& text);

    QString apiName() const override { return QStringLiteral("Loopback"); }
    QStringList deviceNames(MidiDirection direction, MidiStatus& status) override;
    std::unique_ptr<MidiOutputConnection> openOutput(const MidiDeviceRef& device,
                                                     MidiStatus& status) override;
    std::unique_ptr<MidiInputConnection> openInput(const MidiDeviceRef& device, MidiInputSink sink,
                                                   MidiStatus& status) override;

    // What the outputs received, in sending order.
    QList<SentMessage> sentLog() const;
    QList<QByteArray> sent(int outputIndex) const;
    void clearSent();
    // With recording off only the count grows (benchmarks send millions).
    void setRecordSent(bool record);
    qint64 sentCount() const;

    bool isOpen(MidiDirection direction, int index) const;
    // How often the device was opened through the system.
    int openCount(MidiDirection direction, int index) const;

    // Delivers one message to the open input on the calling thread, as a
    // driver thread would; false when the input is not open.
    bool inject(int inputIndex, const QByteArray& bytes, double timeSeconds = 0.0);
    bool injectError(int inputIndex, const QString& text);

private:
    class Output;
    class Input;
    struct Device {
        QString name;
        bool plugged = true;
        bool open = false;
        int openCount = 0;
        QString openFailure;
        QString sendFailure;
        MidiInputSink sink;
    };
    std::vector<Device>& devices(MidiDirection direction);
    const std::vector<Device>& devices(MidiDirection direction) const;
    int resolve(MidiDirection direction, const MidiDeviceRef& device) const;
    MidiStatus sendFrom(int outputIndex, const quint8* data, qsizetype size);
    void closeDevice(MidiDirection direction, int index);

    mutable std::mutex m_mutex;
    std::vector<Device> m_inputs;
    std::vector<Device> m_outputs;
    QString m_listingFailure[2];
    QList<SentMessage> m_sent;
    bool m_recordSent = true;
    qint64 m_sentCount = 0;
};

} // namespace brenkolt::midi
