// Hex MIDI texts and raw MIDI input as the program splits them, and what the
// one sender lets through to a port: whole messages only, whatever the text.

#include "midi/hex_text.h"
#include "midi/loopback_backend.h"
#include "midi/midi_message_split.h"
#include "midi/midi_output.h"
#include "tests/fuzz/fuzz_input_file.h"

#include <cstdlib>

namespace {

using namespace brenkolt::midi;

bool wholeMessagesOnly(const QByteArray& bytes)
{
    return sendableMessagesLength(bytes) == bytes.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static MidiLoopbackBackend backend;
    static const int port = backend.addDevice(MidiDirection::Output, QStringLiteral("Keyboard"));
    static MidiOutput output(backend);
    static const bool opened = output.Open(port).ok;
    if (!opened)
        std::abort();

    const QByteArray bytes = brenkolt::fuzz::inputBytes(data, size);
    const QString text = QString::fromLatin1(bytes);
    SysExStreamToStr(StrToSysExStream(text));
    const HexTextCheck check = CheckHexText(text);
    if (!check.refused && !check.invalid && !HoldsOnlyHexDigits(check.bytes))
        std::abort();

    for (const QByteArray& message : splitMidiMessages(bytes)) {
        if (!wholeMessagesOnly(message) || splitMidiMessages(message) != QList<QByteArray>{message})
            std::abort();
    }

    backend.clearSent();
    output.SendSysEx(port, text);
    output.SendSysExStream(port, bytes);
    for (const QByteArray& sent : backend.sent(port)) {
        if (!wholeMessagesOnly(sent))
            std::abort();
    }
    return 0;
}
