// The "Importing your registrations" window.

#include "songdb/ui/tform26.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace brenkolt::songdb::ui {

TForm26::TForm26(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form26"));
    setWindowTitle(QStringLiteral("Importing your registrations"));
    auto* layout = new QVBoxLayout(this);
    Button4 = new QPushButton(this);
    Button4->setObjectName(QStringLiteral("Button4"));
    Button4->setText(QStringLiteral("Setup"));
    layout->addWidget(Button4);
    Button6 = new QPushButton(this);
    Button6->setObjectName(QStringLiteral("Button6"));
    Button6->setText(QStringLiteral("German"));
    layout->addWidget(Button6);
}

} // namespace brenkolt::songdb::ui
