// The journal of the file-name cleaner's bank renames and the completion of a
// run, at its end or at the next start.

#include "sync/cleaner_rename_journal.h"

#include "foundation/settings.h"
#include "platform/paths/file_names.h"
#include "platform/paths/paths.h"
#include "platform/paths/whole_file.h"
#include "songdb/bank_base_name.h"
#include "songdb/create_database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace brenkolt::sync {

namespace {

constexpr qint64 kMaxJournalBytes = 64 * 1024 * 1024;

bool present(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QString titleOf(const QString& fileName)
{
    const qsizetype dot = fileName.indexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.left(dot);
}

bool folderUsable(const QString& folder)
{
    return platform::isFolderSet(folder) && !foundation::isUnsetText(folder) && QFileInfo(folder).isDir();
}

// The bank's note file goes with it, as the navigator's rename takes it: the
// note of "Song.S917.RGT" in sub-folder Pop is InfoFile/Pop/Song.rtf.
void moveNoteFile(const foundation::Settings& settings, const CleanerBankRename& rename)
{
    const QString infoFolder = settings.setup.infoFolder.trimmed();
    const QString bankFolder = QDir::cleanPath(settings.setup.bankFolder.trimmed());
    if (!folderUsable(infoFolder) || !platform::isFolderSet(bankFolder))
        return;
    const QString oldBase = songdb::BankBaseName(QFileInfo(rename.oldPath).fileName());
    const QString newBase = songdb::BankBaseName(QFileInfo(rename.newPath).fileName());
    if (oldBase == newBase || newBase.isEmpty())
        return;
    QString subDir = QFileInfo(QDir::cleanPath(rename.oldPath)).path();
    subDir = subDir.startsWith(bankFolder + QLatin1Char('/')) ? subDir.mid(bankFolder.size() + 1) : QString();
    const QString folder = QDir::cleanPath(infoFolder + QLatin1Char('/') + subDir) + QLatin1Char('/');
    const QString note = platform::resolveCaseInsensitive(folder + oldBase + QStringLiteral(".rtf"));
    if (note.isEmpty())
        return;
    const QString moved = QFileInfo(note).path() + QLatin1Char('/') + newBase + QStringLiteral(".rtf");
    platform::renameNoReplace(note, moved);
}

// The score (PDF folder) or text file (Doc folder) that still carries the old
// bank's name, where none carries the new one: the rebuild would link nothing.
QString unmatchedFile(const foundation::Settings& settings, const CleanerBankRename& rename)
{
    const QString oldLink = songdb::bankLinkBase(QFileInfo(rename.oldPath).fileName());
    const QString newLink = songdb::bankLinkBase(QFileInfo(rename.newPath).fileName());
    if (oldLink.compare(newLink, Qt::CaseInsensitive) == 0)
        return {};
    const QString pdfFolder = settings.setup.pdfFolder.trimmed();
    const QString docFolder = settings.setup.docFolder.trimmed();
    const QString docExt = settings.DocumentExtension;
    const QList<std::pair<QString, QStringList>> kinds = {
        {pdfFolder, {QStringLiteral("pdf"), QStringLiteral("bok")}},
        {docFolder, {docExt}},
    };
    for (const auto& [folder, extensions] : kinds) {
        if (!folderUsable(folder))
            continue;
        const QString base = QDir::cleanPath(folder) + QLatin1Char('/');
        for (const QString& ext : extensions) {
            const QString old = platform::resolveCaseInsensitive(base + oldLink + ext);
            if (!old.isEmpty() && !platform::existsAnyCase(base + newLink + ext))
                return old;
        }
    }
    return {};
}

// The exact spelling counts: on a stick that ignores case both names of a
// case-only rename are "present".
bool presentAsSpelled(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return false;
    return QDir(info.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System).contains(info.fileName());
}

constexpr QByteArrayView kJournalHeader = "brenkolt cleaner journal 2";
constexpr QByteArrayView kJournalEnd = "end";

const QList<std::pair<CleanerRenameState, QByteArrayView>> kStates = {
    {CleanerRenameState::Planned, "planned"},
    {CleanerRenameState::Started, "started"},
    {CleanerRenameState::Done, "done"},
    {CleanerRenameState::Failed, "failed"},
};

QByteArray stateWord(CleanerRenameState state)
{
    for (const auto& [s, word] : kStates)
        if (s == state)
            return word.toByteArray();
    return {};
}

bool stateOf(const QByteArray& word, CleanerRenameState& state)
{
    for (const auto& [s, w] : kStates) {
        if (w == word) {
            state = s;
            return true;
        }
    }
    return false;
}

QString bankFolderOf(const QString& bankFolder)
{
    return QDir::cleanPath(bankFolder.trimmed());
}

QByteArray relativePath(const QString& bankFolder, const QString& path)
{
    const QString folder = bankFolderOf(bankFolder);
    const QString clean = QDir::cleanPath(path);
    if (platform::isFolderSet(folder) && clean.startsWith(folder + QLatin1Char('/')))
        return clean.mid(folder.size() + 1).toUtf8();
    return clean.toUtf8();
}

// Journals of an older program hold full paths and no states; those renames
// are judged on disk.
QString fullPath(const QString& bankFolder, const QByteArray& stored)
{
    const QString path = QString::fromUtf8(stored);
    if (QDir::isAbsolutePath(path) || (path.size() > 1 && path.at(1) == QLatin1Char(':')))
        return path;
    return bankFolderOf(bankFolder) + QLatin1Char('/') + path;
}

QList<QByteArray> linesOf(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

} // namespace

CleanerRenameJournal readCleanerRenameJournal(const QString& dbFolder, const QString& bankFolder)
{
    CleanerRenameJournal journal;
    QFile file(cleanerRenameJournalPath(dbFolder));
    if (file.size() > kMaxJournalBytes || !file.open(QIODevice::ReadOnly)) {
        journal.problemKey = QStringLiteral("15236");
        return journal;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        journal.problemKey = QStringLiteral("15236");
        return journal;
    }
    if (bytes.trimmed().isEmpty()) {
        journal.problemKey = QStringLiteral("15233");
        return journal;
    }
    const bool current = bytes.startsWith(kJournalHeader.toByteArray());
    const bool older = bytes.startsWith("bank\t");
    if (!current && !older) {
        journal.problemKey = QStringLiteral("15234");
        return journal;
    }
    // The renames end with "end"; the steps of the run follow, one a line,
    // the last perhaps cut by the kill while it was appended.
    QList<QByteArray> lines = linesOf(bytes);
    QList<QByteArray> steps;
    if (current) {
        const qsizetype end = lines.indexOf(kJournalEnd.toByteArray());
        if (end < 0) {
            journal.problemKey = QStringLiteral("15235");
            return journal;
        }
        steps = lines.mid(end + 1);
        steps.removeLast();
        lines = lines.mid(1, end - 1);
    } else if (!lines.back().isEmpty()) {
        journal.problemKey = QStringLiteral("15235");
        return journal;
    } else {
        lines.removeLast();
    }
    const auto garbled = [&journal] {
        journal.problemKey = QStringLiteral("15234");
        journal.renames.clear();
        return journal;
    };
    for (const QByteArray& line : std::as_const(lines)) {
        const QList<QByteArray> parts = line.split('\t');
        CleanerBankRename rename;
        rename.state = CleanerRenameState::Started;
        const bool shape = current ? parts.size() == 4 && stateOf(parts[3], rename.state) : parts.size() == 3;
        if (!shape || parts[0] != "bank" || parts[1].isEmpty() || parts[2].isEmpty())
            return garbled();
        rename.oldPath = fullPath(bankFolder, parts[1]);
        rename.newPath = fullPath(bankFolder, parts[2]);
        journal.renames.append(rename);
    }
    for (const QByteArray& line : std::as_const(steps)) {
        const QList<QByteArray> parts = line.split('\t');
        CleanerRenameState state = CleanerRenameState::Planned;
        bool number = false;
        const qsizetype index = parts.size() == 2 ? parts[1].toLongLong(&number) : -1;
        if (!number || index < 0 || index >= journal.renames.size() || !stateOf(parts[0], state))
            return garbled();
        journal.renames[index].state = state;
    }
    // The cleaner renames a bank within its folder, below the Bank folder; an
    // entry that leads anywhere else ("../", another absolute path) is no
    // rename of it and moves nothing.
    const QString bankRoot = bankFolderOf(bankFolder);
    for (const CleanerBankRename& r : std::as_const(journal.renames)) {
        const QString from = QDir::cleanPath(r.oldPath);
        const QString to = QDir::cleanPath(r.newPath);
        if (!platform::isFolderSet(bankRoot) || from == bankRoot || to == bankRoot
            || !platform::isInsideFolder(from, bankRoot) || !platform::isInsideFolder(to, bankRoot)
            || QFileInfo(from).path() != QFileInfo(to).path()) {
            journal.problemKey = QStringLiteral("15245");
            journal.problemDetail = QDir::toNativeSeparators(r.oldPath) + QStringLiteral(" >> ")
                                    + QDir::toNativeSeparators(r.newPath);
            journal.renames.clear();
            return journal;
        }
    }
    return journal;
}

QString cleanerRenameJournalPath(const QString& dbFolder)
{
    return QDir::cleanPath(dbFolder.trimmed()) + QLatin1Char('/') + QLatin1String(kCleanerRenameJournalName);
}

QString writeCleanerRenameJournal(const QString& dbFolder, const QString& bankFolder,
                                  const QList<CleanerBankRename>& renames, const JournalWriter& write)
{
    QByteArray bytes = kJournalHeader.toByteArray() + '\n';
    for (const CleanerBankRename& r : renames)
        bytes += "bank\t" + relativePath(bankFolder, r.oldPath) + '\t' + relativePath(bankFolder, r.newPath) + '\t'
                 + stateWord(r.state) + '\n';
    bytes += kJournalEnd.toByteArray() + '\n';
    const QString path = cleanerRenameJournalPath(dbFolder);
    return write ? write(path, bytes) : platform::writeWholeFile(path, bytes);
}

QString appendCleanerRenameStep(const QString& dbFolder, qsizetype index, CleanerRenameState state)
{
    QFile file(cleanerRenameJournalPath(dbFolder));
    const QByteArray line = stateWord(state) + '\t' + QByteArray::number(index) + '\n';
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered) || file.write(line) != line.size())
        return file.errorString();
    return {};
}

QString caseRenameStep(const QString& newPath)
{
    return newPath + QLatin1Char('-');
}

bool caseOnlyRename(const CleanerBankRename& rename)
{
    return rename.oldPath != rename.newPath && rename.oldPath.compare(rename.newPath, Qt::CaseInsensitive) == 0;
}

// Whether a rename happened, by its journal state; the one in hand at a
// stop is judged on disk: renames never replace, so before it the old name
// was there and the new one was not. A case-only rename caught between its
// steps takes its new name, or its old one when the new is taken.
bool settle(const CleanerBankRename& r, QStringList& unfinished)
{
    switch (r.state) {
    case CleanerRenameState::Done:
        return true;
    case CleanerRenameState::Planned:
    case CleanerRenameState::Failed:
        return false;
    case CleanerRenameState::Started:
        break;
    }
    const QString between = caseRenameStep(r.newPath);
    if (caseOnlyRename(r) && present(between) && !presentAsSpelled(r.oldPath) && !presentAsSpelled(r.newPath)) {
        if (platform::renameNoReplace(between, r.newPath) == platform::RenameResult::Ok)
            return true;
        if (platform::renameNoReplace(between, r.oldPath) != platform::RenameResult::Ok)
            unfinished.append(QDir::toNativeSeparators(between));
        return false;
    }
    if (presentAsSpelled(r.newPath) && !presentAsSpelled(r.oldPath))
        return true;
    if (!present(r.oldPath))
        unfinished.append(QDir::toNativeSeparators(r.oldPath));
    return false;
}

CleanerRenameCompletion completeCleanerRenames(const playlist::PlaylistContext& context,
                                               const QList<CleanerBankRename>& renames, const JournalWriter& write)
{
    CleanerRenameCompletion done;
    QList<CleanerBankRename> settled = renames;
    for (CleanerBankRename& r : settled)
        r.state = settle(r, done.unfinished) ? CleanerRenameState::Done : CleanerRenameState::Failed;
    // The journal must be able to go once the playlists follow, or a later
    // start would carry the renames again (a chain twice); the settled states
    // are written first, which also proves the folder writable.
    const QString journal = cleanerRenameJournalPath(context.dbFolder());
    const QString dbFolder = QDir::toNativeSeparators(QDir::cleanPath(context.dbFolder().trimmed()));
    if (!writeCleanerRenameJournal(context.dbFolder(), context.bankFolder(), settled, write).isEmpty()) {
        done.playlistsWritten = false;
        done.journalKept = foundation::UserMessage::alert(QStringLiteral("15237"), dbFolder);
        return done;
    }
    for (const CleanerBankRename& r : std::as_const(settled)) {
        if (r.state != CleanerRenameState::Done)
            continue;
        const QString oldFile = QFileInfo(r.oldPath).fileName();
        const QString newFile = QFileInfo(r.newPath).fileName();
        done.carried.append({oldFile, titleOf(oldFile), newFile, titleOf(newFile)});
        moveNoteFile(context.settings, r);
        const QString file = unmatchedFile(context.settings, r);
        if (!file.isEmpty()) {
            ++done.unmatchedBanks;
            done.unmatched.append(QDir::toNativeSeparators(r.newPath) + QStringLiteral(" >> ")
                                  + QDir::toNativeSeparators(file));
        }
    }
    if (!done.carried.isEmpty()) {
        QStringList names;
        done.playlistsWritten = playlist::RenameInPlaylists(context, names, done.carried);
    }
    if (done.playlistsWritten && !QFile::remove(journal) && QFileInfo::exists(journal))
        done.journalKept = foundation::UserMessage::alert(QStringLiteral("15237"), dbFolder);
    return done;
}

foundation::UserMessage RepairCleanerRename(const playlist::PlaylistContext& context, const JournalWriter& write)
{
    if (!platform::isFolderSet(context.dbFolder().trimmed()))
        return {};
    const QString path = cleanerRenameJournalPath(context.dbFolder());
    if (!QFileInfo::exists(path))
        return {};
    const CleanerRenameJournal journal = readCleanerRenameJournal(context.dbFolder(), context.bankFolder());
    if (!journal.problemKey.isEmpty())
        return foundation::UserMessage::alert(journal.problemKey, QDir::toNativeSeparators(path), journal.problemDetail);
    const CleanerRenameCompletion done = completeCleanerRenames(context, journal.renames, write);
    if (!done.journalKept.isEmpty())
        return done.journalKept;
    if (done.unfinished.isEmpty())
        return {};
    return foundation::UserMessage::alert(QStringLiteral("15231"), done.unfinished.join(QLatin1Char('\n')));
}

} // namespace brenkolt::sync
