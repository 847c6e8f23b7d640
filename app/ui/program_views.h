#pragma once
// What performing, the timers and display mode need of the program beyond any
// one window: the messages and the busy guard, the tools' and Setup's
// windows, the pointer, the monitors, and the performance's own parts
// (performer, display mode, its ways out, the timers and the viewers) that the
// windows' events reach.

#include "perform/display_mode_host.h"
#include "perform/main_timers_host.h"
#include "perform/perform_host.h"

#include <optional>

namespace brenkolt::foundation {
class AppContext;
}
namespace brenkolt::platform {
class DesktopWindows;
}
namespace brenkolt::perform {
class ExternalViewers;
}

namespace brenkolt::app::ui {

class WindowSet;
struct PerformanceParts;

class ProgramViews final : public perform::PerformHost,
                           public perform::PerformDisplayMode,
                           public perform::ApplicationView,
                           public perform::SongPlayer,
                           public perform::DisplayProgramView {
public:
    ProgramViews(foundation::AppContext& context, WindowSet& windows, PerformanceParts& parts,
                 perform::ExternalViewers& viewers, platform::DesktopWindows& desktopWindows);
    ~ProgramViews() override;
    ProgramViews(const ProgramViews&) = delete;
    ProgramViews& operator=(const ProgramViews&) = delete;

    // --- PerformHost
    void ShowMessage(const foundation::UserMessage& message, perform::SongSourceWindow over) override;
    void ShowTimedNote(const foundation::UserMessage& message, int ms, bool quiet) override;
    bool SyncOrCreateActive() const override;
    bool ToolWindowVisible() const override;
    bool SetupWindowVisible() const override;
    void runDisplayRequest() override;
    void holdInputPauseEnd() override;
    void scheduleInputPauseEnd(int intervalMs) override;
    bool IsProcessRunning(const QString& ExeName) override;

    // --- PerformDisplayMode
    void InstallDisplayHooks() override;
    void RemoveDisplayHooks() override;
    void PerformanceStartEnded() override;
    void GetShortcutBarPosition(int& X, int& Y) override;
    void MoveMouseTo(int X, int Y) override;
    int ForegroundMonitor() override;
    foundation::MonitorRect monitorBounds(int monitor) const override;

    // --- ApplicationView (ActiveFunctionName is DisplayProgramView's too)
    bool MessageWindowOpen() const override;
    void ShowTimedNote(const foundation::UserMessage& message, int ms) override;
    void ShowAlert(const foundation::UserMessage& message) override;
    QString ActiveFunctionName() const override;
    void setPointerShape(perform::PointerShape shape) override;

    // --- SongPlayer
    void PerformSong(const QString& Bank, const QString& NR, const QString& SubDir, const QString& Mem,
                     const QString& PDF, const QString& TXT, QChar Mode) override;
    void playNextSong() override;
    void StopDisplayHooks() override;
    void LeaveDisplayMode(bool Restore) override;
    void NextSongFromDisplay() override;
    void TurnViewerPage() override;
    void ActivateWindowByTitle(const QString& title) override;
    void preferScoreWindow() override;
    void HideFormsAndHookInput() override;

    // --- DisplayProgramView
    void runViewerRequests() override;
    bool viewerWindowCame() override;
    bool programWindowTakesKeys(quint64 window) const override;
    void layWindowsAfterDisplayMode() override;
    void scheduleInputResume(int ms) override;
    void movePointerTo(int X, int Y) override;
    void showTimedNote(const foundation::UserMessage& message, int ms) override;

private:
    foundation::AppContext& m_context;
    WindowSet& m_windows;
    PerformanceParts& m_parts;
    perform::ExternalViewers& m_viewers;
    platform::DesktopWindows& m_desktopWindows;
    std::optional<perform::PointerShape> m_pointerShape;
};

} // namespace brenkolt::app::ui
