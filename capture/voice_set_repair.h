#pragma once
// The two one-time repairs a voice-set file gets before it is sent: older
// files carry insertion-effect addresses in a layout the keyboard no longer
// reads, broken "F0F0" lines and repeated insertion lines. A backup beside the
// file marks each repair as done, so each runs at most once per file.

#include "foundation/user_message.h"

#include <QString>

namespace brenkolt::capture {

// The backups beside a voice-set file: the name without its last three
// characters, then "bak" (the address repair) or "bak1" (the repeated lines).
QString insertionRepairBackup(const QString& filePath);
QString repeatedLinesBackup(const QString& filePath);

// <program folder>YMS/VoiceSet/Log.txt, as it exists in any letter case.
QString voiceSetRepairLog(const QString& programDir);

// Converts insertion addresses of the old layout (4C bb 02 0C 7F F7, the block
// first) into the new one (4C 03 bb 0C 7F F7) and drops lines holding "F0F0".
// A file "Create OTS" wrote (its header holds "(+)Part,(-)DSP") is already in
// the new layout: only its "F0F0" lines go. Answers the alert "7201" when
// lines were dropped, after a line in the repair log. The file is never left
// missing: the backup is a copy, the new text replaces the file only when
// written whole, and on any failure the backup goes again so that the repair
// can run once more.
foundation::UserMessage RepairInsertionAddressing(const QString& filePath, const QString& programDir);

// Drops every line that repeats, after its five-character line number, the
// insertion line that followed the last variation line, and every line of
// five characters or fewer. Silent; the same safety as above.
void RemoveRepeatedInsertionLines(const QString& filePath);

} // namespace brenkolt::capture
