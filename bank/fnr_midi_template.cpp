// The FNR MIDI template and its per-file bytes.

#include "bank/fnr_midi_template.h"

namespace brenkolt::bank {

const std::array<quint8, kFnrFileSize> kFnrMidiTemplate = {
    'M',  'T',  'h',  'd',  0x00, 0x00, 0x00, 0x06, // header chunk, length 6
    0x00, 0x00, 0x00, 0x01, 0x07, 0x80,             // format 0, one track, 1920 ticks
    'M',  'T',  'r',  'k',  0x00, 0x00, 0x00, 0x19, // track chunk, length 25
    0x00, 0xB0, 0x0A, 0x23,                         // controller 10 = 35
    0x00, 0xB0, 0x0A, 0x33,                         // controller 10 = 51
    0x00, 0xB0, 0x00, 0x64,                         // bank select MSB 100
    0x00, 0x20, 0x00,                               // running status: bank select LSB
    0x00, 0xC0, 0x00,                               // program change
    0x00, 0xC0, 0x00,                               // program change
    0x00, 0xFF, 0x2F, 0x00,                         // end of track
};

namespace {
constexpr int kLsbByte = 36;
constexpr int kProgram1Byte = 39;
constexpr int kProgram2Byte = 42;
} // namespace

QByteArray FnrMidiBytes(int number, int channel)
{
    if (number < 1 || number > kFnrMaxNumber || channel < 1 || channel > 16)
        return {};
    QByteArray bytes(reinterpret_cast<const char*>(kFnrMidiTemplate.data()), kFnrFileSize);
    const char cc = char(0xAF + channel);
    const char pc = char(0xBF + channel);
    bytes[23] = cc;
    bytes[27] = cc;
    bytes[31] = cc;
    bytes[38] = pc;
    bytes[41] = pc;
    bytes[kLsbByte] = char(number / 16384);
    bytes[kProgram1Byte] = char((number % 16384) / 128);
    bytes[kProgram2Byte] = char(number % 128);
    return bytes;
}

QString fnrPoolFileName(int number)
{
    return QString::number(number) + QLatin1String(kFnrSuffix);
}

} // namespace brenkolt::bank
