#pragma once
// What a damaged bank's bytes allow, told from the sound bank it was made
// from and from its layout, never from a walk of the program's: the repair
// sweep and the repair's fuzz target judge its outcome by it.

#include <QByteArray>
#include <QList>

#include <algorithm>

namespace brenkolt::test {

// A memory block or an item of a sound bank, as it was laid out.
struct BankPart {
    qint64 pos;
    qint64 end;
    int memory; // from 0
};

enum class BankReadings {
    One,  // the bytes hold the sound bank only: the repair must give it back
    Two,  // they hold another reading as well: the repair keeps them and says so
    Open, // either, but never a third bank
};

inline quint16 bankU16(const QByteArray& b, qint64 pos)
{
    return quint16((quint8(b.at(pos)) << 8) | quint8(b.at(pos + 1)));
}

inline bool bankMarkerAt(const QByteArray& b, qint64 pos, const char* marker)
{
    return pos >= 0 && pos + 3 <= b.size() && b.mid(pos, 3) == QByteArray(marker, 3);
}

// Whether an item's own bytes hold an item from which the items lead by their
// own fields to `end`: with its field wrong, it reads as ending there as well.
inline bool bankItemHoldsAChain(const QByteArray& b, const BankPart& item, qint64 end)
{
    for (qint64 p = item.pos + 6; p < item.end; ++p) {
        if (!bankMarkerAt(b, p, "GPm"))
            continue;
        qint64 at = p;
        while (at + 6 <= end && bankMarkerAt(b, at, "GPm"))
            at += 6 + bankU16(b, at + 4);
        if (at == end)
            return true;
    }
    return false;
}

// A length field of a sound bank set to `value`.
inline BankReadings fieldFaultReadings(const QByteArray& sound, const QList<BankPart>& memories,
                                       const QList<BankPart>& items, const BankPart& part, bool item, quint16 value)
{
    const qint64 lead = part.pos + 6 + value;
    if (!item) {
        // A block header inside a text ("Verse BHd" 00 00 00) is no end for
        // the memory: the item holding it would need a wrong field as well.
        return bankMarkerAt(sound, lead, "BHd") || bankMarkerAt(sound, lead, "FEn") ? BankReadings::Open
                                                                                     : BankReadings::One;
    }
    const qint64 memoryEnd = memories.at(part.memory).end;
    const bool alone = std::count_if(items.begin(), items.end(), [&part](const BankPart& p) {
                           return p.memory == part.memory;
                       }) == 1;
    // Beside another item, the damage reads as well as that item's: the item
    // before may swallow this one, or this one the items after it, each with
    // one wrong field. So may a whole item inside its own text.
    if (!alone || bankItemHoldsAChain(sound, part, memoryEnd))
        return BankReadings::Two;
    // An item marker in its text may be an item its wrong length swallowed:
    // no proof either way.
    if (lead == memoryEnd || bankMarkerAt(sound, lead, "GPm") || sound.mid(part.pos + 6, part.end - part.pos - 6).contains("GPm"))
        return BankReadings::Open;
    return BankReadings::One;
}

// A sound bank cut to `size` bytes: still ending in "FEnd" 00 00, it reads as
// a bank whose last text ends so, or as the same bank cut short.
inline BankReadings cutReadings(const QByteArray& sound, qint64 size)
{
    return sound.left(size).endsWith(QByteArray("FEnd\0\0", 6)) ? BankReadings::Two : BankReadings::Open;
}

} // namespace brenkolt::test
