// The "Change entries" window.

#include "batch/ui/tform11.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace brenkolt::batch::ui {

TForm11::TForm11(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(QStringLiteral("Change entries"));
    auto* layout = new QVBoxLayout(this);
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    layout->addWidget(SpinEdit1);
    SpinEdit2 = new QSpinBox(this);
    SpinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
    layout->addWidget(SpinEdit2);
    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    layout->addWidget(Label4);
    GroupBox5 = new QGroupBox(this);
    GroupBox5->setObjectName(QStringLiteral("GroupBox5"));
    GroupBox5->setTitle(QStringLiteral("Existing Memory"));
    GroupBox5->setEnabled(false);
    auto* memories = new QGridLayout(GroupBox5);
    for (int i = 0; i < int(CheckBox.size()); ++i) {
        auto* box = new QCheckBox(QString::number(i + 1), GroupBox5);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        memories->addWidget(box, i / 5, i % 5);
        CheckBox[size_t(i)] = box;
    }
    layout->addWidget(GroupBox5);
    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setText(QStringLiteral("Exit"));
    layout->addWidget(BitBtn1);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm11::BitBtn1Click);
}

void TForm11::prepareForModel(int memories, const QString& modelLabel)
{
    SpinEdit1->setMaximum(memories);
    SpinEdit2->setMaximum(memories);
    Label4->setText(modelLabel);
}

void TForm11::BitBtn1Click()
{
    hide();
}

} // namespace brenkolt::batch::ui
