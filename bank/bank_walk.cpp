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

// The end marker that closes the bank: the last "FEnd" 00 00, the whole
// marker; -1 when there is none (a cut bank, whose last text may end in
// "FEnd").
qint64 closingEndMarker(const QByteArray& data, qint64 size)
{
    size = std::min<qint64>(size, data.size());
    for (qint64 at = lastEndBefore(data, size); at >= 0; at = lastEndBefore(data, at + 3)) {
        if (at + 6 <= size && data.at(at + 4) == '\0' && data.at(at + 5) == '\0')
            return at;
    }
    return -1;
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

// Where a block whose length field leads nowhere really ends: at the first
// block from which the blocks chain by their own fields to the end marker
// that closes the bank, or at that marker. Unclear when there is none, or
// when the bytes passed over hold a block whose own field leads on to a block
// or to that marker (two wrong fields, or text that reads as a block).
WalkedPart blockEndAfter(const QByteArray& data, WalkedPart block, qint64 size, qint64 closing)
{
    block.fieldRight = false;
    block.end = -1;
    block.endClear = false;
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
    block.endClear = true;
    // A block passed over that stands as one (its own field leads on to a
    // block, or it opens as a memory does) may be real, with a wrong field of
    // its own: the walk goes on there, as readers that mend every length
    // expect, but the end is not clear.
    for (qint64 at = findFrom(data, block.pos + 6, boundary, marker, size); at >= 0;
         at = findFrom(data, at + 1, boundary, marker, size)) {
        const quint8 kind = byteAt(data, at + 3);
        const bool stands = kind == kMemoryBlock
                                ? isItemAt(data, at + 6, size) || isBlockOrEnd(data, at + 6, size)
                                : kind <= kTagBlock && isBlockOrEnd(data, at + 6 + readU16(data, at + 4), size);
        if (stands) {
            block.end = at;
            block.endClear = false;
            break;
        }
    }
    return block;
}

// Whether an item's own field leads to the next item or to `end`.
bool itemStands(const QByteArray& data, qint64 pos, qint64 end)
{
    if (pos + 6 > end || !isItemAt(data, pos, end))
        return false;
    const qint64 next = pos + 6 + readU16(data, pos + 4);
    return next == end || (next < end && isItemAt(data, next, end));
}

// The same for an item inside a block ending at `end`: it ends at the first
// item from which the items chain by their own fields to the block's end, or
// at that end. Unclear when the bytes passed over hold an item that stands as
// one, or one whose id has its place between the two (items stand in the
// order of their ids): a second wrong field would read the same.
void itemEndAfter(const QByteArray& data, WalkedPart& item, qint64 end)
{
    item.fieldRight = false;
    const QByteArrayView marker(kItemMarker, 3);
    // The item markers after the item's head, and which of them chain to the
    // end, worked out from the last: each leads where its field says.
    QList<qint64> at;
    for (qint64 p = findFrom(data, item.pos + 6, end, marker, end); p >= 0; p = findFrom(data, p + 1, end, marker, end))
        at << p;
    QList<bool> chains(at.size(), false);
    for (qsizetype i = at.size() - 1; i >= 0; --i) {
        if (at[i] + 6 > end)
            continue;
        const qint64 next = at[i] + 6 + readU16(data, at[i] + 4);
        if (next == end) {
            chains[i] = true;
        } else if (next < end) {
            const auto found = std::lower_bound(at.begin() + i + 1, at.end(), next);
            chains[i] = found != at.end() && *found == next && chains[found - at.begin()];
        }
    }
    item.end = end;
    for (qsizetype i = 0; i < at.size(); ++i) {
        if (chains[i]) {
            item.end = at[i];
            break;
        }
    }
    const int nextId = item.end < end ? byteAt(data, item.end + 3) : 256;
    item.endClear = std::none_of(at.begin(), at.end(), [&](qint64 p) {
        const int id = byteAt(data, p + 3);
        return p < item.end && (itemStands(data, p, end) || (id > item.kind && id < nextId));
    });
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
    qint64 closing = -2;
    while (pos >= 0) {
        if (isEndAt(data, pos, size)) {
            walk.endMarker = pos;
            break;
        }
        WalkedPart block{pos, byteAt(data, pos + 3), pos + 6 + readU16(data, pos + 4), true};
        if (!isBlockOrEnd(data, block.end, size)) {
            if (closing == -2)
                closing = closingEndMarker(data, size);
            block = blockEndAfter(data, block, size, closing);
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
    if (item.end != end && !(item.end < end && isItemAt(data, item.end, end)))
        itemEndAfter(data, item, end);
    return item;
}

} // namespace brenkolt::bank
