// The Music Finder window's filter: the title pattern, the model and group
// lists, "Clear filter", the voice-set tree search and the jump.

#include "musicfinder/ui/tform6.h"

#include "foundation/app_context.h"
#include "foundation/captions.h"
#include "foundation/event_pump.h"
#include "foundation/ui/shown_caption.h"
#include "musicfinder/browsing.h"
#include "musicfinder/finder_keyboard.h"
#include "musicfinder/music_finder_table.h"
#include "perform/display_mode_state.h"
#include "platform/clock/clock.h"
#include "platform/dbf/table.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace brenkolt::musicfinder::ui {

namespace {
// Narrows the Music Finder table by title pattern, workstation or group, and keeps the grid, the
// yellow Edit2 and the voice-set tree in step. The choices are held in browsing->filter; a handler
// changes that object, applies the filter it returns to the open table and then refreshes the
// grid. Setting Edit1 through setEdit1 runs the title filter as a side effect, so handlers that
// want another filter call it first and apply theirs afterwards. The same window row also offers a
// record count and a jump to a record number.
constexpr int kFlashMs = 2000;
} // namespace

// Signals are connected last, so the starting "*" and the ticked CheckBox2 do not run their
// handlers while the window is still being built.
void TForm6::buildFilterControls()
{
    Label1 = new QLabel(QStringLiteral("Filter A*, a*, +*, *a*  "), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 8, 150, 22);
    Edit1 = new QLineEdit(QStringLiteral("*"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(160, 8, 200, 24);
    Edit1->installEventFilter(this);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setGeometry(370, 8, 280, 24);
    Edit2->setReadOnly(true);
    Edit2->setStyleSheet(QStringLiteral("background: yellow"));
    CheckBox2 = new QCheckBox(QStringLiteral("A_Shift"), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setGeometry(656, 8, 80, 22);
    CheckBox2->setChecked(true);
    Button3 = new QPushButton(QStringLiteral("Clear filter"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setGeometry(740, 8, 90, 25);
    Button3->installEventFilter(this);
    Button12 = new QPushButton(foundation::caption("Show_all"), this);
    Button12->setObjectName(QStringLiteral("Button12"));
    Button12->setGeometry(836, 8, 90, 24);

    Edit13 = new QLineEdit(this);
    Edit13->setObjectName(QStringLiteral("Edit13"));
    Edit13->setPlaceholderText(QStringLiteral("Rec. number"));
    Edit13->setGeometry(680, 540, 80, 24);
    Edit13->installEventFilter(this);
    Button7 = new QPushButton(QStringLiteral("Selected Rec."), this);
    Button7->setObjectName(QStringLiteral("Button7"));
    Button7->setGeometry(766, 540, 100, 24);
    Edit3 = new QLineEdit(this);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit3->setGeometry(872, 540, 100, 24);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(276, 380, 160, 220);
    ListBox1->hide();
    ListBox3 = new QListWidget(this);
    ListBox3->setObjectName(QStringLiteral("ListBox3"));
    for (const char* item : MusicFinderFilter::kGroupItems)
        ListBox3->addItem(foundation::caption(item));
    ListBox3->resize(120, 70);
    ListBox3->hide();
    ListBox3->installEventFilter(this);

    connect(Edit1, &QLineEdit::textChanged, this, [this] {
        if (!m_settingEdit1)
            Edit1Change();
    });
    // editingFinished comes on Return and when the field loses focus, so the closing filter runs
    // in both cases.
    connect(Edit1, &QLineEdit::editingFinished, this, &TForm6::Edit1EditingDone);
    connect(CheckBox2, &QCheckBox::toggled, this, &TForm6::CheckBox2Change);
    connect(ListBox1, &QListWidget::itemClicked, this, &TForm6::ListBox1Click);
    connect(Button12, &QPushButton::clicked, this, &TForm6::Button12Click);
    // The row number is passed on as the group number, so the list must keep the order of
    // kGroupItems.
    connect(ListBox3, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ListBox3Click(ListBox3->row(item)); });
    connect(Button3, &QPushButton::clicked, this, &TForm6::Button3Click);
    connect(Button7, &QPushButton::clicked, this, &TForm6::Button7Click);
}

// Not blocked: a real change runs Edit1Change and so filters the table. When the text is already
// there nothing runs, and callers must not count on the filter having been applied.
void TForm6::setEdit1(const QString& text)
{
    if (Edit1->text() == text)
        return;
    Edit1->setText(text);
}

void TForm6::Edit1Change()
{
    if (!m_links.browsing || !tableOpen())
        return;
    MusicFinderBrowsing& b = *m_links.browsing;
    m_links.display->MusicFinderAutoHide = true;
    const TitlePatternEdit edit =
        editTitlePattern(Edit1->text(), Edit1->cursorPosition(), voiceTreeShown(), CheckBox2->isChecked());
    if (edit.quoteRemoved) {
        {
            const QSignalBlocker quiet(Edit1);
            Edit1->setText(edit.text);
        }
        // The cursor is placed before the second pass because editTitlePattern reads it again,
        // this time with the text free of the quote.
        Edit1->setCursorPosition(edit.caret);
        Edit1Change();
        return;
    }
    b.filter.setTitlePattern(edit.text);
    Edit2->setText(b.filter.shownText());
    {
        // The corrected pattern goes back into the field silently; unblocked, the handler would be
        // entered again from inside itself.
        const QSignalBlocker quiet(Edit1);
        Edit1->setText(edit.text);
    }
    applyFilter(m_links.table->table(), b.filter.titleAndWorkstation());
    Edit2->setText(b.filter.shownText());
    refreshGrid();
    // The cursor goes before the last character, so typing continues ahead of a closing star: in
    // "AB*" it stands at 2, and a typed C gives "ABC*".
    if (!Edit1->text().isEmpty())
        Edit1->setCursorPosition(int(Edit1->text().size()) - 1);
}

void TForm6::Edit1Click()
{
    if (!Edit1->text().isEmpty())
        Edit1->setCursorPosition(int(Edit1->text().size()) - 1);
    if (m_links.browsing) {
        m_links.browsing->MusicFinderTypedText.clear();
        // Clicking into the title field ends a group choice, which is why Button12 gets its
        // "Show_all" caption back below.
        m_links.browsing->filter.resetGroup();
    }
    Button12->setText(foundation::caption("Show_all"));
    if (Edit1->text().size() == 1)
        BuildMusicFinderKeyboard(true);
}

void TForm6::CheckBox2Change()
{
    // One character means no title has been typed beyond the star, so the keys follow the box only
    // before the first letter. With a longer pattern they stay as they are.
    if (Edit1->text().size() == 1)
        BuildMusicFinderKeyboard(CheckBox2->isChecked());
}

void TForm6::Edit1EditingDone()
{
    if (!m_links.browsing)
        return;
    if (tableOpen())
        applyFilter(m_links.table->table(), m_links.browsing->filter.afterEditing());
    refreshGrid();
    m_links.browsing->MusicFinderGridNavigationMode = QStringLiteral("HALT");
    Edit1MouseLeave();
}

void TForm6::Edit1MouseLeave()
{
    if (!voiceTreeShown())
        return;
    TreeView1->collapseAll();
    if (Edit1->text() == QLatin1String("*"))
        return;
    // Only a pattern longer than kTreeSearchMinLength searches the tree. MultiSelection lets
    // several hits stay selected together, and the old hits are cleared before the new search. A
    // shorter pattern drops them and returns the tree to single selection.
    if (Edit1->text().size() > kTreeSearchMinLength) {
        TreeView1->setSelectionMode(QAbstractItemView::MultiSelection);
        TreeView1->clearSelection();
        SearchVoiceSetTree(Edit1->text());
    } else if (TreeView1->selectionMode() == QAbstractItemView::MultiSelection) {
        TreeView1->clearSelection();
        TreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
    }
}

// Nodes and captions are gathered in the same order, so an index found among the captions also
// names its node.
void TForm6::SearchVoiceSetTree(const QString& pattern)
{
    QList<QTreeWidgetItem*> nodes;
    QStringList captions;
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it) {
        nodes << *it;
        captions << (*it)->text(0);
    }
    const QList<int> found = findTreeNodes(captions, pattern);
    for (int i : found) {
        nodes[i]->setSelected(true);
        // Scrolling to a node also opens its collapsed parents, which matters because
        // Edit1MouseLeave has just collapsed the tree. With several hits the view ends at the last
        // one.
        TreeView1->scrollToItem(nodes[i]);
    }
    if (!found.isEmpty())
        TreeView1->setFocus();
}

void TForm6::ListBox1Click()
{
    if (ListBox1->currentRow() < 0 || !m_links.browsing)
        return;
    MusicFinderBrowsing& b = *m_links.browsing;
    ListBox1->hide();
    const QVariant listed = ListBox1->currentItem()->data(Qt::UserRole);
    // An item may carry a value apart from the text it shows; that value wins, and the text serves
    // when there is none. Both are read before clear() deletes the item.
    b.filter.setWorkstation(listed.isValid() ? listed.toString() : ListBox1->currentItem()->text());
    Edit2->setText(b.filter.shownText());
    ListBox1->clear();
    if (tableOpen())
        applyFilter(m_links.table->table(), b.filter.titleAndWorkstation());
    refreshGrid();
}

void TForm6::Button12Click()
{
    // Button5 is off while the group list is open; its state is kept here so that ListBox3Click
    // can put it back instead of simply enabling it.
    AddImportWasEnabled = Button5->isEnabled();
    Button5->setEnabled(false);
    // Lines up the bottom edges of list and button, so the list opens upwards over the button.
    ListBox3->move(Button12->x(), Button12->y() + Button12->height() - ListBox3->height());
    ListBox3->show();
    ListBox3->raise();
}

void TForm6::ListBox3Click(int item)
{
    if (item < 0 || item > 2 || !m_links.browsing)
        return;
    MusicFinderBrowsing& b = *m_links.browsing;
    // Must come before the group is chosen: a changed title runs Edit1Change, which rewrites Edit2
    // and applies the title filter, and would otherwise override the group.
    setEdit1(QStringLiteral("*"));
    Button12->setText(foundation::caption(MusicFinderFilter::kGroupItems[item]));
    const platform::dbf::Filter group = b.filter.chooseGroup(item);
    Edit2->setText(b.filter.groupShownText(item));
    if (tableOpen())
        applyFilter(m_links.table->table(), group);
    refreshGrid();
    ListBox3->hide();
    setControlsEnabled({Button5}, AddImportWasEnabled);
    update();
}

void TForm6::Button3Click()
{
    setEdit1(QStringLiteral("*"));
    if (!m_links.browsing)
        return;
    MusicFinderBrowsing& b = *m_links.browsing;
    if (tableOpen()) {
        // Set here as well because setEdit1 does nothing when the field already holds "*". The
        // filter applied next is the workstation's, so clearing the title does not clear that
        // choice.
        b.filter.setTitlePattern(QStringLiteral("*"));
        applyFilter(m_links.table->table(), b.filter.workstationOnly());
    }
    refreshGrid();
    b.MusicFinderTypedText.clear();
    BuildMusicFinderKeyboard(true);
    Edit1->setFocus();
    // Position 0 is ahead of the star, so typing A gives "A*".
    Edit1->setCursorPosition(0);
    TreeView1->clearSelection();
}

void TForm6::Edit13Click()
{
    // The caption is also the button's mode: Button7Click jumps when it reads "Jump Rec." and
    // otherwise shows the record counts.
    foundation::ui::setShownCaption(Button7, QStringLiteral("Jump Rec."));
}

void TForm6::Button7Click()
{
    if (!tableOpen())
        return;
    platform::dbf::Table& t = m_links.table->table();
    if (foundation::ui::shownCaptionOf(Button7) != QLatin1String("Jump Rec.")) {
        Edit3->setText(recordCounts(t));
        return;
    }
    const JumpResult jumped = jumpToRecordNumber(t, Edit13->text());
    refreshGrid();
    if (jumped != JumpResult::NotFound)
        return;
    // A failed jump flashes the number red and yellow, holding the window.
    const QString before = Edit13->styleSheet();
    Edit13->setStyleSheet(QStringLiteral("background: #FF0000; color: #FFFF00"));
    // Painted at once, since the sleep below blocks the event loop and an ordinary update would
    // not appear until the two seconds were over.
    Edit13->repaint();
    m_links.context->clock.sleepMs(kFlashMs);
    Edit13->setStyleSheet(before);
}

} // namespace brenkolt::musicfinder::ui
