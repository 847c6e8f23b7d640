#pragma once
// Which MIDI ports are chosen, and the one sender: every hex MIDI text the
// program sends goes through SendSysExToOutputs to each ticked output port.

#include "foundation/language_texts.h"
#include "foundation/user_message.h"
#include "midi/midi_output_ready.h"
#include "midi/midi_ports.h"
#include "midi/midi_status.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace brenkolt::midi {

// The device names saved in the settings, as the settings reader hands them in.
struct SavedMidiPortNames {
    QString MidiOutPortName;
    QString MidiIn1PortName;
    QString MidiIn2PortName;
};

// One of Setup's port lists as logic sees it: item i is device i.
struct MidiPortList {
    QStringList items;
    QList<bool> ticked;
};

// Setup's three port lists; the window mirrors this state.
struct MidiPortLists {
    MidiPortList lbxOutputDevices;
    MidiPortList lbxInputDevices1;
    MidiPortList lbxInputDevices2;
    bool enabled = false; // disabled until the saved ports were opened
};

// Keyboard types whose saved output port is not opened at start ("PSR-S700",
// "PSR-S900", "Tyros 1").
bool OpensNoOutputAtStart(int keyboardType);

// A port that fails to open is reported as a timed note (Kind::TimedNote,
// the fixed English text as key) shown this long, red with yellow text.
inline constexpr int kPortErrorNoteMs = 5000;
inline constexpr quint32 kPortErrorNoteBackColour = 0x0000FF;
inline constexpr quint32 kPortErrorNoteFontColour = 0x00FFFF;

// What the windows say while no MIDI system answered: the system's own text
// and how to start JACK or the ALSA sequencer.
QString NoMidiSystemText(const foundation::LanguageTexts& texts, const MidiStatus& status);

// "Midi In Error!": the driver refused a message that reached an input.
inline constexpr char kMidiInErrorKey[] = "23142";

// Port selection and sending for the Setup window and every sender. Messages
// for the user go to the message handler; nothing here shows a window.
class MidiPortSelection {
public:
    using MessageHandler = std::function<void(const foundation::UserMessage&)>;
    using ReadinessProvider = std::function<MidiReadinessInputs()>;

    // Lists the devices (creating the port objects) and fills the three lists
    // with nothing ticked, as Setup's creation does. From then on a driver
    // error on either input is reported as the alert kMidiInErrorKey.
    explicit MidiPortSelection(MidiPorts& ports);
    ~MidiPortSelection();
    MidiPortSelection(const MidiPortSelection&) = delete;
    MidiPortSelection& operator=(const MidiPortSelection&) = delete;

    void setMessageHandler(MessageHandler handler) { m_report = std::move(handler); }
    // Where the readiness check reads "Output", Setup's visibility and the
    // timed-note flag; without one, "Output" counts as on and nothing as shown.
    void setReadinessProvider(ReadinessProvider provider) { m_readiness = std::move(provider); }

    const MidiPortLists& portLists() const { return m_lists; }
    // Whether the MIDI system answered when the lists were read: a failure
    // (no JACK server, no ALSA sequencer) carries the system's own text, and
    // the lists are then empty for want of a system, not of devices.
    const MidiStatus& systemStatus() const { return m_systemStatus; }

    int MidiIn1Port() const { return m_midiIn1Port; }
    int MidiIn2Port() const { return m_midiIn2Port; }
    int MidiOutPort() const { return m_midiOutPort; }
    // For the exit path and media playback, which close ports themselves.
    void setMidiIn1Port(int port) { m_midiIn1Port = port; }
    void setMidiIn2Port(int port) { m_midiIn2Port = port; }
    void setMidiOutPort(int port) { m_midiOutPort = port; }

    bool MidiOutputAvailable() const { return m_midiOutputAvailable; }
    void setMidiOutputAvailable(bool available) { m_midiOutputAvailable = available; }
    // The hex text sent last (Setup's hidden line).
    const QString& edtSysExData() const { return m_edtSysExData; }

    // The readiness check on the live lists; reports its warning itself.
    bool MidiOutputReady();

    // Sends to each ticked output, the highest device index first. A ticked
    // port that is not open gets nothing. A failed send is reported and ends
    // the loop, so lower ports miss that message.
    MidiStatus SendSysExToOutputs(const QString& hex);
    // True when the text is refused or invalid. CheckOnly reports an invalid
    // text (2290) and sends nothing; otherwise a valid text is sent, and an
    // invalid one dropped silently. A meta event of a MIDI file is valid but
    // never sent; the first one left out is said (22904), once a session.
    bool SendHexString(const QString& text, bool CheckOnly);
    // The alert of a send that did not happen: the system's text, or the
    // sender's own refusal.
    void reportSendFailure(const MidiStatus& status);
    // Setup's hidden "Send" button: sends edtSysExData again.
    MidiStatus sendSysExDataAgain();

    void OpenSavedMidiPorts(const SavedMidiPortNames& saved, int keyboardType);
    void CloseAllMidiPorts();
    // Closes the foot-switch port and refills its list from the names listed
    // at start; its events stay connected to the port object.
    void ReinitMidiInput2();

    // Setup's list handlers. A negative index means no item is selected.
    void clickOutputDevice(int index);
    void checkOutputDevice(int index, bool ticked);
    void clickInputDevice1(int index);
    void clickInputDevice2(int index);

private:
    MidiStatus sendToTickedOutputs();
    void clickInputDevice(MidiPortList& list, MidiInputDevices& devices, int& port,
                          MidiPortList& otherList, MidiInputDevices& otherDevices, int& otherPort,
                          int index);
    static void closeList(MidiPortList& list, MidiDevices& devices, int& port);
    void reportOpenFailure(bool input, const QString& name, bool outputAtStart = false);
    void report(const foundation::UserMessage& message);

    KeyboardInput& m_input1;
    FootSwitchInput& m_input2;
    MidiOutput& m_output;
    MidiPortLists m_lists;
    MidiStatus m_systemStatus;
    int m_midiIn1Port = kClosedPort;
    int m_midiIn2Port = kClosedPort;
    int m_midiOutPort = kClosedPort;
    bool m_midiOutputAvailable = true;
    bool m_metaEventsTold = false;
    QString m_edtSysExData;
    MessageHandler m_report;
    ReadinessProvider m_readiness;
};

} // namespace brenkolt::midi
