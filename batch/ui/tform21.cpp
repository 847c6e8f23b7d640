// The "Convert registrations" window.

#include "batch/ui/tform21.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace brenkolt::batch::ui {

TForm21::TForm21(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form21"));
    setWindowTitle(QStringLiteral("Convert registrations"));
    auto* layout = new QVBoxLayout(this);
    Button3 = new QPushButton(this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setText(QStringLiteral("Convert"));
    layout->addWidget(Button3);
}

void TForm21::allowConverting()
{
    Button3->setEnabled(true);
}

} // namespace brenkolt::batch::ui
