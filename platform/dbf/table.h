#pragma once
// The song, playlist and Music Finder tables are dBase level-7 files that other
// dBase tools also open; this is the engine the program reads and writes them with.

#include "platform/dbf/dbf_header.h"
#include "platform/dbf/field_def.h"
#include "platform/dbf/filter.h"
#include "platform/dbf/wildcard_pattern.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace brenkolt::platform::dbf {

enum class OpenMode { Shared, Exclusive };

enum class TableState { Inactive, Browse, Edit, Append };

enum class LocateOption { None = 0, CaseInsensitive = 1, PartialKey = 2 };
Q_DECLARE_FLAGS(LocateOptions, LocateOption)

enum class IndexOption { None = 0, Primary = 1, Unique = 2 };
Q_DECLARE_FLAGS(IndexOptions, IndexOption)

// A tag of the table's production index: a name and the one field it orders by.
struct IndexTag {
    QString name;
    QByteArray field;
    IndexOptions options;
};

// One open dBase level-7 table with a record cursor, a filter, index orders and
// change notification, in the manner of a data set that grids and logic share.
//
// Records are addressed by their physical record number (1-based, stable while
// rows are deleted; only pack renumbers). Values are the stored bytes: no code
// page conversion happens here; read values have trailing blanks removed,
// written values are blank-padded and cut to the field width.
//
// Index tags order the rows in memory by the key field's bytes, equal keys by
// record number. No .mdx file is written: tags live in this object (they survive
// close and reopen of the same object), so a caller that opens a table afresh
// adds the tags it selects; adding an existing name is tolerated.
class Table : public QObject {
    Q_OBJECT
public:
    explicit Table(QObject* parent = nullptr);
    explicit Table(const QString& filePath, QObject* parent = nullptr);
    ~Table() override;

    // Full path of the .dbf file; only while closed.
    void setFilePath(const QString& filePath);
    QString filePath() const { return m_path; }

    // Writes a new empty table (replacing an existing one through a temporary
    // file and a rename); refused while another holds the file open exclusively.
    static bool createTable(const QString& filePath, const QList<FieldDef>& fields, QString* error,
                            QDate date = {});
    // createTable() at filePath() that also keeps the fields' required flags in
    // this object, so that a following open() enforces them.
    bool create(const QList<FieldDef>& fields);
    // Deletes the .dbf and its index file (same base name, ".mdx" in any case).
    static bool deleteTable(const QString& filePath, QString* error);
    // Puts a table written beside the old one (builtPath) in its place in one
    // rename, so that the old table stays whole until the new one is complete;
    // the old one's index file goes. Refused while the old table is open.
    static bool replaceTable(const QString& builtPath, const QString& filePath, QString* error);

    bool open(OpenMode mode = OpenMode::Shared);
    // Posts a pending edit or append first.
    void close();
    bool isOpen() const { return m_state != TableState::Inactive; }
    bool isExclusive() const { return m_exclusive; }
    bool isReadOnly() const { return m_readOnly; }
    TableState state() const { return m_state; }
    QString errorString() const { return m_error; }
    // Re-reads the file (for changes made by another program), keeping the
    // current record where it still exists.
    bool refresh();

    // Fields.
    const QList<FieldDef>& fields() const { return m_header.fields; }
    int fieldCount() const { return int(m_header.fields.size()); }
    int fieldIndex(QAnyStringView name) const; // case-insensitive; -1 when unknown
    bool setFieldRequired(QAnyStringView name, bool required);

    // Counts: rows passing the filter (deleted ones never do), and the records
    // in the file, deleted ones included.
    int recordCount() const { return int(m_view.size()); }
    int physicalRecordCount() const { return int(m_header.recordCount); }
    bool isEmpty() const { return m_view.empty(); }

    // Navigation over the filtered rows in the current order. First sets BOF,
    // Last sets EOF; Next on the last row sets EOF and stays, Prior on the first
    // sets BOF and stays; any move that succeeds clears both.
    bool first();
    bool last();
    bool next();
    bool prior();
    int moveBy(int distance); // returns the rows actually moved (signed)
    bool bof() const { return m_bof; }
    bool eof() const { return m_eof; }

    // Physical record number of the current row; 0 when there is none or while
    // a new row is being appended.
    int RecNo() const;
    // Moves to a record by number. A record hidden by the filter puts the cursor
    // on the next visible row (or the previous one) and returns false; a deleted
    // or unknown number changes nothing and returns false.
    bool setRecNo(int recNo);
    int bookmark() const { return RecNo(); }
    bool gotoBookmark(int bookmark) { return setRecNo(bookmark); }

    // Values of the current row (or of the row being edited or appended).
    QByteArray value(int field) const;
    QByteArray value(QAnyStringView field) const;
    QByteArray rawValue(int field) const; // with its padding
    int intValue(QAnyStringView field, bool* ok = nullptr) const;
    bool isBlank(QAnyStringView field) const;
    // Any record without moving the cursor (for grids).
    QByteArray recordValue(int recNo, int field) const;
    // As recordValue without a copy, for walks over many rows; valid until the
    // table changes.
    QByteArrayView recordView(int recNo, int field) const;
    bool isDeleted(int recNo) const;
    // Changes with every change of the records held: their bytes, their
    // number, their deleted marks, a reload. Filters and orders leave it, so
    // what a caller derived from the records stays valid while it is unchanged.
    quint64 dataVersion() const { return m_dataVersion; }

    // Row positions of the filtered view, for table models.
    int recNoAt(int row) const;
    int rowOf(int recNo) const; // -1 when the record is not shown

    // Editing. Moving the cursor or starting another edit posts first.
    bool append();
    bool edit();
    bool setValue(int field, QByteArrayView value);
    bool setValue(QAnyStringView field, QByteArrayView value);
    bool setIntValue(QAnyStringView field, qint64 value);
    // Writes the row; refuses an empty required field.
    bool post();
    // Drops the pending change; an unposted append leaves no row behind.
    void cancel();
    // Marks the current row deleted; the cursor goes to the next row (or the
    // previous one at the end).
    bool deleteRecord();
    // Marks these records deleted as deleteRecord() does one by one, with one
    // pass over the rows for all of them; numbers unknown or deleted already
    // are passed over. The current row stays when it is kept, else the row
    // that follows its place becomes current.
    bool deleteRecords(const std::vector<int>& recNos);
    // Removes deleted records from the file (exclusive tables only); records are
    // renumbered and the cursor goes to the first row.
    bool pack();
    // Writes the records as this object holds them, a pending bulk change
    // included and deleted ones left out, as a new table at path through a
    // temporary file; this object and its own file stay as they are. A change
    // built in memory so reaches the disk once, beside the table it replaces.
    bool writePackedCopy(const QString& path);

    // Appending many rows at once (exclusive tables only): posted appends stay
    // in memory, and finishBulkAppend() writes the whole table once through a
    // temporary file and a rename, with the header's count and date written
    // once. The file gets the same bytes as appending row by row. Any other
    // change, close() and refresh() finish a pending bulk first, so single-row
    // edits keep writing through.
    bool beginBulkAppend();
    // As beginBulkAppend, and posted edits stay in memory too: a change that
    // moves many rows reaches the file whole or not at all.
    bool beginBulkChange();
    // Closes the table and drops what a bulk append or change still holds,
    // so that a change that failed halfway leaves the file as it was.
    void closeDiscardingBulk();
    // During a bulk change, with no filter and no index tag: writes one field
    // of a record as edit(), setValue() and post() on it would, without the
    // cursor or a row buffer, so that a change touching most rows of a large
    // table costs no more than the bytes it moves. Refused otherwise.
    bool setRecordValue(int recNo, int field, QByteArrayView value);
    // Under the same terms: record toRecNo becomes a copy of record fromRecNo.
    bool copyRecord(int fromRecNo, int toRecNo);
    bool finishBulkAppend();
    bool isBulkAppending() const { return m_bulk; }
    bool isBulkChanging() const { return m_bulk && m_bulkEdits; }

    // Filter: the text form, a structured one, and the switch.
    bool setFilterText(const QByteArray& text);
    QByteArray filterText() const { return m_filter.text(); }
    bool setFilter(const Filter& filter);
    Filter filter() const { return m_filter; }
    bool setFiltered(bool on);
    bool isFiltered() const { return m_filtered; }

    // Searches the filtered rows in the current order from the first; found:
    // the row becomes current. Not found: the cursor stays.
    bool Locate(QAnyStringView field, QByteArrayView value, LocateOptions options = LocateOption::None);

    // Index tags.
    bool addIndexTag(const QString& name, QAnyStringView field, IndexOptions options = IndexOption::None);
    bool regenerateIndexes();
    QList<IndexTag> indexTags() const;
    // Selects the order by tag name (case-insensitive); an empty or unknown
    // name means physical order. The current row stays current.
    void setIndexName(const QString& name);
    QString indexName() const { return m_indexName; }

    // Nestable suspension of change notification; the last enable sends one
    // dataReset when anything was held back.
    void DisableControls();
    void EnableControls();
    bool controlsDisabled() const { return m_disableCount > 0; }

    // Tests fix the date written into the header.
    void setDateSource(std::function<QDate()> today) { m_today = std::move(today); }

signals:
    // Rows may have been added, removed, reordered or filtered: re-read everything.
    void dataReset();
    // One record's values changed in place; its row did not move.
    void recordChanged(int recNo);
    void currentChanged(int recNo);
    void stateChanged(brenkolt::platform::dbf::TableState state);

private:
    struct Tag {
        IndexTag def;
        int field = -1;
        std::vector<quint32> order; // every physical record, sorted by key then number
    };
    struct BoundClause {
        int field;
        bool notEqual;
        WildcardPattern pattern;
    };

    static bool removeIndexFiles(const QString& filePath, QString* error);
    bool fail(const QString& what);
    bool failFile(const QString& what);
    bool ensureBrowse();
    bool ensureWritable();
    bool loadFile(OpenMode mode);
    bool readAll(DbfHeader* header, QByteArray* data);
    std::optional<std::vector<BoundClause>> bind(const Filter& filter);

    const char* recordPtr(quint32 recNo) const;
    std::string_view fieldView(const char* record, int field) const;
    bool passesFilter(const char* record) const;
    bool recordLess(const char* a, quint32 recA, quint32 recB) const;
    bool tagLess(const Tag& tag, const char* a, quint32 recA, quint32 recB) const;
    const Tag* activeTag() const;

    void sortTag(Tag& tag);
    void rebuildView();
    qsizetype lowerPos(const char* record, quint32 recNo) const;
    qsizetype viewPos(quint32 recNo) const;
    void resync();
    void placeAt(qsizetype pos);
    void setCurrent(quint32 recNo, bool bof, bool eof);
    void updateOrders(quint32 recNo, const QByteArray& before, const QByteArray& after, bool wasVisible);

    void appendRecord(const QByteArray& record);
    bool writeAt(qint64 offset, const QByteArray& bytes);
    bool canWriteRecord(int recNo);
    bool writeHeaderUpdate();
    bool writeFile(const QString& path, const QByteArray& records, quint32 count);
    bool rewriteFile(const QByteArray& records, quint32 count);
    QByteArray packedRecords(quint32* count) const;
    QDate today() const;

    void setState(TableState state);
    void notifyReset();
    void notifyRecord(quint32 recNo);
    void notifyCurrent();

    QString m_path;
    QString m_error;
    std::unique_ptr<QFile> m_file;
    bool m_exclusive = false;
    bool m_readOnly = false;
    TableState m_state = TableState::Inactive;
    DbfHeader m_header;
    QByteArray m_data; // the record area, record n at (n - 1) * record length
    quint64 m_dataVersion = 0;
    QList<QByteArray> m_requiredFields; // upper-case names kept across reopen

    Filter m_filter;
    std::vector<BoundClause> m_bound;
    bool m_filtered = false;

    std::vector<Tag> m_tags;
    QString m_indexName;
    int m_activeTag = -1;

    std::vector<quint32> m_view; // visible record numbers in the current order
    quint32 m_current = 0;
    mutable qsizetype m_cachedPos = -1;
    bool m_bof = true;
    bool m_eof = true;

    QByteArray m_buffer;      // the row being edited or appended
    QByteArray m_original; // the row before the edit

    int m_disableCount = 0;
    bool m_heldReset = false;
    std::function<QDate()> m_today;
    mutable QDate m_cachedDate;
    mutable qint64 m_cachedDateAt = 0;
    bool m_headerCleaned = false;
    bool m_bulk = false;
    bool m_bulkEdits = false; // posted edits wait for finishBulkAppend too
    bool m_bulkEdited = false;
    quint32 m_bulkFrom = 0; // records up to this number are already in the file
};

} // namespace brenkolt::platform::dbf

Q_DECLARE_OPERATORS_FOR_FLAGS(brenkolt::platform::dbf::LocateOptions)
Q_DECLARE_OPERATORS_FOR_FLAGS(brenkolt::platform::dbf::IndexOptions)
