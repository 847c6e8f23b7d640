/*
 * Passes the questions and orders of display mode and of the main window's timers on to one
 * borrowed window, which may be null; the orders then do nothing.
 */
#include "playlist/ui/add_to_playlist_views.h"

#include "foundation/ui/window_places.h"
#include "playlist/ui/tform18.h"

#include <QListWidget>

namespace brenkolt::playlist::ui {

AddToPlaylistViews::AddToPlaylistViews(TForm18* addTo) : m_addTo(addTo) {}

bool AddToPlaylistViews::addToPlaylistEmpty() const
{
    // Without the window the list counts as empty.
    return !m_addTo || m_addTo->ListBox1->count() == 0;
}

void AddToPlaylistViews::fillPlaylistNames()
{
    if (m_addTo)
        m_addTo->fillPlaylistNames();
}

QRect AddToPlaylistViews::addToPlaylistBounds() const
{
    return foundation::ui::bounds(m_addTo);
}

void AddToPlaylistViews::moveAddToPlaylist(QPoint topLeft)
{
    if (m_addTo)
        m_addTo->move(topLeft);
}

void AddToPlaylistViews::showAddToPlaylist()
{
    if (m_addTo)
        m_addTo->show();
}

bool AddToPlaylistViews::addToPlaylistAsking() const
{
    return m_addTo && m_addTo->asking();
}

void AddToPlaylistViews::leaveAddToPlaylist()
{
    // Leaving goes through the window's own button handler, not a bare hide(), and only while the
    // window is shown.
    if (foundation::ui::shown(m_addTo))
        m_addTo->BitBtn1Click();
}

bool AddToPlaylistViews::AddToPlaylistVisible() const
{
    return foundation::ui::shown(m_addTo);
}

} // namespace brenkolt::playlist::ui
