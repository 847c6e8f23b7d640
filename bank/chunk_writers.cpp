// The bank chunk writers: each finds its memory and item by walking the bank's
// length fields, so a link or name holding marker bytes is text like any other.

#include "bank/chunk_writers.h"

#include "bank/bank_image.h"
#include "bank/bank_walk.h"
#include "bank/keyboard_models.h"
#include "platform/codepage/codepage.h"
#include "platform/paths/whole_file.h"


#include <algorithm>

namespace brenkolt::bank {

namespace {

// Changes or queries single items in the memories of a bank file. Each item edit loads the bank
// through ReadBankForEdit, walks it, alters the image in memory and writes it back through
// WriteBankImage, so a refusal before that write leaves the file untouched. The walk is taken
// before the edit and keeps the old positions; followMemoryChange gets it together with the number
// of bytes added or removed. The queries only read, and find memories and items through the same
// walk.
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
        // Bytes not taken as UTF-8 are read as code page 1252, so a lone E9 becomes C3 A9.
        return platform::hasHighBytes(Name) ? platform::toUtf8(platform::fromCp1252(Name)) : Name;
    }
    return utf8 ? platform::toCp1252(platform::fromUtf8OrCp1252(Name, from)) : Name;
}

// Ids 0 and 1 both yield an item of id 1 with a length field of 9; only the nine-character text
// differs. An id without a template gives an empty array, which WriteTypedChunk treats as nothing
// to do.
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

    const BankWalk walked = image.walk();
    const WalkedPart memory = walkedMemory(walked, Memory);
    const WalkedPart item = walkedItem(data, memory, ItemId);
    if (item.pos < 0)
        return BankEdit::Unchanged;
    // A text item keeps two bytes before its text; one without them is not a
    // text item we can rewrite.
    const qint64 length = item.actualLength();
    if (length < 2)
        return BankEdit::Unchanged;

    // Six bytes of marker, id and length come first, then the two kept bytes: an item at 100 has
    // its text at 108.
    const qint64 textStart = item.pos + 8;
    const qint64 oldLength = length - 2;
    const qint64 n = text.size();
    // Text of equal length moves nothing, so no length field needs a change. Where it differs only
    // in the case of a to z, the file is not written at all.
    if (n == oldLength) {
        const QByteArray old = data.mid(qsizetype(textStart), qsizetype(oldLength));
        if (asciiUpper(old) == asciiUpper(text))
            return BankEdit::Unchanged;
        image.replaceAt(textStart, oldLength, text);
        return WriteBankImage(image);
    }
    // The length field has 16 bits and also counts the two kept bytes, so the text may take at
    // most 65533.
    if (n + 2 > 0xFFFF || !image.replaceAt(textStart, oldLength, text))
        return BankEdit::DoesNotFit;
    // The item's own field is set here, the rest is left to followMemoryChange: text growing from
    // 10 to 12 bytes sets this field to 14 and passes on a change of 2.
    writeU16(image.data(), item.pos + 4, quint16(n + 2));
    if (!image.followMemoryChange(walked, memory, n - oldLength))
        return BankEdit::DoesNotFit;
    return WriteBankImage(image);
}

BankEdit WriteTypedChunk(const QString& BankFile, int Memory, quint8 ItemId)
{
    const QByteArray item = TypedItemTemplate(ItemId);
    if (item.isEmpty())
        return BankEdit::Unchanged;
    // Template 0 is stored under id 1, so the ordering and the unused-memory check must use 1.
    const quint8 id = ItemId == 0 ? 1 : ItemId;

    BankImage image;
    BankEdit failure = BankEdit::NotRead;
    if (!ReadBankForEdit(image, BankFile, failure))
        return failure;
    const BankWalk walked = image.walk();
    const WalkedPart memory = walkedMemory(walked, Memory);
    // An unused memory takes its name first, nothing else.
    if (memory.end < 0 || (id != 1 && !memoryInUse(image.data(), memory)))
        return BankEdit::Unchanged;

    // Keeps items in ascending id order: id 4 going into a memory with 1, 5 and 41 lands before 5.
    // With no higher id present it goes to the memory's end.
    qint64 insertAt = memory.end;
    for (const WalkedPart& present : walkItems(image.data(), memory)) {
        if (present.kind > id) {
            insertAt = present.pos;
            break;
        }
    }
    if (memory.actualLength() + item.size() > 0xFFFF || !image.insertAt(insertAt, item)
        || !image.followMemoryChange(walked, memory, item.size()))
        return BankEdit::DoesNotFit;
    return WriteBankImage(image);
}

BankEdit DeleteMemoryItem(const QString& BankFile, int Memory, quint8 ItemId)
{
    BankImage image;
    BankEdit failure = BankEdit::NotRead;
    if (!ReadBankForEdit(image, BankFile, failure))
        return failure;
    const BankWalk walked = image.walk();
    const WalkedPart memory = walkedMemory(walked, Memory);
    const WalkedPart item = walkedItem(image.data(), memory, ItemId);
    if (item.pos < 0)
        return BankEdit::Unchanged;
    // The whole item goes, header included: one from 100 to 117 takes 17 bytes out, and the memory
    // changes by -17.
    const qint64 size = item.end - item.pos;
    if (!image.removeAt(item.pos, size) || !image.followMemoryChange(walked, memory, -size))
        return BankEdit::Unchanged;
    return WriteBankImage(image);
}

BankEdit FixBankLength(const QString& BankFile)
{
    BankImage image;
    BankEdit failure = BankEdit::NotRead;
    if (!ReadBankForEdit(image, BankFile, failure))
        return failure;
    qint64 count = image.count();
    // Drops the FF bytes at the end of the image. The end marker closes with 00 00, so the loop
    // stops there at the latest.
    while (count > 0 && image.at(count - 1) == 0xFF)
        --count;
    image.setCount(count);
    image.setFileLengthField(quint32(count));
    return WriteBankImage(image);
}

// An unreadable bank looks the same as one without memories here; ScanReadableBankMemories tells
// them apart by returning nullopt.
BankMemoryPresent ScanBankMemories(const QString& BankFile)
{
    return ScanReadableBankMemories(BankFile).value_or(BankMemoryPresent{});
}

std::optional<BankMemoryPresent> ScanReadableBankMemories(const QString& BankFile)
{
    BankMemoryPresent present{};
    // Playlists scan hundreds of banks in one go: read just the file's bytes.
    QByteArray data;
    qint64 size = 0;
    if (!platform::readFileHead(BankFile, kImageSize, &data, &size))
        return std::nullopt;
    int m = 1;
    for (const WalkedPart& memory : walkBank(data, data.size()).blocks) {
        if (memory.kind != kMemoryBlock)
            continue;
        // Slots are numbered from 1, so only the first ten memories are recorded.
        if (m >= 11)
            break;
        // A memory counts as present only when its payload opens with item 1.
        if (readU16(data, memory.pos + 4) != 0 && isItemAt(data, memory.pos + 6, 1, memory.end))
            present[size_t(m)] = true;
        // Empty memories advance the number too; otherwise those after them would land in the
        // wrong slot.
        ++m;
    }
    return present;
}

bool BankHoldsNoMemory(const QString& BankFile)
{
    BankImage image;
    if (!image.read(BankFile) || !image.complete())
        return false;
    const BankWalk walked = image.walk();
    if (walked.endMarker < 0)
        return false;
    const QList<WalkedPart> memories = walked.memories();
    // A bank with an end marker but no memory blocks also gives true, while one that could not be
    // read or is incomplete has already given false.
    return std::none_of(memories.begin(), memories.end(),
                        [](const WalkedPart& memory) { return memory.actualLength() != 0; });
}

bool MemoryInUse(const QString& BankFile, int Memory)
{
    BankImage image;
    // A number below 1 or past the last memory yields a part with pos -1, which memoryInUse
    // answers with false.
    return image.read(BankFile) && memoryInUse(image.data(), walkedMemory(image.walk(), Memory));
}

QString GetMemoryChunkSummary(const QString& BankFile, int Memory)
{
    QString result;
    BankImage image;
    if (!image.read(BankFile))
        result = QStringLiteral("ERROR");
    const QByteArray& data = image.data();
    const QList<WalkedPart> items = walkItems(data, walkedMemory(image.walk(), Memory));
    const auto holds = [&items](quint8 id) {
        return std::any_of(items.begin(), items.end(), [id](const WalkedPart& item) { return item.kind == id; });
    };
    // Both name templates share id 1, so only the text at the start of the payload tells them
    // apart.
    const bool isNewRegist = std::any_of(items.begin(), items.end(), [&data](const WalkedPart& item) {
        return item.kind == 1 && matchAt(data, item.pos + 6, "NewRegist", 9, item.end);
    });
    // One column for each id, in the order of SummaryItemIds, with the NewRegist column last; a
    // blank keeps the place of an absent item.
    for (quint8 id : SummaryItemIds)
        result += holds(id) ? QLatin1Char('*') : QLatin1Char(' ');
    result += isNewRegist ? QLatin1Char('*') : QLatin1Char(' ');
    return result;
}

} // namespace brenkolt::bank
