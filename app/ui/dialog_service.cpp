// The real pickers: the class library's file and folder dialogs.

#include "app/ui/dialog_service.h"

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

} // namespace brenkolt::app::ui
