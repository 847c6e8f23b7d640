// The script window's beat display controls: the options "Head", "1/8 note"
// and "50%", the time signature, the beat-position list with its "Close"
// button, and the overlay text window of the hints.

#include "script/ui/tform16.h"

#include "script/beat_display_control.h"
#include "script/ui/overlay_text_window.h"

#include "foundation/message_service.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>

#include <functional>
#include <utility>

namespace brenkolt::script::ui {

namespace {

// The lowest byte is red and the third is blue, the reverse of the usual RGB order: 0xFF8040 gives
// red 0x40, green 0x80 and blue 0xFF. Bits above the third byte are ignored.
QColor colourFromBgr(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// The inverse of colourFromBgr. Alpha is dropped and the top byte stays 0, so a colour that went
// through both functions comes back opaque.
quint32 bgrFromColour(const QColor& colour)
{
    return quint32(colour.red()) | (quint32(colour.green()) << 8) | (quint32(colour.blue()) << 16);
}

// Hands every mouse press on the watched widget to a handler and lets it go on.
class MousePressRelay final : public QObject {
public:
    // The parent owns the relay and deletes it. The handler is called without a test, so it must
    // not be empty.
    MousePressRelay(QObject* parent, std::function<void(Qt::MouseButton)> onPress)
        : QObject(parent), m_onPress(std::move(onPress))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The type test makes the cast valid. The second press of a double click arrives as
        // MouseButtonDblClick and is therefore not relayed.
        if (event->type() == QEvent::MouseButtonPress)
            m_onPress(static_cast<QMouseEvent*>(event)->button());
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(Qt::MouseButton)> m_onPress;
};

} // namespace

// The window's side of the beat control: its notes and the overlay window.
class TForm16::BeatHost final : public QObject, public BeatControlHost {
public:
    // Being a child of the form, the host is deleted with it, and the overlay goes with the host.
    explicit BeatHost(TForm16& form) : QObject(&form), m_form(form) {}

    // The message service is optional; without it the note is dropped silently. The owner here is
    // this window, whereas the other two message methods prefer the main window.
    void ShowTimedNote(const QString& Key, int Ms) override
    {
        if (m_form.m_services.messages)
            m_form.m_services.messages->show(
                &m_form, foundation::UserMessage{Key, {}, {}, {}, foundation::UserMessage::Kind::TimedNote}, Ms);
    }

    void ShowTimedMessage(const foundation::UserMessage& message, int Ms) override
    {
        if (m_form.m_services.messages)
            m_form.m_services.messages->show(m_form.m_services.mainWindow ? m_form.m_services.mainWindow : &m_form,
                                             message, Ms);
    }

    void ShowTimedNoteQuiet(const QString& Key, int Ms) override
    {
        foundation::MessageService* messages = m_form.m_services.messages;
        if (!messages)
            return;
        QWidget* owner = m_form.m_services.mainWindow ? m_form.m_services.mainWindow : &m_form;
        // The quiet variant takes finished text and colours instead of a message, so the key is
        // turned into text first. Without settings the background value is 0.
        const QString text = messages->messageText(foundation::UserMessage::note(Key));
        const quint32 back = m_form.m_services.settings ? m_form.m_services.settings->colours.ColorInfoBackgr : 0;
        messages->ShowTimedNoteQuiet(owner, text, back, foundation::kColourBlack, Ms);
    }

    void ShowChordPositionBoxes() override { m_form.m_editor.ShowChordPositionBoxes(); }

    // Public because connectBeatControls hands its address to the beat control. The pointer is
    // valid for as long as the host lives.
    OverlayTextWindow overlay;

private:
    TForm16& m_form;
};

// Links the beat control to this window, adds the widgets made here and connects the signals.
// CheckBox13, CheckBox30, ComboBox1, ListBox1 and GroupBox1 must already exist.
void TForm16::connectBeatControls()
{
    m_beatHost = new BeatHost(*this);
    BeatDisplayControl& beat = m_editor.beat();
    beat.setHost(m_beatHost);
    beat.setOverlay(&m_beatHost->overlay);
    beat.setChangedHandler([this] { showBeatControls(); });

    CheckBox14 = new QCheckBox(QStringLiteral("1/8 note"), GroupBox1);
    CheckBox14->setObjectName(QStringLiteral("CheckBox14"));
    if (auto* other = qobject_cast<QGridLayout*>(GroupBox1->layout()))
        other->addWidget(CheckBox14, other->rowCount(), 0);
    Button47 = new QPushButton(QStringLiteral("Close"), this);
    Button47->setObjectName(QStringLiteral("Button47"));
    Button47->hide();
    // The list opens over the table, with "Close" under it.
    ListBox1->setGeometry(12, 12, 240, 160);
    // Has to be read before showBeatControls first writes beatPositionsColour into the palette, or
    // the normal colour would be taken from an already painted list. Starting both values equal
    // leaves the list's look unchanged at first.
    beat.state.listNormalColour = bgrFromColour(ListBox1->palette().color(QPalette::Base));
    beat.state.beatPositionsColour = beat.state.listNormalColour;

    // toggled also fires when code calls setChecked. While m_showing is set the change comes from
    // the state, and passing it on would run the user's action again.
    connect(CheckBox13, &QCheckBox::toggled, this, [this] {
        if (!m_showing)
            CheckBox13Change();
    });
    connect(CheckBox14, &QCheckBox::toggled, this, [this](bool on) {
        if (m_showing)
            return;
        // Stored before the handler runs, because eighthNoteToggled takes no argument.
        m_editor.beat().state.eighthNote.checked = on;
        CheckBox14Change();
    });
    connect(CheckBox30, &QCheckBox::toggled, this, [this] {
        if (!m_showing)
            CheckBox30Change();
    });
    // Only the user's choice counts, not the box being set from the script.
    connect(ComboBox1, &QComboBox::activated, this, &TForm16::ComboBox1Change);
    // Follows keyboard moves as well as clicks. The row is -1 when the list has no current item.
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_showing)
            m_editor.beat().state.chosenBeatPosition = row;
    });
    connect(ListBox1, &QListWidget::itemClicked, this, &TForm16::ListBox1Click);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TForm16::ListBox1DblClick);
    // An item view receives its mouse events on the viewport, so a filter on the list itself would
    // miss the presses.
    ListBox1->viewport()->installEventFilter(
        new MousePressRelay(this, [this](Qt::MouseButton button) { ListBox1MouseDown(button); }));
    connect(Button47, &QPushButton::clicked, this, &TForm16::Button47Click);
    showBeatControls();
}

// Passes the window's services on to the beat control. The hints need CheckBox14, so
// connectBeatControls comes first.
void TForm16::setBeatServices()
{
    BeatDisplayControl& beat = m_editor.beat();
    beat.setClock(m_services.clock);
    beat.setDesktop(m_services.desktop);
    beat.setViewerPages(m_services.viewerPages);
    showHints({{CheckBox13, "17069"}, {CheckBox14, "17070"}, {CheckBox30, "17050"}, {ComboBox1, "17034"},
               {ListBox1, "17106"}});
}

void TForm16::CheckBox13Change()
{
    m_editor.beat().headToggled();
}

void TForm16::CheckBox14Change()
{
    m_editor.beat().eighthNoteToggled();
}

void TForm16::CheckBox30Change()
{
    m_editor.beat().halfSpeedToggled();
}

void TForm16::ComboBox1Change()
{
    m_editor.beat().timeSignatureChosen();
}

void TForm16::ListBox1Click()
{
    m_editor.beat().beatPositionChosen();
}

void TForm16::ListBox1DblClick()
{
    // The row is written again just before the jump, so the jump goes by what the list shows even
    // if the stored choice has changed in the meantime.
    m_editor.beat().state.chosenBeatPosition = ListBox1->currentRow();
    m_editor.beat().jumpToChosenBeatPosition();
}

// Called from the press relay, before the list handles the press itself. Buttons other than the
// right one are ignored here and act through the list's own signals.
void TForm16::ListBox1MouseDown(Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        m_editor.beat().dismissBeatPositions();
}

void TForm16::Button47Click()
{
    m_editor.beat().closeBeatPositions();
}

// Null until connectBeatControls has made the host.
QWidget* TForm16::OverlayForm() const
{
    return m_beatHost ? m_beatHost->overlay.OverlayForm() : nullptr;
}

// Copies the beat state into the widgets. It also serves as the beat control's changed handler, so
// it can run at any time after the setup and must not cause user actions itself.
void TForm16::showBeatControls()
{
    const BeatControlState& s = m_editor.beat().state;
    const ScriptControls& c = m_editor.controls;
    // The former value is kept and put back at the end. Resetting to false would lift the guard
    // too early when a caller is itself in the middle of showing.
    const bool wasShowing = m_showing;
    m_showing = true;
    CheckBox14->setChecked(s.eighthNote.checked);
    CheckBox14->setEnabled(s.eighthNote.enabled);
    SpinEdit15->setMaximum(s.beatMaximum);

    // The list is refilled only if its texts differ, which spares the scroll position on the many
    // calls where nothing in it changed.
    QStringList shown;
    for (int i = 0; i < ListBox1->count(); ++i)
        shown << ListBox1->item(i)->text();
    if (shown != s.beatPositions) {
        ListBox1->clear();
        ListBox1->addItems(s.beatPositions);
    }
    // Must follow the refill, since clear() drops the current row. A value of -1 leaves no row
    // current. The resulting signal is ignored because m_showing is set.
    ListBox1->setCurrentRow(s.chosenBeatPosition);
    QPalette palette = ListBox1->palette();
    palette.setColor(QPalette::Base, colourFromBgr(s.beatPositionsColour));
    ListBox1->setPalette(palette);
    ListBox1->setVisible(c.beatPositionsVisible);
    // The list lies over the table, so it has to be lifted above it each time it shows.
    if (c.beatPositionsVisible)
        ListBox1->raise();

    // The button is placed from the list's present geometry. With the list at 12,12 and 240 by 160
    // in size, it starts at 12,172 and is 240 wide.
    if (s.closeListVisible)
        Button47->setGeometry(ListBox1->x(), ListBox1->y() + ListBox1->height(), ListBox1->width(),
                              Button47->sizeHint().height());
    Button47->setVisible(s.closeListVisible);
    Button47->setEnabled(s.closeListEnabled);
    if (s.closeListVisible)
        Button47->raise();
    m_showing = wasShowing;
}

} // namespace brenkolt::script::ui
