// The real pickers: the class library's file, folder and colour dialogs.

#include "app/ui/dialog_service.h"

#include <QColorDialog>
#include <QFileDialog>

namespace brenkolt::app::ui {

QString QtDialogService::chooseFolder(QWidget* owner, const QString& startFolder)
{
    return QFileDialog::getExistingDirectory(owner, QString(), startFolder);
}

QString QtDialogService::chooseFile(QWidget* owner, const QString& startFolder)
{
    return QFileDialog::getOpenFileName(owner, QString(), startFolder);
}

QString QtDialogService::chooseFilteredFile(QWidget* owner, const QString& startFolder, const QString& filters)
{
    return QFileDialog::getOpenFileName(owner, QString(), startFolder, filters);
}

QColor QtDialogService::chooseColour(QWidget* owner, const QColor& start)
{
    return QColorDialog::getColor(start, owner);
}

} // namespace brenkolt::app::ui
