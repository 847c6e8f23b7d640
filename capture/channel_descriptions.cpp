/*
 * Turns the bytes of one MIDI message into the comment text that stands behind it in a script
 * line. ChannelMessageDescription is the entry point: it looks at the status byte and hands
 * control changes to ControllerText and meta events to MetaText, while note names come from the
 * midi text helpers. The functions keep no state, so the same bytes give the same text. The tabs
 * and semicolons are part of the returned strings, and callers put them straight into the line.
 */
#include "capture/channel_descriptions.h"

#include "midi/midi_text.h"

namespace brenkolt::capture {

// Most controllers get a fixed text. Only 0, 7 and 32 append the value, so (7, 100) gives ";CC
// Volume 100", and 64, 65 and 72 choose between two texts by it.
QString ControllerText(quint8 Data1, quint8 Data2)
{
    const QString value = QString::number(Data2);
    switch (Data1) {
    case 0: return QStringLiteral(";CC Bank select MSB:") + value;
    case 1: return QStringLiteral(";CC Modulation");
    case 5: return QStringLiteral(";CC Portamento Time ");
    case 6: return QStringLiteral(";CC Data Entry MSB");
    case 7: return QStringLiteral(";CC Volume ") + value;
    case 8: return QStringLiteral(";CC Balance");
    case 10: return QStringLiteral(";CC Pan MSB");
    case 11: return QStringLiteral(";CC Éxpression Controller");
    case 32: return QStringLiteral(";CC Bank select LSB:") + value;
    case 38: return QStringLiteral(";CC LSB Data Entry");
    // Only 127 counts as ON here, whereas 65 and 72 switch at 64. A value of 100 therefore reads
    // OFF for controller 64 and ON for 65.
    case 64: return Data2 == 127 ? QStringLiteral(";CC Sustaine Damper ON") : QStringLiteral(";CC Sustaine Damper OFF");
    case 65: return Data2 >= 64 ? QStringLiteral(";CC Portamento ON) ") : QStringLiteral(";CC Portamento OFF");
    case 71: return QStringLiteral(";CC Filter Harmonic");
    case 72: return Data2 >= 64 ? QStringLiteral(";CC Release Time (Sustain  ON)") : QStringLiteral(";CC Sustain  OFF");
    case 73: return QStringLiteral(";CC EG Attack");
    case 74: return QStringLiteral(";CC Brightness");
    case 91: return QStringLiteral(";CC Effects 1 Reverb Depth Send Level");
    case 93: return QStringLiteral(";CC Corus Depth");
    case 97: return QStringLiteral(";CC Data Decrement");
    case 98: return QStringLiteral(";CC NRPN-LSB");
    case 99: return QStringLiteral(";CC NRPN-MSB");
    case 100: return QStringLiteral(";CC RPN-LSB");
    case 101: return QStringLiteral(";CC RPN-MSB");
    case 120: return QStringLiteral(";CC All Sound Off");
    case 121: return QStringLiteral(";CC Reset All Controllers");
    case 123: return QStringLiteral(";CC All Notes Off");
    // This text brings its own tab, so it ends up behind two tabs once ChannelMessageDescription
    // has added the usual one.
    default: return QStringLiteral("\t;Controller Nummer Change");
    }
}

// Sees only the type byte, not the length or the data, so the texts are fixed wording and never
// show the event's content.
QString MetaText(quint8 Type)
{
    switch (Type) {
    case 0x00: return QStringLiteral(";Sequence Number");
    case 0x01: return QStringLiteral(";Textmessage X Byte FF 58 XX");
    case 0x02: return QStringLiteral(";Copyright Eintrag X Byte");
    case 0x03: return QStringLiteral(";Trackname");
    case 0x04: return QStringLiteral(";Voice name");
    case 0x05: return QStringLiteral(";Lyric");
    case 0x06: return QStringLiteral(";Text Maker");
    case 0x07: return QStringLiteral(";Cue Point");
    case 0x20: return QStringLiteral(";Channel Prefix");
    case 0x21: return QStringLiteral(";Midi Kanal 0");
    case 0x2F: return QStringLiteral(";End of Track");
    case 0x51: return QStringLiteral(";Tempo X  Byte FF 51 XX");
    case 0x54: return QStringLiteral(";SMPTE Offset");
    case 0x58: return QStringLiteral(";Time Signature X Byte FF 58 XX nn dd cc bb");
    case 0x59: return QStringLiteral(";Key Signature");
    case 0x7F: return QStringLiteral(";Data Sequencer Meta-Event FF 7F len 4xID ");
    default: return QStringLiteral(";Unknown");
    }
}

// Works in two stages. The upper half of the status names the channel messages whatever the
// channel, so 0x93 is handled like 0x90. What falls through is compared as a whole byte, because
// the system statuses share the upper half F.
QString ChannelMessageDescription(quint8 Status, quint8 Data1, quint8 Data2)
{
    switch (Status & 0xF0) {
    case 0x80:
        return QStringLiteral("\t;Note ") + midi::NoteName(Data1) + QStringLiteral(" OFF");
    case 0x90:
        // A note-on with velocity 0 gets a text of its own instead of ON or OFF.
        return QStringLiteral("\t;Note ") + midi::NoteName(Data1)
            + (Data2 > 0 ? QStringLiteral(" ON") : QStringLiteral(" Volume=0"));
    case 0xA0:
        // Only the exact status A0 gets the long explanatory text, which has no leading tab; A1 to
        // AF get the short one.
        if (Status == 0xA0)
            return QStringLiteral("; Aftertouch X = Kanal  YY = Note  ZZ = Druckänderung auf die Taste");
        return QStringLiteral("\t;Polyphonic Aftertouch");
    case 0xB0:
        return QStringLiteral("\t") + ControllerText(Data1, Data2);
    case 0xC0:
        // Program numbers are shown counting from 1, so data byte 0 reads 1 and 127 reads 128. The
        // sum is computed as int and cannot wrap.
        return QStringLiteral("\t;Program Change:") + QString::number(Data1 + 1);
    case 0xD0:
        return QStringLiteral("\t;Monophonic Aftertouch");
    case 0xE0:
        return QStringLiteral("\t;Pitch Bend Change");
    default:
        break;
    }
    switch (Status) {
    // For FF the first data byte is taken as the meta type: FF 51 gives the tempo text.
    case 0xFF: return MetaText(Data1);
    case 0xF8: return QStringLiteral("; Time Clock");
    case 0xFA: return QStringLiteral("; Start");
    case 0xFB: return QStringLiteral("; Continue");
    case 0xFC: return QStringLiteral("; Stop");
    case 0xFE: return QStringLiteral("; Active Sensing");
    // Reached by statuses such as F0 or F1 and by bytes below 80; they return an empty string.
    default: return {};
    }
}

} // namespace brenkolt::capture
