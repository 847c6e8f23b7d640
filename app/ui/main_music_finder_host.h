#pragma once
// The Music Finder window's reach into the rest of the program: the main
// window, the shortcut bar, the return to display mode and the grid's help.

#include "musicfinder/ui/music_finder_host.h"

namespace brenkolt::foundation {
class AppContext;
}
namespace brenkolt::perform {
struct PlaybackState;
}

namespace brenkolt::app::ui {

class WindowSet;
struct PerformanceParts;

class MainMusicFinderHost final : public musicfinder::ui::MusicFinderHost {
public:
    // The playback state may be null: no external player is then known.
    MainMusicFinderHost(foundation::AppContext& context, WindowSet& windows, PerformanceParts& parts,
                        const perform::PlaybackState* playback = nullptr);

    void showMainWindow() override;
    void hideMainWindow() override;
    void bringMainWindowToFront() override;
    bool displayButtonShown() const override;
    void showShortcutBar() override;
    void returnToDisplayMode() override;
    void exitToDisplayMode(bool mainWindowWanted) override;
    bool pointerOutsideWindow() const override;
    void parkPointerAtShortcutBar() override;
    QString gridHint() const override;
    void showTimedNoteOnMainWindow(const QString& text, int ms) override;
    void dressWindow(QWidget* window) override;
    bool anotherToolHasTheFront() const override;
    QRect shownPlaylistBounds() const override;
    void movePlaylistTo(const QPoint& topLeft) override;
    void emptyMainSongList() override;
    void showHints(bool show) override;

private:
    foundation::AppContext& m_context;
    WindowSet& m_windows;
    PerformanceParts& m_parts;
    const perform::PlaybackState* m_playback;
};

} // namespace brenkolt::app::ui
