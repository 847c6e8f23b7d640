// The cleaner window's jobs: Scan, Check, Rename List, ".* to RGT", and
// Exit, which has the song database rebuilt after renamed banks.

#include "sync/ui/tform14.h"

#include "foundation/captions.h"
#include "sync/ui/tform14_parts.h"

#include "foundation/app_context.h"
#include "foundation/event_pump.h"
#include "foundation/message_service.h"
#include "foundation/ui/window_places.h"
#include "platform/desktop/desktop.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace brenkolt::sync::ui {

// Turns the cleaner window's controls into plain request structs, hands them to m_cleaner and
// translates each outcome back into list lines, visible buttons and messages. Scan and rename also
// receive the window itself, which offers members such as entriesShown and proposalDone for
// showing their progress. The list is shared between the jobs: a scan fills it, the check replaces
// its lines with proposals, and the rename reads the proposals back out of it. Exit closes the
// cleaner's job, hides the window and, if renamed files are pending, may go on to the database.
void TForm14::scanStarted()
{
    Button11->show();
    Button4->hide();
    // Button4 is disabled as well as hidden, so showing it again does not by itself make it
    // usable.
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

// Replaces the list instead of adding to it, so a caller passes the whole set of entries each
// time. An empty set leaves an empty but visible list.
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

// Sorts the result by how the scan ended: each end but Done leaves through its own return, so the
// code after the switch can rely on a completed scan. Without a context nothing starts, because
// the folders come from its settings.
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
    request.separator = chosenSeparator();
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
        // The job is ended before the messages appear, so the window has left its scan state by
        // the time they are read.
        EndCleanerJob();
        for (const foundation::UserMessage& message : outcome.messages)
            showMessage(message);
        ListBox1->clear();
        return;
    case ScanEnd::NoEntry:
        for (const foundation::UserMessage& message : outcome.messages)
            showMessage(message);
        // Another scan may start at once, while the check stays off because there are no entries
        // to work on.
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
        // Leaves the way the Exit button does, so log, flags and main window get the same
        // treatment as on a normal exit.
        BitBtn1Click();
        return;
    }
    case ScanEnd::Broken:
        BitBtn1Click();
        return;
    case ScanEnd::Done:
        break;
    }
    // Only ever ticks: a rule the user had ticked already stays on even if the scan did not guess
    // it.
    for (int r = 0; r < kNameRuleCount; ++r)
        if (outcome.guessed.on(NameRule(r)))
            ruleBox(NameRule(r))->setChecked(true);
    Edit2->setText(QString::number(outcome.skipped));
    for (const foundation::UserMessage& message : outcome.messages) {
        // The order depends on the key. For 15213 the memo disappears and the layout is reset
        // before the message; for 15206 the layout is reset after it.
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

// CheckSettings carries no entries: the check works on those the cleaner kept from the scan, which
// is why ListBox1 can be emptied first. The list then receives the proposals that Button7Click
// will read.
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
    // With no rule ticked there is nothing to propose. This returns before Button2 and Button3 are
    // disabled, so it has nothing to enable again.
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
    // W is a wide letter, so half its width stands for an average character: at 12 pixels per W,
    // 40 characters give 480 / 2 = 240. The result is only stored as a property here.
    ListBox1->setProperty("scrollWidth", scrollWidth);
    beep();
    RadioButton1->setChecked(false);
    growToFullHeight();
    Button10->setEnabled(false);
    Button3->show();
    // Button3 is shown but stays disabled; in these jobs it is a scan ending in Done that enables
    // it again.
    Button2->setEnabled(true);
    RadioButton1->hide();
    Label5->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, Edit5, Button10, ListBox1})
        w->show();
    for (const foundation::UserMessage& message : outcome.messages)
        showMessage(message);
    // The rename button appears only when there is at least one line to rename.
    if (!outcome.listing.lines.isEmpty()) {
        Button7->show();
        Button8->show();
    }
    m_cleaner.endJob();
}

void TForm14::lockMainWindow()
{
    if (m_links.lockMainWindow)
        m_links.lockMainWindow();
}

void TForm14::unlockMainWindow()
{
    if (m_links.unlockMainWindow)
        m_links.unlockMainWindow();
}

// Blanks the line instead of removing it, so the row numbers of the others stay valid: once row 3
// is done, row 4 is still row 4. A row outside the list gives a null item and is ignored.
void TForm14::proposalDone(int line)
{
    if (QListWidgetItem* item = ListBox1->item(line))
        item->setText(QString());
}

// Locks the controls, copies list and settings into a RenameRequest, lets the cleaner work, then
// restores the controls and reports. The proposals exist here only as the list's text, so the list
// must not be cleared before the loop below has copied them.
void TForm14::Button7Click()
{
    Button7->hide();
    Button3->hide();
    Memo1->clear();
    ResetCleanerLayout();
    // "Break" takes the place of "File Select"; nothing that changes the list
    // or the mode may run meanwhile.
    Button11->show();
    Button4->hide();
    // Each control's state is remembered with it, because some may be disabled already and a plain
    // enable afterwards would switch those on.
    QList<std::pair<QWidget*, bool>> locked;
    for (QWidget* w : std::initializer_list<QWidget*>{Button5, Button6, Button9, CheckBox8, CheckBox9, ComboBox1}) {
        locked.append({w, w->isEnabled()});
        w->setEnabled(false);
    }
    Edit5->setText(foundation::caption("Please wait until the function is finished!"));
    Edit5->show();
    for (QWidget* w : std::initializer_list<QWidget*>{Button8, Button2, BitBtn1, Button10})
        w->hide();
    RadioButton1->show();
    Label5->show();

    RenameRequest request;
    for (int i = 0; i < ListBox1->count(); ++i)
        request.proposals.append(ListBox1->item(i)->text());
    request.scanText = Edit1->text();
    request.bankMode = CheckBox8->isChecked();
    request.extensionMode = CheckBox9->isChecked();
    request.extension = ComboBox1->currentText();
    request.separator = chosenSeparator();
    request.column = SpinEdit1->value();
    if (m_context)
        request.bankFolder = m_context->settings.setup.bankFolder;
    if (m_links.playlists)
        request.playlists = m_links.playlists();
    const RenameOutcome outcome = m_cleaner.renameList(request, *this);

    // Done before the outcome is looked at, so none of the returns below can leave a control
    // locked.
    for (const auto& [w, enabled] : std::as_const(locked))
        w->setEnabled(enabled);
    BitBtn1->show();
    RadioButton1->hide();
    Label5->hide();
    Edit5->clear();
    if (outcome.end == RenameEnd::ContentsFailed || outcome.end == RenameEnd::NothingListed) {
        ResetCleanerLayout();
        Button2->show();
        // An earlier run that could not be completed: what stands in its way
        // first, then that nothing was renamed.
        for (const foundation::UserMessage& message : outcome.completionMessages)
            showMessage(message);
        showMessage(outcome.message);
        return;
    }
    beep();
    ResetCleanerLayout();
    ListBox1->clear();
    Button2->show();

    showMessage(outcome.message);
    for (const foundation::UserMessage& message : outcome.completionMessages)
        showMessage(message);
    // Remembers that Exit has run already, so a run that both asks for a rebuild and ends as
    // Broken does not go through BitBtn1Click twice.
    bool closed = false;
    // Pending sets the mark, Unchanged leaves the mark of an earlier run alone, and any other
    // value clears it. This has to precede BitBtn1Click, which asks for the mark to decide about
    // the rebuild.
    if (outcome.renamedFiles != RenamedFiles::Unchanged && m_links.setRenamedFilesPending)
        m_links.setRenamedFilesPending(outcome.renamedFiles == RenamedFiles::Pending);
    if (outcome.closeForRebuild) {
        BitBtn1Click();
        closed = true;
    }
    // The end note a run owes goes from disk as the window shows it.
    if (!outcome.endNote.isEmpty())
        showMessage(outcome.endNote);
    else if (outcome.end == RenameEnd::Done)
        showMessage(foundation::UserMessage::note(QStringLiteral("15217")));
    // Scores, texts and scripts that could not follow their banks: the user hears of
    // them before the rebuild leaves them unlinked.
    if (outcome.unmatchedBanks > 0)
        showMessage(foundation::UserMessage::note(QStringLiteral("15230"), QString::number(outcome.unmatchedBanks)));
    ResetCleanerLayout();
    if (outcome.end == RenameEnd::Broken && !closed)
        BitBtn1Click();
}

// Works only in extension mode and with a mask other than .RGT. The files are listed before
// anything on disk changes, so the user sees what the question is about.
void TForm14::Button1Click()
{
    if (!CheckBox9->isChecked() || m_cleaner.scanMask().trimmed().toUpper() == QLatin1String(".RGT"))
        return;
    m_cleaner.clearEntries();
    ListBox1->clear();
    Memo1->clear();
    ListBox1->show();
    growToFullHeight();
    const QStringList files = m_cleaner.filesForRgt(Edit1->text());
    if (Edit1->text() == QLatin1String("*.*"))
        return;
    ListBox1->addItems(files);
    if (!cleaner::isListExtension(ComboBox1->currentText()) && m_context) {
        const foundation::ColourScheme& colours = m_context->settings.colours;
        const QString question =
            m_context->messages.messageText(foundation::UserMessage::note(QStringLiteral("15224"), m_cleaner.scanMask()));
        // A No leaves the files untouched, since renameToRgt comes only after this point.
        if (!m_context->messages.AskYesNo(this, question, colours.ColorQuestionBack, foundation::kColourBlack)) {
            ListBox1->clear();
            ResetCleanerLayout();
            return;
        }
    }
    // Failures are reported but do not stop the switch to bank mode and the *.RGT mask below.
    const QStringList failed = NameCleaner::renameToRgt(files);
    if (!failed.isEmpty()) {
        Memo1->setPlainText(failed.join(QLatin1Char('\n')));
        Memo1->show();
        showMessage(foundation::UserMessage::alert(QStringLiteral("15208")));
    }
    Memo1->hide();
    Memo1->clear();
    ListBox1->clear();
    CheckBox8->setChecked(true);
    m_cleaner.setScanMask(QStringLiteral("*.RGT"));
    ComboBox1->setCurrentIndex(0);
    ResetCleanerLayout();
}

// Scan and rename run inside their own click handlers, so this click can only arrive while they
// let events through. It just leaves the request with the cleaner and returns.
void TForm14::Button11Click()
{
    m_cleaner.requestBreak();
}

// Serves the Exit button, broken scans and renames, and runs that want a rebuild. The window is
// tidied and hidden first, then the job is closed, and only then is the rebuild decided: it needs
// pending renamed files and the mask "*.*".
void TForm14::BitBtn1Click()
{
    m_cleaner.setCleanerNotePending(true);
    for (QCheckBox* box : {CheckBox2, CheckBox4, CheckBox3, CheckBox11, CheckBox12})
        box->setChecked(false);
    Button3->setEnabled(false);
    ListBox1->clear();
    if (m_links.hideMainWorkList)
        m_links.hideMainWorkList();
    foundation::ui::setStayOnTop(this, false);
    hide();
    if (m_links.exitDone)
        m_links.exitDone();
    // Fetched before closeJob, so both messages below name the log of the job being closed.
    const QString logPath = m_cleaner.renameLogPath();
    if (!m_cleaner.closeJob())
        showMessage(foundation::UserMessage::alert(QStringLiteral("7550"), logPath));
    if (!m_links.renamedFilesPending || !m_links.renamedFilesPending())
        return;
    beep();
    if (m_context) {
        // The note says what the log holds.
        const RenameLogLines& logged = m_cleaner.renameLogLines();
        // Failures outrank unmatched banks: 2 failed and 5 unmatched give 15227, 0 and 5 give
        // 15240, 0 and 0 give 15241.
        const QString key = logged.failed > 0      ? QStringLiteral("15227")
                            : logged.unmatched > 0 ? QStringLiteral("15240")
                                                   : QStringLiteral("15241");
        foundation::UserMessage note{key, logPath, {}, {}, foundation::UserMessage::Kind::TimedNote};
        // This window is hidden by now, so the note belongs to the main window where there is one.
        m_context->messages.show(m_links.mainWindow ? m_links.mainWindow : this, note, 2000);
    }
    // With any other mask the window just stays closed; the pending mark is not touched here.
    if (m_cleaner.scanMask() != QLatin1String("*.*"))
        return;
    showMessage(foundation::UserMessage::note(QStringLiteral("15211")));
    if (m_links.createDatabase)
        m_links.createDatabase();
}

} // namespace brenkolt::sync::ui
