// The script window's jump button, "From" and "To", "Set loop" and "To loop",
// the loop slots with their pop-up menu, and the two pass views.

#include "script/ui/tform16.h"

#include "foundation/captions.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

namespace brenkolt::script::ui {

namespace {

// Carries loop and jump settings both ways between the widgets and m_editor. connectLoops builds
// and wires the widgets and has to run first, since showLoopControls returns at once without
// Button35. User input reaches the small Click and Change methods through Qt signals or, for
// widgets without a click signal, through LoopEvents; they store a value in m_editor.controls,
// call the editor, or both. showLoopControls copies the controls back into the widgets. The
// m_showing flag separates the directions: while it is up, changes made by a refresh are not taken
// as user input.
QColor loopColourFromBgr(quint32 bgr)
{
    // The lowest byte is red, the next green, the third blue, and the top byte is ignored:
    // 0x0080FF gives red 255, green 128, blue 0.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// Only the Base role, the background of text fields, is replaced. The palette is copied and set
// again because widget->palette() cannot be changed in place.
void paint(QWidget* widget, quint32 bgr)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, loopColourFromBgr(bgr));
    widget->setPalette(palette);
}

} // namespace

// Clicks and double clicks on the read-only fields, and the pass field's focus.
class TForm16::LoopEvents final : public QObject {
public:
    // The form is the QObject parent, so Qt deletes the filter with it and connectLoops need not
    // keep a pointer.
    explicit LoopEvents(TForm16& form) : QObject(&form), m_form(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // A click on a spin box's text lands on its line edit: it counts as
        // a click on the spin box, as one on its arrows does.
        QObject* edit = watched;
        if (watched->parent() == m_form.SpinEdit19 || watched->parent() == m_form.SpinEdit5)
            edit = watched->parent();
        if (type == QEvent::MouseButtonPress) {
            if (edit == m_form.Edit6)
                m_form.Edit6Click();
            else if (edit == m_form.Edit7)
                m_form.Edit7Click();
            else if (edit == m_form.Edit9)
                m_form.Edit9Click();
            else if (edit == m_form.Edit10)
                m_form.Edit10Click();
            else if (edit == m_form.SpinEdit19)
                m_form.SpinEdit19Click();
            else if (edit == m_form.SpinEdit5)
                m_form.SpinEdit5Click();
        } else if (type == QEvent::MouseButtonDblClick) {
            // Qt sends a plain press before the double click, so Edit6Click or Edit7Click has
            // already run when this is reached.
            if (edit == m_form.Edit6)
                m_form.Edit6DblClick();
            else if (edit == m_form.Edit7)
                m_form.Edit7DblClick();
        } else if (type == QEvent::FocusOut && edit == m_form.SpinEdit19) {
            m_form.SpinEdit19Exit();
        }
        // Returning false lets the event go on to the widget, so caret, arrows and focus work as
        // usual.
        return false;
    }

private:
    TForm16& m_form;
};

void TForm16::connectLoops()
{
    Button35 = new QPushButton(QStringLiteral("$Jump 1"), GroupBox3);
    Button35->setObjectName(QStringLiteral("Button35"));
    Button35->setEnabled(false);
    watchInserterMouse(Button35);
    SpinEdit5 = new QSpinBox(GroupBox3);
    SpinEdit5->setObjectName(QStringLiteral("SpinEdit5"));
    SpinEdit5->setRange(1, 9);
    SpinEdit5->setPrefix(foundation::caption("Loop num. "));
    SpinEdit5->setContextMenuPolicy(Qt::CustomContextMenu);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    MenuItem2 = PopupMenu1->addAction(QStringLiteral("Saving the selected loop"));
    MenuItem1 = PopupMenu1->addAction(QStringLiteral("Delete the selected loop"));
    MenuItem3 = PopupMenu1->addAction(QStringLiteral("Delete all loop"));
    Edit9 = new QLineEdit(QStringLiteral("0"), GroupBox3);
    Edit9->setObjectName(QStringLiteral("Edit9"));
    Edit9->setReadOnly(true);
    Edit10 = new QLineEdit(QStringLiteral("0"), this);
    Edit10->setObjectName(QStringLiteral("Edit10"));
    Edit10->setReadOnly(true);
    Edit10->hide(); // shown by the chord-key panel with "Select loop pass "
    Edit6->setReadOnly(true);
    Edit7->setReadOnly(true);
    // "Set loop" and "To loop" belong to "Script control": they stay usable
    // while a set loop locks the group "Other".
    CheckBox18->setParent(GroupBox3);
    CheckBox19->setParent(GroupBox3);
    if (auto* control = qobject_cast<QGridLayout*>(GroupBox3->layout())) {
        // rowCount is the first row below those in use, so nothing already in the group is
        // covered. Without a grid layout the widgets exist but are not arranged.
        const int row = control->rowCount();
        control->addWidget(Button35, row, 0);
        control->addWidget(SpinEdit5, row, 1);
        control->addWidget(Edit9, row, 2);
        control->addWidget(CheckBox18, row + 1, 0);
        control->addWidget(CheckBox19, row + 1, 1);
    }
    // setParent hides a widget, so both boxes have to be shown again after the move.
    CheckBox18->show();
    CheckBox19->show();

    connect(Button35, &QPushButton::clicked, this, &TForm16::Button35Click);
    // setValue emits valueChanged just as typing does. The m_showing test in this and the
    // following handlers keeps a refresh from being written back as input.
    connect(SpinEdit16, &QSpinBox::valueChanged, this, [this] {
        if (!m_showing)
            SpinEdit16Change();
    });
    connect(SpinEdit19, &QSpinBox::valueChanged, this, [this] {
        if (!m_showing)
            SpinEdit19Change();
    });
    connect(SpinEdit20, &QSpinBox::valueChanged, this, [this] {
        if (!m_showing)
            SpinEdit20Change();
    });
    // Only the slot number is stored; unlike the handlers above, this one does not call the
    // editor.
    connect(SpinEdit5, &QSpinBox::valueChanged, this, [this](int slot) {
        if (!m_showing)
            m_editor.controls.loopSlot = slot;
    });
    connect(SpinEdit5, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(SpinEdit5->mapToGlobal(at)); });
    connect(CheckBox18, &QAbstractButton::toggled, this, [this] {
        if (!m_showing)
            CheckBox18Change();
    });
    connect(CheckBox19, &QAbstractButton::toggled, this, [this] {
        if (!m_showing)
            CheckBox19Change();
    });
    connect(ListBox3, &QListWidget::itemClicked, this, &TForm16::ListBox3Click);
    connect(ListBox3, &QListWidget::itemDoubleClicked, this, &TForm16::ListBox3DblClick);
    connect(MenuItem1, &QAction::triggered, this, &TForm16::MenuItem1Click);
    connect(MenuItem2, &QAction::triggered, this, &TForm16::MenuItem2Click);
    connect(MenuItem3, &QAction::triggered, this, &TForm16::MenuItem3Click);

    auto* events = new LoopEvents(*this);
    for (QWidget* w : std::initializer_list<QWidget*>{Edit6, Edit7, Edit9, Edit10, SpinEdit19, SpinEdit5})
        w->installEventFilter(events);
    // The text part of a spin box is a QLineEdit of its own that receives the presses on it, so a
    // filter on the spin box alone would miss them.
    for (QWidget* w : {static_cast<QWidget*>(SpinEdit19), static_cast<QWidget*>(SpinEdit5)}) {
        if (auto* line = w->findChild<QLineEdit*>())
            line->installEventFilter(events);
    }
}

void TForm16::showLoopControls()
{
    if (!Button35)
        return;
    // showMfcControls ends by calling showKeypadControls, so one call here refreshes those
    // controls as well. It runs before the loop lock below, which has to have the last word on
    // what is enabled.
    showMfcControls();
    const ScriptControls& c = m_editor.controls;
    Button35->setText(shownCaption(c.jumpCaption));
    // m_showing is not raised here, unlike in showRecordSettings and showChordControls. The caller
    // needs to have it up, or this setValue can write back to the controls.
    SpinEdit5->setValue(c.loopSlot);
    SpinEdit5->setEnabled(c.loopSlotEnabled);
    // The list is refilled only when its texts differ, because clear() would also drop the current
    // row that ListBox3Click reads.
    QStringList shown;
    for (int i = 0; i < ListBox3->count(); ++i)
        shown << ListBox3->item(i)->text();
    if (shown != c.loopSlotItems) {
        ListBox3->clear();
        ListBox3->addItems(c.loopSlotItems);
    }
    // Sized by the slots it lists: laid out before they were in, it dropped
    // down one empty row high.
    placeLoopSlotList(c.loopSlotsVisible);
    Edit9->setText(c.passView);
    paint(Edit9, c.passViewColour);
    Edit10->setText(c.secondPassView);
    paint(Edit10, c.secondPassViewColour);
    paint(SpinEdit19, c.chosenPassColour);
    paint(SpinEdit20, c.addChordsPassColour);
    // Lowering the maximum below the current value would make Qt cut that value down. With
    // passMaximum 3 and chosenPass 5 the limit becomes 5, so a field showing 5 keeps it.
    SpinEdit19->setMaximum(qMax(c.passMaximum, c.chosenPass));
    SpinEdit20->setMaximum(qMax(c.passMaximum, c.addChordsPass));

    // A set loop locks the table and the tools that would change it; the
    // others show their own state, set just before.
    const bool free = !c.loopModeLocked;
    for (QWidget* w : {static_cast<QWidget*>(Button5), static_cast<QWidget*>(Button30), static_cast<QWidget*>(Button32),
                       static_cast<QWidget*>(Button33), static_cast<QWidget*>(Button41)})
        w->setEnabled(free);
    // These two need both conditions: a set loop disables them, but its end enables them only if
    // their own flag allows it.
    Button35->setEnabled(free && c.jumpEnabled);
    Button34->setEnabled(free && c.moveEnabled);
    GroupBox1->setEnabled(free);
    // This box holds the widgets made by connectRecordSettings. Disabling it disables them too,
    // and Qt restores each one's own state when the box is enabled again.
    if (auto* setting = findChild<QGroupBox*>(QStringLiteral("Setting")))
        setting->setEnabled(free);
    if (free)
        return;
    // These are only ever switched off here. Enabling them again is left to the code that shows
    // their own state, so a widget added to this list needs such code.
    for (QWidget* w : std::initializer_list<QWidget*>{ButtonSort, Button9, Button28, Button18, Button7, Button43,
                                                      Button31, Edit6, Edit7, Button1, Button2, Panel1})
        w->setEnabled(false);
    if (m_editor.settings().setup.script) {
        Button29->setEnabled(false);
        ToggleBox2->setEnabled(false);
    }
}

void TForm16::Button35Click() { m_editor.insertJump(); }

void TForm16::SpinEdit16Change()
{
    // nextJumpChanged takes no argument, so the new number has to be in the controls before the
    // call.
    m_editor.controls.nextJump = SpinEdit16->value();
    m_editor.nextJumpChanged();
}

// The flag tells the editor which field was pressed: true for Edit6, false for Edit7.
void TForm16::Edit6Click() { m_editor.chooseJumpLine(true); }
void TForm16::Edit7Click() { m_editor.chooseJumpLine(false); }
void TForm16::Edit6DblClick() { m_editor.chooseWholeTable(); }
void TForm16::Edit7DblClick() { m_editor.chooseWholeTable(); }
void TForm16::CheckBox18Change() { m_editor.setLoopToggled(); }
void TForm16::CheckBox19Change() { m_editor.toLoopToggled(); }
void TForm16::SpinEdit5Click() { m_editor.showLoopSlots(); }

void TForm16::placeLoopSlotList(bool shown)
{
    if (!shown || !SpinEdit5) {
        ListBox3->hide();
        return;
    }
    // An empty list still counts as one row. sizeHintForRow and sizeHintForColumn return -1 when
    // there is nothing to measure, which the max calls absorb.
    const int rows = std::max(1, ListBox3->count());
    const int width = std::max(SpinEdit5->width(), ListBox3->sizeHintForColumn(0) + 2 * ListBox3->frameWidth() + 8);
    // The first row's height stands for all rows: 4 rows of 18 pixels with a frame of 1 give 74.
    const int height = rows * std::max(1, ListBox3->sizeHintForRow(0)) + 2 * ListBox3->frameWidth();
    // Starts at the lower left corner of SpinEdit5 in window coordinates. The inner max in the
    // next step keeps the upper bound from going below 0 when the list is wider than the window,
    // as std::clamp needs ordered bounds.
    QPoint at = SpinEdit5->mapTo(this, QPoint(0, SpinEdit5->height()));
    // Kept inside the window: near its right or lower edge it opens leftwards or upwards.
    at.setX(std::clamp(at.x(), 0, std::max(0, this->width() - width)));
    // In a window 400 high, a spin box at 350 that is 24 high puts a 74-pixel list at 374, ending
    // at 448. It moves above the box instead, to 350 - 74 = 276, and never above 0.
    if (at.y() + height > this->height())
        at.setY(std::max(0, SpinEdit5->mapTo(this, QPoint(0, 0)).y() - height));
    ListBox3->setGeometry(QRect(at, QSize(width, height)));
    // The list overlaps other widgets, so it has to be on top of its siblings.
    ListBox3->raise();
    ListBox3->show();
}
// currentRow counts from 0, while SpinEdit5 numbers the slots from 1.
void TForm16::ListBox3Click() { m_editor.loopSlotChosen(ListBox3->currentRow()); }
void TForm16::ListBox3DblClick() { m_editor.hideLoopSlots(); }
void TForm16::MenuItem1Click() { m_editor.deleteSelectedLoop(); }
void TForm16::MenuItem2Click() { m_editor.saveSelectedLoop(); }
void TForm16::MenuItem3Click() { m_editor.deleteAllLoops(); }
void TForm16::Edit9Click() { m_editor.passViewClicked(false); }
void TForm16::Edit10Click() { m_editor.passViewClicked(true); }

void TForm16::SpinEdit19Change()
{
    m_editor.controls.chosenPass = SpinEdit19->value();
    m_editor.passChanged();
}

void TForm16::SpinEdit19Click() { m_editor.passFieldClicked(); }
// LoopEvents calls this when the field loses the focus, whereas passChanged follows each change of
// value.
void TForm16::SpinEdit19Exit() { m_editor.CheckSelectedPass(); }

void TForm16::SpinEdit20Change()
{
    m_editor.controls.addChordsPass = SpinEdit20->value();
    m_editor.addChordsPassChanged();
}

} // namespace brenkolt::script::ui
