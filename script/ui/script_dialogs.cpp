// The script window's file dialogs.

#include "script/ui/script_dialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QStringList>

namespace brenkolt::script::ui {

ScriptDialogs::~ScriptDialogs() = default;

QString qtFileFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList names;
    for (int i = 0; i < parts.size(); i += 2)
        names << parts.at(i);
    return names.join(QStringLiteral(";;"));
}

QString ScriptDialogs::getSaveFileName(QWidget* owner, const QString& folder, const QString& proposedName,
                                       const QString& filter)
{
    QFileDialog dialog(owner, QString(), folder, qtFileFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("yms"));
    if (!proposedName.isEmpty())
        dialog.selectFile(proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString ScriptDialogs::getOpenFileName(QWidget* owner, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(owner, QString(), folder, qtFileFilter(filter));
}

QString ScriptDialogs::getText(QWidget* owner, const QString& caption, const QString& prompt, const QString& defaultText)
{
    bool ok = false;
    const QString text = QInputDialog::getText(owner, caption, prompt, QLineEdit::Normal, defaultText, &ok);
    return ok ? text : QString();
}

} // namespace brenkolt::script::ui
