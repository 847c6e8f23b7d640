// The room a frame's title takes.

#include "foundation/ui/title_room.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>

namespace brenkolt::foundation::ui {

namespace {
// The frame's buttons (close, and where the manager adds them, the window menu
// and the icon) and its edges, as common window managers draw them.
constexpr int kTitleBarButtons = 96;
} // namespace

int widthShowingTitle(const QString& title)
{
    // Frames draw their titles in a bold face of about the program's size.
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title.trimmed()) + kTitleBarButtons;
}

} // namespace brenkolt::foundation::ui
