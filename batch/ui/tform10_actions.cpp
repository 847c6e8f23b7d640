// "Rename directory", "Delete directory" and "Delete entry" of the "Change
// directory entries" window: what the core decided is shown and carried out.

#include "batch/ui/tform10.h"

#include "foundation/app_context.h"
#include "foundation/captions.h"
#include "foundation/event_pump.h"
#include "foundation/message_service.h"
#include "foundation/text_params.h"
#include "foundation/wait.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace brenkolt::batch::ui {

namespace {

// The window grows to show the multipad lists and shrinks back without them.
constexpr int kPadListsHeight = 700;
constexpr int kWithoutPadListsHeight = 552;
// Longer reports name the first files and count the rest.
constexpr int kSkippedFilesNamed = 15;

} // namespace

TForm10::~TForm10()
{
    // Closing the window as it goes takes the focus from an edit, whose
    // editing-done handler must not run on a half-destroyed window.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        QObject::disconnect(edit, nullptr, this, nullptr);
}

void TForm10::enableDirectoryButtons(bool enabled)
{
    for (QPushButton* button : {Button1, Button2, Button3})
        button->setEnabled(enabled);
}

LinkActionInput TForm10::actionInput() const
{
    LinkActionInput input;
    input.oldText = Edit1->text().trimmed();
    input.newText = newDirectoryText().trimmed();
    input.bankMode = !Edit1->isHidden() && !(singleLinkMode && singleLinkMode());
    input.fileTypeEnabled = GroupBox1->isEnabled();
    input.expansionPack = CheckBox8->isChecked();
    input.expansionDrive = ComboBox1->currentText();
    input.padAudio = CheckBox14->isChecked();
    input.padFolder = Edit3->text().trimmed();
    input.voiceRoot = Edit5->text().trimmed();
    input.includingSubfolders = CheckBox15->isChecked();
    for (int type = 1; type <= kLinkTypeCount; ++type)
        input.linkTypes.at(size_t(type)) = linkTypeBox(type)->isChecked();
    return input;
}

QString TForm10::actionText(const LinkActionMessage& message) const
{
    const QString text = m_context ? m_context->text(message.key) : message.key;
    if (message.p1.isEmpty() && message.p2.isEmpty() && message.p3.isEmpty() && message.suffix.isEmpty())
        return text;
    return foundation::InsertTextParams(text, message.p1, message.p2, message.p3) + message.suffix;
}

void TForm10::showActionMessage(const LinkActionMessage& message)
{
    if (message.helpOff && m_links.showStatusHelp)
        m_links.showStatusHelp(false);
    const QString text = actionText(message);
    if (message.over == MessageOver::MainWindow && !m_links.mainWindow && refuse) {
        refuse(text);
        return;
    }
    if (!m_context)
        return;
    QWidget* owner = message.over == MessageOver::MainWindow && m_links.mainWindow ? m_links.mainWindow() : this;
    m_context->messages.ShowAlert(owner, text);
}

bool TForm10::askActionQuestion(const LinkActionMessage& message)
{
    if (!m_context)
        return false;
    return m_context->messages.AskYesNo(this, actionText(message), m_context->messages.settings().ColorQuestionBack,
                                        foundation::kColourBlack);
}

void TForm10::runBankRewrite()
{
    if (!m_bankRewrite)
        return;
    // Either way the run ends with a word on what it did.
    const int changed = m_bankRewrite(rewriteOptions());
    if (!m_context)
        return;
    if (changed == 0)
        m_context->messages.show(this, foundation::UserMessage::note(QStringLiteral("7916"), OldLinkDir));
    else
        m_context->messages.show(this, foundation::UserMessage::note(QStringLiteral("7917"), QString::number(changed)));
}

bool TForm10::carryOutPlan(const LinkActionPlan& plan, const QString& handOverDir, bool settleBeforeHandOver)
{
    switch (plan.step) {
    case LinkActionPlan::Step::Refuse:
        showActionMessage(*plan.message);
        return false;
    case LinkActionPlan::Step::PadRewrite:
        runPadRewrite(plan.padMode);
        return false;
    case LinkActionPlan::Step::Rewrite:
        // A type ticked after the box: its folder is measured at the start.
        if (refuseSubfoldersWithoutKeyboardForm())
            return false;
        if (!askActionQuestion(*plan.question))
            return false;
        runBankRewrite();
        return true;
    case LinkActionPlan::Step::HandOver:
        // The lists see the window's state before they take the new mode.
        if (settleBeforeHandOver && m_context)
            m_context->pump.runPending();
        if (choosePathAction)
            choosePathAction(handOverDir);
        if (m_links.handedOver)
            m_links.handedOver();
        return true;
    }
    return false;
}

void TForm10::Button1Click()
{
    const LinkActionPlan plan = PlanLinkAction(LinkAction::RenameDirectory, actionInput());
    OldLinkDir = plan.oldLinkDir;
    NewLinkDir = plan.newLinkDir;
    if (!carryOutPlan(plan, NewLinkDir, false)) {
        if (plan.step == LinkActionPlan::Step::PadRewrite && m_links.showStatusHelp)
            m_links.showStatusHelp(false);
        return;
    }
    if (m_links.hideInfoNote)
        m_links.hideInfoNote();
    if (m_links.mainPathChoice && m_links.mainPathChoice())
        hide();
    Edit2->setReadOnly(true);
    setColour(Edit2, nullptr);
    setColour(Edit5, nullptr);
}

void TForm10::Button5Click()
{
    const LinkActionPlan plan = PlanLinkAction(LinkAction::DeleteDirectory, actionInput());
    OldLinkDir = plan.oldLinkDir;
    NewLinkDir = plan.newLinkDir;
    if (plan.mainChoicesToPlay && m_links.choicesToPlay)
        m_links.choicesToPlay();
    if (!carryOutPlan(plan, QString(), true))
        return;
    if (m_links.enableDeleteChoice)
        m_links.enableDeleteChoice();
    if (m_links.hideInfoNote)
        m_links.hideInfoNote();
    if (m_links.mainPathChoice && m_links.mainPathChoice())
        hide();
}

void TForm10::Button6Click()
{
    for (QCheckBox* box : {CheckBox6, CheckBox14, CheckBox15})
        box->setChecked(false);
    Edit5->clear();
    Edit5->setEnabled(false);
    Button9->setEnabled(false);
    const LinkActionPlan plan = PlanLinkAction(LinkAction::DeleteEntry, actionInput());
    OldLinkDir = plan.oldLinkDir;
    NewLinkDir = plan.newLinkDir;
    if (plan.mainChoicesToPlay && m_links.choicesToPlay)
        m_links.choicesToPlay();
    if (plan.step == LinkActionPlan::Step::Refuse) {
        showActionMessage(*plan.message);
        return;
    }
    if (m_links.hideInfoNote)
        m_links.hideInfoNote();
    if (!askActionQuestion(*plan.question))
        return;
    runBankRewrite();
}

} // namespace brenkolt::batch::ui

namespace brenkolt::batch::ui {

// --- multipad files -------------------------------------------------------------------

PadAudioRewriteInput TForm10::padRewriteInput() const
{
    return {Edit3->text().trimmed(), ForwardSlashes(Edit1->text()), ForwardSlashes(newDirectoryText()),
            CheckBox6->isChecked()};
}

void TForm10::showPadLinks(const QStringList& paths)
{
    QStringList sorted = paths;
    sorted.sort();
    RemoveDuplicateItems(sorted);
    ListBox2->clear();
    ListBox2->addItems(sorted);
}

void TForm10::reportSkippedPadFiles(const QList<PadFileSkip>& skipped, const QString& headingKey)
{
    if (skipped.isEmpty() || !m_context)
        return;
    QStringList lines{m_context->text(headingKey)};
    for (qsizetype i = 0; i < skipped.size() && i < kSkippedFilesNamed; ++i) {
        const PadFileSkip& skip = skipped.at(i);
        lines << foundation::InsertTextParams(m_context->text(PadFileFaultKey(skip.fault)), skip.file, skip.reason);
    }
    if (skipped.size() > kSkippedFilesNamed)
        lines << foundation::InsertTextParams(m_context->text(QStringLiteral("7908")),
                                              QString::number(skipped.size() - kSkippedFilesNamed));
    m_context->messages.ShowAlert(this, lines.join(QLatin1Char('\n')));
}

void TForm10::runPadRewrite(QChar mode)
{
    const PadAudioRewriteInput input = padRewriteInput();
    const PadAudioRewriteResult written = RewritePadAudioLinks(mode, input);
    if (written.noNewDrive) {
        if (m_context)
            m_context->messages.ShowAlert(this, m_context->text(QStringLiteral("7900")));
        return;
    }
    ListBox2->hide();
    ListBox2->clear();
    const PadAudioRewriteResult read = RewritePadAudioLinks(QLatin1Char('R'), input);
    ListBox1->clear();
    ListBox1->addItems(read.files);
    showPadLinks(read.paths);
    ListBox2->show();
    reportSkippedPadFiles(written.skipped, QStringLiteral("7901"));
}

void TForm10::Button8Click()
{
    setFixedHeight(kPadListsHeight);
    if (m_context)
        m_context->pump.runPending();
    const QString start = PadFolderChooserStart(m_context ? m_context->settings.setup.mpadFolder : QString());
    const QString chosen = m_links.chooseFolder ? m_links.chooseFolder(this, start) : QString();
    if (chosen.isEmpty())
        return;
    Label4->setText(foundation::caption("Audio link directories used"));
    Label4->show();
    ListBox1->clear();
    ListBox2->clear();
    ListBox1->show();
    Edit3->setText(chosen.endsWith(QLatin1Char('/')) ? chosen : chosen + QLatin1Char('/'));
    if (!m_context)
        return;
    // A stick just plugged in may still be filling the folder listing.
    foundation::WaitMs(1000, m_context->clock);
    ListBox1->addItems(ListPadFiles(Edit3->text()));
    m_context->pump.runPending();
    if (m_context->messages.AskYesNo(this, m_context->text(QStringLiteral("13220")),
                                     m_context->messages.settings().ColorQuestionBack, foundation::kColourBlack)) {
        const PadAudioRewriteResult read = RewritePadAudioLinks(QLatin1Char('R'), padRewriteInput());
        showPadLinks(read.paths);
        ListBox2->show();
        ListBox1->hide();
        reportSkippedPadFiles(read.skipped, QStringLiteral("7909"));
        return;
    }
    ListBox1->hide();
    ListBox2->hide();
    setFixedHeight(kWithoutPadListsHeight);
    Label4->hide();
}

void TForm10::ListBox2DblClick()
{
    QListWidgetItem* item = ListBox2->currentItem();
    if (!item || !item->isSelected())
        return;
    const QString directory = PadLinkDirectory(item->text());
    Edit1->setText(directory);
    Edit2->setText(directory);
    CheckListBox2->setEnabled(true);
}

} // namespace brenkolt::batch::ui
