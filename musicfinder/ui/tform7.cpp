// The "Load csv file" window.

#include "musicfinder/ui/tform7.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace brenkolt::musicfinder::ui {

TForm7::TForm7(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Load csv file"));
    auto* layout = new QVBoxLayout(this);
    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setText(QStringLiteral("Cancel"));
    layout->addWidget(BitBtn1);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm7::BitBtn1Click);
}

void TForm7::BitBtn1Click()
{
    hide();
}

} // namespace brenkolt::musicfinder::ui
