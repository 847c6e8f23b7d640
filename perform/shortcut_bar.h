#pragma once
// The shortcut bar as the performance fills it: eleven header sections, the
// bar's height, showing and hiding, and its own layout. The bar window
// implements it; tests record it.

#include "perform/display_mode_host.h"

#include <QString>

namespace brenkolt::perform {

// The bar's height while it shows texts; 0 when it is cleared.
inline constexpr int kShortcutBarHeight = 35;

// The shortcut bar with its sectioned header.
class ShortcutBar {
public:
    virtual ~ShortcutBar() = default;

    virtual QString sectionText(int section) const = 0;
    virtual void setSectionText(int section, const QString& text) = 0;
    // The header's sections are buttons only while it is enabled.
    virtual void setHeaderEnabled(bool enabled) = 0;
    virtual void setBarHeight(int height) = 0;
    virtual void showBar() = 0;
    virtual void hideBar() = 0;
    virtual bool barVisible() const = 0;
    virtual void bringBarToFront() = 0;
    // Lays out the sections and places the bar, as when it is activated.
    virtual void FormActivate() = 0;
};

} // namespace brenkolt::perform
