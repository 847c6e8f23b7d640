// Drive list lines in the "%s: %s" form the program's lists show.

#include "foundation/drive_list.h"

namespace brenkolt::foundation {

void FillDriveList(QStringList& list)
{
    FillDriveList(list, platform::MountTable::system());
}

void FillDriveList(QStringList& list, const platform::MountTable& mounts)
{
    for (const platform::DriveEntry& drive : mounts.drives()) {
        list.append(QStringLiteral("%1: %2")
                        .arg(drive.mountPoint, platform::driveTypeName(static_cast<int>(drive.type))));
    }
}

} // namespace brenkolt::foundation
