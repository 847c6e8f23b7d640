// The "Memory locations" window: the directory-name templates and adding a
// device configuration.

#include "app/ui/tform13.h"
#include "foundation/ui/window_places.h"
#include "foundation/captions.h"

#include "foundation/app_context.h"
#include "foundation/device_config.h"
#include "foundation/last_config.h"
#include "foundation/message_service.h"
#include "foundation/settings_files.h"
#include "app/setup_services.h"
#include "foundation/startup_services.h"
#include "app/ui/colour_apply.h"
#include "app/ui/dialog_service.h"
#include "app/ui/tform1.h"
#include "app/ui/tform2.h"
#include "app/ui/window_set.h"
#include "sync/ui/tform3.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace brenkolt::app::ui {

namespace {

// Blue is in the high byte and red in the low one, so 0x0000FF is red and 0xFFFF00 is blue plus
// green. Without toQColor, Qt's RGB order would show an invalid row in blue.
constexpr quint32 kForm13Aqua = 0xFFFF00;
constexpr quint32 kForm13Red = 0x0000FF;

// One row: its caption, the label of message 11201, its template and the Sync
// window's edit that takes the whole chosen path.
struct Row {
    const char* caption;
    const char* label;
    // A pointer to member lets FormCreate read and Button1Click write the setting through the same
    // table entry.
    QString foundation::Settings::*templ;
    sync::ui::TForm3::Kind syncKind;
};
// The index is the row number less one and matches Edit1 to Edit7, so a new row also touches the
// edit arrays and the loops that count to seven. Row 7 has to stay the playlist, because the
// checks name it by number.
const Row kRows[] = {
    {"Bank", "Bank", &foundation::Settings::TemplateBankDir, sync::ui::TForm3::Kind::Bank}, // not a song-table field
    {"Style", "Style", &foundation::Settings::TemplateStyleDir, sync::ui::TForm3::Kind::Style},
    {"MIDI", "MIDI", &foundation::Settings::TemplateMidiDir, sync::ui::TForm3::Kind::Midi},
    {"Audio", "Audio", &foundation::Settings::TemplateAudioDir, sync::ui::TForm3::Kind::Audio},
    {"MPad", "MPad", &foundation::Settings::TemplateMpadDir, sync::ui::TForm3::Kind::Mpad},
    {"Text", "Text", &foundation::Settings::TemplateTextDir, sync::ui::TForm3::Kind::Text},
    {"Playlist", "PList", &foundation::Settings::TemplatePlaylistDir, sync::ui::TForm3::Kind::Playlist},
};

// "unselected" is kept in English and shown in the program's language.
QString shownUnselected()
{
    return foundation::caption(foundation::kUnselected);
}

// Settings can hold the English word while an edit shows the translated one, so both count,
// whatever their case or outer spaces.
bool isUnselectedText(const QString& text)
{
    const QString t = text.trimmed();
    return t.compare(QLatin1String(foundation::kUnselected), Qt::CaseInsensitive) == 0
        || t.compare(shownUnselected(), Qt::CaseInsensitive) == 0;
}

// A template as the row shows it.
QString shownTemplate(const QString& value)
{
    return isUnselectedText(value) ? shownUnselected() : value;
}

} // namespace

TForm13::TForm13(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form13"));
    setWindowTitle(QStringLiteral("Memory locations"));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    auto* layout = new QVBoxLayout(this);
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* grid = new QGridLayout(GroupBox1);
    QLineEdit** edits[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7};
    for (int r = 0; r < 7; ++r) {
        auto* label = new QLabel(QLatin1String(kRows[r].caption), GroupBox1);
        label->setObjectName(QStringLiteral("Label%1").arg(r + 1));
        auto* edit = new QLineEdit(GroupBox1);
        edit->setObjectName(QStringLiteral("Edit%1").arg(r + 1));
        // QLineEdit has no clicked signal, so eventFilter catches the mouse press instead.
        edit->installEventFilter(this);
        auto* button = new QPushButton(QStringLiteral("Select direktory"), GroupBox1);
        // Button1 and Button2 are Execute and Cancel, so the folder buttons start at 3: row 1 has
        // Button3 and row 7 has Button9.
        button->setObjectName(QStringLiteral("Button%1").arg(r + 3));
        grid->addWidget(label, r, 0);
        grid->addWidget(edit, r, 1);
        grid->addWidget(button, r, 2);
        *edits[r] = edit;
        if (r == 6) {
            Label7 = label;
            Button9 = button;
        }
        // A copy per pass, captured by value, since r has moved on by the time a button is
        // clicked.
        const int row = r + 1;
        connect(button, &QPushButton::clicked, this, [this, row] { rowFolderClick(row); });
    }
    layout->addWidget(GroupBox1);
    GroupBox2 = new QGroupBox(this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* buttons = new QHBoxLayout(GroupBox2);
    Button1 = new QPushButton(QStringLiteral("Execute"), GroupBox2);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Cancel"), GroupBox2);
    Button2->setObjectName(QStringLiteral("Button2"));
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    layout->addWidget(GroupBox2);
    connect(Button1, &QPushButton::clicked, this, &TForm13::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm13::Button2Click);
}

// Rows outside 1 to 7 give nullptr. The cast takes off the const that the array added, so callers
// can change the edit.
QLineEdit* TForm13::rowEdit(int row) const
{
    const QLineEdit* const edits[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7};
    return row >= 1 && row <= 7 ? const_cast<QLineEdit*>(edits[row - 1]) : nullptr;
}

// Keeps addresses, so the three objects must outlive their use here. A set m_context also marks
// the window as connected. FormCreate comes last because it reads the settings through it.
void TForm13::attach(foundation::AppContext& context, MainWindowServices& services, WindowSet& windows)
{
    m_context = &context;
    m_services = &services;
    m_windows = &windows;
    FormCreate();
}

void TForm13::FormCreate()
{
    for (int r = 1; r <= 7; ++r)
        rowEdit(r)->setText(shownTemplate(m_context->settings.*kRows[r - 1].templ));
    m_context->settings.colours.ColorSchemeDirty = true;
    ApplyColorScheme(13, {{13, this}}, m_context->settings.colours);
}

// isVisibleTo asks whether the box would show if Setup did, so the answer holds while Setup itself
// is hidden. Without a window set or a Setup window the row counts as unused.
bool TForm13::playlistRowInUse() const
{
    const TForm1* setup = m_windows ? m_windows->Form1 : nullptr;
    return setup && setup->comboBox(4)->isVisibleTo(setup);
}

void TForm13::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Qt sends ActivationChange both for gaining and for losing activation; isActiveWindow keeps
    // the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_context)
        FormActivate();
}

// Laid out for its rows before it is first drawn, so that the activation a
// first click or keystroke brings moves nothing under the pointer.
void TForm13::showEvent(QShowEvent* event)
{
    if (m_context)
        placePlaylistRow();
    QWidget::showEvent(event);
}

void TForm13::showOver(const QWidget* owner)
{
    // The height has to be final before centring. showEvent places the row again, but to the same
    // size; growing from 460 to 500 at that point would put the centre 20 pixels off.
    if (m_context)
        placePlaylistRow();
    foundation::ui::centreOnOwner(this, owner);
    foundation::ui::bringForward(this);
}

void TForm13::placePlaylistRow()
{
    if (playlistRowInUse())
        ShowPlaylistRow();
    else
        HidePlaylistRow();
}

void TForm13::FormActivate()
{
    placePlaylistRow();
    // A playlist template carrying the unset mark is shown as unselected, so a click clears it and
    // Execute refuses it.
    if (playlistRowInUse() && Edit7->text().contains(QLatin1String(foundation::kUnsetMark)))
        Edit7->setText(shownUnselected());
}

void TForm13::ShowPlaylistRow()
{
    setPlaylistRow(true, 500);
}

void TForm13::HidePlaylistRow()
{
    setPlaylistRow(false, 460);
}

// Label, edit and button go together. A hidden Edit7 keeps its text, which Button1Click still
// reads.
void TForm13::setPlaylistRow(bool shown, int windowHeight)
{
    for (QWidget* w : {static_cast<QWidget*>(Label7), static_cast<QWidget*>(Edit7), static_cast<QWidget*>(Button9)})
        w->setVisible(shown);
    // Before its first show the window has no width of its own yet: its rows'.
    resize(testAttribute(Qt::WA_Resized) ? width() : sizeHint().width(), windowHeight);
}

// Ignoring the event stops Qt from closing the window itself; Button2Click hides it and brings
// Setup back. While Cancel is disabled, the close box does nothing.
void TForm13::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (Button2->isEnabled())
        Button2Click();
}

// Watches presses and passes them on, so the edit still places its caret after rowEditClick has
// cleared the placeholder.
bool TForm13::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (int r = 1; r <= 7; ++r) {
            if (watched == rowEdit(r))
                rowEditClick(r);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm13::setRowColour(int row, bool valid)
{
    paintControl(rowEdit(row), toQColor(valid ? kForm13Aqua : kForm13Red));
}

// A real name stays in the edit for correction. The row turns aqua without a check, which waits
// for Execute.
void TForm13::rowEditClick(int row)
{
    QLineEdit* edit = rowEdit(row);
    if (isUnselectedText(edit->text()))
        edit->clear();
    setRowColour(row, true);
}

void TForm13::Button2Click()
{
    hide();
    if (m_windows && m_windows->Form1)
        m_windows->Form1->show();
}

void TForm13::rowFolderClick(int row)
{
    if (!m_context || row < 1 || row > 7)
        return;
    setRowColour(row, true);
    DialogService* dialogs = m_services->dialogs;
    if (!dialogs)
        return;
    const QString chosen = dialogs->chooseFolder(this, m_lastFolder.isEmpty() ? QDir::rootPath() : m_lastFolder);
    // An empty result leaves the edit, the Sync window and the remembered folder as they were.
    if (chosen.trimmed().isEmpty())
        return;
    m_lastFolder = chosen;
    if (m_windows->Form3)
        m_windows->Form3->setWorkstationFolder(kRows[row - 1].syncKind, chosen);
    // The row takes the folder's own name while the Sync window holds the path: for
    // D:/Music/Styles the edit reads Styles.
    rowEdit(row)->setText(foundation::LastPathComponent(chosen));
    raise();
}

// Works in stages: missing names, invalid names, storing, then completing the current
// configuration or adding a new one. Both checks return before a setting is written, so a refused
// Execute changes nothing but the row colours.
void TForm13::Button1Click()
{
    if (!m_context)
        return;
    foundation::Settings& s = m_context->settings;
    foundation::MessageService& messages = m_context->messages;
    TForm1* setup = m_windows->Form1;
    TForm2* main = m_windows->Form2;
    QComboBox* setupList = setup->comboBox(2);
    const int i = setupList->currentIndex();
    const bool withPlaylist = playlistRowInUse();

    bool anyRed = false;
    for (int r = 1; r <= 7; ++r) {
        // An unselected playlist name counts only while its row is in use. The loop goes on after
        // a red row so that the gaps are marked together.
        const bool red = isUnselectedText(rowEdit(r)->text()) && (r != 7 || withPlaylist);
        setRowColour(r, !red);
        anyRed |= red;
    }
    if (anyRed) {
        messages.ShowAlert(main, m_context->text(QStringLiteral("11202")));
        return;
    }

    QString templates[7];
    for (int r = 1; r <= 7; ++r)
        templates[r - 1] = rowEdit(r)->text().trimmed();
    // After the check above, row 7 can be unselected here only with its row out of use; it then
    // gets a default name.
    if (isUnselectedText(templates[6]))
        templates[6] = QStringLiteral("PlayList");
    for (int r = 1; r <= 7; ++r) {
        // Stops at the first bad name, and the alert quotes that row's label: row 7 is named
        // "PList", not "Playlist".
        if (foundation::dirNameInvalid(templates[r - 1])) {
            setRowColour(r, false);
            const QString label = QLatin1Char('"') + QLatin1String(kRows[r - 1].label) + QLatin1Char('"');
            messages.ShowAlert(main, messages.messageText(foundation::UserMessage::alert(QStringLiteral("11201"), label)));
            return;
        }
    }
    for (int r = 1; r <= 7; ++r)
        s.*kRows[r - 1].templ = templates[r - 1];

    // rowFolderClick puts whole paths into the Sync window; they are fetched before the new
    // configuration's folders are assigned. Without that window the stored paths stay.
    if (sync::ui::TForm3* syncWindow = m_windows->Form3) {
        using Kind = sync::ui::TForm3::Kind;
        s.WorkstationBankDir = syncWindow->workstationFolder(Kind::Bank);
        s.WorkstationMidiDir = syncWindow->workstationFolder(Kind::Midi);
        s.WorkstationAudioDir = syncWindow->workstationFolder(Kind::Audio);
        s.WorkstationStyleDir = syncWindow->workstationFolder(Kind::Style);
        s.WorkstationMpadDir = syncWindow->workstationFolder(Kind::Mpad);
        s.WorkstationTextDir = syncWindow->workstationFolder(Kind::Text);
        s.WorkstationPlaylistDir = syncWindow->workstationFolder(Kind::Playlist);
    }

    // Completing keeps the current configuration, so no number or list entry is made. With nothing
    // selected, i is -1 and the code goes on to add one.
    if (EditTemplatesMode && i != -1) {
        TemplatesChanged = true;
        hide();
        setup->show();
        m_services->settingsFile.SetupFile(QLatin1Char('W'));
        return;
    }

    QStringList items;
    for (int k = 0; k < setupList->count(); ++k)
        items << setupList->itemText(k);
    // The one number n ties together the folders, both list entries, the file name and the
    // last-configuration record. The existing entries are read before the new one is added.
    const int n = foundation::nextFreeConfigNumber(items);
    foundation::assignNewConfigFolders(s, m_context->programDir, n);
    setup->syncControls();

    setupList->addItem(foundation::setupConfigItem(n));
    setupList->setCurrentIndex(setupList->count() - 1);
    if (main) {
        main->comboBox1()->addItem(foundation::mainConfigItem(n));
        main->comboBox1()->setCurrentIndex(main->comboBox1()->count() - 1);
    }
    s.ConfigFileName = foundation::configFileNameFor(n);
    setup->update();
    if (main)
        main->update();
    // A failure is reported but does not undo the addition: the steps below still run.
    if (const QString problem = foundation::writeLastConfigOrSayWhy(m_context->programDir, n); !problem.isEmpty())
        m_services->prompts.ShowMessage(problem);

    m_services->songDatabase.OpenSongDatabase();
    m_services->setup->FillPlaylistNames();
    hide();
    setup->show();
    m_services->settingsFile.SetupFile(QLatin1Char('W'));
}

} // namespace brenkolt::app::ui
