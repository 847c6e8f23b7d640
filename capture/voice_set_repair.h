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
// lines were dropped, after a line in the repair log, and the alert "7244"
// with the system's reason when the backup or the repaired file could not be
// written. The file is never left
// missing: the backup is a copy, the new text replaces the file only when
// written whole, and on any failure the backup goes again so that the repair
// can run once more.
foundation::UserMessage RepairInsertionAddressing(const QString& filePath, const QString& programDir);

// Drops every line that repeats, after its five-character line number, the
// insertion line that followed the last variation line, and every line of
// five characters or fewer. The same safety as above.
foundation::UserMessage RemoveRepeatedInsertionLines(const QString& filePath);

// Both repairs, as a file is chosen to be sent: the alert "7201" of dropped
// lines, or once the alert "7244" with the system's reason when a repair
// could not be made (a read-only or full folder); the file is then sent as
// it is and the repair runs again the next time.
foundation::UserMessage RepairVoiceSetFile(const QString& filePath, const QString& programDir);

} // namespace brenkolt::capture
