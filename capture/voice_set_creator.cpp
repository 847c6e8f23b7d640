// "Create OTS": the channel moves, block assignment and partner lines of the
// first pass, the removals and voice collection of the second, the proposed
// file name with the octave question, and the completion of the voice set.

#include "capture/voice_set_creator.h"

#include "capture/part_settings.h"
#include "capture/record_parts.h"

#include "bank/keyboard_models.h"
#include "bank/voice_catalogue.h"
#include "foundation/captions.h"
#include "foundation/program_dir.h"
#include "script/script_editor.h"
#include "script/script_find.h"
#include "script/script_lines.h"

#include <QDir>

namespace brenkolt::capture {

namespace {

// Turns the script table in place into a voice-set script. CreateVoiceSet() runs fixed steps over
// one Run record: prepare() fills its channel and block maps, two passes walk the table from the
// bottom up, then the file name is proposed, missing lines are added and finish() sorts the table
// and gives the controls back. The first pass must precede the second, which looks for voices on
// the channels the first has just written. Line edits address bytes by their position after the
// ":", so blanks in a line do not matter.
const char* const kVoiceSetPartNames[] = {"R1", "R2", "R3", "Left"};

// The octave question's prompt, a language key.
const QString kOctavePrompt = QStringLiteral("17295");

// Two digits are a minimum width, not a limit: a value above 255 would give three, so callers keep
// to one byte.
QString hexPair(int value)
{
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

// The key the passes compare: blanks removed, cut before ";", then length
// characters from the first ":" (from the start without one), trimmed.
QString voiceSetKey(const QString& line, int length)
{
    // "00012: C0 1A ;Piano" first becomes "00012:C01A;Piano", then "00012:C01A", and the key is
    // ":C01A". The line number never reaches the key, so tests such as contains(":C") see the
    // status byte.
    QString s = line;
    s.remove(QLatin1Char(' '));
    const qsizetype semicolon = s.indexOf(QLatin1Char(';'));
    if (semicolon >= 0)
        s.truncate(semicolon);
    const qsizetype colon = s.indexOf(QLatin1Char(':'));
    return s.mid(qMax<qsizetype>(0, colon), length).trimmed();
}

// Character n of the key, counted from 1 at its ":"; null past the end.
QChar keyChar(const QString& key, int n)
{
    return n - 1 < key.size() ? key.at(n - 1) : QChar();
}

// 0 to 3 for the digits "0" to "3", else -1.
int partDigitOf(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('3') ? c.unicode() - u'0' : -1;
}

// Index in line of code character n (from 1, blanks and tabs not counted)
// after the first ":" and before the comment; -1 when the code is shorter.
qsizetype codeCharIndex(const QString& line, int n)
{
    // Without a ":" the index is -1 and the scan starts at the first character of the line.
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    qsizetype end = line.indexOf(QLatin1Char(';'), colon + 1);
    if (end < 0)
        end = line.size();
    int seen = 0;
    for (qsizetype i = colon + 1; i < end; ++i) {
        const QChar c = line.at(i);
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t'))
            continue;
        if (++seen == n)
            return i;
    }
    return -1;
}

// The line with byte n of its code (from 1) replaced; unchanged when the code
// has no such byte.
QString withCodeByte(const QString& line, int n, const QString& value)
{
    // Byte n covers code characters 2n - 1 and 2n, so byte 6 is characters 11 and 12. Keys count
    // their ":" as character 1, which is why the second digit of that same byte is key character
    // 13.
    const qsizetype first = codeCharIndex(line, 2 * n - 1);
    const qsizetype second = codeCharIndex(line, 2 * n);
    // The value must be exactly two characters, because both digits are overwritten where they
    // stand and the spacing of the line is kept.
    if (first < 0 || second < 0 || value.size() != 2)
        return line;
    QString out = line;
    out[first] = value.at(0);
    out[second] = value.at(1);
    return out;
}

// The first of "[1]" to "[4]" in the line names R1 to Left; it shows that part's block.
QString withBlockPlaceholder(const QString& line, const InsertionBlocks& blocks)
{
    for (int p = 0; p < 4; ++p) {
        const QString placeholder = QLatin1Char('[') + QString::number(p + 1) + QLatin1Char(']');
        const qsizetype at = line.indexOf(placeholder);
        if (at >= 0) {
            QString out = line;
            out.replace(at, placeholder.size(), QLatin1Char('[') + blocks.display[std::size_t(p)] + QLatin1Char(']'));
            // Returning after one replacement matters. With blocks 4, 3, 5, 2 a "[1]" becomes
            // "[4]", and a further turn of the loop would take that for Left's placeholder and
            // make it "[2]".
            return out;
        }
    }
    return line;
}

// The value is the part's channel byte when connecting and 7F when disconnecting; connect itself
// only chooses the wording of the comment.
QString blockPartnerLine(const InsertionBlocks& blocks, int part, const QString& value, bool connect)
{
    const std::size_t p = std::size_t(part);
    return script::FormatScriptLine(QStringLiteral("99999: F0 43 10 4C 03 ") + blocks.block[p] + QStringLiteral(" 0C ")
                                    + value + QStringLiteral(" F7\t;SysEx Ins Block [") + blocks.display[p]
                                    + (connect ? QStringLiteral("] connect Part: ") : QStringLiteral("] disconnect Part: "))
                                    + QLatin1String(kVoiceSetPartNames[part]));
}

// The catalogue's nine-digit number of a voice text "program;LSB;MSB". A
// field that is no hex byte counts as 0, so that the name stays a number.
QString voiceNumberOf(const QString& voiceText)
{
    // The fields start at characters 0, 3 and 6 of "pp;LL;MM". voiceKey() takes them in the
    // reverse order, MSB first.
    const auto field = [&voiceText](int at) {
        bool ok = false;
        const int value = voiceText.mid(at, 2).toInt(&ok, 16);
        return quint8(ok ? value : 0);
    };
    return bank::VoiceCatalogue::voiceKey(field(6), field(3), field(0));
}

} // namespace

int PartAddressingModeOf(const QString& keyboardTypeText)
{
    // The match is case-sensitive, and an empty name, as prepare() passes for an unknown keyboard
    // type, gives 2.
    return keyboardTypeText.contains(QLatin1String("SX")) || keyboardTypeText.contains(QLatin1String("Genos")) ? 1 : 2;
}

InsertionBlocks AssignInsertionBlocks(const QString& keyboardTypeText, int InsertionBlockCount)
{
    InsertionBlocks b;
    if (keyboardTypeText.contains(QLatin1String("Genos"))) {
        // The Genos display numbers are decimal and one above the block: block 12 hex is 18 and
        // shows as 19. The other models show the last hex digit of the block itself.
        b.block = {QStringLiteral("12"), QStringLiteral("11"), QStringLiteral("0F"), QStringLiteral("10")};
        b.display = {QStringLiteral("19"), QStringLiteral("18"), QStringLiteral("16"), QStringLiteral("17")};
        return b;
    }
    const int n = InsertionBlockCount;
    std::array<int, 4> numbers{};
    if (PartAddressingModeOf(keyboardTypeText) == 2)
        // The PSR-S models put R3 on block 05 although they have four blocks.
        numbers = n == 6 ? std::array<int, 4>{4, 3, 1, 2} : std::array<int, 4>{4, 3, 5, 2};
    else
        numbers = {n, n - 1, n - 3, n - 2};
    for (std::size_t p = 0; p < 4; ++p) {
        // The bound keeps a small block count from giving a negative number: with n = 2, R3 would
        // be -1 and becomes 00.
        b.block[p] = hexPair(qBound(0, numbers[p], 255));
        b.display[p] = b.block[p].right(1);
    }
    return b;
}

// The working data of one run. prepare() fills the maps, the passes collect voices and name pieces
// in it, and finish() sets the flag that ends the guard's duty.
struct VoiceSetCreator::Run {
    QChar mode;
    // Per slot 0 to 3 (the table's channel or part digit): the target
    // channel as a data byte, and the Setup channel as two hex digits.
    std::array<QString, 4> slotChannel;
    // Counted from 1 as in Setup, for the "Ch:" text in comments; channel 16 reads "10".
    std::array<QString, 4> slotLabel;
    // Per part R1, R2, R3, Left: the channel digit of its messages.
    std::array<QString, 4> channelDigit;
    // Grows as "program;LSB;MSB" while the second pass climbs the table; more than six characters
    // means that all three fields are there.
    std::array<QString, 4> voiceText;
    // "," stands for a part without a catalogue name, otherwise "+" and the name.
    std::array<QString, 4> namePiece;
    InsertionBlocks blocks;
    quint8 modelColumn = 0;
    // Set by finish() once it has given the controls back itself.
    bool finished = false;
};

VoiceSetCreator::VoiceSetCreator(script::ScriptEditor& editor, PartSettings& parts, const bank::VoiceCatalogue& voices)
    : m_editor(editor), m_parts(parts), m_voices(voices)
{
}

void VoiceSetCreator::CreateVoiceSet()
{
    const foundation::SetupValues& setup = m_editor.settings().setup;
    // Without a channel for every part no valid channel byte can be written.
    for (int channel : {setup.r1Channel, setup.r2Channel, setup.r3Channel, setup.leftChannel}) {
        // Checked before the guard exists and before anything is changed, so a refusal leaves the
        // table and controls as they were.
        if (channel < 1 || channel > 16) {
            m_editor.view().showMessage(foundation::UserMessage::alert(QStringLiteral("17223")));
            return;
        }
    }

    Run run;
    // Keyboard input and the buttons come back on every way out, also when
    // a step throws.
    struct Restore {
        script::ScriptEditor& e;
        const Run& run;
        ~Restore()
        {
            // After a normal end the guard must do nothing: it would switch "Create OTS" on again,
            // which a finished run leaves off. The guard is declared after run and so is destroyed
            // first, while the flag can still be read.
            if (run.finished)
                return;
            e.host().setMidiInputBlocked(false);
            e.state.PartSettingsBusy = false;
            e.controls.createOtsEnabled = true;
            e.controls.midiSortEnabled = true;
            e.controls.fileAnalysisEnabled = true;
            e.controls.runLabelVisible = true;
            e.controls.helpPictureVisible = false;
            e.view().hideProgress();
            e.view().setTableVisible(true);
            e.view().controlsChanged();
        }
    } restore{m_editor, run};

    prepare(run);
    // An empty table skips the passes, the octave question and the added lines; finish() then only
    // sets the boxes to a default state.
    if (!m_editor.scriptTable.isEmpty()) {
        {
            script::ScriptTableBatch batch(m_editor.scriptTable);
            // finish() stores V as the source mode. A second run on the result therefore skips
            // this pass, which would take block numbers such as "[4]" for placeholders and replace
            // them once more.
            if (run.mode != QLatin1Char('V'))
                firstPass(run);
            secondPass(run);
        }
        proposeFileName(run);
        completeLines(run);
    }
    finish(run);
}

// Collects what the later steps need and locks the controls. The maps have to be complete before
// the first pass, which writes channels and blocks straight from them.
void VoiceSetCreator::prepare(Run& run)
{
    script::ScriptEditor& e = m_editor;
    script::ScriptControls& c = e.controls;
    script::ScriptState& s = e.state;
    foundation::Settings& settings = e.settings();
    const foundation::SetupValues& setup = settings.setup;

    // "Save *.yms" offers the voice-set folder; it opens there only when it exists.
    QDir().mkpath(QDir::fromNativeSeparators(foundation::GetProgramDir()) + QStringLiteral("YMS/VoiceSet"));
    s.ScriptDirectory = QStringLiteral("VoiceSet");
    settings.PartAddressingMode = 2;

    // Kept in the run because finish() overwrites the state's mode, while the steps go on asking
    // what the source was.
    run.mode = s.ScriptSourceMode;
    run.voiceText.fill(QString());
    run.namePiece.fill(QStringLiteral(","));

    // Song and voice files hold Left on the second channel, the keyboard's
    // own settings on the fourth.
    const bool songOrder = run.mode == QLatin1Char('M') || run.mode == QLatin1Char('C');
    // With Setup channels 1, 2, 3, 4 for R1, R2, R3, Left, a song's slots 0 to 3 map to 1, 4, 2,
    // 3: a line on its second channel moves to Left's channel 4.
    const std::array<int, 4> bySlot = songOrder
        ? std::array<int, 4>{setup.r1Channel, setup.leftChannel, setup.r2Channel, setup.r3Channel}
        : std::array<int, 4>{setup.r1Channel, setup.r2Channel, setup.r3Channel, setup.leftChannel};
    const std::array<int, 4> byPart = {setup.r1Channel, setup.r2Channel, setup.r3Channel, setup.leftChannel};
    for (std::size_t i = 0; i < 4; ++i) {
        run.slotChannel[i] = SetupChannelHex(bySlot[i], 2);
        run.slotLabel[i] = hexPair(bySlot[i]);
        // Ordered by part, not by slot: the second pass reads lines that are already on their
        // target channels.
        run.channelDigit[i] = SetupChannelHex(byPart[i], 1);
    }

    s.PartNumberShift = 1;
    s.PartSettingsBusy = true;
    s.ScriptSorted = false;

    c.runLabelVisible = false;
    e.host().setMidiInputBlocked(true);
    c.createOtsEnabled = false;
    c.fileAnalysisEnabled = false;
    c.midiSortEnabled = false;
    e.view().setTableVisible(false);
    c.helpPictureVisible = true;
    e.view().controlsChanged();
    // Events are pumped only after input is blocked and the buttons are off, so that a waiting
    // click meets the disabled controls.
    e.pumpEvents();
    e.view().showProgress(e.scriptTable.lineCount());
    e.view().repaint();
    e.pumpEvents();

    const QStringList& models = bank::SetupKeyboardModels();
    const int type = setup.keyboardType;
    // A type outside the model list gives an empty name, which leads to mode 2 and the block row
    // chosen by the block count.
    const QString typeText = type >= 0 && type < models.size() ? models.at(type) : QString();
    settings.PartAddressingMode = PartAddressingModeOf(typeText);
    run.blocks = AssignInsertionBlocks(typeText, settings.InsertionBlockCount);
    run.modelColumn = bank::NormalizeModelName(typeText);
}

// Moves each recognised message to the Setup channel or insertion block of its part. The key
// decides the kind of message, one of its digits gives the slot or part, and the matching byte is
// then replaced in the line itself, so its comment survives.
void VoiceSetCreator::firstPass(Run& run)
{
    script::ScriptEditor& e = m_editor;
    script::ScriptTable& table = e.scriptTable;
    {
        QString found;
        int index = -1;
        script::FindScriptLine(table, found, QStringLiteral("F043104C00007E00F7"), index, true);
        script::FindScriptLine(table, found, QStringLiteral("F07E7F0901F7"), index, true);
    }

    // Walking upwards keeps the index valid: deleting line i or inserting at i + 1 shifts only
    // lines already visited, and an inserted partner line is not visited itself.
    for (int i = table.lineCount() - 1; i >= 0; --i) {
        e.view().setProgress(i);
        e.pumpEvents();
        QString line = table.line(i);
        const QString key = voiceSetKey(line, 18);

        if (key.contains(QLatin1String(":B")) || key.contains(QLatin1String(":C"))) {
            // Key character 3 is the channel digit of the status byte. Lines on a channel other
            // than the first four belong to no part and are dropped.
            const int slot = partDigitOf(keyChar(key, 3));
            if (slot < 0) {
                table.deleteLine(i);
                continue;
            }
            const qsizetype colon = line.indexOf(QLatin1Char(':'));
            if (colon >= 0 && line.mid(colon + 1, 1) == QLatin1String(" "))
                line.remove(colon + 1, 1);
            const qsizetype digit = codeCharIndex(line, 2);
            if (digit >= 0)
                line[digit] = run.slotChannel[std::size_t(slot)].at(1);
            table.setLine(i, line);
        } else if (key.contains(QLatin1String(":F043104C08")) && key.size() > 11) {
            // Character 13 is the low digit of byte 6, the part number of the message. As with
            // channel messages, a part beyond 3 costs the line its place.
            const int slot = partDigitOf(keyChar(key, 13));
            if (slot < 0) {
                table.deleteLine(i);
                continue;
            }
            line = withCodeByte(line, 6, run.slotChannel[std::size_t(slot)]);
            const qsizetype ch = line.indexOf(QLatin1String("Ch:"));
            // The six characters are "Ch:" and the three after it, the old number with its blanks;
            // the label is the Setup number counted from 1.
            if (ch >= 0)
                line.replace(ch, 6, QStringLiteral("Ch: ") + run.slotLabel[std::size_t(slot)] + QLatin1Char(' '));
            table.setLine(i, script::FormatScriptLine(line));
        } else if (key.contains(QLatin1String(":F043104C03")) && key.size() > 13) {
            const int part = partDigitOf(keyChar(key, 13));
            // A part digit above 3 leaves the bytes alone, but the comment's placeholder is still
            // filled in.
            if (part >= 0)
                line = script::FormatScriptLine(withCodeByte(line, 6, run.blocks.block[std::size_t(part)]));
            table.setLine(i, withBlockPlaceholder(line, run.blocks));
        } else if (key.contains(QLatin1String("F04373015008")) || key.contains(QLatin1String(":F04373015108"))) {
            const int part = partDigitOf(keyChar(key, 15));
            if (part >= 0) {
                const std::size_t p = std::size_t(part);
                // The part number is byte 7 here, one further than in the 4C messages, hence key
                // character 15. Writing it as a full pair also sets its high digit to 0.
                line = script::FormatScriptLine(withCodeByte(line, 7, hexPair(part)));
                QString& slot = m_parts.PartDspTable()[p];
                // The first two characters are the block and are replaced. The next three are
                // kept, since BuildVoiceSetName() looks for the "V" mark in this text.
                slot = run.blocks.block[p] + slot.mid(2, 3);
                // Each part line refreshes the box of the part before it in
                // R1, R2, R3, Left order, R1's line Left's box.
                const int boxPart = part == 0 ? 3 : part - 1;
                script::ScriptControls& c = e.controls;
                script::CheckState* boxes[] = {&c.dspR1, &c.dspR2, &c.dspR3, &c.dspLeft};
                QString* captions[] = {&c.dspR1Caption, &c.dspR2Caption, &c.dspR3Caption, &c.dspLeftCaption};
                QString& caption = *captions[boxPart];
                // The last character of the old caption is carried over behind the new block
                // number; an unchecked box loses its caption altogether.
                caption = boxes[boxPart]->checked ? QStringLiteral("   ") + run.blocks.display[std::size_t(boxPart)]
                                                        + QStringLiteral("  ") + caption.right(1)
                                                  : QString();
            }
            line = withBlockPlaceholder(line, run.blocks);
            table.setLine(i, line);
            if (part >= 0) {
                const QString code = script::lineCode(line);
                const QStringList bytes = code.simplified().split(QLatin1Char(' '));
                // Only the 50 form with a parameter byte ending in 8 gets a partner line. In "F0
                // 43 73 01 50 08 00 08 7F F7" that byte is bytes.at(7), and the 7F after it means
                // connect; another value there means disconnect.
                if (code.startsWith(QLatin1String("F0 43 73 01 50 08")) && bytes.size() > 7
                    && bytes.at(7).endsWith(QLatin1Char('8'))) {
                    const bool on = bytes.size() > 8 && bytes.at(8) == QLatin1String("7F");
                    table.insertLine(i + 1, blockPartnerLine(run.blocks, part,
                                                             on ? run.slotChannel[std::size_t(part)] : QStringLiteral("7F"),
                                                             on));
                }
            }
        } else if (key.contains(QLatin1String(":F043104C0A")) && key.size() > 13) {
            const int slot = partDigitOf(keyChar(key, 13));
            // Unlike the 08 messages, a line whose digit is above 3 stays as it is.
            if (slot >= 0)
                table.setLine(i, script::FormatScriptLine(withCodeByte(line, 6, run.slotChannel[std::size_t(slot)])));
        }
    }
}

// Drops lines that a voice set does not keep and gathers each part's voice. Going upwards meets
// the program change before the bank selects above it, which is why a voice text starts with the
// program.
void VoiceSetCreator::secondPass(Run& run)
{
    script::ScriptEditor& e = m_editor;
    script::ScriptTable& table = e.scriptTable;
    // The ":" ties each entry to the start of the code, so ":9" and ":8" match note-on and
    // note-off lines and not a 9 or 8 further on.
    static const char* const removedKeys[] = {":9", ":8", ":F04373015105", ":F0437E00", ":F04373015000000",
                                              ":F04373015007", ":F04373015107", ":FF2F", ":F04310522810"};
    // The name only changes with the voices; the catalogue walk is not repeated for an unchanged set.
    std::array<QString, 4> namedVoices;
    // Null means that no name has been built yet; a built one holds at least its "_" characters.
    QString completeName;

    for (int i = table.lineCount() - 1; i >= 1; --i) {
        e.view().setProgress(i);
        e.pumpEvents();
        const QString line = table.line(i);
        // The analysis writes this note with two blanks after the stars.
        if (line.simplified().contains(QLatin1String(";*** The placeholder"))) {
            table.deleteLine(i);
            continue;
        }
        // Nineteen characters are the ":" and nine whole bytes, just enough for the two
        // full-length comparisons below; a shorter key could never equal them.
        const QString key = voiceSetKey(line, 19);
        const bool removed = std::any_of(std::begin(removedKeys), std::end(removedKeys),
                                         [&key](const char* k) { return key.contains(QLatin1String(k)); })
            || key == QLatin1String(":F0437301500501012A") || key == QLatin1String(":F04373015005010232");
        if (removed) {
            table.deleteLine(i);
            continue;
        }

        for (std::size_t p = 0; p < 4; ++p) {
            const QString& c = run.channelDigit[p];
            if (key.contains(QStringLiteral(":B") + c + QStringLiteral("00"))
                || key.contains(QStringLiteral(":B") + c + QStringLiteral("20")))
                run.voiceText[p] += QLatin1Char(';') + key.mid(5, 2);
            if (key.contains(QStringLiteral(":C") + c))
                run.voiceText[p] = key.mid(3, 2);
        }

        // "1A;LL" has five characters and the full text eight, so more than six means that
        // program, LSB and MSB are all present.
        const bool complete = std::all_of(run.voiceText.begin(), run.voiceText.end(),
                                          [](const QString& text) { return text.size() > 6; });
        if (complete) {
            if (completeName.isNull() || namedVoices != run.voiceText) {
                bool found = false;
                completeName = BuildVoiceSetName(run.voiceText[0], run.voiceText[1], run.voiceText[2],
                                                 run.voiceText[3], run.modelColumn, found);
                namedVoices = run.voiceText;
            }
            e.controls.commandLine = completeName + QStringLiteral(".yms");
            continue;
        }
        // Pieces for single parts are collected for mode M alone; in the other modes they stay
        // ",".
        if (run.mode != QLatin1Char('M'))
            continue;
        for (std::size_t p = 0; p < 4; ++p) {
            const QString& text = run.voiceText[p];
            if (text.size() <= 6)
                continue;
            bool found = false;
            // One voice is passed for all four parts, and the text before the first "_" is kept as
            // this part's piece.
            const QString name = BuildVoiceSetName(text, text, text, text, run.modelColumn, found);
            if (found)
                run.namePiece[p] = QLatin1Char('+') + name.section(QLatin1Char('_'), 0, 0);
        }
    }
}

// Works on the command line text through a reference, so each step shows there at once. The final
// name also goes into the table's second line and the script state.
void VoiceSetCreator::proposeFileName(Run& run)
{
    script::ScriptEditor& e = m_editor;
    QString& edit = e.controls.commandLine;
    const script::ScriptState& s = e.state;
    // Only mode O keeps the name the second pass put together. The others use the collected pieces
    // or, when there are none, the current file name.
    if (run.mode != QLatin1Char('O')) {
        const bool noPieces = std::all_of(run.namePiece.begin(), run.namePiece.end(),
                                          [](const QString& piece) { return piece == QLatin1String(","); });
        edit = noPieces ? s.ScriptFileName
                        : run.namePiece[0] + QLatin1Char('_') + run.namePiece[1] + QLatin1Char('_') + run.namePiece[2]
                + QLatin1Char('_') + run.namePiece[3] + QStringLiteral(".yms");
    }
    edit.replace(QStringLiteral("--"), QStringLiteral("-"));
    edit.replace(QStringLiteral("++"), QStringLiteral("+"));
    // Set again after the replacements above, so that in mode C a file name with "--" or "++"
    // stays unchanged.
    if (run.mode == QLatin1Char('C'))
        edit = s.ScriptFileName;

    // A name taken from a style or song file loses that file's extension.
    QString name = edit;
    for (const QString& mark : {QStringLiteral(".S"), QStringLiteral(".T")}) {
        const qsizetype at = name.toUpper().indexOf(mark);
        // The cut keeps the dot: "Ballad.STY" becomes "Ballad.yms".
        if (at >= 0)
            name = name.left(at + 1) + QStringLiteral("yms");
    }

    const QString octave = askOctave();
    const qsizetype yms = name.indexOf(QLatin1String(".YMS"), 0, Qt::CaseInsensitive);
    name = (yms >= 0 ? name.left(yms) : name) + QStringLiteral("_UppOct") + octave + QStringLiteral(".yms");
    // "Ballad.yms" with the answer "+1" becomes "Ballad_UppOct+1.yms". An empty answer discards
    // the working copy, so the extension change above is not taken over either.
    if (!octave.isEmpty())
        edit = name;

    const bool fourParts = e.settings().KeyboardIsNotPsrS;
    // The wording matters beyond display: RepairInsertionAddressing() finds "(+)Part,(-)DSP" in
    // this line and then leaves the insertion addresses unconverted.
    e.scriptTable.insertLine(1, (fourParts ? QStringLiteral("-0000: ;R1_R2_R3_Left (+)Part,(-)DSP,(V)Var Activ. >> ")
                                           : QStringLiteral("-0000: ;R1_R2_Left (+)Part,(-)DSP,(V)Var Activ. >> "))
                                    + edit);
    e.state.ScriptFileName = edit;
}

QString VoiceSetCreator::askOctave()
{
    QString answer = QStringLiteral("0");
    // The empty entry accepts Cancel, as a null and an empty QString compare equal; without it the
    // question could not be left.
    static const QStringList accepted = {QStringLiteral("-1"), QStringLiteral("0"), QStringLiteral("+1"),
                                         QStringLiteral("1"), QString()};
    do {
        // A rejected answer is offered again as the default, so the user can correct it.
        answer = m_editor.view().askText(foundation::caption("Question >> "), kOctavePrompt, answer);
    } while (!accepted.contains(answer));
    return answer;
}

// Adds the lines a voice set needs and the source lacked. Existing lines are searched for first,
// so that a switch line already present is not added a second time.
void VoiceSetCreator::completeLines(Run& run)
{
    script::ScriptEditor& e = m_editor;
    script::ScriptTable& table = e.scriptTable;
    script::ScriptTableBatch batch(table);
    m_parts.EnsureResetLines();

    QString harmony;
    int index = -1;
    script::FindScriptLine(table, harmony, QStringLiteral("F043730150040000"), index, false);
    if (index < 0)
        table.append(m_parts.BuildPartSwitchLine(kHarmonyPart, QStringLiteral("99999: ")));
    else
        table.setLine(index, m_parts.BuildPartSwitchLine(
                                 kHarmonyPart, harmony.left(harmony.indexOf(QLatin1Char(':')) + 1) + QLatin1Char(' ')));

    script::ScriptControls& c = e.controls;
    const script::CheckState* toggles[] = {&c.recordR1, &c.recordR2, &c.recordR3, &c.recordLeft};
    for (int p = 1; p <= 4; ++p) {
        if (toggles[p - 1]->checked)
            m_parts.WritePartLines(p);
    }

    // A voice file has just one part to complete, so R1 is switched on and only its switch line is
    // ensured.
    if (run.mode == QLatin1Char('C')) {
        m_parts.setBox(c.recordR1, true);
        if (script::IndexOfScriptLine(table, QStringLiteral("F043730150080000")) < 0)
            table.append(m_parts.BuildPartSwitchLine(1, QStringLiteral("10531:")));
    } else {
        for (int p = 1; p <= 4; ++p) {
            // Parts count from 1 here but from 0 in the message: p = 4 searches for F04373015008
            // followed by 03 and 00, and a new line for it gets number 10534.
            if (script::IndexOfScriptLine(table, QStringLiteral("F04373015008") + hexPair(p - 1) + QStringLiteral("00")) < 0)
                table.append(m_parts.BuildPartSwitchLine(p, QString::number(10530 + p) + QLatin1Char(':')));
        }
    }
    c.createOtsEnabled = false;

    // The PSR-S and Tyros models call their insertion blocks DSP.
    if (e.settings().setup.keyboardType < 15) {
        for (int i = 0; i < table.lineCount(); ++i) {
            QString line = table.line(i);
            if (line.contains(QLatin1String("Ins Block "))) {
                line.replace(QLatin1String("Ins Block"), QLatin1String("DSP"));
                table.setLine(i, line);
            }
        }
    }

    if (!table.isEmpty()) {
        QString first = table.line(0);
        const QString tag = run.mode == QLatin1Char('O')   ? QStringLiteral("(O)")
            : run.mode == QLatin1Char('M')                 ? QStringLiteral("(M)")
            : run.mode == QLatin1Char('C')                 ? QStringLiteral("(C)")
                                                           : QString();
        // The tag in the header follows the source mode, so a header without the expected tag
        // stays as it is.
        if (!tag.isEmpty() && first.contains(tag)) {
            first.replace(tag, QStringLiteral("(V)"));
            table.setLine(0, first);
        }
    }
}

// Brings the boxes, the table and the controls to their final state. Renumbering and sorting come
// after the last insertions, and the controls return only when the table is complete.
void VoiceSetCreator::finish(Run& run)
{
    script::ScriptEditor& e = m_editor;
    script::ScriptControls& c = e.controls;
    script::ScriptTable& table = e.scriptTable;
    foundation::Settings& settings = e.settings();

    m_parts.UpdateDspSettings();
    m_parts.sustainChanged();
    // The sustain handler's sort lets keyboard input in again; the table is not finished yet.
    e.host().setMidiInputBlocked(true);

    if (table.isEmpty()) {
        m_parts.setBox(c.noPartNotes, false);
        m_parts.setBox(c.recordChords, false);
        c.noSplitTempo.checked = true;
        for (script::CheckState* toggle : {&c.recordR1, &c.recordR2, &c.recordR3, &c.recordLeft, &c.keyboardChannel1On})
            m_parts.setBox(*toggle, true);
    } else if (run.mode != QLatin1Char('C')) {
        const int mode = settings.PartAddressingMode;
        // Four blocks count as five because AssignInsertionBlocks() puts R3 on block 05 for the
        // mode-2 models with that count.
        const int n = settings.InsertionBlockCount == 4 ? 5 : settings.InsertionBlockCount;
        script::ScriptTableBatch batch(table);
        // Each line goes in at index 3 and pushes the earlier ones down, so counting backwards
        // leaves them ascending. In mode 2 with four blocks, n is 5 and j runs from 3 to 0, shown
        // as [5] to [2].
        for (int j = n - mode; j >= 0; --j) {
            QString line = QStringLiteral("00000: F0 43 10 4C 03 ") + hexPair(j) + QStringLiteral(" 0C 7F F7 \t;SysEx Ins Block [")
                + QString::number(j + mode) + QStringLiteral("] disconnect");
            // The renaming in completeLines() has already run, so these new lines need their own.
            if (mode == 2)
                line.replace(QLatin1String("Ins Block"), QLatin1String("DSP"));
            table.insertLine(3, script::FormatScriptLine(line));
        }
    }

    e.state.ScriptSourceMode = QLatin1Char('V');
    script::RenumberScript(table, e.view(), e.eventPump());
    script::SortLines(table);
    e.pumpEvents();
    if (!table.isEmpty() && table.line(0).trimmed().isEmpty())
        table.deleteLine(0);

    e.view().setTableVisible(true);
    e.host().setMidiInputBlocked(false);
    c.helpPictureVisible = false;
    c.partChange.enabled = true;
    e.state.PartSettingsBusy = false;
    e.state.MarkedLineIndex = script::kNoLine;
    c.runLabelVisible = true;
    c.fileAnalysisEnabled = true;
    c.midiSortEnabled = true;
    // Set before the last box is changed: should its handler throw, the guard leaves alone the
    // controls that are already restored.
    run.finished = true;
    // Checked last, with the busy flag down, so that its own handler writes the part lines.
    m_parts.setBox(c.partChange, true);
    e.view().controlsChanged();
}

// Searches the rows from 1 for the voice's number. Without a match the number itself is returned,
// so a name part is still available.
QString VoiceSetCreator::voiceName(const QString& voiceText, int column, bool& found) const
{
    const QString number = voiceNumberOf(voiceText);
    for (int r = 1; r <= bank::VoiceCatalogue::kRows; ++r) {
        const bank::VoiceRow& row = m_voices.row(r);
        if (row.number != number)
            continue;
        // A column of -1 accepts any row with the number. Otherwise a row with 0 in that column is
        // passed over and the search goes on, as a later row may carry the same number.
        if (column >= 0 && (column < 1 || column > bank::VoiceCatalogue::kColumns || row.category[std::size_t(column)] == 0))
            continue;
        found = true;
        return row.name;
    }
    found = false;
    return number;
}

QString VoiceSetCreator::BuildVoiceSetName(const QString& R1, const QString& R2, const QString& R3,
                                           const QString& Left, quint8 ModelColumn, bool& Found) const
{
    const script::ScriptEditor& e = m_editor;
    const script::ScriptControls& c = e.controls;
    const bool fourParts = e.settings().KeyboardIsNotPsrS;
    std::array<QString, 4> names;
    names[0] = voiceName(R1, ModelColumn, Found);
    names[1] = voiceName(R2, -1, Found);
    if (fourParts && !R3.isEmpty())
        names[2] = voiceName(R3, -1, Found);
    // Each lookup overwrites Found, so Left has to stay last for the result to be Left's.
    names[3] = voiceName(Left, -1, Found);

    const script::CheckState* toggles[] = {&c.recordR1, &c.recordR2, &c.recordR3, &c.recordLeft};
    const script::CheckState* dspBoxes[] = {&c.dspR1, &c.dspR2, &c.dspR3, &c.dspLeft};
    for (std::size_t p = 0; p < 4; ++p) {
        if (toggles[p]->checked)
            names[p] += QLatin1Char('+');
        // The marks follow the name: "Piano" with its toggle on and a DSP entry holding "V"
        // becomes "Piano+-V", without the "V" it is "Piano+-".
        if (dspBoxes[p]->checked)
            names[p] += QLatin1Char('-') + (m_parts.PartDspTable()[p].contains(QLatin1Char('V')) ? QStringLiteral("V") : QString());
    }
    // Without a fourth part R3's place is left out together with its "_", even if its boxes added
    // marks to it.
    return names[0] + QLatin1Char('_') + names[1] + (fourParts ? QLatin1Char('_') + names[2] : QString())
        + QLatin1Char('_') + names[3];
}

} // namespace brenkolt::capture
