// The main window's detail layout: the link and voice views of the analysis
// lists and the Data group that shows one memory of the bank analysed last.
// The values come from bank/registration_panels; this file only places them.

#include "app/ui/tform2.h"

#include "app/session.h"
#include "app/ui/message_windows.h"
#include "app/ui/window_set.h"
#include "bank/bank_analyzer.h"
#include "bank/registration_panels.h"
#include "bank/ui/analysis_view.h"
#include "foundation/app_context.h"
#include "foundation/ui/hint_display.h"
#include "platform/desktop/desktop.h"
#include "foundation/captions.h"
#include "foundation/ui/screen_fit.h"

#include <QCheckBox>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <algorithm>

namespace brenkolt::app::ui {

namespace {

// Client height of the unfolded window before any lift; ExpandMainLayout takes the lift off it on
// low monitors.
constexpr int kExpandedHeight = 733;
// Where the status line shows in the compact window, and the Drive box below
// the detail boxes' top.
constexpr int kStatusLineTop = TForm2::kMainHeight - 20;
constexpr int kDriveRowOffset = 130;
// The zone row of the Data group, and the bar behind it.
constexpr int kZoneTop = 131;
constexpr int kZoneHeight = 17;
constexpr int kBarLeft = 9;
constexpr int kBarWidth = 169;
// Colours are stored as bbggrr, with red in the lowest byte. 0x0000FF is therefore red, not blue,
// and 0x00FFFF is red plus green, which gives yellow. colourOf turns them into a QColor.
constexpr quint32 kPanelRed = 0x0000FF;
constexpr quint32 kYellow = 0x00FFFF;

QColor colourOf(quint32 bbggrr)
{
    return QColor(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF));
}

// An empty optional leaves that role as it is, so the text and background colours can be set apart
// from each other.
void setEditColours(QLineEdit* edit, std::optional<quint32> text, std::optional<quint32> background)
{
    QPalette palette = edit->palette();
    if (text)
        palette.setColor(QPalette::Text, colourOf(*text));
    if (background)
        palette.setColor(QPalette::Base, colourOf(*background));
    edit->setPalette(palette);
}

void resetEditColours(QLineEdit* edit)
{
    // An empty palette removes the edit's own colours, and it follows its parent and the
    // application again.
    edit->setPalette(QPalette());
}

// Only the text colour returns to the application's; a background set by setEditColours survives,
// unlike with resetEditColours.
void setEditFontColourDefault(QLineEdit* edit)
{
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, QPalette().color(QPalette::Text));
    edit->setPalette(palette);
}

// Zone texts measured as the message windows measure theirs.
class MessageTextWidths final : public bank::ZoneTextMetrics {
public:
    // The cast gives null when the message service is not a MessageWindows; textWidth then
    // measures with the window's font. The window is held by reference and must outlive this
    // object.
    MessageTextWidths(foundation::MessageService& messages, const QWidget& window)
        : m_windows(dynamic_cast<MessageWindows*>(&messages)), m_window(window)
    {
    }
    int textWidth(const QString& text) const override
    {
        if (m_windows)
            return m_windows->MeasureMessageText(text).width();
        const QFontMetrics metrics(m_window.font());
        return foundation::measureMessageText(text, [&metrics](QChar c) {
                   return QSize(metrics.horizontalAdvance(c), metrics.height());
               }).width();
    }

private:
    MessageWindows* m_windows;
    const QWidget& m_window;
};

QLabel* label(QWidget* parent, const char* name, int left, int top, int width, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(left, top, width, 15);
    return l;
}

// Read-only for the user, while the code still sets the text. Frame and margins are dropped
// because the zones are narrow, some only 30 pixels wide, and need that room for their text.
QLineEdit* zoneEdit(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setReadOnly(true);
    e->setFrame(false);
    e->setTextMargins(0, 0, 0, 0);
    return e;
}

// A vertical QSlider has its maximum at the top. The range given here suits TrackBar1; TrackBar2
// gets its own right after it is built.
QSlider* scale(QWidget* parent, const char* name, int left)
{
    auto* s = new QSlider(Qt::Vertical, parent);
    s->setObjectName(QLatin1String(name));
    s->setGeometry(left, 14, 20, 90);
    s->setRange(0, 127);
    return s;
}

} // namespace

// Must run once before any method that touches the Data group, as those use its controls without
// null tests. The controls are children of GroupBox11, which deletes them; the members only point
// to them. Some positions set here are repeated elsewhere: ShowTempoScale and ResetVoiceDataGroup
// put controls back to the same numbers.
void TForm2::buildDataGroup()
{
    GroupBox11 = new QGroupBox(QStringLiteral("Data"), m_client);
    GroupBox11->setObjectName(QStringLiteral("GroupBox11"));
    GroupBox11->setGeometry(817, kMainHeight + 2, 274, 168);
    // The group packs many small controls, as the keyboard's own panels do.
    QFont small = GroupBox11->font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    GroupBox11->setFont(small);
    foundation::ui::showHint(GroupBox11, QStringLiteral("2042"), m_context.text(QStringLiteral("2042")));
    QWidget* g = GroupBox11;

    const char* names[7] = {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5", "CheckBox6", "CheckBox7"};
    const char* captions[7] = {"SynStop", "Intro", "Main", "FillIn", "End", "Break", "SynStart"};
    // Addresses of the members, so the loop can fill CheckBox1 to CheckBox7 itself. The rows are
    // 13 pixels apart: the last starts at 94 and ends at 107, clear of the zone row at 131.
    QCheckBox** switches[7] = {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5, &CheckBox6, &CheckBox7};
    for (int i = 0; i < 7; ++i) {
        *switches[i] = new QCheckBox(QLatin1String(captions[i]), g);
        (*switches[i])->setObjectName(QLatin1String(names[i]));
        (*switches[i])->setGeometry(kBarLeft, 16 + 13 * i, 68, 13);
        (*switches[i])->setEnabled(false);
    }
    TrackBar2 = scale(g, "TrackBar2", 78);
    TrackBar2->setRange(0, 500);
    TrackBar2->setEnabled(false);
    Label19 = label(g, "Label19", 100, 14, 30, QStringLiteral("500"));
    Label21 = label(g, "Label21", 100, 46, 30, QStringLiteral("250"));
    Label20 = label(g, "Label20", 100, 92, 30, QStringLiteral("0"));
    Label18 = label(g, "Label18", 53, 110, 40, QStringLiteral("Tempo"));
    Label2 = label(g, "Label2", 95, 110, 36, QStringLiteral("  0"));

    // Both scales have their maximum at the top.
    TrackBar1 = scale(g, "TrackBar1", 150);
    TrackBar1->setEnabled(false);
    const char* volumeMarks[6] = {"125", "100", "75", "50", "25", "0"};
    for (int i = 0; i < 6; ++i)
        label(g, "VolumeScale", 172, 14 + 15 * i, 24, QLatin1String(volumeMarks[i]));
    Label5 = label(g, "Label5", 204, 40, 60, QStringLiteral("Volume"));
    Label24 = label(g, "Label24", 204, 56, 40, QStringLiteral("0"));

    CheckBox10 = new QCheckBox(QStringLiteral("Fingering"), g);
    CheckBox10->setObjectName(QStringLiteral("CheckBox10"));
    CheckBox10->setGeometry(78, kZoneTop + kZoneHeight, 190, 16);
    CheckBox10->hide();

    Edit20 = zoneEdit(g, "Edit20");
    Edit20->setGeometry(170, 108, 30, 18);
    Edit20->hide();
    Label29 = label(g, "Label29", 85, 110, 80, QStringLiteral("Insertion Effect:"));
    Label29->hide();

    // Built before the four zones, and later siblings lie on top of earlier ones, so the zones
    // cover the bar and not the other way round.
    Edit9 = zoneEdit(g, "Edit9");
    Edit9->setGeometry(kBarLeft, kZoneTop, kBarWidth, kZoneHeight);
    Edit9->setText(foundation::caption("No data"));
    Edit5 = zoneEdit(g, "Edit5");
    Edit6 = zoneEdit(g, "Edit6");
    Edit7 = zoneEdit(g, "Edit7");
    Edit8 = zoneEdit(g, "Edit8");
    // Left edge and width of each zone at rest. Together they span the bar: from 9 to 39, 39 to
    // 75, 74 to 136 and 136 to 177, while the bar runs from 9 to 178. ResetVoiceDataGroup holds
    // the same table, so change both together.
    const int rest[4][2] = {{9, 30}, {39, 36}, {74, 62}, {136, 41}};
    QLineEdit* zones[4] = {Edit5, Edit6, Edit7, Edit8};
    for (int i = 0; i < 4; ++i) {
        zones[i]->setGeometry(rest[i][0], kZoneTop, rest[i][1], kZoneHeight);
        zones[i]->hide();
    }
}

// There is no range check: the index must be 0 to 6.
QCheckBox* TForm2::dataSwitch(int index) const
{
    QCheckBox* const switches[7] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7};
    return switches[index];
}

// Null for any list other than the four link lists; ShowLinkedFileData relies on this to ignore
// such calls.
QListWidget* TForm2::linkList(int list) const
{
    switch (list) {
    case bank::kSongAList: return ListBox1;
    case bank::kStyleList: return ListBox3;
    case bank::kSongBList: return ListBox5;
    case bank::kMultiPadList: return ListBox9;
    default: return nullptr;
    }
}

// Returns the monitor that holds the window's centre, or else the one closest to it, so a window
// dragged partly off the screens still gets a usable rectangle. With no screens reported, a
// rectangle the size of the unfolded window serves instead.
QRect TForm2::nearestMonitor() const
{
    const QList<platform::ScreenInfo> screens = m_context.desktop.screens();
    if (screens.isEmpty())
        return QRect(0, 0, kMainWidth, kExpandedHeight + 40);
    const QPoint centre = frameGeometry().center();
    int best = 0;
    qint64 bestDistance = -1;
    for (int i = 0; i < screens.size(); ++i) {
        const QRect& r = screens[i].geometry;
        if (r.contains(centre))
            return r;
        // The distance along an axis is 0 while the centre lies within the monitor's span. For a
        // monitor whose right edge is 1919 and a centre at 2000 it is 81. Squares are enough for
        // comparing, so no root is taken.
        const qint64 dx = std::max({r.left() - centre.x(), 0, centre.x() - r.right()});
        const qint64 dy = std::max({r.top() - centre.y(), 0, centre.y() - r.bottom()});
        const qint64 distance = dx * dx + dy * dy;
        // The start value of -1 lets the first monitor win at once; on a tie the earlier one in
        // the list is kept.
        if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return screens[best].geometry;
}

// Unfolds into the link view. It shows the link lists but does not hide the voice lists, so
// BitBtn1Click leaves the voice view first.
void TForm2::ExpandMainLayout()
{
    // Remembered only while the window is still folded: a second call on an unfolded window would
    // otherwise overwrite the old top with the unfolded one.
    if (CompactLayout)
        topBeforeUnfolding = y();
    const quint32 styleColour = m_context.settings.colours.ColorStyleWindow;
    for (QListWidget* list : {ListBox1, ListBox5, ListBox3, ListBox9, ListBox8, ListBox17, ListBox16})
        bank::ui::setListColour(list, styleColour);
    ToggleBox1->move(ToggleBox1->x(), kMemoryTogglesTop);
    ToggleBox2->move(ToggleBox2->x(), kMemoryTogglesTop);
    ResetLinkModeButtons(true);
    for (QWidget* w : std::initializer_list<QWidget*>{RadioButton1, RadioButton2, RadioButton3, Label3, Label12,
                                                      Label11, Label8, Label9, Label7, Label10, Button1})
        w->show();
    BitBtn6->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{ListBox1, ListBox3, ListBox5, ListBox8, ListBox9, BitBtn8, Button2,
                                                      GroupBox4, GroupBox6, GroupBox5, GroupBox7, GroupBox8, GroupBox11,
                                                      GroupBox1})
        w->show();
    // The caption doubles as state: other methods compare it with "Voice" or "Style" to learn
    // which view is on. It has to change together with showsVoices.
    Button2->setText(foundation::caption("Voice"));
    showsVoices = false;
    placeDriveRow();
    const QRect monitor = nearestMonitor();
    // A monitor too low for the unfolded window with its menu and frame (the
    // small laptop's 768 pixels) gets the detail boxes moved up into the
    // status line's strip, by as much as it lacks: the window then lies whole
    // on it, bottom border included.
    const QMargins frame = foundation::ui::frameAround(*this, foundation::ui::kLargestWindowFrame);
    const int menu = menuBar()->sizeHint().height();
    // With a menu of 22 and a frame of 23 and 4 pixels, a 768 pixel monitor lacks 733 + 22 + 27 -
    // 768 = 14. On a 1080 pixel monitor the result is negative and the clamp makes it 0. The upper
    // limit is 22 pixels, the distance from the boxes' normal top to the status line.
    const int lacking = kExpandedHeight + menu + frame.top() + frame.bottom() - monitor.height();
    const int lift = std::clamp(lacking, 0, kMainHeight + 2 - kStatusLineTop);
    // The boxes rise and the client height shrinks by the same lift, so the space below the boxes
    // is unchanged.
    placeDetailZone(kMainHeight + 2 - lift);
    setClientHeight(kExpandedHeight - lift);
    CompactLayout = false;
    BitBtn1->setText(BitBtn3->text());
    BitBtn1->setIcon(BitBtn3->icon());
    // Uses the height just set by setClientHeight, so it must stay after that call.
    const int framedHeight = frame.top() + height() + frame.bottom();
    const int centred = monitor.top() + (monitor.height() - kExpandedHeight - 40) / 2;
    // On a monitor 1080 pixels high with its top at 0, the centred top is (1080 - 773) / 2 = 153.
    // The min pulls the window up if its bottom border would leave the monitor; the + 1 is there
    // because QRect's bottom is the last row inside. The max is applied last, so when the window
    // is too tall the title bar stays reachable.
    move(x(), std::max(monitor.top(), std::min(centred, monitor.bottom() + 1 - framedHeight)));
}

// The drive letters side by side, each as wide as its caption in the shown
// language ("D: CD/DVD-Laufwerk"), the box as wide as the row.
void TForm2::placeDriveRow()
{
    // With all eight controls at the least width of 96 and a gap of 4, left ends at 6 + 8 * 100 =
    // 806, and 806 + 2 is the box's least width of 808. Longer captions widen the box until it
    // reaches the main window's width less an equal margin on both sides.
    int left = 6;
    for (QWidget* w : std::initializer_list<QWidget*>{Label9, Label7, Label11, Label8, Label10, Label12, Label3,
                                                     CheckBox13}) {
        const int width = std::max(96, w->sizeHint().width());
        w->setGeometry(left, w->y(), width, w->height());
        left += width + 4;
    }
    GroupBox1->resize(std::min(std::max(808, left + 2), kMainWidth - 2 * GroupBox1->x()), GroupBox1->height());
}

// The boxes below the compact window's height, their tops kept apart as built.
void TForm2::placeDetailZone(int top)
{
    // Only the vertical position changes, so this can run before or after placeDriveRow, which
    // sets left edges and widths.
    for (QWidget* box : std::initializer_list<QWidget*>{GroupBox4, GroupBox5, GroupBox6, GroupBox7, GroupBox8, GroupBox11})
        box->move(box->x(), top);
    GroupBox1->move(GroupBox1->x(), top + kDriveRowOffset);
}

void TForm2::BitBtn1Click()
{
    ShowStatusHelp(false);
    if (CompactLayout) {
        // Has to be read before ExpandMainLayout, which moves the window.
        LastMainFormTop = y();
        // The window always unfolds into the link view.
        if (VoiceViewActive)
            Button2Click();
        ExpandMainLayout();
    } else {
        // The view is read off the caption before folding, and VoiceViewActive carries it to the
        // next unfolding.
        if (Button2->text() == foundation::caption("Style"))
            VoiceViewActive = true;
        ResetMainLayout();
    }
}

void TForm2::Button2Click()
{
    // ListBox10 decides which way the click goes. isHidden asks for the list's own state, so the
    // answer is right even while the window around it is not on screen; isVisible would be false
    // then.
    if (ListBox10->isHidden()) {
        VoiceViewActive = true;
        CheckBox13->setChecked(false);
        CheckBox13->setEnabled(false);
        for (QListWidget* list : {ListBox1, ListBox5, ListBox3, ListBox9, ListBox8})
            list->hide();
        RadioButton2->setEnabled(false);
        // RadioButton2 was just disabled, so the choice is moved to a button that can be used in
        // this view.
        RadioButton1->setChecked(true);
        GroupBox4->setTitle(foundation::caption("Voice Left"));
        GroupBox6->setTitle(foundation::caption("Voice right 1"));
        GroupBox5->setTitle(foundation::caption("Voice right 2"));
        GroupBox8->setTitle(foundation::caption("Voice right 3"));
        GroupBox7->setTitle(foundation::caption("External text file"));
        GroupBox7->hide();
        Button2->setText(foundation::caption("Style"));
        showsVoices = true;
        // The first entry is empty because CheckBox1 is hidden in the voice view; the six voice
        // switches use indexes 1 to 6. applyLinkedFileData shows CheckBox1 again and puts the link
        // captions back.
        const char* voiceCaptions[7] = {"", "Harmony", "Init Touch", "Sustain", "Mono", "DSP", "Variation"};
        for (int i = 0; i < 7; ++i)
            dataSwitch(i)->setText(QLatin1String(voiceCaptions[i]));
        CheckBox1->hide();
        // Worked out from the neighbours: 150 + 20 gives 170 and 131 - 18 - 5 gives 108, and the
        // label then goes to 170 - 80 - 5 = 85. These are the places from buildDataGroup as long
        // as the neighbours have not moved.
        Edit20->move(TrackBar1->x() + TrackBar1->width(), Edit8->y() - Edit20->height() - 5);
        Label29->move(Edit20->x() - Label29->width() - 5, Label29->y());
        Edit20->show();
        Label29->show();
        for (QWidget* w : std::initializer_list<QWidget*>{Label18, Label19, Label20, Label21, TrackBar2, Label2, Edit6})
            w->hide();
        for (int i = 0; i < 7; ++i)
            dataSwitch(i)->setEnabled(true);
        // May return without doing anything if the group is already at rest, so the title, the
        // volume and the showing of the group are seen to again below.
        ResetVoiceDataGroup();
        TrackBar2->setEnabled(false);
        for (QListWidget* list : {ListBox10, ListBox11, ListBox12, ListBox13})
            list->show();
        CheckBox10->hide();
        GroupBox11->setTitle(foundation::caption(" Voice Data "));
        TrackBar1->setValue(0);
        Label24->setText(QStringLiteral("0"));
        GroupBox11->show();
        return;
    }

    VoiceViewActive = false;
    CheckBox13->setEnabled(true);
    Edit20->hide();
    Label29->hide();
    GroupBox5->setTitle(foundation::caption("Int/External style"));
    GroupBox8->setTitle(foundation::caption("Int/External mpad"));
    GroupBox7->setTitle(foundation::caption("External text file"));
    for (QWidget* w : std::initializer_list<QWidget*>{Label18, Label19, Label20, Label21, Label2, TrackBar2})
        w->show();
    // Edit6 was hidden on the way into the voice view. It returns only if leftZoneDrawn is still
    // set, which ResetVoiceDataGroup clears.
    showLeftZoneIfDrawn();
    const bank::BankAnalysis& analysis = m_windows.session().analyzer().state();
    // An empty saved caption means there is nothing to restore: the boxes get their general titles
    // and the list colours stay as they are.
    if (!analysis.savedMidiListCaption.isEmpty()) {
        GroupBox4->setTitle(analysis.savedMidiListCaption);
        GroupBox6->setTitle(analysis.savedAudioListCaption);
        bank::ui::setListColour(ListBox5, analysis.SavedAudioListColor);
        bank::ui::setListColour(ListBox1, analysis.SavedMidiListColor);
    } else {
        GroupBox4->setTitle(foundation::caption("External MIDI/Audio file"));
        GroupBox6->setTitle(foundation::caption("External MIDI/Audio file"));
    }
    for (int i = 0; i < 7; ++i) {
        dataSwitch(i)->setEnabled(false);
        dataSwitch(i)->setChecked(false);
    }
    TrackBar2->setEnabled(false);
    ResetLinkModeButtons(true);
    GroupBox7->show();
    Button2->setText(foundation::caption("Voice"));
    showsVoices = false;
    // Hiding ListBox10 is also what makes the next click lead into the voice view again.
    for (QListWidget* list : {ListBox10, ListBox11, ListBox12, ListBox13})
        list->hide();
    // Stays hidden until applyLinkedFileData or ShowSplitPoints has something to show in it.
    GroupBox11->hide();
    for (QListWidget* list : {ListBox1, ListBox5, ListBox3, ListBox9, ListBox8})
        list->show();
}

void TForm2::ResetVoiceDataGroup()
{
    // The bar's text marks the state at rest. Once this method has written "Split points" a second
    // call has nothing to do; buildDataGroup starts with "No data", so the first call goes
    // through.
    if (Edit9->text() == foundation::caption("Split points"))
        return;
    // The group is hidden while its parts are changed and shown at the end, so the steps between
    // are not seen.
    GroupBox11->hide();
    ShownMemoryNo = 0;
    leftZoneDrawn = false;
    TrackBar1->hide();
    for (int i = 0; i < 7; ++i)
        dataSwitch(i)->setChecked(false);
    CheckBox10->setChecked(false);
    CheckBox10->hide();
    for (QLineEdit* e : {Edit5, Edit6, Edit7, Edit8, Edit9})
        e->hide();
    TrackBar1->setValue(0);
    Label24->setText(QStringLiteral("0"));
    CheckBox10->setText(foundation::caption("Fingering"));
    GroupBox11->setTitle(foundation::caption(" Voice Data"));
    const int rest[4][2] = {{9, 30}, {39, 36}, {74, 62}, {136, 41}};
    QLineEdit* zones[4] = {Edit5, Edit6, Edit7, Edit8};
    for (int i = 0; i < 4; ++i) {
        zones[i]->setGeometry(rest[i][0], kZoneTop, rest[i][1], kZoneHeight);
        zones[i]->clear();
    }
    Edit9->setText(foundation::caption("Split points"));
    // Takes off the red and yellow that ShowSplitPoints put on the bar.
    resetEditColours(Edit9);
    Edit9->show();
    TrackBar1->show();
    GroupBox11->show();
}

void TForm2::ShowFingeringType(int Memory)
{
    // The last argument is true in the link view, where the button offers "Voice".
    const bank::FingeringShown shown =
        bank::fingeringFor(m_windows.session().analyzer().state(), Memory, Button2->text() == foundation::caption("Voice"));
    CheckBox10->setText(shown.caption);
    CheckBox10->setChecked(shown.shown);
    CheckBox10->setVisible(shown.shown);
    // Enables but never disables: applyLinkedFileData switches the box off beforehand, so it stays
    // off when no fingering is shown.
    if (shown.shown)
        CheckBox10->setEnabled(true);
}

// Kind 'A' gives a stretch scale from 70 to 160, 'M' a tempo scale from 0 to 500. Everything is
// first hidden and put back to the tempo positions, so a value of 0 or another kind leaves no
// scale behind. Label2 is not hidden on that path; applyLinkedFileData does so before calling.
void TForm2::ShowTempoScale(QChar Kind, int Value)
{
    TrackBar2->hide();
    Label20->move(100, Label20->y());
    Label21->move(Label21->x(), 46);
    for (QLabel* l : {Label19, Label21, Label20, Label18})
        l->hide();
    if (Value == 0 || (Kind != QLatin1Char('A') && Kind != QLatin1Char('M')))
        return;
    Label2->setText(QString::number(Value));
    if (Kind == QLatin1Char('A')) {
        Label18->setText(foundation::caption("Stretch"));
        TrackBar2->setRange(70, 160);
        Label19->setText(QStringLiteral("160"));
        Label21->setText(QStringLiteral("100"));
        Label20->setText(QStringLiteral("70"));
        Label20->move(106, Label20->y());
        // On the stretch scale 100 lies two thirds of the way down from 160 to 70, so its mark
        // moves from 46 to 65. The tempo mark of 250 is the middle and keeps 46.
        Label21->move(Label21->x(), 65);
    } else {
        Label18->setText(foundation::caption("Tempo"));
        TrackBar2->setRange(0, 500);
        Label19->setText(QStringLiteral("500"));
        Label21->setText(QStringLiteral("250"));
        Label20->setText(QStringLiteral("0"));
    }
    // The range must be set first, because a slider forces its value into the range it has. A
    // stretch of 40 would put the slider at 70, while Label2 still reads 40.
    TrackBar2->setValue(Value);
    for (QWidget* w : std::initializer_list<QWidget*>{TrackBar2, Label2, Label19, Label21, Label20, Label18})
        w->show();
    showLeftZoneIfDrawn();
}

// The Left zone comes back with the tempo scale only where the split display
// drew it: at rest it would lie as an empty box over the bar's "Split points".
void TForm2::showLeftZoneIfDrawn()
{
    Edit6->setVisible(leftZoneDrawn);
}

// No selection (-1), an unknown list and a row beyond the end are ignored, and the group keeps
// what it shows.
void TForm2::ShowLinkedFileData(int List, int Item)
{
    QListWidget* list = linkList(List);
    if (Item == -1 || !list || Item < 0 || Item >= list->count())
        return;
    applyLinkedFileData(List, list->item(Item)->text());
}

void TForm2::applyLinkedFileData(int List, const QString& itemText)
{
    // The box title is an input to linkedFileData. Only the song B list uses GroupBox6; styles and
    // multi pads pass GroupBox4's title too.
    QGroupBox* songBox = List == bank::kSongBList ? GroupBox6 : GroupBox4;
    const bank::LinkedFileData data =
        bank::linkedFileData(m_windows.session().analyzer().state(), List, itemText, songBox->title());
    // Leaving before the first change keeps the previous display whole when there is no data for
    // the entry.
    if (!data.valid)
        return;

    Label18->move(53, Label18->y());
    Label18->setText(foundation::caption("Tempo"));
    // From here the traces of the voice view are undone: CheckBox1 was hidden there and the
    // switches had voice captions.
    CheckBox1->show();
    for (int i = 0; i < 7; ++i) {
        QCheckBox* box = dataSwitch(i);
        box->setText(data.switches[i].caption);
        box->setEnabled(false);
        box->setChecked(false);
    }
    CheckBox10->setText(foundation::caption("Fingering"));
    CheckBox10->setEnabled(false);
    CheckBox10->setChecked(false);
    CheckBox10->hide();
    GroupBox11->show();
    TrackBar2->setEnabled(false);
    // The hint would cover the Data group the click has just filled.
    for (QListWidget* l : {ListBox1, ListBox3, ListBox5, ListBox9})
        l->setToolTip(QString());
    // In the link view the fingering box stands under the tempo scale; ShowVoiceData moves it to
    // the left edge, in line with the switches.
    CheckBox10->move(TrackBar2->x(), CheckBox10->y());
    TrackBar1->setValue(0);
    TrackBar2->setValue(0);
    Label24->setText(QStringLiteral("0"));
    Label2->setText(QStringLiteral("  0"));
    Label2->hide();
    // Must follow the reset of CheckBox10 above, which would otherwise hide the fingering again.
    ShowFingeringType(data.memory);

    GroupBox11->setTitle(data.groupCaption);
    TrackBar1->setValue(data.volume);
    Label24->setText(QString::number(data.volume));
    if (data.tempo.show)
        ShowTempoScale(data.tempo.kind == bank::TempoScaleKind::Stretch ? QLatin1Char('A') : QLatin1Char('M'),
                       data.tempo.value);
    if (data.tempo.noTempo) {
        TrackBar2->setValue(0);
        Label2->setText(foundation::caption("No "));
    }
    for (int i = 0; i < 7; ++i) {
        dataSwitch(i)->setChecked(data.switches[i].checked);
        dataSwitch(i)->setEnabled(data.switchesEnabled);
    }
}

void TForm2::ShowVoiceData(int List, int Memory)
{
    // -1 stands for no selected memory.
    if (Memory == -1)
        return;
    const bank::VoiceData data = bank::voiceData(m_windows.session().analyzer().state(), List, Memory);
    if (!data.valid)
        return;
    ShowFingeringType(Memory);
    for (int i = 0; i < 7; ++i)
        dataSwitch(i)->setChecked(false);
    CheckBox10->move(CheckBox3->x(), CheckBox10->y());
    TrackBar1->setValue(0);
    Label24->setText(QStringLiteral("0"));
    TrackBar1->setEnabled(false);
    TrackBar2->setEnabled(false);
    for (QListWidget* l : {ListBox10, ListBox11, ListBox12, ListBox13})
        l->setToolTip(QString());
    Label2->hide();
    GroupBox11->setTitle(data.groupCaption);
    for (int i = 0; i < 7; ++i)
        dataSwitch(i)->setChecked(data.checked[i]);
    // The group title and the switches are already filled in; the volume stays at the 0 set above.
    if (!data.partShown)
        return;
    TrackBar1->setValue(data.volume);
    Label24->setText(QString::number(data.volume));
    Edit20->setText(data.insertionEffect);
}

bool TForm2::splitZoneShown(int zone) const
{
    // Same order as the zones in ShowSplitPoints, so an index means the same zone in both.
    // isHidden ignores whether the window itself is on screen.
    const QLineEdit* zones[4] = {Edit5, Edit6, Edit7, Edit8};
    return zone >= 0 && zone < 4 && !zones[zone]->isHidden();
}

// The blink keeps no flag: text in the background's colour counts as hidden, and the next call
// gives it the application's text colour. Two calls bring a zone back to readable, and an index
// outside 0 to 3 is ignored.
void TForm2::toggleSplitZoneBlink(int zone)
{
    QLineEdit* zones[4] = {Edit5, Edit6, Edit7, Edit8};
    if (zone < 0 || zone >= 4)
        return;
    QLineEdit* edit = zones[zone];
    QPalette palette = edit->palette();
    const QColor background = palette.color(QPalette::Base);
    const bool hidden = palette.color(QPalette::Text) == background;
    palette.setColor(QPalette::Text, hidden ? QPalette().color(QPalette::Text) : background);
    edit->setPalette(palette);
}

void TForm2::ShowSplitPoints(int Memory)
{
    bank::SplitZoneGeometry geometry;
    // Taken from the widgets before the loop below moves the zones, since Edit5's present place is
    // one of the inputs.
    geometry.barLeft = Edit9->x();
    geometry.barWidth = Edit9->width();
    geometry.scaleLeft = CheckBox1->x();
    geometry.styleZoneLeft = Edit5->x();
    const MessageTextWidths metrics(m_context.messages, *this);
    const bank::SplitPointDisplay display = bank::splitPointDisplay(m_windows.session().analyzer().state(), Memory,
                                                                    GroupBox3->title(), geometry, metrics);
    ShownMemoryNo = display.ShownMemoryNo;
    // showLeftZoneIfDrawn reads this later, when the tempo scale or the link view comes back.
    leftZoneDrawn = display.zones[bank::kLeftZone].shown;
    // Without a value the earlier selection stays as it was.
    if (display.LinkListSelected)
        LinkListSelected = *display.LinkListSelected;

    QLineEdit* zones[4] = {Edit5, Edit6, Edit7, Edit8};
    GroupBox11->show();
    Edit9->setText(display.barText);
    // The bar stays red behind the zones once split data is drawn over it.
    setEditColours(Edit9, kYellow, kPanelRed);
    Edit9->show();
    for (int i = 0; i < 4; ++i) {
        const bank::SplitZone& zone = display.zones[size_t(i)];
        QLineEdit* edit = zones[i];
        // Also ends a blink caught in its hidden phase, which would leave the new text invisible.
        setEditFontColourDefault(edit);
        if (zone.colour)
            setEditColours(edit, std::nullopt, zone.colour);
        edit->setGeometry(zone.left, kZoneTop, zone.width, kZoneHeight);
        // A shown zone takes its text even when that is empty, so nothing old remains in it. A
        // hidden zone with no text keeps the old one, which is not seen.
        if (zone.shown || !zone.text.isEmpty())
            edit->setText(zone.text);
        edit->setVisible(zone.shown);
        // Raised in turn, so each zone lies over the bar, and where two overlap the later one is
        // on top.
        edit->raise();
    }
}

} // namespace brenkolt::app::ui
