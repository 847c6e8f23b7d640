#pragma once
// The XG messages that switch the keyboard's insertion effects and system
// effects off, and the groups in which they are sent: the script-file player
// sends the 28 insertion resets before every file, the Music Finder's effect
// buttons send the smaller groups.

#include <QList>
#include <QString>

#include <array>

namespace brenkolt::midi {
class MidiPortSelection;
}

namespace brenkolt::capture {

inline constexpr int kXgResetCount = 33;

// Entries 1 to 33 at indexes 0 to 32, byte for byte as the keyboard gets them
// (entry 23 carries a lower-case "7f", which the sender takes as well).
extern const std::array<const char*, kXgResetCount> XgResetTable;

// The groups: 0 blocks 5 to 1, 1 blocks 28 to 21, 2 blocks 20 to 6, 3 the
// system effects, 4 all 28 insertion blocks.
enum XgResetGroup : int {
    kResetBlocks1To5 = 0,
    kResetBlocks21To28 = 1,
    kResetBlocks6To20 = 2,
    kResetSystemEffects = 3,
    kResetAllInsertions = 4,
};

// The texts of a group in the order they are sent; empty for any other number.
QList<QString> xgResetGroupTexts(int Group);

// Sends the group's texts through the one sender, each on its own; a group
// outside 0 to 4 sends nothing.
void SendXgEffectResets(midi::MidiPortSelection& sender, int Group);

} // namespace brenkolt::capture
