#pragma once
// The ways out of display mode: Esc, N, the Music Finder switch, the middle and
// side mouse buttons, a song chosen on the instrument, and the full end of
// display mode that puts the windows, the song filter and the song number back.

#include "foundation/monitor_table.h"
#include "perform/display_mode_host.h"

#include <QString>

namespace brenkolt::platform {
class Clock;
class Desktop;
} // namespace brenkolt::platform

namespace brenkolt::foundation {
class EventPump;
class PerformanceLink;
struct Settings;
} // namespace brenkolt::foundation

namespace brenkolt::midi {
class MidiInputGates;
struct ReceivedRegistration;
} // namespace brenkolt::midi

namespace brenkolt::perform {

class DisplayMode;
class ExternalViewers;
class SongRows;
struct DisplayModeState;
struct PerformanceState;

// What the exits work on; all of it outlives them.
struct DisplayExitParts {
    DisplayModeState& display;
    PerformanceState& performance;
    midi::ReceivedRegistration& received;
    midi::MidiInputGates& gates;
    ExternalViewers& viewers;
    DisplayMode& displayMode;
    ShortcutBarTexts& texts;
    SongRows& songs;
    foundation::PerformanceLink& performanceLink;
    platform::Desktop& desktop;
    platform::Clock& clock;
    const foundation::Settings& settings;
    const foundation::MonitorRectTable& monitors;
    DisplayModeViews views;
    foundation::EventPump& pump;
};

// The monitor and a point near the upper right corner of a titled window.
struct OverlayPosition {
    int Monitor = 0;
    int X = 99999;
    int Y = 99999;
};

// The ways out, as the display-mode keys and buttons and the main window's
// timers call them.
class DisplayModeExits final : public DisplayExits {
public:
    explicit DisplayModeExits(const DisplayExitParts& parts);

    void LeaveDisplayModeByKey() override;
    void NextSongFromDisplay() override;
    void SwitchToMusicFinder() override;
    void LeaveDisplayModeByMouse() override;
    void SideButtonNextTitle() override;

    void EndDisplayMode();
    // Every way out ends here, whatever state it left: display mode's hooks
    // go, all of them, the shortcut bar with display mode's legend and the
    // beat display display mode put up go, and the windows are laid as after
    // display mode.
    void DisplayModeLeft();
    void RestoreFormsAfterDisplay();
    // Leaves display mode for a song chosen on the instrument; Restore shows
    // the main window on top first.
    void LeaveDisplayMode(bool Restore);
    // X = Y = 99999 and the primary monitor when no window has that title.
    void GetOverlayPosition(int& Monitor, const QString& Title, int& X, int& Y);
    OverlayPosition overlayPosition(const QString& Title);

private:
    void clearShortcutSections();
    // Display mode ended through the viewers' requests, now.
    void endThroughViewers();
    // The windows shown when display mode began come back.
    void showWindowsShownBefore();

    DisplayExitParts m_parts;
};

// The index of the monitor that holds most of the rectangle, else the one
// nearest to it; 0 for a null rectangle or an empty table.
int nearestMonitor(const foundation::MonitorRectTable& monitors, const QRect& rect);

} // namespace brenkolt::perform
