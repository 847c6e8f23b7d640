/*
 * Finds a new top-left corner for a playlist window that lies within the finder, and gives none
 * when it may stay where it is.
 */
#include "musicfinder/finder_layout.h"

#include <algorithm>

namespace brenkolt::musicfinder {

namespace {
// Lets each edge stick out this far and still count as inside.
constexpr int kInsideTolerance = 5;
constexpr int kPlaylistOffset = 50;
} // namespace

std::optional<QPoint> playlistPlaceBesideFinder(const QRect& playlist, const QRect& finder, int monitorTop)
{
    const bool inside = playlist.left() >= finder.left() - kInsideTolerance
                        && playlist.top() >= finder.top() - kInsideTolerance
                        && playlist.right() <= finder.right() + kInsideTolerance
                        && playlist.bottom() <= finder.bottom() + kInsideTolerance;
    if (!inside || playlist.isEmpty() || finder.isEmpty())
        return std::nullopt;
    // The playlist's right edge goes 50 beyond the finder's: with the finder at left 100, width
    // 800, and a playlist 300 wide, the new left is 950 - 300 = 650.
    const int right = finder.left() + finder.width() + kPlaylistOffset;
    const int top = std::max(finder.top() - kPlaylistOffset, monitorTop);
    return QPoint(right - playlist.width(), top);
}

} // namespace brenkolt::musicfinder
