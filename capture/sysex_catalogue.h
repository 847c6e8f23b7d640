#pragma once
// The catalogue of known SysEx messages (General MIDI, XG and the keyboard's
// own) and the part filter of the SysEx recorder. Texts are upper-case hex
// pairs separated by single blanks, starting with "F0".

#include "capture/record_parts.h"

#include <QString>

namespace brenkolt::capture {

// The two characters of byte n of a message text (F0 is byte 1); a byte past
// the end reads as two blanks.
QString SysExByteChars(const QString& Text, int n);
// Its value; 0 when either character is a blank.
int SysExByteValue(const QString& Text, int n);

// The message belongs to a part whose toggle is up: part-setting, XG part
// and insertion messages addressed to its channel or its part number. A
// length byte after F0 (other than Yamaha's 43) is skipped first.
bool SysExBlockedByPart(const QString& Text, const RecordParts& parts);

// The comment for a message: ";SysEx", or the text of the last catalogue row
// that matches, with the values it decodes.
QString DescribeSysEx(const QString& Text, const RecordParts& parts);

// The descriptions of the two rows that "No Split/Tempo" keeps out.
inline constexpr char kStyleSplitPointText[] = ";SysEx Style Split Point";
inline constexpr char kTempoControlText[] = ";SysEx Tempo Control";

} // namespace brenkolt::capture
