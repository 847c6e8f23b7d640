// The performance's parts are declared where their users only need to name
// them; here every type is complete, so they can be made and freed.

#include "app/ui/performance_parts.h"

#include "app/ui/main_display_host.h"
#include "app/ui/main_perform_host.h"
#include "perform/display_exits.h"
#include "perform/display_mode.h"
#include "perform/main_timers.h"
#include "perform/perform_rows.h"
#include "perform/perform_song.h"
#include "perform/shortcut_bar_texts.h"
#include "perform/song_table_rows.h"
#include "midi/registration_select.h"
#include "script/ui/form17_shortcut_bar.h"

namespace brenkolt::app::ui {

PerformanceParts::PerformanceParts(perform::PerformanceState& performanceState, perform::DisplayModeState& displayState)
    : performance(performanceState), display(displayState)
{
}

// The members go in reverse order: the timers and the performer first, the
// hooks (display mode) before the hosts and the bar they call.
PerformanceParts::~PerformanceParts() = default;

} // namespace brenkolt::app::ui
