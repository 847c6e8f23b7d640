#pragma once
// The main menu's calls into other parts, answered with the main window's own
// controls where those parts live there.

#include "app/tool_openers.h"

namespace brenkolt::app::ui {

class WindowSet;

// The menu's links; the update check, the file cleaner and the viewers are
// not built yet, so their calls do nothing.
class MainMenuLinks final : public MenuLinks {
public:
    explicit MainMenuLinks(WindowSet& windows) : m_windows(windows) {}

    void CheckForUpdate() override {}
    void resetLinkModeToPlay(bool allowOtherModes) override;
    void allowDirectoryEntryChanges() override;
    void ClearRenamedFilesPending() override {}
    bool RebuildDatabaseOnExit() const override { return false; }
    bool MonitorWasVisible() const override { return m_monitorWasVisible; }
    void SetMonitorWasVisible() override { m_monitorWasVisible = true; }
    void SetSavedMouse(int SavedMouseX, int SavedMouseY) override;
    void ClearViewerTitles() override {}

    // The script window clears the flag when display mode ends there.
    void clearMonitorWasVisible() { m_monitorWasVisible = false; }

private:
    WindowSet& m_windows;
    bool m_monitorWasVisible = false;
};

} // namespace brenkolt::app::ui
