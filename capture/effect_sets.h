#pragma once
// Effect sets: YMS scripts of effect messages kept in YMS/EffectSet, sent
// as they stand (no resets, no filters, no scaling), the list the Music
// Finder offers, and the clearing file of "Clear-Eff.".

#include "foundation/user_message.h"

#include <QString>
#include <QStringList>

namespace brenkolt::midi {
class MidiPortSelection;
}

namespace brenkolt::capture {

// The caption of the effect list while no effect set is chosen.
inline constexpr const char* kNoEffectChosen = "Select an effect";

// <program folder>YMS/EffectSet/
QString effectSetFolder(const QString& programDir);
// The effect-set file a name of the effect list stands for: in the folder
// or in one of its sub-folders.
QString effectSetFile(const QString& programDir, const QString& name);
// <program folder>WorkSt/EffectSet/ClearEffectChorusAll.yms
QString clearingEffectFile(const QString& programDir);

// The message text of an effect-set line: up to its first ";", after its
// first ":", from its first "F0" on (any case), blanks removed.
QString effectLineText(const QString& line);

// Sends every line the sender accepts and skips the others (after the
// sender's own "2290"). A file that cannot be opened answers "2310!" with
// the path when the path names a .yms file, and nothing otherwise.
foundation::UserMessage SendEffectSetFile(midi::MidiPortSelection& sender, const QString& Path);

// The names (no folder) of every *.yms file under the effect-set folder,
// sub-folders included, in one order whatever the file system lists: sorted
// ignoring case.
QStringList effectSetNames(const QString& programDir);

// "No file found in " followed by the folder or file.
foundation::UserMessage noFileFound(const QString& where);

// "Clear-Eff.": the clearing file sent, or the alert that it is missing.
foundation::UserMessage clearEffects(midi::MidiPortSelection& sender, const QString& programDir);

} // namespace brenkolt::capture
