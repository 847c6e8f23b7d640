// The "Info Editor" window.

#include "app/ui/tform22.h"

namespace brenkolt::app::ui {

TForm22::TForm22(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form22"));
    setWindowTitle(QStringLiteral("Info Editor"));
}

} // namespace brenkolt::app::ui
