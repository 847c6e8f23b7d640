#pragma once
// The program's own picture, drawn here rather than shipped: the tray icon
// shows it, so that the way back from display mode can be found.

#include <QIcon>

namespace brenkolt::app::ui {

// Keys of a keyboard under a "B", on the program's blue, in the sizes a
// panel or a tray asks for.
QIcon programIcon();

} // namespace brenkolt::app::ui
