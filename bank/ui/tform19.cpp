// The "Delete/Import content" window.

#include "bank/ui/tform19.h"

#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace brenkolt::bank::ui {

TForm19::TForm19(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form19"));
    setWindowTitle(QStringLiteral("Delete/Import content "));
    auto* layout = new QVBoxLayout(this);
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    layout->addWidget(SpinEdit1);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    layout->addWidget(Edit1);
}

} // namespace brenkolt::bank::ui
