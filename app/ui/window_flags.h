#pragma once

#include <QWidget>

namespace brenkolt::app::ui {

// Whether a window exists and is on the screen.
inline bool shown(const QWidget* window)
{
    return window && window->isVisible();
}

// A window's form style. Changing the flag re-creates the native window, which
// hides it; a window that was showing is shown again where it was.
inline void setStayOnTop(QWidget* window, bool onTop)
{
    if (!window || window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    const bool wasShown = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (wasShown)
        window->show();
}

} // namespace brenkolt::app::ui
