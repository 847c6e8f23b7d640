// The script window's file dialogs.

#include "script/ui/script_dialogs.h"

#include "foundation/captions.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QStringList>

#include <algorithm>

namespace brenkolt::script::ui {

ScriptDialogs::~ScriptDialogs() = default;

// Takes the parts in pairs, a name and then its masks, and keeps the names: "Name
// (*.yms)|*.yms|Other (*.*)|*.*" splits into four parts, of which the loop visits 0 and 2. An
// empty filter still yields one empty name.
QString qtFileFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList names;
    for (int i = 0; i < parts.size(); i += 2) {
        QString name = parts.at(i);
        // Qt reads the masks from the name's parentheses, separated by
        // blanks; a list with commas there takes the masks given after it.
        const qsizetype open = name.lastIndexOf(QLatin1Char('('));
        // "Scripts (*.yms,*.txt)|*.yms; *.txt" becomes "Scripts (*.yms *.txt)"; text after the
        // closing parenthesis is dropped.
        if (open >= 0 && name.indexOf(QLatin1Char(','), open) >= 0 && i + 1 < parts.size()) {
            QStringList masks = parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
            for (QString& mask : masks)
                mask = mask.trimmed();
            name = name.left(open + 1) + masks.join(QLatin1Char(' ')) + QLatin1Char(')');
        }
        names << name;
    }
    return foundation::captionedFileFilter(names.join(QStringLiteral(";;")));
}

QString ScriptDialogs::getSaveFileName(QWidget* owner, const QString& folder, const QString& proposedName,
                                       const QString& filter)
{
    QFileDialog dialog(owner, QString(), folder, qtFileFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix comes back with .yms added.
    dialog.setDefaultSuffix(QStringLiteral("yms"));
    if (!proposedName.isEmpty())
        dialog.selectFile(proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString ScriptDialogs::getOpenFileName(QWidget* owner, const QString& folder, const QString& filter, int* filterEntry)
{
    // Split again so that an index can stand for an entry. split() returns at least one part, so
    // constFirst() below has something to give.
    const QStringList entries = qtFileFilter(filter).split(QStringLiteral(";;"));
    QString selected = filterEntry && *filterEntry >= 0 && *filterEntry < entries.size() ? entries.at(*filterEntry)
                                                                                           : entries.constFirst();
    const QString chosen =
        QFileDialog::getOpenFileName(owner, QString(), folder, entries.join(QStringLiteral(";;")), &selected);
    // Cancelling leaves the caller's entry as it was. If the selected text is not in the list,
    // indexOf() gives -1, which max() turns into 0.
    if (filterEntry && !chosen.isEmpty())
        *filterEntry = std::max<int>(0, int(entries.indexOf(selected)));
    return chosen;
}

QString ScriptDialogs::getText(QWidget* owner, const QString& caption, const QString& prompt, const QString& defaultText)
{
    bool ok = false;
    const QString text = QInputDialog::getText(owner, caption, prompt, QLineEdit::Normal, defaultText, &ok);
    // A caller testing isEmpty() can't tell a cancelled box from one accepted without text.
    return ok ? text : QString();
}

} // namespace brenkolt::script::ui
