#pragma once
// The monitors the program places its windows, overlays and bars on, and the
// per-window memory of the monitor each window was last shown on.

#include <QList>
#include <QRect>
#include <QtGlobal>

#include <array>

namespace brenkolt::foundation {

// One monitor's whole rectangle (not its work area) and its centre, in screen
// pixels; Right and Bottom lie just outside the monitor.
struct MonitorRect {
    qint32 Left = 0;
    qint32 Top = 0;
    qint32 Right = 0;
    qint32 Bottom = 0;
    qint32 CenterX = 0;
    qint32 CenterY = 0;
    bool operator==(const MonitorRect&) const = default;
};

// Indexed by the monitor number 0 to 3; monitors that do not exist are zero.
using MonitorRectTable = std::array<MonitorRect, 4>;

// Fills the table from the monitors' bounds in system order; monitors beyond
// the fourth have no entry.
void FillMonitorRects(MonitorRectTable& MonitorRects, const QList<QRect>& monitorBounds);

// Window numbers 1, 2, 3, 4 and 6 (Setup, main window, Sync, Playlist, Music
// Finder) own a bit pair of FormMonitorBits; other windows and monitors above
// 3 change nothing and read as monitor 0.
void SetFormMonitor(quint64& bits, int window, int monitor);
int GetFormMonitor(quint64 bits, int window);

} // namespace brenkolt::foundation
