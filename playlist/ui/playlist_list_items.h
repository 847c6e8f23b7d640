#pragma once
// The lists of playlist names (main window, "Add to playlist"): the entries
// the program adds ("+ New list", "- Cancel") read in the program's language,
// while each item keeps the word the logic compares.

#include <QString>
#include <QStringList>

class QListWidget;
class QListWidgetItem;

namespace brenkolt::playlist::ui {

void fillPlaylistList(QListWidget* list, const QStringList& entries);
// The entry as the logic knows it: a playlist's name, or "+ New list" or
// "- Cancel" in their English words.
QString playlistEntryOf(const QListWidgetItem* item);

} // namespace brenkolt::playlist::ui
