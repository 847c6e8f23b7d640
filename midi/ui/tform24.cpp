// The "Set Style" window.

#include "midi/ui/tform24.h"

#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace brenkolt::midi::ui {

TForm24::TForm24(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form24"));
    setWindowTitle(QStringLiteral("Set Style "));
    auto* layout = new QVBoxLayout(this);
    SpinEdit4 = new QSpinBox(this);
    SpinEdit4->setObjectName(QStringLiteral("SpinEdit4"));
    layout->addWidget(SpinEdit4);
    Button1 = new QPushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setText(QStringLiteral("Start"));
    layout->addWidget(Button1);
    Button2 = new QPushButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setText(QStringLiteral("Stop"));
    layout->addWidget(Button2);
}

} // namespace brenkolt::midi::ui
