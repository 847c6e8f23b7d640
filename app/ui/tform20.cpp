#include "app/ui/tform20.h"

namespace brenkolt::app::ui {

TForm20::TForm20(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form20"));
}

} // namespace brenkolt::app::ui
