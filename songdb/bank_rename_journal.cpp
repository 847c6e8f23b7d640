// The journal of a bank rename and the open's repair of a stopped one.

#include "songdb/bank_rename_journal.h"

#include "platform/paths/whole_file.h"
#include "songdb/song_tables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace brenkolt::songdb {

namespace {

// readJournal turns a larger file away by its size, before any of it is read into memory.
constexpr qint64 kMaxJournalBytes = 1024 * 1024;

QString tablePath(const QString& dbFolder, const char* name, const char* suffix)
{
    return dbFolder + QLatin1Char('/') + QLatin1String(name) + QLatin1String(suffix);
}

// Takes only lines of exactly three tab-separated parts, so the empty piece after the last newline
// is skipped. A bank line cut off after the old name has two parts: it is skipped too, newBank
// stays empty and the answer is false.
bool readJournal(const QString& path, BankRenameJournal& journal)
{
    QFile file(path);
    if (file.size() > kMaxJournalBytes || !file.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QList<QByteArray> parts = raw.split('\t');
        if (parts.size() != 3)
            continue;
        const QString from = QString::fromUtf8(parts[1]);
        const QString to = QString::fromUtf8(parts[2]);
        if (parts[0] == "bank") {
            journal.oldBank = from;
            journal.newBank = to;
        } else if (parts[0] == "replace") {
            journal.replaced.append({from, to});
        }
    }
    return !journal.oldBank.isEmpty() && !journal.newBank.isEmpty();
}

// std::rename is used because QFile::rename refuses a target that exists, while on POSIX systems
// this call replaces it in one step.
bool renameOver(const QString& from, const QString& to, QString* reason)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    *reason = QDir::toNativeSeparators(to) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

} // namespace

QString bankRenameJournalPath(const QString& dbFolder)
{
    return QDir::cleanPath(dbFolder) + QLatin1Char('/') + QLatin1String(kBankRenameJournalName);
}

QString writeBankRenameJournal(const QString& dbFolder, const BankRenameJournal& journal)
{
    QByteArray bytes = "bank\t" + journal.oldBank.toUtf8() + '\t' + journal.newBank.toUtf8() + '\n';
    for (const auto& [from, to] : journal.replaced)
        bytes += "replace\t" + from.toUtf8() + '\t' + to.toUtf8() + '\n';
    const QString path = bankRenameJournalPath(dbFolder);
    const QString error = platform::writeWholeFile(path, bytes);
    return error.isEmpty() ? QString() : QDir::toNativeSeparators(path) + QStringLiteral(": ") + error;
}

// Can be run again after a stop at any step: playlists already moved are passed over, a begun
// table swap is finished first, and the journal goes last. An early return keeps the journal, so
// the next open tries again.
QString completeBankRename(const QString& dbFolder, const BankRenameJournal& journal)
{
    const QString folder = QDir::cleanPath(dbFolder);
    QString reason;
    // A file already in place was put there before the stop.
    for (const auto& [from, to] : journal.replaced) {
        if (QFileInfo::exists(from) && !renameOver(from, to, &reason))
            return reason;
    }
    // A new swap starts only when no begun one was found and both built tables are there. With
    // neither there, the tables are taken to be in place already.
    if (RepairSongTableSwap(folder) == SongTableSwapRepair::None && QFile::exists(tablePath(folder, kRegsFileName, kSongTableBuildSuffix))
        && QFile::exists(tablePath(folder, kRegsiFileName, kSongTableBuildSuffix))
        && !ReplaceSongTables(folder, &reason)) {
        RepairSongTableSwap(folder);
        return reason;
    }
    QFile::remove(bankRenameJournalPath(folder));
    return {};
}

void dropBankRename(const QString& dbFolder, const BankRenameJournal& journal)
{
    const QString folder = QDir::cleanPath(dbFolder);
    for (const auto& written : journal.replaced)
        QFile::remove(written.first);
    // The journal is removed after the files it lists; a stop in between still leaves it for the
    // next open to find.
    QFile::remove(tablePath(folder, kRegsFileName, kSongTableBuildSuffix));
    QFile::remove(tablePath(folder, kRegsiFileName, kSongTableBuildSuffix));
    QFile::remove(bankRenameJournalPath(folder));
}

bool RepairBankRename(const QString& dbFolder)
{
    const QString path = bankRenameJournalPath(dbFolder);
    if (!QFile::exists(path))
        return false;
    BankRenameJournal journal;
    if (!readJournal(path, journal)) {
        // A journal cut short was being written when the stop came: the
        // bank had not been renamed yet.
        dropBankRename(dbFolder, journal);
        return true;
    }
    // Only the new name present without the old one proves the rename. With both names there, or
    // neither, the change is dropped. A failed completion leaves its journal, and the answer is
    // true all the same.
    if (QFileInfo::exists(journal.newBank) && !QFileInfo::exists(journal.oldBank))
        completeBankRename(dbFolder, journal);
    else
        dropBankRename(dbFolder, journal);
    return true;
}

} // namespace brenkolt::songdb
