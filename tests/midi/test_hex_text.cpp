// Hex MIDI text: conversion both ways and the sender's validity rules.

#include "midi/hex_text.h"

#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace brenkolt::midi {
namespace {

TEST(StrToSysExStream, ConvertsWhatTheSenderHandsIt)
{
    struct Case {
        const char* text;
        const char* hex;
    };
    const Case cases[] = {
        {"F0 43 10 4C 00 00 7E 00 F7", "f043104c00007e00f7"},
        {"f0 43 10 4c 00 00 7e 00 f7", "f043104c00007e00f7"},
        {"F0431 04C00007E00F7", "f043104c00007e00f7"}, // blanks anywhere
        {"F0 4G", "f040"},                              // not a hex digit: 0
        {"F0 43 7", "f043"},                            // odd last digit dropped
        {"F0 4\t3\r\n10", "f04310"},                   // layout, not digits
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StrToSysExStream(QString::fromLatin1(c.text)), QByteArray::fromHex(c.hex))
            << qPrintable(c.text);
    }
}

TEST(SysExStreamToStr, WritesUpperCasePairsEachFollowedByABlank)
{
    EXPECT_EQ(SysExStreamToStr(QByteArray::fromHex("f07e7f0601f7")),
              QStringLiteral("F0 7E 7F 06 01 F7 "));
    EXPECT_EQ(SysExStreamToStr({}), QString());
}

TEST(CheckHexText, JudgesGroupLengthsAndRefusesLettersThatAreNoHexDigits)
{
    struct Case {
        QString text;
        bool refused;
        bool invalid;
        QString bytes;
    };
    const Case cases[] = {
        {"F0 43 10 4C 00 00 7E 00 F7", false, false, "F043104C00007E00F7"},
        {"F0 431 F7", false, true, "F0431F7"},
        {"F043104C", false, false, "F043104C"}, // one run of even length
        {"F04", false, true, "F04"},
        {"F0 4", false, true, "F04"}, // a last group of one character is a message cut short
        {"F0 43 7", false, true, "F0437"},
        {"C0 5", false, true, "C05"},
        // A letter read as 0 would send another message than the one typed.
        {"ZZ", false, true, "ZZ"},
        {"F0 43 1G F7", false, true, "F0431GF7"},
        {"f0 43 1a f7", false, false, "f0431af7"},
        {"F0 43 10 F7\r", false, false, "F04310F7\r"}, // a line's CR is no letter
        {"F0  43   10", false, false, "F04310"}, // two or three blanks count as one
        {"F0 4\t3", false, false, "F043"},        // a tab counts for nothing
        {"", true, false, ""},
        {" \t ", true, false, ""},
    };
    for (const Case& c : cases) {
        const HexTextCheck check = CheckHexText(c.text);
        EXPECT_EQ(check.refused, c.refused) << qPrintable(c.text);
        if (!c.refused) {
            EXPECT_EQ(check.invalid, c.invalid) << qPrintable(c.text);
        }
        EXPECT_EQ(check.bytes, c.bytes) << qPrintable(c.text);
    }
}

TEST(CheckHexText, HalvesDoubleBlanksInOnePassForTheAlert)
{
    EXPECT_EQ(CheckHexText(QStringLiteral("F0   431  F7")).shown, QStringLiteral("F0  431 F7"));
}

TEST(CheckHexText, LooksAtNoMoreThan501Groups)
{
    const QString good500 = QStringLiteral("00 ").repeated(500);
    // The 501st group is still tested ...
    EXPECT_TRUE(CheckHexText(good500 + QStringLiteral("123")).invalid);
    // ... a 502nd is not.
    const HexTextCheck beyond = CheckHexText(good500 + QStringLiteral("00 123"));
    EXPECT_FALSE(beyond.invalid);
    EXPECT_FALSE(beyond.refused);
}

} // namespace
} // namespace brenkolt::midi
