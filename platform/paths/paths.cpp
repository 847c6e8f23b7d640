// Windows path notions mapped onto native paths and the mount table.

#include "platform/paths/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>

namespace brenkolt::platform {

namespace {

// An absolute path as the file system reaches it, in two parts: the levels
// that exist, links followed (a canonical folder or file), and the levels
// from the first missing one on, as given.
struct ReachedLevels {
    QString existing = QStringLiteral("/");
    QStringList missing;
};

bool sameOnDisk(const QString& a, const QString& b);

// The number of the mount that holds the path; -1 when it cannot be told.
int mountIdOf(const QString& path)
{
    struct statx status {};
    if (::statx(AT_FDCWD, QFile::encodeName(path).constData(), 0, STATX_MNT_ID, &status) != 0
        || (status.stx_mask & STATX_MNT_ID) == 0)
        return -1;
    return int(status.stx_mnt_id);
}

// An existing canonical path where its file system shows it from its own
// mount: a folder bind-mounted elsewhere ("mount --bind") is one folder seen
// at two places, as a link is, and counts where it really lies (a bind mount
// of /dev/shm/x inside the Bank folder lies in /dev/shm). A place another
// mount covers, where the folder cannot be reached, keeps the path as given.
QString seenFromItsOwnMount(QString path)
{
    const int rootId = mountIdOf(QStringLiteral("/"));
    int id = mountIdOf(path);
    if (id < 0 || id == rootId)
        return path;
    const MountTable mounts = MountTable::system();
    for (qsizetype step = 0; step < mounts.entries().size() && id != rootId; ++step) {
        const MountEntry* mount = mounts.byMountId(id);
        const MountEntry* source = mount ? mounts.boundFrom(*mount) : nullptr;
        if (!source)
            break;
        const QString below = mount->mountPoint == QLatin1String("/") ? path : path.mid(mount->mountPoint.size());
        const QString root = source->root == QLatin1String("/") ? mount->root : mount->root.mid(source->root.size());
        const QString seen = QDir::cleanPath(source->mountPoint + QLatin1Char('/') + root + QLatin1Char('/') + below);
        if (seen == path || !sameOnDisk(seen, path))
            break;
        path = seen;
        id = mountIdOf(path);
    }
    return path;
}

std::optional<ReachedLevels> reachLevels(const QString& absolute)
{
    ReachedLevels out;
    for (const QString& level : absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (level == QLatin1String("."))
            continue;
        if (level == QLatin1String("..")) {
            if (!out.missing.isEmpty())
                out.missing.removeLast();
            else
                out.existing = QFileInfo(out.existing).path();
            continue;
        }
        if (!out.missing.isEmpty()) {
            out.missing << level;
            continue;
        }
        const QString next =
            out.existing == QLatin1String("/") ? out.existing + level : out.existing + QLatin1Char('/') + level;
        const QFileInfo info(next);
        if (!info.isSymLink()) {
            // Below a canonical folder a level that is no link is canonical.
            if (info.exists())
                out.existing = next;
            else
                out.missing << level;
            continue;
        }
        // A link that reaches nothing (its target gone, or a loop).
        const QString canonical = info.exists() ? info.canonicalFilePath() : QString();
        if (canonical.isEmpty())
            return std::nullopt;
        out.existing = canonical;
    }
    out.existing = seenFromItsOwnMount(out.existing);
    return out;
}

QString joinedLevels(const ReachedLevels& reached)
{
    if (reached.missing.isEmpty())
        return reached.existing;
    return QDir::cleanPath(reached.existing + QLatin1Char('/') + reached.missing.join(QLatin1Char('/')));
}

// The absolute path with links resolved; a path through a broken link or a
// loop as given, made clean. Empty for a relative path.
QString resolvedPath(const QString& path)
{
    if (!hasDrive(path))
        return {};
    return reachedPath(path).value_or(QDir::cleanPath(path));
}

bool startsWithLevels(const QStringList& levels, const QStringList& prefix)
{
    if (levels.size() < prefix.size())
        return false;
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        if (levels.at(i).compare(prefix.at(i), Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

QStringList levelsOf(const QString& cleanPath)
{
    return cleanPath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

// Whether two existing paths are the same file or folder on the disk.
bool sameOnDisk(const QString& a, const QString& b)
{
    if (a == b)
        return true;
    struct stat left {};
    struct stat right {};
    return ::stat(QFile::encodeName(a).constData(), &left) == 0
        && ::stat(QFile::encodeName(b).constData(), &right) == 0 && left.st_dev == right.st_dev
        && left.st_ino == right.st_ino;
}

// Whether the canonical folder is the canonical path or one of its parents.
bool holdsOnDisk(const QString& folder, QString path)
{
    for (;;) {
        if (sameOnDisk(folder, path))
            return true;
        if (path == QLatin1String("/"))
            return false;
        path = QFileInfo(path).path();
    }
}

QString belowMount(const QString& resolved, const MountEntry& mount)
{
    if (mount.mountPoint == QLatin1String("/"))
        return resolved;
    const QString below = resolved.mid(mount.mountPoint.size());
    return below.isEmpty() ? QStringLiteral("/") : below;
}

} // namespace

bool isFolderSet(const QString& folder)
{
    const QString text = folder.trimmed();
    return !text.isEmpty() && !text.contains(QLatin1String(">>")) && !text.contains(QLatin1String("unselected"))
        && hasDrive(text);
}

std::optional<QString> reachedPath(const QString& path)
{
    const QString text = QDir::fromNativeSeparators(path.trimmed());
    if (!hasDrive(text))
        return QDir::cleanPath(text);
    const std::optional<ReachedLevels> reached = reachLevels(text);
    if (!reached)
        return std::nullopt;
    return joinedLevels(*reached);
}

bool isInsideFolder(const QString& path, const QString& folder)
{
    const QString inner = QDir::fromNativeSeparators(path.trimmed());
    const QString outer = QDir::fromNativeSeparators(folder.trimmed());
    if (inner.isEmpty() || outer.isEmpty() || hasDrive(inner) != hasDrive(outer))
        return false;
    // Relative paths name nothing on the disk yet: their levels alone decide.
    if (!hasDrive(inner))
        return startsWithLevels(levelsOf(QDir::cleanPath(inner)), levelsOf(QDir::cleanPath(outer)));
    const std::optional<ReachedLevels> p = reachLevels(inner);
    const std::optional<ReachedLevels> f = reachLevels(outer);
    if (!p || !f)
        return false;
    if (f->missing.isEmpty())
        return holdsOnDisk(f->existing, p->existing);
    // A folder not made yet holds only paths through the same missing levels.
    return sameOnDisk(p->existing, f->existing) && startsWithLevels(p->missing, f->missing);
}

bool hasDrive(const QString& path)
{
    return QDir::isAbsolutePath(path);
}

QString fromStoredRelative(const QString& stored)
{
    QString native = stored;
    native.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return native;
}

QString driveRoot(const QString& path)
{
    return driveRoot(path, MountTable::system());
}

QString driveRoot(const QString& path, const MountTable& mounts)
{
    const QString resolved = resolvedPath(path);
    return resolved.isEmpty() ? QString() : mounts.mountRootOf(resolved);
}

QString pathWithoutDrive(const QString& path)
{
    return pathWithoutDrive(path, MountTable::system());
}

QString pathWithoutDrive(const QString& path, const MountTable& mounts)
{
    const QString resolved = resolvedPath(path);
    const MountEntry* mount = resolved.isEmpty() ? nullptr : mounts.mountOf(resolved);
    return mount ? belowMount(resolved, *mount) : QString();
}

DriveType driveTypeOf(const QString& path, const MountTable& mounts)
{
    const QString resolved = resolvedPath(path);
    const MountEntry* mount = resolved.isEmpty() ? nullptr : mounts.mountOf(resolved);
    return mount ? MountTable::classify(*mount) : DriveType::Unknown;
}

KeyboardPath keyboardSidePath(const QString& nativePath, const QString& drivePrefix)
{
    return keyboardSidePath(nativePath, drivePrefix, MountTable::system());
}

KeyboardPath keyboardSidePath(const QString& nativePath, const QString& drivePrefix, const MountTable& mounts)
{
    const QString path = nativePath.trimmed();
    if (!isFolderSet(path))
        return {{}, KeyboardPath::Error::NotSet};
    if (!QFileInfo::exists(path))
        return {{}, KeyboardPath::Error::NotMounted};
    const QString resolved = resolvedPath(path);
    const MountEntry* mount = mounts.mountOf(resolved);
    if (!mount)
        return {{}, KeyboardPath::Error::NotMounted};
    QString below = belowMount(resolved, *mount);
    if (path.endsWith(QLatin1Char('/')) && !below.endsWith(QLatin1Char('/')))
        below += QLatin1Char('/');
    return {drivePrefix + below, KeyboardPath::Error::None};
}

} // namespace brenkolt::platform
