// The "Change directory entries" window: its controls and the verbs the main
// window, the menu and Setup call.

#include "batch/ui/tform10.h"

#include "foundation/captions.h"
#include "foundation/app_context.h"
#include "songdb/link_lists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace brenkolt::batch::ui {

namespace {

// Used with the width in setFixedSize, so a control added in build() has to fit these pixels; the
// user cannot stretch the window to reach it.
constexpr int kChangeDirHeight = 552;
// Wider than the 494 pixels of the window's first design, so that every
// caption fits in two columns with the fonts of this desktop.
constexpr int kChangeDirWidth = 760;

// The entries are told apart by their row and drive letter, so their names
// show in the program's language.
QListWidget* deviceList(QWidget* parent, const char* name, std::initializer_list<const char*> entries)
{
    // The row order is part of the meaning and differs between the two lists: "I: First Usb" is
    // row 7 among the old devices but row 4 among the new ones, where row 4 of the old list is "F:
    // PC Drive". Inserting or moving an entry shifts the rows behind it.
    auto* list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    for (const char* entry : entries) {
        // Passing the list to the constructor appends the item and hands it over to the list,
        // which deletes it.
        auto* item = new QListWidgetItem(foundation::caption(entry), list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Qt draws a check box only once an item has a check state, so the user-checkable flag
        // alone would show plain text.
        item->setCheckState(Qt::Unchecked);
    }
    return list;
}

} // namespace

TForm10::TForm10(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(QStringLiteral("Change directory entries"));
    // Qt::Window makes this a window of its own even when a parent is given; without it the form
    // would be drawn inside the parent.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    // Creates the controls behind the member pointers, so it has to run before anything that uses
    // them, the connecting of handlers included.
    build();
    connectHandlers();
    setFixedSize(kChangeDirWidth, kChangeDirHeight);
}

void TForm10::build()
{
    auto* columns = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);

    // The helpers take the member pointer by reference, so one call creates the control, stores it
    // and sets its object name. Their texts are read as Latin-1 literals; a translated text has to
    // be set afterwards, as is done for Edit2.
    auto edit = [this](QLineEdit*& field, const char* name, const char* text) {
        field = new QLineEdit(QLatin1String(text), this);
        field->setObjectName(QLatin1String(name));
    };
    auto button = [this](QPushButton*& field, const char* name, const char* caption) {
        field = new QPushButton(QLatin1String(caption), this);
        field->setObjectName(QLatin1String(name));
    };
    // A null parent means the window itself; a box meant for a group gets that group, so that
    // disabling the group greys the box too.
    auto box = [this](QCheckBox*& field, const char* name, const char* caption, QWidget* parent) {
        field = new QCheckBox(QLatin1String(caption), parent ? parent : this);
        field->setObjectName(QLatin1String(name));
    };

    // Edit1 and Edit4 take turns in the same place: the window starts with the grey Edit4 showing
    // and Edit1 hidden, and EnableChangeDirControls and DisableChangeDirControls swap them.
    edit(Edit1, "Edit1", "*");
    Edit1->hide();
    Edit1->setEnabled(false);
    Edit1->setReadOnly(true);
    edit(Edit4, "Edit4", "");
    Edit4->setReadOnly(true);
    Edit4->setStyleSheet(QStringLiteral("background: grey"));
    button(Button2, "Button2", "Old directory");
    edit(Edit2, "Edit2", "");
    // The prompt is shown in the program's language; newDirectoryText() recognises exactly this
    // text and turns it back into the English words.
    Edit2->setText(foundation::caption(kNewDirectoryPrompt));
    Edit2->setReadOnly(true);
    button(Button3, "Button3", "New directory");
    edit(Edit3, "Edit3", "*");
    Edit3->setReadOnly(true);
    button(Button4, "Button4", "Subdirectory");
    box(CheckBox15, "CheckBox15", "Including all subdirectories", nullptr);
    edit(Edit5, "Edit5", "");
    Edit5->setEnabled(false);
    button(Button9, "Button9", "Old Voice root dir.");
    Button9->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Edit4, Button2, Edit2, Button3, Edit3, Button4,
                                                      CheckBox15, Edit5, Button9})
        left->addWidget(w);

    GroupBox1 = new QGroupBox(QStringLiteral("File Type"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* types = new QGridLayout(GroupBox1);
    // Holds the addresses of the member pointers, because the boxes do not exist yet and box()
    // fills the members in while the loop runs.
    const std::pair<QCheckBox**, const char*> kinds[] = {
        {&CheckBox1, "MIDI"}, {&CheckBox2, "Audio"}, {&CheckBox3, "Style"}, {&CheckBox4, "Multipad"}, {&CheckBox5, "Text"}};
    for (int i = 0; i < 5; ++i) {
        // The temporary string behind qPrintable lives until the end of this statement, and box()
        // copies the name into a QString before that.
        box(*kinds[i].first, qPrintable(QStringLiteral("CheckBox%1").arg(i + 1)), kinds[i].second, GroupBox1);
        (*kinds[i].first)->setEnabled(false);
        types->addWidget(*kinds[i].first, i, 0);
    }
    box(CheckBox9, "CheckBox9", "Ext. Voice Left", GroupBox1);
    box(CheckBox10, "CheckBox10", "Ext. Voice  R1", GroupBox1);
    box(CheckBox11, "CheckBox11", "Ext. Voice R2", GroupBox1);
    box(CheckBox12, "CheckBox12", "Ext. Voice R3", GroupBox1);
    box(CheckBox7, "CheckBox7", "Chord Looper", GroupBox1);
    box(CheckBox13, "CheckBox13", "MIDI Setting", GroupBox1);
    int row = 0;
    for (QCheckBox* b : {CheckBox9, CheckBox10, CheckBox11, CheckBox12, CheckBox7, CheckBox13})
        types->addWidget(b, row++, 1);
    left->addWidget(GroupBox1);

    GroupBox2 = new QGroupBox(QStringLiteral("Change device"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* devices = new QGridLayout(GroupBox2);
    devices->addWidget(new QLabel(QStringLiteral("Old external device"), GroupBox2), 0, 0);
    devices->addWidget(new QLabel(QStringLiteral("New external device"), GroupBox2), 0, 1);
    CheckListBox1 = deviceList(GroupBox2, "CheckListBox1",
                               {"A: Floppy", "C: User Flash", "D: Inter.Mem", "E: Hard Disk", "F: PC Drive",
                                "G: PC Drive", "H: PC Drive", "I: First Usb", "J: Second Usb", "K: Third Usb",
                                "L: PC Drive"});
    CheckListBox2 = deviceList(GroupBox2, "CheckListBox2",
                               {"A: Floppy", "C: User Flash", "D: Inter.Mem !", "E: Hard Disk", "I: First Usb",
                                "J: Second Usb", "K: Third Usb"});
    CheckListBox1->setEnabled(false);
    CheckListBox2->setEnabled(false);
    devices->addWidget(CheckListBox1, 1, 0);
    devices->addWidget(CheckListBox2, 1, 1);
    right->addWidget(GroupBox2);

    auto* driveOnly = new QGroupBox(QStringLiteral("Change drive only"), this);
    driveOnly->setObjectName(QStringLiteral("GroupBox3"));
    auto* driveLayout = new QVBoxLayout(driveOnly);
    box(CheckBox6, "CheckBox6", "Only new drive", driveOnly);
    box(CheckBox8, "CheckBox8", "With expansion pack on ", driveOnly);
    ComboBox1 = new QComboBox(driveOnly);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("C"), QStringLiteral("E")});
    driveLayout->addWidget(CheckBox6);
    driveLayout->addWidget(CheckBox8);
    driveLayout->addWidget(ComboBox1);
    right->addWidget(driveOnly);

    GroupBox4 = new QGroupBox(QStringLiteral("Audio Link"), this);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    auto* audio = new QVBoxLayout(GroupBox4);
    box(CheckBox14, "CheckBox14", "Audio Link Multi Pad", GroupBox4);
    button(Button8, "Button8", "External audio link file directory");
    // The helper made the button a child of the window; as a child of the group it also follows
    // the group's enabled state. Its own disabling below still holds when the group is enabled.
    Button8->setParent(GroupBox4);
    Button8->setEnabled(false);
    audio->addWidget(CheckBox14);
    audio->addWidget(Button8);
    right->addWidget(GroupBox4);

    button(Button1, "Button1", "Rename directory");
    button(Button5, "Button5", "Delete directory");
    button(Button6, "Button6", "Delete entry");
    button(Button7, "Button7", "Reset all");
    button(BitBtn1, "BitBtn1", "Exit");
    for (QPushButton* b : {Button1, Button5, Button6, Button7, BitBtn1})
        right->addWidget(b);

    Label4 = new QLabel(QStringLiteral("Available audio link files"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->hide();
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setWordWrap(true);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox2 = new QListWidget(this);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    // Entries are kept in sorted order, so a row number here says nothing about the order of
    // insertion, unlike in ListBox1.
    ListBox2->setSortingEnabled(true);
    ListBox2->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{Label4, Label3, ListBox1, ListBox2})
        left->addWidget(w);
}

void TForm10::attach(foundation::AppContext& context)
{
    // Only the address is kept, so the context must outlive its use by this window. Until attach()
    // has run, rewriteOptions() leaves the bank folder at its default.
    m_context = &context;
    struct Hint {
        QWidget* control;
        const char* key;
    };
    const Hint hints[] = {
        {Edit1, "13013"},      {Button2, "13019"},    {Edit2, "13015"},      {Button3, "13020"},
        {Edit3, "13017"},      {Button4, "13023"},    {CheckBox15, "13030"}, {Button9, "13032"},
        {CheckBox1, "13003"},  {CheckBox2, "13004"},  {CheckBox3, "13005"},  {CheckBox4, "13006"},
        {CheckBox5, "13007"},  {CheckListBox1, "13008"}, {CheckListBox2, "13009"}, {CheckBox6, "13022"},
        {CheckBox8, "13027"},  {CheckBox14, "13026"}, {Button8, "13029"},    {Button1, "13002"},
        {Button5, "13010"},    {Button6, "13011"},    {Button7, "13012"},    {BitBtn1, "13021"},
        {ListBox1, "13028"},   {ListBox2, "13025"},
    };
    for (const Hint& hint : hints)
        hint.control->setToolTip(context.text(QLatin1String(hint.key)));
    Label3->setText(context.text(QStringLiteral("13031")));
}

void TForm10::setLinks(ChangeDirectoryLinks links)
{
    // The long-job callback may be set on its own before the other links arrive. It is taken out
    // before the assignment would overwrite it, and put back only if the new links bring none, so
    // the two setters can be called in either order.
    std::function<void(bool)> gate = std::move(m_links.setLongJobRunning);
    m_links = std::move(links);
    if (!m_links.setLongJobRunning)
        m_links.setLongJobRunning = std::move(gate);
}

void TForm10::setLongJobRunningLink(std::function<void(bool running)> link)
{
    m_links.setLongJobRunning = std::move(link);
}

void TForm10::setSubFolderText(const QString& text)
{
    Edit3->setText(text);
}

QCheckBox* TForm10::linkTypeBox(int type) const
{
    // Indexed by link type, which is not the number in the box's name: type 6 is CheckBox9 and
    // type 10 is CheckBox7. Slot 0 is empty because types count from 1.
    const std::array<QCheckBox*, kLinkTypeCount + 1> boxes = {nullptr,    CheckBox1,  CheckBox2,  CheckBox3,
                                                               CheckBox4,  CheckBox5,  CheckBox9,  CheckBox10,
                                                               CheckBox11, CheckBox12, CheckBox7,  CheckBox13};
    // A type out of range gives null. rewriteOptions() uses the result unchecked for each type up
    // to kLinkTypeCount, so a new type needs its box in the table above.
    return type >= 1 && type <= kLinkTypeCount ? boxes.at(size_t(type)) : nullptr;
}

LinkRewriteOptions TForm10::rewriteOptions() const
{
    LinkRewriteOptions options;
    options.oldLinkDir = OldLinkDir;
    options.newLinkDir = NewLinkDir;
    // Only the tick counts here, not whether the box is enabled; code that locks a type out has to
    // untick it as well.
    for (int type = 1; type <= kLinkTypeCount; ++type)
        options.linkTypes.at(size_t(type)) = linkTypeBox(type)->isChecked();
    options.onlyNewDrive = CheckBox6->isChecked();
    options.expansionPack = CheckBox8->isChecked();
    options.expansionDrive = ComboBox1->currentText();
    options.includingSubfolders = CheckBox15->isChecked();
    if (m_context)
        options.bankFolder = m_context->settings.setup.bankFolder;
    options.workstation = workstationFolders();
    return options;
}

void TForm10::EnableChangeDirControls()
{
    // build() disabled these five one by one, and in Qt enabling the group does not undo that, so
    // they are enabled singly.
    for (QCheckBox* kind : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5})
        kind->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Button2, Button6})
        w->show();
    Edit4->hide();
    Edit1->setEnabled(true);
}

void TForm10::DisableChangeDirControls()
{
    for (QCheckBox* kind : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5}) {
        // Unticked as well as disabled, since rewriteOptions() would still pass on the type of a
        // greyed box that is ticked.
        kind->setChecked(false);
        kind->setEnabled(false);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Button2, Button6})
        w->hide();
    Edit4->show();
    Edit1->setEnabled(false);
}

void TForm10::openForPathEntries()
{
    // Runs first so that the settings below have the last word over whatever the click handler
    // changes.
    Button7Click();
    setWindowTitle(foundation::caption("Change path entries"));
    EnableChangeDirControls();
    show();
    for (QLineEdit* edit : {Edit1, Edit2}) {
        // Enabled but read-only: the texts can be selected and copied, while changes come from
        // code.
        edit->setEnabled(true);
        edit->setReadOnly(true);
    }
    for (QWidget* control : std::initializer_list<QWidget*>{Edit3, Button4, GroupBox1, GroupBox4})
        control->setEnabled(true);
    CheckBox6->setChecked(false);
}

void TForm10::lockVoiceRootChoice()
{
    // Unticked before its group is locked, because readPathState() reports the tick even when the
    // box is greyed.
    CheckBox14->setChecked(false);
    for (QWidget* control : std::initializer_list<QWidget*>{GroupBox4, Edit5, Button9, CheckBox15})
        control->setEnabled(false);
}

void TForm10::prepareForSingleLinks()
{
    Edit4->show();
    // Disabling GroupBox1 greys all the type boxes in it and is what readPathState() then reports
    // as fileTypeEnabled being false. openForPathEntries() enables the group again.
    for (QWidget* control : std::initializer_list<QWidget*>{Edit3, Button4, GroupBox1, CheckListBox1})
        control->setEnabled(false);
    CheckBox14->setChecked(false);
    CheckBox6->setEnabled(true);
    CheckBox6->setChecked(false);
    Button5->setEnabled(true);
    // Here the user may type the new directory; openForPathEntries() makes the field read-only
    // again, so the call made last decides.
    Edit2->setReadOnly(false);
}

bool TForm10::onlyNewDrive() const
{
    return CheckBox6->isChecked();
}

bool TForm10::expansionPackOn() const
{
    return CheckBox8->isChecked();
}

QString TForm10::newDirectoryText() const
{
    // The prompt is read in its English words, which the link routines compare.
    const QString text = Edit2->text();
    // A caller comparing with kNewDirectoryPrompt thus sees "nothing chosen yet" in any program
    // language; other text is returned as it stands, untrimmed.
    return text == foundation::caption(kNewDirectoryPrompt) ? QLatin1String(kNewDirectoryPrompt) : text;
}

void TForm10::untickSubdirectories()
{
    CheckBox15->setChecked(false);
}

void TForm10::allowOldDevices()
{
    CheckListBox1->setEnabled(true);
}

void TForm10::clearDriveChoices()
{
    CheckBox6->setChecked(false);
    CheckBox8->setChecked(false);
}

void TForm10::readPathState(songdb::PathWindowState& state) const
{
    state.shown = isVisible();
    state.newDirectoryText = newDirectoryText();
    state.onlyNewDrive = CheckBox6->isChecked();
    state.fileTypeEnabled = GroupBox1->isEnabled();
    state.audioLinkMultiPad = CheckBox14->isChecked();
}

void TForm10::applyPathFill(const songdb::PathWindowFill& fill)
{
    // An empty suggestion leaves the field alone. The old directory below has a flag of its own
    // instead, so an empty text can be written there.
    if (!fill.suggestedNewDirectory.isEmpty())
        Edit2->setText(fill.suggestedNewDirectory);
    if (fill.untickSubdirectories)
        CheckBox15->setChecked(false);
    if (fill.setOldDirectory)
        Edit1->setText(fill.oldDirectory);
    // Indexed by the number in the box's name, unlike linkTypeBox(): 9 means CheckBox9 here, but
    // CheckBox12 there. Slots 6 and 8 are null because those boxes are drive options, not link
    // types.
    QCheckBox* const boxes[] = {nullptr,    CheckBox1,  CheckBox2,  CheckBox3, CheckBox4,
                                CheckBox5,  nullptr,    CheckBox7,  nullptr,   CheckBox9,
                                CheckBox10, CheckBox11, CheckBox12, CheckBox13};
    // Zero, negative numbers, the null slots and anything from 14 up tick nothing. A tick is only
    // added; boxes ticked earlier stay ticked.
    if (fill.typeBox > 0 && fill.typeBox < int(std::size(boxes)) && boxes[fill.typeBox])
        boxes[fill.typeBox]->setChecked(true);
    if (fill.enableOldDevices)
        CheckListBox1->setEnabled(true);
}

} // namespace brenkolt::batch::ui
