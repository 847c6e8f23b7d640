// Parsing and building the level-7 header; every check here guards the engine
// against reading past the data or trusting a damaged size field.

#include "platform/dbf/dbf_header.h"

#include "platform/codepage/codepage.h"

#include <QSet>

#include <cstring>

namespace brenkolt::platform::dbf {

namespace {

// Reads, checks and builds the header of a dBase level 7 table, and fills fields of a record.
// Parsing walks the field descriptors up to the terminator, derives each field's offset from the
// widths before it and compares the sums with the stored sizes. Building writes the same layout
// and checks nothing itself, so a new field list has to pass validateFields first.
quint16 readU16(const QByteArray& b, int at)
{
    // The low byte comes first: 41 01 is 0x0141, or 321. Without quint8, a byte of 0x80 or above
    // could be sign-extended and spoil the upper bits.
    return quint16(quint8(b[at])) | quint16(quint16(quint8(b[at + 1])) << 8);
}

quint32 readU32(const QByteArray& b, int at)
{
    return quint32(quint8(b[at])) | (quint32(quint8(b[at + 1])) << 8) | (quint32(quint8(b[at + 2])) << 16)
        | (quint32(quint8(b[at + 3])) << 24);
}

void writeU16(QByteArray& b, int at, quint16 v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char(v >> 8);
}

bool isNameChar(char c, bool first)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
        return true;
    return !first && ((c >= '0' && c <= '9') || c == '_');
}

} // namespace

// Gives the length of the whole header, which parse needs in its bytes; 0 means that there were
// too few bytes to tell.
int DbfHeader::headerLengthOf(const QByteArray& first32)
{
    if (first32.size() < 12)
        return 0;
    return readU16(first32, 8);
}

// The file size is passed separately because bytes need only cover the header. On failure the
// result is empty and error, if given, holds the reason; on success error is left untouched.
std::optional<DbfHeader> DbfHeader::parse(const QByteArray& bytes, qint64 fileSize, QString* error)
{
    auto fail = [&](const QString& what) -> std::optional<DbfHeader> {
        if (error)
            *error = what;
        return std::nullopt;
    };
    if (fileSize < 32 || bytes.size() < 32)
        return fail(QStringLiteral("the file is too short for a dBase table header"));
    DbfHeader h;
    h.version = quint8(bytes[0]);
    // Only the low three bits state the level, so 0x8C passes as well as 0x04.
    if ((h.version & 0x07) != 4)
        return fail(QStringLiteral("the file is not a dBase level 7 table (version byte 0x%1)")
                        .arg(h.version, 2, 16, QLatin1Char('0')));
    h.recordCount = readU32(bytes, kRecordCountOffset);
    h.headerLength = readU16(bytes, 8);
    h.recordLength = readU16(bytes, 10);
    if (h.headerLength < kPrefixSize + kDescriptorSize + 1)
        return fail(QStringLiteral("the header length %1 is too small for a level 7 table").arg(h.headerLength));
    // From here on, every index below headerLength lies within bytes, which the loop relies on.
    if (h.headerLength > fileSize || bytes.size() < h.headerLength)
        return fail(QStringLiteral("the file ends inside its header"));
    h.productionMdx = bytes[kMdxFlagOffset] != 0;

    int pos = kPrefixSize;
    // Byte 0 of a record is its deletion mark, so the fields start at 1: widths 10 and 5 give
    // offsets 1 and 11 and a record length of 16.
    int recordLength = 1;
    QSet<QByteArray> names;
    while (true) {
        // This comes before the terminator test so that bytes[pos] is never read beyond the
        // header.
        if (pos >= h.headerLength)
            return fail(QStringLiteral("the field list has no terminator"));
        if (bytes[pos] == kTerminator)
            break;
        if (pos + kDescriptorSize > h.headerLength)
            return fail(QStringLiteral("the field list has no terminator"));
        const int number = int(h.fields.size()) + 1;
        // A name shorter than its slot ends at the first zero byte; one that fills the slot has
        // none and is taken whole.
        QByteArray name = bytes.mid(pos, kNameSize);
        const int nul = name.indexOf('\0');
        if (nul >= 0)
            name.truncate(nul);
        if (name.isEmpty())
            return fail(QStringLiteral("field %1 has no name").arg(number));
        FieldDef f;
        f.name = name;
        f.type = bytes[pos + 32];
        f.length = quint8(bytes[pos + 33]);
        f.decimals = quint8(bytes[pos + 34]);
        if (f.length == 0)
            return fail(QStringLiteral("field %1 (%2) has width 0").arg(number).arg(QString::fromLatin1(name)));
        // Names are compared in upper case, so Name and NAME count as the same field.
        if (names.contains(name.toUpper()))
            return fail(QStringLiteral("the field name %1 occurs twice").arg(QString::fromLatin1(name)));
        names.insert(name.toUpper());
        h.offsets.append(recordLength);
        recordLength += f.length;
        h.fields.append(f);
        pos += kDescriptorSize;
    }
    if (h.fields.isEmpty())
        return fail(QStringLiteral("the table has no fields"));
    // This also keeps the division below from a zero divisor, since the sum is at least 2 by now.
    if (recordLength != h.recordLength)
        return fail(QStringLiteral("the record length %1 does not match the fields (%2)")
                        .arg(h.recordLength)
                        .arg(recordLength));
    // Only whole records count: a file of 1000 bytes with a 200-byte header and 11-byte records
    // has room for 72. Bytes left over after the declared records are accepted.
    const qint64 room = (fileSize - h.headerLength) / h.recordLength;
    if (qint64(h.recordCount) > room)
        return fail(QStringLiteral("the file is shorter than its header states (%1 records declared, %2 present)")
                        .arg(h.recordCount)
                        .arg(room));
    return h;
}

// Returns an empty string when the list can be built, else the reason for the first fault found.
QString DbfHeader::validateFields(const QList<FieldDef>& fields)
{
    if (fields.isEmpty())
        return QStringLiteral("a table needs at least one field");
    if (fields.size() > kMaxFields)
        return QStringLiteral("a table holds at most %1 fields").arg(kMaxFields);
    QSet<QByteArray> names;
    int recordLength = 1;
    for (const FieldDef& f : fields) {
        const QString name = QString::fromLatin1(f.name);
        // The name must leave room for at least one zero byte in its slot, which ends it when it
        // is read back.
        if (f.name.isEmpty() || f.name.size() >= kNameSize)
            return QStringLiteral("the field name \"%1\" must have 1 to 31 characters").arg(name);
        for (int i = 0; i < f.name.size(); ++i) {
            if (!isNameChar(f.name[i], i == 0))
                return QStringLiteral("the field name \"%1\" may hold letters, digits and _ only, "
                                      "beginning with a letter")
                    .arg(name);
        }
        if (names.contains(f.name.toUpper()))
            return QStringLiteral("the field name %1 occurs twice").arg(name);
        names.insert(f.name.toUpper());
        // Stricter than parse, which takes any type letter: tables with other types can be read
        // but not created.
        if (f.type != 'C')
            return QStringLiteral("field %1: only character fields can be created").arg(name);
        if (f.length < 1 || f.length > kMaxFieldWidth)
            return QStringLiteral("field %1: the width must be 1 to %2").arg(name).arg(kMaxFieldWidth);
        recordLength += f.length;
    }
    // The header stores the record length in 16 bits, and build would cut a larger sum without
    // notice.
    if (recordLength > 0xFFFF)
        return QStringLiteral("the record is longer than 65535 bytes");
    return {};
}

QByteArray DbfHeader::dateBytes(QDate date)
{
    QByteArray b(3, '\0');
    // The year is stored as an offset from 1900 in one byte, so 2024 becomes 124 and years outside
    // 1900 to 2155 are clamped. A null date gives three zero bytes.
    b[0] = char(qBound(0, date.year() - 1900, 255));
    b[1] = char(date.month());
    b[2] = char(date.day());
    return b;
}

QByteArray DbfHeader::build(const QList<FieldDef>& fields, QDate date)
{
    // The extra byte is the terminator after the last descriptor.
    const int headerLength = kPrefixSize + int(fields.size()) * kDescriptorSize + 1;
    int recordLength = 1;
    for (const FieldDef& f : fields)
        recordLength += f.length;
    // Whatever isn't set below stays zero; this includes the record count and the padding that
    // ends each name.
    QByteArray h(headerLength, '\0');
    h[0] = char(kVersionLevel7);
    h.replace(kDateOffset, 3, dateBytes(date));
    writeU16(h, 8, quint16(headerLength));
    writeU16(h, 10, quint16(recordLength));
    h[29] = char(kLanguageDriverId);
    const QByteArray driver(kLanguageDriverName);
    // Replacing as many bytes as are put in keeps the header's length, so the offsets that follow
    // stay right; the date and the names are written the same way.
    h.replace(32, driver.size(), driver);
    int pos = kPrefixSize;
    for (const FieldDef& f : fields) {
        const QByteArray name = f.name.toUpper();
        h.replace(pos, name.size(), name);
        h[pos + 32] = f.type;
        h[pos + 33] = char(f.length);
        h[pos + 34] = char(f.decimals);
        pos += kDescriptorSize;
    }
    h[pos] = kTerminator;
    return h;
}

qsizetype keptLength(QByteArrayView value, int width)
{
    // The result may be less than width: "Gr\xC3\xBC" at width 3 keeps 2 bytes, since the third
    // would be half a character.
    return wholeCharactersWithin(value, width);
}

// Writes exactly width bytes at the given place, which the caller must own; value may overlap
// them, as memmove allows for that.
void putFieldValue(char* at, int width, QByteArrayView value)
{
    const qsizetype n = keptLength(value, width);
    // An empty view may carry a null pointer, which memcpy must never see.
    if (n > 0)
        std::memmove(at, value.data(), size_t(n));
    // Blanks fill the rest, so nothing of a longer earlier value remains; an empty value blanks
    // the whole field.
    std::memset(at + n, ' ', size_t(width - n));
}

} // namespace brenkolt::platform::dbf
