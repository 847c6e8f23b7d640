#pragma once
// File names as the keyboard and the Windows program treat them: masks and
// look-ups ignore case, renames never overwrite, and listings come in one
// fixed order whatever order the file system enumerates in.

#include <QString>
#include <QStringList>

#include <functional>

namespace brenkolt::platform {

// Windows-style mask match ignoring case: "*" any run, "?" one character,
// "*.*" everything; several masks may be separated by ";". No other character
// is special, so names with "[" match literally.
bool matchesMask(const QString& name, const QString& masks);

// The existing path that equals the given one when case is ignored, component
// by component; an exact match wins, then the first in sorted order. Empty
// when nothing matches.
QString resolveCaseInsensitive(const QString& path);
// Whether a FAT drive (the keyboard's stick) can hold a file or folder of
// this name: no control character, none of " * / : < > ? \ |, and no final
// dot or blank.
bool fatCanHoldName(const QString& name);
// The name a save dialog's typed name stands for: one without the suffix
// (".mfd", ".nps", compared ignoring case) gets it, so that the open dialogs'
// masks and the keyboard list the file.
QString fileNameWithSuffix(const QString& typed, const QString& suffix);
// Whether the path exists in any letter case.
bool existsAnyCase(const QString& path);
// The path as it exists in any letter case. Of a path that does not exist
// whole (a file or folder about to be made), every level that exists takes
// its existing spelling and the rest stays as given.
QString existingAnyCase(const QString& path);

enum class RenameResult { Ok, SourceMissing, TargetExists, Failed };

// Renames a file or folder. An existing target, also one that differs only in
// case (as it would on the keyboard's FAT stick), is never replaced; the check
// and the rename are one step where the file system supports it.
// A change of case only passes through a hidden name; while it does, an
// entry in the journal folder (when one is set) names the folder, the old,
// hidden and new names, so that a start after a kill can put the file back
// (finishInterruptedRenames). When that entry cannot be written the change is
// not begun: Failed. stopBetween, when it returns true, leaves the
// file under the hidden name as a kill between the two steps would.
RenameResult renameNoReplace(const QString& from, const QString& to, const std::function<bool()>& stopBetween = {});

// Where renameNoReplace keeps its entries; the program sets its own folder at
// start. Empty: no entries are kept.
void setRenameJournalFolder(const QString& folder);
// Finishes every case change the journal names that a kill left under its
// hidden name: the file takes its new name. An entry is acted on only when it
// names a folder inside one of allowedFolders (isInsideFolder) and plain
// names in it; any other, and one that cannot be read or is damaged, is kept,
// not acted on, and listed in refused.
// taken lists the hidden paths whose name another file took meanwhile. Those
// entries stay for the next start, as do those of a folder not there now.
struct InterruptedRenames {
    QStringList taken;
    QStringList refused; // the entries' own paths
};
InterruptedRenames finishInterruptedRenames(const QStringList& allowedFolders);

// Moves a file, also onto another volume, never replacing an existing target.
// A rename that fails (as it does across volumes) is followed by a copy beside
// the target, a comparison of the copy with the source, a non-replacing rename
// of the copy and the deletion of the source; a source that cannot be deleted
// takes the copy away again, so the file is never left in two places. The
// rename is the caller's to replace in tests.
using RenameFunction = std::function<RenameResult(const QString& from, const QString& to)>;
RenameResult moveFileNoReplace(const QString& from, const QString& to, const RenameFunction& rename = {});

// Full paths of the files (not folders) in the folder matching the masks,
// hidden ones included. Each folder's own files come first, sorted by name,
// then its sub-folders, sorted by name, depth first. A missing or unreadable
// folder yields nothing; a folder reached twice through links is listed once.
QStringList listFilesRecursive(const QString& folder, const QString& masks, bool recursive);

// What listFilesRecursive cannot list: the files matching the masks whose
// names, or the names of folders they lie in, are not UTF-8, as an older
// system wrote them. Qt's listings leave them out, and their paths cannot be
// spelled for opening. Each comes as its path with such names read as
// Windows-1252, only to be named to the user; sorted as listFilesRecursive.
QStringList listNotUtf8Names(const QString& folder, const QString& masks, bool recursive);

// A bank file's own name: less its extension and the keyboard's icon part
// (".S917", ".T123"). Dots inside the name stay: "Tanz..Abend.RGT" is
// "Tanz..Abend", "Song.S917.RGT" is "Song".
QString bankNamePart(const QString& bankFileName);

} // namespace brenkolt::platform
