// The "Monitor / Create script" window.

#include "script/ui/tform16.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace brenkolt::script::ui {

TForm16::TForm16(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form16"));
    setWindowTitle(QStringLiteral("Monitor / Create script"));
    auto* layout = new QVBoxLayout(this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    layout->addWidget(Memo1);
    ListBox2 = new QListWidget(this);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    layout->addWidget(ListBox2);
    ListBox4 = new QListWidget(this);
    ListBox4->setObjectName(QStringLiteral("ListBox4"));
    layout->addWidget(ListBox4);
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    layout->addWidget(ComboBox2);
    CheckBox10 = new QCheckBox(this);
    CheckBox10->setObjectName(QStringLiteral("CheckBox10"));
    CheckBox10->setText(QStringLiteral("No Chord Ch "));
    layout->addWidget(CheckBox10);
    Button19 = new QPushButton(this);
    Button19->setObjectName(QStringLiteral("Button19"));
    Button19->setText(QStringLiteral("Brenkolt On"));
    layout->addWidget(Button19);
    Button31 = new QPushButton(this);
    Button31->setObjectName(QStringLiteral("Button31"));
    Button31->setText(QStringLiteral("#X,Y Beat"));
    layout->addWidget(Button31);
    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setText(QStringLiteral("Exit"));
    layout->addWidget(BitBtn1);
    connect(Button31, &QPushButton::clicked, this, &TForm16::Button31Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm16::BitBtn1Click);
}

void TForm16::Button31Click() {}

void TForm16::BitBtn1Click()
{
    hide();
}

} // namespace brenkolt::script::ui
