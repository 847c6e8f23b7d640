// The umlaut byte tables.

#include "platform/codepage/umlauts.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

using namespace brenkolt::platform;

TEST(Umlauts, ReplaceCoversEveryForm)
{
    // The two rows before the plain texts hold UTF-8 read as Windows-1252 and encoded again: ö is
    // C3 B6, read as two characters and written as C3 83 C2 B6. Ä ends in E2 80 9E because byte 84
    // is a quotation mark there.
    struct Case {
        QByteArray text;
        QByteArray expected;
    } cases[] = {
        {"Gr\xC3\xB6\xC3\x9F" "e", "Groesze"},                        // UTF-8 ö ß
        {"\xC3\x84\xC3\x96\xC3\x9C\xC3\xA4\xC3\xB6\xC3\xBC", "AeOeUeaeoeue"}, // UTF-8
        {"\xC4\xD6\xDC\xE4\xF6\xFC\xDF", "AeOeUeaeoeuesz"},           // Windows-1252
        {"\xC3\x83\xC2\xA4\xC3\x83\xC2\xB6\xC3\x83\xC2\xBC", "aeoeue"}, // double-encoded ä ö ü
        {"\xC3\x83\xE2\x80\x9E\xC3\x83\xE2\x80\x93\xC3\x83\xC5\x93\xC3\x83\xC5\xB8", "AeOeUesz"},
        {"Plain ASCII.rgt", "Plain ASCII.rgt"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplaceUmlauts(c.text), c.expected) << c.text.toHex().toStdString();
}

TEST(Umlauts, RestoreGivesOneTargetFormAndRoundTrips)
{
    // Letter pairs are replaced without regard to the word, so the ue of an English word turns
    // into ü too.
    EXPECT_EQ(RestoreUmlauts("blue", false), QByteArray("bl\xFC"));
    EXPECT_EQ(RestoreUmlauts("AeaeOeoeUeuesz", false), QByteArray("\xC4\xE4\xD6\xF6\xDC\xFC\xDF"));
    const QByteArray doubleEncoded = RestoreUmlauts("Groesze", true);
    // The literal is split because e is a hex digit and would join the escape before it.
    EXPECT_EQ(doubleEncoded, QByteArray("Gr\xC3\x83\xC2\xB6\xC3\x83\xC5\xB8" "e"));
    EXPECT_EQ(ReplaceUmlauts(doubleEncoded), "Groesze");
    EXPECT_EQ(ReplaceUmlauts(RestoreUmlauts("Aepfel Uebel", false)), "Aepfel Uebel");
}
