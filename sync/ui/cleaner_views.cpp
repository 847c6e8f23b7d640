/*
 * Passes the main window timers' calls on to the cleaner window; the job query and the busy mark
 * test the pointer first, the visibility query leaves that to shown().
 */
#include "sync/ui/cleaner_views.h"

#include "foundation/ui/window_places.h"
#include "sync/ui/tform14.h"

namespace brenkolt::sync::ui {

CleanerViews::CleanerViews(TForm14* cleaner) : m_cleaner(cleaner) {}

bool CleanerViews::CleanerWindowVisible() const
{
    return foundation::ui::shown(m_cleaner);
}

bool CleanerViews::SpecialCharJobRunning() const
{
    return m_cleaner && m_cleaner->specialCharJobRunning();
}

void CleanerViews::ToggleBusyMark()
{
    if (m_cleaner)
        m_cleaner->ToggleBusyMark();
}

} // namespace brenkolt::sync::ui
