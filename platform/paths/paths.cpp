// Windows path notions mapped onto native paths and the mount table.

#include "platform/paths/paths.h"

#include <QDir>
#include <QFileInfo>

namespace brenkolt::platform {

namespace {

// The absolute path with links resolved for its longest existing part; the
// rest is appended as given. Empty for a relative path.
QString resolvedPath(const QString& path)
{
    if (!hasDrive(path))
        return {};
    const QString clean = QDir::cleanPath(path);
    QString existing = clean;
    QString rest;
    while (!QFileInfo::exists(existing)) {
        const qsizetype cut = existing.lastIndexOf(QLatin1Char('/'));
        if (cut <= 0)
            return clean;
        rest = existing.mid(cut) + rest;
        existing.truncate(cut);
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    if (canonical.isEmpty())
        return clean;
    return canonical == QLatin1String("/") && !rest.isEmpty() ? rest : canonical + rest;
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

bool isInsideFolder(const QString& path, const QString& folder)
{
    if (path.trimmed().isEmpty() || folder.trimmed().isEmpty())
        return false;
    const QString inner = QDir::cleanPath(QDir::fromNativeSeparators(path.trimmed()));
    QString outer = QDir::cleanPath(QDir::fromNativeSeparators(folder.trimmed()));
    if (inner.compare(outer, Qt::CaseInsensitive) == 0)
        return true;
    if (!outer.endsWith(QLatin1Char('/')))
        outer += QLatin1Char('/');
    return inner.startsWith(outer, Qt::CaseInsensitive);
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
