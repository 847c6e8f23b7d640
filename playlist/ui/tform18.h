#pragma once
// The "Add to playlist" window: display mode opens it over the main window;
// a double-click adds the song selected in the main grid to a playlist or
// makes a new playlist, and leaving it hands control back to display mode.

#include "foundation/user_message.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace brenkolt::platform::dbf {
class Table;
}

namespace brenkolt::playlist {
struct PlaylistContext;
}

namespace brenkolt::playlist::ui {

// What the window is handed by the program.
struct AddToPlaylistLinks {
    const PlaylistContext* playlists = nullptr;
    // The main song table; null while none is open.
    std::function<const platform::dbf::Table*()> songTable;
    // Shows a timed note over this window (overMain false) or the main window.
    std::function<void(const foundation::UserMessage& note, bool overMain, int ms)> showNote;
    // Asks for a new playlist's name; false when the user cancels.
    std::function<bool(QString& name)> askPlaylistName;
    // Display mode resumes and the shortcut bar gets its texts back.
    std::function<void()> resumeDisplayMode;
    // The shortcut bar shrinks to nothing while this window is in front.
    std::function<void()> collapseShortcutBar;
};

// Adds the current song to playlists.
class TForm18 : public QWidget {
    Q_OBJECT
public:
    explicit TForm18(QWidget* parent = nullptr);

    void setLinks(AddToPlaylistLinks links) { m_links = std::move(links); }
    const AddToPlaylistLinks& links() const { return m_links; }
    // Setup's drive letter choice (an index of its "Drive" list).
    void selectDrive(int index);

    void FormCreate();
    void FormActivate();
    void FormMouseLeave();
    // The close is always refused: the window is only hidden.
    bool FormCloseQuery();
    void BitBtn1Click();
    void ListBox1DblClick();
    // The playlist names with "+ New list", filled again.
    void fillPlaylistNames();
    // The double-click's question for a new list's name is open.
    bool asking() const { return m_asking; }

    QListWidget* ListBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QPushButton* BitBtn1 = nullptr;

protected:
    bool event(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void addSong(const QString& name);
    void createPlaylist();

    AddToPlaylistLinks m_links;
    // A question or note of the double-click is open: the pointer leaving
    // for it does not end the window.
    bool m_picking = false;
    bool m_asking = false;
};

} // namespace brenkolt::playlist::ui
