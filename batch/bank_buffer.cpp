// The shared bank-image operations of the converter and the bank check.

#include "batch/bank_buffer.h"

#include "bank/bank_format.h"
#include "platform/codepage/codepage.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace brenkolt::batch {

using bank::byteAt;
using bank::isAnyBlockAt;
using bank::isBlockAt;
using bank::isEndAt;
using bank::isItemAt;
using bank::kMaxBankSize;

namespace {

constexpr qint64 kLastEndSearch = 399997;
constexpr qint64 kSequenceBlockSize = 42;

bool isMarker(const QByteArray& image, qint64 i, qint64 limit)
{
    const qint64 end = (limit < 0 || limit > image.size()) ? image.size() : limit;
    if (i < 0 || i + 4 > end)
        return false;
    const char* d = image.constData();
    return bank::rawMemoryMarkerAt(d, i) || bank::rawEndMarkerAt(d, i);
}

void setByte(QByteArray& image, qint64 pos, quint8 value)
{
    if (pos >= 0 && pos < image.size())
        image[qsizetype(pos)] = char(value);
}

qint64 lastEnd(const QByteArray& image)
{
    return bank::lastEndBefore(image, kLastEndSearch + 4);
}

void writeLengthIfFound(QByteArray& image, quint32& length, BankDiagnostics* diagnostics)
{
    GetBankLength(image, length, diagnostics);
    if (length > 0)
        bank::writeFileLengthField(image, length);
}

} // namespace

MemoryMarkers findMemoryMarkers(const QByteArray& image, int m, qint64 limit)
{
    MemoryMarkers markers;
    if (m < 1)
        return markers;
    const qint64 end = std::min<qint64>(limit, image.size());
    bank::MemoryMarkerScan scan(image, end);
    int counter = 0;
    for (qint64 i = scan.next(); i >= 0; i = scan.next()) {
        ++counter;
        if (counter == m) {
            if (!isBlockAt(image, i, bank::kMemoryBlock, end))
                return markers;
            markers.start = i;
        } else if (counter > m) {
            markers.next = i;
            break;
        }
    }
    return markers;
}

foundation::UserMessage doesNotFitMessage()
{
    return foundation::UserMessage::alert(QStringLiteral("22211"));
}

void GetBankLength(const QByteArray& image, quint32& length, BankDiagnostics* diagnostics)
{
    const qint64 end = bank::findFrom(image, 0, kLastEndSearch + 1, QByteArrayView(bank::kEndMarker, 4));
    if (end >= 0) {
        length = quint32(end + 6);
        return;
    }
    length = 0;
    if (diagnostics) {
        diagnostics->messages.append(foundation::UserMessage::alert(QStringLiteral("22202")));
        diagnostics->BankLengthError = true;
    }
}

void RemoveExtendedBankHeader(QByteArray& image, quint32& length, BankDiagnostics* diagnostics)
{
    if (diagnostics)
        diagnostics->BankLengthError = false;
    quint32 used = 0;
    GetBankLength(image, used, diagnostics);
    length = used;
    // Without an end marker nothing tells where the bank stops.
    if (used == 0)
        return;
    qint64 p = -1;
    if (isBlockAt(image, 70, bank::kTagBlock))
        p = 70;
    else if (isBlockAt(image, 64, bank::kTagBlock))
        p = 64;
    if (p < 0 || p + kTagBlockSize > qint64(used))
        return;
    const qint64 usedEnd = std::min<qint64>(used, image.size());
    closeGap(image, p, kTagBlockSize, usedEnd, 0xFF);
    writeLengthIfFound(image, length, diagnostics);
}

void InsertExtendedBankHeader(QByteArray& image, quint32& length, BankDiagnostics* diagnostics)
{
    qint64 sequence = -1;
    for (qint64 i = 0; i <= 200; ++i) {
        if (isBlockAt(image, i, bank::kSequenceBlock))
            sequence = i;
    }
    const qint64 end = lastEnd(image);
    if (sequence < 0 || end < 0)
        return;
    const qint64 p = sequence + kSequenceBlockSize;
    const qint64 usedEnd = end + 6;
    if (p > end)
        return;
    if (!openGap(image, p, kTagBlockSize, usedEnd, 0)) {
        if (diagnostics)
            diagnostics->messages.append(doesNotFitMessage());
        return;
    }
    const char header[6] = {'B', 'H', 'd', char(bank::kTagBlock), 0x02, 0x00};
    std::memcpy(image.data() + p, header, 6);
    writeLengthIfFound(image, length, diagnostics);
}

void FixRegistrationLength(QByteArray& image, int m, int memoryCount, qint64 scanEnd)
{
    if (m < 1 || m > 10)
        return;
    std::array<qint64, 12> markerPos{};
    int next = 1;
    const qint64 end = scanEnd < 0 ? image.size() : std::min<qint64>(scanEnd, image.size());
    const char* d = image.constData();
    bank::MemoryMarkerScan scan(image, end);
    for (qint64 i = scan.next(); i >= 0; i = scan.next()) {
        if (bank::rawMemoryMarkerAt(d, i)) {
            if (next <= 10)
                markerPos[size_t(next++)] = i;
        } else {
            markerPos[11] = i;
        }
    }
    const qint64 start = markerPos[size_t(m)];
    qint64 following = m <= memoryCount ? markerPos[size_t(m + 1)] : 0;
    if (following == 0)
        following = markerPos[11];
    const qint64 length = following - start - 6;
    if (start != 0 && length >= 0 && length < 65536)
        bank::writeU16(image, start + 4, quint16(length));
}

void RecodeRegistrationText(QByteArray& image, int m, quint8 id, quint32& length, bool toUtf8,
                            platform::KeptCodePage from, BankDiagnostics* diagnostics)
{
    const qint64 used = std::min<qint64>(length, image.size());
    const MemoryMarkers memory = findMemoryMarkers(image, m, used);
    if (memory.start < 0 || memory.next < 0)
        return;
    const char pattern[4] = {'G', 'P', 'm', char(id)};
    const qint64 item = bank::findFrom(image, memory.start, memory.next, QByteArrayView(pattern, 4), used);
    if (item < 0)
        return;
    const qint64 textStart = item + (id == 1 ? 6 : 8);
    qint64 itemEnd = -1;
    for (qint64 i = textStart; i < used; ++i) {
        if (isItemAt(image, i, used) || isAnyBlockAt(image, i, used) || isEndAt(image, i, used)) {
            itemEnd = i - 1;
            break;
        }
    }
    if (itemEnd < 0)
        return;
    const qint64 t = itemEnd - textStart + 1;
    if (t < 0 || t > 254)
        return;

    QByteArray text = image.mid(qsizetype(textStart), qsizetype(t));
    text.replace(char(0xFF), QByteArray());
    // The bank's own code page weighs the text (an ANSI text that happens to
    // decode, "CAFÉ’S" as C9 92, is ANSI in a bank that keeps Windows-1252).
    const bool utf8 = platform::isUtf8Text(text, from);
    // A UTF-8 text cut inside its last character loses the cut tail.
    const qsizetype cutTail = utf8 ? platform::utf8CutTail(text, from) : 0;
    // A text already in the wanted encoding is left alone; plain ASCII counts
    // as ANSI, so a recode to UTF-8 still drops its filler bytes.
    if (utf8 == toUtf8 && cutTail == 0)
        return;
    // The letters the text reads as here, a cut tail left out: the new bytes
    // must read as the same letters in the bank they are written for.
    const QString letters = platform::fromUtf8OrCp1252(text, from);
    if (!utf8) {
        text = platform::toUtf8(platform::fromCp1252(text));
    } else {
        text.chop(cutTail);
        // Windows-1252 both ways, so that a text recoded to UTF-8 and back
        // gets its original bytes again. A letter Windows-1252 lacks would
        // become a "?", lost for good: such a text keeps its bytes.
        if (!toUtf8) {
            if (!platform::isUtf8Text(text, platform::KeptCodePage::Windows1252))
                return;
            text = platform::toCp1252(platform::fromUtf8(text));
        }
    }
    if (text.isEmpty())
        return;
    const platform::KeptCodePage to = toUtf8 ? platform::KeptCodePage::Utf8Bank : platform::KeptCodePage::Windows1252;
    if (platform::fromUtf8OrCp1252(text, to) != letters)
        return;

    const qint64 n = text.size();
    if (n > t && !openGap(image, textStart + t, n - t, used, 0)) {
        if (diagnostics)
            diagnostics->messages.append(doesNotFitMessage());
        return;
    }
    if (n < t)
        closeGap(image, textStart + n, t - n, used, byteAt(image, used, 0));
    std::memcpy(image.data() + textStart, text.constData(), size_t(n));
    bank::writeU16(image, item + 4, quint16(id == 1 ? n : n + 2));

    const qint64 newUsed = used + (n - t);
    for (qint64 i = textStart + n; i < newUsed; ++i) {
        if (isMarker(image, i, newUsed)) {
            bank::writeU16(image, memory.start + 4, quint16(i - memory.start - 6));
            break;
        }
    }
    length = quint32(qint64(length) + (n - t));
    bank::writeFileLengthField(image, length);
}

void SetParamByte(QByteArray& image, int m, quint8 id, qint64 scanLimit, int offset, quint8 value,
                  quint8 repeat)
{
    const MemoryMarkers memory = findMemoryMarkers(image, m, scanLimit);
    if (memory.start < 0 || memory.next < 0)
        return;
    const char pattern[4] = {'G', 'P', 'm', char(id)};
    const qint64 i = bank::findFrom(image, memory.start + 1, memory.next, QByteArrayView(pattern, 4), scanLimit);
    if (i < 0)
        return;
    setByte(image, i + offset, value);
    if (repeat != 255)
        setByte(image, i + offset + 1, value);
}

} // namespace brenkolt::batch
