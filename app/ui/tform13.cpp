// The "Memory locations" window.

#include "app/ui/tform13.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace brenkolt::app::ui {

TForm13::TForm13(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form13"));
    setWindowTitle(QStringLiteral("Memory locations"));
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
    Edit5 = new QLineEdit(this);
    Edit5->setObjectName(QStringLiteral("Edit5"));
    layout->addWidget(Edit5);
    Edit6 = new QLineEdit(this);
    Edit6->setObjectName(QStringLiteral("Edit6"));
    layout->addWidget(Edit6);
    Edit7 = new QLineEdit(this);
    Edit7->setObjectName(QStringLiteral("Edit7"));
    layout->addWidget(Edit7);
    Button2 = new QPushButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setText(QStringLiteral("Cancel"));
    layout->addWidget(Button2);
    connect(Button2, &QPushButton::clicked, this, &TForm13::Button2Click);
}

void TForm13::Button2Click()
{
    hide();
}

} // namespace brenkolt::app::ui
