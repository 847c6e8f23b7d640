// The "Audio link" window.

#include "midi/ui/tform5.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace brenkolt::midi::ui {

TForm5::TForm5(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Audio link"));
    auto* layout = new QVBoxLayout(this);
    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setText(QStringLiteral("Exit"));
    layout->addWidget(BitBtn1);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm5::BitBtn1Click);
}

void TForm5::BitBtn1Click()
{
    hide();
}

} // namespace brenkolt::midi::ui
