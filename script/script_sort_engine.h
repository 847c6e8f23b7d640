#pragma once
// "Script sort": puts a script recorded or typed in any order into the order
// the player expects, summarises its chords, fills its bar marks, checks and
// renumbers its jumps and builds the repetition list by a quiet run.

#include <QString>
#include <QStringList>

#include <array>
#include <deque>
#include <functional>
#include <vector>

namespace brenkolt::foundation {
struct UserMessage;
}

namespace brenkolt::script {

class ScriptEditor;

// Splits the pass marker ("-2") off the word after a line's colon. Text
// loses the blanks after each colon and the marker; the result is the marker
// and one blank, empty when the text has no marker.
QString TakePassMarker(QString& Text);
// "903C7F" gives "90 3C 7F " (every pair followed by one blank).
QString SpaceHexPairs(const QString& Text);

// Runs the sort's steps over the editor's script table. It works on a copy
// of the lines and writes them back whenever a step ends the run, so the
// table shows the state of the step that stopped.
class ScriptSortEngine {
public:
    explicit ScriptSortEngine(ScriptEditor& editor);

    // False when a step stopped the sort.
    bool run();

    // Every step's name as it shows in the search field, in order; tests and
    // the window read it.
    QStringList stepNames;

private:
    struct Jump {
        int number = 0;
        int ordinal = 0; // the jump's place among the jump lines read
        int target = 0;
        int targetLine = 0;
        int count = 9999;
    };

    // What keying reads from a line; a line that comes through an ordering
    // pass unchanged keeps it for the next.
    struct LineKind {
        QString source;
        const char* cls = ""; // the kind's digits
        int note = -1; // a chord note's number, -1 for other lines
        bool tilde = false;
        bool star = false;
        QString starTime;
    };
    struct KeyedLine {
        QString text;
        int kind = 0; // into m_kinds
        // The order of text in brief, where it can stand for it: the key
        // folded, seven bits a character, and the line's number; -1 where
        // only the text itself tells.
        quint64 foldedKey = 0;
        int number = -1;
    };

    void step(const char* name, int maximum);
    void progress(int index);
    void writeBack();
    // Ends the run: the lines back into the table and the window restored.
    bool stop();
    void alertOverWindow(const foundation::UserMessage& message);

    bool gatherStackedChords();
    void deleteEmptyLines();
    void renumber();
    bool splitChordLines();
    bool orderingPass();
    LineKind classify(const QString& line) const;
    bool keyLines();
    static void briefOrder(KeyedLine& keyed, QStringView key, QStringView line);
    void sortKeyed();
    void raiseJumpPassLines();
    void dedupe();
    void compressPages();
    bool summariseChords();
    void flushChordSummary(QStringList& lines);
    void fillBarsAndCheckBeatLines();
    void recalculateJumps();
    QString findUnbalancedChordTime();
    void buildRepetitionList();
    void finish();

    ScriptEditor& m_editor;
    QStringList m_lines;
    // The ordering passes: the keyed lines, their order, the kinds read and,
    // for each line kept, the kind it was keyed with.
    // Deques: blocks the heap hands back from sort to sort, where one array
    // of a script's length would be mapped fresh each time.
    std::deque<KeyedLine> m_keyed;
    std::vector<int> m_order; // the keyed lines' places in sorted order
    std::deque<LineKind> m_kinds;
    std::vector<int> m_keptKinds;
    // Buffers for the codes read while keying and summarising, kept from
    // line to line.
    mutable QString m_classCode;
    QString m_summaryCode;
    QString m_splitCode;
    QString m_chordChannel;

    // The chord summary of the current run of chord notes.
    QString m_onText, m_offText, m_onNames, m_offNames, m_marker;
    int m_firstOnLine = -1;
    int m_firstOffLine = -1;
    int m_onCount = 0;
    int m_offCount = 0;
    bool m_beep = false;
    std::array<Jump, 21> m_jumps{};
    int m_jumpsRead = 0;
    QString m_timeLineErrors;
    bool m_fillAsked = false;
    bool m_fillAnswer = false;
};

} // namespace brenkolt::script
