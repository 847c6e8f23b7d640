// The main window's side of the bank export.

#include "app/ui/main_bank_export.h"
#include "foundation/captions.h"

#include "app/session.h"
#include "app/ui/export_choice_dialog.h"
#include "app/ui/main_song_list.h"
#include "app/ui/tform2.h"
#include "app/ui/text_prompt.h"
#include "app/ui/window_set.h"
#include "bank/bank_analyzer.h"
#include "foundation/app_context.h"
#include "playlist/ui/tform4.h"
#include "songdb/ui/song_filter_handlers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>

#include <algorithm>

namespace brenkolt::app::ui {

MainBankExportWindow::MainBankExportWindow(TForm2& main, WindowSet& windows, Session& session,
                                           std::function<void(bool)> longJob)
    : m_main(main), m_windows(windows), m_session(session), m_longJob(std::move(longJob))
{
}

MainBankExportWindow::~MainBankExportWindow() = default;

QWidget* MainBankExportWindow::owner()
{
    return &m_main;
}

QString& MainBankExportWindow::activeFunctionName()
{
    return m_main.ActiveFunctionName;
}

QString& MainBankExportWindow::lastExportFile()
{
    return m_main.LastExportFile;
}

// The callback may be empty, in which case the long job goes unmarked.
void MainBankExportWindow::setLongJobRunning(bool on)
{
    if (m_longJob)
        m_longJob(on);
}

void MainBankExportWindow::hideStatusHelp()
{
    m_main.ShowStatusHelp(false);
}

// isHidden() tells whether the list itself was hidden, so the answer holds even while the main
// window is not on screen.
bool MainBankExportWindow::contentsListShown() const
{
    return !m_main.Memo2->isHidden();
}

void MainBankExportWindow::setTagButtonShown(bool shown)
{
    // The "Tag" button comes back as it was, on every way out.
    if (!shown) {
        // The state is recorded at each hide, so a hide needs its show before the next hide, or
        // the already hidden button would be recorded. A show without a hide before it changes
        // nothing.
        m_tagWasShown = !m_main.Button17->isHidden();
        m_tagHidden = true;
        m_main.Button17->hide();
    } else if (m_tagHidden) {
        m_tagHidden = false;
        m_main.Button17->setVisible(m_tagWasShown);
    }
}

// The parameter stays unused, because the dialog reports its clicks to the main window's handlers.
// The text colour 0 is black in the 0x00BBGGRR form.
void MainBankExportWindow::chooseExport(musicfinder::ExportChoice&)
{
    ShowExportChoiceDialog(m_main.m_context, m_main, m_main.m_context.settings.colours.ColorExportBank, 0, &m_main);
}

QString MainBankExportWindow::deviceConfiguration() const
{
    return m_main.ComboBox1->currentText();
}

void MainBankExportWindow::prepareForWalk()
{
    // The analysis fills the lists only in the detail layout. Unfolding lifts
    // the window to make room for the detail boxes, which the walk's picture
    // covers at the compact height anyway: the window stays where the
    // musician has it, and folding it back after the walk leaves it there.
    const QPoint place = m_main.pos();
    if (m_main.CompactLayout) {
        m_main.BitBtn1Click();
        m_main.topBeforeUnfolding.reset();
    }
    QTableView* grid = m_main.DBGrid1;
    // The picture and the progress bar take the grid's geometry only after the unfolding, so that
    // they match the grid as it lies during the walk.
    m_main.Image1->setGeometry(grid->geometry());
    QProgressBar* bar = m_main.ProgressBar1;
    bar->setGeometry(grid->x(), bar->y(), grid->width(), bar->height());
    grid->hide();
    m_main.Button2->hide();
    // Button9, Button11 and the two toggle boxes are missing from the matching list in
    // restoreAfterWalk, which enables them by conditions of their own.
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_main.Button4, m_main.Button5, m_main.Button9, m_main.Button10, m_main.Button11, m_main.Button12,
             m_main.ToggleBox1, m_main.ToggleBox2, m_main.BitBtn1, m_main.BitBtn4, m_main.BitBtn5})
        control->setEnabled(false);
    m_main.Image1->show();
    m_main.Image1->raise();
    m_main.setClientHeight(TForm2::kMainHeight);
    m_main.move(place);
    // With range 0 to 1 and value 1 the bar stands full until startProgress sets the real number
    // of steps.
    bar->setRange(0, 1);
    bar->setValue(1);
    bar->show();
    // Dropping the reader makes the next bankReader() call build one from the settings then in
    // force.
    m_reader.reset();
}

void MainBankExportWindow::startProgress(int maximum)
{
    // The maximum is at least 1, since a range of 0 to 0 would turn the bar into Qt's endless busy
    // display.
    m_main.ProgressBar1->setRange(0, std::max(maximum, 1));
    m_main.ProgressBar1->setValue(1);
    m_main.showRunLabels();
    m_main.repaint();
}

void MainBankExportWindow::restoreAfterWalk()
{
    m_main.showFilterLabels();
    m_main.ProgressBar1->hide();
    m_main.Button2->show();
    for (QWidget* control : std::initializer_list<QWidget*>{m_main.Button4, m_main.Button5, m_main.Button10,
                                                            m_main.Button12, m_main.BitBtn1, m_main.BitBtn4,
                                                            m_main.BitBtn5})
        control->setEnabled(true);
    m_main.songList().filterHandlers().enableRowToggles();
    // Button9 stays disabled while the Form4 window is open, and Button11 while the tree is shown.
    m_main.Button9->setEnabled(!(m_windows.Form4 && m_windows.Form4->isVisible()));
    m_main.Button11->setEnabled(m_main.TreeView1->isHidden());
    m_main.Image1->hide();
    m_main.DBGrid1->show();
    // A contents list stays over the grid.
    if (!m_main.Memo2->isHidden()) {
        m_main.Memo2->raise();
        m_main.Button16->raise();
    }
    if (!m_main.CompactLayout)
        m_main.BitBtn1Click();
    m_main.repaint();
}

void MainBankExportWindow::startExportRun()
{
    // The flag goes up before any bank name is written to the search field, because the song
    // filter would otherwise take such a name as a search.
    m_main.songList().filterHandlers().ExportRunning = true;
    QLineEdit* search = m_main.Edit1;
    m_searchWidth = search->width();
    m_main.Edit2->hide();
    // The search field takes over the room of the hidden Edit2 and 10 pixels more: widths of 120
    // and 200 give 330. The old width is kept for endExportRun.
    search->resize(m_searchWidth + m_main.Edit2->width() + 10, search->height());
}

void MainBankExportWindow::endExportRun()
{
    QLineEdit* search = m_main.Edit1;
    search->resize(m_searchWidth, search->height());
    // Still ignored by the filter: the song list keeps its filter.
    search->setText(QStringLiteral("*"));
    m_main.Edit2->show();
    m_main.repaint();
    // Cleared last, after the "*" has been written, so that this change of text does not reach the
    // filter.
    m_main.songList().filterHandlers().ExportRunning = false;
}

void MainBankExportWindow::showCurrentBank(const QString& text)
{
    m_main.Edit1->setText(text);
    m_main.Edit1->repaint();
}

void MainBankExportWindow::setProgress(int position)
{
    // QProgressBar ignores a value beyond its range, so a position past the end is cut to the
    // maximum: 12 of 10 shows as 10 and the bar still fills.
    m_main.ProgressBar1->setValue(std::min(position, m_main.ProgressBar1->maximum()));
}

std::optional<QString> MainBankExportWindow::askManufacturer(const QString& preset)
{
    // Without a prompt window nobody can be asked, and the result is no answer rather than the
    // preset.
    TextPrompt* prompt = m_windows.textPrompt();
    if (!prompt)
        return std::nullopt;
    return prompt->askText(&m_main, foundation::caption("Question"), foundation::caption("Manufacture"), preset);
}

void MainBankExportWindow::showContentsList(const QStringList& lines)
{
    m_main.ListBox6->clear();
    QPlainTextEdit* list = m_main.Memo2;
    // The list is laid exactly over the grid. Button16 has to be raised after it, or the list
    // could cover the button; restoreAfterWalk raises the two in the same order.
    list->setGeometry(m_main.DBGrid1->geometry());
    list->setPlainText(lines.join(QLatin1Char('\n')));
    list->show();
    list->raise();
    m_main.Button16->show();
    m_main.Button16->raise();
}

quint32 MainBankExportWindow::displayButtonColour() const
{
    const QColor colour = m_main.BitBtn4->palette().color(QPalette::Button);
    // Packs the colour with red in the lowest byte, as the settings hold it: red 255, green 128,
    // blue 0 give 0x000080FF.
    return quint32(colour.red()) | quint32(colour.green()) << 8 | quint32(colour.blue()) << 16;
}

musicfinder::BankReader& MainBankExportWindow::bankReader()
{
    // The reader is built at the first call and kept until prepareForWalk drops it, so one walk
    // works with one set of settings. It holds references to this object and to the session's
    // analyzer, and both must outlive it.
    if (!m_reader) {
        bank::AnalyzerSettings analysis = bank::analyzerSettingsOf(m_main.m_context.settings, m_session.programDir());
        analysis.VoiceView = m_main.showsVoices;
        bank::BankAnalyzer& analyzer = m_session.analyzer();
        // The window shows each bank as it is read; a note per missing bank
        // would stop the walk for its time, so the walk shows none.
        m_reader = std::make_unique<musicfinder::AnalyzerBankReader>(
            analyzer, analysis, [this, &analyzer](const bank::AnalysisRun& run) {
                // The message callback is emptied in a copy, which leaves the analyzer's own run
                // unchanged.
                bank::AnalysisRun quiet = run;
                quiet.message = {};
                m_main.ShowBankAnalysis(analyzer.state(), quiet);
            });
    }
    return *m_reader;
}

} // namespace brenkolt::app::ui
