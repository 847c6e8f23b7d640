// The Music Finder window's grid: a read-only view of the filtered table,
// the recall on a double click, the record number, marking and the wheel.

#include "musicfinder/ui/tform6.h"
#include "foundation/captions.h"

#include "foundation/app_context.h"
#include "foundation/message_service.h"
#include "foundation/ui/db_navigator.h"
#include "foundation/colour_scheme.h"
#include "foundation/monitor_table.h"
#include "foundation/ui/window_places.h"
#include "musicfinder/browsing.h"
#include "musicfinder/record_marks.h"
#include "musicfinder/finder_layout.h"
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
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QToolTip>

namespace brenkolt::musicfinder::ui {

namespace {
// The grid never holds the table's contents: the model turns a view row into a record number on
// request, and the delegate paints the cell from that answer and the colour rules. buildGrid makes
// the widgets, and refreshGrid then supplies the table, the marks and the colours, resets the
// model and selects the row of the table's current record. A click moves the table to the clicked
// row before its handler runs, because recall, hint, record number and marking read the table's
// current record, not the view's index.
constexpr int kCopiedTitleNoteMs = 1000;
} // namespace

// The filtered rows of the table in its current order; reads only the rows
// the view asks for, so a new filter costs no more than the first screen.
class FinderGridModel final : public QAbstractTableModel {
public:
    // Whether the row's record is marked.
    static constexpr int MarkedRole = Qt::UserRole + 1;

    FinderGridModel(QObject* parent) : QAbstractTableModel(parent) {}
    // Stores a borrowed pointer and tells the view nothing; reload() has to follow, or the view
    // goes on with the old row count.
    void setTable(platform::dbf::Table* table) { m_table = table; }
    // A full reset makes the view ask again for the row count and the visible cells. It also drops
    // the current cell and the selection, which is why refreshGrid selects a row afterwards.
    void reload()
    {
        beginResetModel();
        endResetModel();
    }
    void setMarks(const RowMarks* marks) { m_marks = marks; }

    // A valid parent would be a cell, and cells have no children, so it gives 0. A missing or
    // closed table shows as an empty grid.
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
        // The row is only a position in the filtered order. Values and marks are looked up by
        // record number, so a mark stays with its record when the filter or order changes.
        const int recNo = m_table->recNoAt(index.row());
        if (role == Qt::DisplayRole)
            return QString::fromLatin1(m_table->recordValue(recNo, index.column())).trimmed();
        if (role == MarkedRole)
            return m_marks && m_marks->isMarked(recNo);
        // Only marked rows answer with a font. For the others the empty QVariant makes the
        // delegate keep the painter's font.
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
        // The field names head the columns, in the program's language.
        return foundation::caption(musicFinderFields().at(section).name.constData());
    }

private:
    platform::dbf::Table* m_table = nullptr;
    const RowMarks* m_marks = nullptr;
};

namespace {

QColor finderColour(quint32 bgr)
{
    // Red lies in the lowest byte and blue in the third: 0xFF8000 gives red 0, green 128 and blue
    // 255.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

} // namespace

// Paints every cell itself from the colour rules; nothing is kept between cells.
class FinderGridDelegate final : public QStyledItemDelegate {
public:
    // Keeps a reference to the window's colour pointer, not its present value, so a scheme set or
    // cleared later by refreshGrid takes effect at the next paint.
    FinderGridDelegate(QTableView& grid, const foundation::ColourScheme* const& colours)
        : QStyledItemDelegate(&grid), m_grid(grid), m_colours(colours)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Without a colour scheme the standard delegate does the drawing.
        if (!m_colours)
            return QStyledItemDelegate::paint(painter, option, index);
        const QModelIndex current = m_grid.currentIndex();
        // With the current cell at row 4, column 2, that cell is both selected and highlighted,
        // while the rest of row 4 is highlighted only. A marked row elsewhere is selected but not
        // highlighted.
        const bool rowHighlighted = current.isValid() && current.row() == index.row();
        // The current cell and the rows the user marked show as selected.
        const bool selected = (rowHighlighted && current.column() == index.column())
                              || index.data(FinderGridModel::MarkedRole).toBool();
        const FinderCellPaint p = finderCellPaint(selected, rowHighlighted, *m_colours);

        const QRect r = option.rect;
        // The view uses one painter for many cells; without save and restore this cell's pen, font
        // and clip would carry over to the next.
        painter->save();
        painter->fillRect(r, finderColour(p.fillColour));
        // Zero means no frame, so a black frame cannot be asked for. The bands below follow the
        // same rule.
        if (p.frame != 0) {
            painter->setPen(finderColour(p.frame));
            painter->setBrush(Qt::NoBrush);
            // An outline drawn with a one-pixel pen reaches one pixel past the rectangle's width
            // and height, so it is shrunk to stay inside the cell.
            painter->drawRect(r.adjusted(0, 0, -1, -1));
        }
        painter->setPen(finderColour(p.fontColour));
        const QVariant font = index.data(Qt::FontRole);
        if (font.isValid())
            painter->setFont(font.value<QFont>());
        // Keeps a long text from running into the next column.
        painter->setClipRect(r);
        painter->drawText(r.adjusted(3, 3, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
        // The bands reach two pixels past the cell's sides and three above its top, so the text's
        // clip must end first.
        painter->setClipping(false);
        if (p.selBands != 0) {
            const QColor bands = finderColour(p.selBands);
            // Both corner points belong to the rectangle: in a cell from y 100 to 123 the upper
            // band covers 97 to 102 and the lower one 120 to 123.
            painter->fillRect(QRect(QPoint(r.left() - 2, r.top() - 3), QPoint(r.right() + 2, r.top() + 2)), bands);
            painter->fillRect(QRect(QPoint(r.left() - 2, r.bottom() - 3), QPoint(r.right() + 2, r.bottom())), bands);
        }
        painter->restore();
    }

private:
    QTableView& m_grid;
    const foundation::ColourScheme* const& m_colours;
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
    DBGrid1->setShowGrid(false);
    DBGrid1->setWordWrap(false);
    DBGrid1->setItemDelegate(new FinderGridDelegate(*DBGrid1, m_gridColours));
    // An item view receives its mouse events on the viewport, so a filter on the table widget
    // itself would miss them.
    DBGrid1->viewport()->installEventFilter(this);
    DBGrid1->viewport()->setMouseTracking(true);
    m_model = new FinderGridModel(this);
    DBGrid1->setModel(m_model);
    DBNavigator1 = new foundation::ui::DbNavigator(this);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    DBNavigator1->setGeometry(8, 540, 300, 24);
    using N = foundation::ui::DbNavigator;
    DBNavigator1->setVisibleButtons({N::nbFirst, N::nbPrior, N::nbNext, N::nbLast});

    connect(DBGrid1, &QTableView::doubleClicked, this, &TForm6::DBGrid1DblClick);
    // The record has to move first: DBGrid1CellClick reads the Info text and the record number
    // from the table's current record.
    connect(DBGrid1, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (tableOpen())
            m_links.table->table().setRecNo(m_links.table->table().recNoAt(index.row()));
        DBGrid1CellClick();
    });
    connect(DBNavigator1, &N::clicked, this, &TForm6::DBNavigator1Click);
}

// Does nothing before buildGrid has made the model. The sources are set before the reload, and the
// row is selected after it, because the reset would drop the selection again.
void TForm6::refreshGrid()
{
    if (!m_model)
        return;
    m_model->setTable(m_links.table ? &m_links.table->table() : nullptr);
    m_model->setMarks(m_links.browsing ? &m_links.browsing->marks : nullptr);
    m_gridColours = m_links.context ? &m_links.context->settings.colours : nullptr;
    m_model->reload();
    // Info and Code are hidden in the view only. The model keeps them, so a column number still
    // equals its field number, as the fieldTitle test in DBGrid1MouseDown needs.
    DBGrid1->setColumnHidden(fieldInfo, true);
    DBGrid1->setColumnHidden(fieldCode, true);
    if (tableOpen()) {
        const platform::dbf::Table& t = m_links.table->table();
        const int row = t.rowOf(t.RecNo());
        // A negative row means the current record has no place in the rows shown; the grid then
        // stays without a selection.
        if (row >= 0)
            DBGrid1->selectRow(row);
    }
}

// Recalls the table's current record; the first click of the double click has already moved the
// table there. An empty answer from recallRecord shows no message.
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
    // The grid starts with the four movement buttons; the editing ones appear with the first click
    // on a cell.
    DBNavigator1->setVisibleButtons({N::nbFirst, N::nbPrior, N::nbNext, N::nbLast, N::nbInsert, N::nbDelete,
                                     N::nbEdit, N::nbCancel, N::nbRefresh});
    if (Button6->isVisible())
        m_links.performance->SongSource = perform::kSourceMusicFinder;
    m_links.display->MusicFinderAutoHide = true;
    // The record's Info text goes first and the general hint only fills in for an empty one. With
    // help off and no Info the tooltip is cleared.
    QString hint;
    if (tableOpen())
        hint = QString::fromLatin1(m_links.table->table().value(fieldInfo)).trimmed();
    if (hint.isEmpty() && !m_links.context->settings.setup.helpOff)
        hint = m_links.host->gridHint();
    DBGrid1->setToolTip(hint);
    // With hints off the record's Info still shows while the pointer is on the grid.
    if (m_links.context->settings.HintSeconds == 0)
        m_links.host->showHints(true);
    ShowPriorRecordNumber();
    m_links.browsing->SavedTitle.clear();
    // Shows the hint at once instead of after the usual tooltip delay.
    if (!hint.isEmpty() && isVisible())
        QToolTip::showText(QCursor::pos(), hint, DBGrid1);
}

void TForm6::ShowPriorRecordNumber()
{
    if (tableOpen())
        Edit13->setText(priorRecordNumber(m_links.table->table()));
}

// Acts only with Ctrl held. Ctrl alone toggles the current record and passes BlockStartNumber to
// currentNumber; with Shift or Alt added, markBlock works from that number after the toggle. If
// both are held, Shift decides.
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
    // markBlock can answer false, and then the count label keeps its old text although the grid is
    // still redrawn.
    bool countIt = true;
    if (!shift && !alt)
        currentNumber(t, b.BlockStartNumber);
    else
        countIt = markBlock(t, b.marks, b.BlockStartNumber, shift);
    // The marks change without the model knowing, so the reset is what brings the new bold rows
    // and colours to the screen.
    m_model->reload();
    if (countIt)
        showMarkedCount();
}

// With no marks, or no browsing state, the label and RadioButton1 are both hidden.
void TForm6::showMarkedCount()
{
    const int count = m_links.browsing ? m_links.browsing->marks.count() : 0;
    Label11->setText(selectedLabel(count));
    Label11->setVisible(count > 0);
    RadioButton1->setVisible(count > 0);
}

void TForm6::DBGrid1MouseDown(Qt::MouseButton button)
{
    if (!m_attached)
        return;
    // The column test uses the grid's current cell, and the title comes from the table's current
    // record.
    if (button == Qt::RightButton && tableOpen() && DBGrid1->currentIndex().column() == fieldTitle) {
        const QString title = QString::fromLatin1(m_links.table->table().value(fieldTitle)).trimmed();
        if (m_links.browsing)
            m_links.browsing->CopiedTitle = title;
        QString note = m_links.context->text(QStringLiteral("7236"));
        note.replace(QLatin1String("%%%"), title);
        m_links.host->showTimedNoteOnMainWindow(note, kCopiedTitleNoteMs);
    } else if (button == Qt::MiddleButton && m_links.display->MusicFinderFromDisplayMode) {
        m_links.host->returnToDisplayMode();
    }
}

void TForm6::DBGrid1MouseEnter()
{
    if (!m_attached)
        return;
    const QRect playlist = m_links.host->shownPlaylistBounds();
    // An empty rectangle means there is no playlist to move. The move comes before the test for
    // raising the window, so it happens even when the window stays behind.
    if (!playlist.isEmpty()) {
        const QRect finder = foundation::ui::bounds(this);
        const int monitor = foundation::ui::monitorOf(m_links.context->MonitorRects, this);
        const int monitorTop = m_links.context->MonitorRects[size_t(monitor)].Top;
        if (const std::optional<QPoint> place = playlistPlaceBesideFinder(playlist, finder, monitorTop))
            m_links.host->movePlaylistTo(*place);
    }
    if (m_links.host->anotherToolHasTheFront() || m_links.display->DisplayModeActive
        || m_links.host->displayButtonShown())
        return;
    raise();
    activateWindow();
}

// Takes back the showHints(true) of DBGrid1CellClick: with HintSeconds at 0 hints go off again,
// otherwise they stay on.
void TForm6::DBGrid1MouseLeave()
{
    if (m_attached)
        m_links.host->showHints(m_links.context->settings.HintSeconds != 0);
}

void TForm6::DBGrid1MouseWheel(int delta)
{
    // Stands before the early return, so even a zero delta brings the Delete button back.
    DBNavigator1->button(foundation::ui::DbNavigator::nbDelete)->show();
    if (!m_links.browsing || delta == 0)
        return;
    // Only notes the direction and moves no record: a delta of -120 gives "N", 120 gives "P".
    m_links.browsing->MusicFinderGridNavigationMode = delta < 0 ? QStringLiteral("N") : QStringLiteral("P");
}

} // namespace brenkolt::musicfinder::ui
