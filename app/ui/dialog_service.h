#pragma once
// The file and folder pickers behind an interface, so that windows can be
// driven in tests without a native dialog ever opening.

#include <QColor>
#include <QString>

class QWidget;

namespace brenkolt::app::ui {

// Picks a folder, a file or a colour; an empty or invalid result means the
// dialog was cancelled.
class DialogService {
public:
    virtual ~DialogService() = default;
    virtual QString chooseFolder(QWidget* owner, const QString& startFolder) = 0;
    virtual QString chooseFile(QWidget* owner, const QString& startFolder) = 0;
    // A file offered through name filters ("Bank (*.rgt);;All file (*.*)");
    // pickers that know no filters pick any file.
    virtual QString chooseFilteredFile(QWidget* owner, const QString& startFolder, const QString& filters)
    {
        Q_UNUSED(filters);
        return chooseFile(owner, startFolder);
    }
    virtual QColor chooseColour(QWidget* owner, const QColor& start) = 0;
};

// The class library's own dialogs.
class QtDialogService final : public DialogService {
public:
    QString chooseFolder(QWidget* owner, const QString& startFolder) override;
    QString chooseFile(QWidget* owner, const QString& startFolder) override;
    QString chooseFilteredFile(QWidget* owner, const QString& startFolder, const QString& filters) override;
    QColor chooseColour(QWidget* owner, const QColor& start) override;
};

} // namespace brenkolt::app::ui
