#pragma once
// What display mode and its ways out drive outside the perform layer, one view
// per owner of the controls: the shortcut bar with its number-pad scripts, the
// script window with its player, the beat display with the keyboard's clock,
// the main window, the playlist and "Add to playlist" windows, the Music
// Finder, the call pages and the program around them. Each is implemented
// beside its window; the ways out of display mode and the shortcut bar's texts
// are their own small interfaces, implemented by the code that leaves display
// mode.

#include "foundation/user_message.h"
#include "perform/call_pages_view.h"
#include "perform/display_exit_host.h"

#include <QChar>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace brenkolt::perform {

inline constexpr int kShortcutSectionCount = 11;

// The shortcut bar: its eleven sections, where it stands, and its edit mode,
// in which the pointer is free to pick the monitor the bar shows on.
class ShortcutBarView {
public:
    virtual ~ShortcutBarView() = default;

    virtual bool barShown() const = 0;
    // Left, Top, Width and Height on the screen.
    virtual QRect barBounds() const = 0;
    virtual void showBar() = 0;
    virtual void hideBar() = 0;
    virtual void bringBarToFront() = 0;
    virtual void setBarHeight(int height) = 0;
    // The sections act as buttons only while clickable; display mode takes the
    // clicks itself.
    virtual void setSectionsClickable(bool clickable) = 0;
    virtual QString sectionText(int section) const = 0;
    virtual void setSectionText(int section, const QString& text) = 0;
    virtual void placeBar(int monitor) = 0;
    // Lays out the sections and places the bar, as when it is activated.
    virtual void layOutBar() = 0;

    // Opens the edit mode: sections hidden, the bar taller, the edit group and
    // "Display on screen" shown, one monitor button per monitor beyond the
    // first, and "Mouse off, back to programme control".
    virtual void openEditMode() = 0;
    // "Mouse off, back to programme control" is shown.
    virtual bool editModeOpen() const = 0;
    // Leaves the edit mode (re-installs the hooks through StartDisplayHooks).
    virtual void closeEditMode() = 0;
    // "Mouse off, back to programme control" as clicked.
    virtual void returnToProgrammeControl() = 0;
    // Moves the hidden field that hints are measured in back onto the edit
    // mode's button, out of sight.
    virtual void parkHintText() = 0;
};

// The script window and the player behind it. Setters of check boxes and
// toggle buttons run the control's own change handler, as a click would.
class ScriptWindowView {
public:
    virtual ~ScriptWindowView() = default;

    virtual bool scriptWindowShown() const = 0;
    // The window's own test of the channels, asked before a command opens
    // it: whether it refuses to open (its alert then shows), so that the
    // command changes nothing.
    virtual bool scriptWindowRefused() = 0;
    virtual void showScriptWindow() = 0;
    virtual void hideScriptWindow() = 0;
    virtual void keepScriptWindowOnTop(bool onTop) = 0;
    virtual void bringScriptWindowToFront() = 0;
    virtual QRect scriptWindowBounds() const = 0;
    // The window's "Exit", as its own Esc gives it while opened by key E:
    // back to display mode; nothing while "Exit" is disabled.
    virtual void leaveScriptWindow() = 0;
    // The size of the button in the window's lower right corner, where the
    // pointer is put when the window opens for editing.
    virtual QSize cornerButtonSize() const = 0;
    // The switch back to the main window ("Brenkolt Off").
    virtual void setMainWindowSwitchEnabled(bool enabled) = 0;
    // The Exit button's caption: "Exit", or 'Key "S"' while key S opened it.
    virtual QString exitCaption() const = 0;
    virtual void setExitCaption(const QString& caption) = 0;
    virtual bool recording() const = 0; // "Record On" is down
    virtual void setRecording(bool on) = 0;
    virtual bool runScript() const = 0; // "Run script"
    virtual void setRunScript(bool on) = 0;
    virtual bool timeMarker() const = 0; // "Time marker"
    virtual void setTimeMarker(bool on) = 0;
    // The window's time-signature choice, -1 = no selection.
    virtual int timeSignatureChoice() const = 0;
    virtual void setTimeSignatureChoice(int index) = 0;
    // The bar and beat of the time mark.
    virtual void showMarkBar(int bar) = 0;
    virtual void showMarkBeat(int beat) = 0;
    // The script table.
    virtual int scriptLineCount() const = 0;
    virtual QString scriptLine(int index) const = 0;
    virtual void replaceScriptLine(int index, const QString& line) = 0;
    virtual void deleteScriptLine(int index) = 0;
    virtual void clearScript() = 0;
    virtual void setScriptEditable(bool editable) = 0;
    virtual void setScriptLinesEnabled(bool enabled) = 0;
    virtual void markScriptSaved() = 0;
    virtual void setScriptSortEnabled(bool enabled) = 0; // "Script sort"
    // "Save *.yms" under FileName.
    virtual void saveScriptAs(const QString& FileName) = 0;

    // --- The player
    virtual void rewindScript() = 0;
    virtual void selectScriptLine(int LineIndex) = 0;
    virtual void insertTimeMark(QChar Mode) = 0;
    virtual void rebuildBeatSizeLine(QChar Mode) = 0;
    virtual bool applyAutoBeatDisplay() = 0;
    // "X,Y" as a script gives it.
    virtual void placeBeatDisplay(const QString& XY) = 0;
    virtual int beatsPerBar() const = 0;
    virtual void closeOverlayText() = 0;
    virtual int currentScriptLine() const = 0;
    virtual int firstTimeMarkBar() const = 0;
    virtual int beatDisplayWidth() const = 0;
    virtual void setBeatDisplayHead(bool on) = 0;
    virtual void requestTimeLineReset(bool on) = 0;
    virtual void setScriptBeatSize(int size) = 0; // 9999 = none
    virtual void setTargetBeat(int beat) = 0;     // -1 = no target
    virtual void clearBankScriptActive() = 0;
    virtual void markScriptRunStarted() = 0;
    // The player itself is turning the viewer's page.
    virtual bool scriptTurningPage() const = 0;
    // The beat display's layout options.
    virtual bool beatDisplayHead() const = 0;
    virtual bool beatDisplayEighths() const = 0;
    virtual void setBeatDisplayEighths(bool on) = 0;
};

// The beat display and the keyboard's clock.
class BeatDisplayView {
public:
    virtual ~BeatDisplayView() = default;

    virtual bool beatDisplayOpen() const = 0;
    virtual QPoint beatDisplayPosition() const = 0;
    virtual void moveBeatDisplay(QPoint topLeft) = 0;
    // Gives the beat display a sizeable tool-window border.
    virtual void makeBeatDisplaySizeable() = 0;
    virtual void showBeatDisplay(int Left, int Top, int Code, int Width) = 0;
    virtual void closeBeatDisplay() = 0;
    virtual int beatCount() const = 0;
    virtual int beatSignatureCode() const = 0;
    virtual void setBeatSignatureCode(int code) = 0;
    virtual bool midiStartReceived() const = 0;
    virtual void clearMidiStartReceived() = 0;
};

// The main window around display mode.
class MainWindowView {
public:
    virtual ~MainWindowView() = default;

    virtual QRect mainWindowBounds() const = 0;
    // The main window's time-signature choice; 1 = "Off".
    virtual int mainTimeSignatureChoice() const = 0;
    virtual bool scriptControl() const = 0; // "RSC"
    virtual void setScriptControl(bool on) = 0;
    // The connection status beside the I/O box ("Connected", "Input Stop").
    virtual void showConnectionStatus(const QString& text) = 0;
    // The song grid's call-pages state.
    virtual bool callPagesActive() const = 0;
    // The bank file of the song table's current record.
    virtual QString currentBankFilePath() const = 0;
    virtual void showRegistrationSequence(const QString& Path) = 0;
};

// The program around display mode: the viewers' requests, the input pause,
// the pointer and the messages.
class DisplayProgramView {
public:
    virtual ~DisplayProgramView() = default;

    // Acts on the viewer's requests (page turns, the next song, leaving
    // display mode) now; asked again while that runs, it does nothing.
    virtual void runViewerRequests() = 0;
    // Looks for the viewer's window among the desktop's: whether it has come.
    virtual bool viewerWindowCame() = 0;
    // The desktop's window is one of the program's own that takes its keys
    // itself (the script window, a note); the stage's beat display and
    // shortcut bar have none of their own.
    virtual bool programWindowTakesKeys(quint64 window) const = 0;
    // Display mode is over: the windows are laid over each other as after
    // every way out of it, once the window manager has mapped them.
    virtual void layWindowsAfterDisplayMode() = 0;
    // Ends the input pause after ms: song navigation and the triggers return.
    virtual void scheduleInputResume(int ms) = 0;
    virtual void movePointerTo(int X, int Y) = 0;
    virtual QString ActiveFunctionName() const = 0;
    virtual void showTimedNote(const foundation::UserMessage& message, int ms) = 0;
};

// "Add to playlist".
class AddToPlaylistView {
public:
    virtual ~AddToPlaylistView() = default;

    // It lists no playlist yet.
    virtual bool addToPlaylistEmpty() const = 0;
    virtual void fillPlaylistNames() = 0;
    virtual QRect addToPlaylistBounds() const = 0;
    virtual void moveAddToPlaylist(QPoint topLeft) = 0;
    virtual void showAddToPlaylist() = 0;
    // Its double-click asks a question (the new list's name) just now.
    virtual bool addToPlaylistAsking() const = 0;
    // Leaves it as its Exit does, back to display mode; nothing when hidden.
    virtual void leaveAddToPlaylist() = 0;
};

// The number-pad scripts that the shortcut bar's number keys send.
class NumberPadView {
public:
    virtual ~NumberPadView() = default;

    virtual void SendYmsScriptFile(const QString& FileName, const QString& SubFolder) = 0;
    virtual QString numberPadFileName() const = 0;
    virtual void setNumberPadFileName(const QString& name) = 0;
};

// The Music Finder around display mode.
class MusicFinderView {
public:
    virtual ~MusicFinderView() = default;

    virtual bool pointerOutsideMusicFinder() const = 0;
    virtual bool musicFinderShown() const = 0;
    virtual void showMusicFinder() = 0;
    virtual QRect musicFinderBounds() const = 0;
    virtual void setMusicFinderBounds(const QRect& bounds) = 0;
    // "Export", "Add import", "Compress", the button after them and "Hide main".
    virtual void setMusicFinderToolsEnabled(bool enabled) = 0;
    virtual void bringMusicFinderToFront() = 0;
    // "Load csv file" hidden, the Music Finder sent to the back and hidden:
    // the viewer is given back.
    virtual void hideMusicFinderForViewer() = 0;
    // The tools of setMusicFinderToolsEnabled, "Show_all" and "Adjust Voice
    // Volume" enabled.
    virtual void enableMusicFinderTools() = 0;
};

// The views display mode and its ways out drive, one per window; all of them
// outlive display mode.
struct DisplayModeViews {
    ShortcutBarView& bar;
    ScriptWindowView& script;
    BeatDisplayView& beat;
    MainWindowView& main;
    MainWindowExitView& mainExit;
    DisplayProgramView& program;
    PlaylistExitView& playlist;
    AddToPlaylistView& addToPlaylist;
    NumberPadView& numberPad;
    MusicFinderView& musicFinder;
    CallPagesView& callPages;
    InfoWindowView& info;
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
