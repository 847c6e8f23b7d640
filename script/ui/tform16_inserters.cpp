// The script window's time-mark buttons, the group box "Script control" with
// its control-line inserters and the mouse gestures of "#X,Y Beat", and the
// hidden "Delete all" family of "Convert".

#include "script/ui/tform16.h"
#include "foundation/captions.h"
#include "foundation/ui/make_widget.h"

#include "script/beat_display_control.h"

#include <QEvent>
#include <QGridLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QWheelEvent>

namespace brenkolt::script::ui {

using widgets::make;

namespace {

// Heights of the "Script control" buttons at rest and while the mouse is over them.
constexpr int kRestHeight = 23;
// Matches a widget by its object name, not by pointer. An entry takes effect only for a widget
// that was given to watchInserterMouse.
struct HoverHeight {
    const char* name;
    int height;
};
constexpr HoverHeight kHoverHeights[] = {
    {"Button30", 33}, {"Button31", 40}, {"Button32", 30}, {"Button33", 30}, {"Button34", 33}, {"Button35", 33}};

} // namespace

// The mouse events of the inserters: hover sizes, the gestures of "#X,Y Beat"
// and the table's selection put back after a click on a tool.
class TForm16::InserterEvents final : public QObject {
public:
    // A child of the form, which deletes it. One filter object serves all the watched tools.
    explicit InserterEvents(TForm16& form) : QObject(&form), m_form(form) {}

protected:
    // Runs before the widget sees the event. Returning true swallows the event, and returning
    // false lets the widget handle it as usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            return false;
        const QEvent::Type type = event->type();
        for (const HoverHeight& hover : kHoverHeights) {
            if (widget->objectName() != QLatin1String(hover.name))
                continue;
            // MouseMove counts as well as Enter, so a button that was set back to rest height
            // under the pointer grows again at the next move. Button31, for example, goes from 23
            // to 40 and back to 23 on Leave.
            if (type == QEvent::Enter || type == QEvent::MouseMove)
                widget->setFixedHeight(hover.height);
            else if (type == QEvent::Leave)
                widget->setFixedHeight(kRestHeight);
        }
        if (widget == m_form.Button31) {
            // The left button clicks; the others are gestures.
            if (type == QEvent::MouseButtonPress) {
                const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
                // A left press is passed on without calling Button31MouseDown, because the push
                // button needs it to produce its click. Other presses go to the beat control and
                // stop here.
                if (button != Qt::LeftButton) {
                    m_form.Button31MouseDown(button);
                    return true;
                }
            } else if (type == QEvent::MouseButtonRelease) {
                const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
                // Reported for the left button too, so beatPositionReleased also receives releases
                // that had no beatPositionPressed before them. The left release then goes on to
                // complete the click.
                m_form.Button31MouseUp(button);
                if (button != Qt::LeftButton)
                    return true;
            } else if (type == QEvent::Wheel) {
                // Only the vertical part counts: -120 turns down and 120 turns up. A purely
                // sideways turn gives 0 and does nothing. In each case the event is consumed, so
                // the scroll area around the button doesn't move.
                const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
                if (delta < 0)
                    m_form.Button31MouseWheelDown();
                else if (delta > 0)
                    m_form.Button31MouseWheelUp();
                return true;
            }
        } else if (type == QEvent::MouseButtonRelease
                   && (widget == m_form.Button30 || widget == m_form.Button32 || widget == m_form.Button33
                       || widget == m_form.Button35 || widget == m_form.Button43 || widget == m_form.Edit6
                       || widget == m_form.Edit7)) {
            // The filter sees the release before the button emits clicked, hence the queued call.
            // MarkedLineIndex is read when that call runs, so a line marked by the click is the
            // one reselected. With the form as context, the call is dropped if the form is
            // destroyed first.
            TForm16* form = &m_form;
            // After the click has run, so that the tool's own selection comes first.
            QMetaObject::invokeMethod(
                form, [form] { form->m_editor.ReselectMarkedLine(form->m_editor.state.MarkedLineIndex); },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    TForm16& m_form;
};

// Builds the group box and the hidden delete buttons, then connects them. Button28, Button31,
// Button43, Edit6, Edit7 and m_scroll must exist beforehand. The spin boxes get their ranges
// before their signals are connected, so setting up causes no changes in the editor.
void TForm16::connectInserters()
{
    Button26 = make<QPushButton>(this, "Button26", QStringLiteral("Rep * X"));
    Button27 = make<QPushButton>(this, "Button27", QStringLiteral("Ins * X"));
    GroupBox3 = make<QGroupBox>(this, "GroupBox3");
    GroupBox3->setTitle(foundation::caption("Script control"));
    auto* control = new QGridLayout(GroupBox3);
    Button30 = make<QPushButton>(GroupBox3, "Button30", QStringLiteral("% Wait"));
    Button32 = make<QPushButton>(GroupBox3, "Button32", QStringLiteral("<-"));
    Button33 = make<QPushButton>(GroupBox3, "Button33", QStringLiteral("->"));
    SpinEdit18 = make<QSpinBox>(GroupBox3, "SpinEdit18");
    SpinEdit18->setRange(0, 9);
    Button34 = make<QPushButton>(GroupBox3, "Button34", QStringLiteral("Move"));
    SpinEdit17 = make<QSpinBox>(GroupBox3, "SpinEdit17");
    SpinEdit17->setRange(-99, 99);
    Button5 = make<QPushButton>(GroupBox3, "Button5", QStringLiteral("Remove Gm/XG Reset"));
    // "#X,Y Beat" belongs here; it was laid out with the other tools before.
    Button31->setParent(GroupBox3);
    // Giving a widget a new parent hides it, so it has to be shown explicitly.
    Button31->show();
    int cell = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{Button26, Button27, Button31, Button30, Button32, Button33,
                                                      SpinEdit18, Button34, SpinEdit17, Button5}) {
        // Fills the grid three to a row. Button33 is the sixth entry, so cell 5 puts it in row 1,
        // column 2; Button5 is cell 9 and starts row 3. Adding to the layout also makes GroupBox3
        // the parent of Button26 and Button27.
        control->addWidget(w, cell / 3, cell % 3);
        ++cell;
    }
    if (auto* grid = qobject_cast<QGridLayout*>(m_scroll->widget()->layout()))
        grid->addWidget(GroupBox3, grid->rowCount(), 0);

    // The group is looked up by object name. If it isn't found, the buttons become children of the
    // window and stay outside any layout, but they still exist for the code that shows and hides
    // them.
    auto* convert = findChild<QGroupBox*>(QStringLiteral("GroupBox2"));
    QWidget* convertParent = convert ? static_cast<QWidget*>(convert) : this;
    Button37 = make<QPushButton>(convertParent, "Button37", QStringLiteral("Delete all beat <>"));
    Button38 = make<QPushButton>(convertParent, "Button38", QStringLiteral("Delete all chords"));
    Button39 = make<QPushButton>(convertParent, "Button39", QStringLiteral("Delete all jump"));
    Button44 = make<QPushButton>(convertParent, "Button44", QStringLiteral("Delete all MFC10"));
    Button45 = make<QPushButton>(convertParent, "Button45", QStringLiteral("Kill empty time marks"));
    Button46 = make<QPushButton>(convertParent, "Button46", QStringLiteral("# % Delete all Break"));
    Button48 = make<QPushButton>(convertParent, "Button48", QStringLiteral("Del all mark (+-*)"));
    auto* convertLayout = convert ? qobject_cast<QGridLayout*>(convert->layout()) : nullptr;
    int row = convertLayout ? convertLayout->rowCount() : 0;
    // Shown only by the chord-key panel.
    for (QPushButton* b : {Button37, Button38, Button39, Button44, Button45, Button46, Button48}) {
        b->hide();
        // Each button gets a row of its own below the existing ones and spans both columns.
        if (convertLayout)
            convertLayout->addWidget(b, row++, 0, 1, 2);
    }

    connect(Button26, &QPushButton::clicked, this, &TForm16::Button26Click);
    connect(Button27, &QPushButton::clicked, this, &TForm16::Button27Click);
    connect(Button28, &QPushButton::clicked, this, &TForm16::Button28Click);
    connect(Button30, &QPushButton::clicked, this, &TForm16::Button30Click);
    connect(Button32, &QPushButton::clicked, this, &TForm16::Button32Click);
    connect(Button33, &QPushButton::clicked, this, &TForm16::Button33Click);
    connect(Button34, &QPushButton::clicked, this, &TForm16::Button34Click);
    connect(Button43, &QPushButton::clicked, this, &TForm16::Button43Click);
    connect(Button5, &QPushButton::clicked, this, &TForm16::Button5Click);
    connect(Button37, &QPushButton::clicked, this, &TForm16::Button37Click);
    connect(Button38, &QPushButton::clicked, this, &TForm16::Button38Click);
    connect(Button39, &QPushButton::clicked, this, &TForm16::Button39Click);
    connect(Button44, &QPushButton::clicked, this, &TForm16::Button44Click);
    connect(Button45, &QPushButton::clicked, this, &TForm16::Button45Click);
    connect(Button46, &QPushButton::clicked, this, &TForm16::Button46Click);
    connect(Button48, &QPushButton::clicked, this, &TForm16::Button48Click);
    // A new page count is only stored. The guard keeps values written by showInserterControls from
    // being taken for user input.
    connect(SpinEdit18, &QSpinBox::valueChanged, this, [this](int pages) {
        if (!m_showing)
            m_editor.controls.pageCount = pages;
    });
    connect(SpinEdit17, &QSpinBox::valueChanged, this, [this](int offset) {
        if (m_showing)
            return;
        // Stored first, because moveOffsetChanged is called without the value and can find it only
        // in the controls.
        m_editor.controls.moveOffset = offset;
        SpinEdit17Change();
    });

    // Must be made before the loop, since watchInserterMouse installs whatever m_inserterEvents
    // points to.
    m_inserterEvents = new InserterEvents(*this);
    for (QWidget* w : std::initializer_list<QWidget*>{Button30, Button31, Button32, Button33, Button34, Button43,
                                                      Edit6, Edit7})
        watchInserterMouse(w);
}

void TForm16::watchInserterMouse(QWidget* tool)
{
    // Without tracking, Qt sends MouseMove only while a button is held, and the hover size relies
    // on moves without one.
    tool->setMouseTracking(true);
    tool->installEventFilter(m_inserterEvents);
}

// Covers tools from several parts of the window, including loop and edit fields not made in
// connectInserters, so it belongs after all of them have been created.
void TForm16::setInserterHints()
{
    showHints({
        {SpinEdit14, "17036"}, {SpinEdit15, "17037"},
        {Button26, "17038"}, {Button27, "17039"}, {Button28, "17075"}, {Button31, "17077"}, {Button32, "17078"},
        {Button33, "17079"}, {Button34, "17080"}, {SpinEdit17, "17086"}, {SpinEdit18, "17087"}, {Button30, "17088"},
        {Button43, "17104"}, {Button5, "17011"}, {Button35, "17085"}, {Edit6, "17081"}, {Edit7, "17083"},
        {CheckBox18, "17091"}, {CheckBox19, "17092"}, {SpinEdit5, "17090"}, {Edit9, "17094"}, {SpinEdit19, "17093"},
        {SpinEdit20, "17115"}, {Edit10, "17116"}});
}

void TForm16::showInserterControls()
{
    // GroupBox3 stands for the whole set: while it is null, connectInserters has not run and the
    // other pointers can't be used either.
    if (!GroupBox3)
        return;
    const ScriptControls& c = m_editor.controls;
    // The setValue calls emit valueChanged when the number differs. This method doesn't set
    // m_showing itself, so the caller should have it set; otherwise a new offset would run
    // SpinEdit17Change as if the user had typed it.
    SpinEdit18->setValue(c.pageCount);
    SpinEdit17->setValue(c.moveOffset);
    Button34->setText(shownCaption(c.moveCaption));
    Button34->setEnabled(c.moveEnabled);
    // Starts from the button's own font, so that family and size survive and just weight and
    // strike-out follow the state.
    QFont font = Button34->font();
    font.setBold(c.moveBold);
    font.setStrikeOut(c.moveStruckOut);
    Button34->setFont(font);
    showLoopControls();
}

void TForm16::Button26Click() { m_editor.replaceWithTimeMark(); }
void TForm16::Button27Click() { m_editor.insertTimeMarkAfter(); }
void TForm16::Button28Click() { m_editor.deleteOrPutBackLine(); }
void TForm16::Button29Click() { m_editor.sortScript(); }
void TForm16::Button30Click() { m_editor.insertWaitLine(); }
void TForm16::Button31MouseDown(Qt::MouseButton button) { m_editor.beat().beatPositionPressed(button); }
void TForm16::Button31MouseUp(Qt::MouseButton button) { m_editor.beat().beatPositionReleased(button); }
// The flag tells the direction: true for a turn down, false for a turn up, matching the sign test
// in the event filter.
void TForm16::Button31MouseWheelDown() { m_editor.beat().beatPositionWheel(true); }
void TForm16::Button31MouseWheelUp() { m_editor.beat().beatPositionWheel(false); }
// "<-" and "->" share one editor method, and the flag is true for "->".
void TForm16::Button32Click() { m_editor.insertPageLine(false); }
void TForm16::Button33Click() { m_editor.insertPageLine(true); }
void TForm16::Button34Click() { m_editor.moveTimeMarks(); }
void TForm16::SpinEdit17Change() { m_editor.moveOffsetChanged(); }
void TForm16::Button43Click() { m_editor.replaceLineText(); }
void TForm16::Button5Click() { m_editor.removeResetLines(); }
// The delete buttons share DeleteAllOfKind and differ in the character that names the kind of
// line. Button45 is the exception and has a method of its own.
void TForm16::Button37Click() { m_editor.DeleteAllOfKind(QLatin1Char('#')); }
void TForm16::Button38Click() { m_editor.DeleteAllOfKind(QLatin1Char('C')); }
void TForm16::Button39Click() { m_editor.DeleteAllOfKind(QLatin1Char('$')); }
void TForm16::Button44Click() { m_editor.DeleteAllOfKind(QLatin1Char('M')); }
void TForm16::Button45Click() { m_editor.killEmptyTimeMarks(); }
void TForm16::Button46Click() { m_editor.DeleteAllOfKind(QLatin1Char('%')); }
void TForm16::Button48Click() { m_editor.DeleteAllOfKind(QLatin1Char('+')); }

} // namespace brenkolt::script::ui
