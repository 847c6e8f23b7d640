// What the script window's keypads, section tabs, chord keys and the
// vocal-harmony list do to the script and the window's fields.

#include "script/script_editor.h"

#include "script/script_lines.h"
#include "script/script_runner.h"

#include "foundation/program_dir.h"

#include <QDir>

namespace brenkolt::script {

namespace {

// ChordNotesOn refuses further notes from this length on (twelve notes).
constexpr int kChordTextLimit = 100;

// Returns a reference, so the caller writes straight into the control. Every field other than the
// first two ends at convertAscii, so isKeypadTextField has to be checked first.
QString& keypadTextField(ScriptControls& c, int field)
{
    if (field == kCommandLineField)
        return c.commandLine;
    if (field == kConvertHexField)
        return c.convertHex;
    return c.convertAscii;
}

} // namespace

// Text fields are changed here and give no value. For a number field the typed value is returned,
// and applying it is left to the caller. Tab 0 and tabs past the captions do nothing.
std::optional<int> ScriptEditor::pressHexKey(int tab)
{
    const int field = state.ActiveEditField;
    if (tab <= 0 || tab >= hexKeypadCaptions().size())
        return std::nullopt;
    if (isKeypadTextField(field)) {
        QString& text = keypadTextField(controls, field);
        // KeypadInput carries the input from key to key and is copied into the field, so the two
        // agree after each key.
        state.KeypadInput = typeHexKey(field, state.KeypadInput, text, tab);
        text = state.KeypadInput;
        if (field == kCommandLineField)
            state.MarkedLineIndex = kNoLine;
        changed();
        return std::nullopt;
    }
    if (!isKeypadNumberField(field))
        return std::nullopt;
    state.KeypadInput = typeHexKey(field, state.KeypadInput, QString(), tab);
    // Input that is not a whole number yet gives no value but stays in KeypadInput for the next
    // key.
    bool ok = false;
    const int value = state.KeypadInput.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

void ScriptEditor::pressSectionTab(int tab)
{
    if (tab <= 0 || tab >= sectionTabCaptions().size())
        return;
    ScriptControls& c = controls;
    c.mfcCloseEnabled = false;
    const int section = sectionTabByte(tab);
    // A negative byte means that the tab is not a style section; it is then the half-bar tab or an
    // entry of the command chooser.
    if (section >= 0) {
        // Always two upper-case digits: 8 becomes "08" and 10 becomes "0A".
        const QString ss = QStringLiteral("%1").arg(section, 2, 16, QLatin1Char('0')).toUpper();
        QString caption = sectionTabCaptions().at(tab);
        caption.replace(QLatin1String("  "), QLatin1String(" "));
        const QString tail = QString(4, QLatin1Char('\t')) + QLatin1Char(';') + caption;
        const QString down = QStringLiteral("F0 43 7E 00 ") + ss + QStringLiteral(" 7F F7 ") + tail;
        const QString up = QStringLiteral("F0 43 7E 00 ") + ss + QStringLiteral(" 00 F7") + tail;
        InsertTimeMark(QLatin1Char('A'));
        QString lead = QStringLiteral(":  ");
        bool write = true;
        // With a highlighted pass the lines carry its number: pass 2 gives ": -2 F0 43 ..."
        // instead of ":  F0 43 ...". If CheckSelectedPass refuses, neither line is written.
        if (c.chosenPassColour == kHighlightColour) {
            write = CheckSelectedPass();
            lead = QStringLiteral(": -") + QString::number(c.chosenPass) + QLatin1Char(' ');
        }
        if (write) {
            // Key down (7F) has to stand before key up (00). Each line fetches its own sequence
            // number just before it is appended.
            scriptTable.append(NextSequenceNo() + lead + down + QStringLiteral("  (Key down)"));
            scriptTable.append(NextSequenceNo() + lead + up + QStringLiteral("  (Key up)"));
        }
    } else if (tab == kHalfBarTab) {
        // The list index starts at 0 and the beat at 1, so index 3 gives beat 4. A negative index
        // means that no signature is chosen.
        if (c.timeSignature.itemIndex < 0)
            m_view->showMessage(foundation::UserMessage::alert(QStringLiteral("2912")));
        else
            c.beat = c.timeSignature.itemIndex + 1;
    } else {
        const QStringList& items = mfcCommands.items();
        const int index = findChooserItem(items, sectionTabKey(tab));
        // The pass is checked only when the chooser has an entry for the tab. The close button,
        // disabled above, comes back only if a command is written.
        if (index >= 0 && CheckSelectedPass()) {
            c.mfcCloseEnabled = true;
            c.mfcChooserText = items.at(index);
            writeMfcCommand(index, items.at(index));
        }
    }
    // Stands outside the chain above, so it runs whichever branch the tab took.
    if (tab == kTabOffTab) {
        c.sectionTabsVisible = false;
        c.hexKeypadVisible = true;
    }
    changed();
}

void ScriptEditor::enterChordKeys()
{
    if (state.TimeMarkTable.isEmpty()) {
        // A script without time marks gets its tables first; the next click
        // enters the mode.
        state.TimeMarkTable = QStringList(QString());
        state.TimeMarkPassTable = QList<TimeMarkPassRow>(1, TimeMarkPassRow{});
        return;
    }
    ScriptControls& c = controls;
    runner().ResetScriptToStart();

    QString position = QStringLiteral("0,0");
    if (!scriptTable.isEmpty()) {
        const QString first = scriptTable.line(0);
        const qsizetype at = first.indexOf(QLatin1String("SCREEN:"), 0, Qt::CaseInsensitive);
        if (at >= 0) {
            // The 7 skips "SCREEN:". "SCREEN: 120, 80" gives "120,80"; with fewer than two values
            // the position stays "0,0".
            const QStringList numbers = first.mid(at + 7).split(QLatin1Char(','));
            if (numbers.size() >= 2)
                position = numbers.at(0).trimmed() + QLatin1Char(',') + numbers.at(1).trimmed();
        }
    }
    MoveBeatDisplay(position);

    c.passView = QStringLiteral("0");
    c.secondPassView = QStringLiteral("0");
    c.chosenPass = 0;
    c.addChordsPass = 0;
    keypad.addChordsPassVisible = true;

    c.asciiToHexCaption = QStringLiteral("Add chords");
    keypad.convertAsciiReadOnly = true;
    clearConverter();
    // A conversion done before would make every "Add chords" only empty the
    // chord's names, as the read-only field can no longer be clicked to reset it.
    state.AsciiConvertDone = false;

    keypad.chordKeyMode = true;
    c.hexKeypadVisible = false;
    // "Add chords" and "Clear" stay usable while the run controls are locked.
    c.converterPanelVisible = false;
    SetRunMode(false);
}

// False is returned only when no chord channel is set; the note's name has been added to the text
// by then. A key without a name does nothing and counts as handled.
bool ScriptEditor::pressNoteKey(const NoteKey& key)
{
    if (key.name.isEmpty())
        return true;
    ScriptControls& c = controls;
    state.ChordKeyNote = QStringLiteral("9X ") + QStringLiteral("%1").arg(key.note, 2, 16, QLatin1Char('0')).toUpper();
    // Each name gets a "-" in front and the first one loses it again, so three keys give "C-E-G".
    c.convertAscii += QLatin1Char('-') + key.name;
    if (c.convertAscii.startsWith(QLatin1Char('-')))
        c.convertAscii.remove(0, 1);
    const int channel = m_settings->setup.chordChannel;
    if (channel <= 0) {
        changed();
        return false;
    }
    // The X holds the place of the channel digit: channel 1 gives 0, channel 16 gives F, and
    // anything higher is held at F. Note 60 on channel 1 becomes "90 3C".
    state.ChordKeyNote.replace(QLatin1Char('X'), QString::number(qBound(1, channel, 16) - 1, 16).toUpper());
    // Each note adds nine characters, as in "90 3C 7F ". After eleven notes the text has 99, so a
    // twelfth still fits and makes 108; the thirteenth is refused with a message.
    if (state.ChordNotesOn.size() < kChordTextLimit) {
        state.ChordNotesOn += state.ChordKeyNote + QStringLiteral(" 7F ");
        // The same notes with velocity 00, which MIDI treats as note off. Both texts grow
        // together, so every note that is switched on has its counterpart.
        state.ChordNotesOff += state.ChordKeyNote + QStringLiteral(" 00 ");
    } else {
        m_view->showMessage(
            foundation::UserMessage::alert(QStringLiteral("2913")));
    }
    changed();
    return true;
}

// Takes back the keypad and panel settings of enterChordKeys and unlocks the run controls; the
// pass fields keep the 0 they were given there.
void ScriptEditor::leaveChordKeys()
{
    ScriptControls& c = controls;
    keypad.chordKeyMode = false;
    keypad.convertAsciiReadOnly = false;
    keypad.addChordsPassVisible = false;
    c.converterPanelVisible = true;
    c.hexKeypadVisible = true;
    c.asciiToHexCaption = QStringLiteral("ASCII to HEX");
    SetRunMode(true);
}

void ScriptEditor::toggleVocalHarmonyList(const QString& languageCode)
{
    if (keypad.vocalHarmonyVisible) {
        HideVocalHarmonyList();
        return;
    }
    keypad.vocalHarmonyVisible = true;
    keypad.vocalHarmonyCaption = QStringLiteral("Close VH");
    const bool genos = m_settings->KeyboardIsGenosOrSX;
    // The result of fill is held until changed() has run, so the window is already up to date when
    // a message appears.
    const foundation::UserMessage bad = vocalHarmony.fill(
        vocalHarmonyFilePath(QDir::fromNativeSeparators(foundation::GetProgramDir()), genos, languageCode), genos);
    changed();
    if (!bad.isEmpty())
        m_view->showMessage(bad);
}

void ScriptEditor::HideVocalHarmonyList()
{
    keypad.vocalHarmonyVisible = false;
    keypad.vocalHarmonyCaption = QStringLiteral("VH");
    ReselectMarkedLine(state.MarkedLineIndex);
    changed();
}

void ScriptEditor::writeVocalHarmonyItem(int index)
{
    const ScriptControls& c = controls;
    // -1 stands for no highlighted pass.
    const int pass = c.chosenPassColour == kHighlightColour ? c.chosenPass : -1;
    const QStringList lines = vocalHarmonyLines(vocalHarmony, index, m_settings->KeyboardIsGenosOrSX, pass);
    // Leaves before InsertTimeMark, so an index outside the list does not put a stray time mark
    // into the script.
    if (index < 0 || index >= vocalHarmony.items().size())
        return;
    InsertTimeMark(QLatin1Char('A'));
    for (const QString& line : lines)
        scriptTable.append(NextSequenceNo() + line);
}

void ScriptEditor::clearVocalHarmonyList()
{
    vocalHarmony.clear();
    changed();
}

} // namespace brenkolt::script
