#pragma once
// The rules of the device configurations: numbering and naming, the folder tree
// a new configuration gets, creating and deleting that tree, and the tidy-ups
// of folder settings. Kept apart from the windows so that every rule can be
// tried on a temporary program folder.

#include "foundation/playlist_work_folder.h"
#include "foundation/settings.h"
#include "foundation/user_message.h"

#include <QString>
#include <QStringList>

namespace brenkolt::platform {
class MountTable;
}

namespace brenkolt::foundation {

// The text after the last '\', then after the last ':', then after the last
// '/': "F:\Keyboard\Bank", "E:Bank" and "F:/Keyboard/Bank" all give "Bank".
QString LastPathComponent(const QString& Path);

// A directory-name template may not hold a path: '\', '/', ':' or '.'.
bool dirNameInvalid(const QString& Name);

// Trimmed, with one trailing separator removed ("/" itself stays).
QString NormalizeFolderPath(const QString& text);

// Setup's list form: two digits below 10 ("03_DirectoryV13.ini").
QString setupConfigItem(int number);
// The main window's list form ("03").
QString mainConfigItem(int number);
// The number in a list item: the part before the first '_' (or the whole
// item), without the leading zero of a two-character number; -1 if not a number.
int configNumberOfItem(const QString& item);

// The lowest number from 0 upward whose Setup list item is not in the list.
int nextFreeConfigNumber(const QStringList& setupItems);

// P + "Usb" + N (P ends with a separator).
QString deviceFolderFor(const QString& programDir, int number);

// Points the nine folders of a new configuration into its device folder,
// using the directory-name templates.
void assignNewConfigFolders(Settings& settings, const QString& programDir, int number);

// True when the path has a drive and no folder of that name exists. An
// instruction text never counts as missing.
bool DirMissing(const QString& Path);
// DirMissing for any of the eight configuration folders.
bool AnyFolderMissing(const Settings& settings);
// True when any of the eight configuration folders does not exist.
bool anyConfigFolderAbsent(const Settings& settings);

// The folder that holds a configuration's folders, the device's root as this
// computer sees it: the bank folder's parent, or the Db folder's while the
// bank folder is unset; empty when neither is set.
QString deviceRootFolder(const Settings& settings);
// The device root when it is set but not there (its stick or disk is not
// connected, or the configuration's folders were never created). Nothing is
// created under it then: that stays the job of "Create Dir". Empty otherwise.
QString missingDeviceFolder(const Settings& settings);

// The folders the program works in: the program folder, every folder of the
// current configuration's Setup and the Sync window's workstation folders
// (those set, as native paths). A journal entry left by a stopped rename is
// acted on only inside them. A folder that holds the user's home folder (the
// file system's root, the home folder itself) is never one of them: an entry
// could act anywhere there.
QStringList programAndConfigurationFolders(const Settings& settings, const QString& programDir);

// The volume a folder lies on (links followed) when that volume can stand for
// the keyboard's stick: a drive of its own (platform::MountTable::
// isSeparateVolume: no pseudo or run-time file system, not the root volume
// nor a second view of its file system) and not the file system that holds
// the program folder. Empty otherwise.
QString stickVolumeOf(const QString& folder, const QString& programDir, const platform::MountTable& mounts);

// The folders that stand for a keyboard drive on this machine: every device
// folder (Usb<N>, Hd<N>) in the program folder, the current configuration's
// device root, and the volume the Bank folder and the Sync window's folders
// lie on (the keyboard's stick as mounted here), unless that volume is the
// system's root or also holds the program folder.
QStringList keyboardDriveFolders(const Settings& settings, const QString& programDir,
                                 const platform::MountTable& mounts);

// The keyboard's form of a folder on this machine: the drive letter, ":" and
// the folder's part below the innermost keyboard drive folder that holds it,
// with "/" separators ("I:/MIDI"; the drive folder itself gives "I:/"). Empty
// when it lies in none of them: a form built from any other root would name a
// folder the keyboard does not have.
// driveFolder, when given, gets the drive folder the form was made below.
QString keyboardFormOfFolder(const QString& nativeFolder, const QStringList& driveFolders, QChar driveLetter,
                             QString* driveFolder = nullptr);

// A folder a musician chose or typed, made ready to enter into a link: a
// folder on this machine takes the keyboard's form under the configuration's
// drive folders (above) with its drive letter, one already in the keyboard's
// form ("J:\Songs") keeps it with "/" separators, and an empty text stays
// empty. Any other folder has no form: the folder is empty and the refusal
// (alert "7915") names it. Links are followed level by level before a ".."
// is taken; a folder through a link loop or a broken link is refused with
// alert "7918".
struct KeyboardFolderChoice {
    QString folder;
    UserMessage refusal;
    // The folder of this machine taken for the keyboard's drive (a device
    // folder, the device root or the stick's volume); empty for a folder
    // typed in drive form.
    QString driveFolder;
    bool ok() const { return refusal.isEmpty(); }
};
KeyboardFolderChoice keyboardFolderChoice(const QString& chosen, const Settings& settings, const QString& programDir,
                                          const platform::MountTable& mounts);

// The folder a song added to a playlist is named in, from what the
// configuration has: the Sync window's workstation bank folder as
// playlistWorkFolder makes it when one is set, else the keyboard's form of the
// configuration's Bank folder below its device folder ("I:/Bank", as the
// device folder stands for the keyboard's drive). NotSet when neither names
// one; NotMounted when the workstation folder's stick is not there.
PlaylistWorkFolder playlistBankFolder(const Settings& settings, QChar driveLetter, const QString& programDir,
                                      const platform::MountTable& mounts);

// A workstation folder of the Sync window named as the links name it: a
// folder typed in drive form stays as typed, a folder of this machine takes
// the form below the device folder that stands for the keyboard's drive, and
// one in no such folder is emptied and its refusal returned, as its form
// would hold the computer's own folders.
UserMessage keepKeyboardFormOfWorkFolder(PlaylistWorkFolder& folder, const Settings& settings,
                                         const QString& programDir, const platform::MountTable& mounts);

// A Sync window folder as stored (`WorkstationMidiDir` ...) in the form the
// links name it: playlistWorkFolder, then keepKeyboardFormOfWorkFolder. The
// song import writes links under this form and "Change directory entries"
// measures them against it.
struct KeyboardWorkFolder {
    PlaylistWorkFolder folder;
    UserMessage refusal;
};
KeyboardWorkFolder keyboardFormOfWorkFolder(const QString& stored, const Settings& settings, const QString& programDir,
                                            const platform::MountTable& mounts);

// The bank folder's parent + "OldTag"; empty when the bank folder is unset or
// has no drive.
QString OldTagFolderPath(const Settings& settings);
// Creates the OldTag folder and its "_FOREIGN_" when missing, unless the
// device root is missing.
void CreateOldTagDirs(const Settings& settings);

// "Create Dir": every folder that has a drive and is not an instruction
// text is created with its parents, then InfoFile\_FOREIGN_ and the bank
// folder's "_FOREIGN_" and "DELETED". Existing folders stay as they are.
void createConfigurationDirs(const Settings& settings);

// Exit's last folder step: the MFD, Doc and PDF folders when they have a drive,
// and the program folders NPS, YMS and YMS/EffectSet.
void createProgramWideFolders(const Settings& settings, const QString& programDir);

// Deletes the folder with everything below it; true when it is gone.
bool DeleteDirectoryTree(const QString& Folder);

// What "Delete USB" would delete for a database folder.
struct DeviceFolderToDelete {
    QString folder;       // the database folder's parent, as shown to the user
    bool allowed = false; // a device folder Usb<N> or Hd<N> directly below the program folder
};
DeviceFolderToDelete deviceFolderToDelete(const QString& dbFolder, const QString& programDir);

// The device of a database folder is a hard disk when its upper-cased path
// holds "/HD<digit>/" (or the same with '\').
bool isHardDiskDevice(const QString& dbFolder);

// The playlist folder derived once the templates are complete: P + "Hd" or
// "Usb" + N + separator + the playlist template.
QString derivedPlaylistFolder(const QString& programDir, const QString& setupItem, const QString& dbFolder,
                              const QString& playlistTemplate);

// The folder of the info texts that follows a bank folder: its parent + "InfoFile".
QString infoFolderForBank(const QString& bankFolder);

// After a change of configuration, while the bank folder is set: an unset
// info folder follows the bank folder, and it and its "_FOREIGN_" are created
// when missing, unless the device root is missing.
void followBankWithInfoFolder(Settings& settings);

} // namespace brenkolt::foundation
