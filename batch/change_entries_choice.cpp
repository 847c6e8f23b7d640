// The "Change entries" window's rules, apart from its controls.

#include "batch/change_entries_choice.h"

#include "bank/bank_of_row.h"

#include "bank/registration_panels.h"
#include "batch/hex_code.h"
#include "platform/codepage/codepage.h"
#include "platform/dbf/table.h"

#include <QDir>

namespace brenkolt::batch {

namespace {

// A split list entry is an offset from this note number, so entry 0 is note 28 and entry 8 is 0x1C
// + 8 = 0x24.
constexpr int kFirstSplitNote = 0x1C;
// "C1" … "B5": the notes every keyboard takes as a split point; "C6" for R3.
constexpr int kCommonSplitLow = 8;
constexpr int kCommonSplitHigh = 67;
// One entry above the limit of the other lists: 28 + 68 = 96, against 95 for the style and left
// splits.
constexpr int kCommonR3High = 68;

int functionIndex(EntryFunction f)
{
    // The enumerators must keep the order of the buttons in the functions array. None yields -1,
    // which both callers have to rule out before they index.
    return int(f) - 1; // None has no button
}

// The rule a function button runs when it goes on or off.
void functionRule(ChangeEntriesWindowState& st, EntryFunction f, bool on)
{
    // Runs twice on a change, first with on = false for the old function and then with on = true
    // for the new one. The second pass therefore has the last word on the controls both touch.
    ChangeEntriesChoice& c = st.choice;
    ChangeEntriesControls& k = st.controls;
    const auto allMemoryOff = [&] {
        k.allMemory = false;
        c.allMemory = false;
    };
    switch (f) {
    case EntryFunction::None:
        break;
    case EntryFunction::Move:
    case EntryFunction::Copy:
        // Going off closes the target. The next function's rule opens it again if needed; after
        // None it stays closed unless the caller opens it.
        k.target = on;
        k.fileTypeGroup = false;
        allMemoryOff();
        break;
    case EntryFunction::Delete:
        if (on) {
            k.target = false;
            // For whole memories the "all" control is left as it stands; every other kind may be
            // deleted from all memories at once.
            if (c.entry != EntryKindChoice::Memory)
                k.allMemory = true;
            if (c.entry == EntryKindChoice::SongA || c.entry == EntryKindChoice::SongB)
                k.fileTypeGroup = true;
        } else {
            k.target = true;
        }
        break;
    case EntryFunction::Exchange:
        // Songs A and B change places inside one memory, so that kind needs no second memory
        // number. This case ignores the on flag and gives the same result both ways.
        k.target = c.entry != EntryKindChoice::SongsAB;
        k.fileTypeGroup = false;
        k.allMemory = c.entry == EntryKindChoice::SongsAB;
        c.allMemory = false;
        break;
    case EntryFunction::Insert:
        k.target = true;
        k.fileTypeGroup = false;
        allMemoryOff();
        break;
    case EntryFunction::DelFnr:
        k.fileTypeGroup = false;
        k.allMemory = true;
        // Done on the way out as well as on the way in, so a caller that wants "Insert" closed
        // must close it after this rule has run.
        k.setFunctionEnabled(EntryFunction::Insert, true);
        if (on) {
            c.sourceMinimum = 0;
            c.source = 0; // every memory
            k.target = false;
        } else {
            // Memory 0 is valid only while this function is on; leaving it brings the range and
            // both numbers back to 1.
            c.sourceMinimum = 1;
            c.source = 1;
            c.target = 1;
            k.source = true;
        }
        break;
    }
}

// Turns a function button on (or all off with None); a button that is on
// already changes nothing, as a radio button does.
void turnFunctionOn(ChangeEntriesWindowState& st, EntryFunction f)
{
    const EntryFunction old = st.choice.function;
    if (old == f)
        return;
    // Stored before the rules run. Setting the function a second time has no effect, so a caller
    // that needs the rule to run again has to pass through None first.
    st.choice.function = f;
    functionRule(st, old, false);
    functionRule(st, f, true);
}

QString twoHexDigits(int value)
{
    // Only the low byte is kept and letters are upper case: 9 gives "09", 0x5F gives "5F", and 300
    // (0x12C) gives "2C".
    return QStringLiteral("%1").arg(value & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

QString onOrOff(const QString& setting)
{
    // Any text other than exactly "ON" counts as off, an empty one included.
    return setting == QLatin1String("ON") ? QStringLiteral("7F") : QStringLiteral("00");
}

void prepareSplitLists(ChangeEntriesWindowState& st)
{
    ChangeEntriesChoice& c = st.choice;
    ChangeEntriesControls& k = st.controls;
    // A list filled before keeps its choice.
    for (int* entry : {&c.styleSplit, &c.leftSplit, &c.r3Split}) {
        // A negative entry marks a list that has not been filled yet.
        if (*entry < 0)
            *entry = kDefaultSplitEntry;
    }
    // The chord area starts as lower on each call, with the controls to match: style split open,
    // manual bass closed, as chooseChordArea leaves them for that choice.
    c.chordAreaUpper = false;
    c.manualBassOn = false;
    k.styleSplit = k.leftSplit = k.r3Split = k.chordArea = true;
    k.manualBass = false;
    k.setting = false;
    k.allMemory = true;
}

} // namespace

bool ChangeEntriesControls::functionEnabled(EntryFunction f) const
{
    const int i = functionIndex(f);
    // None maps to -1 and so reads as disabled rather than indexing in front of the array.
    return i >= 0 && functions[size_t(i)];
}

void ChangeEntriesControls::setFunctionEnabled(EntryFunction f, bool on)
{
    const int i = functionIndex(f);
    if (i >= 0)
        functions[size_t(i)] = on;
}

const QStringList& settingFunctionNames()
{
    static const QStringList names = {
        QStringLiteral("Select Entry"), QStringLiteral("Chord Fingering"), QStringLiteral("ACMP"),
        QStringLiteral("Sync Start"),   QStringLiteral("Sync Stop"),       QStringLiteral("Stop ACMP"),
        QStringLiteral("Style Synchro Stop"), QStringLiteral("Split Point"),
    };
    return names;
}

QStringList settingChoices(SettingFunction function)
{
    switch (function) {
    case SettingFunction::ChordFingering: {
        QStringList names;
        // Names come from the same function applySetting uses to turn the chosen name back into
        // its code, so the two cannot drift apart. Codes added here must stay within the 1 to 15
        // that applySetting searches.
        for (const int code : {1, 2, 3, 4, 6, 7, 12})
            names << bank::fingeringTypeName(code);
        return names;
    }
    case SettingFunction::Acmp:
    case SettingFunction::SyncStart:
    case SettingFunction::SyncStop:
    case SettingFunction::StyleSynchroStop:
        // The first entry of each list is the one chooseSettingFunction preselects, so the order
        // matters: the switches start at "ON", "Stop ACMP" at "OFF". applySetting compares these
        // exact texts.
        return {QStringLiteral("ON"), QStringLiteral("OFF")};
    case SettingFunction::StopAcmp:
        return {QStringLiteral("OFF"), QStringLiteral("Style"), QStringLiteral("Fixed")};
    case SettingFunction::SelectEntry:
    case SettingFunction::SplitPoint:
        break;
    }
    return {};
}

void ResetFunctionChoices(ChangeEntriesWindowState& st, bool DisableInsertAndDelFnr)
{
    ChangeEntriesControls& k = st.controls;
    // Opens everything first, because the rule of the function being switched off below may close
    // some of it again. Callers set their own limits after this call, not before. The entry group
    // is not touched here.
    k.fileTypeGroup = k.settingsGroup = k.functionGroup = k.selectMemoryGroup = true;
    k.source = k.target = true;
    k.functions.fill(true);
    k.allMemory = true;
    turnFunctionOn(st, EntryFunction::None);
    // Must follow the switch to None: leaving "Del. FNR" enables "Insert" and would undo this.
    if (DisableInsertAndDelFnr) {
        k.setFunctionEnabled(EntryFunction::Insert, false);
        k.setFunctionEnabled(EntryFunction::DelFnr, false);
    }
}

void chooseEntryKind(ChangeEntriesWindowState& st, EntryKindChoice kind)
{
    ChangeEntriesChoice& c = st.choice;
    ChangeEntriesControls& k = st.controls;
    // Stored before the reset, since the rules of "Delete" and "Exchange" read the kind while the
    // old function goes off.
    c.entry = kind;
    const auto allMemoryOff = [&] {
        k.allMemory = false;
        c.allMemory = false;
    };
    switch (kind) {
    case EntryKindChoice::MidiPsr:
    case EntryKindChoice::AudioPsr:
    case EntryKindChoice::SongA:
    case EntryKindChoice::SongB:
        // A song kind starts with no function on and the target closed; "Move" or "Copy" opens the
        // target when it is chosen.
        ResetFunctionChoices(st, true);
        k.target = false;
        allMemoryOff();
        k.fileTypeGroup = false;
        k.source = true;
        break;
    case EntryKindChoice::SongsAB:
        ResetFunctionChoices(st, true);
        k.fileTypeGroup = false;
        for (const EntryFunction f : {EntryFunction::Move, EntryFunction::Copy, EntryFunction::Delete,
                                      EntryFunction::Insert, EntryFunction::DelFnr})
            k.setFunctionEnabled(f, false);
        // The reset has already gone back to None, so the exchange rule runs here even if
        // "Exchange" was on before.
        turnFunctionOn(st, EntryFunction::Exchange);
        k.source = true;
        k.target = false;
        // Both songs lie in one memory, so the target number follows the source.
        c.target = c.source;
        break;
    case EntryKindChoice::Memory:
        ResetFunctionChoices(st, false);
        k.target = true;
        allMemoryOff();
        k.fileTypeGroup = false;
        k.setFunctionEnabled(EntryFunction::Insert, true);
        k.setFunctionEnabled(EntryFunction::DelFnr, true);
        k.source = true;
        break;
    case EntryKindChoice::Split:
        ResetFunctionChoices(st, false);
        // Closed for this kind only; the reset at the start of the next kind's rule opens it
        // again.
        k.selectMemoryGroup = false;
        k.fileTypeGroup = false;
        k.settingsGroup = false;
        for (const EntryFunction f : {EntryFunction::Move, EntryFunction::Delete, EntryFunction::Insert,
                                      EntryFunction::DelFnr, EntryFunction::Exchange})
            k.setFunctionEnabled(f, false);
        k.setFunctionEnabled(EntryFunction::Copy, true);
        // "Copy" is the one function left for this kind, so it is switched on at once. Its rule
        // also clears the "all" choice and closes that control.
        turnFunctionOn(st, EntryFunction::Copy);
        k.source = true;
        k.target = true;
        break;
    }
}

void chooseFunction(ChangeEntriesWindowState& st, EntryFunction function)
{
    turnFunctionOn(st, function);
}

void chooseSettingFunction(ChangeEntriesWindowState& st, SettingFunction function, HexCodeFields& patcher)
{
    ChangeEntriesChoice& c = st.choice;
    ChangeEntriesControls& k = st.controls;
    c.settingFunction = function;
    // Going back to entries reopens the groups a setting closes and returns without touching the
    // patcher's fields.
    if (function == SettingFunction::SelectEntry) {
        k.source = true;
        c.setting = QStringLiteral("Not selected");
        k.entryGroup = k.functionGroup = k.fileTypeGroup = true;
        c.allMemory = false;
        k.setting = false;
        return;
    }
    turnFunctionOn(st, EntryFunction::Delete);
    // The entry kind's rule runs only when the kind changes, as a radio
    // button's does.
    if (c.entry != EntryKindChoice::MidiPsr)
        chooseEntryKind(st, EntryKindChoice::MidiPsr);
    k.setting = true;
    k.entryGroup = k.functionGroup = k.fileTypeGroup = false;
    k.source = false;
    k.target = true;
    // Cleared before applySetting runs, so the block field receives the target's number and not an
    // empty text.
    c.allMemory = false;
    const QStringList choices = settingChoices(function);
    // "Split Point" has no choices and gets an empty text; its values come from the split lists
    // instead. The text must be in place before applySetting reads it.
    c.setting = choices.isEmpty() ? QString() : choices.first();
    applySetting(st, patcher);
}

void applySetting(ChangeEntriesWindowState& st, HexCodeFields& f)
{
    ChangeEntriesChoice& c = st.choice;
    ChangeEntriesControls& k = st.controls;
    // "Clear" empties the result list; "Write" then "Scan" leave a scan to run.
    f.results.clear();
    // Every field is emptied first, so nothing of the previous setting survives in the cases that
    // return early or find no value.
    f.block.clear();
    f.gpm.clear();
    f.offset.clear();
    f.ifValue.clear();
    f.bankFile.clear();
    f.bankFolder.clear();
    f.kbTyp.clear();
    f.size.clear();
    // A common starting state for all settings; the cases below and prepareSplitLists then close
    // or open what differs.
    k.allMemory = k.setting = k.source = true;
    k.styleSplit = k.leftSplit = k.r3Split = k.chordArea = k.manualBass = false;
    f.dataSoll.clear();
    f.mode = HexCodeMode::Scan;
    // Memory 5 gives "05"; with "all" on, the field stays empty. The number comes from the target
    // because the source is closed for settings.
    f.block = c.allMemory ? QString() : twoHexDigits(c.target);

    if (c.settingFunction != SettingFunction::SelectEntry)
        k.source = false;
    QString gpm;
    QString offset;
    QString value;
    switch (c.settingFunction) {
    case SettingFunction::SelectEntry:
        return;
    case SettingFunction::SplitPoint:
        // Leaves position and values empty, with only block and mode filled, and hands over to the
        // split lists.
        prepareSplitLists(st);
        return;
    case SettingFunction::ChordFingering:
        gpm = QStringLiteral("07");
        offset = QStringLiteral("09");
        // Turns the name back into its code; the lowest matching code wins, and a name without a
        // match leaves the value empty.
        for (int code = 1; code <= 15; ++code) {
            if (bank::fingeringTypeName(code) == c.setting) {
                value = twoHexDigits(code);
                break;
            }
        }
        break;
    case SettingFunction::Acmp:
        gpm = QStringLiteral("07");
        offset = QStringLiteral("03");
        value = onOrOff(c.setting);
        break;
    case SettingFunction::SyncStart:
        gpm = QStringLiteral("07");
        offset = QStringLiteral("0B");
        value = onOrOff(c.setting);
        break;
    case SettingFunction::SyncStop:
        gpm = QStringLiteral("07");
        offset = QStringLiteral("0C");
        value = onOrOff(c.setting);
        break;
    case SettingFunction::StopAcmp:
        gpm = QStringLiteral("07");
        offset = QStringLiteral("0F");
        if (c.setting == QLatin1String("OFF"))
            value = QStringLiteral("00");
        else if (c.setting == QLatin1String("Style"))
            value = QStringLiteral("01");
        else if (c.setting == QLatin1String("Fixed"))
            value = QStringLiteral("02");
        break;
    case SettingFunction::StyleSynchroStop:
        gpm = QStringLiteral("03");
        offset = QStringLiteral("02");
        value = onOrOff(c.setting);
        break;
    }
    // Traced for "ACMP" set to "ON" with target 5: block "05", gpm "07", offset "03", and "7F" in
    // both value fields.
    f.gpm = gpm;
    f.offset = offset;
    // The scan lists the memories whose byte is not yet the value; the write
    // run sets it.
    f.ifValue = value;
    f.dataSoll = value;
}

QString splitPointName(int entry)
{
    if (entry < 0 || entry >= kSplitNoteCount)
        return {};
    return bank::noteKey(kFirstSplitNote + entry);
}

QString splitPointCode(int entry)
{
    if (entry < 0 || entry >= kSplitNoteCount)
        return {};
    // Entry 8 gives "24" and entry 67 gives "5F"; an entry outside the list gives an empty text,
    // as splitPointName does.
    return twoHexDigits(kFirstSplitNote + entry);
}

void chooseStyleSplit(ChangeEntriesChoice& c, int entry)
{
    c.styleSplit = entry;
    // The last note is refused so that R3 can still be placed one entry above the left split
    // without leaving the list.
    if (c.styleSplit == kSplitNoteCount - 1)
        --c.styleSplit;
    // Keeps style <= left <= R3 by pushing the others up. With left 15 and R3 18, choosing style
    // 20 moves left to 20 and R3 to 21. An R3 equal to the left split is accepted as it is.
    if (c.leftSplit < c.styleSplit)
        c.leftSplit = c.styleSplit;
    if (c.r3Split < c.leftSplit)
        c.r3Split = c.leftSplit + 1;
}

void chooseLeftSplit(ChangeEntriesChoice& c, int entry)
{
    c.leftSplit = entry;
    if (c.leftSplit == kSplitNoteCount - 1)
        --c.leftSplit;
    // Here the style split gives way downwards: with style 15, choosing left 10 makes both 10. R3
    // is still pushed upwards.
    if (c.leftSplit < c.styleSplit)
        c.styleSplit = c.leftSplit;
    if (c.r3Split < c.leftSplit)
        c.r3Split = c.leftSplit + 1;
}

void chooseR3Split(ChangeEntriesChoice& c, int entry)
{
    c.r3Split = entry;
    // The left split does not move for R3; with left at 20, choosing 12 ends at 21.
    if (c.r3Split < c.leftSplit)
        c.r3Split = c.leftSplit + 1;
}

foundation::UserMessage splitRangeNote(const ChangeEntriesChoice& c, SplitList list)
{
    const int entry = list == SplitList::Style ? c.styleSplit : list == SplitList::Left ? c.leftSplit : c.r3Split;
    const int high = list == SplitList::R3 ? kCommonR3High : kCommonSplitHigh;
    // Entry 68 passes for R3 but brings the note for the style and left lists. The choice itself
    // is kept either way; an empty message means the range is fine.
    if (entry >= kCommonSplitLow && entry <= high)
        return {};
    return foundation::UserMessage::note(QStringLiteral("14219"));
}

void chooseChordArea(ChangeEntriesWindowState& st, bool upper)
{
    st.choice.chordAreaUpper = upper;
    st.controls.styleSplit = !upper;
    st.controls.manualBass = upper;
    // Manual bass can be chosen only with the upper chord area, so it must not stay on behind a
    // closed control.
    if (!upper)
        st.choice.manualBassOn = false;
}

FileSelectOutcome FileSelect(platform::dbf::Table& regs, const QString& bankFolder)
{
    FileSelectOutcome out;
    // Without a current row the outcome comes back empty, with no alert.
    if (!regs.isOpen() || regs.isEmpty() || regs.RecNo() < 1)
        return out;
    // Fields are trimmed because DBF pads text with blanks, which would defeat the comparisons
    // below.
    const auto field = [&regs](const char* name) { return platform::fromUtf8OrCp1252(regs.value(name)).trimmed(); };
    // The run marks the rows of a bank it deleted or moved in their Bank field.
    const QString bank = bank::registrationNameOfRow(regs);
    // Checked on the row the user stands on, before the walk moves the table.
    if (bank == QLatin1String("Deleted") || bank == QLatin1String("Relocated")) {
        out.alert = foundation::UserMessage::alert(QStringLiteral("14203"));
        out.directory = QStringLiteral("Error");
        return out;
    }
    // The bank's own row stands before its memory rows.
    while (field("REG") != QLatin1String("BF") && field("SNR") != QLatin1String("1")) {
        // Stops at the top of the table if no such row is found. The table's position is left
        // where the walk ends and is not restored.
        if (!regs.prior())
            break;
    }
    // The table keeps long names cut: the run reads the real file, or the
    // choice says that the table cannot tell which one it is.
    const bank::RowBank real = bank::bankOfRow(bankFolder, regs);
    if (!real.known()) {
        out.alert = bank::unknownBankMessage(real);
        out.directory = QStringLiteral("Error");
        return out;
    }
    out.directory = QLatin1Char('\\') + real.subDir + QLatin1Char('\\') + real.bank;
    // Read from the row the walk reached, the same one the bank was resolved from. The error paths
    // above leave it empty.
    out.SelectedBankSnr = field("SNR");
    // The path gets forward slashes for Qt, while the directory text above keeps backslashes.
    out.bankPath = QDir::cleanPath(QDir::fromNativeSeparators(real.path));
    return out;
}

} // namespace brenkolt::batch
