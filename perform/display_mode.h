#pragma once
// Display mode: the desktop's key and mouse events turned into stage commands
// while a score is in front, the hooks that deliver them, and the small
// routines around them (number-key scripts, the key legend, the input pause).

#include "perform/desktop_windows.h"
#include "perform/display_mode_host.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <variant>

namespace brenkolt::platform {
class Clock;
class Timer;
} // namespace brenkolt::platform

namespace brenkolt::foundation {
class EventPump;
struct Settings;
} // namespace brenkolt::foundation

namespace brenkolt::midi {
class MidiInputGates;
} // namespace brenkolt::midi

namespace brenkolt::perform {

struct DisplayModeState;
struct PerformanceState;
struct ViewerState;

// X and Y of the shortcut bar's parking place while the bar is not shown.
inline constexpr int kNoBarPosition = 99999;

// Installs and removes the hooks and carries out the key and mouse tables.
// The ways out and the shortcut bar's texts are set after construction, as
// their owner needs this object too.
class DisplayMode {
public:
    DisplayMode(DisplayModeState& state, PerformanceState& performance, ViewerState& viewer,
                midi::MidiInputGates& gates, DesktopWindows& windows, platform::Clock& clock,
                const foundation::Settings& settings, const DisplayModeViews& views, foundation::EventPump& pump);
    // Removes hooks still installed: their handlers point at this object.
    ~DisplayMode();
    DisplayMode(const DisplayMode&) = delete;
    DisplayMode& operator=(const DisplayMode&) = delete;

    void setExits(DisplayExits* exits) { m_exits = exits; }
    void setShortcutBarTexts(ShortcutBarTexts* texts) { m_texts = texts; }

    DisplayModeState& state() { return m_state; }

    // Every way back into display mode runs through here: the step (hooks in,
    // the pointer moved, which runs the program's events) runs whole, and the
    // keys and clicks that arrive meanwhile act after it, in their order, on
    // the display mode it has brought back; so do the keys pressed on the
    // program's own windows that the keyboard hook did not see.
    void ResumeDisplayMode(const std::function<void()>& step);
    // Installs both hooks once and enters display mode; always resets the
    // script window and the monitor status. What the caller still does to
    // the stage on the way back (andThen) belongs to the same step.
    void StartDisplayHooks(const std::function<void()>& andThen = {});
    // The installation alone, as PerformSong and the Music Finder's
    // HideFormsAndHookInput do it into the same hooks (no pointer move).
    void InstallDisplayHooks();

    // The removal step (keys A and O, SwitchToMusicFinder, TurnViewerPage).
    void RemoveDisplayHooks();
    // Removal, then the performed-song key and the viewer page count cleared
    // even when no hook was installed (EndDisplayMode, the housekeeping tick).
    void StopDisplayHooks();
    // Removal for LeaveDisplayMode: also hides the viewer's key target window
    // and clears the viewer-running flag.
    void RemoveHooksForLeaveDisplayMode();
    // A way out's end: StopDisplayHooks with display mode taken as held while
    // any of its hooks is in (the keyboard hook kept for "Add to playlist",
    // or one whose mouse hook failed), so that none outlives it.
    void EndDisplayModeWhole();

    // The hook procedures. Events that arrive while one is being handled wait
    // their turn, so each runs its steps whole and in arrival order.
    void KeyboardHookProc(const HookKeyEvent& event);
    void MouseHookProc(const HookMouseEvent& event);
    // The song's start has ended (display mode entered, or left again): the
    // presses kept during it act now, in their order, or once the score has
    // come when display mode waits for it.
    void PerformanceStartEnded();

    void RunNumberKeyScript(int VirtualKey);
    void ShowScriptKeyLegend();
    void RestoreShortcutBarLegend();
    // "Add to playlist" left: display mode resumes (the pointer goes to the
    // screen's corner while the mouse hook is in), and the bar shows the
    // song's captions from ShortcutBarFile and the key legend again.
    void LeaveAddToPlaylist(const QString& ShortcutBarFile);
    // X = 99999 (and Y = 99999) while the bar is not shown.
    void GetShortcutBarPosition(int& X, int& Y) const;
    void SetInputStopped(bool Stopped);

    // A modal message window shown in display mode gets the pointer: the hold
    // is released before it and taken again after it.
    void ReleasePointerHold();
    void RestorePointerHold();

private:
    // AddToPlaylist keeps the keyboard hook, which then listens for Esc alone.
    enum class RemovalVariant { Plain, MouseMode, LeaveDisplayMode, AddToPlaylist };

    void removeHooks(RemovalVariant variant);
    // StartDisplayHooks' own work, inside the turn of a way back.
    void resumeDisplayHooks();
    void installHooks();
    void dispatch(std::variant<HookKeyEvent, HookMouseEvent> event);
    // Runs a step of display mode whole: the hooks' events that arrive
    // meanwhile are handled after it, in their order.
    void inTurn(const std::function<void()>& step);
    // Display mode entered with its score's window still on its way.
    bool scoreOnItsWay();
    // The presses kept for the start's end and the score, in their order.
    void releaseKeptPresses();
    void lookAgainForTheScore();
    void handle(const std::variant<HookKeyEvent, HookMouseEvent>& event);
    void handleKey(const HookKeyEvent& event);
    // Esc while "Add to playlist" is open: once a note of its double-click
    // has gone, it is left and display mode with it.
    void escapeFromAddToPlaylist();
    // The script window opened by key E takes the keys; the score beside it
    // takes them once it has the focus (a page turned from the bar, a click
    // into it). Esc there goes back to display mode as the window's own
    // does; every other key is the score's.
    void watchEscapeFromMonitor();
    void stopWatchingEscapeFromMonitor();
    void escapeFromMonitor(const HookKeyEvent& event);
    // The window a key went to when it was pressed.
    DesktopWindows::WindowId keyFocus(const HookKeyEvent& event);
    void handleMouse(const HookMouseEvent& event);

    void keyA();
    void keepBarShown();
    void keyO();
    void keyE();
    void keyS();
    void keyT();
    void keyR();
    void keyTab();
    void keyMark(int virtualKey);
    void keyLeftShift();
    void keyRightShift();
    void keyLeftCtrl();
    void keyRightCtrl();

    bool scriptOn() const;
    bool beatOn() const;
    bool openedByS() const;
    void resetScriptTableHead();
    void bringScriptAndBarForward();
    void note(const char* key, int ms);

    DisplayModeState& m_state;
    PerformanceState& m_performance;
    ViewerState& m_viewer;
    midi::MidiInputGates& m_gates;
    DesktopWindows& m_windows;
    platform::Clock& m_clock;
    const foundation::Settings& m_settings;
    DisplayModeViews m_views;
    foundation::EventPump& m_pump;
    DisplayExits* m_exits = nullptr;
    ShortcutBarTexts* m_texts = nullptr;

    bool m_handling = false;
    QList<std::variant<HookKeyEvent, HookMouseEvent>> m_pending;
    // Kept while a song starts, for the display mode it leads to.
    QList<std::variant<HookKeyEvent, HookMouseEvent>> m_startDeferred;
    // Looks again for the score while presses wait for it.
    std::unique_ptr<platform::Timer> m_scoreLook;
    bool m_pointerHoldReleased = false;
    int m_openModalWindows = 0;
    // "Add to playlist" is open from key A: Esc still ends display mode.
    bool m_addToPlaylistOpen = false;
    // Ways back into display mode running, one inside another.
    int m_resuming = 0;
    // The keyboard hook listens for Esc beside the script window opened by key E.
    bool m_monitorEscapeWatched = false;
    // The key being handled: a way back it begins drops its window's copy.
    std::optional<HookKeyEvent> m_keyInHand;
};

// Marks a "#" line of the script table for Return, + or −: the first line at
// or after CurrentLine holding "#" gets "(*)", "(+)" or "(-)" after its first
// ";", unless it already holds ";(". The index of the changed line, or -1.
struct MarkedLine {
    int index = -1;
    QString text;
};
MarkedLine markScriptLine(const QStringList& lines, int CurrentLine, int virtualKey);

// The script window's key legend, from the first section on; the sections
// after it keep what they show. The time marker's keys follow its state.
QStringList scriptKeyLegend(bool timeMarker);

} // namespace brenkolt::perform
