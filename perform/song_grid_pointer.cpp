// The pointer entering the song grid.

#include "perform/song_grid_pointer.h"

#include <algorithm>

namespace brenkolt::perform {

namespace {

// A Playlist window counts as lying on the main window up to this many pixels
// beyond each of its edges.
constexpr int kCoverTolerance = 5;
constexpr int kPlaylistOffset = 50;

bool liesWithin(const QRect& inner, const QRect& outer)
{
    return inner.left() >= outer.left() - kCoverTolerance && inner.top() >= outer.top() - kCoverTolerance
        && inner.right() <= outer.right() + kCoverTolerance && inner.bottom() <= outer.bottom() + kCoverTolerance;
}

} // namespace

GridEnterSteps songGridEntered(const GridEnterFacts& facts)
{
    GridEnterSteps steps;
    if (facts.playlistShown && liesWithin(facts.playlistFrame, facts.mainFrame)) {
        const int left = facts.mainFrame.left() + facts.mainFrame.width() + kPlaylistOffset - facts.playlistFrame.width();
        const int top = std::max(facts.mainFrame.top() - kPlaylistOffset, facts.mainMonitorTop);
        steps.playlistTo = QPoint(left, top);
    }
    steps.showMain = !facts.setupShown && !facts.displayModeActive && !facts.externalPlayerRunning
        && !facts.displayButtonShown && !facts.musicFinderFromDisplayMode;
    return steps;
}

} // namespace brenkolt::perform
