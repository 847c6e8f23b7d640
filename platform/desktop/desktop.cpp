// Helpers shared by every desktop implementation: the nearest screen and the
// window of a title.

#include "platform/desktop/desktop.h"
#include "platform/desktop/desktop_windows.h"

#include <limits>

namespace brenkolt::platform {

// Picks one entry from a list in a single pass: a screen for a rectangle, a window for a title. A
// screen wins by the area it shares with the window, the earlier one on a tie; bestArea starts at
// -1 so that the first is taken even without overlap. Distance from the window's centre counts
// only while no overlap has been found. With two 1920-wide screens side by side and a centre level
// with them at x 4000, dx is 2081 and 161, so the second wins.
int nearestScreen(const QList<ScreenInfo>& screens, const QRect& window)
{
    int best = 0;
    qint64 bestArea = -1;
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    const QPoint centre = window.center();
    for (int i = 0; i < screens.size(); ++i) {
        const QRect& geometry = screens.at(i).geometry;
        const QRect overlap = geometry.intersected(window);
        const qint64 area = overlap.isEmpty() ? 0 : qint64(overlap.width()) * overlap.height();
        const qint64 dx = centre.x() < geometry.left() ? geometry.left() - centre.x()
                        : centre.x() > geometry.right() ? centre.x() - geometry.right() : 0;
        const qint64 dy = centre.y() < geometry.top() ? geometry.top() - centre.y()
                        : centre.y() > geometry.bottom() ? centre.y() - geometry.bottom() : 0;
        const qint64 distance = dx * dx + dy * dy;
        if (area > bestArea || (area == 0 && bestArea == 0 && distance < bestDistance)) {
            best = i;
            bestArea = area;
            bestDistance = distance;
        }
    }
    return best;
}

quint64 windowWithTitle(const QList<TopLevelWindow>& windows, const QString& title)
{
    quint64 caseless = 0;
    for (const TopLevelWindow& window : windows) {
        if (window.title == title)
            return window.id;
        // Only remembered, since an exact match may still follow: for "VIEWER", a list of "Viewer"
        // then "VIEWER" gives the second.
        if (!caseless && window.title.compare(title, Qt::CaseInsensitive) == 0)
            caseless = window.id;
    }
    return caseless;
}

} // namespace brenkolt::platform
