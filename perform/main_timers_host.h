#pragma once
// What the main window's timers and the following of the instrument need of
// the song table, the windows and the neighbouring subsystems. The main window
// implements it; tests record it.

#include "foundation/user_message.h"

#include <QByteArray>
#include <QChar>
#include <QRect>
#include <QString>

namespace brenkolt::songdb {
class SongFilter;
}

namespace brenkolt::perform {

// The main window's song table (Dbf1) as the received-song lookup walks it.
class SongRows {
public:
    virtual ~SongRows() = default;

    // Dbf1 exists and is open.
    virtual bool isOpen() const = 0;
    virtual QByteArray filterText() const = 0;
    // Sets the filter text; filtering stays as it is.
    virtual void setFilterText(const QByteArray& filter) = 0;
    virtual void setFiltered(bool on) = 0;
    virtual bool first() = 0;
    virtual bool next() = 0;
    // Exact, case-sensitive, over the rows that pass the filter; the found row
    // becomes current.
    virtual bool locate(const char* field, const QByteArray& value) = 0;
    // A field of the current row, trailing blanks removed.
    virtual QByteArray value(const char* field) const = 0;
    // The grid data set's controls (nestable).
    virtual void DisableControls() = 0;
    virtual void EnableControls() = 0;
    // The four filter parts the main window composes its filter from.
    virtual songdb::SongFilter& filterParts() = 0;
};

// The pointer shape the whole application shows.
enum class PointerShape { None, Hand, Default };

// The program's windows whose visibility following the instrument keeps.
enum class ProgramWindow { MainWindow, Playlist, MusicFinder, ScriptMonitor };

// The main window's "Next song" button and the playlist window's "Next".
enum class StepButton { NextSong, PlaylistNext };

// The registration-data fields that blink while a linked-file list is selected.
enum class BlinkField { Edit5, Edit6, Edit7, Edit8 };

// A toggle button's caption, ticked state and enabled state.
struct ToggleState {
    QString caption;
    bool checked = false;
    bool enabled = true;
    friend bool operator==(const ToggleState&, const ToggleState&) = default;
};

class MainTimersHost {
public:
    virtual ~MainTimersHost() = default;

    virtual SongRows& songRows() = 0;

    // The one call that lets the application run its pending events.
    virtual void ProcessPendingEvents() = 0;

    // Messages; a timed note keeps the caller waiting for its time.
    virtual bool MessageWindowOpen() const = 0;
    virtual void ShowTimedNote(const foundation::UserMessage& message, int ms) = 0;
    virtual void ShowAlert(const foundation::UserMessage& message) = 0;

    // The busy guard (ActiveFunctionName).
    virtual QString ActiveFunctionName() const = 0;

    // Main window controls.
    virtual void enablePlaylistOpening() = 0; // "Playlist"
    virtual bool tagSearchShown() const = 0; // GroupBox13
    virtual void setPointerShape(PointerShape shape) = 0;
    virtual void setConnectionBarEnabled(bool enabled) = 0;
    virtual void showConnectionState(const QString& text) = 0;
    virtual bool songNameEditOpen() const = 0;
    virtual void setGridEnabled(bool enabled) = 0; // DBGrid1
    virtual void repaintSongList() = 0;
    // "JumpToDir" (ComboBox2): the selected item's text, empty without selection.
    virtual QString jumpFolderSelection() const = 0;
    virtual QString jumpFolderText() const = 0;
    // Text "JumpToDir", no selection.
    virtual void resetJumpFolder() = 0;
    virtual ToggleState rowToggle(int which) const = 0; // ToggleBox1 or ToggleBox2
    // Runs the toggle's change handler, which sets RegCondition.
    virtual void setRowToggle(int which, const ToggleState& state) = 0;
    // The filter box Edit1; its change handler runs.
    virtual void setNamePattern(const QString& text) = 0;
    virtual void showSearchFolderText(const QString& text) = 0;
    virtual void showJumpSongNumber(const QString& text) = 0; // jump box
    virtual void BuildBankFilterText() = 0;
    virtual void setCurrentSongNo(const QString& songNo) = 0;
    virtual void setStepButtonEnabled(StepButton button, bool enabled) = 0;
    // The button's rectangle on the screen.
    virtual QRect stepButtonRect(StepButton button) const = 0;
    // Registration-data blink.
    virtual bool LinkListSelected() const = 0;
    virtual bool ShownMemoryBassFlag() const = 0; // MemoryBassFlags at ShownMemoryNo
    virtual bool blinkFieldVisible(BlinkField field) const = 0;
    // Switches the text colour between the default and the field's background.
    virtual void toggleBlinkColour(BlinkField field) = 0;
    virtual void ClearCallPagesActive() = 0;
    // EnableSongNavigation (also starts or ends the input block).
    virtual void EnableSongNavigation(bool enabled) = 0;

    // Windows.
    virtual bool windowVisible(ProgramWindow window) const = 0;
    virtual void setWindowVisible(ProgramWindow window, bool visible) = 0;
    virtual void bringToFront(ProgramWindow window) = 0;
    // Normal form style (not kept on top), then shown.
    virtual void ShowMainWindowNormal() = 0;
    virtual bool AddToPlaylistVisible() const = 0;
    virtual bool CleanerWindowVisible() const = 0; // "Remove special charters"

    // Performing (PerformSong, the "Next" buttons).
    virtual void PerformSong(const QString& Bank, const QString& NR, const QString& SubDir, const QString& Mem,
                             const QString& PDF, const QString& TXT, QChar Mode) = 0;
    virtual void playNextSong() = 0;      // "Next song"
    virtual void playNextPlaylistSong() = 0; // the playlist window's "Next"

    // Display mode and its exits, the viewers.
    virtual void StopDisplayHooks() = 0;
    virtual void LeaveDisplayMode(bool Restore) = 0;
    virtual void NextSongFromDisplay() = 0;
    virtual void TurnViewerPage() = 0;
    virtual void ActivateWindowByTitle(const QString& title) = 0;
    virtual void ShowCallPages(bool show) = 0;

    // Shortcut bar.
    virtual bool ShortcutBarVisible() const = 0;
    virtual QString ShortcutBarSection(int index) const = 0;
    virtual void SetMonitorStatus(QChar code) = 0;
    virtual void RestoreShortcutBarLegend() = 0;
    virtual void leaveShortcutBarEditMode() = 0; // TForm17.Button1Click
    virtual void HideShortcutBar() = 0;

    // Script window, player and recorder.
    virtual bool ScriptPageTurnActive() const = 0;
    virtual bool ScriptMonitorExists() const = 0;
    virtual bool monitorSendsClock() const = 0; // the monitor's "Clock" (CheckBox12)
    virtual void setRecordIndicator(bool ticked) = 0; // the monitor's RadioButton1
    virtual bool MonitorRecording() const = 0;
    virtual bool ApplyPartSettingsPending() const = 0;
    virtual void setApplyPartSettingsPending(bool pending) = 0;
    virtual void ApplyPartSettings() = 0;
    virtual qint32 ScriptLineCounter() const = 0;

    // Registration sequence of the analysed bank (empty when none).
    virtual QString RegistrationSequenceText() const = 0;

    // Music Finder.
    virtual bool MusicFinderFromDisplayMode() const = 0;
    virtual bool MusicFinderAutoHide() const = 0;
    virtual bool MusicFinderCompressing() const = 0;
    virtual bool IsCursorOutsideMusicFinder() const = 0;
    virtual void HideFormsAndHookInput() = 0;
    virtual void showMusicFinderCompressMark(const QString& caption) = 0;
    virtual void RepaintMusicFinder() = 0;
    virtual void stopMusicFinderHidingMainWindow() = 0; // its CheckBox3

    // File-name cleaner.
    virtual bool SpecialCharJobRunning() const = 0;
    virtual void ToggleBusyMark() = 0;
};

} // namespace brenkolt::perform
