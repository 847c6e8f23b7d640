// The target-screen panel: the choice of monitor, "ok" and "File"/"Restore".

#include "app/ui/main_screen_conversion.h"
#include "playlist/ui/playlist_list_items.h"

#include "app/session.h"
#include "app/ui/tform2.h"
#include "app/ui/window_set.h"
#include "foundation/app_context.h"
#include "foundation/captions.h"
#include "foundation/message_service.h"
#include "foundation/monitor_table.h"
#include "playlist/playlist_lists.h"
#include "playlist/script_screen_conversion.h"
#include "script/script_editor.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

namespace brenkolt::app::ui {

// Runs the panel that converts scripts to another screen: it offers one radio button per screen,
// converts the listed scripts for the chosen one, and lets the user pick a script or restore one.
// The radio buttons exist only while the panel is in use; they are made at filling and deleted at
// closing. The work list is the main window's list box, which pickOrRestoreScript fills with one
// script or with all and convertScripts reads. The caption of button15 carries the state between
// the two, deciding whether its next press picks or restores.
MainScreenConversion::MainScreenConversion(foundation::AppContext& context, WindowSet& windows)
    : m_context(context), m_windows(windows)
{
    chooseScript = [](QWidget* owner, const QString& startFolder) {
        return QFileDialog::getOpenFileName(owner, QString(), startFolder, foundation::captionedFileFilter(QStringLiteral("YMS Scrpit (*.yms)")));
    };
}

namespace {

// Only direct children count, in the order they were added, so an item's position here is also its
// index in the list of screens.
QList<QRadioButton*> choiceItems(QGroupBox& group)
{
    return group.findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
}

} // namespace

void MainScreenConversion::FillTargetScreenChoice()
{
    TForm2& main = *m_windows.Form2;
    QGroupBox& group = *main.radioGroup1();
    // The old buttons go first, or a second filling without closing would list each screen twice.
    qDeleteAll(choiceItems(group));
    // The layout stays with the group when the buttons are deleted, so it is made only at the
    // first filling.
    if (!group.layout())
        new QVBoxLayout(&group);
    const QStringList items = playlist::FillTargetScreenChoice(m_context.MonitorRects);
    // If the stored screen is not among the items, no button is checked: with two screens (0 and
    // 1) a stored 2 matches nothing, and the user has to choose before a conversion can run.
    const int stored = foundation::GetFormMonitor(quint64(m_context.settings.FormMonitorBits), 2);
    for (int i = 0; i < items.size(); ++i) {
        auto* item = new QRadioButton(items.at(i), &group);
        group.layout()->addWidget(item);
        item->setChecked(i == stored);
    }
    for (QWidget* w : {static_cast<QWidget*>(main.panel3()), static_cast<QWidget*>(&group),
                       static_cast<QWidget*>(main.button6()), static_cast<QWidget*>(main.button14())})
        w->show();
    main.panel3()->raise();
}

void MainScreenConversion::closePanel()
{
    TForm2& main = *m_windows.Form2;
    // This deletes the user's choice along with the buttons, so it must be read before the panel
    // is closed.
    qDeleteAll(choiceItems(*main.radioGroup1()));
    for (QWidget* w : {static_cast<QWidget*>(main.button6()), static_cast<QWidget*>(main.button14()),
                       static_cast<QWidget*>(main.radioGroup1()), static_cast<QWidget*>(main.panel3())})
        w->hide();
}

void MainScreenConversion::convertScripts()
{
    TForm2& main = *m_windows.Form2;
    const QList<QRadioButton*> items = choiceItems(*main.radioGroup1());
    // Stays -1 when nothing is checked. The target is then empty and the panel closes without any
    // script being touched.
    int selected = -1;
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i)->isChecked())
            selected = i;
    }
    const std::optional<playlist::ScreenBounds> target =
        selected < 0 ? std::nullopt : playlist::targetScreenOf(m_context.MonitorRects, items.at(selected)->text(), selected);
    if (!target) {
        closePanel();
        return;
    }

    script::ScriptEditor& script = m_windows.session().script();
    // The script editor is emptied before the run, so it does not go on holding a script that the
    // conversion may change on disk.
    script.state.OpenedScriptFile.clear();
    script.scriptTable.clear();
    // Locking and hiding are undone right after the conversion. A return added in between would
    // leave the window locked and the grid hidden.
    main.LockMainWindow();
    main.dbGrid1()->hide();
    QStringList names;
    for (int i = 0; i < main.listBox7()->count(); ++i)
        names << playlist::ui::playlistEntryOf(main.listBox7()->item(i));
    const playlist::ScreenConversionRun run = playlist::convertBankScripts(
        m_context.programDir, names, *target, {main.spinEdit1()->value(), main.spinEdit2()->value()},
        main.edit10()->text());
    main.UnlockMainWindow();
    main.dbGrid1()->show();
    if (!run.restored.isEmpty()) {
        m_context.messages.show(&main, foundation::UserMessage::note(QStringLiteral("2479"),
                                                                     run.restored.join(QStringLiteral(", "))));
    }
    // A full disk fails every script alike: the first failure tells it.
    if (!run.failures.isEmpty()) {
        const playlist::ScreenConversionFailure& failure = run.failures.constFirst();
        m_context.messages.show(&main, foundation::UserMessage::alert(QStringLiteral("2478"), failure.path, failure.reason));
    }
    // This caption is what pickOrRestoreScript tests; setting it turns the button's next press
    // into a restore.
    if (run.restoreOffered)
        main.button15()->setText(foundation::caption("Restore"));
    // The note needs both a created log and at least one entry that was not moved. The panel is
    // hidden before the message, so it does not stand open behind it; closePanel below still has
    // to delete the buttons.
    if (run.logCreated && !run.notMoved.isEmpty()) {
        main.radioGroup1()->hide();
        main.panel3()->hide();
        const QString log = m_context.programDir + QStringLiteral("YMS/") + QLatin1String(playlist::kScreenConvertedLog);
        m_context.messages.show(&main, foundation::UserMessage::note(QStringLiteral("2209"), QDir::toNativeSeparators(log)));
    }
    closePanel();
}

void MainScreenConversion::pickOrRestoreScript()
{
    TForm2& main = *m_windows.Form2;
    // The caption serves as the mode, so it must be compared through the same caption() lookup
    // that set it.
    if (main.button15()->text() == foundation::caption("Restore")) {
        // Only a successful restore resets the button, the name and the open script. After a
        // failure they stay, so the same press can be tried again.
        if (playlist::restoreBankScript(m_context.programDir, main.edit10()->text())) {
            main.button15()->setText(foundation::caption("File"));
            main.edit10()->setText(QStringLiteral("*.*"));
            m_windows.session().script().state.OpenedScriptFile.clear();
        }
        return;
    }
    // A missing chooser function gives the same empty result as a dialog closed without a choice.
    const QString chosen = chooseScript ? chooseScript(&main, m_context.programDir + QStringLiteral("YMS/Bank/")) : QString();
    QListWidget& list = *main.listBox7();
    list.clear();
    if (!chosen.isEmpty()) {
        // Only the file name is kept, for both the field and the list: "YMS/Bank/a.yms" becomes
        // "a.yms".
        main.edit10()->setText(QFileInfo(chosen).fileName());
        list.addItem(QFileInfo(chosen).fileName());
        return;
    }
    // No choice means all scripts: the field goes back to the general mask and the list takes
    // every name that FillScriptFileList returns.
    main.edit10()->setText(QStringLiteral("*.*"));
    QStringList scripts;
    playlist::FillScriptFileList(scripts, m_context.programDir);
    list.addItems(scripts);
}

} // namespace brenkolt::app::ui
