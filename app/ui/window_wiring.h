#pragma once
// Once the windows exist, the program hands them the links to each other that
// could not be given at creation: the menu's links, the script window's host
// the Set Style window's sender, Setup's trigger edits, the Playlist window's
// logic, the main menu's database builds, the MIDI input with the beat display,
// the document viewers and the performance with display mode.

#include <memory>

namespace brenkolt::foundation {
class AppContext;
class MessageService;
class SettingsFileAccess;
} // namespace brenkolt::foundation
namespace brenkolt::platform {
class DesktopWindows;
}
namespace brenkolt::bank {
class FileLinks;
}
namespace brenkolt::midi {
class GetStyleBox;
class MidiInputHandlers;
class MidiLoopbackBackend;
class MidiPorts;
class MidiPortSelection;
struct MidiInputLinks;
struct RegistrationState;
} // namespace brenkolt::midi
namespace brenkolt::perform {
class ExternalViewers;
class PlaylistChooser;
struct PlaybackState;
} // namespace brenkolt::perform
namespace brenkolt::midi::ui {
class BeatDisplayForm;
class CallPages;
} // namespace brenkolt::midi::ui
namespace brenkolt::script {
class BeatClockCounters;
} // namespace brenkolt::script
namespace brenkolt::script::ui {
class BeatDisplayFormLink;
}
namespace brenkolt::playlist {
class ListenTable;
class PlaylistBuilder;
class PlaylistController;
struct PlaylistContext;
} // namespace brenkolt::playlist
namespace brenkolt::songdb {
class FnrLinks;
class LinkedFilePlayback;
}
namespace brenkolt::musicfinder {
class BankExport;
}
namespace brenkolt::songdb::ui {
class BankTools;
class ListenTablePlaylists;
} // namespace brenkolt::songdb::ui

namespace brenkolt::app::ui {

class BeatDisplayRelay;
class MainMusicFinderEffects;
class MainMusicFinderHost;
class MainMidiInputHost;
class MainPerformanceLink;
class MainScriptMonitorLink;
class MainScriptPlayerLink;
class MainViewerHost;
class MainBankToolsWindow;
class MainChangeEntriesWindow;
class MainLinkRewriteWindow;
class MainSongImportWindow;
class MainBankExportWindow;
class MainMediaPlayback;
class MainCreateDatabaseHost;
class MainMenuLinks;
class MainPlaylistChooser;
class MainScreenConversion;
class MainPlaylistLink;
class MainScriptHost;
class MainScriptRunnerHost;
class MainViewerPages;
class QueuedHookWindows;
class ShortcutBarCommands;
class WindowSet;
struct PerformanceParts;

// Owns the adapters it hands out; it must outlive the windows' use of them.
class WindowWiring {
public:
    // ports may be null (no MIDI): the Set Style window then sends nothing;
    // without midiPorts no input reaches the handlers. Without desktopWindows
    // the viewers find no windows of other programs and display mode installs
    // no hooks. Without ports the performance runs on ports of its own that
    // list no devices: songs open their documents and nothing is sent.
    WindowWiring(foundation::AppContext& context, WindowSet& windows, foundation::SettingsFileAccess& settingsFile,
                 midi::MidiPortSelection* ports, midi::MidiPorts* midiPorts = nullptr,
                 platform::DesktopWindows* desktopWindows = nullptr);
    ~WindowWiring();
    WindowWiring(const WindowWiring&) = delete;
    WindowWiring& operator=(const WindowWiring&) = delete;

    MainMenuLinks& menuLinks() { return *m_menuLinks; }
    MainScriptHost& scriptHost() { return *m_scriptHost; }
    // Null when the program has no Playlist window.
    playlist::PlaylistController* playlistController() { return m_playlistController.get(); }
    playlist::ListenTable* listenTable() { return m_listenTable; }
    // The main window's playlist chooser and its controls; null without the
    // main or the Playlist window.
    perform::PlaylistChooser* playlistChooser() { return m_playlistChooser.get(); }
    MainPlaylistChooser* playlistChooserView() { return m_playlistChooserView.get(); }
    // The target-screen panel's conversion; null without the main window.
    MainScreenConversion* screenConversion() { return m_screenConversion.get(); }
    midi::MidiInputHandlers& inputHandlers() { return *m_inputHandlers; }
    // Null when the program has no main window.
    midi::ui::BeatDisplayForm* beatDisplay() { return m_beatDisplay.get(); }
    perform::ExternalViewers& viewers() { return *m_viewers; }
    MainPerformanceLink& performanceLink() { return *m_performanceLink; }
    midi::ui::CallPages& callPages() { return *m_callPages; }
    // Null when the program has no main window or no shortcut bar.
    PerformanceParts* performance() { return m_performance.get(); }
    // The link writers of banks, over the windows' choices.
    bank::FileLinks& fileLinks() { return *m_fileLinks; }
    // What the navigator's Delete and Edit on the FNR column call
    // (songdb::FnrColumnActions).
    songdb::FnrLinks& fnrLinks() { return *m_fnrLinks; }
    // Media playback and the linked-file lists' "Play"; null without the main
    // window or the shortcut bar.
    MainMediaPlayback* mediaPlayback() { return m_media.get(); }
    songdb::LinkedFilePlayback* linkedFilePlayback();

private:
    std::unique_ptr<MainMenuLinks> m_menuLinks;
    std::unique_ptr<MainScriptHost> m_scriptHost;
    std::unique_ptr<midi::GetStyleBox> m_getStyleBox;

    void wireMidiInput(foundation::AppContext& context, WindowSet& windows, foundation::SettingsFileAccess& settingsFile,
                       midi::MidiPortSelection* ports, midi::MidiPorts* midiPorts);
    void wireViewers(foundation::AppContext& context, WindowSet& windows, platform::DesktopWindows* desktopWindows);
    void wirePlaylist(foundation::AppContext& context, WindowSet& windows);
    void wireDatabaseBuilds(foundation::AppContext& context, WindowSet& windows, foundation::SettingsFileAccess& settingsFile);
    void wireScriptPlayer(foundation::AppContext& context, WindowSet& windows);
    void wirePerformance(foundation::AppContext& context, WindowSet& windows, foundation::SettingsFileAccess& settingsFile,
                         midi::MidiPortSelection* ports, midi::MidiPorts* midiPorts,
                         platform::DesktopWindows* desktopWindows);
    static void connectSongGridPointer(foundation::AppContext& context, WindowSet& windows, PerformanceParts& parts,
                                       const perform::PlaybackState& playback);

    // The session's, once the Playlist window is wired.
    playlist::PlaylistContext* m_playlistContext = nullptr;
    playlist::ListenTable* m_listenTable = nullptr;
    std::unique_ptr<MainPlaylistLink> m_playlistLink;
    std::unique_ptr<playlist::PlaylistController> m_playlistController;
    std::unique_ptr<MainPlaylistChooser> m_playlistChooserView;
    std::unique_ptr<perform::PlaylistChooser> m_playlistChooser;
    std::unique_ptr<MainScreenConversion> m_screenConversion;
    std::unique_ptr<MainCreateDatabaseHost> m_createDatabaseHost;
    std::unique_ptr<songdb::ui::ListenTablePlaylists> m_buildPlaylists;
    std::unique_ptr<MainBankToolsWindow> m_bankToolsWindow;
    std::unique_ptr<MainChangeEntriesWindow> m_changeEntriesWindow;
    std::unique_ptr<MainLinkRewriteWindow> m_linkRewriteWindow;
    std::unique_ptr<MainSongImportWindow> m_songImportWindow;
    std::unique_ptr<songdb::ui::BankTools> m_bankTools;
    std::unique_ptr<MainBankExportWindow> m_bankExportWindow;
    std::unique_ptr<musicfinder::BankExport> m_bankExport;
    std::unique_ptr<bank::FileLinks> m_fileLinks;
    std::unique_ptr<songdb::FnrLinks> m_fnrLinks;
    std::unique_ptr<playlist::PlaylistBuilder> m_playlistBuilder;

    std::unique_ptr<MainMidiInputHost> m_inputHost;
    std::unique_ptr<MainScriptMonitorLink> m_monitorLink;
    std::unique_ptr<MainScriptPlayerLink> m_playerLink;
    std::unique_ptr<BeatDisplayRelay> m_beatRelay;
    std::unique_ptr<midi::MidiInputLinks> m_inputLinks;
    std::unique_ptr<midi::MidiInputHandlers> m_inputHandlers;
    midi::MidiPorts* m_midiPorts = nullptr;
    std::unique_ptr<MainPerformanceLink> m_performanceLink;
    std::unique_ptr<midi::ui::BeatDisplayForm> m_beatDisplay;

    std::unique_ptr<platform::DesktopWindows> m_noDesktopWindows;
    std::unique_ptr<MainViewerHost> m_viewerHost;
    std::unique_ptr<perform::ExternalViewers> m_viewers;
    std::unique_ptr<midi::ui::CallPages> m_callPages;

    WindowSet& m_windows;
    std::unique_ptr<MainScriptRunnerHost> m_scriptRunnerHost;
    std::unique_ptr<script::BeatClockCounters> m_scriptCounters;
    std::unique_ptr<MainViewerPages> m_scriptPages;
    std::unique_ptr<script::ui::BeatDisplayFormLink> m_scriptBeatDisplay;

    // The performance, last: it goes first, while everything it reaches is there.
    foundation::MessageService* m_messages = nullptr;
    std::unique_ptr<midi::MidiLoopbackBackend> m_noMidiBackend;
    std::unique_ptr<midi::MidiPorts> m_noMidiPorts;
    std::unique_ptr<midi::MidiPortSelection> m_noPortSelection;
    std::unique_ptr<midi::RegistrationState> m_registrationState;
    std::unique_ptr<QueuedHookWindows> m_hookWindows;
    std::unique_ptr<MainMediaPlayback> m_media;
    std::unique_ptr<PerformanceParts> m_performance;
    std::unique_ptr<ShortcutBarCommands> m_shortcutCommands;
    std::unique_ptr<MainMusicFinderEffects> m_musicFinderEffects;
    std::unique_ptr<MainMusicFinderHost> m_musicFinderHost;
};

} // namespace brenkolt::app::ui
