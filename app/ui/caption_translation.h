#pragma once
// The windows build their controls with English captions; in German the
// caption catalogue (a Qt translation file) gives each its German text, so that
// English mode shows exactly what the windows set.

#include "foundation/captions.h"

#include <functional>

class QString;
class QWidget;

namespace brenkolt::app::ui {

using foundation::kCaptionContext;

// Replaces the window's title and the captions of its labels, buttons, group
// boxes and menus, the placeholders of its fields and lists, and the lines of
// its read-only memos, by their catalogue texts; a caption the catalogue lacks
// stays as it is, and an "&" in a caption shows as the character it is.
void translateCaptions(QWidget* window);

// Replaces every hint of the window that a control was given as a language key
// (digits only, such as "19002") by that key's text in the program's language.
void showHintTexts(QWidget* window, const std::function<QString(const QString& key)>& text);

} // namespace brenkolt::app::ui
