// The "Create/edit playlist" window.

#include "playlist/ui/tform15.h"

namespace brenkolt::playlist::ui {

TForm15::TForm15(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form15"));
    setWindowTitle(QStringLiteral("Create/edit playlist"));
}

} // namespace brenkolt::playlist::ui
