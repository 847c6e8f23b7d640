#pragma once
// Where the Playlist window goes when it lies over the Music Finder and the
// mouse enters the grid: beside it, so both stay usable.

#include <QPoint>
#include <QRect>

#include <optional>

namespace brenkolt::musicfinder {

// When every edge of the Playlist lies within 5 pixels inside the Music
// Finder's, the Playlist's new top-left corner: its right edge 50 pixels right
// of the Music Finder's, its top 50 pixels above the Music Finder's but not
// above monitorTop. Otherwise nothing: the Playlist stays where it is.
std::optional<QPoint> playlistPlaceBesideFinder(const QRect& playlist, const QRect& finder, int monitorTop);

} // namespace brenkolt::musicfinder
