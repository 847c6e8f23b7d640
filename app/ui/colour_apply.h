#pragma once
// Puts the colour settings onto the windows, one window group at a time, so a
// changed colour shows at once in the windows that use it.

#include "foundation/colour_scheme.h"

#include <QColor>

#include <map>

class QWidget;

namespace brenkolt::app::ui {

// A settings colour (0x00BBGGRR) as a QColor; the class library's default
// colour gives an invalid QColor, which means "the palette's own colour".
QColor toQColor(quint32 bbggrr);

// The program's windows by their number: 1 for Setup (Form1), 2 for the main
// window, and so on. Windows not in the map are skipped.
using ColourWindows = std::map<int, QWidget*>;

// Colours the windows of the group (0 = every group) when ColorSchemeDirty is
// set, then clears the flag. A group number that names no window changes
// nothing but still clears it.
void ApplyColorScheme(int group, const ColourWindows& windows, foundation::ColourScheme& scheme);

// Paints one control or window: an entry field or list gets its base colour, a
// window, box or panel its background.
void paintControl(QWidget* widget, const QColor& colour);

} // namespace brenkolt::app::ui
