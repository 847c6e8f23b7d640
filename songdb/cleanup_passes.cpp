// Clean-up passes after a build of the song tables.

#include "songdb/cleanup_passes.h"
#include "foundation/captions.h"
#include "foundation/event_pump.h"

#include "foundation/settings.h"
#include "bank/chunk_writers.h"
#include "platform/dbf/table.h"
#include "platform/paths/file_names.h"
#include "platform/paths/paths.h"
#include "songdb/bank_base_name.h"
#include "songdb/create_database_ui.h"
#include "songdb/fnr_midi_file.h"
#include "bank/listen_fields.h"
#include "songdb/song_tables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryFile>

#include <algorithm>

namespace brenkolt::songdb {

namespace {

QString cleanFolder(const QString& folder)
{
    return QDir::cleanPath(folder);
}

// The path below the folder ("Pop/Song.txt"), empty when it is not below it.
QString relativeTo(const QString& folder, const QString& path)
{
    // The added slash keeps a neighbour out: "/Banks2/Song.txt" does not count as below "/Banks".
    // The comparison heeds case.
    const QString base = cleanFolder(folder) + QLatin1Char('/');
    const QString p = QDir::cleanPath(path);
    return p.startsWith(base) ? p.mid(base.size()) : QString();
}

// "Pop/Song.txt" gives "Pop"; a file directly in the folder, "Song.txt", gives an empty string.
QString firstComponent(const QString& relative)
{
    const qsizetype slash = relative.indexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : relative.left(slash);
}

// Paths are compared through this form, so case does not matter and "./Song.txt" equals
// "Song.txt". Both sides of a lookup must go through it.
QString key(const QString& path)
{
    return QDir::cleanPath(path).toCaseFolded();
}

} // namespace

QString oldTagFolder(const foundation::Settings& settings)
{
    QString folder = settings.setup.infoFolder;
    folder.replace(QStringLiteral("InfoFile"), QStringLiteral("OldTag"));
    return folder;
}

OldTagFiles::OldTagFiles(QString bankFolder, QString oldTagFolder)
    : m_bankFolder(cleanFolder(bankFolder)), m_oldTagFolder(cleanFolder(oldTagFolder))
{
}

// A bank below the bank folder gets its text file at the same relative place under the old tag
// folder: "Pop" under the one becomes "Pop" under the other. A bank from elsewhere gets it in its
// own folder.
QString OldTagFiles::GetOldTagFileName(const QString& BankFile) const
{
    const QFileInfo info(BankFile);
    const QString relative = relativeTo(m_bankFolder, info.absolutePath() + QLatin1Char('/') + info.fileName());
    const QString folder = relative.isEmpty() ? info.absolutePath() : m_oldTagFolder + QLatin1Char('/')
                                                                          + QFileInfo(relative).path();
    return QDir::cleanPath(folder + QLatin1Char('/') + BankBaseName(info.fileName()) + QStringLiteral(".txt"));
}

// The deleted folder is excluded whatever the flag says, the foreign one only while
// foreignIncluded is false. An empty name, from a file directly in the root, is not excluded.
bool isExcludedSubDir(const QString& subDir, bool foreignIncluded)
{
    if (subDir.compare(QLatin1String(kDeletedFolder), Qt::CaseInsensitive) == 0)
        return true;
    return !foreignIncluded && subDir.compare(QLatin1String(kForeignFolder), Qt::CaseInsensitive) == 0;
}

// Works in two steps: each bank claims the relative path its text file would have, then text files
// that no bank claims are removed. bankPaths must therefore be complete for the folders that are
// not excluded, or files of existing banks would go. Answers only the files that were really
// removed.
QStringList runOldTagFilePass(const QString& oldTagFolder, const QString& bankFolder, const QStringList& bankPaths,
                              bool foreignIncluded)
{
    QStringList deleted;
    if (!platform::isFolderSet(oldTagFolder))
        return deleted;
    QSet<QString> claimed;
    for (const QString& bank : bankPaths) {
        const QString relative = relativeTo(bankFolder, bank);
        const QFileInfo info(relative);
        claimed.insert(key(info.path() + QLatin1Char('/') + BankBaseName(info.fileName()) + QStringLiteral(".txt")));
    }
    for (const QString& file : platform::listFilesRecursive(oldTagFolder, QStringLiteral("*.txt"), true)) {
        const QString relative = relativeTo(oldTagFolder, file);
        // Files in an excluded sub-folder stay, claimed or not.
        if (relative.isEmpty() || isExcludedSubDir(firstComponent(relative), foreignIncluded))
            continue;
        if (claimed.contains(key(relative)))
            continue;
        if (QFile::remove(file))
            deleted << file;
    }
    return deleted;
}

namespace {

void letEventsRun(foundation::EventPump* pump)
{
    if (pump)
        pump->runPending();
}

void startFnrLinkCheck(int rowCount, CreateDatabaseUi& ui, foundation::EventPump* pump)
{
    ui.setStepLabel(QStringLiteral("Check FNR link"));
    letEventsRun(pump);
    ui.setProgressMaximum(rowCount);
    ui.setProgressPosition(1);
}

// An unclaimed link file that the build could read as an FNR file goes back
// into the pool under its number; anything else stays where it is.
// Why the pool took no file: its number is taken, or the system's reason
// for not writing there, found by trying to.
QString whyNotInPool(platform::RenameResult result, const QString& poolFolder)
{
    if (result == platform::RenameResult::TargetExists)
        return foundation::caption("the pool holds a file of its number");
    if (!QDir().mkpath(poolFolder))
        return foundation::caption("the pool folder %1 cannot be made").arg(QDir::toNativeSeparators(poolFolder));
    // The move result carries no system text, so a real file is created in the pool to get one.
    // QTemporaryFile removes the probe again when it goes out of scope.
    QTemporaryFile probe(QDir(poolFolder).filePath(QStringLiteral("XXXXXX.probe")));
    if (!probe.open())
        return QDir::toNativeSeparators(poolFolder) + QStringLiteral(": ") + probe.errorString();
    return foundation::caption("the file could not be moved");
}

void keepUnclaimedLinkFile(const QString& file, const FnrLinkCheckPlaces& places, FnrOrphans& orphans)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return;
    // One byte more than the FNR size is asked for, so that a file that is too long does not look
    // like one of the right length.
    const int number = fnrNumberFromBytes(in.read(kFnrFileSize + 1), places.channel);
    // Closed before the move, since Windows does not rename a file that is held open this way.
    in.close();
    if (number == kNoFnrNumber || number < 1)
        return;
    // A link moved into the pool would point nowhere (a relative one) or
    // leave its file where it is; the user's own link is left.
    if (QFileInfo(file).isSymLink()) {
        orphans.left.append({file, foundation::caption("it is a link, which moved would point nowhere")});
        return;
    }
    QDir().mkpath(places.poolFolder);
    // The pool name comes from the number alone. Of two unclaimed files with the same number, the
    // first one handled takes the place and the second is reported in left.
    const QString poolFile = QDir(places.poolFolder).filePath(fnrPoolFileName(number));
    if (const platform::RenameResult result = platform::moveFileNoReplace(file, poolFile);
        result != platform::RenameResult::Ok) {
        orphans.left.append({file, whyNotInPool(result, places.poolFolder)});
        return;
    }
    orphans.movedToPool.append({file, poolFile});
    // Only files that reached the pool count here, not those in left.
    orphans.highestNumber = std::max(orphans.highestNumber, number);
}

// Walks the table once to gather the link files its rows claim and to empty FNR fields whose file
// is missing, then looks at the MIDI files nobody claimed. The second part must wait for the end
// of the walk, because a later row may still claim a file. The rows must be in table order, each
// bank row ahead of its memories, since a memory row takes its folder and file name from the last
// bank row.
FnrOrphans checkFnrLinks(platform::dbf::Table& regs, const QStringList& midiFiles, const FnrLinkCheckPlaces& places,
                         CreateDatabaseUi& ui, foundation::EventPump* pump)
{
    FnrOrphans orphans;
    QSet<QString> claimed;
    const QString& bankFolder = places.bankFolder;
    const QString base = cleanFolder(bankFolder) + QLatin1Char('/');
    const int fReg = regs.fieldIndex("REG");
    const int fMem = regs.fieldIndex("MEM");
    const int fFnr = regs.fieldIndex("FNR");
    QString subDir;
    QString bankFile;
    // Rows ahead of the first bank row have no bank to build a link name from and are passed over.
    bool bankSeen = false;
    bool firstMemory = false;
    int done = 0;
    for (bool more = regs.first(); more && !regs.eof(); more = regs.next()) {
        const QByteArray reg = regs.value(fReg);
        if (reg == kRegBank) {
            // A name the table cut leads to its real bank all the same, and
            // the links are named after the real bank.
            const QFileInfo bankPath(brenkolt::bank::bankOfRow(bankFolder, regs).path);
            subDir = bankPath.dir().dirName();
            bankFile = bankPath.fileName();
            bankSeen = true;
            firstMemory = true;
            ui.setCurrentText(QLatin1Char('\\') + subDir + QLatin1Char('\\') + bankFile);
            // The bank row's own file is not checked, and so not an orphan.
            if (!regs.value(fFnr).trimmed().isEmpty())
                claimed.insert(key(base + subDir + QLatin1Char('/') + fnrLinkFileName(bankFile, 0)));
        } else if (bankSeen) {
            const QByteArray fnr = regs.value(fFnr);
            if (!fnr.trimmed().isEmpty()) {
                // A value with "---" belongs to the whole bank, whose link file carries memory 0.
                // Otherwise the row's MEM names the file: MEM 3 looks for the link of memory 3.
                const bool bankLevel = fnr.contains("---");
                const int memory = bankLevel ? 0 : regs.value(fMem).trimmed().toInt();
                const QString expected = base + subDir + QLatin1Char('/') + fnrLinkFileName(bankFile, memory);
                if (QFileInfo::exists(expected)) {
                    claimed.insert(key(expected));
                } else {
                    // The link file is gone, so only the reference to it is emptied; the row
                    // itself stays.
                    regs.edit();
                    regs.setValue(fFnr, QByteArray());
                    regs.post();
                }
                // The first memory's own file is hidden behind the bank's " -----";
                // it is still the user's link, not an orphan.
                if (bankLevel && firstMemory)
                    claimed.insert(key(base + subDir + QLatin1Char('/')
                                       + fnrLinkFileName(bankFile, regs.value(fMem).trimmed().toInt())));
            }
            // Cleared after each memory row, with or without an FNR, so it is true only for the
            // row right after a bank row.
            firstMemory = false;
        }
        // The bar and the events get their turn on every fourth row: 4, 8, 12 and so on.
        if (++done % 4 == 0) {
            ui.setProgressPosition(done);
            letEventsRun(pump);
        }
    }
    ui.setCurrentText(places.germanText ? QStringLiteral("Falschen \"FNR\" Link l\u00F6schen")
                                 : QStringLiteral("Delete wrong \"FNR\" link"));
    for (qsizetype i = midiFiles.size() - 1; i >= 0; --i) {
        const QString& file = midiFiles.at(i);
        if (claimed.contains(key(file)))
            continue;
        const QString relative = relativeTo(bankFolder, file);
        // "Pop/Song.mid" goes on to the name check. "Song.mid" has no slash and "Pop/Old/Song.mid"
        // has two, so both are left alone.
        const qsizetype slash = relative.indexOf(QLatin1Char('/'));
        // Only link files lying directly in a bank sub-folder the build read.
        if (slash < 0 || relative.indexOf(QLatin1Char('/'), slash + 1) >= 0)
            continue;
        // The name test keeps MIDI files that are not named like links out of the pool.
        if (isExcludedSubDir(relative.left(slash), places.foreignIncluded) || !isFnrLinkFileName(relative.mid(slash + 1)))
            continue;
        keepUnclaimedLinkFile(file, places, orphans);
    }
    return orphans;
}

} // namespace

FnrOrphans runFnrLinkCheck(platform::dbf::Table& regs, const FnrLinkCheckPlaces& places, CreateDatabaseUi& ui,
                           foundation::EventPump* pump)
{
    startFnrLinkCheck(regs.recordCount(), ui, pump);
    const QStringList midiFiles = platform::listFilesRecursive(places.bankFolder, QStringLiteral("*.mid"), true);
    // Without a single MIDI file the rows are not walked, and their FNR fields keep what they
    // hold.
    if (midiFiles.isEmpty())
        return {};
    return checkFnrLinks(regs, midiFiles, places, ui, pump);
}

// For a table that is not open yet: the caller supplies the row count for the progress bar and the
// list of MIDI files. It is opened exclusively because the check edits rows.
FnrOrphans runFnrLinkCheck(const QString& regsPath, int rowCount, const QStringList& midiFiles,
                           const FnrLinkCheckPlaces& places, CreateDatabaseUi& ui, foundation::EventPump* pump)
{
    startFnrLinkCheck(rowCount, ui, pump);
    if (midiFiles.isEmpty())
        return {};
    platform::dbf::Table regs(regsPath);
    // The tables are built; a check that cannot even open one leaves the links
    // as they are rather than throwing the build away.
    if (!regs.open(platform::dbf::OpenMode::Exclusive))
        return {};
    return checkFnrLinks(regs, midiFiles, places, ui, pump);
}

// Each entry meets one of three cases. If its bank is where the entry says, the memory is looked
// for in the bank; if the bank lies in another folder, the entry is pointed there; if it is
// nowhere, the entry may be deleted. Every list that could be opened is then exported, changed or
// not.
bool CheckPlaylistsAfterBuild(PlaylistCheckAccess& playlists, const QString& bankFolder, CreateDatabaseUi& ui,
                              foundation::EventPump* pump)
{
    bool AllEntriesGood = true;
    bool DeleteAsked = false;
    bool DeleteAgreed = false;
    // Asks at the first entry that needs it and keeps the answer for all later entries, in the
    // other lists too. With nothing to delete the user is not asked.
    const auto agreed = [&] {
        if (!DeleteAsked) {
            DeleteAsked = true;
            DeleteAgreed = ui.askYesNo(foundation::UserMessage{QStringLiteral("2422"), {}, {}, {},
                                                        foundation::UserMessage::Kind::Question});
        }
        return DeleteAgreed;
    };

    // Lists of one name in several folders are named apart by their paths:
    // each is checked where it lies.
    const QStringList names = playlists.FillPlaylistNames();
    letEventsRun(pump);
    for (const QString& name : names) {
        ui.setStepLabel(QStringLiteral("Playlist check"));
        // These two names stand for choices in the list of names, not for playlists.
        if (name == QLatin1String("+ New list") || name == QLatin1String("- Cancel")) {
            playlists.closeListenTable();
            continue;
        }
        ui.setCurrentText(QStringLiteral("Check :") + name);
        platform::dbf::Table* table = playlists.BuildListenTable(name);
        if (!table) {
            playlists.closeListenTable();
            continue;
        }
        ui.setProgressMaximum(table->recordCount());
        ui.setProgressPosition(1);
        ui.setProgressVisible(true);
        ui.setBusyCursor(true);

        // Record numbers are collected before the walk, so it does not depend on row positions
        // while entries are deleted and edited.
        QList<int> records;
        for (int row = 0; row < table->recordCount(); ++row)
            records << table->recNoAt(row);
        int position = 1;
        for (int recNo : records) {
            if (!table->setRecNo(recNo))
                continue;
            ui.setProgressPosition(++position);
            const QByteArray bankBytes = table->value(bank::kListenBankField);
            const QByteArray subDirBytes = table->value(bank::kListenSubDirField);
            QByteArray mem = table->value("MEM");
            const QString bankName = fieldText(bankBytes);
            QString bankPath = cleanFolder(bankFolder) + QLatin1Char('/') + fieldText(subDirBytes)
                               + QLatin1Char('/') + bankName;
            // The exact path is tried first; only when that fails is a spelling with other case
            // looked up. An empty result means the bank is not in that folder.
            if (!QFileInfo::exists(bankPath))
                bankPath = platform::resolveCaseInsensitive(bankPath);
            if (!bankPath.isEmpty()) {
                // An entry with "?" is checked as memory 12; the field in the table is not changed
                // here.
                if (mem == "?")
                    mem = "12";
                bool ok = false;
                const int memory = mem.trimmed().toInt(&ok);
                // A MEM that is no number or lies outside 1 to 12 is not checked, and its entry
                // stays. The memory number is itself the index into present, so the range test
                // must come first.
                if (ok && memory >= 1 && memory <= 12) {
                    const bank::BankMemoryPresent present = bank::ScanBankMemories(bankPath);
                    if (!present[size_t(memory)]) {
                        AllEntriesGood = false;
                        if (agreed())
                            table->deleteRecord();
                    }
                }
                continue;
            }
            // An empty bank name is not searched for, so such an entry goes straight to the
            // deletion question.
            const QStringList found =
                bankName.isEmpty() ? QStringList() : platform::listFilesRecursive(bankFolder, bankName, true);
            if (!found.isEmpty()) {
                // When several folders hold the name, the first one found wins. Only the last
                // folder is kept: a bank in "/Banks/Pop" gives "Pop".
                const QString folderName = QFileInfo(QFileInfo(found.first()).path()).fileName();
                table->edit();
                table->setValue(bank::kListenSubDirField, textField(folderName, subDirBytes));
                // The open "?" is settled together with the new folder: it becomes memory 1, with
                // "*" in BF.
                if (table->value("MEM") == "?") {
                    table->setValue("MEM", "1");
                    table->setValue("BF", "*");
                }
                table->post();
            } else if (agreed()) {
                table->deleteRecord();
                AllEntriesGood = false;
            }
        }
        ui.setProgressPosition(0);
        ui.setCurrentText(QStringLiteral("Write :") + name);
        // The export reads the table, so it has to come before the close.
        playlists.ExportPlaylistToTsv(name, *table);
        playlists.closeListenTable();
    }
    if (!AllEntriesGood) {
        if (DeleteAgreed)
            ui.show(foundation::UserMessage::note(QStringLiteral("2222")));
        // Reached when entries were bad and the user declined to have them deleted.
        ui.show(foundation::UserMessage::note(QStringLiteral("2223")));
    }
    ui.setBusyCursor(false);
    return AllEntriesGood;
}

} // namespace brenkolt::songdb
