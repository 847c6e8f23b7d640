#pragma once
// Registration banks built in code from the byte layout (header, "BHd" blocks,
// "GPm" items, "FEnd"), so that bank tests never depend on the code they test.

#include <QByteArray>
#include <QList>
#include <QString>

namespace brenkolt::test {

// A parameter item: "GPm", id, 16-bit big-endian payload length, payload.
QByteArray bankItem(quint8 id, const QByteArray& payload);
// A text item: two leading bytes (00 00), then the text.
QByteArray bankTextItem(quint8 id, const QByteArray& text);
// The name item: the text itself, no leading bytes.
QByteArray bankNameItem(const QByteArray& name);

// Builds one bank: header ("RGST01" and the model bytes), registration
// sequence, optional tag block, memories, end marker; every length field set
// right.
class BankBuilder {
public:
    // The header bytes after "RGST01": 16 put the first block at byte 22, 22 at
    // byte 28.
    explicit BankBuilder(quint8 variant = 0, quint8 model = 217, int headerPayload = 16);

    // Genos 1 defaults: model 66 with a tag block.
    static BankBuilder genos();
    // An old-format bank (Tyros 1).
    static BankBuilder tyros();

    BankBuilder& withTagBlock(const QByteArray& words = {});
    // The 36 payload bytes of the registration sequence (memory numbers from
    // 0, $FF ends; byte 35 the end action); shorter input is padded with $FF.
    BankBuilder& withSequence(const QByteArray& payload);
    // A memory of items (their bytes concatenated); empty gives "BHd" 00 00 00.
    BankBuilder& memory(const QByteArray& items = {});
    BankBuilder& memory(const QList<QByteArray>& items);
    BankBuilder& withoutEnd();

    QByteArray build() const;

private:
    quint8 m_variant;
    quint8 m_model;
    int m_headerPayload;
    bool m_tagBlock = false;
    QByteArray m_tagWords;
    QByteArray m_sequence;
    QList<QByteArray> m_memories;
    bool m_end = true;
};

// Checks a bank against its layout: file length field and size, the end
// marker last, every memory block's length and the items filling it exactly.
// Returns an empty text when all agree, else what disagrees.
QString bankLengthErrors(const QByteArray& bank);

// Position of memory n's "BHd" (from 1), -1 when missing.
qint64 memoryPos(const QByteArray& bank, int n);
// The items of memory n as (id, whole item bytes), walked by their lengths.
QList<QByteArray> memoryItems(const QByteArray& bank, int n);

QByteArray readFileBytes(const QString& path);
void writeFileBytes(const QString& path, const QByteArray& bytes);

} // namespace brenkolt::test
