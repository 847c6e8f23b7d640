#pragma once
// The logic of the "Monitor / Create script" window: its table tools, its file
// operations and the bank-script loader, working on plain state so that the
// window only mirrors it and the logic runs without widgets.

#include "script/mfc10_commands.h"
#include "script/record_settings.h"
#include "script/script_host.h"
#include "script/script_keypads.h"
#include "script/script_state.h"
#include "script/script_table.h"
#include "script/script_view.h"
#include "script/vocal_harmony_list.h"

#include "foundation/settings.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace brenkolt::foundation {
class EventPump;
}
namespace brenkolt::midi {
class MidiPortSelection;
} // namespace brenkolt::midi

namespace brenkolt::script {

class BeatDisplayControl;
class ScriptRunner;

// The alert key of channels the script window cannot work with, empty when
// it can: 17223 while a part channel (R1, R2, R3, Left) is 0, 17224 while
// two of them or the Key/FNR channel are equal.
QString partChannelRefusal(const foundation::SetupValues& setup);
inline constexpr char kPartChannelZero[] = "17223";

// Owns the script table, the chord list and the window's state; services it
// talks to are set after construction and default to do-nothing ones.
class ScriptEditor {
public:
    ScriptEditor();
    ScriptEditor(const ScriptEditor&) = delete;
    ScriptEditor& operator=(const ScriptEditor&) = delete;

    void setSettings(foundation::Settings* settings);
    void setView(ScriptView* view);
    void setHost(ScriptHost* host);
    void setRecordSettings(RecordSettings* record);
    void setPorts(midi::MidiPortSelection* ports) { m_ports = ports; }
    midi::MidiPortSelection* ports() const { return m_ports; }
    // The session's pump; without one the long walks run straight through.
    void setEventPump(foundation::EventPump* pump) { m_pump = pump; }
    foundation::EventPump* eventPump() const { return m_pump; }
    // The language text of a key, for what the editor writes into the script
    // in the program's language (the loop lines' comments); English without.
    void setTexts(std::function<QString(const QString& key)> text);
    QString text(const QString& key) const;
    ~ScriptEditor();

    foundation::Settings& settings() { return *m_settings; }
    const foundation::Settings& settings() const { return *m_settings; }
    ScriptView& view() { return *m_view; }
    // Lets the window handle pending events during a long walk.
    void pumpEvents();
    ScriptHost& host() { return *m_host; }
    RecordSettings& record() { return *m_record; }
    // The interpreter with its run modes and timers.
    ScriptRunner& runner() { return *m_runner; }
    // The beat display control and the overlay text.
    BeatDisplayControl& beat();

    ScriptTable scriptTable; // Script window: the script table
    ScriptTable chordList;   // Script window: the chord list of the chord input
    ScriptState state;
    ScriptControls controls;
    // The running number of new script lines, shared with the recorder and
    // the MIDI clock's time lines.
    qint32 ScriptLineCounter = 0;

    // Line utilities with the window's reactions around them.
    QString ValidateScriptLine(const QString& Line, bool& Invalid);
    bool ScriptHasControlLines(QChar Which);
    void SelectScriptLine(int Index) { m_view->selectTableLine(Index); }
    int GetBeatsPerBar() const;
    void DecodeTimeMark(const QString& Line, int& Bar, int& Beat);
    void DecodeTimeMarkNumber(int Mark, int& Bar, int& Beat);
    QString NextSequenceNo();
    bool SendHexString(const QString& Text, bool CheckOnly);

    // The window's lifecycle.
    void FormCreate();
    // The part toggles' captions from Setup's channels, as Setup left them;
    // Part 0 is "Keyb", 1 to 4 are R1, R2, R3 and Left.
    void showPartChannels();
    void showPartToggleCaption(int Part);
    // False when a channel test refused the window (it is hidden again).
    bool FormActivate();
    // The channel test of the activation asked before anything opens the
    // window: when it refuses, its alert shows and nothing else changes, so
    // that the stage the opener left stays whole. Whether it refused.
    bool refusedForPartChannels();
    void exitWindow();      // "Exit"
    void closeChordInput(); // "Input close "

    // The table.
    // Any change of the table marks the script as modified.
    void tableEdited();
    void clickTableLine();
    // A double-click takes the caret's line for editing, jumps and time marks.
    void editTableLine();
    // The mouse's first side button: the caret's beat-display position line
    // takes the beat display's place and width.
    void captureBeatDisplayPosition();
    // Bar and beat of the nearest time mark at or above the chord list's line.
    void takeChordLineTime(int line);
    void moveLineUp();
    void moveLineDown();

    // Fields and tools.
    // Entering a field makes it the target of the hex keypad.
    void enterCommandLine();
    void enterSearchText();
    void enterConvertHex();
    void enterConvertAscii();
    void searchTable();             // "Start search"
    void renumberTable();           // "Renumber"
    void removeDuplicates();        // "Remove duplicate"
    void sortTable();               // "Sort"
    void calculate();               // "Hex/Decimal  Calculator"
    void convertAsciiOrAddChords(); // "ASCII to HEX" / "Add chords"
    void convertHexToAscii();       // "HEX to ASCII"
    void clearConverter();          // "Clear" of the converter
    void requestScreenshot();       // "Screenshot"
    void switchMainWindow();        // "Brenkolt On" / "Brenkolt Off"
    void mainWindowRestored();      // shown again from elsewhere: the switch offers "Brenkolt Off"

    // Script files.
    void saveScript(); // "Save *.yms"
    // Before the table is emptied: lines not saved yet (a fresh recording)
    // are offered for saving. True when they are still unsaved after a Yes,
    // so the table must stay as it is; No lets them go.
    bool keepUnsavedLines();
    void loadScript(); // "Load *.yms"
    // Loads the bank script FileName (folder + base name + ".yms") from its
    // letter folder; FullName receives the path looked for.
    void LoadScriptText(const QString& FileName, QString& FullName);

    // Routines of the player, the sort and the inserters, in their least form
    // until those are built.
    void ClearScriptState();
    void clearScript(); // "Clear"
    void SetRunMode(bool Enable);
    void CloseOverlayText();
    void MoveBeatDisplay(const QString& Text);
    int FindFirstTimeMark();
    int CountJumpLines();
    void ShowPassSelection(int N, const QString& Passes, const QString& JumpPasses);
    void ReselectMarkedLine(int Index);
    void sortScript(); // "Script sort"
    // Ends a script sort, also one stopped by an error: table shown, search
    // field and run controls back.
    void EndScriptSort();
    void ShowTimeMarkPosition();
    void ShowBeatPositionCaption(int Code, int Bar, int Beat);
    void ShowPassesAtTimeMark(bool First);
    void SetEditorHints(bool Show);
    void SetRscEnabled(bool Enable);
    void HideVocalHarmonyList();
    void HideMfcChooser();
    void SetChordRecordLayout(bool On);
    // The chord-position boxes that fit the beat size, only "1" ticked.
    void ShowChordPositionBoxes();
    // "Check/Sort chords"; the note keypad being open refuses it.
    void checkChords(bool noteKeypadShown);
    void insertBeatPositionLine(); // "#X,Y Beat"

    // Time marks.
    // Writes a time mark for the bar and beat fields: 'A' appends it, 'I'
    // inserts it after the current line.
    void InsertTimeMark(QChar Mode);
    void replaceWithTimeMark();   // "Rep * X"
    void insertTimeMarkAfter();   // "Ins * X"
    void deleteOrPutBackLine();   // "Delete" / "Undo" / "Insert"
    void killEmptyTimeMarks();    // "Kill empty time marks"

    // Control lines of "Script control" and the table tools beside them.
    void insertPageLine(bool forward); // "<-" and "->"
    void insertWaitLine();             // "% Wait"
    void moveTimeMarks();              // "Move"
    void moveOffsetChanged();          // the offset of "Move"
    void replaceLineText();            // "Replace text"
    void removeResetLines();           // "Remove Gm/XG Reset"
    // Removes one kind of line from the whole table: '#' beat positions and
    // page turns, '$' jumps, '%' pauses, '+' the comment markers (kept
    // lines), 'C' notes on the chord channel, 'M' MFC10 commands.
    void DeleteAllOfKind(QChar Kind);

    // Loops and jumps.
    // Topmost line whose code ends with Mark; kNoLoopLine when none.
    int FindLoopLine(const QString& Mark) const;
    // The mark lies on the first beat of a bar of the beat display's signature.
    bool IsBarStartTimeMark(const QString& Mark);
    void EnableForLoopMode(bool On);
    void LoadLoops();
    void SaveLoops();
    void CheckRepetitionList(int& Count, bool Alert);
    bool CheckSelectedPass();
    void insertJump();              // the jump button
    void nextJumpChanged();         // "Next Jump:"
    void chooseJumpLine(bool from); // a click on "From" or "To"
    void chooseWholeTable();        // a double click on "From" or "To"
    void jumpRangeChanged();        // "From" or "To" changed
    void setLoopToggled();          // "Set loop"
    void toLoopToggled();           // "To loop"
    void showLoopSlots();           // "Loop num." clicked
    void loopSlotChosen(int row);   // a click in the slot list
    void hideLoopSlots();           // a double click in the slot list
    void saveSelectedLoop();        // "Saving the selected loop"
    void deleteSelectedLoop();      // "Delete the selected loop"
    void deleteAllLoops();          // "Delete all loop"
    void passFieldClicked();        // the loop pass field clicked
    void passChanged();             // the loop pass changed
    void passViewClicked(bool second); // a pass view clicked
    void addChordsPassChanged();    // "Select loop pass " changed

    // The MFC10 command list.
    void openMfcChooser();  // "MFC "
    // A command chosen (its index, -1 for a typed text) or "Exit".
    void writeMfcCommand(int index, const QString& text);
    void closeMfcList();    // "MFC List Close"
    Mfc10Commands mfcCommands;
    // Splits table line Index into number, body after the kind character and
    // comment, tabs removed; all empty when the line lacks the kind.
    void SplitScriptLine(int Index, QString& Number, QString& Body, QString& Comment, QChar Kind);

    // The keypads, the section tabs and the chord keys.
    // A key of the hex keypad; for a number field the value it takes, none
    // when the typed text is no whole number.
    std::optional<int> pressHexKey(int tab);
    void pressSectionTab(int tab);
    void enterChordKeys(); // "Chord Key"
    // A note key; false when the key is to stay selected (no chord channel).
    bool pressNoteKey(const NoteKey& key);
    void leaveChordKeys(); // "Exit" of the note row
    KeypadControls keypad;

    // The vocal-harmony list.
    void toggleVocalHarmonyList(const QString& languageCode); // "VH" / "Close VH"
    void writeVocalHarmonyItem(int index);
    void clearVocalHarmonyList(); // the language switch
    VocalHarmonyList vocalHarmony;

private:
    // True when the table holds lines that differ from those last saved or
    // loaded: closing the window would lose them.
    bool holdsUnsavedLines() const;
    void stopWindow(const foundation::UserMessage& reason);
    void markLinesStored() { m_storedLines = scriptTable.lines(); }
    void resetSearchField();
    void updateFirstTimeMarkBar();
    QString scriptBaseDir() const;
    QString folderBelowBase(const QString& relative) const;
    void readScriptFile(const QString& path, bool keptTable);
    void reportOversize(const QString& path, qint64 size);
    void afterLoad();
    void readBeatSizeLine(const QString& line);
    void stopAndRun(void (*work)(ScriptTable&));
    // Shows the controls; the run modes' timers follow their flags.
    void changed();

    friend class ScriptRunner;
    friend class BeatDisplayControl;
    friend class ScriptSortEngine;
    friend class ChordCheck;

    foundation::Settings m_ownSettings;
    ScriptView m_nullView;
    ScriptHost m_nullHost;
    RecordSettings m_nullRecord;
    foundation::Settings* m_settings = &m_ownSettings;
    ScriptView* m_view = &m_nullView;
    ScriptHost* m_host = &m_nullHost;
    RecordSettings* m_record = &m_nullRecord;
    midi::MidiPortSelection* m_ports = nullptr;
    QStringList m_storedLines; // the table as last saved or loaded
    foundation::EventPump* m_pump = nullptr;
    std::function<QString(const QString& key)> m_text;
    std::unique_ptr<ScriptRunner> m_runner;
    // Made on first use; shared, so that this header needs no complete type.
    std::shared_ptr<BeatDisplayControl> m_beat;
};

// The file text of a table and its chord list: every line ended by CR LF, the
// chord list after the marker "* * * CHORD" when it is not empty.
QByteArray scriptFileBytes(const QStringList& table, const QStringList& chordList);
// The bank script's path: the letter folder of the name, found ignoring case;
// a name starting with a digit is looked for in "0-9", then in the digit's
// folder; a script not sorted yet is found in the given folder itself. A
// script found nowhere gets the path of its first letter folder.
QString bankScriptPath(const QString& FileName);

} // namespace brenkolt::script
