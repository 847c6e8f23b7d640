// The "Import FNR / MIDI / MP3" window: its controls and what each choice
// enables for the next.

#include "batch/ui/tform9.h"

#include "bank/keyboard_models.h"
#include "foundation/app_context.h"
#include "foundation/busy_guard.h"
#include "foundation/ui/make_widget.h"
#include "foundation/captions.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace brenkolt::batch::ui {

namespace {
constexpr int kImportWindowWidth = 600;
constexpr int kImportWindowHeight = 476;
// The problem list lies where the memory spin is, over the options.
constexpr int kProblemListWidth = 584;
constexpr int kProblemListHeight = 105;
} // namespace

using widgets::make;

TForm9::TForm9(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QStringLiteral("Import FNR / MIDI / MP3  "));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    build();
    connectHandlers();
    setFixedSize(kImportWindowWidth, kImportWindowHeight);
}

TForm9::~TForm9() = default;

void TForm9::build()
{
    GroupBox1 = make<QGroupBox>(this, "GroupBox1", 8, 8, 584, 58, QStringLiteral("Workstation "));
    RadioButton1 = make<QRadioButton>(GroupBox1, "RadioButton1", 12, 24, 120, 24, QStringLiteral("FNR-MIDI"));
    RadioButton2 = make<QRadioButton>(GroupBox1, "RadioButton2", 150, 24, 120, 24, QStringLiteral("Song.MIDI"));
    RadioButton3 = make<QRadioButton>(GroupBox1, "RadioButton3", 288, 24, 120, 24, QStringLiteral("Song.MP3"));
    CheckBox7 = make<QCheckBox>(GroupBox1, "CheckBox7", 426, 24, 150, 24, QStringLiteral("Create Bank"));
    CheckBox7->setEnabled(false);

    GroupBox2 = make<QGroupBox>(this, "GroupBox2", 8, 72, 584, 54, QStringLiteral("Genos players"));
    CheckBox5 = make<QCheckBox>(GroupBox2, "CheckBox5", 12, 22, 130, 24, QStringLiteral("Player A"));
    CheckBox6 = make<QCheckBox>(GroupBox2, "CheckBox6", 150, 22, 130, 24, QStringLiteral("Player B"));
    CheckBox5->setChecked(true);
    CheckBox6->setChecked(true);
    GroupBox2->setEnabled(false);

    GroupBox3 = make<QGroupBox>(this, "GroupBox3", 8, 132, 584, 156, QStringLiteral("Set parameters"));
    Label1 = make<QLabel>(GroupBox3, "Label1", 12, 24, 190, 24, QStringLiteral("Import memory number"));
    SpinEdit1 = make<QSpinBox>(GroupBox3, "SpinEdit1", 206, 24, 64, 24);
    SpinEdit1->setRange(0, 10);
    SpinEdit1->setValue(1);
    Label2 = make<QLabel>(GroupBox3, "Label2", 300, 24, 70, 24, QStringLiteral("Volume"));
    SpinEdit2 = make<QSpinBox>(GroupBox3, "SpinEdit2", 374, 24, 64, 24);
    SpinEdit2->setMaximum(120);
    SpinEdit2->setValue(100);
    Label2->hide();
    SpinEdit2->hide();
    CheckBox4 = make<QCheckBox>(GroupBox3, "CheckBox4", 12, 54, 560, 24, QStringLiteral("All workstations"));
    CheckBox4->setChecked(true);
    CheckBox3 = make<QCheckBox>(GroupBox3, "CheckBox3", 12, 78, 560, 24, QStringLiteral("One \"FNR MIDI\" per bank. "));
    CheckBox3->setEnabled(false);
    CheckBox2 = make<QCheckBox>(GroupBox3, "CheckBox2", 12, 102, 560, 24,
                                QStringLiteral("Overwrite existing links except FNR links."));
    CheckBox1 = make<QCheckBox>(GroupBox3, "CheckBox1", 12, 126, 560, 24, QStringLiteral("Insert missing memory."));
    CheckBox1->setChecked(true);
    // Below the window's buttons, the window growing by it while it shows: at
    // the memory number's place it lay on the options and spins it follows.
    ListBox2 = make<QListWidget>(this, "ListBox2", 8, kImportWindowHeight, kProblemListWidth, kProblemListHeight);
    ListBox2->hide();
    GroupBox3->setEnabled(false);

    ListBox1 = make<QListWidget>(this, "ListBox1", 8, 8, 10, 10);
    ListBox1->hide();

    GroupBox4 = make<QGroupBox>(this, "GroupBox4", 8, 294, 584, 132, QStringLiteral("Select Directory / File"));
    Label4 = make<QLabel>(GroupBox4, "Label4", 12, 24, 120, 24, QStringLiteral("File/Directory"));
    Edit1 = make<QLineEdit>(GroupBox4, "Edit1", 136, 24, 436, 24);
    Edit1->setReadOnly(true);
    Button3 = make<QPushButton>(GroupBox4, "Button3", 12, 56, 220, 30, QStringLiteral("Get subdirectory *.RGT"));
    Button4 = make<QPushButton>(GroupBox4, "Button4", 240, 56, 120, 30, QStringLiteral("All files"));
    Button5 = make<QPushButton>(GroupBox4, "Button5", 368, 56, 120, 30, QStringLiteral("Bank file"));
    Label3 = make<QLabel>(GroupBox4, "Label3", 12, 94, 190, 24, QStringLiteral("Different MIDI/MP3 file"));
    Edit2 = make<QLineEdit>(GroupBox4, "Edit2", 206, 94, 270, 24);
    Edit2->setReadOnly(true);
    Edit2->setEnabled(false);
    Button2 = make<QPushButton>(GroupBox4, "Button2", 484, 92, 88, 30, QStringLiteral("Select"));
    GroupBox4->setEnabled(false);

    Button1 = make<QPushButton>(this, "Button1", 8, 436, 130, 32, QStringLiteral("Execute"));
    Button1->setEnabled(false);
    BitBtn1 = make<QPushButton>(this, "BitBtn1", 462, 436, 130, 32, QStringLiteral("Exit"));
}

void TForm9::connectHandlers()
{
    connect(RadioButton1, &QRadioButton::toggled, this, &TForm9::RadioButton1Change);
    connect(RadioButton1, &QRadioButton::clicked, this, &TForm9::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool on) { songModeChange(on, false); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { songModeClick(false); });
    connect(RadioButton3, &QRadioButton::toggled, this, [this](bool on) { songModeChange(on, true); });
    connect(RadioButton3, &QRadioButton::clicked, this, [this] { songModeClick(true); });
    connect(CheckBox7, &QCheckBox::toggled, this, &TForm9::CheckBox7Change);
    connect(CheckBox4, &QCheckBox::toggled, this, &TForm9::CheckBox4Change);
    connect(Edit1, &QLineEdit::textChanged, this, &TForm9::Edit1Change);
    connect(Button1, &QPushButton::clicked, this, &TForm9::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm9::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm9::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm9::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm9::Button5Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm9::BitBtn1Click);
    connect(ListBox2, &QListWidget::itemDoubleClicked, this, &TForm9::ListBox2DblClick);
    // A click on the memory spin forgets the different song file.
    SpinEdit1->installEventFilter(this);
    for (QObject* child : SpinEdit1->children())
        child->installEventFilter(this);
}

void TForm9::attach(foundation::AppContext& context)
{
    m_context = &context;
    struct Hint {
        QWidget* control;
        const char* key;
    };
    const Hint hints[] = {
        {RadioButton1, "12003"}, {RadioButton2, "12004"}, {RadioButton3, "12005"}, {CheckBox7, "12006"},
        {SpinEdit1, "12007"},    {SpinEdit2, "12018"},    {CheckBox4, "12008"},    {CheckBox3, "12009"},
        {CheckBox2, "12010"},    {CheckBox1, "12011"},    {ListBox2, "12019"},     {Edit1, "12012"},
        {Button3, "12013"},      {Button4, "12014"},      {Button5, "12015"},      {Button2, "12016"},
        {Button1, "12002"},      {BitBtn1, "12017"},
    };
    for (const Hint& hint : hints)
        hint.control->setToolTip(context.text(QLatin1String(hint.key)));
}

void TForm9::setLinks(SongImportLinks links)
{
    // The program's run may have been set first.
    if (!links.execute)
        links.execute = std::move(m_links.execute);
    if (!links.exit)
        links.exit = std::move(m_links.exit);
    if (!links.placeSubFolderList)
        links.placeSubFolderList = std::move(m_links.placeSubFolderList);
    m_links = std::move(links);
}

void TForm9::setRun(decltype(SongImportLinks::execute) execute, decltype(SongImportLinks::exit) exit,
                    decltype(SongImportLinks::placeSubFolderList) placeSubFolderList)
{
    m_links.execute = std::move(execute);
    m_links.exit = std::move(exit);
    m_links.placeSubFolderList = std::move(placeSubFolderList);
}

int TForm9::importVolume() const
{
    return SpinEdit2->value();
}

bool TForm9::importVolumeShown() const
{
    return isVisible() && SpinEdit2->isVisible();
}

void TForm9::setScopeText(const QString& text)
{
    Edit1->setText(text);
}

bool TForm9::FnrMidiSelected() const
{
    return RadioButton1->isChecked();
}

SongImportMode TForm9::mode() const
{
    if (RadioButton2->isChecked())
        return SongImportMode::SongMidi;
    if (RadioButton3->isChecked())
        return SongImportMode::SongMp3;
    return SongImportMode::FnrMidi;
}

bool TForm9::songMode() const
{
    return RadioButton2->isChecked() || RadioButton3->isChecked();
}

QString TForm9::setupModelName() const
{
    return bank::GetWorkstationModelName(m_context ? m_context->settings.setup.keyboardType : -1);
}

void TForm9::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FormActivate();
}

void TForm9::FormActivate()
{
    ShowFileProblemList(false);
    CheckBox4Change();
    const QString model = setupModelName();
    SpinEdit1->setMaximum(model == QLatin1String("Genos 1") || model == QLatin1String("Genos 2") ? 10 : 8);
    for (QWidget* w : std::initializer_list<QWidget*>{SpinEdit1, CheckBox3, CheckBox2, CheckBox1})
        w->setEnabled(true);
    if (m_links.activated)
        m_links.activated();
    // A model name stays as it is; "Set in setup!" speaks the program's language.
    GroupBox1->setTitle(foundation::caption("Workstation: \"") + foundation::caption(model) + QLatin1Char('"'));
    if (m_links.setBusyName)
        m_links.setBusyName(QLatin1String(foundation::busy_names::kImportFnrLinks));
}

void TForm9::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (BitBtn1->isEnabled())
        BitBtn1Click();
}

bool TForm9::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && (watched == SpinEdit1 || watched->parent() == SpinEdit1)) {
        Edit2->setEnabled(false);
        Edit2->clear();
    }
    return QWidget::eventFilter(watched, event);
}

void TForm9::ShowFileProblemList(bool Show)
{
    if (Show) {
        Label2->hide();
        SpinEdit2->hide();
        setFixedSize(kImportWindowWidth, kImportWindowHeight + kProblemListHeight + 8);
        ListBox2->show();
        return;
    }
    ListBox2->hide();
    setFixedSize(kImportWindowWidth, kImportWindowHeight);
    // The volume belongs to the song modes only; FNR files carry none.
    if (songMode()) {
        Label2->show();
        SpinEdit2->show();
    }
}

void TForm9::RadioButton1Change(bool selected)
{
    if (!selected)
        return;
    ShowFileProblemList(false);
    LastSongFileFolder.clear();
    Edit1->clear();
    Edit2->clear();
    Button2->setEnabled(false);
    SpinEdit1->setMinimum(0);
    SpinEdit1->setValue(0);
    Label2->hide();
    SpinEdit2->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{GroupBox3, GroupBox4, GroupBox2, Button1, Button3, Button4})
        w->setEnabled(true);
    CheckBox3->setChecked(true);
    CheckBox3->setEnabled(true);
    CheckBox5->setChecked(true);
    CheckBox6->setChecked(true);
}

void TForm9::RadioButton1Click()
{
    Button3->setText(foundation::caption("Get subdirectory *.RGT"));
    Label3->setEnabled(false);
    Edit2->setEnabled(false);
    Edit2->clear();
    CheckBox3->setChecked(true);
    CheckBox3->setEnabled(true);
    CheckBox7->setChecked(false);
    CheckBox7->setEnabled(false);
}

void TForm9::songModeChange(bool selected, bool mp3)
{
    if (!selected)
        return;
    LastSongFileFolder.clear();
    Edit1->clear();
    Edit2->clear();
    SpinEdit1->setMinimum(1);
    Label2->show();
    SpinEdit2->show();
    for (QWidget* w : std::initializer_list<QWidget*>{GroupBox3, GroupBox4, GroupBox2, Button1})
        w->setEnabled(true);
    CheckBox3->setChecked(false);
    CheckBox3->setEnabled(false);
    CheckBox5->setChecked(true);
    CheckBox6->setChecked(true);
    CheckBox7->setChecked(false);
    if (mp3) {
        ShowFileProblemList(false);
        for (QWidget* w : std::initializer_list<QWidget*>{Button2, Button3, Button4})
            w->setEnabled(true);
    }
}

void TForm9::songModeClick(bool)
{
    ShowFileProblemList(false);
    CheckBox3->setChecked(false);
    CheckBox3->setEnabled(false);
    setButton3Caption();
    CheckBox7->setEnabled(true);
    if (Edit1->text().contains(QLatin1String(".RGT"), Qt::CaseInsensitive)) {
        LastSongFileFolder.clear();
        Edit2->setEnabled(true);
        Label3->setEnabled(true);
        Edit2->clear();
        CheckBox7->setChecked(false);
        CheckBox7->setEnabled(false);
    }
}

void TForm9::setButton3Caption()
{
    QString caption = QStringLiteral("Get subdirectory *.RGT");
    if (CheckBox7->isChecked() && RadioButton2->isChecked())
        caption = QStringLiteral("Get subdirectory *.MID");
    else if (CheckBox7->isChecked() && RadioButton3->isChecked())
        caption = QStringLiteral("Get subdirectory *.MP3");
    Button3->setText(foundation::caption(caption));
}

void TForm9::CheckBox7Change()
{
    if (m_inCheckBox7Change)
        return;
    m_inCheckBox7Change = true;
    ShowFileProblemList(false);
    // A single bank in the scope takes no new banks.
    const QString scope = Edit1->text();
    if (scope.size() > 4 && scope.at(scope.size() - 4) == QLatin1Char('.'))
        CheckBox7->setChecked(false);
    setButton3Caption();
    const bool free = !CheckBox7->isChecked() && songMode();
    for (QPushButton* b : {Button2, Button4, Button5})
        b->setEnabled(free);
    Edit1->clear();
    Edit2->clear();
    m_inCheckBox7Change = false;
}

void TForm9::Edit1Change()
{
    const QString text = Edit1->text();
    if (text.size() <= 4)
        return;
    if (text.at(text.size() - 4) == QLatin1Char('.')) {
        CheckBox7->setChecked(false);
        CheckBox7->setEnabled(false);
    } else {
        CheckBox7->setEnabled(true);
    }
}

void TForm9::CheckBox4Change()
{
    CheckBox4->setText(CheckBox4->isChecked() ? foundation::caption("All workstations")
                                              : foundation::caption("Only ") + setupModelName());
}

void TForm9::Button4Click()
{
    ShowFileProblemList(false);
    CheckBox7->setChecked(false);
    CheckBox7->setEnabled(false);
    Edit2->clear();
    Edit1->setText(QStringLiteral("*"));
    Button2->setEnabled(false);
    Edit2->setEnabled(false);
}

void TForm9::Button5Click()
{
    ShowFileProblemList(false);
    const QString bank = m_links.currentBank ? m_links.currentBank() : QString();
    if (bank.isEmpty())
        return;
    if (songMode()) {
        Label3->setEnabled(true);
        Edit2->setEnabled(true);
        Button2->setEnabled(true);
    }
    if (!Button2->isEnabled())
        Edit2->clear();
    Edit1->setText(bank);
}

} // namespace brenkolt::batch::ui
