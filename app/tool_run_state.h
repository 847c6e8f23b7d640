#pragma once
// The flags that several tools read and write while they change banks or the
// song tables. The session keeps the one copy; Create Database takes them as
// its CreateDatabaseFlags and gives them back. Keyboard input's pause during a
// long job stays with the input (midi::MidiInputGates::LongJobRunning).

namespace brenkolt::app {

struct ToolRunState {
    // The Sync window is open or Create Database has run since the program
    // started: performing a song is held back.
    bool SyncOrCreateActive = false;
    // "Import FNR / MIDI / MP3" or a bank creation changed banks: the rebuild
    // that follows (Create Database) asks no questions and clears it.
    bool ImportRebuildDatabase = false;
    // "Change entries" changed a bank and rebuilds the database when it
    // closes; meanwhile two openers and the grid let a busy state pass.
    bool RebuildDatabaseOnExit = false;
    // A bank check repaired banks and starts the rebuild.
    bool CreateDbFromBankCheck = false;
    // The file-name cleaner renamed files; the rebuild asks no questions.
    bool RenamedFilesPending = false;
};

} // namespace brenkolt::app
