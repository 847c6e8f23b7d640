/*
 * Runs one song import from its start to its closing notes, and closes the import window
 * afterwards. In the song modes the songs are first collected and checked, and banks are made for
 * songs that have none; then the walker goes over the banks, with its tally turned into the
 * messages at the end. The song table is borrowed during collection: row and filter are saved, the
 * grid is held, and both must be back before the walk starts. The rebuild flag travels from the
 * walker to the main window, where it decides whether the run closes the window and builds the
 * song tables again.
 */
#include "batch/song_import_execute.h"

#include "batch/change_entries.h"
#include "foundation/busy_guard.h"
#include "platform/dbf/table.h"
#include "platform/paths/file_names.h"
#include "platform/paths/paths.h"

#include <array>
#include <QDir>
#include <QScopeGuard>

namespace brenkolt::batch {

namespace {

// The refusal when the links could not name the keyboard's song folder: an
// unset folder has nothing to name, a chosen one is named as it was chosen.
foundation::UserMessage noKeyboardFolderMessage(const SongImportRequest& request)
{
    // The order matters: a ready-made refusal wins over the two general messages. With no refusal
    // and no unmounted folder, there is no path to name, so 7954 is told without one.
    if (!request.folderRefusal.isEmpty())
        return request.folderRefusal;
    if (request.unmountedFolder.isEmpty())
        return foundation::UserMessage::alert(QStringLiteral("7954"));
    return foundation::UserMessage::alert(QStringLiteral("7950"), QDir::toNativeSeparators(request.unmountedFolder));
}

} // namespace

// The walker gets the same table and main window as the run itself, so changes the run makes to
// the table's filter or row also affect the walk. Tables and views are kept by reference or
// pointer and must outlive the run.
SongImportRun::SongImportRun(platform::dbf::Table& songTable, platform::dbf::Table* indexTable,
                             bank::BankAnalyzer& analyzer, bank::AnalyzerSettings analysis,
                             SongImportRunMainWindow& main, SongImportWindowView& window, SongLinkServices services)
    : m_table(songTable), m_index(indexTable), m_main(main), m_window(window),
      m_walker(songTable, analyzer, std::move(analysis), main, std::move(services))
{
}

void SongImportRun::restoreSongTableView()
{
    // The saved text goes in while the filter is off and takes effect when it is switched on
    // again. The grid is released last, so that it does not follow these intermediate steps.
    m_table.setRecNo(m_savedRecNo);
    m_table.setFiltered(false);
    m_table.setFilterText(m_savedFilter);
    m_table.setFiltered(true);
    // The flag pairs one EnableControls with the one DisableControls of collectSongs; a further
    // call of this method does not release the grid twice.
    if (m_gridHeld) {
        m_gridHeld = false;
        m_table.EnableControls(); // one reset brings the new rows to the grid
    }
}

void SongImportRun::endImportLayout()
{
    m_main.setImportLayout(false);
    m_window.importLayoutEnded();
}

// Ended here means only that the songs are ready and the walk may begin. Execute passes any other
// outcome on as the result of the whole run.
SongImportRun::Outcome SongImportRun::collectSongs(const SongImportRequest& request)
{
    const SongImportSettings& s = request.settings;
    m_savedRecNo = m_table.RecNo();
    m_savedFilter = m_table.filterText();
    // The collection sees every row; the grid waits until the view is back.
    m_table.setFiltered(false);
    // From here on each return has to go through restoreSongTableView, otherwise the grid stays
    // held and the user's filter stays off.
    m_table.DisableControls();
    m_gridHeld = true;

    const bool midi = s.mode == SongImportMode::SongMidi;
    const QString songFolder = QDir::cleanPath(midi ? s.midiFolder : s.audioFolder);
    if (!platform::isFolderSet(midi ? s.midiFolder : s.audioFolder)) {
        m_window.tell(foundation::UserMessage::alert(QStringLiteral("12202")));
        restoreSongTableView();
        return Outcome::NoSongFolder;
    }
    // The links name the keyboard's folder: without its form no bank is made
    // or touched.
    if (!request.folderRefusal.isEmpty() || !request.unmountedFolder.isEmpty()
        || (midi ? s.keyboardMidiFolder : s.keyboardAudioFolder).isEmpty()) {
        m_window.tell(noKeyboardFolderMessage(request));
        restoreSongTableView();
        return Outcome::NoKeyboardFolder;
    }

    QStringList songs =
        platform::listFilesRecursive(songFolder, midi ? QStringLiteral("*.mid") : QStringLiteral("*.mp3"), true);
    m_window.showProblemList({});
    if (request.createBank && !songs.isEmpty())
        songs = keepSongsOfScope(songs, songFolder, s.scope.trimmed());
    // MP3 mode only, and after the scope has been applied: a song lying directly in the audio
    // folder ends the run only if it is still in the list.
    if (!midi && !songs.isEmpty() && !songsDirectlyIn(songs, songFolder).isEmpty()) {
        m_window.tell(foundation::UserMessage::alert(QStringLiteral("12215"), QDir::toNativeSeparators(songFolder)));
        restoreSongTableView();
        return Outcome::SongsInAudioRoot;
    }

    // From here on a refusal must also call endImportLayout. The successful way out leaves the
    // layout on, and Execute ends it after the walk.
    m_main.setImportLayout(true);
    m_main.startProgress(static_cast<int>(songs.size()) - 1);
    struct Check {
        QStringList (*find)(const QStringList&);
        const char* key;
        bool midiOnly;
    };
    // The row order decides what the user sees, as the first check with failing files ends the
    // run. In MP3 mode the tempo row is skipped, so that 12214 follows 12208 directly. All checks
    // come before CreateSongBanks, so a refused list has made no bank.
    const Check checks[] = {{songNamesTooLong, "12208", false},
                            {songsWithoutTempo, "12211", true},
                            {songsInBankFolders, "12214", false}};
    for (const Check& check : checks) {
        if (check.midiOnly && !midi)
            continue;
        const QStringList failing = check.find(songs);
        m_main.setProgress(0);
        if (failing.isEmpty())
            continue;
        m_window.showProblemList(failing);
        m_window.tell(foundation::UserMessage::alert(QString::fromLatin1(check.key)));
        endImportLayout();
        restoreSongTableView();
        return Outcome::ProblemFiles;
    }
    m_window.showProblemList({});
    m_main.runPending();

    // This relies on the table filter being off: a bank hidden by the user's filter would
    // otherwise count as missing and be made a second time.
    const std::vector<NewSongBank> missing = songsWithoutBank(songs, bankColumnOf(m_table), s.bankFolder);
    if (!missing.empty()) {
        if (m_index)
            m_index->setFiltered(false);
        bool moved = false;
        ChangeEntriesState moves(moved);
        const CreateSongBanksResult made = CreateSongBanks(
            m_table, missing, s.bankFolder, request.defaultBankPath, s.memorySpin,
            [&moves](const QString& bankPath, int target) {
                // Moves memory 1 of the given bank to the target memory. The lambda holds moves by
                // reference, so it must not be kept beyond this block.
                MoveBankMemory(moves, bankPath, 1, target, EntryOp::Move);
            },
            &m_created);
        // New banks must reach the song tables, even when the walk is stopped.
        if (!m_created.isEmpty())
            m_main.setImportRebuildDatabase(true);
        if (made == CreateSongBanksResult::NoDefaultBank) {
            endImportLayout();
            m_main.tell(foundation::UserMessage::alert(QStringLiteral("12203")));
            restoreSongTableView();
            return Outcome::NoDefaultBank;
        }
    }
    // The walk is to start from the row and filter the user had, not from the unfiltered table
    // used for collecting.
    restoreSongTableView();
    return Outcome::Ended;
}

SongImportRun::Outcome SongImportRun::Execute(const SongImportRequest& request)
{
    const SongImportSettings& s = request.settings;
    // Results of the previous run go first, so that createdBanks and unnumberedBanks speak only of
    // this one, even if it is refused.
    m_created.clear();
    m_walker.unnumberedBanks.clear();
    m_walker.untoldBank = {};
    m_window.showProblemList({});
    // A scope of blanks counts as empty. This refusal comes before the filter line is kept, so
    // there is nothing to give back.
    if (s.scope.trimmed().isEmpty()) {
        m_window.tell(foundation::UserMessage::alert(QStringLiteral("12201")));
        return Outcome::NoScope;
    }
    m_main.keepFilterLine();
    // Every way out of the run, refusals too, gives the line and "Tag" back.
    const QScopeGuard giveBackFilterLine([this] { m_main.giveBackFilterLine(); });
    if (s.mode != SongImportMode::FnrMidi) {
        const Outcome collected = collectSongs(request);
        if (collected != Outcome::Ended)
            return collected;
    }

    m_main.keepFilterLine();
    m_walker.CreateDatabaseAtEnd = false;
    m_main.setLongJobRunning(false);
    // All three folders are required in every mode, FNR included. The first one unset, in this
    // order, is told and ends the run.
    const std::pair<const QString*, const char*> folders[] = {
        {&s.bankFolder, "12205"}, {&s.midiFolder, "12206"}, {&s.audioFolder, "12207"}};
    for (const auto& [folder, key] : folders) {
        if (platform::isFolderSet(*folder))
            continue;
        m_window.tell(foundation::UserMessage::alert(QString::fromLatin1(key)));
        // The window stays open with its busy name, so that its Exit can
        // still close it.
        m_main.hideProgress();
        m_table.setFiltered(true);
        m_window.enableLinkOptions();
        m_main.setGridShown(true);
        endImportLayout();
        return Outcome::FolderUnset;
    }
    // A model name holding "setup" in any letter case counts as no model chosen.
    if (s.setupModelName.contains(QLatin1String("setup"), Qt::CaseInsensitive)) {
        m_main.tell(foundation::UserMessage::alert(QStringLiteral("12204")));
        endImportLayout();
        return Outcome::NoModel;
    }

    // Each return below has to enable the controls again, or the window could not start another
    // run.
    m_window.setRunControlsEnabled(false);
    m_main.setGridShown(false);
    m_main.setBusyName(QString::fromLatin1(foundation::busy_names::kImportFnr));
    const SongImporter::WalkResult walked = m_walker.Walk(s);
    // The song tables are built again (which restarts the program) only when
    // a bank was written: a run that changed nothing leaves them as they are.
    if (m_walker.ImportRebuildDatabase || (s.mode != SongImportMode::FnrMidi && m_walker.tally.banksWritten)) {
        // Cleared once handed over, since Execute does not reset it at the start: a later run that
        // writes nothing would otherwise ask for a rebuild again.
        m_walker.ImportRebuildDatabase = false;
        m_main.setImportRebuildDatabase(true);
    }
    if (walked == SongImporter::WalkResult::NoKeyboardFolder) {
        m_window.tell(noKeyboardFolderMessage(request));
        m_window.setRunControlsEnabled(true);
        m_main.setGridShown(true);
        endImportLayout();
        return Outcome::NoKeyboardFolder;
    }

    m_main.hideProgress();
    m_window.enableLinkOptions();
    m_main.setGridShown(true);
    // Rows of a damaged song table were passed over; the user learns which.
    if (!m_walker.unnumberedBanks.isEmpty())
        m_window.tell(foundation::UserMessage::alert(QStringLiteral("7951"), m_walker.unnumberedBanks.join(QStringLiteral(", "))));
    if (!m_walker.untoldBank.isEmpty())
        m_window.tell(m_walker.untoldBank);
    // createDatabase also clears the main window's rebuild flag, so the test at the end of the run
    // does not build the tables a second time.
    if (m_walker.CreateDatabaseAtEnd) {
        m_main.clearBusyName();
        m_main.createDatabase();
        m_main.setLongJobRunning(false);
        m_window.hideWindow();
    } else {
        m_main.unlockMainWindow();
    }
    // A spin of 0 means memory 1 to the link writers too, so the notes name the memory that was
    // really used.
    const int memory = s.memorySpin <= 0 ? 1 : s.memorySpin;
    m_window.tell(endOfRunNote(m_walker.tally, memory));
    if (const foundation::UserMessage drive = driveNote(m_walker.tally, s); !drive.isEmpty())
        m_window.tell(drive);
    if (const foundation::UserMessage notLinked = notLinkedNote(m_walker.tally, memory, s); !notLinked.isEmpty())
        m_window.tell(notLinked);
    if (const foundation::UserMessage unused = unusedMemoryNote(m_walker.tally, memory); !unused.isEmpty())
        m_window.tell(unused);
    m_window.setRunControlsEnabled(true);
    endImportLayout();
    // The walk is over by now, so Exit closes the window and rebuilds the tables instead of asking
    // for a stop. A stopped run comes through here as well. Without the flag the window is not
    // closed here.
    if (m_main.importRebuildDatabase())
        Exit();
    return walked == SongImporter::WalkResult::Stopped ? Outcome::Stopped : Outcome::Ended;
}

namespace {

QString namedBanks(const QStringList& banks)
{
    // With 23 banks the text holds 20 names followed by "… (+3)"; with exactly 20 nothing is
    // added.
    constexpr qsizetype kNamed = 20; // a note, not a report: the rest is counted
    QStringList named = banks.mid(0, kNamed);
    if (banks.size() > kNamed)
        named << QStringLiteral("… (+%1)").arg(banks.size() - kNamed);
    return named.join(QStringLiteral(", "));
}

} // namespace

foundation::UserMessage endOfRunNote(const SongImportTally& tally, int memory)
{
    const QString linked = QString::number(tally.banksLinked);
    if (tally.songsNotFound.isEmpty())
        return foundation::UserMessage::note(QStringLiteral("7952"), linked, QString::number(memory));
    return foundation::UserMessage::note(QStringLiteral("7953"), linked, QString::number(memory),
                                         namedBanks(tally.songsNotFound));
}

foundation::UserMessage driveNote(const SongImportTally& tally, const SongImportSettings& settings)
{
    const QString& keyboard = settings.mode == SongImportMode::SongMp3 ? settings.keyboardAudioFolder
                                                                        : settings.keyboardMidiFolder;
    if (tally.banksLinked == 0 || settings.mode == SongImportMode::FnrMidi || settings.keyboardDriveFolder.isEmpty())
        return {};
    // Only the drive part of the keyboard folder is shown: in "I:/Midi" the colon is at 1, so
    // left(2) gives "I:". Without a colon indexOf returns -1, and the text is empty.
    return foundation::UserMessage::note(QStringLiteral("7964"), QDir::toNativeSeparators(settings.keyboardDriveFolder),
                                         keyboard.left(keyboard.indexOf(QLatin1Char(':')) + 1));
}

foundation::UserMessage notLinkedNote(const SongImportTally& tally, int memory, const SongImportSettings& settings)
{
    if (tally.notLinked.isEmpty())
        return {};
    // The note names only the options still unticked; the players only
    // where the window offers them (Genos banks).
    const bool playersTicked = !settings.playersEnabled || (settings.playerA && settings.playerB);
    // One bit for each option that could still help: 1 insert, 2 overwrite, 4 players. With insert
    // and both players ticked but overwrite not, the sum is 2 and the note is 7958.
    const int unticked = (settings.insertMissing ? 0 : 1) | (settings.overwrite ? 0 : 2) | (playersTicked ? 0 : 4);
    // Indexed by the bits above, so the order is fixed: the first entry is for nothing left to
    // tick, the last for all three unticked. A further option would need another bit and twice as
    // many entries.
    static constexpr std::array<const char*, 8> kKeys = {"7956", "7957", "7958", "7959",
                                                         "7961", "7962", "7963", "7955"};
    return foundation::UserMessage::note(QLatin1String(kKeys[size_t(unticked)]), namedBanks(tally.notLinked),
                                         QString::number(memory));
}

foundation::UserMessage unusedMemoryNote(const SongImportTally& tally, int memory)
{
    if (tally.memoryUnused.isEmpty())
        return {};
    return foundation::UserMessage::note(QStringLiteral("7965"), namedBanks(tally.memoryUnused),
                                         QString::number(memory));
}

void closeSongImportWindow(SongImportRunMainWindow& main, SongImportWindowView& window)
{
    window.showProblemList({});
    main.hideSubFolderList();
    window.hideWindow();
    main.clearBusyName();
    main.setLongJobRunning(false);
    // Comes last because Create Database restarts the program: the window and the busy name must
    // be gone by then.
    if (main.importRebuildDatabase())
        main.createDatabase();
}

bool SongImportRun::Exit()
{
    // stop only asks; the walk is still running when this returns false. Execute then finishes its
    // notes and returns Stopped.
    if (!m_walker.ImportIdle) {
        m_walker.stop();
        return false;
    }
    closeSongImportWindow(m_main, m_window);
    return true;
}

} // namespace brenkolt::batch
