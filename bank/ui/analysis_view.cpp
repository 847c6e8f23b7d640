// Copying an analysis onto the windows.

#include "bank/ui/analysis_view.h"

#include "foundation/message_service.h"

#include <QCheckBox>
#include <QColor>
#include <QGroupBox>
#include <QListWidget>
#include <QPalette>
#include <QStatusBar>

namespace brenkolt::bank::ui {

namespace {

void fill(QListWidget* list, const QStringList& lines)
{
    if (!list)
        return;
    list->clear();
    list->addItems(lines);
}

void setTitle(QGroupBox* box, const std::optional<QString>& title)
{
    if (box && title)
        box->setTitle(*title);
}

} // namespace

void setListColour(QListWidget* list, quint32 bbggrr)
{
    if (!list)
        return;
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, QColor(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF)));
    list->setPalette(palette);
}

void ShowBankAnalysis(const BankAnalysis& state, const AnalysisRun& run, const AnalysisControls& c,
                      const ExistingMemoryControls* changeEntries)
{
    if (!run.ran)
        return;
    const AnalysisLists& l = state.lists;
    fill(c.ListBox1, l.ListBox1);
    fill(c.ListBox3, l.ListBox3);
    fill(c.ListBox5, l.ListBox5);
    fill(c.ListBox8, l.ListBox8);
    fill(c.ListBox9, l.ListBox9);
    fill(c.ListBox10, l.ListBox10);
    fill(c.ListBox11, l.ListBox11);
    fill(c.ListBox12, l.ListBox12);
    fill(c.ListBox13, l.ListBox13);
    fill(c.ListBox16, l.ListBox16);
    fill(c.ListBox17, l.ListBox17);

    setTitle(c.GroupBox3, run.GroupBox3Caption);
    setTitle(c.GroupBox4, run.GroupBox4Caption);
    setTitle(c.GroupBox6, run.GroupBox6Caption);
    if (run.ListBox1Colour)
        setListColour(c.ListBox1, *run.ListBox1Colour);
    if (run.ListBox5Colour)
        setListColour(c.ListBox5, *run.ListBox5Colour);
    if (c.CheckBox13 && run.CheckBox13Enabled) {
        if (!*run.CheckBox13Enabled)
            c.CheckBox13->setChecked(false);
        c.CheckBox13->setEnabled(*run.CheckBox13Enabled);
    }
    if (c.ListBox7 && run.hideListBox7)
        c.ListBox7->hide();
    if (c.StatusBar1 && state.sequence.showInStatusBar)
        c.StatusBar1->showMessage(state.sequence.RegistrationSequenceText);

    if (changeEntries && run.scanCompleted && changeEntries->Form11 && changeEntries->Form11->isVisible()) {
        if (changeEntries->GroupBox5)
            changeEntries->GroupBox5->setEnabled(true);
        for (size_t i = 0; i < changeEntries->CheckBox.size(); ++i) {
            if (QCheckBox* box = changeEntries->CheckBox[i])
                box->setChecked(state.AnalyzedMemories[i + 1]);
        }
    }
}

void ShowAnalysisMessage(foundation::MessageService& messages, QWidget* owner, const AnalysisRun& run)
{
    if (!run.message.isEmpty())
        messages.show(owner, run.message, run.timedMs > 0 ? run.timedMs : 2000);
}

} // namespace brenkolt::bank::ui
