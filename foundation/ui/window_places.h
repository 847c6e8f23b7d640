#pragma once
// The few things every window's views do with a window as a whole: whether it
// shows, bringing it forward, where it stands and on which monitor, and its
// form style. A window that does not exist (null) is hidden and stands nowhere.

#include "foundation/monitor_table.h"

#include <QPoint>
#include <QRect>

#include <functional>

class QWidget;
class QWindow;

namespace brenkolt::platform {
class Desktop;
}

namespace brenkolt::foundation::ui {

// Shown to the program: a window whose hide waits for the end of the step
// (it stays on the screen until then) counts as hidden already.
bool shown(const QWidget* window);
// A window's hide is to wait for the end of the step, or no longer waits.
void setHideWaiting(QWidget* window, bool waiting);
// Shown, raised and activated.
void bringForward(QWidget* window);
// Raised and activated, shown or not.
void frontAndActive(QWidget* window);
// The widget's place on the screen.
QRect screenRect(const QWidget* widget);
// Left, Top, Width and Height as the windows' own properties give them.
QRect bounds(const QWidget* window);
// Moves the window so that its frame's centre is the owner's, inside the
// work area of the owner's screen; a window that is not shown yet counts its
// frame as its own size (the window manager's frame is added when shown).
void centreOnOwner(QWidget* window, const QWidget* owner);
// The window is shown on the screen with the frame the window manager drew:
// false for a window hidden, or one whose show is under way (told its Show
// event), whose frame the window manager has yet to draw.
bool framedOnScreen(const QWidget* window);
// Where a tool window opens: over the window it was opened from, centred on
// it inside the work area of its screen, and off the opener's menu titles
// (below its menu bar where the work area leaves room): a tool kept above
// would otherwise take the opener's menu out of reach. A tool not shown yet
// counts the largest frame a window manager draws around it. Every tool
// window of the program is placed so by app::ui::ToolPlaces as it shows.
void placeOverOpener(QWidget* tool, const QWidget* opener);
// The window's menu titles on the screen; empty where it shows no menu bar.
QRect menuTitlesOf(const QWidget& window);
// Moves the window so that its frame's centre is the centre of the work area
// of the monitor that holds the owner; counted as centreOnOwner counts.
void centreOnMonitorOf(QWidget* window, const QWidget* owner);
// The number of the monitor holding the point, 0 when none does.
int monitorOfPoint(const MonitorRectTable& monitors, QPoint point);
// The monitor holding the window's centre.
int monitorOf(const MonitorRectTable& monitors, const QWidget* window);
// A window's form style (kept above the others or not). A shown window keeps
// its place in the stacking and is not mapped anew.
void setStayOnTop(QWidget* window, bool onTop);
// Runs the action once the window manager has mapped the window: at once
// when it has.
void whenMapped(QWindow* handle, std::function<void()> action);
// Has the window manager keep a shown window kept above so, over every other
// window, and raises it there without the focus: a window manager that took
// a quick hide and show of the window out of order has forgotten the state,
// and a raise of the window's own it may ignore over another program's
// window. A window not mapped yet is told once it is; a desktop that cannot
// tell the window manager raises it as Qt does.
void keepAboveOnTheDesktop(QWidget* window, platform::Desktop& desktop);

} // namespace brenkolt::foundation::ui
