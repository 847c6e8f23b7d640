#pragma once
// "Execute" of "Import FNR / MIDI / MP3": in the song modes the songs of the
// computer's song folder are collected and checked, and a song without a bank
// gets one from the default bank; then every bank in scope is linked, and the
// run ends with its note and, where banks changed, Create Database. The run
// reaches the main window and the import window only through the two views.

#include "batch/song_import_run.h"
#include "foundation/user_message.h"

#include <QString>
#include <QStringList>

namespace brenkolt::batch {

// What the run asks of the main window beyond the walk.
class SongImportRunMainWindow : public SongImportMainWindow {
public:
    // The "Tag" button hidden, the filter line and its place kept, for one
    // run: giveBackFilterLine (and the end of the import layout) brings them
    // back.
    virtual void keepFilterLine() = 0;
    virtual void giveBackFilterLine() = 0;
    // The grid under the busy picture, the compact layout, the progress bar
    // under the grid, the filter line over the filter box, the main window
    // locked. false undoes it, brings the detail layout back and clears the
    // main filter.
    virtual void setImportLayout(bool start) = 0;
    virtual void setGridShown(bool shown) = 0;
    virtual void hideProgress() = 0;
    virtual void unlockMainWindow() = 0;
    // The session's flag that Create Database reads and clears.
    virtual bool importRebuildDatabase() const = 0;
    virtual void setImportRebuildDatabase(bool on) = 0;
    virtual void setBusyName(const QString& name) = 0;
    virtual void clearBusyName() = 0;
    // Rebuilds the song tables from the bank folders (Create Database).
    virtual void createDatabase() = 0;
    // The main window's sub-folder list and its frame.
    virtual void hideSubFolderList() = 0;
    // A message over the main window.
    virtual void tell(const foundation::UserMessage& message) = 0;
};

// What the run asks of the import window itself.
class SongImportWindowView {
public:
    virtual ~SongImportWindowView() = default;
    // The files a check found, in the list over the memory spin; empty hides it.
    virtual void showProblemList(const QStringList& paths) = 0;
    // "Execute", the memory spin and the options wait while the walk runs;
    // true gives them and "Exit" back.
    virtual void setRunControlsEnabled(bool enabled) = 0;
    // "Insert missing memory." and "Overwrite …" free again.
    virtual void enableLinkOptions() = 0;
    // "Create Bank" free again unless "Insert missing memory." is ticked.
    virtual void importLayoutEnded() = 0;
    virtual void hideWindow() = 0;
    // A message over the import window.
    virtual void tell(const foundation::UserMessage& message) = 0;
};

// The note that ends a run: the import has ended, memory `memory` of how many
// banks was linked, and the banks whose song file was not found (the first
// twenty named, the rest counted).
foundation::UserMessage endOfRunNote(const SongImportTally& tally, int memory);
// The banks whose song was found but whose memory took no link; empty when
// every found song was linked. The options the run had decide what it
// suggests: with "Insert missing memory.", "Overwrite …" and both players
// ticked no option would help, and the note says the slots hold links the
// import keeps.
// Note 7957 after a run that linked banks: the folder of this computer the
// links' drive stands for, so that a volume wrongly taken for the stick is
// seen at once. Nothing when no bank was linked or the drive is not known.
foundation::UserMessage driveNote(const SongImportTally& tally, const SongImportSettings& settings);
foundation::UserMessage notLinkedNote(const SongImportTally& tally, int memory,
                                      const SongImportSettings& settings = {});
// The banks whose memory stayed unused although its insertion was asked for;
// empty when there are none.
foundation::UserMessage unusedMemoryNote(const SongImportTally& tally, int memory);

// Exit while no walk runs: the problem list, the main window's sub-folder
// list and the window go, the busy name and the long job with them, and banks
// that changed are entered into the song tables.
void closeSongImportWindow(SongImportRunMainWindow& main, SongImportWindowView& window);

// The window's choices for one "Execute".
struct SongImportRequest {
    SongImportSettings settings;
    bool createBank = false; // "Create Bank"
    QString defaultBankPath; // WorkSt/DefaultBank/Default.S917.rgt of the program folder
    // The chosen folder whose keyboard form is missing in a song mode (its
    // drive is not mounted), named by the refusal; empty when the form was
    // made or no folder is chosen.
    QString unmountedFolder;
    // The chosen folder lies on no folder that stands for the keyboard's
    // drive: its refusal (7915), which names it.
    foundation::UserMessage folderRefusal;
};

// One import window's run state, from "Execute" to its end.
class SongImportRun {
public:
    // indexTable (regsi.dbf) may be null; a new bank's row goes into songTable.
    SongImportRun(platform::dbf::Table& songTable, platform::dbf::Table* indexTable, bank::BankAnalyzer& analyzer,
                  bank::AnalyzerSettings analysis, SongImportRunMainWindow& main, SongImportWindowView& window,
                  SongLinkServices services);

    enum class Outcome {
        NoScope,          // 12201
        NoSongFolder,     // 12202
        NoKeyboardFolder, // 7950 (not mounted) or 7954 (not chosen)
        SongsInAudioRoot, // 12215
        ProblemFiles,     // 12208, 12211, 12214: the list shows them
        NoDefaultBank,    // 12203
        FolderUnset,      // 12205, 12206, 12207
        NoModel,          // 12204
        Ended,            // 7952 or 7953, walked to the first record
        Stopped           // 7952 or 7953, Exit during the walk
    };
    Outcome Execute(const SongImportRequest& request);

    // "Exit": during a walk it only asks the walk to stop after the record in
    // hand; otherwise the window goes, the busy name with it, and banks that
    // changed are entered into the song tables. True when the window was
    // closed.
    bool Exit();

    bool ImportIdle() const { return m_walker.ImportIdle; }
    // The banks made in the last run, full paths.
    const QStringList& createdBanks() const { return m_created; }
    // Bank rows passed over because their SNR is not a number.
    const QStringList& unnumberedBanks() const { return m_walker.unnumberedBanks; }

private:
    Outcome collectSongs(const SongImportRequest& request);
    void restoreSongTableView();
    void endImportLayout();

    platform::dbf::Table& m_table;
    platform::dbf::Table* m_index;
    SongImportRunMainWindow& m_main;
    SongImportWindowView& m_window;
    SongImporter m_walker;
    QStringList m_created;
    int m_savedRecNo = 0;
    QByteArray m_savedFilter;
    bool m_gridHeld = false;
};

} // namespace brenkolt::batch
