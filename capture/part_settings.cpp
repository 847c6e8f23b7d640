// Writing the part-setting lines: volume, on/off, octave and harmony lines
// rewritten in place or appended, the DSP lines switched, and the whole set
// written after a recording.

#include "capture/part_settings.h"

#include "capture/record_parts.h"
#include "script/script_editor.h"
#include "script/script_find.h"
#include "script/script_lines.h"

#include <utility>

namespace brenkolt::capture {

namespace {

// The spaced form is for writing lines, the blank-free key below for searching them. Both must
// spell the same bytes, or a written line would not be found again and a second one would be
// appended.
const QString kPartLineHead = QStringLiteral("F0 43 73 01 50 08 ");
const QString kPartLineKey = QStringLiteral("F04373015008");
// Ends before the value byte, so it finds the line whether harmony is on or off.
const QString kHarmonySwitchKey = QStringLiteral("F043730150040000");

// Has no range check of its own: callers must have limited part to 1 to 4 before the array is
// indexed.
QString partNameOf(int part)
{
    static const char* const names[] = {"R1", "R2", "R3", "Left"};
    return QLatin1String(names[part - 1]);
}

// The part byte 00 to 03 of part 1 to 4.
QString partByteOf(int part)
{
    return QStringLiteral("0") + QString::number(part - 1);
}

// 100 gives "64" and 5 gives "05". The width is a minimum, so the value must stay below 256.
QString twoHexDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

// The key leaves out the value, so an on line and an off line of a part are both found and
// replaced by the new state. For R2 it is "F04373015008" followed by "0100".
QString switchKeyOf(int part)
{
    return part == kHarmonyPart ? kHarmonySwitchKey : kPartLineKey + partByteOf(part) + QStringLiteral("00");
}

// For Left this gives "F04373015008" followed by "0303".
QString octaveKeyOf(int part)
{
    return kPartLineKey + partByteOf(part) + QStringLiteral("03");
}

// Keeps blank slots and empty channel texts out of the messages switchDspLine builds.
bool isTwoHexDigitText(const QString& text)
{
    if (text.size() != 2)
        return false;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F') || (u >= u'a' && u <= u'f')))
            return false;
    }
    return true;
}

// "F0 43 10 4C 03 XX pp YY F7" with pp 0C for the block, 02 for the variation.
QString dspLineCode(const QString& block, const char* parameter, const QString& value)
{
    // The blanks matter: the text serves both as search pattern and as the piece replaced inside
    // the line. Block "00", parameter "0C" and value "7F" give "F0 43 10 4C 03 00 0C 7F F7".
    return QStringLiteral("F0 43 10 4C 03 ") + block + QLatin1Char(' ') + QLatin1String(parameter) + QLatin1Char(' ')
        + value + QStringLiteral(" F7");
}

} // namespace

// Formats just the part before the first semicolon, so the comment keeps its wording and spacing.
// A line without a semicolon comes back unformatted.
QString FormatCodeKeepComment(const QString& Line)
{
    const qsizetype semicolon = Line.indexOf(QLatin1Char(';'));
    if (semicolon < 0)
        return Line;
    return script::FormatScriptLine(Line.left(semicolon)) + Line.mid(semicolon);
}

PartSettings::PartSettings(script::ScriptEditor& editor, QString ImportLogPath)
    : m_editor(editor), m_importLogPath(std::move(ImportLogPath))
{
    m_partDspTable.fill(QStringLiteral("     "));
    m_recordedVolumes.fill(-1);
}

// Gathers one part's controls under common names. The members refer to the editor's own controls,
// so writing through the result changes them directly, even through a const copy. An index other
// than 1 to 3 yields Left, which is why callers check the range first.
PartSettings::Part PartSettings::part(int index)
{
    script::ScriptControls& c = m_editor.controls;
    const foundation::SetupValues& setup = m_editor.settings().setup;
    switch (index) {
    case 1:
        return {c.recordR1, c.masterVolumeR1, c.voiceVolumeR1, c.octaveR1, c.dspR1, c.dspR1Caption, setup.r1Channel};
    case 2:
        return {c.recordR2, c.masterVolumeR2, c.voiceVolumeR2, c.octaveR2, c.dspR2, c.dspR2Caption, setup.r2Channel};
    case 3:
        return {c.recordR3, c.masterVolumeR3, c.voiceVolumeR3, c.octaveR3, c.dspR3, c.dspR3Caption, setup.r3Channel};
    default:
        return {c.recordLeft, c.masterVolumeLeft, c.voiceVolumeLeft, c.octaveLeft,
                c.dspLeft,    c.dspLeftCaption,   setup.leftChannel};
    }
}

// Chooses the number for a line about to be written: a new line takes LineNo, a found line keeps
// its own number, and a found line without a number gets one more than the table's last line.
QString PartSettings::numberPrefix(int found, const QString& LineNo, bool blankAfterFound) const
{
    const script::ScriptTable& table = m_editor.scriptTable;
    if (found < 0)
        return LineNo + QStringLiteral(": ");
    const QString text = table.line(found);
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon >= 0)
        return text.left(colon + 1) + (blankAfterFound ? QStringLiteral(" ") : QString());
    // The table cannot be empty here, since a line was found in it.
    const QString last = table.line(table.lineCount() - 1);
    bool ok = false;
    const int number = last.left(last.indexOf(QLatin1Char(':'))).trimmed().toInt(&ok);
    // A last line numbered 10523 gives 10524. When the last line has no readable number, the new
    // text goes without one too.
    return ok ? script::fiveDigitNumber(number + 1) + QStringLiteral(": ") : QString();
}

// A negative index means that the search found nothing, so the text becomes a new last line.
void PartSettings::putLine(int found, const QString& text)
{
    if (found >= 0)
        m_editor.scriptTable.setLine(found, text);
    else
        m_editor.scriptTable.append(text);
}

// Writes the part's master volume as a CC 7 line, replacing the first one found on its channel.
// The line belongs to the channel rather than the part: when two parts share a Setup channel, the
// one written later replaces the other's line.
void PartSettings::UpdatePartVolumeLine(int Part, const QString& LineNo)
{
    // "Clear" also asks for its voice-volume selectors; no master volume line stands for them.
    if (Part < 1 || Part > 4)
        return;
    const auto p = part(Part);
    // Without a Setup channel no CC 7 status can be formed: no line at all.
    const QString digit = SetupChannelHex(p.channel, 1);
    if (digit.isEmpty())
        return;
    const int found = script::IndexOfScriptLine(m_editor.scriptTable, QLatin1Char('B') + digit + QStringLiteral("07"));
    // The clamp keeps the value a valid MIDI data byte of 00 to 7F.
    const int volume = qBound(0, p.masterVolume.value, 127);
    // For R1 with channel digit 0 and volume 100, a new line reads "10507: B0 07 64", then the
    // comment ";Part R1 Volume 100".
    const QString text = numberPrefix(found, LineNo, true) + QLatin1Char('B') + digit + QStringLiteral(" 07 ")
        + twoHexDigits(volume) + QStringLiteral("\t;Part ") + partNameOf(Part) + QStringLiteral(" Volume ")
        + QString::number(volume);
    putLine(found, script::FormatScriptLine(text));
}

void PartSettings::UpdatePartOctaveLine(int Part, const QString& LineNo)
{
    if (Part < 1 || Part > 4)
        return;
    static const char* const values[] = {"3E F7 ", "3F F7 ", "40 F7 ", "41 F7 ", "42 F7 "};
    static const char* const names[] = {" Part: R1", " Part: R2", " Part: R3", " Part: left"};
    // The clamp also protects the index into the table above: -2 to 2 become 0 to 4, so octave -1
    // picks "3F", which GetPartOctave reads back as -1.
    const int octave = qBound(-2, part(Part).octave, 2);
    const int found = script::IndexOfScriptLine(m_editor.scriptTable, octaveKeyOf(Part));
    const QString text = numberPrefix(found, LineNo, true) + kPartLineHead + partByteOf(Part) + QStringLiteral(" 03 ")
        + QLatin1String(values[octave + 2]) + QStringLiteral("\t;SysEx Octave=") + QString::number(octave)
        + QLatin1String(names[Part - 1]);
    putLine(found, script::FormatScriptLine(text));
}

// Unlike the volume and octave writers, this one does nothing while "Part change" is off. It also
// accepts kHarmonyPart, whose line has a key of its own.
void PartSettings::UpdatePartSwitchLine(int Part, const QString& LineNo)
{
    if (!m_editor.controls.partChange.checked || Part < 1 || Part > kHarmonyPart)
        return;
    const int found = script::IndexOfScriptLine(m_editor.scriptTable, switchKeyOf(Part));
    putLine(found, BuildPartSwitchLine(Part, numberPrefix(found, LineNo, false)));
}

// Returns the finished line without touching the table; the caller stores it. In mode C it may
// first switch R1 on, whichever part was asked for.
QString PartSettings::BuildPartSwitchLine(int Part, const QString& Prefix)
{
    script::ScriptControls& c = m_editor.controls;
    // A voice file's parts always start with R1 sounding.
    if (m_editor.state.ScriptSourceMode == QLatin1Char('C') && !c.recordR1.checked) {
        // Set before the toggles are read below, so that a line built for R1 in the same call
        // already says On.
        c.recordR1.checked = true;
        m_editor.showPartToggleCaption(1);
    }
    if (Part < 1 || Part > kHarmonyPart)
        return {};
    QString code;
    QString comment;
    // Harmony is not addressed by a part byte, so its message is spelled out instead of being
    // built on kPartLineHead.
    if (Part == kHarmonyPart) {
        const bool on = c.harmonyOn.checked;
        code = QStringLiteral("F0 43 73 01 50 04 00 00 ") + (on ? QStringLiteral("7F") : QStringLiteral("00"));
        comment = QStringLiteral(";SysEx Voice Harmony R1 ") + (on ? QStringLiteral("On") : QStringLiteral("Off"));
    } else {
        const bool on = part(Part).toggle.checked;
        code = kPartLineHead + partByteOf(Part) + QStringLiteral(" 00 ") + (on ? QStringLiteral("7F") : QStringLiteral("00"));
        comment = QStringLiteral(";SysEx Voice ") + partNameOf(Part) + (on ? QStringLiteral(" On") : QStringLiteral(" Off"));
    }
    // For Left switched off the code is "F0 43 73 01 50 08 03 00 00 F7" and the comment ";SysEx
    // Voice Left Off".
    return FormatCodeKeepComment(Prefix + code + QStringLiteral(" F7\t") + comment);
}

// Splits the part's slot and adds its Setup channel. ChannelHex is the value the line shall get:
// the channel when connecting, 7F when disconnecting. For a part out of range Info stays
// untouched.
bool PartSettings::GetPartDspInfo(int Part, bool Connect, PartDspInfo& Info) const
{
    if (Part < 1 || Part > 4)
        return false;
    const foundation::SetupValues& setup = m_editor.settings().setup;
    const int channels[] = {setup.r1Channel, setup.r2Channel, setup.r3Channel, setup.leftChannel};
    const int channel = channels[Part - 1];
    const QString& slot = m_partDspTable[std::size_t(Part - 1)];
    Info.PartName = partNameOf(Part);
    Info.ChannelHex = Connect ? SetupChannelHex(channel, 2) : QStringLiteral("7F");
    Info.ChannelDec = QString::number(channel);
    // A slot "0001V" gives block "00" and value "01"; the mark behind them is left out.
    Info.Block = slot.left(2);
    Info.Variation = slot.mid(2, 2);
    return true;
}

// Finds the line in its present state and rewrites its value byte and comment. Answers the index
// of the changed line, or -1 when nothing was changed, which callers take as the sign to stop.
int PartSettings::switchDspLine(int Part, bool Connect, const char* parameter)
{
    PartDspInfo info;
    if (!GetPartDspInfo(Part, Connect, info))
        return -1;
    // No block in the slot, or connecting a part without a Setup channel:
    // a line built from that would not be a valid message.
    const QString oldValue = Connect ? QStringLiteral("7F") : info.Variation;
    if (!isTwoHexDigitText(info.Block) || !isTwoHexDigitText(info.ChannelHex) || !isTwoHexDigitText(oldValue))
        return -1;
    const QString oldCode = dspLineCode(info.Block, parameter, oldValue);
    QString line;
    int index = -1;
    script::FindScriptLine(m_editor.scriptTable, line, oldCode, index, false);
    if (index < 0)
        return -1;
    // With slot "0001", disconnecting turns "F0 43 10 4C 03 00 0C 01 F7" into "F0 43 10 4C 03 00
    // 0C 7F F7".
    line.replace(oldCode, dspLineCode(info.Block, parameter, info.ChannelHex));
    // The blanks around the words keep them apart; without them, "connect" would also be found
    // inside "disconnect".
    if (Connect)
        line.replace(QStringLiteral(" disconnect "), QStringLiteral(" connect "));
    else
        line.replace(QStringLiteral(" connect "), QStringLiteral(" disconnect "));
    m_editor.scriptTable.setLine(index, line);
    return index;
}

// Two lines belong together here: the insertion line with the channel and the part line with
// parameter 08 that switches the effect. The second is touched only after the first was changed,
// so they do not drift apart.
void PartSettings::SetDspBlockLine(int Part, bool Connect)
{
    if (switchDspLine(Part, Connect, "0C") < 0)
        return;
    const QString block = slot(Part).left(2);
    QString line;
    int index = -1;
    script::FindScriptLine(m_editor.scriptTable, line, QStringLiteral("4373015008") + block + QStringLiteral("08"), index,
                           false);
    if (index < 0)
        return;
    if (Connect) {
        // Including F7 ties the replacement to the last value byte; a 00 earlier in the message
        // stays.
        line.replace(QStringLiteral(" 00 F7"), QStringLiteral(" 7F F7"));
        line.replace(QStringLiteral(" Eff OFF "), QStringLiteral(" Eff ON "));
    } else {
        line.replace(QStringLiteral(" 7F F7"), QStringLiteral(" 00 F7"));
        line.replace(QStringLiteral(" Eff ON "), QStringLiteral(" Eff OFF "));
    }
    m_editor.scriptTable.setLine(index, line);
}

// Switches the variation line and then brings the box caption into step with it. If no line was
// changed, the caption stays as well.
void PartSettings::SetDspVarLine(int Part, bool Connect)
{
    if (switchDspLine(Part, Connect, "02") < 0)
        return;
    QString& caption = part(Part).dspCaption;
    if (Connect) {
        // The "V" returns to the caption only for a slot that AddDspVarMark has marked.
        if (slot(Part).contains(QLatin1Char('V')))
            caption = QStringLiteral("   ") + caption.trimmed() + QStringLiteral("  V");
    } else if (caption.contains(QLatin1Char('V'))) {
        // Keeps the block number alone: "   1   V" is trimmed to "1   V", cut to "1 " and becomes
        // "   1". Two-digit numbers survive the cut.
        caption = QStringLiteral("   ") + caption.trimmed().left(2).trimmed();
    }
    m_editor.view().controlsChanged();
}

// Works in one of two directions: with "Part change" on, the controls are written into the script;
// with it off, the controls are read from the script if the load asked for that.
void PartSettings::ApplyPartSettings()
{
    if (m_editor.controls.partChange.checked) {
        // Declared ahead of the first write and alive to the end of the branch, so
        // gatherDuplicates falls within the batch as well.
        script::ScriptTableBatch batch(m_editor.scriptTable);
        // The numbers count only for lines that are not in the table yet: volumes take 10507 to
        // 10510, switches 10511 to 10514 and octaves 10520 to 10523.
        for (int p = 1; p <= 4; ++p)
            UpdatePartVolumeLine(p, QString::number(10506 + p));
        for (int p = 1; p <= 4; ++p)
            UpdatePartSwitchLine(p, QString::number(10510 + p));
        // Left's octave line comes first, numbered below those of R1, R2 and R3.
        for (const int p : {4, 1, 2, 3})
            UpdatePartOctaveLine(p, QString::number(p == 4 ? 10520 : 10520 + p));
        // Must follow the writers. They replace just one matching line each, so further copies
        // with old values may remain until this step.
        gatherDuplicates();
    } else if (m_editor.state.ApplyPartSettingsOnLoad) {
        readPartSettingsBack();
    }
    m_editor.view().controlsChanged();
}

void PartSettings::gatherDuplicates()
{
    // Each search takes every matching line out and keeps the topmost; the
    // kept ones go to the end, so each part has exactly one line of a kind.
    QStringList patterns;
    for (int p = 1; p <= 4; ++p) {
        const QString digit = SetupChannelHex(part(p).channel, 1);
        // A part without a Setup channel has no volume pattern; a pattern without the digit would
        // not name a channel.
        if (!digit.isEmpty())
            patterns << QLatin1Char('B') + digit + QStringLiteral("07");
    }
    for (int p = 1; p <= 4; ++p)
        patterns << switchKeyOf(p);
    QStringList kept;
    for (const QString& pattern : std::as_const(patterns)) {
        QString line;
        int index = -1;
        script::FindScriptLine(m_editor.scriptTable, line, pattern, index, true);
        // Parts sharing a channel give the same pattern twice. The first search has already taken
        // the lines out, so the second one comes back empty and adds nothing.
        if (!line.isEmpty())
            kept << line;
    }
    // Appended after the last search, because a repeated pattern would otherwise take a kept line
    // out again.
    m_editor.scriptTable.appendLines(kept);
}

// Fills the controls from the script; a setting without a line leaves its control alone. Without
// withToggles the part toggles are skipped, while harmony is still read.
void PartSettings::readPartSettingsBack(bool withToggles)
{
    // Each master volume comes from the CC 7 line of that part's own channel:
    // in modes "O" and "M" the byte reader takes a channel number, in the
    // others a part number that it turns into the part's channel itself.
    const QChar mode = m_editor.state.ScriptSourceMode;
    const bool byChannel = mode == QLatin1Char('O') || mode == QLatin1Char('M');
    for (int p = 1; p <= 4; ++p) {
        const auto controls = part(p);
        const quint8 master = GetPartSettingByte(byChannel ? controls.channel : p, QLatin1Char('B'));
        if (master != kNoSetting)
            controls.masterVolume.value = master;
        const quint8 voice = GetPartSettingByte(p, QLatin1Char('F'));
        if (voice != kNoSetting)
            controls.voiceVolume = voice;
        // Skipping the toggles uses the same value as a missing line, so one test covers both
        // cases.
        const quint8 state = withToggles ? GetPartSwitchState(p) : kNoSetting;
        if (state != kNoSetting)
            setBox(controls.toggle, state == 1);
        const int octave = GetPartOctave(p);
        if (octave != kNoSetting)
            controls.octave = octave;
    }
    // The answer 0 matches neither branch, so a script without a harmony line leaves the box as it
    // is.
    const int harmony = GetHarmonyState();
    if (harmony == 1)
        setBox(m_editor.controls.harmonyOn, true);
    else if (harmony == 2)
        setBox(m_editor.controls.harmonyOn, false);
}

// Changes whether the controls can be operated, not their checks or values. The DSP boxes are left
// out, as UpdateDspSettings decides on them by its own conditions.
void PartSettings::EnableRecordOptions(bool Enable)
{
    script::ScriptControls& c = m_editor.controls;
    for (script::CheckState* box : {&c.sustain, &c.harmonyOn, &c.recordR1, &c.recordR2, &c.recordR3, &c.recordLeft})
        box->enabled = Enable;
    for (script::NumberState* volume : {&c.masterVolumeR1, &c.masterVolumeR2, &c.masterVolumeR3, &c.masterVolumeLeft})
        volume->enabled = Enable;
}

} // namespace brenkolt::capture
