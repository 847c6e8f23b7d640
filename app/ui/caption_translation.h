#pragma once
// The windows build their controls with English captions; in German the
// caption catalogue (a Qt translation file) gives each its German text, so that
// English mode shows exactly what the windows set.

#include "foundation/captions.h"

class QWidget;

namespace brenkolt::app::ui {

using foundation::kCaptionContext;

// Replaces the window's title and the captions of its labels, buttons, group
// boxes and menus, and the lines of its read-only memos, by their catalogue
// texts; a caption the catalogue lacks stays as it is. Without an installed
// catalogue nothing changes.
void translateCaptions(QWidget* window);

} // namespace brenkolt::app::ui
