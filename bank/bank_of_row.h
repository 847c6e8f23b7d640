#pragma once
// Where the bank file of a song-table row lies. The tables keep a bank's
// folder (SubDir) and file name (Bank) in fields narrower than names may be,
// cut at a whole character; this is the one routine that turns a row back
// into the real folder and file, so that the cut text never reaches a file,
// a message or a tool.

#include "foundation/user_message.h"

#include <QByteArray>
#include <QString>

namespace brenkolt::platform::dbf {
class Table;
} // namespace brenkolt::platform::dbf

namespace brenkolt::bank {

// The widths of the name fields, in bytes: SubDir (and SubDirExt) and Bank
// (and BankExt) in both song tables.
inline constexpr int kSubDirWidth = 20;
inline constexpr int kBankWidth = 54;

// Where a name was cut, the fields added at the song tables' end keep a short
// key of the whole name, so that two names that agree up to the cut are told
// apart. Tables written before these fields existed lack them and read as if
// no key were kept; older readers skip them.
inline constexpr const char* kSubDirKeyField = "SUBDIRKEY";
inline constexpr const char* kBankKeyField = "BANKKEY";
inline constexpr int kNameKeyWidth = 8;

// The bytes a field of width bytes keeps of name (cut at a whole character,
// trailing blanks dropped): what lists built from the table show.
QByteArray keptInField(const QString& name, int width);

// The key kept for name in a field of width bytes: empty when the name fits
// whole.
QByteArray nameKey(const QString& name, int width);
// Writes both keys of a row for these whole names, where the table has the
// fields: the current row (in edit or append) when recNo is 0, else record
// recNo of a table in a bulk change. An empty name leaves its key blank (a
// memory row names no bank file in Bank). Every writer that puts a name into
// SubDir or Bank writes its key with it: a key left from the old name would
// tell the row's bank from the wrong files.
bool setNameKeys(platform::dbf::Table& table, const QString& subDir, const QString& bank, int recNo = 0);

// The real folder and file of a row.
struct RowBank {
    enum class State {
        Found,   // the bank file exists under these names
        Missing, // no such file; the stored names are whole, so they are its names
        Unknown, // a stored name may be cut, and no file or several fit it
    };
    State state = State::Missing;
    QString subDir; // the folder's name below the Bank folder
    QString bank;   // the file's name
    QString path;   // Bank folder/subDir/bank, native
    QString storedSubDir, storedBank; // as the fields hold them
    bool known() const { return state != State::Unknown; }
    bool found() const { return state == State::Found; }
};

// The row's bank from its SubDir and Bank fields and the keys beside them:
// the names as stored where they exist (and no key says they were cut from
// another), else the one folder and file whose names the fields would have
// kept in just these bytes and whose keys match where the table keeps keys.
RowBank bankOfRow(const QString& bankFolder, const QByteArray& subDirField, const QByteArray& bankField,
                  const QByteArray& subDirKey = {}, const QByteArray& bankKey = {});
// The same for a record of a song table (the current row when recNo is 0);
// the row must name a bank file in Bank (a bank row of regs.dbf, a row of
// regsi.dbf).
RowBank bankOfRow(const QString& bankFolder, const platform::dbf::Table& table, int recNo = 0);
// The real folder of any row (memory rows share their bank's folder): the
// stored text where it names a folder or none fits it, the one folder that
// fits, else empty with *known false.
QString subDirOfRow(const QString& bankFolder, const platform::dbf::Table& table, int recNo = 0,
                    bool* known = nullptr);

// The path of bankOfRow, or the path the fields spell where the bank cannot
// be told (it names no file).
QString bankFileOfRow(const QString& bankFolder, const QByteArray& subDirField, const QByteArray& bankField);

// True when record recNo of a song table keeps these whole names: its
// SubDir and Bank hold what their fields keep of them (Bank in any letter
// case) and its keys, where it has them, are theirs. An empty bank matches
// on the folder alone.
bool rowKeeps(const platform::dbf::Table& table, int recNo, const QString& subDir, const QString& bank);

// The alert that a row's bank cannot be told from the song table.
foundation::UserMessage unknownBankMessage(const RowBank& bank);

} // namespace brenkolt::bank
