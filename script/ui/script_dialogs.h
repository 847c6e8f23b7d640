#pragma once
// The file dialogs of the script window behind an interface, so that tests
// choose files without a modal dialog.

#include <QString>

class QWidget;

namespace brenkolt::script::ui {

// Opens the save and open dialogs; empty results mean cancelled.
class ScriptDialogs {
public:
    virtual ~ScriptDialogs();
    // Filter in the form "Name (*.yms)|*.yms|Other (*.*)|*.*"; the first is chosen.
    virtual QString getSaveFileName(QWidget* owner, const QString& folder, const QString& proposedName,
                                    const QString& filter);
    // FilterEntry, when given, is the entry to start on (else the first) and
    // receives the one chosen.
    virtual QString getOpenFileName(QWidget* owner, const QString& folder, const QString& filter,
                                    int* filterEntry = nullptr);
    // The input box; the typed text, empty when cancelled.
    virtual QString getText(QWidget* owner, const QString& caption, const QString& prompt, const QString& defaultText);
};

// "Name (*.yms)|*.yms|All (*.*)|*.*" as Qt's "Name (*.yms);;All (*.*)".
QString qtFileFilter(const QString& filter);

} // namespace brenkolt::script::ui
