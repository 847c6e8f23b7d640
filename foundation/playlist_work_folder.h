#pragma once
// The workstation folder that a playlist line's FILEPATH begins with: one rule
// for every writer of playlist lines, so that the keyboard finds the bank. It
// sits low so that the batch tools and the synchronisation write it the same way.

#include "foundation/user_message.h"
#include "platform/paths/mount_table.h"

#include <QChar>
#include <QString>

namespace brenkolt::foundation {

struct PlaylistWorkFolder {
    enum class Status { Ok, NotSet, NotMounted };
    QString folder; // "I:/Bank": the drive letter, ":" and the folder with "/" separators
    Status status = Status::Ok;
    bool ok() const { return status == Status::Ok; }
    // The alert for a folder that could not be made: 2356 (not set) or 2357
    // (not mounted, with the stored folder).
    UserMessage problem() const;
    QString stored; // the folder as Setup keeps it
    // The folder of this machine the form was made below, as the stick's
    // root (set by keepKeyboardFormOfWorkFolder); empty when unknown.
    QString driveFolder;
};

// The FILEPATH folder for the workstation's bank folder as Setup stores it.
// A folder already in drive form ("I:\Bank", "I:/Bank") keeps its folder and
// takes `driveLetter` in place of its own. A native folder (the stick as
// mounted here) becomes the drive letter, ":" and its part below the mount
// root; an unset folder or one whose volume is not mounted gives no folder,
// never one built from the wrong root.
PlaylistWorkFolder playlistWorkFolder(const QString& workstationBankDir, QChar driveLetter);
PlaylistWorkFolder playlistWorkFolder(const QString& workstationBankDir, QChar driveLetter,
                                      const platform::MountTable& mounts);

} // namespace brenkolt::foundation
