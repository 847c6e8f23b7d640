#pragma once
// The Music Finder's side of performing, of the main window's timers and of
// display mode. The Music Finder window is a stand-in so far: its steps work
// on the window that exists and keep display mode's flags here.

#include "foundation/monitor_table.h"
#include "perform/display_mode_host.h"
#include "perform/main_timers_host.h"
#include "perform/perform_host.h"

class QWidget;

namespace brenkolt::platform {
class Desktop;
}

namespace brenkolt::perform {
class MusicFinderHandOver;
}

namespace brenkolt::musicfinder::ui {

class TForm6;

class MusicFinderViews final : public perform::PerformMusicFinder,
                               public perform::MusicFinderTimersView,
                               public perform::MusicFinderView {
public:
    // The windows may be null: the Music Finder, "Load csv file" and "Export".
    MusicFinderViews(TForm6* finder, QWidget* loadCsv, QWidget* exportWindow,
                     const foundation::MonitorRectTable& monitors, const platform::Desktop& desktop);

    // --- PerformMusicFinder
    bool MusicFinderVisible() const override;
    int MusicFinderMonitor() const override;
    void HideMusicFinderWindows() override;

    // --- MusicFinderTimersView
    bool musicFinderWindowVisible() const override;
    void setMusicFinderWindowVisible(bool visible) override;
    void bringMusicFinderForward() override;
    bool MusicFinderCompressing() const override;
    bool IsCursorOutsideMusicFinder() const override;
    void showMusicFinderCompressMark(const QString& caption) override;
    void RepaintMusicFinder() override;
    void stopMusicFinderHidingMainWindow() override;

    // --- MusicFinderView
    bool pointerOutsideMusicFinder() const override;
    bool musicFinderShown() const override;
    void showMusicFinder() override;
    QRect musicFinderBounds() const override;
    void setMusicFinderBounds(const QRect& bounds) override;
    void setMusicFinderToolsEnabled(bool enabled) override;
    void bringMusicFinderToFront() override;
    void hideMusicFinderForViewer() override;
    void enableMusicFinderTools() override;

    // The hand-over that decides whether the pointer has left the window.
    void setHandOver(const perform::MusicFinderHandOver* handOver) { m_handOver = handOver; }

private:
    TForm6* m_finder;
    QWidget* m_loadCsv;
    QWidget* m_export;
    const foundation::MonitorRectTable& m_monitors;
    const platform::Desktop& m_desktop;
    const perform::MusicFinderHandOver* m_handOver = nullptr;
};

} // namespace brenkolt::musicfinder::ui
