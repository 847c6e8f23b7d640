// The "Change entries" window.

#include "batch/ui/tform11.h"

#include "batch/change_entries_main_window.h"
#include "foundation/app_context.h"
#include "foundation/captions.h"
#include "foundation/event_pump.h"
#include "foundation/message_service.h"
#include "foundation/text_cuts.h"
#include "foundation/ui/make_widget.h"
#include "platform/dbf/table.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace brenkolt::batch::ui {

namespace {

// Shown in Edit2 when a run ends, in place of the status line below. Both texts pass through
// foundation::caption() on the way to the screen.
constexpr char kEditingFinished[] = "Editing finished.";
constexpr char kStatusLine[] = "Currently edited file or action";

} // namespace

// The order matters: connectHandlers() and render() use the controls that buildControls() makes.
// The window has no context, state or patcher until attach() has been called, and that must happen
// before the user can reach the settings lists, whose handlers use the patcher.
TForm11::TForm11(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(QStringLiteral("Change entries"));
    // On Windows the size is fixed. The close button is there because closeEvent() turns it into
    // "Exit".
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    buildControls();
    connectHandlers();
    render();
}

TForm11::~TForm11() = default;

// Each control gets a parent and is deleted with it by Qt, so the pointers kept in the members own
// nothing. The controls are left without their real state here; render() supplies it.
void TForm11::buildControls()
{
    using widgets::make;
    auto* layout = new QVBoxLayout(this);

    GroupBox2 = make<QGroupBox>(this, "GroupBox2");
    GroupBox2->setTitle(QStringLiteral(" Select Memory "));
    auto* memory = new QGridLayout(GroupBox2);
    SpinEdit1 = make<QSpinBox>(GroupBox2, "SpinEdit1");
    SpinEdit2 = make<QSpinBox>(GroupBox2, "SpinEdit2");
    // A first range for both spin boxes; prepareForModel() later sets the maximum to the number of
    // memories of the keyboard model.
    for (QSpinBox* spin : {SpinEdit1, SpinEdit2})
        spin->setRange(1, 10);
    memory->addWidget(make<QLabel>(GroupBox2, "Label1", QStringLiteral("Source")), 0, 0);
    memory->addWidget(SpinEdit1, 1, 0);
    memory->addWidget(make<QLabel>(GroupBox2, "Label2", QStringLiteral("Target")), 0, 1);
    memory->addWidget(SpinEdit2, 1, 1);
    CheckBox11 = make<QCheckBox>(GroupBox2, "CheckBox11", QStringLiteral("All Memory"));
    memory->addWidget(CheckBox11, 1, 2);
    Label4 = make<QLabel>(GroupBox2, "Label4");
    memory->addWidget(Label4, 2, 0, 1, 3);
    layout->addWidget(GroupBox2);

    GroupBox5 = make<QGroupBox>(this, "GroupBox5");
    GroupBox5->setTitle(QStringLiteral("Existing Memory"));
    // Starts disabled. FinishEntriesRun() enables the group when a run has ended, and
    // ClearExistingMemoryBoxes() closes it again.
    GroupBox5->setEnabled(false);
    auto* memories = new QGridLayout(GroupBox5);
    for (int i = 0; i < int(CheckBox.size()); ++i) {
        // The object name is "Label1" followed by i + 10, the caption i + 1: for i = 0 that is
        // "Label110" showing 1, above "CheckBox1".
        memories->addWidget(make<QLabel>(GroupBox5, QByteArray("Label1" + QByteArray::number(i + 10)).constData(),
                                         QString::number(i + 1)),
                            0, i, Qt::AlignHCenter);
        auto* box = make<QCheckBox>(GroupBox5, QByteArray("CheckBox" + QByteArray::number(i + 1)).constData());
        memories->addWidget(box, 1, i, Qt::AlignHCenter);
        CheckBox[size_t(i)] = box;
    }
    layout->addWidget(GroupBox5);

    auto* choices = new QHBoxLayout;
    GroupBox1 = make<QGroupBox>(this, "GroupBox1");
    GroupBox1->setTitle(QStringLiteral(" Select Entry "));
    auto* entries = new QVBoxLayout(GroupBox1);
    RadioButton1 = make<QRadioButton>(GroupBox1, "RadioButton1", QStringLiteral("Midi   PSR/Tyros"));
    RadioButton2 = make<QRadioButton>(GroupBox1, "RadioButton2", QStringLiteral("Audio PSR/Tyros"));
    RadioButton5 = make<QRadioButton>(GroupBox1, "RadioButton5", QStringLiteral("A Genos,SX-MIDI"));
    RadioButton6 = make<QRadioButton>(GroupBox1, "RadioButton6", QStringLiteral("B Genos,SX-Audio"));
    RadioButton10 = make<QRadioButton>(GroupBox1, "RadioButton10", QStringLiteral("A-B Genos"));
    RadioButton4 = make<QRadioButton>(GroupBox1, "RadioButton4", QStringLiteral("Memory"));
    RadioButton15 = make<QRadioButton>(GroupBox1, "RadioButton15", QStringLiteral("Split"));
    // The list gives the order on the screen, which differs from the numbers in the names:
    // "Memory", RadioButton4, comes after "A-B Genos", RadioButton10.
    for (QRadioButton* b : {RadioButton1, RadioButton2, RadioButton5, RadioButton6, RadioButton10, RadioButton4,
                            RadioButton15})
        entries->addWidget(b);
    choices->addWidget(GroupBox1);

    GroupBox4 = make<QGroupBox>(this, "GroupBox4");
    GroupBox4->setTitle(QStringLiteral("Function"));
    auto* functions = new QVBoxLayout(GroupBox4);
    RadioButton7 = make<QRadioButton>(GroupBox4, "RadioButton7", QStringLiteral("Move"));
    RadioButton8 = make<QRadioButton>(GroupBox4, "RadioButton8", QStringLiteral("Copy"));
    RadioButton9 = make<QRadioButton>(GroupBox4, "RadioButton9", QStringLiteral("Delete"));
    RadioButton3 = make<QRadioButton>(GroupBox4, "RadioButton3", QStringLiteral("Exchange"));
    RadioButton11 = make<QRadioButton>(GroupBox4, "RadioButton11", QStringLiteral("Insert"));
    RadioButton12 = make<QRadioButton>(GroupBox4, "RadioButton12", QStringLiteral("Del. FNR"));
    for (QRadioButton* b : {RadioButton7, RadioButton8, RadioButton9, RadioButton3, RadioButton11, RadioButton12})
        functions->addWidget(b);
    choices->addWidget(GroupBox4);

    GroupBox6 = make<QGroupBox>(this, "GroupBox6");
    GroupBox6->setTitle(QStringLiteral("Genos/SX File Type"));
    auto* fileType = new QVBoxLayout(GroupBox6);
    RadioButton13 = make<QRadioButton>(GroupBox6, "RadioButton13", QStringLiteral("MIDI  file"));
    RadioButton14 = make<QRadioButton>(GroupBox6, "RadioButton14", QStringLiteral("Audio file"));
    fileType->addWidget(RadioButton13);
    fileType->addWidget(RadioButton14);
    fileType->addStretch();
    choices->addWidget(GroupBox6);
    layout->addLayout(choices);
    // The window keeps the one choice of each group itself: a change is
    // taken from the click, whatever order the buttons report going on and off.
    for (QRadioButton* b : findChildren<QRadioButton*>())
        b->setAutoExclusive(false);

    GroupBox7 = make<QGroupBox>(this, "GroupBox7");
    GroupBox7->setTitle(QStringLiteral("Change settings"));
    auto* settings = new QGridLayout(GroupBox7);
    ComboBox2 = make<QComboBox>(GroupBox7, "ComboBox2");
    // Chosen by their place, so they show in the program's language.
    for (const QString& name : settingFunctionNames())
        ComboBox2->addItem(foundation::caption(name));
    // Left empty here. render() fills it with the settings that go with the function chosen in
    // ComboBox2.
    ComboBox1 = make<QComboBox>(GroupBox7, "ComboBox1");
    ComboBox3 = make<QComboBox>(GroupBox7, "ComboBox3");
    ComboBox4 = make<QComboBox>(GroupBox7, "ComboBox4");
    ComboBox5 = make<QComboBox>(GroupBox7, "ComboBox5");
    ComboBox6 = make<QComboBox>(GroupBox7, "ComboBox6");
    // The positions carry the meaning, whatever the language: entry 1 is "Upper" both in render()
    // and in ComboBox6Change().
    ComboBox6->addItems({foundation::caption("Lower"), foundation::caption("Upper")});
    ComboBox7 = make<QComboBox>(GroupBox7, "ComboBox7");
    // Entry 1 means on; the handler and render() go by the position, not by the caption.
    ComboBox7->addItems({foundation::caption("Off"), foundation::caption("On")});
    // The order here is the order of the columns, left to right. It also numbers the labels from
    // 5, so the one above ComboBox2 is "Label5" and the one above ComboBox1 "Label6".
    const std::pair<QComboBox*, const char*> labelled[] = {
        {ComboBox2, "Function"}, {ComboBox1, "Setting"},       {ComboBox3, "Style"},       {ComboBox4, "Left"},
        {ComboBox5, "R3"},       {ComboBox6, "Chord d. Area"}, {ComboBox7, "Manual Bass"},
    };
    int column = 0;
    for (const auto& [box, caption] : labelled) {
        settings->addWidget(make<QLabel>(GroupBox7, QByteArray("Label" + QByteArray::number(column + 5)).constData(),
                                         QLatin1String(caption)),
                            0, column);
        settings->addWidget(box, 1, column);
        ++column;
    }
    layout->addWidget(GroupBox7);

    GroupBox3 = make<QGroupBox>(this, "GroupBox3");
    GroupBox3->setTitle(QStringLiteral(" Directory "));
    auto* directory = new QHBoxLayout(GroupBox3);
    Edit1 = make<QLineEdit>(GroupBox3, "Edit1", QStringLiteral("*"));
    // The user cannot type a directory; it comes from the three buttons beside it or from
    // FormActivate().
    Edit1->setReadOnly(true);
    Edit1->setPlaceholderText(QStringLiteral("Selected directory"));
    Button3 = make<QPushButton>(GroupBox3, "Button3", QStringLiteral("File select"));
    Button4 = make<QPushButton>(GroupBox3, "Button4", QStringLiteral("Get SubDir"));
    Button5 = make<QPushButton>(GroupBox3, "Button5", QStringLiteral("All"));
    directory->addWidget(Edit1, 1);
    directory->addWidget(Button3);
    directory->addWidget(Button4);
    directory->addWidget(Button5);
    layout->addWidget(GroupBox3);

    Edit2 = make<QLineEdit>(this, "Edit2", foundation::caption(kStatusLine));
    Edit2->setReadOnly(true);
    layout->addWidget(Edit2);
    auto* bottom = new QHBoxLayout;
    BitBtn1 = make<QPushButton>(this, "BitBtn1", QStringLiteral("Exit"));
    Button2 = make<QPushButton>(this, "Button2", QStringLiteral("Execute"));
    bottom->addWidget(BitBtn1);
    bottom->addStretch();
    bottom->addWidget(Button2);
    layout->addLayout(bottom);
}

void TForm11::connectHandlers()
{
    // RadioButton13 and RadioButton14 are not in this table: they have no handler methods and are
    // connected on their own below.
    const std::pair<QRadioButton*, void (TForm11::*)()> radios[] = {
        {RadioButton1, &TForm11::RadioButton1Change},   {RadioButton2, &TForm11::RadioButton2Change},
        {RadioButton3, &TForm11::RadioButton3Change},   {RadioButton4, &TForm11::RadioButton4Change},
        {RadioButton5, &TForm11::RadioButton5Change},   {RadioButton6, &TForm11::RadioButton6Change},
        {RadioButton7, &TForm11::RadioButton7Change},   {RadioButton8, &TForm11::RadioButton8Change},
        {RadioButton9, &TForm11::RadioButton9Change},   {RadioButton10, &TForm11::RadioButton10Change},
        {RadioButton11, &TForm11::RadioButton11Change}, {RadioButton12, &TForm11::RadioButton12Change},
        {RadioButton15, &TForm11::RadioButton15Change},
    };
    // clicked comes from the user alone. render() can set the buttons with setChecked() without
    // starting these handlers.
    for (const auto& [button, handler] : radios)
        connect(button, &QRadioButton::clicked, this, handler);
    // The choice follows from which button was clicked, not from its state. With auto-exclusion
    // off, a second click on the lit button would put it out; render() lights it again and clears
    // the other.
    for (QRadioButton* b : {RadioButton13, RadioButton14})
        connect(b, &QRadioButton::clicked, this, [this, b] {
            m_window.choice.audioFileType = b == RadioButton14;
            render();
        });
    // valueChanged also fires when code moves the value. While render() does so the signal is
    // ignored, since the value came from the choice in the first place and SpinEdit1Change() could
    // start a render() inside the running one.
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int v) {
        if (m_rendering)
            return;
        m_window.choice.source = v;
        SpinEdit1Change();
    });
    connect(SpinEdit2, &QSpinBox::valueChanged, this, [this](int v) {
        if (!m_rendering)
            m_window.choice.target = v;
    });
    // The choice is stored before the setting is applied, because applySetting() reads it from
    // m_window.
    connect(CheckBox11, &QCheckBox::clicked, this, [this](bool on) {
        m_window.choice.allMemory = on;
        ComboBox1Change();
    });
    // activated reports a pick by the user and not the setCurrentIndex() and clear() calls in
    // render(), so these lists need no check of m_rendering.
    connect(ComboBox1, &QComboBox::activated, this, [this] {
        m_window.choice.setting = ComboBox1->currentText();
        ComboBox1Change();
    });
    connect(ComboBox2, &QComboBox::activated, this, &TForm11::ComboBox2Change);
    // The drop-down's choice, then its closing.
    connect(ComboBox3, &QComboBox::activated, this, [this] {
        // The order is needed: the first call stores the new split in the choice, the second asks
        // for a note on the stored splits. Swapped, the note would speak of the old value.
        ComboBox3Change();
        ComboBox3CloseUp();
    });
    connect(ComboBox4, &QComboBox::activated, this, [this] {
        ComboBox4Change();
        ComboBox4CloseUp();
    });
    connect(ComboBox5, &QComboBox::activated, this, [this] {
        ComboBox5Change();
        ComboBox5CloseUp();
    });
    connect(ComboBox6, &QComboBox::activated, this, &TForm11::ComboBox6Change);
    // No render() is needed here; the list already shows the pick and this handler changes no
    // other control.
    connect(ComboBox7, &QComboBox::activated, this, [this](int index) { m_window.choice.manualBassOn = index == 1; });
    connect(Button2, &QPushButton::clicked, this, &TForm11::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm11::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm11::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm11::Button5Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm11::BitBtn1Click);
}

// Only the addresses of context, state and patcher are kept, so all three must live as long as the
// window uses them. The song table comes through a function that is asked afresh at each use, and
// it may answer null.
void TForm11::attach(foundation::AppContext& context, ChangeEntriesState& state, HexCodePatcher& patcher,
                     std::function<platform::dbf::Table*()> songTable)
{
    m_context = &context;
    m_state = &state;
    m_patcher = &patcher;
    m_songTable = std::move(songTable);
    // No bank counts as selected until "File select" has stored one.
    m_state->SelectedBankSnr.clear();
    struct Hint {
        QWidget* control;
        const char* key;
    };
    // Pairs each control with the key of its tool tip text in the context. The last entry is the
    // window itself.
    const Hint hints[] = {
        {RadioButton1, "14003"},  {RadioButton2, "14004"},  {RadioButton4, "14005"},  {RadioButton10, "14006"},
        {RadioButton5, "14007"},  {RadioButton6, "14008"},  {Button2, "14009"},       {GroupBox2, "14010"},
        {SpinEdit1, "14011"},     {SpinEdit2, "14012"},     {CheckBox11, "14013"},    {Button3, "14014"},
        {Button4, "14015"},       {Button5, "14016"},       {Edit1, "14017"},         {RadioButton7, "14019"},
        {RadioButton8, "14020"},  {RadioButton9, "14021"},  {RadioButton3, "14022"},  {RadioButton11, "14023"},
        {RadioButton12, "14024"}, {GroupBox5, "14025"},     {GroupBox6, "14026"},     {BitBtn1, "14027"},
        {GroupBox7, "14028"},     {ComboBox1, "14029"},     {ComboBox2, "14031"},     {ComboBox6, "14036"},
        {this, "14002"},
    };
    for (const Hint& hint : hints)
        hint.control->setToolTip(context.text(QLatin1String(hint.key)));
}

void TForm11::prepareForModel(int memories, const QString& modelLabel)
{
    // Lowering the maximum can move the value: with source 9 and 8 memories the box drops to 8.
    // That fires valueChanged outside render(), so the stored choice follows to 8 as well.
    SpinEdit1->setMaximum(memories);
    SpinEdit2->setMaximum(memories);
    Label4->setText(modelLabel);
}

QString TForm11::directory() const
{
    return Edit1->text();
}

void TForm11::tell(const foundation::UserMessage& message)
{
    // Empty messages are dropped here, so callers can hand over whatever a rule returned without
    // testing it first. Before attach() nothing is shown.
    if (m_context && !message.isEmpty())
        m_context->messages.show(this, message);
}

// ---------------------------------------------------------------- rendering

void TForm11::render()
{
    // Everything below is drawn from m_window: handlers change the choice or the control flags
    // there and then call this method. The flag is a plain bool, so a render() inside this one
    // would clear it too early.
    m_rendering = true;
    const ChangeEntriesChoice& c = m_window.choice;
    const ChangeEntriesControls& k = m_window.controls;
    const std::pair<QRadioButton*, EntryKindChoice> kinds[] = {
        {RadioButton1, EntryKindChoice::MidiPsr}, {RadioButton2, EntryKindChoice::AudioPsr},
        {RadioButton5, EntryKindChoice::SongA},   {RadioButton6, EntryKindChoice::SongB},
        {RadioButton10, EntryKindChoice::SongsAB}, {RadioButton4, EntryKindChoice::Memory},
        {RadioButton15, EntryKindChoice::Split},
    };
    for (const auto& [button, kind] : kinds) {
        // The blocker keeps setChecked() silent. Because auto-exclusion is off, each button has to
        // be set on its own, the ones to clear included.
        const QSignalBlocker blocker(button);
        button->setChecked(c.entry == kind);
    }
    const std::pair<QRadioButton*, EntryFunction> functions[] = {
        {RadioButton7, EntryFunction::Move},     {RadioButton8, EntryFunction::Copy},
        {RadioButton9, EntryFunction::Delete},   {RadioButton3, EntryFunction::Exchange},
        {RadioButton11, EntryFunction::Insert},  {RadioButton12, EntryFunction::DelFnr},
    };
    for (const auto& [button, function] : functions) {
        const QSignalBlocker blocker(button);
        button->setChecked(c.function == function);
        bool enabled = k.functionEnabled(function);
        // A run holds "Move" and "Copy" until it ends.
        if (m_runLocked && (function == EntryFunction::Move || function == EntryFunction::Copy))
            enabled = false;
        button->setEnabled(enabled);
    }
    // The run lock works on top of the choice: the flags in m_window.controls are not altered, so
    // these come back once m_runLocked is cleared.
    for (QRadioButton* b : {RadioButton1, RadioButton2, RadioButton4})
        b->setEnabled(!m_runLocked);
    RadioButton13->setChecked(!c.audioFileType);
    RadioButton14->setChecked(c.audioFileType);

    GroupBox2->setEnabled(k.selectMemoryGroup);
    GroupBox1->setEnabled(k.entryGroup);
    GroupBox4->setEnabled(k.functionGroup);
    GroupBox6->setEnabled(k.fileTypeGroup);
    GroupBox7->setEnabled(k.settingsGroup);
    // The minimum has to go in before the value. If it falls from 2 to 1 and the source is 1, a
    // value set first would be held at 2.
    SpinEdit1->setMinimum(c.sourceMinimum);
    SpinEdit1->setValue(c.source);
    SpinEdit2->setValue(c.target);
    SpinEdit1->setEnabled(k.source && !m_runLocked);
    SpinEdit2->setEnabled(k.target && !m_runLocked);
    CheckBox11->setEnabled(k.allMemory);
    CheckBox11->setChecked(c.allMemory);

    // The enum's numbers are used as list positions, so SettingFunction and settingFunctionNames()
    // must stay in the same order.
    ComboBox2->setCurrentIndex(int(c.settingFunction));
    // These two functions have no list of settings: "Select entry" shows the single line "Not
    // selected", and "Split Point" leaves the list empty because the split lists take its place.
    if (c.settingFunction == SettingFunction::SelectEntry || c.settingFunction == SettingFunction::SplitPoint) {
        if (c.settingFunction == SettingFunction::SelectEntry && ComboBox1->count() != 1) {
            ComboBox1->clear();
            ComboBox1->addItem(foundation::caption("Not selected"));
        } else if (c.settingFunction == SettingFunction::SplitPoint) {
            ComboBox1->clear();
        }
    } else {
        const QStringList items = settingChoices(c.settingFunction);
        // The list is refilled only if its length or first line differs from what is wanted, so an
        // ordinary render() leaves it alone. An empty list matches an empty wish, as both first
        // lines read as empty.
        if (ComboBox1->count() != items.size() || ComboBox1->itemText(0) != items.value(0)) {
            ComboBox1->clear();
            ComboBox1->addItems(items);
        }
    }
    // Tries the stored text as it is, which fits a text picked from the list, and then its
    // caption, which fits one stored before translation. If neither is found the index is -1 and
    // the list shows no selection.
    const int setting = ComboBox1->findText(c.setting);
    ComboBox1->setCurrentIndex(setting >= 0 ? setting : ComboBox1->findText(foundation::caption(c.setting)));
    ComboBox1->setEnabled(k.setting);
    const std::pair<QComboBox*, int> splits[] = {{ComboBox3, c.styleSplit}, {ComboBox4, c.leftSplit},
                                                 {ComboBox5, c.r3Split}};
    for (const auto& [box, entry] : splits) {
        // A split list gets its notes the first time it has an entry to show, and keeps them. An
        // entry of -1 selects nothing, which lets the placeholder set below appear.
        if (entry >= 0 && box->count() == 0) {
            for (int i = 0; i < kSplitNoteCount; ++i)
                box->addItem(splitPointName(i));
        }
        box->setCurrentIndex(entry);
    }
    // Until "Split Point" fills them the lists show the usual split point.
    for (QComboBox* box : {ComboBox3, ComboBox4, ComboBox5})
        box->setPlaceholderText(splitPointName(kDefaultSplitEntry));
    ComboBox3->setEnabled(k.styleSplit);
    ComboBox4->setEnabled(k.leftSplit);
    ComboBox5->setEnabled(k.r3Split);
    ComboBox6->setCurrentIndex(c.chordAreaUpper ? 1 : 0);
    ComboBox6->setEnabled(k.chordArea);
    ComboBox7->setCurrentIndex(c.manualBassOn ? 1 : 0);
    ComboBox7->setEnabled(k.manualBass);

    // "Exit" is not among the buttons closed during a run, because it is the way to stop one.
    Button2->setEnabled(!m_runLocked);
    for (QPushButton* b : {Button3, Button4, Button5})
        b->setEnabled(!m_runLocked);
    m_rendering = false;
}

// ------------------------------------------------------------ the choices

void TForm11::entryKindOn(EntryKindChoice kind)
{
    // A click on the kind that is on already changes nothing.
    if (kind != m_window.choice.entry)
        chooseEntryKind(m_window, kind);
    // Drawn even if the kind is unchanged: the click has put out the lit button, and this lights
    // it again.
    render();
}

void TForm11::functionOn(EntryFunction function)
{
    // Unlike an entry kind, the function goes through its rules again even when the lit button is
    // clicked.
    chooseFunction(m_window, function);
    render();
}

void TForm11::RadioButton1Change()
{
    entryKindOn(EntryKindChoice::MidiPsr);
}

void TForm11::RadioButton2Change()
{
    entryKindOn(EntryKindChoice::AudioPsr);
}

void TForm11::RadioButton5Change()
{
    entryKindOn(EntryKindChoice::SongA);
}

void TForm11::RadioButton6Change()
{
    entryKindOn(EntryKindChoice::SongB);
}

void TForm11::RadioButton10Change()
{
    entryKindOn(EntryKindChoice::SongsAB);
}

void TForm11::RadioButton4Change()
{
    entryKindOn(EntryKindChoice::Memory);
}

void TForm11::RadioButton15Change()
{
    entryKindOn(EntryKindChoice::Split);
}

void TForm11::RadioButton7Change()
{
    functionOn(EntryFunction::Move);
}

void TForm11::RadioButton8Change()
{
    functionOn(EntryFunction::Copy);
}

void TForm11::RadioButton9Change()
{
    functionOn(EntryFunction::Delete);
}

// RadioButton3 belongs to the function group, although its number falls between those of the entry
// kinds.
void TForm11::RadioButton3Change()
{
    functionOn(EntryFunction::Exchange);
}

void TForm11::RadioButton11Change()
{
    functionOn(EntryFunction::Insert);
}

void TForm11::RadioButton12Change()
{
    functionOn(EntryFunction::DelFnr);
}

void TForm11::ResetFunctionChoices(bool DisableInsertAndDelFnr)
{
    // The batch:: prefix picks the free function that holds the rules; without it the method would
    // call itself.
    batch::ResetFunctionChoices(m_window, DisableInsertAndDelFnr);
    render();
}

void TForm11::SpinEdit1Change()
{
    // "A-B Genos" works on one memory: the target follows the source.
    if (m_window.choice.entry == EntryKindChoice::SongsAB) {
        // With source 3 the target becomes 3 too. render() then moves SpinEdit2 while m_rendering
        // is set, so its handler does not answer.
        m_window.choice.target = m_window.choice.source;
        render();
    }
}

void TForm11::ComboBox2Change()
{
    // currentIndex() is -1 when nothing is selected; max() turns that into 0, so the cast gets a
    // position that exists in the list.
    chooseSettingFunction(m_window, SettingFunction(std::max(0, ComboBox2->currentIndex())), m_patcher->fields());
    render();
}

// Serves both the setting list and "All Memory". Each of them stores its new value in the choice
// before calling, as nothing is read from the controls here.
void TForm11::ComboBox1Change()
{
    applySetting(m_window, m_patcher->fields());
    render();
}

void TForm11::ComboBox3Change()
{
    // The rule works on the choice as a whole, and render() rewrites all three split lists from
    // it, so a change to one of the others would show as well.
    chooseStyleSplit(m_window.choice, ComboBox3->currentIndex());
    render();
}

void TForm11::ComboBox4Change()
{
    chooseLeftSplit(m_window.choice, ComboBox4->currentIndex());
    render();
}

void TForm11::ComboBox5Change()
{
    chooseR3Split(m_window.choice, ComboBox5->currentIndex());
    render();
}

void TForm11::splitClosed(SplitList list)
{
    // Asks for a note on the range of the list just closed. If the rule has nothing to say its
    // message is empty, and tell() shows nothing.
    tell(splitRangeNote(m_window.choice, list));
}

void TForm11::ComboBox3CloseUp()
{
    splitClosed(SplitList::Style);
}

void TForm11::ComboBox4CloseUp()
{
    splitClosed(SplitList::Left);
}

void TForm11::ComboBox5CloseUp()
{
    splitClosed(SplitList::R3);
}

void TForm11::ComboBox6Change()
{
    chooseChordArea(m_window, ComboBox6->currentIndex() == 1);
    render();
}

// -------------------------------------------------------------- the banks

void TForm11::Button3Click()
{
    // The table is fetched at the moment of the click. Without a function, a table or a context
    // the button does nothing.
    platform::dbf::Table* table = m_songTable ? m_songTable() : nullptr;
    if (!table || !m_context)
        return;
    const FileSelectOutcome out = FileSelect(*table, m_context->settings.setup.bankFolder);
    // An alert still brings a directory to show, but the selected bank is forgotten, so an earlier
    // choice cannot stay behind beside the new text.
    if (!out.alert.isEmpty()) {
        tell(out.alert);
        Edit1->setText(out.directory);
        m_state->SelectedBankSnr.clear();
        return;
    }
    // A selection that was given up leaves the directory and the bank as they were.
    if (!out.chosen())
        return;
    Edit1->setText(out.directory);
    // Kept for the end of a run, where FinishEntriesRun() looks up this SNR to bring the song
    // table back to the chosen bank.
    m_state->SelectedBankSnr = out.SelectedBankSnr;
    if (m_main) {
        m_main->expandDetailLayout();
        m_main->analyseBank(out.bankPath);
    }
}

void TForm11::Button4Click()
{
    // Ticks left from an earlier run are removed before the directory changes, so they are not
    // read as belonging to the new one. "All" does the same.
    ClearExistingMemoryBoxes();
    if (m_main)
        Edit1->setText(foundation::filterSubFolder(m_main->filterLine()));
}

void TForm11::Button5Click()
{
    ClearExistingMemoryBoxes();
    Edit1->setText(QStringLiteral("*"));
}

void TForm11::FormActivate()
{
    // This runs at every show and every activation; without clearing, the list would grow by eight
    // each time.
    m_statusMessages.clear();
    // The keys run from 14211 to 14218 inclusive, and a message's place is its key less 14211:
    // 14213 is at index 2. Without a context empty texts are added, which keeps the places right.
    for (int key = 14211; key <= 14218; ++key)
        m_statusMessages << (m_context ? m_context->text(QString::number(key)) : QString());
    // A text with ".RGT" in it, in upper or lower case, is a selected bank and stays. Anything
    // else is replaced by the folder of the main window's filter line, which may have changed
    // meanwhile.
    if (!Edit1->text().contains(QLatin1String(".RGT"), Qt::CaseInsensitive) && m_main)
        Edit1->setText(foundation::filterSubFolder(m_main->filterLine()));
}

void TForm11::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FormActivate();
}

void TForm11::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Qt sends ActivationChange when the window loses activation as well as when it gains it; the
    // second test keeps only the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

// ------------------------------------------------------------ the run state

void TForm11::ClearExistingMemoryBoxes()
{
    // Closes the group and takes the ticks out, so the boxes say nothing until the next run has
    // ended.
    GroupBox5->setEnabled(false);
    for (QCheckBox* box : CheckBox)
        box->setChecked(false);
}

void TForm11::LockWindowsForRun()
{
    if (m_main)
        m_main->lockForRun();
    // render() puts this flag over the control flags, so locking needs no copy of what was enabled
    // before.
    m_runLocked = true;
    render();
}

void TForm11::UnlockWindowsAfterRun()
{
    if (m_main)
        m_main->unlockAfterRun();
    m_runLocked = false;
    ChangeEntriesControls& k = m_window.controls;
    // Source, target, "Move", "Copy" and "Delete" are switched on outright, not put back to their
    // state before the run. The flags must be set before render(), which reads them.
    k.source = k.target = true;
    for (const EntryFunction f : {EntryFunction::Move, EntryFunction::Copy, EntryFunction::Delete})
        k.setFunctionEnabled(f, true);
    render();
}

void TForm11::FinishEntriesRun()
{
    Edit2->setText(foundation::caption(kEditingFinished));
    // A missing or closed table skips only this block; the rest of the ending still has to happen.
    if (platform::dbf::Table* table = m_songTable ? m_songTable() : nullptr; table && table->isOpen()) {
        table->first();
        table->Locate("SNR", m_state->SelectedBankSnr.toLatin1());
        // The saved filter text goes in before filtering is switched, so a filter that comes on
        // works with the restored text straight away.
        table->setFilterText(m_state->savedFilter);
        table->setFiltered(m_state->savedFiltered);
    }
    GroupBox5->setEnabled(true);
    // Remembered until "Exit", which then starts the rebuild of the song tables instead of just
    // hiding the window.
    m_state->RebuildDatabaseOnExit = true;
    if (m_main) {
        m_main->setGridEnabled(true);
        m_main->setLongJobRunning(false);
    }
}

void TForm11::Button2Click()
{
    platform::dbf::Table* table = m_songTable ? m_songTable() : nullptr;
    // m_running keeps a second run from starting inside the first: clicks can still arrive while
    // Execute() is at work, which is also how "Exit" can stop it.
    if (!table || !table->isOpen() || !m_context || !m_main || m_running)
        return;
    ChangeEntriesRunInput input;
    // The run works on its own copy of the choices and the directory, taken at this moment.
    input.choice = m_window.choice;
    input.entryGroupEnabled = m_window.controls.entryGroup;
    input.directory = Edit1->text();
    input.bankFolder = m_context->settings.setup.bankFolder;
    input.foreign = m_context->settings.setup.foreign;
    // Gaps are filled in a copy, so services set from outside win over the defaults and
    // m_runServices itself stays as it was.
    ChangeEntriesRunServices services = m_runServices;
    if (services.programDir.isEmpty())
        services.programDir = m_context->programDir;
    if (!services.fnrCounter)
        services.fnrCounter = &m_context->settings.FnrCounter;
    if (!services.exitRequested) {
        foundation::EventPump& pump = m_context->pump;
        // Holds a reference to the context's pump, which is why the context has to outlive the
        // run.
        services.exitRequested = [&pump] { return pump.exitRequested(); };
    }
    m_running = true;
    ChangeEntriesRun run(*m_state, *m_patcher, *table, *m_main, *this, services);
    run.Execute(input);
    m_running = false;
}

void TForm11::showStatus(const QString& text)
{
    // Takes the text as it comes; unlike the fixed texts it is not passed through caption().
    Edit2->setText(text);
}

void TForm11::restoreChoicesAfterFolderRun()
{
    chooseEntryKind(m_window, EntryKindChoice::MidiPsr);
    chooseFunction(m_window, EntryFunction::Move);
    ChangeEntriesControls& k = m_window.controls;
    // Set after both choose calls, so these three flags are on whatever the rules for "Midi" and
    // "Move" did to the controls.
    k.entryGroup = k.functionGroup = k.source = true;
    render();
}

void TForm11::BitBtn1Click()
{
    // During a walk Exit ends it after the bank in hand; the walk's own end
    // then unlocks the windows and rebuilds the tables.
    if (m_running) {
        // Only asks the run to stop. The window stays open, and a further "Exit" is needed to
        // leave it once the run has ended.
        m_state->StopEntriesRun = true;
        return;
    }
    if (m_main)
        m_main->clearBusyName();
    // Reached only when no run is going on. The boxes are emptied here, so the window shows no old
    // ticks when it comes back.
    ClearExistingMemoryBoxes();
    m_state->StopEntriesRun = true;
    if (m_main)
        m_main->setLongJobRunning(false);
    // Banks changed: the song tables are rebuilt, the window still showing,
    // so the build asks no question; it hides the window itself.
    if (m_state->RebuildDatabaseOnExit && m_main)
        m_main->startCreateDatabase();
    else
        hide();
}

void TForm11::closeEvent(QCloseEvent* event)
{
    // The window lives until the program ends; it is only ever hidden.
    event->ignore();
    // While "Exit" is disabled the close box does nothing at all. During a run it works like the
    // button and asks the run to stop.
    if (BitBtn1->isEnabled())
        BitBtn1Click();
}

} // namespace brenkolt::batch::ui
