// The "Load csv file" window: the file's preparation copied into the
// controls, the rules of the model rows, the Info sources with their check
// marks, "Execute" and "Cancel".

#include "musicfinder/ui/tform7.h"
#include "foundation/captions.h"
#include "foundation/ui/text_start.h"
#include "foundation/ui/window_places.h"

#include "foundation/app_context.h"
#include "foundation/event_pump.h"
#include "foundation/message_service.h"
#include "musicfinder/music_finder_table.h"
#include "musicfinder/style_finder.h"
#include "musicfinder/ui/tform6.h"
#include "platform/paths/file_names.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

namespace brenkolt::musicfinder::ui {

namespace {

// Takes the user from picking a file to running its import, in one window object that is hidden
// and reused instead of closed. attach must supply the links first; openFromMusicFinder then runs
// FormShow, which picks the file, turns an *.mfd into a CSV and fills the column boxes from
// prepareCsvFile. From there the box handlers keep the sample fields in step, and the choices
// gather in m_options until Button2Click passes them to ImportMusicFinderCsv. An item's index in a
// column box is also its index in CsvColumnSamples and, for Info, in InfoColumnChecked, so these
// lists must keep the same order.
constexpr char kLoadCsvFilter[] = "Select a *.csv or *.mfd file (*.csv *.txt *.mfd *.CSV *.TXT *.MFD)";

// What a field takes around its text: its frame and Qt's margins.
constexpr int kFieldTextMargins = 12;
// Fills ComboBox6 and also sets the least width of the Workstation sample field, so a longer name
// added here widens that field by itself. The "*" has to stay first: FormShow preselects index 0,
// and the handlers compare with that very text to show "Use all workstations".
const char* const kSetModelModels[] = {"*",      "Tyros1", "Tyros2", "Tyros3", "Tyros4", "Tyros5",
                                        "Genos1", "PSR700", "PSR900", "PSR710", "PSR910", "PSR750",
                                        "PSR950", "PSR770", "PSR970", "PSR775", "PSR975", "SX600",
                                        "SX700",  "SX900",  "Genos2", "SX720",  "SX920"};

// The parent owns the new control, so no caller deletes it. Types without setText, such as
// QGroupBox and QComboBox, compile too because the call is dropped for them; their text argument
// would be ignored, which is why the group boxes get their captions through setTitle.
template <class T>
T* loadCsvControl(QWidget* parent, const QString& name, const QString& text = {})
{
    auto* control = new T(parent);
    control->setObjectName(name);
    if constexpr (requires { control->setText(text); }) {
        if (!text.isEmpty())
            control->setText(text);
    }
    return control;
}

// Draws each Info item through the window, which keeps the check marks.
class InfoItemDelegate : public QStyledItemDelegate {
public:
    InfoItemDelegate(TForm7* window, QObject* parent) : QStyledItemDelegate(parent), m_window(window) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        m_window->ComboBox11DrawItem(painter, option, index);
    }

private:
    // Not owned. The delegate is a child of ComboBox11, itself inside the window, so it goes when
    // the window goes.
    TForm7* m_window;
};

} // namespace

TForm7::TForm7(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Load csv file"));
    // A tool window without border icons that stays above the Music Finder.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Without tracking, Qt reports mouse moves only while a button is held, and mouseMoveEvent
    // could not activate the window on mere hovering.
    setMouseTracking(true);
    // One empty sample per slot, so the list already has its entries before FormShow replaces it
    // with the samples of a real file.
    for (int i = 0; i < kCsvSampleCount; ++i)
        CsvColumnSamples.append(QString());
    buildControls();
}

void TForm7::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    GroupBox1 = loadCsvControl<QGroupBox>(this, QStringLiteral("GroupBox1"));
    GroupBox1->setTitle(QStringLiteral("Assign columns"));
    auto* grid = new QGridLayout(GroupBox1);
    Label1 = loadCsvControl<QLabel>(GroupBox1, QStringLiteral("Label1"), QStringLiteral("Table column"));
    Label2 = loadCsvControl<QLabel>(GroupBox1, QStringLiteral("Label2"), QStringLiteral("File table column"));
    Label3 = loadCsvControl<QLabel>(GroupBox1, QStringLiteral("Label3"), QStringLiteral("Set field content"));
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Label2, 0, 1);
    grid->addWidget(Label3, 0, 2);

    struct Row {
        const char* field;
        const char* edit;
        const char* box;
        const char* sample;
    };
    // The order is relied on further down: the ComboBox assignments, Edit15 and Edit18 pick their
    // controls by position, and ComboBox6 is laid on grid row 7. A row inserted in the middle
    // shifts all of these.
    const Row rows[] = {
        {"Title", "Edit1", "ComboBox1", "Edit9"},          {"Style", "Edit2", "ComboBox2", "Edit10"},
        {"Group", "Edit6", "ComboBox7", "Edit11"},         {"Tempo", "Edit3", "ComboBox3", "Edit12"},
        {"Intro", "Edit7", "ComboBox9", "Edit13"},         {"Main", "Edit8", "ComboBox10", "Edit14"},
        {"Workstation", "Edit4", "ComboBox4", "Edit15"},   {"Manufactur", "Edit5", "ComboBox5", "Edit16"},
        {"Info", "Edit17", "ComboBox11", "Edit18"},
    };
    const QPalette yellow = [] {
        QPalette p;
        p.setColor(QPalette::Base, QColor(Qt::yellow));
        return p;
    }();
    int line = 1;
    for (const Row& row : rows) {
        // The table field as the user reads it; the header names the import
        // looks for stay the logic's own.
        auto* field = loadCsvControl<QLineEdit>(GroupBox1, QLatin1String(row.edit), foundation::caption(row.field));
        field->setReadOnly(true);
        field->setPalette(yellow);
        auto* box = loadCsvControl<QComboBox>(GroupBox1, QLatin1String(row.box));
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        auto* sample = loadCsvControl<QLineEdit>(GroupBox1, QLatin1String(row.sample));
        sample->setReadOnly(true);
        sample->setPalette(yellow);
        foundation::ui::keepTextStartShown(sample);
        grid->addWidget(field, line, 0);
        grid->addWidget(box, line, 1);
        grid->addWidget(sample, line, 2);
        ++line;
        // The three lists grow together, so one index means the same field in each; sampleEditOf
        // depends on that.
        m_fieldEdits.append(field);
        m_columnBoxes.append(box);
        m_sampleEdits.append(sample);
    }
    // The control numbers do not follow the row order: ComboBox7 is the third row and ComboBox3
    // the fourth.
    ComboBox1 = m_columnBoxes[0];
    ComboBox2 = m_columnBoxes[1];
    ComboBox7 = m_columnBoxes[2];
    ComboBox3 = m_columnBoxes[3];
    ComboBox9 = m_columnBoxes[4];
    ComboBox10 = m_columnBoxes[5];
    ComboBox4 = m_columnBoxes[6];
    ComboBox5 = m_columnBoxes[7];
    ComboBox11 = m_columnBoxes[8];
    Edit15 = m_sampleEdits[6];
    // The Workstation field's own texts name a model: each shows whole, in
    // either language.
    int widest = 0;
    for (const char* model : kSetModelModels) {
        for (const QString& text : {foundation::caption("Use all workstations"),
                                    foundation::caption("Converts to ") + QLatin1String(model),
                                    foundation::caption("Filter for ") + QLatin1String(model)})
            widest = std::max(widest, Edit15->fontMetrics().horizontalAdvance(text));
    }
    Edit15->setMinimumWidth(widest + kFieldTextMargins);
    Edit18 = m_sampleEdits[8];
    // A combo box does not take ownership of its delegate, so ComboBox11 is given as the parent to
    // have it deleted in the end.
    ComboBox11->setItemDelegate(new InfoItemDelegate(this, ComboBox11));

    // Lies over the Workstation field while a model is to be set.
    ComboBox6 = loadCsvControl<QComboBox>(GroupBox1, QStringLiteral("ComboBox6"));
    for (const char* model : kSetModelModels)
        ComboBox6->addItem(QLatin1String(model));
    ComboBox6->hide();
    // The same cell as the Workstation field, which is the seventh row. Being created later, the
    // box lies on top of the field when shown.
    grid->addWidget(ComboBox6, 7, 0);

    Label4 = loadCsvControl<QLabel>(GroupBox1, QStringLiteral("Label4"), QStringLiteral("Your keyboard or read all"));
    Label4->hide();
    ComboBox8 = loadCsvControl<QComboBox>(GroupBox1, QStringLiteral("ComboBox8"));
    ComboBox8->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    grid->addWidget(Label4, line, 0);
    grid->addWidget(ComboBox8, line, 1);
    layout->addWidget(GroupBox1);

    Edit19 = loadCsvControl<QLineEdit>(this, QStringLiteral("Edit19"));
    Edit19->setReadOnly(true);
    layout->addWidget(Edit19);

    GroupBox2 = loadCsvControl<QGroupBox>(this, QStringLiteral("GroupBox2"));
    GroupBox2->setTitle(QStringLiteral("Database"));
    auto* options = new QHBoxLayout(GroupBox2);
    RadioButton1 = loadCsvControl<QRadioButton>(GroupBox2, QStringLiteral("RadioButton1"), QStringLiteral("Attach"));
    RadioButton2 = loadCsvControl<QRadioButton>(GroupBox2, QStringLiteral("RadioButton2"), QStringLiteral("Replace"));
    CheckBox1 = loadCsvControl<QCheckBox>(GroupBox2, QStringLiteral("CheckBox1"), QStringLiteral("Everybody"));
    CheckBox2 = loadCsvControl<QCheckBox>(GroupBox2, QStringLiteral("CheckBox2"), QStringLiteral("Removed $-,.!?&"));
    // Each radio button clears the other itself.
    RadioButton1->setAutoExclusive(false);
    RadioButton2->setAutoExclusive(false);
    RadioButton1->setChecked(true);
    CheckBox2->setChecked(true);
    for (QWidget* w : std::initializer_list<QWidget*>{RadioButton1, RadioButton2, CheckBox1, CheckBox2})
        options->addWidget(w);
    layout->addWidget(GroupBox2);

    auto* buttons = new QHBoxLayout;
    Button2 = loadCsvControl<QPushButton>(this, QStringLiteral("Button2"), QStringLiteral("Execute"));
    BitBtn1 = loadCsvControl<QPushButton>(this, QStringLiteral("BitBtn1"), QStringLiteral("Cancel"));
    buttons->addWidget(Button2);
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    layout->addLayout(buttons);

    connect(RadioButton1, &QRadioButton::toggled, this, &TForm7::RadioButton1Change);
    connect(RadioButton2, &QRadioButton::toggled, this, &TForm7::RadioButton2Change);
    // These seven need nothing but a new sample. currentIndexChanged also fires when code changes
    // the index, hence the m_filling check in the handler. The boxes left out here have handlers
    // of their own.
    for (QComboBox* box : {ComboBox1, ComboBox2, ComboBox3, ComboBox5, ComboBox7, ComboBox9, ComboBox10})
        connect(box, &QComboBox::currentIndexChanged, this, [this, box] { ComboBoxChange(box); });
    connect(ComboBox4, &QComboBox::currentIndexChanged, this, &TForm7::ComboBox4Change);
    // activated comes only from the user, and also when the current item is picked again. The
    // preselected "*" could not be chosen through currentIndexChanged.
    connect(ComboBox6, &QComboBox::activated, this, &TForm7::ComboBox6Change);
    connect(ComboBox8, &QComboBox::currentIndexChanged, this, &TForm7::ComboBox8Change);
    // Picking the same Info item twice must turn its mark on and off again, which only activated
    // reports. It also keeps the setCurrentIndex in FormShow from toggling a mark.
    connect(ComboBox11, &QComboBox::activated, this, &TForm7::ComboBox11Select);
    connect(Button2, &QPushButton::clicked, this, &TForm7::Button2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm7::BitBtn1Click);
}

// Has to run before the window is opened: without a context, FormShow and Button2Click return at
// once.
void TForm7::attach(const TForm7Links& links)
{
    m_links = links;
    if (foundation::AppContext* context = m_links.context) {
        setToolTip(context->text(QStringLiteral("8002")));
        GroupBox1->setToolTip(context->text(QStringLiteral("8003")));
        Button2->setToolTip(context->text(QStringLiteral("8050")));
        BitBtn1->setToolTip(context->text(QStringLiteral("8055")));
    }
}

// The window is already visible when FormShow opens the file picker. On return it may be hidden
// again, as a cancelled picker or an unreadable file ends in endAsCancel.
void TForm7::openFromMusicFinder()
{
    show();
    raise();
    FormActivate();
    FormShow();
}

// Puts 99 in each entry of the map. Button2Click later writes the indexes of eight fields over it;
// Info is not among them, since its columns travel in CsvPresetValues.
void TForm7::FormActivate()
{
    m_options.CsvColumnMap.fill(99);
}

// Closing counts as Cancel, provided that button is enabled. The event is ignored in either case,
// so Qt does not close the window itself and the same object serves the next file.
void TForm7::closeEvent(QCloseEvent* event)
{
    if (BitBtn1->isEnabled())
        BitBtn1Click();
    event->ignore();
}

void TForm7::mouseMoveEvent(QMouseEvent* event)
{
    activateWindow();
    QWidget::mouseMoveEvent(event);
}

void TForm7::endAsCancel()
{
    if (m_links.finder)
        m_links.finder->closePictureOverGrid();
    hide();
}

void TForm7::BitBtn1Click()
{
    endAsCancel();
}

// toggled fires for both directions. Reacting only to the checked state lets one button clear the
// other without the cleared one answering back. Button2Click reads RadioButton2 alone, so replace
// is false whenever that button is off.
void TForm7::RadioButton1Change()
{
    if (RadioButton1->isChecked())
        RadioButton2->setChecked(false);
}

void TForm7::RadioButton2Change()
{
    if (RadioButton2->isChecked())
        RadioButton1->setChecked(false);
}

void TForm7::FormShow()
{
    if (!m_links.context)
        return;
    foundation::AppContext& context = *m_links.context;
    Label4->hide();
    const QString start = platform::existingAnyCase(context.programDir + QStringLiteral("MfD"));
    // A link without a picker gives an empty name and is handled like a cancelled choice.
    const QString chosen = m_links.chooseOpenFile ? m_links.chooseOpenFile(start, QLatin1String(kLoadCsvFilter)) : QString();
    if (chosen.isEmpty()) {
        endAsCancel();
        return;
    }
    // As the picker closes, the window manager hands the focus to the Music
    // Finder behind it, in its own time; the choices that follow are made here.
    m_stacking.lay({m_links.finder, this}, this);
    m_options.SelectedFile = chosen;
    // Only the last three letters count, in either case, so "list.mfd" and "LIST.MFD" are both
    // converted first.
    if (chosen.right(3).toUpper() == QLatin1String("MFD")) {
        MfdReadLinks read;
        read.programDir = context.programDir;
        read.styles = m_links.styles ? &m_links.styles->catalogue() : nullptr;
        read.askManufacturer = m_links.askManufacturer;
        read.show = [this, &context](const foundation::UserMessage& message) { context.messages.show(this, message); };
        if (!ConvertMfdToCsv(chosen, read)) {
            endAsCancel();
            return;
        }
        // From here on the converted CSV stands in for the chosen file: its path is shown in
        // Edit19, prepared and later imported.
        m_options.SelectedFile = mfdTempCsvPath(context.programDir);
    }
    Edit19->setText(foundation::caption("File: ") + m_options.SelectedFile);

    const CsvPreparation prep = prepareCsvFile(m_options.SelectedFile);
    if (prep.status == CsvPreparation::Status::CannotOpen) {
        context.messages.ShowAlert(this, context.text(QStringLiteral("8204")));
        endAsCancel();
        return;
    }
    if (prep.status == CsvPreparation::Status::Unusable) {
        context.messages.ShowAlert(this, context.text(QStringLiteral("8202")));
        if (m_links.finder)
            m_links.finder->show();
        endAsCancel();
        return;
    }
    m_options.CsvSeparator = prep.separator;
    CsvColumnSamples = prep.samples;

    // Clearing and filling the boxes changes their indexes many times. The flag keeps
    // ComboBoxChange and ComboBox4Change quiet meanwhile, so no sample is written and ComboBox6
    // does not pop up for a passing index.
    m_filling = true;
    ComboBox8->clear();
    ComboBox8->addItems(prep.foundModels);
    // The list's own entry reads in the program's language; the models stay as the file names them.
    if (const int found = ComboBox8->findText(QLatin1String(kFoundModelsItem), Qt::MatchExactly); found >= 0)
        ComboBox8->setItemText(found, foundation::caption(kFoundModelsItem));
    for (QComboBox* box : m_columnBoxes) {
        box->clear();
        box->addItems(prep.items);
    }
    // Added after the file's own items so that it is the last one; the visibility test for
    // ComboBox6 below goes by that position.
    ComboBox4->addItem(foundation::caption(kSetModelItem));
    // The file's column names and the models found are read whole: each list
    // is as wide as its longest entry, and the window grows with them.
    for (QComboBox* box : m_columnBoxes)
        box->setMinimumWidth(box->sizeHint().width());
    ComboBox8->setMinimumWidth(ComboBox8->sizeHint().width());
    // The Info check marks stay as the last choice left them; new items
    // start unchecked.
    while (InfoColumnChecked.size() < ComboBox11->count())
        InfoColumnChecked.append(false);
    ComboBox6->setCurrentIndex(0);
    ComboBox8->setCurrentIndex(0);
    ComboBox1->setCurrentIndex(prep.title);
    ComboBox2->setCurrentIndex(prep.style);
    ComboBox3->setCurrentIndex(prep.tempo);
    ComboBox5->setCurrentIndex(prep.manufacturer);
    ComboBox7->setCurrentIndex(prep.group);
    ComboBox9->setCurrentIndex(prep.intro);
    ComboBox10->setCurrentIndex(prep.main);
    ComboBox11->setCurrentIndex(prep.info);
    // Index 0 means no Info column was found. With prep.info at 3, CsvPresetValues becomes "3" and
    // PendingInfoColumn 23; the offset of 20 is taken off again below, which marks item 3.
    if (prep.info != 0) {
        m_options.CsvPresetValues = QString::number(prep.info);
        m_options.CsvFieldContent = QStringLiteral("Info");
        PendingInfoColumn = prep.info + 20;
    }
    CsvImportModel.clear();
    ComboBox4->setCurrentIndex(prep.workstation);
    m_filling = false;

    ComboBox6->setVisible(ComboBox4->currentIndex() == ComboBox4->count() - 1);
    Label4->setVisible(ComboBox4->currentText() == QLatin1String("Workstation"));
    // The handlers were held back during the filling, so the samples of all nine fields are
    // written here in one go.
    for (QComboBox* box : m_columnBoxes)
        showSample(box);
    if (PendingInfoColumn > 20) {
        // The check mark follows at the next drawing; the text shows it now.
        const int column = PendingInfoColumn - 20;
        if (column < InfoColumnChecked.size())
            InfoColumnChecked[column] = true;
        PendingInfoColumn = 0;
    }
}

// Gives nullptr for a box that is no column box, such as ComboBox6 or ComboBox8.
QLineEdit* TForm7::sampleEditOf(QComboBox* box) const
{
    const qsizetype row = m_columnBoxes.indexOf(box);
    return row < 0 ? nullptr : m_sampleEdits[row];
}

void TForm7::showSample(QComboBox* box)
{
    QLineEdit* edit = sampleEditOf(box);
    const int item = box->currentIndex();
    // With nothing selected the index is -1, and the "set model" entry or an added model can lie
    // past the samples; the field is then emptied.
    if (edit)
        edit->setText(item >= 0 && item < CsvColumnSamples.size() ? CsvColumnSamples[item] : QString());
}

void TForm7::ComboBoxChange(QComboBox* box)
{
    if (!m_filling)
        showSample(box);
}

void TForm7::ComboBox4Change()
{
    if (m_filling)
        return;
    // The sample goes in first and is then overwritten for "*" and for model names: "Tyros4"
    // contains "Tyr" and ends as "Converts to Tyros4", while an ordinary column keeps its sample.
    showSample(ComboBox4);
    const QString item = ComboBox4->currentText();
    if (item == QLatin1String("*"))
        Edit15->setText(foundation::caption("Use all workstations"));
    else if (item.contains(QLatin1String("PSR")) || item.contains(QLatin1String("Tyr"))
             || item.contains(QLatin1String("Gen")))
        Edit15->setText(foundation::caption("Converts to ") + item);
    else if (item == foundation::caption(kSetModelItem))
        ComboBox6->show();
}

// Turns the chosen model into an item of ComboBox4, reusing an existing one so that a model picked
// twice is not listed twice.
void TForm7::ComboBox6Change()
{
    const QString model = ComboBox6->currentText();
    int at = ComboBox4->findText(model, Qt::MatchExactly);
    if (at < 0) {
        ComboBox4->addItem(model);
        at = ComboBox4->count() - 1;
    }
    // This runs ComboBox4Change, which writes Edit15 as well, so the text below must come after
    // it. For "SX900", which that handler does not recognise, the line below is what produces
    // "Converts to SX900".
    ComboBox4->setCurrentIndex(at);
    Edit15->setText(model == QLatin1String("*") ? foundation::caption("Use all workstations")
                                                : foundation::caption("Converts to ") + model);
    ComboBox6->hide();
}

// Not held back by m_filling: while the list is cleared and refilled the index is -1 or 0, and
// both just empty the filter. Entry 0 is the one that reads every model.
void TForm7::ComboBox8Change()
{
    if (ComboBox8->currentIndex() <= 0) {
        CsvImportModel.clear();
        return;
    }
    CsvImportModel = ComboBox8->currentText();
    Edit15->setText(foundation::caption("Filter for ") + CsvImportModel);
}

// Toggles one mark, then rebuilds the whole selection from the marks. With items 2 and 4 checked,
// CsvPresetValues is "2,4" and CsvFieldContent holds both names in that order, each followed by a
// comma and a blank.
void TForm7::ComboBox11Select(int item)
{
    Edit18->clear();
    m_options.CsvPresetValues.clear();
    m_options.CsvFieldContent.clear();
    while (InfoColumnChecked.size() < ComboBox11->count())
        InfoColumnChecked.append(false);
    if (item >= 0 && item < InfoColumnChecked.size())
        InfoColumnChecked[item] = !InfoColumnChecked[item];
    // Item 0 is no Info source, so picking it leaves it unchecked; the loop below starts at 1 for
    // the same reason.
    if (!InfoColumnChecked.isEmpty())
        InfoColumnChecked[0] = false;
    QStringList columns;
    for (int j = 1; j < ComboBox11->count() && j < InfoColumnChecked.size(); ++j) {
        if (!InfoColumnChecked[j])
            continue;
        columns.append(QString::number(j));
        m_options.CsvFieldContent += ComboBox11->itemText(j) + QStringLiteral(", ");
        const QString sample = j < CsvColumnSamples.size() ? CsvColumnSamples[j] : QString();
        // Each new entry is put in front of the earlier ones, so the field shows the highest
        // checked column first.
        Edit18->setText(ComboBox11->itemText(j) + QLatin1Char(':') + sample + QLatin1Char(' ') + Edit18->text());
    }
    m_options.CsvPresetValues = columns.join(QLatin1Char(','));
    ComboBox11->update();
    if (!m_options.CsvFieldContent.trimmed().isEmpty() && m_links.context) {
        const foundation::ColourScheme& colours = m_links.context->settings.colours;
        m_links.context->messages.ShowTimedNoteAt(QStringLiteral("   ") + m_options.CsvFieldContent
                                                      + QStringLiteral("   "),
                                                  colours.ColorWarningBackgr, colours.ColorWarningFont, this, 1000);
    }
}

void TForm7::ComboBox11DrawItem(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const int item = index.row();
    // Drawing can reach an item before its mark exists, so the list is extended first to keep the
    // reads below in range.
    while (InfoColumnChecked.size() <= item)
        InfoColumnChecked.append(false);
    // The delegate replaces Qt's own item drawing completely, so background and highlight have to
    // be painted here too.
    painter->fillRect(option.rect, (option.state & QStyle::State_Selected) ? option.palette.highlight()
                                                                            : option.palette.base());
    if (PendingInfoColumn > 20) {
        const int pending = PendingInfoColumn - 20;
        while (InfoColumnChecked.size() <= pending)
            InfoColumnChecked.append(false);
        InfoColumnChecked[pending] = true;
        PendingInfoColumn = 0;
    }
    QStyleOptionButton box;
    // A 13 pixel box, one pixel in from the left and centred in height: a 21 pixel row puts it 4
    // pixels down. The text starts 16 pixels in, which leaves a small gap beside the box.
    box.rect = QRect(option.rect.left() + 1, option.rect.top() + (option.rect.height() - 13) / 2, 13, 13);
    box.state = QStyle::State_Enabled | (InfoColumnChecked[item] ? QStyle::State_On : QStyle::State_Off);
    QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter);
    painter->drawText(option.rect.adjusted(1 + 15, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                      index.data().toString());
}

void TForm7::Button2Click()
{
    if (!m_links.context)
        return;
    foundation::AppContext& context = *m_links.context;
    // ComboBox11 is left out because Info is optional and goes by its check marks, not by a
    // current index.
    const QList<QComboBox*> required = {ComboBox1, ComboBox2, ComboBox3, ComboBox4,
                                        ComboBox5, ComboBox7, ComboBox9, ComboBox10};
    // Index 0 is a valid choice, only -1 is not. The "set model" entry merely opens ComboBox6, so
    // it does not count as a workstation until a model has been picked.
    const bool complete = std::all_of(required.begin(), required.end(), [](QComboBox* b) { return b->currentIndex() >= 0; })
                          && ComboBox4->currentText() != foundation::caption(kSetModelItem);
    if (!complete) {
        context.messages.ShowAlert(this, context.text(QStringLiteral("8201")));
        return;
    }
    // The slot constants count from 1 and the map from 0.
    m_options.CsvColumnMap[slotTitle - 1] = ComboBox1->currentIndex();
    m_options.CsvColumnMap[slotStyle - 1] = ComboBox2->currentIndex();
    m_options.CsvColumnMap[slotTempo - 1] = ComboBox3->currentIndex();
    m_options.CsvColumnMap[slotWorkstation - 1] = ComboBox4->currentIndex();
    m_options.CsvColumnMap[slotManufacturer - 1] = ComboBox5->currentIndex();
    m_options.CsvColumnMap[slotGroup - 1] = ComboBox7->currentIndex();
    m_options.CsvColumnMap[slotIntro - 1] = ComboBox9->currentIndex();
    m_options.CsvColumnMap[slotMain - 1] = ComboBox10->currentIndex();
    m_options.CsvFieldContent = m_options.CsvFieldContent.trimmed();
    m_options.replace = RadioButton2->isChecked();
    m_options.everybody = CheckBox1->isChecked();
    m_options.removePunctuation = CheckBox2->isChecked();
    m_options.workstationItems.clear();
    // The workstation index may point at a model added behind the file's columns, so the item
    // texts go along in index order. With five file items, "set model" is 5 and an added "Tyros4"
    // is 6, found again as workstationItems[6].
    for (int i = 0; i < ComboBox4->count(); ++i)
        m_options.workstationItems.append(ComboBox4->itemText(i));

    hide();
    if (m_links.finder)
        m_links.finder->hide();
    if (m_links.showMainWindow)
        m_links.showMainWindow();
    if (!m_links.table || !m_links.styles || !m_links.importView)
        return;
    foundation::EventPump& pump = context.pump;
    // Holds references to objects that outlive this call; the callback lets the import run pending
    // events while this method waits for its result.
    const CsvImportLinks links{context.settings, *m_links.table, *m_links.styles, *m_links.importView,
                               [&pump] { pump.runPending(); }, context.programDir, &context.clock};
    // The filter is passed in capitals, "Tyros4" as "TYROS4"; an empty one stays empty and means
    // no model was chosen.
    const CsvImportResult result = ImportMusicFinderCsv(m_options, CsvImportModel.toUpper(), links);
    if (result == CsvImportResult::Stopped) {
        if (m_options.replace)
            RadioButton2->setChecked(true);
        if (m_links.finder)
            m_links.finder->closePictureOverGrid();
    }
}

} // namespace brenkolt::musicfinder::ui
