// The main window's "Export Bank to CSV" and the handlers of its choice
// window: they hand over to the bank export the wiring gives them.

#include "app/ui/tform2.h"

#include "foundation/app_context.h"
#include "foundation/message_service.h"
#include "musicfinder/bank_export_command.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QSignalBlocker>

namespace brenkolt::app::ui {

namespace {

// A box shows what the choice made of the click (a click the rules undo
// leaves it unticked).
void showBoxState(QCheckBox* box, bool ticked)
{
    // setChecked emits toggled when the state changes. The blocker holds that back until the
    // function returns, so a handler listening to it does not run for a tick the program set
    // itself.
    const QSignalBlocker quiet(box);
    box->setChecked(ticked);
}

} // namespace

void TForm2::setBankExport(musicfinder::BankExport* exporter, std::function<void(bool)> longJob)
{
    // Either argument may be empty: the handlers below test the exporter and the callback before
    // using them.
    m_bankExport = exporter;
    m_exportLongJob = std::move(longJob);
}

void TForm2::MenuItem7Click()
{
    if (m_bankExport)
        m_bankExport->run();
}

void TForm2::MessageACheckb(QObject* Sender)
{
    auto* box = qobject_cast<QCheckBox*>(Sender);
    if (box && m_bankExport)
        showBoxState(box, m_bankExport->choice().linkBoxClicked(musicfinder::LinkBox::AllBanks, box->isChecked()));
}

void TForm2::MessagePCheckb(QObject* Sender)
{
    auto* box = qobject_cast<QCheckBox*>(Sender);
    if (box && m_bankExport)
        showBoxState(box, m_bankExport->choice().linkBoxClicked(musicfinder::LinkBox::Pdf, box->isChecked()));
}

void TForm2::MessageWCheckb(QObject* Sender)
{
    auto* box = qobject_cast<QCheckBox*>(Sender);
    if (box && m_bankExport)
        showBoxState(box, m_bankExport->choice().linkBoxClicked(musicfinder::LinkBox::Word, box->isChecked()));
}

void TForm2::MessageCCheckb(QObject* Sender)
{
    auto* box = qobject_cast<QCheckBox*>(Sender);
    if (!box || !m_bankExport)
        return;
    // The question goes in as a function, so it is the choice that decides whether to ask it; the
    // musician's answer returns to the choice, not to this handler.
    const bool ticked = m_bankExport->choice().musicFinderBoxClicked(box->isChecked(), [this] {
        return m_context.messages.AskYesNo(this, m_context.text(QStringLiteral("2412")),
                                           m_context.settings.colours.ColorQuestionBack, foundation::kColourBlack);
    });
    showBoxState(box, ticked);
}

void TForm2::MessageFComboBox(QObject* Sender)
{
    auto* kinds = qobject_cast<QComboBox*>(Sender);
    // An index of -1 means that no entry is selected. The kind is read from the entry's data, so
    // the visible text can differ from it.
    if (kinds && kinds->currentIndex() >= 0 && m_bankExport)
        m_bankExport->choice().kindChosen(kinds->currentData().toString());
}

void TForm2::MessageButton1Click()
{
    if (auto* window = qobject_cast<QDialog*>(m_context.messages.selectionWindow().window()))
        window->accept();
    if (m_exportLongJob)
        m_exportLongJob(true);
}

void TForm2::MessageButton2Click()
{
    // The cancel has to be recorded in the choice: the window is accepted below just as
    // MessageButton1Click does it, so the dialog's result cannot tell the two buttons apart.
    if (m_bankExport)
        m_bankExport->choice().cancel();
    if (auto* window = qobject_cast<QDialog*>(m_context.messages.selectionWindow().window()))
        window->accept();
    // The callback gets true here too, after a cancel.
    if (m_exportLongJob)
        m_exportLongJob(true);
}

} // namespace brenkolt::app::ui
