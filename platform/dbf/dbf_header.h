#pragma once
// The header of a dBase level-7 table file, parsed and built byte for byte, so
// that tables written by earlier versions and by other dBase tools open here and
// ours open there.
//
// Layout relied on (integers little-endian):
//   0        version: low three bits 4 = level 7 (0x04 plain, 0x8C with memo file)
//   1..3     date of the last update: year - 1900, month, day
//   4..7     record count, deleted records included
//   8..9     header length: 68 + 48 * fields + 1, more when a field-properties
//            block follows the terminator
//   10..11   record length: 1 (deletion flag) + the sum of the field widths
//   12..27   reserved, transaction, encryption and multi-user bytes: zero
//   28       production .mdx flag (1: an .mdx of the same base name belongs here)
//   29       language driver id
//   30..31   reserved
//   32..63   language driver name, zero-padded
//   64..67   reserved
//   68..     one 48-byte descriptor per field: 0..31 name (upper case, zero-
//            padded), 32 type, 33 width, 34 decimals, 35..36 reserved,
//            37 .mdx tag flag, 38..39 reserved, 40..43 next autoincrement
//            value, 44..47 reserved
//   then     0x0D terminating the descriptors
//   at the header length: the records, each a flag byte (' ' live, '*' deleted)
//            followed by the field bytes, blank-padded
//   after the last record: 0x1A end-of-file marker

#include "platform/dbf/field_def.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace brenkolt::platform::dbf {

// The parsed header plus the offsets the engine needs to address records.
struct DbfHeader {
    static constexpr int kPrefixSize = 68;
    static constexpr int kDescriptorSize = 48;
    static constexpr int kNameSize = 32;
    static constexpr int kMaxFieldWidth = 254;
    static constexpr int kMaxFields = 1024;
    static constexpr char kTerminator = 0x0D;
    static constexpr char kEndOfFile = 0x1A;
    static constexpr char kLive = ' ';
    static constexpr char kDeleted = '*';
    static constexpr quint8 kVersionLevel7 = 0x04;
    static constexpr quint8 kLanguageDriverId = 0x57;
    static constexpr const char* kLanguageDriverName = "DBWINUS0";

    static constexpr int kRecordCountOffset = 4;
    static constexpr int kDateOffset = 1;
    static constexpr int kMdxFlagOffset = 28;
    static constexpr int kDescriptorMdxFlag = 37;

    quint8 version = kVersionLevel7;
    quint32 recordCount = 0;
    int headerLength = 0;
    int recordLength = 0;
    bool productionMdx = false;
    QList<FieldDef> fields;
    QList<int> offsets; // byte offset of each field inside a record (flag byte = 0)

    // Reads the header from the first bytes of a file; fileSize lets it tell a
    // truncated file from a sound one. On failure the error says what is wrong,
    // without the file name (the caller adds it).
    static std::optional<DbfHeader> parse(const QByteArray& bytes, qint64 fileSize, QString* error);
    // The number of leading bytes parse() needs: at least 32, then the header length.
    static int headerLengthOf(const QByteArray& first32);

    // Checks a list of field definitions for creation; empty string when valid.
    static QString validateFields(const QList<FieldDef>& fields);
    // The whole header of a new empty table, terminator included.
    static QByteArray build(const QList<FieldDef>& fields, QDate date);
    static QByteArray dateBytes(QDate date);

    qint64 recordOffset(quint32 recNo) const { return headerLength + qint64(recNo - 1) * recordLength; }
};

// The bytes of a value that a character field of `width` bytes keeps: a text
// too long for it is cut, never inside a UTF-8 character.
qsizetype keptLength(QByteArrayView value, int width);
// Writes a value into a field at `at`: the kept bytes, then blanks to its width.
void putFieldValue(char* at, int width, QByteArrayView value);

} // namespace brenkolt::platform::dbf
