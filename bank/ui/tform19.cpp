// The "Delete/Import content" window.

#include "bank/ui/tform19.h"

#include "bank/content_selection_run.h"
#include "foundation/app_context.h"
#include "foundation/message_service.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace brenkolt::bank::ui {

namespace {

// Box number, caption and the group it stands for.
struct GroupBoxControl {
    int number;
    const char* caption;
    ContentBox box;
};

constexpr std::array<GroupBoxControl, 24> kGroupBoxes{{
    {3, "Voice", ContentBox::Voice},
    {2, "Style", ContentBox::Style},
    {4, "Multi Pad", ContentBox::MultiPad},
    {12, "Scale Tune", ContentBox::ScaleTune},
    {13, "VH/Mic", ContentBox::VhMic},
    {11, "Transpose", ContentBox::Transpose},
    {6, "Harmony", ContentBox::Harmony},
    {7, "Tempo", ContentBox::Tempo},
    {8, "Foot Pedal", ContentBox::FootPedal},
    {9, "Text", ContentBox::Text},
    {14, "Line Out", ContentBox::LineOut},
    {10, "Slider", ContentBox::Slider},
    {1, "MIDI Song", ContentBox::MidiSong},
    {5, "Audio Song", ContentBox::AudioSong},
    {21, "Voice Left", ContentBox::VoiceLeftOnly},
    {22, "Style only", ContentBox::StyleOnly},
    {23, "Replace style", ContentBox::ReplaceStyle},
    {16, "Chord Looper", ContentBox::ChordLooper},
    {17, "Assign Button", ContentBox::AssignButton},
    {15, "Live Control", ContentBox::LiveControl},
    {18, "MIDI Song", ContentBox::MidiSongGenosSX},
    {19, "Audio Song", ContentBox::AudioSongGenosSX},
    {24, "MIDI Setting", ContentBox::MidiSetting},
    {25, "Keyb Harmony", ContentBox::KeybHarmony},
}};

} // namespace

TForm19::TForm19(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form19"));
    setWindowTitle(QStringLiteral("Delete/Import content "));
    auto* layout = new QVBoxLayout(this);
    auto* groups = new QGridLayout;
    layout->addLayout(groups);
    int cell = 0;
    for (const GroupBoxControl& control : kGroupBoxes) {
        auto* box = new QCheckBox(QString::fromLatin1(control.caption), this);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(control.number));
        CheckBox[size_t(control.number)] = box;
        groups->addWidget(box, cell % 8, cell / 8);
        ++cell;
    }
    CheckBox[20] = new QCheckBox(QStringLiteral("Including Directory Foreign"), this);
    CheckBox[20]->setObjectName(QStringLiteral("CheckBox20"));
    layout->addWidget(CheckBox[20]);

    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    layout->addWidget(SpinEdit1);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    layout->addWidget(Edit1);

    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    Button6 = new QPushButton(QStringLiteral("Scan"), this);
    Button6->setObjectName(QStringLiteral("Button6"));
    buttons->addWidget(Button6);
    Button3 = new QPushButton(QStringLiteral("Delete"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    buttons->addWidget(Button3);
    connect(Button6, &QPushButton::clicked, this, &TForm19::Button6Click);
    connect(Button3, &QPushButton::clicked, this, &TForm19::Button3Click);
}

void TForm19::attach(foundation::AppContext& context)
{
    m_context = &context;
}

QCheckBox* TForm19::groupBox(ContentBox box) const
{
    for (const GroupBoxControl& control : kGroupBoxes) {
        if (control.box == box)
            return CheckBox[size_t(control.number)];
    }
    return nullptr;
}

ContentGroups TForm19::tickedGroups() const
{
    ContentGroups groups;
    for (const GroupBoxControl& control : kGroupBoxes)
        groups.set(control.box, CheckBox[size_t(control.number)]->isChecked());
    return groups;
}

void TForm19::SetDeleteGroupChecks(bool Flag)
{
    for (const GroupBoxControl& control : kGroupBoxes) {
        const bool partial = control.number >= 21 && control.number <= 23;
        if (!partial || !Flag)
            CheckBox[size_t(control.number)]->setChecked(Flag);
    }
}

void TForm19::SetControlsEnabled(bool Flag)
{
    for (QCheckBox* box : CheckBox) {
        if (box)
            box->setEnabled(Flag);
    }
    Edit1->setEnabled(Flag);
    SpinEdit1->setEnabled(Flag);
    Button3->setEnabled(Flag);
    Button6->setEnabled(Flag);
}

void TForm19::runSelection(ContentRun run, const ContentGroups& groups)
{
    if (!m_context)
        return;
    ContentToolOptions options;
    options.groups = groups;
    options.targetMemory = SpinEdit1->value();
    SetControlsEnabled(false);
    ContentSelectionRun selection;
    const foundation::UserMessage refused = selection.start(run, options, Edit1->text(), CheckBox[20]->isChecked(),
                                                            m_context->settings.setup.dbFolder);
    if (!refused.isEmpty()) {
        SetControlsEnabled(true);
        m_context->messages.show(this, refused);
        return;
    }
    for (qsizetype i = 0; i < selection.files().size(); ++i) {
        // The progress stays visible between banks.
        QApplication::processEvents();
        selection.processFile(i);
    }
    for (ContentBox box : selection.foundGroups().boxes()) {
        if (QCheckBox* control = groupBox(box))
            control->setChecked(true);
    }
    SetControlsEnabled(true);
    for (const foundation::UserMessage& message : selection.finish())
        m_context->messages.show(this, message);
}

void TForm19::Button6Click()
{
    SetDeleteGroupChecks(false);
    runSelection(ContentRun::Scan, {});
}

void TForm19::Button3Click()
{
    if (!m_context)
        return;
    foundation::UserMessage question{QStringLiteral("20207"), {}, {}, {}, foundation::UserMessage::Kind::Question};
    if (!m_context->messages.show(this, question))
        return;
    runSelection(ContentRun::Delete, tickedGroups());
}

} // namespace brenkolt::bank::ui
