#pragma once
// The pointer entering the main window's song grid: a Playlist window lying
// over the main window moves aside, and the main window comes forward unless
// another screen holds the musician's attention.

#include <QPoint>
#include <QRect>

#include <optional>

namespace brenkolt::perform {

// Frames are the windows' outer rectangles on the screen.
struct GridEnterFacts {
    QRect mainFrame;
    bool playlistShown = false;
    QRect playlistFrame;
    int mainMonitorTop = 0; // top of the monitor that shows the main window
    bool setupShown = false;
    bool displayModeActive = false;
    bool externalPlayerRunning = false;
    bool displayButtonShown = false;
    bool musicFinderFromDisplayMode = false;
};

struct GridEnterSteps {
    // Where the Playlist window's frame goes; none when it stays.
    std::optional<QPoint> playlistTo;
    bool showMain = false;
};

GridEnterSteps songGridEntered(const GridEnterFacts& facts);

} // namespace brenkolt::perform
