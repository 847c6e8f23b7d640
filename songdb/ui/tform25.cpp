// The "Create directories/assign files" window.

#include "songdb/ui/tform25.h"

namespace brenkolt::songdb::ui {

TForm25::TForm25(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form25"));
    setWindowTitle(QStringLiteral("Create directories/assign files"));
}

} // namespace brenkolt::songdb::ui
