// The room a frame's title takes.

#include "foundation/ui/title_room.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>

namespace brenkolt::foundation::ui {

namespace {
// The frame's buttons (close, and where the manager adds them, the window menu,
// minimise, maximise and the icon), its edges and the title's own margins, as
// common window managers draw them: openbox keeps about 106 px of a frame
// for them, and pads the title on both sides.
constexpr int kTitleBarButtons = 132;
} // namespace

int widthShowingTitle(const QString& title)
{
    // Frames draw their titles in a bold face of about the program's size.
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title.trimmed()) + kTitleBarButtons;
}

int widthShowingCaption(const QWidget* control)
{
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        const QStyle* style = button->style();
        return button->fontMetrics().horizontalAdvance(button->text())
            + 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
            + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    }
    return control->sizeHint().width();
}

} // namespace brenkolt::foundation::ui
