#pragma once
// Once the windows exist, the program hands them the links to each other that
// could not be given at creation: the menu's links, the script window's host
// the Set Style window's sender and Setup's trigger edits.

#include <memory>

namespace brenkolt::app {
class AppContext;
class SettingsFileAccess;
} // namespace brenkolt::app
namespace brenkolt::midi {
class GetStyleBox;
class MidiPortSelection;
} // namespace brenkolt::midi
namespace brenkolt::script {
class RecordSettings;
}

namespace brenkolt::app::ui {

class MainMenuLinks;
class MainScriptHost;
class WindowSet;

// Owns the adapters it hands out; it must outlive the windows' use of them.
class WindowWiring {
public:
    // ports may be null (no MIDI): the Set Style window then sends nothing.
    WindowWiring(AppContext& context, WindowSet& windows, SettingsFileAccess& settingsFile,
                 midi::MidiPortSelection* ports);
    ~WindowWiring();
    WindowWiring(const WindowWiring&) = delete;
    WindowWiring& operator=(const WindowWiring&) = delete;

    MainMenuLinks& menuLinks() { return *m_menuLinks; }
    MainScriptHost& scriptHost() { return *m_scriptHost; }

private:
    std::unique_ptr<MainMenuLinks> m_menuLinks;
    std::unique_ptr<MainScriptHost> m_scriptHost;
    std::unique_ptr<script::RecordSettings> m_recordSettings;
    std::unique_ptr<midi::GetStyleBox> m_getStyleBox;
};

} // namespace brenkolt::app::ui
