#pragma once
// The Playlist grid reads listen.dbf straight from the table's view, so a sort
// or a filter costs one reset and a repaint of the visible rows.

#include "foundation/colour_scheme.h"
#include "platform/dbf/table.h"

#include <QAbstractTableModel>
#include <QMetaObject>

namespace brenkolt::playlist::ui {

// A read-only model over Dbf3: one row per visible record, one column per field;
// rows without "*" in Show take the warning colours.
class PlaylistGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int RecNoRole = Qt::UserRole + 2;

    PlaylistGridModel(platform::dbf::Table& table, const foundation::ColourScheme& colours, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    int currentRow() const;
    void reset();

private:
    platform::dbf::Table& m_table;
    const foundation::ColourScheme& m_colours;
};

} // namespace brenkolt::playlist::ui
