// The Music Finder window's grid: a read-only view of the filtered table,
// the recall on a double click, the record number, marking and the wheel.

#include "musicfinder/ui/tform6.h"

#include "foundation/app_context.h"
#include "foundation/message_service.h"
#include "foundation/ui/db_navigator.h"
#include "musicfinder/browsing.h"
#include "musicfinder/music_finder_table.h"
#include "musicfinder/recall.h"
#include "musicfinder/ui/music_finder_host.h"
#include "perform/display_mode_state.h"
#include "perform/performance_state.h"
#include "platform/dbf/table.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QToolTip>

namespace brenkolt::musicfinder::ui {

// The filtered rows of the table in its current order; reads only the rows
// the view asks for, so a new filter costs no more than the first screen.
class FinderGridModel final : public QAbstractTableModel {
public:
    FinderGridModel(QObject* parent) : QAbstractTableModel(parent) {}
    void setTable(platform::dbf::Table* table) { m_table = table; }
    void reload()
    {
        beginResetModel();
        endResetModel();
    }
    void setMarks(const RowMarks* marks) { m_marks = marks; }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() || !m_table || !m_table->isOpen() ? 0 : m_table->recordCount();
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : musicFinderFieldCount;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!m_table || !index.isValid())
            return {};
        const int recNo = m_table->recNoAt(index.row());
        if (role == Qt::DisplayRole)
            return QString::fromLatin1(m_table->recordValue(recNo, index.column())).trimmed();
        if (role == Qt::FontRole && m_marks && m_marks->isMarked(recNo)) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
            return {};
        return QString::fromLatin1(musicFinderFields().at(section).name);
    }

private:
    platform::dbf::Table* m_table = nullptr;
    const RowMarks* m_marks = nullptr;
};

void TForm6::buildGrid()
{
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setGeometry(8, 40, 1020, 490);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->viewport()->installEventFilter(this);
    m_model = new FinderGridModel(this);
    DBGrid1->setModel(m_model);
    DBNavigator1 = new foundation::ui::DbNavigator(this);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    DBNavigator1->setGeometry(8, 540, 300, 24);
    using N = foundation::ui::DbNavigator;
    DBNavigator1->setVisibleButtons({N::nbFirst, N::nbPrior, N::nbNext, N::nbLast});

    connect(DBGrid1, &QTableView::doubleClicked, this, &TForm6::DBGrid1DblClick);
    connect(DBGrid1, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (tableOpen())
            m_links.table->table().setRecNo(m_links.table->table().recNoAt(index.row()));
        DBGrid1CellClick();
    });
    connect(DBNavigator1, &N::clicked, this, [this](int button) {
        if (!tableOpen())
            return;
        platform::dbf::Table& t = m_links.table->table();
        switch (button) {
        case N::nbFirst: t.first(); break;
        case N::nbPrior: t.prior(); break;
        case N::nbNext: t.next(); break;
        case N::nbLast: t.last(); break;
        default: return;
        }
        const int row = t.rowOf(t.RecNo());
        DBGrid1->selectRow(row);
        ShowPriorRecordNumber();
    });
}

void TForm6::refreshGrid()
{
    if (!m_model)
        return;
    m_model->setTable(m_links.table ? &m_links.table->table() : nullptr);
    m_model->setMarks(m_links.browsing ? &m_links.browsing->marks : nullptr);
    m_model->reload();
    DBGrid1->setColumnHidden(fieldInfo, true);
    DBGrid1->setColumnHidden(fieldCode, true);
    if (tableOpen()) {
        const platform::dbf::Table& t = m_links.table->table();
        const int row = t.rowOf(t.RecNo());
        if (row >= 0)
            DBGrid1->selectRow(row);
    }
}

void TForm6::DBGrid1DblClick()
{
    if (!m_attached || !tableOpen() || !m_links.ports)
        return;
    const bool outputOn = m_links.context->settings.setup.midiOutput;
    const foundation::UserMessage refused =
        recallRecord(recallFieldsOf(m_links.table->table()), outputOn, *m_links.ports, m_links.context->clock);
    if (!refused.isEmpty())
        m_links.context->messages.show(this, refused);
}

void TForm6::DBGrid1CellClick()
{
    if (!m_attached)
        return;
    using N = foundation::ui::DbNavigator;
    DBNavigator1->setVisibleButtons({N::nbFirst, N::nbPrior, N::nbNext, N::nbLast, N::nbInsert, N::nbDelete,
                                     N::nbEdit, N::nbCancel, N::nbRefresh});
    if (Button6->isVisible())
        m_links.performance->SongSource = perform::kSourceMusicFinder;
    m_links.display->MusicFinderAutoHide = true;
    QString hint;
    if (tableOpen())
        hint = QString::fromLatin1(m_links.table->table().value(fieldInfo)).trimmed();
    if (hint.isEmpty() && !m_links.context->settings.setup.helpOff)
        hint = m_links.host->gridHint();
    DBGrid1->setToolTip(hint);
    ShowPriorRecordNumber();
    if (!hint.isEmpty() && isVisible())
        QToolTip::showText(QCursor::pos(), hint, DBGrid1);
}

void TForm6::ShowPriorRecordNumber()
{
    if (tableOpen())
        Edit13->setText(priorRecordNumber(m_links.table->table()));
}

void TForm6::DBGrid1MouseUp(Qt::KeyboardModifiers modifiers)
{
    if (!tableOpen() || !m_links.browsing || !(modifiers & Qt::ControlModifier))
        return;
    MusicFinderBrowsing& b = *m_links.browsing;
    platform::dbf::Table& t = m_links.table->table();
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool alt = modifiers & Qt::AltModifier;
    // The grid's own Ctrl+click toggles the clicked row.
    b.marks.toggle(t.RecNo());
    bool countIt = true;
    if (!shift && !alt)
        currentNumber(t, b.BlockStartNumber);
    else
        countIt = markBlock(t, b.marks, b.BlockStartNumber, shift);
    m_model->reload();
    if (countIt)
        showMarkedCount();
}

void TForm6::showMarkedCount()
{
    const int count = m_links.browsing ? m_links.browsing->marks.count() : 0;
    Label11->setText(selectedLabel(count));
    Label11->setVisible(count > 0);
    RadioButton1->setVisible(count > 0);
}

void TForm6::DBGrid1MouseWheel(int delta)
{
    DBNavigator1->button(foundation::ui::DbNavigator::nbDelete)->show();
    if (!m_links.browsing || delta == 0)
        return;
    m_links.browsing->MusicFinderGridNavigationMode = delta < 0 ? QStringLiteral("N") : QStringLiteral("P");
}

} // namespace brenkolt::musicfinder::ui
