#pragma once
// "Import FNR / MIDI / MP3": the walk over the song table that links each
// bank's song into the chosen memory, bank by bank.

#include "bank/analysis_result.h"
#include "bank/bank_analyzer.h"
#include "batch/song_import.h"

#include <functional>

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

namespace brenkolt::platform::dbf {
class Table;
}

namespace brenkolt::batch {

// The window's choices and the folders a run works with.
struct SongImportSettings {
    SongImportMode mode = SongImportMode::FnrMidi;
    int memorySpin = 1;           // "Import memory number"; 0 only in FNR-MIDI mode
    bool insertMissing = true;    // "Insert missing memory."
    bool overwrite = false;       // "Overwrite existing links except FNR links."
    bool oneFnrPerBank = false;   // One "FNR MIDI" per bank.
    bool allWorkstations = true;  // "All workstations"
    bool playerA = true;
    bool playerB = true;
    bool playersEnabled = true;
    QString differentFile;        // "Different MIDI/MP3 file"
    QString scope;                // a sub-folder, "*", or "\" + SubDir + "\" + Bank
    QString bankFolder;           // Setup's folders on this computer
    QString midiFolder;
    QString audioFolder;
    QString keyboardMidiFolder;   // the workstation folders in keyboard form ("I:/Midi")
    QString keyboardAudioFolder;
    // The folder of this computer the links' drive stands for (the stick as
    // mounted here, or a device folder); the end of the run names it.
    QString keyboardDriveFolder;
    QString setupModelName;
};

// What the walk shows on the main window.
class SongImportMainWindow {
public:
    virtual ~SongImportMainWindow() = default;
    virtual void showCurrentBank(const QString& text) = 0; // the filter edit
    virtual void setMemoryCaption(const QString& text) = 0;
    virtual void showMemoryGroup() = 0;
    virtual void startProgress(int maximum) = 0;
    virtual void setProgress(int position) = 0;
    virtual void runPending() = 0;
    virtual void setLongJobRunning(bool on) = 0;
};

// What a walk did, for the note at its end.
struct SongImportTally {
    int banksLinked = 0;        // banks whose memory got its link
    bool banksWritten = false;  // a bank file changed: a link, or a memory inserted
    QStringList songsNotFound;  // "SubDir/Bank" of the banks without a song file of their name
    QStringList notLinked;      // "SubDir/Bank" of the banks whose song was found but not linked
    // "SubDir/Bank" of the banks whose memory stayed unused although "Insert
    // missing memory." was ticked: no new memory could be made there.
    QStringList memoryUnused;
};

class SongImporter {
public:
    SongImporter(platform::dbf::Table& songTable, bank::BankAnalyzer& analyzer, bank::AnalyzerSettings analysis,
                 SongImportMainWindow& main, SongLinkServices services);

    enum class WalkResult { Done, Stopped, NoKeyboardFolder };

    // Links the banks in scope, from the last record to the first. In the song
    // modes a workstation folder without a keyboard form refuses the run before
    // any bank is touched.
    WalkResult Walk(const SongImportSettings& settings);

    // The current record of the song table, under the run's settings.
    void ImportSongsForBank(const SongImportSettings& settings);

    // Exit: the walk ends after the record in hand.
    void stop() { ImportIdle = true; }

    bool ImportIdle = true;
    bool CreateDatabaseAtEnd = false;
    bool ImportRebuildDatabase = false;
    // Bank rows passed over because their SNR is not a number.
    QStringList unnumberedBanks;
    // The first bank the song table could not tell (names cut at its
    // fields' widths), passed over; said at the end of the run.
    foundation::UserMessage untoldBank;
    SongImportTally tally;

private:
    QString field(const char* name) const;
    void analyze(const QString& bankPath);

    platform::dbf::Table& m_table;
    bank::BankAnalyzer& m_analyzer;
    bank::AnalyzerSettings m_analysis;
    SongImportMainWindow& m_main;
    SongLinkServices m_services;
    SongFolderIndex m_songFolders; // listed afresh for every walk
    // The bank folders whose leftovers of killed bank writes this walk removed.
    QSet<QString> m_sweptFolders;
    int m_memory = 1;
    bool m_autoMemory = false;
    bool m_walking = false;
};

} // namespace brenkolt::batch

namespace brenkolt::batch {

// --- the song modes' collection, checks and bank creation ---------------------

// The song name the checks and the new bank use: the file name without folder
// and extension.
QString songBaseName(const QString& songPath);

// Keeps, for "Create Bank", only the songs lying directly in SongFolder/Scope
// ("*" keeps all).
QStringList keepSongsOfScope(const QStringList& songs, const QString& SongFolder, const QString& Scope);
// MP3 files lying directly in the audio folder itself.
QStringList songsDirectlyIn(const QStringList& songs, const QString& Folder);
// Song names longer than 38 characters (cut after a first "."): alert 12208.
QStringList songNamesTooLong(const QStringList& songs);
// MIDI files without a readable tempo: alert 12211.
QStringList songsWithoutTempo(const QStringList& songs);
// Song paths holding ".RGT": alert 12214.
QStringList songsInBankFolders(const QStringList& songs);

// Which names a bank folder holds, letter case ignored; each folder is listed
// once and learns the banks made since.
class SongBankFolderNames {
public:
    bool holds(const QString& folder, const QString& name);
    void add(const QString& folder, const QString& name);

private:
    QHash<QString, QSet<QString>> m_names;
};

struct NewSongBank {
    QString bank;     // song name + ".rgt"
    QString subDir;   // the song's folder name
    QString songPath;
};

// The songs, last first, for which neither the song table's BANK column (read
// once) holds a bank of the same name part up to its first "." nor the bank
// folder holds the file in any letter case.
std::vector<NewSongBank> songsWithoutBank(const QStringList& songs, const QStringList& bankColumn,
                                          const QString& BankFolder);

// Appends the new bank's record to the song table and posts it.
bool appendSongBankRecord(platform::dbf::Table& table, const NewSongBank& bank);

} // namespace brenkolt::batch

namespace brenkolt::batch {

// Every BANK of the song table, the filter not applied, read in one pass.
QStringList bankColumnOf(const platform::dbf::Table& table);

enum class CreateSongBanksResult { Done, NoDefaultBank };

// For every song without a bank: its record, its folder below BankFolder and
// a copy of the default bank (DefaultBankPath), whose memory 1 moveMemory then
// puts at memorySpin when that is above 1. A file already there, in any letter
// case, is never replaced: that song is passed over.
CreateSongBanksResult CreateSongBanks(platform::dbf::Table& table, const std::vector<NewSongBank>& banks,
                                      const QString& BankFolder, const QString& DefaultBankPath, int memorySpin,
                                      const std::function<void(const QString& bankPath, int target)>& moveMemory,
                                      QStringList* created = nullptr);

} // namespace brenkolt::batch
