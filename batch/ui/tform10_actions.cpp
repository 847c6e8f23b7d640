// "Rename directory", "Delete directory" and "Delete entry" of the "Change
// directory entries" window: what the core decided is shown and carried out.

#include "batch/ui/tform10.h"

#include "foundation/app_context.h"
#include "foundation/event_pump.h"
#include "foundation/message_service.h"
#include "foundation/text_params.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace brenkolt::batch::ui {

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
    input.newText = Edit2->text().trimmed();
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
    if (m_bankRewrite)
        m_bankRewrite(rewriteOptions());
}

void TForm10::Button1Click()
{
    const LinkActionPlan plan = PlanLinkAction(LinkAction::RenameDirectory, actionInput());
    OldLinkDir = plan.oldLinkDir;
    NewLinkDir = plan.newLinkDir;
    switch (plan.step) {
    case LinkActionPlan::Step::Refuse:
        showActionMessage(*plan.message);
        return;
    case LinkActionPlan::Step::PadRewrite:
        return;
    case LinkActionPlan::Step::Rewrite:
        if (!askActionQuestion(*plan.question))
            return;
        runBankRewrite();
        break;
    case LinkActionPlan::Step::HandOver:
        if (choosePathAction)
            choosePathAction(NewLinkDir);
        if (m_links.handedOver)
            m_links.handedOver();
        break;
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
    switch (plan.step) {
    case LinkActionPlan::Step::Refuse:
        showActionMessage(*plan.message);
        return;
    case LinkActionPlan::Step::PadRewrite:
        return;
    case LinkActionPlan::Step::Rewrite:
        if (!askActionQuestion(*plan.question))
            return;
        runBankRewrite();
        break;
    case LinkActionPlan::Step::HandOver:
        // The lists see the window's state before they take the new mode.
        if (m_context)
            m_context->pump.runPending();
        if (choosePathAction)
            choosePathAction(QString());
        if (m_links.handedOver)
            m_links.handedOver();
        break;
    }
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
