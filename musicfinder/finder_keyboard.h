#pragma once
// The row of on-screen keys under the Music Finder grid, for a stage with
// only a mouse or a touch screen: which keys it offers and what a key does to
// the title pattern.

#include <QString>
#include <QStringList>

namespace brenkolt::musicfinder {

// "Shift", "Space", "Del", "*", the letters in the case asked for, the digits.
QStringList finderKeyboardKeys(bool upper);

// What one key did.
struct FinderKeyOutcome {
    // "Shift" only switches the case: the caption shows "true" or "false".
    bool shiftOnly = false;
    QString caption;
    // The pattern edit's new text, and the typed text without "*".
    QString editText;
    QString typedText;
    // "Del" on an empty pattern: nothing changes.
    bool nothingToDelete = false;
    // "Del" writes the title clause and the filter itself; the other keys go
    // through the edit's change handler and reset the group choice.
    bool deleted = false;
    // The keys are rebuilt in this case.
    bool rebuild = false;
    bool rebuildUpper = true;
};

// Applies a key (a tab's caption) to the pattern edit's text; upper says the
// letters show capitals now.
FinderKeyOutcome pressFinderKey(const QString& key, const QString& editText, bool upper);

// The voice-set tree is searched once the pattern holds more than this.
inline constexpr int kTreeSearchMinLength = 4;

} // namespace brenkolt::musicfinder
