#pragma once
// The byte layout of a registration bank (*.RGT) as every reader and writer
// sees it: sizes, markers, big-endian fields. All helpers stay inside the bytes
// they are given, whatever a damaged file holds.

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

#include <array>

namespace brenkolt::bank {

// Readers keep a private image of 400,001 bytes; a bank that fills it (more
// than 400,000 bytes) is too large to be handled, and is never written back.
constexpr qsizetype kImageSize = 400001;
constexpr qsizetype kMaxBankSize = 400000;

constexpr int kFileLengthPos = 16;
constexpr int kVariantPos = 6;
constexpr int kModelPos = 7;

constexpr char kBlockMarker[] = "BHd";
constexpr char kItemMarker[] = "GPm";
constexpr char kEndMarker[] = "FEnd";

enum BlockKind : quint8 { kMemoryBlock = 0, kSequenceBlock = 1, kTagBlock = 2 };

// The ids whose payload is text, in the format's own order (`TextChunkTypes`).
constexpr std::array<quint8, 10> TextChunkTypes = {1, 5, 9, 37, 57, 58, 64, 100, 101, 219};

void SplitLongToBytes(quint32 value, quint8& B1, quint8& B2, quint8& B3, quint8& B4);
quint32 JoinBytesToLong(quint8 B1, quint8 B2, quint8 B3, quint8 B4);

// Byte access that answers `outside` for positions outside the array.
inline quint8 byteAt(const QByteArray& data, qint64 pos, quint8 outside = 0xFF)
{
    return (pos >= 0 && pos < data.size()) ? quint8(data[qsizetype(pos)]) : outside;
}

// True when the bytes at pos read pattern (len bytes); never reads outside data
// nor beyond `limit` (an exclusive end, such as the used length).
bool matchAt(const QByteArray& data, qint64 pos, const char* pattern, int len, qint64 limit = -1);

// "BHd" followed by the kind byte.
bool isBlockAt(const QByteArray& data, qint64 pos, quint8 kind, qint64 limit = -1);
// "BHd" of any kind.
bool isAnyBlockAt(const QByteArray& data, qint64 pos, qint64 limit = -1);
bool isEndAt(const QByteArray& data, qint64 pos, qint64 limit = -1);
bool isItemAt(const QByteArray& data, qint64 pos, qint64 limit = -1);
bool isItemAt(const QByteArray& data, qint64 pos, quint8 id, qint64 limit = -1);

// The first position p in [from, before) where `pattern` lies whole inside
// [0, limit) (the array's size when limit is negative); -1 if none. Scans
// that would test every position of an image jump from candidate to
// candidate instead.
qint64 findFrom(const QByteArray& data, qint64 from, qint64 before, QByteArrayView pattern, qint64 limit = -1);

// The last "FEnd" that lies whole inside [0, limit); -1 if none. What lies
// behind the last byte that is not zero cannot hold one, so the image's
// zeroed tail is passed over in words.
qint64 lastEndBefore(const QByteArray& data, qint64 limit);

// 16-bit big-endian field; 0 when it does not lie inside the array.
quint16 readU16(const QByteArray& data, qint64 pos);
// Ignored when the field does not lie inside the array.
void writeU16(QByteArray& data, qint64 pos, quint16 value);
quint32 readU32(const QByteArray& data, qint64 pos);
void writeU32(QByteArray& data, qint64 pos, quint32 value);

// Header bytes 16 to 19.
void writeFileLengthField(QByteArray& data, quint32 length);

} // namespace brenkolt::bank
