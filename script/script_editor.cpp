// The script window's own logic: lifecycle, table mouse handling, line moves,
// search, table tools, calculator and converter.

#include "script/script_editor.h"
#include "foundation/event_pump.h"
#include "foundation/language_texts.h"

#include "foundation/text_cuts.h"
#include "script/script_lines.h"
#include "script/script_runner.h"

#include "midi/midi_port_selection.h"
#include "midi/midi_text.h"

#include <QByteArray>

#include <algorithm>
#include <iterator>
#include <utility>

#include <cmath>

namespace brenkolt::script {

namespace {

// The loopback ports that feed the program's own clock back to it: the
// Windows driver's name and this platform's ALSA port.
bool isLoopbackPortName(const QString& name)
{
    // Only part of the name is compared, in any case, because the system adds a port number to the
    // name, as in "Midi Through Port-0".
    return name.contains(QLatin1String("LoopBe"), Qt::CaseInsensitive)
        || name.contains(QLatin1String("Midi Through"), Qt::CaseInsensitive);
}

QString openPortName(const midi::MidiPortList& list, int port)
{
    // An index outside the list, such as -1 for no open port, gives an empty name, which
    // isLoopbackPortName answers with false.
    return port >= 0 && port < list.items.size() ? list.items.at(port) : QString();
}

} // namespace

ScriptEditor::ScriptEditor() : m_runner(std::make_unique<ScriptRunner>(*this))
{
    // Every changed signal of the table ends in tableEdited, whether the user or the program made
    // the change. No receiver object is given, so the connection lasts as long as scriptTable
    // itself.
    QObject::connect(&scriptTable, &ScriptTable::changed, [this] { tableEdited(); });
}

void ScriptEditor::setSettings(foundation::Settings* settings)
{
    // Null puts the editor's own settings back, so the other methods can use m_settings without a
    // check. The pointer is only held, so the caller's object has to live until it is replaced.
    m_settings = settings ? settings : &m_ownSettings;
}

void ScriptEditor::setTexts(std::function<QString(const QString& key)> text)
{
    m_text = std::move(text);
}

// Uses the given text function when there is one, and otherwise the English texts. The English
// texts do not fill in for a key the given function does not know.
QString ScriptEditor::text(const QString& key) const
{
    if (m_text)
        return m_text(key);
    // Loaded on the first call that needs them, then shared by all editors for the rest of the
    // run.
    static const foundation::LanguageTexts english = [] {
        foundation::LanguageTexts texts;
        texts.load(QStringLiteral("EN"));
        return texts;
    }();
    return english.text(key);
}

void ScriptEditor::setView(ScriptView* view)
{
    // The built-in null view stands in for no view, so calls on m_view need no check.
    m_view = view ? view : &m_nullView;
}

void ScriptEditor::pumpEvents()
{
    if (m_pump)
        m_pump->runPending();
}

void ScriptEditor::setHost(ScriptHost* host)
{
    // As with the view, no host means the null host, and m_host can be used without a check.
    m_host = host ? host : &m_nullHost;
}

void ScriptEditor::setRecordSettings(RecordSettings* record)
{
    // The null recorder answers the calls without doing anything, so the script logic also runs
    // without a capture layer.
    m_record = record ? record : &m_nullRecord;
}

// Calls the free function of the same name and shows any alert it fills in. The code is returned
// in either case, so the caller has to look at Invalid.
QString ScriptEditor::ValidateScriptLine(const QString& Line, bool& Invalid)
{
    foundation::UserMessage alert;
    const QString code = script::ValidateScriptLine(Line, Invalid, &alert);
    if (!alert.isEmpty()) {
        // The caller may have hidden the table for a longer job; it is shown again before the
        // message appears over it.
        m_view->setTableVisible(true);
        m_view->showMessage(alert);
        resetSearchField();
    }
    return code;
}

bool ScriptEditor::ScriptHasControlLines(QChar Which)
{
    // "2" reads the chord list; any other character reads the script table.
    return script::ScriptHasControlLines(Which == QLatin1Char('2') ? chordList.lines() : scriptTable.lines(), m_pump);
}

int ScriptEditor::GetBeatsPerBar() const
{
    return script::GetBeatsPerBar(controls.timeSignature.text());
}

void ScriptEditor::DecodeTimeMark(const QString& Line, int& Bar, int& Beat)
{
    script::DecodeTimeMark(Line, Bar, Beat, controls.timeSignature, state.TimeMarkBeatsPerBar);
}

void ScriptEditor::DecodeTimeMarkNumber(int Mark, int& Bar, int& Beat)
{
    script::DecodeTimeMarkNumber(Mark, Bar, Beat, controls.timeSignature, state.TimeMarkBeatsPerBar);
}

QString ScriptEditor::NextSequenceNo()
{
    return midi::NextSequenceNo(ScriptLineCounter);
}

bool ScriptEditor::SendHexString(const QString& Text, bool CheckOnly)
{
    // Without MIDI ports the answer is true, so callers go on as if the text had been accepted.
    return m_ports ? m_ports->SendHexString(Text, CheckOnly) : true;
}

void ScriptEditor::resetSearchField()
{
    controls.searchTextColour = state.SearchFieldColour;
    // This exact word stands for an empty field: enterSearchText clears it and searchTable refuses
    // to look for it.
    controls.searchText = QStringLiteral("Search");
    changed();
}

void ScriptEditor::updateFirstTimeMarkBar()
{
    const int bar = FindFirstTimeMark();
    // A result of 0 or below means there is no usable first mark, and bar 1 is stored.
    m_settings->FirstTimeMarkBar = bar > 0 ? bar : 1;
}

// Builds a caption such as "R1 Ch 3 On" from the part's channel and its switch. It does not report
// the change; showPartChannels does so once after all five.
void ScriptEditor::showPartToggleCaption(int Part)
{
    const foundation::SetupValues& setup = m_settings->setup;
    // Box and caption are references into controls, so writing the caption of an entry changes the
    // control itself. The channel is a copy, which is why the table is built anew on each call.
    struct Toggle {
        const CheckState& box;
        QString& caption;
        const char* prefix;
        int channel;
    };
    // Part is used directly as the index, so the order is fixed: 0 the keyboard's channel, 1 to 3
    // the right parts, 4 the left one.
    const Toggle toggles[] = {
        {controls.keyboardChannel1On, controls.keyboardChannelCaption, "Keyb Ch ", setup.fnrChannel},
        {controls.recordR1, controls.recordR1Caption, "R1 Ch ", setup.r1Channel},
        {controls.recordR2, controls.recordR2Caption, "R2 Ch ", setup.r2Channel},
        {controls.recordR3, controls.recordR3Caption, "R3 Ch ", setup.r3Channel},
        {controls.recordLeft, controls.recordLeftCaption, "Left Ch ", setup.leftChannel},
    };
    if (Part < 0 || Part > 4)
        return;
    const Toggle& t = toggles[Part];
    t.caption = QLatin1String(t.prefix) + QString::number(t.channel)
        + (t.box.checked ? QStringLiteral(" On") : QStringLiteral(" Off"));
}

void ScriptEditor::showPartChannels()
{
    for (int part = 0; part <= 4; ++part)
        showPartToggleCaption(part);
    m_view->controlsChanged();
}

// Sets the start values of the window's controls and state. It reads m_settings and calls
// m_record, so settings and recorder should be in place first, or the built-in ones are used.
void ScriptEditor::FormCreate()
{
    controls.noChordCaption = QStringLiteral("No Chord Ch ") + QString::number(m_settings->setup.chordChannel);
    showPartChannels();
    controls.helpPictureVisible = true;
    controls.chordListVisible = false;
    chordList.clear();
    controls.beatHead.checked = false;
    state.BeatDisplayWheelOffset = 0;
    state.LastBeatDisplayTop = 0;
    state.BeatRowStartX = 0;
    state.BeatStoredX = 0;
    state.BeatStoredY = 0;
    // Nine empty slots, so that a slot can be reached by index before anything is stored in it.
    state.LoopSlots = QStringList(9);
    controls.loopSlotsVisible = false;
    // The two tables are kept in step and start with one blank row each. editTableLine restores
    // the same pair when it finds the first one empty.
    state.TimeMarkTable = {QString()};
    state.TimeMarkPassTable = {TimeMarkPassRow{}};
    ShowPassSelection(0, {}, {});
    state.ModelSupportsPartChange = m_settings->ModelSupportsPartChange;
    m_record->EnableRecordOptions(false);
    changed();
}

// Returns the key of the alert, or an empty text when the channels can be used. A part channel 0
// is looked for first, so it is the answer even when two other channels are equal.
QString partChannelRefusal(const foundation::SetupValues& setup)
{
    const int parts[] = {setup.r1Channel, setup.r2Channel, setup.r3Channel, setup.leftChannel};
    if (std::find(std::begin(parts), std::end(parts), 0) != std::end(parts))
        return QLatin1String(kPartChannelZero);
    // Seventeen entries let channels 1 to 16 serve as the index directly; entry 0 is unused.
    bool used[17] = {};
    for (int channel : {setup.r1Channel, setup.r2Channel, setup.r3Channel, setup.leftChannel, setup.fnrChannel}) {
        // Values outside 1 to 16 would leave the array. This also lets the keyboard's channel be
        // 0, since the first test covers only the four parts.
        if (channel < 1 || channel > 16)
            continue;
        // With R1 and Left both on channel 2, R1 marks entry 2 and Left then finds it taken.
        if (used[channel])
            return QStringLiteral("17224");
        used[channel] = true;
    }
    return {};
}

void ScriptEditor::stopWindow(const foundation::UserMessage& reason)
{
    // The window goes before the alert: an alert over a shown window hands the
    // activation back to it when closed, which would refuse (and alert) again.
    // The opener minimised the main window; without it back no window would be
    // left to the user.
    const bool fromDisplayMode = m_host->openedFromDisplayMode();
    // The lines go without the question about unsaved work that exitWindow asks.
    scriptTable.clear();
    m_view->setWindowVisible(false);
    m_host->clearActiveFunctionName();
    m_host->clearMonitorWasVisible();
    // In display mode the main window is left alone; otherwise it comes back only if it is
    // minimised.
    if (!fromDisplayMode && m_host->isMainWindowMinimized())
        m_host->restoreMainWindow();
    m_view->showMainWindowMessage(reason);
}

// Makes the same check as FormActivate, but only shows the alert: no window is closed and no table
// emptied. True means refused.
bool ScriptEditor::refusedForPartChannels()
{
    const QString refusal = partChannelRefusal(m_settings->setup);
    if (refusal.isEmpty())
        return false;
    m_view->showMainWindowMessage(foundation::UserMessage::alert(refusal));
    return true;
}

// Returns false when the part channels are refused, but still goes through the remaining setup, so
// the controls match the current ports and settings either way.
bool ScriptEditor::FormActivate()
{
    foundation::SetupValues& setup = m_settings->setup;
    setup.pdfWordSetup = false;
    m_settings->PdfWordSetup = false;
    if (!setup.script) {
        // With sorting disabled, tableEdited returns at once, so edits then do not set
        // ScriptModified.
        controls.scriptSortEnabled = false;
        controls.recordOn.enabled = false;
    }
    controls.beatCaptureRunning = true;

    const QString refusal = partChannelRefusal(setup);
    const bool refused = !refusal.isEmpty();
    if (refused)
        stopWindow(foundation::UserMessage::alert(refusal));
    // A part channel 0 stops the window before its hints are set; two equal
    // channels after.
    if (refusal != QLatin1String(kPartChannelZero))
        SetEditorHints(!setup.helpOff);

    m_host->stopMainWindowStayingOnTop();
    state.MidiOutputAvailable = m_ports && m_ports->MidiOutputReady();
    controls.mainWindowSwitchCaption =
        m_host->isMainWindowMinimized() ? QStringLiteral("Brenkolt On") : QStringLiteral("Brenkolt Off");

    state.BeatPositionCapture = false;
    bool clock = false;
    if (m_ports) {
        const midi::MidiPortLists& lists = m_ports->portLists();
        // The clock can be used only when both the first input and the output are loopback ports,
        // because the program's own clock has to leave by one and return by the other.
        clock = !lists.lbxInputDevices1.items.isEmpty() && !lists.lbxOutputDevices.items.isEmpty()
            && isLoopbackPortName(openPortName(lists.lbxInputDevices1, m_ports->MidiIn1Port()))
            && isLoopbackPortName(openPortName(lists.lbxOutputDevices, m_ports->MidiOutPort()));
    }
    controls.clock.enabled = clock;
    // A tick left from earlier ports would keep the clock chosen while its box is disabled.
    if (!clock)
        controls.clock.checked = false;

    controls.jumpFrom = QStringLiteral("From");
    controls.jumpTo = QStringLiteral("To");
    controls.dspCaption =
        m_settings->PartAddressingMode > 1 ? QStringLiteral("DSP DSP Var") : QStringLiteral("DSP  Blo Var");
    changed();
    return !refused;
}

// Leaves the script window, unless one of two questions keeps it open. After that the window is
// hidden and the beat display, bar and beat get their start values, either at once or as the last
// step of display mode's return.
void ScriptEditor::exitWindow()
{
    CloseOverlayText();
    updateFirstTimeMarkBar();
    controls.createOtsCaption = QStringLiteral("Create OTS");
    const bool fromDisplayMode = m_host->openedFromDisplayMode();
    // The tick is taken away by code, so the recorder is told here as well.
    if (controls.recordChords.checked) {
        controls.recordChords.checked = false;
        m_record->recordChordsChanged();
    }
    // Down while the exit runs. Each way out of this method that the user can take, staying or
    // leaving, raises it again, and a new early return has to do the same.
    state.BeatDisplayReady = false;

    // The question comes only for changed lines with control lines among them. The walk over the
    // table stands last in the condition, so it is skipped when one of the quick tests already
    // fails.
    if (!scriptTable.isEmpty() && state.ScriptModified && state.ScriptSourceMode == QLatin1Char(' ')
        && ScriptHasControlLines(QLatin1Char('1'))) {
        if (m_view->ask(foundation::UserMessage{QStringLiteral("17266"), {}, {}, {}, foundation::UserMessage::Kind::Question})) {
            // Yes sorts the table and keeps the window open; the user has to leave again
            // afterwards.
            sortScript();
            state.BeatDisplayReady = true;
            changed();
            return;
        }
        // No drops the mark of unsaved changes and goes on leaving, without the second question in
        // the other branch.
        state.ScriptModified = false;
    } else if (!fromDisplayMode && keepUnsavedLines()) {
        // Leaving empties the table; a save that did not happen keeps the window open.
        state.BeatDisplayReady = true;
        changed();
        return;
    }

    m_host->clearActiveFunctionName();
    m_view->setWindowVisible(false);
    m_host->clearMonitorWasVisible();
    // Back on the stage, the beat display and the bar are set up as one step
    // with display mode's return, so that a key pressed meanwhile acts on the
    // whole of it.
    const auto backToTheStage = [&] {
        QString number;
        QString body;
        QString comment;
        SplitScriptLine(0, number, body, comment, QLatin1Char('~'));
        // The signs are read as flags and then removed, so that only the width and a time
        // signature are left: "640+= 4/4" sets both flags and leaves "640 4/4", of which "640" is
        // the width.
        state.BeatDisplayEighths = body.contains(QLatin1Char('+'));
        body.remove(QLatin1Char('+'));
        state.BeatDisplayHead = body.contains(QLatin1Char('='));
        body.remove(QLatin1Char('='));
        if (body.contains(QLatin1Char('/')) && body.contains(QLatin1Char(' ')))
            body = foundation::cutBefore(body, QLatin1Char(' '));
        bool widthOk = false;
        const int width = body.trimmed().toInt(&widthOk);
        // Without a readable width the stored width becomes 0, and an open beat display is neither
        // closed nor shown anew.
        state.BeatDisplayWidth = widthOk ? width : 0;
        if (widthOk) {
            // Both flags are held over the closing and written back, so the new display is shown
            // with the values from the line even if closing resets them.
            const bool eighths = state.BeatDisplayEighths;
            const bool head = state.BeatDisplayHead;
            m_host->closeBeatDisplay();
            state.BeatDisplayEighths = eighths;
            state.BeatDisplayHead = head;
            m_host->showBeatDisplay(0, 0, m_host->beatSignatureCode(), state.BeatDisplayWidth);
        }

        m_host->showMonitorStatus(QLatin1Char('A'));
        m_host->clearMidiStartReceived();
        controls.tableReadOnly = true;
        if (fromDisplayMode)
            m_host->showMonitorFunctions();
        m_host->activateShortcutBar();

        state.BeatDisplayWheelOffset = 0;
        state.LastBeatDisplayTop = 0;
        state.BeatRowStartX = 0;
        controls.bar = 1;
        controls.beat = 1;
        controls.timeStepRunning = false;
        controls.timeStepIntervalMs = 2000;
        controls.timeStepCaption = QStringLiteral("Time step on");
        controls.stepEnabled = true;
        SetRscEnabled(true);
        controls.beatCaptureRunning = false;
        state.BeatDisplayReady = true;

        m_host->writeSettingsFiles();
        // Back to the score, the main window display mode hid stays hidden: it
        // would lie beside the score, under the pointer's hold.
        if (!fromDisplayMode)
            m_host->restoreMainWindow();
        changed();
    };
    if (fromDisplayMode) {
        // The lambda captures locals of this method by reference, so the host has to run it before
        // this call returns.
        m_host->resumeDisplayMode(backToTheStage);
    } else {
        scriptTable.clear();
        backToTheStage();
    }
    pumpEvents();
}

// Hides the chord input's controls and brings back the sending controls that share the window with
// it. A control added to one of the two groups has to be switched here too.
void ScriptEditor::closeChordInput()
{
    controls.chordListVisible = false;
    controls.recordChords.checked = false;
    controls.chordInputCloseVisible = false;
    controls.sendTableVisible = true;
    controls.runLabelVisible = true;
    controls.tableHeight = 329;
    controls.chordCheckVisible = false;
    controls.chordPositionsVisible = false;
    controls.commandLineVisible = true;
    controls.sendCommandVisible = true;
    state.ChordCheckStopped = true;
    changed();
}

// Runs after each change of the table, including those made by code in this class, so it only sets
// flags and must not edit the table itself.
void ScriptEditor::tableEdited()
{
    if (!controls.scriptSortEnabled)
        return;
    if (controls.exitCaption == QLatin1String("Exit"))
        controls.clock.checked = false;
    state.ScriptModified = true;
    controls.jumpFromEnabled = true;
    controls.jumpToEnabled = true;
    controls.undoEnabled = true;
    changed();
}

// A plain click ends a pending clock and locks the line-moving buttons, which editTableLine
// unlocks. It also chooses where deleted lines are put back.
void ScriptEditor::clickTableLine()
{
    controls.loopSlotsVisible = false;
    controls.clock.checked = false;
    state.ScriptRunStarted = true;
    controls.lineUpEnabled = false;
    controls.lineDownEnabled = false;
    if (!state.DeletedLinesBuffer.isEmpty()
        && (controls.deleteCaption == QLatin1String("Undo") || controls.deleteCaption == QLatin1String("Insert"))) {
        const int line = m_view->caretLine();
        controls.deleteCaption = QStringLiteral("Insert");
        state.InsertLineIndex = line + 1;
        SelectScriptLine(line);
    }
    changed();
}

// Spreads the caret line over the controls: its code to the command line, a jump number, bar and
// beat, the byte at the caret and the beat display's position. It also notes the index for
// replaceLineText and the line moves.
void ScriptEditor::editTableLine()
{
    controls.loopSlotsVisible = false;
    state.ScriptResumeLine = kNoLine;
    const QString tableText = scriptTable.text();
    // The spacing has to be exactly this, as moveTimeMarks writes it; a mark spaced differently
    // does not enable the jump fields.
    const bool hasTimeMarks = tableText.contains(QStringLiteral(": * "));
    controls.jumpFromEnabled = hasTimeMarks;
    controls.jumpToEnabled = hasTimeMarks;
    if (!hasTimeMarks) {
        controls.jumpFrom = QStringLiteral("From");
        controls.jumpTo = QStringLiteral("To");
    }
    controls.lineUpEnabled = true;
    controls.lineDownEnabled = true;

    const int lineIndex = m_view->caretLine();
    const QString line = scriptTable.line(lineIndex);
    state.CurrentTableLine = lineIndex;
    state.ScriptResumeLine = lineIndex;
    controls.deleteCaption = QStringLiteral("Delete");
    // Opening a line for editing gives up the deleted lines, so they can no longer be inserted by
    // clickTableLine.
    state.DeletedLinesBuffer.clear();
    state.InsertLineIndex = kNoInsertLine;
    state.ReplaceTextLine = lineIndex;
    controls.replaceTextEnabled = true;
    state.MarkedLineIndex = lineIndex;

    controls.commandLine = lineCode(line);

    const qsizetype dollar = line.indexOf(QLatin1Char('$'));
    if (dollar >= 0) {
        QString jump = line.mid(dollar + 1);
        // "$ 1,40" gives 1 as the next jump. Without a comma, the text up to the first tab is
        // tried.
        jump = jump.contains(QLatin1Char(',')) ? foundation::cutBefore(jump, QLatin1Char(',')) : foundation::cutBefore(jump, QLatin1Char('\t'));
        bool ok = false;
        const int number = jump.trimmed().toInt(&ok);
        if (ok)
            controls.nextJump = number;
    }

    // A fresh copy brings back the finds that searchTable had blanked out in the old one.
    state.TableSearchCopy = tableText;
    if (tableText.contains(QLatin1Char('*'))) {
        QString code;
        // The nearest mark found from this line gives bar and beat, so a line without a mark also
        // gets a time. A negative result leaves both as they are.
        if (FindPreviousTimeMark(scriptTable.lines(), lineIndex, code) >= 0) {
            DecodeTimeMark(code, controls.bar, controls.beat);
            ShowBeatPositionCaption(m_host->beatSignatureCode(), controls.bar, controls.beat);
        }
        // A mark on the line itself is decoded second and so overrides the earlier one.
        if (lineCode(line).contains(QLatin1Char('*'))) {
            DecodeTimeMark(line, controls.bar, controls.beat);
            ShowBeatPositionCaption(m_host->beatSignatureCode(), controls.bar, controls.beat);
        }
    }

    // The byte under the caret goes to the calculator.
    const int c = m_view->caretColumn() + 1;
    QString caretText = line;
    // The blanks added after the cut let a byte right before the first tab pass the length check
    // below.
    if (caretText.contains(QLatin1Char('\t')))
        caretText = foundation::cutBefore(caretText, QLatin1Char('\t')) + QStringLiteral("     ");
    // Three characters around the caret are taken and have to trim to two. In "00001: 90 3C" a
    // caret at column 7 or 8 gives "x90", while column 9 reads "0 3" and changes nothing.
    if (c > 1 && caretText.size() >= c + 1) {
        const QString byte = caretText.mid(c - 2, 3).trimmed();
        if (byte.size() == 2)
            controls.calculatorField = QLatin1Char('x') + byte;
    }

    SelectScriptLine(lineIndex);
    if (line.contains(QLatin1Char('#'))) {
        QString position = lineCode(line);
        position = position.mid(position.indexOf(QLatin1Char('#')) + 1);
        // Only the coordinates are wanted, so a page part is cut off: "# 120,80 >2" gives
        // "120,80".
        position = foundation::cutBefore(foundation::cutBefore(position, QLatin1Char('>')), QLatin1Char('<')).remove(QLatin1Char(' '));
        MoveBeatDisplay(position);
        // Selected again and given the focus back, since moving the display may have taken either
        // away.
        SelectScriptLine(lineIndex);
        if (m_view->isWindowVisible())
            m_view->focusTable();
    }

    if (state.TimeMarkTable.isEmpty()) {
        state.TimeMarkTable = {QString()};
        state.TimeMarkPassTable = {TimeMarkPassRow{}};
        ShowPassesAtTimeMark(true);
    } else {
        ShowPassesAtTimeMark(false);
    }
    changed();
}

void ScriptEditor::captureBeatDisplayPosition()
{
    if (!m_host->beatDisplayExists())
        return;
    const int lineIndex = m_view->caretLine();
    state.CurrentTableLine = lineIndex;
    const QString line = scriptTable.line(lineIndex);
    if (!line.contains(QLatin1Char('#')))
        return;
    // Cut before the page part, which therefore survives the replacement: "# 100,50 >2" with the
    // display at 120,40 becomes "# 120,40 >2".
    const QString oldCode = foundation::cutBefore(foundation::cutBefore(lineCode(line), QLatin1Char('>')), QLatin1Char('<')).trimmed();
    const QRect display = m_host->beatDisplayGeometry();
    const QString newCode =
        QStringLiteral("# ") + QString::number(display.left()) + QLatin1Char(',') + QString::number(display.top());
    QString replaced = line;
    // Replacing an empty text would insert the new code between all characters of the line.
    if (!oldCode.isEmpty())
        replaced.replace(oldCode, newCode, Qt::CaseInsensitive);
    int oldX = 0;
    int oldY = 0;
    int newX = 0;
    int newY = 0;
    ParseBeatPosition(oldCode, oldX, oldY);
    ParseBeatPosition(newCode, newX, newY);
    // The search field shows how far the display moved, here "H:20  V:-10" for a move from 100,50
    // to 120,40.
    controls.searchText = QStringLiteral("H:") + QString::number(newX - oldX) + QStringLiteral("  V:")
        + QString::number(newY - oldY);
    scriptTable.setLine(lineIndex, replaced);

    const QString first = scriptTable.line(0);
    const qsizetype tilde = first.indexOf(QLatin1Char('~'));
    if (tilde >= 0) {
        const QString after = first.mid(tilde + 1);
        const QString trimmedAfter = after.trimmed();
        const QString word = foundation::cutBefore(foundation::cutBefore(trimmedAfter, QLatin1Char(' ')), QLatin1Char('\t'));
        const QString width = QString::number(display.width());
        if (word != width) {
            const QString rest = trimmedAfter.mid(word.size()).trimmed();
            scriptTable.setLine(0, first.left(tilde + 1) + QLatin1Char(' ') + width + QLatin1Char(' ') + rest);
        }
    }
    changed();
}

void ScriptEditor::takeChordLineTime(int line)
{
    // Walks upwards to the nearest line with a mark. The start is limited to the last line, and an
    // empty list starts at -1 and so does nothing; without a mark, bar and beat stay as they are.
    for (int i = qMin(line, chordList.lineCount() - 1); i >= 0; --i) {
        const QString code = foundation::cutBefore(lineCode(chordList.line(i)), QLatin1Char('\t')).remove(QLatin1Char(' '));
        if (code.contains(QLatin1Char('*'))) {
            DecodeTimeMark(chordList.line(i), controls.bar, controls.beat);
            changed();
            return;
        }
    }
}

void ScriptEditor::moveLineUp()
{
    const int line = m_view->caretLine();
    state.CurrentTableLine = line;
    if (scriptTable.isEmpty())
        return;
    // A "~" line has to stay on top, so neither it nor the line right below it can go up.
    if ((line == 0 || line == 1) && scriptTable.line(0).contains(QLatin1Char('~'))) {
        SelectScriptLine(line);
        return;
    }
    if (line < 1 || line >= scriptTable.lineCount()) {
        SelectScriptLine(line);
        return;
    }
    const QString text = scriptTable.line(line);
    {
        // Deleting and inserting belong to one batch, so the move counts as one change of the
        // table.
        ScriptTableBatch batch(scriptTable);
        scriptTable.deleteLine(line);
        scriptTable.insertLine(line - 1, text);
    }
    state.CurrentTableLine = line - 1;
    m_view->setCaret(line - 1, 0);
    SelectScriptLine(line - 1);
}

void ScriptEditor::moveLineDown()
{
    const int line = m_view->caretLine();
    state.CurrentTableLine = line;
    // The last line has nowhere to go, and a caret outside the table has nothing to move. Both
    // only refresh the selection.
    if (line < 0 || line >= scriptTable.lineCount() - 1) {
        SelectScriptLine(line);
        return;
    }
    const QString text = scriptTable.line(line);
    {
        ScriptTableBatch batch(scriptTable);
        scriptTable.deleteLine(line);
        scriptTable.insertLine(line + 1, text);
    }
    state.CurrentTableLine = line + 1;
    m_view->setCaret(line + 1, 0);
    SelectScriptLine(line + 1);
}

void ScriptEditor::enterCommandLine()
{
    controls.sectionTabsVisible = false;
    controls.hexKeypadVisible = true;
    if (controls.commandLine.contains(QLatin1String("EDIT"), Qt::CaseInsensitive))
        controls.commandLine.clear();
    // Coming from another field starts the keypad input anew; entering the same field again goes
    // on with what was typed.
    if (state.ActiveEditField != 5)
        state.KeypadInput.clear();
    state.ActiveEditField = 5;
    // One past the last line, so the current line is the end of the table.
    state.CurrentTableLine = scriptTable.lineCount();
    changed();
}

void ScriptEditor::enterSearchText()
{
    if (controls.searchText == QLatin1String("Search"))
        controls.searchText.clear();
    m_view->moveCaretToTop();
    // 0 makes searchTable take a fresh copy of the table and start from its top.
    state.SearchPosition = 0;
    state.CurrentTableLine = 0;
    changed();
}

void ScriptEditor::enterConvertHex()
{
    controls.sectionTabsVisible = false;
    controls.hexKeypadVisible = true;
    // As in the command line, the keypad input is dropped only when another field was active
    // before.
    if (state.ActiveEditField != 6)
        state.KeypadInput.clear();
    state.ActiveEditField = 6;
    changed();
}

void ScriptEditor::enterConvertAscii()
{
    controls.sectionTabsVisible = false;
    controls.hexKeypadVisible = true;
    if (state.ActiveEditField != 15)
        state.KeypadInput.clear();
    state.ActiveEditField = 15;
    // Allows convertAsciiOrAddChords to convert again; while the flag is set, a click there only
    // clears the field.
    state.AsciiConvertDone = false;
    changed();
}

// Each click finds one place. Finds are blanked out in a copy of the table's text, so the same
// search from the start of the copy reaches the next one. SearchPosition is the last find plus
// one, and 0 means start over.
void ScriptEditor::searchTable()
{
    const QString text = controls.searchText;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed == QLatin1String("Search"))
        return;
    const foundation::UserMessage notFound = foundation::UserMessage::note(QStringLiteral("17208"));

    if (state.SearchPosition == 0) {
        state.TableSearchCopy = scriptTable.text();
        // The text is searched for as typed, with its outer blanks and in the given case; trimming
        // serves only the test for an empty field.
        const qsizetype at = state.TableSearchCopy.indexOf(text);
        if (at < 0) {
            m_view->showMessage(notFound);
            return;
        }
        state.SearchPosition = at + 1;
    } else {
        const qsizetype at = state.TableSearchCopy.indexOf(text);
        state.SearchPosition = at + 1;
        // The search also ends once the current line is the last one, even if that line holds a
        // further find.
        if (at < 0 || state.CurrentTableLine >= scriptTable.lineCount() - 1) {
            // The next click starts again from the top.
            state.SearchPosition = 0;
            m_view->showMessage(notFound);
            return;
        }
    }
    const qsizetype at = state.SearchPosition - 1;
    // The blanks have the same length as the find, so positions in the copy still fit the table,
    // and lineOfPosition can turn them into a line.
    state.TableSearchCopy.replace(at, text.size(), QString(text.size(), QLatin1Char(' ')));
    state.CurrentTableLine = scriptTable.lineOfPosition(at);
    SelectScriptLine(state.CurrentTableLine);
    if (m_view->isWindowVisible())
        m_view->focusTable();
}

// Runs one job on the table with MIDI input blocked and run mode off, then restores both in
// reverse order. It takes a plain function pointer, so the lambda passed in cannot capture
// anything.
void ScriptEditor::stopAndRun(void (*work)(ScriptTable&))
{
    CloseOverlayText();
    state.ScriptRunStarted = false;
    m_host->setMidiInputBlocked(true);
    SetRunMode(false);
    work(scriptTable);
    SetRunMode(true);
    m_host->setMidiInputBlocked(false);
}

// Repeats the steps of stopAndRun, because RenumberScript also needs the view and the event pump,
// which a plain function pointer cannot carry.
void ScriptEditor::renumberTable()
{
    CloseOverlayText();
    state.ScriptRunStarted = false;
    m_host->setMidiInputBlocked(true);
    SetRunMode(false);
    RenumberScript(scriptTable, *m_view, m_pump);
    m_view->moveCaretToTop();
    SetRunMode(true);
    m_host->setMidiInputBlocked(false);
}

void ScriptEditor::removeDuplicates()
{
    stopAndRun([](ScriptTable& table) { RemoveDuplicateLines(table); });
}

// Blocks MIDI input like the other table tools, but leaves run mode as it is.
void ScriptEditor::sortTable()
{
    m_host->setMidiInputBlocked(true);
    CloseOverlayText();
    SortLines(scriptTable);
    m_host->setMidiInputBlocked(false);
    m_view->setCaret(m_view->caretLine(), 0);
}

// Converts in the direction the field's text asks for: with an "x" from hex to decimal, without
// one from decimal to hex.
void ScriptEditor::calculate()
{
    QString s = controls.calculatorField.toUpper().trimmed();
    const bool hex = s.contains(QLatin1Char('X'));
    s.remove(QLatin1Char('X'));
    s.remove(QLatin1Char(' '));
    s.replace(QLatin1Char(','), QLatin1Char(' '));
    s = s.trimmed();

    if (hex) {
        bool ok = false;
        const int value = s.toInt(&ok, 16);
        // Exactly two digits are accepted: "x7F" gives 127, while "x7" and "x07F" are refused.
        if (s.size() == 2 && ok && IsHexText(s))
            controls.calculatorField = QString::number(value);
        else
            m_view->showMessage(foundation::UserMessage::alert(QStringLiteral("2914")));
        changed();
        return;
    }

    bool ok = false;
    const double number = s.toDouble(&ok);
    const bool whole = ok && std::isfinite(number) && number == std::floor(number);
    if (ok && !whole)
        return; // a fraction leaves the field as it was
    // 256 itself still passes and gives "x100".
    if (!ok || number > 256) {
        m_view->showMessage(
            foundation::UserMessage::alert(QStringLiteral("2915")));
        return;
    }
    if (number >= 0) {
        // Padded to two digits, so 10 gives "x0A". Only the digits are put in upper case; the "x"
        // stays small.
        controls.calculatorField = QLatin1Char('x') + QStringLiteral("%1").arg(int(number), 2, 16, QLatin1Char('0')).toUpper();
    } else {
        // Goes through a signed integer first, since turning a negative double straight into an
        // unsigned one is undefined in C++. -1 gives sixteen times "F".
        const quint64 twos = quint64(qint64(number));
        controls.calculatorField = QLatin1Char('x') + QStringLiteral("%1").arg(twos, 16, 16, QLatin1Char('0')).toUpper();
    }
    changed();
}

// One button with two jobs, chosen by its caption: turning the field's text into hex, or adding
// the collected chord notes to the table. After a conversion the next click only clears the field.
void ScriptEditor::convertAsciiOrAddChords()
{
    if (state.AsciiConvertDone) {
        controls.convertAscii.clear();
        changed();
        return;
    }
    state.AsciiConvertDone = true;

    if (controls.asciiToHexCaption == QLatin1String("ASCII to HEX")) {
        QString hex;
        // The bytes are UTF-8, so a letter outside ASCII gives more than one: "ä" becomes "C3 A4".
        const QByteArray bytes = controls.convertAscii.trimmed().toUtf8();
        // Without the cast to an unsigned byte, a char of 80 or more in hex could be negative and
        // print with extra digits.
        for (char byte : bytes)
            hex += QStringLiteral("%1 ").arg(quint8(byte), 2, 16, QLatin1Char('0')).toUpper();
        controls.convertAscii = hex;
        changed();
        return;
    }

    // "Add chords": without a chosen time signature there is no beat to place
    // the chord at, as with the keypad's half-bar key.
    if (controls.timeSignature.itemIndex < 0) {
        // Lowered again, or the next click would clear the chord name instead of trying once more.
        state.AsciiConvertDone = false;
        m_view->showMessage(foundation::UserMessage::alert(QStringLiteral("2912")));
        return;
    }
    const int index = controls.timeSignature.itemIndex;
    // The first eight entries stand for 2 to 9 beats; every later one counts as 12.
    const int beatsPerBar = index <= 7 ? index + 2 : 12;
    // Beats are counted through from bar 1: bar 3, beat 2 with four beats to the bar gives 2 * 4 +
    // 2 = 10.
    state.TimeMarkBeat = quint16((controls.bar - 1) * beatsPerBar + controls.beat);
    // The mark is written first, so that the two note lines below stand under their time.
    scriptTable.append(NextSequenceNo() + QStringLiteral(": * ") + FormatScriptLine(QString::number(state.TimeMarkBeat))
                 + QStringLiteral("; ") + QString::number(controls.bar) + QLatin1Char(',')
                 + QString::number(controls.beat) + QLatin1Char(' ') + controls.timeSignature.text());
    state.ChordNotesOn = state.ChordNotesOn.trimmed();
    state.ChordNotesOff = state.ChordNotesOff.trimmed();
    if (controls.addChordsPass != 0) {
        const QString pass = QLatin1Char('-') + QString::number(controls.addChordsPass) + QLatin1Char(' ');
        scriptTable.append(NextSequenceNo() + QLatin1Char(':') + FormatScriptLine(pass + state.ChordNotesOn)
                     + QStringLiteral(";Note On ") + controls.convertAscii);
        scriptTable.append(NextSequenceNo() + QLatin1Char(':') + FormatScriptLine(pass + state.ChordNotesOff)
                     + QStringLiteral(";Note Off ") + controls.convertAscii);
        // The pass holds for one chord only; the next is written without it unless it is chosen
        // again.
        controls.addChordsPass = 0;
    } else {
        scriptTable.append(NextSequenceNo() + QStringLiteral(": ") + FormatScriptLine(state.ChordNotesOn)
                     + QStringLiteral(";Note On ") + controls.convertAscii);
        scriptTable.append(NextSequenceNo() + QStringLiteral(": ") + FormatScriptLine(state.ChordNotesOff)
                     + QStringLiteral(";Note Off ") + controls.convertAscii);
    }
    state.ChordNotesOn.clear();
    state.ChordNotesOff.clear();
    state.ChordKeyNote.clear();
    controls.convertAscii.clear();
    // After adding, the button is ready for the next chord at once, unlike after a conversion.
    state.AsciiConvertDone = false;
    changed();
}

void ScriptEditor::convertHexToAscii()
{
    QString s = controls.convertHex;
    s.remove(QLatin1Char(' '));
    const qsizetype colon = s.indexOf(QLatin1Char(':'));
    if (colon >= 0)
        s.remove(0, colon + 1);
    s = foundation::cutBefore(s, QLatin1Char(';'));
    if (s.size() > 3 && s.startsWith(QLatin1Char('F'), Qt::CaseInsensitive) && s.at(2) != QLatin1Char('4'))
        s = QStringLiteral("F0") + s.mid(4, s.size() - 5);
    if (s.contains(QStringLiteral("F0437301522603")))
        s.remove(0, 20);
    s.remove(QLatin1Char('\t'));
    s.remove(QLatin1Char(' '));
    // A letter beyond F stops the conversion before the field is written, so the user's text is
    // still there to correct.
    for (QChar c : std::as_const(s)) {
        if ((c >= QLatin1Char('G') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('g') && c <= QLatin1Char('z'))) {
            m_view->showMessage(foundation::UserMessage::alert(QStringLiteral("2916")));
            return;
        }
    }
    // The bare digits are shown before the length check, so that with an odd count the user sees
    // what is left to complete.
    controls.convertHex = s;
    if (s.size() % 2 != 0) {
        changed();
        m_view->showMessage(
            foundation::UserMessage::alert(QStringLiteral("2917")));
        return;
    }
    QString text;
    for (qsizetype i = 0; i + 1 < s.size(); i += 2) {
        bool ok = false;
        const int byte = s.mid(i, 2).toInt(&ok, 16);
        // A pair that is no hex byte (a stray sign) cannot be a character.
        if (ok && byte >= 32 && byte <= 126)
            text += QChar(byte);
    }
    // These are the UTF-7 forms of the German umlauts and "ß". They consist of printable ASCII, so
    // the loop above has let them through and they can be replaced as whole texts.
    static const std::pair<const char*, const char16_t*> kUmlauts[] = {
        {"+AMQ-", u"\u00C4"}, {"+AOQ-", u"\u00E4"}, {"+ANw-", u"\u00DC"}, {"+APw-", u"\u00FC"},
        {"+ANY-", u"\u00D6"}, {"+APY-", u"\u00F6"}, {"+AN8-", u"\u00DF"}};
    for (const auto& [form, letter] : kUmlauts)
        text.replace(QLatin1String(form), QString::fromUtf16(letter));
    controls.convertHex = text;
    changed();
}

// The collected notes go with the text, because the field also holds the chord's name: notes left
// behind would be written under the next name.
void ScriptEditor::clearConverter()
{
    controls.convertAscii.clear();
    state.ChordNotesOn.clear();
    state.ChordNotesOff.clear();
    state.ChordKeyNote.clear();
    changed();
}

// CheckOnly is false, so both messages are really sent, in this order; their results are not
// looked at.
void ScriptEditor::requestScreenshot()
{
    SendHexString(QStringLiteral("F04373015109000000F7"), false);
    SendHexString(QStringLiteral("F0437301510900020104F7"), false);
}

// Keeps the caption right when the main window comes back by some way other than the switch.
void ScriptEditor::mainWindowRestored()
{
    controls.mainWindowSwitchCaption = QStringLiteral("Brenkolt Off");
    changed();
}

void ScriptEditor::switchMainWindow()
{
    // The caption is the only record of the state: "Off" names what the next click does, so it
    // means the main window is up.
    if (controls.mainWindowSwitchCaption == QLatin1String("Brenkolt Off")) {
        m_host->minimizeMainWindow();
        controls.mainWindowSwitchCaption = QStringLiteral("Brenkolt On");
    } else {
        // Set before the window is restored, with the same text mainWindowRestored writes, so a
        // call of that method on the way changes nothing.
        controls.mainWindowSwitchCaption = QStringLiteral("Brenkolt Off");
        m_host->restoreMainWindow();
    }
    changed();
}

} // namespace brenkolt::script
