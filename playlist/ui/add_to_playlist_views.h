#pragma once
// "Add to playlist"'s side of display mode and of the main window's timers.

#include "perform/display_mode_host.h"
#include "perform/main_timers_host.h"

namespace brenkolt::playlist::ui {

class TForm18;

class AddToPlaylistViews final : public perform::AddToPlaylistView, public perform::AddToPlaylistWindowView {
public:
    // addTo may be null: the program has no "Add to playlist" window.
    explicit AddToPlaylistViews(TForm18* addTo);

    // --- AddToPlaylistView
    bool addToPlaylistEmpty() const override;
    void fillPlaylistNames() override;
    QRect addToPlaylistBounds() const override;
    void moveAddToPlaylist(QPoint topLeft) override;
    void showAddToPlaylist() override;
    bool addToPlaylistAsking() const override;
    void leaveAddToPlaylist() override;

    // --- AddToPlaylistWindowView
    bool AddToPlaylistVisible() const override;

private:
    TForm18* m_addTo;
};

} // namespace brenkolt::playlist::ui
