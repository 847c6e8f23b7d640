#pragma once
// What the main window's timers and the following of the instrument need of
// the song table, the windows and the neighbouring subsystems, as small views
// that each window's side implements; tests keep their state as values.

#include "bank/bank_of_row.h"
#include "foundation/user_message.h"
#include "perform/call_pages_view.h"

#include <QByteArray>
#include <QChar>
#include <QRect>
#include <QString>

namespace brenkolt::songdb {
class SongFilter;
}

namespace brenkolt::perform {

// The main window's song table as the received-song lookup walks it.
class SongRows {
public:
    virtual ~SongRows() = default;

    // The table exists and is open.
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
    // The current row's names as they are on the disk, where the table may
    // keep them cut: its real folder, the bank file of a bank row (the
    // registration name of a memory row) and the documents its links name.
    struct Names {
        QString subDir, bank, pdf, txt;
    };
    virtual Names names() const = 0;
    // The current row's real folder alone.
    virtual QString realSubDir() const = 0;
    // Shows the rows of the folder of the bank a folder and bank file name
    // whole (as the keyboard reports them) and makes its bank row current;
    // false, the rows left as they were, where the table has no such bank
    // or cannot tell it from another.
    virtual bool showBankOfNames(const QString& subDir, const QString& bankFile) = 0;
    // The current row's folder as the table keeps it: two folders that agree
    // up to the cut still differ here.
    virtual bank::StoredFolder storedFolder() const = 0;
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

// The main window's registration-data fields that blink while a linked-file
// list is selected: "Style", "Left", "R1/2" and "R3".
enum class BlinkField { Style, Left, Right12, Right3 };

// The main window's two row toggles: "NewRegist on/off" and "Memory on/off".
inline constexpr int kNewRegistToggle = 1;
inline constexpr int kMemoryToggle = 2;

// A toggle button's caption, ticked state and enabled state.
struct ToggleState {
    QString caption;
    bool checked = false;
    bool enabled = true;
    friend bool operator==(const ToggleState&, const ToggleState&) = default;
};

// The application around the timers: its event loop, its messages and the
// busy guard.
class ApplicationView {
public:
    virtual ~ApplicationView() = default;

    // Messages; a timed note keeps the caller waiting for its time.
    virtual bool MessageWindowOpen() const = 0;
    virtual void ShowTimedNote(const foundation::UserMessage& message, int ms) = 0;
    virtual void ShowAlert(const foundation::UserMessage& message) = 0;
    // The tool the busy guard names, empty when none runs.
    virtual QString ActiveFunctionName() const = 0;
    virtual void setPointerShape(PointerShape shape) = 0;
};

// The main window's song list and its filter, jump and registration-data views.
class SongListView {
public:
    virtual ~SongListView() = default;

    virtual SongRows& songRows() = 0;
    virtual bool tagSearchShown() const = 0;
    // The song name is being edited in the list.
    virtual bool songNameEditOpen() const = 0;
    virtual void setGridEnabled(bool enabled) = 0;
    virtual void repaintSongList() = 0;
    // The "JumpToDir" choice: the selected folder, empty without selection.
    virtual QString jumpFolderSelection() const = 0;
    virtual QString jumpFolderText() const = 0;
    // Back to "JumpToDir", no selection.
    virtual void resetJumpFolder() = 0;
    // kNewRegistToggle or kMemoryToggle.
    virtual ToggleState rowToggle(int which) const = 0;
    // The row kinds of the filter follow the toggle's ticked state.
    virtual void setRowToggle(int which, const ToggleState& state) = 0;
    // The name pattern of the filter; the filter follows it.
    virtual void setNamePattern(const QString& text) = 0;
    // The "Search directory" text of the bank and sub-folder parts.
    virtual void showSearchFolderText(const QString& text) = 0;
    virtual void showJumpSongNumber(const QString& text) = 0;
    virtual void BuildBankFilterText() = 0;
    virtual void setCurrentSongNo(const QString& songNo) = 0;
    // Registration-data blink.
    virtual bool LinkListSelected() const = 0;
    virtual bool ShownMemoryBassFlag() const = 0; // MemoryBassFlags at ShownMemoryNo
    virtual bool blinkFieldVisible(BlinkField field) const = 0;
    // Switches the text colour between the default and the field's background.
    virtual void toggleBlinkColour(BlinkField field) = 0;
};

// The main window's song stepping, connection state and the call pages' mark,
// and the main window itself as following the instrument shows and hides it.
class SongStepView {
public:
    virtual ~SongStepView() = default;

    virtual void enablePlaylistOpening() = 0;
    // The MIDI connection bar and its state text ("Connected", "Blocked").
    virtual void setConnectionBarEnabled(bool enabled) = 0;
    virtual void showConnectionState(const QString& text) = 0;
    // "Next song": its state and its rectangle on the screen.
    virtual void setNextSongEnabled(bool enabled) = 0;
    virtual QRect nextSongButtonRect() const = 0;
    virtual void ClearCallPagesActive() = 0;
    // EnableSongNavigation (also starts or ends the input block).
    virtual void EnableSongNavigation(bool enabled) = 0;

    virtual bool mainWindowVisible() const = 0;
    virtual void setMainWindowVisible(bool visible) = 0;
    virtual void bringMainWindowForward() = 0;
    // Normal form style (not kept on top), then shown.
    virtual void ShowMainWindowNormal() = 0;
};

// The playlist window: its "Next" and the window itself.
class PlaylistStepView {
public:
    virtual ~PlaylistStepView() = default;

    virtual bool playlistWindowVisible() const = 0;
    virtual void setPlaylistWindowVisible(bool visible) = 0;
    virtual void bringPlaylistForward() = 0;
    virtual void setPlaylistNextEnabled(bool enabled) = 0;
    // "Next"'s rectangle on the screen.
    virtual QRect playlistNextButtonRect() const = 0;
    // As "Next" of the playlist window does.
    virtual void playNextPlaylistSong() = 0;
};

// "Add to playlist".
class AddToPlaylistWindowView {
public:
    virtual ~AddToPlaylistWindowView() = default;

    virtual bool AddToPlaylistVisible() const = 0;
};

// Performing, stepping to the next song, display mode and the viewers.
class SongPlayer {
public:
    virtual ~SongPlayer() = default;

    virtual void PerformSong(const QString& Bank, const QString& NR, const QString& SubDir, const QString& Mem,
                             const QString& PDF, const QString& TXT, QChar Mode) = 0;
    // As "Next song" of the main window does.
    virtual void playNextSong() = 0;
    virtual void StopDisplayHooks() = 0;
    virtual void LeaveDisplayMode(bool Restore) = 0;
    virtual void NextSongFromDisplay() = 0;
    virtual void TurnViewerPage() = 0;
    virtual void ActivateWindowByTitle(const QString& title) = 0;
    // The score's window, once shown, is the viewer display mode brings forward.
    virtual void preferScoreWindow() {}
    // Hides the Music Finder, the playlist and the main window and goes back
    // to display mode's hooks.
    virtual void HideFormsAndHookInput() = 0;
};

// The shortcut bar of display mode.
class ShortcutBarLegendView {
public:
    virtual ~ShortcutBarLegendView() = default;

    virtual bool ShortcutBarVisible() const = 0;
    virtual QString ShortcutBarSection(int index) const = 0;
    virtual void SetMonitorStatus(QChar code) = 0;
    virtual void RestoreShortcutBarLegend() = 0;
    virtual void leaveShortcutBarEditMode() = 0;
    virtual void HideShortcutBar() = 0;
};

// The script window: its player, its recorder and the monitor.
class ScriptMonitorView {
public:
    virtual ~ScriptMonitorView() = default;

    virtual bool monitorWindowVisible() const = 0;
    virtual void setMonitorWindowVisible(bool visible) = 0;
    virtual void bringMonitorForward() = 0;

    virtual bool ScriptPageTurnActive() const = 0;
    virtual bool ScriptMonitorExists() const = 0;
    // Script monitor: "Clock".
    virtual bool monitorSendsClock() const = 0;
    // Script monitor: the record indicator, lit or dark.
    virtual void setRecordIndicator(bool ticked) = 0;
    virtual bool MonitorRecording() const = 0;
    virtual bool ApplyPartSettingsPending() const = 0;
    virtual void setApplyPartSettingsPending(bool pending) = 0;
    virtual void ApplyPartSettings() = 0;
    virtual qint32 ScriptLineCounter() const = 0;
    // Registration sequence of the analysed bank (empty when none).
    virtual QString RegistrationSequenceText() const = 0;
};

// The Music Finder.
class MusicFinderTimersView {
public:
    virtual ~MusicFinderTimersView() = default;

    virtual bool musicFinderWindowVisible() const = 0;
    virtual void setMusicFinderWindowVisible(bool visible) = 0;
    virtual void bringMusicFinderForward() = 0;
    virtual bool MusicFinderCompressing() const = 0;
    virtual bool IsCursorOutsideMusicFinder() const = 0;
    // The Music Finder's busy mark while it compresses ("--" and "|" in turn).
    virtual void showMusicFinderCompressMark(const QString& mark) = 0;
    virtual void RepaintMusicFinder() = 0;
    // The Music Finder stops hiding the main window.
    virtual void stopMusicFinderHidingMainWindow() = 0;
};

// The file-name cleaner ("Remove special charters").
class CleanerView {
public:
    virtual ~CleanerView() = default;

    virtual bool CleanerWindowVisible() const = 0;
    virtual bool SpecialCharJobRunning() const = 0;
    virtual void ToggleBusyMark() = 0;
};

// Everything the main window's timers reach, one view per window; all of them
// outlive the timers.
struct MainTimersViews {
    ApplicationView& app;
    SongListView& songList;
    SongStepView& steps;
    PlaylistStepView& playlist;
    AddToPlaylistWindowView& addToPlaylist;
    SongPlayer& player;
    ShortcutBarLegendView& bar;
    ScriptMonitorView& script;
    MusicFinderTimersView& musicFinder;
    CleanerView& cleaner;
    CallPagesView& callPages;
};

} // namespace brenkolt::perform
