#pragma once
// The drive list that Setup and the Sync window show: one line per mounted
// volume with its kind.

#include "platform/paths/mount_table.h"

#include <QStringList>

namespace brenkolt::foundation {

// Appends "<mount point>: <drive type name>" for every present drive, in
// mount point order; the list is not cleared first.
void FillDriveList(QStringList& list);
void FillDriveList(QStringList& list, const platform::MountTable& mounts);

} // namespace brenkolt::foundation
