// The "Export" window: the format choice with its interlocks, "Execute" and
// "Exit", and the export run over the Music Finder window.

#include "musicfinder/ui/tform8.h"

#include "foundation/app_context.h"
#include "foundation/event_pump.h"
#include "foundation/message_service.h"
#include "musicfinder/browsing.h"
#include "musicfinder/mfd_file.h"
#include "musicfinder/music_finder_table.h"
#include "musicfinder/ui/tform6.h"
#include "platform/dbf/table.h"
#include "platform/paths/file_names.h"
#include "foundation/captions.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace brenkolt::musicfinder::ui {

namespace {

// Turns the choices made in a small window into one export of the Music Finder's records. The
// toggled handlers keep the buttons consistent and mirror them in m_state. Button2Click derives
// m_state afresh from the buttons and calls ExportMusicFinder, which asks for a path and hands it
// to writeMfd or writeText. FormActivate disables the finder window while this one is in use, and
// each way out after the save dialog calls the finder's endExport. The links must be attached
// before an export can run.
constexpr char kMfdFileFilter[] = "Musicfinder import mfd files only *.mfd (*.mfd)";
constexpr char kTextFileFilter[] = "Excel *.csv or *.txt files only (*.csv *.txt)";

// The parent owns the new control, so nothing here deletes it. The requires test drops the setText
// call at compile time for types without one, such as QGroupBox and QComboBox.
template <class T>
T* exportControl(QWidget* parent, const char* name, const QString& text = {})
{
    auto* control = new T(parent);
    control->setObjectName(QLatin1String(name));
    if constexpr (requires { control->setText(text); }) {
        if (!text.isEmpty())
            control->setText(text);
    }
    return control;
}

} // namespace

TForm8::TForm8(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Export"));
    // A tool window without border icons that stays above the Music Finder.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setMouseTracking(true);
    buildControls();
}

void TForm8::buildControls()
{
    auto* layout = new QVBoxLayout(this);

    GroupBox3 = exportControl<QGroupBox>(this, "GroupBox3");
    GroupBox3->setTitle(foundation::caption("Export selected records"));
    auto* filterLayout = new QVBoxLayout(GroupBox3);
    Label2 = exportControl<QLabel>(GroupBox3, "Label2");
    Label1 = exportControl<QLabel>(GroupBox3, "Label1");
    filterLayout->addWidget(Label2);
    filterLayout->addWidget(Label1);
    layout->addWidget(GroupBox3);

    GroupBox1 = exportControl<QGroupBox>(this, "GroupBox1");
    GroupBox1->setTitle(QStringLiteral("Save format"));
    auto* formatLayout = new QVBoxLayout(GroupBox1);
    RadioButton1 = exportControl<QRadioButton>(GroupBox1, "RadioButton1", QStringLiteral("Program backup "));
    RadioButton2 = exportControl<QRadioButton>(GroupBox1, "RadioButton2", QStringLiteral("MusicFinderCompatible.csv"));
    RadioButton5 = exportControl<QRadioButton>(GroupBox1, "RadioButton5", QStringLiteral("MusicFinderFile.Mfd"));
    Label3 = exportControl<QLabel>(GroupBox1, "Label3", QStringLiteral("Workstation type"));
    ComboBox1 = exportControl<QComboBox>(GroupBox1, "ComboBox1");
    for (const MfdModel& model : mfdModels())
        ComboBox1->addItem(QString::fromLatin1(model.listText));
    // Qt selects the first item added to an empty combo box, so the index goes back to -1 after
    // the loop; Button2Click reads -1 as no model chosen.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEnabled(false);
    RadioButton1->setChecked(true);
    auto* modelRow = new QHBoxLayout;
    modelRow->addWidget(Label3);
    modelRow->addWidget(ComboBox1);
    for (QWidget* w : {static_cast<QWidget*>(RadioButton1), static_cast<QWidget*>(RadioButton2),
                       static_cast<QWidget*>(RadioButton5)})
        formatLayout->addWidget(w);
    formatLayout->addLayout(modelRow);
    layout->addWidget(GroupBox1);

    GroupBox2 = exportControl<QGroupBox>(this, "GroupBox2");
    GroupBox2->setTitle(QStringLiteral("Limit"));
    auto* limitLayout = new QVBoxLayout(GroupBox2);
    // The limit buttons have a parent of their own, so Qt keeps them exclusive independently of
    // the format buttons.
    RadioButton3 = exportControl<QRadioButton>(GroupBox2, "RadioButton3", QStringLiteral("No limit"));
    RadioButton4 = exportControl<QRadioButton>(GroupBox2, "RadioButton4", QStringLiteral("Limited to 2500 entries"));
    RadioButton3->setChecked(true);
    RadioButton4->setEnabled(false);
    limitLayout->addWidget(RadioButton3);
    limitLayout->addWidget(RadioButton4);
    layout->addWidget(GroupBox2);

    auto* buttons = new QHBoxLayout;
    Button2 = exportControl<QPushButton>(this, "Button2", QStringLiteral("Execute"));
    BitBtn1 = exportControl<QPushButton>(this, "BitBtn1", QStringLiteral("Exit"));
    buttons->addWidget(Button2);
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    layout->addLayout(buttons);

    // Connected after the defaults are set, so the setChecked calls above run no handler;
    // RadioButton4 is therefore disabled by hand.
    connect(RadioButton1, &QRadioButton::toggled, this, &TForm8::RadioButton1Change);
    connect(RadioButton2, &QRadioButton::toggled, this, &TForm8::RadioButton2Change);
    connect(RadioButton5, &QRadioButton::toggled, this, &TForm8::RadioButton5Change);
    connect(RadioButton4, &QRadioButton::toggled, this, &TForm8::RadioButton4Change);
    connect(Button2, &QPushButton::clicked, this, &TForm8::Button2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm8::BitBtn1Click);
}

// Copies the links. Without a context, table, browsing or finder, ExportMusicFinder returns false
// before it asks for a file; missing styles stop only the *.mfd export.
void TForm8::attach(const TForm8Links& links)
{
    m_links = links;
}

void TForm8::openFromMusicFinder()
{
    m_state.openerDefaults();
    show();
}

void TForm8::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FormActivate();
}

void TForm8::changeEvent(QEvent* event)
{
    // ActivationChange also arrives when the window loses activation, hence the second test.
    // FormActivate sets plain values, so running it again after showEvent does no harm.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
    QWidget::changeEvent(event);
}

void TForm8::mouseMoveEvent(QMouseEvent* event)
{
    raise();
    QWidget::mouseMoveEvent(event);
}

void TForm8::FormActivate()
{
    // The Music Finder waits, as a whole, until this window is left.
    if (m_links.finder)
        m_links.finder->setEnabled(false);
    GroupBox3->setTitle(foundation::caption("Export selected records"));
    // Stays empty while the table is closed; the labels are then made from an empty filter.
    QString filter;
    if (m_links.table && m_links.table->table().isOpen())
        filter = QString::fromLatin1(m_links.table->table().filterText());
    const ExportFilterLabels labels = exportFilterLabels(filter);
    Label2->setText(labels.title);
    Label1->setText(labels.workstation);
}

// A backup has no limit. Checking RadioButton3 unchecks RadioButton4, whose own handler then sets
// m_state.limit to false.
void TForm8::RadioButton1Change()
{
    if (RadioButton1->isChecked()) {
        m_state.backup = true;
        RadioButton3->setChecked(true);
        RadioButton4->setEnabled(false);
    } else {
        m_state.backup = false;
        RadioButton4->setEnabled(true);
    }
}

// Both list formats force the limit: checking RadioButton4 sets m_state.limit through its handler.
// Qt unchecks the old button before the new one reports, so going from RadioButton2 to
// RadioButton5 first disables ComboBox1 and frees RadioButton3, then reverses both. The last call
// leaves the right state.
void TForm8::formatChanged(QRadioButton* button)
{
    if (button->isChecked()) {
        RadioButton4->setChecked(true);
        ComboBox1->setEnabled(true);
        RadioButton3->setEnabled(false);
    } else {
        ComboBox1->setEnabled(false);
        RadioButton3->setEnabled(true);
    }
}

void TForm8::RadioButton2Change()
{
    formatChanged(RadioButton2);
}

void TForm8::RadioButton5Change()
{
    formatChanged(RadioButton5);
}

void TForm8::RadioButton4Change()
{
    m_state.limit = RadioButton4->isChecked();
}

void TForm8::Button2Click()
{
    if (RadioButton1->isChecked())
        RadioButton3->setChecked(true);
    // Only the *.mfd format needs a model. Returning here leaves the window open and m_state
    // unchanged, so the user can choose one and try again.
    if (RadioButton5->isChecked() && ComboBox1->currentIndex() < 0) {
        if (m_links.context)
            m_links.context->messages.ShowAlert(this, m_links.context->text(QStringLiteral("9201")));
        return;
    }
    // Derived from the buttons, whatever the handlers stored: RadioButton1 gives backup true and
    // limit false, RadioButton2 false and true, RadioButton5 true and true. writeMfd reads neither
    // value; writeText passes both on.
    m_state.requested = true;
    m_state.backup = !RadioButton2->isChecked();
    m_state.limit = RadioButton2->isChecked() || RadioButton5->isChecked();
    if (ExportMusicFinder())
        hide();
}

void TForm8::BitBtn1Click()
{
    // With the request withdrawn, ExportMusicFinder does nothing until the next Execute.
    m_state.requested = false;
    hide();
    if (m_links.finder)
        m_links.finder->endExport();
}

QString TForm8::startFolder() const
{
    // The folder name is appended without a separator, so programDir must end with one:
    // "/opt/app/" gives "/opt/app/MfD".
    const QString programDir = m_links.context ? m_links.context->programDir : QString();
    return QDir::toNativeSeparators(platform::existingAnyCase(QDir::cleanPath(programDir + QStringLiteral("MfD"))));
}

bool TForm8::ExportMusicFinder()
{
    // writeMfd, writeText and openTable use these pointers without testing them, so this check has
    // to come first. styles is tested later, in writeMfd.
    if (!m_state.requested || !m_links.context || !m_links.table || !m_links.browsing || !m_links.finder)
        return false;
    // This window stays on top and could cover the save dialog or the finder's progress. It is
    // hidden after a cancelled or failed export too.
    hide();
    const bool mfd = RadioButton5->isChecked();
    // With no dialog attached the path is empty, which counts as cancelled.
    const QString path = m_links.chooseSaveFile
                             ? m_links.chooseSaveFile(startFolder(), QLatin1String(mfd ? kMfdFileFilter : kTextFileFilter),
                                                      mfd ? QStringLiteral("mfd") : QString())
                             : QString();
    if (path.isEmpty()) {
        endExport();
        return false;
    }
    // The keyboard lists only *.mfd files.
    return mfd ? writeMfd(platform::fileNameWithSuffix(path, QStringLiteral(".mfd"))) : writeText(path);
}

bool TForm8::writeMfd(const QString& path)
{
    foundation::AppContext& context = *m_links.context;
    TForm6& finder = *m_links.finder;
    // The earlier state is kept so that restoreClearSelection can put it back after the run,
    // whether or not a file was written.
    const bool clearShown = finder.hideClearSelection();
    finder.raise();
    finder.startProgress(kMfdRecordLimit);

    bool written = false;
    // openTable shows its own message when opening fails. Without styles nothing is written and no
    // message appears.
    if (openTable() && m_links.styles) {
        MfdWriteHooks hooks;
        // Running pending events on each step lets the progress show and lets an exit request be
        // noticed, which stopRequested then reports to the writer. The hooks refer to the finder
        // and the context, so both must last for the whole write.
        hooks.progress = [&finder, &context](int visited) {
            finder.setProgress(visited);
            context.pump.runPending();
        };
        hooks.stopRequested = [&context] { return context.pump.exitRequested(); };
        // The combo box was filled in mfdModels() order, so its index names the model. Reordering
        // or sorting the box would select another one.
        const MfdWriteOutcome outcome = WriteMfdFile(m_links.table->table(), m_links.browsing->marks, *m_links.styles,
                                                     ComboBox1->currentIndex(), QDir::toNativeSeparators(path), hooks);
        written = outcome.written;
        // The scale is the format's record limit, so a shorter list would leave the bar part way;
        // this fills it.
        finder.setProgress(kMfdRecordLimit);
        context.pump.runPending();
        context.messages.show(&finder, outcome.message);
    }
    finder.endExport();
    finder.restoreClearSelection(clearShown);
    context.pump.runPending();
    endExport();
    return written;
}

bool TForm8::writeText(const QString& path)
{
    foundation::AppContext& context = *m_links.context;
    TForm6& finder = *m_links.finder;
    platform::dbf::Table& table = m_links.table->table();
    // The table must be open before recordCount is asked for the progress scale below.
    if (!openTable()) {
        endExport();
        return false;
    }
    // The scale follows the limit choice: the fixed export limit when it is on, otherwise the
    // table's record count.
    finder.startProgress(m_state.limit ? kMusicFinderExportLimit : table.recordCount());
    TextExportHooks hooks;
    hooks.progress = [&finder, &context](int walked) {
        finder.setProgress(walked);
        context.pump.runPending();
    };
    hooks.stopRequested = [&context] { return context.pump.exitRequested(); };
    // m_state tells the writer which text format to use and whether to stop at the limit.
    const TextExportOutcome outcome =
        writeMusicFinderText(table, m_links.browsing->marks, m_state, QDir::toNativeSeparators(path), hooks);
    context.messages.show(&finder, outcome.message);
    endExport();
    return outcome.written;
}

// A table already open keeps the filter it has. One opened here gets the browsing filter, without
// which the export would not be held to the title and workstation the user chose.
bool TForm8::openTable()
{
    if (m_links.table->table().isOpen())
        return true;
    const foundation::UserMessage failed = m_links.table->open();
    if (!failed.isEmpty()) {
        m_links.context->messages.show(m_links.finder, failed);
        return false;
    }
    // Opening can leave the table closed without giving a message; that still counts as failure.
    if (!m_links.table->table().isOpen())
        return false;
    applyFilter(m_links.table->table(), m_links.browsing->filter.titleAndWorkstation());
    return true;
}

void TForm8::endExport()
{
    if (m_links.finder)
        m_links.finder->endExport();
}

} // namespace brenkolt::musicfinder::ui
