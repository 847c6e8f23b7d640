#pragma once
// The pieces of a performance the main window's wiring owns over the session's
// shared state: display mode with its ways out and the shortcut bar's texts, the song
// performer and the main window's timers, and each window's views. They call
// each other in every direction, so the views reach the others through this
// one value, which lives as long as the windows.

#include "perform/display_mode_state.h"
#include "perform/performance_state.h"

#include <memory>

class QObject;

namespace brenkolt::midi {
class MidiInputGates;
class RegistrationSelect;
} // namespace brenkolt::midi
namespace brenkolt::midi::ui {
class AudioLinkViews;
class BeatDisplayViews;
class CallPagesViews;
} // namespace brenkolt::midi::ui
namespace brenkolt::musicfinder::ui {
class MusicFinderViews;
}
namespace brenkolt::playlist::ui {
class AddToPlaylistViews;
class PlaylistWindowViews;
} // namespace brenkolt::playlist::ui
namespace brenkolt::sync::ui {
class CleanerViews;
}
namespace brenkolt::perform {
class DisplayMode;
class DisplayModeExits;
class MainTimers;
class MusicFinderHandOver;
class PerformRows;
class ShortcutBarLegends;
class SongPerformer;
class SongRows;
} // namespace brenkolt::perform
namespace brenkolt::script::ui {
class Form17ShortcutBar;
class ScriptWindowViews;
class ShortcutBarViews;
} // namespace brenkolt::script::ui

namespace brenkolt::app::ui {

class InfoWindowViews;
class MainDisplayViews;
class MainPlaylistLink;
class MainSongListViews;
class MainWindowPerformView;
class ProgramViews;

struct PerformanceParts {
    PerformanceParts(perform::PerformanceState& performance, perform::DisplayModeState& display);
    ~PerformanceParts();
    PerformanceParts(const PerformanceParts&) = delete;
    PerformanceParts& operator=(const PerformanceParts&) = delete;

    // The session's; they outlive the parts.
    perform::PerformanceState& performance;
    perform::DisplayModeState& display;

    // The MIDI input's gates; the Playlist window's trigger block goes there.
    midi::MidiInputGates* gates = nullptr;

    // The windows' side, each window's views beside the window: the program
    // around them, the main window's, the info window's, the playlist's, "Add
    // to playlist"'s, the Music Finder's, the cleaner's, the script window's,
    // the shortcut bar's, the beat display's, the call pages' and the Audio
    // link's.
    std::unique_ptr<ProgramViews> program;
    std::unique_ptr<MainWindowPerformView> mainWindow;
    std::unique_ptr<MainSongListViews> songList;
    std::unique_ptr<MainDisplayViews> mainDisplay;
    std::unique_ptr<InfoWindowViews> info;
    std::unique_ptr<playlist::ui::PlaylistWindowViews> playlistWindow;
    std::unique_ptr<playlist::ui::AddToPlaylistViews> addToPlaylist;
    std::unique_ptr<musicfinder::ui::MusicFinderViews> musicFinder;
    std::unique_ptr<sync::ui::CleanerViews> cleaner;
    std::unique_ptr<script::ui::ScriptWindowViews> scriptWindow;
    std::unique_ptr<script::ui::ShortcutBarViews> shortcutBarViews;
    std::unique_ptr<midi::ui::BeatDisplayViews> beatDisplay;
    std::unique_ptr<midi::ui::CallPagesViews> callPages;
    std::unique_ptr<midi::ui::AudioLinkViews> audioLink;
    // The context of the windows' connections to performing: they end with it.
    std::unique_ptr<QObject> connections;
    QObject* nextSongHover = nullptr;

    std::unique_ptr<script::ui::Form17ShortcutBar> shortcutBar;
    std::unique_ptr<perform::ShortcutBarLegends> legends;
    std::unique_ptr<perform::DisplayMode> displayMode;
    std::unique_ptr<perform::DisplayModeExits> exits;
    std::unique_ptr<perform::PerformRows> performRows;
    std::unique_ptr<perform::SongRows> songRows;
    std::unique_ptr<midi::RegistrationSelect> select;
    std::unique_ptr<perform::SongPerformer> performer;
    std::unique_ptr<perform::MainTimers> timers;
    // The Music Finder giving the viewer back; it goes first, before the
    // parts it drives.
    std::unique_ptr<perform::MusicFinderHandOver> handOver;
};

class WindowSet;

// The windows' connections of performing: the grid's double-click, "Next
// song" with its mouse handlers, "Stop", "Playlist" and the playlist's
// double-click go to the performer and the timers; the main window's
// activation starts and pauses the timers' housekeeping; the playlist controller and the MIDI clock
// share the performance's values. Call once the parts are all built.
// playlistLink may be null (no playlist window).
void connectPerformance(WindowSet& windows, PerformanceParts& parts, MainPlaylistLink* playlistLink);

// Undoes what connectPerformance bound outside the windows (the playlist
// link's and the MIDI clock's references), before the parts go away.
void disconnectPerformance(WindowSet& windows, PerformanceParts& parts, MainPlaylistLink* playlistLink);

} // namespace brenkolt::app::ui
