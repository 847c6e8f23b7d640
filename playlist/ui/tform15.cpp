// The "Create/edit playlist" window.

#include "playlist/ui/tform15.h"
#include "foundation/ui/make_widget.h"

#include "foundation/event_pump.h"
#include "foundation/device_config.h"
#include "platform/paths/mount_table.h"
#include "foundation/settings.h"
#include "platform/paths/file_names.h"
#include "platform/paths/paths.h"
#include "playlist/playlist_check.h"
#include "playlist/playlist_format.h"
#include "playlist/playlist_preview.h"
#include "foundation/captions.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <optional>

namespace brenkolt::playlist::ui {

namespace {

constexpr int kClientWidth = 491;
constexpr int kClientHeight = 622;
const QString kAll = QStringLiteral("*:/*");
// Name of the dynamic property in which markRed() keeps the mark, so that markedRed() need not
// read it back out of a style sheet.
const char* const kRedMark = "markedRed";

using widgets::make;

// Folder texts of the keyboard's side: "/" only, never doubled.
QString slashForm(QString text)
{
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Repeated because one pass only halves a longer run: "////" becomes "//" and only the next
    // pass makes it "/".
    while (text.contains(QLatin1String("//")))
        text.replace(QLatin1String("//"), QLatin1String("/"));
    return text;
}

// A text the box does not hold selects its first entry. On a box that has no entries yet nothing
// is selected. Setting the index from code does not raise activated, so the change handlers stay
// quiet.
void selectText(QComboBox* box, const QString& text)
{
    const int i = box->findText(text);
    box->setCurrentIndex(i >= 0 ? i : 0);
}

// One control's state in a function's set-up: unset parts stay as they are.
struct Set {
    std::optional<bool> on;
    // An empty QString still counts as set: {{}, QString()} clears an edit and leaves its enabled
    // state, while {false, {}} disables the control and leaves its text.
    std::optional<QString> text;
};

// The set-up of one function, control by control, as the window shows it.
struct FunctionSetUp {
    // The rows of kSetUps fill these members by position, so a member added or moved here means
    // changing each row in the same way.
    PlaylistFunction function;
    Set edit1, edit2, edit3, edit4;
    // Edit4 starts at 8: a width of 193 ends it at 201, before Edit5 at 206, and 278 ends it at
    // 286, where Edit5 ends too. The narrow width therefore belongs with newSubDirShown.
    int edit4Width;
    bool newSubDirShown;
    Set sourcePickers, playlistPicker, filterPicker, newBasePicker, newBaseAll;
    Set checkBox3, checkBox1, checkBox2, sortBoxes;
    Set comboBox2, comboBox4, comboBox3, comboBox1, comboBox5, comboBox6;
};

// "<bank>" is Setup's bank folder, "<default>" the default new base, "<yms>"
// the program's folder of bank scripts; "1"/"0" tick or clear a check box.
const QString kBank = QStringLiteral("<bank>");
// Resolved when a function is set up, not here, because the folder depends on the settings and on
// the drive chosen in ComboBox2.
const QString kDefault = QStringLiteral("<default>");
const QString kYms = QStringLiteral("<yms>");
const QString kQ = QStringLiteral("?");
const QString kStar = QStringLiteral("*");
// The keyboard writes its files in capitals, this program its playlists in
// small letters.
const QString kPlaylistFilter = QStringLiteral("Playlist (*.TSV *.tsv)");
const QString kBankFileFilter = QStringLiteral("Bank file (*.RGT *.rgt)");
const QString kOff = QStringLiteral("OFF");
const QString kTick = QStringLiteral("1");
const QString kClear = QStringLiteral("0");

const FunctionSetUp kSetUps[] = {
    {PlaylistFunction::Create, {false, kBank}, {true, kQ}, {{}, QString()}, {true, kDefault}, 278, false,
     {true, {}}, {false, {}}, {false, {}}, {true, {}}, {false, {}},
     {false, kClear}, {false, {}}, {true, {}}, {true, {}},
     {true, QStringLiteral("I")}, {false, {}}, {true, kOff}, {true, kOff}, {false, kStar}, {false, kStar}},
    {PlaylistFunction::Append, {false, kBank}, {false, kQ}, {{}, QString()}, {{}, kDefault}, 278, false,
     {true, {}}, {true, {}}, {false, {}}, {true, {}}, {false, {}},
     {true, kClear}, {false, {}}, {true, {}}, {true, {}},
     {true, QStringLiteral("I")}, {false, QStringLiteral("C")}, {true, kOff}, {true, kOff}, {false, kStar}, {false, kStar}},
    {PlaylistFunction::Change, {{}, QString()}, {false, kQ}, {true, kAll}, {true, kAll}, 193, true,
     {false, {}}, {true, {}}, {true, {}}, {true, {}}, {true, {}},
     {true, kTick}, {true, {}}, {true, {}}, {true, {}},
     {true, kStar}, {true, {}}, {true, kStar}, {true, kStar}, {true, kStar}, {true, kStar}},
    {PlaylistFunction::Delete, {{}, QString()}, {false, kQ}, {{}, kAll}, {false, kAll}, 278, false,
     {false, {}}, {true, {}}, {true, {}}, {false, {}}, {false, {}},
     {true, kTick}, {true, {}}, {false, {}}, {true, {}},
     {false, kStar}, {true, {}}, {false, kStar}, {false, kStar}, {true, kStar}, {false, kStar}},
    {PlaylistFunction::Check, {{}, QString()}, {false, kQ}, {true, kAll}, {{}, kAll}, 278, false,
     {false, {}}, {true, {}}, {true, {}}, {false, {}}, {false, {}},
     {true, {}}, {{}, {}}, {false, {}}, {false, {}},
     {false, kStar}, {true, kStar}, {false, kStar}, {false, kStar}, {true, kStar}, {{}, kStar}},
    {PlaylistFunction::ScriptPlaylist, {false, kYms}, {true, kQ}, {{}, QString()}, {true, kDefault}, 278, false,
     {true, {}}, {true, {}}, {false, {}}, {true, {}}, {false, {}},
     {true, kClear}, {true, {}}, {true, {}}, {true, {}},
     {true, QStringLiteral("I")}, {false, {}}, {true, kOff}, {true, kOff}, {false, kStar}, {false, kStar}},
};

} // namespace

// Builds the controls at fixed places, connects them and ends by setting up "Create". No services
// are passed in, so that first set-up can run without them; FormActivate() repeats it when it
// first fills the memory lists.
TForm15::TForm15(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form15"));
    setWindowTitle(QStringLiteral("Create/edit playlist"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // The children have absolute positions and no layout, so a window of another size would not
    // move or stretch them.
    setFixedSize(kClientWidth, kClientHeight);

    auto* function = make<QGroupBox>(this, "GroupBox1", 6, 4, 479, 196);
    function->setTitle(QStringLiteral("Function"));
    RadioButton1 = make<QRadioButton>(function, "RadioButton1", 8, 18, 460, 20, QStringLiteral("Create new playlist."));
    RadioButton4 = make<QRadioButton>(function, "RadioButton4", 8, 38, 460, 20, QStringLiteral("Append to existing playlist."));
    RadioButton2 = make<QRadioButton>(function, "RadioButton2", 8, 58, 460, 20, QStringLiteral("Change existing playlist."));
    RadioButton5 = make<QRadioButton>(function, "RadioButton5", 8, 78, 460, 20, QStringLiteral("Delete complete subdirectories."));
    RadioButton3 = make<QRadioButton>(function, "RadioButton3", 8, 98, 460, 20,
                                      QStringLiteral("Check view/memory and bank directory of an existing playlist."));
    RadioButton6 = make<QRadioButton>(function, "RadioButton6", 8, 118, 460, 20,
                                      QStringLiteral("Create or append  YMS script playlist"));
    // Ticked before any signal is connected, so no set-up runs while later controls do not exist
    // yet; the constructor calls RadioButton1Click() itself at its end.
    RadioButton1->setChecked(true);
    make<QLabel>(function, "Label9", 8, 142, 120, 18, QStringLiteral("Playlist file name"));
    Edit2 = make<QLineEdit>(function, "Edit2", 8, 160, 300, 24, QStringLiteral("? "));
    make<QLabel>(function, "Label1", 312, 164, 36, 18, QStringLiteral(".tsv"));
    Button4 = make<QPushButton>(function, "Button4", 352, 140, 120, 24, QStringLiteral("Select a playlist"));
    Button11 = make<QPushButton>(function, "Button11", 352, 166, 120, 24, QStringLiteral("Append a playlist"));

    GroupBox2 = make<QGroupBox>(this, "GroupBox2", 6, 204, 479, 222);
    GroupBox2->setTitle(QStringLiteral("Directory / File"));
    make<QLabel>(GroupBox2, "Label6", 8, 18, 250, 18, QStringLiteral("Scan bank directory or a  file"));
    Edit1 = make<QLineEdit>(GroupBox2, "Edit1", 8, 36, 250, 24);
    Edit1->setReadOnly(true);
    Button3 = make<QPushButton>(GroupBox2, "Button3", 262, 20, 210, 22, QStringLiteral("Select a bank directory"));
    Button9 = make<QPushButton>(GroupBox2, "Button9", 262, 44, 210, 22, QStringLiteral("Select a bank file"));
    make<QLabel>(GroupBox2, "Label5", 8, 70, 380, 18,
                 QStringLiteral("Filter: Basic bank directory of the digital workstation"));
    Edit3 = make<QLineEdit>(GroupBox2, "Edit3", 8, 88, 200, 24, kAll);
    Edit3->setReadOnly(true);
    Label2 = make<QLabel>(GroupBox2, "Label2", 212, 92, 60, 18, QStringLiteral("Drive"));
    // FormActivate() decides whether this caption shows, together with the length of the memory
    // lists.
    Label2->hide();
    ComboBox4 = make<QComboBox>(GroupBox2, "ComboBox4", 274, 88, 44, 24);
    Button7 = make<QPushButton>(GroupBox2, "Button7", 322, 88, 40, 24, QStringLiteral("All"));
    Button5 = make<QPushButton>(GroupBox2, "Button5", 366, 88, 106, 24, QStringLiteral("Playlist entries"));
    CheckBox3 = make<QCheckBox>(GroupBox2, "CheckBox3", 8, 116, 200, 20, QStringLiteral("Playlist / Directory"));
    Label16 = make<QLabel>(GroupBox2, "Label16", 212, 118, 120, 18, QStringLiteral("USB Bank dir."));
    Label16->hide();
    Label7 = make<QLabel>(GroupBox2, "Label7", 8, 138, 380, 18,
                          QStringLiteral("New basic bank directory of the digital workstation"));
    // While the new sub-folder shows, the shorter caption stands over the
    // narrowed base folder and leaves the sub-folder's caption its place.
    Label12 = make<QLabel>(GroupBox2, "Label12", 8, 138, 194, 18, QStringLiteral("New basic bank directory"));
    Edit4 = make<QLineEdit>(GroupBox2, "Edit4", 8, 156, 278, 24, kAll);
    Label13 = make<QLabel>(GroupBox2, "Label13", 206, 138, 150, 18, QStringLiteral("New SubDir"));
    Edit5 = make<QLineEdit>(GroupBox2, "Edit5", 206, 156, 80, 24);
    make<QLabel>(GroupBox2, "Label8", 8, 188, 60, 18, QStringLiteral("Drive"));
    ComboBox2 = make<QComboBox>(GroupBox2, "ComboBox2", 70, 184, 44, 24);
    Button8 = make<QPushButton>(GroupBox2, "Button8", 118, 184, 40, 24, QStringLiteral("All"));
    Button6 = make<QPushButton>(GroupBox2, "Button6", 162, 184, 106, 24, QStringLiteral("Playlist entries"));
    ListBox1 = make<QListWidget>(GroupBox2, "ListBox1", 320, 48, 40, 24);
    ListBox1->setSortingEnabled(true);
    ListBox1->hide();
    Memo1 = make<QPlainTextEdit>(GroupBox2, "Memo1", 368, 46, 50, 28);
    Memo1->setReadOnly(true);
    Memo1->hide();
    // "*" must stay the first entry: setCurrentIndex(0) is used for "no particular drive", and
    // Button5Click() takes index 0 or below as no usable letter.
    for (QComboBox* drive : {ComboBox2, ComboBox4})
        drive->addItems({kStar, QStringLiteral("C"), QStringLiteral("E"), QStringLiteral("I"), QStringLiteral("J"),
                         QStringLiteral("K")});

    auto* parameters = make<QGroupBox>(this, "GroupBox3", 6, 430, 479, 150);
    parameters->setTitle(QStringLiteral("Parameters"));
    CheckBox1 = make<QCheckBox>(parameters, "CheckBox1", 8, 18, 460, 20,
                                QStringLiteral(" Delete entry if the linked bank is missing on the computer."));
    CheckBox2 = make<QCheckBox>(parameters, "CheckBox2", 8, 38, 460, 20,
                                QStringLiteral(" If a setting is not possible, set this setting to off."));
    CheckBox2->setChecked(true);
    CheckBox4 = make<QCheckBox>(parameters, "CheckBox4", 8, 58, 200, 20, QStringLiteral("Sort by title."));
    CheckBox5 = make<QCheckBox>(parameters, "CheckBox5", 220, 58, 200, 20, QStringLiteral("Sort by directory."));
    make<QLabel>(parameters, "Label10", 8, 82, 100, 18, QStringLiteral("Memory new"));
    // Stays empty here, as does ComboBox5: FormActivate() fills both, since the number of memories
    // depends on whether the drive selection is shown.
    ComboBox3 = make<QComboBox>(parameters, "ComboBox3", 8, 100, 100, 24);
    make<QLabel>(parameters, "Label4", 120, 82, 100, 18, QStringLiteral("Memory filter"));
    ComboBox5 = make<QComboBox>(parameters, "ComboBox5", 120, 100, 100, 24);
    make<QLabel>(parameters, "Label11", 232, 82, 100, 18, QStringLiteral("Openview new"));
    ComboBox1 = make<QComboBox>(parameters, "ComboBox1", 232, 100, 100, 24);
    make<QLabel>(parameters, "Label3", 344, 82, 100, 18, QStringLiteral("Openview filter"));
    ComboBox6 = make<QComboBox>(parameters, "ComboBox6", 344, 100, 100, 24);
    // The order is relied on: index 0 is "*" and index 1 is "OFF", and Button10Click() and the
    // resets pick entries by these numbers.
    for (QComboBox* view : {ComboBox1, ComboBox6})
        view->addItems({kStar, kOff, QStringLiteral("TEXT"), QStringLiteral("SCORE"), QStringLiteral("LYRIC")});
    SpinEdit1 = make<QSpinBox>(parameters, "SpinEdit1", 400, 18, 70, 24);
    SpinEdit1->setMaximum(2500);
    SpinEdit1->hide();

    BitBtn1 = make<QPushButton>(this, "BitBtn1", 6, 588, 100, 28, QStringLiteral("Exit"));
    // Wide enough for its longest caption, "Close check the settings".
    Button10 = make<QPushButton>(this, "Button10", 120, 588, 250, 28, QStringLiteral("Check the settings"));
    Button2 = make<QPushButton>(this, "Button2", 385, 588, 100, 28, QStringLiteral("Execute"));

    // Button4Click() enables it once a playlist has been picked for "Append". job() passes the
    // enabled state on as mergeOffered, so it is more than a matter of looks.
    Button11->setEnabled(false);

    // Language keys until the window set shows their texts.
    const std::pair<QWidget*, const char*> hints[] = {
        {function, "16002"},     {Edit2, "16005"},
        {RadioButton1, "16003"}, {RadioButton2, "16004"}, {RadioButton3, "16007"}, {RadioButton4, "16008"},
        {Button4, "16009"},      {Button11, "16010"},     {RadioButton6, "16011"}, {Edit1, "16012"},
        {Edit3, "16013"},        {Edit4, "16015"},        {ComboBox4, "16017"},    {ComboBox2, "16018"},
        {Button7, "16019"},      {CheckBox3, "16020"},    {ListBox1, "16021"},     {ComboBox3, "16022"},
        {ComboBox5, "16024"},    {ComboBox6, "16026"},    {ComboBox1, "16028"},    {BitBtn1, "16030"},
    };
    for (const auto& [control, key] : hints)
        control->setToolTip(QLatin1String(key));

    // clicked, not toggled: a click on the function that is ticked already sets it up afresh, and
    // a tick set by code does not.
    connect(RadioButton1, &QRadioButton::clicked, this, &TForm15::RadioButton1Click);
    // toggled comes from the button that loses the tick as well as from the one that gains it.
    // Without the test the function being left would be set up too.
    connect(RadioButton4, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton4Change();
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton2Change();
    });
    connect(RadioButton3, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton3Change();
    });
    connect(RadioButton5, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton5Change();
    });
    connect(RadioButton6, &QRadioButton::clicked, this, &TForm15::RadioButton6Click);
    // The reverse of the others: it acts when the tick goes away, to take the script folder out of
    // Edit1.
    connect(RadioButton6, &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            RadioButton6Change();
    });
    // Comes on Return and when the field loses the focus, so a typed name is completed either way.
    connect(Edit2, &QLineEdit::editingFinished, this, &TForm15::Edit2MouseLeave);
    connect(Button4, &QPushButton::clicked, this, &TForm15::Button4Click);
    connect(Button3, &QPushButton::clicked, this, &TForm15::Button3Click);
    connect(Button9, &QPushButton::clicked, this, &TForm15::Button9Click);
    connect(Button5, &QPushButton::clicked, this, &TForm15::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm15::Button6Click);
    // toggled also comes when setUpFunction() changes the tick, which keeps the captions of
    // Button5 and Button6 in step with it.
    connect(CheckBox3, &QCheckBox::toggled, this, &TForm15::CheckBox3Change);
    connect(CheckBox2, &QCheckBox::toggled, this, &TForm15::CheckBox2Change);
    // A line edit has no click signals of its own; a click into a field or a
    // choice takes its red mark away, also where the field is read-only.
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Edit2, Edit3, Edit4, Edit5, ComboBox1, ComboBox2, ComboBox3,
                                                      ComboBox4, ComboBox5, ComboBox6})
        w->installEventFilter(this);
    connect(ListBox1, &QListWidget::itemClicked, this, &TForm15::ListBox1Click);
    connect(Button7, &QPushButton::clicked, this, &TForm15::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TForm15::Button8Click);
    // activated comes only from the player's choice, so the handler can select another entry
    // itself without being called again.
    connect(ComboBox2, &QComboBox::activated, this, &TForm15::ComboBox2Change);
    connect(ComboBox4, &QComboBox::activated, this, &TForm15::ComboBox4Change);
    // textEdited comes from typing and not from setText(), so a handler may write the corrected
    // text back without calling itself. Code that sets the text and wants it corrected has to call
    // the handler.
    connect(Edit3, &QLineEdit::textEdited, this, &TForm15::Edit3Change);
    connect(Edit4, &QLineEdit::textEdited, this, &TForm15::Edit4Change);
    connect(Edit5, &QLineEdit::textEdited, this, &TForm15::Edit5Change);
    connect(Edit5, &QLineEdit::editingFinished, this, &TForm15::Edit5EditingDone);
    // The two sort orders exclude each other, yet both may be off, which a pair of radio buttons
    // would not allow. Ticking one clears the other, whose own toggled(false) clears nothing
    // further, so the calls end there.
    connect(CheckBox4, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            CheckBox5->setChecked(false);
        markRed(CheckBox4, false);
        markRed(CheckBox5, false);
    });
    connect(CheckBox5, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            CheckBox4->setChecked(false);
        markRed(CheckBox4, false);
        markRed(CheckBox5, false);
    });
    // Clicking or changing a control takes its red mark away.
    for (QComboBox* box : {ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5, ComboBox6})
        connect(box, &QComboBox::activated, this, [this, box] { markRed(box, false); });
    // textChanged also answers setText(), so code that writes a text and marks the field must mark
    // it last.
    for (QLineEdit* edit : {Edit1, Edit2, Edit3, Edit4, Edit5})
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { markRed(edit, false); });
    connect(Button2, &QPushButton::clicked, this, &TForm15::Button2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm15::BitBtn1Click);
    connect(Button10, &QPushButton::clicked, this, &TForm15::Button10Click);
    connect(Button11, &QPushButton::clicked, this, &TForm15::Button11Click);
    // A text edit gets its mouse events on the viewport, so a filter on Memo1 itself would not see
    // the click.
    Memo1->viewport()->installEventFilter(this);

    Edit4->setFixedWidth(278);
    showNewSubDir(false);
    CheckBox3->setChecked(false);
    // Called by hand, because the box was clear already and toggled comes only on a change.
    CheckBox3Change();
    RadioButton1Click();
}

// Only watches: the event goes on to the control in each case, so a click still sets the cursor or
// opens the list.
bool TForm15::eventFilter(QObject* watched, QEvent* event)
{
    // Edit2 is left out because Edit2Click() clears its mark itself, and does so only while the
    // field is enabled.
    if (event->type() == QEvent::MouseButtonPress && watched != Edit2 && watched->isWidgetType())
        markRed(static_cast<QWidget*>(watched), false);
    // The enabled test keeps a click on the greyed field from cutting its path down to a bare
    // name.
    if (watched == Edit2 && event->type() == QEvent::MouseButtonPress && Edit2->isEnabled())
        Edit2Click();
    else if (watched == Edit5 && event->type() == QEvent::MouseButtonDblClick)
        Edit5DblClick();
    else if (watched == Memo1->viewport() && event->type() == QEvent::MouseButtonPress)
        Memo1Click();
    return QWidget::eventFilter(watched, event);
}

// False stands both for "no service" and for the answer no. Button6Click() uses it as a question's
// answer, so without the service the chosen folder is not split.
bool TForm15::tell(const foundation::UserMessage& message)
{
    return m_services.tell && m_services.tell(message);
}

// Without the service the answer is no: the window then offers eight memories and keeps the view
// boxes off.
bool TForm15::driveSelectionShown() const
{
    return m_services.driveSelectionShown && m_services.driveSelectionShown();
}

// A control that was never marked has no such property, and the empty value reads as false.
bool TForm15::markedRed(const QWidget* control)
{
    return control && control->property(kRedMark).toBool();
}

void TForm15::markRed(QWidget* control, bool red)
{
    // Does nothing when the state is right already. Unmarking sets an empty style sheet, so
    // without this a control that was never marked would lose one of its own. Null is accepted
    // because controlOf() can return it.
    if (!control || markedRed(control) == red)
        return;
    control->setProperty(kRedMark, red);
    control->setStyleSheet(red ? QStringLiteral("background-color: #FF0000;") : QString());
}

void TForm15::ResetPlaylistControlColors()
{
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Edit2, Edit3, Edit4, Edit5, ComboBox1, ComboBox2, ComboBox3,
                                                      ComboBox4, ComboBox5, ComboBox6, CheckBox4, CheckBox5})
        markRed(w, false);
}

void TForm15::ResetPlaylistFilterCombos()
{
    // The two drive boxes are not touched here; EnablePlaylistControls() handles them itself.
    for (QComboBox* box : {ComboBox1, ComboBox3, ComboBox5, ComboBox6}) {
        box->setCurrentIndex(0);
        box->setEnabled(false);
    }
}

foundation::PlaylistWorkFolder TForm15::newBaseFolder() const
{
    const QString letter = ComboBox2->currentText();
    // An empty text means nothing is selected in the box; "I" then stands in, as it does where a
    // definite drive is needed.
    const QChar drive = letter.isEmpty() ? QLatin1Char('I') : letter.at(0);
    // Without settings the question is asked with an empty folder, so callers still get a result
    // whose status they can test.
    if (!m_services.settings)
        return foundation::playlistWorkFolder(QString(), drive);
    return foundation::playlistBankFolder(*m_services.settings, drive, m_services.programDir,
                                          platform::MountTable::system());
}

QString TForm15::defaultNewBase()
{
    // The same folder every other writer of playlist lines uses: a stored
    // drive form ("E:\Bank") gets the chosen letter, a folder of the stick as
    // mounted here is taken from below its mount root, and without a Sync
    // folder the configuration's Bank folder as its device folder stands for
    // the drive.
    const foundation::PlaylistWorkFolder work = newBaseFolder();
    // Remembered for Button2Click(), which tries again when "Execute" finds the field empty.
    m_newBaseUnknown = !work.ok();
    switch (work.status) {
    case foundation::PlaylistWorkFolder::Status::Ok:
        return work.folder;
    case foundation::PlaylistWorkFolder::Status::NotSet:
    case foundation::PlaylistWorkFolder::Status::NotMounted:
        // Never a folder guessed or made from the computer's own root: the
        // field stays empty, and "Execute" says what is missing.
        return {};
    }
    // The switch has no default branch; any value it does not name ends here with an empty folder.
    return {};
}

// The two directions are not mirror images. Off disables the pickers and resets texts and choices;
// on only enables, and the texts come back through setUpFunction(), which calls this first and
// then applies its row.
void TForm15::EnablePlaylistControls(bool on)
{
    if (on) {
        for (QWidget* w : std::initializer_list<QWidget*>{Button3, Button6, Button9, CheckBox4, CheckBox5, CheckBox2,
                                                          ComboBox3, ComboBox1, ComboBox2})
            w->setEnabled(true);
        // These two depend on the ticked radio button, so the tick must be in place before this is
        // called.
        CheckBox1->setEnabled(!RadioButton3->isChecked());
        ComboBox6->setEnabled(RadioButton2->isChecked());
    } else {
        // Edit2 is deliberately absent from this branch: Button11Click() calls it first and reads
        // the merge target from that field afterwards.
        for (QWidget* w : std::initializer_list<QWidget*>{Button3, Button5, Button6, Button7, Button8, Button9,
                                                          CheckBox1, CheckBox2, ComboBox4})
            w->setEnabled(false);
        CheckBox4->setChecked(false);
        CheckBox5->setChecked(false);
        ResetPlaylistFilterCombos();
        for (QComboBox* box : {ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5})
            box->setCurrentIndex(0);
        Edit4->setText(kAll);
        Edit3->setText(kAll);
        Edit1->clear();
    }
    // Comes last so that it wins over both branches: without the drive selection the view boxes
    // stay off whatever was enabled above.
    if (!driveSelectionShown()) {
        selectText(ComboBox1, kOff);
        ComboBox6->setCurrentIndex(0);
        for (QComboBox* box : {ComboBox1, ComboBox2, ComboBox6})
            box->setEnabled(false);
    }
}

// Works in layers, each overwriting the one before: the common state, the function's row, then the
// exceptions that hang on the drive selection. A change to the order changes which of them wins.
void TForm15::setUpFunction(PlaylistFunction function)
{
    // A preview or report describes the function that was ticked before.
    ShowCheckSettingsHint();
    // Gives the base for whatever the row leaves unset. The Check row says nothing about
    // CheckBox1, for example, so that box keeps the state set here: disabled, as RadioButton3 is
    // ticked.
    EnablePlaylistControls(true);
    const FunctionSetUp* setUp = nullptr;
    for (const FunctionSetUp& s : kSetUps) {
        if (s.function == function)
            setUp = &s;
    }
    // A function without a row ends here with just the common state.
    if (!setUp)
        return;
    const QString bankFolder = m_services.settings ? m_services.settings->setup.bankFolder : QString();
    // Turns the table's placeholders into folders at the moment of the set-up, so changed settings
    // and a stick that came or went are taken into account.
    const auto value = [&](const QString& text) {
        if (text == kBank)
            return bankFolder;
        if (text == kDefault)
            return defaultNewBase();
        // Joined without a separator: programDir has to end with "/".
        if (text == kYms)
            return m_services.programDir + QStringLiteral("YMS/Bank");
        return text;
    };
    const auto apply = [](const Set& set, std::initializer_list<QWidget*> widgets) {
        for (QWidget* w : widgets) {
            if (set.on)
                w->setEnabled(*set.on);
        }
    };
    const auto applyEdit = [&](const Set& set, QLineEdit* edit) {
        if (set.on)
            edit->setEnabled(*set.on);
        // Only edits go through value(); a placeholder given for a combo box or a check box would
        // be taken literally.
        if (set.text)
            edit->setText(value(*set.text));
    };
    const auto applyBox = [&](const Set& set, QComboBox* box) {
        if (set.on)
            box->setEnabled(*set.on);
        if (set.text)
            selectText(box, *set.text);
    };
    const auto applyCheck = [](const Set& set, QCheckBox* box) {
        if (set.on)
            box->setEnabled(*set.on);
        // "1" ticks the box and any other text clears it; a row that wants the tick kept leaves
        // the text unset.
        if (set.text)
            box->setChecked(*set.text == kTick);
    };
    // The new drive first: the default new base is built from it.
    applyBox(setUp->comboBox2, ComboBox2);
    applyEdit(setUp->edit1, Edit1);
    applyEdit(setUp->edit2, Edit2);
    applyEdit(setUp->edit3, Edit3);
    applyEdit(setUp->edit4, Edit4);
    Edit4->setFixedWidth(setUp->edit4Width);
    // Must agree with the width set just before: at 278 Edit4 would lie under Edit5.
    showNewSubDir(setUp->newSubDirShown);
    apply(setUp->sourcePickers, {Button3, Button9});
    apply(setUp->playlistPicker, {Button4});
    apply(setUp->filterPicker, {Button5, Button7});
    apply(setUp->newBasePicker, {Button6});
    apply(setUp->newBaseAll, {Button8});
    applyCheck(setUp->checkBox3, CheckBox3);
    applyCheck(setUp->checkBox1, CheckBox1);
    applyCheck(setUp->checkBox2, CheckBox2);
    apply(setUp->sortBoxes, {CheckBox4, CheckBox5});
    applyBox(setUp->comboBox4, ComboBox4);
    applyBox(setUp->comboBox3, ComboBox3);
    applyBox(setUp->comboBox1, ComboBox1);
    applyBox(setUp->comboBox5, ComboBox5);
    applyBox(setUp->comboBox6, ComboBox6);
    Button11->setEnabled(false);
    // The Check row leaves this box's state unset because it depends on the drive selection, which
    // a fixed table cannot hold.
    if (function == PlaylistFunction::Check)
        ComboBox6->setEnabled(driveSelectionShown());
    // Lifts the row's "disabled": deletions can be narrowed by view when there are views to
    // choose.
    if (function == PlaylistFunction::Delete && driveSelectionShown())
        ComboBox6->setEnabled(true);
    if (!driveSelectionShown()) {
        selectText(ComboBox1, kOff);
        ComboBox6->setCurrentIndex(0);
        ComboBox1->setEnabled(false);
        ComboBox6->setEnabled(false);
        // Without the drive selection only the two functions that make a playlist keep the new
        // drive; for "Append" this overrides the row, which enables the box.
        ComboBox2->setEnabled(function == PlaylistFunction::Create || function == PlaylistFunction::ScriptPlaylist);
    }
    clearMergePair();
    ResetPlaylistControlColors();
    // The folders belong to the playlist they were read from; an empty list makes the next picker
    // read them again.
    ListBox1->clear();
}

// Both names go together. Button11Click() keeps a target that is already there, so one left from
// an earlier attempt would be used in place of the playlist now in Edit2.
void TForm15::clearMergePair()
{
    MergeTargetPlaylist.clear();
    MergeSourcePlaylist.clear();
}

void TForm15::RadioButton1Click()
{
    setUpFunction(PlaylistFunction::Create);
}

void TForm15::RadioButton4Change()
{
    setUpFunction(PlaylistFunction::Append);
}

void TForm15::RadioButton2Change()
{
    setUpFunction(PlaylistFunction::Change);
}

void TForm15::RadioButton3Change()
{
    setUpFunction(PlaylistFunction::Check);
}

void TForm15::RadioButton5Change()
{
    setUpFunction(PlaylistFunction::Delete);
}

void TForm15::RadioButton6Click()
{
    setUpFunction(PlaylistFunction::ScriptPlaylist);
}

void TForm15::RadioButton6Change()
{
    // The script folder is no source for the other functions.
    Edit1->setText(m_services.settings ? m_services.settings->setup.bankFolder : QString());
}

PlaylistFunction TForm15::tickedFunction() const
{
    if (RadioButton4->isChecked())
        return PlaylistFunction::Append;
    if (RadioButton2->isChecked())
        return PlaylistFunction::Change;
    if (RadioButton5->isChecked())
        return PlaylistFunction::Delete;
    if (RadioButton3->isChecked())
        return PlaylistFunction::Check;
    if (RadioButton6->isChecked())
        return PlaylistFunction::ScriptPlaylist;
    // "Create" is the fallback: it also answers when none of the buttons tested above is ticked.
    return PlaylistFunction::Create;
}

void TForm15::FormActivate()
{
    // The memory boxes offer ten memories with the drive selection and eight without it.
    // PlaylistMemoryListSize remembers for which count they were filled, and 0 asks for a new
    // fill, so showing the window again normally keeps the player's choices.
    const int wanted = driveSelectionShown() ? 10 : 8;
    if (PlaylistMemoryListSize != wanted)
        PlaylistMemoryListSize = 0;
    // Can only take the enabled state away: a box that was off stays off.
    ComboBox1->setEnabled(ComboBox1->isEnabled() && !RadioButton3->isChecked() && !RadioButton5->isChecked());
    // The menu's UpdateMemoryCheckHint enables it for every function; a new
    // playlist has no views to filter.
    ComboBox6->setEnabled(ComboBox6->isEnabled() && !RadioButton1->isChecked());
    if (PlaylistMemoryListSize != 0)
        return;
    // "*" and "OFF" come before the numbers, so memory m stands at index m + 1, memory 3 at index
    // 4. Button10Click() relies on "OFF" at index 1.
    for (QComboBox* memory : {ComboBox3, ComboBox5}) {
        memory->clear();
        memory->addItems({kStar, kOff});
        for (int m = 1; m <= wanted; ++m)
            memory->addItem(QString::number(m));
    }
    // Clearing lost the old choice, and a refilled box stands at its first entry; that is right
    // for the filter but not for the new memory, which starts at "OFF".
    selectText(ComboBox3, kOff);
    PlaylistMemoryListSize = wanted;
    Label2->setVisible(wanted == 10);
    // The set-up made by the constructor found empty memory boxes. It is repeated now that there
    // are entries to select, which also resets the other fields; this happens only after a new
    // fill.
    if (RadioButton1->isChecked())
        RadioButton1Click();
}

void TForm15::UpdateMemoryCheckHint()
{
    // Without the drive selection there are no views to set or to filter: both boxes go to their
    // neutral entries, "OFF" and "*", and the caption of "Check" no longer speaks of views.
    if (!driveSelectionShown()) {
        ComboBox1->setEnabled(false);
        ComboBox6->setEnabled(false);
        selectText(ComboBox1, kOff);
        ComboBox6->setCurrentIndex(0);
        RadioButton3->setText(foundation::caption("Check memory and bank directory of an existing playlist."));
    } else if (RadioButton2->isEnabled()) {
        ComboBox1->setEnabled(true);
        ComboBox6->setEnabled(true);
        RadioButton3->setText(foundation::caption("Check view/memory and bank directory of an existing playlist."));
    }
}

void TForm15::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Runs each time the window is shown, so a drive selection switched on or off meanwhile gives
    // the memory lists their new length.
    FormActivate();
}

void TForm15::closeEvent(QCloseEvent* event)
{
    // The window only hides, through its own button; while that is disabled
    // a close request is ignored.
    event->ignore();
    // While a function runs, the same handler asks it to stop and leaves the window open.
    if (BitBtn1->isEnabled())
        BitBtn1Click();
}

// Turns the path into a bare name for editing: "/lists/Gala.tsv" becomes "Gala.tsv" and, without
// its last four characters, "Gala". Edit2MouseLeave() builds the path again when the editing ends.
void TForm15::Edit2Click()
{
    markRed(Edit2, false);
    QString text = Edit2->text().trimmed();
    // "?" stands for "no playlist chosen" and would only be in the way of typing.
    if (text == QLatin1String("?"))
        text.clear();
    text = QFileInfo(text).fileName();
    if (text.contains(QLatin1Char('.')))
        text.chop(4);
    Edit2->setText(text);
}

void TForm15::Edit2MouseLeave()
{
    QString text = Edit2->text().trimmed();
    if (text.isEmpty()) {
        Edit2->setText(QStringLiteral("?"));
        return;
    }
    // A "?" anywhere means that no name was given; without settings there is no folder to put the
    // playlist in.
    if (text.contains(QLatin1Char('?')) || !m_services.settings)
        return;
    // A typed name becomes a new playlist in Setup's playlist folder.
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Cuts at the first dot, then keeps what follows the last slash: "sub\Gala.txt" gives
    // "sub/Gala.txt", "sub/Gala" and at last "Gala".
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        text.truncate(dot);
    text = text.mid(text.lastIndexOf(QLatin1Char('/')) + 1);
    // An absolute path, such as the file chooser returns, is a playlist picked on purpose and
    // stays as it is. Only a relative text is taken as a new name.
    if (text.isEmpty() || QFileInfo(Edit2->text()).isAbsolute()) {
        if (text.isEmpty())
            Edit2->setText(QStringLiteral("?"));
        return;
    }
    SelectedPlaylistFolder = m_services.settings->setup.playlistFolder;
    const QString path = QDir::cleanPath(SelectedPlaylistFolder + QLatin1Char('/') + text + QStringLiteral(".tsv"));
    Edit2->setText(path);
    // A new name must not meet an existing playlist, whatever the letter case: "gala.tsv" is
    // refused where "Gala.tsv" lies in the folder.
    if (!platform::resolveCaseInsensitive(path).isEmpty()) {
        tell(foundation::UserMessage::alert(QStringLiteral("16218"), path));
        Edit2->setText(QStringLiteral("?"));
    }
}

void TForm15::Button4Click()
{
    // Button11Click() switches the controls off when a merge is begun; picking a playlist to
    // append to makes them usable again.
    if (RadioButton4->isChecked())
        EnablePlaylistControls(true);
    const QString folder = m_services.settings ? m_services.settings->setup.playlistFolder : QString();
    if (!platform::isFolderSet(folder)) {
        tell(foundation::UserMessage::alert(QStringLiteral("16209")));
        return;
    }
    // A newly picked playlist starts over, so a target or source from an earlier merge must not
    // survive it.
    clearMergePair();
    // "Create" takes a typed name, so there is nothing to pick.
    if (RadioButton1->isChecked() || !m_services.chooseFile)
        return;
    ListBox1->clear();
    const QString chosen = m_services.chooseFile(folder, kPlaylistFilter);
    if (chosen.isEmpty())
        return;
    Edit2->setText(chosen);
    SelectedPlaylistFolder = QFileInfo(chosen).absolutePath();
    // Merging is offered only now, because the playlist just picked becomes its target.
    if (RadioButton4->isChecked())
        Button11->setEnabled(true);
}

void TForm15::Button3Click()
{
    const QString bankFolder = m_services.settings ? m_services.settings->setup.bankFolder : QString();
    if (!platform::isFolderSet(bankFolder)) {
        tell(foundation::UserMessage::alert(QStringLiteral("16209")));
        return;
    }
    if (!m_services.chooseFolder)
        return;
    // The script playlist reads its banks from the program's own folder, so the chooser opens
    // there.
    const QString start = RadioButton6->isChecked() ? m_services.programDir + QStringLiteral("YMS/Bank") : bankFolder;
    const QString chosen = m_services.chooseFolder(start);
    if (chosen.isEmpty())
        return;
    Edit1->setText(chosen);
    // Compared as text after cleaning both paths and ignoring letter case. The second test lets
    // the script folder through, which need not lie below Setup's bank folder.
    const bool inBanks = QDir::cleanPath(chosen).startsWith(QDir::cleanPath(bankFolder), Qt::CaseInsensitive)
                         || chosen.contains(QLatin1String("/yms/bank"), Qt::CaseInsensitive);
    if (!inBanks) {
        tell(foundation::UserMessage::alert(QStringLiteral("16216"), chosen));
        Edit1->clear();
        // Marked after the clear: the change of text takes the red mark away, so the other order
        // would leave the field unmarked.
        markRed(Edit1);
        return;
    }
    // Needed besides the textChanged handler, which stays silent when the folder chosen is the one
    // already shown.
    markRed(Edit1, false);
}

void TForm15::Button9Click()
{
    const QString bankFolder = m_services.settings ? m_services.settings->setup.bankFolder : QString();
    if (!m_services.chooseFile)
        return;
    const QString chosen = m_services.chooseFile(bankFolder, kBankFileFilter);
    if (chosen.isEmpty())
        return;
    Edit1->setText(chosen);
    markRed(Edit1, false);
}

void TForm15::CollectPlaylistNames(const QString& Path)
{
    // Emptied before the file is opened, so a playlist that cannot be read, or is too large,
    // leaves an empty list and not the folders of another one.
    ListBox1->clear();
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPlaylistFileBytes)
        return;
    QStringList folders;
    QString previous;
    const QList<QByteArray> lines = playlistLines(file.readAll());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        if (line.isEmpty() || isPlaylistHeaderLine(line, i == 0))
            continue;
        QString filePath = QString::fromUtf8(splitPlaylistColumns(line).FILEPATH);
        filePath.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // Keeps the closing slash: "E:/Bank/Rock/Song.RGT" gives "E:/Bank/Rock/". A path without a
        // slash gives an empty text, and the entry is passed over.
        const QString folder = filePath.left(filePath.lastIndexOf(QLatin1Char('/')) + 1);
        if (folder.isEmpty() || folder == previous)
            continue;
        // Neighbouring entries often share a folder; remembering the last one spares them the
        // search through the list, while contains() catches repeats further apart.
        previous = folder;
        QString base = folder;
        base.chop(1);
        base = base.left(base.lastIndexOf(QLatin1Char('/')));
        // Offers the folder and the one above it, here "E:/Bank/Rock/" and "E:/Bank". Only the
        // first ends with a slash, and ListBox1Click() tells the two apart by that.
        for (const QString& item : {folder, base}) {
            if (!item.isEmpty() && !folders.contains(item))
                folders << item;
        }
    }
    ListBox1->addItems(folders);
}

// Fills the filter in Edit3 in one of two ways: from the folders named in the playlist, where
// ListBox1Click() finishes the job, or from a folder on the stick, translated into the keyboard's
// form here.
void TForm15::Button5Click()
{
    if (CheckBox3->isChecked()) {
        // "?" and a bare name fail this test, as there is no playlist file yet to read folders
        // from.
        if (!Edit2->text().toUpper().contains(QLatin1String(".TSV"))) {
            tell(foundation::UserMessage::alert(QStringLiteral("16217")));
            return;
        }
        // Read once and kept while the same playlist is in use; the places that change the
        // playlist empty the list.
        if (ListBox1->count() == 0)
            CollectPlaylistNames(Edit2->text().trimmed());
        // Lays the list over the controls of the group box: 479 by 222 gives a list of 463 by 192.
        // ListBox1Click() makes it small again.
        ListBox1->setGeometry(6, 2, GroupBox2->width() - 16, GroupBox2->height() - 30);
        ListBox1->show();
        ListBox1->raise();
        // Tells ListBox1Click() which field the click is for: "F" the filter in Edit3, "N" the new
        // base in Edit4.
        DirectoryPickerTarget = QLatin1Char('F');
        return;
    }
    if (!m_services.chooseFolder)
        return;
    const QString start = m_services.settings ? m_services.settings->WorkstationBankDir : QString();
    const QString chosen = m_services.chooseFolder(start);
    if (chosen.isEmpty())
        return;
    // The folder as the keyboard names it: a drive letter the stick's folder
    // names itself, else the filter's own ("E" while it stands at "*"), and
    // the part below the mount root.
    QString letter;
    QString rest;
    // A folder with its own drive letter keeps it: "E:\Bank" gives "E" and "\Bank", which end up
    // as "E:/Bank/" in the filter.
    if (chosen.size() > 1 && chosen.at(1) == QLatin1Char(':')) {
        letter = chosen.left(1).toUpper();
        rest = chosen.mid(2);
    } else {
        letter = ComboBox4->currentText();
        rest = platform::pathWithoutDrive(chosen);
        if (rest.isEmpty())
            rest = chosen;
    }
    // findText() gives -1 for a letter the box does not offer and 0 for "*"; neither names a
    // drive, so "E" stands in.
    if (ComboBox4->findText(letter) <= 0)
        letter = QStringLiteral("E");
    selectText(ComboBox4, letter);
    // The entries' folders end with "/"; so must the filter to match them.
    Edit3->setText(slashForm(letter + QLatin1Char(':') + rest + QLatin1Char('/')));
}

void TForm15::CheckBox3Change()
{
    const bool fromPlaylist = CheckBox3->isChecked();
    const QString caption = foundation::caption(fromPlaylist ? "Playlist entries" : "USB directory");
    Button5->setText(caption);
    Button6->setText(caption);
    Label16->setVisible(!fromPlaylist);
}

void TForm15::CheckBox2Change()
{
    markRed(Edit2, false);
    if (RadioButton2->isChecked())
        markRed(Edit1, false);
}

void TForm15::Edit5DblClick()
{
    Edit5->clear();
}

// Fills the new base in Edit4 and, where it applies, the sub-folder in Edit5. As in
// Button5Click(), the source is the playlist's own folders or a folder chosen on the stick.
void TForm15::Button6Click()
{
    if (!Edit2->text().toUpper().contains(QLatin1String(".TSV"))) {
        tell(foundation::UserMessage::alert(QStringLiteral("16217")));
        return;
    }
    // Starts from the single wide field; the sub-folder comes back below only if the chosen folder
    // is split.
    showNewSubDir(false);
    Edit4->setFixedWidth(278);
    if (CheckBox3->isChecked()) {
        if (ListBox1->count() == 0)
            CollectPlaylistNames(Edit2->text().trimmed());
        ListBox1->setGeometry(6, 2, GroupBox2->width() - 16, GroupBox2->height() - 30);
        ListBox1->show();
        ListBox1->raise();
        DirectoryPickerTarget = QLatin1Char('N');
        return;
    }
    if (!m_services.chooseFolder)
        return;
    const QString start = m_services.settings ? m_services.settings->WorkstationBankDir : QString();
    const QString chosen = m_services.chooseFolder(start);
    if (chosen.isEmpty())
        return;
    // The folder as the keyboard names it: the chosen drive letter and the
    // part below the stick's mount root.
    if (ComboBox2->currentText() == kStar)
        selectText(ComboBox2, QStringLiteral("I"));
    const QString letter = ComboBox2->currentText();
    QString rest = platform::pathWithoutDrive(chosen);
    if (rest.isEmpty())
        rest = chosen;
    rest = slashForm(rest);
    // The size test keeps a lone "/", the root of the stick, from becoming empty.
    if (rest.endsWith(QLatin1Char('/')) && rest.size() > 1)
        rest.chop(1);
    const QStringList parts = rest.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // The question needs at least two parts, since one of them goes to the sub-folder and
    // something must be left for the base.
    if (parts.size() >= 2 && tell({QStringLiteral("16224"), chosen, {}, {}, foundation::UserMessage::Kind::Question})) {
        // With drive "I", "/Bank/Rock/Live" splits into the sub-folder "/Live/" and the base
        // "I:/Bank/Rock". The sub-folder carries both slashes, the base none at its end.
        const QString sub = QLatin1Char('/') + parts.last() + QLatin1Char('/');
        const bool withSubDir = RadioButton2->isChecked() || RadioButton1->isChecked();
        Edit5->setText(withSubDir ? sub : QString());
        if (withSubDir) {
            Edit4->setFixedWidth(193);
            showNewSubDir(true);
        }
        Edit4->setText(letter + QLatin1Char(':') + rest.left(rest.lastIndexOf(QLatin1Char('/'))));
    } else {
        Edit5->clear();
        Edit4->setText(letter + QLatin1Char(':') + rest);
    }
    // Setting the text from code does not raise textEdited, so the correction of slashes and of a
    // leading "REGIST" has to be called here.
    Edit4Change();
    Edit4->show();
    const QString base = Edit4->text();
    // A usable base has ":/" and more than five characters: "I:/Ab" has five and is reported,
    // "I:/Bank" has seven and passes. The text stays in the field either way.
    if (!(base.contains(QLatin1String(":/")) && base.size() > 5) && base != kAll)
        tell(foundation::UserMessage::alert(QStringLiteral("16225"), base));
}

void TForm15::ListBox1Click()
{
    QListWidgetItem* item = ListBox1->currentItem();
    if (item) {
        const QString text = item->text().trimmed();
        if (DirectoryPickerTarget == QLatin1Char('F')) {
            Edit3->setText(text);
            // A new filter drops the sub-folder that was entered for another one.
            Edit5->clear();
        } else if (text.endsWith(QLatin1Char('/'))) {
            // Splits a folder into base and sub-folder: "E:/Bank/Rock/" loses its last slash, is
            // cut at position 7, and gives "E:/Bank" for Edit4 and, for "Change", "/Rock/" for
            // Edit5.
            QString folder = text;
            folder.chop(1);
            const qsizetype cut = folder.lastIndexOf(QLatin1Char('/'));
            Edit4->setText(folder.left(cut));
            Edit5->setText(RadioButton2->isChecked() ? folder.mid(cut) + QLatin1Char('/') : QString());
        } else {
            Edit4->setText(text);
        }
        if (Edit4->text().isEmpty()) {
            Edit4->setText(kAll);
            Edit5->clear();
        }
    }
    ListBox1->hide();
    ListBox1->setGeometry(320, 48, 40, 24);
    // No row stays current, so the list opens without an old choice next time.
    ListBox1->setCurrentRow(-1);
}

void TForm15::Button7Click()
{
    Edit3->setText(kAll);
    ComboBox4->setCurrentIndex(0);
}

void TForm15::Button8Click()
{
    Edit4->setText(kAll);
    Edit5->clear();
    ComboBox2->setCurrentIndex(0);
}

void TForm15::ComboBox2Change()
{
    // A new playlist has to name a real drive, so "*" is turned into "I" for "Create".
    if (RadioButton1->isChecked() && ComboBox2->currentText() == kStar)
        selectText(ComboBox2, QStringLiteral("I"));
    // Exchanges the first character only: "I:/Bank" with "E" chosen becomes "E:/Bank".
    Edit4->setText(ComboBox2->currentText() + Edit4->text().mid(1));
    Edit4Change();
}

void TForm15::ComboBox4Change()
{
    if (ComboBox4->currentIndex() < 0)
        return;
    Edit3->setText(ComboBox4->currentText() + Edit3->text().mid(1));
    Edit3Change();
}

void TForm15::Edit3Change()
{
    const QString text = slashForm(Edit3->text());
    // Written back only when it differs, because setText() moves the cursor to the end and would
    // disturb typing in the middle.
    if (text != Edit3->text())
        Edit3->setText(text);
}

void TForm15::Edit4Change()
{
    // In "E:/REGIST/Bank" the seven characters "/REGIST" after the colon are removed, which leaves
    // "E:/Bank". The letter case does not matter, and the slashes are put right first so that the
    // test also finds a typed backslash.
    QString text = slashForm(Edit4->text());
    // A "REGIST" folder right after the drive is the keyboard's own; the
    // bank folder lies below it.
    if (text.toUpper().contains(QLatin1String(":/REGIST/")) || text.mid(1).toUpper().startsWith(QLatin1String(":/REGIST")))
        text.remove(2, 7);
    if (text != Edit4->text())
        Edit4->setText(text);
}

// While typing, only the slashes are put right; the ones at both ends wait for Edit5EditingDone(),
// as adding them at each key would get in the player's way.
void TForm15::Edit5Change()
{
    const QString text = slashForm(Edit5->text());
    if (text != Edit5->text())
        Edit5->setText(text);
}

void TForm15::Edit5EditingDone()
{
    QString text = slashForm(Edit5->text());
    // Empty means no sub-folder and must stay so; the lines below would turn it into "/".
    if (text.isEmpty())
        return;
    // The sub-folder is kept with a slash at both ends, as the splits in Button6Click() and
    // ListBox1Click() write it: "Rock" becomes "/Rock/".
    if (!text.startsWith(QLatin1Char('/')))
        text.prepend(QLatin1Char('/'));
    if (!text.endsWith(QLatin1Char('/')))
        text.append(QLatin1Char('/'));
    Edit5->setText(text);
}

// Takes a copy of what the controls say at this moment. The checks, the preview and the builder
// work on the copy, so a change to a field after this call needs a new one.
PlaylistJob TForm15::job() const
{
    const auto choice = [](const QComboBox* box) {
        // A box with nothing selected counts as "*", the same as its first entry.
        return box->currentIndex() < 0 ? QStringLiteral("*") : box->currentText();
    };
    PlaylistJob j;
    j.function = tickedFunction();
    j.MemoryNew = choice(ComboBox3);
    j.OpenViewNew = choice(ComboBox1);
    j.MemoryFilter = choice(ComboBox5);
    j.OpenViewFilter = choice(ComboBox6);
    j.source = Edit1->text().trimmed();
    j.playlist = Edit2->text().trimmed();
    j.directoryFilter = Edit3->text().trimmed();
    j.newBase = Edit4->text().trimmed();
    // A hidden sub-folder is one left from another function.
    j.newSubDir = Edit5->isHidden() ? QString() : Edit5->text().trimmed();
    j.deleteMissing = CheckBox1->isChecked();
    j.settingTests = CheckBox2->isChecked();
    j.sortByTitle = CheckBox4->isChecked();
    j.sortByDirectory = CheckBox5->isChecked();
    // The button's enabled state is the only record that a merge is on offer, so enabling or
    // disabling it elsewhere changes the job.
    j.mergeOffered = Button11->isEnabled();
    j.mergeTarget = MergeTargetPlaylist;
    j.mergeSource = MergeSourcePlaylist;
    return j;
}

// Links the fields a check complains about to the controls that show them; a field without a
// control gives null, which markRed() ignores.
QWidget* TForm15::controlOf(PlaylistJobField field) const
{
    switch (field) {
    case PlaylistJobField::Playlist: return Edit2;
    case PlaylistJobField::Source: return Edit1;
    case PlaylistJobField::DirectoryFilter: return Edit3;
    case PlaylistJobField::NewBase: return Edit4;
    case PlaylistJobField::NewSubDir: return Edit5;
    case PlaylistJobField::MemoryNew: return ComboBox3;
    case PlaylistJobField::OpenViewNew: return ComboBox1;
    case PlaylistJobField::MemoryFilter: return ComboBox5;
    case PlaylistJobField::OpenViewFilter: return ComboBox6;
    case PlaylistJobField::NewDrive: return ComboBox2;
    case PlaylistJobField::FilterDrive: return ComboBox4;
    case PlaylistJobField::SortByTitle: return CheckBox4;
    case PlaylistJobField::SortByDirectory: return CheckBox5;
    }
    return nullptr;
}

void TForm15::Button2Click()
{
    SpinEdit1->setValue(0);
    // Not final: the check is made again below if the missing new base can be filled in after all.
    ExecuteCheck check = checkExecute(job());
    // The new base could not be made while the stick was away: it may be
    // back now; if not, say so rather than mark the field red without a word.
    const PlaylistFunction function = tickedFunction();
    // Lists the cases in which the set-up put the default base into Edit4. "Append" counts only
    // until a playlist has been picked for it.
    const bool defaultBase = function == PlaylistFunction::Create || function == PlaylistFunction::ScriptPlaylist
                             || (function == PlaylistFunction::Append && !Button11->isEnabled());
    // Tries again only when the default failed earlier, the check complains about this very field
    // and the player has typed nothing there.
    if (m_newBaseUnknown && defaultBase && check.red.contains(PlaylistJobField::NewBase)
        && Edit4->text().trimmed().isEmpty()) {
        const foundation::PlaylistWorkFolder work = newBaseFolder();
        if (work.ok()) {
            Edit4->setText(defaultNewBase());
            // The first check saw the empty field, so its result is stale once the base has been
            // filled in.
            check = checkExecute(job());
        } else {
            check.message = work.status == foundation::PlaylistWorkFolder::Status::NotSet
                                ? foundation::UserMessage::alert(QStringLiteral("4234"))
                                : work.problem();
        }
    }
    // Read after the retry above, so that the builder gets the base that was just filled in.
    const PlaylistJob j = job();
    // The marks are set after the last change to a field, since a new text would remove them.
    for (PlaylistJobField field : check.red)
        markRed(controlOf(field));
    // These two messages leave an open preview where it is; any other result closes it.
    const bool noPlaylistOrNothingToDo =
        check.message.key == QLatin1String("16213") || check.message.key == QLatin1String("16214");
    if (!noPlaylistOrNothingToDo)
        ShowCheckSettingsHint();
    if (!check.message.isEmpty())
        tell(check.message);
    if (!check.ok() || !m_services.builder)
        return;

    // The exit button has to work during the run because it serves as "Cancel". The other two are
    // locked, as events can be handled in the middle of a run and a click could otherwise start a
    // second one.
    BitBtn1->setEnabled(true);
    Button10->setEnabled(false);
    Button2->setEnabled(false);
    const bool scripts = j.function == PlaylistFunction::ScriptPlaylist;
    if (scripts)
        showBusyMemo();
    // The caption is also the state: BitBtn1Click() compares it to know whether a function is
    // running.
    BitBtn1->setText(foundation::caption("Cancel"));
    setCursor(Qt::WaitCursor);
    const PlaylistRunOutcome outcome = m_services.builder->RunPlaylistFunction(j);
    // Skipped when the player has cancelled, as BitBtn1Click() has already changed the caption by
    // then.
    if (BitBtn1->text() == foundation::caption("Cancel"))
        BitBtn1->setText(foundation::caption("exit"));
    hideBusyMemo();
    // Lets waiting clicks arrive while "Execute" is still disabled, so one made during the run
    // does not start the function again.
    letPendingEventsRun();
    // The check's report stays in view until the player closes it.
    if (!outcome.checkReport.isEmpty())
        showMessageArea(outcome.checkReport, "Close log file.");
    BitBtn1->setEnabled(true);
    Button10->setEnabled(true);
    Button2->setEnabled(true);
    unsetCursor();
    // The folder list was taken from the playlist as it was before.
    ListBox1->clear();
    // The path in the field no longer names a playlist, and "?" makes the next check ask for one.
    if (outcome.playlistRemoved)
        Edit2->setText(QStringLiteral("?"));
    if (scripts)
        SpinEdit1->hide();
    // The pair is used up. The window goes back to a state with nothing picked, and the controls
    // stay off until a function or a playlist is chosen again.
    if (outcome.mergeDone) {
        clearMergePair();
        Edit2->setText(QStringLiteral("?"));
        Button11->setEnabled(false);
        EnablePlaylistControls(false);
    }
}

void TForm15::showMessageArea(const QStringList& lines, const char* caption)
{
    // Noted only when the area is not open yet. Once it is, Edit5 has been hidden by this very
    // method, and a second call would record "not shown" and lose the sub-folder on closing.
    if (!Memo1->isVisibleTo(this))
        m_newSubDirShown = Edit5->isVisibleTo(this);
    QPalette palette = Memo1->palette();
    // White when there are no settings. The value holds blue in its high byte and red in its low
    // one, hence the order of the shifts.
    const quint32 back = m_services.settings ? m_services.settings->colours.ColorInfoBackgr : 0xFFFFFF;
    palette.setColor(QPalette::Base, QColor(int(back & 0xFF), int((back >> 8) & 0xFF), int((back >> 16) & 0xFF)));
    Memo1->setPalette(palette);
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    Memo1->setGeometry(6, 2, GroupBox2->width() - 16, GroupBox2->height() - 30);
    Button10->setText(foundation::caption(caption));
    Edit5->hide();
    Memo1->show();
    Memo1->raise();
}

void TForm15::ShowCheckSettingsHint()
{
    // Asked before the area is hidden: m_newSubDirShown is meaningful only if the area was open,
    // and restoring it otherwise could show or hide the sub-folder wrongly.
    const bool shown = Memo1->isVisibleTo(this);
    Memo1->clear();
    Memo1->setGeometry(368, 46, 50, 28);
    Memo1->hide();
    // The new sub-folder comes back as the function showed it.
    if (shown)
        showNewSubDir(m_newSubDirShown);
    // Button10Click() compares this caption to decide between opening and closing the preview, so
    // it must be put back whenever the area closes.
    Button10->setText(foundation::caption("Check the settings"));
}

void TForm15::showNewSubDir(bool shown)
{
    Edit5->setVisible(shown);
    Label13->setVisible(shown);
    Label12->setVisible(shown);
    // Label7 and Label12 start at the same spot, so one of them has to be hidden whenever the
    // other shows.
    Label7->setVisible(!shown);
}

void TForm15::Memo1Click()
{
    ShowCheckSettingsHint();
}

// One button for opening and closing the preview; the settings are checked in both cases, and a
// failed check leaves the area as it is.
void TForm15::Button10Click()
{
    for (QComboBox* box : {ComboBox3, ComboBox1, ComboBox5, ComboBox6}) {
        if (box->currentIndex() < 0)
            box->setCurrentIndex(0);
    }
    const ExecuteCheck check = checkSettingsPreview(job());
    for (PlaylistJobField field : check.red)
        markRed(controlOf(field));
    if (!check.message.isEmpty())
        tell(check.message);
    if (!check.ok())
        return;
    // Index 1 is "OFF" and index 0 is "*": with the new memory off, a view such as "SCORE" is set
    // to "OFF" as well, while "*" is kept.
    if (ComboBox3->currentIndex() == 1 && ComboBox1->currentIndex() != 0)
        ComboBox1->setCurrentIndex(1);
    if (Button10->text() != foundation::caption("Check the settings")) {
        ShowCheckSettingsHint();
        return;
    }
    const QString folder = m_services.settings ? m_services.settings->setup.playlistFolder : QString();
    // job() is read before the area opens, while Edit5 is still visible; showMessageArea() hides
    // that field, and a hidden one counts as empty.
    showMessageArea(PlaylistSettingsPreview(job(), playlistCheckReportPath(folder)),
                    "Close check the settings");
}

void TForm15::Button11Click()
{
    // Clears the other settings but not Edit2, from which the target is read below.
    EnablePlaylistControls(false);
    const QString folder = m_services.settings ? m_services.settings->setup.playlistFolder : QString();
    if (!platform::isFolderSet(folder)) {
        tell(foundation::UserMessage::alert(QStringLiteral("16209")));
        return;
    }
    // A merge needs an existing playlist in Edit2, so "Create" and the script playlist end here.
    if (!RadioButton2->isChecked() && !RadioButton3->isChecked() && !RadioButton4->isChecked()
        && !RadioButton5->isChecked())
        return;
    ListBox1->clear();
    const QString chosen = m_services.chooseFile ? m_services.chooseFile(folder, kPlaylistFilter) : QString();
    if (chosen.isEmpty())
        return;
    // Only the first pick takes the target from Edit2. Afterwards the field shows a sentence such
    // as "B.tsv append to A.tsv", which is no path, so a second pick has to keep the target stored
    // here.
    if (MergeTargetPlaylist.isEmpty())
        MergeTargetPlaylist = Edit2->text().trimmed();
    MergeSourcePlaylist = chosen;
    const QFileInfo source(chosen);
    const QFileInfo target(MergeTargetPlaylist);
    SelectedPlaylistFolder = source.absolutePath();
    Edit2->setText(source.fileName() + foundation::caption(" append to ") + target.fileName());
    // Merging a playlist into itself would double it; the pair must share a folder.
    const bool samePlaylist = QDir::cleanPath(source.absoluteFilePath()) == QDir::cleanPath(target.absoluteFilePath());
    // With "/lists/A.tsv" as target, "/lists/B.tsv" is accepted and "/old/B.tsv" is not.
    const bool sameFolder = QDir::cleanPath(source.absolutePath()) == QDir::cleanPath(target.absolutePath());
    // The isAbsolute() test also turns away a target that is just "?" or a bare name.
    if (samePlaylist || !sameFolder || !target.isAbsolute()) {
        Edit2->setText(QStringLiteral("?"));
        clearMergePair();
        // The offer ends with the refusal; picking a playlist with Button4 brings it back.
        Button11->setEnabled(false);
        tell(foundation::UserMessage::alert(QStringLiteral("16210"), chosen));
    }
}

void TForm15::BitBtn1Click()
{
    // Only the script playlist watches the request; it lets events run, so
    // this click can reach it in the middle of its walk.
    if (m_services.builder)
        m_services.builder->requestCancel();
    ShowCheckSettingsHint();
    raise();
    // While a function runs the button reads "Cancel": it only turns back.
    if (BitBtn1->text() == foundation::caption("Cancel")) {
        // Button2Click() sees the changed caption when the run returns and leaves it alone. The
        // window stays open meanwhile, because the run still reports into it.
        BitBtn1->setText(foundation::caption("Exit"));
        return;
    }
    // Hidden, not destroyed, so fields and choices are still there when it is shown again.
    hide();
    if (m_services.clearBusy)
        m_services.clearBusy();
}

void TForm15::showBusyMemo()
{
    // Without settings 0x00E6E6 is used: red and green are E6 and blue is 0, which reaches the
    // style sheet as "#e6e600", a yellow.
    const quint32 back = m_services.settings ? m_services.settings->colours.ColorInfoBackgr : 0x00E6E6;
    // Colour settings hold 0x00BBGGRR.
    const QColor colour(int(back & 0xFF), int((back >> 8) & 0xFF), int((back >> 16) & 0xFF));
    Memo1->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour.name()));
    Memo1->setPlainText(QStringLiteral("\n   Please wait until all banks have been read in and"
                                       "\n\n   the associated entries have been checked. With a"
                                       "\n\n   larger number of files, it may take a little longer."
                                       "\n\n   The content of a playlist is limited to a maximum"
                                       "\n\n   of 2500 entries depending on the keyboard."));
    Memo1->setGeometry(6, 2, GroupBox2->width() - 16, GroupBox2->height() - 30);
    Memo1->show();
    Memo1->raise();
    SpinEdit1->show();
}

void TForm15::hideBusyMemo()
{
    Memo1->clear();
    // Back to the small place the constructor gave it. Unlike ShowCheckSettingsHint(), this leaves
    // Edit5 and the caption of Button10 alone, since showBusyMemo() did not change them.
    Memo1->setGeometry(368, 46, 50, 28);
    Memo1->hide();
}

void TForm15::showWorkingNote(const foundation::UserMessage& message)
{
    // The flag says whether the note opens or closes; closeWorkingNote() sends an empty message
    // with false.
    if (m_services.workingNote)
        m_services.workingNote(message, true);
}

void TForm15::closeWorkingNote()
{
    if (m_services.workingNote)
        m_services.workingNote({}, false);
}

void TForm15::letPendingEventsRun()
{
    // Without a pump this returns at once and the waiting events stay queued.
    if (m_services.pump)
        m_services.pump->runPending();
}

void TForm15::showScriptPlaylistCount(int count)
{
    // The box stops at its maximum of 2500, so a count of 2600 would be shown as 2500.
    SpinEdit1->setValue(count);
}

} // namespace brenkolt::playlist::ui
