#include "sync/ui/cleaner_views.h"

#include "foundation/ui/window_places.h"
#include "sync/ui/tform14.h"

namespace brenkolt::sync::ui {

CleanerViews::CleanerViews(TForm14* cleaner) : m_cleaner(cleaner) {}

bool CleanerViews::CleanerWindowVisible() const
{
    return foundation::ui::shown(m_cleaner);
}

// The file-name cleaner's job is not part of the program yet.
bool CleanerViews::SpecialCharJobRunning() const
{
    return false;
}

void CleanerViews::ToggleBusyMark() {}

} // namespace brenkolt::sync::ui
