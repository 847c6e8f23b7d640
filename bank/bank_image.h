#pragma once
// A bank read whole into a fixed-size private image, changed in memory and
// written back whole: the working form of every bank writer.

#include "bank/bank_format.h"
#include "bank/bank_walk.h"

#include <QByteArray>
#include <QString>

namespace brenkolt::bank {

// Start and end of one registration memory inside an image.
struct MemorySpan {
    qint64 start = -1; // its "BHd"
    qint64 next = -1;  // where the walk goes on after it: the next block or the "FEnd"
    bool found() const { return start >= 0 && next > start; }
    qint64 last() const { return next - 1; }
};

// The private image of one bank: a buffer pre-filled with one byte value, the
// count of bytes read (`Count`) and whether the read covered the whole file.
class BankImage {
public:
    explicit BankImage(qsizetype capacity = kImageSize, quint8 fill = 0xFF);

    // Reads up to capacity bytes; false when the file does not open.
    bool read(const QString& path);

    const QString& path() const { return m_path; }
    bool isRead() const { return m_read; }
    // The read took the whole file and the bank was not larger than a bank may
    // be; only such an image may be written back over its file.
    bool complete() const;
    qint64 fileSize() const { return m_fileSize; }

    qint64 count() const { return m_count; }
    void setCount(qint64 count);
    qsizetype capacity() const { return m_data.size(); }
    quint8 fill() const { return m_fill; }

    QByteArray& data()
    {
        m_dirtyEnd = m_data.size();
        return m_data;
    }
    const QByteArray& data() const { return m_data; }
    quint8 at(qint64 pos) const { return byteAt(m_data, pos, m_fill); }
    void set(qint64 pos, quint8 value);

    // Header bytes 6 and 7 (0 for a bank shorter than that).
    quint8 variant() const { return m_count > kVariantPos ? at(kVariantPos) : 0; }
    quint8 model() const { return m_count > kModelPos ? at(kModelPos) : 0; }

    // Byte moves that keep the bank inside kMaxBankSize and the image; each
    // returns false and changes nothing when the result would not fit.
    bool insertAt(qint64 pos, const QByteArray& bytes);
    bool removeAt(qint64 pos, qint64 n);
    bool replaceAt(qint64 pos, qint64 oldLength, const QByteArray& bytes);

    // The bank walked by its length fields over the bytes read.
    BankWalk walk() const { return walkBank(m_data, m_count); }

    // Memory n (from 1) as the walk finds it.
    MemorySpan locateMemory(int n) const;

    // The first item of id `id` the walk finds at a position from `from` up to
    // below `to`, -1 when there is none.
    qint64 findItem(qint64 from, qint64 to, quint8 id) const;

    // The first item of id `id` of memory n (from 1); pos -1 when the memory
    // or the item is not there.
    WalkedPart memoryItem(int n, quint8 id) const;

    // Restores what every bank must satisfy: the used length ends at the
    // "FEnd" the walk arrives at + 6, the file length field holds it, and
    // every memory block's length reaches where the walk goes on after it.
    // False, with nothing changed, when the walk arrives at no "FEnd".
    bool restoreLengths();

    // After a change of d bytes inside memory block `memory` of `walked` (a
    // walk made before the change): the block's length field, the used length
    // (the walk's "FEnd" + 6) and the file length field follow it. False, with
    // nothing changed, when the block would be too long for its field.
    bool followMemoryChange(const BankWalk& walked, const WalkedPart& memory, qint64 d);

    void setFileLengthField(quint32 length);

private:
    QString m_path;
    QByteArray m_data;
    // Bytes from here on still hold the fill value, so a read fills only what
    // the bank before left (scanning many banks would spend most of its time
    // filling).
    qsizetype m_dirtyEnd = 0;
    quint8 m_fill;
    qint64 m_count = 0;
    qint64 m_fileSize = 0;
    bool m_read = false;
    bool m_complete = false;
};

} // namespace brenkolt::bank
