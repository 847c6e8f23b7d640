// The song grid's model over the table cursor.

#include "songdb/ui/song_grid_model.h"
#include "batch/change_entries_run.h"
#include "foundation/captions.h"

#include "platform/dbf/table.h"
#include "songdb/song_database.h"
#include "songdb/song_tables.h"

namespace brenkolt::songdb::ui {

using platform::dbf::Table;

namespace {
// Serves the table's filtered rows to the grid and keeps no copy of them: each question goes to
// the current Dbf1, and a missing or closed table gives zero rows and columns. Signals from the
// table become model signals, and setCurrentRow moves the table's cursor in return. When the
// database swaps its tables, the connections are dropped and made anew inside one model reset.
constexpr const char* kNotSetText = "Not set";
}

SongGridModel::SongGridModel(SongDatabase& database, QObject* parent) : QAbstractTableModel(parent), m_database(database)
{
    // Must be sent while the old table still exists, so that views can save their state and the
    // connections can be cut. tablesChanged has to follow each time, as it ends the reset begun
    // here.
    connect(&database, &SongDatabase::tablesAboutToChange, this, [this] {
        beginResetModel();
        detach();
    });
    connect(&database, &SongDatabase::tablesChanged, this, [this] {
        attach();
        endResetModel();
    });
    attach();
}

void SongGridModel::attach()
{
    Table* t = m_database.Dbf1();
    if (!t)
        return;
    m_connections.append(connect(t, &Table::dataReset, this, [this] {
        beginResetModel();
        endResetModel();
        // Sent after the reset has ended, so that receivers look the row up among the new rows.
        emit currentRowChanged(currentRow());
    }));
    m_connections.append(connect(t, &Table::recordChanged, this, [this, t](int recNo) {
        const int row = t->rowOf(recNo);
        // A record that the filter leaves out has no row here, and its change needs no repaint.
        if (row >= 0)
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }));
    m_connections.append(connect(t, &Table::currentChanged, this, [this] { emit currentRowChanged(currentRow()); }));
}

void SongGridModel::detach()
{
    for (const QMetaObject::Connection& c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
}

int SongGridModel::rowCount(const QModelIndex& parent) const
{
    const Table* t = m_database.Dbf1();
    return parent.isValid() || !t || !t->isOpen() ? 0 : t->recordCount();
}

int SongGridModel::columnCount(const QModelIndex& parent) const
{
    const Table* t = m_database.Dbf1();
    return parent.isValid() || !t || !t->isOpen() ? 0 : t->fieldCount();
}

QVariant SongGridModel::data(const QModelIndex& index, int role) const
{
    const Table* t = m_database.Dbf1();
    if (!t || !index.isValid())
        return {};
    // Rows count what the filter passes: with records 4, 9 and 12 passing, row 1 is record 9.
    const int recNo = t->recNoAt(index.row());
    switch (role) {
    case Qt::DisplayRole: {
        // "Not set" and the moved-memory markers stay in the table, where the
        // program compares them, and read in the program's language.
        const QString text = fieldText(t->recordValue(recNo, index.column()));
        return text == QLatin1String(kNotSetText) ? foundation::caption(kNotSetText)
                                                  : batch::shownMovedMemoryMarker(text);
    }
    case RowKindRole:
        return int(rowKindOf(t->recordValue(recNo, colREG)));
    case RecNoRole:
        return recNo;
    default:
        return {};
    }
}

QVariant SongGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // A title set by setHeaderData goes before the field's name. It is kept by column number and
    // stays when the tables are reopened, since detach does not clear it.
    if (m_headers.contains(section))
        return m_headers.value(section);
    const Table* t = m_database.Dbf1();
    if (!t || section < 0 || section >= t->fieldCount())
        return {};
    return QString::fromLatin1(t->fields().at(section).name);
}

bool SongGridModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (orientation != Qt::Horizontal || (role != Qt::EditRole && role != Qt::DisplayRole))
        return false;
    m_headers.insert(section, value.toString());
    emit headerDataChanged(orientation, section, section);
    return true;
}

int SongGridModel::currentRow() const
{
    const Table* t = m_database.Dbf1();
    return t && t->RecNo() > 0 ? t->rowOf(t->RecNo()) : -1;
}

// Does nothing when the row is current already, which ends the round trip between view and table.
void SongGridModel::setCurrentRow(int row)
{
    Table* t = m_database.Dbf1();
    if (t && row >= 0 && row < t->recordCount() && t->rowOf(t->RecNo()) != row)
        t->setRecNo(t->recNoAt(row));
}

} // namespace brenkolt::songdb::ui
