// The "Delete/Import content" window.

#include "bank/ui/tform19.h"
#include "foundation/ui/window_places.h"
#include "foundation/event_pump.h"

#include "bank/content_item_sets.h"
#include "foundation/app_context.h"
#include "foundation/message_service.h"
#include "foundation/captions.h"
#include "foundation/ui/hint_display.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace brenkolt::bank::ui {

namespace {

// Drives a window with two modes, deleting content groups from registrations and copying voices,
// styles and settings into them from a source registration. The tick boxes are the working state:
// currentOptions gathers them, runSelection hands them to the shared ContentTool, and a scan
// writes its findings back as ticks. Loading a source goes through readSourceBank,
// SetImportGroupChecks and loadSourceMemory in that order, because the ticks are the request that
// the last step sends and then cuts down to what the memory holds. Scan, delete and import do
// nothing until attach has supplied the context, and setLinks supplies the file choosers and the
// voices.
constexpr const char* kNoVoice = "None";
constexpr const char* kAllParts = "All parts";
constexpr const char* kNoSource = "Source registration ?";
constexpr const char* kNotFound = "Not found";
constexpr const char* kNoSourceModel = "----------";
constexpr const char* kBankFilter = "Bank file (*.rgt *.RGT);;All file (*.*)";
constexpr int kAllMemories = 10;

// Box number, caption, hint key and the delete group it stands for.
struct GroupBoxControl {
    // Serves as the index into CheckBox and as the end of the object name: 3 gives CheckBox[3] and
    // "CheckBox3".
    int number;
    const char* caption;
    ContentBox box;
    int column;
};

// The order is the layout: each entry takes the next free row of its column, so moving a line
// moves the box on screen.
constexpr std::array<GroupBoxControl, 24> kGroupBoxes{{
    {3, "Voice", ContentBox::Voice, 0},
    {2, "Style", ContentBox::Style, 0},
    {4, "Multi Pad", ContentBox::MultiPad, 0},
    {12, "Scale Tune", ContentBox::ScaleTune, 0},
    {13, "VH/Mic", ContentBox::VhMic, 0},
    {11, "Transpose", ContentBox::Transpose, 0},
    {6, "Harmony", ContentBox::Harmony, 1},
    {7, "Tempo", ContentBox::Tempo, 1},
    {8, "Foot Pedal", ContentBox::FootPedal, 1},
    {9, "Text", ContentBox::Text, 1},
    {14, "Line Out", ContentBox::LineOut, 1},
    {10, "Slider", ContentBox::Slider, 2},
    {1, "MIDI Song", ContentBox::MidiSong, 2},
    {5, "Audio Song", ContentBox::AudioSong, 2},
    {21, "Voice Left", ContentBox::VoiceLeftOnly, 3},
    {22, "Style only", ContentBox::StyleOnly, 3},
    {23, "Replace style", ContentBox::ReplaceStyle, 3},
    {16, "Chord Looper", ContentBox::ChordLooper, 4},
    {17, "Assign Button", ContentBox::AssignButton, 4},
    {15, "Live Control", ContentBox::LiveControl, 4},
    {18, "MIDI Song", ContentBox::MidiSongGenosSX, 4},
    {19, "Audio Song", ContentBox::AudioSongGenosSX, 4},
    {24, "MIDI Setting", ContentBox::MidiSetting, 4},
    {25, "Keyb Harmony", ContentBox::KeybHarmony, 4},
}};

// The import boxes with their captions and hint keys.
struct ImportBoxControl {
    int number;
    const char* caption;
    const char* hint;
};
// Laid out five to a grid row in this order, so the first row holds the boxes 26, 27, 28, 29 and
// 31.
constexpr std::array<ImportBoxControl, 13> kImportBoxes{{
    {26, "Voice R1", "20017"},
    {27, "Voice R2", "20018"},
    {28, "Voice R3", "20019"},
    {29, "Voice Left", "20020"},
    {31, "Style  --", "20021"},
    {30, "Effect", "20039"},
    {33, "Tempo", "20034"},
    {32, "Add Voice", "20031"},
    {34, "Glob. voice set.", "20208"},
    {35, "Slider", "20035"},
    {37, "Knoob", "20036"},
    {38, "Position", "20037"},
    {36, "Kbd", "20038"},
}};

// Entry p belongs to CheckBox[26 + p], to kPartNames[p] and to parts[p] of a SourceMemoryChoice;
// the order of all of them has to change together.
constexpr std::array<ContentBox, 4> kImportParts{ContentBox::ImportVoiceR1, ContentBox::ImportVoiceR2,
                                                 ContentBox::ImportVoiceR3, ContentBox::ImportVoiceLeft};
// These texts are the items of ComboBox2 and are compared again in currentOptions, where entry p
// selects PartFilter(p + 1).
constexpr std::array<const char*, 4> kPartNames{"Right 1", "Right 2", "Right 3", "Left"};

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

// The tool starts with the empty m_noVoices and is replaced by setLinks. It exists before the
// controls are built, since resetVoiceFilter at the end of the set-up uses it.
TForm19::TForm19(QWidget* parent) : QWidget(parent), m_tool(std::make_unique<ContentTool>(m_noVoices))
{
    setObjectName(QStringLiteral("Form19"));
    setWindowTitle(QStringLiteral("Delete/Import content"));
    auto* layout = new QVBoxLayout(this);

    GroupBox1 = new QGroupBox(QStringLiteral("Delete Select Group"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    layout->addWidget(GroupBox1);
    auto* groups = new QGridLayout(GroupBox1);
    groups->addWidget(new QLabel(QStringLiteral("Groups of all digital workstations"), GroupBox1), 0, 0, 1, 3);
    groups->addWidget(new QLabel(QStringLiteral("Partial deletion"), GroupBox1), 0, 3);
    groups->addWidget(new QLabel(QStringLiteral("Tyros,PSR-S,SX600"), GroupBox1), 7, 2);
    groups->addWidget(new QLabel(QStringLiteral("Only Genos/SXxxx"), GroupBox1), 0, 4);
    // Next free row per column; row 0 holds the headings.
    std::array<int, 5> rows{1, 1, 1, 1, 1};
    for (const GroupBoxControl& control : kGroupBoxes) {
        auto* box = new QCheckBox(QString::fromLatin1(control.caption), GroupBox1);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(control.number));
        CheckBox[size_t(control.number)] = box;
        // A reference, so that the increment below advances the counter of this column.
        int& row = rows[size_t(control.column)];
        // Slider has taken row 1 of column 2; MIDI Song jumps to row 8, below the heading in row
        // 7, and Audio Song follows in row 9.
        if (control.number == 1)
            row = 8; // the Tyros/PSR-S songs under their heading
        groups->addWidget(box, row++, control.column);
    }
    // Seven boxes have filled rows 1 to 7 of column 4, so the label lands in row 8, directly under
    // "Keyb Harmony".
    groups->addWidget(new QLabel(QStringLiteral("/Arpeggio"), GroupBox1), rows[4], 4);
    Button7 = makeButton(GroupBox1, "Button7", QStringLiteral("All off"));
    groups->addWidget(Button7, 10, 0);

    // The source and the target side by side keep the window within a small screen.
    auto* sides = new QHBoxLayout;
    layout->addLayout(sides);
    GroupBox2 = new QGroupBox(QStringLiteral("Extern source group"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    sides->addWidget(GroupBox2);
    auto* source = new QGridLayout(GroupBox2);
    int cell = 0;
    for (const ImportBoxControl& control : kImportBoxes) {
        auto* box = new QCheckBox(QString::fromLatin1(control.caption), GroupBox2);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(control.number));
        CheckBox[size_t(control.number)] = box;
        source->addWidget(box, cell / 5, cell % 5);
        ++cell;
    }
    SpinEdit3 = new QSpinBox(GroupBox2);
    SpinEdit3->setObjectName(QStringLiteral("SpinEdit3"));
    SpinEdit3->setRange(0, 127);
    source->addWidget(SpinEdit3, 2, 4);
    source->addWidget(new QLabel(QStringLiteral("Mem"), GroupBox2), 3, 0);
    SpinEdit2 = new QSpinBox(GroupBox2);
    SpinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
    // A starting range; readSourceBank replaces the maximum with the memory count of the bank it
    // opened.
    SpinEdit2->setRange(1, 8);
    source->addWidget(SpinEdit2, 3, 1);
    Button9 = makeButton(GroupBox2, "Button9", QStringLiteral("Source file"));
    source->addWidget(Button9, 3, 2);
    Button11 = makeButton(GroupBox2, "Button11", QStringLiteral("Reload"));
    source->addWidget(Button11, 3, 3);
    // This caption doubles as the mark for "no source chosen": ToggleBox1Change compares the text
    // with it.
    Edit2 = new QLineEdit(foundation::caption(kNoSource), GroupBox2);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    source->addWidget(Edit2, 4, 0, 1, 5);
    Label9 = new QLabel(QStringLiteral("registrations only"), GroupBox2);
    Label9->setObjectName(QStringLiteral("Label9"));
    source->addWidget(Label9, 5, 0);
    // Also a mark: while the label shows the dashes, ToggleBox1Change keeps it and Label9 hidden.
    Label12 = new QLabel(QLatin1String(kNoSourceModel), GroupBox2);
    Label12->setObjectName(QStringLiteral("Label12"));
    source->addWidget(Label12, 5, 1);
    ComboBox1 = new QComboBox(GroupBox2);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    source->addWidget(ComboBox1, 6, 0, 1, 3);
    ComboBox2 = new QComboBox(GroupBox2);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setEditable(true);
    for (const char* part : kPartNames)
        ComboBox2->addItem(QLatin1String(part));
    source->addWidget(ComboBox2, 6, 3);
    Button10 = makeButton(GroupBox2, "Button10", QStringLiteral("Clear Voice Filter"));
    source->addWidget(Button10, 6, 4);

    GroupBox3 = new QGroupBox(QStringLiteral("Common target setting"), this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    sides->addWidget(GroupBox3);
    auto* target = new QGridLayout(GroupBox3);
    auto* targetLabel = new QLabel(QStringLiteral("Target Mem."), GroupBox3);
    targetLabel->setObjectName(QStringLiteral("SpinEdit1Label"));
    target->addWidget(targetLabel, 0, 0);
    SpinEdit1 = new QSpinBox(GroupBox3);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(0, kAllMemories);
    target->addWidget(SpinEdit1, 0, 1);
    target->addWidget(new QLabel(QStringLiteral("0=All"), GroupBox3), 0, 2);
    Edit1 = new QLineEdit(GroupBox3);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setPlaceholderText(QStringLiteral("Registrations to be processed"));
    target->addWidget(Edit1, 1, 0, 1, 4);
    Button5 = makeButton(GroupBox3, "Button5", QStringLiteral("Select file"));
    target->addWidget(Button5, 2, 0);
    Button4 = makeButton(GroupBox3, "Button4", QStringLiteral("Select directory"));
    target->addWidget(Button4, 2, 1);
    // Belongs to neither table, yet it has to exist, because SetControlsEnabled runs through the
    // boxes 1 to 33 without a null test.
    CheckBox[20] = new QCheckBox(QStringLiteral("Including Directory Foreign"), GroupBox3);
    CheckBox[20]->setObjectName(QStringLiteral("CheckBox20"));
    target->addWidget(CheckBox[20], 2, 2, 1, 2);

    ToggleBox1 = makeButton(this, "ToggleBox1", QStringLiteral("Activate Voice Replace"));
    ToggleBox1->setCheckable(true);
    layout->addWidget(ToggleBox1);
    auto* runs = new QHBoxLayout;
    layout->addLayout(runs);
    Button6 = makeButton(this, "Button6", QStringLiteral("Scan"));
    Button3 = makeButton(this, "Button3", QStringLiteral("Delete"));
    Button8 = makeButton(this, "Button8", QStringLiteral("Execution of voice / style copying"));
    Button2 = makeButton(this, "Button2", QStringLiteral("Cancel"));
    Button1 = makeButton(this, "Button1", QStringLiteral("Exit"));
    for (QPushButton* button : {Button6, Button3, Button8, Button2, Button1})
        runs->addWidget(button);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setValue(0);
    layout->addWidget(ProgressBar1);
    Label7 = new QLabel(this);
    Label7->setObjectName(QStringLiteral("Label7"));
    layout->addWidget(Label7);
    int list = 1;
    for (QListWidget** box : {&ListBox1, &ListBox2, &ListBox3}) {
        *box = new QListWidget(this);
        (*box)->setObjectName(QStringLiteral("ListBox%1").arg(list++));
        (*box)->hide();
    }

    // Delete mode to begin with: the import half waits for "Activate Voice Replace".
    GroupBox2->setEnabled(false);
    Button8->setEnabled(false);
    Button11->setEnabled(false);
    SpinEdit2->setEnabled(false);
    Label9->hide();
    Label12->hide();
    resetVoiceFilter();

    // Connected after the set-up, so that the ranges and values set above run no handler on a
    // half-built window.
    connect(Button1, &QPushButton::clicked, this, &TForm19::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm19::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm19::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm19::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm19::Button5Click);
    // A target typed is a new target as much as one chosen.
    connect(Edit1, &QLineEdit::textEdited, this, [this] { SetDeleteGroupChecks(false); });
    connect(Button6, &QPushButton::clicked, this, &TForm19::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TForm19::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TForm19::Button8Click);
    connect(Button9, &QPushButton::clicked, this, &TForm19::Button9Click);
    connect(Button10, &QPushButton::clicked, this, &TForm19::Button10Click);
    connect(Button11, &QPushButton::clicked, this, &TForm19::Button11Click);
    connect(ToggleBox1, &QPushButton::toggled, this, &TForm19::ToggleBox1Change);
    connect(SpinEdit2, &QSpinBox::valueChanged, this, &TForm19::SpinEdit2Change);
    connect(SpinEdit3, &QSpinBox::valueChanged, this, &TForm19::SpinEdit3Change);
    connect(CheckBox[2], &QCheckBox::toggled, this, &TForm19::CheckBox2Change);
    connect(CheckBox[21], &QCheckBox::toggled, this, &TForm19::CheckBox21Change);
    connect(CheckBox[22], &QCheckBox::toggled, this, &TForm19::CheckBox22Change);
    connect(CheckBox[23], &QCheckBox::toggled, this, &TForm19::CheckBox23Change);
    connect(CheckBox[31], &QCheckBox::toggled, this, &TForm19::CheckBox31Change);
    connect(CheckBox[32], &QCheckBox::toggled, this, &TForm19::CheckBox32Change);
    // activated is emitted for a choice by the user and not for setCurrentIndex, so code that
    // selects a voice has to call ComboBox1Change itself.
    connect(ComboBox1, &QComboBox::activated, this, &TForm19::ComboBox1Change);
    connect(ComboBox2, &QComboBox::activated, this, &TForm19::ComboBox2Change);
}

TForm19::~TForm19() = default;

// The context is kept as a pointer and must outlive its use here. FormCreate comes last because it
// reads the bank folder through that pointer.
void TForm19::attach(foundation::AppContext& context)
{
    m_context = &context;
    struct Hint {
        QWidget* control;
        const char* key;
    };
    // The label of SpinEdit1 has no member and is found by its object name; the name here must
    // match the one given in the constructor.
    const Hint hints[] = {
        {GroupBox1, "20004"}, {CheckBox[21], "20010"}, {CheckBox[22], "20011"}, {CheckBox[23], "20012"},
        {Button7, "20007"},   {GroupBox2, "20016"},    {SpinEdit3, "20040"},    {SpinEdit2, "20022"},
        {Button9, "20023"},   {Edit2, "20023"},        {ComboBox1, "20026"},    {ComboBox2, "20025"},
        {Button10, "20024"},  {SpinEdit1, "20008"},    {Edit1, "100"},          {Button5, "20027"},
        {Button4, "20028"},   {CheckBox[20], "20015"}, {ToggleBox1, "20029"},   {Button6, "20014"},
        {Button3, "20013"},   {Button8, "20030"},      {Button2, "20003"},      {Button1, "20002"},
        {findChild<QLabel*>(QStringLiteral("SpinEdit1Label")), "20009"},
    };
    for (const Hint& hint : hints)
        foundation::ui::showHint(hint.control, QLatin1String(hint.key), context.text(QLatin1String(hint.key)));
    for (const ImportBoxControl& control : kImportBoxes)
        foundation::ui::showHint(CheckBox[size_t(control.number)], QLatin1String(control.hint),
                                 context.text(QLatin1String(control.hint)));
    FormCreate();
}

// Replaces the tool, and with it a source bank loaded earlier, so this belongs before the window
// is used. The links are moved in first because the voices are then taken from m_links.
void TForm19::setLinks(ContentToolLinks links)
{
    m_links = std::move(links);
    m_tool = std::make_unique<ContentTool>(m_links.voices ? *m_links.voices : m_noVoices);
}

void TForm19::startFromMenu(int memories, const QString& bankFolder)
{
    // The menu's target is a new one only where it differs from the last.
    if (Edit1->text() != bankFolder)
        SetDeleteGroupChecks(false);
    // Lowering the maximum also clamps the value: with 8 memories, a target memory of 10 becomes
    // 8.
    SpinEdit1->setMaximum(memories);
    // setText does not emit textEdited, so the handler for typed targets stays silent and the
    // ticks had to be cleared above.
    Edit1->setText(bankFolder);
}

void TForm19::FormCreate()
{
    if (m_context) {
        const QString bankFolder = m_context->settings.setup.bankFolder;
        // ">>" as the bank folder stands for the program's own folder.
        TargetDir = bankFolder == QLatin1String(">>") ? m_context->programDir : bankFolder;
    }
    m_voiceFilter = {};
    m_tool->clearVoiceFilter(m_voiceFilter);
}

// Raises the limit again after startFromMenu may have lowered it; the chosen memory itself stays.
void TForm19::FormActivate()
{
    SpinEdit1->setMaximum(kAllMemories);
}

void TForm19::changeEvent(QEvent* event)
{
    // The event comes both when the window gains and when it loses activation; the second test
    // keeps the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
    QWidget::changeEvent(event);
}

void TForm19::closeEvent(QCloseEvent* event)
{
    // The window lives until the program ends; "Exit" hides it.
    event->ignore();
    // SetControlsEnabled turns Button1 off for the length of a run, so closing the window during
    // one has no effect.
    if (Button1->isEnabled())
        Button1Click();
}

// ------------------------------------------------------------------ helpers

QCheckBox* TForm19::groupBox(ContentBox box) const
{
    // The reverse way through the tables, from a group to its box. Delete groups are looked up
    // first, then the four import parts.
    for (const GroupBoxControl& control : kGroupBoxes) {
        if (control.box == box)
            return CheckBox[size_t(control.number)];
    }
    for (size_t p = 0; p < kImportParts.size(); ++p) {
        if (kImportParts[p] == box)
            return CheckBox[26 + p];
    }
    // A group without a box of its own; Button6Click tests for this before ticking.
    return nullptr;
}

// Takes a snapshot of the controls. It starts from m_voiceFilter, which holds what chooseVoice
// stored for the selected voice, and the fields set below are laid over it, so the copy has to
// come first.
ContentToolOptions TForm19::currentOptions() const
{
    ContentToolOptions options = m_voiceFilter;
    for (const GroupBoxControl& control : kGroupBoxes)
        options.groups.set(control.box, CheckBox[size_t(control.number)]->isChecked());
    for (size_t p = 0; p < kImportParts.size(); ++p)
        options.groups.set(kImportParts[p], CheckBox[26 + p]->isChecked());
    options.targetMemory = SpinEdit1->value();
    options.importStyle = CheckBox[31]->isChecked();
    options.importStyleEffects = CheckBox[30]->isChecked();
    options.importTempo = CheckBox[33]->isChecked();
    options.addVoice = CheckBox[32]->isChecked();
    // Comes from the member and not from box 34: Button8Click copies the box into it just before
    // it asks for the options.
    options.importGlobalVoice = GlobalVoiceImport;
    options.slider = CheckBox[35]->isChecked();
    options.knob = CheckBox[37]->isChecked();
    options.position = CheckBox[38]->isChecked();
    options.keyboardByte = CheckBox[36]->isChecked();
    // Stays at AllParts unless the text is exactly a part name, so typed text counts as all parts.
    // "Left" is entry 3 and gives PartFilter(4).
    options.partFilter = PartFilter::AllParts;
    for (size_t p = 0; p < kPartNames.size(); ++p) {
        if (ComboBox2->currentText() == QLatin1String(kPartNames[p]))
            options.partFilter = PartFilter(p + 1);
    }
    // The prompt "None" reaches the engine in its English word, which matches no voice.
    const QString voice = ComboBox1->currentText();
    options.voiceFilter = voice == foundation::caption(kNoVoice) ? QString::fromLatin1(kNoVoice) : voice;
    return options;
}

void TForm19::showIdList(const QStringList& ids)
{
    ListBox2->clear();
    ListBox2->addItems(ids);
}

// Without a context there is no message service, and the messages are dropped.
void TForm19::showMessages(const QList<foundation::UserMessage>& messages)
{
    if (!m_context)
        return;
    for (const foundation::UserMessage& message : messages)
        m_context->messages.show(this, message);
}

// Selecting index -1 empties the edit text of an editable box, so the prompts are written
// afterwards. Neither step emits activated, so the filter is cleared here directly.
void TForm19::resetVoiceFilter()
{
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(foundation::caption(kNoVoice));
    ComboBox2->setCurrentIndex(-1);
    ComboBox2->setEditText(foundation::caption(kAllParts));
    if (m_tool)
        m_tool->clearVoiceFilter(m_voiceFilter);
}

// Used for content that the source memory lacks; SetImportGroupChecks enables the import boxes
// again when the next memory is loaded.
void TForm19::untickAndDisable(QCheckBox* box)
{
    box->setChecked(false);
    box->setEnabled(false);
}

// The signal is blocked because SpinEdit2Change would read the bank again, and readSourceBank
// itself calls this method. The maximum goes first, so that a value above the old limit is not
// cut; one above the new limit is.
void TForm19::setSourceMemory(int value, int maximum)
{
    const QSignalBlocker quiet(SpinEdit2);
    SpinEdit2->setMaximum(maximum);
    SpinEdit2->setValue(value);
}

void TForm19::showProgress(int done, int total)
{
    // The maximum is set before the value, because QProgressBar ignores a value outside its range.
    ProgressBar1->setMaximum(total);
    ProgressBar1->setValue(done);
}

void TForm19::showBankInProcess(const QString& path)
{
    Label7->setText(QDir::toNativeSeparators(path));
}

void TForm19::processPendingEvents()
{
    if (m_context)
        m_context->pump.runPending();
}

void TForm19::showBankMessage(const foundation::UserMessage& message)
{
    showMessages({message});
}

// ------------------------------------------------------------------- groups

void TForm19::SetDeleteGroupChecks(bool Flag)
{
    for (const GroupBoxControl& control : kGroupBoxes) {
        // The partial deletions 21 to 23 are cleared here but not ticked, since each of them
        // excludes the whole style group in box 2.
        const bool partial = control.number >= 21 && control.number <= 23;
        if (!partial || !Flag)
            CheckBox[size_t(control.number)]->setChecked(Flag);
    }
}

void TForm19::SetImportGroupChecks(bool Flag)
{
    // The boxes 32, 34 and 38 are left out of the ticking. Changing box 31 also sets 30 and 33
    // through CheckBox31Change, which agrees with the value given here.
    for (int number : {26, 27, 28, 29, 30, 31, 33, 35, 36, 37})
        CheckBox[size_t(number)]->setChecked(Flag);
    // Enabled whatever Flag is, so that boxes disabled for one source memory can be used again
    // with the next.
    for (int number : {35, 37, 36, 38, 30, 33, 26, 27, 28, 29, 31, 32})
        CheckBox[size_t(number)]->setEnabled(true);
    ComboBox1->setEnabled(Flag);
    ComboBox2->setEnabled(Flag);
}

// Button2 is missing from the list on purpose of use: "Cancel" has to stay available while the
// other controls are locked for a run.
void TForm19::SetControlsEnabled(bool Flag)
{
    for (QWidget* control : std::initializer_list<QWidget*>{Button1, Button3, Button4, Button5, Button6, Button7, Edit1,
                                                            ComboBox1, ComboBox2, SpinEdit1, SpinEdit2})
        control->setEnabled(Flag);
    for (int number = 1; number <= 33; ++number)
        CheckBox[size_t(number)]->setEnabled(Flag);
}

// Puts the controls into import mode once a source memory has been read. It enables the part boxes
// as a whole, so loadSourceMemory must call it before it disables those the memory lacks.
void TForm19::ActivateImportControls()
{
    GroupBox1->setEnabled(false);
    Button6->setEnabled(false);
    Button3->setEnabled(false);
    GroupBox2->setEnabled(true);
    Button8->setEnabled(true);
    for (int number : {26, 27, 28, 29, 31, 32})
        CheckBox[size_t(number)]->setEnabled(true);
    SpinEdit2->setEnabled(true);
}

void TForm19::Button7Click()
{
    // The caption is the state. The button starts as "All off", so the first click clears the
    // ticks and turns it into "All on"; the next one ticks them.
    const bool tick = Button7->text() == foundation::caption("All on");
    Button7->setText(foundation::caption(tick ? "All off" : "All on"));
    SetDeleteGroupChecks(tick);
    SetImportGroupChecks(tick);
    SpinEdit1->setMaximum(kAllMemories);
}

// A partial deletion and the whole style group exclude each other.
void TForm19::CheckBox2Change()
{
    // Clearing the other boxes fires their handlers too, but these act on a ticked box alone, so
    // the exchange ends after one step. The three handlers below work the same way.
    if (CheckBox[2]->isChecked()) {
        for (int number : {21, 22, 23})
            CheckBox[size_t(number)]->setChecked(false);
    }
}

void TForm19::CheckBox21Change()
{
    if (CheckBox[21]->isChecked()) {
        for (int number : {2, 22, 23})
            CheckBox[size_t(number)]->setChecked(false);
    }
}

void TForm19::CheckBox22Change()
{
    if (CheckBox[22]->isChecked()) {
        for (int number : {2, 23, 21})
            CheckBox[size_t(number)]->setChecked(false);
    }
}

void TForm19::CheckBox23Change()
{
    if (CheckBox[23]->isChecked()) {
        for (int number : {2, 22, 21})
            CheckBox[size_t(number)]->setChecked(false);
    }
}

// Effect and tempo follow the style in both directions. They can be changed by hand afterwards, as
// neither leads back to box 31.
void TForm19::CheckBox31Change()
{
    CheckBox[30]->setChecked(CheckBox[31]->isChecked());
    CheckBox[33]->setChecked(CheckBox[31]->isChecked());
}

void TForm19::CheckBox32Change()
{
    if (!CheckBox[2]->isChecked())
        resetVoiceFilter();
}

void TForm19::ToggleBox1Change()
{
    // Both halves are cleared on each switch, because currentOptions reads the boxes of both and a
    // leftover tick would travel into a run of the other mode.
    SetDeleteGroupChecks(false);
    SetImportGroupChecks(false);
    if (ToggleBox1->isChecked()) {
        ToggleBox1->setText(foundation::caption("Activate remove content"));
        GroupBox1->setEnabled(false);
        Button6->setEnabled(false);
        Button3->setEnabled(false);
        GroupBox2->setEnabled(true);
        Button8->setEnabled(true);
        // A source loaded earlier survives the change of mode; its model name is shown again if
        // there is one.
        const bool sourceShown = Label12->text() != QLatin1String(kNoSourceModel);
        Label9->setVisible(sourceShown);
        Label12->setVisible(sourceShown);
        // Choosing a memory needs a source, which any text other than the prompt stands for.
        SpinEdit2->setEnabled(Edit2->text() != foundation::caption(kNoSource));
        return;
    }
    ToggleBox1->setText(foundation::caption("Activate Voice Replace"));
    // Back to memory 1 without a signal, so leaving import mode does not load the source again.
    setSourceMemory(1, SpinEdit2->maximum());
    SpinEdit2->setEnabled(false);
    Button6->setEnabled(true);
    Button3->setEnabled(true);
    Button8->setEnabled(false);
    resetVoiceFilter();
    Label9->hide();
    Label12->hide();
    GroupBox2->setEnabled(false);
    GroupBox1->setEnabled(true);
}

// --------------------------------------------------------------------- runs

void TForm19::Button6Click()
{
    if (!m_context)
        return;
    if (Edit1->text().isEmpty()) {
        showMessages({foundation::UserMessage::alert(QStringLiteral("20209"))});
        return;
    }
    ListBox1->clear();
    ListBox2->clear();
    // The ticks are about to show what the scan finds, so earlier ones must go first.
    SetDeleteGroupChecks(false);
    SetImportGroupChecks(false);
    SetControlsEnabled(false);
    QStringList ids;
    for (const ContentBoxSet& entry : contentBoxSets()) {
        // Depends on the order of the ContentBox enumerators: those before VoiceLeftOnly are
        // taken, and of the rest just MidiSetting and KeybHarmony. A new enumerator's position
        // decides whether a scan looks for it.
        if (entry.box < ContentBox::VoiceLeftOnly || entry.box == ContentBox::MidiSetting
            || entry.box == ContentBox::KeybHarmony)
            AddSetToIdList(ids, entry.ids);
    }
    showIdList(ids);
    // The options are read after the ticks were cleared, so they carry no selected group; the ids
    // listed above name what is looked for.
    const QList<foundation::UserMessage> messages = runSelection(ContentRun::Scan, currentOptions());
    ListBox1->addItems(m_tool->bankFiles());
    for (ContentBox box : m_tool->foundGroups().boxes()) {
        if (QCheckBox* control = groupBox(box))
            control->setChecked(true);
    }
    SetControlsEnabled(true);
    // Shown last, when the found groups are ticked and the window can be used again.
    showMessages(messages);
}

void TForm19::Button3Click()
{
    if (!m_context)
        return;
    // A refusal comes before the question: asking to go on with a delete that
    // cannot run makes the answer worthless.
    const ContentToolOptions options = currentOptions();
    // Looks at the options instead of the boxes, so the test and the later run judge the same
    // selection.
    if (!AnyDeleteGroupSelected(options.groups)) {
        showMessages({foundation::UserMessage::alert(QStringLiteral("20205"))});
        return;
    }
    if (Edit1->text().isEmpty()) {
        showMessages({foundation::UserMessage::alert(QStringLiteral("20209"))});
        return;
    }
    // A "no" leaves here before any list or bank is touched.
    foundation::UserMessage question{QStringLiteral("20207"), {}, {}, {}, foundation::UserMessage::Kind::Question};
    if (!m_context->messages.show(this, question))
        return;
    ListBox1->clear();
    showIdList(BuildDeleteIdList(options.groups));
    // Runs with the snapshot taken before the question, so the groups deleted are those that were
    // ticked when it was asked.
    const QList<foundation::UserMessage> messages = runSelection(ContentRun::Delete, options);
    ListBox1->addItems(m_tool->bankFiles());
    SetControlsEnabled(true);
    showMessages(messages);
}

void TForm19::Button8Click()
{
    // Nothing to copy until a source memory with a voice or a style has been loaded; the click is
    // then ignored without a note.
    if (!m_context || !m_tool->source().holdsVoiceOrStyle())
        return;
    if (Edit1->text().isEmpty()) {
        showMessages({foundation::UserMessage::alert(QStringLiteral("20209"))});
        return;
    }
    // Must come before currentOptions, which reads this member.
    GlobalVoiceImport = CheckBox[34]->isChecked();
    const ContentToolOptions options = currentOptions();
    // An empty message means that the voice filter and the ticks fit together; otherwise the run
    // is refused before the lists change.
    const foundation::UserMessage refused = ContentTool::importFilterCheck(options);
    if (!refused.isEmpty()) {
        showMessages({refused});
        return;
    }
    ListBox1->clear();
    showIdList(BuildImportIdList(options));
    const QList<foundation::UserMessage> messages = runSelection(ContentRun::Import, options);
    ListBox1->addItems(m_tool->bankFiles());
    processPendingEvents();
    SetControlsEnabled(true);
    // The window stays in import mode with its source memory.
    Button6->setEnabled(false);
    // SetControlsEnabled has just turned these two on together with the rest, although they belong
    // to delete mode.
    Button3->setEnabled(false);
    if (ToggleBox1->isChecked())
        ProgressBar1->setValue(0);
    showMessages(messages);
}

// Needs m_context, which the callers test first. On a normal return the controls are still
// disabled: the caller fills its lists and then enables them. An exception skips that part of the
// caller, so the controls are enabled here before it is passed on.
QList<foundation::UserMessage> TForm19::runSelection(ContentRun run, const ContentToolOptions& options)
{
    SetControlsEnabled(false);
    try {
        return m_tool->ProcessBankSelection(run, options, Edit1->text(), CheckBox[20]->isChecked(),
                                            m_context->settings.setup.dbFolder, *this, m_context->pump);
    } catch (...) {
        // The log is dropped with the run; the window must stay usable.
        SetControlsEnabled(true);
        throw;
    }
}

// Leaves a request with the tool and returns; the controls come back when the handler that started
// the run gets its result.
void TForm19::Button2Click()
{
    m_tool->requestCancel();
}

// Hides the window without destroying it, so target, source and ticks are still there when it is
// shown again.
void TForm19::Button1Click()
{
    if (m_links.exitDone)
        m_links.exitDone();
    foundation::ui::setStayOnTop(this, false);
    hide();
}

// ------------------------------------------------------------------ targets

void TForm19::Button4Click()
{
    // With ">>" as the bank folder the program's folder is taken without asking, and TargetDir
    // stays as it is.
    if (m_context && m_context->settings.setup.bankFolder == QLatin1String(">>")) {
        Edit1->setText(m_context->programDir);
    } else {
        if (!m_links.chooseFolder)
            return;
        // Starts in the last folder used, or in the program's folder while there is none; without
        // a context the start is empty.
        const QString start = TargetDir.isEmpty() && m_context ? m_context->programDir : TargetDir;
        const QString chosen = m_links.chooseFolder(start);
        if (chosen.isEmpty())
            return;
        Edit1->setText(chosen);
        TargetDir = chosen;
    }
    targetChosen();
}

void TForm19::targetChosen()
{
    // The ticks of a Scan name what it found in the banks it scanned, and a
    // hand tick beside them cannot tell them apart: a new target starts with
    // no group ticked, so that a Delete removes only what was ticked for it.
    SetDeleteGroupChecks(false);
    SpinEdit1->setMaximum(kAllMemories);
}

void TForm19::Button5Click()
{
    if (!m_links.chooseFile)
        return;
    const QString chosen = m_links.chooseFile(TargetDir, QLatin1String(kBankFilter));
    if (chosen.isEmpty())
        return;
    Edit1->setText(chosen);
    // Importing a bank into itself would read and write one file at once.
    if (QDir::cleanPath(chosen) == QDir::cleanPath(Edit2->text().trimmed())) {
        // Left empty instead of going back to the former target, so a scan, delete or import is
        // refused until another one is chosen. The ticks and TargetDir are not touched.
        Edit1->clear();
        return;
    }
    TargetDir = QFileInfo(chosen).absolutePath();
    targetChosen();
}

// ------------------------------------------------------------------- source

void TForm19::Button9Click()
{
    // Done without a signal, so the old source is not read again just before a new one is picked.
    // The real memory count follows in readSourceBank.
    setSourceMemory(1, 8);
    if (!m_links.chooseFile)
        return;
    const QString chosen = m_links.chooseFile(TargetDir, QLatin1String(kBankFilter));
    if (chosen.isEmpty())
        return;
    // For a missing file the box shows the caption in place of a path, and the test below
    // recognises it by that text.
    Edit2->setText(QFileInfo::exists(chosen) ? chosen : foundation::caption(kNotFound));
    const QString shown = Edit2->text();
    if (shown.isEmpty() || shown == foundation::caption(kNotFound)) {
        Button11->setEnabled(false);
        return;
    }
    LoadSourceBank();
    Button11->setEnabled(true);
}

void TForm19::Button11Click()
{
    if (m_tool->sourceFile().isEmpty())
        return;
    // Starts again at memory 1 but keeps the maximum known for this bank.
    setSourceMemory(1, SpinEdit2->maximum());
    LoadSourceBank();
}

// Reads the bank named in Edit2 and fills the voice list from it. When the bank does not open, the
// group title changes and the rest keeps its former content.
void TForm19::readSourceBank()
{
    const SourceBankInfo info = m_tool->LoadSourceBank(Edit2->text().trimmed());
    if (!info.opened) {
        GroupBox2->setTitle(foundation::caption("External source group"));
        return;
    }
    GroupBox2->setTitle(foundation::caption("Process groups of one: %1 registration.").arg(info.modelName));
    Label12->setText(info.modelName);
    Label9->show();
    Label12->show();
    ComboBox1->clear();
    ListBox3->clear();
    // SetImportGroupChecks leaves box 34 alone, so a tick from the former source has to be removed
    // here.
    CheckBox[34]->setChecked(false);
    ComboBox1->addItems(info.voiceNames);
    ListBox3->addItems(info.voiceNumbers);
    // Has to follow addItems: filling an empty combo box selects its first entry, which would look
    // like a chosen voice.
    resetVoiceFilter();
    // Keeps the selected memory where the bank has it; memory 10 in a bank of 8 becomes 8.
    setSourceMemory(SpinEdit2->value(), info.memoryCount);
}

void TForm19::LoadSourceBank()
{
    readSourceBank();
    // The path may name no file, for instance after it was typed or the file was removed; the
    // import boxes then stay as they are.
    if (!QFileInfo::exists(Edit2->text().trimmed())) {
        showMessages({foundation::UserMessage::alert(QStringLiteral("20212"))});
        return;
    }
    SetImportGroupChecks(true);
    // Every box was just ticked here, so "tick a part" cannot be the answer to
    // a memory that holds none; the boxes left unticked show what it lacks.
    loadSourceMemory(false, true);
}

void TForm19::SpinEdit2Change()
{
    resetVoiceFilter();
    readSourceBank();
    SetImportGroupChecks(true);
    // The user picked this memory, so it is kept even when it holds nothing to import.
    loadSourceMemory(false, false);
    processPendingEvents();
}

void TForm19::LoadSourceMemory(bool ShowAlerts)
{
    loadSourceMemory(ShowAlerts, false);
}

// Sends the ticked boxes to the tool as a request and then reduces them to what the memory holds.
// mayMoveOn lets the search pass on from a memory that has nothing to offer; ShowAlerts is handed
// to the tool.
void TForm19::loadSourceMemory(bool ShowAlerts, bool mayMoveOn)
{
    SourceMemoryChoice choice;
    for (size_t p = 0; p < 4; ++p)
        choice.parts[p] = CheckBox[26 + p]->isChecked();
    choice.style = CheckBox[31]->isChecked();
    choice.slider = CheckBox[35]->isChecked();
    choice.knob = CheckBox[37]->isChecked();
    const int memory = SpinEdit2->value();
    // The second argument is the last memory the search may reach, or 0 when it has to stay on
    // this one.
    const SourceMemoryOutcome outcome =
        m_tool->LoadSourceMemory(memory, mayMoveOn ? SpinEdit2->maximum() : 0, choice, ShowAlerts);
    // Leaves before the window is switched to import mode, so a missing source changes no control.
    if (outcome.sourceMissing) {
        showMessages({outcome.message});
        return;
    }
    ActivateImportControls();
    if (outcome.moveToNextMemory) {
        // The next memory is read as a fresh source, and may move on in turn.
        {
            // Without the block SpinEdit2Change would load the next memory as well, and with
            // moving on turned off.
            const QSignalBlocker quiet(SpinEdit2);
            SpinEdit2->setValue(memory + 1);
        }
        resetVoiceFilter();
        readSourceBank();
        SetImportGroupChecks(true);
        loadSourceMemory(ShowAlerts, true);
        // The nested call has set the boxes for the memory it ended on; going on would apply the
        // result of the one passed over.
        return;
    }
    if (!outcome.globalVoiceHeld)
        untickAndDisable(CheckBox[34]);
    else
        CheckBox[34]->setEnabled(true);
    for (size_t p = 0; p < 4; ++p) {
        // A part that was not asked for keeps its box as it is.
        if (choice.parts[p] && !outcome.partHeld[p])
            untickAndDisable(CheckBox[26 + p]);
    }
    if (!outcome.styleHeld) {
        // Unticking box 31 clears 30 and 33 through CheckBox31Change, but box 30 still has to be
        // disabled by itself.
        untickAndDisable(CheckBox[31]);
        untickAndDisable(CheckBox[30]);
    }
    if (!outcome.tempoHeld)
        untickAndDisable(CheckBox[33]);
    if (!outcome.sliderHeld)
        untickAndDisable(CheckBox[35]);
    if (!outcome.knobHeld)
        untickAndDisable(CheckBox[37]);
    // The position goes with the slider and the knob, so its box is left alone when neither was
    // asked for.
    if (choice.slider || choice.knob)
        CheckBox[38]->setEnabled(outcome.positionHeld);
    {
        // Showing the byte of the memory must not count as an entry by the user, which
        // SpinEdit3Change would pass back to the tool.
        const QSignalBlocker quiet(SpinEdit3);
        SpinEdit3->setValue(outcome.keyboardByte);
    }
    CheckBox[36]->setEnabled(outcome.globalVoiceHeld);
    if (!outcome.message.isEmpty())
        showMessages({outcome.message});
    processPendingEvents();
}

void TForm19::SpinEdit3Change()
{
    // Box 34 is enabled when the loaded memory holds global voice data. A box inside a disabled
    // group counts as disabled too, so nothing is passed on in delete mode.
    if (CheckBox[34]->isEnabled())
        m_tool->setKeyboardByte(SpinEdit3->value());
}

// ------------------------------------------------------------------- voices

void TForm19::ComboBox1Change()
{
    if (ComboBox1->currentIndex() < 0)
        return;
    // A voice the tool does not accept is deselected and the filter cleared, so no half-set filter
    // reaches an import.
    if (!m_tool->chooseVoice(ComboBox1->currentText(), m_voiceFilter)) {
        ComboBox1->setCurrentIndex(-1);
        m_tool->clearVoiceFilter(m_voiceFilter);
    }
}

// List positions count from 0 and parts from 1: "Right 1" at position 0 selects part 1.
void TForm19::ComboBox2Change()
{
    const int index = ComboBox2->currentIndex();
    if (index >= 0 && index < 4)
        SelectPart(index + 1);
}

// Leaves one part ticked and takes style and "Add Voice" away. A part outside 1 to 4 clears all
// six boxes and ticks none.
void TForm19::SelectPart(int Part)
{
    for (int number : {26, 27, 28, 29, 31, 32})
        CheckBox[size_t(number)]->setChecked(false);
    if (Part < 1 || Part > 4)
        return;
    // Part 1 is box 26 and part 4 is box 29, "Voice Left".
    CheckBox[size_t(25 + Part)]->setChecked(true);
    const QSignalBlocker quiet(ComboBox2);
    // Set after the boxes, because unticking box 32 can run resetVoiceFilter, which puts "All
    // parts" back into this list.
    ComboBox2->setCurrentIndex(Part - 1);
}

void TForm19::Button10Click()
{
    resetVoiceFilter();
}

bool TForm19::choosingSourceVoice() const
{
    return isVisible();
}

void TForm19::SelectSourceVoice(const QString& Entry, int Part)
{
    // Accepts a voice in import mode with a source memory to choose from; at other times the call
    // is ignored.
    if (!ToggleBox1->isChecked() || !SpinEdit2->isEnabled() || Entry.trimmed().isEmpty())
        return;
    const QString analysed = m_links.analysedBankModel ? m_links.analysedBankModel() : QString();
    // The voice comes from the analysed bank, so its model must be that of the source. Without the
    // link the analysed model is an empty text.
    if (m_tool->sourceModelName() != analysed) {
        showMessages({foundation::UserMessage::alert(QStringLiteral("20213"))});
        return;
    }
    const QString text = ContentTool::sourceVoiceText(Entry);
    // Comes before the voice is entered, since clearing box 32 in SelectPart can reset the voice
    // filter.
    SelectPart(Part);
    // Such a text is entered as free text instead of being looked up in the list; currentOptions
    // reads it from there as the voice filter.
    if (text.contains(QLatin1String(":/"))) {
        ComboBox1->setCurrentIndex(-1);
        ComboBox1->setEditText(text);
        return;
    }
    for (int i = 0; i < ComboBox1->count(); ++i) {
        if (ComboBox1->itemText(i).contains(text)) {
            ComboBox1->setCurrentIndex(i);
            // setCurrentIndex does not emit activated, so the filter is updated by calling the
            // handler. The loop goes on to the end, so of several entries containing the text the
            // last is handled last.
            ComboBox1Change();
        }
    }
}

} // namespace brenkolt::bank::ui
