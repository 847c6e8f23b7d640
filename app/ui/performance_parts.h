#pragma once
// The pieces of a performance the main window's wiring owns over the session's
// shared state: display mode with its ways out and the shortcut bar's texts, the song
// performer and the main window's timers, and the two adapters over the
// windows. They call each other in every direction, so the adapters reach the
// others through this one value, which lives as long as the windows.

#include "midi/perform/display_mode_state.h"
#include "midi/perform/performance_state.h"

#include <memory>

namespace brenkolt::midi {
class DisplayMode;
class DisplayModeExits;
class MainTimers;
class PerformRows;
class RegistrationSelect;
class ShortcutBarLegends;
class SongPerformer;
class SongRows;
} // namespace brenkolt::midi
namespace brenkolt::script::ui {
class Form17ShortcutBar;
}

namespace brenkolt::app::ui {

class MainDisplayHost;
class MainPerformHost;

struct PerformanceParts {
    PerformanceParts(midi::PerformanceState& performance, midi::DisplayModeState& display);
    ~PerformanceParts();
    PerformanceParts(const PerformanceParts&) = delete;
    PerformanceParts& operator=(const PerformanceParts&) = delete;

    // The session's; they outlive the parts.
    midi::PerformanceState& performance;
    midi::DisplayModeState& display;

    // The windows' side: display mode, its exits and the shortcut bar
    // (MainDisplayHost), performing and the timers (MainPerformHost).
    std::unique_ptr<MainDisplayHost> displayHost;
    std::unique_ptr<MainPerformHost> performHost;

    std::unique_ptr<script::ui::Form17ShortcutBar> shortcutBar;
    std::unique_ptr<midi::ShortcutBarLegends> legends;
    std::unique_ptr<midi::DisplayMode> displayMode;
    std::unique_ptr<midi::DisplayModeExits> exits;
    std::unique_ptr<midi::PerformRows> performRows;
    std::unique_ptr<midi::SongRows> songRows;
    std::unique_ptr<midi::RegistrationSelect> select;
    std::unique_ptr<midi::SongPerformer> performer;
    std::unique_ptr<midi::MainTimers> timers;
};

} // namespace brenkolt::app::ui
