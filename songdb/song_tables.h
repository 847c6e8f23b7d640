#pragma once
// The two song tables, regs.dbf and regsi.dbf: their exact field lists, the
// header test that tells a song table of this program from any other dBase
// file, and the small conversions every user of the tables needs.

#include "platform/dbf/field_def.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

namespace brenkolt::foundation {
struct GridWidths;
} // namespace brenkolt::foundation

namespace brenkolt::songdb {

inline constexpr const char* kRegsFileName = "regs.dbf";
inline constexpr const char* kRegsiFileName = "regsi.dbf";

// Columns of regs.dbf in field order; the grid shows one column per field.
enum RegsColumn {
    colREG,
    colMem,
    colBank,
    colSubDir,
    colPDF,
    colTXT,
    colFNR,
    colSNR,
    colNR,
    colMK,
    colGEN1,
    colBSNR,
    colBankExt,
    colSubDirExt,
    kRegsColumnCount
};

// Row kinds as REG stores them (the memory kinds begin with a blank).
inline constexpr const char* kRegBank = "BF";
inline constexpr const char* kRegMemory = " MT";
inline constexpr const char* kRegNewRegist = " MNN";

enum class RowKind { Bank, Memory, NewRegist, Other };
RowKind rowKindOf(const QByteArray& reg);

QList<platform::dbf::FieldDef> regsFields();
QList<platform::dbf::FieldDef> regsiFields();

// A regs.dbf written by Create Database has BSNR as its twelfth field, whose
// descriptor begins at byte 596; anything else is refused.
bool CheckRegsDbfHeader(const QString& Path);

// Names in the tables come from file systems and banks: UTF-8 where valid,
// else Windows-1252.
QString fieldText(const QByteArray& bytes);
QByteArray textField(const QString& text, const QByteArray& likeBytes);

// Joins a folder setting and the stored names into a native path.
QString joinPath(const QString& folder, const QString& subDir, const QString& name);

// Column widths in pixels set by OpenSongDatabase; -1 leaves the grid's default
// width, 0 hides the column. keyboardType is Setup's model index (-1 = none).
std::array<int, kRegsColumnCount> gridColumnWidths(const foundation::GridWidths& widths, int keyboardType);

// The upper-case field name of a grid column ("BANK"), empty when out of range.
QByteArray columnField(int column);

} // namespace brenkolt::songdb
