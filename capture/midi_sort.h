#pragma once
// "MIDI Sort": regroups a voice-set script's lines by MIDI channel, each
// channel in a number block under a header line of its own, and the parts
// R1, R2, R3 and Left written as SysEx in the blocks of channels 0 to 3.

#include <QString>

#include <array>

namespace brenkolt::script {
class ScriptEditor;
}

namespace brenkolt::capture {

// The categories of a line: [0] "unsorted", [c + 1] channel c. A SysEx line
// may get "unsorted" besides its channel. Code is the line's code without
// blanks, Text the whole line after its number without blanks and tabs.
struct SortCategories {
    std::array<bool, 17> given{};
    bool any() const;
};
SortCategories MidiSortCategories(const QString& Code, const QString& Text);

// Runs on the whole table of the editor. Only for voice-set scripts ('V');
// refused with an alert for other scripts and for scripts with control
// lines. Running it twice gives the same table.
void MidiSort(script::ScriptEditor& editor);

} // namespace brenkolt::capture
