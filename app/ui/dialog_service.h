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
    virtual QColor chooseColour(QWidget* owner, const QColor& start) = 0;
    // A file to open or to save under, starting at a path, with name filters
    // ("Editor (*.rtf)", "Bank (*.rgt *.RGT);;All file (*.*)"). Pickers that
    // offer no such choice cancel.
    virtual QString chooseOpenFile(QWidget*, const QString&, const QString&) { return {}; }
    // defaultSuffix ("mfd"), when the caller writes the file with it, goes
    // onto a name typed without one before the dialog asks whether an
    // existing file is to be replaced, so that the question is about the
    // file that is actually written.
    virtual QString chooseSaveFile(QWidget*, const QString&, const QString&, const QString& defaultSuffix = {})
    {
        Q_UNUSED(defaultSuffix);
        return {};
    }
};

// The class library's own dialogs.
class QtDialogService final : public DialogService {
public:
    QString chooseFolder(QWidget* owner, const QString& startFolder) override;
    QString chooseFile(QWidget* owner, const QString& startFolder) override;
    QColor chooseColour(QWidget* owner, const QColor& start) override;
    QString chooseOpenFile(QWidget* owner, const QString& start, const QString& filter) override;
    QString chooseSaveFile(QWidget* owner, const QString& start, const QString& filter,
                           const QString& defaultSuffix = {}) override;
};

} // namespace brenkolt::app::ui
