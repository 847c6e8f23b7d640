// The "Remove special charters" window.

#include "sync/ui/tform14.h"

#include "foundation/app_context.h"
#include "foundation/event_pump.h"
#include "foundation/message_service.h"
#include "foundation/ui/make_widget.h"
#include "foundation/ui/window_places.h"
#include "platform/clock/clock.h"
#include "platform/desktop/desktop.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace brenkolt::sync::ui {

using widgets::make;

namespace {

constexpr int kFullHeight = 749;
constexpr int kCompactHeight = 425;
constexpr int kCreatedHeight = 449;

const char* const kExtensions[] = {"*.*",  ".MID", ".KAR", ".MP3", ".RGT", ".PDF", ".TXT",
                                   ".PD2", ".PAD", ".STY", ".BCS", ".PRS", ".SST", ".FPS",
                                   ".PST", ".PCS ", ".YMS", ".NPS", ".CSV", ".TSV"};

bool isListExtension(const QString& text)
{
    const QString upper = text.trimmed().toUpper();
    return upper == QLatin1String(".CSV") || upper == QLatin1String(".TSV");
}

} // namespace

TForm14::TForm14(QWidget* parent) : QWidget(parent), m_cleaner(platform::systemClock())
{
    setObjectName(QStringLiteral("Form14"));
    setWindowTitle(QStringLiteral("Remove special charters"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = make<QScrollArea>(this, "ScrollBox1");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto* c = new QWidget(scroll);
    c->setObjectName(QStringLiteral("CleanerContent"));
    scroll->setWidget(c);
    auto* layout = new QVBoxLayout(c);

    GroupBox1 = make<QGroupBox>(c, "GroupBox1", QStringLiteral("Select the special charters"));
    auto* rules = new QVBoxLayout(GroupBox1);
    CheckBox11 = make<QCheckBox>(GroupBox1, "CheckBox11",
                                 QStringLiteral(" (xx)  [xx]   {xx } ->   You know (Em) [Am] {Bm} >> You know"));
    CheckBox3 = make<QCheckBox>(GroupBox1, "CheckBox3",
                                QStringLiteral(" ~ {  }  [  ]  %  ( ) ->  \"You know [Mix]\" >> \"You know Mix\""));
    CheckBox2 = make<QCheckBox>(
        GroupBox1, "CheckBox2",
        QStringLiteral(" \u00DF \u00C4 \u00E4 \u00D6 \u00F6 \u00DC \u00FC    ->  \"\u00DCber 7 Br\u00FCcken\"   >>  \"Ueber 7 Bruecken\""));
    CheckBox4 = make<QCheckBox>(GroupBox1, "CheckBox4",
                                QStringLiteral(" ' @ && ! # , +<> ->  \"#Don't &&you @know!\"  >> \"Don t you know\" "));
    CheckBox7 = make<QCheckBox>(GroupBox1, "CheckBox7",
                                QStringLiteral(" +[0-9].               ->  \"You know +2.S835\" >> \"You know.S835\" "));
    CheckBox1 = make<QCheckBox>(GroupBox1, "CheckBox1",
                                QStringLiteral(" .  _  Space  Word start large ->  \"Don't you_know\" >>\"Don'tYouKnow\""));
    CheckBox13 = make<QCheckBox>(GroupBox1, "CheckBox13",
                                 QStringLiteral(" .Sxxx .Txxx              ->   \"xxx.s823.Sty\"   >>  xxx.S823.\"Sty\""));
    CheckBox5 = make<QCheckBox>(GroupBox1, "CheckBox5", QStringLiteral(" Replace special characters or words"));
    Edit3 = make<QLineEdit>(GroupBox1, "Edit3");
    Edit4 = make<QLineEdit>(GroupBox1, "Edit4");
    CheckBox6 = make<QCheckBox>(GroupBox1, "CheckBox6",
                                QStringLiteral(" Allowed characters only (help) -> \"Don't,you\" >> \"Dontyou\""));
    CheckBox10 = make<QCheckBox>(GroupBox1, "CheckBox10",
                                 QStringLiteral(" ' ' \"  Remove spaces and quotes -> \"Don't you\"  >> Don't You "));
    CheckBox12 = make<QCheckBox>(GroupBox1, "CheckBox12",
                                 QStringLiteral(" 0-9  Leading digits ->  \"0234_You Love\"  >>  \"You Love \""));
    CheckBox14 = make<QCheckBox>(GroupBox1, "CheckBox14", QStringLiteral("Delete all selection"));
    for (QCheckBox* box : {CheckBox11, CheckBox3, CheckBox2, CheckBox4, CheckBox7, CheckBox1, CheckBox13, CheckBox5})
        rules->addWidget(box);
    auto* replace = new QHBoxLayout;
    replace->addWidget(Edit3);
    replace->addWidget(Edit4);
    rules->addLayout(replace);
    for (QCheckBox* box : {CheckBox6, CheckBox10, CheckBox12, CheckBox14})
        rules->addWidget(box);
    layout->addWidget(GroupBox1);

    GroupBox2 = make<QGroupBox>(c, "GroupBox2", QStringLiteral("File or directory"));
    auto* pick = new QGridLayout(GroupBox2);
    Button4 = make<QPushButton>(GroupBox2, "Button4", QStringLiteral("File Select"));
    Button5 = make<QPushButton>(GroupBox2, "Button5", QStringLiteral("Get SubDir"));
    Button6 = make<QPushButton>(GroupBox2, "Button6", QStringLiteral("All"));
    Button11 = make<QPushButton>(GroupBox2, "Button11", QStringLiteral("Break"));
    Edit1 = make<QLineEdit>(GroupBox2, "Edit1", QStringLiteral("*.*"));
    Label1 = make<QLabel>(GroupBox2, "Label1", QStringLiteral(" Skip FNR linked  files  "));
    Edit2 = make<QLineEdit>(GroupBox2, "Edit2", QStringLiteral("0"));
    CheckBox8 = make<QCheckBox>(GroupBox2, "CheckBox8", QStringLiteral("Bank"));
    CheckBox9 = make<QCheckBox>(GroupBox2, "CheckBox9", QStringLiteral("External file extensions"));
    ComboBox1 = make<QComboBox>(GroupBox2, "ComboBox1");
    Button9 = make<QPushButton>(GroupBox2, "Button9", QStringLiteral("*.*   Directory"));
    pick->addWidget(Button4, 0, 0);
    pick->addWidget(Button11, 0, 1);
    pick->addWidget(Button5, 0, 2);
    pick->addWidget(Button6, 0, 3);
    pick->addWidget(Edit1, 1, 0, 1, 4);
    pick->addWidget(Label1, 2, 0, 1, 2);
    pick->addWidget(Edit2, 2, 2);
    pick->addWidget(CheckBox8, 3, 0);
    pick->addWidget(CheckBox9, 3, 1, 1, 3);
    pick->addWidget(ComboBox1, 4, 0, 1, 2);
    pick->addWidget(Button9, 4, 2, 1, 2);
    layout->addWidget(GroupBox2);

    GroupBox3 = make<QGroupBox>(c, "GroupBox3", QStringLiteral("CSV"));
    auto* csv = new QHBoxLayout(GroupBox3);
    Label4 = make<QLabel>(GroupBox3, "Label4", QStringLiteral("Separator"));
    RadioButton2 = make<QRadioButton>(GroupBox3, "RadioButton2", QStringLiteral("Tab"));
    RadioButton3 = make<QRadioButton>(GroupBox3, "RadioButton3", QStringLiteral(","));
    RadioButton4 = make<QRadioButton>(GroupBox3, "RadioButton4", QStringLiteral(";"));
    Label3 = make<QLabel>(GroupBox3, "Label3", QStringLiteral("Column"));
    SpinEdit1 = make<QSpinBox>(GroupBox3, "SpinEdit1");
    for (QWidget* w : std::initializer_list<QWidget*>{Label4, RadioButton2, RadioButton3, RadioButton4, Label3, SpinEdit1})
        csv->addWidget(w);
    layout->addWidget(GroupBox3);

    auto* buttons = new QHBoxLayout;
    Button2 = make<QPushButton>(c, "Button2", QStringLiteral("Scan"));
    Button3 = make<QPushButton>(c, "Button3", QStringLiteral("Check"));
    Button7 = make<QPushButton>(c, "Button7", QStringLiteral("Rename List"));
    Button8 = make<QPushButton>(c, "Button8", QStringLiteral("Delete"));
    BitBtn1 = make<QPushButton>(c, "BitBtn1", QStringLiteral("Exit"));
    for (QPushButton* button : {Button2, Button3, Button7, Button8, BitBtn1})
        buttons->addWidget(button);
    layout->addLayout(buttons);

    auto* status = new QHBoxLayout;
    Label6 = make<QLabel>(c, "Label6", QStringLiteral("Files found "));
    RadioButton1 = make<QRadioButton>(c, "RadioButton1");
    Label5 = make<QLabel>(c, "Label5", QStringLiteral("Wait"));
    Label2 = make<QLabel>(c, "Label2", QStringLiteral("Output of the renaming"));
    status->addWidget(Label2);
    status->addWidget(Label6);
    status->addStretch();
    status->addWidget(RadioButton1);
    status->addWidget(Label5);
    layout->addLayout(status);
    ListBox1 = make<QListWidget>(c, "ListBox1");
    Memo1 = make<QPlainTextEdit>(c, "Memo1");
    layout->addWidget(ListBox1, 1);
    layout->addWidget(Memo1, 1);
    auto* edit = new QHBoxLayout;
    Edit5 = make<QLineEdit>(c, "Edit5");
    Button10 = make<QPushButton>(c, "Button10", QStringLiteral("Apply"));
    edit->addWidget(Edit5, 1);
    edit->addWidget(Button10);
    layout->addLayout(edit);

    // The state as designed.
    Button3->setEnabled(false);
    for (QCheckBox* box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7, CheckBox10,
                           CheckBox11, CheckBox12, CheckBox13, CheckBox14})
        box->setEnabled(false);
    Edit3->setEnabled(false);
    Edit4->setEnabled(false);
    Edit1->setReadOnly(true);
    Edit1->setEnabled(false);
    Edit2->setReadOnly(true);
    Button11->hide();
    CheckBox8->setChecked(true);
    for (const char* extension : kExtensions)
        ComboBox1->addItem(QLatin1String(extension));
    ComboBox1->setEnabled(false);
    Button9->setEnabled(false);
    GroupBox3->hide();
    RadioButton4->setChecked(true);
    SpinEdit1->setRange(1, 20);
    Label6->hide();
    ListBox1->hide();
    Edit5->hide();
    Button10->setEnabled(false);
    Button7->hide();
    Button8->hide();
    RadioButton1->hide();
    Label5->hide();
    Memo1->hide();
    Memo1->setReadOnly(true);

    connect(BitBtn1, &QPushButton::clicked, this, &TForm14::BitBtn1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm14::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm14::Button3Click);
    connect(Button6, &QPushButton::clicked, this, &TForm14::Button6Click);
    connect(Button11, &QPushButton::clicked, this, &TForm14::Button11Click);
    connect(CheckBox14, &QCheckBox::toggled, this, &TForm14::CheckBox14Change);
    connect(ComboBox1, &QComboBox::activated, this, &TForm14::ComboBox1Change);
    for (int r = 0; r < kNameRuleCount; ++r)
        connect(ruleBox(NameRule(r)), &QCheckBox::clicked, this, &TForm14::ruleOptionClicked);
    connect(CheckBox5, &QCheckBox::toggled, this, [this](bool on) {
        if (on) {
            Edit3->setEnabled(true);
            Edit4->setEnabled(true);
        }
    });
    resize(460, kCreatedHeight);
}

TForm14::~TForm14() = default;

void TForm14::attach(foundation::AppContext& context)
{
    m_context = &context;
    m_cleaner.setClock(context.clock);
    m_cleaner.setPump(&context.pump);
}

void TForm14::setLinks(CleanerLinks links)
{
    m_links = std::move(links);
}

QCheckBox* TForm14::ruleBox(NameRule rule) const
{
    switch (rule) {
    case NameRule::BracketGroups: return CheckBox11;
    case NameRule::BracketChars: return CheckBox3;
    case NameRule::Umlauts: return CheckBox2;
    case NameRule::Punctuation: return CheckBox4;
    case NameRule::BeatMarkers: return CheckBox7;
    case NameRule::WordStarts: return CheckBox1;
    case NameRule::IconNumber: return CheckBox13;
    case NameRule::UserReplacement: return CheckBox5;
    case NameRule::AllowedChars: return CheckBox6;
    case NameRule::BlanksQuotes: return CheckBox10;
    case NameRule::LeadingDigits: return CheckBox12;
    }
    return CheckBox1;
}

RuleOptions TForm14::tickedRules() const
{
    RuleOptions options;
    for (int r = 0; r < kNameRuleCount; ++r)
        options.set(NameRule(r), ruleBox(NameRule(r))->isChecked());
    options.replaceWhat = Edit3->text().toUtf8();
    options.replaceBy = Edit4->text().toUtf8();
    return options;
}

void TForm14::ruleOptionClicked()
{
    if (m_cleaner.entries().isEmpty())
        return;
    Button3->setEnabled(true);
    Button7->hide();
}

void TForm14::showMessage(const foundation::UserMessage& message)
{
    if (m_context)
        m_context->messages.show(this, message);
}

void TForm14::beep()
{
    if (m_context && m_context->settings.setup.beep)
        m_context->desktop.beep();
}

void TForm14::openCompact()
{
    ListBox1->hide();
    Label2->hide();
    Button7->hide();
    resize(width(), kCompactHeight);
    for (QLineEdit* edit : {Edit3, Edit4}) {
        edit->setEnabled(false);
        edit->clear();
    }
    show();
    CheckBox5->setEnabled(false);
}

void TForm14::ClearRuleOptions()
{
    for (int r = 0; r < kNameRuleCount; ++r)
        ruleBox(NameRule(r))->setChecked(false);
}

void TForm14::ShowFolderPickers()
{
    Button11->hide();
    Button4->show();
    if (!CheckBox9->isChecked()) {
        Button5->setEnabled(true);
        Button6->setEnabled(true);
        Button4->setEnabled(true);
    }
}

void TForm14::ShowCsvControls(bool visible)
{
    GroupBox3->setVisible(visible);
}

void TForm14::EndCleanerJob()
{
    if (m_links.setVoiceButtonEnabled)
        m_links.setVoiceButtonEnabled(true);
    Label6->hide();
    m_cleaner.endJob();
    ShowFolderPickers();
    Button11->hide();
    for (QCheckBox* box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7, CheckBox10,
                           CheckBox11, CheckBox12, CheckBox13, CheckBox14})
        box->setEnabled(true);
    Button2->setEnabled(true);
    Button3->show();
    RadioButton1->hide();
    Label5->hide();
    beep();
}

void TForm14::ResetCleanerLayout()
{
    if (CheckBox9->isChecked() && isListExtension(ComboBox1->currentText()))
        ShowCsvControls(true);
    if (m_context)
        m_context->pump.runPending();
    resize(width(), kFullHeight);
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn1, Button2, Button3, ListBox1, Label2})
        w->show();
    Button2->setEnabled(true);
    ShowFolderPickers();
    for (QWidget* w : std::initializer_list<QWidget*>{RadioButton1, Label5, Edit5, Button10})
        w->hide();
    EndCleanerJob();
}

void TForm14::scanStarted()
{
    Button11->show();
    Button4->hide();
    for (QWidget* picker : std::initializer_list<QWidget*>{Button4, Button5, Button6, Button9})
        picker->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{Button2, Button3, Button7, Button8, BitBtn1})
        w->hide();
    Label6->show();
    ClearRuleOptions();
    if (m_links.setVoiceButtonEnabled)
        m_links.setVoiceButtonEnabled(false);
    ListBox1->clear();
    Memo1->clear();
    ShowCsvControls(false);
    ListBox1->show();
}

void TForm14::entriesShown(const QStringList& entries)
{
    ListBox1->clear();
    ListBox1->addItems(entries);
    ListBox1->show();
}

void TForm14::bankSetAside(const QString& line)
{
    Memo1->appendPlainText(line);
    Memo1->show();
}

void TForm14::Button2Click()
{
    if (!m_context)
        return;
    const foundation::SetupValues& setup = m_context->settings.setup;
    ScanRequest request;
    request.scanText = Edit1->text();
    request.bankMode = CheckBox8->isChecked();
    request.extensionMode = CheckBox9->isChecked();
    request.extension = ComboBox1->currentText();
    request.separator = RadioButton2->isChecked()   ? ContentsSeparator::Tab
                        : RadioButton3->isChecked() ? ContentsSeparator::Comma
                                                    : ContentsSeparator::Semicolon;
    if (request.contents() && request.extension.trimmed().toUpper() == QLatin1String(".TSV"))
        RadioButton2->setChecked(true);
    request.column = SpinEdit1->value();
    request.bankFolder = setup.bankFolder;
    request.dbFolder = setup.dbFolder;
    request.foreign = setup.foreign;

    const ScanOutcome outcome = m_cleaner.scan(request, *this);
    switch (outcome.end) {
    case ScanEnd::NotStarted:
        return;
    case ScanEnd::NothingPicked:
        for (const foundation::UserMessage& message : outcome.messages)
            showMessage(message);
        return;
    case ScanEnd::TooMany:
        EndCleanerJob();
        for (const foundation::UserMessage& message : outcome.messages)
            showMessage(message);
        ListBox1->clear();
        return;
    case ScanEnd::NoEntry:
        for (const foundation::UserMessage& message : outcome.messages)
            showMessage(message);
        Button2->setEnabled(true);
        Button3->setEnabled(false);
        RadioButton1->hide();
        ResetCleanerLayout();
        return;
    case ScanEnd::LogFailed: {
        const foundation::ColourScheme& colours = m_context->settings.colours;
        m_context->messages.ShowOkNote(
            this, m_context->messages.messageText(foundation::UserMessage::note(QStringLiteral("15229"), outcome.logPath)),
            colours.ColorWarningBackgr, colours.ColorWarningFont);
        BitBtn1Click();
        return;
    }
    case ScanEnd::Broken:
        BitBtn1Click();
        return;
    case ScanEnd::Done:
        break;
    }
    for (int r = 0; r < kNameRuleCount; ++r)
        if (outcome.guessed.on(NameRule(r)))
            ruleBox(NameRule(r))->setChecked(true);
    Edit2->setText(QString::number(outcome.skipped));
    for (const foundation::UserMessage& message : outcome.messages) {
        if (message.key == QLatin1String("15213")) {
            Memo1->hide();
            ResetCleanerLayout();
        }
        showMessage(message);
        if (message.key == QLatin1String("15206"))
            ResetCleanerLayout();
    }
    Button3->setEnabled(true);
}

void TForm14::Button3Click()
{
    ShowCsvControls(false);
    Edit5->clear();
    ListBox1->clear();
    CheckSettings settings;
    settings.contents = m_cleaner.contentsMode();
    settings.bankMode = CheckBox8->isChecked();
    settings.extensionMode = CheckBox9->isChecked();
    settings.scanText = Edit1->text().toUtf8();
    if (m_context)
        settings.bankFolder = m_context->settings.setup.bankFolder.toUtf8();
    settings.options = tickedRules();
    if (!settings.options.any()) {
        ResetCleanerLayout();
        showMessage(foundation::UserMessage::note(QStringLiteral("15205")));
        return;
    }
    Button3->setEnabled(false);
    Button2->setEnabled(false);
    const CheckOutcome outcome = m_cleaner.check(settings);
    ListBox1->addItems(outcome.listing.lines);
    // The list scrolls sideways as far as its longest proposal needs.
    const int scrollWidth = QFontMetrics(ListBox1->font()).horizontalAdvance(QString(outcome.listing.scrollChars, QLatin1Char('W'))) / 2;
    ListBox1->setProperty("scrollWidth", scrollWidth);
    beep();
    RadioButton1->setChecked(false);
    resize(width(), kFullHeight);
    Button10->setEnabled(false);
    Button3->show();
    Button2->setEnabled(true);
    RadioButton1->hide();
    Label5->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, Edit5, Button10, ListBox1})
        w->show();
    for (const foundation::UserMessage& message : outcome.messages)
        showMessage(message);
    if (!outcome.listing.lines.isEmpty()) {
        Button7->show();
        Button8->show();
    }
    m_cleaner.endJob();
}

void TForm14::Button6Click()
{
    ResetCleanerLayout();
    Button7->hide();
    Button3->hide();
    if (m_context)
        Edit1->setText(m_context->settings.setup.bankFolder + QLatin1Char(kPathDelimiter) + QStringLiteral("*.*"));
}

void TForm14::Button11Click()
{
    m_cleaner.requestBreak();
}

void TForm14::CheckBox14Change()
{
    if (!CheckBox14->isChecked())
        return;
    for (QCheckBox* box : {CheckBox3, CheckBox11, CheckBox2, CheckBox4, CheckBox7, CheckBox10, CheckBox6, CheckBox12,
                           CheckBox13, CheckBox5, CheckBox1, CheckBox14})
        box->setChecked(false);
}

void TForm14::ComboBox1Change()
{
    ListBox1->clear();
    const QString item = ComboBox1->currentText();
    m_cleaner.setScanMask(item == QLatin1String("*.*") ? QStringLiteral("*") : item);
    const QString upper = item.trimmed().toUpper();
    if (!isListExtension(item)) {
        Button9->setText(QLatin1Char('*') + m_cleaner.scanMask() + QStringLiteral("  Directory"));
        ShowCsvControls(false);
        Button9->setEnabled(true);
        Button4->setEnabled(false);
    } else {
        Button9->setText(upper + QStringLiteral(" Contents"));
        (upper == QLatin1String(".TSV") ? RadioButton2 : RadioButton4)->setChecked(true);
        ShowCsvControls(true);
        Button9->setEnabled(false);
        Button4->setEnabled(true);
    }
    Edit1->setText(QStringLiteral("*.*"));
}

void TForm14::ToggleBusyMark()
{
    RadioButton1->setChecked(true);
    RadioButton1->setVisible(RadioButton1->isHidden());
}

void TForm14::BitBtn1Click()
{
    for (QCheckBox* box : {CheckBox2, CheckBox4, CheckBox3, CheckBox11, CheckBox12})
        box->setChecked(false);
    Button3->setEnabled(false);
    ListBox1->clear();
    foundation::ui::setStayOnTop(this, false);
    hide();
    if (m_links.exitDone)
        m_links.exitDone();
    const QString logPath = m_cleaner.renameLogPath();
    if (!m_cleaner.closeJob())
        showMessage(foundation::UserMessage::alert(QStringLiteral("7550"), logPath));
}

void TForm14::closeEvent(QCloseEvent* event)
{
    // The window lives until the program ends; "Exit" hides it, and nothing
    // closes it while a job runs.
    event->ignore();
    if (Button11->isHidden() && BitBtn1->isEnabled())
        BitBtn1Click();
}

} // namespace brenkolt::sync::ui
