// The script window's views: the player behind the window as display mode
// drives it.

#include "script/ui/script_window_views.h"

#include "foundation/settings.h"
#include "script/beat_display_control.h"
#include "script/script_editor.h"
#include "script/script_player_link.h"
#include "script/script_runner.h"

namespace brenkolt::script::ui {

void ScriptWindowViews::rewindScript()
{
    m_script.runner().ResetScriptToStart();
}

void ScriptWindowViews::selectScriptLine(int LineIndex)
{
    m_script.SelectScriptLine(LineIndex);
}

void ScriptWindowViews::insertTimeMark(QChar Mode)
{
    m_script.InsertTimeMark(Mode);
}

void ScriptWindowViews::rebuildBeatSizeLine(QChar Mode)
{
    m_script.beat().UpdateBeatSizeLine(Mode);
}

bool ScriptWindowViews::applyAutoBeatDisplay()
{
    return m_script.beat().ApplyAutoBeatDisplay();
}

void ScriptWindowViews::placeBeatDisplay(const QString& XY)
{
    m_script.MoveBeatDisplay(XY);
}

int ScriptWindowViews::beatsPerBar() const
{
    return m_script.GetBeatsPerBar();
}

void ScriptWindowViews::closeOverlayText()
{
    m_script.CloseOverlayText();
}

// Read from the editor's state at each call; nothing is cached in the views.
int ScriptWindowViews::currentScriptLine() const
{
    return m_script.state.CurrentTableLine;
}

// The settings are held by const reference, so a changed setting shows at the next call, and the
// views can't alter it.
int ScriptWindowViews::firstTimeMarkBar() const
{
    return m_links.settings.FirstTimeMarkBar;
}

int ScriptWindowViews::beatDisplayWidth() const
{
    return m_script.state.BeatDisplayWidth;
}

// Goes through the player link, while ClearBeatDisplayOptions() writes the editor's state fields
// directly. A change to where this option is kept has to cover both paths.
void ScriptWindowViews::setBeatDisplayHead(bool on)
{
    m_links.player.setBeatDisplayHead(on);
}

// Sets or withdraws the request in the player's state; no reset is carried out here.
void ScriptWindowViews::requestTimeLineReset(bool on)
{
    m_links.player.setTimeLineResetRequest(on);
}

// ScriptBeatSize() reads this same field back for performing, so both interfaces see the new size.
void ScriptWindowViews::setScriptBeatSize(int size)
{
    m_script.state.ScriptBeatSize = size;
}

void ScriptWindowViews::setTargetBeat(int beat)
{
    // The target beat is the player's resume line under another name.
    m_links.player.setScriptResumeLine(beat);
}

// The same flag as setBankScriptActive(false) clears for performing.
void ScriptWindowViews::clearBankScriptActive()
{
    m_script.state.BankScriptActive = false;
}

void ScriptWindowViews::markScriptRunStarted()
{
    m_script.state.ScriptRunStarted = true;
}

// Display mode's name for the flag that the timers read as ScriptPageTurnActive().
bool ScriptWindowViews::scriptTurningPage() const
{
    return m_script.state.ScriptPageTurnActive;
}

bool ScriptWindowViews::beatDisplayHead() const
{
    return m_links.player.BeatDisplayHead();
}

bool ScriptWindowViews::beatDisplayEighths() const
{
    return m_links.player.BeatDisplayEighths();
}

void ScriptWindowViews::setBeatDisplayEighths(bool on)
{
    m_links.player.setBeatDisplayEighths(on);
}

} // namespace brenkolt::script::ui
