// The Music Finder window's effect row: the XG reset groups, the effect sets,
// the clearing file, and the two options the script-file player obeys.

#include "musicfinder/ui/tform6.h"

#include "capture/effect_sets.h"
#include "capture/xg_reset_table.h"
#include "foundation/app_context.h"
#include "foundation/captions.h"
#include "foundation/ui/text_start.h"
#include "foundation/ui/title_room.h"
#include "foundation/message_service.h"
#include "foundation/settings.h"
#include "midi/midi_port_selection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>

#include <algorithm>
#include <initializer_list>

namespace brenkolt::musicfinder::ui {

namespace {

// The effect row under the voice-set tree: its margin at the window's edges,
// and the effect list's width and the least it gives up to.
constexpr int kEffectRowMargin = 8;
constexpr int kEffectListWidth = 160;
// The box's caption, and the tail it carries while the slider beside it
// shows; both are set whole each time, so a second showing adds nothing.
constexpr const char* kVolumeCaption = "Adjust Voice   Volume";
const QString kVolumeCaptionTail = QStringLiteral("   -");
// "Adjust Voice Volume" and the slider beside it.
constexpr int kVolumeBoxWidth = 160;
constexpr int kVolumeSliderLeft = 700;
constexpr int kVolumeSliderWidth = 160;

QString volumeText(int value)
{
    return QStringLiteral("[ ") + QString::number(value) + QStringLiteral("% ]");
}

template <class T>
T* effectControl(QWidget* parent, const char* name, const QString& text = {})
{
    auto* control = new T(parent);
    control->setObjectName(QLatin1String(name));
    if constexpr (requires { control->setText(text); }) {
        if (!text.isEmpty())
            control->setText(text);
    }
    control->hide();
    return control;
}

} // namespace

void TForm6::buildEffectControls()
{
    Button29 = effectControl<QPushButton>(this, "Button29", QStringLiteral("Remove assigned insertion eff.: 1-5"));
    Button1 = effectControl<QPushButton>(this, "Button1", QStringLiteral("6-20 "));
    Button28 = effectControl<QPushButton>(this, "Button28", QStringLiteral("21-28 "));
    Button32 = effectControl<QPushButton>(this, "Button32", QStringLiteral("All"));
    Button30 = effectControl<QPushButton>(this, "Button30", QStringLiteral("CHORUS / REVERB "));
    CheckBox5 = effectControl<QCheckBox>(this, "CheckBox5", QStringLiteral("No GM/XG Reset"));
    CheckBox5->setChecked(true);
    ComboBox1 = effectControl<QComboBox>(this, "ComboBox1");
    // The list shows names that may not be among its items (the remembered
    // effect before the list is read): an edit that cannot be typed into.
    ComboBox1->setEditable(true);
    ComboBox1->lineEdit()->setReadOnly(true);
    ComboBox1->setEditText(foundation::caption(capture::kNoEffectChosen));
    // A name longer than the list shows its beginning, not its end, however
    // it came there.
    foundation::ui::keepTextStartShown(ComboBox1->lineEdit());
    ComboBox1->installEventFilter(this);
    ComboBox1->lineEdit()->installEventFilter(this);
    Button31 = effectControl<QPushButton>(this, "Button31", QStringLiteral("Send-Eff."));
    Button34 = effectControl<QPushButton>(this, "Button34", QStringLiteral("Clear-Eff."));
    Button33 = effectControl<QPushButton>(this, "Button33", QStringLiteral("Reload Eff."));
    CheckBox4 = effectControl<QCheckBox>(this, "CheckBox4", QLatin1String(kVolumeCaption));
    TrackBar1 = effectControl<QSlider>(this, "TrackBar1");
    TrackBar1->setOrientation(Qt::Horizontal);
    TrackBar1->setRange(-40, 40);
    TrackBar1->setGeometry(kVolumeSliderLeft, 4, kVolumeSliderWidth, 24);
    Label12 = effectControl<QLabel>(this, "Label12", QStringLiteral("+"));
    Label12->setGeometry(kVolumeSliderLeft + 162, 4, 12, 24);
    Label13 = effectControl<QLabel>(this, "Label13");
    Label13->setGeometry(kVolumeSliderLeft + 176, 4, 60, 24);
    CheckBox4->setGeometry(540, 4, kVolumeBoxWidth, 24);

    const int sizes[][2] = {{210, 24}, {50, 24}, {50, 24}, {40, 24}, {120, 24},
                            {110, 22}, {kEffectListWidth, 24}, {70, 24}, {70, 24}, {80, 24}};
    int i = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{Button29, Button1, Button28, Button32, Button30, CheckBox5,
                                                     ComboBox1, Button31, Button34, Button33}) {
        w->resize(sizes[i][0], sizes[i][1]);
        ++i;
    }

    connect(Button29, &QPushButton::clicked, this, &TForm6::Button29Click);
    connect(Button1, &QPushButton::clicked, this, &TForm6::Button1Click);
    connect(Button28, &QPushButton::clicked, this, &TForm6::Button28Click);
    connect(Button32, &QPushButton::clicked, this, &TForm6::Button32Click);
    connect(Button30, &QPushButton::clicked, this, &TForm6::Button30Click);
    connect(Button31, &QPushButton::clicked, this, &TForm6::Button31Click);
    connect(Button33, &QPushButton::clicked, this, &TForm6::Button33Click);
    connect(Button34, &QPushButton::clicked, this, &TForm6::Button34Click);
    connect(ComboBox1, &QComboBox::activated, this, &TForm6::ComboBox1Change);
    connect(CheckBox4, &QCheckBox::toggled, this, &TForm6::CheckBox4Change);
    connect(CheckBox5, &QCheckBox::toggled, this, &TForm6::CheckBox5Change);
    connect(TrackBar1, &QSlider::valueChanged, this, &TForm6::TrackBar1Change);
}

void TForm6::setEffectAndPadHints()
{
    if (m_links.context) {
        const struct {
            QWidget* control;
            const char* key;
        } hints[] = {{Button29, "7053"}, {Button1, "7053"}, {Button28, "7053"}, {Button32, "7053"},
                     {Button30, "7054"}, {ComboBox1, "7059"}, {Button31, "7057"}, {Button33, "7058"},
                     {Button34, "7056"}, {CheckBox5, "7056"}, {CheckBox4, "7010"}, {TrackBar1, "7011"},
                     {Button13, "7043"}, {ListBox4, "7044"}, {StaticText1, "7047"}, {Button27, "7049"},
                     {Button26, "7048"}, {Button24, "7045"}, {Button25, "7046"}};
        for (const auto& h : hints)
            h.control->setToolTip(m_links.context->text(QLatin1String(h.key)));
    }
}

void TForm6::showEffectControls(bool show)
{
    // One row in the band between the voice-set tree and the navigator, from
    // the on-screen keys' left edge, each control after the one before it: the
    // row under the keys lay on the window's own buttons and ran past its edge.
    const int top = kVoiceSetTreeArea.bottom() + kEffectRowGap;
    const int gaps[] = {0, 2, 2, 2, 2, 5, 8, 6, 2, 2};
    const std::initializer_list<QWidget*> row{Button29, Button1,   Button28, Button32, Button30,
                                              CheckBox5, ComboBox1, Button31, Button34, Button33};
    // Each as wide as its caption needs in the program's language; the row
    // moves left and the effect list gives up width where the window ends.
    int needed = 0;
    int i = 0;
    for (QWidget* w : row) {
        if (w != ComboBox1)
            w->resize(std::max(w->width(), foundation::ui::widthShowingCaption(w)), w->height());
        needed += gaps[i++] + (w == ComboBox1 ? kEffectListWidth : w->width());
    }
    // The list shows its text whole where the row has room ("Effekt wählen").
    const int listWidth = std::max(kEffectListWidth, effectListTextWidth());
    needed += listWidth - kEffectListWidth;
    const int room = width() - 2 * kEffectRowMargin;
    const int overflow = std::max(0, needed - room);
    // It never gives up the width its own text needs ("Effekt wählen").
    ComboBox1->resize(std::max(effectListTextWidth(), listWidth - overflow), ComboBox1->height());
    needed += ComboBox1->width() - listWidth;
    int left = std::max(kEffectRowMargin, std::min(TabControl1->x() + 3, width() - kEffectRowMargin - needed));
    i = 0;
    for (QWidget* w : row) {
        left += gaps[i++];
        w->move(left, w == CheckBox5 ? top + 2 : top);
        left += w->width();
        w->setVisible(show);
    }
}

void TForm6::Button29Click()
{
    if (m_links.ports)
        capture::SendXgEffectResets(*m_links.ports, capture::kResetBlocks1To5);
}

void TForm6::Button1Click()
{
    if (m_links.ports)
        capture::SendXgEffectResets(*m_links.ports, capture::kResetBlocks6To20);
}

void TForm6::Button28Click()
{
    if (m_links.ports)
        capture::SendXgEffectResets(*m_links.ports, capture::kResetBlocks21To28);
}

void TForm6::Button32Click()
{
    Button29Click();
    Button1Click();
    Button28Click();
}

void TForm6::Button30Click()
{
    if (m_links.ports)
        capture::SendXgEffectResets(*m_links.ports, capture::kResetSystemEffects);
}

void TForm6::Button31Click()
{
    const QString name = ComboBox1->currentText();
    if (name == foundation::caption(capture::kNoEffectChosen) || !m_links.ports)
        return;
    showMessage(capture::SendEffectSetFile(*m_links.ports, capture::effectSetFile(programDir(), name)));
}

void TForm6::fillEffectList()
{
    const QString shown = ComboBox1->currentText();
    ComboBox1->clear();
    ComboBox1->addItems(capture::effectSetNames(programDir()));
    ComboBox1->setEditText(shown);
}

void TForm6::Button33Click()
{
    fillEffectList();
    if (ComboBox1->count() > 0) {
        ComboBox1->setCurrentIndex(0);
        ComboBox1->setEditText(ComboBox1->itemText(0));
    } else {
        showMessage(capture::noFileFound(capture::effectSetFolder(programDir())));
    }
}

bool TForm6::ComboBox1Click()
{
    if (ComboBox1->count() == 0)
        fillEffectList();
    if (ComboBox1->count() == 0) {
        showMessage(capture::noFileFound(capture::effectSetFolder(programDir())));
        return false;
    }
    return true;
}

void TForm6::ComboBox1Change()
{
    if (!m_links.context)
        return;
    ComboBox1->setEditText(ComboBox1->itemText(ComboBox1->currentIndex()));
    m_links.context->settings.MusicFinderEffect = ComboBox1->currentText();
    if (m_links.writeSettings)
        m_links.writeSettings();
}

void TForm6::Button34Click()
{
    if (m_links.ports)
        showMessage(capture::clearEffects(*m_links.ports, programDir()));
}

void TForm6::CheckBox4Change()
{
    if (m_links.context)
        m_links.context->settings.AdjustVoiceVolume = CheckBox4->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    if (Panel1->text() != foundation::caption("Voice On"))
        ShowVoiceVolumeControls(CheckBox4->isChecked());
}

void TForm6::CheckBox5Change()
{
    if (m_links.context)
        m_links.context->settings.NoGmXgReset = CheckBox5->isChecked();
}

void TForm6::TrackBar1Change()
{
    Label13->setText(volumeText(TrackBar1->value()));
    if (m_links.context)
        m_links.context->settings.VoiceVolumeAdjust = TrackBar1->value();
}

void TForm6::ShowEffectSetName(const QString& Name)
{
    if (!isVisible())
        return;
    const QFileInfo file(capture::effectSetFile(programDir(), Name));
    ComboBox1->setEditText(!Name.isEmpty() && file.isFile() ? Name : foundation::caption(capture::kNoEffectChosen));
}

// What the effect list needs to show its text whole: the text, the field's
// frame and margins, and the list's arrow.
int TForm6::effectListTextWidth() const
{
    QStyleOptionComboBox option;
    option.initFrom(ComboBox1);
    option.editable = true;
    const QSize text(ComboBox1->fontMetrics().horizontalAdvance(ComboBox1->currentText()) + 8,
                     ComboBox1->height());
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, ComboBox1).width();
}

void TForm6::ShowVoiceVolumeControls(bool Show)
{
    if (Show) {
        const int value = m_links.context ? m_links.context->settings.VoiceVolumeAdjust : 0;
        TrackBar1->setVisible(true);
        TrackBar1->setValue(value);
        Label13->setVisible(true);
        Label12->setVisible(true);
        Label13->setText(volumeText(value));
        CheckBox4->setText(foundation::caption(kVolumeCaption) + kVolumeCaptionTail);
    } else {
        CheckBox4->setText(foundation::caption(kVolumeCaption));
        TrackBar1->setVisible(false);
        Label13->setVisible(false);
        Label12->setVisible(false);
    }
    // The box as wide as its caption with or without its tail; the slider
    // beside it gives up what the box takes.
    CheckBox4->resize(std::max(kVolumeBoxWidth, CheckBox4->sizeHint().width()), CheckBox4->height());
    const int taken = std::max(0, CheckBox4->geometry().right() + 1 - kVolumeSliderLeft);
    TrackBar1->setGeometry(kVolumeSliderLeft + taken, TrackBar1->y(), kVolumeSliderWidth - taken, TrackBar1->height());
}

void TForm6::showMessage(const foundation::UserMessage& message)
{
    if (!message.isEmpty() && m_links.context)
        m_links.context->messages.show(this, message);
}

QString TForm6::programDir() const
{
    return m_links.context ? m_links.context->programDir : QString();
}

} // namespace brenkolt::musicfinder::ui
