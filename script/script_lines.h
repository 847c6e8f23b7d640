#pragma once
// The grammar of one YMS script line and the line utilities every writer and
// reader of script tables shares: validator, formatter, key tests,
// renumbering, sorting, the control-line probe and the time-mark decoder.

#include "foundation/user_message.h"
#include "script/script_state.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace brenkolt::foundation {
class EventPump;
}

namespace brenkolt::script {

class ScriptTable;
class ScriptView;

// "-", "*", "$", "#", "&", "~", "%": a body holding one is a control line.
bool hasControlCharacter(const QString& text);

// The line's code (number and comment cut off, blanks removed). Invalid is
// set for a bare note line without number and for a code that is neither hex
// nor a control line; for the latter, alert (when given) receives the alert.
QString ValidateScriptLine(const QString& Line, bool& Invalid, foundation::UserMessage* alert = nullptr);
// ValidateScriptLine for a plain line (printable ASCII and tabs) in one pass
// into the caller's buffer, upper-cased when asked: the sort validates every
// line several times. False, and nothing read, for any other line.
bool ValidatePlainScriptLine(QStringView line, bool& invalid, QString& code, bool upper = false);
// Even count of hex digits after trimming; the empty text counts as hex.
bool IsHexText(const QString& Text);
bool IsIntegerText(const QString& Text);
// Normalises a line before it enters the table: number, body, alignment tabs
// and a comment beginning with exactly one ";".
QString FormatScriptLine(const QString& Line);
// The same after Prefix (a line number the caller adds), written in one allocation.
QString FormatScriptLine(QStringView Prefix, QStringView Line);

// Numbers every line but "-0000:" lines by its index, five digits.
// The pump, when given, runs every tenth line.
void RenumberScript(ScriptTable& table, ScriptView& view, foundation::EventPump* pump = nullptr);
// Ascending, letter case ignored.
void SortLines(QStringList& Lines);
void SortLines(ScriptTable& table);
// Keeps the first of lines equal when letter case is ignored.
void RemoveDuplicateLines(QStringList& Lines);
void RemoveDuplicateLines(ScriptTable& table);
// Does the list hold control lines; the caller picks the table ('1') or the
// chord list ('2').
bool ScriptHasControlLines(const QStringList& lines, foundation::EventPump* pump = nullptr);

// Chord key pressed / released. ChordChannelHex is the hex digit of Setup's
// "Chord" channel minus 1.
bool IsKeyDownLine(const QString& Line, bool& Invalid, bool AnyKey, const QString& ChordChannelHex,
                   foundation::UserMessage* alert = nullptr);
bool IsKeyUpLine(const QString& Line, bool& Invalid, bool AnyKey, const QString& ChordChannelHex,
                 foundation::UserMessage* alert = nullptr);

// Numerator of the time signature text ("3/4" gives 3); 0 for "Auto".
int GetBeatsPerBar(const QString& SignatureText);
// Bar and beat of a time mark; a time signature still reading "Auto" is set to
// "4/4" first. TimeMarkBeatsPerBar receives the beats per bar used.
void DecodeTimeMark(const QString& Line, int& Bar, int& Beat, TimeSignatureSelection& TimeSignature,
                    int& TimeMarkBeatsPerBar);
// The same for a mark number already read.
void DecodeTimeMarkNumber(int Mark, int& Bar, int& Beat, TimeSignatureSelection& TimeSignature,
                          int& TimeMarkBeatsPerBar);
// The number after the first "*" of a time mark, up to its comment.
std::optional<int> timeMarkNumber(const QString& Line);
// Index of the nearest time mark above FromIndex, -1 when none; Code receives its code.
int FindPreviousTimeMark(const QStringList& lines, int FromIndex, QString& Code);
// The two numbers of a beat display position line; both 0 when either is bad.
void ParseBeatPosition(const QString& Text, int& X, int& Y);

// The text after the first ":" (all of it without one), cut before the first
// ";", trimmed: the code as the double-click and the player read it.
QString lineCode(const QString& line);
// "00042" for 42: the last five digits, zero-padded.
QString fiveDigitNumber(qint64 value);

} // namespace brenkolt::script
