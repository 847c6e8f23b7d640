// Port choice and the one sender, kept apart from the Setup window so that the
// rules (tick order, name matching, which messages show) are testable.

#include "midi/midi_port_selection.h"

#include "foundation/settings.h"
#include "foundation/text_params.h"
#include "midi/hex_text.h"
#include "midi/midi_message_split.h"

namespace brenkolt::midi {

namespace {

// Keeps three port lists with their ticks and one port number per list beside the port objects,
// and sends hex text to the ticked outputs. SendHexString checks a text and takes meta events out,
// SendSysExToOutputs stores the result, and sendToTickedOutputs sends what is stored. Ticks, port
// numbers and open ports are separate states: a ticked item may have failed to open, and an
// unticked output may still be open. Messages for the user leave through report.
MidiPortList listOf(const MidiDevices& devices)
{
    MidiPortList list;
    list.items = devices.Devices();
    list.ticked = QList<bool>(list.items.size(), false);
    return list;
}

bool validItem(const MidiPortList& list, int index)
{
    return index >= 0 && index < list.items.size();
}

} // namespace

bool OpensNoOutputAtStart(int keyboardType)
{
    return keyboardType == 0 || keyboardType == 5 || keyboardType == 10;
}

QString NoMidiSystemText(const foundation::LanguageTexts& texts, const MidiStatus& status)
{
    QString text = foundation::InsertTextParams(texts.text(QStringLiteral("23141")), status.text.trimmed()).trimmed();
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

MidiPortSelection::MidiPortSelection(MidiPorts& ports)
    : m_input1(ports.keyboardInput()), m_input2(ports.footSwitchInput()), m_output(ports.output())
{
    m_lists.lbxInputDevices1 = listOf(m_input1);
    m_lists.lbxInputDevices2 = listOf(m_input2);
    m_lists.lbxOutputDevices = listOf(m_output);
    // The first listing that failed wins, the output before the two inputs; when none failed,
    // m_systemStatus keeps its default value.
    for (const MidiDevices* devices : {static_cast<const MidiDevices*>(&m_output),
                                       static_cast<const MidiDevices*>(&m_input1),
                                       static_cast<const MidiDevices*>(&m_input2)}) {
        if (!devices->listingStatus().ok) {
            m_systemStatus = devices->listingStatus();
            break;
        }
    }
    // The ports open and close here, so their failures are told from here too.
    const auto inputError = [this](int, const QString&) {
        report(foundation::UserMessage::alert(QLatin1String(kMidiInErrorKey)));
    };
    m_input1.OnInputError = inputError;
    m_input2.OnInputError = inputError;
}

MidiPortSelection::~MidiPortSelection()
{
    // The port objects outlive us; a late error must not reach a dead object.
    m_input1.OnInputError = {};
    m_input2.OnInputError = {};
}

// Drops the message when no handler is set or when it is empty, so MidiOutputReady can pass its
// result on without looking at it.
void MidiPortSelection::report(const foundation::UserMessage& message)
{
    if (m_report && !message.isEmpty())
        m_report(message);
}

// outputAtStart changes only the ending: one space before "not open." for a saved output, two
// spaces in the other cases.
void MidiPortSelection::reportOpenFailure(bool input, const QString& name, bool outputAtStart)
{
    // The texts are the program's fixed English ones, spelling included.
    const QString text = (input ? QStringLiteral("Error Input devcive: ")
                                : QStringLiteral("Error Output devcive: "))
        + QLatin1Char('"') + name + QLatin1Char('"')
        + (outputAtStart ? QStringLiteral(" not open.") : QStringLiteral("  not open."));
    foundation::UserMessage message{text, {}, {}, {}, foundation::UserMessage::Kind::TimedNote};
    report(message);
}

bool MidiPortSelection::MidiOutputReady()
{
    const MidiReadinessInputs inputs =
        m_readiness ? m_readiness() : MidiReadinessInputs{true, false, false};
    // The midi:: prefix is needed, because the plain name would find this member instead of the
    // free function. The check sees ticks only, so a ticked output that failed to open still
    // counts as ready.
    const MidiOutputReadiness readiness =
        midi::MidiOutputReady(inputs, m_lists.lbxOutputDevices.ticked);
    report(readiness.message);
    return readiness.ready;
}

MidiStatus MidiPortSelection::SendSysExToOutputs(const QString& hex)
{
    m_edtSysExData = hex;
    return sendToTickedOutputs();
}

MidiStatus MidiPortSelection::sendSysExDataAgain()
{
    return sendToTickedOutputs();
}

// Success also covers the case of nothing ticked. With 0, 2 and 3 ticked and a failure at 2, port
// 3 has already had the message and port 0 does not get it.
MidiStatus MidiPortSelection::sendToTickedOutputs()
{
    const QList<bool>& ticked = m_lists.lbxOutputDevices.ticked;
    for (qsizetype i = ticked.size() - 1; i >= 0; --i) {
        if (!ticked[i])
            continue;
        const MidiStatus status = m_output.SendSysEx(int(i), m_edtSysExData);
        if (!status.ok) {
            reportSendFailure(status);
            return status;
        }
    }
    return MidiStatus::success();
}

void MidiPortSelection::reportSendFailure(const MidiStatus& status)
{
    report(status.key.isEmpty() ? foundation::UserMessage::alert(status.text)
                                : foundation::UserMessage::alert(status.key, status.p1, status.p2));
}

// False does not mean that something was sent: it also covers a check, a text of meta events only,
// no ready output and a failed send, which sendToTickedOutputs has reported by then. The readiness
// question is asked for a check too, so its warning can appear there.
bool MidiPortSelection::SendHexString(const QString& text, bool CheckOnly)
{
    // Once no output was ready the question is not asked again here (no
    // repeated warnings while a script runs); the monitor resets it.
    if (m_midiOutputAvailable)
        m_midiOutputAvailable = MidiOutputReady();

    const HexTextCheck check = CheckHexText(text);
    if (check.refused)
        return true;
    if (check.invalid && CheckOnly)
        report(foundation::UserMessage::alert(QStringLiteral("2290"), check.shown));
    if (check.invalid)
        return true;
    // A MIDI file's meta event (a voice set made from a song keeps its tempo)
    // is no message for the keyboard, alone or after a message: it is left
    // out, and said once.
    const QByteArray bytes = StrToSysExStream(check.bytes);
    QByteArray metaEvent;
    // For FF 51 03 07 A1 20 C0 05 the length byte 03 makes the meta event six bytes long;
    // metaEvent gets those six and kept is C0 05.
    const QByteArray kept = withoutMetaEvents(bytes, &metaEvent);
    // A check neither shows the note nor uses it up, so the first real send can still show it.
    if (!metaEvent.isEmpty() && !CheckOnly && !m_metaEventsTold) {
        m_metaEventsTold = true;
        report(foundation::UserMessage::note(QStringLiteral("22904"), QString::fromLatin1(metaEvent.toHex(' ').toUpper())));
    }
    if (kept.isEmpty() || !m_midiOutputAvailable || CheckOnly)
        return false;
    // With nothing left out, the checked text goes on as it is; otherwise the hex text is rebuilt
    // from the kept bytes. Either way it becomes the text that sendSysExDataAgain repeats.
    SendSysExToOutputs(metaEvent.isEmpty() ? check.bytes : QString::fromLatin1(kept.toHex().toUpper()));
    return false;
}

void MidiPortSelection::OpenSavedMidiPorts(const SavedMidiPortNames& saved, int keyboardType)
{
    m_lists.enabled = true;

    // From the last item to the first, so that with several devices of the
    // saved name the port number ends at the lowest index.
    if (keyboardType >= 0) {
        // Unlike the input numbers, m_midiOutPort is not reset first: with no matching device it
        // keeps its value.
        if (!OpensNoOutputAtStart(keyboardType) && !saved.MidiOutPortName.isEmpty()) {
            MidiPortList& list = m_lists.lbxOutputDevices;
            for (qsizetype i = list.items.size() - 1; i >= 0; --i) {
                // Only the listed name goes through keptPortName, so the saved name must already
                // be in that form.
                if (foundation::keptPortName(list.items[i]) != saved.MidiOutPortName)
                    continue;
                // Every match is ticked and opened, not just one. With matches at 3 and 1 both are
                // ticked and the port number ends at 1, even if opening failed.
                list.ticked[i] = true;
                if (!m_output.Open(int(i)).ok)
                    reportOpenFailure(false, list.items[i], true);
                m_midiOutPort = int(i);
            }
        }
        m_midiIn1Port = kClosedPort;
        if (!saved.MidiIn1PortName.isEmpty()) {
            MidiPortList& list = m_lists.lbxInputDevices1;
            for (qsizetype i = list.items.size() - 1; i >= 0; --i) {
                if (foundation::keptPortName(list.items[i]) != saved.MidiIn1PortName)
                    continue;
                list.ticked[i] = true;
                if (!m_input1.Open(int(i)).ok)
                    reportOpenFailure(true, list.items[i]);
                m_midiIn1Port = int(i);
            }
        }
    }

    m_midiIn2Port = kClosedPort;
    if (!saved.MidiIn2PortName.isEmpty()) {
        MidiPortList& list = m_lists.lbxInputDevices2;
        for (qsizetype i = list.items.size() - 1; i >= 0; --i) {
            if (foundation::keptPortName(list.items[i]) != saved.MidiIn2PortName)
                continue;
            list.ticked[i] = true;
            // Here the number moves only to a port that opened: with matches at 3 and 1 and a
            // failure at 1 it stays 3, though both are ticked.
            if (m_input2.Open(int(i)).ok)
                m_midiIn2Port = int(i);
            else
                reportOpenFailure(true, list.items[i]);
        }
    }
}

// Closes every index, not just the ticked ones, because clickOutputDevice leaves unticked ports
// open. The port number is reset inside the loop, so an empty list leaves it as it was.
void MidiPortSelection::closeList(MidiPortList& list, MidiDevices& devices, int& port)
{
    for (qsizetype i = list.items.size() - 1; i >= 0; --i) {
        devices.Close(int(i));
        port = kClosedPort;
        list.ticked[i] = false;
    }
}

void MidiPortSelection::CloseAllMidiPorts()
{
    closeList(m_lists.lbxInputDevices1, m_input1, m_midiIn1Port);
    closeList(m_lists.lbxInputDevices2, m_input2, m_midiIn2Port);
    closeList(m_lists.lbxOutputDevices, m_output, m_midiOutPort);
}

void MidiPortSelection::ReinitMidiInput2()
{
    MidiPortList& list = m_lists.lbxInputDevices2;
    list.ticked.fill(false);
    if (m_midiIn2Port != kClosedPort)
        m_input2.Close(m_midiIn2Port);
    m_midiIn2Port = kClosedPort;
    list = listOf(m_input2);
}

void MidiPortSelection::clickOutputDevice(int index)
{
    // The ports of the unticked items stay open; they only receive nothing.
    MidiPortList& list = m_lists.lbxOutputDevices;
    list.ticked.fill(false);
    // An index of -1 leaves all items unticked, so no output receives anything, but m_midiOutPort
    // stays unchanged.
    if (!validItem(list, index))
        return;
    list.ticked[index] = true;
    if (!m_output.Open(index).ok)
        reportOpenFailure(false, list.items[index]);
    m_midiOutPort = index;
}

// Changes one item only, so several outputs can be ticked together, which clickOutputDevice does
// not allow. If opening fails, the tick stays and m_midiOutPort keeps its earlier value.
void MidiPortSelection::checkOutputDevice(int index, bool ticked)
{
    MidiPortList& list = m_lists.lbxOutputDevices;
    if (!validItem(list, index))
        return;
    list.ticked[index] = ticked;
    if (ticked) {
        const MidiStatus status = m_output.Open(index);
        if (!status.ok) {
            report(foundation::UserMessage::alert(status.text));
            return;
        }
        m_midiOutPort = index;
    } else {
        m_output.Close(index);
        // This holds even while other outputs are ticked; they go on receiving, because sending
        // follows the ticks and not this number.
        m_midiOutPort = kClosedPort;
    }
}

void MidiPortSelection::clickInputDevice1(int index)
{
    clickInputDevice(m_lists.lbxInputDevices1, m_input1, m_midiIn1Port, m_lists.lbxInputDevices2,
                     m_input2, m_midiIn2Port, index);
}

void MidiPortSelection::clickInputDevice2(int index)
{
    clickInputDevice(m_lists.lbxInputDevices2, m_input2, m_midiIn2Port, m_lists.lbxInputDevices1,
                     m_input1, m_midiIn1Port, index);
}

void MidiPortSelection::clickInputDevice(MidiPortList& list, MidiInputDevices& devices, int& port,
                                         MidiPortList& otherList, MidiInputDevices& otherDevices,
                                         int& otherPort, int index)
{
    const qsizetype otherTicked = otherList.ticked.lastIndexOf(true);
    // The list's own ports are closed first, so clicking the chosen item again reopens it, and a
    // negative index just closes the list.
    closeList(list, devices, port);

    // One device is never open as keyboard input and foot switch at once.
    if (validItem(list, index) && otherTicked >= 0
        && otherList.items[otherTicked] == list.items[index])
        closeList(otherList, otherDevices, otherPort);

    if (!validItem(list, index))
        return;
    list.ticked[index] = true;
    if (!devices.Open(index).ok)
        reportOpenFailure(true, list.items[index]);
    // The number is set even when opening failed, so it tells which item was chosen, not that its
    // port is open.
    port = index;
}

} // namespace brenkolt::midi
