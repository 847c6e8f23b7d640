// Plain boxes through QMessageBox.

#include "app/ui/standard_boxes.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace brenkolt::app::ui {

void StandardBoxes::ShowMessage(const QString& text)
{
    ShowBox(QCoreApplication::applicationName(), text);
}

void StandardBoxes::ShowBox(const QString& title, const QString& text)
{
    QMessageBox::information(m_parent, title, text, QMessageBox::Ok);
}

bool StandardBoxes::Confirm(const QString& title, const QString& text)
{
    return QMessageBox::question(m_parent, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

} // namespace brenkolt::app::ui
