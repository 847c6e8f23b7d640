// The "Convert registrations" window.

#include "batch/ui/tform21.h"

#include "batch/convert_bank.h"
#include "foundation/app_context.h"
#include "foundation/event_pump.h"
#include "foundation/message_service.h"
#include "foundation/ui/make_widget.h"
#include "foundation/ui/window_places.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace brenkolt::batch::ui {

namespace {

constexpr const char* kConvertBankFilter = "Bank file (*.rgt *.RGT);;All file (*.*)";

const QStringList& targetTypes()
{
    static const QStringList types = {
        "PSR-SX920", "PSR-SX720", "Genos 2",  "PSR-SX900", "PSR-SX700", "PSR-SX600", "Genos 1", "Tyros 5/76",
        "Tyros 5/61", "Tyros 4",  "Tyros 3",  "Tyros 2",   "Tyros 1",   "PSR-S975",  "PSR-S970", "PSR-S950",
        "PSR-S910",  "PSR-S900",  "PSR-S775", "PSR-S770",  "PSR-S750",  "PSR-S710",  "PSR-S700"};
    return types;
}

// The first character is the letter; "-C" keeps links on C.
const QStringList& driveChoices()
{
    static const QStringList choices = {"C: Flash",    "E: HD0",      "I:  USB1",    "J:  USB2",
                                        "K: USB3",     "*   None",    "E: HD0  -C",  "I:  USB1 -C",
                                        "J:  USB2 -C", "K: USB3 -C"};
    return choices;
}

} // namespace

TForm21::TForm21(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form21"));
    setWindowTitle(QStringLiteral("Convert registrations"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    using widgets::make;
    auto* layout = new QVBoxLayout(this);

    auto* paths = new QGridLayout;
    Edit1 = make<QLineEdit>(this, "Edit1");
    Button6 = make<QPushButton>(this, "Button6", QStringLiteral("Select Source Fie"));
    Edit2 = make<QLineEdit>(this, "Edit2");
    Button1 = make<QPushButton>(this, "Button1", QStringLiteral("Select Source Directory"));
    Edit3 = make<QLineEdit>(this, "Edit3");
    Button2 = make<QPushButton>(this, "Button2", QStringLiteral("Select Target Directory"));
    paths->addWidget(Edit1, 0, 0);
    paths->addWidget(Button6, 0, 1);
    paths->addWidget(Edit2, 1, 0);
    paths->addWidget(Button1, 1, 1);
    paths->addWidget(Edit3, 2, 0);
    paths->addWidget(Button2, 2, 1);
    for (QLineEdit* edit : {Edit1, Edit2, Edit3})
        edit->setMinimumWidth(360);
    layout->addLayout(paths);

    auto* types = new QGridLayout;
    Edit4 = make<QLineEdit>(this, "Edit4");
    Edit4->setReadOnly(true);
    Edit4->setPlaceholderText(QStringLiteral("Source Typ"));
    ComboBox1 = make<QComboBox>(this, "ComboBox1");
    ComboBox1->addItems(targetTypes());
    ComboBox1->setPlaceholderText(QStringLiteral("Target type"));
    ComboBox1->setCurrentIndex(-1);
    types->addWidget(make<QLabel>(this, "Label1", QStringLiteral("Source bank type")), 0, 0);
    types->addWidget(Edit4, 1, 0);
    types->addWidget(make<QLabel>(this, "Label2", QStringLiteral("Target bank type")), 0, 1);
    types->addWidget(ComboBox1, 1, 1);
    CheckBox15 = make<QCheckBox>(this, "CheckBox15", QStringLiteral("Set Split Point F#2"));
    CheckBox16 = make<QCheckBox>(this, "CheckBox16", QStringLiteral("PSR- delete Voice R3"));
    CheckBox17 = make<QCheckBox>(this, "CheckBox17", QStringLiteral("ACMP ON"));
    CheckBox16->setChecked(true);
    types->addWidget(CheckBox15, 0, 2);
    types->addWidget(CheckBox16, 1, 2);
    types->addWidget(CheckBox17, 2, 2);
    layout->addLayout(types);

    GroupBox1 = make<QGroupBox>(this, "GroupBox1", QStringLiteral(" Automatically remove foreign hardware settings "));
    auto* hardware = new QGridLayout(GroupBox1);
    CheckBox1 = make<QCheckBox>(GroupBox1, "CheckBox1", QStringLiteral("Pedal"));
    CheckBox3 = make<QCheckBox>(GroupBox1, "CheckBox3", QStringLiteral("VH/MIc"));
    CheckBox4 = make<QCheckBox>(GroupBox1, "CheckBox4", QStringLiteral("Lineout"));
    CheckBox7 = make<QCheckBox>(GroupBox1, "CheckBox7", QStringLiteral("Harmonie"));
    CheckBox8 = make<QCheckBox>(GroupBox1, "CheckBox8", QStringLiteral("Chord Looper"));
    CheckBox2 = make<QCheckBox>(GroupBox1, "CheckBox2", QStringLiteral("Slider"));
    CheckBox5 = make<QCheckBox>(GroupBox1, "CheckBox5", QStringLiteral("Assig Button"));
    CheckBox6 = make<QCheckBox>(GroupBox1, "CheckBox6", QStringLiteral("Live controll"));
    CheckBox9 = make<QCheckBox>(GroupBox1, "CheckBox9", QStringLiteral("All off"));
    // "All types" heads the first two columns, "Tyros/Sxx" the third,
    // "Genos / SXxx" the fourth.
    hardware->addWidget(make<QLabel>(GroupBox1, "Label5", QStringLiteral("All types")), 0, 0, 1, 2);
    hardware->addWidget(make<QLabel>(GroupBox1, "Label4", QStringLiteral("Tyros/Sxx")), 0, 2);
    hardware->addWidget(make<QLabel>(GroupBox1, "Label3", QStringLiteral("Genos / SXxx")), 0, 3);
    hardware->addWidget(CheckBox1, 1, 0);
    hardware->addWidget(CheckBox4, 2, 0);
    hardware->addWidget(CheckBox3, 1, 1);
    hardware->addWidget(CheckBox7, 2, 1);
    hardware->addWidget(CheckBox8, 3, 1);
    hardware->addWidget(CheckBox2, 1, 2);
    hardware->addWidget(CheckBox5, 1, 3);
    hardware->addWidget(CheckBox6, 2, 3);
    hardware->addWidget(CheckBox9, 3, 0);
    ComboBox2 = make<QComboBox>(GroupBox1, "ComboBox2");
    ComboBox2->addItems(driveChoices());
    ComboBox2->setPlaceholderText(QStringLiteral("* None"));
    ComboBox2->setCurrentIndex(-1);
    hardware->addWidget(make<QLabel>(GroupBox1, "Label6", QStringLiteral("Change drive")), 3, 2);
    hardware->addWidget(ComboBox2, 3, 3);
    for (QCheckBox* box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7, CheckBox8})
        box->setChecked(true);
    layout->addWidget(GroupBox1);

    auto* linksRow = new QHBoxLayout;
    GroupBox2 = make<QGroupBox>(this, "GroupBox2", QStringLiteral("Remove included links"));
    auto* links = new QHBoxLayout(GroupBox2);
    CheckBox11 = make<QCheckBox>(GroupBox2, "CheckBox11", QStringLiteral("MIDI"));
    CheckBox12 = make<QCheckBox>(GroupBox2, "CheckBox12", QStringLiteral("Audio"));
    CheckBox13 = make<QCheckBox>(GroupBox2, "CheckBox13", QStringLiteral("M-Pad"));
    CheckBox14 = make<QCheckBox>(GroupBox2, "CheckBox14", QStringLiteral("Text"));
    for (QCheckBox* box : {CheckBox11, CheckBox12, CheckBox13, CheckBox14})
        links->addWidget(box);
    linksRow->addWidget(GroupBox2);
    CheckBox10 = make<QCheckBox>(this, "CheckBox10", QStringLiteral("Expand Bank Fields"));
    linksRow->addWidget(CheckBox10);
    layout->addLayout(linksRow);

    ListBox1 = make<QListWidget>(this, "ListBox1");
    ListBox1->setMinimumHeight(140);
    layout->addWidget(ListBox1);
    ProgressBar1 = make<QProgressBar>(this, "ProgressBar1");
    ProgressBar1->setValue(0);
    layout->addWidget(ProgressBar1);
    Edit5 = make<QLineEdit>(this, "Edit5");
    Edit5->setReadOnly(true);
    layout->addWidget(Edit5);

    auto* buttons = new QHBoxLayout;
    Button5 = make<QPushButton>(this, "Button5", QStringLiteral("Clear"));
    Button3 = make<QPushButton>(this, "Button3", QStringLiteral("Execute"));
    Button4 = make<QPushButton>(this, "Button4", QStringLiteral("Exit"));
    buttons->addWidget(Button5);
    buttons->addStretch();
    buttons->addWidget(Button3);
    buttons->addWidget(Button4);
    layout->addLayout(buttons);

    connect(Button1, &QPushButton::clicked, this, &TForm21::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm21::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm21::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm21::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm21::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm21::Button6Click);
    for (QCheckBox* box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7, CheckBox8})
        connect(box, &QCheckBox::toggled, this, &TForm21::CheckBoxHardwareChange);
    connect(CheckBox9, &QCheckBox::toggled, this, &TForm21::CheckBox9Change);
    connect(ComboBox2, &QComboBox::activated, this, &TForm21::ComboBox2Select);
}

void TForm21::attach(foundation::AppContext& context)
{
    m_context = &context;
    struct Hint {
        QWidget* control;
        const char* key;
    };
    const Hint hints[] = {
        {Edit1, "22002"},      {Edit2, "22003"},      {Edit3, "22004"},      {CheckBox15, "22016"},
        {CheckBox16, "22017"}, {CheckBox17, "22018"}, {GroupBox1, "22010"},  {ComboBox2, "22011"},
        {CheckBox11, "22013"}, {CheckBox12, "22014"}, {CheckBox10, "22015"}, {Button5, "22007"},
        {Button3, "22005"},    {Button4, "22006"},
    };
    for (const Hint& hint : hints)
        hint.control->setToolTip(context.text(QLatin1String(hint.key)));
}

void TForm21::setLinks(ConvertLinks links)
{
    m_links = std::move(links);
}

void TForm21::allowConverting()
{
    Button3->setEnabled(true);
}

QString TForm21::bankFolder() const
{
    return m_context ? m_context->settings.setup.bankFolder : QString();
}

// ------------------------------------------------------------------ pickers

void TForm21::Button6Click()
{
    if (!m_links.chooseFile)
        return;
    const QString start = LastSourceFile.isEmpty() ? bankFolder() : LastSourceFile;
    const QString chosen = m_links.chooseFile(start, QLatin1String(kConvertBankFilter));
    if (chosen.isEmpty())
        return;
    Edit1->setText(chosen);
    Edit2->clear();
    Edit4->clear();
    ConvertBank bank;
    const bool loaded = bank.LoadBankFile(chosen);
    Edit4->setText(bank.sourceTypeName());
    for (const foundation::UserMessage& message : bank.takeMessages())
        tell(message);
    if (!loaded)
        tell(foundation::UserMessage::alert(QStringLiteral("22210"), chosen));
    LastSourceFile = Edit1->text();
}

void TForm21::Button1Click()
{
    if (!m_links.chooseFolder)
        return;
    const QString chosen = m_links.chooseFolder(LastSourceFolder.isEmpty() ? bankFolder() : LastSourceFolder);
    if (chosen.isEmpty())
        return;
    Edit2->setText(chosen);
    Edit1->clear();
    Edit4->clear();
    LastSourceFolder = Edit2->text();
}

void TForm21::Button2Click()
{
    if (!m_links.chooseFolder)
        return;
    const QString chosen = m_links.chooseFolder(LastTargetFolder.isEmpty() ? bankFolder() : LastTargetFolder);
    if (chosen.isEmpty())
        return;
    Edit3->setText(chosen);
    LastTargetFolder = Edit3->text();
}

// ------------------------------------------------------------------ options

void TForm21::CheckBoxHardwareChange()
{
    CheckBox9->setChecked(false);
}

void TForm21::CheckBox9Change()
{
    if (!CheckBox9->isChecked())
        return;
    // The eight are unticked as a group: their own change would untick "All
    // off" again at once.
    for (QCheckBox* box : {CheckBox1, CheckBox4, CheckBox3, CheckBox7, CheckBox8, CheckBox2, CheckBox5, CheckBox6}) {
        const QSignalBlocker blocker(box);
        box->setChecked(false);
    }
    ComboBox2->setCurrentIndex(-1);
}

void TForm21::ComboBox2Select()
{
    Edit5->setFocus();
}

ConvertOptions TForm21::options() const
{
    ConvertOptions o;
    o.sourceFile = Edit1->text();
    o.sourceFolder = Edit2->text();
    o.targetFolder = Edit3->text();
    o.targetType = ComboBox1->currentIndex() < 0 ? QString() : ComboBox1->currentText();
    o.driveChoice = ComboBox2->currentIndex() < 0 ? QString() : ComboBox2->currentText();
    o.removePedal = CheckBox1->isChecked();
    o.removeSlider = CheckBox2->isChecked();
    o.removeVhMic = CheckBox3->isChecked();
    o.removeLineOut = CheckBox4->isChecked();
    o.removeAssignButtons = CheckBox5->isChecked();
    o.removeLiveControl = CheckBox6->isChecked();
    o.removeHarmony = CheckBox7->isChecked();
    o.removeChordLooper = CheckBox8->isChecked();
    o.removeMidi = CheckBox11->isChecked();
    o.removeAudio = CheckBox12->isChecked();
    o.removeMultiPad = CheckBox13->isChecked();
    o.removeText = CheckBox14->isChecked();
    o.expandBankFields = CheckBox10->isChecked();
    o.setSplitPointFs2 = CheckBox15->isChecked();
    o.deleteVoiceR3 = CheckBox16->isChecked();
    o.acmpOn = CheckBox17->isChecked();
    return o;
}

// ------------------------------------------------------------------ running

void TForm21::Button3Click()
{
    // "Exit" waits for the run: the window cannot be hidden under it. The
    // program's Exit ends the run after the bank in hand.
    for (QWidget* control : std::initializer_list<QWidget*>{Button3, ComboBox1, Button4})
        control->setEnabled(false);
    ConvertRegistrations(options(), *this);
    for (QWidget* control : std::initializer_list<QWidget*>{Button3, ComboBox1, Button4})
        control->setEnabled(true);
}

void TForm21::showBankList(const QStringList& banks)
{
    ListBox1->clear();
    ListBox1->addItems(banks);
}

void TForm21::showProgress(int position, int maximum)
{
    ProgressBar1->setMaximum(maximum);
    ProgressBar1->setValue(position);
}

void TForm21::showBankInProcess(const QString& path)
{
    Edit5->setText(path);
}

void TForm21::showSourceType(const QString& modelName)
{
    Edit4->setText(modelName);
}

void TForm21::processPendingEvents()
{
    if (m_context)
        m_context->pump.runPending();
}

bool TForm21::exitRequested() const
{
    return m_context && m_context->pump.exitRequested();
}

bool TForm21::ask(const foundation::UserMessage& question)
{
    return m_context && m_context->messages.show(this, question);
}

void TForm21::tell(const foundation::UserMessage& message)
{
    if (m_context)
        m_context->messages.show(this, message);
}

void TForm21::showPlainMessage(const QString& text)
{
    if (m_links.showMessage)
        m_links.showMessage(text);
}

// ------------------------------------------------------------- clear, exit

void TForm21::Button5Click()
{
    for (QLineEdit* edit : {Edit1, Edit2, Edit3, Edit4})
        edit->clear();
    for (QPushButton* button : {Button6, Button1, Button2, Button3})
        button->setEnabled(true);
    ComboBox2->setCurrentIndex(-1);
    ListBox1->clear();
}

void TForm21::Button4Click()
{
    Button5Click();
    foundation::ui::setStayOnTop(this, false);
    hide();
    if (m_links.exitDone)
        m_links.exitDone();
}

void TForm21::closeEvent(QCloseEvent* event)
{
    // The window lives until the program ends; it is only ever hidden.
    event->ignore();
    if (Button4->isEnabled())
        Button4Click();
}

} // namespace brenkolt::batch::ui
