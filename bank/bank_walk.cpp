// The length-field walk over a bank image.

#include "bank/bank_walk.h"

#include "bank/bank_format.h"

#include <algorithm>

namespace brenkolt::bank {

namespace {

// The registration sequence block starts within the file's first 257 bytes,
// after the header's fields, the file's length at bytes 16-19 the last of
// them: header bytes that read as a block's marker are no block.
constexpr qint64 kSequenceSearch = 257;
constexpr qint64 kFirstBlockPos = kFileLengthPos + 4;

bool isBlockOrEnd(const QByteArray& data, qint64 pos, qint64 size)
{
    return isAnyBlockAt(data, pos, size) || isEndAt(data, pos, size);
}

// Where a block whose length field leads nowhere really ends: at the next
// block that stands as a block does (a memory opening with an item or empty,
// another kind whose own length field leads to the next block or the end),
// failing that at the next memory block, else at the bank's last end marker.
// An end marker before the last is text. Only the bytes at a candidate
// decide, never the fields after it, so that a walk over the bank with those
// fields mended finds the same blocks.
qint64 blockBoundaryAfter(const QByteArray& data, qint64 pos, qint64 size, qint64 lastEnd)
{
    const qint64 limit = lastEnd >= 0 ? lastEnd : size;
    qint64 firstMemory = -1;
    for (qint64 at = findFrom(data, pos + 6, limit, QByteArrayView(kBlockMarker, 3), size); at >= 0;
         at = findFrom(data, at + 1, limit, QByteArrayView(kBlockMarker, 3), size)) {
        if (!isBlockAt(data, at, kMemoryBlock, size)) {
            if (isBlockOrEnd(data, at + 6 + readU16(data, at + 4), size))
                return at;
            continue;
        }
        if (firstMemory < 0)
            firstMemory = at;
        if (isItemAt(data, at + 6, size) || isBlockOrEnd(data, at + 6, size))
            return at;
    }
    if (firstMemory >= 0)
        return firstMemory;
    return lastEnd >= pos + 6 ? lastEnd : -1;
}

// The same for an item inside a block ending at `end`: the next item.
qint64 itemBoundaryAfter(const QByteArray& data, qint64 pos, qint64 end)
{
    const qint64 next = findFrom(data, pos + 6, end, QByteArrayView(kItemMarker, 3), end);
    return next >= 0 ? next : end;
}

} // namespace

QList<WalkedPart> BankWalk::memories() const
{
    QList<WalkedPart> result;
    for (const WalkedPart& block : blocks) {
        if (block.kind == kMemoryBlock)
            result << block;
    }
    return result;
}

bool BankWalk::holds(quint8 kind) const
{
    return std::any_of(blocks.begin(), blocks.end(), [kind](const WalkedPart& b) { return b.kind == kind; });
}

BankWalk walkBank(const QByteArray& data, qint64 size)
{
    BankWalk walk;
    size = std::min<qint64>(size, data.size());
    const char sequence[4] = {'B', 'H', 'd', char(kSequenceBlock)};
    qint64 pos = findFrom(data, kFirstBlockPos, std::min(size, kSequenceSearch), QByteArrayView(sequence, 4), size);
    if (pos < 0)
        return walk;
    // Looked for only once a field leads nowhere: a whole image is long.
    qint64 lastEnd = -2;
    while (pos >= 0) {
        if (isEndAt(data, pos, size)) {
            walk.endMarker = pos;
            break;
        }
        WalkedPart block{pos, byteAt(data, pos + 3), pos + 6 + readU16(data, pos + 4), true};
        if (!isBlockOrEnd(data, block.end, size)) {
            block.fieldRight = false;
            if (lastEnd == -2)
                lastEnd = lastEndBefore(data, size);
            block.end = blockBoundaryAfter(data, pos, size, lastEnd);
        }
        walk.blocks << block;
        pos = block.end;
    }
    return walk;
}

QList<WalkedPart> walkItems(const QByteArray& data, const WalkedPart& block)
{
    QList<WalkedPart> items;
    forEachItem(data, block, [&items](const WalkedPart& item) {
        items << item;
        return true;
    });
    return items;
}

} // namespace brenkolt::bank

namespace brenkolt::bank {

WalkedPart walkedMemory(const BankWalk& walk, int n)
{
    if (n < 1)
        return {};
    for (const WalkedPart& block : walk.blocks) {
        if (block.kind == kMemoryBlock && --n == 0)
            return block;
    }
    return {};
}

WalkedPart walkedMemory(const QByteArray& data, qint64 size, int n)
{
    return n < 1 ? WalkedPart{} : walkedMemory(walkBank(data, size), n);
}

WalkedPart walkedItem(const QByteArray& data, const WalkedPart& block, quint8 id)
{
    WalkedPart found;
    forEachItem(data, block, [&found, id](const WalkedPart& item) {
        if (item.kind == id)
            found = item;
        return item.kind != id;
    });
    return found;
}

bool memoryInUse(const QByteArray& data, const WalkedPart& memory)
{
    return memory.pos >= 0 && walkedItem(data, memory, 1).pos >= 0;
}

bool walkEndsAtEndMarker(const QByteArray& data, qint64 size)
{
    const BankWalk walk = walkBank(data, size);
    const qint64 bytes = std::min<qint64>(size, data.size());
    // An end marker reached only past a length field that led nowhere ends
    // the bank only where its bytes end: a cut bank's last text may hold
    // "FEnd".
    return walk.endMarker >= 0 && walk.usedLength() <= bytes
           && (walk.blocks.isEmpty() || walk.blocks.last().fieldRight || walk.usedLength() == bytes);
}

} // namespace brenkolt::bank

namespace brenkolt::bank {

WalkedPart itemAt(const QByteArray& data, qint64 pos, qint64 end)
{
    end = std::min<qint64>(end, data.size());
    if (pos >= end || !isItemAt(data, pos, end))
        return {};
    WalkedPart item{pos, byteAt(data, pos + 3), pos + 6 + readU16(data, pos + 4), true};
    if (item.end != end && !(item.end < end && isItemAt(data, item.end, end))) {
        item.fieldRight = false;
        item.end = itemBoundaryAfter(data, pos, end);
    }
    return item;
}

} // namespace brenkolt::bank
