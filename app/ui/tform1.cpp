// Setup's controls, their state at creation, and the copy to and from Settings.

#include "app/ui/tform1.h"
#include "foundation/captions.h"

#include "foundation/app_context.h"
#include "foundation/colour_scheme.h"
#include "app/config_lists.h"
#include "foundation/device_config.h"
#include "foundation/message_service.h"
#include "foundation/midi_port_control.h"
#include "app/setup_exit.h"
#include "app/setup_options.h"
#include "app/setup_services.h"
#include "foundation/startup_services.h"
#include "foundation/startup_steps.h"
#include "foundation/text_params.h"
#include "app/ui/colour_apply.h"
#include "app/ui/colour_list_box.h"
#include "app/ui/dialog_service.h"
#include "app/ui/tform13.h"
#include "app/ui/tform2.h"
#include "app/ui/window_set.h"
#include "app/session.h"
#include "songdb/song_database.h"
#include "foundation/ui/hint_display.h"
#include "foundation/ui/scroll_panel.h"
#include "batch/ui/tform10.h"
#include "midi/midi_port_selection.h"
#include "platform/desktop/desktop.h"
#include "platform/paths/paths.h"
#include "script/ui/tform16.h"
#include "songdb/ui/tform26.h"
#include "sync/ui/tform3.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTableView>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include <tuple>

namespace brenkolt::app::ui {

namespace {

// The colour numbers keep red in the lowest byte, then green, then blue, the same packing that
// toSettingsColour writes. So 0x0000FF is red and 0xFFFF00, with green and blue full, is aqua. A
// value written in the usual web order would come out with red and blue exchanged.
constexpr quint32 kLime = 0x00FF00;
constexpr quint32 kAqua = 0xFFFF00;
constexpr quint32 kSilver = 0xC0C0C0;
constexpr quint32 kWhite = 0xFFFFFF;
constexpr quint32 kRed = 0x0000FF;
// This is the height at creation only. applyFit sizes the window anew for the monitor it stands
// on, and the scroll box takes up whatever does not fit.
constexpr int kDesignedHeight = 820;

using foundation::SetupValues;

// Edit number -> member of SetupValues, for the copy in both directions.
const std::pair<int, QString SetupValues::*> kEdits[] = {
    {1, &SetupValues::dbFolder},   {2, &SetupValues::bankFolder},   {3, &SetupValues::musicFinderFolder},
    {4, &SetupValues::pdfViewer},   {5, &SetupValues::pdfFolder},   {6, &SetupValues::midiFolder},
    {7, &SetupValues::audioFolder},   {8, &SetupValues::styleFolder},   {9, &SetupValues::midiPlayer},
    {10, &SetupValues::audioPlayer}, {11, &SetupValues::docViewer}, {12, &SetupValues::docFolder},
    {13, &SetupValues::documentExtension}, {14, &SetupValues::mpadFolder}, {15, &SetupValues::textFolder},
    {16, &SetupValues::stylePlayer}, {17, &SetupValues::mpadPlayer}, {18, &SetupValues::playlistFolder},
    {19, &SetupValues::secondScreen}, {20, &SetupValues::triggerPrevPage}, {21, &SetupValues::triggerEndSong},
    {22, &SetupValues::triggerNextPage}, {23, &SetupValues::infoFolder}, {24, &SetupValues::triggerNextSong},
};

// The numbers run from 1 to 25 without a gap, and connectHandlers counts through the same range.
// loadFromSettings uses the box of each row without a null test, so a new row needs its check box
// in buildControls. The member pointer also tells setSetupOption which option a click changed.
const std::pair<int, bool SetupValues::*> kChecks[] = {
    {1, &SetupValues::internalPlayer},   {2, &SetupValues::externalPlayer},   {3, &SetupValues::showPdfFile},
    {4, &SetupValues::showWordFile},   {5, &SetupValues::midiOutput},   {6, &SetupValues::pdfWordSetup},
    {7, &SetupValues::showEveryone},   {8, &SetupValues::helpOff},   {9, &SetupValues::foreign},
    {10, &SetupValues::setFnr}, {11, &SetupValues::midiInput}, {12, &SetupValues::musicFinder},
    {13, &SetupValues::beep}, {14, &SetupValues::checkUpdate}, {15, &SetupValues::useSysEx},
    {16, &SetupValues::script}, {17, &SetupValues::showSysExFnr}, {18, &SetupValues::beatOn},
    {19, &SetupValues::shortcutBarOnTop}, {20, &SetupValues::checkPedal}, {21, &SetupValues::showInfo},
    {22, &SetupValues::noFileDisplay}, {23, &SetupValues::handCursor}, {24, &SetupValues::flashing},
    {25, &SetupValues::regSequence},
};

// The same scheme for the spin edits, 1 to 9. A row added here needs a makeSpin call in
// buildControls and a higher limit in connectHandlers.
const std::pair<int, int SetupValues::*> kSpins[] = {
    {1, &SetupValues::hintDelay}, {2, &SetupValues::r1Channel}, {3, &SetupValues::r2Channel},
    {4, &SetupValues::r3Channel}, {5, &SetupValues::leftChannel}, {6, &SetupValues::fnrChannel},
    {7, &SetupValues::chordChannel}, {8, &SetupValues::mfc10Channel}, {9, &SetupValues::defaultMemory},
};

// The option or number that a check box or spin edit shows.
template <typename T, size_t N>
T SetupValues::*memberOf(const std::pair<int, T SetupValues::*> (&table)[N], int number)
{
    // T is deduced from the table, so one search serves both kinds of value: memberOf(kChecks, 16)
    // yields &SetupValues::script and memberOf(kSpins, 1) yields &SetupValues::hintDelay.
    for (const auto& [n, member] : table) {
        if (n == number)
            return member;
    }
    // A null member pointer stands for a number without a row. The handlers pass 1 to 25 and 1 to
    // 9, all of which have rows, so they use the result untested.
    return nullptr;
}

// buildControls joins these lines into Memo1 exactly as they stand. They do not pass through
// foundation::caption, unlike the entries of the colour list.
const char* const kHelpSteps[] = {
    "Help Steps:",
    " 1. Press \"Add USB\" to add a device configuration.",
    " 2. Enter the names of the workstation's main folders.",
    " 3. Press \"Execute\" to store the configuration.",
    " 4. Press \"Create Dir\" to create the device folders.",
    " 5. Device folders: <Program>\\Usb<N>\\DB for the database,",
    " 6.   <Program>\\Usb<N>\\<Bank> for the registration banks,",
    " 7.   <Program>\\Usb<N>\\<MIDI>, <Audio>, <Style>, <MPad>, <Text>,",
    " 8.   <Program>\\Usb<N>\\<Playlist> for the playlists,",
    " 9.   <Program>\\Usb<N>\\InfoFile for the info texts.",
    "10. Choose the keyboard type of your workstation.",
    "11. Choose the drive letter of the workstation's paths.",
    "12. Genos and PSR-SX: tick \"Use SysEx\" and choose the SysEx drive.",
    "13. Or tick \"Set FNR\" to select registrations by FNR MIDI files.",
    "14. Set the Key/FNR channel of your workstation.",
    "15. Set the voice channels R1, R2, R3, Left and Chord for scripts.",
    "16. Tick the MIDI output device of the workstation.",
    "17. Tick the MIDI input device of the workstation.",
    "18. Tick a MIDI foot switch device, if you use one.",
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

// The object name is the key by which edit(number) finds the control again, so a number may be
// used once only in the whole window. Read-only and enabled are separate: the info folder's edit
// is read-only yet enabled, while the folders with a picker are read-only and disabled.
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

// QSpinBox clamps to this range, also when loadFromSettings fills it. With a range of 0 to 16 a
// stored 20 is shown as 16, and the next storeToSettings takes over the 16.
QSpinBox* makeSpin(QWidget* parent, int number, int low, int high)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QStringLiteral("SpinEdit%1").arg(number));
    spin->setRange(low, high);
    return spin;
}

// A list of its own kind comes made; any other is a plain combo box.
QComboBox* makeCombo(QWidget* parent, int number, const QStringList& items, QComboBox* combo = nullptr)
{
    // A ready-made combo, such as the colour list, keeps its own parent and drawing and gets only
    // the name and the entries here.
    if (!combo)
        combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("ComboBox%1").arg(number));
    combo->addItems(items);
    // Qt selects the first entry when items are added to an empty combo box. Going back to -1
    // keeps "nothing chosen" apart from entry 0, which configurationChosen and Button22Click rely
    // on.
    combo->setCurrentIndex(-1);
    return combo;
}

// The list starts empty and disabled. Its rows come from attach, and applyPortListEnable decides
// from the keyboard type whether it may be used.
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

} // namespace

// The window can exist before the program's services do. It shows the initial values, and nothing
// is connected until attach supplies the context, so the event handlers test attached() first.
TForm1::TForm1(QWidget* parent, const TextLookup& text) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Setup"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    resize(806, kDesignedHeight);
    // The initial settings are a temporary that lives only until this call returns. buildControls
    // may copy values from it into the controls but must not keep a reference to it.
    buildControls(foundation::Settings::initial(text));
}

// Creates every control, gives each the object name by which the rest of the class finds it, then
// sets the hints and the first values. The hints and values come last because they look the
// controls up by name.
void TForm1::buildControls(const foundation::Settings& initial)
{
    const foundation::SetupValues& c = initial.setup;
    // The controls sit in a scroll box so that a low monitor can scroll them.
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    ScrollBox = foundation::ui::makeScrollPanel(this, "ScrollBox");
    // Both scroll bars stay off only until the first fit: applyFit switches the policies once the
    // size of the monitor is known.
    ScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // It is made without a parent because setWidget hands it to the scroll box, which then owns
    // and deletes it.
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("SetupContent"));
    // No height of its own: the layout's minimum is the height below which the
    // box scrolls; a smaller fixed minimum squashed every row to fit it.
    ScrollBox->setWidget(content);
    frame->addWidget(ScrollBox);
    // The groups below are created with the window as parent, but adding them to a layout that
    // hangs on this one moves them under the content widget. That is what makes them scroll; a
    // control put in no layout stays outside the scroll box.
    auto* outer = new QVBoxLayout(content);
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
        // A row without a picker is the info folder. Its edit stays enabled but cannot be typed
        // in: pickerClick derives its text from the bank folder. The other edits of this group are
        // disabled and get their text from their picker button.
        const bool info = r.button == nullptr;
        QLineEdit* e = makeEdit(folders, r.edit, true, info, r.colour);
        auto* label = new QLabel(QLatin1String(r.label), folders);
        // The caption of this row depends on the document extension, so its label is kept.
        // Edit13Change, syncControls and Exit rewrite it.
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
    // Unlike the folders, the tools can be typed in as well as picked. Typing is stored by the
    // textEdited handler, picking by pickerClick.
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
        // The boxes fill three columns from left to right: the box with index 7 lands in row 2,
        // column 1. The order of the table is the order on screen, while the number decides which
        // option the box shows.
        programGrid->addWidget(makeCheck(program, number, QLatin1String(caption)), index / 3, index % 3);
        ++index;
    }
    // Rounds up to the first free row. The 21 boxes fill rows 0 to 6, and (21 + 2) / 3 gives 7.
    // The rounding also holds when the last row of boxes is only partly filled.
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
        // Each channel takes two columns, label and spin edit, with four channels in a row. The
        // seventh, index 6, goes one row down to columns 4 and 5.
        programGrid->addWidget(new QLabel(QLatin1String(caption), program), row + index / 4, (index % 4) * 2);
        programGrid->addWidget(makeSpin(program, number, low, 16), row + index / 4, (index % 4) * 2 + 1);
        ++index;
    }
    // Seven channels at four a row take two rows. An eighth still fits, but a ninth needs a larger
    // step here or it would share cells with the display row.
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
    // In the output list's place while no MIDI system answered.
    LabelNoMidiSystem = new QLabel(midi);
    LabelNoMidiSystem->setObjectName(QStringLiteral("LabelNoMidiSystem"));
    LabelNoMidiSystem->setWordWrap(true);
    LabelNoMidiSystem->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette warning = LabelNoMidiSystem->palette();
    warning.setColor(QPalette::WindowText, QColor(255, 0, 0));
    LabelNoMidiSystem->setPalette(warning);
    LabelNoMidiSystem->hide();
    midiGrid->addWidget(LabelNoMidiSystem, 1, 0, 1, 2);
    midiGrid->addWidget(new QLabel(QStringLiteral("MIDI Input Devices"), midi), 2, 0, 1, 2);
    midiGrid->addWidget(lbxInputDevices1, 3, 0, 1, 2);
    midiGrid->addWidget(new QLabel(QStringLiteral("MIDI Foot switch device"), midi), 4, 0, 1, 2);
    midiGrid->addWidget(lbxInputDevices2, 5, 0, 1, 2);
    midiGrid->addWidget(makeCheck(midi, 10, QStringLiteral("Set FNR")), 6, 0);
    midiGrid->addWidget(makeCheck(midi, 15, QStringLiteral("Use SysEx")), 6, 1);
    midiGrid->addWidget(new QLabel(QStringLiteral("Keyboard Type"), midi), 7, 0);
    QComboBox* model = makeCombo(midi, 1, foundation::setupKeyboardTypes());
    model->setFixedWidth(83);
    midiGrid->addWidget(model, 7, 1);
    midiGrid->addWidget(new QLabel(QStringLiteral("Drive"), midi), 8, 0);
    midiGrid->addWidget(makeCombo(midi, 4, foundation::setupDriveLetters()), 8, 1);
    auto* sysExLabel = new QLabel(QStringLiteral("SysEx-DRV"), midi);
    sysExLabel->setObjectName(QStringLiteral("ComboBox5Label"));
    midiGrid->addWidget(sysExLabel, 9, 0);
    QComboBox* sysExDrive = makeCombo(midi, 5, foundation::setupSysExDrives());
    // syncControls enables the drive once the keyboard type offers it and "Use SysEx" is ticked.
    sysExDrive->setEnabled(false);
    midiGrid->addWidget(sysExDrive, 9, 1);
    midiGrid->addWidget(makeCheck(midi, 17, QStringLiteral("Show Sys/FNR")), 10, 0);
    midiGrid->addWidget(makeCheck(midi, 14, QStringLiteral("Check update")), 10, 1);
    auto* memoryLabel = new QLabel(QStringLiteral("Set default Memory"), midi);
    memoryLabel->setObjectName(QStringLiteral("SpinEdit9Label"));
    QSpinBox* memory = makeSpin(midi, 9, 0, 10);
    memory->setEnabled(false);
    // Label and spin edit are hidden together, and syncControls shows them together. The label has
    // an object name for that purpose alone, as it is not kept in a member.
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
    // The list shows its entries in the program's language; "Ok" acts on the
    // entry's place in the list, never on its text.
    QStringList colourEntries;
    for (const QString& entry : foundation::colourListTexts())
        colourEntries << foundation::caption(entry);
    // The swatch is asked for whenever the list is drawn, so it follows later changes of the
    // scheme. Before attach there are no settings to read, and an invalid colour is returned
    // instead.
    QComboBox* colourList = makeCombo(colours, 3, colourEntries, new ColourListBox([this](int entry) {
        return attached() ? toQColor(foundation::colourListSwatch(settings().colours, entry)) : QColor();
    }, colours));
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

    // The log, the SysEx line and its button are in no layout and stay hidden. They still serve as
    // controls: applyOptionEffects writes the sent data into edtSysExData, and btnSendSysEx is
    // connected like the others.
    memLog = new QPlainTextEdit(this);
    memLog->setObjectName(QStringLiteral("memLog"));
    memLog->setVisible(false);
    edtSysExData = new QLineEdit(this);
    edtSysExData->setObjectName(QStringLiteral("edtSysExData"));
    edtSysExData->setVisible(false);
    btnSendSysEx = makeButton(this, QStringLiteral("btnSendSysEx"), QStringLiteral("Send"));
    btnSendSysEx->setVisible(false);

    // Each hint is its language key until the window set shows the texts.
    const std::pair<const char*, const char*> hints[] = {
        {"Memo1", "1002"},       {"GroupBox1", "1003"},   {"Edit5", "1004"},       {"Edit1", "1007"},
        {"Edit2", "1010"},       {"Edit12", "1013"},      {"Edit6", "1017"},       {"Edit8", "1019"},
        {"Edit7", "1022"},       {"Edit14", "1025"},      {"Edit15", "1027"},      {"Edit3", "1032"},
        {"Edit18", "1034"},      {"Edit23", "1036"},      {"GroupBox2", "1038"},   {"Edit4", "1039"},
        {"Edit9", "1041"},       {"Edit10", "1043"},      {"Edit11", "1045"},      {"Edit16", "1051"},
        {"Edit17", "1053"},      {"GroupBox3", "1057"},   {"CheckBox1", "1058"},   {"CheckBox2", "1059"},
        {"CheckBox3", "1060"},   {"CheckBox4", "1061"},   {"Edit13", "1062"},      {"CheckBox6", "1064"},
        {"CheckBox7", "1065"},   {"CheckBox8", "1066"},   {"CheckBox9", "1067"},   {"CheckBox11", "1068"},
        {"CheckBox12", "1069"},  {"SpinEdit1", "1070"},   {"CheckBox13", "1071"},  {"CheckBox16", "1072"},
        {"SpinEdit2", "1073"},   {"SpinEdit3", "1074"},   {"SpinEdit4", "1075"},   {"SpinEdit5", "1076"},
        {"SpinEdit6", "1077"},   {"CheckBox5", "1078"},   {"Edit19", "1079"},      {"SpinEdit7", "1081"},
        {"SpinEdit8", "1083"},   {"Button17", "1085"},    {"BitBtn1", "1086"},     {"CheckBox18", "1087"},
        {"CheckBox19", "1088"},  {"ComboBox2", "1089"},   {"Button18", "1090"},    {"Button20", "1091"},
        {"Button21", "1092"},    {"lbxOutputDevices", "1093"}, {"lbxInputDevices1", "1094"},
        {"CheckBox10", "1095"},  {"ComboBox1", "1096"},   {"CheckBox14", "1097"},  {"ComboBox4", "1098"},
        {"CheckBox15", "1099"},  {"ComboBox5", "1100"},   {"CheckBox17", "1101"},  {"lbxInputDevices2", "1102"},
        {"ComboBox3", "1103"},   {"Button22", "1104"},    {"Edit20", "1105"},      {"Edit21", "1106"},
        {"Edit22", "1107"},      {"CheckBox20", "1108"},  {"SpinEdit9", "1144"},   {"CheckBox21", "1145"},
        {"CheckBox22", "1146"},  {"CheckBox23", "1148"},  {"CheckBox24", "1149"},  {"CheckBox25", "1150"},
    };
    // The table holds names and not pointers, so it can cover controls that were made without a
    // member. A name that finds no control is passed over without any message, so a renamed
    // control loses its hint silently.
    for (const auto& [name, key] : hints) {
        if (auto* control = findChild<QWidget*>(QLatin1String(name)))
            control->setToolTip(QLatin1String(key));
    }

    // The edits, boxes and combos must all exist by now, because the load uses each one it looks
    // up without a null test.
    loadFromSettings(initial);
    Label16->setText(docFolderCaption(documentExtensionText(c.documentExtension)));
}

// Rebuilds the rows, all of them unticked; ticks are set by mirrorPortList. Adding a check state
// makes the list emit itemChanged, so it must run before the handlers are connected, as in attach,
// or with the signals blocked, as in mirrorPortList.
void TForm1::fillPortList(QListWidget* list, const QStringList& deviceNames)
{
    list->clear();
    for (const QString& name : deviceNames) {
        auto* item = new QListWidgetItem(name, list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

// The search goes through all levels below the window, so it does not matter in which group the
// edit sits. An unknown number gives null, and the callers do not test for it. checkBox, spinEdit
// and comboBox work the same way.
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

// Copies settings to controls without waking the handlers. Each blocker lives for one pass of its
// loop, so signals are back as soon as that control is filled. Without it, setting a box or a spin
// edit would run its change handler while later controls still show old values.
void TForm1::loadFromSettings(const foundation::Settings& settings)
{
    const foundation::SetupValues& c = settings.setup;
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
    const std::pair<int, int SetupValues::*> combos[] = {
        {1, &SetupValues::keyboardType}, {4, &SetupValues::driveLetter}, {5, &SetupValues::sysExDrive}};
    for (const auto& [number, member] : combos) {
        QComboBox* combo = comboBox(number);
        const QSignalBlocker block(combo);
        const int value = c.*member;
        // A stored index that the list does not have selects nothing. With 3 entries, 0 to 2 are
        // accepted, and both -1 and 3 give -1.
        combo->setCurrentIndex(value >= 0 && value < combo->count() ? value : -1);
    }
    // The type's colour is part of the settings, so each load repaints the combo. A red mark on it
    // must therefore be painted after the load, as Exit does.
    paintControl(comboBox(1), toQColor(c.keyboardTypeColour));
}

// Writes back every control in the tables, not just the one that was changed. The controls must
// therefore agree with the settings before a call, or an old value on screen overwrites a newer
// one in memory. syncControls after each change of the settings keeps them in step.
void TForm1::storeToSettings(foundation::Settings& settings) const
{
    foundation::SetupValues& c = settings.setup;
    for (const auto& [number, member] : kEdits)
        c.*member = edit(number)->text();
    for (const auto& [number, member] : kChecks)
        c.*member = checkBox(number)->isChecked();
    for (const auto& [number, member] : kSpins)
        c.*member = spinEdit(number)->value();
    c.keyboardType = comboBox(1)->currentIndex();
    c.driveLetter = comboBox(4)->currentIndex();
    c.sysExDrive = comboBox(5)->currentIndex();
}


QPushButton* TForm1::button(const QString& name) const
{
    return findChild<QPushButton*>(name);
}

// --- wiring -------------------------------------------------------------------

namespace {

// The picker buttons: which edit each fills, how, and its colour after a choice.
struct Picker {
    const char* button;
    int edit;
    // True opens the folder dialog, starting at the present folder; false opens the file dialog at
    // the root.
    bool folder;
    bool guarded; // the device folders ask the folder guard first
    // The colour is painted only after a choice was made. A cancelled dialog leaves the edit as it
    // was.
    quint32 colour;
};
// The button names must match those given in buildControls, because connectHandlers connects the
// looked-up button directly. The global folders of PDF, MFD and Doc are not guarded: they do not
// depend on a chosen device configuration.
const Picker kPickers[] = {
    {"Button2", 1, true, true, kLime},     {"Button3", 2, true, true, kLime},
    {"Button6", 6, true, true, kLime},     {"Button7", 7, true, true, kLime},
    {"Button8", 8, true, true, kLime},     {"Button13", 14, true, true, kLime},
    {"Button14", 15, true, true, kLime},   {"Button23", 18, true, true, kLime},
    {"Button5", 5, true, false, kLime},    {"Button19", 3, true, false, kLime},
    {"Button12", 12, true, false, kLime},  {"Button11", 11, false, false, kWhite},
    {"Button4", 4, false, false, kWhite},  {"Button9", 9, false, false, kLime},
    {"Button10", 10, false, false, kLime}, {"Button15", 16, false, false, kLime},
    {"Button16", 17, false, false, kLime},
};

// The normal colour an edit gets back when clicked; 0 means no change.
quint32 normalEditColour(int number)
{
    // Clicking an edit takes away the red that Exit's checks painted, without waiting for the next
    // check.
    switch (number) {
    case 4:
    case 11:
        return kWhite;
    case 1: case 2: case 3: case 5: case 6: case 7: case 8: case 9: case 10:
    case 12: case 13: case 14: case 15: case 18:
        return kLime;
    // Zero can mean "no change" because no edit here has black as its normal colour. Edits 16, 17
    // and 20 to 24 end up here; edit 19 is handled separately by the event filter.
    default:
        return 0;
    }
}

// Qt keeps override cursors on a stack. Emptying it first means that repeated calls never pile up
// hands and that switching the option off really ends it. The loop also removes an override cursor
// that another part of the program has set.
void applyHandCursor(bool hand)
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    if (hand)
        QGuiApplication::setOverrideCursor(Qt::PointingHandCursor);
}

// Makes the widget show what the port selection holds. The blocker matters most for the output
// list: its itemChanged handler ends in refreshPortLists, which would come straight back here. The
// view still repaints, because only the widget's own signals are blocked and not those of its
// model.
void mirrorPortList(QListWidget* widget, const midi::MidiPortList& list)
{
    const QSignalBlocker block(widget);
    // Rows are rebuilt only when their number differs. An ordinary refresh just sets the ticks, so
    // the current row and the scroll position survive.
    if (widget->count() != list.items.size())
        TForm1::fillPortList(widget, list.items);
    for (int i = 0; i < widget->count(); ++i) {
        // The tick list may be shorter than the item list; rows beyond its end count as unticked.
        // With three ports and one tick entry, rows 1 and 2 are cleared.
        const bool ticked = i < list.ticked.size() && list.ticked[i];
        widget->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
}

// Takes a snapshot of names, ticks and enabled state, so that checkSetupOnExit can judge the lists
// without knowing the widgets. Items and ticks have the same length and order.
SetupPortListState portListState(const QListWidget* widget)
{
    SetupPortListState state;
    state.enabled = widget->isEnabled();
    for (int i = 0; i < widget->count(); ++i) {
        state.items << widget->item(i)->text();
        state.ticked << (widget->item(i)->checkState() == Qt::Checked);
    }
    return state;
}

} // namespace

// Connects the window to the running program; the three objects are kept by address and must
// outlive it. The lists are filled before the handlers are connected, so that filling does not
// count as a click, and the controls are synced last. Call it once: a second call would connect
// every handler again, and each click would then act twice.
void TForm1::attach(foundation::AppContext& context, MainWindowServices& services, WindowSet& windows)
{
    m_context = &context;
    m_services = &services;
    m_windows = &windows;
    m_setupServices = services.setup;
    // Without a port selection the three lists stay empty, and the click handlers for them do
    // nothing.
    if (services.portSelection) {
        const midi::MidiPortLists& lists = services.portSelection->portLists();
        fillPortList(lbxOutputDevices, lists.lbxOutputDevices.items);
        fillPortList(lbxInputDevices1, lists.lbxInputDevices1.items);
        fillPortList(lbxInputDevices2, lists.lbxInputDevices2.items);
    }
    showMidiSystemState();
    connectHandlers();
    syncControls();
}

// Usable only after attach, since it follows the context pointer without a test. It returns the
// shared settings, not a copy, so changes take effect for the whole program at once.
foundation::Settings& TForm1::settings() { return m_context->settings; }

void TForm1::connectHandlers()
{
    for (int n = 1; n <= 25; ++n) {
        QCheckBox* box = checkBox(n);
        // The toggled signal comes before clicked, and it also fires when code changes the box. So
        // onCheckChanged stores the new value first, and onCheckClicked, which only the user can
        // trigger, finds it already in the settings.
        connect(box, &QCheckBox::toggled, this, [this, n](bool on) { onCheckChanged(n, on); });
        connect(box, &QCheckBox::clicked, this, [this, n] { onCheckClicked(n); });
    }
    for (int n = 1; n <= 9; ++n)
        connect(spinEdit(n), &QSpinBox::valueChanged, this, [this, n](int value) { onSpinChanged(n, value); });
    for (int n = 1; n <= 24; ++n) {
        QLineEdit* e = edit(n);
        e->installEventFilter(this);
        // textEdited reports typing only and not setText, so pickers, syncs and the correction in
        // Edit13Change do not come back through here. Number 13 is corrected before the store, so
        // that the settings take the corrected text.
        connect(e, &QLineEdit::textEdited, this, [this, n] {
            if (n == 13)
                Edit13Change();
            storeToSettings(settings());
        });
    }
    // activated fires on the user's choice, even of the same entry, and not on setCurrentIndex.
    // ComboBox1Click must run first: it sets KeyboardIsGenosOrSX from the new entry, and
    // ComboBox1Change puts it back if the change is refused.
    connect(comboBox(1), &QComboBox::activated, this, [this] {
        ComboBox1Click();
        ComboBox1Change();
    });
    connect(comboBox(2), &QComboBox::activated, this, &TForm1::ComboBox2Change);
    connect(comboBox(4), &QComboBox::activated, this, &TForm1::ComboBox4Change);
    connect(comboBox(5), &QComboBox::activated, this, [this] {
        paintControl(comboBox(5), toQColor(kWhite));
        ComboBox5Change();
    });
    for (const Picker& p : kPickers) {
        const QString name = QLatin1String(p.button);
        connect(button(name), &QPushButton::clicked, this, [this, name] { pickerClick(name); });
    }
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(button(QStringLiteral("Button17")), &QPushButton::clicked, this, &TForm1::Button17Click);
    connect(button(QStringLiteral("Button18")), &QPushButton::clicked, this, &TForm1::Button18Click);
    connect(button(QStringLiteral("Button20")), &QPushButton::clicked, this, &TForm1::Button20Click);
    connect(button(QStringLiteral("Button21")), &QPushButton::clicked, this, &TForm1::Button21Click);
    connect(button(QStringLiteral("Button22")), &QPushButton::clicked, this, &TForm1::Button22Click);
    connect(btnSendSysEx, &QPushButton::clicked, this, [this] {
        if (m_services->portSelection)
            m_services->portSelection->sendSysExDataAgain();
    });
    // A click on the box changes the tick before the view reports the click.
    connect(lbxOutputDevices, &QListWidget::pressed, this, [this] { m_outputTickClicked = false; });
    // A tick made by the user ends up here. The flag tells the itemClicked that follows that this
    // click has been dealt with, so one click does not act both as a tick and as a choice of row.
    connect(lbxOutputDevices, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        m_outputTickClicked = true;
        lbxOutputDevicesClickCheck(lbxOutputDevices->row(item), item->checkState() == Qt::Checked);
    });
    // Only a click beside the box, on the row's text, still finds the flag false. The input lists
    // need no such distinction: they treat any click on a row alike.
    connect(lbxOutputDevices, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (!m_outputTickClicked)
            lbxOutputDevicesClick(lbxOutputDevices->row(item));
    });
    connect(lbxInputDevices1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { lbxInputDevices1Click(lbxInputDevices1->row(item)); });
    connect(lbxInputDevices2, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { lbxInputDevices2Click(lbxInputDevices2->row(item)); });
}

// Sees the mouse presses on the edits, which have no clicked signal of their own. It passes every
// event on afterwards, so placing the cursor and selecting text work as usual.
bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (attached() && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        for (int n = 1; n <= 24; ++n) {
            if (watched != edit(n))
                continue;
            // A double click arrives as a press followed by the double click. Edit 19 therefore
            // first shows the pattern from Edit19Click and then the screen size from
            // Edit19DblClick.
            if (n == 19)
                event->type() == QEvent::MouseButtonDblClick ? Edit19DblClick() : Edit19Click();
            else
                editClick(n);
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Brings the window in line with the settings after any change made to them. While m_syncing is
// set, the check box and spin edit handlers return at once, so a refresh is never taken for input.
// Work that changes settings should end with this call.
void TForm1::syncControls()
{
    if (!attached())
        return;
    m_syncing = true;
    const foundation::SetupValues& c = settings().setup;
    loadFromSettings(settings());
    Label16->setText(docFolderCaption(documentExtensionText(c.documentExtension)));
    const SysExControls sysEx = sysExControlsForModel(c.keyboardType);
    // The drive is withheld only when the type is known and has no SysEx controls. For an unknown
    // type it stays on offer, and "Use SysEx" alone decides whether it is enabled.
    const bool sysExOffered = !sysEx.known || sysEx.shown;
    comboBox(5)->setEnabled(sysExOffered && c.useSysEx);
    // The default memory asks for more than the drive does: the type must show SysEx controls, and
    // the option must be ticked as well.
    const bool memoryShown = sysEx.shown && c.useSysEx;
    spinEdit(9)->setEnabled(memoryShown);
    spinEdit(9)->setVisible(memoryShown);
    findChild<QLabel*>(QStringLiteral("SpinEdit9Label"))->setVisible(memoryShown);
    m_syncing = false;
}

// Runs after the settings were read, to bring the window up to date. The messages come last, so
// that the user answers them over a window that already shows the new values. Colours and cursor
// are applied only when the settings really were read.
void TForm1::afterSettingsRead(const foundation::SetupFileResult& result)
{
    if (!attached())
        return;
    syncControls();
    ShowSysExControlsForModel();
    refreshPortLists();
    if (result.settingsRead) {
        settings().colours.ColorSchemeDirty = true;
        ApplyColorScheme(1, {{1, this}}, settings().colours);
        applyHandCursor(result.handCursor);
    }
    showMessage(result.modelAlert);
    showMessage(result.deviceMissing);
    showMessage(result.shortFileAlert);
}

// The port selection holds the truth and the lists merely mirror it. A tick that the selection did
// not accept therefore disappears again here.
void TForm1::refreshPortLists()
{
    if (!attached() || !m_services->portSelection)
        return;
    const midi::MidiPortLists& lists = m_services->portSelection->portLists();
    mirrorPortList(lbxOutputDevices, lists.lbxOutputDevices);
    mirrorPortList(lbxInputDevices1, lists.lbxInputDevices1);
    mirrorPortList(lbxInputDevices2, lists.lbxInputDevices2);
}

// The warning and the output list share one grid cell, so exactly one of them may be visible.
// Having no port selection at all counts as success and leaves the list showing.
void TForm1::showMidiSystemState()
{
    const midi::MidiStatus system =
        m_services->portSelection ? m_services->portSelection->systemStatus() : midi::MidiStatus::success();
    LabelNoMidiSystem->setText(system.ok ? QString() : midi::NoMidiSystemText(m_context->texts, system));
    LabelNoMidiSystem->setVisible(!system.ok);
    lbxOutputDevices->setVisible(system.ok);
}

void TForm1::showMessage(const foundation::UserMessage& message)
{
    if (!message.isEmpty())
        m_context->messages.show(this, message);
}

// The red stays until something paints the control again: editClick for an edit,
// applyPortListEnable for the port lists, a new choice for the SysEx drive, the next load for the
// keyboard type.
void TForm1::paintRed(const QString& controlName)
{
    if (auto* control = findChild<QWidget*>(controlName))
        paintControl(control, toQColor(kRed));
}

namespace {

// The control that shows a field Exit's checks name.
QString controlOf(SetupField field)
{
    // The names returned here must be the object names set in buildControls, since paintRed finds
    // the control by them. A new field in the checks needs a case here to be marked.
    switch (field) {
    case SetupField::dbFolder: return QStringLiteral("Edit1");
    case SetupField::bankFolder: return QStringLiteral("Edit2");
    case SetupField::musicFinderFolder: return QStringLiteral("Edit3");
    case SetupField::pdfViewer: return QStringLiteral("Edit4");
    case SetupField::pdfFolder: return QStringLiteral("Edit5");
    case SetupField::docFolder: return QStringLiteral("Edit12");
    case SetupField::playlistFolder: return QStringLiteral("Edit18");
    case SetupField::docViewer: return QStringLiteral("Edit11");
    case SetupField::documentExtension: return QStringLiteral("Edit13");
    case SetupField::internalPlayer: return QStringLiteral("CheckBox1");
    case SetupField::externalPlayer: return QStringLiteral("CheckBox2");
    case SetupField::sysExDrive: return QStringLiteral("ComboBox5");
    case SetupField::useSysEx: return QStringLiteral("CheckBox15");
    case SetupField::keyboardType: return QStringLiteral("ComboBox1");
    case SetupField::outputPorts: return QStringLiteral("lbxOutputDevices");
    case SetupField::keyboardInputPorts: return QStringLiteral("lbxInputDevices1");
    }
    return {};
}

} // namespace

namespace {

// The counterpart of toQColor for the dialog's answer. Red 255, green 128, blue 0 becomes 255 +
// 128 * 256, that is 0x0080FF. Transparency is dropped.
quint32 toSettingsColour(const QColor& colour)
{
    return static_cast<quint32>(colour.red()) | static_cast<quint32>(colour.green()) << 8
         | static_cast<quint32>(colour.blue()) << 16;
}

} // namespace

// "Ok" treats the chosen entry by its place in the list: nothing chosen, reset everything, one of
// the stored colour sets, or a single colour. Apart from the reset, every way out saves the
// settings, including a cancelled dialog.
void TForm1::Button22Click()
{
    if (!attached())
        return;
    foundation::ColourScheme& scheme = settings().colours;
    const int item = comboBox(3)->currentIndex();
    if (item < 0) {
        m_context->messages.ShowNote(this, m_context->text(QStringLiteral("1112")));
        writeSettings();
        return;
    }
    if (item == foundation::kColourListResetAllColor) {
        // A reset stays in memory only; the next save of the settings keeps it.
        foundation::DefaultColors(scheme);
        scheme.ColorSchemeDirty = true;
        ApplyColorScheme(0, m_windows->colourWindows(), scheme);
        m_context->messages.ShowNote(this, m_context->text(QStringLiteral("1111")));
        return;
    }
    if (item >= foundation::kColourListColSetting1 && item <= foundation::kColourListColSetting3) {
        // Turns the list place into a set number from 1 to 3; this needs the three entries to
        // stand next to each other in the list.
        const int set = item - foundation::kColourListColSetting1 + 1;
        scheme.ColorSchemeDirty = true;
        foundation::markColourSetActive(scheme, set);
        // The answer does not end the action. It is handed on as the save flag of ColorSetFile,
        // and the windows are repainted in either case.
        const bool save = m_context->messages.AskYesNo(
            this, foundation::InsertTextParams(m_context->text(QStringLiteral("1134")), QString::number(set)),
            scheme.ColorQuestionBack, foundation::kColourBlack);
        const foundation::ColourSetResult result = foundation::ColorSetFile(m_context->programDir, set, save, scheme);
        if (result.status == foundation::ColourSetStatus::BadNumber)
            m_context->messages.ShowAlert(this, foundation::colourSetErrorText(result));
        ApplyColorScheme(0, m_windows->colourWindows(), scheme);
        writeSettings();
        return;
    }
    // With the special entries dealt with above, the list place is used directly as an index into
    // the colour items. The entries for single colours must therefore stand in the same order as
    // that table.
    const foundation::ColourItemInfo& info = foundation::colourItems()[static_cast<size_t>(item)];
    const QColor chosen = m_services->dialogs ? m_services->dialogs->chooseColour(this, toQColor(scheme.item(item)))
                                              : QColor();
    // A cancelled dialog and a missing dialog service both give an invalid colour, and the scheme
    // then stays unchanged.
    if (!chosen.isValid()) {
        writeSettings();
        return;
    }
    scheme.ColorSchemeDirty = true;
    scheme.setItem(item, toSettingsColour(chosen));
    // Only the group of windows that uses this colour is repainted. A colour without a group has
    // nothing to repaint, so the dirty mark set just above is taken back.
    if (info.group != foundation::kNoColourGroup)
        ApplyColorScheme(info.group, m_windows->colourWindows(), scheme);
    else
        scheme.ColorSchemeDirty = false;
    writeSettings();
}

bool TForm1::configurationChosen() const
{
    return comboBox(2)->currentIndex() >= 0;
}

// An empty box text in the result means success. BitBtn1Click depends on the answer and keeps
// Setup open on false; the other callers carry on.
bool TForm1::writeSettings()
{
    return m_services->settingsFile.SetupFile(QLatin1Char('W')).standardBoxText.isEmpty();
}

// --- options --------------------------------------------------------------------

void TForm1::onCheckChanged(int number, bool ticked)
{
    if (m_syncing || !attached())
        return;
    // The rules for an option work on the settings alone and report what else must happen as
    // flags. The flags are carried out at the end, when settings and controls agree again.
    SetupOptionEffects effects = setSetupOption(settings(), memberOf(kChecks, number), ticked);
    if (number == 16 && ticked && m_windows->Form2 && m_windows->Form2->isVisible()) {
        foundation::UserMessage alert;
        const SetupOptionEffects more = confirmScriptBox(settings(), alert);
        // Merged with "or", so that a beat change reported by the first step is not lost when the
        // second one reports none.
        effects.beatOnChanged |= more.beatOnChanged;
        if (alert.isEmpty())
            m_setupServices->SetBeatSignatureCode(4);
        // The sync comes before the message, so that the window behind the alert already shows the
        // box as it was finally settled.
        syncControls();
        showMessage(alert);
    }
    syncControls();
    applyOptionEffects(effects);
}

// Holds the rules that apply to a user's click only, on top of what onCheckChanged has stored. The
// four boxes for player and file display may raise an alert, which is shown after the sync, once
// the boxes have their final state.
void TForm1::onCheckClicked(int number)
{
    if (m_syncing || !attached())
        return;
    foundation::Settings& s = settings();
    foundation::UserMessage alert;
    if (number == 6) {
        // The running program works with its own copy of this flag beside the stored option, and
        // this click is what carries the value over.
        s.PdfWordSetup = s.setup.pdfWordSetup;
    } else if (isVisible()) {
        switch (number) {
        case 1: clickInternalPlayer(s); break;
        case 2: alert = clickExternalPlayer(s); break;
        case 3: alert = clickShowPdf(s); break;
        case 4: alert = clickShowWord(s); break;
        default: break;
        }
    }
    syncControls();
    showMessage(alert);
}

void TForm1::onSpinChanged(int number, int value)
{
    if (m_syncing || !attached())
        return;
    const SetupOptionEffects effects = setSetupNumber(settings(), memberOf(kSpins, number), value);
    syncControls();
    applyOptionEffects(effects);
}

// Carries out what an option change asks for outside the Setup window. The flags are independent,
// and several can be set at once. The main window may not exist, so it is tested before each use.
void TForm1::applyOptionEffects(const SetupOptionEffects& effects)
{
    foundation::Settings& s = settings();
    TForm2* main = m_windows->Form2;
    if (effects.showMainIoBox && main)
        main->checkBox11()->setVisible(s.setup.midiInput);
    if (effects.sendShowSysFnr && m_services->portSelection) {
        m_services->portSelection->SendSysExToOutputs(QLatin1String(kShowSysFnrHex));
        edtSysExData->setText(m_services->portSelection->edtSysExData());
    }
    if (effects.closeBeatDisplay) {
        m_setupServices->SetBeatDisplayShown(false);
        m_setupServices->CloseBeatDisplay();
    }
    if (effects.pdfWordSetupOff) {
        int left = 0;
        int top = 0;
        // The position is read and saved before the beat display is closed, since a closed window
        // could no longer give it. With no position to read, nothing is saved and nothing is
        // closed.
        if (m_setupServices->beatDisplayPosition(left, top)) {
            s.BeatDisplayLeft = left;
            s.BeatDisplayTop = top;
            writeSettings();
            m_setupServices->CloseBeatDisplay();
        }
    }
    if (effects.beatOnChanged) {
        m_services->performance.ApplyBeatDisplayLayout();
        if (main)
            main->update();
        // The new layout and the repaint concern other windows; this brings Setup back to the
        // front.
        raise();
    }
    if (effects.handCursorChanged)
        applyHandCursor(s.setup.handCursor);
    if (effects.hintDelayChanged)
        m_windows->hintDisplay().apply(s.HintSeconds);
    if (effects.infoSettingChanged)
        m_setupServices->InfoWindowState(QString(), true, false);
}

void TForm1::Edit13Change()
{
    QLineEdit* e = edit(13);
    const QString text = documentExtensionText(e->text());
    // setText moves the cursor to the end of the line. Writing only a text that really differs
    // lets the user go on typing in the middle.
    if (text != e->text())
        e->setText(text);
    Label16->setText(docFolderCaption(text));
}

// Any single click replaces what stood in the field with the pattern and stores it at once. Typing
// over it or double clicking gives the real value.
void TForm1::Edit19Click()
{
    edit(19)->setText(QStringLiteral("XXX,YYY")); // not a caption: the form the field asks for
    storeToSettings(settings());
}

// Takes the full size of the first screen in the list, not its work area and not the screen that
// Setup stands on. A screen of 1920 by 1080 gives "1920,1080".
void TForm1::Edit19DblClick()
{
    const QList<platform::ScreenInfo> screens = m_context->desktop.screens();
    if (screens.isEmpty())
        return;
    const QSize size = screens.first().geometry.size();
    edit(19)->setText(QStringLiteral("%1,%2").arg(size.width()).arg(size.height()));
    storeToSettings(settings());
}

void TForm1::editClick(int number)
{
    // Zero means that the edit has no normal colour to go back to, and it is left as it is.
    if (const quint32 colour = normalEditColour(number))
        paintControl(edit(number), toQColor(colour));
}

// --- pickers ----------------------------------------------------------------------

void TForm1::pickerClick(const QString& buttonName)
{
    if (!attached())
        return;
    const Picker* picker = nullptr;
    for (const Picker& p : kPickers) {
        if (buttonName == QLatin1String(p.button))
            picker = &p;
    }
    if (!picker)
        return;
    // The guard comes before the dialog. When it returns false it has already told the user why,
    // so nothing more is said here.
    if (picker->guarded && !TemplatesReady())
        return;
    DialogService* dialogs = m_services->dialogs;
    if (!dialogs)
        return;
    QLineEdit* target = edit(picker->edit);
    const QString current = target->text();
    // A folder picker starts at the present folder if one is set. File pickers always start at the
    // root, because the first condition is false for them.
    const QString start = picker->folder && platform::isFolderSet(current) ? current : QDir::rootPath();
    const QString chosen = picker->folder ? dialogs->chooseFolder(this, start) : dialogs->chooseFile(this, start);
    if (chosen.isEmpty())
        return;
    // Qt returns paths with forward slashes; the edit and the settings take the system's own form,
    // on Windows "C:\Songs" for "C:/Songs".
    target->setText(QDir::toNativeSeparators(chosen));
    paintControl(target, toQColor(picker->colour));
    // The info folder belongs to the bank folder and has no picker, so it is set along with it.
    // This must come before the store below, which then takes both texts in one go.
    if (picker->edit == 2)
        edit(23)->setText(foundation::infoFolderForBank(target->text()));
    storeToSettings(settings());
}

bool TForm1::TemplatesReady()
{
    // Tells whether the device's folder names are complete enough to pick a device folder. When it
    // returns false, the user has seen a message and, unless only the choice of a configuration is
    // lacking, has been taken to the window for the names. The edit mode is set first, so that
    // window opens ready for changing names instead of adding a device.
    TForm13* locations = m_windows->Form13;
    if (locations)
        locations->EditTemplatesMode = true;
    // Before the first configuration there is nothing to choose: the folder
    // button leads to adding one, which then fills in the folders.
    if (comboBox(2)->count() == 0) {
        m_context->messages.ShowNote(this, m_context->text(QStringLiteral("1151")));
        showMemoryLocations();
        return false;
    }
    // Configurations exist but none is selected. An alert is enough here, since the user can
    // choose one without leaving Setup.
    if (!configurationChosen()) {
        m_context->messages.ShowAlert(this, m_context->text(QStringLiteral("1119!")));
        return false;
    }
    const foundation::Settings& s = settings();
    // The playlist name is demanded only while the drive combo is shown. isVisibleTo asks about
    // the combo itself, so the answer is the same when Setup as a whole is hidden.
    const bool withPlaylist = comboBox(4)->isVisibleTo(this);
    bool mainMissing = false;
    for (const QString* t : {&s.TemplateBankDir, &s.TemplateStyleDir, &s.TemplateMidiDir, &s.TemplateAudioDir,
                             &s.TemplateMpadDir, &s.TemplateTextDir})
        mainMissing |= t->trimmed() == QLatin1String(foundation::kUnselected);
    const bool playlistMissing =
        withPlaylist && s.TemplatePlaylistDir.trimmed() == QLatin1String(foundation::kUnselected);
    if (!mainMissing && !playlistMissing)
        return true;
    // A changed keyboard type asks for the playlist folder alone; the other
    // names are complete then and must not be called incomplete.
    m_context->messages.ShowNote(m_windows->Form2,
                                 m_context->text(QLatin1String(mainMissing ? "1109" : "1152")));
    showMemoryLocations();
    return false;
}

// --- keyboard type, drives, port lists ------------------------------------------

void TForm1::applyPortListEnable(bool output, bool input1, bool footSwitch, bool touchFootSwitch)
{
    // touchFootSwitch decides whether the foot switch list is changed at all. When it is false the
    // list keeps its state and the footSwitch argument has no effect.
    const QColor colour = toQColor(settings().colours.ColorSetup);
    for (QListWidget* list : {lbxOutputDevices, lbxInputDevices1})
        list->setEnabled(false);
    if (touchFootSwitch)
        lbxInputDevices2->setEnabled(false);
    lbxOutputDevices->setEnabled(output);
    lbxInputDevices1->setEnabled(input1);
    if (touchFootSwitch)
        lbxInputDevices2->setEnabled(footSwitch);
    // All three lists are repainted, the foot switch list too, and that also removes the red an
    // earlier check by Exit may have left on them.
    for (QListWidget* list : {lbxOutputDevices, lbxInputDevices1, lbxInputDevices2})
        paintControl(list, colour);
}

// Leaves the foot switch list alone, in contrast to FormActivate, which makes the same lookup but
// sets all three lists.
void TForm1::EnablePortListsForModel()
{
    const PortListEnable enable = portListsForModel(settings().setup.keyboardType);
    applyPortListEnable(enable.output, enable.input1, enable.footSwitch, false);
}

void TForm1::ShowSysExControlsForModel()
{
    const SysExControls sysEx = sysExControlsForModel(settings().setup.keyboardType);
    // For a type without an entry the controls stay as the last known type left them.
    if (!sysEx.known)
        return;
    comboBox(1)->setFixedWidth(83);
    QCheckBox* useSysEx = checkBox(15);
    QComboBox* drive = comboBox(5);
    useSysEx->setVisible(sysEx.shown);
    useSysEx->setEnabled(sysEx.shown);
    drive->setVisible(sysEx.shown);
    findChild<QLabel*>(QStringLiteral("ComboBox5Label"))->setVisible(sysEx.shown);
    // The drive letter combo is only ever switched on here; a type without SysEx controls does not
    // hide it.
    if (sysEx.shown)
        comboBox(4)->setVisible(true);
    // Visibility alone is not enough: the sync then works out whether the SysEx drive is enabled
    // and whether the default memory is shown.
    syncControls();
}

void TForm1::ComboBox1Change()
{
    if (!attached())
        return;
    foundation::Settings& s = settings();
    // Read before anything else, because the syncs further down write the combo anew from the
    // settings.
    const int i = comboBox(1)->currentIndex();
    if (!configurationChosen()) {
        // Refused: the combo shows again the type that holds, so that no
        // later store takes the refused one.
        comboBox(1)->setCurrentIndex(s.setup.keyboardType);
        // ComboBox1Click has already set this flag from the refused entry. Had the user picked
        // entry 16 while type 3 holds, the flag would be true; this sets it back to false.
        s.KeyboardIsGenosOrSX = s.setup.keyboardType > 14;
        m_context->messages.ShowAlert(this, m_context->text(QStringLiteral("1133")));
        return;
    }
    if (i < 0)
        return;
    if (batch::ui::TForm10* entries = m_windows->Form10)
        entries->clearDriveChoices();
    // The open ports belong to the old keyboard type, so they are closed before the type changes,
    // and the lists are refreshed to show the state after closing.
    m_services->midi.CloseAllMidiPorts();
    refreshPortLists();
    const bool playlistFolderEmptied = applyKeyboardTypeChange(s, i, configurationChosen());
    syncControls();
    EnablePortListsForModel();
    ShowSysExControlsForModel();
    // A change made while Setup is hidden neither deletes the default bank file nor shows a note.
    if (isVisible()) {
        // remove returns false when there was no such file, so the note speaks of a deleted bank
        // only if one was really there.
        const bool bankDeleted =
            QFile::remove(m_context->programDir + QStringLiteral("WorkSt/DefaultBank/Default.S917.rgt"));
        m_context->messages.ShowNote(this, m_context->text(keyboardTypeNoteKey(bankDeleted, playlistFolderEmptied)));
    }
    // Once a type has been accepted, the playlist folder and its picker become available. The edit
    // stays read-only; the picker fills it.
    edit(18)->setEnabled(true);
    button(QStringLiteral("Button23"))->setEnabled(true);
    update();
    if (m_windows->Form2)
        m_windows->Form2->dbGrid1()->viewport()->update();
}

// The first half of choosing a type, run before ComboBox1Change. The script window's lists are
// emptied even when the choice is refused afterwards.
void TForm1::ComboBox1Click()
{
    if (!attached())
        return;
    if (script::ui::TForm16* script = m_windows->Form16) {
        script->ComboBox2->clear();
        script->ListBox2->clear();
    }
    // Entries 0 to 14 give false, entries from 15 on give true. ComboBox1Change uses the same
    // limit, so inserting a type in the list means changing both places.
    settings().KeyboardIsGenosOrSX = comboBox(1)->currentIndex() > 14;
}

void TForm1::ComboBox4Change()
{
    if (!attached())
        return;
    applyDriveLetter(settings(), comboBox(4)->currentIndex());
}

void TForm1::ComboBox5Change()
{
    if (!attached())
        return;
    applySysExDrive(settings(), comboBox(5)->currentIndex());
}

// A click on the row's text, as opposed to the tick box. The selection decides what the click
// means, and the refresh then shows its decision.
void TForm1::lbxOutputDevicesClick(int index)
{
    if (!attached() || !m_services->portSelection)
        return;
    m_services->portSelection->clickOutputDevice(index);
    refreshPortLists();
}

// A click on the tick box. The widget has already changed the tick on screen; the refresh sets it
// to what the selection accepted.
void TForm1::lbxOutputDevicesClickCheck(int index, bool ticked)
{
    if (!attached() || !m_services->portSelection)
        return;
    m_services->portSelection->checkOutputDevice(index, ticked);
    refreshPortLists();
}

void TForm1::lbxInputDevices1Click(int index)
{
    if (!attached() || !m_services->portSelection)
        return;
    m_services->portSelection->clickInputDevice1(index);
    refreshPortLists();
}

void TForm1::lbxInputDevices2Click(int index)
{
    if (!attached() || !m_services->portSelection)
        return;
    m_services->portSelection->clickInputDevice2(index);
    refreshPortLists();
}

// --- activation, fitting, moves -----------------------------------------------------

void TForm1::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The event comes both when the window gains and when it loses activation; isActiveWindow
    // keeps the first kind only. m_activating stops a second run when a question asked inside
    // FormActivate closes and gives the activation back.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && attached() && !m_activating)
        FormActivate();
}

// Runs each time the window becomes active, so also after every message box over it, and not just
// when Setup opens. Whatever is added here must bear being repeated. m_activating is set for its
// whole length.
void TForm1::FormActivate()
{
    if (!attached())
        return;
    m_activating = true;
    foundation::Settings& s = settings();
    foundation::SetupValues& c = s.setup;
    // The guide's button is hidden while Setup is in use; leaving with BitBtn1Click shows it
    // again.
    if (m_windows->Form26)
        m_windows->Form26->Button4->hide();
    // One level only, and only below a real folder: a prompt text is no place.
    for (const QString* folder : {&c.bankFolder, &c.infoFolder}) {
        if (!foundation::isUnsetText(*folder) && platform::hasDrive(*folder)) {
            const QString foreign = *folder + QStringLiteral("/_FOREIGN_");
            // For a bank folder "D:/Bank" this makes "D:/Bank/_FOREIGN_". mkdir creates the last
            // level only, so it makes nothing when the bank folder itself does not exist.
            if (!QFileInfo(foreign).isDir())
                QDir().mkdir(foreign);
        }
    }
    const PortListEnable enable = portListsForModel(c.keyboardType);
    applyPortListEnable(enable.output, enable.input1, enable.footSwitch, true);
    defaultProgramFolders(s, m_context->programDir);
    syncControls();
    m_windows->hintDisplay().apply(s.HintSeconds);
    // The first activation after the window is shown sizes it; later ones keep its size and scroll
    // position. The flag holds for this one fit only and is cleared right after it.
    m_keepSizeOnFit = m_sizedWhileShown;
    FitSetupToMonitor(true);
    m_keepSizeOnFit = false;

    TForm13* locations = m_windows->Form13;
    // The folder names were changed in the other window, so the playlist folder is worked out
    // again from the new name. A name not yet selected would give no usable path and leaves the
    // folder as it was.
    if (locations && locations->TemplatesChanged && s.TemplatePlaylistDir.trimmed() != QLatin1String(foundation::kUnselected)) {
        c.playlistFolder = foundation::derivedPlaylistFolder(m_context->programDir, comboBox(2)->currentText(), c.dbFolder,
                                         s.TemplatePlaylistDir);
        syncControls();
        paintControl(edit(18), toQColor(kLime));
    }
    ApplyColorScheme(1, {{1, this}}, s.colours);
    // Cleared last, when the change has been used, so that the next activation does not derive the
    // folder again and overwrite one picked by hand.
    if (locations)
        locations->TemplatesChanged = false;
    m_activating = false;
}

// The result is an index into the desktop's screen list and is good only as long as that list does
// not change. FitSetupToMonitor checks that the list is not empty before it uses the index.
int TForm1::currentMonitor() const
{
    return platform::nearestScreen(m_context->desktop.screens(), frameGeometry());
}

void TForm1::FitSetupToMonitor(bool AskIfSmall)
{
    if (!attached())
        return;
    const QList<platform::ScreenInfo> screens = m_context->desktop.screens();
    if (screens.isEmpty())
        return;
    const int m = currentMonitor();
    const platform::ScreenInfo& screen = screens.at(m);
    // The free function only calculates, from the work area, the full screen and the present top
    // edge. This method applies the result and asks the question. The qualified name is needed
    // because the method hides the function of the same name.
    const SetupFit fit = app::FitSetupToMonitor(screen.workArea, screen.geometry, y(), AskIfSmall);
    applyFit(fit, screen.workArea);
    // A question answered once per showing: the activation that follows the
    // closed question must not ask again.
    if (fit.askSmall && !m_askedSmall) {
        m_askedSmall = true;
        const QString text = m_context->messages.messageText(
            foundation::UserMessage{QStringLiteral("1135"), QString::number(screen.workArea.width()),
                        QString::number(screen.workArea.height()), {}, foundation::UserMessage::Kind::Question});
        // Yes means not working on so small a screen, and Setup is left the same way as with
        // "Cancel".
        if (m_context->messages.AskYesNo(this, text, settings().colours.ColorQuestionBack, foundation::kColourBlack))
            Button17Click();
    }
    TForm2* main = m_windows->Form2;
    // The new monitor is recorded only after a real move, which moveEvent notes in SetupMoved.
    // Clearing the mark ends the matter until the window is moved again.
    if (main && main->SetupMonitorIndex != m && SetupMoved) {
        main->SetupMonitorIndex = m;
        update();
        SetupMoved = false;
    }
}

void TForm1::applyFit(const SetupFit& fit, const QRect& workArea)
{
    // Captions are as wide as the font and the language make them: whatever the
    // window cannot show stays reachable by scrolling.
    ScrollBox->setVerticalScrollBarPolicy(fit.scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    ScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Only a window sized anew starts at the top: the activation after each
    // message keeps the place the musician scrolled to, or the next click
    // would land on whatever moved under the pointer.
    if (!m_keepSizeOnFit) {
        ScrollBox->verticalScrollBar()->setValue(0);
        const int scrollBarWidth = ScrollBox->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ScrollBox);
        // The scroll bar takes width from the content, so it is added to what the content needs.
        // With a content of 900 and a bar of 16, a fit of 806 is widened to 916; on a work area
        // 800 wide it stays at 800, and the horizontal bar does the rest.
        const int needed = ScrollBox->widget()->sizeHint().width() + scrollBarWidth;
        resize(qMin(qMax(fit.width, needed), workArea.width()), qMin(fit.height, workArea.height()));
        // A fit made before the window is visible does not count, so the first activation on
        // screen still sizes it.
        m_sizedWhileShown = isVisible();
    }
    // Only the top edge is corrected, never the left one. The test avoids a move, and with it
    // another moveEvent, when the window is already in place.
    if (fit.top != y())
        move(x(), fit.top);
}

void TForm1::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (!attached())
        return;
    const int m = currentMonitor();
    setWindowTitle(setupMonitorCaption(m));
    // Set before the fit below, which needs the mark to record the new monitor and then clears it.
    SetupMoved = true;
    // Until the opener placed the window the first time, there is nothing to re-fit.
    const TForm2* main = m_windows->Form2;
    // A re-fit happens only when the window has crossed to another monitor, not at every step of
    // dragging. It passes false, so that the question about a small screen is not requested in the
    // middle of a move.
    if (isVisible() && main && !main->SetupFirstPlacement && main->SetupMonitorIndex != m)
        FitSetupToMonitor(false);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // The window is never closed by Qt itself: the event is refused, and Button17Click hides the
    // window and frees its busy name. While that button is disabled, the title bar's close button
    // has no effect either.
    event->ignore();
    if (attached() && button(QStringLiteral("Button17"))->isEnabled())
        Button17Click();
}

void TForm1::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Both marks hold for one showing. The next time Setup opens, it may ask about a small screen
    // again and is sized anew.
    m_askedSmall = false;
    m_sizedWhileShown = false;
}

// --- Exit, Cancel, Add USB ------------------------------------------------------------

void TForm1::BitBtn1Click()
{
    // Leaving goes by stages, and several of them can stop it: the check of the entries, the write
    // of the settings file, and the folders that must exist. In each case the window stays open,
    // and it is hidden only when all of them have passed.
    if (!attached())
        return;
    foundation::Settings& s = settings();
    Label16->setText(docFolderCaption(documentExtensionText(edit(13)->text())));

    // The port lists are handed over as they appear on screen, with their enabled state, so that
    // the check can tell a disabled list from one without a tick.
    SetupExitPorts ports;
    ports.output = portListState(lbxOutputDevices);
    ports.input1 = portListState(lbxInputDevices1);
    ports.footSwitch = portListState(lbxInputDevices2);
    ports.useSysExEnabled = checkBox(15)->isEnabled();
    const SetupExitCheck check = checkSetupOnExit(s, ports);
    // The sync must come before the red marks, because loading the settings repaints the keyboard
    // type combo and would wipe out its mark.
    syncControls();
    if (m_windows->Form2)
        m_windows->Form2->checkBox11()->setVisible(s.setup.midiInput);
    if (!check.passed()) {
        for (const SetupField field : check.redFields)
            paintRed(controlOf(field));
        showMessage(check.alert);
        return;
    }
    if (s.setup.midiOutput || s.setup.midiInput)
        EnablePortListsForModel();

    // The monitors of several windows share one number, and this changes only the part of window
    // 1. The work is done on an unsigned copy, and the settings keep the same bits as a signed
    // number.
    quint64 bits = quint64(s.FormMonitorBits);
    foundation::SetFormMonitor(bits, 1, currentMonitor());
    s.FormMonitorBits = qint64(bits);
    // The failure has been reported by the write; the window stays open so
    // that nothing looks saved that was not.
    if (!writeSettings())
        return;
    // Button21Click asks before it creates anything, so the folders may still be missing
    // afterwards. That is why they are looked at again below.
    if (foundation::AnyFolderMissing(s))
        Button21Click();
    if (m_windows->Form2)
        m_windows->Form2->releaseBusyName(foundation::busy_names::kSetup);
    foundation::createProgramWideFolders(s, m_context->programDir);
    // Without its folders a configuration cannot be used. The settings have been written by now,
    // but Setup stays open until the folders exist.
    if (foundation::anyConfigFolderAbsent(s)) {
        m_context->messages.ShowAlert(this, m_context->text(QStringLiteral("1128")));
        return;
    }
    foundation::CreateOldTagDirs(s);

    const QString chordCaption = deriveChannelValues(s);
    if (m_windows->Form16) {
        script::ScriptEditor& scriptEditor = m_windows->Form16->editor();
        // An empty caption means there is nothing new to show, and the editor keeps the one it
        // has.
        if (!chordCaption.isEmpty())
            scriptEditor.controls.noChordCaption = chordCaption;
        scriptEditor.showPartChannels();
    }
    // The notes compare the channel with the one at the time Setup opened. Without the main window
    // that value is unknown, and the present channel stands in for it, so both arguments are
    // equal.
    const int channelAtOpen = m_windows->Form2 ? m_windows->Form2->SpinEdit6AtSetupOpen : s.setup.fnrChannel;
    for (const foundation::UserMessage& note : fnrChannelNotes(s.setup.fnrChannel, channelAtOpen))
        m_context->messages.ShowNote(this, m_context->messages.messageText(note));

    hide();
    songdb::ui::TForm26* guide = m_windows->Form26;
    if (guide)
        guide->Button4->show();
    // A folder without the registration file means that no database has been made yet. The setup
    // itself is complete, so the window stays hidden, and the guide, if there is one, comes up for
    // the next step.
    if (!foundation::folderHoldsFile(s.setup.dbFolder, QLatin1String(foundation::RegsFileName))) {
        m_services->prompts.ShowBox(foundation::caption("Message"),
                                    foundation::caption("No database found, edit the setup and create a database."));
        if (guide) {
            guide->Button4->show();
            guide->show();
        }
    }
}

void TForm1::Button17Click()
{
    // Leaves without calling writeSettings. What the handlers have already put into the settings
    // in memory is not taken back here.
    if (!attached())
        return;
    m_context->messages.ShowTimedNote(this, m_context->text(QStringLiteral("1155")), 0x00FFFF,
                                      foundation::kColourBlack, 5000);
    if (m_windows->Form2)
        m_windows->Form2->releaseBusyName(foundation::busy_names::kSetup);
    hide();
}

void TForm1::Button18Click()
{
    if (!attached())
        return;
    TForm13* locations = m_windows->Form13;
    // With the mode off, the window adds a device; TemplatesReady sets it to true to have existing
    // names completed.
    if (locations)
        locations->EditTemplatesMode = false;
    showMemoryLocations();
}

void TForm1::showMemoryLocations()
{
    m_setupServices->ClosePlaylistWindow();
    // It takes Setup's place: over it, where the musician was working, never
    // where a window never placed lands (the screen's corner), and with the
    // focus for the first folder name.
    if (TForm13* locations = m_windows->Form13)
        locations->showOver(isVisible() ? static_cast<QWidget*>(this) : m_windows->Form2);
    // Hidden only after the other window has been placed, because the choice above asks whether
    // Setup is still visible.
    hide();
}

// --- configurations ---------------------------------------------------------------------

void TForm1::Button21Click()
{
    if (!attached())
        return;
    // Nothing is created without a yes. BitBtn1Click calls this as well, so the question also
    // appears when Setup is left with folders missing.
    if (m_context->messages.AskYesNo(this, m_context->text(QStringLiteral("1137")),
                                     settings().colours.ColorQuestionBack, foundation::kColourBlack))
        foundation::createConfigurationDirs(settings());
}

void TForm1::Button20Click()
{
    if (!attached())
        return;
    foundation::Settings& s = settings();
    const QString db = s.setup.dbFolder.trimmed();
    QComboBox* list = comboBox(2);
    const int index = list->currentIndex();
    // Without a real database folder on a drive, or without a chosen configuration, there is
    // nothing that could be deleted, and the click has no effect.
    if (foundation::isUnsetText(db) || !platform::hasDrive(db) || index < 0)
        return;
    const QString name = list->currentText();
    const foundation::DeviceFolderToDelete target = foundation::deviceFolderToDelete(db, m_context->programDir);
    // Prepared in advance because it serves twice, for a folder that may not be deleted and for a
    // deletion that failed.
    const QString refused = m_context->messages.messageText(foundation::UserMessage::alert(QStringLiteral("1120"), target.folder));
    // Only a device folder of this program is ever deleted; anything else is
    // refused before the question, as if the deletion had failed.
    if (!target.allowed) {
        m_context->messages.ShowAlert(this, refused);
        return;
    }
    const QString question =
        m_context->messages.messageText(foundation::UserMessage{QStringLiteral("1136"), name, target.folder, {},
                                                    foundation::UserMessage::Kind::Question});
    if (!m_context->messages.AskYesNo(this, question, s.colours.ColorQuestionBack, foundation::kColourBlack))
        return;
    // The song tables are released first, since Windows does not delete files that are still held
    // open. This is needed only when the folder holds the database file.
    if (foundation::folderHoldsFile(db, QLatin1String(foundation::RegsFileName)))
        m_setupServices->ReleaseSongTables();
    if (!foundation::DeleteDirectoryTree(target.folder)) {
        m_context->messages.ShowAlert(this, refused);
        return;
    }
    // The configuration file and the list entries go only after the folder is gone. If the
    // deletion fails, the configuration stays listed and can be tried again.
    QFile::remove(m_context->programDir + foundation::shortConfigFileName(name));
    list->removeItem(index);
    // The main window's list has the same order, so the same index removes the same device there.
    // The count is tested in case that list is shorter.
    if (m_windows->Form2 && index < m_windows->Form2->comboBox1()->count())
        m_windows->Form2->comboBox1()->removeItem(index);
    m_context->messages.ShowNote(
        this, m_context->messages.messageText(foundation::UserMessage::note(QStringLiteral("1110"), target.folder)));
    // The last configuration is gone: the file name is cleared, and there is nothing to switch to.
    if (list->count() == 0) {
        s.ConfigFileName.clear();
        return;
    }
    // setCurrentIndex does not emit activated, so the change of configuration has to be started by
    // hand.
    list->setCurrentIndex(0);
    ComboBox2Change();
}

void TForm1::ComboBox2Change()
{
    if (!attached())
        return;
    // A reference, not a copy: switchConfiguration further down changes the folders, and
    // everything after it already reads those of the new configuration.
    foundation::Settings& s = settings();
    TForm2* main = m_windows->Form2;
    const int index = comboBox(2)->currentIndex();
    if (index < 0)
        return;
    // Views that show data of the old configuration are closed first, before its tables and
    // folders are exchanged.
    if (main && main->voiceListVisible())
        m_setupServices->LeaveVoiceView();
    m_setupServices->ClosePlaylistWindow();

    if (main)
        main->comboBox1()->setCurrentIndex(index);
    s.CurrentSongNo = QStringLiteral("0");
    if (main) {
        main->update();
        m_windows->session().songDatabase().filter().SubDirCondition = "SubDirExt=\"*\"";
        main->edit2()->setText(QStringLiteral("Bank=\"*\" and SubDir=\"*\"")); // not a caption: the filter rule
    }
    // The filter of the old song table is fetched before the switch, so that the new table can
    // show the same selection. This fallback is used when the old configuration has no open table
    // to ask.
    QString savedFilter = QStringLiteral("REG=\"BF\"");
    foundation::SongDatabaseAccess& database = m_services->songDatabase;
    if (foundation::folderHoldsFile(s.setup.dbFolder, QLatin1String(foundation::RegsFileName)) && database.songTableOpen())
        savedFilter = m_setupServices->songTableFilter();

    // A defective configuration file ends the program: nothing more is opened or created.
    if (!switchConfiguration(*m_services, *m_context, foundation::configNumberOfItem(comboBox(2)->currentText())))
        return;
    database.OpenSongDatabase();
    // The same test as before the switch, but now it looks at the new database folder. A
    // configuration without a database, or one whose table is not active, gets no filter.
    if (foundation::folderHoldsFile(s.setup.dbFolder, QLatin1String(foundation::RegsFileName)) && database.songTableOpen()
        && m_setupServices->songTableActive())
        database.setSongTableFilter(savedFilter);

    if (!foundation::isUnsetText(s.setup.bankFolder)) {
        // The folders inside the bank folder come first, then the info folder is brought in line
        // with the bank, and the sync shows the result in the edits.
        foundation::CreateOldTagDirs(s);
        foundation::followBankWithInfoFolder(s);
        syncControls();
    }
    if (main) {
        main->update();
        m_setupServices->FillPlaylistNames();
        main->comboBox2()->clear();
        main->comboBox2()->setEditText(foundation::caption("Search Subdir."));
        // The subdirectories are read from the index table, so without an open one the combo keeps
        // just its prompt.
        if (database.indexTableOpen())
            database.FillSubDirCombo();
        m_setupServices->ClearFilter();
        main->showJumpToDirPrompt();
        m_setupServices->LoadTagList();
    }
    // The work above repaints the main window, so Setup is brought back to the front at the end.
    raise();
}

} // namespace brenkolt::app::ui
