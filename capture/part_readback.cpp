// Reading the part-setting lines back into the "Record setting" controls:
// volumes, octaves, part toggles, harmony, and the DSP boxes with their
// captions and slots.

#include "capture/part_settings.h"

#include "capture/record_parts.h"
#include "foundation/settings.h"
#include "script/script_editor.h"
#include "script/script_find.h"

namespace brenkolt::capture {

namespace {

// Blank-free form of the part message: these 12 characters are followed by the part byte at 13 and
// 14, the parameter at 15 and 16 and the value at 17 and 18, counted from 1. The fixed positions
// in the readers below rest on this layout.
const QString kReadPartKey = QStringLiteral("F04373015008");
// Ten characters, so the block stands at 11 and 12, the parameter at 13 and 14 and the value at 15
// and 16.
const QString kReadInsertionKey = QStringLiteral("F043104C03");
// Blank slot text: DspBoxCaption trims its first two characters to nothing and so gives no
// caption.
const QString kDspSlotBlank = QStringLiteral("    ");

// 0 to 255 for two hex digits, -1 for anything else.
int readTwoHexDigits(const QString& text)
{
    // Also turns away the empty text topmostValueText returns when no line matches, so a missing
    // line ends as -1.
    if (text.size() != 2)
        return -1;
    int value = 0;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        int digit = -1;
        if (u >= u'0' && u <= u'9')
            digit = u - u'0';
        else if (u >= u'A' && u <= u'F')
            digit = u - u'A' + 10;
        else if (u >= u'a' && u <= u'f')
            digit = u - u'a' + 10;
        if (digit < 0)
            return -1;
        // "64" gives 6, then 6 * 16 + 4 = 100.
        value = value * 16 + digit;
    }
    return value;
}

// Characters from (1-based) of text, as many as there are.
QString charactersAt(const QString& text, int from, int count)
{
    // QString::mid cuts the count at the end of the text, so a short line gives a shorter or empty
    // result instead of a failure.
    return text.mid(from - 1, count);
}

// Outside the text the answer is a null character, which equals none of the digits the callers
// compare with, so they need no length check of their own.
QChar characterAt(const QString& text, int position)
{
    return position >= 1 && position <= text.size() ? text.at(position - 1) : QChar();
}

// The line's code as the byte readers take it: blanks removed and the number
// up to the first ":" cut off.
QString byteReaderCode(const QString& line)
{
    // A line "10507: B0 07 64" becomes "B00764". A trailing comment stays, but it stands behind
    // the code and does not shift the value's position.
    QString code = QString(line).remove(QLatin1Char(' '));
    const qsizetype colon = code.indexOf(QLatin1Char(':'));
    if (colon >= 0)
        code.remove(0, colon + 1);
    return code;
}

// The line without blanks and tabs, number and comment.
QString bareCode(const QString& line)
{
    // With the comment gone, hex text inside a remark cannot satisfy the contains() tests of the
    // callers.
    return script::scriptCodeKey(line).remove(QLatin1Char('\t'));
}

// The two value characters at `from` of the topmost line holding pattern;
// empty when there is none.
QString topmostValueText(script::ScriptTable& table, const QString& pattern, int from)
{
    QString line;
    // The index starts at -1, and a negative index after the search means that no line matched.
    int index = -1;
    script::FindScriptLine(table, line, pattern, index, false);
    if (index < 0)
        return {};
    // `from` counts within the code after the line number: 5 for a "B007vv" line, 17 for the
    // system-exclusive lines, whose fixed part is 16 characters long.
    return charactersAt(byteReaderCode(line), from, 2);
}

// Each character of `modes` is one accepted mode: "OM" accepts O or M.
bool isMode(QChar mode, const char* modes)
{
    for (const char* m = modes; *m; ++m) {
        if (mode == QLatin1Char(*m))
            return true;
    }
    return false;
}

} // namespace

// Compares the whole text with the mask, ignoring blanks and letter case; tabs are dropped from
// the text as well. An X in the mask accepts whatever character stands there, not just a hex
// digit.
bool MatchHexMask(const QString& Text, const QString& Mask)
{
    const QString text = QString(Text).remove(QLatin1Char('\t')).remove(QLatin1Char(' ')).toUpper();
    const QString mask = QString(Mask).remove(QLatin1Char(' ')).toUpper();
    // Unequal lengths can never match, and the loop below relies on this when it indexes the text
    // by the mask's length.
    if (text.size() != mask.size())
        return false;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        if (mask.at(i) != QLatin1Char('X') && mask.at(i) != text.at(i))
            return false;
    }
    return true;
}

// Builds the search key for Kind and answers the value byte of the topmost matching line. Kinds A
// (off) and E (on) have the value in the key itself, so for them the answer merely tells whether
// such a line exists. No line, an unknown Kind or a part out of range gives kNoSetting.
quint8 PartSettings::GetPartSettingByte(int Part, QChar Kind)
{
    // From here on p counts from 0, as the part byte and the channel digit of the messages do.
    int p = Part - 1;
    const QChar mode = m_editor.state.ScriptSourceMode;
    // Outside the song-file modes a CC 7 line is looked for on the part's Setup channel.
    if (Kind == QLatin1Char('B') && !isMode(mode, "OM") && Part >= 1 && Part <= 4)
        p = part(Part).channel - 1;
    // One hex digit must hold p. A Setup channel of 0 becomes -1 above and ends here as well.
    if (p < 0 || p > 15)
        return kNoSetting;
    const QString digit = QString::number(p, 16).toUpper();
    QString pattern;
    switch (Kind.unicode()) {
    case u'A':
        pattern = kReadPartKey + QLatin1Char('0') + digit + QStringLiteral("0000");
        break;
    case u'E':
        pattern = kReadPartKey + QLatin1Char('0') + digit + QStringLiteral("007F");
        break;
    case u'F':
        pattern = kReadPartKey + QLatin1Char('0') + digit + QStringLiteral("04");
        break;
    case u'V':
        pattern = kReadPartKey + QLatin1Char('0') + digit + QStringLiteral("06");
        break;
    // A control-change status carries the channel in its second digit: p = 2 looks for "B207".
    case u'B':
        pattern = QLatin1Char('B') + digit + QStringLiteral("07");
        break;
    default:
        return kNoSetting;
    }
    const int value = readTwoHexDigits(topmostValueText(m_editor.scriptTable, pattern, Kind == QLatin1Char('B') ? 5 : 17));
    return value < 0 ? kNoSetting : quint8(value);
}

// Three answers: 1 for on, 2 for off, and 0 when there is no harmony line or its value is neither
// 7F nor 00. Callers must not take 0 for off.
int PartSettings::GetHarmonyState()
{
    const QString value = topmostValueText(m_editor.scriptTable, QStringLiteral("F043730150040000"), 17);
    if (value == QLatin1String("7F"))
        return 1;
    if (value == QLatin1String("00"))
        return 2;
    return 0;
}

// The key stops before the value, so the topmost on or off line decides.
// ReadPartSettingsFromScript works differently: there an off line wins wherever it stands.
quint8 PartSettings::GetPartSwitchState(int Part)
{
    if (Part < 1 || Part > 4)
        return kNoSetting;
    // The part byte is the part number less one: part 4 searches for the key followed by "0300".
    const QString value = topmostValueText(m_editor.scriptTable,
                                           kReadPartKey + QLatin1Char('0') + QString::number(Part - 1) + QStringLiteral("00"), 17);
    if (value == QLatin1String("7F"))
        return 1;
    if (value == QLatin1String("00"))
        return 0;
    return kNoSetting;
}

int PartSettings::GetPartOctave(int Part)
{
    if (Part < 1 || Part > 4)
        return kNoSetting;
    const QString value = topmostValueText(m_editor.scriptTable,
                                           kReadPartKey + QLatin1Char('0') + QString::number(Part - 1) + QStringLiteral("03"), 17);
    const int byte = readTwoHexDigits(value.toUpper());
    // 3E to 42 stand for the octaves -2 to +2.
    if (byte < 0x3E || byte > 0x42)
        return kNoSetting;
    // 40 is the middle: 3F gives -1 and 41 gives +1. UpdatePartOctaveLine writes the same scale.
    return byte - 0x40;
}

// Sorts one script line into an insertion line or a part line and hands its bytes to the matching
// reader. For example "F043104C03000C01F7" is an insertion line with block "00" and value "01".
// The boxes, captions and slots build up from line to line, so the order in which lines are passed
// in matters.
void PartSettings::ReadDspSettingLine(const QString& Line)
{
    const QString code = bareCode(Line);
    // Position 14 must exist. Position 16 may still be missing, which characterAt answers with a
    // null character.
    if (code.size() <= 13)
        return;
    const QChar parameterOfInsertion = characterAt(code, 14);
    const QChar parameterOfPart = characterAt(code, 16);
    // The low digit of parameter 0C (block) or 02 (variation). A part line may have the same
    // character here, so the key test below has to confirm the kind of line.
    const bool insertionParameter = parameterOfInsertion == QLatin1Char('C') || parameterOfInsertion == QLatin1Char('2');
    const bool partParameter = parameterOfPart == QLatin1Char('1') || parameterOfPart == QLatin1Char('8');
    if (!insertionParameter && !partParameter)
        return;

    QString block;
    QString value;
    QString suffix = QStringLiteral(" ");
    const bool insertionLine = code.contains(kReadInsertionKey);
    const bool partLine = code.contains(kReadPartKey);
    if (insertionLine) {
        value = charactersAt(code, 15, 2);
        block = charactersAt(code, 11, 2);
        if (charactersAt(code, 13, 2) == QLatin1String("02"))
            suffix = QStringLiteral("V");
    }
    if (partLine && MatchHexMask(code, QStringLiteral("F04373015008XX01XXF7"))
        && charactersAt(code, 17, 2) == QLatin1String("7F"))
        suffix = QStringLiteral("V");
    if (insertionLine && insertionParameter) {
        block = charactersAt(code, 11, 2);
        value = charactersAt(code, 15, 2);
        readDspInsertionLine(block, value, suffix);
    }
    if (partLine && partParameter) {
        block = charactersAt(code, 13, 2);
        value = charactersAt(code, 17, 2);
        // For part lines the mark depends on the value alone: 7F gives "V", anything else no mark.
        suffix = value == QLatin1String("7F") ? QStringLiteral("V") : QString();
        // A parameter ending in 1 is passed on as a variation line, one ending in 8 as an on/off
        // line.
        readDspPartLine(block, value, suffix, parameterOfPart == QLatin1Char('1'));
    }
}

// What the value means depends on the mode: in M and C its second digit is a position in channel
// order, in V it is a Setup channel, or 7F for a disconnected block. Other modes change no slot or
// caption here.
void PartSettings::readDspInsertionLine(const QString& Block, const QString& Value, const QString& Suffix)
{
    UpdateDspSettings();
    const QChar mode = m_editor.state.ScriptSourceMode;
    if (isMode(mode, "MC")) {
        // The second digit of the value is the part in the song file's channel order.
        static const int byChannelOrder[] = {1, 4, 2, 3};
        // Value "01" has the digit 1, which the table turns into part 4, Left. A digit above 3
        // belongs to none of the four parts.
        const QChar digit = characterAt(Value, 2);
        if (digit < QLatin1Char('0') || digit > QLatin1Char('3'))
            return;
        const int index = byChannelOrder[digit.unicode() - u'0'];
        auto p = part(index);
        p.dsp.checked = true;
        // The slot is filled before the caption is made, because DspBoxCaption reads the block
        // number from the slot.
        slot(index) = Block + Value;
        p.dspCaption = DspBoxCaption(index) + Suffix;
    } else if (mode == QLatin1Char('V')) {
        // A disconnected line holds no channel to compare, so the part has to come from the block.
        if (Value == QLatin1String("7F")) {
            // Disconnected: the block's second digit names the part.
            const QChar digit = characterAt(Block, 2);
            const int index = digit == QLatin1Char('4') ? 1
                : digit == QLatin1Char('3')             ? 2
                : digit == QLatin1Char('2')             ? 3
                : digit == QLatin1Char('1')             ? 4
                                                        : 0;
            if (index > 0) {
                part(index).dsp.checked = false;
                slot(index) = kDspSlotBlank;
            }
        } else {
            // The loop does not stop at the first match: parts that share a Setup channel are all
            // connected to this block.
            for (int index = 1; index <= 4; ++index) {
                const QString channel = SetupChannelHex(part(index).channel, 2);
                if (!channel.isEmpty() && characterAt(channel, 2) == characterAt(Value, 2)) {
                    part(index).dsp.checked = true;
                    slot(index) = Block + Value;
                }
            }
        }
        // Runs after the slots are set, since the captions are made from them. Both characters of
        // the channel must match here.
        for (int index = 1; index <= 4; ++index) {
            const QString channel = SetupChannelHex(part(index).channel, 2);
            if (!channel.isEmpty() && channel == Value)
                part(index).dspCaption = DspBoxCaption(index);
        }
    }
}

void PartSettings::readDspPartLine(const QString& Block, const QString& Value, const QString& Suffix, bool variationLine)
{
    UpdateDspSettings();
    const QChar mode = m_editor.state.ScriptSourceMode;
    const bool fromKeyboardFile = isMode(mode, "MOC");
    const QChar digit = characterAt(Block, 2);
    // The part byte's second digit names the part in part-byte order.
    const int index = digit >= QLatin1Char('0') && digit <= QLatin1Char('3') ? digit.unicode() - u'0' + 1 : 0;
    if (fromKeyboardFile && !variationLine) {
        // An off line blanks the slot as well, so no old block number remains for a later caption.
        if (index > 0) {
            const bool on = Value == QLatin1String("7F");
            part(index).dsp.checked = on;
            slot(index) = on ? m_editor.state.PartHexCode + Block : kDspSlotBlank;
        } else {
            readDspBlockCodedLine(Block, Value);
        }
    }
    if (index == 0)
        return;
    if (fromKeyboardFile && part(index).dsp.checked)
        part(index).dspCaption = DspBoxCaption(index) + QStringLiteral("  ") + Suffix;
    // The box must be checked already, so the line that connects the part has to be read before
    // its variation line.
    if (variationLine && Value == QLatin1String("7F") && part(index).dsp.checked) {
        part(index).dspCaption = DspBoxCaption(index) + QStringLiteral("  ") + Suffix;
        // The mark in the slot is what SetDspVarLine later looks for when it puts the "V" back
        // into the caption.
        AddDspVarMark(index);
    }
}

void PartSettings::readDspBlockCodedLine(const QString& Block, const QString& Value)
{
    const int type = m_editor.settings().setup.keyboardType;
    // A keyboard type outside the list gives an empty name and therefore the second code table.
    const QString typeName = type >= 0 && type < foundation::setupKeyboardTypes().size()
        ? foundation::setupKeyboardTypes().at(type)
        : QString();
    const bool genos = typeName == QLatin1String("Genos 1") || typeName == QLatin1String("Genos 2");
    static const char* const genosCodes[] = {"12", "11", "09", "10"};
    static const char* const otherCodes[] = {"04", "03", "01", "02"};
    for (int index = 1; index <= 4; ++index) {
        // The four codes of a table differ, so at most one part is changed by a line; an unknown
        // block changes none.
        if (Block != QLatin1String(genos ? genosCodes[index - 1] : otherCodes[index - 1]))
            continue;
        const bool on = Value == QLatin1String("7F");
        part(index).dsp.checked = on;
        slot(index) = on ? m_editor.state.PartHexCode + Block : kDspSlotBlank;
    }
}

// Makes the caption from the first two characters of the slot, read as a hex block number. With a
// shift of 0, a slot "0B01" gives 11 + 1 = 12, so "   12 ". A blank or unreadable block gives an
// empty caption.
QString PartSettings::DspBoxCaption(int Part)
{
    if (Part < 1 || Part > 4)
        return {};
    const QString block = slot(Part).left(2).trimmed();
    if (block.isEmpty())
        return {};
    // Trimming may have left one digit; a leading zero makes it readable as a byte again.
    const int value = readTwoHexDigits(block.size() == 1 ? QLatin1Char('0') + block : block);
    if (value < 0)
        return {};
    script::ScriptState& state = m_editor.state;
    // A side effect to keep in mind: making a caption also refreshes the model flag that
    // UpdateDspSettings tests.
    state.ModelSupportsPartChange =
        foundation::keyboardTypeInfo(m_editor.settings().setup.keyboardType).ModelSupportsPartChange;
    // The keyboard counts its blocks from 1, and the older models one further.
    return QStringLiteral("   ") + QString::number(value + 1 + state.PartNumberShift) + QLatin1Char(' ');
}

// Adds the mark once, behind what the slot holds: "0001" becomes "0001V", and the block and value
// at the front keep their places. Hex digits contain no V, so the test cannot mistake one for the
// mark.
void PartSettings::AddDspVarMark(int Part)
{
    if (Part < 1 || Part > 4)
        return;
    if (!slot(Part).contains(QLatin1Char('V')))
        slot(Part) += QLatin1Char('V');
}

// A DSP box can be operated only when the model allows part changes, the script came from mode V,
// "Part change" is on and the box is checked. Checks are left as they are; just the enabled state
// is set.
void PartSettings::UpdateDspSettings()
{
    const script::ScriptState& state = m_editor.state;
    const bool unlock = state.ModelSupportsPartChange && state.ScriptSourceMode == QLatin1Char('V')
        && m_editor.controls.partChange.checked;
    for (int index = 1; index <= 4; ++index) {
        script::CheckState& box = part(index).dsp;
        box.enabled = unlock && box.checked;
    }
}

// Rebuilds the record controls in layers, each overriding the one before: all toggles off, then on
// by volume lines, then by explicit on lines, then off by explicit off lines. Values without a
// line in the script keep what the control showed.
void PartSettings::ReadPartSettingsFromScript()
{
    // Through each toggle's own handler, so that its caption says On or Off.
    for (int index = 1; index <= 4; ++index)
        setBox(part(index).toggle, false);
    // Song files number their parts in channel order: R1, Left, R2, R3.
    const QChar mode = m_editor.state.ScriptSourceMode;
    const bool positional = isMode(mode, "OV");
    // Indexed by part less one (R1, R2, R3, Left). In modes O and V the numbers are 1, 2, 3, 4;
    // elsewhere R2 is 3, R3 is 4 and Left is 2.
    const int numbers[] = {1, positional ? 2 : 3, positional ? 3 : 4, positional ? 4 : 2};
    // Outside the song-file modes the byte reader finds a CC 7 line by the
    // part it is given, on that part's Setup channel: it gets the part
    // itself, so that no part shows the volume of another part's channel.
    const bool volumeByNumber = isMode(mode, "OM");
    const int readOrder[] = {1, 4, 2, 3};
    for (int index : readOrder) {
        const auto p = part(index);
        const int number = numbers[index - 1];
        const quint8 master = GetPartSettingByte(volumeByNumber ? number : index, QLatin1Char('B'));
        if (master != kNoSetting)
            p.masterVolume.value = master;
        const quint8 voice = GetPartSettingByte(number, QLatin1Char('F'));
        if (voice != kNoSetting)
            p.voiceVolume = voice;
        const int octave = GetPartOctave(number);
        if (octave != kNoSetting)
            p.octave = octave;
    }
    // Comes before the explicit on and off lines, because a volume line is the weaker sign that a
    // part sounds.
    ReadPartSwitchesFromScript();
    // Off lines come last: a part with both lines ends up off.
    for (int index : readOrder) {
        if (GetPartSettingByte(numbers[index - 1], QLatin1Char('E')) != kNoSetting)
            setBox(part(index).toggle, true);
    }
    for (int index : readOrder) {
        if (GetPartSettingByte(numbers[index - 1], QLatin1Char('A')) != kNoSetting)
            setBox(part(index).toggle, false);
    }
}

// A CC 7 line turns its part's toggle on; nothing here turns a part toggle off, so the caller
// clears them first.
void PartSettings::ReadPartSwitchesFromScript()
{
    script::ScriptControls& c = m_editor.controls;
    const bool voiceSet = m_editor.state.ScriptSourceMode == QLatin1Char('V');
    static const int byChannelOrder[] = {1, 4, 2, 3};
    const script::ScriptTable& table = m_editor.scriptTable;
    // Upwards, so that the topmost harmony line has the last word.
    for (int i = table.lineCount() - 1; i >= 0; --i) {
        const QString key = bareCode(table.line(i));
        // Guarantees the four characters that the head test below indexes.
        if (key.size() <= 4)
            continue;
        if (key.contains(QLatin1String("F04373015004000000")))
            c.harmonyOn.checked = false;
        if (key.contains(QLatin1String("F0437301500400007F")))
            c.harmonyOn.checked = true;
        QString head = key.left(4).toUpper();
        const QChar channelDigit = head.at(1);
        // Masks the channel digit so that one comparison covers all channels: "B107" becomes
        // "BX07" with the digit 1 kept aside, which outside mode V is Left.
        head[1] = QLatin1Char('X');
        if (head != QLatin1String("BX07"))
            continue;
        if (voiceSet) {
            for (int index = 1; index <= 4; ++index) {
                const QString digit = SetupChannelHex(part(index).channel, 1);
                // Parts on the same Setup channel are all turned on by one line.
                if (!digit.isEmpty() && digit.at(0) == channelDigit)
                    setBox(part(index).toggle, true);
            }
        } else if (channelDigit >= QLatin1Char('0') && channelDigit <= QLatin1Char('3')) {
            setBox(part(byChannelOrder[channelDigit.unicode() - u'0']).toggle, true);
        }
    }
}

// Returns the record controls, the DSP slots and captions to their starting state. The order
// matters where handlers run: "Part change" must be off before the toggles are set.
void PartSettings::ResetRecordSettings()
{
    script::ScriptControls& c = m_editor.controls;
    // Blank slots hold no hex block, so switchDspLine refuses to touch a line until a new script
    // has filled them.
    m_partDspTable.fill(QStringLiteral("     "));
    for (int index = 1; index <= 4; ++index)
        part(index).dspCaption.clear();
    // "Part change" goes without its question: the table is about to be replaced.
    c.partChange.checked = false;
    c.noSplitTempo.checked = false;
    // "Record chords" through its handler, which also ends its layout.
    setBox(c.noPartNotes, false);
    setBox(c.recordChords, false);
    // "Part change" is off by now: the toggles' handlers only put back their captions.
    for (script::CheckState* toggle : {&c.keyboardChannel1On, &c.recordLeft, &c.recordR3, &c.recordR2, &c.recordR1})
        setBox(*toggle, true);
    // Unchecked and disabled together. EnableRecordOptions can enable harmony and sustain again,
    // UpdateDspSettings the DSP boxes.
    for (script::CheckState* box : {&c.dspR1, &c.dspR2, &c.dspR3, &c.dspLeft, &c.harmonyOn, &c.sustain})
        *box = script::CheckState{false, false};
    for (int index = 1; index <= 4; ++index) {
        const auto p = part(index);
        p.masterVolume.value = 100;
        p.voiceVolume = 100;
        p.octave = 0;
    }
}

} // namespace brenkolt::capture
