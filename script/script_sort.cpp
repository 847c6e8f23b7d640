// "Script sort" as the window starts it: taking over the chord list, locking
// the run controls around the sort and restoring the window afterwards.

#include "script/beat_display_control.h"
#include "script/script_editor.h"
#include "script/script_lines.h"
#include "script/script_sort_engine.h"

namespace brenkolt::script {

namespace {

// In milliseconds, so a timed note is given five seconds.
constexpr int kSortNoteMs = 5000;
constexpr int kSortTableHeight = 329;

} // namespace

// The engine calls this when a sort stops early, after writing its lines back to the table. The
// colour put back here is the one run() saved at its start. Control then returns to sortScript,
// which still does its own restoring.
void ScriptEditor::EndScriptSort()
{
    m_view->hideProgress();
    m_view->setTableVisible(true);
    controls.searchTextColour = state.SearchFieldColour;
    controls.searchText = QStringLiteral("Search");
    SetRunMode(true);
    state.ScriptModified = false;
    changed();
}

void ScriptEditor::sortScript()
{
    ScriptControls& c = controls;
    ScriptState& s = state;
    if (s.TableToolRunning)
        return;
    // Both ticks are read before they are cleared below; every later way out puts these values
    // back.
    const bool clockWasOn = c.clock.checked;
    const bool runWasOn = c.runScript.checked;
    // The picture stands in for the hidden table only while the sort runs.
    const bool pictureWasShown = c.helpPictureVisible;
    // With both lists empty there is nothing to sort; this return comes before any state changes,
    // so nothing has to be undone.
    if ((scriptTable.isEmpty() && chordList.isEmpty()) || !c.scriptSortEnabled)
        return;
    const auto timedNote = [this](const char* key) {
        beat().host().ShowTimedMessage(foundation::UserMessage{QString::fromLatin1(key), {}, {}, {},
                                                               foundation::UserMessage::Kind::TimedNote},
                                       kSortNoteMs);
    };
    if (!chordList.isEmpty() && !ScriptHasControlLines(QLatin1Char('2'))) {
        timedNote("17258");
        return;
    }
    // Set before the first pumpEvents, so that a second start arriving with the pumped events
    // returns at the check above. It falls again only once the window is restored.
    s.TableToolRunning = true;
    c.toLoop.checked = false;
    c.setLoop.checked = false;
    c.clock.checked = false;
    c.runScript.checked = false;
    s.ScriptModified = false;
    changed();
    pumpEvents();
    s.TimeMarkTable = {QString()};
    s.TimeMarkPassTable = {TimeMarkPassRow{}};

    // The question is asked only while the chord list is shown. After a no, the chord list keeps
    // its lines and the sort goes on with the script table alone.
    if (c.chordListVisible
        && m_view->ask(foundation::UserMessage{QStringLiteral("17284"), {}, {}, {},
                                               foundation::UserMessage::Kind::Question})) {
        m_host->setMidiInputBlocked(true);
        c.runLabelVisible = false;
        m_view->showProgress(chordList.lineCount());
        m_view->setTableVisible(false);
        c.chordListVisible = false;
        c.helpPictureVisible = true;
        c.recordChords.enabled = false;
        c.searchText = QStringLiteral("Take over chords.");
        changed();
        // The engine copies the script table when it starts, so the chords must be in it by then.
        // Clearing the list afterwards also makes the end of this method untick "Record chords".
        scriptTable.appendLines(chordList.lines());
        pumpEvents();
        chordList.clear();
        c.tableHeight = kSortTableHeight;
    }

    m_view->setTableVisible(false);
    c.chordListVisible = false;
    c.chordHelpVisible = false;
    c.helpPictureVisible = true;
    c.recordChords.enabled = false;
    SetRunMode(false);
    changed();
    pumpEvents();

    // Checked after the takeover, so chord lines just appended count too. An empty table passes
    // and is sorted as it is.
    if (!scriptTable.isEmpty() && !ScriptHasControlLines(QLatin1Char('1'))) {
        timedNote("17259");
        c.clock.checked = clockWasOn;
        SetRunMode(true);
        m_view->setTableVisible(true);
        c.runScript.checked = runWasOn;
        c.chordListVisible = c.recordChords.checked;
        c.recordChords.enabled = true;
        c.helpPictureVisible = pictureWasShown;
        s.TableToolRunning = false;
        changed();
        return;
    }

    s.ScriptSorted = true;
    ScriptSortEngine engine(*this);
    // The result is not needed: a finished and a stopped sort both leave their lines in the table
    // and share the restoring below.
    engine.run();
    ShowPassSelection(0, {}, {});
    // The control and the state carry the same number and are set as a pair, as the engine does.
    c.nextJump = 1;
    s.NextJumpNumber = 1;
    pumpEvents();
    m_view->setTableVisible(true);
    c.chordListVisible = c.recordChords.checked;
    SetRunMode(true);
    c.recordChords.enabled = true;
    c.jumpFrom = QStringLiteral("From");
    c.jumpTo = QStringLiteral("To");
    s.RepetitionListBuilt = true;
    s.ScriptRunStarted = false;
    c.moveOffset = 0;
    c.bar = 1;
    c.beat = 1;
    c.clock.checked = clockWasOn;
    c.runScript.checked = runWasOn;
    c.jumpEnabled = false;
    c.moveEnabled = false;
    m_host->setMidiInputBlocked(false);
    // An emptied chord list cannot stay on show: the box is unticked first, and the visibility
    // then follows the box.
    if (chordList.isEmpty())
        c.recordChords.checked = false;
    c.chordListVisible = c.recordChords.checked;
    if (c.chordListVisible)
        c.runLabelVisible = false;
    s.ScriptModified = false;
    c.helpPictureVisible = pictureWasShown;
    s.TableToolRunning = false;
    changed();
}

} // namespace brenkolt::script
