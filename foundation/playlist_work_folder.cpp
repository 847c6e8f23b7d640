// One rule for the folder part of a playlist line's FILEPATH.

#include "foundation/playlist_work_folder.h"

#include "platform/paths/paths.h"

namespace brenkolt::foundation {

namespace {

// "I:\Bank", "i:/Bank" or "I:": a folder written for the keyboard already.
bool inDriveForm(const QString& folder)
{
    // The length tests come first because at() must not be called past the end. "I:Bank" does not
    // qualify, as a separator must follow the colon.
    return folder.size() >= 2 && folder.at(0).isLetter() && folder.at(1) == QLatin1Char(':')
        && (folder.size() == 2 || folder.at(2) == QLatin1Char('\\') || folder.at(2) == QLatin1Char('/'));
}

} // namespace

PlaylistWorkFolder playlistWorkFolder(const QString& workstationBankDir, QChar driveLetter)
{
    return playlistWorkFolder(workstationBankDir, driveLetter, platform::MountTable::system());
}

PlaylistWorkFolder playlistWorkFolder(const QString& workstationBankDir, QChar driveLetter,
                                      const platform::MountTable& mounts)
{
    const QString stored = workstationBankDir.trimmed();
    // Answered from the text alone, without the mount table, so the stick need not be plugged in.
    // With drive letter K, "I:\Bank" becomes "K:/Bank".
    if (inDriveForm(stored)) {
        QString folder = stored;
        folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
        folder[0] = driveLetter;
        return {folder, PlaylistWorkFolder::Status::Ok, stored, {}};
    }
    const platform::KeyboardPath path =
        platform::keyboardSidePath(stored, QString(driveLetter) + QLatin1Char(':'), mounts);
    // Tested before the general failure so that an unset folder gets its own status, and with it
    // alert 2356 rather than 2357.
    if (path.error == platform::KeyboardPath::Error::NotSet)
        return {{}, PlaylistWorkFolder::Status::NotSet, stored, {}};
    if (!path.ok())
        return {{}, PlaylistWorkFolder::Status::NotMounted, stored, {}};
    QString folder = path.path;
    // The mount root itself is the drive: "I:", as a FILEPATH never holds "//".
    while (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return {folder, PlaylistWorkFolder::Status::Ok, stored, {}};
}

// Turns the status into the message to show. For Ok it is empty, which MessageService::show
// accepts without opening a window, so callers can pass the result on directly.
foundation::UserMessage PlaylistWorkFolder::problem() const
{
    switch (status) {
    case Status::Ok:
        return {};
    case Status::NotSet:
        return foundation::UserMessage::alert(QStringLiteral("2356"));
    case Status::NotMounted:
        return foundation::UserMessage::alert(QStringLiteral("2357"), stored);
    }
    // Reached only if status holds a value outside the enumeration; the switch has no default,
    // which lets compilers warn about a newly added status.
    return {};
}

} // namespace brenkolt::foundation
