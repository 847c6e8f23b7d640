// The "Playlist" window.

#include "playlist/ui/tform4.h"

#include <QComboBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace brenkolt::playlist::ui {

TForm4::TForm4(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Playlist"));
    auto* layout = new QVBoxLayout(this);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("OFF"), QStringLiteral("TEXT"), QStringLiteral("SCORE"), QStringLiteral("LYRIC")});
    ComboBox1->setCurrentIndex(0);
    layout->addWidget(ComboBox1);
    BitBtn4 = new QPushButton(this);
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    BitBtn4->setText(QStringLiteral("Exit"));
    layout->addWidget(BitBtn4);
    connect(BitBtn4, &QPushButton::clicked, this, &TForm4::BitBtn4Click);
}

void TForm4::BitBtn4Click()
{
    hide();
}

} // namespace brenkolt::playlist::ui
