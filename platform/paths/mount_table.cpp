// Reads and queries the mount table; drive kinds are guessed from the file
// system type and the block device, since Linux has no drive types.

#include "platform/paths/mount_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <array>

namespace brenkolt::platform {

namespace {

// Mount text from the kernel becomes a list of entries: the parser splits and decodes the fields,
// a probe passed in marks removable devices, and the constructor trims the mount points. The
// queries work on that list, and its order matters, because a later mount at the same point hides
// an earlier one. Path look-ups return pointers into the list, so those pointers are valid no
// longer than the table they came from. The kind given by classify feeds both the drive list and
// the test for a separate volume, which also looks up an overlay's layers as paths in the same
// table.
constexpr std::array<const char*, 7> kDriveTypeNames{
    "Unbekannt", "Kein Wurzelverzeichnis", "USB/Floppy", "Hard disk", "Network", "CDROM", "RAM disk",
};

// Compares whole names and minds case, so a FUSE variant such as "fuse.sshfs" needs its own entry
// beside "sshfs".
bool isOneOf(const QString& value, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(),
                       [&](const char* name) { return value == QLatin1String(name); });
}

bool isNetworkFs(const QString& fsType)
{
    return isOneOf(fsType, {"nfs", "nfs4", "cifs", "smb3", "smbfs", "ncpfs", "afs", "9p", "ceph",
                            "glusterfs", "fuse.sshfs", "sshfs", "davfs", "fuse.davfs2"})
        || fsType.startsWith(QLatin1String("fuse.smb"));
}

// File systems that hold no user files of their own.
bool isPseudoFs(const QString& fsType)
{
    return isOneOf(fsType, {"proc", "sysfs", "devtmpfs", "devpts", "cgroup", "cgroup2", "securityfs",
                            "debugfs", "tracefs", "pstore", "bpf", "mqueue", "hugetlbfs", "configfs",
                            "fusectl", "autofs", "binfmt_misc", "efivarfs", "nsfs", "rpc_pipefs",
                            "squashfs", "selinuxfs", "fuse.gvfsd-fuse", "fuse.portal", "fuse.lxcfs"});
}

// The "/" added to the folder keeps the match to whole components: "/mnt/ab" is not below
// "/mnt/a". The folder must come without a trailing "/", and "/" itself does not work as folder,
// since the test would look for "//"; mountOf handles the root on its own for that reason.
bool isBelow(const QString& path, const QString& folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// System mount points: the run-time folders, except /run/media where desktops
// mount sticks.
bool isSystemMountPoint(const QString& mountPoint)
{
    // Has to come before the loop, whose "/run" would otherwise claim these mounts too.
    if (isBelow(mountPoint, QStringLiteral("/run/media")))
        return false;
    for (const char* folder : {"/proc", "/sys", "/dev", "/run", "/snap"}) {
        if (isBelow(mountPoint, QLatin1String(folder)))
            return true;
    }
    return false;
}

// mountinfo writes blanks, tabs, newlines and backslashes as octal escapes.
QString decodeField(const QByteArray& field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        // A backslash without three octal digits after it is copied as it stands. For "\040" the
        // digits give 32, a blank, and the index skips past them.
        if (field.at(i) == '\\' && i + 3 < field.size()) {
            const QByteArray digits = field.mid(i + 1, 3);
            bool ok = true;
            for (char c : digits)
                ok = ok && c >= '0' && c <= '7';
            if (ok) {
                out.append(static_cast<char>(digits.toInt(nullptr, 8)));
                i += 3;
                continue;
            }
        }
        out.append(field.at(i));
    }
    // The bytes are collected first and converted at the end, because a UTF-8 character may span
    // several of them.
    return QString::fromUtf8(out);
}

// The folders an overlay shows, from its super options: "lowerdir=" with
// its layers joined by ":" (a ":" in a name written as "\:"), "upperdir=",
// and the one-layer-per-option forms "lowerdir+=" and "datadir+=".
QStringList overlayLayers(const QByteArray& superOptions)
{
    QStringList layers;
    for (const QByteArray& option : superOptions.split(',')) {
        const qsizetype equals = option.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray name = option.left(equals);
        // The kernel's octal escapes go first, the overlay's own backslashes second. "/a\134:b:/c"
        // decodes to "/a\:b:/c", which the loop below splits into "/a:b" and "/c".
        const QString value = decodeField(option.mid(equals + 1));
        if (name == "upperdir" || name == "lowerdir+" || name == "datadir+") {
            layers << value;
        } else if (name == "lowerdir") {
            QString layer;
            for (qsizetype i = 0; i < value.size(); ++i) {
                if (value.at(i) == QLatin1Char('\\') && i + 1 < value.size()) {
                    layer += value.at(++i);
                } else if (value.at(i) == QLatin1Char(':')) {
                    layers << layer;
                    layer.clear();
                } else {
                    layer += value.at(i);
                }
            }
            layers << layer;
        }
    }
    // Two colons in a row, or an option without a value, leave empty names that stand for no
    // folder.
    layers.removeAll(QString());
    return layers;
}

QString normalizedMountPoint(QString path)
{
    // The length test keeps "/" from being trimmed to an empty string.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

bool readsOne(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) && f.readAll().trimmed() == "1";
}

// Goes from the cheapest evidence to the costliest: the mount point, then the device's place in
// sysfs, then the kernel's removable flag. A source that is no device file, or one that cannot be
// resolved, counts as not removable.
bool systemRemovable(const QString& source, const QString& mountPoint)
{
    if (isBelow(mountPoint, QStringLiteral("/media")) || isBelow(mountPoint, QStringLiteral("/run/media")))
        return true;
    if (!source.startsWith(QLatin1String("/dev/")))
        return false;
    // Follows links such as those under /dev/disk, because sysfs lists a block device by its
    // kernel name.
    const QString device = QFileInfo(QFileInfo(source).canonicalFilePath()).fileName();
    if (device.isEmpty())
        return false;
    const QString sysPath = QFileInfo(QStringLiteral("/sys/class/block/") + device).canonicalFilePath();
    if (sysPath.isEmpty())
        return false;
    // Hard disks on USB may report 0 in their removable flag, so a USB bus in the device path
    // decides before the flag is read.
    if (sysPath.contains(QLatin1String("/usb")))
        return true;
    QString disk = sysPath;
    // The flag belongs to the whole disk, not the partition. For sdb1 the folder above it, sdb, is
    // the one to read.
    if (QFileInfo::exists(sysPath + QStringLiteral("/partition")))
        disk = QFileInfo(sysPath).path();
    return readsOne(disk + QStringLiteral("/removable"));
}

} // namespace

QString driveTypeName(int code)
{
    if (code < 0 || code >= static_cast<int>(kDriveTypeNames.size()))
        return {};
    return QString::fromLatin1(kDriveTypeNames[static_cast<std::size_t>(code)]);
}

MountTable::MountTable(QList<MountEntry> entries)
    : m_entries(std::move(entries))
{
    for (MountEntry& entry : m_entries)
        entry.mountPoint = normalizedMountPoint(entry.mountPoint);
}

MountTable MountTable::fromMountInfo(const QByteArray& text, const RemovableProbe& removable)
{
    QList<MountEntry> entries;
    for (const QByteArray& line : text.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        const qsizetype dash = fields.indexOf(QByteArrayLiteral("-"));
        // Six fields precede the optional ones, so the "-" that ends those stands at index 6 or
        // later; type and source must follow it. Blank or cut-off lines fail here and are skipped.
        if (fields.size() < 5 || dash < 6 || dash + 2 >= fields.size())
            continue;
        MountEntry entry;
        bool numbered = false;
        const int mountId = fields.at(0).toInt(&numbered);
        entry.mountId = numbered ? mountId : -1;
        entry.device = QString::fromLatin1(fields.at(2));
        entry.root = decodeField(fields.at(3));
        entry.mountPoint = normalizedMountPoint(decodeField(fields.at(4)));
        entry.fsType = decodeField(fields.at(dash + 1));
        entry.source = decodeField(fields.at(dash + 2));
        if (!entry.mountPoint.startsWith(QLatin1Char('/')))
            continue;
        // The super options come third after the dash and may be absent; the layers then stay
        // empty, and isSeparateVolume answers false for such an overlay.
        if (entry.fsType == QLatin1String("overlay") && dash + 3 < fields.size())
            entry.layers = overlayLayers(fields.at(dash + 3));
        entry.removable = removable ? removable(entry.source, entry.mountPoint) : false;
        entries.append(entry);
    }
    return MountTable(std::move(entries));
}

MountTable MountTable::system()
{
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    // Without the kernel's table a lone root entry still gives every absolute path a mount, with
    // "/" as its drive root.
    if (!file.open(QIODevice::ReadOnly))
        return MountTable({MountEntry{QStringLiteral("/"), QStringLiteral("/"), {}, {}, false}});
    MountTable table = fromMountInfo(file.readAll(), systemRemovable);
    // Containers bind-mount single files (/etc/hosts); those are no volumes.
    table.m_entries.removeIf([](const MountEntry& entry) {
        // A mount point that cannot be looked up stays in the table; removal needs proof that it
        // is something other than a folder.
        const QFileInfo info(entry.mountPoint);
        return info.exists() && !info.isDir();
    });
    return table;
}

const MountEntry* MountTable::mountOf(const QString& absolutePath) const
{
    if (!absolutePath.startsWith(QLatin1Char('/')))
        return nullptr;
    const MountEntry* best = nullptr;
    // Later entries are mounted on top of earlier ones at the same point.
    for (const MountEntry& entry : m_entries) {
        const bool holds = entry.mountPoint == QLatin1String("/") || isBelow(absolutePath, entry.mountPoint);
        // The longest mount point wins, and ">=" lets the later of two equal ones replace the
        // earlier. With mounts at "/", "/mnt" and "/mnt/a", the path "/mnt/a/b" belongs to
        // "/mnt/a".
        if (holds && (!best || entry.mountPoint.size() >= best->mountPoint.size()))
            best = &entry;
    }
    return best;
}

QString MountTable::mountRootOf(const QString& absolutePath) const
{
    const MountEntry* entry = mountOf(absolutePath);
    if (!entry)
        return {};
    return entry->mountPoint == QLatin1String("/") ? entry->mountPoint : entry->mountPoint + QLatin1Char('/');
}

// The order of the tests decides. A disc in a USB drive is CdRom although its source is removable,
// and a squashfs image on a loop device is Unknown although its source starts with "/dev/".
DriveType MountTable::classify(const MountEntry& entry)
{
    if (isNetworkFs(entry.fsType))
        return DriveType::Remote;
    if (isOneOf(entry.fsType, {"iso9660", "udf"}) || entry.source.startsWith(QLatin1String("/dev/sr")))
        return DriveType::CdRom;
    if (isOneOf(entry.fsType, {"tmpfs", "ramfs"}))
        return DriveType::RamDisk;
    if (isPseudoFs(entry.fsType))
        return DriveType::Unknown;
    if (entry.removable)
        return DriveType::Removable;
    if (entry.source.startsWith(QLatin1String("/dev/"))
        || isOneOf(entry.fsType, {"overlay", "btrfs", "zfs", "xfs", "ext4", "ext3", "ext2", "f2fs"}))
        return DriveType::Fixed;
    return DriveType::Unknown;
}

bool MountTable::sameFileSystem(const MountEntry& a, const MountEntry& b)
{
    // Device numbers settle it when both are known. Otherwise the sources must be device files,
    // since names such as "tmpfs" are shared by unrelated mounts.
    if (!a.device.isEmpty() && !b.device.isEmpty())
        return a.device == b.device;
    return a.source.startsWith(QLatin1String("/dev/")) && a.source == b.source;
}

const MountEntry* MountTable::byMountId(int mountId) const
{
    // Entries without a number carry -1, so a search for -1 would find one of them by accident.
    if (mountId < 0)
        return nullptr;
    for (const MountEntry& entry : m_entries) {
        if (entry.mountId == mountId)
            return &entry;
    }
    return nullptr;
}

// The entry must be an element of this table, not a copy: the loop recognises it by address and
// stops there.
const MountEntry* MountTable::boundFrom(const MountEntry& entry) const
{
    const QString root = entry.root.isEmpty() ? QStringLiteral("/") : entry.root;
    const MountEntry* source = nullptr;
    for (const MountEntry& other : m_entries) {
        // Mounts are listed in the order they were made: a bind mount comes
        // after the mount it was made from.
        if (&other == &entry)
            break;
        const QString otherRoot = other.root.isEmpty() ? QStringLiteral("/") : other.root;
        if (other.mountPoint == entry.mountPoint || !sameFileSystem(other, entry)
            || !(otherRoot == QLatin1String("/") || isBelow(root, otherRoot)))
            continue;
        // Prefers the mount that shows the largest part of the file system. For the root
        // "/home/anna/x", a mount with root "/" beats one with root "/home"; among equals the
        // earliest stays.
        if (!source || otherRoot.size() < source->root.size())
            source = &other;
    }
    return source;
}

bool MountTable::isSeparateVolume(const MountEntry& entry) const
{
    return isSeparateVolume(entry, 0);
}

bool MountTable::isSeparateVolume(const MountEntry& entry, int depth) const
{
    const auto computersOwn = [](const QString& mountPoint) {
        // The system's temporary folders are the computer's own, whatever holds them.
        return mountPoint == QLatin1String("/") || mountPoint == QLatin1String("/tmp")
            || mountPoint == QLatin1String("/var/tmp") || isSystemMountPoint(mountPoint);
    };
    if (computersOwn(entry.mountPoint) || isPseudoFs(entry.fsType))
        return false;
    // A memory file system mounted by its user away from the system's folders
    // holds what the user put there, as a stick does.
    if (classify(entry) == DriveType::Unknown)
        return false;
    // An overlay has a device number of its own but holds the files of the
    // folders it shows: it is as much a drive as they are.
    if (entry.fsType == QLatin1String("overlay")) {
        // The depth limit ends the recursion when an overlay's layer lies on the overlay itself,
        // or overlays refer to one another; the answer is then false.
        if (entry.layers.isEmpty() || depth > 8)
            return false;
        for (const QString& layer : entry.layers) {
            // Layers are looked up as paths in this table. One that is not absolute finds no mount
            // and makes the whole overlay no drive.
            const MountEntry* volume = mountOf(layer);
            if (!volume || !isSeparateVolume(*volume, depth + 1))
                return false;
        }
        return true;
    }
    // The same file system mounted at one of the computer's own places (the
    // root volume, /dev/shm, /tmp) is the computer's, wherever else it shows.
    const MountEntry* root = mountOf(QStringLiteral("/"));
    if (root && sameFileSystem(*root, entry))
        return false;
    // A folder of /dev/shm bound to /mnt/y has the device number of /dev/shm and is turned down
    // here, though its own mount point looks like a user's.
    return std::none_of(m_entries.begin(), m_entries.end(), [&](const MountEntry& other) {
        return &other != &entry && computersOwn(other.mountPoint) && sameFileSystem(other, entry);
    });
}

QList<DriveEntry> MountTable::drives() const
{
    QMap<QString, DriveEntry> byMountPoint; // sorted, and the topmost mount wins
    for (const MountEntry& entry : m_entries) {
        if (isSystemMountPoint(entry.mountPoint) || isPseudoFs(entry.fsType)) {
            // Taking the point out, not just skipping the entry, matters when a pseudo file system
            // covers a volume listed earlier at the same place. In the reverse order, autofs first
            // and nfs after it, the later insert lists the share.
            byMountPoint.remove(entry.mountPoint);
            continue;
        }
        const DriveType type = classify(entry);
        if (type == DriveType::Unknown)
            byMountPoint.remove(entry.mountPoint);
        else
            byMountPoint.insert(entry.mountPoint, DriveEntry{entry.mountPoint, type});
    }
    return byMountPoint.values();
}

} // namespace brenkolt::platform
