// The "Shortcut bar" window.

#include "script/ui/tform17.h"

namespace brenkolt::script::ui {

TForm17::TForm17(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form17"));
    setWindowTitle(QStringLiteral("Shortcut bar"));
}

} // namespace brenkolt::script::ui
