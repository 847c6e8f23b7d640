// Reading a bank into its image and the bounded moves inside it.

#include "bank/bank_image.h"

#include <QFile>

#include <algorithm>
#include <cstring>

namespace brenkolt::bank {

// Holds one bank in a buffer of fixed size, where m_count marks how many bytes are in use. Reading
// fills the buffer from a file, edits shift bytes and adjust the count, and lookups walk the
// blocks afresh, so positions found before an edit may be stale after it. Edits do not touch the
// length fields; restoreLengths or followMemoryChange brings these in line afterwards. Methods
// that may change bytes raise m_dirtyEnd to the full size, which tells the next read how much to
// refill.
BankImage::BankImage(qsizetype capacity, quint8 fill)
    : m_data(capacity, char(fill)), m_fill(fill)
{
}

bool BankImage::read(const QString& path)
{
    m_path = path;
    // Only the part the previous bank or edits may have touched is refilled, so this must run
    // before m_dirtyEnd is reset.
    std::memset(m_data.data(), char(m_fill), size_t(m_dirtyEnd));
    m_dirtyEnd = 0;
    m_count = 0;
    m_fileSize = 0;
    m_read = false;
    m_complete = false;
    QFile file(path);
    // Unbuffered: the bytes go straight into the image, not through a copy.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    m_fileSize = file.size();
    // Assumes the whole buffer is dirty until the read succeeds, as a failed read may have left
    // bytes behind.
    m_dirtyEnd = m_data.size();
    const qint64 got = file.read(m_data.data(), m_data.size());
    if (got < 0)
        return false;
    m_count = got;
    m_dirtyEnd = got;
    m_read = true;
    // Both tests are needed: a file of 400,001 bytes is read whole yet is too large, while a
    // longer one is cut off at the capacity.
    m_complete = m_fileSize == m_count && m_count <= kMaxBankSize;
    return true;
}

bool BankImage::complete() const
{
    return m_read && m_complete;
}

void BankImage::setCount(qint64 count)
{
    // Moves only the end of the used bytes; the bytes themselves stay as they are.
    m_count = std::clamp<qint64>(count, 0, m_data.size());
}

void BankImage::set(qint64 pos, quint8 value)
{
    m_dirtyEnd = m_data.size();
    if (pos >= 0 && pos < m_data.size())
        m_data[qsizetype(pos)] = char(value);
}

bool BankImage::insertAt(qint64 pos, const QByteArray& bytes)
{
    m_dirtyEnd = m_data.size();
    const qint64 n = bytes.size();
    const qint64 limit = std::min<qint64>(kMaxBankSize, m_data.size());
    if (pos < 0 || pos > m_count || m_count + n > limit)
        return false;
    char* d = m_data.data();
    // The ranges can overlap, hence memmove. With 100 bytes used, 5 new ones at 40 push bytes 40
    // to 99 up to 45 to 104.
    std::memmove(d + pos + n, d + pos, size_t(m_count - pos));
    std::memcpy(d + pos, bytes.constData(), size_t(n));
    m_count += n;
    return true;
}

bool BankImage::removeAt(qint64 pos, qint64 n)
{
    m_dirtyEnd = m_data.size();
    if (pos < 0 || n < 0 || pos + n > m_count)
        return false;
    char* d = m_data.data();
    std::memmove(d + pos, d + pos + n, size_t(m_count - pos - n));
    // The freed bytes at the end take the fill value again, so nothing of the old tail remains
    // behind the count.
    std::memset(d + m_count - n, char(m_fill), size_t(n));
    m_count -= n;
    return true;
}

bool BankImage::replaceAt(qint64 pos, qint64 oldLength, const QByteArray& bytes)
{
    m_dirtyEnd = m_data.size();
    if (pos < 0 || oldLength < 0 || pos + oldLength > m_count)
        return false;
    const qint64 n = bytes.size();
    // Only the difference in length is moved. Replacing 4 bytes by 6 inserts the last 2 behind the
    // old ones, then overwrites the first 4. The insert comes first, so if it does not fit the old
    // bytes are still intact.
    if (n > oldLength) {
        const QByteArray tail = bytes.mid(qsizetype(oldLength));
        if (!insertAt(pos + oldLength, tail))
            return false;
    } else if (n < oldLength) {
        removeAt(pos + n, oldLength - n);
    }
    std::memcpy(m_data.data() + pos, bytes.constData(), size_t(std::min(n, oldLength)));
    return true;
}

MemorySpan BankImage::locateMemory(int n) const
{
    const WalkedPart memory = walkedMemory(walk(), n);
    return {memory.pos, memory.end};
}

qint64 BankImage::findItem(qint64 from, qint64 to, quint8 id) const
{
    to = std::min(to, m_count);
    for (const WalkedPart& block : walk().blocks) {
        // Blocks that end at or before the range are passed over; one with a negative end is still
        // searched.
        if (block.end >= 0 && block.end <= from)
            continue;
        if (block.pos >= to)
            break;
        qint64 found = -1;
        forEachItem(m_data, block, [&found, from, to, id](const WalkedPart& item) {
            if (item.kind == id && item.pos >= from && item.pos < to)
                found = item.pos;
            // True, to go on, only while nothing is found and the item lies below the range's end.
            return found < 0 && item.pos < to;
        });
        if (found >= 0)
            return found;
    }
    return -1;
}

WalkedPart BankImage::memoryItem(int n, quint8 id) const
{
    return walkedItem(m_data, walkedMemory(walk(), n), id);
}

bool BankImage::restoreLengths()
{
    m_dirtyEnd = m_data.size();
    const BankWalk walked = walk();
    if (walked.endMarker < 0 || walked.usedLength() > m_data.size())
        return false;
    // The count is set first because setFileLengthField tests it before writing.
    m_count = walked.usedLength();
    setFileLengthField(quint32(m_count));
    for (const WalkedPart& block : walked.blocks) {
        if (block.kind != kMemoryBlock)
            continue;
        // A block too long for its 16-bit field cannot be made right.
        if (block.actualLength() > 0xFFFF)
            return false;
        writeU16(m_data, block.pos + 4, quint16(block.actualLength()));
    }
    return true;
}

bool BankImage::followMemoryChange(const BankWalk& walked, const WalkedPart& memory, qint64 d)
{
    // d is negative when bytes were removed: a block of 1000 with d = -20 gets 980. The length
    // comes from the earlier walk, so the change is not counted twice.
    const qint64 blockLength = memory.actualLength() + d;
    if (walked.endMarker < 0 || blockLength < 0 || blockLength > 0xFFFF)
        return false;
    m_dirtyEnd = m_data.size();
    writeU16(m_data, memory.pos + 4, quint16(blockLength));
    setCount(walked.usedLength() + d);
    setFileLengthField(quint32(m_count));
    return true;
}

void BankImage::setFileLengthField(quint32 length)
{
    m_dirtyEnd = m_data.size();
    // A file too short for the field has no header to carry it.
    if (m_count >= kFileLengthPos + 4)
        writeFileLengthField(m_data, length);
}

} // namespace brenkolt::bank
