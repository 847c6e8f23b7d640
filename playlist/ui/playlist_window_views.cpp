/*
 * Serves three callers that show, hide and step the same playlist window: performing, the main
 * window's timers and leaving display mode. Their needs overlap, so several methods do the same
 * work under the name each interface uses. Paths that bring the window up first ask mayShow(),
 * which wants a window that holds a list, while hiding needs only the window. The window is
 * borrowed and may be null, in which case the orders do nothing.
 */
#include "playlist/ui/playlist_window_views.h"

#include "foundation/ui/window_places.h"
#include "playlist/ui/tform4.h"

#include <QPushButton>

namespace brenkolt::playlist::ui {

using foundation::ui::shown;

PlaylistWindowViews::PlaylistWindowViews(TForm4* playlist, const foundation::MonitorRectTable& monitors)
    : m_playlist(playlist), m_monitors(monitors)
{
}

// --- Performing ---

bool PlaylistWindowViews::PlaylistVisible() const
{
    return shown(m_playlist);
}

void PlaylistWindowViews::ShowPlaylistInFront()
{
    if (mayShow())
        foundation::ui::bringForward(m_playlist);
}

bool PlaylistWindowViews::mayShow() const
{
    return m_playlist && m_playlist->holdsList();
}

void PlaylistWindowViews::HidePlaylist()
{
    if (m_playlist)
        m_playlist->hide();
}

int PlaylistWindowViews::PlaylistMonitor() const
{
    return foundation::ui::monitorOf(m_monitors, m_playlist);
}

void PlaylistWindowViews::SetPlaylistFormStyleNormal()
{
    if (m_playlist)
        m_playlist->setStayOnTop(false);
}

// --- The timers ---

bool PlaylistWindowViews::playlistWindowVisible() const
{
    return shown(m_playlist);
}

void PlaylistWindowViews::setPlaylistWindowVisible(bool visible)
{
    // Hiding is allowed even when the list is gone; only showing has to pass mayShow().
    if (m_playlist && (!visible || mayShow()))
        m_playlist->setVisible(visible);
}

void PlaylistWindowViews::bringPlaylistForward()
{
    if (mayShow())
        foundation::ui::bringForward(m_playlist);
}

void PlaylistWindowViews::setPlaylistNextEnabled(bool enabled)
{
    if (m_playlist)
        m_playlist->BitBtn3->setEnabled(enabled);
}

QRect PlaylistWindowViews::playlistNextButtonRect() const
{
    // The button is reached through the window, so the null test must come before BitBtn3 is read.
    return foundation::ui::screenRect(m_playlist ? m_playlist->BitBtn3 : nullptr);
}

void PlaylistWindowViews::playNextPlaylistSong()
{
    if (m_playlist)
        m_playlist->BitBtn3Click();
}

// --- Leaving display mode ---

bool PlaylistWindowViews::playlistShown() const
{
    return shown(m_playlist);
}

void PlaylistWindowViews::showPlaylist()
{
    // Needs no null test of its own: mayShow() is false without a window.
    if (mayShow())
        m_playlist->show();
}

void PlaylistWindowViews::restorePlaylistPosition()
{
    // Performing only hides the playlist window, and a hidden window keeps
    // its place: it comes back where it stood.
}

void PlaylistWindowViews::nextPlaylistSong()
{
    if (m_playlist)
        m_playlist->BitBtn3Click();
}

void PlaylistWindowViews::keepPlaylistOnTop(bool onTop)
{
    if (m_playlist)
        m_playlist->setStayOnTop(onTop);
}

} // namespace brenkolt::playlist::ui
