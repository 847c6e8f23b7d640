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
    QString Edit1 = QStringLiteral("Edit table");
    QString Edit2 = QStringLiteral("Search");
    QString Edit3 = QStringLiteral("30/1E");
    QString Edit4;
    QString Edit5;
    QString Edit6 = QStringLiteral("From");
    QString Edit7 = QStringLiteral("To");
    bool Edit6Enabled = false;
    bool Edit7Enabled = false;
    quint32 Edit2Colour = 0xFFFFFF;

    TimeSignatureBox ComboBox1;
    int SpinEdit14 = 1; // bar
    int SpinEdit15 = 1; // beat
    int SpinEdit16 = 1; // "Next Jump:"
    int SpinEdit19 = 0; // pass field
    quint32 SpinEdit19Colour = 0xFFFFFF;
    int SpinEdit20 = 0; // pass selector of "Add chords"

    CheckState CheckBox1;  // "No R1,R2,R3,L"
    CheckState CheckBox2;  // "Part change"
    CheckState CheckBox5;  // "Harmony on"
    CheckState CheckBox8;  // "Record chords"
    CheckState CheckBox9;  // "All on"
    CheckState CheckBox10; // "No Chord "
    CheckState CheckBox12; // "Clock"
    CheckState CheckBox13; // "Head"
    CheckState CheckBox15; // "Run script"
    CheckState CheckBox16; // "Time marker"
    CheckState CheckBox18; // "Set loop"
    CheckState CheckBox19; // "To loop"
    CheckState CheckBox29; // "Sustain"
    CheckState CheckBox30; // "50%"
    CheckState CheckBox31; // "Get Style"
    CheckState ToggleBox2; // "Record On"
    CheckState ToggleBox3{true, true}; // R1
    CheckState ToggleBox4{true, true}; // R2
    CheckState ToggleBox5{true, true}; // R3
    CheckState ToggleBox6{true, true}; // Left

    QString Button4Caption = QStringLiteral("Check/Sort chords ");
    QString Button19Caption = QStringLiteral("Brenkolt On");
    QString Button20Caption = QStringLiteral("Create OTS");
    bool Button20Enabled = true;
    QString Button22Caption = QStringLiteral("ASCII to HEX");
    QString Button24Caption = QStringLiteral("Time Step on");
    QString Button28Caption = QStringLiteral("Delete");
    bool Button16Enabled = true; // "Step"
    bool Button29Enabled = true; // "Script sort"
    bool Button43Enabled = false; // "Replace text"
    bool BitBtn1Enabled = true;  // "Exit"
    bool BitBtn3Enabled = false; // line up
    bool BitBtn4Enabled = false; // line down
    QString Label16 = QStringLiteral("DSP  Blo Var");
    QString CheckBox10Caption = QStringLiteral("No Chord Ch ");
    QString BitBtn1Caption = QStringLiteral("Exit");
    bool UndoEnabled = false; // the hidden "Undo" button
    bool BitBtn2Visible = false;
    bool Button3Visible = true;
    bool Button4Visible = false;
    bool Button8Visible = true;
    bool Edit1Visible = true;
    bool Label6Visible = true;
    bool GroupBox4Visible = false;
    bool TabControl1Visible = false; // hex keypad
    bool TabControl4Visible = false; // section tabs
    int Memo1Height = 0; // 0: as laid out
    bool Image1Visible = true;
    bool Memo1ReadOnly = true;
    bool Memo2Visible = false;
    bool Memo4Visible = false;
    bool ListBox3Visible = false;
    int ActiveTimer1Interval = 2000;
    bool Timer1Enabled = false;
    bool Timer2Enabled = false;

    // The run modes: triggers, time step and the controls the lock reaches.
    CheckState CheckBox6;  // "SysEx Size"
    CheckState CheckBox11; // hidden trigger "ScriptAusloesen"
    CheckState CheckBox25; // DSP boxes of the recorder
    CheckState CheckBox26;
    CheckState CheckBox27;
    CheckState CheckBox28;
    CheckState ToggleBox8{true, true}; // "Keyb Ch 1  On"
    double FloatSpinEdit1 = 0.15;      // time-step interval in seconds
    // The buttons SetRunMode locks as a group; those with conditions of their
    // own have their own flag.
    bool RunButtonsEnabled = true;
    bool Button8Enabled = true;  // "Send command"
    bool Button9Enabled = true;  // "Clear"
    bool Button19Enabled = true; // "Brenkolt On"
    bool Button22Enabled = true;
    bool Button24Enabled = true; // "Time Step on"
    bool Button36Enabled = true;
    bool Panel1Enabled = true;
    bool Panel1Visible = false;
    bool ListBox1Visible = false; // beat-position list
    bool EditorHintsShown = true;
    bool Timer3Enabled = false;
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
