/*
 * Puts SysEx message texts into words and tells whether one belongs to a part that is to be kept
 * out. DescribeSysEx runs through its rows from top to bottom, a later match replacing an earlier
 * one, and leaves messages that carry part, block or parameter numbers to the helpers in the
 * unnamed namespace. Those helpers pick out bytes by position through SysExByteChars and
 * SysExByteValue, so they rely on pairs separated by single blanks. SysExBlockedByPart strips the
 * blanks instead and compares the start of the message with addresses built from the part table.
 * Nothing is kept between calls; the results depend on the text and the RecordParts passed in.
 */
#include "capture/sysex_catalogue.h"

#include "midi/hex_text.h"
#include "midi/received_registration.h"

#include <QStringList>

namespace brenkolt::capture {

namespace {

// A position outside the text, negative ones included, reads as a blank. This lets the callers
// index into short messages without checking the length first.
QChar charAt(const QString& s, qsizetype i)
{
    return i >= 0 && i < s.size() ? s.at(i) : QLatin1Char(' ');
}

QString decimal(int v)
{
    return QString::number(v);
}

// XG effect 1.
QString xgEffect(const QString& text, QString description)
{
    // Byte 6 gives the general text, which byte 7 may replace below. For "F0 43 10 4C 02 01 20"
    // byte 6 is 01 and sets "Reverb + Chorus", then byte 7 is 20 and narrows it to "(Chorus)".
    switch (SysExByteValue(text, 6)) {
    case 0x01: description = QStringLiteral(";SysEx Reverb + Chorus"); break;
    case 0x02: description = QStringLiteral(";SysEx Reverb types"); break;
    case 0x40: description = QStringLiteral(";SysEx TRS-MS5  Output Block"); break;
    default: break;
    }
    // Compared as characters and not as a value: a missing byte gives two blanks, which match none
    // of the texts, whereas its value would be 0 and look like a real 00.
    const QString b7 = SysExByteChars(text, 7);
    if (b7 == QLatin1String("00"))
        description = QStringLiteral(";SysEx Reverb + Chorus (Reverb)");
    else if (b7 == QLatin1String("20"))
        description = QStringLiteral(";SysEx Reverb + Chorus (Chorus)");
    else if (b7 == QLatin1String("40"))
        description = QStringLiteral(";SysEx Reverb + Chorus (DSP 1 Global)");
    return description;
}

// XG multi part, by its parameter.
QString xgMultiPart(const QString& text, const RecordParts& parts, const QString& description)
{
    const int offset = PartNumberOffset(parts.sourceMode);
    // Byte 6 is the part, byte 7 the parameter and byte 8 the data. In "F0 43 10 4C 08 02 04 05
    // F7" the parameter is 04, so the text names part 2 plus the offset and channel 5 + 1 = 6.
    const int parameter = SysExByteValue(text, 7);
    if (parameter == 0x04) {
        // The part byte and the data byte (the received channel) carry the numbers.
        return QStringLiteral(";SysEx Effekte Part:") + decimal(SysExByteValue(text, 6) + offset)
            + QStringLiteral(" on channel: ") + decimal(SysExByteValue(text, 8) + 1);
    }
    // Not null once the switch is passed: a case sets it, and an unlisted parameter returns the
    // description found so far.
    const char* head = nullptr;
    switch (parameter) {
    case 0x00: head = ";SysEx Element Reserve "; break;
    case 0x01: head = ";SysEx Bank Select MSB "; break;
    case 0x02: head = ";SysEx Bank Select LSB "; break;
    case 0x03: head = ";SysEx Program Number "; break;
    case 0x05: head = ";SysEx Mode 0=MONO/1=POLY "; break;
    case 0x07: head = ";SysEx Mode Drum Setup "; break;
    case 0x0A: head = ";SysEx Channel Volume "; break;
    case 0x0C: head = ";SysEx Velocity Sense Depth "; break;
    case 0x0D: head = ";SysEx Velocity Sense Offset "; break;
    case 0x11: head = ";SysEx Dry Level "; break;
    case 0x1E: head = ";SysEx MW Filter Control "; break;
    case 0x20: head = ";SysEx MW LFO Pitch Modulation Depth "; break;
    case 0x21: head = ";SysEx MW LFO FMOD "; break;
    case 0x22: head = ";SysEx MW LFO Amplitude Modulation Depth "; break;
    case 0x4E: head = ";SysEx Filter "; break;
    case 0x50: head = ";SysEx Cat LFO Pitch Modulation Depth "; break;
    case 0x51: head = ";SysEx LFO FMOID "; break;
    case 0x52: head = ";SysEx LFO AMOD "; break;
    case 0x5B: head = ";SysEx  AC1 FILTER CONTROL "; break;
    case 0x5D: head = ";SysEx AC1 LFO PITCH "; break;
    case 0x5E: head = ";SysEx AC1 LFO FILTER MODULATION DEPTH "; break;
    case 0x5F: head = ";SysEx AC1 LFO AMPLITUDE MODULATION "; break;
    case 0x72: head = ";SysEx EQ Bass Gain "; break;
    case 0x73: head = ";SysEx EQ Treble Gain "; break;
    case 0x76: head = ";SysEx EQ Bass Frequency "; break;
    case 0x77: head = ";SysEx EQ Treble Frequency "; break;
    default: return description;
    }
    // Takes the second digit of the part byte alone, so the number is 0 to 15 before the offset of
    // the source mode is added. PartName expects it as decimal text.
    const int part = midi::HexDigitOrZero(charAt(SysExByteChars(text, 6), 1)) + offset;
    return QLatin1String(head) + PartName(decimal(part), parts);
}

// The keyboard's insertion block.
QString insertionBlock(const QString& text, const QString& description)
{
    // The block is counted from 0 in the message and from 1 in the text: "F0 43 73 01 51 08 02 11"
    // has 02 in byte 7 and 11 in byte 8, and reads "Ins Block [3] Eff Var Parameter".
    const QString block = decimal(SysExByteValue(text, 7) + 1);
    switch (SysExByteValue(text, 8)) {
    case 0x11: return QStringLiteral(";SysEx Ins Block [") + block + QStringLiteral("] Eff Var Parameter");
    case 0x12: return QStringLiteral(";SysEx Ins Block [") + block + QStringLiteral("] Eff Parameter unknown");
    default: return description;
    }
}

// The keyboard's part settings.
QString partSetting(const QString& text, const RecordParts& parts, const QString& description)
{
    // Byte 7 is the part or block, byte 8 the parameter and byte 9 the data.
    const int p = SysExByteValue(text, 7);
    const int parameter = SysExByteValue(text, 8);
    // Parameter 00 names a part and gets its offset from PartNumberOffset below, so it must not be
    // shifted here as well. The block texts count from 1: a byte of 02 shows as [3].
    const QString n = decimal(parameter == 0x00 ? p : p + 1);
    // The second digit of the data byte decides: 00 reads as OFF, 7F as ON.
    const QString sw = charAt(SysExByteChars(text, 9), 1) == QLatin1Char('0') ? QStringLiteral(" OFF") : QStringLiteral(" ON");
    const QString partP = PartName(decimal(p), parts);
    switch (parameter) {
    case 0x00:
        return QStringLiteral(";SysEx Voice ")
            + PartName(decimal(midi::HexDigitOrZero(n.at(0)) + PartNumberOffset(parts.sourceMode)), parts) + sw;
    case 0x01: return QStringLiteral(";SysEx Ins Block [") + n + QStringLiteral("] Eff Var ") + sw;
    case 0x02: return QStringLiteral(";SysEx Ins Block [") + n + QStringLiteral("] Hold ON ") + partP;
    case 0x03: return QStringLiteral(";SysEx Octave Set ") + partP;
    case 0x04: return QStringLiteral(";SysEx Voice set volume ") + partP;
    case 0x05: return QStringLiteral(";SysEx Volume ON/OFF ") + partP;
    case 0x06: return QStringLiteral(";SysEx Unknown");
    case 0x08: return QStringLiteral(";SysEx Ins Block [") + n + QStringLiteral("] Eff ") + sw;
    default: return description;
    }
}

// Harmony and echo by part.
QString harmony(const QString& text, const RecordParts& parts, const QString& description)
{
    const QString part = PartName(
        decimal(midi::HexDigitOrZero(charAt(SysExByteChars(text, 7), 1)) + PartNumberOffset(parts.sourceMode)), parts);
    // Byte 8 selects the setting; for the switch itself (00), a data byte of exactly 7F means ON
    // and any other means OFF.
    switch (SysExByteValue(text, 8)) {
    case 0x00:
        return (SysExByteChars(text, 9) == QLatin1String("7F") ? QStringLiteral(";SysEx Harmony/Echo ON ")
                                                                 : QStringLiteral(";SysEx Harmony/Echo OFF "))
            + part;
    case 0x02: return QStringLiteral(";SysEx Harmoni Data ") + part;
    case 0x03: return QStringLiteral(";SysEx Chord Note Only ") + part;
    case 0x04: return QStringLiteral(";SysEx Touch Limit ") + part;
    case 0x05: return QStringLiteral(";SysEx Volume Harmony ") + part;
    default: return description;
    }
}

// XG insertion effect.
QString xgInsertion(const QString& text, const RecordParts& parts)
{
    const QString b6 = SysExByteChars(text, 6);
    const QString b7 = SysExByteChars(text, 7);
    const QString b8 = SysExByteChars(text, 8);
    const QString block = decimal(SysExByteValue(text, 6) + 1);
    const QString block1 = decimal(midi::HexDigitOrZero(charAt(b6, 1)) + 1);
    // For byte 7 = 0C, byte 8 holds the part the block is set to. 40 is handed to PartName
    // unchanged; taking its second digit, as for the other values, would turn it into part 0.
    const QString v = b7 == QLatin1String("0C") && b8 == QLatin1String("40")
        ? QStringLiteral("40")
        : decimal(midi::HexDigitOrZero(charAt(b8, 1)) + PartNumberOffset(parts.sourceMode));
    if (b7 == QLatin1String("02"))
        return QStringLiteral(";SysEx Ins Block [") + block + QStringLiteral("] Eff (Var) Insertion change Data 02 > ") + b8;
    // Must stay ahead of the general 0C case, which would otherwise take the F of 7F as part
    // number 15 and report a part instead of OFF.
    if (b7 == QLatin1String("0C") && b8 == QLatin1String("7F"))
        return QStringLiteral(";SysEx Ins Block [") + block + QStringLiteral("] OFF");
    // "F0 43 10 4C 03 01 0C 02 F7" gives block 1 + 1 = 2, set to part 2 plus the offset.
    if (b7 == QLatin1String("0C"))
        return QStringLiteral(";SysEx Ins Block [") + block1 + QStringLiteral("] set ") + PartName(v, parts);
    return QStringLiteral(";SysEx Ins Block [") + block1 + QStringLiteral("] Eff Insertion Data ");
}

// Amplitude by part or channel.
QString amplitude(const QString& text, QChar mode)
{
    // The second digit of byte 6, as a decimal number. What it stands for depends on the mode: a 2
    // becomes R3 in modes O and C, and R2 in mode M and in the remaining modes.
    QString t = decimal(midi::HexDigitOrZero(charAt(SysExByteChars(text, 6), 1)));
    const QChar first = t.at(0);
    if (mode == QLatin1Char('O') || mode == QLatin1Char('C')) {
        static const char* const names[] = {"R1", "R2", "R3", "Left"};
        if (first >= QLatin1Char('0') && first <= QLatin1Char('3'))
            t = QLatin1String(names[first.unicode() - u'0']);
    } else if (mode == QLatin1Char('M')) {
        // This mode has its own order, with Left directly after R1, so the table must not be
        // merged with the one above.
        static const char* const names[] = {"R1", "Left", "R2", "R3"};
        if (first >= QLatin1Char('0') && first <= QLatin1Char('3'))
            t = QLatin1String(names[first.unicode() - u'0']);
    }
    // Here the digits count from 1. In mode C, 0 to 3 have already become names, which start with
    // a letter and are left alone, so this step adds 4 as Left.
    if (mode != QLatin1Char('M') && mode != QLatin1Char('O')) {
        static const char* const names[] = {"R1", "R2", "R3", "Left"};
        const QChar now = t.at(0);
        if (now >= QLatin1Char('1') && now <= QLatin1Char('4'))
            t = QLatin1String(names[now.unicode() - u'1']);
    }
    // The part names contain an R or an L and a plain number has neither, so this tells a part
    // that was named from a channel that stayed a number.
    if (t.contains(QLatin1Char('R')) || t.contains(QLatin1Char('L')))
        return QStringLiteral(";SysEx Amplitude Part: ") + t;
    return QStringLiteral(";SysEx Amplitude CH: ") + t;
}

} // namespace

QString SysExByteChars(const QString& Text, int n)
{
    // A pair and its blank take three characters, so byte 1 starts at position 0 and byte 6 at 15.
    const qsizetype first = 3 * qsizetype(n) - 3;
    return QString(charAt(Text, first)) + charAt(Text, first + 1);
}

int SysExByteValue(const QString& Text, int n)
{
    const QString pair = SysExByteChars(Text, n);
    // An incomplete pair counts as 0 as a whole, so callers cannot tell a missing byte from 00 by
    // its value; where that matters they compare the characters.
    if (pair.at(0) == QLatin1Char(' ') || pair.at(1) == QLatin1Char(' '))
        return 0;
    // For example, 7F gives 16 * 7 + 15 = 127.
    return 16 * midi::HexDigitOrZero(pair.at(0)) + midi::HexDigitOrZero(pair.at(1));
}

bool SysExBlockedByPart(const QString& Text, const RecordParts& parts)
{
    QString f = Text.trimmed();
    // "F0 08 43 10 4C" becomes "F0 43 10 4C". This has to come before the blanks are removed, as
    // it cuts a pair together with its blank.
    if (f.mid(3, 2) != QLatin1String("43"))
        f.remove(3, 3);
    // From here on byte n starts at position 2n - 2, unlike in SysExByteChars, which needs the
    // blanks.
    f.remove(QLatin1Char(' '));

    // XG part addresses and the insertion's part: every part with a channel.
    for (int p = PartKeyb; p <= PartLeft; ++p) {
        if (!parts.blocksChannel(p))
            continue;
        const QString cc = SetupChannelHex(parts[p].channel, 2);
        // The digit completes the address byte 01, 02, 08 or 0A, and the channel byte follows. If
        // the part's channel is written 03, a message starting "F0 43 10 4C 08 03" is blocked.
        for (const char* d : {"1", "2", "8", "A"}) {
            if (f.left(12) == QLatin1String("F043104C0") + QLatin1String(d) + cc)
                return true;
        }
        const QString c = SetupChannelHex(parts[p].channel, 1);
        // Matches byte 7 = 0C, the part assignment of an insertion block. Position 11, the block's
        // digit, is not compared, so the assignment is caught for whichever block it concerns;
        // position 15 is the channel digit.
        if (f.left(10) == QLatin1String("F043104C03") && charAt(f, 10) == QLatin1Char('0')
            && charAt(f, 12) == QLatin1Char('0') && charAt(f, 13) == QLatin1Char('C') && charAt(f, 15) == c.at(0))
            return true;
    }
    // The keyboard's part messages by part number (R1 to Left), and by channel.
    static const char* const partHeads[] = {"F0437301510800", "F0437301510400", "F0437301500800", "F0437301500400",
                                            "F0437301500600"};
    for (int p = PartR1; p <= PartLeft; ++p) {
        // These messages carry the part number and not a channel, so the toggle alone counts here;
        // the channel is asked for separately further down.
        if (!parts[p].blocked)
            continue;
        const QChar digit = QLatin1Char(char('0' + (p - PartR1)));
        for (const char* head : partHeads) {
            QString h = QLatin1String(head);
            // Overwrites the last digit of the head with the part number, 0 for R1. The heads must
            // stay 14 characters long, as that is the length compared below.
            h[h.size() - 1] = digit;
            if (f.left(14) == h)
                return true;
        }
        // The same part addressed by its channel digit, which calls for a part that has a channel.
        if (parts.blocksChannel(p) && f.left(12) == QLatin1String("F0437301110") + SetupChannelHex(parts[p].channel, 1))
            return true;
    }
    return false;
}

QString DescribeSysEx(const QString& Text, const RecordParts& parts)
{
    QString text = Text;
    QString d = QStringLiteral(";SysEx");
    // Holds the text by reference, so the searches after the trim below see the trimmed text.
    auto has = [&text](const char* head) { return text.contains(QLatin1String(head)); };

    // These two must match as a whole, while the rows below look for their bytes anywhere in the
    // text.
    if (text == QLatin1String("F0 43 73 01 52 26 03 01 00 F7") || text == QLatin1String("F0 43 73 01 52 25 00 00 01 F7"))
        d = QStringLiteral(";SysEx Directory request");
    if (has("F0 43 73 01 52 26 03 00 00 00"))
        d = QStringLiteral(";SysEx Sent bank directory :") + midi::DecodeSysExName(text);
    if (has("F0 43 10 4C 04"))
        d = QStringLiteral(";SysEx Vocoder");
    if (has("F0 7F"))
        d = QStringLiteral(";SysEx Globale Prameter");
    if (has("F0 7E 7F 09 01 F7"))
        d = QStringLiteral(";SysEx Gm Reset");
    if (has("F0 43 10 27 30"))
        d = QStringLiteral(";SysEx Master Tuning");
    if (has("F0 43 10 4C 30 18"))
        d = QStringLiteral(";SysEx DRUM ..");
    if (has("F0 43 10 4C 00 00 7E 00 F7"))
        d = QStringLiteral(";SysEx XG Reset");
    // Uses the constant from the header, so that this text and the one "No Split/Tempo" goes by
    // cannot drift apart; the tempo row does the same.
    if (has("F0 43 73 01 51 00 00 00 03 10 00"))
        d = QLatin1String(kStyleSplitPointText);
    if (has("F0 43 73 01 51 04"))
        d = QStringLiteral(";SysEx Harmonie/Echotyp");
    if (has("F0 43 7E 01"))
        d = QLatin1String(kTempoControlText);
    if (has("F0 43 10 4C 02 01"))
        d = QStringLiteral(";SysEx reverb types");
    if (has("F0 43 7E 00"))
        d = QStringLiteral("\t;SysEx ");
    if (has("F0 43 73 01 50 05 01 02 32 F7"))
        d = QStringLiteral(";SysEx OTS header 1 unknown");
    if (has("F0 43 73 01 50 05 01 01 2A F7"))
        d = QStringLiteral(";SysEx OTS header 2 unknown");
    if (has("F0 43 73 01 51 07 00 00"))
        d = QStringLiteral(";SysEx Multipad number xx xx xx F7");
    if (has("F0 43 73 01 50 07 00 00"))
        d = QStringLiteral(";SysEx Multipad volume xx F7");
    if (has("F0 43 73 01 51 05 00 03 04 00 00"))
        d = QStringLiteral(";SysEx Change style");
    if (has("F0 43 10 52 28 10"))
        d = QStringLiteral(";SysEx unknown");
    if (has("F0 43 00 4C 00"))
        d = QStringLiteral(";SysEx Dump requests ");

    // The decoding from here on counts bytes from the first character, so leading blanks would
    // shift every position.
    text = text.trimmed();
    // The blank at the end of the pattern demands a further byte: the trim has removed a trailing
    // one, so a message that stops after 01 is not taken for a reverb request.
    if (has("F0 43 20 4C 02 01 ")) {
        switch (SysExByteValue(text, 7)) {
        case 0x00:
        case 0x10: d = QStringLiteral("\t;SysEx Reverb Dump requests"); break;
        case 0x20:
        case 0x30: d = QStringLiteral("\t;SysEx Chorus Dump requests"); break;
        case 0x40:
        case 0x70: d = QStringLiteral("\t;SysEx Var Effekt Dump requests"); break;
        default: break;
        }
    }
    // Byte 6 is left out of the decision; byte 7 alone selects the text, and other values keep the
    // description found so far.
    if (has("F0 43 20 4C 03")) {
        const int b7 = SysExByteValue(text, 7);
        if (b7 == 0x00 || b7 == 0x20 || b7 == 0x30)
            d = QStringLiteral("\t;SysEx Ins Effekt requests");
    }
    if (has("F0 43 20 4C 02 40 00 F7"))
        d = QStringLiteral("\t;SysEx Multi EQ requests");
    if (has("F0 43 20 4C 04 00"))
        d = QStringLiteral("\t;SysEx Vocal Harmony requests");
    if (has("F0 43 20 4C 08"))
        d = QStringLiteral("\t;SysEx Multi Part requests");
    // The decoders come last so that their detailed texts win over the general rows. Those that
    // are given d return it unchanged for a parameter they do not know, which keeps the earlier
    // text as the fallback.
    if (has("F0 43 10 4C 02"))
        d = xgEffect(text, d);
    if (has("F0 43 10 4C 08"))
        d = xgMultiPart(text, parts, d);
    if (has("F0 43 73 01 51 08"))
        d = insertionBlock(text, d);
    if (has("F0 43 73 01 50 08"))
        d = partSetting(text, parts, d);
    if (has("F0 43 73 01 50 04"))
        d = harmony(text, parts, d);
    // This decoder and the amplitude one below are not given d: they have a text for whatever
    // follows the address, so an earlier description is always replaced.
    if (has("F0 43 10 4C 03"))
        d = xgInsertion(text, parts);
    if (has("F0 43 10 4C 0A"))
        d = amplitude(text, parts.sourceMode);
    return d;
}

} // namespace brenkolt::capture
