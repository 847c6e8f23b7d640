// The "Add to playlist" window.

#include "playlist/ui/tform18.h"

namespace brenkolt::playlist::ui {

TForm18::TForm18(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form18"));
    setWindowTitle(QStringLiteral("Add to playlist"));
}

} // namespace brenkolt::playlist::ui
