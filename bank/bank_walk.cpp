// The length-field walk over a bank image.

#include "bank/bank_walk.h"

#include "bank/bank_format.h"
#include "bank/bank_readings.h"

#include <algorithm>

namespace brenkolt::bank {

namespace {

bool isBlockOrEnd(const QByteArray& data, qint64 pos, qint64 size, qint64 closing)
{
    return pos == closing || isAnyBlockAt(data, pos, size);
}

// Whether a block of a kind the format knows stands at pos: a memory opens
// with an item or is empty.
bool blockOpensAt(const QByteArray& data, qint64 pos, qint64 size)
{
    if (!isAnyBlockAt(data, pos, size) || pos + 6 > size || byteAt(data, pos + 3) > kTagBlock)
        return false;
    return byteAt(data, pos + 3) != kMemoryBlock || readU16(data, pos + 4) == 0 || isItemAt(data, pos + 6, size);
}

// Whether the blocks from pos lead by their own length fields to `closing`.
bool blocksChainTo(const QByteArray& data, qint64 pos, qint64 closing, qint64 size)
{
    while (pos < closing) {
        if (!blockOpensAt(data, pos, size))
            return false;
        pos += 6 + readU16(data, pos + 4);
    }
    return pos == closing;
}

// A guess, for a bank whose bytes hold no one reading, at where a block whose
// field leads nowhere ends, so that readers can show what it holds: at the
// first block from which the blocks chain by their own fields to the closing
// end marker, or at a block passed over that stands as one (its own field
// leads on, or it opens as a memory does). Never clear: nothing is mended on it.
WalkedPart guessedBlockEnd(const QByteArray& data, WalkedPart block, qint64 size, qint64 closing)
{
    block.fieldRight = false;
    block.endClear = false;
    block.end = -1;
    if (closing < block.pos + 6)
        return block;
    const QByteArrayView marker(kBlockMarker, 3);
    qint64 boundary = closing;
    for (qint64 at = findFrom(data, block.pos + 6, closing, marker, size); at >= 0;
         at = findFrom(data, at + 1, closing, marker, size)) {
        if (blocksChainTo(data, at, closing, size)) {
            boundary = at;
            break;
        }
    }
    block.end = boundary;
    for (qint64 at = findFrom(data, block.pos + 6, boundary, marker, size); at >= 0;
         at = findFrom(data, at + 1, boundary, marker, size)) {
        const quint8 kind = byteAt(data, at + 3);
        const bool stands = kind == kMemoryBlock ? isItemAt(data, at + 6, size) || isBlockOrEnd(data, at + 6, size, closing)
                                                 : kind <= kTagBlock
                                                       && isBlockOrEnd(data, at + 6 + readU16(data, at + 4), size, closing);
        if (stands) {
            block.end = at;
            break;
        }
    }
    return block;
}

// The same guess for an item: at the first item from which the items chain
// by their own fields to the block's end, or at that end.
void guessItemEnd(const QByteArray& data, WalkedPart& item, qint64 end)
{
    item.fieldRight = false;
    item.endClear = false;
    item.end = end;
    const QByteArrayView marker(kItemMarker, 3);
    for (qint64 p = findFrom(data, item.pos + 6, end, marker, end); p >= 0; p = findFrom(data, p + 1, end, marker, end)) {
        if (itemsChainTo(data, p, end)) {
            item.end = p;
            return;
        }
    }
}

// The item that stands at pos inside a block ending at `end`, its end
// guessed where its field leads nowhere; pos -1 when the bytes there do not
// read as an item.
WalkedPart guessedItemAt(const QByteArray& data, qint64 pos, qint64 end)
{
    if (pos >= end || !isItemAt(data, pos, end))
        return {};
    WalkedPart item{pos, byteAt(data, pos + 3), pos + 6 + readU16(data, pos + 4), true};
    if (item.end != end && !(item.end < end && isItemAt(data, item.end, end)))
        guessItemEnd(data, item, end);
    return item;
}

// The walk of a bank whose bytes hold no one reading: each block where its
// field leads, else where guessedBlockEnd puts it.
BankWalk guessedWalk(const QByteArray& data, qint64 pos, qint64 size, qint64 closing)
{
    BankWalk walk;
    while (pos >= 0) {
        if (pos == closing) {
            walk.endMarker = pos;
            break;
        }
        WalkedPart block{pos, byteAt(data, pos + 3), pos + 6 + readU16(data, pos + 4), true};
        if (!isBlockOrEnd(data, block.end, size, closing))
            block = guessedBlockEnd(data, block, size, closing);
        walk.blocks << block;
        pos = block.end;
    }
    return walk;
}

} // namespace

bool itemsChainTo(const QByteArray& data, qint64 from, qint64 end)
{
    if (end > data.size())
        return false;
    while (from < end) {
        if (from + 6 > end || !isItemAt(data, from, end))
            return false;
        from += 6 + readU16(data, from + 4);
    }
    return from == end;
}

bool holdsItemMarker(const QByteArray& data, const WalkedPart& item)
{
    return findFrom(data, item.pos + 6, item.end, QByteArrayView(kItemMarker, 3), item.end) >= 0;
}

QList<WalkedPart> damagedItems(const QByteArray& data, qint64 from, qint64 end)
{
    end = std::min<qint64>(end, data.size());
    const ItemReading reading = readItems(data, from, end);
    if (reading.readings == 1)
        return reading.items;
    QList<WalkedPart> items;
    for (WalkedPart item = guessedItemAt(data, from, end); item.pos >= 0; item = guessedItemAt(data, item.end, end))
        items << item;
    return items;
}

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
    size = std::min<qint64>(size, data.size());
    const qint64 first = sequenceBlockPos(data, size);
    if (first < 0)
        return {};
    // "FEnd" ends the bank only as the whole marker that closes it: a text
    // may hold "FEnd", and even "FEnd" 00 00.
    const qint64 closing = closingEndMarker(data, size);
    BankWalk walk;
    for (qint64 pos = first;;) {
        if (pos == closing) {
            walk.endMarker = pos;
            return walk;
        }
        const WalkedPart block{pos, byteAt(data, pos + 3), pos + 6 + readU16(data, pos + 4), true};
        if (!isBlockOrEnd(data, block.end, size, closing))
            break;
        walk.blocks << block;
        pos = block.end;
    }
    // A field leads nowhere: the bank is read as its bytes allow, the one
    // reading with the fewest wrong fields, or, where there is none, guessed.
    const BankReading reading = readBank(data, size);
    if (reading.decided()) {
        walk.blocks = reading.blocks;
        walk.endMarker = reading.endMarker;
        return walk;
    }
    return guessedWalk(data, first, size, closing);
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
