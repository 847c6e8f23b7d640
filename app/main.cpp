// Wires the libraries together and runs the event loop.

#include "app/ui/tform2.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brenkolt"));
    brenkolt::app::ui::TForm2 mainWindow;
    mainWindow.show();
    return QApplication::exec();
}
