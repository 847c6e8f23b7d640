// The "Set Hex Code" window.

#include "batch/ui/tform12.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace brenkolt::batch::ui {

TForm12::TForm12(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(QStringLiteral("Set Hex Code"));
    auto* layout = new QVBoxLayout(this);
    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setText(QStringLiteral("Exit"));
    layout->addWidget(BitBtn1);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm12::BitBtn1Click);
}

void TForm12::BitBtn1Click()
{
    hide();
}

} // namespace brenkolt::batch::ui
