// *.yms files: "Save *.yms", "Load *.yms" and the bank script that performing
// a song loads.

#include "script/script_editor.h"

#include "foundation/text_cuts.h"
#include "platform/paths/whole_file.h"
#include "script/script_find.h"
#include "script/script_lines.h"

#include "foundation/program_dir.h"
#include "platform/paths/file_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace brenkolt::script {

namespace {

// Splits a *.yms file in two: scriptFileBytes writes this line between the script table and the
// chord list, and readScriptFile and LoadScriptText send every line after it to the chords. Both
// readers look for it anywhere in a line and drop the line itself, so the marker does not reach
// either list. loadScript goes through readScriptFile and then afterLoad, while LoadScriptText
// does its own parsing and resetting.
const QString kChordMarker = QStringLiteral("* * * CHORD");

// Far more lines than any song's script has; a larger file is damaged or
// foreign and would hold the window for minutes.
constexpr qint64 kMaxScriptFileBytes = 8 * 1024 * 1024;

// Lines of a text file, CR LF or LF, as the window holds text (UTF-8). A file
// above the size limit is not read; oversize then holds its size.
bool readTextLines(const QString& path, QStringList& lines, qint64& oversize)
{
    // Callers tell the two failures apart by this value: it stays 0 when the file cannot be opened
    // and holds the size when the limit stopped the read.
    oversize = 0;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (file.size() > kMaxScriptFileBytes) {
        oversize = file.size();
        return false;
    }
    QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        return true;
    // Only the final line end is dropped, as split would otherwise yield an extra empty line.
    // "a\r\nb\r\n" is cut to "a\r\nb\r", splits into "a\r" and "b\r", and ends as the two lines
    // "a" and "b".
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(QString::fromUtf8(line));
    }
    return true;
}

QString withTrailingSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// A folder entry of the parent that equals the name when case is ignored.
QString existingFolder(const QString& parent, const QString& name)
{
    return platform::resolveCaseInsensitive(withTrailingSlash(parent) + name);
}

} // namespace

// Every line, the last one included, ends in CR LF; readTextLines takes that last end off again,
// so saving and loading do not add a blank line. The marker is written only when there are chords,
// so a script without them is just its table.
QByteArray scriptFileBytes(const QStringList& table, const QStringList& chordList)
{
    QByteArray bytes;
    const auto add = [&bytes](const QString& line) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    };
    for (const QString& line : table)
        add(line);
    if (!chordList.isEmpty()) {
        add(kChordMarker);
        for (const QString& line : chordList)
            add(line);
    }
    return bytes;
}

// Looks for the script in the subfolder of its first letter, then in the folder itself. When
// neither has it, the result is the path where it would belong, which need not exist, so the
// caller has to test it. "7up.yms" is tried in "0-9", then in "7", then unsorted, and falls back
// to "0-9/7up.yms".
QString bankScriptPath(const QString& FileName)
{
    const QFileInfo info(QDir::fromNativeSeparators(FileName));
    const QString folder = withTrailingSlash(info.path());
    const QString name = info.fileName();
    // A path that ends in "/" has no file name; returning here keeps at(0) below from reading an
    // empty string.
    if (name.isEmpty())
        return folder + name;
    const QChar first = name.at(0).toUpper();

    QStringList letterFolders;
    if (first.isDigit())
        letterFolders << QStringLiteral("0-9");
    letterFolders << QString(first);
    for (const QString& letter : std::as_const(letterFolders)) {
        const QString dir = existingFolder(folder, letter);
        if (dir.isEmpty())
            continue;
        const QString file = platform::resolveCaseInsensitive(withTrailingSlash(dir) + name);
        if (!file.isEmpty())
            return file;
    }
    // Not sorted yet: the script still lies in the bank script folder itself.
    const QString unsorted = platform::resolveCaseInsensitive(folder + name);
    if (!unsorted.isEmpty())
        return unsorted;
    return folder + letterFolders.constFirst() + QLatin1Char('/') + name;
}

QString ScriptEditor::scriptBaseDir() const
{
    return QDir::fromNativeSeparators(foundation::GetProgramDir()) + QStringLiteral("YMS/");
}

// Undoes the shortening done in saveScript and loadScript: "Bank/A/" is put below the base folder,
// while a folder outside it was stored as an absolute path and comes back unchanged.
QString ScriptEditor::folderBelowBase(const QString& relative) const
{
    const QString stored = QDir::fromNativeSeparators(relative);
    return QDir::isAbsolutePath(stored) ? stored : scriptBaseDir() + stored;
}

void ScriptEditor::saveScript()
{
    state.ScriptRunStarted = false;
    // Asked only for a changed 'V' script that has control lines and a "~" in its first line. Yes
    // sorts the script and ends here without writing a file; No clears the modified flag and goes
    // on to the save dialog.
    if (state.ScriptModified && state.ScriptSourceMode == QLatin1Char('V') && ScriptHasControlLines(QLatin1Char('1'))
        && !scriptTable.isEmpty() && scriptTable.line(0).contains(QLatin1Char('~'))) {
        if (m_view->ask(foundation::UserMessage{QStringLiteral("17266"), {}, {}, {}, foundation::UserMessage::Kind::Question})) {
            sortScript();
            return;
        }
        state.ScriptModified = false;
    }
    updateFirstTimeMarkBar();

    const QString base = scriptBaseDir();
    QString folder = folderBelowBase(state.ScriptDirectory);
    // A command line that holds a *.yms name, as loadScript leaves it there, takes precedence over
    // the remembered file name.
    if (controls.commandLine.contains(QLatin1String(".YMS"), Qt::CaseInsensitive))
        state.ScriptFileName = controls.commandLine;

    QString proposed;
    if (!state.ScriptFileName.trimmed().isEmpty()) {
        proposed = QDir::fromNativeSeparators(state.ScriptFileName);
        while (proposed.contains(QStringLiteral("//")))
            proposed.replace(QStringLiteral("//"), QStringLiteral("/"));
        // ScriptFileName is a bare name after a save but a full path after loadScript, so the
        // folder is added only when no "/" is present.
        if (!proposed.contains(QLatin1Char('/')))
            proposed = withTrailingSlash(folder) + proposed;
        const QString directory = QDir::fromNativeSeparators(state.ScriptDirectory);
        const QString name = QFileInfo(proposed).fileName();
        // Applies to a script with "$" in its second line while the stored directory has no "/",
        // as in the plain "Bank" that LoadScriptText sets. "abba.yms" then goes to "Bank/A/". A
        // name that begins with 7 goes to "Bank/7/", which bankScriptPath searches after "0-9".
        // Once the letter folder is stored, its "/" stops this step from running again.
        if (scriptTable.lineCount() > 1 && scriptTable.line(1).contains(QLatin1Char('$'))
            && !directory.contains(QLatin1Char('/')) && !name.isEmpty() && name.at(0).isLetterOrNumber()) {
            // Bank scripts sit in the folder of their first letter.
            state.ScriptDirectory = QStringLiteral("Bank/") + name.at(0).toUpper() + QLatin1Char('/');
            folder = folderBelowBase(state.ScriptDirectory);
            proposed = folder + name;
        }
    }

    const QString chosen = m_view->chooseSaveFile(folder, proposed, QLatin1String(kScriptFileFilter));
    if (chosen.isEmpty())
        return;
    const QFileInfo info(QDir::fromNativeSeparators(chosen));
    const QString chosenFolder = withTrailingSlash(info.path());
    // Folders below the base are stored relative to it: with base "C:/App/YMS/", choosing
    // "C:/App/YMS/Bank/A/" stores "Bank/A/". Choosing the base itself stores an empty string,
    // which folderBelowBase turns back into the base.
    state.ScriptDirectory = chosenFolder.startsWith(base) ? chosenFolder.mid(base.size()) : chosenFolder;
    state.ScriptFileName = info.fileName();

    // A failed write must leave the old file whole and say so.
    const QString reason =
        platform::writeWholeFile(info.filePath(), scriptFileBytes(scriptTable.lines(), chordList.lines()));
    // An empty reason means success. Only then are the lines marked as stored; after a failed
    // write holdsUnsavedLines goes on reporting them, and keepUnsavedLines relies on that.
    if (!reason.isEmpty())
        m_view->showMessage(foundation::UserMessage::alert(QStringLiteral("2909"), info.filePath(), reason));
    else
        markLinesStored();
    changed();
}

void ScriptEditor::loadScript()
{
    // The part-settings question depends on "Part change" as the load found
    // it; the preparation below unticks it.
    const bool partChangeWasTicked = controls.partChange.checked;
    // Stays set through the questions and the file dialog; afterLoad clears it, so every way out
    // of this method must pass through afterLoad.
    state.PartSettingsBusy = true;
    state.BeatDisplayWheelOffset = 0;
    state.BeatRowStartY = 0;
    state.RightPressMs = -1;
    state.RepetitionListBuilt = false;
    state.ScriptRunStarted = false;
    state.PassList.clear();
    state.JumpPassList.clear();
    if (m_settings->setup.script)
        controls.scriptSortEnabled = true;
    // Unticked and disabled here; afterLoad enables it again only for a first line that starts
    // with "-" and holds "(V)".
    controls.partChange = {false, false};
    state.TimeMarkBeat = 1;
    CloseOverlayText();
    ShowTimeMarkPosition();
    state.MarkedLineIndex = kNoLine;
    controls.commandLine = QStringLiteral("Edit table");
    controls.recordR1.checked = false;
    controls.recordR2.checked = false;
    controls.recordR3.checked = false;
    controls.recordLeft.checked = false;
    state.SearchPosition = 0;
    // Unticking the field in code does not run its handler, so recordOnChanged is called by hand,
    // and only when the state really changes.
    if (controls.recordOn.checked) {
        controls.recordOn.checked = false;
        m_record->recordOnChanged();
    }
    m_record->EnableRecordOptions(false);
    m_record->ResetRecordSettings();
    changed();

    // Yes empties the table and the chords. After No the old lines stay, and readScriptFile
    // appends the new file behind them.
    if (!scriptTable.isEmpty()
        && m_view->ask(foundation::UserMessage{QStringLiteral("17280"), {}, {}, {}, foundation::UserMessage::Kind::Question})) {
        state.ClearWithoutAsking = true;
        clearScript();
        scriptTable.clear();
        chordList.clear();
    }

    // Unsaved lines kept in front of the file stay unsaved.
    const bool keepsUnsavedLines = holdsUnsavedLines();

    // Only the question's Yes lets the part settings be read back after a recording.
    state.ApplyPartSettingsOnLoad = false;

    const QString base = scriptBaseDir();
    const QString chosen = m_view->chooseOpenFile(folderBelowBase(state.LastLoadDir),
                                                  QLatin1String(kScriptFileFilter));
    // Cancelling the dialog skips only this block. afterLoad still runs, as it has to clear the
    // busy flag and show the table again.
    if (!chosen.isEmpty()) {
        const QFileInfo info(QDir::fromNativeSeparators(chosen));
        state.ScriptFileName = info.filePath();
        const QString folder = withTrailingSlash(info.path());
        state.LastLoadDir = folder.startsWith(base) ? folder.mid(base.size()) : folder;
        state.ScriptDirectory = state.LastLoadDir;
        m_view->setTableVisible(false);
        // Taken before the file is read, since readScriptFile numbers the new lines differently
        // when older ones stand in front. A blank first line counts as no table.
        const bool keptTable = !scriptTable.line(0).trimmed().isEmpty();
        state.MarkedLineIndex = kNoLine;
        controls.commandLine = info.fileName();
        readScriptFile(info.filePath(), keptTable);
        // Asked after reading, because only then is it known whether the table holds part
        // settings. afterLoad acts on the answer, so it must come later.
        if (partChangeWasTicked && holdsPartSettingLines(scriptTable))
            state.ApplyPartSettingsOnLoad =
                m_view->ask(foundation::UserMessage{QStringLiteral("17281"), {}, {}, {}, foundation::UserMessage::Kind::Question});
    }
    afterLoad();
    if (!keepsUnsavedLines)
        markLinesStored();
}

// Compares the table with the copy last marked as stored, so an edit that is undone by hand no
// longer counts. An empty table has nothing to lose and gives false.
bool ScriptEditor::holdsUnsavedLines() const
{
    return !scriptTable.isEmpty() && scriptTable.lines() != m_storedLines;
}

// True means that unsaved lines are still there after the user chose to save: the dialog was
// cancelled, the write failed, or saveScript sorted instead. False covers both nothing to save and
// a No, so the caller may then go on.
bool ScriptEditor::keepUnsavedLines()
{
    if (!holdsUnsavedLines())
        return false;
    if (!m_view->ask(foundation::UserMessage{QStringLiteral("17294"), {}, {}, {}, foundation::UserMessage::Kind::Question}))
        return false;
    saveScript();
    return holdsUnsavedLines();
}

// A size of 0 stands for a file that could not be opened, and for that no message appears here.
void ScriptEditor::reportOversize(const QString& path, qint64 size)
{
    if (size > 0)
        m_view->showMessage(foundation::UserMessage::alert(QStringLiteral("17293"), path, QString::number(size)));
}

void ScriptEditor::readScriptFile(const QString& path, bool keptTable)
{
    QStringList lines;
    qint64 oversize = 0;
    if (!readTextLines(path, lines, oversize)) {
        reportOversize(path, oversize);
        return;
    }
    // A starting value only: afterLoad changes it when the table's first line names another mode.
    // The busy flag set next is also cleared there, not here.
    state.ScriptSourceMode = QLatin1Char('V');
    state.ScriptLoadBusy = true;
    state.OpenedScriptFile = path;

    QStringList table;
    QStringList chords;
    bool inChords = false;
    int count = 0;
    for (const QString& raw : std::as_const(lines)) {
        if (raw.contains(kChordMarker)) {
            inChords = true;
            continue;
        }
        if (inChords) {
            chords.append(raw);
            continue;
        }
        // Takes five characters from the "O" on: ";*** OTS 1" gives "OTS 1", and the caption
        // becomes "Create OTS 1".
        const qsizetype ots = raw.indexOf(QStringLiteral(";*** OTS"));
        if (ots >= 0 && raw.contains(QStringLiteral(".STY  (O) ***")))
            controls.createOtsCaption = QStringLiteral("Create ") + raw.mid(ots + 5, 5);
        QString line = raw;
        // Lines that already have a ":" keep their number. The others are numbered from 0, and
        // count moves on only for these. Behind a kept table a "1" goes in front of the number,
        // but only after ReadDspSettingLine has seen the line without it.
        if (!line.contains(QLatin1Char(':'))) {
            line = fiveDigitNumber(count) + QStringLiteral(": ") + line;
            m_record->ReadDspSettingLine(line);
            if (keptTable)
                line.prepend(QLatin1Char('1'));
            ++count;
        }
        table.append(line);
    }
    scriptTable.appendLines(table);
    chordList.appendLines(chords);
    state.CurrentTableLine = scriptTable.lineCount() - 1;
}

void ScriptEditor::afterLoad()
{
    if (state.ApplyPartSettingsOnLoad && !scriptTable.line(0).isEmpty())
        m_record->ReadPartSettingsFromScript();
    controls.nextJump = CountJumpLines();

    // The first line's tag sets the mode; the tests run in this order, so "(C)" wins when several
    // tags are present. Without a known tag the mode stays as it was.
    if (!scriptTable.isEmpty()) {
        const QString first = scriptTable.line(0);
        if (first.contains(QStringLiteral("(C)"))) {
            state.ScriptSourceMode = QLatin1Char('C');
            controls.createOtsEnabled = true;
        } else if (first.contains(QStringLiteral("(O)"))) {
            state.ScriptSourceMode = QLatin1Char('O');
            controls.createOtsEnabled = true;
        } else if (first.contains(QStringLiteral("(M)"))) {
            state.ScriptSourceMode = QLatin1Char('M');
            controls.createOtsEnabled = true;
        } else if (first.startsWith(QLatin1Char('-')) && first.contains(QStringLiteral("(V)"))) {
            state.ScriptSourceMode = QLatin1Char('V');
            controls.createOtsEnabled = false;
            controls.partChange.enabled = true;
        }
        m_record->ReadPartSettingsFromScript();
        controls.harmonyOn.checked = m_record->GetHarmonyState() == 1;

        const foundation::SetupValues& setup = m_settings->setup;
        // Builds the text to look for from a channel counted from 1: channel 1 gives "B0 48 40"
        // and 16 gives "BF 48 40". A channel of 0 gives an empty string, which would be found in
        // every line, hence the isEmpty tests in the loop.
        const auto sustainCode = [](int channel) {
            return channel > 0 ? QLatin1Char('B') + QString::number(channel - 1, 16).toUpper() + QStringLiteral(" 48 40")
                               : QString();
        };
        const QString r1 = sustainCode(setup.r1Channel);
        const QString r2 = sustainCode(setup.r2Channel);
        const QString r3 = sustainCode(setup.r3Channel);
        const QString partHead = QStringLiteral("F0 43 73 01 50 08");
        const QString insertionHead = QStringLiteral("F0 43 10 4C 03");
        for (const QString& line : scriptTable.lines()) {
            // The R1 code counts only in mode 'V', the R2 and R3 codes in every mode.
            if ((!r1.isEmpty() && state.ScriptSourceMode == QLatin1Char('V') && line.contains(r1))
                || (!r2.isEmpty() && line.contains(r2)) || (!r3.isEmpty() && line.contains(r3)))
                controls.sustain.checked = false;
            const qsizetype part = line.indexOf(partHead);
            const qsizetype insertion = line.indexOf(insertionHead);
            if (part >= 0 || insertion >= 0) {
                state.PartNumberShift = m_settings->PartAddressingMode > 1 ? 1 : 0;
                // The offsets skip the head and one blank: the part head has 17 characters, so its
                // code starts at 18, and the insertion head has 14, so its code starts at 15. The
                // part head wins when a line has both.
                state.PartHexCode = part >= 0 ? line.mid(part + 18, 2) : line.mid(insertion + 15, 2);
                m_record->ReadDspSettingLine(line);
            }
        }
        m_record->UpdateDspSettings();
    }

    updateFirstTimeMarkBar();
    state.ScriptLoadBusy = false;
    pumpEvents();
    // Cleared after pumpEvents, so that a change flagged while events run does not leave the fresh
    // script marked as modified.
    state.ScriptModified = false;
    state.PartSettingsBusy = false;
    controls.helpPictureVisible = false;
    m_view->setTableVisible(true);
    changed();
}

// FullName receives the path in every case, even when no such file exists.
void ScriptEditor::LoadScriptText(const QString& FileName, QString& FullName)
{
    state.BankScriptActive = false;
    state.ScriptDirectory = QStringLiteral("Bank");
    const QString path = bankScriptPath(FileName);
    FullName = path;

    // Without a script for the song, a visible window asks before the old table is emptied and
    // keeps it on No. A hidden window empties it without asking.
    if (!QFileInfo::exists(path)) {
        state.BeatDisplayWidth = 0;
        if (m_view->isWindowVisible()) {
            if (!scriptTable.isEmpty()
                && m_view->ask(
                    foundation::UserMessage{QStringLiteral("2429"), path, {}, {}, foundation::UserMessage::Kind::Question}, true)) {
                scriptTable.clear();
                chordList.clear();
            }
        } else {
            scriptTable.clear();
            chordList.clear();
        }
        state.ScriptResumeLine = kNoLine;
        return;
    }

    // These must be reset before parsing, since readBeatSizeLine only switches the head and
    // eighths flags on and JumpLineCount only counts up; otherwise the previous song's values
    // would remain.
    state.BeatDisplayWidth = 0;
    state.BeatDisplayHead = false;
    state.BeatDisplayEighths = false;
    state.JumpLineCount = 0;
    state.ScriptBeatSize = kBeatSizeNotGiven;
    scriptTable.clear();
    QStringList lines;
    qint64 oversize = 0;
    if (!readTextLines(path, lines, oversize)) {
        reportOversize(path, oversize);
        return;
    }
    // A script always replaces the chord list too; the previous song's chords
    // must not run with this one.
    chordList.clear();
    ClearScriptState();
    state.ScriptDirectory = QStringLiteral("Bank");
    state.CurrentTableLine = kNoLine;
    m_view->setTableVisible(false);
    state.OpenedScriptFile = path;

    QStringList table;
    QStringList chords;
    bool inChords = false;
    for (const QString& line : std::as_const(lines)) {
        if (line.contains(kChordMarker)) {
            inChords = true;
            continue;
        }
        if (inChords) {
            chords.append(line);
            continue;
        }
        if (line.contains(QLatin1Char('~')))
            readBeatSizeLine(line);
        const qsizetype dollar = line.indexOf(QLatin1Char('$'));
        // A jump line has a second "$" after the first and before the next ";". "$3$ ;x" counts,
        // "$3 ;x$" does not.
        if (dollar >= 0 && foundation::cutBefore(line.mid(dollar + 1), QLatin1Char(';')).contains(QLatin1Char('$')))
            ++state.JumpLineCount;
        table.append(line);
    }
    scriptTable.appendLines(table);
    chordList.appendLines(chords);

    state.BeatDisplayWheelOffset = 0;
    state.BeatRowStartY = 0;
    state.BeatStoredX = 0;
    state.BeatStoredY = 0;
    state.RightPressMs = -1;
    state.RepetitionListBuilt = false;
    state.ScriptRunStarted = false;
    state.PassList.clear();
    state.JumpPassList.clear();
    m_view->setTableVisible(true);
    // 0 resumes at the first line; the branch for a missing script sets kNoLine instead.
    state.ScriptResumeLine = 0;
    state.ScriptModified = false;
    markLinesStored();
    changed();
}

// Takes the marks out one by one until only the width is left. "~12/8= 40" sets the head flag and
// becomes "12/8 40"; the signature "12/8" gives 12 beats if the list has it, and the remaining
// "40" is the width.
void ScriptEditor::readBeatSizeLine(const QString& line)
{
    QString t = line.mid(line.indexOf(QLatin1Char('~')) + 1);
    if (t.contains(QLatin1Char('|'))) {
        controls.beatHalfSize.checked = true;
        // The program writes the 50% mark right after the signature; left in,
        // it would spoil both the signature and the width.
        t.remove(QLatin1Char('|'));
    }
    t = foundation::cutBefore(t, QLatin1Char(';'));
    if (t.contains(QLatin1Char('='))) {
        state.BeatDisplayHead = true;
        t.remove(QLatin1Char('='));
    }
    if (t.contains(QLatin1Char('+'))) {
        state.BeatDisplayEighths = true;
        t.remove(QLatin1Char('+'));
    }
    const qsizetype slash = t.indexOf(QLatin1Char('/'));
    if (slash >= 0) {
        // Two characters before the "/" hold the numerator, one or two digits.
        const qsizetype start = qMax<qsizetype>(0, slash - 2);
        QString signature = t.mid(start, slash + 3);
        signature.remove(QLatin1Char('\t'));
        signature.remove(QLatin1Char(' '));
        t.remove(start, 5);
        if (controls.timeSignature.selectText(signature)) {
            bool ok = false;
            const int beats = signature.left(signature.indexOf(QLatin1Char('/'))).toInt(&ok);
            if (ok)
                state.ScriptBeatSize = beats;
        }
        // Still not given means that neither this line nor an earlier "~" line yielded a beat
        // count.
        if (state.ScriptBeatSize == kBeatSizeNotGiven)
            m_host->setMainTimeSignatureAuto();
    }
    bool ok = false;
    // Text that is not a number, or none at all, gives width 0.
    const int width = QString(t).remove(QLatin1Char('\t')).trimmed().toInt(&ok);
    state.BeatDisplayWidth = ok ? width : 0;
}

} // namespace brenkolt::script
