// The XG reset table and its groups.

#include "capture/xg_reset_table.h"

#include "midi/midi_port_selection.h"

namespace brenkolt::capture {

// The order carries meaning, since the groups below are ranges of entry numbers. Entries 1 to 28
// count the block byte down from 1B to 00, so entry n addresses block 29 - n: entry 24 holds 04,
// which is block 5. Moving a row changes what a group resets.
const std::array<const char*, kXgResetCount> XgResetTable = {
    "F0 43 10 4C 03 1B 0C 7F F7", // 1
    "F0 43 10 4C 03 1A 0C 7F F7",
    "F0 43 10 4C 03 19 0C 7F F7",
    "F0 43 10 4C 03 18 0C 7F F7",
    "F0 43 10 4C 03 17 0C 7F F7", // 5
    "F0 43 10 4C 03 16 0C 7F F7",
    "F0 43 10 4C 03 15 0C 7F F7",
    "F0 43 10 4C 03 14 0C 7F F7",
    "F0 43 10 4C 03 13 0C 7F F7",
    "F0 43 10 4C 03 12 0C 7F F7", // 10
    "F0 43 10 4C 03 11 0C 7F F7",
    "F0 43 10 4C 03 10 0C 7F F7",
    "F0 43 10 4C 03 0F 0C 7F F7",
    "F0 43 10 4C 03 0E 0C 7F F7",
    "F0 43 10 4C 03 0D 0C 7F F7", // 15
    "F0 43 10 4C 03 0C 0C 7F F7",
    "F0 43 10 4C 03 0B 0C 7F F7",
    "F0 43 10 4C 03 0A 0C 7F F7",
    "F0 43 10 4C 03 09 0C 7F F7",
    "F0 43 10 4C 03 08 0C 7F F7", // 20
    "F0 43 10 4C 03 07 0C 7F F7",
    "F0 43 10 4C 03 06 0C 7F F7",
    "F0 43 10 4C 03 05 0C 7f F7",
    "F0 43 10 4C 03 04 0C 7F F7",
    "F0 43 10 4C 03 03 0C 7F F7", // 25
    "F0 43 10 4C 03 02 0C 7F F7",
    "F0 43 10 4C 03 01 0C 7F F7",
    "F0 43 10 4C 03 00 0C 7F F7",
    "F0 43 10 4C 02 01 00 00 00 F7",
    "F0 43 10 4C 02 01 5B 7F F7", // 30
    "F0 43 10 4C 02 01 40 00 00 F7",
    "F0 43 10 4C 02 01 54 00 7F F7",
    "F0 43 10 4C 02 01 20 00 00 F7",
};

QList<QString> xgResetGroupTexts(int Group)
{
    // The starting range 0 to -1 is empty, so an unknown group runs the loop zero times and never
    // reaches the table with index -1.
    int first = 0; // entry numbers, counted from 1
    int last = -1;
    switch (Group) {
    case kResetBlocks1To5: first = 24; last = 28; break;
    case kResetBlocks21To28: first = 1; last = 8; break;
    case kResetBlocks6To20: first = 9; last = 23; break;
    case kResetSystemEffects: first = 29; last = 33; break;
    // Covers the three block ranges in one: 1 to 8, 9 to 23 and 24 to 28.
    case kResetAllInsertions: first = 1; last = 28; break;
    default: break;
    }
    QList<QString> texts;
    for (int entry = first; entry <= last; ++entry)
        texts.append(QString::fromLatin1(XgResetTable[size_t(entry - 1)]));
    return texts;
}

// The messages go out in table order, highest block first, and each text is a complete message
// from F0 to F7.
void SendXgEffectResets(midi::MidiPortSelection& sender, int Group)
{
    for (const QString& text : xgResetGroupTexts(Group))
        sender.SendHexString(text, false);
}

} // namespace brenkolt::capture
