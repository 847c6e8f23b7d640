#pragma once
// The Music Finder's records live in one dBase table, MfdV13.dbf, beside the
// list of keyboard models it holds, MfdV13.keyb, in Setup's "MFD folder". The
// window, the import, the export and the bank export all work on the one
// table object kept here, so closing a window never closes or forgets it.

#include "foundation/user_message.h"
#include "platform/dbf/field_def.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace brenkolt::foundation {
struct Settings;
}
namespace brenkolt::platform::dbf {
class Table;
}

namespace brenkolt::musicfinder {

// The names new files get; existing ones are found in any letter case.
inline constexpr const char* kMusicFinderTableName = "MfdV13.dbf";
inline constexpr const char* kModelListName = "MfdV13.keyb";
// The index name the import selects: no tag bears it, so the table walks in
// physical order while the import appends and numbers.
inline constexpr const char* kPhysicalOrderIndex = "mfdV13idx";
inline constexpr const char* kTitleTag = "Title";
inline constexpr const char* kNumberTag = "SNR";

// The record's fields, in column order.
enum MusicFinderField {
    fieldTitle,
    fieldStyle,
    fieldGroup,
    fieldTempo,
    fieldIntro,
    fieldMain,
    fieldWorkstation,
    fieldManufacturer, // spelt "Manufactur" in the file
    fieldInfo,
    fieldNumber, // "SNR": 0-based record number as decimal text
    fieldCode,   // the style number, five digits when the catalogue knows it
    musicFinderFieldCount
};

// The eleven character fields with their widths; Title is required.
const QList<platform::dbf::FieldDef>& musicFinderFields();

// The distinct names, trimmed, in the order they first appear; empty ones left
// out. Every one stays: the model filter reaches only the records of a listed
// name.
QList<QByteArray> distinctModels(const QList<QByteArray>& workstationValues);

// The writes that put a table built beside the old one in place, in their
// order. Tests stop a run after one, as a crash would: nothing after it runs.
enum class BuildStep { TableBuilt, ListWritten, TablePlaced };
using BuildStop = std::function<bool(BuildStep step)>;

class MusicFinderTable {
public:
    enum class Access { Shared, Exclusive };

    // The folder is read from the settings at every use: Setup may change it.
    explicit MusicFinderTable(const foundation::Settings& settings);
    ~MusicFinderTable();
    MusicFinderTable(const MusicFinderTable&) = delete;
    MusicFinderTable& operator=(const MusicFinderTable&) = delete;

    // The program's one table object; closed until open() or openForImport().
    platform::dbf::Table& table() { return *m_table; }
    const platform::dbf::Table& table() const { return *m_table; }

    // Setup's "MFD folder", trimmed.
    QString folder() const;
    // Empty when the folder is chosen and exists; else the message naming it.
    foundation::UserMessage checkFolder() const;
    // The table and the model list as they lie in the folder in any letter
    // case, or under their own names when they do not exist yet.
    QString tablePath() const;
    QString modelListPath() const;
    bool tableExists() const;

    // Closes the table and opens the folder's table, exclusively for the
    // import and its numbering, shared otherwise. Title is required and the
    // tags Title and SNR are there after every open: the index lives in
    // memory, so each open builds what the index file would hold. While an
    // import builds (setBuilding) nothing opens: the table stays closed and
    // nothing is said, so callers look at table().isOpen().
    foundation::UserMessage open(Access access = Access::Shared);
    // The import's open: exclusive, in physical order.
    foundation::UserMessage openForImport();
    void close();

    // Deletes the folder's table (and any index file of it) and creates an
    // empty one named MfdV13.dbf; the table stays closed.
    foundation::UserMessage create();

    // SNR of every record becomes its position in physical order, from "0",
    // in one change that reaches the file whole or not at all. Opens the
    // table exclusively when it is not; it stays open.
    foundation::UserMessage renumber();

    // The table's distinct Workstation names in physical order (open table).
    QList<QByteArray> modelList() const;
    // Rewrites MfdV13.keyb whole from the table, one name a line; the table
    // is opened shared for it when closed, and closed again.
    foundation::UserMessage writeModelList();

    // The import and Compress build the new table beside the old one, here,
    // and put it in place together with its model list (replaceByBuilt).
    QString builtTablePath() const;
    // Writes the model list beside its file, puts the built table in place of
    // the old one in one rename, then the list. A failure before the table's
    // rename leaves table and list as they were and names the table with
    // failureKey; the built files are removed. The table must be closed.
    struct Replacement {
        foundation::UserMessage failure;
        // The built table stands in the old one's place (its list may not).
        bool replaced = false;
    };
    Replacement replaceByBuilt(const QList<QByteArray>& models, const char* failureKey,
                               const BuildStop& stop = {});
    // What a run stopped by a crash left: a built table that never took the
    // old one's place goes, with its list; a list whose table took its place
    // follows it. Nothing happens while a run builds or compresses.
    void settleReplacement();
    void setBuilding(bool on) { m_building = on; }
    bool building() const { return m_building; }

    // Set while the table is being compressed; the main window's timer
    // blinks the "Compress" caption meanwhile.
    bool compressing() const { return m_compressing; }
    void setCompressing(bool on) { m_compressing = on; }

private:
    foundation::UserMessage tableFailure(const char* key) const;

    const foundation::Settings& m_settings;
    std::unique_ptr<platform::dbf::Table> m_table;
    bool m_compressing = false;
    bool m_building = false;
};

} // namespace brenkolt::musicfinder
