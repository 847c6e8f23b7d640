// The real pickers: the class library's file, folder and colour dialogs.

#include "app/ui/dialog_service.h"

#include "foundation/captions.h"

#include <QColorDialog>
#include <QFileDialog>

namespace brenkolt::app::ui {

// Both folder and file pickers pass an empty caption, which leaves the title to the dialog itself.
// A cancelled dialog gives a null string, the empty result the interface promises.
QString QtDialogService::chooseFolder(QWidget* owner, const QString& startFolder)
{
    return QFileDialog::getExistingDirectory(owner, QString(), startFolder);
}

QString QtDialogService::chooseFile(QWidget* owner, const QString& startFolder)
{
    return QFileDialog::getOpenFileName(owner, QString(), startFolder);
}

QString QtDialogService::chooseOpenFile(QWidget* owner, const QString& start, const QString& filter)
{
    return QFileDialog::getOpenFileName(owner, QString(), start, foundation::captionedFileFilter(filter));
}

QString QtDialogService::chooseSaveFile(QWidget* owner, const QString& start, const QString& filter,
                                       const QString& defaultSuffix)
{
    // The static call has no parameter for a default suffix, so it serves only callers that give
    // none.
    if (defaultSuffix.isEmpty())
        return QFileDialog::getSaveFileName(owner, QString(), start, foundation::captionedFileFilter(filter));
    QFileDialog dialog(owner, QString(), start, foundation::captionedFileFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    // The suffix must be set before exec(), so that a typed "song" with suffix "mfd" is already
    // "song.mfd" at the replace question. A cancelled dialog returns an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QColor QtDialogService::chooseColour(QWidget* owner, const QColor& start)
{
    return QColorDialog::getColor(start, owner);
}

} // namespace brenkolt::app::ui
