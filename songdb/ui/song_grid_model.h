#pragma once
// The song grid reads regs.dbf straight from the table's filtered view, so a
// filter change costs one scan of the table and a repaint of the visible rows.

#include <QAbstractTableModel>
#include <QHash>
#include <QMetaObject>

namespace brenkolt::songdb {
class SongDatabase;
}

namespace brenkolt::songdb::ui {

// A read-only table model over Dbf1 of the song database: one row per row the
// filter passes, one column per field; follows the table's cursor and changes.
class SongGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The row kind (songdb::RowKind as int) of a row, read from its REG value.
    static constexpr int RowKindRole = Qt::UserRole + 1;
    // The physical record number of a row.
    static constexpr int RecNoRole = Qt::UserRole + 2;

    explicit SongGridModel(SongDatabase& database, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Column titles may be renamed (the TXT column shows the document extension).
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;

    // The row of the table's current record, -1 when there is none.
    int currentRow() const;
    // Makes the record of a row the table's current record.
    void setCurrentRow(int row);

signals:
    void currentRowChanged(int row);

private:
    void attach();
    void detach();

    SongDatabase& m_database;
    QList<QMetaObject::Connection> m_connections;
    QHash<int, QString> m_headers;
};

} // namespace brenkolt::songdb::ui
