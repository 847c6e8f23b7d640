// Several messages in one hex text must reach the port as whole messages.

#include "midi/midi_message_split.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

using brenkolt::midi::splitMidiMessages;

namespace {

QStringList split(const char* hex)
{
    QStringList out;
    for (const QByteArray& m : splitMidiMessages(QByteArray::fromHex(hex)))
        out << QString::fromLatin1(m.toHex(' ').toUpper());
    return out;
}

} // namespace

TEST(MidiMessageSplit, CutsStreamsIntoWholeMessages)
{
    struct Case {
        const char* hex;
        QStringList expected;
    };
    const QList<Case> cases = {
        // The FNR selection: bank MSB, bank LSB, program change.
        {"B00000B02000C000", {"B0 00 00", "B0 20 00", "C0 00"}},
        {"F043730152260300000055534231F7F043730152251100020004F7",
         {"F0 43 73 01 52 26 03 00 00 00 55 53 42 31 F7", "F0 43 73 01 52 25 11 00 02 00 04 F7"}},
        // Running status is written out, real-time bytes stand alone.
        {"903C643E64", {"90 3C 64", "90 3E 64"}},
        {"F8FA903C64FC", {"F8", "FA", "90 3C 64", "FC"}},
        {"F1 05 F2 10 20 F6", {"F1 05", "F2 10 20", "F6"}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(split(c.hex), c.expected) << c.hex;
}

// What starts no whole message is never handed to a port, nor anything after it.
TEST(MidiMessageSplit, StopsAtTheFirstBrokenMessage)
{
    EXPECT_EQ(split("90 3C"), QStringList());
    EXPECT_EQ(split("C0 05 F0 43 10"), QStringList({"C0 05"}));
    EXPECT_EQ(split("3C 64"), QStringList());
    EXPECT_EQ(split("F7"), QStringList());
    EXPECT_EQ(split("F7 90 3C 40"), QStringList());
    EXPECT_EQ(split("F0 43 10 4C F7 F7 C0 05"), QStringList({"F0 43 10 4C F7"}));
    EXPECT_EQ(split("F0 43 90 3C F7"), QStringList());
    EXPECT_EQ(split("C0 05 F0 43 10 F0 43 11 F7"), QStringList({"C0 05"}));
}

// What the hex sender lets through to a port: whole messages only, less the
// stray data bytes after a closing F7 that stored reset lines carry.
TEST(MidiMessageSplit, TellsWholeMessagesFromBrokenOnes)
{
    struct Case {
        const char* hex;
        qsizetype sendable; // -1: refused
    };
    const Case cases[] = {
        {"B00764", 3},          {"C005", 2},             {"903C643E64", 5},    {"F0437E00F7", 5},
        {"F8", 1},              {"B00000B02000C000", 8},
        {"02", -1},             {"B007", -1},            {"F04373", -1},       {"903C64 3E", -1},
        {"", -1},
        // The XG and GM resets as the part settings write them.
        {"F043104C00007E00F700", 9}, {"F07E7F0901F700", 6},
        // Any other data after a closing F7 was meant for something: refused.
        {"F04310F73C40", -1}, {"C005F0437E00F70000", -1}, {"F0437E00F701", -1},
        // The status bytes MIDI leaves undefined start no message, alone, in a
        // run of running status or after a whole message.
        {"F4", -1}, {"F5", -1}, {"F9", -1}, {"FD", -1}, {"F500", -1}, {"903C40F93E40", -1}, {"C005FD", -1},
        {"F6", 1}, {"FE", 1}, {"903C40F83E40", 6},
        // A status byte where data belong is no whole message.
        {"903CC0", -1},
        // Stray data count only at the end and only after a SysEx.
        {"F0437E00F700C005", -1}, {"F0437E00F700F8", -1}, {"C005F600", -1}, {"F0437E00F7F800", -1},
        // An F7 is no message without its F0, also after a whole SysEx.
        {"F7", -1}, {"F7903C40", -1}, {"F043104CF7F7", -1}, {"C005F7", -1},
        // Between F0 and F7 stand data bytes only: another status cuts the
        // SysEx off, and so does a real-time byte, which a port would hand on
        // inside the SysEx's one event.
        {"F043903CF7", -1}, {"F04310F04311F7", -1}, {"F043F810F7", -1}, {"F043FE10F7", -1},
        {"F043C0", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(brenkolt::midi::sendableMessagesLength(QByteArray::fromHex(c.hex)), c.sendable) << c.hex;
}
