#pragma once
// "Check/Sort chords": turns a raw chord recording into a clean chord track,
// asking the player on the beat display about chord changes that lie off the
// allowed beats of a bar.

#include <QString>
#include <QStringList>

namespace brenkolt::script {

class ScriptEditor;

// The note name of two hex digits in the chord list's own naming ("H" for
// the 12th name, note 60 is "C4"); empty unless the text is two characters.
QString NoteNameOfHex(const QString& HexPair);
// The names of the chord keys pressed right after line Index, the last key
// first, after one blank (" E4-C4").
QString ChordNotesText(const QStringList& lines, int Index);
// Orders the list by time, kind and note; every line keeps a sort key in
// front of its "00000:" number until it is renumbered.
void SortChordList(QStringList& lines, const QString& ChordChannelHex);
// Removes repeated entries: a repeated key press (whatever its velocity) or
// time mark; of two waits in a row the first.
void DedupeChordList(QStringList& lines);

// One run of the check over the editor's chord list.
class ChordCheck {
public:
    explicit ChordCheck(ScriptEditor& editor);

    // noteKeypadShown: the note keypad is open, which the check refuses.
    void run(bool noteKeypadShown);

    // Waits for the player to click a beat mark (or to cancel) and gives the
    // beat it stands for.
    int AskChordPosition(const QString& Line, int Index, int& SearchLine, int BeatsPerBar, int Beat, int Bar);
    // Walks the script table for the score position of time T, turning the
    // viewer's pages on the way; true when a time mark at or after T was found.
    bool FindScorePosition(int& SearchLine, int T);

    // Every step's name as it showed in the search field.
    QStringList stepNames;

private:
    void refuse(const char* key, bool stateFirst);
    void step(const char* name);
    bool cancelled() const;
    void correctTimeLine(QStringList& lines, int beatsPerBar);
    void addReleases(QStringList& lines);
    void restoreWindow(int left, int top, int width);

    ScriptEditor& m_editor;
};

} // namespace brenkolt::script
