// Writing the commands of the MFC10 list into the script: a time mark for
// the chosen bar and beat, then the command's lines, in normal or loop-pass
// form.

#include "script/script_editor.h"

#include "script/beat_display_control.h"
#include "script/script_lines.h"

#include "foundation/program_dir.h"

#include <QDir>

namespace brenkolt::script {

namespace {

// Accepts whole pairs of upper-case hex digits: "3C" passes, while "3c", "3" and an empty string
// fail. The empty case matters because writeMfcCommand() passes an empty code for an entry that
// has no comma.
bool isHexCode(const QString& code)
{
    if (code.isEmpty() || code.size() % 2 != 0)
        return false;
    for (QChar c : code) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'))))
            return false;
    }
    return true;
}

} // namespace

void ScriptEditor::openMfcChooser()
{
    // One-shot flag: it swallows a single opening and clears itself, so the next call opens the
    // chooser as usual.
    if (state.MfcClickSuppressed) {
        state.MfcClickSuppressed = false;
        return;
    }
    controls.hexKeypadVisible = false;
    controls.mfcCloseEnabled = true;
    controls.sectionTabsVisible = true;
    controls.mfcChooserText = QStringLiteral("Exit");
    controls.mfcChooserVisible = true;
    if (mfcCommands.isEmpty())
        mfcCommands.addBuiltIns();
    // Read again only while none of the file's rows is offered.
    if (!mfcCommands.fileRowOffered()) {
        const foundation::UserMessage bad = mfcCommands.readFile(
            mfc10FilePath(QDir::fromNativeSeparators(foundation::GetProgramDir())), m_settings->setup.keyboardType);
        if (!bad.isEmpty())
            m_view->showMessage(bad);
    }
    changed();
}

void ScriptEditor::HideMfcChooser()
{
    controls.mfcChooserVisible = false;
    ReselectMarkedLine(state.MarkedLineIndex);
    changed();
}

void ScriptEditor::closeMfcList()
{
    controls.sectionTabsVisible = false;
    controls.hexKeypadVisible = true;
    controls.mfcCloseEnabled = false;
    changed();
}

// The separators decide the form of an entry, and the order of the tests matters. A message pair
// may itself start with an asterisk, so it has to be recognised before the plain asterisk form.
void ScriptEditor::writeMfcCommand(int index, const QString& text)
{
    ScriptControls& c = controls;
    // Tested before the index is looked at, so "Exit" works with whatever index comes along.
    if (text == QLatin1String("Exit")) {
        c.mfcCloseHint = QStringLiteral("Writes the last used MFC10 command at the selected position into the script.");
        c.mfcCloseEnabled = true;
        HideMfcChooser();
        return;
    }
    // Without a colon indexOf() gives -1, so mid(0) keeps the whole text; "12: Fill" gives "Fill".
    const QString name = text.mid(text.indexOf(QLatin1Char(':')) + 1).trimmed();
    // The same index addresses the items shown and the commands behind them, so both lists must
    // keep their rows in step.
    const QStringList& items = mfcCommands.items();
    if (index >= 0 && index < items.size()) {
        const QString item = items.at(index);
        c.mfcCloseHint = QStringLiteral("***     ") + item.mid(item.indexOf(QLatin1Char(':')) + 1) + QStringLiteral("     ***");
        c.mfcCloseEnabled = true;
    }
    // A text typed by hand that is no item writes nothing.
    if (index < 0 || index >= mfcCommands.commands().size() || items.at(index) != text) {
        HideMfcChooser();
        return;
    }

    const bool loopPass = c.chosenPassColour == kHighlightColour;
    const int pass = c.chosenPass;
    if (loopPass) {
        // Counts beats from the start of the script: bar 3, beat 2 with a BeatSignatureCode() of 4
        // gives 2 * 4 + 2 = 10, looked up as "*10".
        const int mark = (c.bar - 1) * beat().display().BeatSignatureCode() + c.beat;
        if (state.TimeMarkTable.contains(QLatin1Char('*') + QString::number(mark)) && pass > 0) {
            c.nextJump = pass;
            nextJumpChanged();
        }
    }
    // Pass 2 gives "-2 " in front of the command; outside a loop pass the part stays empty.
    const QString passPart = loopPass ? QStringLiteral("-") + QString::number(pass) + QLatin1Char(' ') : QString();
    const QString entry = mfcCommands.commands().at(index);
    // The number is drawn at the moment a line is appended, so the order of the calls below is
    // also the order of the numbering.
    const auto line = [this](const QString& body) { scriptTable.append(NextSequenceNo() + QStringLiteral(": ") + body); };

    if (entry.contains(kKeyPairSeparator)) {
        const QString down = entry.section(kKeyPairSeparator, 0, 0).trimmed();
        // Section 1 without an end takes everything after the first separator, further separators
        // included.
        const QString up = entry.section(kKeyPairSeparator, 1).trimmed();
        InsertTimeMark(QLatin1Char('A'));
        if (!down.isEmpty())
            line(passPart + FormatScriptLine(down) + QLatin1Char(';') + name + QStringLiteral("  (Key down)"));
        if (!up.isEmpty())
            line(passPart + FormatScriptLine(up) + QLatin1Char(';') + name + QStringLiteral("  (Key Up)"));
    } else if (entry.contains(kMessagePairSeparator)) {
        QString down = entry.section(kMessagePairSeparator, 0, 0).trimmed();
        if (down.contains(QLatin1Char('*')))
            down.remove(0, 1);
        const QString up = entry.section(kMessagePairSeparator, 1).trimmed();
        InsertTimeMark(QLatin1Char('A'));
        line(FormatScriptLine(down.trimmed()) + QLatin1Char(';') + name);
        if (!up.isEmpty())
            line(FormatScriptLine(up) + QLatin1Char(';') + name);
    } else if (entry.startsWith(QLatin1Char('*')) && entry.size() > 1) {
        InsertTimeMark(QLatin1Char('A'));
        line(passPart + FormatScriptLine(entry.mid(1).trimmed()) + QLatin1Char(';') + name);
    } else {
        const qsizetype comma = entry.indexOf(QLatin1Char(','));
        const QString code = comma < 0 ? QString() : entry.left(comma).trimmed();
        if (!isHexCode(code)) {
            // The alert comes before InsertTimeMark() is reached, so a bad code leaves no time
            // mark without a command.
            m_view->showMessage(foundation::UserMessage::alert(QStringLiteral("17221"), text));
        } else {
            // Brings the code to two upper-case digits: "0F" keeps its leading zero and "003C"
            // becomes "3C".
            const QString key = QStringLiteral("%1").arg(code.toInt(nullptr, 16), 2, 16, QLatin1Char('0')).toUpper();
            // Builds a MIDI note-on. With a channel digit of 2 and key 3C the two lines carry "92
            // 3C 7F" and "92 3C 00"; velocity 00 counts as the release.
            const QString note = QLatin1Char('9') + m_settings->Mfc10ChannelHex + QLatin1Char(' ') + key;
            const QString tabs(5, QLatin1Char('\t'));
            // These lines do not pass through FormatScriptLine(), so the leading space is set here
            // when there is no pass part.
            const QString lead = loopPass ? passPart : QStringLiteral(" ");
            InsertTimeMark(QLatin1Char('A'));
            line(lead + note + QStringLiteral(" 7F") + tabs + QLatin1Char(';') + name + QStringLiteral("  (Key down)"));
            line(lead + note + QStringLiteral(" 00") + tabs + QLatin1Char(';') + name + QStringLiteral("  (Key Up)"));
        }
        c.mfcChooserText = QStringLiteral("Exit");
    }
    HideMfcChooser();
}

} // namespace brenkolt::script
