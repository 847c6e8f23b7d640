#pragma once
// A Music Finder host that does nothing, for tests and benchmarks that drive
// the Music Finder's windows without a main window around them.
// Tests that watch one call override it.

#include "musicfinder/ui/music_finder_host.h"

namespace brenkolt::test {

class QuietMusicFinderHost : public musicfinder::ui::MusicFinderHost {
public:
    void showMainWindow() override {}
    void hideMainWindow() override {}
    void bringMainWindowToFront() override {}
    bool displayButtonShown() const override { return displayButton; }
    void showShortcutBar() override {}
    void returnToDisplayMode() override {}
    void exitToDisplayMode(bool) override {}
    bool pointerOutsideWindow() const override { return false; }
    void parkPointerAtShortcutBar() override {}
    QString gridHint() const override { return {}; }
    void showTimedNoteOnMainWindow(const QString&, int) override {}
    void dressWindow(QWidget*) override {}
    bool anotherToolHasTheFront() const override { return false; }
    QRect shownPlaylistBounds() const override { return {}; }
    void movePlaylistTo(const QPoint&) override {}
    void emptyMainSongList() override { ++mainSongListEmptied; }
    void showHints(bool) override {}

    bool displayButton = false;
    int mainSongListEmptied = 0;
};

} // namespace brenkolt::test
