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

} // namespace

QList<QByteArray> splitMidiMessages(const QByteArray& bytes)
{
    QList<QByteArray> messages;
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    quint8 runningStatus = 0;
    while (i < n) {
        const quint8 b = quint8(bytes[i]);
        if (b >= 0xF8) {
            messages.append(bytes.mid(i, 1));
            ++i;
            continue;
        }
        if (b == 0xF0) {
            const qsizetype end = bytes.indexOf(char(0xF7), i + 1);
            if (end < 0)
                break;
            messages.append(bytes.mid(i, end - i + 1));
            i = end + 1;
            runningStatus = 0;
            continue;
        }
        quint8 status = b;
        qsizetype dataStart = i + 1;
        if (b < 0x80) {
            if (runningStatus == 0)
                break;
            status = runningStatus;
            dataStart = i;
        }
        const int length = messageLength(status);
        const qsizetype dataCount = length - 1;
        if (dataStart + dataCount > n)
            break;
        bool dataOnly = true;
        for (qsizetype k = dataStart; k < dataStart + dataCount; ++k)
            dataOnly = dataOnly && quint8(bytes[k]) < 0x80;
        if (!dataOnly)
            break;
        QByteArray message(1, char(status));
        message += bytes.mid(dataStart, dataCount);
        messages.append(message);
        i = dataStart + dataCount;
        runningStatus = status < 0xF0 ? status : 0;
    }
    if (i < n)
        messages.append(bytes.mid(i));
    return messages;
}

bool holdsOnlyWholeMessages(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return false;
    for (const QByteArray& message : splitMidiMessages(bytes)) {
        const quint8 status = quint8(message.front());
        if (status < 0x80)
            return false;
        if (status == 0xF0) {
            if (quint8(message.back()) != 0xF7)
                return false;
            continue;
        }
        if (message.size() != messageLength(status))
            return false;
    }
    return true;
}

} // namespace brenkolt::midi
