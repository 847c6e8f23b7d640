/*
 * Filters incoming channel and system exclusive messages and writes what is left as numbered lines
 * into the script editor's table. Both record methods first write the optional log, then test the
 * line limit, then the part switches, which are read afresh from the editor for every message. A
 * channel message is given a line kind, which decides how many data bytes are shown and where the
 * line goes. The line counter belongs to the editor and is shared, so each line written to the
 * table moves it on by one. The last status is kept between calls to recognise an empty repeat.
 */
#include "capture/midi_recorder.h"

#include "capture/channel_descriptions.h"
#include "capture/sysex_catalogue.h"
#include "midi/midi_text.h"
#include "script/script_editor.h"

#include "foundation/user_message.h"

#include <QFile>

#include <utility>

namespace brenkolt::capture {

namespace {

// A part's volume is this controller on its channel.
constexpr quint8 kVolumeController = 0x07;

QString hh(quint8 value)
{
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

bool isRealTime(quint8 status)
{
    // FF is left out on purpose of this test's caller: it carries meta events there and gets its
    // line kind from its data bytes.
    return status == 0xF8 || status == 0xFA || status == 0xFB || status == 0xFC || status == 0xFE;
}

} // namespace

MidiRecorder::MidiRecorder(script::ScriptEditor& editor, QString programDir)
    : m_editor(editor), m_programDir(std::move(programDir))
{
}

qint32& MidiRecorder::ScriptLineCounter()
{
    return m_editor.ScriptLineCounter;
}

RecordParts MidiRecorder::currentParts() const
{
    const script::ScriptEditor& editor = m_editor;
    const auto& setup = editor.settings().setup;
    const auto& c = editor.controls;
    RecordParts parts;
    // A toggle that is down lets its part through.
    parts.parts[PartKeyb] = {setup.fnrChannel, !c.keyboardChannel1On.checked};
    parts.parts[PartR1] = {setup.r1Channel, !c.recordR1.checked};
    parts.parts[PartR2] = {setup.r2Channel, !c.recordR2.checked};
    parts.parts[PartR3] = {setup.r3Channel, !c.recordR3.checked};
    parts.parts[PartLeft] = {setup.leftChannel, !c.recordLeft.checked};
    parts.sourceMode = editor.state.ScriptSourceMode;
    return parts;
}

QString MidiRecorder::PartName(const QString& Number) const
{
    return capture::PartName(Number, currentParts());
}

void MidiRecorder::AppendImportLog(const QString& Text)
{
    QFile log(importLogPath());
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    log.write(Text.toLatin1() + "\r\n");
}

void MidiRecorder::insertAfterCurrentLine(const QString& line)
{
    script::ScriptTable& table = m_editor.scriptTable;
    const int index = m_editor.state.CurrentTableLine + 1;
    if (index >= 0 && index < table.lineCount())
        table.insertLine(index, line);
    else
        table.append(line);
}

bool MidiRecorder::switchRecordingOff()
{
    script::ScriptControls& c = m_editor.controls;
    if (!c.recordOn.checked)
        return false;
    // The switch is released before the handler runs, so the handler already finds recording off.
    c.recordOn.checked = false;
    m_editor.record().recordOnChanged();
    return true;
}

bool MidiRecorder::tableFull(qint32 limit) const
{
    // The comparison is strict: a table of exactly 1550 lines still takes one more channel
    // message, and the next one is refused.
    return m_editor.scriptTable.lineCount() > limit;
}

void MidiRecorder::RecordChannelMessage(quint8 /*position*/, quint8 status, quint8 data1, quint8 data2,
                                        const QString& text)
{
    const script::ScriptControls& c = m_editor.controls;
    // Logged ahead of every filter, so the log also holds messages that never become a script
    // line.
    if (c.importLog.checked)
        AppendImportLog(hh(status) + QLatin1Char(' ') + hh(data1) + QLatin1Char(' ') + hh(data2) + QLatin1Char(' ') + text);
    qint32& counter = m_editor.ScriptLineCounter;
    if (tableFull(kChannelLineLimit)) {
        // Said once, when the limit ends a recording: "Record On" staying
        // down would let the musician play on into nothing. The file
        // analysis feeds past the limit with recording off, silently.
        if (switchRecordingOff())
            m_editor.view().showMessage(
                foundation::UserMessage::alert(QStringLiteral("7701"), QString::number(kChannelLineLimit)));
        return;
    }

    const RecordParts parts = currentParts();
    for (int p = PartKeyb; p <= PartLeft; ++p) {
        if (!parts.blocksChannel(p))
            continue;
        // Status bytes count channels from 0: a blocked part on channel 3 gives 2, so A2, B2, C2,
        // D2 and E2 are dropped.
        const int low = parts[p].channel - 1;
        for (int kind : {0xA0, 0xB0, 0xC0, 0xD0, 0xE0}) {
            if (status == kind + low)
                return;
        }
        // Notes are not in the list above, so a blocked part's notes still pass unless this switch
        // is down as well.
        if (c.noPartNotes.checked && (status == 0x80 + low || status == 0x90 + low))
            return;
    }

    const QString number = midi::SequenceNoText(counter);
    const int kind = status & 0xF0;
    // With both switches down no note gets a line, whatever its part, but its status is still
    // remembered.
    if ((kind == 0x80 || kind == 0x90) && c.noPartNotes.checked && c.noChord.checked) {
        LastRecordedStatus = status;
        RecordLineKind = 0;
        return;
    }
    const QString description = QStringLiteral("\t\t\t") + ChannelMessageDescription(status, data1, data2);
    if (status < 0x80) {
        LastRecordedStatus = status;
        RecordLineKind = 0;
        return;
    }

    // The tests from here on choose the line's form: kind 1 shows the status alone, kind 2 adds
    // the first data byte, kind 3 both, and 0 writes no table line. C0 05 00 becomes "C0 05",
    // while B0 07 64 keeps all three bytes.
    if (isRealTime(status))
        RecordLineKind = 1;
    if ((status >= 0x80 && status <= 0xBF) || (status >= 0xE0 && status <= 0xF0))
        RecordLineKind = 3;
    if ((status >= 0xD0 && status <= 0xDF) || status == 0xF1 || status == 0xF3 || status == 0xF6)
        RecordLineKind = 2;
    if (status >= 0xC0 && status <= 0xCF)
        RecordLineKind = 2;
    if (status == 0xFF)
        RecordLineKind = data1 == 0 && data2 == 0 ? 0 : 2;
    // A message that repeats the last status with two zero data bytes counts as empty: 90 00 00
    // right after 90 3C 40 gets no table line.
    if (status == LastRecordedStatus && data1 == 0 && data2 == 0)
        RecordLineKind = 0;
    // Has to stay the last test, because further text overrides a kind of 0: FF 00 00 with data
    // text still gets its line.
    if (!text.isEmpty())
        RecordLineKind = 3;

    const QString three = hh(status) + QLatin1Char(' ') + hh(data1) + QLatin1Char(' ') + hh(data2) + text;
    // Chord recording takes the message whatever its kind and leaves the number to NextSequenceNo;
    // the table branches below use the number made earlier and raise the counter themselves.
    if (c.recordChords.checked) {
        m_editor.chordList.append(midi::NextSequenceNo(counter) + QStringLiteral(": ") + three + description);
    } else if (RecordLineKind == 1) {
        // Real-time messages go to the end of the table, not after the current line like the other
        // two kinds.
        m_editor.scriptTable.append(number + QStringLiteral(": ") + hh(status) + QLatin1Char(' ') + description);
        ++counter;
    } else if (RecordLineKind == 2) {
        insertAfterCurrentLine(number + QStringLiteral(": ") + hh(status) + QLatin1Char(' ') + hh(data1) + description);
        ++counter;
    } else if (RecordLineKind == 3) {
        insertAfterCurrentLine(number + QStringLiteral(": ") + three + description);
        ++counter;
        // Reported only once the line is in the table: B2 07 64 passes on channel 3 and volume
        // 100.
        if (kind == 0xB0 && data1 == kVolumeController)
            m_editor.record().volumeRecorded((status & 0x0F) + 1, data2);
    }
    LastRecordedStatus = status;
    // The tests above only set a kind when they match, so a value left over here would give the
    // next unmatched status this line's form.
    RecordLineKind = 0;
}

void MidiRecorder::RecordSysExMessage(const QString& lineNo, const QString& text)
{
    script::ScriptControls& c = m_editor.controls;
    if (c.importLog.checked)
        AppendImportLog(text);
    qint32& counter = m_editor.ScriptLineCounter;
    if (tableFull(kSysExLineLimit)) {
        // The result is not used here, so the alert also appears when recording was already off,
        // unlike the one for channel messages.
        switchRecordingOff();
        m_editor.view().showMessage(foundation::UserMessage::alert(QStringLiteral("2927")));
        return;
    }
    const RecordParts parts = currentParts();
    if (SysExBlockedByPart(text, parts))
        return;
    const QString description = DescribeSysEx(text, parts);
    // This filter compares the finished description, so it can only run after DescribeSysEx.
    if (c.noSplitTempo.checked
        && (description == QLatin1String(kStyleSplitPointText) || description == QLatin1String(kTempoControlText)))
        return;
    const QString trimmed = text.trimmed();
    // Seven hex pairs with their blanks take 20 characters and get two tabs; eight take 23 and get
    // one.
    const QString tabs = trimmed.size() < 22 ? QStringLiteral("\t\t") : QStringLiteral("\t");
    insertAfterCurrentLine(lineNo + QStringLiteral(": ") + trimmed + tabs + description);
    // The caller supplies the number's text, but the shared counter still has to move on for the
    // line just written.
    ++counter;
}

} // namespace brenkolt::capture
