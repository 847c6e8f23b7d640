// Text helpers shared by the MIDI input handlers and the monitor's recorder.

#include "midi/midi_text.h"

#include <array>

namespace brenkolt::midi {

namespace {

// Converts hex digits and numbers to display text without keeping state between calls. hexDigit
// answers -1 for a non-hex character, which HexToText uses to pass over the pair; NextSequenceNo
// advances the caller's counter and leaves the formatting to SequenceNoText.
int hexDigit(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

} // namespace

QString HexToText(QStringView hex)
{
    QString text;
    text.reserve(hex.size() / 2);
    // Pairs sit at fixed even positions, so separators must be removed first: "41 42" would give
    // only "A", because " 4" is skipped and the last "2" dropped.
    for (qsizetype i = 0; i + 1 < hex.size(); i += 2) {
        const int high = hexDigit(hex[i]);
        const int low = hexDigit(hex[i + 1]);
        if (high < 0 || low < 0)
            continue;
        text += QChar(char16_t(high * 16 + low));
    }
    return text;
}

QString NoteName(quint8 note)
{
    static const std::array<const char*, 12> kNames = {"C",  "C#", "D",  "D#", "E",  "F",
                                                       "F#", "G",  "G#", "A",  "A#", "B"};
    // Note 61 has remainder 1 and quotient 5, so it reads "C#3".
    return QString::fromLatin1(kNames[note % 12]) + QString::number(note / 12 - 2);
}

QString SequenceNoText(qint32 ScriptLineCounter)
{
    return (QStringLiteral("00000") + QString::number(ScriptLineCounter)).right(5);
}

QString NextSequenceNo(qint32& ScriptLineCounter)
{
    // Wraps like the 32-bit counter it stands for instead of overflowing.
    ScriptLineCounter = qint32(quint32(ScriptLineCounter) + 1u);
    return SequenceNoText(ScriptLineCounter);
}

} // namespace brenkolt::midi
