// Setup's controls, their state at creation, and the copy to and from Settings.

#include "app/ui/tform1.h"

#include "app/colour_scheme.h"
#include "app/ui/colour_apply.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <tuple>

namespace brenkolt::app::ui {

namespace {

constexpr quint32 kLime = 0x00FF00;
constexpr quint32 kAqua = 0xFFFF00;
constexpr quint32 kSilver = 0xC0C0C0;
constexpr quint32 kWhite = 0xFFFFFF;

// Edit number -> member of SetupControls, for the copy in both directions.
const std::pair<int, QString SetupControls::*> kEdits[] = {
    {1, &SetupControls::Edit1},   {2, &SetupControls::Edit2},   {3, &SetupControls::Edit3},
    {4, &SetupControls::Edit4},   {5, &SetupControls::Edit5},   {6, &SetupControls::Edit6},
    {7, &SetupControls::Edit7},   {8, &SetupControls::Edit8},   {9, &SetupControls::Edit9},
    {10, &SetupControls::Edit10}, {11, &SetupControls::Edit11}, {12, &SetupControls::Edit12},
    {13, &SetupControls::Edit13}, {14, &SetupControls::Edit14}, {15, &SetupControls::Edit15},
    {16, &SetupControls::Edit16}, {17, &SetupControls::Edit17}, {18, &SetupControls::Edit18},
    {19, &SetupControls::Edit19}, {20, &SetupControls::Edit20}, {21, &SetupControls::Edit21},
    {22, &SetupControls::Edit22}, {23, &SetupControls::Edit23}, {24, &SetupControls::Edit24},
};

const std::pair<int, bool SetupControls::*> kChecks[] = {
    {1, &SetupControls::CheckBox1},   {2, &SetupControls::CheckBox2},   {3, &SetupControls::CheckBox3},
    {4, &SetupControls::CheckBox4},   {5, &SetupControls::CheckBox5},   {6, &SetupControls::CheckBox6},
    {7, &SetupControls::CheckBox7},   {8, &SetupControls::CheckBox8},   {9, &SetupControls::CheckBox9},
    {10, &SetupControls::CheckBox10}, {11, &SetupControls::CheckBox11}, {12, &SetupControls::CheckBox12},
    {13, &SetupControls::CheckBox13}, {14, &SetupControls::CheckBox14}, {15, &SetupControls::CheckBox15},
    {16, &SetupControls::CheckBox16}, {17, &SetupControls::CheckBox17}, {18, &SetupControls::CheckBox18},
    {19, &SetupControls::CheckBox19}, {20, &SetupControls::CheckBox20}, {21, &SetupControls::CheckBox21},
    {22, &SetupControls::CheckBox22}, {23, &SetupControls::CheckBox23}, {24, &SetupControls::CheckBox24},
    {25, &SetupControls::CheckBox25},
};

const std::pair<int, int SetupControls::*> kSpins[] = {
    {1, &SetupControls::SpinEdit1}, {2, &SetupControls::SpinEdit2}, {3, &SetupControls::SpinEdit3},
    {4, &SetupControls::SpinEdit4}, {5, &SetupControls::SpinEdit5}, {6, &SetupControls::SpinEdit6},
    {7, &SetupControls::SpinEdit7}, {8, &SetupControls::SpinEdit8}, {9, &SetupControls::SpinEdit9},
};

const char* const kHelpSteps[] = {
    "Help Steps:",
    " 1. Choose the keyboard type of your workstation.",
    " 2. Choose the drive letter of the workstation's paths.",
    " 3. Genos and PSR-SX: tick \"Use SysEx\" and choose the SysEx drive.",
    " 4. Or tick \"Set FNR\" to select registrations by FNR MIDI files.",
    " 5. Set the Key/FNR channel of your workstation.",
    " 6. Set the voice channels R1, R2, R3, Left and Chord for scripts.",
    " 7. Tick the MIDI output device of the workstation.",
    " 8. Tick the MIDI input device of the workstation.",
    " 9. Tick a MIDI foot switch device, if you use one.",
    "10. Press \"Add USB\" to add a device configuration.",
    "11. Enter the names of the workstation's main folders.",
    "12. Press \"Execute\" to store the configuration.",
    "13. Press \"Create Dir\" to create the device folders.",
    "14. Device folders: <Program>\\Usb<N>\\DB for the database,",
    "15.   <Program>\\Usb<N>\\<Bank> for the registration banks,",
    "16.   <Program>\\Usb<N>\\<MIDI>, <Audio>, <Style>, <MPad>, <Text>,",
    "17.   <Program>\\Usb<N>\\<Playlist> for the playlists,",
    "18.   <Program>\\Usb<N>\\InfoFile for the info texts.",
    "19. Choose the PDF folder of your scores.",
    "20. Choose the Doc folder of your text documents.",
    "21. Choose the MFD folder of the Music Finder files.",
    "22. Choose a PDF viewer, for example a light PDF reader.",
    "23. Choose a document viewer, for example a text editor.",
    "24. Choose a MIDI player and an audio player, if you use them.",
    "25. Choose a style player and a multipad player, if you use them.",
    "26. Internal player: song files are played by Brenkolt.",
    "27. External player: song files are played by your programs.",
    "28. Show PDF file: a song opens its score.",
    "29. Show Word file: a song opens its text document.",
    "30. Show everyone: Next song stops at every song.",
    "31. No file display: no page turning by keys and mouse.",
    "32. Word.ext?: the extension of your text documents.",
    "33. Pdf/Word setup: arrange the viewer windows; the mouse",
    "    does not turn pages meanwhile.",
    "34. Help off: no hints on the controls.",
    "35. Foreign: include banks of other users (_FOREIGN_).",
    "36. Output: send MIDI to the workstation.",
    "37. Input: receive MIDI from the workstation.",
    "38. Mfd: call the Music Finder with the mouse wheel.",
    "39. Script: allow scripts and the MIDI monitor.",
    "40. Beat On: show the beat display while a song plays.",
    "41. Learn the trigger messages for the pages and songs.",
    "42. Choose the colours in \"Set Color\".",
    "43. Press \"Save + Exit\" to store the setup.",
    "44. Synchronise the folders with the workstation (Sync).",
    "45. Create the database (Create Database).",
};

QLineEdit* makeEdit(QWidget* parent, int number, bool readOnly, bool enabled, quint32 colour)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("Edit%1").arg(number));
    edit->setReadOnly(readOnly);
    edit->setEnabled(enabled);
    paintControl(edit, toQColor(colour));
    return edit;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

QCheckBox* makeCheck(QWidget* parent, int number, const QString& caption)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QStringLiteral("CheckBox%1").arg(number));
    return box;
}

QSpinBox* makeSpin(QWidget* parent, int number, int low, int high)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QStringLiteral("SpinEdit%1").arg(number));
    spin->setRange(low, high);
    return spin;
}

QComboBox* makeCombo(QWidget* parent, int number, const QStringList& items)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("ComboBox%1").arg(number));
    combo->addItems(items);
    combo->setCurrentIndex(-1);
    return combo;
}

QListWidget* makePortList(QWidget* parent, const char* name)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setEnabled(false);
    return list;
}

QGroupBox* makeGroup(QWidget* parent, int number, const QString& title)
{
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(QStringLiteral("GroupBox%1").arg(number));
    return group;
}

// A label, an edit and its picker button in one row of a grid.
void addPathRow(QGridLayout* grid, int row, QLabel* label, QLineEdit* edit, QPushButton* button)
{
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    if (button)
        grid->addWidget(button, row, 2);
}

QString docFolderCaption(const QString& extension)
{
    QString text = extension.trimmed();
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text + QStringLiteral(" folder");
}

} // namespace

TForm1::TForm1(QWidget* parent, const TextLookup& text) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Setup"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    resize(806, 820);
    buildControls(Settings::initial(text));
}

void TForm1::buildControls(const Settings& initial)
{
    const SetupControls& c = initial.setup;
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    top->addLayout(left, 3);
    top->addLayout(right, 2);
    outer->addLayout(top);

    // "PC Directories": the device folders first, then the global ones.
    QGroupBox* folders = makeGroup(this, 1, QStringLiteral("PC Directories"));
    auto* folderGrid = new QGridLayout(folders);
    struct FolderRow {
        const char* label;
        int edit;
        const char* button; // nullptr: no picker
        quint32 colour;
    };
    const FolderRow folderRows[] = {
        {"Db folder", 1, "Button2", kLime},     {"Bank folder", 2, "Button3", kLime},
        {"MIDI folder", 6, "Button6", kAqua},   {"Audio folder", 7, "Button7", kAqua},
        {"Style folder", 8, "Button8", kAqua},  {"MPad folder", 14, "Button13", kAqua},
        {"Txt folder", 15, "Button14", kAqua},  {"PList folder", 18, "Button23", kLime},
        {"Info folder", 23, nullptr, kSilver},  {"PDF folder", 5, "Button5", kLime},
        {"MFD folder", 3, "Button19", kLime},   {"Doc folder", 12, "Button12", kLime},
    };
    int row = 0;
    for (const FolderRow& r : folderRows) {
        const bool info = r.button == nullptr;
        QLineEdit* e = makeEdit(folders, r.edit, true, info, r.colour);
        auto* label = new QLabel(QLatin1String(r.label), folders);
        if (r.edit == 12) {
            Label16 = label;
            Label16->setObjectName(QStringLiteral("Label16"));
        }
        QPushButton* b = info ? nullptr : makeButton(folders, QLatin1String(r.button), QStringLiteral("Select folder"));
        addPathRow(folderGrid, row++, label, e, b);
    }
    left->addWidget(folders);

    QGroupBox* tools = makeGroup(this, 2, QStringLiteral("External PC tools"));
    auto* toolGrid = new QGridLayout(tools);
    const FolderRow toolRows[] = {
        {"Doc viewer", 11, "Button11", kWhite},   {"PDF viewer", 4, "Button4", kWhite},
        {"MIDI player", 9, "Button9", kAqua},     {"Audio player", 10, "Button10", kAqua},
        {"Style player", 16, "Button15", kAqua},  {"MPad player", 17, "Button16", kAqua},
    };
    row = 0;
    for (const FolderRow& r : toolRows)
        addPathRow(toolGrid, row++, new QLabel(QLatin1String(r.label), tools),
                   makeEdit(tools, r.edit, false, true, r.colour),
                   makeButton(tools, QLatin1String(r.button), QStringLiteral("Select file")));
    left->addWidget(tools);

    QGroupBox* program = makeGroup(this, 3, QStringLiteral("Program check"));
    auto* programGrid = new QGridLayout(program);
    const std::pair<int, const char*> options[] = {
        {1, "Internal player"}, {2, "External player"}, {3, "Show PDF file"}, {4, "Show Word file"},
        {7, "Show everyone"},   {22, "No file display"}, {6, "Pdf/Word setup"}, {8, "Help off"},
        {9, "Foreign"},         {5, "Output"},           {11, "Input"},         {12, "Mfd "},
        {13, "Beep"},           {16, "Script"},          {18, "Beat On"},       {19, "Shortcut top"},
        {20, "Check pedal"},    {21, "Show info"},       {23, "Hand cursor"},   {24, "Flashing"},
        {25, "Reg. sequence"},
    };
    int index = 0;
    for (const auto& [number, caption] : options) {
        programGrid->addWidget(makeCheck(program, number, QLatin1String(caption)), index / 3, index % 3);
        ++index;
    }
    row = (index + 2) / 3;
    programGrid->addWidget(new QLabel(QStringLiteral("Word.ext?"), program), row, 0);
    programGrid->addWidget(makeEdit(program, 13, false, true, kWhite), row, 1);
    programGrid->addWidget(makeSpin(program, 1, 0, 99), row, 2);
    programGrid->addWidget(new QLabel(QStringLiteral(" Delay sec"), program), row++, 3);
    const std::tuple<int, const char*, int> channels[] = {
        {2, "R1  1-16", 0}, {3, "R2  1-16", 0}, {4, "R3  1-16", 0}, {5, "Left 1-16", 0},
        {6, "Key/FNR", 1},  {7, "Chord", 0},    {8, "MFC10", 0},
    };
    programGrid->addWidget(new QLabel(QStringLiteral("Voice Channel"), program), row++, 0);
    index = 0;
    for (const auto& [number, caption, low] : channels) {
        programGrid->addWidget(new QLabel(QLatin1String(caption), program), row + index / 4, (index % 4) * 2);
        programGrid->addWidget(makeSpin(program, number, low, 16), row + index / 4, (index % 4) * 2 + 1);
        ++index;
    }
    row += 2;
    programGrid->addWidget(new QLabel(QStringLiteral("Display"), program), row, 0);
    programGrid->addWidget(makeEdit(program, 19, true, true, kWhite), row++, 1);
    programGrid->addWidget(makeButton(program, QStringLiteral("Button17"), QStringLiteral("Cancel")), row, 0);
    BitBtn1 = makeButton(program, QStringLiteral("BitBtn1"), QStringLiteral("Exit"));
    programGrid->addWidget(BitBtn1, row, 1);
    left->addWidget(program);

    QGroupBox* midi = makeGroup(this, 5, QStringLiteral("MIDI devices"));
    auto* midiGrid = new QGridLayout(midi);
    lbxOutputDevices = makePortList(midi, "lbxOutputDevices");
    lbxInputDevices1 = makePortList(midi, "lbxInputDevices1");
    lbxInputDevices2 = makePortList(midi, "lbxInputDevices2");
    midiGrid->addWidget(new QLabel(QStringLiteral("Midi Ouput Devices"), midi), 0, 0, 1, 2);
    midiGrid->addWidget(lbxOutputDevices, 1, 0, 1, 2);
    midiGrid->addWidget(new QLabel(QStringLiteral("MIDI Input Devices"), midi), 2, 0, 1, 2);
    midiGrid->addWidget(lbxInputDevices1, 3, 0, 1, 2);
    midiGrid->addWidget(new QLabel(QStringLiteral("MIDI Foot switch device"), midi), 4, 0, 1, 2);
    midiGrid->addWidget(lbxInputDevices2, 5, 0, 1, 2);
    midiGrid->addWidget(makeCheck(midi, 10, QStringLiteral("Set FNR")), 6, 0);
    midiGrid->addWidget(makeCheck(midi, 15, QStringLiteral("Use SysEx")), 6, 1);
    midiGrid->addWidget(new QLabel(QStringLiteral("Keyboard Type"), midi), 7, 0);
    QComboBox* model = makeCombo(midi, 1, setupKeyboardTypes());
    model->setFixedWidth(83);
    midiGrid->addWidget(model, 7, 1);
    midiGrid->addWidget(new QLabel(QStringLiteral("Drive"), midi), 8, 0);
    midiGrid->addWidget(makeCombo(midi, 4, setupDriveLetters()), 8, 1);
    auto* sysExLabel = new QLabel(QStringLiteral("SysEx-DRV"), midi);
    sysExLabel->setObjectName(QStringLiteral("ComboBox5Label"));
    midiGrid->addWidget(sysExLabel, 9, 0);
    QComboBox* sysExDrive = makeCombo(midi, 5, setupSysExDrives());
    sysExDrive->setEnabled(false);
    midiGrid->addWidget(sysExDrive, 9, 1);
    midiGrid->addWidget(makeCheck(midi, 17, QStringLiteral("Show Sys/FNR")), 10, 0);
    midiGrid->addWidget(makeCheck(midi, 14, QStringLiteral("Check update")), 10, 1);
    auto* memoryLabel = new QLabel(QStringLiteral("Set default Memory"), midi);
    memoryLabel->setObjectName(QStringLiteral("SpinEdit9Label"));
    QSpinBox* memory = makeSpin(midi, 9, 0, 10);
    memory->setEnabled(false);
    memoryLabel->setVisible(false);
    memory->setVisible(false);
    midiGrid->addWidget(memoryLabel, 11, 0);
    midiGrid->addWidget(memory, 11, 1);
    right->addWidget(midi);

    QGroupBox* devices = makeGroup(this, 4, QStringLiteral("Usb/Hd"));
    auto* deviceGrid = new QGridLayout(devices);
    deviceGrid->addWidget(makeCombo(devices, 2, {}), 0, 0, 1, 3);
    deviceGrid->addWidget(makeButton(devices, QStringLiteral("Button18"), QStringLiteral("Add USB")), 1, 0);
    deviceGrid->addWidget(makeButton(devices, QStringLiteral("Button20"), QStringLiteral("Delete USB")), 1, 1);
    deviceGrid->addWidget(makeButton(devices, QStringLiteral("Button21"), QStringLiteral("Create Dir")), 1, 2);
    right->addWidget(devices);

    QGroupBox* colours = makeGroup(this, 6, QStringLiteral("Set Color"));
    auto* colourRow = new QHBoxLayout(colours);
    QComboBox* colourList = makeCombo(colours, 3, colourListTexts());
    colourList->setMaxVisibleItems(11);
    colourRow->addWidget(colourList);
    colourRow->addWidget(makeButton(colours, QStringLiteral("Button22"), QStringLiteral("Ok")));
    right->addWidget(colours);

    auto* triggers = new QGridLayout;
    const std::pair<int, const char*> triggerRows[] = {
        {24, "Next Song"}, {21, "End Song"}, {20, "Previous page"}, {22, "Next page"}};
    row = 0;
    for (const auto& [number, caption] : triggerRows) {
        triggers->addWidget(new QLabel(QLatin1String(caption), this), row, 0);
        triggers->addWidget(makeEdit(this, number, false, true, kWhite), row++, 1);
    }
    right->addLayout(triggers);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QStringList help;
    for (const char* line : kHelpSteps)
        help << QLatin1String(line);
    Memo1->setPlainText(help.join(QLatin1Char('\n')));
    right->addWidget(Memo1, 1);

    memLog = new QPlainTextEdit(this);
    memLog->setObjectName(QStringLiteral("memLog"));
    memLog->setVisible(false);
    edtSysExData = new QLineEdit(this);
    edtSysExData->setObjectName(QStringLiteral("edtSysExData"));
    edtSysExData->setVisible(false);
    btnSendSysEx = makeButton(this, QStringLiteral("btnSendSysEx"), QStringLiteral("Send"));
    btnSendSysEx->setVisible(false);

    loadFromSettings(initial);
    Label16->setText(docFolderCaption(c.Edit13));
}

void TForm1::fillPortList(QListWidget* list, const QStringList& deviceNames)
{
    list->clear();
    for (const QString& name : deviceNames) {
        auto* item = new QListWidgetItem(name, list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

QLineEdit* TForm1::edit(int number) const
{
    return findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(number));
}

QCheckBox* TForm1::checkBox(int number) const
{
    return findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(number));
}

QSpinBox* TForm1::spinEdit(int number) const
{
    return findChild<QSpinBox*>(QStringLiteral("SpinEdit%1").arg(number));
}

QComboBox* TForm1::comboBox(int number) const
{
    return findChild<QComboBox*>(QStringLiteral("ComboBox%1").arg(number));
}

void TForm1::loadFromSettings(const Settings& settings)
{
    const SetupControls& c = settings.setup;
    for (const auto& [number, member] : kEdits) {
        QLineEdit* e = edit(number);
        const QSignalBlocker block(e);
        e->setText(c.*member);
    }
    for (const auto& [number, member] : kChecks) {
        QCheckBox* box = checkBox(number);
        const QSignalBlocker block(box);
        box->setChecked(c.*member);
    }
    for (const auto& [number, member] : kSpins) {
        QSpinBox* spin = spinEdit(number);
        const QSignalBlocker block(spin);
        spin->setValue(c.*member);
    }
    const std::pair<int, int SetupControls::*> combos[] = {
        {1, &SetupControls::ComboBox1}, {4, &SetupControls::ComboBox4}, {5, &SetupControls::ComboBox5}};
    for (const auto& [number, member] : combos) {
        QComboBox* combo = comboBox(number);
        const QSignalBlocker block(combo);
        const int value = c.*member;
        combo->setCurrentIndex(value >= 0 && value < combo->count() ? value : -1);
    }
    paintControl(comboBox(1), toQColor(c.ComboBox1Colour));
}

void TForm1::storeToSettings(Settings& settings) const
{
    SetupControls& c = settings.setup;
    for (const auto& [number, member] : kEdits)
        c.*member = edit(number)->text();
    for (const auto& [number, member] : kChecks)
        c.*member = checkBox(number)->isChecked();
    for (const auto& [number, member] : kSpins)
        c.*member = spinEdit(number)->value();
    c.ComboBox1 = comboBox(1)->currentIndex();
    c.ComboBox4 = comboBox(4)->currentIndex();
    c.ComboBox5 = comboBox(5)->currentIndex();
}

} // namespace brenkolt::app::ui
