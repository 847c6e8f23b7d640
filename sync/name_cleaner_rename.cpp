// The file-name cleaner's "Rename List" and ".* to RGT": the reviewed
// proposals carried out on disk or in a list file's column.

#include "sync/name_cleaner.h"

#include "foundation/captions.h"
#include "foundation/event_pump.h"
#include "foundation/text_cuts.h"
#include "platform/paths/file_names.h"
#include "platform/paths/paths.h"
#include "platform/paths/whole_file.h"
#include "playlist/rename_in_playlists.h"
#include "songdb/song_tables.h"
#include "sync/cleaner_rename_journal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

namespace brenkolt::sync {

namespace {

char renameSeparatorChar(ContentsSeparator separator)
{
    switch (separator) {
    case ContentsSeparator::Tab: return '\t';
    case ContentsSeparator::Comma: return ',';
    case ContentsSeparator::Semicolon: return ';';
    }
    return ';';
}

// One proposal line, "i: old >> new", as the user left it.
struct ProposalLine {
    qsizetype index = 0;
    QString oldName; // trimmed
    QString newName; // as listed
    bool valid = false;
};

ProposalLine parseProposal(const QString& line)
{
    ProposalLine p;
    QString rest = line;
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    if (colon >= 0) {
        p.index = line.left(colon).trimmed().toLongLong();
        rest = line.mid(colon + 1);
    }
    const qsizetype arrow = rest.indexOf(QLatin1String(" >> "));
    // A line without the arrow names no rename (an emptied or mangled line).
    if (arrow < 0)
        return p;
    p.oldName = rest.left(arrow).trimmed();
    p.newName = rest.mid(arrow + 4);
    p.valid = true;
    return p;
}

bool isDelimiter(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

// The folder the listed old names are relative to, without a final delimiter.
QString renamePrefix(const RenameRequest& request)
{
    QString prefix = request.bankMode && !request.extensionMode ? request.bankFolder : request.scanText;
    if (!(request.bankMode && !request.extensionMode))
        prefix.chop(std::min<qsizetype>(3, prefix.size()));
    while (!prefix.isEmpty() && isDelimiter(prefix.back()))
        prefix.chop(1);
    return prefix;
}

// The rows of a list file with their own line ends, so that a row left
// unchanged is written back byte for byte.
struct ListRow {
    QByteArray text;
    QByteArray end;
};

QList<ListRow> splitRows(const QByteArray& content)
{
    QList<ListRow> rows;
    qsizetype pos = 0;
    while (pos < content.size()) {
        const qsizetype lf = content.indexOf('\n', pos);
        const qsizetype stop = lf < 0 ? content.size() : lf + 1;
        ListRow row{content.mid(pos, stop - pos), {}};
        while (row.text.endsWith('\n') || row.text.endsWith('\r')) {
            row.end.prepend(row.text.back());
            row.text.chop(1);
        }
        rows.append(row);
        pos = stop;
    }
    return rows;
}

} // namespace

bool RenameRequest::contents() const
{
    const QString upper = extension.trimmed().toUpper();
    return extensionMode && (upper == QLatin1String(".CSV") || upper == QLatin1String(".TSV"));
}

void NameCleaner::writeLog(const QByteArray& line)
{
    if (!m_log.isOpen())
        return;
    m_log.write(line);
    m_logText += line;
}

void NameCleaner::logFailure(const QString& from, const QString& to)
{
    if (!m_log.isOpen())
        return;
    writeLog(foundation::caption("File: %1 >> %2 could not be renamed").arg(from, to).toUtf8() + '\n');
    ++m_logged.failed;
}

RenameOutcome NameCleaner::renameList(const RenameRequest& request, RenameJobView& view)
{
    RenameOutcome outcome;
    m_breakRequested = false;
    // The proposals are looked at before the list file: an empty list never
    // touches it.
    if (request.proposals.isEmpty()) {
        outcome.message = foundation::UserMessage::note(QStringLiteral("15215"));
        return outcome;
    }
    m_jobRunning = true;
    if (request.contents()) {
        if (!renameContents(request, view, outcome)) {
            m_jobRunning = false;
            return outcome;
        }
    } else if (!renameFiles(request, view, outcome)) {
        m_jobRunning = false;
        return outcome;
    }
    m_jobRunning = false;
    outcome.end = m_breakRequested ? RenameEnd::Broken : RenameEnd::Done;
    if (request.contents() || outcome.renamed == 0)
        return outcome;

    const QString mask = m_scanMask.trimmed().toUpper();
    outcome.message = foundation::UserMessage::note(
        mask == QLatin1String(".TSV") || mask == QLatin1String(".CSV") ? QStringLiteral("15222") : QStringLiteral("15223"));
    QString scanned = request.scanText;
    const qsizetype all = scanned.indexOf(QLatin1String("*.*"));
    if (all >= 0)
        scanned.truncate(all);
    if (platform::isFolderSet(request.bankFolder) && platform::isInsideFolder(scanned, request.bankFolder)) {
        outcome.renamedFiles = RenamedFiles::Pending;
        outcome.closeForRebuild = true;
    } else {
        outcome.renamedFiles = RenamedFiles::NotPending;
    }
    return outcome;
}

bool NameCleaner::renameContents(const RenameRequest& request, RenameJobView& view, RenameOutcome& outcome)
{
    const QString path = request.scanText;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        outcome.end = RenameEnd::ContentsFailed;
        outcome.message = foundation::UserMessage::alert(QStringLiteral("2929"), path);
        return false;
    }
    const QList<ListRow> all = splitRows(file.readAll());
    file.close();
    const char sep = renameSeparatorChar(request.separator);
    QByteArray out;
    if (!all.isEmpty())
        out = all.first().text + all.first().end;
    const QList<ListRow> rows = all.mid(1);
    qsizetype written = 0;
    const auto copyUpTo = [&](qsizetype end) {
        for (; written < end && written < rows.size(); ++written)
            out += rows.at(written).text + rows.at(written).end;
    };

    view.lockMainWindow();
    for (int line = 0; line < request.proposals.size(); ++line) {
        if (pumpAndStop())
            break;
        const ProposalLine p = parseProposal(request.proposals.at(line));
        if (!p.valid)
            continue;
        copyUpTo(p.index);
        if (written != p.index || written >= rows.size())
            continue;
        QList<QByteArray> fields = rows.at(written).text.split(sep);
        if (fields.size() < request.column)
            continue; // copied unchanged with the rows that follow
        fields[request.column - 1] = p.newName.toUtf8();
        out += fields.join(sep) + rows.at(written).end;
        ++written;
        view.proposalDone(line);
    }
    copyUpTo(rows.size());
    view.unlockMainWindow();

    // The new list replaces the old one only once every row is in it.
    const QString problem = request.writeList ? request.writeList(path, out) : platform::writeWholeFile(path, out);
    if (!problem.isEmpty()) {
        outcome.end = RenameEnd::ContentsFailed;
        outcome.message = foundation::UserMessage::alert(QStringLiteral("2929"), path);
        return false;
    }
    return true;
}

bool NameCleaner::renameFiles(const RenameRequest& request, RenameJobView& view, RenameOutcome& outcome)
{
    const QString prefix = renamePrefix(request);
    const bool bankMode = request.bankMode && !request.extensionMode;
    const auto stopped = [&request](CleanerRenameStep step) { return request.stopAt && request.stopAt(step); };
    const auto killed = [&stopped] { return stopped(CleanerRenameStep::BeforeWrite); };

    // Every line as it will be carried out, so that the journal can name all
    // bank renames before the first one.
    struct Planned {
        int line = 0;
        CleanerBankRename rename;
        bool badName = false;
    };
    QList<Planned> plan;
    for (int line = 0; line < request.proposals.size(); ++line) {
        const ProposalLine p = parseProposal(request.proposals.at(line));
        if (!p.valid)
            continue;
        QString oldName = p.oldName;
        while (!oldName.isEmpty() && isDelimiter(oldName.front()))
            oldName.remove(0, 1);
        const QString oldPath = prefix + QLatin1Char('/') + oldName;
        const QString folder = oldPath.left(oldPath.lastIndexOf(QLatin1Char('/')) + 1);
        const QString newName = p.newName.trimmed();
        const QString newPath = folder + newName;
        if (newPath == oldPath)
            continue;
        // A new name never moves the file into another folder, and keeps a
        // title before its extension.
        const bool badName = !nameHasTitle(newName.toUtf8()) || newName.contains(QLatin1Char('/'))
                             || newName.contains(QLatin1Char('\\'));
        plan.append({line, {oldPath, newPath}, badName});
    }

    const playlist::PlaylistContext* playlists = bankMode ? request.playlists : nullptr;
    const bool journalled = playlists && platform::isFolderSet(playlists->dbFolder().trimmed());
    QList<CleanerBankRename> journal;
    QList<qsizetype> journalEntry(plan.size(), -1);
    for (qsizetype i = 0; i < plan.size(); ++i) {
        if (!plan.at(i).badName) {
            journalEntry[i] = journal.size();
            journal.append(plan.at(i).rename);
        }
    }
    // The lines refused before the run stay in its journal, so that a note
    // after a stop still names them.
    QStringList refusedNow;
    for (const Planned& planned : std::as_const(plan))
        if (planned.badName)
            refusedNow << QDir::toNativeSeparators(planned.rename.oldPath) + QStringLiteral(" >> ")
                              + planned.rename.newPath.mid(planned.rename.oldPath.lastIndexOf(QLatin1Char('/')) + 1);
    // The banks the scan set aside for their FNR links go into the journal
    // too, so that whatever moment a stop comes, a note names them.
    QStringList skippedNow;
    if (bankMode) {
        for (const QByteArray& entry : std::as_const(m_entries))
            if (entry.startsWith('*'))
                skippedNow << QDir::toNativeSeparators(QString::fromUtf8(entry.mid(1)));
    }
    const auto runJournal = [&journal, &refusedNow, &skippedNow] {
        CleanerRenameJournal run;
        run.renames = journal;
        run.refused = refusedNow;
        run.skipped = skippedNow;
        return run;
    };
    const auto journalProblem = [&](const QString& problem) {
        outcome.message = foundation::UserMessage::alert(
            QStringLiteral("15232"), QDir::toNativeSeparators(cleanerRenameJournalPath(playlists->dbFolder())), problem);
    };
    // Each step of a rename is noted: begun before it, its end after.
    const auto noteStep = [&](qsizetype entry, CleanerRenameState state) {
        journal[entry].state = state;
        return journalled ? appendCleanerRenameStep(playlists->dbFolder(), entry, state) : QString();
    };
    // A run a stop or an unwritable playlist left unfinished is completed
    // first: a new journal would lose it, and its renames would never reach
    // the playlists it did not yet reach.
    if (journalled && !journal.isEmpty()) {
        const WaitingCleanerRenames earlier =
            completeWaitingCleanerRenames(*playlists, request.writeJournal, request.stopAt);
        if (!earlier.said.isEmpty())
            outcome.completionMessages.append(earlier.said);
        if (earlier.waiting) {
            outcome.message = foundation::UserMessage::alert(QStringLiteral("15239"));
            outcome.end = RenameEnd::ContentsFailed;
            return false;
        }
    }
    // From the first rename on, the song tables name a bank as it was until
    // they are built anew: the mark on disk says so to any start before
    // then, whatever moment a stop comes. It goes again when nothing was
    // renamed.
    const bool markedHere = journalled && !journal.isEmpty() && !songdb::songTablesMarkedStale(playlists->dbFolder());
    if (markedHere) {
        if (killed())
            return true;
        if (const QString problem = songdb::markSongTablesStale(playlists->dbFolder()); !problem.isEmpty()) {
            outcome.message = foundation::UserMessage::alert(
                QStringLiteral("15232"), QDir::toNativeSeparators(songdb::songTablesStalePath(playlists->dbFolder())),
                problem);
            outcome.end = RenameEnd::ContentsFailed;
            return false;
        }
    }
    if (journalled && !journal.isEmpty()) {
        if (killed())
            return true;
        const QString problem =
            writeCleanerRenameJournal(playlists->dbFolder(), prefix, runJournal(), request.writeJournal);
        if (!problem.isEmpty()) {
            if (markedHere)
                songdb::clearSongTablesStale(playlists->dbFolder());
            journalProblem(problem);
            outcome.end = RenameEnd::ContentsFailed;
            return false;
        }
    }
    if (journalled && !journal.isEmpty() && stopped(CleanerRenameStep::JournalWritten))
        return true;

    view.lockMainWindow();
    bool journalFailed = false;
    for (qsizetype i = 0; i < plan.size(); ++i) {
        if (pumpAndStop())
            break;
        const Planned& planned = plan.at(i);
        const QString& oldPath = planned.rename.oldPath;
        const QString& newPath = planned.rename.newPath;
        const qsizetype entry = journalEntry.at(i);
        if (entry >= 0 && killed())
            return true;
        if (entry >= 0) {
            if (const QString problem = noteStep(entry, CleanerRenameState::Started); !problem.isEmpty()) {
                // A rename the journal does not know of could not be carried
                // after a stop: the run ends here.
                journalProblem(problem);
                journal[entry].state = CleanerRenameState::Planned;
                journalFailed = true;
                break;
            }
        }
        bool done = false;
        if (planned.badName) {
            logFailure(oldPath, newPath);
        } else if (caseOnlyRename(planned.rename)) {
            // The keyboard's stick tells no case apart: the new spelling goes
            // through a name of its own.
            const QString between = caseRenameStep(newPath);
            if (killed())
                return true;
            if (platform::renameNoReplace(oldPath, between) != platform::RenameResult::Ok) {
                logFailure(oldPath, between);
            } else if (stopped(CleanerRenameStep::CaseHalfDone) || killed()) {
                return true;
            } else if (platform::renameNoReplace(between, newPath) != platform::RenameResult::Ok) {
                // The file goes back to its old name rather than stay under
                // the one in between; the log names where it is.
                if (killed())
                    return true;
                const bool back = platform::renameNoReplace(between, oldPath) == platform::RenameResult::Ok;
                logFailure(back ? oldPath : between, newPath);
            } else {
                done = true;
            }
        } else if (killed()) {
            return true;
        } else if (platform::renameNoReplace(oldPath, newPath) != platform::RenameResult::Ok) {
            logFailure(oldPath, newPath);
        } else {
            done = true;
        }
        // Not noted, the rename is judged on disk after a stop, as it was
        // the one in hand.
        if (entry >= 0 && killed())
            return true;
        if (entry >= 0)
            noteStep(entry, done ? CleanerRenameState::Done : CleanerRenameState::Failed);
        if (!done) {
            ++outcome.failed;
            continue;
        }
        ++outcome.renamed;
        view.proposalDone(planned.line);
        if (stopped(CleanerRenameStep::BankRenamed))
            return true;
    }
    // What was renamed, "Break" or not, reaches the playlists and the note
    // files in one pass, in the order of the renames; the journal then goes.
    if (playlists && !journal.isEmpty()) {
        const CleanerRenameCompletion completion =
            completeCleanerRenames(*playlists, runJournal(), request.writeJournal, request.stopAt);
        if (completion.stopped)
            return true;
        outcome.bankRenamesCarried = int(completion.carried.size());
        outcome.endNote = completion.endNote;
        outcome.unmatchedBanks = completion.unmatchedBanks;
        if (m_log.isOpen()) {
            for (const QString& line : completion.unmatched)
                writeLog(foundation::caption("Score or text file no longer matches: %1").arg(line).toUtf8() + '\n');
            for (const QString& line : completion.unmatchedScripts)
                writeLog(foundation::caption("Script no longer matches: %1").arg(line).toUtf8() + '\n');
            for (const QString& path : completion.unfinished)
                writeLog(foundation::caption("File: %1 is under neither its old nor its new name").arg(path).toUtf8()
                         + '\n');
            m_logged.unmatched += int(completion.unmatched.size() + completion.unmatchedScripts.size());
            m_logged.failed += int(completion.unfinished.size());
        }
        if (journalFailed)
            outcome.completionMessages.append(std::exchange(outcome.message, {}));
        if (!completion.journalKept.isEmpty())
            outcome.completionMessages.append(completion.journalKept);
        if (!completion.playlistsPassedOver.isEmpty())
            outcome.completionMessages.append(completion.playlistsPassedOver);
        if (!completion.playlistsKept.isEmpty())
            outcome.completionMessages.append(completion.playlistsKept);
        if (!completion.unfinished.isEmpty())
            outcome.completionMessages.append(foundation::UserMessage::alert(
                QStringLiteral("15231"), completion.unfinished.join(QLatin1Char('\n'))));
        if (markedHere && completion.carried.isEmpty()) {
            if (killed())
                return true;
            songdb::clearSongTablesStale(playlists->dbFolder());
        }
    }
    // The log's lines so far reach the disk before the run's notes; a
    // failure here is said by Exit's commit of the whole log.
    if (m_log.isOpen())
        platform::writeWholeFile(m_logPath, m_logText);
    view.unlockMainWindow();
    return true;
}

QString NameCleaner::subFolderScanText(const QString& filterText, const QString& bankFolder)
{
    QString part = foundation::filterSubFolder(filterText);
    const qsizetype star = part.indexOf(QLatin1Char('*'));
    if (star >= 0)
        part.truncate(std::max<qsizetype>(0, star - 1));
    part.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString path = bankFolder + QLatin1Char('/') + part + QLatin1Char('/') + QStringLiteral("*.*");
    while (path.contains(QLatin1String("//")))
        path.replace(QLatin1String("//"), QLatin1String("/"));
    return path;
}

QStringList NameCleaner::filesForRgt(const QString& scanText) const
{
    if (scanText == QLatin1String("*.*"))
        return {};
    QString root = scanText + QLatin1Char('/');
    const qsizetype all = root.indexOf(QLatin1String("*.*"));
    if (all >= 0)
        root.truncate(all);
    const QString mask = m_scanMask.trimmed();
    if (root.toUpper().contains(mask.toUpper())) {
        QString file = root;
        while (file.endsWith(QLatin1Char('/')))
            file.chop(1);
        return {file};
    }
    return platform::listFilesRecursive(root, QLatin1Char('*') + mask, true);
}

QStringList NameCleaner::renameToRgt(const QStringList& paths)
{
    QStringList failed;
    for (qsizetype i = paths.size() - 1; i >= 0; --i) {
        QString path = paths.at(i);
        if (path.isEmpty())
            continue;
        if (path.startsWith(QLatin1Char('*')))
            path.remove(0, 1);
        const QString target = path.left(path.size() - 3) + QStringLiteral("RGT");
        if (platform::renameNoReplace(path, target) != platform::RenameResult::Ok)
            failed.append(QStringLiteral("No rename >> ") + path);
    }
    return failed;
}

} // namespace brenkolt::sync
