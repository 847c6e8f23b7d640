#pragma once
// The one meaning, on this machine, of the Windows path notions the program
// was written against: a set folder, a drive, the drive root and the path on
// the keyboard's own drive.

#include "platform/paths/mount_table.h"

#include <QString>

#include <optional>

namespace brenkolt::platform {

// A folder setting counts as set when it is not empty, holds neither the
// instruction text's ">>" nor the stored "unselected", and is absolute.
bool isFolderSet(const QString& folder);

// The path as the file system reaches it: level by level, each level that
// exists with its links followed before a ".." after it is taken (as the
// system takes it), the levels from the first missing one on as given. A
// folder bind-mounted elsewhere counts where its file system shows it from
// its own mount, as a link's target does. A relative path is only made
// clean. Nothing when a level is a link that reaches nothing (a loop, or a
// target that is gone).
std::optional<QString> reachedPath(const QString& path);

// Whether path is folder itself or lies below it, as the file system reaches
// both (reachedPath): a path through a link, or through a bind mount, into
// another folder lies there, not below the link's or the mount's folder. The levels that exist are compared as the
// same folder on the disk (so a stick that ignores letter case is one folder
// in any spelling); the levels that do not exist yet ignore letter case, as
// the keyboard's own names do. A path or folder through a broken link or a
// loop lies nowhere. The one rule for what lies inside a folder.
bool isInsideFolder(const QString& path, const QString& folder);

// "Has a drive": the path is absolute.
bool hasDrive(const QString& path);

// A relative path stored with "\" separators, in native form.
QString fromStoredRelative(const QString& stored);

// The mount root (with a trailing "/") of the volume holding the path, empty
// for a relative path. Links are resolved for the part of the path that
// exists, so a folder reached through a link counts on its real volume.
QString driveRoot(const QString& path);
QString driveRoot(const QString& path, const MountTable& mounts);

// The path below its drive root, beginning with "/" ("/" for the root itself);
// empty for a relative path.
QString pathWithoutDrive(const QString& path);
QString pathWithoutDrive(const QString& path, const MountTable& mounts);

// The kind of the volume holding the path.
DriveType driveTypeOf(const QString& path, const MountTable& mounts);

// The result of making a keyboard-side path.
struct KeyboardPath {
    enum class Error { None, NotSet, NotMounted };
    QString path;
    Error error = Error::None;
    bool ok() const { return error == Error::None; }
};

// The keyboard's form of a file or folder on its stick as mounted here: the
// drive prefix ("USB1:", or the drive letter and ":") followed by the part
// below the volume's mount root with "/" separators ("USB1:/Pop/Song.RGT").
// A path that does not exist gives NotMounted, since its volume cannot be
// told and a path built from the wrong root would load the wrong bank.
KeyboardPath keyboardSidePath(const QString& nativePath, const QString& drivePrefix);
KeyboardPath keyboardSidePath(const QString& nativePath, const QString& drivePrefix, const MountTable& mounts);

} // namespace brenkolt::platform
