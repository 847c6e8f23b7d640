// Windows-1252, Latin-1 and UTF-8 conversions.

#include "platform/codepage/codepage.h"

#include <QStringDecoder>

#include <array>

namespace brenkolt::platform {

namespace {

// 0x80..0x9F of Windows-1252; the undefined bytes keep their own code point.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t cp1252ToUnicode(uchar b)
{
    return (b >= 0x80 && b <= 0x9F) ? kCp1252High[b - 0x80] : char16_t(b);
}

int unicodeToCp1252(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < int(kCp1252High.size()); ++i) {
        if (kCp1252High[i] == c)
            return 0x80 + i;
    }
    return -1;
}

} // namespace

QString fromCp1252(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes)
        out.append(QChar(cp1252ToUnicode(uchar(b))));
    return out;
}

QByteArray toCp1252(const QString& text, char replacement)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const int b = unicodeToCp1252(c.unicode());
        out.append(b < 0 ? replacement : char(b));
    }
    return out;
}

QString fromLatin1(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes);
}

QByteArray toLatin1(const QString& text, char replacement)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text)
        out.append(c.unicode() <= 0xFF ? char(c.unicode()) : replacement);
    return out;
}

QString fromUtf8(const QByteArray& bytes)
{
    return QString::fromUtf8(bytes);
}

QByteArray toUtf8(const QString& text)
{
    return text.toUtf8();
}

bool isValidUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(bytes);
    return !decoder.hasError();
}

bool hasHighBytes(const QByteArray& bytes)
{
    for (char b : bytes) {
        if (uchar(b) >= 0x80)
            return true;
    }
    return false;
}

bool isUtf8Text(const QByteArray& bytes)
{
    return hasHighBytes(bytes) && isValidUtf8(bytes);
}

QString fromUtf8OrCp1252(const QByteArray& bytes)
{
    if (isUtf8Text(bytes))
        return fromUtf8(bytes);
    return fromCp1252(bytes);
}

} // namespace brenkolt::platform
