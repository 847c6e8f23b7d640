// The readings of a bank's bytes, counted by the length fields each calls
// wrong: a shortest-path count over the markers, items inside each memory
// and blocks over the bank.

#include "bank/bank_readings.h"

#include "bank/bank_format.h"

#include <algorithm>
#include <limits>

namespace brenkolt::bank {

namespace {

constexpr int kNoWay = std::numeric_limits<int>::max() / 4;

// The fewest wrong fields from a part to the end, how many readings come to
// that (two stands for two or more), and where the part ends in the one.
struct Way {
    int wrong = kNoWay;
    int readings = 0;
    qint64 next = -1;
};

int sum(int a, int b)
{
    return a >= kNoWay || b >= kNoWay ? kNoWay : a + b;
}

int times(int a, int b)
{
    return std::min(2, a * b);
}

void offer(Way& way, int wrong, int readings, qint64 next)
{
    if (readings == 0 || wrong >= kNoWay)
        return;
    if (wrong < way.wrong)
        way = {wrong, std::min(2, readings), next};
    else if (wrong == way.wrong)
        way.readings = std::min(2, way.readings + readings);
}

// The payload size of the registration sequence and of the tag block.
qint64 fixedPayload(quint8 kind)
{
    return kind == kSequenceBlock ? 36 : 512;
}

qint64 nextPosOf(const QByteArray& data, qint64 pos)
{
    return pos + 6 + readU16(data, pos + 4);
}

// The ways from each item marker in [from, end) to `end`: an item ends where
// its field leads (right) or at any later marker or the end (wrong). With
// `cut`, the bytes stop at `end` inside the last item, whose field then leads
// past them, and whose header may be cut too.
class ItemWays {
public:
    ItemWays(const QByteArray& data, qint64 from, qint64 end, bool cut) : m_end(end)
    {
        const QByteArrayView marker(kItemMarker, 3);
        for (qint64 p = findFrom(data, from, end, marker, end); p >= 0; p = findFrom(data, p + 1, end, marker, end)) {
            if (cut || p + 6 <= end)
                m_at << p;
        }
        if (cut) {
            for (qint64 p = std::max(from, end - 2); p < end; ++p) {
                if (matchAt(data, p, kItemMarker, int(end - p), end))
                    m_at << p;
            }
        }
        const qsizetype n = m_at.size();
        m_ways.resize(n);
        // The best way from any marker at or after index i, the end included.
        QList<Way> after(n + 1);
        if (!cut)
            after[n] = {0, 1, end};
        for (qsizetype i = n - 1; i >= 0; --i) {
            const qint64 p = m_at[i];
            Way& way = m_ways[i];
            if (p + 6 > end) {
                way = {0, 1, end};
            } else {
                const qint64 lead = nextPosOf(data, p);
                if (cut)
                    offer(way, lead >= end ? 0 : 1, 1, end);
                else if (lead == end)
                    offer(way, 0, 1, end);
                if (lead < end) {
                    const Way led = at(lead);
                    offer(way, led.wrong, led.readings, lead);
                }
                const qsizetype k = std::lower_bound(m_at.begin() + i, m_at.end(), p + 6) - m_at.begin();
                offer(way, sum(after[k].wrong, 1), after[k].readings, after[k].next);
            }
            after[i] = after[i + 1];
            offer(after[i], way.wrong, way.readings, p);
        }
    }

    // The ways from pos: an empty span has one; a span that does not open
    // with an item has none.
    Way at(qint64 pos) const
    {
        if (pos == m_end)
            return {0, 1, m_end};
        const auto found = std::lower_bound(m_at.begin(), m_at.end(), pos);
        return found != m_at.end() && *found == pos ? m_ways[found - m_at.begin()] : Way{};
    }

private:
    qint64 m_end;
    QList<qint64> m_at;
    QList<Way> m_ways;
};

QList<WalkedPart> itemsOf(const QByteArray& data, const ItemWays& ways, qint64 from, qint64 end)
{
    QList<WalkedPart> items;
    for (qint64 pos = from; pos < end;) {
        const Way way = ways.at(pos);
        items << WalkedPart{pos, byteAt(data, pos + 3), way.next, nextPosOf(data, pos) == way.next};
        pos = way.next;
    }
    return items;
}

bool fillOnly(const QByteArray& data, qint64 from, qint64 to)
{
    for (qint64 p = from; p < to; ++p) {
        const char c = data.at(p);
        if (c != '\0' && c != char(0xFF))
            return false;
    }
    return true;
}

// Whether data[pos, size) is the start of a block header or of the end
// marker, cut by the end of the bytes.
bool cutHeaderAt(const QByteArray& data, qint64 pos, qint64 size)
{
    const int left = int(size - pos);
    if (left <= 0 || left >= 6)
        return false;
    static const char kEnd[6] = {'F', 'E', 'n', 'd', '\0', '\0'};
    if (matchAt(data, pos, kEnd, left, size))
        return true;
    return matchAt(data, pos, kBlockMarker, std::min(left, 3), size) && (left < 4 || byteAt(data, pos + 3) <= kTagBlock);
}

} // namespace

qint64 sequenceBlockPos(const QByteArray& data, qint64 size)
{
    // Header bytes that read as a block's marker are no block: the file's
    // length at bytes 16-19 is the header's last field.
    constexpr qint64 kSearch = 257;
    const char sequence[4] = {'B', 'H', 'd', char(kSequenceBlock)};
    size = std::min<qint64>(size, data.size());
    return findFrom(data, kFileLengthPos + 4, std::min(size, kSearch), QByteArrayView(sequence, 4), size);
}

qint64 closingEndMarker(const QByteArray& data, qint64 size)
{
    size = std::min<qint64>(size, data.size());
    for (qint64 at = lastEndBefore(data, size); at >= 0; at = lastEndBefore(data, at + 3)) {
        if (at + 6 <= size && data.at(at + 4) == '\0' && data.at(at + 5) == '\0')
            return at;
    }
    return -1;
}

ItemReading readItems(const QByteArray& data, qint64 from, qint64 end)
{
    end = std::min<qint64>(end, data.size());
    ItemReading reading;
    if (from > end)
        return reading;
    const ItemWays ways(data, from, end, false);
    const Way way = ways.at(from);
    if (way.readings == 0)
        return reading;
    reading.wrongFields = way.wrong;
    reading.readings = way.readings;
    if (way.readings == 1)
        reading.items = itemsOf(data, ways, from, end);
    return reading;
}

BankReading readBank(const QByteArray& data, qint64 size)
{
    size = std::min<qint64>(size, data.size());
    BankReading reading;
    const qint64 first = sequenceBlockPos(data, size);
    if (first < 0 || first + 6 > size)
        return reading;
    // Only an end marker with nothing but fill after it ends the file.
    qint64 end = closingEndMarker(data, size);
    if (end >= 0 && !fillOnly(data, end + 6, size))
        end = -1;

    // The blocks a reading may place: the sequence block first, a tag block
    // only next to it, memories after.
    QList<qint64> blocks{first};
    const QByteArrayView marker(kBlockMarker, 3);
    for (qint64 p = findFrom(data, first + 1, size, marker, size); p >= 0; p = findFrom(data, p + 1, size, marker, size)) {
        const quint8 kind = byteAt(data, p + 3);
        if (p + 6 <= size && (kind == kMemoryBlock || kind == kTagBlock) && (end < 0 || p < end))
            blocks << p;
    }
    QList<qint64> cuts;
    for (qint64 p = std::max(first + 1, size - 5); p < size; ++p) {
        if (cutHeaderAt(data, p, size))
            cuts << p;
    }
    cuts << size;

    // The items of a memory that ends at q, for every q a block may end at.
    QList<qint64> ends = blocks.mid(1) + cuts;
    if (end >= 0)
        ends << end;
    std::sort(ends.begin(), ends.end());
    ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
    QList<ItemWays> itemWays;
    for (qint64 q : std::as_const(ends))
        itemWays.append(ItemWays(data, first + 6, q, false));
    const ItemWays cutItems(data, first + 6, size, true);
    const auto content = [&](qsizetype block, qint64 q) -> Way {
        const qint64 payload = blocks[block] + 6;
        if (q < payload)
            return {};
        // The registration sequence and the tag block have their fixed sizes
        // whatever their fields say: a wrong field there swallows no memory.
        if (const quint8 kind = byteAt(data, blocks[block] + 3); kind != kMemoryBlock)
            return q == payload + fixedPayload(kind) ? Way{0, 1, q} : Way{};
        return itemWays[std::lower_bound(ends.begin(), ends.end(), q) - ends.begin()].at(payload);
    };

    const qsizetype n = blocks.size();
    QList<Way> whole(n);
    QList<Way> cutShort(n);
    for (qsizetype i = n - 1; i >= 0; --i) {
        const qint64 p = blocks[i];
        const quint8 kind = byteAt(data, p + 3);
        const qint64 lead = nextPosOf(data, p);
        const auto field = [lead](qint64 q) { return lead == q ? 0 : 1; };
        for (qsizetype j = i + 1; j < n; ++j) {
            const qint64 q = blocks[j];
            const quint8 nextKind = byteAt(data, q + 3);
            if (nextKind == kTagBlock && i != 0)
                continue;
            const Way c = content(i, q);
            const int wrong = sum(field(q), c.wrong);
            offer(whole[i], sum(wrong, whole[j].wrong), times(c.readings, whole[j].readings), q);
            offer(cutShort[i], sum(wrong, cutShort[j].wrong), times(c.readings, cutShort[j].readings), q);
        }
        if (end >= 0) {
            const Way c = content(i, end);
            offer(whole[i], sum(field(end), c.wrong), c.readings, end);
        }
        for (qint64 t : std::as_const(cuts)) {
            const Way c = content(i, t);
            offer(cutShort[i], sum(1 + field(t), c.wrong), c.readings, t);
        }
        // The bank cut inside this block.
        const Way c = kind == kMemoryBlock ? cutItems.at(p + 6)
                      : size < p + 6 + fixedPayload(kind) ? Way{0, 1, size}
                                                          : Way{};
        offer(cutShort[i], sum(lead >= size ? 1 : 2, c.wrong), c.readings, size);
    }

    const Way& best = whole.first();
    if (best.readings == 0)
        return reading;
    reading.wrongFields = best.wrong;
    reading.readings = best.readings;
    reading.cutAlsoFits = cutShort.first().wrong <= best.wrong;
    if (!reading.decided())
        return reading;
    for (qsizetype i = 0; blocks[i] != end;) {
        const qint64 p = blocks[i];
        const qint64 next = whole[i].next;
        reading.blocks << WalkedPart{p, byteAt(data, p + 3), next, nextPosOf(data, p) == next};
        if (next == end)
            break;
        i = std::lower_bound(blocks.begin(), blocks.end(), next) - blocks.begin();
    }
    reading.endMarker = end;
    return reading;
}

} // namespace brenkolt::bank
