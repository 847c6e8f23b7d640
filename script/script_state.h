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
// The colour of a field that shows a working state (0x00BBGGRR).
inline constexpr quint32 HighlightColour = 0x00FFFF;

// Passes of one time mark that the quiet step records; later ones are dropped.
inline constexpr int kTimeMarkPassRowSize = 20;
using TimeMarkPassRow = std::array<quint8, kTimeMarkPassRowSize>;
// ReplaceTextLine when no line is chosen for "Replace text".
inline constexpr int kNoReplaceLine = 64000;

// The time signatures of ComboBox1: the main window's list without "Auto" and
// "Off". Item i (0 to 7) has i + 2 beats per bar, item 8 has 12.
const QStringList& scriptTimeSignatures();

// ComboBox1: reads "Auto" until an item is chosen.
struct TimeSignatureBox {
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

// A check box or toggle as the logic sees it.
struct CheckState {
    bool checked = false;
    bool enabled = true;
};

// The controls of TForm16 that logic reads or sets; named as the window names them.
struct ScriptControls {
    QString commandLine = QStringLiteral("Edit table");
    QString searchText = QStringLiteral("Search");
    QString calculatorField = QStringLiteral("30/1E");
    QString convertHex;
    QString convertAscii;
    QString jumpFrom = QStringLiteral("From");
    QString jumpTo = QStringLiteral("To");
    bool jumpFromEnabled = false;
    bool jumpToEnabled = false;
    quint32 searchTextColour = 0xFFFFFF;

    TimeSignatureBox timeSignature;
    int bar = 1; // bar
    int beat = 1; // beat
    int nextJump = 1; // "Next Jump:"
    int chosenPass = 0; // pass field
    quint32 chosenPassColour = 0xFFFFFF;
    int addChordsPass = 0; // pass selector of "Add chords"

    CheckState noPartNotes;  // "No R1,R2,R3,L"
    CheckState partChange;  // "Part change"
    CheckState harmonyOn;  // "Harmony on"
    CheckState recordChords;  // "Record chords"
    CheckState allOn;  // "All on"
    CheckState noChord; // "No Chord "
    CheckState clock; // "Clock"
    CheckState beatHead; // "Head"
    CheckState runScript; // "Run script"
    CheckState timeMarker; // "Time marker"
    CheckState setLoop; // "Set loop"
    CheckState toLoop; // "To loop"
    CheckState sustain; // "Sustain"
    CheckState beatHalfSize; // "50%"
    CheckState getStyle; // "Get Style"
    CheckState recordOn; // "Record On"
    CheckState recordR1{true, true}; // R1
    CheckState recordR2{true, true}; // R2
    CheckState recordR3{true, true}; // R3
    CheckState recordLeft{true, true}; // Left

    QString chordCheckCaption = QStringLiteral("Check/Sort chords ");
    QString mainWindowSwitchCaption = QStringLiteral("Brenkolt On");
    QString createOtsCaption = QStringLiteral("Create OTS");
    bool createOtsEnabled = true;
    QString asciiToHexCaption = QStringLiteral("ASCII to HEX");
    QString timeStepCaption = QStringLiteral("Time Step on");
    QString deleteCaption = QStringLiteral("Delete");
    bool stepEnabled = true; // "Step"
    bool scriptSortEnabled = true; // "Script sort"
    bool replaceTextEnabled = false; // "Replace text"
    bool exitEnabled = true;  // "Exit"
    bool lineUpEnabled = false; // line up
    bool lineDownEnabled = false; // line down
    QString dspCaption = QStringLiteral("DSP  Blo Var");
    QString noChordCaption = QStringLiteral("No Chord Ch ");
    QString exitCaption = QStringLiteral("Exit");
    bool UndoEnabled = false; // the hidden "Undo" button
    bool chordInputCloseVisible = false;
    bool sendTableVisible = true;
    bool chordCheckVisible = false;
    bool sendCommandVisible = true;
    bool commandLineVisible = true;
    bool runLabelVisible = true;
    bool chordPositionsVisible = false;
    bool hexKeypadVisible = false; // hex keypad
    bool sectionTabsVisible = false; // section tabs
    int tableHeight = 0; // 0: as laid out
    bool helpPictureVisible = true;
    bool tableReadOnly = true;
    bool chordListVisible = false;
    bool chordHelpVisible = false;
    bool loopSlotsVisible = false;
    int timeStepIntervalMs = 2000;
    bool timeStepRunning = false;
    bool beatCaptureRunning = false;

    // The run modes: triggers, time step and the controls the lock reaches.
    CheckState sysExSize;  // "SysEx Size"
    CheckState runTrigger; // hidden trigger "ScriptAusloesen"
    CheckState dspR1; // DSP boxes of the recorder
    CheckState dspR2;
    CheckState dspR3;
    CheckState dspLeft;
    CheckState keyboardChannel1On{true, true}; // "Keyb Ch 1  On"
    double timeStepSeconds = 0.15;      // time-step interval in seconds
    // The buttons SetRunMode locks as a group; those with conditions of their
    // own have their own flag.
    bool RunButtonsEnabled = true;
    bool sendCommandEnabled = true;  // "Send command"
    bool clearEnabled = true;  // "Clear"
    bool mainWindowSwitchEnabled = true; // "Brenkolt On"
    bool asciiToHexEnabled = true;
    bool timeStepEnabled = true; // "Time Step on"
    bool converterClearEnabled = true;
    bool converterPanelEnabled = true;
    bool converterPanelVisible = false;
    bool beatPositionsVisible = false; // beat-position list
    bool EditorHintsShown = true;
    bool beatListRepaintRunning = false;
};

// The globals of the script window's unit: the run state shared with the MIDI
// clock handling, and the editing state of the window's tools.
struct ScriptState {
    int ScriptResumeLine = kNoLine;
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
    int ReplaceTextLine = kNoLine;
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
    int RightPressSecond = 0;
    QStringList PassList;
    QStringList JumpPassList;
    QStringList LoopSlots = QStringList(9);

    bool MidiOutputAvailable = false;
    bool ModelSupportsPartChange = false;
};

} // namespace brenkolt::script
