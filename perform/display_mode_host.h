#pragma once
// What display mode reaches outside the perform layer: the shortcut bar, the
// script window and its player, the beat display, the main window, the
// playlist windows, the number-pad scripts and the Music Finder. The main
// window's wiring implements DisplayModeHost; the ways out of display mode and
// the shortcut bar's texts are their own small interfaces, implemented by the
// code that leaves display mode.

#include "foundation/user_message.h"

#include <QChar>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace brenkolt::perform {

inline constexpr int kShortcutSectionCount = 11;

// The windows and services around display mode, named as their owners name
// them. Setters of check boxes and toggle buttons run the control's own
// change handler, as a click would.
class DisplayModeHost {
public:
    virtual ~DisplayModeHost() = default;

    // --- The shortcut bar (Form17) ---
    virtual bool ShortcutBarVisible() const = 0;
    // Left, Top, Width and Height on the screen.
    virtual QRect ShortcutBarBounds() const = 0;
    virtual void ShowShortcutBar() = 0;
    virtual void HideShortcutBar() = 0;
    virtual void BringShortcutBarToFront() = 0;
    virtual void SetShortcutBarHeight(int height) = 0;
    // HeaderControl1's enabled state.
    virtual void SetShortcutHeaderEnabled(bool enabled) = 0;
    // HeaderControl1's sections 0 to 10.
    virtual QString ShortcutSectionText(int section) const = 0;
    virtual void SetShortcutSectionText(int section, const QString& text) = 0;
    virtual void PlaceShortcutBar(int monitor) = 0;
    // Leaves the edit mode (re-installs the hooks through StartDisplayHooks).
    virtual void HideShortcutEditMode() = 0;
    // The edit mode's "Mouse off, back to programme control" (Button1) is shown.
    virtual bool ShortcutEditButtonVisible() const = 0;
    // Puts the hidden Label2 where Button1 stands.
    virtual void PutLabel2AtButton1() = 0;
    // Opens the edit mode's controls: header hidden, the bar Button1.Height + 10
    // taller, "Edit mode" (GroupBox1) shown, "Display on screen" (Label1)
    // shown, the monitor buttons "1" to "4" as the monitors go (the group 566
    // wide and Button1 at Left 291 with more than one), Button1 shown.
    virtual void OpenShortcutEditMode() = 0;
    // TForm17.FormActivate: lays out the sections and places the bar.
    virtual void TForm17FormActivate() = 0;
    // TForm17.Button1Click: "Mouse off, back to programme control".
    virtual void TForm17Button1Click() = 0;

    // --- The script window (Form16) ---
    virtual bool ScriptWindowVisible() const = 0;
    virtual void ShowScriptWindow() = 0;
    virtual void HideScriptWindow() = 0;
    // Form style: stay on top, or normal.
    virtual void SetScriptWindowStayOnTop(bool onTop) = 0;
    virtual void BringScriptWindowToFront() = 0;
    virtual QRect ScriptWindowBounds() const = 0;
    virtual QSize ScriptButton1Size() const = 0;
    virtual void SetScriptButton19Enabled(bool enabled) = 0;
    // The Exit button BitBtn1's caption ("Exit", or 'Key "S"').
    virtual QString ScriptExitCaption() const = 0;
    virtual void SetScriptExitCaption(const QString& caption) = 0;
    virtual bool RecordOn() const = 0;            // ToggleBox2 "Record On" is down
    virtual void SetRecordOn(bool down) = 0;
    virtual bool RunScript() const = 0;           // CheckBox15 "Run script"
    virtual void SetRunScript(bool checked) = 0;
    virtual bool TimeMarker() const = 0;          // CheckBox16 "Time marker"
    virtual void SetTimeMarker(bool checked) = 0;
    virtual int ScriptTimeSignatureIndex() const = 0; // ComboBox1, -1 = no selection
    virtual void SetScriptTimeSignatureIndex(int index) = 0;
    virtual void SetScriptBarField(int bar) = 0;   // SpinEdit14
    virtual void SetScriptBeatField(int beat) = 0; // SpinEdit15
    // The script table Memo1.
    virtual int ScriptTableLineCount() const = 0;
    virtual QString ScriptTableLine(int index) const = 0;
    virtual void SetScriptTableLine(int index, const QString& line) = 0;
    virtual void DeleteScriptTableLine(int index) = 0;
    virtual void ClearScriptTable() = 0;
    virtual void SetScriptTableEditable(bool editable) = 0;
    virtual void SetScriptTableEnabled(bool enabled) = 0;
    virtual void ClearScriptModified() = 0;
    virtual void SetScriptSortEnabled(bool enabled) = 0; // Button29 "Script sort"
    // SaveDialog1's file name := FileName, then "Save *.yms" (Button2).
    virtual void SaveScriptAs(const QString& FileName) = 0;

    // --- The script player ---
    virtual void ResetScriptToStart() = 0;
    virtual void SelectScriptLine(int LineIndex) = 0;
    virtual void InsertTimeMark(QChar Mode) = 0;
    virtual void UpdateBeatSizeLine(QChar Mode) = 0;
    virtual bool ApplyAutoBeatDisplay() = 0;
    virtual void MoveBeatDisplay(const QString& XY) = 0;
    virtual int GetBeatsPerBar() const = 0;
    virtual void CloseOverlayText() = 0;
    virtual int CurrentTableLine() const = 0;
    virtual int FirstTimeMarkBar() const = 0;
    virtual int BeatDisplayWidth() const = 0;
    virtual void SetBeatDisplayHead(bool on) = 0;
    virtual void SetTimeLineResetRequest(bool on) = 0;
    virtual void SetScriptBeatSize(int size) = 0;    // 9999 = none
    virtual void SetScriptTargetBeat(int beat) = 0;  // -1 = no target
    virtual void ClearBankScriptActive() = 0;
    virtual void MarkScriptRunStarted() = 0;
    // The player itself is turning the viewer's page.
    virtual bool ScriptPageTurnActive() const = 0;

    // --- The beat display and the keyboard's clock ---
    virtual bool BeatDisplayExists() const = 0;
    virtual QPoint BeatDisplayPosition() const = 0;
    virtual void MoveBeatDisplayTo(QPoint topLeft) = 0;
    // Gives the beat display a sizeable tool-window border.
    virtual void SetBeatDisplaySizeable() = 0;
    virtual void ShowBeatDisplay(int Left, int Top, int Code, int Width) = 0;
    virtual void CloseBeatDisplay() = 0;
    virtual int BeatCounter() const = 0;
    virtual int BeatSignatureCode() const = 0;
    virtual void SetBeatSignatureCode(int code) = 0;
    virtual bool MidiStartReceived() const = 0;
    virtual void ClearMidiStartReceived() = 0;

    // --- The main window and the program ---
    virtual QRect MainWindowBounds() const = 0;
    virtual int MainTimeSignatureIndex() const = 0; // ComboBox3; 1 = "Off"
    virtual bool ScriptControl() const = 0;         // CheckBox12 "RSC"
    virtual void SetScriptControl(bool checked) = 0;
    virtual void SetStatusLabel(const QString& text) = 0; // Label23
    virtual void StartTimer1() = 0; // a start while it runs does nothing
    virtual void StartTimer4(int ms) = 0;
    virtual void MoveMouseTo(int X, int Y) = 0;
    virtual void ProcessMessages() = 0;
    virtual QString ActiveFunctionName() const = 0;
    virtual void ShowTimedNote(const foundation::UserMessage& message, int ms) = 0;
    // The song grid's call-pages state, and whether its window exists.
    virtual bool CallPagesActive() const = 0;
    virtual bool CallPagesWindowExists() const = 0;
    // The bank file of the song table's current record.
    virtual QString CurrentBankFilePath() const = 0;
    virtual void ShowRegistrationSequence(const QString& Path) = 0;

    // --- Playlists ---
    virtual bool AddToPlaylistListEmpty() const = 0; // Form18.ListBox1
    virtual void FillPlaylistNames() = 0;            // into Form18.ListBox1
    virtual QRect AddToPlaylistBounds() const = 0;
    virtual void MoveAddToPlaylist(QPoint topLeft) = 0;
    virtual void ShowAddToPlaylist() = 0;
    virtual void TForm4BitBtn3Click() = 0; // the playlist's "Next"

    // --- Number-pad scripts ---
    virtual void SendYmsScriptFile(const QString& FileName, const QString& SubFolder) = 0;
    virtual QString NumberPadFileName() const = 0;
    virtual void SetNumberPadFileName(const QString& name) = 0;

    // --- The Music Finder (Form6) ---
    virtual void HideFormsAndHookInput() = 0;
    virtual bool IsCursorOutsideMusicFinder() const = 0;
    virtual bool MusicFinderVisible() const = 0;
    virtual QRect MusicFinderBounds() const = 0;
    virtual void SetMusicFinderBounds(const QRect& bounds) = 0;
    virtual void SetMusicFinderFromDisplayMode(bool on) = 0;
    virtual void SetMusicFinderAutoHide(bool on) = 0;
    // "Export", "Add import", "Compress", Button8 and "Hide main".
    virtual void SetMusicFinderToolsEnabled(bool enabled) = 0;
    virtual void BringMusicFinderToFront() = 0;
};

// The ways out of display mode that the keys and buttons start.
class DisplayExits {
public:
    virtual ~DisplayExits() = default;
    virtual void LeaveDisplayModeByKey() = 0;   // Esc
    virtual void NextSongFromDisplay() = 0;     // N
    virtual void SwitchToMusicFinder() = 0;     // M and the third wheel notch
    virtual void LeaveDisplayModeByMouse() = 0; // the middle button
    virtual void SideButtonNextTitle() = 0;     // the side buttons
};

// The shortcut bar's texts during a performance.
class ShortcutBarTexts {
public:
    virtual ~ShortcutBarTexts() = default;
    // 'E': the clickable command legend; any other code hides and clears the bar.
    virtual void SetMonitorStatus(QChar Code) = 0;
    virtual void ShowMonitorFunctions() = 0;
    virtual void LoadShortcutBarCaptions(const QString& BankFile) = 0;
};

} // namespace brenkolt::perform
