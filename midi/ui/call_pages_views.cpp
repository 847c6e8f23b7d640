/*
 * Shows, hides and locates the call-pages window through its owner, fetching the window's pointer
 * afresh on each call because the owner frees and rebuilds it.
 */
#include "midi/ui/call_pages_views.h"

#include "foundation/ui/window_places.h"
#include "midi/ui/call_pages_window.h"

#include <QWidget>

namespace brenkolt::midi::ui {

CallPagesViews::CallPagesViews(CallPages& callPages, const foundation::MonitorRectTable& monitors)
    : m_callPages(callPages), m_monitors(monitors)
{
}

bool CallPagesViews::CallPagesExists() const
{
    return m_callPages.CallPagesWindow() != nullptr;
}

int CallPagesViews::CallPagesMonitor() const
{
    return foundation::ui::monitorOf(m_monitors, m_callPages.CallPagesWindow());
}

void CallPagesViews::HideCallPages()
{
    // A hidden window still exists, whereas ShowCallPages(false) frees it.
    if (QWidget* window = m_callPages.CallPagesWindow())
        window->hide();
}

void CallPagesViews::ShowCallPages(bool show)
{
    m_callPages.ShowCallPages(show);
}

} // namespace brenkolt::midi::ui
