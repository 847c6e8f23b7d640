// The "Help" window.

#include "app/ui/tform23.h"

#include <QLabel>
#include <QVBoxLayout>

namespace brenkolt::app::ui {

TForm23::TForm23(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form23"));
    setWindowTitle(QStringLiteral("Help"));
    auto* layout = new QVBoxLayout(this);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    layout->addWidget(Image1);
}

} // namespace brenkolt::app::ui
