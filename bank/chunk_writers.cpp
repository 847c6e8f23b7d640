// The bank chunk writers. Each follows its own search ranges for the markers
// it needs, as the banks written by earlier versions expect.

#include "bank/chunk_writers.h"

#include "bank/bank_image.h"
#include "bank/keyboard_models.h"
#include "platform/codepage/codepage.h"
#include "platform/paths/whole_file.h"


#include <algorithm>
#include <string_view>

namespace brenkolt::bank {

namespace {

QByteArray asciiUpper(QByteArray text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    }
    return text;
}

QByteArray hexBytes(const char* hex)
{
    return QByteArray::fromHex(hex);
}

} // namespace

QByteArray ConvertNameEncoding(const QByteArray& Name, bool ToUtf8, platform::KeptCodePage from)
{
    // A name already in the wanted encoding (or plain ASCII) stays as it is.
    const bool utf8 = platform::isUtf8Text(Name, from);
    if (ToUtf8) {
        if (utf8)
            return Name.chopped(platform::utf8CutTail(Name, from));
        return platform::hasHighBytes(Name) ? platform::toUtf8(platform::fromCp1252(Name)) : Name;
    }
    return utf8 ? platform::toCp1252(platform::fromUtf8OrCp1252(Name, from)) : Name;
}

QByteArray TypedItemTemplate(quint8 ItemId)
{
    switch (ItemId) {
    case 0: return QByteArray("GPm\x01\x00\x09", 6) + "CallPages";
    case 1: return QByteArray("GPm\x01\x00\x09", 6) + "NewRegist";
    case 3: return hexBytes("47506d03000100");
    case 4:
        return hexBytes("47506d04001264") + QByteArray(16, '\x02') + QByteArray(1, '\xF0');
    case 5: return hexBytes("47506d0500020000");
    case 41: return hexBytes("47506d29000700780064006400");
    case 58: return hexBytes("47506d3a00020000");
    case 71: return hexBytes("47506d47000a") + QByteArray(10, '\0');
    case 100: return hexBytes("47506d6400020000");
    case 101: return hexBytes("47506d6500020000");
    case 102:
        return hexBytes("47506d660015"
                        "640000006400000000006400000064000000000000");
    default: return {};
    }
}

BankEdit WriteTextChunk(const QString& BankFile, const QByteArray& Text, int Memory, quint8 ItemId)
{
    BankImage image;
    BankEdit failure = BankEdit::NotRead;
    if (!ReadBankForEdit(image, BankFile, failure))
        return failure;
    const QByteArray& data = image.data();
    const QByteArray text = ConvertNameEncoding(Text, IsNewFormatModel(image.variant(), image.model()));

    const MemorySpan span = image.locateMemory(Memory);
    if (!span.found())
        return BankEdit::Unchanged;
    const qint64 item = image.findItem(span.start, span.next, ItemId);
    if (item < 0)
        return BankEdit::Unchanged;
    const qint64 length = readU16(data, item + 4);
    const qint64 itemLast = item + 5 + length;
    // A text item keeps two bytes before its text; one without them, or one
    // running past the bytes read, is not a text item we can rewrite.
    if (length < 2 || itemLast >= image.count())
        return BankEdit::Unchanged;

    const qint64 textStart = item + 8;
    const qint64 oldLength = length - 2;
    const qint64 n = text.size();
    if (n == oldLength) {
        const QByteArray old = data.mid(qsizetype(textStart), qsizetype(oldLength));
        if (asciiUpper(old) == asciiUpper(text))
            return BankEdit::Unchanged;
        image.replaceAt(textStart, oldLength, text);
        return WriteBankImage(image);
    }
    if (n + 2 > 0xFFFF)
        return BankEdit::DoesNotFit;
    if (!image.replaceAt(textStart, oldLength, text))
        return BankEdit::DoesNotFit;
    const qint64 d = n - oldLength;
    writeU16(image.data(), item + 4, quint16(n + 2));

    qint64 count = image.count();
    for (qint64 k = std::max<qint64>(0, count - 20); k <= count; ++k) {
        if (isEndAt(data, k))
            count = k + 6;
    }
    image.setCount(count);
    image.setFileLengthField(quint32(image.count()));

    qint64 blockEnd = -1;
    for (qint64 k = span.start + 2; k <= span.next + d + 5; ++k) {
        if (isBlockAt(data, k, kMemoryBlock, image.count())) {
            blockEnd = k;
            break;
        }
    }
    if (blockEnd < 0) {
        for (qint64 k = span.start + 5; k < image.count(); ++k) {
            if (matchAt(data, k, "FEnd\0", 5, image.count())) {
                blockEnd = k;
                break;
            }
        }
    }
    if (blockEnd < 0 || blockEnd - span.start - 6 > 0xFFFF)
        return BankEdit::Unchanged;
    writeU16(image.data(), span.start + 4, quint16(blockEnd - span.start - 6));
    return WriteBankImage(image);
}

BankEdit WriteTypedChunk(const QString& BankFile, int Memory, quint8 ItemId)
{
    const QByteArray item = TypedItemTemplate(ItemId);
    if (item.isEmpty())
        return BankEdit::Unchanged;
    const quint8 id = ItemId == 0 ? 1 : ItemId;

    BankImage image;
    BankEdit failure = BankEdit::NotRead;
    if (!ReadBankForEdit(image, BankFile, failure))
        return failure;
    const QByteArray& data = image.data();
    const MemorySpan span = image.locateMemory(Memory);
    if (!span.found())
        return BankEdit::Unchanged;
    const qint64 last = span.last();

    qint64 insertAt = last + 1;
    for (qint64 i = span.start + 1; i < last; ++i) {
        if (isItemAt(data, i, image.count()) && byteAt(data, i + 3) > id) {
            insertAt = i;
            break;
        }
    }
    const qint64 s = item.size();
    const qint64 blockLength = last + s - span.start - 5;
    if (blockLength > 0xFFFF || !image.insertAt(insertAt, item))
        return BankEdit::DoesNotFit;
    writeU16(image.data(), span.start + 4, quint16(blockLength));
    image.setFileLengthField(quint32(image.count()));
    return WriteBankImage(image);
}

BankEdit DeleteMemoryItem(const QString& BankFile, int Memory, quint8 ItemId)
{
    BankImage image;
    BankEdit failure = BankEdit::NotRead;
    if (!ReadBankForEdit(image, BankFile, failure))
        return failure;
    const QByteArray& data = image.data();
    const MemorySpan span = image.locateMemory(Memory);
    if (!span.found())
        return BankEdit::Unchanged;
    const qint64 last = span.last();

    const qint64 item = image.findItem(span.start, last, ItemId);
    if (item < 0)
        return BankEdit::Unchanged;
    const qint64 itemLast = item + 5 + readU16(data, item + 4);
    if (!image.removeAt(item, itemLast + 1 - item))
        return BankEdit::Unchanged;

    qint64 count = image.count();
    qint64 endFound = -1;
    for (qint64 k = std::max<qint64>(0, count - 1200); k <= count; ++k) {
        if (matchAt(data, k, "FEnd\0\0", 6))
            endFound = k;
    }
    if (endFound >= 0)
        count = endFound + 6;
    image.setCount(count);
    image.setFileLengthField(quint32(image.count()));

    qint64 blockEnd = -1;
    for (qint64 k = span.start + 5; k <= last; ++k) {
        if (isBlockAt(data, k, kMemoryBlock, image.count())) {
            blockEnd = k;
            break;
        }
    }
    if (blockEnd < 0) {
        for (qint64 k = span.start + 5; k <= last; ++k) {
            if (matchAt(data, k, "FEnd\0", 5, image.count())) {
                blockEnd = k;
                break;
            }
        }
    }
    if (blockEnd < 0)
        return BankEdit::Unchanged;
    writeU16(image.data(), span.start + 4, quint16(blockEnd - span.start - 6));
    return WriteBankImage(image);
}

BankEdit FixBankLength(const QString& BankFile)
{
    BankImage image;
    BankEdit failure = BankEdit::NotRead;
    if (!ReadBankForEdit(image, BankFile, failure))
        return failure;
    qint64 count = image.count();
    while (count > 0 && image.at(count - 1) == 0xFF)
        --count;
    image.setCount(count);
    image.setFileLengthField(quint32(count));
    return WriteBankImage(image);
}

BankMemoryPresent ScanBankMemories(const QString& BankFile)
{
    return ScanReadableBankMemories(BankFile).value_or(BankMemoryPresent{});
}

std::optional<BankMemoryPresent> ScanReadableBankMemories(const QString& BankFile)
{
    BankMemoryPresent present{};
    // Playlists scan hundreds of banks in one go: read just the file's bytes
    // and jump from marker to marker instead of testing every byte.
    QByteArray data;
    qint64 size = 0;
    if (!platform::readFileHead(BankFile, kImageSize, &data, &size))
        return std::nullopt;
    const qint64 count = data.size();
    // string_view's find skips to the marker's first byte with memchr.
    constexpr std::string_view kMemoryMarker("BHd\0", 4);
    const std::string_view bytes(data.constData(), size_t(data.size()));
    int m = 1;
    for (size_t i = bytes.find(kMemoryMarker); i != std::string_view::npos && m < 11;
         i = bytes.find(kMemoryMarker, i + 1)) {
        if (readU16(data, qint64(i) + 4) != 0 && isItemAt(data, qint64(i) + 6, 1, count))
            present[size_t(m)] = true;
        ++m;
    }
    return present;
}

bool BankHoldsNoMemory(const QString& BankFile)
{
    BankImage image;
    if (!image.read(BankFile) || !image.complete())
        return false;
    const QByteArray& data = image.data();
    const qint64 count = image.count();
    bool hasEnd = false;
    for (qint64 i = 0; i < count; ++i) {
        // Marker bytes inside a payload count as a memory: that errs on the
        // side of keeping the bank.
        if (isBlockAt(data, i, kMemoryBlock, count) && readU16(data, i + 4) != 0)
            return false;
        hasEnd = hasEnd || isEndAt(data, i, count);
    }
    return hasEnd;
}

QString GetMemoryChunkSummary(const QString& BankFile, int Memory)
{
    QString result;
    BankImage image;
    if (!image.read(BankFile))
        result = QStringLiteral("ERROR");
    const QByteArray& data = image.data();
    const MemorySpan span = image.locateMemory(Memory);
    const qint64 start = span.found() ? span.start : 0;
    const qint64 next = span.found() ? span.next : 0;

    bool isNewRegist = false;
    for (qint64 i = start; i < next; ++i) {
        if (isItemAt(data, i, 1, image.count()) && matchAt(data, i + 6, "NewRegist", 9)) {
            isNewRegist = true;
            break;
        }
    }
    for (quint8 id : SummaryItemIds) {
        bool found = false;
        for (qint64 i = start; i < next - 3 && !found; ++i)
            found = isItemAt(data, i, id, image.count());
        result += found ? QLatin1Char('*') : QLatin1Char(' ');
    }
    result += isNewRegist ? QLatin1Char('*') : QLatin1Char(' ');
    return result;
}

} // namespace brenkolt::bank
