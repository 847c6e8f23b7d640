// The Playlist grid's model over listen.dbf.

#include "playlist/ui/playlist_grid_model.h"

#include "playlist/listen_table.h"

#include <QColor>

namespace brenkolt::playlist::ui {

namespace {

// 0x00BBGGRR; the class library's default colour leaves the grid's own.
QColor settingsColour(quint32 bbggrr)
{
    // An invalid QColor stands for "no colour of its own"; data() turns it into an empty QVariant.
    if (bbggrr == foundation::kColourDefault)
        return {};
    // Red sits in the lowest byte: 0x000080FF gives red 255, green 128, blue 0.
    return QColor(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF));
}

} // namespace

PlaylistGridModel::PlaylistGridModel(platform::dbf::Table& table, const foundation::ColourScheme& colours, QObject* parent)
    : QAbstractTableModel(parent), m_table(table), m_colours(colours)
{
    connect(&m_table, &platform::dbf::Table::dataReset, this, &PlaylistGridModel::reset);
    // A changed record that has a row repaints just that row. A negative row means the record is
    // not among the visible ones, so the row count itself may be out of date and the whole model
    // resets.
    connect(&m_table, &platform::dbf::Table::recordChanged, this, [this](int recNo) {
        const int row = m_table.rowOf(recNo);
        if (row >= 0)
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
        else
            reset();
    });
    connect(&m_table, &platform::dbf::Table::stateChanged, this, &PlaylistGridModel::reset);
}

void PlaylistGridModel::reset()
{
    // The model keeps no rows of its own, so nothing happens between the two calls; they make the
    // attached views drop their indexes and ask for counts and data again.
    beginResetModel();
    endResetModel();
}

int PlaylistGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_table.isOpen() ? 0 : m_table.recordCount();
}

int PlaylistGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kListenFieldCount;
}

QVariant PlaylistGridModel::data(const QModelIndex& index, int role) const
{
    // The row is tested against the present record count before recNoAt() gets it, since the table
    // can shrink behind an index.
    if (!index.isValid() || !m_table.isOpen() || index.row() >= m_table.recordCount())
        return {};
    const int recNo = m_table.recNoAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromUtf8(m_table.recordValue(recNo, index.column()).trimmed());
    case RecNoRole:
        return recNo;
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
        // As the window always painted them: the background from the warning
        // text colour and the text from the warning background.
        if (m_table.recordValue(recNo, lfShow).trimmed() == "*")
            return {};
        const QColor c = settingsColour(role == Qt::BackgroundRole ? m_colours.ColorWarningFont
                                                                      : m_colours.ColorWarningBackgr);
        return c.isValid() ? QVariant(c) : QVariant();
    }
    default:
        return {};
    }
}

QVariant PlaylistGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kListenFieldCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The captions stand in field order, because data() uses the column number as the field index.
    // A higher kListenFieldCount without a new caption leaves an empty heading.
    static const QString captions[kListenFieldCount] = {
        QStringLiteral("SNR"),  QStringLiteral("TITLE"), QStringLiteral("SUBDIR"),  QStringLiteral("MEM"),
        QStringLiteral("BF"),   QStringLiteral("BANK"),  QStringLiteral("View"),    QStringLiteral("Show"),
        QStringLiteral("WORKDIR"), QStringLiteral("BankExt"), QStringLiteral("SubDirExt")};
    return captions[section];
}

int PlaylistGridModel::currentRow() const
{
    // -1 means no current row while the table is closed.
    return m_table.isOpen() ? m_table.rowOf(m_table.RecNo()) : -1;
}

} // namespace brenkolt::playlist::ui
