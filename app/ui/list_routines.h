#pragma once
// The list-box forms of the shared list routines, for windows whose lists are
// list widgets.

#include <QString>

class QLineEdit;
class QListWidget;

namespace brenkolt::app::ui {

// Index of the item matching the edit's text (see the QStringList form), -1
// when none.
int FindListItem(const QListWidget* list, const QLineEdit* edit);

// Removes every item equal (trimmed, a-z upper-cased) to the kept item below.
void RemoveAdjacentDuplicates(QListWidget* list);

// Appends the matching files as items; the list repaints once at the end.
void ListFilesRecursive(const QString& folder, const QString& mask, QListWidget* list, bool recursive,
                        bool clear);

} // namespace brenkolt::app::ui
