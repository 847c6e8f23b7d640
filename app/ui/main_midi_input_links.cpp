// The program's side of the MIDI input handlers' links.

#include "app/ui/main_midi_input_links.h"

#include "app/session.h"
#include "app/ui/tform1.h"
#include "app/ui/tform2.h"
#include "app/ui/window_set.h"
#include "midi/midi_port_selection.h"
#include "platform/desktop/desktop.h"
#include "script/beat_display_control.h"
#include "script/script_editor.h"
#include "script/script_runner.h"
#include "script/ui/tform16.h"
#include "foundation/captions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>

namespace brenkolt::app::ui {

namespace {

// A null box counts as not ticked, so the callers below need to test only the window and can hand
// over its control as it is.
bool ticked(const QAbstractButton* box)
{
    return box && box->isChecked();
}

} // namespace

MainMidiInputHost::MainMidiInputHost(WindowSet& windows, platform::Desktop& desktop,
                                     const midi::MidiPortSelection* selection)
    : m_windows(windows), m_desktop(desktop), m_selection(selection)
{
}

int MainMidiInputHost::MidiIn2Port() const
{
    // Without a selection the answer is the closed port's number, so the handlers need no separate
    // case for a program without MIDI.
    return m_selection ? m_selection->MidiIn2Port() : midi::kClosedPort;
}

bool MainMidiInputHost::SetupShown() const
{
    return m_windows.Form1 && m_windows.Form1->isVisible();
}

bool MainMidiInputHost::ScriptControlEnabled() const
{
    // The window is tested first because checkBox12 is asked of it; with no main window, script
    // control counts as off.
    return m_windows.Form2 && ticked(m_windows.Form2->checkBox12());
}

void MainMidiInputHost::setActiveSensingIndicator(int position)
{
    if (m_windows.Form2 && m_windows.Form2->progressBar2())
        m_windows.Form2->progressBar2()->setValue(position);
}

void MainMidiInputHost::Beep()
{
    m_desktop.beep();
}

void MainMidiInputHost::selectSysExDrive(int index)
{
    if (!m_windows.Form1)
        return;
    // The index goes to the box unchecked. Qt leaves a combo box without a selection when the
    // index is outside its list, for example 3 in a list of three entries.
    if (QComboBox* drives = m_windows.Form1->comboBox(5))
        drives->setCurrentIndex(index);
}

bool MainScriptMonitorLink::exists() const
{
    // True for a hidden window too; visible() below is the stricter question.
    return m_windows.Form16 != nullptr;
}

bool MainScriptMonitorLink::visible() const
{
    return m_windows.Form16 && m_windows.Form16->isVisible();
}

bool MainScriptMonitorLink::RecordOn() const
{
    return m_windows.Form16 && ticked(m_windows.Form16->ToggleBox2);
}

bool MainScriptMonitorLink::RecordChords() const
{
    return m_windows.Form16 && ticked(m_windows.Form16->CheckBox8);
}

bool MainScriptMonitorLink::PartChange() const
{
    return m_windows.Form16 && ticked(m_windows.Form16->CheckBox2);
}

bool MainScriptMonitorLink::AllOn() const
{
    return m_windows.Form16 && ticked(m_windows.Form16->CheckBox9);
}

bool MainScriptMonitorLink::noPartNotes() const
{
    return m_windows.Form16 && ticked(m_windows.Form16->CheckBox1);
}

bool MainScriptMonitorLink::NoChord() const
{
    return m_windows.Form16 && ticked(m_windows.Form16->CheckBox10);
}

bool MainScriptMonitorLink::RunScript() const
{
    return m_windows.Form16 && ticked(m_windows.Form16->CheckBox15);
}

bool MainScriptMonitorLink::chordCheckWaiting() const
{
    // The waiting state is recognised by the button's caption alone. Whoever changes that caption
    // must use the same foundation::caption("Cancel"), or this answers false while a check is
    // waiting.
    return m_windows.Form16 && m_windows.Form16->Button4
        && m_windows.Form16->Button4->text() == foundation::caption("Cancel");
}

// The table's own count: the window shows the lines of one turn of the event
// loop together at its end, so its memo can be behind what was recorded.
int MainScriptMonitorLink::ScriptTableLineCount() const
{
    return m_windows.Form16 ? m_windows.Form16->editor().scriptTable.lineCount() : 0;
}

bool MainScriptMonitorLink::runTrigger() const
{
    // Read from the session's script controls and not from Form16, so the answer does not depend
    // on the window being there.
    return m_windows.session().script().controls.runTrigger.checked;
}

// The hidden trigger is the player's: ticking it runs CheckBox11Change.
void MainScriptMonitorLink::setRunTrigger(bool on)
{
    m_windows.session().script().runner().setRunTrigger(on);
}

void MainScriptMonitorLink::ScriptBeatTick()
{
    m_windows.session().script().runner().ScriptBeatTick();
}

// Into the chord list itself, which the window mirrors: a line put only into
// the memo would vanish with the recorder's next chord line.
void MainScriptMonitorLink::appendTimeLine(const QString& line)
{
    // The line goes to the session's list and is therefore kept even when no script window exists.
    m_windows.session().script().chordList.append(line);
}

void MainScriptMonitorLink::resetBarAndBeat()
{
    if (!m_windows.Form16)
        return;
    // Bar and beat counting starts at 1, not 0. Each box is tested by itself, so a missing one
    // does not keep the others from being reset.
    for (QSpinBox* edit : {m_windows.Form16->SpinEdit14, m_windows.Form16->SpinEdit15, m_windows.Form16->SpinEdit16}) {
        if (edit)
            edit->setValue(1);
    }
}

// The beat display's own mouse presses are the gestures of "#X,Y Beat".
void MainScriptMonitorLink::startDraggingBeatDisplay(int button, int, int, int)
{
    // The number is cast straight to Qt's enum, so the caller must use Qt's values: 1 is the left
    // button and 2 the right one. The other three arguments are not used.
    if (m_windows.Form16)
        m_windows.Form16->Button31MouseDown(Qt::MouseButton(button));
}

void MainScriptMonitorLink::stopDraggingBeatDisplay(int button, int, int, int)
{
    // The counterpart of startDraggingBeatDisplay, with the same button numbering; a press passed
    // on there needs its release passed on here.
    if (m_windows.Form16)
        m_windows.Form16->Button31MouseUp(Qt::MouseButton(button));
}

void MainScriptMonitorLink::CloseOverlayText()
{
    m_windows.session().script().runner().host().CloseOverlayText();
}

// The base class is built before m_windows is set, so the state has to come from the parameter.
// The session must already exist in the window set, and its script state must outlive this link,
// which refers to it.
MainScriptPlayerLink::MainScriptPlayerLink(WindowSet& windows)
    : ScriptPlayerState(windows.session().script().state), m_windows(windows)
{
}

bool MainScriptPlayerLink::BeatDisplayHalf() const
{
    return m_windows.session().script().beat().BeatDisplayHalf();
}

} // namespace brenkolt::app::ui
