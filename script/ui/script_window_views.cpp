// The script window's views: the monitor as performing and the timers see it,
// and the window with its script table as display mode drives it.

#include "script/ui/script_window_views.h"

#include "bank/analysis_result.h"
#include "foundation/ui/window_places.h"
#include "script/script_editor.h"
#include "script/ui/tform16.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace brenkolt::script::ui {

using foundation::ui::shown;

// Keeps references to the editor and to what the links name, so all of these must outlive the
// views. Copying the links copies the references, not the objects behind them.
ScriptWindowViews::ScriptWindowViews(ScriptEditor& script, TForm16* monitor, ScriptWindowLinks links)
    : m_script(script), m_monitor(monitor), m_links(links)
{
}

// Second half of display mode's setters: they write the value into the editor's controls first,
// then call this to have the window show it. With no window the value is still kept, and the
// getters return it.
void ScriptWindowViews::showScriptControls()
{
    if (m_monitor)
        m_monitor->showControls();
}

// --- Performing ---

bool ScriptWindowViews::MonitorVisible() const
{
    return shown(m_monitor);
}

void ScriptWindowViews::HideMonitor()
{
    if (m_monitor)
        m_monitor->hide();
}

void ScriptWindowViews::setBankScriptActive(bool active)
{
    m_script.state.BankScriptActive = active;
}

// Nothing reads the flag but the performance itself; it is kept for it.
void ScriptWindowViews::setPerformScriptLoading(bool loading)
{
    m_performScriptLoading = loading;
}

void ScriptWindowViews::setScriptModified(bool modified)
{
    m_script.state.ScriptModified = modified;
}

void ScriptWindowViews::setScriptFileName(const QString& name)
{
    m_script.state.ScriptFileName = name;
}

// All the options are cleared before the single controlsChanged(), so the view is told once, when
// the values already agree.
void ScriptWindowViews::ClearBeatDisplayOptions()
{
    m_script.state.BeatDisplayHead = false;
    m_script.state.BeatDisplayEighths = false;
    // "50%" is the one switch of the half clock.
    m_script.controls.beatHalfSize.checked = false;
    m_script.view().controlsChanged();
}

// Hides the window while the last option is cleared and the view is told, then shows it again only
// if it was visible before. A window that was hidden stays hidden.
void ScriptWindowViews::clearScriptLoopOptions()
{
    m_script.controls.toLoop.checked = false;
    m_script.controls.setLoop.checked = false;
    TForm16* monitor = m_monitor;
    // Read before hide(), which would make it false. It can be true only with a monitor, so the
    // show() at the end needs no null test of its own.
    const bool wasShown = monitor && monitor->isVisible();
    if (monitor)
        monitor->hide();
    m_script.controls.beatHalfSize.checked = false;
    m_script.view().controlsChanged();
    if (wasShown)
        monitor->show();
}

// The editor hands the full name back through its second argument. If it leaves that alone, the
// caller gets an empty string.
QString ScriptWindowViews::LoadScriptText(const QString& FileName)
{
    QString fullName;
    m_script.LoadScriptText(FileName, fullName);
    return fullName;
}

int ScriptWindowViews::ScriptBeatSize() const
{
    return m_script.state.ScriptBeatSize;
}

int ScriptWindowViews::BeatDisplayWidth() const
{
    return m_script.state.BeatDisplayWidth;
}

int ScriptWindowViews::monitorTimeSignatureItem() const
{
    return m_script.controls.timeSignature.itemIndex;
}

// Writes the same index as setTimeSignatureChoice(), but announces it through the editor's view
// instead of refreshing the window directly.
void ScriptWindowViews::setMonitorTimeSignatureItem(int index)
{
    m_script.controls.timeSignature.itemIndex = index;
    m_script.view().controlsChanged();
}

// --- The timers ---

bool ScriptWindowViews::monitorWindowVisible() const
{
    return shown(m_monitor);
}

void ScriptWindowViews::setMonitorWindowVisible(bool visible)
{
    if (m_monitor)
        m_monitor->setVisible(visible);
}

void ScriptWindowViews::bringMonitorForward()
{
    foundation::ui::bringForward(m_monitor);
}

bool ScriptWindowViews::ScriptPageTurnActive() const
{
    return m_script.state.ScriptPageTurnActive;
}

// Tells whether there is a window at all, shown or not; monitorWindowVisible() answers the other
// question.
bool ScriptWindowViews::ScriptMonitorExists() const
{
    return m_monitor != nullptr;
}

bool ScriptWindowViews::monitorSendsClock() const
{
    return m_script.controls.clock.checked;
}

// Touches the button only when its state differs, so a timer may call this on every tick with the
// same value without setting anything off.
void ScriptWindowViews::setRecordIndicator(bool ticked)
{
    if (m_monitor && m_monitor->RadioButton1 && m_monitor->RadioButton1->isChecked() != ticked)
        m_monitor->RadioButton1->setChecked(ticked);
}

// The part settings keep the recording's state for the main window's timers.
bool ScriptWindowViews::MonitorRecording() const
{
    return m_script.record().MonitorRecording();
}

bool ScriptWindowViews::ApplyPartSettingsPending() const
{
    return m_script.record().ApplyPartSettingsPending();
}

void ScriptWindowViews::setApplyPartSettingsPending(bool pending)
{
    m_script.record().setApplyPartSettingsPending(pending);
}

void ScriptWindowViews::ApplyPartSettings()
{
    m_script.record().ApplyPartSettings();
}

qint32 ScriptWindowViews::ScriptLineCounter() const
{
    return m_script.ScriptLineCounter;
}

// The text counts only while the sequence is active. Otherwise the result is empty, even if a text
// is still stored.
QString ScriptWindowViews::RegistrationSequenceText() const
{
    const bank::RegistrationSequenceInfo& sequence = m_links.sequence;
    return sequence.RegSequenceActive ? sequence.RegistrationSequenceText : QString();
}

// --- Display mode: the window ---

bool ScriptWindowViews::scriptWindowShown() const
{
    return shown(m_monitor);
}

bool ScriptWindowViews::scriptWindowRefused()
{
    return m_script.refusedForPartChannels();
}

void ScriptWindowViews::showScriptWindow()
{
    if (m_monitor)
        m_monitor->show();
}

void ScriptWindowViews::hideScriptWindow()
{
    if (m_monitor)
        m_monitor->hide();
}

// Leaves by the button's own click handler rather than by hide(), so whatever that handler does on
// leaving is done here too. The handler is called directly, which would bypass a disabled button;
// hence the isEnabled() test.
void ScriptWindowViews::leaveScriptWindow()
{
    if (m_monitor && m_monitor->BitBtn1->isEnabled())
        m_monitor->BitBtn1Click();
}

void ScriptWindowViews::keepScriptWindowOnTop(bool onTop)
{
    foundation::ui::setStayOnTop(m_monitor, onTop);
}

void ScriptWindowViews::bringScriptWindowToFront()
{
    foundation::ui::frontAndActive(m_monitor);
}

QRect ScriptWindowViews::scriptWindowBounds() const
{
    return foundation::ui::bounds(m_monitor);
}

// Without a window this is QSize(), which is -1 by -1 and not valid, rather than 0 by 0.
QSize ScriptWindowViews::cornerButtonSize() const
{
    return m_monitor ? m_monitor->Button1->size() : QSize();
}

void ScriptWindowViews::setMainWindowSwitchEnabled(bool enabled)
{
    m_script.controls.mainWindowSwitchEnabled = enabled;
    showScriptControls();
}

QString ScriptWindowViews::exitCaption() const
{
    return m_script.controls.exitCaption;
}

void ScriptWindowViews::setExitCaption(const QString& caption)
{
    m_script.controls.exitCaption = caption;
    showScriptControls();
}

// Reads the editor's controls, not the box. After setRecording() the two agree through the box's
// toggled handler.
bool ScriptWindowViews::recording() const
{
    return m_script.controls.recordOn.checked;
}

void ScriptWindowViews::setRecording(bool down)
{
    // The control's own toggled handler keeps the editor and the recorder in step.
    if (m_monitor)
        m_monitor->ToggleBox2->setChecked(down);
}

bool ScriptWindowViews::runScript() const
{
    return m_script.controls.runScript.checked;
}

// Ticks the box instead of writing controls.runScript, which runScript() reads. setChecked() emits
// toggled only on a change, so repeating the present value sets nothing off, and without a window
// the call does nothing.
void ScriptWindowViews::setRunScript(bool checked)
{
    if (m_monitor)
        m_monitor->CheckBox15->setChecked(checked);
}

bool ScriptWindowViews::timeMarker() const
{
    return m_script.controls.timeMarker.checked;
}

// Works through the box in the same way as setRunScript().
void ScriptWindowViews::setTimeMarker(bool checked)
{
    if (m_monitor)
        m_monitor->CheckBox16->setChecked(checked);
}

int ScriptWindowViews::timeSignatureChoice() const
{
    return m_script.controls.timeSignature.itemIndex;
}

void ScriptWindowViews::setTimeSignatureChoice(int index)
{
    m_script.controls.timeSignature.itemIndex = index;
    showScriptControls();
}

// Only puts the bar number into the controls and shows it; no mark is inserted in the script.
void ScriptWindowViews::showMarkBar(int bar)
{
    m_script.controls.bar = bar;
    showScriptControls();
}

void ScriptWindowViews::showMarkBeat(int beat)
{
    m_script.controls.beat = beat;
    showScriptControls();
}

// This and the next four methods work on the editor's script table, not on the window's Memo1, so
// they act without a window as well. Indexes are passed on as given.
int ScriptWindowViews::scriptLineCount() const
{
    return m_script.scriptTable.lineCount();
}

QString ScriptWindowViews::scriptLine(int index) const
{
    return m_script.scriptTable.line(index);
}

void ScriptWindowViews::replaceScriptLine(int index, const QString& line)
{
    m_script.scriptTable.setLine(index, line);
}

void ScriptWindowViews::deleteScriptLine(int index)
{
    m_script.scriptTable.deleteLine(index);
}

void ScriptWindowViews::clearScript()
{
    m_script.scriptTable.clear();
}

// The control stores the opposite sense: editable true becomes tableReadOnly false.
void ScriptWindowViews::setScriptEditable(bool editable)
{
    m_script.controls.tableReadOnly = !editable;
    showScriptControls();
}

// Acts on the widget alone. Unlike setScriptEditable(), it leaves nothing in the editor's
// controls, so without a window the setting is lost.
void ScriptWindowViews::setScriptLinesEnabled(bool enabled)
{
    if (m_monitor)
        m_monitor->Memo1->setEnabled(enabled);
}

// Only resets the modified flag, as setScriptModified(false) does; nothing is written to disk
// here.
void ScriptWindowViews::markScriptSaved()
{
    m_script.state.ScriptModified = false;
}

void ScriptWindowViews::setScriptSortEnabled(bool enabled)
{
    m_script.controls.scriptSortEnabled = enabled;
    showScriptControls();
}

// The name has to be stored before the click, since the click handler proposes it. Without a
// window the name is still stored, but no dialog opens.
void ScriptWindowViews::saveScriptAs(const QString& FileName)
{
    // "Save *.yms" proposes the script file name in its dialog.
    m_script.state.ScriptFileName = FileName;
    if (m_monitor)
        m_monitor->Button2Click();
}

} // namespace brenkolt::script::ui
