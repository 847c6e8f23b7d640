#include "sync/ui/tform3.h"

namespace brenkolt::sync::ui {

TForm3::TForm3(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form3"));
}

} // namespace brenkolt::sync::ui
