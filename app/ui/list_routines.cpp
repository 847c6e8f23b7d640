// List-widget wrappers around the shared list routines.

#include "app/ui/list_routines.h"

#include "foundation/service_routines.h"

#include <QLineEdit>
#include <QListWidget>

namespace brenkolt::app::ui {

namespace {

// Copies the texts in row order, so an index found in the copy is also the row in the widget.
QStringList itemTexts(const QListWidget* list)
{
    QStringList texts;
    texts.reserve(list->count());
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

} // namespace

int FindListItem(const QListWidget* list, const QLineEdit* edit)
{
    return foundation::FindListItem(itemTexts(list), edit->text());
}

void RemoveAdjacentDuplicates(QListWidget* list)
{
    // Works on the items themselves so that their data and check states stay.
    QString previous;
    // Runs from the bottom up, so a removal shifts only rows already visited. takeItem hands the
    // item over to the caller, hence the delete. With "b", "a", "A " the "A " stays and the "a"
    // above it goes.
    for (int i = list->count() - 1; i >= 0; --i) {
        const QString key = foundation::listItemKey(list->item(i)->text());
        if (key == previous)
            delete list->takeItem(i);
        else
            previous = key;
    }
}

void ListFilesRecursive(const QString& folder, const QString& mask, QListWidget* list, bool recursive,
                        bool clear)
{
    // The earlier state is put back instead of plain true, so a caller that has already stopped
    // the updates keeps them stopped.
    const bool wasEnabled = list->updatesEnabled();
    list->setUpdatesEnabled(false);
    if (clear)
        list->clear();
    QStringList files;
    foundation::ListFilesRecursive(folder, mask, files, recursive, false);
    list->addItems(files);
    list->setUpdatesEnabled(wasEnabled);
}

} // namespace brenkolt::app::ui
