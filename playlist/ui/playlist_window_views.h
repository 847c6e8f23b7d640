#pragma once
// The playlist window's side of performing, of the main window's timers and of
// leaving display mode.

#include "foundation/monitor_table.h"
#include "perform/display_exit_host.h"
#include "perform/main_timers_host.h"
#include "perform/perform_host.h"

namespace brenkolt::playlist::ui {

class TForm4;

class PlaylistWindowViews final : public perform::PerformPlaylist,
                                  public perform::PlaylistStepView,
                                  public perform::PlaylistExitView {
public:
    // playlist may be null: the program has no playlist window.
    PlaylistWindowViews(TForm4* playlist, const foundation::MonitorRectTable& monitors);

    // --- PerformPlaylist
    bool PlaylistVisible() const override;
    void ShowPlaylistInFront() override;
    void HidePlaylist() override;
    int PlaylistMonitor() const override;
    void SetPlaylistFormStyleNormal() override;

    // --- PlaylistStepView
    bool playlistWindowVisible() const override;
    void setPlaylistWindowVisible(bool visible) override;
    void bringPlaylistForward() override;
    // Also PlaylistExitView's.
    void setPlaylistNextEnabled(bool enabled) override;
    QRect playlistNextButtonRect() const override;
    void playNextPlaylistSong() override;

    // --- PlaylistExitView
    bool playlistShown() const override;
    void showPlaylist() override;
    void restorePlaylistPosition() override;
    void nextPlaylistSong() override;
    void keepPlaylistOnTop(bool onTop) override;

private:
    // The window comes up only while it holds a list.
    bool mayShow() const;
    TForm4* m_playlist;
    const foundation::MonitorRectTable& m_monitors;
};

} // namespace brenkolt::playlist::ui
