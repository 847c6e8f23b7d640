#pragma once
// The on-screen tab rows of the script window, by which values and commands
// are entered with the mouse alone: the hex keypad, the section tabs and the
// chord keys. What each key means lives here; the editor applies it.

#include <QString>
#include <QStringList>

namespace brenkolt::script {

// The hex keypad's target fields (ActiveEditField): the text fields; every
// other field from 1 to 14 is a number field.
inline constexpr int kCommandLineField = 5;
inline constexpr int kConvertHexField = 6;
inline constexpr int kConvertAsciiField = 15;
bool isKeypadTextField(int field);
bool isKeypadNumberField(int field);

// The captions of the tab rows, blank tabs included.
const QStringList& hexKeypadCaptions();     // 23 tabs
const QStringList& sectionTabCaptions();    // 34 tabs
const QStringList& naturalNoteCaptions();   // 17 tabs: "Exit", blank, C0 to C2
const QStringList& accidentalNoteCaptions(); // 14 tabs: sharps and flats
inline constexpr int kNaturalNoteBlankTab = 1;
inline constexpr int kNaturalNoteExitTab = 0;
inline constexpr int kHalfBarTab = 33;
inline constexpr int kTabOffTab = 23;

// The typed text after one key of the hex keypad, for a target field whose
// current text is fieldText (read for the text fields only).
QString typeHexKey(int field, const QString& input, const QString& fieldText, int tab);

// A key of the note rows: the name it appends and its MIDI note number; an
// empty name for a tab that adds no note.
struct NoteKey {
    QString name;
    int note = 0;
};
NoteKey naturalNoteKey(int tab);
NoteKey accidentalNoteKey(int tab);

// The section byte a style-section tab writes; -1 for the other tabs.
int sectionTabByte(int tab);
// The MFC10 chooser's key of a tab: the caption in upper case, "MEMO "
// turned into "MEMORY" and double blanks made single.
QString sectionTabKey(int tab);
// The chooser item a key hands over to: the item whose name equals the key,
// else the first whose text contains it; -1 when none does.
int findChooserItem(const QStringList& items, const QString& key);

// What the window shows of the tab rows and of the vocal-harmony list.
struct KeypadControls {
    // Script window: the note rows of "Chord Key" shown, the converter row rearranged
    bool chordKeyMode = false;
    // Script window: the ASCII field of "Convert" read-only (it lists the chord's notes)
    bool convertAsciiReadOnly = false;
    // Script window: "Select loop pass " with its pass and passes shown
    bool addChordsPassVisible = false;
    // Script window: the vocal-harmony list shown
    bool vocalHarmonyVisible = false;
    QString vocalHarmonyCaption = QStringLiteral("VH"); // Script window: "VH" / "Close VH"
};

} // namespace brenkolt::script
