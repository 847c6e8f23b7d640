// The steps of one category's synchronisation, in the order the user sees
// them in the log.

#include "sync/sync_category.h"

#include "foundation/captions.h"
#include "foundation/text_cuts.h"
#include "foundation/text_params.h"
#include "platform/paths/file_names.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <vector>

namespace brenkolt::sync {

using foundation::UserMessage;

namespace {

// One row per category: letter, file masks separated by ";", and the two log lines. syncCategory
// finds the row by its letter, and the run passes the mask on as it stands.
// countListedCategoryFiles recognises the song row by comparing the whole mask text with
// "*.mid;*.kar", so a change to that mask has to be made there too.
const SyncCategoryInfo kCategories[] = {
    {QLatin1Char('B'), "*.rgt;*.S835.mid", "Scan Bank:", "# Bank count Source: "},
    {QLatin1Char('S'), "*.sty;*.bcs;*.prs;*.fps;*.aus;*.pst;*.pcs;*.scp;*.sst;*.pcs", "Scan Styles:",
     "# Style count Source: "},
    {QLatin1Char('M'), "*.mid;*.kar", "Scan Song:", "# Midi count Source: "},
    {QLatin1Char('A'), "*.wav;*.mp3", "Scan Audio:", "# Audio count Source: "},
    {QLatin1Char('P'), "*.pad;*.pd2", "Scan Multipad:", "# Multipad count Source: "},
    {QLatin1Char('T'), "*.txt", "Scan Text:", "# Text count Source: "},
    {QLatin1Char('L'), "*.tsv", "Scan PlayList:", "# Playlist count Source: "},
};

// These marks are searched for anywhere in a path, folder levels included. kDeleted, kForeign and
// kZz are compared case-sensitively. kFnr is written in capitals because callers compare it with
// the upper-cased path. The slash in kZz ties it to the start of a file or folder name:
// "/ZZTop.rgt" matches, "/JAZZ.rgt" does not.
const QString kDeleted = QStringLiteral("DELETED");
const QString kForeign = QStringLiteral("_FOREIGN_");
const QString kZz = QStringLiteral("/ZZ");
const QString kFnr = QStringLiteral("S835.MID");
// The names of the run's own files beside the ones it copies: "/" + prefix.
constexpr const char* kTempPrefix = "/.brk-sync-";

// Rules 1 and 2: what the song database keeps aside never travels.
bool setAside(const QString& path)
{
    return path.contains(kDeleted) || path.contains(kForeign);
}

// Relative paths in this unit carry a leading "/", which is stripped here so that the folder's own
// separator is the only one: "/usb/Bank" and "/Pop/a.rgt" give "/usb/Bank/Pop/a.rgt".
QString joinRelative(const QString& folder, const QString& relative)
{
    QString rel = relative;
    while (rel.startsWith(QLatin1Char('/')))
        rel.remove(0, 1);
    return withTrailingSeparator(folder) + rel;
}

// Every directory below the folder, parents before their children, in name order.
QStringList listDirectoriesRecursive(const QString& folder)
{
    QStringList dirs;
    QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        dirs << it.next();
    // A parent's path is a prefix of its children's paths and so sorts ahead of them. Callers that
    // walk the list backwards rely on this to reach children before their parent.
    std::sort(dirs.begin(), dirs.end());
    return dirs;
}

// Finds out by creating a file, not by reading permission bits. NewOnly refuses an existing name,
// so the probe can't overwrite anything. Its name starts with the temp prefix, so a probe left
// behind by an interrupted run is picked up by removeLeftovers.
bool folderWritable(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    QFile probe(joinRelative(folder, QLatin1String(kTempPrefix).mid(1) + QStringLiteral("probe-")
                                         + QUuid::createUuid().toString(QUuid::Id128)));
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    probe.close();
    probe.remove();
    return true;
}

// Keeps the slash in front of the rest: with folder "/usb/Songs" the base is 11 characters long,
// and "/usb/Songs/Pop/a.mid" is cut from position 10 to "/Pop/a.mid". A path that is not below the
// folder comes back unchanged.
QString relativeTo(const QString& path, const QString& folder)
{
    const QString base = withTrailingSeparator(folder);
    return path.startsWith(base) ? path.mid(base.size() - 1) : path;
}

// The sub-folder the main window's filter shows; empty when it shows all.
QString filteredSubFolder(const QString& filterText)
{
    const QString sub = foundation::filterSubFolder(filterText).trimmed();
    return sub == QLatin1String("*") ? QString() : sub;
}

} // namespace

const SyncCategoryInfo* syncCategory(QChar letter)
{
    for (const SyncCategoryInfo& info : kCategories)
        if (info.letter == letter)
            return &info;
    return nullptr;
}

// Exactly three blanks are cut, and only when the text ends in at least three; a text ending in
// four keeps one.
QString FormatSyncMessage(const QString& text, const QString& p1, const QString& p2, const QString& p3)
{
    QString result = foundation::InsertTextParams(text, p1, p2, p3);
    if (result.endsWith(QStringLiteral("   ")))
        result.chop(3);
    return result;
}

namespace {

// Reads until the buffer is full or the file ends; -1 on a read error.
qint64 readSyncChunk(QFile& file, char* buffer, qint64 size)
{
    qint64 filled = 0;
    // A single read may deliver fewer bytes than asked for. Filling the buffer completely keeps
    // the chunks of both files at the same offsets, and it lets the caller take a short chunk as
    // the end of the file.
    while (filled < size) {
        const qint64 got = file.read(buffer + filled, size - filled);
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        filled += got;
    }
    return filled;
}

} // namespace

// False means "different" as well as "could not be read"; only the unreadable flag tells the two
// apart. The flag is reset on entry, so the caller may reuse its variable. The cheap size test
// comes first and spares reading files that cannot be equal.
bool CompareSyncFiles(const QString& fileA, const QString& fileB, bool sizeOnly, bool* unreadable)
{
    if (unreadable)
        *unreadable = false;
    QFile a(fileA);
    QFile b(fileB);
    // Unbuffered: the comparison reads each file once, straight into its own buffer.
    if (!a.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || !b.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        if (unreadable)
            *unreadable = true;
        return false;
    }
    if (a.size() != b.size())
        return false;
    // Files with S835.MID in their path are compared by content even when sizes alone are asked
    // for, so one that changed without changing its length is still noticed.
    if (sizeOnly && !fileA.toUpper().contains(kFnr))
        return true;
    constexpr qint64 kSyncCompareChunk = 1 << 16;
    // Two buffers of 65536 bytes, allocated once per thread and reused by later calls. Their old
    // content does no harm, because only the x bytes just read are compared.
    static thread_local std::vector<char> bufferA(static_cast<size_t>(kSyncCompareChunk));
    static thread_local std::vector<char> bufferB(static_cast<size_t>(kSyncCompareChunk));
    while (true) {
        const qint64 x = readSyncChunk(a, bufferA.data(), kSyncCompareChunk);
        const qint64 y = readSyncChunk(b, bufferB.data(), kSyncCompareChunk);
        if (x < 0 || y < 0) {
            if (unreadable)
                *unreadable = true;
            return false;
        }
        if (x != y || std::memcmp(bufferA.data(), bufferB.data(), size_t(x)) != 0)
            return false;
        // A short chunk ends both files, as x equals y here. A file of 150000 bytes takes chunks
        // of 65536, 65536 and 18928. One of exactly 65536 bytes needs a second round that reads 0
        // bytes, compares nothing and returns true.
        if (x < kSyncCompareChunk)
            return true;
    }
}

namespace {

// The count of the category's files among paths listed below the folder.
int countListedCategoryFiles(const QStringList& paths, const QString& folder, const QString& mask,
                             const QString& computerBankDir)
{
    // The empty test must come first: every string contains the empty string, so without it a
    // missing bank folder would make each folder count as the computer's bank, and "/ZZ" files
    // would drop out of the count.
    const bool computerBank = !computerBankDir.isEmpty()
                              && QDir::cleanPath(folder).contains(QDir::cleanPath(computerBankDir));
    const bool midi = mask == QLatin1String("*.mid;*.kar");
    int count = 0;
    for (const QString& path : paths) {
        if (setAside(path) || (computerBank && path.contains(kZz))
            || (midi && path.toUpper().contains(kFnr)))
            continue;
        ++count;
    }
    return count;
}

} // namespace

// Walks the folder afresh. The count leaves out set-aside paths, but it takes no notice of the
// window's sub-folder filter, so for banks it can be larger than the number of files the run
// compared.
int CountCategoryFiles(const QString& folder, const QString& mask, const QString& computerBankDir)
{
    return countListedCategoryFiles(platform::listFilesRecursive(QDir::cleanPath(folder), mask, true), folder, mask,
                                    computerBankDir);
}

bool EraseSyncFile(const QString& fileName)
{
    return QFile::remove(fileName);
}

QString withTrailingSeparator(const QString& folder)
{
    // An empty folder has to stay empty. With a separator added it would become "/", and relative
    // paths joined to it would point into the root of the file system.
    if (folder.isEmpty())
        return folder;
    QString clean = QDir::cleanPath(folder);
    if (!clean.endsWith(QLatin1Char('/')))
        clean += QLatin1Char('/');
    return clean;
}

SyncCategoryRunner::SyncCategoryRunner(SyncRunView& view, foundation::EventPump& pump,
                                       const SyncOptions& options, SyncState& state)
    : m_view(view), m_pump(pump), m_options(options), m_state(state)
{
}

// The state's lists belong to fixed sides, computer and workstation; the direction decides which
// of them is the source. A reference is returned, so whatever a step does to the list changes the
// shared state directly.
QStringList& SyncCategoryRunner::sourceList()
{
    return m_options.direction == SyncDirection::SourceUsb ? m_state.workstationList : m_state.computerList;
}

QStringList& SyncCategoryRunner::targetList()
{
    return m_options.direction == SyncDirection::SourceUsb ? m_state.computerList : m_state.workstationList;
}

void SyncCategoryRunner::pumpOnce()
{
    m_pump.runPending();
}

// Only records the abort and, unless the button is to stay disabled, frees Start again. It does
// not unwind anything, so each caller has to return right after it.
void SyncCategoryRunner::stop()
{
    if (!m_keepStartDisabled)
        m_view.setStartEnabled(true);
    m_state.aborted = true;
}

// Applied to source and target alike, so a file kept out on one side isn't taken for a file
// missing there and then copied or deleted. "/ZZ" paths are left out on the computer side only; on
// the keyboard's side they stay in and are renamed during the copy.
bool SyncCategoryRunner::excluded(const QString& path, bool computerSide, QChar letter) const
{
    if (setAside(path))
        return true;
    if (computerSide && path.contains(kZz))
        return true;
    if (letter != QLatin1Char('B') && path.toUpper().contains(kFnr))
        return true;
    if (letter == QLatin1Char('B')) {
        // The filter looks at the folder directly above the file. With "Pop" chosen, "/Pop/a.rgt"
        // stays and "/Pop/Old/a.rgt" is left out, because its folder is "Old".
        const QString sub = filteredSubFolder(m_options.filterText);
        if (!sub.isEmpty() && QFileInfo(path).dir().dirName().trimmed() != sub)
            return true;
    }
    return false;
}

QStringList SyncCategoryRunner::listFiles(const QString& folder, const QString& mask, bool computerSide,
                                          QChar letter, QStringList* listed)
{
    QStringList kept;
    const QStringList all = platform::listFilesRecursive(QDir::cleanPath(folder), mask, true);
    // The caller gets the listing before any exclusion. SyncCategory counts from it at the end and
    // so saves a second walk of the source.
    if (listed)
        *listed = all;
    for (const QString& path : all) {
        pumpOnce();
        if (!excluded(path, computerSide, letter))
            kept << path;
    }
    return kept;
}

// Returns an empty string on success, otherwise the reason as text for the log.
QString SyncCategoryRunner::copyFile(const QString& from, const QString& to)
{
    // The copy goes beside the target and replaces it in one rename, so a
    // stick pulled mid-copy leaves the old file or the new one, never half.
    const QFileInfo target(to);
    // The temp file must lie in the target's own folder: a rename is one step only within a file
    // system. The random part keeps it from meeting an existing file, which QFile::copy would
    // refuse to overwrite.
    const QString temp = target.absolutePath() + QLatin1String(kTempPrefix)
                         + QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".tmp");
    QFile source(from);
    if (!source.copy(temp))
        return source.errorString();
    QFile copied(temp);
    const QDateTime stamp = QFileInfo(from).lastModified();
    // The copy takes over the source's modification time. If that cannot be set the copy still
    // counts as done; CompareSyncFiles looks at size and content, never at times.
    if (copied.open(QIODevice::ReadWrite)) {
        copied.setFileTime(stamp, QFileDevice::FileModificationTime);
        copied.close();
    }
    // std::rename is used because QFile::rename refuses to replace an existing file.
    if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(to).constData()) != 0) {
        // errno is read before the temp file is removed, since that call may overwrite it.
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(temp);
        return reason;
    }
    return {};
}

// Clears both probes and half-made copies of an interrupted run. The prefix loses its slash here
// because the mask is matched against file names.
void SyncCategoryRunner::removeLeftovers(const QString& folder)
{
    const QString mask = QLatin1String(kTempPrefix).mid(1) + QLatin1Char('*');
    for (const QString& path : platform::listFilesRecursive(QDir::cleanPath(folder), mask, true)) {
        if (QFile::remove(path))
            m_view.appendLog(foundation::caption("Removed leftover: ") + path);
    }
}

void SyncCategoryRunner::notCopied(const QString& relative, const QString& reason)
{
    const QString line = relative + QStringLiteral(" (") + reason + QLatin1Char(')');
    m_view.appendLog(foundation::caption("Not copied: ") + line);
    m_state.notCopied.append(line);
}

// An unreadable pair counts as unequal, so the file goes on to the copy step, where a failure is
// reported with its reason.
bool SyncCategoryRunner::SyncFilesEqual(const QString& sourceFile, const QString& targetFile)
{
    bool unreadable = false;
    const bool equal = CompareSyncFiles(sourceFile, targetFile, m_options.sizeOnly, &unreadable);
    if (unreadable)
        m_view.appendLog(foundation::caption("unreadable: ") + sourceFile + QStringLiteral(" / ") + targetFile);
    if (!equal && !m_options.withoutAsking)
        m_view.appendLog(foundation::caption("unequal: ") + QFileInfo(sourceFile).fileName());
    return equal;
}

// Repeats on the workstation the deletions made on the computer. Each entry in the computer's
// DELETED folder names a bank as "#sub-folder#file"; the workstation's bank of that name is moved
// to its own DELETED folder. Returns false only when a move failed and the user's answer to 3248
// was true. The source list serves as scratch space, which SyncCategory clears afterwards.
bool SyncCategoryRunner::MoveDeletedBankFiles(const QString& mask)
{
    const QString w = withTrailingSeparator(m_options.workstationBankDir);
    const QString c = withTrailingSeparator(m_options.computerBankDir);
    bool result = true;
    if (!QFileInfo(w + kDeleted).isDir()) {
        QDir().mkdir(w + kDeleted);
        m_view.appendLog(foundation::caption("Create directory") + w + kDeleted + QStringLiteral(" "));
    }
    m_view.appendLog(foundation::caption("Move deleted Bank files from digital workstation:") + mask);
    QStringList& list = sourceList();
    list = platform::listFilesRecursive(c + kDeleted, mask, true);
    const QString deletedFolder = c + kDeleted + QLatin1Char('/');
    for (qsizetype i = list.size() - 1; i >= 0; --i) {
        pumpOnce();
        // "#Pop#Ballad.rgt" has its second "#" at position 4, which gives sub "Pop" and file
        // "Ballad.rgt". The search starts at 1 to pass over the leading "#"; further "#"
        // characters stay part of the file name.
        const QString name = list.at(i).mid(deletedFolder.size());
        const int hash = name.indexOf(QLatin1Char('#'), 1);
        const QString sub = hash > 0 ? name.mid(1, hash - 1) : QString();
        const QString file = hash > 0 ? name.mid(hash + 1) : QString();
        // A name is only ever a bank of one sub-folder of the bank folder.
        const bool sound = name.startsWith(QLatin1Char('#')) && !sub.isEmpty() && sub != QLatin1String(".")
                           && sub != QLatin1String("..") && !sub.contains(QLatin1Char('/'))
                           && !sub.contains(QLatin1Char('\\')) && !file.isEmpty()
                           && !file.contains(QLatin1Char('/')) && !file.contains(QLatin1Char('\\'));
        if (!sound) {
            m_view.appendLog(foundation::caption("Not moved, no sub-folder in the name: ") + list.at(i));
            continue;
        }
        const QString bank = w + sub + QLatin1Char('/') + file;
        // No such bank on the workstation means there is nothing to move, as after an earlier run
        // that already moved it.
        if (!QFileInfo(bank).isFile())
            continue;
        const QString moved = w + kDeleted + QLatin1Char('/') + name;
        // The bank keeps its "#Pop#" prefix in DELETED, so banks of the same name from different
        // sub-folders don't collide. An existing file there is not replaced; the move then counts
        // as failed.
        if (platform::renameNoReplace(bank, moved) != platform::RenameResult::Ok && !m_options.withoutAsking) {
            if (m_view.ask(UserMessage{QStringLiteral("3248"), m_options.workstationBankDir, sub, file,
                                       UserMessage::Kind::Question})) {
                if (!m_keepStartDisabled)
                    m_view.setStartEnabled(true);
                result = false;
                break;
            }
        }
    }
    m_view.processPendingEvents();
    return result;
}

// Nothing is returned: the outcome is in m_state and the log. Between steps 11 and 15 the list
// entries carry a two-character mark: "+ " for new, "* " for different, "# " for equal or left
// alone. Target entries without a mark exist only on the target. An unknown letter returns before
// anything is touched.
void SyncCategoryRunner::SyncCategory(const QString& sourceFolderIn, const QString& targetFolderIn, QChar letter)
{
    const SyncCategoryInfo* info = syncCategory(letter);
    if (!info)
        return;
    const QString sourceFolder = withTrailingSeparator(sourceFolderIn);
    const QString targetFolder = withTrailingSeparator(targetFolderIn);
    bool sourceRenamed = false;
    const QString mask = QLatin1String(info->mask);
    const bool sourceIsComputer = m_options.direction == SyncDirection::SourceComputer;
    QStringList& source = sourceList();
    QStringList& target = targetList();
    const auto question = [](const char* key, QString p1 = {}, QString p2 = {}, QString p3 = {}) {
        return UserMessage{QLatin1String(key), std::move(p1), std::move(p2), std::move(p3),
                           UserMessage::Kind::Question};
    };

    // 1. The target must exist and take files.
    if (!folderWritable(targetFolder)) {
        // A true answer leaves the category without setting the abort flag. Otherwise the folder
        // is created and tested again, and only a second failure stops the run.
        if (m_view.ask(question("3210", targetFolder)))
            return;
        QDir().mkpath(targetFolder);
        if (!folderWritable(targetFolder)) {
            m_view.tell(UserMessage::alert(QStringLiteral("3249"), targetFolder));
            stop();
            return;
        }
    }

    // 2.-4.
    m_state.listsMarked = false;
    m_view.setStartEnabled(false);
    m_view.processPendingEvents();
    m_view.appendLog(foundation::caption(info->scanLine) + mask);
    // This has to come before the directory clean-up, which looks at files of every kind: a
    // leftover would make an otherwise empty directory count as holding a file.
    removeLeftovers(sourceFolder);
    removeLeftovers(targetFolder);
    if (letter == QLatin1Char('B') && !MoveDeletedBankFiles(mask))
        return;

    // 5.-6. The directory tree is mirrored whatever files it holds.
    source.clear();
    target.clear();
    pumpOnce();
    const QStringList dirs = listDirectoriesRecursive(QDir::cleanPath(sourceFolder));
    // Goes from the deepest directories up; mkpath creates missing parents on the way, so most
    // parents need no call of their own.
    for (qsizetype i = dirs.size() - 1; i >= 0; --i) {
        pumpOnce();
        if (setAside(dirs.at(i)))
            continue;
        const QString made = platform::existingAnyCase(joinRelative(targetFolder, relativeTo(dirs.at(i), sourceFolder)));
        if (!QFileInfo::exists(made))
            QDir().mkpath(made);
    }

    // 7.-8. The two lists.
    m_view.appendLog(foundation::caption("Scan Source:") + sourceFolder);
    QStringList sourceListed;
    source = listFiles(sourceFolder, mask, sourceIsComputer, letter, &sourceListed);
    m_view.processPendingEvents();
    m_view.appendLog(foundation::caption("Scan Target:") + targetFolder);
    target = listFiles(targetFolder, mask, !sourceIsComputer, letter);

    // 9.-10. Relative paths; only playlists may lie in the folder itself.
    const auto makeRelative = [&](QStringList& list, const QString& folder, const char* key) {
        m_view.showProgress(0, int(list.size()) - 1);
        QString loose;
        for (QString& item : list) {
            pumpOnce();
            item = relativeTo(item, folder);
            // The search starts at 1 to skip the leading slash. "/Pop/a.mid" has another one at 4,
            // while "/a.mid" has none and so lies loose in the folder. For any category but
            // playlists this stops the run before a file is copied or deleted.
            if (item.indexOf(QLatin1Char('/'), 1) < 0)
                loose = item;
        }
        if (letter == QLatin1Char('L') || loose.isEmpty())
            return true;
        m_view.tell(UserMessage::alert(QLatin1String(key), folder, loose));
        source.clear();
        target.clear();
        stop();
        return false;
    };
    if (!makeRelative(source, sourceFolder, "3211") || !makeRelative(target, targetFolder, "3212"))
        return;

    // 11.-12. Compare and mark.
    m_view.processPendingEvents();
    m_view.appendLog(foundation::caption("Compare files"));
    // Paths that differ only in case (Pop/ and POP/ on the computer) fold to
    // one key. A source file goes to the target twin spelled as it is, and
    // is compared with that same file; twins the sync cannot tell apart are
    // named and left alone, never deleted as found only on the target.
    QHash<QString, QList<qsizetype>> targetIndex;
    // The index stores positions, so nothing may be removed from the target list while the loop
    // below runs. Marks change an entry's text but not its place; equal entries are taken out only
    // after the loop.
    for (qsizetype i = 0; i < target.size(); ++i)
        targetIndex[target.at(i).toLower()].append(i);
    QHash<QString, int> sourceKeys;
    for (const QString& item : std::as_const(source))
        ++sourceKeys[item.toLower()];
    QHash<QString, QString> copyOnto; // source path >> the target twin compared with it
    const QString leftAlone = QStringLiteral("# ");
    for (qsizetype i = 0; i < source.size(); ++i) {
        m_view.showProgress(int(i), int(source.size()) - 1);
        pumpOnce();
        const QString key = source.at(i).toLower();
        const QList<qsizetype> twins = targetIndex.value(key);
        qsizetype match = -1;
        // A source name that is unique apart from case matches a single twin in whatever spelling,
        // so "/Pop/a.mid" matches "/POP/a.mid". With several twins only the identically spelled
        // one matches. If the source itself holds such twins, none of them is matched.
        if (sourceKeys.value(key) == 1) {
            for (const qsizetype t : twins)
                if (twins.size() == 1 || target.at(t) == source.at(i))
                    match = t;
        }
        if (match < 0 && (!twins.isEmpty() || sourceKeys.value(key) > 1)) {
            notCopied(source.at(i), foundation::caption("names that differ only in case"));
            source[i] = leftAlone + source.at(i);
        }
        for (const qsizetype t : twins) {
            // Two source twins share one key and visit the same target entries. The second visit
            // finds them marked already and must not mark or log them again.
            if (t == match || target.at(t).startsWith(leftAlone))
                continue;
            m_view.appendLog(foundation::caption("Left alone, the name differs only in case: ")
                             + joinRelative(targetFolder, target.at(t)));
            target[t] = leftAlone + target.at(t);
        }
        if (source.at(i).startsWith(leftAlone))
            continue;
        if (match < 0) {
            source[i] = QStringLiteral("+ ") + source.at(i);
            continue;
        }
        QString& other = target[match];
        const bool equal = SyncFilesEqual(joinRelative(sourceFolder, source.at(i)), joinRelative(targetFolder, other));
        // Stored before the marks are added, since the copy step looks it up by the bare source
        // path. The copy then lands on the target's own spelling instead of creating a second file
        // beside it.
        if (!equal)
            copyOnto.insert(source.at(i), other);
        const QString mark = equal ? QStringLiteral("# ") : QStringLiteral("* ");
        source[i] = mark + source.at(i);
        other = mark + other;
    }
    const auto isEqual = [](const QString& item) { return item.startsWith(QLatin1Char('#')); };
    source.removeIf(isEqual);
    target.removeIf(isEqual);

    // 13. Target folders for every file to copy.
    m_view.processPendingEvents();
    m_view.appendLog(foundation::caption("Create Target:SubDir "));
    for (qsizetype i = source.size() - 1; i >= 0; --i) {
        pumpOnce();
        // Takes the mark off again: "+ /Pop/a.mid" becomes "/Pop/a.mid", the form the copy step
        // and copyOnto work with.
        source[i] = source.at(i).mid(2);
        const QString dir = joinRelative(targetFolder, source.at(i).left(source.at(i).lastIndexOf(QLatin1Char('/'))));
        const QString made = platform::existingAnyCase(dir);
        if (!QFileInfo::exists(made))
            QDir().mkpath(made);
    }

    // 14.-15. Copy.
    m_state.listsMarked = true;
    m_view.processPendingEvents();
    m_view.appendLog(foundation::caption("Copy files"));
    if (!source.isEmpty()) {
        if (!m_options.withoutAsking && !m_view.ask(question("3250"))) {
            stop();
            return;
        }
        // Counting down lets removeAt drop a copied entry without shifting those still to come.
        // Entries that could not be copied stay in the list.
        for (qsizetype i = source.size() - 1; i >= 0; --i) {
            m_view.showProgress(int(i), int(source.size()) - 1);
            pumpOnce();
            if (m_pump.exitRequested()) {
                stop();
                return;
            }
            const QString relative = source.at(i);
            const int slash = relative.lastIndexOf(QLatin1Char('/'));
            const QString dirPart = relative.left(slash + 1);
            const QString fileName = relative.mid(slash + 1);
            // "ZZSong.rgt" is copied as "Song.rgt", and the source is renamed to match afterwards.
            // This arises only when copying from the keyboard, because "/ZZ" paths on the computer
            // are never listed.
            const bool zz = fileName.startsWith(QLatin1String("ZZ"));
            const QString targetName = zz ? fileName.mid(2) : fileName;
            // The keyboard's drive is FAT: a name it cannot hold is named, not
            // tried (the copy would fail or land under another name).
            if (sourceIsComputer) {
                // Every folder level is tested as well as the file name, since one unsuitable
                // folder name is enough to keep the file from being stored.
                const QStringList levels = (dirPart + targetName).split(QLatin1Char('/'), Qt::SkipEmptyParts);
                if (!std::all_of(levels.begin(), levels.end(), platform::fatCanHoldName)) {
                    notCopied(relative, foundation::caption("the keyboard's drive cannot hold this name"));
                    continue;
                }
            }
            const QString onto = copyOnto.value(relative);
            const QString targetPath = !onto.isEmpty() && !zz
                                           ? joinRelative(targetFolder, onto)
                                           : platform::existingAnyCase(joinRelative(targetFolder, dirPart + targetName));
            const QString failure = copyFile(joinRelative(sourceFolder, relative), targetPath);
            if (!failure.isEmpty()) {
                notCopied(relative, failure);
                m_view.tell(UserMessage::alert(QStringLiteral("3234"), sourceFolder, relative, targetPath));
                continue;
            }
            source.removeAt(i);
            if (!zz)
                continue;
            const QString renamed = joinRelative(sourceFolder, dirPart + targetName);
            if (platform::existsAnyCase(renamed)) {
                m_view.beep();
                m_view.appendLog(foundation::caption("Renamed ZZ sourcefile exists >> ") + renamed
                                 + foundation::caption("not renamed!"));
                if (!m_options.withoutAsking)
                    m_view.tell(UserMessage::alert(QStringLiteral("3213"), sourceFolder, dirPart + targetName));
            } else if (platform::renameNoReplace(joinRelative(sourceFolder, relative), renamed)
                       == platform::RenameResult::Ok) {
                m_state.zzSourceRenamed = true;
                // The listing from step 7 still holds the old "ZZ" name, so this flag makes the
                // final count walk the source again.
                sourceRenamed = true;
            }
        }
    }
    m_view.processPendingEvents();
    if (m_state.zzSourceRenamed)
        m_view.appendLog(foundation::caption("ZZ-File Rename"));
    // Entries marked "* " were the targets of the copy step. What remains are the unmarked paths
    // that only the target holds, the ones to be deleted next.
    target.removeIf([](const QString& item) { return item.startsWith(QLatin1Char('*')); });

    // 16.-17. Files only the target holds.
    m_view.processPendingEvents();
    m_view.appendLog(foundation::caption("Delete old file"));
    if (!target.isEmpty()) {
        if (!m_options.withoutAsking && !m_view.ask(question("3251"))) {
            stop();
            return;
        }
        for (qsizetype i = target.size() - 1; i >= 0; --i) {
            pumpOnce();
            if (m_pump.exitRequested()) {
                stop();
                return;
            }
            const QString path = joinRelative(targetFolder, target.at(i));
            if (EraseSyncFile(path))
                target.removeAt(i);
            else
                m_view.tell(UserMessage::alert(QStringLiteral("3235"), path));
        }
    }
    // Files that could not be erased are still in the list. This question is put even when the run
    // is set to work without asking; a true answer stops the run.
    if (!target.isEmpty() && m_view.ask(question("3252"))) {
        stop();
        return;
    }

    // 18.-19.
    // The counts come from the listings the category already made: the
    // source's of step 7 (unless a "ZZ" rename changed a name since), the
    // target's walk of step 18, which sees every copy and deletion.
    const QStringList targetFiles = removeEmptyDirectories(sourceFolder, targetFolder);
    QStringList targetListed;
    for (const QString& path : targetFiles)
        if (platform::matchesMask(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1), mask))
            targetListed << path;
    const int sourceCount = sourceRenamed
                                ? CountCategoryFiles(sourceFolder, mask, m_options.computerBankDir)
                                : countListedCategoryFiles(sourceListed, sourceFolder, mask, m_options.computerBankDir);
    const int targetCount = countListedCategoryFiles(targetListed, targetFolder, mask, m_options.computerBankDir);
    m_view.appendLog(foundation::caption(info->countLine) + QString::number(sourceCount)
                     + foundation::caption(" >> Target: ") + QString::number(targetCount));
    m_view.appendLog(QStringLiteral(" "));
    m_view.processPendingEvents();
}

// Returns every file below the target, listed after the copies and deletions, so that the caller
// can count without another walk. Source and target lists are used as scratch space and left
// empty.
QStringList SyncCategoryRunner::removeEmptyDirectories(const QString& sourceFolder, const QString& targetFolder)
{
    m_view.appendLog(foundation::caption("Remove empty directories"));
    QStringList& source = sourceList();
    QStringList& target = targetList();
    source.clear();
    target.clear();
    for (const QString& dir : listDirectoriesRecursive(QDir::cleanPath(targetFolder))) {
        if (setAside(dir))
            continue;
        const QString relative = relativeTo(dir, targetFolder);
        // With syncEmptyDirs on, a directory the source also has is kept even when empty. With it
        // off, empty directories that step 5 mirrored are removed again here.
        if (m_options.syncEmptyDirs && platform::existsAnyCase(joinRelative(sourceFolder, relative)))
            continue;
        target << relative;
    }
    // One walk of the target tree tells which directories hold a file that
    // stays (anything outside DELETED and _FOREIGN_) somewhere below them.
    const QString root = QDir::cleanPath(targetFolder);
    QSet<QString> holdingFiles;
    const QStringList targetFiles = platform::listFilesRecursive(root, QStringLiteral("*"), true);
    for (const QString& file : targetFiles) {
        if (setAside(file))
            continue;
        QString parent = QDir::cleanPath(file);
        parent.truncate(parent.lastIndexOf(QLatin1Char('/')));
        // Marks all folders above the file up to the root. With root "/usb/Bank",
        // "/usb/Bank/Pop/Old/a.rgt" marks "Pop/Old" and "Pop". A later file in "Pop/New" marks
        // "New" and stops at "Pop", whose parents are known to be marked already.
        while (parent.size() > root.size() && !holdingFiles.contains(parent)) {
            holdingFiles.insert(parent);
            parent.truncate(parent.lastIndexOf(QLatin1Char('/')));
        }
    }
    m_view.processPendingEvents();
    QString failed;
    for (qsizetype i = target.size() - 1; i >= 0; --i) {
        pumpOnce();
        const QString dir = joinRelative(targetFolder, target.at(i));
        if (holdingFiles.contains(QDir::cleanPath(dir)))
            continue;
        QStringList below = listDirectoriesRecursive(dir);
        // More slashes means deeper, so children go before their parents. rmdir removes only empty
        // directories; a DELETED or _FOREIGN_ folder with files in it therefore survives and keeps
        // the directories above it.
        std::sort(below.begin(), below.end(), [](const QString& a, const QString& b) {
            return a.count(QLatin1Char('/')) > b.count(QLatin1Char('/'));
        });
        // A sub-directory that will not go keeps the directory; its own
        // removal below then fails and is logged.
        for (const QString& sub : below)
            QDir().rmdir(sub);
        if (QDir().rmdir(dir)) {
            target.removeAt(i);
        } else {
            m_view.appendLog(foundation::caption("Not be Delete:") + joinRelative(targetFolder, target.at(i)));
            // Each failure is logged, but only the first is kept for the single alert at the end.
            // That alert shows it without its leading slash.
            if (failed.isEmpty())
                failed = target.at(i);
        }
    }
    source.clear();
    target.clear();
    if (!failed.isEmpty())
        m_view.tell(UserMessage::alert(QStringLiteral("2931"), targetFolder, failed.mid(1)));
    return targetFiles;
}

} // namespace brenkolt::sync
