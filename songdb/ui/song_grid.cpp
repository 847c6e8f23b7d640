// The song grid's painting and mouse actions.

#include "songdb/ui/song_grid.h"

#include "foundation/colour_scheme.h"
#include "foundation/message_service.h"
#include "foundation/settings.h"
#include "platform/dbf/table.h"
#include "songdb/song_database.h"
#include "songdb/ui/song_grid_model.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace brenkolt::songdb::ui {

namespace {

// Paints the song list and turns mouse input into work on the table behind it. The delegate asks
// cellPaint for a cell's colours and draws fill, frame, text and bars in that order. The current
// cell and the table's record follow each other through followTableCursor and currentChanged, with
// m_following stopping the echo. A click first moves the cursor and then runs the actions set by
// setActions; results leave as signals or messages. setDatabase has to come first, since without a
// table the clicks run no action.
QColor toColor(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// Serves the painting and the background until setActions brings settings. Blue is in the high
// byte and red in the low one, as toColor reads them: 0xDF7000 is red 0, green 112, blue 223.
const foundation::ColourScheme& fallbackColours()
{
    static const foundation::ColourScheme colours = [] {
        foundation::ColourScheme c;
        c.ColorTableFrame = 0xE2E2E2;
        c.ColorTableGridLines = 0xFF8080;
        c.ColorTableDefault = 0xFFFF00;
        c.ColorTablesLineBF = 0xFEB901;
        c.ColorTablesLineMT = 0xF9F900;
        c.ColorTablesLineMNN = 0xFFFF00;
        c.ColorTablesCellBF = 0xFF9B37;
        c.ColorTablesCellMT = 0xECEC00;
        c.ColorTablesCellMNN = 0xF4FA85;
        c.ColorTableFont = 0x000001;
        c.ColorTableMemLine = 0xFFFFFF;
        c.ColorTableSelFrame = 0xFF0000;
        c.ColorTableSelBackg = 0xDF7000;
        c.ColorTableSelFont = 0xFFFFFF;
        return c;
    }();
    return colours;
}

} // namespace

// Paints every cell itself from the colour rules; nothing is kept between cells.
class SongGridDelegate : public QStyledItemDelegate {
public:
    // The grid is also the parent and so deletes the delegate; setItemDelegate takes no ownership.
    explicit SongGridDelegate(SongGrid& grid) : QStyledItemDelegate(&grid), m_grid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const foundation::ColourScheme& colours = m_grid.m_settings ? m_grid.m_settings->colours : fallbackColours();
        const QModelIndex current = m_grid.currentIndex();
        CellState state;
        state.currentRow = current.isValid() && current.row() == index.row();
        state.selected = state.currentRow && current.column() == index.column();
        const auto kind = RowKind(index.data(SongGridModel::RowKindRole).toInt());
        const CellPaint p = cellPaint(m_grid.m_view, kind, index.column() == colREG, state, colours);

        const QRect r = option.rect;
        painter->save();
        // The fill has its own flag. For frame, memLine and selBars the colour 0 means nothing to
        // draw, so black cannot be asked for there.
        if (p.fill)
            painter->fillRect(r, toColor(p.fillColour));
        if (p.frame != 0) {
            painter->setPen(toColor(p.frame));
            painter->setBrush(Qt::NoBrush);
            // A one-pixel pen draws one pixel past the given width and height: a cell of 64 by 20
            // gets a rectangle of 63 by 19, and the lines stay inside it.
            painter->drawRect(r.adjusted(0, 0, -1, -1));
        }
        painter->setPen(toColor(p.fontColour));
        painter->setClipRect(r);
        painter->drawText(r.adjusted(3, 3, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
        // The bars below reach over the cell's edges, so the clip that held the text must be off
        // by then.
        painter->setClipping(false);
        if (p.memLine != 0)
            painter->fillRect(QRect(QPoint(r.left() - 2, r.top() - 2), QPoint(r.right() + 2, r.top() + 1)),
                              toColor(p.memLine));
        if (p.selBars != 0) {
            const QColor bars = toColor(p.selBars);
            painter->fillRect(QRect(QPoint(r.left() - 2, r.top() - 3), QPoint(r.right() + 2, r.top() + 1)), bars);
            painter->fillRect(QRect(QPoint(r.left() - 2, r.bottom() - 2), QPoint(r.right() + 2, r.bottom())), bars);
        }
        painter->restore();
    }

private:
    SongGrid& m_grid;
};

SongGrid::SongGrid(QWidget* parent) : QTableView(parent)
{
    setObjectName(QStringLiteral("DBGrid1"));
    setItemDelegate(new SongGridDelegate(*this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setShowGrid(false);
    setWordWrap(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    verticalHeader()->setMinimumSectionSize(kRowHeight);
    verticalHeader()->setFixedWidth(12);
    // Moving a column changes its place on screen, not its model index, so tests such as
    // index.column() == colREG still hold.
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setDefaultSectionSize(kDefaultColumnWidth);
    horizontalHeader()->setMinimumSectionSize(0);
    applyBackground();
}

SongGrid::~SongGrid() = default;

// To be called once, as each call adds a model and another clicked connection. setModel comes
// before the reset connections: slots run in the order of connecting, so the header has rebuilt
// its sections before its state is restored.
void SongGrid::setDatabase(SongDatabase& database)
{
    m_database = &database;
    m_model = new SongGridModel(database, this);
    setModel(m_model);
    connect(m_model, &SongGridModel::currentRowChanged, this, &SongGrid::followTableCursor);
    // Closing the tables takes the grid's columns away, and the header then
    // forgets their widths, order and hidden state; whoever reopens the tables
    // (a rename, an import, a delete) gets the layout back from here.
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        // With the tables closed there are no columns, and saving then would replace the kept
        // layout with an empty one.
        if (m_model->columnCount() > 0)
            m_keptColumnLayout = horizontalHeader()->saveState();
    });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        // A reset that brings no columns leaves the layout waiting for a later one that does.
        if (!m_keptColumnLayout.isEmpty() && m_model->columnCount() > 0) {
            horizontalHeader()->restoreState(m_keptColumnLayout);
            m_keptColumnLayout.clear();
        }
        // The reset dropped the view's current cell, so it is set again from the table.
        followTableCursor(m_model->currentRow());
    });
    connect(this, &QAbstractItemView::clicked, this, &SongGrid::DBGrid1CellClick);
    followTableCursor(m_model->currentRow());
}

// Keeps the pointers without owning them, so the objects must live as long as the grid uses them.
// Each may be null.
void SongGrid::setActions(SongGridActions* actions, foundation::MessageService* messages, const foundation::Settings* settings)
{
    m_actions = actions;
    m_messages = messages;
    m_settings = settings;
    applyBackground();
}

void SongGrid::setMemoryView(bool on)
{
    m_view = on ? GridView::Memories : GridView::Banks;
    applyBackground();
    viewport()->update();
}

void SongGrid::applyBackground()
{
    const foundation::ColourScheme& colours = m_settings ? m_settings->colours : fallbackColours();
    QPalette p = palette();
    p.setColor(QPalette::Base, toColor(gridBackground(m_view, colours)));
    setPalette(p);
}

// Widths go by model column: 0 hides the column, -1 gives 64 pixels, 120 gives 120. A column
// hidden earlier comes back when its width is not 0.
void SongGrid::applyColumnWidths(const std::array<int, kRegsColumnCount>& widths)
{
    for (int c = 0; c < kRegsColumnCount; ++c) {
        const int w = widths[size_t(c)];
        setColumnHidden(c, w == 0);
        if (w != 0)
            setColumnWidth(c, w < 0 ? kDefaultColumnWidth : w);
    }
    viewport()->update();
}

QByteArray SongGrid::selectedField() const
{
    return columnField(currentIndex().column());
}

// Brings the view to the table's row and keeps the column the user was in. m_following is set
// meanwhile because setCurrentIndex runs currentChanged, which would write the row back to the
// table.
void SongGrid::followTableCursor(int row)
{
    if (m_following || !m_model)
        return;
    m_following = true;
    if (row < 0) {
        setCurrentIndex({});
    } else {
        const int column = currentIndex().isValid() ? currentIndex().column() : colBank;
        const QModelIndex target = m_model->index(row, column);
        if (target != currentIndex())
            setCurrentIndex(target);
        scrollTo(target);
    }
    m_following = false;
    viewport()->update();
}

// Carries a move made in the view to the table. A sideways move keeps the record, so the row
// decides; the flag keeps the table's answer from coming back through followTableCursor.
void SongGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (!m_following && m_model && current.isValid() && current.row() != previous.row()) {
        m_following = true;
        m_model->setCurrentRow(current.row());
        m_following = false;
    }
    // The selection bars of the old and the new row.
    viewport()->update();
}

void SongGrid::showMessages(const QList<foundation::UserMessage>& messages)
{
    if (!m_messages)
        return;
    for (const foundation::UserMessage& m : messages)
        m_messages->show(this, m);
}

// On a mouse click the press has already moved the table's record to the clicked song.
// cellClickStarted goes out even without actions or a table, cellClickFinished only after the
// action has run.
void SongGrid::DBGrid1CellClick(const QModelIndex& index)
{
    emit cellClickStarted();
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    if (SetSavedMouse)
        SetSavedMouse(topLeft.x() + width() / 2, topLeft.y() + height() / 3);
    if (!m_actions || !m_database || !m_database->Dbf1())
        return;
    const CellClickContext context = cellClickContext ? cellClickContext() : CellClickContext{};
    const CellClickOutcome outcome = m_actions->songCellClicked(index.isValid() ? index.column() : colBank, context);
    emit cellClickFinished(outcome);
}

void SongGrid::DBGrid1MouseDown(Qt::MouseButton button, const QPoint& pos, const QPoint& globalPos)
{
    if (CallPagesActive || !m_database || !m_database->Dbf1())
        return;
    const QModelIndex at = indexAt(pos);
    // Right and middle presses skip the view's own handler, so the cell under the pointer is made
    // current here, and its record through currentChanged. Over empty space the current cell stays
    // and its field decides.
    if (at.isValid() && at != currentIndex())
        setCurrentIndex(at);
    const QByteArray field = selectedField();
    if (button == Qt::MiddleButton) {
        if (field == "BANK" && m_actions) {
            const int marker = timeSignatureMarkerCode ? timeSignatureMarkerCode() : 0;
            showMessages(m_actions->TimeSignatureClick(marker, activeFunctionName ? activeFunctionName() : QString(),
                                                       rebuildDatabaseOnExit && rebuildDatabaseOnExit()));
        }
        return;
    }
    if (SetSavedMouse)
        SetSavedMouse(globalPos.x(), globalPos.y());
    if (button != Qt::RightButton)
        return;
    if (field == "BANK" && m_actions) {
        const TimedMessage note = m_actions->RightClickBankName();
        if (m_messages && !note.message.isEmpty()) {
            const quint32 back = m_settings ? m_settings->colours.ColorInfoBackgr : 0x00E6E6;
            m_messages->ShowTimedNote(this, m_messages->messageText(note.message), back, foundation::kColourBlack, note.ms);
        }
    } else if (field == "REG") {
        // The record number still names the song when the detail view changes the filter; a row
        // number would not.
        emit detailViewToggleRequested(m_database->Dbf1()->RecNo());
    }
}

void SongGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        QTableView::mousePressEvent(event);
    DBGrid1MouseDown(event->button(), event->position().toPoint(), event->globalPosition().toPoint());
}

void SongGrid::mouseReleaseEvent(QMouseEvent* event)
{
    // Cleared before the base call, which emits clicked, so that click handlers already find it
    // off.
    CallPagesActive = false;
    QTableView::mouseReleaseEvent(event);
}

void SongGrid::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    // A turn of -120 gives "N", one of 120 gives "P". The mode is set and the signal sent before
    // the grid scrolls.
    GridNavigationMode = delta < 0 ? QStringLiteral("N") : QStringLiteral("P");
    emit wheelTurned(delta);
    QTableView::wheelEvent(event);
    // The list's own turn: at its end the view lets the wheel go on to the
    // main window, whose wheel runs the script window's "#X,Y Beat".
    event->accept();
}

void SongGrid::enterEvent(QEnterEvent* event)
{
    QTableView::enterEvent(event);
    emit mouseEntered();
}

void SongGrid::leaveEvent(QEvent* event)
{
    QTableView::leaveEvent(event);
    KeepPlayingOnLeave = QApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
    emit mouseLeft(KeepPlayingOnLeave);
}

} // namespace brenkolt::songdb::ui
