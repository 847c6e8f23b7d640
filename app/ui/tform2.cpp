// The main window.

#include "app/ui/tform2.h"

namespace brenkolt::app::ui {

TForm2::TForm2(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Brenkolt"));
    resize(800, 600);
}

} // namespace brenkolt::app::ui
