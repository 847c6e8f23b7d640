#pragma once
// The song list as a tool window found it. A tool that works over the song
// list puts filters on the grid while it runs: the main window's sub-folder
// list it opens and a folder clicked there, or its own song folder's
// sub-folders. Whatever it put there ends with the tool: when its window
// goes, by its Exit, its title bar or any other way, the song list, the
// filter box and the filter line are given back as the tool found them, so
// that the next tool works on the list the player left.

#include "songdb/song_filter.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class QWidget;

namespace brenkolt::songdb {
class SongDatabase;
}

namespace brenkolt::app::ui {

class TForm2;

class ToolSongList final : public QObject {
public:
    // Watches the tool window from now on: the list is kept each time the
    // window shows and given back when it hides.
    static ToolSongList& keepWith(QWidget* tool, TForm2& main, songdb::SongDatabase& database);
    // The keeper of a tool window, none for a window that keeps nothing.
    static ToolSongList* of(const QWidget* tool);

    // The list as the tool found it, where a filter changed it meanwhile; it
    // stays kept until the window shows again (a refused run gives it back
    // and goes on).
    void giveBack();
    // The list as it is now is what the tool leaves (a run whose banks are
    // its result).
    void keepAsItIsNow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ToolSongList(QWidget* tool, TForm2& main, songdb::SongDatabase& database);

    struct Kept {
        songdb::SongFilter parts;
        QByteArray filterText;
        int recNo = 0; // none once the tables were built anew
        QString namePattern; // the filter box
        QString filterLine;
        bool subDirBoxEnabled = true;
        bool sameList(const Kept& other) const;
    };
    Kept now() const;

    QPointer<QWidget> m_tool;
    TForm2& m_main;
    songdb::SongDatabase& m_database;
    std::optional<Kept> m_kept;
};

} // namespace brenkolt::app::ui
