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
