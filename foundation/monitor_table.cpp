// The monitor table and the window monitor bits.

#include "foundation/monitor_table.h"

#include "foundation/service_routines.h"

#include <cmath>

namespace brenkolt::foundation {

namespace {

// The low bit of the window's pair, -1 for windows without one.
int pairBit(int window)
{
    // Each pair is this bit and the next: window 4 has bits 6 and 7, window 6 has 8 and 9.
    // Renumbering would make already stored values read wrongly.
    switch (window) {
    case 1:
        return 0;
    case 2:
        return 2;
    case 3:
        return 4;
    case 4:
        return 6;
    case 6:
        return 8;
    default:
        return -1;
    }
}

qint32 centre(qint32 from, qint32 to)
{
    // Subtracts in 64 bits so that far-apart edges cannot overflow. Half pixels are cut off: 1920
    // to 3287 is 1367 wide, half is 683.5, giving 1920 + 683 = 2603.
    return from + static_cast<qint32>(std::trunc(std::abs(qint64(to) - from) * 0.5));
}

} // namespace

void FillMonitorRects(MonitorRectTable& MonitorRects, const QList<QRect>& monitorBounds)
{
    // Clears all four entries first, so a monitor that has gone leaves no old rectangle behind.
    MonitorRects.fill(MonitorRect{});
    for (qsizetype i = 0; i < monitorBounds.size() && i < qsizetype(MonitorRects.size()); ++i) {
        const QRect& bounds = monitorBounds.at(i);
        MonitorRect& entry = MonitorRects[static_cast<std::size_t>(i)];
        if (bounds.isValid()) {
            entry.Left = bounds.x();
            entry.Top = bounds.y();
            // Adds the width because QRect::right() is one pixel less, the last column inside the
            // rectangle.
            entry.Right = bounds.x() + bounds.width();
            entry.Bottom = bounds.y() + bounds.height();
        }
        entry.CenterX = centre(entry.Left, entry.Right);
        entry.CenterY = centre(entry.Top, entry.Bottom);
    }
}

void SetFormMonitor(quint64& bits, int window, int monitor)
{
    const int low = pairBit(window);
    if (low < 0 || monitor < 0 || monitor > 3)
        return;
    // Window 3 with monitor 2 has its low bit at 4: bit 4 is cleared and bit 5 set. Both branches
    // are needed to overwrite the earlier value.
    if (monitor & 1)
        SetBit(bits, low);
    else
        ClearBit(bits, low);
    if (monitor & 2)
        SetBit(bits, low + 1);
    else
        ClearBit(bits, low + 1);
}

int GetFormMonitor(quint64 bits, int window)
{
    const int low = pairBit(window);
    if (low < 0)
        return 0;
    return (BitIsSet(bits, low) ? 1 : 0) + (BitIsSet(bits, low + 1) ? 2 : 0);
}

} // namespace brenkolt::foundation
