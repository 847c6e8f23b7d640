// Hex MIDI texts and raw MIDI input as the program splits them.

#include "midi/hex_text.h"
#include "midi/midi_message_split.h"
#include "tests/fuzz/fuzz_input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace brenkolt::midi;
    const QByteArray bytes = brenkolt::fuzz::inputBytes(data, size);
    const QString text = QString::fromLatin1(bytes);
    SysExStreamToStr(StrToSysExStream(text));
    CheckHexText(text);
    splitMidiMessages(bytes);
    return 0;
}
