#pragma once
// The two song tables, regs.dbf and regsi.dbf: their exact field lists, the
// header test that tells a song table of this program from any other dBase
// file, and the small conversions every user of the tables needs.

#include "foundation/user_message.h"
#include "bank/bank_of_row.h"
#include "platform/dbf/field_def.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <utility>

namespace brenkolt::platform::dbf {
class Table;
} // namespace brenkolt::platform::dbf

namespace brenkolt::foundation {
struct GridWidths;
} // namespace brenkolt::foundation

namespace brenkolt::songdb {

inline constexpr const char* kRegsFileName = "regs.dbf";
inline constexpr const char* kRegsiFileName = "regsi.dbf";

// Columns of regs.dbf in field order; the grid shows one column per field.
// The name keys (bank/bank_of_row.h) follow as the last two fields, hidden.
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
    colSubDirKey,
    colBankKey,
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

// True when a song table can keep a bank file named so (the name module's
// rule).
using bank::tableKeepsBankName;

// Joins a folder setting and the stored names into a native path.
QString joinPath(const QString& folder, const QString& subDir, const QString& name);

// The name fields' widths and the routine that gives a row's real bank file.
using bank::kBankWidth;
using bank::kSubDirWidth;

// Column widths in pixels set by OpenSongDatabase; -1 leaves the grid's default
// width, 0 hides the column. keyboardType is Setup's model index (-1 = none).
std::array<int, kRegsColumnCount> gridColumnWidths(const foundation::GridWidths& widths, int keyboardType);

// The upper-case field name of a grid column ("BANK"), empty when out of range.
QByteArray columnField(int column);

// Create Database builds the tables under this suffix beside the old ones;
// during the swap the old pair waits under the second.
inline constexpr const char* kSongTableBuildSuffix = ".new";
inline constexpr const char* kSongTableOldSuffix = ".old";

// The renames that put a built pair in place of the old one, in order: the
// old pair steps aside first, so that both tables always come from one build
// or can be completed from the built files.
QList<std::pair<QString, QString>> songTableSwapSteps(const QString& dbFolder);
// Puts the built pair in place; false, with the failed rename's target and
// the system's reason, when a rename failed, which leaves a state that
// RepairSongTableSwap completes.
bool ReplaceSongTables(const QString& dbFolder, QString* reason = nullptr);

// What the repair of a swap a stop interrupted did.
enum class SongTableSwapRepair {
    None,      // no swap had begun
    Completed, // both built tables were whole: they are in place, the old pair is gone
    PutBack,   // a built table was missing or cut short: the old pair is back in place
    Left,      // neither pair is whole: the files stay as they are
};
// Completes a swap a stop interrupted: once the old pair has begun to step
// aside (or, at a first build, the index has taken its place), the built
// files were whole, so each one still waiting is put in place and the old
// pair removed. Should a built table not be whole after all, the old pair
// goes back. Safe to run again at any point of its own.
SongTableSwapRepair RepairSongTableSwap(const QString& dbFolder);
// What the user is told of a repair: note 2485 (completed) or 2486 (put
// back), naming the Db folder; empty for None and Left.
foundation::UserMessage songTableSwapRepairMessage(SongTableSwapRepair repair, const QString& dbFolder);

// A change of the bank files that the song tables do not follow by
// themselves (the file-name cleaner's bank renames) marks the tables stale
// on disk before its first change; Create Database removes the mark once its
// new tables are in place. A start that finds the mark has the tables built
// anew, whatever moment a stop came in between.
inline constexpr const char* kSongTablesStaleName = "SongTables.stale";
QString songTablesStalePath(const QString& dbFolder);
// Empty on success, else the reason. Written whole (a temporary and a rename).
QString markSongTablesStale(const QString& dbFolder);
bool songTablesMarkedStale(const QString& dbFolder);
void clearSongTablesStale(const QString& dbFolder);

} // namespace brenkolt::songdb
