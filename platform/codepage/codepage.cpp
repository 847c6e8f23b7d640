// Windows-1252, Latin-1 and UTF-8 conversions.

#include "platform/codepage/codepage.h"

#include <QStringDecoder>

#include <algorithm>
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

namespace {

bool isContinuation(uchar b)
{
    return (b & 0xC0) == 0x80;
}

// Continuation bytes a lead byte asks for; 0 for a byte that leads nothing.
int continuationsOf(uchar lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
        return 1;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 2;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 3;
    return 0;
}

// The length of an unfinished character at the end: a lead byte and fewer
// continuation bytes than it asks for, which some completion would make a
// valid character of.
qsizetype unfinishedTail(const QByteArray& bytes)
{
    const qsizetype n = bytes.size();
    for (qsizetype k = 1; k <= 3 && k <= n; ++k) {
        const uchar b = uchar(bytes.at(n - k));
        if (isContinuation(b))
            continue;
        const int wanted = continuationsOf(b);
        if (wanted < k)
            return 0;
        // The lowest and the highest completion: one of them is valid for
        // every start of a real character (E0 asks for A0..BF, ED for 80..9F).
        for (const char fill : {'\x80', '\xBF'}) {
            if (isValidUtf8(bytes.right(k) + QByteArray(wanted + 1 - k, fill)))
                return k;
        }
        return 0;
    }
    return 0;
}

bool existsInCp1252(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // The C1 controls decode from C2 80..C2 9F, which Windows-1252 text
        // ("Â" and a sign of 80..9F) holds far more often than they.
        if ((u >= 0x80 && u <= 0x9F) || unicodeToCp1252(u) < 0)
            return false;
    }
    return true;
}

} // namespace

qsizetype utf8CutTail(const QByteArray& bytes, KeptCodePage kept)
{
    const qsizetype tail = unfinishedTail(bytes);
    if (tail == 0)
        return 0;
    const QByteArray body = bytes.chopped(tail);
    if (!isValidUtf8(body))
        return 0;
    if (hasHighBytes(body))
        return tail;
    // After plain ASCII only in a bank that keeps UTF-8 and cuts its texts.
    if (kept != KeptCodePage::Utf8Bank || body.isEmpty())
        return 0;
    if (tail >= 2)
        return tail;
    const char before = body.back();
    const bool afterLetter = (before >= 'A' && before <= 'Z') || (before >= 'a' && before <= 'z');
    return afterLetter ? 0 : tail;
}

bool isUtf8Text(const QByteArray& bytes, KeptCodePage kept)
{
    if (!hasHighBytes(bytes))
        return false;
    const QByteArray body = bytes.chopped(utf8CutTail(bytes, kept));
    if (!isValidUtf8(body))
        return false;
    return kept != KeptCodePage::Windows1252 || existsInCp1252(fromUtf8(body));
}

QString fromUtf8OrCp1252(const QByteArray& bytes, KeptCodePage kept)
{
    if (isUtf8Text(bytes, kept))
        return fromUtf8(bytes.chopped(utf8CutTail(bytes, kept)));
    return fromCp1252(bytes);
}

qsizetype wholeCharactersWithin(QByteArrayView bytes, qsizetype width)
{
    if (bytes.size() <= width)
        return bytes.size();
    qsizetype n = std::max<qsizetype>(width, 0);
    const QByteArray text = bytes.toByteArray();
    if (!isUtf8Text(text))
        return n;
    // A character is at most four bytes: its lead lies at most three back.
    for (int back = 0; back < 3 && n > 0 && isContinuation(uchar(text.at(n))); ++back)
        --n;
    return n;
}

} // namespace brenkolt::platform
