#pragma once
// Which of the program's windows lies over which after a change of stage: the
// one place every road asks (display mode left by any of its ways, the tray
// icon's click, a dialog opened while a window is kept above). It decides the
// order from what was shown when display mode began and where the song came
// from, and lays it once the window manager has mapped the windows.

#include "foundation/ui/window_stacking.h"

#include <QList>

class QWidget;

namespace brenkolt::app::ui {

class WindowSet;

class StageStacking {
public:
    explicit StageStacking(WindowSet& windows);

    // Display mode is over, whichever way it was left: the main window at the
    // bottom, the script window, the Music Finder and the Playlist window
    // over it, and the window the song came from on top with the focus.
    void displayModeLeft();
    // The tray icon brought the main window back: the windows display mode
    // hid and every open tool lie over it, in the order the tools are listed.
    void trayClicked();

    // The order each stage lays, bottom first; shown windows only.
    QList<QWidget*> afterDisplayMode() const;
    QList<QWidget*> afterTrayClick() const;

private:
    WindowSet& m_windows;
    foundation::ui::WindowStacking m_stacking;
};

} // namespace brenkolt::app::ui
