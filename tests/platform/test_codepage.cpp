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

// Where texts are kept in Windows-1252, a text that decodes as UTF-8 is UTF-8
// only when every character it decodes to exists in Windows-1252; a text cut
// inside its last character is UTF-8 with a broken tail when the rest is.
TEST(CodepageTest, TheKeptCodePageAndACutTailWeighTheRule)
{
    using enum KeptCodePage;
    struct Case {
        QByteArray bytes;
        bool utf8InUtf8Place, utf8InAnsiPlace;
        qsizetype tail;
        QString read; // in a Windows-1252 place
    };
    const Case cases[] = {
        // "CAFÉ’S" and "OLÉ…" written in Windows-1252 decode to "CAFɒS", "OLɅ".
        {"CAF\xC9\x92S", true, false, 0, QString::fromUtf8("CAFÉ’S")},
        {"OL\xC9\x85", true, false, 0, QString::fromUtf8("OLÉ…")},
        {"Don\xE2\x80\x99t", true, true, 0, QString::fromUtf8("Don’t")},
        {"\xC5\x81\xC3\xB3" "d\xC5\xBA", true, false, 0, fromCp1252("\xC5\x81\xC3\xB3" "d\xC5\xBA")}, // Łódź
        // "Schöne Grüße Ä" cut inside the Ä.
        {"Sch\xC3\xB6ne Gr\xC3\xBC\xC3\x9F" "e \xC3", true, true, 1, QString::fromUtf8("Schöne Grüße ")},
        {"Gr\xC3\xBC\xC3\x9F \xE2\x80", true, true, 2, QString::fromUtf8("Grüß ")},
        // An ANSI name ending in "É" is no cut UTF-8: nothing before it decodes.
        {"CAF\xC9", false, false, 0, QString::fromUtf8("CAFÉ")},
        {"Caf\xE9 \xC3", false, false, 0, fromCp1252("Caf\xE9 \xC3")},
        // "Â" and a sign of 80..9F decode to a control character only.
        {"\xC2\x80 5", true, false, 0, QString::fromUtf8("Â€ 5")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toHex(' ').toStdString());
        EXPECT_EQ(isUtf8Text(c.bytes), c.utf8InUtf8Place);
        EXPECT_EQ(isUtf8Text(c.bytes, Windows1252), c.utf8InAnsiPlace);
        EXPECT_EQ(utf8CutTail(c.bytes), c.tail);
        EXPECT_EQ(fromUtf8OrCp1252(c.bytes, Windows1252), c.read);
        EXPECT_FALSE(fromUtf8OrCp1252(c.bytes).contains(QChar::ReplacementCharacter));
    }
}

// A bank of a newer model keeps UTF-8 and may cut a text anywhere, after
// plain ASCII too: a lead byte with its continuations never ends an ANSI
// text, a lone one is a cut where it begins a word of its own. One that
// follows a letter ends an ANSI word, and other places keep whole characters.
TEST(CodepageTest, InABankThatKeepsUtf8ACutAfterAsciiIsACut)
{
    using enum KeptCodePage;
    struct Case {
        QByteArray bytes;
        qsizetype tail; // in the bank
        QString read;   // in the bank
    };
    const Case cases[] = {
        {"Preis 10 \xE2\x82", 2, QStringLiteral("Preis 10 ")}, // cut inside "€"
        {"Keys \xF0\x9F\x8E", 3, QStringLiteral("Keys ")},     // cut inside an emoji
        {"Schone Grusse \xC3", 1, QStringLiteral("Schone Grusse ")},
        {"Song 1\xC3", 1, QStringLiteral("Song 1")},
        {"CAF\xC9", 0, QString::fromUtf8("CAFÉ")},
        {"Gru\xDF", 0, QString::fromUtf8("Gruß")},
        {"Caf\xE9", 0, QString::fromUtf8("Café")},
        {"\xC3", 0, QString::fromUtf8("Ã")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toHex(' ').toStdString());
        EXPECT_EQ(utf8CutTail(c.bytes, Utf8Bank), c.tail);
        EXPECT_EQ(isUtf8Text(c.bytes, Utf8Bank), c.tail > 0);
        EXPECT_EQ(fromUtf8OrCp1252(c.bytes, Utf8Bank), c.read);
        // Song tables, file names and text files keep whole characters, and
        // an older model's bank keeps Windows-1252: "Olé…" stays itself there.
        for (const KeptCodePage place : {Utf8, Windows1252}) {
            EXPECT_EQ(utf8CutTail(c.bytes, place), 0);
            EXPECT_EQ(fromUtf8OrCp1252(c.bytes, place), fromCp1252(c.bytes));
        }
    }
    EXPECT_EQ(fromUtf8OrCp1252("Ol\xE9\x85"), QString::fromUtf8("Olé…"));
}

TEST(CodepageTest, WholeCharactersWithinAWidth)
{
    const QByteArray name = "Oldies J\xC3\xBCrgen Gr\xC3\xB6\xC3\x9F" "e"; // 22 bytes
    EXPECT_EQ(wholeCharactersWithin(name, 20), 19);
    EXPECT_EQ(wholeCharactersWithin(name, 19), 19);
    EXPECT_EQ(wholeCharactersWithin(name, 18), 17);
    EXPECT_EQ(wholeCharactersWithin(name, 22), 22);
    EXPECT_EQ(wholeCharactersWithin("ab\xE2\x80\xA6", 4), 2);
    EXPECT_EQ(wholeCharactersWithin("M\xFC\xFC\xFC", 2), 2); // Windows-1252: any byte ends a character
}
