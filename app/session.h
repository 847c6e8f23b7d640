#pragma once
// The models that live as long as the program does, apart from any window:
// main() makes the session before the first window and ends it after the
// last, so closing a window never loses a song filter, a script or a playlist.

#include "app/extra_settings.h"
#include "app/tool_run_state.h"
#include "foundation/user_message.h"

#include <QList>
#include <QString>

#include <functional>
#include <utility>
#include <memory>

namespace brenkolt::foundation {
class EventPump;
struct Settings;
} // namespace brenkolt::foundation
namespace brenkolt::batch {
struct ChangeEntriesState;
class HexCodePatcher;
} // namespace brenkolt::batch
namespace brenkolt::bank {
class BankAnalyzer;
class Catalogues;
} // namespace brenkolt::bank
namespace brenkolt::capture {
class MidiRecorder;
class PartSettings;
class ScriptFilePlayer;
} // namespace brenkolt::capture
namespace brenkolt::midi {
class MidiBackend;
class MidiPortControlAdapter;
class MidiPortSelection;
class MidiPorts;
} // namespace brenkolt::midi
namespace brenkolt::musicfinder {
class CatalogueStyleFinder;
class MusicFinderTable;
struct MusicFinderBrowsing;
} // namespace brenkolt::musicfinder
namespace brenkolt::perform {
struct DisplayModeState;
struct PerformanceState;
} // namespace brenkolt::perform
namespace brenkolt::playlist {
class BankMemorySongTypes;
class ListenTable;
class PlaylistFile;
struct PlaylistContext;
} // namespace brenkolt::playlist
namespace brenkolt::script {
class ScriptEditor;
}
namespace brenkolt::songdb {
class SongDatabase;
class TagLists;
} // namespace brenkolt::songdb

namespace brenkolt::app {

// Owns the song tables, the script, the bank analyser with its last result,
// the Music Finder table and style look-up, the MIDI ports, the playlist
// tables and the performance and display-mode state; windows and their
// adapters hold references to these.
class Session {
public:
    // Without a MIDI backend the session has no ports of its own (tests that
    // bring theirs); programDir ends with "/". The pump is the program's (the
    // context's): the session's long walks run pending events through it.
    Session(foundation::Settings& settings, const QString& programDir, foundation::EventPump& pump,
            midi::MidiBackend* midiBackend = nullptr);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The song tables regs and regsi with their filter.
    songdb::SongDatabase& songDatabase() { return *m_songDatabase; }
    // The tag list of the configuration's Db folder and the pool of new tags,
    // on the folders the settings name now.
    songdb::TagLists& tagLists();
    // The script table, its time marks, the chord list and the run state.
    script::ScriptEditor& script() { return *m_script; }
    // The recorder of incoming MIDI into script(); the keyboard input and the
    // file analysis feed it.
    capture::MidiRecorder& recorder() { return *m_recorder; }
    // The part-setting lines of script() and the "Record setting" values
    // they are read into; the script window hands it to the editor.
    capture::PartSettings& partSettings() { return *m_partSettings; }
    bank::BankAnalyzer& analyzer() { return *m_analyzer; }
    const bank::Catalogues& catalogues() const { return *m_catalogues; }
    // The Music Finder table MfdV13.dbf and its model list, in Setup's MFD
    // folder: the one table object of the Music Finder window, the import and
    // the exports.
    musicfinder::MusicFinderTable& musicFinder() { return *m_musicFinder; }
    // The Music Finder window's filter clauses and marked rows, kept with the table.
    musicfinder::MusicFinderBrowsing& musicFinderBrowsing() { return *m_musicFinderBrowsing; }
    // The style look-up by name over catalogues().styles, for every caller
    // that names a style for a keyboard model.
    const musicfinder::CatalogueStyleFinder& styleFinder() const { return *m_styleFinder; }

    // Null without a MIDI backend.
    midi::MidiPorts* midiPorts() { return m_midiPorts.get(); }
    midi::MidiPortSelection* portSelection() { return m_portSelection.get(); }
    midi::MidiPortControlAdapter* portControl() { return m_portControl.get(); }

    // The playlist file channel, its folders and the listen table.
    playlist::PlaylistFile& playlistFile() { return *m_playlistFile; }
    playlist::PlaylistContext& playlistContext() { return *m_playlistContext; }
    // A stopped cleaner run was completed while the song tables opened: they
    // list banks under names gone from disk and are to be built anew. Reading
    // it clears it.
    bool takeSongTablesStale() { return std::exchange(m_songTablesStale, false); }
    playlist::ListenTable& listenTable() { return *m_listenTable; }
    // Whether a memory links what a playlist entry's viewer needs.
    playlist::BankMemorySongTypes& songTypes() { return *m_songTypes; }
    // Where the playlist's messages are shown; until set they are dropped
    // (answered No).
    void setPlaylistMessages(std::function<bool(const foundation::UserMessage&)> show) { m_playlistMessages = std::move(show); }

    // The program folder, ending with "/".
    const QString& programDir() const { return m_programDir; }
    // The named settings of BrenkoltExtra.ini, read and written with the others.
    ExtraSettings& extraSettings() { return m_extraSettings; }

    perform::PerformanceState& performance() { return *m_performance; }

    // The program's event pump, and with it whether Exit was asked for: set
    // by the main window's "Exit", read by every long loop at its pump call.
    foundation::EventPump& pump() { return m_pump; }

    // The flags several tools share while they change banks or the tables.
    ToolRunState& toolRunState() { return m_toolRunState; }
    bool exitRequested() const;
    void requestExit();
    perform::DisplayModeState& display() { return *m_display; }
    // "Set Hex Code"'s fields and result list, shared by its window and the
    // "Change entries" run.
    batch::HexCodePatcher& hexCode() { return *m_hexCode; }
    // "Change entries"' run state; its RebuildDatabaseOnExit is the one of
    // toolRunState().
    batch::ChangeEntriesState& changeEntries() { return *m_changeEntries; }
    // The player of script files (number pad, number keys, voice sets), with
    // the voice volumes it holds for the whole run; it sends through the
    // session's ports until the wiring names the windows' ones.
    capture::ScriptFilePlayer& scriptFilePlayer() { return *m_scriptFilePlayer; }

private:
    foundation::Settings& m_settings;
    QString m_programDir;
    foundation::EventPump& m_pump;
    ExtraSettings m_extraSettings;
    ToolRunState m_toolRunState;
    // First, so that the script's player, which sends through them, goes before them.
    std::unique_ptr<midi::MidiPorts> m_midiPorts;
    std::unique_ptr<midi::MidiPortSelection> m_portSelection;
    std::unique_ptr<midi::MidiPortControlAdapter> m_portControl;

    std::unique_ptr<songdb::SongDatabase> m_songDatabase;
    std::unique_ptr<songdb::TagLists> m_tagLists;
    std::unique_ptr<script::ScriptEditor> m_script;
    std::unique_ptr<capture::MidiRecorder> m_recorder;
    std::unique_ptr<capture::PartSettings> m_partSettings;
    std::unique_ptr<bank::Catalogues> m_catalogues;
    std::unique_ptr<bank::BankAnalyzer> m_analyzer;
    // After the catalogues, which the finder reads.
    std::unique_ptr<musicfinder::CatalogueStyleFinder> m_styleFinder;
    std::unique_ptr<musicfinder::MusicFinderTable> m_musicFinder;
    std::unique_ptr<musicfinder::MusicFinderBrowsing> m_musicFinderBrowsing;

    std::function<bool(const foundation::UserMessage&)> m_playlistMessages;
    std::unique_ptr<playlist::PlaylistFile> m_playlistFile;
    std::unique_ptr<playlist::PlaylistContext> m_playlistContext;
    bool m_songTablesStale = false;
    // What the open's repairs did, said once the open is over.
    QList<foundation::UserMessage> m_openRepairSaid;
    std::unique_ptr<playlist::BankMemorySongTypes> m_songTypes;
    std::unique_ptr<playlist::ListenTable> m_listenTable;

    std::unique_ptr<perform::PerformanceState> m_performance;
    std::unique_ptr<perform::DisplayModeState> m_display;
    std::unique_ptr<batch::HexCodePatcher> m_hexCode;
    std::unique_ptr<batch::ChangeEntriesState> m_changeEntries;
    std::unique_ptr<capture::ScriptFilePlayer> m_scriptFilePlayer;
};

} // namespace brenkolt::app
