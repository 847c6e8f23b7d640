#pragma once
// The mounted volumes stand in for the drives of the original platform: the
// drive root of a path is the mount root of the volume holding it, and the
// drive list is the list of mounted volumes with their kind.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace brenkolt::platform {

// Drive kinds, numbered as the program's drive-type names are indexed.
enum class DriveType {
    Unknown = 0,
    NoRootDir = 1,
    Removable = 2,
    Fixed = 3,
    Remote = 4,
    CdRom = 5,
    RamDisk = 6,
};

// "Hard disk", "USB/Floppy", ... for codes 0 to 6; empty for any other code.
QString driveTypeName(int code);

struct MountEntry {
    QString mountPoint; // absolute, without trailing "/" except for "/" itself
    QString root;       // the part of the source file system mounted there ("/" unless bind-mounted)
    QString source;     // "/dev/sdb1", "server:/export", "tmpfs", ...
    QString fsType;     // "ext4", "vfat", "nfs4", ...
    bool removable = false;
    QString device = {}; // "major:minor" of the file system, empty when not known
    int mountId = -1;    // the mount's number in /proc/self/mountinfo, -1 when not known
    // An overlay's folders (lower, upper and data layers): it shows their
    // files and holds none of its own. Empty for other file systems.
    QStringList layers = {};
};

struct DriveEntry {
    QString mountPoint;
    DriveType type = DriveType::Unknown;
};

// One snapshot of the mount table. Built from /proc/self/mountinfo on this
// machine, or from given entries in tests.
class MountTable {
public:
    using RemovableProbe = std::function<bool(const QString& source, const QString& mountPoint)>;

    MountTable() = default;
    explicit MountTable(QList<MountEntry> entries);

    // Parses the text of /proc/self/mountinfo; the probe tells whether a
    // source device is removable.
    static MountTable fromMountInfo(const QByteArray& text, const RemovableProbe& removable);
    // The current mounts of this machine.
    static MountTable system();

    const QList<MountEntry>& entries() const { return m_entries; }

    // The entry whose mount point is the longest prefix of the absolute path,
    // compared by whole components and without resolving links; null when
    // the path is not absolute or nothing is mounted above it.
    const MountEntry* mountOf(const QString& absolutePath) const;
    // Its mount point with a trailing "/", empty when there is none.
    QString mountRootOf(const QString& absolutePath) const;

    // The volumes a user would call drives (pseudo and system file systems
    // left out), one per mount point, sorted by mount point.
    QList<DriveEntry> drives() const;

    static DriveType classify(const MountEntry& entry);

    // The entry of that mount number; null when there is none.
    const MountEntry* byMountId(int mountId) const;
    // The mount a bind mount shows a part of: an earlier mount of the same
    // file system whose root holds the bind mount's root (the root volume
    // for "mount --bind /home/anna/x /mnt/y"); null for a mount of a file
    // system of its own.
    const MountEntry* boundFrom(const MountEntry& entry) const;

    // Whether the volume is a drive of its own, as a stick is: none of the
    // system's run-time or pseudo file systems (/proc, /sys, /dev/shm, a
    // tmpfs), and not a file system the computer also mounts at one of its
    // own places (a bind mount of the computer's own disk or of a folder of
    // /dev/shm: the same device number). An overlay is one only when every
    // folder it shows lies on such a drive. The root volume itself is none
    // either.
    bool isSeparateVolume(const MountEntry& entry) const;
    // Whether two entries show the same file system (a bind mount shows one
    // twice): by device number, or by the device file where a number is not
    // known.
    static bool sameFileSystem(const MountEntry& a, const MountEntry& b);

private:
    bool isSeparateVolume(const MountEntry& entry, int depth) const;

    QList<MountEntry> m_entries;
};

} // namespace brenkolt::platform
