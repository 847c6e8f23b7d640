// The "Change directory entries" window.

#include "batch/ui/tform10.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace brenkolt::batch::ui {

TForm10::TForm10(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(QStringLiteral("Change directory entries"));
    auto* layout = new QVBoxLayout(this);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    layout->addWidget(Edit1);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    layout->addWidget(Edit2);
    Edit3 = new QLineEdit(this);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    layout->addWidget(Edit3);
    Edit4 = new QLineEdit(this);
    Edit4->setObjectName(QStringLiteral("Edit4"));
    layout->addWidget(Edit4);
    Button4 = new QPushButton(this);
    Button4->setObjectName(QStringLiteral("Button4"));
    Button4->setText(QStringLiteral("Subdirectory"));
    layout->addWidget(Button4);
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    layout->addWidget(GroupBox1);
    GroupBox4 = new QGroupBox(this);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    layout->addWidget(GroupBox4);
    CheckBox6 = new QCheckBox(this);
    CheckBox6->setObjectName(QStringLiteral("CheckBox6"));
    CheckBox6->setText(QStringLiteral("Only new drive"));
    layout->addWidget(CheckBox6);
    CheckBox8 = new QCheckBox(this);
    CheckBox8->setObjectName(QStringLiteral("CheckBox8"));
    CheckBox8->setText(QStringLiteral("With expansion pack on "));
    layout->addWidget(CheckBox8);
    CheckBox9 = new QCheckBox(this);
    CheckBox9->setObjectName(QStringLiteral("CheckBox9"));
    CheckBox9->setText(QStringLiteral("Ext. Voice Left"));
    layout->addWidget(CheckBox9);
    CheckBox10 = new QCheckBox(this);
    CheckBox10->setObjectName(QStringLiteral("CheckBox10"));
    CheckBox10->setText(QStringLiteral("Ext. Voice  R1"));
    layout->addWidget(CheckBox10);
    CheckBox11 = new QCheckBox(this);
    CheckBox11->setObjectName(QStringLiteral("CheckBox11"));
    CheckBox11->setText(QStringLiteral("Ext. Voice R2"));
    layout->addWidget(CheckBox11);
    CheckBox12 = new QCheckBox(this);
    CheckBox12->setObjectName(QStringLiteral("CheckBox12"));
    CheckBox12->setText(QStringLiteral("Ext. Voice R3"));
    layout->addWidget(CheckBox12);
    Button7 = new QPushButton(this);
    Button7->setObjectName(QStringLiteral("Button7"));
    Button7->setText(QStringLiteral("Reset all"));
    layout->addWidget(Button7);
    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setText(QStringLiteral("Exit"));
    layout->addWidget(BitBtn1);
    const std::pair<QCheckBox**, const char*> kinds[] = {
        {&CheckBox1, "MIDI"}, {&CheckBox2, "Audio"}, {&CheckBox3, "Style"}, {&CheckBox4, "Multipad"}, {&CheckBox5, "Text"}};
    for (int i = 0; i < 5; ++i) {
        *kinds[i].first = new QCheckBox(QLatin1String(kinds[i].second), this);
        (*kinds[i].first)->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        layout->addWidget(*kinds[i].first);
    }
    Button2 = new QPushButton(QStringLiteral("Old directory"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    layout->addWidget(Button2);
    Button6 = new QPushButton(QStringLiteral("Delete entry"), this);
    Button6->setObjectName(QStringLiteral("Button6"));
    layout->addWidget(Button6);
    connect(Button7, &QPushButton::clicked, this, &TForm10::Button7Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm10::BitBtn1Click);
}

void TForm10::Button7Click() {}

void TForm10::EnableChangeDirControls()
{
    for (QCheckBox* kind : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5})
        kind->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Button2, Button6})
        w->show();
    Edit1->setEnabled(true);
}

void TForm10::DisableChangeDirControls()
{
    for (QCheckBox* kind : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5}) {
        kind->setEnabled(false);
        kind->setChecked(false);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Button2, Button6})
        w->hide();
    Edit1->setEnabled(false);
}

void TForm10::BitBtn1Click()
{
    hide();
}

} // namespace brenkolt::batch::ui
