#pragma once
// Where the bank file of a song-table row lies. The tables keep a bank's
// folder (SubDir) and file name (Bank) in fields narrower than names may be,
// cut at a whole character; this is the one routine that turns a row back
// into the real folder and file, so that the cut text never reaches a file,
// a message or a tool.

#include "foundation/user_message.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QString>

#include <array>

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

// The fields that hold a row's names, links and keys, for the code that
// copies or moves whole rows between the song tables without reading them.
inline constexpr std::array<const char*, 8> kNameFields = {"BANK", "BANKEXT", "SUBDIR", "SUBDIREXT",
                                                          "PDF",  "TXT",     kSubDirKeyField, kBankKeyField};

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

// True when record recNo is meant by a folder and bank file (empty: any)
// given as their real names or as the table keeps them: rowKeeps, or the
// stored text itself.
bool rowMeantBy(const platform::dbf::Table& table, int recNo, const QString& subDir, const QString& bank);

// True when a song table (regs.dbf or regsi.dbf) can keep a bank file named
// so: whole in Bank and BankExt, or cut there beside the key that tells it
// from names sharing the cut. A closed or absent table keeps anything.
bool tableKeepsBankName(const platform::dbf::Table* table, const QString& name);

// Moves a song table to its first row whose bank file name begins with
// prefix, in any letter case, as far as the Bank field keeps the prefix; the
// real name (bankOfRow) tells whether the row is the one sought.
bool locateBankNameStart(platform::dbf::Table& table, const QString& prefix);

// The alert that a row's bank cannot be told from the song table.
foundation::UserMessage unknownBankMessage(const RowBank& bank);

// True when record recNo (the current row when 0) of a song table is a bank
// row: by its kind, or, in a table whose kind was lost, by the key of a cut
// bank name, never by ".RGT" in a name that may be cut away.
bool isBankRow(const platform::dbf::Table& table, int recNo = 0);

// The real folder of record recNo, whole, as a sub-folder chosen by its name
// compares with it: the folder the row's bank lies in, else the one folder
// its stored text fits, else that text.
QString realSubDirOfRow(const QString& bankFolder, const platform::dbf::Table& table, int recNo = 0);

// True when record recNo (the current row when 0) lies in the folder named
// by subDir: whole, or as the table keeps it, compared also in the
// transliterated form (umlauts as letter pairs), as the filter line and the
// Ext fields compare. "*" takes every folder.
bool rowInSubDir(const QString& bankFolder, const platform::dbf::Table& table, const QString& subDir,
                 int recNo = 0);

// A memory row's registration name as its Bank field keeps it (the name up
// to its first ".", which no tool needs longer), as text.
QString registrationNameOfRow(const platform::dbf::Table& table, int recNo = 0);
// The same in the bytes the table stores (its own code page), for finding
// the rows that hold that name.
QByteArray storedRegistrationName(const platform::dbf::Table& table, int recNo = 0);
// The name a row stands for: a bank row's real bank file, a memory row's
// registration name.
QString nameOfRow(const QString& bankFolder, const platform::dbf::Table& table, int recNo = 0);
// Marks a row in its Bank field (a run's "Deleted" or "Relocated"); BankExt
// keeps the name, so that the name filter still finds the row.
bool markRow(platform::dbf::Table& table, const QByteArray& marker, int recNo = 0);
// Writes the name a row stands for into Bank and BankExt, in the bytes
// given: a memory row's registration name, or a bank row's file name (whose
// keys setNameKeys writes beside it).
bool setNameOfRow(platform::dbf::Table& table, const QByteArray& storedName, int recNo = 0);
// True when a song table's Bank and BankExt keep the name whole; a closed
// or absent table keeps anything.
bool fieldsKeepNameWhole(const platform::dbf::Table* table, const QByteArray& storedName);

// Writes a bank row's names: its folder and bank file whole into SubDir,
// Bank and their Ext twins as far as the fields keep them, with the keys of
// the whole names (the current row when recNo is 0).
bool setBankRowNames(platform::dbf::Table& table, const QString& subDir, const QString& bankFile, int recNo = 0);
// The same for a memory row: Bank holds the registration name.
bool setMemoryRowNames(platform::dbf::Table& table, const QString& subDir, const QByteArray& registrationName,
                       int recNo = 0);

// Filter clauses on the name fields, for the table engine's filter: names
// are compared in their Ext form (umlauts as letter pairs), as the song
// filter compares a typed pattern; a double quote in the pattern is dropped,
// so that no name can change the expression. notEqual gives "<>".
enum class NameField { SubDir, Bank };
QByteArray nameFilterClause(NameField field, bool notEqual, const QByteArray& pattern);
// True when a song table keeps the keys of cut folder names: it has their
// field, and no row keeps a cut folder name without its key. Rows written
// before the keys (their field empty, or no field at all) tell the folders
// that agree up to the cut apart by nothing: such a table is read as it was,
// a folder by what its field keeps. A name that fills the field but is a
// folder of bankFolder as it stands is whole and needs no key.
bool keepsNameKeys(const platform::dbf::Table& table, const QString& bankFolder);
// The clause that admits the rows of one folder, named whole in the form the
// table stores names in, by the rule bankOfRow tells a row's folder by: what
// its SubDirExt field keeps of the name and, where the name was cut and the
// table keeps keys (keyed), the key of the whole name, so that two folders
// that agree up to the cut admit each only its own rows. In a table without
// keys a name as the field keeps it admits every folder of that cut.
QByteArray subDirFilterClause(const QByteArray& storedSubDir, bool keyed);

// The document links of a row: the PDF field names a score or book in the
// PDF folder, the TXT field a text document in the Doc folder.
enum class LinkField { Score, Text };
struct LinkFolders {
    QString pdfFolder, docFolder;
    QString documentExtension; // "doc", "txt"
};
inline constexpr const char* kLinkNotSet = "Not set";

// The part of a bank file name its documents are named from: up to and with
// the first ".", a "+" part dropped ("Name+3.S917.RGT" gives "Name.").
QString bankLinkBase(const QString& bankFileName);

// The document a link field names, whole. A field of 54 bytes keeps the
// document named after a long bank only cut, and the PDF and TXT fields may
// then hold the same bytes: the cut is taken for the document of the field's
// own kind named after the real bank (a book or score for PDF, the document
// extension for TXT), the one that lies in the field's folder first, else for
// the one file of that folder the field would keep so. Any other text is the
// name itself.
QString wholeLink(LinkField field, const LinkFolders& folders, const QString& stored, const QString& realBankFile);
// The link field of record recNo (the current row when 0), whole; a bank
// row's real file is looked up only where the field may hold a cut.
QString linkOfRow(LinkField field, const LinkFolders& folders, const QString& bankFolder,
                  const platform::dbf::Table& table, int recNo = 0);

// The name fields of a row as the table stores them: what a reader hands
// back to bankOfRow later, when the table may have moved on.
struct StoredNames {
    QByteArray subDir, subDirExt, bank, bankExt, pdf, txt, subDirKey, bankKey;
};
StoredNames storedNamesOfRow(const platform::dbf::Table& table, int recNo = 0);
// True when the first row with a name beyond ASCII in Bank or SubDir keeps it
// in Windows-1252 (a table written by an older system): a typed pattern must
// then take that form.
bool holdsCp1252Names(const platform::dbf::Table& table);

// A row's folder as the table keeps it (its SubDir and key), to find the
// other rows of the same folder, also where two folders share the cut.
struct StoredFolder {
    QByteArray subDir, key;
    friend bool operator==(const StoredFolder&, const StoredFolder&) = default;
};
StoredFolder storedFolderOfRow(const platform::dbf::Table& table, int recNo = 0);
bool rowHasStoredFolder(const platform::dbf::Table& table, const StoredFolder& folder, int recNo = 0);
// The bank row that keeps a bank named by its whole folder and file (the
// German letters in either form, the file in any letter case, as the
// keyboard and the lists spell them): the one bank row whose fields hold
// what they would keep of the names and whose keys are theirs. A row that
// keeps a cut name without a key (a table written before the keys) is taken
// only when it is the one such row and the bank folder shows its real names
// to be these. 0 where the table has no such row or cannot tell it.
int bankRowOfNames(const QString& bankFolder, const platform::dbf::Table& table, const QString& subDir,
                   const QString& bankFile);
// The filter clause that admits the rows of record recNo's folder (the
// current row when 0), as its SubDirExt field keeps the folder, with the key
// the row keeps of a cut name, so that it admits no other folder's rows
// where the table keeps keys (without them rowHasStoredFolder tells the
// folders apart). subDirFilterClause gives the same text for the folder.
QByteArray folderFilterClauseOfRow(const platform::dbf::Table& table, int recNo = 0);
// True when a link field of record recNo (the current row when 0) names a
// document at all.
bool rowHasLink(const platform::dbf::Table& table, LinkField field, int recNo = 0);

// The name fields of a new row as the bulk writer lays them down, each with
// the bytes it keeps; the names are given whole, the engine cuts them at a
// whole character.
struct FieldValue {
    const char* field;
    QByteArray value;
};
// A bank row: folder and bank file whole, their keys, and the documents its
// links name ("Not set" where none).
QList<FieldValue> bankRowNameValues(const QString& subDir, const QString& bankFile, const QString& pdf,
                                    const QString& txt);
// A memory row: the registration name in Bank, no bank key.
QList<FieldValue> memoryRowNameValues(const QString& subDir, const QByteArray& registrationName,
                                      const QByteArray& pdf, const QByteArray& txt);
// The field of each value of a row's names: the fields a writer looks up once.
QList<const char*> nameFieldsOf(const QList<FieldValue>& values);

// Writes a link field of the current row (or record recNo): the document's
// whole name as far as the field keeps it.
bool setLinkOfRow(platform::dbf::Table& table, LinkField field, const QString& link, int recNo = 0);

} // namespace brenkolt::bank
