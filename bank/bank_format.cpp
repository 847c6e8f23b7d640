// Bounded byte helpers of the bank layout.

#include "bank/bank_format.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace brenkolt::bank {

void SplitLongToBytes(quint32 value, quint8& B1, quint8& B2, quint8& B3, quint8& B4)
{
    B1 = quint8(value >> 24);
    B2 = quint8(value >> 16);
    B3 = quint8(value >> 8);
    B4 = quint8(value);
}

// Each byte is widened before its shift, so a high byte of 0x80 or more never shifts into a sign
// bit.
quint32 JoinBytesToLong(quint8 B1, quint8 B2, quint8 B3, quint8 B4)
{
    return (quint32(B1) << 24) | (quint32(B2) << 16) | (quint32(B3) << 8) | quint32(B4);
}

bool matchAt(const QByteArray& data, qint64 pos, const char* pattern, int len, qint64 limit)
{
    // A negative limit, or one past the array, falls back to the array's size.
    const qint64 end = (limit < 0 || limit > data.size()) ? data.size() : limit;
    if (pos < 0 || pos + len > end)
        return false;
    // Scans call this at every byte: most positions fail on the first one.
    const char* at = data.constData() + pos;
    // Must come before the compare, where len - 1 would turn into a huge size_t for an empty
    // pattern.
    if (len <= 0)
        return true;
    return at[0] == pattern[0] && std::memcmp(at + 1, pattern + 1, size_t(len - 1)) == 0;
}

qint64 findFrom(const QByteArray& data, qint64 from, qint64 before, QByteArrayView pattern, qint64 limit)
{
    // The last allowed start is before - 1, so the bytes searched end at before + size - 1. With
    // before 10 and a 3-byte pattern the end is 12, and the last match can start at 9.
    const qint64 end = std::min<qint64>((limit < 0 || limit > data.size()) ? data.size() : limit,
                                        before + pattern.size() - 1);
    const qint64 start = std::max<qint64>(from, 0);
    if (pattern.isEmpty() || start + pattern.size() > end)
        return -1;
    const std::string_view haystack(data.constData() + start, size_t(end - start));
    const size_t at = haystack.find(std::string_view(pattern.data(), size_t(pattern.size())));
    return at == std::string_view::npos ? -1 : start + qint64(at);
}

qint64 lastEndBefore(const QByteArray& data, qint64 limit)
{
    qint64 end = std::min<qint64>(limit, data.size());
    const char* d = data.constData();
    while (end >= 8) {
        // Copied out because the position need not be aligned for a quint64.
        quint64 word;
        std::memcpy(&word, d + end - 8, sizeof word);
        if (word != 0)
            break;
        end -= 8;
    }
    // Finishes bytewise, inside the word that was not zero or in the last few bytes.
    while (end > 0 && d[end - 1] == '\0')
        --end;
    return QByteArrayView(d, end).lastIndexOf(QByteArrayView(kEndMarker, 4));
}

bool isBlockAt(const QByteArray& data, qint64 pos, quint8 kind, qint64 limit)
{
    // A memory block's kind is 0, so the pattern holds a zero byte and needs its explicit length
    // of 4.
    const char pattern[4] = {'B', 'H', 'd', char(kind)};
    return matchAt(data, pos, pattern, 4, limit);
}

bool isAnyBlockAt(const QByteArray& data, qint64 pos, qint64 limit)
{
    return matchAt(data, pos, kBlockMarker, 3, limit);
}

bool isEndAt(const QByteArray& data, qint64 pos, qint64 limit)
{
    return matchAt(data, pos, kEndMarker, 4, limit);
}

bool isItemAt(const QByteArray& data, qint64 pos, qint64 limit)
{
    return matchAt(data, pos, kItemMarker, 3, limit);
}

bool isItemAt(const QByteArray& data, qint64 pos, quint8 id, qint64 limit)
{
    const char pattern[4] = {'G', 'P', 'm', char(id)};
    return matchAt(data, pos, pattern, 4, limit);
}

quint16 readU16(const QByteArray& data, qint64 pos)
{
    // A result of 0 can thus mean a stored zero or a field out of range.
    if (pos < 0 || pos + 2 > data.size())
        return 0;
    // Bytes 0x01 0x2C give 256 + 44 = 300.
    return quint16((byteAt(data, pos) << 8) | byteAt(data, pos + 1));
}

void writeU16(QByteArray& data, qint64 pos, quint16 value)
{
    if (pos < 0 || pos + 2 > data.size())
        return;
    data[qsizetype(pos)] = char(value >> 8);
    data[qsizetype(pos + 1)] = char(value & 0xFF);
}

quint32 readU32(const QByteArray& data, qint64 pos)
{
    if (pos < 0 || pos + 4 > data.size())
        return 0;
    return JoinBytesToLong(byteAt(data, pos), byteAt(data, pos + 1), byteAt(data, pos + 2),
                           byteAt(data, pos + 3));
}

void writeU32(QByteArray& data, qint64 pos, quint32 value)
{
    // All four bytes must fit, so a field is never half written.
    if (pos < 0 || pos + 4 > data.size())
        return;
    quint8 b[4];
    SplitLongToBytes(value, b[0], b[1], b[2], b[3]);
    for (int k = 0; k < 4; ++k)
        data[qsizetype(pos + k)] = char(b[k]);
}

void writeFileLengthField(QByteArray& data, quint32 length)
{
    writeU32(data, kFileLengthPos, length);
}

} // namespace brenkolt::bank
