// The script window's on-screen keys: the hex keypad, the section tabs, the
// note rows of "Chord Key", and the vocal-harmony list with "Clear Eff.".

#include "script/ui/tform16.h"
#include "foundation/ui/make_widget.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <QVBoxLayout>

namespace brenkolt::script::ui {

using widgets::make;

namespace {

// The first addTab makes that tab current and emits currentChanged. Nothing is connected to the
// row yet, so this doesn't count as a key press. The row stays hidden until the chord keys open.
QTabBar* makeTabRow(QWidget* parent, const char* name, const QStringList& captions)
{
    auto* row = make<QTabBar>(parent, name);
    row->setExpanding(false);
    row->setUsesScrollButtons(true);
    row->setElideMode(Qt::ElideNone);
    for (const QString& caption : captions)
        row->addTab(caption);
    row->hide();
    return row;
}

// Selects a row's blank tab without it counting as a key.
void selectBlankTab(QTabBar* row, int tab)
{
    // The blocker works until the function returns. Going back to a blank tab matters because
    // currentChanged fires only on a change: without it, pressing the same key twice in a row
    // would be noticed once.
    const QSignalBlocker quiet(row);
    row->setCurrentIndex(tab);
}

// The spin edit a number field of the hex keypad stands for.
QString numberFieldName(int field)
{
    // Field numbers match the spin edit names except for one: field 3 gives "SpinEdit3", but field
    // 14 gives "SpinEdit6".
    return QStringLiteral("SpinEdit") + QString::number(field == 14 ? 6 : field);
}

} // namespace

// Clicks on "Chord Key" and on the window's free parts, the hover size of
// "VH", and the pointer moving over the window's free parts or "Record setting ".
class TForm16::KeypadEvents final : public QObject {
public:
    explicit KeypadEvents(TForm16& form) : QObject(&form), m_form(form) {}

protected:
    // The filter only observes. It returns false on every path, so the watched widgets still get
    // all their events.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        TForm16& f = m_form;
        // The caption label covers part of the panel and is watched separately, so the parent test
        // makes a click on the text count as a click on the panel.
        if (watched == f.Panel1 || watched->parent() == f.Panel1) {
            if (type == QEvent::MouseButtonRelease)
                f.Panel1Click();
        } else if (watched == f.Button50) {
            if (type == QEvent::Enter)
                f.Button50->setFixedHeight(33);
            else if (type == QEvent::Leave)
                f.Button50->setFixedHeight(23);
        } else if (type == QEvent::MouseMove) {
            // Tested before the general case, so moving over this group neither calls
            // FormMouseMove nor closes the vocal-harmony list.
            if (watched->objectName() == QLatin1String("Setting")) {
                f.SettingMouseMove();
                return false;
            }
            f.FormMouseMove();
            if (f.m_editor.keypad.vocalHarmonyVisible && !onWayToList(static_cast<QMouseEvent*>(event)))
                f.m_editor.HideVocalHarmonyList();
        } else if (type == QEvent::MouseButtonPress && watched == f.m_scroll->widget()) {
            f.FormClick();
        }
        return false;
    }

private:
    // The gaps between "VH" and its list are free parts of the window too;
    // crossing them on the way to the list keeps it open.
    bool onWayToList(const QMouseEvent* event) const
    {
        // Global coordinates are used because the list and the button can have different parents.
        // united() gives the bounding rectangle, gaps included: for a list at 0,0 sized 100 by 100
        // and a button at 150,150 sized 20 by 20, the point 120,120 is inside and keeps the list
        // open.
        const QPoint at = event->globalPosition().toPoint();
        const auto globalRect = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
        return globalRect(m_form.ListBox4).united(globalRect(m_form.Button50)).contains(at);
    }

    TForm16& m_form;
};

// Has to run after connectInserters, because GroupBox3 and the delete buttons are used here and in
// showKeypadControls. The tab rows are filled and set to their blank tabs before their signals are
// connected.
void TForm16::connectKeypads()
{
    auto* content = m_scroll->widget();
    auto* grid = qobject_cast<QGridLayout*>(content->layout());
    // Expects a layout in both cells of the first grid row: a vertical one on the left and a grid
    // on the right. If a cell holds another kind of layout, the cast gives null and the widgets
    // meant for it are not placed.
    auto* left = grid ? qobject_cast<QVBoxLayout*>(grid->itemAtPosition(0, 0)->layout()) : nullptr;
    auto* right = grid ? qobject_cast<QGridLayout*>(grid->itemAtPosition(0, 1)->layout()) : nullptr;

    const QStringList keypad = hexKeypadCaptions();
    for (const QString& caption : keypad)
        TabControl1->addTab(caption);
    TabControl1->setExpanding(false);
    for (const QString& caption : sectionTabCaptions())
        TabControl4->addTab(caption);
    TabControl4->setExpanding(false);
    TabControl4->setUsesScrollButtons(true);
    TabControl2 = makeTabRow(this, "TabControl2", naturalNoteCaptions());
    TabControl3 = makeTabRow(this, "TabControl3", accidentalNoteCaptions());
    selectBlankTab(TabControl1, 0);
    selectBlankTab(TabControl4, 0);
    selectBlankTab(TabControl2, kNaturalNoteBlankTab);
    selectBlankTab(TabControl3, 0);

    ListBox4->setFixedHeight(244);
    if (left) {
        // Puts the list directly below Image1. If Image1 is not in this layout, indexOf gives -1
        // and the list lands at the top.
        left->insertWidget(left->indexOf(Image1) + 1, ListBox4);
        // The section tabs and the note rows take the keypad's place.
        for (QWidget* row : {TabControl1, TabControl4, TabControl3, TabControl2})
            left->addWidget(row);
    }

    Label17 = make<QLabel>(this, "Label17", QStringLiteral("Select loop pass "));
    Label17->hide();
    if (right) {
        // Read once so that the label and Edit10 share a row; rowCount() is already higher after
        // the first addWidget.
        const int row = right->rowCount();
        right->addWidget(Label17, row, 0);
        right->addWidget(Edit10, row, 1);
    }

    auto* convert = findChild<QGroupBox*>(QStringLiteral("GroupBox2"));
    auto* panelLayout = new QHBoxLayout(Panel1);
    panelLayout->setContentsMargins(2, 2, 2, 2);
    auto* panelCaption = new QLabel(QStringLiteral("Chord Key"), Panel1);
    panelLayout->addWidget(panelCaption);
    Panel1->setCursor(Qt::PointingHandCursor);
    // The panel moves into the group only if the group has a grid. The move hides it, and
    // showKeypadControls at the end shows it again if converterPanelVisible is set.
    if (auto* convertLayout = convert ? qobject_cast<QGridLayout*>(convert->layout()) : nullptr) {
        Panel1->setParent(convert);
        convertLayout->addWidget(Panel1, 2, 0);
    }

    Button50 = make<QPushButton>(GroupBox3, "Button50", QStringLiteral("VH"));
    if (auto* control = qobject_cast<QGridLayout*>(GroupBox3->layout()))
        control->addWidget(Button50, control->rowCount(), 0);
    Button51 = make<QPushButton>(GroupBox1, "Button51", QStringLiteral("Clear Eff."));
    if (auto* other = qobject_cast<QGridLayout*>(GroupBox1->layout()))
        other->addWidget(Button51, other->rowCount(), 0);

    connect(TabControl1, &QTabBar::currentChanged, this, [this](int index) {
        if (!m_showing)
            TabControl1Change(index);
    });
    connect(TabControl2, &QTabBar::currentChanged, this, [this](int index) {
        if (!m_showing)
            TabControl2Change(index);
    });
    connect(TabControl3, &QTabBar::currentChanged, this, [this](int index) {
        if (!m_showing)
            TabControl3Change(index);
    });
    connect(TabControl4, &QTabBar::currentChanged, this, [this](int index) {
        if (!m_showing)
            TabControl4Change(index);
    });
    connect(Button50, &QPushButton::clicked, this, &TForm16::Button50Click);
    connect(Button51, &QPushButton::clicked, this, &TForm16::Button51Click);
    connect(ListBox4, &QListWidget::itemDoubleClicked, this, [this] { ListBox4DblClick(); });

    auto* events = new KeypadEvents(*this);
    for (QObject* watched : std::initializer_list<QObject*>{Panel1, panelCaption, Button50})
        watched->installEventFilter(events);
    // Moving over the window's free parts closes the vocal-harmony list.
    content->setMouseTracking(true);
    content->installEventFilter(events);
    // This group is optional. It needs tracking of its own, since the setting on the content
    // widget doesn't extend to its children.
    if (auto* setting = findChild<QGroupBox*>(QStringLiteral("Setting"))) {
        setting->setMouseTracking(true);
        setting->installEventFilter(events);
    }
    // "Chord Key" shows unless a window made anew finds the chord keys open.
    if (!m_editor.keypad.chordKeyMode)
        m_editor.controls.converterPanelVisible = true;
    showKeypadControls();
}

// Applies the keypad state to the widgets. Chord-key mode swaps whole sets: the note rows and
// delete buttons appear, while GroupBox3, Edit4 and Button23 disappear.
void TForm16::showKeypadControls()
{
    // Button50 is made in connectKeypads, so a null pointer means that setup hasn't happened yet.
    if (!Button50)
        return;
    const KeypadControls& k = m_editor.keypad;
    const ScriptControls& c = m_editor.controls;
    const bool chord = k.chordKeyMode;
    Panel1->setVisible(c.converterPanelVisible);
    TabControl2->setVisible(chord);
    TabControl3->setVisible(chord);
    GroupBox3->setVisible(!chord);
    Edit4->setVisible(!chord);
    Button23->setVisible(!chord);
    Edit5->setReadOnly(k.convertAsciiReadOnly);
    for (QPushButton* b : {Button37, Button38, Button39, Button44, Button45, Button46, Button48})
        b->setVisible(chord);
    for (QWidget* w : std::initializer_list<QWidget*>{SpinEdit20, Edit10, Label17})
        w->setVisible(k.addChordsPassVisible);
    // m_chordLayout remembers the arrangement in place, so the buttons are moved only when the
    // mode changes and not on every refresh.
    if (chord != m_chordLayout) {
        // "Add chords" takes the place of "Clear", which moves under "HEX to ASCII".
        if (auto* convert = qobject_cast<QGridLayout*>(Button22->parentWidget()->layout())) {
            // In chord mode Button36 takes row 1 and Button22 row 2; otherwise Button22 is in row
            // 0 and Button36 in row 2.
            convert->addWidget(Button22, chord ? 2 : 0, 1);
            convert->addWidget(Button36, chord ? 1 : 2, 1);
        }
        m_chordLayout = chord;
    }

    const QStringList& items = m_editor.vocalHarmony.items();
    // Compared first because a refill would lose the current row, which ListBox4DblClick relies
    // on. If the counts differ, the loop never starts, so item(i) isn't asked for a row that
    // doesn't exist.
    bool same = ListBox4->count() == items.size();
    for (int i = 0; same && i < items.size(); ++i)
        same = ListBox4->item(i)->text() == items.at(i);
    if (!same) {
        ListBox4->clear();
        ListBox4->addItems(items);
    }
    ListBox4->setVisible(k.vocalHarmonyVisible);
    Button50->setText(shownCaption(k.vocalHarmonyCaption));
    if (k.vocalHarmonyVisible) {
        // This branch only hides the three buttons; nothing in this method shows them again when
        // the list closes.
        for (QWidget* w : std::initializer_list<QWidget*>{Button30, Button31, Button41})
            w->hide();
    }
}

void TForm16::TabControl1Change(int index)
{
    // Read before the key is handled, so the result goes to the field that was active at the press
    // even if pressHexKey changes the active field.
    const int field = m_editor.state.ActiveEditField;
    const std::optional<int> number = m_editor.pressHexKey(index);
    // A returned number is meant for a spin edit. Without one, the key may have gone to a text
    // field, and there the cursor moves behind the last character.
    if (number) {
        // A spin edit keeps the value within its own limits.
        if (auto* spin = findChild<QSpinBox*>(numberFieldName(field)))
            spin->setValue(*number);
    } else if (isKeypadTextField(field)) {
        QLineEdit* edit = field == kCommandLineField ? Edit1 : field == kConvertHexField ? Edit4 : Edit5;
        edit->setCursorPosition(int(edit->text().size()));
    }
    selectBlankTab(TabControl1, 0);
}

void TForm16::TabControl4Change(int index)
{
    m_editor.pressSectionTab(index);
    selectBlankTab(TabControl4, 0);
}

void TForm16::TabControl2Change(int index)
{
    // The exit tab isn't a note, so it is handled before the index is turned into a key. Blanking
    // the row prepares it for the next time the chord keys open.
    if (index == kNaturalNoteExitTab) {
        m_editor.leaveChordKeys();
        selectBlankTab(TabControl2, kNaturalNoteBlankTab);
        return;
    }
    // When pressNoteKey returns false the tab stays selected, so clicking that same tab again
    // sends no further change.
    if (m_editor.pressNoteKey(naturalNoteKey(index)))
        selectBlankTab(TabControl2, kNaturalNoteBlankTab);
}

void TForm16::TabControl3Change(int index)
{
    // Works like the natural row, except that the blank tab is the first one here.
    if (m_editor.pressNoteKey(accidentalNoteKey(index)))
        selectBlankTab(TabControl3, 0);
}

void TForm16::Panel1Click()
{
    // Both rows are blanked after opening, so no note from an earlier session appears pressed and
    // the first click on any note registers as a change.
    m_editor.enterChordKeys();
    selectBlankTab(TabControl2, kNaturalNoteBlankTab);
    selectBlankTab(TabControl3, 0);
}

void TForm16::SettingMouseMove()
{
    // Moves arrive in quick succession, so activation is requested only while the window is
    // visible and not yet active.
    if (isVisible() && !isActiveWindow())
        activateWindow();
}

void TForm16::Button50Click()
{
    m_editor.toggleVocalHarmonyList(m_services.languageCode);
}

void TForm16::Button51Click()
{
    // Calls the handler of the effects object, not this window's own Button34Click. Without that
    // object the button does nothing.
    if (m_effects)
        m_effects->Button34Click();
}

void TForm16::ListBox4DblClick()
{
    const int row = ListBox4->currentRow();
    // currentRow() is -1 when no item is current, and that must not be passed on as an item
    // number.
    if (row >= 0)
        m_editor.writeVocalHarmonyItem(row);
}

// Empties the editor's list and the widget together, so the old entries don't stay visible until
// the next showKeypadControls.
void TForm16::emptyVocalHarmonyList()
{
    m_editor.clearVocalHarmonyList();
    ListBox4->clear();
}

} // namespace brenkolt::script::ui
