#pragma once
// Once the windows exist, the program hands them the links to each other that
// could not be given at creation: the menu's links, the script window's host
// the Set Style window's sender, Setup's trigger edits, the Playlist window's
// logic and the main menu's database builds.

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
namespace brenkolt::playlist {
class ListenTable;
class PlaylistController;
class PlaylistFile;
struct PlaylistContext;
} // namespace brenkolt::playlist
namespace brenkolt::songdb::ui {
class ListenTablePlaylists;
}

namespace brenkolt::app::ui {

class AllLinksPresent;
class MainCreateDatabaseHost;
class MainMenuLinks;
class MainPlaylistLink;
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
    // Null when the program has no Playlist window.
    playlist::PlaylistController* playlistController() { return m_playlistController.get(); }
    playlist::ListenTable* listenTable() { return m_listenTable.get(); }

private:
    std::unique_ptr<MainMenuLinks> m_menuLinks;
    std::unique_ptr<MainScriptHost> m_scriptHost;
    std::unique_ptr<script::RecordSettings> m_recordSettings;
    std::unique_ptr<midi::GetStyleBox> m_getStyleBox;

    void wirePlaylist(AppContext& context, WindowSet& windows);
    void wireDatabaseBuilds(AppContext& context, WindowSet& windows, SettingsFileAccess& settingsFile);

    std::unique_ptr<playlist::PlaylistFile> m_playlistFile;
    std::unique_ptr<playlist::PlaylistContext> m_playlistContext;
    std::unique_ptr<AllLinksPresent> m_songTypes;
    std::unique_ptr<playlist::ListenTable> m_listenTable;
    std::unique_ptr<MainPlaylistLink> m_playlistLink;
    std::unique_ptr<playlist::PlaylistController> m_playlistController;
    std::unique_ptr<MainCreateDatabaseHost> m_createDatabaseHost;
    std::unique_ptr<songdb::ui::ListenTablePlaylists> m_buildPlaylists;
};

} // namespace brenkolt::app::ui
