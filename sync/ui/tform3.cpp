// The Sync window: its controls, the row checks, activation, Exit, and the
// run's view of lists, log, progress and messages.

#include "sync/ui/tform3.h"
#include "foundation/ui/window_places.h"

#include "foundation/app_context.h"
#include "foundation/device_config.h"
#include "foundation/language_texts.h"
#include "foundation/message_service.h"
#include "foundation/monitor_table.h"
#include "foundation/settings.h"
#include "platform/desktop/desktop.h"
#include "platform/paths/paths.h"
#include "foundation/captions.h"
#include "foundation/text_cuts.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QShowEvent>
#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace brenkolt::sync::ui {

namespace {

// Drives the window that syncs seven kinds of folder between a workstation drive and the computer.
// One table row per kind ties together control numbers, settings fields and message keys, and the
// methods reach their controls by looping over that table or indexing it with a Kind. Attaching a
// context loads the settings into the controls, and Exit stores them back and has them written.
// Start copies the controls into a SyncRunInput and hands it to a SyncRun, which reports through
// the window itself and shares m_state and m_memory with it. Without a context, Start and
// activation do nothing.
struct Category {
    const char* word;
    // These three are the numbers in the object names, not positions: "Multi Pad" is the fifth row
    // but owns Edit5, CheckBox6 and Button7.
    int edit;
    int box;
    int button;
    const char* initialText;
    // Pointers to members, so one loop can read or write the matching field of whichever settings
    // object it is given, as in settings.*category.folder.
    QString foundation::Settings::*folder;
    QChar foundation::Settings::*flag;
    QString foundation::SetupValues::*computer;
    // Message keys for a row ticked without a workstation folder and, in the next field, without a
    // computer folder.
    const char* workstationAlert;
    const char* computerAlert;
};

// In the order of TForm3::Kind.
const Category kCategories[] = {
    {"Bank", 1, 1, 2, "Workstation bank directory.", &foundation::Settings::WorkstationBankDir, // not a song-table field
     &foundation::Settings::SyncBank, &foundation::SetupValues::bankFolder, "3221", "3228"},
    {"MIDI", 2, 2, 3, "Workstation  midi directory. ", &foundation::Settings::WorkstationMidiDir,
     &foundation::Settings::SyncMidi, &foundation::SetupValues::midiFolder, "3225", "3229"},
    {"Style", 3, 3, 4, "Workstation  style directory.", &foundation::Settings::WorkstationStyleDir,
     &foundation::Settings::SyncStyle, &foundation::SetupValues::styleFolder, "3222", "3230"},
    {"Audio", 4, 4, 5, "Workstation  audio directory.", &foundation::Settings::WorkstationAudioDir,
     &foundation::Settings::SyncAudio, &foundation::SetupValues::audioFolder, "3223", "3231"},
    {"Multi Pad", 5, 6, 7, "Workstation  MPad directory.", &foundation::Settings::WorkstationMpadDir,
     &foundation::Settings::SyncMpad, &foundation::SetupValues::mpadFolder, "3224", "3232"},
    {"Text", 6, 8, 8, "Workstation  text directory.", &foundation::Settings::WorkstationTextDir,
     &foundation::Settings::SyncText, &foundation::SetupValues::textFolder, "3226", "3233"},
    {"Playlist", 8, 10, 9, "Workstation  Playlist directory. ", &foundation::Settings::WorkstationPlaylistDir,
     &foundation::Settings::SyncPlaylist, &foundation::SetupValues::playlistFolder, "3220", "3227"},
};

// The window's client size and the folder rows' places.
constexpr int kSyncWindowWidth = 984;
constexpr int kSyncWindowHeight = 547;
// Row i starts at 20 + i * 28, so the seventh row (i = 6) starts at 188.
constexpr int kSyncRowTop = 20;
constexpr int kSyncRowStep = 28;

constexpr quint32 kAqua = 0xFFFF00; // colours as the settings store them: $00BBGGRR
constexpr quint32 kRed = 0x0000FF;
constexpr quint32 kWhite = 0xFFFFFF;

// Red sits in the lowest byte, the reverse of the usual RGB order: 0xFFFF00 gives red 0, green 255
// and blue 255.
QColor fromStored(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// The sub-folder the filter shows, in double quotes; "*" without a filter.
QString subFolderText(const QString& filter)
{
    return QLatin1Char('"') + foundation::filterSubFolder(filter).trimmed() + QLatin1Char('"');
}

} // namespace

// The object names set here are what edit(), checkBox() and the tooltip table in attach search
// for, so a changed name breaks those lookups. The top band gets its places at the end through
// ShowPlaylistRow, which needs the rows, the log and the progress bar to exist.
TForm3::TForm3(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Sync Computer <> Workstation"));
    // With CustomizeWindowHint only the listed title bar parts appear, so there is no maximize
    // button to go against the fixed size. Exit takes the stay-on-top flag off again.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setFixedSize(kSyncWindowWidth, kSyncWindowHeight);

    GroupBox2 = new QGroupBox(QStringLiteral("Edit workstation path (USB/Flash/Hd0)"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    for (int i = 0; i < 7; ++i) {
        const Category& category = kCategories[i];
        const int top = kSyncRowTop + i * kSyncRowStep;
        auto* button = new QPushButton(foundation::caption("Select  workstation directory   \"%1\"")
                                           .arg(QLatin1String(category.word)),
                                       GroupBox2);
        button->setObjectName(QStringLiteral("Button%1").arg(category.button));
        button->setGeometry(64, top, 316, kSyncRowStep);
        auto* field = new QLineEdit(foundation::caption(category.initialText), GroupBox2);
        field->setObjectName(QStringLiteral("Edit%1").arg(category.edit));
        field->setGeometry(386, top, 184, kSyncRowStep);
        // Lets eventFilter see a mouse press in the field, which is how a click removes the
        // field's colour mark.
        field->installEventFilter(this);
        // Read back from the field, so the prompt is remembered exactly as shown.
        // workstationFolder compares against it to tell a prompt from a folder.
        m_initialTexts[i] = field->text();
        auto* box = new QCheckBox(QStringLiteral("Sync"), GroupBox2);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(category.box));
        box->setGeometry(576, top, 58, kSyncRowStep);
        folderButtons[i] = button;
        // Copied by value into the two lambdas, which run long after the loop variable is gone.
        const Kind kind = Kind(i);
        connect(button, &QPushButton::clicked, this, [this, kind] { folderButtonClick(kind); });
        // Uses clicked, which Qt sends for the user's clicks but not for setChecked. Loading
        // settings or unticking a box in code therefore raises no alerts.
        connect(box, &QCheckBox::clicked, this, [this, kind] { rowBoxClicked(kind); });
        setFieldColour(field, kAqua);
    }
    // Stands beside the seventh row, at 20 + 6 * 28 = 188, and is shown and hidden together with
    // it.
    Label5 = new QLabel(QStringLiteral("------>>"), GroupBox2);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setGeometry(6, kSyncRowTop + 6 * kSyncRowStep, 56, kSyncRowStep);

    GroupBox3 = new QGroupBox(QStringLiteral("Log"), this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    Memo1 = new QPlainTextEdit(GroupBox3);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));

    RadioButton1 = new QRadioButton(QStringLiteral("Source USB drive"), this);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setGeometry(4, 258, 372, 22);
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("Source computer"), this);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton2->setGeometry(382, 258, 372, 22);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(4, 280, 372, 20);
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(382, 280, 372, 20);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(4, 302, 372, 240);
    ListBox2 = new QListWidget(this);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    ListBox2->setGeometry(382, 302, 372, 240);
    for (QListWidget* list : {ListBox1, ListBox2}) {
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list->setStyleSheet(QStringLiteral("QListWidget { background-color: black; }"));
    }

    auto* options = new QGroupBox(QStringLiteral("Sync"), this);
    options->setObjectName(QStringLiteral("GroupBox1"));
    options->setGeometry(760, 258, 220, 284);
    CheckBox7 = new QCheckBox(QStringLiteral("No bit comparison, only size"), options);
    CheckBox7->setObjectName(QStringLiteral("CheckBox7"));
    CheckBox7->setGeometry(8, 20, 204, 22);
    CheckBox9 = new QCheckBox(QStringLiteral("Sync empty directories."), options);
    CheckBox9->setObjectName(QStringLiteral("CheckBox9"));
    CheckBox9->setGeometry(8, 42, 204, 22);
    CheckBox5 = new QCheckBox(QStringLiteral("Synchronize without asking"), options);
    CheckBox5->setObjectName(QStringLiteral("CheckBox5"));
    CheckBox5->setGeometry(8, 64, 204, 22);
    Button6 = new QPushButton(QStringLiteral("<<   Start    >> "), options);
    Button6->setObjectName(QStringLiteral("Button6"));
    Button6->setGeometry(8, 90, 204, 28);
    // The marker state may be a long sentence (no stick, the bank folder on
    // this computer's disk): it wraps over the lines the room above "Exit"
    // gives, so the musician reads it whole.
    auto* marker = new QGroupBox(QStringLiteral("HD/USB"), options);
    marker->setObjectName(QStringLiteral("GroupBox4"));
    marker->setGeometry(4, 120, 212, 126);
    Edit7 = new QPlainTextEdit(QStringLiteral("Connected USB/HD:"), marker);
    Edit7->setObjectName(QStringLiteral("Edit7"));
    Edit7->setReadOnly(true);
    Edit7->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Edit7->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Edit7->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Edit7->document()->setDocumentMargin(2);
    Edit7->setStyleSheet(QStringLiteral("background-color: yellow"));
    Edit7->setGeometry(3, 18, 206, 105);
    BitBtn1 = new QPushButton(QStringLiteral("Exit"), options);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(8, 250, 204, 28);

    connect(Button6, &QPushButton::clicked, this, &TForm3::Button6Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm3::BitBtn1Click);
    // Without tracking Qt reports moves only while a button is held, and FormMouseMove would not
    // run when the pointer merely passes over the window.
    setMouseTracking(true);
    // Gives the two upper boxes, the log and the progress bar their first geometry; none of them
    // has been placed yet.
    ShowPlaylistRow();
    FormCreate();
}

// Keeps the address of the context, not a copy, so the context must outlive the window's use of
// it. The links are stored before anything else runs, because the placement below already asks
// them for the main window's frame.
void TForm3::attach(foundation::AppContext& context, Links links)
{
    m_context = &context;
    m_links = std::move(links);
    loadFromSettings(context.settings);
    struct Hint {
        const char* control;
        const char* key;
    };
    static const Hint hints[] = {
        {"GroupBox2", "3013"}, {"Button2", "3015"},      {"Edit1", "3016"},        {"CheckBox1", "3021"},
        {"Button3", "3022"},   {"Edit2", "3026"},        {"CheckBox2", "3028"},    {"Button4", "3014"},
        {"Edit3", "3018"},     {"CheckBox3", "3020"},    {"Button5", "3023"},      {"Edit4", "3024"},
        {"CheckBox4", "3029"}, {"Button7", "3037"},      {"Edit5", "3037"},        {"CheckBox6", "3032"},
        {"Button8", "3040"},   {"Edit6", "3038"},        {"CheckBox8", "3033"},    {"Button9", "3039"},
        {"Edit8", "3039"},     {"CheckBox10", "3036"},   {"CheckBox7", "3006"},    {"CheckBox9", "3009"},
        {"CheckBox5", "3007"}, {"Button6", "3008"},      {"GroupBox4", "3010"},    {"Edit7", "3010"},
        {"BitBtn1", "3012"},   {"RadioButton1", "3003"}, {"RadioButton2", "3004"}, {"ListBox1", "3002"},
        {"ListBox2", "3005"},  {"GroupBox3", "3035"},    {"Memo1", "3035"},
    };
    // A name without a matching control is passed over silently, so a mistyped entry shows only as
    // a missing tooltip.
    for (const Hint& hint : hints)
        if (QWidget* control = findChild<QWidget*>(QLatin1String(hint.control)))
            control->setToolTip(context.text(QLatin1String(hint.key)));
    // Created in the middle of the work area of the monitor that shows the main window.
    const QList<platform::ScreenInfo> all = screens();
    if (!all.isEmpty()) {
        const QRect main = m_links.mainWindowFrame ? m_links.mainWindowFrame() : QRect();
        // Without a valid main window frame the first monitor is taken, and a monitor without a
        // valid work area is used at its full size.
        const int monitor = main.isValid() ? platform::nearestScreen(all, main) : 0;
        const QRect area = all.at(monitor).workArea.isValid() ? all.at(monitor).workArea : all.at(monitor).geometry;
        // With a work area of 1920 x 1040 at 0,0 and the window at 984 x 547, the window lands at
        // (1920 - 984) / 2 = 468 and (1040 - 547) / 2 = 246.
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    }
    // The rest of the window's creation that reaches other windows.
    if (m_links.playlistFirstActivate)
        m_links.playlistFirstActivate();
}

// Empty without a context; callers take an empty list to mean that the window stays where it is.
QList<platform::ScreenInfo> TForm3::screens() const
{
    return m_context ? m_context->desktop.screens() : QList<platform::ScreenInfo>();
}

// Looks the field up by object name. Callers use the result without a null check, so the number
// must belong to a field the constructor made; the same goes for checkBox below.
QLineEdit* TForm3::edit(int number) const
{
    return findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(number));
}

QCheckBox* TForm3::checkBox(int number) const
{
    return findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(number));
}

QString TForm3::workstationFolder(Kind kind) const
{
    // A field still showing its prompt (in either language) holds no folder.
    const int i = int(kind);
    const QString text = edit(kCategories[i].edit)->text();
    const bool prompt = text == m_initialTexts[i] || text == QLatin1String(kCategories[i].initialText);
    // kUnselected is also what storeToSettings saves, and loadRows turns it back into the prompt,
    // so the prompt does not end up in the settings as if it were a folder.
    return prompt ? QString::fromLatin1(foundation::kUnselected) : text;
}

void TForm3::setWorkstationFolder(Kind kind, const QString& folder)
{
    QLineEdit* field = edit(kCategories[int(kind)].edit);
    field->setText(folder);
    // A run's red mark asked for a folder; one is chosen now.
    if (field->property("fieldColour").toUInt() == kRed)
        setFieldColour(field, kWhite);
}

bool TForm3::kindIncluded(Kind kind) const
{
    return checkBox(kCategories[int(kind)].box)->isChecked();
}

void TForm3::setKindIncluded(Kind kind, bool on)
{
    checkBox(kCategories[int(kind)].box)->setChecked(on);
}

bool TForm3::fromWorkstation() const
{
    return RadioButton1->isChecked();
}

// Checks the wanted button instead of unchecking the other: radio buttons under one parent exclude
// each other, and checking one clears its partner.
void TForm3::setFromWorkstation(bool on)
{
    (on ? RadioButton1 : RadioButton2)->setChecked(true);
}

// The size-only choice is not final: a later click on a row clears CheckBox7 again if Bank or
// Style is ticked.
void TForm3::setGuideOptions()
{
    CheckBox5->setChecked(true);
    CheckBox9->setChecked(true);
    CheckBox7->setChecked(true);
}

// Reads the setup at the moment of the call, so a folder changed there counts from the next click
// or run on.
QString TForm3::computerFolder(Kind kind) const
{
    return m_context ? m_context->settings.setup.*kCategories[int(kind)].computer : QString();
}

bool TForm3::playlistModel() const
{
    if (!m_context)
        return false;
    // A keyboard type the table does not know gives an empty name, which matches none of the
    // models and so counts as having no playlists.
    const QString model = foundation::setupKeyboardTypes().value(m_context->settings.setup.keyboardType);
    return model == QLatin1String("Genos 1") || model == QLatin1String("Genos 2")
           || model == QLatin1String("PSR-SX700") || model == QLatin1String("PSR-SX900");
}

void TForm3::loadFromSettings(const foundation::Settings& settings)
{
    loadRows(settings);
    // Only '1' means the workstation is the source; any other character selects the computer.
    setFromWorkstation(settings.SyncSourceUsb == QLatin1Char('1'));
}

// Fills the folder rows alone and leaves the direction as it is. A flag other than '1' unticks its
// row.
void TForm3::loadRows(const foundation::Settings& settings)
{
    for (int i = 0; i < 7; ++i) {
        const Category& category = kCategories[i];
        const QString folder = settings.*category.folder;
        // The untranslated prompt counts as unset too, so a stored one is shown again as the
        // prompt in the window's own wording.
        const bool unset =
            folder == QLatin1String(foundation::kUnselected) || folder == QLatin1String(category.initialText);
        edit(category.edit)->setText(unset ? m_initialTexts[i] : folder);
        checkBox(category.box)->setChecked(settings.*category.flag == QLatin1Char('1'));
    }
}

// The reverse of loadFromSettings: a ticked row showing "E:/Bank" is stored as that path and '1',
// an unticked one still showing its prompt as kUnselected and '0'.
void TForm3::storeToSettings(foundation::Settings& settings) const
{
    const auto flag = [](bool on) { return on ? QLatin1Char('1') : QLatin1Char('0'); };
    for (int i = 0; i < 7; ++i) {
        const Category& category = kCategories[i];
        settings.*category.folder = workstationFolder(Kind(i));
        settings.*category.flag = flag(checkBox(category.box)->isChecked());
    }
    settings.SyncSourceUsb = flag(RadioButton1->isChecked());
}

void TForm3::FormCreate()
{
    ListBox1->clear();
    ListBox2->clear();
    Label2->setText(QString(27, QLatin1Char(' ')));
    Label3->setText(QString(27, QLatin1Char(' ')));
    ProgressBar1->setValue(0);
}

// Called both when the window is shown and when it becomes active, so one opening can run it
// twice. It rebuilds labels, marker text and playlist row from scratch each time; only the
// placement is kept to the first activation.
void TForm3::FormActivate()
{
    // A run keeps the marker it found; coming back to the window during it changes nothing.
    if (!m_context || m_memory.running)
        return;
    const QString filter = m_links.filterText ? m_links.filterText() : QString();
    const QString label = QStringLiteral(" > ") + m_context->text(QStringLiteral("3244")) + subFolderText(filter);
    Label2->setText(label);
    Label3->setText(label);
    if (m_links.setSyncOrCreateActive)
        m_links.setSyncOrCreateActive(true);
    Edit7->setPlainText(m_context->text(QStringLiteral("3245")));
    // Forgotten before the search, so a marker from an earlier activation does not live on when
    // none is found now.
    m_memory.driveConfigName.clear();
    if (m_links.driveBoxShown && m_links.driveBoxShown())
        ShowPlaylistRow();
    else
        HidePlaylistRow();
    // The folder the window shows, as the run takes it: a choice made here is
    // stored only when the window is left.
    const QString bankFolder = workstationFolder(Kind::Bank);
    if (platform::isFolderSet(bankFolder)) {
        const platform::MountTable mounts = m_links.mounts ? m_links.mounts() : platform::MountTable::system();
        // An empty root means no stick volume was found for the folder. The marker search is then
        // skipped, and text 3258 is shown with the configuration name in place of %%%.
        const QString root = foundation::stickVolumeOf(bankFolder, m_context->programDir, mounts);
        const QString name = m_links.configName ? m_links.configName() : QString();
        const QString found = root.isEmpty() ? QString() : findDriveConfigName(root, name);
        if (root.isEmpty())
            Edit7->setPlainText(m_context->text(QStringLiteral("3258")).replace(QLatin1String("%%%"), name));
        if (!found.isEmpty()) {
            Edit7->setPlainText(QStringLiteral("Config:") + name + QStringLiteral(" USB/HD:") + found);
            // Kept in m_memory because the run is given that object, not the text shown in Edit7.
            m_memory.driveConfigName = found;
        }
    }
    // Its counterpart unlockMainWindow is called from BitBtn1Click when the window is left.
    if (m_links.lockMainWindow)
        m_links.lockMainWindow();
    // On a keyboard without playlists the row is disabled and also unticked. Otherwise a tick
    // loaded from the settings would still go into the run, with no way for the user to remove it.
    const bool playlists = playlistModel();
    edit(8)->setEnabled(playlists);
    folderButtons[int(Kind::Playlist)]->setEnabled(playlists);
    checkBox(10)->setEnabled(playlists);
    if (!playlists)
        checkBox(10)->setChecked(false);
    if (m_links.paintMainEdit8)
        m_links.paintMainEdit8();
    placeOnMonitor();
    update();
}

// The first activation puts the window in the middle of its stored monitor,
// or of the first one when that monitor is gone.
void TForm3::placeOnMonitor()
{
    const QList<platform::ScreenInfo> all = screens();
    int monitor = foundation::GetFormMonitor(m_context->settings.FormMonitorBits, 3);
    m_maxMonitorIndex = int(all.size()) - 1;
    // With no screens reported, m_firstActivate stays set, so the placement is tried again on the
    // next activation.
    if (!m_firstActivate || all.isEmpty())
        return;
    m_firstActivate = false;
    // A stored monitor 2 with two screens left exceeds the highest index 1 and falls back to 0.
    if (monitor > m_maxMonitorIndex)
        monitor = 0;
    const QRect screen = all.at(monitor).geometry;
    // Centres by the frame, title bar included, and not just by the client area.
    move(screen.left() + screen.width() / 2 - frameGeometry().width() / 2,
         screen.top() + screen.height() / 2 - frameGeometry().height() / 2);
}

// The folder rows and the log share the top band; without the playlist row
// both shrink and the progress bar moves up.
void TForm3::ShowPlaylistRow()
{
    // The seventh row ends at 188 + 28 = 216, inside the height of 224; the band ends at 4 + 224 =
    // 228, just above the progress bar at 234.
    placeTopBand(4, 224, 234, 194, true);
}

void TForm3::HidePlaylistRow()
{
    // Six rows end at 20 + 6 * 28 = 188, so a height of 200 is enough.
    placeTopBand(8, 200, 224, 170, false);
}

void TForm3::placeTopBand(int top, int height, int progressTop, int memoHeight, bool playlistRow)
{
    GroupBox2->setGeometry(4, top, 640, height);
    GroupBox3->setGeometry(650, top, 330, height);
    Memo1->setGeometry(8, 22, 314, memoHeight);
    ProgressBar1->setGeometry(4, progressTop, 976, 20);
    // Changes visibility only: the hidden row keeps its text and tick. Start passes on separately
    // whether the playlist field is shown.
    for (QWidget* w : {static_cast<QWidget*>(checkBox(10)), static_cast<QWidget*>(folderButtons[6]),
                       static_cast<QWidget*>(edit(8)), static_cast<QWidget*>(Label5)})
        w->setVisible(playlistRow);
}

// Exit drops the stay-on-top flag, and moving the mouse over the window brings it back.
void TForm3::FormMouseMove()
{
    foundation::ui::setStayOnTop(this, true);
    update();
}

// An empty answer leaves the field as it was. The computer's own folder is not accepted as the
// workstation side, since both ends would be the same: Playlist clears its field and alerts, while
// the other rows keep their old text.
void TForm3::folderButtonClick(Kind kind)
{
    if (!m_links.chooseFolder)
        return;
    QLineEdit* field = edit(kCategories[int(kind)].edit);
    const QString chosen = m_links.chooseFolder(this, field->text());
    if (chosen.isEmpty())
        return;
    if (chosen != computerFolder(kind)) {
        setWorkstationFolder(kind, chosen);
    } else if (kind == Kind::Playlist) {
        field->clear();
        tell(foundation::UserMessage::alert(QStringLiteral("3219")));
    }
}

// A newly ticked row needs a folder on both sides, or it is unticked again with an alert. The
// workstation side is tested first, so a row lacking both raises one alert, not two.
void TForm3::rowBoxClicked(Kind kind)
{
    const Category& category = kCategories[int(kind)];
    QCheckBox* box = checkBox(category.box);
    const bool onlyVisible = kind == Kind::Bank || kind == Kind::Playlist;
    if (box->isChecked() && (!onlyVisible || isVisible())) {
        if (!platform::isFolderSet(edit(category.edit)->text())) {
            box->setChecked(false);
            tell(foundation::UserMessage::alert(QLatin1String(category.workstationAlert)));
        } else if (!platform::isFolderSet(computerFolder(kind))) {
            box->setChecked(false);
            tell(foundation::UserMessage::alert(QLatin1String(category.computerAlert)));
        }
        // Shown only if the tick survived the checks above, and once for as long as m_memory keeps
        // the mark.
        if (kind == Kind::Bank && box->isChecked() && !m_memory.bankSyncNoteShown) {
            tell(foundation::UserMessage::note(QStringLiteral("3208")));
            m_memory.bankSyncNoteShown = true;
        }
    }
    // CheckBox1 is Bank and CheckBox3 is Style. While either is ticked, a click on any row except
    // Playlist switches the size-only comparison off.
    if (kind != Kind::Playlist && (checkBox(1)->isChecked() || checkBox(3)->isChecked()))
        CheckBox7->setChecked(false);
}

void TForm3::EditClick(Kind kind)
{
    setFieldColour(edit(kCategories[int(kind)].edit), kWhite);
}

// The colour goes into a property as well as the style sheet, because setWorkstationFolder has to
// recognise a red field later and a number is easier to test than style text.
void TForm3::setFieldColour(QLineEdit* field, quint32 colour)
{
    field->setStyleSheet(QStringLiteral("background-color: %1").arg(fromStored(colour).name()));
    field->setProperty("fieldColour", colour);
}

// Only watches the press and does not swallow it, so the field still gets its focus and cursor.
bool TForm3::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < 7; ++i)
            if (watched == edit(kCategories[i].edit))
                EditClick(Kind(i));
    }
    return QWidget::eventFilter(watched, event);
}

void TForm3::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Qt sends this event when the window loses activation too; isActiveWindow lets only the gain
    // through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

// Shown by the menu: the window counts as activated even where the window
// manager gives it no focus.
void TForm3::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FormActivate();
}

void TForm3::closeEvent(QCloseEvent* event)
{
    // The window never closes by itself: Exit hides it, and nothing does during a run.
    event->ignore();
    // The button's state doubles as the test for a run, since lockForRun disables it and
    // unlockAfterRun enables it again.
    if (BitBtn1->isEnabled())
        BitBtn1Click();
}

void TForm3::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    FormMouseMove();
}

// Copies controls, setup folders and links into the input, so the run works from the values at the
// moment of Start. The run happens inside this call while processPendingEvents lets events in, so
// the running mark is needed to keep a second Start from nesting in the first.
void TForm3::Button6Click()
{
    if (!m_context || m_memory.running)
        return;
    const foundation::Settings& s = m_context->settings;
    SyncRunInput input;
    for (int i = 0; i < 7; ++i) {
        input.rows[size_t(i)].ticked = checkBox(kCategories[i].box)->isChecked();
        input.rows[size_t(i)].workstationFolder = workstationFolder(Kind(i));
        input.rows[size_t(i)].computerFolder = computerFolder(Kind(i));
    }
    // Rows in run order B, M, S, A, P, T, L are the Kind order.
    input.playlistFieldShown = edit(8)->isVisibleTo(this);
    input.playlistModel = playlistModel();
    input.configName = m_links.configName ? m_links.configName() : QString();
    input.computerFoldersToCreate = {s.setup.pdfFolder, s.setup.bankFolder, s.setup.midiFolder, s.setup.audioFolder,
                                     s.setup.styleFolder, s.setup.docFolder, s.setup.mpadFolder, s.setup.textFolder};
    input.options.withoutAsking = CheckBox5->isChecked();
    input.options.sizeOnly = CheckBox7->isChecked();
    input.options.syncEmptyDirs = CheckBox9->isChecked();
    input.options.direction = RadioButton1->isChecked() ? SyncDirection::SourceUsb : SyncDirection::SourceComputer;
    input.options.workstationBankDir = edit(1)->text();
    input.options.computerBankDir = s.setup.bankFolder;
    input.options.filterText = m_links.filterText ? m_links.filterText() : QString();
    input.mounts = m_links.mounts ? m_links.mounts() : platform::MountTable::system();
    input.programDir = m_context->programDir;
    // The run object is local, but m_state and m_memory belong to the window and outlast it. The
    // lists the run leaves in m_state are what refreshLists shows next.
    SyncRun run(*this, m_context->pump, m_context->texts, m_state, m_memory);
    run.run(input);
    refreshLists();
}

// Stores the controls before the window is hidden, then hands control back to the main window. It
// also works when no run has taken place, which is why unlockAfterRun may be called without an
// earlier lockForRun.
void TForm3::BitBtn1Click()
{
    if (m_links.setSyncOrCreateActive)
        m_links.setSyncOrCreateActive(false);
    if (m_context) {
        storeToSettings(m_context->settings);
        const QList<platform::ScreenInfo> all = screens();
        if (!all.isEmpty()) {
            quint64 bits = m_context->settings.FormMonitorBits;
            // The window's number here is 3, the same one placeOnMonitor reads. The bits are
            // changed in a copy and then stored back.
            foundation::SetFormMonitor(bits, 3, platform::nearestScreen(all, frameGeometry()));
            m_context->settings.FormMonitorBits = bits;
        }
        // Comes after both the rows and the monitor have been stored, so that one write covers
        // them.
        if (m_links.writeSettings)
            m_links.writeSettings();
    }
    Memo1->clear();
    hide();
    if (m_links.exitDone)
        m_links.exitDone();
    if (m_links.unlockMainWindow)
        m_links.unlockMainWindow();
    unlockAfterRun();
    // Changing a window flag makes Qt hide a visible window, so this is left until the window is
    // hidden anyway.
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
}

// The list widgets are only a view of m_state and are rebuilt whole on each call, also during a
// run. Anything kept on the items themselves would be lost.
void TForm3::refreshLists()
{
    const QColor normal = palette().color(QPalette::Text);
    const auto fill = [&](QListWidget* list, const QStringList& items) {
        list->clear();
        for (const QString& text : items) {
            // Giving the list as parent adds the item and makes the list its owner, so the clear()
            // above deletes the earlier items.
            auto* item = new QListWidgetItem(text, list);
            // A leading sign outranks the red mark: with listsMarked set, "+a" is still green and
            // "*a" yellow, and only lines without a sign turn red.
            QColor colour = m_state.listsMarked ? QColor(Qt::red) : normal;
            if (text.startsWith(QLatin1Char('+')))
                colour = fromStored(0x008000);
            else if (text.startsWith(QLatin1Char('*')))
                colour = fromStored(0x00FFFF);
            item->setForeground(colour);
            item->setBackground(Qt::black);
        }
    };
    fill(ListBox1, m_state.workstationList);
    fill(ListBox2, m_state.computerList);
}

// A key that reads as a number, such as "3208", is looked up in the texts; any other key is itself
// the text. Without a context a number is shown as it stands. The parameters are filled in
// afterwards in each case.
QString TForm3::messageText(const foundation::UserMessage& message) const
{
    bool numeric = false;
    message.key.toInt(&numeric);
    const QString text = numeric && m_context ? m_context->text(message.key) : message.key;
    return FormatSyncMessage(text, message.p1, message.p2, message.p3);
}

void TForm3::appendLog(const QString& line)
{
    Memo1->appendPlainText(line);
}

void TForm3::showProgress(int position, int maximum)
{
    // The maximum goes first because QProgressBar ignores a value outside its present range. A
    // negative maximum counts as 0, and position 12 of 10 shows as 10.
    ProgressBar1->setMaximum(std::max(maximum, 0));
    ProgressBar1->setValue(std::clamp(position, 0, std::max(maximum, 0)));
}

// The lists are refreshed before the events run, so the repaint shows the run's latest state.
// Clicks are delivered here as well, in the middle of a sync, so controls that must not act then
// have to be locked.
void TForm3::processPendingEvents()
{
    refreshLists();
    if (m_context)
        m_context->pump.runPending();
}

// The start button is switched separately; lockForRun and unlockAfterRun do not touch it.
void TForm3::setStartEnabled(bool on)
{
    Button6->setEnabled(on);
}

// The three option boxes stay usable, since Start has already copied their values; a change made
// now counts for the next run. The red list mark of an earlier run is dropped as well.
void TForm3::lockForRun()
{
    for (int i = 0; i < 7; ++i) {
        checkBox(kCategories[i].box)->setEnabled(false);
        edit(kCategories[i].edit)->setEnabled(false);
        folderButtons[i]->setEnabled(false);
    }
    RadioButton1->setEnabled(false);
    RadioButton2->setEnabled(false);
    BitBtn1->setEnabled(false);
    m_state.listsMarked = false;
}

void TForm3::unlockAfterRun()
{
    // Stops before the seventh row, because Playlist is enabled below only for keyboards that have
    // playlists.
    for (int i = 0; i < 6; ++i) {
        checkBox(kCategories[i].box)->setEnabled(true);
        edit(kCategories[i].edit)->setEnabled(true);
        folderButtons[i]->setEnabled(true);
    }
    const bool playlists = playlistModel();
    checkBox(10)->setEnabled(playlists);
    edit(8)->setEnabled(playlists);
    folderButtons[6]->setEnabled(playlists);
    RadioButton1->setEnabled(true);
    RadioButton2->setEnabled(true);
    BitBtn1->setEnabled(true);
    m_state.listsMarked = false;
}

// Without a context nobody can be asked, and the answer counts as No.
bool TForm3::ask(const foundation::UserMessage& question)
{
    if (!m_context)
        return false;
    return m_context->messages.AskYesNo(this, messageText(question),
                                        m_context->settings.colours.ColorQuestionBack, foundation::kColourBlack);
}

// Every kind other than Alert is shown as a plain note.
void TForm3::tell(const foundation::UserMessage& message)
{
    if (!m_context)
        return;
    if (message.kind == foundation::UserMessage::Kind::Alert)
        m_context->messages.ShowAlert(this, messageText(message));
    else
        m_context->messages.ShowNote(this, messageText(message));
}

void TForm3::beep()
{
    QApplication::beep();
}

// Rows count in Kind order, and a number outside 0 to 6 is ignored. The red stays until the user
// clicks the field or a folder is chosen for it.
void TForm3::markFolderInvalid(int row)
{
    if (row >= 0 && row < 7)
        setFieldColour(edit(kCategories[row].edit), kRed);
}

// Writes to the same field as FormActivate, which replaces the text at the next activation outside
// a run.
void TForm3::showMarkerState(const QString& text)
{
    Edit7->setPlainText(text);
}

void TForm3::showFolderLabels(const QString& workstation, const QString& computer)
{
    Label2->setText(workstation);
    Label3->setText(computer);
}

void TForm3::clearLog()
{
    Memo1->clear();
}

} // namespace brenkolt::sync::ui
