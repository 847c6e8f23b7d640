#pragma once
// The main menu's calls into other parts, answered with the main window's own
// controls where those parts live there.

#include "app/tool_openers.h"
#include "app/update_check.h"

#include <functional>

namespace brenkolt::foundation {
class AppContext;
} // namespace brenkolt::foundation

namespace brenkolt::app::ui {

class WindowSet;

// The menu's links; the viewers' titles are not kept yet, so clearing them
// does nothing.
class MainMenuLinks final : public MenuLinks {
public:
    MainMenuLinks(WindowSet& windows, foundation::AppContext& context) : m_windows(windows), m_context(context) {}

    // Fetches the version text from UpdateAddress of BrenkoltExtra.ini and
    // tells of a newer version or of a server that cannot be reached.
    void CheckForUpdate() override;
    // Lets a test answer "offline?" or shorten the time-out.
    void setUpdateCheckAdjustment(std::function<void(UpdateCheckOptions&)> adjust)
    {
        m_adjustUpdateCheck = std::move(adjust);
    }
    void resetLinkModeToPlay(bool allowOtherModes) override;
    void allowDirectoryEntryChanges() override;
    // The session's flag: the names are the cleaner's again.
    void ClearRenamedFilesPending() override;
    // The display mode's own flag: its end shows the script window again by it.
    bool MonitorWasVisible() const override;
    void SetMonitorWasVisible() override;
    void SetSavedMouse(int SavedMouseX, int SavedMouseY) override;
    void ClearViewerTitles() override {}

    // The script window's Exit clears it: the window is not brought back.
    void clearMonitorWasVisible();

private:
    WindowSet& m_windows;
    foundation::AppContext& m_context;
    std::function<void(UpdateCheckOptions&)> m_adjustUpdateCheck;
};

} // namespace brenkolt::app::ui
