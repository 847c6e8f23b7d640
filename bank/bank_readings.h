#pragma once
// Every reading a bank's bytes allow. A reading places each block and each
// item where a marker stands, so that the blocks run from the registration
// sequence block to the end marker "FEnd" 00 00 that ends the file and each
// memory's items fill it; each length field is right where it leads to the
// next part and wrong elsewhere. The readings that call the fewest fields
// wrong are the ones the bytes hold: a repair may write only when there is
// exactly one, and no bank cut short (no end marker, the last parts running
// off the end) explains the bytes as well.

#include "bank/bank_walk.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

namespace brenkolt::bank {

// The items filling data[from, end): the fewest wrong fields, and whether one
// or more readings call that few wrong (0 none, 1 one, 2 two or more).
struct ItemReading {
    int wrongFields = -1;
    int readings = 0;
    // The one reading's items, in order; empty unless readings is 1.
    QList<WalkedPart> items;
};
ItemReading readItems(const QByteArray& data, qint64 from, qint64 end);

struct BankReading {
    int wrongFields = -1;
    int readings = 0;
    // A bank cut short reads with no more wrong fields (the cut counts as
    // one): its last text may end in "FEnd" 00 00.
    bool cutAlsoFits = false;
    // The one reading's blocks and its end marker; empty unless decided().
    QList<WalkedPart> blocks;
    qint64 endMarker = -1;

    bool decided() const { return readings == 1 && !cutAlsoFits; }
};
BankReading readBank(const QByteArray& data, qint64 size);

// Where the registration sequence block, the first block, starts: the first
// "BHd" 1 in the file's first 257 bytes after the header's fields; -1 when
// there is none.
qint64 sequenceBlockPos(const QByteArray& data, qint64 size);

// The end marker that closes data[0, size): the last "FEnd" 00 00; -1 when
// there is none.
qint64 closingEndMarker(const QByteArray& data, qint64 size);

} // namespace brenkolt::bank
