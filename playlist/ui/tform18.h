#pragma once
// The "Add to playlist" window, for now with the controls that the start-up,
// the main window and the menu touch; its own subsystem fills in the rest.

#include <QWidget>

namespace brenkolt::playlist::ui {

// Adds the current song to playlists.
class TForm18 : public QWidget {
    Q_OBJECT
public:
    explicit TForm18(QWidget* parent = nullptr);
};

} // namespace brenkolt::playlist::ui
