// Record On/Off and the controls of "Record setting": what switching the
// recording prepares in the table and the counters, how the boxes pull each
// other along, "Apply" and "Crash".

#include "capture/part_settings.h"

#include "capture/record_parts.h"
#include "midi/registration_select.h"
#include "platform/paths/whole_file.h"
#include "script/script_editor.h"
#include "script/script_find.h"
#include "script/script_lines.h"
#include "script/script_runner.h"

#include <QRegularExpression>

#include <algorithm>

namespace brenkolt::capture {

namespace {

const QString kGmResetKey = QStringLiteral("F07E7F0901F7");
const QString kXgResetKey = QStringLiteral("F043104C00007E00F7");
const QString kGmResetCode = QStringLiteral("F0 7E 7F 09 01 F7 00");
const QString kXgResetCode = QStringLiteral("F0 43 10 4C 00 00 7E 00 F7 00");

// The lines "Part change" offers to remove when it is unticked: the part
// switches, the DSP parameters 04 and 03 of each part, the harmony and the
// effect lines of part 0.
const char* const kPartChangeLineKeys[] = {
    "F043730150080100", "F043730150080200", "F043730150080300", "F043730150080400",
    "F043730150080104", "F043730150080204", "F043730150080304", "F043730150080404",
    "F043730150080103", "F043730150080203", "F043730150080303", "F043730150080403",
};
const char* const kPartChangeTailKeys[] = {
    "F043730150080000", "F043730150040000", "F043730150080403", "F043730150080003", "F043730150080004",
};

// The on/off line numbers of the four part toggles.
const int kToggleLineNumbers[] = {10011, 10012, 10013, 10014};

// The harmony line's number when a recording starts or the box changes, and under "Apply".
constexpr int kHarmonySwitchLine = 10015;
constexpr int kHarmonyApplyLine = 10515;

// The sustain line of R1, R2 and R3 is written under these numbers.
const int kSustainLineNumbers[] = {99993, 99994, 99995};

QString hexByte(int value)
{
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

} // namespace

void PartSettings::setBox(script::CheckState& Box, bool Checked)
{
    if (Box.checked == Checked)
        return;
    Box.checked = Checked;
    script::ScriptControls& c = m_editor.controls;
    if (&Box == &c.recordOn)
        recordOnChanged();
    else if (&Box == &c.recordChords)
        recordChordsChanged();
    else if (&Box == &c.recordR1)
        partToggleChanged(1);
    else if (&Box == &c.recordR2)
        partToggleChanged(2);
    else if (&Box == &c.recordR3)
        partToggleChanged(3);
    else if (&Box == &c.recordLeft)
        partToggleChanged(4);
    else if (&Box == &c.keyboardChannel1On)
        partToggleChanged(0);
    else if (&Box == &c.noChord)
        noChordChanged();
    else if (&Box == &c.noPartNotes)
        noPartNotesChanged();
    else if (&Box == &c.allOn)
        allOnChanged();
    else if (&Box == &c.partChange)
        partChangeChanged();
    else if (&Box == &c.timeMarker)
        timeMarkerChanged();
    else if (&Box == &c.sustain)
        sustainChanged();
    else if (&Box == &c.dspR1)
        dspBoxChanged(1);
    else if (&Box == &c.dspR2)
        dspBoxChanged(2);
    else if (&Box == &c.dspR3)
        dspBoxChanged(3);
    else if (&Box == &c.dspLeft)
        dspBoxChanged(4);
    else if (&Box == &c.importLog)
        importLogChanged();
    else if (&Box == &c.harmonyOn)
        harmonyOnChanged();
    else if (&Box == &c.getStyle)
        getStyleChanged();
    else if (&Box == &c.runScript)
        m_editor.runner().runScriptToggled();
}

// --- Record On / Record Off

void PartSettings::continueLineNumbering()
{
    const script::ScriptTable& table = m_editor.scriptTable;
    QString last = table.isEmpty() ? QString() : table.line(table.lineCount() - 1).trimmed();
    if (last.contains(QLatin1Char(':')))
        last = last.left(5);
    bool ok = false;
    const int number = last.trimmed().toInt(&ok);
    m_editor.ScriptLineCounter = ok ? number + 1 : 0;
}

void PartSettings::recordOnChanged()
{
    script::ScriptEditor& e = m_editor;
    script::ScriptControls& c = e.controls;
    const bool down = c.recordOn.checked;

    e.CloseOverlayText();
    e.state.ScriptSourceMode = QLatin1Char(' ');
    e.runner().goToFirstLine();

    if (down) {
        for (const script::CheckState* toggle : {&c.recordR1, &c.recordR2, &c.recordR3, &c.recordLeft,
                                                 &c.keyboardChannel1On}) {
            if (!toggle->checked) {
                // A switched-off part loses its notes only while "No R1,R2,R3,L"
                // is ticked ("All on" unticks it); its other messages always.
                const QString key = c.noPartNotes.checked ? QStringLiteral("17263") : QStringLiteral("17282");
                e.view().showTimedNote(
                    foundation::UserMessage{key, {}, {}, {}, foundation::UserMessage::Kind::TimedNote}, 5000);
                break;
            }
        }
    }
    e.SetRunMode(!down);
    c.stepEnabled = true;
    c.deleteEnabled = !down && e.settings().setup.script;

    e.state.CurrentTableLine = e.scriptTable.lineCount() - 1;
    if (c.runScript.checked)
        e.runner().beatCounters().ResetBeatCounter();
    c.timeStepFieldEnabled = false;
    m_monitorRecording = true;
    continueLineNumbering();

    if (down)
        startRecording();
    else
        stopRecording();

    e.view().setTableVisible(true);
    // Set in both directions; the housekeeping tick waits for the counter to rest.
    m_applyPartSettingsPending = true;
    // Without a log "Import Log." rests until the recording stops.
    if (!down)
        c.importLog.enabled = true;
    e.view().controlsChanged();
}

void PartSettings::startRecording()
{
    script::ScriptEditor& e = m_editor;
    script::ScriptControls& c = e.controls;
    m_recordedVolumes.fill(-1);
    if (c.importLog.checked) {
        if (emptyImportLog()) {
            e.state.MarkedLineIndex = script::kNoLine;
            c.commandLine = QStringLiteral("Edit import protocol:") + m_importLogPath;
        }
    } else {
        c.importLog.enabled = false;
    }
    if (c.partChange.checked) {
        e.ScriptLineCounter = 2;
        e.view().setTableVisible(false);
        script::ScriptTableBatch batch(e.scriptTable);
        QString line;
        int index = -1;
        script::FindScriptLine(e.scriptTable, line, kGmResetKey, index, true);
        script::FindScriptLine(e.scriptTable, line, kXgResetKey, index, true);
        e.scriptTable.insertLine(
            0, script::FormatScriptLine(QStringLiteral("00001: ") + kXgResetCode + QStringLiteral("\t;SysEx XG Reset")));
        e.scriptTable.insertLine(
            0, script::FormatScriptLine(QStringLiteral("00000: ") + kGmResetCode + QStringLiteral("\t\t;SysEx Gm Reset")));
        // The table moved under the current line: the recording still
        // follows the last line, not the reset lines at the top.
        e.state.CurrentTableLine = e.scriptTable.lineCount() - 1;
    }
    UpdatePartSwitchLine(kHarmonyPart, QString::number(kHarmonySwitchLine));
    if (c.timeStepSeconds == 0)
        e.host().cancelInputPause();
    else
        e.host().startInputPause();
}

void PartSettings::stopRecording()
{
    m_monitorRecording = false;
    // Only the part switches wait for "Part change"; the rest is read always.
    readPartSettingsBack(m_editor.controls.partChange.checked);
    takeRecordedVolumes();
    m_editor.controls.timeStepFieldEnabled = true;
}

void PartSettings::volumeRecorded(int Channel, int Volume)
{
    if (m_monitorRecording && Channel >= 1 && Channel <= 16)
        m_recordedVolumes[std::size_t(Channel - 1)] = Volume;
}

// The read-back takes each part's topmost volume line, and a part line that
// stood in the table before the recording stands above what was recorded:
// the volume the keyboard sent would be written over by the old one.
void PartSettings::takeRecordedVolumes()
{
    for (int p = 1; p <= 4; ++p) {
        const int channel = part(p).channel;
        if (channel >= 1 && channel <= 16 && m_recordedVolumes[std::size_t(channel - 1)] >= 0)
            part(p).masterVolume.value = m_recordedVolumes[std::size_t(channel - 1)];
    }
    m_recordedVolumes.fill(-1);
}

bool PartSettings::emptyImportLog()
{
    if (m_importLogPath.isEmpty())
        return false;
    platform::WholeFileWriter file;
    if (file.open(m_importLogPath) && file.commit())
        return true;
    m_editor.view().showMessage(foundation::UserMessage::alert(QStringLiteral("7700"), m_importLogPath,
                                                               file.errorString()));
    return false;
}

// --- The record-setting boxes

void PartSettings::partToggleChanged(int Part)
{
    if (Part < 0 || Part > 4)
        return;
    m_editor.showPartToggleCaption(Part);
    if (Part >= 1)
        UpdatePartSwitchLine(Part, QString::number(kToggleLineNumbers[Part - 1]));
    m_editor.view().controlsChanged();
}

void PartSettings::noChordChanged()
{
    if (m_editor.controls.noChord.checked)
        setBox(m_editor.controls.recordChords, false);
}

void PartSettings::noPartNotesChanged()
{
    if (!m_editor.controls.noPartNotes.checked)
        setBox(m_editor.controls.recordChords, false);
}

void PartSettings::allOnChanged()
{
    script::ScriptControls& c = m_editor.controls;
    if (!c.allOn.checked)
        return;
    setBox(c.noPartNotes, false);
    setBox(c.recordChords, false);
    c.noSplitTempo.checked = false;
    setBox(c.noChord, false);
    // The next recorded line goes to the end of the table.
    m_editor.state.CurrentTableLine = m_editor.scriptTable.lineCount();
    m_editor.view().controlsChanged();
}

void PartSettings::partChangeClicked()
{
    m_editor.state.CurrentTableLine = m_editor.scriptTable.lineCount();
}

void PartSettings::recordChordsChanged()
{
    script::ScriptEditor& e = m_editor;
    script::ScriptControls& c = e.controls;
    if (c.recordChords.checked) {
        if (e.GetBeatsPerBar() > 6) {
            // The refusal puts the box back as it was; nothing else changed.
            c.recordChords.checked = false;
            const bool automatic = c.timeSignature.text() == QLatin1String("Auto");
            e.view().showMessage(foundation::UserMessage::note(automatic ? QStringLiteral("17203")
                                                                         : QStringLiteral("17204")));
            e.view().controlsChanged();
            return;
        }
        c.midiSortEnabled = false;
        setBox(c.partChange, false);
        setBox(c.allOn, false);
        c.noSplitTempo.checked = true;
        setBox(c.noPartNotes, true);
        setBox(c.noChord, false);
        e.SetChordRecordLayout(true);
        if (!e.settings().setup.helpOff)
            c.chordHelpVisible = true;
    } else {
        e.state.CancelWait = true;
        e.SetRunMode(true);
        c.midiSortEnabled = true;
        e.SetChordRecordLayout(false);
        c.chordHelpVisible = false;
        e.view().hideProgress();
    }
    if (c.chordListVisible) {
        c.chordListVisible = false;
        c.chordHelpVisible = false;
        c.tableHeight = 329;
        c.chordInputCloseVisible = false;
    }
    if (c.recordChords.checked && !c.chordListVisible) {
        // The table shares its place with the chord list below it.
        c.chordListVisible = true;
        c.chordHelpVisible = true;
        c.chordInputCloseVisible = true;
    }
    e.view().controlsChanged();
}

void PartSettings::timeMarkerChanged()
{
    script::ScriptEditor& e = m_editor;
    script::ScriptControls& c = e.controls;
    if (c.timeMarker.checked) {
        setBox(c.recordChords, false);
        setBox(c.runScript, false);
        c.noSplitTempo.checked = true;
        setBox(c.noPartNotes, true);
        setBox(c.noChord, true);
        setBox(c.allOn, false);
        setBox(c.recordOn, false);
        if (c.exitCaption == QLatin1String("Exit"))
            e.view().showMessage(foundation::UserMessage::note(QStringLiteral("17202")));
    } else {
        setBox(c.allOn, true);
        c.noSplitTempo.checked = false;
        setBox(c.noPartNotes, false);
        setBox(c.noChord, false);
    }
    e.view().controlsChanged();
}

void PartSettings::partChangeChanged()
{
    script::ScriptEditor& e = m_editor;
    script::ScriptControls& c = e.controls;
    const QChar mode = e.state.ScriptSourceMode;
    if (c.partChange.checked
        && (mode == QLatin1Char('M') || mode == QLatin1Char('O') || mode == QLatin1Char('C'))) {
        // The parts of a song file cannot be switched: the box goes back as it was.
        c.partChange.checked = false;
        e.view().showMessage(foundation::UserMessage::alert(QStringLiteral("17220")));
        e.view().controlsChanged();
        return;
    }
    if (c.partChange.checked) {
        EnableRecordOptions(true);
        setBox(c.recordChords, false);
        applyPartLines();
        UpdateDspSettings();
        sustainChanged();
    } else {
        UpdateDspSettings();
        setBox(c.harmonyOn, false);
        EnableRecordOptions(false);
        if (!e.state.PartSettingsBusy
            && e.view().ask(foundation::UserMessage{QStringLiteral("17277"), {}, {}, {},
                                                    foundation::UserMessage::Kind::Question}))
            deletePartLines();
        setBox(c.sustain, false);
        c.harmonyOn.enabled = false;
    }
    e.view().controlsChanged();
}

void PartSettings::deletePartLines()
{
    QStringList patterns;
    for (const char* key : kPartChangeLineKeys)
        patterns << QLatin1String(key);
    // Without a Setup channel a part has no volume or sustain line of its own.
    for (int p = 1; p <= 4; ++p) {
        const QString digit = SetupChannelHex(part(p).channel, 1);
        if (!digit.isEmpty())
            patterns << QLatin1Char('B') + digit + QStringLiteral("07");
    }
    for (int p = 1; p <= 3; ++p) {
        const QString digit = SetupChannelHex(part(p).channel, 1);
        if (!digit.isEmpty())
            patterns << QLatin1Char('B') + digit + QStringLiteral("48");
    }
    for (const char* key : kPartChangeTailKeys)
        patterns << QLatin1String(key);
    script::ScriptTableBatch batch(m_editor.scriptTable);
    for (const QString& pattern : std::as_const(patterns)) {
        QString line;
        int index = -1;
        script::FindScriptLine(m_editor.scriptTable, line, pattern, index, true);
    }
}

void PartSettings::sustainChanged()
{
    script::ScriptEditor& e = m_editor;
    script::ScriptControls& c = e.controls;
    if (!c.partChange.checked)
        return;
    e.view().setTableVisible(false);
    {
        script::ScriptTableBatch batch(e.scriptTable);
        for (int p = 1; p <= 3; ++p) {
            const QString digit = SetupChannelHex(part(p).channel, 1);
            if (digit.isEmpty())
                continue;
            if (c.sustain.checked) {
                const QString text = QLatin1Char('B') + digit + QStringLiteral(" 48 40");
                for (int i = e.scriptTable.lineCount() - 1; i >= 0; --i) {
                    if (e.scriptTable.line(i).contains(text))
                        e.scriptTable.deleteLine(i);
                }
            } else if (script::IndexOfScriptLine(e.scriptTable, QLatin1Char('B') + digit + QStringLiteral("48") + QStringLiteral("40")) < 0) {
                e.scriptTable.append(script::FormatScriptLine(QString::number(kSustainLineNumbers[p - 1])
                                                              + QStringLiteral(": B") + digit
                                                              + QStringLiteral(" 48 40 \t;CC Release Time (Sustain  OFF)")));
            }
        }
    }
    e.sortTable();
    e.view().setTableVisible(true);
}

void PartSettings::dspBoxChanged(int Part)
{
    if (Part < 1 || Part > 4 || m_editor.state.ScriptLoadBusy || !m_editor.controls.partChange.checked)
        return;
    const bool connect = part(Part).dsp.checked;
    SetDspBlockLine(Part, connect);
    SetDspVarLine(Part, connect);
}

void PartSettings::importLogChanged()
{
    if (m_editor.controls.importLog.checked)
        emptyImportLog();
}

void PartSettings::harmonyOnChanged()
{
    UpdatePartSwitchLine(kHarmonyPart, QString::number(kHarmonySwitchLine));
}

void PartSettings::getStyleChanged()
{
    m_editor.host().showSetStyleWindow(m_editor.controls.getStyle.checked);
}

// --- Apply, Crash and the keypad fields

namespace {

// The number of a line the keyboard is sent: five digits before its colon. A
// header ("-0000: ;*** File: …") or a note line has none (-1).
int sentLineNumber(const QString& line)
{
    static const QRegularExpression numbered(QStringLiteral("^\\s*([0-9]{5})\\s*:"));
    const QRegularExpressionMatch m = numbered.match(line);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The numbers from here on are the part, harmony and sustain lines' own.
constexpr int kFirstFixedNumber = 10000;
// The XG reset's number; every other sent line must be numbered above it.
constexpr int kLastResetNumber = 2;

bool isResetLine(const QString& line)
{
    const QString key = script::scriptCodeKey(line);
    return key.contains(kGmResetKey) || key.contains(kXgResetKey);
}

// The table is kept in the order of its numbers ("Sort", and ticking "Part
// change" sorts it): a line numbered like a reset or below it would come
// above the resets there, be sent before them, and be undone by them. Such a
// recording is numbered on after the resets, every line by the same step, so
// its order, codes and comments stay as they were.
void numberAfterTheResets(script::ScriptTable& table)
{
    int lowest = kFirstFixedNumber;
    for (const QString& line : table.lines()) {
        const int number = sentLineNumber(line);
        if (number >= 0 && number < lowest && !isResetLine(line))
            lowest = number;
    }
    if (lowest > kLastResetNumber)
        return;
    const int step = kLastResetNumber + 1 - lowest;
    for (int i = 0; i < table.lineCount(); ++i) {
        const QString line = table.line(i);
        const int number = sentLineNumber(line);
        if (number < 0 || number >= kFirstFixedNumber || isResetLine(line))
            continue;
        const qsizetype digits = line.indexOf(QRegularExpression(QStringLiteral("[0-9]{5}")));
        table.setLine(i, line.left(digits) + script::fiveDigitNumber(number + step) + line.mid(digits + 5));
    }
}

} // namespace

void PartSettings::EnsureResetLines()
{
    script::ScriptTable& table = m_editor.scriptTable;
    const QString xg = script::FormatScriptLine(kXgResetCode + QStringLiteral("\t;SysEx XG Reset"));
    const QString gm = script::FormatScriptLine(kGmResetCode + QStringLiteral("\t\t;SysEx Gm Reset"));
    if (table.isEmpty()) {
        table.insertLine(0, QStringLiteral("00002: ") + xg);
        table.insertLine(0, QStringLiteral("00001: ") + gm);
        return;
    }
    const int gmAt = script::IndexOfScriptLine(table, kGmResetKey);
    const bool xgMissing = script::IndexOfScriptLine(table, kXgResetKey) < 0;
    if (gmAt >= 0 && !xgMissing)
        return;
    numberAfterTheResets(table);
    // The resets go before the first line that is sent, after a header only,
    // under their own numbers: a line led by "-" is a header or a loop
    // pass's tag, and the player would never send it.
    const int head = sentLineNumber(table.line(0)) >= 0 ? 0 : 1;
    if (xgMissing)
        table.insertLine(gmAt >= 0 ? gmAt + 1 : head, QStringLiteral("00002:") + xg);
    if (gmAt < 0) {
        const int xgAt = script::IndexOfScriptLine(table, kXgResetKey);
        table.insertLine(std::min(head, xgAt), QStringLiteral("00001:") + gm);
    }
}

void PartSettings::WritePartLines(int Part)
{
    if (Part == kHarmonyPart) {
        UpdatePartSwitchLine(kHarmonyPart, QString::number(kHarmonyApplyLine));
        return;
    }
    if (Part < 1 || Part > 4)
        return;
    static const int octaveNumbers[] = {10521, 10522, 10523, 10520};
    UpdatePartVolumeLine(Part, QString::number(10506 + Part));
    UpdatePartSwitchLine(Part, QString::number(10510 + Part));
    UpdatePartOctaveLine(Part, QString::number(octaveNumbers[Part - 1]));
}

void PartSettings::applyPartLines()
{
    const script::ScriptControls& c = m_editor.controls;
    if (c.recordChords.checked || !c.partChange.checked)
        return;
    {
        script::ScriptTableBatch batch(m_editor.scriptTable);
        EnsureResetLines();
        for (int p = 1; p <= kHarmonyPart; ++p)
            WritePartLines(p);
    }
    m_editor.view().controlsChanged();
}

void PartSettings::crash()
{
    const foundation::SetupValues& setup = m_editor.settings().setup;
    // A part without a Setup channel has no channel digit: it gets no message.
    const int channels[] = {setup.r1Channel,  setup.r2Channel,  setup.r3Channel,
                            setup.leftChannel, setup.fnrChannel, setup.chordChannel};
    QStringList digits;
    for (int channel : channels)
        digits << SetupChannelHex(channel, 1);
    const QString chord = digits.last();
    for (int note = 0; note < 128; ++note) {
        const QString n = hexByte(note);
        for (const QString& digit : std::as_const(digits)) {
            if (!digit.isEmpty())
                m_editor.SendHexString(QLatin1Char('8') + digit + n + QStringLiteral("00"), false);
        }
        if (!chord.isEmpty())
            m_editor.SendHexString(QLatin1Char('9') + chord + n + QStringLiteral("00"), false);
    }
    for (int c = 0; c < 16; ++c) {
        const QString digit = QString::number(c, 16).toUpper();
        m_editor.SendHexString(QLatin1Char('B') + digit + QStringLiteral("7B00"), false);
        m_editor.SendHexString(QLatin1Char('B') + digit + QStringLiteral("79") + QStringLiteral("00"), false);
    }
}

void PartSettings::putResetWorkstationSample()
{
    // Only a pattern for the user to edit and send himself: nothing goes out.
    m_editor.state.MarkedLineIndex = script::kNoLine;
    m_editor.controls.commandLine = midi::LoadBankText(QString::fromLatin1(kSampleBankPath));
    m_editor.view().controlsChanged();
}

void PartSettings::partFieldClicked(int Field)
{
    script::ScriptControls& c = m_editor.controls;
    int value = 0;
    switch (Field) {
    case 1: value = c.masterVolumeR1.value; break;
    case 2: value = c.masterVolumeR2.value; break;
    case 3: value = c.masterVolumeR3.value; break;
    case 4: value = c.masterVolumeLeft.value; break;
    case 7: value = c.octaveLeft; break;
    case 8: value = c.octaveR1; break;
    case 9: value = c.octaveR2; break;
    case 10: value = c.octaveR3; break;
    case 11: value = c.voiceVolumeR1; break;
    case 12: value = c.voiceVolumeR2; break;
    case 13: value = c.voiceVolumeR3; break;
    case 14: value = c.voiceVolumeLeft; break;
    default: return;
    }
    c.hexKeypadVisible = true;
    c.sectionTabsVisible = false;
    m_editor.state.ActiveEditField = Field;
    m_editor.state.KeypadInput = QString::number(value);
    m_editor.view().controlsChanged();
}

} // namespace brenkolt::capture
