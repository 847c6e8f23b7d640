#pragma once
// One script line read once into what the player does with it, so that a run
// walks typed lines instead of reading text again on every pass. The readings
// keep the player's text handling exactly: a run and a step read a line
// differently (the run keeps tabs until it has dropped the blanks, the step
// drops tabs first), and a pass marker gives the line a second reading for
// its own pass.

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>
#include <variant>

namespace brenkolt::script {

// One page mark: forward (">") or back ("<") count times. A count that does
// not read as a number turns once; back with 0 goes to the first page.
struct PageTurn {
    bool forward = true;
    int count = 1;

    bool operator==(const PageTurn&) const = default;
};

// "$ J,T,L": in pass J (0: in every pass, a loop) go on at line L with the
// beat counter at T, turning the viewer by the jump's own page mark.
struct JumpMark {
    bool passRead = false; // J reads as a number; a jump without one is never taken
    int pass = 0;
    int beat = 0;
    int line = 0;
    std::optional<PageTurn> turn;

    bool operator==(const JumpMark&) const = default;
};

// "# X,Y" moves the beat display; page marks after it turn the viewer.
struct BeatPosition {
    QList<PageTurn> turns;
    // What the display moves to once the marks have turned their pages, and
    // while "Set loop" holds the pages (the marks then stay in it).
    QString position;
    QString unturnedPosition;
    // The line holds a position and not only page marks.
    bool moves = false;

    bool operator==(const BeatPosition&) const = default;
};

// Nothing to play: an empty line, a comment, or a hex text that emptied.
struct NoCode {
    bool operator==(const NoCode&) const = default;
};

// A text the runner hands to the one hex sender. Anything without a control
// character counts, so a malformed line reaches the sender's check.
struct MidiLine {
    QString hex;
    // The same with the byte count after F0, for "SysEx Size".
    QString hexWithSize;

    bool operator==(const MidiLine&) const = default;
};

// "% N": wait N bars (N not 0; a text of four or more characters is no wait).
struct BarWait {
    int bars = 0;

    bool operator==(const BarWait&) const = default;
};

// "~": the beat-size line; it shows the beat display and lets it move again.
struct BeatDisplayReset {
    bool operator==(const BeatDisplayReset&) const = default;
};

// "# %": hold until the keyboard has sent its next messages.
struct PauseMark {
    bool operator==(const PauseMark&) const = default;
};

// "&1" to "&4": show or hide the beat display, let it move or hold it.
struct BeatFlagMark {
    int flag = 0;

    bool operator==(const BeatFlagMark&) const = default;
};

// "* N": stop until the beat counter reaches N.
struct TimeMark {
    quint16 beat = 0;

    bool operator==(const TimeMark&) const = default;
};

// A mark text that is no beat number; "**" in it ends the run silently.
struct MalformedTimeMark {
    bool stars = false;

    bool operator==(const MalformedTimeMark&) const = default;
};

using MarkAction = std::variant<std::monostate, PauseMark, BeatFlagMark, BeatPosition, TimeMark, MalformedTimeMark>;

// A control line of the run ("*", "#", "$", "&"): its text after the number
// and the star, its jump, and what the text does when no jump takes it.
struct MarkLine {
    QString text;
    std::optional<JumpMark> jump;
    MarkAction action;

    bool operator==(const MarkLine&) const = default;
};

// How a run plays a line.
using RunLine = std::variant<NoCode, MidiLine, BarWait, BeatDisplayReset, MarkLine>;

// How a step ("Step", the time step, the script sort's quiet walk) reads a
// line: every part it acts on, checked one after the other.
struct StepLine {
    QString code;                         // shown in the line field
    bool timeMark = false;                // "*" but not "***"
    std::optional<int> timeMarkNumber;    // its number when it reads as one
    std::optional<QString> timeMarkKey;   // the quiet walk's row of a "*" line
    bool beatDisplayReset = false;        // "~"
    int beatFlag = 0;                     // "&1" to "&4"; 0 for none
    bool sendable = false;                // code is a text for the hex sender
    std::optional<BeatPosition> position;
    std::optional<JumpMark> jump;

    bool operator==(const StepLine&) const = default;
};

// A pass marker ("00001: -2 90 3C 7F ;x") binds a line with a number and a
// comment to one pass of the jumps; it plays in that pass without the marker.
struct PassMarker {
    bool present = false;
    // The pass (0 to 255); a marker that does not read as one plays always.
    std::optional<int> pass;
    QString unmarked;  // the line with the marker taken off
    bool beep = false; // the comment asks for "BEEP"

    bool operator==(const PassMarker&) const = default;
    // The marker keeps the line from playing in this pass.
    bool skips(int nextJumpNumber) const { return present && pass && *pass != nextJumpNumber; }
};

// One table line as the player reads it.
struct ParsedScriptLine {
    QString source;

    // What the player reads of neighbouring lines.
    bool hasHash = false;     // the next "#" line after a position holds its hint
    bool isPosition = false;  // the code holds "#": a time mark after it is marked on it
    bool hasStar = false;     // ends the quiet walk's look for jumps
    std::optional<QString> jumpPassText; // the pass of a "$" in it, for the quiet walk
    std::optional<QString> hint;         // the hint shown by the position before this line
    std::optional<int> beatsPerBar;      // the time signature a wait reads from line 0

    // Marks in the comment: "BEEP", and the beat display's title marks.
    bool commentBeep = false;
    QStringList titleMarks;

    PassMarker runPass;
    RunLine run;
    PassMarker stepPass;
    StepLine step;      // with the pass marker taken off
    StepLine quietStep; // the quiet walk ignores pass markers

    bool operator==(const ParsedScriptLine&) const = default;
};

ParsedScriptLine parseScriptLine(const QString& line);

// What the script sort's quiet walk reads of a line, the same as the fields
// of the same names in ParsedScriptLine: a first sort visits thousands of
// lines and needs none of the run's readings.
struct QuietScriptLine {
    QString source;
    bool hasStar = false;
    std::optional<QString> jumpPassText;
    StepLine quietStep;

    bool operator==(const QuietScriptLine&) const = default;
};

QuietScriptLine parseQuietScriptLine(const QString& line);

// The pass marker of a line as the player takes it off.
PassMarker readPassMarker(const QString& line);
// Splits a line into number, body after the kind character and comment,
// tabs removed; all empty when the line lacks the kind. Kind ">" takes the
// body after "#" of a line that also holds ",", "<" or ">"; kind "#" one
// that holds ",".
void SplitScriptLineText(const QString& Line, QString& Number, QString& Body, QString& Comment, QChar Kind);

} // namespace brenkolt::script
