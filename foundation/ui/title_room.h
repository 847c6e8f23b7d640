#pragma once
// A window manager draws a window's title in its frame beside its buttons; a
// window narrower than both shows its title cut ("N…", "4/4…"). The windows
// that are only as wide as their content (notes, the beat display) are made
// at least this wide.

#include <QString>

namespace brenkolt::foundation::ui {

// The outer width a window needs so that its frame shows the whole title.
int widthShowingTitle(const QString& title);

} // namespace brenkolt::foundation::ui
