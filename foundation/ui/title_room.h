#pragma once
// A window manager draws a window's title in its frame beside its buttons; a
// window narrower than both shows its title cut ("N…", "4/4…"). The windows
// that are only as wide as their content (notes, the beat display) are made
// at least this wide. And the room a control's caption takes, for the
// controls placed by hand that grow with their caption's language.

#include <QString>

class QWidget;

namespace brenkolt::foundation::ui {

// The outer width a window needs so that its frame shows the whole title.
int widthShowingTitle(const QString& title);

// The width a control needs to show its caption whole in its own font: a
// push button's caption with the bevel's margins (not the style's minimum
// button width), any other control its size hint.
int widthShowingCaption(const QWidget* control);

} // namespace brenkolt::foundation::ui
