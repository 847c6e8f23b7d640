// Cutting a byte stream into whole MIDI messages.

#include "midi/midi_message_split.h"

namespace brenkolt::midi {

namespace {

// Length of the message a status byte starts, 0 for SysEx (ends at F7).
int messageLength(quint8 status)
{
    if (status < 0xF0) {
        const quint8 kind = status & 0xF0;
        return (kind == 0xC0 || kind == 0xD0) ? 2 : 3;
    }
    switch (status) {
    case 0xF0:
        return 0;
    case 0xF1:
    case 0xF3:
        return 2;
    case 0xF2:
        return 3;
    default:
        return 1;
    }
}

// One message at the front of what is left of a stream.
struct MessageStep {
    bool whole = false;
    quint8 status = 0;
    bool impliedStatus = false; // running status: the status byte is not in the stream
    qsizetype next = 0;         // where the following message starts
};

// F4, F5, F9 and FD mean nothing in MIDI: a keyboard may take them for the
// start of something else, so they are never sent.
bool undefinedStatus(quint8 b)
{
    return b == 0xF4 || b == 0xF5 || b == 0xF9 || b == 0xFD;
}

MessageStep nextMessage(const QByteArray& bytes, qsizetype i, quint8 runningStatus)
{
    const qsizetype n = bytes.size();
    const quint8 b = quint8(bytes[i]);
    MessageStep step;
    step.status = b;
    if (undefinedStatus(b))
        return step;
    if (b >= 0xF8) {
        step.whole = true;
        step.next = i + 1;
        return step;
    }
    if (b == 0xF0) {
        // Any status byte before the closing F7 cuts the SysEx off, a
        // real-time byte too: a port hands one buffer on as one event, and the
        // keyboard would take such a byte as part of the data.
        for (qsizetype k = i + 1; k < n; ++k) {
            const quint8 d = quint8(bytes[k]);
            if (d < 0x80)
                continue;
            step.whole = d == 0xF7;
            step.next = k + 1;
            return step;
        }
        return step;
    }
    // The end of a SysEx whose start is missing.
    if (b == 0xF7)
        return step;
    qsizetype dataStart = i + 1;
    if (b < 0x80) {
        if (runningStatus == 0)
            return step;
        step.status = runningStatus;
        step.impliedStatus = true;
        dataStart = i;
    }
    const qsizetype dataEnd = dataStart + messageLength(step.status) - 1;
    if (dataEnd > n)
        return step;
    for (qsizetype k = dataStart; k < dataEnd; ++k) {
        if (quint8(bytes[k]) >= 0x80)
            return step;
    }
    step.whole = true;
    step.next = dataEnd;
    return step;
}

// Real-time bytes may stand inside a run of running status; the other
// messages end it.
quint8 statusAfter(const MessageStep& step, quint8 runningStatus)
{
    if (step.status >= 0xF8)
        return runningStatus;
    return step.status < 0xF0 ? step.status : 0;
}

} // namespace

QList<QByteArray> splitMidiMessages(const QByteArray& bytes)
{
    QList<QByteArray> messages;
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    quint8 runningStatus = 0;
    while (i < n) {
        const MessageStep step = nextMessage(bytes, i, runningStatus);
        if (!step.whole)
            break;
        QByteArray message;
        if (step.impliedStatus)
            message.append(char(step.status));
        message += bytes.mid(i, step.next - i);
        messages.append(message);
        runningStatus = statusAfter(step, runningStatus);
        i = step.next;
    }
    return messages;
}

qsizetype sendableMessagesLength(const QByteArray& bytes)
{
    const qsizetype n = bytes.size();
    if (n == 0)
        return -1;
    qsizetype i = 0;
    quint8 runningStatus = 0;
    bool afterSysEx = false;
    while (i < n) {
        const MessageStep step = nextMessage(bytes, i, runningStatus);
        if (!step.whole) {
            // Only the one "00" the stored reset lines end with is left off;
            // any other data after a SysEx was meant to go somewhere.
            return afterSysEx && i == n - 1 && bytes[i] == '\0' ? i : -1;
        }
        afterSysEx = step.status == 0xF0;
        runningStatus = statusAfter(step, runningStatus);
        i = step.next;
    }
    return n;
}

QByteArray withoutMetaEvents(const QByteArray& bytes, QByteArray* firstLeftOut)
{
    if (firstLeftOut)
        firstLeftOut->clear();
    const qsizetype n = bytes.size();
    // Nearly every text holds no FF: it is handed back as it is.
    if (!bytes.contains(char(0xFF)))
        return bytes;
    QByteArray kept;
    qsizetype i = 0;
    quint8 runningStatus = 0;
    while (i < n) {
        const quint8 b = quint8(bytes[i]);
        if (b == 0xFF && n - i >= 3 && quint8(bytes[i + 1]) < 0x80 && quint8(bytes[i + 2]) < 0x80
            && n - i - 3 >= quint8(bytes[i + 2])) {
            const qsizetype length = 3 + quint8(bytes[i + 2]);
            if (firstLeftOut && firstLeftOut->isEmpty())
                *firstLeftOut = bytes.mid(i, length);
            i += length;
            runningStatus = 0;
            continue;
        }
        const MessageStep step = nextMessage(bytes, i, runningStatus);
        if (!step.whole) {
            // The sender refuses the rest as it stands.
            kept += bytes.mid(i);
            break;
        }
        kept += bytes.mid(i, step.next - i);
        runningStatus = statusAfter(step, runningStatus);
        i = step.next;
    }
    return kept;
}

MidiStatus NotWholeMidiMessage(const QString& shown)
{
    return MidiStatus::refused(QStringLiteral("22901"),
                               QStringLiteral("Not a whole MIDI message, nothing was sent: %%%"), shown);
}

} // namespace brenkolt::midi
