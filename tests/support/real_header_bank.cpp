// The real-header bank, byte by byte.

#include "tests/support/real_header_bank.h"

namespace brenkolt::test {

namespace {

QByteArray be16(int v)
{
    QByteArray b;
    b += char((v >> 8) & 0xFF);
    b += char(v & 0xFF);
    return b;
}

QByteArray be32(quint32 v)
{
    return be16(int(v >> 16)) + be16(int(v & 0xFFFF));
}

// "GPm", id, 16-bit payload length, payload.
QByteArray item(quint8 id, const QByteArray& payload)
{
    return QByteArray("GPm") + char(id) + be16(int(payload.size())) + payload;
}

// A text item other than the name: two leading bytes, then the text.
QByteArray textItem(quint8 id, const QByteArray& text)
{
    return item(id, QByteArray(2, '\0') + text);
}

// "BHd", kind, 16-bit payload length, payload.
QByteArray headerBlock(quint8 kind, const QByteArray& payload)
{
    return QByteArray("BHd") + char(kind) + be16(int(payload.size())) + payload;
}

} // namespace

QByteArray rgstGenosBank(const QList<QByteArray>& memories)
{
    QByteArray bank("RGST01");                                 // bytes 0-5, not interpreted
    bank += char(0);                                           // byte 6, variant
    bank += char(66);                                          // byte 7, model code: Genos 1
    bank += QByteArray::fromHex("0001000000000100");           // bytes 8-15, not interpreted
    bank += be32(0);                                           // bytes 16-19, file length (set below)
    bank += QByteArray::fromHex("0000");                       // bytes 20-21, not interpreted
    Q_ASSERT(bank.size() == RealHeaderBankLayout::sequenceBlock);

    QByteArray sequence = QByteArray::fromHex("0100");         // memories 2, 1
    sequence += QByteArray(33, char(0xFF));
    sequence += char(2);                                       // end action: Next
    bank += headerBlock(1, sequence);
    Q_ASSERT(bank.size() == RealHeaderBankLayout::tagBlock);

    QByteArray tags("Rock Ballad");
    tags += QByteArray(512 - tags.size(), '\0');
    bank += headerBlock(2, tags);
    Q_ASSERT(bank.size() == RealHeaderBankLayout::firstMemory);

    for (const QByteArray& memory : memories)
        bank += headerBlock(0, memory);
    bank += QByteArray("FEnd\0\0", 6);

    const QByteArray length = be32(quint32(bank.size()));
    bank.replace(16, 4, length);
    return bank;
}

QByteArray rgstGenosBank()
{
    return rgstGenosBank({item(1, "Intro") + textItem(9, "E:/Styles/Pop/Beat.sty")
                              + textItem(57, QByteArray("BHd\x02", 4) + "notes.txt"),
                          item(1, "Verse") + textItem(100, "I:/SONG/Verse.mid"), {}});
}

} // namespace brenkolt::test
