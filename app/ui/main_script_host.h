#pragma once
// The script window's calls into the main window, the busy guard and the
// settings files.

#include "script/script_host.h"

namespace brenkolt::app {
class SettingsFileAccess;
}

namespace brenkolt::app::ui {

class MainMenuLinks;
class WindowSet;

// Display mode's hooks, the shortcut bar and the beat display are not wired
// yet; those calls keep the defaults, which do nothing.
class MainScriptHost final : public script::ScriptHost {
public:
    MainScriptHost(WindowSet& windows, MainMenuLinks& links, SettingsFileAccess& settingsFile)
        : m_windows(windows), m_links(links), m_settingsFile(settingsFile)
    {
    }

    void clearActiveFunctionName() override;
    void clearMonitorWasVisible() override;
    void writeSettingsFiles() override;
    bool isMainWindowMinimized() const override;
    void minimizeMainWindow() override;
    void restoreMainWindow() override;
    void setMainWindowFormStyleNormal() override;
    void setMainTimeSignatureAuto() override;

private:
    WindowSet& m_windows;
    MainMenuLinks& m_links;
    SettingsFileAccess& m_settingsFile;
};

} // namespace brenkolt::app::ui
