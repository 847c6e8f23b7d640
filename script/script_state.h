#pragma once
// The run and editing state of the script window and the values of its
// controls, kept as plain values so that the logic runs without widgets and
// the window only mirrors them.

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>

namespace brenkolt::script {

inline constexpr int kNoLine = -1;
// InsertLineIndex when no deleted text waits to be put back.
inline constexpr int kNoInsertLine = 65000;
// ScriptBeatSize when the bank script gives no time signature.
inline constexpr int kBeatSizeNotGiven = 9999;
// The highest bar a time mark takes: 999 bars of 12 beats stay below the
// 64000 at which the keyboard's beat counter wraps.
inline constexpr int kMaxTimeMarkBar = 999;
// Jump numbers 1 to 20 are taken once each; 0 marks the loop lines.
inline constexpr int kMaxJumpNumber = 20;
// The colour of a field that shows a working state (0x00BBGGRR).
inline constexpr quint32 kHighlightColour = 0x00FFFF;

// Passes of one time mark that the quiet step records; later ones are dropped.
inline constexpr int kTimeMarkPassRowSize = 20;
using TimeMarkPassRow = std::array<quint8, kTimeMarkPassRowSize>;
// A loop line index that is unset, and FindLoopLine's "not found".
inline constexpr int kNoLoopLine = 65535;
// BarResetLine after a loop was removed.
inline constexpr int kNoBarResetLine = 65535;
// Colours of the pass fields (0x00BBGGRR).
inline constexpr quint32 kPassNoneColour = 0x00A800;
inline constexpr quint32 kJumpPassColour = 0xFFFF00;
inline constexpr quint32 kFieldColour = 0xFFFFFF;
// ReplaceTextLine when no line is chosen for "Replace text".
inline constexpr int kNoReplaceLine = 64000;

// The script window's time signatures: the main window's list without "Auto"
// and "Off". Item i (0 to 7) has i + 2 beats per bar, item 8 has 12.
const QStringList& scriptTimeSignatures();

// A time signature chosen from scriptTimeSignatures(); reads "Auto" until one is chosen.
struct TimeSignatureSelection {
    QStringList items = scriptTimeSignatures();
    int itemIndex = -1;

    QString text() const
    {
        return itemIndex >= 0 && itemIndex < items.size() ? items.at(itemIndex) : QStringLiteral("Auto");
    }
    // Selects the item equal to the text; false (and nothing changes) when none is.
    bool selectText(const QString& itemText)
    {
        const int i = int(items.indexOf(itemText));
        if (i < 0)
            return false;
        itemIndex = i;
        return true;
    }
};

// An option that can be ticked and locked, as the logic sees it.
struct CheckState {
    bool checked = false;
    bool enabled = true;
};

// A number shown in a spin edit and whether it can be changed.
struct NumberState {
    int value = 0;
    bool enabled = true;
};

// The values the script window shows and the logic reads or sets; the window
// only mirrors them.
struct ScriptControls {
    // Script window: the command line, "Edit table" until used
    QString commandLine = QStringLiteral("Edit table");
    // Script window: the search field, "Search" until used; also shows position deltas
    QString searchText = QStringLiteral("Search");
    // Script window: the field of "Hex/Decimal  Calculator"
    QString calculatorField = QStringLiteral("30/1E");
    // Script window: the hex field of "Convert"
    QString convertHex;
    // Script window: the ASCII field of "Convert"
    QString convertAscii;
    // Script window: "From" (line of the jump position)
    QString jumpFrom = QStringLiteral("From");
    // Script window: "To" (line of the jump target)
    QString jumpTo = QStringLiteral("To");
    bool jumpFromEnabled = false; // Script window: "From" enabled
    bool jumpToEnabled = false;   // Script window: "To" enabled
    // Script window: the search field's colour (0x00BBGGRR)
    quint32 searchTextColour = 0xFFFFFF;

    // Script window: the time signature, "Auto" until chosen
    TimeSignatureSelection timeSignature;
    int bar = 1;      // Script window: bar of the time position
    int beat = 1;     // Script window: beat of the time position
    int nextJump = 1; // Script window: "Next Jump:"
    // Script window: the chosen loop pass (0: none)
    int chosenPass = 0;
    // Script window: the chosen loop pass's colour (0x00BBGGRR)
    quint32 chosenPassColour = 0xFFFFFF;
    // Script window: "Select loop pass ", the pass of "Add chords"
    int addChordsPass = 0;

    CheckState noPartNotes;  // Script window: "No R1,R2,R3,L"
    CheckState partChange;   // Script window: "Part change"
    CheckState harmonyOn;    // Script window: "Harmony on"
    CheckState recordChords; // Script window: "Record chords"
    CheckState allOn{true, true}; // Script window: "All on"
    CheckState noChord;      // Script window: "No Chord Ch "
    CheckState clock;        // Script window: "Clock"
    CheckState beatHead;     // Script window: "Head"
    CheckState runScript;    // Script window: "Run script"
    CheckState timeMarker;   // Script window: "Time marker"
    CheckState setLoop;      // Script window: "Set loop"
    CheckState toLoop{false, false}; // Script window: "To loop", usable once a loop is set
    CheckState sustain;      // Script window: "Sustain"
    CheckState beatHalfSize; // Script window: "50%"
    CheckState getStyle;     // Script window: "Get Style"
    CheckState recordOn;     // Script window: "Record On"
    CheckState recordR1{true, true};   // Script window: "R1 Ch 2  On"
    CheckState recordR2{true, true};   // Script window: "R2 Ch 3 On"
    CheckState recordR3{true, true};   // Script window: "R3 Ch 4 On"
    CheckState recordLeft{true, true}; // Script window: "Left Ch 5  On"
    CheckState importLog;    // Script window: "Import Log."
    CheckState noSplitTempo; // Script window: "No Split/Tempo"

    QString chordCheckCaption = QStringLiteral("Check/Sort chords "); // Script window: "Check/Sort chords "
    // Script window: "Brenkolt On" / "Brenkolt Off"
    QString mainWindowSwitchCaption = QStringLiteral("Brenkolt On");
    // Script window: "Create OTS" (or "Create " and the style's OTS name)
    QString createOtsCaption = QStringLiteral("Create OTS");
    bool createOtsEnabled = true; // Script window: "Create OTS" enabled
    // Script window: "ASCII to HEX" / "Add chords"
    QString asciiToHexCaption = QStringLiteral("ASCII to HEX");
    // Script window: "Time Step on" / "Step Stop"
    QString timeStepCaption = QStringLiteral("Time Step on");
    // Script window: "Delete" / "Undo" / "Insert"
    QString deleteCaption = QStringLiteral("Delete");
    bool stepEnabled = true;         // Script window: "Step" enabled
    bool scriptSortEnabled = true;   // Script window: "Script sort" enabled
    bool replaceTextEnabled = false; // Script window: "Replace text" enabled
    bool exitEnabled = true;         // Script window: "Exit" enabled
    bool lineUpEnabled = false;      // Script window: the line-up arrow enabled
    bool lineDownEnabled = false;    // Script window: the line-down arrow enabled
    // Script window: the DSP label of "Record setting", "DSP  Blo Var" or "DSP DSP Var"
    QString dspCaption = QStringLiteral("DSP  Blo Var");
    // Script window: "No Chord Ch " and the chord channel
    QString noChordCaption = QStringLiteral("No Chord Ch ");
    QString exitCaption = QStringLiteral("Exit"); // Script window: "Exit"
    bool undoEnabled = false;              // Script window: the hidden "Undo" enabled
    bool chordInputCloseVisible = false;   // Script window: "Input close " shown
    bool sendTableVisible = true;          // Script window: " Send the table" shown
    bool chordCheckVisible = false;        // Script window: "Check/Sort chords " shown
    bool sendCommandVisible = true;        // Script window: "Send command" shown
    bool commandLineVisible = true;        // Script window: the command line shown
    bool runLabelVisible = true;           // Script window: the label hidden while the table is worked on
    bool chordPositionsVisible = false;    // Script window: the chord-position boxes shown
    bool hexKeypadVisible = false;         // Script window: the hex keypad shown
    bool sectionTabsVisible = false;       // Script window: the section tabs shown
    int tableHeight = 0;                   // Script window: the table's height; 0: as laid out
    bool helpPictureVisible = true;        // Script window: the help picture over the table shown
    bool tableReadOnly = true;             // Script window: the table read-only
    bool chordListVisible = false;         // Script window: the chord list shown
    bool chordHelpVisible = false;         // Script window: the chord-recording help text shown
    bool loopSlotsVisible = false;         // Script window: the loop-slot list shown
    // Script window: the page count of "<-" and "->" (0 to 9)
    int pageCount = 1;
    // Script window: the offset in beats of "Move" (-99 to 99)
    int moveOffset = 0;
    QString moveCaption = QStringLiteral("Move"); // Script window: "Move"
    bool moveEnabled = true;                     // Script window: "Move" enabled
    bool moveBold = false;                       // Script window: "Move" in bold
    // Script window: "Move" struck out, the offset being no whole number of bars
    bool moveStruckOut = false;
    // Script window: the jump button, "$Jump 1" at rest
    QString jumpCaption = QStringLiteral("$Jump 1");
    bool jumpEnabled = false; // Script window: the jump button enabled
    // Script window: "Loop num.", the chosen loop slot (1 to 9)
    int loopSlot = 1;
    bool loopSlotEnabled = true; // Script window: "Loop num." enabled
    QStringList loopSlotItems;   // Script window: the loop-slot list
    // The script sort borrows the slot list as a sorted scratch list, and it
    // keeps that order: the slots then list from 1 up instead of from 9 down.
    bool loopSlotsSorted = false;
    // While a loop is set the table and its editing tools are locked.
    bool loopModeLocked = false;
    int passMaximum = 20; // Script window: the largest pass of the two pass fields
    // Script window: "Select loop pass "'s colour (0x00BBGGRR)
    quint32 addChordsPassColour = 0xFFFFFF;
    QString passView = QStringLiteral("0"); // Script window: the passes of the chosen time mark
    quint32 passViewColour = 0xFFFFFF;      // Script window: its colour
    QString secondPassView = QStringLiteral("0"); // Script window: the passes beside "Select loop pass "
    quint32 secondPassViewColour = 0xFFFFFF;      // Script window: its colour
    QString mfcCaption = QStringLiteral("MFC"); // Script window: "MFC " with the chosen pass
    bool mfcChooserVisible = false; // Script window: the MFC10 command chooser shown
    QString mfcChooserText = QStringLiteral("Exit"); // Script window: the chooser's text
    bool mfcCloseEnabled = false; // Script window: "MFC List Close" enabled
    QString mfcCloseHint;         // Script window: the hint of "MFC List Close"
    // The time step's interval and whether it runs ("Time Step on").
    int timeStepIntervalMs = 2000;
    bool timeStepRunning = false;
    // The beat-position capture with the mouse's side button runs.
    bool beatCaptureRunning = false;

    // The run modes: triggers, time step and the controls the lock reaches.
    CheckState sysExSize;  // Script window: "SysEx Size"
    CheckState runTrigger; // Script window: the hidden trigger "ScriptAusloesen"
    // Script window: the DSP boxes of "Record setting", without a caption
    // and locked until a script's DSP lines are read
    CheckState dspR1{false, false};
    CheckState dspR2{false, false};
    CheckState dspR3{false, false};
    CheckState dspLeft{false, false};
    QString dspR1Caption;   // Script window: R1's DSP box, its block and variation mark
    QString dspR2Caption;   // Script window: R2's DSP box, its block and variation mark
    QString dspR3Caption;   // Script window: R3's DSP box, its block and variation mark
    QString dspLeftCaption; // Script window: Left's DSP box, its block and variation mark
    // The part settings of "Record setting" (volumes 0 to 127, octaves -2 to 2).
    NumberState masterVolumeR1{100, true};   // Script window: "Master" of R1
    NumberState masterVolumeR2{100, true};   // Script window: "Master" of R2
    NumberState masterVolumeR3{100, true};   // Script window: "Master" of R3
    NumberState masterVolumeLeft{100, true}; // Script window: "Master" of Left
    // The voice volumes only show what the table holds; they are never changed by hand.
    int voiceVolumeR1 = 100;   // Script window: "Voice" of R1
    int voiceVolumeR2 = 100;   // Script window: "Voice" of R2
    int voiceVolumeR3 = 100;   // Script window: "Voice" of R3
    int voiceVolumeLeft = 100; // Script window: "Voice" of Left
    int octaveR1 = 0;   // Script window: "Octave" of R1
    int octaveR2 = 0;   // Script window: "Octave" of R2
    int octaveR3 = 0;   // Script window: "Octave" of R3
    int octaveLeft = 0; // Script window: "Octave" of Left
    CheckState keyboardChannel1On{true, true}; // Script window: "Keyb Ch 1  On"
    double timeStepSeconds = 0.15;              // Script window: the time-step interval in seconds
    // Script window: the editing buttons SetRunMode locks as a group; those
    // with conditions of their own have their own flag.
    bool runButtonsEnabled = true;
    bool sendCommandEnabled = true;      // Script window: "Send command" enabled
    bool clearEnabled = true;            // Script window: "Clear" enabled
    bool mainWindowSwitchEnabled = true; // Script window: "Brenkolt On" enabled
    bool asciiToHexEnabled = true;       // Script window: "ASCII to HEX" enabled
    bool timeStepEnabled = true;         // Script window: "Time Step on" enabled
    bool converterClearEnabled = true;   // Script window: "Clear" of "Convert" enabled
    bool converterPanelEnabled = true;   // Script window: "Chord Key" panel enabled
    bool converterPanelVisible = false;  // Script window: "Chord Key" panel shown
    bool beatPositionsVisible = false;   // Script window: the beat-position list shown
    bool editorHintsShown = true;        // Script window: hints of the table, fields and keypad shown
    // The beat-position list is repainted while it shows.
    bool beatListRepaintRunning = false;
    // Script window: the chord-position boxes "1" to "6", the beats a chord may change on
    std::array<bool, 6> chordBeatAllowed{true, false, false, false, false, false};
    int chordBeatBoxes = 3;         // Script window: how many of the chord-position boxes show
    bool replaceTextVisible = true; // Script window: "Replace text" shown
    bool deleteEnabled = true;        // Script window: "Delete" enabled beside the run lock
    bool timeStepFieldEnabled = true; // Script window: the time-step interval field enabled
    bool midiSortEnabled = true;      // Script window: "MIDI Sort" enabled
    bool fileAnalysisEnabled = true;  // Script window: "Voice/StyleOts/MIDI" enabled
    bool fnrChannelEnabled = true;    // Script window: "MIDI FNR" enabled
    // Script window: the part toggles' captions, the part's channel and its state
    QString recordR1Caption = QStringLiteral("R1 Ch 2  On");
    QString recordR2Caption = QStringLiteral("R2 Ch 3 On");
    QString recordR3Caption = QStringLiteral("R3 Ch 4 On");
    QString recordLeftCaption = QStringLiteral("Left Ch 5  On");
    QString keyboardChannelCaption = QStringLiteral("Keyb Ch 1  On");
};

// The script's run state, shared with the MIDI clock handling, and the
// editing state of the script window's tools.
struct ScriptState {
    int ScriptResumeLine = kNoLine;
    // The time mark (or "**" line) the last run stopped on; -1 when it
    // stopped elsewhere or ran to the end.
    int TimeMarkStopLine = kNoLine;
    int CurrentTableLine = kNoLine;
    int MarkedLineIndex = kNoLine;
    int NextJumpNumber = 1;
    quint16 ScriptWaitBeat = 0;
    bool ScriptWaitActive = false;
    quint64 BeatDisplayFlags = 0;
    quint16 TimeMarkBeat = 0;
    QStringList TimeMarkTable; // time marks, up to 10 characters each
    QList<TimeMarkPassRow> TimeMarkPassTable;
    int TimeMarkCount = 0;
    bool RepetitionListBuilt = false;
    int JumpLineCount = 0;
    int MaxJumpNumber = 0;
    int TimeMarkBeatsPerBar = 0;

    // The player's run state, shared with the MIDI clock through the player link.
    qint32 WaitBarsRemaining = 0;
    bool NoteOnPending = false;
    bool SendTableActive = false;
    bool TimeMarkAlertShowing = false;
    int SentNoticeLine = kNoLine;
    int BarResetLine = 0;
    bool ScriptEndReached = false;
    // Set around each page turn of the player; the display-mode hook, the
    // next-song step and the page timer turn no page meanwhile.
    bool ScriptPageTurnActive = false;
    bool TimeStepHold = false;

    bool ScriptRunStarted = false;
    bool ScriptModified = false;
    QChar ScriptSourceMode = QLatin1Char(' ');
    QString ScriptFileName;
    QString ScriptDirectory;
    QString LastLoadDir;
    // The file analysis' open dialog: its start folder below YMS/ and its
    // filter entry, kept for the program's run.
    QString AnalysisStartDir;
    int AnalysisFilterEntry = 0;
    QString OpenedScriptFile;
    bool ApplyPartSettingsOnLoad = true;
    bool ScriptLoadBusy = false;
    bool PartSettingsBusy = false;
    int PartNumberShift = 0;
    QString PartHexCode;
    bool ClearWithoutAsking = false;
    bool ChordCheckStopped = false;

    int ActiveEditField = 0;
    QString KeypadInput;
    QString TableSearchCopy;
    qsizetype SearchPosition = 0; // 1-based; 0 = new search
    QString DeletedLinesBuffer;
    int InsertLineIndex = kNoInsertLine;
    int ReplaceTextLine = kNoReplaceLine;
    bool AsciiConvertDone = false;
    QString ChordNotesOn;
    QString ChordNotesOff;
    QString ChordKeyNote;
    quint32 SearchFieldColour = 0xFFFFFF;

    // The bank script and the beat display it asks for.
    bool BankScriptActive = false;
    int ScriptBeatSize = kBeatSizeNotGiven;
    int BeatDisplayWidth = 0;
    bool BeatDisplayHead = false;
    bool BeatDisplayEighths = false;
    bool BeatDisplayReady = true;
    bool BeatPositionCapture = false;
    int BeatDisplayWheelOffset = 0;
    int LastBeatDisplayTop = 0;
    int BeatRowStartX = 0;
    int BeatRowStartY = 0;
    int BeatStoredX = 0;
    int BeatStoredY = 0;
    // The clock's time of a right press on "#X,Y Beat"; -1: none. A hold is
    // measured as elapsed time, so a press across a minute boundary is no hold.
    qint64 RightPressMs = -1;
    QStringList PassList;
    QStringList JumpPassList;
    // The loop that "Set loop" inserted and what "To loop" added; indexes
    // are kNoLoopLine while unset.
    QString LoopJumpKey;
    QString LoopStartBeat;
    QString LoopLineText;
    int LoopTimeLineIndex = kNoLoopLine;
    int LoopEntryLineIndex = kNoLoopLine;
    int LoopLineIndex = kNoLoopLine;
    // A rejected pass makes the next click on "MFC " only clear this.
    bool MfcClickSuppressed = false;
    QStringList LoopSlots = QStringList(9);

    bool MidiOutputAvailable = false;
    bool ModelSupportsPartChange = false;

    // The script sort and the chord check.
    bool ScriptSorted = false;
    // A sort or chord check runs; a second one is refused meanwhile, as the
    // walks let events through.
    bool TableToolRunning = false;
    // The chord check's wait for a click on the beat display: "*" waiting,
    // "," a mark was clicked (or the check refused).
    QString BeatButtonState = QStringLiteral("*");
    bool BeatButtonWaiting = false;
    // Set when the beat display is asked to close or "Record chords" is unticked.
    bool CancelWait = false;
    bool ScriptHasScorePositions = false;
};

} // namespace brenkolt::script
