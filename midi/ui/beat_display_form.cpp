// The beat display window and the main window's handlers around it.

#include "midi/ui/beat_display_form.h"

#include "foundation/ui/title_room.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPalette>
#include <QRadioButton>
#include <QScreen>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>

namespace brenkolt::midi::ui {

namespace {

// The settings keep red in the lowest byte and blue in the third: 0000FF hex is red, FF0000 hex is
// blue.
QColor fromSettingsColour(quint32 colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

} // namespace

// The window itself: it hands its close requests, mouse presses and wheel
// notches to the form's handlers.
class BeatDisplayWindow final : public QWidget {
public:
    // The window has no parent widget, so the form deletes it; m_form therefore stays valid as
    // long as the window lives.
    BeatDisplayWindow(BeatDisplayForm& form, Qt::WindowFlags flags) : QWidget(nullptr, flags), m_form(form)
    {
        setObjectName(QStringLiteral("BeatDisplayForm"));
        // Showing the display must not take the keyboard focus from the window in use.
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAutoFillBackground(true);
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // Closing frees the window through CloseBeatDisplay, after this event.
        event->ignore();
        // CloseBeatDisplay deletes this window, which must not happen inside its own event
        // handler, so the call is queued on the form. If CanClose1 says no, the ignored event
        // leaves the window open.
        if (m_form.CanClose1())
            QMetaObject::invokeMethod(&m_form, [form = &m_form] { form->CloseBeatDisplay(); },
                                      Qt::QueuedConnection);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        const QPoint p = event->position().toPoint();
        m_form.BeatOnMouseDown(int(event->button()), int(event->modifiers()), p.x(), p.y());
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const QPoint p = event->position().toPoint();
        m_form.BeatOnMouseUp(int(event->button()), int(event->modifiers()), p.x(), p.y());
    }
    void wheelEvent(QWheelEvent* event) override
    {
        // A purely sideways scroll has a y of 0 and moves nothing.
        if (event->angleDelta().y() < 0)
            m_form.BeatMouseWheelDown();
        else if (event->angleDelta().y() > 0)
            m_form.BeatMouseWheelUp();
        event->accept();
    }

private:
    BeatDisplayForm& m_form;
};

BeatDisplayForm::BeatDisplayForm(BeatDisplayLinks links, MainBeatControls controls, QObject* parent)
    : QObject(parent), m_links(std::move(links)), m_controls(std::move(controls))
{
}

BeatDisplayForm::~BeatDisplayForm()
{
    delete m_window.data();
}

QWidget* BeatDisplayForm::window() const
{
    return m_window.data();
}

// Marks count from 1. The result is null without a window, outside the range, and for a mark the
// current signature doesn't use, so callers must test it.
QRadioButton* BeatDisplayForm::BeatMark(int mark) const
{
    if (!m_window || mark < 1 || mark > kBeatMarkCount)
        return nullptr;
    return m_marks[size_t(mark - 1)];
}

bool BeatDisplayForm::BeatDisplayExists() const
{
    return m_window != nullptr;
}

// The borders themselves count as outside, so 0,0 is not on a monitor that starts there, and a
// rectangle of zeros holds no point.
bool BeatDisplayForm::onSomeMonitor(int left, int top) const
{
    for (const foundation::MonitorRect& m : m_links.MonitorRects) {
        if (m.Left < left && left < m.Right && m.Top < top && top < m.Bottom)
            return true;
    }
    return false;
}

// With no place remembered the display keeps off the screen's top-left
// corner, where a viewer shows its title bar, menu and buttons, and off the
// bottom, where the shortcut bar and a viewer's status bar lie: it sits at the
// first monitor's left edge, half-way down, over the page's margin. Before the
// monitors are counted, the screen the program shows on serves.
QPoint BeatDisplayForm::placeWithoutMemory(int height) const
{
    const foundation::MonitorRect& monitor = m_links.MonitorRects[0];
    QRect area(monitor.Left, monitor.Top, monitor.Right - monitor.Left, monitor.Bottom - monitor.Top);
    if (area.isEmpty()) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            area = screen->geometry();
    }
    // A display 80 high on a monitor 1080 high starts 500 below its top. One taller than the
    // monitor starts at the top instead of above it.
    return {area.left(), area.top() + std::max(0, (area.height() - height) / 2)};
}

// 0,0 is the place the settings hold when none is remembered.
QPoint BeatDisplayForm::placeFor(QPoint remembered, int height) const
{
    return remembered.isNull() ? placeWithoutMemory(height) : remembered;
}

// Builds the window from the layout for Code, then shows it. Nothing happens for Code 0, with the
// beat display turned off in Setup, or while a window exists, so a new signature needs
// CloseBeatDisplay first. A Left or Top of 0 asks for the place held in the settings.
void BeatDisplayForm::ShowBeatDisplay(int Left, int Top, int Code, int Width)
{
    foundation::Settings& settings = m_links.settings;
    if (Code == 0 || !settings.setup.beatOn || m_window)
        return;

    const bool head = m_links.player.BeatDisplayHead();
    const bool eighths = m_links.player.BeatDisplayEighths();
    // A remembered place that lies on no monitor, say after a screen was unplugged, is forgotten
    // here, so that placeFor falls back to the default place.
    if (Left == 0 && !onSomeMonitor(settings.BeatDisplayLeft, settings.BeatDisplayTop)) {
        settings.BeatDisplayLeft = 0;
        settings.BeatDisplayTop = 0;
    }

    Qt::WindowFlags flags = Qt::Tool | Qt::WindowStaysOnTopHint;
    // The head display loses its frame unless pdfWordSetup is on, the same setting that lets
    // CanClose1 allow closing and CloseBeatDisplay save the place.
    if (head && !settings.setup.pdfWordSetup)
        flags |= Qt::FramelessWindowHint;
    auto* window = new BeatDisplayWindow(*this, flags);
    // Set before the colour, because setBeatColour does nothing while m_window is null.
    m_window = window;
    setBeatColour(settings.colours.ColorBeatOne);

    const BeatDisplayLayout layout = LayoutBeatDisplay(Code, Width, eighths, head);
    int width = layout.width > 0 ? layout.width : window->width();
    // The bar and beat run in the title: the frame shows them whole up to
    // bar 999, however few marks the signature has.
    if (!head && !layout.caption.isEmpty()) {
        const qsizetype counter = layout.caption.lastIndexOf(QLatin1Char(' '));
        // The text after the last blank is swapped for the widest counter: "X 1,1" is measured as
        // "X 999,12". A caption without a blank is measured as it stands.
        const QString widest =
            counter < 0 ? layout.caption : layout.caption.left(counter + 1) + QStringLiteral("999,12");
        width = std::max(width, foundation::ui::widthShowingTitle(widest));
    }
    window->resize(width, layout.height);
    QPoint place(Left, Top);
    if (Left == 0 || Top == 0)
        place = QPoint(settings.BeatDisplayLeft, settings.BeatDisplayTop);
    // Moved after the resize, since the default place is worked out from the final height.
    window->move(placeFor(place, window->height()));

    if (head) {
        m_barLabel = new QLabel(QStringLiteral("1"), window);
        m_barLabel->setObjectName(QStringLiteral("BeatBarLabel"));
        QFont font = m_barLabel->font();
        font.setPointSize(11);
        m_barLabel->setFont(font);
        m_barLabel->move(1, 10);
    }

    m_marks.fill(nullptr);
    for (const BeatMarkPlace& place : layout.marks) {
        // Radio buttons under one parent exclude each other, so checking one mark puts out the one
        // lit before; lightBeatMark relies on this.
        auto* mark = new QRadioButton(window);
        mark->setObjectName(QStringLiteral("BeatMarks%1").arg(place.mark));
        mark->setFocusPolicy(Qt::NoFocus);
        mark->move(place.x, place.y);
        QObject::connect(mark, &QRadioButton::clicked, this, [this] { BeatMessageButton(); });
        m_marks[size_t(place.mark - 1)] = mark;
    }
    lightBeatMark(1);

    if (!head && !layout.caption.isEmpty())
        window->setWindowTitle(layout.caption);
    window->show();
}

// Takes the window down and resets the player's head and eighths flags, so the next
// ShowBeatDisplay starts from the plain layout unless they are set again. Without a window it
// returns early and leaves those flags alone.
void BeatDisplayForm::CloseBeatDisplay()
{
    if (!m_window)
        return;
    foundation::Settings& settings = m_links.settings;
    m_window->hide();
    m_links.player.setBeatDisplayHead(false);
    m_links.player.setBeatDisplayEighths(false);
    if (settings.setup.pdfWordSetup) {
        // The place has to be read while the window still exists, and it is stored before
        // writeSettings saves it.
        settings.BeatDisplayLeft = m_window->x();
        settings.BeatDisplayTop = m_window->y();
        if (m_links.writeSettings)
            m_links.writeSettings();
    }
    // The marks and the label are children of the window and are deleted with it, so the pointers
    // are cleared first to leave none dangling.
    m_marks.fill(nullptr);
    m_barLabel = nullptr;
    delete m_window.data();
    m_window = nullptr;
    m_links.monitor.CloseOverlayText();
}

// Turns the chosen text into a signature code: "Off" gives 1, "12/8" gives 12, and otherwise the
// number before the slash counts if it is 2 to 9, so "6/8" gives 6. The rest, such as "Auto",
// gives 0, which callers replace by 4.
int BeatDisplayForm::TimeSignatureIndex() const
{
    if (!m_controls.ComboBox3)
        return 0;
    const QString text = m_controls.ComboBox3->currentText();
    if (text == QLatin1String("Off"))
        return 1;
    if (text == QLatin1String("12/8"))
        return 12;
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    if (slash > 0) {
        bool ok = false;
        const int beats = text.left(slash).toInt(&ok);
        if (ok && beats >= 2 && beats <= 9)
            return beats;
    }
    return 0;
}

namespace {

// The navigator ends where the "Info" button beside it begins: it stands
// further right than the designed layout counted with, and its last button
// would lie under "Info".
int navigatorWidthBefore(const QWidget* navigator, const QWidget* info, int designed)
{
    if (!info)
        return designed;
    // With the navigator at x 10 and "Info" at 737, a designed width of 740 shrinks to 727.
    return qMin(designed, info->x() - navigator->x());
}

} // namespace

void BeatDisplayForm::ApplyBeatDisplayLayout()
{
    const bool on = m_links.settings.setup.beatOn;
    MainBeatControls& c = m_controls;
    if (on) {
        // "Info" moves before the navigator is resized, in both branches, because
        // navigatorWidthBefore reads its new position.
        if (c.BitBtn9)
            c.BitBtn9->move(737, c.BitBtn9->y());
        if (c.ComboBox3) {
            c.ComboBox3->setCurrentIndex(c.ComboBox3->findText(QStringLiteral("Auto")));
            c.ComboBox3->setVisible(true);
        }
        if (c.DBNavigator1)
            c.DBNavigator1->resize(navigatorWidthBefore(c.DBNavigator1, c.BitBtn9, 740), c.DBNavigator1->height());
        if (c.SpeedButton1)
            c.SpeedButton1->setVisible(true);
        m_links.BeatSignatureCode = 4;
    } else {
        if (c.SpeedButton1)
            c.SpeedButton1->setVisible(false);
        if (c.ComboBox3)
            c.ComboBox3->setVisible(false);
        if (c.BitBtn9)
            c.BitBtn9->move(834, c.BitBtn9->y());
        if (c.DBNavigator1)
            c.DBNavigator1->resize(navigatorWidthBefore(c.DBNavigator1, c.BitBtn9, 830), c.DBNavigator1->height());
    }
}

// Switches the display on or off. If the flag says shown but the window is gone, the click counts
// as switching on.
void BeatDisplayForm::SpeedButton1Click()
{
    if (m_links.ShowStatusHelp)
        m_links.ShowStatusHelp(false);
    if (!m_links.BeatDisplayShown || !m_window) {
        int code = TimeSignatureIndex();
        if (code == 0)
            code = 4;
        if (code == 1)
            return;
        m_links.BeatSignatureCode = quint8(code);
        // While Edit3 is visible no window opens; the flag and the button's picture still change,
        // so the wish to see the display is kept.
        if (!m_controls.Edit3 || !m_controls.Edit3->isVisible())
            ShowBeatDisplay(0, 0, code, 0);
        m_links.BeatDisplayShown = true;
        if (m_controls.SpeedButton1)
            m_controls.SpeedButton1->setIcon(m_controls.Image2);
    } else {
        if (m_controls.SpeedButton1)
            m_controls.SpeedButton1->setIcon(m_controls.Image3);
        m_links.BeatDisplayShown = false;
        CloseBeatDisplay();
    }
}

// Closes the preview and puts back the shown flag from before it. If the display was on, it
// reopens with the new signature at the place from the settings. The pending flag makes a second
// call do nothing.
void BeatDisplayForm::endPreview()
{
    if (!m_previewPending)
        return;
    m_previewPending = false;
    CloseBeatDisplay();
    m_links.BeatDisplayShown = m_previewSavedShown;
    if (m_links.BeatDisplayShown)
        ShowBeatDisplay(0, 0, m_previewCode, 0);
}

void BeatDisplayForm::ComboBox3Change()
{
    // A change during a running preview first ends that preview, so that the
    // wish to see the display is not lost under the second one.
    endPreview();

    if (m_controls.SpeedButton1)
        m_controls.SpeedButton1->setEnabled(true);
    // Read after endPreview has restored the flag; during a running preview it would be false
    // whatever the user had chosen.
    const bool savedShown = m_links.BeatDisplayShown;
    m_links.BeatDisplayShown = false;

    if (!m_controls.ComboBox3 || m_controls.ComboBox3->currentIndex() < 0) {
        if (m_controls.SpeedButton1)
            m_controls.SpeedButton1->setEnabled(false);
        return;
    }
    int code = TimeSignatureIndex();
    if (code == 0)
        code = 4;
    m_links.BeatSignatureCode = quint8(code);
    if (code == 1 && m_controls.SpeedButton1)
        m_controls.SpeedButton1->setEnabled(false);
    m_links.player.setBeatDisplayHead(false);
    m_links.player.setBeatDisplayEighths(false);
    if (code == 1)
        return;

    if ((!m_controls.Edit3 || !m_controls.Edit3->isVisible()) && m_controls.Form2) {
        const QWidget* main = m_controls.Form2;
        // The main window's centre becomes the preview's top-left corner. If a display is already
        // open this call does nothing, and the new signature appears when endPreview reopens it.
        ShowBeatDisplay(main->x() + main->width() / 2, main->y() + main->height() / 2, code, 0);
    }

    // The preview goes after 800 ms on the scheduler instead of a blocking wait.
    m_previewPending = true;
    m_previewSavedShown = savedShown;
    m_previewCode = code;
    // Each preview raises the count, so an older timer finds another number and does nothing: with
    // changes at 0 and 300 ms, the timer at 800 ms is ignored and the one at 1100 ms ends the
    // preview. The weak pointer is checked before the form is touched, so a timer that fires after
    // the form is gone does no harm.
    const quint64 generation = ++*m_alive;
    std::weak_ptr<quint64> alive = m_alive;
    m_links.clock.singleShot(kPreviewMs, [this, alive, generation] {
        const auto token = alive.lock();
        if (token && *token == generation)
            endPreview();
    });
}

// Dragging starts only while the shortcut bar's header is visible; a callback that is not set
// counts as not visible.
void BeatDisplayForm::BeatOnMouseDown(int button, int shift, int x, int y)
{
    if (m_links.shortcutBarHeaderVisible && m_links.shortcutBarHeaderVisible())
        m_links.monitor.startDraggingBeatDisplay(button, shift, x, y);
}

void BeatDisplayForm::BeatOnMouseUp(int button, int shift, int x, int y)
{
    if (m_links.shortcutBarHeaderVisible && m_links.shortcutBarHeaderVisible())
        m_links.monitor.stopDraggingBeatDisplay(button, shift, x, y);
}

void BeatDisplayForm::BeatMouseWheelDown()
{
    if (!m_window || !m_links.shortcutBarHeaderVisible || !m_links.shortcutBarHeaderVisible())
        return;
    ScriptPlayerLink& player = m_links.player;
    if (player.BeatPositionCapture()) {
        m_window->move(m_window->x(), m_window->y() + kWheelStep);
        // The offset changes by the same step as the window, so the player can account for the
        // move; BeatMouseWheelUp takes both back. Without position capture the wheel moves the
        // display sideways and leaves the offset alone.
        player.setBeatDisplayWheelOffset(player.BeatDisplayWheelOffset() + kWheelStep);
    } else {
        m_window->move(m_window->x() - kWheelStep, m_window->y());
    }
    m_window->show();
}

void BeatDisplayForm::BeatMouseWheelUp()
{
    if (!m_window || !m_links.shortcutBarHeaderVisible || !m_links.shortcutBarHeaderVisible())
        return;
    ScriptPlayerLink& player = m_links.player;
    if (player.BeatPositionCapture()) {
        m_window->move(m_window->x(), m_window->y() - kWheelStep);
        player.setBeatDisplayWheelOffset(player.BeatDisplayWheelOffset() - kWheelStep);
    } else {
        m_window->move(m_window->x() + kWheelStep, m_window->y());
    }
    m_window->show();
}

void BeatDisplayForm::BeatMessageButton()
{
    ScriptPlayerLink& player = m_links.player;
    // A click on a mark answers just a waiting chord check: the state turns from "*" to ",". In
    // other states the click changes nothing in the player.
    if (m_links.monitor.chordCheckWaiting() && m_window && m_window->isVisible()
        && player.BeatButtonState() == QLatin1String("*") && player.BeatButtonWaiting())
        player.setBeatButtonState(QStringLiteral(","));
}

// More than a question: the player's wait is cancelled even when the answer is no.
bool BeatDisplayForm::CanClose1()
{
    m_links.player.setCancelWait(true);
    return m_links.settings.setup.pdfWordSetup;
}

void BeatDisplayForm::lightBeatMark(int mark)
{
    if (QRadioButton* button = BeatMark(mark))
        button->setChecked(true);
}

void BeatDisplayForm::setBeatColour(quint32 colour)
{
    if (!m_window)
        return;
    QPalette palette = m_window->palette();
    const QColor wanted = fromSettingsColour(colour);
    // Setting a palette causes a repaint, so an unchanged colour is left alone.
    if (palette.color(QPalette::Window) == wanted)
        return;
    palette.setColor(QPalette::Window, wanted);
    m_window->setPalette(palette);
}

void BeatDisplayForm::setBeatCaption(const QString& caption)
{
    if (m_window)
        m_window->setWindowTitle(caption);
}

// The label exists only in the head layout; otherwise the text is dropped.
void BeatDisplayForm::setBeatBarLabel(const QString& text)
{
    if (m_barLabel)
        m_barLabel->setText(text);
}

void BeatDisplayForm::moveBeatDisplay(int left, int top)
{
    // A request for 0,0 means no remembered place here too, and goes to the default place.
    if (m_window)
        m_window->move(placeFor(QPoint(left, top), m_window->height()));
}

} // namespace brenkolt::midi::ui
