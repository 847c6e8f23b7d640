#pragma once
// The pieces of a performance the main window's wiring owns over the session's
// shared state: display mode with its ways out and the shortcut bar's texts, the song
// performer and the main window's timers, and the two adapters over the
// windows. They call each other in every direction, so the adapters reach the
// others through this one value, which lives as long as the windows.

#include "perform/display_mode_state.h"
#include "perform/performance_state.h"

#include <memory>

namespace brenkolt::midi {
class RegistrationSelect;
} // namespace brenkolt::midi
namespace brenkolt::perform {
class DisplayMode;
class DisplayModeExits;
class MainTimers;
class PerformRows;
class ShortcutBarLegends;
class SongPerformer;
class SongRows;
} // namespace brenkolt::perform
namespace brenkolt::script::ui {
class Form17ShortcutBar;
}

namespace brenkolt::app::ui {

class MainDisplayHost;
class MainPerformHost;

struct PerformanceParts {
    PerformanceParts(perform::PerformanceState& performance, perform::DisplayModeState& display);
    ~PerformanceParts();
    PerformanceParts(const PerformanceParts&) = delete;
    PerformanceParts& operator=(const PerformanceParts&) = delete;

    // The session's; they outlive the parts.
    perform::PerformanceState& performance;
    perform::DisplayModeState& display;

    // The windows' side: display mode, its exits and the shortcut bar
    // (MainDisplayHost), performing and the timers (MainPerformHost).
    std::unique_ptr<MainDisplayHost> displayHost;
    std::unique_ptr<MainPerformHost> performHost;

    std::unique_ptr<script::ui::Form17ShortcutBar> shortcutBar;
    std::unique_ptr<perform::ShortcutBarLegends> legends;
    std::unique_ptr<perform::DisplayMode> displayMode;
    std::unique_ptr<perform::DisplayModeExits> exits;
    std::unique_ptr<perform::PerformRows> performRows;
    std::unique_ptr<perform::SongRows> songRows;
    std::unique_ptr<midi::RegistrationSelect> select;
    std::unique_ptr<perform::SongPerformer> performer;
    std::unique_ptr<perform::MainTimers> timers;
};

} // namespace brenkolt::app::ui
