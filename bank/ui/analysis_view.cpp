// Copying an analysis onto the windows.

#include "bank/ui/analysis_view.h"

#include "foundation/message_service.h"
#include "foundation/ui/shown_caption.h"

#include <QCheckBox>
#include <QColor>
#include <QGroupBox>
#include <QListWidget>
#include <QPalette>
#include <QStatusBar>

namespace brenkolt::bank::ui {

namespace {

// Copies a finished analysis into widgets that the caller supplies, keeping no state of its own.
// BankAnalysis carries the list contents, while the optionals and flags of AnalysisRun say which
// captions, colours and switches change; an optional without a value leaves its widget as it was.
// ShowBankAnalysis serves the status bar first and the rest after a full run, and
// ShowAnalysisMessage shows the alert separately.
void fill(QListWidget* list, const QStringList& lines)
{
    if (!list)
        return;
    list->clear();
    list->addItems(lines);
}

// QGroupBox reads "&" in a title as a shortcut mark, so the text goes through
// captionShownAsWritten first.
void setTitle(QGroupBox* box, const std::optional<QString>& title)
{
    if (box && title)
        box->setTitle(foundation::ui::captionShownAsWritten(*title));
}

} // namespace

void setListColour(QListWidget* list, quint32 bbggrr)
{
    if (!list)
        return;
    QPalette palette = list->palette();
    // Red is the lowest byte: 0x00FF8040 gives red 64, green 128, blue 255.
    palette.setColor(QPalette::Base, QColor(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF)));
    list->setPalette(palette);
}

void ShowBankAnalysis(const BankAnalysis& state, const AnalysisRun& run, const AnalysisControls& c,
                      const ExistingMemoryControls* changeEntries)
{
    // Stands before the test of run.ran, because reading the sequence alone is enough to update
    // the status bar.
    if (c.StatusBar1 && (run.ran || run.sequenceRead) && state.sequence.showInStatusBar)
        c.StatusBar1->showMessage(state.sequence.RegistrationSequenceText);
    if (!run.ran)
        return;
    const AnalysisLists& l = state.lists;
    fill(c.ListBox1, l.midiLinks);
    fill(c.ListBox3, l.styleLinks);
    fill(c.ListBox5, l.audioLinks);
    fill(c.ListBox8, l.textLinks);
    fill(c.ListBox9, l.multiPadLinks);
    fill(c.ListBox10, l.voicesLeft);
    fill(c.ListBox11, l.voicesRight1);
    fill(c.ListBox12, l.voicesRight2);
    fill(c.ListBox13, l.voicesRight3);
    fill(c.ListBox16, l.chordLooperLinks);
    fill(c.ListBox17, l.midiSettingLinks);

    setTitle(c.GroupBox3, run.memoryGroupCaption);
    setTitle(c.GroupBox4, run.midiListCaption);
    setTitle(c.GroupBox6, run.audioListCaption);
    if (run.midiListColour)
        setListColour(c.ListBox1, *run.midiListColour);
    if (run.audioListColour)
        setListColour(c.ListBox5, *run.audioListColour);
    if (c.CheckBox13 && run.extensionEnabled) {
        // Disabling also removes the tick; enabling leaves the tick as the user had it.
        if (!*run.extensionEnabled)
            c.CheckBox13->setChecked(false);
        c.CheckBox13->setEnabled(*run.extensionEnabled);
    }
    if (c.ListBox7 && run.hideSideList)
        c.ListBox7->hide();

    if (changeEntries && run.scanCompleted && changeEntries->Form11 && changeEntries->Form11->isVisible()) {
        if (changeEntries->GroupBox5)
            changeEntries->GroupBox5->setEnabled(true);
        for (size_t i = 0; i < changeEntries->CheckBox.size(); ++i) {
            // AnalyzedMemories is indexed by memory number, so box 0 takes entry 1.
            if (QCheckBox* box = changeEntries->CheckBox[i])
                box->setChecked(state.AnalyzedMemories[i + 1]);
        }
    }
}

void ShowAnalysisMessage(foundation::MessageService& messages, QWidget* owner, const AnalysisRun& run)
{
    // A timedMs of 0 or less falls back to 2000 milliseconds.
    if (!run.message.isEmpty())
        messages.show(owner, run.message, run.timedMs > 0 ? run.timedMs : 2000);
}

} // namespace brenkolt::bank::ui
