// Playlist name lists shown in the program's language.

#include "playlist/ui/playlist_list_items.h"

#include "foundation/captions.h"
#include "playlist/playlist_format.h"

#include <QListWidget>

namespace brenkolt::playlist::ui {

void fillPlaylistList(QListWidget* list, const QStringList& entries)
{
    for (const QString& entry : entries) {
        const bool own = entry == QLatin1String(kNewListItem) || entry == QLatin1String(kCancelItem);
        // Passing the list as parent inserts the item and gives the list its ownership.
        auto* item = new QListWidgetItem(own ? foundation::caption(entry) : entry, list);
        // The untranslated entry travels with the item, so playlistEntryOf() does not depend on
        // the shown language.
        item->setData(Qt::UserRole, entry);
    }
}

QString playlistEntryOf(const QListWidgetItem* item)
{
    const QVariant entry = item->data(Qt::UserRole);
    // An item without a stored entry stands for its own text.
    return entry.isValid() ? entry.toString() : item->text();
}

} // namespace brenkolt::playlist::ui
