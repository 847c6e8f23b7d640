#pragma once
// The Music Finder window's reach into the rest of the program: the main
// window, the shortcut bar, the return to display mode and the grid's help.

#include "musicfinder/ui/music_finder_host.h"

namespace brenkolt::foundation {
class AppContext;
}

namespace brenkolt::app::ui {

class WindowSet;
struct PerformanceParts;

class MainMusicFinderHost final : public musicfinder::ui::MusicFinderHost {
public:
    MainMusicFinderHost(foundation::AppContext& context, WindowSet& windows, PerformanceParts& parts);

    void showMainWindow() override;
    void hideMainWindow() override;
    void bringMainWindowToFront() override;
    bool displayButtonShown() const override;
    void showShortcutBar() override;
    void returnToDisplayMode() override;
    bool pointerOutsideWindow() const override;
    void parkPointerAtShortcutBar() override;
    QString gridHint() const override;
    void clearActiveFunction() override;
    void showTimedNoteOnMainWindow(const QString& text, int ms) override;

private:
    foundation::AppContext& m_context;
    WindowSet& m_windows;
    PerformanceParts& m_parts;
};

} // namespace brenkolt::app::ui
