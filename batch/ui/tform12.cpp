// The "Set Hex Code" window.

#include "batch/ui/tform12.h"

#include "foundation/app_context.h"
#include "foundation/event_pump.h"
#include "foundation/message_service.h"
#include "foundation/ui/make_widget.h"
#include "platform/paths/paths.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace brenkolt::batch::ui {

namespace {

constexpr const char* kBankFilter = "Bank file (*.rgt *.RGT);;All file (*.*)";

} // namespace

TForm12::TForm12(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(QStringLiteral("Set Hex Code"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    using widgets::make;
    auto* layout = new QVBoxLayout(this);

    // The nine fields with their labels above, the mode buttons at the right.
    auto* fieldRow = new QGridLayout;
    const auto field = [&](auto* control, const char* caption, int column) {
        auto* label = make<QLabel>(this, (QByteArray("Label") + QByteArray::number(column + 1)).constData(),
                                   QLatin1String(caption));
        fieldRow->addWidget(label, 0, column);
        fieldRow->addWidget(control, 1, column);
        control->setMaximumWidth(70);
    };
    Edit8 = make<QLineEdit>(this, "Edit8");
    Edit1 = make<QLineEdit>(this, "Edit1");
    Edit2 = make<QLineEdit>(this, "Edit2");
    Edit9 = make<QLineEdit>(this, "Edit9");
    Edit3 = make<QLineEdit>(this, "Edit3");
    Edit4 = make<QLineEdit>(this, "Edit4");
    Edit7 = make<QLineEdit>(this, "Edit7");
    SpinEdit1 = make<QSpinBox>(this, "SpinEdit1");
    SpinEdit2 = make<QSpinBox>(this, "SpinEdit2");
    for (QSpinBox* spin : {SpinEdit1, SpinEdit2})
        spin->setRange(0, 8);
    field(Edit8, "KbTyp", 0);
    field(Edit1, "Block", 1);
    field(Edit2, "$Gpm", 2);
    field(Edit9, "Size", 3);
    field(Edit3, "$Offset", 4);
    field(Edit4, "$If !=Data", 5);
    field(Edit7, "$DataSoll", 6);
    field(SpinEdit1, "Set Bit1-8", 7);
    field(SpinEdit2, "Res Bit1-8", 8);
    // "Block" takes the memory number as two hexadecimal digits ("0A" is
    // memory 10), so it accepts hexadecimal digits rather than only decimal ones.
    Edit1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-Fa-f]*")), Edit1));
    auto* modes = new QVBoxLayout;
    RadioButton1 = make<QRadioButton>(this, "RadioButton1", QStringLiteral("Scan"));
    RadioButton2 = make<QRadioButton>(this, "RadioButton2", QStringLiteral("Write"));
    RadioButton3 = make<QRadioButton>(this, "RadioButton3", QStringLiteral("Clear"));
    RadioButton1->setChecked(true);
    modes->addWidget(RadioButton1);
    modes->addWidget(RadioButton2);
    modes->addWidget(RadioButton3);
    auto* top = new QHBoxLayout;
    top->addLayout(fieldRow);
    top->addLayout(modes);
    layout->addLayout(top);

    ComboBox1 = make<QComboBox>(this, "ComboBox1");
    ComboBox1->addItems(SetHexCodePresets());
    ComboBox1->setCurrentIndex(-1);
    layout->addWidget(ComboBox1);
    layout->addWidget(make<QLabel>(this, "Label10", QStringLiteral("Offset: $47 $50 $6D $GPM xx xx + Offset")));
    ListBox1 = make<QListWidget>(this, "ListBox1");
    ListBox1->setMinimumSize(640, 220);
    layout->addWidget(ListBox1);
    ListBox2 = make<QListWidget>(this, "ListBox2");
    ListBox2->hide();
    ProgressBar1 = make<QProgressBar>(this, "ProgressBar1");
    ProgressBar1->setValue(0);
    layout->addWidget(ProgressBar1);

    auto* fileRow = new QHBoxLayout;
    Edit6 = make<QLineEdit>(this, "Edit6");
    Button4 = make<QPushButton>(this, "Button4", QStringLiteral("Select File"));
    fileRow->addWidget(Edit6);
    fileRow->addWidget(Button4);
    layout->addLayout(fileRow);
    auto* folderRow = new QHBoxLayout;
    Edit5 = make<QLineEdit>(this, "Edit5");
    Button3 = make<QPushButton>(this, "Button3", QStringLiteral("Select Dir"));
    folderRow->addWidget(Edit5);
    folderRow->addWidget(Button3);
    layout->addLayout(folderRow);

    auto* bottom = new QHBoxLayout;
    BitBtn1 = make<QPushButton>(this, "BitBtn1", QStringLiteral("Exit"));
    Button2 = make<QPushButton>(this, "Button2", QStringLiteral("Execute"));
    bottom->addWidget(BitBtn1);
    bottom->addStretch();
    bottom->addWidget(Button2);
    layout->addLayout(bottom);

    // Every edit goes into the patcher at once, so a change made while a
    // folder scan runs applies to the banks that follow.
    for (QLineEdit* edit : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9})
        connect(edit, &QLineEdit::textChanged, this, [this] { takeFields(); });
    for (QLineEdit* edit : {Edit1, Edit4})
        connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
            if (text != text.toUpper()) {
                const int cursor = edit->cursorPosition();
                edit->setText(text.toUpper());
                edit->setCursorPosition(cursor);
            }
        });
    for (QSpinBox* spin : {SpinEdit1, SpinEdit2})
        connect(spin, &QSpinBox::valueChanged, this, [this] { takeFields(); });
    connect(RadioButton1, &QRadioButton::toggled, this, [this] { takeFields(); });
    connect(RadioButton2, &QRadioButton::toggled, this, [this] { takeFields(); });
    connect(RadioButton3, &QRadioButton::toggled, this, &TForm12::RadioButton3Change);
    connect(Edit1, &QLineEdit::editingFinished, this, &TForm12::Edit1EditingDone);
    connect(Edit2, &QLineEdit::editingFinished, this, &TForm12::Edit2EditingDone);
    connect(Edit3, &QLineEdit::editingFinished, this, &TForm12::Edit3EditingDone);
    connect(Edit4, &QLineEdit::editingFinished, this, &TForm12::Edit4EditingDone);
    connect(Edit7, &QLineEdit::editingFinished, this, &TForm12::Edit7EditingDone);
    connect(Edit8, &QLineEdit::editingFinished, this, &TForm12::Edit8EditingDone);
    connect(ComboBox1, &QComboBox::activated, this, &TForm12::ComboBox1Change);
    connect(Button2, &QPushButton::clicked, this, &TForm12::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm12::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm12::Button4Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm12::BitBtn1Click);
}

void TForm12::attach(foundation::AppContext& context, HexCodePatcher& patcher)
{
    m_context = &context;
    m_patcher = &patcher;
    struct Hint {
        QWidget* control;
        const char* key;
    };
    const Hint hints[] = {
        {Edit1, "10002"},    {Edit2, "10003"},     {Edit3, "10004"}, {Edit4, "10005"},
        {ListBox1, "10006"}, {Edit7, "10007"},     {SpinEdit1, "10008"}, {SpinEdit2, "10009"},
        {ComboBox1, "10010"}, {Edit8, "10011"},    {Edit6, "10012"}, {Edit5, "10013"},
    };
    for (const Hint& hint : hints)
        hint.control->setToolTip(context.text(QLatin1String(hint.key)));
    showFields();
}

void TForm12::setLinks(HexCodeLinks links)
{
    std::function<void(bool)> gate = std::move(m_links.setLongJobRunning);
    m_links = std::move(links);
    if (!m_links.setLongJobRunning)
        m_links.setLongJobRunning = std::move(gate);
}

void TForm12::setLongJobRunningLink(std::function<void(bool running)> link)
{
    m_links.setLongJobRunning = std::move(link);
}

HexCodeFields& TForm12::fields()
{
    return m_patcher->fields();
}

void TForm12::showFields()
{
    m_showingFields = true;
    const HexCodeFields& f = fields();
    Edit8->setText(f.kbTyp);
    Edit1->setText(f.block);
    Edit2->setText(f.gpm);
    Edit9->setText(f.size);
    Edit3->setText(f.offset);
    Edit4->setText(f.ifValue);
    Edit7->setText(f.dataSoll);
    SpinEdit1->setValue(f.setBit);
    SpinEdit2->setValue(f.resBit);
    Edit6->setText(f.bankFile);
    Edit5->setText(f.bankFolder);
    {
        const QSignalBlocker blocker(RadioButton3); // showing the mode is no change of "Clear"
        RadioButton1->setChecked(f.mode == HexCodeMode::Scan);
        RadioButton2->setChecked(f.mode == HexCodeMode::Write);
        RadioButton3->setChecked(f.mode == HexCodeMode::Clear);
    }
    m_showingFields = false;
    showResults(false);
}

void TForm12::takeFields()
{
    if (m_showingFields)
        return;
    HexCodeFields& f = fields();
    f.kbTyp = Edit8->text();
    f.block = Edit1->text();
    f.gpm = Edit2->text();
    f.size = Edit9->text();
    f.offset = Edit3->text();
    f.ifValue = Edit4->text();
    f.dataSoll = Edit7->text();
    f.setBit = SpinEdit1->value();
    f.resBit = SpinEdit2->value();
    f.bankFile = Edit6->text();
    f.bankFolder = Edit5->text();
    f.mode = RadioButton3->isChecked()   ? HexCodeMode::Clear
        : RadioButton2->isChecked() ? HexCodeMode::Write
                                    : HexCodeMode::Scan;
}

void TForm12::showResults(bool appendOnly)
{
    const QStringList& results = fields().results;
    if (!appendOnly || ListBox1->count() > results.size()) {
        ListBox1->clear();
        ListBox1->addItems(results);
        return;
    }
    for (qsizetype i = ListBox1->count(); i < results.size(); ++i)
        ListBox1->addItem(results.at(i));
}

void TForm12::clearLists()
{
    fields().results.clear();
    ListBox1->clear();
    ListBox2->clear();
}

void TForm12::showEvent(QShowEvent* event)
{
    // "Change entries" may have filled the fields while the window was hidden.
    showFields();
    QWidget::showEvent(event);
}

// ------------------------------------------------------------------ presets

void TForm12::ComboBox1Change()
{
    if (ComboBox1->currentIndex() < 0)
        return;
    clearLists();
    takeFields();
    applyHexCodePreset(parseHexCodePreset(ComboBox1->currentText()), fields());
    showFields(); // no validator runs on preset values
}

// --------------------------------------------------------------- validators

void TForm12::validate(QLineEdit* edit)
{
    const QString kept = validateHexField(edit->text());
    if (kept != edit->text())
        edit->setText(kept);
}

void TForm12::Edit1EditingDone()
{
    validate(Edit1);
}

void TForm12::Edit2EditingDone()
{
    validate(Edit2);
}

void TForm12::Edit3EditingDone()
{
    validate(Edit3);
}

void TForm12::Edit4EditingDone()
{
    validate(Edit4);
}

void TForm12::Edit7EditingDone()
{
    validate(Edit7);
}

void TForm12::Edit8EditingDone()
{
    validate(Edit8);
}

void TForm12::RadioButton3Change()
{
    clearLists();
    takeFields();
}

// ------------------------------------------------------------------ running

void TForm12::Button2Click()
{
    takeFields();
    m_patcher->Execute(*this);
    showResults(false);
    Button3->setEnabled(true);
    Button4->setEnabled(true);
}

void TForm12::showProgress(int position, int maximum)
{
    ProgressBar1->setMaximum(maximum);
    ProgressBar1->setValue(position);
    showResults(true);
}

void TForm12::processPendingEvents()
{
    if (m_context)
        m_context->pump.runPending();
}

void TForm12::setLongJobRunning(bool running)
{
    if (m_links.setLongJobRunning)
        m_links.setLongJobRunning(running);
}

bool TForm12::windowShown() const
{
    return isVisible();
}

void TForm12::tell(const foundation::UserMessage& message)
{
    bool numbered = false;
    message.key.toInt(&numbered);
    const QString text = numbered && m_context ? m_context->text(message.key) : message.key;
    if (m_links.showMessage)
        m_links.showMessage(text);
}

void TForm12::report(const foundation::UserMessage& message)
{
    showResults(false);
    if (m_context)
        m_context->messages.show(this, message);
}

// ------------------------------------------------------------------ pickers

void TForm12::Button3Click()
{
    clearLists();
    const QString bankFolder = m_context ? m_context->settings.setup.bankFolder : QString();
    if (!platform::isFolderSet(bankFolder)) {
        // Without a bank folder no dialog opens; the folder field takes
        // Setup's text, which names no folder, so Execute scans none.
        Edit5->setText(bankFolder);
        return;
    }
    if (m_links.chooseFolder) {
        const QString chosen = m_links.chooseFolder(m_context->programDir);
        if (!chosen.isEmpty())
            Edit5->setText(chosen);
    }
    Edit6->clear();
}

void TForm12::Button4Click()
{
    clearLists();
    QString start = m_context ? m_context->settings.setup.bankFolder : QString();
    if (!start.isEmpty() && !start.endsWith(QLatin1Char('/')))
        start += QLatin1Char('/');
    if (m_links.chooseFile) {
        const QString chosen = m_links.chooseFile(start, QLatin1String(kBankFilter));
        if (!chosen.isEmpty())
            Edit6->setText(chosen);
    }
    Edit5->clear();
}

// --------------------------------------------------------------------- exit

void TForm12::BitBtn1Click()
{
    hide();
    Edit6->clear();
    Edit5->clear();
    Button3->setEnabled(true);
    Button4->setEnabled(true);
    // The window sets no busy name, so its Exit leaves the one in place to
    // the window that set it and is still open.
    setLongJobRunning(false);
}

void TForm12::closeEvent(QCloseEvent* event)
{
    // The window lives until the program ends; it is only ever hidden.
    event->ignore();
    if (BitBtn1->isEnabled())
        BitBtn1Click();
}

} // namespace brenkolt::batch::ui
