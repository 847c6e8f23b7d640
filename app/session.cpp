// The program's long-lived models, made once before the windows.

#include "app/session.h"

#include "foundation/device_config.h"
#include "foundation/event_pump.h"
#include "foundation/settings.h"
#include "bank/bank_analyzer.h"
#include "bank/catalogues.h"
#include "batch/change_entries.h"
#include "batch/hex_code.h"
#include "capture/midi_recorder.h"
#include "capture/part_settings.h"
#include "capture/script_file_player.h"
#include "midi/midi_port_control_adapter.h"
#include "midi/midi_port_selection.h"
#include "midi/midi_ports.h"
#include "musicfinder/browsing.h"
#include "musicfinder/music_finder_table.h"
#include "musicfinder/style_finder.h"
#include "perform/display_mode_state.h"
#include "perform/performance_state.h"
#include "platform/paths/file_names.h"
#include "playlist/bank_memory_song_types.h"
#include "playlist/listen_table.h"
#include "playlist/playlist_context.h"
#include "playlist/playlist_file.h"
#include "script/script_editor.h"
#include "songdb/song_database.h"
#include "songdb/song_tables.h"
#include "songdb/tag_lists.h"
#include "sync/cleaner_rename_journal.h"

namespace brenkolt::app {

Session::Session(foundation::Settings& settings, const QString& programDir, foundation::EventPump& pump,
                 midi::MidiBackend* midiBackend)
    : m_settings(settings), m_programDir(programDir), m_pump(pump),
      m_songDatabase(std::make_unique<songdb::SongDatabase>(settings)),
      m_tagLists(std::make_unique<songdb::TagLists>(settings.setup.dbFolder, programDir)),
      m_script(std::make_unique<script::ScriptEditor>()),
      m_catalogues(std::make_unique<bank::Catalogues>(bank::Catalogues::builtIn())),
      m_analyzer(std::make_unique<bank::BankAnalyzer>(*m_catalogues)),
      m_styleFinder(std::make_unique<musicfinder::CatalogueStyleFinder>(m_catalogues->styles)),
      m_musicFinder(std::make_unique<musicfinder::MusicFinderTable>(settings)),
      m_musicFinderBrowsing(std::make_unique<musicfinder::MusicFinderBrowsing>()),
      m_performance(std::make_unique<perform::PerformanceState>()),
      m_display(std::make_unique<perform::DisplayModeState>()),
      m_hexCode(std::make_unique<batch::HexCodePatcher>()),
      m_changeEntries(std::make_unique<batch::ChangeEntriesState>(m_toolRunState.RebuildDatabaseOnExit))
{
    m_script->setSettings(&settings);
    m_script->setEventPump(&pump);
    m_recorder = std::make_unique<capture::MidiRecorder>(*m_script, programDir);
    m_partSettings = std::make_unique<capture::PartSettings>(*m_script, m_recorder->importLogPath());

    if (midiBackend) {
        m_midiPorts = std::make_unique<midi::MidiPorts>(*midiBackend);
        // The keyboard's input waits while a timed note holds the program.
        m_midiPorts->gates().setInputHold(&pump.inputHold());
        m_portSelection = std::make_unique<midi::MidiPortSelection>(*m_midiPorts);
        m_portControl = std::make_unique<midi::MidiPortControlAdapter>(
            *m_midiPorts, *m_portSelection, [&settings] { return settings.setup.keyboardType; });
    }
    m_scriptFilePlayer = std::make_unique<capture::ScriptFilePlayer>(settings, programDir, m_portSelection.get());

    const playlist::MessageSink sink = [this](const foundation::UserMessage& message) {
        return m_playlistMessages ? m_playlistMessages(message) : false;
    };
    m_playlistFile = std::make_unique<playlist::PlaylistFile>(sink);
    m_playlistContext = std::make_unique<playlist::PlaylistContext>(
        playlist::PlaylistContext{settings, *m_playlistFile, sink, programDir});
    m_songTypes = std::make_unique<playlist::BankMemorySongTypes>(settings);
    m_songTypes->showNote = sink;
    m_listenTable = std::make_unique<playlist::ListenTable>(*m_playlistContext, *m_songTypes);
    // A cleaner run stopped by a crash is completed before the tables open.
    // A change of a name's case interrupted by a crash is put back first, so
    // that the cleaner's completion finds the note files it moves.
    platform::setRenameJournalFolder(programDir + QStringLiteral("RenameJournal"));
    m_songDatabase->setOpenRepair([this](const foundation::UserMessage& tablesRepaired) {
        QList<foundation::UserMessage>& said = m_openRepairSaid;
        if (!tablesRepaired.isEmpty())
            said << tablesRepaired;
        const platform::InterruptedRenames renames =
            platform::finishInterruptedRenames(foundation::programAndConfigurationFolders(m_settings, m_programDir));
        if (!renames.taken.isEmpty())
            said << foundation::UserMessage::alert(QStringLiteral("2460"), renames.taken.join(QLatin1Char('\n')));
        if (!renames.refused.isEmpty())
            said << foundation::UserMessage::alert(QStringLiteral("2461"), renames.refused.join(QLatin1Char('\n')));
        const sync::CleanerRepair repair = sync::RepairCleanerRename(*m_playlistContext);
        said << repair.said;
        // The mark on disk, not this start's completion, says whether the
        // tables still list banks under names gone from disk: a stop after
        // the completion, or during the build it asked for, leaves it.
        const bool stale = songdb::songTablesMarkedStale(m_settings.setup.dbFolder);
        if (stale && !repair.songTablesStale)
            said << foundation::UserMessage::note(QStringLiteral("15255"));
        m_songTablesStale = m_songTablesStale || stale;
    });
    // Said once the tables are open: a note that waits for OK in the middle
    // of the open lets the windows reach tables half opened.
    QObject::connect(m_songDatabase.get(), &songdb::SongDatabase::tablesChanged, [this] {
        for (const foundation::UserMessage& message : std::exchange(m_openRepairSaid, {}))
            sync::tellRepairMessage(*m_playlistContext, message);
    });
    // Every writer of a playlist file asks first: a cleaner run whose journal
    // still waits gives the playlist its renames before the writer reads it.
    m_playlistFile->setWriteGate(
        [this](const QString& path) { return sync::playlistMayBeWritten(*m_playlistContext, path); });
}

Session::~Session() = default;

bool Session::exitRequested() const
{
    return m_pump.exitRequested();
}

void Session::requestExit()
{
    m_pump.requestExit();
}

songdb::TagLists& Session::tagLists()
{
    // A configuration switch changes the Db folder under the lists.
    m_tagLists->setFolders(m_settings.setup.dbFolder, m_programDir);
    return *m_tagLists;
}

} // namespace brenkolt::app
