// The "Remove special charters" window.

#include "sync/ui/tform14.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace brenkolt::sync::ui {

TForm14::TForm14(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form14"));
    setWindowTitle(QStringLiteral("Remove special charters"));
    auto* layout = new QVBoxLayout(this);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    layout->addWidget(ListBox1);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    layout->addWidget(Label2);
    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setText(QStringLiteral("Exit"));
    layout->addWidget(BitBtn1);
    Button2 = new QPushButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setText(QStringLiteral("Start"));
    layout->addWidget(Button2);
    Button3 = new QPushButton(this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setText(QStringLiteral("Check"));
    layout->addWidget(Button3);
    Button7 = new QPushButton(this);
    Button7->setObjectName(QStringLiteral("Button7"));
    Button7->setText(QStringLiteral("Rename"));
    layout->addWidget(Button7);
    Edit3 = new QLineEdit(this);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    layout->addWidget(Edit3);
    Edit4 = new QLineEdit(this);
    Edit4->setObjectName(QStringLiteral("Edit4"));
    layout->addWidget(Edit4);
    CheckBox5 = new QCheckBox(this);
    CheckBox5->setObjectName(QStringLiteral("CheckBox5"));
    CheckBox5->setText(QStringLiteral("Playlists"));
    layout->addWidget(CheckBox5);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm14::BitBtn1Click);
}

void TForm14::openCompact()
{
    ListBox1->hide();
    Label2->hide();
    for (QPushButton* button : {BitBtn1, Button2, Button3, Button7})
        button->move(button->x(), 382);
    Button7->hide();
    resize(width(), 425);
    for (QLineEdit* edit : {Edit3, Edit4}) {
        edit->setEnabled(false);
        edit->clear();
    }
    show();
    CheckBox5->setEnabled(false);
}

void TForm14::BitBtn1Click()
{
    hide();
}

} // namespace brenkolt::sync::ui
