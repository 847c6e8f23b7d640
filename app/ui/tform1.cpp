#include "app/ui/tform1.h"

namespace brenkolt::app::ui {

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
}

} // namespace brenkolt::app::ui
