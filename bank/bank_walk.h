#pragma once
// A bank read by its structure: from the registration sequence block, each
// block by its length field to the next, and a memory's items the same way.
// "FEnd" is the end only as the whole marker "FEnd" 00 00 that closes the
// bank, so a link such as "I:/SONG/FEnd of the Road.mid" is text like any
// other. Where a length field leads nowhere, the bank is read as the one
// reading its bytes allow (bank_readings.h); where they allow none or more
// than one, the parts' ends are guessed for showing and marked unclear.

#include "bank/bank_format.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <algorithm>

namespace brenkolt::bank {

// A block or an item where the walk found it. `end` is where the next one, or
// the end marker, or the end of the enclosing block starts; -1 when nothing
// follows it. `fieldRight` tells whether its own length field led there.
struct WalkedPart {
    qint64 pos = -1;
    quint8 kind = 0; // block kind, or item id
    qint64 end = -1;
    bool fieldRight = true;
    // False where the end is a guess: the bytes hold no one reading of the
    // bank. Nothing may be mended on it.
    bool endClear = true;
    // The payload length the part really has (end - pos - 6).
    qint64 actualLength() const { return end - pos - 6; }
};

struct BankWalk {
    // Every block from the registration sequence block on, in file order.
    QList<WalkedPart> blocks;
    // The "FEnd" the walk arrived at; -1 when it arrived at none.
    qint64 endMarker = -1;

    qint64 usedLength() const { return endMarker < 0 ? 0 : endMarker + 6; }
    // The kind-0 blocks: memory n is memories().at(n - 1).
    QList<WalkedPart> memories() const;
    bool holds(quint8 kind) const;
};

// Walks data[0, size): the sequence block is the first "BHd" 1 in the
// header's first 257 bytes; without one the walk is empty.
BankWalk walkBank(const QByteArray& data, qint64 size);

// The items of a walked block, walked from its payload by their length fields
// up to the block's end; where the bytes stop reading as items, the list ends.
QList<WalkedPart> walkItems(const QByteArray& data, const WalkedPart& block);

} // namespace brenkolt::bank

namespace brenkolt::bank {

// Memory n (from 1) as the walk found it; pos -1 when the bank holds fewer.
WalkedPart walkedMemory(const BankWalk& walk, int n);
// The same over data[0, size), walked for the one question.
WalkedPart walkedMemory(const QByteArray& data, qint64 size, int n);

// The first item of id `id` in a walked block; pos -1 when it holds none.
WalkedPart walkedItem(const QByteArray& data, const WalkedPart& block, quint8 id);

// Whether a walked memory is in use: it holds its name item. A memory block
// without one is an unused memory (empty, as a keyboard keeps one for each
// memory not stored); an item put into it would make a memory no reader takes,
// so it becomes used only whole, as a blank memory is inserted.
bool memoryInUse(const QByteArray& data, const WalkedPart& memory);

// Whether data[0, size) is a whole bank: its walk arrives at its end marker,
// the whole marker inside the bytes. The only bytes a writer may put over a
// bank file, and what a bank read must be to be taken as one.
bool walkEndsAtEndMarker(const QByteArray& data, qint64 size);

} // namespace brenkolt::bank

namespace brenkolt::bank {

// Whether the items from `from` lead by their own fields to exactly `end`.
bool itemsChainTo(const QByteArray& data, qint64 from, qint64 end);

// Whether an item's payload holds an item marker: where the item's length
// is wrong, such bytes may be an item the wrong length swallowed.
bool holdsItemMarker(const QByteArray& data, const WalkedPart& item);

// The items of data[from, end) whose fields do not all lead right: the one
// reading the bytes allow, or, where they allow none or more, a guess with
// unclear ends that stops where the bytes stop reading as items.
QList<WalkedPart> damagedItems(const QByteArray& data, qint64 from, qint64 end);

// The items walkItems lists, handed to `visit` one by one without building the
// list (readers that ask for every item of every memory); `visit` returns
// false to stop.
template <typename Visit>
void forEachItem(const QByteArray& data, const WalkedPart& block, Visit visit)
{
    const qint64 from = block.pos + 6;
    const qint64 end = std::min<qint64>(block.end, data.size());
    if (block.pos >= 0 && itemsChainTo(data, from, end)) {
        for (qint64 pos = from; pos < end;) {
            const WalkedPart item{pos, byteAt(data, pos + 3), pos + 6 + readU16(data, pos + 4), true};
            if (!visit(item))
                return;
            pos = item.end;
        }
        return;
    }
    if (block.pos < 0 || end < from)
        return;
    for (const WalkedPart& item : damagedItems(data, from, end)) {
        if (!visit(item))
            return;
    }
}

} // namespace brenkolt::bank
