// The test-side bank builder and layout checker.

#include "tests/support/bank_builder.h"

#include <QFile>
#include <QPair>
#include <QStringList>

namespace brenkolt::test {

namespace {

// Stores the high byte first: 292 is 0x0124 and becomes 01 24. It overwrites in place, so both
// bytes must already exist, and only the low 16 bits are kept.
void putU16(QByteArray& b, qsizetype pos, int v)
{
    b[pos] = char((v >> 8) & 0xFF);
    b[pos + 1] = char(v & 0xFF);
}

QByteArray u16(int v)
{
    QByteArray b(2, '\0');
    putU16(b, 0, v);
    return b;
}

// The quint8 casts stop a byte such as 0x80 from being read as -128 where char is signed.
int getU16(const QByteArray& b, qsizetype pos)
{
    return (quint8(b[pos]) << 8) | quint8(b[pos + 1]);
}

// The length counts the payload alone, not the 6 bytes before it: a 36-byte sequence gives a
// 42-byte block.
QByteArray block(quint8 kind, const QByteArray& payload)
{
    return QByteArray("BHd") + char(kind) + u16(int(payload.size())) + payload;
}

// Walks the blocks by their length fields: (position, kind). The header has
// no length of its own: it runs at least to the file length field (bytes
// 16-19), and the first "BHd" after that starts the blocks.
QList<QPair<qsizetype, int>> blocks(const QByteArray& bank, qsizetype* endPos)
{
    QList<QPair<qsizetype, int>> result;
    qsizetype pos = bank.indexOf("BHd", 20);
    if (pos < 0)
        pos = bank.size();
    // Needs a full 6-byte block head before reading the length. A length that runs past the data
    // ends the walk with endPos beyond the bank's size.
    while (pos + 6 <= bank.size() && bank.mid(pos, 3) == "BHd") {
        result.append({pos, quint8(bank[pos + 3])});
        pos += 6 + getU16(bank, pos + 4);
    }
    *endPos = pos;
    return result;
}

} // namespace

QByteArray bankItem(quint8 id, const QByteArray& payload)
{
    return QByteArray("GPm") + char(id) + u16(int(payload.size())) + payload;
}

// The two zero bytes count in the item's length, so "Abc" is stored with length 5.
QByteArray bankTextItem(quint8 id, const QByteArray& text)
{
    return bankItem(id, QByteArray(2, '\0') + text);
}

QByteArray bankNameItem(const QByteArray& name)
{
    return bankItem(1, name);
}

// The header payload follows the 6 bytes of "RGST01", so it needs at least 14 bytes for the length
// field at 16-19 to lie inside it.
BankBuilder::BankBuilder(quint8 variant, quint8 model, int headerPayload)
    : m_variant(variant), m_model(model), m_headerPayload(headerPayload)
{
}

BankBuilder BankBuilder::genos()
{
    BankBuilder b(0, 66);
    b.withTagBlock();
    return b;
}

BankBuilder BankBuilder::tyros()
{
    return BankBuilder(0, 217);
}

BankBuilder& BankBuilder::withTagBlock(const QByteArray& words)
{
    m_tagBlock = true;
    m_tagWords = words;
    return *this;
}

BankBuilder& BankBuilder::withSequence(const QByteArray& payload)
{
    // Cut to 36 bytes, so the padding count in build() cannot go negative.
    m_sequence = payload.left(36);
    return *this;
}

// Memories are written in call order; the first call is number 1 for memoryPos() and
// memoryItems().
BankBuilder& BankBuilder::memory(const QByteArray& items)
{
    m_memories.append(items);
    return *this;
}

BankBuilder& BankBuilder::memory(const QList<QByteArray>& items)
{
    QByteArray all;
    for (const QByteArray& i : items)
        all += i;
    return memory(all);
}

// Drops only the end marker; the length field still matches the shorter bank.
BankBuilder& BankBuilder::withoutEnd()
{
    m_end = false;
    return *this;
}

QByteArray BankBuilder::build() const
{
    // The header a keyboard writes: "RGST01", the variant and model bytes, and
    // header bytes up to the first block; bytes 16-19 take the length below.
    QByteArray bank("RGST01");
    QByteArray payload(m_headerPayload, '\0');
    payload[0] = char(m_variant);
    payload[1] = char(m_model);
    bank += payload;

    QByteArray sequence = m_sequence;
    sequence += QByteArray(36 - sequence.size(), char(0xFF));
    bank += block(1, sequence);
    if (m_tagBlock) {
        QByteArray tags = m_tagWords.left(512);
        tags += QByteArray(512 - tags.size(), '\0');
        bank += block(2, tags);
    }
    for (const QByteArray& m : m_memories)
        bank += block(0, m);
    if (m_end)
        bank += QByteArray("FEnd\0\0", 6);
    // Taken after everything is appended, as it covers the whole file. A 14-byte header payload
    // with no tags or memories gives 20 + 42 + 6 = 68.
    const quint32 length = quint32(bank.size());
    bank[16] = char(length >> 24);
    bank[17] = char(length >> 16);
    bank[18] = char(length >> 8);
    bank[19] = char(length);
    return bank;
}

// Returns an empty string for a consistent bank, otherwise all problems found, joined by "; ".
QString bankLengthErrors(const QByteArray& bank)
{
    if (bank.size() < 28)
        return QStringLiteral("bank too short");
    QStringList errors;
    const quint32 field = (quint32(quint8(bank[16])) << 24) | (quint32(quint8(bank[17])) << 16)
                          | (quint32(quint8(bank[18])) << 8) | quint32(quint8(bank[19]));
    if (field != quint32(bank.size()))
        errors << QStringLiteral("file length field %1, size %2").arg(field).arg(bank.size());
    qsizetype endPos = 0;
    const auto list = blocks(bank, &endPos);
    // Compares everything from the end of the walk, so extra bytes after the marker are an error
    // too.
    if (bank.mid(endPos) != QByteArray("FEnd\0\0", 6))
        errors << QStringLiteral("blocks do not end at FEnd+6 (walk ended at %1)").arg(endPos);
    for (const auto& [pos, kind] : list) {
        if (kind != 0)
            continue;
        const int length = getU16(bank, pos + 4);
        qsizetype i = pos + 6;
        while (i < pos + 6 + length) {
            if (bank.mid(i, 3) != "GPm") {
                errors << QStringLiteral("no item at %1 in memory at %2").arg(i).arg(pos);
                break;
            }
            i += 6 + getU16(bank, i + 4);
        }
        // Catches a last item that overruns its block: with a block length of 20, one item of
        // length 16 ends at 22. A stop at a missing "GPm" is reported here as well.
        if (i != pos + 6 + length)
            errors << QStringLiteral("items of memory at %1 end at %2, block says %3")
                          .arg(pos).arg(i).arg(pos + 6 + length);
    }
    return errors.join(QStringLiteral("; "));
}

qint64 memoryPos(const QByteArray& bank, int n)
{
    qsizetype endPos = 0;
    int count = 0;
    for (const auto& [pos, kind] : blocks(bank, &endPos)) {
        // Only kind 0 advances the count, so sequence and tag blocks do not shift the numbering,
        // which starts at 1.
        if (kind == 0 && ++count == n)
            return pos;
    }
    return -1;
}

// Each item comes back whole, with its 6-byte head, and so compares directly with bankItem()
// results. An absent memory gives an empty list.
QList<QByteArray> memoryItems(const QByteArray& bank, int n)
{
    QList<QByteArray> items;
    const qint64 pos = memoryPos(bank, n);
    if (pos < 0)
        return items;
    const qsizetype end = pos + 6 + getU16(bank, pos + 4);
    qsizetype i = pos + 6;
    while (i + 6 <= end && bank.mid(i, 3) == "GPm") {
        const qsizetype size = 6 + getU16(bank, i + 4);
        items.append(bank.mid(i, size));
        i += size;
    }
    return items;
}

// A file that cannot be opened reads the same as an empty one.
QByteArray readFileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces existing content; the file is closed on return, so it can be read back at once. The
// folder must already exist.
void writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

} // namespace brenkolt::test
