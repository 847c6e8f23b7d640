// The "Export" window.

#include "musicfinder/ui/tform8.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace brenkolt::musicfinder::ui {

TForm8::TForm8(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Export"));
    auto* layout = new QVBoxLayout(this);
    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setText(QStringLiteral("Exit"));
    layout->addWidget(BitBtn1);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm8::BitBtn1Click);
}

void TForm8::BitBtn1Click()
{
    hide();
}

} // namespace brenkolt::musicfinder::ui
