#pragma once
// The Music Finder called up over the viewer gives the viewer back: the
// program's windows step aside again, display mode's hooks return, the
// pointer is parked, the beat display and "RSC" come back and the viewer
// is brought forward. Also the test whether the pointer has left the window.

#include "foundation/monitor_table.h"
#include "perform/display_mode_host.h"

namespace brenkolt::foundation {
class EventPump;
class PerformanceLink;
struct Settings;
} // namespace brenkolt::foundation
namespace brenkolt::platform {
class Clock;
class Desktop;
} // namespace brenkolt::platform

namespace brenkolt::perform {

class DisplayMode;
class DisplayModeExits;
class ExternalViewers;
struct DisplayModeState;

// The pointer still counts as inside this far beyond the window's sides and
// top, and this far below it.
inline constexpr int kMusicFinderSideMargin = 20;
inline constexpr int kMusicFinderBottomMargin = 50;
// The viewer gets this long to come up before it is brought forward.
inline constexpr int kViewerSettleMs = 100;

struct MusicFinderHandOverLinks {
    DisplayModeState& display;
    foundation::PerformanceLink& performance; // the started viewers, RestoreFormsPending
    ExternalViewers& viewers;                 // ViewerWindowTitle, bringing it forward
    DisplayMode& displayMode;                 // the hooks, the bar's parking place
    DisplayModeExits& exits;                  // where the viewer's overlay goes
    const foundation::Settings& settings;
    const foundation::MonitorRectTable& monitors;
    const platform::Desktop& desktop; // the pointer
    platform::Clock& clock;
    foundation::EventPump& pump;
    DisplayModeViews views;
};

class MusicFinderHandOver {
public:
    explicit MusicFinderHandOver(MusicFinderHandOverLinks links);

    // Outside the window and its margins; never while a number-pad file
    // dialog is open.
    bool IsCursorOutsideMusicFinder() const;
    void HideFormsAndHookInput();
    // The Music Finder's Exit: the hand-back, with the main window shown for
    // a way out when the Exit asks for it, unless the hand-back lays it
    // under the score. Shown and hidden again in one turn, the window stayed
    // up on a loaded machine whose window manager mapped it after the hide.
    void ExitMusicFinder(bool mainWindowWanted);

private:
    // HideFormsAndHookInput's steps, one turn of display mode's return.
    void handBackToTheScore(bool mainWindowWanted);
    // Decided before the hand-back changes display mode's state: the main
    // window lies on the score's monitor and the hand-back goes back over
    // the score (or display mode holds it already).
    bool mainWindowGoesUnderTheScore() const;
    // Setup's choices and the viewers' state allow the return to the viewer.
    bool viewerToReturnTo() const;
    bool beatDisplayDue() const;

    MusicFinderHandOverLinks m_l;
};

} // namespace brenkolt::perform
