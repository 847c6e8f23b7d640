// The code-page tables decide how names in banks and tables read and write.

#include "platform/codepage/codepage.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

using namespace brenkolt::platform;

TEST(CodepageTest, Cp1252RoundTripsEveryByte)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(toCp1252(fromCp1252(all)), all);
}

TEST(CodepageTest, Cp1252HighRangeDiffersFromLatin1)
{
    EXPECT_EQ(fromCp1252(QByteArray("\x80\x9F\xE4\xDF", 4)), QString::fromUtf8("€Ÿäß"));
    EXPECT_EQ(fromLatin1(QByteArray("\x80", 1)), QString(QChar(0x80)));
    EXPECT_EQ(toCp1252(QString::fromUtf8("€ä\u4E2D")), QByteArray("\x80\xE4?", 3));
    EXPECT_EQ(toLatin1(QString::fromUtf8("€ä")), QByteArray("?\xE4", 2));
}

TEST(CodepageTest, Utf8DetectionTellsTheTwoFormsApart)
{
    const QByteArray utf8 = QString::fromUtf8("Grüße").toUtf8();
    const QByteArray ansi = toCp1252(QString::fromUtf8("Grüße"));
    EXPECT_TRUE(isValidUtf8(utf8));
    EXPECT_FALSE(isValidUtf8(ansi));
    EXPECT_TRUE(isValidUtf8("plain"));
    EXPECT_FALSE(hasHighBytes("plain"));
    EXPECT_EQ(fromUtf8OrCp1252(utf8), QString::fromUtf8("Grüße"));
    EXPECT_EQ(fromUtf8OrCp1252(ansi), QString::fromUtf8("Grüße"));
}

// One rule for every bank text: UTF-8 is what decodes as UTF-8, whether or
// not it holds an umlaut's lead byte C3.
TEST(CodepageTest, ATextIsUtf8ExactlyWhenItDecodesAsUtf8)
{
    struct Case {
        QByteArray bytes;
        bool utf8;
    };
    const Case cases[] = {
        {"Rock \xE2\x80\x99n\xE2\x80\x99 Roll", true}, // right quotes, no C3
        {"M\xC3\xBCller & S\xC3\xB6hne", true},
        {"\xE2\x82\xAC 5", true},                         // euro sign
        {"Rock \x92n\x92 Roll", false},                    // the same in Windows-1252
        {"M\xFCller & S\xF6hne", false},
        {"Caf\xE9 \xC3", false},                           // a lone C3 is no UTF-8
        {"Blue Moon", false},                              // plain ASCII is neither
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isUtf8Text(c.bytes), c.utf8) << c.bytes.toHex(' ').constData();
        EXPECT_EQ(fromUtf8OrCp1252(c.bytes), c.utf8 ? QString::fromUtf8(c.bytes) : fromCp1252(c.bytes));
    }
}
