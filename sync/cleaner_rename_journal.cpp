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

bool readJournal(const QString& path, QList<CleanerBankRename>& renames)
{
    QFile file(path);
    if (file.size() > kMaxJournalBytes || !file.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QList<QByteArray> parts = raw.split('\t');
        if (parts.size() == 3 && parts[0] == "bank" && !parts[1].isEmpty() && !parts[2].isEmpty())
            renames.append({QString::fromUtf8(parts[1]), QString::fromUtf8(parts[2])});
    }
    return true;
}

} // namespace

QString cleanerRenameJournalPath(const QString& dbFolder)
{
    return QDir::cleanPath(dbFolder.trimmed()) + QLatin1Char('/') + QLatin1String(kCleanerRenameJournalName);
}

QString writeCleanerRenameJournal(const QString& dbFolder, const QList<CleanerBankRename>& renames)
{
    QByteArray bytes;
    for (const CleanerBankRename& r : renames)
        bytes += "bank\t" + r.oldPath.toUtf8() + '\t' + r.newPath.toUtf8() + '\n';
    return platform::writeWholeFile(cleanerRenameJournalPath(dbFolder), bytes);
}

QString caseRenameStep(const QString& newPath)
{
    return newPath + QLatin1Char('-');
}

bool caseOnlyRename(const CleanerBankRename& rename)
{
    return rename.oldPath != rename.newPath && rename.oldPath.compare(rename.newPath, Qt::CaseInsensitive) == 0;
}

CleanerRenameCompletion completeCleanerRenames(const playlist::PlaylistContext& context,
                                               const QList<CleanerBankRename>& renames)
{
    CleanerRenameCompletion done;
    QList<CleanerBankRename> happened;
    for (const CleanerBankRename& r : renames) {
        bool renamed = present(r.newPath) && !present(r.oldPath);
        // A case-only rename stopped between its steps: the bank is only
        // under "<new name>-", a name no scan reads. It takes its new name,
        // or its old one when the new is taken.
        const QString between = caseRenameStep(r.newPath);
        if (caseOnlyRename(r) && present(between) && !present(r.oldPath) && !present(r.newPath)) {
            if (platform::renameNoReplace(between, r.newPath) == platform::RenameResult::Ok)
                renamed = true;
            else if (platform::renameNoReplace(between, r.oldPath) != platform::RenameResult::Ok)
                done.unfinished.append(QDir::toNativeSeparators(between));
        } else if (!renamed && !present(r.oldPath)) {
            done.unfinished.append(QDir::toNativeSeparators(r.oldPath));
        }
        if (renamed)
            happened.append(r);
    }
    for (const CleanerBankRename& r : std::as_const(happened)) {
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
    if (done.playlistsWritten)
        QFile::remove(cleanerRenameJournalPath(context.dbFolder()));
    return done;
}

foundation::UserMessage RepairCleanerRename(const playlist::PlaylistContext& context)
{
    if (!platform::isFolderSet(context.dbFolder().trimmed()))
        return {};
    const QString path = cleanerRenameJournalPath(context.dbFolder());
    if (!QFile::exists(path))
        return {};
    QList<CleanerBankRename> renames;
    if (!readJournal(path, renames))
        return foundation::UserMessage::alert(QStringLiteral("15231"), QDir::toNativeSeparators(path));
    const CleanerRenameCompletion done = completeCleanerRenames(context, renames);
    if (done.unfinished.isEmpty())
        return {};
    return foundation::UserMessage::alert(QStringLiteral("15231"), done.unfinished.join(QLatin1Char('\n')));
}

} // namespace brenkolt::sync
